#pragma once
// The fish confirmation-status lists of the edit phase, families of the
// shared status lists (StatusLists.h): the list by round, district,
// environment class and method (FishStatusList.cpp) and the per-district
// lists of both editions (FishDistrictLists.cpp). Every step returns 1 done,
// -1 on a failure.

#include "aggregation/core/StatusLists.h"

#include <QString>
#include <cstdint>

namespace fendle {

// The steps of the common chain.
int Hensyu_Gyo_KakuninJyokyo(int32_t code, const GyomuMokList& catalogue);
int Hensyu_Gyo_SyousaiKakunin(int32_t code, const GyomuMokList& catalogue);
int Hensyu_Gyo_ChikuGyohou_Dam(int32_t code, const GyomuMokList& catalogue);

// Builders and tallies of the families (for tests and the bench).
int GetGyoKakuninColumns(int32_t code, StatusColumnList& columns);
int CountGyoKakunin(int32_t code, const QString& word, const StatusColumnList& columns, StatusWorkList& list);
int GetGyoSyousaiColumns(int32_t code, const QString& word, StatusColumnList& columns);
int GetGyoChikuGyohouColumns_Dam(int32_t code, const QString& word, StatusColumnList& columns);
int CountGyoSyousai(int32_t code, const QString& word, const StatusColumnList& columns, StatusWorkList& list);
int CountGyoChikuGyohou_Dam(int32_t code, const QString& word, const StatusColumnList& columns, StatusWorkList& list);

}  // namespace fendle
