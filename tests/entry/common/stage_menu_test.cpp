// The stage-menu base driven by the step table of a made-up group: buttons,
// arrows and tags from the table, the edition's captions, targets and
// layout, gating by update stamps, the load and close order, the header.

#include "CommonFixture.h"
#include "entry/amphibians_insects/AmphibianMenus.h"
#include "entry/basemap/BaseMapMenus.h"
#include "entry/benthic/BenthicMenus.h"
#include "entry/birds/BirdMenus.h"
#include "entry/common/StageMenu.h"
#include "entry/fish/FishMenus.h"
#include "entry/literature/PriorSurveyMenu.h"
#include "entry/plants/PlantMenus.h"
#include "entry/plants/VegetationMap.h"
#include "foundation/UpdateNotices.h"
#include "foundation/WindowRegistry.h"
#include "support/StandInWindow.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::StandInWindow;

namespace {

// A made-up group's field-survey menu: a district step, a round step gated
// after the districts, a result step gated after rounds and periods, a
// window that differs by edition, one shown only in the dam edition, exit.
std::vector<MenuStep> madeUpSteps()
{
    const auto arrow = [](int index, const QString& tag, int top) { return MenuArrow{QStringLiteral("Image3"), index, tag, QRect(1800, top - 300, 255, 255)}; };
    return {
        {0, QStringLiteral("地区入力"), {}, QStringLiteral("Tiku"), QStringLiteral("Zz_G_Tiku"), {}, true, true, QRect(600, 675, 3000, 735), {}, {}},
        {1, QStringLiteral("回入力"), {}, QStringLiteral("Kai"), QStringLiteral("Zz_G_Kai"), {}, true, true, QRect(600, 1665, 3000, 735), {},
         {arrow(0, QStringLiteral("Kai"), 1665)}},
        {2, QStringLiteral("結果入力"), {}, QStringLiteral("Kekka"), QStringLiteral("Zz_G_Kekka"), {}, true, true, QRect(600, 2655, 3000, 735),
         QRect(600, 3645, 3000, 735), {arrow(1, QStringLiteral("Kekka"), 2655)}},
        {3, QStringLiteral("位置図"), QStringLiteral("調査位置図"), {}, QStringLiteral("Zz_Map"), QStringLiteral("Zz_Map_Dam"), true, true,
         QRect(4200, 675, 3000, 735), {}, {}},
        {4, QStringLiteral("重要な位置情報"), {}, {}, QStringLiteral("Zz_Places"), {}, false, true, QRect(4200, 1665, 3000, 735), {}, {}},
        {9, QStringLiteral("終了"), {}, QStringLiteral("Exit"), {}, {}, true, true, {}, {}, {}},
    };
}

const std::vector<MenuGateRule> kRules = {{{QStringLiteral("Kai")}, QStringLiteral("T_鳥類調査地区"), {}},
                                          {{QStringLiteral("Kekka")}, QStringLiteral("T_鳥類調査回"), {QStringLiteral("T_鳥類時期設定")}}};

class StageMenuTest : public fendle::test::CommonFixture {
protected:
    StageMenu* open(bool dam, const MenuBehaviour& behaviour = MenuBehaviour::ForStage(kStageField))
    {
        AppConfig.Systemflag = dam ? 1 : 0;
        SurveyContext.MenuStage = kStageField;
        opener = new QWidget;
        opener->setObjectName(QStringLiteral("All_Main"));
        auto* notices = new QPlainTextEdit(opener);
        notices->setObjectName(QStringLiteral("txtMessage"));
        notices->setPlainText(QStringLiteral("(before)"));
        opener->show();
        auto* m = new StageMenu(kStageField, QStringLiteral("Zz_M_Genti"), QStringLiteral("試験現地調査結果入力"), QStringLiteral("現地調査結果入力"),
                                madeUpSteps());
        m->SetBehaviour(behaviour);
        m->SetFrameLayout(std::nullopt, MenuFrameLayout{4500, 6000, 6100, 7200});
        m->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(m));
        return m;
    }
    static bool arrowOpen(StageMenu* m, int i) { return m->Image(QStringLiteral("Image3"), i)->property("StepOpen").toBool(); }
    void stampTable(const QString& table, const QString& insert)
    {
        exec(insert, {Value(kProject)});
        ASSERT_TRUE(MarkTableUpdated(table, -1)) << table.toStdString();
    }
    void TearDown() override
    {
        CommonFixture::TearDown();
        delete opener.data();
        for (const char* n : {"Zz_G_Tiku", "Zz_Map", "Zz_Map_Dam"}) UnregisterWindow(QString::fromUtf8(n));
    }
    QPointer<QWidget> opener;
};

