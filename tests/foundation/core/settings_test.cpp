#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "platform/ini/IniFile.h"
#include "platform/os/FileSync.h"
#include "platform/text/Cp932.h"
#include "support/ProcessState.h"
#include "support/ScriptedMessages.h"
#include "support/SetPlacementTable.h"
#include "support/TestLog.h"
#include "support/CraftedJournals.h"
#include "support/TestEnv.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace fendle;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppConfig = SystemConfig{};
        SetAppPath(dir.path());
    }
    void TearDown() override { SetAppPath(QString()); }
    void write(const char* name, const QString& text) { ASSERT_EQ(os::WriteFileReplacing(dir.file(name), cp932::encode(text)), os::ReplaceResult::Done); }
    QString folder() const { return dir.path() + u'/'; }
    static QByteArray readBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    void runCloseTable(const std::string& name, const QStringList& folders);

    test::ProgramStateKept kept;  // AppConfig as the case found it
    test::TempFolder dir;
    test::ScriptedMessages boxes;
};

}  // namespace

TEST(VersionText, MajorDotMinorAndPatch) { EXPECT_EQ(GetVersionText(), "4.00"); }

TEST_F(SettingsTest, EmptyFilesGiveTheDefaults)
{
    write("TovSys.ini", QString());
    AppConfig.GCode = 99;
    const int yearBefore = QDate::currentDate().year();
    ASSERT_TRUE(GetIniData(folder()));
    EXPECT_EQ(AppConfig.BCode, "000000");
    EXPECT_EQ(AppConfig.GCode, 0);
    EXPECT_TRUE(AppConfig.SDate == yearBefore || AppConfig.SDate == QDate::currentDate().year()) << AppConfig.SDate;
    EXPECT_EQ(AppConfig.Systemflag, 0);
    EXPECT_EQ(AppConfig.InpAssist, 0);
    EXPECT_EQ(AppConfig.DataPath, "");
    EXPECT_EQ(AppConfig.InputDbPath, "");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(SettingsTest, ReadsValuesAddsTrailingSeparatorAndTrims)
{
    write("TovSys.ini", QStringLiteral("[Path]\r\nDataPath=/srv/写真\r\nChkPath=/srv/chk/\r\n"
                                       "[LastData]\r\nBCode=101000\r\nGCode=42\r\nSDate=\r\n"
                                       "[System]\r\nSystemflag=1\r\nInpAssist= 1 \r\n"));
    write("TovDB.ini", QStringLiteral("[DataBase]\r\nInput=/d/in.mdb\r\nSyukei=/d/s.mdb\r\nOutput=/d/o.mdb\r\n"
                                      "Master=/d/m.mdb\r\nMokuroku=/d/k.mdb\r\n"));
    const int yearBefore = QDate::currentDate().year();
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(AppConfig.DataPath, QStringLiteral("/srv/写真/"));
    EXPECT_EQ(AppConfig.ChkPath, "/srv/chk/");
    EXPECT_EQ(AppConfig.BCode, "101000");
    EXPECT_EQ(AppConfig.GCode, 42);
    EXPECT_TRUE(AppConfig.SDate == yearBefore || AppConfig.SDate == QDate::currentDate().year()) << AppConfig.SDate;  // present but empty: default
    EXPECT_EQ(AppConfig.Systemflag, 1);
    EXPECT_EQ(AppConfig.InpAssist, 1);
    EXPECT_EQ(AppConfig.InputDbPath, "/d/in.mdb");
    EXPECT_EQ(AppConfig.MokurokuDbPath, "/d/k.mdb");
    EXPECT_EQ(GetPhotoFolder(), QStringLiteral("/srv/写真/"));
}

TEST_F(SettingsTest, NonNumericGCodeStopsReadingAndShowsTheError)
{
    write("TovSys.ini", QStringLiteral("[Path]\r\nDataPath=/p\r\n[LastData]\r\nGCode=abc\r\nSDate=2015\r\n"));
    write("TovDB.ini", QStringLiteral("[DataBase]\r\nInput=/d/in.mdb\r\n"));
    AppConfig.SDate = 1999;
    EXPECT_FALSE(GetIniData(folder()));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ"));
    EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("[GetIniData]")));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("[13]")));
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    EXPECT_EQ(AppConfig.DataPath, "/p/");   // read before the failure
    EXPECT_EQ(AppConfig.SDate, 1999);       // not reached
    EXPECT_EQ(AppConfig.InputDbPath, "");   // not reached
}

