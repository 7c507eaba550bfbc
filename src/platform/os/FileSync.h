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
//   map files of an import, the database set, the settings files), files or
//   folders, in the set's folder and its sub-folders. A small journal beside
//   the set's name first says what is placed (".NAME.placing", itself written
//   whole as above), by name: it names only entries of the folder it stands
//   in (the entries of a sub-folder, a part, are named by a journal of their
//   own beside them, which the set's journal names by the sub-folder's name
//   and whose fate its one mark decides); the new entries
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
//   under way. A journal is trusted only where it stands and only for the
//   entries beside it: each entry a plain name of its folder (none of this
//   layer's own hidden names), its new entry a temporary's name of that
//   target, a part's sub-folder a plain name of its folder and a folder
//   there; a journal that names anything else is refused, said and left as
//   it is (earlier versions wrote absolute paths: such a journal is taken
//   only when every path is a name of its own folder). A part's journal is
//   never resolved on its own. And a recovery acts only on what the journal
//   proves it placed: the journal records what identifies each entry it
//   makes or moves (device and inode of each new entry, of each earlier one
//   moved aside, of each part's folder, taken when the journal is written),
//   and a target, a temporary or an aside is moved or removed only while
//   what stands under its name is the one recorded; a journal whose entries
//   do not match, or that another user wrote, is refused whole, said and
//   left. An earlier version's journal, which records no identity, never
//   removes or replaces a target nor removes an aside: it is resolved only
//   where that takes removing its own temporaries and putting back an aside
//   where nothing stands under the name, and refused otherwise.
//
// - `RemoveEntry` takes a file or folder away from its name in one synced
//   rename (to a temporary's name beside it) before removing it, so a
//   removal cut off half-way never leaves a part under the name; what a
//   removal that failed after the rename leaves is cleared by the next
//   temporary made beside that name, or by the next start (`SettleFolder`).
//   What it renamed away is locked until it is removed, as a live
//   temporary is, so a start settling the folder meanwhile passes over it;
//   and a removal that finds entries of its tree already gone counts them
//   removed (two starts settling one folder at once say no failure).
//
// - What a run cut off left is settled by whichever program starts next,
//   before anything reads the files (`SettleFolder`, with the kinds of
//   journal a job keeps of its own): as a database's hot journal is rolled
//   back by whoever opens the database first. A start never waits on a live
//   run: what a live run holds is passed over and said to be in use. Each
//   journal a start resolves is told for the log.
//
// A result says how far a step came (`ReplaceResult`), and the step words it
// in its reason. Unchanged from one temporary's replace leaves the target as
// it was and nothing of the new entry behind; from a set's placement
// (PlaceSet), the same, except when putting the earlier set back failed too:
// then the targets stand as that failure left them until the next RecoverSet
// puts the earlier set back. PlacedNotSynced means the new entries are in
// place (for a removal: nothing is under the name any more), the earlier ones
// no longer under their names; every caller counts them in place, and what it
// tells is the reason the step gave, worded once for all
// (`PlacedNotSyncedText`): the new entry is in place, but the disk did not
// confirm it.

#include <QByteArray>
#include <QString>
#include <QStringList>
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

// What a step that came to PlacedNotSynced did to its name.
enum class Placing {
    Saved,    // a new entry took the name
    Removed,  // the entry was taken away from the name
};

// The one wording of PlacedNotSynced, which every step that gives it puts in
// its reason (path: the name placed or removed; why: the sync that failed):
// the new entry is in place (or the entry gone), the disk did not confirm it,
// and a power cut may bring back what was there before.
QString PlacedNotSyncedText(const QString& path, const QString& why, Placing placing = Placing::Saved);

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
// PlacedNotSynced: renamed, the reason worded as PlacedNotSyncedText says.
ReplaceResult RenameSynced(const QString& from, const QString& to, QString* error = nullptr);

