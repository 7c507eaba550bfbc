/*
 * Stores, deletes and edits ordered lists whose rows carry their place in 整列番号. The free functions
 * do the database work and the grid bookkeeping; ProjectListSheet is the form that uses them for a
 * list kept per project. Loading runs from the table through rows_ into the grid, and saving runs
 * back through CheckRows, CollectRows and SaveRows, in that order. Each grid row remembers its
 * stored row in two places, the hidden order column and the row item data, and both must be kept
 * in step with the table after a save or a delete. While loading_ is set, changes of the grid do
 * not count as the user's.
 */
#include "entry/common/ListSheet.h"

#include "entry/common/FormHeader.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "platform/ui/MessageService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/ChangeTracking.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace fendle {

namespace {

// Appends the values to params in the order of the placeholders, so a caller may add further
// conditions with " AND … = ?" and push their values behind these. params is emptied first.
QString keyWhere(const ListSheetKey& key, SqlParams& params)
{
    QString where;
    params.clear();
    for (const auto& [column, value] : key.key) {
        where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + column + QStringLiteral(" = ?");
        params.push_back(value);
    }
    return where;
}

// Three outcomes that DeleteActiveRow and CollectRows tell apart: 0 for a grid row with no stored
// row, a positive rowid, and -1 for a stored row whose rowid does not fit, such as 2147483648,
// which is then found by its order number.
int32_t gridRowKey(qint64 rowId)
{
    // Row item data is 32 bits: a rowid beyond them is named by its number (-1).
    return rowId <= 0 ? 0 : rowId <= std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(rowId) : -1;
}

}  // namespace

// Gives the rows their positions 1, 2, 3 … in the order of the vector and returns their rowids in
// that same order, which SaveRows relies on. Stored rows of the key that no entry claims are left
// as they are. It opens no transaction itself, so the caller has to hold one for the sheet to be
// written as a whole.
std::vector<qint64> WriteListSheet(const ListSheetKey& key, const std::vector<ListSheetRow>& rows)
{
    SqlParams params;
    const QString where = keyWhere(key, params);
    RecordsetPtr rs;
    std::vector<qint64> written;
    try {
        if (!OpenRecordset(key.table, rs, QStringLiteral("SELECT * FROM ") + key.table + where + QStringLiteral(" ORDER BY 整列番号"), true, kRsDefault,
                           params))
            throw VbError(3011, key.table + QStringLiteral("を開けませんでした。"));
        // The stored rows of the key, by identity and by the number they carry; each used once.
        std::set<qint64> free;
        std::map<int32_t, std::vector<qint64>> byOrder;
        for (; !rs->Eof(); rs->MoveNext()) {
            free.insert(rs->RowId());
            if (!rs->Fields(QStringLiteral("整列番号")).IsNull()) byOrder[rs->Fields(QStringLiteral("整列番号")).Lng()].push_back(rs->RowId());
        }
        // Finds the stored row an entry stands for, or 0 for one to be added. A given rowId
        // decides alone, with no fallback to the number. By number, the rows sharing it are handed
        // out in reading order, passing over those already claimed: if rowids 7 and 9 both carry
        // number 2 and 7 is taken, the entry gets 9.
        const auto take = [&](const ListSheetRow& row) -> qint64 {
            if (row.rowId > 0) return free.erase(row.rowId) ? row.rowId : 0;
            auto it = row.storedOrder > 0 ? byOrder.find(row.storedOrder) : byOrder.end();
            if (it == byOrder.end()) return 0;
            while (!it->second.empty()) {
                const qint64 rowid = it->second.front();
                it->second.erase(it->second.begin());
                if (free.erase(rowid)) return rowid;
            }
            return 0;
        };
        int32_t position = 0;
        for (const ListSheetRow& row : rows) {
            ++position;
            if (const qint64 rowid = take(row)) {
                if (!rs->MoveToRowId(rowid)) throw VbError(3021, key.table + QStringLiteral("の行が見つかりません。"));
                rs->Edit();
            } else {
                rs->AddNew();
                // The key columns are set on a new row alone; a stored row was selected by them
                // and has them already.
                for (const auto& [column, value] : key.key) rs->Fields(column) = value;
            }
            if (row.write) row.write(*rs);
            // Set after the write callback, so the position stands whatever the callback wrote.
            rs->Fields(QStringLiteral("整列番号")) = Value(static_cast<int>(position));
            rs->Update();
            written.push_back(rs->LastModified());
        }
        CloseRecordset(rs);
    } catch (...) {
        // The recordset is closed on the failing path too, before the error goes on to the caller
        // and its transaction.
        CloseRecordset(rs);
        throw;
    }
    return written;
}

