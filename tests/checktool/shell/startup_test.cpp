// Start-up and shutdown of the checking tool as a user meets them: the boxes
// of wrong settings and missing files, the hand-over to the settings
// program, databases that do not open, the single running copy (also against
// the main program's database compaction), and the settings written at exit.

#include "checktool/ToolFixture.h"
#include "support/TestEnv.h"

#include "checktool/shell/ToolWindows.h"
#include "foundation/LogFile.h"
#include "platform/os/SingleInstance.h"

#include <functional>

namespace fendle::test {
namespace {

using quandel::f_Main;

class StartupTest : public ToolFixture {};

struct HandOverCase {
    const char* name;
    std::function<void(StartupTest&)> change;
    QString box;  // "%D" stands for the data folder
};

class HandOver : public StartupTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOver, AMissingDatabaseIsNamedAndTheSettingsProgramStarts)
{
    GetParam().change(*this);
    EXPECT_EQ(start(), nullptr);
    QString expected = GetParam().box;
    expected.replace(QStringLiteral("%D"), data.path());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, expected);
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    EXPECT_EQ(started, QStringList{prog.file(QStringLiteral("caddow"))});
    EXPECT_FALSE(AppDb.InputDb);  // nothing was opened
    EXPECT_FALSE(quandel::HoldsToolLock());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandOver,
    ::testing::Values(
        HandOverCase{"EmptyInputPath",
                     [](StartupTest& t) { t.ini(QStringLiteral("TovDB.ini"), QStringLiteral("DataBase"), QStringLiteral("Input"), QString()); },
                     QStringLiteral("入力ＤＢ [] が見つかりません。")},
        HandOverCase{"MissingOutput", [](StartupTest& t) { QFile::remove(t.data.file(QStringLiteral("Output.mdb"))); },
                     QStringLiteral("出力ＤＢ [%D/Output.mdb]が見つかりません。")},
        HandOverCase{"MissingAggregation", [](StartupTest& t) { QFile::remove(t.data.file(QStringLiteral("Syukei.mdb"))); },
                     QStringLiteral("集計ＤＢ [%D/Syukei.mdb]が見つかりません。")},
        HandOverCase{"MissingMaster", [](StartupTest& t) { QFile::remove(t.data.file(QStringLiteral("Master.mdb"))); },
                     QStringLiteral("マスタＤＢ [%D/Master.mdb]が見つかりません。")},
        HandOverCase{"MissingCatalog", [](StartupTest& t) { QFile::remove(t.data.file(QStringLiteral("Mokuroku.mdb"))); },
                     QStringLiteral("目録ＤＢ [%D/Mokuroku.mdb]が見つかりません。")},
        HandOverCase{"NoSettingsFiles",
                     [](StartupTest& t) {
                         QFile::remove(t.prog.file(QStringLiteral("TovSys.ini")));
                         QFile::remove(t.prog.file(QStringLiteral("TovDB.ini")));
                     },
                     QStringLiteral("入力ＤＢ [] が見つかりません。")}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.name); });

TEST_F(StartupTest, BadSettingsAndAMissingDatabaseGiveTwoBoxesThenTheSettingsProgram)
{
    // a number key holding text stops the reading there: the database paths stay empty
    ini(QStringLiteral("TovSys.ini"), QStringLiteral("LastData"), QStringLiteral("SDate"), QStringLiteral("今年"));
    EXPECT_EQ(start(), nullptr);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.calls()[0].text.endsWith(QStringLiteral("[GetIniData]"))) << boxes.calls()[0].text.toStdString();
    EXPECT_EQ(boxes.calls()[1].text, QStringLiteral("入力ＤＢ [] が見つかりません。"));
    EXPECT_EQ(started.size(), 1);
}

