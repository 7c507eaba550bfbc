#pragma once
// What a run cut off left is settled by whichever program starts next,
// before anything reads the files it worked on, as a database's hot journal
// is rolled back by whoever opens the database first. The main program and
// the checking tool both settle, at start-up, the folders they work in
// (SettleDatabaseFolders before their database files are checked and open,
// SettleDataFolders once the input database is open), and the checking
// tool's export and import settle a project's files again before they copy
// them (SettleProjectFiles).
//
// Each folder is settled by the one routine of the os layer
// (os::SettleFolder): every set's journal, trusted only where it stands,
// only for the entries beside it and only for what it proves it placed (one
// that names anything else is refused, said and left as it is); every hidden temporary that no live run holds (a write or copy cut
// off, what a removal left); and the one kind of entry a job keeps of its
// own: the import's backup of a project's data folder. Nothing a start does
// waits on a live run: what one holds is passed over and said to be in use.
//
// What a start settles: the folders of the five database files; the data
// folder DataPath (the import's backups) and each project folder in it
// (never a backup), where the journal of the project's map files stands
// (DataPath/K/.GIS.placing, with the journal of their part beside them in
// GIS/); the exchange folder ChkPath and its Csv/. A start that finds nothing lists those folders and does nothing
// else (bench/startup_settle_bench). Below a project's folder, what a write
// cut off left (a hidden temporary in GIS/, output/ or Photo/, which nothing
// reads) goes with the next write of that file, and whatever else GIS/ and
// output/ hold is settled before the export or the import copies the
// project (SettleProjectFiles), so that nothing a run left travels with a
// set or into a backup. An earlier export folder other than ChkPath is
// settled only by the next export into it (RecoverExportSet).
//
// The import's backup. Before anything under a project's data folder
// DataPath/K/ changes, the import settles the folder's own journals, then
// copies it whole, as it is (links as links, hidden entries too), into
// DataPath/.K.import-backup/data/ (or leaves .absent there when there was
// no DataPath/K/), with a random mark in .import-mark beside it and the
// identity of the data folder it holds locked (device and inode, in
// .import-folder), and keeps the backup locked while it runs. The backup's name is a hidden one that no
// project code can take (IsProjectCodeShape) and no imported set carries.
// The import writes the same mark into the table T_取込確定印 of the input
// database in the transaction it commits. A backup found unlocked (its run
// is over) is put back when its mark is not in the table (its import did
// not commit: the data folder as it was before that import), and only
// removed when it is, or when its mark says that it is void (an import
// stopped before it changed anything, whose backup could not be removed:
// VoidProjectBackup). A backup without a mark cannot be told either way: it
// is left as it is, and the import of that project and the export of it
// refuse to go on while it is there. Earlier versions kept the backup as
// DataPath/K_BK/ (the copy itself, with the mark and .absent in it): such a
// folder is settled as a backup only when it truly is one (K has the shape
// of a project code, no project of the input database is named K_BK, and it
// is a folder, not a link), and is never entered as a project folder; any
// other folder is a project's.
//
// A put-back takes away only the data folder the backup was made of: a
// folder (never a link) whose identity is the one the backup recorded (a
// backup an earlier version made records none: a folder). Anything else
// under the name (a link, a folder put there since) stays, and the backup
// with it, said.
//
// The project's data folder is locked (LockProjectFolder): shared while the
// main program has the project open (HoldProjectFolderForOpen, which settles
// the project's cut-off import first, and looks again once it holds the
// folder), exclusive for the checking tool's import of it until the import's
// backup stands locked (from then on the backup's lock keeps the project
// from opening) and for every put-back of its backup. It is the folder's own
// lock, the one a placement of a set in the folder takes (the map import's
// journal of DataPath/K/GIS stands in DataPath/K/). Nobody waits on it: an
// import refuses while the project is open, a start passes the put-back over
// as in use (the next start after the project is closed puts it back, and
// says so in its box), and the main program does not open a project an
// import or a put-back holds. The lock goes with the process that holds it.
// A data folder that is a link is never locked and never taken away: the
// import refuses it, naming the link, before anything changes.

#include "platform/os/FileSync.h"

#include <QString>
#include <QStringList>

