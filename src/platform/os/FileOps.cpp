#include "platform/os/FileOps.h"

#include "platform/os/FailureReasons.h"
#include "platform/os/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// What stands in the way of a copy's target (a file or a link, never followed)
// goes; false when it cannot (a folder of that name, a folder that may not change).
bool removeInTheWay(const QString& target, QString* error)
{
    const QFileInfo dst(target);
    if ((dst.exists() || dst.isSymLink()) && !QFile::remove(target))
        return fileOpsFailure(error, QStringLiteral("[%1]を削除できません。").arg(target));
    return true;
}

// A name pattern of the listings ("*.*" for all) as a filter list.
QStringList fileOpsNameFilters(const QString& pattern)
{
    if (pattern.isEmpty() || pattern == QStringLiteral("*.*") || pattern == QStringLiteral("*")) return {};
    return {pattern};
}

}  // namespace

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

bool CreateDir(const QString& folder, QString* error)
{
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
            } else if (!QDir().mkdir(step)) {
                why = QStringLiteral("フォルダ[%1]を作成できません（パスが見つからないか、同じ名前のファイルがあります）。").arg(step);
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
    const QFileInfo fi(path);
    if (!fi.exists() && !fi.isSymLink()) return true;
    if (fi.isDir())
        return fileOpsFailure(error, QStringLiteral("[%1]はフォルダのため、ファイルとして削除できません。").arg(path));
    QFile f(path);
    if (!f.remove()) return fileOpsFailure(error, QStringLiteral("[%1]を削除できません（%2）。").arg(path, f.errorString()));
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
    if (!removeInTheWay(target, error)) return CopyResult::TargetInTheWay;
    QFile in(source);
    if (copyFailsForTest(target)) {
        fileOpsFailure(error, QStringLiteral("[%1]のコピーに失敗しました（書き込めませんでした）。").arg(source));
        return CopyResult::Failed;
    }
    if (!in.copy(target)) {
        fileOpsFailure(error, QStringLiteral("[%1]のコピーに失敗しました（%2）。").arg(source, in.errorString()));
        return CopyResult::Failed;
    }
    return CopyResult::Copied;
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

private:
    int fd_ = -1;
};

// The deepest a copied or listed tree of an outside folder goes.
constexpr int kOutsideMaxDepth = 64;
constexpr qsizetype kOutsideChunk = 1 << 16;

Reach outsideStop(Reach how, QString* error, const QString& text)
{
    if (error) *error = text;
    return how;
}

Reach outsideLink(QString* error, const QString& path) { return outsideStop(Reach::Refused, error, QStringLiteral("[%1]はリンクのため読み込めません。").arg(path)); }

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

// Reads the open regular file fd whole into sink.
Reach outsideRead(int fd, const QString& path, const std::function<bool(const QByteArray&)>& sink, QString* error)
{
    QByteArray chunk(kOutsideChunk, Qt::Uninitialized);
    while (true) {
        const ssize_t n = ::read(fd, chunk.data(), static_cast<size_t>(chunk.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return outsideStop(Reach::Failed, error, QStringLiteral("[%1]を読み込めません（%2）。").arg(path, ErrnoText(errno)));
        if (n == 0) return Reach::Done;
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
    return Reach::Done;
}

// Writes the open file fd over target; TargetInTheWay or Failed as CopyFile says them.
CopyResult outsideWrite(int fd, const QString& source, const QString& target, QString* error)
{
    if (!removeInTheWay(target, error)) return CopyResult::TargetInTheWay;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fileOpsFailure(error, QStringLiteral("[%1]のコピーに失敗しました（%2）。").arg(source, out.errorString()));
        return CopyResult::Failed;
    }
    QString why;
    const bool refused = copyFailsForTest(target);
    const Reach read = outsideRead(fd, source, [&](const QByteArray& bytes) { return !refused && out.write(bytes) == bytes.size(); }, &why);
    if (refused) why = QStringLiteral("書き込めませんでした");
    if (read == Reach::Done && out.flush()) {
        out.close();
        return CopyResult::Copied;
    }
    if (why.isEmpty()) why = out.errorString();
    out.close();
    out.remove();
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

bool OutsideFolder::readFile(const QString& relative, const std::function<bool(const QByteArray&)>& sink, QString* error) const
{
    Descriptor file;
    QString shown;
    if (outsideOpenRelative(root_, relative, file, shown, error) != Reach::Done) return false;
    return outsideRead(file.get(), shown, sink, error) == Reach::Done;
}

bool OutsideFolder::readFile(const QString& relative, QByteArray& bytes, QString* error) const
{
    bytes.clear();
    return readFile(relative, [&bytes](const QByteArray& piece) {
        bytes += piece;
        return true;
    }, error);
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
