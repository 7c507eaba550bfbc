// The plankton dominant-species lists (植物/動物プランクトン優先種一覧表) over
// the dam sample's plankton project as the aggregation run writes it, then
// reshaped: 5, 6, 11 and 12 dominant species (column blocks, the total's
// column), 14 and 15 rounds (no empty page after an exact page), a round
// whose first row grows, and a unit without rounds.

#include "reports/plankton/PlanktonReportFixture.h"

#include <set>

namespace fendle::test {
namespace {

// Rows a page takes on the sheet. Rows 10-51 hold 14 round slots of three rows and row 52 ends the
// page, so row 10 of the second page is sheet row 62.
constexpr long kDominantPage = 52;

// First column of slot j, counted from 1. A block is 20 columns wide: two for the round labels,
// then six slots of three columns. Slot 6 starts at 18 and slot 7 at 23, the first slot of the
// next block. The total takes the slot after the last species, so callers pass the species count
// plus one.
long SlotColumn(long j) { return 20 * ((j - 1) / 6) + 3 + 3 * ((j - 1) % 6); }

// The slots right of a unit's total (rows 9-51 of the page from `top`) print
// blank: no text, no rule, no fill; the total's slot (three columns from
// `total`) closes the table with a medium edge.
void ExpectBlankRightOfTheTotal(xlsx::Worksheet* ws, long top, long total, long lastColumn)
{
    // A total in the sixth slot starts at 18 and ends at 20, the block's last column. The inner
    // loop then has nothing to visit and only the closing edge is checked.
    const int end = int(total + 2);
    for (int r = int(top + 9); r <= int(top + 51); ++r) {
        EXPECT_EQ(ws->style(r, end).border.right.style, xlsx::LineStyle::Medium) << "row " << r;
        for (int c = end + 1; c <= int(lastColumn); ++c) {
            const xlsx::CellStyle& s = ws->style(r, c);
            const bool ruled = s.border.left.style != xlsx::LineStyle::None || s.border.right.style != xlsx::LineStyle::None ||
                               s.border.top.style != xlsx::LineStyle::None || s.border.bottom.style != xlsx::LineStyle::None;
            // Neighbouring cells share an edge, so the total's closing line may be read back as
            // the left border of the next column. Only a medium line in that one column is
            // accepted.
            const bool left = c == end + 1 && s.border.left.style == xlsx::LineStyle::Medium;  // the total's edge, drawn from this side
            EXPECT_TRUE(!ruled || left) << "ruled cell right of the total: row " << r << ", column " << c;
            EXPECT_FALSE(s.fill.solid) << "row " << r << ", column " << c;
            EXPECT_TRUE(ws->text(r, c).isEmpty()) << "row " << r << ", column " << c;
            EXPECT_FALSE(ws->isMerged(r, c)) << "row " << r << ", column " << c;
        }
    }
}

class DominantSpeciesTest : public PlanktonReportTest {
protected:
    const QString phytoSheet = U("植物プランクトン優先種一覧表");
    const QString zooSheet = U("動物プランクトン優先種一覧表");

