// The import run as a person starts it from f_Inport: the sample survey of
// each edition exported by the export run and imported into a fresh database
// set (then exported again and compared with the first set), a re-import
// answered Yes and No, damaged sets and failing steps that must leave the
// databases and the project's data folder as they were.

#include "checktool/ToolFixture.h"

#include "checktool/exchange/CsvFormat.h"
#include "checktool/exchange/ExchangeFiles.h"
#include "checktool/exchange/ExportRun.h"
#include "checktool/exchange/ImportCsv.h"
#include "checktool/exchange/ImportRun.h"
#include "checktool/exchange/ImportWindow.h"
#include "checktool/shell/ProgressForm.h"
#include "checktool/shell/ToolWindows.h"
#include "checktool/verify/CheckSheet.h"
#include "foundation/Startup.h"
#include "platform/gis/GisExchange.h"
#include "integration/DatabaseFiles.h"
#include "platform/os/FileOps.h"
#include "platform/os/FileSync.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "species/CatalogRanks.h"
#include "support/CraftedJournals.h"
#include "support/GuardedHold.h"
#include "support/RenumberedKeys.h"
#include "support/SampleSurvey.h"
#include "support/SetPlacementTable.h"
#include "support/TestFiles.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QTimer>
#include <QRegularExpression>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <random>
#include <sqlite3.h>
#include <QProcess>
#include <sys/resource.h>
#include <sys/stat.h>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// The blocks of a CSV file: table -> (columns, rows of values without quotes).
struct Blocks {
    QStringList order;
    QHash<QString, QStringList> columns;
    QHash<QString, QList<QStringList>> rows;
};

Blocks ReadBlocks(const QString& path)
{
    Blocks b;
    QStringList lines;
    if (!ReadImportCsv(path, lines)) return b;
    int index = 1;
    while (index < lines.size()) {
        ImportBlock block;
        if (!GetTableData(lines, block, index)) break;
        b.order << block.table;
        b.columns[block.table] = block.fields;
        for (const QStringList& r : block.records) b.rows[block.table] << r;
    }
    return b;
}

// Every file below folder (relative path -> size).
QMap<QString, qint64> FilesBelow(const QString& folder)
{
    QMap<QString, qint64> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        out.insert(QDir(folder).relativeFilePath(it.filePath()), it.fileInfo().size());
    }
    return out;
}

// Row counts of every table of the input database.
QMap<QString, long> RowCounts()
{
    QMap<QString, long> out;
    for (const QString& t : AppDb.InputDb->TableNames(false))
        out.insert(t, vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM [%1]").arg(t))));
    return out;
}

class ImportRunTest : public ToolFixture, public ::testing::WithParamInterface<SampleEdition> {
public:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    bool dam() const { return GetParam() == SampleEdition::Dam; }

    void TearDown() override
    {
        SetCheckSheetTicksForTest(std::nullopt);
        SetInportFailureHookForTest({});
        os::SetFileFailureForTest({});
        ToolFixture::TearDown();
    }

    // Exports a project of the sample (the fish project unless another group
    // is given) into out (the tool runs on a copy of the sample, then stops).
    // keepRows, when given, is a query of the project's rows (業務コード bound)
    // whose stored texts are kept in sampleRows before the export; before,
    // when given, changes the project's data folder (its path, ending in "/")
    // after the map and workbook files are written.
    void exportSample(const QString& out, int group = 1, int subItem = 1, const QString& keepRows = QString(),
                      const std::function<void(const QString&)>& before = {})
    {
        QDir().mkpath(out);
        SampleDatabases sample(GetParam(), false);
        ASSERT_TRUE(sample.ok()) << sample.error().toStdString();
        AppConfig.ChkPath = out;
        AppConfig.BCode = QStringLiteral("11111111");
        ASSERT_TRUE(SetIniDataIn(prog.path() + u'/'));
        setEdition(dam() ? 1 : 0);
        ASSERT_TRUE(start());
        project = sample.survey().project(group, subItem);
        ASSERT_GT(project.code, 0);
        // the project's map database and a report workbook beside its photos
        const QString dataK = sample.dataFolder() + project.kanri + u'/';
        for (const QString& file : {QStringLiteral("GIS/") + project.kanri + QStringLiteral(".mdb"), QStringLiteral("GIS/layers/地区.shp"),
                                    QStringLiteral("output/魚類_確認状況.xlsx")}) {
            QDir().mkpath(QFileInfo(dataK + file).path());
            QFile f(dataK + file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(file.toUtf8());
        }
        if (before) before(dataK);
        // the pictures the entry forms copied into the project's data folder, byte for byte
        storedPictures.clear();
        QDirIterator pictures(dataK, QDir::Files, QDirIterator::Subdirectories);
        while (pictures.hasNext()) {
            const QString path = pictures.next();
            const QString rel = QDir(dataK).relativeFilePath(path);
            if (rel.startsWith(QStringLiteral("GIS/")) || rel.startsWith(QStringLiteral("output/"))) continue;
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << rel.toStdString();
            storedPictures.insert(rel, f.readAll());
        }
        if (!keepRows.isEmpty()) sampleRows = FileQueryRows(sample.path(DbRole::Input), keepRows, {project.code});
        ASSERT_TRUE(ExportMain(ExportCodeList{0, project.code}, out, nullptr, true));
        stopTool();
    }
    // Every picture of the exported project is in the imported project's
    // data folder with the same bytes; the relative paths compared.
    QStringList expectPicturesInPlace(const QString& kanri)
    {
        QStringList found;
        for (auto it = storedPictures.cbegin(); it != storedPictures.cend(); ++it) {
            QFile f(AppConfig.DataPath + kanri + u'/' + it.key());
            if (!f.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << it.key().toStdString() << " is not in the imported project's folder";
                continue;
            }
            EXPECT_TRUE(f.readAll() == it.value()) << it.key().toStdString() << " differs from the exported picture";
            found << it.key();
        }
        return found;
    }
    // The fresh set already gave out numbers: AutoNumbers from 1001 on, and
    // unlisted taxa and rivers of its own, so that every key of the set must
    // be renumbered to land right.
    void occupyNumbers()
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(data.file(QStringLiteral("Input.mdb")).toUtf8().constData(), &db), SQLITE_OK);
        QStringList sql{QStringLiteral("INSERT OR REPLACE INTO sqlite_sequence (name, seq) SELECT name, 1000 FROM sqlite_master "
                                       "WHERE type = 'table' AND sql LIKE '%AUTOINCREMENT%'")};
        for (const char* rank : {"門", "亜門", "綱", "亜綱", "目", "科", "亜科", "属", "種"})
            for (int i = 1; i <= 3; ++i)
                sql << QStringLiteral("INSERT INTO %1_未掲載 (%1コード, %1和名) VALUES (%2, '既存の%1%3')").arg(QString::fromUtf8(rank)).arg(90000000 + i).arg(i);
        for (int i = 1; i <= 3; ++i)
            sql << QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川名, 河川Index) VALUES (82, 1, '既存の川%1', %2)").arg(i).arg(5000000 + i);
        for (const QString& q : sql) {
            char* err = nullptr;
            ASSERT_EQ(sqlite3_exec(db, q.toUtf8().constData(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "") << q.toStdString();
        }
        sqlite3_close(db);
    }
    // Starts the tool on the fixture's fresh set (data/Data as photo folder).
    f_Main* startFresh(const QString& chk)
    {
        occupyNumbers();
        AppConfig = SystemConfig{};
        AppConfig.InputDbPath = data.file(QStringLiteral("Input.mdb"));
        AppConfig.OutputDbPath = data.file(QStringLiteral("Output.mdb"));
        AppConfig.SyukeiDbPath = data.file(QStringLiteral("Syukei.mdb"));
        AppConfig.MasterDbPath = data.file(QStringLiteral("Master.mdb"));
        AppConfig.MokurokuDbPath = data.file(QStringLiteral("Mokuroku.mdb"));
        AppConfig.DataPath = data.file(QStringLiteral("Data")) + u'/';
        AppConfig.ChkPath = chk;
        AppConfig.BCode = QStringLiteral("11111111");
        EXPECT_TRUE(SetIniDataIn(prog.path() + u'/'));
        setEdition(dam() ? 1 : 0);
        return start();
    }
    // Exports the sample's fish project into out and starts the tool on the
    // fresh set, every check-sheet box ticked; null when either failed.
    f_Main* startFreshOnExport(const QString& out)
    {
        exportSample(out);
        if (HasFatalFailure()) return nullptr;
        f_Main* w = startFresh(out);
        SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
        return w;
    }
    // The sample's fish project imported once through the window, committed,
    // with its backup left behind (its removal after the commit fails, as a
    // run cut off there leaves it): the backup's name.
    QString importLeavingTheBackup(f_Main* w)
    {
        SetInportFailureHookForTest([](const QString& step) { return step == QStringLiteral("keep"); });
        EXPECT_EQ(importThroughWindow(w, project.kanri), QStringLiteral("終了しました。"));
        SetInportFailureHookForTest({});
        const QString backup = ProjectBackupFolder(project.kanri);
        EXPECT_TRUE(QFileInfo(backup).isDir());
        return backup;
    }
    // The tool on the fresh set with the sample's fish project imported once
    // and committed; null when that failed.
    f_Main* startOnImportedProject()
    {
        f_Main* w = startFreshOnExport(data.file(QStringLiteral("Exchange")) + u'/');
        if (HasFatalFailure() || !w) return nullptr;
        if (importThroughWindow(w, project.kanri) != QStringLiteral("終了しました。")) return nullptr;
        return w;
    }
    // Whether the last import through the window ended naming its cause:
    // the box says 「中断しました。」, then the cause (beginning with head),
    // then where the set's log is; and that log holds the first line of head
    // after a tab (the log writes each line of a text on its own).
    ::testing::AssertionResult endedNaming(const QString& head) const
    {
        const QString start = QStringLiteral("中断しました。\r\n\r\n") + head;
        if (!ending.startsWith(start)) return ::testing::AssertionFailure() << "the box: " << ending.toStdString();
        const QString at = QStringLiteral("詳しくは[");
        const qsizetype from = ending.lastIndexOf(at);
        const qsizetype to = ending.indexOf(QStringLiteral("]をご確認ください。"), from);
        if (from < 0 || to < 0) return ::testing::AssertionFailure() << "the box names no log: " << ending.toStdString();
        const QString log = cp932::decode(FileBytes(ending.mid(from + at.size(), to - from - at.size())));
        if (!log.contains(QStringLiteral("\t") + head.section(QStringLiteral("\r\n"), 0, 0))) return ::testing::AssertionFailure() << "the log: " << log.toStdString();
        return ::testing::AssertionSuccess();
    }
    f_Inport* openImport(f_Main* w)
    {
        QTest::mouseClick(w->optMode[0], Qt::LeftButton);
        QTest::mouseClick(w->cmdInport[0], Qt::LeftButton);
        return qobject_cast<f_Inport*>(FindToolWindow(QStringLiteral("f_Inport")));
    }
    static void clickRow(f_Inport* f, int row)
    {
        const QPoint at = f->ssList->visualRect(f->ssList->model()->index(row - 1, 2)).center();
        QTest::mouseClick(f->ssList->viewport(), Qt::LeftButton, {}, at);
    }
    int rowOf(f_Inport* f, const QString& kanri)
    {
        for (int r = 1; r <= f->ssList->MaxRows(); ++r)
            if (f->ssList->GetText(ProjectListWindow::kColKanriNo, r) == kanri) return r;
        return 0;
    }
    // Imports the set of kanri through the window; the last box's text.
    // InportMain called as 取込 calls it: under the busy cursor, which the run
    // lifts while the check sheet asks and takes back after it.
    static bool importUnderBusyCursor(const QStringList& paths, QWidget* owner, InportOutcome* outcome = nullptr)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool ok = InportMain(paths, owner, outcome);
        QApplication::restoreOverrideCursor();
        return ok;
    }
    // The box's first line ("終了しました。" or "中断しました。"); its whole text,
    // with the cause or the notes after it, stays in ending.
    QString importThroughWindow(f_Main* w, const QString& kanri)
    {
        ending.clear();
        f_Inport* f = openImport(w);
        if (!f) return QStringLiteral("(no window)");
        f->SetFileList(f->txtPath->text());
        const int row = rowOf(f, kanri);
        if (row == 0) return QStringLiteral("(not listed)");
        clickRow(f, row);
        boxes.clear();
        QTest::mouseClick(f->cmdInport, Qt::LeftButton);
        ending = boxes.count() ? boxes.last().text : QString();
        return ending.section(QStringLiteral("\r\n"), 0, 0);
    }
    // Starts the tool on the fresh set and imports the exported project's set
    // through the window to its end; code is the imported project's.
    void importIntoFresh(const QString& out, int32_t& code)
    {
        f_Main* w = startFresh(out);
        ASSERT_TRUE(w);
        SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
        EXPECT_EQ(importThroughWindow(w, project.kanri), QStringLiteral("終了しました。"));
        code = importedCode(project.kanri);
        ASSERT_GT(code, 0);
    }
    int32_t importedCode(const QString& kanri)
    {
        const Value v = AppDb.InputDb->Scalar(
            QStringLiteral("SELECT 業務コード FROM %1 WHERE 調査管理番号 = ?").arg(dam() ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報")),
            {kanri});
        return v.isNullOrEmpty() ? 0 : vb::CLng(v);
    }

    // Every table of a second export gives the rows of the first but for the
    // keys a receiving set renumbers; a registered taxon is known by its rank
    // and name (its code is the set's own). The registered taxa met.
    int expectSameRows(const Blocks& first, const Blocks& second, const QString& set1, const QString& set2)
    {
        const QString K = project.kanri;
        const Blocks unlisted1 = ReadBlocks(set1 + QStringLiteral("Csv/") + K + QStringLiteral("_unreg.csv"));
        const Blocks unlisted2 = ReadBlocks(set2 + QStringLiteral("Csv/") + K + QStringLiteral("_unreg.csv"));
        auto taxonName = [](const Blocks& b, const QString& level, const QString& code) {
            const QString rank = GetLevelName(level.isEmpty() ? 0 : level.toInt());
            const QString t = rank + QStringLiteral("_未掲載");
            const int codeCol = static_cast<int>(b.columns[t].indexOf(rank + QStringLiteral("コード")));
            const int nameCol = static_cast<int>(b.columns[t].indexOf(rank + QStringLiteral("和名")));
            for (const QStringList& row : b.rows[t])
                if (codeCol >= 0 && row.value(codeCol) == code) return row.value(nameCol);
            return QStringLiteral("(none %1 %2)").arg(t, code);
        };
        auto sectionName = [](const Blocks& b, const QString& key) {
            const QString t = QStringLiteral("T_区間設定");
            const int keyCol = static_cast<int>(b.columns[t].indexOf(QStringLiteral("区分コード")));
            const int orderCol = static_cast<int>(b.columns[t].indexOf(QStringLiteral("整列番号")));
            const int nameCol = static_cast<int>(b.columns[t].indexOf(QStringLiteral("環境区分")));
            for (const QStringList& row : b.rows[t])
                if (keyCol >= 0 && row.value(keyCol) == key) return row.value(orderCol) + u':' + row.value(nameCol);
            return key.isEmpty() || key == QStringLiteral("Null") ? key : QStringLiteral("(none 区間設定 %1)").arg(key);
        };
        int registered = 0;
        for (const QString& t : first.order) {
            SCOPED_TRACE(t.toStdString());
            EXPECT_EQ(second.columns[t], first.columns[t]);
            if (second.columns[t] != first.columns[t]) continue;
            EXPECT_EQ(second.rows[t].size(), first.rows[t].size());
            if (second.rows[t].size() != first.rows[t].size()) continue;
            const int levelCol = static_cast<int>(first.columns[t].indexOf(QStringLiteral("目録階層コード")));
            for (int r = 0; r < first.rows[t].size(); ++r)
                for (int c = 0; c < first.columns[t].size(); ++c) {
                    const QString& col = first.columns[t].at(c);
                    if (ExchangeRenumbered(t, col)) continue;
                    const QString& a = first.rows[t][r].at(c);
                    const QString& b = second.rows[t][r].at(c);
                    // A district's river section is the section's key, renumbered by the import:
                    // compared by the section it names.
                    if (col == QStringLiteral("河川環境縦断区分")) {
                        EXPECT_EQ(sectionName(second, b), sectionName(first, a)) << "row " << r + 1 << " " << col.toStdString();
                        continue;
                    }
                    if (col == QStringLiteral("種コード") && levelCol >= 0 && a.toLongLong() >= kFirstUnlistedCode) {
                        ++registered;
                        EXPECT_NE(b, a) << "row " << r + 1;  // the fresh set had taken that number
                        EXPECT_EQ(taxonName(unlisted2, second.rows[t][r].at(levelCol), b), taxonName(unlisted1, first.rows[t][r].at(levelCol), a))
                            << "row " << r + 1;
                        continue;
                    }
                    EXPECT_EQ(b, a) << "row " << r + 1 << " " << col.toStdString();
                }
        }
        return registered;
    }

    SampleProject project;
    QString ending;  // the whole text of the box the last import through the window ended with
    // The pictures below the exported project's data folder (relative path -> bytes).
    QMap<QString, QByteArray> storedPictures;
    QStringList sampleRows;  // the stored texts exportSample kept
};

TEST_P(ImportRunTest, ExportedSampleComesBackWholeInAFreshSet)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    exportSample(out);
    if (HasFatalFailure()) return;
    const QString K = project.kanri;
    const QString set = out + K + u'/';
    const Blocks first = ReadBlocks(set + QStringLiteral("Csv/") + K + QStringLiteral(".csv"));
    ASSERT_FALSE(first.order.isEmpty());

    f_Main* w = startFresh(out);
    ASSERT_TRUE(w);
    SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
    EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("終了しました。"));
    const QString log = set + K + QStringLiteral("_Inp.log");
    QFile lf(log);
    ASSERT_TRUE(lf.open(QIODevice::ReadOnly));
    const QString logText = cp932::decode(lf.readAll());
    EXPECT_TRUE(logText.contains(QStringLiteral("】取込終了"))) << logText.toStdString();
    EXPECT_FALSE(logText.contains(QStringLiteral("失敗"))) << logText.toStdString();
    EXPECT_TRUE(logText.contains(QStringLiteral("GIS Inport OK!!")));
    const int32_t code = importedCode(K);
    ASSERT_GT(code, 0);
    // the check history row of the sheet was committed with the rows
    EXPECT_EQ(vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM 一次チェック履歴 WHERE 業務コード = ?"), {code})), 1);
    // photos, map and workbook files are in place; no backup is left
    const QString dataK = AppConfig.DataPath + K + u'/';
    EXPECT_TRUE(QFileInfo::exists(dataK + QStringLiteral("Photo/アカザ.jpg")));
    EXPECT_TRUE(QFileInfo::exists(dataK + QStringLiteral("GIS/") + K + QStringLiteral(".mdb")));
    EXPECT_TRUE(QFileInfo::exists(dataK + QStringLiteral("output/魚類_確認状況.xlsx")));
    EXPECT_FALSE(QFileInfo::exists(ProjectBackupFolder(K)));
    EXPECT_TRUE(expectPicturesInPlace(K).contains(QStringLiteral("Photo/アカザ.jpg")));
    // stamps of the imported tables
    EXPECT_GT(vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM T_データ更新日 WHERE 業務コード = ?"), {code})), 5);
    if (!dam()) {
        // the previous-survey rows: notices by their catalogue entries
        EXPECT_GT(vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM WT_文献更新テーブル WHERE カタログコード In "
                                                                "(SELECT カタログコード FROM T_前回調査 WHERE 業務コード = ?)"),
                                                 {code})),
                  0);
    }

    // exported again from the fresh set, every table gives the same rows but for the renumbered keys
    const QString out2 = data.file(QStringLiteral("Again")) + u'/';
    QDir().mkpath(out2);
    ASSERT_TRUE(ExportMain(ExportCodeList{0, code}, out2, nullptr, false));
    const Blocks second = ReadBlocks(out2 + K + QStringLiteral("/Csv/") + K + QStringLiteral(".csv"));
    EXPECT_EQ(second.order, first.order);
    // a registered taxon is known by its rank and name: its code is this set's own
    EXPECT_GT(expectSameRows(first, second, set, out2 + K + u'/'), 0);

    // the two windows of the import, for a person to look at
    if (f_Inport* f = qobject_cast<f_Inport*>(FindToolWindow(QStringLiteral("f_Inport")))) {
        f->SetFileList(f->txtPath->text());
        screenshot(f, QStringLiteral("f_Inport_%1.png").arg(SampleEditionName(GetParam())));
    }
    GyomuData g;
    ASSERT_TRUE(GetDBGyomuData(code, g));
    g.DataFlag = true;
    g.GisFlag = true;
    g.PicFlag = false;
    f_Check sheet(w);
    sheet.SetGData(g.GCode, g.GName, g.JimName, g.KsnName, g.TDate, g.BName, g.DataFlag, g.GisFlag, g.PicFlag, g.DamName);
    sheet.show();
    QCoreApplication::processEvents();
    screenshot(&sheet, QStringLiteral("f_Check_%1.png").arg(SampleEditionName(GetParam())));
    sheet.hide();
    // the results still hang off the settings and methods of the project
    const QString results = dam() ? QStringLiteral("T_魚類調査結果_ダム湖") : QStringLiteral("T_魚類調査結果");
    const QString methods = dam() ? QStringLiteral("T_魚類調査方法_ダム湖") : QStringLiteral("T_魚類調査方法");
    EXPECT_EQ(vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM %1 AS r INNER JOIN T_魚類調査設定 AS s ON r.調査設定ID = s.調査設定ID "
                                                            "INNER JOIN %2 AS m ON r.方法ID = m.方法ID AND m.調査設定ID = s.調査設定ID WHERE s.業務コード = ?")
                                                 .arg(results, methods),
                                             {code})),
              first.rows[results].size());
}

