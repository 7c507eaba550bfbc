/*
 * Drives SpreadGrid for the entry forms by setting a cell or block (Row, Col and their second
 * ends) and then firing an action on it, so the order of the setters before each SetAction
 * matters. The pop-up menu leads to the copy and paste functions, and the move buttons lead
 * through MoveGridRow to SwapGridRows and back to SetMoveButtons. Enter and Delete handlers return
 * a bool that tells the form whether something was done with the key. Rows and columns count from
 * 1, and nothing is kept here between calls: all state lives in the grid, the clipboard and the
 * widgets.
 */
#include "foundation/GridOps.h"

#include "platform/ui/MessageService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

#include <algorithm>

namespace fendle {

bool CopyGridSelection(SpreadGrid* grid)
{
    // Emptied first so that a copy which puts nothing on the clipboard does not leave older text
    // there to be pasted later.
    QApplication::clipboard()->setText(QString());
    grid->SetAction(ActionClipboardCopy);
    return true;
}

// Counts breaks, not lines: "a\r\nb" gives 1 and "a\r\nb\r\n" gives 2. A lone CR or LF is not
// counted.
int CountLineBreaks(const QString& text)
{
    int n = 0;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(QStringLiteral("\r\n"), from);
        if (at < 0) break;
        ++n;
        from = at + 2;
    }
    return n;
}

// The grid pastes from the system clipboard, so mode "S" has to replace the clipboard text for a
// moment; the saved text is written back on both the normal and the exception path. A mode other
// than the three known ones pastes nothing and still returns true.
bool PasteToGrid(SpreadGrid* grid, const QString& modeIn)
{
    QClipboard* cb = QApplication::clipboard();
    const QString saved = cb->text();
    try {
        QString mode = modeIn;
        if (mode == QStringLiteral("MM") && grid->SelBlockCol() == -1) mode = QStringLiteral("MS");
        if (mode == QStringLiteral("S")) {
            const qsizetype br = saved.indexOf(QStringLiteral("\r\n"));
            // Without any CR LF the whole text is already the first line.
            cb->setText(br < 0 ? saved : saved.left(br));
            grid->SetAction(ActionClipboardPaste);
        } else if (mode == QStringLiteral("MS")) {
            grid->SetAction(ActionClipboardPaste);
        } else if (mode == QStringLiteral("MM")) {
            const int n = CountLineBreaks(saved);
            // Pasting at row 5 with 2 breaks gives last = 6. Text ending in CR LF fills rows 5 and
            // 6, text without a final break also needs row 7. The test with >= covers both: a grid
            // of 6 rows grows to 7.
            const int last = n + grid->ActiveRow() - 1;
            if (last >= grid->MaxRows()) grid->SetMaxRows(last + 1);
            grid->viewport()->update();
            grid->SetAction(ActionClipboardPaste);
        }
        if (!saved.isEmpty()) cb->setText(saved);
        return true;
    } catch (...) {
        if (!saved.isEmpty()) cb->setText(saved);
        return false;
    }
}

// The order of a and b does not matter for the swap, but it does for the cursor, which ends on row
// b in the column it had before. MoveGridRow passes the target as b so that the cursor follows the
// moved row.
void SwapGridRows(SpreadGrid* grid, int32_t a, int32_t b)
{
    const int32_t low = std::min(a, b), high = std::max(a, b);
    const int activeCol = grid->ActiveCol();
    grid->SetCol(1);
    grid->SetCol2(grid->MaxCols());
    grid->SetRow(low);
    grid->SetRow2(low);
    grid->SetDestCol(1);
    grid->SetDestRow(high);
    grid->SetAction(ActionSwap);
    // Both item data values are read before either is written, otherwise one of them would be
    // lost.
    const int32_t dl = grid->RowItemData(low), dh = grid->RowItemData(high);
    grid->SetRowItemData(low, dh);
    grid->SetRowItemData(high, dl);
    grid->SetCol(activeCol);
    grid->SetRow(b);
    grid->SetAction(ActionActiveCell);
}

// With 5 data rows in a grid of 7, row 1 can only go down, row 3 both ways, row 5 only up, and the
// blank rows 6 and 7 not at all. The order of the tests matters: row 1 comes first so that a
// single data row gets both buttons off, and the data end comes before the grid end so that the
// last row of a full grid can still go up.
void SetMoveButtons(int32_t row, SpreadGrid* grid, const MoveButtons& buttons, int32_t lastRow)
{
    if (buttons.size() < 2 || !buttons[0] || !buttons[1]) return;
    QAbstractButton* up = buttons[0];
    QAbstractButton* down = buttons[1];
    // A lastRow of 0 is a real count (no rows); only a negative value falls back to the grid's own
    // count.
    const int32_t d = lastRow >= 0 ? lastRow : grid->DataRowCnt();
    const int32_t m = grid->MaxRows();
    if (row == 1) {
        up->setEnabled(false);
        down->setEnabled(d > 1);
    } else if (row == d) {
        up->setEnabled(true);
        down->setEnabled(false);
    } else if (row == m) {
        up->setEnabled(false);
        down->setEnabled(false);
    } else if (row == -1) {
        // left as they are
    } else {
        const bool on = d >= row;
        up->setEnabled(on);
        down->setEnabled(on);
    }
}

