// The species-name input assistant on the real display, switched on
// (standing open beside the window it serves) and off (Ctrl+E brings it
// up). Off, with windows placed as the programs place them: Ctrl+E typed with the X server's keys in the species cell of
// every result form of the sample survey (and of every other window whose
// species grid offers it) brings the assistant up beside that cell, its
// frame (as the window manager framed it) clear of the grid it fills and
// inside the screen's available area. The table lists the result forms of
// each edition; each must be reached. FENDLE_TEST_OUTPUT keeps the screen
// round the form and the assistant ("assistant-<edition>-<window>.png").

#include "display/RealInput.h"
#include "display/StageFixture.h"
#include "display/WindowChecks.h"
#include "entry/common/ResultGrid.h"
#include "foundation/InputAssist.h"
#include "platform/assist/SpeciesPicker.h"
#include "support/ScreenPlacement.h"
#include "support/ScriptedMessages.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <set>
#include <vector>

namespace fendle::test {
namespace {

struct ResultFormRow {
    int editions;
    const char16_t* window;
};
const ResultFormRow kResultForms[] = {
    {kBoth, u"Gyo_G_Kekka"},      {kDam, u"Gyo_G_Kekka_Dam"},    {kBoth, u"Tei_G_Kekka"},    {kDam, u"Tei_G_Kekka_Dam"},
    {kDam, u"Ptn_G_Kekka"},       {kBoth, u"Syo_G_Kekka_Sou"},   {kBoth, u"Syo_G_Kekka_Sosei"}, {kBoth, u"Sho_Danmen"},
    {kBoth, u"Cho_G_Kekka"},      {kBoth, u"Ryo_G_Kekka_F"},     {kBoth, u"Ryo_G_Kekka_T"},  {kBoth, u"Kon_G_Kekka"},
};

std::set<QString> resultForms(bool dam)
{
    std::set<QString> out;
    for (const ResultFormRow& r : kResultForms)
        if (r.editions & (dam ? kDam : kRiver)) out.insert(QString::fromUtf16(r.window));
    return out;
}

class AssistantPlaceTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        AppConfig.InpAssist = 0;
    }
};

TEST_P(AssistantPlaceTest, CtrlEBringsTheAssistantUpBesideTheCellAndClearOfTheGridItFills)
{
    ScriptedMessages boxes;
    const PlacementGuard placing;  // windows placed as the programs place them
    RealInput input;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    std::set<QString> reached;
    QStringList findings;
    int others = 0;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        WalkedWindow o = open();
        if (!WalkedWindowOpened(name, o)) return;
        ResultGrid* g = nullptr;
        for (ResultGrid* c : o.window->findChildren<ResultGrid*>())
            if (c->isVisible() && c->SpeciesColumn() > 0 && c->MaxRows() >= 1 && !c->IsColHidden(c->SpeciesColumn())) g = c;
        if (!g) {
            CloseWalked(o);
            return;
        }
        if (resultForms(dam()).count(name)) reached.insert(name);
        else ++others;
        SCOPED_TRACE(name.toStdString());
        QRect client, frame;
        ASSERT_TRUE(WaitFramed(o.window, &client, &frame));
        // Made by the data menu, or by the first Ctrl+E; hidden till asked.
        ASSERT_FALSE(InputAssist && InputAssist->isVisible()) << "the assistant was in view before Ctrl+E";
        const int col = g->SpeciesColumn();
        g->SetActiveCell(col, 1);
        g->scrollTo(g->model()->index(0, col - 1));
        ASSERT_TRUE(RealInput::Activate(o.window));
        g->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(input.press(xstage::Key::LetterE, true)) << "Ctrl+E never came back";
        QRect pickerClient, pickerFrame;
        ASSERT_TRUE(InputAssist && InputAssist->isVisible()) << "Ctrl+E brought no assistant";
        ASSERT_TRUE(WaitFramed(InputAssist, &pickerClient, &pickerFrame));
        // Where the grid and the cell stand on the screen, as the X server has the window.
        ASSERT_TRUE(xstage::FramedGeometry(o.window->winId(), &client, &frame));
        const QRect grid(client.topLeft() + g->mapTo(o.window, QPoint(0, 0)), g->size());
        const QRect cellInView = g->visualRect(g->model()->index(0, col - 1));
        const QRect cell(client.topLeft() + g->viewport()->mapTo(o.window, cellInView.topLeft()), cellInView.size());
        const QString where = QStringLiteral("%1: the assistant framed at %2, the grid at %3, the cell at %4")
                                  .arg(name, RectText(pickerFrame), RectText(grid), RectText(cell));
        KeepScreenArea(frame.united(pickerFrame), QStringLiteral("assistant-%1-%2").arg(SampleEditionName(GetParam()), name));
        if (pickerFrame.intersects(grid)) findings << where + QStringLiteral(" (over the grid)");
        if (!area.contains(pickerFrame)) findings << where + QStringLiteral(" (outside the area ") + RectText(area) + u')';
        const bool level = pickerFrame.top() <= cell.top() && cell.top() <= pickerFrame.bottom();
        const bool inColumn = pickerFrame.left() <= cell.left() && cell.left() <= pickerFrame.right();
        if (!level && !inColumn) findings << where + QStringLiteral(" (not beside the cell)");
        CloseWalked(o);
        EXPECT_TRUE(QTest::qWaitFor([] { return !InputAssist || !InputAssist->isVisible(); }, kHangGuardMs)) << "the assistant stayed after its form closed";
    });
    EXPECT_EQ(reached, resultForms(dam())) << "result forms of the table the walk did not reach";
    EXPECT_GT(others, 0) << "no other window with a species grid was looked at";
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
}

