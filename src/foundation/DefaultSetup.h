#pragma once
#include <QString>

namespace fendle {

// Creates the data folder dataDir (with its photo and exchange folders and a
// fresh database set: Input.mdb, Output.mdb, Syukei.mdb, Master.mdb,
// Mokuroku.mdb, built from data/ as DatabaseSet.h describes; existing
// database files are kept) and writes TovSys.ini / TovDB.ini into
// programDir pointing at it. True when all is in place; *error then holds
// a warning when the disk did not confirm the database set (else "").
bool CreateDefaultSetup(const QString& dataDir, const QString& programDir, QString* error);

}  // namespace fendle
