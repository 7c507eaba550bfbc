#pragma once
// The list-with-details base of the project sheets kept as an ordered list
// of records, each with detail texts shown for the active row: the advice
// and interview records (Jyo_Kikitori) and the literature summary sheet
// (Bun_Gaiyo). The base owns the list grid's rules:
//   - the last list column (hidden) holds the stored 整列番号, empty for a
//     row never saved; one empty row follows the data rows;
//   - leaving a changed row asks AskSaveChanges (Yes saves, No reloads the
//     stored list, Cancel stays);
//   - the move buttons swap records and set the reorder flag, which marks
//     the whole list changed until a save or a discard;
//   - two rows alike in every list column are refused;
//   - a save writes every record (整列番号 1 … n) in one transaction.
// A sheet gives its table, its detail controls and how a record is written.

#include "entry/common/EntryForm.h"
#include "entry/common/SurveyStaff.h"
#include "platform/text/Value.h"

#include <QString>
#include <QStringList>
#include <QTime>
#include <cstdint>
#include <map>
#include <vector>

class QPushButton;

namespace fendle {

class SpreadGrid;

struct ListDetailRecord {
    QStringList cells;  // the list columns' texts
    // The list columns (from 1) of date cells: the date each shows, a stored
    // one whole (its time of day too) while the cell is not typed over.
    std::map<int, Value> dates;
    QStringList texts;  // the detail texts
    QTime from, to;     // time span (interview records)
    int32_t order = -1; // 整列番号; -1 when the stored value is Null
    qint64 rowId = 0;   // the stored row (Recordset::RowId); 0 for a record never stored
    std::vector<StaffEntry> persons;
};

class ListDetailForm : public EntryForm {
    Q_OBJECT
public:
    SpreadGrid* ListGrid() const { return list_; }
    bool ReorderFlag() const { return reorder_; }
    const std::vector<ListDetailRecord>& Records() const { return records_; }

    // Shared operations (public for the buttons and tests).
    bool LoadList();
    void FillListGrid();
    bool IsRowChanged(int row) const;
    void UpdateListButtons(int row);
    bool CheckDuplicates();
    // Takes the grid into the records, the details shown into those of detailsRow.
    bool GridToRecords(int detailsRow);
    // Checks the row whose details are shown, takes the grid, writes. When
    // the list reports a move, its active row is already the row entered, so
    // the row left is given; the buttons save the active row.
    bool SaveList(int detailsRow);
    bool SaveList();
    void MoveRow(bool down);  // Cmd_UpDown

protected:
    ListDetailForm(const QString& formName, const QString& caption, int listColumns, QWidget* parent);

    // The sheet's parts, set up by the sheet's constructor.
    void SetListParts(SpreadGrid* grid, QPushButton* up, QPushButton* down, QPushButton* save, QPushButton* remove);
    // Whether a changed row may be moved before it is saved.
    void SetMoveWhileChanged(bool on) { moveWhileChanged_ = on; }

    // The sheet's hooks.
    virtual bool ReadRecords(std::vector<ListDetailRecord>& out) = 0;
    virtual void ShowDetails(const ListDetailRecord* record) = 0;  // null clears
    virtual bool DetailsDiffer(const ListDetailRecord& record) const = 0;
    virtual void TakeDetails(ListDetailRecord& record) = 0;
    virtual bool CheckActiveRow(int row) = 0;
    virtual bool WriteRecords() = 0;
    virtual void EnableDetails(int row) { (void)row; }
    // The empty list-column text of a cell a sheet shows as 0 (the year).
    virtual QString CellText(int col, int row) const;

    // Enters row r2 after leaving r (the save question unless quiet).
    bool EnterRow(int r, int r2, bool quiet);
    int LastListRow() const;
    // Deletes the stored row of list row `row` (its identity, else its
    // 整列番号: a list written elsewhere may number two rows alike) with the
    // table's stamp, in one transaction. 1 deleted, 0 nothing stored for the
    // row, -1 failed (its box shown).
    int DeleteStoredRecord(const QString& table, int row);
    int OrderColumn() const { return cols_ + 1; }
    void SetLoadingList(bool on) { fillingList_ = on; }
    bool FillingList() const { return fillingList_; }

    std::vector<ListDetailRecord> records_;
    bool reorder_ = false;

private:
    int cols_;
    SpreadGrid* list_ = nullptr;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* remove_ = nullptr;
    bool moveWhileChanged_ = false;
    bool fillingList_ = false;
};

}  // namespace fendle
