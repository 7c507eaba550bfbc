// The print window of the check results as the ordering party uses it: which
// projects it lists, choosing rows, the batch question, and the forms that
// reach the print spool and the PDF file, with the boxes a failure gives.

#include "checktool/verify/VerifyFixture.h"

#include "checktool/shell/ToolWindows.h"
#include "checktool/verify/PrintWindow.h"
#include "checktool/verify/VerifierSignOff.h"
#include "platform/print/FedForm.h"
#include "platform/ui/SpreadGrid.h"

#include <QFileInfo>
#include <QToolButton>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// Tests of the print window and of the functions beneath it. Tests that work the window go through
// open() and clickRow(); others call ChkPrintMain, PrintCheckForm or PrintInit directly. Both
// kinds read the result from the print spool, and several also from the finished PDF.
class PrintTest : public VerifyFixture {
public:
    void SetUp() override
    {
        VerifyFixture::SetUp();
        // An ASSERT in the base SetUp leaves just that function, so the failure has to be looked
        // for here before the form is copied into a folder that may not exist.
        if (HasFatalFailure()) return;
        installCheckForm();
    }
    // Opens the window from f_Main's ordering-party panel.
    f_Print* open()
    {
        // Null when the tool has not started, and also below when the window does not appear, so
        // callers assert the result before using it.
        auto* w = qobject_cast<f_Main*>(main.data());
        if (!w) return nullptr;
        // The ordering-party mode is chosen first, then its print button is pressed, as a person
        // has to do it.
        QTest::mouseClick(w->optMode[0], Qt::LeftButton);
        QTest::mouseClick(w->cmdChkPrint[0], Qt::LeftButton);
        auto* p = qobject_cast<f_Print*>(FindToolWindow(QStringLiteral("f_Print")));
        if (p) {
            EXPECT_TRUE(fendle::test::WaitExposed(p));
        }
        return p;
    }
    static void closeWindow(QWidget* w)
    {
        w->close();
        // A deferred delete normally waits for the event loop, which a test does not return to.
        // Delivering it here destroys the closed window, so that a later open() cannot find the
        // old one under the same name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QList<int32_t> listed(const f_Print* p)
    {
        QList<int32_t> out;
        // Grid rows count from 1 to MaxRows inclusive, so an empty list gives an empty result. The
        // order of the rows is kept, as several tests are about it.
        for (int r = 1; r <= p->ssList->MaxRows(); ++r) out << p->ssList->GetText(ProjectListWindow::kColCode, r).toInt();
        return out;
    }
    static void clickRow(f_Print* p, int row, Qt::KeyboardModifiers mods = {})
    {
        // The grid counts rows and columns from 1, its model from 0: row 1 is model row 0.
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // grid itself.
        const QPoint at = p->ssList->visualRect(p->ssList->model()->index(row - 1, ProjectListWindow::kColName - 1)).center();
        QTest::mouseClick(p->ssList->viewport(), Qt::LeftButton, mods, at);
    }
    static QStringList printedNames()
    {
        QStringList out;
        // One entry per printed page, in print order. Data1 is the project name, so the list tells
        // which projects were printed and in what sequence.
        for (const PrintedPage& page : PrintSpool()) out << page.placed.value(QStringLiteral("Data1"));
        return out;
    }
    static void saveSignOff(const QString& date, const QString& verifier, const QString& person)
    {
        // The sign-off is one row for the whole file, not one per project. The fourth name is
        // filled as well, though the form receives just the date and the first two names as SData1
        // to SData3.
        AppDb.InputDb->Execute(QStringLiteral("INSERT INTO 一次チェック照査者 (整理番号, 照査日, 照査者, 担当者, DB管理責任者) "
                                              "VALUES (1, ?, ?, ?, '管理　次郎')"),
                               {Value(QDate::fromString(date, QStringLiteral("yyyy/MM/dd"))), TextOrNull(verifier), TextOrNull(person)});
    }
};

TEST_F(PrintTest, OnlyProjectsWithACheckSheetOfTheEditionAreListedTheLatestFirst)
{
    ASSERT_TRUE(startIn(0));
    const int32_t fish = makeProject(false, 1, 1, 2016, QStringLiteral("北上川魚類調査"));
    const int32_t birds = makeProject(false, 4, 1, 2017, QStringLiteral("北上川鳥類調査"));
    const int32_t never = makeProject(false, 2, 1, 2018, QStringLiteral("北上川底生動物調査"));
    const int32_t damFish = makeProject(true, 1, 1, 2016, QStringLiteral("御所ダム魚類調査"));
    // The dam project shares its code with the river one, so a list that ignored the edition would
    // show the wrong project or a wrong date.
    ASSERT_EQ(fish, damFish);
    ASSERT_TRUE(saveSheet(fish, kAllTicked));
    ASSERT_TRUE(saveSheet(birds, kAllTicked));
    // Both sheets were saved today, which leaves no order to test; the days are set apart by hand,
    // with the fish project the later.
    setHistory(fish, 0, QStringLiteral("最終出力日"), Value(QDate(2020, 1, 1)));
    setHistory(birds, 0, QStringLiteral("最終出力日"), Value(QDate(2019, 1, 1)));
    AppConfig.Systemflag = 1;
    ASSERT_TRUE(saveSheet(damFish, kNoneTicked));
    // Back to the river edition before the window opens, so that it lists river projects.
    AppConfig.Systemflag = 0;

    f_Print* p = open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("照査結果の印刷"));
    EXPECT_EQ(p->PrintMode(), 1);
    EXPECT_EQ(listed(p), (QList<int32_t>{fish, birds}));  // the never-checked project is missing
    EXPECT_FALSE(listed(p).contains(never));
    EXPECT_EQ(p->ssList->GetText(ProjectListWindow::kColName, 1), QStringLiteral("北上川魚類調査"));
    // A list with rows is not enough: the button waits until a row is selected.
    EXPECT_FALSE(p->cmdPrint->isEnabled());
    // the latest check sheet moves to the top
    setHistory(birds, 0, QStringLiteral("最終出力日"), Value(QDate(2021, 1, 1)));
    // This box stands for a field that neither listed project belongs to, so the click changes no
    // membership and what differs afterwards is the order alone.
    QTest::mouseClick(p->chkBunya[2], Qt::LeftButton);  // any box click rebuilds the list
    EXPECT_EQ(listed(p), (QList<int32_t>{birds, fish}));
    // only the birds box ticked
    for (int box = 0; box < ProjectListWindow::kBoxes; ++box)
        if (p->chkBunya[static_cast<size_t>(box)]->isChecked() != (box == 3))
            QTest::mouseClick(p->chkBunya[static_cast<size_t>(box)], Qt::LeftButton);
    // Box index 3 is field 4, the birds, since the boxes count from 0 and the fields from 1. The
    // loop above clicks just the boxes that are in the wrong state.
    EXPECT_EQ(listed(p), QList<int32_t>{birds});
    QTest::mouseClick(p->chkBunya[3], Qt::LeftButton);  // no box: no list
    EXPECT_TRUE(listed(p).isEmpty());
    EXPECT_FALSE(p->cmdPrint->isEnabled());
    // Closed before the edition changes, so the next window is built afresh for the dam edition.
    closeWindow(p);

