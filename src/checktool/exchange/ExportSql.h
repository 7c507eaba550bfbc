#pragma once
// The row selection of one settings-listed table for the survey data files:
// the project's rows of an ordinary table (joined to its parent when the rows
// carry no 業務コード), or, for the literature catalog and the user's
// unlisted masters, the entries the project uses as staged while the basic
// file was written. The selection is SQL for the input database with its
// values as bound parameters (key lists as list parameters).

#include "checktool/exchange/ExportSettings.h"
#include "platform/db/Db.h"

#include <QString>
#include <array>
#include <cstdint>

namespace fendle::quandel {

struct ExportSelection {
    QString sql;
    SqlParams params;
    // Every row of the table whose own 業務コード, or its parent's through
    // the link field, is the project's (and no other row).
    bool projectRows = false;
    bool isEmpty() const { return sql.isEmpty(); }
};

// The selection of the entry's rows for project gcode. Table and column names
// are checked against the input database's catalog (an unknown name throws
// the layer's error, which the caller reports). ORDER句 is used as the
// settings give it.
ExportSelection GetExportSql(const ExportTblData& entry, int32_t gcode);

// The catalog level words by 目録階層コード (0 種 … 8 門).
const std::array<QString, 9>& CatalogLevelWords();

}  // namespace fendle::quandel
