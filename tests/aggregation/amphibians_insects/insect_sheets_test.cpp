// The insect identification records and field survey sheets over the sample
// survey's insect project in both editions, through the real aggregation
// run; edge cases are made by changing the copies between the collect and
// the edit phase (a taxon in three rows, a genus, the category marks, the
// date forms, two pitfall communities, a round without collections, a
// result without codes).

#include "aggregation/core/SampleGroupEditFixture.h"

#include "aggregation/amphibians_insects/InsectFieldSheets.h"
#include "aggregation/amphibians_insects/InsectIdentificationRecords.h"
#include "aggregation/core/CommonSheets.h"
#include "aggregation/core/GroupSheetCommon.h"

namespace fendle::test {
namespace insect_sheets_test {

const QString kRecord = QStringLiteral("T_昆虫_同定結果記録票_");

class InsectSheetsTest : public SampleGroupEditTest {
protected:
    InsectSheetsTest() : SampleGroupEditTest(kBunyaInsect, 1) {}

    QStringList record(int n, const QString& columns, const QString& order = QStringLiteral("整理番号, 出力順"))
    {
        return rows(kRecord + QString::number(n), columns, order);
    }
    // The cells of table 4 by the taxon's name: "sheet|name|method|community|count".
    QStringList cells()
    {
        return QueryRows(out(), QStringLiteral("SELECT f.整理番号, t.種名, f.採集方法コード, f.群落コード, f.個体数 FROM T_昆虫_同定結果記録票_4 f "
                                               "JOIN T_昆虫_同定結果記録票_3 t ON t.業務コード = f.業務コード AND t.整理番号 = f.整理番号 "
                                               "AND t.出力順 = f.出力順 WHERE f.業務コード = ? ORDER BY f.整理番号, t.種名, f.採集方法コード, f.群落コード"),
                         {Value(project.code)});
    }
    // A further result row of a taxon already in the project's results.
    void addResult(const char* name, int district, int round, int collection, const Value& count, const QString& note, int order)
    {
        agg().Execute(QStringLiteral("INSERT INTO T_昆虫結果 (業務コード, 調査地区, 調査回, 採集番号, 目録階層コード, 種コード, 種名, 個体数, 備考, 入力順2) "
                                     "SELECT 業務コード, ?, ?, ?, 目録階層コード, 種コード, 種名, ?, ?, ? FROM T_昆虫結果 "
                                     "WHERE 業務コード = ? AND 種名 = ? LIMIT 1"),
                      {Value(district), Value(round), Value(collection), count, note.isNull() ? Value::null() : Value(note), Value(order),
                       Value(project.code), Value(QString::fromUtf8(name))});
    }
};

// The sample as entered: one sheet per district and round (a round of one
// day dated with that day), the columns of each sheet's methods and
// communities, the taxa with their totals and their counts per column, the
// note of the taxon that has one.
TEST_P(InsectSheetsTest, TheSampleFillsTheIdentificationRecords)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(record(1, QStringLiteral("出力順, 調査地区, 地区番号, 地区名, 調査回, 調査年月日"), QStringLiteral("出力順")),
              (QStringList{QStringLiteral("1|1|A-1|石狩大橋|1|2026年05月11日"),
                           QStringLiteral("2|1|A-1|石狩大橋|2|2026年08月11日"),
                           QStringLiteral("3|2|A-2|当別川合流点|1|2026年05月12日")}));
    // sheet 1: 任意採集法, ライトトラップ法 and the pitfall in 沈水植物群落; sheet 2 none; sheet 3 the pitfall
    EXPECT_EQ(record(2, QStringLiteral("整理番号, 出力順, 調査地区, 調査回, 採集方法コード, 採集方法, 群落コード, 設置環境")),
              (QStringList{QStringLiteral("1|1|1|1|1|①|0|"), QStringLiteral("1|2|1|1|2|②|0|"),
                           QStringLiteral("1|3|1|1|3|③|1|沈水植物群落"), QStringLiteral("3|1|2|1|3|①|1|沈水植物群落")}));
    // オオゴミムシ, which the catalogue lacks, was registered from the name
    // check: a taxon row of its own on sheets 1 and 3, marked unlisted
    const QStringList taxa = record(3, QStringLiteral("整理番号, 種名, 個体数, 備考"), QStringLiteral("整理番号, 種名"));
    EXPECT_EQ(taxa, (QStringList{QStringLiteral("1|アキアカネ|1|灯火に飛来"), QStringLiteral("1|エンマコオロギ|2|"), QStringLiteral("1|オオゴミムシ|5|"),
                                 QStringLiteral("1|カワラハンミョウ|2|礫河原で採集"), QStringLiteral("1|ナナホシテントウ|3|"),
                                 QStringLiteral("3|オオゴミムシ|4|")}));
    // the rows of a sheet follow the numbered catalogue: 出力順 1, 2, … in the order of No
    // (the beetle's genus sits in the catalogue's order among the beetles,
    // after the cricket and the tiger beetle, before the ladybird); 未掲載種
    // only on the beetle's rows; the tiger beetle important (EN, 50001) by the
    // project's important-species list
    const QStringList numbered = record(3, QStringLiteral("整理番号, 出力順, No, 目録階層コード, 未掲載種, 重要種区分, 種名"));
    EXPECT_EQ(numbered, (QStringList{QStringLiteral("1|1|1|0|<null>|<null>|アキアカネ"), QStringLiteral("1|2|2|0|<null>|<null>|エンマコオロギ"),
                                     QStringLiteral("1|3|3|0|<null>|50001|カワラハンミョウ"), QStringLiteral("1|4|4|0|0|<null>|オオゴミムシ"),
                                     QStringLiteral("1|5|5|0|<null>|<null>|ナナホシテントウ"), QStringLiteral("3|1|1|0|0|<null>|オオゴミムシ")}));
    EXPECT_EQ(cells(), (QStringList{QStringLiteral("1|アキアカネ|2|0|1"), QStringLiteral("1|エンマコオロギ|3|1|2"), QStringLiteral("1|オオゴミムシ|3|1|5"),
                                    QStringLiteral("1|カワラハンミョウ|1|0|2"), QStringLiteral("1|ナナホシテントウ|2|0|3"),
                                    QStringLiteral("3|オオゴミムシ|3|1|4")}));