void MoveGridRow(bool down, SpreadGrid* grid, const MoveButtons& buttons, int32_t lastRow)
{
    const int32_t r = grid->ActiveRow();
    const int32_t target = down ? r + 1 : r - 1;
    // The limit here is the grid's edge, not the last data row; the data end shows only in the
    // button states.
    if (target < 1 || target > grid->MaxRows()) return;
    SwapGridRows(grid, r, target);
    SetMoveButtons(target, grid, buttons, lastRow);
}

// The grid always ends with one blank row after the last data row: deleting rows 3 to 5 of 10
// filled ones leaves 7 and sets 8 rows.
void DeleteSelectedGridRows(SpreadGrid* grid)
{
    const int first = grid->SelBlockRow(), last = grid->SelBlockRow2();
    grid->SetReDraw(false);
    // Block mode makes the delete act on Row to Row2; it is switched off again so that later cell
    // settings address one cell.
    grid->SetBlockMode(true);
    grid->SetRow(first);
    grid->SetRow2(last);
    grid->SetAction(ActionDeleteRow);
    grid->SetBlockMode(false);
    grid->SetMaxRows(grid->DataRowCnt() + 1);
    grid->SetReDraw(true);
}

bool RowHasData(const SpreadGrid* grid, int32_t row) { return grid->RowHasData(row); }

// An empty column list gives false.
bool ColumnsHaveData(const SpreadGrid* grid, int32_t row, const std::vector<int>& cols)
{
    return std::any_of(cols.begin(), cols.end(), [&](int c) { return grid->CellHasData(c, row); });
}

bool ColumnRangeHasData(const SpreadGrid* grid, int32_t row, int firstCol, int lastCol)
{
    for (int c = firstCol; c <= lastCol; ++c)
        if (grid->CellHasData(c, row)) return true;
    return false;
}

// Searches from the bottom, so blank rows in between do no harm: with data in rows 1 and 4 the
// result is 4.
int32_t LastRowWhere(const SpreadGrid* grid, const std::function<bool(int32_t)>& hasData)
{
    for (int32_t r = grid->MaxRows(); r >= 1; --r)
        if (hasData(r)) return r;
    return 0;
}

int32_t LastRowWithDataIn(const SpreadGrid* grid, int firstCol, int lastCol)
{
    return LastRowWhere(grid, [&](int32_t r) { return ColumnRangeHasData(grid, r, firstCol, lastCol); });
}

namespace {

// Puts CR LF at the caret of the open editor: the text before the caret is
// selected and written back followed by CR LF.
void insertLineBreak(SpreadGrid* grid)
{
    // Without an open editor there is no caret, so nothing is inserted.
    if (!grid->EditMode()) return;
    const int caret = grid->SelStart();
    grid->SetSelStart(0);
    grid->SetSelLength(caret);
    const QString before = grid->SelText();
    grid->SetSelText(before + QStringLiteral("\r\n"));
}

// Looks right of the active cell first, then through the lower rows from column 1. At the end of
// the grid a row is added only if append is set and the active cell holds text, so repeated Enter
// on a blank cell does not pile up empty rows.
void moveToNextEditableCell(SpreadGrid* grid, bool append)
{
    const int ar = grid->ActiveRow(), ac = grid->ActiveCol();
    const int maxCols = grid->MaxCols(), maxRows = grid->MaxRows();
    for (int r = ar; r <= maxRows; ++r)
        for (int c = r == ar ? ac + 1 : 1; c <= maxCols; ++c)
            if (grid->IsEditable(c, r)) {
                grid->SetRow(r);
                grid->SetCol(c);
                grid->SetAction(ActionActiveCell);
                return;
            }
    if (!grid->GetText(ac, ar).isEmpty() && append) {
        // The new row does not exist yet, so the active row stands in for it when the first
        // editable column is looked up.
        for (int c = 1; c <= maxCols; ++c)
            if (grid->IsEditable(c, ar)) {
                grid->SetMaxRows(maxRows + 1);
                grid->SetRow(grid->MaxRows());
                grid->SetCol(c);
                grid->SetAction(ActionActiveCell);
                return;
            }
    }
}

}  // namespace

// True is returned only when an open edit was ended, even if no further cell was found to move to.
// The shift value must be exactly 2 for the line break; other combinations act as plain Enter.
bool HandleGridEnter(SpreadGrid* grid, int shift, bool append)
{
    // TypeEditMultiLine speaks for the cell at Row and Col, which need not be the active one.
    grid->SetRow(grid->ActiveRow());
    grid->SetCol(grid->ActiveCol());
    if (!grid->TypeEditMultiLine()) return false;
    if (shift == 2) {
        insertLineBreak(grid);
        return false;
    }
    if (grid->EditMode()) {
        grid->SetEditMode(false);
        moveToNextEditableCell(grid, append);
        return true;
    }
    return false;
}

