#pragma once
// Update stamps of the input database. Every save and deletion of survey
// data ends with MarkTableUpdated for the table it touched; the stamps in
// T_データ更新日 open the menu steps and list a project's tables for its
// deletion, WT_業務更新テーブル and WT_文献更新テーブル feed the update notices.
// Tables are known by their number in the registry テーブル名称マスタ (master
// database). No operation starts a transaction of its own: each writes
// inside a savepoint of the caller's transaction and undoes its own writes
// when it fails.

#include "foundation/DbAccess.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace fendle {

// Update kinds (更新区分).
enum UpdateKind : int {
    kUpdateData = 1,        // data of a table changed
    kUpdateChecked = 2,     // species-name check run
    kUpdateClassZero = 3,   // an event of sheet class 0 (the previous-survey catalogue)
    kUpdateAggregated = 4,  // project aggregated
};

// One row of テーブル名称マスタ.
struct TableRegistryRow {
    int32_t テーブル番号 = -1;
    int16_t 様式分類コード = 0;
    int16_t 種のチェックの有無 = 0;
    QString テーブル名称;
    QString 対応データ名;
};

// Looks a table up in the registry (sheetClass -1: any class, the first row).
// 1 found, 0 not registered (row.テーブル番号 -1), -1 the registry could not be read.
int LookupTableRegistry(const QString& tableName, TableRegistryRow& row, int sheetClass = -1);
// The registry row of a number; same results.
int LookupTableNumber(int32_t tableNo, TableRegistryRow& row);

bool MarkTableUpdated(const QString& tableName, int32_t key);
// The key MarkTableUpdated needs for a change that may touch any survey unit
// of the current project (a species rename over the whole project): -1 for
// tables with 業務コード; for T_植生断面調査結果 a cross-section of the project
// that still has rows (0 when none is left); 0 for the result tables that hang
// off a survey setting (their check counts every setting of the project).
// Empty when the tables could not be read (reported).
std::optional<int32_t> ProjectStampKey(const QString& tableName);
// Whether the current project has rows in the table; empty when the check
// could not be run (reported).
std::optional<bool> HasProjectRows(const QString& tableName, int32_t key);
bool QueueGyomuUpdate(int32_t gyomuCode, int sheetClass, int checkSetting, int32_t tableNo, int kind, bool add);
bool SetGyomuUpdate(int32_t gyomuCode, int kind, int sheetClass, int32_t tableNo, int checkSetting, bool add);
bool MarkSpeciesChecked(int32_t gyomuCode, const QString& tableName);
bool MarkAggregated(int32_t gyomuCode, int sheetClass);
bool MarkLiteratureUpdated(const QString& tableName, int32_t catalogCode, int32_t sectionId);
std::optional<bool> HasCatalogRows(const QString& tableName, int32_t catalogCode, int32_t sectionId);
// catalogCodes: comma-separated numbers.
bool SetLiteratureUpdate(const QString& catalogCodes, int checkSetting, int32_t tableNo, int kind, bool add);
bool MarkPreviousSurveyChecked(int32_t gyomuCode, const QString& tableName);
// The stamp step of the survey-unit deletions: stamps is the open, updatable
// recordset of the project's T_データ更新日 rows; the sheet class is the menu
// stage of SurveyContext; nothing is queued.
bool StampUpdateDateInSet(Recordset* stamps, const QString& tableName, int32_t key);
bool HasTableStamp(const QString& tableName, int32_t gyomuCode);

}  // namespace fendle
