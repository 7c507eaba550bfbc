/*
 * Fills combo boxes and grid combo cells from cached master lists, from the river list by water
 * system, and from queries on the project's rivers and seasons. Combo items carry their code as
 * item data, but grid cells get texts only, so further functions translate between a position and
 * a river code by building the same list again. That holds while the source rows and their order
 * stay the same between filling and translating. A database error shows no message from here and
 * leaves the list short or empty.
 */
#include "foundation/ComboFillers.h"

#include "foundation/DbAccess.h"
#include "foundation/GeoLists.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/TrackingCommon.h"
#include "platform/db/Recordset.h"
#include "platform/ui/SpreadGrid.h"

#include <QComboBox>
#include <QStringList>
#include <vector>

namespace fendle {

namespace {

// Qt keeps the second argument under its default user role, so currentData() returns the code of
// the chosen item.
void add(QComboBox* combo, const QString& text, int32_t code) { combo->addItem(text, QVariant(static_cast<int>(code))); }

// The master lists count from 1, and UBound is the last valid index, hence the loop bounds used
// throughout.
void fillCodes(QComboBox* combo, const MasterList<MasterCodeRecord>& list)
{
    if (!combo) return;
    combo->clear();
    for (int i = 1; i <= UBound(list); ++i) add(combo, list[i].Name, list[i].Code);
}

int contextGroup() { return GroupDigit(SurveyContext.分野コード); }

struct ProjectRiverRow {
    int32_t code = 0;
    QString text;  // the river's name, or its code when RiverList lacks it
};

// The project's river rows in 整列番号 order; false when they cannot be read.
bool projectRiverRows(std::vector<ProjectRiverRow>& rows)
{
    rows.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(QStringLiteral("T_調査対象河川流域"), rs,
                           QStringLiteral("SELECT 河川コード From T_調査対象河川流域 Where 業務コード = ? ORDER BY 整列番号"), true, kRsReadOnly,
                           {Value(static_cast<int>(CurrentGyomu.業務コード))}))
            return false;
        while (!rs->Eof()) {
            ProjectRiverRow r;
            r.code = rs->Fields(0).LngOr(0);
            // A river that RiverList lacks keeps its place under its code. Dropping it would shift
            // the later positions that GetProjectRiverCode and FindProjectRiverIndex count by.
            r.text = QString::number(r.code);
            for (int i = 1; i <= UBound(RiverList); ++i)
                if (RiverList[i].河川Index == r.code) {
                    r.text = RiverList[i].河川名;
                    break;
                }
            rows.push_back(r);
            rs->MoveNext();
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError&) {
        // Rows read before the error stay in the vector. The two fillers ignore the result and
        // list them, while the two position functions test it.
        CloseRecordset(rs);
        return false;
    }
}

// -1 stands for the water system of the current project.
int32_t systemOrProject(int32_t waterSystem) { return waterSystem == -1 ? CurrentGyomu.水系コード : waterSystem; }

// The list's 水系コード is text and is compared as a number, so "081" and "81" are the same system;
// text that is no number counts as 0. The result points into RiverList and must not be kept across
// a reload of it.
std::vector<const RiverEntry*> riversOfSystem(int32_t waterSystem)
{
    std::vector<const RiverEntry*> out;
    const int32_t ws = systemOrProject(waterSystem);
    for (int i = 1; i <= UBound(RiverList); ++i)
        if (static_cast<int32_t>(RiverList[i].水系コード.trimmed().toLongLong()) == ws) out.push_back(&RiverList[i]);
    return out;
}

// The grouping lists a season once even when several periods of the project use it. The combo is
// cleared before the table name is tested, so an empty name leaves it empty. The project here
// comes from SurveyContext, whereas the river queries use CurrentGyomu.
void fillProjectSeasons(QComboBox* combo, const QString& periodTable)
{
    if (!combo) return;
    combo->clear();
    if (periodTable.isEmpty()) return;
    RecordsetPtr rs;
    try {
        const QString t = CheckedInputTable(periodTable);
        const QString sql = QStringLiteral(
                                "SELECT 季節マスタ.季節, 季節マスタ.季節コード FROM %1 INNER JOIN 季節マスタ ON %1.季節コード = 季節マスタ.季節コード "
                                "WHERE %1.業務コード = ? GROUP BY 季節マスタ.季節, 季節マスタ.季節コード ORDER BY 季節マスタ.季節コード")
                                .arg(t);
        if (!OpenRecordset(QStringLiteral("季節マスタ"), rs, sql, true, kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード))}))
            return;
        while (!rs->Eof()) {
            add(combo, rs->Fields(0).StrOr(), rs->Fields(1).LngOr(0));
            rs->MoveNext();
        }
        CloseRecordset(rs);
    } catch (const VbError&) {
        CloseRecordset(rs);
    }
}

}  // namespace

