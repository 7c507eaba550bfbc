#pragma once
// Measurements as the entry forms and the project windows keep them: Null
// where nothing was entered (a box or grid cell left empty), else the
// number, 0 included. A stored Null shows as an empty box or cell and is
// saved back as Null.

#include "platform/text/Value.h"

#include <QString>
#include <QStringList>

namespace fendle {

// Whether a measurement cell's text can be stored: empty (or blank), or a
// number. A form's check refuses any other text with a message before its
// save, so a non-number is never stored as Null or 0.
bool IsMeasuredCellText(const QString& text);

// The value of a measurement cell's text: Null for an empty (or blank) text,
// else the number; a text that is no number throws VbError 13, as a
// conversion of the cell does (the form's check has refused it before).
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

// Older saves stored 0 for every number left empty. A stored 0 on a row
// whose other cells (as shown or printed: a date, times, a weather or wind
// name) are all empty is such a 0 of a row nobody filled, not a measurement:
// true for it; false for Null, for any other number and for a 0 beside a
// filled cell. The trap round's status rows (the setting and the three
// visits) show and print their temperature by it.
bool IsOldSaveZero(const Value& stored, const QStringList& otherCells);

}  // namespace fendle
