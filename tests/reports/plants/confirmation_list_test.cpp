// The plant confirmation list (整理 2) over the flora and base-map projects
// of the sample survey (river edition) as the aggregation run wrote it, then
// with its species and status columns replaced by rows over the sample's
// own names: pages of 29 species (29, 30, 58), column blocks of 12 status
// columns (11, 12, 13 and the 移動中等 column after them), merged heading
// runs of one kind and of one district, the family at a change and a page
// top, the moving mark, no species, and a table that cannot be read.

#include "reports/OutputRowsTest.h"
#include "reports/fish/FishCaseHelpers.h"
#include "reports/SelectionWindowDriver.h"
#include "reports/frame/ReportSelectionForm.h"

#include "platform/xlsx/Worksheet.h"

#include <QJsonArray>
#include <QTest>
#include <set>

namespace fendle::test {
namespace plant_confirmation_list_test {

const char* const kSheet = "確認状況一覧表";
constexpr long P = 35;  // rows of a page

struct StatusColumnRow {
    int kind;  // 分類
    int district;
    int round;
    int code;
    QString name;
};

struct SpeciesName {
    QString family, name;
};

class PlantConfirmationListTest : public OutputRowsTest {
protected:
    PlantConfirmationListTest() : OutputRowsTest(U("plants")) {}

    void start(int16_t subItem = 1) { startAggregatedCopy(SampleEdition::River, kBunyaPlant, subItem); }

    static QString table(int n) { return QStringLiteral("T_植物_確認状況一覧表_%1").arg(n); }

    std::unique_ptr<xlsx::Workbook> make(const QString& caseLabel, QString* pathOut = nullptr)
    {
        label = caseLabel;
        const QString path = run(2, 2, U(kSheet));
        if (pathOut) *pathOut = path;
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        if (path.isEmpty()) return nullptr;
        return reopen(path, U(kSheet));
    }

