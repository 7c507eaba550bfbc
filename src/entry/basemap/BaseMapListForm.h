#pragma once
// The list forms of the environment base map's water-area and structure
// survey: one list per project and kind, with its survey period, notes and
// persons in charge. One frame (BaseMapListForm) driven by a member
// descriptor (BaseMapMember) makes all eight windows:
//   Syo_Suikei1 早瀬・淵、干潟調査   T_植物水域調査_早瀬淵干潟 (+ _回)
//   Syo_Suikei2 止水域・湧水調査     T_植物水域調査_止水域湧水 (+ _回)
//   Syo_Suikei3 流入支川等調査       T_植物水域調査_流入支川等 (+ _回)
//   Syo_Suikei4 河床型調査           T_植物水域調査_河床型 (+ _回)
//   Syo_Suikei5 水辺環境調査         T_植物水域調査_水辺環境 (+ _回)
//   Syo_Kouzoubutu1 護岸等調査       T_植物構造物調査_護岸等 (+ _回)
//   Syo_Kouzoubutu2 河川横断工作物調査 T_植物構造物調査_河川横断工作物 (+ _回)
//   Syo_Kouzoubutu3 観測所データ     T_植物構造物調査_観測所 (no header, no staff)
// and their staff rows in T_調査担当者一覧 (project sheet key: 業務コード and
// the list table's テーブル番号).
//
// The list grid ssList shows the member's columns, then hidden key columns:
// GISリンクキー (where the list has one), データ番号 ("DataNo", read only),
// 整列番号 and 行ID. 行ID is the stored row's AutoNumber: a save writes every
// grid row onto the stored row of its 行ID (so a moved row keeps its own
// GISリンクキー and データ番号), adds the rows without one (a new GISリンクキー
// where the list has keys) and numbers 整列番号 1 … n in grid order; the row
// delete removes the row of its 行ID at once. The save writes the rows, the
// staff and the header in one transaction and stamps the three tables; 保存
// is disabled only after the commit.

#include "entry/common/EntryForm.h"
#include "entry/common/ListSheet.h"
#include "entry/common/SurveyStaff.h"
#include "platform/text/Value.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;