    // a rerun writes the same rows
    const QStringList first = snapshot({kRecord});
    release();
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(snapshot({kRecord}), first);
}

// The edge cases of the records: one taxon in three rows and a row of a
// collection that is no column, a round without collections, two pitfall
// communities sharing their label, a count of 0, a genus, the marks, the
// date forms, a result row without codes.
TEST_P(InsectSheetsTest, TheRecordsEdgeCases)
{
    ASSERT_EQ(collect(), 1);
    // collections of round 1-1: 1 the light trap (method 2), 2 the pitfall (3), 3 the sweeping (1).
    // エンマコオロギ (2 in the pitfall) also in the light trap and the sweeping with notes, and in a collection that does not exist
    addResult("エンマコオロギ", 1, 1, 1, Value(2), QStringLiteral("幼虫"), 70);
    addResult("エンマコオロギ", 1, 1, 3, Value(1), QStringLiteral("成虫"), 80);
    addResult("エンマコオロギ", 1, 1, 99, Value(10), QString(), 90);
    // アキアカネ with no individuals in the pitfall: no cell
    addResult("アキアカネ", 1, 1, 2, Value::null(), QString(), 95);
    // a second pitfall of round 1-1 in 浮葉植物群落 with ナナホシテントウ
    agg().Execute(QStringLiteral("INSERT INTO T_昆虫採集 (業務コード, 調査地区, 調査回, 採集番号, 採集方法コード, 群落コード, 回収個数, 採集方法) "
                                 "VALUES (?, 1, 1, 4, 3, 2, 7, 'ピットフォールトラップ法')"),
                  {Value(project.code)});
    addResult("ナナホシテントウ", 1, 1, 4, Value(6), QString(), 96);
    // a result in round 1-2, which has no collection
    addResult("アキアカネ", 1, 2, 1, Value(4), QStringLiteral("単独"), 1);
    // a genus of ナナホシテントウ, in the catalogue and in round 2-1's pitfall
    agg().Execute(QStringLiteral("INSERT INTO T_業務別目録 (業務コード, 分野コード, 門コード, 亜門コード, 綱コード, 亜綱コード, 目コード, 科コード, 亜科コード, 属コード, "
                                 "目録階層コード, 種コード, 門名, 綱名, 目名, 科名, 属名, 種名, 学名, 整列番号, 生物確認種コード) "
                                 "SELECT 業務コード, 分野コード, 門コード, 亜門コード, 綱コード, 亜綱コード, 目コード, 科コード, 亜科コード, 属コード, 1, 0, "
                                 "門名, 綱名, 目名, 科名, 属名, 'テントウムシ属の一種', 学名, 整列番号 + 1000, 生物確認種コード + 1 FROM T_業務別目録 "
                                 "WHERE 業務コード = ? AND 種名 = 'ナナホシテントウ'"),
                  {Value(project.code)});
    const int32_t genus = vb::CLng(agg().Scalar(QStringLiteral("SELECT 属コード FROM T_業務別目録 WHERE 業務コード = ? AND 目録階層コード = 1"),
                                                {Value(project.code)}));
    agg().Execute(QStringLiteral("INSERT INTO T_昆虫結果 (業務コード, 調査地区, 調査回, 採集番号, 目録階層コード, 種コード, 種名, 個体数, 入力順2) "
                                 "VALUES (?, 2, 1, 1, 1, ?, '属', 3, 9)"),
                  {Value(project.code), Value(genus)});
    // the marks: カワラハンミョウ important (EN in the sample's list), ナナホシテントウ an alien of the user's list, エンマコオロギ unlisted
    agg().Execute(QStringLiteral("UPDATE T_業務別目録 SET 特定外来生物 = 1 WHERE 業務コード = ? AND 種名 = 'ナナホシテントウ'"), {Value(project.code)});
    const Value ladybird = agg().Scalar(QStringLiteral("SELECT 種コード FROM T_業務別目録 WHERE 業務コード = ? AND 種名 = 'ナナホシテントウ'"),
                                        {Value(project.code)});
    db->input().Execute(QStringLiteral("INSERT INTO 外来種_未掲載 (外来種区分コード, 種コード, 種名, 削除フラグ) VALUES (4, ?, 'ナナホシテントウ', False)"),
                        {ladybird});
    agg().Execute(QStringLiteral("UPDATE T_業務別目録 SET 未掲載フラグ = 1 WHERE 業務コード = ? AND 種名 = 'エンマコオロギ'"), {Value(project.code)});
    // round 2-1's beetle left without codes (a name no check resolved): no taxon row, no cell
    agg().Execute(QStringLiteral("UPDATE T_昆虫結果 SET 種コード = NULL, 目録階層コード = NULL WHERE 業務コード = ? AND 調査地区 = 2 AND 種名 = 'オオゴミムシ'"),
                  {Value(project.code)});
    // the dates: 1-1 without its second date, 2-1 without its first
    agg().Execute(QStringLiteral("UPDATE T_昆虫回 SET 調査年月日2 = NULL WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1"), {Value(project.code)});
    agg().Execute(QStringLiteral("UPDATE T_昆虫回 SET 調査年月日1 = NULL WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1"), {Value(project.code)});

    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(record(1, QStringLiteral("調査年月日"), QStringLiteral("出力順")),
              (QStringList{QStringLiteral("2026年05月11日"), QStringLiteral("2026年08月11日"), QString()}));
    // both pitfall communities share ③
    EXPECT_EQ(record(2, QStringLiteral("整理番号, 採集方法, 群落コード, 設置環境")),
              (QStringList{QStringLiteral("1|①|0|"), QStringLiteral("1|②|0|"), QStringLiteral("1|③|1|沈水植物群落"),
                           QStringLiteral("1|③|2|浮葉植物群落"), QStringLiteral("3|①|1|沈水植物群落")}));
    const QStringList taxa = record(3, QStringLiteral("整理番号, 目録階層コード, 種名, 個体数, 重要種区分, 重要種区分名, 外来種区分コード, 外来種区分, 未掲載種, 備考"),
                                    QStringLiteral("整理番号, 種名"));
    EXPECT_EQ(taxa, (QStringList{QStringLiteral("1|0|アキアカネ|1|<null>|<null>|<null>|<null>|<null>|灯火に飛来"),
                                 QStringLiteral("1|0|エンマコオロギ|15|<null>|<null>|<null>|<null>|0|幼虫\r\n成虫"),
                                 QStringLiteral("1|0|オオゴミムシ|5|<null>|<null>|<null>|<null>|0|"),
                                 QStringLiteral("1|0|カワラハンミョウ|2|50001|EN|<null>|<null>|<null>|礫河原で採集"),
                                 QStringLiteral("1|0|ナナホシテントウ|9|<null>|<null>|4|国外外来種|<null>|"),
                                 QStringLiteral("2|0|アキアカネ|4|<null>|<null>|<null>|<null>|<null>|単独"),
                                 QStringLiteral("3|1|テントウムシ属の一種|3|<null>|<null>|<null>|<null>|<null>|")}))
        << taxa.join(u'\n').toStdString();
    EXPECT_EQ(rows(kRecord + u'3', QStringLiteral("種コード"), QStringLiteral("rowid")).filter(QString::number(genus)).size(), 1)
        << "the genus row carries its 属コード";
    // stored as a recordset stores them: the number as text, yes/no as -1 or 0
    EXPECT_EQ(rows(kRecord + u'3', QStringLiteral("DISTINCT typeof(No), typeof(初めて確認された種), 初めて確認された種 IN (-1, 0)"),
                   QStringLiteral("1")),
              QStringList{QStringLiteral("text|integer|1")});
    // the counts per column: the row of the collection that is no column and the round without columns count in the totals only
    EXPECT_EQ(cells(), (QStringList{QStringLiteral("1|アキアカネ|2|0|1"), QStringLiteral("1|エンマコオロギ|1|0|1"),
                                    QStringLiteral("1|エンマコオロギ|2|0|2"), QStringLiteral("1|エンマコオロギ|3|1|2"),
                                    QStringLiteral("1|オオゴミムシ|3|1|5"), QStringLiteral("1|カワラハンミョウ|1|0|2"),
                                    QStringLiteral("1|ナナホシテントウ|2|0|3"), QStringLiteral("1|ナナホシテントウ|3|2|6"),
                                    QStringLiteral("3|テントウムシ属の一種|3|1|3")}));
}

// No round: the three tables stay empty and the run completes. An eleventh
// method in a sheet: a box naming the district and round, -1, the output as
// it was.
TEST_P(InsectSheetsTest, NoSheetsAndTooManyMethods)
{
    ASSERT_EQ(collect(), 1);
    agg().Execute(QStringLiteral("DELETE FROM T_昆虫回 WHERE 業務コード = ?"), {Value(project.code)});
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(count(kRecord + QString::number(n)), 0) << n;

    release();
    ASSERT_EQ(run(), 1);
    const QStringList before = snapshot({QStringLiteral("T_昆虫_")});
    release();
    ASSERT_EQ(collect(), 1);
    for (int m = 10; m <= 20; ++m)
        agg().Execute(QStringLiteral("INSERT INTO T_昆虫採集 (業務コード, 調査地区, 調査回, 採集番号, 採集方法コード, 群落コード) VALUES (?, 2, 1, ?, ?, 0)"),
                      {Value(project.code), Value(m), Value(m)});
    ScriptedMessages boxes;
    EXPECT_EQ(edit(), -1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("調査地区 2、調査回 1の採集方法が10を超えています"))) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("<Hensyu_Kon_DoteiKekka_2>"))) << boxes.last().text.toStdString();
    EXPECT_EQ(snapshot({QStringLiteral("T_昆虫_")}), before);
}

