#pragma once
// VB conversion and formatting functions over Value and QString.
// Functions named like the VB ones throw VbError where VB raises an error;
// Try* forms return false instead.

#include "platform/text/Value.h"

#include <optional>

namespace fendle::vb {

QString CStr(const Value& v);                  // Null -> error 94
int16_t CInt(const Value& v);                  // round half even, -32768..32767 else error 6
int32_t CLng(const Value& v);                  // round half even, 32-bit else error 6
double CDbl(const Value& v);
float CSng(const Value& v);
bool CBool(const Value& v);
QDateTime CDate(const Value& v);

bool TryCInt(const Value& v, int16_t& out);
bool TryCLng(const Value& v, int32_t& out);
bool TryCDbl(const Value& v, double& out);

// Round half to even, as CInt/CLng and VB's Round do.
double RoundHalfEven(double x);
double Round(double x, int digits = 0);

double Val(const QString& s);                  // leading number, blanks ignored, 0 when none
bool IsNull(const Value& v);
bool IsNumeric(const Value& v);
bool IsDate(const Value& v);
Value Nz(const Value& v, const Value& ifNull = Value(QString()));

// Parse a number as VB's implicit string conversion does: blanks around,
// sign, thousands commas, decimal point, exponent, full-width digits.
std::optional<double> ParseNumber(const QString& s);
// A whole number in plain ASCII digits (an optional minus, 1 to maxDigits
// digits, nothing else), the commonest number text of the data files: its
// value, read in one pass. ParseNumber takes every such text as a number
// too. maxDigits at most 18.
std::optional<qint64> ParsePlainWholeNumber(QStringView s, int maxDigits);

// Number text as CStr gives it: up to 15 significant digits (Single: 7).
QString NumberText(double d, int significant = 15);
// A Single as VB shows it in a text box or grid cell: 7 significant digits,
// so 1.1f reads "1.1", not the "1.10000002384186" of its double value.
QString SingleText(float v);

// Format(value, pattern) for the date, time and number patterns in use:
// yyyy yy mm m dd d hh h nn n ss s (mm after h is minutes), 0 # , . and
// literal text; "" as pattern gives CStr.
QString Format(const Value& v, const QString& pattern);

// String helpers with VB semantics (1-based, clamped).
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int start, int length = -1);
int InStr(const QString& s, const QString& find, int start = 1);  // 0 when absent
QString Trim(const QString& s);  // half-width blanks only, as VB
QString LTrim(const QString& s);
QString RTrim(const QString& s);

}  // namespace fendle::vb