    // the dam edition lists its own project under the same code, with its own data
    AppConfig.Systemflag = 1;
    p = open();
    ASSERT_TRUE(p);
    // The same number as the river fish project, so the name on the next line is what proves the
    // row comes from the dam edition.
    EXPECT_EQ(listed(p), QList<int32_t>{damFish});
    EXPECT_EQ(p->ssList->GetText(ProjectListWindow::kColName, 1), QStringLiteral("御所ダム魚類調査"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(PrintTest, OneRowPrintsWithoutAQuestionAndFillsTheForm)
{
    ASSERT_TRUE(startIn(0));
    const int32_t code = makeProject(false, 1, 1, 2016, QStringLiteral("北上川魚類調査"));
    ASSERT_TRUE(saveSheet(code, kAllTicked, true, true, true));
    saveSignOff(QStringLiteral("2017/03/01"), QStringLiteral("照査　一郎"), QStringLiteral("担当　花子"));
    // Read again from the database to get the river and office names the form should carry,
    // instead of writing them out here.
    GyomuData g;
    ASSERT_TRUE(GetDBGyomuData(code, g));

    f_Print* p = open();
    ASSERT_TRUE(p);
    clickRow(p, 1);
    EXPECT_TRUE(p->cmdPrint->isEnabled());
    screenshot(p, QStringLiteral("f_Print.png"));
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    // The file picker is replaced by the fixture and does not count as a box.
    ASSERT_EQ(boxes.count(), 1);  // no question, only the closing box
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。"));
    EXPECT_EQ(boxes.last().icon(), vbInformation);
    EXPECT_EQ(boxes.last().title, QStringLiteral("照査結果の印刷"));
    // The file is asked for once per run, not once per page.
    EXPECT_EQ(picks, 1);
    ASSERT_EQ(PrintSpool().size(), 1u);
    const PrintedPage& page = PrintSpool()[0];
    EXPECT_EQ(page.formFile, QStringLiteral("Check.fed"));
    EXPECT_TRUE(page.unknown.isEmpty());
    // Data1 to Data5 come from the project, DataChk1 to DataChk5 from the ticks, AData1 to AData3
    // from the automatic results and SData1 to SData3 from the sign-off row.
    const QHash<QString, QString> expected = {
        {QStringLiteral("Data1"), QStringLiteral("北上川魚類調査")},
        {QStringLiteral("Data2"), g.KsnName},
        {QStringLiteral("Data3"), g.JimName},
        {QStringLiteral("Data4"), QStringLiteral("2016")},
        {QStringLiteral("Data5"), QStringLiteral("魚類")},
        {QStringLiteral("DataChk1"), QStringLiteral("○")},
        {QStringLiteral("DataChk2"), QStringLiteral("○")},
        {QStringLiteral("DataChk3"), QStringLiteral("○")},
        {QStringLiteral("DataChk4"), QStringLiteral("○")},
        {QStringLiteral("DataChk5"), QStringLiteral("○")},
        {QStringLiteral("AData1"), QStringLiteral("合格")},
        {QStringLiteral("AData2"), QStringLiteral("合格")},
        {QStringLiteral("AData3"), QStringLiteral("合格")},
        {QStringLiteral("SData1"), QStringLiteral("2017/03/01")},
        {QStringLiteral("SData2"), QStringLiteral("照査　一郎")},
        {QStringLiteral("SData3"), QStringLiteral("担当　花子")},
    };
    // An empty value is not sent to the form, so an empty name here would make the comparison
    // below fail for a reason hard to see; these two lines name it.
    EXPECT_FALSE(g.KsnName.isEmpty());
    EXPECT_FALSE(g.JimName.isEmpty());
    // Comparing the whole table also catches a field too many, not just a missing or wrong one.
    EXPECT_EQ(page.placed, expected);  // the JData remarks stay empty
    // the pages went to the file the user named
    EXPECT_TRUE(suggestedPdf.endsWith(QStringLiteral("照査結果.pdf")));
    ASSERT_TRUE(QFileInfo(pdfAnswer).isFile());
    QFile pdf(pdfAnswer);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The five bytes that open a PDF file, which tells a real document from an empty or half-made
    // file.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    pdf.close();
    // reopened, the page reads as the filled form, in the form's order
    const QStringList pages = pdfPages(pdfAnswer);
    // The reader puts a form feed after each page; pdfPages drops the empty piece behind the last
    // one, so the size is the number of pages.
    ASSERT_EQ(pages.size(), 1);
    const QString text = pages[0];
    // Blanks were taken out of the page text, so the two names of the sign-off appear here without
    // the full-width space they were saved with.
    const QStringList inOrder = {QStringLiteral("照査結果"), QStringLiteral("調査名"), QStringLiteral("北上川魚類調査"),
                                 QStringLiteral("対象河川"), g.KsnName, QStringLiteral("発注機関"), g.JimName,
                                 QStringLiteral("調査年度"), QStringLiteral("2016"), QStringLiteral("調査種別"), QStringLiteral("魚類"),
                                 QStringLiteral("文字・数値の整合性"), QStringLiteral("合格"), QStringLiteral("地図データのフォーマット"),
                                 QStringLiteral("合格"), QStringLiteral("写真・図面の有無"), QStringLiteral("合格"),
                                 QStringLiteral("照査日"), QStringLiteral("2017/03/01"), QStringLiteral("照査者"),
                                 QStringLiteral("照査一郎"), QStringLiteral("担当者"), QStringLiteral("担当花子")};
    // Each search starts behind the piece found before it, so 合格, listed three times, has to occur
    // three times, each after its own caption. A missing piece leaves the position where it was,
    // and the pieces after it are still tested.
    qsizetype at = 0;
    for (const QString& piece : inOrder) {
        const qsizetype found = text.indexOf(piece, at);
        EXPECT_GE(found, 0) << piece.toStdString() << " after position " << at << " in " << text.toStdString();
        if (found >= 0) at = found + piece.size();
    }
    // One circle for each of the five ticks.
    EXPECT_EQ(text.count(QStringLiteral("○")), 5);
    EXPECT_EQ(text.count(QStringLiteral("×")), 0);
    EXPECT_EQ(text.count(QStringLiteral("不合格")), 0);
    KeepOutput(pdfAnswer, QStringLiteral("照査結果_river.pdf"));
    EXPECT_TRUE(PrintPdfPath().isEmpty());  // the output is given back after the run
}

TEST_F(PrintTest, AllFalseGivesCrossesAndFailsAndAnEmptySignOffSendsNothing)
{
    ASSERT_TRUE(startIn(0));
    const int32_t code = makeProject(false, 5, 1, 2016, QStringLiteral("北上川両爬哺調査"));
    ASSERT_TRUE(saveSheet(code, kNoneTicked, false, false, false));
    // The codes to print start at index 1. Slot 0 is a filler that is not printed, so this list of
    // two gives one page.
    std::vector<int32_t> codes{0, code};
    // Called directly, ChkPrintMain needs the output opened first and ended afterwards; the print
    // window does both itself. The PDF is read after EndPrintOutput.
    ASSERT_TRUE(BeginPrintOutput(nullptr));
    EXPECT_TRUE(ChkPrintMain(codes, 1, nullptr));
    EndPrintOutput();
    ASSERT_EQ(PrintSpool().size(), 1u);
    const QHash<QString, QString>& placed = PrintSpool()[0].placed;
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(placed.value(QStringLiteral("DataChk%1").arg(n)), QStringLiteral("×")) << n;
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(placed.value(QStringLiteral("AData%1").arg(n)), QStringLiteral("不合格")) << n;
        // No sign-off row was saved, and a field without a value is not placed at all, rather than
        // placed empty.
        EXPECT_FALSE(placed.contains(QStringLiteral("SData%1").arg(n))) << n;
    }
    // Five Data, five DataChk and three AData values: 5 + 5 + 3 = 13.
    EXPECT_EQ(placed.size(), 13);
    EXPECT_EQ(boxes.count(), 0);
    // the page as printed: crosses and fails, the sign-off lines blank
    const QStringList pages = pdfPages(pdfAnswer);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].count(QStringLiteral("×")), 5);
    EXPECT_EQ(pages[0].count(QStringLiteral("○")), 0);
    EXPECT_EQ(pages[0].count(QStringLiteral("不合格")), 3);
    // 不合格 ends in 合格, so each fail is counted here too. Three matches for three fails leave none
    // for a pass.
    EXPECT_EQ(pages[0].count(QStringLiteral("合格")), 3);  // only inside 不合格
    // With nothing printed beside them, the three sign-off captions run together at the end of the
    // page.
    EXPECT_TRUE(pages[0].endsWith(QStringLiteral("照査日照査者担当者"))) << pages[0].toStdString();

