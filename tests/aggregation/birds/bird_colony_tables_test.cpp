// The colony multi-year list of birds over the sample survey's bird project
// in both editions: the sample's two colonies with their years, then the
// edge cases set in the copies between the collect and the edit phase
// (colonies out of 分布ID order, the distance and vegetation cases, the
// interview and literature marks, a colony number with a gap, a shared year),
// and a project without colonies.

#include "aggregation/core/SampleGroupEditFixture.h"

#include "aggregation/birds/BirdColonyTables.h"

namespace fendle::test {
namespace bird_colony_tables_test {

const QString kList = QStringLiteral("T_鳥類_集団分布地経年確認状況一覧表_");

class BirdColonyTablesTest : public SampleGroupEditTest {
protected:
    BirdColonyTablesTest() : SampleGroupEditTest(kBunyaBird, 1) {}
    QStringList table(int n, const QString& columns, const QString& order = QStringLiteral("出力順"))
    {
        return rows(kList + QString::number(n), columns, order);
    }
    QString vegetation(int code)
    {
        return vb::CStr(db->master().Scalar(QStringLiteral("SELECT 植生基本分類名 FROM 植生基本分類マスタ WHERE 植生基本分類コード = ?"), {Value(code)}));
    }
};

TEST(BirdColonyTexts, MarksAndVegetationNames)
{
    const struct {
        Value v;
        const char* mark;
    } marks[] = {{Value(QStringLiteral("1")), "○"}, {Value(QStringLiteral("2")), "×"}, {Value(QStringLiteral("3")), "－"},
                 {Value(QStringLiteral("0")), "－"}, {Value::null(), "－"}, {Value(1), "○"}};
    for (const auto& m : marks) EXPECT_EQ(ColonyInfoMark(m.v), QString::fromUtf8(m.mark));
    const struct {
        Value code;
        const char* name;
        const char* text;
    } names[] = {{Value(7), "単子葉草本群落", "単子葉草本群落(ヨシ群落)"}, {Value(8), "", "(ツルヨシ群落)"},
                 {Value(9), "単子葉草本群落", "単子葉草本群落(オギ群落)"}, {Value(10), "", "(その他の単子葉草本群落)"},
                 {Value(6), "ヤナギ低木林", "ヤナギ低木林"}, {Value::null(), "不明", "不明"}};
    for (const auto& n : names)
        EXPECT_EQ(ColonyVegetationName(n.code, Value(QString::fromUtf8(n.name))), QString::fromUtf8(n.text));
}

// The sample's colonies C-1 and C-2 with the survey year and 2016 each: one
// column per year, ascending, four cells.
TEST_P(BirdColonyTablesTest, TheSampleColonies)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    const QStringList colonies = table(1, QStringLiteral("No, 主な種類と利用形態, 縦断距離"), QStringLiteral("No"));
    EXPECT_EQ(colonies, (QStringList{QStringLiteral("1|サギ類の集団繁殖地（ダイサギ、コサギ）|10km"),
                                     QStringLiteral("2|カワウの集団ねぐら|12.5km")}));
    const QString year = QString::number(CurrentGyomu.調査年度);
    EXPECT_EQ(table(2, QStringLiteral("横出力順, 年度"), QStringLiteral("横出力順")),
              (QStringList{QStringLiteral("1|2016"), QStringLiteral("2|") + year}));
    // each cell in the row of its colony (出力順 = 分布ID of table 1)
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT c.No, y.年度 FROM [T_鳥類_集団分布地経年確認状況一覧表_3] y "
                                              "JOIN [T_鳥類_集団分布地経年確認状況一覧表_1] c ON c.業務コード = y.業務コード AND c.出力順 = y.出力順 "
                                              "WHERE y.業務コード = ? ORDER BY c.No, y.年度"),
                        {Value(project.code)}),
              (QStringList{QStringLiteral("1|2016"), QStringLiteral("1|") + year, QStringLiteral("2|2016"), QStringLiteral("2|") + year}));
}

