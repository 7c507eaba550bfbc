// The colony sites year by year (集団分布地経年確認状況一覧表, 整理 401) over the
// sample's bird project as the aggregation run writes it, then its sites,
// years and marks replaced to show the rules of the sheet: the column pages
// by the number of years, nine sites of the least height filling a page, a
// site that moves to the next page counted once, a short last page with a
// tall site, the marks and banks of the rarer values, the dam edition, no
// data and a cancel that saves nothing.

#include "reports/birds/BirdReportFixture.h"

#include <QJsonArray>
#include <QJsonObject>

#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

namespace fendle::test {
namespace {

constexpr long kColonyPageRows = 28;
const std::array<long, 5> kColonyHeader{1, 4, 8, 11, 13};

class BirdColonyYearListTest : public BirdReportTest {
protected:
    static QString table(int n) { return U("T_鳥類_集団分布地経年確認状況一覧表_%1").arg(n); }

    struct Site {
        QString status;              // 聞き取り状況
        QString interview = U("○");  // 聞き取り情報
        QString literature;          // 文献情報
        int bank = 1;
        QString position;            // 位置その他
        std::vector<Value> marks;    // 情報の有無 a year (an empty Value: no row)
        QString yearStatus;          // 状況 of every year's row
    };
    // The project's sites, years and marks replaced: site i gets 出力順 100 - i
    // (the run stores the colony's ID there) and No i + 1.
    void replace(const std::vector<Site>& sites, const std::vector<int>& years)
    {
        for (int n = 1; n <= 3; ++n) exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(n)));
        for (size_t y = 0; y < years.size(); ++y)
            insert(table(2), {{U("横出力順"), Value(int32_t(y + 1))}, {U("年度"), Value(int32_t(years[y]))}});
        for (size_t i = 0; i < sites.size(); ++i) {
            const Site& s = sites[i];
            const int32_t order = int32_t(100 - i);
            insert(table(1), {{U("出力順"), Value(order)},
                              {U("No"), Value(int32_t(i + 1))},
                              {U("河川名"), Value(U("鶴見川"))},
                              {U("河川環境縦断区分名"), Value(U("区間%1").arg(i % 3 + 1))},
                              {U("ダム湖環境エリア区分"), Value(U("湖岸"))},
                              {U("箇所番号"), Value(U("C-%1").arg(i + 1))},
                              {U("主な種類と利用形態"), Value(U("サギ類 集団繁殖地"))},
                              {U("縦断距離"), Value(U("%1.0").arg(i))},
                              {U("左右岸コード"), Value(int32_t(s.bank))},
                              {U("左右岸"), Value(U("左岸"))},
                              {U("位置その他"), s.position.isEmpty() ? Value() : Value(s.position)},
                              {U("植生区分名"), Value(U("ヨシ群落"))},
                              {U("聞き取り情報"), Value(s.interview)},
                              {U("聞き取り状況"), Value(s.status)},
                              {U("文献情報"), s.literature.isEmpty() ? Value() : Value(s.literature)},
                              {U("文献状況"), Value()}});
            for (size_t y = 0; y < s.marks.size() && y < years.size(); ++y) {
                if (s.marks[y].isEmpty()) continue;
                insert(table(3), {{U("出力順"), Value(order)},
                                  {U("年度"), Value(int32_t(years[y]))},
                                  {U("情報の有無"), s.marks[y]},
                                  {U("状況"), s.yearStatus.isEmpty() ? Value() : Value(s.yearStatus)}});
            }
        }
    }
    std::unique_ptr<xlsx::Workbook> makeSheet(const QString& caseLabel, QString* path)
    {
        return make(2, 401, U("集団分布地経年確認状況一覧表"), caseLabel, path);
    }
    static QString lines(int n)
    {
        QStringList parts;
        for (int i = 0; i < n; ++i) parts << U("状況の行%1").arg(i + 1);
        return parts.join(u'\n');
    }
    // The first row of slot s (from 1) of page p.
    static long slot(long p, long s) { return at(kColonyPageRows, p, 5 + 2 * s); }
    // Rows 7-25 of every page (slots and totals) print at 600 pt.
    static void expectPageBodies(xlsx::Worksheet* ws, long pages)
    {
        for (long p = 1; p <= pages; ++p)
            EXPECT_DOUBLE_EQ(heights(ws, at(kColonyPageRows, p, 7), at(kColonyPageRows, p, 25)), 600.0) << "page " << p;
    }
};

