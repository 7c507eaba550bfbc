/*
 * Checks the VB-style conversions, number and date parsing, formatting and string functions,
 * mostly with tables that pair an input with its result. A failed conversion arrives as a VbError,
 * and its number is compared where the kind of failure matters. Date texts go through cdateText,
 * which turns a value or an error into one string, so that the result can be set against a table
 * or against referenceText, the same text read by Qt's parser. Two of the date tests fix the
 * process's time zone with LocalZone, which puts the old one back when the test ends.
 */
#include "platform/text/Vb.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <ctime>
#include <optional>

using namespace fendle;
using namespace fendle::vb;

TEST(VbConversions, CIntRoundsHalfToEvenAndChecksRange)
{
    struct Case {
        Value in;
        int expected;  // INT32_MIN marks overflow
    } cases[] = {
        {Value(2.5), 2},        {Value(3.5), 4},          {Value(-2.5), -2},   {Value(-3.5), -4},
        {Value(0.5), 0},        {Value(1.5), 2},          {Value(2.4999), 2},  {Value(2.5001), 3},
        {Value(32767.4), 32767}, {Value(32767.5), INT32_MIN}, {Value(-32768.5), -32768},
        {Value(-32768.6), INT32_MIN}, {Value("12"), 12},  {Value(" 7 "), 7},   {Value("１２"), 12},
        {Value(true), -1},      {Value(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.debugText().toStdString());
        // INT32_MIN can serve as the marker because a result of CInt lies between -32768 and
        // 32767.
        if (c.expected == INT32_MIN) {
            try {
                CInt(c.in);
                // Reached only when CInt returns normally; without this line a missing overflow
                // error would pass unnoticed.
                ADD_FAILURE() << "no overflow";
            } catch (const VbError& e) {
                EXPECT_EQ(e.number(), kErrOverflow);
            }
        } else {
            EXPECT_EQ(CInt(c.in), c.expected);
        }
    }
}

TEST(VbConversions, CLngRangeAndErrors)
{
    EXPECT_EQ(CLng(Value(2147483647.0)), 2147483647);
    // Rounding comes first here too: -2147483648.4 becomes the smallest 32-bit value and is
    // accepted. The next two lines show halves going to the even number, down for 100000.5 and up
    // for 100001.5.
    EXPECT_EQ(CLng(Value(-2147483648.4)), INT32_MIN);
    EXPECT_EQ(CLng(Value(100000.5)), 100000);
    EXPECT_EQ(CLng(Value(100001.5)), 100002);
    EXPECT_EQ(CLng(Value("1,234")), 1234);

    int32_t out = 0;
    // 2147483647.5 rounds to 2147483648, one past the largest 32-bit value. TryCLng answers false
    // for overflow, for a text that is no number and for Null alike; CLng below tells the last two
    // apart by error number.
    EXPECT_FALSE(TryCLng(Value(2147483647.5), out));
    EXPECT_FALSE(TryCLng(Value("abc"), out));
    EXPECT_FALSE(TryCLng(Value::null(), out));
    try {
        CLng(Value("abc"));
        ADD_FAILURE();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), kErrTypeMismatch);
    }
    try {
        CLng(Value::null());
        ADD_FAILURE();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), kErrInvalidNull);
    }
}

TEST(VbConversions, CStrOfEachType)
{
    EXPECT_EQ(CStr(Value(true)), "True");
    EXPECT_EQ(CStr(Value(false)), "False");
    EXPECT_EQ(CStr(Value(12)), "12");
    EXPECT_EQ(CStr(Value(0.1)), "0.1");
    // A Double is written with at most 15 significant digits and a Single with 7, so one third has
    // a different length in each.
    EXPECT_EQ(CStr(Value(1.0 / 3.0)), "0.333333333333333");
    EXPECT_EQ(CStr(Value(static_cast<float>(1.0 / 3.0))), "0.3333333");
    EXPECT_EQ(CStr(Value(1e20)), "1E+20");
    EXPECT_EQ(CStr(Value()), "");
    EXPECT_EQ(CStr(Value(QDate(2016, 4, 1))), "2016/04/01");
    // Null throws, while the empty Value above gives an empty text, so a caller that may hold Null
    // has to test for it before converting.
    EXPECT_THROW(CStr(Value::null()), VbError);
}