// The benthic project: districts of both kinds, rounds with staff and the
// lake profile, collections, results under their settings and both
// registers come back whole.
TEST_P(ImportRunTest, ExportedBenthicProjectComesBackWhole)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    exportSample(out, 2);
    if (HasFatalFailure()) return;
    const QString K = project.kanri;
    const QString set = out + K + u'/';
    const Blocks first = ReadBlocks(set + QStringLiteral("Csv/") + K + QStringLiteral(".csv"));
    const QStringList tables = dam() ? QStringList{QStringLiteral("T_底生調査地区"), QStringLiteral("T_底生調査回"), QStringLiteral("T_底生調査回_ダム湖"),
                                                   QStringLiteral("T_底生調査回状況"), QStringLiteral("T_底生調査箇所_ダム湖"), QStringLiteral("T_底生調査設定"),
                                                   QStringLiteral("T_底生調査結果"), QStringLiteral("T_底生調査結果_ダム湖"), QStringLiteral("T_底生重要種標本管理表"),
                                                   QStringLiteral("T_底生標本管理表"), QStringLiteral("T_調査担当者一覧")}
                                     : QStringList{QStringLiteral("T_底生調査地区"), QStringLiteral("T_底生調査回"), QStringLiteral("T_底生調査箇所"),
                                                   QStringLiteral("T_底生調査設定"), QStringLiteral("T_底生調査結果"), QStringLiteral("T_底生重要種標本管理表"),
                                                   QStringLiteral("T_底生標本管理表"), QStringLiteral("T_底生調査方法"), QStringLiteral("T_調査担当者一覧")};
    for (const QString& t : tables) EXPECT_FALSE(first.rows[t].isEmpty()) << t.toStdString() << " was not exported";
    // Code columns travel with their names from the masters.
    EXPECT_TRUE(first.columns[QStringLiteral("T_底生調査回")].contains(QStringLiteral("天候")));

    int32_t code = 0;
    importIntoFresh(out, code);
    if (HasFatalFailure()) return;
    const QString out2 = data.file(QStringLiteral("Again")) + u'/';
    QDir().mkpath(out2);
    ASSERT_TRUE(ExportMain(ExportCodeList{0, code}, out2, nullptr, false));
    const Blocks second = ReadBlocks(out2 + K + QStringLiteral("/Csv/") + K + QStringLiteral(".csv"));
    EXPECT_EQ(second.order, first.order);
    expectSameRows(first, second, set, out2 + K + u'/');
    // The results hang off the project's renumbered settings.
    for (const QString& results : dam() ? QStringList{QStringLiteral("T_底生調査結果"), QStringLiteral("T_底生調査結果_ダム湖")}
                                        : QStringList{QStringLiteral("T_底生調査結果")})
        EXPECT_EQ(vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM %1 AS r INNER JOIN T_底生調査設定 AS s ON r.調査設定ID = s.調査設定ID "
                                                                "WHERE s.業務コード = ?")
                                                     .arg(results),
                                                 {code})),
                  first.rows[results].size())
            << results.toStdString();
}

// The base-map project: its structure lists carry a code column and a name
// column of the same name (河川横断工作物's 分類); its specimen register,
// vegetation areas and community list take new AutoNumbers.
TEST_P(ImportRunTest, ExportedBaseMapProjectComesBackWhole)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    // the community of each composition quadrat, by the name of the user's
    // registered community it names (official communities show Null here)
    const QString quadratCommunities = QStringLiteral("SELECT q.調査地区, c.植生群落名 FROM T_植物組成調査地区 AS q LEFT JOIN 植生群落_未掲載 AS c "
                                                      "ON c.植生群落コード = q.植生基本分類コード WHERE q.業務コード = ?");
    exportSample(out, 3, 2, quadratCommunities);
    if (HasFatalFailure()) return;
    const QString K = project.kanri;
    const QString set = out + K + u'/';
    const Blocks first = ReadBlocks(set + QStringLiteral("Csv/") + K + QStringLiteral(".csv"));
    // (the periods number the base map's rounds)
    for (const QString& t : {QStringLiteral("T_植物標本管理表"), QStringLiteral("T_植生群落"), QStringLiteral("T_植物組成調査結果"),
                             QStringLiteral("T_植物時期設定")})
        EXPECT_FALSE(first.rows[t].isEmpty()) << t.toStdString() << " was not exported";
    const QStringList crossing = first.columns[QStringLiteral("T_植物構造物調査_河川横断工作物")];
    ASSERT_EQ(crossing.count(QStringLiteral("分類")), 2) << "the code column and its name column";
    // The quadrat naming the registered community: the set names it beside
    // its code and carries the community itself in the unlisted file.
    const QString community = QStringLiteral("ツルヨシ-ミゾソバ群落");
    EXPECT_TRUE(sampleRows.contains(QStringLiteral("2|") + community)) << sampleRows.join(u' ').toStdString();
    const QString quadrats = QStringLiteral("T_植物組成調査地区");
    const int nameColumn = static_cast<int>(first.columns[quadrats].indexOf(QStringLiteral("植生群落名")));
    ASSERT_EQ(nameColumn, first.columns[quadrats].indexOf(QStringLiteral("植生基本分類コード")) + 1);
    QStringList carriedNames;
    for (const QStringList& r : first.rows[quadrats]) carriedNames << r.value(nameColumn);
    EXPECT_TRUE(carriedNames.contains(community)) << carriedNames.join(u' ').toStdString();
    const Blocks unlisted = ReadBlocks(set + QStringLiteral("Csv/") + K + QStringLiteral("_unreg.csv"));
    const int unlistedName = static_cast<int>(unlisted.columns[QStringLiteral("植生群落_未掲載")].indexOf(QStringLiteral("植生群落名")));
    QStringList unlistedNames;
    for (const QStringList& r : unlisted.rows[QStringLiteral("植生群落_未掲載")]) unlistedNames << r.value(unlistedName);
    EXPECT_TRUE(unlistedNames.contains(community)) << unlistedNames.join(u' ').toStdString();

    int32_t code = 0;
    importIntoFresh(out, code);
    if (HasFatalFailure()) return;
    const QString out2 = data.file(QStringLiteral("Again")) + u'/';
    QDir().mkpath(out2);
    ASSERT_TRUE(ExportMain(ExportCodeList{0, code}, out2, nullptr, false));
    const Blocks second = ReadBlocks(out2 + K + QStringLiteral("/Csv/") + K + QStringLiteral(".csv"));
    EXPECT_EQ(second.order, first.order);
    expectSameRows(first, second, set, out2 + K + u'/');
    // The specimens took numbers of the receiving set (it had given out 1000).
    EXPECT_GT(vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Min(標本ID) FROM T_植物標本管理表 WHERE 業務コード = ?"), {code})), 1000);
    // The cross-section drawing and the composition pictures travel in the
    // set's picture folders and land in the new project's folders, byte for
    // byte, named by their imported rounds.
    EXPECT_TRUE(QFileInfo::exists(set + QStringLiteral("Pic/Danmen/断面1.jpg")));
    EXPECT_TRUE(QFileInfo::exists(set + QStringLiteral("Pic/Sosei/組成1.jpg")));
    const QStringList pictures = expectPicturesInPlace(K);
    for (const QString& expected : {QStringLiteral("Danmen/断面1.jpg"), QStringLiteral("Sosei/組成1.jpg"), QStringLiteral("Sosei/組成2.jpg")})
        EXPECT_TRUE(pictures.contains(expected)) << expected.toStdString();
    // Each quadrat names the same community in the receiving set.
    EXPECT_EQ(FileQueryRows(data.file(QStringLiteral("Input.mdb")), quadratCommunities, {code}).join(u' ').toStdString(),
              sampleRows.join(u' ').toStdString());
    EXPECT_EQ(vb::CStr(AppDb.InputDb->Scalar(QStringLiteral("SELECT ファイル名 FROM T_植生断面調査回 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1"), {code})),
              QStringLiteral("断面1.jpg"));
    EXPECT_EQ(vb::CStr(AppDb.InputDb->Scalar(QStringLiteral("SELECT Group_Concat(ファイル名, '|') FROM (SELECT ファイル名 FROM T_植物組成調査回 "
                                                            "WHERE 業務コード = ? ORDER BY 調査地区, 調査回)"),
                                             {code})),
              QStringLiteral("組成1.jpg|組成2.jpg"));
}

// The plankton project of the dam edition: the dates and times of its rounds
// come back as the round window stored them, texts for texts and dates for
// dates, so the imported rounds read, aggregate and export as the entered ones.
TEST_P(ImportRunTest, ExportedPlanktonRoundsKeepTheirDatesAndTimes)
{
    // Absent by design: the river edition has no plankton survey (its case shows as skipped).
    if (!dam()) GTEST_SKIP() << "plankton is surveyed in the dam edition only";
    const QString rounds = QStringLiteral("SELECT 調査地区, 調査回, 調査年月日1, 調査年月日2, 調査時刻1, 調査時刻2, 季節コード "
                                          "FROM T_プランクトン調査回 WHERE 業務コード = ?");
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    exportSample(out, kBunyaPlankton, 1, rounds);
    if (HasFatalFailure()) return;
    const QString K = project.kanri;
    // What the round window stored for the sample's first round: entered as
    // "2026/05/21" and "09:00" - "11:30", a date and two times of the day.
    ASSERT_FALSE(sampleRows.isEmpty());
    const QStringList firstRound = sampleRows.filter(QRegularExpression(QStringLiteral("^1\\|1\\|")));
    ASSERT_EQ(firstRound.size(), 1) << sampleRows.join(u'\n').toStdString();
    EXPECT_EQ(firstRound.front().section(u'|', 0, 5).toStdString(), "1|1|2026-05-21 00:00:00|2026-05-21 00:00:00|1899-12-30 09:00:00|1899-12-30 11:30:00");
    // The set carries them as the round window shows them.
    const Blocks first = ReadBlocks(out + K + QStringLiteral("/Csv/") + K + QStringLiteral(".csv"));
    const QString table = QStringLiteral("T_プランクトン調査回");
    const QStringList columns = first.columns[table];
    ASSERT_FALSE(first.rows[table].isEmpty());
    QStringList carried;
    for (const QStringList& r : first.rows[table])
        for (const char* c : {"調査年月日1", "調査時刻1", "調査時刻2"}) carried << r.value(static_cast<int>(columns.indexOf(QString::fromUtf8(c))));
    EXPECT_TRUE(carried.contains(QStringLiteral("2026/05/21"))) << carried.join(u' ').toStdString();
    EXPECT_TRUE(carried.contains(QStringLiteral("09:00"))) << carried.join(u' ').toStdString();
    EXPECT_TRUE(carried.contains(QStringLiteral("11:30"))) << carried.join(u' ').toStdString();

    int32_t code = 0;
    importIntoFresh(out, code);
    if (HasFatalFailure()) return;
    EXPECT_EQ(FileQueryRows(data.file(QStringLiteral("Input.mdb")), rounds, {code}).join(u'\n').toStdString(), sampleRows.join(u'\n').toStdString());
}

// The bird project: the pictures of its maps (the dam edition's hunting and
// protection area map among them) are in the imported project's folders,
// byte for byte, and its map rows name them.
TEST_P(ImportRunTest, ExportedBirdProjectKeepsItsMapPictures)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    exportSample(out, kBunyaBird, 1, QStringLiteral("SELECT ファイル名 FROM T_鳥類狩猟位置図 WHERE 業務コード = ?"));
    if (HasFatalFailure()) return;
    const QString K = project.kanri;
    if (dam()) {
        EXPECT_EQ(sampleRows.join(u' ').toStdString(), "狩猟位置図.jpg");
        EXPECT_TRUE(QFileInfo::exists(out + K + QStringLiteral("/Pic/Syuryo/狩猟位置図.jpg")));
    }
    int32_t code = 0;
    importIntoFresh(out, code);
    if (HasFatalFailure()) return;
    const QStringList pictures = expectPicturesInPlace(K);
    EXPECT_EQ(pictures.join(u' ').toStdString(), QStringList(storedPictures.keys()).join(u' ').toStdString());
    if (dam()) EXPECT_TRUE(pictures.contains(QStringLiteral("Syuryo/狩猟位置図.jpg"))) << pictures.join(u' ').toStdString();
    EXPECT_EQ(FileQueryRows(data.file(QStringLiteral("Input.mdb")), QStringLiteral("SELECT ファイル名 FROM T_鳥類狩猟位置図 WHERE 業務コード = ?"), {code})
                  .join(u' ')
                  .toStdString(),
              sampleRows.join(u' ').toStdString());
}

// A measurement left empty stays Null and a measured 0 stays 0 through a
// survey data file set: in a table of each group below, one measurement
// column of every row of the project is emptied and another set to 0; the
// set carries an empty field and "0", and the fresh set that imports it has
// Null and 0 again.
TEST_P(ImportRunTest, EmptyMeasurementsAndZerosTravelApart)
{
    struct Case {
        int editions;  // 1 river, 2 dam, 3 both
        int group;
        int subItem;
        const char* table;
        const char* emptied;
        const char* zero;
    };
    const Case cases[] = {
        {3, kBunyaFish, 1, "T_魚類調査箇所", "水温", "流速1"},
        {3, kBunyaBenthos, 1, "T_底生調査箇所", "水深", "流速"},
        {2, kBunyaBenthos, 1, "T_底生調査回状況", "水温", "水深"},
        {3, kBunyaPlant, 2, "T_植物組成調査地区", "概略面積1", "傾斜"},
        {3, kBunyaRyohaho, 1, "T_両爬哺調査回T", "設置気温", "見回り気温1"},
        {2, kBunyaPlankton, 1, "T_プランクトン調査回", "水温", "透明度"},
    };
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    QDir().mkpath(out);
    std::vector<const Case*> used;
    std::map<const Case*, SampleProject> projects;
    std::map<const Case*, qint64> rowCount;
    {
        SampleDatabases sample(GetParam(), false);
        ASSERT_TRUE(sample.ok()) << sample.error().toStdString();
        const QString input = sample.path(DbRole::Input);
        ExportCodeList codes{0};
        for (const Case& c : cases) {
            if (!(c.editions & (dam() ? 2 : 1))) continue;
            SCOPED_TRACE(c.table);
            const SampleProject p = sample.survey().project(c.group, c.subItem);
            ASSERT_GT(p.code, 0);
            const QString table = QString::fromUtf8(c.table);
            const QStringList n = FileQueryRows(input, QStringLiteral("SELECT count(*) FROM \"%1\" WHERE 業務コード = ?").arg(table), {p.code});
            ASSERT_EQ(n.size(), 1);
            ASSERT_GT(n.front().toLongLong(), 0) << "the sample has no rows to empty";
            EXPECT_EQ(ExecOnFile(input, QStringLiteral("UPDATE \"%1\" SET \"%2\" = NULL, \"%3\" = 0 WHERE 業務コード = %4")
                                            .arg(table, QString::fromUtf8(c.emptied), QString::fromUtf8(c.zero))
                                            .arg(p.code)),
                      QString());
            used.push_back(&c);
            projects[&c] = p;
            rowCount[&c] = n.front().toLongLong();
            if (std::find(codes.begin(), codes.end(), p.code) == codes.end()) codes.push_back(p.code);
        }
        AppConfig.ChkPath = out;
        AppConfig.BCode = QStringLiteral("11111111");
        ASSERT_TRUE(SetIniDataIn(prog.path() + u'/'));
        setEdition(dam() ? 1 : 0);
        ASSERT_TRUE(start());
        ASSERT_TRUE(ExportMain(codes, out, nullptr, true));
        stopTool();
    }
    // the set: an empty field for Null, "0" for 0
    for (const Case* c : used) {
        SCOPED_TRACE(c->table);
        const QString K = projects[c].kanri;
        const Blocks b = ReadBlocks(out + K + QStringLiteral("/Csv/") + K + QStringLiteral(".csv"));
        const QString table = QString::fromUtf8(c->table);
        const int emptied = static_cast<int>(b.columns[table].indexOf(QString::fromUtf8(c->emptied)));
        const int zero = static_cast<int>(b.columns[table].indexOf(QString::fromUtf8(c->zero)));
        ASSERT_GE(emptied, 0);
        ASSERT_GE(zero, 0);
        EXPECT_EQ(b.rows[table].size(), rowCount[c]);
        for (const QStringList& r : b.rows[table]) {
            EXPECT_EQ(r.value(emptied), QString());
            EXPECT_EQ(r.value(zero), QStringLiteral("0"));
        }
    }
    // the fresh set: Null and 0 again
    f_Main* w = startFresh(out);
    ASSERT_TRUE(w);
    SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
    std::map<QString, int32_t> imported;
    for (const Case* c : used) {
        const QString K = projects[c].kanri;
        if (imported.count(K)) continue;
        EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("終了しました。")) << K.toStdString();
        imported[K] = importedCode(K);
        ASSERT_GT(imported[K], 0);
    }
    for (const Case* c : used) {
        SCOPED_TRACE(c->table);
        const QStringList got = FileQueryRows(data.file(QStringLiteral("Input.mdb")),
                                              QStringLiteral("SELECT count(*), total(\"%2\" Is Null), total(\"%3\" = 0), total(\"%3\" Is Null) "
                                                             "FROM \"%1\" WHERE 業務コード = ?")
                                                  .arg(QString::fromUtf8(c->table), QString::fromUtf8(c->emptied), QString::fromUtf8(c->zero)),
                                              {imported[projects[c].kanri]});
        const QString n = QString::number(rowCount[c]);
        EXPECT_EQ(got.join(u' ').toStdString(), (n + u'|' + n + QStringLiteral(".0|") + n + QStringLiteral(".0|0.0")).toStdString());
    }
}

