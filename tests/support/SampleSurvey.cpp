/*
 * Builds a ready-made survey database for each edition by operating the program's real windows,
 * keeps the result on disk and hands tests copies of it. A request goes from SampleDatabases
 * through SampleSurveyOf and BuildOrReuse to BuildEdition, which runs the parts one after another
 * on a SampleBuilder. The builder's methods share one SampleDriver: it holds the current step, the
 * recorded message boxes and the failure, so a method checks d.ok() before it goes on.
 * Configuration, clock, form stack and database handles are process-wide, so the build sets them
 * up first and puts them back or clears them at the end. The first request must come before a test
 * installs its own message-box handler, because BuildEdition refuses to start otherwise.
 */
#include "support/SampleSurvey.h"

#include "entry/fish/FishMenus.h"
#include "foundation/DatabaseSet.h"
#include "foundation/ErrorBox.h"
#include "foundation/RecordKeys.h"
#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/InputAssist.h"
#include "foundation/MainWindow.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/TrackingCommon.h"
#include "foundation/WindowRegistry.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "entry/common/StageMenu.h"
#include "projects/ImportantLocations.h"
#include "projects/LocationMaps.h"
#include "projects/ProjectDialog.h"
#include "projects/ProjectHeaderForm.h"
#include "projects/ProjectRecord.h"
#include "species/DesignationSelection.h"
#include "species/ImportantSpeciesList.h"
#include "species/NameCheck.h"
#include "support/MainWindowSteps.h"
#include "support/ModalDriver.h"
#include "support/SampleBuilder.h"
#include "platform/ui/FieldEdits.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLockFile>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace fendle::test {

// --------------------------------------------------------------------------
// The parts, group by group. A group whose entry lands adds its part here.

const std::vector<SampleGroupPartEntry>& SampleGroupParts()
{
    // BuildEdition runs the parts in this order and stops at the first that fails, so a part may
    // rely on what the parts above it stored, not on those below. The order also decides which
    // clock readings a part receives, and with them its stamps.
    static const std::vector<SampleGroupPartEntry> parts = {
        {QStringLiteral("fish"), BuildFishSample},
        {QStringLiteral("flora"), BuildFloraSample},
        {QStringLiteral("base map"), BuildBaseMapSample},
        {QStringLiteral("plant sections"), BuildPlantSectionsSample},
        {QStringLiteral("vegetation map"), BuildVegetationMapSample},
        {QStringLiteral("benthic animals"), BuildBenthicSample},
        {QStringLiteral("plankton"), BuildPlanktonSample},
        {QStringLiteral("birds"), BuildBirdSample},
        {QStringLiteral("amphibians and insects"), BuildAmphibianSample},
        {QStringLiteral("insect collections and results"), BuildInsectSample},
        {QStringLiteral("previous surveys"), BuildPreviousSample},
        {QStringLiteral("important-species lists"), BuildImportantListsSample},

        {QStringLiteral("literature"), BuildLiteratureSample},
    };
    return parts;
}

// --------------------------------------------------------------------------
// Survey records

QString SampleEditionName(SampleEdition e) { return e == SampleEdition::Dam ? QStringLiteral("dam") : QStringLiteral("river"); }

// Returns the first project with this group and sub-item, or null. The pointer leads into the
// projects list, so it is valid only until that list is changed or destroyed.
const SampleProject* SampleSurvey::find(int group, int subItem) const
{
    for (const SampleProject& p : projects)
        if (p.group == group && p.subItem == subItem) return &p;
    return nullptr;
}

// Gives a copy, so the result outlives changes to the list. When nothing matches, the caller gets
// a default SampleProject rather than a null; use find() where absence matters.
SampleProject SampleSurvey::project(int group, int subItem) const
{
    const SampleProject* p = find(group, subItem);
    return p ? *p : SampleProject{};
}

// --------------------------------------------------------------------------
// Builder helpers

SampleBuilder::SampleBuilder(SampleEdition e, SampleDriver& driver, QString scratchFolder, std::vector<SampleProject>& list)
    : edition(e), d(driver), scratch(std::move(scratchFolder)), projects(list)
{
}

// The other windows go before the main window they were opened from. Delete-on-close is switched
// off first so that a close cannot schedule a second deletion of the window deleted here.
SampleBuilder::~SampleBuilder()
{
    CloseWindows();
    if (main_) {
        main_->setAttribute(Qt::WA_DeleteOnClose, false);
        delete main_.data();
    }
}

// Needs the input database to be open, since the handle is dereferenced without a check.
// BuildEdition therefore opens the databases before it constructs the builder.
Database& SampleBuilder::in() const { return *AppDb.InputDb; }

