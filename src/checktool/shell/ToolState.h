#pragma once
// The checking tool's program-wide state, in one named object: the run-wide
// stop flag, whether the shared lookups show their error boxes, whether a
// long run (check, export, import) is under way, the folders of the export
// and import in hand, the catalog level words and the check titles.
//
// One run at a time. A run (a check, an export, an import) holds a ToolRun
// for its length: it refuses to start while another run is under way (the
// progress window and RunAbortFlag exist once), clears RunAbortFlag, and
// applies its own show-error choice to its run only. f_Main refuses to close
// while a run is under way, so the databases never close under a run.
//
// Stopping a run. The progress window's "中断" asks "処理を中断しますか？" and
// sets RunAbortFlag on Yes; every project, table and record loop of a run
// tests the flag after letting window events run, stops at its next item and
// rolls back what it began. Any failing step sets the flag too; a run's
// result is its negation.
//
// The log. The tool writes no log of its own: AppLog() is set only while an
// export or import run has its log open (the run sets it with SetAppLog and
// clears it at its end), so error boxes outside those runs are not logged.

#include <QString>
#include <QStringList>
#include <array>

namespace fendle::quandel {

struct CheckToolState {
    // Set by 中断 (answered Yes) and by any failing step of a run; cleared
    // when a run starts; every loop of a run tests it.
    bool RunAbortFlag = false;
    // Whether the shared record and master lookups and the exchange file
    // routines show their error boxes (they log in any case while a run log
    // is open). True from start-up; an export's show-error argument applies
    // to its own run only (ToolRun restores the value at the run's end).
    bool RunShowErrorFlag = true;
    // True while a run holds its ToolRun.
    bool RunActive = false;
    // The project folder of the set being exported, ending in "/".
    QString ExportProjectFolder;
    // The data folder being imported, ending in "/".
    QString InportFolder;
    // The nine catalog level words by 目録階層コード (0 種 … 8 門), filled when
    // an export run starts.
    std::array<QString, 9> MokurokuLevelNames;
    // The titles of the checks by check index (filled by the check runner).
    QStringList CheckTitles;
};

// The tool's one state object.
CheckToolState& ToolState();
// Back to the start-up values (start-up and tests).
void ResetToolState();

// True (after a box titled title saying so) while a run is under way; the
// run buttons of every window ask this before they start anything.
bool RefuseWhileRunning(const QString& title);
// The text of that box.
QString RunActiveText();

// Holds the tool's one run. ok() is false when another run was under way
// (the refusal box has been shown; the caller stops). While held:
// RunActive is True, RunAbortFlag starts False and RunShowErrorFlag is the
// run's choice; the destructor gives back the earlier show-error value.
class ToolRun {
public:
    explicit ToolRun(const QString& title, bool showErrors = true);
    ~ToolRun();
    ToolRun(const ToolRun&) = delete;
    ToolRun& operator=(const ToolRun&) = delete;

    bool ok() const { return ok_; }

private:
    bool ok_ = false;
    bool savedShowErrors_ = true;
};

}  // namespace fendle::quandel