TEST_P(ImportRunTest, ReimportAsksAndYesReplacesNoKeeps)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    f_Main* w = startFreshOnExport(out);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w);
    const QString K = project.kanri;
    ASSERT_EQ(importThroughWindow(w, K), QStringLiteral("終了しました。"));
    const QMap<QString, long> once = RowCounts();
    const QMap<QString, qint64> files = FilesBelow(AppConfig.DataPath);

    boxes.answer(vbNo);
    EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
    ASSERT_GE(boxes.count(), 2);
    EXPECT_EQ(boxes.calls().first().title, QStringLiteral("上書き確認"));
    EXPECT_EQ(RowCounts(), once);
    EXPECT_EQ(FilesBelow(AppConfig.DataPath), files);

    boxes.answer(vbYes);
    EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("終了しました。"));
    QMap<QString, long> twice = RowCounts();
    // only the check history and the work tables may differ; the data has no duplicates
    for (auto it = once.begin(); it != once.end(); ++it) {
        if (it.key().startsWith(QStringLiteral("T_Inp")) || it.key() == QStringLiteral("一次チェック履歴") ||
            it.key().startsWith(QStringLiteral("WT_")))
            continue;
        EXPECT_EQ(twice.value(it.key()), it.value()) << it.key().toStdString();
    }
    EXPECT_EQ(FilesBelow(AppConfig.DataPath), files);
}

TEST_P(ImportRunTest, FailuresLeaveDatabasesAndDataFolderAsTheyWere)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    exportSample(out);
    if (HasFatalFailure()) return;
    const QString K = project.kanri;
    const QString set = out + K + u'/';
    f_Main* w = startFresh(out);
    ASSERT_TRUE(w);
    SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
    // a photo folder that an earlier import left: it must survive every failure unchanged
    QDir().mkpath(AppConfig.DataPath + K + QStringLiteral("/Photo"));
    {
        QFile f(AppConfig.DataPath + K + QStringLiteral("/Photo/アカザ.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    const QMap<QString, long> before = RowCounts();
    const QMap<QString, qint64> files = FilesBelow(AppConfig.DataPath);
    const QString results = dam() ? QStringLiteral("T_魚類調査結果_ダム湖") : QStringLiteral("T_魚類調査結果");
    for (const QString& step : {QStringLiteral("table:") + results, QStringLiteral("copy"), QStringLiteral("gis"), QStringLiteral("excel"),
                                QStringLiteral("commit")}) {
        SCOPED_TRACE(step.toStdString());
        SetInportFailureHookForTest([step](const QString& s) { return s == step; });
        EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
        EXPECT_EQ(RowCounts(), before);
        EXPECT_EQ(FilesBelow(AppConfig.DataPath), files);
        EXPECT_FALSE(QFileInfo::exists(ProjectBackupFolder(K)));
    }
    SetInportFailureHookForTest({});

    // a file the header announces but the set lacks: the rows of the other
    // files would keep codes this database gives to other entries, so the
    // folder is not imported and the log names the file
    for (const QString& suffix : {QStringLiteral("_bun.csv"), QStringLiteral("_unreg.csv")}) {
        SCOPED_TRACE(suffix.toStdString());
        const QString path = set + QStringLiteral("Csv/") + K + suffix;
        ASSERT_TRUE(QFileInfo::exists(path));
        ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".away")));
        EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
        EXPECT_EQ(RowCounts(), before);
        EXPECT_EQ(FilesBelow(AppConfig.DataPath), files);
        QFile log(set + K + QStringLiteral("_Inp.log"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(cp932::decode(log.readAll()).contains(QStringLiteral("\tヘッダファイルにあるファイル[Csv/") + K + suffix + QStringLiteral("]がありません。")));
        ASSERT_TRUE(QFile::rename(path + QStringLiteral(".away"), path));
    }
    // both lacking: the log has a cause for each, and the box the run ends
    // with names the first it found
    {
        const QStringList lacking = {QStringLiteral("Csv/") + K + QStringLiteral("_bun.csv"), QStringLiteral("Csv/") + K + QStringLiteral("_unreg.csv")};
        for (const QString& relative : lacking) ASSERT_TRUE(QFile::rename(set + relative, set + relative + QStringLiteral(".away")));
        EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
        const auto cause = [](const QString& relative) { return QStringLiteral("ヘッダファイルにあるファイル[%1]がありません。").arg(relative); };
        EXPECT_TRUE(ending.contains(cause(lacking[0]))) << ending.toStdString();
        EXPECT_FALSE(ending.contains(cause(lacking[1]))) << ending.toStdString();
        QFile log(set + K + QStringLiteral("_Inp.log"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString logText = cp932::decode(log.readAll());
        for (const QString& relative : lacking) EXPECT_TRUE(logText.contains(u'\t' + cause(relative))) << logText.toStdString();
        EXPECT_EQ(RowCounts(), before);
        for (const QString& relative : lacking) ASSERT_TRUE(QFile::rename(set + relative + QStringLiteral(".away"), set + relative));
    }

    // damaged sets: a missing basic file, a wrong column count, a bad count, a hostile picture name
    const QString basic = set + QStringLiteral("Csv/") + K + QStringLiteral(".csv");
    QFile f(basic);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString good = cp932::decode(f.readAll());
    f.close();
    auto writeBasic = [&](const QString& text) {
        QFile o(basic);
        ASSERT_TRUE(o.open(QIODevice::WriteOnly | QIODevice::Truncate));
        o.write(cp932::encode(text));
    };
    const QStringList lines = good.split(QStringLiteral("\r\n"));
    int methodsHead = -1, photo = -1, settingsHead = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QStringLiteral("0,\"T_魚類調査設定\""))) settingsHead = i;
        if (lines.at(i).startsWith(QStringLiteral("0,\"T_魚類調査方法"))) methodsHead = i;
        if (lines.at(i).startsWith(QStringLiteral("0,\"T_写真表\""))) photo = i;
    }
    ASSERT_GT(methodsHead, 0);
    ASSERT_GT(photo, 0);
    ASSERT_GT(settingsHead, 0);
    QStringList extraColumn = lines;
    extraColumn[methodsHead + 2] += QStringLiteral(",\"x\"");
    QStringList badCount = lines;
    badCount[methodsHead] = badCount[methodsHead].section(u',', 0, 1) + QStringLiteral(",99999999");
    QStringList hostileTable = lines;
    hostileTable[methodsHead] = QStringLiteral("0,\"T_データ更新日\",") + lines[methodsHead].section(u',', 2);
    // a settings row that repeats the AutoNumber of the one before it: the
    // methods and results naming that number could belong to either
    QStringList repeatedKey = lines;
    {
        ASSERT_GE(lines[settingsHead].section(u',', 2).toInt(), 2);
        const QStringList head = SplitCsvLine(lines[settingsHead + 1]);
        const int idCol = static_cast<int>(head.indexOf(QStringLiteral("\"調査設定ID\"")));
        ASSERT_GT(idCol, 0);
        const QStringList first = SplitCsvLine(lines[settingsHead + 2]);
        QStringList second = SplitCsvLine(lines[settingsHead + 3]);
        ASSERT_NE(second.value(idCol), first.value(idCol));
        second[idCol] = first.value(idCol);
        repeatedKey[settingsHead + 3] = second.join(u',');
    }
    for (const QStringList& damaged : {extraColumn, badCount, hostileTable, repeatedKey}) {
        writeBasic(damaged.join(QStringLiteral("\r\n")));
        EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
        EXPECT_EQ(RowCounts(), before);
        EXPECT_EQ(FilesBelow(AppConfig.DataPath), files);
    }
    {
        QFile log(set + K + QStringLiteral("_Inp.log"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(cp932::decode(log.readAll()).contains(QStringLiteral("2件目: 【調査設定ID】の値[")));
    }
    QFile::remove(basic);
    EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
    EXPECT_EQ(RowCounts(), before);

    // a picture named "../x" is refused with a log line; nothing is written outside the project
    QStringList hostilePicture = lines;
    const QStringList cols = SplitCsvLine(lines[photo + 1]);
    const int fileCol = static_cast<int>(cols.indexOf(QStringLiteral("\"ファイル名\"")));
    ASSERT_GT(fileCol, 0);
    QStringList values = SplitCsvLine(lines[photo + 2]);
    values[fileCol] = QStringLiteral("\"../../x.jpg\"");
    hostilePicture[photo + 2] = values.join(u',');
    writeBasic(hostilePicture.join(QStringLiteral("\r\n")));
    EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("終了しました。"));
    // the box it ends with names the picture it left out
    EXPECT_TRUE(ending.contains(QStringLiteral("画像[../../x.jpg]はファイル名として使えないため取り込みませんでした。"))) << ending.toStdString();
    EXPECT_FALSE(QFileInfo::exists(AppConfig.DataPath + QStringLiteral("x.jpg")));
    EXPECT_FALSE(QFileInfo::exists(data.file(QStringLiteral("x.jpg"))));
    QFile lf(set + K + QStringLiteral("_Inp.log"));
    ASSERT_TRUE(lf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(cp932::decode(lf.readAll()).contains(QStringLiteral("ファイル名として使えない")));
}

// Data made with version 3 (system and input database both "3.x"): the
// benthic water areas 3020 and 4010 come in as their merged codes 3040 and
// 4050, two settings of a spot that the merge makes equal become one with
// every result kept; data of another version comes in as it was. A failing
// conversion stops the import and leaves nothing.
TEST_P(ImportRunTest, VersionThreeDataComesInWithTheMergedWaterAreas)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    // the project's map database with the water areas of version 3 (sqlite3
    // directly: the file is the map component's)
    exportSample(out, 2, 1, QString(), [](const QString& dataK) {
        const QString path = dataK + QStringLiteral("GIS/") + QFileInfo(dataK.chopped(1)).fileName() + QStringLiteral(".mdb");
        const QByteArray kanri = QFileInfo(dataK.chopped(1)).fileName().toUtf8();
        QFile::remove(path);
        sqlite3* m = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &m), SQLITE_OK);
        for (const QByteArray& sql : {QByteArray("CREATE TABLE T_サブレイヤ条件 (Code TEXT, Data TEXT)"), QByteArray("CREATE TABLE A_WA2412 (Fld01 TEXT, Fld05 TEXT)"),
                                      QByteArray("CREATE TABLE A_DEA2812 (Fld01 TEXT, Fld05 TEXT, Fld06 TEXT)"),
                                      QByteArray("INSERT INTO T_サブレイヤ条件 VALUES ('WA2412', '3020')"),
                                      "INSERT INTO A_WA2412 VALUES ('" + kanri + "', '3030')", "INSERT INTO A_DEA2812 VALUES ('" + kanri + "', '4010', '')"})
            EXPECT_EQ(sqlite3_exec(m, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sql.constData();
        sqlite3_close(m);
    });
    if (HasFatalFailure()) return;
    const QString K = project.kanri;
    // the imported project's map codes: sub-layer, WA2412 and DEA2812 layer
    const auto mapCodes = [&] {
        sqlite3* m = nullptr;
        QStringList codes;
        const QByteArray path = (data.file(QStringLiteral("Data/")) + K + QStringLiteral("/GIS/") + K + QStringLiteral(".mdb")).toUtf8();
        if (sqlite3_open_v2(path.constData(), &m, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
            for (const char* sql : {"SELECT Data FROM T_サブレイヤ条件", "SELECT Fld05 FROM A_WA2412", "SELECT Fld05 FROM A_DEA2812"}) {
                sqlite3_stmt* st = nullptr;
                if (sqlite3_prepare_v2(m, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                    codes << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
                sqlite3_finalize(st);
            }
        sqlite3_close(m);
        return codes.join(u',');
    };
    const QString set = out + K + u'/';
    const QString basic = set + QStringLiteral("Csv/") + K + QStringLiteral(".csv");
    QString text;
    {
        QFile f(basic);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        text = cp932::decode(f.readAll());
    }
    // Water areas as version 3 stored them: the spots' 淵 (2010) as 3020 and
    // 早瀬 (1010) as 4010; the settings' 2010 as 3020 and 1010 as 3030, so
    // that the two settings of spot 1/1/1 (one of each) merge into 3040.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    int oldCodes = 0;
    QString table;
    QStringList columns;
    int codeCol = -1;
    QHash<QString, QSet<QString>> settingAreas;  // spot -> the old codes of its settings
    const QHash<QString, QString> names = {{QStringLiteral("3020"), QStringLiteral("ワンド・たまり")},
                                           {QStringLiteral("3030"), QStringLiteral("湛水域")},
                                           {QStringLiteral("4010"), QStringLiteral("その他(沈水植物)")}};
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral("0,\""))) {
            table = SplitCsvLine(lines[i]).value(1).remove(u'"');
            columns = SplitCsvLine(lines.value(i + 1));
            codeCol = static_cast<int>(columns.indexOf(QStringLiteral("\"水域環境区分コード\"")));
            ++i;
            continue;
        }
        const bool spots = table == QStringLiteral("T_底生調査箇所");
        if (codeCol < 0 || (!spots && table != QStringLiteral("T_底生調査設定"))) continue;
        QStringList v = SplitCsvLine(lines[i]);
        if (v.size() <= codeCol + 1) continue;
        QString old;
        if (v[codeCol] == QStringLiteral("2010")) old = QStringLiteral("3020");
        if (v[codeCol] == QStringLiteral("1010")) old = spots ? QStringLiteral("4010") : QStringLiteral("3030");
        if (old.isEmpty()) continue;
        if (!spots) {
            QString spot;
            for (const char* key : {"調査地区", "調査回", "箇所番号"})
                spot += u'/' + v.value(static_cast<int>(columns.indexOf(u'"' + QString::fromUtf8(key) + u'"')));
            settingAreas[spot].insert(old);
        }
        v[codeCol] = old;
        v[codeCol + 1] = u'"' + names.value(old) + u'"';  // the master's name travels beside the code
        lines[i] = v.join(u',');
        ++oldCodes;
    }
    ASSERT_GT(oldCodes, 0) << "the benthic sample has no water area 1010 or 2010";
    long mergeable = 0;  // spots whose settings the merge makes equal
    for (const QSet<QString>& areas : settingAreas) mergeable += areas.size() - 1;
    if (!dam()) ASSERT_GT(mergeable, 0) << "spot 1/1/1 has one setting of each";
    auto write = [](const QString& path, const QString& t) {
        QFile o(path);
        ASSERT_TRUE(o.open(QIODevice::WriteOnly | QIODevice::Truncate));
        o.write(cp932::encode(t));
    };
    write(basic, lines.join(QStringLiteral("\r\n")));
    const QString header = set + K + QStringLiteral(".txt");
    QString head;
    {
        QFile f(header);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        head = cp932::decode(f.readAll());
    }
    auto withVersions = [&](const QString& system, const QString& input) {
        QStringList l = head.split(QStringLiteral("\r\n"));
        for (QString& line : l) {
            if (line.startsWith(QStringLiteral("システム: "))) line = QStringLiteral("システム: ") + system;
            if (line.startsWith(QStringLiteral("入力DB  : "))) line = QStringLiteral("入力DB  : ") + input;
        }
        return l.join(QStringLiteral("\r\n"));
    };
    const QString settingsOf = QStringLiteral("SELECT Count(*) FROM T_底生調査設定 WHERE 業務コード = ? AND 水域環境区分コード = ?");
    const QString spotsOf = dam() ? QStringLiteral("SELECT Count(*) FROM T_底生調査箇所_ダム湖 WHERE 業務コード = ? AND 水域環境区分コード = ?")
                                  : QStringLiteral("SELECT Count(*) FROM T_底生調査箇所 WHERE 業務コード = ? AND 水域環境区分コード = ?");
    const bool spotsHaveCodes = !dam();
    auto count = [](const QString& sql, int32_t code, int area) { return vb::CLng(AppDb.InputDb->Scalar(sql, {code, area})); };
    auto results = [](int32_t code) {
        return vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM T_底生調査結果 AS r INNER JOIN T_底生調査設定 AS s "
                                                             "ON r.調査設定ID = s.調査設定ID WHERE s.業務コード = ?"),
                                              {code}));
    };

    // Version 2: as stored.
    write(header, withVersions(QStringLiteral("2.10"), QStringLiteral("3.00")));
    f_Main* w = startFresh(out);
    ASSERT_TRUE(w);
    SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
    EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("終了しました。"));
    int32_t code = importedCode(K);
    ASSERT_GT(code, 0);
    const long oldSettings = count(settingsOf, code, 3020) + count(settingsOf, code, 3030);
    EXPECT_GT(oldSettings, 0);
    const long allSettings = vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM T_底生調査設定 WHERE 業務コード = ?"), {code}));
    const long allResults = results(code);
    EXPECT_GT(allResults, 0);
    EXPECT_EQ(mapCodes(), QStringLiteral("3020,3030,4010"));

    // A failing conversion: nothing of the import stays.
    write(header, withVersions(QStringLiteral("3.10"), QStringLiteral("3.00")));
    const QMap<QString, long> before = RowCounts();
    SetInportFailureHookForTest([](const QString& s) { return s == QStringLiteral("convert"); });
    boxes.answer(vbYes);  // overwrite the project
    EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
    SetInportFailureHookForTest({});
    EXPECT_EQ(RowCounts(), before);
    EXPECT_EQ(count(settingsOf, code, 3020) + count(settingsOf, code, 3030), oldSettings);
    EXPECT_EQ(mapCodes(), QStringLiteral("3020,3030,4010"));

    // Version 3: merged.
    boxes.answer(vbYes);
    EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("終了しました。"));
    code = importedCode(K);
    ASSERT_GT(code, 0);
    for (int area : {3020, 3030, 4010, 4020}) {
        EXPECT_EQ(count(settingsOf, code, area), 0) << area;
        if (spotsHaveCodes) EXPECT_EQ(count(spotsOf, code, area), 0) << area;
    }
    const long merged = vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM T_底生調査設定 WHERE 業務コード = ?"), {code}));
    EXPECT_EQ(allSettings - merged, mergeable) << "settings made equal by the merge become one";
    EXPECT_EQ(results(code), allResults) << "every result stays, under the kept setting";
    EXPECT_EQ(mapCodes(), QStringLiteral("3040,3040,4050")) << "the map data carry the codes the database now has";
    QFile lf(set + K + QStringLiteral("_Inp.log"));
    ASSERT_TRUE(lf.open(QIODevice::ReadOnly));
    const QString log = cp932::decode(lf.readAll());
    EXPECT_TRUE(log.contains(QStringLiteral("《バージョンアップによるコンバート処理（底生-水域環境区分）》　開始")));
    EXPECT_EQ(log.contains(QStringLiteral("の底生調査結果を統合しました。")), mergeable > 0);
}

