#pragma once
// Database files read as a person with the sqlite3 shell would read them,
// past the program's own layer: the integrity check of a file and every row
// of its tables as text, so that two states of a file, or two files, can be
// compared table by table.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <sqlite3.h>

namespace fendle::test {

// The answer of PRAGMA integrity_check ("ok" for a sound file); opening a
// file a killed writer left with a hot journal rolls that journal back first.
inline QString FileIntegrity(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const QString error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return QStringLiteral("cannot open: ") + error;
    }
    QStringList answer;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) answer << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    } else {
        answer << QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return answer.join(u'\n');
}

// One row as text: values joined by "|", Null as "NULL".
inline QString RowAsText(sqlite3_stmt* st)
{
    QStringList cells;
    for (int c = 0; c < sqlite3_column_count(st); ++c) {
        if (sqlite3_column_type(st, c) == SQLITE_NULL)
            cells << QStringLiteral("NULL");
        else
            cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
    }
    return cells.join(u'|');
}

// Every table of a file (sqlite's own aside) -> its rows as text, sorted, so
// that the order rows were written in does not count. `where` (optional)
// picks rows per table: table -> condition; a table with no entry gives all.
inline QMap<QString, QStringList> FileTableRows(const QString& path, const QMap<QString, QString>& where = {})
{
    QMap<QString, QStringList> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        out.insert(QStringLiteral("(cannot open)"), {path});
        return out;
    }
    QStringList tables;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name", -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const QString& t : tables) {
        QString sql = QStringLiteral("SELECT * FROM \"%1\"").arg(QString(t).replace(u'"', QStringLiteral("\"\"")));
        if (where.contains(t)) sql += QStringLiteral(" WHERE ") + where.value(t);
        QStringList rows;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            rows << QStringLiteral("(error) ") + QString::fromUtf8(sqlite3_errmsg(db));
        } else {
            while (sqlite3_step(st) == SQLITE_ROW) rows << RowAsText(st);
        }
        sqlite3_finalize(st);
        rows.sort();
        out.insert(t, rows);
    }
    sqlite3_close(db);
    return out;
}

// The rows of one query on a file, as text, sorted; whole-number parameters.
inline QStringList FileQueryRows(const QString& path, const QString& sql, const QList<qint64>& params = {})
{
    QStringList rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        rows << QStringLiteral("(error) ") + QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        for (int i = 0; i < params.size(); ++i) sqlite3_bind_int64(st, i + 1, params.at(i));
        while (sqlite3_step(st) == SQLITE_ROW) rows << RowAsText(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    rows.sort();
    return rows;
}

// Runs statements on a file outside the program (a change made behind its back).
inline QString ExecOnFile(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    QString error;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        char* message = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK)
            error = QString::fromUtf8(message ? message : "error");
        sqlite3_free(message);
    }
    sqlite3_close(db);
    return error;
}

// The first differences of two dumps, for a failure message (empty when equal).
inline QString FirstDifferences(const QMap<QString, QStringList>& a, const QMap<QString, QStringList>& b, int limit = 10)
{
    QStringList out;
    QStringList tables = a.keys();
    for (const QString& t : b.keys())
        if (!tables.contains(t)) tables << t;
    for (const QString& t : tables) {
        if (out.size() >= limit) break;
        const QStringList& x = a.value(t);
        const QStringList& y = b.value(t);
        if (x == y) continue;
        for (const QString& r : x)
            if (!y.contains(r) && out.size() < limit) out << t + QStringLiteral(" only before: ") + r;
        for (const QString& r : y)
            if (!x.contains(r) && out.size() < limit) out << t + QStringLiteral(" only after: ") + r;
        if (x.size() != y.size() && out.size() < limit) out << t + QStringLiteral(" rows %1 -> %2").arg(x.size()).arg(y.size());
    }
    return out.join(u'\n');
}

}  // namespace fendle::test
