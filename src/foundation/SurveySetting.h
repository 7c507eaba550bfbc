#pragma once
// Survey-setting rows: the one row per survey unit (project, district,
// round, spot or collection) that the method and result rows of every group
// point at through 調査設定ID. The result and method forms find or create the
// row of the unit held in SurveyContext and let it go once nothing uses it.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace fendle {

// The setting table of a group (group 3: flora unless composition is asked for).
QString SurveySettingTable(int group, bool plantComposition = false);

// Finds the setting row of SurveyContext's unit, adds it when there is none
// (and stamps the setting table), and leaves its 調査設定ID in SurveyContext.
// settingTable chooses between T_植物相調査設定 and T_植物組成調査設定 for the
// plant group; the other groups pass an empty name. False after a reported
// failure (SurveyContext then keeps its previous ID).
bool FindOrCreateSurveySetting(const QString& settingTable);

// The tables whose rows use a setting of the group, for the variant the name
// selects ("T_魚類調査結果_ダム湖", "T_底生調査結果_ダム湖", or the plant
// setting table).
QStringList SurveySettingUsers(int group, const QString& variantName);

// The keys of one survey unit as a form that works under it keeps them:
// two forms of a project can be open together and share SurveyContext, so
// each keeps its own unit and puts it back before it reads or writes under it.
struct SurveyUnitKeys {
    int32_t 調査地区 = 0;
    int32_t 調査回 = 0;
    int32_t 箇所番号 = 0;             // spot, or the collection number
    int32_t 底生調査区分コード = 0;   // benthic units: the kind
    int32_t コドラート番号 = 0;       // and the quadrat, or the water-area class
    int32_t 調査設定ID = 0;           // the unit's setting; 0 while none was found
    // The unit's keys into SurveyContext, with its setting unless keysOnly
    // (a setting still to be found by FindOrCreateSurveySetting).
    void Enter(bool keysOnly = false) const;
};

// Removes the setting row SurveyContext's 調査設定ID names once no method or
// result row uses it. A using table that cannot be read counts as using it:
// the row stays and the result is false.
bool DeleteEmptySurveySetting(const QString& tableName);

}  // namespace fendle
