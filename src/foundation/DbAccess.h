#pragma once
// The shared database routines every procedure uses (open, close, retry,
// error box, delete, count, existence tests, compaction), over the database
// layer of src/platform/db. Each routine catches its own errors and reports
// by result.
//
// The program's database handles live in one explicit object, AppDb: the
// workspace and the three long-lived databases of the main program (input,
// master, catalog), plus the aggregation and output databases that an
// aggregation run opens for its duration. Every program (varnel, quandel,
// the report library in its process) has its own AppDb; tests get a fresh
// one from tests/support/TestDatabases.

#include "platform/db/Db.h"

#include <QString>
#include <functional>
#include <memory>

namespace fendle {

struct ProgramDatabases {
    std::shared_ptr<fendle::DbWorkspace> DbWorkspace;
    std::shared_ptr<Database> InputDb;
    std::shared_ptr<Database> MasterDb;
    std::shared_ptr<Database> MokurokuDb;
    std::shared_ptr<Database> SyukeiDb;  // aggregation run only
    std::shared_ptr<Database> OutputDb;  // aggregation run only
};

// The program's database handles.
extern ProgramDatabases AppDb;

using RecordsetPtr = std::unique_ptr<Recordset>;
using DatabasePtr = std::shared_ptr<Database>;
using WorkspacePtr = std::shared_ptr<DbWorkspace>;

// Sets ws (when not set or closed) to the program's one workspace,
// AppDb.DbWorkspace, creating it when needed.
void OpenWorkspace(WorkspacePtr& ws);
// Close the object when set, then clear the reference; nothing when cleared.
void CloseWorkspace(WorkspacePtr& ws);
void CloseDatabase(DatabasePtr& db);
void CloseRecordset(RecordsetPtr& rs);

// Opens path in ws. Boxes (not logged): "ＤＢが見つかりません！！" with the
// path when the file is missing, "参照DBが正しくありません。" when no
// database comes back, the engine's description and "[number]" otherwise.
bool OpenDatabase(const WorkspacePtr& ws, const QString& path, DatabasePtr& db);

// Opens a SQL text or table name as an updatable recordset (mode 0-3, see
// RecordsetMode). Without askRetry a failure shows ShowDbError and gives
// false. With askRetry the first failure is retried at once without a word;
// a failure after that asks "処理を再実行しますか？": Yes resets the count
// and tries again, No gives false. rs is cleared on failure.
bool OpenRecordsetDb(Database* db, const QString& tableName, RecordsetPtr& rs, const QString& sql, bool askRetry,
                     int mode, const SqlParams& params = {});
inline bool OpenRecordsetDb(const DatabasePtr& db, const QString& tableName, RecordsetPtr& rs, const QString& sql,
                            bool askRetry, int mode, const SqlParams& params = {})
{
    return OpenRecordsetDb(db.get(), tableName, rs, sql, askRetry, mode, params);
}
// Test hook: called before every attempt of OpenRecordsetDb (1, 2, ...).
void SetOpenRecordsetHookForTest(std::function<void(int attempt)> hook);
// OpenRecordsetDb on AppDb.InputDb.
bool OpenRecordset(const QString& tableName, RecordsetPtr& rs, const QString& sql, bool askRetry, int mode,
                   const SqlParams& params = {});

// The database error box (title "エラーメッセージ"); returns the button pressed.
// err is the current error when the engine's collection is empty.
int ShowDbError(int style, const QString& tableName, const QString& message, const ErrInfo* err = nullptr);

// Deletes the rows of table matching condition (Jet SQL, "?" bound to params);
// every row when condition is empty. An empty table name does nothing.
// The table name must be a table of db. Error box with the program's title.
bool DeleteWhere(Database* db, const QString& table, const QString& condition, const SqlParams& params = {});
inline bool DeleteWhere(const DatabasePtr& db, const QString& table, const QString& condition,
                        const SqlParams& params = {})
{
    return DeleteWhere(db.get(), table, condition, params);
}

// 0 at EOF; otherwise the count, leaving the recordset on its first row.
long GetRecordCount(Recordset* rs);
inline long GetRecordCount(const RecordsetPtr& rs) { return GetRecordCount(rs.get()); }

bool IsAutoNumberField(const Field& field);
bool IsAutoNumberField(const FieldInfo& field);

// A null object shows "オブジェクトが不正です。" (title "デバッグエラー").
bool FieldExists(const TableDef* table, const QString& fieldName);
bool FieldExists(const Recordset* rs, const QString& fieldName);
inline bool FieldExists(const RecordsetPtr& rs, const QString& fieldName) { return FieldExists(rs.get(), fieldName); }

// True for a table or a saved query (view) of db, own or linked.
bool TableExists(Database* db, const QString& name);
inline bool TableExists(const DatabasePtr& db, const QString& name) { return TableExists(db.get(), name); }

// Compacts a closed database file through a temporary file beside it; the
// file stays as it was until the compacted copy replaces it in one rename.
bool CompactDb(const QString& path, bool showError);

// ---- Further routines of the module (table maintenance and lookups).
// Values are always bound parameters; table and column names are checked
// against the catalog. Each failure shows the engine's description and
// "[number]" in a box titled "エラーメッセージ" (except BuildInCondition,
// ListIndexes and ListTables) and gives false / 0.

// "[field] In (?)" with the list (duplicates removed, first kept; the list is
// replaced by the duplicate-free one) appended to params; "" for an empty list.
QString BuildInCondition(const QString& field, QList<Value>& values, SqlParams& params);
// "[field] Is Null" for an empty or Null value, else "[field] = ?" with the value appended.
QString BuildInCondition(const QString& field, const Value& value, SqlParams& params);
// The result field of the first row whose key field equals key; Empty when none.
Value LookupFieldValue(Database* db, const QString& table, const QString& keyField, const QString& resultField,
                       const Value& key);
// kind 0 MIN, 1 MAX, 2 COUNT of field, with an optional condition; 0 when the
// query fails, has no row or gives Null.
long GetAggregate(Database* db, const QString& table, const QString& field, int kind, const QString& condition,
                  const SqlParams& params = {});
// Adds a column of a DAO type (DbFieldType) and size; false when it exists.
bool AddField(Database* db, const QString& table, const QString& name, int type, int size);
// Drops a column; false when it does not exist.
bool DropField(Database* db, const QString& table, const QString& name);
// Creates an index over "a;b" or "a, b" (a leading "-" sorts descending).
bool AddIndex(Database* db, const QString& table, const QString& indexName, const QString& fieldList);
bool DropIndex(Database* db, const QString& table, const QString& indexName);
struct IndexInfo {
    QString name;
    bool primary = false;
    bool unique = false;
    QStringList fields;
};
bool ListIndexes(Database* db, const QString& table, QList<IndexInfo>& out);
// With dropAll every index of the table is dropped first; then the listed
// ones (primary keys excepted: they belong to the table) are created.
bool RebuildIndexes(const QList<IndexInfo>& indexes, Database* db, const QString& table, bool dropAll);
// Changes a column's type: the column is renamed to name & "___tmp___", a
// column of the old name and the new type is added (at the end of the table),
// the values are copied row by row (a value that does not convert is left
// Null), and the renamed column is dropped; indexes over the column are
// made again over the new one. All in one transaction.
bool ChangeFieldType(Database* db, const QString& table, const QString& field, int newType, int size = 0);
struct TableListEntry {
    QString name;
    int kind = 0;  // 1 linked table, 2 hidden (saved query of a linked file or over several files), 0 own
    QString lastUpdated;  // the file's modification time (SQLite keeps none per table)
    QString created;
};
// Tables and views of db; the flags leave out linked tables, hidden ones
// (the TEMP views of saved queries over several files) and views.
bool ListTables(Database* db, QList<TableListEntry>& out, bool skipLinked, bool skipHidden, bool skipViews);

// Start-up and shutdown of the main program's handles: opens the workspace
// and InputDb, MasterDb, MokurokuDb from AppConfig (each attempted; each
// failure shows its own box); the input database links the master and
// catalog files named in AppConfig.
bool OpenInputDatabases();
// The program's workspace (opened when needed) with the master and catalog
// files of AppConfig as the files input, output and aggregation files link.
void OpenLinkingWorkspace();
void CloseInputDatabaseHandles();

}  // namespace fendle
