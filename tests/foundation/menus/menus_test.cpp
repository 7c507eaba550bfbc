// The group data menu, the system menu with the compaction window, the master
// menus and the catalog menu, driven as a person uses them.

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormStack.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/InputAssist.h"
#include "foundation/MasterCache.h"
#include "foundation/MasterMenus.h"
#include "foundation/MenuWindows.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/Startup.h"
#include "foundation/SystemMenu.h"
#include "foundation/UpdateNotices.h"
#include "foundation/WindowRegistry.h"
#include "platform/assist/SpeciesPicker.h"
#include "platform/db/Database.h"
#include "platform/os/ProgramLauncher.h"
#include "platform/os/SingleInstance.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TempFolder;
using fendle::test::TestDatabases;

namespace {

// One launch request as the replaced program starter saw it. Tests compare the path and arguments
// here, so no real program is ever run by the starter.
struct Started {
    QString path;
    QStringList args;
};

// A stand-in protocol window for a menu that another developer builds.
class FakeMenu : public FormStackWindow {
public:
    // The object name is set because the tests look the window up again by name through
    // FindOpenForm.
    explicit FakeMenu(const QString& name) { setObjectName(name); }
};

// Shared ground for the menu tests. SetUp points the global state (application path, stack of open
// forms, masters, current project) at temporary databases and a temporary program folder, and
// replaces program starting and report output with recorders. Tests then click real buttons and
// read the recorders, the message boxes and the form stack. Because that state is global, whatever
// a test changes must be put back in TearDown or it reaches the next test.
class MenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        SetAppPath(prog.path());
        // The checking tool's running state is looked up in this folder, so a copy running
        // elsewhere on the machine cannot influence the result. A test that plays the running tool
        // must use the same folder.
        SetCheckToolInstanceFolder(prog.path());
        FormStack().reset();
        // Collects message boxes raised while the masters load, so that none waits for a person to
        // answer it.
        ScriptedMessages quiet;
        ASSERT_TRUE(LoadMasters());
        CurrentGyomu = GyomuInfo{};
        SurveyContext = SurveyContextRecord{};
        // The report button ends in this callback, which notes the project code instead of
        // producing a report.
        RegisterMenuWindows([this](int32_t code) { reportCodes << code; });
        // Reads startResult at the moment of the call, so a test can change the outcome between
        // two clicks without installing another starter.
        SetProgramStarter([this](const QString& path, const QStringList& args) {
            started.push_back({path, args});
            return startResult;
        });
        // Owner of the windows that open() creates. It is disabled while a menu is open and
        // enabled again when the form stack is empty, which many tests check.
        main = new QWidget;
        main->setObjectName(QStringLiteral("TovMain"));
        main->setWindowTitle(QStringLiteral("Fendle"));
        main->show();
    }
    // Undoes SetUp in dependent order: the windows go first, then their owner, then the
    // registrations and callbacks. googletest calls this even when an assertion in SetUp failed,
    // so each step has to cope with a half-built state.
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FormStackWindow*>(w)) {
                // Cleared before the delete so that a close during destruction cannot also queue a
                // deferred deletion of the same window.
                w->setAttribute(Qt::WA_DeleteOnClose, false);
                delete w;
            }
        ReleaseInputAssist();
        // The QPointer yields null when the window was never made or is already gone, and deleting
        // null does nothing.
        delete main.data();
        UnregisterMenuWindows();
        for (const QString& n : fakes) UnregisterWindow(n);
        // The starter captures this test object, so it must be removed before the object is
        // destroyed. The report factory below is reset for the same reason, since CompactTest
        // installs one that captures its own members.
        SetProgramStarter({});
        SetReportObjectFactory({});
        ReleaseReportObject();
        FormStack().reset();
        ClearMasterCache();
        SetAppPath(QString());
        SetCheckToolInstanceFolder(QString());
        // Tests change the edition flag and the input assist switch directly, so the settings
        // return to their defaults here.
        AppConfig = SystemConfig{};
    }

    // A project of a group in the sample geography (石狩川 of 札幌開発建設部).
    void project(int32_t code, int bunya, int syubetu, bool targetRivers = true)
    {
        // Stores the project row, then fills CurrentGyomu and SurveyContext with matching values,
        // as if the project had been selected. The office, river and river system names are left
        // empty in CurrentGyomu on purpose, because the data menu has to complete them from the
        // codes. For example, project(201, 4, 1) gets the management number R2016_81_8101_4_201.
        db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 業務名, 地整コード, 事務所コード, 水系コード, "
                                          "河川コード, 調査年度, 分野コード, 種別コード, 調査管理番号) "
                                          "VALUES (?, ?, 81, 8101, 1, 810101, 2016, ?, ?, ?)"),
                           {code, QStringLiteral("業務%1").arg(code), bunya, syubetu,
                            QStringLiteral("R2016_81_8101_%1_%2").arg(bunya).arg(code)});
        CurrentGyomu = GyomuInfo{};
        CurrentGyomu.業務コード = code;
        CurrentGyomu.業務名 = QStringLiteral("業務%1").arg(code);
        CurrentGyomu.地整コード = 81;
        CurrentGyomu.事務所コード = 8101;
        CurrentGyomu.水系コード = 1;
        CurrentGyomu.河川コード = 810101;
        CurrentGyomu.調査年度 = 2016;
        CurrentGyomu.分野コード = static_cast<int16_t>(bunya);
        CurrentGyomu.種別コード = static_cast<int16_t>(syubetu);
        CurrentGyomu.調査管理番号 = QStringLiteral("R2016_81_8101_%1_%2").arg(bunya).arg(code);
        SurveyContext = SurveyContextRecord{};
        SurveyContext.分野コード = static_cast<int16_t>(bunya);
        SurveyContext.調査項目名 = BunyaName(bunya);
        SurveyContext.業務コード = code;
        SurveyContext.業務名 = CurrentGyomu.業務名;
        SurveyContext.調査年度 = 2016;
        // The data menu enables its later steps only when this update stamp exists. Passing false
        // gives a project on which just the plan step and the exit button can be used.
        if (targetRivers) {
            // the stamp the target-river form leaves when it saves
            TableRegistryRow row;
            // The table and form class numbers come from the registry instead of being written
            // here, so the stamp matches what the program looks up. The assertion needs exactly
            // one entry and leaves only this helper when it fails.
            ASSERT_EQ(LookupTableRegistry(QStringLiteral("T_調査対象河川流域"), row), 1);
            db.input().Execute(QStringLiteral("INSERT INTO T_データ更新日 (業務コード, テーブル番号, 様式分類コード, 更新日) "
                                              "VALUES (?, ?, ?, ?)"),
                               {code, static_cast<int>(row.テーブル番号), static_cast<int>(row.様式分類コード),
                                QDateTime(QDate(2016, 6, 1), QTime(9, 0))});
        }
    }
    // Opens a registered window under the main window and waits until it is exposed, so that
    // clicks and screenshots act on a shown window. The result is null when the window did not
    // open or is not a W. ASSERT macros need a function returning void, so the checks here use
    // EXPECT and the caller must test the pointer.
    template <class W>
    W* open(const QString& name)
    {
        FormStackWindow* w = OpenModelessWindow(name, main, name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        if (w) { EXPECT_TRUE(fendle::test::WaitExposed(w)); }
        return dynamic_cast<W*>(w);
    }
    // Registers an empty window under the given name, so a button that would report the menu as
    // not available opens it instead. The name is kept because TearDown has to unregister it.
    void fake(const QString& name)
    {
        fakes << name;
        RegisterModelessWindow(name, [name] { return new FakeMenu(name); });
    }
    // Puts an executable file into the program folder, which is enough for the menus to consider
    // the program installed. The script itself is not run, because the starter only records the
    // request.
    void executable(const QString& name)
    {
        QFile f(prog.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void screenshot(QWidget* w, const QString& name)
    {
        const QString path = prog.file(name);
        w->grab().save(path);
        test::KeepOutput(path, name);
    }

    TestDatabases db;
    TempFolder prog;
    // A QPointer, so it turns null by itself if the window is destroyed during a test.
    QPointer<QWidget> main;
    QList<int32_t> reportCodes;
    std::vector<Started> started;
    // What the replaced starter answers: true for a successful launch, false to play a failed one.
    bool startResult = true;
    QStringList fakes;
};

// ---------------------------------------------------------------- dispatch

TEST(StageMenuNameTest, GroupSubItemEditionAndStageChooseTheMenu)
{
    // An empty menu name means that the combination has no menu. QString treats null and empty as
    // equal, so either result from StageMenuName passes.
    struct Case {
        int group, syubetu, flag, stage;
        const char16_t* menu;
    };
    // Rows differing in one value show what that value decides. For group 1 at stage 3, flag 0
    // gives Gyo_M_Genti and flag 1 gives Gyo_M_Genti2. For group 3 with flag 0, it is sub-item 2
    // that turns Syo_M_Genti into Syo_M_Genti2. Groups 0 and 8, flag 2, stage 5 and sub-item 3 of
    // group 3 lie outside the table and must give no name.
    const Case cases[] = {
        {1, 1, 0, 1, u"Gyo_M_Keikaku"},   {1, 1, 0, 2, u"Gyo_M_BKikitori"}, {1, 1, 0, 3, u"Gyo_M_Genti"},
        {1, 1, 1, 3, u"Gyo_M_Genti2"},    {1, 1, 1, 4, u"Gyo_M_Seiri"},     {2, 1, 0, 2, u"All_M_BKikitori"},
        {2, 1, 0, 3, u"Tei_M_Genti"},     {2, 1, 1, 3, u"Tei_M_Genti2"},    {3, 1, 0, 1, u"Syo_M_Keikaku"},
        {3, 1, 0, 3, u"Syo_M_Genti"},     {3, 1, 1, 4, u"Syo_M_Seiri"},     {3, 2, 0, 1, u"Syo_M_Keikaku"},
        {3, 2, 0, 3, u"Syo_M_Genti2"},    {3, 2, 1, 4, u"Syo_M_Seiri2"},    {3, 3, 0, 1, u""},
        {4, 1, 0, 2, u"Cho_M_BKikitori"}, {4, 1, 0, 3, u"Cho_M_Genti"},     {4, 1, 1, 3, u"Cho_M_Genti2"},
        {5, 1, 1, 3, u"Ryo_M_Genti"},     {5, 1, 0, 2, u"All_M_BKikitori"}, {6, 1, 0, 4, u"Kon_M_Seiri"},
        {6, 1, 1, 2, u"All_M_BKikitori"}, {7, 1, 1, 1, u"Ptn_M_Keikaku"},   {7, 1, 1, 3, u"Ptn_M_Genti"},
        {0, 1, 0, 1, u""},                {8, 1, 0, 1, u""},                {1, 1, 2, 1, u""},
        {1, 1, 0, 5, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << "/" << c.syubetu << "/" << c.flag << "/" << c.stage);
        EXPECT_EQ(StageMenuName(c.group, c.syubetu, c.flag, c.stage), QString::fromUtf16(c.menu));
    }
}

// None of the stage menus is registered here, so each click ends in a message that names the menu
// it wanted. That makes the whole choice from group, sub-item and edition visible through the
// buttons.
TEST_F(MenusTest, StageButtonsOpenTheGroupsMenusOrSayTheyAreNotBuilt)
{
    struct Case {
        int bunya, syubetu, flag;
        QStringList menus;
    };
    const Case cases[] = {
        {1, 1, 0, {"Gyo_M_Keikaku", "Gyo_M_BKikitori", "Gyo_M_Genti", "Gyo_M_Seiri"}},
        {1, 1, 1, {"Gyo_M_Keikaku", "Gyo_M_BKikitori", "Gyo_M_Genti2", "Gyo_M_Seiri"}},
        {2, 1, 1, {"Tei_M_Keikaku", "All_M_BKikitori", "Tei_M_Genti2", "Tei_M_Seiri"}},
        {3, 1, 0, {"Syo_M_Keikaku", "All_M_BKikitori", "Syo_M_Genti", "Syo_M_Seiri"}},
        {3, 2, 0, {"Syo_M_Keikaku", "All_M_BKikitori", "Syo_M_Genti2", "Syo_M_Seiri2"}},
        {4, 1, 0, {"Cho_M_Keikaku", "Cho_M_BKikitori", "Cho_M_Genti", "Cho_M_Seiri"}},
        {5, 1, 0, {"Ryo_M_Keikaku", "All_M_BKikitori", "Ryo_M_Genti", "Ryo_M_Seiri"}},
        {6, 1, 0, {"Kon_M_Keikaku", "All_M_BKikitori", "Kon_M_Genti", "Kon_M_Seiri"}},
        {7, 1, 1, {"Ptn_M_Keikaku", "All_M_BKikitori", "Ptn_M_Genti", "Ptn_M_Seiri"}},
    };
    int32_t code = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menus.join(u',').toStdString());
        // The edition must be set before the menu is used: 0 is the river edition and 1 the dam
        // edition, which picks between menus such as Gyo_M_Genti and Gyo_M_Genti2.
        AppConfig.Systemflag = c.flag;
        // All cases share one database, so the code is raised first and each project has its own
        // row, starting at 101.
        project(++code, c.bunya, c.syubetu);
        ScriptedMessages boxes;
        auto* menu = open<All_Main>(QStringLiteral("All_Main"));
        ASSERT_NE(menu, nullptr);
        screenshot(menu, QStringLiteral("All_Main_%1_%2_%3.png").arg(c.bunya).arg(c.syubetu).arg(c.flag ? QStringLiteral("dam") : QStringLiteral("river")));
        // Drops anything said while opening, so that the count after each click equals the number
        // of stage buttons pressed so far.
        boxes.clear();
        for (int stage = 0; stage < 4; ++stage) {
            // A click on a disabled button has no effect, so the gate is checked first and a
            // failure points to its real cause.
            ASSERT_TRUE(menu->Command1[stage]->isEnabled());
            QTest::mouseClick(menu->Command1[stage], Qt::LeftButton);
            // Buttons count from 0 and stages from 1. The stage is recorded even though the menu
            // behind the button could not be opened.
            EXPECT_EQ(SurveyContext.MenuStage, stage + 1);
            ASSERT_EQ(boxes.count(), stage + 1);
            EXPECT_EQ(boxes.last().text, NotAvailableText(c.menus[stage], menu->Command1[stage]->text()));
        }
        // the species-name check and aggregation are later windows too
        QTest::mouseClick(menu->Command1[7], Qt::LeftButton);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("All_ErrList")));
        QTest::mouseClick(menu->Command1[9], Qt::LeftButton);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("All_Syuukei")));
        // Button 6 closes the data menu, which empties the form stack and hands control back to
        // the main window. The next case relies on that.
        QTest::mouseClick(menu->Command1[6], Qt::LeftButton);
        EXPECT_EQ(FormStackDepth(), 0);
        EXPECT_TRUE(main->isEnabled());
    }
}

