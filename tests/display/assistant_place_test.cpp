// The species-name input assistant on the real display, with input assist
// switched off and windows placed as the programs place them: Ctrl+E typed with the X server's keys in the species cell of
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

#include <QScreen>

#include <set>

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

INSTANTIATE_TEST_SUITE_P(Editions, AssistantPlaceTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
