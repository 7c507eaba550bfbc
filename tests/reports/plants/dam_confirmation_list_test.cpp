// The dam edition's confirmation lists of the flora (S_…_D) and of the base
// map (Ki_…_D), 整理 2 and 14, over the dam sample's flora and base-map
// projects as the aggregation wrote them, then with their species and
// columns replaced by rows over the sample's own names: pages of 29 and of
// 23 species, column blocks of 12 and of 10 columns, the mark and count
// rules of each list, district headings, the base map's family lines and its
// district rows that count for the blocks only, no species, a table that
// cannot be read, and a cancel.

#include "reports/OutputRowsTest.h"
#include "reports/fish/FishCaseHelpers.h"
#include "reports/SelectionWindowDriver.h"
#include "reports/frame/ReportSelectionForm.h"

#include "platform/xlsx/Worksheet.h"

#include <QJsonArray>
#include <QTest>
#include <optional>
#include <set>

namespace fendle::test {
namespace dam_confirmation_list_test {

const char* const kSheet = "確認状況一覧表";
const char* const kRiverAreaSheet = "確認状況一覧表（河川域）";
constexpr long P = 35;  // rows of a page

struct ListColumn {
    int kind;  // 分類
    int district;
    int round;
    int code;
    QString name;
    QString status = U("1");  // 状況 of its confirmation (of species n for column n)
    std::optional<Value> count{};  // 種数 as given (Null too), else 7 + position
    bool counted = true;  // the column has a _4 row
};

struct SpeciesName {
    QString family, name;
};

class DamConfirmationListTest : public OutputRowsTest {
protected:
    DamConfirmationListTest() : OutputRowsTest(U("plants")) {}

    void start(int16_t subItem) { startAggregatedCopy(SampleEdition::Dam, kBunyaPlant, subItem); }

    static QString table(int n) { return QStringLiteral("T_植物_確認状況一覧表_%1").arg(n); }

    std::unique_ptr<xlsx::Workbook> make(const QString& caseLabel, QString* pathOut = nullptr, int32_t id = 2)
    {
        label = caseLabel;
        const QString sheet = U(id == 2 ? kSheet : kRiverAreaSheet);
        const QString path = run(2, id, sheet);
        if (pathOut) *pathOut = path;
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        if (path.isEmpty()) return nullptr;
        return reopen(path, sheet);
    }

