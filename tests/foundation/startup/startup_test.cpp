// Start-up of the main program as a table of cases: what the user sees,
// whether the settings program is started, whether a main window opens; the
// single-instance rule with the running copy's log left alone.

#include "foundation/DatabaseSet.h"
#include "support/TestEnv.h"
#include "foundation/ErrorBox.h"
#include "foundation/MainWindow.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/Startup.h"
#include "foundation/WindowRegistry.h"
#include "foundation/LogFile.h"
#include "platform/os/ProgramLauncher.h"
#include "platform/os/SingleInstance.h"
#include "platform/text/Cp932.h"
#include "support/ProcessState.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TempFolder;

namespace {

// Decodes the whole file from code page 932. A file that cannot be opened gives an empty string,
// the same as an empty file, so a check that some text is absent also passes when there is no log
// at all.
QString ReadText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return cp932::decode(f.readAll());
}

// Writes the bytes as they are, without encoding, and replaces what the file held. The assertion
// inside leaves only this helper, so the calling test runs on after a failed open, with the
// failure recorded.
void WriteText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A program folder with the settings files and a data folder with a fresh
// database set; the settings program is a script the recorder never runs.
class StartupTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // Program path and instance folder are the same temporary folder, so each test has its own
        // settings, log and instance lock.
        SetAppPath(prog.path());
        SetInstanceFolder(prog.path());
        QString error;
        ASSERT_TRUE(BuildDatabaseSet(data.path(), QStringLiteral(FENDLE_DATA_DIR), false, &error))
            << error.toStdString();
        QDir().mkpath(data.file(QStringLiteral("Data")));
        // These values are filled in only to be stored as settings files by SetIniDataIn below; a
        // test then changes single keys in those files.
        AppConfig = SystemConfig{};
        AppConfig.InputDbPath = data.file(QStringLiteral("Input.mdb"));
        AppConfig.OutputDbPath = data.file(QStringLiteral("Output.mdb"));
        AppConfig.SyukeiDbPath = data.file(QStringLiteral("Syukei.mdb"));
        AppConfig.MasterDbPath = data.file(QStringLiteral("Master.mdb"));
        AppConfig.MokurokuDbPath = data.file(QStringLiteral("Mokuroku.mdb"));
        // Stored with the final separator, which is why a missing photo folder is reported as
        // "[%D/Data/]".
        AppConfig.DataPath = data.file(QStringLiteral("Data")) + u'/';
        AppConfig.ChkPath = data.path() + u'/';
        AppConfig.BCode = QStringLiteral("1111111");
        ASSERT_TRUE(SetIniDataIn(prog.path() + u'/'));
        // 0 selects the edition that opens TovMain; the edition tests overwrite this key with 1 or
        // 2.
        ini(QStringLiteral("TovSys.ini"), QStringLiteral("System"), QStringLiteral("Systemflag"), QStringLiteral("0"));
        // Clears the values in memory again, so that what Main() works with has to come from the
        // settings files and not from this setup.
        AppConfig = SystemConfig{};

        // The file has to exist because start-up reports the settings program as missing
        // otherwise. It gets execute permission like a real program.
        QFile exe(prog.file(QStringLiteral("caddow")));
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
        exe.write("#!/bin/sh\nexit 0\n");
        exe.close();
        exe.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Takes the place of a real launch: it notes the request and reports success. Paths add up
        // over calls, while the arguments are those of the last call only.
        SetProgramStarter([this](const QString& path, const QStringList& args) {
            started << path;
            startedArgs = args;
            return true;
        });
        // Notes the folder and hands back a null object. Start-up accepts that and goes on to its
        // window, so no real report component is needed.
        SetReportObjectFactory([this](const QString& folder) {
            reportFolders << folder;
            return std::shared_ptr<c_Tabulon_40>();
        });
    }
    void TearDown() override
    {
        // Start-up's own state is reset first, then the databases are closed. Both hooks capture
        // this fixture, so they are replaced by empty ones before it is destroyed; a later call
        // would otherwise write into a dead object.
        ResetStartupForTest();
        CloseInputDatabases();
        SetProgramStarter({});
        SetReportObjectFactory({});
        SetAppPath(QString());
        AppConfig = SystemConfig{};
    }
    void ini(const QString& file, const QString& section, const QString& key, const QString& value)
    {
        // Changes one key of a settings file in the program folder. It has to run before Main(),
        // which reads the settings.
        WriteIniValue(prog.file(file), section, key, value);
    }
    // Reads the file anew at each call, so two results can be compared to see whether the log
    // changed in between.
    QString logText() const { return ReadText(prog.file(QStringLiteral("Input.log"))); }

    ProgramStateKept kept;  // first made, last gone: the lists and windows the start-up loaded
    TempFolder prog;
    TempFolder data;
    // One entry for each request to start a program; empty means that start-up did not hand over.
    QStringList started;
    QStringList startedArgs;
    QStringList reportFolders;
};

