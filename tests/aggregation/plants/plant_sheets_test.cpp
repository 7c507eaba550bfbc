// The flora project's survey-status period sheet, specimen list and (dam
// edition) important locations over the sample survey in both editions,
// after the aggregation run, read back from the output file.

#include "aggregation/core/SampleGroupEditFixture.h"

#include "aggregation/core/CommonSheets.h"

namespace fendle::test {
namespace plant_sheets {

class PlantSheetsTest : public SampleGroupEditTest {
protected:
    PlantSheetsTest() : SampleGroupEditTest(kBunyaPlant, 1) {}
};

TEST_P(PlantSheetsTest, PeriodsSpecimensAndImportantLocations)
{
    ASSERT_EQ(collect(), 1);
    // a period without rounds
    agg().Execute(QStringLiteral("INSERT INTO T_植物時期設定 (業務コード, 調査回, 季節コード, 調査時期) VALUES (?, 3, 4, '冬')"),
                  {Value(project.code)});
    // the dam sample enters one important location; the river edition's copy gets one
    if (!dam())
        agg().Execute(QStringLiteral("INSERT INTO T_重要な位置情報 (業務コード, GISリンクキー, 調査年月日, 表題, 整列番号) VALUES "
                                     "(?, 'K1', '2015-06-05 00:00:00', '自生地', 1)"),
                      {Value(project.code)});
    // specimens: a species of district 1, a genus of district 2 whose number
    // has an apostrophe, one without codes
    agg().Execute(QStringLiteral("UPDATE T_植物相地区 SET 地区番号 = 'P''2' WHERE 業務コード = ? AND 調査地区 = 2"), {Value(project.code)});
    const QStringList reed = QueryRows(agg(), QStringLiteral("SELECT DISTINCT 種コード FROM T_植物相結果 WHERE 業務コード = ? AND 種名 = 'タコノアシ'"),
                                       {Value(project.code)});
    ASSERT_EQ(reed.size(), 1);
    agg().Execute(QStringLiteral("INSERT INTO T_植物標本管理表 (業務コード, 整列番号, 目録階層コード, 種コード, 種名, 地区番号, 調査地区, 標本番号, 保管場所) VALUES "
                                 "(?, 1, 0, ?, 'タコノアシ', 'P-1', 1, 'S-1', '標本庫A'), (?, 2, 1, 18000034, 'ヨシ属', 'P''2', 2, 'S-2', NULL), "
                                 "(?, 3, NULL, NULL, '不明', 'P-1', 1, 'S-3', NULL)"),
                  {Value(project.code), Value(reed[0].toInt()), Value(project.code), Value(project.code)});
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(rows(QStringLiteral("T_植物_調査実施状況一覧表_2"), QStringLiteral("調査回, 調査時期, 地区番号")).mid(2),
              QStringList{QStringLiteral("3|冬|")});
    EXPECT_EQ(rows(QStringLiteral("T_植物_調査実施状況一覧表_2"), QStringLiteral("調査回, 地区番号")).mid(0, 2),
              (QStringList{QStringLiteral("1|P-1,P'2"), QStringLiteral("2|P-1,P'2")}));

    const QStringList names = QueryRows(agg(), QStringLiteral("SELECT 地区名 FROM T_植物相地区 WHERE 業務コード = ? ORDER BY 調査地区"), {Value(project.code)});
    ASSERT_EQ(names.size(), dam() ? 2 : 3);  // the river edition's third district has no round
    const GyomuInfo g = HensyuHeaderRecord();
    const QString dam_ = dam() ? g.ダム名 : QStringLiteral("<null>");
    const QStringList specimens = rows(QStringLiteral("T_植物_標本管理一覧表"), QStringLiteral("標本番号, 水系名, ダム名, 地区名, 学名, 科名_和名, 保管場所"));
    ASSERT_EQ(specimens.size(), 3);
    EXPECT_TRUE(specimens[0].startsWith(QStringLiteral("S-1|") + g.水系名 + u'|' + dam_ + u'|' + names[0] + u'|')) << specimens[0].toStdString();
    EXPECT_TRUE(specimens[0].endsWith(QStringLiteral("|標本庫A"))) << specimens[0].toStdString();
    EXPECT_FALSE(specimens[0].section(u'|', 4, 4).isEmpty()) << "the species' scientific name";
    EXPECT_EQ(specimens[1], QStringLiteral("S-2|") + g.水系名 + u'|' + dam_ + u'|' + names[1] + QStringLiteral("|Phragmites sp.|イネ科|<null>"));
    EXPECT_EQ(specimens[2], QStringLiteral("S-3|") + g.水系名 + u'|' + dam_ + u'|' + names[0] + QStringLiteral("|||<null>"));

    if (dam()) {
        EXPECT_EQ(rows(QStringLiteral("T_植物_重要な位置情報"), QStringLiteral("KNo, ダム名, 確認日, 表題")),
                  QStringList{g.調査管理番号 + u'|' + g.ダム名 + QStringLiteral("|2026.06.12|タコノアシの自生地")});
    } else {
        EXPECT_EQ(count(QStringLiteral("T_植物_重要な位置情報")), 0);
    }
}

// Field survey sheet 2 of the edition and both status sheets 2 as they print:
// the date range, ☆, the distance range, the gradient, the bank (code 99
// without text: "その他" on sheet 2, Null on the status sheets), the times.
TEST_P(PlantSheetsTest, FieldSheetTwoAndTheStatusSheetsTwo)
{
    ASSERT_EQ(collect(), 1);
    const SqlParams code{Value(project.code)};
    agg().Execute(QStringLiteral("UPDATE T_植物相地区 SET 距離1 = 12.5, 距離2 = 13, 河床勾配 = 250, 総合調査地区 = -1 WHERE 業務コード = ? AND 調査地区 = 1"), code);
    agg().Execute(QStringLiteral("UPDATE T_植物相地区 SET 左右岸コード = 99, 位置その他 = NULL, 総合調査地区 = 0, 河床勾配 = 0 WHERE 業務コード = ? AND 調査地区 = 2"), code);
    agg().Execute(QStringLiteral("UPDATE T_植物相回 SET 調査年月日1 = '2015/06/01', 調査年月日2 = '2015/06/03', 調査時刻1 = '9:05' "
                                 "WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1"),
                  code);
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    const GyomuInfo g = HensyuHeaderRecord();
    if (dam()) {
        const QString t = QStringLiteral("T_植物_現地調査票2_ダム湖");
        EXPECT_EQ(rows(t, QStringLiteral("KNo, ダム名, 調査年月日, 調査開始時刻"), QStringLiteral("出力順")).value(0),
                  g.調査管理番号 + u'|' + g.ダム名 + QStringLiteral("|2015年6月1日～6月3日|09:05"));
        EXPECT_TRUE(rows(t, QStringLiteral("天候")).contains(QStringLiteral("霧雨")));
        EXPECT_EQ(count(QStringLiteral("T_植物_現地調査票2")), 0);
    } else {
        const QString t = QStringLiteral("T_植物_現地調査票2");
        const QStringList sheet = rows(t, QStringLiteral("調査地区, 調査回, 河川名, 調査年月日, 総合調査地区, 距離, 河床勾配, 位置"));
        ASSERT_EQ(sheet.size(), 4);
        EXPECT_EQ(sheet[0], QStringLiteral("1|1|") + g.河川名 + QStringLiteral("|2015年6月1日～6月3日|☆|12.5～13|1/250|左岸"));
        EXPECT_TRUE(sheet[2].startsWith(QStringLiteral("2|1|"))) << sheet[2].toStdString();
        // no ☆, the sample's distances, gradient 0 as nothing, the bank "その他"
        EXPECT_TRUE(sheet[2].endsWith(QStringLiteral("||1～2||その他"))) << sheet[2].toStdString();
        EXPECT_EQ(count(QStringLiteral("T_植物_現地調査票2_ダム湖")), 0);
    }
    // the status sheets: 河川名 in both editions (they have no ダム名), district 2's bank Null;
    // the important one lists the rounds of the sample's important species
    // (タコノアシ in 1-1, カワラノギク in 2-1)
    const QStringList important = rows(QStringLiteral("T_植物_重要種確認状況調査票2"), QStringLiteral("調査地区, 調査回, 河川名, 距離, 位置"));
    const QStringList importantRounds =
        QueryRows(agg(), QStringLiteral("SELECT DISTINCT r.調査地区, r.調査回 FROM T_植物相結果 r INNER JOIN T_重要種一覧表 l ON l.業務コード = r.業務コード "
                                        "AND l.種コード = r.種コード WHERE r.業務コード = ? ORDER BY r.調査地区, r.調査回"),
                  code);
    EXPECT_EQ(importantRounds, (QStringList{QStringLiteral("1|1"), QStringLiteral("2|1")}));
    ASSERT_EQ(important.size(), 2);
    // (the dam edition's districts have no bank)
    EXPECT_EQ(important[0], QStringLiteral("1|1|") + g.河川名 + QStringLiteral("|12.5～13|") + (dam() ? QString() : QStringLiteral("左岸")));
    EXPECT_TRUE(important[1].startsWith(QStringLiteral("2|1|")));
    EXPECT_TRUE(important[1].endsWith(QStringLiteral("|<null>"))) << important[1].toStdString();
    const QStringList alien = rows(QStringLiteral("T_植物_特定外来生物確認状況調査票2"), QStringLiteral("調査地区, 調査回, 河川名, 調査年月日"));
    const QStringList alienRounds = QueryRows(agg(), QStringLiteral("SELECT DISTINCT 調査地区, 調査回 FROM T_植物相結果 WHERE 業務コード = ? AND 種名 = 'アレチウリ' "
                                                                    "ORDER BY 調査地区, 調査回"),
                                              code);
    ASSERT_EQ(alien.size(), alienRounds.size());
    ASSERT_FALSE(alien.isEmpty());
    for (int i = 0; i < alien.size(); ++i) EXPECT_TRUE(alien[i].startsWith(alienRounds[i] + u'|' + g.河川名 + u'|')) << alien[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, PlantSheetsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace plant_sheets
}  // namespace fendle::test