    // an empty value leaves its field blank: a project with no office name
    ClearPrintSpool();
    GyomuData g;
    ASSERT_TRUE(GetDBGyomuData(code, g));
    // Cleared in the copy handed to PrintCheckForm, not in the database, so the test needs no
    // project without an office.
    g.JimName.clear();
    ASSERT_TRUE(BeginPrintOutput(nullptr));
    EXPECT_TRUE(PrintCheckForm(nullptr, g, ShousaData{}));
    EndPrintOutput();
    ASSERT_EQ(PrintSpool().size(), 1u);
    EXPECT_FALSE(PrintSpool()[0].placed.contains(QStringLiteral("Data3")));
    long handle = 0;
    // The output has ended and the handle is 0, so there is no form to write to. An empty value
    // still gives 0, the result for nothing wrong, as there is nothing to send.
    EXPECT_EQ(PrintFormField(QStringLiteral("Data1"), QString(), handle), 0);
}

TEST_F(PrintTest, SeveralRowsAskFirstAndNoPrintsNothing)
{
    ASSERT_TRUE(startIn(0));
    for (int bunya : {1, 2}) {
        const int32_t code = makeProject(false, bunya, 1, 2016, QStringLiteral("北上川調査%1").arg(bunya));
        ASSERT_TRUE(saveSheet(code, kAllTicked));
    }
    f_Print* p = open();
    ASSERT_TRUE(p);
    clickRow(p, 1);
    // Ctrl adds the row to the selection; a plain click would replace row 1 and no question would
    // come.
    clickRow(p, 2, Qt::ControlModifier);
    ASSERT_EQ(p->SelectedRows(), (QList<int>{1, 2}));
    boxes.answer(vbNo);
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("複数のファイルが選択されています。\r\n一括処理しますか？"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("一括処理の確認"));
    EXPECT_EQ(boxes.last().icon(), vbExclamation);
    EXPECT_EQ(boxes.last().buttons(), vbYesNo);
    EXPECT_EQ(PrintSpool().size(), 0u);
    // The batch question comes before the choice of a file, so No leaves the picker unopened.
    EXPECT_EQ(picks, 0);

    // Yes prints both, in list order
    boxes.answer(vbYes);
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    // The expected names are read from the grid, because both sheets were saved on the same day
    // and their order is not fixed by this test.
    EXPECT_EQ(printedNames(), (QStringList{p->ssList->GetText(ProjectListWindow::kColName, 1),
                                           p->ssList->GetText(ProjectListWindow::kColName, 2)}));
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。"));
    // a cancelled file choice prints nothing and says nothing
    ClearPrintSpool();
    boxes.clear();
    // The fixture's picker returns pdfAnswer as it is at the moment of the call, and an empty path
    // stands for a cancelled choice.
    pdfAnswer.clear();
    boxes.answer(vbYes);
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    // Neither the closing box nor the one for a stopped run follows a cancelled choice.
    EXPECT_EQ(boxes.count(), 1);  // the question only
    EXPECT_EQ(PrintSpool().size(), 0u);
}

