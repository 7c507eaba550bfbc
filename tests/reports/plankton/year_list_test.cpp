// The plankton year-by-year confirmation lists (植物/動物プランクトン
// 経年確認状況一覧表) over the dam sample's plankton project as the
// aggregation run writes it (species, year headings, marks, totals on the
// last page), then reshaped: six and seven years (a second column block in
// AI on pages of its own), no years ("0" in O), 28 species filling a page
// exactly and 29 opening the next, and a kind without species.

#include "reports/plankton/PlanktonReportFixture.h"

#include <set>

namespace fendle::test {
namespace {

// Rows 7 to 34 of a page hold 28 species and row 35 the totals, so page 2 starts at row 36 and its
// first species is in row 42.
constexpr long kYearPage = 35;

// The list is made from three tables: _1 holds the species rows, _2 the years with their totals,
// _3 the marks by species and year. Marks find their species by 出力順 and their year by 年度, so a
// case that reshapes one table has to keep the others in step.
class YearListTest : public PlanktonReportTest {
protected:
    const QString phytoSheet = U("植物プランクトン経年確認状況一覧表");
    const QString zooSheet = U("動物プランクトン経年確認状況一覧表");

    // The kind's years replaced by `years` (年度, 種数), in that order.
    void replaceYears(int kind, const std::vector<std::pair<int, int>>& years)
    {
        // Only headings and totals are replaced; the marks in _3 stay. An empty list leaves the
        // kind without years.
        exec(U("DELETE FROM [T_プランクトン_経年確認状況一覧表_2] WHERE 業務コード=? AND 区分=?"), {Value(kind)});
        for (size_t i = 0; i < years.size(); ++i)
            insert(U("T_プランクトン_経年確認状況一覧表_2"), {{U("区分"), Value(kind)},
                                                             {U("横出力順"), Value(int(i + 1))},
                                                             {U("年度"), Value(years[i].first)},
                                                             {U("種数"), Value(years[i].second)}});
    }
    // The kind's species replaced by n catalog taxa sharing the first one's
    // class, order and family, each confirmed in `year`.
    std::vector<CatalogTaxon> replaceSpecies(int kind, int n, int year)
    {
        exec(U("DELETE FROM [T_プランクトン_経年確認状況一覧表_1] WHERE 業務コード=? AND 区分=?"), {Value(kind)});
        // The marks have to go with the species: one left behind would attach itself to the new
        // species with the same 出力順.
        exec(U("DELETE FROM [T_プランクトン_経年確認状況一覧表_3] WHERE 業務コード=? AND 区分=?"), {Value(kind)});
        std::vector<CatalogTaxon> taxa = catalogTaxa(n);
        EXPECT_EQ(int(taxa.size()), n);
        for (int i = 0; i < int(taxa.size()); ++i) {
            // With one class, order and family for all, a level can appear only on a page's first
            // row, which the page cases rely on.
            taxa[i].cls = taxa[0].cls;
            taxa[i].order = taxa[0].order;
            taxa[i].family = taxa[0].family;
            insert(U("T_プランクトン_経年確認状況一覧表_1"), {{U("区分"), Value(kind)},
                                                             {U("出力順"), Value(i + 1)},
                                                             {U("No"), Value(QString::number(i + 1))},
                                                             {U("綱名"), Value(taxa[i].cls)},
                                                             {U("目名"), Value(taxa[i].order)},
                                                             {U("科名"), Value(taxa[i].family)},
                                                             {U("種名"), Value(taxa[i].name)}});
            // 種数 is text here, and a text that is not empty means confirmed.
            insert(U("T_プランクトン_経年確認状況一覧表_3"),
                   {{U("区分"), Value(kind)}, {U("出力順"), Value(i + 1)}, {U("年度"), Value(year)}, {U("種数"), Value(U("1"))}});
        }
        // Returned with the shared levels already set, so a case compares with what was stored and
        // not with the catalog.
        return taxa;
    }
};

TEST_F(YearListTest, SpeciesMarksAndTotalsOfEachKindFromTheRun)
{
    startAggregated();
    for (const auto& [id, kind, sheet] : {std::tuple{705, 1, phytoSheet}, std::tuple{706, 0, zooSheet}}) {
        SCOPED_TRACE(sheet.toStdString());
        const QStringList names = column(U("SELECT 種名 FROM [T_プランクトン_経年確認状況一覧表_1] WHERE 業務コード=? AND 区分=? ORDER BY 出力順"),
                                         {Value(kind)});
        // Read in the same order as the names, so numbers[i] is the 出力順 of names[i]; it need not
        // be i + 1.
        const QStringList numbers = column(U("SELECT 出力順 FROM [T_プランクトン_経年確認状況一覧表_1] WHERE 業務コード=? AND 区分=? "
                                             "ORDER BY 出力順"),
                                           {Value(kind)});
        const QStringList years = column(U("SELECT 年度 FROM [T_プランクトン_経年確認状況一覧表_2] WHERE 業務コード=? AND 区分=? "
                                           "ORDER BY 横出力順"),
                                         {Value(kind)});
        const QStringList counts = column(U("SELECT 種数 FROM [T_プランクトン_経年確認状況一覧表_2] WHERE 業務コード=? AND 区分=? "
                                            "ORDER BY 横出力順"),
                                          {Value(kind)});
        ASSERT_GE(names.size(), 3);
        // The fixed cells below hold for one page and one block only: 28 species at most, and six
        // years at most in O to T.
        ASSERT_LE(names.size(), 28);
        ASSERT_GE(years.size(), 1);
        ASSERT_LE(years.size(), 6);
        QString path;
        auto wb = make(id, sheet, U("sample"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        ASSERT_TRUE(GetKihonDataDam(project.code));
        EXPECT_EQ(ws->text(2, 13), ReportLib.KihonData.ダム名);
        EXPECT_EQ(ws->text(2, 9), ReportLib.KihonData.水系名);
        int marks = 0;
        for (int y = 0; y < years.size(); ++y) {
            EXPECT_EQ(ws->text(6, 15 + y), years[y]);
            // A total that is Null or empty in the table is expected to print as 0.
            EXPECT_EQ(ws->text(35, 15 + y), counts[y].isEmpty() ? U("0") : counts[y]) << "totals on the last page";
        }
        for (int i = 0; i < names.size(); ++i) {
            EXPECT_EQ(ws->text(7 + i, 10), names[i]) << i;
            for (int y = 0; y < years.size(); ++y) {
                // The comparison with '' leaves out Null as well as empty text, since Null
                // compares as neither equal nor unequal in SQL.
                const bool confirmed =
                    !column(U("SELECT 種数 FROM [T_プランクトン_経年確認状況一覧表_3] WHERE 業務コード=? AND 区分=? AND 年度=? AND 出力順=? "
                              "AND 種数<>''"),
                            {Value(kind), Value(years[y].toInt()), Value(numbers[i].toInt())})
                         .isEmpty();
                EXPECT_EQ(ws->text(7 + i, 15 + y), confirmed ? U("●") : QString()) << i << "," << y;
                marks += confirmed;
            }
        }
        // Keeps the case from passing on a sheet where no species is confirmed in a year at all.
        EXPECT_GT(marks, 0);
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$35"));
        // The last page's empty body rows are merged by column group.
        EXPECT_TRUE(ws->isMerged(7 + int(names.size()), 1));
        // Row 34 is the last body row, so the merging has to reach down to the totals.
        EXPECT_TRUE(ws->isMerged(34, 1));
        expectPrintedPages(path, 1);
    }
}

TEST_F(YearListTest, SixYearsFitOneBlockAndASeventhOpensASecondInAI)
{
    startAggregated();
    // The species stay the same for both year counts; only the years are replaced within the loop.
    const std::vector<CatalogTaxon> taxa = replaceSpecies(1, 3, 2026);
    for (int years : {6, 7}) {
        SCOPED_TRACE(years);
        std::vector<std::pair<int, int>> list;
        // The list ends in 2026 either way: six years run from 2021, seven from 2020. The last
        // year gets the total 3, matching the three marked species, and the others get their
        // index.
        for (int y = 0; y < years; ++y) list.push_back({2027 - years + y, y == years - 1 ? 3 : y});
        replaceYears(1, list);
        QString path;
        auto wb = make(705, phytoSheet, QStringLiteral("%1years").arg(years), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        // The first block takes the first six years in both cases, so with seven it shows 2020 to
        // 2025 and leaves 2026 for the second.
        for (int y = 0; y < std::min(years, 6); ++y) EXPECT_EQ(ws->text(6, 15 + y), QString::number(list[size_t(y)].first));
        if (years == 6) {
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$35"));
            EXPECT_TRUE(ws->columnBreaks().empty());
            EXPECT_EQ(ws->text(7, 20), U("●")) << "2026 in T";
            EXPECT_EQ(ws->text(35, 20), U("3"));
            expectPrintedPages(path, 1);
        } else {
            // A block is 20 columns wide (A to T, then U to AN), so the first year column, 15,
            // comes again at 35, which is AI.
            const int ai = 35;
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AN$35"));
            // Column 21 is U, the first of the second block.
            EXPECT_EQ(ws->columnBreaks(), std::set<int>{21});
            EXPECT_EQ(ws->text(6, ai), U("2026"));
            for (int i = 0; i < 3; ++i) EXPECT_EQ(ws->text(7 + i, ai), U("●")) << i;
            EXPECT_EQ(ws->text(35, ai), U("3"));
            // One year only in the second block: the headings of its other five year columns, AJ
            // to AN, stay empty.
            for (int c = ai + 1; c <= ai + 5; ++c) EXPECT_TRUE(ws->text(6, c).isEmpty()) << c;
            // The species part stands in the second block too; nothing right of it.
            EXPECT_EQ(ws->text(7, 20 + 10), taxa[0].name);
            // Column 13 moved by one block: the heading with the dam name is repeated too.
            EXPECT_EQ(ws->text(2, 20 + 13), ws->text(2, 13));
            for (int c = 41; c <= 44; ++c) EXPECT_TRUE(ws->text(7, c).isEmpty()) << "measuring cell " << c << " emptied";
            // One page high and two wide.
            expectPrintedPages(path, 2);
        }
    }
}

TEST_F(YearListTest, WithoutYearsTheTotalIsZeroInO)
{
    startAggregated();
    // The marks of the run are still in the table, but without a year they have no column to stand
    // in.
    replaceYears(0, {});
    QString path;
    auto wb = make(706, zooSheet, U("no_years"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // The species are listed all the same; only the year part is empty.
    EXPECT_FALSE(ws->text(7, 10).isEmpty());
    for (int c = 15; c <= 20; ++c) EXPECT_TRUE(ws->text(6, c).isEmpty()) << c;
    for (int c = 15; c <= 20; ++c) EXPECT_TRUE(ws->text(7, c).isEmpty()) << c;
    EXPECT_EQ(ws->text(35, 15), U("0"));
    expectPrintedPages(path, 1);
}

TEST_F(YearListTest, TwentyEightSpeciesFillAPageExactlyAndTheTwentyNinthOpensTheNext)
{
    startAggregated();
    for (int n : {28, 29}) {
        SCOPED_TRACE(n);
        const std::vector<CatalogTaxon> taxa = replaceSpecies(1, n, 2026);
        // The total is set to n, so the totals cell tells the two cases apart.
        replaceYears(1, {{2026, n}});
        QString path;
        auto wb = make(705, phytoSheet, QStringLiteral("%1species").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        for (int i = 0; i < 28; ++i) EXPECT_EQ(ws->text(7 + i, 10), taxa[i].name) << i;
        double body = 0;
        for (int r = 7; r <= 34; ++r) body += ws->rowHeight(r);
        // 28 body rows of 21 points make 588.
        EXPECT_DOUBLE_EQ(body, 588.0);
        EXPECT_EQ(ws->text(7, 3), taxa[0].cls);
        EXPECT_TRUE(ws->text(8, 3).isEmpty()) << "levels only where they change";
        if (n == 28) {
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$35"));
            EXPECT_EQ(ws->text(35, 15), U("28"));
            EXPECT_FALSE(ws->isMerged(34, 1)) << "a full last page has nothing merged";
            expectPrintedPages(path, 1);
        } else {
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$70"));
            // Page 1 ends with row 35, so the break is keyed by row 36.
            EXPECT_EQ(ws->rowBreaks(), std::set<int>{36});
            EXPECT_TRUE(ws->text(35, 15).isEmpty()) << "totals on the last page only";
            EXPECT_EQ(ws->text(kYearPage + 7, 10), taxa[28].name);
            // The class equals that of the species before, so only the page top can account for
            // it.
            EXPECT_EQ(ws->text(kYearPage + 7, 3), taxa[28].cls) << "a page's first row shows every level";
            EXPECT_EQ(ws->text(kYearPage + 6, 15), U("2026"));
            // The totals row of page 2 is 35 + 35 = 70, the last row of the print area.
            EXPECT_EQ(ws->text(kYearPage + 35, 15), U("29"));
            expectPrintedPages(path, 2);
        }
    }
}

TEST_F(YearListTest, AKindWithoutSpeciesShowsTheNoDataText)
{
    startAggregated();
    // Only the species go; years and marks stay, so it is the empty species table alone that
    // brings the text.
    exec(U("DELETE FROM [T_プランクトン_経年確認状況一覧表_1] WHERE 業務コード=? AND 区分=0"));
    QString path;
    auto wb = make(706, zooSheet, U("no_species"), &path);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    // The sheet is still made and prints as one page.
    expectPrintedPages(path, 1);
}

}  // namespace
}  // namespace fendle::test
