#pragma once
// What the groups' own sheets of the edit phase share, each routine taking
// the group or the sheet it serves: the computed columns of the sheet copies
// (the project header and the field rules, as row-hook pieces), field
// survey sheet 2 (its display
// conversions and the one procedure the fish and benthic rows run), the
// survey-status lists, the district lookups, the important locations and
// the look-ups of the specimen lists. The groups' own rows of these sheets
// live in their folders (fish/FishSheets.h, benthic/BenthicSheets.h,
// plankton/PlanktonSheets.h). Every procedure returns 1 done, 0 cancelled,
// -1 error; the plain copies are rows of SheetCopyMembers.

#include "aggregation/core/SheetLookups.h"
#include "aggregation/core/SheetProcedure.h"
#include "foundation/MeasureTexts.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/text/Value.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace fendle {

// ---- the computed columns the sheet copies share (row-hook pieces) ----
// The project header block: KNo (調査管理番号), the bureau, office and water
// system names, then the river or the dam name and 調査年度. The river
// maps name the first two 地方整備局等 and 事務所等.
enum class HeaderForm { River, Dam, RiverMap };
void SetProjectHeader(Recordset& dst, const GyomuInfo& g, HeaderForm form);
// A hook that writes the header of the open project on every row (the
// record with its names, HensyuHeaderRecord(), read when the hook is made).
SheetRowHook ProjectHeaderHook(HeaderForm form);

// The field rules, each setting one computed column from the source row:
//   DateRange          調査年月日 from 調査年月日1 and 調査年月日2 ("" when the first is Null)
//   ComprehensiveMark  総合調査地区 "☆" when true, else ""
//   DistanceRange      距離 from 距離１ and 距離２ ("" when the first is Null)
//   Gradient           河床勾配 "1/" and the value, "" for 0 or Null
//   BankPosition       位置: at 左右岸コード 99 位置その他, "その他" when Null
//   BankPositionOrNull 位置: at 左右岸コード 99 位置その他 (Null stays Null)
//   Weather            天候: at 天候コード 99 天候その他, "その他" when Null
//   Times              調査開始時刻, 調査終了時刻 as "hh:mm" (Null stays Null)
//   Wind               風の状況: at 風の状況コード 99 風の状況その他, "その他" when Null
//   AirTemperature     気温 and "℃" ("0℃" for 0; "" for Null)
enum class SheetFieldRule { DateRange, ComprehensiveMark, DistanceRange, Gradient, BankPosition, BankPositionOrNull, Weather, Times, Wind, AirTemperature };
void ApplySheetFieldRule(SheetFieldRule rule, Recordset& src, Recordset& dst);
// A hook applying the rules in their order.
SheetRowHook SheetFieldRulesHook(std::vector<SheetFieldRule> rules);
// Two hooks run one after the other (either may be empty).
SheetRowHook ChainRowHooks(SheetRowHook first, SheetRowHook second);

// ---- field survey sheet 2 (one row per district and round) ----
// Display conversions, shared with the benthic sheet 2.
// Code 99: the free text, "その他" when it is Null; else the name (Null stays Null).
Value CodeRuleText(const Value& code, const Value& other, const Value& name);
// 1 "有", else "無" (Null too); with unknown2, 2 "不明".
QString PresenceText(const Value& v, bool unknown2);
// The gradient's "1/n" is GradientText (foundation/MeasureTexts.h).
// "☆" for a true value, else "".
QString StarText(const Value& v);
// The value as "hh:mm"; Null stays Null.
Value ClockText(const Value& v);
// The value and "℃" ("0℃" for a stored 0); "" for Null or an empty text, so
// a sheet shows no temperature, and no "℃" alone, where none was measured.
QString CelsiusText(const Value& v);
// The date range of a round: "" when the first date is Null.
QString DateRangeText(const Value& first, const Value& second);
// The distance range ("12.5～13", "12.5" where the second is none, 0 or not
// above the first); where the first is Null the second alone, nothing for
// two (the sheets' rule, TwoEndRangeText of foundation/MeasureTexts.h).
QString DistanceRangeText(const Value& first, const Value& second);
// The distance range in km ("10.2km～11km", "10.2km"), by the same rule.
QString KmRangeText(const Value& first, const Value& second);
// A cover value as the sheet shows it: "" (Null, empty, 0 or less), "+"
// (the text "+" or above 0 below 10) or the value. ok is false for a
// value neither number nor "+".
QString CoverText(const Value& v, bool& ok);
// The 29 cover columns in their order.
const QStringList& CoverColumns();

