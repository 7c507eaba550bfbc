// The literature sheets made through the report run: the existing literature
// list (42 documents a page), the identification literature list (44 rows of
// 15 points, measured), the literature abstract record sheet in every layout
// of both editions; their year cells, no-data pages and a cancelled run.

#include "reports/common_a/CommonSheetsFixture.h"
#include "reports/frame/ReportDispatch.h"
#include "reports/sheets/common/ExistingLiteratureList.h"
#include "reports/sheets/common/IdentificationLiteratureList.h"
#include "reports/sheets/common/LiteratureAbstractSheet.h"
#include "reports/ReportCells.h"

#include <QTimer>

using namespace fendle;
using namespace fendle::test;

namespace {
namespace common_literature {


// Each string picks the report in runReport and is handed to reopen to read the result back; the
// abstract's name is also the name of its worksheet in the template workbook.
const QString kKiobunken = S("既往文献一覧表");
const QString kDoteibunken = S("同定文献一覧表");
const QString kBunkenGaiyo = S("文献概要記録票");

// The helpers only add rows and never clear a table, so a test that runs several counts in a loop
// has to empty the table itself between passes.
class LiteratureTest : public CommonSheetsTest {
protected:
    // Documents 1..n of the existing literature list, as the edit phase numbers them.
    void addExistingLiterature(int n)
    {
        // The year runs from 1990 to 2019 and wraps: k = 29 gives 2019, k = 30 gives 1990 again.
        // It is never zero, so every document has a year to show.
        for (int k = 1; k <= n; ++k)
            insertRow(S("T_既往文献一覧表"), {S("出力順"), S("文献No"), S("文献名"), S("著者名"), S("発行年"), S("発行元"), S("入手先")},
                      {k, k, S("利根川水系河川水辺の国勢調査報告書（魚類）第%1集").arg(k), S("関東地方整備局 河川環境課"),
                       1990 + k % 30, S("国土交通省関東地方整備局"), S("利根川上流河川事務所")});
    }
    void addIdentificationLiterature(int n, const QString& title = QString())
    {
        // 出力順 and 整列番号 are both k, while 文献番号 is 100 + k, so a sheet showing 文献番号 in its number
        // column would fail the checks. An empty title, which is the default, gives each row its
        // own numbered title; any other title is shared by all rows.
        for (int k = 1; k <= n; ++k)
            insertRow(S("T_同定文献一覧表"), {S("出力順"), S("整列番号"), S("文献番号"), S("文献名"), S("著者名"), S("発刊年"), S("発行機関"), S("分類群")},
                      {k, k, 100 + k, title.isEmpty() ? S("日本産淡水魚類図鑑 第%1版").arg(k) : title, S("川那部浩哉"), 2001,
                       S("山と溪谷社"), S("魚類")});
    }
    void cancelInTheModule()
    {
        // Replaces the dispatch step. The timer is queued before the module starts but can fire
        // only when events are processed, so the flag is still unset when the module takes over
        // and the cancel arrives in the middle of its work.
        ReportLib.DispatchForTest = [](int16_t yosiki, const ChohyoEntry& e) {
            // The first pending events the module lets run bring the cancel.
            QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
            // The real dispatch still runs, so the module under test does its normal work and only
            // the cancel is added.
            return DispatchByYosiki(yosiki, e);
        };
    }
};

// ----------------------------------------------------------------- 既往文献一覧表

TEST_F(LiteratureTest, ExistingLiteratureFillsFortyTwoRowsAPageAndStartsAPageForTheFortyThird)
{
    // 42 documents fill one page exactly and 43 need one row more, so the pair checks both sides
    // of the page limit.
    for (int n : {42, 43}) {
        SCOPED_TRACE(n);
        start(0, 1);
        // Without this the second pass would count the 42 rows of the first as well as its own 43.
        output().Execute(S("DELETE FROM T_既往文献一覧表"));
        addExistingLiterature(n);
        ASSERT_TRUE(runReport(0, 1, kKiobunken)) << lastMessage.toStdString();
        EXPECT_EQ(lastMessage, S("終了しました。\r\n出力した帳票を開きますか？"));
        const MadeReport m = reopen(kKiobunken, S("既往文献一覧表_%1件").arg(n));
        ASSERT_TRUE(m.ws);
        using L = KiobunkenSheet;
        const long pages = n == 42 ? 1 : 2;
        EXPECT_EQ(m.printArea(), S("$A$1:$T$%1").arg(pages * L::kPageHeight));
        // A break is given as the first row of the new page: pages are 48 rows high, so the second
        // begins at row 49.
        EXPECT_EQ(m.rowBreaks(), n == 42 ? QList<int>{} : QList<int>{49});
        for (int k = 1; k <= n; ++k) {
            // FixedPageRow takes a record index from zero, hence k - 1. Document 1 lands on row 6,
            // below five header rows, document 42 on row 47, and document 43 on the second page at
            // 48 + 6 = 54.
            const long row = FixedPageRow({L::kPageHeight, L::kHeaderRows, L::kRecordsPerPage, 1, L::kLastColumn}, k - 1);
            EXPECT_EQ(m.cell(A1(row, 1)), QString::number(k)) << k;
            EXPECT_EQ(m.cell(A1(row, 2)), S("利根川水系河川水辺の国勢調査報告書（魚類）第%1集").arg(k));
            EXPECT_EQ(m.cell(A1(row, 8)), S("関東地方整備局 河川環境課"));
            EXPECT_EQ(m.cell(A1(row, 12)), QString::number(1990 + k % 30));
            EXPECT_EQ(m.cell(A1(row, 14)), S("国土交通省関東地方整備局"));
            EXPECT_EQ(m.cell(A1(row, 17)), S("利根川上流河川事務所"));
        }
        if (n == 43) {
            // The literal address checks the 43rd document without FixedPageRow, so a wrong row
            // from that function could not hide in both the report and the expectation.
            EXPECT_EQ(m.cell(S("A54")), S("43"));
        }
        // The survey header on every page, the headings copied along.
        const QStringList header = headerValues(false);
        for (long p = 0; p < pages; ++p) {
            const long top = p * L::kPageHeight;
            EXPECT_EQ(m.cell(A1(top + 2, 1)), header[0]);
            EXPECT_EQ(m.cell(A1(top + 2, 5)), header[1]);
            EXPECT_EQ(m.cell(A1(top + 2, 9)), header[2]);
            EXPECT_EQ(m.cell(A1(top + 2, 13)), header[3]);
            EXPECT_EQ(m.cell(A1(top + 2, 17)), S("2024"));
            EXPECT_EQ(m.cell(A1(top + 4, 2)), S("文献名"));
            // Documents take rows 6 to 47 of a page; row 48, its last, must stay empty even when
            // the page is full.
            EXPECT_EQ(m.cell(A1(top + 48, 1)), QString());
        }
        // 著者名 takes the width of columns E to G.
        EXPECT_NEAR(m.ws->columnWidth(8), m.ws->columnWidth(5) + m.ws->columnWidth(6) + m.ws->columnWidth(7), 0.02);
        // Every written cell holds text.
        EXPECT_EQ(m.cells.value(S("L6")).toObject().value(S("t")).toString(), S("s"));
    }
}

TEST_F(LiteratureTest, AYearIsWrittenOnlyWhenItIsANumberOtherThanZero)
{
    start(1, 2);  // dam edition, benthic animals: the header takes the dam's name
    // Null, zero, an empty text and a word all leave the cell empty. A number is shown, and one
    // held as text with blanks around it comes out trimmed.
    const struct {
        Value year;
        QString shown;
    } cases[] = {{Value::null(), S("")}, {Value(0), S("")}, {Value(S("")), S("")}, {Value(S("不明")), S("")},
                 {Value(1998), S("1998")}, {Value(S(" 2003 ")), S("2003")}};
    // Counts the cases from 1 as 出力順 and sort number, so sheet order equals array order. After the
    // loop it holds the number of cases and bounds the checks below.
    int k = 0;
    for (const auto& c : cases) {
        ++k;
        insertRow(S("T_既往文献一覧表"), {S("出力順"), S("文献No"), S("文献名"), S("発行年")}, {k, k, S("文献%1").arg(k), c.year});
        insertRow(S("T_同定文献一覧表"), {S("出力順"), S("整列番号"), S("文献名"), S("発刊年")}, {k, k, S("文献%1").arg(k), c.year});
        insertRow(S("T_文献概要記録票"), {S("出力順"), S("整列番号"), S("文献名"), S("発行年1")}, {k, k, S("文献%1").arg(k), c.year});
    }
    ASSERT_TRUE(runReport(0, 1, kKiobunken)) << lastMessage.toStdString();
    ASSERT_TRUE(runReport(0, 2, kBunkenGaiyo)) << lastMessage.toStdString();
    const MadeReport list = reopen(kKiobunken, S("既往文献一覧表_発行年"));
    const MadeReport abstracts = reopen(kBunkenGaiyo, S("文献概要記録票_発行年"));
    EXPECT_EQ(list.cell(S("M2")), ReportLib.KihonData.ダム名);
    // Two empty strings would also pass the comparison above, so the dam's name must be shown to
    // hold something.
    EXPECT_FALSE(ReportLib.KihonData.ダム名.isEmpty());
    for (int i = 0; i < k; ++i) {
        // The list has one row per document from row 6.
        EXPECT_EQ(list.cell(A1(6 + i, 12)), cases[i].shown) << i;
        // The abstract has one page of 49 rows per document, with the year in E5 of the page: the
        // sixth case, i = 5, is read at row 250.
        EXPECT_EQ(abstracts.cell(A1(49 * i + 5, 5)), cases[i].shown) << i;
    }
    // The identification list is a river-edition report: the same project in the river edition.
    start(0, 2);
    // The rows inserted before the second start must still be in the table here, since the
    // expected years come from them.
    ASSERT_TRUE(runReport(1, 1, kDoteibunken)) << lastMessage.toStdString();
    const MadeReport ident = reopen(kDoteibunken, S("同定文献一覧表_発刊年"));
    // This list has four header rows, one fewer than the existing literature list, so its first
    // document is on row 5.
    for (int i = 0; i < k; ++i) EXPECT_EQ(ident.cell(A1(5 + i, 6)), cases[i].shown) << i;
}

TEST_F(LiteratureTest, WithoutDocumentsTheSheetSaysSoUnderItsHeader)
{
    start(0, 3);
    ASSERT_TRUE(runReport(0, 1, kKiobunken));
    ASSERT_TRUE(runReport(1, 1, kDoteibunken));
    ASSERT_TRUE(runReport(0, 2, kBunkenGaiyo));
    for (const QString& name : {kKiobunken, kDoteibunken, kBunkenGaiyo}) {
        SCOPED_TRACE(name.toStdString());
        const MadeReport m = reopen(name, name + S("_対象データなし"));
        ASSERT_TRUE(m.ws);
        EXPECT_EQ(m.cell(S("A3")), S("対象データがありません"));
        EXPECT_EQ(m.cell(S("A2")), headerValues(false)[0]);
        // The bound covers both page heights: 48 rows for the two lists and 49 for the abstract
        // sheet.
        EXPECT_EQ(m.ws->lastRow() <= 49, true);  // one page, nothing copied
        EXPECT_EQ(m.rowBreaks(), QList<int>{});
    }
    // The existing literature list keeps 著者名 at its template width; the
    // abstract sheet of the river edition stops wrapping C4.
    const MadeReport list = reopen(kKiobunken, S("既往文献一覧表_対象データなし"));
    // With documents present, column H is widened to the sum of E to G; here it must still be
    // narrower than that sum.
    EXPECT_LT(list.ws->columnWidth(8), list.ws->columnWidth(5) + list.ws->columnWidth(6) + list.ws->columnWidth(7));
    const MadeReport abstracts = reopen(kBunkenGaiyo, S("文献概要記録票_対象データなし"));
    EXPECT_FALSE(abstracts.ws->style(4, 3).align.wrap);
    // The same wrap setting as above, read this time from the cell's entry in m.cells, where it is
    // the third item of the align array.
    EXPECT_FALSE(abstracts.cells.value(S("C4")).toObject().value(S("align")).toArray().at(2).toBool());
    // The three text boxes of the page stay on the sheet and are emptied, so no template text is
    // left in them.
    EXPECT_EQ(boxTexts(abstracts, kBunkenGaiyo), QStringList({S(""), S(""), S("")}));
}

TEST_F(LiteratureTest, ACancelInTheListStopsTheRunAndSavesNothing)
{
    start(0, 1);
    // Fifty documents are more than one page holds, so the run is stopped while it has real work
    // to do.
    addExistingLiterature(50);
    cancelInTheModule();
    // Two reports are asked for and the numbers pair with the names by position. The cancel raised
    // during the first must also keep the second from being saved.
    runReports(0, {1, 2}, {kKiobunken, kBunkenGaiyo});
    EXPECT_EQ(lastMessage, S("中断しました。"));
    // Hidden files are listed too, so a temporary file with a leading dot would also fail the
    // test. The list is empty as well when the folder was never created.
    EXPECT_TRUE(QDir(data.path() + u'/' + project.kanri + S("/output")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// ----------------------------------------------------------------- 同定文献一覧表

TEST_F(LiteratureTest, IdentificationLiteratureFillsFortyFourRowsAPage)
{
    using L = DoteibunkenSheet;
    for (int n : {44, 45}) {
        SCOPED_TRACE(n);
        start(0, 1);
        output().Execute(S("DELETE FROM T_同定文献一覧表"));
        addIdentificationLiterature(n);
        ASSERT_TRUE(runReport(1, 1, kDoteibunken)) << lastMessage.toStdString();
        const MadeReport m = reopen(kDoteibunken, S("同定文献一覧表_%1件").arg(n));
        ASSERT_TRUE(m.ws);
        const long pages = n == 44 ? 1 : 2;
        EXPECT_EQ(m.printArea(), S("$A$1:$L$%1").arg(pages * L::kPageHeight));
        EXPECT_EQ(m.rowBreaks(), n == 44 ? QList<int>{} : QList<int>{49});
        for (long r = 5; r <= pages * L::kPageHeight; ++r) {
            // Picks the data rows of each page. Row 49 gives 0 and is a header row of the second
            // page; row 53 gives 4 and is its first data row.
            if ((r - 1) % L::kPageHeight >= L::kHeaderRows) {
                EXPECT_EQ(m.ws->rowHeight(int(r)), 15.0) << r;
            }
        }
        for (int k = 1; k <= n; ++k) {
            // The row is worked out here by hand: document 44 is on row 48, the last of the first
            // page, and document 45 on 48 + 4 + 1 = 53.
            const long row = k <= 44 ? 4 + k : L::kPageHeight + 4 + (k - 44);
            EXPECT_EQ(m.cell(A1(row, 1)), QString::number(k));
            EXPECT_EQ(m.cell(A1(row, 2)), S("日本産淡水魚類図鑑 第%1版").arg(k));
            EXPECT_EQ(m.cell(A1(row, 5)), S("川那部浩哉"));
            EXPECT_EQ(m.cell(A1(row, 6)), S("2001"));
            EXPECT_EQ(m.cell(A1(row, 8)), S("山と溪谷社"));
            EXPECT_EQ(m.cell(A1(row, 12)), S("魚類"));
        }
        if (n == 45) {
            EXPECT_EQ(m.cell(S("A53")), S("45"));
            EXPECT_EQ(m.cell(S("A50")), headerValues(false)[0]);
            EXPECT_EQ(m.cell(S("G50")), headerValues(false)[3]);
            EXPECT_EQ(m.cell(S("J50")), S("2024"));
        }
        // The measuring copies are gone.
        for (long r = 1; r <= pages * L::kPageHeight; ++r)
            for (long c = L::kTitleMeasure; c <= L::kPublisherMeasure; ++c) EXPECT_EQ(m.ws->text(int(r), int(c)), QString());
    }
}

TEST_F(LiteratureTest, IdentificationRowsGrowWithTheirTextsAndTakeTheirHeightRoundedHalfToEven)
{
    using L = DoteibunkenSheet;
    start(0, 1);
    // 文献名 of one, two and three lines in its merged cell, measured in column M.
    const QString one = S("魚類検索");
    // The breaks in the text fix the number of lines, so the expected heights follow from the line
    // count: 2 × 11.25 = 22.5 and 3 × 11.25 = 33.75.
    const QString two = S("日本の淡水魚 改訂版\n写真と解説");
    const QString three = S("日本産魚類検索\n全種の同定\n第三版");
    int k = 0;
    for (const QString& t : {one, two, three}) {
        ++k;
        insertRow(S("T_同定文献一覧表"), {S("出力順"), S("整列番号"), S("文献名")}, {k, k, t});
    }
    ASSERT_TRUE(runReport(1, 1, kDoteibunken)) << lastMessage.toStdString();
    const MadeReport m = reopen(kDoteibunken, S("同定文献一覧表_行の高さ"));
    ASSERT_TRUE(m.ws);
    // Lines of 9 points are 11.25 points high: 15 (the floor), 22.5 → 22, 33.75 → 34.
    EXPECT_EQ(m.ws->rowHeight(5), 15.0);
    // This is the row that shows the rounding rule: 22.5 is a tie, which goes to the even 22,
    // where rounding half up would give 23. The 33.75 of the next row is no tie.
    EXPECT_EQ(m.ws->rowHeight(6), 22.0);
    EXPECT_EQ(m.ws->rowHeight(7), 34.0);
    EXPECT_DOUBLE_EQ(m.height(6), 22.0);
    // The taller rows are paid for by hidden empty rows at the bottom of the
    // page; what is left goes to the row below the block (row 49, 15 points
    // before), so the page's rows with it keep their height.
    double total = 0;
    // Sums rows 5 to 49, the 44 data rows and the row below them: 45 × 15 = 675. The grown rows
    // use 15 + 22 + 34 = 71, rows 8 to 46 use 585, and row 49 takes 19.
    for (long r = L::kHeaderRows + 1; r <= L::kPageHeight + 1; ++r) total += m.ws->rowHeight(int(r));
    EXPECT_DOUBLE_EQ(total, double(L::kDataRowsPerPage * L::kRowHeight) + L::kRowHeight);
    // Rows 48 and 47 hidden (71 − 15 − 15 = 41 ≤ 45), the 4 points left to row 49.
    EXPECT_EQ(m.ws->rowHeight(47), 0.0);
    EXPECT_EQ(m.ws->rowHeight(48), 0.0);
    // The three rows need 71 points instead of 45, which is 26 more. Hiding two rows frees 30, so
    // 4 are left over and 15 becomes 19.
    EXPECT_EQ(m.ws->rowHeight(49), 19.0);
    EXPECT_EQ(m.cell(S("B6")), two);
}

TEST_F(LiteratureTest, TheTallestIdentificationRowsStandOneToAPageAndTheListEnds)
{
    using L = DoteibunkenSheet;
    start(0, 1);
    // Titles far longer than a page can show: each row reaches the row limit of 409 points.
    QString longTitle;
    // The text holds no line breaks, so here the height comes from wrapping in the merged cell
    // alone.
    for (int i = 0; i < 200; ++i) longTitle += S("河川水辺の国勢調査 魚類同定の手引き ");
    addIdentificationLiterature(4, longTitle);
    ASSERT_TRUE(runReport(1, 1, kDoteibunken)) << lastMessage.toStdString();
    const MadeReport m = reopen(kDoteibunken, S("同定文献一覧表_長い文献名"));
    ASSERT_TRUE(m.ws);
    // Takes what follows the last dollar sign of the print area, so an area ending in $L$192 gives
    // 192.
    const long lastRow = m.printArea().section(u'$', -1).toLong();
    // The page count below is a whole-number division, so a last row inside a page would be lost
    // without notice; the test stops here instead.
    ASSERT_EQ(lastRow % L::kPageHeight, 0);
    const long pages = lastRow / L::kPageHeight;
    // Two rows of 409 points make 818, more than the 660 of a page, so each document needs a page
    // of its own.
    EXPECT_EQ(pages, 4);
    QStringList numbers;
    for (long p = 0; p < pages; ++p) {
        double total = 0;
        for (long r = p * L::kPageHeight + 5; r <= (p + 1) * L::kPageHeight; ++r) {
            total += m.ws->rowHeight(int(r));
            // Collects the filled number cells over all pages in sheet order. The comparison at
            // the end then shows that no document is lost, repeated or moved.
            if (!m.ws->text(int(r), 1).isEmpty()) numbers << m.ws->text(int(r), 1);
        }
        // The last page's left-over height is in the row below its block.
        if (p + 1 == pages) total += m.ws->rowHeight(int(lastRow + 1)) - L::kRowHeight;
        // 660 is 44 rows of 15 points. Beside the tall row 251 points remain, which is not a whole
        // number of rows: 16 rows take 240 and 11 are left to be placed.
        EXPECT_NEAR(total, 660.0, 1e-9) << "page " << p + 1;
        EXPECT_EQ(m.ws->rowHeight(int(p * L::kPageHeight + 5)), 409.0) << "page " << p + 1;
    }
    EXPECT_EQ(numbers, QStringList({S("1"), S("2"), S("3"), S("4")}));
}

// ----------------------------------------------------------------- 文献概要記録票

TEST_F(LiteratureTest, EveryLiteratureAbstractLayoutPutsItsCellsAndBoxesInPlace)
{
    struct Case {
        int systemflag, bunya;
        long pageHeight, lastColumn;
        QString number;  // 整列番号 or 出力順 in A5
        // Each position is a row offset from row 5 of the page and a column counted from 1. Offset
        // -1 means row 4, and column 0 means the layout does not show the field.
        AbstractCell title, author, year, publisher;
        // The fields whose texts fill the page's boxes, in the order the boxes are read back.
        QStringList boxes;
        std::array<long, 5> header;
    };
    const QStringList river = {S("文献の概要"), S("重要種特筆すべき種に関する情報"), S("その他")};
    const QStringList dam = {S("調査実施状況"), S("調査結果"), S("重要種に関する情報")};
    // For edition 1 with 分野 7 a page has 36 rows, so the second record starts at row 36 + 5 = 41:
    // its number is in A41, its year in C41, and two boxes follow instead of three.
    const Case cases[] = {
        {0, 1, 49, 6, S("整列番号"), {0, 2}, {0, 3}, {0, 5}, {0, 6}, river, {1, 2, 3, 5, 6}},
        {0, 5, 49, 6, S("整列番号"), {0, 2}, {0, 3}, {0, 5}, {0, 6}, river, {1, 2, 3, 5, 6}},
        {1, 1, 49, 6, S("出力順"), {0, 2}, {0, 3}, {0, 5}, {0, 6}, dam, {1, 2, 3, 5, 6}},
        {1, 5, 49, 6, S("出力順"), {0, 2}, {0, 4}, {0, 6}, {0, 0}, dam, {1, 2, 3, 5, 6}},
        {1, 6, 49, 8, S("出力順"), {-1, 3}, {-1, 6}, {0, 3}, {0, 6}, dam, {1, 4, 5, 7, 8}},
        {1, 7, 36, 6, S("出力順"), {0, 2}, {0, 5}, {0, 3}, {0, 6}, dam.mid(0, 2), {1, 2, 3, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("Systemflag %1 分野 %2").arg(c.systemflag).arg(c.bunya).toStdString());
        start(c.systemflag, c.bunya);
        output().Execute(S("DELETE FROM T_文献概要記録票"));
        // Two pieces of literature; 出力順 and 整列番号 differ so the number cell shows which is read.
        for (int i = 0; i < 2; ++i)
            insertRow(S("T_文献概要記録票"),
                      {S("出力順"), S("整列番号"), S("文献名"), S("著者名"), S("発行年1"), S("発行元"), S("文献の概要"),
                       S("重要種特筆すべき種に関する情報"), S("その他"), S("調査実施状況"), S("調査結果"), S("重要種に関する情報")},
                      {i + 1, 10 + i, S("利根川の魚類相%1").arg(i), S("水辺太郎%1").arg(i), 2010 + i, S("利根川研究会%1").arg(i),
                       S("文献の概要%1\r\n二行目").arg(i), S("重要種特筆すべき種に関する情報%1").arg(i), S("その他%1").arg(i), S("調査実施状況%1").arg(i),
                       S("調査結果%1").arg(i), S("重要種に関する情報%1").arg(i)});
        // Only the page height is compared with the layout itself. The checks on the finished
        // sheet use the table above, so an error in the layout cannot adjust its own expectations.
        const BunkenGaiyoLayout layout = BunkenGaiyoLayoutFor(c.systemflag == 1, c.bunya);
        EXPECT_EQ(layout.pageHeight, c.pageHeight);
        ASSERT_TRUE(runReport(0, 2, kBunkenGaiyo)) << lastMessage.toStdString();
        const MadeReport m = reopen(kBunkenGaiyo, S("文献概要記録票_%1_%2").arg(c.systemflag).arg(c.bunya));
        ASSERT_TRUE(m.ws);
        EXPECT_EQ(m.printArea(), S("$A$1:$%1$%2").arg(xlsx::columnName(int(c.lastColumn))).arg(2 * c.pageHeight));
        // The second page starts one row after the first ends: row 50 for pages of 49 rows, row 37
        // for pages of 36.
        EXPECT_EQ(m.rowBreaks(), QList<int>{int(c.pageHeight + 1)});
        const QStringList values = headerValues(c.systemflag == 1);
        // Gathers the expected box texts of both pages, first page first, for a single comparison
        // after the loop.
        QStringList texts;
        for (int i = 0; i < 2; ++i) {
            const long r = c.pageHeight * i + 5;
            for (int h = 0; h < 5; ++h) EXPECT_EQ(m.cell(A1(c.pageHeight * i + 2, c.header[size_t(h)])), values[h]) << h;
            // The records have 出力順 1 and 2 but 整列番号 10 and 11, so reading the wrong field cannot
            // give the right number.
            EXPECT_EQ(m.cell(A1(r, 1)), c.number == S("出力順") ? QString::number(i + 1) : QString::number(10 + i));
            EXPECT_EQ(m.cell(A1(r + c.title.rowOffset, c.title.column)), S("利根川の魚類相%1").arg(i));
            EXPECT_EQ(m.cell(A1(r + c.author.rowOffset, c.author.column)), S("水辺太郎%1").arg(i));
            EXPECT_EQ(m.cell(A1(r + c.year.rowOffset, c.year.column)), QString::number(2010 + i));
            if (c.publisher.column) {
                EXPECT_EQ(m.cell(A1(r + c.publisher.rowOffset, c.publisher.column)), S("利根川研究会%1").arg(i));
            }
            // The first field is stored with a carriage return and line feed, but its box holds a
            // plain line feed, so this text is spelled out.
            for (const QString& f : c.boxes)
                texts << (f == S("文献の概要") ? S("文献の概要%1\n二行目").arg(i) : f + QString::number(i));
        }
        if (!c.publisher.column) {  // 発行元 is nowhere on the sheet
            // Searches down to the last used row, not just the usual cell, so a publisher written
            // in another place within the layout's columns is found too.
            for (long r = 1; r <= m.ws->lastRow(); ++r) {
                for (long col = 1; col <= c.lastColumn; ++col) {
                    EXPECT_FALSE(m.ws->text(int(r), int(col)).startsWith(S("利根川研究会")));
                }
            }
        }
        EXPECT_EQ(boxTexts(m, kBunkenGaiyo), texts);
    }
}

TEST_F(LiteratureTest, AnAbstractSheetWithoutItsTextBoxIsNotSavedWithoutTheText)
{
    // The fish template workbook with the second text box of the abstract page removed.
    const QString forms = lib.file(S("フォームExl"));
    // The link has to go first: a folder takes its place, so the changed workbook is saved there
    // and the built templates that other tests use stay as they are.
    ASSERT_TRUE(QFile::remove(forms));  // the link to the built templates
    ASSERT_TRUE(QDir().mkpath(forms));
    const QString book = forms + S("/魚類Frm.xlsx");
    ASSERT_TRUE(QFile::copy(S(FENDLE_BIN_DIR "/フォームExl/魚類Frm.xlsx"), book));
    {
        QString why;
        // The workbook lives only in this block, so it is released before the run opens the same
        // file.
        auto wb = xlsx::Workbook::open(book, &why);
        ASSERT_TRUE(wb) << why.toStdString();
        xlsx::Worksheet* ws = wb->sheet(kBunkenGaiyo);
        ASSERT_TRUE(ws);
        // The removal below means the middle box only if the page starts with exactly three
        // shapes, so any other count ends the test here.
        ASSERT_EQ(ws->shapeCount(), 3);
        ASSERT_TRUE(ws->deleteShape(ws->shape(2)));
        ASSERT_TRUE(wb->saveAs(book, &why)) << why.toStdString();
    }
    start(0, 1);
    // The record has text for the second box as well as the first, so there is content that a
    // sheet with a missing box could lose.
    insertRow(S("T_文献概要記録票"), {S("出力順"), S("整列番号"), S("文献名"), S("文献の概要"), S("重要種特筆すべき種に関する情報")},
              {1, 1, S("利根川の魚類相"), S("概要"), S("ミヤコタナゴの記録")});
    EXPECT_FALSE(runReport(0, 2, kBunkenGaiyo));
    // The module's error names the box it cannot find (the boxes after the
    // removed one move up, so the page lacks its third); the run's last
    // message names the report.
    ASSERT_GE(messages.size(), 2);
    EXPECT_TRUE(messages.first().text.contains(S("1ページ目の3番目の文字枠がありません"))) << messages.first().text.toStdString();
    EXPECT_TRUE(messages.first().text.contains(S("[A_BunkenGaiyo]"))) << messages.first().text.toStdString();
    EXPECT_TRUE(lastMessage.contains(S("作成できなかった帳票"))) << lastMessage.toStdString();
    EXPECT_TRUE(lastMessage.contains(kBunkenGaiyo)) << lastMessage.toStdString();
    // The failed report must leave no file under its name, not even a partly filled one.
    EXPECT_FALSE(QFileInfo::exists(reportFile(kBunkenGaiyo)));
}

TEST_F(LiteratureTest, AbstractsOfOneOutputOrderComeInTheirListOrder)
{
    start(0, 1);
    // All three share 出力順 1 and are inserted as 3, 1, 2, so neither that field nor the order of
    // insertion can give 1, 2, 3; 整列番号 has to decide.
    for (int i : {3, 1, 2})
        insertRow(S("T_文献概要記録票"), {S("出力順"), S("整列番号"), S("文献名")}, {1, i, S("文献%1").arg(i)});
    ASSERT_TRUE(runReport(0, 2, kBunkenGaiyo)) << lastMessage.toStdString();
    const MadeReport m = reopen(kBunkenGaiyo, S("文献概要記録票_整列番号順"));
    EXPECT_EQ(m.cell(S("B5")), S("文献1"));
    // Each abstract has its own page of 49 rows, so the titles stand at rows 5, 54 and 103.
    EXPECT_EQ(m.cell(S("B54")), S("文献2"));
    EXPECT_EQ(m.cell(S("B103")), S("文献3"));
}

}  // namespace common_literature
}  // namespace
