#include "platform/os/FileSync.h"

#include "platform/os/FailureReasons.h"
#include "platform/os/FileOps.h"
#include "platform/os/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <memory>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fendle::os {

namespace {

using FailureHook = std::function<bool(FileStep, const QString&, const QString&)>;

FailureHook& fileFailureHook()
{
    static FailureHook hook;
    return hook;
}

bool& filesByName()
{
    static bool byName = false;
    return byName;
}

bool injectedFailure(FileStep step, const QString& path, const QString& to = QString())
{
    return fileFailureHook() && fileFailureHook()(step, path, to);
}

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// Whether something (a file, a folder, a link) has the name.
bool entryExists(const QString& path)
{
    struct stat st {};
    return ::lstat(encoded(path).constData(), &st) == 0;
}

QString cannotSync(const QString& what, const QString& path, int err)
{
    return QStringLiteral("%1[%2]をディスクに書き込めませんでした（%3）。").arg(what, ShownPath(path), ErrnoText(err));
}

// fsync of an open descriptor; a file kind that cannot be synced (a device,
// a pipe) has nothing to sync.
bool syncDescriptor(int fd, const QString& path, const QString& what, QString* error)
{
    int rc = 0;
    int err = 0;
    if (injectedFailure(FileStep::Sync, path)) {
        rc = -1;
        err = EIO;
    } else {
        do rc = ::fsync(fd);
        while (rc != 0 && errno == EINTR);
        err = rc != 0 ? errno : 0;
    }
    if (rc == 0 || err == EINVAL || err == ENOTSUP) return true;
    return FailWith(error, cannotSync(what, path, err));
}

// A file that cannot be opened for want of permission: the whole file system
// it is on is synced through its folder, which takes the file's data too.
bool syncFileSystemOf(const QString& path, QString* error)
{
    const int fd = ::open(encoded(folderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        return FailWith(error, QStringLiteral("ファイル[%1]を開けませんでした（%2）。").arg(ShownPath(path), ErrnoText(err)));
    }
    int err = 0;
    if (injectedFailure(FileStep::Sync, path)) err = EIO;
    else if (::syncfs(fd) != 0) err = errno;
    ::close(fd);
    return err == 0 || FailWith(error, cannotSync(QStringLiteral("ファイル"), path, err));
}

bool syncPath(const QString& path, int flags, const QString& what, QString* error)
{
    const int fd = ::open(encoded(path).constData(), flags | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        return FailWith(error, QStringLiteral("%1[%2]を開けませんでした（%3）。").arg(what, ShownPath(path), ErrnoText(err)));
    }
    const bool ok = syncDescriptor(fd, path, what, error);
    ::close(fd);
    return ok;
}

// One rename, nothing synced.
bool renameStep(const QString& from, const QString& to, QString* error)
{
    int err = 0;
    if (injectedFailure(FileStep::Rename, from, to)) err = EIO;
    else if (::rename(encoded(from).constData(), encoded(to).constData()) != 0) err = errno;
    if (err == 0) return true;
    return FailWith(error, QStringLiteral("[%1]を[%2]にできませんでした（%3）。").arg(ShownPath(from), ShownPath(to), ErrnoText(err)));
}

// The rename and the sync of the folders of both names.
ReplaceResult renameAndSyncFolders(const QString& from, const QString& to, QString* error)
{
    if (!renameStep(from, to, error)) return ReplaceResult::Unchanged;
    const QString toFolder = folderOf(to);
    const QString fromFolder = folderOf(from);
    if (!SyncFolder(toFolder, error) || (fromFolder != toFolder && !SyncFolder(fromFolder, error))) return ReplaceResult::PlacedNotSynced;
    return ReplaceResult::Done;
}

// Removes the entry name of the folder open as dirFd: a file or a link
// unlinked (a link never followed), a folder emptied, then removed. An entry
// that is gone when its turn comes (another removal of the same tree, such as
// a second start settling the same folder) counts as removed: what matters is
// that nothing has the name any more. True when nothing has it.
bool removeAt(int dirFd, const char* name)
{
    struct stat st {};
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (!S_ISDIR(st.st_mode)) return ::unlinkat(dirFd, name, 0) == 0 || errno == ENOENT;
    const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        // A folder that cannot be listed can still go when it is empty.
        return ::unlinkat(dirFd, name, AT_REMOVEDIR) == 0 || errno == ENOENT;
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    // The names first, then each removed: nothing is removed under the listing.
    std::vector<QByteArray> names;
    while (const dirent* e = ::readdir(dir))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
    bool ok = true;
    for (const QByteArray& n : names) ok = removeAt(::dirfd(dir), n.constData()) && ok;
    ::closedir(dir);
    return ok && (::unlinkat(dirFd, name, AT_REMOVEDIR) == 0 || errno == ENOENT);
}

// Removes a file, a link or a folder with everything in it (links removed,
// never followed). True when nothing has the name any more.
bool removePath(const QString& path)
{
    const QFileInfo fi(path.endsWith(u'/') && path.size() > 1 ? path.chopped(1) : path);
    const int folder = ::open(encoded(fi.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return errno == ENOENT;
    const bool ok = removeAt(folder, encoded(fi.fileName()).constData());
    ::close(folder);
    return ok;
}

// The same, as a step a test can make fail.
bool removeStep(const QString& path, QString* error)
{
    if (!injectedFailure(FileStep::Remove, path) && removePath(path)) return true;
    return FailWith(error, QStringLiteral("[%1]を削除できませんでした。").arg(ShownPath(path)));
}

// ".NAME.saving-": the start of the name of every temporary of a target.
QString temporaryStem(const QString& target) { return u'.' + QFileInfo(target).fileName() + QStringLiteral(".saving-"); }

QString randomTemporaryName(const QString& folder, const QString& stem)
{
    return folder + u'/' + stem + QString::number(QRandomGenerator::global()->generate(), 16);
}

// The stem and one to eight lower-case hexadecimal digits.
bool isTemporaryName(const QString& name, const QString& stem)
{
    if (!name.startsWith(stem)) return false;
    const QStringView number = QStringView(name).mid(stem.size());
    return !number.isEmpty() && number.size() <= 8 &&
           std::all_of(number.begin(), number.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

// Whether the entry open as fd is still the one under path.
bool stillNamed(int fd, const QByteArray& path)
{
    struct stat mine {}, named {};
    return ::fstat(fd, &mine) == 0 && mine.st_nlink > 0 && ::lstat(path.constData(), &named) == 0 && named.st_dev == mine.st_dev &&
           named.st_ino == mine.st_ino;
}

// Takes the lock of an entry a clean-up found: false when another holds it
// or it is no longer under its name.
bool lockedAndStillNamed(int fd, const QByteArray& path) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, path); }

// How the lock of a writer's own new temporary came out.
enum class OwnLock {
    Taken,   // locked, and (when named) still under its name
    Lost,    // named before it could be locked, and a clean-up took it in between
    Failed,  // the file system refused the lock (err says why)
};

// Locks a writer's own new temporary: an unnamed file (waiting is then
// harmless: nobody else can hold it), or a file or folder named just before,
// which only a clean-up can hold, and which it then removes.
OwnLock lockOwnTemporary(int fd, const QByteArray& path, bool named, int& err)
{
    int rc = 0;
    if (injectedFailure(FileStep::Lock, QFile::decodeName(path))) {
        rc = -1;
        err = ENOLCK;
    } else {
        do rc = ::flock(fd, named ? LOCK_EX | LOCK_NB : LOCK_EX);
        while (rc != 0 && errno == EINTR);
        err = rc != 0 ? errno : 0;
    }
    if (rc != 0) return named && err == EWOULDBLOCK ? OwnLock::Lost : OwnLock::Failed;
    return !named || stillNamed(fd, path) ? OwnLock::Taken : OwnLock::Lost;
}

// Removes a temporary this writer named but could not lock, when it is still
// the one under the name (a folder only while it is empty).
void removeUnlocked(int fd, const QByteArray& path, bool folder)
{
    if (!stillNamed(fd, path)) return;
    if (folder) ::rmdir(path.constData());
    else ::unlink(path.constData());
}

// The temporaries of one target that cut-off writes left, of one kind: each
// removed unless a write still holds it (locked). Links are never followed
// nor removed.
void removeStaleTemporaries(const QString& folder, const QString& stem, Temporary::Kind kind)
{
    const bool folders = kind == Temporary::Kind::Folder;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!isTemporaryName(name, stem)) continue;
        const QByteArray path = encoded(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (folders ? O_DIRECTORY : 0));
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && (folders ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) && lockedAndStillNamed(fd, path))
            removePath(dir.filePath(name));
        ::close(fd);
    }
}

// Links a file made unnamed (O_TMPFILE) to its name; errno says why not.
bool linkUnnamed(int fd, const QByteArray& path)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == EEXIST) return false;
    return ::linkat(fd, "", AT_FDCWD, path.constData(), AT_EMPTY_PATH) == 0;
}

