#pragma once
// Measurement cells of the entry grids and measurement fields of the round
// and spot records: an empty cell is "not measured" and is kept as Null; a
// typed number, 0 included, is that number. A stored Null shows as an empty
// cell and is saved back as Null.

#include "platform/text/Value.h"
#include "platform/text/Vb.h"

#include <QString>

namespace fendle {

// Null for an empty (or blank) cell text, else the number; a text that is no
// number raises the conversion error (VbError 13) as CDbl does.
inline Value MeasuredCellValue(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? Value::null() : Value(vb::CDbl(Value(t)));
}

// The cell text of a stored measurement: "" for Null (or an empty text), the
// number otherwise ("0" for a stored 0).
inline QString MeasuredCellText(const Value& v)
{
    if (v.isNullOrEmpty()) return QString();
    double d = 0;
    if (!vb::TryCDbl(v, d)) return QString();
    return vb::NumberText(d);
}

// A stored measurement read from a field: Null stays Null, anything else is
// its number (a text that is no number reads as Null).
inline Value MeasuredFieldValue(const Value& stored)
{
    if (stored.isNullOrEmpty()) return Value::null();
    double d = 0;
    return vb::TryCDbl(stored, d) ? Value(d) : Value::null();
}

}  // namespace fendle
