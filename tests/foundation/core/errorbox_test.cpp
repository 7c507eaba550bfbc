/*
 * Calls the error box routines with the message boxes scripted and the program's log captured, so
 * that what a user would see can be compared with what is written. ScriptedMessages records each
 * box and supplies its answer, and TestLog collects the log lines; both are locals created before
 * the call under test. The last case checks file and folder names and needs neither of them.
 */
#include "foundation/ErrorBox.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

using namespace fendle;

TEST(ShowErrorMessage, BoxTextAndLogLine)
{
    test::ScriptedMessages boxes;
    test::TestLog appLog;
    c_Log_40& log = appLog.log();

    // Box and log join the same parts differently: the box puts a blank line before the extra
    // text, while the log keeps message, number and extra text on one line, separated by spaces.
    ErrInfo e{3024, QStringLiteral("ファイルが見つかりません。"), QString()};
    EXPECT_EQ(ShowErrorMessage(&e, QStringLiteral("[GetIniData]")), vbOK);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("ファイルが見つかりません。 [3024]\r\n\r\n[GetIniData]"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(appLog.text(),
              QStringLiteral("<<< Error >>> ファイルが見つかりません。 [3024] [GetIniData]\r\n"));

    // Show flag False: nothing shown, 1 returned, line still logged
    EXPECT_EQ(ShowErrorMessage(nullptr, QStringLiteral("quiet"), vbCritical, true, false), 1);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(appLog.text().endsWith(QStringLiteral("<<< Error >>> quiet\r\n")));

    // Log flag False: shown, not logged
    const QString before = appLog.text();
    ShowErrorMessage(nullptr, QStringLiteral("shown"), vbCritical, false, true);
    // Comparing the whole text shows that not even a marker or an empty line was added.
    EXPECT_EQ(appLog.text(), before);

    // HTML mode marker
    ASSERT_TRUE(log.HtmlLogInit("t"));
    // HTML mode is a state of the log, not of the call, so this step comes last: the plain marker
    // expected further up would no longer appear after HtmlLogInit.
    ShowErrorMessage(nullptr, QStringLiteral("h"), vbCritical, true, false);
    EXPECT_TRUE(appLog.text().contains(QStringLiteral("<B><FONT Color='Red'><<< Error >>></FONT></B> h")));
}

TEST(ShowErrorMessage, EmptyBoxAndAnswerPassThrough)
{
    test::ScriptedMessages boxes;
    // The answer has to be queued before the call. It comes back unchanged, and an empty text
    // still opens a box under the usual title.
    boxes.answer(vbNo);
    EXPECT_EQ(ShowErrorMessage(nullptr, QString(), vbYesNo | vbQuestion), vbNo);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QString());
    EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(boxes.last().style, vbYesNo | vbQuestion);
}

TEST(ShowFileError, ReasonTwoLineBreaksAndTagLoggedAndShownOnRequest)
{
    test::ScriptedMessages boxes;
    test::TestLog appLog;
    const QString reason = QStringLiteral("[/data/R1/]の削除に失敗しました。");
    // The result is false whether or not the box is shown, so it tells a caller nothing about the
    // display.
    EXPECT_FALSE(ShowFileError(reason, QStringLiteral("<FolderDelete>")));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, reason + QStringLiteral("\r\n\r\n<FolderDelete>"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    // not shown: logged all the same
    EXPECT_FALSE(ShowFileError(QStringLiteral("quiet"), QStringLiteral("CreateDir"), false));
    EXPECT_EQ(boxes.count(), 1);
    // the log's lines after the first start with a tab
    EXPECT_EQ(appLog.text(), QStringLiteral("<<< Error >>> ") + reason + QStringLiteral("\r\n\t\r\n\t<FolderDelete>\r\n") +
                                               QStringLiteral("<<< Error >>> quiet\r\n\t\r\n\tCreateDir\r\n"));
}

TEST(PathComponent, SinglePathComponent)
{
    // A name passes when it stays one entry of its folder. Dots count only as the whole name, so
    // "a..b" passes while "." and ".." fail; both kinds of slash, a colon, a tab, and empty or
    // blank text are refused too.
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"R2016_81_8101_1_201604011230", true}, {"写真01.jpg", true}, {"a..b", true},
        {"", false},   {"   ", false},  {".", false},      {"..", false},   {"a/b", false},
        {"a\\b", false}, {"C:x", false}, {"a\tb", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSinglePathComponent(QString::fromUtf8(c.text)), c.ok) << c.text;
}
