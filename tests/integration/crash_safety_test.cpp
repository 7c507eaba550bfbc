// A run killed in the middle of its transaction, as a power cut or `kill -9`
// ends it, over the sample survey of each edition: an aggregation run killed
// after the fish tables of the output database were written and before the
// commit, and an import killed after it deleted the project to replace it
// and before the commit. Afterwards every database file is sound, the state
// committed before the run is there as it was, and the next run completes.
// A report run killed while it builds a workbook, or half-way through writing
// it to disk, leaves the workbook an earlier run made as it was; the next run
// clears what the killed one left and makes the workbook anew. And the entry
// program with a project open, while the checking tool runs in a process of
// its own: the import of the project refuses, a start passes over the
// put-back of a backup of it; the entry program killed with the project open
// holds it no more.

#include "DatabaseFiles.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/AggregationRun.h"
#include "aggregation/core/EditPhase.h"
#include "checktool/ToolFixture.h"
#include "checktool/exchange/ExportRun.h"
#include "checktool/exchange/ImportRun.h"
#include "checktool/exchange/ImportTables.h"
#include "checktool/exchange/ImportWindow.h"
#include "checktool/shell/ToolWindows.h"
#include "checktool/verify/CheckSheet.h"
#include "foundation/DatabaseSet.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/MainWindow.h"
#include "foundation/MasterCache.h"
#include "foundation/ProgressWindow.h"
#include "foundation/SharedState.h"
#include "foundation/Startup.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/os/FileOps.h"
#include "platform/os/FileSync.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/xlsx/Zip.h"
#include "reports/SampleReportFixture.h"
#include "reports/frame/ReportDispatch.h"
#include "reports/frame/ReportList.h"
#include "support/KilledChild.h"
#include "support/MainWindowSteps.h"
#include "support/SampleDriver.h"
#include "support/SampleSurvey.h"
#include "support/SetPlacementTable.h"
#include "support/TestFiles.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

const DbRole kCrashFileRoles[] = {DbRole::Input, DbRole::Output, DbRole::Aggregation, DbRole::Master, DbRole::Catalog};

// Every file below a folder with its size and contents.
QMap<QString, QByteArray> CrashFolderFiles(const QString& folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        QFile f(it.filePath());
        out.insert(QDir(folder).relativeFilePath(it.filePath()), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)"));
    }
    return out;
}

// ---------------------------------------------------------------- aggregation

class AggregationKillTest : public ::testing::TestWithParam<SampleEdition> {
public:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }

protected:
    void SetUp() override
    {
        sample = std::make_unique<SampleDatabases>(GetParam(), false);
        ASSERT_TRUE(sample->ok()) << sample->error().toStdString();
        project = sample->survey().project(kBunyaFish);
        ASSERT_GT(project.code, 0);
    }
    void TearDown() override
    {
        CloseInputDatabaseHandles();
        ClearMasterCache();
        CurrentGyomu = GyomuInfo{};
        AppConfig.Systemflag = 0;
        sample.reset();
    }
    bool dam() const { return GetParam() == SampleEdition::Dam; }

    // Opens the handles and readies the fish project as the aggregation form does.
    bool openProject()
    {
        if (!OpenInputDatabases()) return false;
        ScriptedMessages quiet;
        if (!LoadMasters()) return false;
        AppConfig.Systemflag = dam() ? 1 : 0;
        GyomuInfo g;
        g.業務コード = project.code;
        g.分野コード = kBunyaFish;
        g.種別コード = 1;
        g.調査管理番号 = project.kanri;
        g.調査年度 = project.year;
        g.業務名 = project.name;
        CurrentGyomu = g;
        ProgressCancelled = false;
        SyukeiRun().reset();
        return true;
    }
    int aggregate()
    {
        ScriptedMessages quiet;
        SyuSuccessFlags flags{};
        return RunSyuukeiHensyu(flags);
    }
    void closeProject()
    {
        CloseInputDatabaseHandles();
        ClearMasterCache();
        CurrentGyomu = GyomuInfo{};
    }
    // How many rows of the project's output tables hold `text`, read through
    // the program's own handle (inside its open transaction when there is one).
    static long outputRowsHolding(int32_t code, const QString& text)
    {
        // Outside a run the output database is opened for the count and closed again.
        const bool outside = !AppDb.OutputDb;
        if (outside && !OutDBOpen()) return -1;
        long n = 0;
        for (const QString& t : AppDb.OutputDb->TableNames(false)) {
            auto def = AppDb.OutputDb->TableDefinition(t);
            if (!def || !def->field(QStringLiteral("業務コード"))) continue;
            auto rs = AppDb.OutputDb->OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ?").arg(t), kRsReadOnly, {Value(code)});
            for (; rs && !rs->Eof(); rs->MoveNext())
                for (int i = 0; i < rs->FieldCount(); ++i) {
                    const Value v = rs->Fields(i).Value();
                    if (!v.isNull() && vb::CStr(v) == text) ++n;
                }
        }
        if (outside) {
            CloseDatabase(AppDb.SyukeiDb);
            CloseDatabase(AppDb.OutputDb);
        }
        return n;
    }

    std::unique_ptr<SampleDatabases> sample;
    SampleProject project;
};

