// The text routines every report sheet writes its cells with: group words,
// field texts, date and value ranges, working hours, weekdays, "other" texts,
// presence marks, water-area classes and the check-list row writers, over
// the shipped input schema.

#include "foundation/DbAccess.h"
#include "foundation/MeasureTexts.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Workbook.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"
#include "support/TestText.h"

#include <gtest/gtest.h>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TestDatabases;

namespace {


QString FullWidthDigits(QString s)
{
    for (QChar& c : s)
        if (c >= u'0' && c <= u'9') c = QChar(c.unicode() - u'0' + 0xFF10);
    return s;
}

TEST(ReportText, GroupWordsOfTheReportTables)
{
    const struct {
        long code;
        const char* word;
    } cases[] = {{1, "魚類"}, {2, "底生動物"}, {3, "植物"}, {4, "鳥類"}, {5, "両爬哺"},
                 {6, "昆虫"}, {7, ""},         {0, ""},     {8, ""},     {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(GetBunyaName(c.code), S(c.word)) << c.code;
}

TEST(ReportText, FieldTexts)
{
    EXPECT_EQ(NullToText(Value::null()), QString());
    EXPECT_EQ(NullToText(Value(S("  釧路川  "))), S("釧路川"));
    EXPECT_EQ(NullToText(Value(0)), S("0"));
    EXPECT_EQ(NullToText(Value(12.5)), S("12.5"));
    EXPECT_EQ(NullToText(Value(QDate(2015, 6, 1))), S("2015/06/01"));

    const struct {
        Value v;
        const char* text;
    } nums[] = {{Value::null(), "0"},  {Value(S("")), "0"},        {Value(S("なし")), "0"},
                {Value(S(" 12")), "12"}, {Value(S("3.5 ")), "3.5"}, {Value(7), "7"},
                {Value(QDate(2015, 6, 1)), "0"}};
    for (const auto& c : nums) EXPECT_EQ(NumToText(c.v), S(c.text)) << c.v.debugText().toStdString();
}

// A measurement's text: nothing where nothing was measured (no unit alone);
// a measured 0 with its unit, except for a size, which cannot be 0 (older
// saves wrote 0 for an empty box).
TEST(ReportText, MeasuredTexts)
{
    TestDatabases db;
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    auto rs = db.input().OpenRecordset(S("SELECT NULL AS n, '' AS e, 0 AS z, '0' AS zt, 0.0 AS zd, 12.5 AS d, '85' AS t, -3 AS m"), kRsReadOnly);
    ASSERT_FALSE(rs->Eof());
    const struct {
        const char* field;
        const char* measured;  // MeasuredText with ℃
        const char* size;      // NonZeroMeasureText with ㎡ (a size is never 0)
    } cases[] = {{"n", "", ""},           {"e", "", ""},           {"z", "0℃", ""},        {"zt", "0℃", ""},
                 {"zd", "0℃", ""},       {"d", "12.5℃", "12.5㎡"}, {"t", "85℃", "85㎡"}, {"m", "-3℃", "-3㎡"}};
    for (const auto& c : cases) {
        EXPECT_EQ(MeasuredText(rs->Fields(S(c.field)), S("℃")), S(c.measured)) << c.field;
        EXPECT_EQ(NonZeroMeasureText(rs->Fields(S(c.field)).Value(), S("㎡")), S(c.size)) << c.field;
    }
}

TEST(ReportText, SelectionTextGoesIntoTheChosenTextBoxWithLineFeeds)
{
    auto wb = xlsx::Workbook::create();
    xlsx::Worksheet* ws = wb->addSheet(S("写真票"));
    ws->addLine(0, 0, 50, 50);
    xlsx::Shape* box = ws->addTextbox(1, 10, 10, 200, 60);
    ScriptedMessages boxes;

    EXPECT_TRUE(SetSelectionText(ws, 2, S("一行目\r\n二行目")));
    EXPECT_EQ(box->text, S("一行目\n二行目"));
    EXPECT_EQ(boxes.count(), 0);

    // A shape that holds no text, and a shape that is not there: the error box, no tag.
    EXPECT_FALSE(SetSelectionText(ws, 1, S("x")));
    EXPECT_FALSE(SetSelectionText(ws, 3, S("x")));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.calls()[1].text.contains(S("[9]")));
    EXPECT_FALSE(boxes.calls()[1].text.contains(S("[SetSelectionText]")));
    EXPECT_EQ(box->text, S("一行目\n二行目"));
}

TEST(ValueConversion, DateRanges)
{
    const struct {
        const char *from, *to;
        bool lineBreak;
        long style;
        const char* result;
    } cases[] = {
        {"2015/6/1", "2015/6/3", false, 1, "2015年6月1日～6月3日"},
        {"2015/6/1", "2015/6/3", true, 1, "2015年6月1日～\r\n6月3日"},
        {"2015/12/28", "2016/1/5", false, 2, "2015.12.28～2016.1.5"},
        {"2015/12/28", "2015/12/30", false, 2, "2015.12.28～12.30"},
        {"2015/6/1", "2015/6/1", false, 1, "2015年6月1日"},
        {"2015/06/01", "", false, 1, "2015年6月1日"},
        {"", "2015/6/3", false, 1, "～2015年6月3日"},
        {"", "", false, 1, ""},
        // As the entry forms store them, and with a time part of a DATETIME.
        {"2015/06/01", "2015/06/03 00:00:00", false, 1, "2015年6月1日～6月3日"},
        // Any other style leaves the texts as they are.
        {"6/1", "6/3", false, 0, "6/1～6/3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateRange(S(c.from), S(c.to), c.lineBreak, c.style), S(c.result)) << c.from << " " << c.to;

    // A text that is no date is no error for the date formats: VB's Format gives it back.
    EXPECT_EQ(FormatDateRange(S("不明"), S(""), false, 1), S("不明"));
}

TEST(ValueConversion, ValueRanges)
{
    const struct {
        Value low, high;
        const char* unit;
        long decimals, numberType, separator;
        const char* result;
    } cases[] = {
        {Value(0.5), Value(1.2), "km", 1, 0, 1, "0.5～1.2km"},
        {Value(1.2), Value(0.5), "km", 1, 0, 1, "1.2km"},
        {Value(0), Value(0), "km", 1, 0, 1, ""},
        {Value(3), Value(0), "", 2, 1, 1, "3.00"},
        {Value(0), Value(4), "", 0, 0, 2, "0-4"},
        {Value(S("0.5")), Value(S("1.2")), "km", 1, 0, 1, "0.5～1.2km"},  // numeric texts
        {Value(S("12.5")), Value(S("0")), "", 0, 0, 1, "12.5"},
        {Value(2), Value(3), "", 0, 0, 9, "23"},  // no separator for any other code
        {Value(S("")), Value(S("")), "km", 1, 0, 1, ""},
        // an end left empty (Null, a blank text): the end entered alone, nothing for two
        {Value(), Value(2.3), "km", 0, 0, 2, "2.3km"},
        {Value(), Value(2.3), "", 0, 0, 1, "2.3"},
        {Value(S(" ")), Value(S("2.3")), "", 0, 0, 1, "2.3"},
        {Value(0.5), Value(), "km", 1, 0, 1, "0.5km"},
        {Value(), Value(0), "km", 0, 0, 1, "0km"},
        {Value(), Value(), "km", 0, 0, 1, ""},
        {Value(0), Value(2.3), "", 0, 0, 1, "0～2.3"},  // 0 is a distance entered
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatValueRange(c.low, c.high, S(c.unit), c.decimals, c.numberType, c.separator), S(c.result))
            << c.low.debugText().toStdString() << " " << c.high.debugText().toStdString();

    // A value that is no number reaches the module's error handler.
    EXPECT_THROW(FormatValueRange(Value(S("約1")), Value(2), QString(), 0, 0, 1), VbError);
}

TEST(ValueConversion, WorkingHours)
{
    const struct {
        const char *start, *end, *result;
    } cases[] = {
        {"9:00", "11:30", "2.5"}, {"9:00", "9:20", "0.3"}, {"9:00", "9:00", "―"}, {"23:00", "1:00", "―"},
        {"9:00:00", "17:45:00", "8.8"}, {"2015/06/01 9:00", "2015/06/01 12:00", "3.0"},
        // a duration needs both times: an end alone is no duration from midnight
        {"", "10:00", ""}, {"", "11:30", ""}, {"9:00", "", ""}, {"", "", ""}, {" ", "10:00", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GetTimeSpanHours(S(c.start), S(c.end)), S(c.result)) << c.start << "-" << c.end;
    EXPECT_THROW(GetTimeSpanHours(S("朝"), S("10:00")), VbError);
}

TEST(ValueConversion, WeekdayNames)
{
    EXPECT_EQ(GetWeekdayName(S("2015/6/6"), 1), S("土曜日"));
    EXPECT_EQ(GetWeekdayName(S("2015/06/07"), 1), S("日曜日"));
    EXPECT_EQ(GetWeekdayName(S("2015/06/08"), 1), S("月曜日"));
    EXPECT_THROW(GetWeekdayName(S("晴れ"), 1), VbError);
}

TEST(ValueConversion, OtherTexts)
{
    EXPECT_EQ(ChooseText(S("その他"), S("高曇り"), 99, 99), S("高曇り"));
    EXPECT_EQ(ChooseText(S("その他"), S(""), 99, 99), S("その他"));
    EXPECT_EQ(ChooseText(S("晴れ"), S("高曇り"), 1, 99), S("晴れ"));
    EXPECT_EQ(ChooseText(S("その他"), S("ワンド"), 4040, 4040), S("ワンド"));
}

TEST(ValueConversion, PresenceMarks)
{
    const struct {
        const char *value, *result;
    } cases[] = {{"0", ""},   {"0.0", "＋"},   {"9", "＋"},    {"9.5", "9.5"}, {"8.5", "＋"}, {"10", "10"},
                 {"", ""},    {"＋", "＋"},    {"+", "＋"},    {"○", "＋"},   {"１０", "１０"}, {"-3", "＋"}};
    for (const auto& c : cases) EXPECT_EQ(PlusMarkText(S(c.value)), S(c.result)) << c.value;
}

TEST(ValueConversion, WaterAreaClasses)
{
    const struct {
        long code;
        const char* result;
    } cases[] = {{1000, "1."}, {1010, "1."}, {2010, "2."}, {3010, "3."}, {3020, "4."}, {3040, "4."},
                 {3030, "5."}, {4050, "5."}, {4010, "6."}, {4060, "6."}, {4020, "7."}, {5010, "7."},
                 {4030, "8."}, {5020, "8."}, {4040, "9."}, {9999, ""},   {0, ""}};
    for (const auto& c : cases) EXPECT_EQ(GetSuiikiColumn(c.code), S(c.result)) << c.code;
}

// The check-list writers read the record's fields by name and write marks.
class RowWriters : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        wb = xlsx::Workbook::create();
        ws = wb->addSheet(S("現地調査票"));
    }
    std::vector<long> columns(int n, long first) const
    {
        std::vector<long> c;
        for (int i = 0; i < n; ++i) c.push_back(first + i);
        return c;
    }
    TestDatabases db;
    std::unique_ptr<xlsx::Workbook> wb;
    xlsx::Worksheet* ws = nullptr;
};

TEST_F(RowWriters, WaterEdgeRowFromTheFishSpotTable)
{
    // The fish spot sheet keeps the 29 water's-edge marks as texts.
    QString cols = S("業務コード,調査地区,調査回,箇所番号");
    QString marks = S("?,?,?,?");
    SqlParams params{1, 1, 1, 1};
    const char* values[] = {"＋", "3", "12", "0", "", "○"};
    for (int i = 0; i < 6; ++i) {
        cols += S(",水際の状況") + QString::number(101 + i);
        marks += S(",?");
        params.push_back(TextOrNull(S(values[i])));
    }
    db.input().Execute(S("INSERT INTO T_魚類調査箇所 (") + cols + S(") VALUES (") + marks + S(")"), params);
    auto rs = db.input().OpenRecordset(S("SELECT * FROM T_魚類調査箇所 WHERE 業務コード=?"), kRsReadOnly, {1});
    ASSERT_FALSE(rs->Eof());

    ws->cells(5, 10).setText(S("枠"));  // a template text stays where the value is empty
    SetWaterEdgeRow(ws, *rs, 5, columns(29, 3));
    const char* expected[] = {"＋", "＋", "12", "", "", "＋"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ws->text(5, 3 + i), S(expected[i])) << i;
    EXPECT_EQ(ws->text(5, 10), S("枠"));  // 水際の状況108 is Null
    EXPECT_TRUE(ws->isText(5, 5));        // "12" is written as text
    EXPECT_THROW(SetWaterEdgeRow(ws, *rs, 5, columns(28, 3)), VbError);  // too few columns
}

TEST_F(RowWriters, LeveeAndSurveyedEnvironmentRows)
{
    // The report tables of the field survey sheets carry these check lists.
    QStringList defs;
    for (const char* side : {"堤外地", "堤内地"})
        for (int number = 1; number <= 2; ++number)
            for (int item = 1; item <= 18; ++item)
                defs << S(side) + S("の状況") +
                            FullWidthDigits(QString::number(number) + QStringLiteral("%1").arg(item, 2, 10, QLatin1Char('0'))) +
                            S(" TEXT(255)");
    for (int i = 1; i <= 18; ++i) defs << S("調査環境") + QString::number(i) + S(" TEXT(255)");
    db.input().Execute(S("CREATE TABLE T_現地調査票_確認 (業務コード INTEGER, ") + defs.join(S(", ")) + S(")"));
    db.input().Execute(S("INSERT INTO T_現地調査票_確認 (業務コード, 堤外地の状況１０１, 堤外地の状況２１８, "
                         "堤内地の状況１０５, 堤内地の状況２０１, 調査環境1, 調査環境18) VALUES (1, '＋', '15', '2', '0', "
                         "'○', '20')"));
    auto rs = db.input().OpenRecordset(S("SELECT * FROM T_現地調査票_確認"), kRsReadOnly);
    ASSERT_FALSE(rs->Eof());

    SetTeigaiTeinaiRows(ws, *rs, 10, columns(18, 2));
    EXPECT_EQ(ws->text(10, 2), S("＋"));   // 堤外地 １, item ０１
    EXPECT_EQ(ws->text(11, 19), S("15"));  // 堤外地 ２, item １８
    EXPECT_EQ(ws->text(12, 6), S("＋"));   // 堤内地 １, item ０５
    EXPECT_EQ(ws->text(13, 2), QString()); // "0": nothing

    SetTeigaiTeinaiBlocks(ws, *rs, 30, columns(18, 2));
    EXPECT_EQ(ws->text(30, 2), S("＋"));
    EXPECT_EQ(ws->text(31, 19), S("15"));
    EXPECT_EQ(ws->text(35, 6), S("＋"));  // 堤内地 in the first row + 5
    EXPECT_EQ(ws->text(32, 6), QString());

    SetChosaKankyoRow(ws, *rs, 50, columns(18, 4));
    EXPECT_EQ(ws->text(50, 4), S("＋"));
    EXPECT_EQ(ws->text(50, 21), S("20"));
    EXPECT_EQ(ws->text(50, 5), QString());
}

}  // namespace
