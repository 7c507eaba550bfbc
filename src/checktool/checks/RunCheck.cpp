/*
 * Runs one chosen check from start to finish: it reads the project, shows the progress window,
 * calls the check, saves the result and offers to open it. RunCheck owns that sequence and the
 * cleanup, while CheckData picks the check by index and catches its exceptions. The checks reach
 * back here for the shared sheet layout, the progress window and the stop test. The progress
 * pointer and the abort flag in ToolState are shared state, valid for one run at a time.
 */
#include "checktool/checks/RunCheck.h"

#include "checktool/checks/CharacterCheck.h"
#include "checktool/checks/ConsistencyCheck.h"
#include "checktool/checks/GisCheck.h"
#include "checktool/checks/QuantityChecks.h"
#include "checktool/checks/SpeciesCodeCheck.h"
#include "checktool/shell/FolderPicker.h"
#include "checktool/shell/ProgressForm.h"
#include "checktool/shell/ToolState.h"
#include "foundation/ErrorBox.h"
#include "foundation/ExcelOps.h"
#include "foundation/Settings.h"
#include "platform/os/FileOps.h"
#include "platform/os/FileSync.h"
#include "platform/ui/MessageService.h"
#include "platform/xlsx/XlConstants.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

namespace fendle::quandel {

namespace {

constexpr int kGisCheck = 13;

// Set only while RunCheck is running. A QPointer turns null when its window is deleted, so
// CheckProgress never returns a dangling pointer.
QPointer<f_Prog> g_progress;

struct TitleEntry {
    int index;
    const char16_t* title;
};
// A title is also the base name of the result file, so changing one changes the path that
// CheckResultPath gives.
const TitleEntry kTitles[] = {
    {0, u"調査数量チェック"},   {1, u"現地調査確認種数チェック"}, {2, u"未掲載種チェック"},
    {3, u"入力データ一覧チェック"}, {10, u"種コードチェック"},        {11, u"調査データ整合性チェック"},
    {12, u"機種依存文字チェック"}, {13, u"GIS整合性チェック"},
};

// What the one save of a result workbook came to: true when the new file is
// in place (a folder that could not be synced after the rename is said, and
// the file is offered); false after a box when the earlier file stays.
bool ResultFilePlaced(os::ReplaceResult placed, const QString& target, const QString& why)
{
    switch (placed) {
    case os::ReplaceResult::Done: return true;
    case os::ReplaceResult::PlacedNotSynced:
        // In place: the warning as the save words it.
        ShowErrorMessage(why, vbExclamation);
        return true;
    // The only outcome that goes on to the error box below; the two others have returned.
    case os::ReplaceResult::Unchanged: break;
    }
    ShowErrorMessage(QStringLiteral("結果ファイルを保存できません。\r\n") + target + QStringLiteral("\r\n") + why, vbCritical);
    return false;
}

}  // namespace

void InitCheckTitles()
{
    QStringList titles;
    // Creates 21 empty slots, 0 to 20, so that each index in the table can be assigned directly. A
    // larger index needs a larger bound here.
    for (int i = 0; i <= 20; ++i) titles << QString();
    for (const TitleEntry& t : kTitles) titles[t.index] = QString::fromUtf16(t.title);
    ToolState().CheckTitles = titles;
}

QString CheckTitle(int checkIndex)
{
    for (const TitleEntry& t : kTitles)
        if (t.index == checkIndex) return QString::fromUtf16(t.title);
    return QString();
}

QString CheckResultFolder()
{
    return os::WithSlash(AppConfig.DataPath) + QStringLiteral("チェック結果/");
}

QString CheckResultPath(int checkIndex)
{
    return CheckResultFolder() + CheckTitle(checkIndex) +
           (checkIndex == kGisCheck ? QStringLiteral(".csv") : QStringLiteral(".xlsx"));
}

f_Prog* CheckProgress()
{
    return g_progress.data();
}

// Pending events are processed first, so that a click on cancel can set the flag while a check
// occupies the thread. Long loops must call this regularly, and other handlers may run during the
// call.
bool CheckStopped()
{
    QCoreApplication::processEvents();
    return ToolState().RunAbortFlag;
}

void WriteResultHead(xlsx::Worksheet* ws, const GyomuData& g)
{
    ws->setText(2, 2, QStringLiteral("【業務名】"));
    ws->setText(2, 3, g.GName);
}

bool SetResultBorders(xlsx::Worksheet* ws, long row1, long column1, long row2, long column2)
{
    using namespace xlsx;
    return SetRangeBorders(ws, row1, column1, row2, column2, xlContinuous, xlContinuous, xlContinuous, xlContinuous,
                           xlContinuous, xlContinuous, xlThin);
}

void FitResultColumns(xlsx::Worksheet* ws, long first, long last)
{
    if (!ws) return;
    ws->setColumnWidth(1, 4);
    for (long c = first; c <= last; ++c) {
        ws->autoFitColumns(int(c), int(c));
        // Autofit gives the bare text width; one unit is added as a margin.
        ws->setColumnWidth(int(c), ws->columnWidth(int(c)) + 1);
    }
    // printed one page wide however long the names are
    ws->pageSetup().fitToPages = true;
    ws->pageSetup().fitToPagesWide = 1;
    // Zero sets no limit on the height, so long lists run over as many pages as they need.
    ws->pageSetup().fitToPagesTall = 0;
    ws->activeCell = QStringLiteral("A1");
}

// The GIS check writes its own file and ignores the workbook; the others need an active sheet, and
// without one the result stays false.
bool CheckData(int checkIndex, const GyomuData& g, xlsx::Workbook* wb, const QString& resultPath)
{
    bool result = false;
    try {
        if (checkIndex == kGisCheck) {
            result = ChkGisFormat_Check(g, resultPath);
        } else {
            xlsx::Worksheet* ws = wb ? wb->activeSheet() : nullptr;
            if (ws) {
                switch (checkIndex) {
                case 0: result = ChkSuryo_Check(g, ws); break;
                case 1:
                // For these two checks the index doubles as the mode: 1 lists confirmed species, 2
                // unlisted ones.
                case 2: result = ChkSyuCnt_Check(checkIndex, g, ws); break;
                case 10: result = ChkSCode_Check(g, ws); break;
                case 11: result = ChkDataComp_Check(g, ws); break;
                case 12: result = ChkString_Check(g, ws); break;
                default: result = false; break;
                }
            }
        }
    } catch (const std::exception& e) {
        ShowErrorMessage(QString::fromUtf8(e.what()) + QStringLiteral("\r\n\r\n<CheckData>"), vbCritical);
        result = false;
    }
    // The project counter advances on failure too. The pointer is fetched afresh because the
    // window may have gone while the check ran.
    if (f_Prog* p = CheckProgress()) {
        p->SetMsg(QString());
        p->GyomuValCntUp();
    }
    return result;
}

bool RunCheck(int family, int index, int32_t code, QWidget* owner)
{
    // The second family starts at 10: family 1 with index 3 gives 13, the GIS check.
    const int checkIndex = index + (family == 1 ? 10 : 0);
    const QString title = CheckTitle(checkIndex);
    GyomuData g;
    // Nothing has been opened yet, so this return needs no cleanup.
    if (!GetDBGyomuData(code, g)) return false;
    ToolRun run(title);
    if (!run.ok()) return false;
    InitCheckTitles();

    auto* prog = new f_Prog;
    g_progress = prog;
    prog->SetOwnerForm(owner);
    prog->SetOwnerUnloadFocus(false);
    prog->SetModeFlag(2);
    prog->SetGyomuMax(1);
    prog->SetGyomuName(g.GName);
    prog->SetCancelEnabled(true);
    prog->setWindowTitle(title);
    prog->Show();

    bool result = false;
    const bool gis = checkIndex == kGisCheck;
    const QString target = CheckResultPath(checkIndex);
    // The new workbook is named beside the result and never written there:
    // its one save writes the result itself (beside it first, in its place
    // once complete), so an earlier result stays until the new one is whole.
    const QString bookName = CheckResultFolder() + QStringLiteral("~") + title + QStringLiteral(".xlsx");
    // True while QuitExcel is still owed; the line after the lambda pays it for returns that skip
    // the regular call.
    bool started = false;
    // The lambda lets each early return below leave the work yet still pass through the common
    // cleanup after it.
    [&] {
        if (!QDir().mkpath(CheckResultFolder())) {
            ShowErrorMessage(QStringLiteral("結果フォルダを作成できません。\r\n") + CheckResultFolder(), vbCritical);
            return;
        }
        if (!StartExcel()) return;
        started = true;
        xlsx::Workbook* wb = nullptr;
        if (!gis && !OpenWorkbook(wb, bookName, true, true)) return;
        // The flag is tested again because a check can finish its work just as a stop arrives; its
        // result is then not saved.
        bool ok = CheckData(checkIndex, g, wb, target) && !ToolState().RunAbortFlag;
        if (!gis) {
            if (ok) {
                QString why;
                const os::ReplaceResult placed = wb->saveTo(target, &why);
                ok = ResultFilePlaced(placed, target, why);
            }
            // Closed whether or not the save succeeded, and before Excel is quit.
            CloseWorkbook(wb);
        }
        QuitExcel();
        started = false;
        if (!ok) {
            MessageService::show(QStringLiteral("中断しました。"), vbCritical, QStringLiteral("エラーメッセージ"));
            return;
        }
        // The result is settled before the question, so declining to open the file, or failing to,
        // does not turn the run into a failure.
        result = true;
        const int answer = MessageService::show(QStringLiteral("終了しました。\r\nファイルを開きますか？"),
                                                vbYesNo | vbInformation, QStringLiteral("確認メッセージ"));
        if (answer != vbYes) return;
        if (!gis) {
            OpenInExcel(target);
        } else {
            const QString failure = ShellFileApp(owner, target);
            if (!failure.isEmpty()) MessageService::show(failure, vbExclamation);
        }
    }();
    if (started) QuitExcel();
    ToolState().CheckTitles.clear();
    // Cleared before the window is unloaded, so CheckProgress does not hand out a window that is
    // closing.
    g_progress = nullptr;
    prog->Unload();
    return result;
}

}  // namespace fendle::quandel
