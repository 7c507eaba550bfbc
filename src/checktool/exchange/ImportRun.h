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
// first kept in DataPath/K_BK/ (K_BK/.absent when there was no DataPath/K/).
// A folder that fails or is stopped (中断) is rolled back and K_BK/ is put
// back; after the commit K_BK/ is removed. A K_BK/ left by a run that was
// killed is put back before the next import of that project. The first
// failure ends the run; folders committed before it stay.

#include "checktool/exchange/ExportSettings.h"
#include "checktool/shell/ProjectRecord.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace fendle::quandel {

struct InportContext;

// paths from index 1 (element 0 unused), each ending in "/". True when every
// folder was imported and committed.
bool InportMain(const QStringList& paths, QWidget* owner);

bool InportInit(int32_t gcode);

// Deletes the project's stored rows of the basic and literature tables of the
// list (the project row and the literature catalogue stay).
bool DeleteMain(const GyomuData& g, const ExportTblList& list);
bool DeleteTable(const GyomuData& g, const std::vector<ExportTblData>& part);

// Version-3 benthic water-area codes to the current list (input database,
// inside the running transaction) and the same in the project's map database.
bool ConvertTeiSuiikiCodes(int32_t gcode);
void ConvertGisSuiikiCodes(const QString& kanriNo);

// Copies of the set's Apri/GIS/ and Apri/output/ into DataPath/K/.
bool InportCopyGISFiles(const QString& kanriNo, const QString& source);
bool InportCopyExcelFiles(const QString& kanriNo, const QString& source);

// The project's data-folder backup (DataPath/K_BK/).
QString ProjectBackupFolder(const QString& kanriNo);
// Puts a backup left by a killed run back; false when it could not.
bool RestoreProjectBackup(const QString& kanriNo);

// Tests: called at each step of a folder ("delete", "table:<name>", "gis",
// "copy", "convert", "excel", "commit"); true makes that step fail.
void SetInportFailureHookForTest(std::function<bool(const QString& step)> hook);

}  // namespace fendle::quandel
