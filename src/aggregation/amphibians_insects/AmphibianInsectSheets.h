#pragma once
// The amphibian, reptile and mammal and the insect sheets of the edit phase
// that are more than copies: the survey-status period sheets. Rows of
// SheetCopyMembers run with their row hooks; 1 done, 0 cancelled, -1 error.
// (Sheet 1 of the amphibians is the copy variant DistrictMethods.)

#include <cstdint>

namespace fendle {

// T_両爬哺_調査実施状況一覧表_2 and T_昆虫_調査実施状況一覧表_2: the periods
// with the first and last date of their rounds, the districts of the rounds
// (both methods for the amphibians, each district once) and the methods.
int Hensyu_Ryo_CyosaJissiJyokyo2(int32_t code);
int Hensyu_Kon_CyosaJissiJyokyo2(int32_t code);

// The specimen lists: the district's name, for the amphibians also the
// catalog's names.
int Hensyu_Ryo_HyohonKanri(int32_t code);
int Hensyu_Kon_HyohonKanri(int32_t code);
// The important locations (dam edition).
int Hensyu_Ryo_JyuyoItiJyoho(int32_t code);
int Hensyu_Kon_JyuyoItiJyoho(int32_t code);

}  // namespace fendle