// Whether name is a temporary's: "." and a name, ".saving-", then one to
// eight lower-case hexadecimal digits.
bool isAnyTemporaryName(const QString& name)
{
    if (!name.startsWith(u'.')) return false;
    const QString mid = QStringLiteral(".saving-");
    const qsizetype at = name.lastIndexOf(mid);
    return at > 1 && isTemporaryName(name, name.left(at + mid.size()));
}

// ---------------------------------------------------------------- sets

// What identifies an entry: the device and inode of what stands under a
// name (a link itself, never followed), as lstat gives them. A placement
// takes it of each entry it makes or moves when it writes its journal; a
// recovery acts on an entry only when what stands under the name is still it.
struct Identity {
    dev_t dev = 0;
    ino_t ino = 0;
    bool known = false;  // something stood there (or, read from a journal, one was recorded)
};

// Whether both are known and the same entry.
bool sameEntry(const Identity& a, const Identity& b) { return a.known && b.known && a.dev == b.dev && a.ino == b.ino; }

Identity identityOfStat(const struct stat& st) { return Identity{st.st_dev, st.st_ino, true}; }

// What stands under path now (unknown: nothing).
Identity identityOf(const QString& path)
{
    struct stat st {};
    return ::lstat(encoded(path).constData(), &st) == 0 ? identityOfStat(st) : Identity{};
}

// How a journal writes an identity: "DEVICE:INODE" in decimal, "-" for none.
QByteArray identityText(const Identity& id)
{
    return id.known ? QByteArray::number(quint64(id.dev)) + ':' + QByteArray::number(quint64(id.ino)) : QByteArray("-");
}

// False when text is neither "-" nor "DEVICE:INODE".
bool readIdentity(const QByteArray& text, Identity& id)
{
    id = Identity{};
    if (text == "-") return true;
    const QList<QByteArray> parts = text.split(':');
    if (parts.size() != 2) return false;
    bool devOk = false, inoOk = false;
    const quint64 dev = parts.at(0).toULongLong(&devOk), ino = parts.at(1).toULongLong(&inoOk);
    if (!devOk || !inoOk) return false;
    id = Identity{dev_t(dev), ino_t(ino), true};
    return true;
}

// What a placement of a set does, as its journals keep it: each new entry
// (its temporary's name) and its target, both names in the folder of the
// journal that names them, whether an earlier entry was under the target
// (moved aside to ".TARGET.replaced" while the set is placed), and what
// identifies the new entry and the earlier one, taken when the journal was
// written. The set's journal stands in the set's folder; the entries of a
// sub-folder of it (a part) are named by a journal of their own beside them,
// which the set's journal names by the sub-folder's name (with the
// sub-folder's identity), and which is resolved only with it.
struct SetEntry {
    QString target;
    QString built;
    bool earlier = false;
    Identity builtId;    // the new entry, under its temporary's name or the target's
    Identity earlierId;  // the earlier entry, under the target's name or aside
};

struct SetJournal {
    QString folder;       // where the journal stands; every entry is a name in it
    QString file;         // the journal's own path (version 1: a part named in the set's journal has the set's)
    bool placed = false;  // marked: every new entry was in place and on the disk (the set's journal only)
    bool part = false;    // a part's journal: resolved only with the set's journal in the folder above
    bool proven = false;  // it records what identifies each entry (this version): earlier versions' do not
    std::vector<SetEntry> entries;
    QStringList subs;  // the set's journal: the sub-folders holding its parts
    std::vector<Identity> subIds;   // and what identifies each
    std::vector<SetJournal> named;  // version 1: the entries it named in sub-folders of its own, as parts
    QString path(const QString& name) const { return folder + u'/' + name; }
};

// The first line of a journal: its entries by name with what identifies
// them. Earlier versions wrote the names alone (version 2), and before that
// absolute paths (version 1).
constexpr char kJournalHead[] = "FendleSet 3";
constexpr char kJournalHeadOfNames[] = "FendleSet 2";
constexpr char kJournalHeadOfPaths[] = "FendleSet 1";
// A journal is a few lines: one larger than this is none of ours.
constexpr qint64 kJournalMostBytes = 1 << 20;

QString journalEnd() { return QStringLiteral(".placing"); }
QString asideEnd() { return QStringLiteral(".replaced"); }

QString journalOf(const QString& setName) { return folderOf(setName) + QStringLiteral("/.") + QFileInfo(setName).fileName() + journalEnd(); }

// ".TARGET.replaced": where the earlier entry of a target waits while its set is placed.
QString asideName(const QString& target) { return u'.' + target + asideEnd(); }

// Whether name is a set's journal: "." and a name, then ".placing".
bool isJournalName(const QString& name) { return name.startsWith(u'.') && name.endsWith(journalEnd()) && name.size() > journalEnd().size() + 1; }

// Whether name is one of this layer's own hidden entries: a set's journal,
// an earlier entry aside, a temporary.
bool isOwnHiddenName(const QString& name) { return isJournalName(name) || (name.startsWith(u'.') && name.endsWith(asideEnd())) || isAnyTemporaryName(name); }