    // The species the aggregation listed for the project (family, name).
    std::vector<SpeciesName> sampleSpecies()
    {
        std::vector<SpeciesName> out;
        const QStringList families = column(QStringLiteral("SELECT 科名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(1)));
        const QStringList names = column(QStringLiteral("SELECT 和名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(1)));
        for (int i = 0; i < names.size(); ++i) out.push_back({families[i], names[i]});
        return out;
    }

    // n species rows over the sample's names (cycled); family: one family
    // for all when given. moving: 移動中等 of each row (cycled; Null when
    // the value is invalid).
    void speciesRows(const std::vector<SpeciesName>& names, int n, const QString& family = QString(),
                     const std::vector<Value>& moving = {Value(int32_t(0))})
    {
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(1)));
        for (int i = 0; i < n; ++i) {
            const SpeciesName& s = names[size_t(i) % names.size()];
            insert(table(1), {{U("出力順"), Value(int32_t(i + 1))},
                              {U("No"), Value(QString::number(i + 1))},
                              {U("科名"), Value(family.isEmpty() ? s.family : family)},
                              {U("和名"), Value(s.name)},
                              {U("移動中等"), moving[size_t(i) % moving.size()]}});
        }
    }
    // The status columns replaced; every column marks the species whose
    // 出力順 is its position (1, 2, …) and counts 7 + its position.
    void statusColumns(const std::vector<StatusColumnRow>& columns, int movingTotal = 3)
    {
        for (int n : {2, 3, 4, 5}) exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(n)));
        for (size_t i = 0; i < columns.size(); ++i) {
            const StatusColumnRow& c = columns[i];
            const OutputValues key{{U("分類"), Value(int16_t(c.kind))},
                                   {U("調査地区"), Value(int32_t(c.district))},
                                   {U("調査回"), Value(int32_t(c.round))},
                                   {U("コード"), Value(int32_t(c.code))}};
            OutputValues row = key;
            row.push_back({U("横出力順"), Value(int32_t(i + 1))});
            row.push_back({U("名称"), Value(c.name)});
            insert(table(2), row);
            row = key;
            row.push_back({U("出力順"), Value(int32_t(i + 1))});
            row.push_back({U("状況"), Value(U("○"))});
            insert(table(3), row);
            row = key;
            row.push_back({U("出力順"), Value(int32_t(i + 1))});
            row.push_back({U("種数"), Value(int32_t(7 + i))});
            insert(table(4), row);
        }
        insert(table(5), {{U("移動中等の種数合計"), Value(int32_t(movingTotal))}});
    }
    static std::vector<StatusColumnRow> seasons(int n)
    {
        std::vector<StatusColumnRow> out;
        for (int i = 0; i < n; ++i) out.push_back({0, 0, i + 1, i + 1, QStringLiteral("第%1回").arg(i + 1)});
        return out;
    }
    QStringList merges(const QString& path)
    {
        QStringList out;
        for (const QJsonValue& m : openpyxlSheet(path, U(kSheet)).value(U("merges")).toArray()) out << m.toString();
        return out;
    }
};

// Both projects of group 3 as the aggregation wrote their lists: every
// species row with its family and name, a mark for every confirmation, the
// survey header, and for the base map its composition and cross-section
// columns.
TEST_F(PlantConfirmationListTest, TheSampleOfTheFloraAndBaseMapProjects)
{
    for (int16_t subItem : {int16_t(1), kSyubetuKihonzu}) {
        SCOPED_TRACE(subItem);
        start(subItem);
        ASSERT_FALSE(HasFatalFailure());
        const QStringList names = column(QStringLiteral("SELECT 和名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(1)));
        const QStringList kinds = column(QStringLiteral("SELECT 分類 FROM [%1] WHERE 業務コード=? ORDER BY 横出力順").arg(table(2)));
        const QStringList marks = column(QStringLiteral("SELECT COUNT(DISTINCT t3.出力順 || '/' || t2.横出力順) FROM [%1] t3 INNER JOIN [%2] t2 ON t2.業務コード=t3.業務コード "
                                                        "AND t2.分類=t3.分類 AND t2.コード=t3.コード AND IFNULL(t2.調査地区,0)=IFNULL(t3.調査地区,0) "
                                                        "AND IFNULL(t2.調査回,0)=IFNULL(t3.調査回,0) WHERE t3.業務コード=? AND IFNULL(t3.状況,'')<>''")
                                             .arg(table(3), table(2)));
        ASSERT_FALSE(names.isEmpty()) << "the sample's species";
        ASSERT_FALSE(kinds.isEmpty()) << "the sample's status columns";
        QString path;
        auto wb = make(subItem == 1 ? U("flora") : U("basemap"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
        EXPECT_EQ(ws->text(2, 14), ReportLib.KihonData.河川名);
        const long pages = (names.size() + 28) / 29, blocks = (kinds.size() + 1 + 11) / 12;
        for (int i = 0; i < names.size(); ++i) EXPECT_EQ(ws->text(int(i / 29 * P + 6 + i % 29), 8), names[i]) << i;
        long shown = 0;
        for (int r = 6; r <= pages * P; ++r)
            for (int c = 10; c <= blocks * 21; ++c)
                if ((c - 1) % 21 >= 9 && ws->text(r, c) == U("○") && ws->text(4, c) != U("移動中等")) ++shown;
        EXPECT_EQ(shown, marks.value(0).toLong());
        if (subItem == kSyubetuKihonzu) {
            ASSERT_TRUE(kinds.contains(U("3")) && kinds.contains(U("4"))) << kinds.join(u',').toStdString();
            QStringList headings;
            for (int c = 10; c <= blocks * 21; ++c) headings << ws->text(4, c);
            EXPECT_TRUE(headings.contains(U("群落組成調査")));
            EXPECT_TRUE(headings.contains(U("植生断面調査")));
        }
        EXPECT_EQ(ws->columnBreaks().size(), size_t(blocks - 1));
        expectPrintedPages(path, int(pages * blocks));
        closeProject();
    }
}

// Pages of 29 species: the totals row on the last page only, its empty rows
// deleted, a medium line closing every other page, the print area over whole
// pages, the family at a change and at a page top.
TEST_F(PlantConfirmationListTest, PagesOf29Species)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<SpeciesName> names = sampleSpecies();
    ASSERT_GE(names.size(), size_t(2));
    struct Case {
        int species;
        long totalsRow;
        const char* area;
        int pages;
    };
    const Case cases[] = {{29, 35, "$A$1:$U$35", 1}, {30, 42, "$A$1:$U$70", 2}, {58, 70, "$A$1:$U$70", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.species);
        speciesRows(names, c.species, U("イネ科"));
        statusColumns(seasons(11));
        QString path;
        auto wb = make(QStringLiteral("species_%1").arg(c.species), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, U(c.area));
        EXPECT_EQ(ws->text(int(c.totalsRow), 1), U("種数"));
        EXPECT_EQ(ws->text(int(c.totalsRow), 10), U("7"));
        EXPECT_EQ(ws->text(int(c.totalsRow), 20), U("17"));
        EXPECT_EQ(ws->text(int(c.totalsRow), 21), U("3")) << "移動中等の種数合計";
        EXPECT_EQ(ws->text(int(c.totalsRow) - 1, 8), names[size_t(c.species - 1) % names.size()].name);
        // The family stands on the first row and at the top of page 2 only.
        EXPECT_EQ(ws->text(6, 4), U("イネ科"));
        EXPECT_TRUE(ws->text(7, 4).isEmpty());
        if (c.pages == 2) {
            EXPECT_EQ(ws->text(P + 6, 4), U("イネ科"));
            EXPECT_EQ(ws->text(P + 6, 8), names[29 % names.size()].name);
            EXPECT_TRUE(ws->text(P, 1).isEmpty()) << "page 1 keeps no totals row";
            EXPECT_EQ(ws->rowBreaks(), (std::set<int>{int(P + 1)}));
            // The headings came with the page copy.
            EXPECT_EQ(ws->text(P + 4, 10), U("季節"));
            EXPECT_EQ(ws->text(P + 4, 21), U("移動中等"));
        }
        if (c.species == 30) {
            EXPECT_TRUE(ws->text(43, 1).isEmpty()) << "rows 42-69 deleted";
            EXPECT_EQ(ws->text(41, 1), U("30"));
        }
        // The marks: column n marks species n.
        EXPECT_EQ(ws->text(6, 10), U("○"));
        EXPECT_TRUE(ws->text(7, 10).isEmpty());
        EXPECT_EQ(ws->text(16, 20), U("○"));
        EXPECT_TRUE(ws->columnBreaks().empty());
        expectPrintedPages(path, c.pages);
    }

    // No species: the notice in A3, no headings, the template's print area.
    speciesRows(names, 0);
    auto wb = make(U("no_species"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
    EXPECT_TRUE(ws->text(4, 10).isEmpty());
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$U$35"));
    EXPECT_EQ(ws->text(2, 14), ReportLib.KihonData.河川名);
}

// 11, 12 and 13 status columns: the 移動中等 column after the last, never on
// a status column's place; a further block repeats A:I and stands behind a
// column break.
TEST_F(PlantConfirmationListTest, BlocksOfTwelveStatusColumns)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<SpeciesName> names = sampleSpecies();
    struct Case {
        int columns;
        long moving;
        const char* area;
    };
    const Case cases[] = {{11, 21, "$A$1:$U$35"}, {12, 31, "$A$1:$AP$35"}, {13, 32, "$A$1:$AP$35"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        speciesRows(names, 14, QString(), {Value(int32_t(1)), Value(int32_t(0)), Value()});
        statusColumns(seasons(c.columns));
        QString path;
        auto wb = make(QStringLiteral("columns_%1").arg(c.columns), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, U(c.area));
        EXPECT_EQ(ws->text(4, int(c.moving)), U("移動中等"));
        EXPECT_TRUE(ws->isMerged(5, int(c.moving)));
        // 移動中等 1 marks, 0 and Null do not.
        EXPECT_EQ(ws->text(6, int(c.moving)), U("○"));
        EXPECT_TRUE(ws->text(7, int(c.moving)).isEmpty());
        EXPECT_TRUE(ws->text(8, int(c.moving)).isEmpty());
        EXPECT_EQ(ws->text(9, int(c.moving)), U("○"));
        EXPECT_EQ(ws->text(20, int(c.moving)), U("3")) << "the totals row under the 14th species";
        if (c.columns >= 12) {
            EXPECT_EQ(ws->columnBreaks(), (std::set<int>{22}));
            // The second block repeats the species part and its headings.
            EXPECT_EQ(ws->text(6, 22 + 7), names[0].name);
            EXPECT_EQ(ws->text(19, 22), U("14"));
            EXPECT_EQ(ws->text(4, 22), U("No"));
            EXPECT_EQ(ws->text(2, 22 + 13), ReportLib.KihonData.河川名);
        }
        if (c.columns == 13) {
            EXPECT_EQ(ws->text(4, 31), U("季節")) << "a run crossing into the next block starts again";
            EXPECT_EQ(ws->text(5, 31), U("第13回"));
            EXPECT_EQ(ws->text(18, 31), U("○"));
            EXPECT_EQ(ws->text(20, 31), U("19"));
        }
        expectPrintedPages(path, c.columns >= 12 ? 2 : 1);
    }
}

// Heading runs: four seasons under one merged "季節", two districts' own
// columns each under the caption of the district's column, the community
// composition and cross-section columns under theirs.
TEST_F(PlantConfirmationListTest, HeadingRunsOfKindsAndDistricts)
{
    start(kSyubetuKihonzu);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<SpeciesName> names = sampleSpecies();
    speciesRows(names, 12);
    statusColumns({{0, 0, 1, 1, U("春季")},
                   {0, 0, 2, 2, U("夏季")},
                   {0, 0, 3, 3, U("秋季")},
                   {0, 0, 4, 4, U("冬季")},
                   {1, 11, 0, 11, U("上流")},
                   {1, 12, 0, 12, U("下流")},
                   {2, 11, 1, 21, U("春")},
                   {2, 11, 2, 22, U("秋")},
                   {2, 12, 1, 23, U("春")},
                   {2, 12, 2, 24, U("秋")},
                   {3, 0, 0, 31, U("Q-1")},
                   {4, 0, 0, 41, U("D-1")}});
    QString path;
    auto wb = make(U("headings"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const QStringList m = merges(path);
    for (const char* range : {"J4:M4", "N4:O4", "P4:Q4", "R4:S4", "AE4:AE5"})
        EXPECT_TRUE(m.contains(U(range))) << range << " in " << m.join(u' ').toStdString();
    EXPECT_EQ(ws->text(4, 10), U("季節"));
    EXPECT_EQ(ws->text(4, 14), U("調査地区"));
    EXPECT_EQ(ws->text(4, 16), U("上流"));
    EXPECT_EQ(ws->text(4, 18), U("下流"));
    EXPECT_EQ(ws->text(4, 20), U("群落組成調査"));
    EXPECT_EQ(ws->text(4, 21), U("植生断面調査"));
    EXPECT_EQ(ws->text(5, 17), U("秋"));
    // The districts' own columns mark species 7-10, the totals below.
    EXPECT_EQ(ws->text(12, 16), U("○"));
    EXPECT_EQ(ws->text(15, 19), U("○"));
    EXPECT_EQ(ws->text(18, 21), U("18"));
    expectPrintedPages(path, 2);
}

// A table the list reads that is not there: one box, no workbook.
TEST_F(PlantConfirmationListTest, AnUnreadableTableEndsTheListWithOneBox)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    speciesRows(sampleSpecies(), 3);
    statusColumns(seasons(3));
    output->Execute(QStringLiteral("ALTER TABLE [%1] RENAME TO [T_植物_確認状況一覧表_4_gone]").arg(table(4)), {});
    label = U("unreadable");
    const QString path = run(2, 2, U(kSheet));
    EXPECT_TRUE(path.isEmpty());
    const QStringList shown = messages();
    EXPECT_EQ(shown.filter(U("[S_Kakuninjyoukyoichiran]")).size(), 1) << shown.join(u'\n').toStdString();
}

// The selection window of the flora and the base-map project lists the list
// under 整理 and makes it.
TEST_F(PlantConfirmationListTest, TheSelectionWindowMakesTheListForBothProjects)
{
    for (int16_t subItem : {int16_t(1), kSyubetuKihonzu}) {
        SCOPED_TRACE(subItem);
        start(subItem);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(MakeReportThroughWindow(*report, project.code, dam, 2, 2, U(kSheet), workbookPath(U(kSheet))));
        closeProject();
    }
}

// A cancel while the species rows are written saves nothing.
TEST_F(PlantConfirmationListTest, ACancelSavesNothing)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    speciesRows(sampleSpecies(), 40);
    statusColumns(seasons(3));
    CancelWhileWriting cancel(U(kSheet));
    label = U("cancelled");
    const QString path = run(2, 2, U(kSheet));
    EXPECT_TRUE(cancel.fired());
    EXPECT_TRUE(path.isEmpty()) << "a cancelled list is not saved";
}

}  // namespace plant_confirmation_list_test
}  // namespace fendle::test
