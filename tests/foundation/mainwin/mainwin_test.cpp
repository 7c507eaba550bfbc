// The main windows driven as a person uses them: the survey-item boxes, the
// project list with its order and colours, the buttons with the child-window
// protocol and the notices of windows not built yet, and the state written
// back at exit.

#include "foundation/mainwin/MainWindowFixture.h"

#include "foundation/ErrorBox.h"
#include "support/TestEnv.h"
#include "foundation/FormStack.h"
#include "foundation/MainWindow.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/Startup.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/SpreadGrid.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QHeaderView>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TempFolder;
using fendle::test::TestDatabases;
using fendle::test::MainWindowFixture;

namespace {

// Tests insert their projects and set AppConfig before open(), because the boxes, the list and the
// active row are checked as soon as the window is shown.
class MainWindowTest : public MainWindowFixture {
protected:
    // A river project; returns its code.
    int32_t river(int32_t code, int year, int bunya, int syubetu, const QString& name)
    {
        // Bureau, office, water system and river are the same for every project, so tests differ
        // only in the arguments. The management number is built from year and code: 2014 and 40000
        // give R2014_40000.
        db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 業務名, 地整コード, 事務所コード, 水系コード, 河川コード, "
                                          "調査年度, 分野コード, 種別コード, 調査管理番号) VALUES (?, ?, 83, 8301, 12, 100, ?, ?, ?, ?)"),
                           {code, name, year, bunya, syubetu, QStringLiteral("R%1_%2").arg(year).arg(code)});
        // Handed back so that a dialog callback can insert a project and store its code in
        // CurrentGyomu in one statement.
        return code;
    }
    // The project codes in display order, read from column 4. Grid rows count from 1 and GetText
    // takes the column before the row. The window must be open; an empty grid gives an empty list.
    QStringList codes() const
    {
        QStringList out;
        for (int r = 1; r <= window->SS1->MaxRows(); ++r) out << window->SS1->GetText(4, r);
        return out;
    }
    QString screenshot(const QString& name)
    {
        // The picture goes into the temporary program folder first, and KeepOutput is then given
        // that path.
        const QString path = prog.file(name);
        window->grab().save(path);
        test::KeepOutput(path, name);
        return path;
    }
};

