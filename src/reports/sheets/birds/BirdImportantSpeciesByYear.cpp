// C_JuyoshuKeinen: the birds' 重要種一覧表 of the river edition (整理 1). One
// row per row of T_鳥類_重要種一覧表 in 出力順 order: its number, species,
// category, river, distance, a "○" under each survey year that confirmed it
// (up to twelve, four to a panel of A:Z, panels side by side at AA and BA),
// the surveyor and the habitat status. Rows of one species (by 種コード) share
// their number and species cells, and within a species the rows of one
// category and of one river (by 河川コード) share theirs; every page starts
// the runs afresh. The legend of the project's important categories stands
// under the data rows of every page (each two lines take a data row). Rows
// are fitted (the species measured in P, whole points, 21 pt at least) and
// paged by printed height; a short last page keeps the printed height.

#include "reports/sheets/birds/BirdSheetCommon.h"

#include "reports/sheets/common/YearColumnBlocks.h"
#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SummaryLegend.h"
#include "reports/frame/SurveyHeader.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <array>
#include <memory>
#include <optional>

namespace fendle {

namespace bird_important_species_by_year {

constexpr long kYears = 12, kYearsPerPanel = 4, kPanelColumns = 26, kPrintedColumns = 15;
constexpr long kHeadingRows = 6, kYearRow = 6, kRowHeight = 21;
constexpr double kSpacerHeight = 10.5;  // row 37, which takes a short last page's spare height
constexpr std::array<long, kYearsPerPanel> kYearSlots{8, 10, 11, 12};  // H, J, K, L
constexpr long kNumber = 1, kGap = 2, kSpecies = 3, kSpeciesLast = 4, kCategory = 5, kRiver = 6, kDistance = 7;
constexpr long kSurveyor = 14, kHabitat = 15, kSpeciesMeasure = 16;

const SurveyHeaderLayout kHeader = SurveyHeaderAt({1, 5, 8, 13, 15}, SurveyHeaderLayout::RiverOrDam::River);
const LegendLayout kLegend{.firstRow = 38, .headingColumn = 1, .categoryColumn = 2, .remarkColumn = 4,
                           .importantOnly = true, .firstDataRow = 7, .dataRows = 30, .pageRows = 36,
                           .deleteBoth = 2, .deleteOne = 2, .extraBoth = 11, .extraOne = 11};
// Rows fitted to their whole points, the last page balanced with fresh rows
// and a continuous line; the page's size comes from the legend.
const VariablePageLayout kPages{.headerRows = kHeadingRows, .standardRowHeight = kRowHeight, .lineKind = 1, .rebuild = true,
                                .rounding = VariablePageLayout::Rounding::Down, .padHeight = kSpacerHeight};
// The measuring and spare columns of panels 1 and 2, width 0 and hidden.
const std::vector<long> kHiddenColumns{16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                       42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52};

// The state of one call.
struct Run {
    std::array<QString, kYears> labels;
    std::array<bool, kYears> inUse{};
    long panels = 1;
    LegendSize legend;
    std::optional<double> species;  // the species of the run written (none: no run)
    std::optional<QString> category;
    double river = -1;

