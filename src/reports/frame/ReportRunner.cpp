/*
 * Drives one report sheet from template copy to finished pages, with the parts that differ between
 * reports supplied as constants and callbacks in a spec. The spec's page variant decides the path.
 * Fixed pages are laid out in advance from the record count and each record's row is computed;
 * variable pages are built as the records arrive by a writer that holds the current position. Both
 * paths share one recordset and the workbook, template name and cancel flag in ReportLib, which
 * must be set before the run starts.
 */
#include "reports/frame/ReportRunner.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportTextHelpers.h"

#include <QCoreApplication>
#include <optional>

namespace fendle {

// Rows count from 1, records from 0. With pageHeight 40, headerRows 5, recordsPerPage 10 and
// rowsPerRecord 3, record 12 is on page 1 at place 2: 40 + 5 + 1 + 2 * 3 = row 52. recordsPerPage
// must not be zero, as it divides here.
long FixedPageRow(const FixedPageLayout& layout, long index)
{
    const long page = index / layout.recordsPerPage;
    const long within = index % layout.recordsPerPage;
    return page * layout.pageHeight + layout.headerRows + 1 + within * layout.rowsPerRecord;
}

bool RunReportModule(const ReportModuleSpec& spec, const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    bool result = false;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        if (spec.hideAutomaticPageBreaks) ws->displayPageBreaks = false;
        // The variable page layout, as the steps before the rows leave it.
        std::optional<VariablePageLayout> variable;
        // A copy, because the spec is const and beforeRows may change the layout for this sheet
        // alone. The variant holds either layout, so variable stays empty for fixed pages and the
        // step receives nullptr.
        if (const auto* v = std::get_if<VariablePageLayout>(&spec.pages)) variable = *v;
        if (spec.beforeRows && !spec.beforeRows(ws, variable ? &*variable : nullptr)) return false;

        // The project's rows of the main table, read only, the project code bound.
        if (!OpenReportRows(spec.table, rs, spec.conditions, spec.params, spec.orderBy)) return false;

        // The header row on the first page block, before any block is copied.
        if (spec.writeHeader)
            spec.writeHeader(ws);
        else
            WriteSurveyHeader(ws, spec.header);
        // Taken before the pages are prepared: the count sets the length of the progress bar,
        // picks the no-data branch and tells the fixed path how many blocks to copy.
        const long count = GetRecordCount(rs);
        SetProgBarMax(int32_t(count));

        // No data: the text in row 3, column 1 (or the module's text box).
        if (count == 0) {
            if (spec.writeNoData)
                spec.writeNoData(ws);
            else if (spec.noDataTextBox > 0)
                SetSelectionText(ws, spec.noDataTextBox, NoDataText());
            else
                WriteNoDataText(ws, 3, 1);
            if (spec.noDataExtra) spec.noDataExtra(ws);
            CloseRecordset(rs);
            return true;
        }

        // The pages, then the records.
        const auto* fixed = std::get_if<FixedPageLayout>(&spec.pages);
        std::unique_ptr<VariablePageWriter> writer;
        if (fixed) {
            if (spec.preparePages)
                spec.preparePages(ws, count);
            else
                CopyPageRows(ws, count, fixed->recordsPerPage, fixed->pageHeight);
        } else {
            writer = std::make_unique<VariablePageWriter>(ws, *variable, [](long v) { SetProgBarValue(int32_t(v)); });
            writer->begin();
        }
        long index = 0;
        // Only the fixed path calls MoveNext here; on variable pages placeRow is handed the
        // recordset and moves it on, so a second MoveNext would skip records.
        while (!rs->Eof()) {
            // Lets a click on cancel be handled between two records, so the flag tested next can
            // have changed since the last pass.
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            ReportRecord record;
            record.sheet = ws;
            record.rs = rs.get();
            record.index = index;
            record.row = fixed ? FixedPageRow(*fixed, index) : writer->currentRow();
            // Fixed pages: with 10 records a page, record 12 gives 12 % 10 + 1 = 3, the third on
            // its page.
            record.rowOnPage = fixed ? index % fixed->recordsPerPage + 1 : writer->rowCounter();
            spec.writeRecord(record);
            if (fixed) {
                ++index;
                rs->MoveNext();
                SetProgBarValue(int32_t(index));
            } else {
                // The writer needs the texts that writeRecord put into measuring, so this call
                // must follow it. The index is read back rather than incremented because a record
                // that moves to the next page is written again under the same index.
                writer->placeRow(*rs, record.measuring);
                index = writer->recordsWritten();
            }
        }
        CloseRecordset(rs);
        long lastRow = 0;
        if (fixed) {
            // Rounds up to whole pages, so the print area ends with a full block: 21 records at 10
            // a page with height 40 give (21 + 9) / 10 = 3 pages and row 120.
            lastRow = ((count + fixed->recordsPerPage - 1) / fixed->recordsPerPage) * fixed->pageHeight;
            if (spec.setPrintArea) SetPrintAreaRows(ws, fixed->lastColumn, lastRow);
        } else {
            std::function<void(const LastPageRows&)> beforeFill, afterFill;
            if (spec.beforeLastPage) beforeFill = [&](const LastPageRows& rows) { spec.beforeLastPage(ws, rows); };
            if (spec.afterLastPage) afterFill = [&](const LastPageRows& rows) { spec.afterLastPage(ws, rows); };
            lastRow = writer->finish(beforeFill, afterFill);
        }
        if (spec.afterRecords) spec.afterRecords(ws, count, lastRow);
        ws->activeCell = QStringLiteral("A1");
        result = true;
    } catch (...) {
        ShowSheetError(spec.entryName);
    }
    // Reached after an error too, when the recordset may still be open. A failure to close is
    // swallowed so that it neither replaces the result nor leaves this function as an exception.
    if (rs) {
        try {
            CloseRecordset(rs);
        } catch (...) {
        }
    }
    return result;
}

// Two kinds of failure leave here differently: nullptr makes RunReportModule return False without
// a further box, while the exception for a missing sheet reaches its catch and is shown with the
// entry name.
xlsx::Worksheet* CopyReportSheet(const QString& sheetName)
{
    // The report sheet, taken only after the copy (which may reopen the workbook).
    QString name = sheetName;
    // The copy gets the local name, which it may change; the lookup below must use that name and
    // not sheetName.
    if (!ExlSheetCopy(ReportLib.OutputWorkbook, ReportLib.TemplateSheetName, name)) return nullptr;
    xlsx::Worksheet* ws = ReportLib.OutputWorkbook ? ReportLib.OutputWorkbook->sheet(name) : nullptr;
    if (!ws) throw VbError(9, QStringLiteral("インデックスが有効範囲にありません。"));
    ReportLib.OutputWorkbook->activate(ws);
    return ws;
}

}  // namespace fendle