// Where the assistant standing open stands beside a window it serves, as
// the X server has the two: clear of the grid it fills (when one is
// named), inside the area, beside the window (its frame within 16 px of
// the window's), and clear of the window's buttons wherever the area has
// room for a picker of the least width beside the grid and the buttons
// (a place is looked for in steps of 8 px). One line per fault.
QStringList AssistantAmiss(const QString& name, QWidget* window, const QWidget* grid, const QRect& area)
{
    QRect client, frame, pickerClient, pickerFrame;
    if (!xstage::FramedGeometry(window->winId(), &client, &frame) || !xstage::FramedGeometry(InputAssist->winId(), &pickerClient, &pickerFrame))
        return {name + QStringLiteral(": the window or the assistant is not framed")};
    const auto onScreen = [&](const QWidget* w) { return QRect(client.topLeft() + w->mapTo(window, QPoint(0, 0)), w->size()); };
    std::vector<QRect> buttons;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) && !InItemView(b, window)) buttons.push_back(onScreen(b));
    const QRect gridRect = grid ? onScreen(grid) : QRect();
    const QString where = QStringLiteral("%1: the assistant framed at %2, the window at %3").arg(name, RectText(pickerFrame), RectText(frame)) +
                          (grid ? QStringLiteral(", the grid at ") + RectText(gridRect) : QString());
    QStringList amiss;
    if (grid && pickerFrame.intersects(gridRect)) amiss << where + QStringLiteral(" (over the grid)");
    if (!area.contains(pickerFrame)) amiss << where + QStringLiteral(" (outside the area ") + RectText(area) + u')';
    if (!frame.adjusted(-16, -16, 16, 16).intersects(pickerFrame)) amiss << where + QStringLiteral(" (not beside the window)");
    const auto clear = [&](const QRect& r) {
        return !(grid && r.intersects(gridRect)) && std::none_of(buttons.begin(), buttons.end(), [&](const QRect& b) { return r.intersects(b); });
    };
    if (!clear(pickerFrame)) {
        const QRect inner = area.adjusted(SpeciesPicker::kGap, SpeciesPicker::kGap, -SpeciesPicker::kGap, -SpeciesPicker::kGap);
        const QSize least(SpeciesPicker::kLeastWidth, pickerFrame.height());
        bool room = false;
        for (int y = inner.top(); y + least.height() <= inner.bottom() + 1 && !room; y += 8)
            for (int x = inner.left(); x + least.width() <= inner.right() + 1 && !room; x += 8) room = clear(QRect(QPoint(x, y), least));
        if (room) amiss << where + QStringLiteral(" (over a button of the window, with room elsewhere)");
    }
    return amiss;
}

