#pragma once
// The base map's survey-status sheets that compute columns (the plant
// tables): sheet 3 of the composition quadrats with the community's name,
// and sheet 2 of the periods, one row per period and survey item, with the
// districts of the item's rounds. Rows of SheetCopyMembers run with their
// row hooks; 1 done, 0 cancelled, -1 error (also when the unlisted
// communities cannot be read).

#include <cstdint>

namespace fendle {

// T_植物_調査実施状況一覧表_3: a quadrat whose community the master does not
// list ("" from the view) gets the name of the user's unlisted community.
int Hensyu_Kizu_CyosaJissiJyokyo1(int32_t code);
// T_植物_調査実施状況一覧表_2: 地区番号 the quadrats (群落組成調査) or the
// cross-section districts (植生断面調査) of the round, "" for other items;
// in the dam edition the water-area items carry their dam captions.
int Hensyu_Kizu_CyosaJissiJyokyo3(int32_t code);

// T_基図_重要な位置情報 (dam edition; the base map's own table).
int Hensyu_Kizu_JyuyoItiJyoho(int32_t code);

}  // namespace fendle