    std::vector<SpeciesName> sampleSpecies()
    {
        std::vector<SpeciesName> out;
        const QStringList families = column(QStringLiteral("SELECT 科名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(1)));
        const QStringList names = column(QStringLiteral("SELECT 和名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(1)));
        for (int i = 0; i < names.size(); ++i) out.push_back({families[i], names[i]});
        return out;
    }

    // n species rows over the sample's names (cycled), all of `family` when given.
    void speciesRows(const std::vector<SpeciesName>& names, int n, const QString& family = QString())
    {
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(1)));
        for (int i = 0; i < n; ++i) {
            const SpeciesName& s = names[size_t(i) % names.size()];
            insert(table(1), {{U("出力順"), Value(int32_t(i + 1))},
                              {U("No"), Value(QString::number(i + 1))},
                              {U("科名"), Value(family.isEmpty() ? s.family : family)},
                              {U("和名"), Value(s.name)}});
        }
    }

    // The columns replaced: column n (from 1) confirms species n with its
    // status and counts 7 + n unless it names its count.
    void listColumns(const std::vector<ListColumn>& columns)
    {
        for (int n : {2, 3, 4}) exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(n)));
        for (size_t i = 0; i < columns.size(); ++i) {
            const ListColumn& c = columns[i];
            const OutputValues key{{U("分類"), Value(int16_t(c.kind))},
                                   {U("調査地区"), Value(int32_t(c.district))},
                                   {U("調査回"), Value(int32_t(c.round))},
                                   {U("コード"), Value(int32_t(c.code))}};
            OutputValues row = key;
            row.push_back({U("横出力順"), Value(int32_t(i + 1))});
            row.push_back({U("名称"), Value(c.name)});
            row.push_back({U("河川名"), Value(QStringLiteral("川%1").arg(i + 1))});
            row.push_back({U("距離"), Value(QStringLiteral("%1.0k").arg(i + 1))});
            insert(table(2), row);
            row = key;
            row.push_back({U("出力順"), Value(int32_t(i + 1))});
            row.push_back({U("状況"), c.status.isNull() ? Value() : Value(c.status)});
            insert(table(3), row);
            if (!c.counted) continue;
            row = key;
            row.push_back({U("出力順"), Value(int32_t(i + 1))});
            row.push_back({U("種数"), c.count.value_or(Value(int32_t(7 + i)))});
            insert(table(4), row);
        }
    }
    static std::vector<ListColumn> seasons(int n, int kind = 0)
    {
        std::vector<ListColumn> out;
        for (int i = 0; i < n; ++i) out.push_back({kind, 0, i + 1, i + 1, QStringLiteral("第%1回").arg(i + 1)});
        return out;
    }
    QStringList merges(const QString& path, const char* sheet = kSheet)
    {
        QStringList out;
        for (const QJsonValue& m : openpyxlSheet(path, U(sheet)).value(U("merges")).toArray()) out << m.toString();
        return out;
    }
    static xlsx::LineStyle bottom(xlsx::Worksheet* ws, int r, int c) { return ws->style(r, c).border.bottom.style; }
};

// Both projects of the dam sample through 整理 2 and 14 as the aggregation
// wrote them: species, marks by each list's rule, the dam's header.
TEST_F(DamConfirmationListTest, TheSampleOfTheFloraAndBaseMapProjects)
{
    for (int16_t subItem : {int16_t(1), kSyubetuKihonzu})
        for (int32_t id : {2, 14}) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(subItem).arg(id).toStdString());
            start(subItem);
            ASSERT_FALSE(HasFatalFailure());
            const bool base = subItem == kSyubetuKihonzu;
            const QStringList names = column(QStringLiteral("SELECT 和名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(1)));
            const QString marked = base ? U("IFNULL(t3.状況,'')<>'' AND t2.分類 NOT IN (0,1,2)") : U("CAST(t3.状況 AS INTEGER)=1");
            const QStringList marks = column(QStringLiteral("SELECT COUNT(DISTINCT t3.出力順 || '/' || t2.横出力順) FROM [%1] t3 INNER JOIN [%2] t2 ON t2.業務コード=t3.業務コード "
                                                            "AND t2.分類=t3.分類 AND t2.コード=t3.コード AND IFNULL(t2.調査地区,0)=IFNULL(t3.調査地区,0) "
                                                            "AND IFNULL(t2.調査回,0)=IFNULL(t3.調査回,0) WHERE t3.業務コード=? AND %3")
                                                 .arg(table(3), table(2), marked));
            const QStringList all = column(QStringLiteral("SELECT 分類 FROM [%1] WHERE 業務コード=?").arg(table(2)));
            ASSERT_FALSE(names.isEmpty()) << "the sample's species";
            ASSERT_FALSE(all.isEmpty()) << "the sample's columns";
            QString path;
            auto wb = make(QStringLiteral("sample_%1_%2").arg(subItem).arg(id), &path, id);
            ASSERT_TRUE(wb);
            xlsx::Worksheet* ws = wb->sheet(1);
            EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
            EXPECT_EQ(ws->text(2, 14), ReportLib.KihonData.ダム名);
            EXPECT_FALSE(ws->text(2, base ? 17 : 18).isEmpty()) << "調査年度";
            const long perPage = base ? 23 : 29, width = base ? 19 : 21, first = base ? 8 : 6, nameColumn = base ? 7 : 8;
            const long units = base ? 10 : 12;
            const long pages = (names.size() + perPage - 1) / perPage, blocks = std::max<long>(1, (all.size() + units - 1) / units);
            for (int i = 0; i < names.size(); ++i)
                EXPECT_EQ(ws->text(int(i / perPage * P + first + i % perPage), int(nameColumn)), names[i]) << i;
            long shown = 0;
            for (int r = int(first); r <= pages * P; ++r)
                for (int c = 10; c <= blocks * width; ++c)
                    if ((c - 1) % width >= 9 && ws->text(r, c) == U("●")) ++shown;
            EXPECT_EQ(shown, marks.value(0).toLong());
            if (base) {
                QStringList headings;
                for (int c = 10; c <= blocks * width; ++c) headings << ws->text(4, c);
                EXPECT_TRUE(headings.contains(U("群落組成調査")) || headings.contains(U("植生断面調査"))) << headings.join(u',').toStdString();
            }
            expectPrintedPages(path, int(pages * blocks));
            closeProject();
        }
}

// The flora list's pages of 29 species: totals on the last page only, the
// empty rows deleted, a medium line closing a full page, whole pages printed.
TEST_F(DamConfirmationListTest, FloraPagesOf29Species)
{
    start(1);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<SpeciesName> names = sampleSpecies();
    ASSERT_GE(names.size(), size_t(2));
    struct Case {
        int species;
        long totalsRow;
        const char* area;
        int pages;
    };
    for (const Case& c : {Case{29, 35, "$A$1:$U$35", 1}, Case{30, 42, "$A$1:$U$70", 2}}) {
        SCOPED_TRACE(c.species);
        speciesRows(names, c.species, U("イネ科"));
        listColumns(seasons(12));
        QString path;
        auto wb = make(QStringLiteral("flora_species_%1").arg(c.species), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, U(c.area));
        EXPECT_EQ(ws->text(int(c.totalsRow), 1), U("種数"));
        EXPECT_EQ(ws->text(int(c.totalsRow), 10), U("7"));
        EXPECT_EQ(ws->text(int(c.totalsRow), 21), U("18")) << "the twelfth column, no 移動中等 column";
        EXPECT_EQ(ws->text(4, 10), U("季節"));
        EXPECT_EQ(ws->mergeArea(4, 21), (xlsx::CellRect{4, 10, 4, 21})) << "one run over the twelve seasons";
        EXPECT_TRUE(ws->columnBreaks().empty());
        EXPECT_EQ(ws->text(6, 10), U("●"));
        EXPECT_EQ(ws->text(17, 21), U("●"));
        if (c.species == 30) {
            EXPECT_TRUE(ws->text(P, 1).isEmpty()) << "page 1 keeps no totals row";
            EXPECT_NE(bottom(ws, 34, 10), xlsx::LineStyle::Double) << "the page's closing line replaces the template's";
            EXPECT_NE(bottom(ws, 34, 10), xlsx::LineStyle::None);
            EXPECT_EQ(ws->text(41, 1), U("30"));
            EXPECT_EQ(ws->text(41, 4), U("イネ科")) << "the family again at a page top";
            EXPECT_EQ(ws->rowBreaks(), (std::set<int>{int(P + 1)}));
            EXPECT_TRUE(ws->text(43, 1).isEmpty()) << "rows 42-69 deleted";
        }
        expectPrintedPages(path, c.pages);
    }
}

// 13 columns: a second block at V with its own page, the 13th column in AE,
// A:I repeated, the last column AP.
TEST_F(DamConfirmationListTest, FloraBlocksOfTwelveColumns)
{
    start(1);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<SpeciesName> names = sampleSpecies();
    speciesRows(names, 14);
    listColumns(seasons(13));
    QString path;
    auto wb = make(U("flora_columns_13"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AP$35"));
    EXPECT_EQ(ws->columnBreaks(), (std::set<int>{22}));
    EXPECT_EQ(ws->text(4, 31), U("季節"));
    EXPECT_EQ(ws->text(5, 31), U("第13回"));
    EXPECT_EQ(ws->text(18, 31), U("●"));
    EXPECT_EQ(ws->text(20, 31), U("19"));
    EXPECT_EQ(ws->text(6, 22 + 7), names[0].name) << "A:I repeated";
    EXPECT_EQ(ws->text(2, 22 + 13), ReportLib.KihonData.ダム名);
    EXPECT_TRUE(ws->text(4, 32).isEmpty()) << "no 移動中等 column";
    expectPrintedPages(path, 2);
}

// Marks where 状況 reads 1 only; a Null count shows 0, a column without a
// count keeps its cell; three district columns under the district's name,
// and a district without its own column merged all the same.
TEST_F(DamConfirmationListTest, FloraMarksCountsAndDistrictHeadings)
{
    start(1);
    ASSERT_FALSE(HasFatalFailure());
    speciesRows(sampleSpecies(), 10);
    std::vector<ListColumn> columns{{0, 0, 1, 1, U("春季"), U("1")},
                                    {0, 0, 2, 2, U("夏季"), U("2"), Value()},
                                    {0, 0, 3, 3, U("秋季"), QString(), Value(int32_t(0)), false},
                                    {1, 11, 0, 11, U("上流"), U("1 "), Value(int32_t(0))},
                                    {2, 11, 1, 21, U("春"), U("1.0")},
                                    {2, 11, 2, 22, U("夏"), U("a")},
                                    {2, 11, 3, 23, U("秋")},
                                    {2, 12, 1, 24, U("春")},
                                    {2, 12, 2, 25, U("秋")}};
    listColumns(columns);
    QString path;
    auto wb = make(U("flora_rules"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const struct {
        int row, column;
        const char* text;
    } cells[] = {{6, 10, "●"},  {7, 11, ""},  {8, 12, ""},   {9, 13, "●"},  {10, 14, "●"}, {11, 15, ""},
                 {12, 16, "●"}, {16, 10, "7"}, {16, 11, "0"}, {16, 12, ""}, {16, 14, "11"}, {4, 13, "調査地区"},
                 {4, 14, "上流"}, {4, 17, ""}, {4, 12, ""}};
    for (const auto& c : cells) EXPECT_EQ(ws->text(c.row, c.column), U(c.text)) << c.row << "," << c.column;
    const QStringList m = merges(path);
    for (const char* range : {"J4:L4", "N4:P4", "Q4:R4"})
        EXPECT_TRUE(m.contains(U(range))) << range << " in " << m.join(u' ').toStdString();
    expectPrintedPages(path, 1);
}

// The base map's pages of 23 species: rows 8-30, the totals in row 31 or
// under the last species, medium lines under each page's last species.
TEST_F(DamConfirmationListTest, BaseMapPagesOf23Species)
{
    start(kSyubetuKihonzu);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<SpeciesName> names = sampleSpecies();
    ASSERT_GE(names.size(), size_t(2));
    struct Case {
        int species;
        long totalsRow;
        const char* area;
        int pages;
    };
    for (const Case& c : {Case{23, 31, "$A$1:$S$35", 1}, Case{24, 44, "$A$1:$S$70", 2}}) {
        SCOPED_TRACE(c.species);
        speciesRows(names, c.species, U("キク科"));
        listColumns(seasons(10, 3));
        QString path;
        auto wb = make(QStringLiteral("basemap_species_%1").arg(c.species), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, U(c.area));
        EXPECT_EQ(ws->text(int(c.totalsRow), 1), U("種数"));
        EXPECT_EQ(ws->text(int(c.totalsRow), 10), U("7"));
        EXPECT_EQ(ws->text(int(c.totalsRow), 19), U("16"));
        EXPECT_EQ(bottom(ws, int(c.totalsRow) - 1, 12), xlsx::LineStyle::Medium);
        EXPECT_EQ(ws->text(int(c.totalsRow) - 1, 7), names[size_t(c.species - 1) % names.size()].name);
        EXPECT_EQ(ws->text(4, 10), U("群落組成調査"));
        EXPECT_EQ(ws->text(5, 12), U("川3"));
        EXPECT_EQ(ws->text(6, 12), U("第3回"));
        EXPECT_EQ(ws->text(7, 12), U("3.0k"));
        EXPECT_EQ(ws->text(10, 12), U("●"));
        if (c.species == 24) {
            EXPECT_TRUE(ws->text(31, 1).isEmpty()) << "page 1 keeps no totals row";
            EXPECT_EQ(bottom(ws, 30, 10), xlsx::LineStyle::Medium);
            EXPECT_EQ(ws->text(43, 1), U("24"));
            EXPECT_EQ(ws->text(43, 4), U("キク科"));
            EXPECT_TRUE(ws->text(45, 1).isEmpty()) << "rows 44-65 deleted";
        }
        expectPrintedPages(path, c.pages);
    }
}

// Families: a thin line under the last species of a family inside a page,
// none at a page top; marks for any 状況, no count for 0.
TEST_F(DamConfirmationListTest, BaseMapFamilyLinesMarksAndCounts)
{
    start(kSyubetuKihonzu);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<SpeciesName> names = sampleSpecies();
    speciesRows(names, 3, U("キク科"));
    exec(QStringLiteral("UPDATE [%1] SET 科名='イネ科' WHERE 業務コード=? AND 出力順=3").arg(table(1)));
    listColumns({{3, 0, 0, 31, U("Q-1"), U("0")},
                 {3, 0, 0, 32, U("zero"), U("1"), Value(int32_t(0))},
                 {4, 0, 0, 41, U("D-1"), QString(), Value()},
                 {0, 0, 1, 1, U("春季")}});
    QString path;
    auto wb = make(U("basemap_rules"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(bottom(ws, 9, 12), xlsx::LineStyle::Thin) << "under the second キク科";
    EXPECT_EQ(ws->text(10, 4), U("イネ科"));
    EXPECT_TRUE(ws->text(9, 4).isEmpty());
    EXPECT_EQ(ws->text(8, 10), U("●")) << "状況 0 marks";
    EXPECT_EQ(ws->text(9, 11), U("●"));
    EXPECT_TRUE(ws->text(10, 12).isEmpty()) << "a Null 状況";
    EXPECT_EQ(ws->text(11, 10), U("7"));
    EXPECT_TRUE(ws->text(11, 11).isEmpty()) << "a count of 0";
    EXPECT_TRUE(ws->text(11, 12).isEmpty()) << "a Null count";
    EXPECT_EQ(ws->text(4, 10), U("群落組成調査"));
    EXPECT_TRUE(merges(path).contains(U("J4:K4")));
    EXPECT_EQ(ws->text(4, 12), U("植生断面調査"));
    EXPECT_TRUE(ws->text(4, 13).isEmpty()) << "no heading for a season column";
    expectPrintedPages(path, 1);
}

// 11 district columns: a second block at T, the 11th column in AC, the last
// column AL; a 分類 1 row gets no column but counts for the blocks.
TEST_F(DamConfirmationListTest, BaseMapBlocksOfTenColumns)
{
    start(kSyubetuKihonzu);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<SpeciesName> names = sampleSpecies();
    speciesRows(names, 12);
    struct Case {
        std::vector<ListColumn> columns;
        const char* label;
        const char* eleventh;  // the caption in AC
    };
    std::vector<ListColumn> withDistrict = seasons(10, 3);
    withDistrict.insert(withDistrict.begin(), ListColumn{1, 5, 0, 5, U("地区")});
    const Case cases[] = {{seasons(11, 4), "basemap_columns_11", "第11回"}, {withDistrict, "basemap_district_row", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        listColumns(c.columns);
        QString path;
        auto wb = make(U(c.label), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AL$35"));
        EXPECT_EQ(ws->columnBreaks(), (std::set<int>{20}));
        EXPECT_EQ(ws->text(6, 29), U(c.eleventh));
        EXPECT_EQ(ws->text(8, 20 + 6), names[0].name) << "A:I repeated";
        if (QByteArray(c.label) == "basemap_district_row") {
            EXPECT_EQ(ws->text(6, 10), U("第1回")) << "the district row takes no column";
            EXPECT_EQ(ws->text(9, 10), U("●")) << "column 1 of _2 marks species 2 here";
        } else {
            EXPECT_EQ(ws->text(18, 29), U("●"));
        }
        expectPrintedPages(path, 2);
    }
}

// No species: the notice in A3, the first species row's merge undone, the
// headings as in the template, the result a saved workbook.
TEST_F(DamConfirmationListTest, NoSpecies)
{
    for (int16_t subItem : {int16_t(1), kSyubetuKihonzu}) {
        SCOPED_TRACE(subItem);
        start(subItem);
        ASSERT_FALSE(HasFatalFailure());
        speciesRows(sampleSpecies(), 0);
        auto wb = make(QStringLiteral("no_species_%1").arg(subItem));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const int first = subItem == 1 ? 6 : 8;
        EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
        EXPECT_FALSE(ws->isMerged(first, 2));
        EXPECT_TRUE(ws->isMerged(first + 1, 2));
        EXPECT_TRUE(ws->text(4, 10).isEmpty());
        EXPECT_EQ(ws->text(2, 14), ReportLib.KihonData.ダム名);
        closeProject();
    }
}

// A table that cannot be read, or a cancel: no workbook, one box at most.
TEST_F(DamConfirmationListTest, AnUnreadableTableOrACancelSavesNothing)
{
    for (int16_t subItem : {int16_t(1), kSyubetuKihonzu}) {
        SCOPED_TRACE(subItem);
        start(subItem);
        ASSERT_FALSE(HasFatalFailure());
        speciesRows(sampleSpecies(), 40);
        listColumns(seasons(3, 3));
        {
            CancelWhileWriting cancel(U(kSheet));
            label = U("cancelled");
            EXPECT_TRUE(run(2, 2, U(kSheet)).isEmpty()) << "a cancelled list is not saved";
            EXPECT_TRUE(cancel.fired());
        }
        output->Execute(QStringLiteral("ALTER TABLE [%1] RENAME TO [T_植物_確認状況一覧表_4_gone]").arg(table(4)), {});
        label = U("unreadable");
        EXPECT_TRUE(run(2, 2, U(kSheet)).isEmpty());
        EXPECT_EQ(messages().size(), 1) << messages().join(u'\n').toStdString();
        EXPECT_EQ(messages().filter(table(4)).size(), 1) << "the one box names the table";
        closeProject();
    }
}

// The selection window of both dam projects lists and makes both lists.
TEST_F(DamConfirmationListTest, TheSelectionWindowMakesBothLists)
{
    for (int16_t subItem : {int16_t(1), kSyubetuKihonzu})
        for (int32_t id : {2, 14}) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(subItem).arg(id).toStdString());
            start(subItem);
            ASSERT_FALSE(HasFatalFailure());
            const QString sheet = U(id == 2 ? kSheet : kRiverAreaSheet);
            EXPECT_TRUE(MakeReportThroughWindow(*report, project.code, dam, 2, id, sheet, workbookPath(sheet)));
            closeProject();
        }
}

}  // namespace dam_confirmation_list_test
}  // namespace fendle::test
