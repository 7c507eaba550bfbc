// The six menus of the amphibian and insect surveys driven as a person uses
// them: captions and layout of both editions, the chained gating of group 5
// and the step-by-step gating of group 6, the results menus that leave the
// main menu alone, and the windows not built yet.

#include "AmphibianFixture.h"
#include "entry/common/StageMenu.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/UpdateNotices.h"

#include <QLabel>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// The menus share the base StageMenu, where buttons and arrows are addressed by index: Command1(i)
// is a step and Image(array, i) an arrow between steps. Gating tests store a row, stamp its table,
// refresh and look at which steps and arrows have opened. Layout tests compare tops in twips and
// ask ArrowSteps which two buttons an arrow joins. Windows opened by a click are found by name
// with FindOpenForm, and the depth of the form stack shows whether one was added.
class AmphibianMenuTest : public fendle::test::AmphibianFixture {
protected:
    // A missing arrow fails the test with its name and index, then counts as closed. The null
    // check is needed because EXPECT_NE does not stop the function, and an ASSERT cannot be used
    // in one that returns a value.
    static bool arrowOpen(StageMenu* m, const QString& array, int i)
    {
        QLabel* l = m->Image(array, i);
        EXPECT_NE(l, nullptr) << array.toStdString() << i;
        return l && l->property("StepOpen").toBool();
    }
    // Finds a label by its object name. A missing one is reported and read as empty text, so the
    // caller's comparison fails instead of crashing.
    static QString labelText(StageMenu* m, const QString& name)
    {
        auto* l = m->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l ? l->text() : QString();
    }
    // The order matters: the row is stored, its table is stamped as updated, and only then are the
    // marks refreshed, which makes a menu that is already open take up the change. The statement
    // must have one question mark, for the project number.
    void addRow(const QString& sql, const QString& table)
    {
        exec(sql, {Value(kProject)});
        stamp(table);
        RefreshMenuMarks();
    }
};

TEST_F(AmphibianMenuTest, GroupFiveOpensItsFieldStepsAsAChain)
{
    auto* m = open<Ryo_M_Genti>(false);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("両生類・爬虫類・哺乳類現地調査結果入力"));
    EXPECT_EQ(m->Command1(1)->text(), QStringLiteral("調査回入力\r\n（目撃法・ﾌｨｰﾙﾄﾞｻｲﾝ法）"));
    EXPECT_EQ(m->Command1(2)->text(), QStringLiteral("調査回入力\r\n（ﾄﾗｯﾌﾟ法）"));
    EXPECT_EQ(m->Command1(4)->text(), QStringLiteral("調査結果入力\r\n（ﾄﾗｯﾌﾟ法）"));
    EXPECT_EQ(m->Command1(5)->text(), QStringLiteral("ﾄﾗｯﾌﾟの種類入力"));
    EXPECT_EQ(labelText(m, QStringLiteral("Label3")), QString::number(kProject));
    EXPECT_EQ(labelText(m, QStringLiteral("Label5")), QStringLiteral("両爬哺調査テスト業務"));
    // Nothing stored: only the untagged steps and the districts.
    for (int i : {10, 1, 2, 3, 4, 5}) EXPECT_FALSE(m->Command1(i)->isEnabled()) << i;
    // This list and the one before it cover buttons 0 to 14 between them, so a step that changes
    // sides is noticed. Button 15 belongs to the dam edition and is checked at the end.
    for (int i : {0, 6, 7, 8, 9, 11, 12, 13, 14}) EXPECT_TRUE(m->Command1(i)->isEnabled()) << i;

    // A district opens the next link, button 10, with its arrow. Button 1 stays closed because the
    // rounds need the periods as well.
    addRow(QStringLiteral("INSERT INTO T_両爬哺調査地区 (業務コード, 調査地区) VALUES (?, 1)"), QStringLiteral("T_両爬哺調査地区"));
    EXPECT_TRUE(m->Command1(10)->isEnabled());
    EXPECT_TRUE(arrowOpen(m, QStringLiteral("Image3"), 8));
    EXPECT_FALSE(m->Command1(1)->isEnabled());
    // Districts and periods: both round lines open, nothing after them.
    addRow(QStringLiteral("INSERT INTO T_両爬哺時期設定 (業務コード, 調査回, 季節コード) VALUES (?, 1, 1)"), QStringLiteral("T_両爬哺時期設定"));
    for (int i : {1, 2}) EXPECT_TRUE(m->Command1(i)->isEnabled()) << i;
    // Each of the two round lines has an arrow in both arrays, so four arrows have to open
    // together with the two buttons.
    for (auto [array, i] : {std::pair{"Image3", 0}, std::pair{"Image3", 2}, std::pair{"Image2", 0}, std::pair{"Image2", 4}})
        EXPECT_TRUE(arrowOpen(m, QString::fromLatin1(array), i)) << array << i;
    for (int i : {3, 4, 5}) EXPECT_FALSE(m->Command1(i)->isEnabled()) << i;
    // A trap round opens the trap kinds only; a field-sign round its results.
    addRow(QStringLiteral("INSERT INTO T_両爬哺調査回T (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)"), QStringLiteral("T_両爬哺調査回T"));
    // The trap line has one more link than the field-sign line: a round leads to the trap kinds,
    // and the trap results in button 4 wait for a stored kind. No kind is stored in this test, so
    // button 4 stays closed to the end.
    EXPECT_TRUE(m->Command1(5)->isEnabled());
    EXPECT_TRUE(arrowOpen(m, QStringLiteral("Image3"), 3));
    for (int i : {3, 4}) EXPECT_FALSE(m->Command1(i)->isEnabled()) << i;
    addRow(QStringLiteral("INSERT INTO T_両爬哺調査回F (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)"), QStringLiteral("T_両爬哺調査回F"));
    EXPECT_TRUE(m->Command1(3)->isEnabled());
    EXPECT_TRUE(arrowOpen(m, QStringLiteral("Image3"), 1));
    EXPECT_FALSE(m->Command1(4)->isEnabled());
    // River edition: the moving check, no important locations.
    EXPECT_TRUE(m->Command1(8)->isVisible());
    // isVisible is false for the buttons of a window that is not on screen, so button 8 being
    // visible also shows that the hidden state of button 15 is its own.
    EXPECT_FALSE(m->Command1(15)->isVisible());
    screenshot(m, QStringLiteral("Ryo_M_Genti_river.png"));
}

