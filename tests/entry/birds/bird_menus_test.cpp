// The bird stage menus driven as a person uses them: titles, captions and
// layout of both editions, gating by the update stamps, the child-window
// protocol and the notice of windows not built yet.

#include "BirdFixture.h"
#include "projects/ConfirmationSheets.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/UpdateNotices.h"

#include <QLabel>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// Drives the bird stage menus through real clicks and reads back captions, positions in twips,
// enabled buttons and step arrows in the river and dam editions. The helper that opens a menu sets
// the edition flag and stage first, then shows the menu from a scratch opener window. Tests of the
// gating insert a row, stamp its table and ask for a refresh, since a direct insert does not tell
// an open menu anything. A menu disables its opener while it is open and enables it again on
// closing, so a test that opens several menus closes one before opening the next.
class BirdMenuTest : public fendle::test::BirdFixture {
protected:
    // The edition flag and the stage are global, so they are set before the menu is constructed;
    // the menu under test then has the texts and layout of the requested edition. The caller gets
    // a raw pointer and closes the menu itself when it needs the opener back.
    template <class Menu>
    Menu* open(int stage, bool dam)
    {
        AppConfig.Systemflag = dam ? 1 : 0;
        SurveyContext.MenuStage = static_cast<int16_t>(stage);
        // Removes the opener of a previous call. The pointer is null on the first call, where
        // delete does nothing.
        delete opener.data();
        opener = new QWidget;
        opener->setObjectName(QStringLiteral("All_Main"));
        opener->show();
        auto* m = new Menu;
        m->ShowFrom(opener);
        // EXPECT rather than ASSERT: a fatal assertion returns without a value and so cannot stand
        // in a function that returns a pointer.
        EXPECT_TRUE(fendle::test::WaitExposed(m));
        return m;
    }
    // Reads the StepOpen property of the arrow picture at this index. A missing picture is
    // reported as a failure and read as closed, and a property that was not set also converts to
    // false.
    static bool arrowOpen(StageMenu* m, int i)
    {
        QLabel* l = m->Image(QStringLiteral("Image3"), i);
        EXPECT_NE(l, nullptr) << i;
        return l && l->property("StepOpen").toBool();
    }
    // A label that is not found fails the test and gives an empty text, so the remaining header
    // checks still run.
    static QString labelText(StageMenu* m, const QString& name)
    {
        auto* l = m->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l ? l->text() : QString();
    }
    // The row goes straight into the database, and its table is stamped afterwards because the
    // menus decide by the stamps which steps are open.
    void addDistrict(int district)
    {
        exec(QStringLiteral("INSERT INTO T_鳥類調査地区 (業務コード, 調査地区, 地区番号) VALUES (?, ?, 'A')"), {Value(kProject), Value(district)});
        stamp(QStringLiteral("T_鳥類調査地区"));
    }
    void addPeriod()
    {
        exec(QStringLiteral("INSERT INTO T_鳥類時期設定 (業務コード, 調査回, 季節コード) VALUES (?, 1, 11)"), {Value(kProject)});
        stamp(QStringLiteral("T_鳥類時期設定"));
    }
    // Belongs to district 1 and round 1, so the tests add the district and the period before it.
    void addRound()
    {
        exec(QStringLiteral("INSERT INTO T_鳥類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 11)"), {Value(kProject)});
        stamp(QStringLiteral("T_鳥類調査回"));
    }
    // Becomes null by itself when the window is destroyed, so the deletes in open and TearDown
    // cannot free it twice.
    QPointer<QWidget> opener;
    void TearDown() override
    {
        // The fixture is taken down while the opener still exists; the opener goes last.
        BirdFixture::TearDown();
        delete opener.data();
    }
};

