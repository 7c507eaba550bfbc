#pragma once
// A_KeinenKakunin1/2/3: the multi-year confirmation lists 経年確認状況一覧表
// of the river edition (fish, benthic animals and plants; birds; insects),
// and A_KeinenKakunin1_D/2_D/3_D/5_D of the dam edition (fish and plants;
// benthic animals; birds; insects); what the layouts differ in, for the
// module and for the tests of the template sheets.

#include "reports/frame/SummaryLegend.h"
#include "reports/frame/SurveyHeader.h"

#include <QString>
#include <array>
#include <cstdint>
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
    // The block row that takes a short last page's spare height (0: the
    // totals row under the data rows). The fish, benthic and plant list
    // gives it to row 39 whatever the legend took from the block: the first
    // row below the block without a legend, a row of the legend with one.
    long spareRow = 0;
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
    .spareRow = 39,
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

// The dam edition's lists: no legends and no important or alien columns; a
// "●" under every year that confirmed a species and the species count of
// every year in the count row under the last page's data rows. Columns of
// block 1 (0: the list has no such column); each measuring column takes a
// copy of the name the row shows in the column before it in this list.
struct DamMultiYearListLayout {
    // How a list shows the taxon above the species.
    enum class Headings : uint8_t {
        None,     // the species only
        Benthic,  // 網名, 目名, 科名 where they change (a row moved to a new page shows them again)
        Birds,    // 科名 where it changes and on a page's first row, else merged with the row above
        Insects,  // 目名 and 科名 where they change and on a page's first row
    };
    QString entry;
    SurveyHeaderLayout header;
    long blockColumns = 11;
    std::array<long, 4> yearColumns;
    long printedColumns = 10;        // the last printed column of block 1
    long dataRows = 32, pageRows = 38;
    long countHeight = 18;           // the count row under the data rows
    Headings headings = Headings::None;
    long no = 1, species = 3, speciesMeasure = 11;
    long taxonClass = 0, classMeasure = 0, order = 0, orderMeasure = 0, family = 0, familyMeasure = 0;
    long scientific = 0, scientificMeasure = 0;
    std::vector<long> familyMerges;  // column ranges (first, last) a continuing family merges with the row above
    long speciesTotalColumn = 0;     // the count row's "<last No>種"
    std::vector<long> zeroWidth;     // measuring columns of blocks 1 and 2
};

inline const DamMultiYearListLayout kDamMultiYearFishPlants{
    .entry = QStringLiteral("A_KeinenKakunin1_D"),
    .header = SurveyHeaderAt({1, 4, 5, 7, 9}, SurveyHeaderLayout::RiverOrDam::Dam),
    .blockColumns = 11,
    .yearColumns = {5, 6, 8, 10},
    .printedColumns = 10,
    .dataRows = 32, .pageRows = 38, .countHeight = 18,
    .headings = DamMultiYearListLayout::Headings::None,
    .no = 1, .species = 3, .speciesMeasure = 11,
    .familyMerges = {},
    .zeroWidth = {11, 22},
};

inline const DamMultiYearListLayout kDamMultiYearBenthic{
    .entry = QStringLiteral("A_KeinenKakunin2_D"),
    .header = SurveyHeaderAt({1, 6, 13, 21, 28}, SurveyHeaderLayout::RiverOrDam::Dam),
    .blockColumns = 38,
    .yearColumns = {26, 28, 30, 32},
    .printedColumns = 33,
    .dataRows = 32, .pageRows = 38, .countHeight = 18,
    .headings = DamMultiYearListLayout::Headings::Benthic,
    .no = 1, .species = 15, .speciesMeasure = 37,
    .taxonClass = 3, .classMeasure = 34, .order = 5, .orderMeasure = 35, .family = 10, .familyMeasure = 36,
    .scientific = 21, .scientificMeasure = 38,
    .familyMerges = {},
    .zeroWidth = {34, 35, 36, 37, 38, 72, 73, 74, 75, 76},
};

inline const DamMultiYearListLayout kDamMultiYearBirds{
    .entry = QStringLiteral("A_KeinenKakunin3_D"),
    .header = SurveyHeaderAt({1, 6, 11, 15, 19}, SurveyHeaderLayout::RiverOrDam::Dam),
    .blockColumns = 22,
    .yearColumns = {13, 16, 18, 20},
    .printedColumns = 20,
    .dataRows = 29, .pageRows = 35, .countHeight = 21,
    .headings = DamMultiYearListLayout::Headings::Birds,
    .no = 1, .species = 8, .speciesMeasure = 22,
    .family = 3, .familyMeasure = 21,
    .familyMerges = {2, 2, 3, 6},
    .speciesTotalColumn = 8,
    .zeroWidth = {21, 22, 43, 44},
};

inline const DamMultiYearListLayout kDamMultiYearInsects{
    .entry = QStringLiteral("A_KeinenKakunin5_D"),
    .header = SurveyHeaderAt({1, 5, 9, 13, 19}, SurveyHeaderLayout::RiverOrDam::Dam),
    .blockColumns = 26,
    .yearColumns = {15, 17, 19, 21},
    .printedColumns = 22,
    .dataRows = 28, .pageRows = 36, .countHeight = 18,
    .headings = DamMultiYearListLayout::Headings::Insects,
    .no = 1, .species = 10, .speciesMeasure = 25,
    .order = 3, .orderMeasure = 23, .family = 7, .familyMeasure = 24,
    .familyMerges = {},
    .zeroWidth = {23, 24, 25, 26, 49, 50, 51, 52},
};

bool A_KeinenKakunin1_D(const QString& sheetName);
bool A_KeinenKakunin2_D(const QString& sheetName);
bool A_KeinenKakunin3_D(const QString& sheetName);
bool A_KeinenKakunin5_D(const QString& sheetName);

}  // namespace fendle
