#pragma once
// Geographic code lists: regions, offices, water systems, rivers, dams and
// plant communities. The official tables come with the master database; the
// user's additions live in the input database's "_未掲載" tables and are
// listed beside the official rows while their official-code column is empty.
// Each merged list is one UNION (without ALL) of the official and the
// unlisted part, every row marked with a computed 未掲載フラグ. Codes are
// bound parameters.
//
// Lists are 1-based vectors (element 0 is never filled). Four are global
// (RegionList, OfficeList, WaterSystemList, RiverList); the others are owned
// by the caller.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace fendle {

struct RegionEntry {
    int16_t 管轄区分コード = 0;
    int16_t 地整都道府県コード = 0;
    QString 地整都道府県名;
};
struct OfficeEntry {
    int16_t 地整都道府県コード = 0;
    int16_t 部局コード = 0;
    int16_t 事務所Index = 0;
    QString 事務所名;
    QString 事務所コード;
};
struct WaterSystemEntry {
    int16_t 地整都道府県コード = 0;
    int16_t 水系コード = 0;
    QString 水系名;
};
struct RiverEntry {
    int32_t 河川Index = 0;
    QString 水系コード;
    QString 河川名;
    QString 河川コード;
    QString 河川コード詳細;
};

struct WaterSystemRow {
    int16_t 地整都道府県コード = 0;
    int32_t 水系コード = 0;
    QString 水系名;
    bool 未掲載フラグ = false;
};
struct RiverRow {
    int16_t 水系コード = 0;
    QString 河川コード;
    QString 河川名;
    QString 次数;
    QString 河川コード詳細;
    int16_t 地整都道府県コード = 0;
    int32_t 河川Index = 0;
    bool 未掲載フラグ = false;
};
struct DamRow {
    QString 所在地名;
    int16_t 所在地コード = 0;
    QString 管轄;
    int16_t 管轄コード = 0;
    int16_t 水系コード = 0;
    QString 河川コード;
    QString ダム名;
    QString ダムコード;  // text: "0012" keeps its zeros
    QString ダム湖名;
    QString 英字名;
    QString 河川名;
    QString 水系名;
    bool 未掲載フラグ = false;
};
struct PlantCommunityRow {
    int32_t 植生基本分類コード = 0;
    int32_t 整列順 = 0;
    QString 植生群落名;
    int32_t 植生群落コード = 0;  // class × 1000 + n: past 16 bits from class 33
    bool 未掲載フラグ = false;
    int32_t 追加位置植生群落コード = 0;
    int32_t 相対追加位置 = 0;
    QString 備考;
};

extern std::vector<RegionEntry> RegionList;
extern std::vector<OfficeEntry> OfficeList;
extern std::vector<WaterSystemEntry> WaterSystemList;
extern std::vector<RiverEntry> RiverList;

// The river list of the open project, by the name other parts use.
inline std::vector<RiverEntry>& RiverListCache() { return RiverList; }

// True when loaded (also empty); false when the user declined to retry the
// open, or after an error that was reported.
bool LoadRegionList();
bool LoadOfficeList(int32_t region);
bool LoadWaterSystemList(int32_t region);
bool LoadProjectRiverList(int32_t region, int32_t waterSystem);
bool LoadRiverListBySystem(std::vector<RiverRow>& list, int32_t waterSystem, int32_t region);
// True also when the user declined to retry (the list then holds element 0 only).
bool LoadWaterSystemTable(std::vector<WaterSystemRow>& list, int32_t region);
bool LoadPlantCommunityList(std::vector<PlantCommunityRow>& list, int32_t vegetationClass);
// True only when at least one dam was listed.
bool LoadDamList(std::vector<DamRow>& list, int32_t location, int32_t jurisdiction);

// The name of the last matching row (unchanged when none). True when the
// query ran and also when the user declined to retry; false on error.
bool GetWaterSystemName(int32_t region, int32_t waterSystem, QString& name);
// The name of the first matching row (unchanged when none). Always false:
// callers use the name only.
bool GetRiverName(int32_t riverIndex, QString& name);
// The water system and region of the first matching river (unchanged when
// none). True when the query ran; false when declined or on error.
bool GetRiverWaterSystem(int32_t riverIndex, int32_t& waterSystem, int32_t& region);

// The region name of a code from RegionList; false when not listed.
bool FindRegionName(int code, QString& name);

// Empties the global lists (shutdown).
void ClearGeoLists();

// The label the retry prompt shows for each merged statement.
QString GeoLabel(const QStringList& tables);

}  // namespace fendle
