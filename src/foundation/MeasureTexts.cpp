#include "foundation/MeasureTexts.h"

#include "platform/text/Vb.h"

namespace fendle {

QString NonZeroMeasureText(const Value& v, const QString& unit, const QString& format, NonNumberText nonNumber)
{
    if (v.isNullOrEmpty()) return QString();
    const QString text = vb::Trim(vb::CStr(v));
    if (text.isEmpty()) return QString();
    // A number counts by itself; any other value (a text, a date, a Yes/No)
    // by the number its text reads as, if any.
    const bool numeric = v.isNumber() && v.type() != Value::Type::Boolean;
    double d = 0;
    const bool number = vb::TryCDbl(numeric ? v : Value(text), d);
    if (number && d == 0) return QString();
    if (!number && (nonNumber == NonNumberText::Nothing || !format.isEmpty())) return QString();
    if (number && !format.isEmpty()) return vb::Format(Value(d), format) + unit;
    return text + unit;
}

QString GradientText(const Value& v, NonNumberText nonNumber)
{
    const QString denominator = NonZeroMeasureText(v, QString(), QString(), nonNumber);
    return denominator.isEmpty() ? QString() : QStringLiteral("1/") + denominator;
}

QString TwoEndRangeText(const QString& from, const QString& to, const QString& mark)
{
    if (from.isEmpty()) return to;
    if (to.isEmpty() || from == to) return from;
    return from + mark + to;
}

bool IsEmptyRangeEnd(const Value& v) { return v.isNullOrEmpty() || (v.isString() && v.rawString().trimmed().isEmpty()); }

QString DayRangeText(const QString& first, const QString& second, bool dropSharedYear, bool lineBreak)
{
    if (second.isEmpty() || second == first) return first;
    QString out = first + QStringLiteral("～");
    if (lineBreak) out += QStringLiteral("\r\n");
    // the year and the character after it are left off
    return out + (dropSharedYear && first.left(4) == second.left(4) ? second.mid(5) : second);
}

}  // namespace fendle
