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

// A number with the places asked for: one decimal, or (AsStored) all its
// places where it has more, so that the text reads back as the value.
QString number(double v, TrapMeasurePlaces places)
{
    const QString one = oneDecimal(v);
    return places == TrapMeasurePlaces::One || one.toDouble() == v ? one : vb::NumberText(v);
}

// A typed number to one decimal, a half rounded up.
double typedPlaces(double v) { return std::round(std::fabs(v) * 10) / 10 * (v < 0 ? -1 : 1); }

// A plain decimal number (sign allowed), as typed into a measurement cell.
bool plainNumber(const QString& text, double& v)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!pattern.match(text).hasMatch()) return false;
    v = text.toDouble();
    return true;
}

}  // namespace

QString TrapMeasureText(double stored, TrapMeasurePlaces places)
{
    if (stored == 0) return QStringLiteral("-");
    if (isNotGained(stored)) return QStringLiteral("NG");
    if (stored < 0) return QLatin1Char('(') + number(-stored, places) + QLatin1Char(')');
    return number(stored, places);
}

QString TrapMeasureText(const Value& stored, TrapMeasurePlaces places)
{
    const Value m = StoredMeasure(stored);
    return m.isNull() ? QString() : TrapMeasureText(m.rawNumber(), places);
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
    if (isNotGained(v)) {
        tidied = QStringLiteral("NG");
        return true;
    }
    v = typedPlaces(v);
    if (std::fabs(v) >= kMeasureLimit) return false;
    // A typed 0 stays a number here ("0.0", "(0.0)"); stored, it shows as "-".
    if (v == 0) tidied = t.startsWith(QLatin1Char('(')) ? QStringLiteral("(0.0)") : oneDecimal(0);
    else tidied = TrapMeasureText(v, TrapMeasurePlaces::One);
    return true;
}

}  // namespace fendle
