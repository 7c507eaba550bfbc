#pragma once
// The program's log (AppLog) on a file of its own, without date and time,
// read back as text; the log is the program's from construction to
// destruction.

#include "foundation/LogFile.h"
#include "platform/text/Cp932.h"
#include "support/TestEnv.h"

#include <QString>

namespace fendle::test {

class TestLog {
public:
    TestLog()
    {
        log_.setLogFile(folder_.file(QStringLiteral("Input.log")));
        log_.setLogFlag(true);
        log_.setLogOutDate(false);
        log_.setLogOutTime(false);
        SetAppLog(&log_);
    }
    ~TestLog() { SetAppLog(nullptr); }
    TestLog(const TestLog&) = delete;
    TestLog& operator=(const TestLog&) = delete;
    QString text() const
    {
        QString t;
        cp932::readFile(log_.LogFile(), t);
        return t;
    }
    c_Log_40& log() { return log_; }

private:
    TempFolder folder_;
    c_Log_40 log_;
};

}  // namespace fendle::test
