// The identification literature list of the dam edition made through the
// report run: the two layouts (every group; the environment base map's
// literature text), 発刊年 0, 44 rows of 15 points a page, a row that
// overflows, the last page and no data.

#include "reports/common_d/DamSheetsFixture.h"
#include "reports/sheets/common/IdentificationLiteratureList.h"

using namespace fendle;
using namespace fendle::test;

namespace {

const QString kDoteibunken = S("同定文献一覧表");

// Output rows survive start(): a test that calls it again for another project still reports the
// documents added before, unless it empties the table itself.
class DamLiteratureTest : public DamSheetsTest {
protected:
    // k fills both 出力順 and 整列番号, so the number shown in column A also tells which document landed
    // on a row. An empty title becomes one built from k, such as 第1版 for 1.
    void addDocument(int k, const Value& year = 2001, const QString& title = QString())
    {
        insertRow(S("T_同定文献一覧表"), {S("出力順"), S("整列番号"), S("文献名"), S("著者名"), S("発刊年"), S("発行機関"), S("分類群")},
                  {k, k, title.isEmpty() ? S("日本産淡水魚類図鑑 第%1版").arg(k) : title, S("川那部浩哉"), year, S("山と溪谷社"),
                   S("魚類")});
    }
};

TEST_F(DamLiteratureTest, EveryGroupAndTheBaseMapLayout)
{
    start(1, 6);
    addDocument(1);
    // The year 0 separates the two layouts: the first leaves its year cell blank, while the base
    // map's joined text prints the 0.
    addDocument(2, 0);
    ASSERT_TRUE(runReport(1, 1, kDoteibunken)) << lastMessage.toStdString();
    const MadeReport m = reopen(kDoteibunken, S("ダム_同定文献一覧表_昆虫"));
    // The checks below read through m.ws directly, so the test has to stop here when the sheet was
    // not found.
    ASSERT_TRUE(m.ws);
    const QStringList header = headerValues(true);
    const long columns[] = {1, 4, 5, 7, 10};
    for (int h = 0; h < 5; ++h) EXPECT_EQ(m.cell(A1(2, columns[h])), header[h]) << h;
    EXPECT_EQ(m.printArea(), S("$A$1:$J$48"));
    EXPECT_EQ(m.cell(S("A5")), S("1"));
    EXPECT_EQ(m.cell(S("C5")), S("魚類"));
    EXPECT_EQ(m.cell(S("D5")), S("日本産淡水魚類図鑑 第1版"));
    EXPECT_EQ(m.cell(S("F5")), S("川那部浩哉"));
    EXPECT_EQ(m.cell(S("H5")), S("2001"));
    EXPECT_EQ(m.cell(S("J5")), S("山と溪谷社"));
    EXPECT_EQ(m.cell(S("H6")), QString());  // 発刊年 0
    for (long r = 1; r <= m.ws->lastRow(); ++r)
        for (long c = 11; c <= 14; ++c) EXPECT_EQ(m.ws->text(int(r), int(c)), QString()) << A1(r, c).toStdString();
    expectPrinted(kDoteibunken, 1, S("昆虫"));

    // No document is added for this run; the two rows of the insect run above are still in the
    // table and are laid out anew.
    start(1, 3, 2);
    ASSERT_TRUE(runReport(1, 1, kDoteibunken)) << lastMessage.toStdString();
    const MadeReport k = reopen(kDoteibunken, S("ダム_同定文献一覧表_基図"));
    const long baseMapColumns[] = {1, 3, 4, 7, 10};
    for (int h = 0; h < 5; ++h) EXPECT_EQ(k.cell(A1(2, baseMapColumns[h])), header[h]) << h;
    EXPECT_EQ(k.cell(S("A5")), QString());
    EXPECT_EQ(k.cell(S("B5")), S("魚類"));
    // One cell holds author, year, title and publisher in that order, with two full-width spaces
    // between them.
    EXPECT_EQ(k.cell(S("C5")), S("川那部浩哉　　2001　　日本産淡水魚類図鑑 第1版　　山と溪谷社"));
    EXPECT_EQ(k.cell(S("C6")), S("川那部浩哉　　0　　日本産淡水魚類図鑑 第2版　　山と溪谷社"));
    for (long r = 1; r <= k.ws->lastRow(); ++r) EXPECT_EQ(k.ws->text(int(r), 12), QString()) << r;
    expectPrinted(kDoteibunken, 1, S("基図"));
}

TEST_F(DamLiteratureTest, FortyFourRowsFillAPageAndATallRowMovesOn)
{
    // 44 rows of 15 points fill rows 5 to 48 exactly (660 points). The 45th opens a second page at
    // row 49, whose four heading rows put the first data row at 53.
    for (int n : {44, 45}) {
        SCOPED_TRACE(n);
        start(1, 1);
        // Without this the second pass would add its 45 rows to the 44 of the first.
        output().Execute(S("DELETE FROM T_同定文献一覧表"));
        for (int i = 1; i <= n; ++i) addDocument(i);
        ASSERT_TRUE(runReport(1, 1, kDoteibunken)) << lastMessage.toStdString();
        const MadeReport m = reopen(kDoteibunken, S("ダム_同定文献一覧表_%1件").arg(n));
        EXPECT_EQ(m.printArea(), S("$A$1:$J$%1").arg(n == 44 ? 48 : 96));
        EXPECT_EQ(m.cell(S("A48")), S("44"));
        EXPECT_EQ(RowsHeight(m.ws, 5, 48), 660.0);
        EXPECT_EQ(m.cell(S("A53")), n == 45 ? S("45") : QString());
        EXPECT_EQ(m.rowBreaks(), n == 45 ? QList<int>{49} : QList<int>{});
    }
    // 42 rows of 15 points and a title of three lines (34 points): 664 points.
    start(1, 1);
    output().Execute(S("DELETE FROM T_同定文献一覧表"));
    for (int i = 1; i <= 42; ++i) addDocument(i);
    addDocument(43, 2001, S("長い文献名の一行目\n二行目\n三行目"));
    ASSERT_TRUE(runReport(1, 1, kDoteibunken)) << lastMessage.toStdString();
    const MadeReport m = reopen(kDoteibunken, S("ダム_同定文献一覧表_改ページ"));
    EXPECT_EQ(m.printArea(), S("$A$1:$J$96"));
    // Document 43 would bring the page to 664 of its 660 points, so it moves on whole and rows 47
    // and 48 stay empty.
    EXPECT_EQ(m.cell(S("A47")), QString());
    EXPECT_EQ(m.ws->rowHeight(47), 15.0);  // (660 − 630) / 2
    EXPECT_EQ(m.ws->rowHeight(48), 15.0);
    // The closing line is expected under row 46, the last one filled (document 42), at both the
    // left and right edge of the table.
    EXPECT_TRUE(BottomMedium(m, 46, 1));
    EXPECT_TRUE(BottomMedium(m, 46, 10));
    EXPECT_EQ(m.cell(S("A53")), S("43"));
    EXPECT_EQ(m.ws->rowHeight(53), 34.0);
    // The last page: its two lowest data rows hidden, the line under the lowest kept.
    EXPECT_EQ(m.ws->rowHeight(96), 0.0);
    // Row 53 at 34 points and 43 rows at 15 come to 679, 19 over the page. Hiding one row frees
    // only 15, so two go.
    EXPECT_EQ(m.ws->rowHeight(95), 0.0);
    EXPECT_EQ(m.ws->rowHeight(94), 15.0);
    EXPECT_TRUE(BottomMedium(m, 94, 1));
    // The row below the page takes a standard row and the 11 points hidden too many: 649 + 26 = 660 + 15.
    EXPECT_EQ(RowsHeight(m.ws, 53, 96), 649.0);
    EXPECT_EQ(m.ws->rowHeight(97), 26.0);
    expectPrinted(kDoteibunken, 2, S("改ページ"));
}

TEST_F(DamLiteratureTest, WithoutDocumentsTheSheetSaysSo)
{
    // The table gets no rows in this test, and the run still has to succeed and leave a sheet with
    // the message and the dam's name.
    start(1, 7);
    ASSERT_TRUE(runReport(1, 1, kDoteibunken)) << lastMessage.toStdString();
    const MadeReport m = reopen(kDoteibunken, S("ダム_同定文献一覧表_対象データなし"));
    EXPECT_EQ(m.cell(S("A3")), S("対象データがありません"));
    EXPECT_EQ(m.cell(S("G2")), ReportLib.KihonData.ダム名);
}

}  // namespace
