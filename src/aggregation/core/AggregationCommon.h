#pragma once
// What every part of the aggregation run shares: the run's own state (the
// "data found" flag, the numbering-exception count, the name cache of the
// collect phase), the log writer, the error box of the aggregation code and
// the recordset routines of the run record.

#include "foundation/DbAccess.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace fendle {

class WorkspaceTransaction;

// State of one aggregation run; reset when a run starts.
struct AggregationRunState {
    // Set when the collect phase copies a row or the catalogue step reads or
    // writes one; chooses the closing text of the run.
    bool SyukeiDataFound = false;
    // Numbering exceptions of the run (loaded by the catalogue numbering).
    bool NumberingExceptionsLoaded = false;
    int NumberingExceptionCount = 0;
    // Master names looked up during the run, by table, columns and values.
    QHash<QString, QString> MasterNames;
    // The same by name column and code values (the copy's quick path).
    QHash<QString, QString> NamesByColumn;
    // The project's important-species categories (code, abbreviation) in code
    // order, read once per run; valid when ImportantCategoriesRead is set.
    bool ImportantCategoriesRead = false;
    QList<QPair<int32_t, QString>> ImportantCategories;
    // The species categories of the identification records, read once per
    // run: the project's important-species list (first row per level and
    // code: 特定種区分, 特定種区分名), the alien category of each species
    // (official and the user's, the lowest code) and the category names.
    bool JyuyoSyuRead = false;
    int32_t JyuyoSyuProject = 0;
    QHash<QString, QPair<QString, QString>> JyuyoSyuByTaxon;
    bool GairaiSyuRead = false;
    QHash<int32_t, int32_t> GairaiCodeBySpecies;
    QHash<int32_t, QString> GairaiNameByCode;

    // The vegetation master lookups of the base-map sheets (colours,
    // display codes and names by lookup and codes), read once per run;
    // a lookup whose table could not be opened is not kept.
    QHash<QString, QStringList> VegetationLookups;
    // Set when a step could not read or write what it needs and went on with
    // a value in place of the one it could not read (SyuError,
    // MarkSyuRunFailed): the step then commits nothing more and the run ends
    // as stopped after it. Cleared as each step of the run begins.
    bool Failed = false;
    void reset() { *this = AggregationRunState{}; }
};

// The program's run state.
AggregationRunState& SyukeiRun();

// Appends a line to the program's log (AppLog) when there is one.
void SyuLog(const QString& text);
// A step of the run that could not read or write what it needs: "Error: "
// and the text go to the log (after indent blanks), and the run is marked
// failed (its commits are refused, its result is -1). MarkSyuRunFailed marks
// it after an error box said why.
void SyuError(const QString& text, int indent = 0);
void MarkSyuRunFailed();
// The commit of a transaction of the run: refused (rolled back, false) when
// the run is marked failed; a failing commit throws as WorkspaceTransaction's.
bool SyuCommit(WorkspaceTransaction& tx);

// The error box of the aggregation code: "エラーが発生しました！！", the table
// name, the error's message and the text, each after two line breaks;
// titled with the main window's caption (the application's name when no main
// window is open). Callers pass vbCritical (OK) or vbCritical | vbYesNo.
// Returns the answer.
int ShowSyuError(int buttons, const QString& name, const QString& text, const ErrInfo* err = nullptr);

// Opens a recordset for the run record: mode "R" read-only, "U" exclusive for
// writing. A recordset already in rs is kept and reported as open. On an
// error ShowSyuError asks "処理を再実行しますか？" (askRetry) and tries again on
// Yes, or shows the error with OK; false when the recordset is not open.
bool OpenSyuRecordset(Database* db, const QString& label, RecordsetPtr& rs, const QString& sql, bool askRetry,
                      const QString& mode, const SqlParams& params = {});
// False when the recordset has no rows; next false moves to the first row,
// next true to the following one (false at the end); then true while a row
// is current.
bool NextSyuRecord(Recordset* rs, bool next);

}  // namespace fendle