TEST_F(AmphibianMenuTest, GroupSixOpensEachStepOnItsOwnTable)
{
    openProject(6);
    // Rounds stored but no periods: the collections open although the rounds step does not.
    exec(QStringLiteral("INSERT INTO T_昆虫調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)"), {Value(kProject)});
    // The row is stamped without addRow because the menu is not open yet; it reads the state when
    // it opens.
    stamp(QStringLiteral("T_昆虫調査回"));
    auto* m = open<Kon_M_Genti>(false);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("陸上昆虫類現地調査結果入力"));
    EXPECT_TRUE(m->Command1(2)->isEnabled());
    EXPECT_TRUE(arrowOpen(m, QStringLiteral("Image3"), 1));
    // In group 5 a missing period would hold back what follows the rounds. Here button 2 is open
    // from the stored rounds alone, while button 1 waits for the periods and button 3 has no rows
    // to open it.
    for (int i : {8, 1, 3}) EXPECT_FALSE(m->Command1(i)->isEnabled()) << i;
    addRow(QStringLiteral("INSERT INTO T_昆虫時期設定 (業務コード, 調査回, 季節コード) VALUES (?, 1, 1)"), QStringLiteral("T_昆虫時期設定"));
    EXPECT_TRUE(m->Command1(1)->isEnabled());
    EXPECT_FALSE(m->Command1(8)->isEnabled());
    // River edition: 重要な位置情報 hidden, the steps below it moved up to
    // their tops (counted from the corner of the frame they stand in), the
    // right column one step under the other, each joined to the one above
    // it: 写真の整理 to the map, 移動中などの確認 to the summary.
    EXPECT_FALSE(m->Command1(13)->isVisible());
    EXPECT_TRUE(m->Command1(6)->isVisible());
    // The tops are 945 twips apart (4005, 4950, 5895, 6840), so a gap left by the hidden button
    // would show up. The frame's top is subtracted because TwipsOf includes it.
    const std::pair<int, int> tops[] = {{12, 4005}, {10, 4950}, {6, 5895}, {9, 6840}};
    for (auto [i, top] : tops) EXPECT_EQ(StageMenu::TwipsOf(m->Command1(i)).top() - StageMenu::TwipsOf(m->ButtonFrame()).top(), top) << i;
    // Each entry is an arrow index and the two buttons it joins. The pair gives the lower button
    // number first, whatever the position: arrow 9 is {10, 12} although 12 stands above 10.
    // ArrowSteps returns an optional, so an arrow that joins nothing also fails the comparison.
    const std::pair<int, std::pair<int, int>> joins[] = {{4, {4, 5}}, {5, {5, 11}}, {8, {11, 12}}, {9, {10, 12}}, {7, {6, 10}}, {10, {6, 9}}};
    for (const auto& [arrow, steps] : joins) EXPECT_EQ(m->ArrowSteps(m->Image(QStringLiteral("Image3"), arrow)), std::make_optional(steps)) << arrow;
    // Arrow 3 leads to button 13 in the dam edition, so it is hidden here along with that button.
    EXPECT_FALSE(m->Image(QStringLiteral("Image3"), 3)->isVisible());
    screenshot(m, QStringLiteral("Kon_M_Genti_river.png"));
}

