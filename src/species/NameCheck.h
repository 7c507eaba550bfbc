#pragma once
// The species-name check of one project and group: its settings, the check
// list (place view: one entry per data row; species view: one per distinct
// name), the run (reset, clear, match, save) and the stored findings in the
// group's T_<group>種名エラーチェック情報 table.
//
// One NameCheckSession is the module state the check window and the rename
// dialog share: the mode, the context, the settings and the result table.
// Settings name tables and columns; every one of them is checked against the
// input database's schema when the settings are loaded, and every value
// goes into SQL as a bound parameter.

#include "platform/db/Db.h"
#include "species/NameCheckTypes.h"
#include "species/NameResolution.h"

#include <QString>
#include <memory>
#include <vector>

namespace fendle {

struct NameCheckSession {
    NameCheckContext context;
    std::vector<ErrCheckSetting> settings;  // ordered by TableNo
    QString resultTable;                    // T_<group>種名エラーチェック情報
};

// The check-result table of a group (1-7); empty for any other code.
QString ErrCheckResultTable(int group);

// Builds the session for the open project (mode fixed here) and loads the
// settings. False when the settings could not be loaded (error box shown).
bool InitErrCheck(NameCheckSession& session, bool literature);
bool InitErrCheck(NameCheckSession& session, const NameCheckContext& context);
bool LoadErrCheckSettings(NameCheckSession& session);

// The values of the setting's ID field in the project's rows of its parent
// table.
bool GetSettingIds(const NameCheckSession& session, const ErrCheckSetting& setting, QList<Value>& ids);

// The place-view query of one setting, with its bound project code.
struct SettingQuery {
    QString sql;
    SqlParams params;
};
SettingQuery BuildSettingQuery(const ErrCheckSetting& setting, int32_t project);

// Place labels.
QString GetTikuLabel(const NameCheckSession& session, int32_t tableNo, int32_t district);
QString GetKaiLabel(const NameCheckSession& session, int32_t tableNo, int32_t district, int32_t round);
QString GetSaisyuLabel(const NameCheckSession& session, int32_t district, int32_t round, int32_t number);

// The check list in the place view (true) or the species view.
bool LoadErrList(const NameCheckSession& session, bool placeView, std::vector<ErrCheckRow>& rows);

// The steps of a run; each writes inside the caller's transaction.
bool ResetSpeciesCodes(const NameCheckSession& session, std::vector<ErrCheckRow>& rows);
bool ClearCheckResults(const NameCheckSession& session, std::vector<ErrCheckRow>& rows, bool all);
bool SaveCheckResults(const NameCheckSession& session, std::vector<ErrCheckRow>& rows, bool placeView,
                      NameCheckProgress* progress);

// A whole run: (all-data: reset of every code,) clear of the mode's
// unhandled findings (all of them for all-data), matching and resolution,
// save of findings and codes, all in one transaction on the workspace. Any
// failure rolls everything back, leaves rows as they were and gives false.
bool RunErrCheck(const NameCheckSession& session, std::vector<ErrCheckRow>& rows, bool placeView, bool allData,
                 NameCheckProgress* progress);

}  // namespace fendle
