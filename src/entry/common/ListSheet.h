#pragma once
// The list-sheet base: sheets whose rows belong to a project (or a unit) and
// are named by their 整列番号 — fish Gyo_Gyogu (T_魚類方法), the benthic and
// plankton planned-method sheets, the equipment lists of the other groups.
// The grid keeps each row's stored 整列番号 in a hidden column and the stored
// row's identity with the row. A save writes every grid row over the stored
// row it shows and adds the others, the numbers becoming the grid positions
// 1 … n; a row delete removes its stored row and closes the gap (the later
// stored rows move up one place) in one transaction, so the grid's numbers and the stored ones stay matched while
// other edits wait for the next save. A method or kind column offers a master
// list by code (CodeChoiceList); two rows alike in every column are refused.

#include "entry/common/EntryForm.h"
#include "foundation/DbAccess.h"
#include "platform/text/Value.h"
#include "platform/ui/SpreadGrid.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace fendle {

// The rows a sheet owns: the table and its key columns with their values.
struct ListSheetKey {
    QString table;
    std::vector<std::pair<QString, Value>> key;  // 業務コード, and the unit's keys where a sheet has them
};

// One grid row to save.
struct ListSheetRow {
    int32_t storedOrder = 0;                      // 整列番号 the row was loaded with; 0 for a new row
    std::function<void(Recordset& row)> write;    // writes the row's own columns
    qint64 rowId = 0;                             // the stored row it shows (Recordset::RowId); 0: named by storedOrder
};

// Inside the caller's transaction: rows[i] goes over the stored row it names
// (its rowId, else the stored row numbered rows[i].storedOrder; each stored
// row once) or is added with the key columns; every row gets 整列番号 = i + 1.
// Stored rows that no grid row names stay. Gives the rowid each row went
// to, in order. Throws VbError when the table cannot be opened.
std::vector<qint64> WriteListSheet(const ListSheetKey& key, const std::vector<ListSheetRow>& rows);

// Deletes the stored row numbered order and moves the later rows up one
// place, with the table's stamp, in one transaction. Given rowId, that
// stored row alone goes (lists written elsewhere may number two rows alike,
// or none), and the later rows move up only when no row keeps its number.
// False, nothing changed, when a step failed (its box shown).
bool DeleteListSheetRow(const ListSheetKey& key, int32_t order, qint64 rowId = 0);

// Takes row out of a list grid (the caller's loading flag set around it):
// the grid keeps one empty spare row after its last row holding data
// (lastDataRow, asked after the delete), and (activeCol, row) becomes the
// active cell, or the spare row when row was the last.
void RemoveListGridRow(SpreadGrid* grid, int row, int activeCol, const std::function<int()>& lastDataRow);

// The grid's side of that delete: numbers above order in column col move up one.
void CloseOrderGap(SpreadGrid* grid, int col, int32_t order);

// The stored numbers of grid rows 1 … last in column col (0 for none); a
// number shown by two rows names its stored row for the first one only.
std::vector<int32_t> StoredOrders(const SpreadGrid* grid, int col, int last);

// The later of the first two rows 1 … last whose cells firstCol … lastCol
// hold the same texts; 0 when no two do.
int FindDuplicateRow(const SpreadGrid* grid, int firstCol, int lastCol, int last);

// A drop-down of a master list offered by code: names in list order and the
// code of every list position.
class CodeChoiceList {
public:
    void Add(const QString& name, int32_t code);
    void Clear();
    // The names joined by tabs, for a combo cell or column.
    QString Joined(bool trailingTab = false) const;
    int PositionOfCode(int32_t code) const;  // -1 when the list lacks it
    int32_t CodeAtPosition(int pos) const;   // -1 outside the list
    const std::vector<int32_t>& Codes() const { return codes_; }
    int Count() const { return static_cast<int>(codes_.size()); }

private:
    QStringList names_;
    std::vector<int32_t> codes_;
};

// A text column of a project list sheet.
struct ListTextColumn {
    QString header;
    double width = 10;
    int maxLength = 0;        // bytes the cell takes
    QString field;            // the stored column
    bool emptyAsNull = true;  // an empty cell is stored as Null (else as "")
};

