#pragma once
// Where the export column catalogue's columns lie in our input schema.
//
// The catalogue names its columns as the survey's exchange description does;
// our tables hold many of those data under another name (調査開始年度 for
// 今回調査年度1, 流速1 for 流速), in a table of their own (the persons of a
// round in T_調査担当者一覧, the identification literature in
// T_同定文献カタログ) or in the row a key points at (the section of a
// previous-survey record). For each such column this table gives the
// expression that reads the datum; the record export adds it to the table's
// query under the catalogue's name, so the value is read like any column.
//
// A catalogue column whose datum no column of ours holds is listed as absent:
// the record export writes an empty value of its kind there (and says so in
// the message list once per table).

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fendle {

// One catalogue column read through an expression: "<expression> AS [column]".
struct CsvColumnSource {
    QString column;      // the catalogue's name
    QString expression;  // Jet SQL over the table's query
    SqlParams params;    // values of the expression's "?" in order
};

// The sources of a table's catalogue columns that its rows do not hold under
// the catalogue's name (empty for most tables). Throws DbError when a
// registry number the staff columns need cannot be found.
std::vector<CsvColumnSource> CsvColumnSources(const QString& table);

// The catalogue columns of a table that no column of ours holds.
QStringList CsvAbsentColumns(const QString& table);

// Every table with sources or absent columns (for the schema test and the notes).
QStringList CsvMappedTables();

}  // namespace fendle
