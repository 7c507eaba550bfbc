#pragma once
// The export run: one survey data file set per chosen project, each in its
// own project folder (export folder/K/, K the 調査管理番号) with its log
// K_Exp.log, header K.txt, the CSV files in Csv/, pictures in Pic/, map data
// in GIS/ and copies of the project's map and report folders in Apri/.
//
// A set is built in a hidden work folder beside its place (".K.exporting")
// and put in place only when every step succeeded, so a failed or stopped
// project never leaves a set that looks whole: the earlier set (if any) then
// stays where it was, the work folder is removed, and the project's log is
// kept beside the sets as K_Exp.log. Putting in place moves the earlier set
// aside (".K.replaced"), renames the new one in and syncs the folder before
// the earlier set is removed, so one whole set is under the name at every
// step. An earlier set is kept as a backup (K_BK001 … K_BK999) when the user
// asks for it.

#include "checktool/exchange/ExportSettings.h"
#include "checktool/shell/ProjectRecord.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace fendle::quandel {

// 1-based list of 業務コード (element 0 unused).
using ExportCodeList = std::vector<int32_t>;

// Exports the projects into folder (ends in "/"). owner may be null (no
// window disabled). True when every project was exported completely.
bool ExportMain(const ExportCodeList& codes, const QString& folder, QWidget* owner, bool showError);

bool GetExportGyomuData(int32_t code, GyomuData& g, ExportTblList& list);
// Asks about an existing set (Yes: backup, No: replace, Cancel: stop) and
// makes the work folder with Csv/, Pic/, GIS/, Apri/ and Apri/GIS/.
bool CreateExportFolder(const QString& projectFolder, const QString& workFolder);
// Copies the project folder to the first free K_BKnnn beside it.
bool BackupFiles(const QString& projectFolder);
// The hidden work folder of a project folder.
QString ExportWorkFolder(const QString& projectFolder);
// Where the earlier set of a project folder waits while the new one is put in place.
QString ExportAsideFolder(const QString& projectFolder);

// Tests: called at each step name of a project's export ("folder",
// "header", "basic", "bunken", "unlisted", "gis", "excel", "place",
// "remove": the earlier set's removal once the new one is in place); true
// makes that step fail.
void SetExportFailureHookForTest(std::function<bool(const QString& step)> hook);

}  // namespace fendle::quandel
