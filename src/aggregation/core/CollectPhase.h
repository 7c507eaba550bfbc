#pragma once
// The collect phase of the aggregation run: the project's rows of the input
// tables are copied into the aggregation database table by table, as the
// settings table 集計設定 prescribes, with code columns turned into names
// where the target table wants names (集計マスタ設定). Each table is copied in
// one transaction: the project's target rows are overwritten in place in
// the target statement's order, new rows added, surplus rows deleted. The
// phase ends with the project species catalogue (Syu_Mokuroku).
//
// Settings SQL may hold the placeholders "[Table]" (the row's table name,
// checked against the database it is read from) and "[GCode]" (the project
// code, a bound parameter).

#include "foundation/DbAccess.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <optional>
#include <vector>

namespace fendle {

// A row of 集計マスタ設定: the target column 名称フィールド名 takes the names
// (名称 columns joined with a blank) of the master row whose code columns
// equal the source's code columns.
struct MasterNameSetting {
    QString nameField;
    QStringList codeFields;        // source columns
    QString masterTable;
    QStringList masterCodeFields;  // in the order of codeFields
    QStringList masterNameFields;
};

// One column of a target recordset and where its value comes from.
struct FieldMapEntry {
    QString name;
    bool inSource = false;
    bool inTarget = true;
    // Lookup of a target-only column (read once per table); none when
    // 集計マスタ設定 has no row for it.
    std::optional<MasterNameSetting> master;
    // Positions in the source recordset, resolved once per table: the
    // column itself (inSource) or the code columns of the lookup (-1 when
    // the source lacks one; reading it then raises the recordset's error).
    int sourceIndex = -1;
    std::vector<int> codeIndexes;
};
using FieldMap = std::vector<FieldMapEntry>;

// A settings statement with its placeholders replaced.
struct SyukeiSql {
    QString sql;
    SqlParams params;
};

// The collect phase. bunrui -1 copies every settings row of the project's
// group, another value only the rows of that 分類. 1 done, 0 cancelled, -1 error.
int SyukeiMain(int bunrui = -1);

// An empty statement becomes "SELECT * FROM [Table] WHERE 業務コード=[GCode]";
// "[Table]" is replaced by table (already checked), every "[GCode]" by a
// parameter bound to the open project's code.
SyukeiSql ExpandSyukeiSql(const QString& sql, const QString& table);

// Copies one table in its own transaction. 1 done, 0 cancelled (the table
// keeps its previous rows), -1 error (box shown, table rolled back).
int CopyTableData(const QString& title, const QString& src, const QString& dst, const SyukeiSql& srcSql,
                  const SyukeiSql& dstSql);

// One entry per target column in target order; logs "  [name]は<label>専用の
// フィールドです。" for a column the source lacks unless (masterNames) the
// column is a master name column. With masterNames the entries carry their
// master lookups. Always true.
bool MatchTableFields(Recordset& source, Recordset& target, FieldMap& map, const QString& label, bool masterNames);

// Copies the current source row into the current target row (in AddNew or
// Edit): shared columns as they are, name columns looked up, 特定種区分名 from
// the row's 特定種区分 lines and the project's T_重要種設定. Always true;
// database errors are raised to the caller.
bool CopySyukeiRow(Recordset& source, Recordset& target, const FieldMap& map);

// True when 集計マスタ設定 has a row for the column.
bool IsMasterNameField(const QString& name);
// The 集計マスタ設定 row of a column; none when there is none or the table
// cannot be read.
std::optional<MasterNameSetting> FindMasterNameSetting(const QString& name);

// The name columns of the first master row whose code columns equal the
// values, joined with one blank. Read from the master database when it holds
// the table, else from the input database; a river missing from 河川マスタ is
// looked up in 河川_未掲載. Nothing found: "" and the log line "  [names]を
// 取得できませんでした。". Results are kept for the rest of the run.
QString GetMasterNameText(const QString& table, const QStringList& codeFields, const QList<Value>& values,
                          const QStringList& nameFields, bool noRetry);

// The category abbreviations (指定区分略字) of the project's important-species
// categories named by the lines of text, in code order, joined with "、".
// Lines that are no whole number are logged and passed over.
QString TokuteiSyuKubunText(const QString& codes);

}  // namespace fendle