// One way to spoil a good setup and the message it must lead to. The name becomes part of the
// test's name, so it may hold only letters, digits and underscores.
struct HandOverCase {
    const char* name;
    std::function<void(StartupTest&)> change;
    QString firstBox;  // "%D" stands for the data folder
};

class HandOver : public StartupTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOver, AWrongSettingShowsItsMessageThenStartsTheSettingsProgram)
{
    // Runs after SetUp has built a complete, working setup, so the change made here is the only
    // thing wrong when Main() starts.
    GetParam().change(*this);
    ScriptedMessages boxes;
    EXPECT_EQ(Main(), nullptr);
    ASSERT_GE(boxes.count(), 1);
    QString expected = GetParam().firstBox;
    expected.replace(QStringLiteral("%D"), data.path());
    // The last box is compared, so a box before it is tolerated but none may follow. With the data
    // folder /tmp/x, "[%D/Output.mdb]" is expected as "[/tmp/x/Output.mdb]".
    EXPECT_EQ(boxes.calls().last().text, expected);
    EXPECT_EQ(boxes.calls().last().icon(), vbCritical);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0], prog.file(QStringLiteral("caddow")));
    EXPECT_TRUE(startedArgs.isEmpty());
    // Six characters are enough to tell which message was logged without comparing the path: for
    // the output database they are "出力ＤＢ [".
    EXPECT_TRUE(logText().contains(expected.left(6))) << logText().toStdString();  // the box is logged
    EXPECT_TRUE(reportFolders.isEmpty());  // no database was opened, no report object made
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandOver,
    ::testing::Values(
        HandOverCase{"MissingInputKey",
                     [](StartupTest& t) { t.ini(QStringLiteral("TovDB.ini"), QStringLiteral("DataBase"), QStringLiteral("Input"), QString()); },
                     QStringLiteral("入力ＤＢ [] が見つかりません。")},
        HandOverCase{"MissingOutput",
                     [](StartupTest& t) { QFile::remove(t.data.file(QStringLiteral("Output.mdb"))); },
                     QStringLiteral("出力ＤＢ [%D/Output.mdb]が見つかりません。")},
        HandOverCase{"MissingAggregation",
                     [](StartupTest& t) { QFile::remove(t.data.file(QStringLiteral("Syukei.mdb"))); },
                     QStringLiteral("集計ＤＢ [%D/Syukei.mdb]が見つかりません。")},
        HandOverCase{"MissingMaster",
                     [](StartupTest& t) { QFile::remove(t.data.file(QStringLiteral("Master.mdb"))); },
                     QStringLiteral("マスタＤＢ [%D/Master.mdb]が見つかりません。")},
        HandOverCase{"MissingCatalog",
                     [](StartupTest& t) { QFile::remove(t.data.file(QStringLiteral("Mokuroku.mdb"))); },
                     QStringLiteral("目録ＤＢ [%D/Mokuroku.mdb]が見つかりません。")},
        HandOverCase{"EmptyPhotoFolder",
                     [](StartupTest& t) { t.ini(QStringLiteral("TovSys.ini"), QStringLiteral("Path"), QStringLiteral("DataPath"), QString()); },
                     QStringLiteral("写真用フォルダが見つかりません。")},
        HandOverCase{"MissingPhotoFolder",
                     [](StartupTest& t) { QDir(t.data.file(QStringLiteral("Data"))).removeRecursively(); },
                     QStringLiteral("写真用フォルダ [%D/Data/]が見つかりません。")},
        HandOverCase{"DirectoryInsteadOfDatabase",
                     [](StartupTest& t) {
                         // The file has to go first, since a directory cannot be made under a name
                         // that a file holds. Afterwards the path exists but is no regular file,
                         // and start-up must treat it as missing.
                         QFile::remove(t.data.file(QStringLiteral("Input.mdb")));
                         QDir().mkpath(t.data.file(QStringLiteral("Input.mdb")));
                     },
                     QStringLiteral("入力ＤＢ [%D/Input.mdb] が見つかりません。")}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.name); });

