#pragma once
// Files that are on the disk before they are named done. Every file written
// under a temporary name and then renamed over its target goes through here:
// the temporary file's data is synced to the disk, the rename is made, and
// then the folder holding the new name is synced. A power cut after a save
// then leaves the earlier file or the new one whole under the target's name,
// never an empty or half-written one (the rename alone may reach the disk
// before the data it names).

#include <QByteArray>
#include <QString>
#include <functional>

namespace fendle::os {

// Syncs the data of a written file (fsync), by its path or by an open
// descriptor of it. False and a reason when the disk did not take it.
bool SyncFile(const QString& path, QString* error = nullptr);
bool SyncFileHandle(int fd, const QString& path, QString* error = nullptr);
// Syncs a folder's entries: the names made, renamed or removed in it.
bool SyncFolder(const QString& folder, QString* error = nullptr);
// Syncs every file and folder below folder, and folder itself.
bool SyncTree(const QString& folder, QString* error = nullptr);

// Puts the finished file temp in the place of target in one rename: syncs
// temp, renames it over target, syncs target's folder. When temp cannot be
// synced or renamed it is removed and target stays as it was. A folder that
// cannot be synced after the rename is reported as a failure too (the new
// file is then in place, but not known to be on the disk).
bool ReplaceFile(const QString& temp, const QString& target, QString* error = nullptr);
// Renames a finished file or folder whose contents the caller has synced
// (SyncFile, SyncTree), then syncs the folders of both names.
bool RenameSynced(const QString& from, const QString& to, QString* error = nullptr);
// Writes bytes as the whole new content of target: into a new file beside it
// (with an existing target's permissions; a link is followed to its file),
// then ReplaceFile. On failure nothing of the new file stays and target is as
// it was.
bool WriteFileReplacing(const QString& target, const QByteArray& bytes, QString* error = nullptr);

// Tests only: while hook returns true for a path, syncing that file or
// folder fails as a disk that cannot take the data does (EIO). An empty
// function ends it.
void SetSyncFailureForTest(std::function<bool(const QString& path)> hook);

}  // namespace fendle::os