TEST_F(AmphibianMenuTest, DamEditionMenusShowTheirOwnButtons)
{
    auto* g = open<Ryo_M_Genti>(true);
    EXPECT_FALSE(g->Command1(8)->isVisible());
    EXPECT_TRUE(g->Command1(15)->isVisible());
    // The steps are again 945 twips apart, but these tops are compared as TwipsOf gives them,
    // without taking off the frame's top as for the insect menu.
    const std::pair<int, int> tops[] = {{15, 4230}, {12, 5175}, {14, 6120}};
    for (auto [i, top] : tops) EXPECT_EQ(StageMenu::TwipsOf(g->Command1(i)).top(), top) << i;
    // 重要な位置情報 in the place of 移動中などの確認, joined to 写真の整理 above it and the map below.
    EXPECT_EQ(g->ArrowSteps(g->Image(QStringLiteral("Image3"), 10)), std::make_optional(std::make_pair(13, 15)));
    EXPECT_EQ(g->ArrowSteps(g->Image(QStringLiteral("Image3"), 11)), std::make_optional(std::make_pair(12, 15)));
    screenshot(g, QStringLiteral("Ryo_M_Genti_dam.png"));
    g->close();

    // 昆虫: 移動中などの確認 hidden, その他の生物 moved to its top; 重要な位置情報
    // joined to 写真の整理 above it.
    auto* insects = open<Kon_M_Genti>(true);
    EXPECT_FALSE(insects->Command1(6)->isVisible());
    EXPECT_TRUE(insects->Command1(13)->isVisible());
    // These are the same four tops as in the river edition, now filled by 13, 12, 10 and 9: button
    // 13 takes a place in the column and button 6 leaves it.
    const std::pair<int, int> insectTops[] = {{13, 4005}, {12, 4950}, {10, 5895}, {9, 6840}};
    for (auto [i, top] : insectTops)
        EXPECT_EQ(StageMenu::TwipsOf(insects->Command1(i)).top() - StageMenu::TwipsOf(insects->ButtonFrame()).top(), top) << i;
    const std::pair<int, std::pair<int, int>> insectJoins[] = {{5, {5, 11}}, {3, {11, 13}}, {8, {12, 13}}, {9, {10, 12}}, {10, {9, 10}}};
    for (const auto& [arrow, steps] : insectJoins)
        EXPECT_EQ(insects->ArrowSteps(insects->Image(QStringLiteral("Image3"), arrow)), std::make_optional(steps)) << arrow;
    // Arrow 7 joins buttons 6 and 10 in the river edition and is hidden with button 6.
    EXPECT_FALSE(insects->Image(QStringLiteral("Image3"), 7)->isVisible());
    screenshot(insects, QStringLiteral("Kon_M_Genti_dam.png"));
    insects->close();

    auto* k = open<Ryo_M_Keikaku>(true, kStageInitial);
    EXPECT_EQ(k->Command1(0)->text(), QStringLiteral("関連する河川の設定"));
    EXPECT_FALSE(k->Command1(2)->isVisible());
    EXPECT_FALSE(k->Image(QStringLiteral("Image3"), 4)->isVisible());
    EXPECT_EQ(k->Command1(7)->text(), QStringLiteral("両生類・爬虫類・哺乳類\r\n使用機材"));
    // With the sections button hidden, the remaining steps follow each other at 945 twips. The
    // frame height, the top of button 9 and the window height are checked with them, since they
    // are part of the same layout.
    const std::pair<int, int> keikakuTops[] = {{7, 1620}, {1, 2565}, {3, 3510}, {4, 4455}};
    for (auto [i, top] : keikakuTops) EXPECT_EQ(StageMenu::TwipsOf(k->Command1(i)).top(), top) << i;
    EXPECT_EQ(StageMenu::TwipsOf(k->ButtonFrame()).height(), 5775);
    EXPECT_EQ(StageMenu::TwipsOf(k->Command1(9)).top(), 7470);
    EXPECT_EQ(k->property("TwipsHeight").toInt(), 8430);
    // A new project without target rivers: only the rivers and the exit.
    for (int i : {1, 3, 4, 7}) EXPECT_FALSE(k->Command1(i)->isEnabled()) << i;
    EXPECT_TRUE(k->Command1(0)->isEnabled());
    screenshot(k, QStringLiteral("Ryo_M_Keikaku_dam.png"));
    k->close();

    // Opened once more under a group 6 project, the insect menu must keep the dam layout; button 9
    // ending at 6840 stands for the whole column.
    openProject(6);
    auto* kg = open<Kon_M_Genti>(true);
    EXPECT_FALSE(kg->Command1(6)->isVisible());
    EXPECT_TRUE(kg->Command1(13)->isVisible());
    EXPECT_EQ(StageMenu::TwipsOf(kg->Command1(9)).top() - StageMenu::TwipsOf(kg->ButtonFrame()).top(), 6840);
    screenshot(kg, QStringLiteral("Kon_M_Genti_dam.png"));
    kg->close();
    auto* kk = open<Kon_M_Keikaku>(true, kStageInitial);
    EXPECT_EQ(kk->Command1(7)->text(), QStringLiteral("調査使用機材"));
    EXPECT_FALSE(kk->Command1(2)->isVisible());
    // The gaps here are 945, 975 and 1035 twips, not the even 945 of the group 5 plan menu, so a
    // layout worked out from one fixed step would not match.
    const std::pair<int, int> konTops[] = {{7, 1590}, {1, 2535}, {3, 3510}, {4, 4545}};
    for (auto [i, top] : konTops) EXPECT_EQ(StageMenu::TwipsOf(kk->Command1(i)).top(), top) << i;
    screenshot(kk, QStringLiteral("Kon_M_Keikaku_dam.png"));
}