// Starts with no target river stored: the first step and the exit button work, steps 1 to 5 and
// all five arrows are closed. One stored and stamped river then opens them all at once.
TEST_F(BirdMenuTest, PlanMenuIsGatedUntilTargetRiversAreSaved)
{
    auto* m = open<Cho_M_Keikaku>(kStageInitial, false);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("鳥類初期データ設定"));
    EXPECT_EQ(m->Command1(0)->property("Tag").toString(), QStringLiteral("TKasen"));
    EXPECT_EQ(m->Command1(9)->property("Tag").toString(), QStringLiteral("Exit"));
    EXPECT_TRUE(m->Command1(0)->isEnabled());
    EXPECT_TRUE(m->Command1(9)->isEnabled());
    EXPECT_TRUE(m->Command1(9)->text().isEmpty());
    for (int i : {1, 2, 3, 4, 5}) EXPECT_FALSE(m->Command1(i)->isEnabled()) << i;
    for (int i : {0, 1, 2, 3, 4}) EXPECT_FALSE(arrowOpen(m, i)) << i;
    EXPECT_FALSE(opener->isEnabled());
    // Header: group code and item, year, project code and name, each in its own label.
    EXPECT_EQ(labelText(m, QStringLiteral("Label2")), QStringLiteral("4"));
    EXPECT_EQ(labelText(m, QStringLiteral("Label4")), QStringLiteral("鳥類"));
    EXPECT_EQ(labelText(m, QStringLiteral("Label6")), QStringLiteral("2026"));
    EXPECT_EQ(labelText(m, QStringLiteral("Label3")), QString::number(kProject));
    EXPECT_EQ(labelText(m, QStringLiteral("Label5")), QStringLiteral("鳥類調査テスト業務"));
    // River order top to bottom: 0, 3, 5, 1, 4, 2.
    int top = -1;
    // Button indexes do not follow the screen order, so each top must lie strictly below the one
    // before. Starting from -1 lets the first button sit at 0.
    for (int i : {0, 3, 5, 1, 4, 2}) {
        const int t = StageMenu::TwipsOf(m->Command1(i)).top();
        EXPECT_GT(t, top) << i;
        top = t;
    }
    screenshot(m, QStringLiteral("Cho_M_Keikaku_river.png"));

    exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 河川コード, 整列番号) VALUES (?, 100, 1)"), {Value(kProject)});
    stamp(QStringLiteral("T_調査対象河川流域"));
    // The menu is already on screen and the insert went past it, so its buttons and arrows have to
    // be evaluated again before they are checked.
    RefreshMenuMarks();
    for (int i : {1, 2, 3, 4, 5}) EXPECT_TRUE(m->Command1(i)->isEnabled()) << i;
    for (int i : {0, 1, 2, 3, 4}) EXPECT_TRUE(arrowOpen(m, i)) << i;

    m->Command1(9)->click();
    EXPECT_TRUE(opener->isEnabled());
    // The menu was the one form on the stack, so closing it must leave the stack empty as well as
    // release the opener.
    EXPECT_EQ(FormStackDepth(), 0);
}

// Button 3 and arrow 4 disappear in the dam edition, and the buttons below move up to fill the
// gap. The frame, title picture, exit button and window height are therefore checked together.
TEST_F(BirdMenuTest, PlanMenuOfTheDamEditionHidesTheSectionsAndClosesUp)
{
    auto* m = open<Cho_M_Keikaku>(kStageInitial, true);
    EXPECT_EQ(m->Command1(0)->text(), QStringLiteral("関連する河川の設定"));
    EXPECT_FALSE(m->Command1(3)->isVisible());
    EXPECT_FALSE(m->Image(QStringLiteral("Image3"), 4)->isVisible());
    // Pairs of button index and top in twips. There are 1440 twips to the inch, so at 96 dpi 15 of
    // them make a pixel: 1620 is 108 pixels and 2520 is 168.
    const std::vector<std::pair<int, int>> tops = {{5, 1620}, {1, 2520}, {4, 3465}, {2, 4410}};
    for (const auto& [index, t] : tops) EXPECT_EQ(StageMenu::TwipsOf(m->Command1(index)).top(), t) << index;
    EXPECT_EQ(StageMenu::TwipsOf(m->ButtonFrame()).height(), 5595);
    EXPECT_EQ(StageMenu::TwipsOf(m->TitleImage()).top(), 7200);
    EXPECT_EQ(StageMenu::TwipsOf(m->Command1(9)).top(), 7320);
    EXPECT_EQ(m->property("TwipsHeight").toInt(), 8265);
    screenshot(m, QStringLiteral("Cho_M_Keikaku_dam.png"));
}

