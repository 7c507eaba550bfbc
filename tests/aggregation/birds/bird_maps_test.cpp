// The bird location maps and the colony-survey spot list over the sample
// survey's bird project in both editions, with the values of the edge cases
// set in the copies between the collect and the edit phase.

#include "aggregation/core/SampleGroupEditFixture.h"

#include "aggregation/core/CommonSheets.h"

#include <QRegularExpression>

namespace fendle::test {
namespace bird_maps_test {

class BirdMapsTest : public SampleGroupEditTest {
protected:
    BirdMapsTest() : SampleGroupEditTest(kBunyaBird, 1) {}
};
// Each edition has maps of its own: a suite per edition.
class RiverBirdMapsTest : public BirdMapsTest {};
class DamBirdMapsTest : public BirdMapsTest {};

// The river maps: one row per map picture with the river-map header on every
// row, another project's rows untouched; the spot list of the colonies.
TEST_P(RiverBirdMapsTest, RiverMapsAndTheColonySpotList)
{
    ASSERT_EQ(collect(), 1);
    agg().Execute(QStringLiteral("DELETE FROM T_調査地区位置図 WHERE 業務コード = ?"), {Value(project.code)});
    agg().Execute(QStringLiteral("INSERT INTO T_調査地区位置図 (業務コード, ファイル名) VALUES (?, 'tiku1.png'), (?, 'tiku2.png')"),
                  {Value(project.code), Value(project.code)});
    out().Execute(QStringLiteral("INSERT INTO T_鳥類_視野範囲の位置図 (業務コード, 出力順, ファイル名) VALUES (?, 1, 'other.png')"),
                  {Value(project.code + 1)});
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    const GyomuInfo g = HensyuHeaderRecord();
    ASSERT_FALSE(g.河川名.isEmpty());
    const QString head = g.地整名 + u'|' + g.事務所名 + u'|' + g.河川名 + u'|';
    EXPECT_EQ(rows(QStringLiteral("T_鳥類_視野範囲の位置図"), QStringLiteral("地方整備局等, 事務所等, 河川名, ファイル名")),
              (QStringList{head + QStringLiteral("tiku1.png"), head + QStringLiteral("tiku2.png")}));
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT ファイル名 FROM T_鳥類_視野範囲の位置図 WHERE 業務コード = ?"), {Value(project.code + 1)}),
              QStringList{QStringLiteral("other.png")});
    EXPECT_EQ(rows(QStringLiteral("T_鳥類_集団分布地調査の調査箇所一覧表"), QStringLiteral("箇所番号, 河川名, 主な種類, 利用形態, 時期1, 時期2")),
              QStringList{QStringLiteral("C-1|石狩川|サギ類|集団繁殖地,休息地|○|")});
}

// The dam survey location maps: the colony with its uses and 縦断距離, the
// spots with weather "その他", nothing (no "℃" alone) for no temperature,
// "hh:mm" times; the colony spot list of the edition.
TEST_P(DamBirdMapsTest, DamSurveyLocationMaps)
{
    ASSERT_EQ(collect(), 1);
    agg().Execute(QStringLiteral("UPDATE T_鳥類地区 SET 距離1 = 1.5, 距離2 = 3 WHERE 業務コード = ? AND 区分 = 3"), {Value(project.code)});
    agg().Execute(QStringLiteral("UPDATE T_鳥類箇所 SET 天候コード = 99, 天候その他 = NULL, 気温 = NULL WHERE 業務コード = ? AND 調査地区 = 1 "
                                 "AND 調査回 = 1 AND 箇所番号 = 2"),
                  {Value(project.code)});
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    const GyomuInfo g = HensyuHeaderRecord();
    ASSERT_FALSE(g.ダム名.isEmpty());
    const QStringList colony = rows(QStringLiteral("T_鳥類_調査位置図（集団分布地）"), QStringLiteral("ダム名, 地区番号, 利用形態, 縦断距離"));
    ASSERT_FALSE(colony.isEmpty());
    for (const QString& r : colony) EXPECT_TRUE(r.startsWith(g.ダム名 + QStringLiteral("|D-3|")) && r.endsWith(QStringLiteral("|1.5km～3km"))) << r.toStdString();
    const QStringList lake = rows(QStringLiteral("T_鳥類_調査位置図（ダム湖）"), QStringLiteral("ダム名, 箇所番号, 天候, 気温, 調査開始時刻, 調査年月日"));
    ASSERT_EQ(lake.size(), 2);
    const QRegularExpression clock(QStringLiteral("^\\d\\d:\\d\\d$"));
    for (const QString& r : lake) {
        const QStringList c = r.split(u'|');
        EXPECT_EQ(c[0], g.ダム名);
        EXPECT_TRUE(clock.match(c[4]).hasMatch()) << r.toStdString();
        EXPECT_FALSE(c[5].isEmpty()) << r.toStdString();
    }
    EXPECT_EQ(lake[1].section(u'|', 1, 3), QStringLiteral("2|その他|"));
    EXPECT_TRUE(lake[0].section(u'|', 3, 3).endsWith(QStringLiteral("℃")));
    EXPECT_EQ(count(QStringLiteral("T_鳥類_調査位置図（ダム湖以外）")), 2) << "the other sites' spots of rounds 1 and 2";
    EXPECT_EQ(rows(QStringLiteral("T_鳥類_集団分布地調査の調査箇所一覧表"), QStringLiteral("箇所番号, 時期1")), QStringList{QStringLiteral("D-3|○")});
    EXPECT_EQ(count(QStringLiteral("T_鳥類_視野範囲の位置図")), 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, RiverBirdMapsTest, ::testing::Values(SampleEdition::River),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });
INSTANTIATE_TEST_SUITE_P(Editions, DamBirdMapsTest, ::testing::Values(SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace bird_maps_test
}  // namespace fendle::test
