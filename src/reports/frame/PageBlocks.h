#pragma once
// Page blocks of the report sheets. A template sheet holds
// one printed page: a block of rows (or, for wide tables, columns) with the
// titles, the header row, the column headings, the ruled data rows and the
// closing rows. These routines turn it into as many pages as the data need:
//
// - fixed-height pages: CopyPageRows / CopyPageColumns copy the first block as
//   often as a known record count requires, before the record loop;
// - variable-height pages: after each auto-fitted row, SetPageOverflow (or
//   SetPageOverflowMerged) decides whether the page is full and keeps every
//   page at the same printed height; FillLastPage balances the last page.
//   VariablePageWriter is the whole page loop of the list layouts built on them.
//
// Terms (rows count from 1; heights in points): page height = rows of one
// block, block p (from 0) covering rows p × page height + 1 … (p + 1) × page
// height; header rows = rows of a block above its first data row; data rows
// per page = ruled rows taking records; closing rows = rows below them;
// page data height = height the data rows of one page may take (data rows per
// page × standard row height); used height = heights of the data rows written
// on the page; row counter = 1 + rows written on the page.
//
// Errors (a count per page of 0, an engine error) are raised as VbError and
// reach the calling module's error handler.

#include "platform/db/Recordset.h"
#include "reports/frame/ReportModuleSteps.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace fendle {

namespace xlsx {
class Worksheet;
}

// The run's progress bar for records (SetProgBarValue): given the number of
// records written so far; it also lets pending window events run.
using ProgressValueFn = std::function<void(long)>;

// The frame's argument checks, raised as the report's run error: a sheet that
// is not there (91) and a layout value out of range (5, naming the value).
xlsx::Worksheet* RequireFrameSheet(xlsx::Worksheet* ws);
void RequireFrameLayout(bool ok, const char16_t* what);

// Makes ceiling(recordCount / recordsPerPage) page blocks: copies rows 1 …
// pageHeight below each other, each copy starting with a manual page break.
// Nothing for a record count of one page or less.
void CopyPageRows(xlsx::Worksheet* ws, long recordCount, long recordsPerPage, long pageHeight);

// Column blocks for (itemCount + itemOffset) items: each copy of columns A …
// columnsPerPage + extraColumns starts at column i × columnsPerPage + 1 and
// adds columnsPerPage to lastColumn and 1 to pageCount. No page breaks.
void CopyPageColumns(xlsx::Worksheet* ws, long itemCount, long itemOffset, long itemsPerPage, long columnsPerPage,
                     long& lastColumn, long& pageCount, long extraColumns);

// groups: the first column of each group followed by the column after the
// last group; each group becomes one merged range over firstRow … lastRow.
void MergeColumnGroups(xlsx::Worksheet* ws, long firstRow, long lastRow, const std::vector<long>& groups);

// The page test after a written and counted row (usedHeight includes it,
// rowCounter is past it, currentRow is its row). False: the page has room.
// True: the page is complete, in one of three ways:
// - exact fit (the row completes the page's data rows and its height): the
//   recordset moves on (usedHeight 0 at its end, else progressCounter + 1 unless
//   it is −1), and the closing rows are renewed at refillRow + 1 …;
// - a row that alone reaches the page data height stands alone on its page:
//   its height is capped at the page data height, the page's other data rows
//   take what is left (0 when nothing), and the recordset moves on as above
//   (a row that was taller is cut in print: NoteRowCutToPage counts it);
// - overflow: the row and the rest of the page (n ≥ 1 rows) are replaced by n
//   blank rows at refillRow sharing the height the page has left, and the
//   recordset stays on the record, to be written again on the next page.
// A continuous medium line closes the page under its last record.
bool SetPageOverflow(xlsx::Worksheet* ws, Recordset& rs, long lastColumn, long pageDataHeight, long& usedHeight,
                     long& currentRowHeight, long dataRowsPerPage, long& rowCounter, long& currentRow, long refillRow,
                     long& progressCounter, long closingRows, long closingHeight,
                     const ProgressValueFn& progress = {});

// The same for layouts whose data cells are merged column groups (and whose
// spanning groups run from the page's first data row over several records;
// fewer than two entries: none). On overflow the last record that stays
// extends down to the page's last data row. No closing rows.
bool SetPageOverflowMerged(xlsx::Worksheet* ws, Recordset& rs, long lastColumn, long pageDataHeight,
                           long& usedHeight, long& currentRowHeight, long dataRowsPerPage, long& rowCounter,
                           long& currentRow, long refillRow, const std::vector<long>& mergedGroups,
                           const std::vector<long>& spanningGroups, long firstDataRow, long& progressCounter,
                           const ProgressValueFn& progress = {});

