#pragma once
// The confirmed-species catalogue (確認種目録) and the important-species list
// (重要種一覧表) of a project, written by the edit phase.
//
// T_<word>_確認種目録: the taxa the current survey confirmed, in catalogue
// order with their own species numbers and marks; fish and birds also get
// T_<word>_確認種目録_2, one row with the species counts of four marks.
// T_<word>_重要種一覧表: the project's important-species list as entered,
// with a species number per run of one name and the year marks;
// T_<word>_重要種一覧表_2: the years heading the year columns.
// Each step returns 1 done or -1 error (shown or logged).

#include "aggregation/core/CatalogueNumbering.h"
#include "platform/text/Value.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace fendle {

using KeinenYears = std::array<int32_t, 13>;  // slots 1-12

// Groups 1-6; group 7 (and any other) gives 1 at once.
int Hensyu_All_KakuninSyu(int32_t code, GyomuMokList& catalogue);
// The rows of a list into T_<word>_確認種目録: overwriting the project's rows
// (surplus deleted), or appended after them. The plankton lists give the
// 区分 of their half (0 zooplankton, 1 phytoplankton), written on every row.
int SaveKakuninSyuMokuroku(int32_t code, const QString& word, const GyomuMokList& list, bool overwrite,
                           std::optional<int32_t> kubun = std::nullopt);
// The one summary row of T_<word>_確認種目録_2 of a numbered list.
int SaveKakuninSyuMokuroku2(int32_t code, const QString& word, const GyomuMokList& list);
// The 整列番号 of the identification document of an unlisted taxon in the
// project's literature list; 0 when it has none (or it is not in the list).
int32_t GetMikeisaiBunkenNo(int32_t code, int level, int32_t levelCode);

// Groups 1-6; any other gives 1 at once.
int Hensyu_All_JyuyoIchiran(int32_t code);
int SaveJyuyoIchiran(int32_t code, const QString& word, const KeinenYears& years);
int SaveJyuyoIchiran2(int32_t code, const QString& word, const KeinenYears& years);

// The slot of the current survey year: the last slot not 0 (1 when all are 0).
int CurrentYearSlot(const KeinenYears& years);
// "距離１" alone when it is not 0 and 距離２ is 0, else "距離１～距離２"; a
// distance that is Null gives no text of its own ("～" for neither).
QString JyuyoDistanceText(const Value& from, const Value& to);

}  // namespace fendle
