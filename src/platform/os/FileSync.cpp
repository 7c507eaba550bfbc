#include "platform/os/FileSync.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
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

bool injectedFailure(FileStep step, const QString& path, const QString& to = QString())
{
    return fileFailureHook() && fileFailureHook()(step, path, to);
}

QString reasonOf(int error) { return QString::fromStdString(std::generic_category().message(error)); }

bool failWith(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
}

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

QString cannotSync(const QString& what, const QString& path, int err)
{
    return QStringLiteral("%1[%2]をディスクに書き込めませんでした（%3）。").arg(what, QDir::toNativeSeparators(path), reasonOf(err));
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
    const int fd = ::open(QFile::encodeName(folderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        return failWith(error, QStringLiteral("ファイル[%1]を開けませんでした（%2）。").arg(QDir::toNativeSeparators(path), reasonOf(err)));
    }
    int err = 0;
    if (injectedFailure(FileStep::Sync, path)) err = EIO;
    else if (::syncfs(fd) != 0) err = errno;
    ::close(fd);
    return err == 0 || failWith(error, cannotSync(QStringLiteral("ファイル"), path, err));
}

bool syncPath(const QString& path, int flags, const QString& what, QString* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        return failWith(error, QStringLiteral("%1[%2]を開けませんでした（%3）。").arg(what, QDir::toNativeSeparators(path), reasonOf(err)));
    }
    const bool ok = syncDescriptor(fd, path, what, error);
    ::close(fd);
    return ok;
}

// One rename; temp is removed when it fails and removeOnFailure is set.
bool renameOnce(const QString& from, const QString& to, bool removeOnFailure, QString* error)
{
    int err = 0;
    if (injectedFailure(FileStep::Rename, from, to)) err = EIO;
    else if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) err = errno;
    if (err == 0) return true;
    if (removeOnFailure) QFile::remove(from);
    return failWith(error, QStringLiteral("[%1]を[%2]にできませんでした（%3）。")
                               .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to), reasonOf(err)));
}

// The rename and the sync of the folders of both names.
ReplaceResult renameAndSyncFolders(const QString& from, const QString& to, bool removeOnFailure, QString* error)
{
    if (!renameOnce(from, to, removeOnFailure, error)) return ReplaceResult::Unchanged;
    const QString toFolder = folderOf(to);
    const QString fromFolder = folderOf(from);
    if (!SyncFolder(toFolder, error) || (fromFolder != toFolder && !SyncFolder(fromFolder, error))) return ReplaceResult::PlacedNotSynced;
    return ReplaceResult::Done;
}

// The temporary files that earlier writes of target left (".NAME.saving-"
// and the write's random number in hexadecimal), each removed unless a write
// still holds it (the writer locks its temporary file while it lives).
void removeStaleTemporaries(const QString& folder, const QString& stem)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        const QStringView number = QStringView(name).mid(stem.size());
        if (!name.startsWith(stem) || number.isEmpty() || number.size() > 8 ||
            !std::all_of(number.begin(), number.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); }))
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.constData());
        ::close(fd);
    }
}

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

bool SyncFileHandle(int fd, const QString& path, QString* error)
{
    return syncDescriptor(fd, path, QStringLiteral("ファイル"), error);
}

bool SyncFile(const QString& path, QString* error)
{
    // Never waits on a pipe for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == EACCES || err == EPERM) return syncFileSystemOf(path, error);
        return failWith(error, QStringLiteral("ファイル[%1]を開けませんでした（%2）。").arg(QDir::toNativeSeparators(path), reasonOf(err)));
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
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) continue;  // gone meanwhile: nothing to sync
        if (S_ISDIR(st.st_mode)) {
            if (!SyncFolder(path, error)) return false;
        } else if (S_ISREG(st.st_mode)) {
            if (!SyncFile(path, error)) return false;
        }
    }
    return SyncFolder(folder, error);
}

ReplaceResult ReplaceFile(const QString& temp, const QString& target, QString* error)
{
    if (!SyncFile(temp, error)) {
        QFile::remove(temp);
        return ReplaceResult::Unchanged;
    }
    return renameAndSyncFolders(temp, target, true, error);
}

ReplaceResult RenameSynced(const QString& from, const QString& to, QString* error)
{
    return renameAndSyncFolders(from, to, false, error);
}

bool RenameEntry(const QString& from, const QString& to, QString* error) { return renameOnce(from, to, false, error); }

bool WriteFileReplacing(const QString& target, const QByteArray& bytes, QString* error)
{
    // A link is replaced at its file, as an editor saving through it would.
    QString real = target;
    const QFileInfo link(target);
    if (link.isSymLink()) real = link.canonicalFilePath().isEmpty() ? link.symLinkTarget() : link.canonicalFilePath();
    const QFileInfo fi(real);
    const QString shown = QDir::toNativeSeparators(target);
    const QString stemName = u'.' + fi.fileName() + QStringLiteral(".saving-");
    const QString stem = fi.absolutePath() + u'/' + stemName;
    removeStaleTemporaries(fi.absolutePath(), stemName);
    QString temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 8; ++attempt) {
        temp = stem + QString::number(QRandomGenerator::global()->generate(), 16);
        fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int err = errno;
        return failWith(error, QStringLiteral("ファイル[%1]を作成できませんでした（%2）。").arg(shown, reasonOf(err)));
    }
    // Held until the file is renamed or removed: another write of the same
    // target leaves it alone meanwhile.
    ::flock(fd, LOCK_EX);
    const auto drop = [&](const QString& why) {
        ::close(fd);
        QFile::remove(temp);
        return failWith(error, why);
    };
    struct stat st {};
    if (::stat(QFile::encodeName(real).constData(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : EIO;
            return drop(QStringLiteral("ファイル[%1]を書き込めませんでした（%2）。").arg(shown, reasonOf(err)));
        }
        data += n;
        left -= n;
    }
    QString why;
    if (!SyncFileHandle(fd, temp, &why)) return drop(why);
    const ReplaceResult placed = renameAndSyncFolders(temp, real, true, &why);
    ::close(fd);
    if (placed == ReplaceResult::Done) return true;
    return failWith(error, placed == ReplaceResult::PlacedNotSynced ? QStringLiteral("ファイル[%1]は書き込みましたが、%2").arg(shown, why) : why);
}

}  // namespace fendle::os
