#pragma once
// Internals shared by the database layer's sources.

#include "platform/db/Database.h"
#include "platform/db/JetSql.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>
#include <map>
#include <memory>
#include <sqlite3.h>

namespace fendle::dbimpl {

struct Attached {
    QString path;    // absolute
    QString schema;  // "main", "s1", ...
    DbRole role = DbRole::Unknown;
    int users = 0;   // open Database objects and links using it
    // TEMP views made from the file's saved queries over several files; they
    // name the file's schema, so they go when the file is detached.
    std::vector<QString> tempViews;
};

struct Connection {
    sqlite3* db = nullptr;
    std::vector<Attached> files;
    int depth = 0;               // transaction nesting
    quint64 catalogVersion = 1;  // bumped by DDL
    int nextSchemaNo = 1;
    int busyMs = 3000;
    std::map<int, QString> linkPaths;       // DbRole -> file
    struct Reserved {
        qint64 last = 0;   // last AutoNumber handed out
        quint64 tx = 0;    // transaction it was handed out in
    };
    QHash<QString, Reserved> reservedAuto;  // "schema.table" -> reservation
    quint64 txCounter = 0;                  // outermost transactions begun
    ~Connection();
    void close();
    Attached* find(const QString& schema);
};

// Raises the DbError for an engine result code.
[[noreturn]] void throwEngine(sqlite3* db, int rc, const QString& sql);
DbError engineError(sqlite3* db, int rc, const QString& sql);
// Records and raises.
[[noreturn]] void raise(long number, const QString& description, const QString& sql = QString());

// Prepared statement with RAII finalisation.
class Stmt {
public:
    Stmt() = default;
    Stmt(sqlite3* db, const QString& sql);
    ~Stmt();
    Stmt(Stmt&& o) noexcept : s_(o.s_), db_(o.db_), sql_(std::move(o.sql_)) { o.s_ = nullptr; }
    Stmt& operator=(Stmt&& o) noexcept;
    Stmt(const Stmt&) = delete;
    sqlite3_stmt* get() const { return s_; }
    void bind(int index, const Value& v);
    void bindAll(const std::vector<Value>& values, int offset = 0);
    bool step();  // true: a row; false: done; throws on error
    void reset();
    const QString& sql() const { return sql_; }

private:
    sqlite3_stmt* s_ = nullptr;
    sqlite3* db_ = nullptr;
    QString sql_;
};

// Binds one value as the layer stores it (Yes/No as -1/0, whole numbers as
// integers, dates as text). With keep, a text is held there and bound
// without a copy: keep must outlive the binding.
void BindValue(sqlite3_stmt* s, int index, const Value& v, QByteArray* keep = nullptr);
// The values bound for a statement's "?" in the order of its SQLite text
// (lists expanded); order is Translation::paramOrder.
std::vector<Value> OrderedParams(const SqlParams& params, const std::vector<int>& order);

// Column layout of a read-only recordset, kept with its cached statement so
// that the next recordset of the same text skips reading it again.
struct RecordsetLayout {
    QList<FieldInfo> fields;
    QList<int> readType;
    QHash<QString, int> index;
};

// One Jet statement as a database translates it, and its prepared SQLite
// statement once it has been run.
struct CachedStatement {
    CachedStatement() = default;
    CachedStatement(const CachedStatement&) = delete;
    CachedStatement& operator=(const CachedStatement&) = delete;
    ~CachedStatement() { sqlite3_finalize(stmt); }

    jetsql::StatementKind kind = jetsql::StatementKind::Other;
    QString sql;                   // SQLite text
    std::vector<int> paramOrder;   // Translation::paramOrder
    bool rowidAdded = false;
    QString baseTable;
    sqlite3_stmt* stmt = nullptr;  // prepared on first use
    bool lent = false;             // in use by a StmtLease
    quint64 generation = 0;        // cache generation it belongs to; 0: never cached
    quint64 lastUse = 0;
    int scalarType = -1;           // Scalar: field type of the first column, -1 until known
    std::shared_ptr<const RecordsetLayout> layout;
};

// The statements of one database, keyed by statement text, use and the
// shape of the parameters. Bounded (least recently used goes first) and
// emptied when the catalog changes (attach, detach, DDL, rollback) or a
// file is compacted. A statement in use is never lent a second time.
class StatementCache {
public:
    static constexpr int kCapacity = Database::kStatementCacheSize;
    // use: 'x' Execute, 's' Scalar, 'r' read-only recordset, 'u' updatable recordset.
    static QString Key(const QString& text, char use, const SqlParams& params);

    std::shared_ptr<CachedStatement> Find(const QString& key);
    // Keeps a translation unless it is DDL or a statement that cannot be kept.
    std::shared_ptr<CachedStatement> Add(const QString& key, const jetsql::Translation& tr);
    // The statement last looked up, when text is the same string (shared
    // data, as a loop passes it) with the same use and parameter shape: a
    // loop skips building and hashing the key.
    std::shared_ptr<CachedStatement> FindSame(const QString& text, char use, const SqlParams& params);
    void Remember(const QString& text, char use, const SqlParams& params, const std::shared_ptr<CachedStatement>& e);
    void Clear();
    // Empties the cache when a file was compacted since its statements were made.
    void DropIfStale();
    bool IsCurrent(const CachedStatement& e) const { return e.generation == generation_; }
    int Size() const { return static_cast<int>(map_.size()); }

private:
    void retire(CachedStatement& e);