// A version-3 set whose map database cannot be opened (here a file of
// another kind under its name): the input database would hold the new water
// areas and the map data the old ones, so the import stops and nothing of
// it stays; one box and one log line name the file.
TEST_P(ImportRunTest, AVersionThreeSetWhoseMapDatabaseCannotBeOpenedIsNotImported)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    exportSample(out, 2);  // its map database holds a line of text
    if (HasFatalFailure()) return;
    const QString K = project.kanri;
    const QString set = out + K + u'/';
    const QString header = set + K + QStringLiteral(".txt");
    QStringList head = cp932::decode(FileBytes(header)).split(QStringLiteral("\r\n"));
    for (QString& line : head) {
        if (line.startsWith(QStringLiteral("システム: "))) line = QStringLiteral("システム: 3.10");
        if (line.startsWith(QStringLiteral("入力DB  : "))) line = QStringLiteral("入力DB  : 3.00");
    }
    ASSERT_TRUE(WriteFileBytes(header, cp932::encode(head.join(QStringLiteral("\r\n")))));

    f_Main* w = startFresh(out);
    ASSERT_TRUE(w);
    SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
    const QMap<QString, long> before = RowCounts();
    EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
    const QString told = QStringLiteral("地図データベース[%1]を開けませんでした。")
                             .arg(QDir::toNativeSeparators(AppConfig.DataPath + K + QStringLiteral("/GIS/") + K + QStringLiteral(".mdb")));
    EXPECT_EQ(boxes.texts().filter(told).size(), 1) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(cp932::decode(FileBytes(set + K + QStringLiteral("_Inp.log"))).count(told), 1);
    EXPECT_EQ(RowCounts(), before);
    EXPECT_FALSE(QFileInfo::exists(AppConfig.DataPath + K)) << "the map files the import copied went with it";
}

// What the import writes besides the set's rows that cannot be written: the
// update stamps of an imported table (T_データ更新日, which tells the other
// programs that its species check and aggregation are due), the check
// sheet's record (一次チェック履歴). The import is not committed, nothing of
// it stays, and the box and the log say which.
TEST_P(ImportRunTest, AStampOrRecordThatCannotBeWrittenStopsTheImport)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    f_Main* w = startFreshOnExport(out);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w);
    const QString K = project.kanri;
    const struct {
        const char* name;
        const char* table;
        const char* box;  // what the box names
        const char* log;  // the import log's line
    } cases[] = {
        {"an update stamp", "T_データ更新日", "<SetUpDateTbl>", "の更新日を記録できませんでした。"},
        {"the check sheet's record", "一次チェック履歴", "<SaveChkData>", "一次チェック履歴を記録できませんでした。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString trigger = QStringLiteral("CREATE TRIGGER 書込拒否 BEFORE INSERT ON \"%1\" BEGIN SELECT RAISE(ABORT, '書き込めません'); END")
                                    .arg(QString::fromUtf8(c.table));
        ASSERT_EQ(ExecOnFile(AppConfig.InputDbPath, trigger), QString());
        const QMap<QString, long> before = RowCounts();
        const QMap<QString, qint64> files = FilesBelow(AppConfig.DataPath);
        EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
        ASSERT_EQ(ExecOnFile(AppConfig.InputDbPath, QStringLiteral("DROP TRIGGER 書込拒否")), QString());
        EXPECT_TRUE(boxes.texts().join(u'|').contains(QString::fromUtf8(c.box))) << boxes.texts().join(u'|').toStdString();
        EXPECT_TRUE(cp932::decode(FileBytes(out + K + u'/' + K + QStringLiteral("_Inp.log"))).contains(QString::fromUtf8(c.log)));
        EXPECT_EQ(RowCounts(), before);
        EXPECT_EQ(FilesBelow(AppConfig.DataPath), files);
    }
}

TEST_P(ImportRunTest, TheImportedFilesAreOnTheDiskBeforeTheBackupGoes)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    f_Main* w = startFreshOnExport(out);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w);
    const QString K = project.kanri;
    const QString dataK = QFileInfo(AppConfig.DataPath + K).absoluteFilePath() + u'/';
    const QMap<QString, long> before = RowCounts();
    const QMap<QString, qint64> files = FilesBelow(AppConfig.DataPath);

    // The disk does not take the report workbooks copied into the data
    // folder: the import is not committed and the backup puts the folder back.
    os::SetSyncFailureForTest([&](const QString& path) { return QFileInfo(path).absoluteFilePath().startsWith(dataK + QStringLiteral("output/")); });
    EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
    os::SetSyncFailureForTest({});
    EXPECT_TRUE(std::any_of(boxes.calls().begin(), boxes.calls().end(),
                            [](const auto& b) { return b.text.startsWith(QStringLiteral("取り込んだファイルをディスクに書き込めませんでした。")); }));
    EXPECT_EQ(RowCounts(), before);
    EXPECT_EQ(FilesBelow(AppConfig.DataPath), files);
    EXPECT_FALSE(QFileInfo::exists(ProjectBackupFolder(K)));

    // Normally every file of the data folder, and the folders holding them,
    // are synced while the backup is still there.
    QMap<QString, bool> syncedWithBackup;  // path below the data folder -> the backup was there
    os::SetSyncFailureForTest([&](const QString& path) {
        const QString p = QFileInfo(path).absoluteFilePath();
        if (p.startsWith(dataK) || p + u'/' == dataK) syncedWithBackup[QDir(dataK).relativeFilePath(p)] |= QFileInfo::exists(ProjectBackupFolder(K));
        return false;
    });
    EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("終了しました。"));
    os::SetSyncFailureForTest({});
    EXPECT_FALSE(QFileInfo::exists(ProjectBackupFolder(K)));
    const QMap<QString, qint64> imported = FilesBelow(dataK);
    ASSERT_TRUE(imported.contains(QStringLiteral("output/魚類_確認状況.xlsx")));
    QStringList expected{QStringLiteral(".")};
    for (auto it = imported.cbegin(); it != imported.cend(); ++it) {
        expected << it.key();
        for (QString folder = QFileInfo(it.key()).path(); folder != QStringLiteral("."); folder = QFileInfo(folder).path()) expected << folder;
    }
    expected.removeDuplicates();
    for (const QString& path : expected) EXPECT_TRUE(syncedWithBackup.value(path)) << path.toStdString();
}

TEST_P(ImportRunTest, StopKilledRunAndTwoFolders)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    f_Main* w = startFreshOnExport(out);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w);
    const QString K = project.kanri;
    const QMap<QString, long> before = RowCounts();
    const QMap<QString, qint64> files = FilesBelow(AppConfig.DataPath);

    // 中断 on the progress window while the methods are read: the run stops at the next table
    const QString methods = dam() ? QStringLiteral("T_魚類調査方法_ダム湖") : QStringLiteral("T_魚類調査方法");
    QStringList seen;
    SetInportFailureHookForTest([&](const QString& step) {
        seen << step;
        if (step == QStringLiteral("table:") + methods) {
            f_Prog* prog = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<f_Prog*>(top); p && p->isVisible()) prog = p;
            if (!prog) return true;
            boxes.answer(vbYes);
            QTest::mouseClick(prog->cmdCancel, Qt::LeftButton);
        }
        return false;
    });
    EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
    EXPECT_TRUE(seen.contains(QStringLiteral("table:") + methods));
    const QString results = dam() ? QStringLiteral("T_魚類調査結果_ダム湖") : QStringLiteral("T_魚類調査結果");
    EXPECT_FALSE(seen.contains(QStringLiteral("table:") + results));
    EXPECT_EQ(RowCounts(), before);
    EXPECT_EQ(FilesBelow(AppConfig.DataPath), files);
    SetInportFailureHookForTest({});

    // a run killed after the backup was made and before its commit: the next
    // import of the project puts it back first (its mark was never committed)
    const QString dataK = AppConfig.DataPath + K + u'/';
    QDir().mkpath(ProjectBackupCopy(K) + QStringLiteral("Photo"));
    {
        QFile f(ProjectBackupCopy(K) + QStringLiteral("Photo/kept.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
        QFile mark(ProjectBackupFolder(K) + QStringLiteral(".import-mark"));
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
        mark.write("0123456789abcdef");
    }
    QDir().mkpath(dataK + QStringLiteral("Photo"));
    {
        QFile f(dataK + QStringLiteral("Photo/half.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half-imported");
    }
    SetInportFailureHookForTest([](const QString& step) { return step == QStringLiteral("excel"); });
    EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
    EXPECT_TRUE(QFileInfo::exists(dataK + QStringLiteral("Photo/kept.jpg")));
    EXPECT_FALSE(QFileInfo::exists(dataK + QStringLiteral("Photo/half.jpg")));
    EXPECT_FALSE(QFileInfo::exists(ProjectBackupFolder(K)));
    EXPECT_EQ(RowCounts(), before);

    // two folders: the first is committed, the second fails and is rolled back
    // (the same set under another folder name: its files are named after the folder)
    const QString second = data.file(QStringLiteral("Second")) + u'/';
    ASSERT_TRUE(os::CopyFolderTree(out + K + u'/', second));
    for (const QString& f : {QStringLiteral(".txt"), QStringLiteral("Csv/%1.csv"), QStringLiteral("Csv/%1_bun.csv"), QStringLiteral("Csv/%1_unreg.csv")}) {
        const QString from = f.startsWith(u'.') ? K + f : f.arg(K);
        const QString to = f.startsWith(u'.') ? QStringLiteral("Second") + f : f.arg(QStringLiteral("Second"));
        ASSERT_TRUE(QFile::rename(second + from, second + to)) << from.toStdString();
    }
    int commits = 0;
    SetInportFailureHookForTest([&](const QString& step) { return step == QStringLiteral("commit") && ++commits == 2; });
    boxes.answer(vbYes);  // the second folder holds the same project: overwrite
    EXPECT_FALSE(importUnderBusyCursor(QStringList{QString(), out + K + u'/', second}, w));
    EXPECT_EQ(commits, 2);
    const int32_t code = importedCode(K);
    ASSERT_GT(code, 0);
    EXPECT_GT(vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM %1 AS r INNER JOIN T_魚類調査設定 AS s ON r.調査設定ID = s.調査設定ID "
                                                            "WHERE s.業務コード = ?")
                                                 .arg(results),
                                             {code})),
              0);
    EXPECT_TRUE(QFileInfo::exists(dataK + QStringLiteral("Photo/アカザ.jpg")));
    EXPECT_FALSE(QFileInfo::exists(ProjectBackupFolder(K)));
}

// The backup of the project's data folder carries a random mark, and the
// import writes the same mark in the transaction it commits: a backup is put
// back only when its import did not commit. A backup left by a committed
// import (its removal failed) is removed, never put back over the committed
// files; one without a mark (an earlier version's) is refused and named.
TEST_P(ImportRunTest, ABackupIsPutBackOnlyWhenItsImportDidNotCommit)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    f_Main* w = startFreshOnExport(out);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w);
    const QString K = project.kanri;
    const QString dataK = AppConfig.DataPath + K + u'/';

    // The first import commits; the backup's removal after it fails.
    const QString backup = importLeavingTheBackup(w);
    if (HasFailure()) return;
    const QMap<QString, long> committed = RowCounts();
    const QMap<QString, qint64> imported = FilesBelow(dataK);
    ASSERT_FALSE(imported.isEmpty());

    // The next import of the project fails: the database and the project's
    // files are both the committed import's (the backup left was not put back).
    SetInportFailureHookForTest([](const QString& step) { return step == QStringLiteral("excel"); });
    EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
    SetInportFailureHookForTest({});
    EXPECT_EQ(RowCounts(), committed);
    EXPECT_EQ(FilesBelow(dataK), imported);
    EXPECT_FALSE(QFileInfo::exists(backup));
    EXPECT_EQ(HiddenNamesIn({AppConfig.DataPath}), QStringList{});

    // A backup without a mark: whether its import committed cannot be told,
    // so it is neither put back nor removed, and the import says so.
    ASSERT_TRUE(QDir().mkpath(ProjectBackupCopy(K) + QStringLiteral("Photo")));
    {
        QFile f(ProjectBackupCopy(K) + QStringLiteral("Photo/old.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
    EXPECT_TRUE(endedNaming(QStringLiteral("[%1]に以前の取込のバックアップが残っていますが、その取込が確定したかどうか分かりません。\r\n"
                                           "フォルダの内容を確認して移動または削除してください。")
                                .arg(backup)));
    EXPECT_EQ(RowCounts(), committed);
    EXPECT_EQ(FilesBelow(dataK), imported);
    EXPECT_EQ(FilesBelow(backup), (QMap<QString, qint64>{{QStringLiteral("data/Photo/old.jpg"), 3}}));
}

// Every way the import takes its backup away or puts it back, while the disk
// does not confirm the data folder's sync: the backup made (its name not
// confirmed: it goes, and the import stops), the backup kept after the commit,
// put back after a failure, and settled by the next start of the tool
// (put back when its import did not commit, only removed when it did).
// Afterwards the data folder or the backup stands as each says, the step is
// said in the one wording, and nothing hidden is left in the data folder.
TEST_P(ImportRunTest, TheBackupStandsAsItSaysWhenTheDataFoldersSyncFails)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    f_Main* w = startFreshOnExport(out);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w);
    const QString K = project.kanri;
    const QString dataK = AppConfig.DataPath + K + u'/';
    const QString backup = ProjectBackupFolder(K);
    const QString dataFolder = QFileInfo(os::WithoutSlash(AppConfig.DataPath)).absoluteFilePath();
    bool failing = false;
    // Or only the data folder's sync after the backup took its name.
    bool backupNamed = false, failingAfterTheBackup = false;
    os::SetFileFailureForTest([&](os::FileStep step, const QString& path, const QString& to) {
        if (step == os::FileStep::Rename && failingAfterTheBackup && QFileInfo(to).absoluteFilePath() == QFileInfo(os::WithoutSlash(backup)).absoluteFilePath())
            backupNamed = true;
        if (step != os::FileStep::Sync || QFileInfo(path).absoluteFilePath() != dataFolder) return false;
        if (backupNamed) {
            backupNamed = failingAfterTheBackup = false;
            return true;
        }
        return failing;
    });
    const auto said = [&](const QString& start, const QString& part) {
        return std::any_of(boxes.calls().begin(), boxes.calls().end(), [&](const auto& b) { return b.text.startsWith(start) && b.text.contains(part); });
    };
    const QString removedHead = QStringLiteral("[%1]は削除しましたが、ディスクへの書き込みを確認できませんでした（");
    const QString savedHead = QStringLiteral("[%1]は保存しましたが、ディスクへの書き込みを確認できませんでした（");
    // The tool started again while the data folder's sync fails.
    const auto restart = [&] {
        stopTool();
        failing = true;
        boxes.clear();
        w = start();
        failing = false;
        return w != nullptr;
    };
    // No backup and nothing hidden is left in the data folder.
    const auto nothingLeft = [&] {
        EXPECT_FALSE(QFileInfo::exists(backup));
        EXPECT_EQ(HiddenNamesIn({AppConfig.DataPath}), QStringList{});
    };

    {
        SCOPED_TRACE("made before anything changes");
        // A backup whose name the disk did not confirm could be lost by a
        // power cut after the data folder changed: it goes, and the import
        // stops before anything changed.
        const QMap<QString, long> rows = RowCounts();
        const QMap<QString, qint64> files = FilesBelow(AppConfig.DataPath);
        failingAfterTheBackup = true;
        EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
        EXPECT_FALSE(failingAfterTheBackup) << "the backup did not take its name";
        failingAfterTheBackup = false;
        EXPECT_EQ(RowCounts(), rows);
        EXPECT_EQ(FilesBelow(AppConfig.DataPath), files);
        nothingLeft();
        // Said once, as the run's cause: not confirmed, so not imported (and never "saved").
        EXPECT_TRUE(endedNaming(QStringLiteral("[%1]のバックアップ[%2]をディスクに書き込めたか確認できなかったため、取り込みませんでした。\r\n").arg(dataK, backup)));
        EXPECT_TRUE(ending.contains(QStringLiteral("をディスクに書き込めませんでした（"))) << ending.toStdString();
        EXPECT_FALSE(said(QString(), savedHead.arg(os::WithoutSlash(backup))));
    }
    {
        SCOPED_TRACE("kept after the commit");
        SetInportFailureHookForTest([&](const QString& step) {
            if (step == QStringLiteral("keep")) failing = true;
            return false;
        });
        EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("終了しました。"));
        SetInportFailureHookForTest({});
        failing = false;
        EXPECT_TRUE(QFileInfo::exists(dataK + QStringLiteral("output/魚類_確認状況.xlsx")));
        nothingLeft();
    }
    {
        SCOPED_TRACE("put back after a failure");
        // The project's files change after the commit; the next import fails.
        ASSERT_TRUE(WriteFileBytes(dataK + QStringLiteral("output/魚類_確認状況.xlsx"), "changed after the import"));
        const QMap<QString, qint64> before = FilesBelow(dataK);
        SetInportFailureHookForTest([&](const QString& step) {
            if (step != QStringLiteral("excel")) return false;
            failing = true;
            return true;
        });
        EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
        SetInportFailureHookForTest({});
        failing = false;
        EXPECT_EQ(FilesBelow(dataK), before);
        EXPECT_EQ(FileBytes(dataK + QStringLiteral("output/魚類_確認状況.xlsx")), QByteArray("changed after the import"));
        nothingLeft();
        // The put-back the disk did not confirm is said, in the one wording.
        EXPECT_TRUE(said(QStringLiteral("[%1]を取込の前の状態に戻しました。").arg(dataK), removedHead.arg(os::WithoutSlash(dataK))));
        EXPECT_TRUE(said(QStringLiteral("[%1]を取込の前の状態に戻しました。").arg(dataK), savedHead.arg(os::WithoutSlash(dataK))));
    }
    {
        SCOPED_TRACE("removed at the next start: its import committed");
        ASSERT_EQ(importLeavingTheBackup(w), backup);
        if (HasFailure()) return;
        const QMap<QString, qint64> imported = FilesBelow(dataK);
        ASSERT_TRUE(restart());
        EXPECT_EQ(FilesBelow(dataK), imported);
        nothingLeft();
        EXPECT_TRUE(said(QStringLiteral("前回中断した処理の後始末をしました。"), removedHead.arg(os::WithoutSlash(backup))))
            << (boxes.count() ? boxes.last().text.toStdString() : std::string("(no box)"));
    }
    {
        SCOPED_TRACE("put back at the next start: its import did not commit");
        ASSERT_TRUE(QDir().mkpath(ProjectBackupCopy(K) + QStringLiteral("Photo")));
        ASSERT_TRUE(WriteFileBytes(ProjectBackupCopy(K) + QStringLiteral("Photo/kept.jpg"), "kept"));
        ASSERT_TRUE(WriteFileBytes(backup + QStringLiteral(".import-mark"), "0123456789abcdef"));
        ASSERT_TRUE(WriteFileBytes(dataK + QStringLiteral("Photo/half.jpg"), "half-imported"));
        ASSERT_TRUE(restart());
        EXPECT_EQ(FilesBelow(dataK), (QMap<QString, qint64>{{QStringLiteral("Photo/kept.jpg"), 4}}));
        nothingLeft();
        EXPECT_TRUE(said(QStringLiteral("前回中断した処理の後始末をしました。"), savedHead.arg(os::WithoutSlash(dataK))))
            << (boxes.count() ? boxes.last().text.toStdString() : std::string("(no box)"));
    }
}

