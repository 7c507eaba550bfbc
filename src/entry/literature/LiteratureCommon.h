#pragma once
// Small pieces the literature windows share: the survey item's name for the
// header labels, the grid row removal every list does after a delete, and
// the edition flag.

#include <QString>

namespace fendle {

class SpreadGrid;

// 分野名 of the 調査項目マスタ entry with that group and kind; "" when none.
QString SurveyItemName(int group, int kind);
// True in the dam edition (System/Systemflag 1).
bool DamEdition();
// Removes grid row `row` (the rows below move up) and sets the row count to
// the last row holding text plus `blankRows`.
void RemoveGridRow(SpreadGrid* grid, int row, int blankRows);

}  // namespace fendle
