#include "checktool/exchange/ExchangeFiles.h"

#include "checktool/shell/ToolState.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "platform/db/Db.h"
#include "platform/text/Cp932.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace fendle::quandel {

ExchangeLog::ExchangeLog(const QString& path) : previous_(AppLog())
{
    log_.setLogFile(path);
    log_.setLogFlag(true);
    log_.LogFileDelete();
    SetAppLog(&log_);
}

ExchangeLog::~ExchangeLog() { SetAppLog(previous_); }

void ExchangeLog::rule(bool timeAfter)
{
    log_.setLogOutDate(false);
    log_.setLogOutTime(false);
    log_.SetLogMsg(QString(100, u'-'));
    log_.setLogOutTime(timeAfter);
}

namespace {

void exchangeFilesLogLine(const QString& text)
{
    if (c_Log_40* log = AppLog()) log->SetLogMsg(text);
}

// A name pattern of the routines ("*.*" for all) as a filter list.
QStringList nameFilters(const QString& pattern)
{
    if (pattern.isEmpty() || pattern == QStringLiteral("*.*") || pattern == QStringLiteral("*")) return {};
    return {pattern};
}

constexpr int kRemoveTries = 20;

}  // namespace

QString WithSlash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/')) return folder;
    return folder + u'/';
}

void GetDataFolderList(const QString& folder, QStringList& list)
{
    const QString base = WithSlash(folder);
    QDir dir(base);
    if (!dir.exists()) return;
    const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo& e : entries) list << base + e.fileName() + u'/';
}

void GetFileList(const QString& folder, QStringList& list, const QString& pattern, bool recurse, bool hidden, bool yield)
{
    const QString base = WithSlash(folder);
    QDir dir(base);
    if (!dir.exists()) return;
    QDir::Filters filters = QDir::Files | QDir::NoSymLinks;
    if (hidden) filters |= QDir::Hidden | QDir::System;
    const QFileInfoList files = dir.entryInfoList(nameFilters(pattern), filters, QDir::Name);
    for (const QFileInfo& f : files) {
        if (yield) QCoreApplication::processEvents();
        list << base + f.fileName();
    }
    if (!recurse) return;
    QDir::Filters dirs = QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    if (hidden) dirs |= QDir::Hidden;
    for (const QFileInfo& d : dir.entryInfoList(dirs, QDir::Name)) GetFileList(base + d.fileName(), list, pattern, true, hidden, false);
}

QString GetFolderName(const QString& path)
{
    QString p = QFileInfo(path).isDir() ? path : SplitPath(path, 1);
    if (p.endsWith(u'/')) p.chop(1);
    const int slash = p.lastIndexOf(u'/');
    return slash < 0 ? p : p.mid(slash + 1);
}

bool ReadTextFile(const QString& path, QStringList& lines)
{
    lines = QStringList{QString()};
    if (!QFileInfo(path).isFile()) return false;
    QString text, error;
    if (!cp932::readFile(path, text, &error)) {
        ShowErrorMessage(error, vbCritical, true, true);
        return false;
    }
    if (text.isEmpty()) return true;
    // The lines between CR LF pairs (a CR or LF alone stays in its line), as
    // split at "\r\n" gives them; the search runs for the CR alone.
    QStringList parts;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype scan = 0;;) {
        const qsizetype cr = text.indexOf(u'\r', scan);
        if (cr < 0) break;
        if (cr + 1 < n && text.at(cr + 1) == u'\n') {
            parts << text.mid(start, cr - start);
            start = scan = cr + 2;
        } else {
            scan = cr + 1;
        }
    }
    parts << text.mid(start);
    if (parts.last().isEmpty()) parts.removeLast();
    lines << parts;
    return true;
}

QString GetImageFolderName(int kind)
{
    RecordsetPtr rs;
    if (!OpenRecordsetDb(AppDb.MasterDb, QStringLiteral("エクスポート画像フォルダ"), rs,
                         QStringLiteral("SELECT * FROM エクスポート画像フォルダ WHERE 種別コード = ?"), true, kRsReadOnly,
                         {Value(kind)}))
        return QString();
    QString name;
    try {
        if (!rs->Eof()) name = rs->Fields(QStringLiteral("フォルダ名")).StrOr().trimmed();
    } catch (const VbError&) {
        name.clear();
    }
    CloseRecordset(rs);
    // The name becomes part of a path: one component or nothing.
    if (name.isEmpty() || !IsSinglePathComponent(name)) return QString();
    return name + u'/';
}

