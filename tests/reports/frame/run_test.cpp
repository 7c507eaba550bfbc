// The report run with a test module at the dispatch call point: one workbook
// per part in the project's output folder, the template copy gone, the
// overwrite question, earlier files kept when a part fails, is cancelled or
// the file is open elsewhere, missing template sheets, the last message with
// the parts not made and those kept by a declined overwrite (three reports
// from the selection window), mode 3, printing and preview with a stand-in
// converter, and the settings checks.

#include "reports/ReportFixture.h"
#include "reports/frame/ReportRun.h"
#include "reports/frame/SurveyHeader.h"

#include "platform/os/FileSync.h"
#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Zip.h"

#include <QDir>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QJsonArray>
#include <QListWidget>
#include <QPushButton>
#include <QProgressBar>
#include <QTest>
#include <QUrl>

using namespace fendle;
using fendle::test::HeaderProject;
using fendle::test::ScriptedMessages;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file looks like an empty
// one. The callers compare with non-empty text, where a lost file fails the comparison, or read a
// record that may not have been written yet.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces whatever the file held; QFile flushes and closes it on return, so a run started
// afterwards sees the full content. A failed ASSERT leaves this helper, not the calling test,
// which goes on with the failure recorded.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// What a report module does with its part: a sheet named by the part from
// the template copy, the header's region in row 2, one data row.
bool testModule(const ChohyoEntry& e)
{
    // The same variable goes into the sheet copy and then into the lookup, so the cells below are
    // written to the sheet found under that name and not to the template copy.
    QString name = e.帳票名;
    if (!ExlSheetCopy(ReportLib.OutputWorkbook, ReportLib.TemplateSheetName, name)) return false;
    xlsx::Worksheet* ws = ReportLib.OutputWorkbook->sheet(name);
    if (!ws) return false;
    // One step in all: the maximum is 1 and the value reaches 1 after the single data row.
    SetProgBarMax(1);
    // Row 2, column 1 is A2; the tests read the region back there to see that the header loaded by
    // start() reached the sheet.
    SetCellText(ws, 2, 1, ReportLib.KihonData.地整_都道府県名);
    SetCellText(ws, 6, 1, QStringLiteral("1"));  // row 6: a data row of every layout
    // B6 carries the part's name, for example "既往文献一覧表の1行目". Tests with earlier files rely on it
    // to tell a workbook made by this run from one left in place.
    SetCellText(ws, 6, 2, e.帳票名 + QStringLiteral("の1行目"));
    SetProgBarValue(1);
    return true;
}

