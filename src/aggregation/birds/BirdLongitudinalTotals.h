#pragma once
// The total tables of the bird longitudinal distribution
// (BirdLongitudinalTables.h), by method class (分類 1-3 one census method,
// 4 every method, the birds seen while moving included):
//   4 per spot column and class: individuals and taxa (a taxon counted with
//     two methods counts twice in class 4), 備考 empty;
//   5 per class: families, taxa and, for one period, its individuals, over
//     all periods the largest season total of the class with the species
//     count of that season;
//   7 (all periods) per row and season: the row's individuals;
//   8 (all periods) per season and class: individuals and taxa, 出力順 the
//     season number followed by the class digit (31, 104).
// Rows of a season missing from the season list stay out of the season
// tallies (tables 5 over all periods, 7 and 8).

#include "aggregation/birds/BirdLongitudinalTables.h"

namespace fendle {

int Hensyu_Cyo_Ryutei_4(int32_t code, const RyuteiRivers& rivers, const QString& table, const RyuteiSpotList& spots,
                        const RyuteiPeriod& period);
int Hensyu_Cyo_Ryutei_5(int32_t code, const RyuteiRivers& rivers, const QString& table, const GyomuMokList& rows,
                        const RyuteiSeasonList& seasons, const RyuteiPeriod& period);
int Hensyu_Cyo_Ryutei_7(int32_t code, const RyuteiRivers& rivers, const QString& table, const GyomuMokList& rows,
                        const RyuteiSeasonList& seasons);
int Hensyu_Cyo_Ryutei_8(int32_t code, const RyuteiRivers& rivers, const QString& table, const RyuteiSeasonList& seasons);
// The largest season total of a method class among the listed seasons and
// the species count of that season (0 and 0 when none): 1, or -1 after the
// failure line.
int Hensyu_Cyo_Ryutei_5_GetSaidai(int32_t code, const RyuteiRivers& rivers, int method, const GyomuMokList& rows,
                                  const RyuteiSeasonList& seasons, int32_t& individuals, int32_t& species);

}  // namespace fendle