// A lock (flock) on a file or folder, held while the object lives; it stays
// with the entry when the entry is renamed, and goes with the process that
// holds it.
class EntryLock {
public:
    EntryLock() = default;
    explicit EntryLock(int fd) : fd_(fd) {}
    ~EntryLock();
    EntryLock(EntryLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    EntryLock& operator=(EntryLock&& other) noexcept;
    EntryLock(const EntryLock&) = delete;
    EntryLock& operator=(const EntryLock&) = delete;

    // How taking the lock came out.
    enum class Taking {
        Taken,   // locked, and the entry locked is the one under the name
        Held,    // another holds it (error: "[…]は使用中です。")
        Gone,    // nothing is under the name, or it went before it was locked
        Failed,  // it could not be opened or locked (error says why)
    };
    // Exclusive: one holder, no shared one; shared: any number of shared
    // holders, no exclusive one (a project's data folder while the main
    // program has the project open).
    enum class Mode { Exclusive, Shared };
    // Takes the lock of the entry under path without waiting (never following
    // a link).
    Taking take(const QString& path, QString* error = nullptr, Mode mode = Mode::Exclusive);
    bool holds() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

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
    // PlacedNotSynced: it is the target now (the reason says so).
    ReplaceResult replace(QString* error = nullptr);
    // replace, with the reason as the failing step gave it, not worded: for
    // the one caller that words the outcome itself (the import's backup,
    // which goes again when the disk did not confirm its name).
    ReplaceResult replaceUnworded(QString* why);
    // A second hold of its lock, which stays with the entry once it is placed
    // (a folder a run keeps locked while it works beside it: SettleFolder
    // passes over a locked entry).
    EntryLock shareLock() const;
    // Removes it now (a folder with everything in it).
    void remove();

private:
    friend ReplaceResult PlaceSet(const QString& setName, std::vector<Temporary>& entries, QString* error);
    friend ReplaceResult WriteFileReplacing(const QString& target, const QByteArray& bytes, QString* error);
    // A whole file of bytes in the place of target; the reason not worded.
    static ReplaceResult writeWhole(const QString& target, const QByteArray& bytes, QString* why);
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
// file). Unchanged: nothing of the new file stays and target is as it was.
// PlacedNotSynced: the new file is in place, only the folder sync after the
// rename failed (the reason says so, as PlacedNotSyncedText words it).
ReplaceResult WriteFileReplacing(const QString& target, const QByteArray& bytes, QString* error = nullptr);

// Puts the finished temporaries of entries in the places of their targets
// together, as one set named setName (its journal is ".NAME.placing" beside
// setName; setName need not be one of the targets). Every target lies in the
// folder of setName or in a sub-folder of it (a part: the journal of its
// entries stands beside them, written after the set's, never marked, and
// resolved with the set's journal only, whose one mark decides every folder:
// the set stays whole across them). A target elsewhere (a folder beside, a
// deeper one, a sub-folder that is a link) or with one of this layer's own
// hidden names is refused (Unchanged, nothing placed, the temporaries
// removed, error naming it), as a recovery would refuse its journal. Runs
// RecoverSet first.
// Done: every new entry is in place and on the disk, the earlier entries
// gone. PlacedNotSynced: the new set is in place but its journal could not
// be marked on the disk (the reason worded for setName as
// PlacedNotSyncedText words it); the earlier entries stay aside until the
// next RecoverSet, which completes or undoes the placement. Unchanged: the
// placement failed and was undone, every target as it was (error says why);
// when undoing it failed too (error says that as well), its journal stays
// and the targets stand as the failure left them, some perhaps new, until
// the next RecoverSet puts the earlier set back. The temporaries are taken:
// placed or removed. An earlier entry that cannot be removed afterwards is
// removed by the next RecoverSet.
ReplaceResult PlaceSet(const QString& setName, std::vector<Temporary>& entries, QString* error = nullptr);
// Resolves a placement of setName that a run cut off (its journal beside
// setName, with the journals of its parts): undone unless its journal was
// marked placed, then completed. True when there was
// none or it is resolved (a warning, such as PlacedNotSyncedText, may be
// given in error); false and a reason when a step failed or the journal
// names anything but entries of its own folder, or entries it cannot prove
// it placed (the journal stays, as it is). Also puts back the earlier entry
// that earlier versions of the
// programs left aside as ".NAME.replaced" without a journal (back when
// nothing is under NAME, else removed). A journal it resolved is told in
// resolved, worded whole, as a settle tells it (Settling::done: for the log).
// Waits while a placement of the folder runs (the job's own recovery); a
// start settles with SettleFolder, which never waits.
bool RecoverSet(const QString& setName, QString* error = nullptr, QString* resolved = nullptr);

// Takes a file or folder away from its name in one synced rename, then
// removes it, locked under its temporary's name until it is gone (a settle
// passes over it); entries of it that another removal took meanwhile count
// removed. Done: nothing is under the name, on the disk (another removal
// took it away first: Done too). PlacedNotSynced:
// nothing is under the name either, but the folder's sync after the rename
// failed (the reason says so). Unchanged: the entry is still under its name.
// What is renamed away is removed in both first cases; a removal that fails
// there leaves a temporary's name, cleared by the next temporary made beside
// the name or the next SettleFolder.
ReplaceResult RemoveEntry(const QString& path, QString* error = nullptr);

// What a settle tells: what it could not settle, and the warnings of what it
// did (said); what it passed over because a live run holds it (inUse, each
// line worded whole: no failure, looked at again by the next start); and
// each journal of a cut-off run it resolved (done, each line worded whole:
// said in the log, never in a box).
struct Settling {
    QStringList said;
    QStringList inUse;
    QStringList done;
};

// A kind of entry a job leaves beside its files while it runs, and only the
// job can settle (the import's backup of a project's data folder): whether a
// name found in a folder is one of its, and how one found is settled (false
// and a reason in said when it could not be; a warning, such as
// PlacedNotSyncedText, may be given in said; one a live run holds is passed
// over and said in inUse).
struct JournalKind {
    std::function<bool(const QString& folder, const QString& name)> claims;
    std::function<bool(const QString& path, Settling& told)> settle;
};

// Settles what runs cut off left in folder, before anything reads it: each
// entry a kind claims, by its job; each set's journal (".NAME.placing", as
// RecoverSet resolves it, but never waiting: a folder whose placement a live
// run holds is passed over, in use); then each hidden temporary
// (".NAME.saving-" and a hexadecimal number: a write or copy cut off, what a
// removal left) that no live run holds locked, a folder with everything in
// it, never following a link. The folder is listed once; a folder without
// such names costs nothing more. True when everything found was settled or
// is in use; false when something could not be (a journal refused, a step
// that failed, a leftover that cannot be removed: it stays for the next
// start), the reasons in told.said, where warnings go too. folders, when
// given, gets the names of the sub-folders that are not hidden (links not
// taken), as the listing found them (before a kind settled an entry).
bool SettleFolder(const QString& folder, const std::vector<JournalKind>& kinds, Settling& told, QStringList* folders = nullptr);

// Tests only: the steps a hook can make fail, as a disk that cannot take the
// data does (EIO), or for a lock as a file system without locks does
// (ENOLCK). For a sync, path is the file or folder synced and to is empty;
// for a rename, path is the name renamed and to the new name; for a removal
// (of an entry of a set, a journal, RemoveEntry), path is what is removed;
// for the lock of a new temporary (Temporary::create) or of an entry
// (EntryLock::take), path is the name it has or is to get; for the opening
// of a new temporary folder just made (Temporary::create) or of an entry to
// be locked (EntryLock::take), path is its name. An empty function ends it. The hook
// sees every step, so it also counts them (and a test may end the process in
// it, as a power cut would).
enum class FileStep { Sync, Rename, Remove, Lock, Open };
void SetFileFailureForTest(std::function<bool(FileStep step, const QString& path, const QString& to)> hook);
// The same hook for syncs only.
void SetSyncFailureForTest(std::function<bool(const QString& path)> hook);
// Tests only: temporary files are made by name, as on a file system without
// unnamed files (the fallback of Temporary::create).
void SetTemporaryFilesByNameForTest(bool byName);

}  // namespace fendle::os
