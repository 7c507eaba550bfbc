#pragma once

#include "foundation/ErrorBox.h"
// Small pieces the geographic master windows and the shared survey sheets
// have in common: the row colours of the master grids, the picture buttons
// and the keys every such window handles.

#include <QColor>
#include <QPushButton>
#include <QString>

namespace fendle {

class SpreadGrid;

// Official rows of the unlisted-entry windows, unlisted rows everywhere, and
// the official rows of the dam windows.
inline QColor OfficialRowColour() { return QColor(192, 255, 255); }
inline QColor UnlistedRowColour() { return QColor(255, 192, 192); }
inline QColor WhiteRowColour() { return QColor(255, 255, 255); }

// A button that shows a picture of PictureStore instead of its caption; the
// caption stays as the accessible name and tool tip.
QPushButton* MakePictureButton(int pictureIndex, const QString& caption, QWidget* parent);

// Back colour of a whole grid row (cols 1..MaxCols) or of one cell.
void PaintGridRow(SpreadGrid* grid, int row, const QColor& colour);
void PaintGridCell(SpreadGrid* grid, int col, int row, const QColor& colour);

// Headers of header row 0 from column 1 on.
void SetGridHeaders(SpreadGrid* grid, const QStringList& headers);


}  // namespace fendle
