// The value formatters of the aggregation code and the field reader.

#include "AggregationFixture.h"

#include "aggregation/core/SpeciesListSheets.h"
#include "aggregation/core/ValueFormat.h"
#include "foundation/FormatFixedWidth.h"

namespace fendle::test {
namespace {

TEST(SyuFormat, DateRanges)
{
    struct Case {
        const char* from;
        const char* to;
        const char* expected;
    };
    const Case cases[] = {
        {"2015/05/01", "2015/05/03", "2015年5月1日～5月3日"},
        {"2015/12/30", "2016/01/02", "2015年12月30日～2016年1月2日"},
        {"2016/05/12", "2016/05/12", "2016年5月12日"},  // equal
        {"2016/05/12", "", "2016年5月12日"},            // no end
        {"", "2016/05/13", "～2016年5月13日"},           // no start: the whole end date
        {"", "", ""},
        {"2016-05-12", "2016-05-13", "2016年5月12日～5月13日"},
        {"不明", "", "不明"},  // a text that is no date stays as it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSyuDateRange(QString::fromUtf8(c.from), QString::fromUtf8(c.to)), QString::fromUtf8(c.expected))
            << c.from << " " << c.to;
}

// The distance of a row of the important-species list, by the sheets' rule
// for a range of distances: a distance nobody entered prints nothing of its
// own (the other end alone), nothing for two (never the mark alone); a
// record's one distance, at both ends, once; a second distance of 0 after a
// first that is not 0 is no range (lists acquired earlier hold it for a
// record's one distance).
TEST(SyuFormat, ImportantListDistances)
{
    const Value none;
    const struct {
        Value from, to;
        const char* text;
    } cases[] = {
        {Value(12.4), Value(13.0), "12.4～13"}, {Value(12.5), Value(0.0), "12.5"}, {Value(0.0), Value(0.0), "0"},
        {Value(30.0), Value(31.5), "30～31.5"}, {none, none, ""},                {none, Value(0.0), ""},
        {none, Value(13.0), "13"},              {Value(12.4), none, "12.4"},      {Value(0.0), none, "0"},
        {Value(QString()), Value(2.3), "2.3"}, {Value(11.5), Value(11.5), "11.5"}, {Value(0.0), Value(2.3), "0～2.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JyuyoDistanceText(c.from, c.to), QString::fromUtf8(c.text)) << "expected \"" << c.text << "\"";
}

// The survey days of the plankton and insect identification records, as
// stored dates (DATETIME values) and as the texts the forms store.
TEST(SyuFormat, DayRanges)
{
    const Value first(QDateTime(QDate(2016, 7, 5), QTime())), other(QDateTime(QDate(2016, 7, 8), QTime()));
    const struct {
        Value a, b;
        const char* text;
    } cases[] = {
        {first, Value(), "2016年07月05日"},
        {first, Value::null(), "2016年07月05日"},
        {first, first, "2016年07月05日"},  // a range of one day is that day
        {first, Value(QStringLiteral("2016/07/05")), "2016年07月05日"},
        {first, other, "2016年07月05日～2016年07月08日"},
        {Value(QStringLiteral("2015/07/01")), Value(QStringLiteral("2015/07/03")), "2015年07月01日～2015年07月03日"},
        {Value(QStringLiteral("2015/12/30")), Value(QStringLiteral("2016/01/02")), "2015年12月30日～2016年01月02日"},
        {first, Value(QStringLiteral("未定")), "2016年07月05日"},  // a second that is no date is left off
        {Value::null(), first, ""},
        {Value(QStringLiteral("未定")), first, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatSyuDayRange(c.a, c.b), QString::fromUtf8(c.text)) << vb::CStr(vb::Nz(c.a)).toStdString() << " "
                                                                          << vb::CStr(vb::Nz(c.b)).toStdString();
}

TEST(SyuFormat, ValueAndKmRanges)
{
    struct Case {
        float a, b;
        const char* suffix;
        const char* value;
        const char* km;
    };
    const Case cases[] = {
        {3, 3, "m", "3m", "3kmm"},
        {3, 5, "m", "3～5m", "3km～5kmm"},
        {3, 0, "m", "3m", "3kmm"},
        {1.5f, 2, "", "1.5～2", "1.5km～2km"},
        {2, 1.5f, "", "2", "2km"},
        {12.5f, 13, "", "12.5～13", "12.5km～13km"},
        {-1.5f, 0, "", "-1.5", "-1.5km"},
        {0.1f, 0.3f, "", "0.1～0.3", "0.1km～0.3km"},  // single-precision values written as such
    };
    for (const Case& c : cases) {
        const QString sfx = QString::fromUtf8(c.suffix);
        EXPECT_EQ(FormatSyuValueRange(c.a, c.b, sfx), QString::fromUtf8(c.value)) << c.a << " " << c.b;
        EXPECT_EQ(FormatSyuKmRange(c.a, c.b, sfx), QString::fromUtf8(c.km)) << c.a << " " << c.b;
    }
}

TEST(SyuFormat, PlusValues)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12"}, {"10", "10"}, {"35", "35"}, {"5", "+"}, {"9.9", "+"}, {"0.5", "+"},
        {"0", ""},    {"-3", ""},   {"", ""},     {"+", "+"}, {"１５", "１５"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(FormatSyuPlusValue(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
    // a text that is no number is the caller's run-time error
    EXPECT_THROW(FormatSyuPlusValue(QStringLiteral("少し")), VbError);
}

TEST(SyuFormat, JoinedTexts)
{
    const QString e;
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c"), d = QStringLiteral("d");
    EXPECT_EQ(JoinSyuText6(e, b, e, d, e, e), QStringLiteral("b,d"));
    EXPECT_EQ(JoinSyuText6(e, e, e, e, e, e), QString());
    EXPECT_EQ(JoinSyuText6(a, b, c, d, a, b), QStringLiteral("a,b,c,d,a,b"));
    // every combination of empty and filled arguments drops the empty ones
    for (int mask = 0; mask < 8; ++mask) {
        const QString x = mask & 1 ? a : e, y = mask & 2 ? b : e, z = mask & 4 ? c : e;
        QStringList expected;
        for (const QString& s : {x, y, z})
            if (!s.isEmpty()) expected << s;
        EXPECT_EQ(JoinSyuText3(x, y, z), expected.join(u',')) << mask;
    }
}

TEST(SyuFormat, ByteLengthAndFixedWidth)
{
    EXPECT_EQ(AnsiByteLength(Value::null()), 0);
    EXPECT_EQ(AnsiByteLength(Value(QStringLiteral("abc"))), 3);
    EXPECT_EQ(AnsiByteLength(Value(QStringLiteral("魚類ab"))), 6);
    EXPECT_EQ(AnsiByteLength(Value(12345)), 5);
    EXPECT_EQ(FormatFixedWidth(Value(7), QStringLiteral("####0"), 0, 0), QStringLiteral("    7"));
    EXPECT_EQ(FormatFixedWidth(Value(12), QStringLiteral("####0"), 0, 0), QStringLiteral("   12"));
}

using FieldReadTest = AggregationTest;

TEST_F(FieldReadTest, NullFieldsReadAsEmptyTextOrZero)
{
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区) VALUES (?, 1)"), {Value(kProject)});
    auto rs = in().OpenRecordset(QStringLiteral("SELECT * FROM T_魚類調査地区 WHERE 業務コード = ?"), kRsReadOnly,
                                 {Value(kProject)});
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(GetFieldValueNz(rs->Fields(QStringLiteral("地区名"))), Value(QString()));
    EXPECT_EQ(GetFieldValueNz(rs->Fields(QStringLiteral("選定根拠"))), Value(QString()));  // memo
    EXPECT_EQ(GetFieldValueNz(rs->Fields(QStringLiteral("距離1"))), Value(0));
    EXPECT_EQ(GetFieldValueNz(rs->Fields(QStringLiteral("河川コード"))), Value(0));
    EXPECT_EQ(GetFieldValueNz(rs->Fields(QStringLiteral("調査地区"))).rawNumber(), 1);
}

TEST_F(FieldReadTest, DefaultValueOfAField)
{
    exec(QStringLiteral("INSERT INTO T_その他の生物確認状況 (業務コード, 種名, 写真の有無) VALUES (?, 'アユ', 1)"), {Value(kProject)});
    auto rs = in().OpenRecordset(QStringLiteral("SELECT * FROM T_その他の生物確認状況 WHERE 業務コード = ?"), kRsReadOnly,
                                 {Value(kProject)});
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(GetFieldValueNz(rs->Fields(QStringLiteral("写真の有無"))).rawNumber(), 1);
    EXPECT_EQ(GetFieldValueNz(rs->Fields(QStringLiteral("写真の有無")), true).rawNumber(), 0);  // declared DEFAULT 0
    EXPECT_EQ(GetFieldValueNz(rs->Fields(QStringLiteral("種名")), true), Value(QString()));      // no default
    EXPECT_EQ(GetFieldValueNz(rs->Fields(QStringLiteral("距離")), true), Value(0));
}

TEST_F(FieldReadTest, SeasonNamesFromTheMasterCache)
{
    EXPECT_EQ(GetKisetuName(1), QStringLiteral("春季"));
    EXPECT_EQ(GetKisetuName(3), QStringLiteral("夏季"));
    EXPECT_EQ(GetKisetuName(77), QString());
}

}  // namespace
}  // namespace fendle::test
