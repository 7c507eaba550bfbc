#include "platform/ini/IniFile.h"
#include "platform/os/FileSync.h"
#include "platform/text/Cp932.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace fendle;

namespace {
void writeRaw(const QString& path, const QString& text) { ASSERT_EQ(os::WriteFileReplacing(path, cp932::encode(text)), os::ReplaceResult::Done); }
QString readRaw(const QString& path)
{
    QString t;
    cp932::readFile(path, t);
    return t;
}
}  // namespace

TEST(IniFile, ReadsWithWindowsRules)
{
    test::TempFolder dir;
    const QString f = dir.file("a.ini");
    writeRaw(f, QStringLiteral("; comment\r\n[Path]\r\nDataPath = C:/data \r\nQuoted=\" x \"\r\n"
                               "[system]\r\nINPASSIST= 1 \r\nEmpty=\r\n"));
    EXPECT_EQ(ini::GetPrivateProfileString("Path", "DataPath", "d", f), "C:/data");
    EXPECT_EQ(ini::GetPrivateProfileString("PATH", "datapath", "d", f), "C:/data");
    EXPECT_EQ(ini::GetPrivateProfileString("Path", "Quoted", "d", f), " x ");
    EXPECT_EQ(ini::GetPrivateProfileString("System", "InpAssist", "0", f), "1");
    EXPECT_EQ(ini::GetPrivateProfileString("System", "Empty", "dflt", f), "");
    EXPECT_EQ(ini::GetPrivateProfileString("System", "Missing", "dflt", f), "dflt");
    EXPECT_EQ(ini::GetPrivateProfileString("Nope", "DataPath", "dflt", f), "dflt");
    EXPECT_EQ(ini::GetPrivateProfileString("Path", "DataPath", "dflt", dir.file("none.ini")), "dflt");
}

TEST(IniFile, LongValuesAreCutTo254BytesWithoutSplittingACharacter)
{
    test::TempFolder dir;
    const QString f = dir.file("a.ini");
    writeRaw(f, QStringLiteral("[S]\r\nK=") + QString(200, QChar(0x6C34)) + QStringLiteral("\r\nA=") +
                    QString(300, QChar(u'x')) + QStringLiteral("\r\n"));
    EXPECT_EQ(ini::GetPrivateProfileString("S", "K", "", f), QString(127, QChar(0x6C34)));
    EXPECT_EQ(ini::GetPrivateProfileString("S", "A", "", f).size(), 254);
}

TEST(IniFile, WriteReplacesAddsAndKeepsTheRest)
{
    test::TempFolder dir;
    const QString f = dir.file("a.ini");
    writeRaw(f, QStringLiteral("; keep me\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"));
    ASSERT_TRUE(ini::WritePrivateProfileString("a", "X", "10", f));
    ASSERT_TRUE(ini::WritePrivateProfileString("A", "z", "3", f));
    ASSERT_TRUE(ini::WritePrivateProfileString("C", "w", "水", f));
    EXPECT_EQ(readRaw(f), QStringLiteral("; keep me\r\n[A]\r\nX=10\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=水\r\n"));
    // A missing file is created
    const QString g = dir.file("new.ini");
    ASSERT_TRUE(ini::WritePrivateProfileString("S", "k", "v", g));
    EXPECT_EQ(ini::GetPrivateProfileString("S", "k", "", g), "v");
    // An unwritable place reports failure
    EXPECT_FALSE(ini::WritePrivateProfileString("S", "k", "v", dir.file("no/such/dir/x.ini")));
}

// Several values of one file go in with one write of it: all of them, or,
// when the file's rename into place fails, none (the file as it was).
TEST(IniFile, SeveralValuesAreWrittenInOneStepOrNotAtAll)
{
    test::TempFolder dir;
    const QString f = dir.file("a.ini");
    const QString before = QStringLiteral("[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    writeRaw(f, before);
    const std::vector<ini::ProfileEntry> values{{"A", "x", "10"}, {"B", "y", "20"}, {"C", "z", "30"}};
    int renames = 0;
    bool refuse = true;
    os::SetFileFailureForTest([&](os::FileStep step, const QString&, const QString& to) {
        if (step != os::FileStep::Rename || QFileInfo(to).fileName() != QStringLiteral("a.ini")) return false;
        ++renames;
        return refuse;
    });
    EXPECT_FALSE(ini::WritePrivateProfileStrings(values, f));
    EXPECT_EQ(readRaw(f), before);
    refuse = false;
    EXPECT_TRUE(ini::WritePrivateProfileStrings(values, f));
    EXPECT_EQ(renames, 2);  // one rename a write
    EXPECT_EQ(readRaw(f), QStringLiteral("[A]\r\nx=10\r\n[B]\r\ny=20\r\n[C]\r\nz=30\r\n"));
    // Values the file already holds need no write.
    EXPECT_TRUE(ini::WritePrivateProfileStrings(values, f));
    os::SetFileFailureForTest({});
    EXPECT_EQ(renames, 2);
}

namespace {
// Runs work on a thread of its own without the override of read permissions
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH: capabilities are a thread's own),
// so that a file its mode keeps from being read is refused as it is to any
// user, the tests' root too.
void withoutReadOverride(const std::function<void()>& work)
{
    std::thread t([&] {
        __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
        ASSERT_EQ(::syscall(SYS_capget, &head, caps), 0);
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) caps[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        ASSERT_EQ(::syscall(SYS_capset, &head, caps), 0);
        work();
    });
    t.join();
}
}  // namespace

// A file that exists but cannot be read is left as it is, and the write
// fails with the reason: a new file of the given values alone would lose
// the file's others. Written by its owner, who may not read it (mode 0200),
// or a folder under its name.
TEST(IniFile, AFileThatCannotBeReadIsLeftAsItIsAndTheWriteSaysWhy)
{
    test::TempFolder dir;
    const QString f = dir.file("TovSys.ini");
    const QString before = QStringLiteral("[Path]\r\nDataPath=/srv/Data/\r\n[System]\r\nSystemflag=1\r\n");
    const struct {
        const char* name;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"a file its writer may not read",
         [&] {
             writeRaw(f, before);
             ASSERT_TRUE(QFile::setPermissions(f, QFileDevice::WriteOwner));
         },
         "アクセスが許可されていません"},
        {"a folder under its name",
         [&] {
             ASSERT_TRUE(QDir().mkpath(f));
             writeRaw(f + QStringLiteral("/kept.ini"), before);
         },
         "フォルダです"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        bool written = true;
        QString said;
        withoutReadOverride([&] { written = ini::WritePrivateProfileStrings({{"LastData", "GCode", "7"}}, f, &said); });
        EXPECT_FALSE(written);
        EXPECT_EQ(said, QStringLiteral("ファイル[%1]を読めませんでした（%2）。ファイルはそのままです。").arg(f, QString::fromUtf8(c.reason)));
        if (QFileInfo(f).isDir()) {
            EXPECT_EQ(readRaw(f + QStringLiteral("/kept.ini")), before);
            EXPECT_EQ(QDir(f).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("kept.ini")});
            QDir(f).removeRecursively();
        } else {
            ASSERT_TRUE(QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            EXPECT_EQ(readRaw(f), before);
            QFile::remove(f);
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
    }
}