TEST_F(SettingsTest, WriteBackKeepsSystemflagAndTheSeparator)
{
    write("TovSys.ini", QStringLiteral("[System]\r\nSystemflag=1\r\nInpAssist=0\r\n[Path]\r\nDataPath=/p\r\n"));
    ASSERT_TRUE(LoadSettings());
    AppConfig.InpAssist = 1;
    AppConfig.Systemflag = 0;  // must not be written
    AppConfig.GCode = 7;
    ASSERT_TRUE(SetIniData());
    const QString sys = dir.file("TovSys.ini");
    EXPECT_EQ(ini::GetPrivateProfileString("System", "Systemflag", "", sys), "1");
    EXPECT_EQ(ini::GetPrivateProfileString("System", "InpAssist", "", sys), "1");
    EXPECT_EQ(ini::GetPrivateProfileString("Path", "DataPath", "", sys), "/p/");
    EXPECT_EQ(ini::GetPrivateProfileString("LastData", "GCode", "", sys), "7");
    EXPECT_TRUE(QFile::exists(dir.file("TovDB.ini")));
    SystemConfig before = AppConfig;
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(AppConfig.DataPath, before.DataPath);
    EXPECT_EQ(AppConfig.Systemflag, 1);
}

TEST_F(SettingsTest, WriteFailureIsReported)
{
    SetAppPath(dir.path() + QStringLiteral("/missing/folder"));
    EXPECT_FALSE(SetIniData());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("SetIniData")));
}

// A value longer than the 254 bytes the reader takes is read cut; writing the
// settings back at the end of a run leaves the file's whole value, so the
// settings program still shows the path the user gave. A value the run
// changed is written.
TEST_F(SettingsTest, WriteBackKeepsAValueLongerThanTheReaderTakes)
{
    const QString longInput = QStringLiteral("/srv/") + QString(140, QChar(u'河')) + QStringLiteral("/Input.mdb");
    const QString longData = QStringLiteral("/srv/") + QString(130, QChar(u'写')) + QStringLiteral("/Data");
    write("TovSys.ini", QStringLiteral("[Path]\r\nDataPath=") + longData + QStringLiteral("\r\n"));
    write("TovDB.ini", QStringLiteral("[DataBase]\r\nInput=") + longInput + QStringLiteral("\r\nOutput=/d/o.mdb\r\n"));
    ASSERT_TRUE(LoadSettings());
    EXPECT_LE(cp932::byteLength(AppConfig.InputDbPath), 254);  // read cut, never inside a character
    EXPECT_GE(cp932::byteLength(AppConfig.InputDbPath), 253);
    AppConfig.OutputDbPath = QStringLiteral("/d/o2.mdb");
    ASSERT_TRUE(SetIniData());
    const QString sys = dir.file("TovSys.ini"), db = dir.file("TovDB.ini");
    EXPECT_EQ(ini::GetPrivateProfileString("DataBase", "Input", "", db, 4096), longInput);
    EXPECT_EQ(ini::GetPrivateProfileString("Path", "DataPath", "", sys, 4096), longData);
    EXPECT_EQ(ini::GetPrivateProfileString("DataBase", "Output", "", db, 4096), QStringLiteral("/d/o2.mdb"));
}

