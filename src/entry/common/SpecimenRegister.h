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

#include "foundation/DbAccess.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <set>
#include <vector>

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

// A stored date as a register cell shows it ("yyyy/mm/dd"; empty for Null).
QString RegisterDateText(const Value& v);
// A register date cell as stored: Null when empty; throws VbError when unreadable.
Value RegisterDateValue(const QString& text);

}  // namespace fendle
