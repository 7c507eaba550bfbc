#pragma once
// How far a workbook save came (Workbook::saveAs writes a file beside the
// target and renames it over the target, os::ReplaceFile).

#include "platform/os/FileSync.h"

namespace fendle::xlsx {

// The calling thread's last Workbook::saveAs: Unchanged when it failed before
// its file took the target's name (the earlier file stays), PlacedNotSynced
// when the file took the name but its folder could not be synced (saveAs
// then gives false, the workbook belongs to the path and the reason says the
// file was saved), Done when it gave true.
os::ReplaceResult LastSavePlacement();

}  // namespace fendle::xlsx
