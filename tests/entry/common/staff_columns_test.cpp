// The staff grids (調査者: 区分, 氏名, 所属) of every window the stage menus
// open over the sample survey, and the status grid of the trap rounds
// (調査状況: 年月日 …), at the windows' opening size on a screen of
// 1600 x 1000 less a panel: every cell shows its whole text (in the grid's
// font, inside the rectangle the cell draws its text in), for each unit of
// the window's list; and every staff grid shows all its columns at once (no
// column runs past the grid's visible width, so nobody scrolls sideways).

#include "entry/common/SurveyStaff.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScreenPlacement.h"
#include "support/ScriptedMessages.h"
#include "support/ShownWhole.h"
#include "support/StageWindowWalk.h"

#include <QScrollBar>

namespace fendle::test {
namespace {

class StaffColumnsTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
};

// The grids of a window whose cells the test measures: its staff grids and
// the trap rounds' status grid.
std::vector<SpreadGrid*> staffColumnsGrids(QWidget* w)
{
    std::vector<SpreadGrid*> grids;
    for (SS_Tanto* g : w->findChildren<SS_Tanto*>()) grids.push_back(g);
    if (w->objectName() == QStringLiteral("Ryo_Kai_T"))
        if (auto* status = w->findChild<SpreadGrid*>(QStringLiteral("SS"))) grids.push_back(status);
    return grids;
}

TEST_P(StaffColumnsTest, StaffAndTrapStatusCellsShowTheirWholeTexts)
{
    const QRect area(0, 40, 1600, 960);
    const PlacementGuard placing(area);
    ScriptedMessages boxes;
    QStringList cut;
    std::set<QString> measured;  // windows with a staff grid holding a person
    std::set<QString> wholeWidth;  // windows whose staff grid's width was measured
    int cells = 0;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        WalkedWindow o = open();
        QWidget* w = o.window;
        if (!w || staffColumnsGrids(w).empty()) {
            CloseWalked(o);
            return;
        }
        SpreadGrid* units = UnitList(w);
        const int shown = units ? std::min(units->MaxRows(), 12) : 1;
        for (int r = 1; r <= shown; ++r) {
            ShowUnit(w, r);
            for (SpreadGrid* g : staffColumnsGrids(w)) {
                if (!g->isVisibleTo(w)) continue;
                for (int row = 1; row <= g->MaxRows(); ++row)
                    for (int c = 1; c <= g->MaxCols(); ++c)
                        if (!g->IsColHidden(c) && !g->GetText(c, row).isEmpty()) {
                            ++cells;
                            measured.insert(name);
                        }
                for (const QString& f : CutGridCells(g, false)) cut << QStringLiteral("%1 unit %2: %3").arg(name).arg(r).arg(f);
                // What the grid's layout asked for is carried out before it is measured.
                QCoreApplication::sendPostedEvents();
                QApplication::processEvents();
                if (qobject_cast<SS_Tanto*>(g)) wholeWidth.insert(name);
                const int columns = g->horizontalHeader()->length(), room = g->viewport()->width();
                if (columns > room || g->horizontalScrollBar()->isVisible())
                    cut << QStringLiteral("%1 unit %2: %3 columns %4 px wide, %5 px in view%6")
                               .arg(name)
                               .arg(r)
                               .arg(g->objectName())
                               .arg(columns)
                               .arg(room)
                               .arg(g->horizontalScrollBar()->isVisible() ? QStringLiteral(", scrolled sideways") : QString());
            }
        }
        CloseWalked(o);
    });
    cut.removeDuplicates();
    // The windows the sample fills staff into, the trap rounds among them.
    std::set<QString> expected = {QStringLiteral("Tei_G_Kai"), QStringLiteral("Ryo_Kai_T"), QStringLiteral("Syo_Suikei2")};
    if (dam()) expected.insert({QStringLiteral("Tei_G_Kai_Dam"), QStringLiteral("Gyo_G_Kai_Dam")});
    for (const QString& name : expected) EXPECT_TRUE(measured.count(name)) << name.toStdString();
    EXPECT_GE(cells, 20);
    // The windows whose staff grid stands in a narrow place beside other boxes.
    std::set<QString> narrow = {QStringLiteral("Syo_Suikei2"), QStringLiteral("Syo_Suikei3"), QStringLiteral("Syo_Kouzoubutu1"),
                                QStringLiteral("Syo_Kouzoubutu2")};
    if (dam())
        narrow.insert({QStringLiteral("Syo_Suikei4"), QStringLiteral("Syo_Suikei5"), QStringLiteral("Gyo_G_Kai_Dam"), QStringLiteral("Ptn_G_Kai")});
    else
        narrow.insert(QStringLiteral("Syo_Suikei1"));
    for (const QString& name : narrow) EXPECT_TRUE(wholeWidth.count(name)) << name.toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, StaffColumnsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