TEST_F(StageMenuTest, TheTableGivesButtonsArrowsAndTagsAndTheStampsOpenTheSteps)
{
    ScriptedMessages boxes;
    StageMenu* m = open(false);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("鳥類現地調査結果入力"));
    EXPECT_EQ(m->Command1(1)->property("Tag").toString(), QStringLiteral("Kai"));
    EXPECT_EQ(m->Image(QStringLiteral("Image3"), 1)->property("Tag").toString(), QStringLiteral("Kekka"));
    EXPECT_FALSE(m->Command1(4)->isVisible());  // a dam-edition step
    EXPECT_TRUE(m->Command1(9)->text().isEmpty());
    EXPECT_FALSE(opener->isEnabled());
    EXPECT_EQ(FormStackDepth(), 1);

    // Nothing stored: the gated steps are closed, their arrows drawn closed.
    GateMenuSteps(m, kProject, kRules);
    EXPECT_TRUE(m->Command1(0)->isEnabled());
    EXPECT_FALSE(m->Command1(1)->isEnabled());
    EXPECT_FALSE(m->Command1(2)->isEnabled());
    EXPECT_FALSE(arrowOpen(m, 0));
    // Districts open the round step; rounds alone do not open results, rounds and periods do.
    stampTable(QStringLiteral("T_鳥類調査地区"), QStringLiteral("INSERT INTO T_鳥類調査地区 (業務コード, 調査地区) VALUES (?, 1)"));
    stampTable(QStringLiteral("T_鳥類調査回"), QStringLiteral("INSERT INTO T_鳥類調査回 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"));
    GateMenuSteps(m, kProject, kRules);
    EXPECT_TRUE(m->Command1(1)->isEnabled());
    EXPECT_TRUE(arrowOpen(m, 0));
    EXPECT_FALSE(m->Command1(2)->isEnabled());
    stampTable(QStringLiteral("T_鳥類時期設定"), QStringLiteral("INSERT INTO T_鳥類時期設定 (業務コード, 調査回) VALUES (?, 1)"));
    GateMenuSteps(m, kProject, kRules);
    EXPECT_TRUE(m->Command1(2)->isEnabled());
    EXPECT_TRUE(arrowOpen(m, 1));

    // A step opens its window by the protocol.
    RegisterModelessWindow(QStringLiteral("Zz_Map"), [] { return StandInWindow(QStringLiteral("Zz_Map"), QStringLiteral("位置図")); });
    m->Command1(3)->click();
    auto* map = qobject_cast<FormStackWindow*>(FindOpenForm(QStringLiteral("Zz_Map")));
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(m->isEnabled());
    map->close();
    EXPECT_TRUE(m->isEnabled());

    // Closing re-enables the opener and refreshes its notices.
    m->Command1(9)->click();
    EXPECT_TRUE(opener->isEnabled());
    EXPECT_EQ(FormStackDepth(), 0);
    EXPECT_NE(opener->findChild<QPlainTextEdit*>(QStringLiteral("txtMessage"))->toPlainText(), QStringLiteral("(before)"));
}

