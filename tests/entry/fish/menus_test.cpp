// The fish stage menus driven as a person uses them: captions and layout of
// both editions, gating by the update stamps, the child-window protocol of
// the step buttons and the pending windows.

#include "entry/fish/FishMenus.h"
#include "FishFixture.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/UpdateNotices.h"
#include "support/StandInWindow.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::StandInWindow;

namespace {

// Shared ground for the menu tests: open() puts a plain widget in the place of the calling window
// and shows a menu from it, and arrowOpen() reads the state of a step arrow. The database helpers
// exec() and stamp() are used from here as well, and their order against open() matters: what is
// stamped before open() is seen at opening, what comes later needs RefreshMenuMarks().
class FishMenuTest : public fendle::test::FishFixture {
protected:
    // Edition and stage are globals that must be set before the menu is built, because one menu
    // class serves both editions. A menu that fails to become exposed records a failure but is
    // still returned, so the calling test runs on. The opener is overwritten without being
    // deleted: a test that calls this twice has to delete the first one itself.
    template <class Menu>
    Menu* open(int stage, bool dam)
    {
        AppConfig.Systemflag = dam ? 1 : 0;
        SurveyContext.MenuStage = static_cast<int16_t>(stage);
        opener = new QWidget;
        opener->setObjectName(QStringLiteral("All_Main"));
        opener->show();
        auto* m = new Menu;
        m->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(m));
        return m;
    }
    // The state is a dynamic property on the label. A property that was never set reads as false,
    // so a closed arrow and an arrow without the property look the same here. A missing label is
    // reported as a failure and also gives false.
    static bool arrowOpen(StageMenu* m, const QString& array, int i)
    {
        QLabel* l = m->Image(array, i);
        EXPECT_NE(l, nullptr) << array.toStdString() << i;
        return l && l->property("StepOpen").toBool();
    }
    // A QPointer turns null when its widget is deleted, so a test may delete the opener early and
    // TearDown() then deletes null, which does nothing.
    QPointer<QWidget> opener;
    void TearDown() override
    {
        // The fixture's own teardown runs while the opener still exists; the opener goes last.
        FishFixture::TearDown();
        delete opener.data();
    }
};

// Follows the gate from closed to open on one menu that stays on screen. Button 10 is the
// captionless one that closes the menu, which must enable the opener again and leave the form
// stack empty.
TEST_F(FishMenuTest, InitialDataMenuOpensOnlyAfterTargetRivers)
{
    auto* m = open<Gyo_M_Keikaku>(kStageInitial, false);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("魚類初期データ設定"));
    EXPECT_TRUE(m->Command1(0)->isEnabled());
    EXPECT_TRUE(m->Command1(10)->isEnabled());
    EXPECT_TRUE(m->Command1(10)->text().isEmpty());
    for (int i : {1, 2, 3, 4, 5}) EXPECT_FALSE(m->Command1(i)->isEnabled()) << i;
    EXPECT_FALSE(arrowOpen(m, QStringLiteral("Image3"), 0));
    EXPECT_FALSE(opener->isEnabled());
    screenshot(m, QStringLiteral("Gyo_M_Keikaku_river.png"));

    // Target rivers saved and their window closed: the menu opens up.
    exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 河川コード, 整列番号) VALUES (?, 100, 1)"), {Value(kProject)});
    stamp(QStringLiteral("T_調査対象河川流域"));
    // The menu was opened before the stamp was written, so its gates have to be evaluated again
    // before the checks below.
    RefreshMenuMarks();
    for (int i : {1, 2, 3, 4, 5}) EXPECT_TRUE(m->Command1(i)->isEnabled()) << i;
    EXPECT_TRUE(arrowOpen(m, QStringLiteral("Image3"), 0));

    m->Command1(10)->click();
    EXPECT_TRUE(opener->isEnabled());
    EXPECT_EQ(FormStackDepth(), 0);
}

