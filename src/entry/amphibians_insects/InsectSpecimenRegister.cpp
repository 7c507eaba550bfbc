/*
 * Turns the shared register window into either the amphibian or the insect specimen register. The
 * constructor passes the base class a form name, caption, table and column list chosen by the
 * twin, and the overrides then supply that twin's districts, species names, headings and row
 * checks. Queries are limited to the project held in SurveyContext, while AppConfig.Systemflag
 * decides which columns are visible and checked. Cells are addressed by number, so the column
 * order built here has to agree with the Column enum, DateColumn() and CountColumn() of the class.
 */
#include "entry/amphibians_insects/InsectSpecimenRegister.h"

#include "foundation/DbAccess.h"
#include "foundation/InputChecks.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"

namespace fendle {

namespace {

using RC = RegisterColumn;

// An entry's place in the vector, counted from 1, is its grid column. Eight leading entries and
// five for dates and counts put 採集者氏名 at 14, which is ColCollector, for both twins. Adding or
// removing an entry shifts every later enum value.
std::vector<RegisterColumn> animalRegisterColumns(AnimalSpecimenRegister::Twin twin)
{
    const bool insects = twin == AnimalSpecimenRegister::Twin::Insects;
    const QString act = insects ? QStringLiteral("採集") : QStringLiteral("捕獲");
    // The first text of an entry is the same for both twins; only the second, the heading, changes
    // between 採集 and 捕獲.
    std::vector<RegisterColumn> dates = {
        {RC::Date, QStringLiteral("採集年月日1"), insects ? QStringLiteral("採集年月日") : QStringLiteral("捕獲年月日"), 12},
        {RC::Date, QStringLiteral("採集年月日2"), insects ? QStringLiteral("調査終了年月日") : QStringLiteral("捕獲終了年月日"), 12, 0, true},
    };
    std::vector<RegisterColumn> counts = {
        {RC::Count, QStringLiteral("個体数"), QStringLiteral("個体数"), 7},
        {RC::Count, QStringLiteral("雌"), QStringLiteral("雌"), 5},
        {RC::Count, QStringLiteral("雄"), QStringLiteral("雄"), 5},
    };
    std::vector<RegisterColumn> cols = {
        {RC::Text, QStringLiteral("保管番号"), QStringLiteral("保管No."), 8, 30},
        {RC::Text, QStringLiteral("標本番号"), QStringLiteral("標本No."), 10, 30},
        {RC::Species, QStringLiteral("種名"), insects ? QStringLiteral("分類群又は種名") : QStringLiteral("和名"), 20, 160},
        {RC::District, QStringLiteral("地区番号"), QStringLiteral("地区番号"), 12},
        {RC::DistrictRiver, QStringLiteral("河川コード"), QStringLiteral("河川名"), 14},
        {RC::Text, QStringLiteral("採集地の地名"), act + QStringLiteral("地の地名"), 18, 60},
        {RC::Text, QStringLiteral("緯度"), QStringLiteral("緯度"), 10, 50},
        {RC::Text, QStringLiteral("経度"), QStringLiteral("経度"), 10, 50},
    };
    // The insect register lists the counts before the dates.
    const auto& first = insects ? counts : dates;
    // Insects get counts in 9 to 11 and dates in 12 and 13; amphibians get dates in 9 and 10 and
    // counts in 11 to 13. DateColumn() and CountColumn() repeat these numbers and must change with
    // this order.
    const auto& second = insects ? dates : counts;
    cols.insert(cols.end(), first.begin(), first.end());
    cols.insert(cols.end(), second.begin(), second.end());
    const std::vector<RegisterColumn> rest = {
        {RC::Staff, QStringLiteral("採集者氏名"), act + QStringLiteral("者氏名"), 16},
        {RC::StaffOrg, QStringLiteral("採集者所属"), act + QStringLiteral("者所属"), 16},
        {RC::Staff, QStringLiteral("同定者氏名"), QStringLiteral("同定者氏名"), 16},
        {RC::StaffOrg, QStringLiteral("同定者所属"), QStringLiteral("同定者所属"), 16},
        {RC::Date, QStringLiteral("同定年月日1"), QStringLiteral("同定年月日"), 12},
        {RC::Date, QStringLiteral("同定年月日2"), QStringLiteral("同定終了年月日"), 12, 0, true},
        {RC::Text, QStringLiteral("備考"), QStringLiteral("備考"), 18, 50},
        {RC::Place, QStringLiteral("整列番号"), QStringLiteral("整理番号"), 0, 0, true},
        {RC::Layer, QStringLiteral("目録階層コード"), QStringLiteral("目録階層コード"), 0, 0, true},
        {RC::Code, QStringLiteral("種コード"), QStringLiteral("種コード"), 0, 0, true},
        {RC::Text, QStringLiteral("標本の形式"), QStringLiteral("標本の形式"), 12, 60},
        {RC::Id, QStringLiteral("標本ID"), QStringLiteral("標本ID"), 0, 0, true},
    };
    cols.insert(cols.end(), rest.begin(), rest.end());
    return cols;
}

}  // namespace

AnimalSpecimenRegister::AnimalSpecimenRegister(Twin twin, QWidget* parent)
    : SpecimenRegisterForm(twin == Twin::Amphibians ? QStringLiteral("Ryo_Hyo_Kanri") : QStringLiteral("Kon_Hyo_Kanri"),
                           twin == Twin::Amphibians ? QStringLiteral("両爬哺標本管理表") : QStringLiteral("昆虫標本管理表"),
                           twin == Twin::Amphibians ? QStringLiteral("T_両爬哺標本管理表") : QStringLiteral("T_昆虫標本管理表"), animalRegisterColumns(twin), parent),
      twin_(twin)
{
    ShowTitlePictures(DataFormTitleArray());
}

void AnimalSpecimenRegister::ApplyLayout()
{
    const bool dam = AppConfig.Systemflag == 1;
    const bool insects = twin_ == Twin::Insects;
    if (dam) setWindowTitle(insects ? QStringLiteral("昆虫標本管理一覧表") : QStringLiteral("両爬哺標本管理一覧表"));
    else setWindowTitle(insects ? QStringLiteral("昆虫標本管理表") : QStringLiteral("両爬哺標本管理表"));
    SS1->SetHeaderText(0, ColSpecies, dam ? QStringLiteral("分類群・種名") : insects ? QStringLiteral("分類群又は種名") : QStringLiteral("和名"));
    // Hiding leaves the column numbers as they are, so the enum stays valid. CheckRow skips
    // ColStorage under the same flag, because nobody could fill a cell that is not shown.
    SetColumnHidden(ColStorage, dam);
    SetColumnHidden(ColRiver, dam);
}

bool AnimalSpecimenRegister::LoadDistricts(std::vector<RegisterDistrict>& districts)
{
    const QString table = twin_ == Twin::Amphibians ? QStringLiteral("T_両爬哺調査地区") : QStringLiteral("T_昆虫調査地区");
    RecordsetPtr rs;
    // The project's districts in table order, as the other groups' registers list them.
    if (!OpenRecordset(table, rs, QStringLiteral("SELECT 調査地区, 地区番号, 河川コード FROM ") + table + QStringLiteral(" WHERE 業務コード = ?"), false,
                       kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード))}))
        return false;
    // Rows are appended to the caller's vector. A Null district number arrives as empty text, a
    // Null district or river code as 0.
    for (; !rs->Eof(); rs->MoveNext())
        districts.push_back({rs->Fields(QStringLiteral("地区番号")).StrOr(), rs->Fields(QStringLiteral("調査地区")).LngOr(0),
                             rs->Fields(QStringLiteral("河川コード")).LngOr(0)});
    CloseRecordset(rs);
    return true;
}