// Runs both editions through the same checks. Button 4 and arrow 2 are shown in the dam edition
// alone, and no step waits for stored data: the first three are enabled on an empty project.
TEST_F(BirdMenuTest, PriorSurveyMenuTitleCaptionsAndMapByEdition)
{
    for (bool dam : {false, true}) {
        auto* m = open<Cho_M_BKikitori>(kStagePre, dam);
        EXPECT_EQ(m->windowTitle(), QStringLiteral("鳥類 事前調査様式"));
        EXPECT_EQ(m->Command1(1)->text(), dam ? QStringLiteral("助言・聞き取り  調査票") : QStringLiteral("助言・聞き取り等  調査票"));
        // Too wide for its button on one line: the caption breaks at its blank.
        EXPECT_EQ(m->Command1(2)->text(), QStringLiteral("鳥類の狩猟及び保護等に関する\r\n一覧表"));
        EXPECT_EQ(m->Command1(4)->isVisible(), dam);
        EXPECT_EQ(m->Image(QStringLiteral("Image3"), 2)->isVisible(), dam);
        for (int i : {0, 1, 2}) EXPECT_TRUE(m->Command1(i)->isEnabled()) << i;
        EXPECT_EQ(labelText(m, QStringLiteral("Label3")), QStringLiteral("鳥類"));
        EXPECT_EQ(labelText(m, QStringLiteral("Label6")), QStringLiteral("鳥類調査テスト業務"));
        EXPECT_EQ(labelText(m, QStringLiteral("Label4")), QStringLiteral("2026"));
        // The layout without button 4. The exit row follows the shorter frame: title picture at
        // 5160 and button 3 at 5250, 90 twips or 6 pixels lower.
        if (!dam) {
            EXPECT_EQ(StageMenu::TwipsOf(m->ButtonFrame()).height(), 3450);
            EXPECT_EQ(StageMenu::TwipsOf(m->TitleImage()).top(), 5160);
            EXPECT_EQ(StageMenu::TwipsOf(m->Command1(3)).top(), 5250);
            EXPECT_EQ(m->property("TwipsHeight").toInt(), 6225);
        }
        screenshot(m, dam ? QStringLiteral("Cho_M_BKikitori_dam.png") : QStringLiteral("Cho_M_BKikitori_river.png"));
        // The next pass deletes the opener, so this menu has to be finished with it first.
        m->close();
    }
}

