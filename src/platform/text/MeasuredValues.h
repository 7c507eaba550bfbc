#pragma once
// Measurements kept as values: Null where nothing was entered (an empty
// text), else the number, 0 included. A stored Null shows as an empty text
// and is stored back as Null.

#include "platform/text/Value.h"

#include <QString>
#include <QStringList>

namespace fendle {

// Whether a measurement text can be stored: empty (or blank), or a number.
// A caller checks with it and refuses any other text before it stores, so a
// non-number is never stored as Null or 0.
bool IsMeasuredCellText(const QString& text);

// The value of a measurement text: Null for an empty (or blank) text, else
// the number; a text that is no number throws VbError 13, as a conversion of
// it does (the caller's check has refused it before).
Value MeasuredCellValue(const QString& text);

// The same as a whole number (rounded half to even): Null or a Long.
Value MeasuredCellWhole(const QString& text);

// A stored value read back: Null for Null, Empty and an empty text, else the
// number (a numeric text counts); any other value Null.
Value StoredMeasure(const Value& stored);

// The text of a measurement: "" for Null, else the number as it is, every
// place kept. A cell or box shows it with the places of its format; the text
// is never rounded to them (a stored value loaded through a rounded text is
// saved rounded).
QString MeasuredCellText(const Value& v);

// A whole-number measurement as stored in a 16/32-bit column: Null stays
// Null, a number is rounded half to even to a Long.
Value WholeMeasure(const Value& v);

// Older saves stored 0 for every number left empty. A stored 0 whose other
// texts of its row (as the caller shows or prints them) are all empty is
// such a 0 of a row nobody filled, not a measurement: true for it; false for
// Null, for any other number and for a 0 beside a filled text.
bool IsOldSaveZero(const Value& stored, const QStringList& otherCells);

}  // namespace fendle
