#pragma once
// The main road of one project of the sample survey, driven as a surveyor
// drives it: the group data menu of the main program (species-name check,
// aggregation form, "様式出力"), each workbook reopened by our engine and the
// independent reader, the checking tool's checks, the survey data file set
// exported and imported into a fresh database set, and the same reports made
// again there. The fish road and the road of every other group share it.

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
#include "entry/benthic/BenthicResultForm.h"
#include "entry/benthic/PlanktonResultForm.h"
#include "entry/common/ResultForm.h"
#include "entry/common/ResultGrid.h"
#include "entry/common/StageMenu.h"
#include "entry/common/UnitList.h"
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
#include "reports/frame/ReportRun.h"
#include "reports/frame/ReportSelectionForm.h"
#include "reports/frame/c_Tabulon_40.h"
#include "species/NameCheck.h"
#include "species/SpeciesRename.h"
#include "support/MainWindowSteps.h"
#include "support/RenumberedKeys.h"
#include "support/ReportLibraryState.h"
#include "support/ReportLibraryWiring.h"
#include "support/SampleSurvey.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <limits>
#include <map>
#include <optional>

namespace fendle::test {

// One workbook's cells as our engine reads them: "sheet!R,C" -> text.
inline QMap<QString, QString> RoadWorkbookCells(const QString& path)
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

class SurveyRoad : public FishDriverBase {
public:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }

protected:
    // The program started on a copy of the edition's sample survey, with the
    // project of the group (and sub-item) as the road's project.
    void startRoad(SampleEdition e, int group, int subItem = 1)
    {
        edition_ = e;
        sample = std::make_unique<SampleDatabases>(e);
        ASSERT_TRUE(sample->ok()) << sample->error().toStdString();
        project = sample->survey().project(group, subItem);
        ASSERT_GT(project.code, 0) << "the sample survey has no project of group " << group << "-" << subItem;
        startProgram(sample->dataFolder());
        if (HasFatalFailure()) return;
        AppConfig.Systemflag = dam() ? 1 : 0;
        RegisterAggregationWindows();
        // The report library as the main program wires it: its settings files
        // name the sample's data folder and output database (AppConfig points
        // at them), its folder holds the built templates.
        ASSERT_EQ(AppConfig.DataPath, sample->dataFolder());
        ASSERT_EQ(AppConfig.OutputDbPath, sample->path(DbRole::Output));
        {
            ScriptedMessages quiet;
            reports.emplace(dam());
        }
        ASSERT_FALSE(HasFailure()) << "the report library was not wired";
    }
    void TearDown() override
    {
        reports.reset();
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
    bool dam() const { return edition_ == SampleEdition::Dam; }
    QString edition() const { return SampleEditionName(edition_); }


    // ------------------------------------------------------------ the main program

    // The main window with the project chosen, and its group data menu.
    All_Main* openDataMenu(int32_t code)
    {
        main = ShowMainWindow(dam());
        return OpenDataMenu(main, code);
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
            // A report without a module says so by name (collected: the roads expect none); nothing else fails.
            for (const MessageBoxCall& c : boxes.calls())
                for (const QString& line : c.text.split(u'\n')) {
                    if (line.trimmed().endsWith(QStringLiteral("を作成する処理がありません。"))) {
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
        if (discussion) writeDiscussionSheets();
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
        QStringList paths;
        for (const QString& f : files) paths << folder + f;
        return paths;
    }

    // The discussion sheets (様式 3), which the selection window lists in
    // neither edition: the report library's run without the window makes
    // them. The dam edition has no run without the window (the library
    // refuses it before reading anything) and no other way to 様式 3, so
    // its road makes none and checks that the run is refused.
    void writeDiscussionSheets()
    {
        ScriptedMessages boxes;
        boxes.answer(vbNo);  // do not open what was made
        ASSERT_TRUE(ReportObject);
        if (dam()) {
            const QString folder = AppConfig.DataPath + project.kanri + QStringLiteral("/output/");
            const QStringList made = QDir(folder).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
            EXPECT_FALSE(ReportObject->CreateExcel(CurrentGyomu.業務コード, 0, 3, {}));
            EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.xlsx")}, QDir::Files), made);
            EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
            return;
        }
        EXPECT_TRUE(ReportObject->CreateExcel(CurrentGyomu.業務コード, 0, 3, {}));
        for (const MessageBoxCall& c : boxes.calls())
            EXPECT_FALSE(c.text.contains(QStringLiteral("作成できません")) || c.text.contains(QStringLiteral("エラー"))) << c.text.toStdString();
    }

    // Each workbook reopened by our engine and by the independent reader:
    // the project's header in the top rows, the data rows inside the print
    // area, the page count of the manual breaks the same for both.
    // The pages each workbook prints on.
    QMap<QString, int> checkWorkbooks(const QStringList& paths, const QStringList& headerTexts)
    {
        QMap<QString, int> pages;
        // The independent reader reads them all in one run.
        const std::vector<QJsonObject> dumps = openpyxlDumps(paths);
        for (qsizetype book = 0; book < paths.size(); ++book) {
            const QString& path = paths[book];
            SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
            QString why;
            auto wb = xlsx::Workbook::open(path, &why);
            EXPECT_TRUE(wb) << why.toStdString();
            if (!wb) continue;
            const QJsonObject& dump = dumps[size_t(book)];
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
                if (!header && isBlankForm(name)) {
                    // By design no project value to find: the sheet must be
                    // its template's form, nothing lost and nothing added.
                    expectTheTemplatesForm(*ws, name);
                    header = true;
                }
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

    // Reports whose workbook is, by design, the template's blank form that the
    // surveyor prints and fills in by hand at the district: their module
    // writes nothing into the sheet, so it carries no value of the project's
    // survey header for the check above to find (only their captions).
    bool isBlankForm(const QString& sheetName) const
    {
        struct BlankForm {
            SampleEdition edition;
            int group;
            const char16_t* sheet;
        };
        static const BlankForm kBlankForms[] = {
            {SampleEdition::River, kBunyaBenthos, u"現地調査票1-2"},  // the qualitative collection's field form
        };
        for (const BlankForm& f : kBlankForms)
            if (f.edition == edition_ && f.group == project.group && sheetName == QString::fromUtf16(f.sheet)) return true;
        return false;
    }
    // A blank form's sheet, cell for cell and merge for merge the sheet of its
    // name in the edition's template workbook of the group.
    void expectTheTemplatesForm(const xlsx::Worksheet& made, const QString& sheetName)
    {
        QString why;
        const QString book = TemplateFileName(dam() ? 1 : 0, project.group, project.subItem);
        auto form = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/") + book, &why);
        ASSERT_TRUE(form) << why.toStdString();
        const xlsx::Worksheet* blank = form->sheet(sheetName);
        ASSERT_NE(blank, nullptr) << book.toStdString();
        const xlsx::CellRect used = blank->usedRange();
        EXPECT_EQ(made.usedRange(), used);
        for (int r = used.r1; r <= used.r2; ++r)
            for (int c = used.c1; c <= used.c2; ++c) EXPECT_EQ(made.text(r, c), blank->text(r, c)) << r << ',' << c;
        EXPECT_EQ(made.merges(), blank->merges());
        EXPECT_EQ(made.pageSetup().printArea, blank->pageSetup().printArea);
    }

    // Where the sample survey enters the species rows of a group's field
    // survey: the 現地調査 menu of each edition (stage 3 of the data menu),
    // the menu's button of the results window, and the unit list a person
    // clicks (its name and column) to choose a unit.
    struct SpeciesEntryWindow {
        int group;
        int subItem;
        const char16_t* riverMenu;  // null: the edition has no project of the group
        const char16_t* damMenu;
        int button;
        const char16_t* window;
        const char16_t* unitGrid;
        int unitColumn;
    };
    const SpeciesEntryWindow* speciesEntryWindow() const
    {
        static const SpeciesEntryWindow kWindows[] = {
            {kBunyaFish, 1, u"Gyo_M_Genti", u"Gyo_M_Genti2", 3, u"Gyo_G_Kekka", u"SS_Kasyo", ResultForm::UnitNumber},
            {kBunyaBenthos, 1, u"Tei_M_Genti", u"Tei_M_Genti2", 3, u"Tei_G_Kekka", u"SS_Kasyo", Tei_G_Kekka::UnitNumber},
            {kBunyaPlant, 1, u"Syo_M_Genti", u"Syo_M_Genti", 2, u"Syo_G_Kekka_Sou", u"SS_Kai", 3},
            {kBunyaPlant, 2, u"Syo_M_Genti2", u"Syo_M_Genti2", 5, u"Syo_G_Kekka_Sosei", u"SS_Kai", 3},
            {kBunyaBird, 1, u"Cho_M_Genti", u"Cho_M_Genti2", 3, u"Cho_G_Kekka", u"SS_Kasyo", ResultForm::UnitNumber},
            {kBunyaRyohaho, 1, u"Ryo_M_Genti", u"Ryo_M_Genti", 4, u"Ryo_G_Kekka_T", u"SS_Kasyo", ResultForm::UnitNumber},
            {kBunyaInsect, 1, u"Kon_M_Genti", u"Kon_M_Genti", 3, u"Kon_G_Kekka", u"SS_Kasyo", ResultForm::UnitNumber},
            {kBunyaPlankton, 1, nullptr, u"Ptn_M_Genti", 5, u"Ptn_G_Kekka", u"SS_Kasyo", Ptn_G_Kekka::UnitDistrictNo},
        };
        for (const SpeciesEntryWindow& w : kWindows)
            if (w.group == project.group && w.subItem == project.subItem && (dam() ? w.damMenu : w.riverMenu)) return &w;
        return nullptr;
    }

    // Where the species-name check reads the project's names of one of its
    // settings: the FROM and WHERE of its rows (the project code bound).
    static QString settingRows(const ErrCheckSetting& s)
    {
        QString sql = QStringLiteral(" FROM [%1] d").arg(s.結果テーブル);
        if (!s.設定テーブル.isEmpty()) sql += QStringLiteral(" JOIN [%1] p ON p.[%2] = d.[%2]").arg(s.設定テーブル, s.IDフィールド);
        return sql + QStringLiteral(" WHERE %1.[業務コード] = ? AND d.[%2] Is Not Null").arg(s.結果業務コード ? QStringLiteral("d") : QStringLiteral("p"), s.種名フィールド);
    }
    long namedIn(const ErrCheckSetting& s, const QString& name)
    {
        return number(QStringLiteral("SELECT Count(*)") + settingRows(s) + QStringLiteral(" AND d.[%1] = ?").arg(s.種名フィールド), {Value(project.code), Value(name)});
    }

    // The surveyor mistypes one species name in the group's results window:
    // a unit chosen in its list, the first species row's name cleared with
    // Delete and typed again with a stray "ッ", saved with 保存 and the
    // window closed with 終了. Only that row of the project's data now holds
    // the wrong name; the setting of the check that reads it in `setting`,
    // the names in `right` and `wrong`, the rows named right before in `named`.
    void mistypeOneName(All_Main* m, const std::vector<ErrCheckSetting>& settings, const ErrCheckSetting*& setting, QString& right, QString& wrong, long& named)
    {
        const SpeciesEntryWindow* entry = speciesEntryWindow();
        ASSERT_NE(entry, nullptr) << "no results window of group " << project.group << "-" << project.subItem;
        ScriptedMessages boxes;
        auto* stage = click<StageMenu>(m->Command1[2], QString::fromUtf16(dam() ? entry->damMenu : entry->riverMenu));
        ASSERT_NE(stage, nullptr);
        auto* w = click<FormStackWindow>(stage->Command1(entry->button), QString::fromUtf16(entry->window));
        ASSERT_NE(w, nullptr);
        auto* units = w->findChild<UnitGrid*>(QString::fromUtf16(entry->unitGrid));
        auto* grid = w->findChild<ResultGrid*>(QStringLiteral("vaSpread1"));
        ASSERT_TRUE(units && grid);
        const int col = grid->SpeciesColumn();
        // The first unit with a species row.
        for (int u = 1; u <= units->MaxRows() && right.isEmpty(); ++u) {
            units->SetActiveCell(entry->unitColumn, u);
            QApplication::processEvents();
            right = grid->GetText(col, 1);
        }
        ASSERT_FALSE(right.isEmpty()) << "no unit of the window has a species row";
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        std::vector<long> before;
        for (const ErrCheckSetting& s : settings) before.push_back(namedIn(s, right));
        wrong = right + QStringLiteral("ッ");

        grid->SetActiveCell(col, 1);
        grid->activateWindow();
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Delete);
        EXPECT_EQ(grid->GetText(col, 1), QString());
        TypeCell(grid, col, 1, wrong);
        EXPECT_EQ(grid->GetText(col, 1), wrong);
        QPushButton* save = nullptr;
        QPushButton* exit = nullptr;
        // The buttons by their caption (a picture button shows it as its tip).
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            const QString caption = b->text().isEmpty() ? b->toolTip() : b->text();
            if (caption == QStringLiteral("保存")) save = b;
            if (caption == QStringLiteral("終了")) exit = b;
        }
        ASSERT_TRUE(save && exit);
        EXPECT_TRUE(save->isEnabled()) << "the typed name is an edit to save";
        boxes.clear();
        QTest::mouseClick(save, Qt::LeftButton);
        // A name the catalog does not know is saved as typed: the check finds it later.
        EXPECT_EQ(boxes.texts(), QStringList());
        EXPECT_FALSE(save->isEnabled()) << "the save kept its edits unsaved";
        shot(w, QStringLiteral("road_%1_mistyped.png").arg(roadName()));
        QTest::mouseClick(exit, Qt::LeftButton);
        QApplication::processEvents();
        closeWindow(stage);
        EXPECT_EQ(boxes.texts(), QStringList());

        // Exactly that row holds the wrong name, in the table of one setting
        // of the check. (The window keeps the catalog codes the row had when
        // its name is typed over; the check's run over all the data clears
        // them and resolves every name anew, so the row is found by its name.)
        QSet<QString> tables;
        long wrongRows = 0;
        for (size_t i = 0; i < settings.size(); ++i) {
            const ErrCheckSetting& s = settings[i];
            if (tables.contains(s.結果テーブル + u'|' + s.種名フィールド)) continue;
            tables.insert(s.結果テーブル + u'|' + s.種名フィールド);
            const long n = number(QStringLiteral("SELECT Count(*) FROM [%1] WHERE [%2] = ?").arg(s.結果テーブル, s.種名フィールド), {Value(wrong)});
            wrongRows += n;
            if (n > 0) {
                setting = &s;
                named = before[i];
                EXPECT_EQ(namedIn(s, right), named - 1) << "the row named right before is the mistyped one";
            }
        }
        EXPECT_EQ(wrongRows, 1);
        ASSERT_NE(setting, nullptr) << "no table of the check holds the typed name";
        misspeltTable = setting->結果テーブル;
    }

    // The species-name check: the name the surveyor mistyped is the only
    // finding; corrected through the rename dialog, the next check finds
    // every name, and the row carries its catalog code again.
    void checkNames(All_Main* m)
    {
        NameCheckSession session;
        {
            ScriptedMessages quiet;
            ASSERT_TRUE(InitErrCheck(session, NameCheckContext{project.code, project.group, project.subItem, dam(), false}));
        }
        std::vector<ErrCheckSetting> settings;
        for (const ErrCheckSetting& s : session.settings)
            if (!IsLiteratureTableNo(s.TableNo)) settings.push_back(s);
        const ErrCheckSetting* setting = nullptr;
        QString right, wrong;
        long named = 0;
        mistypeOneName(m, settings, setting, right, wrong, named);
        ASSERT_FALSE(HasFatalFailure());
        const QString countRight = QStringLiteral("SELECT Count(*)") + settingRows(*setting) + QStringLiteral(" AND d.[%1] = ?").arg(setting->種名フィールド);
        renameTheMisspelling(m, wrong, right, named, [&] { return number(countRight, {Value(project.code), Value(right)}); });
        ASSERT_FALSE(HasFatalFailure());
        // The corrected row carries its catalog code again.
        EXPECT_EQ(number(countRight + QStringLiteral(" AND d.種コード Is Null"), {Value(project.code), Value(right)}), 0);
    }

    // The species-name check window from the data menu, where `wrong` (typed
    // for `right` in one row that waits for the check) is the only finding:
    // corrected through the rename dialog, which the check history records,
    // the rows are named `right` again (`countRight`, `named` before), and
    // the next check finds every name.
    void renameTheMisspelling(All_Main* m, const QString& wrong, const QString& right, long named, const std::function<long()>& countRight)
    {
        ScriptedMessages boxes;
        auto* w = click<ErrCheckWindow>(m->Command1[7], QStringLiteral("All_ErrList"));
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w->checkButton(), Qt::LeftButton);
        EXPECT_EQ(boxes.texts(), QStringList());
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
        shot(w, QStringLiteral("road_%1_namecheck.png").arg(roadName()));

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
        EXPECT_EQ(countRight(), named);
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_エラーチェック履歴 WHERE 業務コード = ? AND 変更前種名 = ? AND 変更後種名 = ?"),
                         {Value(project.code), Value(wrong), Value(right)}),
                  1);

        QTest::mouseClick(w->checkButton(), Qt::LeftButton);
        EXPECT_EQ(boxes.texts(), QStringList());
        for (int r = 1; r <= w->grid()->MaxRows(); ++r)
            EXPECT_TRUE(w->grid()->GetText(kErrColClass, r).isEmpty()) << w->grid()->GetText(kErrColName, r).toStdString();
        closeWindow(w);
    }

