/*
 * Builds the picture buttons and sets row colours, cell colours and headers on the project
 * windows' grids. The paint helpers leave the grid's current row and column where they last
 * painted.
 */
#include "projects/GeoFormKit.h"

#include "foundation/SharedState.h"
#include "platform/ui/SpreadGrid.h"

namespace fendle {

QPushButton* MakePictureButton(int pictureIndex, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    const QPixmap& pm = PictureStore::instance().picture(pictureIndex);
    b->setIcon(QIcon(pm));
    b->setIconSize(pm.size());
    b->setToolTip(caption);
    b->setAccessibleName(caption);
    return b;
}

void PaintGridRow(SpreadGrid* grid, int row, const QColor& colour)
{
    grid->SetRow(row);
    grid->SetCol(-1);
    grid->SetBackColor(colour);
}

void PaintGridCell(SpreadGrid* grid, int col, int row, const QColor& colour)
{
    grid->SetRow(row);
    grid->SetCol(col);
    grid->SetBackColor(colour);
}

void SetGridHeaders(SpreadGrid* grid, const QStringList& headers)
{
    // Header i goes to column i + 1, so headers[0] lands over column 1 and column 0 is left alone.
    for (int i = 0; i < headers.size(); ++i) grid->SetHeaderText(0, i + 1, headers[i]);
}

}  // namespace fendle