// Shared ground for the run tests. A test calls start() to create the report and load the header,
// then mostly useModule(), scripts the answers to the message boxes, and calls CreateExcelMain;
// what the run did is then read from the boxes, the two record lists and the output folder.
class ReportRunTest : public test::ReportFixture {
protected:
    void SetUp() override
    {
        test::ReportFixture::SetUp();
        // Takes the place of the opener for finished workbooks: the path is noted and success
        // returned, so answering yes to the last question starts no program and the test can check
        // which files were offered.
        SetUrlOpenerForTest([this](const QUrl& u) {
            opened << u.toLocalFile();
            return true;
        });
    }
    // Writes the header into the project's data and reads it back into ReportLib, from which the
    // run takes the output folder and cell texts. A test that changes the header afterwards has to
    // call GetKihonData again.
    void start(int systemflag = 0, HeaderProject p = HeaderProject{})
    {
        createReport(systemflag);
        writeHeader(p);
        // Lives until start() returns, so a message shown while loading is not counted among the
        // boxes the test itself declares later.
        ScriptedMessages quiet;
        // The dam edition (systemflag 1) loads its header through its own function; the wrong one
        // would leave the test on the other edition's data.
        ASSERT_TRUE(systemflag == 1 ? GetKihonDataDam(p.code) : GetKihonData(p.code));
    }
    // Puts testModule at the dispatch point. The part is noted before the module runs, so a part
    // whose module fails is counted as dispatched too.
    void useModule()
    {
        ReportLib.DispatchForTest = [this](int16_t yosiki, const ChohyoEntry& e) {
            dispatched << qMakePair(int(yosiki), e.帳票ID);
            return testModule(e);
        };
    }
    // Ends in a slash, so a file name can be appended directly. The survey management number is
    // the folder name under the data folder; the default is the one HeaderProject writes.
    QString folder(const QString& kanri = HeaderProject{}.kanri) const
    {
        return data.path() + u'/' + kanri + QStringLiteral("/output/");
    }
    // For "文献概要記録票" this gives 41001_文献概要記録票.xlsx in the default project's folder. The prefix
    // matches the default header, so a test with another number builds its path itself.
    QString file(const QString& name) const { return folder() + QStringLiteral("41001_") + name + QStringLiteral(".xlsx"); }
    // Hidden and system entries are included because temporary files of a save start with a dot;
    // without these flags a leftover would go unseen. Folders are left out, and a folder that does
    // not exist gives an empty list.
    QStringList filesInFolder() const
    {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // Paths given to the opener, in the order they were opened.
    QStringList opened;
    // Pairs of form number and part id, in dispatch order.
    QList<QPair<int, int32_t>> dispatched;
};

TEST_F(ReportRunTest, EveryPartBecomesItsOwnWorkbookInTheProjectsOutputFolder)
{
    start();
    useModule();
    ScriptedMessages boxes;
    boxes.answer(vbYes);  // open what was made
    int progressMax = -1;
    // Replaces the module set by useModule() to read the progress form while it exists; it is gone
    // by the time CreateExcelMain returns.
    ReportLib.DispatchForTest = [&](int16_t yosiki, const ChohyoEntry& e) {
        dispatched << qMakePair(int(yosiki), e.帳票ID);
        if (ReportLib.ProgForm) progressMax = ReportLib.ProgForm->prgChohyo->maximum();
        return testModule(e);
    };
    // An empty id list stands for all parts of the form, here the seven ids below.
    EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 0, {}, nullptr));
    const QList<int32_t> ids = {1, 2, 3, 101, 102, 103, 104};
    // Has to stop the test on a mismatch, since the loop indexes dispatched by the length of ids.
    ASSERT_EQ(dispatched.size(), ids.size());
    for (int i = 0; i < ids.size(); ++i) EXPECT_EQ(dispatched[i], qMakePair(0, ids[i]));
    // Read before testModule on each pass, so the value kept is the seventh part's. It is still 7
    // although the earlier modules called SetProgBarMax(1): the count of parts is not touched by a
    // module's own progress.
    EXPECT_EQ(progressMax, 7);
    EXPECT_TRUE(ReportLib.ProgForm.isNull());  // closed before the last message
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。\r\n出力した帳票を開きますか？"));
    EXPECT_EQ(boxes.last().style, vbYesNo | vbInformation);
    EXPECT_EQ(boxes.last().title, QStringLiteral("確認メッセージ"));
    EXPECT_EQ(opened.size(), 7);
    EXPECT_EQ(ExcelApp(), nullptr);  // the run quit its application

    const QStringList names = {QStringLiteral("既往文献一覧表"), QStringLiteral("文献概要記録票"),
                               QStringLiteral("助言聞き取り等調査票"), QStringLiteral("回遊性魚類の遡上降河"),
                               QStringLiteral("へい死事例一覧表"), QStringLiteral("漁業実態調査票"),
                               QStringLiteral("放流場所産卵場所禁漁区間")};
    // names follows dispatch order while the folder listing is sorted by name, so the expected
    // list is sorted before comparing.
    QStringList expectedFiles;
    for (const QString& n : names) expectedFiles << QStringLiteral("41001_") + n + QStringLiteral(".xlsx");
    expectedFiles.sort();
    EXPECT_EQ(filesInFolder(), expectedFiles);  // nothing else, no temporary file left
    for (const QString& n : names) {
        QString why;
        auto wb = xlsx::Workbook::open(file(n), &why);
        ASSERT_TRUE(wb) << why.toStdString();
        EXPECT_EQ(wb->sheetNames(), QStringList{n});  // the template copy "_Tmp" is gone
        EXPECT_EQ(wb->sheet(1)->text(2, 1), QStringLiteral("関東地方整備局"));
    }
    // Reads the first workbook again through openpyxl, so its content is checked by a reader other
    // than the one the program itself uses.
    const QJsonObject dump = test::openpyxlDump(file(names[0]));
    ASSERT_FALSE(dump.contains(QStringLiteral("error"))) << dump.value(QStringLiteral("error")).toString().toStdString();
    EXPECT_EQ(dump.value(QStringLiteral("sheets")).toArray().size(), 1);
    // The dump nests sheet name, then "cells", then the address, then "v" for the value; text(6,
    // 2) in the program's terms is "B6" here.
    const QJsonObject ws = dump.value(QStringLiteral("ws")).toObject().value(names[0]).toObject();
    const QJsonObject cells = ws.value(QStringLiteral("cells")).toObject();
    EXPECT_EQ(cells.value(QStringLiteral("A2")).toObject().value(QStringLiteral("v")).toString(), QStringLiteral("関東地方整備局"));
    EXPECT_EQ(cells.value(QStringLiteral("B6")).toObject().value(QStringLiteral("v")).toString(),
              QStringLiteral("既往文献一覧表の1行目"));
    EXPECT_EQ(ws.value(QStringLiteral("page")).toObject().value(QStringLiteral("paperSize")).toInt(), 9);  // A4
    for (const QString& n : names) test::KeepOutput(file(n), QStringLiteral("run_") + QFileInfo(file(n)).fileName());
}

TEST_F(ReportRunTest, AnsweringNoToOverwriteKeepsTheFileAndStillOffersIt)
{
    start();
    useModule();
    ASSERT_TRUE(QDir().mkpath(folder()));
    // Plain text and not a workbook: the run has to ask on the strength of the name alone, and any
    // rewrite would show in the byte comparison.
    writeBytes(file(QStringLiteral("既往文献一覧表")), "the earlier file");
    ScriptedMessages boxes;
    // Answers are used in order: no to overwriting the first part, yes to opening. The second part
    // has no earlier file, so it asks nothing.
    boxes.answer(vbNo).answer(vbYes);
    EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 0, {1, 2}, nullptr));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[0].text, QStringLiteral("既に既往文献一覧表が存在します。\r\n上書きしますか？"));
    EXPECT_EQ(boxes.calls()[0].style, vbYesNo | vbExclamation);
    // The kept part is named, not passed off as made; it is still offered.
    EXPECT_EQ(boxes.calls()[1].text, QStringLiteral("終了しました。\r\n\r\n上書きしなかった帳票（前のファイルのままです）：\r\n・既往文献一覧表"
                                                     "\r\n\r\n出力した帳票を開きますか？"));
    EXPECT_EQ(boxes.calls()[1].style, vbYesNo | vbInformation);
    EXPECT_EQ(readBytes(file(QStringLiteral("既往文献一覧表"))), QByteArray("the earlier file"));
    // The overwrite question comes before dispatch, so a declined part costs no module run.
    EXPECT_EQ(dispatched.size(), 1);  // only the second part was made
    EXPECT_EQ(opened, (QStringList{file(QStringLiteral("既往文献一覧表")), file(QStringLiteral("文献概要記録票"))}));
}

