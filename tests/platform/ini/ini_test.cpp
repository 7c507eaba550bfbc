#include "platform/ini/IniFile.h"
#include "platform/os/FileSync.h"
#include "platform/text/Cp932.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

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
