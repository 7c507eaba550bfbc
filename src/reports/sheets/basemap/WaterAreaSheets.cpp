// The steps the water-area and structure field sheets share (WaterAreaSheets.h).

#include "reports/sheets/basemap/WaterAreaSheets.h"

#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Worksheet.h"

#include <QCoreApplication>

namespace fendle {

namespace water_area_sheets {

// Fills worksheets from report tables through two drivers, one for sheets with period, notes and
// staff list, one for the dam edition's plain lists. Both copy the template, end early with a
// message when there are no items, and otherwise pass item records to the sheet's writeItem, whose
// returned texts go to the page code that fits the rows. The small text functions turn fields into
// cell texts for such writers. A cancel travels as a SheetAborted exception from stopOnCancel to
// the driver's catch block, which makes the driver return false.
constexpr long kItemHeight = 21;  // the standard height of an item row
constexpr long kStaffLines = 8;   // staff lines a page

// Val reads a leading number and gives 0 for text without one, so callers can't tell a Null from a
// stored 0.
double number(const Field& field) { return vb::Val(NumToText(field)); }

// Lets window events run and ends the sheet when the user cancelled.
void stopOnCancel()
{
    // Events run first, so that a click on cancel made during the last step can set the flag
    // before it is tested.
    QCoreApplication::processEvents();
    // Throws instead of returning a flag because it is also called from progress callbacks; call
    // it only inside a driver's try block.
    if (ReportLib.CancelFlag) throw SheetAborted{};
}

}  // namespace water_area_sheets

QString GroupReportTable(const QString& name)
{
    return QStringLiteral("T_") + GetBunyaName(ReportLib.KihonData.分野コード) + u'_' + name;
}

// Part 1 is the header table (period and notes), part 2 the items.
QString WaterAreaTable(const char* title, int part)
{
    return GroupReportTable(QString::fromUtf8(title) + u'_' + QString::number(part));
}

QString FieldText(Recordset& rs, const char* field) { return NullToText(rs.Fields(QString::fromUtf8(field))); }

QString PresenceText(const Field& field)
{
    const double n = water_area_sheets::number(field);
    // The comparison is exact: 1.5 gives an empty text, not 有.
    if (n == 1) return QStringLiteral("有");
    if (n == 2) return QStringLiteral("無");
    return QString();
}

QString MarkIfNumber(const Field& field, long value)
{
    // With a value of 0 a Null field gets the mark too, since it counts as 0.
    return water_area_sheets::number(field) == double(value) ? QStringLiteral("○") : QString();
}

QString DistanceText(Recordset& rs, int rangeKind)
{
    // 1.2 and 3.4 give "1.20～3.40"; 3.4 and 1.2 give "3.40" alone.
    return FormatValueRange(RangeEnd(rs.Fields(QStringLiteral("距離1"))),
                            RangeEnd(rs.Fields(QStringLiteral("距離2"))), QString(), 2, 1, rangeKind);
}

QString RiverAndDistanceText(Recordset& rs, const QString& riverField, int rangeKind)
{
    QString text = NullToText(rs.Fields(riverField));
    if (!text.isEmpty()) text += u'\n';
    return text + DistanceText(rs, rangeKind);
}

void WriteBankMarks(xlsx::Worksheet* ws, long row, long leftColumn, long rightColumn, Recordset& rs)
{
    // Both flags are read before a cell is written, because the dash depends on the two together;
    // with one bank set, the other cell gets an empty text.
    const QString left = MarkIfTrue(rs.Fields(QStringLiteral("左岸")));
    const QString right = MarkIfTrue(rs.Fields(QStringLiteral("右岸")));
    if (left.isEmpty() && right.isEmpty()) {
        SetCellText(ws, row, leftColumn, QStringLiteral("―"));
        SetCellText(ws, row, rightColumn, QStringLiteral("―"));
        return;
    }
    SetCellText(ws, row, leftColumn, left);
    SetCellText(ws, row, rightColumn, right);
}

bool WriteWaterAreaSheet(const WaterAreaSheet& sheet, const QString& sheetName)
{
    using namespace water_area_sheets;
    ReportLogScope logScope;
    const QString tag = QString::fromUtf8(sheet.entry);
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        WriteSurveyHeader(ws, sheet.header);

        RecordsetPtr items = RequireReportRows(WaterAreaTable(sheet.title, 2));
        long total = GetRecordCount(items);
        // An empty item table is a success: the sheet is kept with the message in A3, and
        // returning false would make the caller drop it.
        if (items->Eof()) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(items);
            ws->activeCell = QStringLiteral("A1");
            return true;
        }
        // The bar's maximum covers the later block as well: 40 items and 12 extra records give 52.
        if (sheet.extraProgress) total += sheet.extraProgress();
        SetProgBarMax(int32_t(total));

        // Every page repeats the period and the notes of the page before it.
        const FieldSheetLayout pageLayout{
            .pageRows = sheet.pageRows,
            .lastColumn = sheet.lastColumn,
            .carriedCells = {{.row = sheet.footerRow, .column = 1}, {.row = sheet.footerRow + 1, .column = 2}}};
        FieldSheetPages pages(ws, pageLayout);
        const long first = pages.begin();

