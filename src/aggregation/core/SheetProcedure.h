#pragma once
// The sheet-procedure pattern of the edit phase: one report table of the
// output database (OutputDb) rebuilt from a table or saved query of the
// aggregation database (SyukeiDb) for one project. The project's target rows
// are walked in their order and overwritten in place, rows are added at the
// end and the surplus deleted; every target column that the source also has
// is copied, the numbering column counts the rows from 1. Variants are
// parameters: the dam edition's union with the "_ダム湖" twin of the source,
// clear-then-append, progress and cancel off, computed columns through the
// row hooks, a source of the master database copied into a table that holds
// it for every project. Table names are checked against their database
// before use; the project code is a bound parameter.
//
// Shared operations of the edit phase live here too: the progress line of a
// report table (ShowHensyuProgress) and the deletion of a project's rows
// (Hensyu_DeleteTable).

#include "platform/db/Recordset.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace fendle {

// The database a sheet's source is read from.
enum class SheetSourceDb { Syukei, Master };

struct SheetProcedure {
    QString tag;                 // the procedure's name in its log lines
    QString source;              // table or saved query of SyukeiDb
    QString sourceLabel;         // the name in the source's failure line; empty: source
    QString sourceOrder;         // ORDER BY columns of the source ("業務コード,整列番号")
    QString target;              // report table of OutputDb
    QString targetLabel;         // the name in the target's failure line; empty: target
    QString targetOrder = QStringLiteral("業務コード,出力順");
    QString numberColumn = QStringLiteral("出力順");  // or 横出力順; empty: rows keep their numbers
    bool damUnion = false;       // dam edition: the source's rows and those of source + "_ダム湖"
    bool progress = true;        // start text, line per row, cancel check, completion line; off: unseen
    bool clearFirst = false;     // delete the project's rows first, then only append
    SheetSourceDb sourceDb = SheetSourceDb::Syukei;
    // The target holds one set of rows for every project (a master's rows):
    // neither side is limited to the project, both are read in their stored
    // order unless an order is given.
    bool wholeTable = false;
};

// Called for each row in AddNew or Edit of the target: before the shared
// columns are copied (the numbering column is already set) and after. n is
// the row's number from 1. A hook may raise VbError: the procedure then
// fails with -1 after the error box.
using SheetRowHook = std::function<void(Recordset& source, Recordset& target, long n)>;

// 1 done, 0 cancelled (progress on only), -1 error (open failures logged,
// other errors shown).
int RunSheetProcedure(int32_t code, const SheetProcedure& p, const SheetRowHook& before = {},
                      const SheetRowHook& after = {});

// The progress label of a report table ("T_文献概要記録票" gives
// "文献概要記 - 票", "T_底生動物_同定結果記録票_1" gives "底生動物_同定結果記録票 - 1")
// and the progress text for a count (-1: the start) and a period (0: none).
QString HensyuProgressLabel(const QString& table);
QString HensyuProgressText(const QString& table, long count, long period);
// Shows the text in the progress window; false when the user has cancelled.
bool ShowHensyuProgress(const QString& table, long count, long period);

// The log line of a table or query that could not be opened: "Error: [table]のOpenに失敗しました。 <tag>"
// (SyuError: the run is marked failed).
void LogHensyuOpenFailure(const QString& table, const QString& tag);

// Opens the project's rows of an OutputDb table for appending ("SELECT * …
// WHERE 業務コード = ?", the name checked); false after the open-failure line
// under the tag.
bool OpenHensyuTarget(int32_t code, const QString& table, std::unique_ptr<Recordset>& rs, const QString& tag);

// Deletes the project's rows of an OutputDb table: 1, or -1 after the error box.
int Hensyu_DeleteTable(int32_t code, const QString& table);

// The driver of a computed family of tables (prefix + "1" … prefix + parts):
// for each in order the progress start and the line "[table]", the project's
// rows deleted, then the table's writer (n from 1); the first result other
// than 1 is returned at once, a completed table gets its completion line.
// With a tag, a VbError raised below the driver is shown under "<tag>" and
// gives -1; without one it passes to the caller.
int RunHensyuTableFamily(int32_t code, const QString& tablePrefix, int parts,
                         const std::function<int(int n, const QString& table)>& writer, const QString& tag = {});

// The statement of a source: its project's rows, in the dam edition with
// damUnion also those of the "_ダム湖" twin, then the order. Names checked
// against db (raises VbError when one is missing).
struct SheetSourceSql {
    QString sql;
    SqlParams params;
};
SheetSourceSql SheetSourceStatement(Database& db, const QString& source, bool damUnion, const QString& order,
                                    int32_t code);
// The statement of a whole table (every project's rows), in its stored order
// unless an order is given.
SheetSourceSql WholeTableStatement(Database& db, const QString& table, const QString& order);

}  // namespace fendle
