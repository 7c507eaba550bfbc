// The bird spot lists (集団分布地調査の調査箇所一覧表, スポットセンサス法の調査箇所一覧表)
// over the river sample's bird project as the aggregation run writes it,
// then the rows reshaped to show the page rules: 27 and 28 lines, a river
// run across a page, a line that moves to the next page counted once, a tall
// line on the last page (its spare height going to the row under the totals
// row), the tallest line a row can take, the cells of the rarer
// cases (distances, bank or position of code 99, the district mark, an empty
// period), no data and a cancel that saves nothing.

#include "reports/birds/BirdReportFixture.h"

#include "platform/xlsx/Worksheet.h"

#include <QJsonObject>
#include <cmath>

namespace fendle::test {
namespace {

struct SpotTwin {
    int32_t id;
    const char* sheet;  // also the table's title
    std::array<long, 5> header;
    long mark;          // ☆ column (0: none)
    long distance, place, firstPeriod, remark;
    const char* placeField;
    const char* placeOther;
};

const SpotTwin kColonySpots{406, "集団分布地調査の調査箇所一覧表", {1, 4, 7, 10, 16}, 0, 5, 6, 13, 18, "左右岸", "左右岸その他"};
const SpotTwin kCensusSpots{405, "スポットセンサス法の調査箇所一覧表", {1, 4, 7, 11, 17}, 5, 6, 7, 14, 19, "位置", "位置その他"};

constexpr long kSpotPageRows = 34;  // rows of a page
constexpr double kTotalsHeight = 36, kClosingRowHeight = 10;  // rows 33 and 34 of the template's page

class BirdSpotListTest : public BirdReportTest, public ::testing::WithParamInterface<const SpotTwin*> {
protected:
    const SpotTwin& twin() const { return *GetParam(); }
    QString table() const { return U("T_鳥類_") + U(twin().sheet); }