        RecordsetPtr head = RequireReportRows(WaterAreaTable(sheet.title, 1));
        if (!head->Eof()) {
            // Written on the first page before the item rows can open further pages, which take
            // these cells over from the page before. Row and column must match carriedCells above.
            SetCellText(ws, pages.row(first, sheet.footerRow), 1,
                        FormatDateRange(NullToText(head->Fields(QStringLiteral("調査開始年月日"))),
                                        NullToText(head->Fields(QStringLiteral("調査終了年月日"))), false, 1));
            SetCellText(ws, pages.row(first, sheet.footerRow + 1), 2, NullToText(head->Fields(QStringLiteral("特記事項"))));
        }
        CloseRecordset(head);

        // With 7 header rows the items start at page row 8.
        FittedRowsLayout rows{.firstRow = sheet.headerRows + 1,
                              .rows = sheet.itemRows,
                              .minHeight = kItemHeight,
                              .fillerRow = sheet.balanceRow,
                              .rounding = sheet.rounding,
                              .rebuild = true,
                              .lineKind = 1,
                              .maxHeight = sheet.maxHeight,
                              .pageAfterExactFill = true};
        // Left unset when the sheet has no balancing of its own, so the frame's fill applies. The
        // captured references stay valid because the rows are written within this scope.
        if (sheet.balanceLastPage)
            rows.balanceLastPage = [&sheet, &pages](long page, long used, long counter) {
                sheet.balanceLastPage(pages, page, used, counter);
            };
        // Shared by the item rows and afterStaff, which counts on from where the items ended.
        long progress = 0;
        stopOnCancel();
        WriteFittedRows(
            pages, first, *items, rows,
            [&sheet, ws](Recordset& rs, long row) { return sheet.writeItem(ws, rs, row); }, progress,
            [](long v) {
                SetProgBarValue(int32_t(v));
                stopOnCancel();
            });
        CloseRecordset(items);

        // The staff lines start in the period's row, beside it: a footerRow of 30 gives rows 30 to
        // 37 on a page.
        const StaffLayout staff{.firstRow = sheet.footerRow,
                                .rowsPerPage = kStaffLines,
                                .roleColumn = sheet.roleColumn,
                                .roleLastColumn = sheet.roleLastColumn,
                                .nameColumn = sheet.nameColumn,
                                .affiliationColumn = sheet.affiliationColumn};
        WriteStaffRows(pages, first, staff, ReadStaffList({{QStringLiteral("テーブル番号"), Value(sheet.staffTable)}}));
        if (sheet.afterStaff) sheet.afterStaff(pages, progress);

        // Comes after afterStaff, which still works on the pages.
        pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        // A cancel arrives here too and ends in the same false as an error.
        ShowSheetError(tag);
    }
    return false;
}

// The lines' standard height follows from dataRows: 16 lines of 21 pt make 336 pt, the used height
// from which empty lines are hidden.
VariablePageLayout DamItemPages(long pageRows, long headerRows, long dataRows, long lastColumn, double padHeight)
{
    return VariablePageLayout{.pageHeight = pageRows,
                              .headerRows = headerRows,
                              .dataRowsPerPage = dataRows,
                              .standardRowHeight = water_area_sheets::kItemHeight,
                              .lastColumn = lastColumn,
                              .lineKind = 1,
                              .rounding = RowHeightRounding::HalfEven,
                              .padHeight = padHeight,
                              .hideWhileAtLeast = true};
}

void SetNumberText(xlsx::Worksheet* ws, long row, long column, const QString& text, const QString& format)
{
    // The cell keeps what the template has there.
    if (text.isEmpty()) return;
    // Tested before Val, which would turn a text such as "約5" into 0.
    if (!vb::IsNumeric(Value(text))) {
        SetCellText(ws, row, column, text);
        return;
    }
    xlsx::Range cell = ws->cells(int(row), int(column));
    // Stored as a number, so the format decides the display: 2.5 under "0.00" shows 2.50.
    cell.setNumber(vb::Val(text));
    cell.setNumberFormat(format);
}

bool WriteDamWaterAreaSheet(const DamWaterAreaSheet& sheet, const QString& sheetName)
{
    using namespace water_area_sheets;
    ReportLogScope logScope;
    const QString tag = QString::fromUtf8(sheet.entry);
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        if (!sheet.headerAfterNoDataTest) WriteSurveyHeader(ws, sheet.header);

        // A fixed table name takes precedence over the title.
        RecordsetPtr items =
            RequireReportRows(sheet.table ? QString::fromUtf8(sheet.table) : WaterAreaTable(sheet.title, 2));
        const long total = GetRecordCount(items);
        if (items->Eof()) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(items);
            ws->activeCell = QStringLiteral("A1");
            return true;
        }
        // Waits until items are known to exist, so the no-data sheet keeps the template's row 2.
        if (sheet.headerAfterNoDataTest) WriteSurveyHeader(ws, sheet.header);
        SetProgBarMax(int32_t(total));

        VariablePageWriter pages(ws, sheet.pages, [](long written) {
            SetProgBarValue(int32_t(written));
            stopOnCancel();
        });
        pages.begin();
        stopOnCancel();
        while (!items->Eof()) {
            // The item is written first and fitted afterwards, since placeRow needs the measured
            // texts. The loop doesn't advance the recordset itself; it relies on placeRow for
            // that, and a MoveNext added here would skip items.
            const auto measuring = sheet.writeItem(ws, *items, pages.currentRow());
            pages.placeRow(*items, measuring);
            stopOnCancel();
        }
        CloseRecordset(items);
        pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(tag);
    }
    return false;
}

}  // namespace fendle