TEST_F(StartupTest, WithoutTheSettingsProgramItsAbsenceIsSaid)
{
    QFile::remove(prog.file(QStringLiteral("caddow")));
    QFile::remove(data.file(QStringLiteral("Syukei.mdb")));
    EXPECT_EQ(start(), nullptr);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[1].text, QStringLiteral("実行ファイル [Caddow.exe]が見つかりません。"));
    EXPECT_EQ(boxes.calls()[1].icon(), vbCritical);
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(StartupTest, FilesThatAreNoDatabasesAreEachTriedAndNoWindowOpens)
{
    for (const char* name : {"Output.mdb", "Master.mdb"}) {
        QFile f(data.file(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    EXPECT_EQ(start(), nullptr);
    // one box for each file that did not open: the catalog after the master was tried too
    ASSERT_EQ(boxes.count(), 2);
    for (const MessageBoxCall& c : boxes.calls()) EXPECT_EQ(c.icon(), vbCritical);
    EXPECT_TRUE(started.isEmpty());  // no hand-over: the files exist
    EXPECT_FALSE(AppDb.InputDb);    // what opened is closed again
    EXPECT_FALSE(quandel::HoldsToolLock());
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<f_Main*>(w));
}

// A database set whose build was cut off between its renames (the earlier
// input database aside, the new one not yet in its place): the start settles
// it before it looks for the files, and goes on to its window.
TEST_F(StartupTest, ADatabaseSetCutOffBetweenItsRenamesIsSettledBeforeItsFilesAreLookedFor)
{
    ASSERT_TRUE(QFile::rename(data.file(QStringLiteral("Input.mdb")), data.file(QStringLiteral(".Input.mdb.replaced"))));
    {
        QFile journal(data.file(QStringLiteral(".Input.mdb.placing")));
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        journal.write("FendleSet 2\nentry\tInput.mdb\t.Input.mdb.saving-1f\t1\n");
    }
    EXPECT_TRUE(start());
    EXPECT_EQ(boxes.texts(), QStringList{});
    EXPECT_TRUE(started.isEmpty()) << "not handed over to the settings program";
    EXPECT_TRUE(QFileInfo(data.file(QStringLiteral("Input.mdb"))).isFile());
    for (const char* left : {".Input.mdb.replaced", ".Input.mdb.placing"}) EXPECT_FALSE(QFileInfo::exists(data.file(QString::fromLatin1(left)))) << left;
}

TEST_F(StartupTest, AGoodStartOpensTheFiveDatabasesAndShowsTheMainWindow)
{
    f_Main* w = start();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(boxes.count(), 0);
    for (const auto& db : {AppDb.InputDb, AppDb.SyukeiDb, AppDb.OutputDb, AppDb.MasterDb, AppDb.MokurokuDb}) {
        ASSERT_TRUE(db);
        EXPECT_TRUE(db->IsOpen());
    }
    EXPECT_EQ(AppDb.SyukeiDb->Role(), DbRole::Aggregation);
    EXPECT_EQ(AppDb.OutputDb->Role(), DbRole::Output);
    // the input database sees the master and catalog tables as the main program's does
    EXPECT_TRUE(AppDb.InputDb->TableExists(QStringLiteral("分野マスタ")));
    EXPECT_TRUE(AppDb.InputDb->TableExists(QStringLiteral("種")));
    EXPECT_EQ(AppLog(), nullptr);  // no log outside an export or import
    EXPECT_TRUE(quandel::ToolState().RunShowErrorFlag);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(w->property("Quandel").toInt(), 1);
}

TEST_F(StartupTest, TheToolAndTheDatabaseCompactionExcludeEachOther)
{
    {
        // the compaction holds the lock: the tool does not start and touches nothing
        SingleInstance compaction(QString::fromUtf16(kCheckToolInstanceName), CheckToolInstanceFolder());
        ASSERT_TRUE(compaction.acquire());
        EXPECT_EQ(start(), nullptr);
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_FALSE(AppDb.InputDb);
    }
    ASSERT_TRUE(start());
    EXPECT_TRUE(CheckToolRunning());
    EXPECT_FALSE(CompactDatabases(nullptr));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("チェックシステムが起動中")));
    EXPECT_TRUE(AppDb.InputDb);  // the running tool's databases stay open
    // once the tool has ended, compaction may run
    QTest::mouseClick(qobject_cast<f_Main*>(main.data())->cmdExit[1], Qt::LeftButton);
    EXPECT_FALSE(CheckToolRunning());
}

