/*
 * Reads regions, offices, water systems, rivers, dams and plant communities into lists. Regions
 * and offices come from the master database alone; the others are read through the input database
 * by a statement that merges an official table with its table of unlisted entries. The loaders
 * build the SQL text and its parameters side by side and hand them to LoadRows, while lookups of a
 * single name or river go through RunOnRows. Four of the lists are globals, the others are vectors
 * of the caller. FindRegionName searches only what LoadRegionList has loaded, so that load comes
 * first.
 */
#include "foundation/GeoLists.h"

#include "foundation/ListLoader.h"
#include "foundation/SharedState.h"

#include <QStringList>
#include <limits>

namespace fendle {

// There is one copy of each of these four lists, so a load for one region changes what other
// readers see, and an index kept from before the load may then mean a different entry.
std::vector<RegionEntry> RegionList;
std::vector<OfficeEntry> OfficeList;
std::vector<WaterSystemEntry> WaterSystemList;
std::vector<RiverEntry> RiverList;

using namespace listload;

// Joins table names with a full-width ampersand: 水系_未掲載 and 水系マスタ give 水系_未掲載＆水系マスタ.
QString GeoLabel(const QStringList& tables) { return tables.join(u'＆'); }

namespace {

// A merged statement: official part and filter, UNION (without ALL), the
// unlisted part and filter, then the order clause.
QString Merged(const QString& official, const QString& officialFilter, const QString& unlisted,
               const QString& unlistedFilter, const QString& order = QString())
{
    // UNION matches columns by position, so both parts must select the same columns in the same
    // order, and the order clause sorts the merged rows as a whole. The flag column is False in
    // one part and True in the other, so an official and an unlisted row stay two rows even when
    // the rest is equal. Each filter brings its own WHERE, and parameters are bound for the
    // official part first, then for the unlisted one.
    return official + officialFilter + QStringLiteral(" UNION ") + unlisted + unlistedFilter + order;
}

const QString kWaterLabel = GeoLabel({QStringLiteral("水系_未掲載"), QStringLiteral("水系マスタ")});
const QString kRiverLabel = GeoLabel({QStringLiteral("河川_未掲載"), QStringLiteral("河川マスタ")});

// Unlisted rivers (and dams) stay listed while their official code is empty or Null.
const QString kRiverOpenTest = QStringLiteral(" AND (河川_未掲載.正規河川コード = '' OR 河川_未掲載.正規河川コード Is Null)");
// Both tests begin with AND, so they can only follow another condition of a WHERE. The brackets
// matter because AND binds tighter than OR: without them a row with a Null code would pass
// whatever the condition before it asked for.
const QString kDamOpenTest =
    QStringLiteral(" AND (ダムマスタ_未掲載.正規ダムコード = '' OR ダムマスタ_未掲載.正規ダムコード Is Null)");

void ReportError(const VbError& e) { ShowErrorMessage(e.info(), QString(), vbCritical, true, true); }

// Opens a statement on the input database and runs fn on its rows; 1 ran,
// 0 declined, -1 error (reported).
template <class Fn>
int RunOnRows(const QString& label, const QString& sql, const SqlParams& params, Fn fn)
{
    RecordsetPtr rs;
    // A declined open returns 0 without calling fn, so the caller's variables keep their values.
    // The callers judge this differently: GetWaterSystemName takes 0 as success,
    // GetRiverWaterSystem accepts only 1.
    if (!OpenRecordsetDb(AppDb.InputDb.get(), label, rs, sql, true, kRsReadOnly, params)) return 0;
    try {
        fn(*rs);
    } catch (const VbError& e) {
        // The error is shown here and goes no further, and the recordset is closed on this path
        // too, so a caller has only the result to look at.
        ReportError(e);
        CloseRecordset(rs);
        return -1;
    }
    CloseRecordset(rs);
    return 1;
}

// The region and water system of a river; found tells whether a row matched.
int RiverWaterSystem(int32_t riverIndex, int32_t& waterSystem, int32_t& region, bool& found)
{
    // Cleared first, so that a declined open, an error and an empty result leave it false alike.
    found = false;
    const QString official =
        QStringLiteral("SELECT 水系コード, 地整都道府県コード, False As 未掲載フラグ FROM 河川マスタ ");
    const QString unlisted = QStringLiteral(
        "SELECT 河川_未掲載.水系コード, 河川_未掲載.地整都道府県コード, True As 未掲載フラグ FROM 河川_未掲載 ");
    QString sql;
    SqlParams params;
    if (riverIndex == -1) {
        sql = Merged(official, QString(), unlisted, QStringLiteral("WHERE 正規河川コード = ''"));
    } else {
        sql = Merged(official, QStringLiteral("WHERE 河川Index = ?"), unlisted,
                     QStringLiteral("WHERE 河川_未掲載.河川Index = ?") + kRiverOpenTest);
        params = {riverIndex, riverIndex};
    }
    return RunOnRows(kRiverLabel, sql, params, [&](Recordset& rs) {
        if (rs.Eof()) return;
        // Both codes are read before either output is set, so an error in the second read leaves
        // the caller's pair as it was and not half changed.
        const int32_t w = rs.Fields(QStringLiteral("水系コード")).Lng();
        const int32_t r = rs.Fields(QStringLiteral("地整都道府県コード")).Lng();
        waterSystem = w;
        region = r;
        found = true;
    });
}

}  // namespace

bool LoadRegionList()
{
    using R = RegionEntry;
    // Regions are grouped by 管轄区分コード before their own code counts; LoadWaterSystemTable sorts its
    // rows by the same two columns first.
    return LoadRows<R>(AppDb.MasterDb.get(), QStringLiteral("地整都道府県マスタ"),
                       QStringLiteral("SELECT * FROM 地整都道府県マスタ ORDER BY 管轄区分コード, 地整都道府県コード"), {},
                       kRsReadOnly, RegionList,
                       {Code(QStringLiteral("管轄区分コード"), &R::管轄区分コード),
                        Code(QStringLiteral("地整都道府県コード"), &R::地整都道府県コード),
                        Text(QStringLiteral("地整都道府県名"), &R::地整都道府県名)}) == kLoaded;
}

bool LoadOfficeList(int32_t region)
{
    using R = OfficeEntry;
    QString sql = QStringLiteral("SELECT* FROM 事務所マスタ");
    SqlParams params;
    // -1 stands for all regions: no WHERE is added and params stays empty, so the number of values
    // still matches the number of placeholders.
    if (region != -1) {
        sql += QStringLiteral(" WHERE 地整都道府県コード = ?");
        params = {region};
    }
    return LoadRows<R>(AppDb.MasterDb.get(), QStringLiteral("事務所マスタ"), sql, params, kRsReadOnly, OfficeList,
                       {CodeOr0(QStringLiteral("地整都道府県コード"), &R::地整都道府県コード),
                        CodeOr0(QStringLiteral("部局コード"), &R::部局コード),
                        Code(QStringLiteral("事務所Index"), &R::事務所Index),
                        Text(QStringLiteral("事務所名"), &R::事務所名),
                        Strict(QStringLiteral("事務所コード"), &R::事務所コード)}) == kLoaded;
}

// An unlisted water system is taken only while its 正規水系コード is 0; once another code is entered
// there, it drops out of the merged list.
bool LoadWaterSystemList(int32_t region)
{
    using R = WaterSystemEntry;
    const QString official =
        QStringLiteral("SELECT 地整都道府県コード, 水系コード, 水系名, False As 未掲載フラグ FROM 水系マスタ ");
    const QString unlisted = QStringLiteral(
        "SELECT 水系_未掲載.地整都道府県コード, 水系_未掲載.水系コード, 水系_未掲載.水系名, True As 未掲載フラグ FROM "
        "水系_未掲載 ");
    const QString order = QStringLiteral(" ORDER BY 地整都道府県コード, 水系コード");
    QString sql;
    SqlParams params;
    if (region == -1) {
        sql = Merged(official, QString(), unlisted, QStringLiteral("WHERE 正規水系コード = 0"), order);
    } else {
        sql = Merged(official, QStringLiteral("WHERE 地整都道府県コード = ?"), unlisted,
                     QStringLiteral("WHERE 水系_未掲載.地整都道府県コード = ? AND 正規水系コード = 0"), order);
        // The region is bound once for each part of the union: region 3 gives 3, 3.
        params = {region, region};
    }
    return LoadRows<R>(AppDb.InputDb.get(), kWaterLabel, sql, params, kRsReadOnly, WaterSystemList,
                       {Code(QStringLiteral("地整都道府県コード"), &R::地整都道府県コード),
                        Code(QStringLiteral("水系コード"), &R::水系コード), Text(QStringLiteral("水系名"), &R::水系名)}) ==
           kLoaded;
}

// Unlike LoadWaterSystemList, this also takes unlisted rows whose 正規水系コード is Null, and it keeps
// the flag that tells the two kinds apart. The inner joins drop a water system whose region has no
// row in 地整都道府県マスタ.
bool LoadWaterSystemTable(std::vector<WaterSystemRow>& list, int32_t region)
{
    using R = WaterSystemRow;
    // The official part names its columns, so the trailing ORDER BY of the
    // UNION finds them by name.
    const QString official = QStringLiteral(
        "SELECT 水系マスタ.地整都道府県コード AS 地整都道府県コード, 水系マスタ.水系コード AS 水系コード, 水系マスタ.水系名 AS 水系名, "
        "地整都道府県マスタ.管轄区分コード AS 管轄区分コード, False As 未掲載フラグ FROM 水系マスタ INNER JOIN 地整都道府県マスタ ON 水系マスタ.地整都道府県コード = "
        "地整都道府県マスタ.地整都道府県コード ");
    const QString unlisted = QStringLiteral(
        "SELECT 水系_未掲載.地整都道府県コード, 水系_未掲載.水系コード, 水系_未掲載.水系名, 地整都道府県マスタ.管轄区分コード, "
        "True As 未掲載フラグ FROM 水系_未掲載 INNER JOIN 地整都道府県マスタ ON 水系_未掲載.地整都道府県コード = "
        "地整都道府県マスタ.地整都道府県コード ");
    // 管轄区分コード is not loaded into the rows, but it must stay in both selects, since a union can be
    // sorted only by columns of its result.
    const QString order = QStringLiteral(" ORDER BY 管轄区分コード, 地整都道府県コード, 水系コード");
    QString sql;
    SqlParams params;
    if (region == -1) {
        sql = Merged(official, QString(), unlisted, QStringLiteral("WHERE 正規水系コード = 0 OR 正規水系コード IS Null"),
                     order);
    } else {
        sql = Merged(official, QStringLiteral("WHERE 水系マスタ.地整都道府県コード = ?"), unlisted,
                     QStringLiteral("WHERE 水系_未掲載.地整都道府県コード = ? AND (正規水系コード = 0 OR 正規水系コード IS "
                                    "Null)"),
                     order);
        params = {region, region};
    }
    const QString label = GeoLabel({QStringLiteral("水系_未掲載"), QStringLiteral("水系マスタ"),
                                    QStringLiteral("地整都道府県マスタ")});
    // Any outcome but kFailed passes here, whereas LoadWaterSystemList insists on kLoaded.
    return LoadRows<R>(AppDb.InputDb.get(), label, sql, params, kRsReadOnly, list,
                       {Code(QStringLiteral("地整都道府県コード"), &R::地整都道府県コード),
                        Long(QStringLiteral("水系コード"), &R::水系コード), Strict(QStringLiteral("水系名"), &R::水系名),
                        Flag(QStringLiteral("未掲載フラグ"), &R::未掲載フラグ)}) != kFailed;
}

bool GetWaterSystemName(int32_t region, int32_t waterSystem, QString& name)
{
    const QString official = QStringLiteral("SELECT 水系名, False As 未掲載フラグ FROM 水系マスタ ");
    const QString unlisted = QStringLiteral("SELECT 水系_未掲載.水系名, True As 未掲載フラグ FROM 水系_未掲載 ");
    QString sql;
    SqlParams params;
    if (region == -1) {
        sql = Merged(official, QString(), unlisted, QStringLiteral("WHERE 正規水系コード = 0"));
    } else {
        sql = Merged(official, QStringLiteral("WHERE 地整都道府県コード = ? AND 水系コード = ?"), unlisted,
                     QStringLiteral("WHERE 水系_未掲載.地整都道府県コード = ? AND 水系コード = ? AND 正規水系コード = 0"));
        // The values follow the placeholders, region before water system in each part: system 12
        // in region 3 binds 3, 12, 3, 12. FilteredRivers asks for the opposite order.
        params = {region, waterSystem, region, waterSystem};
    }
    return RunOnRows(kWaterLabel, sql, params, [&](Recordset& rs) {
               // Each row overwrites name, so the last one read stands. With no row, name keeps
               // the caller's value and the call still returns true.
               for (; !rs.Eof(); rs.MoveNext()) name = rs.Fields(QStringLiteral("水系名")).Str();
           }) >= 0;
}

namespace {

const QString kRiverOfficial = QStringLiteral(
    "SELECT 水系コード, 河川コード, 河川名, 次数, 河川コード詳細, 地整都道府県コード, 河川Index, False As 未掲載フラグ FROM "
    "河川マスタ ");
const QString kRiverUnlisted = QStringLiteral(
    "SELECT 河川_未掲載.水系コード, 河川_未掲載.河川コード, 河川_未掲載.河川名, 河川_未掲載.次数, 河川_未掲載.河川コード詳細, "
    "河川_未掲載.地整都道府県コード, 河川_未掲載.河川Index, True As 未掲載フラグ FROM 河川_未掲載 ");

QString FilteredRivers(const QString& order)
{
    // Water system comes first and region second in both parts, so callers bind 12, 3, 12, 3 for
    // system 12 in region 3. Both are plain integers: swapped values raise no error, they just
    // select other rivers.
    return Merged(kRiverOfficial, QStringLiteral("WHERE 水系コード = ? AND 地整都道府県コード = ?"), kRiverUnlisted,
                  QStringLiteral("WHERE 河川_未掲載.水系コード = ? AND 河川_未掲載.地整都道府県コード = ?") +
                      kRiverOpenTest,
                  order);
}

}  // namespace

bool LoadProjectRiverList(int32_t region, int32_t waterSystem)
{
    // The region of the project's river decides when the river is found.
    int32_t foundWater = 0;
    int32_t foundRegion = 0;
    bool found = false;
    // The result can be left alone: a read error has already been shown by RunOnRows, and when no
    // river is found the list is loaded for the caller's region.
    RiverWaterSystem(CurrentGyomu.河川コード, foundWater, foundRegion, found);
    // Only the region is replaced; the water system stays the caller's. When the call names region
    // 5 and the project's river is stored under region 8, the list holds the rivers of region 8.
    if (found) region = foundRegion;

    using R = RiverEntry;
    const QString sql = FilteredRivers(QStringLiteral(" ORDER BY 河川名 ASC"));
    const SqlParams params = {waterSystem, region, waterSystem, region};
    return LoadRows<R>(AppDb.InputDb.get(), kRiverLabel, sql, params, kRsReadOnly, RiverList,
                       {Long(QStringLiteral("河川Index"), &R::河川Index),
                        Strict(QStringLiteral("水系コード"), &R::水系コード), Text(QStringLiteral("河川名"), &R::河川名),
                        Strict(QStringLiteral("河川コード"), &R::河川コード),
                        Strict(QStringLiteral("河川コード詳細"), &R::河川コード詳細)}) == kLoaded;
}

bool LoadRiverListBySystem(std::vector<RiverRow>& list, int32_t waterSystem, int32_t region)
{
    using R = RiverRow;
    const QString order = QStringLiteral("  ORDER BY 河川名 ASC");
    QString sql;
    SqlParams params;
    // Without a water system the region is not looked at either, and no values are bound.
    if (waterSystem == -1) {
        sql = Merged(kRiverOfficial, QString(), kRiverUnlisted, QStringLiteral("WHERE 河川_未掲載.正規河川コード = ''"),
                     order);
    } else {
        sql = FilteredRivers(order);
        params = {waterSystem, region, waterSystem, region};
    }
    return LoadRows<R>(AppDb.InputDb.get(), kRiverLabel, sql, params, kRsReadOnly, list,
                       {Code(QStringLiteral("水系コード"), &R::水系コード),
                        Strict(QStringLiteral("河川コード"), &R::河川コード), Strict(QStringLiteral("河川名"), &R::河川名),
                        Strict(QStringLiteral("次数"), &R::次数),
                        Strict(QStringLiteral("河川コード詳細"), &R::河川コード詳細),
                        Code(QStringLiteral("地整都道府県コード"), &R::地整都道府県コード),
                        Long(QStringLiteral("河川Index"), &R::河川Index),
                        Flag(QStringLiteral("未掲載フラグ"), &R::未掲載フラグ)}) == kLoaded;
}

bool GetRiverName(int32_t riverIndex, QString& name)
{
    const QString official = QStringLiteral("SELECT 河川名, False As 未掲載フラグ FROM 河川マスタ ");
    const QString unlisted = QStringLiteral("SELECT 河川_未掲載.河川名, True As 未掲載フラグ FROM 河川_未掲載 ");
    QString sql;
    SqlParams params;
    if (riverIndex == -1) {
        sql = Merged(official, QString(), unlisted, QStringLiteral("WHERE 正規河川コード = ''"));
    } else {
        sql = Merged(official, QStringLiteral("WHERE 河川Index = ?"), unlisted,
                     QStringLiteral("WHERE 河川_未掲載.河川Index = ?") + kRiverOpenTest);
        params = {riverIndex, riverIndex};
    }
    // Only the first row is read; without one, name keeps the value it had before the call.
    RunOnRows(kRiverLabel, sql, params, [&](Recordset& rs) {
        if (!rs.Eof()) name = rs.Fields(QStringLiteral("河川名")).Str();
    });
    return false;
}

bool GetRiverWaterSystem(int32_t riverIndex, int32_t& waterSystem, int32_t& region)
{
    bool found = false;
    // True means that the statement ran, not that a river matched; without a match both outputs
    // keep the caller's values.
    return RiverWaterSystem(riverIndex, waterSystem, region, found) == 1;
}

bool LoadDamList(std::vector<DamRow>& list, int32_t location, int32_t jurisdiction)
{
    using R = DamRow;
    const QString official = QStringLiteral(
        "SELECT 所在地コード, 所在地名, ダム名, ダムコード, 英字名, 管轄, 管轄コード, 河川名, 水系名, ダム湖名, 水系コード, 河川コード, "
        "False As 未掲載フラグ FROM ダムマスタ ");
    const QString unlisted = QStringLiteral(
        "SELECT ダムマスタ_未掲載.所在地コード, ダムマスタ_未掲載.所在地名, ダムマスタ_未掲載.ダム名, ダムマスタ_未掲載.ダムコード, "
        "ダムマスタ_未掲載.英字名, ダムマスタ_未掲載.管轄, ダムマスタ_未掲載.管轄コード, ダムマスタ_未掲載.河川名, "
        "ダムマスタ_未掲載.水系名, ダムマスタ_未掲載.ダム湖名, ダムマスタ_未掲載.水系コード, ダムマスタ_未掲載.河川コード, True As "
        "未掲載フラグ FROM ダムマスタ_未掲載 ");
    const QString order = QStringLiteral(" ORDER BY 所在地コード,管轄コード,ダム名 ASC");
    QString sql;
    SqlParams params;
    // A location of -1 makes the jurisdiction irrelevant, while a jurisdiction of -1 alone still
    // filters by location. Each branch leaves out rows with 削除フラグ set. This first branch spells
    // out the test for an open code, because kDamOpenTest begins with AND and needs a condition
    // ahead of it.
    if (location == -1) {
        sql = Merged(official, QStringLiteral("WHERE 削除フラグ = False"), unlisted,
                     QStringLiteral("WHERE (ダムマスタ_未掲載.正規ダムコード = '' OR ダムマスタ_未掲載.正規ダムコード Is Null) "
                                    "AND 削除フラグ = False"),
                     order);
    } else if (jurisdiction == -1) {
        sql = Merged(official, QStringLiteral("WHERE 所在地コード = ? AND 削除フラグ = False"), unlisted,
                     QStringLiteral("WHERE ダムマスタ_未掲載.所在地コード = ?") + kDamOpenTest +
                         QStringLiteral(" AND 削除フラグ = False"),
                     order);
        params = {location, location};
    } else {
        sql = Merged(official, QStringLiteral("WHERE 所在地コード = ? AND 管轄コード  = ? AND 削除フラグ = False"),
                     unlisted,
                     QStringLiteral("WHERE ダムマスタ_未掲載.所在地コード = ? AND 管轄コード = ? AND 削除フラグ = False") +
                         kDamOpenTest,
                     order);
        params = {location, jurisdiction, location, jurisdiction};
    }
    const QString label = GeoLabel({QStringLiteral("ダムマスタ_未掲載"), QStringLiteral("ダムマスタ")});
    const LoadResult r = LoadRows<R>(
        AppDb.InputDb.get(), label, sql, params, kRsDefault, list,
        {Strict(QStringLiteral("所在地名"), &R::所在地名), Code(QStringLiteral("所在地コード"), &R::所在地コード),
         Strict(QStringLiteral("管轄"), &R::管轄), Code(QStringLiteral("管轄コード"), &R::管轄コード),
         CodeOr0(QStringLiteral("水系コード"), &R::水系コード), Text(QStringLiteral("河川コード"), &R::河川コード),
         Strict(QStringLiteral("ダム名"), &R::ダム名), Strict(QStringLiteral("ダムコード"), &R::ダムコード),
         Text(QStringLiteral("ダム湖名"), &R::ダム湖名), Text(QStringLiteral("英字名"), &R::英字名),
         Text(QStringLiteral("河川名"), &R::河川名), Text(QStringLiteral("水系名"), &R::水系名),
         Flag(QStringLiteral("未掲載フラグ"), &R::未掲載フラグ)});
    // The list needs an entry beyond index 0: two entries pass, while a loaded list with a single
    // entry gives false just as a failed load does. FindRegionName passes over index 0 in the same
    // way.
    return r == kLoaded && list.size() > 1;
}

bool LoadPlantCommunityList(std::vector<PlantCommunityRow>& list, int32_t vegetationClass)
{
    using R = PlantCommunityRow;
    // Official communities get sort keys 100 apart for neighbouring numbers, which leaves room for
    // unlisted ones between them: 整列番号 12 becomes 1200 and 13 becomes 1300.
    const QString official = QStringLiteral(
        "SELECT 植生基本分類コード, 植生群落コード, 植生群落名, (整列番号 * 100) AS 整列順, 植生群落コード As 追加位置植生群落コード, "
        "0 As 相対追加位置, False As 未掲載フラグ, 備考 FROM 植生群落マスタ ");
    // An unlisted community sorts by the key of the community it is placed at plus its own offset:
    // at 整列番号 12 with 相対追加位置 3 the key is 12 * 100 + 3 = 1203, between 1200 and 1300. An offset
    // above 100 would carry it past the next number. The LEFT JOIN keeps a community whose
    // 追加位置植生群落コード has no match in the master; its number then counts as 0, so offset 3 gives key
    // 3, ahead of official ones numbered from 1 up in the same class.
    const QString unlisted = QStringLiteral(
        "SELECT 植生群落_未掲載.植生基本分類コード, 植生群落_未掲載.植生群落コード, 植生群落_未掲載.植生群落名, "
        "(Iif(IsNull(植生群落マスタ.整列番号), 0, 植生群落マスタ.整列番号) * 100) + 相対追加位置 AS 整列順, 追加位置植生群落コード, "
        "相対追加位置, True As 未掲載フラグ, 植生群落_未掲載.備考 FROM 植生群落_未掲載 LEFT JOIN 植生群落マスタ ON "
        "植生群落_未掲載.追加位置植生群落コード = 植生群落マスタ.植生群落コード ");
    const QString order = QStringLiteral(" ORDER BY 植生基本分類コード, 整列順");
    QString sql;
    SqlParams params;
    if (vegetationClass == -1) {
        sql = Merged(official, QString(), unlisted, QStringLiteral("WHERE 正規植生群落コード = 0"), order);
    } else {
        sql = Merged(official, QStringLiteral("WHERE 植生基本分類コード = ?"), unlisted,
                     QStringLiteral("WHERE 植生群落_未掲載.植生基本分類コード = ? AND 正規植生群落コード = 0"), order);
        params = {vegetationClass, vegetationClass};
    }
    const QString label = GeoLabel({QStringLiteral("植生群落_未掲載"), QStringLiteral("植生群落マスタ")});
    return LoadRows<R>(AppDb.InputDb.get(), label, sql, params, kRsReadOnly, list,
                       {Long(QStringLiteral("植生基本分類コード"), &R::植生基本分類コード),
                        Long(QStringLiteral("整列順"), &R::整列順), Text(QStringLiteral("植生群落名"), &R::植生群落名),
                        Long(QStringLiteral("植生群落コード"), &R::植生群落コード),
                        Flag(QStringLiteral("未掲載フラグ"), &R::未掲載フラグ),
                        Long(QStringLiteral("追加位置植生群落コード"), &R::追加位置植生群落コード),
                        Long(QStringLiteral("相対追加位置"), &R::相対追加位置),
                        // An unlisted community imported with an empty note has a Null one.
                        Text(QStringLiteral("備考"), &R::備考)}) != kFailed;
}

bool FindRegionName(int code, QString& name)
{
    // Entry 0 is never compared, and an empty list ends the loop at once because 1 is not below 0.
    // When nothing matches, name is left as it was.
    for (size_t i = 1; i < RegionList.size(); ++i) {
        if (RegionList[i].地整都道府県コード == code) {
            name = RegionList[i].地整都道府県名;
            return true;
        }
    }
    return false;
}

void ClearGeoLists()
{
    // Only the shared lists are emptied; vectors filled by the other loaders stay with their
    // callers. After this FindRegionName finds nothing until LoadRegionList has run again.
    RegionList.clear();
    OfficeList.clear();
    WaterSystemList.clear();
    RiverList.clear();
}

}  // namespace fendle
