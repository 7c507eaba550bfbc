// The benthic and plankton stage menus as a person uses them: captions and
// layout of both editions, gating by the update stamps, and the windows the
// buttons open.

#include "entry/benthic/BenthicFixture.h"
#include "entry/benthic/BenthicResultForm.h"
#include "entry/benthic/BenthicRoundForm.h"
#include "entry/benthic/CategoryForm.h"
#include "entry/benthic/MethodSheet.h"
#include "entry/common/StageMenu.h"
#include "foundation/UpdateNotices.h"
#include "support/StandInWindow.h"

#include <QLabel>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::StandInWindow;

namespace {

// Drives the benthic and plankton stage menus against a project opened by the fixture and checks
// which buttons are enabled, which arrows are marked open and which window a click brings up. The
// tests share one cycle: open a project, show a menu, record table updates through stamp or saved,
// call RefreshMenuMarks, then compare the buttons again. Recording has to come before the refresh,
// and the refresh before the checks. Windows opened from a menu disable it until they close, and
// leaving a menu gives control back to the opener.
class BenthicMenuTest : public fendle::test::BenthicFixture {
protected:
    // Reads the arrow's state from the dynamic property StepOpen on its label. A label without
    // that property also reads as false, so a false result means more when the same arrow is later
    // seen to turn true. EXPECT_NE is used because ASSERT macros cannot return from a function
    // with a bool result; the null test in the return then keeps a missing label from being
    // dereferenced.
    static bool arrowOpen(StageMenu* m, const QString& array, int i)
    {
        QLabel* l = m->Image(array, i);
        EXPECT_NE(l, nullptr) << array.toStdString() << i;
        return l && l->property("StepOpen").toBool();
    }
    // Returns the indexes of the enabled steps in ascending order, so expected lists can be
    // written by number whatever order Steps() uses. Only buttons listed in Steps() are covered,
    // and each listed index needs an existing button because the pointer is used unchecked.
    static std::vector<int> enabled(StageMenu* m)
    {
        std::vector<int> out;
        for (const MenuStep& s : m->Steps())
            if (m->Command1(s.index)->isEnabled()) out.push_back(s.index);
        std::sort(out.begin(), out.end());
        return out;
    }
    // Kept void so that its body can use ASSERT macros. Such a failure leaves only this helper,
    // which is enough here because both callers do nothing afterwards.
    void planktonMenus(bool dam);
};

TEST_F(BenthicMenuTest, PlanMenuOpensOnlyAfterTargetRivers)
{
    open(2, false);
    auto* m = show<Tei_M_Keikaku>(kStageInitial);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("底生動物初期データ設定"));
    EXPECT_EQ(m->Command1(0)->text(), QStringLiteral("調査対象河川"));
    EXPECT_TRUE(m->Command1(2)->isVisible());
    // Before the target rivers are stamped only 0, which enters them, and 8, which leaves the
    // menu, can be used.
    EXPECT_EQ(enabled(m), (std::vector<int>{0, 8}));
    EXPECT_FALSE(arrowOpen(m, QStringLiteral("Image3"), 0));
    EXPECT_FALSE(opener->isEnabled());
    screenshot(m, QStringLiteral("Tei_M_Keikaku_river.png"));

    stamp(QStringLiteral("T_調査対象河川流域"));
    RefreshMenuMarks();
    EXPECT_EQ(enabled(m), (std::vector<int>{0, 1, 2, 3, 4, 5, 8}));
    EXPECT_TRUE(arrowOpen(m, QStringLiteral("Image3"), 0));

    // 底生調査方法 opens the benthic method sheet over the disabled menu.
    QTest::mouseClick(m->Command1(4), Qt::LeftButton);
    // The cast gives null both when no window is found and when one of another type has the name,
    // so the next check covers both cases.
    auto* sheet = qobject_cast<Tei_CyosaHohou*>(shown(QStringLiteral("Tei_CyosaHohou")));
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(m->isEnabled());
    sheet->close();
    EXPECT_TRUE(m->isEnabled());

