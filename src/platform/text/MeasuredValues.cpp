/*
 * Turns measurement texts and stored values into Null or a number and back; the readers of stored
 * values share StoredMeasure, so they agree on what counts as not entered.
 */
#include "platform/text/MeasuredValues.h"

#include "platform/text/Vb.h"

namespace fendle {

bool IsMeasuredCellText(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || vb::ParseNumber(t).has_value();
}

Value MeasuredCellValue(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return Value::null();
    return Value(vb::CDbl(Value(t)));
}

Value MeasuredCellWhole(const QString& text) { return WholeMeasure(MeasuredCellValue(text)); }

Value StoredMeasure(const Value& stored)
{
    if (stored.isNullOrEmpty()) return Value::null();
    if (stored.isString() && stored.rawString().trimmed().isEmpty()) return Value::null();
    double d = 0;
    // A date is refused first, since TryCDbl would turn it into its day count.
    if (stored.isDate() || !vb::TryCDbl(stored, d)) return Value::null();
    return Value(d);
}

QString MeasuredCellText(const Value& v)
{
    const Value m = StoredMeasure(v);
    return m.isNull() ? QString() : vb::NumberText(m.rawNumber());
}

Value WholeMeasure(const Value& v)
{
    const Value m = StoredMeasure(v);
    if (m.isNull()) return m;
    // A number outside the 32-bit range makes CLng raise 6.
    return Value(static_cast<int>(vb::CLng(m)));
}

bool IsOldSaveZero(const Value& stored, const QStringList& otherCells)
{
    const Value m = StoredMeasure(stored);
    if (m.isNull() || m.rawNumber() != 0) return false;
    // With no other cells a stored 0 counts as unfilled.
    for (const QString& cell : otherCells)
        if (!cell.trimmed().isEmpty()) return false;
    return true;
}

}  // namespace fendle