TEST_F(PrintTest, AnEmptyManagementNumberIsListedButNotPrinted)
{
    ASSERT_TRUE(startIn(0));
    const int32_t code = makeProject(false, 6, 1, 2016, QStringLiteral("北上川昆虫類調査"));
    ASSERT_TRUE(saveSheet(code, kAllTicked));
    // An empty string, not a null, written straight into the project table after the check sheet
    // was saved.
    rawSql(QStringLiteral("UPDATE T_調査基本情報 SET 調査管理番号 = '' WHERE 業務コード = %1").arg(code));
    f_Print* p = open();
    ASSERT_TRUE(p);
    // The missing number does not keep the project out of the list; it matters just when printing.
    ASSERT_EQ(listed(p), QList<int32_t>{code});
    clickRow(p, 1);
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(PrintSpool().size(), 0u);
    // The project is passed over in silence and before a file is asked for, as there is nothing
    // left to print.
    EXPECT_EQ(picks, 0);
}

TEST_F(PrintTest, TheDamEditionPrintsTheRiverNameNeverTheDam)
{
    ASSERT_TRUE(startIn(1));
    const int32_t code = makeProject(true, 1, 1, 2016, QStringLiteral("御所ダム魚類調査"));
    ASSERT_TRUE(saveSheet(code, kAllTicked));
    // The expected river is read from the master table. It must not be empty, because a search for
    // an empty text always succeeds and the page test below would then prove nothing.
    const QString river = AppDb.InputDb->Scalar(QStringLiteral("SELECT 河川名 FROM 河川マスタ WHERE 河川Index = 820102")).rawString();
    ASSERT_FALSE(river.isEmpty());
    f_Print* p = open();
    ASSERT_TRUE(p);
    clickRow(p, 1);
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    ASSERT_EQ(PrintSpool().size(), 1u);
    EXPECT_EQ(PrintSpool()[0].placed.value(QStringLiteral("Data2")), river);
    // Guards the test itself: if the river were named like the dam, the line above could not tell
    // which of the two was printed.
    EXPECT_NE(river, QStringLiteral("御所ダム"));
    const QStringList pages = pdfPages(pdfAnswer);
    ASSERT_EQ(pages.size(), 1);
    // The river has to follow its caption directly; found elsewhere on the page it would not
    // count.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("対象河川") + river)) << pages[0].toStdString();
    EXPECT_EQ(pages[0].count(QStringLiteral("御所ダム")), 1);  // in the project name only
    KeepOutput(pdfAnswer, QStringLiteral("照査結果_dam.pdf"));
}