// Whether name can stand as an entry of a set, or as the sub-folder of a
// part: a name of its folder, none of this layer's own hidden names.
bool isEntryName(const QString& name) { return IsSinglePathComponent(name) && !isOwnHiddenName(name); }

// Whether path is a folder standing under its name (no link to one elsewhere).
bool isRealFolder(const QString& path)
{
    struct stat st {};
    return ::lstat(encoded(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The one check of an entry of a set against the folder its journal stands
// in: its target a name of that folder, its new entry a temporary's name of
// that target. Empty when it holds, else what is wrong.
QString entryRefusal(const QString& target, const QString& built)
{
    if (!isEntryName(target)) return QStringLiteral("[%1]はこのフォルダの中の名前ではありません").arg(ShownPath(target));
    if (!isTemporaryName(built, temporaryStem(target)))
        return QStringLiteral("[%1]は[%2]の一時ファイルの名前ではありません").arg(ShownPath(built), ShownPath(target));
    return QString();
}

QByteArray journalText(const SetJournal& j)
{
    QByteArray out = QByteArray(kJournalHead) + '\n';
    if (j.part) out += "part\n";
    if (j.placed) out += "placed\n";
    for (const SetEntry& e : j.entries)
        out += "entry\t" + e.target.toUtf8().toPercentEncoding() + '\t' + e.built.toUtf8().toPercentEncoding() + '\t' + (e.earlier ? '1' : '0') + '\t' +
               identityText(e.builtId) + '\t' + identityText(e.earlier ? e.earlierId : Identity{}) + '\n';
    for (qsizetype i = 0; i < j.subs.size(); ++i)
        out += "folder\t" + j.subs.at(i).toUtf8().toPercentEncoding() + '\t' + identityText(j.subIds.at(size_t(i))) + '\n';
    return out;
}

// How a journal was read.
enum class JournalRead {
    Read,        // every entry and part is one of its folder
    Unreadable,  // not a journal of this layer
    Refused,     // it names something else than entries of its folder (why says what)
};

// The one place a journal is read: the text of the journal that stands in
// folder, each entry checked against that folder (entryRefusal) and each
// part's sub-folder too (a name of that folder, a folder standing there,
// and, in this version's journal, the folder it recorded). An entry of a
// journal of version 1 (absolute paths) is taken as the name it has when
// its path is one of that folder, or one of a sub-folder of it (a part, as
// this version names it); anything else refuses the whole journal. What
// stands under the names is looked at when the journal is resolved
// (placementRefusal).
JournalRead readJournal(const QString& folder, const QByteArray& text, SetJournal& j, QString& why)
{
    j = SetJournal{};
    j.folder = folder;
    const QList<QByteArray> lines = text.split('\n');
    const bool byPath = lines.first() == kJournalHeadOfPaths;
    j.proven = lines.first() == kJournalHead;
    if (!j.proven && !byPath && lines.first() != kJournalHeadOfNames) return JournalRead::Unreadable;
    const QString prefix = folder + u'/';
    // A path of version 1 in the folder or a sub-folder of it becomes the
    // sub-folder (none: the folder) and the name there; any other stays as
    // written, and is refused below.
    const auto placeOf = [&](const QByteArray& stored) -> std::pair<QString, QString> {
        const QString text = QString::fromUtf8(QByteArray::fromPercentEncoding(stored));
        if (!byPath || !text.startsWith(prefix)) return {QString(), text};
        const QStringList steps = text.mid(prefix.size()).split(u'/');
        if (steps.size() == 1) return {QString(), steps.first()};
        if (steps.size() == 2 && !steps.first().isEmpty()) return {steps.first(), steps.last()};
        return {QString(), text};
    };
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        if (line.isEmpty()) continue;
        if (line == "placed" || line == "part") {
            if (byPath && line == "part") return JournalRead::Unreadable;
            (line == "placed" ? j.placed : j.part) = true;
            continue;
        }
        const QList<QByteArray> parts = line.split('\t');
        if (!byPath && parts.size() == (j.proven ? 3 : 2) && parts.at(0) == "folder") {
            const QString sub = QString::fromUtf8(QByteArray::fromPercentEncoding(parts.at(1)));
            Identity id;
            if (j.proven && (!readIdentity(parts.at(2), id) || !id.known)) return JournalRead::Unreadable;
            if (!isEntryName(sub) || !isRealFolder(j.path(sub))) why = QStringLiteral("[%1]はこのフォルダの中のフォルダではありません").arg(ShownPath(sub));
            else if (j.subs.contains(sub)) why = QStringLiteral("[%1]が二度あります").arg(ShownPath(sub));
            else if (j.proven && !sameEntry(identityOf(j.path(sub)), id))
                why = QStringLiteral("[%1]はこの記録を書いたときのフォルダではありません").arg(ShownPath(sub));
            if (!why.isEmpty()) return JournalRead::Refused;
            j.subs << sub;
            j.subIds.push_back(id);
            continue;
        }
        if (parts.size() != (j.proven ? 6 : 4) || parts.at(0) != "entry" || (parts.at(3) != "0" && parts.at(3) != "1")) return JournalRead::Unreadable;
        const auto target = placeOf(parts.at(1)), built = placeOf(parts.at(2));
        SetJournal* in = &j;
        if (!target.first.isEmpty() || !built.first.isEmpty()) {
            const QString sub = target.first.isEmpty() ? built.first : target.first;
            if (target.first != built.first || !isEntryName(sub) || !isRealFolder(j.path(sub))) {
                why = QStringLiteral("[%1]はこのフォルダの中のフォルダではありません").arg(ShownPath(sub));
                return JournalRead::Refused;
            }
            auto part = std::find_if(j.named.begin(), j.named.end(), [&](const SetJournal& p) { return p.folder == j.path(sub); });
            if (part == j.named.end()) {
                SetJournal named;
                named.folder = j.path(sub);
                named.part = true;
                j.named.push_back(std::move(named));
                part = j.named.end() - 1;
            }
            in = &*part;
        }
        SetEntry e{target.second, built.second, parts.at(3) == "1", {}, {}};
        // This version's: the new entry's identity always, the earlier one's exactly when there was one.
        if (j.proven && (!readIdentity(parts.at(4), e.builtId) || !readIdentity(parts.at(5), e.earlierId) || !e.builtId.known ||
                         e.earlierId.known != e.earlier))
            return JournalRead::Unreadable;
        why = entryRefusal(e.target, e.built);
        if (why.isEmpty() && std::any_of(in->entries.begin(), in->entries.end(), [&](const SetEntry& o) { return o.target == e.target; }))
            why = QStringLiteral("[%1]が二度あります").arg(ShownPath(e.target));
        if (!why.isEmpty()) return JournalRead::Refused;
        in->entries.push_back(std::move(e));
    }
    // A part holds no parts, and is never marked: the set's journal is.
    return j.part && (j.placed || !j.subs.isEmpty()) ? JournalRead::Unreadable : JournalRead::Read;
}

// Whether a journal's placement may be resolved as it stands: empty when
// every name it would act on holds what it placed there, else what does not
// (the whole journal is then refused, nothing of it done). A journal of this
// version proves each entry by the identity it recorded: the new entry under
// its temporary's name or the target's, the earlier one under the target's or
// aside, and only in the places a placement or its undoing leaves them. An
// earlier version's journal proves nothing of what stands under a target:
// it is resolved only when that takes removing nothing but its own
// temporaries and putting back an aside where nothing stands under the
// name (an unmarked one), or removing nothing but its temporaries (a marked
// one).
QString placementRefusal(const SetJournal& j, bool placed)
{
    const auto notItsOwn = [&](const QString& name) { return QStringLiteral("[%1]はこの記録が置いたものではありません").arg(ShownPath(j.path(name))); };
    for (const SetEntry& e : j.entries) {
        const QString aside = asideName(e.target);
        const Identity t = identityOf(j.path(e.target)), b = identityOf(j.path(e.built)), a = identityOf(j.path(aside));
        if (!j.proven) {
            const QString unproven = QStringLiteral("前の版の記録のため、[%1]がこの記録の置いたものか確かめられません");
            if (placed && e.earlier && a.known) return unproven.arg(ShownPath(j.path(aside)));
            if (!placed && t.known && (!e.earlier || a.known)) return unproven.arg(ShownPath(j.path(e.target)));
            continue;
        }
        if (b.known && !sameEntry(b, e.builtId)) return notItsOwn(e.built);
        if (e.earlier && a.known && !sameEntry(a, e.earlierId)) return notItsOwn(aside);
        const bool isNew = sameEntry(t, e.builtId), isEarlier = sameEntry(t, e.earlierId);
        if (placed ? !isNew : t.known && !isNew && !isEarlier) return notItsOwn(e.target);
        // One entry under two names is none a placement leaves.
        if (isNew && b.known) return notItsOwn(e.built);
        if (isEarlier && a.known) return notItsOwn(aside);
        // Undone, the earlier entry must be somewhere: under the target or aside.
        if (!placed && e.earlier && !isEarlier && !a.known) return QStringLiteral("[%1]の前の内容がありません").arg(ShownPath(j.path(e.target)));
    }
    return QString();
}

// Whether what stands under path is the entry recorded; for an earlier
// version's journal (nothing recorded), whether anything stands there.
bool holdsRecorded(const SetJournal& j, const QString& path, const Identity& recorded)
{
    return j.proven ? sameEntry(identityOf(path), recorded) : entryExists(path);
}

// The earlier set back under its names: each new entry that took its name
// goes back to its temporary's name, each earlier entry comes back from
// aside where nothing stands under its name; the folder is synced; then the
// new entries go. Only what the journal proves it placed is moved or removed
// (placementRefusal has looked first; an earlier version's journal moves no
// target). Run again after a cut-off, it goes on from where the last one
// stopped.
bool undoPlacement(const SetJournal& j, QString* error)
{
    for (auto e = j.entries.rbegin(); e != j.entries.rend(); ++e) {
        const QString target = j.path(e->target), built = j.path(e->built), aside = j.path(asideName(e->target));
        const bool newInPlace = j.proven && sameEntry(identityOf(target), e->builtId);
        if (newInPlace && !(!entryExists(built) && renameStep(target, built, nullptr)) && !removeStep(target, error)) return false;
        if (!e->earlier || !holdsRecorded(j, aside, e->earlierId)) continue;
        if (entryExists(target))
            return FailWith(error, QStringLiteral("[%1]を[%2]に戻せません（[%2]に別のものがあります）。").arg(ShownPath(aside), ShownPath(target)));
        if (!renameStep(aside, target, error)) return false;
    }
    if (!j.entries.empty() && !SyncFolder(j.folder, error)) return false;
    // Left, they are stale temporaries.
    for (const SetEntry& e : j.entries)
        if (holdsRecorded(j, j.path(e.built), e.builtId)) removePath(j.path(e.built));
    return true;
}

// The new set stays: the earlier entries go (only those the journal proves
// it moved aside), and what is left of the new ones under a temporary's name.
bool completePlacement(const SetJournal& j, QString* error)
{
    bool ok = true;
    for (const SetEntry& e : j.entries) {
        const QString aside = j.path(asideName(e.target));
        if (j.proven && e.earlier && sameEntry(identityOf(aside), e.earlierId) && !removeStep(aside, error)) ok = false;
        if (holdsRecorded(j, j.path(e.built), e.builtId)) removePath(j.path(e.built));
    }
    return ok;
}

// What a journal that is refused says: it is left as it is, for a person to look at.
QString refusedJournalText(const QString& journal, const QString& why)
{
    return QStringLiteral("置き換えの記録[%1]は使えません（%2）。記録はそのままにしました。内容を確認して移動または削除してください。").arg(ShownPath(journal), why);
}

// Reads the journal under path, standing in its folder. False and a reason
// when it is none of ours or is refused; *there false when there is none.
// A journal is a file of the user the program runs as, standing under its
// name: a link, anything else, or a file another user wrote is none.
bool loadJournal(const QString& journal, SetJournal& j, bool* there, QString* error)
{
    *there = true;
    struct stat st {};
    if (::lstat(encoded(journal).constData(), &st) != 0) {
        const int err = errno;
        *there = false;
        return err == ENOENT || FailWith(error, QStringLiteral("置き換えの記録[%1]を読めません（%2）。").arg(ShownPath(journal), ErrnoText(err)));
    }
    if (!S_ISREG(st.st_mode)) return FailWith(error, refusedJournalText(journal, QStringLiteral("ファイルではありません")));
    if (st.st_uid != ::geteuid()) return FailWith(error, refusedJournalText(journal, QStringLiteral("他のユーザーのファイルです")));
    if (st.st_size > kJournalMostBytes) return FailWith(error, refusedJournalText(journal, QStringLiteral("1 MiBより大きなファイルです")));
    QFile f(journal);
    QByteArray text;
    if (f.open(QIODevice::ReadOnly)) text = f.read(kJournalMostBytes + 1);
    if (text.size() > kJournalMostBytes) return FailWith(error, refusedJournalText(journal, QStringLiteral("1 MiBより大きなファイルです")));
    QString why;
    const JournalRead read = !f.isOpen() || f.error() != QFileDevice::NoError ? JournalRead::Unreadable : readJournal(folderOf(journal), text, j, why);
    if (read == JournalRead::Unreadable) return FailWith(error, QStringLiteral("置き換えの記録[%1]を読めません。").arg(ShownPath(journal)));
    if (read == JournalRead::Refused) return FailWith(error, refusedJournalText(journal, why));
    j.file = journal;
    for (SetJournal& named : j.named) named.file = journal;
    return true;
}

// Resolves the set's journal under path with the journals of its parts:
// every journal read and checked first, against its folder and against what
// stands under each name it would act on (one refused: nothing is done),
// then each folder undone or completed by the set's mark, the parts'
// journals removed, and the set's last; resolved, what was done (for the
// log). A part's journal found on its own is left: it is resolved with the
// set's journal in the folder above.
bool resolveJournal(const QString& journal, QString* error, QString* resolved)
{
    SetJournal j;
    bool there = false;
    if (!loadJournal(journal, j, &there, error)) return false;
    if (!there || j.part) return true;
    std::vector<SetJournal> parts = j.named;
    QStringList partJournals;
    for (const QString& sub : j.subs) {
        const QString partJournal = j.path(sub) + u'/' + QFileInfo(journal).fileName();
        // A part's journal a run was cut off while writing.
        removeStaleTemporaries(j.path(sub), temporaryStem(partJournal), Temporary::Kind::File);
        SetJournal part;
        // A part whose journal is not there yet: nothing of it has moved.
        if (!loadJournal(partJournal, part, &there, error)) return false;
        if (!there) continue;
        if (!part.part || part.proven != j.proven)
            return FailWith(error, refusedJournalText(partJournal, QStringLiteral("[%1]の一部の記録ではありません").arg(ShownPath(journal))));
        parts.push_back(std::move(part));
        partJournals << partJournal;
    }
    parts.push_back(j);
    for (const SetJournal& part : parts) {
        const QString why = placementRefusal(part, j.placed);
        if (!why.isEmpty()) return FailWith(error, refusedJournalText(part.file, why));
    }
    for (const SetJournal& part : parts)
        if (!(j.placed ? completePlacement(part, error) : undoPlacement(part, error))) return false;
    for (const QString& partJournal : partJournals)
        if (!removeStep(partJournal, error)) return false;
    if (!removeStep(journal, error)) return false;
    if (resolved)
        *resolved = (j.placed ? QStringLiteral("中断した置き換えを完了しました（置き換えの記録[%1]）。") : QStringLiteral("中断した置き換えを取り消しました（置き換えの記録[%1]）。"))
                        .arg(ShownPath(journal));
    return true;
}

bool recoverLocked(const QString& setName, QString* error, QString* resolved = nullptr)
{
    const QString journal = journalOf(setName);
    // A journal a run was cut off while writing (no placement holds one while this lock is held).
    removeStaleTemporaries(folderOf(journal), temporaryStem(journal), Temporary::Kind::File);
    if (entryExists(journal)) return resolveJournal(journal, error, resolved);
    // An earlier version of the programs moved a set aside without a journal.
    const QString aside = folderOf(setName) + u'/' + asideName(QFileInfo(setName).fileName());
    if (!entryExists(aside)) return true;
    // Either way nothing of the aside stays under its name: a folder sync
    // that failed after the rename leaves the earlier set in place.
    if (!entryExists(setName)) return RenameSynced(aside, setName, error) != ReplaceResult::Unchanged;
    return RemoveEntry(aside, error) != ReplaceResult::Unchanged;
}

// Held while a set's placement or recovery runs: a lock on the folder of its
// journal. A job's own placement and recovery wait for it; a start does not
// (held: a live placement has it, and the folder is passed over).
class SetLock {
public:
    SetLock(const QString& folder, bool wait) : fd_(::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ < 0) return;
        int rc = 0;
        do rc = ::flock(fd_, wait ? LOCK_EX : LOCK_EX | LOCK_NB);
        while (rc != 0 && errno == EINTR);
        held_ = rc != 0 && errno == EWOULDBLOCK;
    }
    ~SetLock()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    SetLock(const SetLock&) = delete;
    SetLock& operator=(const SetLock&) = delete;
    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

}  // namespace

void SetFileFailureForTest(std::function<bool(FileStep, const QString&, const QString&)> hook) { fileFailureHook() = std::move(hook); }

void SetSyncFailureForTest(std::function<bool(const QString&)> hook)
{
    if (!hook) {
        fileFailureHook() = {};
        return;
    }
    fileFailureHook() = [hook = std::move(hook)](FileStep step, const QString& path, const QString&) { return step == FileStep::Sync && hook(path); };
}

void SetTemporaryFilesByNameForTest(bool byName) { filesByName() = byName; }

bool SyncFileHandle(int fd, const QString& path, QString* error)
{
    return syncDescriptor(fd, path, QStringLiteral("ファイル"), error);
}

bool SyncFile(const QString& path, QString* error)
{
    // Never waits on a pipe for a writer.
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == EACCES || err == EPERM) return syncFileSystemOf(path, error);
        return FailWith(error, QStringLiteral("ファイル[%1]を開けませんでした（%2）。").arg(ShownPath(path), ErrnoText(err)));
    }
    const bool ok = syncDescriptor(fd, path, QStringLiteral("ファイル"), error);
    ::close(fd);
    return ok;
}

