#pragma once
// What a run cut off left is settled by whichever program starts next,
// before anything reads the files it worked on, as a database's hot journal
// is rolled back by whoever opens the database first. The main program and
// the checking tool both settle, at start-up, the folders they work in
// (SettleDatabaseFolders before their databases open, SettleDataFolders once
// the input database is open), and the checking tool's export settles a
// project's files again before it copies them (SettleProjectFiles).
//
// Each folder is settled by the one routine of the os layer
// (os::SettleFolder): every set's journal (the database set, a project's map
// files, the survey data file sets and the project CSV files), every hidden
// temporary that no live run holds (a write or copy cut off, what a removal
// left), and the one kind of journal a job keeps of its own: the import's
// backup of a project's data folder. The folders at a start: those of the
// five database files; the data folder DataPath and each folder in it (a
// project's data folder, where the journal of its map files is); the
// exchange folder ChkPath and its Csv/. A start that finds nothing lists
// those folders and does nothing else (bench/startup_settle_bench). What a
// write cut off left below a project's folder (a hidden temporary in GIS/,
// output/ or Photo/, which nothing reads) goes with the next write of that
// file; before an export copies a project, its GIS/ and output/ are settled
// too, so that no such leftover travels with the set.
//
// The import's backup. Before anything under a project's data folder
// DataPath/K/ changes, the import copies it whole to DataPath/K_BK/ (or
// leaves K_BK/.absent when there was no DataPath/K/) with a random mark in
// K_BK/.import-mark, and keeps the backup locked while it runs. It writes the
// same mark into the table T_取込確定印 of the input database in the
// transaction it commits. A backup found unlocked (its run is over) is put
// back when its mark is not in the table (its import did not commit: the
// data folder as it was before that import), and only removed when it is. A
// backup without a mark (left by an earlier version of the import) cannot be
// told either way: it is left as it is, and the import of that project and
// the export of it refuse to go on while it is there.

#include "platform/os/FileSync.h"

#include <QString>
#include <QStringList>

namespace fendle {

// DataPath & K & "/", and its backup DataPath & K & "_BK/".
QString ProjectDataFolder(const QString& kanriNo);
QString ProjectBackupFolder(const QString& kanriNo);
// The file of a backup holding its mark, the file of a backup made where
// there was no data folder, and the table of committed marks.
inline constexpr const char16_t* kImportMarkFile = u".import-mark";
inline constexpr const char16_t* kImportAbsentFile = u".absent";
inline constexpr const char16_t* kImportMarkTable = u"T_取込確定印";

// The data folder as it was before the import whose backup this is: what
// the import put there goes, then the backup takes its name (or goes, when
// there was no data folder). PlacedNotSynced: it is back, the disk did not
// confirm it (error says so); Unchanged: it could not be put back (error
// says why; whatever is under either name stays for the next attempt).
os::ReplaceResult PutProjectBackupBack(const QString& kanriNo, QString* error);

// How a backup found was dealt with.
enum class BackupSettled {
    None,      // there is no backup
    Settled,   // put back or removed (said may hold a warning)
    Unmarked,  // a backup without a mark: left as it is
    InUse,     // a live import holds it: left to that import
    Failed,    // it could not be put back or removed (said says why)
};
// Settles the backup of project kanriNo that an import left.
BackupSettled SettleProjectBackup(const QString& kanriNo, QStringList& said);

// The folders of the five database files (before the databases open).
bool SettleDatabaseFolders(QStringList& said);
// The data folder with every project folder in it, and the exchange folder
// (once the input database is open: a backup's mark is looked up there).
bool SettleDataFolders(QStringList& said);
// One project's backup and folders, before its files are copied; false (the
// reasons in said) when they cannot be settled, or a backup without a mark
// is there or one a live import holds.
bool SettleProjectFiles(const QString& kanriNo, QStringList& said);

// Start-up of a program: the database folders, or (once the input database
// is open) the data folders; anything said is shown in one box and logged.
void SettleDatabaseFoldersAtStart();
void SettleDataFoldersAtStart();

}  // namespace fendle
