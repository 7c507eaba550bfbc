#include "platform/os/FileOps.h"

#include "platform/os/FailureReasons.h"
#include "platform/os/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fendle::os {

namespace {

int g_createDirFailures = 0;

std::function<bool(const QString&)>& copyFailureHook()
{
    static std::function<bool(const QString&)> hook;
    return hook;
}

bool copyFailsForTest(const QString& target) { return copyFailureHook() && copyFailureHook()(target); }

constexpr int kCreateDirMaxFailures = 11;  // the twelfth failure ends CreateDir

bool fileOpsFailure(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
}

// A name pattern of the listings ("*.*" for all) as a filter list.
QStringList fileOpsNameFilters(const QString& pattern)
{
    if (pattern.isEmpty() || pattern == QStringLiteral("*.*") || pattern == QStringLiteral("*")) return {};
    return {pattern};
}

// A descriptor closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // The descriptor, no longer closed here.
    int take()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_ = -1;
};

// ---------------------------------------------------------------- writing without a link

// The roots of the LinkFreeBelow that live (ending in "/"), the latest last.
std::vector<QString>& linkFreeRoots()
{
    thread_local std::vector<QString> roots;
    return roots;
}

// The root of a living LinkFreeBelow that path is in or below ("" for none):
// the deepest, when they nest.
QString linkFreeRootOf(const QString& path)
{
    QString found;
    const QString folder = WithSlash(path);
    for (const QString& root : linkFreeRoots())
        if (folder.startsWith(root) && root.size() > found.size()) found = root;
    return found;
}

