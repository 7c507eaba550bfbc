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

#include <functional>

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

// The shipped part of a database file: its schema (tables, columns,
// indexes, views, triggers), its saved queries over several files and the
// rows of its settings tables (ShippedSettingsTables: the settings of the
// aggregation, the checks, the export and import, the table-number registry
// and the report list; the code masters, the geography, the catalog and the
// files' own バージョン情報 are the site's). Its version is a digest of the
// data folder's text of these parts; a file built marks it in the file (the
// table "_fendle_shipped", which the catalog does not list).
bool ShippedVersion(DbRole role, const QString& dataDir, QString* version, QString* error);
QStringList ShippedSettingsTables(DbRole role);
// The shipped tables whose rows are the site's: a fresh file gets them, a
// start never writes them again. Every seed file of a role is in exactly one
// of ShippedSettingsTables and this.
QStringList ShippedSiteTables(DbRole role);

// What an upgrade did and what it could not do, each a line for the user.
struct ShippedUpgradeReport {
    QStringList done;
    QStringList notDone;
};
// Brings the shipped part of a database file built before up to the data
// folder's, when the file's mark is another version (or none): the tables
// and columns it lacks are added (a stored column is never changed: one the
// schema declares otherwise is told), the indexes it lacks made, the views,
// triggers and saved queries over several files the schema names made anew
// from it, and the shipped rows of its settings tables written by their
// table's key (added where the key is missing, written over where it is
// held); rows of other keys, and every other table's rows, stay as they
// are. All of it in one transaction, each step in a savepoint: a step that
// cannot be done is undone alone and goes into report.notDone. The file is
// marked with the version only when nothing is left undone. True when the
// file stands at the version (already, or now; the mark is read again once
// the file's write lock is held, so a file another program's start brought
// up meanwhile is left alone). A file of another role is
// told; one that is no database at all is left, untold, to the open that
// follows (which tells it).
bool UpgradeDatabaseFile(const QString& path, DbRole role, const QString& dataDir, ShippedUpgradeReport& report);
// Test hook: called by UpgradeDatabaseFile after it found the file's mark
// another version's and before it takes the file's write lock (where another
// program's start may bring the file up first).
void SetUpgradeBeforeLockHookForTest(std::function<void()> hook);
// At a start of either program, before the databases open: every file of
// the settings (AppConfig) brought up (UpgradeDatabaseFile); what was done
// goes into the log, what could not be done into the log and one box.
void UpgradeDatabasesAtStart();

// A schema script with each "ALTER TABLE t ADD [COLUMN] def" whose table t the
// script itself created (unqualified, not dropped or renamed since) moved into
// that CREATE TABLE, before its table constraints. The built file has the same
// columns in the same order; other statements are kept as written.
QString FoldAddColumns(const QString& script);

}  // namespace fendle
