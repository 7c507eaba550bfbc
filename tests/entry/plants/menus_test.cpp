// The plant stage menus driven as a person uses them: captions and layout of
// both editions and both project kinds, gating by the update stamps, and the
// windows the buttons open.

#include "PlantFixture.h"
#include "entry/plants/PlantMenus.h"
#include "foundation/UpdateNotices.h"
#include "projects/PlanningWindows.h"

#include <QLabel>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// Most tests here work on one open menu: store a row, stamp its table, call RefreshMenuMarks, then
// check which Command1 buttons and arrows have opened. The helpers cover the checking and the
// storing; stamping and refreshing stay in the tests, because a stored row without a stamp does
// not open a step, as the initial data menu shows.
class PlantMenuTest : public fendle::test::PlantFixture {
protected:
    // Reads the arrow's state from the dynamic property StepOpen. A missing label is recorded as a
    // failure and then reads as shut, so an EXPECT_FALSE around this call cannot hide it. A label
    // without the property also reads as shut, since an invalid QVariant converts to false.
    static bool arrowOpen(StageMenu* m, const QString& array, int i)
    {
        QLabel* l = m->Image(array, i);
        EXPECT_NE(l, nullptr) << array.toStdString() << i;
        return l && l->property("StepOpen").toBool();
    }
    // Only the buttons listed are checked, so later calls in a test can name just the ones of
    // interest. isEnabled also answers false when a parent widget is disabled, so the menu itself
    // has to be enabled for the first list to hold.
    void enabledAre(StageMenu* m, const std::vector<int>& on, const std::vector<int>& off)
    {
        for (int i : on) EXPECT_TRUE(m->Command1(i)->isEnabled()) << "button " << i;
        for (int i : off) EXPECT_FALSE(m->Command1(i)->isEnabled()) << "button " << i;
    }
    // The statement needs exactly one placeholder, which receives the project code; its other
    // values are written as literals.
    void addRow(const QString& sql) { exec(sql, {Value(kProject)}); }
};

TEST_F(PlantMenuTest, FloraFieldMenuOpensStepByStep)
{
    openProject(1, false);
    auto* m = show<Syo_M_Genti>(kStageField);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("植物現地調査結果入力"));
    EXPECT_EQ(m->Label(StageMenu::ProjectName)->text(), QStringLiteral("植物調査テスト業務"));
    EXPECT_EQ(m->Label(StageMenu::ProjectCode)->text(), QString::number(kProject));
    // A new project: the district step, the shared sheets and the exit only.
    enabledAre(m, {0, 3, 9, 10, 11, 13, 14, 15, 12}, {16, 1, 2});
    EXPECT_FALSE(arrowOpen(m, QStringLiteral("Image3"), 3));
    screenshot(m, QStringLiteral("Syo_M_Genti_river.png"));

    // Row and stamp both come before the refresh, which makes the open menu judge its steps again.
    // The district opens button 16 and arrow 3 only; arrow 4 stays shut until a period exists.
    addRow(QStringLiteral("INSERT INTO T_植物相調査地区 (業務コード, 調査地区, 河川コード) VALUES (?, 1, 810101)"));
    stamp(QStringLiteral("T_植物相調査地区"));
    RefreshMenuMarks();
    enabledAre(m, {16}, {1, 2});
    EXPECT_TRUE(arrowOpen(m, QStringLiteral("Image3"), 3));
    EXPECT_FALSE(arrowOpen(m, QStringLiteral("Image3"), 4));

    addRow(QStringLiteral("INSERT INTO T_植物時期設定 (業務コード, 調査回, 季節コード, 調査時期) VALUES (?, 1, 1, '5月')"));
    stamp(QStringLiteral("T_植物時期設定"));
    RefreshMenuMarks();
    enabledAre(m, {16, 1}, {2});
    EXPECT_TRUE(arrowOpen(m, QStringLiteral("Image3"), 4));

    // This round belongs to district 1 and period 1, the rows stored by the two steps before it.
    // With it the last of the three gated buttons, 2, opens.
    addRow(QStringLiteral("INSERT INTO T_植物相調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)"));
    stamp(QStringLiteral("T_植物相調査回"));
    RefreshMenuMarks();
    enabledAre(m, {16, 1, 2}, {});
    EXPECT_TRUE(arrowOpen(m, QStringLiteral("Image3"), 5));

    // Leaving by the exit button must hand control back: the window that opened the menu is
    // enabled again and no form remains on the stack.
    m->Command1(12)->click();
    EXPECT_TRUE(opener->isEnabled());
    EXPECT_EQ(FormStackDepth(), 0);
}

