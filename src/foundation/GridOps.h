#pragma once
// The grid gestures every entry form shares: copy and paste through the
// pop-up menu, the two row-move buttons, Enter in multi-line cells, Delete on
// a choice, and the prompts shown when a changed form is left.

#include "platform/ui/SpreadGrid.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QAbstractButton;
class QLineEdit;

namespace fendle {

// The move buttons: element 0 the move-up button, element 1 the move-down button.
using MoveButtons = QList<QAbstractButton*>;

bool CopyGridSelection(SpreadGrid* grid);
// mode "S" (first line only), "MM" (grows the grid so every line fits;
// "MS" when whole rows are selected) or "MS"; the clipboard text is put back.
bool PasteToGrid(SpreadGrid* grid, const QString& mode);
void SwapGridRows(SpreadGrid* grid, int32_t a, int32_t b);
// The move buttons of the row (row -1 leaves them as they are): the grid's
// rows are those up to the last that holds data (DataRowCnt), or up to
// lastRow when a list counts rows of its own (a stored row that holds
// nothing but its key).
void MoveGridRow(bool down, SpreadGrid* grid, const MoveButtons& buttons, int32_t lastRow = -1);
void SetMoveButtons(int32_t row, SpreadGrid* grid, const MoveButtons& buttons, int32_t lastRow = -1);
void DeleteSelectedGridRows(SpreadGrid* grid);
// Whether the row, a cell of cols, or a cell of columns firstCol..lastCol
// holds data: a text, or a stored code the grid's keeper keeps for a cell
// that shows nothing (SpreadGrid::CellHasData, the one rule).
bool RowHasData(const SpreadGrid* grid, int32_t row);
bool ColumnsHaveData(const SpreadGrid* grid, int32_t row, const std::vector<int>& cols);
bool ColumnRangeHasData(const SpreadGrid* grid, int32_t row, int firstCol, int lastCol);
// The last row for which hasData holds, 0 when none does.
int32_t LastRowWhere(const SpreadGrid* grid, const std::function<bool(int32_t)>& hasData);
// The last row a cell of columns firstCol..lastCol of which holds data, 0 when none does.
int32_t LastRowWithDataIn(const SpreadGrid* grid, int firstCol, int lastCol);
// Enter in a multi-line cell: Ctrl (shift 2) puts CR LF at the caret; plain
// Enter while editing ends the edit and moves to the next editable cell,
// appending a row when append is set. True when the key was used up.
bool HandleGridEnter(SpreadGrid* grid, int shift, bool append);
// The Delete key (46) on the form's active control: clears the choice of a
// combo box, list or combo grid cell. True when something was cleared.
bool ClearSelectionOnDelete(QWidget* form, int keyCode);

int AskSaveChanges();           // vbYes / vbNo / vbCancel
bool ConfirmDiscardChanges();   // True only for Yes
bool ConfirmRowDelete(int32_t first, int32_t last);  // True only for OK

void SortIntegers(std::vector<int16_t>& items);  // elements 1..n, element 0 untouched
int CountLineBreaks(const QString& text);        // CR LF pairs

// A text box that shows no context menu (the read-only message boxes).
void NoContextMenuWndProc(QLineEdit* box);
void NoContextMenuWndProc(QWidget* box);

// Typing into a filled cell: text cells continue the text, every other
// kind of cell (date, number, …) is replaced (set when an edit begins).
void AppendOnTypingInTextCells(SpreadGrid* grid);

// Wires the grid's pop-up "コピー" / "貼付け" to CopyGridSelection and
// PasteToGrid with pasteMode; the grid shows it on a right click.
void AttachGridEditMenu(SpreadGrid* grid, const QString& pasteMode = QStringLiteral("MM"));

}  // namespace fendle
