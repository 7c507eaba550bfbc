#pragma once
// SpreadGrid: the data grid of every entry form. A Qt model/view table (one
// model, no widget per cell) that speaks the grid vocabulary the forms are
// written in: a cell cursor (Row, Col, Row2, Col2) through which properties
// are read and written, Action codes, cell types, CP932 byte limits, one
// Long of item data per row, several header rows with spans, and the events
// Change, LeaveCell, ComboSelChange, EditMode, KeyDown, RightClick,
// ButtonClicked and DblClick.
//
// A column is never narrower than its heading: the width a form gives (in
// characters of the grid's font) grows to the widest line of the column's
// heading in the header's font, and the columns a spanning heading covers
// together to that heading's widest line; nor narrower than the texts a form
// names for it (SetColFitTexts). A grid is never laid out so low that its
// headings and one data row are not seen. A column given no width (0) stays
// out of view. The columns are fitted once for a whole set-up or batch of
// heading changes: when the grid is shown, or when the event loop next turns
// after a change. A width a surveyor dragged on the header stays; a later fit
// widens that column only when its heading comes to need more.
//
// Nor is a column narrower than the widest text its cells hold (in the grid's
// font, up to kCellFitCapChars full-width characters): a code, a date or a
// name is shown whole; a longer text (a remark) shows whole in the cell's
// tooltip. A dragged column is widened when a longer text comes into it.
//
// Rows and columns count from 1; row 0 is the (top) header row and column 0
// of a row its heading, shown beside the row in place of its number once a
// form sets it (SetText(0, row, …), SetRowHeaderText). Row = -1 with
// a column addresses the whole column, Col = -1 with a row the whole row, both
// -1 the whole grid. With BlockMode on, property writes cover the block
// (Col..Col2, Row..Row2).

#include "platform/text/Value.h"

#include <QColor>
#include <QPointer>
#include <QTableView>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QMenu;

namespace fendle {

class SpreadModel;
class UnlistedCells;
class SpreadDelegate;
class SpreadHeader;

// Cell types (numbers as the forms use them).
enum SpreadCellType : int {
    CellTypeDate = 0,
    CellTypeEdit = 1,
    CellTypeFloat = 2,     // number with decimals
    CellTypeInteger = 3,   // whole number
    CellTypeStaticText = 5,
    CellTypeTime = 6,
    CellTypeButton = 7,
    CellTypeComboBox = 8,
    CellTypeComboEdit = 9,  // free text offering the SetTypeComboBoxList entries; the text is the value
    CellTypeCheckBox = 10,
};

// Action codes.
enum SpreadAction : int {
    ActionActiveCell = 0,     // make (Row, Col) the active cell
    ActionGotoCell = 1,       // same, also scrolls it into view (0 does too)
    ActionSelectBlock = 2,    // select the block Col..Col2, Row..Row2
    ActionClear = 3,          // empty the texts of the block (or cursor cell)
    ActionDeleteRow = 5,      // delete rows Row..Row2; rows below move up, MaxRows stays
    ActionInsertRow = 7,      // insert an empty row at Row; MaxRows grows by one
    ActionSwap = 21,          // swap block Col..Col2 x Row..Row2 with the block at (DestCol, DestRow)
    ActionClipboardCopy = 22, // copy the selected block (or active cell) as plain text
    ActionClipboardPaste = 24 // paste plain text at the active cell / selected block
};

enum SpreadOperationMode : int {
    OperationNormal = 0,
    OperationReadOnly = 1,   // no editing; cells can still be made active
    OperationRowMode = 2,    // whole-row highlight, editing allowed
    OperationSingle = 3,     // read-only, one whole row selected at a time
};

class SpreadGrid : public QTableView {
    Q_OBJECT
public:
    explicit SpreadGrid(QWidget* parent = nullptr);
    ~SpreadGrid() override;

    // The widest a column grows to show its cells' texts, in full-width
    // characters of the grid's font.
    static constexpr int kCellFitCapChars = 32;

