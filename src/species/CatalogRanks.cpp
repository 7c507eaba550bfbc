/*
 * Builds the list of ranks once, deriving the table and column names from the rank word, and
 * converts between list index and stored level. GetLevelName goes from level to index and then
 * into the same list, so the order of the list is part of the contract.
 */
#include "species/CatalogRanks.h"

namespace fendle {

namespace {

// For 属 under 亜科 this gives 属和名, 属コード, 属_未掲載, 追加位置属コード, 亜科コード and 正規属コード.
CatalogRank make(const QString& rank, const QString& nameColumn, const QString& parentRank)
{
    CatalogRank r;
    r.rank = rank;
    r.wameiColumn = rank + QStringLiteral("和名");
    r.nameColumn = nameColumn;
    r.codeColumn = rank + QStringLiteral("コード");
    r.unlistedTable = rank + QStringLiteral("_未掲載");
    r.positionColumn = QStringLiteral("追加位置") + rank + QStringLiteral("コード");
    r.parentColumn = parentRank.isEmpty() ? QString() : parentRank + QStringLiteral("コード");
    r.canonicalColumn = QStringLiteral("正規") + rank + QStringLiteral("コード");
    return r;
}

}  // namespace

const std::array<CatalogRank, kCatalogRankCount>& CatalogRanks()
{
    // Built on the first call and kept until the program ends, so callers may hold references into
    // it.
    static const std::array<CatalogRank, kCatalogRankCount> ranks = {
        make(QStringLiteral("門"), QStringLiteral("門"), QString()),
        make(QStringLiteral("亜門"), QStringLiteral("亜門"), QStringLiteral("門")),
        make(QStringLiteral("綱"), QStringLiteral("綱"), QStringLiteral("亜門")),
        make(QStringLiteral("亜綱"), QStringLiteral("亜綱"), QStringLiteral("綱")),
        make(QStringLiteral("目"), QStringLiteral("目"), QStringLiteral("亜綱")),
        make(QStringLiteral("科"), QStringLiteral("科"), QStringLiteral("目")),
        make(QStringLiteral("亜科"), QStringLiteral("亜科"), QStringLiteral("科")),
        make(QStringLiteral("属"), QStringLiteral("属"), QStringLiteral("亜科")),
        make(QStringLiteral("種"), QStringLiteral("種小名"), QStringLiteral("属")),
    };
    return ranks;
}

// Subtracting from 8 is its own inverse: index 7 gives level 1, and level 1 gives index 7.
int LevelOfRankIndex(int index) { return index >= 0 && index < kCatalogRankCount ? 8 - index : -1; }
int RankIndexOfLevel(int level) { return level >= 0 && level < kCatalogRankCount ? 8 - level : -1; }

QString GetLevelName(int level)
{
    const int i = RankIndexOfLevel(level);
    return i < 0 ? QString() : CatalogRanks()[static_cast<size_t>(i)].rank;
}

}  // namespace fendle
