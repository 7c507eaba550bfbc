#pragma once
// The multi-year confirmation list (経年確認状況一覧表) of a project: every
// taxon of the project catalogue with a mark in the column of each survey
// year that confirmed it (the project's previous surveys, then this one; at
// most twelve columns), and a second table with the years and the species
// count of each. Amphibians, reptiles and mammals are written in three runs,
// one per class, and their cells hold observation texts.
//
// The previous-survey records are read once per list and matched to the
// taxa by level, code and name in memory. Each step returns 1 done,
// 0 cancelled, -1 error.

#include "aggregation/core/CatalogueNumbering.h"
#include "aggregation/core/SpeciesListSheets.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace fendle {

// The observation text of each year slot (1-12) of each listed record
// (amphibians, reptiles and mammals).
using KeinenTexts = std::vector<std::array<QString, 13>>;

// Groups 1, 2, 4, 6, and 3 unless the base map; others give 1 at once.
int Hensyu_All_KeinenKakunin(int32_t code, GyomuMokList& catalogue);
// Group 5 only: the three class runs; stops at the first run that fails.
int Hensyu_Ryo_KeinenKakunin(int32_t code, GyomuMokList& catalogue);
// Table 1 of a list: overwriting the project's rows (surplus deleted) or
// appended after them. Sets counter y (1-12) of every record confirmed in
// the year of slot y.
int Hensyu_All_KeinenKakunin_1(int32_t code, const QString& word, const KeinenYears& years, GyomuMokList& list,
                               bool overwrite);
// Table 2 of a list (after table 1 has marked it).
int Hensyu_All_KeinenKakunin2(int32_t code, const QString& word, const KeinenYears& years, const GyomuMokList& list,
                              bool overwrite);
// Marks counter y of each record that a previous survey of year slot y
// recorded under the same level, code and name; for group 5 also the
// observation text of the slot ("確認-状態", "不明" for an empty part).
// 1, or -1 when the previous surveys cannot be read (logged or shown).
int MarkKeinenZenkai(int32_t code, const KeinenYears& years, GyomuMokList& list, KeinenTexts& texts);

// The class of a taxon by its 綱名: 1 両生綱, 2 爬虫綱, 3 哺乳綱, 0 otherwise.
int RyoBunruiOf(const QString& className);

}  // namespace fendle