TEST_F(ReportRunTest, ThreeReportsFromTheSelectionWindowWithTheSecondOverwriteDeclined)
{
    start();
    useModule();
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QStringList names = {QStringLiteral("既往文献一覧表"), QStringLiteral("文献概要記録票"), QStringLiteral("助言聞き取り等調査票")};
    // Each file gets its own text, so the check at the end shows that the second file kept its own
    // content and was not mixed up with another's.
    for (const QString& n : names) writeBytes(file(n), "earlier " + n.toUtf8());
    report->ShowXlsSelect(HeaderProject{}.code);
    f_XlsSelect* w = ReportLib.XlsSelectForm.data();
    ASSERT_NE(w, nullptr);
    // The clicks below are aimed at item positions, which need a window already shown and laid
    // out.
    ASSERT_TRUE(fendle::test::WaitExposed(w));
    // 事前調査 lists the three first; a click selects a row.
    for (int row = 0; row < 3; ++row) {
        ASSERT_EQ(w->lstFormat->item(row)->text().contains(names[row]), true) << w->lstFormat->item(row)->text().toStdString();
        // Item rectangles are relative to the viewport, so the click goes there and not to the
        // list widget. Clicks without a modifier add up: three selected rows lead to the three
        // overwrite questions below.
        QTest::mouseClick(w->lstFormat->viewport(), Qt::LeftButton, {}, w->lstFormat->visualItemRect(w->lstFormat->item(row)).center());
    }
    // Declared after the window is up, so the four boxes counted are those that follow the button.
    ScriptedMessages boxes;
    boxes.answer(vbYes).answer(vbNo).answer(vbYes).answer(vbYes);  // overwrite 1, keep 2, overwrite 3, open them
    // The whole run happens inside this click, questions included, so its results can be checked
    // on the next line.
    QTest::mouseClick(w->cmdCreateXls[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(boxes.calls()[i].text, QStringLiteral("既に") + names[i] + QStringLiteral("が存在します。\r\n上書きしますか？"));
    EXPECT_EQ(boxes.calls()[3].text, QStringLiteral("終了しました。\r\n\r\n上書きしなかった帳票（前のファイルのままです）：\r\n・文献概要記録票"
                                                     "\r\n\r\n出力した帳票を開きますか？"));
    EXPECT_EQ(boxes.calls()[3].style, vbYesNo | vbInformation);
    EXPECT_EQ(boxes.calls()[3].title, QStringLiteral("確認メッセージ"));
    // The first and third were made anew, the second is the earlier file.
    EXPECT_EQ((QList<int32_t>{dispatched.value(0).second, dispatched.value(1).second}), (QList<int32_t>{1, 3}));
    // value() above yields (0, 0) for an absent entry, so a short list fails the comparison
    // instead of reading past the end; this line rules out a third dispatch.
    EXPECT_EQ(dispatched.size(), 2);
    EXPECT_EQ(readBytes(file(names[1])), QByteArray("earlier ") + names[1].toUtf8());
    for (int i : {0, 2}) {
        QString why;
        auto wb = xlsx::Workbook::open(file(names[i]), &why);
        ASSERT_TRUE(wb) << why.toStdString();
        EXPECT_EQ(wb->sheet(1)->text(6, 2), names[i] + QStringLiteral("の1行目"));
    }
    EXPECT_EQ(opened, (QStringList{file(names[0]), file(names[1]), file(names[2])}));
    // The window must accept input once the run is over, or no second run could be started from
    // it.
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(ReportRunTest, APartThatFailsOrIsCancelledLeavesTheEarlierFileAsItWas)
{
    start();
    ASSERT_TRUE(QDir().mkpath(folder()));
    writeBytes(file(QStringLiteral("既往文献一覧表")), "earlier 1");
    writeBytes(file(QStringLiteral("文献概要記録票")), "earlier 2");
    // Fills the sheet before failing, so the run has a partly made workbook in hand when the
    // module returns false. The earlier files must survive this later failure, not just one at the
    // start.
    ReportLib.DispatchForTest = [&](int16_t, const ChohyoEntry& e) {
        dispatched << qMakePair(0, e.帳票ID);
        testModule(e);
        if (e.帳票ID == 1) {
            // The noted reason becomes a bullet of the last message. The cancelled part below
            // notes none and so is not listed there.
            NoteChohyoNotMade(QStringLiteral("「既往文献一覧表」の表が読めませんでした。"));
            return false;
        }
        ReportLib.CancelFlag = true;  // as "中断" confirmed during the module
        return false;
    };
    ScriptedMessages boxes;
    // Two answers are enough: the third part has no earlier file and is not reached.
    boxes.answer(vbYes).answer(vbYes);  // overwrite both
    EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 0, {1, 2, 3}, nullptr));
    EXPECT_EQ(dispatched.size(), 2);  // the third part never started
    EXPECT_EQ(readBytes(file(QStringLiteral("既往文献一覧表"))), QByteArray("earlier 1"));
    EXPECT_EQ(readBytes(file(QStringLiteral("文献概要記録票"))), QByteArray("earlier 2"));
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("助言聞き取り等調査票"))));
    // Two overwrite questions and the closing message; after a cancel there is no offer to open
    // anything.
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().text, QStringLiteral("中断しました。\r\n\r\n作成できなかった帳票：\r\n・「既往文献一覧表」の表が読めませんでした。"));
    EXPECT_EQ(boxes.last().style, vbExclamation);
    // The two earlier files. Hidden files count as well, so a leftover temporary file would raise
    // the number.
    EXPECT_EQ(filesInFolder().size(), 2);  // no temporary file left
}

TEST_F(ReportRunTest, AFileOpenInAnotherProgramIsKeptAndNamedAtTheEnd)
{
    start();
    useModule();
    ASSERT_TRUE(QDir().mkpath(folder()));
    writeBytes(file(QStringLiteral("既往文献一覧表")), "open in the office suite");
    // LibreOffice marks an open document with a file of this form beside it: ".~lock.", the
    // document's name, "#". The run has to recognise the marker, since the workbook itself can
    // still be renamed over.
    writeBytes(folder() + QStringLiteral(".~lock.41001_既往文献一覧表.xlsx#"), "lock");
    ScriptedMessages boxes;
    // Meant for the offer to open the second part; a stray overwrite question would raise the box
    // count to 2.
    boxes.answer(vbNo);
    EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 0, {1, 2}, nullptr));
    ASSERT_EQ(boxes.count(), 1);  // no overwrite question for a file that cannot be replaced
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。\r\n\r\n作成できなかった帳票：\r\n・「既往文献一覧表」は他のプログラムで"
                                                "開かれているため上書きできません（前のファイルはそのままです）。\r\n\r\n出力した帳票を開きますか？"));
    // The exclamation icon tells that a part failed, the yes and no buttons that another was made
    // and can be opened.
    EXPECT_EQ(boxes.last().style, vbYesNo | vbExclamation);
    EXPECT_EQ(readBytes(file(QStringLiteral("既往文献一覧表"))), QByteArray("open in the office suite"));
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("文献概要記録票"))));
}

