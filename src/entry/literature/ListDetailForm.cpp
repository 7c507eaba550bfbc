/*
 * Keeps the rows of a list grid and the vector `records_` in step, so that grid row r belongs to
 * `records_[r - 1]`, and drives loading, row changes, saving, moving and deleting for the derived
 * sheets. LoadList fills the records through the ReadRecords hook and draws them; EnterRow then
 * shows one row's details. SaveList runs the checks, copies grid and details into the records and
 * hands them to WriteRecords. `fillingList_` mutes the grid handlers while code changes the grid.
 * SetListParts has to run before any other list operation, because the grid and button pointers
 * are null until then.
 */
#include "entry/literature/ListDetailForm.h"

#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QPushButton>

namespace fendle {

// `listColumns` counts the data columns only; the stored number sits one column further, so 5
// gives OrderColumn() 6.
ListDetailForm::ListDetailForm(const QString& formName, const QString& caption, int listColumns, QWidget* parent)
    : EntryForm(formName, caption, parent), cols_(listColumns)
{
    SetRefreshMenuOnClose(false);
}

void ListDetailForm::SetListParts(SpreadGrid* grid, QPushButton* up, QPushButton* down, QPushButton* save, QPushButton* remove)
{
    list_ = grid;
    up_ = up;
    down_ = down;
    save_ = save;
    remove_ = remove;
    SetSaveButton(save);
    connect(up, &QPushButton::clicked, this, [this] { MoveRow(false); });
    connect(down, &QPushButton::clicked, this, [this] { MoveRow(true); });
    connect(grid, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool& cancel) {
        // Moves within a row, or to no valid row, leave the shown details as they are and need no
        // save question.
        if (fillingList_ || newRow < 1 || newRow == row) return;
        // EnterRow refuses when the user cancels or the save fails; cancelling the move keeps the
        // row with its pending edits active.
        if (!EnterRow(row, newRow, false)) cancel = true;
    });
    connect(grid, &SpreadGrid::Change, this, [this](int, int row) {
        if (fillingList_) return;
        UpdateListButtons(row);
        EnableDetails(row);
        // Typing in the blank last row makes it a data row, so a new blank one is added below; the
        // flag keeps the resize from re-entering these handlers.
        if (row == list_->MaxRows()) {
            fillingList_ = true;
            list_->SetMaxRows(row + 1);
            fillingList_ = false;
        }
        SetMoveButtons(row, list_, MoveButtons{up_, down_});
        // This must follow SetMoveButtons, which would otherwise override the block on moving a
        // row with pending changes.
        if (save_->isEnabled() && !moveWhileChanged_) {
            up_->setEnabled(false);
            down_->setEnabled(false);
        }
    });
}

QString ListDetailForm::CellText(int col, int row) const { return list_->GetText(col, row); }

int ListDetailForm::LastListRow() const
{
    return LastRowWithDataIn(list_, 1, cols_);
}

bool ListDetailForm::LoadList()
{
    // Reading goes into a local vector, so a read that fails halfway leaves an empty list and not
    // a partial one.
    std::vector<ListDetailRecord> read;
    const bool ok = ReadRecords(read);
    records_ = ok ? std::move(read) : std::vector<ListDetailRecord>{};
    reorder_ = false;
    FillListGrid();
    return true;
}