// A Single in a text box or grid cell reads as VB shows it: 7 significant
// digits, never the noise of its double value.
TEST(VbConversions, SingleTextShowsSevenSignificantDigits)
{
    // Seven digits leave 1234567.8 no decimal place, so it rounds to 1234568, and they hide the
    // error in 0.1f + 0.2f. The smallest value, 0.00001, switches to the exponent form.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {1.1f, "1.1"},         {12345.67f, "12345.67"}, {0.1f + 0.2f, "0.3"}, {1234567.8f, "1234568"},
        {-2.05f, "-2.05"},     {0.0f, "0"},             {100.0f, "100"},      {0.00001f, "1E-05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SingleText(c.value), QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(CStr(Value(c.value)), QString::fromLatin1(c.text)) << c.text;
    }
    EXPECT_EQ(CStr(Value(static_cast<double>(1.1f))), "1.10000002384186");  // the same value as a Double
}

TEST(VbConversions, ValAndIsNumeric)
{
    // Val reads as far as the text makes a number and ignores the rest. Blanks between digits are
    // skipped, so " 12 3abc" is 123, and an exponent counts, so "-1.5e2x" is -1.5 × 100 = -150. A
    // text that starts with no number gives 0 instead of an error.
    EXPECT_DOUBLE_EQ(Val(" 12 3abc"), 123.0);
    EXPECT_DOUBLE_EQ(Val("-1.5e2x"), -150.0);
    EXPECT_DOUBLE_EQ(Val("abc"), 0.0);
    EXPECT_DOUBLE_EQ(Val("&H1F"), 31.0);
    EXPECT_DOUBLE_EQ(Val(""), 0.0);

    // IsNumeric wants the whole text to be a number, so the trailing letter that Val would stop at
    // makes "12a" fail. Outer blanks, thousands separators and full-width digits are accepted.
    EXPECT_TRUE(IsNumeric(Value(" 12 ")));
    EXPECT_TRUE(IsNumeric(Value("-1.5")));
    EXPECT_TRUE(IsNumeric(Value("1,000")));
    EXPECT_TRUE(IsNumeric(Value("１２")));
    EXPECT_FALSE(IsNumeric(Value("12a")));
    EXPECT_FALSE(IsNumeric(Value("")));
    EXPECT_FALSE(IsNumeric(Value(".")));
    EXPECT_FALSE(IsNumeric(Value::null()));
}

// Number texts as the conversions read them; the same texts in full-width
// characters (read through the narrowing) give the same result.
TEST(VbConversions, ParseNumberTableOfTexts)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // An empty optional marks a text that must not parse. One digit on either side of the point is
    // enough ("5." and ".5"), but a lone point, sign or comma is not, and an exponent letter needs
    // digits after it. D works as an exponent letter like E, and &H starts a hexadecimal number:
    // 1F is 16 + 15 = 31.
    const Case cases[] = {
        {"12", 12},         {" 12 ", 12},      {"\t7\r\n", 7},    {"+5", 5},          {"-0", 0},
        {"- 3", -3},        {"1,234.5", 1234.5}, {"5.", 5},          {".5", 0.5},        {"-.25", -0.25},
        {"1e3", 1000},      {"1D3", 1000},     {"2.5E-1", 0.25},   {"1e", {}},         {"1e+", {}},
        {",", {}},          {"", {}},          {"   ", {}},         {".", {}},          {"+", {}},
        {"12a", {}},        {"1 2", {}},       {"1.2.3", {}},      {"0x10", {}},       {"&H1F", 31},
        {"&h10", 16},       {"0.1", 0.1},      {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        // The values are compared exactly, without a tolerance; since -0.0 equals 0.0, the "-0"
        // row does not check the sign.
        EXPECT_EQ(ParseNumber(text), c.value) << c.text;
        QString wide;
        // Full-width forms lie 0xFEE0 above their ASCII characters: '1' (0x31) becomes U+FF11.
        // Blanks and control characters do not follow that offset and stay as they are.
        for (QChar ch : text) wide += (ch.unicode() > 0x20 && ch.unicode() < 0x7f) ? QChar(ch.unicode() + 0xFEE0) : ch;
        EXPECT_EQ(ParseNumber(wide), c.value) << "full-width " << c.text;
    }
    // Past the range of a Double: not a number, as before.
    EXPECT_FALSE(ParseNumber(QStringLiteral("1e400")).has_value());
}