TEST_F(StageMenuTest, TheDamEditionTakesItsCaptionsTargetsPlacesAndFrame)
{
    ScriptedMessages boxes;
    StageMenu* m = open(true);
    EXPECT_EQ(m->objectName(), QStringLiteral("Zz_M_Genti"));
    EXPECT_TRUE(m->Command1(4)->isVisible());
    EXPECT_EQ(m->Command1(3)->text(), QStringLiteral("調査位置図"));
    EXPECT_EQ(StageMenu::TwipsOf(m->Command1(2)).top(), 3645);
    // The arrow moves with its button: into the gap the dam edition widens, clear of both steps.
    const QRect arrow = m->Image(QStringLiteral("Image3"), 1)->geometry();
    EXPECT_GT(arrow.top(), m->Command1(1)->geometry().bottom());
    EXPECT_LT(arrow.bottom(), m->Command1(2)->geometry().top());
    EXPECT_GE(arrow.left(), m->Command1(2)->geometry().left());
    EXPECT_LE(arrow.right(), m->Command1(2)->geometry().right());
    EXPECT_EQ(StageMenu::TwipsOf(m->ButtonFrame()).height(), 4500);
    EXPECT_EQ(StageMenu::TwipsOf(m->TitleImage()).top(), 6000);
    EXPECT_EQ(StageMenu::TwipsOf(m->Command1(9)).top(), 6100);
    EXPECT_EQ(m->property("TwipsHeight").toInt(), 7200);

    RegisterModelessWindow(QStringLiteral("Zz_Map_Dam"), [] { return StandInWindow(QStringLiteral("Zz_Map_Dam"), QStringLiteral("調査位置図")); });
    m->Command1(3)->click();
    EXPECT_NE(FindOpenForm(QStringLiteral("Zz_Map_Dam")), nullptr);
    EXPECT_EQ(FindOpenForm(QStringLiteral("Zz_Map")), nullptr);
}

TEST_F(StageMenuTest, TheHeaderGoesToTheMenusOwnLabelsAndAResultsMenuLeavesTheMainMenuAlone)
{
    ScriptedMessages boxes;
    MenuBehaviour quiet;
    quiet.gateOnLoad = false;
    quiet.refreshMainOnClose = false;
    quiet.noticesOnClose = false;
    AppConfig.Systemflag = 0;
    opener = new QWidget;
    opener->setObjectName(QStringLiteral("All_Main"));
    auto* notices = new QPlainTextEdit(opener);
    notices->setObjectName(QStringLiteral("txtMessage"));
    notices->setPlainText(QStringLiteral("(before)"));
    opener->show();
    auto* m = new StageMenu(kStageResults, QStringLiteral("Zz_M_Seiri"), QStringLiteral("試験結果とりまとめ"), QStringLiteral("結果とりまとめ"),
                            madeUpSteps());
    // Label2 … Label6 as group code, survey item, year, project code, project name.
    m->SetHeaderNames({QStringLiteral("Label2"), QStringLiteral("Label6"), QStringLiteral("Label5"), QStringLiteral("Label3"), QStringLiteral("Label4")});
    m->SetBehaviour(quiet);
    m->ShowFrom(opener);
    auto label = [m](const char* name) { return m->findChild<QLabel*>(QString::fromUtf8(name))->text(); };
    EXPECT_EQ(label("Label2"), QStringLiteral("4"));
    EXPECT_EQ(label("Label3"), QString::number(kProject));
    EXPECT_EQ(label("Label4"), QStringLiteral("鳥類"));
    EXPECT_EQ(label("Label5"), QStringLiteral("2026"));
    EXPECT_EQ(label("Label6"), QStringLiteral("共通部品テスト業務"));
    EXPECT_EQ(m->Label(StageMenu::ProjectCode), m->findChild<QLabel*>(QStringLiteral("Label3")));
    // Without gating at load every step stays as built.
    EXPECT_TRUE(m->Command1(2)->isEnabled());
    m->close();
    EXPECT_TRUE(opener->isEnabled());
    EXPECT_EQ(notices->toPlainText(), QStringLiteral("(before)"));
}

}  // namespace

