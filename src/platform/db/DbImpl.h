#pragma once
// Internals shared by the database layer's sources.

#include "platform/db/Database.h"
#include "platform/db/JetSql.h"

#include <QHash>
#include <map>
#include <sqlite3.h>

namespace fendle::dbimpl {

struct Attached {
    QString path;    // absolute
    QString schema;  // "main", "s1", ...
    DbRole role = DbRole::Unknown;
    int users = 0;   // open Database objects and links using it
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

// Column reading by declared type.
int FieldTypeOfDecl(const QString& decl);
int TextSizeOfDecl(const QString& decl);
Value ReadColumn(sqlite3_stmt* s, int col, int fieldType, bool declared);
// Converts a value written into a field to the field's type (error 13/6/3163).
Value ConvertForField(const Value& v, const FieldInfo& f);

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
    mutable QHash<QString, TableEntry> tables;    // name key -> table
    mutable QStringList tableOrder;               // keys in catalog order
    mutable QHash<QString, TableDef> defs;        // name key -> definition
    std::map<QString, std::unique_ptr<dbimpl::Stmt>> autoStmts;  // next AutoNumber queries

    void requireOpen() const;
    void ensureCatalog() const;
    void invalidate() const;
    jetsql::NameScope scope() const;
    const TableEntry* table(const QString& name) const;
    const TableDef& definition(const TableEntry& e) const;
    QString qualified(const TableEntry& e) const;
    // key: "schema.table"; schemaUtf8: the schema name as UTF-8.
    qint64 reserveAutoNumber(const TableEntry& e, const QString& key, const QByteArray& schemaUtf8);
};

}  // namespace fendle
