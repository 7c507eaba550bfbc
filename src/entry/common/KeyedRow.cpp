/*
 * Looks a row up by its key and then updates or inserts it, building both statements from the
 * column lists of the KeyedRow. Values are bound by position, so each column list and its value
 * list must have the same length and order.
 */
#include "entry/common/KeyedRow.h"

#include "foundation/DbAccess.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"

namespace fendle {

bool WriteKeyedRow(const KeyedRow& row, const std::function<void(QStringList& columns, SqlParams& values)>& newRowColumns)
{
    // Key columns A and B give " WHERE A = ? AND B = ?"; at least one key column is needed.
    const QString where = QStringLiteral(" WHERE ") + row.keyColumns.join(QStringLiteral(" = ? AND ")) + QStringLiteral(" = ?");
    RecordsetPtr rs;
    if (!OpenRecordset(row.table, rs, QStringLiteral("SELECT * FROM ") + row.table + where, false, kRsReadOnly, row.key))
        throw VbError(3021, row.table + QStringLiteral("を開けませんでした。"));
    const bool exists = !rs->Eof();
    CloseRecordset(rs);
    Database& db = *AppDb.InputDb;
    long written = 0;
    if (exists) {
        // The SET placeholders stand before those of the WHERE, so the key values go last.
        SqlParams p = row.values;
        p.insert(p.end(), row.key.begin(), row.key.end());
        written = db.Execute(QStringLiteral("UPDATE ") + row.table + QStringLiteral(" SET ") + row.columns.join(QStringLiteral(" = ?, ")) +
                                 QStringLiteral(" = ?") + where,
                             p);
    } else {
        QStringList cols = row.keyColumns;
        SqlParams p = row.key;
        // The callback must append as many values as columns, or the later ones shift.
        if (newRowColumns) newRowColumns(cols, p);
        cols += row.columns;
        p.insert(p.end(), row.values.begin(), row.values.end());
        QStringList marks;
        for (qsizetype i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
        written = db.Execute(QStringLiteral("INSERT INTO ") + row.table + QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                 marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                             p);
    }
    // Exactly one row has to be written: a key that matches two rows fails here too.
    if (written != 1) throw VbError(3021, row.table + QStringLiteral("の行を書き込めませんでした。"));
    return !exists;
}

}  // namespace fendle
