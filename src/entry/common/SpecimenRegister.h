#pragma once
// The specimen-register base: a project's register of specimens (fish
// Gyo_Hyo_Kanri over T_魚類標本管理表; the benthic, plankton, plant,
// amphibian and insect registers alike). Stored rows carry an AutoNumber
// identity that the grid keeps in a hidden column:
//   - a save updates the stored row of each grid row's identity, adds the
//     rows without one (reading their new identity back), and deletes the
//     project's stored rows that no grid row refers to any more — so a
//     register replaced by "自動取得" stays replaced;
//   - a row delete removes exactly the stored row of its identity;
//   - "自動取得" lists the distinct species names of the project's results.

#include "entry/common/EntryForm.h"
#include "entry/common/ResultGrid.h"
#include "foundation/DbAccess.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <set>
#include <vector>

class QLabel;
class QPushButton;

namespace fendle {

// The register's table: its identity column and the columns a save writes.
struct RegisterTable {
    QString table;       // T_魚類標本管理表
    QString idColumn;    // 標本ID
    QStringList columns; // written columns (業務コード and the identity excluded)
};

// One register row to save: its identity (0 for a row never stored) and the
// values of RegisterTable::columns in that order.
struct RegisterRow {
    int64_t id = 0;
    SqlParams values;
};

// Inside the caller's transaction: writes the rows (filling the identity of
// added rows) and deletes the project's stored rows that neither a row nor
// shown refers to. The number of rows written or deleted; throws VbError.
long WriteRegister(const RegisterTable& t, const Value& project, std::vector<RegisterRow>& rows, const std::set<int64_t>& shown);

// Deletes the one stored row of that identity (retry question, stamp).
bool DeleteRegisterRow(const RegisterTable& t, const Value& project, int64_t id);

// The distinct 種名 of the project's result rows in resultTables (each read
// through settingTable by 調査設定ID), in name order; empty names left out.
// False when they cannot be read (the box shown); other errors throw VbError.
bool ReadResultSpeciesNames(const QStringList& resultTables, const QString& settingTable, int32_t project, QStringList& names);

// A person offered in a register's staff columns: the project's survey staff.
struct RegisterStaff {
    QString 氏名;
    QString 所属;
};
// The project's rows of T_調査担当者 in 整列番号 order (Null read as empty);
// false when they cannot be read (the box shown).
bool LoadRegisterStaff(int32_t project, std::vector<RegisterStaff>& staff);

// A register date cell's typed text as stored: Null when empty; throws
// VbError when unreadable. (A stored date is shown and saved whole through
// SpreadGrid::SetDateValue and DateValue.)
Value RegisterDateValue(const QString& text);

// ---------------------------------------------------------------------------
// The register window: one grid row for each specimen, described column by column.

// One grid column of a register window. The kind says how a cell is shown,
// read and stored; field is the stored column (empty for none).
struct RegisterColumn {
    enum Kind {
        Text,      // text cell, stored as text (Null when empty)
        Species,   // the species name (text; the picker's column)
        Date,      // "yyyy/mm/dd" date (a date cell; a text cell of `length` when given)
        Count,     // whole number; empty stored as 0, 0 shown empty (within ±limit, else ±99999)
        District,  // choice of the register's districts: 地区番号 text and 調査地区
        River,     // choice of the project's rivers: 河川コード
        DistrictRiver,  // the chosen district's river, shown by name: 河川コード
        Staff,     // choice of the project's staff: 氏名 (fills the next column)
        StaffOrg,  // 所属 of the staff column before it (display only)
        Layer,     // 目録階層コード (hidden; written on added rows only)
        Code,      // 種コード (hidden; written on added rows only)
        Place,     // position written as 整列番号 (hidden)
        Id,        // identity of the stored row (hidden)
        Category,  // choice of the row district's categories (Categories): code stored, item shown;
                   // after the District column
    };
    Kind kind = Text;
    QString field;
    QString header;
    double width = 10;
    int length = 0;  // text limit in CP932 bytes
    bool hidden = false;
    // District and Staff: the cell also takes typed text, and a district is
    // the one whose 地区番号 the cell shows (a district river of 0 stored as Null).
    bool typed = false;
    int limit = 0;  // Count: the largest magnitude (0: 99999)
};

// A district a register row may name.
struct RegisterDistrict {
    QString 地区番号;
    int32_t 調査地区 = 0;
    int32_t 河川コード = 0;
    int32_t Flag = 0;  // the district's kind, as Categories reads it
};

// One item of a Category column's list: the stored code and the item text.
struct RegisterCategory {
    int32_t code = 0;
    QString text;
};

// The register window of a survey group: column 1.. are the descriptors'
// columns. Rows are saved by identity (WriteRegister), deleted by identity,
// and "自動取得" replaces the grid by the species names FetchNames gives.
class SpecimenRegisterForm : public EntryForm {
    Q_OBJECT
public:
    QLabel* Label2[3] = {};
    ResultGrid* SS1 = nullptr;
    QPushButton* Command1[3] = {};    // 保存, 終了, 行削除
    QPushButton* Command2[2] = {};    // 上へ移動, 下へ移動
    QPushButton* Command3 = nullptr;  // 自動取得