TEST_F(MenusTest, LoadFillsLabelsCompletesNamesGatesAndShowsNotices)
{
    // The code 70001 is above 32767, the largest 16-bit value, so the label check further down
    // also shows that the code is not cut short.
    project(70001, 3, 2, /*targetRivers=*/false);
    // an initial setting changed and never aggregated
    db.input().Execute(QStringLiteral("INSERT INTO WT_業務更新テーブル (業務コード, 更新区分, 様式分類コード, テーブル番号, "
                                      "種のチェックの有無, 更新日) VALUES (70001, 1, 1, 1001, 0, ?)"),
                       {QDateTime(QDate(2016, 6, 1), QTime(9, 0))});
    ScriptedMessages boxes;
    auto* menu = open<All_Main>(QStringLiteral("All_Main"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->windowTitle(), GetBunyaDisplayName() + QStringLiteral("データ編集"));
    EXPECT_EQ(menu->Label7->text(), QStringLiteral("3"));
    EXPECT_EQ(menu->Label4->text(), BunyaName(3));
    EXPECT_EQ(menu->Label5->text(), QStringLiteral("2016"));
    EXPECT_EQ(menu->Label8->text(), QStringLiteral("70001"));
    EXPECT_EQ(menu->Label6->text(), QStringLiteral("業務70001"));
    // project() left these names empty, so they can only have been filled in from the codes while
    // the menu loaded.
    EXPECT_EQ(CurrentGyomu.事務所名, QStringLiteral("札幌開発建設部"));
    EXPECT_EQ(CurrentGyomu.河川名, QStringLiteral("石狩川"));
    EXPECT_EQ(CurrentGyomu.水系名, QStringLiteral("石狩川"));
    // the project's rivers are the entry forms' river list
    ASSERT_GT(RiverList.size(), 1u);
    // without target rivers only the plan step and the exit work
    EXPECT_TRUE(menu->Command1[0]->isEnabled());
    EXPECT_TRUE(menu->Command1[6]->isEnabled());
    for (int i : {1, 2, 3, 7, 8, 9, 10}) EXPECT_FALSE(menu->Command1[i]->isEnabled()) << i;
    // QPlainTextEdit returns line ends as a single line feed, while the notice text uses carriage
    // return and line feed, so the expected text is converted before comparing.
    EXPECT_EQ(menu->txtMessage->toPlainText(), UpdateNoticeText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(menu->txtMessage->toPlainText().contains(QStringLiteral("初期設定でデータ集計が行われていません。")));
    EXPECT_EQ(menu->txtMessage->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_TRUE(menu->Command1[6]->text().isEmpty());
    EXPECT_EQ(FormStackDepth(), 1);
    EXPECT_FALSE(main->isEnabled());
    // the input assistant exists while the menu is open, for the project's group
    ASSERT_TRUE(InputAssist);
    // The flags count from 0 while the groups count from 1: group 3 sets flag 2, and flag 0,
    // belonging to group 1, stays off.
    EXPECT_TRUE(InputAssist->GroupFlag(2));
    EXPECT_FALSE(InputAssist->GroupFlag(0));
    EXPECT_EQ(boxes.count(), 0);

    // Closing releases the assistant and enables the main window, but the completed names stay in
    // CurrentGyomu.
    menu->close();
    EXPECT_FALSE(InputAssist);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(CurrentGyomu.河川名, QStringLiteral("石狩川"));
}

TEST_F(MenusTest, TheInputAssistantStandsBesideTheDataMenuOnlyWhileTheSwitchIsOn)
{
    project(70002, 4, 1);
    ScriptedMessages boxes;
    const auto clickOption = [](Sys_Menu* sys, int i) {
        QRadioButton* o = sys->OptExpInp[static_cast<size_t>(i)];
        // The click goes near the left edge because a radio button reacts only on its mark and
        // text. The centre of a wide button, the default target, can lie beyond both.
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
    };
    struct Case {
        int option;  // 0 ON, 1 OFF on the system menu
        bool shown;
    };
    // Off, on and off again: the last round shows that the assistant stays hidden after it has
    // once been shown, so the setting is read anew each time the data menu opens.
    for (const Case c : {Case{1, false}, Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.option);
        auto* sys = open<Sys_Menu>(QStringLiteral("Sys_Menu"));
        ASSERT_NE(sys, nullptr);
        clickOption(sys, c.option);
        sys->close();
        auto* menu = open<All_Main>(QStringLiteral("All_Main"));
        ASSERT_NE(menu, nullptr);
        // Lets pending show and hide events run, so that the visibility tested below is settled.
        QApplication::processEvents();
        // The picker exists for the project's group either way (Ctrl+E uses it).
        ASSERT_TRUE(InputAssist);
        EXPECT_TRUE(InputAssist->GroupFlag(3));
        EXPECT_EQ(InputAssist->isVisible(), c.shown);
        if (!c.shown) {
            // Ctrl+E asks for a name: the hidden picker comes into view to pick one.
            EXPECT_TRUE(GetAssistText(true).isEmpty());
            EXPECT_TRUE(InputAssist->isVisible());
        }
        menu->close();
        EXPECT_FALSE(InputAssist);
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MenusTest, AStageMenuDisablesTheDataMenuAndGivesItBackOnClose)
{
    project(200, 1, 1);
    // Registered before the click, so the stage button finds a window to open and no message
    // appears.
    fake(QStringLiteral("Gyo_M_Genti"));
    auto* menu = open<All_Main>(QStringLiteral("All_Main"));
    ASSERT_NE(menu, nullptr);
    ScriptedMessages boxes;
    QTest::mouseClick(menu->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    // The stack now holds the data menu and the stage menu on top of it. Only the top one accepts
    // input, and closing it enables the one below.
    EXPECT_EQ(FormStackDepth(), 2);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(SurveyContext.MenuStage, kStageField);
    auto* stage = qobject_cast<FormStackWindow*>(FindOpenForm(QStringLiteral("Gyo_M_Genti")));
    ASSERT_NE(stage, nullptr);
    stage->close();
    EXPECT_EQ(FormStackDepth(), 1);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(SurveyContext.MenuStage, kStageField);  // stays after the stage menu closed
}

TEST_F(MenusTest, MapEntryStartsWithTheManagementNumberAsItsOnlyArgument)
{
    project(201, 4, 1);
    auto* menu = open<All_Main>(QStringLiteral("All_Main"));
    ASSERT_NE(menu, nullptr);
    {
        ScriptedMessages boxes;
        QTest::mouseClick(menu->Command1[8], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);  // not installed: said plainly
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Cartlow")));
        EXPECT_TRUE(started.empty());
    }
    executable(QStringLiteral("Cartlow"));
    // Changed after the menu opened, so the click has to read the current value. The blanks and
    // the semicolon would break up a command line, so the comparison with a one-element list shows
    // that the number travels as one untouched argument.
    CurrentGyomu.調査管理番号 = QStringLiteral("R2016_81_8101_4_x; rm -rf ~");
    ScriptedMessages boxes;
    QTest::mouseClick(menu->Command1[8], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].path, prog.file(QStringLiteral("Cartlow")));
    EXPECT_EQ(started[0].args, QStringList{CurrentGyomu.調査管理番号});
    // a start that fails is not examined
    startResult = false;
    QTest::mouseClick(menu->Command1[8], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MenusTest, ReportOutputGetsTheFull32BitProjectCode)
{
    project(123456, 1, 1);
    // As a 16-bit value 123456 becomes -7616 (123456 - 131072). With that in SurveyContext, the
    // expected 123456 can only come from the code held in CurrentGyomu.
    SurveyContext.業務コード = static_cast<int16_t>(123456);  // a 16-bit copy would lose it
    auto* menu = open<All_Main>(QStringLiteral("All_Main"));
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu->Command1[10], Qt::LeftButton);
    EXPECT_EQ(reportCodes, QList<int32_t>{123456});
}

// ---------------------------------------------------------------- system menu

TEST_F(MenusTest, InputAssistSwitchShowsTheSettingAndChangesIt)
{
    // The setting and the option index run opposite ways: 1 is on and selects option 0, while 0 is
    // off and selects option 1.
    AppConfig.InpAssist = 1;
    auto* menu = open<Sys_Menu>(QStringLiteral("Sys_Menu"));
    ASSERT_NE(menu, nullptr);
    screenshot(menu, QStringLiteral("Sys_Menu.png"));
    // The selected option is marked by this background, so each change must colour one button and
    // clear the other.
    const QColor highlight(0xFF, 0xFF, 0x80);
    EXPECT_TRUE(menu->OptExpInp[0]->isChecked());
    EXPECT_EQ(menu->OptExpInp[0]->palette().color(QPalette::Window), highlight);
    EXPECT_NE(menu->OptExpInp[1]->palette().color(QPalette::Window), highlight);
    const auto clickOption = [&](int i) {
        QRadioButton* o = menu->OptExpInp[static_cast<size_t>(i)];
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));  // on the round mark
    };
    clickOption(1);
    EXPECT_EQ(AppConfig.InpAssist, 0);
    EXPECT_TRUE(menu->OptExpInp[1]->isChecked());
    EXPECT_EQ(menu->OptExpInp[1]->palette().color(QPalette::Window), highlight);
    EXPECT_NE(menu->OptExpInp[0]->palette().color(QPalette::Window), highlight);
    clickOption(0);
    EXPECT_EQ(AppConfig.InpAssist, 1);

    menu->close();
    // Set while the menu is closed, to show that loading takes the option from the setting and
    // that showing it does not write a different value back.
    AppConfig.InpAssist = 0;
    menu = open<Sys_Menu>(QStringLiteral("Sys_Menu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->OptExpInp[1]->isChecked());
    EXPECT_EQ(AppConfig.InpAssist, 0);
}

// The outcome depends on the launch. When the program is missing, an error appears and the main
// window stays. When it starts, the main window closes and takes the open menus with it.
TEST_F(MenusTest, SettingsProgramEndsTheMainProgramOrReportsItsFailure)
{
    auto* menu = open<Sys_Menu>(QStringLiteral("Sys_Menu"));
    ASSERT_NE(menu, nullptr);
    {
        ScriptedMessages boxes;
        QTest::mouseClick(menu->Command1[1], Qt::LeftButton);  // not there
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("システム設定の起動に失敗しました。"));
        EXPECT_EQ(boxes.last().title, QStringLiteral("Fendle"));
        // The mask keeps only the icon bits of the message style, so the button flags do not
        // affect the comparison.
        EXPECT_EQ(boxes.last().style & 0x70, vbCritical);
        EXPECT_TRUE(main->isVisible());
    }
    executable(QStringLiteral("caddow"));
    ScriptedMessages boxes;
    QTest::mouseClick(menu->Command1[1], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].args.isEmpty());
    EXPECT_FALSE(main->isVisible());  // the main window closed: the program ends
    EXPECT_EQ(FormStackDepth(), 0);
}

// A missing map settings program is reported, while a missing checking tool is passed over in
// silence. The box count therefore stays at 1 from the first click to the end, even when both
// launches fail later.
TEST_F(MenusTest, MapSettingsAndCheckingToolStartWithoutArguments)
{
    auto* menu = open<Sys_Menu>(QStringLiteral("Sys_Menu"));
    ASSERT_NE(menu, nullptr);
    ScriptedMessages boxes;
    QTest::mouseClick(menu->Command1[3], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Cartset")));
    QTest::mouseClick(menu->Command1[4], Qt::LeftButton);  // checking tool missing: nothing said
    EXPECT_EQ(boxes.count(), 1);
    executable(QStringLiteral("Cartset"));
    executable(QStringLiteral("quandel"));
    startResult = false;  // results are not examined
    QTest::mouseClick(menu->Command1[3], Qt::LeftButton);
    QTest::mouseClick(menu->Command1[4], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 1);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_TRUE(started[0].path.endsWith(QStringLiteral("/Cartset")));
    EXPECT_TRUE(started[1].path.endsWith(QStringLiteral("/quandel")));
    EXPECT_TRUE(started[0].args.isEmpty());
    EXPECT_TRUE(started[1].args.isEmpty());
    EXPECT_TRUE(main->isVisible());
}

// Adds recorders for compaction. The report object has to be let go while the output database is
// replaced and made again afterwards, so this class notes which databases are handled, whether the
// report object exists at that moment, and each request to create it.
class CompactTest : public MenusTest {
protected:
    void SetUp() override
    {
        MenusTest::SetUp();
        SetReportObjectFactory([this](const QString& folder) {
            folders << folder;
            // the object is only compared, never used: any distinct pointer does
            return std::shared_ptr<c_Tabulon_40>(token, reinterpret_cast<c_Tabulon_40*>(token.get()));
        });
        ASSERT_TRUE(CreateReportObject());
        before = ReportObject;
        // Forgets the creation just above, so that the list later shows only what the compaction
        // itself asked for.
        folders.clear();
        SetCompactHookForTest([this](const QString& temp) {
            // the database a temporary file ".NAME.saving-…" was made for
            compacted << QFileInfo(temp).fileName().mid(1).section(QStringLiteral(".saving-"), 0, 0);
            reportAlive << (ReportObject != nullptr);
            return true;
        });
    }
    void TearDown() override
    {
        // The hook captures this object and must go before it is destroyed. The base class then
        // removes the report factory and the object made by it.
        SetCompactHookForTest({});
        MenusTest::TearDown();
    }
    // Goes through the system menu as a person would, so the compaction window is second on the
    // form stack. Closing it returns to the system menu and not to the main window.
    Sys_DbCompact* window()
    {
        auto* menu = open<Sys_Menu>(QStringLiteral("Sys_Menu"));
        EXPECT_NE(menu, nullptr);
        QTest::mouseClick(menu->Command1[2], Qt::LeftButton);
        auto* w = qobject_cast<Sys_DbCompact*>(FindOpenForm(QStringLiteral("Sys_DbCompact")));
        EXPECT_NE(w, nullptr);
        EXPECT_EQ(FormStackDepth(), 2);
        return w;
    }
    std::shared_ptr<int> token = std::make_shared<int>(0);
    std::shared_ptr<c_Tabulon_40> before;
    // Folders passed to the report factory since SetUp. Empty after a run means that the report
    // object was not made again.
    QStringList folders;
    QStringList compacted;
    QList<bool> reportAlive;
};

TEST_F(CompactTest, CompactsTheThreeFilesAndRecreatesTheReportObject)
{
    // A row written beforehand, read again at the end to show that the data survives the
    // replacement of the file.
    db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 業務名) VALUES (9, '最適化前')"));
    Sys_DbCompact* w = window();
    ASSERT_NE(w, nullptr);
    screenshot(w, QStringLiteral("Sys_DbCompact.png"));
    ScriptedMessages boxes;
    QTest::mouseClick(w->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("正常終了しました。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("データベースの最適化"));
    // each through a temporary file beside its own database
    EXPECT_EQ(compacted, (QStringList{QFileInfo(AppConfig.InputDbPath).fileName(), QFileInfo(AppConfig.SyukeiDbPath).fileName(),
                                      QFileInfo(AppConfig.OutputDbPath).fileName()}));
    EXPECT_EQ(reportAlive, (QList<bool>{true, true, false}));  // released around the output database
    EXPECT_EQ(folders, QStringList{prog.path() + u'/'});
    EXPECT_TRUE(ReportObject);
    // the databases are open again, with the data kept
    ASSERT_TRUE(AppDb.InputDb && AppDb.MasterDb && AppDb.MokurokuDb);
    EXPECT_EQ(db.input().Scalar(QStringLiteral("SELECT 業務名 FROM T_調査基本情報 WHERE 業務コード = 9")),
              Value(QStringLiteral("最適化前")));
    EXPECT_TRUE(AppDb.InputDb->TableExists(QStringLiteral("種")));  // the catalog is linked again
    // report output from a data menu works without a restart
    w->close();
    EXPECT_EQ(FormStackDepth(), 1);
}

TEST_F(CompactTest, AMissingAggregationDatabaseStopsBeforeTheOutputDatabase)
{
    // Removed before the run, so the input database is compacted normally and the second step
    // fails. The output database is then never reached, and the report object is left alone.
    ASSERT_TRUE(QFile::remove(AppConfig.SyukeiDbPath));
    Sys_DbCompact* w = window();
    ASSERT_NE(w, nullptr);
    ScriptedMessages boxes;
    QTest::mouseClick(w->Command1[0], Qt::LeftButton);
    // Two messages are expected: first the error with its number, then the general statement that
    // the compaction failed.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.calls()[0].text.contains(QStringLiteral("[3024]")));
    EXPECT_EQ(boxes.last().text, QStringLiteral("最適化処理に失敗しました。"));
    EXPECT_EQ(compacted.size(), 1);  // only the input database
    EXPECT_EQ(ReportObject, before);
    EXPECT_TRUE(folders.isEmpty());
    // The input database must be open again even after a failed run, or the menus could not go on
    // working.
    EXPECT_TRUE(AppDb.InputDb);
}

TEST_F(CompactTest, RefusedWhileTheCheckingToolRunsOrAWriteIsUnderway)
{
    Sys_DbCompact* w = window();
    ASSERT_NE(w, nullptr);
    {
        // Plays the running checking tool by holding its instance lock in the folder given in
        // SetUp. The lock ends with this block, and the check after it confirms that.
        SingleInstance checkTool(QStringLiteral("Quandel"), prog.path());
        ASSERT_TRUE(checkTool.acquire());
        EXPECT_TRUE(CheckToolRunning());
        ScriptedMessages boxes;
        QTest::mouseClick(w->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("チェックシステムが起動中")));
        EXPECT_TRUE(compacted.isEmpty());
        EXPECT_EQ(ReportObject, before);
    }
    EXPECT_FALSE(CheckToolRunning());
    // A file named after the database with -journal added counts as a write in progress. Its
    // presence is enough, so it stays empty.
    QFile journal(AppConfig.OutputDbPath + QStringLiteral("-journal"));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.close();
    ScriptedMessages boxes;
    QTest::mouseClick(w->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("更新中")));
    EXPECT_TRUE(compacted.isEmpty());
    QFile::remove(journal.fileName());
}

// ---------------------------------------------------------------- master and catalog menus

TEST_F(MenusTest, MasterMenusOpenTheirBrowsersByEdition)
{
    // The index is a key into the menu's buttons and has gaps, because some numbers have another
    // use: button 3 closes Master, while on Master_Dam it opens a browser.
    struct Case {
        const char* form;
        int index;
        const char* target;
    };
    const Case cases[] = {
        {"Master", 0, "Mas_Jimusyo"},   {"Master", 1, "Mas_Suikei"},    {"Master", 2, "Mas_Kasen"},
        {"Master", 4, "Mas_Tiken"},     {"Master", 7, "Add_Kasen"},     {"Master", 8, "Add_Suikei"},
        {"Master_Dam", 0, "Mas_Dam"},   {"Master_Dam", 1, "Add_Dam"},   {"Master_Dam", 2, "Mas_Suikei"},
        {"Master_Dam", 3, "Mas_Kasen"}, {"Master_Dam", 4, "Add_Suikei"}, {"Master_Dam", 5, "Add_Kasen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.target);
        auto* menu = open<MasterMenu>(QString::fromLatin1(c.form));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->windowTitle(), QStringLiteral("マスタ"));
        ScriptedMessages boxes;
        QTest::mouseClick(menu->Command1.at(c.index), Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, NotAvailableText(QString::fromLatin1(c.target), menu->Command1.at(c.index)->text()));
        // No wait cursor may be left behind when the browser could not be opened.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        if (c.index == 0) screenshot(menu, QString::fromLatin1(c.form) + QStringLiteral(".png"));
        // The two editions close through different buttons: Command2 on the dam menu and button 3
        // on the other. Each case must end with an empty stack, since the next one opens its menu
        // afresh.
        QTest::mouseClick(menu->isDam() ? menu->Command2 : menu->Command1.at(3), Qt::LeftButton);
        EXPECT_EQ(FormStackDepth(), 0);
        EXPECT_TRUE(main->isEnabled());
    }
}

TEST_F(MenusTest, CatalogMenuOpensTheCatalogForms)
{
    // The position in this list is the button number. Number 0 closes the menu and has no target,
    // so the loop starts at 1.
    const char* targets[] = {nullptr,      "Mokuroku", "Add_Imyou", "Add_Tokutei", "Add_Kubun", "Add_Gunraku",
                             "Mas_Moku",   "Add_Gairai", "Mas_IMyou", "Mas_Gunraku", "Mas_Gairai"};
    auto* menu = open<Add_Main>(QStringLiteral("Add_Main"));
    ASSERT_NE(menu, nullptr);
    screenshot(menu, QStringLiteral("Add_Main.png"));
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("目録"));
    EXPECT_EQ(menu->Command1.at(4)->text(), QStringLiteral("未掲載重要種\n地域指定登録"));
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(targets[i]);
        ScriptedMessages boxes;
        QTest::mouseClick(menu->Command1.at(i), Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(targets[i])));
    }
    // The same button 6 that only gave a message in the loop now finds a registered window, so the
    // catalog menu is disabled until that window closes.
    fake(QStringLiteral("Mas_Moku"));
    QTest::mouseClick(menu->Command1.at(6), Qt::LeftButton);
    EXPECT_EQ(FormStackDepth(), 2);
    EXPECT_FALSE(menu->isEnabled());
    FindOpenForm(QStringLiteral("Mas_Moku"))->close();
    EXPECT_TRUE(menu->isEnabled());
    QTest::mouseClick(menu->Command1.at(0), Qt::LeftButton);
    EXPECT_EQ(FormStackDepth(), 0);
}

}  // namespace
