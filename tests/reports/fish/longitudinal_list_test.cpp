// The longitudinal confirmation list (整理 7) over the sample survey with its
// species, sections and legends replaced: the legends take their lines from
// the data rows of every page, too many legends stop the sheet with its
// message, sections fill blocks of 11 that repeat the species part, and a
// section without its name shows its lake environment area.

#include "reports/fish/FishCaseHelpers.h"
#include "reports/fish/FishReportFixture.h"

using namespace fendle;
using namespace fendle::test;

namespace {

const QString kLongitudinalList = U("縦断確認状況一覧表");

class LongitudinalListTest : public FishReportTest {
protected:
    void speciesRows(const QStringList& names)
    {
        rows->clear(U("T_魚類_縦断確認状況一覧表_1"));
        rows->clear(U("T_魚類_縦断確認状況一覧表_3"));
        for (int i = 0; i < names.size(); ++i)
            rows->insert(U("T_魚類_縦断確認状況一覧表_1"),
                         {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(i + 1)}, {U("No"), Value(QString::number(i + 1))},
                          {U("種名"), Value(names[i])}, {U("種コード"), Value(i + 1)}, {U("外来種"), Value(QString())},
                          {U("初めて確認された種"), Value(int16_t(0))}});
    }
    void legendRows(int important, int alien)
    {
        rows->clear(U("T_重要種凡例"));
        rows->clear(U("T_外来種凡例"));
        for (int i = 1; i <= important; ++i)
            rows->insert(U("T_重要種凡例"), {{U("業務コード"), Value(project.code)}, {U("整列番号"), Value(i)},
                                             {U("重要種指定区分コード"), Value(i)}, {U("重要種指定区分"), Value(U("重%1").arg(i))},
                                             {U("備考"), Value(U("重要種の区分%1").arg(i))}});
        for (int i = 1; i <= alien; ++i)
            rows->insert(U("T_外来種凡例"), {{U("業務コード"), Value(project.code)}, {U("整列番号"), Value(i)},
                                             {U("外来種区分コード"), Value(i)}, {U("外来種区分"), Value(U("外%1").arg(i))},
                                             {U("備考"), Value(U("外来種の区分%1").arg(i))}});
    }
    // k sections along the sample's first river.
    void sectionRows(int k)
    {
        auto first = output->OpenRecordset(U("SELECT 河川コード, 河川名 FROM T_魚類_縦断確認状況一覧表_2 WHERE 業務コード=? ORDER BY 横出力順"),
                                           kRsReadOnly, {project.code});
        ASSERT_FALSE(first->Eof());
        const Value river = first->Fields(0).Value(), riverName = first->Fields(1).Value();
        first.reset();
        rows->clear(U("T_魚類_縦断確認状況一覧表_2"));
        rows->clear(U("T_魚類_縦断確認状況一覧表_4"));
        for (int i = 1; i <= k; ++i) {
            rows->insert(U("T_魚類_縦断確認状況一覧表_2"),
                         {{U("業務コード"), Value(project.code)}, {U("横出力順"), Value(i)}, {U("河川コード"), river},
                          {U("河川名"), riverName}, {U("河川環境縦断区分コード"), Value(i)},
                          {U("河川環境縦断区分名"), Value(U("区間%1").arg(i))}, {U("距離1"), Value(double(i))},
                          {U("距離2"), Value(double(i + 1))}});
            rows->insert(U("T_魚類_縦断確認状況一覧表_4"),
                         {{U("業務コード"), Value(project.code)}, {U("横出力順"), Value(i)}, {U("河川コード"), river},
                          {U("河川環境縦断区分コード"), Value(i)}, {U("既往種数"), Value(int32_t(0))},
                          {U("今回種数"), Value(int32_t(0))}, {U("種数合計"), Value(int32_t(0))}});
        }
    }
};

