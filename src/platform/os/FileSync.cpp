#include "platform/os/FileSync.h"

#include "platform/os/FileOps.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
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

QString reasonOf(int error) { return QString::fromStdString(std::generic_category().message(error)); }

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

bool failWith(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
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
    return QStringLiteral("%1[%2]をディスクに書き込めませんでした（%3）。").arg(what, shown(path), reasonOf(err));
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
    return failWith(error, cannotSync(what, path, err));
}

// A file that cannot be opened for want of permission: the whole file system
// it is on is synced through its folder, which takes the file's data too.
bool syncFileSystemOf(const QString& path, QString* error)
{
    const int fd = ::open(encoded(folderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        return failWith(error, QStringLiteral("ファイル[%1]を開けませんでした（%2）。").arg(shown(path), reasonOf(err)));
    }
    int err = 0;
    if (injectedFailure(FileStep::Sync, path)) err = EIO;
    else if (::syncfs(fd) != 0) err = errno;
    ::close(fd);
    return err == 0 || failWith(error, cannotSync(QStringLiteral("ファイル"), path, err));
}

bool syncPath(const QString& path, int flags, const QString& what, QString* error)
{
    const int fd = ::open(encoded(path).constData(), flags | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        return failWith(error, QStringLiteral("%1[%2]を開けませんでした（%3）。").arg(what, shown(path), reasonOf(err)));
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
    return failWith(error, QStringLiteral("[%1]を[%2]にできませんでした（%3）。").arg(shown(from), shown(to), reasonOf(err)));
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

// Removes a file, a link or a folder with everything in it (links removed,
// never followed). True when nothing has the name any more.
bool removePath(const QString& path)
{
    struct stat st {};
    if (::lstat(encoded(path).constData(), &st) != 0) return errno == ENOENT;
    if (S_ISDIR(st.st_mode)) return QDir(path).removeRecursively();
    return ::unlink(encoded(path).constData()) == 0 || errno == ENOENT;
}

// The same, as a step a test can make fail.
bool removeStep(const QString& path, QString* error)
{
    if (!injectedFailure(FileStep::Remove, path) && removePath(path)) return true;
    return failWith(error, QStringLiteral("[%1]を削除できませんでした。").arg(shown(path)));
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

// ---------------------------------------------------------------- sets

// What a placement of a set does, as its journal keeps it: each new entry
// (its temporary's name) and its target, and whether an earlier entry was
// under the target (moved aside to ".TARGET.replaced" while the set is placed).
struct SetEntry {
    QString target;
    QString built;
    bool earlier = false;
};

struct SetJournal {
    bool placed = false;  // marked: every new entry was in place and on the disk
    std::vector<SetEntry> entries;
};

constexpr char kJournalHead[] = "FendleSet 1";

QString journalOf(const QString& setName) { return folderOf(setName) + QStringLiteral("/.") + QFileInfo(setName).fileName() + QStringLiteral(".placing"); }

QString asideOf(const QString& target) { return folderOf(target) + QStringLiteral("/.") + QFileInfo(target).fileName() + QStringLiteral(".replaced"); }

QByteArray journalText(const SetJournal& j)
{
    QByteArray out = QByteArray(kJournalHead) + '\n';
    if (j.placed) out += "placed\n";
    for (const SetEntry& e : j.entries)
        out += "entry\t" + e.target.toUtf8().toPercentEncoding("/") + '\t' + e.built.toUtf8().toPercentEncoding("/") + '\t' + (e.earlier ? '1' : '0') + '\n';
    return out;
}

bool readJournal(const QByteArray& text, SetJournal& j)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.first() != kJournalHead) return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        if (line.isEmpty()) continue;
        if (line == "placed") {
            j.placed = true;
            continue;
        }
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() != 4 || parts.at(0) != "entry" || (parts.at(3) != "0" && parts.at(3) != "1")) return false;
        SetEntry e{QString::fromUtf8(QByteArray::fromPercentEncoding(parts.at(1))), QString::fromUtf8(QByteArray::fromPercentEncoding(parts.at(2))),
                   parts.at(3) == "1"};
        if (!QFileInfo(e.target).isAbsolute() || folderOf(e.built) != folderOf(e.target)) return false;
        j.entries.push_back(std::move(e));
    }
    return true;
}

QStringList foldersOf(const SetJournal& j)
{
    QStringList folders;
    for (const SetEntry& e : j.entries)
        if (!folders.contains(folderOf(e.target))) folders << folderOf(e.target);
    return folders;
}

