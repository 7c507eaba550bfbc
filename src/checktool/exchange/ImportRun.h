#pragma once
// The import run: the chosen data folders of survey data file sets, one after
// another, each in one unit of work. For a folder the run reads the header,
// finds or adds the project, asks before it overwrites a stored project,
// deletes the project's old rows, empties the import work tables, imports the
// literature, unlisted and basic files, copies the map application files and
// imports the map data, converts version-3 benthic codes, copies the report
// workbooks, writes the folder's log (<data folder>/<name>_Inp.log) and shows
// the check result sheet; then it commits.
//
// One folder, one unit: the database work runs in one transaction, and what
// the import adds or replaces under the project's data folder DataPath/K/ is
// first kept in its backup (foundation/CutOffRuns.h): a data folder that is
// a link is refused; what runs cut off left of the project's files is
// settled (an earlier backup, the folder's own journals, GIS/ and output/
// whole: none travels into the backup); the folder (made when there is none)
// is locked exclusively, so that no import runs while the main program has
// the project open (the import refuses, saying so); then the folder is
// copied whole, as it is (links as links, hidden entries too), into a
// temporary folder beside the backup's name DataPath/.K.import-backup (its
// copy in data/, or .absent when there was no DataPath/K/; a folder holding
// what no copy carries, such as a pipe, stops the import before anything
// changed), with a random mark (.import-mark) and the folder's identity
// (.import-folder), named as the backup only once it is on the disk, and
// kept locked while the folder's import runs (the folder's lock goes once
// the backup stands). Each refusal of this step is the run's cause, named
// in the box the run ends with and in the log. A backup whose name the disk
// did not confirm is made void and removed again, and the import stops
// before anything changed (the cause says so); one
// that cannot be removed is only removed by the next start. The import
// writes the same mark into T_取込確定印 of the input database in the
// transaction it commits. A folder that fails or is stopped (中断) is rolled
// back and the backup is put back (a put-back that fails, or that the disk
// did not confirm, is said in a box); after the commit the backup is taken
// out of reach in one synced rename, then removed. A backup a run cut off
// left is settled by the next start of either program, and again before the
// next import or export of the project: put back only when its mark is not
// in the table (its import did not commit), else only removed; one without
// a mark (left by an earlier version of the program) stops the import with
// a message, untouched. A database set built before the table existed gets
// it, by the shipped schema's definition, at the start of the run. The first
// failure ends the run; folders committed before it stay.
//
// A set is outside input: everything read from it goes through
// os::OutsideFolder (no link on the way, no hidden name), a folder of the set
// that is not a folder refuses the set, and a refusal's reason is said where
// it is found (LogCause), so that the box the run ends with names the file
// and the reason. The files a committed import leaves in the project's data
// folder are those the set holds: its map and report folders and the folders
// of the picture kinds are taken away (kept in the backup) before the set's
// are copied in. The check sheet is asked only for a folder that can still
// commit.

#include "checktool/exchange/ExportSettings.h"
#include "checktool/shell/ProjectRecord.h"
#include "foundation/CutOffRuns.h"  // ProjectBackupFolder, the project's data-folder backup
#include "platform/os/FileOps.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace fendle::quandel {

struct InportContext;

// What a run ends with beside its result, for the box the window shows.
struct InportOutcome {
    // Why the folder in hand was not imported: the first cause its log gives
    // (the file and the reason), or the header's refusal; "" when the user
    // declined or nothing was said.
    QString cause;
    // What the committed folders left out of their sets (columns the tables
    // lack, pictures whose names cannot be files), each folder's notes after
    // its name.
    QStringList notes;
};

// paths from index 1 (element 0 unused), each ending in "/". True when every
// folder was imported and committed.
bool InportMain(const QStringList& paths, QWidget* owner, InportOutcome* outcome = nullptr);

bool InportInit(int32_t gcode);

// Deletes the project's stored rows of the basic and literature tables of the
// list (the project row and the literature catalogue stay).
bool DeleteMain(const GyomuData& g, const ExportTblList& list);
bool DeleteTable(const GyomuData& g, const std::vector<ExportTblData>& part);

// Version-3 benthic water-area codes to the current list (input database,
// inside the running transaction) and the same in the project's map database
// (in one transaction of its own; a layer table it lacks has nothing to
// convert). True when there was no map database or it was converted; false,
// with a box and a log line naming the file, when it could not be opened or
// converted (it is then as it was, and the import stops: its map data would
// no longer match the input database).
bool ConvertTeiSuiikiCodes(int32_t gcode);
bool ConvertGisSuiikiCodes(const QString& kanriNo);

// Copies of the set's Apri/GIS/ and Apri/output/ into DataPath/K/ (CopySetTree).
bool InportCopyGISFiles(const QString& kanriNo, const os::OutsideFolder& set);
bool InportCopyExcelFiles(const QString& kanriNo, const os::OutsideFolder& set);

// Tests: called at each step of a folder ("delete", "table:<name>", "gis",
// "copy", "convert", "excel", "commit", "keep": the backup's removal after
// the commit); true makes that step fail.
void SetInportFailureHookForTest(std::function<bool(const QString& step)> hook);

}  // namespace fendle::quandel
