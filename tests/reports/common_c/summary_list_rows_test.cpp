// The shipped report list rows of the important-species lists (整理 1, 8)
// and the multi-year lists (整理 4) of the river edition, walked for every
// group they are offered to whose module is built here: the template sheet is
// in the group's workbook, the dispatch reaches the registered module, and
// the sheet has the geometry the module's layout row relies on (print area,
// data rows of 21 pt, the rows below at 10.5 pt, header columns at the start
// of their spans, measuring columns as wide as the cells they mirror).

#include "reports/ReportFixture.h"
#include "reports/frame/ReportDispatchTable.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRun.h"
#include "reports/sheets/common/ImportantSpeciesLists.h"
#include "reports/sheets/common/MultiYearConfirmationLists.h"

#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"

#include <map>
#include <set>

using namespace fendle;
using namespace fendle::test;

namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Adds up the columns of the merged area, both ends included, for comparison with a single
// measuring column.
double spanWidth(xlsx::Worksheet* ws, int row, int column)
{
    const xlsx::CellRect a = ws->mergeArea(row, column);
    double w = 0;
    for (int c = a.c1; c <= a.c2; ++c) w += ws->columnWidthPoints(c);
    return w;
}

void headerStartsSpans(xlsx::Worksheet* ws, const SurveyHeaderLayout& h, const std::string& at)
{
    for (long c : {h.regionColumn, h.officeColumn, h.waterSystemColumn, h.riverOrDamColumn, h.yearColumn})
        EXPECT_EQ(ws->mergeArea(int(h.row), int(c)).c1, int(c)) << at << " header column " << c;
}

// Each measuring column as wide as the printed cell it mirrors, both wrapping.
void measuredAsPrinted(xlsx::Worksheet* ws, int row, const std::vector<std::pair<long, long>>& pairs, const std::string& at)
{
    for (const auto& [column, measure] : pairs) {
        // A 0 on either side means that the layout lacks this column, so callers can pass the full
        // list of pairs for every layout.
        if (!column || !measure) continue;
        EXPECT_NEAR(ws->columnWidthPoints(int(measure)), spanWidth(ws, row, int(column)), 0.76) << at << " measuring " << measure;
        EXPECT_TRUE(ws->style(row, int(measure)).align.wrap) << at << " measuring " << measure;
        EXPECT_TRUE(ws->style(row, int(column)).align.wrap) << at << " column " << column;
        // Equal width is not enough: text in another font size wraps into a different number of
        // lines, and the measured height would not suit the printed cell.
        EXPECT_EQ(ws->style(row, int(measure)).font.size, ws->style(row, int(column)).font.size) << at << " measuring " << measure;
    }
}

// closingRow is the first of the low rows under the data. Callers pass it because the multi-year
// lists have a totals row of its own height in between, while the important-species lists go
// straight from data rows to low rows.
void rowHeights(xlsx::Worksheet* ws, const LegendLayout& l, long closingRow, const std::string& at)
{
    for (long r = l.firstDataRow; r < l.firstDataRow + l.dataRows; ++r) EXPECT_EQ(ws->rowHeight(int(r)), 21.0) << at << " row " << r;
    for (long r = closingRow; r <= l.firstRow + 60; ++r) EXPECT_EQ(ws->rowHeight(int(r)), 10.5) << at << " row " << r;
    // The template must leave the legend's heading cell empty.
    EXPECT_EQ(ws->text(int(l.firstRow), int(l.headingColumn)), QString()) << at;
}

void importantGeometry(xlsx::Worksheet* ws, const ImportantListLayout& l, const std::string& at)
{
    EXPECT_EQ(ws->pageSetup().printArea,
              QStringLiteral("$A$1:$%1$%2").arg(xlsx::columnName(int(l.printedColumns))).arg(l.legend.pageRows))
        << at;
    rowHeights(ws, l.legend, l.legend.firstDataRow + l.legend.dataRows, at);
    headerStartsSpans(ws, l.header, at);
    const int first = int(l.legend.firstDataRow);
    measuredAsPrinted(ws, first,
                      {{l.species, l.speciesMeasure}, {l.category, l.categoryMeasure},
                       {l.investigators, l.investigatorsMeasure}, {l.habitat, l.habitatMeasure}},
                      at);
    EXPECT_EQ(ws->mergeArea(first, int(l.species)).c2, int(l.speciesLast)) << at;
    EXPECT_EQ(ws->mergeArea(first, int(l.category)).c2, int(l.categoryLast)) << at;
    EXPECT_EQ(ws->mergeArea(first, int(l.habitat)).c2, int(l.printedColumns)) << at;
    // The columns to the right of the print area, up to the block's edge, hold the measuring
    // cells. They must stay unmerged, since Excel does not fit row heights to merged cells.
    for (long c = l.printedColumns + 1; c <= l.blockColumns; ++c)
        EXPECT_FALSE(ws->isMerged(first, int(c))) << at << " column " << c;
    // Layouts with years use four neighbouring columns, one cell each, so a merge in row 6 would
    // swallow a year's cell.
    if (l.years)
        for (long i = 0; i < 4; ++i) EXPECT_FALSE(ws->isMerged(6, int(l.firstYearColumn + i))) << at << " year " << i + 1;
}

