// A whole fish survey entered as a new user does, in both editions: the
// project created through the project dialog and its header form, the plan
// sheets through the initial-data menu, then districts, periods, rounds,
// spots, methods, results and specimens through the field-survey menu. Each
// window is closed so the menus open the next step; the stored rows of
// every table are checked at the end.

#include "FishSurveyDriver.h"

#include "entry/fish/FishDistrictForm.h"
#include "entry/fish/FishGearSheet.h"
#include "entry/fish/FishLakeRoundForm.h"
#include "entry/fish/FishMethodForm.h"
#include "entry/fish/FishResultForm.h"
#include "entry/fish/FishSpecimenSheet.h"
#include "platform/assist/SpeciesPicker.h"
#include "entry/fish/FishPeriodForm.h"
#include "entry/fish/FishRoundForm.h"
#include "entry/fish/FishSpotForm.h"
#include "foundation/ChangeTracking.h"
#include "platform/ui/FieldEdits.h"
#include "projects/NumberDialog.h"
#include "projects/ProjectHeaderForm.h"
#include "projects/TargetRivers.h"
#include "projects/RiverSections.h"
#include "projects/StaffLists.h"
#include "projects/SurveyPeriods.h"

#include <QLineEdit>
#include <QListWidget>

using namespace fendle;
using namespace fendle::test;

namespace {

// Drives the real windows in the order a new user must follow, because a step's window lists what
// the steps before it saved. Two members carry the state: main is the open main window, code the
// project under test. The helpers that enter data return void, so a failed ASSERT leaves just that
// helper and the test body goes on; that is why the tests ask HasFatalFailure() after a group of
// steps.
class FishSurveyTest : public FishSurveyDriver {
protected:
    // Creates the project through the main window's project dialog and
    // returns its code; the main window lists and selects it.
    int32_t createProject(bool dam)
    {
        // The edition is set twice, here and in the window's constructor, and the two must agree.
        // It is set before the window is built, and later helpers such as rounds(), spots() and
        // specimens() read Systemflag again instead of taking a parameter.
        AppConfig.Systemflag = dam ? 1 : 0;
        main = new MainWindow(dam ? Edition::Dam : Edition::River);
        main->show();
        EXPECT_TRUE(fendle::test::WaitExposed(main));
        shot(main, dam ? QStringLiteral("flow_dam_01_main.png") : QStringLiteral("flow_river_01_main.png"));
        ScriptedMessages boxes;
        boxes.answer(vbOK);  // the final confirmation of the header form
        // Set inside the nested handler. Without it a header form that never opened would go
        // unnoticed here, as the code inside its handler would simply not run.
        bool headerSeen = false;
        // Handlers are registered before the click that opens their dialog: a modal dialog runs
        // its own event loop, so the click does not return until the dialog has closed. The header
        // form's handler is registered from inside the project dialog's for the same reason, and
        // the click that starts it all comes last.
        OnModal<GyomuSet>([&, dam](GyomuSet* set) {
            ChooseText(set->Cmb_Bunya, QStringLiteral("魚類"));
            OnModal<GyomuInput>([&, dam](GyomuInput* f) {
                headerSeen = true;
                ChooseText(f->Cmb_Tiken, QStringLiteral("北海道開発局"));
                ChooseText(f->List_Jimusyo, QStringLiteral("札幌開発建設部"));
                if (dam) {
                    ChooseText(f->Cmb_Syozai, QStringLiteral("北海道"));
                    ChooseText(f->Cmb_Kankatu, QStringLiteral("直轄"));
                    ChooseText(f->Cmb_Dam, QStringLiteral("豊平峡ダム"));
                } else {
                    ChooseText(f->Cmb_Suikei, QStringLiteral("石狩川"));
                    f->List_Kasen->setCurrentRow(0);
                    // setCurrentRow moves the selection but does not emit itemClicked, which
                    // QListWidget sends for a real mouse click. The signal is sent by hand so that
                    // whatever the form does on a click also happens here.
                    Q_EMIT f->List_Kasen->itemClicked(f->List_Kasen->currentItem());
                }
                f->Txt_GName->insert(dam ? QStringLiteral("豊平峡ダム魚類調査") : QStringLiteral("石狩川魚類調査"));
                f->ImNum_Nendo[0]->SetStoredValue(Value(2026));
                f->ImNum_Nendo[1]->SetStoredValue(Value(2026));
                for (QLineEdit* b : {f->Txt_Gyosya, f->Txt_Tantou, f->Txt_Syozoku, f->Txt_Renraku, f->Txt_Tel, f->Txt_FAX, f->Txt_Mail})
                    b->insert(QStringLiteral("試験"));
                ChooseText(f->Cmb_SysSyubetsu, QStringLiteral("その他"));
                shot(f, dam ? QStringLiteral("flow_dam_02_header.png") : QStringLiteral("flow_river_02_header.png"));
                QTest::mouseClick(f->Command1[1], Qt::LeftButton);
                QTest::mouseClick(f->Command1[0], Qt::LeftButton);
            });
            QTest::mouseClick(set->Command2[0], Qt::LeftButton);
            QTest::mouseClick(set->Command1[1], Qt::LeftButton);
        });
        QTest::mouseClick(main->Command1[1], Qt::LeftButton);
        EXPECT_TRUE(headerSeen);
        const QString table = dam ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報");
        // The new project is taken to be the one with the highest code in the edition's own header
        // table. The grid checks below tie that to the window: column 4 of the active row must
        // show the same code. They are EXPECTs because gtest's ASSERT macros need a function that
        // returns void; the caller asserts on the returned code instead.
        const int32_t code = static_cast<int32_t>(number(QStringLiteral("SELECT Max(業務コード) FROM [%1]").arg(table)));
        EXPECT_GT(code, 0);
        EXPECT_GE(main->SS1->ActiveRow(), 1);
        EXPECT_EQ(main->SS1->GetText(4, main->SS1->ActiveRow()), QString::number(code));
        return code;
    }

