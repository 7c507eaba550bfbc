#pragma once
// Confirmation matrices: species rows against unit columns (districts,
// rounds, sections, years). The template sheet holds one printed page: rows
// 1 … pageRows, the species rows from firstDataRow, rowsPerPage of them, and
// optional closing rows (totals) below them; and one column block: columns
// 1 … blockColumns, the species part in columns 1 … nameColumns and
// unitsPerBlock unit columns from firstUnitColumn.
//
// More units than a block holds go into further column blocks, copies of the
// first. They stand either to the right, each printing on pages of its own
// behind a manual column break, or stacked below with a manual row break:
// after each page of species rows (BelowEachPage: page 1 block 1, page 1
// block 2, …, page 2 block 1, …) or after all pages of the block before
// (BelowAllPages: block 1 pages 1 … P, block 2 pages 1 … P, …). Every block
// repeats the species part, whatever the spreadsheet program's scaling.
//
// The order of the steps:
//   ConfirmationMatrix m(ws, kLayout);
//   m.makeColumnBlocks(units.size() + 1);           // the units and one trailing column
//   m.writeHeadings(4, captions);                    // a caption merged over its run in a block
//   m.writeHeadings(5, names);
//   m.makePages(speciesCount);                       // every page made up front
//   for (long i = 0; i < speciesCount; ++i) {
//       SetCellText(ws, m.speciesRow(i), 19, name);  // species part of the first block
//       SetCellText(ws, m.unitRow(i, u), m.unitColumn(u), count);
//   }
//   if (!m.finish(speciesCount)) return false;       // species part into every block, breaks, print area
//   writeTotals(m.closingRow(speciesCount));
//
// A sheet whose species rows have fitted heights (a list paged by the
// VariablePageWriter) uses the column half alone: makeColumnBlocks,
// unitColumn, writeHeadings, and finishColumns after its last page.

#include <QString>
#include <cstdint>
#include <vector>

namespace fendle {

namespace xlsx {
class Worksheet;
}

enum class MatrixBlocks : uint8_t { Right, BelowEachPage, BelowAllPages };

struct MatrixLayout {
    long pageRows = 0;         // rows of one printed page
    long firstDataRow = 0;     // the first species row of a page
    long rowsPerPage = 0;      // species rows of a page
    long blockColumns = 0;     // columns of one column block
    long nameColumns = 0;      // columns 1 … nameColumns: the species part, repeated in every block
    long firstUnitColumn = 0;  // the column of a block's first unit
    long unitsPerBlock = 0;
    MatrixBlocks blocks = MatrixBlocks::Right;
    // Rows right under a page's species rows (totals). They stay on the last
    // page only: on every other page they are cleared and a medium line
    // closes the page under its last species row.
    long closingRows = 0;
    // The last page loses its empty species rows, so its closing rows stand
    // right under its last species row (the print area keeps whole pages).
    bool trimLastPage = false;
};

// One heading cell of a unit: units side by side in one block whose run
// keys are equal share the first one's cell (merged), or, when join is
// false, leave theirs empty; the first unit of a block always shows its text.
struct MatrixHeading {
    QString text;
    QString run;
    bool join = true;
};

class ConfirmationMatrix {
public:
    ConfirmationMatrix(xlsx::Worksheet* ws, const MatrixLayout& layout);

    const MatrixLayout& layout() const { return layout_; }

    // Column blocks for `unitSlots` unit columns (the units and any trailing
    // columns after them), at least one; the first block is the template's,
    // the others are copies of it made now. Returns the number of blocks.
    long makeColumnBlocks(long unitSlots);
    long columnBlocks() const { return blocks_; }
    // The last printed column: the right edge of the last block (Right),
    // else the first block's.
    long lastColumn() const;
    // The sheet column of unit slot `unit` (from 0), and its block (from 0).
    long unitColumn(long unit) const;
    long unitBlock(long unit) const { return unit / layout_.unitsPerBlock; }
    // The sheet row of page row pageRow of the block holding unit `unit` on
    // the first page (where its headings go).
    long headingRow(long unit, long pageRow) const;
    // One heading row over the units (cells[i] for unit i), written into
    // every block's row pageRow.
    void writeHeadings(long pageRow, const std::vector<MatrixHeading>& cells);

    // Every page for `records` species rows (at least one), made now as
    // copies of the first with a manual row break before each.
    long makePages(long records);
    long pageCount() const { return pages_; }
    // The row of species row `index` (from 0) in the first block of its page,
    // and in the block of unit slot `unit`.
    long speciesRow(long index) const { return unitRow(index, 0); }
    long unitRow(long index, long unit) const;
    bool firstOnPage(long index) const { return index % layout_.rowsPerPage == 0; }
    // The first closing row of the last page once finish has run.
    long closingRow(long records) const;

    // Closes the pages (closing rows of every page but the last, the trimmed
    // last page), repeats the species part in every block, sets the breaks
    // before the blocks and the print area over all pages and blocks. False
    // when a page break could not be set (its box was shown).
    bool finish(long records);
    // The column half alone: the species part of the first block copied into
    // every other block (whole columns, or the cells of every page), and the
    // break before every block. False when a break could not be set.
    bool finishColumns();

private:
    long blockTop(long page, long block) const;  // the first row of a page's block (from 0)

    xlsx::Worksheet* ws_;
    MatrixLayout layout_;
    long blocks_ = 1;
    long pages_ = 1;
};

}  // namespace fendle