// What a project list sheet shows and stores.
struct ProjectListSpec {
    QString formName;
    QString caption;
    QString table;                       // rows keyed by 業務コード, in 整列番号 order
    QString methodHeader;                // column 1: the method chosen from a master list
    double methodWidth = 16;
    QString methodField;                 // its stored code; empty: column 1 is a hidden, locked
                                         // choice column nothing fills, checks or stores
    bool methodListTrailingTab = false;  // the list ends with an empty choice
    std::vector<ListTextColumn> texts;   // columns 2 … n - 1
    QString orderHeader = QStringLiteral("整理番号");  // the hidden last column
    int width = 1000, height = 420;
};

// The project list sheet (fish Gyo_Gyogu, bird Cho_Kiki, the amphibian and
// insect equipment lists Ryo_CyosaHohou and Kon_CyosaHohou, the benthic and
// plankton method sheets Tei_CyosaHohou and Ptn_CyosaHohou): the project lines, one grid row per
// planned method with its texts and the stored 整列番号 in a hidden last
// column, 保存, 終了, 行削除. A save checks the rows (the method required,
// the form's own checks, no two rows alike), writes each row over the stored
// row of its number and numbers them 1 … n; the row delete removes the stored
// row and closes the gap at once (WriteListSheet, DeleteListSheetRow).
class ProjectListSheet : public EntryForm {
    Q_OBJECT
public:
    // One row as loaded or read from the grid.
    // A grid row names its stored row by the row's identity (Recordset::RowId,
    // kept as the grid row's item data, which moves with the row); the hidden
    // 整列番号 column is shown as stored.
    struct Row {
        int32_t method = -1;      // the method code; -1 none
        QStringList texts;        // columns 2 … n - 1
        int32_t storedOrder = 0;  // 整列番号 the row was loaded with; 0 for a new row
        int gridRow = 0;
        qint64 rowId = 0;         // the stored row; 0 for a new row
    };

    static constexpr int ColMethod = 1;

    QLabel* Label2[3] = {};
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

    void InitGrid();
    bool LoadRows();
    void ShowRows();
    // The method required, the form's own checks, no two rows alike; a
    // sheet with other rules replaces the whole check.
    virtual bool CheckRows();
    bool CollectRows();
    bool SaveRows();
    bool DeleteActiveRow();
    void Command1_Click(int index) override;

    const std::vector<Row>& Rows() const { return rows_; }
    // The hidden column of the stored 整列番号.
    int OrderColumn() const { return static_cast<int>(spec_.texts.size()) + 2; }

protected:
    explicit ProjectListSheet(const ProjectListSpec& spec, QWidget* parent = nullptr);

    void Form_Load() override;
    void ReleaseLists() override { rows_.clear(); }

    // The methods offered in column 1, in list order.
    virtual void FillMethods(CodeChoiceList& methods) = 0;
    // The grid set up for the edition before the rows load.
    virtual void PrepareColumns() {}
    // The form's own checks of row r (the method is checked already).
    virtual bool CheckRow(int /*row*/) { return true; }
    // Rows are alike when columns 1 … this one hold the same texts.
    virtual int LastComparedColumn() const { return OrderColumn() - 1; }
    // The unsaved state; by default the enabled state of 保存.
    virtual void SetChangedState(bool on);
    // A step inside the save's transaction before the rows are written.
    virtual void BeforeWriteRows() {}

    // The methods offered in column 1.
    const CodeChoiceList& MethodChoices() const { return methods_; }
    int LastDataRow() const { return lastDataRow(); }

    QVBoxLayout* root_ = nullptr;

private:
    void build();
    bool hasMethod() const { return !spec_.methodField.isEmpty(); }
    // The first column a person types into.
    int firstEntryColumn() const { return hasMethod() ? ColMethod : ColMethod + 1; }
    bool rowHasData(int row) const;
    int lastDataRow() const;
    void onChange(int row);
    ListSheetKey sheetKey() const;

    ProjectListSpec spec_;
    std::vector<Row> rows_;
    CodeChoiceList methods_;
};

}  // namespace fendle