// What stands under name in the folder dirFd, never followed; false when
// nothing does (or it cannot be looked at: errno says why).
bool entryStat(int dirFd, const QByteArray& name, struct stat& st)
{
    return ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Why a write to path is refused for what stands there (st, never followed),
// or "" when it is a regular file.
QString writeRefusalOf(const QString& path, const struct stat& st)
{
    if (S_ISLNK(st.st_mode)) return QStringLiteral("[%1]はリンクのため書き込めません。").arg(ShownPath(path));
    if (S_ISDIR(st.st_mode)) return QStringLiteral("[%1]はフォルダのため書き込めません。").arg(ShownPath(path));
    if (!S_ISREG(st.st_mode)) return QStringLiteral("[%1]はファイルではないため書き込めません。").arg(ShownPath(path));
    return QString();
}

// How far opening the folder of a write came.
enum class Way { Done, Missing, Refused, Failed };

Way writeFail(Way how, QString* error, const QString& text)
{
    if (error) *error = text;
    return how;
}

// The folder a write goes into, opened (fd). Below the root of a living
// LinkFreeBelow, it is reached from the root one folder at a time, each
// opened without following a link; a missing folder on the way is made when
// make is set. Elsewhere the folder is opened by its path. Refused for a link
// or a file on the way below a root; Missing for a missing folder not made;
// Failed (errno's reason) for the rest.
Way openWriteFolder(const QString& folderIn, bool make, Descriptor& fd, QString* error)
{
    const QString folder = WithSlash(folderIn);
    const QString root = linkFreeRootOf(folder);
    if (root.isEmpty()) {
        const int opened = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (opened < 0) {
            const int err = errno;
            if (err == ENOENT) return writeFail(Way::Missing, error, QStringLiteral("[%1]が見つかりません。").arg(ShownPath(folder)));
            return writeFail(Way::Failed, error, QStringLiteral("[%1]を開けません（%2）。").arg(ShownPath(folder), ErrnoText(err)));
        }
        fd = Descriptor(opened);
        return Way::Done;
    }
    QString shown = WithoutSlash(root);
    const int top = ::open(QFile::encodeName(shown).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (top < 0) {
        const int err = errno;
        struct stat st {};
        if (::lstat(QFile::encodeName(shown).constData(), &st) == 0 && (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode)))
            return writeFail(Way::Refused, error, S_ISLNK(st.st_mode) ? writeRefusalOf(shown, st) : QStringLiteral("[%1]はフォルダではないため書き込めません。").arg(ShownPath(shown)));
        return writeFail(err == ENOENT ? Way::Missing : Way::Failed, error, QStringLiteral("[%1]を開けません（%2）。").arg(ShownPath(shown), ErrnoText(err)));
    }
    fd = Descriptor(top);
    for (const QString& part : folder.mid(root.size()).split(u'/', Qt::SkipEmptyParts)) {
        shown += u'/' + part;
        const QByteArray name = QFile::encodeName(part);
        int next = ::openat(fd.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && make) {
            if (g_createDirFailures > 0) {
                --g_createDirFailures;
                return writeFail(Way::Failed, error, QStringLiteral("フォルダ[%1/]を作成できません。").arg(ShownPath(shown)));
            }
            if (::mkdirat(fd.get(), name.constData(), 0777) != 0 && errno != EEXIST)
                return writeFail(Way::Failed, error, QStringLiteral("フォルダ[%1/]を作成できません（%2）。").arg(ShownPath(shown), ErrnoText(errno)));
            next = ::openat(fd.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (next < 0) {
            const int err = errno;
            struct stat st {};
            if (entryStat(fd.get(), name, st)) {
                if (S_ISLNK(st.st_mode)) return writeFail(Way::Refused, error, writeRefusalOf(shown, st));
                if (!S_ISDIR(st.st_mode)) return writeFail(Way::Refused, error, QStringLiteral("[%1]はフォルダではないため書き込めません。").arg(ShownPath(shown)));
            }
            if (err == ENOENT) return writeFail(Way::Missing, error, QStringLiteral("[%1]が見つかりません。").arg(ShownPath(shown)));
            return writeFail(Way::Failed, error, QStringLiteral("[%1]を開けません（%2）。").arg(ShownPath(shown), ErrnoText(err)));
        }
        fd = Descriptor(next);
    }
    return Way::Done;
}

// Makes the file name in dirFd: nothing may stand under the name (a link
// planted there refuses it, never followed). -1 with the reason.
int makeNewFile(int dirFd, const QByteArray& name, const QString& path, QString* error)
{
    const int fd = ::openat(dirFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    const int err = errno;
    struct stat st {};
    if (err == EEXIST && entryStat(dirFd, name, st)) {
        const QString refused = writeRefusalOf(path, st);
        fileOpsFailure(error, refused.isEmpty() ? QStringLiteral("[%1]は既にあるため作成できません。").arg(ShownPath(path)) : refused);
    } else {
        fileOpsFailure(error, QStringLiteral("[%1]を作成できません（%2）。").arg(ShownPath(path), ErrnoText(err)));
    }
    return -1;
}

// Opens the regular file name in dirFd at its end, never through a link and
// only when it has no other name (a second hard link may be a file
// elsewhere). -1 with the reason; ENOENT in *missing when nothing is there.
int openExistingFile(int dirFd, const QByteArray& name, const QString& path, bool* missing, QString* error)
{
    *missing = false;
    struct stat st {};
    if (!entryStat(dirFd, name, st)) {
        if (errno == ENOENT) {
            *missing = true;
            return -1;
        }
        fileOpsFailure(error, QStringLiteral("[%1]に書き込めません（%2）。").arg(ShownPath(path), ErrnoText(errno)));
        return -1;
    }
    QString refused = writeRefusalOf(path, st);
    if (!refused.isEmpty()) {
        fileOpsFailure(error, refused);
        return -1;
    }
    // Not blocking on a pipe put there since it was looked at: only a regular file is kept.
    Descriptor fd(::openat(dirFd, name.constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        const int err = errno;
        if (err == ENOENT) {
            *missing = true;
            return -1;
        }
        if (err == ELOOP) fileOpsFailure(error, QStringLiteral("[%1]はリンクのため書き込めません。").arg(ShownPath(path)));
        else fileOpsFailure(error, QStringLiteral("[%1]に書き込めません（%2）。").arg(ShownPath(path), ErrnoText(err)));
        return -1;
    }
    if (::fstat(fd.get(), &st) != 0) {
        fileOpsFailure(error, QStringLiteral("[%1]に書き込めません（%2）。").arg(ShownPath(path), ErrnoText(errno)));
        return -1;
    }
    refused = writeRefusalOf(path, st);
    if (refused.isEmpty() && st.st_nlink > 1)
        refused = QStringLiteral("[%1]はほかの名前からも使われているファイル（ハードリンク）のため書き込めません。").arg(ShownPath(path));
    if (!refused.isEmpty()) {
        fileOpsFailure(error, refused);
        return -1;
    }
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    return fd.take();
}

// Copies the open file in to the open file out; 0, or the errno of the first failing step.
int copyBytes(int in, int out)
{
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return w < 0 ? errno : EIO;
            done += w;
        }
    }
}

// A copy's target once made: the file, and the folder it was made in, so
// that a copy that fails removes the file it made there, never what a link
// planted on the way since then would lead a path to.
struct CopyTarget {
    Descriptor folder;
    Descriptor file;
    QByteArray name;
    void removeMade() const { ::unlinkat(folder.get(), name.constData(), 0); }
};

// What stands at a copy's target decides how the copy ends before it
// writes: nothing or a regular file (removed first) goes on (Copied); a
// folder (TargetInTheWay) or a link or another kind (TargetRefused) stops
// it, and so does what the target's folder refuses (Failed, or
// TargetRefused for a link on the way below a LinkFreeBelow root). The new
// file is then made with O_EXCL and O_NOFOLLOW (out).
CopyResult openCopyTarget(const QString& source, const QString& target, CopyTarget& out, QString* error)
{
    Descriptor& folder = out.folder;
    QString why;
    switch (openWriteFolder(SplitPath(target, 1), false, folder, &why)) {
    case Way::Done: break;
    case Way::Refused: fileOpsFailure(error, why); return CopyResult::TargetRefused;
    case Way::Missing:
    case Way::Failed: fileOpsFailure(error, QStringLiteral("[%1]のコピーに失敗しました（%2）。").arg(source, why)); return CopyResult::Failed;
    }
    out.name = QFile::encodeName(SplitPath(target, 0));
    const QByteArray& name = out.name;
    struct stat st {};
    if (entryStat(folder.get(), name, st)) {
        if (S_ISDIR(st.st_mode)) {
            fileOpsFailure(error, QStringLiteral("[%1]を削除できません。").arg(target));
            return CopyResult::TargetInTheWay;
        }
        const QString refused = writeRefusalOf(target, st);
        if (!refused.isEmpty()) {
            fileOpsFailure(error, refused);
            return CopyResult::TargetRefused;
        }
        if (::unlinkat(folder.get(), name.constData(), 0) != 0 && errno != ENOENT) {
            fileOpsFailure(error, QStringLiteral("[%1]を削除できません（%2）。").arg(target, ErrnoText(errno)));
            return CopyResult::TargetInTheWay;
        }
    }
    const int fd = makeNewFile(folder.get(), name, target, &why);
    if (fd < 0) {
        // a link planted there since it was looked at is refused as one standing there before
        fileOpsFailure(error, why);
        return entryStat(folder.get(), name, st) ? CopyResult::TargetRefused : CopyResult::Failed;
    }
    out.file = Descriptor(fd);
    return CopyResult::Copied;
}

}  // namespace

LinkFreeBelow::LinkFreeBelow(const QString& root) : root_(WithSlash(root)) { linkFreeRoots().push_back(root_); }

LinkFreeBelow::~LinkFreeBelow()
{
    auto& roots = linkFreeRoots();
    for (auto it = roots.end(); it != roots.begin();) {
        --it;
        if (*it == root_) {
            roots.erase(it);
            break;
        }
    }
}

int OpenFileForWriting(const QString& path, Opening how, QString* error)
{
    const QString name = SplitPath(path, 0);
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) {
        fileOpsFailure(error, QStringLiteral("[%1]はファイル名ではありません。").arg(ShownPath(path)));
        return -1;
    }
    Descriptor folder;
    QString why;
    if (openWriteFolder(SplitPath(path, 1), false, folder, &why) != Way::Done) {
        fileOpsFailure(error, why);
        return -1;
    }
    const QByteArray bytes = QFile::encodeName(name);
    if (how == Opening::Append) {
        bool missing = false;
        const int fd = openExistingFile(folder.get(), bytes, path, &missing, error);
        if (fd >= 0 || !missing) return fd;
    } else if (how == Opening::Replace) {
        struct stat st {};
        if (entryStat(folder.get(), bytes, st)) {
            const QString refused = writeRefusalOf(path, st);
            if (!refused.isEmpty()) {
                fileOpsFailure(error, refused);
                return -1;
            }
            if (::unlinkat(folder.get(), bytes.constData(), 0) != 0 && errno != ENOENT) {
                fileOpsFailure(error, QStringLiteral("[%1]を削除できません（%2）。").arg(ShownPath(path), ErrnoText(errno)));
                return -1;
            }
        }
    }
    return makeNewFile(folder.get(), bytes, path, error);
}

void SetCreateDirFailuresForTest(int count) { g_createDirFailures = count; }

void SetCopyFailureForTest(std::function<bool(const QString& target)> hook) { copyFailureHook() = std::move(hook); }

QString WithSlash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/')) return folder;
    return folder + u'/';
}