TEST_F(PrintTest, AMissingFormGivesOneBoxPerProjectAndTheRunSaysItStopped)
{
    ASSERT_TRUE(startIn(0));
    for (int bunya : {1, 2, 4}) ASSERT_TRUE(saveSheet(makeProject(false, bunya, 1, 2016, QStringLiteral("調査%1").arg(bunya)), kAllTicked));
    // SetUp copied the form in, so it is taken away again here, before the window opens.
    ASSERT_TRUE(QFile::remove(prog.file(QStringLiteral("Check.fed"))));
    f_Print* p = open();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->ssList->MaxRows(), 3);
    clickRow(p, 1);
    // Shift extends the selection from row 1 to row 3, which takes in all three projects.
    clickRow(p, 3, Qt::ShiftModifier);
    boxes.answer(vbYes);
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    // The batch question, one box for each of the three projects and the closing box: 1 + 3 + 1 =
    // 5.
    ASSERT_EQ(boxes.count(), 5);
    // Index 0 is the batch question, so the boxes of the projects are 1 to 3. A failure at the
    // first project does not keep the others from being tried.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(boxes.calls()[i].text, QStringLiteral("ファイル[Check.fed]が見つかりません。\r\n<PrintInit>"));
        EXPECT_EQ(boxes.calls()[i].icon(), vbCritical);
    }
    EXPECT_EQ(boxes.last().text, QStringLiteral("中断しました。"));
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    EXPECT_EQ(boxes.last().title, QStringLiteral("照査結果の印刷"));
    EXPECT_EQ(PrintSpool().size(), 0u);
    // The path was chosen, but with no page printed nothing may be left there.
    EXPECT_FALSE(QFileInfo::exists(pdfAnswer));  // no page, no file
}