// One district opens the period step 5 and arrow 7, while steps 1 and 3 stay closed. The second
// half adds a period and then a round to show which step each of them opens.
TEST_F(BirdMenuTest, RiverFieldMenuWithDistrictsButNoPeriods)
{
    addDistrict(1);
    auto* m = open<Cho_M_Genti>(kStageField, false);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("鳥類現地調査結果入力"));
    EXPECT_EQ(m->Command1(0)->text(), QStringLiteral("調査箇所入力"));
    EXPECT_EQ(m->Command1(7)->text(), QStringLiteral("調査箇所位置図"));
    // Button 7 carries no tag here, whereas in the dam menu the button with the same index has the
    // tag Kasyo.
    EXPECT_TRUE(m->Command1(7)->property("Tag").toString().isEmpty());
    EXPECT_TRUE(m->Command1(5)->isEnabled());
    EXPECT_TRUE(arrowOpen(m, 7));
    for (int i : {1, 3}) EXPECT_FALSE(m->Command1(i)->isEnabled()) << i;
    for (int i : {0, 2}) EXPECT_FALSE(arrowOpen(m, i)) << i;
    // Never gated.
    for (int i : {0, 2, 4, 6, 7, 9, 10, 8}) EXPECT_TRUE(m->Command1(i)->isEnabled()) << i;
    EXPECT_EQ(labelText(m, QStringLiteral("Label5")), QStringLiteral("鳥類"));
    EXPECT_EQ(labelText(m, QStringLiteral("Label3")), QString::number(kProject));
    EXPECT_EQ(labelText(m, QStringLiteral("Label4")), QStringLiteral("鳥類調査テスト業務"));
    screenshot(m, QStringLiteral("Cho_M_Genti_river.png"));

    // Periods, then rounds: the chain opens step by step.
    addPeriod();
    RefreshMenuMarks();
    EXPECT_TRUE(m->Command1(1)->isEnabled());
    EXPECT_TRUE(arrowOpen(m, 0));
    // Checked between the two inserts: it shows that step 3 waits for a round and is not opened by
    // the period.
    EXPECT_FALSE(m->Command1(3)->isEnabled());
    addRound();
    RefreshMenuMarks();
    EXPECT_TRUE(m->Command1(3)->isEnabled());
    EXPECT_TRUE(arrowOpen(m, 2));
}

// The dam chain has one link more than the river chain. District, period and round are stored
// before the menu opens, yet step 3 and arrow 6 stay closed until a spot exists.
TEST_F(BirdMenuTest, DamFieldMenuWithRoundsButNoSpots)
{
    addDistrict(1);
    addPeriod();
    addRound();
    auto* m = open<Cho_M_Genti2>(kStageField, true);
    EXPECT_EQ(m->objectName(), QStringLiteral("Cho_M_Genti2"));
    EXPECT_EQ(m->Command1(0)->text(), QStringLiteral("調査地区等入力"));
    EXPECT_EQ(m->Command1(7)->text(), QStringLiteral("調査箇所入力"));
    EXPECT_EQ(m->Command1(7)->property("Tag").toString(), QStringLiteral("Kasyo"));
    EXPECT_EQ(m->Command1(9)->text(), QStringLiteral("移動中の確認"));
    EXPECT_EQ(m->Command1(11)->text(), QStringLiteral("調査地区位置図"));
    EXPECT_TRUE(m->Command1(7)->isEnabled());
    EXPECT_TRUE(arrowOpen(m, 2));
    EXPECT_FALSE(m->Command1(3)->isEnabled());
    EXPECT_FALSE(arrowOpen(m, 6));
    for (int i : {0, 1, 5, 2, 4, 6, 9, 10, 11}) EXPECT_TRUE(m->Command1(i)->isEnabled()) << i;
    screenshot(m, QStringLiteral("Cho_M_Genti2_dam.png"));

    // The spot hangs under the same district 1 and round 1 that the helpers stored.
    exec(QStringLiteral("INSERT INTO T_鳥類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 1, 1, 1)"), {Value(kProject)});
    stamp(QStringLiteral("T_鳥類調査箇所"));
    RefreshMenuMarks();
    EXPECT_TRUE(m->Command1(3)->isEnabled());
    EXPECT_TRUE(arrowOpen(m, 6));
}

