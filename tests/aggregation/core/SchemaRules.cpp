/*
 * Opens a database file read-only, reads its table, column and index definitions into plain
 * structs, and turns each departure from a set of schema rules into one line of text. readTables
 * does the SQLite work and closes the handle before it returns, so the two public functions judge
 * only copied data. A file that cannot be opened yields one breach line and no tables, so a caller
 * does not take it for a file that keeps the rules.
 */
#include "SchemaRules.h"

#include <sqlite3.h>

#include <functional>

namespace fendle::test {

namespace {

struct Column {
    QString name, type;
    bool notNull = false, hasDefault = false;
    // Place in the primary key counted from 1, as table_info reports it; 0 means the column is not
    // part of the key.
    int pk = 0;
};
struct Index {
    QString name;
    bool unique = false;
    QString origin;
    QStringList columns;
};
struct Table {
    QString name, sql;
    QList<Column> columns;
    QList<Index> indexes;
};

QString text(sqlite3_stmt* st, int i)
{
    // SQLite owns the returned bytes and may reuse them at the next step, so they are copied into
    // a QString at once; NULL becomes a null QString.
    const auto* p = sqlite3_column_text(st, i);
    return p ? QString::fromUtf8(reinterpret_cast<const char*>(p)) : QString();
}

void query(sqlite3* db, const QString& sql, const std::function<void(sqlite3_stmt*)>& row)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(st) == SQLITE_ROW) row(st);
    sqlite3_finalize(st);
}

QString quoted(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

QList<Table> readTables(const QString& path, QStringList& breaches)
{
    QList<Table> tables;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        breaches << QStringLiteral("cannot open ") + path;
        // sqlite3_open_v2 normally hands back a handle even when it fails, and that handle still
        // has to be closed.
        sqlite3_close_v2(db);
        return tables;
    }
    // In LIKE a bare underscore matches one character of any kind, so it is escaped to exclude
    // only names that literally begin with _fendle.
    query(db, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                             "AND name NOT LIKE '\\_fendle%' ESCAPE '\\' ORDER BY name"),
          [&](sqlite3_stmt* st) { tables.append(Table{text(st, 0), text(st, 1), {}, {}}); });
    for (Table& t : tables) {
        query(db, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(t.name)), [&](sqlite3_stmt* st) {
            t.columns.append(Column{text(st, 1), text(st, 2).toUpper(), sqlite3_column_int(st, 3) != 0,
                                    sqlite3_column_type(st, 4) != SQLITE_NULL, sqlite3_column_int(st, 5)});
        });
        query(db, QStringLiteral("PRAGMA index_list(%1)").arg(quoted(t.name)), [&](sqlite3_stmt* st) {
            t.indexes.append(Index{text(st, 1), sqlite3_column_int(st, 2) != 0, text(st, 3), {}});
        });
        // The index list is complete before this loop starts, so the references stay valid while
        // each index's columns are added in key order.
        for (Index& ix : t.indexes)
            query(db, QStringLiteral("PRAGMA index_info(%1)").arg(quoted(ix.name)),
                  [&](sqlite3_stmt* st) { ix.columns << text(st, 2); });
    }
    sqlite3_close_v2(db);
    return tables;
}

const Column* column(const Table& t, const QString& name)
{
    for (const Column& c : t.columns)
        if (c.name == name) return &c;
    return nullptr;
}

bool ledByProjectIndex(const Table& t)
{
    for (const Index& ix : t.indexes)
        if (!ix.columns.isEmpty() && ix.columns.first() == QStringLiteral("業務コード")) return true;
    return false;
}

}  // namespace

QStringList OutputSchemaBreaches(const QString& path)
{
    QStringList breaches;
    for (const Table& t : readTables(path, breaches)) {
        // the report list, the identification-literature catalogue and the vegetation
        // layers (a master copied whole) hold every project's rows
        if (!t.name.startsWith(QStringLiteral("T_")) || t.name == QStringLiteral("T_帳票一覧") ||
            t.name == QStringLiteral("T_同定文献カタログ") || t.name == QStringLiteral("T_植物_断面調査票1_3"))
            continue;
        const Column* code = column(t, QStringLiteral("業務コード"));
        if (!code) {
            breaches << t.name + QStringLiteral(": no 業務コード");
            continue;
        }
        if (code->type != QStringLiteral("INTEGER")) breaches << t.name + QStringLiteral(": 業務コード is ") + code->type;
        if (const Column* order = column(t, QStringLiteral("出力順")); order && order->type != QStringLiteral("INTEGER"))
            breaches << t.name + QStringLiteral(": 出力順 is ") + order->type;
        if (!ledByProjectIndex(t)) breaches << t.name + QStringLiteral(": no index led by 業務コード");
        for (const Index& ix : t.indexes)
            if (ix.unique && ix.columns != QStringList{QStringLiteral("業務コード")})
                breaches << t.name + QStringLiteral(": unique key over ") + ix.columns.join(u',');
        for (const Column& c : t.columns) {
            // A composite key (業務コード, 出力順) gives two lines: its automatic unique index is reported
            // by the loop above, and 出力順 here. A lone INTEGER PRIMARY KEY is the rowid and has no
            // index, so only this check sees it.
            if (c.pk && t.columns.size() > 0 && c.name != QStringLiteral("業務コード"))
                breaches << t.name + QStringLiteral(": primary key over ") + c.name;
            if (c.notNull && !c.hasDefault && c.name != QStringLiteral("業務コード"))
                breaches << t.name + QStringLiteral(": ") + c.name + QStringLiteral(" is NOT NULL without a default");
        }
    }
    return breaches;
}

QStringList CopySchemaBreaches(const QString& path)
{
    QStringList breaches;
    for (const Table& t : readTables(path, breaches)) {
        if (!t.name.startsWith(QStringLiteral("T_"))) continue;  // the file's own tables (version)
        const Column* code = column(t, QStringLiteral("業務コード"));
        if (!code) {
            breaches << t.name + QStringLiteral(": no 業務コード");
            continue;
        }
        if (code->type != QStringLiteral("INTEGER") || !code->notNull)
            breaches << t.name + QStringLiteral(": 業務コード is not INTEGER NOT NULL");
        if (!ledByProjectIndex(t)) breaches << t.name + QStringLiteral(": no index led by 業務コード");
        // table_info does not tell AUTOINCREMENT from a plain integer key, so the stored CREATE
        // text is searched.
        if (t.sql.contains(QStringLiteral("AUTOINCREMENT"), Qt::CaseInsensitive))
            breaches << t.name + QStringLiteral(": AutoNumber column");
        for (const Column& c : t.columns)
            if (c.pk) breaches << t.name + QStringLiteral(": primary key over ") + c.name;
        // Stricter than for the report tables: a unique index over 業務コード alone is a breach here
        // too.
        for (const Index& ix : t.indexes)
            if (ix.unique) breaches << t.name + QStringLiteral(": unique key ") + ix.name;
    }
    return breaches;
}

}  // namespace fendle::test
