// The base-map dispatcher over the base-map project of the sample survey in
// both editions: its steps per edition, the water-area and structure sheets,
// the cross-section and composition copies and the vegetation layers as the
// report sheets read them, the notice naming only the sheets later work
// builds, the three header-row sheets and the frames of the two
// vegetation-area families.

#include "aggregation/core/SampleGroupEditFixture.h"

#include "aggregation/core/CommonSheets.h"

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
}

// One header row per project in each header-row table, also after a rerun and
// for a project without survey rows; the dam edition leaves the river
// edition's base map alone and the reverse.
TEST_P(BaseMapEditTest, HeaderRowsHoldOneRowPerProject)
{
    const QString own = dam() ? QStringLiteral("T_植物_ダム湖環境基図") : QStringLiteral("T_植物_河川環境基図");
    const QString other = dam() ? QStringLiteral("T_植物_河川環境基図") : QStringLiteral("T_植物_ダム湖環境基図");
    out().Execute(QStringLiteral("INSERT INTO [%1] (業務コード, 出力順, KNo) VALUES (?, 7, '他の版')").arg(other), {Value(project.code)});
    out().Execute(QStringLiteral("INSERT INTO T_植生図 (業務コード, 出力順, KNo) VALUES (?, 1, '前回'), (?, 2, '前回'), (?, 3, '前回')"),
                  {Value(project.code), Value(project.code), Value(project.code)});
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    const GyomuInfo g = HensyuHeaderRecord();
    const QString year = QString::number(g.調査年度);
    const QString headerRow = u'1' + QStringLiteral("|") + project.kanri + u'|' + g.地整名 + u'|' + g.事務所名 + u'|' + g.水系名 + u'|';
    EXPECT_EQ(rows(own, QStringLiteral("出力順, KNo, 地方整備局等名, 事務所等名, 水系名, %1, 調査年度").arg(dam() ? "ダム名" : "河川名")),
              QStringList{headerRow + (dam() ? g.ダム名 : g.河川名) + u'|' + year});
    // the two other sheets take the dam name in both editions
    for (const char* t : {"T_河床型及び水辺環境分布図", "T_植生図"})
        EXPECT_EQ(rows(QString::fromUtf8(t), QStringLiteral("出力順, KNo, 地方整備局等名, 事務所等名, 水系名, ダム名, 調査年度")),
                  QStringList{headerRow + g.ダム名 + u'|' + year})
            << t;
    EXPECT_EQ(rows(other, QStringLiteral("出力順, KNo")), QStringList{QStringLiteral("7|他の版")});
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(count(own), 1);
    EXPECT_EQ(count(QStringLiteral("T_植生図")), 1);

    // a project without a survey row gets its rows too; a cancel leaves its surplus
    release();
    ASSERT_TRUE(OutDBOpen());
    const int32_t empty = project.code + 1000;
    out().Execute(QStringLiteral("INSERT INTO T_植生図 (業務コード, 出力順) VALUES (?, 1), (?, 2)"), {Value(empty), Value(empty)});
    EXPECT_EQ(Hensyu_Kizu_MizubeKankyo_Bunpuzu(empty), 1);
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 出力順, KNo FROM T_河床型及び水辺環境分布図 WHERE 業務コード = ?"), {Value(empty)}),
              QStringList{u'1' + QStringLiteral("|") + project.kanri});
    ProgressCancelled = true;
    EXPECT_EQ(Hensyu_Kizu_Syokuseizu(empty), 0);
    ProgressCancelled = false;
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("[キャンセル]ボタンが押されました。 <Hensyu_Kizu_Syokuseizu>")));
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 出力順 FROM T_植生図 WHERE 業務コード = ? ORDER BY 出力順"), {Value(empty)}),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(boxes.count(), 0);
}