bool SyncFolder(const QString& folder, QString* error)
{
    return syncPath(folder, O_RDONLY | O_DIRECTORY, QStringLiteral("フォルダ"), error);
}

bool SyncTree(const QString& folder, QString* error)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        if (::lstat(encoded(path).constData(), &st) != 0) continue;  // gone meanwhile: nothing to sync
        if (S_ISDIR(st.st_mode)) {
            if (!SyncFolder(path, error)) return false;
        } else if (S_ISREG(st.st_mode)) {
            if (!SyncFile(path, error)) return false;
        }
    }
    return SyncFolder(folder, error);
}

ReplaceResult RenameSynced(const QString& from, const QString& to, QString* error)
{
    QString why;
    const ReplaceResult placed = renameAndSyncFolders(from, to, &why);
    if (placed == ReplaceResult::PlacedNotSynced) FailWith(error, PlacedNotSyncedText(to, why));
    else if (placed == ReplaceResult::Unchanged) FailWith(error, why);
    return placed;
}

QString PlacedNotSyncedText(const QString& path, const QString& why, Placing placing)
{
    const QString head = placing == Placing::Removed
                             ? QStringLiteral("[%1]は削除しましたが、ディスクへの書き込みを確認できませんでした（電源が切れると元に戻ることがあります）。")
                             : QStringLiteral("[%1]は保存しましたが、ディスクへの書き込みを確認できませんでした（電源が切れると前の内容に戻ることがあります）。");
    return head.arg(ShownPath(path)) + (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why);
}

