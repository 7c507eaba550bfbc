#pragma once
// The one log writer of all programs: appends lines to a text file in CP932
// (or rows of an HTML table in HTML mode); the file is opened and closed on
// every call so that another program may read it at any time. It is opened
// as the os layer opens a file it writes (os::OpenFileForWriting): never
// through a link, only a regular file of one name.

#include <QString>

namespace fendle {

class c_Log_40 {
public:
    c_Log_40() = default;  // Class_Initialize: empty file, flag off, date and time on

    QString LogFile() const { return logFile_; }
    void setLogFile(const QString& path) { logFile_ = path; }
    bool LogFlag() const { return logFlag_; }
    void setLogFlag(bool on) { logFlag_ = on; }
    bool LogOutDate() const { return logOutDate_; }
    void setLogOutDate(bool on) { logOutDate_ = on; }
    bool LogOutTime() const { return logOutTime_; }
    void setLogOutTime(bool on) { logOutTime_ = on; }
    bool HtmlMode() const { return htmlMode_; }

    // Appends a message; lines after the first (split at CR LF) start with a tab.
    bool SetLogMsg(const QString& message);
    bool LogFileDelete();
    // Empties the log for a run of its own in a folder others may write (a
    // survey data file set): a regular file under the name is removed and a
    // new one made (never through a link); a link, a folder or another kind
    // under the name is left as it is and refused. False, with the reason in
    // why and as failure(), when it is.
    bool LogFileStart(QString* why = nullptr);
    // Quiet: a write that fails shows no box; its reason is kept (failure())
    // for the run to tell once. Otherwise each failure is said in a box.
    void setQuietFailures(bool quiet) { quietFailures_ = quiet; }
    // The first reason a start or a write of this log failed for ("" when none did).
    const QString& failure() const { return failure_; }
    bool HtmlLogInit(const QString& title);
    bool HtmlLogTerm();

private:
    static QString HtmlEscape(const QString& text);
    QString WriteHtmlRow(const QString& prefix, const QString& text) const;
    bool appendText(const QString& text);
    void reportFailure(const QString& what);

    QString logFile_;
    bool logFlag_ = false;
    bool htmlMode_ = false;
    bool logOutDate_ = true;
    bool logOutTime_ = true;
    // Set while this log reports its own write failure, so that the error box
    // writing to this same log does not come back here without end.
    bool reportingFailure_ = false;
    bool quietFailures_ = false;
    QString failure_;
};

// The program's log (the main program's "Input.log"); null until start-up makes it.
c_Log_40* AppLog();
void SetAppLog(c_Log_40* log);

}  // namespace fendle
