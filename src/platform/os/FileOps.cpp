#include "platform/os/FileOps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fendle::os {

namespace {

int g_createDirFailures = 0;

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

}  // namespace

void SetCreateDirFailuresForTest(int count) { g_createDirFailures = count; }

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

CopyResult CopyFile(const QString& source, const QString& target, QString* error)
{
    const QFileInfo src(source);
    if (!src.exists() || src.isSymLink() || !src.isFile()) {
        fileOpsFailure(error, QStringLiteral("[%1]が見つかりません。").arg(source));
        return CopyResult::SourceMissing;
    }
    const QFileInfo dst(target);
    if ((dst.exists() || dst.isSymLink()) && !QFile::remove(target)) {
        fileOpsFailure(error, QStringLiteral("[%1]を削除できません。").arg(target));
        return CopyResult::TargetInTheWay;
    }
    QFile in(source);
    if (!in.copy(target)) {
        fileOpsFailure(error, QStringLiteral("[%1]のコピーに失敗しました（%2）。").arg(source, in.errorString()));
        return CopyResult::Failed;
    }
    return CopyResult::Copied;
}

bool CopyFolderTree(const QString& source, const QString& target, QString* error)
{
    const QString src = WithSlash(source);
    const QString dst = WithSlash(target);
    if (!CreateDir(dst, error)) return false;
    QStringList files;
    GetFileList(src, files, QStringLiteral("*.*"), false, true, false);
    for (const QString& f : files)
        if (CopyFile(f, dst + f.mid(src.size()), error) != CopyResult::Copied) return false;
    QStringList subs;
    GetDataFolderList(src, subs);
    for (const QString& s : subs)
        if (!CopyFolderTree(s, dst + s.mid(src.size()), error)) return false;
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
