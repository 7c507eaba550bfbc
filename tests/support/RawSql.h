#pragma once
// A statement the program's SQL adapter does not take (a trigger that makes
// a write fail, a column dropped), run on its own connection to the open
// input file or any database file; a query read the same way.

#include "foundation/SharedState.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>

namespace fendle::test {

// Statements run on their own connection to the database file at path.
inline void RawFileSql(const QString& path, const QString& sql)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK) << path.toStdString();
    char* err = nullptr;
    const int rc = sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, &err);
    const QString why = err ? QString::fromUtf8(err) : QString();
    sqlite3_free(err);
    sqlite3_close(raw);
    ASSERT_EQ(rc, SQLITE_OK) << why.toStdString();
}

inline void RawInputSql(const QString& sql) { RawFileSql(AppDb.InputDb->Name(), sql); }

// The rows of a query on the file at path, each its columns joined by "|"
// (Null as "-"); one row "error: …" when it cannot be run.
inline QStringList RawFileRows(const QString& path, const QString& sql)
{
    sqlite3* raw = nullptr;
    QStringList out;
    if (sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(raw);
        return {QStringLiteral("error: cannot open ") + path};
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(raw, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        out << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(raw));
    } else {
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList cells;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const unsigned char* t = sqlite3_column_text(st, c);
                cells << (t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QStringLiteral("-"));
            }
            out << cells.join(u'|');
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(raw);
    return out;
}

// Every row of every table of a database file, read past the program's
// layer, each row its table's name and its values joined by U+001F (Null as
// "NULL"); empty when the file cannot be opened.
inline std::multiset<QString> EveryRowOfFile(const QString& path)
{
    std::multiset<QString> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    QStringList tables;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const QString& t : tables) {
        if (sqlite3_prepare_v2(db, QStringLiteral("SELECT * FROM \"%1\"").arg(t).toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) continue;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList r{t};
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                r << (sqlite3_column_type(st, c) == SQLITE_NULL ? QStringLiteral("NULL") : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
            out.insert(r.join(u'\x1f'));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

}  // namespace fendle::test