    // --- size ---------------------------------------------------------
    int MaxRows() const;
    void SetMaxRows(int n);
    int MaxCols() const;
    void SetMaxCols(int n);
    // Whether a cell holds data: a text, or a stored code that one of the
    // grid's keepers (UnlistedCells) keeps for it; a code the cell's list
    // does not offer shows an empty cell and is data all the same. The one
    // rule of every row count below and of the row tests the forms ask
    // (foundation/GridOps.h).
    bool CellHasData(int col, int row) const;
    // A keeper keeps a stored code for the cell that is data (a kept
    // stand-in of a stored Null is none), for a form whose own rule of a
    // cell's data reads its text ("0" or blanks being none).
    bool CellKeepsCode(int col, int row) const;
    bool RowHasData(int row) const;  // a cell of the row holds data
    int DataRowCnt() const;  // number of the last row holding data (0 when none)
    int DataColCnt() const;  // number of the last column holding data
    // A keeper of stored codes made for the grid (UnlistedCells does it
    // itself); the grid asks it of every cell it counts.
    void AddKeeper(UnlistedCells* keeper);
    // The keepers made for the grid, in the order made.
    std::vector<UnlistedCells*> Keepers() const;

    // --- cursor and block ---------------------------------------------
    int Row() const { return row_; }
    void SetRow(int r) { row_ = r; }
    int Col() const { return col_; }
    void SetCol(int c) { col_ = c; }
    int Row2() const { return row2_; }
    void SetRow2(int r) { row2_ = r; }
    int Col2() const { return col2_; }
    void SetCol2(int c) { col2_ = c; }
    int DestRow() const { return destRow_; }
    void SetDestRow(int r) { destRow_ = r; }
    int DestCol() const { return destCol_; }
    void SetDestCol(int c) { destCol_ = c; }
    bool BlockMode() const { return blockMode_; }
    void SetBlockMode(bool on) { blockMode_ = on; }
    void SetAction(int action);

    int ActiveRow() const;
    int ActiveCol() const;
    // Makes (col, row) active (LeaveCell is raised and may cancel).
    void SetActiveCell(int col, int row);

    // The user's selected block; with whole rows selected SelBlockCol is -1.
    int SelBlockCol() const;
    int SelBlockCol2() const;
    int SelBlockRow() const;
    int SelBlockRow2() const;
    bool IsBlockSelected() const;  // more than the active cell is selected

    bool ReDraw() const { return redraw_; }
    void SetReDraw(bool on);

    // --- editing ------------------------------------------------------
    bool EditMode() const;     // the active cell's editor is open
    void SetEditMode(bool on); // opens / closes (committing) the active cell's editor
    bool EditModeReplace() const { return editModeReplace_; }
    void SetEditModeReplace(bool on) { editModeReplace_ = on; }  // typing replaces the cell text
    // Caret and selection of the open editor, counted in CP932 bytes of the
    // cell text (CR LF counts 2). 0 / "" while no editor is open.
    int SelStart() const;
    void SetSelStart(int bytes);
    int SelLength() const;
    void SetSelLength(int bytes);
    QString SelText() const;
    void SetSelText(const QString& text);  // replaces the selection (inserts at the caret)
    int EditEnterAction() const { return editEnterAction_; }
    void SetEditEnterAction(int a) { editEnterAction_ = a; }  // 0 stay, 2 down, 5 next cell

