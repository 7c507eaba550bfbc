#pragma once
// DAO-shaped access to the SQLite database files: DbWorkspace, Database,
// Recordset, Field. All methods may throw DbError (or VbError for value
// conversions); public procedures of the program catch at their boundary.
//
// One workspace is one SQLite connection. Every database file opened in it
// is attached to that connection under its own schema name, so a workspace
// transaction spans every file and commits atomically (rollback journal).
// SQL is Jet SQL, read by the token-level adapter of JetSql.h.

#include "platform/db/DbError.h"
#include "platform/text/Value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace fendle {

class Recordset;
class DbWorkspace;
namespace dbimpl {
struct Connection;
struct Schema;
}  // namespace dbimpl

// DAO field type numbers (Field::Type, FieldInfo::type).
enum DbFieldType : int {
    dbBoolean = 1,      // YESNO / BOOLEAN / BIT: stored -1 / 0
    dbByte = 2,         // BYTE / TINYINT
    dbInteger = 3,      // SMALLINT / SHORT (16-bit)
    dbLong = 4,         // INTEGER / INT / LONG (32-bit), also AutoNumber
    dbCurrency = 5,     // CURRENCY / MONEY
    dbSingle = 6,       // SINGLE / REAL / FLOAT4
    dbDouble = 7,       // DOUBLE / FLOAT / NUMERIC
    dbDate = 8,         // DATETIME / DATE: stored as text "yyyy-MM-dd HH:mm:ss"
    dbText = 10,        // TEXT(n) / VARCHAR(n) / CHAR(n)
    dbLongBinary = 11,  // BLOB
    dbMemo = 12,        // LONGTEXT / MEMO-like text without size
};

// DAO field attribute bits.
enum DbFieldAttribute : int {
    dbFixedField = 1,
    dbVariableField = 2,
    dbAutoIncrField = 16,
    dbUpdatableField = 32,
};

// Recordset open modes of the access routines (the only values callers pass).
// 0: updatable; 1: read-only; 2 and 3 (deny read/write, pessimistic locking)
// open updatable like 0: SQLite locks whole files on write, so exclusivity
// comes from the workspace transaction the callers run these in.
enum RecordsetMode : int { kRsDefault = 0, kRsReadOnly = 1, kRsDenyReadWrite = 2, kRsPessimistic = 3 };

// The role of a file in the database set; stored in the file header
// (application_id) by the loader. Linking follows the role: input, output
// and aggregation files see the master and catalog tables.
enum class DbRole { Unknown = 0, Input = 1, Output = 2, Aggregation = 3, Master = 4, Catalog = 5 };
QString DbRoleName(DbRole role);      // "input", "output", "aggregation", "master", "catalog"
DbRole DbRoleFromName(const QString& name);
int32_t DbRoleApplicationId(DbRole role);

// A bound SQL parameter: one value for a "?" or a list for "In (?)" (the
// list is expanded to as many parameters; an empty list matches nothing).
class SqlParam {
public:
    template <class T>
        requires std::constructible_from<Value, T>
    SqlParam(T&& v) : value_(Value(std::forward<T>(v)))
    {
    }
    SqlParam(const Value& v) : value_(v) {}
    static SqlParam List(QList<Value> values);
    static SqlParam List(const QStringList& values);
    static SqlParam List(const QList<int>& values);
    bool isList() const { return isList_; }
    const Value& value() const { return value_; }
    const QList<Value>& list() const { return list_; }

private:
    SqlParam() = default;
    Value value_;
    QList<Value> list_;
    bool isList_ = false;
};
using SqlParams = std::vector<SqlParam>;

// A column of a table or a recordset.
struct FieldInfo {
    QString name;          // canonical spelling
    int type = dbText;     // DbFieldType
    int size = 0;          // text length; byte size of numbers
    int attributes = 0;    // DbFieldAttribute bits
    bool required = false; // NOT NULL
    int ordinal = 0;       // 0-based column position
    QString sourceTable;   // base table of a recordset column ("" for expressions)
    QString sourceField;
};

// A table or view of the catalog.
struct TableDef {
    QString name;
    bool isView = false;
    bool isLinked = false;  // found in a linked file or a linked (TEMP) view
    QList<FieldInfo> fields;
    // Field by name, ignoring case and width; nullptr when absent.
    const FieldInfo* field(const QString& name) const;
};