// Creates the main window on first use and returns the same one afterwards. If it does not appear,
// the failure is recorded but the pointer is still returned, which is why callers test d.ok()
// straight after this call.
MainWindow* SampleBuilder::Main()
{
    if (!main_) {
        main_ = new MainWindow(dam() ? Edition::Dam : Edition::River);
        main_->show();
        if (!fendle::test::WaitExposed(main_)) d.fail(QStringLiteral("main window"), QStringLiteral("not shown"));
    }
    return main_;
}

// Creates a project through the selection dialog and the header form, then reads the stored row
// back and compares its group and sub-item with the spec. On success the project is in out and at
// the end of the shared list; a failure adds nothing to the list.
bool SampleBuilder::CreateProject(const SampleProjectSpec& spec, SampleProject& out)
{
    d.step(QStringLiteral("project %1").arg(spec.name));
    MainWindow* m = Main();
    if (!d.ok()) return false;
    const QString table = dam() ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報");
    // The highest code before the entry, used later to recognise the new row. With codes 1 and 2
    // stored, before is 2 and the query below finds 3; an empty table gives 0 through Nz, so the
    // first code above 0 is found.
    const int32_t before = static_cast<int32_t>(vb::CLng(in().Scalar(QStringLiteral("SELECT Nz(Max(業務コード), 0) FROM [%1]").arg(table))));
    bool headerSeen = false;
    d.answer(vbOK);  // the header form's closing confirmation
    // The click on the main window further down does not return until this dialog is closed. The
    // answer to the box and the handler that works the dialog must therefore both be in place
    // before that click.
    OnModal<GyomuSet>([&](GyomuSet* set) {
        // The survey item by its code (group digits and sub-item digit).
        d.chooseIndex(set->Cmb_Bunya, set->Cmb_Bunya->findData(static_cast<int>(SurveyItemCode(spec.group, spec.subItem))));
        // Registered inside the outer handler and before the click on 新規, for the same reason:
        // that click stays in the header form until the form closes.
        OnModal<GyomuInput>([&](GyomuInput* f) {
            headerSeen = true;
            d.choose(f->Cmb_Tiken, spec.region);
            d.choose(f->List_Jimusyo, spec.office);
            if (dam()) {
                d.choose(f->Cmb_Syozai, spec.location);
                d.choose(f->Cmb_Kankatu, spec.jurisdiction);
                d.choose(f->Cmb_Dam, spec.dam);
            } else {
                d.choose(f->Cmb_Suikei, spec.waterSystem);
                // The rivers are looked up after the water system has been chosen, because the
                // list depends on it. The match is exact, so a name that is part of a longer one
                // does not count.
                const auto rivers = f->List_Kasen->findItems(spec.river, Qt::MatchExactly);
                if (!rivers.isEmpty()) {
                    f->List_Kasen->setCurrentItem(rivers.first());
                    // setCurrentItem does not emit itemClicked, which Qt sends for a mouse click.
                    // It is emitted by hand so that the form reacts as it would to a user.
                    Q_EMIT f->List_Kasen->itemClicked(rivers.first());
                } else {
                    d.fail(d.currentStep(), QStringLiteral("the water system lists no river ") + spec.river);
                }
            }
            f->Txt_GName->insert(spec.name);
            f->ImNum_Nendo[0]->SetStoredValue(Value(spec.year));
            f->ImNum_Nendo[1]->SetStoredValue(Value(spec.year));
            f->Txt_Gyosya->insert(QStringLiteral("北海道環境調査株式会社"));
            f->Txt_Tantou->insert(QStringLiteral("山田太郎"));
            f->Txt_Syozoku->insert(QStringLiteral("調査部"));
            f->Txt_Renraku->insert(QStringLiteral("札幌市中央区北1条西1丁目"));
            f->Txt_Tel->insert(QStringLiteral("011-000-0000"));
            f->Txt_FAX->insert(QStringLiteral("011-000-0001"));
            f->Txt_Mail->insert(QStringLiteral("survey@example.jp"));
            d.choose(f->Cmb_SysSyubetsu, QStringLiteral("その他"));
            QTest::mouseClick(f->Command1[1], Qt::LeftButton);  // 保存
            QTest::mouseClick(f->Command1[0], Qt::LeftButton);  // 終了
            if (f->isVisible()) f->done(QDialog::Rejected);  // refused: the step fails below, the build never hangs
        });
        QTest::mouseClick(set->Command2[0], Qt::LeftButton);  // 新規
        QTest::mouseClick(set->Command1[1], Qt::LeftButton);  // 終了
        // Same guard as for the header form: a dialog that stayed open would keep the click on the
        // main window from returning.
        if (set->isVisible()) set->done(QDialog::Rejected);
    });
    QTest::mouseClick(m->Command1[1], Qt::LeftButton);
    if (!d.ok()) return false;
    // Without this check a dialog that closed before reaching the header form would show up later
    // as a less telling error about boxes or a missing row.
    if (!headerSeen) return d.fail(d.currentStep(), QStringLiteral("the header form did not open"));
    // The one expected box is the closing confirmation.
    if (d.boxes().size() != 1 || d.boxes().first().answer != vbOK) {
        const QString text = d.boxes().isEmpty() ? QStringLiteral("none") : d.boxes().last().text;
        return d.fail(d.currentStep(), QStringLiteral("unexpected boxes (%1), last \"%2\"").arg(d.boxes().size()).arg(text));
    }
    // The expected box is removed from the record, so that a later expectNoBoxes() or box count
    // sees just the boxes of its own step.
    d.clearBoxes();
    // Reads back what the windows stored rather than trusting the spec, since the program assigns
    // the code and the management number itself.
    auto rs = in().OpenRecordset(QStringLiteral("SELECT 業務コード, 調査管理番号, 業務名, 調査年度, 分野コード, 種別コード FROM [%1] "
                                                "WHERE 業務コード > ? ORDER BY 業務コード")
                                     .arg(table),
                                 kRsReadOnly, {Value(before)});
    if (!rs || rs->Eof()) return d.fail(d.currentStep(), QStringLiteral("no project was stored"));
    out = SampleProject{};
    out.code = rs->Fields(0).Lng();
    out.kanri = rs->Fields(1).StrOr();
    out.name = rs->Fields(2).StrOr();
    out.year = static_cast<int16_t>(rs->Fields(3).Lng());
    out.group = rs->Fields(4).Lng();
    out.subItem = rs->Fields(5).LngOr(0);
    // The recordset is released on the mismatch path too, before either return, so it is not held
    // while later windows use the same database.
    rs.reset();
    if (out.group != spec.group || out.subItem != spec.subItem)
        return d.fail(d.currentStep(), QStringLiteral("stored as group %1 / %2").arg(out.group).arg(out.subItem));
    projects.push_back(out);
    return true;
}

