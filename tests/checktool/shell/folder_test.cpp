// The folder picker and the opening of files with the desktop's program.

#include "checktool/shell/FolderPicker.h"
#include "foundation/ExcelOps.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// Puts recording functions in place of the desktop's opener and the folder dialog, so no program
// starts and no dialog waits for a person. It needs no database and so does not build on
// ToolFixture.
class FolderPickerTest : public ::testing::Test {
public:
    void SetUp() override
    {
        SetUrlOpenerForTest([this](const QUrl& url) {
            opened << url.toLocalFile();
            // Read at each call, so a test can switch between a working and a failing desktop
            // midway.
            return openerWorks;
        });
    }
    void TearDown() override
    {
        // The opener refers to this fixture and the chooser to a test's local variables, so
        // neither may stay set after the test.
        SetUrlOpenerForTest({});
        SetFolderChooserForTest({});
    }
    QString makeFile(const QString& name)
    {
        QFile f(tmp.file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("result\r\n");
        return f.fileName();
    }

    TempFolder tmp;
    QStringList opened;
    bool openerWorks = true;
};

TEST_F(FolderPickerTest, TheChooserGetsTheTitleAndTheInitialFolderAndItsAnswerComesBack)
{
    struct Asked {
        QString initial;
        QString title;
    };
    QList<Asked> asked;
    // The chooser sees this by reference, so each new value is the answer to the next call.
    QString answer;
    SetFolderChooserForTest([&](QWidget*, const QString& initial, const QString& title) {
        asked.append({initial, title});
        return answer;
    });
    answer = tmp.path() + QStringLiteral("/Chk/");
    // A trailing slash is cut off. The root "/" below stays as it is, since cutting it would leave
    // the empty text that means cancelled.
    EXPECT_EQ(GetSHBFolderName(nullptr, QString(), QString()), tmp.path() + QStringLiteral("/Chk"));
    answer = QStringLiteral("/");
    EXPECT_EQ(GetSHBFolderName(nullptr, tmp.path(), QStringLiteral("出力先フォルダ")), QStringLiteral("/"));
    answer.clear();  // cancelled
    EXPECT_EQ(GetSHBFolderName(nullptr, tmp.path(), QStringLiteral("取込元フォルダ")), QString());
    ASSERT_EQ(asked.size(), 3);
    // An empty title is replaced by the standard prompt.
    EXPECT_EQ(asked[0].title, QStringLiteral("フォルダを選択してください。"));
    EXPECT_TRUE(asked[0].initial.isEmpty());  // no pre-selection
    EXPECT_EQ(asked[1].title, QStringLiteral("出力先フォルダ"));
    EXPECT_EQ(asked[1].initial, tmp.path());
}

TEST_F(FolderPickerTest, OpeningAFileNamesWhatWentWrong)
{
    const QString file = makeFile(QStringLiteral("GIS整合性チェック.csv"));
    EXPECT_EQ(ShellFileApp(nullptr, file), QString());
    EXPECT_EQ(opened, QStringList{file});

    opened.clear();
    EXPECT_EQ(ShellFileApp(nullptr, tmp.file(QStringLiteral("ない.csv"))), QStringLiteral("ファイルが見つかりません。"));
    // Here the folder itself is missing, which has a different text from a missing file in an
    // existing folder.
    EXPECT_EQ(ShellFileApp(nullptr, tmp.file(QStringLiteral("ないフォルダ/a.csv"))), QStringLiteral("パスが見つかりません。"));
    EXPECT_EQ(ShellFileApp(nullptr, tmp.path()), QStringLiteral("ファイルが見つかりません。"));  // a folder is no file
    EXPECT_TRUE(opened.isEmpty());

    openerWorks = false;  // nothing on the desktop opens this kind of file
    EXPECT_EQ(ShellFileApp(nullptr, file), QStringLiteral("関連付けが指定されていません。"));

    if (geteuid() != 0) {  // root reads every file
        QFile::setPermissions(file, QFileDevice::WriteOwner);
        // The opener works again, so the refusal can come only from the file's permissions.
        openerWorks = true;
        EXPECT_EQ(ShellFileApp(nullptr, file), QStringLiteral("アクセスは拒否されました。"));
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST_F(FolderPickerTest, APathWithoutFolderIsOpenedByNameInTheWorkingFolder)
{
    const QString file = makeFile(QStringLiteral("result.csv"));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tmp.path()));
    EXPECT_EQ(ShellFileApp(nullptr, QStringLiteral("result.csv")), QString());
    // The working folder belongs to the whole process. It is put back before the next ASSERT,
    // which could leave the test early.
    QDir::setCurrent(before);
    ASSERT_EQ(opened.size(), 1);
    // Compared as canonical paths, because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QFileInfo(opened[0]).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
}

TEST_F(FolderPickerTest, ShellCodesHaveTheirTexts)
{
    // Codes above 32 mean success, as with the Windows ShellExecute call, and give an empty text.
    // Code 8 has no text of its own and falls back to the general one, the same as 32.
    const std::pair<long, QString> table[] = {
        {33, QString()},
        {42, QString()},
        {0, QStringLiteral("メモリまたはリソースが足りません。")},
        {2, QStringLiteral("ファイルが見つかりません。")},
        {3, QStringLiteral("パスが見つかりません。")},
        {5, QStringLiteral("アクセスは拒否されました。")},
        {11, QStringLiteral("不正な形式の実行ファイルです。")},
        {27, QStringLiteral("関連付けが不完全です。")},
        {31, QStringLiteral("関連付けが指定されていません。")},
        {32, QStringLiteral("ファイルを開けません。")},
        {8, QStringLiteral("ファイルを開けません。")},
    };
    for (const auto& [code, text] : table) EXPECT_EQ(GetShellErrorText(code), text) << code;
}

}  // namespace
}  // namespace fendle::test
