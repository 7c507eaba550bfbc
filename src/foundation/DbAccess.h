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

// Sets ws to the program's workspace (a new one when it is not set).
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

// Compacts a closed database file through a temporary file beside it (only
// the file name of tempPath is used); the original stays until the compacted
// copy replaces it in one rename.
bool CompactDb(const QString& path, const QString& tempPath, bool showError);

// Start-up and shutdown of the main program's handles: opens the workspace
// and InputDb, MasterDb, MokurokuDb from AppConfig (each attempted; each
// failure shows its own box); the input database links the master and
// catalog files named in AppConfig.
bool OpenInputDatabases();
void CloseInputDatabaseHandles();

}  // namespace fendle
