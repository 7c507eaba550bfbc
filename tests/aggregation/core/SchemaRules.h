#pragma once
// The conventions of the report tables (output database) and of the copies
// (aggregation database), checked on a database file with the SQLite C API:
// each breach is one line of text naming the table and the rule.

#include <QString>
#include <QStringList>

namespace fendle::test {

// Report tables ("T_…" but the report list): 業務コード INTEGER; 出力順, when
// present, INTEGER; an index led by 業務コード; unique keys only over
// 業務コード alone; every NOT NULL column but 業務コード has a DEFAULT.
QStringList OutputSchemaBreaches(const QString& path);

// Copies ("T_…" tables; the version table is the file's own): 業務コード INTEGER NOT NULL and leading an index; no AutoNumber, no
// primary key and no unique index (rows are overwritten in place).
QStringList CopySchemaBreaches(const QString& path);

}  // namespace fendle::test
