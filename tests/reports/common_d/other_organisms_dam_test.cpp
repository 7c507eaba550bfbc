// The other organisms list of the dam edition made through the report run:
// 29 rows of 21 points a page, the marks by group, the date forms, the
// identifier, a row that overflows and no data.

#include "reports/common_d/DamSheetsFixture.h"
#include "reports/sheets/common/OtherOrganismsList.h"

using namespace fendle;
using namespace fendle::test;

namespace {

// Writes records into one output table, has the report run turn them into a workbook and checks
// the reopened sheet's cells, row heights and breaks. Each test starts a project, sets up the
// table's rows, calls runReport and then reads the result through reopen. A page takes 34 sheet
// rows: five of headings and 29 of data, so data begins at row 6 on page 1 and at row 40 on page
// 2.
const QString kSonota = S("その他の生物確認状況一覧表");

class DamOtherOrganismsTest : public DamSheetsTest {
protected:
    // Photo and specimen are Values rather than flags so that a test can also store Null, other
    // numbers or text. The number given serves as both 出力順 and No, so records appear in the order
    // of their numbers and column A shows which one landed on a row.
    void addRecord(int no, const Value& photo = 1, const Value& specimen = 0, const QString& status = S("湖岸で確認"),
                   const QString& affiliation = S("株式会社ダム環境"))
    {
        insertRow(S("T_その他の生物確認状況一覧表"),
                  {S("出力順"), S("No"), S("調査項目名"), S("目名"), S("科名"), S("種名"), S("学名"), S("写真の有無"), S("標本の有無"),
                   S("地区番号"), S("確認日"), S("確認状況"), S("同定者氏名"), S("同定者所属")},
                  {no, no, S("魚類"), S("カメ目"), S("イシガメ科"), S("クサガメ"), S("Mauremys reevesii"), photo, specimen, S("St.1"),
                   Day(2016, 5, 12), status, S("川原花子"), affiliation});
    }
};

TEST_F(DamOtherOrganismsTest, TheCellsTheMarksByGroupAndTheDates)
{
    // noMark is what a stored 0 prints as. Group 3 is listed twice because the second number
    // decides there: 2 gives "×", 1 leaves the cell empty. Only group 2 expects the date with
    // points.
    struct Case {
        int bunya, shubetsu;
        QString noMark, date;
    } cases[] = {
        {1, 1, S("×"), S("2016年\n5月12日")}, {2, 1, S("×"), S("2016.\n5.12")}, {3, 2, S("×"), S("2016年\n5月12日")},
        {3, 1, S(""), S("2016年\n5月12日")},  {4, 1, S(""), S("2016年\n5月12日")}, {5, 1, S(""), S("2016年\n5月12日")},
        {6, 1, S(""), S("2016年\n5月12日")},  {7, 1, S(""), S("2016年\n5月12日")},
    };
    for (const Case& c : cases) {
        // The trace reads as two digits: 32 is group 3 with shubetsu 2.
        SCOPED_TRACE(c.bunya * 10 + c.shubetsu);
        start(1, c.bunya, c.shubetsu);
        output().Execute(S("DELETE FROM T_その他の生物確認状況一覧表"));
        addRecord(1, 1, 0);
        // An empty affiliation must drop the brackets and the line break too, which R7 checks
        // against R6.
        addRecord(2, 0, Value::null(), S("湖岸"), S(""));
        addRecord(3, 2, S("x"));
        ASSERT_TRUE(runReport(1, 7, kSonota)) << lastMessage.toStdString();
        const MadeReport m = reopen(kSonota, S("ダム_その他の生物_%1_%2").arg(c.bunya).arg(c.shubetsu));
        ASSERT_TRUE(m.ws);
        EXPECT_EQ(m.printArea(), S("$A$1:$R$34"));
        const QStringList header = headerValues(true);
        const long columns[] = {1, 5, 10, 14, 17};
        for (int h = 0; h < 5; ++h) EXPECT_EQ(m.cell(A1(2, columns[h])), header[h]) << h;
        EXPECT_EQ(m.cell(S("K6")), S("○"));
        EXPECT_EQ(m.cell(S("L6")), c.noMark);
        EXPECT_EQ(m.cell(S("K7")), c.noMark);
        EXPECT_EQ(m.cell(S("L7")), QString());  // Null
        EXPECT_EQ(m.cell(S("K8")), QString());  // neither 1 nor 0
        EXPECT_EQ(m.cell(S("L8")), QString());
        EXPECT_EQ(m.cell(S("O6")), c.date);
        if (c.bunya == 1) {
            EXPECT_EQ(m.cell(S("A6")), S("1"));
            EXPECT_EQ(m.cell(S("B6")), S("魚類"));
            EXPECT_EQ(m.cell(S("D6")), S("カメ目"));
            EXPECT_EQ(m.cell(S("F6")), S("イシガメ科"));
            EXPECT_EQ(m.cell(S("H6")), S("クサガメ"));
            EXPECT_EQ(m.cell(S("J6")), S("Mauremys reevesii"));
            EXPECT_EQ(m.cell(S("M6")), S("St.1"));
            EXPECT_EQ(m.cell(S("P6")), S("湖岸で確認"));
            EXPECT_EQ(m.cell(S("R6")), S("川原花子\n(株式会社ダム環境)"));
            EXPECT_EQ(m.cell(S("R7")), S("川原花子"));
            // Column 19 is the first one right of the print area, which ends at R; no text may
            // remain there.
            for (long r = 1; r <= m.ws->lastRow(); ++r) EXPECT_EQ(m.ws->text(int(r), 19), QString()) << r;
            expectPrinted(kSonota, 1, S("魚類"));
        }
    }
}

TEST_F(DamOtherOrganismsTest, TwentyNineRowsFillAPageAndARowThatNoLongerFitsMoves)
{
    for (int n : {29, 30}) {
        SCOPED_TRACE(n);
        start(1, 5);
        // Each pass numbers its records from 1 again, so rows of the pass before must not remain.
        output().Execute(S("DELETE FROM T_その他の生物確認状況一覧表"));
        // The short status and empty affiliation keep each row at the 21 points that the total of
        // 609 (29 × 21) relies on.
        for (int i = 1; i <= n; ++i) addRecord(i, 1, 0, S("湖岸"), S(""));
        ASSERT_TRUE(runReport(1, 7, kSonota)) << lastMessage.toStdString();
        const MadeReport m = reopen(kSonota, S("ダム_その他の生物_%1件").arg(n));
        EXPECT_EQ(m.printArea(), S("$A$1:$R$%1").arg(n == 29 ? 34 : 68));
        EXPECT_EQ(m.cell(S("A34")), S("29"));
        EXPECT_EQ(RowsHeight(m.ws, 6, 34), 609.0);
        EXPECT_EQ(m.cell(S("A40")), n == 30 ? S("30") : QString());
        // The break is named by the first row of the new page: 34 + 1 = 35.
        EXPECT_EQ(m.rowBreaks(), n == 30 ? QList<int>{35} : QList<int>{});
    }
    // 27 standard rows and a 確認状況 of five lines (56 points): 623 points.
    start(1, 5);
    output().Execute(S("DELETE FROM T_その他の生物確認状況一覧表"));
    for (int i = 1; i <= 27; ++i) addRecord(i, 1, 0, S("湖岸"), S(""));
    addRecord(28, 1, 0, Lines(5), S(""));
    ASSERT_TRUE(runReport(1, 7, kSonota)) << lastMessage.toStdString();
    const MadeReport m = reopen(kSonota, S("ダム_その他の生物_改ページ"));
    EXPECT_EQ(m.printArea(), S("$A$1:$R$68"));
    EXPECT_EQ(m.cell(S("A33")), QString());
    EXPECT_EQ(m.ws->rowHeight(33), 21.0);  // (609 − 567) / 2
    EXPECT_EQ(m.ws->rowHeight(34), 21.0);
    // The closing border moves up to row 32, the 27th record, because rows 33 and 34 stay empty.
    EXPECT_TRUE(BottomMedium(m, 32, 1));
    EXPECT_TRUE(BottomMedium(m, 32, 18));
    EXPECT_EQ(m.cell(S("A40")), S("28"));
    EXPECT_EQ(m.ws->rowHeight(40), 56.0);
    // The last page's rows hide two empty rows for the 35 points the tall
    // one took over its 21; the 7 left over go to the row below the block
    // (the page row 35 the list names), so the rows with it keep the block's
    // height and that row's 21.
    EXPECT_EQ(RowsHeight(m.ws, 40, 68), 602.0);
    // 21 points of its own and the 7 left over: 2 × 21 − 35.
    EXPECT_EQ(m.ws->rowHeight(69), 28.0);
    EXPECT_EQ(RowsHeight(m.ws, 40, 69), 609.0 + 21.0);
    expectPrinted(kSonota, 2, S("改ページ"));
}

TEST_F(DamOtherOrganismsTest, WithoutRecordsTheSheetSaysSoAndACancelSavesNothing)
{
    start(1, 2);
    ASSERT_TRUE(runReport(1, 7, kSonota)) << lastMessage.toStdString();
    const MadeReport m = reopen(kSonota, S("ダム_その他の生物_対象データなし"));
    EXPECT_EQ(m.cell(S("A3")), S("対象データがありません"));
    EXPECT_EQ(m.cell(S("N2")), ReportLib.KihonData.ダム名);

    // Forty records need more than one page, so the cancelled run has real rows to lay out.
    for (int i = 1; i <= 40; ++i) addRecord(i);
    cancelInTheModule();
    EXPECT_FALSE(runReport(1, 7, kSonota));
    // This holds only if no file of that name is left from the run above.
    EXPECT_FALSE(QFileInfo::exists(reportFile(kSonota)));
}

}  // namespace
