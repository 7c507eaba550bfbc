#pragma once
// The column blocks of the summary lists with survey-year slots (four to a
// block, up to three blocks side by side): each further block is a copy of
// the template's first block, made before any page is copied, and prints on
// pages of its own behind a manual column break; the measuring columns the
// blocks carry right of their printed columns end with width 0 and hidden,
// so that no spreadsheet program gives them a width of its own.

#include <vector>

namespace fendle {

namespace xlsx {
class Worksheet;
}

// Blocks 2 … blocks: copies of columns 1 … blockColumns side by side.
void CopyYearBlocks(xlsx::Worksheet* ws, long blocks, long blockColumns);

// The measuring columns hidden and a column break before every further
// block, at its first column: a break at a hidden column is one that some
// spreadsheet programs do not print by.
void FinishYearBlocks(xlsx::Worksheet* ws, const std::vector<long>& measuringColumns, long blocks, long blockColumns);

}  // namespace fendle