void multiYearGeometry(xlsx::Worksheet* ws, const MultiYearListLayout& l, const std::string& at)
{
    // The totals row comes directly after the last data row: with data from row r over n rows it
    // is row r + n. The 10.5-point rows therefore start at totals + 1.
    const long totals = l.legend.firstDataRow + l.legend.dataRows;
    EXPECT_EQ(ws->pageSetup().printArea,
              QStringLiteral("$A$1:$%1$%2").arg(xlsx::columnName(int(l.printedColumns))).arg(l.legend.pageRows))
        << at;
    rowHeights(ws, l.legend, totals + 1, at);
    EXPECT_EQ(ws->rowHeight(int(totals)), 18.0) << at;
    EXPECT_EQ(ws->text(int(totals), 1), Q("確認種数")) << at;
    headerStartsSpans(ws, l.header, at);
    const int first = int(l.legend.firstDataRow);
    measuredAsPrinted(ws, first, {{l.species, l.speciesMeasure}, {l.order, l.orderMeasure}, {l.family, l.familyMeasure}}, at);
    // Every year slot's heading, mark and count cell starts its merged area.
    for (long c : l.yearColumns)
        for (long r : {5L, long(first), totals}) EXPECT_EQ(ws->mergeArea(int(r), int(c)).c1, int(c)) << at << " year column " << c;
    // The number, important and alien cells may be merged to the right, but the layout's column
    // has to be the first of the span, where the value is shown.
    for (long c : {l.no, l.important, l.alien}) EXPECT_EQ(ws->mergeArea(first, int(c)).c1, int(c)) << at << " column " << c;
    // Nothing merged across the block's edge: the blocks are whole-column copies.
    for (const xlsx::CellRect& m : ws->merges()) EXPECT_LE(m.c2, int(l.blockColumns)) << at;
}

class SummaryListRowsTest : public ReportFixture {};

TEST_F(SummaryListRowsTest, ImportantAndMultiYearRowsReachTheirModulesAndSheets)
{
    createReport(0);
    const char* groupColumns[] = {"", "魚類", "底生", "植物", "鳥類", "両爬哺", "昆虫", "プランクトン"};
    std::map<QString, std::unique_ptr<xlsx::Workbook>> books;
    std::set<std::pair<int32_t, int>> walked;  // (帳票ID, group × 10 + 種別)
    auto rs = output().OpenRecordset(Q("SELECT * FROM T_帳票一覧 WHERE 様式 = 2 AND 帳票ID IN (1, 4, 8) ORDER BY 帳票ID"),
                                     kRsReadOnly);
    for (; !rs->Eof(); rs->MoveNext()) {
        const int32_t id = rs->Fields(Q("帳票ID")).LngOr();
        const QString name = rs->Fields(Q("帳票名")).StrOr();
        // The edition passed on below is fixed at 0, so a row not offered to the river edition
        // would make the rest of the walk meaningless.
        ASSERT_TRUE(rs->Fields(Q("河川")).BoolOr()) << id;
        std::vector<std::pair<int, int>> projects;
        // The loop ends at group 6 because plankton, group 7, is not surveyed in the river
        // edition.
        for (int b = 1; b <= 6; ++b)
            if (rs->Fields(Q(groupColumns[b])).BoolOr()) projects.push_back({b, 1});
        // The base map has no group code of its own; it goes as group 3 with 種別 2, which keeps it
        // apart from the plant survey, 3 with 1.
        if (rs->Fields(Q("環境基図")).BoolOr()) projects.push_back({3, 2});
        for (const auto& [bunya, shubetsu] : projects) {
            const std::string at = QStringLiteral("整理 %1 分野 %2 種別 %3").arg(id).arg(bunya).arg(shubetsu).toStdString();
            const bool baseMap = shubetsu == 2;
            // Exactly one of the two pointers is set for a project that is not skipped. The
            // expected entry name and the choice of geometry check both depend on that.
            const ImportantListLayout* important = nullptr;
            const MultiYearListLayout* multiYear = nullptr;
            if (id == 1 || id == 8) {
                // Skipping happens before anything is recorded, so group 4 must be absent from the
                // expected pairs of reports 1 and 8, and likewise group 5 from those of report 4.
                if (bunya == 4) continue;  // the bird list is another module
                important = baseMap ? &kImportantBaseMapList : &kImportantRiverList;
            } else {
                if (bunya == 5) continue;  // the amphibian list is another module
                // Groups 1, 2 and 3 share one layout; birds and insects have their own.
                multiYear = bunya == 4 ? &kMultiYearBirds : bunya == 6 ? &kMultiYearInsects : &kMultiYearFishBenthicPlants;
            }
            const QString entry = important ? important->entry : multiYear->entry;
            const DispatchChoice choice = ChooseDispatchRow(2, id, 0, bunya, shubetsu);
            ASSERT_TRUE(choice.row) << at;
            EXPECT_EQ(choice.row->entry, entry) << at;
            EXPECT_TRUE(FindReportModule(entry)) << at;
            const QString book = TemplateFileName(0, bunya, shubetsu);
            // A failed open leaves a null entry in the map, which the assertion below turns into a
            // stop before the sheet is looked up.
            if (!books.count(book)) books[book] = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/") + book);
            ASSERT_TRUE(books[book]) << book.toStdString();
            xlsx::Worksheet* ws = books[book]->sheet(name);
            ASSERT_TRUE(ws) << at << ": no sheet " << name.toStdString();
            if (important)
                importantGeometry(ws, *important, at);
            else
                multiYearGeometry(ws, *multiYear, at);
            // Group 3 with 種別 2 becomes 32 and group 5 with 種別 1 becomes 51. 種別 is a single digit,
            // so two projects cannot share a number.
            walked.insert({id, bunya * 10 + shubetsu});
        }
    }
    // The comparison is exact, so a group dropped from the list and a group newly offered both
    // fail. Report 8 is expected for the base map alone.
    const std::set<std::pair<int32_t, int>> expected = {
        {1, 11}, {1, 21}, {1, 31}, {1, 51}, {1, 61}, {1, 32}, {4, 11}, {4, 21}, {4, 31}, {4, 41}, {4, 61}, {8, 32}};
    EXPECT_EQ(walked, expected);
}

}  // namespace
