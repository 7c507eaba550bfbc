#pragma once
// The nine ranks of the species catalog and the names of their tables and
// columns. Every reader of the catalog (name check, registration windows,
// catalog list) walks the ranks through this one table.
//
// Index 0 is 門 (phylum), 8 is 種 (species). The catalog level stored in the
// data rows (目録階層コード) runs the other way: 0 種 … 8 門, so
// 目録階層コード = 8 - index.

#include <QString>
#include <array>

namespace fendle {

struct CatalogRank {
    QString rank;            // official table: 門 … 種
    QString wameiColumn;     // 門和名 … 種和名
    QString nameColumn;      // 門 … 属; 種小名 for 種
    QString codeColumn;      // 門コード … 種コード
    QString unlistedTable;   // 門_未掲載 … 種_未掲載
    QString positionColumn;  // 追加位置門コード …
    QString parentColumn;    // code column of the rank above; empty for 門
    QString canonicalColumn; // 正規門コード … 正規種コード
};

constexpr int kCatalogRankCount = 9;

const std::array<CatalogRank, kCatalogRankCount>& CatalogRanks();

// 目録階層コード of a rank index and back (both 0-8; -1 when out of range).
int LevelOfRankIndex(int index);
int RankIndexOfLevel(int level);
// The rank word of a 目録階層コード (種, 属, 亜科, … 門); empty when out of range.
QString GetLevelName(int level);

// Codes from this number up belong to the user's registered (unlisted) taxa.
constexpr int32_t kFirstUnlistedCode = 90000001;

}  // namespace fendle
