/*
 * Turns Value objects and texts into numbers, dates and formatted text after the model of VB's
 * functions. ParseNumber reads number texts, with a quick ASCII pass before the full parse, and
 * parseDateText reads date texts, so IsNumeric and IsDate judge a text by the same reading as CDbl
 * and CDate. The numeric conversions share toNumberOrThrow; CInt and CLng then round half to even
 * and check the range. A failed conversion throws VbError, which the Try forms turn into false,
 * while Val returns 0. Format picks a date or number layout from the letters in its pattern.
 */
#include "platform/text/Vb.h"

#include "platform/text/Cp932.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>

namespace fendle::vb {

namespace {

// Does not return, which is why the cases and checks that call it need neither a break nor a
// value.
[[noreturn]] void raise(long number) { throw VbError::fromNumber(number); }

// The common step of the numeric conversions, and of CDate for numbers and Empty: Null raises 94,
// Empty counts as 0, a text must pass ParseNumber or raises 13, and a Boolean gives -1 or 0
// through rawNumber.
double toNumberOrThrow(const Value& v)
{
    switch (v.type()) {
    case Value::Type::Null: raise(kErrInvalidNull);
    case Value::Type::Empty: return 0.0;
    case Value::Type::String: {
        auto n = ParseNumber(v.rawString());
        if (!n) raise(kErrTypeMismatch);
        return *n;
    }
    case Value::Type::Date: {
        // Days since 1899-12-30 with the time as fraction, as VB holds dates.
        const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
        const QDateTime& d = v.rawDate();
        // 1900-01-01 12:00 is 2 days and 43200000 ms after the base: 2 + 0.5 = 2.5.
        return static_cast<double>(base.date().daysTo(d.date())) + d.time().msecsSinceStartOfDay() / 86400000.0;
    }
    default: return v.rawNumber();
    }
}

// The wall-clock date and time of a date text, as CDate reads it.
struct DateParts {
    QDate date;
    QTime time;
};

// A run of ASCII digits at s[i], at least minDigits and at most maxDigits
// long, ending where the next character is no digit; i moves past it.
bool readNumber(QStringView s, qsizetype& i, int minDigits, int maxDigits, int& out)
{
    int n = 0, value = 0;
    while (i + n < s.size() && s[i + n] >= u'0' && s[i + n] <= u'9') {
        // One digit too many fails the read instead of leaving the rest: "123" with maxDigits 2 is
        // refused. i and out change on success alone, and the limits used here, up to 8, keep
        // value within an int.
        if (n == maxDigits) return false;
        value = value * 10 + (s[i + n].unicode() - u'0');
        ++n;
    }
    if (n < minDigits) return false;
    i += n;
    out = value;
    return true;
}

bool readChar(QStringView s, qsizetype& i, char16_t c)
{
    if (i >= s.size() || s[i] != c) return false;
    ++i;
    return true;
}

// "H:m" or "H:m:s" (one or two digits each) from s[i]; seconds when asked.
bool readTime(QStringView s, qsizetype& i, bool withSeconds, QTime& out)
{
    int h = 0, m = 0, sec = 0;
    // A failed read can leave i moved past the part that did match, so a caller that wants another
    // try has to start from its own copy.
    if (!readNumber(s, i, 1, 2, h) || !readChar(s, i, u':') || !readNumber(s, i, 1, 2, m)) return false;
    if (withSeconds && (!readChar(s, i, u':') || !readNumber(s, i, 1, 2, sec))) return false;
    if (h > 23 || m > 59 || sec > 59) return false;
    out = QTime(h, m, sec);
    return true;
}

// A year of exactly four digits, with an optional minus sign (year 0 does
// not exist).
bool readYear(QStringView s, qsizetype& i, int& year)
{
    const bool negative = readChar(s, i, u'-');
    if (!readNumber(s, i, 4, 4, year) || year == 0) return false;
    if (negative) year = -year;
    return true;
}

// The texts CDate accepts, read straight into date and time without any
// time-zone lookup: "yyyy/M/d", "yyyy/M/d H:m", "yyyy/M/d H:m:s",
// "yyyy-M-d", "yyyy-M-d H:m:s", "H:m", "H:m:s" (on 1899/12/30) and
// "yyyyMMdd"; month, day, hour, minute and second of one or two digits.
// Nothing else, not even a blank too many.
std::optional<DateParts> parseDateText(QStringView s)
{
    qsizetype i = 0;
    QTime time(0, 0);
    // "-0044-3-5" has nine characters too; its further minus signs send it to the branch for
    // separated dates. The text passed on has eight characters, so the call goes one level deep.
    if (s.size() == 9 && s[0] == u'-' && !s.contains(u'/') && s.lastIndexOf(u'-') == 0) {
        // "yyyyMMdd" with a minus sign before the year
        const auto positive = parseDateText(s.mid(1));
        if (!positive || positive->date.year() < 1) return std::nullopt;
        const QDate d = positive->date;
        return DateParts{QDate(-d.year(), d.month(), d.day()), time};
    }
    if (s.contains(u'/') || s.contains(u'-')) {
        int year = 0, month = 0, day = 0;
        if (!readYear(s, i, year) || i >= s.size()) return std::nullopt;
        const char16_t sep = s[i].unicode();
        if (sep != u'/' && sep != u'-') return std::nullopt;
        ++i;
        // The second separator has to match the first: "2024/1-5" is refused.
        if (!readNumber(s, i, 1, 2, month) || !readChar(s, i, sep) || !readNumber(s, i, 1, 2, day))
            return std::nullopt;
        if (i < s.size()) {
            // A time after one blank: minutes optional for "/" dates only.
            if (!readChar(s, i, u' ')) return std::nullopt;
            qsizetype j = i;
            // The longer form is tried on a copy of i, because on "9:30" it fails after moving
            // past the minutes; i still stands at the hour for the shorter form. "2024/1/5 9:30"
            // is taken that way, "2024-1-5 9:30" is refused.
            if (!readTime(s, j, true, time)) {
                if (sep != u'/' || !readTime(s, i, false, time)) return std::nullopt;
            } else {
                i = j;
            }
            if (i < s.size()) return std::nullopt;
        }
        const QDate date(year, month, day);
        if (!date.isValid()) return std::nullopt;
        return DateParts{date, time};
    }
    if (s.contains(u':')) {
        qsizetype j = 0;
        if (readTime(s, j, true, time) && j == s.size()) return DateParts{QDate(1899, 12, 30), time};
        if (readTime(s, i, false, time) && i == s.size()) return DateParts{QDate(1899, 12, 30), time};
        return std::nullopt;
    }
    int digits = 0;
    if (s.size() != 8 || !readNumber(s, i, 8, 8, digits)) return std::nullopt;
    // 20240229 splits into 2024, 202402 % 100 = 2 and 29.
    const QDate date(digits / 10000, digits / 100 % 100, digits % 100);
    if (!date.isValid() || digits / 10000 == 0) return std::nullopt;
    return DateParts{date, time};
}

// The local date-time of a wall-clock date and time: one time-zone
// conversion. A time the local zone skips (the hour a daylight-saving change
// leaves out) is taken as that long after the day's start, so it names the
// hour after the change instead of failing.
QDateTime localDateTime(const QDate& date, const QTime& time)
{
    QDateTime d(date, time);
    if (!d.isValid() && date.isValid() && time.isValid()) d = date.startOfDay().addMSecs(time.msecsSinceStartOfDay());
    return d;
}

}  // namespace

double RoundHalfEven(double x)
{
    // Infinity and NaN pass through, so the range checks of CInt and CLng get to refuse them.
    if (!std::isfinite(x)) return x;
    double f = std::floor(x);
    double diff = x - f;
    if (diff > 0.5) return f + 1.0;
    if (diff < 0.5) return f;
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 has the floor
    // -3, which is odd, so it gives -2.
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

double Round(double x, int digits)
{
    if (digits <= 0) return RoundHalfEven(x);
    double p = std::pow(10.0, digits);
    // Round on the decimal text to avoid binary noise (2.675 -> 2.68 in VB's Round is 2.67 too,
    // but values typed by users such as 0.125 must round to even: 0.12).
    return RoundHalfEven(x * p) / p;
}

namespace {

// Number and NotNumber are final for ParseNumber, so this parse has to agree with the full one;
// when in doubt it must say Unsure.
enum class QuickParse { Number, NotNumber, Unsure };

// ParseNumber's rules over text of ASCII characters only, without building
// strings: Unsure sends the text to the full parse (non-ASCII characters,
// "&H", long texts, anything the converter does not take whole).
QuickParse parseAsciiNumber(const QString& input, double* out)
{
    const QChar* p = input.constData();
    int b = 0, e = static_cast<int>(input.size());
    for (int k = b; k < e; ++k)
        if (p[k].unicode() >= 0x80) return QuickParse::Unsure;
    const auto space = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    while (b < e && space(p[b])) ++b;
    while (e > b && space(p[e - 1])) --e;
    if (b == e) return QuickParse::NotNumber;
    if (p[b] == u'&') return QuickParse::Unsure;
    char buf[80];
    int len = 0;
    // Counts past the end of buf without writing, so an overlong text shows as len over 80 and
    // goes to the full parse.
    const auto put = [&](QChar c) {
        if (len < static_cast<int>(sizeof buf)) buf[len] = static_cast<char>(c.unicode());
        ++len;
    };
    int i = b;
    if (p[i] == u'+' || p[i] == u'-') put(p[i++]);
    while (i < e && p[i] == u' ') ++i;
    bool digits = false;
    // Commas are dropped wherever they stand in the whole part, with no check of the groups:
    // "1,234" and "12,34" both parse, the second as 1234.
    while (i < e && ((p[i] >= u'0' && p[i] <= u'9') || p[i] == u',')) {
        if (p[i] != u',') {
            put(p[i]);
            digits = true;
        }
        ++i;
    }
    if (i < e && p[i] == u'.') {
        put(p[i++]);
        while (i < e && p[i] >= u'0' && p[i] <= u'9') {
            put(p[i++]);
            digits = true;
        }
    }
    if (!digits) return QuickParse::NotNumber;
    if (i < e && (p[i] == u'e' || p[i] == u'E' || p[i] == u'd' || p[i] == u'D')) {
        // from_chars knows e as the exponent letter, so a D is rewritten: "1D3" becomes "1e3",
        // 1000.
        put(u'e');
        int j = i + 1;
        if (j < e && (p[j] == u'+' || p[j] == u'-')) put(p[j++]);
        bool ed = false;
        while (j < e && p[j] >= u'0' && p[j] <= u'9') {
            put(p[j++]);
            ed = true;
        }
        // An exponent letter needs a digit after it: "5e" is no number here, though Val reads it
        // as 5.
        if (!ed) return QuickParse::NotNumber;
        i = j;
    }
    if (i != e) return QuickParse::NotNumber;
    if (len > static_cast<int>(sizeof buf)) return QuickParse::Unsure;
    // from_chars accepts a leading minus but no plus.
    const char* first = buf[0] == '+' ? buf + 1 : buf;
    const auto [end, ec] = std::from_chars(first, buf + len, *out);
    if (ec != std::errc() || end != buf + len) return QuickParse::Unsure;
    return QuickParse::Number;
}

}  // namespace

std::optional<qint64> ParsePlainWholeNumber(QStringView s, int maxDigits)
{
    const qsizetype n = s.size();
    const bool minus = n > 0 && s.at(0) == u'-';
    const qsizetype digits = n - (minus ? 1 : 0);
    // The limit is what prevents overflow: with maxDigits up to 18 the value fits a qint64. A plus
    // sign, blank or comma is refused in the loop.
    if (digits < 1 || digits > maxDigits) return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = minus ? 1 : 0; i < n; ++i) {
        const char16_t c = s.at(i).unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return minus ? -value : value;
}

std::optional<double> ParseNumber(const QString& input)
{
    double quick = 0;
    // The quick pass answers ordinary ASCII texts; what follows applies the same rules to a
    // narrowed copy, and the two must be changed together.
    switch (parseAsciiNumber(input, &quick)) {
    case QuickParse::Number: return quick;
    case QuickParse::NotNumber: return std::nullopt;
    case QuickParse::Unsure: break;
    }
    // Narrowing comes before trimming and matching, so "１２．５" and a full-width minus are read like
    // ASCII.
    QString s = cp932::toNarrow(input).trimmed();
    if (s.isEmpty()) return std::nullopt;
    if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        bool ok = false;
        // "&HFF" gives 255; digits that do not fit a signed 64-bit number, or none at all, make it
        // no number.
        long long h = s.mid(2).toLongLong(&ok, 16);
        if (!ok) return std::nullopt;
        return static_cast<double>(h);
    }
    // sign, digits with commas, optional fraction, optional exponent
    int i = 0;
    const int n = s.size();
    QString clean;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) clean += s[i++];
    while (i < n && s[i] == u' ') ++i;
    bool digits = false;
    while (i < n && (s[i].isDigit() || s[i] == u',')) {
        if (s[i] != u',') {
            clean += s[i];
            digits = true;
        }
        ++i;
    }
    if (i < n && s[i] == u'.') {
        clean += s[i++];
        while (i < n && s[i].isDigit()) {
            clean += s[i++];
            digits = true;
        }
    }
    if (!digits) return std::nullopt;
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        QString e = QStringLiteral("e");
        int j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) e += s[j++];
        bool ed = false;
        while (j < n && s[j].isDigit()) {
            e += s[j++];
            ed = true;
        }
        if (!ed) return std::nullopt;
        clean += e;
        i = j;
    }
    if (i != n) return std::nullopt;
    bool ok = false;
    double d = clean.toDouble(&ok);
    // Fails for a value beyond the range of a double, so "1e999" is no number rather than
    // infinity.
    if (!ok) return std::nullopt;
    return d;
}