TEST_P(AggregationKillTest, KilledBeforeItsCommitLeavesThePreviousOutputAndTheNextRunCompletes)
{
    // The first run, committed.
    ASSERT_TRUE(openProject());
    ASSERT_EQ(aggregate(), 1);
    const QString renamed = QStringLiteral("改名後の調査地区");
    ASSERT_EQ(outputRowsHolding(project.code, renamed), 0);
    closeProject();
    const QString outputFile = sample->path(DbRole::Output);
    const QMap<QString, QStringList> before = FileTableRows(outputFile);
    ASSERT_GT(before.size(), 10);

    // The surveyor renames district 1; the next run is killed with every fish
    // report table written and the commit not yet made.
    ASSERT_EQ(ExecOnFile(sample->path(DbRole::Input),
                         QStringLiteral("UPDATE T_魚類調査地区 SET 地区名 = '%1' WHERE 業務コード = %2 AND 調査地区 = 1").arg(renamed).arg(project.code)),
              QString());
    const KilledChildOutcome child = RunAndKillAtPause(QStringLiteral("the run after the fish tables"), [&] {
        if (!openProject()) PauseForKill(QStringLiteral("not opened"));
        for (HensyuDispatcher& d : HensyuDispatchers()) {
            if (d.group != kBunyaFish) continue;
            HensyuStepRun original = d.run;
            d.run = [original](int32_t code, GyomuMokList& catalogue) {
                const int r = original(code, catalogue);
                PauseForKill(QStringLiteral("%1 %2").arg(r).arg(outputRowsHolding(code, QStringLiteral("改名後の調査地区"))));
                return r;
            };
        }
        aggregate();
    });
    ASSERT_TRUE(child.paused) << child.note.toStdString();
    EXPECT_TRUE(child.killed);
    // Inside its transaction the killed run had written the new name.
    const QStringList said = child.note.split(u' ');
    ASSERT_EQ(said.size(), 2) << child.note.toStdString();
    EXPECT_EQ(said[0], QStringLiteral("1"));
    EXPECT_GT(said[1].toInt(), 0);

    for (DbRole role : kCrashFileRoles) EXPECT_EQ(FileIntegrity(sample->path(role)), QStringLiteral("ok")) << DatabaseFileName(role).toStdString();
    const QMap<QString, QStringList> after = FileTableRows(outputFile);
    EXPECT_TRUE(after == before) << FirstDifferences(before, after).toStdString();

    // The next run completes and carries the new name.
    ASSERT_TRUE(openProject());
    ASSERT_EQ(aggregate(), 1);
    EXPECT_EQ(outputRowsHolding(project.code, renamed), said[1].toLong());
    closeProject();
    for (DbRole role : kCrashFileRoles) EXPECT_EQ(FileIntegrity(sample->path(role)), QStringLiteral("ok")) << DatabaseFileName(role).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, AggregationKillTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

// ---------------------------------------------------------------- import

class ImportKillTest : public ToolFixture, public ::testing::WithParamInterface<SampleEdition> {
public:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    void TearDown() override
    {
        SetCheckSheetTicksForTest(std::nullopt);
        SetInportFailureHookForTest({});
        os::SetFileFailureForTest({});
        ToolFixture::TearDown();
    }
    bool dam() const { return GetParam() == SampleEdition::Dam; }

    // The tool started on the sample copy, as its settings files name it.
    f_Main* startOnSample()
    {
        AppConfig = SystemConfig{};
        AppConfig.InputDbPath = sample->path(DbRole::Input);
        AppConfig.OutputDbPath = sample->path(DbRole::Output);
        AppConfig.SyukeiDbPath = sample->path(DbRole::Aggregation);
        AppConfig.MasterDbPath = sample->path(DbRole::Master);
        AppConfig.MokurokuDbPath = sample->path(DbRole::Catalog);
        AppConfig.DataPath = sample->dataFolder();
        AppConfig.ChkPath = exchange.path() + u'/';
        AppConfig.BCode = QStringLiteral("11111111");
        EXPECT_TRUE(SetIniDataIn(prog.path() + u'/'));
        setEdition(dam() ? 1 : 0);
        return start();
    }
    // The import of the project's set through f_Inport, the overwrite question answered Yes.
    QString importThroughWindow(f_Main* w)
    {
        QTest::mouseClick(w->optMode[0], Qt::LeftButton);
        QTest::mouseClick(w->cmdInport[0], Qt::LeftButton);
        auto* f = qobject_cast<f_Inport*>(FindToolWindow(QStringLiteral("f_Inport")));
        if (!f) return QStringLiteral("(no window)");
        f->SetFileList(f->txtPath->text());
        int row = 0;
        for (int r = 1; r <= f->ssList->MaxRows(); ++r)
            if (f->ssList->GetText(ProjectListWindow::kColKanriNo, r) == project.kanri) row = r;
        if (row == 0) return QStringLiteral("(not listed)");
        const QPoint at = f->ssList->visualRect(f->ssList->model()->index(row - 1, 2)).center();
        QTest::mouseClick(f->ssList->viewport(), Qt::LeftButton, {}, at);
        boxes.clear();
        boxes.answer(vbYes);
        QTest::mouseClick(f->cmdInport, Qt::LeftButton);
        return boxes.count() ? boxes.last().text : QString();
    }
    QString resultsTable() const { return dam() ? QStringLiteral("T_魚類調査結果_ダム湖") : QStringLiteral("T_魚類調査結果"); }
    // The sample copy with its fish project exported into the exchange
    // folder (the tool started for it and stopped again); before, a hook
    // may add to the project's data folder.
    void exportSample(const std::function<void()>& before = {})
    {
        sample = std::make_unique<SampleDatabases>(GetParam(), false);
        ASSERT_TRUE(sample->ok()) << sample->error().toStdString();
        project = sample->survey().project(kBunyaFish);
        ASSERT_GT(project.code, 0);
        if (before) before();
        ASSERT_TRUE(startOnSample());
        ASSERT_TRUE(ExportMain(ExportCodeList{0, project.code}, exchange.path() + u'/', nullptr, true));
        stopTool();
    }
    // The entry program started as its settings files name it (the sample
    // copy), its main window shown; null when it did not start.
    MainWindow* startEntry()
    {
        if (!IsWindowRegistered(QStringLiteral("All_Main"))) RegisterModelessWindow(QStringLiteral("All_Main"), [] { return new All_Main(); });
        SetInstanceFolder(prog.path());
        return qobject_cast<MainWindow*>(fendle::Main());
    }
    // The entry program ended: its windows gone, its start-up state and handles reset.
    void stopEntry()
    {
        DeleteProgramWindows(true);
        ResetStartupForTest();
        CloseInputDatabases();
        SetInstanceFolder(QString());
    }
    // The next import of the project, failing at its report workbooks and
    // rolled back (the tool stopped after it).
    void importAgainFailing()
    {
        f_Main* w = startOnSample();
        ASSERT_TRUE(w);
        SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
        SetInportFailureHookForTest([](const QString& step) { return step == QStringLiteral("excel"); });
        EXPECT_EQ(importThroughWindow(w).section(QStringLiteral("\r\n"), 0, 0), QStringLiteral("中断しました。"));
        SetInportFailureHookForTest({});
        stopTool();
    }

    std::unique_ptr<SampleDatabases> sample;
    SampleProject project;
    TempFolder exchange;
};

TEST_P(ImportKillTest, KilledBeforeItsCommitLeavesTheProjectAsItWasAndTheNextImportCompletes)
{
    exportSample();
    if (HasFatalFailure()) return;

    // After the export the surveyor changes a count: the committed project
    // now differs from the set that is imported over it.
    const QString inputFile = sample->path(DbRole::Input);
    const QString changed = QStringLiteral("UPDATE %1 SET 個体数 = 4321 WHERE rowid = (SELECT Min(r.rowid) FROM %1 r JOIN T_魚類調査設定 s "
                                           "ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = %2)")
                                .arg(resultsTable())
                                .arg(project.code);
    ASSERT_EQ(ExecOnFile(inputFile, changed), QString());
    const QMap<QString, QStringList> before = FileTableRows(inputFile);
    ASSERT_FALSE(before.value(resultsTable()).filter(QRegularExpression(QStringLiteral("(^|\\|)4321(\\||$)"))).isEmpty());
    const QString dataFolder = sample->dataFolder() + project.kanri;
    const QMap<QString, QByteArray> filesBefore = CrashFolderFiles(dataFolder);
    ASSERT_FALSE(filesBefore.isEmpty());

    // The import is killed when it reaches the results table: the project's
    // rows were deleted to be replaced and the settings imported anew.
    const QString results = resultsTable();
    const KilledChildOutcome child = RunAndKillAtPause(QStringLiteral("the import at its results table"), [&] {
        f_Main* w = startOnSample();
        if (!w) PauseForKill(QStringLiteral("(no tool)"));
        SetInportFailureHookForTest([&results](const QString& step) {
            if (step == QStringLiteral("table:") + results) {
                // The rows of the table inside the open transaction.
                PauseForKill(vb::CStr(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM %1").arg(results))));
            }
            return false;
        });
        importThroughWindow(w);
    });
    ASSERT_TRUE(child.paused) << child.note.toStdString();
    EXPECT_TRUE(child.killed);
    // Inside its transaction the killed import had deleted the project's results.
    ASSERT_FALSE(before.value(results).isEmpty());
    EXPECT_LT(child.note.toLong(), before.value(results).size()) << child.note.toStdString();

    for (DbRole role : kCrashFileRoles) EXPECT_EQ(FileIntegrity(sample->path(role)), QStringLiteral("ok")) << DatabaseFileName(role).toStdString();
    const QMap<QString, QStringList> after = FileTableRows(inputFile);
    EXPECT_TRUE(after == before) << FirstDifferences(before, after).toStdString();
    // The killed run had begun to put the set's files in the place of the
    // project's: the next start puts the project's back from its backup.
    f_Main* w = startOnSample();
    ASSERT_TRUE(w);
    EXPECT_TRUE(CrashFolderFiles(dataFolder) == filesBefore);

    // The next import completes: the count is the exported one again, the
    // folder's backup the killed run left is gone.
    SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
    EXPECT_EQ(importThroughWindow(w), QStringLiteral("終了しました。"));
    EXPECT_EQ(vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE 個体数 = ?").arg(results), {Value(4321)})), 0);
    EXPECT_EQ(vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM %1").arg(results))), before.value(results).size());
    EXPECT_FALSE(QFileInfo::exists(ProjectBackupFolder(project.kanri)));
    EXPECT_TRUE(CrashFolderFiles(dataFolder) == filesBefore);
    stopTool();
    for (DbRole role : kCrashFileRoles) EXPECT_EQ(FileIntegrity(sample->path(role)), QStringLiteral("ok")) << DatabaseFileName(role).toStdString();
}

// An import killed after its commit, before its backup of the project's data
// folder was gone (before the removal began, or half-way through it), then
// imported again and failing: the database and the project's files are the
// committed import's (its backup is never put back over them).
TEST_P(ImportKillTest, KilledAfterItsCommitKeepsTheImportsDatabaseAndFilesTogether)
{
    // a report workbook in the project's data folder, which the set carries
    QString workbook;
    exportSample([&] {
        workbook = sample->dataFolder() + project.kanri + QStringLiteral("/output/魚類_確認状況.xlsx");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(workbook).absolutePath()));
        ASSERT_TRUE(WriteFileBytes(workbook, "the exported workbook"));
    });
    if (HasFatalFailure()) return;
    const QString dataFolder = sample->dataFolder() + project.kanri;
    const QString inputFile = sample->path(DbRole::Input);
    const QString backup = ProjectBackupFolder(project.kanri);
    const QString results = resultsTable();
    const QString changed = QStringLiteral("UPDATE %1 SET 個体数 = 4321 WHERE rowid = (SELECT Min(r.rowid) FROM %1 r JOIN T_魚類調査設定 s "
                                           "ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = %2)")
                                .arg(results)
                                .arg(project.code);

    const struct {
        const char* where;
        bool removing;  // killed half-way through the removal, else before it began
    } cases[] = {{"between the commit and the backup's removal", false}, {"half-way through the backup's removal", true}};
    for (const auto& c : cases) {
        if (PassedOverInKilledChild(QString::fromUtf8(c.where))) continue;
        SCOPED_TRACE(c.where);
        // After the export the surveyor changes a count and the workbook.
        ASSERT_EQ(ExecOnFile(inputFile, changed), QString());
        ASSERT_TRUE(WriteFileBytes(workbook, "changed after the export"));
        const KilledChildOutcome child = RunAndKillAtPause(QString::fromUtf8(c.where), [&] {
            f_Main* w = startOnSample();
            if (!w) PauseForKill(QStringLiteral("(no tool)"));
            SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
            if (c.removing) {
                const QString away = u'.' + QFileInfo(backup.chopped(1)).fileName() + QStringLiteral(".saving-");
                os::SetFileFailureForTest([away](os::FileStep step, const QString& path, const QString&) {
                    if (step == os::FileStep::Remove && QFileInfo(path).fileName().startsWith(away)) PauseForKill(QStringLiteral("removing"));
                    return false;
                });
            } else {
                SetInportFailureHookForTest([](const QString& step) {
                    if (step == QStringLiteral("keep")) PauseForKill(QStringLiteral("committed"));
                    return false;
                });
            }
            importThroughWindow(w);
        });
        ASSERT_TRUE(child.paused) << child.note.toStdString();
        EXPECT_TRUE(child.killed);
        // The killed import had committed: the exported count and workbook.
        const QMap<QString, QStringList> imported = FileTableRows(inputFile);
        EXPECT_TRUE(imported.value(results).filter(QRegularExpression(QStringLiteral("(^|\\|)4321(\\||$)"))).isEmpty());
        const QMap<QString, QByteArray> files = CrashFolderFiles(dataFolder);
        EXPECT_EQ(files.value(QStringLiteral("output/魚類_確認状況.xlsx")), QByteArray("the exported workbook"));

        // The next import of the project fails and is rolled back.
        importAgainFailing();
        const QMap<QString, QStringList> after = FileTableRows(inputFile);
        EXPECT_TRUE(after == imported) << FirstDifferences(imported, after).toStdString();
        EXPECT_TRUE(CrashFolderFiles(dataFolder) == files);
        EXPECT_FALSE(QFileInfo::exists(backup));
        EXPECT_EQ(HiddenNamesIn({sample->dataFolder()}), QStringList{});
        for (DbRole role : kCrashFileRoles) EXPECT_EQ(FileIntegrity(sample->path(role)), QStringLiteral("ok")) << DatabaseFileName(role).toStdString();
    }
}

// An import cut off after its files were in place in the project's data
// folder and before its commit, then the next start of either program: the
// checking tool (and an export of the project), or the entry program. Each
// finds the project's files as they were before the import, before anything
// reads them: no uncommitted file is shown or exported.
TEST_P(ImportKillTest, KilledBeforeItsCommitWithItsFilesInPlaceTheNextStartOfEitherProgramPutsThemBack)
{
    // A report workbook and a map file in the project's data folder, which the set carries.
    QString workbook, map;
    exportSample([&] {
        workbook = sample->dataFolder() + project.kanri + QStringLiteral("/output/魚類_確認状況.xlsx");
        map = sample->dataFolder() + project.kanri + QStringLiteral("/GIS/地区.shp");
        for (const QString& f : {workbook, map}) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(f).absolutePath()));
            ASSERT_TRUE(WriteFileBytes(f, "exported " + QFileInfo(f).fileName().toUtf8()));
        }
    });
    if (HasFatalFailure()) return;
    const QString dataFolder = sample->dataFolder() + project.kanri;
    const QString backup = ProjectBackupFolder(project.kanri);
    const struct {
        const char* next;
        bool tool;  // the checking tool, then an export of the project; else the entry program
    } cases[] = {{"the checking tool, then an export", true}, {"the entry program", false}};
    for (const auto& c : cases) {
        if (PassedOverInKilledChild(QString::fromUtf8(c.next))) continue;
        SCOPED_TRACE(c.next);
        // After the export the surveyor changes the workbook and the map file.
        ASSERT_TRUE(WriteFileBytes(workbook, "changed after the export"));
        ASSERT_TRUE(WriteFileBytes(map, "map changed after the export"));
        const QMap<QString, QByteArray> filesBefore = CrashFolderFiles(dataFolder);
        const KilledChildOutcome child = RunAndKillAtPause(QString::fromUtf8(c.next), [&] {
            f_Main* w = startOnSample();
            if (!w) PauseForKill(QStringLiteral("(no tool)"));
            SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
            SetInportFailureHookForTest([](const QString& step) {
                if (step == QStringLiteral("commit")) PauseForKill(QStringLiteral("files in place"));
                return false;
            });
            importThroughWindow(w);
        });
        ASSERT_TRUE(child.paused) << child.note.toStdString();
        EXPECT_TRUE(child.killed);
        // The killed import had put the set's files in place, uncommitted.
        ASSERT_EQ(FileBytes(workbook), QByteArray("exported 魚類_確認状況.xlsx"));
        ASSERT_EQ(FileBytes(map), QByteArray("exported 地区.shp"));
        ASSERT_TRUE(QFileInfo(backup).isDir());

        if (c.tool) {
            ASSERT_TRUE(startOnSample());
            EXPECT_TRUE(CrashFolderFiles(dataFolder) == filesBefore);
            TempFolder out;
            ASSERT_TRUE(ExportMain(ExportCodeList{0, project.code}, out.path() + u'/', nullptr, true));
            const QString set = out.path() + u'/' + project.kanri + u'/';
            EXPECT_EQ(FileBytes(set + QStringLiteral("Apri/output/魚類_確認状況.xlsx")), QByteArray("changed after the export"));
            EXPECT_EQ(FileBytes(set + QStringLiteral("GIS/") + project.kanri + QStringLiteral("/地区.shp")), QByteArray("map changed after the export"));
            stopTool();
        } else {
            SetInstanceFolder(prog.path());
            QPointer<QWidget> entry = fendle::Main();
            EXPECT_TRUE(entry);
            EXPECT_TRUE(CrashFolderFiles(dataFolder) == filesBefore);
            ResetStartupForTest();
            CloseInputDatabases();
            SetInstanceFolder(QString());
        }
        EXPECT_FALSE(QFileInfo::exists(backup));
        EXPECT_EQ(HiddenNamesIn({sample->dataFolder(), dataFolder}), QStringList{});
        for (DbRole role : kCrashFileRoles) EXPECT_EQ(FileIntegrity(sample->path(role)), QStringLiteral("ok")) << DatabaseFileName(role).toStdString();
    }
}