TEST_F(PrintTest, AProjectWhoseHistoryWentIsNotPrintedWithTheFlagsOfTheOneBefore)
{
    ASSERT_TRUE(startIn(0));
    const int32_t first = makeProject(false, 1, 1, 2016, QStringLiteral("魚類調査"));
    const int32_t second = makeProject(false, 2, 1, 2016, QStringLiteral("底生動物調査"));
    const int32_t third = makeProject(false, 4, 1, 2016, QStringLiteral("鳥類調査"));
    ASSERT_TRUE(saveSheet(first, kAllTicked));
    ASSERT_TRUE(saveSheet(second, kAllTicked));
    // Nothing ticked and all three results failed, the opposite of the first project, so flags
    // carried over from it would show as circles.
    ASSERT_TRUE(saveSheet(third, kNoneTicked, false, false, false));
    // The project itself stays; what goes is its history row, so the failure comes from reading
    // the flags and not from looking up the project.
    AppDb.InputDb->Execute(QStringLiteral("DELETE FROM 一次チェック履歴 WHERE 業務コード = ?"), {Value(second)});
    ASSERT_TRUE(BeginPrintOutput(nullptr));
    // One failed project makes the whole run report false, yet the run goes on: the third is
    // printed after the second has failed. 999999 is a code without a project.
    EXPECT_FALSE(ChkPrintMain({0, first, second, third, 999999}, 1, nullptr));
    EndPrintOutput();
    EXPECT_EQ(printedNames(), (QStringList{QStringLiteral("魚類調査"), QStringLiteral("鳥類調査")}));
    ASSERT_EQ(PrintSpool().size(), 2u);
    EXPECT_EQ(PrintSpool()[1].placed.value(QStringLiteral("DataChk1")), QStringLiteral("×"));  // its own flags
    ASSERT_EQ(boxes.count(), 2);  // why the second and the unknown code were not printed
    // The boxes come in the order of the codes, and each names its code, so a person can tell
    // which project was left out.
    EXPECT_TRUE(boxes.calls()[0].text.contains(QString::number(second)));
    EXPECT_TRUE(boxes.calls()[0].text.endsWith(QStringLiteral("<GetDBCheckData>")));
    EXPECT_TRUE(boxes.calls()[1].text.contains(QStringLiteral("999999")));
}