// A positive rowId picks out one stored row; otherwise the row is found by order. Deleting,
// renumbering and marking the table as updated share one transaction, and each false return leaves
// before the commit.
bool DeleteListSheetRow(const ListSheetKey& key, int32_t order, qint64 rowId)
{
    SqlParams params;
    const QString where = keyWhere(key, params);
    SqlParams withOrder = params;
    // The key values with order behind them serve both the count and the renumbering, since each
    // of those statements ends in one more placeholder.
    withOrder.push_back(Value(static_cast<int>(order)));
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (rowId > 0) {
            // The one stored row the grid row shows (its box shown on failure).
            if (!DeleteRecordById(key.table, QStringLiteral("SELECT * FROM ") + key.table + where, params, rowId, -1)) return false;
            // Counted after the delete. With numbers 1, 2, 2, 3, deleting one of the 2s leaves
            // another, so 3 stays; with 1, 2, 3, deleting the 2 turns 3 into 2. An order of 0 or
            // less has no place in the sequence and moves nothing.
            const bool numberKept =
                order <= 0 ||
                vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM ") + key.table + where + QStringLiteral(" AND 整列番号 = ?"), withOrder)) > 0;
            if (!numberKept)
                AppDb.InputDb->Execute(QStringLiteral("UPDATE ") + key.table + QStringLiteral(" SET 整列番号 = 整列番号 - 1") + where +
                                           QStringLiteral(" AND 整列番号 > ?"),
                                       withOrder);
        } else {
            // DeleteRecords shows its own box.
            if (!DeleteRecords(key.table, QStringLiteral("SELECT * FROM ") + key.table + where + QStringLiteral(" AND 整列番号 = ?"), -1, true, -1, withOrder))
                return false;
            // No count on this path: the rows behind order move up in any case. DeleteActiveRow
            // comes here with an order above 0.
            AppDb.InputDb->Execute(QStringLiteral("UPDATE ") + key.table + QStringLiteral(" SET 整列番号 = 整列番号 - 1") + where +
                                       QStringLiteral(" AND 整列番号 > ?"),
                                   withOrder);
        }
        if (!MarkTableUpdated(key.table, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// lastDataRow is asked after the row is gone, so the grid ends with one blank entry row below the
// remaining data. Deleting row 5 of five data rows leaves 4 and a MaxRows of 5, and the cursor
// lands on the blank row 5.
void RemoveListGridRow(SpreadGrid* grid, int row, int activeCol, const std::function<int()>& lastDataRow)
{
    grid->SetRow(row);
    grid->SetRow2(row);
    grid->SetAction(ActionDeleteRow);
    grid->SetMaxRows(lastDataRow() + 1);
    for (int c = 1; c <= grid->MaxCols(); ++c) grid->SetText(c, grid->MaxRows(), QString());
    grid->SetActiveCell(activeCol, std::min(row, grid->MaxRows()));
}

// With order 2, the numbers 1, 3, 4 become 1, 2, 3. An empty cell reads as 0 and stays empty; a
// cell equal to order is not touched either.
void CloseOrderGap(SpreadGrid* grid, int col, int32_t order)
{
    for (int r = 1; r <= grid->MaxRows(); ++r) {
        const int32_t k = grid->GetText(col, r).toInt();
        if (k > order) grid->SetText(col, r, QString::number(k - 1));
    }
}

// Entry r - 1 of the result belongs to grid row r, and 0 means no stored number. Cells "3", "",
// "3" give 3, 0, 0.
std::vector<int32_t> StoredOrders(const SpreadGrid* grid, int col, int last)
{
    std::vector<int32_t> orders;
    std::set<int32_t> taken;
    for (int r = 1; r <= last; ++r) {
        const int32_t stored = grid->GetText(col, r).toInt();
        // A stored number names one row; a second grid row showing it is a new one.
        orders.push_back(stored > 0 && taken.insert(stored).second ? stored : 0);
    }
    return orders;
}

// Returns the lower row of the first equal pair, 0 when there is none. If rows 1 and 4 are equal
// and so are 2 and 3, the answer is 3, because j grows in the outer loop. Texts are compared
// exactly, and blank rows equal each other.
int FindDuplicateRow(const SpreadGrid* grid, int firstCol, int lastCol, int last)
{
    for (int j = 2; j <= last; ++j)
        for (int i = 1; i < j; ++i) {
            bool same = true;
            for (int c = firstCol; c <= lastCol && same; ++c) same = grid->GetText(c, i) == grid->GetText(c, j);
            if (same) return j;
        }
    return 0;
}

// names_ and codes_ grow together; a position in the one is the same position in the other, and
// the combo's selection index is that position.
void CodeChoiceList::Add(const QString& name, int32_t code)
{
    names_ << name;
    codes_.push_back(code);
}

void CodeChoiceList::Clear()
{
    names_.clear();
    codes_.clear();
}

// Names A and B give "A\tB", or "A\tB\t" with trailingTab. An empty list stays empty in both
// cases.
QString CodeChoiceList::Joined(bool trailingTab) const
{
    QString list = names_.join(QLatin1Char('\t'));
    if (trailingTab && !names_.isEmpty()) list += QLatin1Char('\t');
    return list;
}

// The first entry with the code wins. -1 means no entry and is passed on as the combo's selection
// in ShowRows.
int CodeChoiceList::PositionOfCode(int32_t code) const
{
    for (size_t i = 0; i < codes_.size(); ++i)
        if (codes_[i] == code) return static_cast<int>(i);
    return -1;
}

int32_t CodeChoiceList::CodeAtPosition(int pos) const { return pos >= 0 && pos < Count() ? codes_[static_cast<size_t>(pos)] : -1; }

// --------------------------------------------------------------------------
// The project list sheet

ProjectListSheet::ProjectListSheet(const ProjectListSpec& spec, QWidget* parent) : EntryForm(spec.formName, spec.caption, parent), spec_(spec)
{
    // A project list leaves the menu marks as they are.
    SetRefreshMenuOnClose(false);
    // Reads spec_, which the initializer list has copied by now. Just the widgets are made here;
    // the data comes with Form_Load.
    build();
}

void ProjectListSheet::build()
{
    root_ = new QVBoxLayout(this);
    AddProjectHeader(this, root_, Label2);

    const int orderCol = OrderColumn();
    vaSpread1 = new SpreadGrid(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->SetMaxCols(orderCol);
    vaSpread1->SetMaxRows(1);
    for (int c = 1; c <= orderCol; ++c) {
        // Row -1 addresses the whole column, so type, lock and length hold for its rows and not
        // for a single cell.
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        if (c == ColMethod) {
            vaSpread1->SetHeaderText(0, c, spec_.methodHeader);
            vaSpread1->SetColWidth(c, spec_.methodWidth);
            vaSpread1->SetCellType(CellTypeComboBox);
            // Without a method the column is hidden, not left out, so the text columns keep their
            // numbers: texts[0] is in column 2 with or without it.
            if (!hasMethod()) {
                vaSpread1->SetLock(true);
                vaSpread1->SetColHidden(true);
            }
        } else if (c == orderCol) {
            vaSpread1->SetHeaderText(0, c, spec_.orderHeader);
            vaSpread1->SetColWidth(c, 6);
            vaSpread1->SetCellType(CellTypeStaticText);
            // Hidden and locked: it holds the stored 整列番号 of each row, which saving and deleting
            // read back.
            vaSpread1->SetLock(true);
            vaSpread1->SetColHidden(true);
        } else {
            const ListTextColumn& t = spec_.texts[static_cast<size_t>(c - 2)];
            vaSpread1->SetHeaderText(0, c, t.header);
            vaSpread1->SetColWidth(c, t.width);
            vaSpread1->SetCellType(CellTypeEdit);
            vaSpread1->SetTypeMaxEditLen(t.maxLength);
        }
    }
    root_->addWidget(vaSpread1, 1);

    auto* buttons = new QHBoxLayout;
    root_->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();

    connect(vaSpread1, &SpreadGrid::Change, this, [this](int, int row) { onChange(row); });
    // The last row is the blank entry row, so row delete goes off on entering it and on for the
    // others. With no data in the grid the button is left as it is.
    connect(vaSpread1, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        if (loading_ || newRow < 1) return;
        if (lastDataRow() > 0) Command1[2]->setEnabled(newRow != vaSpread1->MaxRows());
    });
    AppendOnTypingInTextCells(vaSpread1);
    AttachGridEditMenu(vaSpread1, QStringLiteral("MM"));
    resize(spec_.width, spec_.height);
}

void ProjectListSheet::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    ShowProjectHeader(Label2);
    loading_ = true;
    InitGrid();
    loading_ = false;
}

ListSheetKey ProjectListSheet::sheetKey() const
{
    return ListSheetKey{spec_.table, {{QStringLiteral("業務コード"), Value(static_cast<int>(SurveyContext.業務コード))}}};
}

// The combo list has to be in place before ShowRows, which selects by position in it. The former
// loading_ is put back at the end, so the call from Form_Load, already loading, stays so.
void ProjectListSheet::InitGrid()
{
    const bool wasLoading = loading_;
    loading_ = true;
    PrepareColumns();
    methods_.Clear();
    FillMethods(methods_);
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(ColMethod);
    vaSpread1->SetTypeComboBoxList(methods_.Joined(spec_.methodListTrailingTab));
    if (LoadRows()) {
        ShowRows();
    } else {
        // Going down to 0 rows first drops the old rows, so the one row left is a fresh blank one.
        vaSpread1->SetMaxRows(0);
        vaSpread1->SetMaxRows(1);
        Command1[2]->setEnabled(false);
    }
    vaSpread1->SetActiveCell(firstEntryColumn(), 1);
    SetChangedState(false);
    loading_ = wasLoading;
}

// False for a failure as well as for an empty table; InitGrid shows a blank sheet either way. On
// an error the rows read so far are dropped, so half a list is not shown.
bool ProjectListSheet::LoadRows()
{
    rows_.clear();
    RecordsetPtr rs;
    try {
        // Opened updatable: its rows carry their identity.
        if (!OpenRecordset(spec_.table, rs, QStringLiteral("SELECT * FROM ") + spec_.table + QStringLiteral(" WHERE 業務コード = ? ORDER BY 整列番号"), true,
                           kRsDefault, {Value(static_cast<int>(SurveyContext.業務コード))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            Row row;
            if (hasMethod()) row.method = rs->Fields(spec_.methodField).LngOr(-1);
            for (const ListTextColumn& t : spec_.texts) row.texts << rs->Fields(t.field).StrOr();
            row.storedOrder = rs->Fields(QStringLiteral("整列番号")).LngOr(0);
            row.rowId = rs->RowId();
            rows_.push_back(row);
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        rows_.clear();
        return false;
    }
    return !rows_.empty();
}

void ProjectListSheet::ShowRows()
{
    const bool wasLoading = loading_;
    loading_ = true;
    vaSpread1->SetReDraw(false);
    try {
        vaSpread1->SetMaxRows(0);
        // One row more than the data, as the blank entry row.
        vaSpread1->SetMaxRows(static_cast<int>(rows_.size()) + 1);
        for (size_t i = 0; i < rows_.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            const Row& row = rows_[i];
            vaSpread1->SetRow(r);
            vaSpread1->SetCol(ColMethod);
            vaSpread1->SetTypeComboBoxCurSel(methods_.PositionOfCode(row.method));
            for (int t = 0; t < row.texts.size(); ++t) vaSpread1->SetText(t + 2, r, row.texts[t]);
            vaSpread1->SetText(OrderColumn(), r, row.storedOrder > 0 ? QString::number(row.storedOrder) : QString());
            vaSpread1->SetRowItemData(r, gridRowKey(row.rowId));
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
    }
    vaSpread1->SetReDraw(true);
    Command1[2]->setEnabled(!rows_.empty());
    loading_ = wasLoading;
}

// The hidden order column is left out of the range, so a row holding nothing but its number counts
// as empty.
bool ProjectListSheet::rowHasData(int row) const { return ColumnRangeHasData(vaSpread1, row, ColMethod, OrderColumn() - 1); }

int ProjectListSheet::lastDataRow() const { return LastRowWhere(vaSpread1, [this](int32_t r) { return rowHasData(r); }); }

void ProjectListSheet::SetChangedState(bool on) { Command1[0]->setEnabled(on); }

// Typing in the blank last row adds a new one below it. loading_ is set around that so the grid's
// own signals are not taken for an edit.
void ProjectListSheet::onChange(int row)
{
    if (loading_) return;
    SetChangedState(true);
    Command1[2]->setEnabled(true);
    if (row == vaSpread1->MaxRows()) {
        loading_ = true;
        vaSpread1->SetMaxRows(row + 1);
        loading_ = false;
    }
}

bool ProjectListSheet::CheckRows()
{
    const int last = lastDataRow();
    for (int r = 1; r <= last; ++r) {
        if (hasMethod() && !CheckGridRequired(vaSpread1, ColMethod, r)) return false;
        if (!CheckRow(r)) return false;
    }
    // The cursor goes to the later of the two equal rows. Row delete follows the cursor, being off
    // on the last grid row.
    if (const int j = FindDuplicateRow(vaSpread1, ColMethod, LastComparedColumn(), last)) {
        ShowErrorMessage(QStringLiteral("内容が重複している行があります。"));
        vaSpread1->SetActiveCell(firstEntryColumn(), j);
        Command1[2]->setEnabled(j != vaSpread1->MaxRows());
        return false;
    }
    return true;
}

// Reads into a local list and replaces rows_ at the end, so a failure halfway leaves the former
// rows.
bool ProjectListSheet::CollectRows()
{
    std::vector<Row> read;
    try {
        const int last = lastDataRow();
        const std::vector<int32_t> stored = StoredOrders(vaSpread1, OrderColumn(), last);
        for (int r = 1; r <= last; ++r) {
            Row row;
            row.method = methods_.CodeAtPosition(vaSpread1->ComboCurSelAt(ColMethod, r));
            for (size_t t = 0; t < spec_.texts.size(); ++t) row.texts << vaSpread1->GetText(static_cast<int>(t) + 2, r);
            // A row without a stored row is new whatever its hidden number says.
            const int32_t item = vaSpread1->RowItemData(r);
            // An item of -1 gives rowId 0 but keeps the order number, by which WriteListSheet then
            // finds the row. An item of 0 clears both, and the row is added.
            row.rowId = item > 0 ? item : 0;
            row.storedOrder = item != 0 ? stored[static_cast<size_t>(r - 1)] : 0;
            // Kept because SaveRows writes the new number and rowid back to this grid row.
            row.gridRow = r;
            read.push_back(row);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    rows_ = std::move(read);
    return true;
}

bool ProjectListSheet::SaveRows()
{
    std::vector<qint64> written;
    try {
        WorkspaceTransaction tx;
        tx.require();
        BeforeWriteRows();
        std::vector<ListSheetRow> rows;
        // The callbacks hold references into rows_, so rows_ must not change before WriteListSheet
        // has run them.
        for (const Row& row : rows_)
            rows.push_back({row.storedOrder, [this, &row](Recordset& rs) {
                                if (hasMethod()) rs.Fields(spec_.methodField) = Value(static_cast<int>(row.method));
                                for (size_t t = 0; t < spec_.texts.size(); ++t) {
                                    const QString& text = row.texts[static_cast<int>(t)];
                                    rs.Fields(spec_.texts[t].field) = spec_.texts[t].emptyAsNull ? TextOrNull(text) : Value(text);
                                }
                            },
                            row.rowId});
        written = WriteListSheet(sheetKey(), rows);
        // Inside the transaction: if the update mark fails, the throw skips the commit of the rows
        // as well.
        if (!MarkTableUpdated(spec_.table, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    const bool wasLoading = loading_;
    loading_ = true;
    // After the commit the rows take over their new places and rowids. Stored numbers 1, 2, none,
    // 3 become 1 to 4, and the added row is now known by its rowid, so the next save updates it
    // instead of adding it again.
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].storedOrder = static_cast<int32_t>(i) + 1;
        rows_[i].rowId = i < written.size() ? written[i] : 0;
        vaSpread1->SetText(OrderColumn(), rows_[i].gridRow, QString::number(rows_[i].storedOrder));
        vaSpread1->SetRowItemData(rows_[i].gridRow, gridRowKey(rows_[i].rowId));
    }
    loading_ = wasLoading;
    SetChangedState(false);
    return true;
}

// False when the cursor is on the blank last row, when the question is not answered with OK, or
// when the stored row could not be deleted; the grid is then unchanged.
bool ProjectListSheet::DeleteActiveRow()
{
    const int r = vaSpread1->ActiveRow();
    if (r < 1 || r >= vaSpread1->MaxRows()) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const int32_t order = vaSpread1->GetText(OrderColumn(), r).toInt();
    const int32_t item = vaSpread1->RowItemData(r);
    // The stored row the grid row shows goes and the stored rows after it
    // move up one place, together; the other rows' unsaved edits stay in the
    // grid. A number another row still shows leaves no gap to close.
    bool numberKept = order <= 0;
    // Rows with item data 0 are passed over, since a number in a row without a stored row does not
    // count.
    for (int k = 1; k < vaSpread1->MaxRows() && !numberKept; ++k)
        numberKept = k != r && vaSpread1->RowItemData(k) != 0 && vaSpread1->GetText(OrderColumn(), k).toInt() == order;
    // The database goes first, and the grid row is removed after that succeeded. A row with item 0
    // has nothing stored and leaves the grid alone.
    if (item > 0) {
        if (!DeleteListSheetRow(sheetKey(), order, item)) return false;
    } else if (item < 0 && order > 0 && !DeleteListSheetRow(sheetKey(), order)) {
        return false;
    }
    loading_ = true;
    RemoveListGridRow(vaSpread1, r, firstEntryColumn(), [this] { return lastDataRow(); });
    // Mirrors the renumbering of the table in the grid and in rows_. For a row that was not
    // stored, the numbers of the others stay.
    if (item != 0 && !numberKept) {
        CloseOrderGap(vaSpread1, OrderColumn(), order);
        for (Row& row : rows_)
            if (row.storedOrder == order) row.storedOrder = 0;
            else if (row.storedOrder > order) --row.storedOrder;
    }
    loading_ = false;
    if (vaSpread1->ActiveRow() > lastDataRow()) Command1[2]->setEnabled(false);
    // Once the last data is gone there is nothing left to save, so 保存 goes off too.
    if (vaSpread1->MaxRows() == 1 && !rowHasData(1)) {
        Command1[2]->setEnabled(false);
        SetChangedState(false);
    }
    return true;
}

void ProjectListSheet::Command1_Click(int index)
{
    switch (index) {
    case 0:
        // Ends the editing of the current cell first, so that the checks and the collecting read
        // the cells and not a text still being typed.
        vaSpread1->SetEditMode(false);
        if (!CheckRows()) {
            Command1[2]->setEnabled(RowHasData(vaSpread1, vaSpread1->ActiveRow()));
            break;
        }
        // SaveRows writes what CollectRows put into rows_, so it runs when that succeeded. If the
        // save fails, 保存 is not turned off and can be clicked again.
        if (CollectRows()) SaveRows();
        break;
    case 1: close(); break;
    case 2: DeleteActiveRow(); break;
    default: break;
    }
}

}  // namespace fendle