// The program's close puts both files in place as one set, in one placement
// of both (os::PlaceSet) through the table of support/SetPlacementTable.h: a
// failure at each step (either file's rename, the journal's mark, …) leaves
// both files as they were, and the box says so; a close cut off between any
// two steps leaves, at the next start (GetIniData), both files as they were
// or both new, and nothing beside them. Run for the files in the program
// folder, and for both files links into one folder elsewhere (the set
// placed and recovered there, its journal beside the real TovSys.ini).
void SettingsTest::runCloseTable(const std::string& name, const QStringList& folders)
{
    const QString sysFile = dir.file("TovSys.ini"), dbFile = dir.file("TovDB.ini");
    const QByteArray earlierSys = "[Path]\r\nDataPath=/old/Data/\r\n[LastData]\r\nGCode=1\r\n[System]\r\nSystemflag=1\r\n";
    const QByteArray earlierDb = "[DataBase]\r\nInput=/old/Input.mdb\r\n";
    test::SetPlacementUser user;
    user.name = name;
    user.prepare = [&] {
        ASSERT_EQ(os::WriteFileReplacing(sysFile, earlierSys), os::ReplaceResult::Done);
        ASSERT_EQ(os::WriteFileReplacing(dbFile, earlierDb), os::ReplaceResult::Done);
        ASSERT_TRUE(GetIniData(folder()));
    };
    user.place = [&] {
        // What the session changed: a data folder, a project and the database set.
        AppConfig.DataPath = QStringLiteral("/new/Data/");
        AppConfig.GCode = 2;
        AppConfig.InputDbPath = QStringLiteral("/new/Input.mdb");
        boxes.clear();
        const bool written = SetIniDataIn(folder());
        if (!written) {
            EXPECT_EQ(boxes.count(), 1);
            EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("設定ファイル（TovSys.ini、TovDB.ini）はどちらも保存前の内容のままです。\r\n\r\nSetIniData")))
                << boxes.last().text.toStdString();
        }
        return written;
    };
    // The next start of a program reads the settings, settling them first.
    user.nextStart = [&] {
        AppConfig = SystemConfig{};
        EXPECT_TRUE(GetIniData(folder()));
    };
    user.standing = [&] {
        const QByteArray sys = readBytes(sysFile), db = readBytes(dbFile);
        if (sys == earlierSys && db == earlierDb) return QStringLiteral("earlier");
        if (sys.contains("DataPath=/new/Data/\r\n") && sys.contains("GCode=2\r\n") && sys.contains("Systemflag=1\r\n") &&
            db.contains("Input=/new/Input.mdb\r\n"))
            return QStringLiteral("new");
        return QString::fromUtf8("TovSys.ini: " + sys + " TovDB.ini: " + db);
    };
    user.beside = [&] { return test::HiddenNamesIn(folders); };
    user.steps = {QStringLiteral("lock journal"),     QStringLiteral("journal"),           QStringLiteral("sync"),
                  QStringLiteral("aside TovSys.ini"), QStringLiteral("aside TovDB.ini"),   QStringLiteral("in TovSys.ini"),
                  QStringLiteral("in TovDB.ini"),     QStringLiteral("folders"),           QStringLiteral("lock mark"),
                  QStringLiteral("mark"),             QStringLiteral("remove TovSys.ini"), QStringLiteral("remove TovDB.ini"),
                  QStringLiteral("remove journal")};
    test::RunSetPlacementTable(user);
}

TEST_F(SettingsTest, TheCloseWritesBothFilesAsOneSet) { runCloseTable("the settings files at the program's close", {dir.path()}); }

TEST_F(SettingsTest, TheCloseWritesBothLinkedFilesAsOneSetWhereTheirFilesStand)
{
    test::TempFolder shared;
    for (const char* name : {"TovSys.ini", "TovDB.ini"}) ASSERT_TRUE(QFile::link(shared.file(name), dir.file(name)));
    runCloseTable("the settings files, links into one folder, at the program's close", {dir.path(), shared.path()});
    for (const char* name : {"TovSys.ini", "TovDB.ini"}) EXPECT_TRUE(QFileInfo(dir.file(name)).isSymLink()) << name << " is a link still";
}

