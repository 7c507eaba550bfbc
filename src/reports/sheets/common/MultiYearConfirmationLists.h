#pragma once
// A_KeinenKakunin1/2/3: the multi-year confirmation lists 経年確認状況一覧表
// of the river edition (fish, benthic animals and plants; birds; insects);
// what the three layouts differ in, for the module and for the tests of the
// template sheets.

#include "reports/frame/SummaryLegend.h"
#include "reports/frame/SurveyHeader.h"

#include <QString>
#include <array>
#include <vector>

namespace fendle {

// What the three lists differ in.
struct MultiYearListLayout {
    QString entry;           // the entry and the tag of its error box
    QString word;            // the group word of the tables; empty: the project's group
    SurveyHeaderLayout header;
    LegendLayout legend;
    long blockColumns = 36;  // one column block: the template's A … blockColumns
    std::array<long, 4> yearColumns; // the year slots of block 1
    long printedColumns = 35;        // the last printed column of block 1
    long no = 1, species = 4, important = 27, alien = 32;
    long order = 0, family = 0;      // 0: the list shows no order and family
    long speciesMeasure = 36, orderMeasure = 0, familyMeasure = 0;
    std::vector<long> zeroWidth;     // measuring columns of blocks 1 and 2
    bool mergeLastPage = false;    // the last page's empty rows merged by column group (block 1)
    std::vector<long> mergedGroups;
    bool numberLines = false;      // a thin line under the species number of every row, and under the last row
    bool totalsEveryBlock = false; // important and alien totals under every block, else the first
};

inline const MultiYearListLayout kMultiYearFishBenthicPlants{
    .entry = QStringLiteral("A_KeinenKakunin1"),
    .word = {},
    .header = KihonHeader::E,
    .legend = LegendLayout{.firstRow = 42, .categoryColumn = 2, .remarkColumn = 5, .firstDataRow = 6,
                           .dataRows = 32, .pageRows = 38, .deleteBoth = 4, .deleteOne = 4,
                           .extraBoth = 15, .extraOne = 15},
    .blockColumns = 36,
    .yearColumns = {15, 18, 21, 24},
    .printedColumns = 35,
    .zeroWidth = {36, 72},
    .mergeLastPage = true,
    .mergedGroups = {1, 3, 4, 15, 18, 21, 24, 27, 32, 36},
    .numberLines = false,
    .totalsEveryBlock = true,
};

inline const MultiYearListLayout kMultiYearBirds{
    .entry = QStringLiteral("A_KeinenKakunin2"),
    .word = QStringLiteral("鳥類"),
    .header = KihonHeader::E,
    .legend = LegendLayout{.firstRow = 43, .categoryColumn = 2, .remarkColumn = 5, .firstDataRow = 6,
                           .dataRows = 30, .pageRows = 42, .deleteBoth = 4, .deleteOne = 2,
                           .extraBoth = 19, .extraOne = 15},
    .blockColumns = 36,
    .yearColumns = {15, 18, 21, 24},
    .printedColumns = 35,
    .zeroWidth = {36, 72},
    .mergedGroups = {},
    .numberLines = true,
};

inline const MultiYearListLayout kMultiYearInsects{
    .entry = QStringLiteral("A_KeinenKakunin3"),
    .word = QStringLiteral("昆虫"),
    .header = SurveyHeaderAt({1, 5, 10, 14, 20}, SurveyHeaderLayout::RiverOrDam::River),
    .legend = LegendLayout{.firstRow = 39, .categoryColumn = 2, .remarkColumn = 4, .firstDataRow = 6,
                           .dataRows = 29, .pageRows = 37, .deleteBoth = 4, .deleteOne = 4,
                           .extraBoth = 15, .extraOne = 15},
    .blockColumns = 26,
    .yearColumns = {13, 15, 17, 18},
    .printedColumns = 23,
    .no = 1, .species = 11, .important = 19, .alien = 22,
    .order = 3, .family = 7,
    .speciesMeasure = 26, .orderMeasure = 24, .familyMeasure = 25,
    .zeroWidth = {24, 25, 26, 50, 51, 52},
    .mergedGroups = {},
    .numberLines = true,
};

}  // namespace fendle
