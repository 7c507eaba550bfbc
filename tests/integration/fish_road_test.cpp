// The fish main road of each edition, driven as a surveyor drives it over
// the sample survey (entered through the program's windows): the species
// names checked from the group data menu and a misspelt name corrected
// through the rename dialog, the aggregation run from its form, every fish
// report of the edition written from "様式出力" and reopened with our engine
// and the independent reader (a few also printed to PDF), the checking tool
// started from the system menu (its checks, a deliberate fault, the
// verifier's sign-off, the check result sheet), and the survey data file set
// exported and imported into a fresh database set, where every table holds
// the original's rows and aggregation and reports give the same cells.

#include "DatabaseFiles.h"
#include "FishSurveyDriver.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/AggregationForm.h"
#include "aggregation/core/AggregationRun.h"
#include "aggregation/core/EditPhase.h"
#include "checktool/ToolFixture.h"
#include "checktool/checks/RunCheck.h"
#include "checktool/exchange/ExportRun.h"
#include "checktool/exchange/ImportWindow.h"
#include "checktool/shell/CheckWindows.h"
#include "checktool/shell/MainForm.h"
#include "checktool/shell/ToolStartup.h"
#include "checktool/shell/ToolState.h"
#include "checktool/shell/ToolWindows.h"
#include "checktool/verify/CheckPrint.h"
#include "checktool/verify/CheckSheet.h"
#include "checktool/verify/PrintWindow.h"
#include "checktool/verify/VerifierSignOffForm.h"
#include "foundation/DatabaseSet.h"
#include "foundation/ExcelOps.h"
#include "foundation/LogFile.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Startup.h"
#include "foundation/SystemMenu.h"
#include "platform/os/ProgramLauncher.h"
#include "platform/print/FormPrinter.h"
#include "platform/print/WorkbookPrint.h"
#include "platform/ui/FieldEdits.h"
#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/PrintedPageChecks.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportSelectionForm.h"
#include "reports/frame/c_Tabulon_40.h"
#include "species/SpeciesRename.h"
#include "support/RenumberedKeys.h"
#include "support/SampleSurvey.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <limits>

using namespace fendle;
using namespace fendle::test;

namespace {

// One workbook's cells as our engine reads them: "sheet!R,C" -> text.
QMap<QString, QString> RoadWorkbookCells(const QString& path)
{
    QMap<QString, QString> out;
    QString why;
    auto wb = xlsx::Workbook::open(path, &why);
    if (!wb) {
        out.insert(QStringLiteral("(error)"), why);
        return out;
    }
    for (const QString& name : wb->sheetNames()) {
        const xlsx::Worksheet* ws = wb->sheet(name);
        for (int r = 1; r <= ws->lastRow(); ++r)
            for (int c = 1; c <= 60; ++c) {
                const QString t = ws->text(r, c);
                if (!t.isEmpty()) out.insert(QStringLiteral("%1!%2,%3").arg(name).arg(r).arg(c), t);
            }
    }
    return out;
}

class FishRoadTest : public FishDriverBase, public ::testing::WithParamInterface<SampleEdition> {
public:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }

protected:
    void SetUp() override
    {
        sample = std::make_unique<SampleDatabases>(GetParam());
        ASSERT_TRUE(sample->ok()) << sample->error().toStdString();
        project = sample->survey().project(kBunyaFish);
        ASSERT_GT(project.code, 0);
        startProgram(sample->dataFolder());
        if (HasFatalFailure()) return;
        AppConfig.Systemflag = dam() ? 1 : 0;
        RegisterAggregationWindows();
        // The report library as the main program wires it: its settings files
        // name this output database, its folder holds the built templates.
        WriteIniValue(prog.file(QStringLiteral("TovSys.ini")), QStringLiteral("Path"), QStringLiteral("DataPath"), sample->dataFolder());
        WriteIniValue(prog.file(QStringLiteral("TovSys.ini")), QStringLiteral("System"), QStringLiteral("Systemflag"), dam() ? QStringLiteral("1") : QStringLiteral("0"));
        WriteIniValue(prog.file(QStringLiteral("TovDB.ini")), QStringLiteral("DataBase"), QStringLiteral("Output"), sample->path(DbRole::Output));
        ReportLib.LibraryFolder = lib.path();
        ASSERT_TRUE(QFile::link(QStringLiteral(FENDLE_BIN_DIR "/フォームExl"), lib.file(QStringLiteral("フォームExl"))));
        ReportLib.PrinterReadyForTest = [] { return true; };
        SetReportObjectFactory([](const QString& folder) {
            auto r = std::make_shared<c_Tabulon_40>();
            r->SetAppFolder(folder);
            return r;
        });
        SetReportSelectionHandler([](int32_t code) {
            if (ReportObject) ReportObject->ShowXlsSelect(code);
        });
        SetUrlOpenerForTest([](const QUrl&) { return true; });
        {
            ScriptedMessages quiet;
            ASSERT_TRUE(CreateReportObject());
        }
    }
    void TearDown() override
    {
        closeReportWindows();
        ReleaseReportObject();
        SetReportObjectFactory({});
        QuitExcel();
        ReportLib = ReportLibraryState{};
        SetUrlOpenerForTest({});
        stopTool();
        SetProgramStarter({});
        SetCheckToolInstanceFolder(QString());
        quandel::SetCheckSheetTicksForTest(std::nullopt);
        quandel::SetPrintFilePickerForTest({});
        SetPrintToPrinter();
        ClearPrintSpool();
        FishDriverBase::TearDown();
        CloseInputDatabaseHandles();
        sample.reset();
    }
    bool dam() const { return GetParam() == SampleEdition::Dam; }
    QString edition() const { return SampleEditionName(GetParam()); }
    QString resultsTable() const { return dam() ? QStringLiteral("T_魚類調査結果_ダム湖") : QStringLiteral("T_魚類調査結果"); }