// Button 3 and its arrow are hidden in this edition, and the remaining steps move together so that
// no hole is left. Positions are compared in twips, the unit of the design, not in pixels.
TEST_F(FishMenuTest, InitialDataMenuOfTheDamEditionClosesTheGap)
{
    auto* m = open<Gyo_M_Keikaku>(kStageInitial, true);
    EXPECT_FALSE(m->Command1(3)->isVisible());
    EXPECT_FALSE(m->Image(QStringLiteral("Image3"), 4)->isVisible());
    EXPECT_EQ(m->Command1(0)->text(), QStringLiteral("関連する河川の設定"));
    // Listed from top to bottom, which is not index order: 4, 1, 2, 5. The spacing is even at 990
    // twips: 1665 + 990 = 2655, then 3645, then 4635.
    const std::vector<std::pair<int, int>> tops = {{4, 1665}, {1, 2655}, {2, 3645}, {5, 4635}};
    for (const auto& [index, top] : tops) EXPECT_EQ(StageMenu::TwipsOf(m->Command1(index)).top(), top) << index;
    EXPECT_EQ(StageMenu::TwipsOf(m->ButtonFrame()).height(), 5775);
    EXPECT_EQ(StageMenu::TwipsOf(m->TitleImage()).top(), 7455);
    EXPECT_EQ(StageMenu::TwipsOf(m->Command1(10)).top(), 7545);
    // A property that is missing would read as 0 here and fail the check.
    EXPECT_EQ(m->property("TwipsHeight").toInt(), 8535);
    screenshot(m, QStringLiteral("Gyo_M_Keikaku_dam.png"));
}

TEST_F(FishMenuTest, PriorSurveyMenuCaptionsAndFisheryGate)
{
    for (bool dam : {false, true}) {
        auto* m = open<Gyo_M_BKikitori>(kStagePre, dam);
        EXPECT_EQ(m->windowTitle(), QStringLiteral("魚類 事前調査様式"));
        EXPECT_EQ(m->Command1(2)->text(), QStringLiteral("回遊性魚類の\r\n遡上・降河状況"));
        EXPECT_EQ(m->Command1(6)->text(), QStringLiteral("魚類放流場所・\r\n産卵場所・禁漁区間等"));
        // The captions differ in one place: where the river edition has 等, the dam edition has two
        // blanks. The comparison is exact, so the blanks count.
        EXPECT_EQ(m->Command1(1)->text(), dam ? QStringLiteral("助言・聞き取り  調査票") : QStringLiteral("助言・聞き取り等調査票"));
        EXPECT_EQ(m->Command1(7)->isVisible(), dam);
        EXPECT_EQ(m->Image(QStringLiteral("Image3"), 3)->isVisible(), dam);
        // No fishery survey sheet yet: its data form stays closed, the rest is open.
        EXPECT_FALSE(m->Command1(5)->isEnabled());
        EXPECT_FALSE(arrowOpen(m, QStringLiteral("Image3"), 2));
        EXPECT_TRUE(m->Command1(4)->isEnabled());
        screenshot(m, dam ? QStringLiteral("Gyo_M_BKikitori_dam.png") : QStringLiteral("Gyo_M_BKikitori_river.png"));
        m->close();
        // The next pass through the loop calls open() again, which replaces the pointer.
        // TearDown() would then reach just the second opener.
        delete opener.data();
    }
}

// The district row and its stamp are written before open(), so no refresh is needed. Districts
// open the period step 12 and its arrow; steps 1 to 4 stay closed since no periods are stamped,
// while the steps listed last do not wait for them.
TEST_F(FishMenuTest, FieldMenuRiverEditionWithDistrictsButNoPeriods)
{
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, Flag) VALUES (?, 1, 0)"), {Value(kProject)});
    stamp(QStringLiteral("T_魚類調査地区"));
    auto* m = open<Gyo_M_Genti>(kStageField, false);
    EXPECT_EQ(m->objectName(), QStringLiteral("Gyo_M_Genti"));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("魚類現地調査結果入力"));
    EXPECT_TRUE(m->Command1(0)->isEnabled());
    EXPECT_TRUE(m->Command1(12)->isEnabled());
    EXPECT_TRUE(arrowOpen(m, QStringLiteral("Image3"), 9));
    for (int i : {1, 2, 4, 3}) EXPECT_FALSE(m->Command1(i)->isEnabled()) << i;
    for (int i : {0, 1, 2, 3}) EXPECT_FALSE(arrowOpen(m, QStringLiteral("Image3"), i)) << i;
    for (int i : {5, 11, 6, 13, 10, 7, 9}) EXPECT_TRUE(m->Command1(i)->isEnabled()) << i;
    EXPECT_EQ(m->Label(1)->text(), QStringLiteral("魚類調査テスト業務"));
    EXPECT_EQ(m->Label(3)->text(), QString::number(kProject));
    screenshot(m, QStringLiteral("Gyo_M_Genti_river.png"));
}

