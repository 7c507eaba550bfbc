#pragma once
// Sheet 2 of the amphibian, reptile and mammal trap survey and of the
// sighting and field-sign survey: one row per district and round, the
// project header on every row. River forms: 調査年月日, "☆" of 総合調査地区,
// 距離, 河床勾配 "1/n" and 位置 (the bank's name, the free text at code 99);
// the dam trap sheet the date alone; the dam field-sign sheet the date,
// weather, wind, times and 気温 with "℃". Rows of SheetCopyMembers run with
// row hooks; 1 done, 0 cancelled, -1 error.

#include <cstdint>

namespace fendle {

int Hensyu_RyoT_Genticyosa2(int32_t code);
int Hensyu_RyoT_Genticyosa2_Dam(int32_t code);
int Hensyu_RyoF_Genticyosa2(int32_t code);
int Hensyu_RyoF_Genticyosa2_Dam(int32_t code);

}  // namespace fendle