QString WithoutSlash(const QString& folder) { return folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder; }

QString SplitPath(const QString& path, int part)
{
    const qsizetype i = path.lastIndexOf(u'/');
    if (part == 0) return i < 0 ? path : path.mid(i + 1);
    if (part == 1) return i < 0 ? QString() : path.left(i + 1);
    return QString();
}

QString GetFolderName(const QString& path)
{
    const QString folder = WithoutSlash(QFileInfo(path).isDir() ? path : SplitPath(path, 1));
    return SplitPath(folder, 0);
}

QString CheckFileName(const QString& path, const QString& expectedEnding)
{
    if (path.isEmpty()) return QStringLiteral("ファイル名が空白です。");
    const QFileInfo fi(path);
    if (!fi.exists() || fi.isDir()) return QStringLiteral("ファイルが見つかりません。");
    if (!path.endsWith(expectedEnding, Qt::CaseInsensitive)) return QStringLiteral("ファイルが不正です。");
    return QString();
}

namespace {

// Why the folder step could not be made by mkdir (err): what stands under
// its name, or the system's reason.
QString createDirRefusal(const QString& step, int err)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(WithoutSlash(step)).constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) return QStringLiteral("フォルダ[%1]を作成できません（同じ名前のリンクがあります）。").arg(step);
        if (!S_ISDIR(st.st_mode)) return QStringLiteral("フォルダ[%1]を作成できません（同じ名前のファイルがあります）。").arg(step);
    }
    return QStringLiteral("フォルダ[%1]を作成できません（%2）。").arg(step, ErrnoText(err));
}

}  // namespace

