#pragma once
// The survey-data consistency check (調査データ整合性チェック): every distinct
// key combination of a project's child table must have its owner row in at
// least one of the child's parent tables.
//
// データ整合性チェック設定 (master file) names, per edition and group, the
// child table, up to two parent tables and up to four key columns. Group 3
// reads the plant rows (No below 100) or, for the environment base map
// (種別コード 2), the rows above 100. GetDataCompSet checks every table and
// column a row names against the input file when the row is read (the child
// must have 業務コード, every key column must be in the child and in every
// parent); the queries built from it name only real objects, and the project
// code and key values are bound parameters. A Null key value is compared with
// Is Null, so its orphan is reported with an empty value.
//
// The sheet: B2/C2 the project, B4 "【テーブル間整合検査】" and C4 "合格" or
// "不合格", then one finding per row in C (child > parents) and D (key
// values and message). A lookup that cannot be made ends the check with
// failure: the sheet never says 合格 for keys it did not look up.

#include "checktool/shell/ProjectRecord.h"
#include "platform/db/Db.h"
#include "platform/xlsx/Workbook.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace fendle::quandel {

struct DataCompSet {
    QString テーブル名;
    std::array<QString, 3> 親テーブル名;       // 1 and 2 used; "" when not set
    std::array<QString, 5> キーフィールド名;   // 1 to 4 used; "" when not set
    std::array<bool, 3> 親業務コード{};         // parent i has a 業務コード column

    // The non-empty parent tables and key columns, in order.
    QStringList Parents() const;
    QStringList Keys() const;
};

// The settings rows of the project's group and the running edition, checked.
// False (after a box) when there is none or a row names what the input file
// lacks.
bool GetDataCompSet(const GyomuData& g, std::vector<DataCompSet>& list);

// The lookup of one key combination in the parent tables: one part per
// parent joined with UNION; params bound in order.
struct DataCompQuery {
    QString sql;
    SqlParams params;
};
// values: the child row's key values, in the order of s.Keys().
DataCompQuery GetDataCompSql(const DataCompSet& s, int32_t gcode, const QList<Value>& values);

// The texts of a finding: column C (child > parents) and column D (key values
// and message).
QStringList DataCompFinding(const DataCompSet& s, const QList<Value>& values);

bool ChkDataComp_Check(const GyomuData& g, xlsx::Worksheet* ws);

}  // namespace fendle::quandel