// ---------------------------------------------------------------- EntryLock

EntryLock::~EntryLock() { release(); }

EntryLock& EntryLock::operator=(EntryLock&& other) noexcept
{
    if (this != &other) {
        release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void EntryLock::release()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

EntryLock::Taking EntryLock::take(const QString& path, QString* error, Mode mode)
{
    release();
    const QByteArray name = encoded(path);
    const int fd = injectedFailure(FileStep::Open, path) ? (errno = EIO, -1) : ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) return Taking::Gone;
        FailWith(error, QStringLiteral("[%1]を開けませんでした（%2）。").arg(ShownPath(path), ErrnoText(err)));
        return Taking::Failed;
    }
    int rc = 0;
    if (injectedFailure(FileStep::Lock, path)) {
        rc = -1;
        errno = ENOLCK;
    } else {
        do rc = ::flock(fd, (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB);
        while (rc != 0 && errno == EINTR);
    }
    if (rc != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            FailWith(error, QStringLiteral("[%1]は使用中です。").arg(ShownPath(path)));
            return Taking::Held;
        }
        FailWith(error, QStringLiteral("[%1]をロックできませんでした（%2）。").arg(ShownPath(path), ErrnoText(err)));
        return Taking::Failed;
    }
    // Renamed away (taken out of reach, put back) before the lock came: nothing under the name is locked.
    if (!stillNamed(fd, name)) {
        ::close(fd);
        return Taking::Gone;
    }
    fd_ = fd;
    return Taking::Taken;
}

