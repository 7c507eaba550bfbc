// The bird longitudinal-distribution table over the whole period (流程分布,
// 整理 403 main river and 405 tributaries) over the river sample's bird
// project as the aggregation run writes it, then tables of our own: 25 and
// 26 species (a full page gives up its summary rows), 3 rounds with 27, 28
// and 54 spots (column pages behind column breaks), no round, the 0 rules,
// a class outside 1-4, a season of code 99, no data, too many rounds, a
// cancel that saves nothing, and both sheets made through the selection
// window.

#include "reports/birds/BirdReportFixture.h"

#include "foundation/ExcelOps.h"
#include "platform/xlsx/Style.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

namespace fendle::test {
namespace {

const char* const kMain = "流程分布(本川の個体数 全期間)";

class BirdLongitudinalWholePeriodTest : public BirdReportTest {
protected:
    static QString table(int n) { return U("T_鳥類_流程分布_本川の個体数_全期間_") + QString::number(n); }

    std::unique_ptr<xlsx::Workbook> makeMain(const QString& caseLabel, QString* path)
    {
        return make(2, 403, U(kMain), caseLabel, path);
    }

    // Replaces the main-river tables by n catalog birds (two to a family),
    // `rounds` rounds (the third of season code 99) and `spots` spots (the
    // first five on river 1, the rest on river 2). Species i (from 0) counts
    // (i + k) % 3 in round k and (i + s) % 2 at spot s; every class total of
    // spot or round j is 10 + j individuals and j species.
    QStringList fill(int n, int rounds, int spots)
    {
        for (int t = 1; t <= 8; ++t) exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(t)));
        const QStringList names = catalogBirds(n, true);
        for (int i = 0; i < n; ++i) {
            insert(table(1), {{U("出力順"), Value(i + 1)}, {U("No"), Value(QString::number(i + 1))},
                              {U("科名"), Value(U("科%1").arg(i / 2 + 1))}, {U("種名"), Value(names[i])},
                              {U("調査方法"), Value(U("方法%1").arg(i % 3 + 1))}, {U("最大期"), Value(i + 1)}});
            for (int k = 0; k < rounds; ++k)
                insert(table(7), {{U("出力順"), Value(i + 1)}, {U("調査回"), Value(k + 1)}, {U("種数"), Value((i + k) % 3)}});
            for (int s = 0; s < spots; ++s)
                insert(table(3), {{U("出力順"), Value(i + 1)}, {U("横出力順"), Value(s + 1)},
                                  {U("箇所番号"), Value(U("P%1").arg(s + 1))}, {U("種数"), Value((i + s) % 2)}});
        }
        for (int k = 0; k < rounds; ++k) {
            insert(table(6), {{U("横出力順"), Value(k + 1)}, {U("調査回"), Value(k + 1)}, {U("季節コード"), Value(k == 2 ? 99 : k + 1)},
                              {U("季節"), Value(U("季節%1").arg(k + 1))}, {U("季節その他"), Value(U("渡り期"))},
                              {U("時期"), Value(U("%1月").arg(k + 4))}});
            for (int c = 1; c <= 4; ++c)
                insert(table(8), {{U("調査回"), Value(k + 1)}, {U("分類"), Value(c)}, {U("個体数"), Value(10 + k)}, {U("種数"), Value(k)}});
        }
        for (int s = 0; s < spots; ++s) {
            insert(table(2), {{U("横出力順"), Value(s + 1)}, {U("河川コード"), Value(s < 5 ? 1 : 2)},
                              {U("河川名"), Value(s < 5 ? U("本川") : U("支流"))}, {U("河川環境縦断区分"), Value(U("区分%1").arg(s + 1))},
                              {U("箇所番号"), Value(U("P%1").arg(s + 1))}, {U("縦断距離"), Value(U("%1.0").arg(s))},
                              {U("環境区分1位"), Value(U("開放水面"))}, {U("環境区分2位"), Value(U("草地"))},
                              {U("環境区分3位"), Value(U("樹林"))}});
            for (int c = 1; c <= 4; ++c)
                insert(table(4), {{U("出力順"), Value(s + 1)}, {U("箇所番号"), Value(U("P%1").arg(s + 1))}, {U("分類"), Value(c)},
                                  {U("個体数"), Value(10 + s)}, {U("種数"), Value(s)}});
        }
        for (int c = 1; c <= 4; ++c)
            insert(table(5), {{U("分類"), Value(c)}, {U("科名"), Value(c == 2 ? 0 : (n + 1) / 2)}, {U("種名"), Value(c == 2 ? 0 : n)},
                              {U("個体数"), Value(100 * c)}, {U("種数"), Value(c == 3 ? 0 : n)},
                              {U("備考"), Value(c == 4 ? U("合計の備考") : QString())}});
        return names;
    }
};

