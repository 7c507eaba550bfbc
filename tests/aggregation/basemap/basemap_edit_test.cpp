// The base-map dispatcher over the base-map project of the sample survey in
// both editions: its steps per edition, the water-area and structure sheets,
// the cross-section and composition copies and the vegetation layers as the
// report sheets read them, and the notice naming only the sheets later work
// builds.

#include "aggregation/core/SampleGroupEditFixture.h"

namespace fendle::test {
namespace {

TEST(BaseMapDispatcher, StepsOfEachEdition)
{
    const QStringList head = {"Hensyu_All_TikuIchizu",          "Hensyu_Kizu_HayaseFuchiHigata1", "Hensyu_Kizu_HayaseFuchiHigata2",
                              "Hensyu_Kizu_ShisuiYusui1",       "Hensyu_Kizu_ShisuiYusui2",       "Hensyu_Kizu_Ryunyusisen1",
                              "Hensyu_Kizu_Ryunyusisen2",       "Hensyu_Kizu_GoganCyosa1",        "Hensyu_Kizu_GoganCyosa2",
                              "Hensyu_Kizu_Kansokujyo",         "Hensyu_Kizu_OudanKousakubutu1",  "Hensyu_Kizu_OudanKousakubutu2",
                              "Hensyu_Kizu_Danmen1",            "Hensyu_Kizu_Danmen1_2",          "Hensyu_Kizu_Danmen1_3"};
    const QStringList middle = {"Hensyu_Kizu_Sosei1_1", "Hensyu_Kizu_Sosei1_2", "Hensyu_Kizu_Sosei1_3", "Hensyu_Kizu_Sosei2"};
    const QStringList tail = {"Hensyu_Syo_HyohonKanri",           "Hensyu_Kizu_CyosaJissiJyokyo1", "Hensyu_Kizu_CyosaJissiJyokyo2",
                              "Hensyu_Kizu_CyosaJissiJyokyo3",    "Hensyu_Kizu_KankyoKizu",        "Hensyu_Kizu_MizubeKankyo1",
                              "Hensyu_Kizu_Kasyogata1",           "Hensyu_Kizu_MizubeKankyo_Bunpuzu", "Hensyu_Kizu_Syokuseizu"};
    const QStringList river = head + QStringList{"Hensyu_Kizu_Danmen2"} + middle + QStringList{"Hensyu_Kizu_Sosei3"} +
                              QStringList{"Hensyu_Kizu_SyokuseizuHanrei_Zen"} + tail +
                              QStringList{"Hensyu_Kizu_KukanMenseki", "Hensyu_Kizu_1kmPitch"};
    const QStringList dam = head + QStringList{"Hensyu_Kizu_Danmen2_Dam"} + middle + QStringList{"Hensyu_Kizu_Sosei3_Dam"} +
                            QStringList{"Hensyu_Kizu_SyokuseizuHanrei"} + tail + QStringList{"Hensyu_Kizu_JyuyoItiJyoho"};
    EXPECT_EQ(river.size(), 33);
    EXPECT_EQ(dam.size(), 32);
    EXPECT_EQ(HensyuChainNames(KizuMainSteps(), false), river);
    EXPECT_EQ(HensyuChainNames(KizuMainSteps(), true), dam);
}

class BaseMapEditTest : public SampleGroupEditTest {
protected:
    BaseMapEditTest() : SampleGroupEditTest(kBunyaPlant, kSyubetuKihonzu) {}
};

TEST_P(BaseMapEditTest, TheSampleFillsTheWaterAreaAndStructureSheets)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    // each list with its survey period
    for (const char* t : {"T_植物_止水域_湧水調査票", "T_植物_流入支川等調査票", "T_植物_護岸等調査票", "T_植物_河川横断工作物調査票"}) {
        const QString table = QString::fromUtf8(t);
        EXPECT_EQ(count(table + QStringLiteral("_1")), 1) << t;
        EXPECT_GE(count(table + QStringLiteral("_2")), 1) << t;
    }
    // the bank protection's kind by name
    const QStringList protection = rows(QStringLiteral("T_植物_護岸等調査票_2"), QStringLiteral("護岸水制, 種別名"));
    ASSERT_FALSE(protection.isEmpty());
    for (const QString& p : protection) EXPECT_FALSE(p.endsWith(QStringLiteral("|<null>"))) << p.toStdString();
    if (dam()) {
        // the waterside environment with its edges by name, the river-bed types with the gravel state
        const QStringList edges = rows(QStringLiteral("T_植物水域調査_水辺環境"), QStringLiteral("基質1, 植生1, 水際の勾配名1, 基質2"));
        ASSERT_FALSE(edges.isEmpty());
        EXPECT_FALSE(edges[0].startsWith(QStringLiteral("<null>|"))) << edges[0].toStdString();
        EXPECT_EQ(count(QStringLiteral("T_植物水域調査_河床型")), 2);
    } else {
        EXPECT_EQ(count(QStringLiteral("T_植物_早瀬_淵_干潟調査票_2")), 3);
        EXPECT_EQ(rows(QStringLiteral("T_植物_観測所"), QStringLiteral("名称")), (QStringList{QStringLiteral("石狩大橋"), QStringLiteral("月形")}));
    }
    // the vegetation layers of the master, not the project's
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 植生階層コード FROM T_植物_断面調査票1_3 ORDER BY rowid")),
              QueryRows(db->master(), QStringLiteral("SELECT 植生階層コード FROM 植生階層マスタ")));
    // the notice names the later sheets, none of those the run wrote
    const QStringList pending = PendingHensyuSheets();
    EXPECT_TRUE(pending.contains(QStringLiteral("植物_断面調査票1_2")));
    EXPECT_FALSE(pending.contains(QStringLiteral("植物_護岸等調査票_2")));
    EXPECT_FALSE(pending.contains(QStringLiteral("植物_断面調査票1_3")));
}

INSTANTIATE_TEST_SUITE_P(Editions, BaseMapEditTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