// A field survey sheet 2 (fish, or the benthic sheet 2 and location map):
// the sheet-copy member that writes it and the converted columns it sets.
struct FieldSheet2Row {
    const char* member;          // a row of SheetCopyMembers
    bool damHeader;              // ダム名 in the header, else 河川名
    const char* distanceColumn;  // "距離" or "ダムサイトからの距離（km）"
    const char* distance1;       // the source's distance columns
    const char* distance2;
    bool riverConversions;       // 感潮の有無, 汽水域の有無, the covers (and 総合調査地区 under a river header)
    bool weatherAndTimes;        // 天候, 調査開始時刻, 調査終了時刻
    bool windAndAir;             // 風の状況 and 気温
};
int RunFieldSheet2(int32_t code, const FieldSheet2Row& row);

// ---- survey-status lists ----
// Sheet 1 of a group (the sheet-copy member of that name): 調査方法No of
// the district where methods is set.
int RunSurveyStatusSheet1(const char* name, int32_t code, bool methods);
// Sheet 2: the districts of the round (of its sys区分 where sysKubun is
// set), the methods where methods is set, 調査年月日1 from 時期 where
// periodDate is set.
int RunSurveyStatusSheet2(const char* name, int32_t code, bool methods, bool sysKubun, bool periodDate);
// The district and round tables of a group (round table by edition for fish).
struct GroupDistrictTables {
    QString districts, rounds;
};
GroupDistrictTables DistrictTablesOfGroup(int group, bool dam);
// The 地区番号 of the open project's districts surveyed in the round, in
// key order, joined by ","; the dam-edition fish lists only those of sys区分.
QString Get_Gyo_TikuNo(int32_t code, int32_t round, int32_t sysKubun);
// The 地区名 of a district of the group's district table (T_魚類地区,
// T_底生地区, T_プランクトン地区, T_植物相地区, T_両爬哺地区, T_昆虫地区);
// "" when none (or Null); the last of two equal districts wins. Values bound.
QString TikuNameGet(int group, int32_t code, const QString& districtNo, const Value& district);
// The same by the lookup's name: GyoTikuNameGet, TeiTikuNameGet,
// PtnTikuNameGet, SyoTikuNameGet (T_植物相地区), SyoTikuNameGet2 (the
// cross-section districts, T_植生断面地区), RyoTikuNameGet, KonTikuNameGet.
QString TikuNameGetOf(const char* lookup, int32_t code, const QString& districtNo, const Value& district);
// The 地区番号 of the base map's districts surveyed in the round, in key
// order, joined by ",": item 2 the composition quadrats, 4 the
// cross-section districts; "" for any other item (nothing read or logged).
QString Get_Kizu_TikuNo(int32_t code, int32_t round, int item);

// ---- important locations ----
// The group's important-location sheet (1, 2 or 7): 確認日 "" when the
// location has no date.
int HensyuJyuyoItiJyoho(int group, int32_t code);
// The sheet of a member of the other groups (Hensyu_Syo_JyuyoItiJyoho,
// Hensyu_Kizu_JyuyoItiJyoho, Hensyu_Ryo_…, Hensyu_Kon_…): 確認日 Null when
// the location has none.
int HensyuJyuyoItiJyohoOf(const char* member, int32_t code);

// ---- specimen lists ----
// The river edition's environment class names (1000 "1.瀬" …); "" for any other code.
QString RiverEnvironmentClassName(int32_t code);
// The catalog opened once for a specimen sheet; null (logged under the tag,
// the target's progress line marked failed) when it cannot be.
std::unique_ptr<MokurokuSearch> OpenSpecimenCatalog(const QString& tag, const QString& target);
// The names of a row's taxon into TaxonNames(); emptied for a row without both codes.
void LookUpSpecimenTaxon(const MokurokuSearch& mok, Recordset& src, int group);
// 地区番号 and 調査地区 of a specimen row.
QString SpecimenDistrictNo(Recordset& src);
Value SpecimenDistrict(Recordset& src);
// A specimen list with the catalog's names: the sheet-copy member, the
// catalogue group of its taxa (0: no names, the catalog is not opened), the
// district-name lookup (TikuNameGetOf) and whether ダム名 is written in the
// dam edition. Every row gets 水系名 and 地区名; a row without both taxon
// codes gets empty names.
struct SpecimenListRow {
    const char* member;
    int taxonGroup;
    const char* districtLookup;
    bool damName;
};
// The plant list of a base-map project names the cross-section district
// (SyoTikuNameGet2), and only for a row with both 地区番号 and 調査地区.
int RunSpecimenList(int32_t code, const SpecimenListRow& row);

}  // namespace fendle
