#pragma once
// The plant (flora) sheets of the edit phase that are more than copies: the
// survey-status period sheet, the specimen list (which the base map runs
// too), the important locations of the dam edition and the second forms of
// the field survey and species-status sheets. Each is a row of
// SheetCopyMembers run with its row hooks; 1 done, 0 cancelled, -1 error.

#include <cstdint>

namespace fendle {

// T_植物_調査実施状況一覧表_2: the periods with the districts of their rounds.
int Hensyu_Syo_CyosaJissiJyokyo2(int32_t code);

// T_植物_標本管理一覧表, for plant and base-map projects: the catalog's names,
// the district's name, ダム名 in the dam edition.
int Hensyu_Syo_HyohonKanri(int32_t code);
// T_植物_重要な位置情報 (dam edition).
int Hensyu_Syo_JyuyoItiJyoho(int32_t code);

// Field survey sheet 2: T_植物_現地調査票2 (河川名, date text, ☆, distance,
// gradient, bank with "その他") and T_植物_現地調査票2_ダム湖 (ダム名, date
// text, weather, times).
int Hensyu_Syo_GentiCyosa_2(int32_t code);
int Hensyu_Syo_GentiCyosa_2_Dam(int32_t code);
// The status sheets 2 of important and of specified alien species (河川名 in
// both editions; the bank's text at code 99, Null without one).
int Hensyu_Syo_JyuyoSyuKakunin_2(int32_t code);
int Hensyu_Syo_GairaiSyuKakunin_2(int32_t code);

}  // namespace fendle