    QStringList indexes(int kind)
    {
        // The list carries one value fewer than the placeholders: the fixture's column and exec
        // supply 業務コード for the first one, so a list starts with the second.
        return column(U("SELECT [Index] FROM [T_プランクトン_優先種一覧表_1] WHERE 業務コード=? AND 区分=? ORDER BY [Index]"),
                      {Value(kind)});
    }
    // Keeps the first unit of the kind alone and gives it `rounds` rounds of
    // `species` catalog taxa each (the last round's first name `firstName` when
    // given; with shortNames, only names that fit one line of a name area).
    std::vector<CatalogTaxon> shape(int kind, int rounds, int species, const QString& firstName = QString(),
                                    bool shortNames = false)
    {
        const QStringList all = indexes(kind);
        EXPECT_FALSE(all.isEmpty());
        const int index = all.front().toInt();
        exec(U("DELETE FROM [T_プランクトン_優先種一覧表_1] WHERE 業務コード=? AND 区分=? AND [Index]<>?"), {Value(kind), Value(index)});
        // The rounds and species of the kept unit go too, so a test can call shape repeatedly in a
        // loop without rows of the previous case mixing with the new ones. The other kind's units
        // stay untouched.
        exec(U("DELETE FROM [T_プランクトン_優先種一覧表_2] WHERE 業務コード=? AND [Index]=?"), {Value(index)});
        exec(U("DELETE FROM [T_プランクトン_優先種一覧表_3] WHERE 業務コード=? AND [Index]=?"), {Value(index)});
        // Filtering by length drops taxa, so a larger batch is fetched first and cut to the wanted
        // count afterwards. The count check below fails when the catalog cannot supply enough
        // names.
        std::vector<CatalogTaxon> taxa = catalogTaxa(shortNames ? 100 : species);
        if (shortNames) {
            std::erase_if(taxa, [](const CatalogTaxon& t) { return t.name.size() > 8; });
            taxa.resize(std::min<size_t>(taxa.size(), size_t(species)));
        }
        EXPECT_EQ(int(taxa.size()), species);
        for (int r = 1; r <= rounds; ++r) {
            // Totals differ by round, 1000 for the first and 2000 for the second, so a total
            // printed on the wrong round's row shows up in a test.
            insert(U("T_プランクトン_優先種一覧表_2"), {{U("Index"), Value(index)},
                                                       {U("出力順"), Value(r)},
                                                       {U("調査回"), Value(r)},
                                                       {U("調査時期"), Value(QStringLiteral("第%1回").arg(r))},
                                                       {U("合計"), Value(double(1000 * r))}});
            for (int j = 0; j < int(taxa.size()); ++j)
                insert(U("T_プランクトン_優先種一覧表_3"),
                       {{U("Index"), Value(index)},
                        {U("調査回"), Value(r)},
                        {U("出力順"), Value(j + 1)},
                        {U("学名"), Value(r == rounds && j == 0 && !firstName.isEmpty() ? firstName : taxa[j].name)},
                        {U("個体数"), Value(double(100 + j))},
                        {U("割合"), Value(QStringLiteral("%1.0").arg(10 + j))}});
        }
        return taxa;
    }
};

TEST_F(DominantSpeciesTest, EachUnitWithItsRoundsSpeciesAndTotalsFromTheRun)
{
    startAggregated();
    // The two kinds share one layout and differ here in report id, 区分, sheet name and the unit of
    // the total's heading.
    for (const auto& [id, kind, sheet, totalHeading] :
         {std::tuple{701, 1, phytoSheet, U("合計（細胞数/L）")}, std::tuple{702, 0, zooSheet, U("合計（個体数/m3）")}}) {
        SCOPED_TRACE(sheet.toStdString());
        const QStringList units = indexes(kind);
        ASSERT_GE(units.size(), 1);
        QString path;
        auto wb = make(id, sheet, U("sample"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        // This call must come before the two checks below, which read the dam's and the office's
        // names from the ReportLib.KihonData it fills.
        ASSERT_TRUE(GetKihonDataDam(project.code));
        EXPECT_EQ(ws->text(2, 13), ReportLib.KihonData.ダム名);
        EXPECT_EQ(ws->text(2, 5), ReportLib.KihonData.事務所_部局名);
        // The sample's first round was sampled on two days of May: its period
        // prints as the month text of a two-date round, both months named.
        EXPECT_EQ(ws->text(10, 1), U("5月"));  // a round within one month: the month once
        // The species checks sit in loops that would pass without testing a thing if the run had
        // written no species; this flag makes that case fail.
        bool anySpecies = false;
        for (int u = 0; u < units.size(); ++u) {
            const long base = kDominantPage * u;
            const int index = units[u].toInt();
            const QStringList seasons = column(U("SELECT 調査時期 FROM [T_プランクトン_優先種一覧表_2] WHERE 業務コード=? AND [Index]=? ORDER BY 出力順"), {Value(index)});
            const QStringList rounds = column(U("SELECT 調査回 FROM [T_プランクトン_優先種一覧表_2] WHERE 業務コード=? AND [Index]=? ORDER BY 出力順"), {Value(index)});
            // The row arithmetic gives each unit exactly one page. A fifteenth round would open
            // another page and shift the units after it away from kDominantPage * u.
            ASSERT_LE(seasons.size(), 14);
            // The round with the most species fixes the total's column for the whole unit. With
            // three species at most, the total starts at SlotColumn(4) = 12 and columns 15-20 must
            // be blank.
            int most = 0;
            for (const QString& r : rounds)
                most = std::max<int>(most, column(U("SELECT 学名 FROM [T_プランクトン_優先種一覧表_3] WHERE 業務コード=? AND [Index]=? AND 調査回=?"),
                                                  {Value(index), Value(r.toInt())}).size());
            // A sixth species would push the total to column 23, outside the 20 columns that the
            // blank check and the print area below assume.
            ASSERT_LE(most, 5);
            EXPECT_EQ(ws->text(int(base + 9), int(SlotColumn(most + 1))), totalHeading);
            ExpectBlankRightOfTheTotal(ws, base, SlotColumn(most + 1), 20);
            if (most > 0) EXPECT_EQ(ws->text(int(base + 9), 3), U("第1優占種"));
            for (int r = 0; r < seasons.size(); ++r) {
                // Each round takes three rows: label, names and total on the first, counts on the
                // second, shares on the third. The third round (r = 2) of the first unit starts at
                // row 16.
                const long row = base + 10 + 3 * r;
                EXPECT_EQ(ws->text(int(row), 1), seasons[r]);
                const QStringList names = column(U("SELECT 学名 FROM [T_プランクトン_優先種一覧表_3] WHERE 業務コード=? AND [Index]=? AND 調査回=? ORDER BY 出力順"),
                                                 {Value(index), Value(rounds[r].toInt())});
                const QStringList shares = column(U("SELECT 割合 FROM [T_プランクトン_優先種一覧表_3] WHERE 業務コード=? AND [Index]=? AND 調査回=? ORDER BY 出力順"),
                                                  {Value(index), Value(rounds[r].toInt())});
                for (int j = 0; j < names.size(); ++j) {
                    EXPECT_EQ(ws->text(int(row), int(SlotColumn(j + 1) + 1)), names[j]);
                    EXPECT_FALSE(ws->text(int(row + 1), int(SlotColumn(j + 1))).isEmpty());
                    EXPECT_EQ(ws->text(int(row + 2), int(SlotColumn(j + 1))), shares[j]);
                    anySpecies = true;
                }
                // A round with fewer species than the unit's maximum still has its total in the
                // common column, not right after its own last species.
                EXPECT_FALSE(ws->text(int(row), int(SlotColumn(most + 1))).isEmpty()) << "the round's total";
            }
        }
        EXPECT_TRUE(anySpecies);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$T$%1").arg(kDominantPage * units.size()));
        expectPrintedPages(path, int(units.size()));
    }
}

TEST_F(DominantSpeciesTest, SixElevenAndTwelveSpeciesWidenTheSheetByColumnBlocks)
{
    startAggregated();
    // The expected columns are written out rather than computed, so they also check SlotColumn: 11
    // species put the total in slot 12, at 20 + 3 + 15 = 38. T, AN and BH are columns 20, 40 and
    // 60, the ends of one, two and three blocks.
    const struct {
        int species;
        const char* lastColumn;
        long totalColumn;
        int blocks;
    } cases[] = {{5, "T", 18, 1}, {6, "AN", 23, 2}, {11, "AN", 38, 2}, {12, "BH", 43, 3}};
    // With 6 and 12 species the total opens a block of its own: the rest of that block is blank.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.species);
        const std::vector<CatalogTaxon> taxa = shape(1, 2, c.species);
        QString path;
        auto wb = make(701, phytoSheet, QStringLiteral("%1species").arg(c.species), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$52").arg(U(c.lastColumn)));
        EXPECT_EQ(ws->text(9, int(c.totalColumn)), U("合計（細胞数/L）"));
        EXPECT_EQ(ws->text(10, int(c.totalColumn)), U("1000"));
        EXPECT_EQ(ws->text(13, int(c.totalColumn)), U("2000"));
        EXPECT_EQ(ws->text(10, int(SlotColumn(c.species) + 1)), taxa.back().name);
        EXPECT_EQ(ws->text(9, int(SlotColumn(c.species))), QStringLiteral("第%1優占種").arg(c.species));
        ExpectBlankRightOfTheTotal(ws, 0, c.totalColumn, 20 * c.blocks);
        std::set<int> breaks;
        for (int b = 1; b < c.blocks; ++b) {
            // A break is named by the first column after it, so three blocks give 21 and 41.
            // Comparing whole sets also catches a surplus break, and a single block expects none.
            breaks.insert(20 * b + 1);
            EXPECT_EQ(ws->text(10, 20 * b + 1), U("第1回")) << "round labels in every block";
            EXPECT_EQ(ws->text(6, 20 * b + 1), ws->text(6, 1)) << "the unit line in every block";
        }
        EXPECT_EQ(ws->columnBreaks(), breaks);
        expectPrintedPages(path, c.blocks);
    }
}

TEST_F(DominantSpeciesTest, FourteenRoundsFillAPageAndTheFifteenthOpensTheNext)
{
    startAggregated();
    for (int rounds : {14, 15}) {
        SCOPED_TRACE(rounds);
        // Short names keep the first rows at one line. A grown row would use up page height and
        // change how many rounds fit.
        shape(0, rounds, 2, QString(), true);
        QString path;
        auto wb = make(702, zooSheet, QStringLiteral("%1rounds").arg(rounds), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        for (int r = 0; r < 14; ++r) EXPECT_EQ(ws->text(10 + 3 * r, 1), QStringLiteral("第%1回").arg(r + 1));
        double slotHeights = 0;
        for (int r = 10; r <= 51; ++r) slotHeights += ws->rowHeight(r);
        // 14 slots of 45 pt each make 630 pt, the height the rounds of one page share.
        EXPECT_DOUBLE_EQ(slotHeights, 630.0);
        if (rounds == 14) {
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$52")) << "no empty page after an exact page";
            expectPrintedPages(path, 1);
        } else {
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$104"));
            EXPECT_EQ(ws->rowBreaks(), std::set<int>{53});
            EXPECT_EQ(ws->text(kDominantPage + 10, 1), U("第15回"));
            EXPECT_EQ(ws->text(kDominantPage + 9, 3), U("第1優占種"));
            EXPECT_EQ(ws->text(kDominantPage + 6, 1), ws->text(6, 1));
            expectPrintedPages(path, 2);
        }
    }
}

TEST_F(DominantSpeciesTest, AGrownFirstRowHidesAnEmptySlotAndThePageKeepsItsHeight)
{
    startAggregated();
    std::vector<CatalogTaxon> taxa = catalogTaxa(8);
    QString longName;
    for (const CatalogTaxon& t : taxa) longName += t.name + u' ';
    // Eight names joined by spaces cannot fit on one line. They go to round 3, whose first row is
    // 10 + 3 * 2 = 16.
    shape(1, 3, 2, longName.trimmed(), true);
    QString path;
    auto wb = make(701, phytoSheet, U("grown_row"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_GT(ws->rowHeight(16), 21.0) << "the third round's first row grew";
    // Row 51 is the last row of the fourteenth slot, which three rounds leave empty, so its height
    // can make up for the growth of row 16.
    EXPECT_EQ(ws->rowHeight(51), 0.0) << "the lowest empty slot is hidden";
    double page = 0;
    // The sum includes row 52, hence 15 pt more than the slots' 630. It fixes the page's height
    // without prescribing how the rows share it.
    for (int r = 10; r <= 52; ++r) page += ws->rowHeight(r);
    EXPECT_DOUBLE_EQ(page, 630.0 + 15.0);
    expectPrintedPages(path, 1);
}

TEST_F(DominantSpeciesTest, ARoundThatNoLongerFitsMovesWholeAndThePageItLeavesKeepsItsHeight)
{
    startAggregated();
    std::vector<CatalogTaxon> taxa = catalogTaxa(8);
    QString longName;
    for (const CatalogTaxon& t : taxa) longName += t.name + u' ';
    // Thirteen rounds of 21 pt first rows, the fourteenth far taller than the 45 pt left.
    shape(1, 14, 2, longName.trimmed(), true);
    QString path;
    auto wb = make(701, phytoSheet, U("moved_round"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // Round 13 starts at 10 + 3 * 12 = 46 and round 14 would start at 49. Both its label in column
    // 1 and its first name in column 4 must be gone from there.
    EXPECT_EQ(ws->text(46, 1), U("第13回"));
    EXPECT_TRUE(ws->text(49, 1).isEmpty()) << "the fourteenth round left page 1";
    EXPECT_TRUE(ws->text(49, 4).isEmpty());
    double page1 = 0;
    for (int r = 10; r <= 51; ++r) page1 += ws->rowHeight(r);
    EXPECT_NEAR(page1, 630.0, 0.01);
    EXPECT_EQ(ws->text(kDominantPage + 10, 1), U("第14回"));
    // The full name on the next page shows that the round moved as one piece and no part of its
    // text was cut off.
    EXPECT_EQ(ws->text(kDominantPage + 10, 4), longName.trimmed());
    EXPECT_GT(ws->rowHeight(kDominantPage + 10), 21.0);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$104"));
    expectPrintedPages(path, 2);
}

TEST_F(DominantSpeciesTest, AUnitWithoutRoundsGetsOnePageWithItsHeadings)
{
    startAggregated();
    // Zero rounds leave the unit's own row in the first table, so there is still a unit to print,
    // only without rounds or species.
    shape(1, 0, 0);
    QString path;
    auto wb = make(701, phytoSheet, U("no_rounds"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // Without species the total moves into the first slot, SlotColumn(1) = 3.
    EXPECT_EQ(ws->text(9, 3), U("合計（細胞数/L）"));
    EXPECT_FALSE(ws->text(6, 1).isEmpty());
    EXPECT_TRUE(ws->text(10, 1).isEmpty());
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$52"));
    expectPrintedPages(path, 1);

    // Now the unit's row goes as well. A kind without units still yields a saved sheet, with the
    // no-data text in row 3 and a single printed page.
    exec(U("DELETE FROM [T_プランクトン_優先種一覧表_1] WHERE 業務コード=? AND 区分=1"));
    // The same path variable is filled again, so the page check at the end looks at this second
    // workbook.
    auto empty = make(701, phytoSheet, U("no_units"), &path);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->sheet(1)->text(3, 1), U("対象データがありません"));
    expectPrintedPages(path, 1);
}

}  // namespace
}  // namespace fendle::test
