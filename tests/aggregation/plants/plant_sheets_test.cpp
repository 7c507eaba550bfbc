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
    ASSERT_EQ(names.size(), 2);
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
                  QStringList{g.調査管理番号 + u'|' + g.ダム名 + QStringLiteral("|2015.06.05|自生地")});
    } else {
        EXPECT_EQ(count(QStringLiteral("T_植物_重要な位置情報")), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, PlantSheetsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace plant_sheets
}  // namespace fendle::test
