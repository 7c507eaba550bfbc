#pragma once
// Start-up and shutdown of the checking tool. Main makes sure only one copy
// runs (the lock "Quandel", which the main program's database compaction
// takes too, so the two exclude each other), reads the two settings files,
// checks that the five database files exist (handing over to the settings
// program otherwise), opens all five databases for the whole run (what a run
// cut off left settled around their opening, as the main program does:
// foundation/CutOffRuns.h) and shows f_Main. CloseQuandel, run when f_Main
// unloads, writes the settings back (all keys but System/Systemflag) and
// closes the databases.

#include <QWidget>

namespace fendle::quandel {

// Start-up. Returns f_Main, or nullptr when the tool ends without a window
// (another copy runs and was asked to come forward; settings or files wrong;
// a database that does not open).
QWidget* Main();

// True when the five database paths are set and each names an existing
// file; the first that fails is reported with its own message.
bool CheckDbFiles();

// Shutdown, called by f_Main's unload only.
void CloseQuandel();

// f_Main registers itself when it loads: from then on a second start of the
// tool brings it forward (ActivatePrevInstance).
void SetActivationTarget(QWidget* mainWindow);
// Brings the running copy's f_Main forward (restored when minimised), then
// the window the user last worked in above it: an open dialog, or the tool
// window activated last.
void ActivatePrevInstance();

// True while this process holds the tool's single-instance lock.
bool HoldsToolLock();
// Releases the lock and forgets f_Main (tests start the tool again).
void ResetToolStartupForTest();

}  // namespace fendle::quandel