    QHash<QString, std::shared_ptr<CachedStatement>> map_;
    struct Last {
        QString text;
        char use = 0;
        std::vector<qsizetype> shape;  // per parameter: -1, or the length of a list
        std::shared_ptr<CachedStatement> entry;
    } last_;
    quint64 generation_ = 1;
    quint64 clock_ = 0;
    quint64 epoch_ = 0;  // compaction epoch the entries were made in
};

// A prepared statement for one run: the cached one when it is current and
// free, else one prepared for this run alone. The destructor resets the
// statement and clears its bindings (a cached statement is then free again;
// one that went stale meanwhile is finalized).
class StmtLease {
public:
    StmtLease(const std::shared_ptr<CachedStatement>& entry, const StatementCache& cache, sqlite3* db);
    StmtLease(sqlite3* db, const QString& sql);
    ~StmtLease();
    StmtLease(const StmtLease&) = delete;
    StmtLease& operator=(const StmtLease&) = delete;

    sqlite3_stmt* get() const { return s_; }
    void bind(const std::vector<Value>& values);
    bool step();  // true: a row; false: done; throws on error

private:
    void prepare(const QString& sql);
    std::shared_ptr<CachedStatement> entry_;  // set while the cached statement is lent
    const StatementCache* cache_ = nullptr;
    sqlite3_stmt* s_ = nullptr;
    QVarLengthArray<QByteArray, 8> texts_;  // bound texts (the destructor clears the bindings first)
    sqlite3* db_ = nullptr;
    QString sql_;
};

// Bumped by every compaction: cached statements made before it are dropped.
quint64 CompactionEpoch();
void BumpCompactionEpoch();

// Column reading by declared type.
int FieldTypeOfDecl(const QString& decl);
int TextSizeOfDecl(const QString& decl);
bool IsNumericFieldType(int type);  // Yes/No, integer or floating point
Value ReadColumn(sqlite3_stmt* s, int col, int fieldType, bool declared);
// Converts a value written into a field to the field's type (error 13/6/3163).
Value ConvertForField(const Value& v, const FieldInfo& f);
// True when the value already has the field's type and fits it: ConvertForField
// gives it back unchanged (Null and Empty are never as is: they become Null).
bool FitsFieldAsIs(const Value& v, const FieldInfo& f);

void execSql(sqlite3* db, const QString& sql);

}  // namespace fendle::dbimpl

namespace fendle {

struct Database::Private {
    std::shared_ptr<dbimpl::Connection> conn;
    DbWorkspace* workspace = nullptr;
    QString path;
    QString schema;
    DbRole role = DbRole::Unknown;
    bool open = true;
    std::vector<QString> linkedSchemas;
    QStringList tempViews;

    struct TableEntry {
        QString schema;
        QString name;
        bool isView = false;
        bool linked = false;
    };
    mutable quint64 cacheVersion = 0;
    mutable QHash<QString, QString> names;        // name key -> canonical
    mutable QHash<QString, bool> numeric;         // column name key -> declared numeric in every table and view
    mutable QSet<QString> severalSpellings;       // name keys spelled more than one way (入力順1 here, 入力順１ there)
    mutable QHash<QString, TableEntry> tables;    // name key -> table
    mutable QStringList tableOrder;               // keys in catalog order
    mutable QHash<QString, TableDef> defs;        // name key -> definition
    std::map<QString, std::unique_ptr<dbimpl::Stmt>> autoStmts;  // next AutoNumber queries
    mutable dbimpl::StatementCache statements;  // emptied with the catalog cache

    void requireOpen() const;
    void ensureCatalog() const;
    void invalidate() const;
    // Records a column of a table or view: its name and whether it is numeric.
    void noteColumn(const QString& name, const QString& declType) const;
    jetsql::NameScope scope() const;
    const TableEntry* table(const QString& name) const;
    const TableDef& definition(const TableEntry& e) const;
    QString qualified(const TableEntry& e) const;
    // The cached translation of text used one way (StatementCache::Key), or
    // the one translate() makes, kept (throws what the adapter throws).
    template <class Translate>
    std::shared_ptr<dbimpl::CachedStatement> statement(const QString& text, char use, const SqlParams& params,
                                                       Translate&& translate) const
    {
        if (auto e = statements.FindSame(text, use, params)) return e;
        const QString key = dbimpl::StatementCache::Key(text, use, params);
        auto e = statements.Find(key);
        if (!e) e = statements.Add(key, translate());
        statements.Remember(text, use, params, e);
        return e;
    }
    // key: "schema.table"; schemaUtf8: the schema name as UTF-8.
    qint64 reserveAutoNumber(const TableEntry& e, const QString& key, const QByteArray& schemaUtf8);
};

}  // namespace fendle