TEST_F(ReportRunTest, AFileThatCannotBeReplacedIsReportedAndStays)
{
    start();
    useModule();
    // A folder where the workbook should go: renaming over it fails.
    ASSERT_TRUE(QDir().mkpath(file(QStringLiteral("既往文献一覧表"))));
    ScriptedMessages boxes;
    // A folder of that name counts as something already there, so the overwrite question is asked
    // although the later rename cannot succeed.
    boxes.answer(vbYes);  // overwrite
    EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 0, {1}, nullptr));
    ASSERT_EQ(boxes.count(), 2);
    // Compared up to the opening bracket, because the reason after it depends on the system.
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("終了しました。\r\n\r\n作成できなかった帳票：\r\n・「既往文献一覧表」を保存できませんでした（")))
        << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().style, vbExclamation);  // nothing made: no question
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("既往文献一覧表"))).isDir());
    // The blocking folder is not listed by filesInFolder(), so an empty list means the temporary
    // workbook was removed after the failed rename.
    EXPECT_EQ(filesInFolder(), QStringList{});
}

TEST_F(ReportRunTest, APartInPlaceWhoseFolderCannotBeSyncedIsOfferedAndNamedNotCalledKept)
{
    start();
    useModule();
    ASSERT_TRUE(QDir().mkpath(folder()));
    writeBytes(file(QStringLiteral("既往文献一覧表")), "earlier");
    // QDir drops the trailing slash of folder(), which gives the form the hook compares with.
    const QString outputFolder = QDir(folder()).absolutePath();
    // Fails the sync of the output folder alone. The workbook's own sync and its rename go
    // through, so the file is in place when the error arises.
    os::SetSyncFailureForTest([&](const QString& path) { return QFileInfo(path).absoluteFilePath() == outputFolder; });
    ScriptedMessages boxes;
    boxes.answer(vbYes).answer(vbNo);  // overwrite; do not open
    EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 0, {1}, nullptr));
    // The hook is global, so it is cleared before the first ASSERT, which could leave the test
    // early and carry the failure into later ones.
    os::SetSyncFailureForTest({});
    ASSERT_EQ(boxes.count(), 2);
    const QString text = boxes.last().text;
    // The one wording of a file in place whose folder the disk did not confirm.
    EXPECT_TRUE(text.startsWith(QStringLiteral("終了しました。\r\n\r\n書き込みを確認できなかった帳票：\r\n・") +
                                os::PlacedNotSyncedText(QFileInfo(file(QStringLiteral("既往文献一覧表"))).absoluteFilePath(), QString()) +
                                QStringLiteral("\r\n")))
        << text.toStdString();
    // Start and end are checked apart because the text between them includes the reason for the
    // failed sync.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n\r\n出力した帳票を開きますか？"))) << text.toStdString();
    // The new file has already replaced the earlier one, so saying that the earlier file is
    // unchanged, or that the part was not made, would mislead the user.
    EXPECT_FALSE(text.contains(QStringLiteral("前のファイルはそのままです")));
    EXPECT_FALSE(text.contains(QStringLiteral("作成できなかった帳票")));
    EXPECT_EQ(boxes.last().style, vbYesNo | vbExclamation);
    // The new workbook is in place, and nothing else beside it.
    QString why;
    auto wb = xlsx::Workbook::open(file(QStringLiteral("既往文献一覧表")), &why);
    ASSERT_TRUE(wb) << why.toStdString();
    EXPECT_EQ(wb->sheet(1)->text(6, 2), QStringLiteral("既往文献一覧表の1行目"));
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("41001_既往文献一覧表.xlsx")});
}

TEST_F(ReportRunTest, EachPartIsWrittenOnceAndRenamedOnceIntoItsName)
{
    start();
    useModule();
    QStringList renamedTo, filesSynced;
    // Watches and does not interfere: returning false lets each step proceed. Renames are noted by
    // target name; other steps are noted when their path is a file, which leaves out the syncs of
    // folders.
    os::SetFileFailureForTest([&](os::FileStep step, const QString& path, const QString& to) {
        if (step == os::FileStep::Rename) renamedTo << QFileInfo(to).fileName();
        else if (QFileInfo(path).isFile()) filesSynced << path;
        return false;
    });
    ScriptedMessages boxes;
    EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 0, {1, 2}, nullptr));
    os::SetFileFailureForTest({});
    EXPECT_EQ(renamedTo, (QStringList{QStringLiteral("41001_既往文献一覧表.xlsx"), QStringLiteral("41001_文献概要記録票.xlsx")}));
    // One entry for each of the two parts. A workbook written to one temporary file and then
    // copied to another would give more.
    EXPECT_EQ(filesSynced.size(), 2) << filesSynced.join(u' ').toStdString();
    // The reverse of the dispatch order: the listing sorts by code point, and 文 (U+6587) comes
    // before 既 (U+65E2).
    EXPECT_EQ(filesInFolder(), (QStringList{QStringLiteral("41001_文献概要記録票.xlsx"), QStringLiteral("41001_既往文献一覧表.xlsx")}));
}

