#pragma once
#include <QString>

namespace fendle {

// How a default setup ended.
enum class DefaultSetupResult {
    Created,        // the data folder and the settings files are in place (*said: a warning when the disk did not confirm the database set, else "")
    SettingsStand,  // nothing made: settings files stand beside the programs (*said names them)
    Failed,         // not made (*said: why)
};

// The run without a window (caddow --create-default). First settles what a
// save of the settings pair cut off left (SettleSettingsFiles): both files
// new or both as they were. When that cannot be done, or when either
// settings file then stands in programDir (anything under its name: a
// file, a link, a folder), nothing is made and *said says why: the settings
// that stand name the surveyor's data folder, and a new default set is
// never written over them. Else creates the data folder dataDir (with its
// photo and exchange folders and a fresh database set: Input.mdb,
// Output.mdb, Syukei.mdb, Master.mdb, Mokuroku.mdb, built from data/ as
// DatabaseSet.h describes; existing database files are kept) and writes
// TovSys.ini / TovDB.ini into programDir pointing at it.
DefaultSetupResult CreateDefaultSetup(const QString& dataDir, const QString& programDir, QString* said);

}  // namespace fendle
