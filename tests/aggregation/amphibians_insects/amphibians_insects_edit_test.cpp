// The amphibian, reptile and mammal dispatcher and the insect dispatcher over
// the sample survey in both editions: their steps per edition, the trap,
// field-sign and insect sheets as the report sheets read them, a failing first
// sheet stopping the run before the field-sign sheets, and the notice naming
// only the sheets later work builds.

#include "aggregation/core/SampleGroupEditFixture.h"

namespace fendle::test {
namespace {

TEST(AmphibianInsectDispatchers, StepsOfEachEdition)
{
    const QStringList trap = {"Hensyu_All_TikuIchizu", "Hensyu_RyoT_Genticyosa1_1", "Hensyu_RyoT_Genticyosa1_2",
                              "Hensyu_RyoT_Genticyosa1_3", "Hensyu_RyoT_Genticyosa1_4"};
    const QStringList sign = {"Hensyu_RyoF_Genticyosa1_1", "Hensyu_RyoF_Genticyosa1_2", "Hensyu_RyoF_Genticyosa1_3"};
    const QStringList lists = {"Hensyu_Ryo_HyohonKanri", "Hensyu_Ryo_CyosaJissiJyokyo1", "Hensyu_Ryo_CyosaJissiJyokyo2",
                               "Hensyu_Ryo_CyosaJissiJyokyo3"};
    EXPECT_EQ(HensyuChainNames(RyoMainSteps(), false),
              trap + QStringList{"Hensyu_RyoT_Genticyosa2"} + sign + QStringList{"Hensyu_RyoF_Genticyosa2"} + lists);
    EXPECT_EQ(HensyuChainNames(RyoMainSteps(), true), trap + QStringList{"Hensyu_RyoT_Genticyosa2_Dam"} + sign +
                                                          QStringList{"Hensyu_RyoF_Genticyosa2_Dam"} + lists +
                                                          QStringList{"Hensyu_Ryo_JyuyoItiJyoho"});

    const QStringList head = {"Hensyu_All_TikuIchizu", "Hensyu_Kon_Genticyosa1", "Hensyu_Kon_Genticyosa2", "Hensyu_Kon_Genticyosa3"};
    const QStringList tail = {"Hensyu_Kon_HyohonKanri", "Hensyu_Kon_CyosaJissiJyokyo1", "Hensyu_Kon_CyosaJissiJyokyo2",
                              "Hensyu_Kon_CyosaJissiJyokyo3", "Hensyu_Kon_DoteiKekka"};
    EXPECT_EQ(HensyuChainNames(KonMainSteps(), false), head + QStringList{"Hensyu_Kon_Genticyosa_2"} + tail);
    EXPECT_EQ(HensyuChainNames(KonMainSteps(), true),
              head + QStringList{"Hensyu_Kon_Genticyosa_2_Dam"} + tail + QStringList{"Hensyu_Kon_JyuyoItiJyoho"});
}

class AmphibianEditTest : public SampleGroupEditTest {
protected:
    AmphibianEditTest() : SampleGroupEditTest(kBunyaRyohaho, 1) {}
};

TEST_P(AmphibianEditTest, TheSampleFillsTheTrapAndFieldSignSheets)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    // the districts: side 1 of the bank fields under the sheet's names, no second crossing facility
    const QStringList districts = rows(QStringLiteral("T_両爬哺_トラップ法調査票_1"),
                                       QStringLiteral("地区番号, 堤外池の有無1, 堤外池の面積1, 堤外横断施設2"));
    ASSERT_EQ(districts.size(), 2);
    EXPECT_TRUE(districts[0].startsWith(QStringLiteral("A-1|"))) << districts[0].toStdString();
    if (!dam()) {
        EXPECT_TRUE(districts[0].contains(QStringLiteral("|120|"))) << districts[0].toStdString();
    }
    EXPECT_TRUE(districts[0].endsWith(QStringLiteral("|<null>")));
    EXPECT_EQ(rows(QStringLiteral("T_両爬哺_目撃法フィールドサイン法等調査票1"), QStringLiteral("地区番号")),
              (QStringList{QStringLiteral("A-1"), QStringLiteral("A-2")}));
    // the trap rounds, the placements by name ("その他" text at code 99), the captures with their trap
    EXPECT_EQ(rows(QStringLiteral("T_両爬哺_トラップ法調査票_2"), QStringLiteral("調査地区, 調査回")),
              (QStringList{QStringLiteral("1|1"), QStringLiteral("2|1")}));
    const QStringList placements = rows(QStringLiteral("T_両爬哺_トラップ法調査票_3"), QStringLiteral("調査回, トラップ箇所番号, トラップ種類, 環境, 設置数"));
    ASSERT_EQ(placements.size(), 3);
    EXPECT_TRUE(placements[0].startsWith(QStringLiteral("1|1|シャーマントラップ|"))) << placements[0].toStdString();
    EXPECT_TRUE(placements[1].startsWith(QStringLiteral("1|2|手製箱わな|"))) << placements[1].toStdString();
    const QStringList captures = rows(QStringLiteral("T_両爬哺_トラップ法調査票_4"), QStringLiteral("種名, トラップ箇所番号, トラップ種類, 性別"));
    ASSERT_EQ(captures.size(), 3);
    EXPECT_EQ(captures[0], QStringLiteral("アカネズミ|1|シャーマントラップ|オス"));
    // the field-sign records with their observation names
    const QStringList records = rows(QStringLiteral("T_両爬哺_目撃法フィールドサイン法等調査票3"), QStringLiteral("調査回, 種名, 確認方法, 個体数"),
                                     QStringLiteral("出力順"));
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[0], QStringLiteral("1|ホンドタヌキ|足跡|2"));
    EXPECT_EQ(count(QStringLiteral("T_両爬哺_調査実施状況一覧表_3")), 3);
    const QStringList pending = PendingHensyuSheets();
    EXPECT_TRUE(pending.contains(dam() ? QStringLiteral("両爬哺_トラップ法調査票2_ダム湖") : QStringLiteral("両爬哺_トラップ法調査票2")));
    EXPECT_FALSE(pending.contains(QStringLiteral("両爬哺_トラップ法調査票_1")));
}

