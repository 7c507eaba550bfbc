#pragma once
// Table-by-table checks of a project's survey data as the entry forms leave
// it: keys that hold the unit tree together, map link keys, entry-order
// numbers, catalog codes resolved by the species-name check, and the update
// stamps of every table written. The sample survey's tests and the large-
// project generator's tests run the same checks, so neither can drift from
// what the forms write.

#include "platform/db/Db.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>

namespace fendle::test {

// Rows of every input table that belong to the project: by its 業務コード,
// through its survey setting (調査設定ID) or its previous-survey catalogue
// entry (カタログコード) of the edition. Tables without such rows are left out.
std::map<QString, long> ProjectRowCounts(Database& in, int32_t project, bool dam);

// Rows of a table that belong to the project (see above); -1 for a table
// that has no tie to a project.
long ProjectRows(Database& in, const QString& table, int32_t project, bool dam);

// The breaches of the conventions, one line each ("table: what"); empty when
// the project keeps them all. group is the project's 分野コード, dam the edition.
// The keys and map link keys are those of the fish unit tree; a group whose
// entry lands adds the rules of its own tree there. Entry order, catalog
// codes and stamps are read from tables, settings and the registry and hold
// for every group.
QStringList CheckSurveyKeys(Database& in, int32_t project, bool dam);
QStringList CheckMapLinkKeys(Database& in, int32_t project, bool dam);
QStringList CheckEntryOrder(Database& in, int32_t project, bool dam);
QStringList CheckCatalogCodes(Database& in, int32_t project, int group, bool dam);
QStringList CheckUpdateStamps(Database& in, int32_t project, int group, bool dam);
// All of them.
QStringList CheckSurveyTables(Database& in, int32_t project, int group, bool dam);

// The coded values of the project's rows that the survey data file set names
// from a master (the export's name rules of one code field) and that no row
// of that master holds, one line per table, field and code. Left out of
// CheckSurveyTables: the sample survey keeps a few codes its windows offer
// from older lists.
QStringList CheckMasterCodes(Database& in, int32_t project, bool dam);

// The rows of a query as texts, cells joined by "|" and Null shown "NULL".
QStringList RowTexts(Database& in, const QString& sql, const SqlParams& params = {});

// The columns that hold a value in at least one of the project's rows of a table.
QStringList FilledColumns(Database& in, const QString& table, int32_t project, bool dam);

}  // namespace fendle::test
