// The measurement rules the entry forms, the project windows and the sheets
// share: which cell texts a save takes, and which stored 0 is the one older
// saves wrote into a row nobody filled.

#include "platform/text/MeasuredValues.h"

#include <gtest/gtest.h>

using namespace fendle;

TEST(MeasuredValues, ACellTextIsEmptyOrANumber)
{
    const struct {
        QString text;
        bool taken;
    } cases[] = {
        {QString(), true},           {QStringLiteral("  "), true},     {QStringLiteral("0"), true},
        {QStringLiteral("12.5"), true}, {QStringLiteral("-3.5"), true}, {QStringLiteral(" 7 "), true},
        {QStringLiteral("１２"), true}, {QStringLiteral("約12"), false}, {QStringLiteral("-"), false},
        {QStringLiteral("."), false},  {QStringLiteral("1.2.3"), false}, {QStringLiteral("NG"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(IsMeasuredCellText(c.text), c.taken);
        // A text the check takes converts; any other one raises, never Null or 0.
        if (c.taken) EXPECT_NO_THROW(MeasuredCellValue(c.text));
        else EXPECT_THROW(MeasuredCellValue(c.text), VbError);
    }
    EXPECT_TRUE(MeasuredCellValue(QStringLiteral(" ")).isNull());
    EXPECT_EQ(MeasuredCellValue(QStringLiteral("0")).rawNumber(), 0.0);
}

TEST(MeasuredValues, AZeroOnARowWithNothingElseIsAnOldSavesZero)
{
    const QString none;
    const struct {
        const char* what;
        Value stored;
        QStringList cells;  // date, times, weather, wind as shown
        bool oldZero;
    } cases[] = {
        {"0 alone on the row", Value(0.0), {none, none, none, none, none}, true},
        {"a whole 0", Value(0), {none, none, none, none, none}, true},
        {"a 0 stored as text", Value(QStringLiteral("0")), {none, none, none, none, none}, true},
        {"blank cells are empty", Value(0.0), {QStringLiteral(" "), none, none, QStringLiteral("　"), none}, true},
        {"no other cells", Value(0.0), {}, true},
        {"Null is no 0", Value::null(), {none, none, none, none, none}, false},
        {"Empty is no 0", Value(), {none, none, none, none, none}, false},
        {"an empty text is no 0", Value(QString()), {none, none, none, none, none}, false},
        {"a text that is no number", Value(QStringLiteral("NG")), {none, none, none, none, none}, false},
        {"another number", Value(-0.5), {none, none, none, none, none}, false},
        {"a date beside it", Value(0.0), {QStringLiteral("2026/06/01"), none, none, none, none}, false},
        {"a start time beside it", Value(0.0), {none, QStringLiteral("09:00"), none, none, none}, false},
        {"an end time beside it", Value(0.0), {none, none, QStringLiteral("11:30"), none, none}, false},
        {"a weather beside it", Value(0.0), {none, none, none, QStringLiteral("晴れ"), none}, false},
        {"a wind beside it", Value(0.0), {none, none, none, none, QStringLiteral("無風")}, false},
        {"a measured 0 beside a date", Value(0), {QStringLiteral("2026/06/01"), QStringLiteral("09:00"), none, none, none}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsOldSaveZero(c.stored, c.cells), c.oldZero);
    }
}

// A stored measurement goes into a cell as it is: every place kept (the cell
// shows its own places), and read back it is the stored value again. There
// are no places to round it to.
template <class V>
concept TakesPlacesToRoundTo = requires(const V& v) { MeasuredCellText(v, 1); };
static_assert(!TakesPlacesToRoundTo<Value>);

TEST(MeasuredValues, AStoredValueIsWrittenWithEveryPlace)
{
    const struct {
        Value stored;
        const char* text;
    } cases[] = {
        {Value::null(), ""},           {Value(0.0), "0"},           {Value(12.0), "12"},
        {Value(12.34), "12.34"},       {Value(1.0625), "1.0625"},   {Value(1234.5678), "1234.5678"},
        {Value(-0.05), "-0.05"},       {Value(QStringLiteral("7.25")), "7.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MeasuredCellText(c.stored), QString::fromLatin1(c.text));
        const Value back = MeasuredCellValue(MeasuredCellText(c.stored));
        EXPECT_EQ(back.isNull(), c.stored.isNull());
        if (!back.isNull()) EXPECT_EQ(back.rawNumber(), StoredMeasure(c.stored).rawNumber());
    }
}