    void closeReportWindows()
    {
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<::fendle::f_XlsSelect*>(w) || qobject_cast<::fendle::f_Prog*>(w)) windows << w;
        for (const QPointer<QWidget>& w : windows) delete w.data();
    }

    // ------------------------------------------------------------ the main program

    // The main window with a fish project chosen, and its group data menu.
    All_Main* openDataMenu(int32_t code)
    {
        main = new MainWindow(dam() ? Edition::Dam : Edition::River);
        main->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
        int row = 0;
        for (int r = 1; r <= main->SS1->MaxRows(); ++r)
            if (main->SS1->GetText(4, r) == QString::number(code)) row = r;
        EXPECT_GT(row, 0) << "the main window lists the fish project";
        if (row == 0) return nullptr;
        main->SS1->SetActiveCell(1, row);
        QTest::mouseClick(main->Command1[0], Qt::LeftButton);
        auto* m = window<All_Main>(QStringLiteral("All_Main"));
        EXPECT_EQ(CurrentGyomu.業務コード, code);
        return m;
    }

    // The project's result rows (both kinds of district in the dam edition).
    QString projectResults(const QString& columns)
    {
        QStringList parts;
        for (const QString& t : {QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査結果_ダム湖")})
            parts << QStringLiteral("SELECT %1 FROM [%2] r JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ?").arg(columns, t);
        return parts.join(QStringLiteral(" UNION ALL "));
    }

    // The species-name check: a name typed wrong is found, corrected through
    // the rename dialog, and the next check finds every name.
    void checkNames(All_Main* m)
    {
        const QString table = resultsTable();
        const QString right = vb::CStr(in().Scalar(
            QStringLiteral("SELECT r.種名 FROM [%1] r JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ? ORDER BY r.種名 LIMIT 1").arg(table),
            {Value(project.code)}));
        ASSERT_FALSE(right.isEmpty());
        const QString wrong = right + QStringLiteral("ッ");
        const long named = number(QStringLiteral("SELECT Count(*) FROM (") + projectResults(QStringLiteral("r.種名")) + QStringLiteral(") WHERE 種名 = ?"),
                                 {Value(project.code), Value(project.code), Value(right)});
        ASSERT_GT(named, 0);
        // The surveyor typed the name wrong in one row: it waits for the check without codes.
        in().Execute(QStringLiteral("UPDATE [%1] SET 種名 = ?, 目録階層コード = Null, 種コード = Null WHERE rowid = (SELECT Min(r.rowid) FROM [%1] r "
                                    "JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ? AND r.種名 = ?)")
                         .arg(table),
                     {Value(wrong), Value(project.code), Value(right)});

        ScriptedMessages boxes;
        auto* w = click<ErrCheckWindow>(m->Command1[7], QStringLiteral("All_ErrList"));
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w->checkButton(), Qt::LeftButton);
        for (const MessageBoxCall& c : boxes.calls()) ADD_FAILURE() << "box: " << c.text.toStdString();
        boxes.clear();
        int row = 0;
        QStringList findings;
        for (int r = 1; r <= w->grid()->MaxRows(); ++r) {
            if (!w->grid()->GetText(kErrColClass, r).isEmpty()) findings << w->grid()->GetText(kErrColName, r);
            if (w->grid()->GetText(kErrColName, r) == wrong) row = r;
        }
        EXPECT_EQ(findings, QStringList{wrong}) << "only the misspelt name is a finding";
        ASSERT_GT(row, 0);
        EXPECT_EQ(w->grid()->GetText(kErrColClass, row), QStringLiteral("エラー"));
        shot(w, QStringLiteral("road_%1_namecheck.png").arg(edition()));

        w->grid()->SetActiveCell(kErrColName, row);
        w->SelectGridRow(row);
        SpeciesRenameDialog* d = w->renameDialog();
        ASSERT_TRUE(d->isVisible());
        EXPECT_EQ(d->nameBox()->text(), wrong);
        d->nameBox()->setText(right);
        QTest::mouseClick(d->changeButton(), Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("種名を変更しました。\nもう一度エラーチェックを実行して下さい。"));
        boxes.clear();
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM (") + projectResults(QStringLiteral("r.種名")) + QStringLiteral(") WHERE 種名 = ?"),
                                 {Value(project.code), Value(project.code), Value(right)}), named);
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_エラーチェック履歴 WHERE 業務コード = ? AND 変更前種名 = ? AND 変更後種名 = ?"),
                         {Value(project.code), Value(wrong), Value(right)}),
                  1);

        QTest::mouseClick(w->checkButton(), Qt::LeftButton);
        for (const MessageBoxCall& c : boxes.calls()) ADD_FAILURE() << "box: " << c.text.toStdString();
        for (int r = 1; r <= w->grid()->MaxRows(); ++r)
            EXPECT_TRUE(w->grid()->GetText(kErrColClass, r).isEmpty()) << w->grid()->GetText(kErrColName, r).toStdString();
        // Every result of the project now carries its catalog code.
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM (") + projectResults(QStringLiteral("r.種コード")) + QStringLiteral(") WHERE 種コード IS NULL"),
                         {Value(project.code), Value(project.code)}),
                  0);
        closeWindow(w);
    }

    // The rows of the project in every table of a database that has 業務コード.
    static QMap<QString, long> projectTableRows(Database& db, int32_t code)
    {
        QMap<QString, long> out;
        for (const QString& t : db.TableNames(false)) {
            auto def = db.TableDefinition(t);
            if (!def || !def->field(QStringLiteral("業務コード"))) continue;
            const long n = vb::CLng(db.Scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE 業務コード = ?").arg(t), {Value(code)}));
            if (n > 0) out.insert(t, n);
        }
        return out;
    }

    // The aggregation form from the data menu, run to its end.
    void aggregateFromTheMenu(All_Main* m, int32_t code)
    {
        ScriptedMessages boxes;
        auto* f = click<All_Syuukei>(m->Command1[9], QStringLiteral("All_Syuukei"));
        ASSERT_NE(f, nullptr);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("データ集計処理が終了しました。"));
        EXPECT_EQ(boxes.count(), 1) << boxes.calls().first().text.toStdString();
        shot(f, QStringLiteral("road_%1_aggregation.png").arg(edition()));
        closeWindow(f);

        // The aggregation and output databases hold the project's rows: the
        // survey header, a row per district of the field survey sheet, and
        // the species of the results.
        ASSERT_TRUE(OutDBOpen());
        const QMap<QString, long> aggregated = projectTableRows(*AppDb.SyukeiDb, code);
        const QMap<QString, long> output = projectTableRows(*AppDb.OutputDb, code);
        const QString header = dam() ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報");
        const Value name = AppDb.OutputDb->Scalar(QStringLiteral("SELECT 業務名 FROM [%1] WHERE 業務コード = ?").arg(header), {Value(code)});
        QStringList districts;
        auto rs = AppDb.OutputDb->OpenRecordset(QStringLiteral("SELECT 地区番号 FROM T_魚類_現地調査票1 WHERE 業務コード = ? ORDER BY 出力順"), kRsReadOnly,
                                                {Value(code)});
        for (; rs && !rs->Eof(); rs->MoveNext()) districts << rs->Fields(0).Str();
        rs.reset();
        CloseDatabase(AppDb.SyukeiDb);
        CloseDatabase(AppDb.OutputDb);
        EXPECT_GE(aggregated.size(), 5) << QStringList(aggregated.keys()).join(u' ').toStdString();
        EXPECT_GE(output.size(), 10) << QStringList(output.keys()).join(u' ').toStdString();
        EXPECT_EQ(vb::CStr(name), project.name);
        const QStringList entered = rows(QStringLiteral("SELECT 地区番号 FROM T_魚類調査地区 WHERE 業務コード = ? AND Flag = 0 ORDER BY 調査地区"), {Value(code)});
        ASSERT_FALSE(entered.isEmpty());
        EXPECT_EQ(districts, entered);
    }

    // Every report of every 様式 of the open selection window chosen and
    // written; the number of reports listed.
    int writeFromSelection()
    {
        ScriptedMessages boxes;
        QApplication::processEvents();
        f_XlsSelect* w = ReportLib.XlsSelectForm.data();
        EXPECT_NE(w, nullptr);
        if (!w) return 0;
        int listed = 0;
        for (int yosiki = 0; yosiki < 3; ++yosiki) {
            QTest::mouseClick(w->optYosiki[size_t(yosiki)], Qt::LeftButton, {}, QPoint(8, w->optYosiki[size_t(yosiki)]->height() / 2));
            EXPECT_EQ(w->Yosiki(), yosiki);
            if (w->lstFormat->count() == 0) continue;
            listed += w->lstFormat->count();
            QTest::mouseClick(w->lstFormat->viewport(), Qt::RightButton, {}, QPoint(20, 20));
            w->menuSelectMain->actions().at(0)->trigger();
            w->menuSelectMain->hide();
            EXPECT_EQ(w->lstFormat->selectedItems().size(), w->lstFormat->count());
            boxes.clear();
            boxes.answer(vbNo);  // do not open what was made
            QTest::mouseClick(w->cmdCreateXls[0], Qt::LeftButton);
            EXPECT_GE(boxes.count(), 1);
            if (boxes.count()) {
                EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("終了しました。"))) << boxes.last().text.toStdString();
            }
            // Reports whose modules are not built yet say so by name; nothing else fails.
            for (const MessageBoxCall& c : boxes.calls())
                for (const QString& line : c.text.split(u'\n')) {
                    if (line.trimmed().endsWith(QStringLiteral("はこの版ではまだ作成できません。"))) {
                        notYetBuilt << line.section(u'「', 1).section(u'」', 0, 0);
                        continue;
                    }
                    EXPECT_FALSE(line.contains(QStringLiteral("作成できません")) || line.contains(QStringLiteral("エラー"))) << c.text.toStdString();
                }
        }
        return listed;
    }

    // "様式出力": every report of every 様式 chosen and written. The workbooks made.
    QStringList writeEveryReport(All_Main* m)
    {
        const QString folder = AppConfig.DataPath + project.kanri + QStringLiteral("/output/");
        QDir(folder).removeRecursively();
        QTest::mouseClick(m->Command1[10], Qt::LeftButton);
        QApplication::processEvents();
        f_XlsSelect* w = ReportLib.XlsSelectForm.data();
        EXPECT_NE(w, nullptr);
        if (!w) return {};
        EXPECT_EQ(w->lblGName->text(), project.name);
        const int listed = writeFromSelection();
        EXPECT_GT(listed, 5);
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
        QStringList paths;
        for (const QString& f : files) paths << folder + f;
        return paths;
    }

    // Each workbook reopened by our engine and by the independent reader:
    // the project's header in the top rows, the data rows inside the print
    // area, the page count of the manual breaks the same for both.
    // The pages each workbook prints on.
    QMap<QString, int> checkWorkbooks(const QStringList& paths, const QStringList& headerTexts)
    {
        QMap<QString, int> pages;
        for (const QString& path : paths) {
            SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
            QString why;
            auto wb = xlsx::Workbook::open(path, &why);
            EXPECT_TRUE(wb) << why.toStdString();
            if (!wb) continue;
            const QJsonObject dump = openpyxlDump(path);
            EXPECT_FALSE(dump.contains(QStringLiteral("error"))) << dump.value(QStringLiteral("error")).toString().toStdString();
            QStringList readerSheets;
            for (const auto& v : dump.value(QStringLiteral("sheets")).toArray()) readerSheets << v.toString();
            EXPECT_EQ(readerSheets, wb->sheetNames());
            for (const QString& name : wb->sheetNames()) {
                SCOPED_TRACE(name.toStdString());
                xlsx::Worksheet* ws = wb->sheet(name);
                const QJsonObject view = dump.value(QStringLiteral("ws")).toObject().value(name).toObject();
                // The header: a value of the project's survey header in the top
                // rows (a chart sheet carries it in a text box of its drawing).
                bool header = false;
                for (int r = 1; r <= std::min(ws->lastRow(), 8) && !header; ++r)
                    for (int c = 1; c <= 40 && !header; ++c)
                        for (const QString& h : headerTexts)
                            if (!h.isEmpty() && ws->text(r, c).contains(h)) header = true;
                for (int i = 1; i <= ws->shapeCount() && !header; ++i)
                    for (const QString& h : headerTexts)
                        if (!h.isEmpty() && ws->shape(i)->text.contains(h)) header = true;
                if (!header) {
                    QStringList top;
                    for (int r = 1; r <= std::min(ws->lastRow(), 8); ++r)
                        for (int c = 1; c <= 40; ++c)
                            if (!ws->text(r, c).isEmpty()) top << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(ws->text(r, c));
                    ADD_FAILURE() << "no header value in the top rows: " << top.join(u' ').toStdString();
                }
                // The print area covers the last written row; both readers agree on it.
                // (A sheet may print its whole used range and set no area.)
                const QString area = ws->pageSetup().printArea;
                QString readerArea = view.value(QStringLiteral("printArea")).toString();
                readerArea.remove(u'\'').remove(name + u'!');
                EXPECT_EQ(readerArea, area);
                const int areaLast = area.isEmpty() ? ws->lastRow() : area.section(u'$', -1).toInt();
                int lastWritten = 0;
                for (int r = 1; r <= ws->lastRow(); ++r)
                    for (int c = 1; c <= 60; ++c)
                        if (!ws->text(r, c).isEmpty()) lastWritten = r;
                EXPECT_GT(lastWritten, 0);
                EXPECT_LE(lastWritten, areaLast) << area.toStdString();
                // Pages: the manual breaks inside the print area, the same in both
                // readers; a sheet wider than a page prints its column blocks
                // (a column break before each further one) for every row page.
                const std::set<int>& breaks = ws->rowBreaks();
                EXPECT_EQ(view.value(QStringLiteral("rowBreaks")).toArray().size(), static_cast<qsizetype>(breaks.size()));
                int sheetPages = 1;
                for (int b : breaks)
                    if (b < areaLast) ++sheetPages;
                const QString lastCell = area.section(u':', -1).remove(u'$');
                const int areaLastColumn = area.isEmpty() ? std::numeric_limits<int>::max()
                                                          : xlsx::columnNumber(lastCell.left(lastCell.indexOf(QRegularExpression(QStringLiteral("[0-9]")))));
                int columnBlocks = 1;
                for (int b : ws->columnBreaks())
                    if (b < areaLastColumn) ++columnBlocks;
                pages[path] += sheetPages * columnBlocks;
            }
        }
        return pages;
    }

    // ------------------------------------------------------------ the checking tool

    // Closes the main program's windows and handles, as the surveyor leaves it.
    void leaveTheMainProgram()
    {
        closeReportWindows();
        DeleteProgramWindows(true);
        delete main.data();
        CloseInputDatabaseHandles();
    }
    // Starts the checking tool in this process on the settings files of the program folder.
    quandel::f_Main* startTool(const QString& chk)
    {
        quandel::ResetToolStartupForTest();
        SetCheckToolInstanceFolder(prog.path());
        AppConfig.ChkPath = chk;
        AppConfig.BCode = QStringLiteral("11111111");
        EXPECT_TRUE(SetIniDataIn(prog.path() + u'/'));
        WriteIniValue(prog.file(QStringLiteral("TovSys.ini")), QStringLiteral("System"), QStringLiteral("Systemflag"), dam() ? QStringLiteral("1") : QStringLiteral("0"));
        tool = quandel::Main();
        return qobject_cast<quandel::f_Main*>(tool.data());
    }
    void stopTool()
    {
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(QStringLiteral("f_"))) windows << w;
        for (const QPointer<QWidget>& w : windows) delete w.data();
        StopCheckTool();
    }
    // A check of the quantity (family 0) or quality (1) window run on the
    // project's row; the boxes shown.
    QList<MessageBoxCall> runCheckButton(quandel::f_Main* w, int family, int button, ScriptedMessages& boxes)
    {
        QTest::mouseClick(w->cmdCheck[static_cast<size_t>(family)], Qt::LeftButton);
        auto* c = qobject_cast<quandel::CheckWindow*>(
            quandel::FindToolWindow(family == 0 ? QStringLiteral("f_ChkSuryo") : QStringLiteral("f_ChkHinsitu")));
        EXPECT_TRUE(c);
        if (!c) return {};
        int row = 0;
        for (int r = 1; r <= c->ssList->MaxRows(); ++r)
            if (c->ssList->GetText(quandel::ProjectListWindow::kColCode, r) == QString::number(project.code)) row = r;
        EXPECT_GT(row, 0) << "project not listed";
        const QRect cell = c->ssList->visualRect(c->ssList->model()->index(row - 1, 3));
        QTest::mouseClick(c->ssList->viewport(), Qt::LeftButton, {}, cell.center());
        boxes.clear();
        boxes.answer(vbNo);  // do not open the result
        QTest::mouseClick(c->cmdCheck[static_cast<size_t>(button)], Qt::LeftButton);
        const QList<MessageBoxCall> calls = boxes.calls();
        c->close();
        QApplication::processEvents();
        return calls;
    }
    // The findings of the species-code check's result workbook: name -> text.
    QMap<QString, QString> speciesCodeFindings(const QString& keepAs)
    {
        QMap<QString, QString> found;
        const QString path = quandel::CheckResultFolder() + QStringLiteral("種コードチェック.xlsx");
        QString why;
        auto wb = xlsx::Workbook::open(path, &why);
        EXPECT_TRUE(wb) << why.toStdString();
        if (!wb) return found;
        KeepOutput(path, keepAs);
        xlsx::Worksheet* ws = wb->sheet(1);
        for (int r = 5; r <= ws->lastRow(); ++r)
            if (!ws->text(r, 5).isEmpty()) found.insert(ws->text(r, 4), ws->text(r, 5));
        return found;
    }

    std::unique_ptr<SampleDatabases> sample;
    SampleProject project;
    QPointer<MainWindow> main;
    QPointer<QWidget> tool;
    TempFolder lib;
    QStringList notYetBuilt;  // reports the selection offered whose modules say they are not built yet
};