// An import cut off while its backup of the project's data folder was being
// copied to the disk (a power cut: the files not yet synced are lost), then
// imported again and failing: the part-copied backup is never put back over
// the data folder, which stays as it was.
TEST_P(ImportKillTest, ABackupCopyCutOffHalfWayIsNeverPutBack)
{
    exportSample();
    if (HasFatalFailure()) return;
    const QString inputFile = sample->path(DbRole::Input);
    const QString dataFolder = sample->dataFolder() + project.kanri;
    // more files than the copy syncs before it is cut off
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(WriteFileBytes(dataFolder + QStringLiteral("/メモ%1.txt").arg(i), "a note the surveyor keeps"));
    const QMap<QString, QStringList> before = FileTableRows(inputFile);
    const QMap<QString, QByteArray> filesBefore = CrashFolderFiles(dataFolder);
    const QString backupName = QFileInfo(os::WithoutSlash(ProjectBackupFolder(project.kanri))).fileName();

    const KilledChildOutcome child = RunAndKillAtPause(QStringLiteral("the import copying its backup"), [&] {
        f_Main* w = startOnSample();
        if (!w) PauseForKill(QStringLiteral("(no tool)"));
        // The backup's files as its copy syncs them; at the second, the power
        // goes: what was not synced yet is lost.
        QStringList synced;
        os::SetFileFailureForTest([&](os::FileStep step, const QString& path, const QString&) {
            if (step != os::FileStep::Sync || !QFileInfo(path).isFile()) return false;
            QString root = path;
            while (!root.isEmpty() && !QFileInfo(root).fileName().contains(backupName)) root = QFileInfo(root).absolutePath() == root ? QString() : QFileInfo(root).absolutePath();
            if (root.isEmpty()) return false;
            synced << QFileInfo(path).absoluteFilePath();
            if (synced.size() < 2) return false;
            QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = QFileInfo(it.next()).absoluteFilePath();
                if (!synced.contains(file)) QFile::remove(file);
            }
            PauseForKill(QStringLiteral("copying ") + root);
            return false;
        });
        importThroughWindow(w);
    });
    ASSERT_TRUE(child.paused) << child.note.toStdString();
    EXPECT_TRUE(child.killed);
    EXPECT_TRUE(FileTableRows(inputFile) == before);
    EXPECT_TRUE(CrashFolderFiles(dataFolder) == filesBefore);

    // The next import of the project fails and is rolled back: the data
    // folder is as it was, and nothing of either backup is left.
    importAgainFailing();
    const QMap<QString, QStringList> after = FileTableRows(inputFile);
    EXPECT_TRUE(after == before) << FirstDifferences(before, after).toStdString();
    const QMap<QString, QByteArray> filesAfter = CrashFolderFiles(dataFolder);
    EXPECT_TRUE(filesAfter == filesBefore) << filesAfter.size() << " files of " << filesBefore.size();
    EXPECT_FALSE(QFileInfo::exists(ProjectBackupFolder(project.kanri)));
    EXPECT_EQ(HiddenNamesIn({sample->dataFolder()}), QStringList{});
}