TEST_F(ReportRunTest, ThePartsLeftByACutOffRunAreClearedAndNothingElse)
{
    start();
    useModule();
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QString name = QStringLiteral("41001_既往文献一覧表.xlsx");
    // left by earlier versions, and a temporary file of this version's save that was cut off
    const QStringList left = {u'.' + name + QStringLiteral(".saving"), u'.' + name + QStringLiteral(".part"),
                              QStringLiteral("..") + name + QStringLiteral(".part.saving"), u'.' + name + QStringLiteral(".saving.Ab12Cd"),
                              QStringLiteral("..") + name + QStringLiteral(".part.saving.x1Y2z3"), u'.' + name + QStringLiteral(".saving-dead")};
    // another part's, other names, and the temporary file of a save of the same part still under way
    const QString writing = u'.' + name + QStringLiteral(".saving-beef");
    // These must stay. "toolong" has seven characters where the random endings above, such as
    // "Ab12Cd", have six, so a pattern that is too loose would delete it. The last one looks just
    // like ".saving-dead" and differs in being locked.
    const QStringList others = {QStringLiteral(".41001_文献概要記録票.xlsx.saving"), QStringLiteral("メモ.txt"), u'.' + name + QStringLiteral(".saving.toolong"),
                                writing};
    for (const QString& n : left + others) writeBytes(folder() + n, "left");
    // Stands for another save still writing. flock belongs to the open file description, so a lock
    // tried through a second open conflicts even within this same process. The handle stays open
    // until the run is over, or the file would count as abandoned.
    const int held = ::open(QFile::encodeName(folder() + writing).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ScriptedMessages boxes;
    EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 0, {1}, nullptr));
    ::close(held);
    // What must remain: the four other files and the finished workbook, with the six leftovers
    // gone.
    QStringList expected = others;
    expected << name;
    expected.sort();
    EXPECT_EQ(filesInFolder(), expected);
}

TEST_F(ReportRunTest, AReportWithoutItsTemplateSheetIsNamedNotSkippedSilently)
{
    start();
    useModule();
    // Part 900 is in the report list, but the template workbook has no sheet of that name.
    output().Execute(QStringLiteral("INSERT INTO T_帳票一覧 (様式, 帳票ID, 分類, 帳票名, 魚類, 河川, 魚類整列) "
                                    "VALUES (0, 900, 1, 'ひな形にないシート', True, True, 900)"));
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    // The part without a sheet comes first, so making part 1 shows that the run goes on after it.
    EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 0, {900, 1}, nullptr));
    // The missing sheet is found before dispatch; the one call is for part 1.
    EXPECT_EQ(dispatched.size(), 1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("・帳票フォーマットファイル（魚類Frm.xlsx）に「ひな形にないシート」のシートがありません。")))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("既往文献一覧表"))));
}

TEST_F(ReportRunTest, ATemplateSheetThatCannotBeReadFailsItsPartAloneAndSaysWhy)
{
    start();
    useModule();
    // The group's template with the first part's sheet broken, in a library folder of its own.
    const QString original = ReportLibraryFolder() + QStringLiteral("/フォームExl/魚類Frm.xlsx");
    // The changed template goes into the test's data folder, so the shared library that other
    // tests read is left alone.
    const QString library = data.path() + QStringLiteral("/lib");
    ASSERT_TRUE(QDir().mkpath(library + QStringLiteral("/フォームExl")));
    QString err;
    int index = 0;
    {
        // The block closes the workbook before the same file is read again as a zip archive.
        auto book = xlsx::Workbook::open(original, &err);
        ASSERT_TRUE(book) << err.toStdString();
        // Positions count from 1, so 0 or less means not found. The number picks the member to
        // break: position 1 gives xl/worksheets/sheet1.xml.
        index = book->indexOf(book->sheet(QStringLiteral("既往文献一覧表")));
        ASSERT_GT(index, 0);
    }
    QMap<QString, QByteArray> members;
    ASSERT_TRUE(xlsx::readZip(original, &members, &err)) << err.toStdString();
    const QString part = QStringLiteral("xl/worksheets/sheet%1.xml").arg(index);
    ASSERT_TRUE(members.contains(part));
    // Cut off inside a row, with three elements left open, so an XML parser has to reject it. The
    // archive and the other sheets stay readable, which keeps the failure to this one part.
    members[part] = QByteArray("<worksheet><sheetData><row r=\"1\">");
    std::vector<std::pair<QString, QByteArray>> parts;
    for (auto it = members.cbegin(); it != members.cend(); ++it) parts.emplace_back(it.key(), it.value());
    ASSERT_TRUE(xlsx::writeZip(library + QStringLiteral("/フォームExl/魚類Frm.xlsx"), parts, &err)) << err.toStdString();
    // Set after start() and before the run, which works out the template's path from it during the
    // settings check.
    ReportLib.LibraryFolder = library;
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 0, {1, 2}, nullptr));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("・帳票フォーマットファイル（魚類Frm.xlsx）の「既往文献一覧表」のシートを読み取れないため作成できません（")))
        << boxes.last().text.toStdString();
    // The other part is made from the same template; nothing is left of the broken one.
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("既往文献一覧表"))));
    // The earlier part must leave neither a workbook nor a hidden temporary file, so a single name
    // is expected.
    const QStringList made = filesInFolder();
    ASSERT_EQ(made.size(), 1) << made.join(u',').toStdString();
    auto other = xlsx::Workbook::open(folder() + made.front(), &err);
    ASSERT_TRUE(other) << err.toStdString();
    EXPECT_TRUE(other->sheet(1)->text(6, 2).endsWith(QStringLiteral("の1行目")));
}

