#pragma once
// SQL the data-access layer refuses to run (a trigger that makes a step of a
// save fail), run on a database file past the program's layer.

#include "platform/db/Database.h"

#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace fendle::test {

inline void RunRawSql(const Database& db, const QString& sql)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.Name().toUtf8().constData(), &raw), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, &err);
    const QString why = err ? QString::fromUtf8(err) : QString();
    sqlite3_free(err);
    sqlite3_close(raw);
    ASSERT_EQ(rc, SQLITE_OK) << why.toStdString();
}

}  // namespace fendle::test