TEST_F(LongitudinalListTest, LegendsTakeTheirLinesFromTheDataRowsOfEveryPage)
{
    start(SampleEdition::River);
    const QStringList names = CatalogFishNames(sample->catalog(), 30);
    ASSERT_EQ(names.size(), 30);
    speciesRows(names);
    struct Case {
        int important, alien;
        long dataRows, pageRows;
    };
    const Case cases[] = {{0, 0, 27, 38}, {0, 3, 23, 42}, {2, 1, 21, 44}, {48, 0, 1, 64}};
    for (const Case& c : cases) {
        legendRows(c.important, c.alien);
        label = QStringLiteral("legend_%1_%2").arg(c.important).arg(c.alien);
        const QString path = run(2, 7, kLongitudinalList);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kLongitudinalList);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long pages = (30 + c.dataRows - 1) / c.dataRows;
        EXPECT_EQ(PrintAreaLastRow(ws), pages * c.pageRows) << label.toStdString();
        EXPECT_EQ(ws->text(7, 4), names[0]) << label.toStdString();
        EXPECT_EQ(ws->text(int(6 + c.dataRows), 4), names[int(c.dataRows) - 1]) << label.toStdString();
        EXPECT_EQ(ws->text(int(c.pageRows + 7), 4), names[int(c.dataRows)]) << label.toStdString();
        // Every legend entry is on page 1, under the data rows.
        QStringList legendTexts;
        for (long r = 7 + c.dataRows; r <= c.pageRows; ++r) legendTexts << ws->text(int(r), 2);
        for (int i = 1; i <= c.important; ++i) EXPECT_TRUE(legendTexts.contains(U("重%1:").arg(i))) << label.toStdString() << i;
        for (int i = 1; i <= c.alien; ++i) EXPECT_TRUE(legendTexts.contains(U("外%1:").arg(i))) << label.toStdString() << i;
        EXPECT_FALSE(openpyxlSheet(path, kLongitudinalList).value(U("cells")).toObject().isEmpty());
        if (c.dataRows > 1) expectPrintedPages(path, int(pages));
    }
}

TEST_F(LongitudinalListTest, TooManyLegendsStopTheSheetWithItsMessage)
{
    start(SampleEdition::River);
    speciesRows(CatalogFishNames(sample->catalog(), 3));
    for (const auto& [important, alien] : {std::pair{44, 1}, std::pair{49, 0}}) {
        legendRows(important, alien);
        run(2, 7, kLongitudinalList);
        EXPECT_TRUE(messages().contains(U("凡例が多いため縦断確認状況一覧表を作成できません。")))
            << important << "+" << alien << ": " << messages().join(u'\n').toStdString();
    }
}

TEST_F(LongitudinalListTest, SectionsFillBlocksOfElevenThatRepeatTheSpecies)
{
    start(SampleEdition::River);
    const QStringList names = CatalogFishNames(sample->catalog(), 3);
    speciesRows(names);
    legendRows(0, 0);
    struct Case {
        int sections;
        const char* lastColumn;
        int blocks;
    };
    // The three mark columns follow the last section: 11 sections take a second block for them.
    for (const Case& c : {Case{11, "AP", 2}, Case{12, "AP", 2}, Case{25, "BK", 3}}) {
        sectionRows(c.sections);
        label = QStringLiteral("sections_%1").arg(c.sections);
        const QString path = run(2, 7, kLongitudinalList);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kLongitudinalList);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$38").arg(U(c.lastColumn)));
        for (int s = 0; s < c.sections; ++s) {
            const int column = 11 + s % 11 + 21 * (s / 11);
            EXPECT_EQ(ws->text(5, column), U("区間%1").arg(s + 1)) << c.sections << " " << s;
        }
        std::set<int> breaks;
        for (int block = 1; block < c.blocks; ++block) {
            EXPECT_EQ(ws->text(7, 21 * block + 4), names[0]) << block;
            breaks.insert(21 * block + 1);  // every block on a page of its own
        }
        EXPECT_EQ(ws->columnBreaks(), breaks) << c.sections;
        expectPrintedPages(path, c.blocks);
    }
}

// A section without a river-section name (the districts of a dam project)
// shows its lake environment area in row 5.
TEST_F(LongitudinalListTest, ASectionWithoutItsNameShowsItsLakeArea)
{
    start(SampleEdition::River);
    speciesRows(CatalogFishNames(sample->catalog(), 3));
    legendRows(0, 0);
    sectionRows(2);
    output->Execute(U("UPDATE T_魚類_縦断確認状況一覧表_2 SET 河川環境縦断区分名=Null, ダム湖環境エリア区分=? "
                      "WHERE 業務コード=? AND 横出力順=1"),
                    {Value(U("湖心部")), Value(project.code)});
    label = U("lake_area");
    const QString path = run(2, 7, kLongitudinalList);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kLongitudinalList);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(5, 11), U("湖心部"));
    EXPECT_EQ(wb->sheet(1)->text(5, 12), U("区間2"));
}

}  // namespace
