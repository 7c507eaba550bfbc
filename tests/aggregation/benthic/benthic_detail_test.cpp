// The benthic detailed confirmation status by district over a small project
// of shipped taxa written into the aggregation copies: blocks per district
// and round, samples with areas and wet weights, numbering per block, the
// closing row of each sample, lake districts of the dam edition, reruns and
// failures.

#include "aggregation/core/AggregationFixture.h"

#include "aggregation/benthic/BenthicDetailSheets.h"
#include "aggregation/core/EditPhase.h"

#include <QRegularExpression>

namespace fendle::test {
namespace {

constexpr int32_t kPlanarian = 19000080;  // ナミウズムシ
constexpr int32_t kPlanarianGenus = 18000064;
constexpr int32_t kSnail = 19000086;      // マルタニシ

class BenthicDetailTest : public AggregationTest {
protected:
    void SetUp() override
    {
        AggregationTest::SetUp();
        OpenProject(kProject, kBunyaBenthos, 1);
        taxon(1, 0, kPlanarian, kPlanarianGenus, QStringLiteral("ナミウズムシ"), true);
        taxon(2, 1, kPlanarianGenus, kPlanarianGenus, QStringLiteral("ナミウズムシ属"), true);
        taxon(3, 0, kSnail, 18000070, QStringLiteral("マルタニシ"), true);
        district(1, 0);
        district(2, 0);
        round(1, 1, false);
        round(1, 2, false);  // a round without samples
        round(2, 1, false);
        sample(1, 1, 1, 2, 1, 1, Value(0.25), Value(1.5));
        sample(1, 1, 2, 2, 1, 2, Value(0), Value(2.0));
        sample(1, 1, 3, 1, 2, 1, Value::null(), Value::null());  // no taxa
        sample(2, 1, 1, 2, 1, 1, Value(1.0), Value::null());
        result(1, 1, 1, 0, kPlanarian, 10);
        result(1, 1, 1, 0, kSnail, 3);
        result(1, 1, 2, 0, kPlanarian, 4);
        result(1, 1, 2, 1, kPlanarianGenus, 2);
        result(2, 1, 1, 0, kSnail, 5);
    }
    void TearDown() override
    {
        CloseDatabase(AppDb.OutputDb);
        AggregationTest::TearDown();
    }
    void taxon(int order, int level, int32_t code, int32_t genus, const QString& name, bool now)
    {
        syu().Execute(QStringLiteral("INSERT INTO T_業務別目録 (業務コード, 分野コード, 目録階層コード, 種コード, 属コード, 綱名, 種名, 今回確認種, 整列番号, 生物確認種コード) "
                                     "VALUES (?, 2, ?, ?, ?, '腹足綱', ?, ?, ?, ?)"),
                      {Value(kProject), Value(level), Value(level == 0 ? code : 0), Value(genus), Value(name), Value(now), Value(order),
                       Value(order)});
    }
    QString twin(bool lake) const { return lake ? QStringLiteral("_ダム湖") : QString(); }
    void district(int d, int flag)
    {
        syu().Execute(QStringLiteral("INSERT INTO T_底生地区 (業務コード, 調査地区, 地区番号, 地区名, Flag) VALUES (?, ?, ?, ?, ?)"),
                      {Value(kProject), Value(d), Value(QStringLiteral("B-%1").arg(d)), Value(QStringLiteral("地区%1").arg(d)), Value(flag)});
    }
    void round(int d, int r, bool lake)
    {
        syu().Execute(QStringLiteral("INSERT INTO [T_底生回%1] (業務コード, 調査地区, 調査回, 季節) VALUES (?, ?, ?, '春季')").arg(twin(lake)),
                      {Value(kProject), Value(d), Value(r)});
    }
    void sample(int d, int r, int place, int kind, int water, int quadrat, const Value& area, const Value& wet, bool lake = false)
    {
        syu().Execute(QStringLiteral("INSERT INTO [T_底生箇所%1] (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号, "
                                     "採集面積, 湿重量) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(twin(lake)),
                      {Value(kProject), Value(d), Value(r), Value(place), Value(kind), Value(water), Value(quadrat), area, wet});
    }
    void result(int d, int r, int place, int level, int32_t code, int individuals, bool lake = false)
    {
        const QStringList keys = QueryRows(syu(), QStringLiteral("SELECT 底生調査区分コード, 水域環境区分コード, コドラート番号 FROM [T_底生箇所%1] "
                                                                 "WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 箇所番号 = ?")
                                                      .arg(twin(lake)),
                                           {Value(kProject), Value(d), Value(r), Value(place)});
        ASSERT_EQ(keys.size(), 1);
        const QStringList k = keys[0].split(u'|');
        syu().Execute(QStringLiteral("INSERT INTO [T_底生結果%1] (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号, "
                                     "目録階層コード, 種コード, 個体数) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(twin(lake)),
                      {Value(kProject), Value(d), Value(r), Value(place), Value(k[0].toInt()), Value(k[1].toInt()), Value(k[2].toInt()),
                       Value(level), Value(code), Value(individuals)});
    }
    // The four steps in the chain's order, as the edit phase runs them.
    int runSteps()
    {
        CloseDatabase(AppDb.SyukeiDb);
        CloseDatabase(AppDb.OutputDb);
        EXPECT_TRUE(OutDBOpen());
        GyomuMokList catalogue;
        EXPECT_TRUE(LoadGyomuMokData(kProject, catalogue));
        int r = Hensyu_Tei_SyousaiKakunin1(kProject);
        if (r == 1) r = Hensyu_Tei_SyousaiKakunin2(kProject);
        if (r == 1) r = Hensyu_Tei_SyousaiKakunin4(kProject);
        if (r == 1) r = Hensyu_Tei_SyousaiKakunin3(kProject, catalogue);
        return r;
    }
    QStringList output(int n, const QString& columns, const QString& order = QStringLiteral("rowid"))
    {
        return QueryRows(*AppDb.OutputDb,
                         QStringLiteral("SELECT %1 FROM T_底生動物_調査地区別詳細確認状況一覧表_%2 WHERE 業務コード = ? ORDER BY %3").arg(columns).arg(n).arg(order),
                         {Value(kProject)});
    }
};

TEST_F(BenthicDetailTest, BlocksSamplesCountsAndClosingRows)
{
    ScriptedMessages boxes;
    ASSERT_EQ(runSteps(), 1) << logText().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(output(1, QStringLiteral("出力順, 調査地区, 地区番号, 地区名"), QStringLiteral("出力順")),
              (QStringList{QStringLiteral("1|1|B-1|地区1"), QStringLiteral("2|2|B-2|地区2")}));
    EXPECT_EQ(output(2, QStringLiteral("出力順, 調査地区, 調査回, 季節"), QStringLiteral("出力順")),
              (QStringList{QStringLiteral("1|1|1|春季"), QStringLiteral("2|1|2|春季"), QStringLiteral("3|2|1|春季")}));
    EXPECT_EQ(output(4, QStringLiteral("横出力順, 調査地区, 調査回, 水域環境区分コード, 底生調査区分コード, コドラート番号"), QStringLiteral("横出力順")),
              (QStringList{QStringLiteral("1|1|1|1|2|1"), QStringLiteral("2|1|1|1|2|2"), QStringLiteral("3|1|1|2|1|1"),
                           QStringLiteral("4|2|1|1|2|1")}));
    // numbering restarts in every block; the genus after its species has no number of its own
    EXPECT_EQ(output(3, QStringLiteral("調査地区, 調査回, 出力順, 種コード, No, 和名")),
              (QStringList{QStringLiteral("1|1|1|1|1|ナミウズムシ"), QStringLiteral("1|1|2|2|<null>|ナミウズムシ属"),
                           QStringLiteral("1|1|3|3|2|マルタニシ"), QStringLiteral("2|1|1|1|1|マルタニシ")}));
    // sample by sample, only taxa with individuals
    EXPECT_EQ(output(5, QStringLiteral("調査地区, 調査回, 底生調査区分コード, 水域環境区分コード, コドラート番号, 出力順, 個体数")),
              (QStringList{QStringLiteral("1|1|2|1|1|1|10"), QStringLiteral("1|1|2|1|1|3|3"), QStringLiteral("1|1|2|1|2|1|4"),
                           QStringLiteral("1|1|2|1|2|2|2"), QStringLiteral("2|1|2|1|1|1|5")}));
    // per area (0.25: times four; 0: as they are); a sample not weighed has
    // no wet weight, nor one without taxa (none is read for it)
    EXPECT_EQ(output(6, QStringLiteral("調査地区, 調査回, コドラート番号, 底生調査区分コード, 出力順, 個体数, 湿重量, 種数")),
              (QStringList{QStringLiteral("1|1|1|2|4|52|6|2"), QStringLiteral("1|1|2|2|4|6|2|1"), QStringLiteral("1|1|1|1|4|0|<null>|0"),
                           QStringLiteral("2|1|1|2|2|5|<null>|1")}));

    // a second run: _1, _2, _4 overwritten, _3, _5, _6 cleared and written again
    const QStringList third = output(3, QStringLiteral("*")), fifth = output(5, QStringLiteral("*")), sixth = output(6, QStringLiteral("*"));
    syu().Execute(QStringLiteral("DELETE FROM T_底生回 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 2"), {Value(kProject)});
    ASSERT_EQ(runSteps(), 1);
    EXPECT_EQ(output(2, QStringLiteral("出力順, 調査地区, 調査回"), QStringLiteral("出力順")),
              (QStringList{QStringLiteral("1|1|1"), QStringLiteral("2|2|1")}));
    EXPECT_EQ(output(3, QStringLiteral("*")), third);
    EXPECT_EQ(output(5, QStringLiteral("*")), fifth);
    EXPECT_EQ(output(6, QStringLiteral("*")), sixth);
}

// The four steps run unseen: no progress text and no completion line in the
// run's progress window, for the three copies as for the computed tables.
TEST_F(BenthicDetailTest, TheStepsAddNoLineToTheProgressWindow)
{
    ScriptedMessages boxes;
    ASSERT_NE(MsgFrm::Open(nullptr), nullptr);
    ASSERT_EQ(runSteps(), 1) << logText().toStdString();
    EXPECT_EQ(ProgressLines(), QStringList());
    EXPECT_EQ(output(1, QStringLiteral("出力順"), QStringLiteral("出力順")).size(), 2) << "the copies still wrote their rows";
}

// A sample's wet weight in the closing row: Null (never 0) when a place of
// its counts was not weighed, a measured 0 as 0.
TEST_F(BenthicDetailTest, ASampleNotWeighedHasNoWetWeight)
{
    ScriptedMessages boxes;
    const struct {
        const char* name;
        Value first, second;  // the wet weights of the sample's two places (second: none when Empty)
        const char* expected;
    } cases[] = {
        {"weighed", Value(3.0), Value(), "5|3|1"},
        {"not weighed", Value::null(), Value(), "5|<null>|1"},
        {"measured 0", Value(0.0), Value(), "5|0|1"},
        {"one place of two not weighed", Value(3.0), Value::null(), "9|<null>|2"},
        {"the first place not weighed", Value::null(), Value(3.0), "9|<null>|2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // district 2's one sample (quadrat 1): its place 1, and a place 2 of the same sample
        syu().Execute(QStringLiteral("UPDATE T_底生箇所 SET 湿重量 = ? WHERE 業務コード = ? AND 調査地区 = 2 AND 箇所番号 = 1"),
                      {c.first, Value(kProject)});
        syu().Execute(QStringLiteral("DELETE FROM T_底生結果 WHERE 業務コード = ? AND 調査地区 = 2 AND 箇所番号 = 2"), {Value(kProject)});
        syu().Execute(QStringLiteral("DELETE FROM T_底生箇所 WHERE 業務コード = ? AND 調査地区 = 2 AND 箇所番号 = 2"), {Value(kProject)});
        if (!c.second.isEmpty()) {
            sample(2, 1, 2, 2, 1, 1, Value(1.0), c.second);
            result(2, 1, 2, 0, kPlanarian, 4);
        }
        ASSERT_EQ(runSteps(), 1) << logText().toStdString();
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(QueryRows(*AppDb.OutputDb,
                            QStringLiteral("SELECT 個体数, 湿重量, 種数 FROM T_底生動物_調査地区別詳細確認状況一覧表_6 WHERE 業務コード = ? AND 調査地区 = 2"),
                            {Value(kProject)}),
                  QStringList{QString::fromUtf8(c.expected)});
    }
}

// One spot holding two quadrats and a qualitative row, as the category form
// saves them (each row keeps 0 in the other kind's columns): each sample
// takes the wet weight and area of its own row, not the spot's least.
TEST_F(BenthicDetailTest, EachSampleTakesTheWeightAndAreaOfItsOwnRowOfTheSpot)
{
    ScriptedMessages boxes;
    sample(2, 1, 5, 2, 0, 7, Value(0), Value(4.0));
    sample(2, 1, 5, 2, 0, 8, Value(0), Value(6.0));
    sample(2, 1, 5, 1, 2, 0, Value(2.0), Value(0));
    const struct {
        int kind, water, quadrat;
        int32_t taxon;
        int individuals;
    } results[] = {{2, 0, 7, kPlanarian, 8}, {2, 0, 8, kSnail, 3}, {1, 2, 0, kPlanarian, 10}};
    for (const auto& r : results)
        syu().Execute(QStringLiteral("INSERT INTO T_底生結果 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号, "
                                     "目録階層コード, 種コード, 個体数) VALUES (?, 2, 1, 5, ?, ?, ?, 0, ?, ?)"),
                      {Value(kProject), Value(r.kind), Value(r.water), Value(r.quadrat), Value(r.taxon), Value(r.individuals)});
    ASSERT_EQ(runSteps(), 1) << logText().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    // the qualitative row's individuals per its area; each quadrat its own weight
    EXPECT_EQ(QueryRows(*AppDb.OutputDb,
                        QStringLiteral("SELECT 底生調査区分コード, コドラート番号, 個体数, 湿重量 FROM T_底生動物_調査地区別詳細確認状況一覧表_6 "
                                       "WHERE 業務コード = ? AND 調査地区 = 2 ORDER BY 底生調査区分コード, コドラート番号"),
                        {Value(kProject)}),
              (QStringList{QStringLiteral("1|0|5|0"), QStringLiteral("2|1|5|<null>"), QStringLiteral("2|7|8|4"), QStringLiteral("2|8|3|6")}));
}

TEST_F(BenthicDetailTest, MoreThanEightHundredSamplesInABlock)
{
    ScriptedMessages boxes;
    for (int q = 2; q <= 801; ++q) sample(2, 1, q, 2, 1, q, Value(1.0), Value::null());
    result(2, 1, 801, 0, kPlanarian, 7);
    ASSERT_EQ(runSteps(), 1) << logText().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(QueryRows(*AppDb.OutputDb, QStringLiteral("SELECT Count(*) FROM T_底生動物_調査地区別詳細確認状況一覧表_6 WHERE 業務コード = ? AND 調査地区 = 2"),
                        {Value(kProject)}),
              QStringList{QStringLiteral("801")});
    EXPECT_TRUE(output(5, QStringLiteral("調査地区, コドラート番号, 出力順, 個体数")).contains(QStringLiteral("2|801|1|7")));
}

TEST_F(BenthicDetailTest, LakeDistrictsTakeTheirSamplesFromTheReservoirTables)
{
    ScriptedMessages boxes;
    AppConfig.Systemflag = 1;
    district(3, 1);
    round(3, 1, true);
    sample(3, 1, 1, 3, 4, 1, Value(0.5), Value(3.0), true);
    result(3, 1, 1, 0, kSnail, 6, true);
    // a river-table sample of district 3 is not a sample of the lake block
    sample(3, 1, 1, 2, 1, 9, Value(1.0), Value::null());
    ASSERT_EQ(runSteps(), 1) << logText().toStdString();
    EXPECT_EQ(output(2, QStringLiteral("出力順, 調査地区, 調査回, Flag"), QStringLiteral("出力順")),
              (QStringList{QStringLiteral("1|1|1|0"), QStringLiteral("2|1|2|0"), QStringLiteral("3|2|1|0"), QStringLiteral("4|3|1|1")}));
    EXPECT_EQ(output(6, QStringLiteral("調査地区, 底生調査区分コード, 水域環境区分コード, コドラート番号, 個体数, 湿重量, 種数")).filter(QRegularExpression(QStringLiteral("^3\\|"))),
              QStringList{QStringLiteral("3|3|4|1|12|6|1")});
    const QStringList samples = output(4, QStringLiteral("調査地区, コドラート番号"), QStringLiteral("横出力順"));
    EXPECT_TRUE(samples.contains(QStringLiteral("3|1")));
}

TEST_F(BenthicDetailTest, AnyFailureEndsTheStep)
{
    ScriptedMessages boxes;
    // a saver's table gone
    ASSERT_TRUE(OutDBOpen());
    AppDb.OutputDb->Execute(QStringLiteral("ALTER TABLE T_底生動物_調査地区別詳細確認状況一覧表_5 RENAME TO 退避"));
    EXPECT_EQ(runSteps(), -1);
    EXPECT_EQ(boxes.count(), 1);
    AppDb.OutputDb->Execute(QStringLiteral("ALTER TABLE 退避 RENAME TO T_底生動物_調査地区別詳細確認状況一覧表_5"));
    // a wet weight that is no number
    syu().Execute(QStringLiteral("UPDATE T_底生箇所 SET 湿重量 = 'たくさん' WHERE 業務コード = ? AND 箇所番号 = 1 AND 調査地区 = 1"), {Value(kProject)});
    boxes.clear();
    EXPECT_EQ(runSteps(), -1);
    EXPECT_EQ(boxes.count(), 1);
    // the block list unreadable: no longer "done"
    syu().Execute(QStringLiteral("DROP VIEW Q_底生動物_調査地区別詳細確認状況一覧表_2"));
    CloseDatabase(AppDb.OutputDb);
    ASSERT_TRUE(OutDBOpen());
    GyomuMokList catalogue;
    ASSERT_TRUE(LoadGyomuMokData(kProject, catalogue));
    EXPECT_EQ(Hensyu_Tei_SyousaiKakunin3(kProject, catalogue), -1);
    EXPECT_TRUE(logText().contains(QStringLiteral("Error: [Q_底生動物_調査地区別詳細確認状況一覧表_2]のOpenに失敗しました。 <Hensyu_Tei_SyousaiKakunin3>")));
}

TEST_F(BenthicDetailTest, TheEditPhaseRollsBackWhenABlockFails)
{
    ScriptedMessages boxes;
    // the whole edit phase of the project: the detail tables start empty
    ASSERT_TRUE(openSyukei());
    syu().Execute(QStringLiteral("UPDATE T_底生箇所 SET 湿重量 = 'たくさん' WHERE 業務コード = ? AND 箇所番号 = 1 AND 調査地区 = 1"), {Value(kProject)});
    CloseDatabase(AppDb.SyukeiDb);
    EXPECT_EQ(HensyuMain(), -1);
    ASSERT_TRUE(OutDBOpen());
    EXPECT_TRUE(output(1, QStringLiteral("*")).isEmpty());
    EXPECT_TRUE(output(3, QStringLiteral("*")).isEmpty());
}

}  // namespace
}  // namespace fendle::test