    // --- cell properties through the cursor (Row, Col) -----------------
    QString Text() const;
    void SetText(const QString& t);
    Value CellValue() const;         // number cells: Double (Null when empty); others the text
    int CellType() const;
    void SetCellType(int type);
    bool Lock() const;
    void SetLock(bool on);
    int TypeMaxEditLen() const;      // bytes of CP932; 0 = no limit
    void SetTypeMaxEditLen(int bytes);
    bool TypeEditMultiLine() const;
    void SetTypeEditMultiLine(bool on);
    QString TypeComboBoxList() const;  // TAB-separated
    void SetTypeComboBoxList(const QString& list);
    int TypeComboBoxCount() const;
    int TypeComboBoxCurSel() const;    // -1 none (also for cells that are no combo)
    void SetTypeComboBoxCurSel(int index);
    QString TypeDateMin() const;       // "yyyymmdd"
    void SetTypeDateMin(const QString& yyyymmdd);
    QString TypeDateMax() const;
    void SetTypeDateMax(const QString& yyyymmdd);
    double TypeNumberMin() const;
    void SetTypeNumberMin(double v);
    double TypeNumberMax() const;
    void SetTypeNumberMax(double v);
    int TypeFloatDecimalPlaces() const;
    void SetTypeFloatDecimalPlaces(int n);
    QColor BackColor() const;
    void SetBackColor(const QColor& c);
    QString TypeButtonText() const;
    void SetTypeButtonText(const QString& t);
    bool ColHidden() const;            // of column Col
    void SetColHidden(bool on);

    // --- direct addressing --------------------------------------------
    QString GetText(int col, int row) const;
    void SetText(int col, int row, const QString& t);
    // A stored date in a cell: shown "yyyy/mm/dd" (or the format given; a
    // text as it is), the value itself kept while the cell's text stays as
    // shown, through row moves too, so that a look never changes what is
    // stored (a time of day the cell does not show included). DateValue
    // gives it back whole; once the text was typed over, pasted or set
    // anew, the day the text holds, Null for an empty cell, and the text
    // itself for one that holds no date (a check asks before a save). It
    // reads the cell as GetText does: an editor open on the cell with
    // another text gives the day of that text.
    void SetDateValue(int col, int row, const Value& stored, const QString& format = QStringLiteral("yyyy/MM/dd"));
    Value DateValue(int col, int row) const;
    int CellTypeAt(int col, int row) const;
    bool LockAt(int col, int row) const;
    int MaxEditLenAt(int col, int row) const;
    bool MultiLineAt(int col, int row) const;
    int ComboCurSelAt(int col, int row) const;
    QStringList ComboListAt(int col, int row) const;
    QString DateMinAt(int col, int row) const;
    QString DateMaxAt(int col, int row) const;
    QColor BackColorAt(int col, int row) const;
    bool IsColHidden(int col) const;
    bool IsEditable(int col, int row) const;  // visible column, not locked, not static
    // Whether the grid's moves stop at a cell (Tab, Backtab, Enter to the
    // next cell): one a person types or chooses in, in a column shown (not
    // hidden, not of no width), not locked or static, no button. The moves
    // pass over every other cell, in every grid.
    bool TakesEntryAt(int col, int row) const;
    // The next (or previous) cell the moves stop at from (col, row), row by
    // row; false when none is left (the focus then goes on to the next
    // control) and for a list that refuses typing.
    bool NextEntryCell(int& col, int& row, bool forward) const;
    // Empty, or a time as a time box reads it (ReadTypedTime: 「0930」,
    // 「9:5」, 「10:05:30」, full-width digits): the check of a time cell asks
    // the cell, as a form asks a time box TimeEdit::HoldsTimeOrEmpty.
    bool HoldsTimeOrEmpty(int col, int row) const;
    // The decimal places a number cell takes (a whole-number cell's 0; 0
    // for other cells): a number typed or pasted that needs more is not
    // taken (AcceptsText).
    int PlacesAt(int col, int row) const;

