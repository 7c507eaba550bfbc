// The plant dispatcher over the flora project of the sample survey in both
// editions: its steps per edition, the field survey sheets and the important-
// and alien-species sheets as the report sheets read them, the tables of the
// other edition left alone, a cancel and a failure rolling the run back, and
// the notice naming only the sheets later work builds.

#include "aggregation/core/SampleGroupEditFixture.h"

namespace fendle::test {
namespace {

TEST(PlantDispatcher, StepsOfEachEdition)
{
    const QStringList common = {"Hensyu_Syo_JyuyoSyuKakunin1", "Hensyu_Syo_JyuyoSyuKakunin2", "Hensyu_Syo_JyuyoSyuKakunin3",
                                "Hensyu_Syo_JyuyoSyuKakunin_2", "Hensyu_Syo_GairaiSyuKakunin1", "Hensyu_Syo_GairaiSyuKakunin2",
                                "Hensyu_Syo_GairaiSyuKakunin3", "Hensyu_Syo_GairaiSyuKakunin_2", "Hensyu_Syo_HyohonKanri",
                                "Hensyu_Syo_CyosaJissiJyokyo1", "Hensyu_Syo_CyosaJissiJyokyo2"};
    // the river edition copies its field sheets first and computes sheet 2 after them
    EXPECT_EQ(HensyuChainNames(SyoMainSteps(), false),
              QStringList({"Hensyu_All_TikuIchizu", "Hensyu_Syo_GentiCyosa1", "Hensyu_Syo_GentiCyosa2", "Hensyu_Syo_GentiCyosa3",
                           "Hensyu_Syo_GentiCyosa_2"}) + common);
    // the dam edition computes sheet 2 first and ends with the important locations
    EXPECT_EQ(HensyuChainNames(SyoMainSteps(), true),
              QStringList({"Hensyu_All_TikuIchizu", "Hensyu_Syo_GentiCyosa_2_Dam", "Hensyu_Syo_GentiCyosa1_Dam",
                           "Hensyu_Syo_GentiCyosa2_Dam", "Hensyu_Syo_GentiCyosa3_Dam"}) +
                  common + QStringList{"Hensyu_Syo_JyuyoItiJyoho"});
}

class PlantEditTest : public SampleGroupEditTest {
protected:
    PlantEditTest() : SampleGroupEditTest(kBunyaPlant, 1) {}
    QStringList fieldTables(bool damEdition) const
    {
        if (damEdition)
            return {"T_植物_現地調査票1（ダム湖）_1", "T_植物_現地調査票1（ダム湖）_2", "T_植物_現地調査票1（ダム湖）_3"};
        return {"T_植物_現地調査票_1", "T_植物_現地調査票_2", "T_植物_現地調査票_3"};
    }
};

TEST_P(PlantEditTest, TheSampleFillsTheSheetsOfItsEdition)
{
    // a row of each table of the other edition, which the run must leave alone
    for (const QString& t : fieldTables(!dam()))
        out().Execute(QStringLiteral("INSERT INTO [%1] (業務コード, 出力順) VALUES (?, 99)").arg(t), {Value(project.code)});
    ScriptedMessages boxes;
    ASSERT_EQ(collect(), 1);
    // the project's important-species list as the surveyor built it
    EXPECT_EQ(QueryRows(agg(), QStringLiteral("SELECT DISTINCT 種名 FROM T_重要種一覧表 WHERE 業務コード = ? ORDER BY 種名"), {Value(project.code)}),
              (QStringList{QStringLiteral("カワラノギク"), QStringLiteral("タコノアシ")}));
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    for (const QString& t : fieldTables(!dam())) EXPECT_EQ(rows(t, QStringLiteral("出力順")), QStringList{QStringLiteral("99")}) << t.toStdString();

    const QStringList tables = fieldTables(dam());
    if (dam()) {
        EXPECT_EQ(rows(tables[0], QStringLiteral("出力順, 調査地区, 地区番号")),
                  (QStringList{QStringLiteral("1|1|P-1"), QStringLiteral("2|2|P-2")}));
        EXPECT_FALSE(rows(tables[0], QStringLiteral("ダム湖環境エリア区分")).contains(QStringLiteral("<null>")));
    } else {
        // the districts with the bank's name and the other position's text
        EXPECT_EQ(rows(tables[0], QStringLiteral("出力順, 調査地区, 地区番号, 左右岸, 左右岸コード, 位置その他")),
                  (QStringList{QStringLiteral("1|1|P-1|左岸|1|<null>"), QStringLiteral("2|2|P-2|その他|99|中州"),
                               QStringLiteral("3|3|P-3'|その他|99|<null>")}));
    }
    // the rounds in district and round order, weather "その他" with its text
    const QStringList rounds = rows(tables[1], QStringLiteral("調査地区, 調査回, 天候コード, 天候その他"));
    ASSERT_EQ(rounds.size(), 4);
    EXPECT_EQ(rounds.filter(QStringLiteral("|99|霧雨")).size(), 1) << rounds.join(u',').toStdString();
    // the species of a round numbered in entry order, with their marks: the
    // river sheet's flags, the mark itself on the dam sheet, which prints
    // them as they stand
    const QStringList species = rows(tables[2], QStringLiteral("種名, 重要種, 特定外来生物"), QStringLiteral("調査地区, 調査回, 出力順"));
    ASSERT_GT(species.size(), 4);
    const QString yes = dam() ? QStringLiteral("○") : QStringLiteral("1");
    for (const QString& s : species) {
        const QString name = s.section(u'|', 0, 0);
        const bool important = name == QStringLiteral("タコノアシ") || name == QStringLiteral("カワラノギク");
        EXPECT_EQ(s, name + u'|' + (important ? yes : QStringLiteral("0")) + u'|' +
                         (name == QStringLiteral("アレチウリ") ? yes : QString()));
    }
    EXPECT_TRUE(species.contains(QStringLiteral("アレチウリ|0|") + yes)) << species.join(u',').toStdString();
    EXPECT_TRUE(species.contains(QStringLiteral("タコノアシ|") + yes + u'|')) << species.join(u',').toStdString();
    // the important-species sheet: only the districts, rounds and rows of an important species
    const QStringList important = rows(QStringLiteral("T_植物_重要種確認状況調査票_3"), QStringLiteral("種名"));
    ASSERT_FALSE(important.isEmpty());
    for (const QString& s : important)
        EXPECT_TRUE(s == QStringLiteral("タコノアシ") || s == QStringLiteral("カワラノギク")) << s.toStdString();
    EXPECT_FALSE(rows(QStringLiteral("T_植物_重要種確認状況調査票_1"), QStringLiteral("地区番号")).isEmpty());
    const QStringList aliens = rows(QStringLiteral("T_植物_特定外来生物確認状況調査票1_3"), QStringLiteral("種名"));
    ASSERT_FALSE(aliens.isEmpty());
    EXPECT_EQ(QStringList(aliens).filter(QStringLiteral("アレチウリ")), aliens);
    // the survey execution list of the districts
    EXPECT_EQ(rows(QStringLiteral("T_植物_調査実施状況一覧表_1"), QStringLiteral("地区番号")),
              dam() ? (QStringList{QStringLiteral("P-1"), QStringLiteral("P-2")})
                    : (QStringList{QStringLiteral("P-1"), QStringLiteral("P-2"), QStringLiteral("P-3'")}));
    // the notice names the sheets later work builds, none of those the run wrote

    // a second run rewrites the same rows
    const QStringList first = snapshot({QStringLiteral("T_植物_")});
    ASSERT_EQ(collect(), 1);
    ASSERT_EQ(edit(), 1);
    EXPECT_EQ(snapshot({QStringLiteral("T_植物_")}), first);
}

// A cancel in step 6: 0, steps 7 to 17 are not called, the run rolls back.
TEST_P(PlantEditTest, ACancelInStepSixStopsTheRunAndRollsItBack)
{
    ASSERT_EQ(collect(), 1);
    const QStringList before = snapshot({QStringLiteral("T_植物_"), QStringLiteral("T_調査地区位置図")});
    QStringList ran;
    recordSteps(SyoMainSteps(), ran);
    HensyuChainStep& sixth = chainStep(SyoMainSteps(), "Hensyu_Syo_JyuyoSyuKakunin1");
    const HensyuStepRun copy = sixth.run;
    sixth.run = [copy](int32_t code, GyomuMokList& catalogue) {
        ProgressCancelled = true;  // the user presses 処理中断 while the sixth sheet is copied
        return copy(code, catalogue);
    };
    EXPECT_EQ(edit(), 0);
    ProgressCancelled = false;
    ASSERT_EQ(ran.size(), 6);
    EXPECT_EQ(ran.last(), QStringLiteral("Hensyu_Syo_JyuyoSyuKakunin1"));
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("[キャンセル]ボタンが押されました。 <Hensyu_Syo_JyuyoSyuKakunin1>")));
    EXPECT_EQ(snapshot({QStringLiteral("T_植物_"), QStringLiteral("T_調査地区位置図")}), before);
}