bool ClearSelectionOnDelete(QWidget* form, int keyCode)
{
    if (keyCode != 46 || !form) return false;
    QWidget* active = form->focusWidget();
    // The form may have no focus child of its own on record; the application's focus widget is
    // taken only if it lies inside the form.
    if (!active && form->isAncestorOf(QApplication::focusWidget())) active = QApplication::focusWidget();
    // the grid's cell editor counts as the grid
    for (QWidget* w = active; w && w != form; w = w->parentWidget())
        if (auto* g = qobject_cast<SpreadGrid*>(w)) {
            active = g;
            break;
        }
    if (auto* cb = qobject_cast<QComboBox*>(active)) {
        if (cb->currentIndex() != -1) {
            cb->setCurrentIndex(-1);
            return true;
        }
        // Nothing was chosen, so the key is reported as unused.
        return false;
    }
    if (auto* lb = qobject_cast<QListWidget*>(active)) {
        if (lb->currentRow() != -1) {
            lb->setCurrentRow(-1);
            return true;
        }
        return false;
    }
    if (auto* g = qobject_cast<SpreadGrid*>(active)) {
        g->SetRow(g->ActiveRow());
        g->SetCol(g->ActiveCol());
        if (g->CellType() == CellTypeComboBox && g->TypeComboBoxCurSel() != -1) {
            g->SetTypeComboBoxCurSel(-1);
            return true;
        }
    }
    return false;
}

int AskSaveChanges()
{
    return MsgBox(QStringLiteral("データが変更されています。\r\n保存しますか？"), vbYesNoCancel | vbExclamation,
                  QStringLiteral("保存確認"));
}

bool ConfirmDiscardChanges()
{
    return MsgBox(QStringLiteral("データが変更されています。\r保存しないで終了してもよろしいですか？"),
                  vbYesNo | vbExclamation, QStringLiteral("終了処理")) == vbYes;
}

bool ConfirmRowDelete(int32_t first, int32_t last)
{
    // One row reads "3行目を削除します。", a range reads "3行目～5行目を削除します。".
    const QString text = first == last
                             ? QString::number(first) + QStringLiteral("行目を削除します。")
                             : QString::number(first) + QStringLiteral("行目～") + QString::number(last) +
                                   QStringLiteral("行目を削除します。");
    return MsgBox(text, vbOKCancel | vbCritical, QStringLiteral("行削除")) == vbOK;
}

// Bubble sort, ascending, repeated until a pass swaps nothing. Elements 3, 1, 2 become 1, 2, 3 in
// the first pass and the second pass ends it. The strict comparison leaves equal values alone,
// without which duplicates would keep the loop running.
void SortIntegers(std::vector<int16_t>& items)
{
    const size_t n = items.size();
    // Element 0 is not part of the data, so fewer than 3 elements means at most one value to sort.
    if (n < 3) return;
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (size_t i = 1; i + 1 < n; ++i)
            if (items[i] > items[i + 1]) {
                std::swap(items[i], items[i + 1]);
                swapped = true;
            }
    }
}

void NoContextMenuWndProc(QWidget* box)
{
    if (box) box->setContextMenuPolicy(Qt::NoContextMenu);
}

// The cast picks the QWidget overload; without it the function would call itself endlessly.
void NoContextMenuWndProc(QLineEdit* box) { NoContextMenuWndProc(static_cast<QWidget*>(box)); }

// Actions are found by object name, not by their caption. The paste mode is copied into the
// handler, so a later change of mode needs another call.
void AttachGridEditMenu(SpreadGrid* grid, const QString& pasteMode)
{
    QMenu* menu = grid->EditMenu();
    const auto actions = menu->actions();
    for (QAction* a : actions) {
        // Removes earlier handlers so that a second call replaces them instead of copying or
        // pasting twice. This also hits actions that are not wired again below.
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        if (a->objectName() == QStringLiteral("mnuCopy"))
            QObject::connect(a, &QAction::triggered, grid, [grid]() { CopyGridSelection(grid); });
        else if (a->objectName() == QStringLiteral("mnuPaste"))
            QObject::connect(a, &QAction::triggered, grid, [grid, pasteMode]() { PasteToGrid(grid, pasteMode); });
    }
}

void AppendOnTypingInTextCells(SpreadGrid* grid)
{
    QObject::connect(grid, &SpreadGrid::EditModeChanged, grid, [grid](int col, int row, int, bool) {
        // Decided anew at each edit mode change because neighbouring cells can differ in type. A
        // column below 1 is no data cell and leaves replace mode off.
        grid->SetEditModeReplace(col >= 1 && grid->CellTypeAt(col, row) != CellTypeEdit);
    });
}

}  // namespace fendle
