// The bird longitudinal-distribution table by season (流程分布 時期別, 整理
// 404) over the river sample's bird project as the aggregation run writes
// it, then tables of our own: 25 and 26 species in a block (a full page
// gives up its summary rows), two blocks each from a new page with their
// own round, season and spots, column pages sized by the block with most
// spots (30, 31, 61), a block without spots, the 0 rules, no data and a
// cancel that saves nothing.

#include "reports/birds/BirdReportFixture.h"

#include "foundation/ExcelOps.h"
#include "platform/xlsx/Style.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

namespace fendle::test {
namespace {

const char* const kBySeasonSheet = "流程分布(本川の個体数 時期別)";

// A block of the table: its round, season code and name, species and spots.
struct BlockRows {
    int round, seasonCode;
    QString season;
    int species, spots;
};

class BirdLongitudinalBySeasonTest : public BirdReportTest {
protected:
    static QString table(int n) { return U("T_鳥類_流程分布_本川の個体数_時期別_") + QString::number(n); }

    std::unique_ptr<xlsx::Workbook> makeSheet(const QString& caseLabel, QString* path)
    {
        return make(2, 404, U(kBySeasonSheet), caseLabel, path);
    }

    // Replaces the tables by the blocks: species i (from 0) of a block has
    // subtotal i % 3 and (i + s) % 2 individuals at spot s; a spot's class
    // totals are 10 + s individuals and s species; the block's 4 classes
    // count 100 × class individuals (class 2: no family, no species).
    QStringList fill(const std::vector<BlockRows>& blocks)
    {
        for (int t = 1; t <= 5; ++t) exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(t)));
        int most = 0;
        for (const BlockRows& b : blocks) most = std::max(most, b.species);
        const QStringList names = catalogBirds(std::max(most, 1), true);
        for (const BlockRows& b : blocks) {
            const Value round(b.round), code(b.seasonCode), season(b.season);
            for (int i = 0; i < b.species; ++i) {
                insert(table(1), {{U("出力順"), Value(i + 1)}, {U("調査回"), round}, {U("季節コード"), code}, {U("季節"), season},
                                  {U("No"), Value(QString::number(i + 1))}, {U("科名"), Value(U("科%1").arg(i / 2 + 1))},
                                  {U("種名"), Value(names[i])}, {U("調査方法"), Value(U("方法1"))}, {U("小計"), Value(i % 3)}});
                for (int s = 0; s < b.spots; ++s)
                    insert(table(3), {{U("出力順"), Value(i + 1)}, {U("横出力順"), Value(s + 1)}, {U("調査回"), round},
                                      {U("季節コード"), code}, {U("箇所番号"), Value(U("R%1-%2").arg(b.round).arg(s + 1))},
                                      {U("種数"), Value((i + s) % 2)}});
            }
            for (int s = 0; s < b.spots; ++s) {
                insert(table(2), {{U("横出力順"), Value(s + 1)}, {U("調査回"), round}, {U("季節コード"), code}, {U("季節"), season},
                                  {U("河川コード"), Value(s < 3 ? 1 : 2)}, {U("河川名"), Value(s < 3 ? U("本川") : U("支流"))},
                                  {U("河川環境縦断区分"), Value(U("区分"))}, {U("箇所番号"), Value(U("R%1-%2").arg(b.round).arg(s + 1))},
                                  {U("縦断距離"), Value(U("%1.5").arg(s))}, {U("環境区分1位"), Value(U("草地"))}});
                for (int c = 1; c <= 4; ++c)
                    insert(table(4), {{U("出力順"), Value(s + 1)}, {U("調査回"), round}, {U("季節コード"), code},
                                      {U("箇所番号"), Value(U("R%1-%2").arg(b.round).arg(s + 1))}, {U("分類"), Value(c)},
                                      {U("個体数"), Value(10 + s)}, {U("種数"), Value(s)}});
            }
            for (int c = 1; c <= 4; ++c)
                insert(table(5), {{U("調査回"), round}, {U("季節コード"), code}, {U("分類"), Value(c)},
                                  {U("科名"), Value(c == 2 ? 0 : 2)}, {U("種名"), Value(c == 2 ? 0 : b.species)},
                                  {U("個体数"), Value(100 * c)}, {U("種数"), Value(b.species)}});
        }
        return names;
    }
};

