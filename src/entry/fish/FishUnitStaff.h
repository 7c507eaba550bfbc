#pragma once
// The staff grid of a survey unit (a lake round, a spot): who surveyed it,
// by kind (調査者区分マスタ), name (the project's staff or any name typed) and
// affiliation, stored in T_調査担当者一覧 under the unit's keys and the
// registry number of the unit's table. The grid keeps one empty row below
// its data; hidden column 4 holds the 整列番号 a row was stored under.

#include "platform/text/Value.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class QWidget;

namespace fendle {

class SpreadGrid;

struct UnitStaffEntry {
    int32_t 区分 = -1;
    QString 氏名;
    QString 所属;
    int32_t 整列番号 = 0;
};

// The unit the rows belong to. A spot of 0 is a round-level unit: its rows
// are stored with 箇所番号 Null and found without a spot condition.
struct UnitStaffKey {
    int32_t 業務コード = 0;
    int32_t 調査地区 = 0;
    int32_t 調査回 = 0;
    int32_t 箇所番号 = 0;
    int32_t テーブル番号 = 0;
};

// The project's staff: 氏名 and 所属 in list order.
using ProjectStaffList = std::vector<std::pair<QString, QString>>;

// A staff grid with its four columns and cell kinds.
SpreadGrid* CreateUnitStaffGrid(QWidget* parent);

// The project's staff from T_調査担当者 in 整列番号 order (a read error is
// shown and gives the rows read so far).
ProjectStaffList ReadProjectStaff();

// Offers the staff names in column 2 of every row; the grid is locked when
// the project has no staff.
void SetUnitStaffNameList(SpreadGrid* grid, const ProjectStaffList& staff);

// Offers the 調査者区分マスタ kinds in column 1 of every row.
void SetUnitStaffKindList(SpreadGrid* grid);

// Fills a row's 所属 from the project's staff member of the row's name.
void FillStaffAffiliation(SpreadGrid* grid, const ProjectStaffList& staff, int row);

// The last row holding a kind, a name or an affiliation; 0 when none.
int LastUnitStaffRow(const SpreadGrid* grid);

// Puts the entries in the grid, one empty row below.
void ShowUnitStaff(SpreadGrid* grid, const std::vector<UnitStaffEntry>& staff);

// Every row up to the last one needs a kind and a name; the first missing
// one is reported and gets the focus.
bool CheckUnitStaff(SpreadGrid* grid);

// The grid's rows, numbered 1 … n in grid order.
std::vector<UnitStaffEntry> CollectUnitStaff(const SpreadGrid* grid);

// After a committed save: the rows' stored numbers are their positions.
void MarkUnitStaffStored(SpreadGrid* grid, const std::vector<UnitStaffEntry>& staff);

// The unit's stored rows in 整列番号 order (throws VbError).
std::vector<UnitStaffEntry> ReadUnitStaff(const UnitStaffKey& key);

// Replaces the unit's stored rows by staff, inside the caller's transaction
// (throws VbError when a row cannot be written).
void WriteUnitStaff(const UnitStaffKey& key, const std::vector<UnitStaffEntry>& staff);

// Deletes the one stored row of the unit with that 整列番号.
bool DeleteUnitStaffRow(const UnitStaffKey& key, int32_t order);

// Takes a row out of the grid and keeps one empty row below the data.
void RemoveUnitStaffGridRow(SpreadGrid* grid, int row);

}  // namespace fendle