// A database set whose build was cut off between its renames (the earlier
// input database aside, the new one not yet in its place): the start settles
// it before it looks for the files, and goes on to its window.
TEST_F(StartupTest, ADatabaseSetCutOffBetweenItsRenamesIsSettledBeforeItsFilesAreLookedFor)
{
    // The input database now exists only under its set-aside name; the new file that the marker
    // below names is never created. Input.mdb can therefore not be found unless start-up puts the
    // set in order first.
    ASSERT_TRUE(QFile::rename(data.file(QStringLiteral("Input.mdb")), data.file(QStringLiteral(".Input.mdb.replaced"))));
    WriteText(data.file(QStringLiteral(".Input.mdb.placing")), "FendleSet 2\nentry\tInput.mdb\t.Input.mdb.saving-1f\t1\n");
    ScriptedMessages boxes;
    // The guarded pointer turns null if the window is destroyed, so later checks cannot touch a
    // dead widget.
    QPointer<QWidget> w = Main();
    EXPECT_TRUE(w);
    EXPECT_EQ(boxes.texts(), QStringList{});
    EXPECT_TRUE(started.isEmpty()) << "not handed over to the settings program";
    EXPECT_TRUE(QFileInfo(data.file(QStringLiteral("Input.mdb"))).isFile());
    for (const char* left : {".Input.mdb.replaced", ".Input.mdb.placing"}) EXPECT_FALSE(QFileInfo::exists(data.file(QString::fromLatin1(left)))) << left;
}

TEST_F(StartupTest, ANumberThatDoesNotConvertShowsTheSettingsErrorAndHandsOver)
{
    // The key is read as a number, so "abc" fails while the settings are being read, and the first
    // box names [GetIniData].
    ini(QStringLiteral("TovSys.ini"), QStringLiteral("LastData"), QStringLiteral("GCode"), QStringLiteral("abc"));
    ScriptedMessages boxes;
    EXPECT_EQ(Main(), nullptr);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_TRUE(boxes.calls()[0].text.contains(QStringLiteral("[GetIniData]")));
    EXPECT_EQ(started.size(), 1);
}

TEST_F(StartupTest, WithoutTheSettingsProgramItsAbsenceIsReportedAndNothingStarts)
{
    // Two things are missing on purpose: the master database makes start-up want to hand over, and
    // the absent program makes that fail. Hence two boxes, the database's first and the program's
    // second.
    QFile::remove(prog.file(QStringLiteral("caddow")));
    QFile::remove(data.file(QStringLiteral("Master.mdb")));
    ScriptedMessages boxes;
    EXPECT_EQ(Main(), nullptr);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[1].text, QStringLiteral("実行ファイル [Caddow.exe]が見つかりません。"));
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(StartupTest, APhotoFolderWithoutFinalSeparatorGetsOneAndStartUpGoesOn)
{
    // Overwrites the value from SetUp, which ended in a separator. "<data>/Data" must come out of
    // start-up as "<data>/Data/".
    ini(QStringLiteral("TovSys.ini"), QStringLiteral("Path"), QStringLiteral("DataPath"), data.file(QStringLiteral("Data")));
    // Plants an old log, so that its absence later proves the log was begun anew and not appended
    // to.
    WriteText(prog.file(QStringLiteral("Input.log")), "last run's line\r\n");
    ScriptedMessages boxes;
    QPointer<QWidget> w = Main();
    ASSERT_TRUE(w);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(AppConfig.DataPath, data.file(QStringLiteral("Data")) + u'/');
    EXPECT_EQ(w->objectName(), QStringLiteral("TovMain"));
    EXPECT_TRUE(started.isEmpty());
    // the report object got the program folder; the log holds this run only
    EXPECT_EQ(reportFolders, QStringList({prog.path() + u'/'}));
    const QString log = logText();
    EXPECT_FALSE(log.contains(QStringLiteral("last run's line")));
    EXPECT_TRUE(log.contains(QStringLiteral("Create TabulonObject ----- OK")));
    EXPECT_GT(UBound(MasterCacheLists.ダム湖面位置マスタ), 0);
    EXPECT_TRUE(HoldsInstanceLock());
}