// ---------------------------------------------------------------- Temporary

Temporary::~Temporary() { remove(); }

Temporary::Temporary(Temporary&& other) noexcept : kind_(other.kind_), path_(std::move(other.path_)), target_(std::move(other.target_)), fd_(other.fd_)
{
    other.fd_ = -1;
    other.path_.clear();
}

Temporary& Temporary::operator=(Temporary&& other) noexcept
{
    if (this != &other) {
        remove();
        kind_ = other.kind_;
        path_ = std::move(other.path_);
        target_ = std::move(other.target_);
        fd_ = other.fd_;
        other.fd_ = -1;
        other.path_.clear();
    }
    return *this;
}

bool Temporary::create(const QString& target, Kind kind, QString* error)
{
    remove();
    const QFileInfo fi(target);
    const QString folder = fi.absolutePath();
    const QString stem = temporaryStem(target);
    removeStaleTemporaries(folder, stem, kind);
    const QByteArray folderName = encoded(folder);
    bool unnamed = kind == Kind::File && !filesByName();
    int err = 0;
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString name = randomTemporaryName(folder, stem);
        const QByteArray path = encoded(name);
        int fd = -1;
        if (kind == Kind::Folder) {
            if (::mkdir(path.constData(), 0777) != 0) {
                err = errno;
                if (err == EEXIST) continue;
                break;
            }
            if (injectedFailure(FileStep::Open, name)) errno = EIO;
            else fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0) {
                err = errno;
                if (err == ENOENT) continue;  // a clean-up took it before it was opened
                ::rmdir(path.constData());  // still empty: nobody else writes into it
                break;
            }
            const OwnLock lock = lockOwnTemporary(fd, path, true, err);
            if (lock != OwnLock::Taken) {
                if (lock == OwnLock::Failed) removeUnlocked(fd, path, true);
                ::close(fd);
                if (lock == OwnLock::Failed) break;
                continue;  // a clean-up took it before it was locked
            }
        } else if (unnamed) {
            // Locked before it has a name: no clean-up ever sees it unlocked.
            fd = ::open(folderName.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
            if (fd < 0) {
                err = errno;
                if (err != EOPNOTSUPP && err != EISDIR && err != EINVAL && err != ENOENT) break;
                unnamed = false;  // a file system without unnamed files
                --attempt;
                continue;
            }
            if (lockOwnTemporary(fd, path, false, err) != OwnLock::Taken) {
                ::close(fd);  // never named: nothing of it stays
                break;
            }
            if (!linkUnnamed(fd, path)) {
                err = errno;
                ::close(fd);
                if (err == EEXIST) continue;
                unnamed = false;
                --attempt;
                continue;
            }
        } else {
            fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0) {
                err = errno;
                if (err == EEXIST) continue;
                break;
            }
            const OwnLock lock = lockOwnTemporary(fd, path, true, err);
            if (lock != OwnLock::Taken) {
                if (lock == OwnLock::Failed) removeUnlocked(fd, path, false);
                ::close(fd);  // Lost: the clean-up that holds it removes it
                if (lock == OwnLock::Failed) break;
                continue;
            }
        }
        kind_ = kind;
        path_ = name;
        target_ = fi.absoluteFilePath();
        fd_ = fd;
        return true;
    }
    return FailWith(error, QStringLiteral("[%1]の一時%2を作成できませんでした（%3）。")
                               .arg(ShownPath(target), kind == Kind::Folder ? QStringLiteral("フォルダ") : QStringLiteral("ファイル"),
                                    ErrnoText(err ? err : EEXIST)));
}

bool Temporary::write(const QByteArray& bytes, QString* error)
{
    if (fd_ < 0 || kind_ != Kind::File) return FailWith(error, QStringLiteral("一時ファイルがありません。"));
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, data, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return FailWith(error, ErrnoText(n < 0 ? errno : EIO));
        data += n;
        left -= n;
    }
    return true;
}

bool Temporary::copyFrom(const QString& source, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return FailWith(error, QStringLiteral("ファイル[%1]を開けませんでした（%2）。").arg(ShownPath(source), in.errorString()));
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        QString why;
        if (!write(chunk, &why)) return FailWith(error, QStringLiteral("ファイル[%1]を書き込めませんでした（%2）。").arg(ShownPath(target_), why));
    }
    if (in.error() != QFileDevice::NoError) return FailWith(error, QStringLiteral("ファイル[%1]を読めませんでした（%2）。").arg(ShownPath(source), in.errorString()));
    return true;
}

bool Temporary::sync(QString* error)
{
    if (fd_ < 0) return FailWith(error, QStringLiteral("一時ファイルがありません。"));
    return kind_ == Kind::File ? SyncFileHandle(fd_, path_, error) : SyncTree(path_, error);
}

ReplaceResult Temporary::replace(QString* error)
{
    const QString target = target_;
    QString why;
    const ReplaceResult placed = replaceUnworded(&why);
    if (placed == ReplaceResult::PlacedNotSynced) FailWith(error, PlacedNotSyncedText(target, why));
    else if (placed == ReplaceResult::Unchanged) FailWith(error, why);
    return placed;
}

ReplaceResult Temporary::replaceUnworded(QString* why)
{
    if (!sync(why)) {
        remove();
        return ReplaceResult::Unchanged;
    }
    const ReplaceResult placed = renameAndSyncFolders(path_, target_, why);
    if (placed == ReplaceResult::Unchanged) remove();
    else release();
    return placed;
}

EntryLock Temporary::shareLock() const { return EntryLock(fd_ >= 0 ? ::fcntl(fd_, F_DUPFD_CLOEXEC, 0) : -1); }

void Temporary::remove()
{
    if (!path_.isEmpty() && fd_ >= 0) removePath(path_);
    release();
}

void Temporary::close()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void Temporary::release()
{
    close();
    path_.clear();
}

ReplaceResult Temporary::writeWhole(const QString& target, const QByteArray& bytes, QString* error)
{
    // A link is replaced at its file, as an editor saving through it would.
    QString real = target;
    const QFileInfo link(target);
    if (link.isSymLink()) real = link.canonicalFilePath().isEmpty() ? link.symLinkTarget() : link.canonicalFilePath();
    Temporary temp;
    if (!temp.create(real, Temporary::Kind::File, error)) return ReplaceResult::Unchanged;
    struct stat st {};
    if (::stat(encoded(real).constData(), &st) == 0) ::fchmod(temp.handle(), st.st_mode & 07777);
    QString why;
    if (!temp.write(bytes, &why)) {
        FailWith(error, QStringLiteral("ファイル[%1]を書き込めませんでした（%2）。").arg(ShownPath(target), why));
        return ReplaceResult::Unchanged;
    }
    // The reason as the step gave it: the caller words a PlacedNotSynced.
    const ReplaceResult placed = temp.replaceUnworded(&why);
    if (placed != ReplaceResult::Done) FailWith(error, why);
    return placed;
}

