#include "checktool/shell/ToolStartup.h"

#include "checktool/shell/MainForm.h"
#include "checktool/shell/ToolState.h"
#include "checktool/shell/ToolWindows.h"
#include "foundation/CutOffRuns.h"
#include "foundation/DatabaseSet.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/Startup.h"
#include "foundation/SystemMenu.h"
#include "platform/os/SingleInstance.h"
#include "platform/ui/WindowForward.h"

#include <QApplication>
#include <QPointer>
#include <memory>

namespace fendle::quandel {

namespace {

struct StartupState {
    std::unique_ptr<SingleInstance> instance;
    QPointer<QWidget> mainWindow;
};

StartupState& state()
{
    static StartupState s;
    return s;
}

// The tool ends without a window: what start-up opened is closed again.
QWidget* EndWithoutWindow()
{
    CloseInputDatabaseHandles();
    state().instance.reset();
    return nullptr;
}

}  // namespace

bool HoldsToolLock() { return state().instance && state().instance->isPrimary(); }

void ResetToolStartupForTest()
{
    if (state().mainWindow) delete state().mainWindow.data();
    state().mainWindow = nullptr;
    state().instance.reset();
}

bool CheckDbFiles() { return CheckDatabaseFiles(); }

void SetActivationTarget(QWidget* mainWindow)
{
    state().mainWindow = mainWindow;
    SingleInstance* inst = state().instance.get();
    if (!inst || !inst->listen()) return;
    QObject::disconnect(inst, &SingleInstance::activateRequested, nullptr, nullptr);
    QObject::connect(inst, &SingleInstance::activateRequested, inst, [] { ActivatePrevInstance(); });
}

void ActivatePrevInstance()
{
    QWidget* w = state().mainWindow.data();
    if (!w || !w->property("Quandel").toInt()) return;
    QWidget* top = QApplication::activeModalWidget();
    if (!top) top = LastActiveToolWindow();
    BringProgramForward(w, top);
}

QWidget* Main()
{
    try {
        // 1. one running copy: a later start asks the running one to come forward and ends
        auto instance =
            std::make_unique<SingleInstance>(QString::fromUtf16(kCheckToolInstanceName), CheckToolInstanceFolder());
        if (!instance->acquire()) return nullptr;
        state().instance = std::move(instance);
        ResetToolState();
        RegisterToolWindows();

        // 2-3. settings and database files, both checked; anything wrong hands
        // over. What a run cut off left beside the database files is settled
        // before they are looked for (a database set cut off between its
        // renames is whole again first).
        const bool settingsOk = LoadSettings();
        if (settingsOk) SettleDatabaseFoldersAtStart();
        const bool filesOk = CheckDbFiles();
        if (!settingsOk || !filesOk) {
            HandOverToSettingsProgram();
            return EndWithoutWindow();
        }

        // 4. the five databases, each attempted; master and catalog linked as
        // the main program links them, after the shipped part of each file is
        // brought up to this program's (what a run cut off left beside the
        // files is settled above). Then (the input database open) what a
        // run cut off left in the data and exchange folders is settled,
        // before anything reads them.
        UpgradeDatabasesAtStart();
        OpenLinkingWorkspace();
        const bool input = OpenDatabase(AppDb.DbWorkspace, AppConfig.InputDbPath, AppDb.InputDb);
        const bool syukei = OpenDatabase(AppDb.DbWorkspace, AppConfig.SyukeiDbPath, AppDb.SyukeiDb);
        const bool output = OpenDatabase(AppDb.DbWorkspace, AppConfig.OutputDbPath, AppDb.OutputDb);
        const bool master = OpenDatabase(AppDb.DbWorkspace, AppConfig.MasterDbPath, AppDb.MasterDb);
        const bool catalog = OpenDatabase(AppDb.DbWorkspace, AppConfig.MokurokuDbPath, AppDb.MokurokuDb);
        if (!(input && syukei && output && master && catalog)) return EndWithoutWindow();
        SettleDataFoldersAtStart();

        // 5. the main window
        auto* w = new f_Main;
        state().mainWindow = w;
        w->show();
        return w;
    } catch (const std::exception& e) {
        ShowExceptionMessage(e);
    }
    return EndWithoutWindow();
}

void CloseQuandel()
{
    SetIniData();
    CloseInputDatabaseHandles();
    // The files are closed: the compaction of the main program may run now.
    state().instance.reset();
}

}  // namespace fendle::quandel