// Insects use the shared reader over a single result table; amphibians need their own query
// because their species come from two result tables with different conditions.
bool AnimalSpecimenRegister::FetchNames(QStringList& names)
{
    const Value project(static_cast<int>(SurveyContext.業務コード));
    if (twin_ == Twin::Insects) return ReadResultSpeciesNames({QStringLiteral("T_昆虫調査結果")}, QStringLiteral("T_昆虫調査設定"), SurveyContext.業務コード, names);
    // Every trap species, and the field-sign species without a specimen mark, each once.
    const QString sql = QStringLiteral(
        "SELECT R.種名 FROM T_両爬哺調査設定 AS S INNER JOIN T_両爬哺調査結果T AS R ON S.調査設定ID = R.調査設定ID WHERE S.業務コード = ? "
        "UNION SELECT F.種名 FROM T_両爬哺調査設定 AS S INNER JOIN T_両爬哺調査結果F AS F ON S.調査設定ID = F.調査設定ID "
        "WHERE S.業務コード = ? AND F.標本の有無 = 0 ORDER BY 1");
    // Each half of the UNION has its own project parameter, hence project is passed twice. UNION
    // itself drops names found in both halves, and ORDER BY 1 sorts the merged list by name.
    RecordsetPtr rs;
    names.clear();
    if (!OpenRecordset(QStringLiteral("T_両爬哺調査結果T"), rs, sql, false, kRsReadOnly, {project, project})) return false;
    // Null names read as empty text and are left out. The list was emptied before the query, so a
    // failed open returns false with no old names in it.
    for (; !rs->Eof(); rs->MoveNext())
        if (const QString name = rs->Fields(0).StrOr(); !name.isEmpty() && !names.contains(name)) names << name;
    CloseRecordset(rs);
    return true;
}

// The checks run in column order except for the date, and the first one that fails ends the row's
// check, so a single cell is reported at a time.
bool AnimalSpecimenRegister::CheckRow(int r)
{
    if (AppConfig.Systemflag != 1 && !CheckGridTextLength(SS1, ColStorage, r, true)) return false;
    for (int c : {int(ColSpecimen), int(ColSpecies), int(ColDistrict)})
        if (!CheckGridTextLength(SS1, c, r, true)) return false;
    // The collection date stands in column 9 or 12 depending on the twin, so it is asked for
    // through DateColumn() and has no enum value.
    if (!CheckRequiredDate(DateColumn(), r)) return false;
    if (!CheckGridRequired(SS1, ColCollector, r) || !CheckGridRequired(SS1, ColIdentifier, r)) return false;
    return CheckRequiredDate(ColIdentDate, r);
}

}  // namespace fendle