QString NumberText(double d, int significant)
{
    // Taken first so that negative zero shows without a minus sign.
    if (d == 0) return QStringLiteral("0");
    QString t = QString::number(d, 'g', significant);
    if (t.contains(u'e')) {
        // VB writes 1E+20 / 1E-05
        int e = t.indexOf(u'e');
        // 1.5e-7 comes from Qt as "1.5e-07": mantissa "1.5", sign minus, exponent "07", joined to
        // "1.5E-07". The exponent is kept at two digits or more.
        QString mant = t.left(e);
        QString exp = t.mid(e + 1);
        QChar sign = exp[0] == u'-' ? u'-' : u'+';
        if (exp[0] == u'-' || exp[0] == u'+') exp = exp.mid(1);
        while (exp.size() > 2 && exp.startsWith(u'0')) exp = exp.mid(1);
        if (exp.size() < 2) exp.prepend(u'0');
        return mant + QStringLiteral("E") + sign + exp;
    }
    return t;
}

// Seven digits hide the noise of the widening: 0.1f is 0.100000001490116 as a double and shows as
// "0.1".
QString SingleText(float v) { return NumberText(static_cast<double>(v), 7); }

QString CStr(const Value& v)
{
    switch (v.type()) {
    case Value::Type::Null: raise(kErrInvalidNull);
    case Value::Type::Empty: return QString();
    case Value::Type::Boolean: return v.rawBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Value::Type::Integer:
    case Value::Type::Long: return QString::number(static_cast<long long>(v.rawNumber()));
    case Value::Type::Single: return SingleText(static_cast<float>(v.rawNumber()));
    case Value::Type::Double: return NumberText(v.rawNumber(), 15);
    case Value::Type::String: return v.rawString();
    case Value::Type::Date: {
        const QDateTime& d = v.rawDate();
        if (d.time() == QTime(0, 0)) return d.toString(QStringLiteral("yyyy/MM/dd"));
        // The base day stands for a time without a date, as parseDateText gives for "9:30"; it
        // shows as "9:30:00".
        if (d.date() == QDate(1899, 12, 30)) return d.toString(QStringLiteral("H:mm:ss"));
        return d.toString(QStringLiteral("yyyy/MM/dd H:mm:ss"));
    }
    }
    return QString();
}

