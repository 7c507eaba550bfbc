#pragma once
// Deletion of survey data with everything that hangs below it: one query's
// rows (DeleteRecords), a survey unit (district, round, spot, collection,
// cross-section round, fishery-survey entry) with its settings, methods and
// results, and a whole project. Every deletion restamps the tables it
// touched and runs in one transaction (a savepoint inside the caller's).

#include "platform/db/Database.h"

#include <QString>
#include <cstdint>

namespace fendle {

// Survey-unit levels of DeleteSurveyUnitCascade.
enum CascadeLevel : int {
    kLevelDistrict = 1,
    kLevelRound = 2,
    kLevelSpot = 3,
    kLevelCollection = 4,
    kLevelCrossSection = 5,
    kLevelFishery = 6,
};

// Deletes the rows of query (a SELECT on the input database, "?" bound to
// params): the first rowLimit rows, or all with -1; then MarkTableUpdated
// (tableName, stampKey). A failure offers "処理を再実行しますか？" when askRetry
// is set; declined, or when the query cannot be opened, everything is rolled
// back and the result is false.
bool DeleteRecords(const QString& tableName, const QString& query, int rowLimit, bool askRetry, int32_t stampKey,
                   const SqlParams& params = {});

// Deletes the one row of query (a SELECT on tableName in the input database,
// "?" bound to params) whose rowid is rowId, then MarkTableUpdated
// (tableName, stampKey), in one transaction: rows named by a number others
// may share (a list written elsewhere) go one by one. False, nothing
// changed, when the row is not among them or a step failed (its box shown).
bool DeleteRecordById(const QString& tableName, const QString& query, const SqlParams& params, qint64 rowId, int32_t stampKey);

// Deletes one survey unit and everything below it. district, round and spot
// are -1 for "all"; at level 6 district carries the 整理番号. variant: plants
// 0 flora, else composition; amphibians 0 trap line, else field-sign line.
// The insect and plankton rounds take their collection-number series of
// 未掲載採番 with them (a collection alone leaves it).
bool DeleteSurveyUnitCascade(int groupCode, int32_t gyomuCode, int level, int district, int round, int spot,
                             int variant);

// Deletes the tables a project's stamps list (with their cascades), its
// header row, its queue rows, its stamps and its aggregation record.
bool DeleteProject(int32_t gyomuCode, int itemCode);
// Staff list, literature summaries, bird results of the project's own
// settings, previous-survey catalogue entries with their data.
bool DeleteProjectRecords(int32_t gyomuCode, int itemCode);
// Dam-edition tables of the fish, benthic and bird groups.
bool DeleteProjectDamTables(int32_t gyomuCode, int itemCode);
// Water-area and structure tables of the environment base map.
bool DeleteProjectWaterAreaTables(int32_t gyomuCode, int itemCode);

// The whole deletion of a project as the project dialog runs it, in one
// transaction: DeleteProject, DeleteProjectRecords, in the dam edition
// DeleteProjectDamTables, and for item 32 DeleteProjectWaterAreaTables. Any
// failure rolls everything back and leaves the project whole.
bool DeleteWholeProject(int32_t gyomuCode, int itemCode);

}  // namespace fendle
