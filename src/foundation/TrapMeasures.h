#pragma once
// The five coded measurements of an animal caught in a trap (頭胴長, 尾長,
// 後趾長, 耳長, 体重), kept as numbers and read as the surveyor wrote them:
//
//   shown / typed                    stored
//   "-" (not measurable)             0
//   "NG" ("ng" typed)                99999.9
//   "(12.5)" (a bracketed value)     -12.5
//   "12.5"                           12.5
//   "" (nothing entered)             Null
//
// One rule for every place that shows or takes them: the trap results
// window shows a stored row with TrapMeasureText, takes a cell back with
// TrapMeasureValue and tidies a cell as it is left with
// NormaliseTrapMeasureText; the trap sheet prints a measurement with
// TrapMeasureText, so a bracketed value prints "(80.0)" and "NG" prints
// "NG", never the stored -80.0 or 99999.9. A number is written to one
// decimal, a half rounded up on the value as typed (12.35 is 12.4).

#include "platform/text/Value.h"

#include <QString>

namespace fendle {

// The text of a stored measurement: "-" for 0, "NG" for 99999.9, a
// negative value v as "(" and -v to one decimal and ")", anything else to
// one decimal.
QString TrapMeasureText(double stored);
// The same keeping an empty cell apart: "" for a stored Null (and for a
// value that is no number), else the text of the number.
QString TrapMeasureText(const Value& stored);

// The stored value of a measurement's text ("", "-" → 0; "NG"/"ng" →
// 99999.9; "(v)" → −v; a number rounded to one decimal, a negative number
// outside parentheses stored as 0); false for a text that is no measurement
// or whose number is 10000 or more.
bool TrapMeasureValue(const QString& text, double& stored);
// The same keeping an empty cell apart: "" (or blanks) is Null, "-" the
// coded 0.
bool TrapMeasureValue(const QString& text, Value& stored);

// The tidied text of a measurement cell as it is left: "ng" → "NG",
// "12.34" → "12.3", "(5)" → "(5.0)", "0" and a negative number → "0.0",
// "" and "-" as they are; false (the text kept by the caller) for a text
// that is no measurement or a number of 10000 or more.
bool NormaliseTrapMeasureText(const QString& text, QString& tidied);

}  // namespace fendle
