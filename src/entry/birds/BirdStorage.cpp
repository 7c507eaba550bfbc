/*
 * Builds and runs the SQL for keyed rows in the input database, with table and column names given
 * by the caller and values passed as parameters. Failed writes and deletes are thrown as VbError,
 * so a caller can leave its transaction before committing.
 */
#include "entry/birds/BirdStorage.h"

#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"

namespace fendle {

namespace {

// Joins the key columns in the order given, so the parameters must follow that order too. Two
// columns A and B give "A = ? AND B = ?".
QString keyWhere(const QStringList& keyColumns)
{
    QStringList parts;
    for (const QString& c : keyColumns) parts << c + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" AND "));
}

}  // namespace

// Only a zero-length text becomes Null; one made of blanks is stored as it is.
Value BirdTextOrNull(const QString& text) { return text.isEmpty() ? Value() : Value(text); }

bool BirdRowExists(const QString& table, const QStringList& keyColumns, const SqlParams& key)
{
    return vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE ") + keyWhere(keyColumns), key)) > 0;
}

void WriteBirdRow(const QString& table, const QStringList& keyColumns, const SqlParams& key, const QStringList& columns,
                  const SqlParams& values, const QStringList& addedColumns, const SqlParams& addedValues)
{
    long written = 0;
    if (!BirdRowExists(table, keyColumns, key)) {
        // The parameters below are appended in this same order: key, added, then ordinary columns.
        // With 4 key columns, 1 added and 13 ordinary ones there are 18 names, hence one "?"
        // followed by 17 repeats.
        const QStringList all = keyColumns + addedColumns + columns;
        SqlParams params = key;
        params.insert(params.end(), addedValues.begin(), addedValues.end());
        params.insert(params.end(), values.begin(), values.end());
        written = AppDb.InputDb->Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + all.join(QStringLiteral(", ")) +
                                             QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(all.size() - 1) + QStringLiteral(")"),
                                         params);
    } else {
        QStringList sets;
        for (const QString& c : columns) sets << c + QStringLiteral(" = ?");
        // In an UPDATE the SET placeholders come before those of the WHERE, so here the values
        // precede the key, the reverse of the insert. The added columns are left untouched.
        SqlParams params = values;
        params.insert(params.end(), key.begin(), key.end());
        written = AppDb.InputDb->Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                                             QStringLiteral(" WHERE ") + keyWhere(keyColumns),
                                         params);
    }
    // A save that wrote no row is a failure, not a success.
    if (written != 1) throw VbError(3021, table + QStringLiteral("の行を書き込めませんでした。"));
}

void DeleteBirdRows(const QString& table, const QString& where, const SqlParams& params, int32_t stampKey)
{
    if (!DeleteRecords(table, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + where, -1, true, stampKey, params))
        throw VbError(3021, table + QStringLiteral("を削除できませんでした。"));
}

}  // namespace fendle
