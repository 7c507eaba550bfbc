/*
 * Fills the shared register window with what is particular to plants: the column table, the
 * district and species lists, the cells a row must have, and the columns on show. Flora and
 * base-map projects share this one class, so flora() and damBaseMap() are asked again at each use
 * and pick the query, the checks and the layout from the current project and edition. The two list
 * loaders only read, and both return false when their recordset can't be opened.
 */
#include "entry/plants/PlantSpecimenRegister.h"

#include "entry/common/ResultGrid.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/InputChecks.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"

namespace fendle {

namespace {

using RC = RegisterColumn;

// The order here is a contract with the Column enum in the header, which counts from 1: the third
// entry is ColSpecies, the 23rd is ColId. An entry added or moved here needs the same change
// there, or CheckRow and ApplyLayout will work on the wrong cells.
std::vector<RegisterColumn> plantColumns()
{
    return {
        {RC::Text, QStringLiteral("保管番号"), QStringLiteral("保管No."), 8, 30, true},
        {RC::Text, QStringLiteral("標本番号"), QStringLiteral("標本No."), 10.38, 30},
        {RC::Species, QStringLiteral("種名"), QStringLiteral("和名"), 20, 160},
        {RC::District, QStringLiteral("地区番号"), QStringLiteral("地区番号"), 15},
        {RC::River, QStringLiteral("河川コード"), QStringLiteral("河川名"), 15},
        {RC::Text, QStringLiteral("採集地の地名"), QStringLiteral("採集地の地名"), 18.25, 60},
        {RC::Text, QStringLiteral("緯度"), QStringLiteral("緯度"), 10.87, 50},
        {RC::Text, QStringLiteral("経度"), QStringLiteral("経度"), 10.87, 50},
        {RC::Date, QStringLiteral("採集年月日1"), QStringLiteral("採集年月日"), 12},
        {RC::Date, QStringLiteral("採集年月日2"), QStringLiteral("採集終了年月日"), 12, 0, true},
        {RC::Staff, QStringLiteral("採集者氏名"), QStringLiteral("採集者氏名"), 20},
        {RC::StaffOrg, QStringLiteral("採集者所属"), QStringLiteral("採集者所属"), 20},
        {RC::Staff, QStringLiteral("同定者氏名"), QStringLiteral("同定者氏名"), 20},
        {RC::StaffOrg, QStringLiteral("同定者所属"), QStringLiteral("同定者所属"), 20},
        {RC::Date, QStringLiteral("同定年月日1"), QStringLiteral("同定年月日"), 13.25},
        {RC::Date, QStringLiteral("同定年月日2"), QStringLiteral("同定終了年月日"), 13.25, 0, true},
        {RC::Text, QStringLiteral("備考"), QStringLiteral("備考"), 18.75, 50},
        {RC::Place, QStringLiteral("整列番号"), QStringLiteral("整列番号"), 0, 0, true},
        {RC::Layer, QStringLiteral("目録階層コード"), QStringLiteral("目録階層コード"), 0, 0, true},
        {RC::Code, QStringLiteral("種コード"), QStringLiteral("種コード"), 0, 0, true},
        {RC::Text, QStringLiteral("標本の形式"), QStringLiteral("標本の形式"), 12.5, 60},
        {RC::Text, QStringLiteral("保管場所"), QStringLiteral("保管場所"), 13.88, 100, true},
        {RC::Id, QStringLiteral("標本ID"), QStringLiteral("標本ID"), 0, 0, true},
    };
}

}  // namespace

Syo_Hyo_Kanri::Syo_Hyo_Kanri(QWidget* parent)
    : SpecimenRegisterForm(QStringLiteral("Syo_Hyo_Kanri"), QStringLiteral("標本管理表"), QStringLiteral("T_植物標本管理表"), plantColumns(), parent)
{
    ShowTitlePictures(DataFormTitleArray());
    // The Delete key empties a line's district or river (a change of the line).
    SetClearOnDeleteCells(SS1, [this](int col, int) { return col == ColumnOf(RC::District) || col == ColumnOf(RC::River); });
}

// Kind 1 is flora; every other kind is handled as a base-map project.
bool Syo_Hyo_Kanri::flora() const { return CurrentGyomu.種別コード == 1; }
bool Syo_Hyo_Kanri::damBaseMap() const { return AppConfig.Systemflag == 1 && !flora(); }

void Syo_Hyo_Kanri::ApplyLayout()
{
    // Each column gets the result of a test instead of a plain "hide", so running this again for
    // another project also brings columns back. Dam with flora hides columns 5 and 22; dam with
    // base map hides 5, 6, 7, 8, 15 and 21 and shows 22; a river project hides only 22 of these.
    const bool dam = AppConfig.Systemflag == 1;
    setWindowTitle(GetBunyaDisplayName() + (dam ? QStringLiteral("標本管理一覧表") : QStringLiteral("標本管理表")));
    for (int c : {int(ColPlace), int(ColLatitude), int(ColLongitude), int(ColIdentDate), int(ColForm)}) SetColumnHidden(c, damBaseMap());
    SetColumnHidden(ColRiver, dam);
    SetColumnHidden(ColKeep, !damBaseMap());
}

bool Syo_Hyo_Kanri::LoadDistricts(std::vector<RegisterDistrict>& districts)
{
    // UNION drops a row only when all three fields agree. A district stored alike in both base-map
    // tables is listed once, but with a different 地区番号 in each it is listed twice.
    const QString sql = flora() ? QStringLiteral("SELECT 調査地区, 地区番号, 河川コード FROM T_植物相調査地区 WHERE 業務コード = ? ORDER BY 調査地区")
                                : QStringLiteral("SELECT 調査地区, 地区番号, 河川コード FROM T_植物組成調査地区 WHERE 業務コード = ? "
                                                 "UNION SELECT 調査地区, 地区番号, 河川コード FROM T_植生断面調査地区 WHERE 業務コード = ? "
                                                 "ORDER BY 調査地区, 地区番号, 河川コード");
    const Value project(static_cast<int>(SurveyContext.業務コード));
    SqlParams params = {project};
    // The base-map query has two placeholders, one for each half of the UNION, so the project code
    // is bound twice.
    if (!flora()) params.push_back(project);
    RecordsetPtr rs;
    if (!OpenRecordset(flora() ? QStringLiteral("T_植物相調査地区") : QStringLiteral("T_植物組成調査地区"), rs, sql, false, kRsReadOnly, params)) return false;
    for (; !rs->Eof(); rs->MoveNext())
        districts.push_back({rs->Fields(QStringLiteral("地区番号")).StrOr(), rs->Fields(QStringLiteral("調査地区")).LngOr(0),
                             rs->Fields(QStringLiteral("河川コード")).LngOr(0)});
    CloseRecordset(rs);
    return true;
}

bool Syo_Hyo_Kanri::FetchNames(QStringList& names)
{
    // Every species name of the project's composition, flora and cross-section results, once.
    const QString sql = QStringLiteral(
        "SELECT R.種名 FROM T_植物組成調査結果 AS R INNER JOIN T_植物組成調査設定 AS S ON R.調査設定ID = S.調査設定ID WHERE S.業務コード = ? "
        "UNION SELECT R.種名 FROM T_植物相調査結果 AS R INNER JOIN T_植物相調査設定 AS S ON R.調査設定ID = S.調査設定ID WHERE S.業務コード = ? "
        "UNION SELECT R.種名 FROM T_植生断面調査結果 AS R INNER JOIN T_植生断面調査回 AS K ON R.調査断面ID = K.調査断面ID WHERE K.業務コード = ? "
        "ORDER BY 1");
    // The same project code fills the three placeholders, one for each joined result table.
    const Value project(static_cast<int>(SurveyContext.業務コード));
    RecordsetPtr rs;
    if (!OpenRecordset(QStringLiteral("T_植物相調査結果"), rs, sql, false, kRsReadOnly, {project, project, project})) return false;
    // UNION still leaves one row for null names and one for empty ones, so blanks are dropped
    // here.
    for (; !rs->Eof(); rs->MoveNext())
        if (const QString name = rs->Fields(0).StrOr(); !name.isEmpty()) names << name;
    CloseRecordset(rs);
    return true;
}

// The checks run from left to right and stop at the first failure. A district is demanded only of
// flora rows. The dam base-map register skips the identifier and its date, whose column
// ApplyLayout hides there: a demand for it would block the row on a cell the user can't see.
bool Syo_Hyo_Kanri::CheckRow(int r)
{
    if (!CheckGridTextLength(SS1, ColSpecimen, r, true) || !CheckGridTextLength(SS1, ColSpecies, r, true)) return false;
    if (flora() && !CheckGridTextLength(SS1, ColDistrict, r, true)) return false;
    if (!CheckRequiredDate(ColDate, r) || !CheckGridRequired(SS1, ColCollector, r)) return false;
    if (!damBaseMap() && (!CheckGridRequired(SS1, ColIdentifier, r) || !CheckRequiredDate(ColIdentDate, r))) return false;
    return true;
}

}  // namespace fendle
