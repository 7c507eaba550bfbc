#pragma once
// The plankton report sheets of the edit phase (dam edition): the
// identification result record and the field survey sheet
// (PlanktonIdentificationAndFieldSheets.cpp), the linked dominant-species,
// confirmation-status and multi-year lists, the class lookups and the
// confirmed-species catalogue (PlanktonLinkedLists.cpp), and the plankton
// rows of the shared sheets: survey-status lists, important locations,
// specimen list (PlanktonSheets.cpp). 区分 is 1 for phytoplankton
// and 0 for zooplankton. Every procedure returns 1 done, 0 cancelled, -1
// error; a writer that could not read or write all it should gives -1, so
// the edit phase rolls the run back.

#include "aggregation/core/CatalogueNumbering.h"
#include "platform/text/Value.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fendle {

// ---- identification result record ----
struct PtnSampleEntry {
    int32_t 区分 = 0;
    int32_t 調査地区 = 0;
    int32_t 調査回 = 0;
    int32_t 採集番号 = 0;
};
// Position 0 is an empty entry; the samples follow from position 1.
using PtnSampleList = std::vector<PtnSampleEntry>;

int Hensyu_Ptn_DoteiKekka(int32_t code, const GyomuMokList& catalogue);
int Hensyu_Ptn_DoteiKekka_1(int32_t code, const QString& table, PtnSampleList& samples);
int Hensyu_Ptn_DoteiKekka_2(int32_t code, const QString& table, const PtnSampleList& samples,
                            const GyomuMokList& catalogue);
// ---- field survey sheet ----
struct TantoEntry {
    QString 氏名, 所属;
};
struct PtnHouhoEntry {
    QString method1, method2, equipment1, equipment2;
    QString surfaceDepth, surfaceVolume, halfDepth, halfVolume, method2Depth, method2Volume;
};
int Hensyu_Ptn_Genticyosa(int32_t code);
// The staff of a district and round (every sheet's rows), in 整列番号 order;
// entry 0 always exists.
void Get_Ptn_TantoList(int32_t code, int32_t district, int32_t round, std::vector<TantoEntry>& list);
// The phytoplankton (区分 1) and zooplankton (区分 0) samplings of a district
// and round folded into entry 0 by their slot rules.
void Get_Ptn_SHouho(int32_t code, int32_t district, int32_t round, std::vector<PtnHouhoEntry>& list);
void Get_Ptn_DHouho(int32_t code, int32_t district, int32_t round, std::vector<PtnHouhoEntry>& list);
// 氏名(所属), or "" when the name is empty.
QString PtnStaffText(const TantoEntry& e);
// The value and its unit ("0" and the unit for a measured 0); "" for Null
// (not measured). The transparency, never 0 when measured, is
// NonZeroMeasureText (foundation/MeasureTexts.h) with NonNumberText::Nothing.
QString PtnQualityText(const Value& v, const QString& unit);

// ---- survey-status lists, important locations, specimen list ----
int Hensyu_Ptn_CyosaJissiJyokyo1(int32_t code);
int Hensyu_Ptn_CyosaJissiJyokyo2(int32_t code);
// The 地区名 of a district of T_プランクトン地区; "" when none (or Null).
QString PtnTikuNameGet(int32_t code, const QString& districtNo, const Value& district);
int Hensyu_Ptn_JyuyoItiJyoho(int32_t code);
int Hensyu_Ptn_HyohonKanri(int32_t code);

// ---- linked lists ----
// A sampling series (区分, district, method, depth); in the dominant-species
// lists rounds holds its round numbers from position 1, in the confirmation
// lists species its numbered taxa.
struct PtnSeriesEntry {
    int32_t 区分 = 0;
    int32_t 調査地区 = 0;
    int32_t 調査方法コード = 0;
    QString depth;
    std::vector<int32_t> rounds;
    GyomuMokList species;
};
// Position 0 is an empty entry; the series follow from position 1.
using PtnSeriesList = std::vector<PtnSeriesEntry>;

// "6月", or "6月～7月" with a second date of another month ("6月" for two
// dates of one month); "" when the first value is no date.
QString PtnMonthText(const Value& first, const Value& second);

int Hensyu_Ptn_YusenSyu(int32_t code, const GyomuMokList& catalogue);
int Hensyu_Ptn_YusenSyu_1(int32_t code, const QString& table, PtnSeriesList& series);
int Hensyu_Ptn_YusenSyu_2(int32_t code, const QString& table, PtnSeriesList& series);
int Hensyu_Ptn_YusenSyu_3(int32_t code, const QString& table, const PtnSeriesList& series, const GyomuMokList& catalogue);

int Hensyu_Ptn_KakuninJyokyo(int32_t code, const GyomuMokList& catalogue);
int Hensyu_Ptn_KakuninJyokyo_1(int32_t code, const QString& table, PtnSeriesList& series);
int Hensyu_Ptn_KakuninJyokyo_2(int32_t code, const QString& table, PtnSeriesList& series, const GyomuMokList& catalogue);
int Hensyu_Ptn_KakuninJyokyo_3(int32_t code, const QString& table, PtnSeriesList& series);
int Hensyu_Ptn_KakuninJyokyo_4(int32_t code, const QString& table, const PtnSeriesList& series);

// One class group of the multi-year list: its taxa and year columns (from
// position 1; the last is this survey's year).
struct PtnKeinenGroup {
    int32_t 区分 = 0;
    GyomuMokList species;
    std::vector<int32_t> years;
};
// Position 0 empty, 1 区分 0, 2 区分 1.
using PtnKeinenGroups = std::vector<PtnKeinenGroup>;
// The year columns a group can hold (the taxon records' work counters).
constexpr int kPtnKeinenMaxYears = GyomuMokRecord::kCounts - 1;

int Hensyu_Ptn_KeinenKakunin(int32_t code, const GyomuMokList& catalogue);
int Hensyu_Ptn_KeinenKakunin_1(int32_t code, const QString& table, PtnKeinenGroups& groups, const GyomuMokList& catalogue);
int Hensyu_Ptn_KeinenKakunin_2(int32_t code, const QString& table, PtnKeinenGroups& groups);
int Hensyu_Ptn_KeinenKakunin_3(int32_t code, const QString& table, const PtnKeinenGroups& groups);

// The 区分 of a confirmed taxon (the first listed), or -1; the S / D forms
// 1 / 0 when the taxon is listed with that 区分, else -1.
int32_t Hensyu_Ptn_KubunGet(int32_t code, int32_t level, int32_t levelCode, const QString& name);
int32_t Hensyu_Ptn_SKubunGet(int32_t code, int32_t level, int32_t levelCode, const QString& name);
int32_t Hensyu_Ptn_DKubunGet(int32_t code, int32_t level, int32_t levelCode, const QString& name);

// The confirmed-species catalogue: the zooplankton list, then the
// phytoplankton list, each numbered on its own; other groups give 1.
int Hensyu_Ptn_KakuninSyu(int32_t code, const GyomuMokList& catalogue);

}  // namespace fendle
