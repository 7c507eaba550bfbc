// The measurement texts the report sheets and the aggregation's sheet copies
// share: a measurement that is never 0 (as stored, numbers only, formatted)
// and the river-bed gradient "1/n", as a table over the values a report
// table can hold.

#include "foundation/MeasureTexts.h"
#include "support/TestText.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace fendle;

namespace {

// Every column with the unit "m" (the gradient has none):
//   stored    NonZeroMeasureText(v, "m")                  the basemap, benthic, amphibian and insect sheets
//   numbers   NonZeroMeasureText(v, "m", "", Nothing)     the plankton transparency, the quadrat sides, the bed types, the catch lengths
//   decimal   NonZeroMeasureText(v, "m", "0.0")           the fish sheets' water depth and transparency
//   gradient  GradientText(v)                             the aggregation and the sheets
//   gradientStored GradientText(v, AsStored)              the insect sheet
TEST(MeasureTexts, NothingWhereNothingWasMeasuredTheNumberAndItsUnitElse)
{
    const struct {
        const char* what;
        Value v;
        const char *stored, *numbers, *decimal, *gradient, *gradientStored;
    } cases[] = {
        // nothing measured: no value and no unit alone, never "1/" alone
        {"Null", Value::null(), "", "", "", "", ""},
        {"Empty", Value(), "", "", "", "", ""},
        {"empty text", Value(S("")), "", "", "", "", ""},
        {"blank text", Value(S("   ")), "", "", "", "", ""},
        // a stored 0 is what older saves wrote for an empty box
        {"0", Value(0), "", "", "", "", ""},
        {"0.0", Value(0.0), "", "", "", "", ""},
        {"text 0", Value(S("0")), "", "", "", "", ""},
        {"text 0.0", Value(S("0.0")), "", "", "", "", ""},
        // measured
        {"12.5", Value(12.5), "12.5m", "12.5m", "12.5m", "1/12.5", "1/12.5"},
        {"8", Value(8), "8m", "8m", "8.0m", "1/8", "1/8"},
        {"250", Value(250), "250m", "250m", "250.0m", "1/250", "1/250"},
        {"-3", Value(-3), "-3m", "-3m", "-3.0m", "1/-3", "1/-3"},
        {"text 85", Value(S("85")), "85m", "85m", "85.0m", "1/85", "1/85"},
        {"text with blanks", Value(S(" 12 ")), "12m", "12m", "12.0m", "1/12", "1/12"},
        {"Single 12.3", Value(12.3f), "12.3m", "12.3m", "12.3m", "1/12.3", "1/12.3"},
        // a format rounds half away from zero; a small value is still measured
        {"2.25", Value(2.25), "2.25m", "2.25m", "2.3m", "1/2.25", "1/2.25"},
        {"0.04", Value(0.04), "0.04m", "0.04m", "0.0m", "1/0.04", "1/0.04"},
        // no number: its text where the caller shows it as stored, else nothing
        {"text", Value(S("不明")), "不明m", "", "", "", "1/不明"},
        {"date", Value(QDate(2015, 6, 1)), "2015/06/01m", "", "", "", "1/2015/06/01"},
    };
    const QString m = S("m");
    for (const auto& c : cases) {
        EXPECT_EQ(NonZeroMeasureText(c.v, m), S(c.stored)) << c.what;
        EXPECT_EQ(NonZeroMeasureText(c.v, m, QString(), NonNumberText::Nothing), S(c.numbers)) << c.what;
        EXPECT_EQ(NonZeroMeasureText(c.v, m, S("0.0")), S(c.decimal)) << c.what;
        // a format shows numbers only, whatever the caller makes of other values
        EXPECT_EQ(NonZeroMeasureText(c.v, m, S("0.0"), NonNumberText::AsStored), S(c.decimal)) << c.what;
        EXPECT_EQ(GradientText(c.v), S(c.gradient)) << c.what;
        EXPECT_EQ(GradientText(c.v, NonNumberText::AsStored), S(c.gradientStored)) << c.what;
    }
}

}  // namespace
