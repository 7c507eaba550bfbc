#pragma once
// The district block of the amphibian field sheets (sighting and trap):
// the district row, the two bank-side rows and the four land-state rows of
// a survey district, written from the district's row of the sheet's table 1
// into the columns a layout row names.

#include <QString>

#include <array>
#include <vector>

namespace fendle {

class Recordset;

namespace xlsx {
class Worksheet;
}

struct AmphibianDistrictBlockLayout {
    long districtRow = 5;
    // 地区番号, 地区名, distance, position, 総合調査地区 mark, gradient.
    std::array<long, 6> districtColumns{};
    long firstSideRow = 10;  // side 1; side 2 the row below
    // 高水護岸, 高水植生, 低水護岸, 低水植生, 堤外池, 堤外ワンド, 堤外湧水,
    // 堤外河原, 堤外中州, 堤外横断施設の有無 (0: the sheet has no such cell).
    std::array<long, 10> sideColumns{};
    long crossingTextColumn = 0;  // 堤外横断施設 of each side, into the first side row
    long firstStatusRow = 14;
    std::vector<long> statusColumns;  // the 18 columns of the land-state values
};

// The district head of the dam edition: ダム湖環境エリア区分, 地区番号 and
// 地区名 in one row, 調査環境1 to 調査環境18 in another.
struct DamDistrictHeadLayout {
    long districtRow = 0;  // 0: the sheet has the river block instead
    std::array<long, 3> districtColumns{};
    long environmentRow = 0;
    std::vector<long> environmentColumns;  // the 18 columns of 調査環境1 … 18
};

// Writes the dam head on the page whose first sheet row is pageTop.
void WriteDamDistrictHead(xlsx::Worksheet* ws, Recordset& rs, long pageTop, const DamDistrictHeadLayout& layout);

// Writes the block on the page whose first sheet row is pageTop. A yes/no field is yes when its number is −1; an
// empty 総合調査地区 shows no mark.
void WriteAmphibianDistrictBlock(xlsx::Worksheet* ws, Recordset& rs, long pageTop, const AmphibianDistrictBlockLayout& layout);

}  // namespace fendle
