#include "platform/os/FileSync.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fendle::os {

namespace {

std::function<bool(const QString&)>& syncFailureHook()
{
    static std::function<bool(const QString&)> hook;
    return hook;
}

QString reasonOf(int error) { return QString::fromStdString(std::generic_category().message(error)); }

bool failWith(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
}

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// fsync of an open descriptor; a file kind that cannot be synced (a device,
// a pipe) has nothing to sync.
bool syncDescriptor(int fd, const QString& path, const QString& what, QString* error)
{
    int rc = 0;
    int err = 0;
    if (syncFailureHook() && syncFailureHook()(path)) {
        rc = -1;
        err = EIO;
    } else {
        do rc = ::fsync(fd);
        while (rc != 0 && errno == EINTR);
        err = rc != 0 ? errno : 0;
    }
    if (rc == 0 || err == EINVAL || err == ENOTSUP) return true;
    return failWith(error, QStringLiteral("%1[%2]をディスクに書き込めませんでした（%3）。").arg(what, QDir::toNativeSeparators(path), reasonOf(err)));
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

// The rename and the sync of the folders of both names; temp is removed when
// the rename fails.
bool renameAndSyncFolders(const QString& from, const QString& to, bool removeOnFailure, QString* error)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        const int err = errno;
        if (removeOnFailure) QFile::remove(from);
        return failWith(error, QStringLiteral("[%1]を[%2]にできませんでした（%3）。")
                                   .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to), reasonOf(err)));
    }
    const QString toFolder = folderOf(to);
    if (!SyncFolder(toFolder, error)) return false;
    const QString fromFolder = folderOf(from);
    return fromFolder == toFolder || SyncFolder(fromFolder, error);
}

}  // namespace

void SetSyncFailureForTest(std::function<bool(const QString&)> hook) { syncFailureHook() = std::move(hook); }

bool SyncFileHandle(int fd, const QString& path, QString* error)
{
    return syncDescriptor(fd, path, QStringLiteral("ファイル"), error);
}

bool SyncFile(const QString& path, QString* error)
{
    return syncPath(path, O_RDONLY, QStringLiteral("ファイル"), error);
}

bool SyncFolder(const QString& folder, QString* error)
{
    return syncPath(folder, O_RDONLY | O_DIRECTORY, QStringLiteral("フォルダ"), error);
}

bool SyncTree(const QString& folder, QString* error)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        if (fi.isSymLink()) continue;
        if (fi.isDir() ? !SyncFolder(fi.absoluteFilePath(), error) : !SyncFile(fi.absoluteFilePath(), error)) return false;
    }
    return SyncFolder(folder, error);
}

bool ReplaceFile(const QString& temp, const QString& target, QString* error)
{
    if (!SyncFile(temp, error)) {
        QFile::remove(temp);
        return false;
    }
    return renameAndSyncFolders(temp, target, true, error);
}

bool RenameSynced(const QString& from, const QString& to, QString* error)
{
    return renameAndSyncFolders(from, to, false, error);
}

bool WriteFileReplacing(const QString& target, const QByteArray& bytes, QString* error)
{
    // A link is replaced at its file, as an editor saving through it would.
    QString real = target;
    const QFileInfo link(target);
    if (link.isSymLink()) real = link.canonicalFilePath().isEmpty() ? link.symLinkTarget() : link.canonicalFilePath();
    const QFileInfo fi(real);
    const QString shown = QDir::toNativeSeparators(target);
    const QString stem = fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".saving-");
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
    if (::close(fd) != 0) {
        const int err = errno;
        QFile::remove(temp);
        return failWith(error, QStringLiteral("ファイル[%1]を書き込めませんでした（%2）。").arg(shown, reasonOf(err)));
    }
    return renameAndSyncFolders(temp, real, true, error);
}

}  // namespace fendle::os