TEST_F(StartupTest, TheDamEditionOpensDamMain)
{
    // 1 selects the dam edition, with its own window and title.
    ini(QStringLiteral("TovSys.ini"), QStringLiteral("System"), QStringLiteral("Systemflag"), QStringLiteral("1"));
    ScriptedMessages boxes;
    QPointer<QWidget> w = Main();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), QStringLiteral("DamMain"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fendle入出力システム【ダム湖版】"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(StartupTest, AnEditionOtherThanRiverOrDamEndsSilentlyAfterTheMasters)
{
    // 2 is neither edition. Main() returns null here without a box or a handover, so a null result
    // alone does not mean that an error was shown.
    ini(QStringLiteral("TovSys.ini"), QStringLiteral("System"), QStringLiteral("Systemflag"), QStringLiteral("2"));
    ScriptedMessages boxes;
    EXPECT_EQ(Main(), nullptr);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(reportFolders.size(), 1);  // it got as far as the report object
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(MasterCacheLists.分野マスタ.empty());  // released on the way out
}

TEST_F(StartupTest, ADatabaseThatDoesNotOpenEndsWithoutHandingOver)
{
    // The file is present, so the search for missing files passes it and the failure comes only on
    // opening. At that point start-up ends with a message instead of starting the settings
    // program.
    WriteText(data.file(QStringLiteral("Input.mdb")), "this is no database file at all, just text that fills a page\n");
    ScriptedMessages boxes;
    EXPECT_EQ(Main(), nullptr);
    ASSERT_GE(boxes.count(), 1);
    // Either the file name or a bracket will do, so the check does not hang on the exact wording
    // of the database error.
    EXPECT_TRUE(boxes.calls()[0].text.contains(QStringLiteral("Input.mdb")) ||
                boxes.calls()[0].text.contains(QStringLiteral("[")))
        << boxes.calls()[0].text.toStdString();
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(reportFolders.isEmpty());
}

TEST_F(StartupTest, ARequiredMasterFailingStopsStartUp)
{
    DbWorkspace ws;
    // The table is dropped from a set that is otherwise complete. The workspace is closed before
    // Main() so that start-up opens the changed file by itself.
    ws.OpenDatabase(data.file(QStringLiteral("Master.mdb")))->Execute(QStringLiteral("DROP TABLE 天候マスタ"));
    ws.Close();
    ScriptedMessages boxes;
    // Answers the question whether to run the step again. No leads to the second box, which
    // announces the stop.
    boxes.answer(vbNo);
    EXPECT_EQ(Main(), nullptr);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.calls()[0].text.contains(QStringLiteral("処理を再実行しますか？")));
    EXPECT_EQ(boxes.calls()[1].text, QStringLiteral("処理を中断します！！"));
    EXPECT_TRUE(logText().contains(QStringLiteral("処理を中断します！！")));
}

TEST_F(StartupTest, ATriedMasterFailingStillLoadsTheRestAndStops)
{
    DbWorkspace ws;
    // A different table from the test above, with the same visible outcome: the question, the
    // notice of the stop and no window.
    ws.OpenDatabase(data.file(QStringLiteral("Master.mdb")))->Execute(QStringLiteral("DROP TABLE 写真区分マスタ"));
    ws.Close();
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    EXPECT_EQ(Main(), nullptr);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[1].text, QStringLiteral("処理を中断します！！"));
}

TEST_F(StartupTest, AReportObjectThatCannotBeMadeEndsTheProgram)
{
    // Replaces the factory from SetUp for this test; TearDown clears it again. The error's number
    // must reach the user as "[429]", in a single box.
    SetReportObjectFactory([](const QString&) -> std::shared_ptr<c_Tabulon_40> {
        throw VbError(429, QStringLiteral("ActiveX コンポーネントはオブジェクトを作成できません。"));
    });
    ScriptedMessages boxes;
    EXPECT_EQ(Main(), nullptr);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("[429]")));
}