TEST_P(BirdColonyTablesTest, TheEdgeCases)
{
    ASSERT_EQ(collect(), 1);
    const QStringList ids = QueryRows(agg(), QStringLiteral("SELECT 分布ID FROM T_鳥類集団分布地一覧表 WHERE 業務コード = ? ORDER BY 整列番号"),
                                      {Value(project.code)});
    ASSERT_EQ(ids.size(), 2);
    const auto colony = [&](const QString& id, const QString& assignments) {
        agg().Execute(QStringLiteral("UPDATE T_鳥類集団分布地一覧表 SET %1 WHERE 業務コード = ? AND 分布ID = ?").arg(assignments),
                      {Value(project.code), Value(id.toInt())});
    };
    // the first colony goes second, the second first; a third with a higher 分布ID after a gap
    colony(ids[0], QStringLiteral("整列番号 = 2, 距離1 = 0.5, 距離2 = 1.25, 植生区分コード = 9, 聞き取り情報 = '1', 文献情報 = '2'"));
    colony(ids[1], QStringLiteral("整列番号 = 1, 距離1 = 0.5, 距離2 = NULL, 植生区分コード = 6, 聞き取り情報 = NULL, 文献情報 = '0'"));
    agg().Execute(QStringLiteral("INSERT INTO T_鳥類集団分布地一覧表 (分布ID, 業務コード, 整列番号, 河川コード, 箇所番号, 植生区分コード, 聞き取り情報, 文献情報) "
                                 "VALUES (900, ?, 3, NULL, 'C-9', 10, '3', '1')"),
                  {Value(project.code)});
    agg().Execute(QStringLiteral("INSERT INTO T_鳥類集団分布地_現地調査情報 (業務コード, 整理番号, 整列番号, 年度, 情報の有無, 状況) "
                                 "VALUES (?, 900, 1, 2020, '1', '再確認'), (?, 900, 2, 2016, '2', NULL)"),
                  {Value(project.code), Value(project.code)});
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(table(1, QStringLiteral("[No], [出力順], 縦断距離, 植生区分コード, 植生区分名, 聞き取り情報, 文献情報"), QStringLiteral("[No]")),
              (QStringList{QStringLiteral("1|%1|0.5km|6|%2|－|－").arg(ids[1], vegetation(6)),
                           QStringLiteral("2|%1|0.5～1.25km|9|%2(オギ群落)|○|×").arg(ids[0], vegetation(9)),
                           QStringLiteral("3|900|0km|10|%1(その他の単子葉草本群落)|－|○").arg(vegetation(10))}));
    EXPECT_EQ(vegetation(9), QStringLiteral("単子葉草本群落"));
    const QString year = QString::number(CurrentGyomu.調査年度);
    EXPECT_EQ(table(2, QStringLiteral("横出力順, 年度"), QStringLiteral("横出力順")),
              (QStringList{QStringLiteral("1|2016"), QStringLiteral("2|2020"), QStringLiteral("3|") + year}));
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 出力順, 年度, 情報の有無, 状況 FROM [T_鳥類_集団分布地経年確認状況一覧表_3] "
                                              "WHERE 業務コード = ? AND 出力順 = 900 ORDER BY 年度"),
                        {Value(project.code)}),
              (QStringList{QStringLiteral("900|2016|2|<null>"), QStringLiteral("900|2020|1|再確認")}));

    // no colony and no survey information: the tables keep no rows of the project
    release();
    ASSERT_EQ(collect(), 1);
    agg().Execute(QStringLiteral("DELETE FROM T_鳥類集団分布地一覧表 WHERE 業務コード = ?"), {Value(project.code)});
    agg().Execute(QStringLiteral("DELETE FROM T_鳥類集団分布地_現地調査情報 WHERE 業務コード = ?"), {Value(project.code)});
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 業務コード FROM [%1] WHERE 業務コード = ?").arg(kList + QString::number(n)),
                            {Value(project.code)})
                      .size(),
                  0)
            << n;
}

// A failure while writing the cells (a target without 状況): the box under the
// part's name, -1, the output as it was.
TEST_P(BirdColonyTablesTest, AFailedTableLeavesTheOutput)
{
    ASSERT_EQ(run(), 1);
    out().Execute(QStringLiteral("DROP TABLE [T_鳥類_集団分布地経年確認状況一覧表_3]"));
    out().Execute(QStringLiteral("CREATE TABLE [T_鳥類_集団分布地経年確認状況一覧表_3] (業務コード INTEGER NOT NULL, 出力順 INTEGER NOT NULL DEFAULT 0, "
                                 "年度 INTEGER)"));
    const QStringList before = snapshot({kList});
    release();
    ScriptedMessages boxes;
    EXPECT_EQ(run(), -1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("<Hensyu_Cyo_SyudanKeinen_3>"))) << boxes.last().text.toStdString();
    EXPECT_EQ(snapshot({kList}), before);
}

INSTANTIATE_TEST_SUITE_P(Editions, BirdColonyTablesTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace bird_colony_tables_test
}  // namespace fendle::test