// The same class takes the object name Gyo_M_Genti2 in this edition, and code that looks the form
// up by name has to use that one. Saved districts open both period steps, 12 and 14, but neither
// of the round steps, 1 and 15.
TEST_F(FishMenuTest, FieldMenuDamEditionGatesBothChains)
{
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, Flag) VALUES (?, 1, 1)"), {Value(kProject)});
    stamp(QStringLiteral("T_魚類調査地区"));
    auto* m = open<Gyo_M_Genti>(kStageField, true);
    EXPECT_EQ(m->objectName(), QStringLiteral("Gyo_M_Genti2"));
    // Both period buttons carry the period tag, and so do four arrows.
    EXPECT_TRUE(m->Command1(12)->isEnabled());
    EXPECT_TRUE(m->Command1(14)->isEnabled());
    for (const auto& [array, i] : std::vector<std::pair<QString, int>>{{QStringLiteral("Image3"), 9}, {QStringLiteral("Image2"), 0},
                                                                       {QStringLiteral("Image3"), 10}, {QStringLiteral("Image2"), 4}})
        EXPECT_TRUE(arrowOpen(m, array, i)) << array.toStdString() << i;
    EXPECT_FALSE(m->Command1(1)->isEnabled());
    EXPECT_FALSE(m->Command1(15)->isEnabled());
    // An index without a button gives null, so callers must check before using the result.
    EXPECT_EQ(m->Command1(16), nullptr);
    // The design's captions lead with blanks; each line is shown centred without them.
    EXPECT_EQ(m->Command1(12)->text(), QStringLiteral("調査時期\r\n(現地調査様式1-1)入力"));
    EXPECT_EQ(m->Command1(15)->text(), QStringLiteral("調査回\r\n(現地調査様式1-2)入力"));
    EXPECT_EQ(m->Command1(2)->text(), QStringLiteral("調査対象環境区分\r\n(現地調査様式1-1)入力"));
    // The step table keeps the captions as the design gives them, blanks included.
    const auto periods = std::find_if(m->Steps().begin(), m->Steps().end(), [](const MenuStep& st) { return st.index == 12; });
    // Stops the test before the end iterator could be dereferenced. The search also relies on
    // Steps() handing out the same container on each call, as begin and end must belong to one
    // range.
    ASSERT_NE(periods, m->Steps().end());
    EXPECT_EQ(periods->caption, QStringLiteral("　　     調査時期\r\n(現地調査様式1-1)入力"));
    EXPECT_EQ(m->Command1(13)->text(), QStringLiteral("重要な位置情報"));
    screenshot(m, QStringLiteral("Gyo_M_Genti2_dam.png"));

    // Lake periods saved: the lake round step opens, the river-type one does not.
    exec(QStringLiteral("INSERT INTO T_魚類時期設定_ダム湖 (業務コード, 調査回, 季節コード, 時期) VALUES (?, 1, 1, '5月')"), {Value(kProject)});
    stamp(QStringLiteral("T_魚類時期設定_ダム湖"));
    RefreshMenuMarks();
    EXPECT_TRUE(m->Command1(15)->isEnabled());
    EXPECT_TRUE(arrowOpen(m, QStringLiteral("Image3"), 11));
    // Step 1 hangs on the stamp of T_魚類時期設定, a different table from the lake one stamped above.
    EXPECT_FALSE(m->Command1(1)->isEnabled());
}