namespace {

// A menu of a group, made as its window registry entry makes it.
struct NamedMenu {
    const char* name;
    std::function<StageMenu*()> make;
};

// Shows each menu in the river and then the dam edition, a window of its
// own, and hands it to look; the number of menus looked at. A menu that is
// not shown is a failure, never looked at nor counted.
int LookAtEachMenu(const std::vector<NamedMenu>& menus, const std::function<void(StageMenu*)>& look)
{
    int looked = 0;
    for (const bool dam : {false, true})
        for (const NamedMenu& menu : menus) {
            SCOPED_TRACE(testing::Message() << menu.name << (dam ? " dam" : " river"));
            AppConfig.Systemflag = dam ? 1 : 0;
            std::unique_ptr<StageMenu> m(menu.make());
            m->setAttribute(Qt::WA_DeleteOnClose, false);
            m->show();
            const bool shown = m->isVisible() && fendle::test::WaitExposed(m.get());
            EXPECT_TRUE(shown) << "not shown";
            if (shown) {
                look(m.get());
                ++looked;
            }
            m->hide();
        }
    return looked;
}

// Every stage menu of the groups, and the menus their steps open.
std::vector<NamedMenu> EveryStageMenu()
{
    return {
        {"Gyo_M_Keikaku", [] { return new Gyo_M_Keikaku; }},   {"Gyo_M_BKikitori", [] { return new Gyo_M_BKikitori; }},
        {"Gyo_M_Genti", [] { return new Gyo_M_Genti; }},       {"Gyo_M_Seiri", [] { return new Gyo_M_Seiri; }},
        {"Tei_M_Keikaku", [] { return new Tei_M_Keikaku; }},   {"Tei_M_Genti", [] { return new Tei_M_Genti; }},
        {"Tei_M_Seiri", [] { return new Tei_M_Seiri; }},       {"Ptn_M_Keikaku", [] { return new Ptn_M_Keikaku; }},
        {"Ptn_M_Genti", [] { return new Ptn_M_Genti; }},       {"Ptn_M_Seiri", [] { return new Ptn_M_Seiri; }},
        {"Syo_M_Keikaku", [] { return new Syo_M_Keikaku; }},   {"Syo_M_Genti", [] { return new Syo_M_Genti; }},
        {"Syo_M_Genti2", [] { return new Syo_M_Genti2; }},     {"Syo_M_Seiri", [] { return new Syo_M_Seiri(Syo_M_Seiri::Flora); }},
        {"Syo_M_Seiri2", [] { return new Syo_M_Seiri(Syo_M_Seiri::BaseMap); }},
        {"Syo_M_Genti2_1", [] { return new Syo_M_Genti2_1; }}, {"Syo_M_Genti2_1_Dam", [] { return new Syo_M_Genti2_1_Dam; }},
        {"Syo_M_Genti2_2", [] { return new Syo_M_Genti2_2; }}, {"Syok_Main", [] { return new Syok_Main; }},
        {"Cho_M_Keikaku", [] { return new Cho_M_Keikaku; }},   {"Cho_M_BKikitori", [] { return new Cho_M_BKikitori; }},
        {"Cho_M_Genti", [] { return new Cho_M_Genti; }},       {"Cho_M_Genti2", [] { return new Cho_M_Genti2; }},
        {"Cho_M_Seiri", [] { return new Cho_M_Seiri; }},       {"Ryo_M_Keikaku", [] { return new Ryo_M_Keikaku; }},
        {"Kon_M_Keikaku", [] { return new Kon_M_Keikaku; }},   {"Ryo_M_Genti", [] { return new Ryo_M_Genti; }},
        {"Kon_M_Genti", [] { return new Kon_M_Genti; }},       {"Ryo_M_Seiri", [] { return new Ryo_M_Seiri; }},
        {"Kon_M_Seiri", [] { return new Kon_M_Seiri; }},       {"All_M_BKikitori", [] { return new All_M_BKikitori; }},
    };
}

}  // namespace

// The frame round the steps of the field menus stands inside the window with
// the margin it keeps on its left on every side, in both editions (the
// amphibian, fish and base-map field menus had it run into the window's
// right edge).
TEST_F(StageMenuTest, TheStepFrameOfTheFieldMenusStandsInsideTheWindowWithAMargin)
{
    ScriptedMessages boxes;
    const std::vector<NamedMenu> menus = {
        {"Ryo_M_Genti", [] { return new Ryo_M_Genti; }},
        {"Kon_M_Genti", [] { return new Kon_M_Genti; }},
        {"Gyo_M_Genti", [] { return new Gyo_M_Genti; }},
        {"Syo_M_Genti2", [] { return new Syo_M_Genti2; }},
    };
    const int looked = LookAtEachMenu(menus, [](StageMenu* m) {
        const QRect frame = m->ButtonFrame()->geometry();
        const int margin = frame.left();
        EXPECT_GE(margin, 8);
        EXPECT_GE(m->width() - 1 - frame.right(), margin) << "frame right " << frame.right() << ", window " << m->width();
        EXPECT_GT(m->height() - 1 - frame.bottom(), margin);
    });
    EXPECT_EQ(looked, 2 * int(menus.size()));
}

