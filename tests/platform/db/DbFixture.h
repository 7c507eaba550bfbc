#pragma once
// A small input/master pair for the database layer's tests, written with the
// raw SQLite API so the layer is tested against files it did not make.

#include "platform/db/Db.h"
#include "support/TestEnv.h"

#include <QString>

namespace fendle::test {

// Creates a database file with the given role and DDL/DML script.
void MakeDbFile(const QString& path, DbRole role, const QString& script);

struct SmallSet {
    TempFolder tmp;
    QString inputPath, masterPath;
    std::shared_ptr<DbWorkspace> ws;
    std::shared_ptr<Database> input, master;
    SmallSet();
    ~SmallSet();
};

// Rows of a recordset as "a|b;c|d" (Null as <Null>), for table-driven checks.
QString RowsText(Recordset& rs);

}  // namespace fendle::test