TEST_F(PrintTest, PrintingFollowsTheListOrder)
{
    ASSERT_TRUE(startIn(0));
    QList<int32_t> codes;
    for (int bunya : {1, 2, 4}) codes << makeProject(false, bunya, 1, 2016, QStringLiteral("調査%1").arg(bunya));
    for (int32_t c : codes) ASSERT_TRUE(saveSheet(c, kAllTicked));
    // saved on different days: the middle one last
    setHistory(codes[0], 0, QStringLiteral("最終出力日"), Value(QDate(2022, 5, 1)));
    setHistory(codes[1], 0, QStringLiteral("最終出力日"), Value(QDate(2022, 7, 1)));
    setHistory(codes[2], 0, QStringLiteral("最終出力日"), Value(QDate(2022, 6, 1)));
    f_Print* p = open();
    ASSERT_TRUE(p);
    ASSERT_EQ(listed(p), (QList<int32_t>{codes[1], codes[2], codes[0]}));
    // chosen bottom to top
    clickRow(p, 3);
    clickRow(p, 2, Qt::ControlModifier);
    clickRow(p, 1, Qt::ControlModifier);
    boxes.answer(vbYes);
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    // Projects of fields 2, 4 and 1, matching July, June and May.
    EXPECT_EQ(printedNames(), (QStringList{QStringLiteral("調査2"), QStringLiteral("調査4"), QStringLiteral("調査1")}));
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。"));
    // one file, its pages in the same order
    const QStringList pages = pdfPages(pdfAnswer);
    // All three projects share one file, one page each, rather than three files.
    ASSERT_EQ(pages.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pages[i].contains(QStringLiteral("調査名") + printedNames()[i])) << i << pages[i].toStdString();
}

TEST_F(PrintTest, APrinterInitialisationThatFailsIsReported)
{
    ASSERT_TRUE(startIn(0));
    // with neither a printer nor a file to print into the form cannot start
    SetPrintToPrinter();
    // Absent by design on a machine with a default printer, where printing
    // cannot fail for the want of one (the suite's machines have none):
    // shown as skipped.
    if (PrinterAvailable()) GTEST_SKIP() << "a printer is installed";
    // Called without BeginPrintOutput, so no PDF path is set and printing would need a real
    // printer. The form file is in place, so the box below is about the printer and not about a
    // missing form.
    EXPECT_FALSE(PrintInit(kCheckFormFile, nullptr));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("プリンタの初期化ができません。\r\n<PrintInit>"));
}

// Reads the form as it lies in the data folder, without starting the tool or using the fixture, so
// a fault in the form shows here apart from the print code that fills it.
TEST(CheckFormFile, HoldsTheSixteenFieldsAndReadsAsTheSurveyorsForm)
{
    print::FedForm form;
    QString why;
    ASSERT_TRUE(print::LoadFedForm(QStringLiteral(FENDLE_DATA_DIR "/forms/Check.fed"), form, &why)) << why.toStdString();
    QStringList fields;
    // Five Data and five DataChk, then three AData and three SData, then five JData: 10 + 6 + 5 =
    // 21 names.
    for (int n = 1; n <= 5; ++n) fields << QStringLiteral("Data%1").arg(n) << QStringLiteral("DataChk%1").arg(n);
    for (int n = 1; n <= 3; ++n) fields << QStringLiteral("AData%1").arg(n) << QStringLiteral("SData%1").arg(n);
    for (int n = 1; n <= 5; ++n) fields << QStringLiteral("JData%1").arg(n);
    // Both lists are sorted, as the order of the fields in the file does not matter. Comparing
    // lists and not sets means a name that occurs twice fails as well.
    QStringList have = form.fieldNames();
    std::sort(have.begin(), have.end());
    std::sort(fields.begin(), fields.end());
    EXPECT_EQ(have, fields);
    QStringList texts;
    int boxes = 0;
    // Fields were compared above through fieldNames, so just the fixed texts and the rectangles
    // are gathered here.
    for (const print::FedItem& it : form.items) {
        if (it.kind == print::FedItem::Text) texts << it.text;
        if (it.kind == print::FedItem::Rect) ++boxes;
    }
    EXPECT_EQ(boxes, 3);  // three ruled sections
    EXPECT_FALSE(form.title.isEmpty());
    // The same captions that the print test looks for in the finished PDF. Each has to be a text
    // item of its own, since contains on the list compares whole entries and not parts of them.
    for (const char* caption : {"照査結果", "調査名", "対象河川", "発注機関", "調査年度", "調査種別", "文字・数値の整合性",
                                "地図データのフォーマット", "写真・図面の有無", "照査日", "照査者", "担当者"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(caption))) << caption;
}

}  // namespace
}  // namespace fendle::test
