// The advice and interview sheet (one page per interview with its staff and
// three or two text boxes) and the field survey overview sheet (one block of
// two text boxes per entry), made through the report run in both editions.

#include "reports/common_a/CommonSheetsFixture.h"
#include "reports/sheets/common/AdviceInterviewSheet.h"
#include "reports/sheets/common/FieldSurveyOverview.h"
#include "reports/ReportCells.h"

using namespace fendle;
using namespace fendle::test;

namespace {


// The title is part of the file name in reportFile, the one sheet name reopen expects and the key
// under which boxTexts finds the drawing texts, so it has to match the run's spelling exactly.
const QString kInterview = S("助言聞き取り等調査票");
const QString kOverview = S("現地調査結果の概要");

// 30 December 1899 is day zero of Access dates, so the value holds a time of day without a
// calendar date.
Value Time(int h, int m) { return Value(QDateTime(QDate(1899, 12, 30), QTime(h, m))); }

// Supplies interviews and their staff. The interview's number goes into each text that ends up in
// a box, so a text landing in another page's box is recognised.
class InterviewTest : public CommonSheetsTest {
protected:
    // An interview as the edit phase copies it; its texts carry the interview's number.
    void addInterview(int order, int number, Value day, Value from, Value to)
    {
        // Columns of both editions are filled in the same row: 重要種などの情報 and その他 for the river
        // boxes, 生息状況 and 重要種に関する情報 for the dam boxes. A sheet that reads the other edition's
        // column shows a different text instead of an empty box.
        insertRow(S("T_助言聞き取り等調査票"),
                  {S("出力順"), S("整列番号"), S("相手氏名"), S("相手所属"), S("年月日"), S("時間1"), S("時間2"), S("場所"),
                   S("指導助言の内容"), S("重要種などの情報"), S("その他"), S("生息状況"), S("重要種に関する情報")},
                  {order, number, S("河川一郎%1").arg(number), S("利根川漁業協同組合"), day, from, to, S("利根大堰 管理棟"),
                   S("指導助言の内容%1\r\n二行目").arg(number), S("重要種などの情報%1").arg(number), S("その他%1").arg(number),
                   S("生息状況%1").arg(number), S("重要種に関する情報%1").arg(number)});
    }
    void addStaff(int interview, int order, const QString& name, const QString& affiliation, int tableNo = 2006)
    {
        // 調査地区 carries the interview's number here. The table also holds the staff of other
        // sheets, so テーブル番号 has to match as well.
        insertRow(S("T_調査担当者一覧"), {S("調査地区"), S("テーブル番号"), S("整列番号"), S("氏名"), S("所属")},
                  {interview, tableNo, order, name, affiliation});
    }
    // The expected texts of the page's boxes.
    static QStringList boxesOf(int number, const QStringList& fields)
    {
        QStringList out;
        // The advice text was stored with CR LF and comes back with LF alone. For number 2 it
        // reads 指導助言の内容2, a line feed, 二行目, while 生息状況 becomes 生息状況2.
        for (const QString& f : fields)
            out << (f == S("指導助言の内容") ? S("指導助言の内容%1\n二行目").arg(number) : f + QString::number(number));
        return out;
    }
};

// The interviews cover a full date with both times, no date or time at all, and a missing end
// time; the staff cover more persons than rows, no staff, and a person without an affiliation.
TEST_F(InterviewTest, ThreeInterviewsMakeThreePagesWithTheirStaffDatesAndBoxes)
{
    start(0, 1);
    addInterview(1, 1, Day(2015, 6, 3), Time(9, 5), Time(11, 30));
    addInterview(2, 2, Value::null(), Value::null(), Value::null());
    addInterview(3, 3, Day(2015, 11, 20), Time(13, 0), Value::null());
    // Six persons at the first interview, none at the second, two at the third.
    const QStringList names = {S("水辺太郎"), S("川原花子"), S("鮎川次郎"), S("岩魚三郎"), S("山女四郎"), S("鯉沼五郎")};
    // The affiliation changes after the fourth person, so the three persons who share the last
    // staff row come from two firms, the second of them twice. F11 must still name each firm once.
    for (int k = 0; k < 6; ++k) addStaff(1, k + 1, names[k], k < 4 ? S("株式会社利根環境") : S("北関東生物研究所"));
    addStaff(3, 1, S("鮒田六郎"), QString());
    addStaff(3, 2, S("鰻谷七子"), S("株式会社利根環境"));
    // It has the number of the second interview, so the table number alone keeps it out of rows 57
    // to 60.
    addStaff(2, 1, S("別表の担当者"), S("魚類調査"), 3008);  // another sheet's staff
    ASSERT_TRUE(runReport(0, 3, kInterview)) << lastMessage.toStdString();
    const MadeReport m = reopen(kInterview, S("助言聞き取り等調査票_3件"));
    ASSERT_TRUE(m.ws);
    using L = SidojyogenSheet;
    // 3 pages of 49 rows give 147; pages start at rows 50 and 99, and no break follows the last
    // page.
    EXPECT_EQ(m.printArea(), S("$A$1:$H$147"));
    EXPECT_EQ(m.rowBreaks(), QList<int>({50, 99}));
    const QStringList header = headerValues(false);
    // The same cells are checked with an offset per page: for p = 1 top is 49, so the header is
    // read in row 51 and the interview's number in row 53.
    for (int p = 0; p < 3; ++p) {
        const long top = p * L::kPageHeight;
        SCOPED_TRACE(p);
        EXPECT_EQ(m.cell(A1(top + 2, 1)), header[0]);
        EXPECT_EQ(m.cell(A1(top + 2, 3)), header[1]);
        EXPECT_EQ(m.cell(A1(top + 2, 4)), header[2]);
        EXPECT_EQ(m.cell(A1(top + 2, 7)), header[3]);
        EXPECT_EQ(m.cell(A1(top + 2, 8)), S("2024"));
        EXPECT_EQ(m.cell(A1(top + 4, 2)), QString::number(p + 1));
        EXPECT_EQ(m.cell(A1(top + 6, 2)), S("河川一郎%1").arg(p + 1));
        EXPECT_EQ(m.cell(A1(top + 6, 6)), S("利根川漁業協同組合"));
        EXPECT_EQ(m.cell(A1(top + 13, 2)), S("利根大堰 管理棟"));
    }
    // Hours have no leading zero, minutes have two digits. The cell is 49 rows lower on each
    // following page, B61 and B110. There a null time reads 0時00分, and a null day leaves just the
    // blank that separates it from the times.
    EXPECT_EQ(m.cell(S("B12")), S("2015年6月3日 9時05分～11時30分"));
    EXPECT_EQ(m.cell(S("B61")), S(" 0時00分～0時00分"));
    EXPECT_EQ(m.cell(S("B110")), S("2015年11月20日 13時00分～0時00分"));
    // Staff: one person a row, the fourth and later sharing the last row.
    EXPECT_EQ(m.cell(S("B8")), names[0]);
    EXPECT_EQ(m.cell(S("B9")), names[1]);
    EXPECT_EQ(m.cell(S("B10")), names[2]);
    EXPECT_EQ(m.cell(S("F10")), S("株式会社利根環境"));
    EXPECT_EQ(m.cell(S("B11")), S("岩魚三郎、山女四郎、鯉沼五郎"));
    EXPECT_EQ(m.cell(S("F11")), S("株式会社利根環境、北関東生物研究所"));
    for (long r = 57; r <= 60; ++r) {  // the second interview keeps the template's staff rows
        EXPECT_EQ(m.cell(A1(r, 2)), QString()) << r;
        EXPECT_EQ(m.cell(A1(r, 6)), QString()) << r;
    }
    EXPECT_EQ(m.cell(S("B106")), S("鮒田六郎"));
    EXPECT_EQ(m.cell(S("F106")), QString());
    EXPECT_EQ(m.cell(S("F107")), S("株式会社利根環境"));
    EXPECT_EQ(m.cell(S("B108")), QString());
    // The boxes: three a page, page p owning shapes 3p + 1 to 3p + 3.
    const QStringList fields = SidojyogenBoxFields(false, 0, 1);
    EXPECT_EQ(fields, QStringList({S("指導助言の内容"), S("重要種などの情報"), S("その他")}));
    EXPECT_EQ(boxTexts(m, kInterview), boxesOf(1, fields) + boxesOf(2, fields) + boxesOf(3, fields));
    ASSERT_EQ(m.ws->shapeCount(), 9);
    // The position proves which page owns a shape: boxes 4 to 6 have to start on page 2, from row
    // 50 to above row 99.
    for (int k = 4; k <= 6; ++k) {
        const double top = m.ws->shapeTop(m.ws->shape(k));
        EXPECT_GE(top, m.ws->rowTop(50)) << k;
        EXPECT_LT(top, m.ws->rowTop(99)) << k;
    }
    EXPECT_EQ(m.ws->shape(4)->text, S("指導助言の内容2\n二行目"));
    // The report workbook keeps the template's font, so every box still spans
    // columns A to H, stopping short of the edge by what LibreOffice reads the columns narrower.
    EXPECT_EQ(m.wb->defaultFont().size, 9.0);
    // Column 9 is I, so its left edge is the right edge of H. A box may end 6 to 10 percent short
    // of it.
    for (int k = 1; k <= 9; ++k) {
        const double right = m.ws->shapeLeft(m.ws->shape(k)) + m.ws->shape(k)->width;
        EXPECT_LE(right, m.ws->columnLeft(9) * 0.94) << k;
        EXPECT_GE(right, m.ws->columnLeft(9) * 0.90) << k;
    }
}

// Both groups run in the dam edition with the same kind of interviews, so the difference in the
// boxes comes from the group: 9 shapes for group 2, 6 for group 7.
TEST_F(InterviewTest, TheDamEditionFillsItsOwnBoxesAndThePlanktonSheetTwo)
{
    struct Case {
        int bunya;
        QStringList fields;
    };
    const Case cases[] = {
        {2, {S("指導助言の内容"), S("生息状況"), S("重要種に関する情報")}},
        {7, {S("指導助言の内容"), S("生息状況")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bunya);
        start(1, c.bunya);
        // start clears just the survey header tables, so without this the second group would find
        // six interviews instead of three.
        output().Execute(S("DELETE FROM T_助言聞き取り等調査票"));
        for (int i = 1; i <= 3; ++i) addInterview(i, i, Day(2016, 7, i), Time(10, 0), Time(12, 15));
        ASSERT_TRUE(runReport(0, 3, kInterview)) << lastMessage.toStdString();
        const MadeReport m = reopen(kInterview, S("助言聞き取り等調査票_ダム_%1").arg(c.bunya));
        ASSERT_TRUE(m.ws);
        EXPECT_EQ(m.printArea(), S("$A$1:$H$147"));
        EXPECT_EQ(m.cell(S("G2")), ReportLib.KihonData.ダム名);
        EXPECT_EQ(m.cell(S("G51")), ReportLib.KihonData.ダム名);
        EXPECT_EQ(m.cell(S("B61")), S("2016年7月2日 10時00分～12時15分"));
        EXPECT_EQ(SidojyogenBoxFields(c.bunya == 7, 1, c.bunya), c.fields);
        EXPECT_EQ(boxTexts(m, kInterview), boxesOf(1, c.fields) + boxesOf(2, c.fields) + boxesOf(3, c.fields));
        ASSERT_EQ(m.ws->shapeCount(), 3 * int(c.fields.size()));
        // The second page's boxes: shapes 4-6, or 3 and 4 on the plankton sheet.
        const int first = int(c.fields.size()) + 1;
        EXPECT_EQ(m.ws->shape(first)->text, S("指導助言の内容2\n二行目"));
        EXPECT_EQ(m.ws->shape(first + 1)->text, S("生息状況2"));
    }
}

TEST_F(InterviewTest, WithoutInterviewsTheSheetSaysSo)
{
    start(0, 4);
    ASSERT_TRUE(runReport(0, 3, kInterview));
    const MadeReport m = reopen(kInterview, S("助言聞き取り等調査票_対象データなし"));
    EXPECT_EQ(m.cell(S("A3")), S("対象データがありません"));
    EXPECT_EQ(m.cell(S("A2")), headerValues(false)[0]);
    // The template's page remains with its three boxes, each of them without text.
    EXPECT_EQ(boxTexts(m, kInterview), QStringList({S(""), S(""), S("")}));
}

// ------------------------------------------------------------ 現地調査結果の概要

class OverviewTest : public CommonSheetsTest {
protected:
    void addEntries(int n)
    {
        for (int i = 1; i <= n; ++i)
            insertRow(S("T_現地調査結果の概要"), {S("出力順"), S("概要"), S("重要種に関する情報")},
                      {i, S("第%1回 現地調査の概要。\r\n利根川本川で投網とタモ網による採集を行った。").arg(i),
                       S("重要種 %1 種を確認した。").arg(i)});
    }
};

// A block is 63 rows long below 3 top rows, so the breaks stand at 63e + 4: 67, 130 and 193. The
// last entry has its break too, unlike the last page of the interview sheet.
TEST_F(OverviewTest, EveryEntryTakesABlockOfTwoBoxesEndedByAPageBreak)
{
    using L = GenchigaiyoSheet;
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        start(0, 2);
        // The second turn starts the same project again, and the entry of the first would
        // otherwise be listed with its three.
        output().Execute(S("DELETE FROM T_現地調査結果の概要"));
        addEntries(n);
        ASSERT_TRUE(runReport(1, 6, kOverview)) << lastMessage.toStdString();
        const MadeReport m = reopen(kOverview, S("現地調査結果の概要_%1件").arg(n));
        ASSERT_TRUE(m.ws);
        EXPECT_TRUE(m.printArea().isEmpty()) << m.printArea().toStdString();
        QList<int> breaks;
        for (int e = 1; e <= n; ++e) breaks << int(L::kBlockRows * e + L::kTopRows + 1);
        EXPECT_EQ(m.rowBreaks(), breaks);  // 67 (and 130, 193)
        QStringList texts;
        for (int i = 1; i <= n; ++i)
            texts << S("第%1回 現地調査の概要。\n利根川本川で投網とタモ網による採集を行った。").arg(i) << S("重要種 %1 種を確認した。").arg(i);
        EXPECT_EQ(boxTexts(m, kOverview), texts);
        // The block's captions are copied along; the survey header stands once.
        for (int e = 0; e < n; ++e) EXPECT_EQ(m.cell(A1(L::kBlockRows * e + 4, 1)), S("現地調査結果の概要")) << e;
        EXPECT_EQ(m.cell(S("A2")), headerValues(false)[0]);
        EXPECT_EQ(m.cell(S("M2")), headerValues(false)[3]);
        if (n == 3) {
            // Entry 3 owns shapes 5 and 6, in its block of rows 130-192.
            ASSERT_EQ(m.ws->shapeCount(), 6);
            for (int k : {5, 6}) {
                EXPECT_GE(m.ws->shapeTop(m.ws->shape(k)), m.ws->rowTop(130)) << k;
                EXPECT_LT(m.ws->shapeTop(m.ws->shape(k)), m.ws->rowTop(193)) << k;
            }
            EXPECT_EQ(m.ws->shape(6)->text, S("重要種 3 種を確認した。"));
        }
    }
}

// addEntries fills 重要種に関する情報 for these entries as well, so the empty second box of each block
// shows that the plankton sheet leaves the field out.
TEST_F(OverviewTest, PlanktonFillsOnlyTheOverviewBox)
{
    start(1, 7);
    addEntries(2);
    ASSERT_TRUE(runReport(1, 6, kOverview)) << lastMessage.toStdString();
    const MadeReport m = reopen(kOverview, S("現地調査結果の概要_プランクトン"));
    EXPECT_EQ(boxTexts(m, kOverview), QStringList({S("第1回 現地調査の概要。\n利根川本川で投網とタモ網による採集を行った。"), S(""),
                                                   S("第2回 現地調査の概要。\n利根川本川で投網とタモ網による採集を行った。"), S("")}));
    EXPECT_EQ(m.cell(S("M2")), ReportLib.KihonData.ダム名);
}

// The same empty table gives two different notices, and each half also checks that the other
// edition's place stays empty.
TEST_F(OverviewTest, WithoutEntriesTheRiverSheetSaysSoInItsFirstBoxTheDamSheetInA3)
{
    start(0, 5);
    ASSERT_TRUE(runReport(1, 6, kOverview));
    const MadeReport river = reopen(kOverview, S("現地調査結果の概要_対象データなし_河川"));
    EXPECT_EQ(boxTexts(river, kOverview), QStringList({S("対象データがありません"), S("")}));
    EXPECT_EQ(river.cell(S("A3")), QString());
    start(1, 5);
    ASSERT_TRUE(runReport(1, 6, kOverview));
    const MadeReport dam = reopen(kOverview, S("現地調査結果の概要_対象データなし_ダム"));
    EXPECT_EQ(boxTexts(dam, kOverview), QStringList({S(""), S("")}));
    EXPECT_EQ(dam.cell(S("A3")), S("対象データがありません"));
}

}  // namespace
