#pragma once
// The export column catalogue of the project CSV export: for every input
// table the export knows (83 of them), the columns a record line carries, in
// order, with their kind ("文字", "数値", "コード"), which rows are taken (the
// WHERE text) and in which order (the ORDER BY text). A record line names no
// column, so this table is what gives each value its meaning.
//
// The catalogue is fixed data: a table name is looked up exactly (case and
// character width count). Positions that carry no column name are kept, so
// that a record line always has the entry's number of values; the record
// export writes an empty value of the position's kind there.
//
// WHERE texts carry "?" for the project code (and the cross-section
// identifiers); their values come in the bound parameters beside them.

#include "foundation/ListPrint.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fendle {

// The column list of a table: positions 1 to N (index 0 is position 1).
using CsvColumnList = std::vector<CsvFieldDef>;

// The three column kinds.
inline const QString kCsvKindText = QStringLiteral("文字");
inline const QString kCsvKindNumber = QStringLiteral("数値");
inline const QString kCsvKindCode = QStringLiteral("コード");

// The catalogue's answer for one table. An unknown table gives the empty
// list, the default WHERE text and no ORDER BY text. WHERE: "WHERE 業務コード
// = ?" with the project code bound, or for T_植生断面調査結果 the condition
// on the project's cross sections (GetCsvDanmenWhere). A failure to read the
// cross sections throws (the record export then fails the table).
void GetCsvTableFields(const QString& table, CsvColumnList& columns, QString& where, QString& orderBy, SqlParams& whereParams,
                       const CsvGyomuRecord& gyomu);

// The condition that takes the rows of T_植生断面調査結果 belonging to the
// project: its cross sections are the 調査断面ID of its T_植生断面調査回
// rows, in the order read ("WHERE 調査断面ID = ? OR 調査断面ID = ? …", one
// bound identifier each, repeats kept). A project without cross sections
// gets a condition no row meets. Throws when the rounds cannot be read.
QString GetCsvDanmenWhere(const CsvGyomuRecord& gyomu, SqlParams& params);

// Every table name of the catalogue, in catalogue order.
QStringList CsvCatalogueTables();

}  // namespace fendle
