// The shared spreadsheet operations, checked on the written files: by the
// engine reopening them and by the independent reader.

#include "foundation/ExcelOps.h"
#include "platform/os/FileSync.h"
#include "platform/print/WorkbookPrint.h"
#include "platform/xlsx/XlConstants.h"
#include "platform/xlsx/OpenpyxlDump.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"
#include "support/TestLog.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::xlsx;

namespace {

// Every test in the fixture gets a newly started spreadsheet application, a temporary folder for
// its files and a message catcher in place of real boxes. The application and the test hooks are
// shared by the whole process, so SetUp clears what an earlier test may have left and TearDown
// puts the hooks back. Workbooks come from newBook; results are read back either with
// Workbook::open or as JSON through dump and cell.
class ExcelOpsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // StartExcel refuses while an application is already running, so one left by an earlier
        // test would make the assertion below fail. QuitExcel also returns True when nothing is
        // running, which makes it fit as the first step.
        QuitExcel();
        ASSERT_TRUE(StartExcel());
        // Tests compare msgs_.count() with exact numbers, so counting has to begin at zero after
        // the start.
        msgs_.clear();
    }
    // Runs even when an ASSERT has ended the test body early, so the opener, converter and reopen
    // hooks set by one test cannot reach the next. The sync hook of the save test is not reset
    // here; that test puts it back by itself.
    void TearDown() override
    {
        QuitExcel();
        SetUrlOpenerForTest({});
        print::SetPdfConverterForTest(QString());
        SetExcelReopenFailuresForTest(0);
    }
    // The two true flags ask for creation and for replacement: a file of that name is removed at
    // once, and the new one reaches the disk only at a save. A failed open is recorded with
    // EXPECT, since ASSERT cannot be used in a function that returns a value, so callers may get
    // null.
    Workbook* newBook(const QString& file)
    {
        Workbook* wb = nullptr;
        EXPECT_TRUE(OpenWorkbook(wb, tmp_.file(file), true, true));
        return wb;
    }
    // Reads the written file with a reader that is not the engine, so a mistake the engine makes
    // alike in writing and reading still shows. A reader error fails the test here, but the object
    // is returned all the same and later lookups in it find nothing.
    QJsonObject dump(const QString& path)
    {
        const QJsonObject d = test::openpyxlDump(path);
        EXPECT_FALSE(d.contains(QStringLiteral("error"))) << d.value(QStringLiteral("error")).toString().toStdString();
        return d;
    }
    // Walks ws, sheet name, cells, then a reference such as "A1". A missing step gives an empty
    // object rather than a crash, so a wrong sheet or reference shows up as empty values in the
    // comparison that follows.
    static QJsonObject cell(const QJsonObject& d, const QString& sheet, const QString& ref)
    {
        return d.value(QStringLiteral("ws")).toObject().value(sheet).toObject().value(QStringLiteral("cells")).toObject().value(ref).toObject();
    }
    test::TempFolder tmp_;
    test::ScriptedMessages msgs_;
};

}  // namespace

TEST_F(ExcelOpsTest, StartTwiceIsRefusedAndQuitEmptiesTheApplication)
{
    ASSERT_TRUE(ExcelApp());
    // StartExcel leaves screen updating and alerts off. That is the resting state other operations
    // have to return to, as the preview test checks at its end.
    EXPECT_FALSE(ExcelApp()->screenUpdating);
    EXPECT_FALSE(ExcelApp()->displayAlerts);
    EXPECT_FALSE(StartExcel());
    ASSERT_EQ(msgs_.count(), 1);
    EXPECT_EQ(msgs_.last().text, QStringLiteral("既にExcelが起動されています。"));
    EXPECT_EQ(msgs_.last().icon(), vbInformation);
    EXPECT_TRUE(QuitExcel());
    EXPECT_EQ(ExcelApp(), nullptr);
    // Quitting with no application running counts as success, so clean-up code may call it without
    // asking first.
    EXPECT_TRUE(QuitExcel());
    // Without the application an open fails with the spreadsheet error box.
    Workbook* wb = nullptr;
    EXPECT_FALSE(OpenWorkbook(wb, tmp_.file(QStringLiteral("x.xlsx")), true, false));
    EXPECT_EQ(msgs_.last().title, QStringLiteral("エラーメッセージ"));
    EXPECT_TRUE(msgs_.last().text.endsWith(QStringLiteral("[91]")));
    // A quit must not block a later start. The application started here is closed by TearDown.
    EXPECT_TRUE(StartExcel());
}

