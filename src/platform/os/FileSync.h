#pragma once
// Files and folders that are on the disk before they are named done. Every
// file or folder that the programs write whole and then put in the place of
// a target goes through here, and by one rule for each job:
//
// - One temporary beside its target (`Temporary`): a new file or folder is
//   made empty beside the target as ".NAME.saving-" and a random number in
//   hexadecimal, written, synced (a file's data, a folder's whole tree), then
//   renamed over the target, and the folder holding the new name is synced.
//   A power cut then leaves the earlier entry or the new one whole under the
//   target's name, never an empty or half-written one (the rename alone may
//   reach the disk before the data it names). A temporary is locked (flock)
//   from before anyone can see it until it is placed or removed: a file is
//   made unnamed (O_TMPFILE), locked and only then linked to its name; where
//   the file system has no unnamed files, and for a folder, it is named,
//   locked, and made anew when a clean-up took it in between. A lock the
//   file system refuses fails the making of the temporary, with nothing of
//   it left under a name. Making a
//   temporary first removes the temporaries of the same target (of the same
//   kind) that writes cut off earlier left: only names of exactly that
//   pattern and only entries no live write holds locked, never following a
//   link. `WriteFileReplacing` is the whole of it for bytes in memory.
//
// - One placement of a set (`PlaceSet`): temporaries that must replace their
//   targets together (the survey data file set, the export CSV files, the
//   map files of an import, the database set), files or folders, whatever
//   their folders. A small journal beside the set's name first says what is
//   placed (".NAME.placing", itself written whole as above); the new entries
//   are synced; the earlier entries are moved aside (".TARGET.replaced"),
//   the new ones renamed in, their folders synced; the journal is marked
//   placed, and only then the earlier entries and the journal are removed.
//   A failure at any step puts the earlier set back; when putting it back
//   fails too, the journal stays and the next `RecoverSet` puts it back. A
//   run cut off between any two steps is resolved from the journal by
//   `RecoverSet`, which the job
//   calls when it starts and `PlaceSet` runs first: an unmarked journal is
//   undone (the earlier set back, the new entries gone), a marked one
//   completed; either way nothing of the placement is left beside the set.
//   A lock on the journal's folder keeps a recovery away from a placement
//   under way.
//
// - `RemoveEntry` takes a file or folder away from its name in one synced
//   rename (to a temporary's name beside it) before removing it, so a
//   removal cut off half-way never leaves a part under the name; the rest is
//   cleared by the next temporary made beside that name.
//
// A result says how far a step came (`ReplaceResult`). Unchanged from one
// temporary's replace leaves the target as it was and nothing of the new
// entry behind; from a set's placement (PlaceSet), the same, except when
// putting the earlier set back failed too: then the targets stand as that
// failure left them until the next RecoverSet puts the earlier set back.
// PlacedNotSynced means the new entries are in place: the earlier ones are
// no longer under their names.

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace fendle::os {

// How far a replace came.
enum class ReplaceResult {
    Unchanged,        // the new entry did not take the target's name: the target is as it was (for a set, see PlaceSet), the temporary is gone
    PlacedNotSynced,  // the new entry has the target's name, but its folder could not be synced:
                      // the new name may not be on the disk yet (a power cut may bring back the earlier entry)
    Done,             // the new entry is in place and on the disk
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

// Renames a finished file or folder whose contents are on the disk, then
// syncs the folders of both names (a folder put back where it was).
ReplaceResult RenameSynced(const QString& from, const QString& to, QString* error = nullptr);

// A new file or folder beside its target, under a name of its own, locked
// while it lives; removed when dropped unless it was placed.
class Temporary {
public:
    enum class Kind { File, Folder };

    Temporary() = default;
    ~Temporary();
    Temporary(Temporary&& other) noexcept;
    Temporary& operator=(Temporary&& other) noexcept;
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    // Makes an empty file (open for writing) or folder beside target, after
    // removing the stale temporaries of target. False and a reason when the
    // folder of target does not take it.
    bool create(const QString& target, Kind kind, QString* error = nullptr);
    bool isOpen() const { return fd_ >= 0; }
    Kind kind() const { return kind_; }
    // The temporary's own name, and the target it was made for.
    const QString& path() const { return path_; }
    const QString& target() const { return target_; }
    // A file: its descriptor, open for writing; a folder: a descriptor of it.
    int handle() const { return fd_; }

    // A file: appends bytes, or the whole content of the file source.
    bool write(const QByteArray& bytes, QString* error = nullptr);
    bool copyFrom(const QString& source, QString* error = nullptr);
    // Syncs it (a file's data, a folder's tree).
    bool sync(QString* error = nullptr);
    // Syncs it, renames it over its target (a folder: onto a free name) and
    // syncs the folder. Unchanged: it is removed and the target is as it was.
    ReplaceResult replace(QString* error = nullptr);
    // Removes it now (a folder with everything in it).
    void remove();

private:
    friend ReplaceResult PlaceSet(const QString& setName, std::vector<Temporary>& entries, QString* error);
    void close();
    // It has been renamed by a placement: nothing to remove any more.
    void release();

    Kind kind_ = Kind::File;
    QString path_;
    QString target_;
    int fd_ = -1;
};

// Writes bytes as the whole new content of target through a temporary file
// beside it (with an existing target's permissions; a link is followed to its
// file). On failure nothing of the new file stays and target is as it was,
// unless only the folder sync after the rename failed (the new file is then
// in place; the error says so).
bool WriteFileReplacing(const QString& target, const QByteArray& bytes, QString* error = nullptr);

// Puts the finished temporaries of entries in the places of their targets
// together, as one set named setName (its journal is ".NAME.placing" beside
// setName; setName need not be one of the targets). Runs RecoverSet first.
// Done: every new entry is in place and on the disk, the earlier entries
// gone. PlacedNotSynced: the new set is in place but its journal could not
// be marked on the disk; the earlier entries stay aside until the next
// RecoverSet, which completes or undoes the placement. Unchanged: the
// placement failed and was undone, every target as it was (error says why);
// when undoing it failed too (error says that as well), its journal stays
// and the targets stand as the failure left them, some perhaps new, until
// the next RecoverSet puts the earlier set back. The temporaries are taken:
// placed or removed. An earlier entry that cannot be removed afterwards is
// removed by the next RecoverSet.
ReplaceResult PlaceSet(const QString& setName, std::vector<Temporary>& entries, QString* error = nullptr);
// Resolves a placement of setName that a run cut off (its journal): undone
// unless its journal was marked placed, then completed. True when there was
// none or it is resolved; false and a reason when a step failed (the journal
// stays for the next attempt). Also puts back the earlier entry that earlier
// versions of the programs left aside as ".NAME.replaced" without a journal
// (back when nothing is under NAME, else removed).
bool RecoverSet(const QString& setName, QString* error = nullptr);

// Takes a file or folder away from its name in one synced rename, then
// removes it. True when nothing is under the name any more (a removal that
// failed after the rename leaves a temporary's name, cleared later).
bool RemoveEntry(const QString& path, QString* error = nullptr);

// Tests only: the steps a hook can make fail, as a disk that cannot take the
// data does (EIO), or for a lock as a file system without locks does
// (ENOLCK). For a sync, path is the file or folder synced and to is empty;
// for a rename, path is the name renamed and to the new name; for a removal
// (of an entry of a set, a journal, RemoveEntry), path is what is removed;
// for the lock of a new temporary (Temporary::create), path is the name it
// has or is to get. An empty function ends it. The hook sees every step, so
// it also counts them (and a test may end the process in it, as a power cut
// would).
enum class FileStep { Sync, Rename, Remove, Lock };
void SetFileFailureForTest(std::function<bool(FileStep step, const QString& path, const QString& to)> hook);
// The same hook for syncs only.
void SetSyncFailureForTest(std::function<bool(const QString& path)> hook);
// Tests only: temporary files are made by name, as on a file system without
// unnamed files (the fallback of Temporary::create).
void SetTemporaryFilesByNameForTest(bool byName);

}  // namespace fendle::os
