#pragma once
// JuyoshuKeinen and Ki_JuyoshuKeinen: the important-species lists
// 重要種一覧表 (river edition) and the base map's lists (重要種一覧表,
// 重要な群落一覧表); what the two layouts differ in, for the module and for
// the tests of the template sheets.

#include "reports/frame/SummaryLegend.h"
#include "reports/frame/SurveyHeader.h"

#include <QString>
#include <vector>

namespace fendle {

// What the two lists differ in. Columns of block 1; 0: not on the list.
struct ImportantListLayout {
    QString entry;
    SurveyHeaderLayout header;
    LegendLayout legend;
    bool years = false;             // survey-year columns in blocks of 26 columns
    long blockColumns = 26;
    long printedColumns = 21;       // the last printed column of a block
    long firstYearColumn = 10;
    long species = 2, speciesLast = 4, category = 5, categoryLast = 6;
    long river = 7, distance = 8, position = 9, investigators = 15, habitat = 18;
    long speciesMeasure = 22, categoryMeasure = 23, investigatorsMeasure = 25, habitatMeasure = 26;
    bool categoryByCode = false;    // compared by 重要種区分, afresh for every species
    bool affiliationInParentheses = true;
    std::vector<long> lastPageGroups;  // not empty: the last page's empty rows merged by these groups
    std::vector<long> hiddenColumns;
};

inline const ImportantListLayout kImportantRiverList{
    .entry = QStringLiteral("JuyoshuKeinen"),
    .header = SurveyHeaderAt({1, 6, 10, 14, 19}, SurveyHeaderLayout::RiverOrDam::River),
    .legend = LegendLayout{.firstRow = 38, .headingColumn = 3, .categoryColumn = 4, .remarkColumn = 8,
                           .importantOnly = true, .firstDataRow = 7, .dataRows = 30, .pageRows = 36,
                           .deleteBoth = 2, .deleteOne = 2, .extraBoth = 11, .extraOne = 11},
    .years = true,
    .lastPageGroups = {},
    .hiddenColumns = {22, 23, 24, 25, 26, 48, 49, 50, 51, 52},
};

inline const ImportantListLayout kImportantBaseMapList{
    .entry = QStringLiteral("Ki_JuyoshuKeinen"),
    .header = SurveyHeaderAt({1, 4, 6, 8, 10}, SurveyHeaderLayout::RiverOrDam::River),
    .legend = LegendLayout{.firstRow = 38, .headingColumn = 2, .categoryColumn = 3, .remarkColumn = 4,
                           .importantOnly = true, .firstDataRow = 7, .dataRows = 30, .pageRows = 36,
                           .deleteBoth = 2, .deleteOne = 2, .extraBoth = 11, .extraOne = 11},
    .years = false,
    .blockColumns = 13,
    .printedColumns = 10,
    .firstYearColumn = 0,
    .species = 2, .speciesLast = 3, .category = 4, .categoryLast = 4,
    .river = 5, .distance = 6, .position = 0, .investigators = 7, .habitat = 9,
    .speciesMeasure = 11, .categoryMeasure = 0, .investigatorsMeasure = 12, .habitatMeasure = 13,
    .categoryByCode = true,
    .affiliationInParentheses = false,
    .lastPageGroups = {1, 2, 4, 5, 6, 7, 9, 11},
    .hiddenColumns = {},
};

}  // namespace fendle