TEST_F(FishMenuTest, SummaryMenuOfTheDamEditionShowsTwoButtons)
{
    auto* m = open<Gyo_M_Seiri>(kStageResults, true);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("魚類結果とりまとめ"));
    EXPECT_FALSE(m->Command1(0)->isVisible());
    EXPECT_FALSE(m->Image(QStringLiteral("Image3"), 1)->isVisible());
    EXPECT_TRUE(m->Command1(1)->isVisible());
    EXPECT_TRUE(m->Command1(4)->isVisible());
    EXPECT_TRUE(m->Command1(3)->isVisible());
    EXPECT_EQ(StageMenu::TwipsOf(m->Command1(1)), QRect(2250, 1440, 2400, 645));
    // Button 1 ends at 1440 + 645 = 2085, so a gap of 300 twips is left for the arrow.
    EXPECT_EQ(StageMenu::TwipsOf(m->Command1(4)).topLeft(), QPoint(2250, 2385));
    // The arrow under 重要種一覧表 stands in the gap to 種名変更状況一覧表, which the dam edition narrows.
    const QRect arrow = m->Image(QStringLiteral("Image3"), 0)->geometry();
    // These are pixel positions within the parent. QRect::bottom() is the last row inside the
    // rectangle, so the arrow may touch the button but not overlap it.
    EXPECT_GT(arrow.top(), m->Command1(1)->geometry().bottom());
    EXPECT_LT(arrow.bottom(), m->Command1(4)->geometry().top());
    screenshot(m, QStringLiteral("Gyo_M_Seiri_dam.png"));
    m->close();
    delete opener.data();
    auto* r = open<Gyo_M_Seiri>(kStageResults, false);
    EXPECT_TRUE(r->Command1(0)->isVisible());
    screenshot(r, QStringLiteral("Gyo_M_Seiri_river.png"));
}

// Districts, periods and rounds are all stamped before opening, so the chain is open down to the
// spot step. Each child window is found by its object name and closed before the next step is
// clicked.
TEST_F(FishMenuTest, StepOpensItsWindowUnderTheStack)
{
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, Flag) VALUES (?, 1, 0)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_魚類時期設定 (業務コード, 調査回, 季節コード) VALUES (?, 1, 1)"), {Value(kProject)});
    stamp(QStringLiteral("T_魚類調査地区"));
    stamp(QStringLiteral("T_魚類時期設定"));
    exec(QStringLiteral("INSERT INTO T_魚類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)"), {Value(kProject)});
    stamp(QStringLiteral("T_魚類調査回"));
    auto* m = open<Gyo_M_Genti>(kStageField, false);
    // The round step opens the round form itself.
    ASSERT_TRUE(m->Command1(1)->isEnabled());
    {
        ScriptedMessages quiet;
        m->Command1(1)->click();
        QWidget* kai = FindOpenForm(QStringLiteral("Gyo_G_Kai"));
        ASSERT_NE(kai, nullptr);
        EXPECT_EQ(kai->windowTitle(), QStringLiteral("魚類回データ入力"));
        kai->close();
        EXPECT_EQ(quiet.count(), 0);
    }
    // The spot step opens the spot form under the stack.
    ASSERT_TRUE(m->Command1(2)->isEnabled());
    {
        ScriptedMessages quiet;
        m->Command1(2)->click();
        QWidget* kasyo = FindOpenForm(QStringLiteral("Gyo_G_Kasyo"));
        ASSERT_NE(kasyo, nullptr);
        EXPECT_EQ(kasyo->windowTitle(), QStringLiteral("魚類調査対象環境区分データ入力"));
        EXPECT_FALSE(m->isEnabled());
        // The menu and its child make two. The opener is a plain widget and is not counted, which
        // is why the depth goes back to 1 here and to 0 once a menu is closed.
        EXPECT_EQ(FormStackDepth(), 2);
        kasyo->close();
        EXPECT_TRUE(m->isEnabled());
        EXPECT_EQ(FormStackDepth(), 1);
        EXPECT_EQ(quiet.count(), 0);
    }
    // The district step opens the district form.
    ScriptedMessages boxes;
    m->Command1(0)->click();
    QWidget* tiku = FindOpenForm(QStringLiteral("Gyo_G_Tiku"));
    ASSERT_NE(tiku, nullptr);
    EXPECT_EQ(tiku->windowTitle(), QStringLiteral("魚類地区データ入力"));
    tiku->close();
    EXPECT_TRUE(m->isEnabled());
}

