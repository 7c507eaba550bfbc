#include "checktool/exchange/ExchangeFiles.h"

#include "checktool/shell/ToolState.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "platform/db/Db.h"
#include "platform/os/FileOps.h"
#include "platform/text/Cp932.h"

#include <QFileInfo>

namespace fendle::quandel {

namespace {
ExchangeLog* g_currentExchangeLog = nullptr;
}  // namespace

ExchangeLog::ExchangeLog(const QString& path) : previous_(AppLog()), outer_(g_currentExchangeLog)
{
    log_.setLogFile(path);
    log_.setLogFlag(true);
    log_.LogFileDelete();
    SetAppLog(&log_);
    g_currentExchangeLog = this;
}

ExchangeLog::~ExchangeLog()
{
    SetAppLog(previous_);
    g_currentExchangeLog = outer_;
}

ExchangeLog* ExchangeLog::Current() { return g_currentExchangeLog; }

void ExchangeLog::stop(const QString& text)
{
    log_.SetLogMsg(u'\t' + text);
    if (cause_.isEmpty()) cause_ = place_.isEmpty() ? text : place_ + QStringLiteral("\r\n") + text;
}

void LogCause(const QString& text)
{
    if (ExchangeLog* log = ExchangeLog::Current())
        log->stop(text);
    else if (c_Log_40* app = AppLog())
        app->SetLogMsg(u'\t' + text);
}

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

}  // namespace

namespace {

// text's lines between CR LF pairs, appended to lines.
void SplitCrLfLines(const QString& text, QStringList& lines)
{
    if (text.isEmpty()) return;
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
}

}  // namespace

bool ReadTextFile(const QString& path, QStringList& lines)
{
    lines = QStringList{QString()};
    if (!QFileInfo(path).isFile()) return false;
    QString text, error;
    if (!cp932::readFile(path, text, &error)) {
        ShowErrorMessage(error, vbCritical, true, true);
        return false;
    }
    SplitCrLfLines(text, lines);
    return true;
}

bool ReadTextFile(const os::OutsideFolder& set, const QString& relative, QStringList& lines, QString* why)
{
    lines = QStringList{QString()};
    QByteArray bytes;
    if (!set.readFile(relative, bytes, why)) return false;
    SplitCrLfLines(cp932::decode(bytes), lines);
    return true;
}

QString GetImageFolderName(int kind, bool* failed)
{
    if (failed) *failed = false;
    RecordsetPtr rs;
    if (!OpenRecordsetDb(AppDb.MasterDb, QStringLiteral("エクスポート画像フォルダ"), rs,
                         QStringLiteral("SELECT * FROM エクスポート画像フォルダ WHERE 種別コード = ?"), true, kRsReadOnly,
                         {Value(kind)})) {
        if (failed) *failed = true;
        return QString();
    }
    QString name;
    try {
        if (!rs->Eof()) name = rs->Fields(QStringLiteral("フォルダ名")).StrOr().trimmed();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<GetImageFolderName>"), vbCritical, true, ToolState().RunShowErrorFlag);
        if (failed) *failed = true;
        name.clear();
    }
    CloseRecordset(rs);
    // The name becomes part of a path: one component or nothing.
    if (name.isEmpty() || !IsSinglePathComponent(name)) return QString();
    return name + u'/';
}

void SayCopyResult(os::CopyResult result, const QString& why, const QString& source, const QString& target, long n)
{
    switch (result) {
    case os::CopyResult::Copied:
        return;
    case os::CopyResult::SourceMissing:
        exchangeFilesLogLine(QStringLiteral("\t%1件目: File[%2]が見つかりません。").arg(n).arg(source));
        return;
    case os::CopyResult::TargetInTheWay:
        // The old file stays in the way: say which one, rather than a copy that fails for no reason given.
        exchangeFilesLogLine(QStringLiteral("\t%1件目: File[%2]を削除できないため、コピーできませんでした。").arg(n).arg(target));
        ShowErrorMessage(why + QStringLiteral("\r\nファイルが使用されていないか、書き込みが許可されているかご確認ください。"), vbCritical, true,
                         ToolState().RunShowErrorFlag);
        return;
    case os::CopyResult::Refused:
        // A set that holds a link or a hidden name on the picture's way is damaged: that stops the run.
        LogCause(QStringLiteral("%1件目: %2").arg(n).arg(why));
        return;
    case os::CopyResult::Failed:
        break;
    }
    exchangeFilesLogLine(QStringLiteral("\t%1件目: File[%2]のコピーに失敗しました。").arg(n).arg(source));
}

bool CopyOneFile(const QString& source, const QString& target, long n)
{
    QString why;
    const os::CopyResult result = os::CopyFile(source, target, &why);
    SayCopyResult(result, why, source, target, n);
    return result == os::CopyResult::Copied;
}

namespace {

// A folder copy of a project that did not succeed, in the log and its box.
bool treeCopyFailed(const QString& source, const QString& why, const QString& tag)
{
    LogCause(why);
    ShowErrorMessage(QStringLiteral("[%1]のコピーに失敗しました。\r\n%2\r\nファイルが使用されていないかご確認ください。\r\n\r\n%3").arg(source, why, tag),
                     vbCritical, false, ToolState().RunShowErrorFlag);
    return false;
}

QString kanriNoRefusal(const QString& kanriNo)
{
    return IsSinglePathComponent(kanriNo) ? QString() : QStringLiteral("調査管理番号[%1]はフォルダ名に使えません。").arg(kanriNo);
}

}  // namespace

bool CopyProjectTree(const QString& kanriNo, const QString& source, const QString& target, const QString& tag)
{
    QString why = kanriNoRefusal(kanriNo);
    if (why.isEmpty() && os::CopyFolderTree(source, target, &why, os::HiddenEntries::None)) return true;
    return treeCopyFailed(source, why, tag);
}

bool CopySetTree(const QString& kanriNo, const os::OutsideFolder& set, const QString& relative, const QString& target, const QString& tag)
{
    QString why = kanriNoRefusal(kanriNo);
    if (why.isEmpty() && set.copyFolder(relative, target, &why)) return true;
    return treeCopyFailed(set.path(relative), why, tag);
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
