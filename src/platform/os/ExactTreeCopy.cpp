#include "platform/os/ExactTreeCopy.h"

#include "platform/os/FailureReasons.h"
#include "platform/os/FileOps.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fendle::os {

namespace exact_tree_copy {

bool failWithErrno(QString* error, const QString& what, const QString& path, int err)
{
    return FailWith(error, QStringLiteral("%1[%2]をコピーできませんでした（%3）。").arg(what, ShownPath(path), ErrnoText(err)));
}

// The name of a kind of entry no copy carries.
QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode)) return QStringLiteral("名前付きパイプ");
    if (S_ISSOCK(mode)) return QStringLiteral("ソケット");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("デバイス");
    return QStringLiteral("特殊なファイル");
}

// The times of st on the entry to (a link itself, not what it names).
void keepTimes(const QByteArray& to, const struct stat& st)
{
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, to.constData(), times, AT_SYMLINK_NOFOLLOW);
}

bool copyFile(const QString& from, const QString& to, const struct stat& st, QString* error)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) return failWithErrno(error, QStringLiteral("ファイル"), from, errno);
    const QByteArray target = QFile::encodeName(to);
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        const int err = errno;
        ::close(in);
        return failWithErrno(error, QStringLiteral("ファイル"), to, err);
    }
    int err = 0;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        for (ssize_t done = 0; done < n && err == 0;) {
            const ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) err = w < 0 ? errno : EIO;
            else done += w;
        }
        if (err) break;
    }
    if (err == 0 && ::fchmod(out, st.st_mode & 07777) != 0) err = errno;
    if (::close(out) != 0 && err == 0) err = errno;
    ::close(in);
    if (err) return failWithErrno(error, QStringLiteral("ファイル"), from, err);
    keepTimes(target, st);
    return true;
}

bool copyLink(const QString& from, const QString& to, const struct stat& st, QString* error)
{
    QByteArray text(qsizetype(st.st_size) + 1, '\0');
    ssize_t n = 0;
    // The link may have grown since it was looked at: read until the text fits.
    while ((n = ::readlink(QFile::encodeName(from).constData(), text.data(), size_t(text.size()))) >= text.size()) text.resize(text.size() * 2);
    if (n < 0) return failWithErrno(error, QStringLiteral("リンク"), from, errno);
    text.truncate(n);
    const QByteArray target = QFile::encodeName(to);
    if (::symlink(text.constData(), target.constData()) != 0) return failWithErrno(error, QStringLiteral("リンク"), to, errno);
    keepTimes(target, st);
    return true;
}

// Why a folder of mode is refused before it is copied, or empty. Its copy
// keeps the mode exactly, and a copy whose folder its owner may not read,
// write or search into cannot be emptied or moved back where it came from
// (a folder renamed to another folder needs write permission on itself).
QString folderRefusal(mode_t mode)
{
    if (!(mode & S_IWUSR)) return QStringLiteral("書き込み");
    if (!(mode & S_IRUSR) || !(mode & S_IXUSR)) return QStringLiteral("読み取り");
    return QString();
}

// Copies the folder from, whose entry is st, to the new folder to.
bool copyFolder(const QString& from, const QString& to, const struct stat& st, QString* error)
{
    const QString refused = folderRefusal(st.st_mode);
    if (!refused.isEmpty()) return FailWith(error, QStringLiteral("[%1]は%2が許可されていないフォルダのため、コピーできません。").arg(ShownPath(from), refused));
    const QByteArray target = QFile::encodeName(to);
    if (::mkdir(target.constData(), 0700) != 0) return failWithErrno(error, QStringLiteral("フォルダ"), to, errno);
    DIR* dir = ::opendir(QFile::encodeName(from).constData());
    if (!dir) return failWithErrno(error, QStringLiteral("フォルダ"), from, errno);
    bool ok = true;
    errno = 0;
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
        const QString name = QFile::decodeName(n);
        const QString source = from + u'/' + name;
        struct stat entry {};
        if (::fstatat(::dirfd(dir), n, &entry, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = failWithErrno(error, QStringLiteral("ファイル"), source, errno);
            break;
        }
        const QString copy = to + u'/' + name;
        if (S_ISDIR(entry.st_mode)) ok = copyFolder(source, copy, entry, error);
        else if (S_ISREG(entry.st_mode)) ok = copyFile(source, copy, entry, error);
        else if (S_ISLNK(entry.st_mode)) ok = copyLink(source, copy, entry, error);
        else ok = FailWith(error, QStringLiteral("[%1]は%2のため、コピーできません。").arg(ShownPath(source), kindOf(entry.st_mode)));
        if (!ok) break;
        errno = 0;
    }
    if (ok && errno != 0) ok = failWithErrno(error, QStringLiteral("フォルダ"), from, errno);
    ::closedir(dir);
    if (!ok) return false;
    // Its own permissions and times last: its entries were made in it first.
    if (::chmod(target.constData(), st.st_mode & 07777) != 0) return failWithErrno(error, QStringLiteral("フォルダ"), to, errno);
    keepTimes(target, st);
    return true;
}

}  // namespace exact_tree_copy

bool CopyTreeExactly(const QString& from, const QString& to, QString* error)
{
    const QString source = WithoutSlash(from);
    struct stat st {};
    if (::lstat(QFile::encodeName(source).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return FailWith(error, QStringLiteral("[%1]はフォルダではありません。").arg(ShownPath(from)));
    return exact_tree_copy::copyFolder(source, WithoutSlash(to), st, error);
}

}  // namespace fendle::os