ReplaceResult WriteFileReplacing(const QString& target, const QByteArray& bytes, QString* error)
{
    QString why;
    const ReplaceResult placed = Temporary::writeWhole(target, bytes, &why);
    if (placed == ReplaceResult::PlacedNotSynced) FailWith(error, PlacedNotSyncedText(target, why));
    else if (placed == ReplaceResult::Unchanged) FailWith(error, why);
    return placed;
}

// ---------------------------------------------------------------- sets

namespace {

// A lock on the entry under path (a folder or a regular file: nothing else is
// opened), taken without waiting and held while it lives; none when another
// holds the entry (whose lock then keeps it the same way) or it cannot be
// opened. It stays with the entry when the entry is renamed.
class RemovalHold {
public:
    explicit RemovalHold(const QString& path)
    {
        const QByteArray name = encoded(path);
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0 || !(S_ISDIR(st.st_mode) || S_ISREG(st.st_mode))) return;
        fd_ = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (S_ISDIR(st.st_mode) ? O_DIRECTORY : 0));
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~RemovalHold()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    RemovalHold(const RemovalHold&) = delete;
    RemovalHold& operator=(const RemovalHold&) = delete;

private:
    int fd_ = -1;
};

}  // namespace

ReplaceResult RemoveEntry(const QString& path, QString* error)
{
    if (!entryExists(path)) return ReplaceResult::Done;
    const QString folder = folderOf(path);
    const QString stem = temporaryStem(path);
    QString away;
    for (int attempt = 0; attempt < 64 && (away.isEmpty() || entryExists(away)); ++attempt) away = randomTemporaryName(folder, stem);
    if (entryExists(away)) {
        FailWith(error, QStringLiteral("[%1]を削除できませんでした（%2）。").arg(ShownPath(path), ErrnoText(EEXIST)));
        return ReplaceResult::Unchanged;
    }
    // Locked from before the rename until it is removed: under its
    // temporary's name it is a live run's, and a start settling the folder
    // meanwhile passes over it instead of removing the same tree at once.
    const RemovalHold hold(path);
    // Gone from its name on the disk before anything of it is removed.
    QString why;
    const ReplaceResult renamed = renameAndSyncFolders(path, away, &why);
    if (renamed == ReplaceResult::Unchanged) {
        // Another removal took it away first: nothing is under the name.
        if (!entryExists(path)) return ReplaceResult::Done;
        FailWith(error, why);
        return renamed;
    }
    // Nothing is under the name any more, whether or not the folder's sync
    // confirmed it: what was renamed away goes too. What stays of it is a
    // stale temporary, cleared by the next one made beside the name or the
    // next start.
    removeStep(away, nullptr);
    if (renamed == ReplaceResult::PlacedNotSynced) FailWith(error, PlacedNotSyncedText(path, why, Placing::Removed));
    return renamed;
}


bool RecoverSet(const QString& setName, QString* error, QString* resolved)
{
    const SetLock lock(folderOf(journalOf(setName)), true);
    return recoverLocked(setName, error, resolved);
}

namespace {

// What a settle looks at in a folder, from one listing: the hidden names,
// the others (only when asked for: a job's kinds look at them), and the
// sub-folders that are not hidden (links not taken). False when the folder
// cannot be listed (a missing folder holds nothing: true, no names).
bool namesIn(const QString& folder, bool all, QStringList& hidden, QStringList& others, QStringList* folders, QString* error)
{
    const QByteArray path = encoded(folder);
    DIR* dir = ::opendir(path.constData());
    if (!dir) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) return true;
        return FailWith(error, QStringLiteral("フォルダ[%1]を読めませんでした（%2）。").arg(ShownPath(folder), ErrnoText(err)));
    }
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.') {
            if (n[1] != '\0' && !(n[1] == '.' && n[2] == '\0')) hidden << QFile::decodeName(n);
            continue;
        }
        bool isFolder = e->d_type == DT_DIR;
        if (folders && e->d_type == DT_UNKNOWN) {
            struct stat st {};
            isFolder = ::fstatat(::dirfd(dir), n, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        if (!all && !(folders && isFolder)) continue;
        const QString name = QFile::decodeName(n);
        if (all) others << name;
        if (folders && isFolder) *folders << name;
    }
    ::closedir(dir);
    return true;
}

// Removes a temporary a cut-off run left, unless a live write holds it (the
// write's own: it goes with it). False and a reason when it is there and
// cannot be removed; a link is never followed nor removed.
bool removeLeftTemporary(const QString& path, QString* error)
{
    const QByteArray name = encoded(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT || err == ELOOP) return true;  // gone meanwhile, or a link
        return FailWith(error, QStringLiteral("[%1]を削除できませんでした（%2）。").arg(ShownPath(path), ErrnoText(err)));
    }
    bool ok = true;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (S_ISDIR(st.st_mode) || S_ISREG(st.st_mode)) && lockedAndStillNamed(fd, name)) ok = removeStep(path, error);
    ::close(fd);
    return ok;
}

}  // namespace

namespace {

// The journal of setName, as a start settles it: under the lock of its
// folder, taken without waiting (while a live placement holds it, it is
// passed over and said to be in use); the failure or the warning of the
// recovery said.
bool settleJournal(const QString& setName, Settling& told)
{
    const SetLock lock(folderOf(journalOf(setName)), false);
    if (lock.held()) {
        told.inUse << QStringLiteral("置き換えの記録[%1]は他のプログラムが使用中のため、そのままにしました。").arg(ShownPath(journalOf(setName)));
        return true;
    }
    QString why, resolved;
    const bool ok = recoverLocked(setName, &why, &resolved);
    if (!why.isEmpty()) told.said << why;
    if (!resolved.isEmpty()) told.done << resolved;
    return ok;
}

}  // namespace

bool SettleFolder(const QString& folder, const std::vector<JournalKind>& kinds, Settling& told, QStringList* folders)
{
    QStringList names, others;
    QString why;
    if (!namesIn(folder, !kinds.empty(), names, others, folders, &why)) {
        told.said << why;
        return false;
    }
    const QString base = WithSlash(folder);
    bool ok = true;
    // The job's own kinds first: a project folder a backup puts back brings
    // its own journals with it, settled below.
    for (const JournalKind& kind : kinds)
        for (const QString& name : others + names)
            if (kind.claims(base, name) && !kind.settle(base + name, told)) ok = false;
    for (const QString& name : names)
        if (isJournalName(name) && !settleJournal(base + name.mid(1).chopped(journalEnd().size()), told)) ok = false;
    for (const QString& name : names) {
        why.clear();
        if (isAnyTemporaryName(name) && !removeLeftTemporary(base + name, &why)) {
            told.said << why;
            ok = false;
        }
    }
    return ok;
}

