#pragma once
// The vegetation-area tables of a base-map project (river edition), the part
// steps of the two frames of BaseMapSheets.h:
//   T_植物_区間別植生面積変動状況一覧表_1 the river sections (T_区間設定),
//     _2 the basic classes with area records inside each section ([距離1,
//        距離2) of its river), _3 per section and class the area of each
//        community on the left bank, the right bank and in all, this survey
//        (1), the previous one (2) and the change (3), a "小計" per class
//        (also for a class without rows) and a "合計" per section with classes;
//   T_植物_1kmピッチ植生面積集計一覧表_1 the communities of each levee class,
//     _2 per levee class each river's bank totals and 1 km stretches
//        (written after all rivers of the class are read), _3 per levee
//        class, river and community the bank areas of each stretch (the
//        query's value as it stands) and the community's total.
// Each step reads its source once and tallies in memory; every value is
// bound. 1 done, 0 cancelled, -1 error (logged or shown under the step's name).

#include "aggregation/basemap/VegetationAreaLists.h"

#include <QString>
#include <cstdint>

namespace fendle {

int Hensyu_Kizu_KukanMenseki_1(int32_t code, const QString& table, KukanList& sections);
int Hensyu_Kizu_KukanMenseki_2(int32_t code, const QString& table, KukanList& sections);
int Hensyu_Kizu_KukanMenseki_3(int32_t code, const QString& table, KukanList& sections);

int Hensyu_Kizu_1kmPitch_1(int32_t code, const QString& table, LeveeClassList& levees);
int Hensyu_Kizu_1kmPitch_2(int32_t code, const QString& table, LeveeClassList& levees);
int Hensyu_Kizu_1kmPitch_3(int32_t code, const QString& table, LeveeClassList& levees);

// "12～13km" for the stretch "12".
QString PitchStretchLabel(const QString& distanceCode);

}  // namespace fendle
