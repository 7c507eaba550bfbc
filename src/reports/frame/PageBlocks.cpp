#include "reports/frame/PageBlocks.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Value.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/ReportLibrary.h"

#include <cmath>

namespace fendle {

xlsx::Worksheet* RequireFrameSheet(xlsx::Worksheet* ws)
{
    if (!ws) throw VbError(91, QStringLiteral("オブジェクト変数または With ブロック変数が設定されていません。"));
    return ws;
}

void RequireFrameLayout(bool ok, const char16_t* what)
{
    if (!ok)
        throw VbError(5, QStringLiteral("プロシージャの呼び出し、または引数が不正です。（") + QString::fromUtf16(what) +
                             QStringLiteral("）"));
}

namespace {

// Line codes of SetRangeBorders.
constexpr int kContinuousLine = 1;
constexpr int kDoubleLine = 6;

void requirePerPage(long count, const QString& what)
{
    if (count < 1)
        throw VbError(11, QStringLiteral("0 で除算しました。") + QStringLiteral("（1ページの") + what +
                              QStringLiteral("が ") + QString::number(count) + QStringLiteral(" です）"));
}

void requireRows(long rows, const QString& what)
{
    if (rows < 1)
        throw VbError(5, QStringLiteral("プロシージャの呼び出し、または引数が不正です。") + QStringLiteral("（") + what +
                             QStringLiteral("が ") + QString::number(rows) + QStringLiteral(" です）"));
}

// A medium bottom line across columns 1 … lastColumn of one row.
void drawLine(xlsx::Worksheet* ws, long row, long lastColumn, int lineCode)
{
    if (row < 1) return;
    SetRangeBorders(ws, row, 1, row, std::max(1L, lastColumn), 0, 0, 0, lineCode, 0, 0, xlsx::xlMedium);
}

// A row's height as the object model sets it: a height of 0 hides the row
// (so every reader leaves it out, not only those that honour a zero height),
// any other height shows it again.
void setHeight(xlsx::Worksheet* ws, long row, double pt)
{
    ws->setRowHeight(int(row), std::max(0.0, pt));
    ws->setRowHidden(int(row), pt <= 0);
}

// Gives rows first … first + count − 1 together total points (0 each when
// total is not positive), in whole twips so that they add up exactly.
void spreadHeight(xlsx::Worksheet* ws, long first, long count, double total)
{
    if (count < 1) return;
    const long long twips = total > 0 ? std::llround(total * 20.0) : 0;
    const long long base = twips / count, extra = twips % count;
    for (long i = 0; i < count; ++i) setHeight(ws, first + i, double(base + (i < extra ? 1 : 0)) / 20.0);
}

void replaceRows(xlsx::Worksheet* ws, long deleteFrom, long count, long insertAt)
{
    ws->deleteRows(int(deleteFrom), int(deleteFrom + count - 1));
    for (long i = 0; i < count; ++i) ws->insertRows(int(insertAt + i), 1);
}

// Moves the recordset past a completed page's last record: usedHeight 0 at
// its end, else the progress counter (unless −1) advanced and reported.
bool moveAfterFullPage(Recordset& rs, long& usedHeight, long& progressCounter, bool countAlways,
                       const ProgressValueFn& progress)
{
    rs.MoveNext();
    if (rs.Eof()) {
        usedHeight = 0;
        return false;
    }
    if (countAlways || progressCounter != -1) {
        ++progressCounter;
        if (progress) progress(progressCounter);
    }
    return true;
}

// A row that reaches the page data height by itself can go on no page: it
// stands alone on this one, capped at the page data height, and the page's
// other data rows take what the engine could not give it. A row taller than
// that is cut; the run names the sheet at the end.
void keepAloneOnPage(xlsx::Worksheet* ws, Recordset& rs, long lastColumn, long pageDataHeight, long& usedHeight,
                     long& currentRowHeight, long dataRowsPerPage, long currentRow, long& progressCounter,
                     bool countAlways, const ProgressValueFn& progress)
{
    if (currentRowHeight > pageDataHeight) NoteRowCutToPage();
    ws->setRowHeight(int(currentRow), double(pageDataHeight));
    const double kept = ws->ownRowHeight(int(currentRow));  // as the engine keeps it (at most 409 points)
    spreadHeight(ws, currentRow + 1, dataRowsPerPage - 1, pageDataHeight - kept);
    currentRowHeight = pageDataHeight;
    usedHeight = pageDataHeight;
    drawLine(ws, currentRow, lastColumn, kContinuousLine);
    moveAfterFullPage(rs, usedHeight, progressCounter, countAlways, progress);
}

}  // namespace

void CopyPageRows(xlsx::Worksheet* ws, long recordCount, long recordsPerPage, long pageHeight)
{
    RequireFrameSheet(ws);
    requirePerPage(recordsPerPage, QStringLiteral("件数"));
    requireRows(pageHeight, QStringLiteral("ページの行数"));
    const long pages = recordCount / recordsPerPage;
    if (pages <= 0) return;
    const long copies = recordCount % recordsPerPage == 0 ? pages - 1 : pages;
    for (long i = 1; i <= copies; ++i) {
        const long dest = i * pageHeight + 1;
        if (dest + pageHeight - 1 > xlsx::kMaxRows)
            throw VbError(1004, QStringLiteral("シートの行数を超えるため、ページを追加できません。"));
        ws->copyRows(1, int(pageHeight), int(dest));
        SetRowPageBreak(ws, dest);
    }
}

void CopyPageColumns(xlsx::Worksheet* ws, long itemCount, long itemOffset, long itemsPerPage, long columnsPerPage,
                     long& lastColumn, long& pageCount, long extraColumns)
{
    RequireFrameSheet(ws);
    requirePerPage(itemsPerPage, QStringLiteral("項目数"));
    requireRows(columnsPerPage, QStringLiteral("ページの列数"));
    const long total = itemCount + itemOffset;
    const long pages = total / itemsPerPage;
    if (pages <= 0) return;
    const long copies = total % itemsPerPage == 0 ? pages - 1 : pages;
    const long width = columnsPerPage + std::max(0L, extraColumns);
    for (long i = 1; i <= copies; ++i) {
        const long dest = i * columnsPerPage + 1;
        if (dest + width - 1 > xlsx::kMaxCols)
            throw VbError(1004, QStringLiteral("シートの列数を超えるため、ページを追加できません。"));
        ws->copyColumns(1, int(width), int(dest));
        lastColumn += columnsPerPage;
        ++pageCount;
    }
}

void MergeColumnGroups(xlsx::Worksheet* ws, long firstRow, long lastRow, const std::vector<long>& groups)
{
    RequireFrameSheet(ws);
    for (size_t i = 0; i + 1 < groups.size(); ++i)
        MergeCellRange(ws, firstRow, groups[i], lastRow, groups[i + 1] - 1);
}

bool SetPageOverflow(xlsx::Worksheet* ws, Recordset& rs, long lastColumn, long pageDataHeight, long& usedHeight,
                     long& currentRowHeight, long dataRowsPerPage, long& rowCounter, long& currentRow, long refillRow,
                     long& progressCounter, long closingRows, long closingHeight, const ProgressValueFn& progress)
{
    RequireFrameSheet(ws);
    requirePerPage(dataRowsPerPage, QStringLiteral("行数"));
    if (usedHeight < pageDataHeight) return false;

    if (rowCounter == dataRowsPerPage + 1 && usedHeight == pageDataHeight) {
        // Exact fit: the record completes the page.
        if (!moveAfterFullPage(rs, usedHeight, progressCounter, false, progress)) return true;
        if (closingRows > 0) {
            replaceRows(ws, currentRow + 1, closingRows, refillRow + 1);
            spreadHeight(ws, refillRow + 1, closingRows, closingHeight);
            drawLine(ws, currentRow, lastColumn, kContinuousLine);
        }
        return true;
    }
    if (rowCounter <= 2) {
        keepAloneOnPage(ws, rs, lastColumn, pageDataHeight, usedHeight, currentRowHeight, dataRowsPerPage,
                        currentRow, progressCounter, false, progress);
        return true;
    }
    // Overflow: the record moves to the next page; its row and the rest of
    // this page become blank rows that keep the page's height.
    const long n = std::max(1L, dataRowsPerPage - rowCounter + 2 + std::max(0L, closingRows));
    replaceRows(ws, currentRow, n, refillRow);
    spreadHeight(ws, refillRow, n, double(pageDataHeight + closingHeight - (usedHeight - currentRowHeight)));
    drawLine(ws, currentRow - 1, lastColumn, kContinuousLine);
    return true;
}

bool SetPageOverflowMerged(xlsx::Worksheet* ws, Recordset& rs, long lastColumn, long pageDataHeight,
                           long& usedHeight, long& currentRowHeight, long dataRowsPerPage, long& rowCounter,
                           long& currentRow, long refillRow, const std::vector<long>& mergedGroups,
                           const std::vector<long>& spanningGroups, long firstDataRow, long& progressCounter,
                           const ProgressValueFn& progress)
{
    RequireFrameSheet(ws);
    requirePerPage(dataRowsPerPage, QStringLiteral("行数"));
    if (usedHeight < pageDataHeight) return false;

    if (rowCounter == dataRowsPerPage + 1 && usedHeight == pageDataHeight) {
        moveAfterFullPage(rs, usedHeight, progressCounter, true, progress);
        return true;
    }
    if (rowCounter <= 2) {
        keepAloneOnPage(ws, rs, lastColumn, pageDataHeight, usedHeight, currentRowHeight, dataRowsPerPage,
                        currentRow, progressCounter, true, progress);
        return true;
    }
    // Overflow: the last record that stays reaches down to the page's last data row.
    const long last = std::max(currentRow, dataRowsPerPage - rowCounter + 1 + currentRow);
    for (size_t i = 0; i + 1 < mergedGroups.size(); ++i) {
        const long c1 = mergedGroups[i], c2 = mergedGroups[i + 1] - 1;
        ws->cells(int(currentRow), int(c1)).clearContents();
        ws->unmerge({int(currentRow), int(c1), int(last), int(c2)});
        MergeCellRange(ws, currentRow - 1, c1, last, c2);
    }
    for (size_t i = 0; i + 1 < spanningGroups.size(); ++i)
        MergeCellRange(ws, firstDataRow, spanningGroups[i], currentRow - 1, spanningGroups[i + 1] - 1);
    const long n = std::max(1L, dataRowsPerPage - rowCounter + 2);
    spreadHeight(ws, refillRow, n, double(pageDataHeight - (usedHeight - currentRowHeight)));
    drawLine(ws, currentRow - 1, lastColumn, kContinuousLine);
    return true;
}

bool FillLastPage(xlsx::Worksheet* ws, long lastColumn, long& usedHeight, long standardRowHeight,
                  long dataRowsPerPage, long rowCounter, long currentRow, long adjustRow, bool rebuild,
                  long lineKind, double padHeight, bool hideWhileAtLeast)
{
    RequireFrameSheet(ws);
    requireRows(standardRowHeight, QStringLiteral("標準の行の高さ"));
    const long standardTotal = (rowCounter - 1) * standardRowHeight;
    if (rowCounter == dataRowsPerPage + 1 || usedHeight == 0 || usedHeight == standardTotal) return false;

    const long last = currentRow + dataRowsPerPage - rowCounter;
    const long emptyRows = std::max(0L, dataRowsPerPage - rowCounter + 1);
    long n = 0;
    // Hide empty rows from the bottom up, one standard row each, until the
    // taller written rows are paid for (never a written row).
    while ((standardTotal < usedHeight || (hideWhileAtLeast && standardTotal == usedHeight)) && n < emptyRows) {
        const long r = last - n;
        if (rebuild) {
            ws->deleteRows(int(r), int(r));
            ws->insertRows(int(r), 1);
        }
        setHeight(ws, r, 0);
        usedHeight -= standardRowHeight;
        ++n;
    }
    const double left = double(standardTotal - usedHeight);
    // No adjust row: the lowest data row kept takes what is left over, on
    // top of what it adds to the page now (a hidden one adds nothing: its
    // own height is no part of the page's total).
    if (adjustRow <= 0) adjustRow = last - n;
    const double base = padHeight >= 0 ? padHeight : ws->rowHeight(int(adjustRow));
    setHeight(ws, adjustRow, base + left);
    if (lineKind == 1)
        drawLine(ws, last - n, lastColumn, kContinuousLine);
    else if (lineKind == 2)
        drawLine(ws, last - n, lastColumn, kDoubleLine);
    return false;
}

void SetPrintAreaRows(xlsx::Worksheet* ws, long lastColumn, long lastRow)
{
    RequireFrameSheet(ws);
    const long r = std::clamp(lastRow, 1L, long(xlsx::kMaxRows));
    const long c = std::clamp(lastColumn, 1L, long(xlsx::kMaxCols));
    ws->pageSetup().printArea = ws->range(1, 1, int(r), int(c)).address(true);
}

VariablePageWriter::VariablePageWriter(xlsx::Worksheet* ws, const VariablePageLayout& layout,
                                       ProgressValueFn progress)
    : ws_(ws), layout_(layout), progress_(std::move(progress))
{
    if (layout_.pageDataHeight <= 0) layout_.pageDataHeight = layout_.dataRowsPerPage * layout_.standardRowHeight;
}

void VariablePageWriter::begin()
{
    RequireFrameSheet(ws_);
    requireRows(layout_.pageHeight, QStringLiteral("ページの行数"));
    requirePerPage(layout_.dataRowsPerPage, QStringLiteral("行数"));
    requireRows(layout_.standardRowHeight, QStringLiteral("標準の行の高さ"));
    // The closing rows may lie below the block (the first row of the next one).
    if (layout_.headerRows + layout_.dataRowsPerPage > layout_.pageHeight)
        throw VbError(5, QStringLiteral("ページの行数が見出し行とデータ行の合計より少なくなっています。"));
    // The spare-height row is never one of the data rows.
    RequireFrameLayout(layout_.spareRow <= 0 || layout_.spareRow > layout_.headerRows + layout_.dataRowsPerPage,
                       u"余りの高さを受ける行");
    ws_->copyRows(1, int(layout_.pageHeight), int(layout_.pageHeight + 1));
    pageIndex_ = 1;
    pageCount_ = 1;
    currentRow_ = layout_.pageHeight + layout_.headerRows + 1;
    rowCounter_ = 1;
    usedHeight_ = 0;
    progressCounter_ = 0;
    pageClosedByRow_ = false;
}

void VariablePageWriter::newPage()
{
    const long dest = (pageIndex_ + 1) * layout_.pageHeight + 1;
    if (dest + layout_.pageHeight - 1 > xlsx::kMaxRows)
        throw VbError(1004, QStringLiteral("シートの行数を超えるため、ページを追加できません。"));
    ws_->copyRows(1, int(layout_.pageHeight), int(dest));
    SetRowPageBreak(ws_, dest);
    ++pageCount_;
    currentRow_ = dest + layout_.headerRows;
    rowCounter_ = 1;
    usedHeight_ = 0;
    pageClosedByRow_ = false;
    ++pageIndex_;
}

void VariablePageWriter::placeRow(Recordset& rs, const std::vector<MeasuringText>& measuring)
{
    // The row takes a whole number of points, never less than a standard
    // row, so that the page's heights add up exactly.
    const long height = FitRowHeight(ws_, currentRow_, measuring, layout_.standardRowHeight, layout_.rounding);
    rowHeight_ = height;
    usedHeight_ += height;
    ++rowCounter_;

    const long refill = currentRow_ + layout_.refillOffset;
    const bool complete =
        layout_.mergedGroups.size() >= 2
            ? SetPageOverflowMerged(ws_, rs, layout_.lastColumn, layout_.pageDataHeight, usedHeight_, rowHeight_,
                                    layout_.dataRowsPerPage, rowCounter_, currentRow_, refill, layout_.mergedGroups,
                                    layout_.spanningGroups, currentRow_ - rowCounter_ + 2, progressCounter_,
                                    progress_)
            : SetPageOverflow(ws_, rs, layout_.lastColumn, layout_.pageDataHeight, usedHeight_, rowHeight_,
                              layout_.dataRowsPerPage, rowCounter_, currentRow_, refill, progressCounter_,
                              layout_.closingRows, layout_.closingHeight, progress_);
    pageClosedByRow_ = complete;
    if (!complete) {
        if (layout_.thinLineUnderRows)
            SetRangeBorders(ws_, currentRow_, 1, currentRow_, std::max(1L, layout_.lastColumn), 0, 0, 0, 1, 0, 0,
                            xlsx::xlThin);
        ++currentRow_;
        rs.MoveNext();
        ++progressCounter_;
        if (progress_) progress_(progressCounter_);
    } else if (!rs.Eof()) {
        newPage();
    }
}

long VariablePageWriter::finish(const std::function<void(const LastPageRows&)>& beforeFill,
                                const std::function<void(const LastPageRows&)>& afterFill)
{
    // The height left over goes to the layout's spare-height row: the row
    // just below the data rows (the first closing row, or the row below the
    // block when the data rows end it), the row under the closing rows, or a
    // row the layout names. The last data row is the page's, whatever ended
    // the page: a row that completed the page (exactly, or alone and capped)
    // stays where it was written, and the rows after it are the empty ones.
    const long lastDataRow = pageIndex_ * layout_.pageHeight + layout_.headerRows + layout_.dataRowsPerPage;
    const long firstEmptyRow = pageClosedByRow_ ? currentRow_ + 1 : currentRow_;
    const LastPageRows last{rowCounter_ == layout_.dataRowsPerPage + 1 ? lastDataRow + 1 : firstEmptyRow, lastDataRow,
                            pageIndex_};
    if (beforeFill) beforeFill(last);
    long adjustRow = lastDataRow + 1;
    if (layout_.spareRow > 0)
        adjustRow = pageIndex_ * layout_.pageHeight + layout_.spareRow;
    else if (layout_.fillBelowClosingRows)
        adjustRow = lastDataRow + 1 + layout_.closingRows;
    FillLastPage(ws_, layout_.lastColumn, usedHeight_, layout_.standardRowHeight, layout_.dataRowsPerPage,
                 rowCounter_, currentRow_, adjustRow, layout_.rebuild, layout_.lineKind, layout_.padHeight,
                 layout_.hideWhileAtLeast);
    if (afterFill) afterFill(last);
    ws_->deleteRows(1, int(layout_.pageHeight));
    const long lastRow = pageCount_ * layout_.pageHeight;
    if (layout_.printArea) SetPrintAreaRows(ws_, layout_.lastColumn, lastRow);
    return lastRow;
}

}  // namespace fendle