TEST_F(BirdLongitudinalWholePeriodTest, TheSampleMainRiver)
{
    startRiver();
    const QStringList species = column(U("SELECT 種名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(1)));
    const QStringList spotNumbers = column(U("SELECT 箇所番号 FROM [%1] WHERE 業務コード=? ORDER BY 横出力順").arg(table(2)));
    const long rounds = column(U("SELECT 調査回 FROM [%1] WHERE 業務コード=?").arg(table(6))).size();
    ASSERT_FALSE(species.isEmpty()) << "the sample's birds are aggregated into the main-river table";
    ASSERT_FALSE(spotNumbers.isEmpty());
    QString path;
    auto wb = makeMain(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const QStringList header = headerValues();
    const std::array<long, 5> headerColumns{1, 6, 10, 14, 18};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(ws->text(2, headerColumns[size_t(c)]), header[c]);
    const long pages = (species.size() + 24) / 25;
    for (int i = 0; i < species.size(); ++i) EXPECT_EQ(ws->text(50 * (i / 25) + 13 + i % 25, 6), species[i]) << i;
    const long f = 12 + rounds, perPage = 30 - rounds;
    for (int s = 0; s < spotNumbers.size(); ++s) EXPECT_EQ(ws->text(6, 41 * (s / perPage) + f + s % perPage), spotNumbers[s]) << s;
    EXPECT_EQ(ws->text(4, 1), U("河川名"));
    EXPECT_TRUE(merged(ws, 4, 1, 4, f - 1));
    const long columnPages = (spotNumbers.size() + perPage - 1) / perPage;
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$%2").arg(ColumnLetters(41 * columnPages)).arg(50 * pages));
    const QJsonObject cells = openpyxlSheet(path, U(kMain));
    EXPECT_EQ(cells.value(U("cells")).toObject().value(U("F13")).toObject().value(U("v")).toString(), species.front());
    expectPrintedPages(path, int(pages * columnPages));
}

// 25 species fill one page with its summary; 26 make a second page, the
// first giving up its summary rows for nine low rows and a medium line.
TEST_F(BirdLongitudinalWholePeriodTest, PagesOf25SpeciesAndTheirSummary)
{
    startRiver();
    struct PageCase {
        int species;
        long pages;
    };
    for (const PageCase& c : {PageCase{25, 1}, PageCase{26, 2}}) {
        SCOPED_TRACE(c.species);
        const QStringList names = fill(c.species, 3, 27);
        QString path;
        auto wb = makeMain(QStringLiteral("species_%1").arg(c.species), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AO$%1").arg(50 * c.pages));
        const long summary = 50 * (c.pages - 1) + 38;
        // Rounds in L:N (the third named by 季節その他), spots from O.
        EXPECT_EQ(ws->text(11, 12), U("季節1"));
        EXPECT_EQ(ws->text(11, 14), U("渡り期"));
        EXPECT_EQ(ws->text(12, 13), U("5月"));
        EXPECT_TRUE(merged(ws, 4, 1, 4, 14));
        EXPECT_TRUE(merged(ws, 8, 1, 10, 12));
        EXPECT_EQ(ws->text(8, 13), U("1位"));
        EXPECT_TRUE(merged(ws, 10, 13, 10, 14));
        EXPECT_TRUE(merged(ws, 11, 15, 12, 15));
        EXPECT_EQ(ws->borderAt(20, 15, xlsx::xlEdgeLeft), xlsx::LineStyle::Double);
        // The river name once for a run of spots of one river.
        EXPECT_EQ(ws->text(4, 15), U("本川"));
        EXPECT_TRUE(merged(ws, 4, 15, 4, 19));
        EXPECT_EQ(ws->text(4, 20), U("支流"));
        // Species rows: counts, the 0 rules, families merged within a page.
        for (int i = 0; i < c.species; ++i) {
            const long row = 50 * (i / 25) + 13 + i % 25;
            EXPECT_EQ(ws->text(row, 6), names[i]) << i;
            EXPECT_EQ(ws->text(row, 11), QString::number(i + 1)) << i;
            EXPECT_EQ(ws->text(row, 12), i % 3 == 0 ? QString() : QString::number(i % 3)) << i;
            EXPECT_EQ(ws->text(row, 15), QString::number(i % 2)) << i;
        }
        EXPECT_EQ(ws->text(13, 3), U("科1"));
        EXPECT_TRUE(merged(ws, 13, 2, 14, 2));
        EXPECT_TRUE(merged(ws, 13, 3, 14, 3));
        // Totals: whole period (0 families or species show the word alone), rounds, spots.
        EXPECT_EQ(ws->text(summary, 2), QStringLiteral("%1科").arg((c.species + 1) / 2));
        EXPECT_EQ(ws->text(summary + 2, 2), U("科"));
        EXPECT_EQ(ws->text(summary + 2, 5), U("種"));
        EXPECT_EQ(ws->text(summary + 6, 11), U("400"));
        EXPECT_EQ(ws->text(summary + 5, 11), QString());
        EXPECT_EQ(ws->text(summary + 8, 11), U("合計の備考"));
        EXPECT_EQ(ws->text(summary, 12), U("10"));
        EXPECT_EQ(ws->text(summary + 1, 12), QString());
        EXPECT_EQ(ws->text(summary + 1, 13), U("1"));
        EXPECT_EQ(ws->text(summary + 6, 16), U("11"));
        if (c.pages == 2) {
            EXPECT_EQ(ws->rowBreaks(), std::set<int>{51});
            EXPECT_EQ(ws->text(63, 6), names[25]);
            EXPECT_EQ(ws->text(63, 3), U("科13"));
            EXPECT_EQ(ws->text(38, 2), QString()) << "the first page's summary is given up";
            for (long r = 42; r <= 50; ++r) EXPECT_DOUBLE_EQ(ws->rowHeight(int(r)), 11.5) << r;
            for (long r = 38; r <= 41; ++r) EXPECT_DOUBLE_EQ(ws->rowHeight(int(r)), 10) << r;
            EXPECT_EQ(ws->borderAt(37, 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
            EXPECT_EQ(ws->borderAt(37, 41, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
            EXPECT_EQ(ws->text(52, 1), ws->text(2, 1)) << "the second page repeats the survey header";
        } else {
            EXPECT_TRUE(ws->rowBreaks().empty());
        }
        expectPrintedPages(path, int(c.pages));
    }
}

// Column pages of 41 columns: 27 spots fit one beside 3 rounds, 28 and 54
// take two, each further page repeating A:N behind a column break.
TEST_F(BirdLongitudinalWholePeriodTest, ColumnPagesOfTheSpots)
{
    startRiver();
    struct ColumnCase {
        int spots;
        long columnPages;
    };
    for (const ColumnCase& c : {ColumnCase{27, 1}, ColumnCase{28, 2}, ColumnCase{54, 2}}) {
        SCOPED_TRACE(c.spots);
        const QStringList names = fill(3, 3, c.spots);
        QString path;
        auto wb = makeMain(QStringLiteral("spots_%1").arg(c.spots), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$50").arg(ColumnLetters(41 * c.columnPages)));
        EXPECT_EQ(ws->text(6, 41), U("P27"));
        if (c.columnPages == 1) {
            EXPECT_TRUE(ws->columnBreaks().empty());
            EXPECT_EQ(ws->text(13, 42), QString());
        } else {
            EXPECT_EQ(ws->columnBreaks(), std::set<int>{42});
            EXPECT_EQ(ws->text(6, 56), U("P28"));
            EXPECT_EQ(ws->text(4, 56), U("支流")) << "the river again on a column page's first spot";
            EXPECT_EQ(ws->text(38, 56), U("37"));
            for (long col = 1; col <= 14; ++col)
                for (long row : {4L, 11L, 13L, 15L, 38L, 39L})
                    EXPECT_EQ(ws->text(row, 41 + col), ws->text(row, col)) << row << "," << col;
            EXPECT_EQ(ws->text(6, 82), c.spots == 54 ? U("P54") : QString());
            // The survey header of the further column page keeps its spans.
            EXPECT_TRUE(merged(ws, 2, 41 + 14, 2, 41 + 17));
            EXPECT_EQ(ws->text(2, 41 + 14), headerValues()[3]);
            for (long row = 1; row <= 50; ++row) EXPECT_EQ(ws->text(row, 83), QString()) << row;
        }
        expectPrintedPages(path, int(c.columnPages));
    }
}

// Without rounds the thirty spot columns start at L, rows 11-12 of each merged.
TEST_F(BirdLongitudinalWholePeriodTest, NoRoundGivesThirtySpotColumns)
{
    startRiver();
    fill(2, 0, 30);
    QString path;
    auto wb = makeMain(U("no_round"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(6, 12), U("P1"));
    EXPECT_EQ(ws->text(6, 41), U("P30"));
    for (long col = 12; col <= 41; ++col) EXPECT_TRUE(merged(ws, 11, col, 12, col)) << col;
    EXPECT_TRUE(merged(ws, 4, 1, 4, 11));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AO$50"));
    expectPrintedPages(path, 1);
}

// A class outside 1-4 writes onto the pair of the record before it.
TEST_F(BirdLongitudinalWholePeriodTest, AClassOutsideOneToFourKeepsThePairBefore)
{
    startRiver();
    fill(2, 1, 2);
    exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 出力順=1").arg(table(4)));
    insert(table(4), {{U("出力順"), Value(1)}, {U("箇所番号"), Value(U("P1"))}, {U("分類"), Value(2)}, {U("個体数"), Value(5)}, {U("種数"), Value(1)}});
    insert(table(4), {{U("出力順"), Value(1)}, {U("箇所番号"), Value(U("P1"))}, {U("分類"), Value(7)}, {U("個体数"), Value(8)}, {U("種数"), Value(2)},
                      {U("備考"), Value(U("地点の備考"))}});
    QString path;
    auto wb = makeMain(U("class_7"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(38, 13), QString());
    EXPECT_EQ(ws->text(40, 13), U("8"));
    EXPECT_EQ(ws->text(41, 13), U("2"));
    EXPECT_EQ(ws->text(46, 13), U("地点の備考"));
}

TEST_F(BirdLongitudinalWholePeriodTest, NoSpeciesShowsTheNoDataText)
{
    startRiver();
    fill(1, 2, 3);
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(1)));
    QString path;
    auto wb = makeMain(U("no_data"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectNoDataSheet(ws, path, 14);
    EXPECT_EQ(ws->text(6, 14), U("P1")) << "the spot header stays";
    EXPECT_EQ(ws->text(11, 12), U("季節1"));
}

TEST_F(BirdLongitudinalWholePeriodTest, ThirtyRoundsLeaveNoSpotColumnAndMakeNoSheet)
{
    startRiver();
    fill(1, 30, 1);
    label = U("rounds_30");
    EXPECT_TRUE(run(2, 403, U(kMain)).isEmpty());
    const QStringList shown = messages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.front().contains(U("流程分布表を作成できません"))) << shown.front().toStdString();
}

TEST_F(BirdLongitudinalWholePeriodTest, ACancelSavesNothing)
{
    startRiver();
    fill(30, 2, 3);
    expectCancelSavesNothing(2, 403, U(kMain));
}

}  // namespace
}  // namespace fendle::test
