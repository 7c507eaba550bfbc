#include "foundation/Startup.h"

#include "foundation/CutOffRuns.h"
#include "foundation/DatabaseSet.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/LogFile.h"
#include "foundation/MainWindow.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/os/FileOps.h"
#include "platform/os/ProgramLauncher.h"
#include "platform/os/SingleInstance.h"
#include "platform/ui/WindowForward.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace fendle {

std::shared_ptr<c_Tabulon_40> ReportObject;

namespace {

ReportObjectFactory& factory()
{
    static ReportObjectFactory f;
    return f;
}

struct StartupState {
    std::unique_ptr<c_Log_40> log;
    std::unique_ptr<SingleInstance> instance;
    QPointer<QWidget> mainWindow;
    QString instanceFolder;
};

StartupState& state()
{
    static StartupState s;
    return s;
}

void ReleaseLog()
{
    if (AppLog() == state().log.get()) SetAppLog(nullptr);
    state().log.reset();
}

// The program ends without a window: release what start-up made so far.
QWidget* EndWithoutWindow()
{
    CloseInputDatabases();
    ReleaseReportObject();
    ReleaseLog();
    return nullptr;
}

bool FileThere(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

}  // namespace

void SetReportObjectFactory(ReportObjectFactory f) { factory() = std::move(f); }

bool CreateReportObject()
{
    ReportObject.reset();
    if (!factory()) return true;
    ReportObject = factory()(AppPath() + u'/');
    return true;
}

void ReleaseReportObject() { ReportObject.reset(); }

void SetInstanceFolder(const QString& folder) { state().instanceFolder = folder; }

bool HoldsInstanceLock() { return state().instance && state().instance->isPrimary(); }

void ResetStartupForTest()
{
    if (state().mainWindow) delete state().mainWindow.data();
    state().mainWindow = nullptr;
    state().instance.reset();
    ReleaseReportObject();
    ReleaseLog();
}

void SetActivationWindow(QWidget* window)
{
    state().mainWindow = window;
    SingleInstance* inst = state().instance.get();
    if (!inst) return;
    if (inst->listen()) {
        QObject::disconnect(inst, &SingleInstance::activateRequested, nullptr, nullptr);
        QObject::connect(inst, &SingleInstance::activateRequested, inst, [] { ActivatePreviousInstance(); });
    }
}

void ActivatePreviousInstance()
{
    QWidget* w = state().mainWindow.data();
    if (!w) return;
    // and the window the user last worked in above it: a dialog, or the open
    // child window that takes input (the protocol keeps every other one disabled)
    QWidget* top = QApplication::activeModalWidget();
    if (!top) {
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (t != w && t->isVisible() && t->isEnabled() && qobject_cast<FormStackWindow*>(t)) top = t;
        }
    }
    BringProgramForward(w, top);
}

bool CheckDatabaseFiles()
{
    struct Item {
        const QString* path;
        const char16_t* head;
        const char16_t* tail;
    };
    const Item items[] = {
        {&AppConfig.InputDbPath, u"入力ＤＢ [", u"] が見つかりません。"},
        {&AppConfig.OutputDbPath, u"出力ＤＢ [", u"]が見つかりません。"},
        {&AppConfig.SyukeiDbPath, u"集計ＤＢ [", u"]が見つかりません。"},
        {&AppConfig.MasterDbPath, u"マスタＤＢ [", u"]が見つかりません。"},
        {&AppConfig.MokurokuDbPath, u"目録ＤＢ [", u"]が見つかりません。"},
    };
    for (const Item& it : items) {
        if (!FileThere(*it.path)) {
            ShowErrorMessage(nullptr, QString::fromUtf16(it.head) + *it.path + QString::fromUtf16(it.tail));
            return false;
        }
    }
    return true;
}

bool CheckDataFiles()
{
    if (!CheckDatabaseFiles()) return false;
    if (AppConfig.DataPath.isEmpty()) {
        ShowErrorMessage(nullptr, QStringLiteral("写真用フォルダが見つかりません。"));
        return false;
    }
    AppConfig.DataPath = os::WithSlash(AppConfig.DataPath);
    if (!QFileInfo(AppConfig.DataPath).isDir()) {
        ShowErrorMessage(nullptr, QStringLiteral("写真用フォルダ [") + AppConfig.DataPath + QStringLiteral("]が見つかりません。"));
        return false;
    }
    return true;
}

void HandOverToSettingsProgram()
{
    if (!FindProgram(QStringLiteral("Caddow.exe")).isEmpty())
        StartProgram(QStringLiteral("Caddow.exe"));
    else
        ShowErrorMessage(nullptr, QStringLiteral("実行ファイル [") + QStringLiteral("Caddow.exe") +
                                      QStringLiteral("]が見つかりません。"));
}

void CloseInputDatabases()
{
    CloseInputDatabaseHandles();
    ClearMasterCache();
    ClearGeoLists();
}

void CloseVarnel()
{
    SetIniData();
    CloseInputDatabases();
    ReleaseReportObject();
    ReleaseLog();
}

QWidget* Main()
{
    try {
        // 1. the group words are a constant table
        BunyaNames();

        // 2. the log of this run (emptied only once this copy is the running one)
        auto log = std::make_unique<c_Log_40>();
        log->setLogFile(AppPath() + QStringLiteral("/Input.log"));
        log->setLogFlag(true);

        // 3. one running copy: a second start asks the first to come forward and
        // ends without touching its log
        auto instance = std::make_unique<SingleInstance>(QString::fromUtf16(kInstanceName), state().instanceFolder);
        if (!instance->acquire()) return nullptr;
        state().instance = std::move(instance);
        state().log = std::move(log);
        SetAppLog(state().log.get());
        state().log->LogFileDelete();

        // 4-6. settings and data files; anything wrong hands over to the
        // settings program. What a run cut off left beside the database files
        // is settled before they are looked for (a database set cut off
        // between its renames is whole again first).
        const bool settingsOk = LoadSettings();
        if (settingsOk) SettleDatabaseFoldersAtStart();
        const bool filesOk = CheckDataFiles();
        if (!settingsOk || !filesOk) {
            HandOverToSettingsProgram();
            return EndWithoutWindow();
        }

        // 7. the shipped part of each file of the set brought up to this
        // program's (what a run cut off left beside the files is settled
        // above); the three long-lived databases, each attempted; then (the input
        // database open) what a run cut off left in the data and exchange
        // folders is settled, before anything reads them
        UpgradeDatabasesAtStart();
        if (!OpenInputDatabases()) return EndWithoutWindow();
        SettleDataFoldersAtStart();

        // 8. the report library object
        AppLog()->SetLogMsg(QStringLiteral("Create TabulonObject -----"));
        CreateReportObject();
        AppLog()->SetLogMsg(QStringLiteral("Create TabulonObject ----- OK"));

        // 9. the master cache
        if (!LoadMasters()) return EndWithoutWindow();

        // 10. the main window of the edition
        if (AppConfig.Systemflag != 0 && AppConfig.Systemflag != 1) return EndWithoutWindow();
        auto* w = new MainWindow(AppConfig.Systemflag == 1 ? Edition::Dam : Edition::River);
        state().mainWindow = w;
        w->show();
        return w;
    } catch (const std::exception& e) {
        ShowExceptionMessage(e);
    }
    return EndWithoutWindow();
}

}  // namespace fendle
