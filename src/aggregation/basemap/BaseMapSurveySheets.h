#pragma once
// The base map's survey sheets that compute columns: the cross-section
// sheets 1-2 and 2 (river and dam forms), the community composition sheets
// 1-1, 2 and 3 (river and dam forms) and the vegetation-map legend. Rows of SheetCopyMembers run with
// their row hooks; 1 done, 0 cancelled, -1 error (also when the user's
// unlisted communities cannot be read).

#include <cstdint>

namespace fendle {

// T_植物_断面調査票1_2: the species rows with the round's date text; a band
// whose community the master does not list gets the unlisted one's name.
int Hensyu_Kizu_Danmen1_2(int32_t code);
// T_植物_断面調査票2 (河川名) and T_植物_断面調査票2_ダム湖 (ダム名 and ダム名2):
// the project header and the date text of each cross-section.
int Hensyu_Kizu_Danmen2(int32_t code);
int Hensyu_Kizu_Danmen2_Dam(int32_t code);

// T_植物_群落組成調査票1_1 and 2: a quadrat whose community (code above 0) the
// master does not list gets the unlisted one's name.
int Hensyu_Kizu_Sosei1_1(int32_t code);
int Hensyu_Kizu_Sosei2(int32_t code);
// T_植物_群落組成調査票3 (河川名, distance "1.5～2") and 3_ダム湖 (ダム名,
// "1.5km～2km"): the date text and the bank (code 99: its text or Null).
int Hensyu_Kizu_Sosei3(int32_t code);
int Hensyu_Kizu_Sosei3_Dam(int32_t code);

// T_植物_植生図凡例 from the project's map communities (T_植生群落) in class
// and code order: the class's colour and remark, in the river edition the
// display code (the master's, else the user's unlisted one), and the
// unlisted community's name where the map's is "". The dam form leaves
// 群落表示コード alone. A lookup table that cannot be read gives -1.
int Hensyu_Kizu_SyokuseizuHanrei_Zen(int32_t code);
int Hensyu_Kizu_SyokuseizuHanrei(int32_t code);

}  // namespace fendle