// A taxon in the 801st column of a sheet (ten methods in 81 communities
// each): a box naming the district and round, -1.
TEST_P(InsectSheetsTest, AColumnPastTheLastCountedOne)
{
    ASSERT_EQ(collect(), 1);
    for (int m = 1; m <= 10; ++m) {
        QStringList values;
        SqlParams params;
        for (int c = 1; c <= 81; ++c) {
            values << QStringLiteral("(?, 2, 1, ?, ?, ?)");
            params.insert(params.end(), {Value(project.code), Value(1000 + (m - 1) * 81 + c), Value(m), Value(c)});
        }
        agg().Execute(QStringLiteral("INSERT INTO T_昆虫採集 (業務コード, 調査地区, 調査回, 採集番号, 採集方法コード, 群落コード) VALUES ") + values.join(u','),
                      params);
    }
    addResult("アキアカネ", 2, 1, 1000 + 9 * 81 + 72, Value(1), QString(), 1);  // method 10, community 72: column 801
    ScriptedMessages boxes;
    EXPECT_EQ(edit(), -1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("調査地区 2、調査回 1の列が800を超えています"))) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("<Hensyu_Kon_DoteiKekka_3>"))) << boxes.last().text.toStdString();
}

// The survey days: FormatSyuDayRange (tests/aggregation/core/format_test.cpp).
TEST(InsectRecordTexts, LabelsRemarksAndTemperatures)
{
    EXPECT_EQ(KonDoteiMethodLabel(0), QString());
    EXPECT_EQ(KonDoteiMethodLabel(1), QStringLiteral("①"));
    EXPECT_EQ(KonDoteiMethodLabel(10), QStringLiteral("⑩"));
    EXPECT_EQ(KonDoteiMethodLabel(11), QString());

    const struct {
        Value method, remark, environment, recovered;
        const char* text;
    } remarks[] = {{Value(3), Value::null(), Value(QStringLiteral("草地")), Value(5), "\r\n設置環境:草地\r\n回収個数:5"},
                   {Value(3), Value(QStringLiteral("雨天")), Value(QString()), Value::null(), "雨天\r\n設置環境:\r\n回収個数:"},
                   {Value(1), Value(QStringLiteral("見つけ採り")), Value(QStringLiteral("草地")), Value(5), "見つけ採り"},
                   {Value::null(), Value(QStringLiteral("見つけ採り")), Value(), Value(), "見つけ採り"}};
    for (const auto& r : remarks)
        EXPECT_EQ(vb::CStr(KonCollectionRemark(r.method, r.remark, r.environment, r.recovered)), QString::fromUtf8(r.text));
    EXPECT_TRUE(KonCollectionRemark(Value(1), Value::null(), Value(), Value()).isNull()) << "another method keeps a Null remark";

    // 気温 of the dam sheet 2, as every sheet 2 writes it: a stored 0 is a measured 0℃.
    EXPECT_EQ(CelsiusText(Value(17.5)), QStringLiteral("17.5℃"));
    EXPECT_EQ(CelsiusText(Value(0.0)), QStringLiteral("0℃"));
    EXPECT_EQ(CelsiusText(Value::null()), QString());
    EXPECT_EQ(CelsiusText(Value(-2)), QStringLiteral("-2℃"));
}

