#pragma once
// 確認種目録 (m_A_KakuninsyuMokuroku1/2/3): the species confirmed in a
// project, one row per record of T_<group>_確認種目録 in catalogue order,
// on variable-height pages of 21-point rows with the project's legend of
// important and alien species at the foot of every page. One routine over
// three layouts: catalogue 1 (fish, birds, insects: order and family),
// catalogue 2 (benthic animals, amphibians/reptiles/mammals: class, order and
// family), catalogue 3 (plants and the base map: family). A taxon level is
// printed where it changes and again on the first row of every page.
// Catalogue 1 closes the last page with a count row for fish in the river
// edition and for birds (birds: orders, families and the last species number;
// both: the totals of T_<group>_確認種目録_2). 整理 帳票ID 6 and 15.

#include "reports/frame/SummaryLegend.h"
#include "reports/frame/SurveyHeader.h"

#include <QString>

namespace fendle {

enum class CatalogueLevels { OrderFamily, ClassOrderFamily, Family };

// The layout of one catalogue: printed columns of a data row and their
// measuring columns (0: the layout has no such column or measures none).
struct CatalogueLayout {
    const char* entry;
    CatalogueLevels levels;
    long lastColumn;
    SurveyHeaderLayout header;
    long pageRows;      // rows of the template page (no legend)
    long dataRows;      // data rows of the template page, from row 6
    long legendRow, legendCategoryColumn, legendRemarkColumn;
    long deleteOne, extraBoth, extraOne;  // the legend's shrink (deleteBoth is 4 in all three)
    long no, cls, order, family, species, scientific, important, alien, first, unlisted;
    long clsMeasure, orderMeasure, familyMeasure, speciesMeasure, scientificMeasure, importantMeasure, alienMeasure;
};

struct CatalogueSheet {
    static constexpr long kHeaderRows = 5;
    static constexpr long kRowHeight = 21;
};

inline constexpr CatalogueLayout kCatalogue1{
    "A_KakuninsyuMokuroku1", CatalogueLevels::OrderFamily, 20,
    SurveyHeaderAt({1, 6, 9, 12, 16}, SurveyHeaderLayout::RiverOrDam::ByEdition),
    37, 31, 39, 2, 5, 4, 15, 15,
    1, 0, 3, 5, 8, 11, 13, 15, 17, 19,
    0, 21, 22, 23, 24, 25, 26};
inline constexpr CatalogueLayout kCatalogue2{
    "A_KakuninsyuMokuroku2", CatalogueLevels::ClassOrderFamily, 35,
    SurveyHeaderAt({1, 8, 15, 22, 29}, SurveyHeaderLayout::RiverOrDam::ByEdition),
    38, 32, 41, 2, 8, 2, 14, 10,
    1, 3, 7, 11, 16, 21, 27, 28, 30, 33,
    36, 37, 38, 39, 40, 0, 41};
inline constexpr CatalogueLayout kCatalogue3{
    "A_KakuninsyuMokuroku3", CatalogueLevels::Family, 20,
    SurveyHeaderAt({1, 6, 9, 12, 16}, SurveyHeaderLayout::RiverOrDam::ByEdition),
    36, 30, 37, 2, 5, 4, 15, 15,
    1, 0, 0, 3, 7, 10, 13, 15, 17, 19,
    0, 0, 21, 22, 23, 0, 0};

// The data rows of catalogue 1's template page: 32 for fish in the dam
// edition and for insects, else 31 (a count row below them).
long Catalogue1DataRows(long systemflag, long bunyaCode);
// Whether catalogue 1 closes with the count row (fish in the river edition, birds).
bool Catalogue1HasCountRow(long systemflag, long bunyaCode);

// The legend layout of a catalogue with its template page's data rows.
LegendLayout CatalogueLegend(const CatalogueLayout& layout, long dataRows);

bool A_KakuninsyuMokuroku1(const QString& sheetName);
bool A_KakuninsyuMokuroku2(const QString& sheetName);
bool A_KakuninsyuMokuroku3(const QString& sheetName);

}  // namespace fendle
