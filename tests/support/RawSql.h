#pragma once
// A statement the program's SQL adapter does not take (a trigger that makes
// a write fail), run on its own connection to the open input file.

#include "foundation/SharedState.h"
#include "platform/db/Database.h"

#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace fendle::test {

inline void RawInputSql(const QString& sql)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(AppDb.InputDb->Name().toUtf8().constData(), &raw), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, &err);
    const QString why = err ? QString::fromUtf8(err) : QString();
    sqlite3_free(err);
    sqlite3_close(raw);
    ASSERT_EQ(rc, SQLITE_OK) << why.toStdString();
}

}  // namespace fendle::test