TEST_F(ExcelOpsTest, OpenWorkbookCreateReplaceAndMissingFile)
{
    Workbook* wb = nullptr;
    // With the create flag off, a missing file is an ordinary answer: False, no box, and the
    // pointer stays null. Only a file that exists but cannot be read, like the junk one below,
    // brings up the critical box.
    EXPECT_FALSE(OpenWorkbook(wb, tmp_.file(QStringLiteral("missing.xlsx")), false, false));
    EXPECT_EQ(msgs_.count(), 0);
    EXPECT_EQ(wb, nullptr);
    wb = newBook(QStringLiteral("out.xlsx"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheetCount(), 1);
    ASSERT_TRUE(SetCellText(wb->sheet(1), 1, 1, QStringLiteral("first")));
    EXPECT_TRUE(SaveWorkbook(wb, tmp_.file(QStringLiteral("out.xlsx"))));
    // CloseWorkbook takes the pointer by reference and sets it to null, so the caller cannot go on
    // using a closed workbook. Closing a null pointer is then harmless and returns True.
    EXPECT_TRUE(CloseWorkbook(wb));
    EXPECT_EQ(wb, nullptr);
    EXPECT_TRUE(CloseWorkbook(wb));
    // Opening the existing file reads it; replace starts afresh.
    ASSERT_TRUE(OpenWorkbook(wb, tmp_.file(QStringLiteral("out.xlsx")), false, false));
    EXPECT_EQ(wb->sheet(1)->text(1, 1), QStringLiteral("first"));
    CloseWorkbook(wb);
    wb = newBook(QStringLiteral("out.xlsx"));
    // Replacing deletes the old file when the workbook is opened, not when it is saved. A run that
    // stops between the two leaves neither the old file nor a new one.
    EXPECT_FALSE(QFile::exists(tmp_.file(QStringLiteral("out.xlsx"))));
    EXPECT_TRUE(wb->sheet(1)->text(1, 1).isEmpty());
    // A damaged file gives the error box and False.
    QFile junk(tmp_.file(QStringLiteral("junk.xlsx")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("junk");
    junk.close();
    Workbook* bad = nullptr;
    EXPECT_FALSE(OpenWorkbook(bad, junk.fileName(), false, false));
    EXPECT_EQ(msgs_.last().icon(), vbCritical);
}

// ExlSheetCopy looks at the sheet count before it adds the copy. At ten sheets, and again at
// twenty, it first saves and reopens the workbook, then copies into the reopened one. The file
// therefore lags one sheet behind: after S11 there are 11 sheets in memory and 10 on disk.
TEST_F(ExcelOpsTest, TenthSheetSavesAndReopensWithoutLosingData)
{
    const QString path = tmp_.file(QStringLiteral("count.xlsx"));
    Workbook* wb = newBook(QStringLiteral("count.xlsx"));
    wb->renameSheet(wb->sheet(1), QStringLiteral("雛形_Tmp"));
    SetCellText(wb->sheet(1), 2, 2, QStringLiteral("雛形"));
    // Eight copies, S2 to S9, plus the template sheet make nine. The name is a variable because
    // ExlSheetCopy writes the name it really used back into it.
    for (int i = 2; i <= 9; ++i) {
        QString name = QStringLiteral("S%1").arg(i);
        ASSERT_TRUE(ExlSheetCopy(wb, QStringLiteral("雛形_Tmp"), name));
    }
    EXPECT_EQ(wb->sheetCount(), 9);
    EXPECT_FALSE(QFile::exists(path));  // nine sheets: no save yet
    QString name = QStringLiteral("S10");
    ASSERT_TRUE(ExlSheetCopy(wb, QStringLiteral("雛形_Tmp"), name));
    EXPECT_EQ(wb->sheetCount(), 10);
    EXPECT_FALSE(QFile::exists(path));  // the tenth copy was made on nine sheets
    // Kept only to compare addresses. Once the copy below has reopened the workbook, the
    // application no longer holds this one, so it must not be dereferenced. Worksheet pointers
    // taken from it before the copy would be stale for the same reason.
    Workbook* before = wb;
    name = QStringLiteral("S11");
    ASSERT_TRUE(ExlSheetCopy(wb, QStringLiteral("雛形_Tmp"), name));
    EXPECT_NE(wb, before);  // the caller holds the reopened workbook
    EXPECT_FALSE(ExcelApp()->holds(before));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(wb->sheetCount(), 11);
    EXPECT_EQ(wb->sheet(QStringLiteral("S11"))->text(2, 2), QStringLiteral("雛形"));
    auto onDisk = Workbook::open(path);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->sheetCount(), 10);

    // A failed reopen keeps the workbook in hand: nothing is lost, the file is saved.
    for (int i = 12; i <= 20; ++i) {
        QString n = QStringLiteral("S%1").arg(i);
        ASSERT_TRUE(ExlSheetCopy(wb, QStringLiteral("雛形_Tmp"), n));
    }
    EXPECT_EQ(wb->sheetCount(), 20);
    // Makes the next reopen fail. The workbook stands at 20 sheets (11 and nine more), so the copy
    // below runs into the save. The 20 sheets get to the disk, the old workbook object stays in
    // use, and S21 becomes its 21st sheet without a box.
    SetExcelReopenFailuresForTest(1);
    before = wb;
    name = QStringLiteral("S21");
    EXPECT_TRUE(ExlSheetCopy(wb, QStringLiteral("雛形_Tmp"), name));
    EXPECT_EQ(wb, before);
    EXPECT_EQ(wb->sheetCount(), 21);
    EXPECT_EQ(Workbook::open(path)->sheetCount(), 20);
    EXPECT_EQ(msgs_.count(), 0);
}

// A save whose new file took the workbook's name but whose folder could not
// be synced afterwards: the file is there and is the new one, so the save
// counts and the run goes on; a warning box says the file may not be on the
// disk yet, under the routine's tag, as every other save says it, and the
// log keeps it.
TEST_F(ExcelOpsTest, ASaveInPlaceWithItsFolderNotSyncedCountsAsSaved)
{
    test::TestLog log;
    const QString folder = QFileInfo(tmp_.path()).absoluteFilePath();
    // Fails the sync for the folder only. Syncs of the files themselves still succeed, so the save
    // gets as far as giving the new file its name and only the step after that fails. Both sides
    // are made absolute so that differently written paths still match.
    os::SetSyncFailureForTest([&](const QString& path) { return QFileInfo(path).absoluteFilePath() == folder; });
    // The hook refers to the local variable folder and is global, so it has to be gone before
    // folder is. Being declared later, this guard is destroyed first, also when an ASSERT leaves
    // the test early.
    struct SyncsBack {
        ~SyncsBack() { os::SetSyncFailureForTest({}); }
    } syncsBack;

    // SaveWorkbook: to a new file, then to the file the workbook belongs to.
    const QString path = tmp_.file(QStringLiteral("saved.xlsx"));
    Workbook* wb = newBook(QStringLiteral("saved.xlsx"));
    ASSERT_TRUE(SetCellText(wb->sheet(1), 1, 1, QStringLiteral("first")));
    EXPECT_TRUE(SaveWorkbook(wb, path));
    EXPECT_TRUE(wb->saved());
    EXPECT_EQ(Workbook::open(path)->sheet(1)->text(1, 1), QStringLiteral("first"));
    ASSERT_TRUE(SetCellText(wb->sheet(1), 1, 1, QStringLiteral("second")));
    EXPECT_TRUE(SaveWorkbook(wb, path));
    EXPECT_EQ(Workbook::open(path)->sheet(1)->text(1, 1), QStringLiteral("second"));
    CloseWorkbook(wb);

    // The tenth-sheet save: saved, reopened, and the copies go on.
    const QString counted = tmp_.file(QStringLiteral("count.xlsx"));
    wb = newBook(QStringLiteral("count.xlsx"));
    // Nine copies bring the book to ten sheets without a save, since the last of them still finds
    // nine. The S11 copy below is the first to find ten.
    for (int i = 2; i <= 10; ++i) {
        QString name = QStringLiteral("S%1").arg(i);
        ASSERT_TRUE(ExlSheetCopy(wb, QStringLiteral("Sheet1"), name)) << i;
    }
    Workbook* before = wb;
    QString name = QStringLiteral("S11");
    ASSERT_TRUE(ExlSheetCopy(wb, QStringLiteral("Sheet1"), name));
    EXPECT_NE(wb, before) << "reopened from the saved file";
    EXPECT_EQ(wb->sheetCount(), 11);
    EXPECT_EQ(Workbook::open(counted)->sheetCount(), 10);
    CloseWorkbook(wb);

    // The warning as the one wording gives it, then the routine's tag: two
    // saves of SaveWorkbook, one tenth-sheet save.
    const QStringList told = msgs_.texts();
    // The exact count matters: two SaveWorkbook calls and one save inside ExlSheetCopy give three
    // boxes. Closing, reopening and the nine copies before it must add none.
    ASSERT_EQ(told.size(), 3) << told.join(u'|').toStdString();
    const std::pair<QString, QString> saves[] = {{path, QStringLiteral("SaveWorkbook")}, {path, QStringLiteral("SaveWorkbook")},
                                                 {counted, QStringLiteral("ExlSheetCountSave")}};
    // The same index serves the texts, the calls and the expected pairs, so the order of the boxes
    // is checked as well. Only the beginning and the end of a text are compared, which leaves room
    // for a detail between the warning and the tag.
    for (int i = 0; i < 3; ++i) {
        const auto& [file, tag] = saves[i];
        EXPECT_TRUE(told[i].startsWith(os::PlacedNotSyncedText(file, QString()))) << told[i].toStdString();
        EXPECT_TRUE(told[i].endsWith(QStringLiteral("\r\n\r\n") + tag)) << told[i].toStdString();
        EXPECT_EQ(msgs_.calls()[i].icon(), vbExclamation);
        EXPECT_TRUE(log.text().contains(os::PlacedNotSyncedText(file, QString()))) << log.text().toStdString();
    }
}

TEST_F(ExcelOpsTest, SheetNamesAreCleanedAndMadeUnique)
{
    const QStringList cases[] = {
        {QStringLiteral("A/B"), QStringLiteral("A・B")},
        {QStringLiteral("x:y*z?"), QStringLiteral("x・y・z・")},
        {QStringLiteral("[1]\\2"), QStringLiteral("・1・・2")},
    };
    // One replacement is made per forbidden character, and neighbours are not merged: in [1]\2 the
    // closing bracket and the backslash give two dots in a row, hence ・1・・2.
    for (const auto& c : cases) EXPECT_EQ(CleanSheetName(c[0], QStringLiteral("・")), c[1]);

    Workbook* wb = newBook(QStringLiteral("names.xlsx"));
    wb->renameSheet(wb->sheet(1), QStringLiteral("T"));
    QString n = QStringLiteral("A/B");
    ASSERT_TRUE(ExlSheetCopy(wb, QStringLiteral("T"), n));
    EXPECT_EQ(n, QStringLiteral("A・B"));
    // Starts with two sheets, T and A・B, and adds P2 to P11 until there are twelve. The way there
    // passes ten sheets, where the workbook is saved and reopened, so wb may point to another
    // object afterwards.
    while (wb->sheetCount() < 12) {
        QString other = QStringLiteral("P%1").arg(wb->sheetCount());
        ASSERT_TRUE(ExlSheetCopy(wb, QStringLiteral("T"), other));
    }
    n = QStringLiteral("A/B");
    ASSERT_TRUE(ExlSheetCopy(wb, QStringLiteral("T"), n));
    // The cleaned name is already taken, so the number of sheets before the copy is appended:
    // twelve here, which gives _12. That copy makes thirteen, so the next clash, on T, becomes
    // T_13. The name is cleaned first and compared afterwards.
    EXPECT_EQ(n, QStringLiteral("A・B_12"));
    EXPECT_EQ(wb->sheet(wb->sheetCount())->name(), QStringLiteral("A・B_12"));
    // An empty name takes the source's name (made unique).
    n = QStringLiteral("  ");
    ASSERT_TRUE(ExlSheetCopy(wb, QStringLiteral("T"), n));
    EXPECT_EQ(n, QStringLiteral("T_13"));
    // A missing source: the shared error box with the tag.
    n = QStringLiteral("Z");
    EXPECT_FALSE(ExlSheetCopy(wb, QStringLiteral("無い"), n));
    EXPECT_TRUE(msgs_.last().text.endsWith(QStringLiteral("[ExlSheetCopy]")));
    // AddSheet, names, exists, activate, delete.
    QString added = QStringLiteral("新/規");
    Worksheet* ws = AddSheet(wb, added);
    ASSERT_TRUE(ws);
    EXPECT_EQ(added, QStringLiteral("新・規"));
    QStringList names;
    ASSERT_TRUE(GetSheetNames(wb, names));
    // The list counts from 1 like the sheets themselves: names[0] is an empty filler and names[i]
    // belongs to wb->sheet(i). A loop over it has to start at 1, and its size is one more than the
    // sheet count.
    EXPECT_EQ(names.size(), wb->sheetCount() + 1);
    EXPECT_TRUE(names[0].isEmpty());
    EXPECT_EQ(names.last(), QStringLiteral("新・規"));
    EXPECT_TRUE(SheetExists(wb, QStringLiteral("新・規")));
    EXPECT_TRUE(ActivateSheet(wb, QStringLiteral("A・B")));
    EXPECT_EQ(wb->activeSheet()->name(), QStringLiteral("A・B"));
    // Activating or deleting a sheet that does not exist returns True without a box. A caller who
    // needs to know whether the sheet was there has to ask SheetExists.
    EXPECT_TRUE(ActivateSheet(wb, QStringLiteral("無い")));
    EXPECT_TRUE(DeleteSheet(wb, QStringLiteral("新・規")));
    EXPECT_FALSE(SheetExists(wb, QStringLiteral("新・規")));
    EXPECT_TRUE(DeleteSheet(wb, QStringLiteral("無い")));
}

TEST_F(ExcelOpsTest, SheetCopyFromTemplateLeavesOneTmpSheet)
{
    // The template workbook.
    auto tpl = Workbook::create();
    tpl->renameSheet(tpl->sheet(1), QStringLiteral("エラー種名一覧"));
    tpl->sheet(1)->cells(3, 2).setText(QStringLiteral("表題"));
    tpl->addSheet(QStringLiteral("別"));
    const QString tplPath = tmp_.file(QStringLiteral("tpl.xlsx"));
    ASSERT_TRUE(tpl->saveAs(tplPath));

    Workbook* wb = newBook(QStringLiteral("out.xlsx"));
    AddSheet(wb, *new QString(QStringLiteral("other")));
    QString name;
    // The copied sheet ends up alone: Sheet1 and "other" are both removed from the target
    // workbook. The last argument is output only and receives the source name with _Tmp added, the
    // form later copies use as their source.
    ASSERT_TRUE(ExlSheetCopy2(tplPath, wb, QStringLiteral("エラー種名一覧"), name));
    EXPECT_EQ(name, QStringLiteral("エラー種名一覧_Tmp"));
    EXPECT_EQ(wb->sheetNames(), (QStringList{QStringLiteral("エラー種名一覧_Tmp")}));
    EXPECT_EQ(wb->sheet(1)->text(3, 2), QStringLiteral("表題"));
    EXPECT_EQ(ExcelApp()->workbookCount(), 1);  // the template was closed
    // Missing sheet or missing template: False, no message, template closed.
    EXPECT_FALSE(ExlSheetCopy2(tplPath, wb, QStringLiteral("無い"), name));
    EXPECT_FALSE(ExlSheetCopy2(tmp_.file(QStringLiteral("none.xlsx")), wb, QStringLiteral("x"), name));
    EXPECT_EQ(msgs_.count(), 0);
    // A failed copy has to close the template as well; otherwise the application would hold two
    // workbooks here instead of the target alone.
    EXPECT_EQ(ExcelApp()->workbookCount(), 1);
}

TEST_F(ExcelOpsTest, SetCellTextKeepsTextAndLineFeeds)
{
    const QString path = tmp_.file(QStringLiteral("text.xlsx"));
    Workbook* wb = newBook(QStringLiteral("text.xlsx"));
    Worksheet* ws = wb->sheet(1);
    EXPECT_TRUE(SetCellText(ws, 1, 1, QStringLiteral("001")));
    EXPECT_TRUE(SetCellText(ws, 2, 1, QStringLiteral("一行目\r\n二行目")));
    EXPECT_TRUE(SetCellText(ws, 3, 1, QStringLiteral("2024/4/1")));
    // A null string is turned down quietly, while a null worksheet, two lines below, is an error
    // with a box. Callers may thus pass missing values without disturbing the user, but the result
    // is False in both cases.
    EXPECT_FALSE(SetCellText(ws, 4, 1, QString()));
    EXPECT_EQ(msgs_.count(), 0);
    EXPECT_FALSE(SetCellText(nullptr, 1, 1, QStringLiteral("x")));
    EXPECT_EQ(msgs_.count(), 1);
    EXPECT_EQ(ToExcelLineBreaks(QStringLiteral("a\r\nb\r\nc")), QStringLiteral("a\nb\nc"));
    ASSERT_TRUE(SaveWorkbook(wb, path));
    test::KeepOutput(path, QStringLiteral("excelops_text.xlsx"));
    auto back = Workbook::open(path);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->sheet(1)->isText(1, 1));
    EXPECT_EQ(back->sheet(1)->text(1, 1), QStringLiteral("001"));
    EXPECT_EQ(back->sheet(1)->text(2, 1), QStringLiteral("一行目\n二行目"));
    const QJsonObject d = dump(path);
    EXPECT_EQ(cell(d, QStringLiteral("Sheet1"), QStringLiteral("A1")).value(QStringLiteral("v")).toString(), QStringLiteral("001"));
    EXPECT_EQ(cell(d, QStringLiteral("Sheet1"), QStringLiteral("A2")).value(QStringLiteral("v")).toString(), QStringLiteral("一行目\n二行目"));
    // The type is checked, not just the value: "s" means a string cell. A value that looks like a
    // date, or 001 with its leading zeros, must not be turned into a number on its way to the
    // file.
    EXPECT_EQ(cell(d, QStringLiteral("Sheet1"), QStringLiteral("A3")).value(QStringLiteral("t")).toString(), QStringLiteral("s"));
}

TEST_F(ExcelOpsTest, SetRangeBordersCodes)
{
    const QString path = tmp_.file(QStringLiteral("borders.xlsx"));
    Workbook* wb = newBook(QStringLiteral("borders.xlsx"));
    Worksheet* ws = wb->sheet(1);
    // Before: dashed inside lines both ways and diagonals.
    ws->range(2, 2, 4, 4).setBorder(xlInsideVertical, xlDash, xlThin);
    ws->range(2, 2, 4, 4).setBorder(xlInsideHorizontal, xlDash, xlThin);
    ws->range(2, 2, 4, 4).setBorder(xlDiagonalDown, xlContinuous, xlThin);
    // After the four corners come the codes for left, right, top, bottom, inside vertical and
    // inside horizontal, then one weight for them all. Code 0 leaves a line as it is, so the
    // dashed verticals stay; 10 removes it, so the horizontals go. The diagonals disappear
    // although no argument names them.
    EXPECT_TRUE(SetRangeBorders(ws, 2, 2, 4, 4, 1, 1, 1, 1, 0, 10, xlThin));
    Range r = ws->range(2, 2, 4, 4);
    for (int e : {xlEdgeLeft, xlEdgeRight, xlEdgeTop, xlEdgeBottom}) {
        EXPECT_EQ(r.borderLineStyle(e), xlContinuous) << e;
        EXPECT_EQ(r.borderWeight(e), xlThin) << e;
    }
    EXPECT_EQ(r.borderLineStyle(xlInsideVertical), xlDash);
    EXPECT_EQ(r.borderLineStyle(xlInsideHorizontal), xlLineStyleNone);
    EXPECT_EQ(ws->cells(3, 3).borderLineStyle(xlDiagonalDown), xlLineStyleNone);
    // Style codes 2-7 with a medium weight, on a single cell (row2 below 1).
    const std::pair<int, const char*> codes[] = {{2, "mediumDashed"}, {3, "mediumDashDot"}, {4, "mediumDashDotDot"},
                                                 {5, "dotted"},       {6, "double"},        {7, "slantDashDot"}};
    // Columns 6, 8 and so on to 16 leave an empty column between the cases, so one cell's left
    // edge is never the right edge of another tested cell. The reading loop further down has to
    // step in the same way.
    int col = 6;
    for (const auto& [code, name] : codes) {
        // Zeros for the second row and column mean a single cell. The medium weight selects the
        // medium form for the dashed codes, while dotted and double come out the same as without
        // it.
        EXPECT_TRUE(SetRangeBorders(ws, 2, col, 0, 0, code, 0, 0, 0, 0, 0, xlMedium));
        col += 2;
    }
    // An undefined code or weight: False, no box, the other edges still drawn.
    EXPECT_FALSE(SetRangeBorders(ws, 8, 2, 8, 3, 8, 1, 0, 0, 0, 0, xlThin));
    EXPECT_EQ(ws->cells(8, 3).borderLineStyle(xlEdgeRight), xlContinuous);
    EXPECT_FALSE(SetRangeBorders(ws, 10, 2, 10, 3, 1, 0, 0, 0, 0, 0, 3));
    EXPECT_EQ(msgs_.count(), 0);
    // Sixteen columns print on one page, scaled down to fit.
    ws->pageSetup().fitToPages = true;
    ws->pageSetup().fitToPagesWide = 1;
    ws->pageSetup().fitToPagesTall = 1;
    ASSERT_TRUE(SaveWorkbook(wb, path));
    test::KeepOutput(path, QStringLiteral("excelops_borders.xlsx"));
    const QJsonObject d = dump(path);
    // The reader lists a cell's lines as left, right, top, bottom, diagonal. The isNull checks
    // below need a real null: a cell missing from the dump gives an undefined value, which is not
    // null, so it would fail rather than pass for a removed line.
    auto border = [&](const QString& ref) { return cell(d, QStringLiteral("Sheet1"), ref).value(QStringLiteral("border")).toArray(); };
    EXPECT_EQ(border(QStringLiteral("B2")).at(0).toString(), QStringLiteral("thin"));
    EXPECT_EQ(border(QStringLiteral("B2")).at(1).toString(), QStringLiteral("dashed"));  // inside vertical kept
    EXPECT_TRUE(border(QStringLiteral("B2")).at(3).isNull());                           // inside horizontal removed
    EXPECT_TRUE(border(QStringLiteral("C3")).at(4).isNull());                           // diagonal removed
    EXPECT_EQ(border(QStringLiteral("D4")).at(3).toString(), QStringLiteral("thin"));
    col = 6;
    for (const auto& [code, name] : codes) {
        EXPECT_EQ(border(columnName(col) + QStringLiteral("2")).at(0).toString(), QString::fromLatin1(name)) << code;
        col += 2;
    }
}

// A line drawn over a line already there (a template's ruling) becomes the
// line its code and weight name, on both cells of the shared edge: a medium
// continuous line over a double one is medium (not thick), over a dotted one
// medium (not thin); a double line stays double whatever the weight.
TEST_F(ExcelOpsTest, SetRangeBordersDrawsTheNamedLineOverTheLineThere)
{
    const QString path = tmp_.file(QStringLiteral("over.xlsx"));
    Workbook* wb = newBook(QStringLiteral("over.xlsx"));
    Worksheet* ws = wb->sheet(1);
    const struct Case {
        int templateStyle, templateWeight;  // the line there
        int code, weight;                   // the line drawn (SetRangeBorders code)
        LineStyle drawn;
        const char* read;                   // as the independent reader names it
    } cases[] = {
        {xlDouble, xlThick, 1, xlMedium, LineStyle::Medium, "medium"},
        {xlDot, xlThin, 1, xlMedium, LineStyle::Medium, "medium"},
        {xlContinuous, xlThin, 1, xlMedium, LineStyle::Medium, "medium"},
        {xlContinuous, xlThick, 1, xlThin, LineStyle::Thin, "thin"},
        {xlDash, xlThin, 6, xlMedium, LineStyle::Double, "double"},
        {xlDouble, xlThick, 2, xlMedium, LineStyle::MediumDashed, "mediumDashed"},
    };
    int row = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(row);
        // The template's ruled table: every edge of rows row … row + 1 ruled,
        // the line under the first row drawn in the template's own style.
        ws->range(row, 2, row + 1, 4).setBorderAround(xlContinuous, xlThin);
        ws->range(row, 2, row + 1, 4).setBorder(xlInsideHorizontal, xlContinuous, xlThin);
        ws->range(row, 2, row, 4).setBorder(xlEdgeBottom, c.templateStyle, c.templateWeight);
        // Only the bottom code is set, and the range begins at column 1 although the ruled table
        // begins at column 2. Columns 2 to 4 thus test drawing over an existing line, column 1
        // drawing where there was none.
        EXPECT_TRUE(SetRangeBorders(ws, row, 1, row, 4, 0, 0, 0, c.code, 0, 0, c.weight));
        for (int col = 2; col <= 4; ++col) {
            EXPECT_EQ(ws->borderAt(row, col, xlEdgeBottom), c.drawn) << col;
            EXPECT_EQ(ws->borderAt(row + 1, col, xlEdgeTop), c.drawn) << col << ": the cell below shows the same line";
        }
        EXPECT_EQ(ws->borderAt(row, 1, xlEdgeBottom), c.drawn) << "drawn where there was no line";
        // The neighbour below is changed only where it already had a line on the shared edge.
        // Otherwise the line is stored in the upper cell alone, and cells outside the range get no
        // border of their own.
        EXPECT_EQ(ws->borderAt(row + 1, 1, xlEdgeTop), LineStyle::None) << "no format spread below the range";
        // Two ruled rows and one empty row per case keep the cases from sharing an edge. The loop
        // over the saved file relies on the same step of three.
        row += 3;
    }
    ASSERT_TRUE(SaveWorkbook(wb, path));
    const QJsonObject d = dump(path);
    row = 2;
    for (const Case& c : cases) {
        for (const QString& col : {QStringLiteral("B"), QStringLiteral("D")}) {
            const QJsonArray above = cell(d, QStringLiteral("Sheet1"), col + QString::number(row)).value(QStringLiteral("border")).toArray();
            const QJsonArray below = cell(d, QStringLiteral("Sheet1"), col + QString::number(row + 1)).value(QStringLiteral("border")).toArray();
            EXPECT_EQ(above.at(3).toString(), QString::fromLatin1(c.read)) << row;
            EXPECT_EQ(below.at(2).toString(), QString::fromLatin1(c.read)) << row;
        }
        row += 3;
    }
}

