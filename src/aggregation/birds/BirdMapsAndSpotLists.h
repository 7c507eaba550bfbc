#pragma once
// The bird location maps and the colony-survey spot list, rows of
// SheetCopyMembers run with row hooks: the river maps of the fields of view
// and of the colonies (the river-map header), the colony-survey spot list of
// both editions (利用形態 joined), the dam survey location maps of the
// colonies (dam header, 利用形態, 縦断距離 "1.5km～3km"), of the sites other
// than the lake and of the lake (dam header, then the date range, weather,
// wind, "hh:mm" times and 気温 with "℃"). 1 done, 0 cancelled, -1 error.

#include <cstdint>

namespace fendle {

int Hensyu_Cho_SiyaHaniItizu(int32_t code);
int Hensyu_Cho_SyudanbunpuItizuKohyo(int32_t code);
int Hensyu_Cho_Syudan_KasyoIchiran(int32_t code);
int Hensyu_Cyo_CyosaItizu_Damigai(int32_t code);
int Hensyu_Cyo_CyosaItizu_Damko(int32_t code);
int Hensyu_Cyo_CyosaItizu_SyudanBunpu(int32_t code);

}  // namespace fendle