// Opens the river menu and then the dam menu, which lacks button 0 and arrow 2 and has a lower
// frame. Captions are compared with their line breaks, so a break in another place fails too.
TEST_F(BirdMenuTest, ResultsMenuCaptionsAndTheDamLayout)
{
    auto* r = open<Cho_M_Seiri>(kStageResults, false);
    EXPECT_EQ(r->windowTitle(), QStringLiteral("鳥類結果とりまとめ"));
    EXPECT_EQ(r->Command1(0)->text(), QStringLiteral("重要種及び\r\n集団分布地位置図"));
    EXPECT_EQ(r->Command1(4)->text(), QStringLiteral("集団分布地\r\n経年確認状況一覧表"));
    EXPECT_TRUE(r->Command1(0)->isVisible());
    EXPECT_EQ(labelText(r, QStringLiteral("Label4")), QString::number(kProject));
    screenshot(r, QStringLiteral("Cho_M_Seiri_river.png"));
    r->close();
    auto* m = open<Cho_M_Seiri>(kStageResults, true);
    EXPECT_FALSE(m->Command1(0)->isVisible());
    EXPECT_FALSE(m->Image(QStringLiteral("Image3"), 2)->isVisible());
    EXPECT_EQ(StageMenu::TwipsOf(m->ButtonFrame()).height(), 4725);
    EXPECT_EQ(StageMenu::TwipsOf(m->TitleImage()).top(), 6255);
    EXPECT_EQ(StageMenu::TwipsOf(m->Command1(2)).top(), 6315);
    EXPECT_EQ(m->property("TwipsHeight").toInt(), 7320);
    screenshot(m, QStringLiteral("Cho_M_Seiri_dam.png"));
}

// Follows the child-window protocol over two steps: the menu is disabled while the child is open,
// and usable again once it closes.
TEST_F(BirdMenuTest, StepsOpenTheirWindowsOrSayTheyAreNotAvailable)
{
    addDistrict(1);
    auto* m = open<Cho_M_Genti>(kStageField, false);
    // The period step opens the shared period form under the stack.
    {
        ScriptedMessages quiet;
        m->Command1(5)->click();
        QWidget* jiki = FindOpenForm(QStringLiteral("Cho_Kon_JikiItiran"));
        ASSERT_NE(jiki, nullptr);
        EXPECT_FALSE(m->isEnabled());
        // The menu and the form opened from it make two; closing the form must bring the count
        // back to one, leaving the menu.
        EXPECT_EQ(FormStackDepth(), 2);
        jiki->close();
        EXPECT_TRUE(m->isEnabled());
        EXPECT_EQ(FormStackDepth(), 1);
    }
    // The movement records open under the stack too.
    {
        ScriptedMessages boxes;
        // Registered before the click, so that step 9 has its sheet to open.
        RegisterKakuninSheets();
        m->Command1(9)->click();
        QWidget* idou = FindOpenForm(QStringLiteral("Cho_G_Idou"));
        ASSERT_NE(idou, nullptr);
        EXPECT_EQ(idou->windowTitle(), QStringLiteral("鳥類 移動中などの確認"));
        EXPECT_FALSE(m->isEnabled());
        idou->close();
        EXPECT_TRUE(m->isEnabled());
        EXPECT_EQ(boxes.count(), 0);
    }
}

// Goes through the four stage buttons of the main menu in both editions. Button i must open the
// menu of stage i + 1, so button 2 opens stage 3, which is Cho_M_Genti2 for a dam and Cho_M_Genti
// for a river.
TEST_F(BirdMenuTest, GroupDataMenuOpensTheBirdStages)
{
    for (bool dam : {false, true}) {
        AppConfig.Systemflag = dam ? 1 : 0;
        ScriptedMessages boxes;
        auto* main = new All_Main;
        main->show();
        ASSERT_TRUE(fendle::test::WaitExposed(main));
        const QStringList names = {QStringLiteral("Cho_M_Keikaku"), QStringLiteral("Cho_M_BKikitori"),
                                   dam ? QStringLiteral("Cho_M_Genti2") : QStringLiteral("Cho_M_Genti"), QStringLiteral("Cho_M_Seiri")};
        for (int i = 0; i < 4; ++i) {
            // Enabled by force, because the subject here is which menu opens and not when the main
            // menu allows it. The click handler is then called directly.
            main->Command1[static_cast<size_t>(i)]->setEnabled(true);
            main->Command1_Click(i);
            // Gives null both when no such form is open and when the form is not a stage menu; the
            // assertion below stops before it is used.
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