TEST_F(AmphibianMenuTest, PlanStepsOfOneEditionOpenNothingUnderAFlagNamingNeither)
{
    // Without a target river the plan steps stay closed, and clicking a disabled button does
    // nothing. The river makes buttons 2 and 3 clickable, so the test really reaches their
    // handlers.
    exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 河川コード, 整列番号) VALUES (?, 100, 1)"), {Value(kProject)});
    stamp(QStringLiteral("T_調査対象河川流域"));
    for (int group : {5, 6}) {
        openProject(group);
        // The casts give both branches of the conditional the common type StageMenu, as the two
        // menu classes are otherwise unrelated operands. Flag 2 stands for neither edition.
        StageMenu* k = group == 5 ? static_cast<StageMenu*>(openUnderFlag<Ryo_M_Keikaku>(2, kStageInitial))
                                  : static_cast<StageMenu*>(openUnderFlag<Kon_M_Keikaku>(2, kStageInitial));
        // Neither edition's layout is applied: the sections button stays as designed.
        EXPECT_TRUE(k->Command1(2)->isVisible()) << group;
        EXPECT_EQ(k->Command1(2)->text(), QStringLiteral("河川環境縦断区分設定")) << group;
        // Taken after the menu has opened, so any window a click puts on the stack raises the
        // depth above this value.
        const int depth = FormStackDepth();
        for (int i : {2, 3}) {
            ASSERT_TRUE(k->Command1(i)->isEnabled()) << group << " " << i;
            ScriptedMessages boxes;
            k->Command1(i)->click();
            // Pending events are handled before the checks, so a window opened through a queued
            // event would still be caught.
            QApplication::processEvents();
            EXPECT_EQ(boxes.count(), 0) << group << " " << i;
            EXPECT_TRUE(k->isEnabled()) << group << " " << i;
            EXPECT_EQ(FormStackDepth(), depth) << group << " " << i;
            // The windows are looked up by name as well as counted, so one that opened without
            // entering the form stack would also fail the test.
            for (const char* name : {"GyomuKukan", "GyomuKukan2", "Bun_Catalog", "Bun_Catalog_Dam"})
                EXPECT_EQ(FindOpenForm(QString::fromLatin1(name)), nullptr) << group << " " << name;
        }
        // A step of both editions still opens its window.
        {
            // This is the counter-check: the same menu still reacts to a click, so the silence of
            // buttons 2 and 3 is not that of a dead menu.
            ScriptedMessages quiet;
            k->Command1(1)->click();
            QWidget* staff = FindOpenForm(QStringLiteral("All_K_Chosa"));
            ASSERT_NE(staff, nullptr) << group;
            staff->close();
            QApplication::processEvents();
        }
        // The menu is closed and its events are handled before the next group, so that the depth
        // and the name lookups start clean.
        k->close();
        QApplication::processEvents();
    }
}