// The plain whole-number shortcut: only an optional minus and ASCII digits
// within the bound; everything else is left to ParseNumber, which takes each
// text the shortcut takes as the same number.
TEST(VbConversions, PlainWholeNumbersAndWhatIsLeftToTheFullParse)
{
    // The bound counts digits without the minus: -123456789 passes with 9, while 1234567890 has
    // ten and is left to the full parse.
    struct Case {
        const char* text;
        int maxDigits;
        std::optional<qint64> value;
    } cases[] = {
        {"0", 9, 0},           {"007", 9, 7},          {"-12", 9, -12},       {"123456789", 9, 123456789},
        {"-123456789", 9, -123456789}, {"1234567890", 9, std::nullopt}, {"123456789012345", 15, 123456789012345},
        {"", 9, std::nullopt}, {"-", 9, std::nullopt}, {"+1", 9, std::nullopt}, {" 1", 9, std::nullopt},
        {"1 ", 9, std::nullopt}, {"1.0", 9, std::nullopt}, {"1,000", 9, std::nullopt}, {"1e3", 9, std::nullopt},
        {"--1", 9, std::nullopt}, {"１２", 9, std::nullopt},
    };
    for (const Case& c : cases) {
        // Read as UTF-8 because the last row holds full-width digits.
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(ParsePlainWholeNumber(text, c.maxDigits), c.value) << c.text;
        // The agreement is checked in one direction only: a text the shortcut refuses, such as
        // "+1" or "1,000", can still be a number to ParseNumber.
        if (c.value) EXPECT_EQ(ParseNumber(text), static_cast<double>(*c.value)) << c.text;
    }
}