TEST_F(MainWindowTest, FirstRunWithTheDefaultBoxesListsNothingAndDisablesDataEditing)
{
    // One project exists, so the empty list below comes from the unticked boxes and not from an
    // empty table.
    river(1, 2016, 1, 1, QStringLiteral("魚類調査"));
    // Six characters for seven boxes: the last box has no character of its own and must come up
    // unticked like the others.
    AppConfig.BCode = QStringLiteral("000000");
    open(Edition::River);
    ASSERT_EQ(window->Che_Bunya.size(), 7u);
    for (QCheckBox* b : window->Che_Bunya) EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(window->SS1->MaxRows(), 0);
    EXPECT_FALSE(window->Command1[0]->isEnabled());
    EXPECT_TRUE(window->Command1[1]->isEnabled());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Fendle入出力システム[河川版]"));
    EXPECT_TRUE(window->Label1->text().startsWith(QStringLiteral("Ver ")));

    // the other buttons still work, with the zero context
    ScriptedMessages boxes;
    // With no project listed the context still gets filled: the code is 0 and the two names are
    // the text "0", not empty strings.
    QTest::mouseClick(window->Command1[5], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Sys_Menu")));
    EXPECT_EQ(SurveyContext.業務コード, 0);
    EXPECT_EQ(SurveyContext.調査項目名, QStringLiteral("0"));
    EXPECT_EQ(SurveyContext.業務名, QStringLiteral("0"));
}

TEST_F(MainWindowTest, BoxesFollowBCodeAndAnEmptyBCodeTicksAll)
{
    struct Case {
        Edition e;
        QString bcode;
        QString ticked;
    };
    // Each character stands for the box at its position. A string that is too short leaves the
    // remaining boxes unticked: "1" gives 1000000, and seven ones in the dam edition leave the
    // eighth box off. Only an empty string ticks them all.
    for (const Case& c : {Case{Edition::River, QStringLiteral("1010001"), QStringLiteral("1010001")},
                          Case{Edition::River, QStringLiteral("1"), QStringLiteral("1000000")},
                          Case{Edition::River, QString(), QStringLiteral("1111111")},
                          Case{Edition::Dam, QStringLiteral("1111111"), QStringLiteral("11111110")},
                          Case{Edition::Dam, QString(), QStringLiteral("11111111")}}) {
        SCOPED_TRACE(c.bcode.toStdString());
        AppConfig.BCode = c.bcode;
        open(c.e);
        QString t;
        for (QCheckBox* b : window->Che_Bunya) t += b->isChecked() ? u'1' : u'0';
        EXPECT_EQ(t, c.ticked);
        // The window is deleted directly instead of through the exit button, which would also
        // close the databases the next case needs. The QPointer turns null, so after the last case
        // TearDown has no window left to delete.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete window.data();
    }
}

TEST_F(MainWindowTest, ProjectsOfTheTickedItemsNewestYearFirstColouredByItem)
{
    // The years, items and codes are mixed on purpose, so that insertion order cannot pass for the
    // expected order. Projects 5 and 6 belong to unticked items; 6 shares group 3 with the plants
    // but is a base map through its kind 2.
    river(1, 2015, 1, 1, QStringLiteral("魚類2015"));
    river(2, 2016, 3, 1, QStringLiteral("植物2016"));
    river(3, 2016, 1, 1, QStringLiteral("魚類2016a"));
    river(4, 2016, 1, 1, QStringLiteral("魚類2016b"));
    river(5, 2016, 2, 1, QStringLiteral("底生2016"));
    river(6, 2016, 3, 2, QStringLiteral("基図2016"));
    // A signed 16-bit integer ends at 32767, so 40000 kept in one would come back as -25536.
    river(40000, 2014, 3, 1, QStringLiteral("植物2014"));  // a code past 16 bits
    AppConfig.BCode = QStringLiteral("1010000");             // fish and plants
    open(Edition::River);
    // Newest year first, then by item, then the higher code first: 2016 gives 4 and 3 (fish)
    // before 2 (plants), followed by 1 from 2015 and 40000 from 2014.
    EXPECT_EQ(codes(), QStringList({QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1"),
                                    QStringLiteral("40000")}));
    EXPECT_EQ(window->SS1->GetText(1, 1), QStringLiteral("魚類"));
    EXPECT_EQ(window->SS1->GetText(2, 1), QStringLiteral("2016"));
    EXPECT_EQ(window->SS1->GetText(3, 3), QStringLiteral("植物2016"));
    EXPECT_EQ(window->SS1->BackColorAt(1, 1), QColor(0xC0, 0xFF, 0xFF));
    EXPECT_EQ(window->SS1->BackColorAt(3, 3), QColor(0x80, 0xFF, 0x80));
    EXPECT_TRUE(window->Command1[0]->isEnabled());

    // ticking the base map adds its projects; the list is rebuilt on each click
    QTest::mouseClick(window->Che_Bunya[6], Qt::LeftButton);
    EXPECT_TRUE(codes().contains(QStringLiteral("6")));
    // The list index counts from 0 and the grid from 1, hence the added one.
    const int row6 = static_cast<int>(codes().indexOf(QStringLiteral("6"))) + 1;
    // Group 3 again, yet with a colour and name of its own: the kind decides as well as the group,
    // or this row would look like plants.
    EXPECT_EQ(window->SS1->BackColorAt(1, row6), QColor(0xDE, 0xFE, 0xDF));
    EXPECT_EQ(window->SS1->GetText(1, row6), QStringLiteral("環境基図"));
    QTest::mouseClick(window->Che_Bunya[0], Qt::LeftButton);  // fish off
    EXPECT_EQ(codes(), QStringList({QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("40000")}));

    // a 32-bit project key reaches the context and the open project
    window->SS1->SetActiveCell(1, 3);
    // With fish off the list is 2, 6, 40000, so the active row 3 is the project with the large
    // code.
    ScriptedMessages boxes;
    QTest::mouseClick(window->Command1[4], Qt::LeftButton);
    EXPECT_EQ(SurveyContext.業務コード, 40000);
    EXPECT_EQ(CurrentGyomu.業務コード, 40000);
    // The inserted row holds only bureau code 83; the name has to be looked up from it.
    EXPECT_EQ(CurrentGyomu.地整名, QStringLiteral("関東地方整備局"));
    EXPECT_EQ(CurrentGyomu.調査管理番号, QStringLiteral("R2014_40000"));
    screenshot(QStringLiteral("TovMain.png"));
}

TEST_F(MainWindowTest, ButtonsPushTheStackAndOpenTheirWindowOrItsNotice)
{
    river(7, 2016, 1, 1, QStringLiteral("魚類"));
    AppConfig.BCode = QString();
    open(Edition::River);

    // a built window: the main window is disabled while it is open
    QPointer<FormStackWindow> child;
    // The name has to match the one the button asks for, and TearDown unregisters it so that later
    // tests get the notice again. The QPointer shows whether the factory really ran.
    RegisterModelessWindow(QStringLiteral("Master"), [&] {
        child = new FormStackWindow;
        child->setWindowTitle(QStringLiteral("マスタ"));
        return child.data();
    });
    QTest::mouseClick(window->Command1[3], Qt::LeftButton);
    ASSERT_TRUE(child);
    // The stack holds the window to return to, not the child: the main window is at the bottom and
    // the depth is 1.
    EXPECT_EQ(FormStack().at(0), window.data());
    EXPECT_EQ(FormStackDepth(), 1);
    EXPECT_FALSE(window->isEnabled());
    child->close();
    // The event loop runs until the stack is empty again, with the guard time as the limit.
    EXPECT_TRUE(QTest::qWaitFor([] { return FormStackDepth() == 0; }, test::kHangGuardMs));
    EXPECT_EQ(FormStackDepth(), 0);
    EXPECT_TRUE(window->isEnabled());

    // windows of later work: a notice names each, nothing stays disabled
    struct Case {
        int button;
        const char* name;
    };
    // Button 3 is left out because its window was registered above and would open instead of
    // giving a notice.
    for (const Case& c : {Case{0, "All_Main"}, Case{1, "GyomuSet"}, Case{2, "DBun_Catalog"}, Case{4, "Add_Main"},
                          Case{5, "Sys_Menu"}}) {
        // A fresh recorder for each button, so a count of 1 means one notice for this click.
        ScriptedMessages boxes;
        QTest::mouseClick(window->Command1[static_cast<size_t>(c.button)], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1) << c.name;
        EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(c.name))) << boxes.last().text.toStdString();
        EXPECT_EQ(boxes.last().icon(), vbInformation);
        // Where no window opens, the push onto the stack must be undone, or the main window would
        // stay disabled with nothing to close.
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(FormStackDepth(), 0);
    }
    // No cell was selected here, so the context comes from the row that is active after opening.
    EXPECT_EQ(SurveyContext.業務コード, 7);
    EXPECT_EQ(SurveyContext.調査項目名, QStringLiteral("魚類"));
}