TEST_F(ExcelOpsTest, PicturesAreEmbeddedFittedAndCentred)
{
    Workbook* wb = newBook(QStringLiteral("pic.xlsx"));
    Worksheet* ws = wb->sheet(1);
    for (int c = 2; c <= 5; ++c) ws->setColumnWidth(c, 10);
    for (int r = 2; r <= 6; ++r) ws->setRowHeight(r, 20);
    ws->range(2, 2, 6, 5).merge();  // area of 4 columns x 100 pt
    // The width in points is measured, because column widths are set in another unit. The height
    // is known: five rows of 20 points make 100. The expected positions below are worked out from
    // these four values.
    const double W = ws->range(2, 2, 6, 5).width(), H = 100, L = ws->columnLeft(2), T = ws->rowTop(2);
    ASSERT_DOUBLE_EQ(ws->range(2, 2, 6, 5).height(), H);
    auto png = [&](const QString& name, int wpx, int hpx) {
        QImage img(wpx, hpx, QImage::Format_RGB32);
        img.fill(Qt::blue);
        const QString p = tmp_.file(name);
        img.save(p, "PNG");
        return p;
    };
    // Smaller than the area: own size at the top-left corner.
    ASSERT_TRUE(InsertPictureInCell(ws, 3, 3, png(QStringLiteral("small.png"), 40, 20)));
    Shape* s = ws->shape(1);
    // Pixels become points at 0.75: 40 by 20 pixels are 30 by 15 points. The target cell (3, 3)
    // lies inside the merged area, so the picture is placed at that area's corner, not at the
    // cell's own.
    EXPECT_DOUBLE_EQ(s->width, 30);
    EXPECT_DOUBLE_EQ(s->height, 15);
    EXPECT_NEAR(ws->shapeLeft(s), L, 1e-6);
    EXPECT_NEAR(ws->shapeTop(s), T, 1e-6);
    // Twice as wide and as tall as the area: 0.95 of the area's width, centred.
    const int wpx = int(std::lround(2 * W / 0.75)), hpx = int(std::floor(2 * H / 0.75));
    ASSERT_TRUE(InsertPictureInCell(ws, 2, 2, png(QStringLiteral("big.png"), wpx, hpx)));
    Shape* b = ws->shape(2);
    const double ratio = double(hpx) / wpx;
    EXPECT_NEAR(b->width, 0.95 * W, 1e-6);
    EXPECT_NEAR(b->height, 0.95 * W * ratio, 1e-6);
    EXPECT_NEAR(ws->shapeLeft(b), L + (W - b->width) / 2, 1e-6);
    EXPECT_NEAR(ws->shapeTop(b), T + (H - b->height) / 2, 1e-6);
    // Taller than wide relative to the area: the height decides.
    ASSERT_TRUE(InsertPictureInCell(ws, 2, 2, png(QStringLiteral("tall.png"), 20, 400)));
    // 20 by 400 pixels are 15 by 300 points, so only the height is too large. It is brought to
    // 0.95 of 100, and the 5 points left over are split above and below, which gives the 2.5.
    EXPECT_NEAR(ws->shape(3)->height, 95, 1e-6);
    EXPECT_NEAR(ws->shapeTop(ws->shape(3)), T + 2.5, 1e-6);
    // Missing file or empty path: False without a message.
    EXPECT_FALSE(InsertPictureInCell(ws, 2, 2, tmp_.file(QStringLiteral("none.png"))));
    EXPECT_FALSE(InsertPictureInCell(ws, 2, 2, QStringLiteral("  ")));
    EXPECT_EQ(msgs_.count(), 0);

    const QString path = tmp_.file(QStringLiteral("pic.xlsx"));
    ASSERT_TRUE(SaveWorkbook(wb, path));
    test::KeepOutput(path, QStringLiteral("excelops_pictures.xlsx"));
    QFile::remove(tmp_.file(QStringLiteral("big.png")));  // embedded: the file is not needed any more
    auto back = Workbook::open(path);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->sheet(1)->shapeCount(), 3);
    EXPECT_FALSE(back->sheet(1)->shape(2)->imageData.isEmpty());
    const QJsonObject d = dump(path);
    EXPECT_EQ(d.value(QStringLiteral("ws")).toObject().value(QStringLiteral("Sheet1")).toObject().value(QStringLiteral("images")).toInt(), 3);
    EXPECT_EQ(d.value(QStringLiteral("media")).toArray().size(), 3);
}