// Another program starting while an import runs (here its settling, as the
// entry program's start runs it, called when the import is about to commit):
// the live import holds its backup locked, so the start leaves the backup and
// the import's files alone, and the import commits them.
TEST_P(ImportRunTest, AStartDuringAnImportLeavesTheLiveImportsBackupAlone)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    f_Main* w = startFreshOnExport(out);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w);
    const QString K = project.kanri;
    const QString dataK = AppConfig.DataPath + K + u'/';
    const QString backup = ProjectBackupFolder(K);
    bool settled = false;
    QMap<QString, qint64> imported;
    // The start beside the import in a thread of its own: one that waited for the import's backup fails at the
    // guard, and comes back once the import, let go on, has taken its backup away.
    os::Settling told;
    std::future<bool> start;
    SetInportFailureHookForTest([&](const QString& step) {
        if (step != QStringLiteral("commit")) return false;
        imported = FilesBelow(dataK);
        start = std::async(std::launch::async, [&told] { return SettleDataFolders(told); });
        if (start.wait_for(std::chrono::milliseconds(kHangGuardMs)) != std::future_status::ready) {
            ADD_FAILURE() << "the start waited for the live import's backup";
            return false;
        }
        settled = start.get();
        EXPECT_EQ(told.said, QStringList{});
        EXPECT_EQ(told.inUse, QStringList{BackupInUseText(backup)});
        EXPECT_TRUE(QFileInfo(backup).isDir()) << "the live import's backup stays";
        EXPECT_EQ(FilesBelow(dataK), imported) << "the live import's files stay";
        return false;
    });
    EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("終了しました。"));
    SetInportFailureHookForTest({});
    if (start.valid()) start.get();
    EXPECT_TRUE(settled);
    ASSERT_FALSE(imported.isEmpty());
    EXPECT_EQ(FilesBelow(dataK), imported);
    EXPECT_FALSE(QFileInfo::exists(backup));
    EXPECT_GT(importedCode(K), 0);
}

// A backup of an import that did not commit, found while the tool already
// runs (its put-back failed): an export of the project settles it before it
// copies anything, so the set carries the files from before that import, and
// nothing a write cut off left beside them.
TEST_P(ImportRunTest, AnExportPutsBackAnUncommittedImportsFilesBeforeItCopiesThem)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    f_Main* w = startFreshOnExport(out);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w);
    const QString K = project.kanri;
    ASSERT_EQ(importThroughWindow(w, K), QStringLiteral("終了しました。"));
    const int32_t code = importedCode(K);
    ASSERT_GT(code, 0);
    const QString dataK = AppConfig.DataPath + K + u'/';
    const QString workbook = QStringLiteral("output/魚類_確認状況.xlsx");
    const QByteArray committed = FileBytes(dataK + workbook);
    ASSERT_FALSE(committed.isEmpty());
    // The backup an import made before it changed the workbook, and never committed.
    const QString backup = ProjectBackupFolder(K);
    ASSERT_TRUE(os::CopyFolderTree(dataK, ProjectBackupCopy(K)));
    ASSERT_TRUE(WriteFileBytes(backup + QStringLiteral(".import-mark"), "0123456789abcdef"));
    ASSERT_TRUE(WriteFileBytes(dataK + workbook, "an uncommitted import's workbook"));
    // And what a save of a workbook cut off left beside it in output/.
    ASSERT_TRUE(WriteFileBytes(ProjectBackupCopy(K) + QStringLiteral("output/.魚類_確認状況.xlsx.saving-1a2b"), "a save cut off"));

    const QString again = data.file(QStringLiteral("Again")) + u'/';
    ASSERT_TRUE(QDir().mkpath(again));
    boxes.clear();
    ASSERT_TRUE(ExportMain(ExportCodeList{0, code}, again, nullptr, true));
    EXPECT_EQ(FileBytes(again + K + QStringLiteral("/Apri/") + workbook), committed);
    EXPECT_EQ(FileBytes(dataK + workbook), committed);
    EXPECT_FALSE(QFileInfo::exists(backup));
    EXPECT_EQ(HiddenNamesIn({AppConfig.DataPath, dataK + QStringLiteral("output")}), QStringList{});
    EXPECT_EQ(HiddenNamesIn({again + K + QStringLiteral("/Apri/output")}), QStringList{}) << "the set carries nothing a cut-off write left";
}

// A backup whose name the disk did not confirm and which then cannot be
// taken away again (its rename refused): the import stops before anything
// changed and says so once; the backup is made void, so that the next start
// of either program only removes it, and the work the surveyor wrote after
// the stopped import stays.
TEST_P(ImportRunTest, ABackupThatCannotBeTakenAwayIsNeverPutBackOverLaterWork)
{
    f_Main* w = startOnImportedProject();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w);
    const QString K = project.kanri;
    const QString dataK = AppConfig.DataPath + K + u'/';
    const QString workbook = dataK + QStringLiteral("output/魚類_確認状況.xlsx");
    const QString backup = ProjectBackupFolder(K);
    const QString backupName = QFileInfo(os::WithoutSlash(backup)).absoluteFilePath();
    const QString dataFolder = QFileInfo(os::WithoutSlash(AppConfig.DataPath)).absoluteFilePath();
    const struct {
        const char* next;
        bool tool;  // the checking tool, else the entry program
    } cases[] = {{"the checking tool starts next", true}, {"the entry program starts next", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        bool named = false;
        os::SetFileFailureForTest([&](os::FileStep step, const QString& path, const QString& to) {
            if (step == os::FileStep::Rename && QFileInfo(to).absoluteFilePath() == backupName) named = true;  // the backup takes its name
            if (step == os::FileStep::Sync && named && QFileInfo(path).absoluteFilePath() == dataFolder) {
                named = false;  // the data folder's sync after it fails
                return true;
            }
            return step == os::FileStep::Rename && QFileInfo(path).absoluteFilePath() == backupName;  // and it cannot be renamed away
        });
        boxes.clear();
        EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
        os::SetFileFailureForTest({});
        const QString said = QStringLiteral("[%1]のバックアップ[%2]をディスクに書き込めたか確認できなかったため、取り込みませんでした。\r\n"
                                            "バックアップは削除できませんでした。次の起動で削除します。\r\n")
                                 .arg(dataK, backup);
        EXPECT_TRUE(endedNaming(said));
        ASSERT_TRUE(QFileInfo(backup).isDir()) << "the backup stayed";
        // The surveyor goes on working; then the next program starts.
        ASSERT_TRUE(WriteFileBytes(workbook, "written after the stopped import"));
        const QMap<QString, qint64> later = FilesBelow(dataK);
        stopTool();
        if (!c.tool) {
            SetInstanceFolder(prog.path());
            QPointer<QWidget> entry = fendle::Main();
            EXPECT_TRUE(entry);
            EXPECT_FALSE(QFileInfo::exists(backup));
            ResetStartupForTest();
            CloseInputDatabases();
            SetInstanceFolder(QString());
        }
        w = start();
        ASSERT_TRUE(w);
        EXPECT_EQ(FileBytes(workbook), QByteArray("written after the stopped import"));
        EXPECT_EQ(FilesBelow(dataK), later);
        EXPECT_FALSE(QFileInfo::exists(backup));
        EXPECT_EQ(HiddenNamesIn({AppConfig.DataPath}), QStringList{});
    }
}

// The project's data folder holding a link to a file and one to a folder
// (both outside it) and a hidden folder: an import that fails gives the
// folder back as it was, whether the run puts it back or, its own put-back
// refused, the next start. A folder holding what no copy carries (a pipe),
// or a folder its owner may not write, stops the import before anything
// changed, naming it.
TEST_P(ImportRunTest, AFailedImportGivesBackTheDataFolderAsItWas)
{
    f_Main* w = startOnImportedProject();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w);
    const QString K = project.kanri;
    const QString dataK = AppConfig.DataPath + K + u'/';
    const QString shared = data.file(QStringLiteral("Shared"));
    ASSERT_TRUE(QDir().mkpath(shared + QStringLiteral("/写真")));
    ASSERT_TRUE(WriteFileBytes(shared + QStringLiteral("/地区.jpg"), "a picture kept elsewhere"));
    ASSERT_TRUE(QDir().mkpath(dataK + QStringLiteral("Photo")) && QDir().mkpath(dataK + QStringLiteral(".notes")));
    ASSERT_TRUE(QFile::link(shared + QStringLiteral("/地区.jpg"), dataK + QStringLiteral("Photo/linked.jpg")));
    ASSERT_TRUE(QFile::link(shared + QStringLiteral("/写真"), dataK + QStringLiteral("共有写真")));
    ASSERT_TRUE(WriteFileBytes(dataK + QStringLiteral(".notes/field.txt"), "a field note"));
    const QMap<QString, QString> before = TreeAsItIs(dataK);
    const QMap<QString, long> rows = RowCounts();
    const QString dataName = QFileInfo(os::WithoutSlash(dataK)).absoluteFilePath();
    const struct {
        const char* name;
        bool atStart;  // the run's put-back refused: the next start puts it back
    } cases[] = {{"put back by the run", false}, {"put back at the next start", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetInportFailureHookForTest([](const QString& step) { return step == QStringLiteral("excel"); });
        if (c.atStart)
            os::SetFileFailureForTest([&](os::FileStep step, const QString& path, const QString&) {
                return step == os::FileStep::Rename && QFileInfo(path).absoluteFilePath() == dataName;
            });
        EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
        SetInportFailureHookForTest({});
        os::SetFileFailureForTest({});
        if (c.atStart) {
            ASSERT_TRUE(QFileInfo(ProjectBackupFolder(K)).isDir()) << "the run could not put it back";
            stopTool();
            w = start();
            ASSERT_TRUE(w);
        }
        EXPECT_EQ(TreeAsItIs(dataK), before);
        EXPECT_EQ(RowCounts(), rows);
        EXPECT_FALSE(QFileInfo::exists(ProjectBackupFolder(K)));
        EXPECT_EQ(HiddenNamesIn({AppConfig.DataPath}), QStringList{});
    }
    // What the backup cannot take as it is: a pipe, and a folder its owner
    // may not write (its copy could not be emptied nor moved back).
    const struct {
        const char* name;
        const char* entry;
        bool pipe;  // else a folder of mode 0555
        const char* said;
    } refused[] = {{"a pipe in the data folder", "GIS/feed", true, "名前付きパイプのため"},
                   {"a folder without write in the data folder", "Photo", false, "書き込みが許可されていないフォルダのため"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        const QString entry = dataK + QString::fromLatin1(r.entry);
        const QByteArray name = QFile::encodeName(entry);
        if (r.pipe) ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
        else ASSERT_EQ(::chmod(name.constData(), 0555), 0);
        const QMap<QString, QString> withEntry = TreeAsItIs(dataK);
        boxes.clear();
        EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
        const QString said = QStringLiteral("[%1]のバックアップに失敗しました。\r\n[%2]は%3、コピーできません。").arg(dataK, entry, QString::fromUtf8(r.said));
        EXPECT_TRUE(endedNaming(said));
        EXPECT_EQ(TreeAsItIs(dataK), withEntry);
        EXPECT_EQ(RowCounts(), rows);
        EXPECT_EQ(HiddenNamesIn({AppConfig.DataPath}), QStringList{});
        if (r.pipe) ASSERT_TRUE(QFile::remove(entry));
        else ASSERT_EQ(::chmod(name.constData(), 0755), 0);
    }
}

// The project's data folder a link (its disk not mounted, or kept on another
// disk): the import refuses it before anything changes, naming the link and
// where it points; the link stays, and nothing below it or beside it changes
// (not even what a cut-off write left in the folder it points to, which a
// settle of the project's files would take away).
TEST_P(ImportRunTest, ADataFolderThatIsALinkIsRefusedBeforeAnythingChanges)
{
    f_Main* w = startOnImportedProject();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w);
    const QString K = project.kanri;
    const QString name = AppConfig.DataPath + K;
    const QString disk = data.file(QStringLiteral("Disk"));
    const QString elsewhere = disk + u'/' + K;
    ASSERT_TRUE(QDir().mkpath(disk));
    ASSERT_TRUE(QDir().rename(name, elsewhere));
    ASSERT_TRUE(WriteFileBytes(elsewhere + QStringLiteral("/output/.魚類_確認状況.xlsx.saving-1a"), "a save cut off"));
    const QMap<QString, long> rows = RowCounts();
    const struct {
        const char* name;
        bool mounted;  // the folder it points to is there
        const char* said;
    } cases[] = {{"a link to nothing", false, "[%1]はリンクで、リンク先[%2]がありません（ディスクがつながっていないか、リンク先がなくなっています）。"},
                 {"a link to a folder", true, "[%1]はフォルダ[%2]へのリンクです。"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = c.mounted ? elsewhere : disk + QStringLiteral("/unmounted/") + K;
        ASSERT_TRUE(QFile::link(target, name));
        const QMap<QString, QString> dataBefore = TreeAsItIs(AppConfig.DataPath);
        const QMap<QString, QString> diskBefore = TreeAsItIs(disk);
        EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
        EXPECT_TRUE(endedNaming(QString::fromUtf8(c.said).arg(name, target) +
                                QStringLiteral("\r\nリンクの業務フォルダには取り込めません。リンクを実際のフォルダに置き換えてから、もう一度取り込んでください。")));
        EXPECT_EQ(QFileInfo(name).symLinkTarget(), target) << "the link stays";
        EXPECT_EQ(TreeAsItIs(AppConfig.DataPath), dataBefore);
        EXPECT_EQ(TreeAsItIs(disk), diskBefore) << "nothing where it points changes";
        EXPECT_EQ(RowCounts(), rows);
        EXPECT_FALSE(QFileInfo::exists(ProjectBackupFolder(K)));
        EXPECT_EQ(HiddenNamesIn({AppConfig.DataPath}), QStringList{});
        ASSERT_TRUE(QFile::remove(name));
    }
}

// Every refusal at the import's backup step is the run's cause: the box the
// run ends with and the set's log name it. A settle that refuses (an earlier
// version's K_BK without a mark, which may be the surveyor's own copy: what
// it is and what to do with it; a backup a live run holds; a journal no
// placement wrote), the project open in the main program, a backup whose
// name the disk did not confirm and whose removal it did not confirm either
// (what the next start may then do with it stays said).
TEST_P(ImportRunTest, EveryRefusalOfTheBackupStepNamesItsCause)
{
    f_Main* w = startOnImportedProject();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w);
    const QString K = project.kanri;
    const QString dataK = AppConfig.DataPath + K + u'/';
    const QString backup = AppConfig.DataPath + u'.' + K + QStringLiteral(".import-backup/");
    const QString oldBackup = AppConfig.DataPath + K + QStringLiteral("_BK/");
    const QString backupName = QFileInfo(os::WithoutSlash(backup)).absoluteFilePath();
    const QString dataFolder = QFileInfo(os::WithoutSlash(AppConfig.DataPath)).absoluteFilePath();
    const QString journal = dataK + QStringLiteral(".x.csv.placing");
    const QString unconfirmed = QStringLiteral("[%1]のバックアップ[%2]をディスクに書き込めたか確認できなかったため、取り込みませんでした。\r\n").arg(dataK, backup);
    enum class Refusal { OldUnmarked, LiveBackup, Journal, ProjectOpen, RemovalUnconfirmedVoid, RemovalUnconfirmedKept };
    const struct {
        const char* name;
        Refusal refusal;
        QString said;  // the head of the cause
    } cases[] = {
        {"an earlier version's K_BK without a mark", Refusal::OldUnmarked,
         QStringLiteral("[%1]は、以前の版のプログラムが取込の前に作ったバックアップと同じ名前のフォルダですが、取込の印がないため、"
                        "取込のバックアップか、手で作ったコピーか分かりません。\r\n"
                        "このフォルダがある間は[%2]の取込もエクスポートもできません。"
                        "内容を確認して、必要なファイルを[%2]に移してから、このフォルダを別の場所へ移動するか名前を変えてください。")
             .arg(oldBackup, dataK)},
        {"a backup a live run holds", Refusal::LiveBackup,
         QStringLiteral("[%1]は他のプログラムが使用中です（取込の途中か、前回中断した処理の後始末の途中です）。").arg(backup)},
        {"a journal no placement wrote", Refusal::Journal, QStringLiteral("置き換えの記録[%1]").arg(journal)},
        {"the project open in the main program", Refusal::ProjectOpen,
         QStringLiteral("[%1]の業務は入出力システムで開かれています。入出力システムでこの業務を閉じてから、もう一度取り込んでください。").arg(dataK)},
        {"the backup's name and its removal not confirmed, its void mark on the disk", Refusal::RemovalUnconfirmedVoid,
         unconfirmed + QStringLiteral("バックアップは削除しましたが、電源が切れると戻ることがあります。戻った場合、次の起動で削除します。\r\n")},
        {"the backup's name and its removal not confirmed, nor its void mark", Refusal::RemovalUnconfirmedKept,
         unconfirmed + QStringLiteral("バックアップは削除しましたが、電源が切れると戻ることがあります。戻った場合、次の起動でこのバックアップから[%1]が戻されることがあります。"
                                      "フォルダの内容を確認して削除してください。\r\n")
                           .arg(dataK)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QMap<QString, long> rows = RowCounts();
        os::EntryLock lock;
        // the lock the case holds: an import that waited for it gets it past the guard, and the case fails
        std::optional<GuardedHold> held;
        bool named = false, removing = false, wentOn = false;
        switch (c.refusal) {
        case Refusal::OldUnmarked:
            ASSERT_TRUE(QDir().mkpath(oldBackup + QStringLiteral("Photo")));
            ASSERT_TRUE(WriteFileBytes(oldBackup + QStringLiteral("Photo/mine.jpg"), "the surveyor's own copy"));
            break;
        case Refusal::LiveBackup:
            ASSERT_TRUE(QDir().mkpath(backup + QStringLiteral("data")));
            ASSERT_TRUE(WriteFileBytes(backup + QStringLiteral(".import-mark"), "0123456789abcdef"));
            ASSERT_EQ(lock.take(os::WithoutSlash(backup)), os::EntryLock::Taking::Taken);
            break;
        case Refusal::Journal: ASSERT_TRUE(WriteFileBytes(journal, "FendleSet 2\nentry\t../x.csv\t.x.csv.saving-1a\t0\n")); break;
        case Refusal::ProjectOpen:
            ASSERT_TRUE(HoldProjectFolderForOpen(K, lock));
            // An import that went on would wait for the folder at its map
            // import, held in this very process: the hold goes as its backup
            // takes its name, and the case fails instead.
            os::SetFileFailureForTest([&](os::FileStep step, const QString&, const QString& to) {
                if (step == os::FileStep::Rename && QFileInfo(to).absoluteFilePath() == backupName && held && held->holds()) {
                    wentOn = true;
                    held->release();
                }
                return false;
            });
            break;
        case Refusal::RemovalUnconfirmedVoid:
        case Refusal::RemovalUnconfirmedKept:
            os::SetFileFailureForTest([&](os::FileStep step, const QString& path, const QString& to) {
                const QString from = QFileInfo(path).absoluteFilePath();
                if (step == os::FileStep::Rename && QFileInfo(to).absoluteFilePath() == backupName) named = true;  // the backup takes its name
                if (step == os::FileStep::Rename && from == backupName) removing = true;                            // and is renamed away again
                if (step == os::FileStep::Sync && from == dataFolder && (named || removing)) {
                    named = removing = false;  // the data folder's sync after each fails
                    return true;
                }
                // the void mark neither written nor the random one taken away
                const bool mark = QFileInfo(to).fileName() == QStringLiteral(".import-mark") || QFileInfo(path).fileName() == QStringLiteral(".import-mark");
                return c.refusal == Refusal::RemovalUnconfirmedKept && step == os::FileStep::Rename && mark;
            });
            break;
        }
        if (lock.holds()) held.emplace(std::move(lock));
        const QMap<QString, QString> before = TreeAsItIs(AppConfig.DataPath);
        EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("中断しました。"));
        os::SetFileFailureForTest({});
        if (held) {
            EXPECT_FALSE(held->waited()) << "the import waited for the lock the case holds";
            held->release();
        }
        EXPECT_FALSE(wentOn) << "the import went on while the project was open";
        EXPECT_TRUE(endedNaming(c.said));
        EXPECT_EQ(RowCounts(), rows);
        EXPECT_EQ(TreeAsItIs(AppConfig.DataPath), before) << "refused before anything changed";
        QDir(oldBackup).removeRecursively();
        QDir(backup).removeRecursively();
        QFile::remove(journal);
        EXPECT_EQ(HiddenNamesIn({AppConfig.DataPath}), QStringList{});
    }
}

