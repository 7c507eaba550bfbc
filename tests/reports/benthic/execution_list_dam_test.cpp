// The dam edition's survey execution list (現地調査 12) over the dam sample's
// benthic project aggregated by the run: the districts with their reservoir
// areas, the rounds in round order with their dates, the methods.

#include "reports/benthic/BenthicReportFixture.h"

namespace fendle::test {
namespace execution_list_dam_test {

// Reads the expected rows from the three output tables first, then runs the report, reopens the
// saved workbook and compares its cells with those rows by position.
const QString kSheet = U("調査実施状況一覧表");
const QString kT = U("T_底生動物_調査実施状況一覧表_");

class BenthicExecutionListDamTest : public BenthicReportTest {};

TEST_F(BenthicExecutionListDamTest, TheSamplesDistrictsRoundsAndMethods)
{
    start(SampleEdition::Dam);
    // Each row comes back as one string with its fields joined by '|', so the SELECT's column
    // order fixes the section indexes used below, and its ORDER BY must match the printed order.
    const QStringList districts = rowsOf(U("SELECT ダム湖環境エリア区分, 地区番号, 地区名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(kT + U("1")));
    const QStringList rounds = rowsOf(U("SELECT 調査回, 季節 FROM [%1] WHERE 業務コード=? ORDER BY 調査回").arg(kT + U("2")));
    const QStringList methods = rowsOf(U("SELECT 調査方法, 構造 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(kT + U("3")));
    ASSERT_FALSE(districts.isEmpty());
    ASSERT_FALSE(rounds.isEmpty());
    // Ten rows is the most the compared blocks can hold: districts from row 6 end at 15, before
    // the rounds at 18, which end at 27, before the methods at 30.
    ASSERT_LE(districts.size(), 10);
    ASSERT_LE(rounds.size(), 10);
    ASSERT_LE(methods.size(), 10);
    for (const QString& d : districts) EXPECT_FALSE(d.section(u'|', 0, 0).isEmpty()) << "the run keeps the reservoir area: " << d.toStdString();
    label = U("sample");
    const QString path = run(1, 12, kSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kSheet);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(2, 7), ReportLib.KihonData.ダム名);
    for (int i = 0; i < districts.size(); ++i) {
        // The second district (i = 1) is looked up in row 7.
        EXPECT_EQ(ws->text(6 + i, 1), districts[i].section(u'|', 0, 0)) << i;
        EXPECT_EQ(ws->text(6 + i, 3), districts[i].section(u'|', 1, 1)) << i;
        EXPECT_EQ(ws->text(6 + i, 4), districts[i].section(u'|', 2, 2)) << i;
    }
    for (int i = 0; i < rounds.size(); ++i) {
        EXPECT_EQ(ws->text(18 + i, 1), rounds[i].section(u'|', 0, 0)) << i;
        EXPECT_TRUE(ws->text(18 + i, 3).startsWith(U("2026年"))) << i;
    }
    // A tenth method would land on row 39, the last row of the print area checked next.
    for (int i = 0; i < methods.size(); ++i) EXPECT_EQ(ws->text(30 + i, 2), methods[i].section(u'|', 0, 0)) << i;
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$J$39"));
    expectPrintedPages(path, 1);
}

}  // namespace execution_list_dam_test
}  // namespace fendle::test
