#pragma once
// Files that are on the disk before they are named done. Every file written
// under a temporary name and then renamed over its target goes through here:
// the temporary file's data is synced to the disk, the rename is made, and
// then the folder holding the new name is synced. A power cut after a save
// then leaves the earlier file or the new one whole under the target's name,
// never an empty or half-written one (the rename alone may reach the disk
// before the data it names). A single file takes ReplaceFile or
// WriteFileReplacing; files or folders placed together as one set (which
// must be undone together) take the steps one by one: SyncFile or SyncTree,
// RenameEntry for each name, then SyncFolder.

#include <QByteArray>
#include <QString>
#include <functional>

namespace fendle::os {

// How far a replace came.
enum class ReplaceResult {
    Unchanged,        // nothing changed: the target is as it was, the temporary file is gone
    PlacedNotSynced,  // the new file has the target's name, but its folder could not be synced:
                      // the new name may not be on the disk yet (a power cut may bring back the earlier file)
    Done,             // the new file is in place and on the disk
};

// Syncs the data of a written file (fsync), by its path or by an open
// descriptor of it. False and a reason when the disk did not take it. A file
// that cannot be opened for want of permission is synced with the whole file
// system it is on.
bool SyncFile(const QString& path, QString* error = nullptr);
bool SyncFileHandle(int fd, const QString& path, QString* error = nullptr);
// Syncs a folder's entries: the names made, renamed or removed in it.
bool SyncFolder(const QString& folder, QString* error = nullptr);
// Syncs every regular file and folder below folder, and folder itself. Links,
// pipes, sockets and devices hold none of the tree's data and are passed by
// (a pipe would hold the run up until something wrote to it).
bool SyncTree(const QString& folder, QString* error = nullptr);

// Puts the finished file temp in the place of target in one rename: syncs
// temp, renames it over target, syncs target's folder. When temp cannot be
// synced or renamed it is removed and target stays as it was (Unchanged).
// When only the folder cannot be synced after the rename, the new file is in
// place but not known to be on the disk (PlacedNotSynced; error says why).
ReplaceResult ReplaceFile(const QString& temp, const QString& target, QString* error = nullptr);
// Renames a finished file or folder whose contents the caller has synced
// (SyncFile, SyncTree), then syncs the folders of both names.
ReplaceResult RenameSynced(const QString& from, const QString& to, QString* error = nullptr);
// One rename, nothing synced: for a set of names placed together, whose
// folder the caller syncs once all are renamed.
bool RenameEntry(const QString& from, const QString& to, QString* error = nullptr);
// Writes bytes as the whole new content of target: into a new file beside it
// (".NAME.saving-" and a random number; with an existing target's
// permissions; a link is followed to its file), then ReplaceFile. On failure
// nothing of the new file stays and target is as it was, unless only the
// folder sync after the rename failed (the new file is then in place; the
// error says so). A write cut off (the program killed) leaves its temporary
// file: the next write of the same target removes it, and only it (a
// temporary file another write still holds is left alone).
bool WriteFileReplacing(const QString& target, const QByteArray& bytes, QString* error = nullptr);

// Tests only: the steps a hook can make fail, as a disk that cannot take the
// data does (EIO). For a sync, path is the file or folder synced and to is
// empty; for a rename, path is the name renamed and to the new name. An
// empty function ends it. The hook sees every step, so it also counts them.
enum class FileStep { Sync, Rename };
void SetFileFailureForTest(std::function<bool(FileStep step, const QString& path, const QString& to)> hook);
// The same hook for syncs only.
void SetSyncFailureForTest(std::function<bool(const QString& path)> hook);

}  // namespace fendle::os
