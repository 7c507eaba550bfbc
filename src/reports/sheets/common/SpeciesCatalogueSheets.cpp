/*
 * Prints the three species catalogues through one routine driven by a layout constant. Each entry
 * hands its layout to RunCatalogue, which fills a report spec with callbacks and passes it to
 * RunReportModule. The legend has to come before the rows, since it settles the page size; rows
 * are then written one by one, and for some groups a count row closes the last page. The callbacks
 * share one CatalogueRun, where the row writer leaves the taxa last printed and the counts that
 * the count row reads.
 */
#include "reports/sheets/common/SpeciesCatalogueSheets.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"
#include "reports/sheets/common/OtherOrganismsList.h"

#include <memory>

namespace fendle {

long Catalogue1DataRows(long systemflag, long bunyaCode)
{
    // && binds before ||, so group 6 gets 32 rows in either edition and group 1 only with
    // systemflag 1. This has to stay in step with Catalogue1HasCountRow: for groups 1, 4 and 6 it
    // is either 32 data rows, or 31 and the count row.
    return (systemflag == 1 && bunyaCode == 1) || bunyaCode == 6 ? 32 : 31;
}

bool Catalogue1HasCountRow(long systemflag, long bunyaCode)
{
    return (systemflag == 0 && bunyaCode == 1) || bunyaCode == 4;
}

LegendLayout CatalogueLegend(const CatalogueLayout& layout, long dataRows)
{
    // The data rows come in as an argument because catalogue 1 varies them by group, while
    // layout.dataRows is a fixed number. The first data row is 5 + 1 = 6, right under the
    // headings.
    LegendLayout legend;
    legend.firstRow = layout.legendRow;
    legend.categoryColumn = layout.legendCategoryColumn;
    legend.remarkColumn = layout.legendRemarkColumn;
    legend.firstDataRow = CatalogueSheet::kHeaderRows + 1;
    legend.dataRows = dataRows;
    legend.pageRows = layout.pageRows;
    legend.deleteBoth = 4;
    legend.deleteOne = layout.deleteOne;
    legend.extraBoth = layout.extraBoth;
    legend.extraOne = layout.extraOne;
    legend.evenLess = true;
    return legend;
}

namespace {

const QString kTitle = QStringLiteral("確認種目録");

// What one run remembers from row to row: the taxa last printed, the
// changes of order and family counted, the last species number.
struct CatalogueRun {
    QString cls, order, family;
    long orders = 0, families = 0;
    // Kept as text, since it is printed as it was read; the starting "0" is what the birds' count
    // row shows if no record has a number.
    QString lastNo = QStringLiteral("0");
    long pageRows = 0;  // of the template page once the legend sized it
};

QString CatalogueText(Recordset& rs, const char* field) { return NullToText(rs.Fields(QString::fromUtf8(field))); }

// A text into its column, and into its measuring column when it has one.
void Put(ReportRecord& r, long column, long measure, const QString& text)
{
    // Column 0 means the layout has no such column, as class and order in catalogue 3. Returning
    // here also keeps the text from being measured.
    if (column == 0) return;
    SetCellText(r.sheet, r.row, column, text);
    if (measure > 0) r.measuring.push_back({measure, text});
}

// A level printed where its text differs from the one remembered (an empty
// text counts as a text), and again on a page's first row.
void PutLevel(ReportRecord& r, long column, long measure, QString& remembered, const QString& text)
{
    // With families F1, F1, F2 on three rows of a page, rows 1 and 3 print. If the next page opens
    // with F2 again, the second branch repeats it, and the remembered text need not change.
    if (text != remembered) {
        Put(r, column, measure, text);
        remembered = text;
    } else if (r.rowOnPage == 1) {
        Put(r, column, measure, text);
    }
}

void WriteCatalogueRow(const CatalogueLayout& l, CatalogueRun& run, ReportRecord& r)
{
    Recordset& rs = *r.rs;
    const QString no = CatalogueText(rs, "No");
    SetCellText(r.sheet, r.row, l.no, no);
    if (l.levels == CatalogueLevels::OrderFamily) {
        // A new order counts, and empties the family remembered, so its first
        // family prints (and counts) again; an empty order keeps the one before.
        const QString order = CatalogueText(rs, "目名");
        // For the records O1/F1, O1/F1, O2/F1 the result is 2 orders and 2 families. Without
        // clearing the family, F1 under O2 would be neither printed nor counted. Only changes are
        // counted, so records must arrive grouped by order and family; an order that came back
        // later would count twice.
        if (!order.isEmpty() && order != run.order) {
            Put(r, l.order, l.orderMeasure, order);
            run.order = order;
            ++run.orders;
            run.family.clear();
        } else if (r.rowOnPage == 1) {
            Put(r, l.order, l.orderMeasure, order);
        }
        const QString family = CatalogueText(rs, "科名");
        if (!family.isEmpty() && family != run.family) {
            Put(r, l.family, l.familyMeasure, family);
            run.family = family;
            ++run.families;
        } else if (r.rowOnPage == 1) {
            Put(r, l.family, l.familyMeasure, family);
        }
    } else {
        // Here each level is compared only with its own last text: a new order does not clear the
        // family remembered, and nothing is counted.
        if (l.levels == CatalogueLevels::ClassOrderFamily) {
            PutLevel(r, l.cls, l.clsMeasure, run.cls, CatalogueText(rs, "綱名"));
            PutLevel(r, l.order, l.orderMeasure, run.order, CatalogueText(rs, "目名"));
        }
        PutLevel(r, l.family, l.familyMeasure, run.family, CatalogueText(rs, "科名"));
    }
    Put(r, l.species, l.speciesMeasure, CatalogueText(rs, "種名"));
    Put(r, l.scientific, l.scientificMeasure, CatalogueText(rs, "学名"));
    Put(r, l.important, l.importantMeasure, CatalogueText(rs, "重要種区分名"));
    Put(r, l.alien, l.alienMeasure, CatalogueText(rs, "外来種区分"));
    SetCellText(r.sheet, r.row, l.first, PresenceMark(rs.Fields(QStringLiteral("初めて確認された種"))));
    // The number decides whether anything is written, but the field's text is what goes into the
    // cell. For 0 the cell is not touched.
    if (vb::Val(NumToText(rs.Fields(QStringLiteral("未掲載種")))) != 0)
        SetCellText(r.sheet, r.row, l.unlisted, CatalogueText(rs, "未掲載種"));
    // A record whose number is 0 or empty leaves the last one standing, so the birds' count row
    // shows the last real species number.
    if (vb::Val(NumToText(rs.Fields(QStringLiteral("No")))) != 0) run.lastNo = no;
}

// The count row under the last page's data rows: birds' orders, families and
// last species number, and the totals of the project (with "種" for birds).
void WriteCountRow(xlsx::Worksheet* ws, long row, const CatalogueRun& run, const QString& word, bool birds)
{
    if (birds) {
        SetCellText(ws, row, 2, QString::number(run.orders) + QStringLiteral("目"));
        SetCellText(ws, row, 4, QString::number(run.families) + QStringLiteral("科"));
        SetCellText(ws, row, 7, run.lastNo + QStringLiteral("種"));
    }
    RecordsetPtr totals = RequireReportRows(QStringLiteral("T_") + word + QStringLiteral("_確認種目録_2"));
    // The two arrays run in parallel, and the columns are those of important, alien, first and
    // unlisted in kCatalogue1. A column moved there has to be moved here too.
    const char* fields[] = {"重要種", "外来種", "初めて確認された種", "未掲載種"};
    const long columns[] = {13, 15, 17, 19};
    for (int i = 0; i < 4; ++i) {
        // Stays 0 when the totals have no record, so the row then shows zeros instead of blanks.
        long n = 0;
        if (!totals->Eof()) n = vb::CLng(Value(NumToText(totals->Fields(QString::fromUtf8(fields[i])))));
        SetCellText(ws, row, columns[i], QString::number(n) + (birds ? QStringLiteral("種") : QString()));
    }
    CloseRecordset(totals);
}

bool RunCatalogue(const CatalogueLayout& l, const QString& sheetName)
{
    const long systemflag = ReportLib.AppConfig.Systemflag;
    const long bunya = ReportLib.KihonData.分野コード;
    const QString word = GetBunyaName(bunya);
    const bool first = l.levels == CatalogueLevels::OrderFamily;
    // Only catalogue 1 depends on the group and the edition; the other two take the row count from
    // their layout and never have a count row.
    const long dataRows = first ? Catalogue1DataRows(systemflag, bunya) : l.dataRows;
    const bool countRow = first && Catalogue1HasCountRow(systemflag, bunya);
    // Shared because the callbacks are separate function objects that must see the same state.
    // With a copy in each, the count row would print the starting zeros, not what the rows had
    // counted.
    auto run = std::make_shared<CatalogueRun>();

    ReportModuleSpec spec;
    spec.entryName = QString::fromUtf8(l.entry);
    spec.table = QStringLiteral("T_") + word + QStringLiteral("_確認種目録");
    spec.header = l.header;
    VariablePageLayout pages;
    pages.pageHeight = l.pageRows;
    pages.headerRows = CatalogueSheet::kHeaderRows;
    pages.dataRowsPerPage = dataRows;
    pages.standardRowHeight = CatalogueSheet::kRowHeight;
    pages.lastColumn = l.lastColumn;
    // Reserves the place that WriteCountRow fills: one row of standard height below the data.
    pages.closingRows = countRow ? 1 : 0;
    pages.closingHeight = countRow ? CatalogueSheet::kRowHeight : 0;
    pages.rebuild = false;
    pages.lineKind = 1;
    pages.rounding = VariablePageLayout::Rounding::HalfEven;
    spec.pages = pages;
    // The legend first: it sizes the page; then the line under the headings.
    spec.beforeRows = [&l, dataRows, run](xlsx::Worksheet* ws, VariablePageLayout* layout) {
        ws->displayPageBreaks = false;
        LegendSize legend;
        // If the legend cannot be written, the callback returns false before it has changed the
        // page layout.
        if (!WriteSummaryLegend(ws, CatalogueLegend(l, dataRows), kTitle, legend)) return false;
        // These replace the template's figures set above, so the rows are paged by the size left
        // after the legend was written.
        layout->pageHeight = legend.pageRows;
        layout->dataRowsPerPage = legend.dataRows;
        layout->pageDataHeight = 0;
        // Kept in the shared state because the callback for a sheet without records gets only the
        // worksheet, not the page layout.
        run->pageRows = legend.pageRows;
        SetRangeBorders(ws, CatalogueSheet::kHeaderRows, 1, CatalogueSheet::kHeaderRows, l.lastColumn, 0, 0, 0, 1, 0, 0,
                        xlsx::xlMedium);
        return true;
    };
    // Without records the template page with its legend is the sheet.
    spec.noDataExtra = [&l, run](xlsx::Worksheet* ws) { SetPrintAreaRows(ws, l.lastColumn, run->pageRows); };
    // The layout is held by reference, which is sound only because the three layouts are constants
    // that live as long as the program; a temporary must not be passed to RunCatalogue.
    spec.writeRecord = [&l, run](ReportRecord& r) { WriteCatalogueRow(l, *run, r); };
    if (countRow) {
        spec.afterLastPage = [run, word, bunya](xlsx::Worksheet* ws, const LastPageRows& last) {
            WriteCountRow(ws, last.lastDataRow + 1, *run, word, bunya == 4);
        };
    }
    return RunReportModule(spec, sheetName);
}

}  // namespace

bool A_KakuninsyuMokuroku1(const QString& sheetName) { return RunCatalogue(kCatalogue1, sheetName); }
bool A_KakuninsyuMokuroku2(const QString& sheetName) { return RunCatalogue(kCatalogue2, sheetName); }
bool A_KakuninsyuMokuroku3(const QString& sheetName) { return RunCatalogue(kCatalogue3, sheetName); }

namespace {
// As with the other reports, the constants serve only to run their initializers, which register
// the entries during static initialization.
const bool registered1 = RegisterReportModule(QStringLiteral("A_KakuninsyuMokuroku1"),
                                              [](const ReportEntryArgs& a) { return A_KakuninsyuMokuroku1(a.sheetName); });
const bool registered2 = RegisterReportModule(QStringLiteral("A_KakuninsyuMokuroku2"),
                                              [](const ReportEntryArgs& a) { return A_KakuninsyuMokuroku2(a.sheetName); });
const bool registered3 = RegisterReportModule(QStringLiteral("A_KakuninsyuMokuroku3"),
                                              [](const ReportEntryArgs& a) { return A_KakuninsyuMokuroku3(a.sheetName); });
}  // namespace

}  // namespace fendle
