#pragma once
// The bird field record sheets that carry a joined column, rows of
// SheetCopyMembers run with a hook before the copy:
//   繁殖行動: the three breeding behaviours of a species row joined with ","
//     (the spot census and colony records of the river edition, the census
//     sheets outside and on the lake and the colony sheet of the dam edition);
//   利用形態: the six uses of a colony joined with "," (the colony rounds of
//     the river edition, the colony districts of the dam edition).
// A Null value reads as "" (the sources give '' for none). Any failure is
// shown and logged under the member's name and gives -1 (the colony rounds
// too); 0 on a cancel.

#include "platform/db/Recordset.h"

#include <QString>
#include <cstdint>

namespace fendle {

int Hensyu_Cho_Genticyosa_Spot3(int32_t code);
int Hensyu_Cho_Genticyosa_Syudan2(int32_t code);
int Hensyu_Cho_Genticyosa_Syudan3(int32_t code);
int Hensyu_Cyo_Genticyosa_Damigai4(int32_t code);
int Hensyu_Cyo_Genticyosa_Damko4(int32_t code);
int Hensyu_Cho_Genticyosa_Syudan1_Dam(int32_t code);
int Hensyu_Cho_Genticyosa_Syudan4_Dam(int32_t code);

// 鳥類繁殖行動, 鳥類繁殖行動2 and 鳥類繁殖行動3 of a source row joined.
QString BirdBreedingText(Recordset& src);
// 利用形態1 to 利用形態6 of a source row joined.
QString BirdColonyUseText(Recordset& src);

}  // namespace fendle