TEST_F(StartupTest, ASecondStartBringsTheFirstForward)
{
    f_Main* first = start();
    ASSERT_TRUE(first);
    QPointer<f_Main> keep(first);
    first->showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(keep->isMinimized());
    EXPECT_EQ(quandel::Main(), nullptr);  // the second start
    EXPECT_TRUE(QTest::qWaitFor([&] { return keep && !keep->isMinimized(); }, kHangGuardMs));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(quandel::HoldsToolLock());
    EXPECT_TRUE(AppDb.InputDb);
}

TEST_F(StartupTest, ASecondStartRaisesTheWindowTheUserWorkedIn)
{
    f_Main* first = start();
    ASSERT_TRUE(first);
    QTest::mouseClick(first->cmdCheck[0], Qt::LeftButton);
    QPointer<QWidget> check = quandel::FindToolWindow(QStringLiteral("f_ChkSuryo"));
    ASSERT_TRUE(check);
    ASSERT_TRUE(fendle::test::WaitActive(check));
    first->showMinimized();
    QWidget elsewhere;  // the user went on in another program
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(fendle::test::WaitActive(&elsewhere));
    EXPECT_EQ(quandel::Main(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !first->isMinimized() && QApplication::activeWindow() == check; }, kHangGuardMs));
}

TEST_F(StartupTest, ASecondStartWhileTheFirstStillLoadsEndsSilently)
{
    SingleInstance loading(QString::fromUtf16(kCheckToolInstanceName), CheckToolInstanceFolder());
    ASSERT_TRUE(loading.acquire());  // the first copy, no window yet
    EXPECT_EQ(start(), nullptr);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(StartupTest, ExitRewritesEveryKeyButTheEdition)
{
    ini(QStringLiteral("TovSys.ini"), QStringLiteral("LastData"), QStringLiteral("GCode"), QStringLiteral("007"));
    ini(QStringLiteral("TovSys.ini"), QStringLiteral("LastData"), QStringLiteral("BCode"), QStringLiteral("1010"));
    f_Main* w = start();
    ASSERT_TRUE(w);
    // the edition in memory differs from the file: the file keeps its own
    AppConfig.Systemflag = 1;
    AppConfig.ChkPath = data.file(QStringLiteral("Data")) + u'/';
    QFile::remove(prog.file(QStringLiteral("TovDB.ini")));
    QTest::mouseClick(w->cmdExit[1], Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(main);  // the window unloaded
    EXPECT_FALSE(AppDb.InputDb);
    EXPECT_FALSE(AppDb.DbWorkspace);
    EXPECT_FALSE(quandel::HoldsToolLock());
    auto sys = [&](const char* section, const char* key) {
        return ReadIniValue(prog.file(QStringLiteral("TovSys.ini")), QString::fromLatin1(section), QString::fromLatin1(key),
                            QStringLiteral("<none>"));
    };
    EXPECT_EQ(sys("System", "Systemflag"), QStringLiteral("0"));
    EXPECT_EQ(sys("Path", "ChkPath"), data.file(QStringLiteral("Data")) + u'/');
    EXPECT_EQ(sys("LastData", "GCode"), QStringLiteral("7"));  // rewritten from the value read
    EXPECT_EQ(sys("LastData", "BCode"), QStringLiteral("1010"));
    EXPECT_EQ(sys("System", "InpAssist"), QStringLiteral("0"));
    EXPECT_EQ(ReadIniValue(prog.file(QStringLiteral("TovDB.ini")), QStringLiteral("DataBase"), QStringLiteral("Mokuroku"), QString()),
              data.file(QStringLiteral("Mokuroku.mdb")));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(StartupTest, TheDamEditionNamesItselfInTheCaption)
{
    setEdition(1);
    f_Main* w = start();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ダム湖版 チェックシステム 【Ver.") + GetVersionText() + QStringLiteral("】"));
    EXPECT_EQ(GetVersionText(), QStringLiteral("4.00"));
}

}  // namespace
}  // namespace fendle::test
