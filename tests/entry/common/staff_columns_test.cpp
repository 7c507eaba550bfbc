// The staff grids (調査者: 区分, 氏名, 所属) of every window the stage menus
// open over the sample survey, and the status grid of the trap rounds
// (調査状況: 年月日 …), at the windows' opening size on a screen of
// 1600 x 1000 less a panel: every cell shows its whole text (in the grid's
// font, inside the rectangle the cell draws its text in), for each unit of
// the window's list.

#include "entry/common/SurveyStaff.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScreenPlacement.h"
#include "support/ScriptedMessages.h"
#include "support/ShownWhole.h"
#include "support/StageWindowWalk.h"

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
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, StaffColumnsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