// Selects the project's row in the main window and opens its data menu. Returns null if the row is
// missing, cannot be made active, or the menu opens for another project.
All_Main* SampleBuilder::OpenDataMenu(const SampleProject& p)
{
    d.step(QStringLiteral("data menu of %1").arg(p.name));
    MainWindow* m = Main();
    if (!d.ok()) return nullptr;
    const int row = ProjectRow(m, p.code);
    if (row > 0) d.selectRow(m->SS1, 4, row);
    // Rows count from 1, so a value below 1 means the project is not listed. The active row is
    // compared as well, because the button works on the active project and a selection that did
    // not take would open the wrong one.
    if (row < 1 || m->SS1->ActiveRow() != row) {
        QStringList listed;
        for (int r = 1; r <= m->SS1->MaxRows(); ++r) listed << m->SS1->GetText(4, r);
        d.fail(d.currentStep(), QStringLiteral("the main window does not list project %1 (listed: %2; row %3, active %4)")
                                    .arg(p.code).arg(listed.join(u',')).arg(row).arg(m->SS1->ActiveRow()));
        return nullptr;
    }
    auto* menu = d.clickOpen<All_Main>(m->Command1[0], QStringLiteral("All_Main"));
    // CurrentGyomu is the process-wide open project that later steps such as RunNameCheck read, so
    // a wrong value here would send their work to another project.
    if (menu && CurrentGyomu.業務コード != p.code) d.fail(d.currentStep(), QStringLiteral("the open project is not %1").arg(p.code));
    return d.ok() ? menu : nullptr;
}

// Stages are numbered from 1 while the buttons are indexed from 0: stage 1 presses Command1[0]. A
// null menu is passed on as null, so the result of OpenDataMenu can be handed in directly.
StageMenu* SampleBuilder::OpenStage(All_Main* menu, int stage, const QString& name)
{
    if (!menu) return nullptr;
    return d.clickOpen<StageMenu>(menu->Command1[static_cast<size_t>(stage - 1)], name);
}