void ListDetailForm::FillListGrid()
{
    // The earlier flag value is put back at the end, so a caller that already muted the handlers
    // stays muted.
    const bool was = fillingList_;
    fillingList_ = true;
    const int active = list_->ActiveRow();
    // Going through 0 rows drops the old cell contents; 3 records then give 4 rows, the last one
    // blank.
    list_->SetMaxRows(0);
    list_->SetMaxRows(static_cast<int>(records_.size()) + 1);
    int r = 0;
    for (const ListDetailRecord& rec : records_) {
        ++r;
        for (int c = 1; c <= cols_; ++c) {
            if (const auto date = rec.dates.find(c); date != rec.dates.end()) list_->SetDateValue(c, r, date->second);
            else list_->SetText(c, r, c - 1 < rec.cells.size() ? rec.cells[c - 1] : QString());
        }
        // A Null number (-1) is shown empty, which IsRowChanged takes as not yet saved.
        list_->SetText(OrderColumn(), r, rec.order == -1 ? QString() : QString::number(rec.order));
    }
    if (active >= 1 && active <= list_->MaxRows()) list_->SetActiveCell(std::max(1, list_->ActiveCol()), active);
    fillingList_ = was;
    // The details are left blank here; a caller that wants a row's details shown calls ShowDetails
    // afterwards, as EnterRow does.
    ShowDetails(nullptr);
    SetMoveButtons(list_->ActiveRow(), list_, MoveButtons{up_, down_});
}

// The details are compared through the controls, so the result is meaningful only for the row
// whose details are on show. The cheap tests come first, and the size test must precede the access
// to `records_[row - 1]`.
bool ListDetailForm::IsRowChanged(int row) const
{
    if (row < 1 || row > LastListRow()) return false;
    if (reorder_) return true;
    const QString stored = list_->GetText(OrderColumn(), row);
    if (stored.isEmpty()) return true;
    if (row > static_cast<int>(records_.size())) return true;
    const ListDetailRecord& rec = records_[static_cast<size_t>(row - 1)];
    if (stored.toInt() != rec.order) return true;
    for (int c = 1; c <= cols_; ++c)
        if (CellText(c, row) != (c - 1 < rec.cells.size() ? rec.cells[c - 1] : QString())) return true;
    return DetailsDiffer(rec);
}

void ListDetailForm::UpdateListButtons(int row)
{
    // The enabled state of the save button doubles as the "pending change" flag that EnterRow
    // reads.
    save_->setEnabled(IsRowChanged(row));
    remove_->setEnabled(RowHasData(list_, row));
}

bool ListDetailForm::EnterRow(int r, int r2, bool quiet)
{
    if (!quiet && save_->isEnabled()) {
        const int answer = AskSaveChanges();
        if (answer == vbCancel) return false;
        if (answer == vbYes) {
            Hourglass wait;
            if (!SaveList(r)) return false;
        } else {
            // Discarding also drops rows that were never saved, so `r2` may now lie past the data;
            // the next test covers that.
            LoadList();
        }
    }
    if (r2 > LastListRow() || !RowHasData(list_, r2)) {
        ShowDetails(nullptr);
    } else {
        // Redrawing clears the details, so it has to come before ShowDetails.
        FillListGrid();
        ShowDetails(r2 <= static_cast<int>(records_.size()) ? &records_[static_cast<size_t>(r2 - 1)] : nullptr);
    }
    SetMoveButtons(r2, list_, MoveButtons{up_, down_});
    UpdateListButtons(r2);
    EnableDetails(r2);
    return true;
}

bool ListDetailForm::CheckDuplicates()
{
    const int last = LastListRow();
    for (int i = 1; i <= last; ++i)
        for (int j = i + 1; j <= last; ++j) {
            // CellText is compared, not the raw cell, so a year left blank equals a typed 0.
            bool same = true;
            for (int c = 1; c <= cols_ && same; ++c) same = CellText(c, i) == CellText(c, j);
            if (!same) continue;
            ShowErrorMessage(QStringLiteral("内容が重複している行があります。"));
            FocusGridCell(list_, 1, j);
            remove_->setEnabled(j != list_->MaxRows());
            return false;
        }
    return true;
}

