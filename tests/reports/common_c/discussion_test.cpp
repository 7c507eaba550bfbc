// The discussion sheets (考察 1-3) made through the report run over the
// aggregated sample survey: nothing fills the discussion tables, so the
// sample gives the no-data pages; further cases write the texts into the
// project's tables to show how the species list breaks its pages by height
// and how the text sheets take one page a record; plankton, which has no
// discussion tables, is noted and not made.

#include "reports/common_c/SummaryReportFixture.h"
#include "reports/ReportCells.h"
#include "reports/frame/ReportDispatch.h"
#include "reports/sheets/common/DiscussionSheets.h"

#include "platform/xlsx/Shape.h"

namespace fendle::test {
namespace {

const QString kSpeciesSheet = U("現地調査確認種について");
const QString kHabitatSheet = U("生息と河川環境の関わりについて");
const QString kFindingsSheet = U("アドバイザー等の所見");

class DiscussionTest : public SummaryReportTest {
protected:
    // The project's confirmed-species texts replaced: one record a text (Null for a null QString).
    void writeSpecies(const QStringList& evaluations)
    {
        const QString table = U("T_魚類_現地調査確認種について");
        output->Execute(U("DELETE FROM [%1] WHERE 業務コード = ?").arg(table), {project.code});
        const QStringList fish = catalogNames(U("魚類"), int(evaluations.size()));
        for (int i = 0; i < evaluations.size(); ++i)
            output->Execute(U("INSERT INTO [%1] (業務コード, 出力順, 区分, 種名, 確認状況とその評価) VALUES (?, ?, ?, ?, ?)").arg(table),
                            {project.code, i + 1, U("重要種"), fish.value(i),
                             evaluations[i].isNull() ? Value::null() : Value(evaluations[i])});
    }
    void writeTexts(const QString& title, const QString& field, const QStringList& texts)
    {
        const QString table = U("T_魚類_") + title;
        output->Execute(U("DELETE FROM [%1] WHERE 業務コード = ?").arg(table), {project.code});
        for (int i = 0; i < texts.size(); ++i)
            output->Execute(U("INSERT INTO [%1] (業務コード, 出力順, [%2]) VALUES (?, ?, ?)").arg(table, field),
                            {project.code, i + 1, texts[i].isNull() ? Value::null() : Value(texts[i])});
    }
    QString made(int32_t id, const QString& sheet)
    {
        const QString path = run(3, id, sheet);
        EXPECT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        return path;
    }
    static QStringList speciesColumn(xlsx::Worksheet* ws)
    {
        QStringList out;
        for (int r = 6; r <= ws->lastRow(); ++r)
            if (!ws->text(r, 7).isEmpty()) out << ws->text(r, 7);
        return out;
    }
};

TEST_F(DiscussionTest, TheSampleHasNoDiscussionTextsInEitherEdition)
{
    for (const SampleEdition edition : {SampleEdition::River, SampleEdition::Dam}) {
        SCOPED_TRACE(SampleEditionName(edition).toStdString());
        start(edition, 1);
        label = U("sample");
        QString path = made(1, kSpeciesSheet);
        ASSERT_FALSE(path.isEmpty());
        {
            auto wb = reopen(path, kSpeciesSheet);
            xlsx::Worksheet* ws = wb->sheet(kSpeciesSheet);
            EXPECT_EQ(ws->text(6, 1), U("対象データがありません"));
            EXPECT_FALSE(ws->style(6, 1).align.wrap);
            EXPECT_EQ(ws->rowBreaks(), (std::set<int>{68}));
            // Always the river name, in both editions.
            EXPECT_EQ(ws->text(2, 16), ReportLib.KihonData.河川名);
            EXPECT_FALSE(ws->text(2, 16).isEmpty());
            EXPECT_EQ(ws->text(1, 16), U("河川名"));
            EXPECT_EQ(ws->text(2, 20), QString::number(project.year));
            expectPrintedPages(path, 1);
        }
        for (const auto& [id, sheet] : {std::pair{2, kHabitatSheet}, std::pair{3, kFindingsSheet}}) {
            path = made(id, sheet);
            ASSERT_FALSE(path.isEmpty());
            auto wb = reopen(path, sheet);
            xlsx::Worksheet* ws = wb->sheet(sheet);
            ASSERT_EQ(ws->shapeCount(), 2);
            EXPECT_EQ(ws->shape(1)->text, U("対象データがありません"));
            EXPECT_TRUE(ws->rowBreaks().empty());
            EXPECT_EQ(ws->text(2, 4), ReportLib.KihonData.河川名);
            EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
            expectReaderSheet(path, sheet);
            expectPrintedPages(path, 1);
        }
        closeProject();
    }
}

// Rows fitted to their texts (at least 12 points), a page break where the
// running height passes 62 rows of the template's height, the rows left over
// deleted.
TEST_F(DiscussionTest, SpeciesListBreaksItsPagesByHeight)
{
    start(SampleEdition::River, 1);
    // 62 short records fill one page exactly: the extra block copied for them goes again.
    writeSpecies(QStringList(62, U("確認")));
    label = U("62_short");
    QString path = made(1, kSpeciesSheet);
    ASSERT_FALSE(path.isEmpty());
    {
        auto wb = reopen(path, kSpeciesSheet);
        xlsx::Worksheet* ws = wb->sheet(kSpeciesSheet);
        EXPECT_EQ(speciesColumn(ws), catalogNames(U("魚類"), 62));
        EXPECT_TRUE(ws->rowBreaks().empty());
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$W$67"));
        EXPECT_EQ(ws->lastRow() <= 67 || ws->text(68, 1).isEmpty(), true);
        for (int r = 6; r <= 67; ++r) EXPECT_EQ(ws->rowHeight(r), 12.0) << r;  // 12 points even at the end
        EXPECT_EQ(ws->style(67, 11).border.bottom.style, xlsx::LineStyle::Medium);
        EXPECT_EQ(ws->style(6, 11).border.bottom.style, xlsx::LineStyle::Thin);
        EXPECT_EQ(ws->columnWidth(8), ws->columnWidth(5) + ws->columnWidth(6));
        expectPrintedPages(path, 1);
    }
    // A long evaluation first pushes the rest: the page breaks before the first
    // row that passes the budget; every record once.
    QStringList texts(62, U("確認"));
    texts[0] = QStringList(12, U("河口から上流まで広く確認された。")).join(u'\n');
    texts[5] = QString();  // a Null text: an empty cell
    writeSpecies(texts);
    label = U("long_first");
    path = made(1, kSpeciesSheet);
    ASSERT_FALSE(path.isEmpty());
    auto wb = reopen(path, kSpeciesSheet);
    xlsx::Worksheet* ws = wb->sheet(kSpeciesSheet);
    EXPECT_EQ(speciesColumn(ws), catalogNames(U("魚類"), 62));
    EXPECT_GT(ws->rowHeight(6), 100.0);
    EXPECT_EQ(ws->text(11, 11), QString());
    ASSERT_EQ(ws->rowBreaks().size(), 1u);
    const int breakRow = *ws->rowBreaks().begin();
    double above = 0;
    for (int r = 6; r < breakRow; ++r) above += ws->rowHeight(r);
    EXPECT_LE(above, 744.0);
    EXPECT_GT(above + ws->rowHeight(breakRow), 744.0);
    EXPECT_EQ(ws->style(breakRow - 1, 11).border.bottom.style, xlsx::LineStyle::Medium);
    EXPECT_EQ(ws->rowHeight(breakRow - 1), 12.0);  // a 12-point row keeps 12 at a page end
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$W$67"));
    EXPECT_EQ(ws->text(67, 11), U("確認"));
    EXPECT_EQ(ws->text(68, 11), QString());
    expectPrintedPages(path, 2);
}

// One page a record: the blocks and breaks first, record a's text in shape 2a + 1.
TEST_F(DiscussionTest, TextSheetsTakeOnePageARecord)
{
    start(SampleEdition::Dam, 1);
    const QStringList texts = {U("本川の瀬では回遊性の魚類が多く確認された。\r\n支川との合流部は稚魚の生息場となっている。"), QString(),
                               U("ダム湖の流入部では止水性の種が優占した。")};
    writeTexts(U("生息と河川環境の関わりについて"), U("生息と河川環境の関わり"), texts);
    writeTexts(U("アドバイザー等の所見"), U("所見"), {U("外来種の拡大に注意が必要である。")});
    label = U("three_pages");
    QString path = made(2, kHabitatSheet);
    ASSERT_FALSE(path.isEmpty());
    {
        auto wb = reopen(path, kHabitatSheet);
        xlsx::Worksheet* ws = wb->sheet(kHabitatSheet);
        ASSERT_EQ(ws->shapeCount(), 6);
        EXPECT_EQ(ws->shape(1)->text, U("本川の瀬では回遊性の魚類が多く確認された。\n支川との合流部は稚魚の生息場となっている。"));
        EXPECT_EQ(ws->shape(3)->text, QString());  // Null: the box emptied
        EXPECT_EQ(ws->shape(5)->text, texts[2]);
        for (int s : {2, 4, 6}) EXPECT_EQ(ws->shape(s)->text, U("【生息と河川環境の関わり】")) << s;
        EXPECT_EQ(ws->shape(3)->anchorRow, ws->shape(1)->anchorRow + 63);
        EXPECT_EQ(ws->shape(5)->anchorRow, ws->shape(1)->anchorRow + 126);
        EXPECT_EQ(ws->rowBreaks(), (std::set<int>{67, 130, 193}));
        EXPECT_EQ(ws->text(2, 4), ReportLib.KihonData.河川名);  // the river name in the dam edition too
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$E$192"));
        expectPrintedPages(path, 3);
    }
    path = made(3, kFindingsSheet);
    ASSERT_FALSE(path.isEmpty());
    auto wb = reopen(path, kFindingsSheet);
    xlsx::Worksheet* ws = wb->sheet(kFindingsSheet);
    ASSERT_EQ(ws->shapeCount(), 2);
    EXPECT_EQ(ws->shape(1)->text, U("外来種の拡大に注意が必要である。"));
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{67}));
    expectPrintedPages(path, 1);
}

