#pragma once
// Cell helpers shared by the report sheet tests.

#include "platform/text/Value.h"
#include "platform/xlsx/Range.h"

#include <QDate>
#include <QDateTime>

namespace fendle::test {
// A1-style address of a 1-based row and column.
inline QString A1(long row, long col) { return xlsx::columnName(int(col)) + QString::number(row); }
// A date value at midnight, as the sheets receive dates.
inline Value Day(int y, int m, int d) { return Value(QDateTime(QDate(y, m, d), QTime(0, 0))); }
}  // namespace fendle::test
