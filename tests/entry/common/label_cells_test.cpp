// The label cells of the entry grids over the sample survey (support/
// LabelCells.h: the method's specification and effort names, the specimen
// registers' river and affiliations, the composition quadrat's layer names
// and trunk-diameter dashes), worked as a person works them with
// QTest: a click into each, keys typed, Delete; each keeps its text, counts
// as no change, and shows the same text when its window is opened again.

#include "support/GridTyping.h"
#include "support/LabelCells.h"
#include "support/SampleWindowsFixture.h"

#include <QTest>

namespace fendle::test {
namespace {

class LabelCellsTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
};

// A click in the middle of the cell, then each character as a key press to
// the widget with the focus ("\x7f": the Delete key).
void ClickAndType(SpreadGrid* g, int col, int row, const QString& text)
{
    g->scrollTo(g->model()->index(row - 1, col - 1));
    const QPoint at = g->visualRect(g->model()->index(row - 1, col - 1)).center();
    g->window()->activateWindow();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    if (text == QStringLiteral("\x7f"))
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : g->viewport(), Qt::Key_Delete);
    else
        TypeText(g->viewport(), text);
    g->SetEditMode(false);
    QApplication::processEvents();
}

TEST_P(LabelCellsTest, AClickAndTypingLeaveEveryLabelCellAndItsStoredTextAsTheyWere)
{
    LabelCellsSwept swept;
    swept.everyWindow = true;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        SweepLabelCells(name, open, dam(), ClickAndType, swept);
    });
    EXPECT_EQ(swept.windows, LabelCellWindows(dam())) << "windows of the table the walk did not reach";
    EXPECT_TRUE(swept.findings.isEmpty()) << swept.findings.join(u'\n').toStdString();
    // The sample's method rows and specimens show their names.
    EXPECT_GT(swept.named, swept.cells / 2) << swept.named << " of " << swept.cells << " label cells show a text:\n" << swept.empty.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, LabelCellsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