bool CreateDir(const QString& folder, QString* error)
{
    if (!linkFreeRootOf(folder).isEmpty()) {
        // below a LinkFreeBelow root: each folder from the root opened or made without following a link
        for (int failures = 0;;) {
            Descriptor made;
            QString why;
            const Way way = openWriteFolder(folder, true, made, &why);
            if (way == Way::Done) return true;
            if (way == Way::Refused || ++failures > kCreateDirMaxFailures) return fileOpsFailure(error, why);
        }
    }
    qsizetype pos = 0;  // position after the last handled separator
    if (folder.startsWith(QLatin1String("//"))) {
        // network path: server and share are never made
        const qsizetype server = folder.indexOf(u'/', 2);
        if (server < 0) return true;
        pos = server + 1;
    }
    int failures = 0;
    while (true) {
        const qsizetype sep = folder.indexOf(u'/', pos);
        const QString step = sep < 0 ? folder : folder.left(sep + 1);
        QString why;
        if (!step.isEmpty() && step != QLatin1String("/") && !QFileInfo::exists(step)) {
            if (g_createDirFailures > 0) {
                --g_createDirFailures;
                why = QStringLiteral("フォルダ[%1]を作成できません。").arg(step);
            } else if (::mkdir(QFile::encodeName(WithoutSlash(step)).constData(), 0777) != 0 && !QFileInfo(step).isDir()) {
                why = createDirRefusal(step, errno);
            }
        }
        if (!why.isEmpty()) {
            if (++failures > kCreateDirMaxFailures) return fileOpsFailure(error, why);
            continue;  // this step again
        }
        if (sep < 0 || sep + 1 >= folder.size()) return true;
        pos = sep + 1;
    }
}

bool EnsureFolder(const QString& folder, bool create, QString* error)
{
    if (folder.trimmed().isEmpty() || !folder.endsWith(u'/')) return false;
    const QFileInfo fi(folder);
    if (fi.isDir()) return true;
    if (fi.exists()) return false;  // a file of that name: the folder cannot be made
    if (!create) return false;
    return CreateDir(folder, error);
}

bool FileDelete(const QString& path, QString* error)
{
    if (!linkFreeRootOf(SplitPath(path, 1)).isEmpty()) {
        // below a LinkFreeBelow root: the folder reached without following a link, the name removed there
        Descriptor folder;
        QString why;
        switch (openWriteFolder(SplitPath(path, 1), false, folder, &why)) {
        case Way::Done: break;
        case Way::Missing: return true;
        case Way::Refused:
        case Way::Failed: return fileOpsFailure(error, why);
        }
        const QByteArray name = QFile::encodeName(SplitPath(path, 0));
        struct stat st {};
        if (!entryStat(folder.get(), name, st))
            return errno == ENOENT || fileOpsFailure(error, QStringLiteral("[%1]を削除できません（%2）。").arg(path, ErrnoText(errno)));
        if (S_ISDIR(st.st_mode)) return fileOpsFailure(error, QStringLiteral("[%1]はフォルダのため、ファイルとして削除できません。").arg(path));
        if (::unlinkat(folder.get(), name.constData(), 0) != 0 && errno != ENOENT)
            return fileOpsFailure(error, QStringLiteral("[%1]を削除できません（%2）。").arg(path, ErrnoText(errno)));
        return true;
    }
    const QFileInfo fi(path);
    if (!fi.exists() && !fi.isSymLink()) return true;
    if (fi.isDir()) return fileOpsFailure(error, QStringLiteral("[%1]はフォルダのため、ファイルとして削除できません。").arg(path));
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        return fileOpsFailure(error, QStringLiteral("[%1]を削除できません（%2）。").arg(path, ErrnoText(errno)));
    return true;
}

bool IsPlainName(const QString& text) { return IsSinglePathComponent(text) && !text.startsWith(u'.'); }

CopyResult CopyFile(const QString& source, const QString& target, QString* error)
{
    const QFileInfo src(source);
    if (!src.exists() || src.isSymLink() || !src.isFile()) {
        fileOpsFailure(error, QStringLiteral("[%1]が見つかりません。").arg(source));
        return CopyResult::SourceMissing;
    }
    Descriptor in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.get() < 0) {
        if (errno == ENOENT || errno == ELOOP) {
            fileOpsFailure(error, QStringLiteral("[%1]が見つかりません。").arg(source));
            return CopyResult::SourceMissing;
        }
        fileOpsFailure(error, QStringLiteral("[%1]のコピーに失敗しました（%2）。").arg(source, ErrnoText(errno)));
        return CopyResult::Failed;
    }
    if (copyFailsForTest(target)) {
        fileOpsFailure(error, QStringLiteral("[%1]のコピーに失敗しました（書き込めませんでした）。").arg(source));
        return CopyResult::Failed;
    }
    CopyTarget out;
    const CopyResult opened = openCopyTarget(source, target, out, error);
    if (opened != CopyResult::Copied) return opened;
    int err = copyBytes(in.get(), out.file.get());
    if (::close(out.file.take()) != 0 && err == 0) err = errno;
    if (err == 0) return CopyResult::Copied;
    out.removeMade();
    fileOpsFailure(error, QStringLiteral("[%1]のコピーに失敗しました（%2）。").arg(source, ErrnoText(err)));
    return CopyResult::Failed;
}

