#pragma once
// Measurements as the entry forms keep them: Null where nothing was entered
// (a box or grid cell left empty), else the number, 0 included. A stored
// Null shows as an empty box or cell and is saved back as Null.

#include "platform/text/Value.h"

#include <QString>

namespace fendle {

// The value of a measurement cell's text: Null for an empty (or blank) text,
// else the number; a text that is no number throws VbError 13, as a
// conversion of the cell does.
Value MeasuredCellValue(const QString& text);

// The same as a whole number (rounded half to even): Null or a Long.
Value MeasuredCellWhole(const QString& text);

// A stored value read back: Null for Null, Empty and an empty text, else the
// number (a numeric text counts); any other value Null.
Value StoredMeasure(const Value& stored);

// The text a cell shows for a measurement: "" for Null, else the number
// (decimals < 0: as it is; else with that many decimal places).
QString MeasuredCellText(const Value& v, int decimals = -1);

// A whole-number measurement as stored in a 16/32-bit column: Null stays
// Null, a number is rounded half to even to a Long.
Value WholeMeasure(const Value& v);

}  // namespace fendle
