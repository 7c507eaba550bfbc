// The label cells of the entry grids (support/LabelCells.h) on the real
// display, over the sample survey: each clicked into with the X server's
// pointer and typed into with its keys (X11 keys carry their text, as a
// keyboard's do), then Delete; each keeps its text, counts as no change, and
// its window opened again shows the same text.

#include "display/RealInput.h"
#include "display/StageFixture.h"
#include "support/LabelCells.h"

namespace fendle::test {
namespace {

class LabelCellsStageTest : public StageTest {};

TEST_P(LabelCellsStageTest, ARealClickAndRealKeysLeaveEveryLabelCellAndItsStoredTextAsTheyWere)
{
    RealInput input;
    LabelCellsSwept swept;
    QStringList unreached;
    const CellTyping real = [&](SpreadGrid* g, int col, int row, const QString& text) {
        const QModelIndex index = g->model()->index(row - 1, col - 1);
        g->scrollTo(index);
        QRect client, frame;
        if (!WaitFramed(g->window(), &client, &frame) || !RealInput::Activate(g->window())) {
            unreached << g->window()->objectName() + QStringLiteral(" never came to the front");
            return;
        }
        if (!input.click(g->viewport(), g->visualRect(index).center()) || !input.type(text))
            unreached << QStringLiteral("%1 %2 column %3: the click or a key never came back").arg(g->window()->objectName(), g->objectName()).arg(col);
        g->SetEditMode(false);
        QApplication::processEvents();
    };
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        SweepLabelCells(name, open, dam(), real, swept);
    });
    EXPECT_TRUE(unreached.isEmpty()) << unreached.join(u'\n').toStdString();
    EXPECT_EQ(swept.windows, LabelCellWindows(dam())) << "windows of the table the walk did not reach";
    EXPECT_TRUE(swept.findings.isEmpty()) << swept.findings.join(u'\n').toStdString();
    EXPECT_GT(swept.named, swept.cells / 2) << swept.named << " of " << swept.cells << " label cells show a text";
}

INSTANTIATE_TEST_SUITE_P(Editions, LabelCellsStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
