// The photo list of the dam edition made through the report run: 44 rows of
// 15 points a page, a page filled exactly, one more, a row that overflows,
// a row that reaches 660 points before the page's last row, the last page's
// foot, the birds' columns and no data.

#include "reports/common_d/DamSheetsFixture.h"
#include "reports/sheets/common/PhotoList.h"

using namespace fendle;
using namespace fendle::test;

namespace {

const QString kSyashin = S("写真一覧表");

class DamPhotoListTest : public DamSheetsTest {
protected:
    void addPhoto(int order, const QString& note = S("上流側から撮影"))
    {
        insertRow(S("T_写真一覧表"),
                  {S("出力順"), S("整列番号"), S("写真区分名"), S("写真表題"), S("説明"), S("撮影年月日"), S("地区番号"), S("地区名"),
                   S("ファイル名")},
                  {order, order, S("環境"), S("湖岸"), note, S("2015/06/01"), S("St.1"), S("湖岸左岸"),
                   S("P%1.jpg").arg(order, 3, 10, QLatin1Char('0'))});
    }
};

TEST_F(DamPhotoListTest, FortyFourRowsFillAPageAndTheFortyFifthStartsTheNext)
{
    for (int n : {44, 45}) {
        SCOPED_TRACE(n);
        start(1, 1);
        output().Execute(S("DELETE FROM T_写真一覧表"));
        for (int i = 1; i <= n; ++i) addPhoto(i);
        ASSERT_TRUE(runReport(1, 2, kSyashin)) << lastMessage.toStdString();
        const MadeReport m = reopen(kSyashin, S("ダム_写真一覧表_%1件").arg(n));
        ASSERT_TRUE(m.ws);
        EXPECT_EQ(m.printArea(), S("$A$1:$N$%1").arg(n == 44 ? 50 : 100));
        EXPECT_EQ(m.rowBreaks(), n == 45 ? QList<int>{51} : QList<int>{});
        const QStringList header = headerValues(true);
        const long columns[] = {1, 4, 6, 10, 12};
        for (int h = 0; h < 5; ++h) EXPECT_EQ(m.cell(A1(2, columns[h])), header[h]) << h;
        // Row 48 holds the 44th photo; every row of the page keeps 15 points.
        EXPECT_EQ(m.cell(S("A48")), S("44"));
        EXPECT_EQ(RowsHeight(m.ws, 5, 48), 660.0);
        EXPECT_EQ(m.ws->rowHeight(49), 15.0);
        EXPECT_EQ(m.cell(S("A55")), n == 45 ? S("45") : QString());
        // A row's cells, and nothing left in the measuring columns.
        EXPECT_EQ(m.cell(S("B5")), S("環境"));
        EXPECT_EQ(m.cell(S("C5")), S("湖岸"));
        EXPECT_EQ(m.cell(S("E5")), S("上流側から撮影"));
        EXPECT_EQ(m.cell(S("G5")), S("2015/06/01"));
        EXPECT_EQ(m.cell(S("H5")), S("St.1"));
        EXPECT_EQ(m.cell(S("J5")), S("湖岸左岸"));
        EXPECT_EQ(m.cell(S("M5")), S("P001.jpg"));
        for (long r = 1; r <= m.ws->lastRow(); ++r)
            for (long c = 15; c <= 20; ++c) EXPECT_EQ(m.ws->text(int(r), int(c)), QString()) << A1(r, c).toStdString();
        expectPrinted(kSyashin, n == 44 ? 1 : 2, S("%1件").arg(n));
    }
}

TEST_F(DamPhotoListTest, ARowThatOverflowsOrReaches660PointsEarlyMovesToTheNextPage)
{
    // 42 rows of 15 points and a row of three lines (34 points): 664 points.
    start(1, 2);
    for (int i = 1; i <= 42; ++i) addPhoto(i);
    addPhoto(43, Lines(3));
    ASSERT_TRUE(runReport(1, 2, kSyashin)) << lastMessage.toStdString();
    const MadeReport m = reopen(kSyashin, S("ダム_写真一覧表_改ページ"));
    EXPECT_EQ(m.printArea(), S("$A$1:$N$100"));
    EXPECT_EQ(m.cell(S("A47")), QString());
    EXPECT_EQ(m.ws->rowHeight(47), 15.0);  // (660 − 630) / 2
    EXPECT_EQ(m.ws->rowHeight(48), 15.0);
    EXPECT_TRUE(BottomMedium(m, 46, 1));
    EXPECT_TRUE(BottomMedium(m, 46, 14));
    EXPECT_EQ(m.cell(S("A55")), S("43"));
    EXPECT_EQ(m.ws->rowHeight(55), 34.0);
    // The last page: its row of 34 points hides the two lowest data rows; the foot's first
    // row takes its 15 points and the 11 the second hid too many: 15 + 15 − (34 − 30).
    EXPECT_EQ(m.ws->rowHeight(98), 0.0);
    EXPECT_EQ(m.ws->rowHeight(97), 0.0);
    EXPECT_EQ(m.ws->rowHeight(96), 15.0);
    EXPECT_EQ(m.ws->rowHeight(99), 26.0);
    EXPECT_TRUE(BottomMedium(m, 96, 1));
    EXPECT_EQ(RowsHeight(m.ws, 55, 99), 675.0);

    // 40 rows of 15 points, one of four lines (45) and one of 15: 660 points on the 42nd row.
    start(1, 2);
    output().Execute(S("DELETE FROM T_写真一覧表"));
    for (int i = 1; i <= 40; ++i) addPhoto(i);
    addPhoto(41, Lines(4));
    addPhoto(42);
    ASSERT_TRUE(runReport(1, 2, kSyashin)) << lastMessage.toStdString();
    const MadeReport e = reopen(kSyashin, S("ダム_写真一覧表_660"));
    EXPECT_EQ(e.ws->rowHeight(45), 45.0);
    EXPECT_EQ(e.cell(S("A46")), QString());
    for (long r = 46; r <= 48; ++r) EXPECT_EQ(e.ws->rowHeight(int(r)), 5.0) << r;  // (660 − 645) / 3
    EXPECT_TRUE(BottomMedium(e, 45, 1));
    EXPECT_EQ(e.cell(S("A55")), S("42"));
    expectPrinted(kSyashin, 2, S("660"));
}

TEST_F(DamPhotoListTest, BirdsTakeTheirOwnColumnsAndHeader)
{
    start(1, 4);
    addPhoto(1);
    ASSERT_TRUE(runReport(1, 2, kSyashin)) << lastMessage.toStdString();
    const MadeReport m = reopen(kSyashin, S("ダム_写真一覧表_鳥類"));
    EXPECT_EQ(m.cell(S("I5")), S("2015/06/01"));
    EXPECT_EQ(m.cell(S("K5")), S("St.1"));
    EXPECT_EQ(m.cell(S("L5")), S("P001.jpg"));
    EXPECT_EQ(m.cell(S("G5")), QString());
    EXPECT_EQ(m.cell(S("J5")), QString());  // no 地区名
    EXPECT_EQ(m.cell(S("M2")), S("2024"));
    EXPECT_EQ(m.cell(S("J2")), ReportLib.KihonData.ダム名);
    EXPECT_EQ(m.printArea(), S("$A$1:$N$50"));
    expectPrinted(kSyashin, 1, S("鳥類"));
}

TEST_F(DamPhotoListTest, WithoutPhotosTheSheetSaysSo)
{
    start(1, 6);
    ASSERT_TRUE(runReport(1, 2, kSyashin)) << lastMessage.toStdString();
    const MadeReport m = reopen(kSyashin, S("ダム_写真一覧表_対象データなし"));
    EXPECT_EQ(m.cell(S("A3")), S("対象データがありません"));
    EXPECT_EQ(m.cell(S("J2")), ReportLib.KihonData.ダム名);
    EXPECT_EQ(m.printArea(), S("$A$1:$N$50"));  // the template's own
}

}  // namespace