namespace fendle {

class DateEdit;
class BaseMapListForm;
class UnlistedCells;

// How a list cell is kept in the grid and in its table column.
enum class BmCodec {
    Flag,            // check box; Long 1 or 0
    Double,          // number; 0 when empty (Null for a measured column)
    Long,            // whole number; 0 when empty (Null for a measured column)
    Text,            // text; Null when empty
    TextOrZero,      // text; the number 0 when empty (Null for a measured column)
    PositionPlusOne, // fixed list; position + 1, `none` without a choice
    Presence,        // fixed list of an empty entry, 有, 無: "1"/"2" as text, else 0
    MasterCode,      // master list: the chosen entry's code; `none` (Null when noneAsNull) without one
    RowMasterCode,   // as MasterCode with a list of its own in every row (member hook)
};

struct BmColumn {
    QString field;           // table column
    BmCodec codec = BmCodec::Text;
    double width = 9.0;      // characters
    int editLength = 60;     // text cells, CP932 bytes
    double min = 0, max = 0; // number cells
    int decimals = 0;
    QStringList items;       // fixed lists
    QString master;          // MasterCode: the key of the form's choice list
    int32_t none = 0;        // the value held without a choice
    bool noneAsNull = false; // MasterCode: stored Null without a choice
    // A number that is no measurement (a share, a distance) whose 0 stands for
    // nothing given: shown as an empty cell.
    bool zeroShownEmpty = false;
    // A measurement (a size, a depth, a drop, a level): an empty cell is
    // Null, not 0; a stored Null shows empty; a typed or stored 0 shows 0 and
    // is kept; a cell holding no number is refused by the save's check.
    bool measured = false;
};

// A header cell: text at (row, col) covering rowSpan header rows and colSpan columns.
struct BmHeaderCell {
    int row = 0;
    int col = 0;
    int rowSpan = 1;
    int colSpan = 1;
    QString text;
};

// Check boxes of a row of which at most one is ticked; ticking one also
// clears the columns of alsoClear.
struct BmExclusiveGroup {
    std::vector<int> cols;
    std::vector<int> alsoClear;
};

struct BaseMapMember {
    QString formName;        // Syo_Suikei1 …
    QString caption;
    QString kindWord;        // the messages' word: the caption, or 観測所
    QString table;           // the list table
    QString headerTable;     // empty: no header, no staff (観測所)
    bool notes = true;       // 特記事項 box
    QString gisTable;        // NewGisLinkKey's table for added rows; empty: no keys
    bool gisColumn = true;   // the grid shows the GISリンクキー column
    bool emptyListRefused = true;
    int headerRows = 1;
    std::vector<BmColumn> columns;  // grid columns 1 … n
    std::vector<BmHeaderCell> header;
    std::vector<BmExclusiveGroup> exclusive;
    std::vector<int> deleteClears;  // columns whose choice the Delete key clears
    // The master choice lists the form builds at load, by key.
    std::function<void(std::map<QString, CodeChoiceList>& lists)> buildLists;
    // The per-row list of a RowMasterCode cell (by the row's other cells).
    std::function<const CodeChoiceList*(const BaseMapListForm& form, int row)> rowList;
    // After a list cell changed (outside loading): member reactions.
    std::function<void(BaseMapListForm& form, int col, int row)> cellChanged;
    // The lock refresh, after every change and at the end of showing the list.
    std::function<void(BaseMapListForm& form)> refreshLocks;
    // The checks of one data row (after the frame's empty-list check).
    std::function<bool(BaseMapListForm& form, int row)> checkRow;
    // 行削除 (list) follows the active row's data instead of the grid's.
    bool rowDeleteByActiveRow = false;
};

// One row of the list held by the form: the values of the member's columns
// as held in memory (flags 1/0, numbers, texts, codes, list positions).
struct SheetRow {
    std::vector<Value> values;  // index 0 = grid column 1
    QString gisKey;
    int32_t dataNo = 0;
    int32_t order = 0;  // 整列番号
    int64_t rowId = 0;  // 行ID; 0 for a row never stored
};

class BaseMapListForm : public EntryForm {
    Q_OBJECT
public:
    explicit BaseMapListForm(BaseMapMember member, QWidget* parent = nullptr);

    const BaseMapMember& Member() const { return m_; }
    // Columns of the hidden keys (0 when the grid has none).
    int GisCol() const { return gisCol_; }
    int DataNoCol() const { return dataNoCol_; }
    int OrderCol() const { return orderCol_; }
    int RowIdCol() const { return rowIdCol_; }
    int LastCol() const { return rowIdCol_; }

    // The choice list of a master key, and of a row's RowMasterCode cell.
    const CodeChoiceList& ChoiceList(const QString& key) const;
    // Sets the list of a fixed or master cell in one row.
    void SetRowList(int col, int row, const QString& tabbed);

    // The last row holding data (unticked boxes and empty choices do not count); 0 when none.
    int LastDataRow() const;
    bool ListRowHasData(int row) const;
    bool IsChecked(int col, int row) const;
    void SetChecked(int col, int row, bool on);

    // Routines of the frame.
    void InitForm();
    bool SetListHeader();
    bool ResetListHeader();
    void RefreshButtons();
    void ClearForm();
    bool CheckInput();
    bool LoadSheet();
    void ShowSheet();
    bool CollectSheet();
    bool SaveSheet();

    void Command1_Click(int index) override;
    void Command2_Click(int index);  // 0 上へ移動, 1 下へ移動
    void Command3_Click();           // 行削除 of the staff grid

    // The list in memory.
    std::vector<SheetRow> SheetRows;
    std::vector<StaffEntry> SheetStaff;
    QString StartDateText, EndDateText, NotesText;

