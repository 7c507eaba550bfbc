/*
 * Gives the main program its way into the report library and manages the library's shared state,
 * ReportLib. SetAppFolder loads the settings and opens the output database; the edition flag it
 * stores then decides which survey header reader ShowXlsSelect uses and whether CreateExcel runs
 * at all. Both of these load the project's header into the shared state before any report is made,
 * and both check RunActive first, because a run in progress still depends on the header already
 * there.
 */
#include "reports/frame/c_Tabulon_40.h"

#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "foundation/Settings.h"
#include "platform/db/Db.h"
#include "platform/os/FileOps.h"
#include "platform/text/Vb.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRun.h"
#include "reports/frame/ReportSelectionForm.h"
#include "reports/frame/SurveyHeader.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace fendle {

namespace {

QString trueFalse(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

// The database is closed before the workspace it was opened in. The workspace may not exist yet,
// since SetAppFolder calls this before its first open as well as after a failed one.
void closeOutput()
{
    CloseDatabase(ReportLib.ReportDb);
    if (ReportLib.ReportWorkspace) ReportLib.ReportWorkspace->Close();
    ReportLib.ReportWorkspace.reset();
}

}  // namespace

QString TabulonFolder()
{
    // The folder of the shared object this code lives in; the program folder
    // when the class is linked into the program itself.
    Dl_info info{};
    // dladdr is asked about this function's own address, so it names the module that contains this
    // code, whichever program loaded it.
    if (dladdr(reinterpret_cast<const void*>(&TabulonFolder), &info) && info.dli_fname) {
        const QFileInfo fi(QString::fromLocal8Bit(info.dli_fname));
        // The name test tells the library from a program that has the class linked in. Only the
        // start is compared, so a suffix such as ".so.1" still matches.
        if (fi.fileName().startsWith(QLatin1String("libtabulon40"))) return fi.absolutePath();
    }
    return AppPath();
}

c_Tabulon_40::c_Tabulon_40()
{
    ReportLib.DebugModeFlag = false;
    ReportLib.ProgBarFlag = true;
    ReportLib.ReportLog = std::make_unique<c_Log_40>();  // logging stays off until DebugMode(true)
    ReportLib.ReportLog->setLogFile(LogFile());
    ReportLib.ReportLog->LogFileDelete();
}

c_Tabulon_40::~c_Tabulon_40()
{
    // An exception leaving a destructor would end the program, so the whole release is enclosed.
    try {
        // A run still going stops at its next check; the selection window goes with the library.
        if (ReportLib.RunActive) ReportLib.CancelFlag = true;
        if (ReportLib.XlsSelectForm) ReportLib.XlsSelectForm->close();
        closeOutput();
        ReportLogLine(QStringLiteral("Terminate\r\n"));
        // The program-wide log pointer does not own its object. It has to be cleared before the
        // reset below destroys the log, or later log lines would use a dead object; a log that
        // belongs to someone else stays in place.
        if (AppLog() == ReportLib.ReportLog.get()) SetAppLog(nullptr);
        ReportLib.ReportLog.reset();
    } catch (...) {
        // release ignores errors
    }
}

QString c_Tabulon_40::LogFile() const { return ReportLibraryFolder() + QStringLiteral("/Output.log"); }

bool c_Tabulon_40::OutputDbOpen() const { return ReportLib.ReportDb && ReportLib.ReportDb->IsOpen(); }

// The old database is closed before the new settings are read, so after any failure none is open
// and the result is false. pending holds the message of the stage that failed and is empty only on
// success, so at most one message box appears.
bool c_Tabulon_40::SetAppFolder(const QString& folderIn)
{
    ReportLogScope logScope;
    const QString folder = folderIn.endsWith(u'/') ? folderIn : folderIn + u'/';
    closeOutput();
    SystemConfig& cfg = ReportLib.AppConfig;
    const QString sys = folder + QString::fromLatin1(kSysIniName);
    const QString db = folder + QString::fromLatin1(kDbIniName);

    QString pending = QStringLiteral("イニシャライズ情報の取得に失敗しました。");
    bool iniOk = true;
    try {
        cfg.DataPath = os::WithSlash(ReadIniValue(sys, QStringLiteral("Path"), QStringLiteral("DataPath"), QString()));
        cfg.Systemflag =
            vb::CLng(Value(ReadIniValue(sys, QStringLiteral("System"), QStringLiteral("Systemflag"), QStringLiteral("0"))));
        cfg.OutputDbPath = ReadIniValue(db, QStringLiteral("DataBase"), QStringLiteral("Output"), QString());
    } catch (const VbError&) {
        // An error part-way leaves a mix, for example the new DataPath with the previous
        // OutputDbPath when Systemflag is no number. iniOk keeps that old path from being opened.
        iniOk = false;
    }
    if (iniOk) {
        // CheckFileName answers with a text when it objects to the name, so an empty result means
        // the path is acceptable.
        if (!os::CheckFileName(cfg.OutputDbPath, QStringLiteral("mdb")).isEmpty()) {
            pending = QStringLiteral("出力DBの設定が不正です。") + QStringLiteral("\r\n") + cfg.OutputDbPath;
        } else {
            pending.clear();
            ReportLib.ReportWorkspace = std::make_shared<DbWorkspace>();  // the library's own, not the program's
            if (!OpenDatabase(ReportLib.ReportWorkspace, cfg.OutputDbPath, ReportLib.ReportDb)) {
                closeOutput();
                pending = QStringLiteral("出力DBのオープンに失敗しました。") + QStringLiteral("\r\n") + cfg.OutputDbPath;
            }
        }
    }
    if (!pending.isEmpty()) ShowErrorMessage(nullptr, pending, vbCritical, true, true);
    ReportLib.OutputRoot = cfg.DataPath;
    return OutputDbOpen();
}

void c_Tabulon_40::ShowXlsSelect(int32_t Gcode)
{
    ReportLogScope logScope;
    ReportLogLine(QStringLiteral("ShowXlsSelect(業務コード = %1)").arg(Gcode));
    // While a run is making reports its project's header stays; the window only comes forward.
    if (ReportLib.RunActive) {
        if (ReportLib.XlsSelectForm) f_XlsSelect::ShowWindow();
        return;
    }
    bool read = false;
    if (ReportLib.AppConfig.Systemflag == 0)
        read = GetKihonData(Gcode);
    else if (ReportLib.AppConfig.Systemflag == 1)
        read = GetKihonDataDam(Gcode);
    else
        return;
    if (!read) return;
    // The header read above has already replaced KihonData, so a differing code means the open
    // window still lists the previous project.
    f_XlsSelect* open = ReportLib.XlsSelectForm.data();
    // A window still showing another project's reports shows this project's now.
    if (open && open->ProjectCode() != ReportLib.KihonData.業務コード) open->Reload();
    f_XlsSelect::ShowWindow();
}

bool c_Tabulon_40::CreateExcel(int32_t Gcode, int16_t SyoriMode, int16_t YosikiIdx, const QList<int32_t>& ChohyoID)
{
    ReportLogScope logScope;
    ReportLogLine(QStringLiteral("CreateExcel(業務コード = %1)").arg(Gcode));
    if (ReportLib.AppConfig.Systemflag != 0) return false;  // the dam edition has no run without the window
    // Must stay ahead of GetKihonData, which would replace the header the active run is using.
    if (ReportLib.RunActive) return false;
    if (!GetKihonData(Gcode)) return false;
    return CreateExcelMain(SyoriMode, YosikiIdx, ChohyoID, nullptr);
}

void c_Tabulon_40::DebugMode(bool value)
{
    ReportLib.DebugModeFlag = value;
    ReportLogLine(QStringLiteral("DebugMode = ") + trueFalse(value));  // before the switch
    // The log is shared, so it is null once any instance has been destroyed, until a new one is
    // constructed. Because the flag changes last, switching logging off is still recorded, while
    // switching it on from off is not.
    if (ReportLib.ReportLog) ReportLib.ReportLog->setLogFlag(value);
}

void c_Tabulon_40::ProgBar(bool value)
{
    ReportLib.ProgBarFlag = value;
    ReportLogLine(QStringLiteral("ProgBar = ") + trueFalse(value));
}

void c_Tabulon_40::ExcelOutputPath(const QString& path)
{
    ReportLib.OutputRoot = path;
    ReportLogLine(QStringLiteral("ExcelOutputPath = ") + path);
}

}  // namespace fendle