void FillWeatherCombo(QComboBox* combo) { fillCodes(combo, MasterCacheLists.天候マスタ); }

// Season codes are split at 10: group 4 gets 11 and above, every other group gets codes up to and
// including 10.
void FillSeasonCombo(QComboBox* combo)
{
    if (!combo) return;
    combo->clear();
    const bool birds = contextGroup() == 4;
    const auto& list = MasterCacheLists.季節マスタ;
    for (int i = 1; i <= UBound(list); ++i)
        if (birds ? list[i].Code > 10 : list[i].Code <= 10) add(combo, list[i].Name, list[i].Code);
}

void FillBankCombo(QComboBox* combo) { fillCodes(combo, MasterCacheLists.左右岸マスタ); }
void FillRiverFormCombo(QComboBox* combo) { fillCodes(combo, MasterCacheLists.河川形態マスタ); }
void FillPhotoKindCombo(QComboBox* combo) { fillCodes(combo, MasterCacheLists.写真区分マスタ); }
void FillDamAreaCombo(QComboBox* combo) { fillCodes(combo, MasterCacheLists.ダム湖環境エリア区分マスタ); }

void FillBedMaterialCombo(QComboBox* combo)
{
    if (!combo) return;
    combo->clear();
    const int group = contextGroup();
    const auto& list = MasterCacheLists.河床材料マスタ;
    for (int i = 1; i <= UBound(list); ++i) {
        const RiverbedMaterialRecord& r = list[i];
        bool use = false;
        // Each material has a flag for groups 1 to 6; any other group, such as 7, leaves the combo
        // empty.
        switch (group) {
        case 1: use = r.利用_魚; break;
        case 2: use = r.利用_底; break;
        case 3: use = r.利用_植; break;
        case 4: use = r.利用_鳥; break;
        case 5: use = r.利用_両; break;
        case 6: use = r.利用_昆; break;
        default: use = false;
        }
        if (use) add(combo, r.河床材料, r.河床材料コード);
    }
}

// The two kinds trade places for group 2: kind 0 with group 2 and kind 1 with group 4 both list
// dam-lake areas, and the opposite pairs list river areas. The group is the caller's argument, not
// that of SurveyContext. Any other kind leaves the combo empty.
void FillDamAreaComboByKind(QComboBox* combo, int kind, int group)
{
    if (!combo) return;
    combo->clear();
    if (kind != 0 && kind != 1) return;
    // Flag1: river areas, Flag2: dam-lake areas. The benthic form lists the
    // dam lake first.
    const bool damLake = group == 2 ? kind == 0 : kind == 1;
    const auto& list = MasterCacheLists.ダム湖環境エリア区分マスタ;
    for (int i = 1; i <= UBound(list); ++i)
        if (damLake ? list[i].Flag2 : list[i].Flag1) add(combo, list[i].Name, list[i].Code);
}

// Shows the class name alone, so classes that differ only in 植生基本細分類名 read alike and are told
// apart by their code.
void FillVegetationClassNameCombo(QComboBox* combo)
{
    if (!combo) return;
    combo->clear();
    const auto& list = MasterCacheLists.植生基本分類マスタ;
    for (int i = 1; i <= UBound(list); ++i) add(combo, list[i].植生基本分類名, list[i].植生基本分類コード);
}

void FillVegetationClassCombo(QComboBox* combo)
{
    if (!combo) return;
    combo->clear();
    const auto& list = MasterCacheLists.植生基本分類マスタ;
    for (int i = 1; i <= UBound(list); ++i) {
        const VegetationClassRecord& r = list[i];
        // The brackets appear only when there is a finer name: "A" with "b" gives "A(b)", and "A"
        // without one stays "A".
        const QString text = r.植生基本細分類名.isEmpty() ? r.植生基本分類名 : r.植生基本分類名 + QLatin1Char('(') + r.植生基本細分類名 + QLatin1Char(')');
        add(combo, text, r.植生基本分類コード);
    }
}

void FillProjectSeasonCombo(QComboBox* combo)
{
    // The order is the group number, with group g at index g - 1, so a table moved in this list
    // would serve the wrong group. Groups outside 1 to 7 pass an empty name and get an empty
    // combo.
    static const QStringList tables = {QStringLiteral("T_魚類時期設定"), QStringLiteral("T_底生時期設定"), QStringLiteral("T_植物時期設定"),
                                       QStringLiteral("T_鳥類時期設定"), QStringLiteral("T_両爬哺時期設定"), QStringLiteral("T_昆虫時期設定"),
                                       QStringLiteral("T_プランクトン時期設定")};
    const int g = contextGroup();
    fillProjectSeasons(combo, g >= 1 && g <= 7 ? tables.at(g - 1) : QString());
}