TEST_F(ReportRunTest, PartsWhoseModulesAreMissingSaySoAndNothingIsOffered)
{
    start();  // no test module: the stand-in dispatch
    // Asks for two parts of form 2 that have no module yet, as id and name, so the test does not
    // depend on fixed ids.
    const auto parts = partsNotBuilt(2, 2);
    ASSERT_EQ(parts.size(), 2);
    ScriptedMessages boxes;
    // Both parts reach the built-in dispatch, as no test module is set; each failure adds one
    // reason and the run goes on to the next.
    EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 2, {parts[0].first, parts[1].first}, nullptr));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。\r\n\r\n作成できなかった帳票：\r\n・「%1」を作成する処理がありません。"
                                                "\r\n・「%2」を作成する処理がありません。")
                                     .arg(parts[0].second, parts[1].second));
    EXPECT_EQ(boxes.last().style, vbExclamation);  // OK only: nothing to open
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(ReportRunTest, ALongListOfPartsNotMadeIsShortened)
{
    start();
    // Ids 1000 to 1022 in form 3, without a module or template sheet of their own. The run below
    // takes all parts of that form, these 23 included.
    for (int i = 0; i < 23; ++i)
        output().Execute(QStringLiteral("INSERT INTO T_帳票一覧 (様式, 帳票ID, 分類, 帳票名, 魚類, 河川, 魚類整列) "
                                        "VALUES (3, ?, 1, ?, True, True, ?)"),
                         {1000 + i, QStringLiteral("報告%1").arg(i), 1000 + i});
    ScriptedMessages boxes;
    EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 3, {}, nullptr));
    ASSERT_EQ(boxes.count(), 1);
    // The three discussion sheets are made (without rows); the 23 parts are not:
    // 20 reasons and the rest counted.
    EXPECT_EQ(boxes.last().text.count(QStringLiteral("\r\n・")), 21);
    // The closing line carries the same bullet, hence 21 above: 20 reasons and this one, which
    // counts the remaining 23 - 20 = 3.
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("\r\n・ほか 3 件\r\n"))) << boxes.last().text.toStdString();
}

TEST_F(ReportRunTest, ModeThreeChecksTheSettingsAndMakesNothing)
{
    start();
    useModule();
    ScriptedMessages boxes;
    // Mode 3 returns true once the settings hold, with no box, no dispatch and no application
    // started.
    EXPECT_TRUE(CreateExcelMain(3, 0, {1}, nullptr));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(dispatched.isEmpty());
    EXPECT_EQ(ExcelApp(), nullptr);
    EXPECT_TRUE(QFileInfo(folder()).isDir());  // the settings check made the project's folder
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(ReportRunTest, CreateExcelIsTheWayToTheDiscussionSheets)
{
    // start() is not used here because it would load the header beforehand; CreateExcel gets the
    // project's code, and the file found under the project's folder shows that it loaded the
    // header itself.
    createReport(0);
    writeHeader(HeaderProject{});
    useModule();
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    // Empty ids again mean the whole form, here form 3 with its three parts.
    EXPECT_TRUE(report->CreateExcel(HeaderProject{}.code, kChohyoCreate, 3, {}));
    EXPECT_EQ(dispatched, (QList<QPair<int, int32_t>>{{3, 1}, {3, 2}, {3, 3}}));
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("アドバイザー等の所見"))));
    ASSERT_EQ(boxes.count(), 1);
}

TEST_F(ReportRunTest, TheDamEditionUsesItsOwnTemplateWorkbook)
{
    start(1);
    useModule();
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 1, {104}, nullptr));
    // The template's path stays in ReportLib after the run, so the choice of workbook can be read
    // from it.
    EXPECT_EQ(QFileInfo(ReportLib.TemplatePath).fileName(), QStringLiteral("ダム_魚類Frm.xlsx"));
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("現地調査票1-2"))));
}

TEST_F(ReportRunTest, ANameWithBlanksAndBracketsIsOneFileName)
{
    HeaderProject birds;
    // Group 4 makes the run take the bird template, the one that has the sheet with this long
    // name.
    birds.bunya = 4;
    start(0, birds);
    useModule();
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 2, {403}, nullptr));
    EXPECT_EQ(QFileInfo(ReportLib.TemplatePath).fileName(), QStringLiteral("鳥類Frm.xlsx"));
    // The blank and the half-width brackets have to reach both the file name and the sheet name
    // unchanged.
    auto wb = xlsx::Workbook::open(file(QStringLiteral("流程分布(本川の個体数 全期間)")));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheetNames(), QStringList{QStringLiteral("流程分布(本川の個体数 全期間)")});
}

// ---------------------------------------------------------------- settings

struct TemplateCase {
    // The three inputs of TemplateFileName, in its argument order.
    int systemflag, bunya, shubetsu;
    const char16_t* book;
};

// Needs no fixture: the name follows from the three numbers alone.
TEST(ReportTemplateName, FollowsEditionGroupAndSubItem)
{
    // The order of the rules shows in the mixed cases. Sub-item 2 gives the base map book whatever
    // the group, as with 3 and 1; group 7 gives the dam book even for edition 0; elsewhere edition
    // 1 adds "ダム_" to the group's name. Group 0 has no book and gives an empty name.
    for (const TemplateCase& c : {TemplateCase{0, 3, 2, u"基図Frm.xlsx"}, TemplateCase{1, 3, 2, u"ダム_基図Frm.xlsx"},
                                  TemplateCase{0, 1, 2, u"基図Frm.xlsx"}, TemplateCase{0, 7, 1, u"ダム_プランクトンFrm.xlsx"},
                                  TemplateCase{1, 7, 1, u"ダム_プランクトンFrm.xlsx"}, TemplateCase{0, 1, 1, u"魚類Frm.xlsx"},
                                  TemplateCase{1, 2, 1, u"ダム_底生Frm.xlsx"}, TemplateCase{0, 3, 1, u"植物Frm.xlsx"},
                                  TemplateCase{1, 4, 1, u"ダム_鳥類Frm.xlsx"}, TemplateCase{0, 5, 1, u"両爬哺Frm.xlsx"},
                                  TemplateCase{1, 6, 1, u"ダム_昆虫Frm.xlsx"}, TemplateCase{0, 0, 1, u""}})
        EXPECT_EQ(TemplateFileName(c.systemflag, c.bunya, c.shubetsu), QString::fromUtf16(c.book))
            << c.systemflag << " " << c.bunya << " " << c.shubetsu;
}