bool ListDetailForm::GridToRecords(int detailsRow)
{
    const int last = LastListRow();
    // Resizing keeps the existing records' texts, row identity and persons; the loop replaces only
    // cells, dates and number. Numbers 1, 2, 5 become 1, 2, 3.
    records_.resize(static_cast<size_t>(std::max(0, last)));
    const bool was = fillingList_;
    fillingList_ = true;
    for (int i = 1; i <= last; ++i) {
        ListDetailRecord& rec = records_[static_cast<size_t>(i - 1)];
        rec.cells.clear();
        rec.dates.clear();
        for (int c = 1; c <= cols_; ++c) {
            rec.cells << CellText(c, i);
            // The grid shows what is stored (an empty year as 0).
            if (list_->GetText(c, i) != rec.cells.last()) list_->SetText(c, i, rec.cells.last());
            if (list_->CellTypeAt(c, i) == CellTypeDate) rec.dates[c] = list_->DateValue(c, i);
        }
        list_->SetText(OrderColumn(), i, QString::number(i));
        rec.order = i;
        if (i == detailsRow) TakeDetails(rec);
    }
    fillingList_ = was;
    return true;
}

bool ListDetailForm::SaveList() { return SaveList(list_->ActiveRow()); }

bool ListDetailForm::SaveList(int row)
{
    if (!CheckActiveRow(row) || !CheckDuplicates()) return false;
    // The stored numbers stay in the grid until the write went through.
    QStringList before;
    for (int i = 1; i <= list_->MaxRows(); ++i) before << list_->GetText(OrderColumn(), i);
    // GridToRecords and WriteRecords both alter the records, so a full copy is needed to undo a
    // failed write.
    const std::vector<ListDetailRecord> kept = records_;
    GridToRecords(row);
    if (!WriteRecords()) {
        records_ = kept;
        fillingList_ = true;
        for (int i = 1; i <= before.size() && i <= list_->MaxRows(); ++i) list_->SetText(OrderColumn(), i, before[i - 1]);
        fillingList_ = false;
        return false;
    }
    // The flag must be cleared before UpdateListButtons, since IsRowChanged reports every data row
    // as changed while it is set.
    reorder_ = false;
    SetMoveButtons(row, list_, MoveButtons{up_, down_});
    UpdateListButtons(row);
    return true;
}

void ListDetailForm::MoveRow(bool down)
{
    const int row = list_->ActiveRow();
    const int target = down ? row + 1 : row - 1;
    // The upper bound keeps a record from trading places with the blank last row.
    if (row < 1 || target < 1 || target > LastListRow()) return;
    // A new row joins the records before it moves.
    const int need = std::max(row, target);
    if (static_cast<int>(records_.size()) < need) records_.resize(static_cast<size_t>(need));
    // The active row's details go with it.
    TakeDetails(records_[static_cast<size_t>(row - 1)]);
    // Records and grid rows are swapped together: moving row 2 down exchanges `records_[1]` and
    // `records_[2]`, then the matching grid rows.
    std::swap(records_[static_cast<size_t>(row - 1)], records_[static_cast<size_t>(target - 1)]);
    fillingList_ = true;
    MoveGridRow(down, list_, MoveButtons{up_, down_});
    fillingList_ = false;
    list_->setFocus();
    reorder_ = true;
    UpdateListButtons(target);
}

int ListDetailForm::DeleteStoredRecord(const QString& table, int row)
{
    const Value project(static_cast<int>(SurveyContext.業務コード));
    const ListDetailRecord* rec = row >= 1 && row <= static_cast<int>(records_.size()) ? &records_[static_cast<size_t>(row - 1)] : nullptr;
    const QString shown = list_->GetText(OrderColumn(), row);
    // The identity is used only while the number shown still agrees with the record; an empty cell
    // agrees with -1.
    if (rec && rec->rowId > 0 && (shown.isEmpty() ? rec->order == -1 : shown.toInt() == rec->order)) {
        return DeleteRecordById(table, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 業務コード = ?"), {project}, rec->rowId, -1) ? 1 : -1;
    }
    // Neither an identity nor a number means the row exists only in the grid.
    if (shown.isEmpty()) return 0;
    return DeleteRecords(table, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 整列番号 = ?"), -1, true, -1,
                         {project, Value(shown.toInt())})
               ? 1
               : -1;
}

}  // namespace fendle
