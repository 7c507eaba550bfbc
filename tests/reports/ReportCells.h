#pragma once
// Cell helpers shared by the report sheet tests.

#include "platform/text/Value.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Worksheet.h"

#include <QDate>
#include <QDateTime>

namespace fendle::test {
// A1-style address of a 1-based row and column.
inline QString A1(long row, long col) { return xlsx::columnName(int(col)) + QString::number(row); }
// A date value at midnight, as the sheets receive dates.
inline Value Day(int y, int m, int d) { return Value(QDateTime(QDate(y, m, d), QTime(0, 0))); }
// The last row of a print area "$A$1:$X$n".
inline long PrintAreaLastRow(const xlsx::Worksheet* ws) { return ws->pageSetup().printArea.section(u'$', 4).toLong(); }
// The height of rows r1 … r2 together.
inline double RowsHeight(const xlsx::Worksheet* ws, long r1, long r2)
{
    double h = 0;
    for (long r = r1; r <= r2; ++r) h += ws->rowHeight(int(r));
    return h;
}
}  // namespace fendle::test