// Field survey sheets 3 and 2 of the sample, with the district and round
// values a surveyor may enter changed in the copies.
TEST_P(InsectSheetsTest, TheFieldSheets)
{
    ASSERT_EQ(collect(), 1);
    agg().Execute(QStringLiteral("UPDATE T_昆虫地区 SET 距離1 = 10.2, 距離2 = 11, 河床勾配 = 200, 総合調査地区 = 0 WHERE 業務コード = ? AND 調査地区 = 1"),
                  {Value(project.code)});
    agg().Execute(QStringLiteral("UPDATE T_昆虫地区 SET 距離1 = 10.2, 距離2 = 0, 河床勾配 = 0, 総合調査地区 = 1 WHERE 業務コード = ? AND 調査地区 = 2"),
                  {Value(project.code)});
    agg().Execute(QStringLiteral("UPDATE T_昆虫回 SET 風の状況コード = 99, 風の状況その他 = NULL WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1"),
                  {Value(project.code)});
    agg().Execute(QStringLiteral("UPDATE T_昆虫回 SET 気温 = 0 WHERE 業務コード = ? AND 調査地区 = 2"), {Value(project.code)});
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(rows(QStringLiteral("T_昆虫_現地調査票_3"), QStringLiteral("調査地区, 調査回, 採集番号, 採集方法, 状況備考")),
              (QStringList{QStringLiteral("1|1|1|ライトトラップ法|"),
                           QStringLiteral("1|1|2|ピットフォールトラップ法|\r\n設置環境:沈水植物群落\r\n回収個数:18"),
                           QStringLiteral("1|1|3|任意採集法|スウィーピング"),
                           // none of its traps recovered in the sample survey: a typed 0
                           QStringLiteral("2|1|1|ピットフォールトラップ法|\r\n設置環境:沈水植物群落\r\n回収個数:0")}));
    if (!dam()) {
        EXPECT_EQ(rows(QStringLiteral("T_昆虫_現地調査票2"), QStringLiteral("河川名, 調査地区, 調査回, 地区番号, 調査年月日, 総合調査地区, [距 離], 河床勾配")),
                  (QStringList{HensyuHeaderRecord().河川名 + QStringLiteral("|1|1|A-1|2026年5月11日||10.2km～11km|1/200"),
                               HensyuHeaderRecord().河川名 + QStringLiteral("|1|2|A-1|2026年8月11日||10.2km～11km|1/200"),
                               HensyuHeaderRecord().河川名 + QStringLiteral("|2|1|A-2|2026年5月12日|☆|10.2km|")}));
        EXPECT_FALSE(HensyuHeaderRecord().河川名.isEmpty());
        EXPECT_EQ(count(QStringLiteral("T_昆虫_現地調査票2_ダム湖")), 0);
    } else {
        const QStringList sheet = rows(QStringLiteral("T_昆虫_現地調査票2_ダム湖"), QStringLiteral("ダム名, 調査地区, 調査回, 天候, 風の状況, 気温"));
        ASSERT_EQ(sheet.size(), 3);
        EXPECT_FALSE(HensyuHeaderRecord().ダム名.isEmpty());
        EXPECT_TRUE(sheet[0].startsWith(HensyuHeaderRecord().ダム名 + QStringLiteral("|1|1|"))) << sheet[0].toStdString();
        EXPECT_TRUE(sheet[0].endsWith(QStringLiteral("|その他|17.5℃"))) << sheet[0].toStdString();
        EXPECT_TRUE(sheet[1].startsWith(HensyuHeaderRecord().ダム名 + QStringLiteral("|1|2|霧雨|"))) << sheet[1].toStdString();
        // the sample survey took no temperature on round 1-2: nothing, no "℃" alone
        EXPECT_TRUE(sheet[1].endsWith(QStringLiteral("|"))) << sheet[1].toStdString();
        EXPECT_FALSE(sheet[1].contains(QStringLiteral("℃"))) << sheet[1].toStdString();
        EXPECT_TRUE(sheet[2].endsWith(QStringLiteral("|0℃"))) << "a stored 0 is a measured 0℃: " << sheet[2].toStdString();
        EXPECT_EQ(count(QStringLiteral("T_昆虫_現地調査票2")), 0);
    }
}

// A target that cannot be opened: the failure line names the sheet as its
// members do, the run gives -1 and the output stays as it was.
TEST_P(InsectSheetsTest, AFailedSheetNamesItAndLeavesTheOutput)
{
    ASSERT_EQ(run(), 1);
    out().Execute(QStringLiteral("DROP TABLE [T_昆虫_現地調査票_3]"));
    const QStringList before = snapshot({QStringLiteral("T_昆虫_")});
    release();
    ScriptedMessages boxes;
    EXPECT_EQ(run(), -1);
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("Error: [T_昆虫_現地調査票3]のOpenに失敗しました。 <Hensyu_Kon_Genticyosa3>")))
        << runLog.text().toStdString();
    EXPECT_EQ(snapshot({QStringLiteral("T_昆虫_")}), before);
}

INSTANTIATE_TEST_SUITE_P(Editions, InsectSheetsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace insect_sheets_test
}  // namespace fendle::test