    // Controls.
    QLabel* Label2[3] = {};
    DateEdit* imD_Tyosa[2] = {};
    QLineEdit* Text1 = nullptr;
    SS_Tanto* SS_Tanto_ = nullptr;
    QPushButton* Command3 = nullptr;
    SpreadGrid* ssList = nullptr;
    // The list's rows the window always has room for, whole.
    static constexpr int kListShownRows = 4;
    QPushButton* Command1[4] = {};
    QPushButton* Command2[2] = {};
    // The cell of a master-code column keeps a stored code its list does not offer.
    bool KeepsUnlisted(int col, int row) const;
    // Drops the stored code kept for a cell (its list was replaced).
    void DropUnlisted(int col, int row);

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    // Stored master codes the lists do not offer, by 行ID (master-code columns).
    UnlistedCells* unlisted_ = nullptr;
    void build();
    void setColumnTypes();
    void showRow(int row, const SheetRow& r);
    SheetRow collectRow(int row) const;
    Value heldFromStored(const BmColumn& c, const Value& v) const;
    Value storedFromHeld(const BmColumn& c, const Value& v) const;
    bool checkMeasuredCells(int row);
    void onListChange(int col, int row);
    void onListLeave(int newRow);
    void onKeyDown(int& keyCode, int shift);
    void markChanged();
    void deleteListRow();
    void deleteWhole();
    bool staffTableNumber(int32_t& number);
    StaffKey staffKey(int32_t tableNo) const;
    bool dateFilled(int i) const;
    void runCellHooks(int col, int row);

    BaseMapMember m_;
    std::map<QString, CodeChoiceList> lists_;
    int gisCol_ = 0, dataNoCol_ = 0, orderCol_ = 0, rowIdCol_ = 0;
};

// The eight windows, each the frame with its member.
BaseMapMember Suikei1Member();
BaseMapMember Suikei2Member();
BaseMapMember Suikei3Member();
BaseMapMember Suikei4Member();
BaseMapMember Suikei5Member();
BaseMapMember Kouzoubutu1Member();
BaseMapMember Kouzoubutu2Member();
BaseMapMember Kouzoubutu3Member();

// 早瀬・淵、干潟調査: the material (9-13) and bottom (14-17) columns open by
// the row's ticked 区分 (早瀬 the materials, 干潟 the bottoms, else neither).
void LockBedMaterial(BaseMapListForm& form);
// 護岸等調査: the 種別 list of a row by its 工種; its choice is cleared.
void SetSyubetuList(BaseMapListForm& form, int row);

class Syo_Suikei1 : public BaseMapListForm {
    Q_OBJECT
public:
    explicit Syo_Suikei1(QWidget* parent = nullptr) : BaseMapListForm(Suikei1Member(), parent) {}
    // The material and bottom columns open by the row's ticked 区分.
    void LockBedMaterial();
};
class Syo_Suikei2 : public BaseMapListForm {
    Q_OBJECT
public:
    explicit Syo_Suikei2(QWidget* parent = nullptr) : BaseMapListForm(Suikei2Member(), parent) {}
};
class Syo_Suikei3 : public BaseMapListForm {
    Q_OBJECT
public:
    explicit Syo_Suikei3(QWidget* parent = nullptr) : BaseMapListForm(Suikei3Member(), parent) {}
};
class Syo_Suikei4 : public BaseMapListForm {
    Q_OBJECT
public:
    explicit Syo_Suikei4(QWidget* parent = nullptr) : BaseMapListForm(Suikei4Member(), parent) {}
};
class Syo_Suikei5 : public BaseMapListForm {
    Q_OBJECT
public:
    explicit Syo_Suikei5(QWidget* parent = nullptr) : BaseMapListForm(Suikei5Member(), parent) {}
};
class Syo_Kouzoubutu1 : public BaseMapListForm {
    Q_OBJECT
public:
    explicit Syo_Kouzoubutu1(QWidget* parent = nullptr) : BaseMapListForm(Kouzoubutu1Member(), parent) {}
    // The 種別 list of a row by its 工種; its choice is cleared.
    void SetSyubetuList(int row);
};
class Syo_Kouzoubutu2 : public BaseMapListForm {
    Q_OBJECT
public:
    explicit Syo_Kouzoubutu2(QWidget* parent = nullptr) : BaseMapListForm(Kouzoubutu2Member(), parent) {}
};
class Syo_Kouzoubutu3 : public BaseMapListForm {
    Q_OBJECT
public:
    explicit Syo_Kouzoubutu3(QWidget* parent = nullptr) : BaseMapListForm(Kouzoubutu3Member(), parent) {}
};

}  // namespace fendle
