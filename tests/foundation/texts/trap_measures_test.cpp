// The coded trap measurements (頭胴長, 尾長, 後趾長, 耳長, 体重) that the
// trap results window takes and shows and the trap sheet prints: the text a
// surveyor types, as the cell tidies it, the value stored, the text the
// window shows again and the text the sheet prints.

#include "foundation/TrapMeasures.h"
#include "support/TestText.h"

#include <gtest/gtest.h>

using namespace fendle;

namespace {

void expectStored(const Value& v, const Value& expected)
{
    if (expected.isNull()) {
        EXPECT_TRUE(v.isNull()) << "not Null";
        return;
    }
    ASSERT_TRUE(v.isNumber()) << "no number";
    EXPECT_NEAR(v.rawNumber(), expected.rawNumber(), 1e-9);
}

// Typed → tidied as the cell is left → stored → shown by the window again
// (which reads back as the same value) → printed by the sheet.
TEST(TrapMeasures, WhatIsTypedIsStoredCodedShownAndPrintedAsTyped)
{
    const struct {
        const char* typed;
        const char* tidied;
        Value stored;  // Null: nothing entered
        const char* shown;
        const char* printed;  // "": the sheet's centred "―"
    } cases[] = {
        {"", "", Value::null(), "", ""},
        {"-", "-", Value(0.0), "-", ""},
        {"0", "0.0", Value(0.0), "-", ""},
        {"(0)", "(0.0)", Value(0.0), "-", ""},
        {"NG", "NG", Value(99999.9), "NG", "NG"},
        {"ng", "NG", Value(99999.9), "NG", "NG"},
        {"Ng", "NG", Value(99999.9), "NG", "NG"},
        {"(80)", "(80.0)", Value(-80.0), "(80.0)", "(80.0)"},
        {"(12.5)", "(12.5)", Value(-12.5), "(12.5)", "(12.5)"},
        {"( 7 )", "(7.0)", Value(-7.0), "(7.0)", "(7.0)"},
        {"(0.34)", "(0.3)", Value(-0.3), "(0.3)", "(0.3)"},
        {"95.5", "95.5", Value(95.5), "95.5", "95.5"},
        {"12", "12.0", Value(12.0), "12.0", "12.0"},
        {" 5 ", "5.0", Value(5.0), "5.0", "5.0"},
        {"12.34", "12.3", Value(12.3), "12.3", "12.3"},
        {"12.35", "12.4", Value(12.4), "12.4", "12.4"},
        {"0.15", "0.2", Value(0.2), "0.2", "0.2"},
        {".5", "0.5", Value(0.5), "0.5", "0.5"},
        {"+3", "3.0", Value(3.0), "3.0", "3.0"},
        {"9999.9", "9999.9", Value(9999.9), "9999.9", "9999.9"},
        {"(9999.9)", "(9999.9)", Value(-9999.9), "(9999.9)", "(9999.9)"},
        // a negative number outside brackets is no measurement of its own: 0
        {"-3", "0.0", Value(0.0), "-", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QString tidied = S("unset");
        ASSERT_TRUE(NormaliseTrapMeasureText(S(c.typed), tidied));
        EXPECT_EQ(tidied, S(c.tidied));
        Value stored = Value(S("unset"));
        ASSERT_TRUE(TrapMeasureValue(tidied, stored));
        expectStored(stored, c.stored);
        const QString shown = TrapMeasureText(stored);
        EXPECT_EQ(shown, S(c.shown));
        Value again = Value(S("unset"));
        ASSERT_TRUE(TrapMeasureValue(shown, again));
        expectStored(again, c.stored);
        const QString printed = stored.isNull() || stored.rawNumber() == 0 ? QString() : TrapMeasureText(stored, TrapMeasurePlaces::One);
        EXPECT_EQ(printed, S(c.printed));
    }
}

// Texts that are no measurement, and numbers of 10000 or more (also once a
// typed number is rounded), are refused; the caller keeps the text.
TEST(TrapMeasures, TextsThatAreNoMeasurementAreRefused)
{
    for (const char* typed : {"xyz", "10000", "123456", "(12345)", "(10000)", "()", "(", "12.3.4", "1e3", "N G", "--", "12mm"}) {
        SCOPED_TRACE(typed);
        double d = -1;
        EXPECT_FALSE(TrapMeasureValue(S(typed), d));
        Value v = Value(S("unset"));
        EXPECT_FALSE(TrapMeasureValue(S(typed), v));
        QString tidied = S("kept");
        EXPECT_FALSE(NormaliseTrapMeasureText(S(typed), tidied));
    }
    QString tidied;
    EXPECT_FALSE(NormaliseTrapMeasureText(S("9999.95"), tidied)) << "rounds to 10000.0";
}

// The stored values a row can hold, also those an import brings (more than
// one decimal, a numeric text): the window shows them with every place they
// have, so they go back as they are; the sheet prints one decimal.
TEST(TrapMeasures, StoredValuesShowAsStoredAndPrintToOneDecimal)
{
    const struct {
        Value stored;
        const char* shown;
        const char* printed;
    } cases[] = {
        {Value::null(), "", ""},
        {Value(), "", ""},
        {Value(S("")), "", ""},
        {Value(0.0), "-", "-"},
        {Value(-0.0), "-", "-"},
        {Value(99999.9), "NG", "NG"},
        {Value(-80.0), "(80.0)", "(80.0)"},
        {Value(-2.5), "(2.5)", "(2.5)"},
        {Value(5.0), "5.0", "5.0"},
        {Value(30.2), "30.2", "30.2"},
        {Value(12.35), "12.35", "12.4"},
        {Value(-12.35), "(12.35)", "(12.4)"},
        {Value(0.15), "0.15", "0.2"},
        {Value(S("30.2")), "30.2", "30.2"},
        {Value(S("-80")), "(80.0)", "(80.0)"},
        {Value(S("99999.9")), "NG", "NG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const QString shown = TrapMeasureText(c.stored);
        EXPECT_EQ(shown, S(c.shown));
        EXPECT_EQ(TrapMeasureText(c.stored, TrapMeasurePlaces::One), S(c.printed));
    }
    // What the window shows reads back as the stored value itself.
    for (double v : {0.0, 99999.9, -80.0, -2.5, 5.0, 30.2, 12.35, -12.35, 0.15, 12.345678, -9999.9}) {
        SCOPED_TRACE(v);
        double back = -1;
        ASSERT_TRUE(TrapMeasureValue(TrapMeasureText(v), back)) << TrapMeasureText(v).toStdString();
        EXPECT_DOUBLE_EQ(back, v);
    }
}

}  // namespace