TEST_F(PlantMenuTest, FloraFieldMenuLayoutByEdition)
{
    for (bool dam : {false, true}) {
        SCOPED_TRACE(dam ? "dam" : "river");
        openProject(1, dam);
        auto* m = show<Syo_M_Genti>(kStageField);
        EXPECT_EQ(m->Command1(4)->isVisible(), dam);   // 重要な位置情報
        EXPECT_EQ(m->Command1(11)->isVisible(), !dam);  // 移動中などの確認
        // The right column one step under the other, each joined to the
        // one above it; the dam edition's own places of 重要な位置情報, the
        // map and the summary.
        if (dam) {
            // Tops are in twips and grow downwards, so button 4 stands above 3, and 3 above 14.
            // The gaps are 810 and 855, not one fixed spacing, which is why each top is listed.
            const std::pair<int, int> tops[] = {{4, 3150}, {3, 3960}, {14, 4815}};
            for (auto [i, top] : tops) EXPECT_EQ(StageMenu::TwipsOf(m->Command1(i)).top(), top) << i;
            // Each entry is an arrow index and the two buttons it joins, smaller index first
            // whatever their order on screen: {3, 4} although 4 is above 3. Followed from the top,
            // the dam column runs 9, 10, 4, 3, 14, 13, 15.
            const std::pair<int, std::pair<int, int>> joins[] = {{8, {9, 10}}, {9, {4, 10}}, {10, {3, 4}}, {12, {3, 14}}, {13, {13, 14}}, {11, {13, 15}}};
            // ArrowSteps gives an optional, and comparing with a filled one makes an arrow that
            // joins no two buttons fail as well as one that joins the wrong pair.
            for (const auto& [arrow, steps] : joins)
                EXPECT_EQ(m->ArrowSteps(m->Image(QStringLiteral("Image3"), arrow)), std::make_optional(steps)) << arrow;
            screenshot(m, QStringLiteral("Syo_M_Genti_dam.png"));
        } else {
            // The river column has button 11 where the dam column has 4, so only arrows 9 and 10
            // differ between the two tables: 9, 10, 11, 3, 14, 13, 15.
            const std::pair<int, std::pair<int, int>> joins[] = {{8, {9, 10}}, {9, {10, 11}}, {10, {3, 11}}, {12, {3, 14}}, {13, {13, 14}}, {11, {13, 15}}};
            for (const auto& [arrow, steps] : joins)
                EXPECT_EQ(m->ArrowSteps(m->Image(QStringLiteral("Image3"), arrow)), std::make_optional(steps)) << arrow;
        }
        // The exit beside the title picture, below the step frame.
        EXPECT_GT(StageMenu::TwipsOf(m->Command1(12)).top(), StageMenu::TwipsOf(m->ButtonFrame()).bottom());
        // The second pass opens a project in the same database, so the menu, its opener and the
        // stored project and river rows are removed first.
        m->close();
        delete opener.data();
        exec(QStringLiteral("DELETE FROM T_調査基本情報"));
        exec(QStringLiteral("DELETE FROM T_調査対象河川流域"));
    }
}