bool CopyFolderTree(const QString& source, const QString& target, QString* error, HiddenEntries hidden)
{
    const QString src = WithSlash(source);
    const QString dst = WithSlash(target);
    // The source itself is never followed: a link there would copy whatever it points to.
    const QFileInfo from(WithoutSlash(src));
    if (from.isSymLink()) return fileOpsFailure(error, QStringLiteral("[%1]はリンクのためコピーしません。").arg(WithoutSlash(src)));
    if (from.exists() && !from.isDir()) return fileOpsFailure(error, QStringLiteral("[%1]はフォルダではありません。").arg(WithoutSlash(src)));
    if (!CreateDir(dst, error)) return false;
    QStringList files;
    GetFileList(src, files, QStringLiteral("*.*"), false, hidden == HiddenEntries::Files, false);
    for (const QString& f : files)
        if (CopyFile(f, dst + f.mid(src.size()), error) != CopyResult::Copied) return false;
    QStringList subs;
    GetDataFolderList(src, subs);
    for (const QString& s : subs)
        if (!CopyFolderTree(s, dst + s.mid(src.size()), error, hidden)) return false;
    return true;
}

// ---------------------------------------------------------------- a folder from outside

namespace {

// How far a step below an outside folder came.
enum class Reach { Done, Missing, Refused, Failed };


// The deepest a copied or listed tree of an outside folder goes.
constexpr int kOutsideMaxDepth = 64;
constexpr qsizetype kOutsideChunk = 1 << 16;

Reach outsideStop(Reach how, QString* error, const QString& text)
{
    if (error) *error = text;
    return how;
}

Reach outsideLink(QString* error, const QString& path) { return outsideStop(Reach::Refused, error, QStringLiteral("[%1]はリンクのため読み込めません。").arg(path)); }

// A file of more names than one (a hard link) may be a file outside the
// folder under a second name: refused as a link is.
Reach outsideHardLink(QString* error, const QString& path)
{
    return outsideStop(Reach::Refused, error, QStringLiteral("[%1]はほかの名前からも使われているファイル（ハードリンク）のため読み込めません。").arg(path));
}

Reach outsideHidden(QString* error, const QString& path)
{
    return outsideStop(Reach::Refused, error, QStringLiteral("[%1]は「.」で始まる名前のため読み込めません。").arg(path));
}

// What stands under name in the folder dirFd (-1: name is a path), found
// without following a link; Refused for a link or an entry that is neither a
// regular file nor a folder.
Reach outsideEntry(int dirFd, const QByteArray& name, const QString& path, EntryKind& kind, QString* error)
{
    struct stat st {};
    const int at = ::fstatat(dirFd < 0 ? AT_FDCWD : dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW);
    if (at != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            kind = EntryKind::Missing;
            return Reach::Done;
        }
        return outsideStop(Reach::Failed, error, QStringLiteral("[%1]を読み込めません（%2）。").arg(path, ErrnoText(errno)));
    }
    if (S_ISLNK(st.st_mode)) return outsideLink(error, path);
    if (S_ISDIR(st.st_mode)) {
        kind = EntryKind::Folder;
        return Reach::Done;
    }
    if (S_ISREG(st.st_mode)) {
        if (st.st_nlink > 1) return outsideHardLink(error, path);
        kind = EntryKind::File;
        return Reach::Done;
    }
    return outsideStop(Reach::Refused, error, QStringLiteral("[%1]はファイルでもフォルダでもないため読み込めません。").arg(path));
}

// Opens the folder name of dirFd (-1: name is a path) without following a link.
Reach outsideOpenFolder(int dirFd, const QByteArray& name, const QString& path, Descriptor& out, QString* error)
{
    const int fd = ::openat(dirFd < 0 ? AT_FDCWD : dirFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        out = Descriptor(fd);
        return Reach::Done;
    }
    const int opened = errno;
    EntryKind kind = EntryKind::Missing;
    const Reach found = outsideEntry(dirFd, name, path, kind, error);
    if (found != Reach::Done) return found;
    if (kind == EntryKind::Missing) return Reach::Missing;
    if (kind == EntryKind::File) return outsideStop(Reach::Refused, error, QStringLiteral("[%1]はフォルダではありません。").arg(path));
    return outsideStop(Reach::Failed, error, QStringLiteral("[%1]を開けません（%2）。").arg(path, ErrnoText(opened)));
}

