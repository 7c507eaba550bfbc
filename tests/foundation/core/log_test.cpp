/*
 * Drives c_Log_40 against real files in a temporary folder and compares the text it leaves there.
 * The fixture gives each case an empty folder, scripted message boxes and a log that is named and
 * switched on. A case then sets the date and time flags, writes messages and reads the file back.
 */
#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "platform/text/Cp932.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace fendle;

namespace {

// Decodes the file from CP932 and keeps the CR LF line ends, so callers can compare them exactly.
QString readLog(const QString& path)
{
    QString t;
    cp932::readFile(path, t);
    return t;
}

// Members are destroyed in reverse order, so the log goes before the boxes and the folder it uses.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        log.setLogFile(dir.file("Input.log"));
        log.setLogFlag(true);
    }
    test::TempFolder dir;
    test::ScriptedMessages boxes;
    c_Log_40 log;
};

}  // namespace

TEST_F(LogTest, NothingIsWrittenWhileTheFlagIsOff)
{
    log.setLogFlag(false);
    EXPECT_FALSE(log.SetLogMsg("x"));
    EXPECT_FALSE(QFile::exists(log.LogFile()));
    // The flag alone is not enough: a log without a file name refuses the message as well.
    c_Log_40 unnamed;
    unnamed.setLogFlag(true);
    EXPECT_FALSE(unnamed.SetLogMsg("x"));
}

TEST_F(LogTest, PrefixFollowsTheDateAndTimeFlags)
{
    // The bracket holds just the parts that are switched on, and with both off it disappears
    // together with the space after it.
    struct Case {
        bool date, time;
        const char* pattern;
    } cases[] = {
        {true, true, R"(^\[\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2}\] abc\r\n$)"},
        {true, false, R"(^\[\d{4}/\d{2}/\d{2}\] abc\r\n$)"},
        {false, true, R"(^\[\d{2}:\d{2}:\d{2}\] abc\r\n$)"},
        {false, false, R"(^abc\r\n$)"},
    };
    for (const Case& c : cases) {
        // Messages are appended, so the file of the previous row has to go; otherwise the anchored
        // pattern would meet two lines.
        QFile::remove(log.LogFile());
        log.setLogOutDate(c.date);
        log.setLogOutTime(c.time);
        ASSERT_TRUE(log.SetLogMsg("abc"));
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.pattern)).match(readLog(log.LogFile())).hasMatch())
            << c.date << c.time << readLog(log.LogFile()).toStdString();
    }
}

TEST_F(LogTest, MultiLineMessagesIndentFollowingLines)
{
    log.setLogOutDate(false);
    log.setLogOutTime(false);
    ASSERT_TRUE(log.SetLogMsg("abc\r\ndef\r\nghi"));
    ASSERT_TRUE(log.SetLogMsg("end\r\n"));
    ASSERT_TRUE(log.SetLogMsg(""));
    // Each call adds its own line end. "end\r\n" therefore leaves an empty line behind it, without
    // the tab that lines inside a message get, and the empty message adds one more.
    EXPECT_EQ(readLog(log.LogFile()), QStringLiteral("abc\r\n\tdef\r\n\tghi\r\nend\r\n\r\n\r\n"));
}

TEST_F(LogTest, HtmlModeEscapesAndFrames)
{
    log.setLogOutDate(false);
    log.setLogOutTime(true);
    ASSERT_TRUE(log.HtmlLogInit(QStringLiteral("題")));
    EXPECT_TRUE(log.HtmlMode());
    ASSERT_TRUE(log.SetLogMsg("a\tb"));
    ASSERT_TRUE(log.HtmlLogTerm());
    EXPECT_FALSE(log.HtmlMode());
    // The first HtmlLogTerm has already left HTML mode, so a second one has nothing to close and
    // returns false.
    EXPECT_FALSE(log.HtmlLogTerm());
    const QString t = readLog(log.LogFile());
    EXPECT_TRUE(t.startsWith(QStringLiteral("<HTML>\r\n<HEAD>\r\n    <TITLE>題</TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\n<TABLE Border=0>\r\n")));
    // Each message becomes a table row of its own, and the tab turns into four non-breaking
    // spaces.
    EXPECT_TRUE(QRegularExpression(R"(<TR>\r\n<TD>\[\d{2}:\d{2}:\d{2}\] a&nbsp;&nbsp;&nbsp;&nbsp;b</TD>\r\n</TR>\r\n)")
                    .match(t)
                    .hasMatch())
        << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral("</TABLE>\r\n\r\n</BODY>\r\n</HTML>\r\n")));
}

TEST_F(LogTest, EmptyHtmlRowGetsANonBreakingSpace)
{
    // Without a date or time prefix the empty message leaves nothing at all for the cell, which is
    // the case wanted here.
    log.setLogOutDate(false);
    log.setLogOutTime(false);
    ASSERT_TRUE(log.HtmlLogInit("t"));
    ASSERT_TRUE(log.SetLogMsg(""));
    EXPECT_TRUE(readLog(log.LogFile()).endsWith(QStringLiteral("<TR>\r\n<TD>&nbsp;</TD>\r\n</TR>\r\n")));
}

TEST_F(LogTest, WriteFailureOfTheAppLogDoesNotRecurse)
{
    // The log file is a folder: every write fails. The error box writes to the
    // same log; that must end with one box, not an endless loop.
    log.setLogFile(dir.path());
    // Registering this log as the program's own closes the circle, since the box reporting the
    // failed write logs through the same object.
    SetAppLog(&log);
    EXPECT_FALSE(log.SetLogMsg("x"));
    // Cleared before the ASSERT below, which can leave the case early; the pointer would then
    // outlive the fixture's log.
    SetAppLog(nullptr);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    // The log still works once its file is writable again
    log.setLogFile(dir.file("ok.log"));
    EXPECT_TRUE(log.SetLogMsg("y"));
}

TEST_F(LogTest, LogFileDelete)
{
    ASSERT_TRUE(log.SetLogMsg("x"));
    ASSERT_TRUE(QFile::exists(log.LogFile()));
    EXPECT_TRUE(log.LogFileDelete());
    EXPECT_FALSE(QFile::exists(log.LogFile()));
    EXPECT_TRUE(log.LogFileDelete());  // a missing file is no error
    c_Log_40 unnamed;
    // A missing file counts as deleted, but a log with no name has nothing to delete and returns
    // false.
    EXPECT_FALSE(unnamed.LogFileDelete());
}
