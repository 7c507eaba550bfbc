/*
 * Defines the fish specimen register as a column table plus a few overrides on
 * SpecimenRegisterForm. The table ties database fields to grid columns, and the overrides adjust
 * the layout, supply the project's districts and species names, and check a row's input. The dam
 * edition, Systemflag 1, differs in three places that have to stay in step: the layout, the
 * species source and the row check.
 */
#include "entry/fish/FishSpecimenSheet.h"

#include "entry/common/ResultGrid.h"
#include "foundation/DbAccess.h"
#include "foundation/InputChecks.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"

namespace fendle {

namespace {

using RC = RegisterColumn;

// Each entry gives the kind of column, the database field and then the caption. Field and caption
// often differ, as with 採集地の地名 shown as 捕獲地の地名, so rewording a caption must leave the field name
// alone.
std::vector<RegisterColumn> fishColumns()
{
    // Dates are text cells of 10 characters, checked as dates at the save.
    return {
        {RC::Text, QStringLiteral("保管番号"), QStringLiteral("保管No."), 8, 30},
        {RC::Text, QStringLiteral("標本番号"), QStringLiteral("標本No."), 8, 30},
        {RC::Species, QStringLiteral("種名"), QStringLiteral("和名"), 16, 160},
        {RC::District, QStringLiteral("地区番号"), QStringLiteral("地区番号"), 8},
        {RC::DistrictRiver, QStringLiteral("河川コード"), QStringLiteral("河川名"), 10},
        {RC::Text, QStringLiteral("採集地の地名"), QStringLiteral("捕獲地の地名"), 14, 60},
        {RC::Text, QStringLiteral("緯度"), QStringLiteral("緯度"), 10, 50},
        {RC::Text, QStringLiteral("経度"), QStringLiteral("経度"), 10, 50},
        {RC::Date, QStringLiteral("採集年月日1"), QStringLiteral("捕獲開始年月日"), 12, 10},
        {RC::Date, QStringLiteral("採集年月日2"), QStringLiteral("捕獲終了年月日"), 12, 10, true},
        {RC::Count, QStringLiteral("個体数"), QStringLiteral("個体数"), 6},
        {RC::Count, QStringLiteral("雌"), QStringLiteral("雌"), 5},
        {RC::Count, QStringLiteral("雄"), QStringLiteral("雄"), 5},
        {RC::Staff, QStringLiteral("採集者氏名"), QStringLiteral("捕獲者氏名"), 12},
        {RC::StaffOrg, QStringLiteral("採集者所属"), QStringLiteral("捕獲者所属"), 14},
        {RC::Staff, QStringLiteral("同定者氏名"), QStringLiteral("同定者氏名"), 12},
        {RC::StaffOrg, QStringLiteral("同定者所属"), QStringLiteral("同定者所属"), 14},
        {RC::Date, QStringLiteral("同定年月日1"), QStringLiteral("同定開始年月日"), 12, 10},
        {RC::Date, QStringLiteral("同定年月日2"), QStringLiteral("同定終了年月日"), 12, 10, true},
        {RC::Text, QStringLiteral("備考"), QStringLiteral("備考"), 16, 50},
        {RC::Place, QStringLiteral("整列番号"), QStringLiteral("整列番号"), 5, 0, true},
        {RC::Layer, QStringLiteral("目録階層コード"), QStringLiteral("目録階層コード"), 8, 0, true},
        {RC::Code, QStringLiteral("種コード"), QStringLiteral("種コード"), 8, 0, true},
        {RC::Text, QStringLiteral("標本の形式"), QStringLiteral("標本の形式"), 12, 60},
        {RC::Id, QStringLiteral("標本ID"), QStringLiteral("標本ID"), 6, 0, true},
    };
}

}  // namespace

Gyo_Hyo_Kanri::Gyo_Hyo_Kanri(QWidget* parent)
    : SpecimenRegisterForm(QStringLiteral("Gyo_Hyo_Kanri"), QStringLiteral("魚類標本管理表"), QStringLiteral("T_魚類標本管理表"), fishColumns(), parent)
{
}

// Runs on the finished grid, since it rewrites header cells of SS1. The two start-date columns
// lose the word 開始 from their captions in both editions, while the title and species caption
// change only for dams.
void Gyo_Hyo_Kanri::ApplyLayout()
{
    const bool dam = AppConfig.Systemflag == 1;
    if (dam) {
        setWindowTitle(QStringLiteral("魚類標本管理一覧表"));
        SS1->SetHeaderText(0, ColSpecies, QStringLiteral("分類群・種名"));
    }
    SS1->SetHeaderText(0, ColCatchDate, QStringLiteral("捕獲年月日"));
    SS1->SetHeaderText(0, ColIdentDate, QStringLiteral("同定年月日"));
    // Storage number and river name are shown only in the river edition. CheckRow skips the
    // storage number under the same condition, so change both together.
    SetColumnHidden(ColStorage, dam);
    SetColumnHidden(ColRiver, dam);
}

// Appends the open project's districts to the list without clearing it first. False means the
// query could not be opened; a project with no districts still gives true and adds nothing.
bool Gyo_Hyo_Kanri::LoadDistricts(std::vector<RegisterDistrict>& districts)
{
    RecordsetPtr rs;
    if (!OpenRecordset(QStringLiteral("T_魚類調査地区"), rs, QStringLiteral("SELECT 地区番号, 調査地区, 河川コード FROM T_魚類調査地区 WHERE 業務コード = ?"), true,
                       kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード))}))
        return false;
    // The values follow the member order of RegisterDistrict. District and river code are both
    // read as numbers with 0 as the fallback, so swapping them would still compile.
    for (; !rs->Eof(); rs->MoveNext())
        districts.push_back({rs->Fields(QStringLiteral("地区番号")).StrOr(), rs->Fields(QStringLiteral("調査地区")).LngOr(0),
                             rs->Fields(QStringLiteral("河川コード")).LngOr(0)});
    CloseRecordset(rs);
    return true;
}

bool Gyo_Hyo_Kanri::FetchNames(QStringList& names)
{
    // The species of the project's fish results (dam edition: the lake results too), one row per name.
    QStringList tables = {QStringLiteral("T_魚類調査結果")};
    if (AppConfig.Systemflag == 1) tables << QStringLiteral("T_魚類調査結果_ダム湖");
    return ReadResultSpeciesNames(tables, QStringLiteral("T_魚類調査設定"), SurveyContext.業務コード, names);
}

// Checks stop at the first failure, so their order decides which problem is met first: texts,
// dates, people, then the identification period.
bool Gyo_Hyo_Kanri::CheckRow(int r)
{
    // In the dam edition this column is hidden, and a failure here would block the row on a cell
    // the user cannot see.
    if (AppConfig.Systemflag != 1 && !CheckGridTextLength(SS1, ColStorage, r, true)) return false;
    for (int c : {int(ColSpecimen), int(ColSpecies), int(ColDistrict)})
        if (!CheckGridTextLength(SS1, c, r, true)) return false;
    // The capture date may be unknown: checked as a date when filled. The
    // identification date is required.
    if (!CheckGridDateCell(SS1, ColCatchDate, r, false) || !CheckRequiredDate(ColIdentDate, r)) return false;
    // Both names must be filled; their organisations are not checked here.
    if (!CheckGridRequired(SS1, ColCollector, r) || !CheckGridRequired(SS1, ColIdentifier, r)) return false;
    // Comes last so that the identification start date has already passed its own check when it is
    // compared with the end date.
    return CheckGridPeriod(SS1, r, ColIdentDate, true, ColIdentDateEnd, false, true);
}

}  // namespace fendle