class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString Name() const;  // the file path
    DbRole Role() const;
    bool IsOpen() const;
    void Close();
    DbWorkspace* Workspace() const;

    // Runs an action statement (INSERT/UPDATE/DELETE/DDL) and returns the
    // number of rows it changed.
    long Execute(const QString& jetSql, const SqlParams& params = {});
    // Opens a recordset on a table name, a saved query or a Jet SELECT.
    std::unique_ptr<Recordset> OpenRecordset(const QString& source, int mode = kRsDefault,
                                             const SqlParams& params = {});
    // First column of the first row, Null when no row.
    Value Scalar(const QString& jetSql, const SqlParams& params = {});

    // Catalog: own tables first, then linked ones. Views count as tables
    // in TableExists: the saved queries ("Q_…", 目録) are views.
    QStringList TableNames(bool includeLinked = true) const;
    QStringList ViewNames(bool includeLinked = true) const;
    bool TableExists(const QString& name) const;
    std::optional<TableDef> TableDefinition(const QString& name) const;
    // The canonical spelling of a table or view name, "" when unknown.
    QString CanonicalTableName(const QString& name) const;
    // Throws 3078 unless name is a known table or view; returns the canonical
    // name. For table names that come from code or settings before use.
    QString CheckedTableName(const QString& name) const;
    // Throws 3265 unless column is a column of table; returns its canonical name.
    QString CheckedColumnName(const QString& table, const QString& column) const;

    // The SQLite text the adapter makes of a Jet statement for this database
    // (for diagnostics and tests).
    QString Translate(const QString& jetSql) const;
    // Statements this database keeps prepared for reuse (see the statement
    // cache in docs/design/platform-db.md): at most kStatementCacheSize; the count is for
    // diagnostics and tests.
    static constexpr int kStatementCacheSize = 128;
    int CachedStatementCount() const;

    // Internal.
    struct Private;
    const std::shared_ptr<Private>& d() const { return d_; }

private:
    friend class DbWorkspace;
    explicit Database(std::shared_ptr<Private> d);
    std::shared_ptr<Private> d_;
};

class DbWorkspace {
public:
    DbWorkspace();
    ~DbWorkspace();
    DbWorkspace(const DbWorkspace&) = delete;
    DbWorkspace& operator=(const DbWorkspace&) = delete;

    // Opens a database file, shared and writable. Throws 3024 when the file
    // is missing, 3343/3049 when it is not a readable database. Files the
    // role links (master, catalog) are attached from LinkedFile().
    std::shared_ptr<Database> OpenDatabase(const QString& path);
    // Where the file of a linked role lies. Default: the standard file name
    // ("Master.mdb", "Mokuroku.mdb") in the folder of the linking database.
    void SetLinkedFile(DbRole role, const QString& path);
    QString LinkedFile(DbRole role, const QString& besidePath) const;

    // Transactions over every file of the workspace; nested calls use
    // savepoints, and Rollback of the outermost level restores every file.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    int TransactionDepth() const;

    void SetBusyTimeout(int milliseconds);  // default 3000
    void Close();
    bool IsOpen() const;

    // Internal.
    std::shared_ptr<dbimpl::Connection> connection() const;

private:
    std::shared_ptr<dbimpl::Connection> conn_;
};

// Compacts a closed database file: VACUUM INTO a temporary file beside it
// (os::Temporary), then an atomic rename over the database file, which is
// never removed before its compacted copy is complete: a failure before the
// rename leaves it as it was (the temporary file removed). True when the
// compacted copy is the database file; when the disk did not confirm its
// name, error's description holds that warning (os::PlacedNotSyncedText,
// number 0), else it is left alone.
bool CompactDatabaseFile(const QString& path, ErrInfo* error);
// Test hook: called after the copy is written and before the rename; when it
// returns false the compaction fails there.
void SetCompactHookForTest(std::function<bool(const QString& tempPath)> hook);

// Name matching: the key under which two names are the same (case and
// full/half width ignored; half-width katakana folded to full-width).
QString DbNameKey(const QString& name);

}  // namespace fendle
