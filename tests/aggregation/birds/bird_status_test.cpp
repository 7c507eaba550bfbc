// The bird period sheet of the survey-status list (dam edition) over the
// sample survey's bird project, after the aggregation run, read back from
// the output file; the river edition writes none.

#include "aggregation/core/SampleGroupEditFixture.h"

#include <QRegularExpression>

namespace fendle::test {
namespace bird_status {

class BirdStatusTest : public SampleGroupEditTest {
protected:
    BirdStatusTest() : SampleGroupEditTest(kBunyaBird, 1) {}
};

TEST_P(BirdStatusTest, PeriodsWithTheirDistrictsAndEquipment)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    const QString table = QStringLiteral("T_鳥類_調査実施状況一覧表_2");
    if (!dam()) {
        EXPECT_EQ(count(table), 0) << "the river edition has no bird period sheet";
        return;
    }
    // 調査年月日1 is the period's text; the districts of the period's rounds
    const QStringList periods = QueryRows(agg(), QStringLiteral("SELECT 調査回, 季節, 時期 FROM T_鳥類時期設定 WHERE 業務コード = ? ORDER BY 調査回"),
                                          {Value(project.code)});
    ASSERT_EQ(periods.size(), 2);
    EXPECT_EQ(rows(table, QStringLiteral("調査回, 季節, 調査年月日1, 地区番号")),
              (QStringList{periods[0] + QStringLiteral("|D-1,D-2,D-3"), periods[1] + QStringLiteral("|D-2")}));
    // the equipment entries whose round list names the period, as sheet 3 lists them
    const QStringList equipment = rows(QStringLiteral("T_鳥類_調査実施状況一覧表_3"), QStringLiteral("整列番号, 調査回"));
    for (const char* round : {"1", "2"}) {
        QStringList expected;
        for (const QString& e : equipment)
            if (e.section(u'|', 1).split(QRegularExpression(QStringLiteral("[、,，]"))).contains(QString::fromUtf8(round)))
                expected << e.section(u'|', 0, 0);
        EXPECT_EQ(rows(table, QStringLiteral("調査方法No"), QStringLiteral("出力順")).value(QString::fromUtf8(round).toInt() - 1),
                  expected.join(u','))
            << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, BirdStatusTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace bird_status
}  // namespace fendle::test