    // click() has no effect on a disabled button, so this also relies on the menu having been
    // enabled again when the sheet closed. The menu pointer is not used after this.
    m->Command1(8)->click();
    EXPECT_TRUE(opener->isEnabled());
    EXPECT_EQ(FormStackDepth(), 0);
}

TEST_F(BenthicMenuTest, DamPlanMenuHidesTheSectionButtonAndClosesTheGap)
{
    open(2, true);
    auto* m = show<Tei_M_Keikaku>(kStageInitial);
    EXPECT_FALSE(m->Command1(2)->isVisible());
    EXPECT_FALSE(m->Image(QStringLiteral("Image3"), 4)->isVisible());
    EXPECT_EQ(m->Command1(0)->text(), QStringLiteral("関連する河川の設定"));
    // Pairs of button index and top edge in twips, listed from top to bottom rather than by index.
    // The step is a constant 990 (675, 1665, 2655, 3645, 4635), so the hidden button 2 leaves no
    // hole.
    const std::vector<std::pair<int, int>> tops = {{0, 675}, {4, 1665}, {1, 2655}, {3, 3645}, {5, 4635}};
    for (const auto& [index, top] : tops) EXPECT_EQ(StageMenu::TwipsOf(m->Command1(index)).top(), top) << index;
    EXPECT_EQ(StageMenu::TwipsOf(m->ButtonFrame()).height(), 5775);
    EXPECT_EQ(StageMenu::TwipsOf(m->TitleImage()).top(), 7455);
    screenshot(m, QStringLiteral("Tei_M_Keikaku_dam.png"));
}