// Two groups have a dam-lake period table here; for the others the combo is just cleared.
void FillProjectSeasonComboDam(QComboBox* combo)
{
    const int g = contextGroup();
    fillProjectSeasons(combo, g == 1   ? QStringLiteral("T_魚類時期設定_ダム湖")
                              : g == 2 ? QStringLiteral("T_底生時期設定_ダム湖")
                                       : QString());
}

void FillProjectRiverCombo(QComboBox* combo)
{
    if (!combo) return;
    combo->clear();
    std::vector<ProjectRiverRow> rows;
    projectRiverRows(rows);
    for (const ProjectRiverRow& r : rows) add(combo, r.text, r.code);
}

void SetRiverComboCell(SpreadGrid* grid, int col, int row)
{
    if (!grid) return;
    std::vector<ProjectRiverRow> rows;
    projectRiverRows(rows);
    QStringList names;
    for (const ProjectRiverRow& r : rows) names << r.text;
    // The list call names no cell, so column and row have to be set before it. Items are separated
    // by tabs and carry no code; GetProjectRiverCode turns a position back into one.
    grid->SetCol(col);
    grid->SetRow(row);
    grid->SetTypeComboBoxList(names.join(QLatin1Char('\t')));
}

// A position outside the list is pulled to its nearest end: with three rivers, -1 gives the first
// and 5 the third. "0" is returned when there are no rivers or they could not be read.
QString GetProjectRiverCode(int position)
{
    std::vector<ProjectRiverRow> rows;
    if (!projectRiverRows(rows) || rows.empty()) return QStringLiteral("0");
    const size_t i = position < 0 ? 0 : std::min(static_cast<size_t>(position), rows.size() - 1);
    return QString::number(rows[i].code);
}

// The position counts from 0 in 整列番号 order. -1 means either that the river is not in the project
// or that the rows could not be read.
int FindProjectRiverIndex(int32_t riverCode)
{
    std::vector<ProjectRiverRow> rows;
    if (!projectRiverRows(rows)) return -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].code == riverCode) return static_cast<int>(i);
    return -1;
}

void FillRiverComboBySystem(QComboBox* combo, int32_t waterSystem)
{
    if (!combo) return;
    combo->clear();
    for (const RiverEntry* r : riversOfSystem(waterSystem)) add(combo, r->河川名, r->河川Index);
}

void SetRiverComboCellBySystem(SpreadGrid* grid, int col, int32_t waterSystem, int row)
{
    if (!grid) return;
    QStringList names;
    for (const RiverEntry* r : riversOfSystem(waterSystem)) names << r->河川名;
    grid->SetCol(col);
    grid->SetRow(row);
    grid->SetTypeComboBoxList(names.join(QLatin1Char('\t')));
}

// riverIndex is left as it was when the position is out of range, so the caller has to set it
// beforehand.
void GetRiverIndexAt(int position, int32_t waterSystem, int32_t& riverIndex)
{
    const auto rivers = riversOfSystem(waterSystem);
    if (position >= 0 && position < static_cast<int>(rivers.size())) riverIndex = rivers[static_cast<size_t>(position)]->河川Index;
}

// The reverse of GetRiverIndexAt. position keeps its old value when the system has no such river,
// so the caller must start it with a value that means "not found".
void FindRiverPosition(int32_t riverIndex, int32_t waterSystem, int& position)
{
    const auto rivers = riversOfSystem(waterSystem);
    for (size_t i = 0; i < rivers.size(); ++i)
        if (rivers[i]->河川Index == riverIndex) {
            position = static_cast<int>(i);
            return;
        }
}

// Group 3 covers two kinds of survey, told apart by 種別コード, and Systemflag picks the wording of the
// second. Any other 種別コード there, like an unknown group, gives an empty name.
QString GetBunyaDisplayName()
{
    switch (GroupDigit(CurrentGyomu.分野コード)) {
    case 1: return QStringLiteral("魚類");
    case 2: return QStringLiteral("底生動物");
    case 3:
        if (CurrentGyomu.種別コード == 1) return QStringLiteral("植物");
        if (CurrentGyomu.種別コード == 2)
            return AppConfig.Systemflag == 1 ? QStringLiteral("ダム湖環境基図作成調査") : QStringLiteral("河川環境基図作成調査");
        return QString();
    case 4: return QStringLiteral("鳥類");
    case 5: return QStringLiteral("両生類・爬虫類・哺乳類");
    case 6: return QStringLiteral("陸上昆虫類");
    case 7: return QStringLiteral("動植物プランクトン");
    default: return QString();
    }
}

}  // namespace fendle