void SampleBuilder::CloseWindows()
{
    // Youngest first, as a person closes them; whatever is left is deleted.
    for (int guard = 0; guard < 64; ++guard) {
        // A QPointer, because close() may delete the window; it then reads as null and the check
        // after the event processing stays valid. Disabled windows are left out of the search. The
        // limit of 64 rounds ends the loop even if closing one window keeps showing another.
        QPointer<FormStackWindow> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<FormStackWindow*>(w); f && f->isVisible() && f->isEnabled()) open = f;
        if (!open) break;
        open->close();
        QApplication::processEvents();
        if (open && open->isVisible()) break;  // refused to close (unsaved edits): deleted below
    }
    DeleteProgramWindows(false);
}

// Runs the check without its window, on the project in CurrentGyomu. The session is filled first,
// the row list is loaded with it, and the run uses both, so the three calls cannot change places.
// A message box during the check counts as a failure.
bool SampleBuilder::RunNameCheck(bool literature)
{
    d.step(QStringLiteral("species-name check of %1%2").arg(CurrentGyomu.業務コード).arg(literature ? QStringLiteral(" (literature)") : QString()));
    if (!d.ok()) return false;
    NameCheckSession session;
    if (!InitErrCheck(session, literature)) return d.fail(d.currentStep(), QStringLiteral("the check settings could not be loaded"));
    std::vector<ErrCheckRow> rows;
    if (!LoadErrList(session, true, rows)) return d.fail(d.currentStep(), QStringLiteral("the check list could not be loaded"));
    if (!RunErrCheck(session, rows, true, true, nullptr)) return d.fail(d.currentStep(), QStringLiteral("the check run failed"));
    return d.expectNoBoxes();
}

// A button index of 0 or more opens the sheet by a click; a negative one takes a sheet that is
// already open for this menu. The locations fill the grid from the top: rows[0] goes to grid row
// 1, rows[1] to row 2.
bool SampleBuilder::EnterImportantLocations(StageMenu* genti, int button, const std::vector<ImportantLocation>& rows)
{
    if (!d.ok()) return false;
    auto* f = button >= 0 ? d.clickOpen<All_JyuyoIti>(genti->Command1(button), QStringLiteral("All_JyuyoIti"))
                          : qobject_cast<All_JyuyoIti*>(d.openWindow(QStringLiteral("All_JyuyoIti"), genti));
    if (!f) return d.fail(d.currentStep(), QStringLiteral("the important-location sheet did not open"));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        d.typeCell(f->SS1, All_JyuyoIti::ColDate, row, rows[i].date);
        d.typeCell(f->SS1, All_JyuyoIti::ColTitle, row, rows[i].title);
        d.typeCell(f->SS1, All_JyuyoIti::ColText, row, rows[i].text);
    }
    // Saving comes before closing, since a window with unsaved edits may refuse to close.
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

// Chooses the designations, lets the window collect the species from the survey data, and fills in
// the bank where it is asked for. The survey data must already be stored, because an empty result
// of the acquisition is treated as a failure.
bool SampleBuilder::BuildImportantList(StageMenu* seiri, const QStringList& designations)
{
    if (!d.ok() || !seiri) return false;
    d.step(QStringLiteral("important-species list of %1").arg(CurrentGyomu.業務コード));
    auto* f = d.clickOpen<Toku_Ichiran>(seiri->Command1(1), QStringLiteral("Toku_Ichiran"));
    if (!f) return false;
    bool chosen = false;
    OnModal<Toku_K_Sentaku>([&](Toku_K_Sentaku* s) {
        for (const QString& code : designations) {
            // Grid rows start at 1, so 0 can stand for "not found". If a code appears twice, the
            // later row is used.
            int row = 0;
            for (int r = 1; r <= s->SS1->MaxRows(); ++r)
                if (s->SS1->GetText(Toku_K_Sentaku::ColCode, r) == code) row = r;
            if (row == 0) {
                d.fail(d.currentStep(), QStringLiteral("designation %1 is not offered").arg(code));
                // The remaining designations are still tried and the dialog is still closed below;
                // the recorded failure makes the step fail afterwards.
                continue;
            }
            // The row is made active before the button is pressed, so that the press applies to
            // this designation.
            s->SS1->SetActiveCell(1, row);
            QTest::mouseClick(s->Command2, Qt::LeftButton);
        }
        QTest::mouseClick(s->Command1[0], Qt::LeftButton);
        // The save button going grey is taken as the sign that the choice was stored. It has to be
        // read before done() ends the dialog.
        chosen = !s->Command1[0]->isEnabled();
        s->done(QDialog::Accepted);
    });
    if (!d.click(f->Command2)) return false;
    if (!chosen) return d.fail(d.currentStep(), QStringLiteral("the designations were not saved"));
    if (!d.expectNoBoxes()) return false;
    // Automatic acquisition from the survey data, confirmed with OK.
    d.answer(vbOK);
    if (!d.click(f->Command3)) return false;
    // Exactly one box, the confirmation answered above, is expected. A second one would be a
    // message from the acquisition, and its text goes into the error.
    if (d.boxes().size() != 1) {
        const QString text = d.boxes().isEmpty() ? QStringLiteral("none") : d.boxes().last().text;
        return d.fail(d.currentStep(), QStringLiteral("automatic acquisition: %1 boxes, last \"%2\"").arg(d.boxes().size()).arg(text));
    }
    d.clearBoxes();
    if (f->SpeciesDataRows() < 1) return d.fail(d.currentStep(), QStringLiteral("automatic acquisition found nothing"));
    // Where the window asks for the bank (the river edition's plants, base
    // map, amphibians and insects), every confirmation of every species is
    // given its bank, species by species, each saved before the next.
    if (!f->SS_Kasen->IsColHidden(Toku_Ichiran::KBank)) {
        // Selecting a species changes which confirmations the second grid shows, so the row count
        // is read again for each species. Three species mean three saves.
        for (int s = 1; s <= f->SpeciesDataRows(); ++s) {
            d.selectRow(f->SS_SyuName, Toku_Ichiran::SyuName, s);
            for (int r = 1; r <= f->KasenDataRows(); ++r)
                if (!d.chooseCellText(f->SS_Kasen, Toku_Ichiran::KBank, r, QStringLiteral("左岸"))) return false;
            if (!d.save(f->Command1[0])) return false;
        }
    }
    d.closeWindow(f);
    return d.ok();
}