TEST_P(FishRoadTest, FromTheEnteredSurveyToTheImportedSetWithNothingLost)
{
    // ---- 1. the species-name check from the group data menu
    All_Main* m = openDataMenu(project.code);
    ASSERT_NE(m, nullptr);
    checkNames(m);
    ASSERT_FALSE(HasFatalFailure());

    // ---- 2. the aggregation form, run to its end
    aggregateFromTheMenu(m, project.code);
    ASSERT_FALSE(HasFatalFailure());

    // ---- 3. "様式出力": every fish report of the edition
    const QStringList workbooks = writeEveryReport(m);
    const QStringList firstNotBuilt = notYetBuilt;
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(workbooks.size(), 5);
    QStringList headerTexts{project.name};
    for (const QString& sql : {QStringLiteral("SELECT 事務所_部局名 FROM %1 WHERE 業務コード = ?"), QStringLiteral("SELECT 河川名 FROM %1 WHERE 業務コード = ?"),
                               QStringLiteral("SELECT 地整_都道府県名 FROM %1 WHERE 業務コード = ?")}) {
        ASSERT_TRUE(OutDBOpen());
        headerTexts << vb::CStr(vb::Nz(AppDb.OutputDb->Scalar(sql.arg(dam() ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報")), {Value(project.code)})));
        CloseDatabase(AppDb.SyukeiDb);
        CloseDatabase(AppDb.OutputDb);
    }
    const QMap<QString, int> pages = checkWorkbooks(workbooks, headerTexts);
    QMap<QString, QMap<QString, QString>> firstCells;
    for (const QString& path : workbooks) {
        const QString name = QFileInfo(path).fileName().section(u'_', 1);  // without the project code
        firstCells.insert(name, RoadWorkbookCells(path));
        KeepOutput(path, QStringLiteral("road_%1_%2").arg(edition(), QFileInfo(path).fileName()));
    }
    // A few printed through LibreOffice (the first, the last and the one of
    // most pages), each on the pages of the workbook's breaks: under CTest
    // the print comparison counts them in its one conversion, on its own the
    // test converts them.
    {
        QStringList some{workbooks.first(), workbooks.last()};
        QString longest = workbooks.first();
        for (const QString& path : workbooks)
            if (pages.value(path) > pages.value(longest)) longest = path;
        if (!some.contains(longest)) some << longest;
        PrintedPageChecks printed(QStringLiteral("road_%1_").arg(edition()));
        for (const QString& path : some) printed.expect(path, pages.value(path), edition());
        printed.check();
    }
    ASSERT_FALSE(HasFatalFailure());

    // ---- 4. the checking tool, started from the system menu
    leaveTheMainProgram();
    QStringList started;
    SetProgramStarter([&started](const QString& path, const QStringList&) {
        started << QFileInfo(path).fileName();
        return true;
    });
    QFile exe(prog.file(QStringLiteral("quandel")));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.write("#!/bin/sh\nexit 0\n");
    exe.close();
    exe.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(OpenInputDatabases());
    {
        ScriptedMessages boxes;
        Sys_Menu menu;
        menu.show();
        QTest::mouseClick(menu.Command1[4], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    }
    CloseInputDatabaseHandles();
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started.first().startsWith(QStringLiteral("quandel"), Qt::CaseInsensitive)) << started.first().toStdString();

    TempFolder exchange;
    ScriptedMessages boxes;
    quandel::f_Main* w = startTool(exchange.path() + u'/');
    ASSERT_TRUE(w);
    // Every check of both windows runs on the clean survey to its end and
    // writes its result; the species-code check finds nothing.
    const std::vector<std::pair<int, int>> checks{{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {1, 3}, {1, 0}};
    QList<MessageBoxCall> shown;
    for (const auto& [family, button] : checks) {
        SCOPED_TRACE(quandel::CheckTitle(family * 10 + button).toStdString());
        QFile::remove(quandel::CheckResultPath(family * 10 + button));
        shown = runCheckButton(w, family, button, boxes);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.last().text, QStringLiteral("終了しました。\r\nファイルを開きますか？"));
        EXPECT_TRUE(QFileInfo::exists(quandel::CheckResultPath(family * 10 + button)));
    }
    EXPECT_TRUE(speciesCodeFindings(QStringLiteral("road_%1_種コードチェック_clean.xlsx").arg(edition())).isEmpty());
    // One deliberate fault: a result row whose name was never checked.
    const Value setting = AppDb.InputDb->Scalar(QStringLiteral("SELECT Min(調査設定ID) FROM T_魚類調査設定 WHERE 業務コード = ?"), {Value(project.code)});
    AppDb.InputDb->Execute(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 種名) VALUES (?, ?)"), {setting, Value(QStringLiteral("未確認魚"))});
    shown = runCheckButton(w, 1, 0, boxes);
    ASSERT_FALSE(shown.isEmpty());
    const QMap<QString, QString> faults = speciesCodeFindings(QStringLiteral("road_%1_種コードチェック_fault.xlsx").arg(edition()));
    EXPECT_EQ(faults.keys(), QStringList{QStringLiteral("未確認魚")});
    EXPECT_EQ(faults.value(QStringLiteral("未確認魚")), QStringLiteral("種名チェックが行われていません。"));
    AppDb.InputDb->Execute(QStringLiteral("DELETE FROM T_魚類調査結果 WHERE 種名 = ?"), {Value(QStringLiteral("未確認魚"))});
    for (QWidget* c : QApplication::topLevelWidgets())
        if (c->objectName() == QStringLiteral("f_ChkHinsitu") || c->objectName() == QStringLiteral("f_ChkSuryo")) c->close();

    // The verifier signs off.
    QTest::mouseClick(w->optMode[0], Qt::LeftButton);
    QTest::mouseClick(w->cmdSyousa, Qt::LeftButton);
    auto* sign = qobject_cast<quandel::f_Shousa*>(quandel::FindToolWindow(QStringLiteral("f_Shousa")));
    ASSERT_TRUE(sign);
    // Typed key by key, as a person does (kana and kanji arrive as typed text).
    const auto typeKeys = [](QWidget* box, const QString& text) {
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    };
    typeKeys(sign->deHSDate, QStringLiteral("2026/12/14"));
    typeKeys(sign->txtHSName, QStringLiteral("国土　照査"));
    typeKeys(sign->txtHTName, QStringLiteral("河川　担当"));
    boxes.clear();
    QTest::mouseClick(sign->cmdSave, Qt::LeftButton);
    EXPECT_FALSE(sign->cmdSave->isEnabled());
    for (const MessageBoxCall& c : boxes.calls()) ADD_FAILURE() << "box: " << c.text.toStdString();
    sign->close();
    // The check sheet of the project, worked through its window, then the check result sheet printed.
    quandel::GyomuData g;
    ASSERT_TRUE(quandel::GetDBGyomuData(project.code, g));
    g.DataFlag = g.GisFlag = g.PicFlag = true;
    OnModal<quandel::f_Check>([](quandel::f_Check* s) {
        for (QCheckBox* box : s->Check1) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(s->cmdExit, Qt::LeftButton);
    });
    EXPECT_TRUE(quandel::ShowCheckSheet(g, w));
    EXPECT_EQ(vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM 一次チェック履歴 WHERE 業務コード = ? AND 調査名フラグ <> 0"), {Value(project.code)})), 1);
    QFile::remove(prog.file(quandel::kCheckFormFile));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FENDLE_DATA_DIR "/forms/Check.fed"), prog.file(quandel::kCheckFormFile)));
    const QString sheetPdf = exchange.file(QStringLiteral("照査結果.pdf"));
    quandel::SetPrintFilePickerForTest([&sheetPdf](QWidget*, const QString&) { return sheetPdf; });
    ClearPrintSpool();
    QTest::mouseClick(w->cmdChkPrint[0], Qt::LeftButton);
    auto* p = qobject_cast<quandel::f_Print*>(quandel::FindToolWindow(QStringLiteral("f_Print")));
    ASSERT_TRUE(p);
    int printRow = 0;
    for (int r = 1; r <= p->ssList->MaxRows(); ++r) {
        int32_t code = 0;
        if (p->RowCode(r, code) && code == project.code) printRow = r;
    }
    ASSERT_GT(printRow, 0);
    p->ssList->selectRow(printRow - 1);
    boxes.clear();
    boxes.answer(vbYes);
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。"));
    ASSERT_GE(PrintSpool().size(), 1u);
    EXPECT_EQ(PrintSpool().front().placed.value(QStringLiteral("Data1")), g.GName);
    EXPECT_EQ(PrintSpool().front().placed.value(QStringLiteral("SData2")), QStringLiteral("国土　照査"));
    EXPECT_TRUE(QFileInfo(sheetPdf).size() > 0);
    KeepOutput(sheetPdf, QStringLiteral("road_%1_照査結果.pdf").arg(edition()));
    p->close();

    // ---- 5. the survey data file set: export
    ASSERT_TRUE(quandel::ExportMain(quandel::ExportCodeList{0, project.code}, exchange.path() + u'/', nullptr, true));
    stopTool();
    ASSERT_TRUE(QFileInfo(exchange.file(project.kanri)).isDir());

    // ---- 6. import into a fresh database set, as the settings program makes it
    TempFolder fresh;
    QString error;
    ASSERT_TRUE(BuildDatabaseSet(fresh.path(), QStringLiteral(FENDLE_DATA_DIR), false, &error)) << error.toStdString();
    QDir().mkpath(fresh.file(QStringLiteral("Data")));
    AppConfig = SystemConfig{};
    AppConfig.InputDbPath = fresh.file(DatabaseFileName(DbRole::Input));
    AppConfig.OutputDbPath = fresh.file(DatabaseFileName(DbRole::Output));
    AppConfig.SyukeiDbPath = fresh.file(DatabaseFileName(DbRole::Aggregation));
    AppConfig.MasterDbPath = fresh.file(DatabaseFileName(DbRole::Master));
    AppConfig.MokurokuDbPath = fresh.file(DatabaseFileName(DbRole::Catalog));
    AppConfig.DataPath = fresh.file(QStringLiteral("Data")) + u'/';
    w = startTool(exchange.path() + u'/');
    ASSERT_TRUE(w);
    quandel::SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
    QTest::mouseClick(w->optMode[0], Qt::LeftButton);
    QTest::mouseClick(w->cmdInport[0], Qt::LeftButton);
    auto* in = qobject_cast<quandel::f_Inport*>(quandel::FindToolWindow(QStringLiteral("f_Inport")));
    ASSERT_TRUE(in);
    in->SetFileList(in->txtPath->text());
    int importRow = 0;
    for (int r = 1; r <= in->ssList->MaxRows(); ++r)
        if (in->ssList->GetText(quandel::ProjectListWindow::kColKanriNo, r) == project.kanri) importRow = r;
    ASSERT_GT(importRow, 0);
    QTest::mouseClick(in->ssList->viewport(), Qt::LeftButton, {}, in->ssList->visualRect(in->ssList->model()->index(importRow - 1, 2)).center());
    boxes.clear();
    QTest::mouseClick(in->cmdInport, Qt::LeftButton);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。"));
    const QString headerTable = dam() ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報");
    const int32_t imported = vb::CLng(vb::Nz(AppDb.InputDb->Scalar(QStringLiteral("SELECT 業務コード FROM [%1] WHERE 調査管理番号 = ?").arg(headerTable),
                                                                    {Value(project.kanri)})));
    ASSERT_GT(imported, 0);
    // Every table of the fresh set holding rows of the project gives the
    // original's rows but for the keys the import gives anew. (An empty text
    // and Null are one value in the exchange files.)
    // Columns the edition does not exchange (the settings of the export) are left out.
    const QStringList notExchanged = FileQueryRows(sample->path(DbRole::Master),
                                                   QStringLiteral("SELECT テーブル名, フィールド名 FROM エクスポート出力フィールド WHERE %1 = 0")
                                                       .arg(dam() ? QStringLiteral("ダム湖") : QStringLiteral("河川")));
    ASSERT_FALSE(notExchanged.filter(QStringLiteral("(error)")).size()) << notExchanged.join(u'\n').toStdString();
    std::map<QString, long> compared;
    for (const QString& t : AppDb.InputDb->TableNames(false)) {
        auto def = AppDb.InputDb->TableDefinition(t);
        if (!def) continue;
        QStringList keep;
        for (const FieldInfo& f : def->fields)
            if (!ExchangeRenumbered(t, f.name) && !notExchanged.contains(t + u'|' + f.name)) keep << QStringLiteral("NULLIF(\"%1\", '')").arg(f.name);
        QString where;
        if (def->field(QStringLiteral("業務コード")))
            where = QStringLiteral(" WHERE \"業務コード\" = ?");
        else if (def->field(QStringLiteral("調査設定ID")) && t.startsWith(QStringLiteral("T_魚類")))
            where = QStringLiteral(" WHERE \"調査設定ID\" IN (SELECT \"調査設定ID\" FROM \"T_魚類調査設定\" WHERE \"業務コード\" = ?)");
        if (keep.isEmpty() || where.isEmpty()) continue;
        const QString sql = QStringLiteral("SELECT %1 FROM \"%2\"%3").arg(keep.join(u','), t, where);
        const QStringList now = FileQueryRows(fresh.file(DatabaseFileName(DbRole::Input)), sql, {imported});
        const QStringList before = FileQueryRows(sample->path(DbRole::Input), sql, {project.code});
        if (now.isEmpty() && before.isEmpty()) continue;
        // The receiving set's own rows: its history of checks, the update
        // stamps and the aggregation record it writes anew, and the work
        // tables of export and import.
        if (t == QStringLiteral("一次チェック履歴") || t == QStringLiteral("T_データ更新日") || t == QStringLiteral("T_集計編集管理情報") ||
            t.startsWith(QStringLiteral("WT_")) || t.startsWith(QStringLiteral("T_Exp")) || t.startsWith(QStringLiteral("T_Inp")))
            continue;
        compared[t] = static_cast<long>(before.size());
        EXPECT_EQ(now, before) << t.toStdString() << "\n" << FirstDifferences({{t, before}}, {{t, now}}).toStdString();
    }
    for (const QString& t : {QStringLiteral("T_魚類調査地区"), QStringLiteral("T_魚類調査設定"), resultsTable(), QStringLiteral("T_魚類標本管理表")})
        EXPECT_GT(compared[t], 0) << t.toStdString();
    stopTool();

    // ---- 7. aggregation and reports again, on the imported project, from
    // the main program on the fresh set: the same cells
    ReleaseReportObject();
    WriteIniValue(prog.file(QStringLiteral("TovSys.ini")), QStringLiteral("Path"), QStringLiteral("DataPath"), AppConfig.DataPath);
    WriteIniValue(prog.file(QStringLiteral("TovDB.ini")), QStringLiteral("DataBase"), QStringLiteral("Output"), AppConfig.OutputDbPath);
    ASSERT_TRUE(OpenInputDatabases());
    {
        ScriptedMessages quiet;
        ASSERT_TRUE(LoadMasters());
        ASSERT_TRUE(CreateReportObject());
    }
    AppConfig.Systemflag = dam() ? 1 : 0;
    m = openDataMenu(imported);
    ASSERT_NE(m, nullptr);
    aggregateFromTheMenu(m, imported);
    ASSERT_FALSE(HasFatalFailure());
    const QString againFolder = AppConfig.DataPath + project.kanri + QStringLiteral("/output/");
    writeEveryReport(m);
    const QStringList againBooks = QDir(againFolder).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    QStringList againNames;
    for (const QString& f : againBooks) againNames << f.section(u'_', 1);
    EXPECT_EQ(againNames, QStringList(firstCells.keys()));
    EXPECT_EQ(notYetBuilt.mid(firstNotBuilt.size()), firstNotBuilt);
    for (const QString& f : againBooks) {
        SCOPED_TRACE(f.toStdString());
        const QMap<QString, QString> cells = RoadWorkbookCells(againFolder + f);
        const QMap<QString, QString>& first = firstCells[f.section(u'_', 1)];
        EXPECT_EQ(cells.size(), first.size());
        int shownDiffs = 0;
        for (auto it = first.begin(); it != first.end() && shownDiffs < 5; ++it)
            if (cells.value(it.key()) != it.value()) {
                ++shownDiffs;
                ADD_FAILURE() << it.key().toStdString() << ": " << it.value().toStdString() << " -> " << cells.value(it.key()).toStdString();
            }
    }
    closeReportWindows();
}

INSTANTIATE_TEST_SUITE_P(Editions, FishRoadTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