// The names of a folder's entries, in name order; false when the folder cannot be listed.
bool outsideNames(int dirFd, const QString& path, std::vector<QByteArray>& names, QString* error)
{
    names.clear();
    const int listed = ::dup(dirFd);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0) ::close(listed);
        if (error) *error = QStringLiteral("[%1]を読み込めません（%2）。").arg(path, ErrnoText(errno));
        return false;
    }
    ::rewinddir(dir);
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return true;
}

// The name of an entry as text; Refused when it is hidden or no plain name
// (also when its bytes are not a name of this system's encoding).
Reach outsideName(const QByteArray& bytes, const QString& folderPath, QString& name, QString* error)
{
    name = QFile::decodeName(bytes);
    if (QFile::encodeName(name) != bytes)
        return outsideStop(Reach::Refused, error, QStringLiteral("[%1]にある名前を読み取れないため読み込めません。").arg(folderPath));
    if (name.startsWith(u'.')) return outsideHidden(error, folderPath + name);
    if (!IsSinglePathComponent(name))
        return outsideStop(Reach::Refused, error, QStringLiteral("[%1]はファイル名として使えないため読み込めません。").arg(folderPath + name));
    return Reach::Done;
}

// Why a file over the bound of maxBytes is not read.
Reach outsideTooLarge(QString* error, const QString& path, qint64 maxBytes)
{
    return outsideStop(Reach::Refused, error,
                       QStringLiteral("[%1]は大きすぎるため読み込めません（読み込めるのは%2バイトまでです）。").arg(path, QLocale(QLocale::English).toString(maxBytes)));
}

