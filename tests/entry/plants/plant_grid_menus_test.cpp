// The pop-up "編集" menu of the vegetation-map and community-distribution
// grids: a right click offers "コピー" and "貼付け"; 貼付け takes the first
// clipboard line on the point grid and every line on the other grids.

#include "PlantFixture.h"
#include "entry/plants/CommunityDistribution.h"
#include "entry/plants/VegetationMap.h"
#include "platform/ui/SpreadGrid.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

class PlantGridMenuTest : public fendle::test::PlantFixture {
protected:
    // Triggers the grid's pop-up entry of that object name.
    static bool triggerGridMenu(SpreadGrid* grid, const QString& action)
    {
        for (QAction* a : grid->EditMenu()->actions())
            if (a->objectName() == action) {
                a->trigger();
                return true;
            }
        return false;
    }
    struct GridMenuCase {
        QString grid;
        SpreadGrid* target;
        int col;
        bool everyLine;  // "MM": each clipboard line fills a row
    };
    void checkMenus(const std::vector<GridMenuCase>& cases)
    {
        for (const GridMenuCase& c : cases) {
            SCOPED_TRACE(c.grid.toStdString());
            QStringList captions;
            for (QAction* a : c.target->EditMenu()->actions()) captions << a->text();
            EXPECT_EQ(captions, (QStringList{QStringLiteral("コピー"), QStringLiteral("貼付け")}));
            QApplication::clipboard()->setText(QStringLiteral("1.5\r\n2.5\r\n"));
            c.target->SetActiveCell(c.col, 1);
            ASSERT_TRUE(triggerGridMenu(c.target, QStringLiteral("mnuPaste")));
            EXPECT_EQ(c.target->GetText(c.col, 1).toDouble(), 1.5);
            EXPECT_EQ(c.target->GetText(c.col, 2).toDouble(), c.everyLine ? 2.5 : 0.0) << c.target->GetText(c.col, 2).toStdString();
            // コピー puts the active cell back on the clipboard.
            QApplication::clipboard()->clear();
            c.target->SetActiveCell(c.col, 1);
            ASSERT_TRUE(triggerGridMenu(c.target, QStringLiteral("mnuCopy")));
            EXPECT_EQ(QApplication::clipboard()->text().trimmed().toDouble(), 1.5);
        }
    }
};

TEST_F(PlantGridMenuTest, VegetationMapGridsCopyAndPaste)
{
    ScriptedMessages boxes;
    openProject(2, false);
    auto* areas = show<Syok_Menseki>(kStageField);
    checkMenus({{QStringLiteral("SS_Chiten"), areas->SS_Chiten, Syok_Menseki::PtDistance, false},
                {QStringLiteral("SS_Menseki"), areas->SS_Menseki, Syok_Menseki::ArArea, true}});
    auto* list = show<Syok_Gunraku>(kStageField);
    checkMenus({{QStringLiteral("vaSpread1"), list->vaSpread1, Syok_Gunraku::ColAttribute, true}});
}

TEST_F(PlantGridMenuTest, CommunityDistributionGridsCopyAndPaste)
{
    ScriptedMessages boxes;
    openProject(2, false);
    auto* f = show<Syok_Bunpu>(kStageField);
    checkMenus({{QStringLiteral("SS_Siku"), f->SS_Siku, Syok_Bunpu::SikuFrom, true},
                {QStringLiteral("SS_Kousaku"), f->SS_Kousaku, Syok_Bunpu::KouDistance, true},
                {QStringLiteral("SS_KasenS"), f->SS_KasenS, Syok_Bunpu::TribDistance, true}});
}

}  // namespace
