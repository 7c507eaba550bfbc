#pragma once
// The base map's survey sheets that compute columns: the cross-section
// sheets 1-2 and 2 (river and dam forms). Rows of SheetCopyMembers run with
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

}  // namespace fendle