// The frames of the vegetation-area families (river edition): each table of
// the family emptied of the project's rows, then its part run with the list
// the three parts share, then its completion line; a part's 0 or -1 ends the
// frame; an error below it gives its box and -1. The dam edition runs neither.
TEST_P(BaseMapEditTest, TheVegetationAreaFramesEmptyAndRunTheirParts)
{
    const QStringList tables = {"T_植物_区間別植生面積変動状況一覧表_1", "T_植物_区間別植生面積変動状況一覧表_2",
                                "T_植物_区間別植生面積変動状況一覧表_3", "T_植物_1kmピッチ植生面積集計一覧表_1",
                                "T_植物_1kmピッチ植生面積集計一覧表_2", "T_植物_1kmピッチ植生面積集計一覧表_3"};
    for (const QString& t : tables)
        out().Execute(QStringLiteral("INSERT INTO [%1] (業務コード, 出力順) VALUES (?, 99), (?, 98)").arg(t),
                      {Value(project.code), Value(project.code + 1)});
    QStringList calls;
    for (int k = 0; k < 3; ++k) {
        KukanMensekiParts()[static_cast<size_t>(k)].run = [&, k](int32_t code, const QString& table, KukanList& sections) {
            // the table is empty for the project when its part runs
            calls << table + u'/' + QString::number(count(table)) + u'/' + QString::number(sections.size());
            if (k == 0) sections.push_back(KukanEntry{});
            out().Execute(QStringLiteral("INSERT INTO [%1] (業務コード, 出力順) VALUES (?, ?)").arg(table), {Value(code), Value(k + 1)});
            return 1;
        };
        OnekmPitchParts()[static_cast<size_t>(k)].run = [&](int32_t, const QString& table, LeveeClassList& levees) {
            calls << table + u'/' + QString::number(levees.size()) + u'/' + QString::number(levees.back().堤防区分コード);
            return 1;
        };
    }
    ASSERT_NE(MsgFrm::Open(nullptr), nullptr);
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    if (dam()) {
        EXPECT_TRUE(calls.isEmpty());
        for (const QString& t : tables) EXPECT_EQ(rows(t, QStringLiteral("出力順")), QStringList{QStringLiteral("99")}) << t.toStdString();
        return;
    }
    EXPECT_EQ(calls, (QStringList{tables[0] + QStringLiteral("/0/0"), tables[1] + QStringLiteral("/0/1"), tables[2] + QStringLiteral("/0/1"),
                                  tables[3] + QStringLiteral("/2/2"), tables[4] + QStringLiteral("/2/2"), tables[5] + QStringLiteral("/2/2")}));
    EXPECT_EQ(rows(tables[1], QStringLiteral("出力順")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(rows(tables[4], QStringLiteral("出力順")), QStringList()) << "emptied for the project";
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 出力順 FROM [%1] WHERE 業務コード = ?").arg(tables[4]), {Value(project.code + 1)}),
              QStringList{QStringLiteral("98")}) << "another project's rows stay";
    for (const QString& t : tables) EXPECT_EQ(ProgressLines().filter(QStringLiteral(" : 《") + t + QStringLiteral("》 出力完了")).size(), 1);

    // a cancel in the interval list leaves the 1 km list unrun: 0, all rolled back
    const QStringList before = snapshot({QStringLiteral("T_植物_")});
    QStringList ran;
    recordSteps(KizuMainSteps(), ran);
    KukanMensekiParts()[1].run = [](int32_t, const QString&, KukanList&) {
        ProgressCancelled = true;
        return 0;
    };
    ASSERT_EQ(collect(), 1);
    EXPECT_EQ(edit(), 0);
    ProgressCancelled = false;
    EXPECT_EQ(ran.last(), QStringLiteral("Hensyu_Kizu_KukanMenseki"));
    EXPECT_EQ(snapshot({QStringLiteral("T_植物_")}), before);

    // an error below a frame: its box, -1, the output as it was
    ScriptedMessages boxes;
    KukanMensekiParts()[1].run = [](int32_t, const QString&, KukanList&) -> int { throw VbError(6, QStringLiteral("オーバーフローしました。")); };
    ASSERT_EQ(collect(), 1);
    EXPECT_EQ(edit(), -1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("<Hensyu_Kizu_KukanMenseki>"))) << boxes.last().text.toStdString();
    EXPECT_EQ(snapshot({QStringLiteral("T_植物_")}), before);
}

INSTANTIATE_TEST_SUITE_P(Editions, BaseMapEditTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