TEST(VbFormat, DateTimeAndNumberPatterns)
{
    // Month 4 and minute 5 differ so that the table shows which one mm stands for: the month in
    // yyyy/mm/dd, the minutes after hh.
    const QDateTime t(QDate(2016, 4, 1), QTime(9, 5, 3));
    // Format rounds a half away from zero, unlike CInt: 2.5 gives 3 here but 2 there, and -5.5
    // gives -6. A numeric text is formatted as its number, any other text comes back unchanged
    // under a number pattern, and Null gives an empty text instead of an error.
    struct Case {
        Value v;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {Value(t), "yyyy", "2016"},
        {Value(t), "yyyy/mm/dd", "2016/04/01"},
        {Value(t), "hh:mm:ss", "09:05:03"},
        {Value(t), "hh:nn", "09:05"},
        {Value(t), "yyyymmdd", "20160401"},
        {Value(t), "m/d", "4/1"},
        {Value(7), "000", "007"},
        {Value(1234567), "#,##0", "1,234,567"},
        {Value(3.25), "0.0", "3.3"},
        {Value(0.125), "0.00", "0.13"},
        {Value(2.5), "0", "3"},
        {Value(3.35), "##0.0", "3.4"},
        {Value(0.0), "##0", "0"},
        {Value(-5.5), "0", "-6"},
        {Value("12"), "00", "12"},
        {Value("abc"), "000", "abc"},
        {Value::null(), "000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Format(c.v, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected));
    }
}

namespace {

// What CDate made of a text: "yyyy-MM-dd HH:mm:ss", or "error N".
QString cdateText(const QString& text)
{
    // Turning the error into a text lets a single comparison cover both outcomes, and a wrong
    // error number shows up as a difference.
    try {
        return CDate(Value(text)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    } catch (const VbError& e) {
        return QStringLiteral("error %1").arg(e.number());
    }
}

// The same texts read by Qt's own date parser over the formats CDate
// accepts: the reading every caller relied on before CDate read its texts
// itself.
QString referenceText(const QString& text)
{
    // The first format that gives a valid date decides. The dashed date has no form with hours and
    // minutes alone, which is why "2015-6-3 9:5" ends as an error while "2015/6/3 9:5" is read.
    static const char* const formats[] = {"yyyy/M/d H:m:s", "yyyy/M/d H:m", "yyyy/M/d", "yyyy-M-d H:m:s",
                                          "yyyy-M-d",       "H:m:s",        "H:m",      "yyyyMMdd"};
    const QString s = text.trimmed();
    for (const char* f : formats) {
        QDateTime d = QDateTime::fromString(s, QString::fromLatin1(f));
        if (!d.isValid()) continue;
        // Only the formats for a time alone begin with H. Qt fills in a default date of its own
        // for them, so it is replaced by 1899-12-30, the day that serial number 0 stands for.
        if (f[0] == 'H') d.setDate(QDate(1899, 12, 30));
        return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    // Must stay the same text that cdateText builds for a type mismatch, or each refused text
    // would count as a difference.
    return QStringLiteral("error 13");
}

// Sets the process's time zone for one test and restores it after.
class LocalZone {
public:
    explicit LocalZone(const char* zone)
    {
        // The value is copied before qputenv runs, because the pointer from getenv need not stay
        // valid once the environment changes.
        if (const char* old = std::getenv("TZ")) old_ = QByteArray(old);
        qputenv("TZ", zone);
        // Makes the C library take up the changed TZ; the destructor needs the same call after
        // restoring it.
        tzset();
    }
    ~LocalZone()
    {
        // A variable that was not set is removed again, since an empty TZ does not mean the same
        // to the C library as none.
        if (old_)
            qputenv("TZ", *old_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at construction.
    std::optional<QByteArray> old_;
};

}  // namespace

TEST(VbDates, TextFormsCallersPass)
{
    // The year needs exactly four digits, so both "15/6/3" and "10000/1/1" are refused. Blanks
    // around the text are dropped, but between date and time exactly one is allowed.
    struct Case {
        const char* text;
        const char* cdate;   // CDate's value, or its error
        const char* format;  // Format(text, "yyyy.m.d hh:nn")
    } cases[] = {
        {"2015/6/3", "2015-06-03 00:00:00", "2015.6.3 00:00"},
        {"2015/06/03", "2015-06-03 00:00:00", "2015.6.3 00:00"},
        {" 2015/6/3 ", "2015-06-03 00:00:00", "2015.6.3 00:00"},
        {"2015/6/3 9:5", "2015-06-03 09:05:00", "2015.6.3 09:05"},
        {"2015/06/03 09:05:07", "2015-06-03 09:05:07", "2015.6.3 09:05"},
        {"2015-6-3", "2015-06-03 00:00:00", "2015.6.3 00:00"},
        {"2015-06-03 23:59:59", "2015-06-03 23:59:59", "2015.6.3 23:59"},
        {"20150603", "2015-06-03 00:00:00", "2015.6.3 00:00"},
        {"9:05", "1899-12-30 09:05:00", "1899.12.30 09:05"},
        {"09:05:30", "1899-12-30 09:05:30", "1899.12.30 09:05"},
        {"2016/2/29", "2016-02-29 00:00:00", "2016.2.29 00:00"},
        // Texts that are no date: CDate's type mismatch, Format gives them back.
        {"", "error 13", ""},
        {"2015.6.3", "error 13", "2015.6.3"},
        {"2015.06.03", "error 13", "2015.06.03"},
        {"2015/2/30", "error 13", "2015/2/30"},
        {"2015/13/1", "error 13", "2015/13/1"},
        {"10000/1/1", "error 13", "10000/1/1"},
        {"2015/6/3 24:00", "error 13", "2015/6/3 24:00"},
        {"2015/6/3 9:60", "error 13", "2015/6/3 9:60"},
        {"2015-6-3 9:5", "error 13", "2015-6-3 9:5"},
        {"2015/6/3  9:5", "error 13", "2015/6/3  9:5"},
        {"15/6/3", "error 13", "15/6/3"},
        {"不明", "error 13", "不明"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cdateText(text), QString::fromUtf8(c.cdate));
        // The expectation is derived from the CDate column: its dates start with 1899, 2015 or
        // 2016 and its failures with "error", so a first character of 1 or 2 means a date.
        EXPECT_EQ(IsDate(Value(text)), QString::fromUtf8(c.cdate).startsWith(u'1') || QString::fromUtf8(c.cdate).startsWith(u'2'));
        EXPECT_EQ(Format(Value(text), QStringLiteral("yyyy.m.d hh:nn")), QString::fromUtf8(c.format));
    }
    EXPECT_THROW(CDate(Value::null()), VbError);
    // A text of digits alone is a number, not a date text: the error it always raised.
    EXPECT_THROW(Format(Value("45000"), QStringLiteral("yyyy")), VbError);
}

TEST(VbDates, TextsReadAsQtsParserReadsThem)
{
    // Every combination of year, separator, month, day and time pieces,
    // right and wrong, reads as Qt's parser over the same formats did. (A set
    // zone keeps the reference parser from reading the zone file per text.)
    LocalZone zone("UTC");
    const char* years[] = {"2015", "0015", "15", "-2015", "10000", "0000", "1999"};
    const char* seps[] = {"/", "-", ".", ""};
    const char* months[] = {"6", "06", "006", "0", "12", "13", "2"};
    const char* days[] = {"3", "03", "31", "30", "29", "0", "003"};
    const char* times[] = {"",      " 9:5",  " 09:05:07", " 0:0",   " 24:00", " 23:59:59",
                           " 9:5:", "  9:5", " 9:60",     "T9:5",   " 9:5 x", " 9:5:5:5"};
    int compared = 0;
    for (const char* y : years)
        for (const char* s : seps)
            for (const char* m : months)
                for (const char* d : days)
                    for (const char* t : times) {
                        // The same separator goes in both places, and the empty one makes runs of
                        // digits such as 20150603. Mixed separators like "2015/6-3" are therefore
                        // in the separate list below.
                        const QString text = QString::fromLatin1(y) + QString::fromLatin1(s) + QString::fromLatin1(m) +
                                             QString::fromLatin1(s) + QString::fromLatin1(d) + QString::fromLatin1(t);
                        // Stops at the first difference, so one wrong rule does not print
                        // thousands of failures; the short list below reports each of its
                        // differences.
                        ASSERT_EQ(cdateText(text), referenceText(text)) << text.toStdString();
                        ++compared;
                    }
    const char* others[] = {"9:5",      "09:05:07", "23:59:59", "24:0",     "-1:0",      "1:-1",       "001:02",
                            "9:5:5:5",  " 9:5",     "20150603", "20151301", "0020150603", "2015063",   "201506031",
                            "-20150603", "00150603", "00000101", "-0001/1/1", "-0000/1/1", "2015/6-3",  "２０１５/6/3",
                            "１２:00",  "2015/ 6/3", "2015/6/3 9 :5", "2015/6/3\t9:5", "2015/6/3 am", "12:00:00 "};
    for (const char* o : others) {
        const QString text = QString::fromUtf8(o);
        EXPECT_EQ(cdateText(text), referenceText(text)) << o;
        ++compared;
    }
    // The loops alone make 7 × 4 × 7 × 7 × 12 = 16464 texts; the lower bound guards against tables
    // that were emptied or cut down.
    EXPECT_GT(compared, 4000);
}

TEST(VbDates, NumbersAndDatesAcrossADaylightSavingChange)
{
    // 2021-03-28 02:00 → 03:00 and 2021-10-31 03:00 → 02:00 in this zone.
    LocalZone zone("Europe/Berlin");
    // Serial numbers count wall-clock time: noon of the short day is 12:00.
    const double march28 = QDate(1899, 12, 30).daysTo(QDate(2021, 3, 28));
    // The whole part counts days from 1899-12-30 and the fraction is the share of a 24-hour day,
    // so 0.5 is 12:00 even though only 11 hours have passed since midnight on March 28. Adding 217
    // days leads to October 31. The last row lies about 9 microseconds before midnight and must
    // round up to the next day, not show 23:59:59.
    struct Case {
        double serial;
        const char* expected;
    } serials[] = {
        {march28 + 0.5, "2021-03-28 12:00:00"},
        {march28 + 1.0 / 24, "2021-03-28 01:00:00"},
        {march28 - 0.25, "2021-03-27 18:00:00"},
        {march28 + 1.0 + 0.75, "2021-03-29 18:00:00"},
        {march28 + 217.5, "2021-10-31 12:00:00"},
        {march28 + 0.9999999999, "2021-03-29 00:00:00"},
    };
    for (const Case& c : serials) {
        SCOPED_TRACE(c.expected);
        const QDateTime d = CDate(Value(c.serial));
        EXPECT_EQ(d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), QString::fromLatin1(c.expected));
    }
    // And back to the same serial number.
    EXPECT_DOUBLE_EQ(CDbl(Value(CDate(Value(march28 + 0.5)))), march28 + 0.5);
    // Texts on both change days keep their wall-clock fields.
    EXPECT_EQ(cdateText(QStringLiteral("2021/3/28 1:30")), "2021-03-28 01:30:00");
    EXPECT_EQ(cdateText(QStringLiteral("2021/3/28 3:30")), "2021-03-28 03:30:00");
    // This time occurs twice on that day; both have the same clock fields, so the check does not
    // settle which one CDate picks.
    EXPECT_EQ(cdateText(QStringLiteral("2021/10/31 2:30")), "2021-10-31 02:30:00");
    EXPECT_EQ(cdateText(QStringLiteral("2021/3/28")), "2021-03-28 00:00:00");
    // The skipped hour is no local time: CDate names the hour after the
    // change; IsDate and Format read the text as written.
    EXPECT_EQ(cdateText(QStringLiteral("2021/3/28 2:30")), "2021-03-28 03:30:00");
    EXPECT_TRUE(IsDate(Value("2021/3/28 2:30")));
    EXPECT_EQ(Format(Value("2021/3/28 2:30"), QStringLiteral("yyyy/mm/dd hh:nn")), "2021/03/28 02:30");
    EXPECT_EQ(Format(Value("2021/10/31 2:30"), QStringLiteral("yyyy.m.d hh:nn")), "2021.10.31 02:30");
}

TEST(VbStrings, MidLeftInStrFollowVbIndexing)
{
    // Positions count from 1, so Mid from 2 starts at b. A start past the end gives an empty text
    // and a length beyond the end is cut short, but a start of 0 is an error.
    EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Mid("abc", 5), "");
    EXPECT_EQ(Left("abc", 10), "abc");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(InStr("abcabc", "c"), 3);
    // The result is still counted from the beginning of the text, not from the start position: 6,
    // not 3. As positions begin at 1, 0 is free to mean not found.
    EXPECT_EQ(InStr("abcabc", "c", 4), 6);
    EXPECT_EQ(InStr("abc", "z"), 0);
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_THROW(Mid("abc", 0), VbError);
}