TEST_F(PlantMenuTest, InitialDataMenuOfBothEditions)
{
    openProject(1, false);
    auto* m = show<Syo_M_Keikaku>(kStageInitial);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("植物初期データ設定"));
    EXPECT_EQ(m->Command1(0)->text(), QStringLiteral("調査対象河川"));
    EXPECT_TRUE(m->Command1(2)->isVisible());
    // Target rivers are stored but not stamped: only the rivers and exit are open.
    enabledAre(m, {0, 8}, {1, 2, 3, 4});
    // One stamp opens all of the buttons 1 to 4 together, unlike the flora field menu, where each
    // step waits for its own table.
    stamp(QStringLiteral("T_調査対象河川流域"));
    RefreshMenuMarks();
    enabledAre(m, {0, 1, 2, 3, 4, 8}, {});
    screenshot(m, QStringLiteral("Syo_M_Keikaku_river.png"));
    m->close();
    delete opener.data();

    // The flag is changed before the menu is shown again, so the same stored project now gets the
    // dam captions and layout.
    AppConfig.Systemflag = 1;
    auto* d = show<Syo_M_Keikaku>(kStageInitial);
    EXPECT_EQ(d->Command1(0)->text(), QStringLiteral("関連する河川の設定"));
    EXPECT_EQ(d->Command1(2)->text(), QStringLiteral("ダム湖環境エリア区分設定"));
    // Button 2 gets its dam caption and is hidden all the same, together with its arrow. That is
    // why the list of tops below has no entry for it.
    EXPECT_FALSE(d->Command1(2)->isVisible());
    EXPECT_FALSE(d->Image(QStringLiteral("Image3"), 2)->isVisible());
    const std::vector<std::pair<int, int>> tops = {{1, 1935}, {3, 2925}, {4, 3870}, {8, 6720}};
    for (const auto& [index, top] : tops) EXPECT_EQ(StageMenu::TwipsOf(d->Command1(index)).top(), top) << index;
    EXPECT_EQ(StageMenu::TwipsOf(d->ButtonFrame()).height(), 5040);
    EXPECT_EQ(StageMenu::TwipsOf(d->TitleImage()).top(), 6600);
    EXPECT_EQ(d->property("TwipsHeight").toInt(), 7710);
    screenshot(d, QStringLiteral("Syo_M_Keikaku_dam.png"));
}

TEST_F(PlantMenuTest, BaseMapFieldMenuShutsTheDistrictStepsUntilPeriodsExist)
{
    openProject(2, false);
    auto* m = show<Syo_M_Genti2>(kStageField);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("河川環境基図作成調査現地調査結果入力"));
    // The period button carries a tag this menu's gating never names.
    enabledAre(m, {16, 0, 1, 2, 8, 9, 10, 13, 14, 15, 17, 12}, {3, 11, 4, 5, 6, 7});
    for (int i : {0, 1}) EXPECT_FALSE(arrowOpen(m, QStringLiteral("Image2"), i)) << i;
    EXPECT_FALSE(m->Command1(18)->isVisible());
    screenshot(m, QStringLiteral("Syo_M_Genti2_river.png"));

    // A period opens two buttons at once, 3 and 11, with both Image2 arrows and arrow 8. Buttons 4
    // to 7 wait for tables further along.
    addRow(QStringLiteral("INSERT INTO T_植物時期設定 (業務コード, 調査回, 季節コード, 調査時期) VALUES (?, 1, 1, '5月')"));
    stamp(QStringLiteral("T_植物時期設定"));
    RefreshMenuMarks();
    enabledAre(m, {3, 11}, {4, 5, 6, 7});
    for (int i : {0, 1}) EXPECT_TRUE(arrowOpen(m, QStringLiteral("Image2"), i)) << i;
    EXPECT_TRUE(arrowOpen(m, QStringLiteral("Image3"), 8));

    // The composition district opens button 4 alone; 5, 6 and 7 remain shut although the period
    // they also follow is stored.
    addRow(QStringLiteral("INSERT INTO T_植物組成調査地区 (業務コード, 調査地区) VALUES (?, 1)"));
    stamp(QStringLiteral("T_植物組成調査地区"));
    RefreshMenuMarks();
    enabledAre(m, {4}, {5, 6, 7});
}