// A settings file that is a link is saved at its file, the pair placed
// where the two real files stand when they stand in one folder (a link to a
// file beside it); a pair whose real files stand in two folders cannot be
// one placement: it is refused before anything is written, the box says
// why, and both files and both folders are as they were.
TEST_F(SettingsTest, LinkedSettingsFilesAreSavedInTheirFilesFolderOrRefusedWhenTheyStandApart)
{
    const QByteArray earlierSys = "[Path]\r\nDataPath=/old/Data/\r\n";
    const QByteArray earlierDb = "[DataBase]\r\nInput=/old/Input.mdb\r\n";
    const struct {
        const char* name;
        const char* sysAt;  // where TovSys.ini's file is ("": the program folder itself, no link)
        const char* dbAt;   // and TovDB.ini's: "beside" a file of another name beside it, "elsewhere" in another folder
        bool saved;
    } cases[] = {{"TovDB.ini a link to a file beside it", "", "beside", true},
                 {"TovDB.ini a link into another folder", "", "elsewhere", false},
                 {"TovSys.ini a link into another folder", "elsewhere", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder elsewhere;
        const auto fileOf = [&](const char* name, const char* at) {
            const QString where = QString::fromLatin1(at);
            if (where == QStringLiteral("beside")) return dir.file(QStringLiteral("shared-") + QString::fromLatin1(name));
            if (where == QStringLiteral("elsewhere")) return elsewhere.file(QString::fromLatin1(name));
            return dir.file(QString::fromLatin1(name));
        };
        const QString sysReal = fileOf("TovSys.ini", c.sysAt), dbReal = fileOf("TovDB.ini", c.dbAt);
        for (const QString& name : {dir.file("TovSys.ini"), dir.file("TovDB.ini")}) QFile::remove(name);
        for (const auto& [name, real] : {std::pair{dir.file("TovSys.ini"), sysReal}, std::pair{dir.file("TovDB.ini"), dbReal}})
            if (real != name) ASSERT_TRUE(QFile::link(real, name));
        ASSERT_EQ(os::WriteFileReplacing(sysReal, earlierSys), os::ReplaceResult::Done);
        ASSERT_EQ(os::WriteFileReplacing(dbReal, earlierDb), os::ReplaceResult::Done);
        AppConfig = SystemConfig{};
        AppConfig.DataPath = QStringLiteral("/new/Data/");
        AppConfig.InputDbPath = QStringLiteral("/new/Input.mdb");
        boxes.clear();
        EXPECT_EQ(SetIniDataIn(folder()), c.saved);
        if (c.saved) {
            EXPECT_EQ(boxes.count(), 0);
            EXPECT_TRUE(readBytes(sysReal).contains("DataPath=/new/Data/\r\n"));
            EXPECT_TRUE(readBytes(dbReal).contains("Input=/new/Input.mdb\r\n"));
        } else {
            ASSERT_EQ(boxes.count(), 1);
            const auto shownAs = [](const QString& name, const QString& real) {
                const QString shown = QStringLiteral("[%1]").arg(name);
                return QFileInfo(name).isSymLink() ? shown + QStringLiteral("（リンク先[%1]）").arg(QFileInfo(real).canonicalFilePath()) : shown;
            };
            const QString said = QStringLiteral("設定ファイル%1と%2が同じフォルダにないため、保存できません。設定ファイルは同じフォルダに置いてください。\r\n\r\n"
                                                "設定ファイル（TovSys.ini、TovDB.ini）はどちらも保存前の内容のままです。\r\n\r\nSetIniData")
                                     .arg(shownAs(dir.file("TovSys.ini"), sysReal), shownAs(dir.file("TovDB.ini"), dbReal));
            EXPECT_TRUE(boxes.last().text.endsWith(said)) << boxes.last().text.toStdString();
            EXPECT_EQ(readBytes(sysReal), earlierSys);
            EXPECT_EQ(readBytes(dbReal), earlierDb);
        }
        for (const QString& name : {dir.file("TovSys.ini"), dir.file("TovDB.ini")})
            EXPECT_EQ(QFileInfo(name).isSymLink(), QFileInfo(name).canonicalFilePath() != name) << name.toStdString();
        EXPECT_EQ(test::HiddenNamesIn({dir.path(), elsewhere.path()}), QStringList{});
        QFile::remove(sysReal);
        QFile::remove(dbReal);
    }
}

// A save of the pair cut off between its renames, before its mark (undone)
// or after it (completed): the start that reads the settings resolves its
// journal and says so in the program's log, with no box.
TEST_F(SettingsTest, ASaveCutOffThatAStartResolvesIsSaidInTheLog)
{
    const QString sys = dir.file("TovSys.ini"), aside = dir.file(".TovSys.ini.replaced"), journal = dir.file(".TovSys.ini.placing");
    const test::TestLog log;
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "marked" : "not marked");
        write("TovSys.ini", QStringLiteral("[Path]\r\nDataPath=/new/Data/\r\n"));
        write(".TovSys.ini.replaced", QStringLiteral("[Path]\r\nDataPath=/old/Data/\r\n"));
        write("TovDB.ini", QStringLiteral("[DataBase]\r\nInput=/d/Input.mdb\r\n"));
        ASSERT_EQ(os::WriteFileReplacing(journal, QByteArray("FendleSet 3\n") + (marked ? "placed\n" : "") + "entry\tTovSys.ini\t.TovSys.ini.saving-1a\t1\t" +
                                                      test::JournalIdentity(sys) + '\t' + test::JournalIdentity(aside) + '\n'),
                  os::ReplaceResult::Done);
        boxes.clear();
        ASSERT_TRUE(GetIniData(folder()));
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(AppConfig.DataPath, marked ? QStringLiteral("/new/Data/") : QStringLiteral("/old/Data/"));
        EXPECT_FALSE(QFileInfo::exists(journal));
        const QString said = marked ? QStringLiteral("中断した置き換えを完了しました（置き換えの記録[%1]）。").arg(journal)
                                    : QStringLiteral("中断した置き換えを取り消しました（置き換えの記録[%1]）。").arg(journal);
        EXPECT_TRUE(log.text().contains(said)) << log.text().toStdString();
    }
}