// A failure in step 2 gives -1 before any field-sign sheet is written.
TEST_P(AmphibianEditTest, AFailedFirstSheetStopsTheRunBeforeTheFieldSignSheets)
{
    ASSERT_EQ(collect(), 1);
    const QStringList before = snapshot({QStringLiteral("T_両爬哺_")});
    QStringList ran;
    recordSteps(RyoMainSteps(), ran);
    agg().Execute(QStringLiteral("DROP VIEW [Q_両爬哺_トラップ法調査票1_1]"));
    agg().Execute(QStringLiteral("DROP VIEW [Q_両爬輔_目撃法フィールドサイン法調査票1_1]"));
    ScriptedMessages boxes;
    EXPECT_EQ(edit(), -1);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("Hensyu_All_TikuIchizu"), QStringLiteral("Hensyu_RyoT_Genticyosa1_1")}));
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("Error: [Q_両爬哺_トラップ法調査票1_1]のOpenに失敗しました。 <Hensyu_RyoT_Genticyosa1_1>")));
    EXPECT_EQ(snapshot({QStringLiteral("T_両爬哺_")}), before);
}

class InsectEditTest : public SampleGroupEditTest {
protected:
    InsectEditTest() : SampleGroupEditTest(kBunyaInsect, 1) {}
};

TEST_P(InsectEditTest, TheSampleFillsTheFieldSheetsAndStatusLists)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(rows(QStringLiteral("T_昆虫_現地調査票_1"), QStringLiteral("地区番号, 堤外横断施設2")),
              (QStringList{QStringLiteral("A-1|<null>"), QStringLiteral("A-2|<null>")}));
    EXPECT_EQ(rows(QStringLiteral("T_昆虫_現地調査票_2"), QStringLiteral("調査地区, 調査回")),
              (QStringList{QStringLiteral("1|1"), QStringLiteral("1|2"), QStringLiteral("2|1")}));
    // the status list of the districts with the equipment rows naming them
    const QStringList status = rows(QStringLiteral("T_昆虫_調査実施状況一覧表_1"), QStringLiteral("地区番号, ダム湖環境エリア区分, 調査方法No"));
    ASSERT_EQ(status.size(), 2);
    if (dam()) {
        EXPECT_NE(status[0].section(u'|', 1, 1), QStringLiteral("<null>")) << "the district's dam-lake area";
    }
    EXPECT_EQ(count(QStringLiteral("T_昆虫_調査実施状況一覧表_3")), 3);
    const QStringList pending = PendingHensyuSheets();
    EXPECT_TRUE(pending.contains(QStringLiteral("昆虫_現地調査票_3")));
    EXPECT_EQ(pending.contains(QStringLiteral("昆虫_重要な位置情報")), dam());
    EXPECT_FALSE(pending.contains(QStringLiteral("昆虫_現地調査票_1")));
}

INSTANTIATE_TEST_SUITE_P(Editions, AmphibianEditTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });
INSTANTIATE_TEST_SUITE_P(Editions, InsectEditTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
