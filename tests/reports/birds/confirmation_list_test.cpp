// The bird confirmation list of the dam edition (確認状況一覧表) over the dam
// sample's bird project as the aggregation run writes it, then lists of
// catalog birds and columns of our own: 29, 30 and 58 species (pages made at
// once, the last page's empty rows deleted, the family again at a page's
// top), 5, 11, 12 and 13 columns (column blocks of 12 behind column breaks,
// the moving column after the last one, in a further block when the last is
// full), the headings by kind with a site's name over its visits, Null
// counts and moving marks, no data and a cancel that saves nothing.

#include "reports/birds/BirdReportFixture.h"

#include "foundation/ExcelOps.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Worksheet.h"

#include <set>

namespace fendle::test {
namespace {
namespace bird_confirmation_list {

constexpr int32_t kId = 407;
const char* const kSheet = "確認状況一覧表";

// A column of the list: 分類, 調査地区, 調査回, コード, 名称.
struct Col {
    int kind;
    int district, round, code;
    QString name;
};

class BirdConfirmationListTest : public BirdReportTest {
protected:
    QString table(int n) const { return U("T_鳥類_確認状況一覧表_") + QString::number(n); }

    std::unique_ptr<xlsx::Workbook> makeList(const QString& caseLabel, QString* pathOut)
    {
        return make(2, kId, U(kSheet), caseLabel, pathOut);
    }
    // Replaces the list by n catalog birds (two to a family name, so that a
    // family runs over rows) and the columns; species i (from 0) has i + 1
    // individuals in every column, and every column counts n species.
    QStringList fill(int n, const std::vector<Col>& cols)
    {
        for (int t = 1; t <= 5; ++t) exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(t)));
        const QStringList names = catalogBirds(n, true);
        for (int i = 0; i < names.size(); ++i) {
            insert(table(1), {{U("出力順"), Value(i + 1)}, {U("No"), Value(QString::number(i + 1))},
                              {U("科名"), Value(U("科%1").arg(i / 2 + 1))}, {U("種名"), Value(names[i])},
                              {U("移動中等"), Value(0)}});
            for (const Col& c : cols)
                insert(table(3), {{U("出力順"), Value(i + 1)}, {U("分類"), Value(c.kind)}, {U("調査地区"), Value(c.district)},
                                  {U("調査回"), Value(c.round)}, {U("コード"), Value(c.code)}, {U("個体数"), Value(i + 1)}});
        }
        for (size_t k = 0; k < cols.size(); ++k) {
            const Col& c = cols[k];
            insert(table(2), {{U("横出力順"), Value(int(k) + 1)}, {U("分類"), Value(c.kind)}, {U("調査地区"), Value(c.district)},
                              {U("調査回"), Value(c.round)}, {U("コード"), Value(c.code)}, {U("名称"), Value(c.name)}});
            insert(table(4), {{U("出力順"), Value(int(k) + 1)}, {U("分類"), Value(c.kind)}, {U("調査地区"), Value(c.district)},
                              {U("調査回"), Value(c.round)}, {U("コード"), Value(c.code)}, {U("種数"), Value(n)}});
        }
        insert(table(5), {{U("移動中等の種数合計"), Value(3)}});
        return names;
    }
    static std::vector<Col> seasons(int m)
    {
        std::vector<Col> cols;
        for (int k = 0; k < m; ++k) cols.push_back({0, 0, 0, k + 1, U("季節%1").arg(k + 1)});
        return cols;
    }
};

TEST_F(BirdConfirmationListTest, TheRunsSpeciesColumnsAndTotals)
{
    startDam();
    const QStringList species = column(U("SELECT 種名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(1)));
    const QStringList names = column(U("SELECT 名称 FROM [%1] WHERE 業務コード=? ORDER BY 横出力順").arg(table(2)));
    ASSERT_FALSE(species.isEmpty());
    ASSERT_FALSE(names.isEmpty());
    ASSERT_LE(species.size(), 29) << "the sample's list is one page";
    QString path;
    auto wb = makeList(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const QStringList header = headerValues();
    const std::array<long, 5> headerColumns{1, 4, 6, 10, 14};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(ws->text(2, headerColumns[size_t(c)]), header[c]);
    for (int i = 0; i < species.size(); ++i) EXPECT_EQ(ws->text(6 + i, 5), species[i]) << i;
    const long blocks = (names.size() + 1 + 11) / 12;
    for (int k = 0; k < names.size(); ++k) EXPECT_EQ(ws->text(5, 17 * (k / 12) + 6 + k % 12), names[k]) << k;
    const long moving = 17 * (names.size() / 12) + 6 + names.size() % 12;
    EXPECT_EQ(ws->text(4, moving), U("移動中"));
    // The totals right under the last species.
    const long totals = 6 + species.size();
    const QStringList counted = column(U("SELECT 種数 FROM [%1] WHERE 業務コード=? AND 分類=? ORDER BY 出力順").arg(table(4)),
                                       {Value(vb::CLng(Value(column(U("SELECT 分類 FROM [%1] WHERE 業務コード=? ORDER BY 横出力順")
                                                                        .arg(table(2)))
                                                                 .front())))});
    ASSERT_FALSE(counted.isEmpty());
    EXPECT_EQ(ws->text(totals, 6), counted.front());
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$35").arg(ColumnLetters(17 * blocks)));
    const QJsonObject cells = openpyxlSheet(path, U(kSheet)).value(U("cells")).toObject();
    EXPECT_EQ(cells.value(U("E6")).toObject().value(U("v")).toString(), species.front());
    expectPrintedPages(path, int(blocks));
}

TEST_F(BirdConfirmationListTest, PagesOf29SpeciesWithTheLastOneShort)
{
    startDam();
    struct PageCase {
        int species;
        long pages, totalsRow;
    };
    for (const PageCase& c : {PageCase{29, 1, 35}, PageCase{30, 2, 42}, PageCase{58, 2, 70}}) {
        SCOPED_TRACE(c.species);
        const QStringList names = fill(c.species, seasons(5));
        QString path;
        auto wb = makeList(QStringLiteral("species_%1").arg(c.species), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$Q$%1").arg(35 * c.pages));
        std::set<int> breaks;
        for (long p = 1; p < c.pages; ++p) breaks.insert(int(35 * p + 1));
        EXPECT_EQ(ws->rowBreaks(), breaks);
        for (int i = 0; i < names.size(); ++i) {
            const long row = 35 * (i / 29) + 6 + i % 29;
            EXPECT_EQ(ws->text(row, 5), names[i]) << i;
            EXPECT_EQ(ws->text(row, 6), QString::number(i + 1)) << i;
            // The family where it changes and at a page's top.
            const bool familyShown = i % 2 == 0 || i % 29 == 0;
            EXPECT_EQ(ws->text(row, 3), familyShown ? U("科%1").arg(i / 2 + 1) : QString()) << i;
        }
        EXPECT_EQ(ws->text(c.totalsRow, 6), QString::number(c.species));
        EXPECT_EQ(ws->text(c.totalsRow, 11), U("3")) << "the moving total";
        if (c.pages > 1) EXPECT_TRUE(ws->text(35, 6).isEmpty()) << "a page before the last has no totals";
        expectPrintedPages(path, int(c.pages));
    }
}

TEST_F(BirdConfirmationListTest, ColumnBlocksOfTwelveAndTheMovingColumnAfterThem)
{
    startDam();
    struct BlockCase {
        int columns;
        long blocks, moving;
    };
    for (const BlockCase& c : {BlockCase{5, 1, 11}, BlockCase{11, 1, 17}, BlockCase{12, 2, 23}, BlockCase{13, 2, 24}}) {
        SCOPED_TRACE(c.columns);
        fill(3, seasons(c.columns));
        QString path;
        auto wb = makeList(QStringLiteral("columns_%1").arg(c.columns), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$35").arg(ColumnLetters(17 * c.blocks)));
        std::set<int> breaks;
        for (long b = 1; b < c.blocks; ++b) breaks.insert(int(17 * b + 1));
        EXPECT_EQ(ws->columnBreaks(), breaks);
        // The last column keeps its heading and counts; 移動中 stands after it.
        const long last = 17 * ((c.columns - 1) / 12) + 6 + (c.columns - 1) % 12;
        EXPECT_EQ(ws->text(5, last), U("季節%1").arg(c.columns));
        EXPECT_EQ(ws->text(6, last), U("1"));
        EXPECT_EQ(ws->text(4, c.moving), U("移動中"));
        EXPECT_TRUE(merged(ws, 4, c.moving, 5, c.moving));
        EXPECT_EQ(ws->text(9, c.moving), U("3"));
        // Every block repeats the species part and starts its heading afresh.
        for (long b = 1; b < c.blocks; ++b) {
            EXPECT_EQ(ws->text(6, 17 * b + 5), ws->text(6, 5));
            if (c.columns > 12) EXPECT_EQ(ws->text(4, 17 * b + 6), U("季節"));
        }
        expectPrintedPages(path, int(c.blocks));
    }
}

TEST_F(BirdConfirmationListTest, HeadingsByKindWithASiteOverItsVisits)
{
    startDam();
    const std::vector<Col> cols = {{0, 0, 0, 1, U("春季")},   {0, 0, 0, 2, U("冬季")},  {1, 3, 0, 3, U("湖心部")},
                                   {2, 3, 1, 0, U("第1回")}, {2, 3, 2, 0, U("第2回")}, {2, 5, 1, 0, U("第1回")}};
    fill(2, cols);
    // Null and missing counts, moving marks 0, Null, 2.
    update(table(3), U("個体数=NULL"), {}, U("出力順=1 AND 分類=0 AND コード=1"));
    exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 出力順=1 AND 分類=0 AND コード=2").arg(table(3)));
    update(table(1), U("移動中等=NULL"), {}, U("出力順=1"));
    update(table(1), U("移動中等=2"), {}, U("出力順=2"));
    update(table(4), U("種数=NULL"), {}, U("分類=1"));
    update(table(5), U("移動中等の種数合計=NULL"), {});
    QString path;
    auto wb = makeList(U("headings"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(4, 6), U("季節"));
    EXPECT_TRUE(merged(ws, 4, 6, 4, 7));
    EXPECT_EQ(ws->text(4, 8), U("調査地区"));
    EXPECT_EQ(ws->text(4, 9), U("湖心部"));
    EXPECT_TRUE(merged(ws, 4, 9, 4, 10));
    EXPECT_TRUE(ws->text(4, 11).isEmpty()) << "a site without a district column has no name";
    EXPECT_FALSE(merged(ws, 4, 10, 4, 11));
    const QStringList fiveRow = {U("春季"), U("冬季"), U("湖心部"), U("第1回"), U("第2回"), U("第1回")};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(ws->text(5, 6 + k), fiveRow[k]);
    EXPECT_EQ(ws->text(4, 12), U("移動中"));
    EXPECT_EQ(ws->text(6, 6), U("0")) << "a Null count";
    EXPECT_TRUE(ws->text(6, 7).isEmpty()) << "no count";
    EXPECT_EQ(ws->text(7, 7), U("2"));
    EXPECT_TRUE(ws->text(6, 12).isEmpty());
    EXPECT_EQ(ws->text(7, 12), U("2"));
    EXPECT_TRUE(ws->text(8, 8).isEmpty()) << "a Null total";
    EXPECT_EQ(ws->text(8, 9), U("2"));
    EXPECT_TRUE(ws->text(8, 12).isEmpty()) << "a Null moving total";
    expectPrintedPages(path, 1);
}

TEST_F(BirdConfirmationListTest, AListWithoutColumnsAfterOneWithColumnsHasNoMovingColumn)
{
    startDam();
    fill(3, seasons(2));
    update(table(1), U("移動中等=2"), {});
    QString path;
    auto first = makeList(U("two_columns"), &path);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sheet(1)->text(6, 8), U("2")) << "the moving mark after two columns";
    // The same list without columns: the species alone, no moving column
    // kept from the sheet before.
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(2)));
    auto wb = makeList(U("no_columns"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    for (long r = 4; r <= 9; ++r)
        for (long c = 6; c <= 17; ++c) EXPECT_TRUE(ws->text(r, c).isEmpty()) << r << "," << c;
    EXPECT_EQ(ws->text(8, 5), first->sheet(1)->text(8, 5));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$Q$35"));
    expectPrintedPages(path, 1);
}

TEST_F(BirdConfirmationListTest, NoSpeciesShowsTheNoDataTextAndCancelSavesNothing)
{
    startDam();
    fill(40, seasons(3));
    expectCancelSavesNothing(2, kId, U(kSheet));
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(1)));
    QString path;
    auto wb = makeList(U("no_data"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectNoDataSheet(ws, path, 10);
    for (const auto& m : ws->merges()) EXPECT_FALSE(m.r1 <= 6 && m.r2 >= 6 && m.c1 <= 2 && m.c2 >= 2) << "B6 unmerged";
}

}  // namespace bird_confirmation_list
}  // namespace
}  // namespace fendle::test