ReplaceResult PlaceSet(const QString& setName, std::vector<Temporary>& entries, QString* error)
{
    const auto dropAll = [&] {
        for (Temporary& t : entries) t.remove();
        return ReplaceResult::Unchanged;
    };
    // The set's entries in its folder, and those of each sub-folder of it (a
    // part), each named by a journal beside them: a journal names entries of
    // its own folder only, as its recovery checks them.
    const QString journal = journalOf(setName);
    const QString setFolder = folderOf(journal);
    const auto journalOfFolder = [](const QString& folder, bool part) {
        SetJournal j;
        j.folder = folder;
        j.part = part;
        j.proven = true;
        return j;
    };
    std::vector<SetJournal> parts{journalOfFolder(setFolder, false)};
    for (const Temporary& t : entries) {
        if (!t.isOpen()) {
            FailWith(error, QStringLiteral("[%1]の一時ファイルがありません。").arg(ShownPath(t.target())));
            return dropAll();
        }
        const QString folder = folderOf(t.target());
        const QString sub = QFileInfo(folder).fileName();
        QString refusal;
        if (folder != setFolder && (folderOf(folder) != setFolder || !isEntryName(sub) || !isRealFolder(folder)))
            refusal = QStringLiteral("[%1]は[%2]の中にありません").arg(ShownPath(t.target()), ShownPath(setFolder));
        auto part = std::find_if(parts.begin(), parts.end(), [&](const SetJournal& j) { return j.folder == folder; });
        if (refusal.isEmpty() && part == parts.end()) {
            parts.push_back(journalOfFolder(folder, true));
            parts.front().subs << sub;
            part = parts.end() - 1;
        }
        struct stat st {};
        SetEntry e{QFileInfo(t.target()).fileName(), QFileInfo(t.path()).fileName(), false, {}, {}};
        if (::fstat(t.handle(), &st) == 0) e.builtId = identityOfStat(st);
        else refusal = QStringLiteral("[%1]の一時ファイルがありません").arg(ShownPath(t.target()));
        if (refusal.isEmpty()) refusal = folderOf(t.path()) != folder ? QStringLiteral("[%1]は[%2]の中にありません").arg(ShownPath(t.path()), ShownPath(folder))
                                                                      : entryRefusal(e.target, e.built);
        if (refusal.isEmpty() && std::any_of(part->entries.begin(), part->entries.end(), [&](const SetEntry& o) { return o.target == e.target; }))
            refusal = QStringLiteral("[%1]が二度あります").arg(ShownPath(t.target()));
        if (!refusal.isEmpty()) {
            FailWith(error, QStringLiteral("[%1]をまとめて置き換えられません（%2）。").arg(ShownPath(setName), refusal));
            return dropAll();
        }
        part->entries.push_back(e);
    }
    const auto journalIn = [&](const SetJournal& j) { return j.path(QFileInfo(journal).fileName()); };
    // Each folder's lock, in one order for every placement, and what a run
    // cut off left of the set first.
    QStringList order;
    for (const SetJournal& j : parts) order << j.folder;
    order.sort();
    std::vector<std::unique_ptr<SetLock>> locks;
    for (const QString& folder : order) locks.push_back(std::make_unique<SetLock>(folder, true));
    if (!recoverLocked(setName, error)) return dropAll();
    // Whether an earlier entry is under each target, once the recovery put
    // any back, and what it is; and what each part's folder is: the journals
    // record them, so that a recovery acts only on what this placement moved.
    for (SetJournal& j : parts)
        for (SetEntry& e : j.entries) {
            e.earlierId = identityOf(j.path(e.target));
            e.earlier = e.earlierId.known;
        }
    for (const QString& sub : parts.front().subs) parts.front().subIds.push_back(identityOf(parts.front().path(sub)));
    // What is placed, before anything else, the set's journal first: from
    // here on a run cut off at any point leaves nothing the next recovery
    // does not know of (a part whose journal is not written yet has not moved).
    for (size_t i = 0; i < parts.size(); ++i) {
        if (Temporary::writeWhole(journalIn(parts[i]), journalText(parts[i]), error) == ReplaceResult::Done) continue;
        // Nothing has moved: the journals go, the parts' first, and a
        // removal that fails keeps the set's journal for the next recovery
        // (a part's journal is never resolved alone).
        for (size_t k = i + 1; k-- > 0;)
            if (!removeStep(journalIn(parts[k]), nullptr)) break;
        return dropAll();
    }
    // The new entries on the disk; the earlier entries aside, the new ones
    // in, their folders on the disk.
    bool ok = true;
    QString why;
    for (Temporary& t : entries)
        if (ok && !t.sync(&why)) ok = false;
    for (const SetJournal& j : parts)
        for (const SetEntry& e : j.entries)
            if (ok && e.earlier && !renameStep(j.path(e.target), j.path(asideName(e.target)), &why)) ok = false;
    for (const SetJournal& j : parts)
        for (const SetEntry& e : j.entries)
            if (ok && !renameStep(j.path(e.built), j.path(e.target), &why)) ok = false;
    for (const SetJournal& j : parts)
        if (ok && !j.entries.empty() && !SyncFolder(j.folder, &why)) ok = false;
    // The set's journal marked placed, for every folder of the set: from here
    // on a cut-off run is completed, not undone.
    SetJournal& set = parts.front();
    ReplaceResult marked = ReplaceResult::Unchanged;
    if (ok) {
        set.placed = true;
        marked = Temporary::writeWhole(journal, journalText(set), &why);
        ok = marked != ReplaceResult::Unchanged;
        set.placed = false;
    }
    if (!ok) {
        QString undone;
        bool back = true;
        for (const SetJournal& j : parts) back = undoPlacement(j, &undone) && back;
        // A journal left is undone again, to the same end: the parts' first,
        // stopping at one that cannot be removed, so that the set's journal
        // stays to resolve it (a part's journal is never resolved alone).
        if (back) {
            for (size_t k = parts.size(); k-- > 0;)
                if (!removeStep(journalIn(parts[k]), nullptr)) break;
        } else {
            why += QStringLiteral("\n") + undone;
        }
        FailWith(error, why);
        return dropAll();
    }
    for (Temporary& t : entries) t.release();
    if (marked == ReplaceResult::PlacedNotSynced) {
        // The mark may not be on the disk: the earlier entries stay aside for the next recovery.
        FailWith(error, PlacedNotSyncedText(setName, why));
        return ReplaceResult::PlacedNotSynced;
    }
    // An earlier entry or a journal that cannot be removed now is removed by
    // the next recovery: the parts' journals before the set's.
    bool completed = true;
    for (const SetJournal& j : parts) completed = completePlacement(j, nullptr) && completed;
    for (size_t k = parts.size(); completed && k-- > 0;) completed = removeStep(journalIn(parts[k]), nullptr);
    return ReplaceResult::Done;
}

}  // namespace fendle::os