    // Opens the group data menu of the selected project, then a stage menu.
    All_Main* dataMenu()
    {
        // Works on the row active in the main window, which createProject() has just checked to be
        // the new project.
        QTest::mouseClick(main->Command1[0], Qt::LeftButton);
        return window<All_Main>(QStringLiteral("All_Main"));
    }
    StageMenu* stage(All_Main* m, int index, const QString& name)
    {
        // The index picks the button and the name is the window expected to open. They are
        // separate because button 2 opens Gyo_M_Genti in the river edition and Gyo_M_Genti2 in the
        // dam edition. Callers assert that the result is not null.
        return click<StageMenu>(m->Command1[static_cast<size_t>(index)], name);
    }

    // The plan: a target river (the dam edition has its dam river already),
    // sections or areas, staff.
    void plan(All_Main* m, bool dam)
    {
        // Needs the member code to be set already, since the queries below filter by it. One
        // message recorder serves all the sheets and is not cleared in between, so a message from
        // an early sheet also fails the zero checks of the later ones; the first failure reported
        // is the one to follow.
        StageMenu* menu = stage(m, 0, QStringLiteral("Gyo_M_Keikaku"));
        ASSERT_NE(menu, nullptr);
        ScriptedMessages boxes;
        if (!dam) {
            auto* rivers = click<TTaisyoksn>(menu->Command1(0), QStringLiteral("TTaisyoksn"));
            ASSERT_NE(rivers, nullptr);
            for (int i = 0; i < rivers->Lst_Kasen->count(); ++i)
                if (rivers->Lst_Kasen->item(i)->text() == QStringLiteral("石狩川")) rivers->Lst_Kasen->setCurrentRow(i);
            // Looked up by the item's data, not by its position or text, so reordering the list
            // does not change the choice. If no item had the data 1, findData would give -1 and
            // the box would be left with no selection.
            rivers->Cmb_KKubun->setCurrentIndex(rivers->Cmb_KKubun->findData(1));
            QTest::mouseClick(rivers->Command1[0], Qt::LeftButton);
            EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
            shot(rivers, QStringLiteral("flow_river_03_rivers.png"));
            closeWindow(rivers);
        }
        // Checked in both editions. The river edition has just saved its row in the window above;
        // in the dam edition nothing was entered here, so the row must have come with the creation
        // of the project.
        EXPECT_GE(number(QStringLiteral("SELECT Count(*) FROM T_調査対象河川流域 WHERE 業務コード = ?"), {Value(code)}), 1);

        // Sections are a river-edition step: the dam edition hides the button
        // and its districts take their areas from the master.
        if (!dam) {
            auto* sections = click<GyomuKukan>(menu->Command1(3), QStringLiteral("GyomuKukan"));
            ASSERT_NE(sections, nullptr);
            // The arguments are column, row and list position: the first entry of the list in
            // column 1, row 1. The section's name then goes into column 4 of the same row.
            chooseCell(sections->vaSpread1, 1, 1, 0);
            TypeCell(sections->vaSpread1, 4, 1, QStringLiteral("中流区間"));
            QTest::mouseClick(sections->Command1[0], Qt::LeftButton);
            EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
            shot(sections, QStringLiteral("flow_river_04_sections.png"));
            closeWindow(sections);
        } else {
            EXPECT_FALSE(menu->Command1(3)->isVisible());
        }

        auto* staff = click<All_K_Chosa>(menu->Command1(1), QStringLiteral("All_K_Chosa"));
        ASSERT_NE(staff, nullptr);
        // lakeRound() types this same name into its staff row, so change both together.
        TypeCell(staff->SS_Chosa, 1, 1, QStringLiteral("山田太郎"));
        TypeCell(staff->SS_Chosa, 2, 1, QStringLiteral("北海道調査"));
        QTest::mouseClick(staff->Command1[0], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        closeWindow(staff);

        // The planned methods and gear: a cast net over the districts.
        auto* gear = click<Gyo_Gyogu>(menu->Command1(4), QStringLiteral("Gyo_Gyogu"));
        ASSERT_NE(gear, nullptr);
        chooseCell(gear->vaSpread1, Gyo_Gyogu::ColMethod, 1, 0);
        TypeCell(gear->vaSpread1, Gyo_Gyogu::ColSpec, 1, QStringLiteral("12mm"));
        // No district exists yet at this point, as districts are entered in the later field-survey
        // menu. The number is typed as text and matches the one the tests give district 1
        // afterwards.
        TypeCell(gear->vaSpread1, Gyo_Gyogu::ColDistricts, 1, QStringLiteral("St.1"));
        QTest::mouseClick(gear->Command1[0], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        shot(gear, dam ? QStringLiteral("flow_dam_03_gear.png") : QStringLiteral("flow_river_05_gear.png"));
        closeWindow(gear);
        // rows() gives one string per record with the columns joined by "|". Here that is order
        // number 1, method code 0 for the first entry of the method list, then the mesh and the
        // district text as typed.
        EXPECT_EQ(rows(QStringLiteral("SELECT 整列番号, 魚類調査方法コード, 規格, 地区番号 FROM T_魚類方法 WHERE 業務コード = ?"), {Value(code)}),
                  QStringList{QStringLiteral("1|0|12mm|St.1")});
        closeWindow(menu);
    }

    // Adds district `no` in the district form through the number dialog.
    void addDistrict(Gyo_G_Tiku* f, int no)
    {
        // The number dialog is answered from a handler registered before the click on Command2
        // opens it. Afterwards the shared SurveyContext must point at the new district, so that
        // the fields filled next belong to it; the dam test relies on this when it adds district 2
        // in the same open form.
        OnModal<All_AddData>([no](All_AddData* d) {
            d->imNumber1[0]->SetStoredValue(Value(no));
            QTest::mouseClick(d->Command1[0], Qt::LeftButton);
        });
        QTest::mouseClick(f->Command2, Qt::LeftButton);
        EXPECT_EQ(SurveyContext.調査地区, no);
    }
    void fillDistrict(Gyo_G_Tiku* f, bool lake, const QString& number, const QString& name)
    {
        // Fills the district that addDistrict() has just made current. QComboBox emits activated
        // when a user chooses, not when setCurrentIndex is called, so the signal is sent by hand
        // here and throughout this class. A disabled or empty list is skipped, as there would be
        // no item 0 to announce.
        if (f->Cmb_Judan_Kubun->isEnabled() && f->Cmb_Judan_Kubun->count() > 0) {
            f->Cmb_Judan_Kubun->setCurrentIndex(0);
            Q_EMIT f->Cmb_Judan_Kubun->activated(0);
        }
        // A click toggles the box, so it is clicked just when its state differs from the wanted
        // one. For a lake district with the box already ticked, a click would untick it. A hidden
        // box is left as it is.
        if (f->Check1->isVisible() && f->Check1->isChecked() != lake) f->Check1->click();
        typeBox(f->Text3, number);
        typeBox(f->Text4, name);
        if (!lake) {
            f->imNumber1[0]->SetStoredValue(Value(10.0));
            f->imNumber1[1]->SetStoredValue(Value(12.5));
        }
    }
    // Periods of the river-type districts: one spring round.
    void periods(StageMenu* genti)
    {
        ScriptedMessages boxes;
        auto* f = click<JikiItiran>(genti->Command1(12), QStringLiteral("Gyo_Tei_Ryo_JikiItiran"));
        ASSERT_NE(f, nullptr);
        // Row 1 is made the active one before the season and period boxes are filled, so that the
        // entries go to the first line of the list.
        f->SS_List->SetActiveCell(1, 1);
        f->Cmb_Kisetu->setCurrentIndex(f->Cmb_Kisetu->findText(QStringLiteral("春季")));
        typeBox(f->Txt_Jiki, QStringLiteral("2026年5月"));
        // Calls the save directly to get its result, and asserts on it because the round entered
        // next builds on the period. The save could fail without a message, so the text of the
        // last message is read only if there is one.
        ASSERT_TRUE(f->SaveClicked()) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        closeWindow(f);
    }
    // Saves the season of every listed river-type round.
    void rounds(StageMenu* genti)
    {
        ScriptedMessages boxes;
        auto* f = click<Gyo_G_Kai>(genti->Command1(1), QStringLiteral("Gyo_G_Kai"));
        ASSERT_NE(f, nullptr);
        // Nothing in these tests adds a river-type round by hand. The window must list one by
        // itself once the district and its period are saved, which is why rounds() has to follow
        // periods().
        ASSERT_GE(f->SS_Kai->MaxRows(), 1);
        f->SS_Kai->SetActiveCell(3, 1);
        const int i = f->Combo3->findText(QStringLiteral("春季"));
        // findText gives -1 for a missing text. Stopping here keeps that -1 from being sent on
        // through activated as if it were a choice. The entry chosen is the one stored later as
        // season code 1.
        ASSERT_GE(i, 0);
        f->Combo3->setCurrentIndex(i);
        Q_EMIT f->Combo3->activated(i);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        shot(f, AppConfig.Systemflag ? QStringLiteral("flow_dam_06_rounds.png") : QStringLiteral("flow_river_06_rounds.png"));
        closeWindow(f);
    }

    // The lake periods of the dam edition: one autumn round.
    void lakePeriods(StageMenu* genti)
    {
        ScriptedMessages boxes;
        auto* f = click<Gyo_JikiItiran_Dam>(genti->Command1(14), QStringLiteral("Gyo_JikiItiran_Dam"));
        ASSERT_NE(f, nullptr);
        f->SS_List->SetActiveCell(1, 1);
        const int i = f->Cmb_Kisetu->findText(QStringLiteral("秋季"));
        // The same guard as in rounds(). The autumn entry is the one the dam test expects back as
        // season code 4 in the lake's round table.
        ASSERT_GE(i, 0);
        f->Cmb_Kisetu->setCurrentIndex(i);
        Q_EMIT f->Cmb_Kisetu->activated(i);
        typeBox(f->Txt_Jiki, QStringLiteral("2026年10月"));
        typeBox(f->Txt_Konkyo, QStringLiteral("秋の定期調査"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        closeWindow(f);
    }
    // The lake round: dates, weather, one staff row, a two-depth profile.
    void lakeRound(StageMenu* genti)
    {
        ScriptedMessages boxes;
        auto* f = click<Gyo_G_Kai_Dam>(genti->Command1(15), QStringLiteral("Gyo_G_Kai_Dam"));
        ASSERT_NE(f, nullptr);
        f->Combo3->setCurrentIndex(0);
        Q_EMIT f->Combo3->activated(0);
        typeBox(f->imDate1[0], QStringLiteral("2026/10/05"));
        typeBox(f->imTime1[0], QStringLiteral("09:30"));
        f->Combo1->setCurrentIndex(0);
        Q_EMIT f->Combo1->activated(0);
        f->Combo2->setCurrentIndex(0);
        Q_EMIT f->Combo2->activated(0);
        // A list cell takes three steps: make it active, point the grid's Col and Row at it, then
        // select the entry. SetTypeComboBoxCurSel takes no cell of its own, so it works on the one
        // Col and Row name. ComboSelChange is then emitted by hand to tell the form.
        f->SS_Tanto->SetActiveCell(1, 1);
        f->SS_Tanto->SetCol(1);
        f->SS_Tanto->SetRow(1);
        f->SS_Tanto->SetTypeComboBoxCurSel(0);
        Q_EMIT f->SS_Tanto->ComboSelChange(1, 1);
        TypeCell(f->SS_Tanto, 2, 1, QStringLiteral("山田太郎"));
        // Two lines of the profile, with the depth in column 1 and the reading in column 2: 16.5
        // at 0.5, then 8 at 10.
        TypeCell(f->vaSpread1, 1, 1, QStringLiteral("0.5"));
        TypeCell(f->vaSpread1, 2, 1, QStringLiteral("16.5"));
        TypeCell(f->vaSpread1, 1, 2, QStringLiteral("10"));
        TypeCell(f->vaSpread1, 2, 2, QStringLiteral("8"));
        // This save does more than store the round. The dam test expects it to have made the
        // lake's spot 1 as well, and methods() and results() for the lake need that spot in their
        // lists.
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        shot(f, QStringLiteral("flow_dam_07_lakeround.png"));
        closeWindow(f);
    }

    // One spot of the river-type round, with its habitat, bed and date,
    // added through the number dialog.
    void spots(StageMenu* genti)
    {
        ScriptedMessages boxes;
        auto* f = click<Gyo_G_Kasyo>(genti->Command1(2), QStringLiteral("Gyo_G_Kasyo"));
        ASSERT_NE(f, nullptr);
        // The dialog takes the first entry of its two lists, so a district and a round must have
        // been saved before. Spot number 1 then has to appear as the single row of the grid; a
        // dialog that was refused would leave the grid without it.
        OnModal<All_AddData>([](All_AddData* d) {
            d->Combo1[2]->setCurrentIndex(0);
            d->Combo2->setCurrentIndex(0);
            d->imNumber1[2]->SetStoredValue(Value(1));
            QTest::mouseClick(d->Command1[0], Qt::LeftButton);
        });
        QTest::mouseClick(f->Command2, Qt::LeftButton);
        ASSERT_EQ(f->SS_Kasyo->MaxRows(), 1);
        f->Combo7->setCurrentIndex(0);
        Q_EMIT f->Combo7->activated(0);
        f->Combo6->setCurrentIndex(1);
        Q_EMIT f->Combo6->activated(1);
        typeBox(f->imDate1[0], QStringLiteral("2026/05/20"));
        // Comes back as the 水深 value 35 in the river test's spot query.
        typeBox(f->ImNumber5, QStringLiteral("35"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        shot(f, AppConfig.Systemflag ? QStringLiteral("flow_dam_08_spot.png") : QStringLiteral("flow_river_07_spot.png"));
        closeWindow(f);
    }

    static void chooseMethodCell(SpreadGrid* g, int row, int position)
    {
        // Position counts from 0, while rows and columns count from 1. Both ComboSelChange and
        // Change are emitted, as the form may act on either, and the pending events are processed
        // before the caller types into the other columns of the row.
        g->SetActiveCell(Gyo_G_Hohou::ColMethod, row);
        g->SetCol(Gyo_G_Hohou::ColMethod);
        g->SetRow(row);
        g->SetTypeComboBoxCurSel(position);
        Q_EMIT g->ComboSelChange(Gyo_G_Hohou::ColMethod, row);
        Q_EMIT g->Change(Gyo_G_Hohou::ColMethod, row);
        QApplication::processEvents();
    }
    // A cast net with its mesh, hem and throws for the unit chosen at opening.
    void methods(StageMenu* genti, bool lake)
    {
        ScriptedMessages boxes;
        const QString name = lake ? QStringLiteral("Gyo_G_Hohou_Dam") : QStringLiteral("Gyo_G_Hohou");
        // One form class serves both kinds of district; the button and the window name decide
        // which one opens. The unit list must not be empty: its row comes from spots() for the
        // river type and from lakeRound() for the lake, so those steps have to run first.
        auto* f = click<Gyo_G_Hohou>(genti->Command1(lake ? 17 : 4), name);
        ASSERT_NE(f, nullptr);
        ASSERT_GE(f->SS_Kasyo->MaxRows(), 1);
        chooseMethodCell(f->vaSpread1, 1, 0);  // 投網
        TypeCell(f->vaSpread1, Gyo_G_Hohou::ColGear, 1, QStringLiteral("径4m"));
        // Column 5 is read back as 規格_数1 (12) and column 17 as 努力量_数1 (10) in the river test's
        // method query. The numbers differ from one another so that a value stored in the wrong
        // column shows.
        TypeCell(f->vaSpread1, 5, 1, QStringLiteral("12"));
        TypeCell(f->vaSpread1, 7, 1, QStringLiteral("4.5"));
        TypeCell(f->vaSpread1, 17, 1, QStringLiteral("10"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        shot(f, (AppConfig.Systemflag ? QStringLiteral("flow_dam_") : QStringLiteral("flow_river_")) + name + QStringLiteral(".png"));
        closeWindow(f);
    }
    // Two species of the unit's net: one typed, one taken from the input
    // assistant with Ctrl+E (the picker stands in for a person's choice).
    void results(StageMenu* genti, bool lake, const QString& typed, const QString& picked)
    {
        ScriptedMessages boxes;
        const QString name = lake ? QStringLiteral("Gyo_G_Kekka_Dam") : QStringLiteral("Gyo_G_Kekka");
        // Shared by both kinds of district in the same way as methods(), and run after it, since
        // the stored results point to a method row through 方法ID.
        auto* f = click<Gyo_G_Kekka>(genti->Command1(lake ? 18 : 3), name);
        ASSERT_NE(f, nullptr);
        ASSERT_GE(f->SS_Kasyo->MaxRows(), 1);
        TypeCell(f->vaSpread1, Gyo_G_Kekka::ColName, 1, typed);
        TypeCell(f->vaSpread1, Gyo_G_Kekka::ColCount, 1, QStringLiteral("3"));
        ASSERT_TRUE(InputAssist);
        // The answer is set before the key is sent, because the assistant is asked while the key
        // is being handled. KeyDown carries no cell, so row 2 must be the active one first. The 2
        // passed with the key is the Ctrl of Ctrl+E.
        InputAssist->Pick(picked);
        f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColName, 2);
        int key = Qt::Key_E;
        Q_EMIT f->vaSpread1->KeyDown(key, 2);
        EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Kekka::ColName, 2), picked);
        TypeCell(f->vaSpread1, Gyo_G_Kekka::ColCount, 2, QStringLiteral("5"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        shot(f, (AppConfig.Systemflag ? QStringLiteral("flow_dam_") : QStringLiteral("flow_river_")) + name + QStringLiteral(".png"));
        closeWindow(f);
    }
    static void putSpecimen(Gyo_Hyo_Kanri* f, int col, int row, const QString& text)
    {
        // SetText changes the cell, and Change is then emitted by hand with the same column and
        // row, standing in for the end of a person's edit.
        f->SS1->SetActiveCell(col, row);
        f->SS1->SetText(col, row, text);
        Q_EMIT f->SS1->Change(col, row);
    }
    static void chooseSpecimen(Gyo_Hyo_Kanri* f, int col, int row, int index)
    {
        // The list-cell counterpart of putSpecimen(). The index counts from 0 in the cell's own
        // list, so 0 needs a list with at least one entry.
        f->SS1->SetActiveCell(col, row);
        f->SS1->SetRow(row);
        f->SS1->SetCol(col);
        f->SS1->SetTypeComboBoxCurSel(index);
        Q_EMIT f->SS1->ComboSelChange(col, row);
        Q_EMIT f->SS1->Change(col, row);
    }
    // The register: fetched from the results, completed, one row by hand.
    void specimens(StageMenu* genti, int fetched)
    {
        // The parameter is the number of different species in the saved results, not the number of
        // result rows. With アユ and ウグイ in the river type and ワカサギ and ウグイ in the lake, four rows
        // give three species.
        ScriptedMessages boxes;
        auto* f = click<Gyo_Hyo_Kanri>(genti->Command1(6), QStringLiteral("Gyo_Hyo_Kanri"));
        ASSERT_NE(f, nullptr);
        QTest::mouseClick(f->Command3, Qt::LeftButton);
        // The extra row is the blank one at the end, which takes the species entered by hand. With
        // two species fetched the grid has three rows, and row 3 becomes カジカ.
        ASSERT_EQ(f->SS1->MaxRows(), fetched + 1);
        const bool dam = AppConfig.Systemflag != 0;
        for (int row = 1; row <= fetched + 1; ++row) {
            if (row == fetched + 1) putSpecimen(f, Gyo_Hyo_Kanri::ColSpecies, row, QStringLiteral("カジカ"));
            if (!dam) putSpecimen(f, Gyo_Hyo_Kanri::ColStorage, row, QStringLiteral("B-%1").arg(row));
            // The number is padded with zeros to three digits, so row 1 gives F-001. The river
            // test expects these exact strings back.
            putSpecimen(f, Gyo_Hyo_Kanri::ColSpecimen, row, QStringLiteral("F-%1").arg(row, 3, 10, QLatin1Char('0')));
            chooseSpecimen(f, Gyo_Hyo_Kanri::ColDistrict, row, 0);
            putSpecimen(f, Gyo_Hyo_Kanri::ColCatchDate, row, QStringLiteral("2026/05/20"));
            putSpecimen(f, Gyo_Hyo_Kanri::ColIdentDate, row, QStringLiteral("2026/06/10"));
            chooseSpecimen(f, Gyo_Hyo_Kanri::ColCollector, row, 0);
            chooseSpecimen(f, Gyo_Hyo_Kanri::ColIdentifier, row, 0);
        }
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        shot(f, dam ? QStringLiteral("flow_dam_specimens.png") : QStringLiteral("flow_river_specimens.png"));
        closeWindow(f);
    }

    // What every saved survey table of the project must show: its rows keyed
    // by the 32-bit project code, catalog codes left for the name check, the
    // entry order of the results, and a stamp per written table.
    void checkStoredSurvey(const QStringList& tables)
    {
        // Both result tables are queried in either edition. The checks count offending rows, so
        // they also pass on a table with no rows for the project, as with the lake table in the
        // river edition; that the rows exist is proved by the queries in the tests themselves.
        for (const QString& t : tables) EXPECT_TRUE(HasTableStamp(t, code)) << t.toStdString();
        for (const QString& t : {QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査結果_ダム湖")}) {
            const QString mine = QStringLiteral(" FROM [%1] WHERE 調査設定ID IN (SELECT 調査設定ID FROM T_魚類調査設定 WHERE 業務コード = ?)").arg(t);
            EXPECT_EQ(number(QStringLiteral("SELECT Count(*)") + mine + QStringLiteral(" AND (目録階層コード IS NOT NULL OR 種コード IS NOT NULL)"), {Value(code)}), 0) << t.toStdString();
            // 入力順2 numbers each unit's rows 1..n in grid order.
            EXPECT_EQ(number(QStringLiteral("SELECT Count(*)") + mine + QStringLiteral(" AND 入力順2 IS NULL"), {Value(code)}), 0) << t.toStdString();
        }
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_魚類標本管理表 WHERE 業務コード = ? AND 種コード IS NOT NULL"), {Value(code)}), 0);
    }

    // A QPointer turns null when the window is destroyed, so it never holds a dangling address.
    QPointer<MainWindow> main;
    // Stays 0 until the test stores the result of createProject() here. That method has a local
    // variable of the same name and does not set this one, and with 0 the queries by project would
    // look for the wrong project.
    int32_t code = 0;
};

TEST_F(FishSurveyTest, RiverEditionSurveyFromANewProjectToItsResults)
{
    code = createProject(false);
    ASSERT_GT(code, 0);
    All_Main* m = dataMenu();
    ASSERT_NE(m, nullptr);
    shot(m, QStringLiteral("flow_river_03_datamenu.png"));
    plan(m, false);
    ASSERT_FALSE(HasFatalFailure());
    // The button for the field-survey menu, which has to be usable once the plan has been entered.
    EXPECT_TRUE(m->Command1[2]->isEnabled());

    StageMenu* genti = stage(m, 2, QStringLiteral("Gyo_M_Genti"));
    ASSERT_NE(genti, nullptr);
    {
        // The braces end this message recorder before periods() makes its own.
        ScriptedMessages boxes;
        auto* f = click<Gyo_G_Tiku>(genti->Command1(0), QStringLiteral("Gyo_G_Tiku"));
        ASSERT_NE(f, nullptr);
        addDistrict(f, 1);
        fillDistrict(f, false, QStringLiteral("St.1"), QStringLiteral("石狩大橋"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        shot(f, QStringLiteral("flow_river_05_district.png"));
        closeWindow(f);
    }
    // The order is fixed by the data: the period gives the round, the round takes the spot, the
    // method and the results belong to the spot, and the register is fetched from the results.
    // Moving a step forward would leave its window with an empty list.
    periods(genti);
    rounds(genti);
    spots(genti);
    methods(genti, false);
    results(genti, false, QStringLiteral("アユ"), QStringLiteral("ウグイ"));
    specimens(genti, 2);
    ASSERT_FALSE(HasFatalFailure());

    // Stored: the district and its round, each table stamped for the project.
    EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, Flag, 地区番号, 地区名 FROM T_魚類調査地区 WHERE 業務コード = ?"), {Value(code)}),
              QStringList{QStringLiteral("1|0|St.1|石狩大橋")});
    EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 季節コード FROM T_魚類調査回 WHERE 業務コード = ?"), {Value(code)}),
              QStringList{QStringLiteral("1|1|1")});
    EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 箇所番号, GISリンクキー, 水深 FROM T_魚類調査箇所 WHERE 業務コード = ?"), {Value(code)}),
              QStringList{QStringLiteral("1|1|1|RGN0001|35")});
    EXPECT_EQ(rows(QStringLiteral("SELECT s.調査地区, s.調査回, s.箇所番号, m.魚類調査方法コード, m.捕獲方法, m.規格_数1, m.努力量_数1 FROM T_魚類調査方法 m "
                                  "JOIN T_魚類調査設定 s ON s.調査設定ID = m.調査設定ID WHERE s.業務コード = ?"),
                   {Value(code)}),
              QStringList{QStringLiteral("1|1|1|0|径4m|12|10")});
    // 入力順2 both orders the rows and is part of the expected text: the typed species is 1 and the
    // one picked with the assistant is 2, as in the grid. Both carry the key of the spot they were
    // caught at.
    EXPECT_EQ(rows(QStringLiteral("SELECT r.種名, r.個体数, r.入力順2, r.GISリンクキー, r.方法ID = m.方法ID FROM T_魚類調査結果 r JOIN T_魚類調査方法 m "
                                  "ON m.方法ID = r.方法ID JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ? ORDER BY r.入力順2"),
                   {Value(code)}),
              (QStringList{QStringLiteral("アユ|3|1|RGN0001|1"), QStringLiteral("ウグイ|5|2|RGN0001|1")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT 整列番号, 標本番号, 種名 FROM T_魚類標本管理表 WHERE 業務コード = ? ORDER BY 整列番号"), {Value(code)}),
              (QStringList{QStringLiteral("1|F-001|アユ"), QStringLiteral("2|F-002|ウグイ"), QStringLiteral("3|F-003|カジカ")}));
    checkStoredSurvey({QStringLiteral("T_調査対象河川流域"), QStringLiteral("T_区間設定"), QStringLiteral("T_調査担当者"), QStringLiteral("T_魚類方法"),
                       QStringLiteral("T_魚類調査地区"), QStringLiteral("T_魚類時期設定"), QStringLiteral("T_魚類調査回"), QStringLiteral("T_魚類調査箇所"),
                       QStringLiteral("T_魚類調査方法"), QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類標本管理表")});
}

TEST_F(FishSurveyTest, DamEditionSurveyWithARiverTypeAndALakeDistrict)
{
    code = createProject(true);
    ASSERT_GT(code, 0);
    All_Main* m = dataMenu();
    ASSERT_NE(m, nullptr);
    plan(m, true);
    ASSERT_FALSE(HasFatalFailure());

    StageMenu* genti = stage(m, 2, QStringLiteral("Gyo_M_Genti2"));
    ASSERT_NE(genti, nullptr);
    shot(genti, QStringLiteral("flow_dam_04_fieldmenu.png"));
    {
        ScriptedMessages boxes;
        auto* f = click<Gyo_G_Tiku>(genti->Command1(0), QStringLiteral("Gyo_G_Tiku"));
        ASSERT_NE(f, nullptr);
        // District 1: a river-type district on an inflowing river.
        addDistrict(f, 1);
        // The district's kind is chosen before fillDistrict() runs, because that helper looks at
        // which fields are enabled and visible and must see the form as this choice leaves it.
        f->Combo5->setCurrentIndex(0);
        Q_EMIT f->Combo5->activated(0);
        fillDistrict(f, false, QStringLiteral("St.1"), QStringLiteral("流入河川上流"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        // District 2: the lake.
        addDistrict(f, 2);
        f->Combo5->setCurrentIndex(1);
        Q_EMIT f->Combo5->activated(1);
        fillDistrict(f, true, QStringLiteral("St.2"), QStringLiteral("湖心"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        shot(f, QStringLiteral("flow_dam_05_districts.png"));
        closeWindow(f);
    }
    periods(genti);
    lakePeriods(genti);
    rounds(genti);
    // Has to come before spots(). The lake's spot takes DGN0001 when this round is saved, and the
    // river-type spot added next takes DGN0002; the other way round, the keys expected below would
    // be swapped.
    lakeRound(genti);
    spots(genti);
    methods(genti, false);
    methods(genti, true);
    results(genti, false, QStringLiteral("アユ"), QStringLiteral("ウグイ"));
    results(genti, true, QStringLiteral("ワカサギ"), QStringLiteral("ウグイ"));
    // Four results were entered, but ウグイ occurs in both kinds of district and is fetched once,
    // which leaves three. The row added by hand makes the register four rows long.
    specimens(genti, 3);
    ASSERT_FALSE(HasFatalFailure());

    // The second column is the Flag that tells the kinds of district apart: 0 for the river type,
    // 1 for the lake.
    EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, Flag, 地区番号, 地区名 FROM T_魚類調査地区 WHERE 業務コード = ? ORDER BY 調査地区"), {Value(code)}),
              (QStringList{QStringLiteral("1|0|St.1|流入河川上流"), QStringLiteral("2|1|St.2|湖心")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 季節コード FROM T_魚類調査回 WHERE 業務コード = ?"), {Value(code)}),
              QStringList{QStringLiteral("1|1|1")});
    EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 季節コード, 調査年月日1 FROM T_魚類調査回_ダム湖 WHERE 業務コード = ?"), {Value(code)}),
              QStringList{QStringLiteral("2|1|4|2026/10/05")});
    // The lake round made the lake's spot 1 with its map key.
    EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 箇所番号, GISリンクキー FROM T_魚類調査箇所_ダム湖 WHERE 業務コード = ?"), {Value(code)}),
              QStringList{QStringLiteral("2|1|1|DGN0001")});
    // The river-type spot continues the dam edition's shared key sequence.
    EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 箇所番号, GISリンクキー FROM T_魚類調査箇所 WHERE 業務コード = ?"), {Value(code)}),
              QStringList{QStringLiteral("1|1|1|DGN0002")});
    // Two rounds were saved, one for district 1 and one for the lake, and this table holds both.
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_魚類調査回状況 WHERE 業務コード = ?"), {Value(code)}), 2);
    // The lake's results carry the lake spot's key; the river-type district's its own.
    EXPECT_EQ(rows(QStringLiteral("SELECT r.種名, r.入力順2, r.GISリンクキー FROM T_魚類調査結果_ダム湖 r JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID "
                                  "WHERE s.業務コード = ? ORDER BY r.入力順2"),
                   {Value(code)}),
              (QStringList{QStringLiteral("ワカサギ|1|DGN0001"), QStringLiteral("ウグイ|2|DGN0001")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT r.種名, r.GISリンクキー FROM T_魚類調査結果 r JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID "
                                  "WHERE s.業務コード = ? ORDER BY r.入力順2"),
                   {Value(code)}),
              (QStringList{QStringLiteral("アユ|DGN0002"), QStringLiteral("ウグイ|DGN0002")}));
    // The register fetched each species once over both kinds of district.
    EXPECT_EQ(rows(QStringLiteral("SELECT 種名 FROM T_魚類標本管理表 WHERE 業務コード = ? ORDER BY 整列番号"), {Value(code)}),
              (QStringList{QStringLiteral("アユ"), QStringLiteral("ウグイ"), QStringLiteral("ワカサギ"), QStringLiteral("カジカ")}));
    // T_区間設定 is not in this list, unlike in the river test, because plan() enters no sections in
    // the dam edition. The lake's period, round, method and result tables are added.
    checkStoredSurvey({QStringLiteral("T_調査担当者"), QStringLiteral("T_魚類方法"), QStringLiteral("T_魚類調査地区"), QStringLiteral("T_魚類時期設定"),
                       QStringLiteral("T_魚類時期設定_ダム湖"), QStringLiteral("T_魚類調査回"), QStringLiteral("T_魚類調査回_ダム湖"),
                       QStringLiteral("T_魚類調査箇所"), QStringLiteral("T_魚類調査方法"), QStringLiteral("T_魚類調査方法_ダム湖"),
                       QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査結果_ダム湖"), QStringLiteral("T_魚類標本管理表")});
}

}  // namespace
