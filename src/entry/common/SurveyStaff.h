#pragma once
// Who surveyed a unit or filled a sheet, for the whole system: the staff grid
// SS_Tanto and the staff list T_調査担当者一覧. Used by the fish lake rounds
// and spots, the benthic, plankton, bird, amphibian and insect rounds, the
// bird spots, the base-map sheets and the interview records.
//
// The grid has four columns: 1 区分 (a choice of 調査者区分マスタ, in its
// 整列番号 order), 2 氏名 (a choice of the project's staff T_調査担当者,
// kept in GyomuTanto), 3 所属 (set from the chosen person), 4 the 整列番号
// the row was stored under (hidden). It ends with one empty row. Without
// project staff the whole grid is locked. Each column is at least as wide
// as the roles, the project's names and organisations and the rows shown
// need, and the grid asks its layout for room for the columns in view.
//
// A sheet's rows are filed under the テーブル番号 that テーブル名称マスタ gives
// the sheet's own table, looked up by name each time; a failed look-up
// fails the save. Three kinds of key (StaffKey):
//   - survey unit: 業務コード, 調査地区, 調査回 and optionally 箇所番号 (a spot,
//     or a collection) — without it 箇所番号 is stored Null and left out of
//     the conditions;
//   - project sheet: 業務コード and テーブル番号 only, unit keys stored Null;
//   - interview record: 調査地区 holds the record's number, 調査回 and
//     箇所番号 Null, and no 区分 is stored.
// A save rewrites the unit's rows 1 … n in grid order (rows the grid no
// longer shows do not survive it); a row delete removes the one stored row
// whose number the grid row carries in column 4, at once.

#include "foundation/StaffTables.h"
#include "platform/ui/SpreadGrid.h"

#include <QGroupBox>
#include <QPushButton>
#include <QString>
#include <cstdint>
#include <vector>

class QPushButton;

namespace fendle {

// One person of a unit.
struct StaffEntry {
    int32_t 区分 = -1;  // 区分コード; -1 for none
    QString 氏名;
    QString 所属;
    int32_t 整列番号 = 0;
};

// The rows a sheet owns in T_調査担当者一覧.
struct StaffKey {
    enum class Mode { SurveyUnit, ProjectSheet, InterviewRecord };
    Mode mode = Mode::SurveyUnit;
    int32_t 業務コード = 0;
    int32_t 調査地区 = 0;  // the interview record's number in that mode
    int32_t 調査回 = 0;
    int32_t 箇所番号 = 0;  // 0: none (a round-level unit)
    int32_t テーブル番号 = -1;

    static StaffKey Unit(int32_t project, int32_t district, int32_t round, int32_t spot, int32_t tableNo);
    static StaffKey Sheet(int32_t project, int32_t tableNo);
    static StaffKey Interview(int32_t project, int32_t record, int32_t tableNo);
};

// One person of the project's staff list.
struct ProjectStaffMember {
    QString 氏名;
    QString 所属;
    int32_t 整列番号 = 0;
};
using ProjectStaffList = std::vector<ProjectStaffMember>;

// The project's staff from T_調査担当者 in 整列番号 order (a read error is
// shown and gives the members read so far).
ProjectStaffList ReadProjectStaff(int32_t project);

// The テーブル番号 of a sheet's own table: LookupStaffTableNumber
// (foundation/StaffTables.h, which the export shares).

// The sheet's stored rows in 整列番号 order (an unopenable table is shown
// and gives none; other errors throw VbError).
std::vector<StaffEntry> ReadStaff(const StaffKey& key);
// Rewrites the sheet's rows 1 … n inside the caller's transaction (throws
// VbError when a row cannot be written).
void WriteStaff(const StaffKey& key, const std::vector<StaffEntry>& staff);
// Deletes the one stored row with that 整列番号 (DeleteRecords: retry
// question, stamp of T_調査担当者一覧).
bool DeleteStaffRow(const StaffKey& key, int32_t order);
// Deletes every row of the sheet (a unit delete); inside a caller's
// transaction it joins it.
bool DeleteSheetStaff(const StaffKey& key);

class SS_Tanto : public SpreadGrid {
    Q_OBJECT
public:
    enum Column { ColRole = 1, ColName = 2, ColOrganisation = 3, ColStored = 4 };
    // How a name is given: a choice of the project's staff (a name no longer
    // listed must be chosen again), or a choice or any name typed.
    enum class Names { FromList, ListOrTyped };