TEST_F(BirdColonyYearListTest, TheSampleColoniesAsTheRunWroteThem)
{
    startRiver();
    auto sites = output->OpenRecordset(U("SELECT No, 河川名 FROM [%1] WHERE 業務コード=? ORDER BY No").arg(table(1)), kRsReadOnly,
                                       {Value(project.code)});
    ASSERT_FALSE(sites->Eof()) << "the run writes the sample's colonies";
    QString path;
    auto wb = makeSheet(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectPagePerUnit(ws, kColonyPageRows, 1, 15, kColonyHeader);
    EXPECT_EQ(ws->text(7, 1), sites->Fields(0).StrOr());
    EXPECT_EQ(ws->text(7, 2), sites->Fields(1).StrOr());
    EXPECT_EQ(ws->text(5, 10), U("聞き取り"));
    EXPECT_EQ(ws->text(5, 11), U("文献"));
    EXPECT_TRUE(ws->text(25, 4).endsWith(U("箇所")));
    EXPECT_GE(ws->rowHeight(8), 50.0);
    for (long c = 16; c <= 18; ++c) EXPECT_EQ(ws->text(8, c), QString()) << "measuring column " << c << " emptied";
    expectPageBodies(ws, 1);
    expectPrintedPages(path, 1);
}

TEST_F(BirdColonyYearListTest, YearsMakeColumnPagesThatRepeatTheSiteColumns)
{
    startRiver();
    struct Case {
        int years;
        long lastColumn;
        long columnPages;
    };
    for (const Case c : {Case{0, 15, 1}, Case{4, 15, 1}, Case{5, 30, 2}, Case{11, 45, 3}}) {
        SCOPED_TRACE(c.years);
        std::vector<int> years;
        for (int y = 0; y < c.years; ++y) years.push_back(2010 + y);
        Site site{.status = U("聞き取りあり"), .literature = U("○"), .yearStatus = U("営巣")};
        for (int y = 0; y < c.years; ++y) site.marks.push_back(Value(U(y % 2 ? "2" : "1")));
        replace({site, Site{.interview = U("×"), .marks = {Value(U("0"))}}}, years);
        QString path;
        auto wb = makeSheet(QStringLiteral("years_%1").arg(c.years), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$28").arg(ColumnLetters(c.lastColumn)));
        std::set<int> breaks;
        for (long q = 2; q <= c.columnPages; ++q) breaks.insert(int((q - 1) * 15 + 1));
        EXPECT_EQ(ws->columnBreaks(), breaks);
        EXPECT_TRUE(merged(ws, 5, 10, 6, 10));
        EXPECT_TRUE(merged(ws, 5, 11, 6, 11));
        EXPECT_EQ(ws->text(5, 12), c.years ? U("現地調査") : QString());
        if (c.years) EXPECT_TRUE(merged(ws, 5, 12, 5, 15));
        // Year k: four on the first column page, six on each further one.
        for (int y = 0; y < c.years; ++y) {
            const long col = y < 4 ? 12 + y : (2 + (y - 4) / 6 - 1) * 15 + 10 + (y - 4) % 6;
            EXPECT_EQ(ws->text(6, col), QString::number(2010 + y)) << "year " << y;
            EXPECT_EQ(ws->text(7, col), U(y % 2 ? "×" : "○")) << "year " << y;
            EXPECT_EQ(ws->text(8, col), U("営巣")) << "year " << y;
            EXPECT_EQ(ws->text(25, col), U(y % 2 ? "0箇所" : "1箇所")) << "year " << y;
        }
        if (c.years) EXPECT_EQ(ws->text(9, 12), U("－"));
        for (long q = 2; q <= c.columnPages; ++q) {
            const long first = (q - 1) * 15 + 1;
            EXPECT_EQ(ws->text(5, first + 9), U("現地調査"));
            EXPECT_TRUE(merged(ws, 5, first + 9, 5, first + 14));
            // The site columns of every row, the totals' site count included.
            for (long row : {5L, 7L, 9L, 25L})
                for (long col = 1; col <= 9; ++col) EXPECT_EQ(ws->text(row, first + col - 1), ws->text(row, col)) << row << "," << col;
            EXPECT_TRUE(merged(ws, 7, first, 8, first));
            EXPECT_EQ(ws->text(2, first), headerValues()[0]);
        }
        EXPECT_EQ(ws->text(25, 4), U("2箇所"));
        EXPECT_EQ(ws->text(25, 10), U("1箇所"));
        EXPECT_EQ(ws->text(25, 11), U("1箇所"));
        // The measuring columns stand right of the last column page, emptied.
        EXPECT_EQ(ws->text(8, c.lastColumn + 1), QString());
        EXPECT_DOUBLE_EQ(ws->columnWidth(int(c.lastColumn + 1)), ws->columnWidth(10));
        if (c.years == 5) {
            // The independent reader sees the same sheet.
            const QJsonObject sheet = openpyxlSheet(path, U("集団分布地経年確認状況一覧表"));
            EXPECT_EQ(sheet.value(U("printArea")).toString(), U("$A$1:$AD$28"));
            const QJsonArray merges = sheet.value(U("merges")).toArray();
            for (const char* m : {"J5:J6", "L5:O5", "Y5:AD5", "P7:P8"}) EXPECT_TRUE(merges.contains(U(m))) << m;
            EXPECT_EQ(sheet.value(U("cells")).toObject().value(U("Y7")).toObject().value(U("v")).toString(), U("○"));
            EXPECT_EQ(sheet.value(U("colBreaks")).toArray().size(), 1);
        }
        expectPrintedPages(path, int(c.columnPages));
    }
}

TEST_F(BirdColonyYearListTest, NineSitesOfTheLeastHeightFillAPage)
{
    startRiver();
    for (long n : {9L, 10L}) {
        SCOPED_TRACE(n);
        replace(std::vector<Site>(size_t(n), Site{.marks = {Value(U("1"))}}), {2020});
        QString path;
        auto wb = makeSheet(QStringLiteral("sites_%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long pages = n == 9 ? 1 : 2;
        expectPagePerUnit(ws, kColonyPageRows, pages, 15, kColonyHeader);
        EXPECT_EQ(ws->text(slot(1, 9), 1), U("9"));
        EXPECT_DOUBLE_EQ(ws->rowHeight(int(slot(1, 9) + 1)), 50.0);
        expectPageBodies(ws, pages);
        const QString total = QStringLiteral("%1箇所").arg(n);
        const long t = at(kColonyPageRows, pages, 25);
        EXPECT_EQ(ws->text(t, 4), total);
        EXPECT_EQ(ws->text(t, 10), total);
        EXPECT_EQ(ws->text(t, 12), total);
        if (n == 10) {
            // The full page's totals row is emptied; the tenth site opens page 2.
            EXPECT_EQ(ws->text(25, 4), QString());
            EXPECT_EQ(ws->text(25, 1), QString());
            EXPECT_EQ(ws->text(slot(2, 1), 1), U("10"));
        }
        expectPrintedPages(path, int(pages));
    }
}

TEST_F(BirdColonyYearListTest, ASiteThatMovesIsCountedOnceAndTheShortLastPageKeepsItsHeight)
{
    startRiver();
    // Eight sites of 65 pt, then a taller one that does not fit beside them.
    std::vector<Site> sites(8, Site{.marks = {Value(U("1")), Value(U("2"))}});
    sites.push_back(Site{.status = lines(8), .literature = U("○"), .marks = {Value(U("1")), Value(U("1"))}, .yearStatus = U("営巣")});
    replace(sites, {2015, 2020});
    QString path;
    auto wb = makeSheet(U("moved"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectPagePerUnit(ws, kColonyPageRows, 2, 15, kColonyHeader);
    // Page 1 keeps eight sites and blank rows under a medium line.
    EXPECT_EQ(ws->text(slot(1, 8), 1), U("8"));
    EXPECT_EQ(ws->text(slot(1, 9), 1), QString());
    EXPECT_EQ(ws->text(25, 4), QString());
    EXPECT_EQ(ws->borderAt(int(slot(1, 8) + 1), 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
    // The ninth site opens page 2 alone, taller than a slot.
    const long r = slot(2, 1);
    EXPECT_EQ(ws->text(r, 1), U("9"));
    EXPECT_EQ(ws->text(r + 1, 10), lines(8));
    EXPECT_GT(ws->rowHeight(int(r + 1)), 50.0);
    expectPageBodies(ws, 2);
    // Hidden empty slots from the bottom up pay for its height.
    EXPECT_DOUBLE_EQ(ws->rowHeight(int(slot(2, 9))), 0.0);
    EXPECT_DOUBLE_EQ(ws->rowHeight(int(slot(2, 9) + 1)), 0.0);
    EXPECT_GT(ws->rowHeight(int(slot(2, 2))), 0.0);
    const long t = at(kColonyPageRows, 2, 25);
    EXPECT_EQ(ws->text(t, 4), U("9箇所"));
    EXPECT_EQ(ws->text(t, 10), U("9箇所")) << "the moved site's interview counted once";
    EXPECT_EQ(ws->text(t, 11), U("1箇所"));
    EXPECT_EQ(ws->text(t, 12), U("9箇所"));
    EXPECT_EQ(ws->text(t, 13), U("1箇所"));
    expectPrintedPages(path, 2);
}

TEST_F(BirdColonyYearListTest, MarksAndBanksOfTheRarerValues)
{
    startRiver();
    struct Case {
        Value mark;
        const char* shown;
        int bank;
        const char* position;
        const char* bankShown;
    };
    const Case cases[] = {
        {Value(U("1")), "○", 1, "", "左岸"},         {Value(U("2")), "×", 99, "中州", "中州"},
        {Value(U("0")), "－", 2, "中州", "左岸"},    {Value(U("1")), "－", 1, "", "左岸"},
        {Value(U("x")), "－", 1, "", "左岸"},        {Value(U("3")), "", 1, "", "左岸"},
    };
    std::vector<Site> sites;
    for (const Case& c : cases) sites.push_back(Site{.bank = c.bank, .position = U(c.position), .marks = {c.mark}});
    // A long status only in a year column raises its site's second row.
    sites[0].yearStatus = lines(6);
    // A site without a row for the year leaves it blank.
    sites.push_back(Site{.interview = QString()});
    replace(sites, {2021});
    // The fourth site's row holds a Null 情報の有無.
    exec(U("UPDATE [%1] SET 情報の有無=NULL WHERE 業務コード=? AND 出力順=97").arg(table(3)));
    QString path;
    auto wb = makeSheet(U("marks"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ws->text(slot(1, long(i) + 1), 12), U(cases[i].shown));
        EXPECT_EQ(ws->text(slot(1, long(i) + 1), 8), U(cases[i].bankShown));
    }
    EXPECT_EQ(ws->text(slot(1, 7), 12), QString());
    EXPECT_EQ(ws->text(slot(1, 1) + 1, 12), lines(6));
    EXPECT_GT(ws->rowHeight(int(slot(1, 1) + 1)), 50.0);
    expectPageBodies(ws, 1);
    EXPECT_EQ(ws->text(25, 10), U("6箇所"));
    EXPECT_EQ(ws->text(25, 11), U("0箇所"));
    EXPECT_EQ(ws->text(25, 12), U("1箇所"));
    expectPrintedPages(path, 1);
}

TEST_F(BirdColonyYearListTest, TheDamEditionShowsTheLakeAreaWithoutSiteNumbers)
{
    startDam();
    std::vector<Site> sites(3, Site{.marks = {Value(U("1"))}});
    sites[1].status = lines(6);
    replace(sites, {2019});
    QString path;
    auto wb = makeSheet(U("dam"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectPagePerUnit(ws, kColonyPageRows, 1, 15, kColonyHeader);
    EXPECT_EQ(ws->text(2, 11), headerValues()[3]);
    EXPECT_EQ(ws->text(7, 3), U("湖岸"));
    EXPECT_EQ(ws->text(7, 4), QString());
    EXPECT_EQ(ws->text(25, 4), QString()) << "no site total";
    EXPECT_EQ(ws->text(25, 10), U("3箇所"));
    expectPageBodies(ws, 1);
    // The short last page closes with a double line above its hidden slots.
    long lastShown = 0;
    for (long r = 7; r <= 24; ++r)
        if (ws->rowHeight(int(r)) > 0) lastShown = r;
    ASSERT_LT(lastShown, 24);
    EXPECT_EQ(ws->borderAt(int(lastShown), 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Double);
    expectPrintedPages(path, 1);
}

TEST_F(BirdColonyYearListTest, NoDataAndCancel)
{
    startRiver();
    expectCancelSavesNothing(2, 401, U("集団分布地経年確認状況一覧表"));
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(1)));
    QString path;
    auto wb = makeSheet(U("no_data"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectNoDataSheet(ws, path, 11);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$O$28")) << "the template's page";
}

}  // namespace
}  // namespace fendle::test