TEST_F(BenthicMenuTest, RiverFieldMenuOpensStepByStep)
{
    open(2, false);
    auto* m = show<Tei_M_Genti>(kStageField);
    EXPECT_EQ(m->objectName(), QStringLiteral("Tei_M_Genti"));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("底生動物現地調査結果入力"));
    // Only 調査地区入力 among the steps; the side buttons never gate.
    EXPECT_EQ(enabled(m), (std::vector<int>{0, 4, 5, 6, 7, 8, 9, 10, 11, 13}));
    screenshot(m, QStringLiteral("Tei_M_Genti.png"));

    // Each saved table opens the next link of the chain: districts open 12, periods open 1, rounds
    // open 2 and categories open 3.
    saved(QStringLiteral("T_底生調査地区"), QStringLiteral("調査地区"));
    RefreshMenuMarks();
    EXPECT_TRUE(m->Command1(12)->isEnabled());
    EXPECT_TRUE(arrowOpen(m, QStringLiteral("Image3"), 9));
    EXPECT_FALSE(m->Command1(1)->isEnabled());
    saved(QStringLiteral("T_底生時期設定"), QStringLiteral("調査回"));
    RefreshMenuMarks();
    EXPECT_TRUE(m->Command1(1)->isEnabled());
    EXPECT_FALSE(m->Command1(2)->isEnabled());

    // The round step opens the round form.
    QTest::mouseClick(m->Command1(1), Qt::LeftButton);
    auto* rounds = qobject_cast<Tei_G_Kai*>(shown(QStringLiteral("Tei_G_Kai")));
    ASSERT_NE(rounds, nullptr);
    EXPECT_FALSE(m->isEnabled());
    rounds->close();
    EXPECT_TRUE(m->isEnabled());

    // The category step opens the category form.
    exec(QStringLiteral("INSERT INTO T_底生調査回 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(kProject)});
    // The row was inserted by plain SQL, so its table is stamped separately before the marks are
    // refreshed.
    stamp(QStringLiteral("T_底生調査回"));
    RefreshMenuMarks();
    ASSERT_TRUE(m->Command1(2)->isEnabled());
    QTest::mouseClick(m->Command1(2), Qt::LeftButton);
    auto* categories = qobject_cast<Tei_G_Kasyo*>(shown(QStringLiteral("Tei_G_Kasyo")));
    ASSERT_NE(categories, nullptr);
    categories->close();

    // The result step opens the result form.
    exec(QStringLiteral("INSERT INTO T_底生調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード) VALUES (?, 1, 1, 1, 0)"), {Value(kProject)});
    // The category row repeats district 1 and round 1 of the round inserted earlier, so the two
    // rows belong together.
    stamp(QStringLiteral("T_底生調査箇所"));
    RefreshMenuMarks();
    ASSERT_TRUE(m->Command1(3)->isEnabled());
    QTest::mouseClick(m->Command1(3), Qt::LeftButton);
    auto* results = qobject_cast<Tei_G_Kekka*>(shown(QStringLiteral("Tei_G_Kekka")));
    ASSERT_NE(results, nullptr);
    results->close();
    EXPECT_TRUE(m->isEnabled());
}

TEST_F(BenthicMenuTest, DamFieldMenuOffersBothSheets)
{
    open(2, true);
    auto* m = show<Tei_M_Genti>(kStageField);
    // The dam edition uses the same class as the river edition but another object name, so the
    // cast type alone does not tell the layouts apart.
    EXPECT_EQ(m->objectName(), QStringLiteral("Tei_M_Genti2"));
    EXPECT_EQ(m->Command1(13)->text(), QStringLiteral("調査時期\r\n(現地調査様式1-1)入力"));
    EXPECT_EQ(m->Command1(1)->text(), QStringLiteral("調査回\r\n(現地調査様式1-2)入力"));
    EXPECT_EQ(m->Command1(15)->text(), QStringLiteral("調査対象環境区分\r\n(現地調査様式1-1)入力"));
    EXPECT_EQ(m->Command1(3)->text(), QStringLiteral("調査結果\r\n(現地調査様式1-2)入力"));
    // Index 13 is missing here although it is open from the start in the river edition. In this
    // edition it is a period button that waits for the districts.
    EXPECT_EQ(enabled(m), (std::vector<int>{0, 4, 5, 6, 7, 8, 9, 10, 11, 17}));
    EXPECT_FALSE(arrowOpen(m, QStringLiteral("Image2"), 0));

    // Districts saved: both period buttons open, then each chain follows its own tables.
    saved(QStringLiteral("T_底生調査地区"), QStringLiteral("調査地区"));
    RefreshMenuMarks();
    EXPECT_TRUE(m->Command1(12)->isEnabled());
    EXPECT_TRUE(m->Command1(13)->isEnabled());
    EXPECT_TRUE(arrowOpen(m, QStringLiteral("Image2"), 0));
    EXPECT_TRUE(arrowOpen(m, QStringLiteral("Image2"), 1));
    saved(QStringLiteral("T_底生時期設定_ダム湖"), QStringLiteral("調査回"));
    RefreshMenuMarks();
    EXPECT_TRUE(m->Command1(14)->isEnabled());
    // The lake's period table opens 14 only; button 1 belongs to the other chain and stays closed.
    EXPECT_FALSE(m->Command1(1)->isEnabled());
    screenshot(m, QStringLiteral("Tei_M_Genti2.png"));

    // The lake chain's rounds step opens its round form.
    QTest::mouseClick(m->Command1(14), Qt::LeftButton);
    QWidget* lake = qobject_cast<Tei_G_Kai_Dam*>(shown(QStringLiteral("Tei_G_Kai_Dam")));
    ASSERT_NE(lake, nullptr);
    EXPECT_FALSE(m->isEnabled());
    lake->close();
    EXPECT_TRUE(m->isEnabled());
}

TEST_F(BenthicMenuTest, ResultsMenuOpensTheImportantSpeciesList)
{
    open(2, false);
    auto* m = show<Tei_M_Seiri>(kStageResults);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("底生動物結果とりまとめ"));
    EXPECT_EQ(m->Command1(1)->text(), QStringLiteral("重要種一覧表"));
    EXPECT_EQ(m->Command1(3)->text(), QStringLiteral("種名変更状況一覧表"));
    EXPECT_TRUE(m->Command1(1)->isEnabled());
    screenshot(m, QStringLiteral("Tei_M_Seiri.png"));
    // A stand-in under the list's name shows which window the button opens.
    RegisterModelessWindow(QStringLiteral("Toku_Ichiran"), [] { return StandInWindow(QStringLiteral("Toku_Ichiran"), QStringLiteral("重要種一覧表")); });
    // Set up before the click so that a message raised by it would be counted; the count of 0
    // shows the window opened without one.
    ScriptedMessages boxes;
    QTest::mouseClick(m->Command1(1), Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_NE(shown(QStringLiteral("Toku_Ichiran")), nullptr);
    EXPECT_FALSE(m->isEnabled());
}

// Walks the plan, field and results menus in turn on one opened project, leaving each through
// button 0 before showing the next. The expected values are the same for both editions.
void BenthicMenuTest::planktonMenus(bool dam)
{
    {
        open(7, dam);
        auto* k = show<Ptn_M_Keikaku>(kStageInitial);
        EXPECT_EQ(k->windowTitle(), QStringLiteral("動植物プランクトン初期データ設定"));
        EXPECT_EQ(k->Command1(0)->text(), QString());  // the exit button shows its picture
        EXPECT_EQ(enabled(k), (std::vector<int>{0, 1}));
        stamp(QStringLiteral("T_調査対象河川流域"));
        RefreshMenuMarks();
        EXPECT_EQ(enabled(k), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        // Screenshots are taken in the river run only, since both runs would use the same file
        // names.
        if (!dam) screenshot(k, QStringLiteral("Ptn_M_Keikaku.png"));
        QTest::mouseClick(k->Command1(3), Qt::LeftButton);
        QWidget* sheet = shown(QStringLiteral("Ptn_CyosaHohou"));
        ASSERT_NE(qobject_cast<Ptn_CyosaHohou*>(sheet), nullptr);
        sheet->close();
        k->Command1(0)->click();

        auto* g = show<Ptn_M_Genti>(kStageField);
        EXPECT_EQ(g->objectName(), QStringLiteral("Ptn_M_Genti"));
        // Steps 2 to 5 are absent from this list. Saving the districts opens 2, while 3 stays
        // closed.
        EXPECT_EQ(enabled(g), (std::vector<int>{0, 1, 6, 7, 8, 9, 10, 11, 12}));
        saved(QStringLiteral("T_プランクトン調査地区"), QStringLiteral("調査地区"));
        RefreshMenuMarks();
        EXPECT_TRUE(g->Command1(2)->isEnabled());
        EXPECT_FALSE(g->Command1(3)->isEnabled());
        if (!dam) screenshot(g, QStringLiteral("Ptn_M_Genti.png"));
        g->Command1(0)->click();

        auto* s = show<Ptn_M_Seiri>(kStageResults);
        EXPECT_EQ(s->windowTitle(), QStringLiteral("動植物プランクトン結果とりまとめ"));
        EXPECT_EQ(s->Command1(1)->text(), QStringLiteral("種名変更状況一覧表"));
        if (!dam) screenshot(s, QStringLiteral("Ptn_M_Seiri.png"));
        s->Command1(0)->click();
        EXPECT_TRUE(opener->isEnabled());
        // Checked after the third menu is left, so a window remaining on the stack from any of the
        // three would show up here.
        EXPECT_EQ(FormStackDepth(), 0);
    }
}

// The plankton menus are the same in both editions.
TEST_F(BenthicMenuTest, PlanktonMenusOfTheRiverEdition) { planktonMenus(false); }
TEST_F(BenthicMenuTest, PlanktonMenusOfTheDamEdition) { planktonMenus(true); }

}  // namespace