int16_t CInt(const Value& v)
{
    if (v.type() == Value::Type::Boolean) return v.rawBool() ? -1 : 0;
    double r = RoundHalfEven(toNumberOrThrow(v));
    // Rounding comes before the test: 32767.4 fits, 32767.5 becomes 32768 and raises 6. The
    // negated form also catches NaN, for which both comparisons are false.
    if (!(r >= -32768.0 && r <= 32767.0)) raise(kErrOverflow);
    return static_cast<int16_t>(r);
}

int32_t CLng(const Value& v)
{
    if (v.type() == Value::Type::Boolean) return v.rawBool() ? -1 : 0;
    double r = RoundHalfEven(toNumberOrThrow(v));
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) raise(kErrOverflow);
    return static_cast<int32_t>(r);
}

double CDbl(const Value& v) { return toNumberOrThrow(v); }

float CSng(const Value& v)
{
    double d = toNumberOrThrow(v);
    if (std::fabs(d) > std::numeric_limits<float>::max()) raise(kErrOverflow);
    return static_cast<float>(d);
}

bool CBool(const Value& v)
{
    // The words are tried first, since ParseNumber would refuse them; another text counts as a
    // number, so "0" is false, "2" is true and "abc" raises 13.
    if (v.type() == Value::Type::String) {
        QString s = v.rawString().trimmed();
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    }
    if (v.type() == Value::Type::Boolean) return v.rawBool();
    return toNumberOrThrow(v) != 0.0;
}

