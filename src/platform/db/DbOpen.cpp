/*
 * Opens the file, then sets both sqlite3_db_config options and reads each back through on, so a
 * connection on which either did not take effect is reported as SQLITE_ERROR.
 */
#include "platform/db/DbOpen.h"

#include <sqlite3.h>

namespace fendle::db {

int OpenConnection(const QString& path, int flags, sqlite3** db)
{
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), db, flags, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_extended_result_codes(*db, 1);
    int on = 0;
    if (sqlite3_db_config(*db, SQLITE_DBCONFIG_DEFENSIVE, 1, &on) != SQLITE_OK || on != 1) return SQLITE_ERROR;
    if (sqlite3_db_config(*db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &on) != SQLITE_OK || on != 0) return SQLITE_ERROR;
    return SQLITE_OK;
}

}  // namespace fendle::db
