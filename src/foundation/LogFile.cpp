/*
 * Appends messages to a log file: SetLogMsg splits a message into lines, puts a date, time or tab
 * before them and hands the whole to appendText, which opens the file, writes CP932 bytes and
 * closes it. Between HtmlLogInit and HtmlLogTerm the lines become table rows instead. A failed
 * write goes to reportFailure, which keeps the first reason and, unless told to be quiet, shows it
 * in a box.
 */
#include "foundation/LogFile.h"

#include "foundation/ErrorBox.h"
#include "platform/os/FailureReasons.h"
#include "platform/os/FileOps.h"
#include "platform/text/Cp932.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <unistd.h>

namespace fendle {

namespace {
// Only the pointer is kept and nothing here deletes it, so the object must outlive its use through
// AppLog.
c_Log_40* g_appLog = nullptr;
}

c_Log_40* AppLog() { return g_appLog; }
void SetAppLog(c_Log_40* log) { g_appLog = log; }

bool c_Log_40::appendText(const QString& text)
{
    QString why;
    const int fd = os::OpenFileForWriting(logFile_, os::Opening::Append, &why);
    QFile f;
    if (fd < 0 || !f.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        // AutoCloseHandle lets f close the descriptor only once open has succeeded, so after a
        // failed open it is closed by hand.
        if (fd >= 0) ::close(fd);
        reportFailure(why.isEmpty() ? f.errorString() : why);
        return false;
    }
    const QByteArray bytes = cp932::encode(text);
    // The flush pushes buffered bytes out now, so that a full disk, for example, is noticed here.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        // The text is built before the close, which could change errno.
        why = QStringLiteral("[%1]に書き込めません（%2）。").arg(QDir::toNativeSeparators(logFile_), os::ErrnoText(errno));
        f.close();
        reportFailure(why);
        return false;
    }
    f.close();
    return true;
}

void c_Log_40::reportFailure(const QString& what)
{
    // Stored before the tests below, so a quiet run has its reason too.
    if (failure_.isEmpty()) failure_ = what;
    if (reportingFailure_ || quietFailures_) return;
    reportingFailure_ = true;
    ErrInfo e{75, QStringLiteral("パス/ファイル アクセス エラーです。") + QStringLiteral(" (") + what + QStringLiteral(")"), QString()};
    ShowErrorMessage(&e, QString(), vbCritical, true, true);
    reportingFailure_ = false;
}

bool c_Log_40::SetLogMsg(const QString& message)
{
    if (logFile_.isEmpty() || !logFlag_) return false;
    if (reportingFailure_) return false;  // the failure report of this log itself
    const QDateTime now = QDateTime::currentDateTime();
    const QString date = now.toString(QStringLiteral("yyyy/MM/dd"));
    const QString time = now.toString(QStringLiteral("HH:mm:ss"));
    // "a", CR LF, "b", CR LF splits into "a", "b" and an empty last part. The first gets the
    // stamp, the second a tab, and the last neither.
    const QStringList lines = message.split(QStringLiteral("\r\n"));
    QString out;
    for (int i = 0; i < lines.size(); ++i) {
        QString prefix;
        if (i == 0) {
            if (logOutDate_ && logOutTime_)
                prefix = u'[' + date + u' ' + time + QStringLiteral("] ");
            else if (logOutDate_)
                prefix = u'[' + date + QStringLiteral("] ");
            else if (logOutTime_)
                prefix = u'[' + time + QStringLiteral("] ");
        } else if (!(i == lines.size() - 1 && lines[i].isEmpty())) {
            prefix = QStringLiteral("\t");
        }
        if (htmlMode_)
            out += WriteHtmlRow(prefix, lines[i]);
        else
            out += prefix + lines[i] + QStringLiteral("\r\n");
    }
    // The lines go out in one call, so the file is opened once for each message.
    return appendText(out);
}

bool c_Log_40::LogFileDelete()
{
    if (logFile_.isEmpty()) return false;
    QString why;
    return os::FileDelete(logFile_, &why) || ShowFileError(why, QStringLiteral("FileDelete"));
}

bool c_Log_40::LogFileStart(QString* why)
{
    QString reason;
    // Opening with Replace does the emptying, so the descriptor is closed at once and later writes
    // open the file again.
    const int fd = logFile_.isEmpty() ? -1 : os::OpenFileForWriting(logFile_, os::Opening::Replace, &reason);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (failure_.isEmpty()) failure_ = reason;
    if (why) *why = reason;
    return false;
}

QString c_Log_40::HtmlEscape(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\t"), QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;"));
    t.replace(QStringLiteral("\r\n"), QStringLiteral("<BR>"));
    return t;
}

QString c_Log_40::WriteHtmlRow(const QString& prefix, const QString& text) const
{
    const QString p = HtmlEscape(prefix);
    const QString t = HtmlEscape(text);
    // The space entity gives an empty line a cell with content.
    QString cell = (p.isEmpty() && t.isEmpty()) ? QStringLiteral("<TD>&nbsp;</TD>")
                                                : QStringLiteral("<TD>") + p + t + QStringLiteral("</TD>");
    return QStringLiteral("<TR>\r\n") + cell + QStringLiteral("\r\n</TR>\r\n");
}

bool c_Log_40::HtmlLogInit(const QString& title)
{
    if (logFile_.isEmpty() || !logFlag_) return false;
    htmlMode_ = true;
    const QString text = QStringLiteral("<HTML>\r\n<HEAD>\r\n    <TITLE>") + title +
                         QStringLiteral("</TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\n<TABLE Border=0>\r\n");
    return appendText(text);
}

bool c_Log_40::HtmlLogTerm()
{
    if (logFile_.isEmpty() || !logFlag_ || !htmlMode_) return false;
    // The mode ends only once the closing tags are written, so a failed call can be repeated.
    if (!appendText(QStringLiteral("</TABLE>\r\n\r\n</BODY>\r\n</HTML>\r\n"))) return false;
    htmlMode_ = false;
    return true;
}

}  // namespace fendle