QDateTime CDate(const Value& v)
{
    switch (v.type()) {
    case Value::Type::Date: return v.rawDate();
    case Value::Type::Null: raise(kErrInvalidNull);
    case Value::Type::String: {
        const auto parts = parseDateText(v.rawString().trimmed());
        if (!parts) raise(kErrTypeMismatch);
        return localDateTime(parts->date, parts->time);
    }
    default: {
        // 1.75 is day 1 and 0.75 * 86400000 = 64800000 ms: 1899-12-31 18:00. Empty counts as 0,
        // the base day at midnight.
        double d = toNumberOrThrow(v);
        double days = std::floor(d);
        qint64 ms = std::llround((d - days) * 86400000.0);
        if (ms >= 86400000) {  // a fraction that rounds up to a whole day
            days += 1;
            ms -= 86400000;
        }
        // Built from the wall-clock date and time, as the serial number
        // counts them: no daylight-saving hour is added or lost.
        return localDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(days)),
                             QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
    }
    }
}

bool TryCInt(const Value& v, int16_t& out)
{
    try {
        // Assigned after the conversion has succeeded, so out keeps its value when the result is
        // false; the other Try forms work the same way.
        out = CInt(v);
        return true;
    } catch (const VbError&) {
        return false;
    }
}

bool TryCLng(const Value& v, int32_t& out)
{
    try {
        out = CLng(v);
        return true;
    } catch (const VbError&) {
        return false;
    }
}