TEST_F(ExcelOpsTest, CellRangeOperations)
{
    Workbook* wb = newBook(QStringLiteral("ops.xlsx"));
    Worksheet* ws = wb->sheet(1);
    SetCellText(ws, 1, 1, QStringLiteral("元"));
    ASSERT_TRUE(MergeCellRange(ws, 1, 1, 2, 3));
    ASSERT_TRUE(SetHorizontalAlignment(ws, xlCenter, 1, 1));
    ASSERT_TRUE(SetWrapText(ws, true, 1, 1, 2, 3));
    // An unknown alignment value brings up a box, unlike an undefined border code, which only
    // returns False.
    EXPECT_FALSE(SetHorizontalAlignment(ws, 12345, 1, 1));
    EXPECT_EQ(msgs_.count(), 1);
    Worksheet* dest = AddSheet(wb, *new QString(QStringLiteral("先")));
    ASSERT_TRUE(CopyCellRange(ws, 1, 1, 2, 3, dest, 5, 2));
    EXPECT_EQ(dest->text(5, 2), QStringLiteral("元"));
    // A1:C2 copied to row 5, column 2 covers B5:D6. Asking at the far corner (6, 4) shows that the
    // merge moved along with the text and the alignment.
    EXPECT_EQ(dest->mergeArea(6, 4), (CellRect{5, 2, 6, 4}));
    EXPECT_EQ(vbHAlignOf(dest->style(5, 2).align.horizontal), xlCenter);
    ASSERT_TRUE(SetRowPageBreak(ws, 30));
    ASSERT_TRUE(SetColumnPageBreak(ws, 8));
    EXPECT_TRUE(ws->rowBreaks().count(30));
    EXPECT_TRUE(ws->columnBreaks().count(8));
    ASSERT_TRUE(SetVerticalAlignment(ws, xlTop, 4, 1));
    ASSERT_TRUE(SetTextOrientation(ws, xlVertical, 4, 2));
    ASSERT_TRUE(SetShrinkToFit(ws, true, 4, 3));
    ASSERT_TRUE(SetInteriorColor(ws, 0xC0C0FF, 4, 4));
    ASSERT_TRUE(SetCellFormat(ws, xlCenter, xlCenter, xlHorizontal, true, false, 6, 1, 7, 2));
    EXPECT_EQ(ws->mergeArea(7, 2), (CellRect{6, 1, 7, 2}));
    // Entry 0 is unused, so the index is the column number: column 1 gets 5 and column 3 gets 12.
    // GetColumnWidths returns a list of the same shape, four entries for three columns, but in
    // points, so its result cannot be passed back here unchanged.
    ASSERT_TRUE(SetColumnWidths(ws, {0, 5, 0, 12}));
    const auto widths = GetColumnWidths(ws, 3);
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_DOUBLE_EQ(widths[1], ws->columnWidthPoints(1));
    EXPECT_NEAR(ws->columnWidth(3), 12, 0.01);
    long fc = 0, fr = 0, lc = 0, lr = 0;
    // The results come as first column, first row, last column, last row. Formatted cells count
    // even without text: column 4 is reached only by the coloured cell (4, 4), and row 7 by the
    // merged block. The page breaks at 30 and 8 do not widen the range.
    ASSERT_TRUE(GetUsedRange(ws, fc, fr, lc, lr));
    EXPECT_EQ(fc, 1);
    EXPECT_EQ(fr, 1);
    EXPECT_EQ(lc, 4);
    EXPECT_EQ(lr, 7);
    // Numbers go column before row, the reverse of the cells(row, column) order. Cell (2, 2)
    // belongs to the merged A1:C2, so the whole area is given: 1, 1, 3, 2. An unmerged cell
    // appears as both corners.
    EXPECT_EQ(GetRangeAddress(ws->cells(2, 2)), QStringLiteral("1, 1, 3, 2"));
    EXPECT_EQ(GetRangeAddress(ws->cells(9, 9)), QStringLiteral("9, 9, 9, 9"));
    EXPECT_EQ(AddressToNumbers(QStringLiteral("$B$3:$D$5"), 2), QStringLiteral("2, 3, 4, 5"));
    EXPECT_EQ(AddressToNumbers(QStringLiteral("$B$3:$D$5"), 1), QStringLiteral("B3:D5"));
    // AB is 1 * 26 + 2 = 28. A single address is repeated so that callers can rely on four
    // numbers.
    EXPECT_EQ(AddressToNumbers(QStringLiteral("$AB$3"), 2), QStringLiteral("28, 3, 28, 3"));
}