    explicit SS_Tanto(QWidget* parent = nullptr);

    // The sheet's own table, whose registry number files the rows.
    void SetOwningTable(const QString& table) { owningTable_ = table; }
    const QString& OwningTable() const { return owningTable_; }
    // Looks the number up (each time) and keeps the last one found.
    bool TableNumber(int32_t& number);
    int32_t LastTableNumber() const { return tableNo_; }
    // The interview records have no role column.
    void SetRoleColumn(bool shown);

    // Prepares the grid when the form opens: the role list, the project's
    // names (locked without any) and how names are given.
    void Prepare(const ProjectStaffList& staff, Names names);
    const ProjectStaffList& ProjectStaff() const { return staff_; }

    // Shows a unit's rows with one empty row below; Clear leaves one empty row.
    void ShowEntries(const std::vector<StaffEntry>& staff);
    void ClearEntries();
    // The last row holding a role, a name or an organisation; 0 when none.
    int LastStaffRow() const;
    // Every row up to the last needs a role and a name ("データを入力して
    // 下さい。" on the first cell without one); an empty grid passes.
    bool CheckEntries();
    // The rows 1 … last, numbered by position.
    std::vector<StaffEntry> CollectEntries() const;
    // After a committed save: column 4 holds the rows' new numbers.
    void MarkStored(const std::vector<StaffEntry>& staff);

    // The row-delete button (Command3 "行削除"), enabled while the active row
    // holds data.
    void SetRowDeleteButton(QPushButton* button);
    void UpdateRowDeleteButton();
    // Row delete of the active row: asks "調査担当者データ" CRLF "[ n ] 行目を
    // 削除します。"; deletes its stored row (by column 4) and removes the grid
    // row. A stored row that could not be deleted keeps its grid row. True
    // when the grid changed (the form enables 保存).
    bool DeleteActiveRow(const StaffKey& key);

    // Whether changes count as edits (off while the form fills the grid).
    void SetLoading(bool loading) { loading_ = loading; }

    // The rows the grid always has room for, whole: a responsible person, a
    // surveyor and the empty row for the next one.
    static constexpr int kShownRows = 3;

Q_SIGNALS:
    // A cell changed outside loading: the form marks itself changed.
    void StaffEdited();

private:
    void onChange(int col, int row);
    void onChoice(int col, int row);
    void fillOrganisation(int row);
    const ProjectStaffMember* chosenMember(int row) const;
    void keepTrailingRow();
    void removeRow(int row);
    // Gives each column the texts it is fitted to (SetColFitTexts): the roles,
    // the project's names and organisations and those of the rows shown.
    void setFitTexts();

    QString owningTable_;
    int32_t tableNo_ = -1;
    ProjectStaffList staff_;
    std::vector<StaffEntry> shown_;  // the rows ShowEntries showed last
    Names names_ = Names::FromList;
    bool roleShown_ = true;
    bool loading_ = false;
    QPushButton* rowDelete_ = nullptr;
};

// The "調査者" frame of a unit form: the staff grid owned by `owningTable`
// and its 行削除 button ("Command3"), beside the grid (Qt::Horizontal) or
// below it (Qt::Vertical).
struct StaffFrame {
    QGroupBox* box = nullptr;
    SS_Tanto* grid = nullptr;
    QPushButton* rowDelete = nullptr;
};
StaffFrame MakeStaffFrame(QWidget* parent, const QString& owningTable, Qt::Orientation buttonPlace = Qt::Vertical);

}  // namespace fendle