bool TryCDbl(const Value& v, double& out)
{
    try {
        out = CDbl(v);
        return true;
    } catch (const VbError&) {
        return false;
    }
}

// Has no failure result, unlike ParseNumber: "12abc" gives 12, "abc" gives 0, "1 2 3" gives 123,
// and a comma ends the number, so "1,234" gives 1.
double Val(const QString& input)
{
    // Val ignores blanks anywhere and stops at the first character that
    // cannot continue a number.
    QString s;
    for (QChar c : input)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') s += c;
    if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        int i = 2;
        QString h;
        while (i < s.size() && isxdigit(s[i].toLatin1())) h += s[i++];
        bool ok = false;
        long long x = h.toLongLong(&ok, 16);
        return ok ? static_cast<double>(x) : 0.0;
    }
    int i = 0;
    QString t;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) t += s[i++];
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') t += s[i++];
    if (i < s.size() && s[i] == u'.') {
        t += s[i++];
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') t += s[i++];
    }
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        QString e = QStringLiteral("e");
        int j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) e += s[j++];
        bool digits = false;
        while (j < s.size() && s[j] >= u'0' && s[j] <= u'9') {
            e += s[j++];
            digits = true;
        }
        if (digits) t += e;
    }
    bool ok = false;
    double d = t.toDouble(&ok);
    return ok ? d : 0.0;
}

bool IsNull(const Value& v) { return v.isNull(); }

bool IsNumeric(const Value& v)
{
    switch (v.type()) {
    case Value::Type::Null:
    case Value::Type::Date: return false;
    case Value::Type::String: return ParseNumber(v.rawString()).has_value();
    default: return true;  // Empty counts as numeric in VB
    }
}

bool IsDate(const Value& v)
{
    if (v.isDate()) return true;
    return v.isString() && parseDateText(v.rawString().trimmed()).has_value();
}

// Replaces Null alone; Empty and an empty text pass through.
Value Nz(const Value& v, const Value& ifNull) { return v.isNull() ? ifNull : v; }

