#pragma once
// Builds a fresh database set (schema and shipped rows) from the text
// sources under data/: data/schema/<db>.sql (SQLite DDL: tables, indexes,
// views of one file), data/schema/<db>.linked.sql (saved queries that join
// tables of several files, in Jet SQL; stored in the file and created as
// TEMP views by the database layer when the file is opened with its links)
// and data/seed/<db>/<table>.csv (UTF-8, header row of column names, an
// empty field is Null).
//
// Where data/ is found (FindDataFolder): $FENDLE_DATA_DIR when set; else the
// "data" folder beside the programs (the build copies data/ there); else the
// source tree's data/ (FENDLE_SOURCE_DIR) for programs run from a build tree
// that was not copied.

#include "platform/db/Database.h"

#include <QString>

namespace fendle {

// "Input.mdb", "Output.mdb", "Syukei.mdb", "Master.mdb", "Mokuroku.mdb".
QString DatabaseFileName(DbRole role);
// The five roles in the order input, output, aggregation, master, catalog.
QList<DbRole> DatabaseRoles();

QString FindDataFolder();

// Creates one database file (it must not exist) from the schema and seed of
// its role. On failure the partly written file is removed.
bool BuildDatabaseFile(const QString& path, DbRole role, const QString& dataDir, QString* error);
// Creates the five files in folder (created when missing); existing files are
// left alone unless overwrite is true. Each file is built beside its name and
// all are put in place together once built (os::PlaceSet, named after the
// input file): the files it replaces stay until every new one is in place and
// on the disk, and a build cut off is undone or completed by the next build
// (RecoverDatabaseSet, which it runs first; so does the next start of
// either program). Returns false at the first failure, every file then as
// it was; true when the files are in place, with *error holding the
// warning (os::PlacedNotSyncedText) when the disk did not confirm them.
bool BuildDatabaseSet(const QString& folder, const QString& dataDir, bool overwrite, QString* error);
// Resolves a placement of the files of folder that a build cut off.
bool RecoverDatabaseSet(const QString& folder, QString* error);

// Adds a table of the shipped schema to a database of a set built before the
// table existed, by the schema's own definition (data/schema/<db>.sql and
// its pieces, from FindDataFolder), so the table has one definition only.
// True when the table is there afterwards.
bool AddShippedTable(Database& db, const QString& table, QString* error);

// A schema script with each "ALTER TABLE t ADD [COLUMN] def" whose table t the
// script itself created (unqualified, not dropped or renamed since) moved into
// that CREATE TABLE, before its table constraints. The built file has the same
// columns in the same order; other statements are kept as written.
QString FoldAddColumns(const QString& script);

}  // namespace fendle