namespace {

// A made-up menu whose edition layout moves a step after the table placed
// it, as a menu's own ApplyEditionLayout may.
class MovingStepMenu : public StageMenu {
public:
    MovingStepMenu(std::vector<MenuStep> steps, int moved, QRect to)
        : StageMenu(kStageField, QStringLiteral("Zz_M_Moving"), QStringLiteral("試験メニュー"), QStringLiteral("現地調査結果入力"), std::move(steps)),
          moved_(moved),
          to_(to)
    {
        MenuBehaviour quiet;
        quiet.gateOnLoad = false;
        quiet.refreshMainOnClose = false;
        quiet.noticesOnClose = false;
        SetBehaviour(quiet);
        setAttribute(Qt::WA_DeleteOnClose, false);
    }

protected:
    void ApplyEditionLayout() override { Place(Command1(moved_), to_); }

private:
    int moved_;
    QRect to_;
};

MenuStep movingStep(int index, int left, int top, std::vector<MenuArrow> arrows = {})
{
    MenuStep s;
    s.index = index;
    s.caption = QStringLiteral("手順%1").arg(index);
    s.target = QStringLiteral("Zz_Step%1").arg(index);
    s.twips = QRect(left, top, 3000, 735);
    s.arrows = std::move(arrows);
    return s;
}

// The arrow stands in the gap between the two buttons, clear of both.
void expectInGap(QLabel* arrow, QPushButton* upper, QPushButton* lower)
{
    const QRect g = arrow->geometry();
    EXPECT_GT(g.top(), upper->geometry().bottom());
    EXPECT_LT(g.bottom(), lower->geometry().top());
    EXPECT_GE(g.left(), std::max(upper->geometry().left(), lower->geometry().left()));
    EXPECT_LE(g.right(), std::min(upper->geometry().right(), lower->geometry().right()));
}

}  // namespace

// An arrow is placed from the buttons as the edition layout leaves them: one
// that the table's places hid (its two steps touching) is shown once the
// edition puts the steps apart, and one drawn for the nearest gap is linked
// to the gap that is nearest after the edition moved a step away.
TEST_F(StageMenuTest, ArrowsArePlacedAfterTheEditionLayoutMovesAStep)
{
    ScriptedMessages boxes;
    AppConfig.Systemflag = 0;
    {
        SCOPED_TRACE("an arrow hidden at build");
        // Step 1 touches step 0 as the table places it: no gap, the arrow hides.
        MovingStepMenu m({movingStep(0, 600, 675), movingStep(1, 600, 1410, {{QStringLiteral("Image3"), 0, {}, QRect(1800, 1100, 255, 255), 0}})}, 1,
                         QRect(600, 1800, 3000, 735));
        QLabel* arrow = m.Image(QStringLiteral("Image3"), 0);
        EXPECT_TRUE(arrow->isHidden());
        m.show();
        ASSERT_TRUE(fendle::test::WaitExposed(&m));
        EXPECT_TRUE(arrow->isVisible());
        EXPECT_EQ(m.ArrowSteps(arrow), std::make_optional(std::make_pair(1, 0)));
        expectInGap(arrow, m.Command1(0), m.Command1(1));
    }
    {
        SCOPED_TRACE("an arrow linked to the nearest gap");
        // Drawn in the gap above step 2; the edition moves step 1 to a column
        // of its own, so that the nearest gap becomes the one from step 0.
        MovingStepMenu m({movingStep(0, 600, 675), movingStep(1, 600, 1665), movingStep(2, 600, 2655, {{QStringLiteral("Image3"), 0, {}, QRect(1973, 2355, 255, 255)}})},
                         1, QRect(4200, 1665, 3000, 735));
        QLabel* arrow = m.Image(QStringLiteral("Image3"), 0);
        EXPECT_EQ(m.ArrowSteps(arrow), std::make_optional(std::make_pair(1, 2)));  // as the table places the steps
        m.show();
        ASSERT_TRUE(fendle::test::WaitExposed(&m));
        EXPECT_TRUE(arrow->isVisible());
        EXPECT_EQ(m.ArrowSteps(arrow), std::make_optional(std::make_pair(0, 2)));
        expectInGap(arrow, m.Command1(0), m.Command1(2));
    }
}