// A window name registered beforehand must survive RegisterFishWindows(). The factory sets a flag
// when it runs, so the flag stays false if the registration was replaced.
TEST_F(FishMenuTest, RegistrationLeavesWindowsOfOthersAlone)
{
    bool ours = false;
    RegisterModelessWindow(QStringLiteral("Dou_Bunken"), [&ours] {
        ours = true;
        return StandInWindow(QStringLiteral("Dou_Bunken"), QStringLiteral("x"));
    });
    RegisterFishWindows();
    QWidget owner;
    FormStackWindow* w = OpenModelessWindow(QStringLiteral("Dou_Bunken"), &owner, QStringLiteral("同定文献"));
    EXPECT_TRUE(ours);
    if (w) w->close();
    for (const char* name : {"Gyo_G_Kai", "Gyo_G_Kekka", "Gyo_G_Kekka_Dam", "Gyo_Hyo_Kanri", "Gyo_Ryutei", "Gyo_Soukatuzu"})
        EXPECT_TRUE(IsWindowRegistered(QString::fromLatin1(name))) << name;
    // The factory holds a reference to the local flag, so it has to leave the registry before the
    // test returns.
    UnregisterWindow(QStringLiteral("Dou_Bunken"));
}

}  // namespace

namespace {

// Uses the real All_Main instead of the plain opener. Button index and stage are one apart: index
// 2 must open stage 3, under the name Gyo_M_Genti2 in the dam edition and Gyo_M_Genti in the river
// edition.
TEST_F(FishMenuTest, GroupDataMenuOpensTheFourFishStages)
{
    for (bool dam : {false, true}) {
        AppConfig.Systemflag = dam ? 1 : 0;
        ScriptedMessages boxes;
        auto* main = new All_Main;
        main->show();
        ASSERT_TRUE(fendle::test::WaitExposed(main));
        const QStringList names = {QStringLiteral("Gyo_M_Keikaku"), QStringLiteral("Gyo_M_BKikitori"),
                                   dam ? QStringLiteral("Gyo_M_Genti2") : QStringLiteral("Gyo_M_Genti"), QStringLiteral("Gyo_M_Seiri")};
        for (int i = 0; i < 4; ++i) {
            // The project has no saved data at this point, and a button can start disabled for
            // that reason, as the field button does in the next test. Enabling it by hand keeps
            // gating out of this test.
            main->Command1[static_cast<size_t>(i)]->setEnabled(true);
            main->Command1_Click(i);
            auto* menu = qobject_cast<StageMenu*>(FindOpenForm(names[i]));
            ASSERT_NE(menu, nullptr) << names[i].toStdString();
            EXPECT_EQ(menu->Stage(), i + 1);
            EXPECT_FALSE(main->isEnabled());
            menu->close();
            EXPECT_TRUE(main->isEnabled());
        }
        main->close();
    }
}

}  // namespace

namespace {

// Checks that closing a stage menu makes the window beneath evaluate its gates again, with no call
// to RefreshMenuMarks() in the test.
TEST_F(FishMenuTest, ClosingTheInitialDataMenuRegatesTheGroupDataMenu)
{
    ScriptedMessages boxes;
    auto* main = new All_Main;
    main->show();
    ASSERT_TRUE(fendle::test::WaitExposed(main));
    // The button must start disabled, or finding it enabled at the end would prove nothing.
    ASSERT_FALSE(main->Command1[2]->isEnabled());
    main->Command1_Click(0);
    auto* menu = qobject_cast<StageMenu*>(FindOpenForm(QStringLiteral("Gyo_M_Keikaku")));
    ASSERT_NE(menu, nullptr);
    exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 河川コード, 整列番号) VALUES (?, 100, 1)"), {Value(kProject)});
    stamp(QStringLiteral("T_調査対象河川流域"));
    // The stamp has to be written before this close, since the close is what triggers the new
    // evaluation.
    menu->close();
    EXPECT_TRUE(main->isEnabled());
    EXPECT_TRUE(main->Command1[2]->isEnabled());
    main->close();
}

}  // namespace
