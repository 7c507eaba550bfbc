#pragma once
// The one log writer of all programs: appends lines to a text file in CP932
// (or rows of an HTML table in HTML mode); the file is opened and closed on
// every call so that another program may read it at any time.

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
};

// The program's log (the main program's "Input.log"); null until start-up makes it.
c_Log_40* AppLog();
void SetAppLog(c_Log_40* log);

}  // namespace fendle
