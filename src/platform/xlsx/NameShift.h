#pragma once
// Defined names follow the rows and columns they refer to, as the spreadsheet
// program keeps them: the print area, the print titles and the workbook's
// names whose formula is a list of references. When lines are inserted, a
// reference below (or right of) them moves on and one they fall inside grows;
// when lines are deleted, a reference below them moves back, one they cut
// shrinks, and one they remove wholly is dropped (a name left with no
// reference is removed). A formula that is more than a list of references is
// left as it is.

#include "platform/xlsx/Worksheet.h"

#include <QString>

namespace fendle::xlsx {

// One area's span [first, last] in the dimension that changes, after count
// lines were inserted before line at (count > 0) or the lines at … at −
// count − 1 were deleted (count < 0); limit is the dimension's last line.
// False when the span was deleted wholly. A span over the whole dimension
// (a whole-column reference when rows change) is left as it is.
bool ShiftSpan(int& first, int& last, int at, int count, int limit);

// The same for a list of areas ("$A$1:$K$66,$M$1:$N$2", sheet prefixes
// allowed and kept): the areas left, joined again; an empty text when none
// is left. A part that is no address is kept unchanged.
QString ShiftAreaList(const QString& areas, bool rows, int at, int count);

// Applies an insertion (count > 0) or deletion (count < 0) of rows or
// columns of ws to its page setup's print area and print titles and to the
// defined names of its workbook that refer to ws.
void ShiftDefinedNames(Worksheet& ws, bool rows, int at, int count);

}  // namespace fendle::xlsx