TEST_F(PlantMenuTest, BaseMapFieldMenuOfTheDamEdition)
{
    openProject(2, true);
    auto* m = show<Syo_M_Genti2>(kStageField);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("ダム湖環境基図作成調査現地調査結果入力"));
    // The dam edition hides button 2 and shows 18, the reverse of the river edition. Button 18
    // sits at 6390, above 14 at 7245.
    EXPECT_FALSE(m->Command1(2)->isVisible());
    EXPECT_TRUE(m->Command1(18)->isVisible());
    EXPECT_EQ(StageMenu::TwipsOf(m->Command1(18)), QRect(7020, 6390, 3000, 645));
    EXPECT_EQ(StageMenu::TwipsOf(m->Command1(14)).top(), 7245);
    // The right column one step under the other, each joined to the one above it.
    const std::pair<int, std::pair<int, int>> joins[] = {{9, {9, 10}}, {10, {10, 17}}, {11, {13, 17}}, {12, {13, 15}}, {13, {15, 18}}, {14, {14, 18}}};
    // Read from the top, these pairs make the column 9, 10, 17, 13, 15, 18, 14, so the step at 18
    // is linked in between 15 and 14.
    for (const auto& [arrow, steps] : joins)
        EXPECT_EQ(m->ArrowSteps(m->Image(QStringLiteral("Image3"), arrow)), std::make_optional(steps)) << arrow;
    EXPECT_EQ(m->Command1(0)->text(), QStringLiteral("水域(河川)調査"));
    EXPECT_EQ(m->Command1(1)->text(), QStringLiteral("水域(構造物)調査"));
    EXPECT_EQ(m->Command1(17)->text(), QStringLiteral("調査位置図"));
    screenshot(m, QStringLiteral("Syo_M_Genti2_dam.png"));

    // The water-area menu of the dam edition opens in its place.
    m->Command1(0)->click();
    // The cast gives null both when no such form is open and when it is of another type, so the
    // ASSERT has to come before close is called on it. While the water menu is open its caller is
    // disabled, and closing it enables the caller again.
    auto* water = qobject_cast<StageMenu*>(FindOpenForm(QStringLiteral("Syo_M_Genti2_1_Dam")));
    ASSERT_NE(water, nullptr);
    EXPECT_FALSE(m->isEnabled());
    water->close();
    EXPECT_TRUE(m->isEnabled());
}

TEST_F(PlantMenuTest, ResultsMenusNeverGate)
{
    for (auto kind : {Syo_M_Seiri::Flora, Syo_M_Seiri::BaseMap}) {
        // The project kind has to match the menu kind: 1 for flora, 2 for the base map. One class
        // serves both, and the object name tells them apart.
        openProject(kind == Syo_M_Seiri::Flora ? 1 : 2, false);
        auto* m = show<Syo_M_Seiri>(kStageResults, kind);
        EXPECT_EQ(m->objectName(), kind == Syo_M_Seiri::Flora ? QStringLiteral("Syo_M_Seiri") : QStringLiteral("Syo_M_Seiri2"));
        EXPECT_EQ(m->windowTitle(), kind == Syo_M_Seiri::Flora ? QStringLiteral("植物結果とりまとめ")
                                                               : QStringLiteral("河川環境基図作成調査結果とりまとめ"));
        // Nothing is stamped, and still every button is open.
        enabledAre(m, {1, 4, 2}, {});
        EXPECT_EQ(m->Command1(1)->text(), QStringLiteral("重要種一覧表"));
        EXPECT_EQ(m->Command1(4)->text(), QStringLiteral("種名変更状況一覧表"));
        m->close();
        delete opener.data();
        exec(QStringLiteral("DELETE FROM T_調査基本情報"));
        exec(QStringLiteral("DELETE FROM T_調査対象河川流域"));
    }
}