    static long yearColumn(long i) { return (i / kYearsPerPanel) * kPanelColumns + kYearSlots[size_t(i % kYearsPerPanel)]; }
    long lastColumn() const { return (panels - 1) * kPanelColumns + kPrintedColumns; }
};

// The year labels from the first row of table _2 ("" or "0": the year is not
// in use). A panel exists when any of its years is in use, so that no mark
// falls outside the printed panels.
void readYears(Run& run)
{
    run.labels.fill(QStringLiteral(" "));
    RecordsetPtr rs = RequireReportRows(BirdTable(QStringLiteral("重要種一覧表_2")), QString(), {}, QStringLiteral("出力順"));
    if (!rs->Eof())
        for (long i = 0; i < kYears; ++i) {
            const QString label = NullToText(rs->Fields(QStringLiteral("年度%1").arg(i + 1)));
            if (label.isEmpty() || label == QStringLiteral("0")) continue;
            run.labels[size_t(i)] = label;
            run.inUse[size_t(i)] = true;
            run.panels = std::max(run.panels, i / kYearsPerPanel + 1);
        }
    CloseRecordset(rs);
}

bool prepareTemplate(Run& run, xlsx::Worksheet* ws, VariablePageLayout* pages, const QString& title)
{
    WriteSurveyHeader(ws, kHeader);
    if (!WriteSummaryLegend(ws, kLegend, title, run.legend)) return false;
    readYears(run);
    CopyYearBlocks(ws, run.panels, kPanelColumns);
    bool anyYear = false;
    for (bool used : run.inUse) anyYear = anyYear || used;
    if (anyYear)
        for (long i = 0; i < run.panels * kYearsPerPanel; ++i) SetCellText(ws, kYearRow, Run::yearColumn(i), run.labels[size_t(i)]);
    pages->pageHeight = run.legend.pageRows;
    pages->dataRowsPerPage = run.legend.dataRows;
    pages->lastColumn = run.lastColumn();
    return true;
}

void writeRow(Run& run, ReportRecord& rec)
{
    Recordset& rs = *rec.rs;
    xlsx::Worksheet* ws = rec.sheet;
    const long r = rec.row;
    auto text = [&rs](const QString& field) { return NullToText(rs.Fields(field)); };
    auto inPanels = [&](long column, const QString& value) {
        for (long p = 0; p < run.panels; ++p) SetCellText(ws, r, p * kPanelColumns + column, value);
    };
    auto mergeWithRowAbove = [&](long c1, long c2) {
        for (long p = 0; p < run.panels; ++p) MergeCellRange(ws, r - 1, p * kPanelColumns + c1, r, p * kPanelColumns + c2);
    };

    inPanels(kNumber, text(QStringLiteral("整列番号")));
    // A species code that is empty or no number starts a run of its own.
    const QString codeText = text(QStringLiteral("種コード"));
    std::optional<double> code;
    if (!codeText.isEmpty() && vb::IsNumeric(Value(codeText))) code = vb::CDbl(Value(codeText));
    if (rec.rowOnPage == 1 || !code || !run.species || *code != *run.species) {
        const QString species = text(QStringLiteral("種名"));
        inPanels(kSpecies, species);
        rec.measuring.push_back({kSpeciesMeasure, species});
        run.species = code;
        run.category.reset();
        run.river = -1;
    } else {
        mergeWithRowAbove(kNumber, kNumber);
        mergeWithRowAbove(kGap, kGap);
        mergeWithRowAbove(kSpecies, kSpeciesLast);
    }
    const QString category = text(QStringLiteral("重要種区分名"));
    if (!run.category || *run.category != category) {
        inPanels(kCategory, category);
        run.category = category;
    } else {
        mergeWithRowAbove(kCategory, kCategory);
    }
    const double river = vb::CDbl(Value(NumToText(rs.Fields(QStringLiteral("河川コード")))));
    if (river != run.river) {
        inPanels(kRiver, text(QStringLiteral("河川名")));
        run.river = river;
    } else {
        mergeWithRowAbove(kRiver, kRiver);
    }
    inPanels(kDistance, text(QStringLiteral("距離")));
    for (long i = 0; i < kYears; ++i)
        if (run.inUse[size_t(i)] && text(QStringLiteral("年度%1").arg(i + 1)) == QStringLiteral("1"))
            SetCellText(ws, r, Run::yearColumn(i), QStringLiteral("○"));
    const QString name = text(QStringLiteral("調査者氏名")), affiliation = text(QStringLiteral("調査者所属"));
    if (!name.isEmpty() && !affiliation.isEmpty())
        inPanels(kSurveyor, name + QStringLiteral("\r\n（") + affiliation + QStringLiteral("）"));
    inPanels(kHabitat, text(QStringLiteral("生息状況")));
}

bool C_JuyoshuKeinen(const QString& sheetName)
{
    auto run = std::make_shared<Run>();
    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("C_JuyoshuKeinen");
    spec.table = BirdTable(QStringLiteral("重要種一覧表"));
    spec.hideAutomaticPageBreaks = true;
    spec.writeHeader = [](xlsx::Worksheet*) {};  // on the template page before its panels are copied
    spec.beforeRows = [run, sheetName](xlsx::Worksheet* ws, VariablePageLayout* pages) {
        return prepareTemplate(*run, ws, pages, sheetName);
    };
    spec.pages = kPages;
    spec.writeRecord = [run](ReportRecord& r) { writeRow(*run, r); };
    spec.afterRecords = [run](xlsx::Worksheet* ws, long, long) {
        FinishYearBlocks(ws, kHiddenColumns, run->panels, kPanelColumns);
    };
    return RunReportModule(spec, sheetName);
}

const bool registered = RegisterReportModule(QStringLiteral("C_JuyoshuKeinen"),
                                             [](const ReportEntryArgs& a) { return C_JuyoshuKeinen(a.sheetName); });

}  // namespace bird_important_species_by_year

}  // namespace fendle