// The earlier set back under its names: each new entry that took its name
// goes back to its temporary's name, each earlier entry comes back from
// aside; the folders are synced; then the new entries go. Run again after a
// cut-off, it goes on from where the last one stopped.
bool undoPlacement(const SetJournal& j, QString* error)
{
    for (auto e = j.entries.rbegin(); e != j.entries.rend(); ++e) {
        const QString aside = asideOf(e->target);
        // Whatever is under the target is the new entry unless the earlier one was never moved aside.
        const bool newInPlace = e->earlier ? entryExists(aside) && entryExists(e->target) : entryExists(e->target);
        if (newInPlace && !(!entryExists(e->built) && renameStep(e->target, e->built, nullptr)) && !removeStep(e->target, error)) return false;
        if (e->earlier && entryExists(aside) && !renameStep(aside, e->target, error)) return false;
    }
    for (const QString& folder : foldersOf(j))
        if (!SyncFolder(folder, error)) return false;
    for (const SetEntry& e : j.entries) removePath(e.built);  // left, they are stale temporaries
    return true;
}

// The new set stays: the earlier entries go.
bool completePlacement(const SetJournal& j, QString* error)
{
    bool ok = true;
    for (const SetEntry& e : j.entries) {
        if (entryExists(asideOf(e.target)) && !removeStep(asideOf(e.target), error)) ok = false;
        removePath(e.built);
    }
    return ok;
}

bool resolveJournal(const QString& journal, QString* error)
{
    QFile f(journal);
    if (!f.exists()) return true;
    SetJournal j;
    if (!f.open(QIODevice::ReadOnly) || !readJournal(f.readAll(), j))
        return failWith(error, QStringLiteral("置き換えの記録[%1]を読めません。").arg(shown(journal)));
    f.close();
    if (!(j.placed ? completePlacement(j, error) : undoPlacement(j, error))) return false;
    return removeStep(journal, error);
}

bool recoverLocked(const QString& setName, QString* error)
{
    const QString journal = journalOf(setName);
    // A journal a run was cut off while writing (no placement holds one while this lock is held).
    removeStaleTemporaries(folderOf(journal), temporaryStem(journal), Temporary::Kind::File);
    if (entryExists(journal)) return resolveJournal(journal, error);
    // An earlier version of the programs moved a set aside without a journal.
    const QString aside = asideOf(setName);
    if (!entryExists(aside)) return true;
    // Either way nothing of the aside stays under its name: a folder sync
    // that failed after the rename leaves the earlier set in place.
    if (!entryExists(setName)) return RenameSynced(aside, setName, error) != ReplaceResult::Unchanged;
    return RemoveEntry(aside, error) != ReplaceResult::Unchanged;
}

// Held while a set's placement or recovery runs: a lock on the folder of its journal.
class SetLock {
public:
    explicit SetLock(const QString& folder) : fd_(::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~SetLock()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    SetLock(const SetLock&) = delete;
    SetLock& operator=(const SetLock&) = delete;

private:
    int fd_;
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
        return failWith(error, QStringLiteral("ファイル[%1]を開けませんでした（%2）。").arg(shown(path), reasonOf(err)));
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
    if (placed == ReplaceResult::PlacedNotSynced) failWith(error, PlacedNotSyncedText(to, why));
    else if (placed == ReplaceResult::Unchanged) failWith(error, why);
    return placed;
}

QString PlacedNotSyncedText(const QString& path, const QString& why, Placing placing)
{
    const QString head = placing == Placing::Removed
                             ? QStringLiteral("[%1]は削除しましたが、ディスクへの書き込みを確認できませんでした（電源が切れると元に戻ることがあります）。")
                             : QStringLiteral("[%1]は保存しましたが、ディスクへの書き込みを確認できませんでした（電源が切れると前の内容に戻ることがあります）。");
    return head.arg(shown(path)) + (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why);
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

bool EntryLock::tryTake(const QString& path, bool* held, QString* error)
{
    release();
    if (held) *held = false;
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        return failWith(error, QStringLiteral("[%1]を開けませんでした（%2）。").arg(shown(path), reasonOf(err)));
    }
    int rc = 0;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            if (held) *held = true;
            return failWith(error, QStringLiteral("[%1]は使用中です。").arg(shown(path)));
        }
        return failWith(error, QStringLiteral("[%1]をロックできませんでした（%2）。").arg(shown(path), reasonOf(err)));
    }
    fd_ = fd;
    return true;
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
    return failWith(error, QStringLiteral("[%1]の一時%2を作成できませんでした（%3）。")
                               .arg(shown(target), kind == Kind::Folder ? QStringLiteral("フォルダ") : QStringLiteral("ファイル"),
                                    reasonOf(err ? err : EEXIST)));
}