TEST_F(ReportRunTest, TheSurveyManagementNumberMustBeOneFolderName)
{
    start();
    useModule();
    // Covers a step up and out of the folder, a nested path, the parent folder itself, a blank and
    // an empty text. Joined to the output root unchecked, they would lead outside it or to a
    // folder not of the project's own.
    for (const char16_t* bad : {u"../outside", u"a/b", u"..", u" ", u""}) {
        const QString kanri = QString::fromUtf16(bad);
        output().Execute(QStringLiteral("UPDATE T_調査基本情報 SET 調査管理番号=? WHERE 業務コード=?"), {kanri, HeaderProject{}.code});
        // The run reads the number from ReportLib, not from the table, so the changed row has to
        // be loaded again.
        ASSERT_TRUE(GetKihonData(HeaderProject{}.code));
        ScriptedMessages boxes;
        EXPECT_FALSE(CreateExcelMain(kChohyoCreate, 0, {1}, nullptr));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("調査管理番号「%1」は出力フォルダの名前に使えません。\r\n"
                                                    "業務の設定で調査管理番号を確認してください。")
                                         .arg(kanri));
        // The refusal has to come before any folder is made, so the data folder is still empty.
        EXPECT_EQ(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
        // Where "../outside" would have ended up: beside the data folder, not in it.
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(data.path()).absolutePath() + QStringLiteral("/outside")));
    }
    EXPECT_TRUE(dispatched.isEmpty());
}

// A null number is accepted and becomes the folder "0", unlike the empty text, which the test
// above expects to be refused.
TEST_F(ReportRunTest, ANullSurveyManagementNumberWritesToTheFolderZero)
{
    HeaderProject p;
    p.nullKanri = true;
    start(0, p);
    useModule();
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 0, {1}, nullptr));
    EXPECT_TRUE(QFileInfo::exists(data.path() + QStringLiteral("/0/output/41001_既往文献一覧表.xlsx")));
}

TEST_F(ReportRunTest, SettingsThatStopTheRunBeforeAnythingIsMade)
{
    start();
    useModule();
    // arrange changes the settings just before the run; name marks the failing case in the output.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString message;
    };
    const QString root = data.path() + QStringLiteral("/nowhere");
    // The cases build on one another and must keep this order: each starts from the settings the
    // one before left. The root is shown with a slash added, so ".../nowhere" appears as
    // "[.../nowhere/]", while an empty root stays "[]".
    const std::vector<Case> cases = {
        {"missing root", [&] { ReportLib.OutputRoot = root; },
         QStringLiteral("出力先フォルダの設定が不正です。\r\n設定されているフォルダを確認してください。\r\n[") + root + QStringLiteral("/]")},
        {"empty root", [&] { ReportLib.OutputRoot.clear(); },
         QStringLiteral("出力先フォルダの設定が不正です。\r\n設定されているフォルダを確認してください。\r\n[]")},
        {"folder blocked by a file",
         [&] {
             // Puts back the valid root that the second case cleared; otherwise the run would stop
             // at the root check again.
             ReportLib.OutputRoot = data.path() + u'/';
             // A file bearing the project's folder name, so the folder cannot be created although
             // the root exists.
             writeBytes(data.path() + u'/' + HeaderProject{}.kanri, "a file, not a folder");
         },
         QStringLiteral("出力フォルダを作成できません。\r\n[") + folder() + u']'},
        {"no template workbook",
         [&] {
             // Clears the third case's obstacle, so that the run gets past the output folder and
             // as far as the template check.
             QFile::remove(data.path() + u'/' + HeaderProject{}.kanri);
             // An existing folder that holds no template workbook.
             ReportLib.LibraryFolder = data.path();
         },
         QStringLiteral("帳票フォーマットファイルがありません。\r\n魚類Frm.xlsx")},
    };
    for (const Case& c : cases) {
        c.arrange();
        ScriptedMessages boxes;
        EXPECT_FALSE(CreateExcelMain(kChohyoCreate, 0, {1}, nullptr)) << c.name;
        ASSERT_EQ(boxes.count(), 1) << c.name;
        EXPECT_EQ(boxes.last().text, c.message) << c.name;
        EXPECT_EQ(boxes.last().icon(), vbCritical) << c.name;
        // A run refused by the settings must leave no application behind.
        EXPECT_EQ(ExcelApp(), nullptr) << c.name;
    }
    EXPECT_TRUE(dispatched.isEmpty());
}

// ---------------------------------------------------------------- printing