TEST_F(MainWindowTest, DoubleClickOpensTheDataMenuButNotOnTheHeader)
{
    river(8, 2016, 1, 1, QStringLiteral("魚類"));
    AppConfig.BCode = QString();
    open(Edition::River);
    ScriptedMessages boxes;
    const QRect header = window->SS1->horizontalHeader()->geometry();
    // Item views take their mouse events on the viewport, so the click is sent there and not to
    // the header widget itself.
    QTest::mouseDClick(window->SS1->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(10, header.height() / 2));
    EXPECT_EQ(boxes.count(), 0);
    // Model indexes count from 0, so row 0 is the first project; visualRect is already in viewport
    // coordinates.
    const QRect cell = window->SS1->visualRect(window->SS1->model()->index(0, 1));
    QTest::mouseDClick(window->SS1->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("All_Main")));
}

TEST_F(MainWindowTest, TheProjectDialogRefreshesTheListAndSelectsTheProject)
{
    river(9, 2015, 1, 1, QStringLiteral("既存"));
    AppConfig.BCode = QString();
    open(Edition::River);
    // The callback plays the dialog: it adds a project while the main window waits and leaves its
    // code in CurrentGyomu, which tells the window what to select.
    RegisterModalWindow(QStringLiteral("GyomuSet"), [&](QWidget* owner) {
        EXPECT_EQ(owner, window.data());
        CurrentGyomu.業務コード = river(10, 2016, 4, 1, QStringLiteral("新しい鳥類調査"));
    });
    ScriptedMessages boxes;
    QTest::mouseClick(window->Command1[1], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    // Project 10 is from 2016 and goes above 9 from 2015, so the selected row is 1.
    EXPECT_EQ(codes(), QStringList({QStringLiteral("10"), QStringLiteral("9")}));
    EXPECT_EQ(window->SS1->ActiveRow(), 1);
}

TEST_F(MainWindowTest, TheDamEditionReadsItsOwnTableWithItsNullRules)
{
    // The two rows spread their NULLs over different columns, so that between them numbers and
    // texts are both covered. The dam code is text with leading zeros.
    db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報_ダム湖 (業務コード, 業務名, 地整コード, 事務所コード, ダムコード, ダム名, "
                                      "水系コード, 河川コード, 調査年度, 分野コード, 種別コード, 調査管理番号, 所在地コード, 管轄コード) VALUES "
                                      "(21, 'プランクトン調査', 83, 8301, '0012', '小河内ダム', NULL, NULL, 2016, 7, 1, 'D2016_21', NULL, 3), "
                                      "(22, NULL, 83, 8301, NULL, NULL, 11, 100, 2016, 3, 2, 'D2016_22', 13, NULL)"));
    AppConfig.BCode = QStringLiteral("0000001");  // seven characters: plankton stays unticked
    AppConfig.GCode = 22;
    AppConfig.Systemflag = 1;
    // SetUp loaded the masters before Systemflag was set, so the load has to be repeated after it
    // and before the window opens.
    ASSERT_TRUE(RunMasterLoad(3));  // the survey items as the dam edition loads them
    open(Edition::Dam);
    ASSERT_EQ(window->Che_Bunya.size(), 8u);
    EXPECT_EQ(codes(), QStringList({QStringLiteral("22")}));
    EXPECT_EQ(window->SS1->GetText(1, 1), QStringLiteral("ダム湖環境基図"));
    QTest::mouseClick(window->Che_Bunya[7], Qt::LeftButton);
    // Both are from 2016, so the item decides: the base map in group 3 stands before plankton in
    // group 7, although 21 is the lower code.
    EXPECT_EQ(codes(), QStringList({QStringLiteral("22"), QStringLiteral("21")}));
    EXPECT_EQ(window->SS1->BackColorAt(2, 2), QColor(0x6D, 0xE4, 0xE4));

    ScriptedMessages boxes;
    window->SS1->SetActiveCell(1, 2);
    QTest::mouseClick(window->Command1[3], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Master_Dam")));
    // The leading zeros must survive; read as a number, '0012' would become 12.
    EXPECT_EQ(CurrentGyomu.ダムコード, QStringLiteral("0012"));
    EXPECT_EQ(CurrentGyomu.ダム名, QStringLiteral("小河内ダム"));
    // A NULL number is read as 0 in the dam table, without an error box.
    EXPECT_EQ(CurrentGyomu.水系コード, 0);
    EXPECT_EQ(CurrentGyomu.河川コード, 0);
    EXPECT_EQ(CurrentGyomu.管轄コード, 3);
    EXPECT_EQ(CurrentGyomu.所在地コード, 0);
    screenshot(QStringLiteral("DamMain.png"));

    // Going from project 21 to 22 must replace every field: dam code 0012 becomes empty and 管轄コード
    // 3 becomes 0, so nothing of the earlier project lingers.
    window->SS1->SetActiveCell(1, 1);
    QTest::mouseClick(window->Command1[4], Qt::LeftButton);
    EXPECT_EQ(CurrentGyomu.業務名, QString());
    EXPECT_EQ(CurrentGyomu.ダムコード, QString());
    EXPECT_EQ(CurrentGyomu.所在地コード, 13);
    EXPECT_EQ(CurrentGyomu.管轄コード, 0);
}

TEST_F(MainWindowTest, ANullWhereNoneIsAllowedShowsTheErrorAndKeepsWhatWasRead)
{
    // The office code is NULL, while the name and bureau code before it are filled.
    db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 業務名, 地整コード, 事務所コード, 水系コード, 河川コード, "
                                      "調査年度, 分野コード, 種別コード, 調査管理番号) VALUES (31, '欠けた業務', 83, NULL, 12, 100, 2016, 1, 1, 'X')"));
    AppConfig.BCode = QString();
    open(Edition::River);
    ScriptedMessages boxes;
    QTest::mouseClick(window->Command1[2], Qt::LeftButton);
    // Two boxes in order: first the read error, then the button's usual notice. The failed read
    // does not stop the button.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.calls()[0].text.contains(QStringLiteral("[94]")));
    EXPECT_EQ(CurrentGyomu.業務名, QStringLiteral("欠けた業務"));
    EXPECT_EQ(CurrentGyomu.地整コード, 83);
    EXPECT_TRUE(boxes.calls()[1].text.contains(QStringLiteral("DBun_Catalog")));

    // a project that is gone takes only year and group from the context
    CurrentGyomu = GyomuInfo{};
    // A marker value: it survives only if the click leaves the name alone. The reset before it
    // makes sure the year and group checked below come from this click.
    CurrentGyomu.業務名 = QStringLiteral("前の業務");
    // The grid is not rebuilt by this, so the row can still be chosen although its project no
    // longer exists.
    db.input().Execute(QStringLiteral("DELETE FROM T_調査基本情報"));
    QTest::mouseClick(window->Command1[4], Qt::LeftButton);
    EXPECT_EQ(CurrentGyomu.業務名, QStringLiteral("前の業務"));
    EXPECT_EQ(CurrentGyomu.調査年度, 2016);
    EXPECT_EQ(CurrentGyomu.分野コード, 1);
}