// Reads the open regular file fd whole into sink, in pieces; a file over
// maxBytes (its size before the read, or the bytes it gives) is refused
// before a byte of it is handed on beyond the bound (a negative maxBytes: no bound).
Reach outsideRead(int fd, const QString& path, const std::function<bool(const QByteArray&)>& sink, QString* error, qint64 maxBytes = -1)
{
    if (maxBytes >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size > maxBytes) return outsideTooLarge(error, path, maxBytes);
    }
    QByteArray chunk(kOutsideChunk, Qt::Uninitialized);
    qint64 total = 0;
    while (true) {
        const ssize_t n = ::read(fd, chunk.data(), static_cast<size_t>(chunk.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return outsideStop(Reach::Failed, error, QStringLiteral("[%1]を読み込めません（%2）。").arg(path, ErrnoText(errno)));
        if (n == 0) return Reach::Done;
        total += n;
        if (maxBytes >= 0 && total > maxBytes) return outsideTooLarge(error, path, maxBytes);  // it grew while it was read
        if (!sink(QByteArray(chunk.constData(), n))) return Reach::Failed;
    }
}

// Opens the regular file name of dirFd without following a link. What is
// not a regular file is never opened (a device or a pipe may act on an open).
Reach outsideOpenFile(int dirFd, const QByteArray& name, const QString& path, Descriptor& out, QString* error)
{
    EntryKind kind = EntryKind::Missing;
    const Reach found = outsideEntry(dirFd, name, path, kind, error);
    if (found != Reach::Done) return found;
    if (kind == EntryKind::Missing) return outsideStop(Reach::Missing, error, QStringLiteral("[%1]が見つかりません。").arg(path));
    if (kind == EntryKind::Folder) return outsideStop(Reach::Refused, error, QStringLiteral("[%1]はファイルではありません。").arg(path));
    const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return outsideStop(Reach::Missing, error, QStringLiteral("[%1]が見つかりません。").arg(path));
        if (errno == ELOOP) return outsideLink(error, path);  // made a link since it was looked at
        return outsideStop(Reach::Failed, error, QStringLiteral("[%1]を読み込めません（%2）。").arg(path, ErrnoText(errno)));
    }
    out = Descriptor(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return outsideStop(Reach::Failed, error, QStringLiteral("[%1]を読み込めません（%2）。").arg(path, ErrnoText(errno)));
    if (!S_ISREG(st.st_mode)) return outsideStop(Reach::Refused, error, QStringLiteral("[%1]はファイルではありません。").arg(path));
    if (st.st_nlink > 1) return outsideHardLink(error, path);  // linked since it was looked at
    return Reach::Done;
}

// Writes the open file fd over target, as CopyFile writes its target (a
// link or another kind there refused, never followed nor removed).
CopyResult outsideWrite(int fd, const QString& source, const QString& target, QString* error)
{
    CopyTarget out;
    const CopyResult opened = openCopyTarget(source, target, out, error);
    if (opened != CopyResult::Copied) return opened;
    QString why;
    const bool refused = copyFailsForTest(target);
    int err = 0;
    const Reach read = outsideRead(fd, source, [&](const QByteArray& bytes) {
        for (qsizetype done = 0; !refused && err == 0 && done < bytes.size();) {
            const ssize_t w = ::write(out.file.get(), bytes.constData() + done, size_t(bytes.size() - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) err = w < 0 ? errno : EIO;
            else done += w;
        }
        return !refused && err == 0;
    }, &why);
    if (::close(out.file.take()) != 0 && err == 0 && read == Reach::Done) err = errno;
    if (read == Reach::Done && err == 0) return CopyResult::Copied;
    if (refused) why = QStringLiteral("書き込めませんでした");
    else if (err != 0) why = ErrnoText(err);
    out.removeMade();
    fileOpsFailure(error, QStringLiteral("[%1]のコピーに失敗しました（%2）。").arg(source, why));
    return CopyResult::Failed;
}

// Copies the open folder dirFd (shown as path, ending in "/") into target;
// with an empty target, only walks it for what a copy would refuse.
bool outsideCopyFolder(int dirFd, const QString& path, const QString& target, int depth, QString* error)
{
    const bool copy = !target.isEmpty();
    if (depth > kOutsideMaxDepth)
        return fileOpsFailure(error, QStringLiteral("[%1]はフォルダの階層が%2を超えるため読み込めません。").arg(path).arg(kOutsideMaxDepth));
    if (copy && !CreateDir(target, error)) return false;
    std::vector<QByteArray> names;
    if (!outsideNames(dirFd, path, names, error)) return false;
    for (const QByteArray& bytes : names) {
        QString name;
        if (outsideName(bytes, path, name, error) != Reach::Done) return false;
        EntryKind kind = EntryKind::Missing;
        if (outsideEntry(dirFd, bytes, path + name, kind, error) != Reach::Done) return false;
        if (kind == EntryKind::Folder) {
            Descriptor sub;
            if (outsideOpenFolder(dirFd, bytes, path + name, sub, error) != Reach::Done) return false;
            if (!outsideCopyFolder(sub.get(), path + name + u'/', copy ? target + name + u'/' : QString(), depth + 1, error)) return false;
        } else if (kind == EntryKind::File && copy) {
            Descriptor file;
            if (outsideOpenFile(dirFd, bytes, path + name, file, error) != Reach::Done) return false;
            if (outsideWrite(file.get(), path + name, target + name, error) != CopyResult::Copied) return false;
        }
        // Missing: taken away since the listing; nothing to copy.
    }
    return true;
}

// The components of a path below an outside folder.
QStringList outsideParts(const QString& relative) { return relative.split(u'/', Qt::SkipEmptyParts); }

// The folder of the first count components of relative, opened from the root
// one component at a time; shown is its path.
Reach outsideOpenChain(const QString& root, const QStringList& parts, qsizetype count, Descriptor& fd, QString& shown, QString* error)
{
    shown = WithoutSlash(root);
    const QString rootName = SplitPath(shown, 0);
    if (rootName.startsWith(u'.')) return outsideHidden(error, shown);
    Reach reach = outsideOpenFolder(-1, QFile::encodeName(shown), shown, fd, error);
    for (qsizetype i = 0; reach == Reach::Done && i < count; ++i) {
        const QString& part = parts.at(i);
        shown += u'/' + part;
        if (!IsPlainName(part)) return part.startsWith(u'.') ? outsideHidden(error, shown) : outsideStop(Reach::Refused, error, QStringLiteral("[%1]はファイル名として使えないため読み込めません。").arg(shown));
        Descriptor next;
        reach = outsideOpenFolder(fd.get(), QFile::encodeName(part), shown, next, error);
        fd = std::move(next);
    }
    return reach;
}

// The folder at relative, opened as outsideOpenChain opens it.
Reach outsideOpenFolderAt(const QString& root, const QString& relative, Descriptor& fd, QString& shown, QString* error)
{
    const QStringList parts = outsideParts(relative);
    return outsideOpenChain(root, parts, parts.size(), fd, shown, error);
}

// The parent folder of the file at relative, opened as outsideOpenChain
// opens it, and the file's name; Refused for a hidden or unusable name.
Reach outsideOpenParent(const QString& root, const QString& relative, Descriptor& fd, QString& name, QString& shown, QString* error)
{
    const QStringList parts = outsideParts(relative);
    if (parts.isEmpty()) return outsideStop(Reach::Refused, error, QStringLiteral("[%1]はファイルではありません。").arg(WithoutSlash(root)));
    QString folder;
    const Reach reach = outsideOpenChain(root, parts, parts.size() - 1, fd, folder, error);
    name = parts.last();
    shown = folder + u'/' + name;
    if (reach == Reach::Missing) return outsideStop(Reach::Missing, error, QStringLiteral("[%1]が見つかりません。").arg(shown));
    if (reach != Reach::Done) return reach;
    if (!IsPlainName(name))
        return name.startsWith(u'.') ? outsideHidden(error, shown)
                                     : outsideStop(Reach::Refused, error, QStringLiteral("[%1]はファイル名として使えないため読み込めません。").arg(shown));
    return Reach::Done;
}

// The regular file at relative, opened from the root.
Reach outsideOpenRelative(const QString& root, const QString& relative, Descriptor& file, QString& shown, QString* error)
{
    Descriptor folder;
    QString name;
    const Reach reach = outsideOpenParent(root, relative, folder, name, shown, error);
    if (reach != Reach::Done) return reach;
    return outsideOpenFile(folder.get(), QFile::encodeName(name), shown, file, error);
}

}  // namespace

OutsideFolder::OutsideFolder(const QString& root) : root_(WithSlash(root)) {}

bool OutsideFolder::kindOf(const QString& relative, EntryKind& kind, QString* error) const
{
    kind = EntryKind::Missing;
    const QStringList parts = outsideParts(relative);
    Descriptor fd;
    QString shown;
    if (parts.isEmpty()) {
        const Reach reach = outsideOpenChain(root_, parts, 0, fd, shown, error);
        if (reach == Reach::Done) kind = EntryKind::Folder;
        return reach == Reach::Done || reach == Reach::Missing;
    }
    QString name;
    const Reach reach = outsideOpenParent(root_, relative, fd, name, shown, error);
    if (reach == Reach::Missing) return true;
    if (reach != Reach::Done) return false;
    return outsideEntry(fd.get(), QFile::encodeName(name), shown, kind, error) == Reach::Done;
}

bool OutsideFolder::readFile(const QString& relative, const std::function<bool(const QByteArray&)>& sink, QString* error, qint64 maxBytes) const
{
    Descriptor file;
    QString shown;
    if (outsideOpenRelative(root_, relative, file, shown, error) != Reach::Done) return false;
    return outsideRead(file.get(), shown, sink, error, maxBytes) == Reach::Done;
}

bool OutsideFolder::readFile(const QString& relative, QByteArray& bytes, qint64 maxBytes, QString* error) const
{
    bytes.clear();
    return readFile(relative, [&bytes](const QByteArray& piece) {
        bytes += piece;
        return true;
    }, error, maxBytes);
}

CopyResult OutsideFolder::copyFile(const QString& relative, const QString& target, QString* error) const
{
    Descriptor file;
    QString shown;
    switch (outsideOpenRelative(root_, relative, file, shown, error)) {
    case Reach::Done: break;
    case Reach::Missing: return CopyResult::SourceMissing;
    case Reach::Refused: return CopyResult::Refused;
    case Reach::Failed: return CopyResult::Failed;
    }
    return outsideWrite(file.get(), shown, target, error);
}

bool OutsideFolder::copyFolder(const QString& relative, const QString& target, QString* error) const
{
    Descriptor fd;
    QString shown;
    const Reach reach = outsideOpenFolderAt(root_, relative, fd, shown, error);
    if (reach == Reach::Missing) return CreateDir(WithSlash(target), error);  // nothing to copy: an empty target
    if (reach != Reach::Done) return false;
    return outsideCopyFolder(fd.get(), shown + u'/', WithSlash(target), 0, error);
}

bool OutsideFolder::checkFolder(const QString& relative, QString* error) const
{
    Descriptor fd;
    QString shown;
    const Reach reach = outsideOpenFolderAt(root_, relative, fd, shown, error);
    if (reach == Reach::Missing) return true;
    if (reach != Reach::Done) return false;
    return outsideCopyFolder(fd.get(), shown + u'/', QString(), 0, error);
}

bool OutsideFolder::subFolders(const QString& relative, QStringList& names, QString* error) const
{
    Descriptor fd;
    QString shown;
    const Reach reach = outsideOpenFolderAt(root_, relative, fd, shown, error);
    if (reach == Reach::Missing) return true;
    if (reach != Reach::Done) return false;
    std::vector<QByteArray> entries;
    if (!outsideNames(fd.get(), shown, entries, error)) return false;
    const QString folder = shown + u'/';
    for (const QByteArray& bytes : entries) {
        QString name;
        EntryKind kind = EntryKind::Missing;
        if (outsideName(bytes, folder, name, error) != Reach::Done || outsideEntry(fd.get(), bytes, folder + name, kind, error) != Reach::Done)
            return false;
        if (kind == EntryKind::Folder) names << name;
    }
    return true;
}


void GetDataFolderList(const QString& folder, QStringList& list)
{
    const QString base = WithSlash(folder);
    const QDir dir(base);
    if (!dir.exists()) return;
    const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo& e : entries) list << base + e.fileName() + u'/';
}

void GetFileList(const QString& folder, QStringList& list, const QString& pattern, bool recurse, bool hidden, bool yield)
{
    const QString base = WithSlash(folder);
    const QDir dir(base);
    if (!dir.exists()) return;
    QDir::Filters filters = QDir::Files | QDir::NoSymLinks;
    if (hidden) filters |= QDir::Hidden | QDir::System;
    const QFileInfoList files = dir.entryInfoList(fileOpsNameFilters(pattern), filters, QDir::Name);
    for (const QFileInfo& f : files) {
        if (yield) QCoreApplication::processEvents();
        list << base + f.fileName();
    }
    if (!recurse) return;
    QDir::Filters dirs = QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    if (hidden) dirs |= QDir::Hidden;
    for (const QFileInfo& d : dir.entryInfoList(dirs, QDir::Name))
        GetFileList(base + d.fileName(), list, pattern, true, hidden, false);
}

}  // namespace fendle::os
