#pragma once
// Small pieces the bird storage routines share, all inside the caller's
// transaction: a unit's row written (key columns and the columns given only
// when the row is added), a delete step that throws when it fails, and the
// Null of an empty text.

#include "platform/db/Db.h"

#include <QString>
#include <QStringList>

namespace fendle {

Value BirdTextOrNull(const QString& text);

// Updates the row of table whose keyColumns equal key, or adds it with the
// key, the addedColumns/addedValues and the columns/values. Throws VbError
// unless exactly one row was written.
void WriteBirdRow(const QString& table, const QStringList& keyColumns, const SqlParams& key, const QStringList& columns,
                  const SqlParams& values, const QStringList& addedColumns = {}, const SqlParams& addedValues = {});

// Whether the row of table with keyColumns equal to key exists.
bool BirdRowExists(const QString& table, const QStringList& keyColumns, const SqlParams& key);

// DeleteRecords of "SELECT * FROM table WHERE where" with the retry question
// and the stamp key; throws VbError when it fails.
void DeleteBirdRows(const QString& table, const QString& where, const SqlParams& params, int32_t stampKey);

}  // namespace fendle
