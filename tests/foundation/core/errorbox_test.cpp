#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "platform/text/Cp932.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace fendle;

namespace {
QString readErrorLog(const QString& path)
{
    QString t;
    cp932::readFile(path, t);
    return t;
}
}  // namespace

TEST(ShowErrorMessage, BoxTextAndLogLine)
{
    test::TempFolder dir;
    test::ScriptedMessages boxes;
    c_Log_40 log;
    log.setLogFile(dir.file("Input.log"));
    log.setLogFlag(true);
    log.setLogOutDate(false);
    log.setLogOutTime(false);
    SetAppLog(&log);

    ErrInfo e{3024, QStringLiteral("ファイルが見つかりません。"), QString()};
    EXPECT_EQ(ShowErrorMessage(&e, QStringLiteral("[GetIniData]")), vbOK);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("ファイルが見つかりません。 [3024]\r\n\r\n[GetIniData]"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(readErrorLog(log.LogFile()),
              QStringLiteral("<<< Error >>> ファイルが見つかりません。 [3024] [GetIniData]\r\n"));

    // Show flag False: nothing shown, 1 returned, line still logged
    EXPECT_EQ(ShowErrorMessage(nullptr, QStringLiteral("quiet"), vbCritical, true, false), 1);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(readErrorLog(log.LogFile()).endsWith(QStringLiteral("<<< Error >>> quiet\r\n")));

    // Log flag False: shown, not logged
    const QString before = readErrorLog(log.LogFile());
    ShowErrorMessage(nullptr, QStringLiteral("shown"), vbCritical, false, true);
    EXPECT_EQ(readErrorLog(log.LogFile()), before);

    // HTML mode marker
    ASSERT_TRUE(log.HtmlLogInit("t"));
    ShowErrorMessage(nullptr, QStringLiteral("h"), vbCritical, true, false);
    EXPECT_TRUE(readErrorLog(log.LogFile()).contains(QStringLiteral("<B><FONT Color='Red'><<< Error >>></FONT></B> h")));
    SetAppLog(nullptr);
}

TEST(ShowErrorMessage, EmptyBoxAndAnswerPassThrough)
{
    test::ScriptedMessages boxes;
    boxes.answer(vbNo);
    EXPECT_EQ(ShowErrorMessage(nullptr, QString(), vbYesNo | vbQuestion), vbNo);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QString());
    EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(boxes.last().style, vbYesNo | vbQuestion);
}

TEST(FileRoutines, FileDeleteAndCreateDir)
{
    test::TempFolder dir;
    test::ScriptedMessages boxes;
    EXPECT_TRUE(FileDelete(dir.file("missing.txt")));
    QFile f(dir.file("a.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(FileDelete(dir.file("a.txt")));
    EXPECT_FALSE(QFile::exists(dir.file("a.txt")));

    EXPECT_TRUE(CreateDir(dir.file("x/y/z/")));
    EXPECT_TRUE(QFileInfo(dir.file("x/y/z")).isDir());
    EXPECT_TRUE(CreateDir(dir.file("x/y/z")));  // exists already

    // Network-style path: only the folders below the share are created
    QDir().mkpath(dir.file("share"));
    const QString unc = QStringLiteral("/") + dir.path() + QStringLiteral("/share/new/deeper/");
    EXPECT_TRUE(CreateDir(unc));
    EXPECT_TRUE(QFileInfo(dir.file("share/new/deeper")).isDir());
    EXPECT_EQ(boxes.count(), 0);
}

TEST(FileRoutines, CreateDirRetriesElevenTimesThenReports)
{
    test::TempFolder dir;
    test::ScriptedMessages boxes;
    SetCreateDirFailuresForTest(11);
    EXPECT_TRUE(CreateDir(dir.file("r1/")));
    EXPECT_EQ(boxes.count(), 0);
    SetCreateDirFailuresForTest(12);
    EXPECT_FALSE(CreateDir(dir.file("r2/")));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("CreateDir")));
    SetCreateDirFailuresForTest(0);
}

TEST(FileRoutines, EnsureFolder)
{
    test::TempFolder dir;
    test::ScriptedMessages boxes;
    EXPECT_FALSE(EnsureFolder("", true, false));
    EXPECT_FALSE(EnsureFolder("   ", true, false));
    EXPECT_FALSE(EnsureFolder(dir.path(), true, false));  // no final separator
    EXPECT_TRUE(EnsureFolder(dir.path() + u'/', false, false));
    EXPECT_FALSE(EnsureFolder(dir.file("n1/"), false, false));

    boxes.answer(vbNo);
    EXPECT_FALSE(EnsureFolder(dir.file("n2/"), true, true));
    EXPECT_FALSE(QFileInfo::exists(dir.file("n2")));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, dir.file("n2/") + QStringLiteral("が存在しません。\r\n新規にフォルダを作成しますか？"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("新規フォルダ作成"));
    EXPECT_EQ(boxes.last().style, vbYesNo | vbQuestion);

    boxes.answer(vbYes);
    EXPECT_TRUE(EnsureFolder(dir.file("n2/"), true, true));
    EXPECT_TRUE(QFileInfo(dir.file("n2")).isDir());
    EXPECT_TRUE(EnsureFolder(dir.file("n3/sub/"), true, false));
}

TEST(FileRoutines, SplitPathCheckFileNameVersion)
{
    EXPECT_EQ(SplitPath("/a/b/c.mdb", 0), "c.mdb");
    EXPECT_EQ(SplitPath("/a/b/c.mdb", 1), "/a/b/");
    EXPECT_EQ(SplitPath("name", 0), "name");
    EXPECT_EQ(SplitPath("name", 1), "");
    EXPECT_EQ(SplitPath("/a/b", 2), "");

    test::TempFolder dir;
    QFile f(dir.file("OUT.MDB"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(CheckFileName(dir.file("OUT.MDB"), "mdb"), "");
    EXPECT_EQ(CheckFileName("", "mdb"), QStringLiteral("ファイル名が空白です。"));
    EXPECT_EQ(CheckFileName(dir.file("none.mdb"), "mdb"), QStringLiteral("ファイルが見つかりません。"));
    EXPECT_EQ(CheckFileName(dir.file("OUT.MDB"), "xls"), QStringLiteral("ファイルが不正です。"));

    EXPECT_EQ(GetVersionText(), "4.00");
}

TEST(FileRoutines, SinglePathComponent)
{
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
