#pragma once
// The report-module contract as one shared runner, and the survey header
// writer of the report sheets. A module gives the runner its constants (entry
// name, main table and order, header layout, page layout) and its record
// writer; it never copies the steps, which are:
//
//  - copy the template sheet (ExlSheetCopy) to a sheet named by the part, and
//    take that sheet only after the copy (the copy may reopen the workbook);
//  - open the project's rows of the main table read-only on ReportDb, the
//    project's 業務コード bound;
//  - write the survey header row on the first page block;
//  - count the records and give the count to the progress bar;
//  - no record: "対象データがありません" in row 3, column 1 (or the module's
//    text box), and True;
//  - prepare the pages: fixed blocks copied at once, or the variable-height
//    page writer;
//  - for each record: let window events run, stop on CancelFlag (False, no
//    box), write the record, advance the position and the progress bar;
//  - set the print area, select A1, True.
// Any error shows the error box with "[entry]" (ShowSheetError) and gives
// False; the recordset is closed on every path.

#include "reports/frame/PageBlocks.h"
#include "reports/frame/SurveyHeader.h"

#include <QString>
#include <functional>
#include <variant>
#include <vector>

namespace fendle {

namespace xlsx {
class Worksheet;
}

// Fixed-height pages: recordsPerPage records of rowsPerRecord rows below
// headerRows rows in each block of pageHeight rows; the blocks are copied
// before the record loop.
struct FixedPageLayout {
    long pageHeight = 0;
    long headerRows = 0;
    long recordsPerPage = 0;
    long rowsPerRecord = 1;
    long lastColumn = 1;
};
// The first row of record index (from 0).
long FixedPageRow(const FixedPageLayout& layout, long index);

// What the record writer is given.
struct ReportRecord {
    xlsx::Worksheet* sheet = nullptr;
    Recordset* rs = nullptr;
    long row = 0;    // the record's (first) row
    long index = 0;  // records written before it (the same again for a record written anew on the next page)
    long rowOnPage = 1;  // 1 for the first record of a page
    // Texts to measure the row by (variable-height pages, merged cells).
    std::vector<MeasuringText> measuring;
};

struct ReportModuleSpec {
    QString entryName;                       // the error box's tag "[entryName]"
    QString table;                           // a table or view of the output database
    QString orderBy = QStringLiteral("出力順");  // column list from code
    // Further conditions on the main table ("区分=?"), their values bound.
    QString conditions;
    SqlParams params;
    bool hideAutomaticPageBreaks = false;    // the sheet shows no automatic page breaks
    SurveyHeaderLayout header;
    // Replaces the header writer when a layout needs more than the header row.
    std::function<void(xlsx::Worksheet*)> writeHeader;
    int noDataTextBox = 0;                   // 0: row 3 column 1; n: text box n of the sheet
    // Replaces the no-data text above (a module whose no-data cells differ).
    std::function<void(xlsx::Worksheet*)> writeNoData;
    std::function<void(xlsx::Worksheet*)> noDataExtra;  // what a layout changes besides the no-data text
    std::variant<FixedPageLayout, VariablePageLayout> pages;
    // Fixed pages: replaces the copies of the page block (CopyPageRows)
    // before the record loop, when a template holds its blocks already or a
    // layout makes them itself or prepares more than the blocks.
    std::function<void(xlsx::Worksheet*, long recordCount)> preparePages;
    bool setPrintArea = true;                // false: the sheet keeps no print area
    std::function<void(ReportRecord&)> writeRecord;
    // Variable pages: the last page before it is balanced (merges over the
    // rows left empty on it).
    std::function<void(xlsx::Worksheet*, const LastPageRows&)> beforeLastPage;
    // Variable pages: the last page after it is balanced, before the
    // template block goes (closing rows written under its data rows).
    std::function<void(xlsx::Worksheet*, const LastPageRows&)> afterLastPage;
    // What the template page gets before the main table is opened (a legend
    // of important and alien species, the line under the headings), with the
    // variable page layout to change (rows the legend took; nullptr for
    // fixed pages). False ends the sheet with False: the step has said why.
    std::function<bool(xlsx::Worksheet*, VariablePageLayout*)> beforeRows;
    // The module's own closing steps, after the pages are finished and the
    // print area set (lastRow: its last row, also without a print area),
    // before A1 is selected.
    std::function<void(xlsx::Worksheet*, long recordCount, long lastRow)> afterRecords;
};

// Runs the standard sequence for the part's sheet name.
bool RunReportModule(const ReportModuleSpec& spec, const QString& sheetName);

// The first steps of every entry, for a module that runs its own sequence:
// the template sheet copied to a sheet of the part's name (ExlSheetCopy,
// which may rename it), taken after the copy and activated; nullptr when the
// copy failed (ExlSheetCopy has said why). A sheet that cannot be found
// after the copy raises VbError. Such a module ends an error with
// ShowSheetError (ReportModuleSteps.h), the one "[entry]" box.
xlsx::Worksheet* CopyReportSheet(const QString& sheetName);

}  // namespace fendle