// After the last record (currentRow: the next row that would be written):
// hides empty data rows from the bottom of the page up until the taller rows
// are paid for, gives adjustRow what is left over, and draws a medium line of
// lineKind (1 continuous, 2 double, other none) under the lowest row kept.
// With a padHeight of 0 or more, adjustRow is set to padHeight plus what is
// left over instead of growing by it. Nothing on a full page, an empty page
// or a page of standard rows. An adjustRow of 0 gives what is left over to
// the lowest data row kept (a page whose data rows end it). With
// hideWhileAtLeast, rows are hidden while the used height is at least the
// written rows' standard height (one row more when it comes out even: the
// adjust row then takes a standard row more). Always false.
bool FillLastPage(xlsx::Worksheet* ws, long lastColumn, long& usedHeight, long standardRowHeight,
                  long dataRowsPerPage, long rowCounter, long currentRow, long adjustRow, bool rebuild,
                  long lineKind, double padHeight = -1, bool hideWhileAtLeast = false);

// Print area "A1:" & the letters of lastColumn & lastRow.
void SetPrintAreaRows(xlsx::Worksheet* ws, long lastColumn, long lastRow);

// The layout constants of a variable-height list.
struct VariablePageLayout {
    long pageHeight = 0;         // rows of the template block
    long headerRows = 0;         // rows of a block above its first data row
    long dataRowsPerPage = 0;
    long standardRowHeight = 21;
    long pageDataHeight = 0;     // 0: dataRowsPerPage × standardRowHeight
    long lastColumn = 1;
    long closingRows = 0;
    long closingHeight = 0;
    long refillOffset = 0;       // blank rows go in at the current row + this
    long lineKind = 1;           // line under the last page's last row
    bool rebuild = false;        // FillLastPage renews the rows it hides
    std::vector<long> mergedGroups;    // not empty: the rows are merged column groups
    std::vector<long> spanningGroups;
    // How a fitted row height becomes whole points (never below the standard
    // row height): the nearest with halves to even (a height read as a whole
    // number), its whole part (cut, truncated), or rounded up.
    using Rounding = RowHeightRounding;
    Rounding rounding = Rounding::HalfEven;
    // The row that takes the height the last page has left over (its spare
    // height): by default the row just below the data rows (the first
    // closing row, or the first row below the block when the data rows end
    // it). fillBelowClosingRows: the row under the closing rows. spareRow
    // above 0: that row of the block (1 is its first row, pageHeight + 1 the
    // row below it), wherever the data rows end.
    bool fillBelowClosingRows = false;
    long spareRow = 0;
    // 0 or more: the spare-height row is set to this height plus what the
    // page has left over (FillLastPage's padHeight) instead of growing by it.
    double padHeight = -1;
    // The last page hides its empty rows while the used height is at least
    // (not above) the written rows' standard height (FillLastPage).
    bool hideWhileAtLeast = false;
    // A continuous thin line under every row that stays on its page (the
    // row that completes a page gets none; an overflow draws the medium line
    // over it).
    bool thinLineUnderRows = false;
    // False: finish sets no print area over the pages (the template's goes
    // with the template block, and the sheet prints its used range).
    bool printArea = true;
};

// The last page of a variable-height list: the rows from firstEmptyRow to
// lastDataRow were left empty (none when the page is full, firstEmptyRow >
// lastDataRow), the closing rows start at lastDataRow + 1; pageIndex counts
// the template block as 0 (rows before the template block is deleted).
struct LastPageRows {
    long firstEmptyRow = 0;
    long lastDataRow = 0;
    long pageIndex = 0;
    bool full() const { return firstEmptyRow > lastDataRow; }
};

// The page loop of the variable-height list layouts:
//   begin();  for each record: write its cells into currentRow(), placeRow();
//   finish().
// begin copies the template block (rows 1 … page height) below it as page 1;
// placeRow fits the row, counts it, runs the page test and starts the next
// page when one is needed; finish balances the last page, removes the
// template block and sets the print area over the pages (unless the layout
// asks for none).
class VariablePageWriter {
public:
    VariablePageWriter(xlsx::Worksheet* ws, const VariablePageLayout& layout, ProgressValueFn progress = {});

    void begin();
    long currentRow() const { return currentRow_; }
    // Leaves the recordset on the record to write next (the same record when
    // it moved to a new page) or at its end.
    void placeRow(Recordset& rs, const std::vector<MeasuringText>& measuring = {});
    // Returns the last printed row. beforeFill sees the last page before it
    // is balanced (merges over its empty rows go there), afterFill after it,
    // before the template block goes (closing rows written there, columns
    // copied; an exception there leaves the template block in place).
    long finish(const std::function<void(const LastPageRows&)>& beforeFill = {},
                const std::function<void(const LastPageRows&)>& afterFill = {});

    long pageCount() const { return pageCount_; }
    // 1 on a fresh page; one more for every row written on it.
    long rowCounter() const { return rowCounter_; }
    long recordsWritten() const { return progressCounter_; }
    const VariablePageLayout& layout() const { return layout_; }

private:
    void newPage();

    xlsx::Worksheet* ws_;
    VariablePageLayout layout_;
    ProgressValueFn progress_;
    long pageIndex_ = 0;
    long pageCount_ = 0;
    long currentRow_ = 0;
    long rowCounter_ = 1;
    long usedHeight_ = 0;
    long rowHeight_ = 0;
    long progressCounter_ = 0;
    bool pageClosedByRow_ = false;  // the last placeRow completed its page
};

}  // namespace fendle
