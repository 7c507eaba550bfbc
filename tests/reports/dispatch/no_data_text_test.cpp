// The check the report walk makes of every "対象データがありません" it
// writes (reports/NoDataText.h), on sheets laid out by hand: the room a text
// runs over ends at the first merged or written cell and at the print
// area's edge, a merged cell keeps its text, a wrapping cell needs the
// height of its lines, a shrinking cell the width of the text, and a text
// outside the print area is not printed.

#include "reports/NoDataText.h"

#include "platform/xlsx/XlConstants.h"
#include "reports/frame/ReportModuleSteps.h"

#include <gtest/gtest.h>

namespace fendle::test {
namespace no_data_text_test {

TEST(NoDataTextCheck, TheRoomEndsAtTheFirstMergedOrWrittenCell)
{
    auto wb = xlsx::Workbook::create();
    xlsx::Worksheet* ws = wb->sheet(1);
    for (int c = 1; c <= 10; ++c) ws->setColumnWidth(c, 3);
    const double column = ws->columnWidthPoints(1);
    EXPECT_NEAR(NoDataRoom(*ws, 3, 1, 10), 10 * column, 0.01);
    EXPECT_NEAR(NoDataRoom(*ws, 3, 1, 6), 6 * column, 0.01);
    ws->merge({3, 5, 3, 9});
    EXPECT_NEAR(NoDataRoom(*ws, 3, 1, 10), 4 * column, 0.01);
    ws->setText(3, 3, QStringLiteral("題"));
    EXPECT_NEAR(NoDataRoom(*ws, 3, 1, 10), 2 * column, 0.01);
    ws->merge({3, 1, 3, 2});
    EXPECT_NEAR(NoDataRoom(*ws, 3, 1, 10), 2 * column, 0.01);
}

TEST(NoDataTextCheck, ATextCutByItsNeighbourIsFoundAndOneWithRoomIsNot)
{
    auto wb = xlsx::Workbook::create();
    xlsx::Worksheet* ws = wb->sheet(1);
    for (int c = 1; c <= 20; ++c) ws->setColumnWidth(c, 3);
    ws->setText(3, 1, NoDataText());
    EXPECT_TRUE(NoDataTextFaults(*wb).isEmpty()) << NoDataTextFaults(*wb).join(u'\n').toStdString();
    // A title merged over E3:P3 leaves A:D, too narrow for the text.
    ws->merge({3, 5, 3, 16});
    ws->setText(3, 5, QStringLiteral("表題"));
    ASSERT_EQ(NoDataTextFaults(*wb).size(), 1);
    EXPECT_TRUE(NoDataTextFaults(*wb).first().startsWith(ws->name() + QStringLiteral("!A3: "))) << NoDataTextFaults(*wb).first().toStdString();
    // Centred in a cell of its own, it runs off both sides.
    ws->unmerge({3, 5, 3, 16});
    ws->setText(3, 5, QString());
    xlsx::Range a3 = ws->range(3, 1, 3, 1);
    a3.setHorizontalAlignment(xlsx::xlCenter);
    EXPECT_EQ(NoDataTextFault(*ws, 3, 1), QStringLiteral("not left-aligned"));
    // Shrunk into its narrow cell, it prints too small; in a wide merged
    // area it keeps its size.
    a3.setShrinkToFit(true);
    EXPECT_TRUE(NoDataTextFault(*ws, 3, 1).startsWith(QStringLiteral("shrunk"))) << NoDataTextFault(*ws, 3, 1).toStdString();
    ws->merge({3, 1, 3, 20});
    EXPECT_TRUE(NoDataTextFault(*ws, 3, 1).isEmpty()) << NoDataTextFault(*ws, 3, 1).toStdString();
    ws->unmerge({3, 1, 3, 20});
    // Wrapped in a narrow cell: whole when the row holds its lines.
    a3.setShrinkToFit(false);
    a3.setWrapText(true);
    ws->setRowHeight(3, 12);
    EXPECT_FALSE(NoDataTextFault(*ws, 3, 1).isEmpty());
    ws->setRowHeight(3, 200);
    EXPECT_TRUE(NoDataTextFault(*ws, 3, 1).isEmpty()) << NoDataTextFault(*ws, 3, 1).toStdString();
    // Below the print area it does not print at all.
    ws->pageSetup().printArea = QStringLiteral("$A$1:$T$2");
    EXPECT_TRUE(NoDataTextFault(*ws, 3, 1).startsWith(QStringLiteral("outside the print area"))) << NoDataTextFault(*ws, 3, 1).toStdString();
    ws->pageSetup().printArea = QStringLiteral("$A$1:$T$3");
    EXPECT_TRUE(NoDataTextFault(*ws, 3, 1).isEmpty()) << NoDataTextFault(*ws, 3, 1).toStdString();
}

// The frame's writer makes room for the text in its row: merged name cells
// of a data row in its way are undone (a cell of its own then runs over
// them), a merged cell grows over them, a written cell or an area reaching
// into another row stops it, and a cell with room is left as it is.
TEST(NoDataTextCheck, TheWriterMakesRoomInItsRowAndNoMore)
{
    auto wb = xlsx::Workbook::create();
    xlsx::Worksheet* ws = wb->sheet(1);
    for (int c = 1; c <= 30; ++c) ws->setColumnWidth(c, 1);
    ws->pageSetup().printArea = QStringLiteral("$A$1:$AD$20");
    for (int c = 3; c <= 27; c += 8) {
        ws->merge({6, c, 6, c + 7});  // a data row's name cells, eight columns each
        ws->merge({7, c, 7, c + 7});
    }
    ws->merge({8, 1, 8, 2});
    ws->merge({8, 3, 9, 10});  // an area of two rows

    // B6, a cell of its own: the areas in its way are undone, not merged with it.
    xlsx::Range b6 = ws->range(6, 2, 6, 2);
    b6.setShrinkToFit(true);
    b6.setHorizontalAlignment(xlsx::xlCenter);
    WriteNoDataText(ws, 6, 2);
    EXPECT_EQ(ws->text(6, 2), NoDataText());
    EXPECT_TRUE(NoDataTextFault(*ws, 6, 2).isEmpty()) << NoDataTextFault(*ws, 6, 2).toStdString();
    EXPECT_FALSE(ws->isMerged(6, 2));
    EXPECT_FALSE(ws->isMerged(6, 3));
    EXPECT_TRUE(ws->isMerged(7, 3)) << "other rows keep their areas";

    // A merged A7:B7 grows over C7:J7 …, as far as the text needs.
    ws->merge({7, 1, 7, 2});
    WriteNoDataText(ws, 7, 1);
    EXPECT_TRUE(NoDataTextFault(*ws, 7, 1).isEmpty()) << NoDataTextFault(*ws, 7, 1).toStdString();
    const xlsx::CellRect grown = ws->mergeArea(7, 1);
    EXPECT_EQ(grown.c1, 1);
    EXPECT_GT(grown.c2, 10);
    EXPECT_TRUE(ws->isMerged(7, 27)) << "the areas it does not need stay";

    // An area reaching into row 9 stops it: the text stays cut, the area whole.
    WriteNoDataText(ws, 8, 1);
    EXPECT_FALSE(NoDataTextFault(*ws, 8, 1).isEmpty());
    EXPECT_EQ(ws->mergeArea(8, 3).r2, 9);
    EXPECT_EQ(ws->mergeArea(8, 1).c2, 2);

    // A written cell stops it; a wide cell needs nothing.
    ws->setText(10, 4, QStringLiteral("題"));
    WriteNoDataText(ws, 10, 1);
    EXPECT_FALSE(NoDataTextFault(*ws, 10, 1).isEmpty());
    EXPECT_EQ(ws->text(10, 4), QStringLiteral("題"));
    ws->setColumnWidth(1, 40);
    ws->merge({11, 2, 11, 9});
    WriteNoDataText(ws, 11, 1);
    EXPECT_TRUE(NoDataTextFault(*ws, 11, 1).isEmpty());
    EXPECT_TRUE(ws->isMerged(11, 2)) << "nothing undone where the text has room";
}

}  // namespace no_data_text_test
}  // namespace fendle::test