    // The aggregation form from the data menu, run to its end; the
    // aggregation and output databases then hold the project's rows, the
    // output its survey header. The project's rows per table of each.
    void runAggregationForm(All_Main* m, int32_t code, QMap<QString, long>* aggregatedRows = nullptr, QMap<QString, long>* outputRows = nullptr)
    {
        ScriptedMessages boxes;
        auto* f = click<All_Syuukei>(m->Command1[9], QStringLiteral("All_Syuukei"));
        ASSERT_NE(f, nullptr);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("データ集計処理が終了しました。"));
        EXPECT_EQ(boxes.count(), 1) << boxes.calls().first().text.toStdString();
        shot(f, QStringLiteral("road_%1_aggregation.png").arg(roadName()));
        closeWindow(f);

        ASSERT_TRUE(OutDBOpen());
        const QMap<QString, long> aggregated = projectTableRows(*AppDb.SyukeiDb, code);
        const QMap<QString, long> output = projectTableRows(*AppDb.OutputDb, code);
        const Value name = AppDb.OutputDb->Scalar(QStringLiteral("SELECT 業務名 FROM [%1] WHERE 業務コード = ?").arg(headerTable()), {Value(code)});
        CloseDatabase(AppDb.SyukeiDb);
        CloseDatabase(AppDb.OutputDb);
        EXPECT_FALSE(aggregated.isEmpty());
        EXPECT_GE(output.size(), 2) << QStringList(output.keys()).join(u' ').toStdString();
        EXPECT_EQ(vb::CStr(name), project.name);
        if (aggregatedRows) *aggregatedRows = aggregated;
        if (outputRows) *outputRows = output;
    }
    // The second round's aggregation runs the same steps (a road may check more).
    virtual void aggregateFromTheMenu(All_Main* m, int32_t code) { runAggregationForm(m, code); }

    QString headerTable() const { return dam() ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報"); }
    // Names the road's kept files (screenshots, workbooks, PDFs).
    virtual QString roadName() const { return edition(); }

    // Values of the project's survey header a report shows in its top rows.
    QStringList headerTexts()
    {
        QStringList texts{project.name};
        for (const QString& sql : {QStringLiteral("SELECT 事務所_部局名 FROM %1 WHERE 業務コード = ?"), QStringLiteral("SELECT 河川名 FROM %1 WHERE 業務コード = ?"),
                                   QStringLiteral("SELECT 地整_都道府県名 FROM %1 WHERE 業務コード = ?")}) {
            EXPECT_TRUE(OutDBOpen());
            if (!AppDb.OutputDb) continue;
            texts << vb::CStr(vb::Nz(AppDb.OutputDb->Scalar(sql.arg(headerTable()), {Value(project.code)})));
            CloseDatabase(AppDb.SyukeiDb);
            CloseDatabase(AppDb.OutputDb);
        }
        return texts;
    }
    // Each workbook's cells by its name without the project code, each kept in
    // FENDLE_TEST_OUTPUT.
    QMap<QString, QMap<QString, QString>> keepCells(const QStringList& workbooks)
    {
        QMap<QString, QMap<QString, QString>> cells;
        for (const QString& path : workbooks) {
            cells.insert(QFileInfo(path).fileName().section(u'_', 1), RoadWorkbookCells(path));
            KeepOutput(path, QStringLiteral("road_%1_%2").arg(roadName(), QFileInfo(path).fileName()));
        }
        return cells;
    }

    // The main program left and the checking tool started from its system menu.
    void startToolFromSystemMenu()
    {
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
    }
    // Every check of both windows runs on the clean survey to its end and
    // writes its result; the species-code check finds nothing.
    void runEveryCheck(quandel::f_Main* w, ScriptedMessages& boxes)
    {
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
        EXPECT_TRUE(speciesCodeFindings(QStringLiteral("road_%1_種コードチェック_clean.xlsx").arg(roadName())).isEmpty());
    }

    // The project's survey data file set (in `exchange`) imported into a fresh
    // database set made as the settings program makes it, through the
    // checking tool's import window; the project's new code in `imported`.
    void importIntoFreshSet(const TempFolder& exchange, const TempFolder& fresh, ScriptedMessages& boxes, int32_t& imported)
    {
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
        quandel::f_Main* w = startTool(exchange.path() + u'/');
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
        imported = vb::CLng(
            vb::Nz(AppDb.InputDb->Scalar(QStringLiteral("SELECT 業務コード FROM [%1] WHERE 調査管理番号 = ?").arg(headerTable()), {Value(project.kanri)})));
        ASSERT_GT(imported, 0);
        expectSameProjectFiles(sample->dataFolder() + project.kanri + u'/', AppConfig.DataPath + project.kanri + u'/');
    }

    // Every file of the project's data folder (the pictures the entry copied
    // there, its map data) is in the receiving set's folder of the project,
    // byte for byte. The report workbooks of the first round (output/) are
    // compared by their cells once the reports are made again.
    static void expectSameProjectFiles(const QString& from, const QString& to)
    {
        QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString rel = QDir(from).relativeFilePath(path);
            if (rel.startsWith(QStringLiteral("output/"))) continue;
            QFile a(path), b(to + rel);
            if (!b.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << rel.toStdString() << " of the project's data folder did not come along";
                continue;
            }
            EXPECT_TRUE(a.open(QIODevice::ReadOnly) && a.readAll() == b.readAll()) << rel.toStdString() << " differs after the import";
        }
    }

    // Every table of the fresh set holding rows of the project gives the
    // exported project's rows but for the keys the import gives anew. (An empty text
    // and Null are one value in the exchange files.) Rows without 業務コード
    // belong to the project through their parent's key, as the export's
    // settings name it, or through the group's survey settings (調査設定ID).
    // The rows compared per table.
    std::map<QString, long> compareImportedTables(const TempFolder& fresh, int32_t imported)
    {
        const QMap<QString, QString> parents = exportParents();
        // Tables the export's settings do not carry for the group or edition.
        static const char* const groupColumns[] = {"", "魚類", "底生", "植物", "鳥類", "両爬哺", "昆虫", "プランクトン"};
        const QString groupColumn = project.group == kBunyaPlant && project.subItem == 2 ? QStringLiteral("環境基図")
                                                                                         : QString::fromUtf8(groupColumns[project.group]);
        const QStringList notCarried = FileQueryRows(sample->path(DbRole::Master),
                                                     QStringLiteral("SELECT テーブル名 FROM エクスポート設定 WHERE [%1] = 0 OR [%2] = 0")
                                                         .arg(groupColumn, dam() ? QStringLiteral("ダム湖") : QStringLiteral("河川")));
        QStringList settingsTables;
        for (const QString& t : AppDb.InputDb->TableNames(false))
            if (t.endsWith(QStringLiteral("調査設定"))) settingsTables << t;
        // Columns the edition does not exchange (the settings of the export) are left out.
        const QStringList notExchanged = FileQueryRows(sample->path(DbRole::Master),
                                                       QStringLiteral("SELECT テーブル名, フィールド名 FROM エクスポート出力フィールド WHERE %1 = 0")
                                                           .arg(dam() ? QStringLiteral("ダム湖") : QStringLiteral("河川")));
        EXPECT_FALSE(notExchanged.filter(QStringLiteral("(error)")).size()) << notExchanged.join(u'\n').toStdString();
        std::map<QString, long> compared;
        for (const QString& t : AppDb.InputDb->TableNames(false)) {
            auto def = AppDb.InputDb->TableDefinition(t);
            if (!def) continue;
            QStringList keep;
            for (const FieldInfo& f : def->fields) {
                if (ExchangeRenumbered(t, f.name) || notExchanged.contains(t + u'|' + f.name)) continue;
                // A district's river section is the section's new key: compared by the section it names.
                if (f.name == QStringLiteral("河川環境縦断区分"))
                    keep << QStringLiteral("(SELECT k.\"整列番号\" || ':' || k.\"環境区分\" FROM \"T_区間設定\" AS k WHERE k.\"区分コード\" = \"%1\".\"河川環境縦断区分\")").arg(t);
                // A registered taxon's code is the receiving set's own (its
                // registrations are numbered anew): compared by the taxon's name.
                else if (f.name == QStringLiteral("種コード"))
                    keep << registeredTaxonByName(t, def->field(QStringLiteral("目録階層コード")) != nullptr);
                else
                    keep << QStringLiteral("NULLIF(\"%1\", '')").arg(f.name);
            }
            QString where;
            if (def->field(QStringLiteral("業務コード")))
                where = QStringLiteral(" WHERE \"業務コード\" = ?");
            else if (parents.contains(t))
                where = QStringLiteral(" WHERE \"%1\" IN (SELECT \"%1\" FROM \"%2\" WHERE \"業務コード\" = ?)")
                            .arg(parents.value(t).section(u'|', 1), parents.value(t).section(u'|', 0, 0));
            else if (def->field(QStringLiteral("調査設定ID"))) {
                QString owner;
                for (const QString& s : settingsTables)
                    if (t.startsWith(s.chopped(4)) && s.size() > owner.size()) owner = s;
                if (!owner.isEmpty()) where = QStringLiteral(" WHERE \"調査設定ID\" IN (SELECT \"調査設定ID\" FROM \"%1\" WHERE \"業務コード\" = ?)").arg(owner);
            }
            if (keep.isEmpty() || where.isEmpty() || notCarried.contains(t)) continue;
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
        return compared;
    }
    // The species-code column of `table` with a registered species' or
    // genus' code (from 90000001 up) given as its name; other codes as they are.
    static QString registeredTaxonByName(const QString& table, bool hasLevel)
    {
        const QString code = QStringLiteral("\"%1\".\"種コード\"").arg(table);
        const QString species = QStringLiteral("(SELECT u.\"種和名\" FROM \"種_未掲載\" AS u WHERE u.\"種コード\" = %1)").arg(code);
        const QString genus = QStringLiteral("(SELECT u.\"属和名\" FROM \"属_未掲載\" AS u WHERE u.\"属コード\" = %1)").arg(code);
        const QString name = hasLevel ? QStringLiteral("CASE \"%1\".\"目録階層コード\" WHEN 1 THEN %2 WHEN 0 THEN %3 END").arg(table, genus, species) : species;
        return QStringLiteral("CASE WHEN %1 > 90000000 THEN COALESCE('registered ' || %2, %1) ELSE NULLIF(%1, '') END").arg(code, name);
    }

    // The export's parent of each table without 業務コード: table -> "parent|key".
    QMap<QString, QString> exportParents() const
    {
        QMap<QString, QString> out;
        for (const QString& row : FileQueryRows(sample->path(DbRole::Master),
                                                QStringLiteral("SELECT テーブル名, 親テーブル名, 接続フィールド名 FROM エクスポート設定 "
                                                               "WHERE Coalesce(親テーブル名, '') <> '' AND Coalesce(接続フィールド名, '') <> ''")))
            out.insert(row.section(u'|', 0, 0), row.section(u'|', 1));
        return out;
    }

    // Aggregation and every report again, on the imported project, from the
    // main program on the fresh set: the same workbooks with the same cells.
    void reportsAgain(int32_t imported, const QMap<QString, QMap<QString, QString>>& firstCells, const QStringList& firstNotBuilt)
    {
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
        All_Main* m = openDataMenu(imported);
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
            const QMap<QString, QString> first = firstCells.value(f.section(u'_', 1));
            EXPECT_EQ(cells.size(), first.size());
            int shownDiffs = 0;
            for (auto it = first.begin(); it != first.end() && shownDiffs < 5; ++it)
                if (cells.value(it.key()) != it.value()) {
                    ++shownDiffs;
                    ADD_FAILURE() << it.key().toStdString() << ": " << it.value().toStdString() << " -> " << cells.value(it.key()).toStdString();
                }
            for (auto it = cells.begin(); it != cells.end() && shownDiffs < 5; ++it)
                if (!first.contains(it.key())) {
                    ++shownDiffs;
                    ADD_FAILURE() << it.key().toStdString() << ": (empty) -> " << it.value().toStdString();
                }
        }
    }

    // ------------------------------------------------------------ the checking tool

    // Closes the main program's windows and handles, as the surveyor leaves it.
    void leaveTheMainProgram()
    {
        DeleteReportWindows();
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

    SampleEdition edition_ = SampleEdition::River;
    std::unique_ptr<SampleDatabases> sample;
    SampleProject project;
    QPointer<MainWindow> main;
    QPointer<QWidget> tool;
    std::optional<ReportLibraryWiring> reports;
    bool discussion = false;  // "様式出力" makes the discussion sheets too
    QString misspeltTable;    // the table whose row the surveyor mistyped
    QStringList notYetBuilt;  // reports the selection offered whose modules say they are not built yet
};

}  // namespace fendle::test