// False for an unknown table as well as for an unknown column.
bool SampleBuilder::HasColumn(const QString& table, const QString& column) const
{
    const auto def = in().TableDefinition(table);
    return def.has_value() && def->field(column) != nullptr;
}

// Inserts rows straight into a table, without a window. A row with columns A and B becomes INSERT
// INTO [table] ([A], [B]) VALUES (?, ?), with the values bound in the same order. There is no
// transaction here: rows written before a failure stay, and an empty list succeeds.
bool SampleBuilder::WriteRows(const QString& table, const std::vector<SampleRow>& rows)
{
    if (!d.ok()) return false;
    for (const SampleRow& row : rows) {
        QStringList columns, marks;
        SqlParams values;
        for (const auto& [column, value] : row) {
            // Column names become part of the SQL text, as placeholders can stand for values only.
            // Checking them against the table definition also gives a clear message for a misspelt
            // column.
            if (!HasColumn(table, column)) return d.fail(d.currentStep(), QStringLiteral("%1 has no column %2").arg(table, column));
            columns << QStringLiteral("[%1]").arg(column);
            marks << QStringLiteral("?");
            values.push_back(value);
        }
        try {
            in().Execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                             .arg(in().CheckedTableName(table), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                         values);
        } catch (const VbError& e) {
            // The database exception becomes a recorded failure of the step, so the build ends
            // through its normal cleanup instead of being unwound.
            return d.fail(d.currentStep(), QStringLiteral("%1: %2").arg(table, e.info().description));
        }
    }
    return true;
}