namespace fendle {

// Whether code has the shape of a survey management number
// (docs/design/projects.md): "R" or "D" with the four-digit start year, the
// region code, the office index or dam code, the group digit and the time
// identifier, joined by "_". A code of any other shape taken from a set is
// refused: it could name a folder that is no project's.
bool IsProjectCodeShape(const QString& code);

// DataPath & K & "/"; the import's backup of it, DataPath & "." & K &
// ".import-backup/", and in the backup the copy of the data folder ("data/").
QString ProjectDataFolder(const QString& kanriNo);
QString ProjectBackupFolder(const QString& kanriNo);
QString ProjectBackupCopy(const QString& kanriNo);
// Where earlier versions kept the backup: DataPath & K & "_BK/".
QString ProjectOldBackupFolder(const QString& kanriNo);
// The file of a backup holding its mark, the file of a backup made where
// there was no data folder, the folder of a backup holding the copy of the
// data folder, and the table of committed marks.
inline constexpr const char16_t* kImportMarkFile = u".import-mark";
// The file of a backup holding the identity of the data folder it was made of.
inline constexpr const char16_t* kImportFolderFile = u".import-folder";
inline constexpr const char16_t* kImportCopyFolder = u"data";
inline constexpr const char16_t* kImportAbsentFile = u".absent";
inline constexpr const char16_t* kImportMarkTable = u"T_取込確定印";

// The one wording of a backup without a mark (old: an earlier version's
// K_BK, which may be a surveyor's own copy), and of a backup or a data
// folder a live run holds.
QString UnmarkedBackupText(const QString& backup, bool old = false);
QString BackupInUseText(const QString& backup);

// How taking the lock of a project's data folder came out.
enum class ProjectFolderLocking {
    Taken,   // locked: the folder under the name
    None,    // nothing is under the name
    Link,    // a link is under the name: never locked (why names it)
    Held,    // another holds it (why says who may: the main program, or an import or a put-back)
    Failed,  // a file is under the name, or it could not be made, opened or locked (why says so)
};
// Takes the lock of DataPath/K/ without waiting, never through a link: shared
// (the main program while the project is open) or exclusive (the import, a
// put-back). made, when given: a missing folder is made first (*made tells
// whether it was). lock holds it on Taken.
ProjectFolderLocking LockProjectFolder(const QString& kanriNo, os::EntryLock& lock, os::EntryLock::Mode mode, QString* why,
                                       bool* made = nullptr);
// Why the data folder of kanriNo is refused as a link ("" when it is none).
QString ProjectFolderLinkText(const QString& kanriNo);
// What a backup records of the data folder it is made of (its identity, for
// kImportFolderFile): empty when no folder is under the name.
QByteArray ProjectFolderIdentity(const QString& kanriNo);

// Opening project kanriNo in the main program: its cut-off import is settled
// first (put back, with the folder's journals, or removed), then its data
// folder (made when there is none) is held in hold, shared, until the
// project closes. Anything said is shown in one box. False when the project
// must not open (an import or a put-back holds the backup or the folder, or
// the backup could not be put back: the box says why); a data folder that is
// a link, or that cannot be made or locked, opens without a hold (the log
// says why: nothing takes it away meanwhile, the import refusing to lock it);
// one taken away between the look and the lock is looked at again.
bool HoldProjectFolderForOpen(const QString& kanriNo, os::EntryLock& hold);

// The data folder as it was before the import whose backup this is: what
// the import put there goes, then the backup's copy takes its name (or
// nothing does, when there was no data folder), and the backup goes.
// PlacedNotSynced: it is back, with a warning in error (the disk did not
// confirm a step, or what is left of the backup goes at the next start);
// Unchanged: it could not be put back (error says why; whatever is under
// either name stays for the next attempt): the data folder is locked by
// another (the project open in the main program), or what is under its name
// is not the folder the backup was made of. Takes the data folder's lock
// itself: a caller holding it lets it go first.
os::ReplaceResult PutProjectBackupBack(const QString& kanriNo, QString* error);

// How a backup that cannot be removed is kept from being put back over
// later work (an import stopped before it changed anything). Each outcome
// but Kept is on the disk: a void mark the disk did not confirm counts as
// none (a power cut could bring back the random mark), and the mark is
// taken away instead.
enum class BackupVoided {
    Void,      // its mark says void, on the disk: the next start only removes it
    Unmarked,  // its mark is gone, on the disk: it is left as it is, for a person
    Kept,      // neither could be made sure of: a mark (the random one, or a void one
               // the disk did not confirm) may stand after a power cut (error says why)
};
BackupVoided VoidProjectBackup(const QString& kanriNo, QString* error);

// How a backup found was dealt with.
enum class BackupSettled {
    None,      // there is no backup
    PutBack,   // put back (said may hold a warning)
    Removed,   // only removed (said may hold a warning)
    Unmarked,  // a backup without a mark: left as it is (said says so)
    InUse,     // a live run holds it, or the project is open in the main program: left (said says so)
    Failed,    // it could not be put back or removed (said says why)
};
// Settles the backup of project kanriNo that an import left (an earlier
// version's too, when it truly is one).
BackupSettled SettleProjectBackup(const QString& kanriNo, QStringList& said);

// The folders of the five database files (before the files are checked).
bool SettleDatabaseFolders(os::Settling& told);
// The data folder with every project folder in it, and the exchange folder
// (once the input database is open: a backup's mark is looked up there).
bool SettleDataFolders(os::Settling& told);
// One project's backup and folders, GIS/ and output/ whole, before its files
// are copied; false (the reasons in said) when they cannot be settled, or a
// backup without a mark is there, or a live run holds the backup or a set.
bool SettleProjectFiles(const QString& kanriNo, QStringList& said);

// Start-up of a program: the database folders, or (once the input database
// is open) the data folders; anything said is shown in one box and logged,
// and each journal of a cut-off run resolved is said in the log.
void SettleDatabaseFoldersAtStart();
void SettleDataFoldersAtStart();

}  // namespace fendle
