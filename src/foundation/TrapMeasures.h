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
// TrapMeasureValue and tidies a cell typed into with
// NormaliseTrapMeasureText; the trap sheet prints a measurement with
// TrapMeasureText to one decimal, so a bracketed value prints "(80.0)" and
// "NG" prints "NG", never the stored -80.0 or 99999.9.
//
// Places: a typed number keeps one decimal (the tidying); a stored value is
// shown with one decimal, or with all its places where it has more (an
// import's 12.35 shows "12.35" and goes back as it is); the sheet prints
// one decimal, a half rounded up on the value as typed (12.35 is 12.4).

#include "platform/text/Value.h"

#include <QString>
#include <cstdint>

namespace fendle {

// How many places a measurement's number shows.
enum class TrapMeasurePlaces : uint8_t {
    AsStored,  // one decimal, or all its places where it has more (the window)
    One,       // one decimal, a half rounded up on the value as typed (the sheet)
};

// The text of a stored measurement: "-" for 0, "NG" for 99999.9, a
// negative value v as "(" and the number -v and ")", anything else its
// number.
QString TrapMeasureText(double stored, TrapMeasurePlaces places = TrapMeasurePlaces::AsStored);
// The same keeping an empty cell apart: "" for a stored Null (and for a
// value that is no number), else the text of the number.
QString TrapMeasureText(const Value& stored, TrapMeasurePlaces places = TrapMeasurePlaces::AsStored);

// The stored value of a measurement's text ("", "-" → 0; "NG"/"ng" →
// 99999.9; "(v)" → −v; a number with every place it has, a negative number
// outside parentheses stored as 0); false for a text that is no measurement
// or whose number is 10000 or more.
bool TrapMeasureValue(const QString& text, double& stored);
// The same keeping an empty cell apart: "" (or blanks) is Null, "-" the
// coded 0.
bool TrapMeasureValue(const QString& text, Value& stored);

// The tidied text of a measurement cell typed into: "ng" → "NG", "12.34"
// → "12.3" (a typed number keeps one decimal), "(5)" → "(5.0)", "0" and a
// negative number → "0.0", "" and "-" as they are; false (the text kept by
// the caller) for a text that is no measurement or a number of 10000 or
// more, also once rounded (9999.95). A stored value shown is not tidied.
bool NormaliseTrapMeasureText(const QString& text, QString& tidied);

}  // namespace fendle
