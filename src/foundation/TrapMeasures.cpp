#include "foundation/TrapMeasures.h"

#include "platform/text/MeasuredValues.h"
#include "platform/text/Vb.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace fendle {

namespace {

constexpr double kNotGained = 99999.9;  // "NG"
constexpr double kMeasureLimit = 10000;

bool isNotGained(double v) { return std::fabs(v - kNotGained) < 1e-6; }

// A number to one decimal, a half rounded up on the value as typed.
QString oneDecimal(double v) { return vb::Format(Value(v), QStringLiteral("0.0")); }

QString bracketed(double v) { return QLatin1Char('(') + oneDecimal(v) + QLatin1Char(')'); }

// A plain decimal number (sign allowed), as typed into a measurement cell.
bool plainNumber(const QString& text, double& v)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!number.match(text).hasMatch()) return false;
    v = text.toDouble();
    return true;
}

}  // namespace

QString TrapMeasureText(double stored)
{
    if (stored == 0) return QStringLiteral("-");
    if (isNotGained(stored)) return QStringLiteral("NG");
    if (stored < 0) return bracketed(-stored);
    return oneDecimal(stored);
}

QString TrapMeasureText(const Value& stored)
{
    const Value m = StoredMeasure(stored);
    return m.isNull() ? QString() : TrapMeasureText(m.rawNumber());
}

bool TrapMeasureValue(const QString& text, double& stored)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QStringLiteral("-")) {
        stored = 0;
        return true;
    }
    if (t.compare(QStringLiteral("NG"), Qt::CaseInsensitive) == 0) {
        stored = kNotGained;
        return true;
    }
    const bool inBrackets = t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')) && t.size() > 2;
    double v = 0;
    if (!plainNumber(inBrackets ? t.mid(1, t.size() - 2).trimmed() : t, v)) return false;
    v = std::round(std::fabs(v) * 10) / 10 * (v < 0 ? -1 : 1);
    if (std::fabs(v) >= kMeasureLimit) return false;
    stored = inBrackets ? -std::fabs(v) : std::max(v, 0.0);
    return true;
}

bool TrapMeasureValue(const QString& text, Value& stored)
{
    if (text.trimmed().isEmpty()) {
        stored = Value::null();
        return true;
    }
    double v = 0;
    if (!TrapMeasureValue(text, v)) return false;
    stored = Value(v);
    return true;
}

bool NormaliseTrapMeasureText(const QString& text, QString& tidied)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QStringLiteral("-")) {
        tidied = t;
        return true;
    }
    double v = 0;
    if (!TrapMeasureValue(t, v)) return false;
    // A typed 0 stays a number here ("0.0", "(0.0)"); stored, it shows as "-".
    if (v == 0) tidied = t.startsWith(QLatin1Char('(')) ? bracketed(0) : oneDecimal(0);
    else tidied = TrapMeasureText(v);
    return true;
}

}  // namespace fendle