    double ColWidth(int col) const;           // in characters
    void SetColWidth(int col, double chars);
    // The texts a column is to show whole (its choices, the values it holds):
    // the fit makes the column at least as wide as the widest of them needs
    // in a cell, in the grid's font. Replaces the texts given before.
    void SetColFitTexts(int col, const QStringList& texts);
    // The pixels a text needs across in a cell of the grid: the text in the
    // grid's font and the margins the cell draws it within.
    int CellTextWidth(const QString& text) const;
    // Row height in points (1/72 inch); -1 for every row.
    double RowHeight(int row) const;
    void SetRowHeight(int row, double points);
    // Never lower than its headings and this many whole rows (and the
    // horizontal scroll bar while the columns need it): a grid that holds
    // that many rows shows them all. At any height the layout gives it, such
    // a grid shows whole rows only: the room below the last row that fits
    // whole stays empty, the next row comes into view by scrolling. 0 (the
    // default): the headings and one row (minimumSizeHint), a row may be cut
    // at the grid's foot.
    // The one rule of such a grid's frame: the grid asks its layout for the
    // headings and the rows the window shows (sizeHint), however many rows
    // it holds, so a row added or deleted never moves the window's other
    // controls; while every row it holds stands in view with room below,
    // its frame ends at its last row and the room stays empty below the
    // frame (a grid of five shown rows holding two draws two rows in its
    // frame, no empty row); holding more than its room shows, it fills its
    // place and scrolls.
    int ShownRows() const { return shownRows_; }
    void SetShownRows(int rows);
    // The grid's frame as it is drawn: the whole grid, or down to its last
    // row while a grid of set rows has room below it.
    QRect FrameArea() const;
    // Never narrower than its row headings, every column in view and the
    // vertical scroll bar: at any width the layout gives it, no column is
    // scrolled out of view. Off (the default): the width of the scroll area.
    bool ShowsEveryColumn() const { return everyColumn_; }
    void SetShowsEveryColumn(bool on);
    int TopRow() const;          // first row in view
    void SetTopRow(int row);
    int32_t RowItemData(int row) const;
    void SetRowItemData(int row, int32_t data);
    QColor RowBackColor(int row) const;

    // --- headers ------------------------------------------------------
    int ColHeaderRows() const;
    void SetColHeaderRows(int n);
    QString HeaderText(int headerRow, int col) const;
    void SetHeaderText(int headerRow, int col, const QString& text);
    // The heading of a row (its column 0): shown in place of the row number,
    // which a row without a heading keeps. It stays with its row when rows
    // are deleted or inserted.
    QString RowHeaderText(int row) const;
    void SetRowHeaderText(int row, const QString& text);
    // A header cell covering rowSpan header rows and colSpan columns.
    void AddHeaderSpan(int headerRow, int col, int rowSpan, int colSpan);
    // The header cell drawn over (headerRow, col): x = first column, y = first
    // header row, width = columns, height = header rows (1 x 1 outside spans).
    // The header draws each such cell once and the fit measures its heading
    // over the columns it covers.
    QRect HeaderCellArea(int headerRow, int col) const;
    void SetDisplayColHeaders(bool on);
    void SetDisplayRowHeaders(bool on);
    void SetOperationMode(int mode);
    int OperationMode() const { return operationMode_; }
    // The operation mode refuses typing (OperationReadOnly, OperationSingle):
    // no editor, no Delete, no tick, and no paste from any caller.
    bool RefusesTyping() const;

    // --- clipboard (plain text: TAB between cells, CR LF after each row) ---
    QString CopyText(int col, int row, int col2, int row2) const;
    // Writes text from (col,row) on; locked and static cells are passed over,
    // and so are cells that do not take their text (AcceptsText); the grid
    // does not grow; a grid that refuses typing (RefusesTyping) takes
    // nothing. Raises Change for each changed cell, then Pasted for each
    // cell written, changed or not (a paste of the text a cell shows is the
    // surveyor's entry all the same). Nothing it drops is dropped in
    // silence: one box per paste names each cell that did not take its
    // text and why (RefusalOf), a text cut at a cell's byte limit, and how
    // many texts fell outside the grid (the cells no one types in, hidden,
    // locked, static and buttons, are passed over without a word: a row
    // copied whole carries the keys the program fills).
    void PasteText(int col, int row, const QString& text, int maxCol = -1, int maxRow = -1);

    // The pop-up of the right button (made by the grid, shown by forms).
    QMenu* EditMenu();
    // The text of its paste entry ("貼付け" unless a form names it otherwise).
    void SetPasteMenuText(const QString& text);