TEST_F(BirdLongitudinalBySeasonTest, TheSampleMainRiver)
{
    startRiver();
    const QStringList species =
        column(U("SELECT 種名 FROM [%1] WHERE 業務コード=? ORDER BY 調査回, 季節コード, 出力順").arg(table(1)));
    ASSERT_FALSE(species.isEmpty()) << "the sample's birds are aggregated into the by-season table";
    QString path;
    auto wb = makeSheet(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const QStringList header = headerValues();
    const std::array<long, 5> headerColumns{1, 6, 10, 14, 18};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(ws->text(4, headerColumns[size_t(c)]), header[c]);
    EXPECT_EQ(ws->text(15, 6), species.front());
    EXPECT_EQ(ws->text(6, 1), U("河川名"));
    EXPECT_FALSE(ws->text(2, 25).isEmpty()) << "the first block's round";
    const QString area = ws->pageSetup().printArea;
    ASSERT_TRUE(area.startsWith(U("$A$1:$")));
    const long lastRow = area.section(u'$', 4).toLong();
    EXPECT_EQ(lastRow % 53, 0);
    const long columnPages = (ws->columnBreaks().size() + 1);
    expectPrintedPages(path, int(lastRow / 53 * columnPages));
}

TEST_F(BirdLongitudinalBySeasonTest, PagesOf25SpeciesInABlock)
{
    startRiver();
    for (int n : {25, 26}) {
        SCOPED_TRACE(n);
        const QStringList names = fill({{1, 1, U("春"), n, 30}});
        QString path;
        auto wb = makeSheet(QStringLiteral("species_%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long pages = n == 25 ? 1 : 2;
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AO$%1").arg(53 * pages));
        EXPECT_EQ(ws->text(2, 25), U("1"));
        EXPECT_EQ(ws->text(2, 27), U("春"));
        EXPECT_EQ(ws->text(6, 12), U("本川"));
        EXPECT_TRUE(merged(ws, 6, 12, 6, 14));
        EXPECT_EQ(ws->text(6, 15), U("支流"));
        EXPECT_EQ(ws->text(8, 41), U("R1-30"));
        EXPECT_TRUE(merged(ws, 6, 1, 6, 11));
        EXPECT_TRUE(merged(ws, 10, 1, 12, 9));
        for (int i = 0; i < n; ++i) {
            const long row = 53 * (i / 25) + 15 + i % 25;
            EXPECT_EQ(ws->text(row, 6), names[i]) << i;
            EXPECT_EQ(ws->text(row, 11), i % 3 == 0 ? QString() : QString::number(i % 3)) << i;
            EXPECT_EQ(ws->text(row, 12), i % 2 == 0 ? QString() : U("1")) << i;
        }
        EXPECT_TRUE(merged(ws, 15, 3, 16, 3));
        const long summary = 53 * (pages - 1) + 40;
        EXPECT_EQ(ws->text(summary, 2), U("2科"));
        EXPECT_EQ(ws->text(summary + 2, 2), U("科"));
        EXPECT_EQ(ws->text(summary + 2, 5), U("種"));
        EXPECT_EQ(ws->text(summary + 6, 11), U("400"));
        EXPECT_EQ(ws->text(summary, 12), U("10"));
        EXPECT_EQ(ws->text(summary + 1, 12), QString());
        EXPECT_EQ(ws->text(summary + 7, 13), U("1"));
        if (pages == 2) {
            EXPECT_EQ(ws->rowBreaks(), std::set<int>{54});
            EXPECT_EQ(ws->text(68, 6), names[25]);
            EXPECT_EQ(ws->text(68, 3), U("科13"));
            EXPECT_EQ(ws->text(40, 2), QString());
            EXPECT_EQ(ws->text(42, 9), QString()) << "the first page's summary rows are cleared";
            EXPECT_EQ(ws->borderAt(39, 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
            EXPECT_EQ(ws->text(55, 25), U("1")) << "the round again on the block's next page";
        } else {
            EXPECT_TRUE(ws->rowBreaks().empty());
        }
        expectPrintedPages(path, int(pages));
    }
}

// Two blocks, each from a new page, the column pages by the block with most
// spots; a block without spots keeps its species and round.
TEST_F(BirdLongitudinalBySeasonTest, BlocksAndTheirColumnPages)
{
    startRiver();
    struct ColumnCase {
        int spots;
        long columnPages;
    };
    for (const ColumnCase& c : {ColumnCase{30, 1}, ColumnCase{31, 2}, ColumnCase{61, 3}}) {
        SCOPED_TRACE(c.spots);
        const QStringList names = fill({{1, 1, U("春"), 3, 2}, {2, 3, U("秋"), 2, c.spots}, {3, 4, U("冬"), 2, 0}});
        QString path;
        auto wb = makeSheet(QStringLiteral("spots_%1").arg(c.spots), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$159").arg(ColumnLetters(41 * c.columnPages)));
        EXPECT_EQ(ws->rowBreaks(), (std::set<int>{54, 107}));
        std::set<int> columnBreaks;
        for (long q = 1; q < c.columnPages; ++q) columnBreaks.insert(int(41 * q + 1));
        EXPECT_EQ(ws->columnBreaks(), columnBreaks);
        // Block 1: two spots, the rest of its columns left as the template has them.
        EXPECT_EQ(ws->text(2, 27), U("春"));
        EXPECT_EQ(ws->text(8, 13), U("R1-2"));
        EXPECT_EQ(ws->text(8, 14), QString());
        // Block 2 on page 2 with its own spots over the column pages.
        EXPECT_EQ(ws->text(55, 25), U("2"));
        EXPECT_EQ(ws->text(55, 27), U("秋"));
        EXPECT_EQ(ws->text(61, 12), U("R2-1"));
        if (c.spots >= 31) {
            EXPECT_EQ(ws->text(61, 53), U("R2-31"));
            EXPECT_EQ(ws->text(59, 53), U("支流")) << "the river again on a column page's first spot";
            for (long col = 1; col <= 11; ++col)
                for (long row : {6L, 15L, 68L, 93L})
                    EXPECT_EQ(ws->text(row, 41 + col), ws->text(row, col)) << row << "," << col;
            EXPECT_EQ(ws->text(55, 66), QString()) << "the round and season on the first column page only";
            // The survey header of the further column page keeps its spans.
            EXPECT_TRUE(merged(ws, 4, 41 + 10, 4, 41 + 13));
            EXPECT_EQ(ws->text(4, 41 + 14), headerValues()[3]);
        }
        if (c.spots == 61) EXPECT_EQ(ws->text(61, 94), U("R2-61"));
        // Block 3 without spots: species and round, no spot header.
        EXPECT_EQ(ws->text(108, 25), U("3"));
        EXPECT_EQ(ws->text(108, 27), U("冬"));
        EXPECT_EQ(ws->text(121, 6), names[0]);
        EXPECT_EQ(ws->text(114, 12), QString());
        EXPECT_EQ(ws->text(146, 11), U("100"));
        EXPECT_EQ(ws->text(152, 11), U("400"));
        expectPrintedPages(path, int(3 * c.columnPages));
    }
}

TEST_F(BirdLongitudinalBySeasonTest, NoSpeciesShowsTheNoDataText)
{
    startRiver();
    fill({});
    QString path;
    auto wb = makeSheet(U("no_data"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(5, 1), U("対象データがありません"));
    EXPECT_EQ(ws->text(4, 14), headerValues()[3]);
    EXPECT_EQ(ws->text(6, 1), U("河川名"));
    EXPECT_TRUE(ws->rowBreaks().empty());
    expectPrintedPages(path, 1);
}

TEST_F(BirdLongitudinalBySeasonTest, ACancelSavesNothing)
{
    startRiver();
    fill({{1, 1, U("春"), 30, 2}, {2, 2, U("夏"), 30, 2}});
    expectCancelSavesNothing(2, 404, U(kBySeasonSheet));
}

}  // namespace
}  // namespace fendle::test
