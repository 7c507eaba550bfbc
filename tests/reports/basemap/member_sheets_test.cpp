// What the still-water, inflow, bank-protection and cross-river-structure
// sheets do of their own: their value rules as tables of cases, the
// still-water sheet's balancing and measuring column, the bank-protection
// sheet's capped rows and station block, and the exact fill of the widest
// sheet.

#include "reports/basemap/BaseMapReportFixture.h"

#include "platform/xlsx/Worksheet.h"

#include <cmath>

namespace fendle::test {
namespace {

class MemberSheetsTest : public BaseMapReportTest {
protected:
    struct Case {
        OutputValues values;
        std::vector<std::pair<long, QString>> cells;  // column, text
    };
    // The cases as items of the member, one row each on page 1.
    void expectCells(const WaterAreaMember& m, const std::vector<Case>& cases, const QString& caseLabel)
    {
        std::vector<OutputValues> rows;
        for (const Case& c : cases) rows.push_back(c.values);
        replaceItems(m, rows);
        auto wb = make(m, caseLabel);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        for (size_t i = 0; i < cases.size(); ++i)
            for (const auto& [col, text] : cases[i].cells)
                EXPECT_EQ(ws->text(int(m.H + 1 + long(i)), int(col)), text) << "case " << i << " column " << col;
    }
    static QString lines(int n, const QString& line)
    {
        QStringList l;
        for (int i = 0; i < n; ++i) l << line;
        return l.join(u'\n');
    }
};

TEST_F(MemberSheetsTest, InflowValueRules)
{
    startAggregated();
    expectCells(kInflow,
                {
                    // neither bank: "―" in both; 区分 1 支川; drop present with both causes
                    {{{U("区分"), Value(1)}, {U("落差の有無"), Value(1)}, {U("成因1"), Value(1)}, {U("成因2"), Value(1)}},
                     {{5, U("―")}, {6, U("―")}, {7, U("支川")}, {9, U("有")}, {11, U("○")}, {12, U("○")}}},
                    // left bank only: ○ in E, F untouched; 区分 2 排水; codes 2 are 無
                    {{{U("左岸"), Value(1)}, {U("右岸"), Value(0)}, {U("区分"), Value(2)}, {U("樋門"), Value(2)},
                      {U("樋管"), Value(1)}, {U("河川横断工作物"), Value(2)}, {U("水質"), Value(U("濁り"))}},
                     {{5, U("○")}, {6, QString()}, {7, U("排水")}, {13, U("無")}, {14, U("有")}, {15, U("無")}, {16, U("濁り")}}},
                    // 区分 3 and Null, codes other than 1 and 2 leave their cells empty
                    {{{U("右岸"), Value(1)}, {U("区分"), Value(3)}, {U("落差の有無"), Value(3)}, {U("成因1"), Value(2)}, {U("樋門"), Value(0)}},
                     {{5, QString()}, {6, U("○")}, {7, QString()}, {9, QString()}, {11, QString()}, {13, QString()}}},
                    {{{U("河川名"), Value(U("豊平川"))}, {U("距離1"), Value(1.5)}, {U("備考"), Value(U("合流点に砂州"))}},
                     {{2, U("豊平川\n1.50")}, {7, QString()}, {18, U("合流点に砂州")}, {17, QString()}}},
                },
                U("inflow_values"));
}

TEST_F(MemberSheetsTest, CrossRiverStructureValueRules)
{
    startAggregated();
    expectCells(kCrossStructure,
                {
                    {{{U("名称"), Value(U("白石頭首工"))}, {U("河川名等"), Value(U("石狩川"))}, {U("距離1"), Value(1.5)},
                      {U("距離2"), Value(3)}, {U("感潮の有無"), Value(2)}, {U("完成年"), Value(1978)}, {U("区分2"), Value(1)},
                      {U("形式1"), Value(2)}, {U("形式2"), Value(2)}, {U("形式3"), Value(1)}, {U("湛水区域"), Value(0)},
                      {U("落差"), Value(1.5)}, {U("目的3"), Value(1)}, {U("目的6"), Value(1)}, {U("魚道の位置"), Value(2)},
                      {U("魚道の通水状況"), Value(3)}, {U("確認日"), Value(U("2015/07/08"))}},
                     {{2, U("白石頭首工")}, {3, U("石狩川")}, {4, U("1.50～3.00")}, {5, U("無")}, {6, U("1978")},
                      {7, QString()}, {8, U("○")}, {11, U("○")}, {12, QString()}, {13, U("○")}, {14, QString()},
                      {16, U("1.5")}, {20, U("○")}, {23, U("○")}, {24, QString()}, {25, U("○")}, {26, QString()},
                      {29, QString()}, {31, U("○")}, {34, U("2015/07/08")}}},
                    // both distances 0, no tide, no year; a code 4 marks nothing
                    {{{U("感潮の有無"), Value(0)}, {U("完成年"), Value(0)}, {U("魚道の位置"), Value(4)}, {U("魚道の通水状況"), Value(4)},
                      {U("距離1"), Value(1.5)}, {U("区分1"), Value()}},
                     {{4, U("1.50")}, {5, QString()}, {6, QString()}, {7, QString()}, {24, QString()}, {25, QString()},
                      {26, QString()}, {29, QString()}, {30, QString()}, {31, QString()}}},
                    {{{U("感潮の有無"), Value(1)}, {U("魚道の位置"), Value(1)}, {U("魚道の通水状況"), Value(1)}},
                     {{4, QString()}, {5, U("有")}, {24, U("○")}, {29, U("○")}}},
                    // a measured drop of 0 prints 0; sizes of 0 (older saves' empty) print nothing, so do missing ones
                    {{{U("落差"), Value(0)}, {U("幅"), Value(U("0"))}, {U("魚道幅"), Value()}, {U("湛水区域"), Value()}},
                     {{16, U("0")}, {17, QString()}, {28, QString()}, {14, QString()}}},
                    {{{U("落差"), Value()}, {U("幅"), Value(U("85"))}, {U("魚道幅"), Value(1.25)}, {U("湛水区域"), Value(1200)}},
                     {{16, QString()}, {17, U("85")}, {28, U("1.25")}, {14, U("1200")}}},
                },
                U("structure_values"));
}

// Ten one-line structures fill page 1 (210 pt): a frame page follows
// (A1:AH54); a structure taller than a page stands alone on its page.
TEST_F(MemberSheetsTest, CrossRiverStructuresFillAPageAndAnOversizedOneStandsAlone)
{
    startAggregated();
    plainItems(kCrossStructure, 10);
    QString path;
    auto wb = make(kCrossStructure, U("structures_10"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AH$54"));
    EXPECT_EQ(ws->text(17, 1), U("10"));
    EXPECT_TRUE(ws->text(27 + 8, 1).isEmpty());
    EXPECT_EQ(ws->text(27 + 20, 1), ws->text(20, 1)) << "the period on the frame page";
    expectPrintedPages(path, 2);

    replaceItems(kCrossStructure, {{{U("理由"), Value(lines(40, U("減水区間")))}}, {{U("名称"), Value(U("堰"))}}});
    wb = make(kCrossStructure, U("structure_oversized"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_LE(ws->rowHeight(8), 210.0);
    EXPECT_TRUE(ws->text(9, 1).isEmpty());
    EXPECT_EQ(ws->text(27 + 8, 1), U("2"));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AH$54"));
    expectPrintedPages(path, 2);
}

// The still-water sheet: a remark of several lines makes its row as tall as
// the measuring column Z needs, Z ends empty; on the last page the rows it
// pays for are hidden from row 25 up while the written rows' standard
// height is no more than the height used, and row 26 takes the rest.
TEST_F(MemberSheetsTest, StillWaterBalancesItsLastPageItsOwnWay)
{
    startAggregated();
    replaceItems(kStillWater,
                 {{{U("河川名"), Value(U("石狩川"))}, {U("距離1"), Value(2)}, {U("備考"), Value(lines(3, U("湧水あり")))},
                   {U("左岸"), Value()}, {U("右岸"), Value()}, {U("区分3"), Value(1)}}});
    QString path;
    auto wb = make(kStillWater, U("still_water_tall"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(6, 5), U("―"));
    EXPECT_EQ(ws->text(6, 6), U("―"));
    EXPECT_EQ(ws->text(6, 10), U("○"));
    for (int r = 1; r <= 37; ++r) EXPECT_TRUE(ws->text(r, 26).isEmpty()) << "Z" << r;
    const double h = ws->rowHeight(6);
    ASSERT_GT(h, 21.0) << "the remark's lines make the row taller";
    const int hidden = int(h) / 21;  // 42 pt hides rows 25 and 24
    for (int r = 25; r > 25 - hidden; --r) EXPECT_TRUE(ws->rowHidden(r)) << r;
    EXPECT_FALSE(ws->rowHidden(25 - hidden));
    EXPECT_DOUBLE_EQ(ws->rowHeight(26), 21 + 21 - (h - 21 * hidden));
    double items = 0;
    for (int r = 6; r <= 26; ++r) items += ws->rowHidden(r) ? 0 : ws->rowHeight(r);
    EXPECT_DOUBLE_EQ(items, 20 * 21 + 21) << "the page keeps its printed height";
    expectPrintedPages(path, 1);

    // All rows of 21 pt: nothing hidden, row 26 as the template has it.
    plainItems(kStillWater, 3);
    wb = make(kStillWater, U("still_water_plain"));
    ASSERT_TRUE(wb);
    for (int r = 6; r <= 25; ++r) EXPECT_FALSE(wb->sheet(1)->rowHidden(r)) << r;
    EXPECT_DOUBLE_EQ(wb->sheet(1)->rowHeight(26), 21.0);
}

// The bank-protection sheet: value rules, a 300-pt text capped at 232 pt
// alone on its page with the next row on the page after, twelve rows
// filling a page, four and five stations, a station without distance, and
// row 24 growing by at most 20 pt.
TEST_F(MemberSheetsTest, BankProtectionRowsAndStations)
{
    startAggregated();
    expectCells(kBankProtection,
                {
                    {{{U("左岸"), Value(0)}, {U("右岸"), Value(0)}, {U("護岸水制"), Value(1)}, {U("種別名"), Value(U("低水護岸"))}},
                     {{5, U("―")}, {7, U("―")}, {9, U("○")}, {11, QString()}, {14, U("低水護岸")}}},
                    {{{U("右岸"), Value(1)}, {U("護岸水制"), Value(2)}, {U("距離1"), Value(12)}, {U("距離2"), Value(15)}},
                     {{1, U("12.00～15.00")}, {5, QString()}, {7, U("○")}, {9, QString()}, {11, U("○")}}},
                    {{{U("左岸"), Value(1)}, {U("護岸水制"), Value(3)}, {U("河川名"), Value(U("石狩川"))}, {U("距離1"), Value(12)},
                      {U("距離2"), Value(15)}, {U("工法材料など"), Value(U("コンクリートブロック"))}},
                     {{1, U("石狩川\n12.00～15.00")}, {5, U("○")}, {9, QString()}, {11, QString()}, {18, U("コンクリートブロック")}}},
                },
                U("protection_values"));

    // 300 pt of text: capped at 232, alone; the next 21-pt row goes to page 2.
    replaceItems(kBankProtection, {{{U("左岸"), Value(1)}, {U("工法材料など"), Value(lines(25, U("捨石")))}},
                                   {{U("左岸"), Value(1)}, {U("種別名"), Value(U("水制工"))}}});
    exec(U("DELETE FROM [T_植物_観測所] WHERE 業務コード=?"));
    QString path;
    auto wb = make(kBankProtection, U("protection_capped"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_DOUBLE_EQ(ws->rowHeight(6), 232.0);
    EXPECT_TRUE(ws->text(7, 14).isEmpty());
    EXPECT_EQ(ws->text(41 + 6, 14), U("水制工"));
    for (int r = 1; r <= 82; ++r) EXPECT_TRUE(ws->text(r, 23).isEmpty()) << "W" << r;
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$U$82"));
    expectPrintedPages(path, 2);

    // Twelve one-line rows fill page 1; five stations: four on page 1, the
    // fifth on page 2; a station without distance shows its river and 0.
    plainItems(kBankProtection, 12);
    for (int i = 1; i <= 5; ++i)
        insert(U("T_植物_観測所"), {{U("出力順"), Value(i)},
                                    {U("河川名"), Value(U("石狩川"))},
                                    {U("距離"), i == 2 ? Value() : Value(20.5 + i)},
                                    {U("名称"), Value(QStringLiteral("観測所%1").arg(i))},
                                    {U("水位"), Value(1.2)},
                                    {U("流量"), Value(30)}});
    wb = make(kBankProtection, U("protection_12_stations_5"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$U$82"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ws->text(21 + i, 6), QStringLiteral("観測所%1").arg(i + 1));
    EXPECT_EQ(ws->text(22, 1), U("石狩川\n0"));
    EXPECT_EQ(ws->text(41 + 21, 6), U("観測所5"));
    EXPECT_TRUE(ws->text(41 + 6, 14).isEmpty() && ws->text(41 + 6, 5).isEmpty()) << "no protection row on page 2";
    expectPrintedPages(path, 2);

    // Four stations and one tall row: page 2 is made at the fourth station;
    // row 24 grows by what the page lacks, at most 20 pt.
    exec(U("DELETE FROM [T_植物_観測所] WHERE 業務コード=? AND 出力順=5"));
    replaceItems(kBankProtection, {{{U("左岸"), Value(1)}, {U("工法材料など"), Value(lines(2, U("石張り")))}}});
    wb = make(kBankProtection, U("protection_stations_4"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$U$82"));
    EXPECT_TRUE(ws->text(41 + 21, 6).isEmpty());
    const double tall = ws->rowHeight(6);
    ASSERT_GT(tall, 21.0);
    EXPECT_GT(ws->rowHeight(24), 21.0);
    EXPECT_LE(ws->rowHeight(24), 21.0 + 20.0);
    const double excess = tall - 21.0, hidden = std::ceil(excess / 21.0);
    EXPECT_DOUBLE_EQ(ws->rowHeight(24), 21.0 + 21.0 * hidden - excess);
    EXPECT_DOUBLE_EQ(ws->rowHeight(41 + 24), 21.0) << "the frame page keeps the template";
    expectPrintedPages(path, 2);
}

}  // namespace
}  // namespace fendle::test