    struct River {
        int32_t code = 0;
        QString name;
    };
    // The sample's river, as the run wrote it, and another river of the shipped master.
    std::pair<River, River> rivers()
    {
        River first, second;
        auto rs = output->OpenRecordset(U("SELECT 河川コード, 河川名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table()),
                                        kRsReadOnly, {Value(project.code)});
        EXPECT_FALSE(rs->Eof()) << "the run writes the sample's spot";
        if (!rs->Eof()) first = {int32_t(vb::CLng(rs->Fields(0).Value())), rs->Fields(1).StrOr()};
        auto other = sample->input().OpenRecordset(
            U("SELECT 河川Index, 河川名 FROM 河川マスタ WHERE 河川Index<>? AND 河川名<>'' ORDER BY 河川Index"),
            kRsReadOnly, {Value(first.code)});
        EXPECT_FALSE(other->Eof());
        if (!other->Eof()) second = {int32_t(vb::CLng(other->Fields(0).Value())), other->Fields(1).StrOr()};
        return {first, second};
    }

    // A spot line of the reshaped list: its river, its section (code and
    // name), the periods it was surveyed in and its remark.
    struct Spot {
        River river;
        int section = 1;
        QString periods = U("○○");  // one character a period, blank for none
        QString remark;
        double d1 = 1, d2 = 2;
        int bank = 1;
        QString place = U("左岸"), placeOther;
        Value district = Value(0);
    };
    void replaceSpots(const std::vector<Spot>& spots)
    {
        exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table()));
        for (size_t i = 0; i < spots.size(); ++i) {
            const Spot& s = spots[i];
            OutputValues row{{U("出力順"), Value(int32_t(i + 1))},
                             {U("河川コード"), Value(s.river.code)},
                             {U("河川名"), Value(s.river.name)},
                             {U("河川環境縦断区分"), Value(s.section)},
                             {U("河川環境縦断区分名"), Value(U("区間%1").arg(s.section))},
                             {U("箇所番号"), Value(U("S-%1").arg(i + 1))},
                             {U("距離1"), Value(s.d1)},
                             {U("距離2"), Value(s.d2)},
                             {U(twin().placeField), Value(s.place)},
                             {U(twin().placeOther), s.placeOther.isEmpty() ? Value() : Value(s.placeOther)},
                             {U("左右岸コード"), Value(s.bank)},
                             {U("横断方向位置"), Value(U("水際"))},
                             {U("備考"), s.remark.isEmpty() ? Value() : Value(s.remark)}};
            if (twin().mark) row.push_back({U("総合調査地区"), s.district});
            for (int p = 0; p < s.periods.size(); ++p)
                if (s.periods[p] != u' ') row.push_back({U("時期%1").arg(p + 1), Value(QString(s.periods[p]))});
            insert(table(), row);
        }
    }
    std::unique_ptr<xlsx::Workbook> makeSheet(const QString& caseLabel, QString* pathOut)
    {
        return make(1, twin().id, U(twin().sheet), caseLabel, pathOut);
    }
    static QString tall(int lines)
    {
        QStringList parts;
        for (int i = 0; i < lines; ++i) parts << U("備考の行%1").arg(i + 1);
        return parts.join(u'\n');
    }
    // The totals row of the last of `pages` pages.
    void expectTotals(xlsx::Worksheet* ws, long pages, const QString& rivers, const QString& sections,
                      const QString& spots, const QStringList& periods)
    {
        const long t = at(kSpotPageRows, pages, 33);
        EXPECT_EQ(ws->text(t, 2), rivers);
        EXPECT_EQ(ws->text(t, 3), sections);
        EXPECT_EQ(ws->text(t, 4), spots);
        for (int p = 0; p < 5; ++p) EXPECT_EQ(ws->text(t, twin().firstPeriod + p), periods[p]) << "period " << p + 1;
    }
    // Every page prints as high as the template's page (27 lines of 21 pt,
    // the totals row and the row under it), and the last page's totals row
    // keeps its 36 pt (a page a line left shares its rest over its blank rows).
    void expectPageHeights(xlsx::Worksheet* ws, long pages)
    {
        for (long p = 1; p <= pages; ++p)
            EXPECT_DOUBLE_EQ(heights(ws, at(kSpotPageRows, p, 6), at(kSpotPageRows, p, 34)),
                             567.0 + kTotalsHeight + kClosingRowHeight)
                << "page " << p;
        EXPECT_DOUBLE_EQ(ws->rowHeight(int(at(kSpotPageRows, pages, 33))), kTotalsHeight);
    }
};

TEST_P(BirdSpotListTest, TheSampleSpotWithItsTotals)
{
    startRiver();
    const auto [river, other] = rivers();
    QString path;
    auto wb = makeSheet(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectPagePerUnit(ws, kSpotPageRows, 1, 22, twin().header);
    EXPECT_EQ(ws->text(6, 1), U("1"));
    EXPECT_EQ(ws->text(6, 2), river.name);
    EXPECT_FALSE(ws->text(6, 3).isEmpty()) << "the section's name";
    EXPECT_FALSE(ws->text(6, 4).isEmpty()) << "the spot's number";
    if (GetParam() == &kCensusSpots) {
        // the spot census has a second spot, T-1 on the tributary 豊平川 in its own section
        EXPECT_EQ(ws->text(7, 1), U("2"));
        EXPECT_EQ(ws->text(7, 2), U("豊平川"));
        EXPECT_EQ(ws->text(7, 3), U("下流区間"));
        EXPECT_EQ(ws->text(7, 4), U("T-1"));
        EXPECT_EQ(ws->text(8, 1), QString());
        EXPECT_EQ(ws->text(33, 2), U("2河川"));
        EXPECT_EQ(ws->text(33, 3), U("2区分"));
        EXPECT_EQ(ws->text(33, 4), U("2箇所"));
    } else {
        EXPECT_EQ(ws->text(7, 1), QString());
        EXPECT_EQ(ws->text(33, 2), U("1河川"));
        EXPECT_EQ(ws->text(33, 3), U("1区分"));
        EXPECT_EQ(ws->text(33, 4), U("1箇所"));
    }
    // The measuring columns are emptied again.
    EXPECT_EQ(ws->text(6, 23), QString());
    EXPECT_EQ(ws->text(6, 24), QString());
    expectPrintedPages(path, 1);
}

TEST_P(BirdSpotListTest, TwentySevenLinesFillOnePageAndTheTwentyEighthOpensTheNext)
{
    startRiver();
    const auto [river, other] = rivers();
    for (long n : {27L, 28L}) {
        SCOPED_TRACE(n);
        std::vector<Spot> spots(size_t(n), Spot{.river = river});
        for (long i = 9; i < n; ++i) spots[size_t(i)].section = 2;
        replaceSpots(spots);
        QString path;
        auto wb = makeSheet(QStringLiteral("lines_%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long pages = n == 27 ? 1 : 2;
        expectPagePerUnit(ws, kSpotPageRows, pages, 22, twin().header);
        expectPageHeights(ws, pages);
        // The river run is one merged cell a page, its name again on the next page.
        EXPECT_TRUE(merged(ws, 6, 2, 32, 2));
        EXPECT_TRUE(merged(ws, 6, 3, 14, 3));
        EXPECT_TRUE(merged(ws, 15, 3, 32, 3));
        EXPECT_EQ(ws->text(15, 3), U("区間2"));
        if (n == 28) {
            EXPECT_EQ(ws->text(at(kSpotPageRows, 2, 6), 1), U("28"));
            EXPECT_EQ(ws->text(at(kSpotPageRows, 2, 6), 2), river.name);
            EXPECT_EQ(ws->text(at(kSpotPageRows, 2, 6), 3), U("区間2"));
            // The full first page's closing row carries no totals.
            EXPECT_EQ(ws->text(33, 2), QString());
        }
        expectTotals(ws, pages, U("1河川"), U("2区分"), QStringLiteral("%1箇所").arg(n),
                     {QStringLiteral("%1箇所").arg(n), QStringLiteral("%1箇所").arg(n), U("0箇所"), U("0箇所"), U("0箇所")});
        expectPrintedPages(path, int(pages));
    }
}

TEST_P(BirdSpotListTest, ALineThatMovesToTheNextPageIsCountedOnce)
{
    startRiver();
    const auto [river, other] = rivers();
    // 26 lines of 21 pt, then a tall line of the second river that does not fit.
    std::vector<Spot> spots(27, Spot{.river = river, .periods = U("○ ○")});
    spots[26].river = other;
    spots[26].remark = tall(4);
    replaceSpots(spots);
    QString path;
    auto wb = makeSheet(U("moved"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectPagePerUnit(ws, kSpotPageRows, 2, 22, twin().header);
    expectPageHeights(ws, 2);
    // Page 1 keeps 26 lines; the tall line opens page 2 with its river and section.
    EXPECT_EQ(ws->text(31, 1), U("26"));
    EXPECT_EQ(ws->text(32, 1), QString());
    EXPECT_EQ(ws->text(at(kSpotPageRows, 2, 6), 1), U("27"));
    EXPECT_EQ(ws->text(at(kSpotPageRows, 2, 6), 2), other.name);
    EXPECT_EQ(ws->text(at(kSpotPageRows, 2, 6), 3), U("区間1"));
    EXPECT_EQ(ws->text(at(kSpotPageRows, 2, 6), twin().remark), tall(4));
    EXPECT_GT(ws->rowHeight(int(at(kSpotPageRows, 2, 6))), 21.0);
    expectTotals(ws, 2, U("2河川"), U("2区分"), U("27箇所"), {U("27箇所"), U("0箇所"), U("27箇所"), U("0箇所"), U("0箇所")});
    expectPrintedPages(path, 2);
}

TEST_P(BirdSpotListTest, TallLinesOnTheLastPage)
{
    startRiver();
    const auto [river, other] = rivers();
    {
        // Ten lines, the fourth taller: the last page hides its lowest empty
        // lines until they pay for it, and what they give beyond that goes to
        // row 34 under the totals row, which keeps its 36 pt.
        std::vector<Spot> spots(10, Spot{.river = river});
        spots[3].remark = tall(2);
        replaceSpots(spots);
        QString path;
        auto wb = makeSheet(U("tall_last"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        expectPagePerUnit(ws, kSpotPageRows, 1, 22, twin().header);
        const double excess = ws->rowHeight(9) - 21.0;
        const long hidden = long(std::ceil(excess / 21.0));
        ASSERT_GT(hidden, 0) << "the fourth line is taller than a line";
        ASSERT_GT(hidden * 21.0, excess) << "the hidden lines give more than the tall line takes";
        for (long r = 32; r > 32 - hidden; --r) EXPECT_DOUBLE_EQ(ws->rowHeight(int(r)), 0.0) << r;
        EXPECT_DOUBLE_EQ(ws->rowHeight(int(32 - hidden)), 21.0);
        EXPECT_DOUBLE_EQ(ws->rowHeight(34), kClosingRowHeight + hidden * 21.0 - excess);
        expectPageHeights(ws, 1);
        EXPECT_EQ(ws->text(33, 4), U("10箇所"));
        const QJsonObject sheet = openpyxlSheet(path, U(twin().sheet));
        EXPECT_DOUBLE_EQ(sheet.value(U("heights")).toObject().value(U("33")).toDouble(), kTotalsHeight);
        expectPrintedPages(path, 1);
    }
    {
        // A row is at most 409 pt, less than a page's 567: the tallest line stays whole on its page.
        std::vector<Spot> spots(3, Spot{.river = river});
        spots[1].remark = tall(60);
        replaceSpots(spots);
        QString path;
        auto wb = makeSheet(U("tallest_line"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        expectPagePerUnit(ws, kSpotPageRows, 1, 22, twin().header);
        EXPECT_DOUBLE_EQ(ws->rowHeight(7), 409.0);
        EXPECT_EQ(ws->text(8, 1), U("3"));
        expectPageHeights(ws, 1);
        expectTotals(ws, 1, U("1河川"), U("1区分"), U("3箇所"), {U("3箇所"), U("3箇所"), U("0箇所"), U("0箇所"), U("0箇所")});
        expectPrintedPages(path, 1);
    }
}

TEST_P(BirdSpotListTest, TheCellsOfTheRarerCases)
{
    startRiver();
    const auto [river, other] = rivers();
    struct Case {
        double d1, d2;
        const char* distance;
        int bank;
        const char* otherPlace;
        const char* place;
        Value district;
        const char* mark;
    };
    const Case cases[] = {
        {10, 12.5, "10～12.5km", 1, "", "左岸", Value(-1), "☆"},
        {3, 0, "3km", 99, "中州", "中州", Value(0), ""},
        {0, 0, "", 99, "", "左岸", Value(), ""},
        {5, 4, "5km", 2, "中州", "左岸", Value(U("True")), "☆"},
    };
    std::vector<Spot> spots;
    for (const Case& c : cases)
        spots.push_back(Spot{.river = river, .periods = U("○○ ○"), .d1 = c.d1, .d2 = c.d2, .bank = c.bank,
                             .placeOther = U(c.otherPlace), .district = c.district});
    replaceSpots(spots);
    QString path;
    auto wb = makeSheet(U("cells"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const long r = 6 + long(i);
        EXPECT_EQ(ws->text(r, twin().distance), U(cases[i].distance));
        EXPECT_EQ(ws->text(r, twin().place), U(cases[i].place));
        if (twin().mark) EXPECT_EQ(ws->text(r, twin().mark), U(cases[i].mark));
        EXPECT_EQ(ws->text(r, twin().firstPeriod), U("○"));
        EXPECT_EQ(ws->text(r, twin().firstPeriod + 2), QString()) << "an empty period stays blank";
    }
    expectTotals(ws, 1, U("1河川"), U("1区分"), U("4箇所"), {U("4箇所"), U("4箇所"), U("0箇所"), U("4箇所"), U("0箇所")});
    expectPrintedPages(path, 1);
}

TEST_P(BirdSpotListTest, NoDataAndCancel)
{
    startRiver();
    expectCancelSavesNothing(1, twin().id, U(twin().sheet));
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table()));
    QString path;
    auto wb = makeSheet(U("no_data"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectNoDataSheet(ws, path, twin().header[3]);
}

INSTANTIATE_TEST_SUITE_P(Twins, BirdSpotListTest, ::testing::Values(&kColonySpots, &kCensusSpots),
                         [](const auto& info) { return info.param == &kColonySpots ? "Colony" : "SpotCensus"; });

}  // namespace
}  // namespace fendle::test
