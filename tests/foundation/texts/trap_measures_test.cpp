// The coded trap measurements (頭胴長, 尾長, 後趾長, 耳長, 体重) that the
// trap results window takes and shows and the trap sheet prints: the text a
// surveyor types, the value stored, the text shown and printed again, and
// the tidying of a cell as it is left.

#include "foundation/TrapMeasures.h"
#include "support/TestText.h"

#include <gtest/gtest.h>

using namespace fendle;

namespace {

// Typed text → stored value → the text shown again (and printed by the
// trap sheet), which reads back as the same value.
TEST(TrapMeasures, WhatIsTypedIsStoredCodedAndShownAsTyped)
{
    const struct {
        const char* typed;
        Value stored;  // Null: nothing entered
        const char* shown;
    } cases[] = {
        {"", Value::null(), ""},
        {"   ", Value::null(), ""},
        {"-", Value(0.0), "-"},
        {"0", Value(0.0), "-"},
        {"0.0", Value(0.0), "-"},
        {"NG", Value(99999.9), "NG"},
        {"ng", Value(99999.9), "NG"},
        {"Ng", Value(99999.9), "NG"},
        {"(80)", Value(-80.0), "(80.0)"},
        {"(12.5)", Value(-12.5), "(12.5)"},
        {"( 7 )", Value(-7.0), "(7.0)"},
        {"(0.3)", Value(-0.3), "(0.3)"},
        {"95.5", Value(95.5), "95.5"},
        {"12", Value(12.0), "12.0"},
        {"12.34", Value(12.3), "12.3"},
        {"12.35", Value(12.4), "12.4"},
        {"0.15", Value(0.2), "0.2"},
        {".5", Value(0.5), "0.5"},
        {"+3", Value(3.0), "3.0"},
        {"9999.9", Value(9999.9), "9999.9"},
        {"(9999.9)", Value(-9999.9), "(9999.9)"},
        // a negative number outside brackets is no measurement of its own: 0
        {"-3", Value(0.0), "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Value stored = Value(S("unset"));
        ASSERT_TRUE(TrapMeasureValue(S(c.typed), stored));
        if (c.stored.isNull()) {
            EXPECT_TRUE(stored.isNull());
        } else {
            ASSERT_TRUE(stored.isNumber());
            EXPECT_NEAR(stored.rawNumber(), c.stored.rawNumber(), 1e-9);
        }
        const QString shown = TrapMeasureText(stored);
        EXPECT_EQ(shown, S(c.shown));
        Value again = Value(S("unset"));
        ASSERT_TRUE(TrapMeasureValue(shown, again));
        if (c.stored.isNull()) EXPECT_TRUE(again.isNull());
        else EXPECT_NEAR(again.rawNumber(), c.stored.rawNumber(), 1e-9) << "shown as " << shown.toStdString();
    }
}

// Texts that are no measurement, and numbers of 10000 or more, are refused
// (the caller keeps the text for correction).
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
}

// The stored values a row can hold, also those an import brings (more than
// one decimal, a numeric text), shown as the window shows them.
TEST(TrapMeasures, StoredValuesShowAsTheSurveyorWroteThem)
{
    const struct {
        Value stored;
        const char* shown;
    } cases[] = {
        {Value::null(), ""},
        {Value(), ""},
        {Value(S("")), ""},
        {Value(0.0), "-"},
        {Value(-0.0), "-"},
        {Value(99999.9), "NG"},
        {Value(-80.0), "(80.0)"},
        {Value(-2.5), "(2.5)"},
        {Value(5.0), "5.0"},
        {Value(30.2), "30.2"},
        {Value(12.35), "12.4"},
        {Value(-12.35), "(12.4)"},
        {Value(S("30.2")), "30.2"},
        {Value(S("-80")), "(80.0)"},
        {Value(S("99999.9")), "NG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(TrapMeasureText(c.stored), S(c.shown));
    }
    // Every stored value the window writes reads back as itself from its text.
    for (double v : {0.0, 99999.9, -80.0, -2.5, 7.0, 12.3, 9999.9, -9999.9}) {
        SCOPED_TRACE(v);
        double back = -1;
        ASSERT_TRUE(TrapMeasureValue(TrapMeasureText(v), back)) << TrapMeasureText(v).toStdString();
        EXPECT_NEAR(back, v, 1e-9);
    }
}

// A cell as it is left: tidied to one decimal, NG upper case, a typed 0 kept
// a number until the save codes it.
TEST(TrapMeasures, ACellIsTidiedAsItIsLeft)
{
    const struct {
        const char* typed;
        const char* tidied;
    } cases[] = {
        {"12.34", "12.3"}, {"12.35", "12.4"}, {"(7)", "(7.0)"}, {"(80)", "(80.0)"}, {"ng", "NG"},    {"NG", "NG"},
        {"-", "-"},        {"", ""},          {"0", "0.0"},     {"-3", "0.0"},      {"(0)", "(0.0)"}, {"12", "12.0"},
        {"9999.9", "9999.9"}, {" 5 ", "5.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QString tidied;
        ASSERT_TRUE(NormaliseTrapMeasureText(S(c.typed), tidied));
        EXPECT_EQ(tidied, S(c.tidied));
    }
}

}  // namespace
