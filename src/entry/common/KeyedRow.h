#pragma once
// Writing one unit's row of an entry table by its key, inside the caller's
// transaction: the row found by the key columns is updated, or added with
// its key (and the columns given only to a new row, such as a map link key)
// when there is none. Column names come from the caller's code; every value
// is bound. A table that cannot be opened, or a write that touches no row,
// throws VbError, so a save never reports success for nothing written.

#include "platform/db/Database.h"

#include <QStringList>
#include <functional>

namespace fendle {

struct KeyedRow {
    QString table;
    QStringList keyColumns;
    SqlParams key;
    QStringList columns;
    SqlParams values;
};

// True when the row was added, false when it was updated. newRowColumns
// gives the columns and values written only when the row is added (called
// only then).
bool WriteKeyedRow(const KeyedRow& row, const std::function<void(QStringList& columns, SqlParams& values)>& newRowColumns = {});

}  // namespace fendle