TEST_F(ExcelOpsTest, ColumnLettersVersionAndOpening)
{
    const std::pair<long, const char*> cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {703, "AAA"}, {-1, ""}};
    // Letters have no zero, so 26 is Z and 27 is AA; 52 is 1 * 26 + 26, hence AZ, and 703 is the
    // first after ZZ. A negative number gives an empty string.
    for (const auto& [n, s] : cases) EXPECT_EQ(ColumnLetters(n), QString::fromLatin1(s)) << n;
    EXPECT_TRUE(GetExcelVersion(true).contains(QStringLiteral("Fendle")));
    EXPECT_EQ(GetExcelVersion(false), QString::number(FENDLE_VERSION_MAJOR));

    QList<QUrl> opened;
    SetUrlOpenerForTest([&](const QUrl& u) {
        opened << u;
        return true;
    });
    EXPECT_TRUE(OpenInExcel(tmp_.file(QStringLiteral("a.xlsx"))));
    // The empty entry in the list is passed over without an error, so this call opens two files
    // and the count below is three with the earlier one.
    EXPECT_TRUE(OpenInExcel(QStringList{QString(), tmp_.file(QStringLiteral("b.xlsx")), tmp_.file(QStringLiteral("c.xlsx"))}));
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0].toLocalFile(), tmp_.file(QStringLiteral("a.xlsx")));
    EXPECT_EQ(opened[2].toLocalFile(), tmp_.file(QStringLiteral("c.xlsx")));
    // Replaces the opener that refers to the local list and stands for a system that cannot open
    // the file. OpenInExcel then returns False and shows one error box.
    SetUrlOpenerForTest([](const QUrl&) { return false; });
    EXPECT_FALSE(OpenInExcel(tmp_.file(QStringLiteral("a.xlsx"))));
    ASSERT_EQ(msgs_.count(), 1);
    EXPECT_EQ(msgs_.last().title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(msgs_.last().icon(), vbCritical);
    EXPECT_TRUE(msgs_.last().text.endsWith(QStringLiteral("[1004]")));
}

TEST_F(ExcelOpsTest, PreviewWithoutConverterShowsMessage)
{
    print::SetPdfConverterForTest(QStringLiteral(""));
    Workbook* wb = newBook(QStringLiteral("prev.xlsx"));
    EXPECT_FALSE(PrintPreviewWorkbook(wb));
    ASSERT_EQ(msgs_.count(), 1);
    EXPECT_EQ(msgs_.last().text, print::ConverterMissingMessage());
    // The early return must restore the application too: updating off and the window hidden, as
    // they were before the preview. Otherwise a missing converter would change how the rest of a
    // run behaves.
    EXPECT_FALSE(ExcelApp()->screenUpdating);  // display back off afterwards
    EXPECT_FALSE(ExcelApp()->visible);
}