TEST_F(PlantMenuTest, TheMainMenuFindsEveryPlantMenuByName)
{
    openProject(1, false);
    EXPECT_EQ(GentiMenuName(3), QStringLiteral("Syo_M_Genti"));
    // None of these windows is shown in this test, so each name must be registered without a
    // window of it being open.
    for (const QString& name : {QStringLiteral("Syo_M_Keikaku"), QStringLiteral("Syo_M_Genti"), QStringLiteral("Syo_M_Genti2"),
                                QStringLiteral("Syo_M_Seiri"), QStringLiteral("Syo_M_Seiri2"), QStringLiteral("Syo_G_Tiku_Sou")})
        EXPECT_TRUE(IsWindowRegistered(name)) << name.toStdString();
}

}  // namespace

// Under flag 2 the steps that exist per edition stay enabled, but a click on them must leave
// everything as it was: no message, no window, the menu still enabled and the stack unchanged.
TEST_F(PlantMenuTest, StepsOfOneEditionOpenNothingUnderAFlagNamingNeither)
{
    // The staff window the plan menu's step of both editions opens.
    RegisterPlanningWindows();
    openProject(2, false);
    // openProject chooses an edition itself, so the flag is overwritten after it and before any
    // menu is shown.
    AppConfig.Systemflag = 2;
    // Without this stamp the plan menu keeps buttons 2 and 3 shut, and the ASSERT on isEnabled
    // would stop the test before any click.
    stamp(QStringLiteral("T_調査対象河川流域"));
    // The plan menu's sections and previous-survey buttons, the field menu's water-area button.
    struct Case {
        bool field;
        std::vector<int> buttons;
    };
    for (const Case& c : {Case{false, {2, 3}}, Case{true, {0}}}) {
        // The two branches have different pointer types, so one is cast to the common base to give
        // the conditional expression a single type.
        StageMenu* m = c.field ? static_cast<StageMenu*>(show<Syo_M_Genti2>(kStageField)) : show<Syo_M_Keikaku>(kStageInitial);
        if (c.field) EXPECT_FALSE(m->Command1(18)->isVisible());  // 重要な位置情報
        // Taken once the menu is open, so the depth already includes the menu and any further form
        // shows up as a difference.
        const int depth = FormStackDepth();
        for (int i : c.buttons) {
            ASSERT_TRUE(m->Command1(i)->isEnabled()) << i;
            // A new recorder for each button starts its count at zero, so a message is charged to
            // the button that raised it.
            ScriptedMessages boxes;
            m->Command1(i)->click();
            // Runs the pending events first, so a window or message that appears only through the
            // event loop is also noticed by the checks.
            QApplication::processEvents();
            EXPECT_EQ(boxes.count(), 0) << i;
            EXPECT_TRUE(m->isEnabled()) << i;
            EXPECT_EQ(FormStackDepth(), depth) << i;
            for (const char* name : {"GyomuKukan", "Bun_Catalog", "Bun_Catalog_Dam", "Syo_M_Genti2_1", "Syo_M_Genti2_1_Dam"})
                EXPECT_EQ(FindOpenForm(QString::fromLatin1(name)), nullptr) << i << " " << name;
        }
        // A step of both editions still opens its window.
        {
            // The counter-check: a click on button 1 of the same menu does open a window, so the
            // silence of the other buttons is not caused by clicks failing to arrive.
            ScriptedMessages quiet;
            const QString name = c.field ? QStringLiteral("Syo_M_Genti2_2") : QStringLiteral("All_K_Chosa");
            m->Command1(1)->click();
            QWidget* w = FindOpenForm(name);
            ASSERT_NE(w, nullptr) << name.toStdString();
            w->close();
            QApplication::processEvents();
        }
        m->close();
        QApplication::processEvents();
        delete opener.data();
    }
}