// Plankton has no discussion tables: its sheets are made as for a group
// whose tables hold nothing, with the survey header and the no-data text.
TEST_F(DiscussionTest, PlanktonGetsTheNoDataSheets)
{
    start(SampleEdition::Dam, 7);
    label = U("plankton");
    QString path = made(1, kSpeciesSheet);
    ASSERT_FALSE(path.isEmpty());
    {
        auto wb = reopen(path, kSpeciesSheet);
        xlsx::Worksheet* ws = wb->sheet(kSpeciesSheet);
        EXPECT_EQ(ws->text(6, 1), U("対象データがありません"));
        EXPECT_EQ(ws->text(2, 16), ReportLib.KihonData.河川名);
        EXPECT_FALSE(ws->text(2, 16).isEmpty());
        expectPrintedPages(path, 1);
    }
    for (const auto& [id, sheet] : {std::pair{2, kHabitatSheet}, std::pair{3, kFindingsSheet}}) {
        path = made(id, sheet);
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, sheet);
        xlsx::Worksheet* ws = wb->sheet(sheet);
        ASSERT_EQ(ws->shapeCount(), 2);
        EXPECT_EQ(ws->shape(1)->text, U("対象データがありません"));
        EXPECT_EQ(ws->text(2, 4), ReportLib.KihonData.河川名);
        expectPrintedPages(path, 1);
    }
}

}  // namespace
}  // namespace fendle::test