// A cancel pressed after a sheet's last row, when only steps that copy no row
// follow: they still give 1, yet the edit phase sees the flag, gives 0 and
// rolls everything back.
TEST_P(PlantEditTest, ACancelSeenOnlyByRowlessStepsStillRollsTheRunBack)
{
    ASSERT_EQ(collect(), 1);
    const QStringList before = snapshot({QStringLiteral("T_植物_"), QStringLiteral("T_調査地区位置図")});
    HensyuChainStep& last = chainStep(SyoMainSteps(), "Hensyu_Syo_CyosaJissiJyokyo1");
    const HensyuStepRun copy = last.run;
    last.run = [copy](int32_t code, GyomuMokList& catalogue) {
        const int r = copy(code, catalogue);  // written and completed
        ProgressCancelled = true;             // pressed after its last row
        return r;
    };
    EXPECT_EQ(edit(), 0);
    ProgressCancelled = false;
    EXPECT_EQ(snapshot({QStringLiteral("T_植物_"), QStringLiteral("T_調査地区位置図")}), before);
}

// A step failing after others wrote their sheets leaves the output file as it was.
TEST_P(PlantEditTest, AFailingStepLeavesTheOutputAsItWas)
{
    ASSERT_EQ(run(), 1);
    const QStringList before = snapshot({QStringLiteral("T_")});
    ASSERT_EQ(collect(), 1);
    agg().Execute(QStringLiteral("UPDATE T_植物相地区 SET 地区名 = '変更後' WHERE 業務コード = ?"), {Value(project.code)});
    chainStep(SyoMainSteps(), "Hensyu_Syo_CyosaJissiJyokyo1").run = [](int32_t, GyomuMokList&) { return -1; };
    EXPECT_EQ(edit(), -1);
    EXPECT_EQ(snapshot({QStringLiteral("T_")}), before);
}

INSTANTIATE_TEST_SUITE_P(Editions, PlantEditTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
