#pragma once
// The fish sheets of the edit phase that compute columns of their own:
// field survey sheet 2, the survey-status lists, the important locations and
// the specimen list (FishSheets.cpp, the fish rows of the shared sheets of
// GroupSheetCommon.h), the river profile and the fishery survey sheets
// (FishRiverProfileAndFishery.cpp). Every procedure returns 1 done, 0
// cancelled, -1 error; the plain copies are rows of SheetCopyMembers.

#include "platform/text/Value.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace fendle {

// ---- field survey sheet 2 (one row per district and round) ----
int Hensyu_Gyo_Genticyosa_2(int32_t code);
int Hensyu_Gyo_Genticyosa_2_Dam(int32_t code);

// ---- survey-status lists ----
int Hensyu_Gyo_CyosaJissiJyokyo1(int32_t code);
int Hensyu_Gyo_CyosaJissiJyokyo2(int32_t code);
// The 地区名 of a district of T_魚類地区; "" when none (or Null).
QString GyoTikuNameGet(int32_t code, const QString& districtNo, const Value& district);

// ---- important locations ----
int Hensyu_Gyo_JyuyoItiJyoho(int32_t code);

// ---- specimen list ----
int Hensyu_Gyo_HyohonKanri(int32_t code);

// ---- river profile (river edition) ----
int Hensyu_Gyo_Ryutei(int32_t code);
int Hensyu_Gyo_Ryutei_1(int32_t code, const QString& target);
int Hensyu_Gyo_Ryutei_2(int32_t code, const QString& target);
int Hensyu_Gyo_Ryutei_3(int32_t code, const QString& target);
// fromInput: the input database, else SyukeiDb.
int Hensyu_Gyo_Ryutei_Copy(int32_t code, const QString& source, const QString& target, bool fromInput);

// ---- fishery survey ----
struct GyogyoYearEntry {
    int32_t 整理番号 = 0;
    QStringList years;  // oldest first, at most five
};
// The five newest years of a cooperative, oldest first, and its species of
// those years, each followed by ","; false (logged) when unreadable.
bool Hensyu_GetGyogyoData(int32_t code, int32_t seiri, QStringList& years, QString& species);
int Hensyu_Gyo_GyogyoJittai(int32_t code);
int Hensyu_Gyo_GyogyoJittai_1(int32_t code, const QString& target, std::vector<GyogyoYearEntry>& entries);
int Hensyu_Gyo_GyogyoJittai_2(int32_t code, const QString& target, const std::vector<GyogyoYearEntry>& entries);
int Hensyu_Gyo_GyogyoJittai_3(int32_t code, const QString& target, const std::vector<GyogyoYearEntry>& entries);

}  // namespace fendle