bool SampleBuilder::EnterLocationMap(StageMenu* menu, int button, const QString& window, const QString& picture, const QColor& colour)
{
    if (!d.ok() || !menu) return false;
    auto* f = d.clickOpen<All_TikuItizu>(menu->Command1(button), window);
    if (!f) return false;
    const QString source = MakePicture(picture, colour);
    // The picker is replaced before the click, because a real file dialog would wait for a user.
    // The lambda holds its own copy of the path.
    SetMapFilePickerForTest([source](QWidget*, const QString&, const QString&, const QString&) { return source; });
    const bool clicked = d.click(f->Cmd_File);
    // Taken out before the result of the click is looked at, so the replacement does not stay
    // installed when the step fails.
    SetMapFilePickerForTest({});
    if (!clicked || !d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

// Writes a one-colour JPEG with a white diagonal into the scratch folder and returns its path. The
// path is returned even when writing failed; the driver then holds the error.
QString SampleBuilder::MakePicture(const QString& name, const QColor& colour, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    // At 100 by 50 pixels, x = 0 gives y = 0, x = 50 gives 50 * 49 / 99 = 24 and x = 99 gives 49,
    // so y stays inside the picture. The max() avoids a division by zero for a picture one pixel
    // wide.
    for (int x = 0; x < size.width(); ++x)  // a line, so the picture is not flat
        img.setPixelColor(x, x * (size.height() - 1) / std::max(1, size.width() - 1), Qt::white);
    const QString path = scratch + u'/' + name;
    QDir().mkpath(scratch);
    if (!img.save(path, "JPG")) d.fail(d.currentStep(), QStringLiteral("could not write %1").arg(path));
    return path;
}

// --------------------------------------------------------------------------
// Building an edition

namespace {

// Everything the build changes in the program's process-wide state, put back afterwards.
SampleSurveyBuild BuildEdition(SampleEdition e, const QString& folder)
{
    SampleSurveyBuild result;
    result.survey.edition = e;
    result.survey.folder = folder;
    QElapsedTimer timer;
    timer.start();
    // Checked before files or shared state are touched, so a refused build leaves both as they
    // were.
    if (MessageService::hasHandler()) {
        result.error = QStringLiteral("build the sample survey before a test installs its message-box script "
                                      "(construct SampleDatabases first or call PrepareSampleSurveys())");
        return result;
    }
    QString error;
    CloseInputDatabaseHandles();
    if (!BuildDatabaseSet(folder, QStringLiteral(FENDLE_DATA_DIR), false, &error)) {
        result.error = QStringLiteral("database set: ") + error;
        return result;
    }
    // the settings, shared state and window registrations of the build go with it
    const ProgramStateKept kept;
    // Holds the generated pictures and serves as the application path during the build. It lies
    // outside the set's folder, so what is written here does not end up in the cached copy.
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/fendle-sample-XXXXXX"));
    QDir().mkpath(folder + QStringLiteral("/data"));
    AppConfig = SystemConfig{};
    AppConfig.InputDbPath = folder + u'/' + DatabaseFileName(DbRole::Input);
    AppConfig.OutputDbPath = folder + u'/' + DatabaseFileName(DbRole::Output);
    AppConfig.SyukeiDbPath = folder + u'/' + DatabaseFileName(DbRole::Aggregation);
    AppConfig.MasterDbPath = folder + u'/' + DatabaseFileName(DbRole::Master);
    AppConfig.MokurokuDbPath = folder + u'/' + DatabaseFileName(DbRole::Catalog);
    AppConfig.DataPath = folder + QStringLiteral("/data/");
    AppConfig.Systemflag = e == SampleEdition::Dam ? 1 : 0;
    AppConfig.InpAssist = 0;
    AppConfig.BCode = QString();  // the main window lists every group
    SetAppPath(scratch.path());
    // A clock that moves one second a reading from a fixed morning, so stamps,
    // dates and survey management numbers are the same in every build and
    // a later step is always later than an earlier one.
    auto tick = std::make_shared<qint64>(0);
    const QDateTime start(QDate(2026, 7, 1), QTime(9, 0));
    // Both sources advance the same counter, so a stamp and a time id cannot fall on the same
    // second. The first reading is 09:00:00, the next 09:00:01, whichever source is asked.
    SetTrackingClockForTest([tick, start] { return start.addSecs((*tick)++); });
    SetTimeIdSourceForTest([tick, start] { return TimeIdAt(start.addSecs((*tick)++)); });
    CurrentGyomu = GyomuInfo{};
    SurveyContext = SurveyContextRecord{};
    FormStack().reset();
    {
        // This block ends the driver's life before the shared state is cleared below. The builder
        // sits in a narrower scope still, so its destructor closes the windows while the databases
        // and masters they may use are loaded.
        SampleDriver driver;
        if (!OpenInputDatabases()) {
            driver.fail(QStringLiteral("open"), QStringLiteral("the new database set could not be opened"));
        } else if (!LoadMasters()) {
            driver.fail(QStringLiteral("masters"), QStringLiteral("the master cache could not be loaded"));
        } else {
            RegisterProgramWindows();
            SampleBuilder builder(e, driver, scratch.path(), result.survey.projects);
            for (const SampleGroupPartEntry& part : SampleGroupParts()) {
                driver.step(part.name);
                // The general message is added only if the part recorded no failure itself, so the
                // more exact cause is kept.
                if (!part.build(builder) && driver.ok()) driver.fail(part.name, QStringLiteral("the part failed"));
                builder.CloseWindows();
                if (!driver.ok()) break;
            }
        }
        ReleaseInputAssist();
        // Read after the builder is gone, so a failure recorded while its windows were closed is
        // included.
        result.error = driver.error();
    }
    FormStack().reset();
    ClearMasterCache();
    RiverList.clear();
    CloseInputDatabaseHandles();
    // Reached by success and failure alike, as nothing returns between installing the clock and
    // this point. A clock left behind would give later tests dates from the sample.
    SetTrackingClockForTest({});
    SetTimeIdSourceForTest({});
    result.seconds = static_cast<double>(timer.elapsed()) / 1000.0;
    return result;
}

// The built sets are kept on disk beside the test programs, one folder per
// edition, named by a fingerprint of the libraries that build them (fendle_core
// and this support library: the windows and the builder) and the shipped
// data: every test program of the build and every process of one (CTest runs
// each test in its own) copies the same set, and a changed library or data
// folder builds afresh. A lock file lets one process build while the others
// wait.
QString CacheRoot()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sample-survey-cache/all-programs");
}

// What the build learnt, beside the files: "seconds" and one line per project.
bool WriteInfo(const QString& folder, const SampleSurveyBuild& b)
{
    QFile f(folder + QStringLiteral("/survey.txt"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // The first line holds the seconds; each further line holds six tab-separated fields in the
    // order group, sub-item, code, management number, name, year. ReadInfo depends on this order,
    // and a name must not contain a tab or line break.
    QStringList lines{QString::number(b.seconds)};
    for (const SampleProject& p : b.survey.projects)
        lines << QStringList{QString::number(p.group), QString::number(p.subItem), QString::number(p.code), p.kanri, p.name, QString::number(p.year)}.join(u'\t');
    return f.write(lines.join(u'\n').toUtf8()) > 0;
}

// Reads back what WriteInfo wrote. On false, b may already hold some projects; BuildOrReuse then
// replaces it as a whole with a new build.
bool ReadInfo(const QString& folder, SampleSurveyBuild& b)
{
    QFile f(folder + QStringLiteral("/survey.txt"));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    if (lines.isEmpty()) return false;
    b.seconds = lines.first().toDouble();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(u'\t');
        if (cells.size() != 6) return false;
        b.survey.projects.push_back({cells[0].toInt(), cells[1].toInt(), cells[2].toInt(), cells[3], cells[4], static_cast<int16_t>(cells[5].toInt())});
    }
    return true;
}

// Returns the cached set if there is a complete one for the present fingerprint, otherwise builds
// it. The lock is held until the function returns, so a process that waited finds the finished set
// and does not build again.
SampleSurveyBuild BuildOrReuse(SampleEdition e)
{
    const QString root = CacheRoot();
    const QString name = SampleEditionName(e);
    const QString ready = root + u'/' + name + u'-' + BuildersFingerprint();
    QDir().mkpath(root);
    // One lock per edition, so one process can build the river set while another builds the dam
    // set.
    QLockFile lock(root + u'/' + name + QStringLiteral(".lock"));
    // The value is ten minutes in milliseconds. QLockFile also treats a lock older than this as
    // stale, so a build has to finish within that time.
    lock.setStaleLockTime(10 * 60 * 1000);  // a crashed builder's lock is taken over at once (its process is gone)
    if (!lock.lock()) {
        SampleSurveyBuild failed;
        failed.error = QStringLiteral("the sample survey cache is locked: ") + root;
        return failed;
    }
    SampleSurveyBuild b;
    b.survey.edition = e;
    b.survey.folder = ready;
    // survey.txt is written after everything else and before the folder gets its final name, so
    // its presence marks a whole set.
    if (QFile::exists(ready + QStringLiteral("/survey.txt")) && ReadInfo(ready, b)) return b;
    // Build into a fresh folder and put it in place only when it is whole.
    const QString building = ready + QStringLiteral(".building");
    // Clears what an interrupted or failed build may have left under this name. Holding the lock
    // makes sure that it is not another process's running build.
    QDir(building).removeRecursively();
    b = BuildEdition(e, building);
    b.survey.folder = ready;
    if (!b.ok()) return b;
    // The rename needs the final name to be free. A folder can still be there when its survey.txt
    // was missing or unreadable.
    QDir(ready).removeRecursively();
    if (!WriteInfo(building, b) || !QDir().rename(building, ready)) {
        b.error = QStringLiteral("the built sample survey could not be kept in ") + ready;
        return b;
    }
    // Sets of earlier libraries or data folders go.
    for (const QFileInfo& old : QDir(root).entryInfoList({name + QStringLiteral("-*")}, QDir::Dirs | QDir::NoDotAndDotDot))
        if (old.absoluteFilePath() != QFileInfo(ready).absoluteFilePath()) QDir(old.absoluteFilePath()).removeRecursively();
    return b;
}

// One slot per edition, river at 0 and dam at 1. An empty slot means that the edition has not been
// asked for in this process.
std::unique_ptr<SampleSurveyBuild>& slotOf(SampleEdition e)
{
    static std::unique_ptr<SampleSurveyBuild> editions[2];
    return editions[e == SampleEdition::Dam ? 1 : 0];
}

}  // namespace

// A failed result is kept like a good one, so one process does not repeat a long build for every
// test; callers must check ok(). The reference stays valid while the slot is not replaced, and
// nothing here replaces a filled slot.
const SampleSurveyBuild& SampleSurveyOf(SampleEdition e)
{
    std::unique_ptr<SampleSurveyBuild>& s = slotOf(e);
    if (!s) s = std::make_unique<SampleSurveyBuild>(BuildOrReuse(e));
    return *s;
}

// Stops at the river edition if that fails, and the dam edition is then not attempted. A true
// result means that later calls in this process need no build.
bool PrepareSampleSurveys()
{
    return SampleSurveyOf(SampleEdition::River).ok() && SampleSurveyOf(SampleEdition::Dam).ok();
}

// --------------------------------------------------------------------------
// Copies

bool CopyFolder(const QString& from, const QString& to, QString* error)
{
    QDir target(to);
    // Emptied first because QFile::copy does not overwrite, and so that no file from an earlier
    // copy survives among the new ones.
    if (target.exists() && !target.removeRecursively()) {
        if (error) *error = QStringLiteral("could not empty ") + to;
        return false;
    }
    QDir().mkpath(to);
    // Hidden entries need their own flag, as AllEntries does not cover them. A folder is listed
    // before its contents, so it exists by the time its files are copied.
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // With from as /a and path as /a/data/x.jpg, rel is data/x.jpg, which keeps the folder
        // layout under the target.
        const QString rel = QDir(from).relativeFilePath(path);
        const QString dest = to + u'/' + rel;
        if (it.fileInfo().isDir()) {
            QDir().mkpath(dest);
        } else if (!QFile::copy(path, dest)) {
            if (error) *error = QStringLiteral("could not copy ") + rel;
            return false;
        }
    }
    return true;
}

SampleDatabases::SampleDatabases(SampleEdition e, bool openHandles)
{
    // Comes before AppConfig is filled in below: a build sets AppConfig for itself and puts the
    // old values back at its end, which would undo the paths of this copy.
    const SampleSurveyBuild& build = SampleSurveyOf(e);
    CloseInputDatabaseHandles();
    if (!build.ok()) {
        error_ = QStringLiteral("the sample survey (%1) was not built: %2").arg(SampleEditionName(e), build.error);
        return;
    }
    // Each object works on its own copy, so a test may change the data without affecting the
    // cached set or other tests. If copying fails, ok_ is not set and AppConfig is left untouched.
    if (!CopyFolder(build.survey.folder, tmp_.path(), &error_)) return;
    survey_ = build.survey;
    survey_.folder = tmp_.path();
    AppConfig.InputDbPath = path(DbRole::Input);
    AppConfig.OutputDbPath = path(DbRole::Output);
    AppConfig.SyukeiDbPath = path(DbRole::Aggregation);
    AppConfig.MasterDbPath = path(DbRole::Master);
    AppConfig.MokurokuDbPath = path(DbRole::Catalog);
    AppConfig.DataPath = dataFolder();
    AppConfig.Systemflag = e == SampleEdition::Dam ? 1 : 0;
    // With openHandles false, the finished copy counts as success and the test opens the databases
    // itself. Otherwise the result of opening them decides.
    ok_ = true;
    if (openHandles) {
        ok_ = OpenInputDatabases();
        if (!ok_) error_ = QStringLiteral("the copied database set could not be opened");
    }
}

// Closes the handles in the destructor body, which runs before the members are destroyed, so the
// databases are no longer open when tmp_ goes.
SampleDatabases::~SampleDatabases() { CloseInputDatabaseHandles(); }

QString SampleDatabases::path(DbRole role) const { return tmp_.file(DatabaseFileName(role)); }

// Ends with a slash like the DataPath set during the build, so a file name can be appended
// directly.
QString SampleDatabases::dataFolder() const { return tmp_.file(QStringLiteral("data")) + u'/'; }

// Puts a copy of the built set into the folder named by FENDLE_TEST_OUTPUT, for example as
// sample-survey-dam, replacing an earlier copy there. Does nothing when the variable is unset or
// empty, or when the set could not be built.
void KeepSampleSurvey(SampleEdition e)
{
    const QString out = qEnvironmentVariable("FENDLE_TEST_OUTPUT");
    if (out.isEmpty()) return;
    const SampleSurveyBuild& build = SampleSurveyOf(e);
    if (!build.ok()) return;
    CopyFolder(build.survey.folder, out + QStringLiteral("/sample-survey-") + SampleEditionName(e));
}

}  // namespace fendle::test
