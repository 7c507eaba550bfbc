#pragma once
// Start-up and shutdown of the main program. Main prepares the process-wide
// objects in a fixed order: the group words, the log, the single-instance
// lock (before the log is emptied, so a second start leaves the running
// copy's log alone), the settings, the data-file check (handing over to the
// settings program when something is missing), the databases (what a run
// cut off left beside them, and then in the data and exchange folders,
// settled around their opening: foundation/CutOffRuns.h), the report
// library object, the master cache, and the main window of the edition.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace fendle {

class c_Tabulon_40;
class c_Log_40;

// The name of the single-instance lock and of the activation socket.
inline const char16_t* const kInstanceName = u"Fendleプログラム";

// The report library object of the main program (null before start-up
// step 8, after shutdown, and when no factory is set).
extern std::shared_ptr<c_Tabulon_40> ReportObject;

// Creates the report library object and gives it the program folder; throws
// when the object cannot be created. The program sets it before Main; the
// report library is a separate shared library the core does not link.
using ReportObjectFactory = std::function<std::shared_ptr<c_Tabulon_40>(const QString& folder)>;
void SetReportObjectFactory(ReportObjectFactory factory);
// Re-creates ReportObject (after a database compaction released it).
bool CreateReportObject();
void ReleaseReportObject();

// Start-up. Returns the main window it showed, or nullptr when the program
// ends without one (the caller then returns without an event loop).
QWidget* Main();

// True when the five database files of AppConfig exist (checked in the
// order input, output, aggregation, master, catalog); the first missing one
// is reported with its own message. The checking tool checks these alone.
bool CheckDatabaseFiles();
// CheckDatabaseFiles, then the photo folder; the first missing one is
// reported. Adds the final "/" to AppConfig.DataPath.
bool CheckDataFiles();
// Something in the settings is wrong: starts the settings program
// ("Caddow.exe") from the program folder, or says that it is missing.
void HandOverToSettingsProgram();

// Closes the three databases and the workspace, then empties the master cache.
void CloseInputDatabases();
// Shutdown, called by the main window's unload after every other window of
// the program closed (MainWindow::CloseOpenWindows) and the main window
// stored its state.
void CloseVarnel();

// The main window registers itself at load: a second start brings it forward.
void SetActivationWindow(QWidget* window);
// Brings the registered main window forward (restored, raised, active).
void ActivatePreviousInstance();

// Where the single-instance lock lives (default: the system's temp folder).
void SetInstanceFolder(const QString& folder);
// Releases the lock and forgets the window (tests start the program again).
void ResetStartupForTest();
// True while this process holds the single-instance lock.
bool HoldsInstanceLock();

}  // namespace fendle