namespace {

QString formatDate(const QDate& date, const QTime& time, const QString& pat)
{
    QString out;
    int i = 0;
    const int n = pat.size();
    // Decides what a run of m means: after an hour it is the minutes, else the month. "yyyy/mm/dd
    // h:mm" gives the month first and the minutes second.
    bool lastWasHour = false;
    auto take = [&](QChar c) {
        int k = 0;
        while (i + k < n && pat[i + k].toLower() == c) ++k;
        return k;
    };
    while (i < n) {
        QChar c = pat[i].toLower();
        if (c == u'y') {
            int k = take(u'y');
            out += k >= 3 ? QString::number(date.year()).rightJustified(4, u'0')
                          : QString::number(date.year() % 100).rightJustified(2, u'0');
            i += k;
            lastWasHour = false;
        } else if (c == u'm') {
            int k = take(u'm');
            int val = lastWasHour ? time.minute() : date.month();
            out += k >= 2 ? QString::number(val).rightJustified(2, u'0') : QString::number(val);
            i += k;
            lastWasHour = false;
        } else if (c == u'd') {
            int k = take(u'd');
            out += k >= 2 ? QString::number(date.day()).rightJustified(2, u'0') : QString::number(date.day());
            i += k;
        } else if (c == u'h') {
            int k = take(u'h');
            out += k >= 2 ? QString::number(time.hour()).rightJustified(2, u'0') : QString::number(time.hour());
            i += k;
            lastWasHour = true;
            continue;
        } else if (c == u'n') {
            int k = take(u'n');
            out += k >= 2 ? QString::number(time.minute()).rightJustified(2, u'0')
                          : QString::number(time.minute());
            i += k;
        } else if (c == u's') {
            int k = take(u's');
            out += k >= 2 ? QString::number(time.second()).rightJustified(2, u'0')
                          : QString::number(time.second());
            i += k;
        } else if (c == u'\\' && i + 1 < n) {
            out += pat[i + 1];
            i += 2;
        } else {
            // A colon or blank keeps the flag, so that "h:mm" still reaches the minutes; another
            // literal clears it.
            if (pat[i] != u':' && pat[i] != u' ') lastWasHour = false;
            out += pat[i++];
        }
    }
    return out;
}

QString formatNumber(double v, const QString& pat)
{
    // Sections: positive;negative
    QString p = pat;
    int semi = p.indexOf(u';');
    bool negSection = false;
    if (semi >= 0) {
        // With its own section a negative value loses its sign, and the section's text has to show
        // it: -5 with "0;(0)" gives "(5)".
        if (v < 0) {
            p = p.mid(semi + 1);
            v = -v;
            negSection = true;
        } else {
            p = p.left(semi);
        }
    }
    int firstPh = -1, lastPh = -1;
    for (int i = 0; i < p.size(); ++i)
        if (p[i] == u'0' || p[i] == u'#' || p[i] == u'.' || p[i] == u',') {
            if (firstPh < 0) firstPh = i;
            lastPh = i;
        }
    if (firstPh < 0) return p;
    QString prefix = p.left(firstPh);
    QString body = p.mid(firstPh, lastPh - firstPh + 1);
    QString suffix = p.mid(lastPh + 1);
    bool percent = prefix.contains(u'%') || suffix.contains(u'%');
    if (percent) v *= 100.0;
    int dot = body.indexOf(u'.');
    QString intPat = dot >= 0 ? body.left(dot) : body;
    QString fracPat = dot >= 0 ? body.mid(dot + 1) : QString();
    bool grouping = intPat.contains(u',');
    intPat.remove(u',');
    fracPat.remove(u',');
    // 0 is a required digit and # an optional one, so "0.0#" has minFrac 1 and maxFrac 2: 1.5
    // gives "1.5", 1.25 gives "1.25".
    int minInt = intPat.count(u'0');
    int minFrac = fracPat.count(u'0');
    int maxFrac = fracPat.size();
    bool neg = v < 0;
    double a = std::fabs(v);
    // Format rounds half away from zero on the value's 15-digit decimal form.
    const double p10 = std::pow(10.0, maxFrac);
    // 1.005 * 100 is 100.49999999999999 in binary; 15 digits make it 100.5, which rounds to 101
    // and gives 1.01 instead of 1.00.
    double scaled = std::round(QString::number(a * p10, 'g', 15).toDouble()) / p10;
    QString t = QString::number(scaled, 'f', maxFrac);
    QString ip = t, fp;
    int d = t.indexOf(u'.');
    if (d >= 0) {
        ip = t.left(d);
        fp = t.mid(d + 1);
    }
    while (fp.size() > minFrac && fp.endsWith(u'0')) fp.chop(1);
    // Without a 0 before the point the lone zero goes: 0.5 with "#.0" gives ".5".
    if (ip == QLatin1String("0") && minInt == 0) ip.clear();
    while (ip.size() < minInt) ip.prepend(u'0');
    if (grouping && ip.size() > 3) {
        QString g;
        int cnt = 0;
        for (int i = ip.size() - 1; i >= 0; --i) {
            g.prepend(ip[i]);
            if (++cnt % 3 == 0 && i > 0) g.prepend(u',');
        }
        ip = g;
    }
    QString num = ip;
    if (dot >= 0 && (!fp.isEmpty() || minFrac > 0)) num += u'.' + fp;
    else if (dot >= 0 && fp.isEmpty() && maxFrac == 0) num += u'.';
    // A value rounded to zero loses its minus: -0.001 with "0.00" gives "0.00".
    bool allZero = scaled == 0.0;
    QString sign = (neg && !negSection && !allZero) ? QStringLiteral("-") : QString();
    return sign + prefix + num + suffix;
}

bool isDatePattern(const QString& p)
{
    // One such letter anywhere, even in literal text, makes it a date pattern: "0 mm" counts as
    // one, so a number pattern must do without these letters.
    for (QChar c : p) {
        QChar l = c.toLower();
        if (l == u'y' || l == u'd' || l == u'h' || l == u'n' || l == u's' || l == u'm') return true;
    }
    return false;
}

}  // namespace

