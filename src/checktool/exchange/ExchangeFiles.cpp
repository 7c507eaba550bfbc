#include "checktool/exchange/ExchangeFiles.h"

#include "checktool/shell/ToolState.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "platform/db/Db.h"
#include "platform/os/FileOps.h"
#include "platform/text/Cp932.h"

#include <QFileInfo>
#include <QLocale>
#include <unistd.h>

namespace fendle::quandel {

namespace {
ExchangeLog* g_currentExchangeLog = nullptr;
}  // namespace

ExchangeLog::ExchangeLog(const QString& path) : previous_(AppLog()), outer_(g_currentExchangeLog)
{
    log_.setLogFile(path);
    log_.setLogFlag(true);
    // A write that fails is the run's to tell, once: no box for each line.
    log_.setQuietFailures(true);
    // Emptied first; anything but a file of its own under the name (a link
    // planted in a set, a folder) is refused and left as it is.
    if (!log_.LogFileStart()) log_.setLogFlag(false);
    SetAppLog(&log_);
    g_currentExchangeLog = this;
}

ExchangeLog::~ExchangeLog()
{
    SetAppLog(previous_);
    g_currentExchangeLog = outer_;
}

ExchangeLog* ExchangeLog::Current() { return g_currentExchangeLog; }

void ExchangeLog::stop(const QString& text, bool atPlace)
{
    log_.SetLogMsg(u'\t' + text);
    if (cause_.isEmpty()) cause_ = place_.isEmpty() || !atPlace ? text : place_ + QStringLiteral("\r\n") + text;
}

void LogCause(const QString& text)
{
    if (ExchangeLog* log = ExchangeLog::Current())
        log->stop(text);
    else if (c_Log_40* app = AppLog())
        app->SetLogMsg(u'\t' + text);
}

void LogOwnCause(const QString& text)
{
    if (ExchangeLog* log = ExchangeLog::Current())
        log->stop(text, false);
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

// Cuts bytes read in pieces into the lines between CR LF pairs (a CR or LF
// alone stays in its line, as a split at CR LF leaves it), each decoded from
// CP932 on its own (no byte of a double-byte character is a CR or an LF), so
// that only the lines are held, never the file's bytes and its text whole.
// A line over the bound stops the read with its reason.
class CrLfLines {
public:
    CrLfLines(QStringList& lines, const QString& path) : lines_(lines), path_(path) {}
    bool take(const QByteArray& piece)
    {
        qsizetype from = 0;
        while (from < piece.size()) {
            const qsizetype lf = piece.indexOf('\n', from);
            const qsizetype end = lf < 0 ? piece.size() : lf + 1;
            if (pending_.size() + (end - from) > kSetLineMaxBytes + 2) return tooLong();
            pending_.append(piece.constData() + from, end - from);
            from = end;
            if (lf >= 0 && pending_.size() >= 2 && pending_.at(pending_.size() - 2) == '\r') {
                pending_.chop(2);
                lines_ << cp932::decode(pending_);
                pending_.clear();
            }
        }
        return true;
    }
    // The rest after the last CR LF is a line of its own when it holds anything.
    void finish()
    {
        if (!pending_.isEmpty()) lines_ << cp932::decode(pending_);
        pending_.clear();
    }
    const QString& why() const { return why_; }

private:
    bool tooLong()
    {
        why_ = QStringLiteral("[%1]の%2行目は長すぎるため読み込めません（%3バイトを超えています）。")
                   .arg(path_)
                   .arg(lines_.size())
                   .arg(QLocale(QLocale::English).toString(kSetLineMaxBytes));
        return false;
    }

    QStringList& lines_;
    QString path_;
    QByteArray pending_;
    QString why_;
};

}  // namespace

bool ReadTextFile(const QString& path, QStringList& lines)
{
    lines = QStringList{QString()};
    if (!QFileInfo(path).isFile()) return false;
    QString error;
    if (!ReadTextFile(os::OutsideFolder(os::SplitPath(path, 1)), os::SplitPath(path, 0), lines, &error)) {
        ShowErrorMessage(error, vbCritical, true, true);
        return false;
    }
    return true;
}

bool ReadTextFile(const os::OutsideFolder& set, const QString& relative, QStringList& lines, QString* why)
{
    lines = QStringList{QString()};
    CrLfLines cut(lines, set.path(relative));
    if (!set.readFile(relative, [&cut](const QByteArray& piece) { return cut.take(piece); }, why, kSetFileMaxBytes)) {
        if (why && !cut.why().isEmpty()) *why = cut.why();
        lines = QStringList{QString()};
        return false;
    }
    cut.finish();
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
    case os::CopyResult::TargetRefused:
        // A link where the copy goes is never written through: the copy stops, saying which.
        exchangeFilesLogLine(QStringLiteral("\t%1件目: %2").arg(n).arg(why));
        ShowErrorMessage(QStringLiteral("[%1]をコピーできませんでした。\r\n%2").arg(source, why), vbCritical, true, ToolState().RunShowErrorFlag);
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

bool ExchangeTextFile::Open(const QString& path, bool append, QString* why)
{
    Close();
    unrepresentable_ = 0;
    QString reason;
    const int fd = os::OpenFileForWriting(path, append ? os::Opening::Append : os::Opening::Replace, &reason);
    if (fd >= 0 && file_.open(fd, QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::NotOpen), QFileDevice::AutoCloseHandle))
        return true;
    if (fd >= 0) {
        ::close(fd);
        reason = file_.errorString();
    }
    if (why) *why = reason;
    return false;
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
