// The shipped report list rows of the summary and discussion sheets (整理 5,
// 6, 15; 考察 1-3), walked for every group and edition they are offered to:
// the template sheet is in the project's workbook, the dispatch reaches a
// registered module, and the template sheet has the geometry the module's
// constants rely on (page rows, data rows and their height, header columns,
// measuring columns as wide as the cells they mirror).

#include "reports/ReportFixture.h"
#include "reports/frame/ReportDispatchTable.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRun.h"
#include "reports/sheets/common/DiscussionSheets.h"
#include "reports/sheets/common/NameChangeList.h"
#include "reports/sheets/common/SpeciesCatalogueSheets.h"

#include "platform/xlsx/Range.h"
#include "platform/xlsx/Shape.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"

#include <functional>
#include <map>
#include <set>

using namespace fendle;
using namespace fendle::test;

namespace {

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// The three codes that select a template workbook and a dispatch row. edition is 0 for river and 1
// for dam, bunya is the group from 1 to 7, and shubetsu is 1 for a group's own survey and 2 for
// the base map, which is walked under group 3.
struct Project {
    int32_t edition, bunya, shubetsu;
};

std::string where(const Project& p, int yosiki, int32_t id)
{
    return QStringLiteral("edition %1 分野 %2 種別 %3 様式 %4 帳票ID %5")
        .arg(p.edition).arg(p.bunya).arg(p.shubetsu).arg(yosiki).arg(id).toStdString();
}

// The width of the merged area of a cell, in points.
double areaWidth(xlsx::Worksheet* ws, int row, int column)
{
    // The span is inclusive at both ends, so a cell merged over three columns sums three widths.
    const xlsx::CellRect a = ws->mergeArea(row, column);
    double w = 0;
    for (int c = a.c1; c <= a.c2; ++c) w += ws->columnWidthPoints(c);
    return w;
}

// A merged area shows the value of its top-left cell, so a header column constant pointing inside
// a span would put the survey header where it does not print. Comparing c1 with the column itself
// catches a template whose header cells were merged differently.
void headerColumnsStartTheirSpans(xlsx::Worksheet* ws, const SurveyHeaderLayout& h, const std::string& at)
{
    for (long c : {h.regionColumn, h.officeColumn, h.waterSystemColumn, h.riverOrDamColumn, h.yearColumn})
        EXPECT_EQ(ws->mergeArea(int(h.row), int(c)).c1, int(c)) << at << " header column " << c;
}

void nameChangeGeometry(xlsx::Worksheet* ws, const Project& p, const std::string& at)
{
    using L = SyumeihenkoSheet;
    // The row count depends on edition and group: 30 for the river fish workbook, 29 for the dam
    // one. The page height stays the same for both, so a smaller count leaves an unruled row at
    // the foot of the page.
    const long rows = SyumeihenkoDataRows(p.edition, p.bunya);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$R$%1").arg(L::kPageHeight)) << at;
    // The loop runs to the page end rather than to the last data row, so the spare row of a 29-row
    // page must have the standard height too.
    for (long r = L::kHeaderRows + 1; r <= L::kPageHeight; ++r) EXPECT_EQ(ws->rowHeight(int(r)), L::kRowHeight) << at << " row " << r;
    // The ruled rows end with the page's last data row.
    EXPECT_EQ(ws->style(int(L::kHeaderRows + rows), 2).border.bottom.style, xlsx::LineStyle::Medium) << at;
    // With 6 header rows on a page of 36, 29 data rows end at row 35, so row 36 must carry no left
    // border. With 30 data rows the last ruled row is row 36 itself and there is nothing to check.
    if (rows < L::kPageHeight - L::kHeaderRows)
        EXPECT_EQ(ws->style(int(L::kPageHeight), 2).border.left.style, xlsx::LineStyle::None) << at;
    headerColumnsStartTheirSpans(ws, kSyumeihenkoHeader, at);
    const xlsx::CellRect remark = ws->mergeArea(int(L::kHeaderRows + 1), int(L::kRemarkColumn));
    EXPECT_EQ(remark.c2, int(L::kLastColumn)) << at;
    // Excel does not fit a row's height to text in merged cells, so the remark's height is taken
    // from a copy in a single unmerged column. That works only while both are about equally wide,
    // because a different width breaks the lines elsewhere; up to 0.76 points of difference is
    // accepted.
    EXPECT_NEAR(ws->columnWidthPoints(int(L::kRemarkMeasure)), areaWidth(ws, int(L::kHeaderRows + 1), int(L::kRemarkColumn)), 0.76)
        << at;
    EXPECT_TRUE(ws->style(int(L::kHeaderRows + 1), int(L::kRemarkMeasure)).align.wrap) << at;
    EXPECT_TRUE(ws->style(int(L::kHeaderRows + 1), int(L::kRemarkColumn)).align.wrap) << at;
}

void catalogueGeometry(xlsx::Worksheet* ws, const Project& p, const std::string& at)
{
    // Groups 1, 4 and 6 share the first layout, group 3 and the base map use the third, and groups
    // 2, 5 and 7 the second. The expected entry name in the test below splits the groups the same
    // way, so the two choices must change together.
    const CatalogueLayout& l = p.bunya == 1 || p.bunya == 4 || p.bunya == 6 ? kCatalogue1
                               : p.bunya == 3                              ? kCatalogue3
                                                                           : kCatalogue2;
    // The reference is bound to one of the layout constants and not to a copy, so comparing
    // addresses tells which one was chosen.
    const bool first = &l == &kCatalogue1;
    // In the first layout the number of data rows varies with edition and group; the other two
    // carry a fixed number.
    const long rows = first ? Catalogue1DataRows(p.edition, p.bunya) : l.dataRows;
    const long firstRow = CatalogueSheet::kHeaderRows + 1;
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$%2").arg(xlsx::columnName(int(l.lastColumn))).arg(l.pageRows))
        << at;
    for (long r = firstRow; r < firstRow + rows; ++r) EXPECT_EQ(ws->rowHeight(int(r)), 21.0) << at << " row " << r;
    // The rows under the data rows are half a data row, down past a long legend.
    const long below = firstRow + rows + (first && Catalogue1HasCountRow(p.edition, p.bunya) ? 1 : 0);
    // Starting at `below` leaves out the count row, which has the height of a data row where it
    // exists. The range passes the legend's first row by 60 rows.
    for (long r = below; r <= l.legendRow + 60; ++r) EXPECT_EQ(ws->rowHeight(int(r)), 10.5) << at << " row " << r;
    // The count row: a ruled row right under the data rows.
    if (first) {
        // Both outcomes are checked: a counted sheet needs the label and a 21-point row, and an
        // uncounted one must have an empty cell and a 10.5-point row at the same place.
        const bool counted = Catalogue1HasCountRow(p.edition, p.bunya);
        EXPECT_EQ(ws->text(int(firstRow + rows), 1), counted ? T("計") : QString()) << at;
        EXPECT_EQ(ws->rowHeight(int(firstRow + rows)), counted ? 21.0 : 10.5) << at;
    }
    EXPECT_EQ(ws->text(int(l.legendRow), 1), QString()) << at;
    headerColumnsStartTheirSpans(ws, l.header, at);
    // Every measured column is as wide as the cell it mirrors, and wraps.
    const std::pair<long, long> measured[] = {{l.cls, l.clsMeasure},         {l.order, l.orderMeasure},
                                              {l.family, l.familyMeasure},   {l.species, l.speciesMeasure},
                                              {l.scientific, l.scientificMeasure}, {l.important, l.importantMeasure},
                                              {l.alien, l.alienMeasure}};
    for (const auto& [column, measure] : measured) {
        // A measuring column of 0 means the layout has none for this text, and 0 is not a usable
        // column number.
        if (measure == 0) continue;
        EXPECT_NEAR(ws->columnWidthPoints(int(measure)), areaWidth(ws, int(firstRow), int(column)), 0.76)
            << at << " measuring " << measure;
        EXPECT_TRUE(ws->style(int(firstRow), int(measure)).align.wrap) << at;
        EXPECT_TRUE(ws->style(int(firstRow), int(column)).align.wrap) << at << " column " << column;
    }
    EXPECT_EQ(ws->mergeArea(int(firstRow), int(l.unlisted)).c2, int(l.lastColumn)) << at;
}

void speciesDiscussionGeometry(xlsx::Worksheet* ws, const Project&, const std::string& at)
{
    using L = GenchikakuninsyuSheet;
    const int first = int(L::kHeaderRows + 1);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$W$%1").arg(first + L::kBlockRows - 1)) << at;
    for (int r = first; r < first + int(L::kBlockRows); ++r) EXPECT_EQ(ws->rowHeight(r), L::kMinHeight) << at << " row " << r;
    // The three spans must follow each other without a gap: category ends one column before
    // species, species one before evaluation, and evaluation reaches the last column.
    EXPECT_EQ(ws->mergeArea(first, int(L::kCategoryColumn)).c2, int(L::kSpeciesColumn) - 1) << at;
    EXPECT_EQ(ws->mergeArea(first, int(L::kSpeciesColumn)).c2, int(L::kEvaluationColumn) - 1) << at;
    EXPECT_EQ(ws->mergeArea(first, int(L::kEvaluationColumn)).c2, int(L::kLastColumn)) << at;
    EXPECT_NEAR(ws->columnWidthPoints(int(L::kEvaluationMeasure)), areaWidth(ws, first, int(L::kEvaluationColumn)), 0.76) << at;
    EXPECT_TRUE(ws->style(first, int(L::kEvaluationMeasure)).align.wrap) << at;
    EXPECT_TRUE(ws->style(first, int(L::kEvaluationColumn)).align.wrap) << at;
    // The module widens column 8 to 5 and 6 together: the template has it so.
    EXPECT_EQ(ws->columnWidth(8), ws->columnWidth(5) + ws->columnWidth(6)) << at;
    headerColumnsStartTheirSpans(ws, KihonHeader::B, at);
    // The project parameter is unnamed because nothing here depends on it: the template carries
    // this heading in both editions.
    EXPECT_EQ(ws->text(1, 16), T("河川名")) << at;
}

void textDiscussionGeometry(xlsx::Worksheet* ws, const Project&, const std::string& at)
{
    using L = DiscussionTextSheet;
    const int last = int(L::kFirstBlockRow + L::kBlockRows - 1);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$E$%1").arg(last)) << at;
    // Shapes are numbered from 1, and this stops the checks before a missing shape is read. A
    // fatal assertion in a helper leaves only the helper, so the walk goes on with the next sheet.
    ASSERT_EQ(ws->shapeCount(), 2) << at;
    EXPECT_EQ(ws->shape(1)->kind, xlsx::Shape::Kind::TextBox) << at;
    for (int s = 1; s <= 2; ++s) {
        EXPECT_GE(ws->shape(s)->anchorRow, int(L::kFirstBlockRow)) << at;
        EXPECT_LE(ws->shape(s)->anchorRow, last) << at;
    }
    // The text box takes most of the page, below its caption.
    EXPECT_GT(ws->shape(1)->height, 600.0) << at;
    // Shape 1 is the text box and shape 2 its caption, so the order of the shapes in the template
    // matters as well as their position.
    EXPECT_GT(ws->shape(1)->anchorRow, ws->shape(2)->anchorRow) << at;
    double blockHeight = 0;
    for (int r = int(L::kFirstBlockRow); r <= last; ++r) blockHeight += ws->rowHeight(r);
    // A box as tall as all the rows of the block or taller could not stay inside it.
    EXPECT_LT(ws->shape(1)->height, blockHeight) << at;
    EXPECT_EQ(ws->text(1, 4), T("河川名")) << at;
}

class SummarySheetListTest : public ReportFixture {};

TEST_F(SummarySheetListTest, EveryOfferedRowHasItsSheetItsModuleAndTheModulesGeometry)
{
    createReport(0);
    using Check = std::function<void(xlsx::Worksheet*, const Project&, const std::string&)>;
    struct Report {
        const char* entry;  // "" where the entry depends on the group
        Check geometry;
    };
    // Keyed by 様式 and 帳票ID. List rows with other keys are passed over, and a key added here must
    // also be reached by the walk, since the key sets are compared at the end.
    const std::map<std::pair<int, int32_t>, Report> reports = {
        {{2, 5}, {"A_Syumeihenko", nameChangeGeometry}},
        {{2, 6}, {"", catalogueGeometry}},
        {{2, 15}, {"", catalogueGeometry}},
        {{3, 1}, {"A_Genchikakuninsyu", speciesDiscussionGeometry}},
        {{3, 2}, {"A_Seisokutokasen", textDiscussionGeometry}},
        {{3, 3}, {"A_Syoken", textDiscussionGeometry}},
    };
    // Index 0 is a filler so that the index equals the group code.
    const char* groupColumns[] = {"", "魚類", "底生", "植物", "鳥類", "両爬哺", "昆虫", "プランクトン"};
    // Each workbook is opened once and kept until the test ends, which also keeps the sheet
    // pointers taken from it valid.
    std::map<QString, std::unique_ptr<xlsx::Workbook>> books;
    std::set<std::pair<int, int32_t>> walked;
    int sheetsChecked = 0;

    auto rs = output().OpenRecordset(T("SELECT * FROM T_帳票一覧 ORDER BY 様式, 帳票ID"), kRsReadOnly);
    for (; !rs->Eof(); rs->MoveNext()) {
        const int yosiki = rs->Fields(T("様式")).LngOr();
        const int32_t id = rs->Fields(T("帳票ID")).LngOr();
        const auto report = reports.find({yosiki, id});
        if (report == reports.end()) continue;
        const QString name = rs->Fields(T("帳票名")).StrOr();
        for (int32_t edition : {0, 1}) {
            // One list serves both editions, each with its own flag column, so a row can be walked
            // twice.
            if (!rs->Fields(edition == 0 ? T("河川") : T("ダム湖")).BoolOr()) continue;
            std::vector<Project> projects;
            // Plankton is surveyed in reservoirs only.
            for (int32_t b = 1; b <= 7; ++b)
                if (rs->Fields(T(groupColumns[b])).BoolOr() && !(b == 7 && edition == 0)) projects.push_back({edition, b, 1});
            if (rs->Fields(T("環境基図")).BoolOr()) projects.push_back({edition, 3, 2});
            for (const Project& p : projects) {
                const std::string at = where(p, yosiki, id);
                const QString book = TemplateFileName(p.edition, p.bunya, p.shubetsu);
                if (!books.count(book)) books[book] = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/") + book);
                ASSERT_TRUE(books[book]) << book.toStdString();
                xlsx::Worksheet* ws = books[book]->sheet(name);
                ASSERT_TRUE(ws) << at << ": no sheet " << name.toStdString() << " in " << book.toStdString();
                const DispatchChoice choice = ChooseDispatchRow(int16_t(yosiki), id, p.edition, p.bunya, p.shubetsu);
                // The row pointer is dereferenced below, so a missing row must end the test here.
                ASSERT_TRUE(choice.row && !choice.row->entry.isEmpty()) << at;
                walked.insert({yosiki, id});
                const QString entry = *report->second.entry ? T(report->second.entry)
                                      : p.bunya == 1 || p.bunya == 4 || p.bunya == 6 ? T("A_KakuninsyuMokuroku1")
                                      : p.bunya == 3 ? T("A_KakuninsyuMokuroku3")
                                                     : T("A_KakuninsyuMokuroku2");
                EXPECT_EQ(choice.row->entry, entry) << at;
                EXPECT_TRUE(FindReportModule(choice.row->entry)) << at << ": " << choice.row->entry.toStdString();
                report->second.geometry(ws, p, at);
                // Counts one per sheet and project. The river edition gives 6 groups and the base
                // map, 7 in all, and the dam edition 7 groups and the base map, 8 in all; a report
                // offered everywhere therefore adds 15, and the six reports together 81.
                ++sheetsChecked;
            }
        }
    }
    // Without this comparison a report missing from the list, or offered to no group, would pass
    // unnoticed because its checks would never run.
    std::set<std::pair<int, int32_t>> expected;
    for (const auto& [key, r] : reports) expected.insert(key);
    EXPECT_EQ(walked, expected);
    // 整理 5: every group and the base map in both editions, plankton in the dam edition (15
    // workbooks); 6: the same without plankton (14); 15: the dam edition's seven.
    // 考察 1-3: every workbook (15 each).
    EXPECT_EQ(sheetsChecked, 15 + 14 + 7 + 3 * 15);
}

}  // namespace