QString Format(const Value& v, const QString& pattern)
{
    if (v.isNull()) return QString();
    // Empty is laid out as the number 0, but gives no text under a date pattern.
    if (v.isEmpty()) return pattern.isEmpty() ? QString() : (isDatePattern(pattern) ? QString() : formatNumber(0, pattern));
    if (pattern.isEmpty()) return CStr(v);
    if (isDatePattern(pattern)) {
        if (v.isDate()) return formatDate(v.rawDate().date(), v.rawDate().time(), pattern);
        if (v.isString()) {
            // A date text is formatted from its wall-clock fields, without
            // making a local time of it first.
            if (const auto parts = parseDateText(v.rawString().trimmed()))
                return formatDate(parts->date, parts->time, pattern);
            // Text that is neither a date nor a number comes back unchanged, as it does under a
            // number pattern.
            if (!IsNumeric(v)) return v.rawString();
        }
        const QDateTime d = CDate(v);
        return formatDate(d.date(), d.time(), pattern);
    }
    if (v.isString() && !IsNumeric(v)) return v.rawString();
    return formatNumber(CDbl(v), pattern);
}

// QString::left returns the whole text for a negative count, so that case is caught first.
QString Left(const QString& s, int n) { return n <= 0 ? QString() : s.left(n); }
QString Right(const QString& s, int n) { return n <= 0 ? QString() : s.right(n); }
// start counts from 1 and a negative length means up to the end: Mid("abcde", 2, 3) gives "bcd", a
// start past the end an empty text.
QString Mid(const QString& s, int start, int length)
{
    if (start < 1) throw VbError::fromNumber(kErrInvalidArgument);
    if (start > s.size()) return QString();
    return length < 0 ? s.mid(start - 1) : s.mid(start - 1, length);
}
// Positions count from 1 in and out, 0 meaning not found: InStr("abcabc", "c", 4) searches from
// index 3, finds 5 and returns 6.
int InStr(const QString& s, const QString& find, int start)
{
    if (start < 1) start = 1;
    if (start > s.size() + 1) return 0;
    if (find.isEmpty()) return start;
    int i = s.indexOf(find, start - 1);
    return i < 0 ? 0 : i + 1;
}
// Strips the ASCII blank alone; tabs and full-width blanks stay, unlike with QString::trimmed.
QString LTrim(const QString& s)
{
    int i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    return s.mid(i);
}
QString RTrim(const QString& s)
{
    int i = s.size();
    while (i > 0 && s[i - 1] == u' ') --i;
    return s.left(i);
}
QString Trim(const QString& s) { return LTrim(RTrim(s)); }

}  // namespace fendle::vb