bool Temporary::write(const QByteArray& bytes, QString* error)
{
    if (fd_ < 0 || kind_ != Kind::File) return failWith(error, QStringLiteral("一時ファイルがありません。"));
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, data, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return failWith(error, reasonOf(n < 0 ? errno : EIO));
        data += n;
        left -= n;
    }
    return true;
}

bool Temporary::copyFrom(const QString& source, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return failWith(error, QStringLiteral("ファイル[%1]を開けませんでした（%2）。").arg(shown(source), in.errorString()));
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        QString why;
        if (!write(chunk, &why)) return failWith(error, QStringLiteral("ファイル[%1]を書き込めませんでした（%2）。").arg(shown(target_), why));
    }
    if (in.error() != QFileDevice::NoError) return failWith(error, QStringLiteral("ファイル[%1]を読めませんでした（%2）。").arg(shown(source), in.errorString()));
    return true;
}

bool Temporary::sync(QString* error)
{
    if (fd_ < 0) return failWith(error, QStringLiteral("一時ファイルがありません。"));
    return kind_ == Kind::File ? SyncFileHandle(fd_, path_, error) : SyncTree(path_, error);
}

ReplaceResult Temporary::replace(QString* error)
{
    const QString target = target_;
    QString why;
    const ReplaceResult placed = placeRaw(&why);
    if (placed == ReplaceResult::PlacedNotSynced) failWith(error, PlacedNotSyncedText(target, why));
    else if (placed == ReplaceResult::Unchanged) failWith(error, why);
    return placed;
}

ReplaceResult Temporary::placeRaw(QString* why)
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
        failWith(error, QStringLiteral("ファイル[%1]を書き込めませんでした（%2）。").arg(shown(target), why));
        return ReplaceResult::Unchanged;
    }
    // The reason as the step gave it: the caller words a PlacedNotSynced.
    const ReplaceResult placed = temp.placeRaw(&why);
    if (placed != ReplaceResult::Done) failWith(error, why);
    return placed;
}

ReplaceResult WriteFileReplacing(const QString& target, const QByteArray& bytes, QString* error)
{
    QString why;
    const ReplaceResult placed = Temporary::writeWhole(target, bytes, &why);
    if (placed == ReplaceResult::PlacedNotSynced) failWith(error, PlacedNotSyncedText(target, why));
    else if (placed == ReplaceResult::Unchanged) failWith(error, why);
    return placed;
}

// ---------------------------------------------------------------- sets

ReplaceResult RemoveEntry(const QString& path, QString* error)
{
    if (!entryExists(path)) return ReplaceResult::Done;
    const QString folder = folderOf(path);
    const QString stem = temporaryStem(path);
    QString away;
    do away = randomTemporaryName(folder, stem);
    while (entryExists(away));
    // Gone from its name on the disk before anything of it is removed.
    QString why;
    const ReplaceResult renamed = renameAndSyncFolders(path, away, &why);
    if (renamed == ReplaceResult::Unchanged) {
        failWith(error, why);
        return renamed;
    }
    // Nothing is under the name any more, whether or not the folder's sync
    // confirmed it: what was renamed away goes too. What stays of it is a
    // stale temporary, cleared by the next one made beside the name or the
    // next start.
    removeStep(away, nullptr);
    if (renamed == ReplaceResult::PlacedNotSynced) failWith(error, PlacedNotSyncedText(path, why, Placing::Removed));
    return renamed;
}


bool RecoverSet(const QString& setName, QString* error)
{
    const SetLock lock(folderOf(journalOf(setName)));
    return recoverLocked(setName, error);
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
        return failWith(error, QStringLiteral("フォルダ[%1]を読めませんでした（%2）。").arg(shown(folder), reasonOf(err)));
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

// Whether name is a temporary's: "." and a name, ".saving-", then one to
// eight lower-case hexadecimal digits.
bool isAnyTemporaryName(const QString& name)
{
    if (!name.startsWith(u'.')) return false;
    const QString mid = QStringLiteral(".saving-");
    const qsizetype at = name.lastIndexOf(mid);
    return at > 1 && isTemporaryName(name, name.left(at + mid.size()));
}

// Removes a temporary a cut-off run left, unless a live run holds it.
void removeLeftTemporary(const QString& path)
{
    const QByteArray name = encoded(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (S_ISDIR(st.st_mode) || S_ISREG(st.st_mode)) && lockedAndStillNamed(fd, name)) removePath(path);
    ::close(fd);
}

}  // namespace