// A save cut off earlier whose journal cannot be settled (one that names
// an entry outside its folder is refused and left for a person): the close
// writes nothing, and the box says the files stand as the cut-off save left
// them, promising nothing of the next start, which refuses the journal too.
TEST_F(SettingsTest, ASaveWhoseEarlierJournalIsRefusedPromisesNothingOfTheNextStart)
{
    const QByteArray earlierSys = "[Path]\r\nDataPath=/old/Data/\r\n";
    const QByteArray earlierDb = "[DataBase]\r\nInput=/old/Input.mdb\r\n";
    write("TovSys.ini", QString::fromLatin1(earlierSys));
    write("TovDB.ini", QString::fromLatin1(earlierDb));
    const QString journal = dir.file(".TovSys.ini.placing");
    const QByteArray crafted = "FendleSet 2\nentry\t..%2FTovSys.ini\t.TovSys.ini.saving-1a\t0\n";
    ASSERT_EQ(os::WriteFileReplacing(journal, crafted), os::ReplaceResult::Done);
    AppConfig.DataPath = QStringLiteral("/new/Data/");
    boxes.clear();
    EXPECT_FALSE(SetIniDataIn(folder()));
    ASSERT_EQ(boxes.count(), 1);
    const QString text = boxes.last().text;
    EXPECT_TRUE(text.contains(QStringLiteral("置き換えの記録[%1]は使えません（").arg(journal))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("設定ファイル（TovSys.ini、TovDB.ini）は保存していません。前回中断した保存が残したままの状態です。\r\n\r\nSetIniData")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("次にプログラムを起動したときに"))) << text.toStdString();
    EXPECT_EQ(readBytes(dir.file("TovSys.ini")), earlierSys);
    EXPECT_EQ(readBytes(dir.file("TovDB.ini")), earlierDb);
    EXPECT_EQ(readBytes(journal), crafted) << "the refused journal is left as it is";
}

// A settings file that exists but cannot be read (a folder in its place)
// stops the close before anything is written: the other file and the folder
// are as they were, and the box says why.
TEST_F(SettingsTest, ASettingsFileThatCannotBeReadLeavesBothAsTheyWere)
{
    for (const char* unreadable : {"TovSys.ini", "TovDB.ini"}) {
        SCOPED_TRACE(unreadable);
        const QString other = QString::fromLatin1(unreadable) == QStringLiteral("TovSys.ini") ? QStringLiteral("TovDB.ini") : QStringLiteral("TovSys.ini");
        const QByteArray earlier = "[DataBase]\r\nInput=/old/Input.mdb\r\n[Path]\r\nDataPath=/old/Data/\r\n";
        QFile::remove(dir.file(unreadable));
        ASSERT_TRUE(QDir().mkpath(dir.file(unreadable)));
        ASSERT_EQ(os::WriteFileReplacing(dir.file(unreadable) + QStringLiteral("/kept.txt"), "kept"), os::ReplaceResult::Done);
        ASSERT_EQ(os::WriteFileReplacing(dir.file(other), earlier), os::ReplaceResult::Done);
        AppConfig.DataPath = QStringLiteral("/new/Data/");
        AppConfig.InputDbPath = QStringLiteral("/new/Input.mdb");
        boxes.clear();
        EXPECT_FALSE(SetIniDataIn(folder()));
        ASSERT_EQ(boxes.count(), 1);
        const QString text = boxes.last().text;
        EXPECT_TRUE(text.contains(QStringLiteral("ファイル[%1]を読めませんでした（").arg(dir.file(unreadable)))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("設定ファイル（TovSys.ini、TovDB.ini）はどちらも保存前の内容のままです。"))) << text.toStdString();
        QFile f(dir.file(other));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), earlier);
        EXPECT_TRUE(QFileInfo(dir.file(unreadable)).isDir());
        EXPECT_TRUE(QFileInfo::exists(dir.file(unreadable) + QStringLiteral("/kept.txt")));
        EXPECT_EQ(test::HiddenNamesIn({dir.path()}), QStringList{});
        QDir(dir.file(unreadable)).removeRecursively();
    }
}
