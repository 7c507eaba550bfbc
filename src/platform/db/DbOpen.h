#pragma once
// The one way the system opens a connection on a database file (the
// layer's workspaces, the building, upgrading and compacting of the
// database set, the map check): a file may come from elsewhere (an earlier
// data folder, a survey data file set), so its schema is not trusted.

#include <QString>

struct sqlite3;

namespace fendle::db {

// Opens path with sqlite3_open_v2(flags) and, before anything reads the
// file, sets the connection's defensive settings, which every file attached
// to it shares:
// - SQLITE_DBCONFIG_DEFENSIVE on: no statement writes the schema table or
//   the file's pages directly, switches the rollback journal off or sets the
//   schema's version (what could corrupt the file on purpose);
// - trusted_schema off: the file's views, triggers, CHECK and DEFAULT
//   expressions, indexes and generated columns call only functions marked
//   innocuous (every function the layer registers is: dbtext), and use only
//   virtual tables marked so; the program's own statements are not limited.
// Extended result codes are on. The SQLite result code; *db as
// sqlite3_open_v2 leaves it (the caller closes it, also on failure).
int OpenConnection(const QString& path, int flags, sqlite3** db);

}  // namespace fendle::db
