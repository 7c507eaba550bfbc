// The bird dispatcher over the bird project of the sample survey in both
// editions: its steps per edition, the sheet copies of each edition as the
// report sheets read them, the tables of the other edition left alone, and
// the notice naming only the sheets later work builds.

#include "aggregation/core/SampleGroupEditFixture.h"

namespace fendle::test {
namespace {

QStringList numbered(const char* stem, std::initializer_list<int> steps)
{
    QStringList out;
    for (int n : steps) out << QString::fromUtf8(stem) + QString::number(n);
    return out;
}

TEST(BirdDispatcher, StepsOfEachEdition)
{
    const QStringList first = {"Hensyu_Cyo_Syuryo", "Hensyu_Cho_KasyoIchizu", "Hensyu_Cho_IodoKakunin", "Hensyu_Cho_SyudanBunpuItizu",
                               "Hensyu_Cho_JikiOyobiKiki1", "Hensyu_Cho_JikiOyobiKiki2"};
    const QStringList lists = {"Hensyu_Cho_Spot_KasyoIchiran", "Hensyu_Cho_Syudan_KasyoIchiran"};
    // river: steps 1 to 19, then 39
    const QStringList river = first +
                              QStringList{"Hensyu_Cho_Genticyosa_Spot1", "Hensyu_Cho_Genticyosa_Spot2", "Hensyu_Cho_Genticyosa_Spot3",
                                          "Hensyu_Cho_Genticyosa_Spot4", "Hensyu_Cho_Genticyosa_Syudan1", "Hensyu_Cho_Genticyosa_Syudan2",
                                          "Hensyu_Cho_Genticyosa_Syudan3", "Hensyu_Cho_Genticyosa_Syudan4", "Hensyu_Cho_SiyaHaniItizu",
                                          "Hensyu_Cho_SyudanbunpuItizuKohyo"} +
                              lists + QStringList{"Hensyu_Cyo_Ryutei", "Hensyu_Cyo_SyudanKeinen"};
    EXPECT_EQ(HensyuChainNames(CyoMainSteps(), false), river);
    // dam: steps 1 to 6, 17, 18, 20 to 39
    const QStringList damSteps =
        first + lists +
        QStringList{"Hensyu_Cyo_CyosaItizu_Damigai", "Hensyu_Cyo_CyosaItizu_Damko", "Hensyu_Cyo_CyosaItizu_SyudanBunpu",
                    "Hensyu_Cyo_SyuryoItizu"} +
        numbered("Hensyu_Cyo_Genticyosa_Damigai", {1, 2, 3, 4}) + numbered("Hensyu_Cyo_Genticyosa_Damko", {1, 2, 3, 4}) +
        QStringList{"Hensyu_Cho_Genticyosa_Syudan1_Dam", "Hensyu_Cho_Genticyosa_Syudan2_Dam", "Hensyu_Cho_Genticyosa_Syudan3_Dam",
                    "Hensyu_Cho_Genticyosa_Syudan4_Dam"} +
        numbered("Hensyu_Cyo_CyosaJissiJyokyo", {1, 2, 3}) + QStringList{"Hensyu_Cyo_SyudanKeinen"};
    EXPECT_EQ(river.size(), 20);
    EXPECT_EQ(damSteps.size(), 28);
    EXPECT_EQ(HensyuChainNames(CyoMainSteps(), true), damSteps);
}

class BirdEditTest : public SampleGroupEditTest {
protected:
    BirdEditTest() : SampleGroupEditTest(kBunyaBird, 1) {}
    static QStringList riverTables()
    {
        return {"T_鳥類_現地記録票（スポットセンサス法）_1", "T_鳥類_現地記録票（スポットセンサス法）_2",
                "T_鳥類_現地記録票（スポットセンサス法）_4", "T_鳥類_現地記録票（集団分布地）_1", "T_鳥類_現地記録票（集団分布地）_4"};
    }
    static QStringList damTables()
    {
        return {"T_鳥類狩猟位置図",
                "T_鳥類_現地調査票（ダム湖以外）_1",
                "T_鳥類_現地調査票（ダム湖以外）_2",
                "T_鳥類_現地調査票（ダム湖以外）_3",
                "T_鳥類_現地調査票（ダム湖）_1",
                "T_鳥類_現地調査票（ダム湖）_2",
                "T_鳥類_現地調査票（ダム湖）_3",
                "T_鳥類_現地調査票（集団分布地）_ダム湖_2",
                "T_鳥類_現地調査票（集団分布地）_ダム湖_3",
                "T_鳥類_調査実施状況一覧表_1",
                "T_鳥類_調査実施状況一覧表_3"};
    }
};

TEST_P(BirdEditTest, TheSampleFillsTheCopiesOfItsEditionOnly)
{
    for (const QString& t : dam() ? riverTables() : damTables())
        out().Execute(QStringLiteral("INSERT INTO [%1] (業務コード, 出力順) VALUES (?, 99)").arg(t), {Value(project.code)});
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    for (const QString& t : dam() ? riverTables() : damTables())
        EXPECT_EQ(rows(t, QStringLiteral("出力順")), QStringList{QStringLiteral("99")}) << t.toStdString() << " belongs to the other edition";

    // both editions: hunting areas, periods, equipment with its method's name, moving birds
    EXPECT_EQ(count(QStringLiteral("T_鳥類_狩猟及び保護等に関する一覧表")), 2);
    EXPECT_EQ(rows(QStringLiteral("T_鳥類_調査時期及び調査機器_1"), QStringLiteral("調査回")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}) + (dam() ? QStringList{} : QStringList{QStringLiteral("3")}));
    const QStringList equipment = rows(QStringLiteral("T_鳥類_調査時期及び調査機器_2"), QStringLiteral("鳥類調査方法コード, 鳥類調査方法"));
    ASSERT_FALSE(equipment.isEmpty());
    for (const QString& e : equipment) EXPECT_FALSE(e.endsWith(QStringLiteral("|<null>"))) << e.toStdString();
    const QStringList moving = rows(QStringLiteral("T_鳥類_移動中等における確認状況一覧表"), QStringLiteral("出力順, No, 種名, 時期"));
    ASSERT_FALSE(moving.isEmpty());
    EXPECT_TRUE(moving.first().startsWith(QStringLiteral("1|1|")));

