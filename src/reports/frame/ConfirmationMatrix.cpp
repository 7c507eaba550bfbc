#include "reports/frame/ConfirmationMatrix.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/PageBlocks.h"

namespace fendle {

namespace {

void requireRowsLeft(long lastRow)
{
    if (lastRow > xlsx::kMaxRows) throw VbError(1004, QStringLiteral("シートの行数を超えるため、ページを追加できません。"));
}

}  // namespace

ConfirmationMatrix::ConfirmationMatrix(xlsx::Worksheet* ws, const MatrixLayout& layout) : ws_(ws), layout_(layout)
{
    if (!ws_) throw VbError(91, QStringLiteral("オブジェクト変数または With ブロック変数が設定されていません。"));
    const MatrixLayout& l = layout_;
    RequireFrameLayout(l.pageRows >= 1 && l.rowsPerPage >= 1 && l.firstDataRow >= 1 &&
                      l.firstDataRow + l.rowsPerPage + l.closingRows - 1 <= l.pageRows,
                  u"ページの行");
    RequireFrameLayout(l.blockColumns >= 1 && l.unitsPerBlock >= 1 && l.nameColumns >= 0 && l.firstUnitColumn > l.nameColumns &&
                      l.firstUnitColumn + l.unitsPerBlock - 1 <= l.blockColumns,
                  u"列ブロック");
    RequireFrameLayout(!l.trimLastPage || l.blocks == MatrixBlocks::Right, u"最終ページの詰め");
}

long ConfirmationMatrix::makeColumnBlocks(long unitSlots)
{
    const long per = layout_.unitsPerBlock;
    const long blocks = std::max(1L, (unitSlots + per - 1) / per);
    for (long b = 1; b < blocks; ++b) {
        if (layout_.blocks == MatrixBlocks::Right) {
            if ((b + 1) * layout_.blockColumns > xlsx::kMaxCols)
                throw VbError(1004, QStringLiteral("シートの列数を超えるため、ページを追加できません。"));
            ws_->copyColumns(1, int(layout_.blockColumns), int(b * layout_.blockColumns + 1));
        } else {
            requireRowsLeft((b + 1) * layout_.pageRows);
            ws_->copyRows(1, int(layout_.pageRows), int(b * layout_.pageRows + 1));
            SetRowPageBreak(ws_, b * layout_.pageRows + 1);
        }
    }
    blocks_ = blocks;
    return blocks;
}

long ConfirmationMatrix::lastColumn() const
{
    return layout_.blocks == MatrixBlocks::Right ? blocks_ * layout_.blockColumns : layout_.blockColumns;
}

long ConfirmationMatrix::unitColumn(long unit) const
{
    const long within = layout_.firstUnitColumn + unit % layout_.unitsPerBlock;
    return layout_.blocks == MatrixBlocks::Right ? unitBlock(unit) * layout_.blockColumns + within : within;
}

long ConfirmationMatrix::blockTop(long page, long block) const
{
    switch (layout_.blocks) {
    case MatrixBlocks::Right: return page * layout_.pageRows;
    case MatrixBlocks::BelowEachPage: return (page * blocks_ + block) * layout_.pageRows;
    case MatrixBlocks::BelowAllPages: return (block * pages_ + page) * layout_.pageRows;
    }
    return 0;
}

long ConfirmationMatrix::headingRow(long unit, long pageRow) const { return blockTop(0, unitBlock(unit)) + pageRow; }

void ConfirmationMatrix::writeHeadings(long pageRow, const std::vector<MatrixHeading>& cells)
{
    for (size_t i = 0; i < cells.size(); ++i) {
        const long unit = long(i);
        const long row = headingRow(unit, pageRow), column = unitColumn(unit);
        const bool sameRun = unit % layout_.unitsPerBlock != 0 && cells[i].run == cells[i - 1].run;
        if (!sameRun)
            SetCellText(ws_, row, column, cells[i].text);
        else if (cells[i].join)
            MergeCellRange(ws_, row, column - 1, row, column);
    }
}

long ConfirmationMatrix::makePages(long records)
{
    const long pages = std::max(1L, (records + layout_.rowsPerPage - 1) / layout_.rowsPerPage);
    const long H = layout_.pageRows;
    switch (layout_.blocks) {
    case MatrixBlocks::Right:
        for (long p = 1; p < pages; ++p) {
            requireRowsLeft((p + 1) * H);
            ws_->copyRows(1, int(H), int(p * H + 1));
            SetRowPageBreak(ws_, p * H + 1);
        }
        break;
    case MatrixBlocks::BelowEachPage: {
        // Each page is a copy of the first page's stack of blocks.
        const long set = blocks_ * H;
        requireRowsLeft(pages * set);
        for (long p = 1; p < pages; ++p) {
            ws_->copyRows(1, int(set), int(p * set + 1));
            SetRowPageBreak(ws_, p * set + 1);
        }
        break;
    }
    case MatrixBlocks::BelowAllPages:
        // Block b moves from row b × H to (b × pages) × H and is copied after
        // itself for its further pages; from the last block up, so that no
        // block is overwritten before it has been copied.
        requireRowsLeft(pages * blocks_ * H);
        for (long b = blocks_ - 1; b >= 0; --b)
            for (long p = pages - 1; p >= 0; --p) {
                const long dest = (b * pages + p) * H;
                if (dest != b * H) ws_->copyRows(int(b * H + 1), int(b * H + H), int(dest + 1));
            }
        for (long k = 1; k < pages * blocks_; ++k) SetRowPageBreak(ws_, k * H + 1);
        break;
    }
    pages_ = pages;
    return pages;
}

long ConfirmationMatrix::unitRow(long index, long unit) const
{
    const long page = index / layout_.rowsPerPage;
    return blockTop(page, unitBlock(unit)) + layout_.firstDataRow + index % layout_.rowsPerPage;
}

long ConfirmationMatrix::closingRow(long records) const
{
    const long last = std::max(0L, records - 1);
    const long onLastPage = records == 0 ? 0 : last % layout_.rowsPerPage + 1;
    const long page = last / layout_.rowsPerPage;
    return blockTop(page, 0) + layout_.firstDataRow + (layout_.trimLastPage ? onLastPage : layout_.rowsPerPage);
}

bool ConfirmationMatrix::finish(long records)
{
    const MatrixLayout& l = layout_;
    const long pages = std::max(1L, (records + l.rowsPerPage - 1) / l.rowsPerPage);
    // Every page but the last loses its closing rows; a medium line closes it.
    if (l.closingRows > 0)
        for (long p = 0; p + 1 < pages; ++p)
            for (long b = 0; b < (l.blocks == MatrixBlocks::Right ? 1 : blocks_); ++b) {
                const long last = blockTop(p, b) + l.firstDataRow + l.rowsPerPage - 1;
                const xlsx::CellRect closing{int(last + 1), 1, int(last + l.closingRows),
                                             l.blocks == MatrixBlocks::Right ? xlsx::kMaxCols : int(l.blockColumns)};
                ws_->unmerge(closing);
                ws_->clear(closing);
                SetRangeBorders(ws_, last, 1, last, lastColumn(), 0, 0, 0, 1, 0, 0, xlsx::xlMedium);
            }
    if (!finishColumns()) return false;
    // The last page's empty species rows go; its closing rows move up.
    const long onLastPage = records == 0 ? 0 : (records - 1) % l.rowsPerPage + 1;
    if (l.trimLastPage && onLastPage < l.rowsPerPage) {
        const long first = blockTop(pages - 1, 0) + l.firstDataRow + onLastPage;
        ws_->deleteRows(int(first), int(first + l.rowsPerPage - onLastPage - 1));
        // The last species row now meets the closing rows: it takes their
        // line (the double or medium line the page's last species row had),
        // so the join prints one line and not a thin one above theirs.
        if (onLastPage > 0 && l.closingRows > 0)
            for (long c = 1; c <= lastColumn(); ++c) {
                const xlsx::BorderEdge closing = ws_->style(int(first), int(c)).border.top;
                if (closing.style == xlsx::LineStyle::None) continue;
                ws_->modifyStyle({int(first - 1), int(c), int(first - 1), int(c)},
                                 [&closing](xlsx::CellStyle& s) { s.border.bottom = closing; });
            }
    }
    const long rows = l.blocks == MatrixBlocks::Right ? pages * l.pageRows : pages * blocks_ * l.pageRows;
    SetPrintAreaRows(ws_, lastColumn(), rows);
    return true;
}

bool ConfirmationMatrix::finishColumns()
{
    const MatrixLayout& l = layout_;
    if (blocks_ < 2 || l.nameColumns < 1) return true;
    if (l.blocks == MatrixBlocks::Right) {
        for (long b = 1; b < blocks_; ++b) ws_->copyColumns(1, int(l.nameColumns), int(b * l.blockColumns + 1));
        // Each block prints on pages of its own: without a break the next
        // block's species part would print at the right edge of a page.
        for (long b = 1; b < blocks_; ++b)
            if (!SetColumnPageBreak(ws_, b * l.blockColumns + 1)) return false;
        return true;
    }
    // Stacked blocks: the species rows of each page's first block go into
    // the page's other blocks.
    for (long p = 0; p < pages_; ++p) {
        const long top = blockTop(p, 0);
        const xlsx::CellRect names{int(top + l.firstDataRow), 1, int(top + l.firstDataRow + l.rowsPerPage - 1),
                                   int(l.nameColumns)};
        for (long b = 1; b < blocks_; ++b) ws_->copyRange(names, *ws_, int(blockTop(p, b) + l.firstDataRow), 1);
    }
    return true;
}

}  // namespace fendle