// Journals no placement wrote (support/CraftedJournals.h) in the project's
// data folder, its GIS/ and output/: the export resolves none of them,
// touches nothing in or outside the data folder, says each it refused, and
// puts no set of the project in place.
TEST_P(ImportRunTest, AnExportResolvesNoJournalThatNamesAnythingButTheEntriesBesideIt)
{
    f_Main* w = startOnImportedProject();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w);
    const QString K = project.kanri;
    const int32_t code = importedCode(K);
    ASSERT_GT(code, 0);
    const QString dataK = QFileInfo(AppConfig.DataPath + K).absoluteFilePath();
    const QString outside = data.file(QStringLiteral("outside"));
    const QStringList folders{dataK, dataK + QStringLiteral("/GIS"), dataK + QStringLiteral("/output")};
    for (const QString& folder : folders) {
        PutCraftedJournals(folder, outside);
        if (HasFatalFailure()) return;
    }
    const QMap<QString, QByteArray> before = CraftedJournalTargets({AppConfig.DataPath, outside});
    const QString again = data.file(QStringLiteral("Again")) + u'/';
    ASSERT_TRUE(QDir().mkpath(again));
    boxes.clear();
    EXPECT_FALSE(ExportMain(ExportCodeList{0, code}, again, nullptr, true));
    const auto box = std::find_if(boxes.calls().begin(), boxes.calls().end(), [](const auto& b) { return b.text.startsWith(QStringLiteral("置き換えの記録[")); });
    ASSERT_NE(box, boxes.calls().end());
    QStringList said = box->text.split(QStringLiteral("\r\n"));
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(CraftedJournalsRefused(said, folder, &said), int(std::size(kCraftedJournals)));
    }
    EXPECT_EQ(said, (QStringList{QString(), QStringLiteral("<ExportMain>")}));
    EXPECT_TRUE(CraftedJournalTargets({AppConfig.DataPath, outside}) == before) << "nothing in or outside the data folder is touched";
    EXPECT_FALSE(QFileInfo::exists(again + K));
}

// A database set built before the table of import marks existed: the first
// import makes the table as the schema defines it, and commits its mark.
TEST_P(ImportRunTest, ADatabaseSetWithoutTheMarkTableGetsItFromTheFirstImport)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    exportSample(out);
    if (HasFatalFailure()) return;
    const QString input = data.file(QStringLiteral("Input.mdb"));
    const QString columns = QStringLiteral("SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || pk FROM pragma_table_info('T_取込確定印')");
    const QStringList defined = FileQueryRows(input, columns, {});
    ASSERT_EQ(defined.size(), 2);
    ASSERT_EQ(ExecOnFile(input, QStringLiteral("DROP TABLE T_取込確定印")), QString());
    f_Main* w = startFresh(out);
    ASSERT_TRUE(w);
    SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
    EXPECT_EQ(importThroughWindow(w, project.kanri), QStringLiteral("終了しました。"));
    stopTool();
    EXPECT_EQ(FileQueryRows(input, columns, {}), defined);
    EXPECT_EQ(FileQueryRows(input, QStringLiteral("SELECT 調査管理番号 FROM T_取込確定印"), {}), QStringList{project.kanri});
    EXPECT_FALSE(QFileInfo::exists(ProjectBackupFolder(project.kanri)));
}

QString IntegrityOf(const QString& path);

// A set far beyond any survey: its basic file a sparse file of 16 GiB, and
// one holding a line of 2 MiB. Imported in a child process of the test
// program (this case run again) under a limit on its memory, so that a read
// of the file whole could only fail, never take the machine's memory: each
// is refused with its cause, nothing of it read whole, and the database and
// the data folder stay as they were.
TEST_P(ImportRunTest, AHugeSetIsRefusedWithItsCauseUnderAMemoryLimit)
{
    if (!qEnvironmentVariableIsSet("FENDLE_IMPORT_UNDER_A_MEMORY_LIMIT")) {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FENDLE_IMPORT_UNDER_A_MEMORY_LIMIT"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral("/proc/self/exe"),
                    {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()))});
        ASSERT_TRUE(child.waitForStarted());
        // a guard against a hang only
        ASSERT_TRUE(child.waitForFinished(20 * 60 * 1000));
        const QString said = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << said.right(4000).toStdString();
        EXPECT_EQ(child.exitCode(), 0) << said.right(4000).toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("[  PASSED  ] 1 test."))) << said.right(4000).toStdString();
        return;
    }
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    exportSample(out);
    if (HasFatalFailure()) return;
    const QString K = project.kanri;
    const QString set = out + K + u'/';
    const QString basic = set + QStringLiteral("Csv/") + K + QStringLiteral(".csv");
    const QByteArray good = FileBytes(basic);
    ASSERT_FALSE(good.isEmpty());
    f_Main* w = startFresh(out);
    ASSERT_TRUE(w);
    SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
    const QMap<QString, long> rows = RowCounts();
    const QMap<QString, QString> files = TreeAsItIs(AppConfig.DataPath);
    // the limit: what the process holds now and 512 MiB more (a 16 GiB read could never fit)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        ASSERT_TRUE(status.open(QIODevice::ReadOnly));
        qint64 heldKiB = 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmSize:")) heldKiB = line.mid(7).trimmed().split(' ').value(0).toLongLong();
        ASSERT_GT(heldKiB, 0);
        const rlimit limit{rlim_t(heldKiB * 1024 + (qint64(512) << 20)), rlim_t(heldKiB * 1024 + (qint64(512) << 20))};
        ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
    }
    const qint64 lines = good.count("\r\n");
    const struct {
        const char* name;
        std::function<void()> make;
        QString cause;
    } cases[] = {
        {"a basic file of 16 GiB",
         [&] {
             QFile f(basic);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.resize(qint64(16) << 30));  // sparse: no disk is taken
         },
         QStringLiteral("File[%1]を読み込めませんでした。[%1]は大きすぎるため読み込めません（読み込めるのは268,435,456バイトまでです）。").arg(basic)},
        {"a line of 2 MiB",
         [&] { ASSERT_TRUE(WriteFileBytes(basic, good + QByteArray(2 << 20, 'A') + "\r\n")); },
         QStringLiteral("File[%1]を読み込めませんでした。[%1]の%2行目は長すぎるため読み込めません（1,048,576バイトを超えています）。").arg(basic).arg(lines + 1)},
    };
    int worked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        InportOutcome outcome;
        EXPECT_FALSE(importUnderBusyCursor(QStringList{QString(), set}, w, &outcome));
        EXPECT_TRUE(outcome.cause.startsWith(c.cause)) << outcome.cause.toStdString();
        EXPECT_EQ(RowCounts(), rows);
        EXPECT_EQ(IntegrityOf(AppConfig.InputDbPath), QStringLiteral("ok"));
        EXPECT_EQ(TreeAsItIs(AppConfig.DataPath), files);
        EXPECT_FALSE(QFileInfo::exists(ProjectBackupFolder(K)));
        ++worked;
    }
    EXPECT_EQ(worked, static_cast<int>(std::size(cases)));
}

// One damaged copy of a file's bytes (fixed seed by the caller).
QByteArray Damage(const QByteArray& bytes, std::mt19937& rng)
{
    QByteArray b = bytes;
    QList<QByteArray> lines = b.split('\n');
    const QByteArray hostile[] = {"../x", "/tmp/x", "..\\x", QByteArray("a\0b", 3), QByteArray(3000, 'A'), "99999999999999", "\"../../x.jpg\"",
                                  "\"T_データ更新日\"", "\"業務コード\""};
    switch (rng() % 7) {
    case 0: b.truncate(static_cast<int>(rng() % (b.size() + 1))); break;
    case 1:
        for (int i = 0; i < 3 && !b.isEmpty(); ++i) b[static_cast<int>(rng() % b.size())] = static_cast<char>(rng() % 256);
        break;
    case 2:
        if (!lines.isEmpty()) lines.removeAt(static_cast<int>(rng() % lines.size()));
        b = lines.join('\n');
        break;
    case 3:
        if (!lines.isEmpty()) {
            const int i = static_cast<int>(rng() % lines.size());
            lines.insert(i, lines.at(i));
        }
        b = lines.join('\n');
        break;
    case 4: b = QByteArray("\xEF\xBB\xBF") + cp932::decode(bytes).toUtf8(); break;
    default: {
        const QByteArray& h = hostile[rng() % std::size(hostile)];
        const int at = static_cast<int>(rng() % (b.size() + 1));
        const int sep = b.indexOf(rng() % 2 ? ',' : ':', at);
        if (sep >= 0) {
            const int next = b.indexOf(',', sep + 1), eol = b.indexOf('\r', sep + 1);
            const int endAt = next < 0 ? eol : (eol < 0 ? next : std::min(next, eol));
            b = b.left(sep + 1) + h + (endAt > sep ? b.mid(endAt) : QByteArray());
        }
        break;
    }
    }
    return b;
}

TEST_P(ImportRunTest, DamagedSetsAreImportedWholeOrNotAtAll)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    exportSample(out);
    if (HasFatalFailure()) return;
    const QString K = project.kanri;
    const QString set = out + K + u'/';
    const QStringList targets{K + QStringLiteral(".txt"), QStringLiteral("Csv/") + K + QStringLiteral(".csv"),
                              QStringLiteral("Csv/") + K + QStringLiteral("_bun.csv"), QStringLiteral("Csv/") + K + QStringLiteral("_unreg.csv")};
    QHash<QString, QByteArray> good;
    for (const QString& t : targets) {
        QFile f(set + t);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        good[t] = f.readAll();
    }
    f_Main* w = startFresh(out);
    ASSERT_TRUE(w);
    SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
    std::mt19937 rng(dam() ? 4471 : 4470);
    QMap<QString, long> rows = RowCounts();
    QMap<QString, qint64> files = FilesBelow(AppConfig.DataPath);
    int imported = 0, refused = 0;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        const QString target = targets.at(static_cast<int>(rng() % targets.size()));
        for (const QString& t : targets) {
            QFile f(set + t);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(t == target ? Damage(good[t], rng) : good[t]);
        }
        QFile::remove(set + K + QStringLiteral("_Inp.log"));
        boxes.clear();
        InportOutcome outcome;
        const bool ok = importUnderBusyCursor(QStringList{QString(), set}, w, &outcome);
        EXPECT_FALSE(QFileInfo::exists(ProjectBackupFolder(K)));
        if (ok) {
            ++imported;
            rows = RowCounts();
            files = FilesBelow(AppConfig.DataPath);
            continue;
        }
        ++refused;
        // the box the window ends with names the cause
        EXPECT_FALSE(outcome.cause.isEmpty()) << "refused without a word: " << target.toStdString();
        EXPECT_EQ(RowCounts(), rows) << target.toStdString();
        EXPECT_EQ(FilesBelow(AppConfig.DataPath), files) << target.toStdString();
    }
    EXPECT_GT(refused, 0);
    // nothing was written outside the data folder and the set
    EXPECT_FALSE(QFileInfo::exists(data.file(QStringLiteral("x"))));
    EXPECT_FALSE(QFileInfo::exists(data.file(QStringLiteral("x.jpg"))));
    EXPECT_FALSE(QFileInfo::exists(AppConfig.DataPath + QStringLiteral("x.jpg")));
}

// Every entry below folder, found without following a link (relative path
// -> what it holds): a file's bytes, a link's text ("-> text"), a folder as
// its path with "/" after it and nothing, another kind as "<other>".
QMap<QString, QByteArray> TreeBytes(const QString& folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) continue;
        if (S_ISLNK(st.st_mode)) {
            QByteArray text(4096, '\0');
            const ssize_t n = ::readlink(QFile::encodeName(path).constData(), text.data(), size_t(text.size()));
            out.insert(relative, "-> " + text.left(n < 0 ? 0 : n));
        } else if (S_ISDIR(st.st_mode)) {
            out.insert(relative + u'/', QByteArray());
        } else if (S_ISREG(st.st_mode)) {
            out.insert(relative, FileBytes(path));
        } else {
            out.insert(relative, "<other>");
        }
    }
    return out;
}

// A tree's entries as lines a failure shows: path, then a file's size and
// the start of its SHA-256, a link's text or nothing for a folder.
QStringList Listed(const QMap<QString, QByteArray>& files)
{
    QStringList out;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (it.key().endsWith(u'/')) out << it.key();
        else if (it.value().startsWith("-> ")) out << it.key() + u' ' + QString::fromUtf8(it.value());
        else
            out << QStringLiteral("%1 (%2, %3)")
                       .arg(it.key())
                       .arg(it.value().size())
                       .arg(QString::fromLatin1(QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256).toHex().left(12)));
    }
    return out;
}

// What a committed import leaves in the project's data folder, from the set
// alone: Apri/GIS and the map files under GIS/, Apri/output under output/
// (both made whatever the set holds), and of the pictures of Pic/ those of
// the names the test put there (pictures: "<kind folder>/<name>"), each under
// its kind's folder.
QMap<QString, QByteArray> ProjectFilesOfTheSet(const QString& set, const QString& kanri, const QStringList& pictures)
{
    QMap<QString, QByteArray> out{{QStringLiteral("GIS/"), {}}, {QStringLiteral("output/"), {}}};
    const auto take = [&](const QString& from, const QString& to, bool skipManifest) {
        const QMap<QString, QByteArray> files = TreeBytes(set + from);
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            if (!(skipManifest && it.key() == gis::GisExchange::ManifestName())) out.insert(to + it.key(), it.value());
    };
    take(QStringLiteral("Apri/GIS"), QStringLiteral("GIS/"), false);
    take(QStringLiteral("GIS/") + kanri, QStringLiteral("GIS/"), true);
    take(QStringLiteral("Apri/output"), QStringLiteral("output/"), false);
    for (const QString& picture : pictures) {
        const QString at = set + QStringLiteral("Pic/") + picture;
        if (!QFileInfo(at).isFile() || QFileInfo(at).isSymLink()) continue;
        out.insert(picture, FileBytes(at));
        out.insert(os::SplitPath(picture, 1), QByteArray());
    }
    return out;
}

// The records of each table in CSV files of a set (the lines of its block
// after the field names), as the files hold them; ends: the files' ends
// (".csv" the basic file, "_bun.csv", "_unreg.csv").
QMap<QString, long> SetRows(const QString& set, const QString& kanri, std::initializer_list<const char*> ends)
{
    QMap<QString, long> out;
    for (const char* end : ends) {
        QString table;
        bool records = false;
        for (const QString& line : cp932::decode(FileBytes(set + QStringLiteral("Csv/") + kanri + QString::fromLatin1(end))).split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QStringLiteral("0,\""))) {
                table = line.section(u'"', 1, 1);
                out[table] += 0;
                records = false;
            } else if (line.startsWith(QStringLiteral("-1,"))) {
                records = true;
            } else if (records && !line.isEmpty() && !line.startsWith(QStringLiteral("File")) && !line.startsWith(QStringLiteral("Ver"))) {
                ++out[table];
            }
        }
    }
    return out;
}

