#include "platform/text/Vb.h"

#include <gtest/gtest.h>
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
        if (c.expected == INT32_MIN) {
            try {
                CInt(c.in);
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
    EXPECT_EQ(CLng(Value(-2147483648.4)), INT32_MIN);
    EXPECT_EQ(CLng(Value(100000.5)), 100000);
    EXPECT_EQ(CLng(Value(100001.5)), 100002);
    EXPECT_EQ(CLng(Value("1,234")), 1234);

    int32_t out = 0;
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
    EXPECT_EQ(CStr(Value(1.0 / 3.0)), "0.333333333333333");
    EXPECT_EQ(CStr(Value(static_cast<float>(1.0 / 3.0))), "0.3333333");
    EXPECT_EQ(CStr(Value(1e20)), "1E+20");
    EXPECT_EQ(CStr(Value()), "");
    EXPECT_EQ(CStr(Value(QDate(2016, 4, 1))), "2016/04/01");
    EXPECT_THROW(CStr(Value::null()), VbError);
}

// A Single in a text box or grid cell reads as VB shows it: 7 significant
// digits, never the noise of its double value.
TEST(VbConversions, SingleTextShowsSevenSignificantDigits)
{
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
    EXPECT_DOUBLE_EQ(Val(" 12 3abc"), 123.0);
    EXPECT_DOUBLE_EQ(Val("-1.5e2x"), -150.0);
    EXPECT_DOUBLE_EQ(Val("abc"), 0.0);
    EXPECT_DOUBLE_EQ(Val("&H1F"), 31.0);
    EXPECT_DOUBLE_EQ(Val(""), 0.0);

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
        EXPECT_EQ(ParseNumber(text), c.value) << c.text;
        QString wide;
        for (QChar ch : text) wide += (ch.unicode() > 0x20 && ch.unicode() < 0x7f) ? QChar(ch.unicode() + 0xFEE0) : ch;
        EXPECT_EQ(ParseNumber(wide), c.value) << "full-width " << c.text;
    }
    // Past the range of a Double: not a number, as before.
    EXPECT_FALSE(ParseNumber(QStringLiteral("1e400")).has_value());
}

TEST(VbFormat, DateTimeAndNumberPatterns)
{
    const QDateTime t(QDate(2016, 4, 1), QTime(9, 5, 3));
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

TEST(VbStrings, MidLeftInStrFollowVbIndexing)
{
    EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Mid("abc", 5), "");
    EXPECT_EQ(Left("abc", 10), "abc");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(InStr("abcabc", "c"), 3);
    EXPECT_EQ(InStr("abcabc", "c", 4), 6);
    EXPECT_EQ(InStr("abc", "z"), 0);
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_THROW(Mid("abc", 0), VbError);
}
