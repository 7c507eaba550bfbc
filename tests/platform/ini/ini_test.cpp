#include "platform/ini/IniFile.h"
#include "platform/os/FileSync.h"
#include "platform/text/Cp932.h"
#include "support/ReadOverride.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <sys/stat.h>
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
// (test::NoReadOverride), so that a file its mode keeps from being read is
// refused as it is to any user, the tests' root too.
void withoutReadOverride(const std::function<void()>& work)
{
    std::thread t([&] {
        const test::NoReadOverride noOverride;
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

// The two files of a set are written anew beside them: each new file takes
// its earlier file's mode (a settings file kept private, one its group may
// write), not the mode a new file gets. Modes on either side of the mode a
// new file gets here, so that one of them always differs from it.
TEST(IniFile, TheSetsNewFilesKeepTheEarlierFilesModes)
{
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const mode_t fresh = 0666 & ~mask;
    const mode_t modes[][2] = {{0600, 0640}, {0660, 0604}};
    int differing = 0;
    for (const auto& [sysMode, dbMode] : modes) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(sysMode, 4, 8, QChar(u'0')).arg(dbMode, 4, 8, QChar(u'0')).toStdString());
        test::TempFolder dir;
        const QString sys = dir.file("TovSys.ini"), db = dir.file("TovDB.ini");
        writeRaw(sys, QStringLiteral("[Path]\r\nDataPath=/old/Data/\r\n"));
        writeRaw(db, QStringLiteral("[DataBase]\r\nInput=/old/Input.mdb\r\n"));
        ASSERT_EQ(::chmod(QFile::encodeName(sys).constData(), sysMode), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(db).constData(), dbMode), 0);
        differing += (sysMode != fresh) + (dbMode != fresh);
        QString said;
        ASSERT_EQ(ini::WriteProfileFiles({{sys, {{"Path", "DataPath", "/new/Data/"}}}, {db, {{"DataBase", "Input", "/new/Input.mdb"}}}}, &said),
                  ini::ProfileSetResult::Written)
            << said.toStdString();
        EXPECT_EQ(ini::GetPrivateProfileString("Path", "DataPath", "", sys), "/new/Data/");
        EXPECT_EQ(ini::GetPrivateProfileString("DataBase", "Input", "", db), "/new/Input.mdb");
        for (const auto& [file, mode] : {std::pair{sys, sysMode}, std::pair{db, dbMode}}) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, mode) << file.toStdString();
        }
    }
    EXPECT_GE(differing, 2) << "every mode of the table is the one a new file gets here";
}