class ReportPrintTest : public ReportRunTest {
protected:
    void SetUp() override
    {
        ReportRunTest::SetUp();
        // Kept before the change below, for TearDown to put back.
        savedPath_ = qgetenv("PATH");
        // Stand-ins: the converter writes OUTDIR/BASE.pdf; "lp" notes what it was given.
        const QString conv = tools.file(QStringLiteral("soffice"));
        // Shifts through the arguments until one is left, noting the value after --outdir; the
        // last is the workbook. With "--outdir /o /d/41001_x.xlsx" it writes /o/41001_x.pdf. The
        // content is just a PDF's first line, enough where the file's name and existence are
        // checked.
        writeBytes(conv, "#!/bin/sh\nout=\"\"\nwhile [ $# -gt 1 ]; do\n  if [ \"$1\" = --outdir ]; then out=\"$2\"; fi\n  shift\ndone\n"
                         "base=$(basename \"$1\" .xlsx)\nprintf '%%PDF-1.4\\n' > \"$out/$base.pdf\"\n");
        const QString lp = tools.file(QStringLiteral("lp"));
        // Appends one line of arguments per call, so the number of lines is the number of print
        // jobs.
        writeBytes(lp, QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n").arg(tools.file(QStringLiteral("printed"))).toUtf8());
        // Without the execute permission neither script could be started.
        for (const QString& f : {conv, lp}) QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        print::SetPdfConverterForTest(conv);
        // The folder goes in front, so this "lp" is found before a real one and nothing is
        // printed. The rest of PATH stays, because the converter script needs basename.
        qputenv("PATH", tools.path().toUtf8() + ':' + savedPath_);
        // A separate opener from the one set in ReportRunTest: previews go through this one,
        // finished workbooks through the other.
        print::SetDesktopOpenerForTest([this](const QUrl& u) {
            previews << u.toLocalFile();
            return true;
        });
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so a changed PATH would reach later tests
        // and point to a folder that is gone.
        qputenv("PATH", savedPath_);
        ReportRunTest::TearDown();
    }
    // Makes the workbooks that printing and preview need. The single no answers the offer to open
    // them, so no earlier file may be there to ask about first.
    void makeFiles(const QList<int32_t>& ids)
    {
        ScriptedMessages boxes;
        boxes.answer(vbNo);
        ASSERT_TRUE(CreateExcelMain(kChohyoCreate, 0, ids, nullptr));
    }
    // One entry per print job. Before the first job the record does not exist, which reads as
    // empty and gives an empty list.
    QStringList printed() const
    {
        return QString::fromUtf8(readBytes(tools.file(QStringLiteral("printed")))).split(u'\n', Qt::SkipEmptyParts);
    }

    // Apart from the data folder, so the scripts and the print record do not show up among the
    // run's output.
    test::TempFolder tools;
    QByteArray savedPath_;
    QStringList previews;
};

TEST_F(ReportPrintTest, PrintAndPreviewGoThroughTheConverterAndAMissingFileIsNamed)
{
    start();
    useModule();
    makeFiles({1, 2, 3});
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("文献概要記録票"))));
    {
        // The block ends this set of boxes before the next is declared, so the print run starts
        // with a count of its own.
        ScriptedMessages boxes;
        EXPECT_TRUE(CreateExcelMain(kChohyoPreview, 0, {1, 2, 3}, nullptr));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("[41001_文献概要記録票.xlsx]がありません。\r\n"
                                                    "帳票ファイル作成を行ってから、再度実行して下さい。"));
        EXPECT_EQ(boxes.last().icon(), vbCritical);
        // The missing second file is reported without ending the run: the third is still
        // previewed.
        ASSERT_EQ(previews.size(), 2);  // the other workbooks still shown
        EXPECT_TRUE(previews[0].endsWith(QStringLiteral("41001_既往文献一覧表.pdf")));
        EXPECT_TRUE(previews[1].endsWith(QStringLiteral("41001_助言聞き取り等調査票.pdf")));
    }
    ScriptedMessages boxes;
    EXPECT_TRUE(CreateExcelMain(kChohyoPrint, 0, {1, 3}, nullptr));
    EXPECT_EQ(boxes.count(), 0);
    const QStringList jobs = printed();
    // Both files exist this time, so there are two jobs and no message.
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_TRUE(jobs[0].endsWith(QStringLiteral("41001_既往文献一覧表.pdf"))) << jobs[0].toStdString();
    EXPECT_EQ(ExcelApp(), nullptr);
}

TEST_F(ReportPrintTest, AWorkbookThatCannotBeOpenedIsNamedAndTheOthersStillPrint)
{
    start();
    useModule();
    makeFiles({1, 2, 3});
    // Starts with the signature of a zip entry and goes on with plain text: the file exists and
    // looks like an archive at first, but opening it fails. This is a different path from a
    // missing file, which has its own message.
    writeBytes(file(QStringLiteral("文献概要記録票")), "PK\x03\x04 not a workbook");
    for (int16_t mode : {kChohyoPrint, kChohyoPreview}) {
        SCOPED_TRACE(mode == kChohyoPrint ? "print" : "preview");
        // The record and the list are emptied on each pass; otherwise print lines or previews from
        // before would be counted with this mode's two.
        QFile::remove(tools.file(QStringLiteral("printed")));
        previews.clear();
        ScriptedMessages boxes;
        EXPECT_TRUE(CreateExcelMain(mode, 0, {1, 2, 3}, nullptr));
        // The workbook's own error, then the closing message naming it.
        ASSERT_EQ(boxes.count(), 2);
        EXPECT_EQ(boxes.calls().first().icon(), vbCritical);
        EXPECT_EQ(boxes.last().text, QStringLiteral("次の帳票ファイルを開けなかったため、%1できませんでした。\r\n・[41001_文献概要記録票.xlsx]")
                                         .arg(mode == kChohyoPrint ? QStringLiteral("印刷") : QStringLiteral("プレビュー")));
        EXPECT_EQ(boxes.last().icon(), vbExclamation);
        // Each mode leaves its trace in a different place, the print record or the preview list,
        // but both must name the same two PDFs in the same order.
        const QStringList done = mode == kChohyoPrint ? printed() : previews;
        ASSERT_EQ(done.size(), 2) << done.join(u' ').toStdString();
        EXPECT_TRUE(done[0].endsWith(QStringLiteral("41001_既往文献一覧表.pdf"))) << done[0].toStdString();
        EXPECT_TRUE(done[1].endsWith(QStringLiteral("41001_助言聞き取り等調査票.pdf"))) << done[1].toStdString();
    }
    EXPECT_EQ(ExcelApp(), nullptr);
}

TEST_F(ReportPrintTest, OnlyPrintAndPreviewNeedAPrinter)
{
    start();
    useModule();
    // Set before the files are made, so the create run below also proves that it does not ask for
    // a printer.
    ReportLib.PrinterReadyForTest = [] { return false; };
    makeFiles({1});  // files are made without a printer
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("既往文献一覧表"))));
    for (int16_t mode : {kChohyoPrint, kChohyoPreview}) {
        ScriptedMessages boxes;
        // Refused as a whole, with one message and before any workbook is converted, although the
        // file needed is there.
        EXPECT_FALSE(CreateExcelMain(mode, 0, {1}, nullptr));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("プリンターが使用可能な状態になっていません。\r\n"
                                                    "プリンターを使用可能にして再度処理を行なってください。"));
    }
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_TRUE(previews.isEmpty());
}

}  // namespace
