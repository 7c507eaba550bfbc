#pragma once
// The texts a sheet prints for a survey measurement, shared by the report
// modules and the aggregation's sheet copies: a measurement that is never 0
// (a length, a width, an area, a depth, a quadrat side, a transparency), a
// river-bed gradient "1/n" and a range of survey days.

#include "platform/text/Value.h"

#include <QString>
#include <cstdint>

namespace fendle {

// What a measurement text makes of a stored value that is no number (a text
// such as "不明", a date): the value's text as it is stored, or nothing.
enum class NonNumberText : uint8_t { AsStored, Nothing };

// A measurement that is never 0, with its unit: "" for Null, Empty, a blank
// text and 0 (a number or a numeric text), which older saves wrote for an
// empty box, so that a sheet shows no value, and no unit alone, where
// nothing was measured. Otherwise the value's text without leading and
// trailing blanks ("12.5"), or the number formatted by format when one is
// given ("0.0": "12.0"), then the unit. A value that is no number gives its
// text and the unit with AsStored, nothing with Nothing, and nothing
// whenever a format is given (there is no number to format).
QString NonZeroMeasureText(const Value& v, const QString& unit = QString(), const QString& format = QString(),
                           NonNumberText nonNumber = NonNumberText::AsStored);

// A river-bed gradient as the sheets print it: "1/" and the measurement
// ("1/250"); "" where none was measured (Null, an empty text, 0), never "1/"
// alone. A value that is no number gives "" (Nothing) or "1/" and its text
// (AsStored).
QString GradientText(const Value& v, NonNumberText nonNumber = NonNumberText::Nothing);

// A range of two distances as every sheet prints it, each end already
// written (its unit with it): both ends with the mark between where both
// were entered, 0 included ("0～2.3"); the same distance at both ends once
// (a record of one place: "11.5"); the end entered alone where the other
// was left empty ("2.3", never "0～2.3"); nothing where neither was (never
// the mark alone).
QString TwoEndRangeText(const QString& from, const QString& to, const QString& mark = QStringLiteral("～"));
// Whether an end of a range was left empty: Null, Empty or a blank text.
bool IsEmptyRangeEnd(const Value& v);

// Two days, each already written in the sheet's pattern, as the range the
// sheets print: "first～second"; the first alone where the second is none or
// the same day (a survey of one day prints as that day). With dropSharedYear
// the second leaves off its year and the character after it where both
// start with the same year; with lineBreak a CR LF follows the mark.
QString DayRangeText(const QString& first, const QString& second, bool dropSharedYear, bool lineBreak = false);

}  // namespace fendle