TEST_F(AmphibianMenuTest, ResultsMenusLeaveTheMainMenuAsItWas)
{
    auto* s = open<Ryo_M_Seiri>(false, kStageResults);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("両生類・爬虫類・哺乳類結果とりまとめ"));
    EXPECT_EQ(s->Command1(1)->text(), QStringLiteral("重要種一覧表"));
    EXPECT_EQ(s->Command1(3)->text(), QStringLiteral("種名変更状況一覧表"));
    screenshot(s, QStringLiteral("Ryo_M_Seiri_river.png"));
    // A button of the main menu disabled by hand stays so: nothing re-gates it.
    auto* marker = new QPushButton(opener);
    marker->setProperty("Tag", QStringLiteral("Genti"));
    marker->setEnabled(false);
    s->close();
    // The main menu was disabled while the results menu lay over it and has to be usable again
    // once that closes.
    EXPECT_TRUE(opener->isEnabled());
    EXPECT_FALSE(marker->isEnabled());

    // The plan menu, closed, re-gates it (no target rivers: it stays closed,
    // and the check ran, so a button enabled by hand is closed again).
    auto* k = open<Ryo_M_Keikaku>(false, kStageInitial);
    // The button is added and enabled after the plan menu has opened. Only a check that runs at
    // closing can find it by its tag and disable it, so the final expectation proves that the
    // check ran.
    auto* gated = new QPushButton(opener);
    gated->setProperty("Tag", QStringLiteral("Genti"));
    gated->setEnabled(true);
    k->close();
    EXPECT_FALSE(gated->isEnabled());
}

TEST_F(AmphibianMenuTest, LaterStepsSayTheyAreNotAvailableAndBuiltOnesOpen)
{
    // The chain of districts, periods and a field-sign round is stored and stamped before the menu
    // opens, which makes buttons 1 and 2 clickable below.
    district(QStringLiteral("T_両爬哺調査地区"), 1);
    stamp(QStringLiteral("T_両爬哺調査地区"));
    period(QStringLiteral("T_両爬哺時期設定"), 1, 1);
    stamp(QStringLiteral("T_両爬哺時期設定"));
    exec(QStringLiteral("INSERT INTO T_両爬哺調査回F (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)"), {Value(kProject)});
    stamp(QStringLiteral("T_両爬哺調査回F"));
    auto* m = open<Ryo_M_Genti>(false);
    {
        ScriptedMessages boxes;
        // The step answers with a single message naming the window it would open, and the menu
        // stays enabled because nothing was put on top of it.
        m->Command1(6)->click();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Dou_Bunken"))) << boxes.last().text.toStdString();
        EXPECT_TRUE(m->isEnabled());
    }
    for (const auto& [button, name] : {std::pair{0, "Ryo_G_Tiku"}, std::pair{1, "Ryo_Kai_F"}, std::pair{2, "Ryo_Kai_T"}}) {
        ScriptedMessages quiet;
        m->Command1(button)->click();
        QWidget* f = FindOpenForm(QString::fromLatin1(name));
        ASSERT_NE(f, nullptr) << name;
        EXPECT_FALSE(m->isEnabled());
        // Depth 2 is the menu plus the window it opened. While that window is open the menu is
        // disabled, and closing the window enables it again.
        EXPECT_EQ(FormStackDepth(), 2);
        f->close();
        EXPECT_TRUE(m->isEnabled()) << name;
        EXPECT_EQ(quiet.count(), 0) << name;
    }
}

TEST_F(AmphibianMenuTest, GroupDataMenuOpensTheGroupsMenus)
{
    for (int group : {5, 6}) {
        openProject(group);
        ScriptedMessages boxes;
        // The menu is created directly here instead of through the fixture's open, so the test
        // also has to delete it and reset the stack itself.
        auto* main = new All_Main;
        main->show();
        const QString prefix = group == 5 ? QStringLiteral("Ryo") : QStringLiteral("Kon");
        // Window names are built from the group's prefix: button 2 leads to Ryo_M_Genti for group
        // 5 and to Kon_M_Genti for group 6.
        const std::pair<int, QString> stages[] = {{0, prefix + QStringLiteral("_M_Keikaku")}, {2, prefix + QStringLiteral("_M_Genti")},
                                                  {3, prefix + QStringLiteral("_M_Seiri")}};
        for (const auto& [button, name] : stages) {
            // The buttons are enabled by hand because the project has no data that would open the
            // later stages. The test is about which window a button leads to, not about gating.
            main->Command1[button]->setEnabled(true);
            main->Command1[button]->click();
            QWidget* menu = FindOpenForm(name);
            ASSERT_NE(menu, nullptr) << name.toStdString();
            menu->close();
        }
        // The main menu goes before the stack is reset, so the next group starts with no window or
        // stack entry left from this one.
        delete main;
        FormStack().reset();
    }
}

}  // namespace