// Every stage menu of both editions shows one arrow a gap: two arrows
// between the same two steps (a connector drawn where the arrow of a step
// stands, an arrow drawn at an empty row of a column) read as two links.
TEST_F(StageMenuTest, EveryStageMenuShowsOneArrowBetweenTwoSteps)
{
    ScriptedMessages boxes;
    const std::vector<NamedMenu> menus = EveryStageMenu();
    int linked = 0;
    const int looked = LookAtEachMenu(menus, [&linked](StageMenu* m) {
        std::map<std::pair<int, int>, QStringList> byGap;
        for (QLabel* arrow : m->findChildren<QLabel*>()) {
            if (!arrow->isVisible()) continue;
            const std::optional<std::pair<int, int>> steps = m->ArrowSteps(arrow);
            if (!steps) continue;
            ++linked;
            byGap[std::minmax(steps->first, steps->second)] << arrow->objectName();
        }
        for (const auto& [gap, arrows] : byGap)
            EXPECT_EQ(arrows.size(), 1) << "between Command1(" << gap.first << ") and Command1(" << gap.second
                                        << "): " << arrows.join(QStringLiteral(", ")).toStdString();
    });
    EXPECT_EQ(looked, 2 * int(menus.size()));
    EXPECT_GT(linked, 100);  // the sweep saw the menus' arrows
}

// The header of every stage menu shows the group number where a person reads
// it, beside 調査項目 before the survey item's name ("1 魚類"), as 業務名
// shows the project code before its name; it stood alone at the right end of
// the 業務名 line ("1", "7"), a number nobody could place.
TEST_F(StageMenuTest, EveryStageMenuShowsTheGroupNumberBesideTheSurveyItem)
{
    ScriptedMessages boxes;
    const std::vector<NamedMenu> menus = EveryStageMenu();
    QStringList misplaced;
    const int looked = LookAtEachMenu(menus, [&misplaced](StageMenu* m) {
        QLabel* group = m->Label(StageMenu::GroupCode);
        QLabel* item = m->Label(StageMenu::SurveyItem);
        QLabel* name = m->Label(StageMenu::ProjectName);
        QLabel* caption = nullptr;
        for (QLabel* l : m->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("調査項目")) caption = l;
        if (!group || !item || !name || !caption) {
            misplaced << m->objectName() + QStringLiteral(": a header label is missing");
            return;
        }
        const QRect g = group->geometry(), i = item->geometry(), c = caption->geometry();
        const bool beside = g.top() == i.top() && g.top() == c.top() && g.left() > c.left() && g.right() < i.left();
        if (!beside || g.top() == name->geometry().top())
            misplaced << QStringLiteral("%1: the group number 「%2」 at %3,%4, the item 「%5」 at %6,%7, 調査項目 at %8,%9")
                             .arg(m->objectName(), group->text())
                             .arg(g.left())
                             .arg(g.top())
                             .arg(item->text())
                             .arg(i.left())
                             .arg(i.top())
                             .arg(c.left())
                             .arg(c.top());
    });
    EXPECT_EQ(looked, 2 * int(menus.size()));
    EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(u'\n').toStdString();
}

// Every step of every stage menu stands inside the frame round the steps,
// clear of its lines, in both editions (the insect field menu's 同定文献
// stood on the frame's top line).
TEST_F(StageMenuTest, EveryStepOfEveryStageMenuStandsInsideItsFrame)
{
    ScriptedMessages boxes;
    const std::vector<NamedMenu> menus = EveryStageMenu();
    int steps = 0;
    const int looked = LookAtEachMenu(menus, [&steps](StageMenu* m) {
        const QFrame* frame = m->ButtonFrame();
        const int line = frame->frameWidth();
        const QRect inside = frame->geometry().adjusted(line, line, -line, -line);
        for (const MenuStep& s : m->Steps()) {
            QPushButton* b = m->Command1(s.index);
            if (s.target.isEmpty() || !b || !b->isVisible()) continue;
            ++steps;
            EXPECT_TRUE(inside.contains(b->geometry())) << "Command1(" << s.index << ") " << b->text().toStdString() << " at " << b->x() << ","
                                                       << b->y() << " " << b->width() << "x" << b->height() << ", inside of the frame "
                                                       << inside.x() << "," << inside.y() << " " << inside.width() << "x" << inside.height();
        }
    });
    EXPECT_EQ(looked, 2 * int(menus.size()));
    EXPECT_GT(steps, 300);  // the sweep saw the menus' steps
}
