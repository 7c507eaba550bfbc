#pragma once
// JuyoshuKeinen and Ki_JuyoshuKeinen: the important-species lists
// 重要種一覧表 (river edition) and the base map's lists (重要種一覧表,
// 重要な群落一覧表); A_JuyoKeinenKakunin_D: the dam edition's list (both
// sheets of every group); what the layouts differ in, for the module and for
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
    // The investigators' cell: "氏名" CR LF "(所属)" or "氏名" CR LF "所属" by
    // affiliationInParentheses, or by the project's group (the dam edition:
    // nothing without a name; "所属" on its own line for fish and for the base
    // map, "（所属）" for the others).
    bool investigatorsByGroup = false;
    bool speciesByName = false;     // a row of another 種名 starts a species also under an equal 種コード
    // The row under the data rows: this height plus what the last page has
    // left over; below 0 it keeps its height and grows by what is left over.
    double gapRowHeight = 10.5;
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

inline const ImportantListLayout kImportantDamList{
    .entry = QStringLiteral("A_JuyoKeinenKakunin_D"),
    .header = SurveyHeaderAt({1, 4, 7, 10, 12}, SurveyHeaderLayout::RiverOrDam::Dam),
    .legend = LegendLayout{.firstRow = 38, .headingColumn = 1, .categoryColumn = 2, .remarkColumn = 3,
                           .importantOnly = true, .firstDataRow = 7, .dataRows = 30, .pageRows = 36,
                           .deleteBoth = 2, .deleteOne = 2, .extraBoth = 11, .extraOne = 11},
    .years = true,
    .blockColumns = 26,
    .printedColumns = 13,
    .firstYearColumn = 5,
    .species = 2, .speciesLast = 2, .category = 3, .categoryLast = 4,
    .river = 0, .distance = 0, .position = 0, .investigators = 9, .habitat = 11,
    .speciesMeasure = 0, .categoryMeasure = 14, .investigatorsMeasure = 15, .habitatMeasure = 16,
    .lastPageGroups = {},
    .hiddenColumns = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                      39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52},
    .investigatorsByGroup = true,
    .speciesByName = true,
    .gapRowHeight = -1,
};

bool A_JuyoKeinenKakunin_D(const QString& sheetName);

// The dam edition's investigators' cell for a project of the group.
QString DamInvestigatorsText(const QString& name, const QString& affiliation, long bunyaCode, long shubetsuCode);

}  // namespace fendle