bool SettleFolder(const QString& folder, const std::vector<JournalKind>& kinds, QStringList& said, QStringList* folders)
{
    QStringList names, others;
    QString why;
    if (!namesIn(folder, !kinds.empty(), names, others, folders, &why)) {
        said << why;
        return false;
    }
    const QString base = WithSlash(folder);
    bool ok = true;
    // The job's own kinds first: a project folder a backup puts back brings
    // its own journals with it, settled below.
    for (const JournalKind& kind : kinds)
        for (const QString& name : others + names)
            if (kind.claims(base, name) && !kind.settle(base + name, said)) ok = false;
    const QString journalEnd = QStringLiteral(".placing");
    for (const QString& name : names) {
        if (!name.startsWith(u'.') || !name.endsWith(journalEnd) || name.size() <= journalEnd.size() + 1) continue;
        const QString setName = base + name.mid(1).chopped(journalEnd.size());
        why.clear();
        if (!RecoverSet(setName, &why)) {
            said << why;
            ok = false;
        }
    }
    for (const QString& name : names)
        if (isAnyTemporaryName(name)) removeLeftTemporary(base + name);
    return ok;
}

ReplaceResult PlaceSet(const QString& setName, std::vector<Temporary>& entries, QString* error)
{
    const QString journal = journalOf(setName);
    const SetLock lock(folderOf(journal));
    const auto dropAll = [&] {
        for (Temporary& t : entries) t.remove();
        return ReplaceResult::Unchanged;
    };
    if (!recoverLocked(setName, error)) return dropAll();
    SetJournal j;
    for (const Temporary& t : entries) {
        if (!t.isOpen()) {
            failWith(error, QStringLiteral("[%1]の一時ファイルがありません。").arg(shown(t.target())));
            return dropAll();
        }
        j.entries.push_back({t.target(), t.path(), entryExists(t.target())});
    }
    // What is placed, before anything else: from here on a run cut off at
    // any point leaves nothing the next recovery does not know of.
    switch (Temporary::writeWhole(journal, journalText(j), error)) {
    case ReplaceResult::Done: break;
    case ReplaceResult::PlacedNotSynced: removePath(journal); return dropAll();
    case ReplaceResult::Unchanged: return dropAll();
    }
    // The new entries on the disk; the earlier entries aside, the new ones
    // in, their folders on the disk.
    bool ok = true;
    QString why;
    for (Temporary& t : entries)
        if (ok && !t.sync(&why)) ok = false;
    for (const SetEntry& e : j.entries)
        if (ok && e.earlier && !renameStep(e.target, asideOf(e.target), &why)) ok = false;
    for (const SetEntry& e : j.entries)
        if (ok && !renameStep(e.built, e.target, &why)) ok = false;
    for (const QString& folder : foldersOf(j))
        if (ok && !SyncFolder(folder, &why)) ok = false;
    // Marked placed: from here on a cut-off run is completed, not undone.
    ReplaceResult marked = ReplaceResult::Unchanged;
    if (ok) {
        j.placed = true;
        marked = Temporary::writeWhole(journal, journalText(j), &why);
        ok = marked != ReplaceResult::Unchanged;
        j.placed = false;
    }
    if (!ok) {
        QString undone;
        if (undoPlacement(j, &undone)) removeStep(journal, nullptr);  // a journal left is undone again, to the same end
        else why += QStringLiteral("\n") + undone;
        failWith(error, why);
        return dropAll();
    }
    for (Temporary& t : entries) t.release();
    if (marked == ReplaceResult::PlacedNotSynced) {
        // The mark may not be on the disk: the earlier entries stay aside for the next recovery.
        failWith(error, PlacedNotSyncedText(setName, why));
        return ReplaceResult::PlacedNotSynced;
    }
    // An earlier entry or the journal that cannot be removed now is removed by the next recovery.
    if (completePlacement(j, nullptr)) removeStep(journal, nullptr);
    return ReplaceResult::Done;
}

}  // namespace fendle::os