// Input assist switched on (入力補助機能 ON): the assistant stands open from
// the data menu on and follows the window it serves, with windows placed as
// the programs place them: beside the data menu, clear of its buttons; beside
// every result form of the table (the person working in it: the form given
// the X input focus), clear of the grid it fills and of the form's buttons
// where the screen has room; and so still once the cursor is in the species
// cell and Ctrl+E was typed there with the X server's keys. Each data menu
// and each result form of the table must be reached.
TEST_P(AssistantPlaceTest, SwitchedOnItFollowsTheFormItServesClearOfTheGridAndTheButtons)
{
    AppConfig.InpAssist = 1;
    ScriptedMessages boxes;
    const PlacementGuard placing;
    RealInput input;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    std::set<QString> reached;
    int menus = 0;
    QStringList findings;
    // The window worked in, and the assistant where it went for it.
    const auto settle = [&](QWidget* w) {
        QRect client, frame;
        if (!WaitFramed(w, &client, &frame) || !RealInput::Activate(w)) return false;
        QApplication::processEvents();
        return InputAssist && InputAssist->isVisible() && WaitFramed(w, &client, &frame) && WaitFramed(InputAssist, &client, &frame);
    };
    const auto dataMenu = [&](All_Main* menu) {
        SCOPED_TRACE(menu->windowTitle().toStdString());
        ++menus;
        ASSERT_TRUE(settle(menu)) << "the data menu or the assistant standing open did not come up";
        findings << AssistantAmiss(menu->windowTitle(), menu, nullptr, area);
    };
    WalkStageWindows(
        db->survey(), dam(),
        [&](const QString& name, const std::function<WalkedWindow()>& open) {
            if (!resultForms(dam()).count(name)) return;
            WalkedWindow o = open();
            if (!WalkedWindowOpened(name, o)) return;
            SCOPED_TRACE(name.toStdString());
            ResultGrid* g = nullptr;
            for (ResultGrid* c : o.window->findChildren<ResultGrid*>())
                if (c->isVisible() && c->SpeciesColumn() > 0 && c->MaxRows() >= 1 && !c->IsColHidden(c->SpeciesColumn())) g = c;
            ASSERT_TRUE(g) << "no species grid";
            reached.insert(name);
            ASSERT_TRUE(settle(o.window)) << "the form or the assistant standing open did not come up";
            QRect pickerClient, pickerFrame, client, frame;
            ASSERT_TRUE(xstage::FramedGeometry(InputAssist->winId(), &pickerClient, &pickerFrame));
            ASSERT_TRUE(xstage::FramedGeometry(o.window->winId(), &client, &frame));
            KeepScreenArea(frame.united(pickerFrame), QStringLiteral("assistant-on-%1-%2").arg(SampleEditionName(GetParam()), name));
            findings << AssistantAmiss(name, o.window, g, area);
            // The cursor into the species cell, and Ctrl+E there.
            const int col = g->SpeciesColumn();
            g->SetActiveCell(col, 1);
            g->scrollTo(g->model()->index(0, col - 1));
            g->setFocus();
            QApplication::processEvents();
            ASSERT_TRUE(input.press(xstage::Key::LetterE, true)) << "Ctrl+E never came back";
            ASSERT_TRUE(WaitFramed(InputAssist, &pickerClient, &pickerFrame));
            findings << AssistantAmiss(name + QStringLiteral(" after Ctrl+E"), o.window, g, area);
            CloseWalked(o);
        },
        {}, {}, dataMenu);
    EXPECT_EQ(reached, resultForms(dam())) << "result forms of the table the walk did not reach";
    EXPECT_EQ(menus, int(db->survey().projects.size())) << "data menus the walk did not look at";
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
}

INSTANTIATE_TEST_SUITE_P(Editions, AssistantPlaceTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