    // Whether a cell takes a text a person typed or pasted: the grid's one
    // editor rule. A text it does not take is refused whole and leaves the
    // cell as it was: an entry typed, when it is left, with the cell's
    // message (TellEntryRefused), the cell staying current for Tab and
    // Enter; a paste in its one box (PasteText). Number cells take empty and
    // a number in their range that needs no more places than the cell takes
    // (TakenNumber; PlacesAt: 12.25 is not taken by a cell of one place,
    // 12.20 is, 12.75 by no whole-number cell); grids whose edit cells hold
    // one kind of value say which texts they take.
    virtual bool AcceptsText(int col, int row, const QString& text) const;
    // Why the cell does not take a text, as a surveyor reads it (a number
    // cell's NumberRefusal, else that the column holds no such value);
    // empty when it takes it.
    QString RefusalOf(int col, int row, const QString& text) const;
    // A column's heading as the boxes name it: the texts of its header
    // rows joined by "/" (「3列目」 for a column without one).
    QString ColumnHeading(int col) const;

Q_SIGNALS:
    void Change(int col, int row);
    // A paste wrote the cell (after the paste's Change signals).
    void Pasted(int col, int row);
    void LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void ComboSelChange(int col, int row);
    void EditModeChanged(int col, int row, int mode, bool changeMade);
    // Key codes are the virtual-key numbers (13 Enter, 46 Delete, 69 E ...);
    // shift: 1 Shift, 2 Ctrl, 4 Alt. Set keyCode to 0 to consume the key.
    void KeyDown(int& keyCode, int shift);
    void RightClick(int clickType, int col, int row, const QPoint& globalPos);
    void ButtonClicked(int col, int row, int buttonDown);
    void Click(int col, int row);
    void DblClick(int col, int row);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* obj, QEvent* e) override;
    using QTableView::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // A cell too narrow for its text shows the whole text as its tooltip.
    bool viewportEvent(QEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    // Never so low that the headings and one data row (and the horizontal
    // scroll bar) are not seen whole; with row headings, never so narrow that
    // they and the first column in view are not seen whole.
    QSize minimumSizeHint() const override;
    // With ShownRows: the height of the headings and that many rows.
    QSize sizeHint() const override;
    // With ShownRows: the frame ends at the last row while every row stands
    // in view, else the rows' area ends below the last row in view that
    // fits whole (the row headings with it). Without: with every row in view
    // and room below the last one lower than a row, the rows' area ends at
    // the last row: no strip of an empty row shows under it.
    void updateGeometries() override;

private:
    friend class SpreadDelegate;
    friend class SpreadModel;
    struct Target;
    std::vector<std::pair<int, int>> targets() const;  // (col,row) pairs incl. -1 forms
    template <class F> void forTargets(F f);
    void afterFmt(int c1, int r1, int c2, int r2, uint32_t flag);
    // A taken text as the cell keeps it: dates as "yyyy/mm/dd", whole numbers rounded.
    QString storedText(int col, int row, const QString& text) const;
    void editorOpened(QWidget* editor, int col, int row);
    QWidget* openEditor() const;
    QString editorCellText() const;
    // Commits the open editor's text (and closes it); false when the cell
    // refused the entry (it keeps its text and has said so).
    bool commitEditor(bool close);
    bool startEditWithText(const QString& typed);
    void toggleCheck(int col, int row);
    void emitChange(int col, int row);
    void swapBlocks();
    void deleteRows(int row, int row2);
    void insertRow(int row);
    int keyShift(Qt::KeyboardModifiers m) const;
    bool handleKey(QKeyEvent* e, bool fromEditor);
    void moveAfterEnter();
    // Tab's move: to the next (previous) cell that takes an entry; false
    // when none is left.
    bool tabMove(bool forward);
    // The cell made current and selected alone (whole row in a row list),
    // with no LeaveCell.
    void selectOnly(const QModelIndex& index);
    // After the view handled a press or a key: a move LeaveCell cancelled
    // leaves the selection on the cell kept.
    void keepSelectionOfCancelledMove();
    // Asks for the columns to be fitted: done once, when the grid is next
    // shown or when the event loop next turns, however many changes asked.
    void requestFit();
    // Sets every column to its given width, widened where its heading (or a
    // heading spanning it) needs more; a column a surveyor dragged keeps the
    // dragged width until its need grows past what it was at the drag.
    void fitColumns();
    // A section of the header resized: remembered when a person dragged it.
    void sectionResized(int section, int size);
    // Pixels a heading needs across: its widest line and the header's margins.
    int headingWidth(const QString& text) const;
    // Pixels a column needs across to show the widest text of its cells
    // (capped), measured again for the columns whose cells were all replaced.
    int cellsWidth(int col);
    // The cells of a range changed: their texts are measured, and the columns
    // fitted again where one grew.
    void cellTextsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    // The widest text of a cell of the column, from the cells it holds now.
    int measureColumnTexts(int col) const;
    int cellTextAdvance(int col, int row) const;
    // The height of the headings, the first n rows and the frame (and the
    // horizontal scroll bar while it shows).
    int heightForRows(int n) const;
    // The pixels of a rows' area of that height below the last row from the
    // top row in view that fits whole; 0 when every row from the top row on
    // fits, or not even the top row does.
    int footBelowWholeRows(int height) const;
    // With every row in view: the room below the last row when it is lower
    // than a row (a strip that would look like an empty row), else 0.
    int stripBelowLastRow(int height) const;
    // With every row in view from the top: the room below the last row in
    // a rows' area of that height (the horizontal scroll bar the columns
    // need taken from it), else 0.
    int roomBelowRows(int height) const;

    // A keeper keeps a stored code in the row (in any of its columns).
    bool keepsCodeIn(int row) const;

    SpreadModel* model_;
    SpreadDelegate* delegate_;
    std::vector<QPointer<UnlistedCells>> keepers_;
    SpreadHeader* header_;
    QMenu* menu_ = nullptr;
    int row_ = 1, col_ = 1, row2_ = 1, col2_ = 1, destRow_ = 1, destCol_ = 1;
    bool blockMode_ = false;
    bool redraw_ = true;
    bool editModeReplace_ = true;
    int editEnterAction_ = 0;
    int operationMode_ = OperationNormal;
    int shownRows_ = 0;
    // The room below the last row that the frame leaves out (ShownRows):
    // the rows' area, the scroll bar and the frame end above it.
    int frameFoot_ = 0;
    bool everyColumn_ = false;
    bool placingGeometry_ = false;  // updateGeometries at work (the viewport's resizes it causes call it again)
    bool revertingCurrent_ = false;
    bool moveCancelled_ = false;  // a LeaveCell cancelled a move during the event in hand
    bool entryRefused_ = false;   // the editor's text was refused (AcceptsText) at its commit
    bool rowsSelected_ = false;  // the selection was made on the row headers
    bool editing_ = false;
    QString textAtEditStart_;
    QPointer<QWidget> editor_;
    int editCol_ = 0, editRow_ = 0;
    bool pendingChange_ = false;
    // Column fitting: a fit asked for, a fit posted to the event loop, a fit
    // setting the widths (its resizes are not a person's).
    bool fitNeeded_ = false;
    bool fitQueued_ = false;
    bool fitting_ = false;
    std::vector<int> fittedNeed_;  // by column: the width the last fit found needed (px)
    std::vector<int> widestFitted_;  // by column: the widest fit so far (px); a column never narrows
    // By column: the widest cell text measured (px); -1 when to be measured
    // again from every cell (after a reset, a font change, a whole refresh).
    std::vector<int> cellTextNeed_;
    struct DraggedWidth {
        int px = 0;    // the width the surveyor left
        int need = 0;  // the column's need when it was dragged (raised as the need grows)
    };
    std::map<int, DraggedWidth> dragged_;  // by column
};

// The virtual-key number of a Qt key (Enter 13, Delete 46, letters 65-90 ...).
int VbKeyCode(int qtKey);

}  // namespace fendle