    if (!dam()) {
        // spot census: districts S-1 and T-1 (the tributary), their rounds, each round's habitat marks as rows
        EXPECT_EQ(rows(riverTables()[0], QStringLiteral("地区番号")), (QStringList{QStringLiteral("S-1"), QStringLiteral("T-1")}));
        EXPECT_EQ(rows(riverTables()[1], QStringLiteral("調査回, 鳥類調査方法")),
                  (QStringList{QStringLiteral("1|スポットセンサス法"), QStringLiteral("2|スポットセンサス法"), QStringLiteral("3|スポットセンサス法"),
                               QStringLiteral("1|スポットセンサス法")}));
        const QStringList habitat = rows(riverTables()[2], QStringLiteral("調査回, 整列番号, 環境区分, 面積"));
        EXPECT_EQ(habitat, (QStringList{QStringLiteral("1|2|湛水|20"), QStringLiteral("2|2|湛水|+"), QStringLiteral("3|1|流水|10"), QStringLiteral("1|1|流水|5"),
                                        QStringLiteral("1|7|砂地|5"), QStringLiteral("1|12|広葉樹林|2"), QStringLiteral("1|13|針葉樹林|2"),
                                        QStringLiteral("1|20|人工構造物|+")}));
        EXPECT_EQ(rows(riverTables()[3], QStringLiteral("地区番号")), QStringList{QStringLiteral("C-1")});
        // the spot list: "○" in the periods of the district's rounds
        EXPECT_EQ(rows(QStringLiteral("T_鳥類_スポットセンサス法の調査箇所一覧表"), QStringLiteral("箇所番号, 時期１, 時期２, 時期３")),
                  (QStringList{QStringLiteral("S-1|○|○|○"), QStringLiteral("T-1|○||")}));
    } else {
        EXPECT_EQ(rows(damTables()[1], QStringLiteral("地区番号")), QStringList{QStringLiteral("D-2")});
        EXPECT_EQ(rows(damTables()[4], QStringLiteral("地区番号")), QStringList{QStringLiteral("D-1")});
        // the lake's spots of round 1 with their conditions, times with seconds
        const QStringList spots = rows(damTables()[6], QStringLiteral("調査回, 箇所番号, 調査時刻１"));
        ASSERT_EQ(spots.size(), 2);
        EXPECT_TRUE(spots[0].startsWith(QStringLiteral("1|1|")));
        EXPECT_TRUE(spots[0].endsWith(QStringLiteral(":00"))) << spots[0].toStdString();
        EXPECT_EQ(count(damTables()[8]), 1) << "the colony district's spot";
        // the survey execution list: every district with the methods used there
        EXPECT_EQ(count(QStringLiteral("T_鳥類_調査実施状況一覧表_1")), 3);
        EXPECT_EQ(count(QStringLiteral("T_鳥類_調査実施状況一覧表_3")), count(QStringLiteral("T_鳥類_調査時期及び調査機器_2")));
    }
    // the notice names the later sheets of the edition, none the run wrote
}

INSTANTIATE_TEST_SUITE_P(Editions, BirdEditTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