bool CopyOneFile(const QString& source, const QString& target, long n)
{
    const QFileInfo src(source);
    if (!src.exists() || src.isSymLink() || !src.isFile()) {
        exchangeFilesLogLine(QStringLiteral("\t%1件目: File[%2]が見つかりません。").arg(n).arg(source));
        return false;
    }
    const QFileInfo dst(target);
    if ((dst.exists() || dst.isSymLink()) && !QFile::remove(target)) {
        // The old file stays in the way: say which one, rather than a copy that fails for no reason given.
        exchangeFilesLogLine(QStringLiteral("\t%1件目: File[%2]を削除できないため、コピーできませんでした。").arg(n).arg(target));
        ShowErrorMessage(QStringLiteral("[%1]を削除できません。\r\nファイルが使用されていないか、書き込みが許可されているかご確認ください。").arg(target),
                         vbCritical, true, ToolState().RunShowErrorFlag);
        return false;
    }
    if (!QFile::copy(source, target)) {
        exchangeFilesLogLine(QStringLiteral("\t%1件目: File[%2]のコピーに失敗しました。").arg(n).arg(source));
        return false;
    }
    return true;
}

bool CopyFolderTree(const QString& source, const QString& target)
{
    const QString src = WithSlash(source);
    const QString dst = WithSlash(target);
    QStringList files;
    GetFileList(src, files, QStringLiteral("*.*"), false, true, false);
    bool failed = false;
    if (CreateDir(dst)) {
        long n = 0;
        for (const QString& f : files) {
            if (!CopyOneFile(f, dst + f.mid(src.size()), ++n)) {
                failed = true;
                break;
            }
        }
    }
    QStringList subs;
    GetDataFolderList(src, subs);
    for (const QString& s : subs) {
        const QString sub = dst + s.mid(src.size());
        if (!CreateDir(sub)) continue;
        if (!CopyFolderTree(s, sub)) return false;
    }
    return !failed;
}

bool FolderDelete(const QString& folder)
{
    const QString base = WithSlash(folder);
    const QFileInfo self(base.left(base.size() - 1));
    if (self.isSymLink()) return QFile::remove(self.absoluteFilePath());
    QDir dir(base);
    if (!dir.exists()) return true;
    // Files and links first (a link to a folder is removed, never entered).
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& e : entries) {
        if (e.isSymLink() || !e.isDir()) {
            if (!QFile::remove(e.absoluteFilePath())) {
                ShowErrorMessage(QStringLiteral("[%1]の削除に失敗しました。").arg(e.absoluteFilePath()) +
                                     QStringLiteral("\r\n\r\n<FolderDelete>"),
                                 vbCritical, true, true);
                return false;
            }
        }
    }
    for (const QFileInfo& e : entries)
        if (e.isDir() && !e.isSymLink() && !FolderDelete(e.absoluteFilePath() + u'/')) return false;
    for (int attempt = 0; attempt < kRemoveTries; ++attempt) {
        if (QDir().rmdir(base) || !QFileInfo::exists(base)) return true;
        QCoreApplication::processEvents();
    }
    ShowErrorMessage(QStringLiteral("[%1]の削除に失敗しました。").arg(base) + QStringLiteral("\r\n\r\n<FolderDelete>"),
                     vbCritical, true, true);
    return false;
}

int CountUnrepresentable(const QString& text) { return cp932::countUnrepresentable(text); }

QString UnrepresentableNames(const QString& text)
{
    QStringList names;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        uint code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text.at(i + 1));
            ++i;
        } else if (cp932::isRepresentable(c)) {
            continue;
        }
        names << QStringLiteral("U+") + QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
    }
    return names.join(u' ');
}

bool ExchangeTextFile::Open(const QString& path, bool append)
{
    Close();
    unrepresentable_ = 0;
    file_.setFileName(path);
    return file_.open(append ? (QIODevice::WriteOnly | QIODevice::Append) : (QIODevice::WriteOnly | QIODevice::Truncate));
}

bool ExchangeTextFile::WriteLine(QStringView text)
{
    if (!file_.isOpen()) return false;
    // One pass: a character outside the code page is one "?", also when it takes two UTF-16 units.
    line_.resize(0);
    unrepresentable_ += cp932::appendEncoded(text, line_);
    line_.append("\r\n", 2);
    return file_.write(line_) == line_.size();
}

void ExchangeTextFile::Close()
{
    if (file_.isOpen()) file_.close();
}

}  // namespace fendle::quandel