    const std::vector<RegisterColumn>& Columns() const { return columns_; }
    // The first grid column of that kind (0 when none).
    int ColumnOf(RegisterColumn::Kind kind) const;
    const std::vector<RegisterDistrict>& Districts() const { return districts_; }
    // Unsaved changes: the enabled state of 保存.
    bool Edited() const;

    void InitRegister();
    bool LoadRegister();
    bool CheckRegister();
    bool SaveRegister();
    bool FetchResultSpecies();
    bool DeleteRegisterLine();
    void Command1_Click(int index) override;
    void Command2_Click(int index);
    void Command3_Click();

protected:
    SpecimenRegisterForm(const QString& formName, const QString& caption, const QString& table, std::vector<RegisterColumn> columns,
                         QWidget* parent = nullptr);

    // The districts column 4 offers; false when they cannot be read.
    virtual bool LoadDistricts(std::vector<RegisterDistrict>& districts) = 0;
    // The species names of the project's results, in the order to show.
    virtual bool FetchNames(QStringList& names) = 0;
    // The group's checks of one data row (the cell made active on failure).
    virtual bool CheckRow(int row) = 0;
    // Caption and column layout at load (edition and kind of project).
    virtual void ApplyLayout() {}
    // The items a Category column offers on a row of that district (nullptr:
    // none or one not listed).
    virtual const std::vector<RegisterCategory>& Categories(const RegisterDistrict* district) const;
    // The column made active when rows are shown.
    virtual int FirstEntryColumn() const { return 2; }

    void SetColumnHidden(int col, bool hidden);
    // A save stamps the register's table every time (the table's stamp
    // follows whether the project still has rows), or, for a register that
    // says so, only when it wrote or deleted a row.
    void SetStampOnlyWhenWritten(bool on) { stampOnlyWhenWritten_ = on; }
    // A date cell: required, then within its limits and rewritten "yyyy/mm/dd".
    bool CheckRequiredDate(int col, int row);
    bool RowHasData(int row) const;
    int LastDataRow() const;
    // The district a row names (nullptr for none or one not listed).
    const RegisterDistrict* ChosenDistrict(int row) const;

    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    void fillLists();
    void showRows(const std::vector<SqlParams>& rows, const std::vector<int64_t>& ids);
    void onChange(int col, int row);
    void followChoice(int col, int row);
    void removeGridRow(int row);
    bool districtTyped() const;
    void setCategoryLists(int row, const RegisterDistrict* district);

    QString table_;
    std::vector<RegisterColumn> columns_;
    RegisterTable register_;
    std::vector<int> written_;  // grid columns of register_.columns, in order
    std::vector<RegisterDistrict> districts_;
    std::vector<RegisterStaff> staff_;
    bool stampOnlyWhenWritten_ = false;
};

}  // namespace fendle