// PRAGMA integrity_check of a database file, read by a connection of its own.
QString IntegrityOf(const QString& path)
{
    sqlite3* db = nullptr;
    QString result = QStringLiteral("(cannot open)");
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

// The lines of a CSV file of a set, and the file written back from them.
QStringList SetCsvLines(const QString& path) { return cp932::decode(FileBytes(path)).split(QStringLiteral("\r\n")); }
void WriteSetCsvLines(const QString& path, const QStringList& lines) { ASSERT_TRUE(WriteFileBytes(path, cp932::encode(lines.join(QStringLiteral("\r\n"))))); }
// The line of a table's block in lines ("0,"table",n"), or -1.
int TableLineOf(const QStringList& lines, const QString& table)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith(QStringLiteral("0,\"%1\",").arg(table))) return i;
    return -1;
}
// Where an entry of a set is, in its place a link to target.
void LinkInPlace(const QString& target, const QString& at)
{
    os::RemoveEntry(os::WithoutSlash(at));
    ASSERT_TRUE(QFile::link(os::WithoutSlash(target), os::WithoutSlash(at))) << at.toStdString();
}
// In the place of a folder of a set, a file.
void FileInPlace(const QString& at)
{
    os::RemoveEntry(os::WithoutSlash(at));
    ASSERT_TRUE(WriteFileBytes(os::WithoutSlash(at), "not a folder"));
}

