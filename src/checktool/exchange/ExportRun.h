#pragma once
// The export run: one survey data file set per chosen project, each in its
// own project folder (export folder/K/, K the 調査管理番号) with its log
// K_Exp.log, header K.txt, the CSV files in Csv/, pictures in Pic/, map data
// in GIS/ and copies of the project's map and report folders in Apri/.
//
// A set is built in a temporary folder beside its place (os::Temporary:
// ".K.saving-" and a number) and put in place only when every step
// succeeded, so a failed or stopped project never leaves a set that looks
// whole: the earlier set (if any) then stays where it was, the temporary
// folder is removed, and the project's log is kept beside the sets as
// K_Exp.log. Putting in place is os::PlaceSet (named X/K): the earlier set
// stays under the name until the new one is in place and on the disk, then
// goes; an export cut off half-way is undone or completed first by the next
// export of the project (RecoverExportSet). An earlier set is kept as a
// backup (K_BK001 … K_BK999) when the user asks for it, copied whole into a
// temporary folder beside that name and named once it is on the disk.

#include "checktool/exchange/ExportSettings.h"
#include "checktool/shell/ProjectRecord.h"
#include "platform/os/FileSync.h"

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
// makes the temporary work folder beside it.
bool CreateExportFolder(const QString& projectFolder, os::Temporary& workFolder);
// Makes Csv/, Pic/, GIS/, Apri/ and Apri/GIS/ in the work folder (under its
// os::LinkFreeBelow: a link planted in their place refuses them); false
// after a box.
bool CreateExportSubFolders(const QString& work);
// Copies the project folder to the first free K_BKnnn beside it.
bool BackupFiles(const QString& projectFolder);
// Finishes the placing of the project's set that an export left cut off
// (undone or completed); false after a box when it could not.
bool RecoverExportSet(const QString& projectFolder);

// Tests: called at each step name of a project's export ("folder",
// "header", "basic", "bunken", "unlisted", "gis", "excel", "place": before
// the set is put in place); true makes that step fail.
void SetExportFailureHookForTest(std::function<bool(const QString& step)> hook);

}  // namespace fendle::quandel