TEST_F(StartupTest, ASecondStartBringsTheFirstForwardAndLeavesItsLogAlone)
{
    ScriptedMessages boxes;
    QPointer<QWidget> first = Main();
    ASSERT_TRUE(first);
    // On a real display the window manager minimizes a window it has mapped,
    // and says so later.
    ASSERT_TRUE(fendle::test::WaitExposed(first));
    first->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->isMinimized(); }, test::kHangGuardMs));
    AppLog()->SetLogMsg(QStringLiteral("line of the running copy"));
    // Taken after the marker line was written, so equality after the second start rules out both a
    // log begun anew and a line added to it.
    const QString before = logText();
    ASSERT_TRUE(before.contains(QStringLiteral("line of the running copy")));

    // Both starts run in the same process, so the second meets the lock that the first still
    // holds.
    EXPECT_EQ(Main(), nullptr);  // the second start
    // Restoring the window takes event processing, hence the wait. The pointer is tested each time
    // because the window could be deleted while events run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first && !first->isMinimized(); }, test::kHangGuardMs));
    EXPECT_EQ(logText(), before);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(started.isEmpty());
    // The second start must not release the first one's lock on its way out.
    EXPECT_TRUE(HoldsInstanceLock());
    EXPECT_EQ(first->property("Fendleプログラム").toInt(), 1);
}

TEST_F(StartupTest, ASecondStartBringsForwardTheChildWindowTheUserWorksIn)
{
    ScriptedMessages boxes;
    QPointer<QWidget> first = Main();
    ASSERT_TRUE(first);
    QPointer<FormStackWindow> child;
    // Makes the name "Master" open a plain window that the test can watch. The function captures
    // local variables by reference, so it is unregistered right after the click below.
    RegisterModelessWindow(QStringLiteral("Master"), [&] {
        child = new FormStackWindow;
        child->setWindowTitle(QStringLiteral("マスタメニュー"));
        return child.data();
    });
    auto* main = qobject_cast<MainWindow*>(first.data());
    ASSERT_TRUE(main);
    QTest::mouseClick(main->Command1[3], Qt::LeftButton);
    UnregisterWindow(QStringLiteral("Master"));
    ASSERT_TRUE(child);
    first->showMinimized();
    QWidget elsewhere;  // the user went on in another program
    elsewhere.setWindowTitle(QStringLiteral("other"));
    elsewhere.show();
    elsewhere.activateWindow();
    // The child must have lost the focus before the second start; otherwise the check that it is
    // active could pass without anything having been brought forward.
    ASSERT_TRUE(fendle::test::WaitActive(&elsewhere));
    EXPECT_EQ(Main(), nullptr);
    // Both must hold at once: the main window is restored, yet the child gets the focus.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !first->isMinimized() && QApplication::activeWindow() == child; }, test::kHangGuardMs));
    EXPECT_FALSE(first->isEnabled());  // still the child's opener
    child->close();
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(StartupTest, ASecondStartWhileTheFirstStillLoadsShowsNothingAndEnds)
{
    // Built with the same name and folder as start-up uses, so it takes the very lock that Main()
    // will ask for.
    SingleInstance loading(QString::fromUtf16(kInstanceName), prog.path());
    ASSERT_TRUE(loading.acquire());  // holds the lock, has no window to bring forward yet
    WriteText(prog.file(QStringLiteral("Input.log")), "loading copy\r\n");
    ScriptedMessages boxes;
    EXPECT_EQ(Main(), nullptr);
    EXPECT_EQ(boxes.count(), 0);
    // Exact equality shows that the log was neither cleared nor written to.
    EXPECT_EQ(logText(), QStringLiteral("loading copy\r\n"));
    // The lock is held by the local object above; start-up itself must not count as its holder.
    EXPECT_FALSE(HoldsInstanceLock());
    EXPECT_TRUE(reportFolders.isEmpty());
}

TEST_F(StartupTest, AnEmptyDataCheckOrderReportsTheFirstMissingOnly)
{
    // Calls the check directly, without Main(). The input path is empty and the output path does
    // not exist, yet only the input is reported: the check stops at the first missing file, and
    // the empty path shows as "[]".
    AppConfig = SystemConfig{};
    AppConfig.OutputDbPath = QStringLiteral("/nowhere/Output.mdb");
    ScriptedMessages boxes;
    EXPECT_FALSE(CheckDataFiles());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("入力ＤＢ [] が見つかりません。"));
}

}  // namespace