// Sets other contractors and offices send, damaged every way the reader has
// met, imported through the window from a fresh copy of an exported set each,
// in turn into the same database set: each either commits with exactly what
// the set holds or leaves the rows and the data folder as they were, with a
// box that names the cause; nothing outside the set (a sentinel folder
// beside the data and exchange folders) is read or touched, the input
// database stays whole, and the check sheet is asked only for an import that
// commits. Beside them, a data folder that cannot take the pictures, and a
// journal left in the exchange folder before a start.
TEST_P(ImportRunTest, DamagedSetsThroughTheWindowAreRefusedWithTheirCauseOrImportedWhole)
{
    const QString exported = data.file(QStringLiteral("Exported")) + u'/';
    exportSample(exported);
    if (HasFatalFailure()) return;
    const QString K = project.kanri;
    const QString exportedSet = exported + K + u'/';
    const QString chk = data.file(QStringLiteral("Exchange")) + u'/';
    ASSERT_TRUE(QDir().mkpath(chk));
    f_Main* w = startFresh(chk);
    ASSERT_TRUE(w);
    const QString results = dam() ? QStringLiteral("T_魚類調査結果_ダム湖") : QStringLiteral("T_魚類調査結果");
    const QString methods = dam() ? QStringLiteral("T_魚類調査方法_ダム湖") : QStringLiteral("T_魚類調査方法");
    const QString projectTable = dam() ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報");
    const QString basicName = QStringLiteral("Csv/") + K + QStringLiteral(".csv");
    ASSERT_TRUE(QFileInfo::exists(exportedSet + QStringLiteral("Pic/Photo/アカザ.jpg")));
    ASSERT_TRUE(QFileInfo::exists(exportedSet + QStringLiteral("Apri/GIS/") + K + QStringLiteral(".mdb")));
    ASSERT_TRUE(QFileInfo::exists(exportedSet + QStringLiteral("GIS/") + K + u'/' + gis::GisExchange::ManifestName()));

    // The sentinel: what links of a damaged set point at, shaped as the set's
    // own folders and files; the copies of the set's own files would be taken
    // whole, were they read.
    const QString sentinel = data.file(QStringLiteral("Sentinel")) + u'/';
    const QByteArray outsideMap = "OUTSIDE map";
    for (const auto& [path, bytes] : std::initializer_list<std::pair<QString, QByteArray>>{
             {QStringLiteral("apri/GIS/") + K + QStringLiteral(".mdb"), outsideMap},
             {QStringLiteral("apri/output/外の帳票.xlsx"), "OUTSIDE book"},
             {QStringLiteral("folder/外.txt"), "OUTSIDE file"},
             {QStringLiteral("folder/アカザ.jpg"), "OUTSIDE photo"},
             {QStringLiteral("pic/Photo/アカザ.jpg"), "OUTSIDE photo"},
             {QStringLiteral("file.jpg"), "OUTSIDE photo"},
             {QStringLiteral("victim/kept.txt"), "OUTSIDE kept"},
             {QStringLiteral("victim/") + K + QStringLiteral("_Inp.log"), "OUTSIDE log"}}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(sentinel + path).path()));
        ASSERT_TRUE(WriteFileBytes(sentinel + path, bytes));
    }
    ASSERT_TRUE(os::CopyFolderTree(exportedSet + QStringLiteral("Csv/"), sentinel + QStringLiteral("csv/")));
    ASSERT_TRUE(WriteFileBytes(sentinel + K + QStringLiteral(".txt"), FileBytes(exportedSet + K + QStringLiteral(".txt"))));
    ASSERT_TRUE(QDir().mkpath(sentinel + QStringLiteral("gis/") + K));
    ASSERT_TRUE(WriteFileBytes(sentinel + QStringLiteral("gis/") + K + u'/' + K + QStringLiteral(".mdb"), outsideMap));
    ASSERT_TRUE(WriteFileBytes(sentinel + QStringLiteral("gis/") + K + u'/' + gis::GisExchange::ManifestName(),
                               "FendleGIS 1\n" + (K + QStringLiteral(".mdb\t")).toUtf8() + QByteArray::number(outsideMap.size()) + '\t' +
                                   QCryptographicHash::hash(outsideMap, QCryptographicHash::Sha256).toHex() + '\n'));
    const QMap<QString, QString> sentinelBefore = TreeAsItIs(sentinel);
    // a folder beside the others where a set's file may have its second name
    const QString beside = data.file(QStringLiteral("Beside")) + u'/';
    ASSERT_TRUE(QDir().mkpath(beside));

    // The values of a column of the results' block in the exported basic file.
    const QStringList basicLines = SetCsvLines(exportedSet + basicName);
    const auto valuesOf = [&](const QString& column) {
        const int head = TableLineOf(basicLines, results);
        const QStringList fields = SplitCsvLine(basicLines.value(head + 1));
        const int at = static_cast<int>(fields.indexOf(u'"' + column + u'"'));
        int n = 0;
        for (int i = head + 2; at > 0 && i < basicLines.size() && !basicLines.at(i).startsWith(QStringLiteral("0,")); ++i)
            if (!StripQuotes(SplitCsvLine(basicLines.at(i)).value(at)).isEmpty()) ++n;
        return n;
    };
    const int counts = valuesOf(QStringLiteral("個体数")), names = valuesOf(QStringLiteral("種名"));
    ASSERT_GT(counts, 0);
    ASSERT_GT(names, 0);
    const auto editBasic = [&](const QString& set, const std::function<void(QStringList&)>& edit) {
        QStringList lines = SetCsvLines(set + basicName);
        edit(lines);
        WriteSetCsvLines(set + basicName, lines);
    };
    const QString journal = chk + QStringLiteral(".zz.placing");

    enum class Ends { Commits, Refused, NotListed, Start };
    struct Case {
        const char* what;
        std::function<void(const QString& set)> damage;
        Ends ends;
        QString said;  // what the box the import ends with holds beside its first line ("" : nothing)
        std::function<void()> undo = {};  // what a case changed beside the set, undone after it
        QString logEnds = {};              // what the last indented line of the set's log holds
        bool oneBox = false;               // the box the import ends with is the only one shown
        QStringList asked = {};            // what the overwrite question holds (each piece), when it is asked
        QString notSaid = {};              // what no box holds
    };
    // The office the set's project row names, and another office of the master.
    const auto officeOf = [&](const QString& column, const Value& key) {
        return vb::CStr(AppDb.MasterDb->Scalar(QStringLiteral("SELECT 事務所名 FROM 事務所マスタ WHERE [%1] = ?").arg(column), {key}));
    };
    const auto setProjectValue = [&](const QString& column) {
        const QStringList fields = SplitCsvLine(basicLines.value(TableLineOf(basicLines, projectTable) + 1));
        return StripQuotes(SplitCsvLine(basicLines.value(TableLineOf(basicLines, projectTable) + 2)).value(fields.indexOf(u'"' + column + u'"')));
    };
    const QString setOfficeCode = setProjectValue(QStringLiteral("事務所コード"));
    const QString setProjectName = setProjectValue(QStringLiteral("業務名"));
    const QString setOffice = officeOf(QStringLiteral("事務所コード"), Value(setOfficeCode));
    ASSERT_FALSE(setOffice.isEmpty()) << setOfficeCode.toStdString();
    const QString otherOfficeCode = vb::CStr(AppDb.MasterDb->Scalar(QStringLiteral("SELECT Min(事務所コード) FROM 事務所マスタ WHERE 事務所コード <> ?"), {Value(setOfficeCode)}));
    const QString otherOffice = officeOf(QStringLiteral("事務所コード"), Value(otherOfficeCode));
    ASSERT_FALSE(otherOffice.isEmpty());
    ASSERT_NE(otherOffice, setOffice);
    // the set's lines with the value of a column of the project's row changed
    const auto editProject = [&](QStringList& lines, const QString& column, const QString& value) {
        const int head = TableLineOf(lines, projectTable);
        const QStringList fields = SplitCsvLine(lines[head + 1]);
        QStringList values = SplitCsvLine(lines[head + 2]);
        const qsizetype at = fields.indexOf(u'"' + column + u'"');
        ASSERT_GT(at, 0) << column.toStdString();
        values[at] = values[at].startsWith(u'"') ? u'"' + value + u'"' : value;
        lines[head + 2] = values.join(u',');
    };
    const auto editHeader = [&](const QString& set, const std::function<void(QString&)>& edit) {
        QString text = cp932::decode(FileBytes(set + K + QStringLiteral(".txt")));
        edit(text);
        ASSERT_TRUE(WriteFileBytes(set + K + QStringLiteral(".txt"), cp932::encode(text)));
    };
    const QString logName = K + QStringLiteral("_Inp.log");
    const QString S = chk + K + u'/';  // the set of each case, a fresh copy
    const QString sentinelFolder = sentinel + QStringLiteral("folder");
    const auto linkRefusal = [&](const QString& relative) { return QStringLiteral("[%1]はリンクのため読み込めません。").arg(S + relative); };
    const auto hiddenRefusal = [&](const QString& path) { return QStringLiteral("[%1]は「.」で始まる名前のため読み込めません。").arg(path); };
    const auto folderRefusal = [&](const QString& relative) { return QStringLiteral("[%1]はフォルダではありません。").arg(S + relative); };
    const Case cases[] = {
        {"the set as exported", [](const QString&) {}, Ends::Commits, {}},
        {"a set without a workbook the project holds", [&](const QString& set) { QFile::remove(set + QStringLiteral("Apri/output/魚類_確認状況.xlsx")); },
         Ends::Commits, {}, {}, {}, false,
         // the project stands: the question names both, of the same office
         {QStringLiteral("同一業務のデータが存在しています。"),
          QStringLiteral("取り込むデータ\r\n　調査管理番号: %1\r\n　業務名: %2\r\n　事務所: %3\r\n").arg(K, setProjectName, setOffice),
          QStringLiteral("登録済みのデータ\r\n　調査管理番号: %1\r\n　業務名: %2\r\n　事務所: %3\r\n").arg(K, setProjectName, setOffice),
          QStringLiteral("取り込みを継続しますか？")},
         QStringLiteral("事務所が異なります")},
        {"a set without a picture", [&](const QString& set) { QFile::remove(set + QStringLiteral("Pic/Photo/アカザ.jpg")); }, Ends::Commits, {}},
        // links at each folder's root and below
        {"Apri a link", [&](const QString& set) { LinkInPlace(sentinel + QStringLiteral("apri"), set + QStringLiteral("Apri")); }, Ends::Refused,
         linkRefusal(QStringLiteral("Apri"))},
        {"Apri/GIS a link", [&](const QString& set) { LinkInPlace(sentinel + QStringLiteral("apri/GIS"), set + QStringLiteral("Apri/GIS")); },
         Ends::Refused, linkRefusal(QStringLiteral("Apri/GIS"))},
        {"Apri/output a link", [&](const QString& set) { LinkInPlace(sentinel + QStringLiteral("apri/output"), set + QStringLiteral("Apri/output")); },
         Ends::Refused, linkRefusal(QStringLiteral("Apri/output"))},
        {"a map file of Apri/GIS a link",
         [&](const QString& set) { LinkInPlace(sentinel + QStringLiteral("folder/外.txt"), set + QStringLiteral("Apri/GIS/") + K + QStringLiteral(".mdb")); },
         Ends::Refused, linkRefusal(QStringLiteral("Apri/GIS/") + K + QStringLiteral(".mdb"))},
        {"GIS a link", [&](const QString& set) { LinkInPlace(sentinel + QStringLiteral("gis"), set + QStringLiteral("GIS")); }, Ends::Refused,
         linkRefusal(QStringLiteral("GIS"))},
        {"GIS/K a link", [&](const QString& set) { LinkInPlace(sentinel + QStringLiteral("gis/") + K, set + QStringLiteral("GIS/") + K); },
         Ends::Refused, linkRefusal(QStringLiteral("GIS/") + K)},
        {"Pic a link", [&](const QString& set) { LinkInPlace(sentinel + QStringLiteral("pic"), set + QStringLiteral("Pic")); }, Ends::Refused,
         linkRefusal(QStringLiteral("Pic"))},
        {"Pic/Photo a link", [&](const QString& set) { LinkInPlace(sentinelFolder, set + QStringLiteral("Pic/Photo")); }, Ends::Refused,
         linkRefusal(QStringLiteral("Pic/Photo"))},
        {"a picture a link", [&](const QString& set) { LinkInPlace(sentinel + QStringLiteral("file.jpg"), set + QStringLiteral("Pic/Photo/アカザ.jpg")); },
         Ends::Refused, linkRefusal(QStringLiteral("Pic/Photo/アカザ.jpg"))},
        {"Csv a link", [&](const QString& set) { LinkInPlace(sentinel + QStringLiteral("csv"), set + QStringLiteral("Csv")); }, Ends::Refused,
         linkRefusal(QStringLiteral("Csv"))},
        {"the basic file a link", [&](const QString& set) { LinkInPlace(sentinel + QStringLiteral("csv/") + K + QStringLiteral(".csv"), set + basicName); },
         Ends::Refused, linkRefusal(basicName)},
        {"the header a link", [&](const QString& set) { LinkInPlace(sentinel + K + QStringLiteral(".txt"), set + K + QStringLiteral(".txt")); },
         Ends::NotListed, linkRefusal(K + QStringLiteral(".txt"))},
        // a hidden name in each carrier
        {"a hidden file in Apri/GIS", [&](const QString& set) { ASSERT_TRUE(WriteFileBytes(set + QStringLiteral("Apri/GIS/.zz.placing"), "FendleSet 1\n")); },
         Ends::Refused, hiddenRefusal(S + QStringLiteral("Apri/GIS/.zz.placing"))},
        {"a hidden folder in Apri/output",
         [&](const QString& set) {
             ASSERT_TRUE(QDir().mkpath(set + QStringLiteral("Apri/output/.x")));
             ASSERT_TRUE(WriteFileBytes(set + QStringLiteral("Apri/output/.x/a.xlsx"), "a"));
         },
         Ends::Refused, hiddenRefusal(S + QStringLiteral("Apri/output/.x"))},
        {"a hidden map file with its manifest line",
         [&](const QString& set) {
             const QString sub = set + QStringLiteral("GIS/") + K + u'/';
             const QByteArray bytes = "FendleSet 1\n";
             ASSERT_TRUE(WriteFileBytes(sub + QStringLiteral(".zz.placing"), bytes));
             ASSERT_TRUE(WriteFileBytes(sub + gis::GisExchange::ManifestName(),
                                        FileBytes(sub + gis::GisExchange::ManifestName()) + ".zz.placing\t" + QByteArray::number(bytes.size()) + '\t' +
                                            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + '\n'));
         },
         Ends::Refused, QStringLiteral("の名前[.zz.placing]は「.」で始まるため取り込めません。")},
        {"a hidden picture name",
         [&](const QString& set) {
             ASSERT_TRUE(QFile::rename(set + QStringLiteral("Pic/Photo/アカザ.jpg"), set + QStringLiteral("Pic/Photo/.zz.placing")));
             editBasic(set, [](QStringList& lines) {
                 for (QString& line : lines) line.replace(QStringLiteral("\"アカザ.jpg\""), QStringLiteral("\".zz.placing\""));
             });
         },
         Ends::Commits, QStringLiteral("画像[.zz.placing]はファイル名として使えないため取り込みませんでした。")},
        {"a hidden set folder (its header's and CSV files' names)",
         [&](const QString& set) { ASSERT_TRUE(QFile::rename(os::WithoutSlash(set), chk + u'.' + K)); }, Ends::NotListed,
         hiddenRefusal(chk + u'.' + K)},
        // the data of the files
        {"a renamed column",
         [&](const QString& set) {
             editBasic(set, [&](QStringList& lines) {
                 QString& head = lines[TableLineOf(lines, results) + 1];
                 head.replace(QStringLiteral("\"個体数\""), QStringLiteral("\"個体数x\"")).replace(QStringLiteral("\"種名\""), QStringLiteral("\"種名x\""));
             });
         },
         Ends::Commits,
         QStringLiteral("《%1》【個体数x】はこの表にない列のため、値%2件を取り込みませんでした。\r\n《%1》【種名x】はこの表にない列のため、値%3件を取り込みませんでした。")
             .arg(results)
             .arg(counts)
             .arg(names)},
        {"a truncated basic file",
         [&](const QString& set) {
             // cut after a comma of a record line: what is left is still CP932
             QByteArray bytes = FileBytes(set + basicName);
             bytes.truncate(bytes.lastIndexOf(',', bytes.size() * 6 / 10) + 1);
             ASSERT_TRUE(WriteFileBytes(set + basicName, bytes));
         },
         Ends::Refused, QStringLiteral("File[%1]《").arg(S + basicName)},
        {"a NUL in a row",
         [&](const QString& set) { editBasic(set, [&](QStringList& lines) { lines[TableLineOf(lines, results) + 2] += QChar(0); }); }, Ends::Refused,
         QStringLiteral("File[%1] %2 行目: CP932 ではない文字が含まれています。").arg(S + basicName).arg(TableLineOf(basicLines, results) + 3), {},
         QStringLiteral("CP932 ではない文字が含まれています。")},
        {"a lying count",
         [&](const QString& set) {
             editBasic(set, [&](QStringList& lines) {
                 QString& head = lines[TableLineOf(lines, results)];
                 head = head.section(u',', 0, 1) + QStringLiteral(",4611686018427387904");
             });
         },
         Ends::Refused, QStringLiteral("件数[4611686018427387904]とデータの行数")},
        {"a second project row",
         [&](const QString& set) {
             editBasic(set, [&](QStringList& lines) {
                 const int head = TableLineOf(lines, projectTable);
                 lines[head] = lines[head].section(u',', 0, 1) + QStringLiteral(",2");
                 lines.insert(head + 3, lines[head + 2]);
             });
         },
         Ends::Refused, QStringLiteral("【%1】の行が2件あります。業務の行は1件だけです。").arg(projectTable)},
        {"a table name with quotes",
         [&](const QString& set) {
             editBasic(set, [&](QStringList& lines) {
                 QString& head = lines[TableLineOf(lines, methods)];
                 head.replace(QStringLiteral("\"%1\"").arg(methods), QStringLiteral("\"T_魚類\"\"調査方法\""));
             });
         },
         Ends::Refused, QStringLiteral("》はこのファイルで取り込むテーブルではありません。")},
        // folders that are files
        {"Apri a file", [&](const QString& set) { FileInPlace(set + QStringLiteral("Apri")); }, Ends::Refused, folderRefusal(QStringLiteral("Apri"))},
        {"Apri/GIS a file", [&](const QString& set) { FileInPlace(set + QStringLiteral("Apri/GIS")); }, Ends::Refused, folderRefusal(QStringLiteral("Apri/GIS"))},
        {"Apri/output a file", [&](const QString& set) { FileInPlace(set + QStringLiteral("Apri/output")); }, Ends::Refused,
         folderRefusal(QStringLiteral("Apri/output"))},
        {"GIS a file", [&](const QString& set) { FileInPlace(set + QStringLiteral("GIS")); }, Ends::Refused, folderRefusal(QStringLiteral("GIS"))},
        {"Pic a file", [&](const QString& set) { FileInPlace(set + QStringLiteral("Pic")); }, Ends::Refused, folderRefusal(QStringLiteral("Pic"))},
        {"Pic/Photo a file", [&](const QString& set) { FileInPlace(set + QStringLiteral("Pic/Photo")); }, Ends::Refused, folderRefusal(QStringLiteral("Pic/Photo"))},
        {"Csv a file", [&](const QString& set) { FileInPlace(set + QStringLiteral("Csv")); }, Ends::Refused, folderRefusal(QStringLiteral("Csv"))},
        // a data folder that cannot take the set's pictures, and a master that cannot say where they go
        {"the image-folder master unreadable",
         [&](const QString&) { AppDb.MasterDb->Execute(QStringLiteral("ALTER TABLE エクスポート画像フォルダ RENAME TO 画像フォルダ_外")); }, Ends::Refused,
         QStringLiteral("[エクスポート画像フォルダ]を読み込めません。"),
         [&] { AppDb.MasterDb->Execute(QStringLiteral("ALTER TABLE 画像フォルダ_外 RENAME TO エクスポート画像フォルダ")); }},
        // the data folder's entry is named with its cause, in the one box the import ends with, and the set is not blamed
        {"the data folder's Photo a file", [&](const QString&) { FileInPlace(AppConfig.DataPath + K + QStringLiteral("/Photo")); }, Ends::Refused,
         QStringLiteral("を取り込むフォルダを作成できませんでした。フォルダ[%1/Photo/]を作成できません（同じ名前のファイルがあります）。")
             .arg(AppConfig.DataPath + K),
         [&] { os::RemoveEntry(AppConfig.DataPath + K + QStringLiteral("/Photo")); }, {}, true, {}, QStringLiteral("File[")},
        // the data folder's Photo a link to a folder outside: the link is taken away as the folder would be, never
        // written through, and the pictures land in a folder of the data folder's own
        {"the data folder's Photo a link to a folder outside",
         [&](const QString&) { LinkInPlace(sentinelFolder, AppConfig.DataPath + K + QStringLiteral("/Photo")); }, Ends::Commits, {},
         [&] {
             if (QFileInfo(AppConfig.DataPath + K + QStringLiteral("/Photo")).isSymLink()) os::RemoveEntry(AppConfig.DataPath + K + QStringLiteral("/Photo"));
         }},
        {"a picture's copy the disk refuses",
         [&](const QString&) { os::SetCopyFailureForTest([](const QString& target) { return target.endsWith(QStringLiteral("/Photo/アカザ.jpg")); }); },
         Ends::Refused, QStringLiteral("[%1Pic/Photo/アカザ.jpg]のコピーに失敗しました（書き込めませんでした）。").arg(S),
         [] { os::SetCopyFailureForTest({}); }},
        // the set's log: a name of the set the run writes, never through a link nor into a folder
        {"the set's log a folder", [&](const QString& set) { ASSERT_TRUE(QDir().mkpath(set + logName + QStringLiteral("/kept"))); }, Ends::Refused,
         QStringLiteral("[%1%2]はフォルダのため書き込めません。").arg(S, logName), {}, {}, true},
        {"the set's log a link to a file outside", [&](const QString& set) { LinkInPlace(sentinel + QStringLiteral("victim/kept.txt"), set + logName); },
         Ends::Refused, QStringLiteral("[%1%2]はリンクのため書き込めません。").arg(S, logName), {}, {}, true},
        {"the set's log made a link while the import runs",
         [&](const QString& set) {
             SetInportFailureHookForTest([set, logName, sentinel](const QString& step) {
                 if (step.startsWith(QStringLiteral("table:")) && !QFileInfo(set + logName).isSymLink()) {
                     QFile::remove(set + logName);
                     EXPECT_TRUE(QFile::link(sentinel + QStringLiteral("victim/kept.txt"), set + logName));
                 }
                 return false;
             });
         },
         Ends::Refused, QStringLiteral("[%1%2]はリンクのため書き込めません。").arg(S, logName), [] { SetInportFailureHookForTest({}); }, {}, true},
        // the set's folder itself made a link while the import runs, to a folder outside holding a file under the
        // log's name: the log is not written through it (the set is fenced), and the run stops
        {"the set's folder made a link while the import runs",
         [&](const QString& set) {
             SetInportFailureHookForTest([set, chk, sentinel](const QString& step) {
                 const QString folder = os::WithoutSlash(set);
                 if (step.startsWith(QStringLiteral("table:")) && !QFileInfo(folder).isSymLink()) {
                     EXPECT_TRUE(QDir().rename(folder, chk + QStringLiteral("moved")));
                     EXPECT_TRUE(QFile::link(sentinel + QStringLiteral("victim"), folder));
                 }
                 return false;
             });
         },
         Ends::Refused, QStringLiteral("[%1]はリンクのため").arg(os::WithoutSlash(S)), [] { SetInportFailureHookForTest({}); }},
        // a file of the set with a second name (here outside the set) is refused as a link is
        {"the basic file of two names",
         [&](const QString& set) { ASSERT_EQ(::link(QFile::encodeName(set + basicName).constData(), QFile::encodeName(beside + K + QStringLiteral(".csv")).constData()), 0); },
         Ends::Refused, QStringLiteral("[%1%2]はほかの名前からも使われているファイル（ハードリンク）のため読み込めません。").arg(S, basicName),
         [&] { QFile::remove(beside + K + QStringLiteral(".csv")); }},
        {"a picture of two names",
         [&](const QString& set) {
             ASSERT_EQ(::link(QFile::encodeName(set + QStringLiteral("Pic/Photo/アカザ.jpg")).constData(), QFile::encodeName(beside + QStringLiteral("アカザ.jpg")).constData()), 0);
         },
         Ends::Refused, QStringLiteral("[%1Pic/Photo/アカザ.jpg]はほかの名前からも使われているファイル（ハードリンク）のため読み込めません。").arg(S),
         [&] { QFile::remove(beside + QStringLiteral("アカザ.jpg")); }},
        // a manifest naming one map file twice: the set's fault, not the data folder's
        {"a manifest line naming a map file twice",
         [&](const QString& set) {
             const QString manifest = set + QStringLiteral("GIS/") + K + u'/' + gis::GisExchange::ManifestName();
             const QByteArray bytes = FileBytes(manifest);
             const QList<QByteArray> lines = bytes.split('\n');
             ASSERT_GE(lines.size(), 2);
             ASSERT_TRUE(WriteFileBytes(manifest, bytes + lines.at(1) + '\n'));
         },
         Ends::Refused, QStringLiteral("[%1GIS/%2]の地図データの目録").arg(S, K), {}, {}, false, {}, QStringLiteral("置き換えられませんでした")},
        // a 管理番号 with a line feed after it (in the header and the project's row alike) has no project code's shape
        {"a code ending in a line feed",
         [&](const QString& set) {
             editHeader(set, [&](QString& text) { text.replace(QStringLiteral("管理番号: %1\r\n").arg(K), QStringLiteral("管理番号: %1\n\r\n").arg(K)); });
             editBasic(set, [&](QStringList& lines) {
                 for (QString& line : lines) line.replace(u'"' + K + u'"', u'"' + K + u'\n' + u'"');
             });
         },
         Ends::NotListed, QStringLiteral("の管理番号[%1\n]は調査管理番号の形ではないため、フォルダ名に使えません。").arg(K)},
        // a set naming the stored project under another office: the question names both projects and says so
        {"the stored project's code from another office",
         [&](const QString& set) {
             editBasic(set, [&](QStringList& lines) {
                 editProject(lines, QStringLiteral("事務所コード"), otherOfficeCode);
                 editProject(lines, QStringLiteral("業務名"), QStringLiteral("別の事務所の業務"));
             });
             editHeader(set, [&](QString& text) {
                 text.replace(QStringLiteral("業務名  : %1\r\n").arg(setProjectName), QStringLiteral("業務名  : 別の事務所の業務\r\n"));
             });
         },
         Ends::Commits, {}, {}, {}, false,
         {QStringLiteral("同一業務のデータが存在しています。"),
          QStringLiteral("取り込むデータ\r\n　調査管理番号: %1\r\n　業務名: 別の事務所の業務\r\n　事務所: %2\r\n").arg(K, otherOffice),
          QStringLiteral("登録済みのデータ\r\n　調査管理番号: %1\r\n　業務名: %2\r\n　事務所: %3\r\n").arg(K, setProjectName, setOffice),
          QStringLiteral("事務所が異なります。取り込むと、登録済みの[%1]の業務のデータが[%2]のデータで置き換えられます。").arg(setOffice, otherOffice),
          QStringLiteral("取り込みを継続しますか？")}},
        // a journal beside the sets, naming a folder outside, before a start
        {"a journal in the exchange folder before a start",
         [&](const QString&) {
             const QByteArray target = (sentinel + QStringLiteral("victim")).toUtf8().toPercentEncoding("/");
             const QByteArray built = (sentinel + QStringLiteral(".victim.saving-1f")).toUtf8().toPercentEncoding("/");
             ASSERT_TRUE(WriteFileBytes(journal, "FendleSet 1\nentry\t" + target + '\t' + built + "\t0\n"));
         },
         Ends::Start, QStringLiteral(".zz.placing")},
    };
    // the rows of the fresh database set: each committed import adds the set's own rows to them
    const QMap<QString, long> freshRows = RowCounts();
    // what an import writes beside the set's rows: its work tables, the check history, the update stamps
    // and queues, its mark and the codes it gave out
    const auto importsOwn = [](const QString& table) {
        return table.startsWith(QStringLiteral("T_Inp")) || table.startsWith(QStringLiteral("WT_")) || table == QStringLiteral("一次チェック履歴") ||
               table == QStringLiteral("T_データ更新日") || table == QStringLiteral("T_取込確定印") || table == QStringLiteral("T_発行済コード");
    };
    QMap<QString, long> listsAdded;  // what the first commit added to each literature and unlisted table
    int worked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : QDir(chk).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            os::RemoveEntry(chk + name);
        ASSERT_TRUE(os::CopyFolderTree(exportedSet, S));
        c.damage(S);
        const QMap<QString, long> rowsBefore = RowCounts();
        const QMap<QString, QString> filesBefore = TreeAsItIs(AppConfig.DataPath);
        // the check sheet, closed as a person closes it, whenever it is asked
        int sheets = 0;
        QTimer sheet;
        sheet.setInterval(10);
        QObject::connect(&sheet, &QTimer::timeout, [&sheets] {
            if (auto* s = qobject_cast<f_Check*>(QApplication::activeModalWidget())) {
                ++sheets;
                s->close();
            }
        });
        sheet.start();
        QString first;
        switch (c.ends) {
        case Ends::Commits:
        case Ends::Refused: first = importThroughWindow(w, K); break;
        case Ends::NotListed: {
            // the window does not list it; the run, given its folder, names the cause
            EXPECT_EQ(importThroughWindow(w, K), QStringLiteral("(not listed)"));
            InportOutcome outcome;
            const QString folder = QFileInfo::exists(S) ? S : chk + u'.' + K + u'/';
            first = importUnderBusyCursor(QStringList{QString(), folder}, w, &outcome) ? QStringLiteral("終了しました。") : QStringLiteral("中断しました。");
            ending = first + QStringLiteral("\r\n\r\n") + outcome.cause;
            break;
        }
        case Ends::Start: {
            boxes.clear();
            stopTool();
            w = start();
            ASSERT_TRUE(w);
            ending = boxes.texts().join(QStringLiteral("\r\n"));
            break;
        }
        }
        sheet.stop();
        EXPECT_EQ(TreeAsItIs(sentinel), sentinelBefore) << "an entry outside the set changed";
        if (c.oneBox) {
            QStringList shown;
            for (const auto& b : boxes.calls())
                if (b.title != QStringLiteral("上書き確認")) shown << b.text;
            EXPECT_EQ(shown, QStringList{ending}) << "the box the import ends with is the only one beside the overwrite question";
        }
        const auto question = std::find_if(boxes.calls().begin(), boxes.calls().end(), [](const auto& b) { return b.title == QStringLiteral("上書き確認"); });
        for (const QString& piece : c.asked) {
            EXPECT_TRUE(question != boxes.calls().end()) << "the overwrite question was not asked";
            if (question != boxes.calls().end()) EXPECT_TRUE(question->text.contains(piece)) << question->text.toStdString();
        }
        if (!c.notSaid.isEmpty())
            for (const QString& text : boxes.texts()) EXPECT_FALSE(text.contains(c.notSaid)) << text.toStdString();
        EXPECT_EQ(IntegrityOf(AppConfig.InputDbPath), QStringLiteral("ok"));
        EXPECT_FALSE(QFileInfo::exists(ProjectBackupFolder(K)));
        const QMap<QString, QString> filesAfter = TreeAsItIs(AppConfig.DataPath);
        const QMap<QString, QByteArray> bytesAfter = TreeBytes(AppConfig.DataPath);
        for (auto it = bytesAfter.cbegin(); it != bytesAfter.cend(); ++it)
            EXPECT_FALSE(it.value().startsWith("OUTSIDE")) << it.key().toStdString() << " came from outside the set";
        for (const QString& line : c.said.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) EXPECT_TRUE(ending.contains(line)) << ending.toStdString();
        if (!c.logEnds.isEmpty()) {
            // the log's first cause stays its last word: no later line names another
            QString last;
            for (const QString& line : cp932::decode(FileBytes(S + K + QStringLiteral("_Inp.log"))).split(QStringLiteral("\r\n")))
                if (line.contains(u'\t')) last = line;
            EXPECT_TRUE(last.contains(c.logEnds)) << last.toStdString();
        }
        switch (c.ends) {
        case Ends::Commits: {
            EXPECT_EQ(first, QStringLiteral("終了しました。")) << ending.toStdString();
            if (c.said.isEmpty()) EXPECT_EQ(ending, QStringLiteral("終了しました。"));
            EXPECT_EQ(sheets, 1);
            EXPECT_EQ(Listed(TreeBytes(AppConfig.DataPath + K)), Listed(ProjectFilesOfTheSet(S, K, storedPictures.keys())))
                << "the data folder holds what the set holds";
            // the rows are the set's: each table of its basic file holds the fresh set's rows and the set's own; a
            // table of its literature and unlisted files gains at most its rows (an entry stored already is
            // taken as it is), once: no other table changed
            const QMap<QString, long> basicRows = SetRows(S, K, {".csv"});
            const QMap<QString, long> listRows = SetRows(S, K, {"_bun.csv", "_unreg.csv"});
            ASSERT_FALSE(basicRows.isEmpty());
            const QMap<QString, long> rows = RowCounts();
            for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
                if (importsOwn(it.key())) continue;
                const long added = it.value() - freshRows.value(it.key());
                if (listRows.contains(it.key()) && !basicRows.contains(it.key())) {
                    EXPECT_GE(added, 0) << it.key().toStdString();
                    EXPECT_LE(added, listRows.value(it.key())) << it.key().toStdString();
                    if (!listsAdded.contains(it.key())) listsAdded.insert(it.key(), added);
                    EXPECT_EQ(added, listsAdded.value(it.key())) << it.key().toStdString() << ": a list entry came in twice";
                } else {
                    EXPECT_EQ(added, basicRows.value(it.key())) << it.key().toStdString();
                }
            }
            for (auto it = basicRows.cbegin(); it != basicRows.cend(); ++it) EXPECT_TRUE(rows.contains(it.key())) << it.key().toStdString();
            // the picture result the sheet records: a picture the set lacks under the name the test put there is told there
            const bool allPictures = std::all_of(storedPictures.keyBegin(), storedPictures.keyEnd(), [&](const QString& picture) {
                const QFileInfo at(S + QStringLiteral("Pic/") + picture);
                return at.isFile() && !at.isSymLink();
            });
            ASSERT_FALSE(storedPictures.isEmpty());
            EXPECT_EQ(vb::CBool(AppDb.InputDb->Scalar(QStringLiteral("SELECT 写真_図面の有無フラグ FROM 一次チェック履歴 WHERE 業務コード = ?"),
                                                      {importedCode(K)})),
                      allPictures);
            break;
        }
        case Ends::Refused:
        case Ends::NotListed:
            EXPECT_EQ(first, QStringLiteral("中断しました。")) << ending.toStdString();
            EXPECT_EQ(sheets, 0) << "the sheet was asked for an import that had failed";
            EXPECT_EQ(RowCounts(), rowsBefore);
            EXPECT_EQ(filesAfter, filesBefore) << "the data folder is as it was";
            EXPECT_FALSE(ending.contains(QStringLiteral("基本ファイルに業務のテーブルがない"))) << ending.toStdString();
            break;
        case Ends::Start:
            // the journal names no entry beside it: it is left as it is, and said
            EXPECT_TRUE(QFileInfo::exists(journal));
            EXPECT_TRUE(QFileInfo::exists(sentinel + QStringLiteral("victim/kept.txt")));
            break;
        }
        if (c.undo) c.undo();
        ++worked;
    }
    EXPECT_EQ(worked, static_cast<int>(std::size(cases)));
}

INSTANTIATE_TEST_SUITE_P(Editions, ImportRunTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const ::testing::TestParamInfo<SampleEdition>& info) {
                             return SampleEditionName(info.param).toStdString();
                         });

}  // namespace
}  // namespace fendle::test