// The surveyor has the project open in the entry program (its data menu),
// while the checking tool runs in a process of its own: the import of the
// project through the tool's window refuses, with a box saying the project
// is open in the entry program; a start of the tool passes over the put-back
// of a backup a cut-off import left of it, in use, the files written while it
// is open standing. Once the project is closed, the next start puts the
// backup back and says so in its box. Opening the project puts back a backup
// found first, saying so. The entry program killed with the project open
// holds it no more: the import then runs and commits.
TEST_P(ImportKillTest, AProjectOpenInTheEntryProgramIsNeitherImportedNorPutBack)
{
    exportSample();
    if (HasFatalFailure()) return;
    const QString dataK = sample->dataFolder() + project.kanri + u'/';
    const QString dataFolder = os::WithoutSlash(dataK);
    const QString backup = sample->dataFolder() + u'.' + project.kanri + QStringLiteral(".import-backup/");
    const QString picture = dataK + QStringLiteral("Photo/open.jpg");
    // A backup an import that did not commit left (the picture as it was then),
    // and the picture written since.
    const auto leaveBackup = [&] {
        ASSERT_TRUE(os::CopyFolderTree(dataK, backup + QStringLiteral("data/")));
        ASSERT_TRUE(WriteFileBytes(backup + QStringLiteral(".import-mark"), "0123456789abcdef"));
        ASSERT_TRUE(WriteFileBytes(picture, "written after the import was cut off"));
    };
    const QString putBack = QStringLiteral("前回中断した処理の後始末をしました。\r\n\r\n確定しなかった取込のバックアップ[%1]から[%2]を戻しました。").arg(backup, dataK);
    // A text as a child's note carries it (one line: each line feed a blank).
    const auto noted = [](QString text) { return text.replace(u'\n', u' '); };
    // Every piece but the last runs in the parent (and in the children up to their kill points).
    if (!InKilledChild() || PassedOverInKilledChild(QStringLiteral("the entry program killed"))) {
        MainWindow* entry = startEntry();
        ASSERT_TRUE(entry);
        QPointer<All_Main> menu = OpenDataMenu(entry, project.code);
        ASSERT_TRUE(menu);
        ASSERT_TRUE(QDir().mkpath(dataK + QStringLiteral("Photo")));
        ASSERT_TRUE(WriteFileBytes(picture, "written while the project is open"));
        const QMap<QString, QByteArray> open = CrashFolderFiles(dataFolder);
        if (!PassedOverInKilledChild(QStringLiteral("the import"))) {
            SCOPED_TRACE("the import of the open project");
            const KilledChildOutcome child = RunAndKillAtPause(QStringLiteral("the import"), [&] {
                stopEntry();  // the child's own entry program: the checking tool runs in this process
                f_Main* w = startOnSample();
                if (!w) PauseForKill(QStringLiteral("(no tool)"));
                // An import that went on past the folder's lock would wait at
                // its map import for the folder the parent holds, until the
                // guard: it says so as its backup takes its name instead.
                const QString backupName = QFileInfo(os::WithoutSlash(backup)).absoluteFilePath();
                os::SetFileFailureForTest([backupName](os::FileStep step, const QString&, const QString& to) {
                    if (step == os::FileStep::Rename && QFileInfo(to).absoluteFilePath() == backupName)
                        PauseForKill(QStringLiteral("the import went on while the project was open"));
                    return false;
                });
                PauseForKill(importThroughWindow(w));
            });
            ASSERT_TRUE(child.paused) << child.note.toStdString();
            EXPECT_TRUE(child.note.startsWith(noted(QStringLiteral("中断しました。\r\n\r\n[%1]の業務は入出力システムで開かれています。"
                                                                   "入出力システムでこの業務を閉じてから、もう一度取り込んでください。\r\n\r\n詳しくは[")
                                                        .arg(dataK))))
                << child.note.toStdString();
            EXPECT_TRUE(CrashFolderFiles(dataFolder) == open);
            EXPECT_FALSE(QFileInfo::exists(backup));
        }
        leaveBackup();
        if (HasFatalFailure()) return;
        const QMap<QString, QByteArray> since = CrashFolderFiles(dataFolder);
        if (!PassedOverInKilledChild(QStringLiteral("a start"))) {
            SCOPED_TRACE("a start of the tool");
            const KilledChildOutcome child = RunAndKillAtPause(QStringLiteral("a start"), [&] {
                stopEntry();
                boxes.clear();
                if (!startOnSample()) PauseForKill(QStringLiteral("(no tool)"));
                PauseForKill(boxes.texts().join(QStringLiteral(" -- ")));
            });
            ASSERT_TRUE(child.paused) << child.note.toStdString();
            EXPECT_EQ(child.note, QStringLiteral("[%1]の業務は入出力システムで開かれています。確定しなかった取込のバックアップ[%2]から戻すのは、業務を閉じた後の次の起動で行います。")
                                      .arg(dataK, backup));
            EXPECT_TRUE(CrashFolderFiles(dataFolder) == since) << "the files of the open project stand";
            EXPECT_TRUE(QFileInfo(backup).isDir());
        }
        // The surveyor closes the project and the entry program; the tool's
        // next start puts the backup back. (The menu window is kept once
        // closed: closing it, not its end, lets the project go.)
        menu->setAttribute(Qt::WA_DeleteOnClose, false);
        QTest::mouseClick(menu->Command1[6], Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(menu->isVisible());
        os::EntryLock closed;
        EXPECT_EQ(closed.take(dataFolder), os::EntryLock::Taking::Taken) << "the closed menu holds the project no more";
        closed.release();
        stopEntry();
        boxes.clear();
        ASSERT_TRUE(startOnSample());
        EXPECT_EQ(boxes.texts(), QStringList{putBack});
        EXPECT_EQ(FileBytes(picture), QByteArray("written while the project is open")) << "as the backup holds it";
        EXPECT_FALSE(QFileInfo::exists(backup));
        stopTool();

        // Opening the project puts back what a cut-off import left first.
        entry = startEntry();
        ASSERT_TRUE(entry);
        leaveBackup();
        if (HasFatalFailure()) return;
        boxes.clear();
        menu = OpenDataMenu(entry, project.code);
        ASSERT_TRUE(menu);
        EXPECT_EQ(boxes.texts(), QStringList{putBack});
        EXPECT_EQ(FileBytes(picture), QByteArray("written while the project is open"));
        EXPECT_FALSE(QFileInfo::exists(backup));
        EXPECT_TRUE(menu->HoldsProjectFolder());
        stopEntry();
    }
    if (!PassedOverInKilledChild(QStringLiteral("the entry program killed"))) {
        SCOPED_TRACE("the entry program killed with the project open");
        const KilledChildOutcome child = RunAndKillAtPause(QStringLiteral("the entry program killed"), [&] {
            MainWindow* entry = startEntry();
            All_Main* menu = entry ? OpenDataMenu(entry, project.code) : nullptr;
            PauseForKill(menu && menu->HoldsProjectFolder() ? QStringLiteral("open") : QStringLiteral("(the project did not open)"));
        });
        ASSERT_TRUE(child.paused) << child.note.toStdString();
        EXPECT_EQ(child.note, QStringLiteral("open"));
        EXPECT_TRUE(child.killed);
        f_Main* w = startOnSample();
        ASSERT_TRUE(w);
        SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
        EXPECT_EQ(importThroughWindow(w), QStringLiteral("終了しました。"));
        stopTool();
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ImportKillTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

// ---------------------------------------------------------------- report run

class ReportKillTest : public SampleReportTest {
protected:
    ReportKillTest() : SampleReportTest(QStringLiteral("crash")) {}
    void TearDown() override
    {
        xlsx::SetZipWriteProgressHookForTest({});
        ReportLib.DispatchForTest = {};
        SampleReportTest::TearDown();
    }
    // The files of the project's report folder, by name.
    QMap<QString, QByteArray> reportFiles() const { return CrashFolderFiles(QFileInfo(workbookPath(QStringLiteral("x"))).absolutePath()); }
};

TEST_F(ReportKillTest, KilledWhileWritingAWorkbookLeavesTheEarlierOneAndTheNextRunMakesItAnew)
{
    startSample(SampleEdition::River, kBunyaFish);
    ASSERT_FALSE(HasFatalFailure());
    runAggregation(kBunyaFish);
    ASSERT_FALSE(HasFatalFailure());
    startLibrary();
    ASSERT_FALSE(HasFatalFailure());
    // The child opens what it needs itself.
    output.reset();
    outputWorkspace.reset();

    // A part of 整理 with a workbook of several pages' members: the first the fish project lists.
    QList<ChohyoEntry> list;
    {
        ScriptedMessages quiet;
        ASSERT_TRUE(GetKihonData(project.code));
        ASSERT_TRUE(GetChohyoList(2, {}, list, QString()));
    }
    ASSERT_FALSE(list.isEmpty());
    const ChohyoEntry part = list.first();
    const QString path = run(2, part.帳票ID, part.帳票名, false);
    ASSERT_FALSE(path.isEmpty()) << (boxes && boxes->count() ? boxes->last().text.toStdString() : std::string());
    boxes.reset();
    ASSERT_EQ(QStringList(reportFiles().keys()), QStringList{QFileInfo(path).fileName()});

    const struct {
        const char* where;
        bool writing;  // killed half-way through writing the file, else while the sheet is built
    } cases[] = {{"while the sheet is built", false}, {"half-way through writing the file", true}};
    for (const auto& c : cases) {
        if (PassedOverInKilledChild(QString::fromUtf8(c.where))) continue;
        SCOPED_TRACE(c.where);
        // The workbook the last complete run wrote.
        const QByteArray earlier = reportFiles().value(QFileInfo(path).fileName());
        ASSERT_GT(earlier.size(), 1000);
        const KilledChildOutcome child = RunAndKillAtPause(QString::fromUtf8(c.where), [&] {
            ScriptedMessages answers;
            answers.answer(vbYes);  // "既に…が存在します。上書きしますか？"
            answers.answer(vbNo);   // "出力した帳票を開きますか？"
            if (!GetKihonData(project.code)) PauseForKill(QStringLiteral("no project"));
            if (c.writing) {
                xlsx::SetZipWriteProgressHookForTest([](double share) {
                    if (share >= 0.5 && share < 1.0) PauseForKill(QStringLiteral("writing %1").arg(share));
                });
            } else {
                ReportLib.DispatchForTest = [](int16_t yosiki, const ChohyoEntry& e) {
                    const bool made = DispatchByYosiki(yosiki, e);
                    PauseForKill(QStringLiteral("built %1").arg(made));
                    return made;
                };
            }
            CreateExcelMain(kChohyoCreate, 2, {part.帳票ID}, nullptr);
        });
        ASSERT_TRUE(child.paused) << child.note.toStdString();
        EXPECT_TRUE(child.killed);
        EXPECT_TRUE(child.note.startsWith(c.writing ? QStringLiteral("writing ") : QStringLiteral("built 1"))) << child.note.toStdString();

        // The workbook of that name is the earlier one, byte for byte; what
        // the killed run was writing lies beside it under a name of its own.
        const QMap<QString, QByteArray> after = reportFiles();
        EXPECT_EQ(after.value(QFileInfo(path).fileName()), earlier);
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (it.key() != QFileInfo(path).fileName()) EXPECT_TRUE(it.key().startsWith(u'.')) << it.key().toStdString();
        if (c.writing) EXPECT_GT(after.size(), 1) << "the kill left no file it was writing";

        // The next run overwrites the workbook, leaves nothing else behind,
        // and what it wrote opens.
        ScriptedMessages answers;
        answers.answer(vbYes);
        answers.answer(vbNo);
        ASSERT_TRUE(GetKihonData(project.code));
        EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 2, {part.帳票ID}, nullptr));
        ASSERT_GE(answers.count(), 1);
        EXPECT_EQ(answers.last().text, QStringLiteral("終了しました。\r\n出力した帳票を開きますか？"));
        EXPECT_EQ(QStringList(reportFiles().keys()), QStringList{QFileInfo(path).fileName()});
        QString error;
        auto wb = xlsx::Workbook::open(path, &error);
        ASSERT_TRUE(wb) << error.toStdString();
        EXPECT_EQ(wb->sheetNames(), QStringList{part.帳票名});
    }
}

}  // namespace
}  // namespace fendle::test