TEST_F(MainWindowTest, ClosingWritesTheStateBackAndShutsDown)
{
    river(41, 2015, 1, 1, QStringLiteral("a"));
    river(42, 2016, 1, 1, QStringLiteral("b"));
    db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報_ダム湖 (業務コード, 業務名, 地整コード, 事務所コード, 調査年度, 分野コード, "
                                      "種別コード, 調査管理番号) VALUES (43, 'ダム魚類', 83, 8301, 2017, 1, 1, 'D')"));
    // Seven characters for eight boxes. On exit the string is written with one character per box,
    // so it comes back as 10000000.
    AppConfig.BCode = QStringLiteral("1000000");
    AppConfig.GCode = 41;
    AppConfig.Systemflag = 1;
    open(Edition::Dam);
    EXPECT_EQ(window->SS1->ActiveRow(), 1);  // 43 is the only dam project; 41 is not listed
    // The exit button closes and deletes the window; the checks wait for the QPointer to turn
    // null, since the state is complete only then.
    QTest::mouseClick(window->Command1[6], Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, test::kHangGuardMs));
    EXPECT_EQ(AppConfig.BCode, QStringLiteral("10000000"));
    EXPECT_EQ(AppConfig.GCode, 43);
    EXPECT_EQ(AppConfig.SDate, 2017);
    const QString sys = prog.file(QStringLiteral("TovSys.ini"));
    EXPECT_EQ(ReadIniValue(sys, QStringLiteral("LastData"), QStringLiteral("BCode"), QString()), QStringLiteral("10000000"));
    EXPECT_EQ(ReadIniValue(sys, QStringLiteral("LastData"), QStringLiteral("GCode"), QString()), QStringLiteral("43"));
    // The default comes back, which shows that the key is absent even though Systemflag was 1
    // during the run.
    EXPECT_EQ(ReadIniValue(sys, QStringLiteral("System"), QStringLiteral("Systemflag"), QStringLiteral("none")),
              QStringLiteral("none"));  // never written
    EXPECT_FALSE(AppDb.InputDb);  // databases closed, cache emptied
    EXPECT_TRUE(MasterCacheLists.分野マスタ.empty());
}

TEST_F(MainWindowTest, RestoringSelectsTheLastProject)
{
    river(51, 2016, 1, 1, QStringLiteral("a"));
    river(52, 2015, 1, 1, QStringLiteral("b"));
    river(53, 2014, 1, 1, QStringLiteral("c"));
    AppConfig.BCode = QString();
    // Years 2016, 2015 and 2014 put project 53 in row 3, so a selection that merely stayed on the
    // first row would fail.
    AppConfig.GCode = 53;
    open(Edition::River);
    EXPECT_EQ(window->SS1->ActiveRow(), 3);
    // Called directly, so the state can be checked while the window is still open. The empty BCode
    // becomes explicit here: seven ticked boxes give 1111111.
    window->SaveMainWindowState();
    EXPECT_EQ(AppConfig.GCode, 53);
    EXPECT_EQ(AppConfig.SDate, 2014);
    EXPECT_EQ(AppConfig.BCode, QStringLiteral("1111111"));
}

}  // namespace
