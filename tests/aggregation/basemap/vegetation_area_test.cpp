// The vegetation-area tables of the sample survey's base-map project (river
// edition) as the sample entered them: areas at 29.0 km left bank (among them
// the community the user registered), points at 29.5 km right bank, at
// 30.0 km (a section boundary) and at 45.2 km right bank only, a point of
// levee class 2, a point on the second river 豊平川, previous-survey areas
// (one community only there, on the right bank) and a third section without
// areas; then a previous-survey area on a bank other than 1 and 2, which the
// area window does not offer, set in the copies between the collect and the
// edit phase.

#include "aggregation/core/SampleGroupEditFixture.h"

#include "aggregation/basemap/VegetationAreaTables.h"

namespace fendle::test {
namespace vegetation_area_test {

const QString kSection = QStringLiteral("T_植物_区間別植生面積変動状況一覧表_");
const QString kPitch = QStringLiteral("T_植物_1kmピッチ植生面積集計一覧表_");

TEST(VegetationAreaTexts, StretchLabels)
{
    const struct {
        const char *code, *label;
    } cases[] = {{"12", "12～13km"}, {"0", "0～1km"}, {"29", "29～30km"}, {"99", "99～100km"}};
    for (const auto& c : cases) EXPECT_EQ(PitchStretchLabel(QString::fromUtf8(c.code)), QString::fromUtf8(c.label));
}

class VegetationAreaTest : public SampleGroupEditTest {
protected:
    VegetationAreaTest() : SampleGroupEditTest(kBunyaPlant, kSyubetuKihonzu) {}
    QStringList table(const QString& stem, int n, const QString& columns, const QString& order)
    {
        return rows(stem + QString::number(n), columns, order);
    }
    void addCases()
    {
        agg().Execute(QStringLiteral("INSERT INTO [T_植生前回面積] (業務コード, 河川コード, 河川名, 距離, 左右岸コード, 堤防区分コード, 植生群落コード, 面積) "
                                     "VALUES (?, 810101, '石狩川', 29.0, 3, 1, 1003, 0.25)"),
                      {Value(project.code)});
    }
    // The code of the community the sample registered.
    QString addedCode()
    {
        return QString::number(SampleAddedCommunityCode(db->input()));
    }
};

TEST_P(VegetationAreaTest, TheAreasOfEachSectionAndStretch)
{
    ScriptedMessages boxes;
    ASSERT_EQ(collect(), 1);
    addCases();
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    const QString c = addedCode(), n = SampleAddedCommunityName();
    ASSERT_NE(c, QStringLiteral("0"));

    // sections; the third has no areas: no class and no area rows
    EXPECT_EQ(table(kSection, 1, QStringLiteral("出力順, 河川名, 距離1, 距離2, 河川環境横断区分コード, 河川環境横断区分"), QStringLiteral("出力順")),
              (QStringList{QStringLiteral("1|石狩川|0|30|6|下流区間"), QStringLiteral("2|石狩川|30|100|7|中流区間"),
                           QStringLiteral("3|石狩川|100|120|8|上流区間")}));
    EXPECT_EQ(table(kSection, 2, QStringLiteral("河川環境横断区分コード, 出力順, 植生基本分類コード, 植生基本分類"), QStringLiteral("rowid")),
              (QStringList{QStringLiteral("6|1|1|沈水植物群落"), QStringLiteral("6|2|2|浮葉植物群落"), QStringLiteral("7|1|2|浮葉植物群落")}));
    // 30.0 km counts only in the middle section; 出力順 restarts per section
    const QString areas = QStringLiteral("河川環境横断区分コード, 出力順, 分類, 植生基本分類コード, 植生群落コード, 植生群落, "
                                         "ROUND(左岸1, 3), ROUND(右岸1, 3), ROUND(合計1, 3), ROUND(左岸2, 3), ROUND(右岸2, 3), "
                                         "ROUND(合計2, 3), ROUND(左岸3, 3), ROUND(右岸3, 3), ROUND(合計3, 3), 特記事項");
    EXPECT_EQ(table(kSection, 3, areas, QStringLiteral("rowid")),
              (QStringList{
                  QStringLiteral("6|1|1|1|1001|エビモ群落|0.55|0.5|1.05|0.3|0|0.3|0.25|0.5|0.75|"),
                  // only in the previous survey, on banks 2 and 3: both counted right
                  QStringLiteral("6|2|1|1|1003|セキショウモ群落|0|0|0|0|0.5|0.5|0|-0.5|-0.5|"),
                  // the community the user registered: the name given it
                  QStringLiteral("6|3|1|1|") + c + u'|' + n + QStringLiteral("|0.1|0|0.1|0|0|0|0.1|0|0.1|"),
                  QStringLiteral("6|4|2|1|0|小計|0.65|0.5|1.15|0.3|0.5|0.8|0.35|0|0.35|"),
                  QStringLiteral("6|5|1|2|2001|ヒシ群落|1.2|0|1.2|0|0|0|1.2|0|1.2|"),
                  QStringLiteral("6|6|1|2|2002|アサザ群落|0|0|0|0|0|0|0|0|0|"),
                  QStringLiteral("6|7|2|2|0|小計|1.2|0|1.2|0|0|0|1.2|0|1.2|"),
                  QStringLiteral("6|8|3|0|0|合計|1.85|0.5|2.35|0.3|0.5|0.8|1.55|0|1.55|"),
                  QStringLiteral("7|1|1|2|2001|ヒシ群落|0.8|0|0.8|0|0|0|0.8|0|0.8|"),
                  QStringLiteral("7|2|1|2|2003|ガガブタ群落|0|0.6|0.6|0|0|0|0|0.6|0.6|"),
                  QStringLiteral("7|3|2|2|0|小計|0.8|0.6|1.4|0|0|0|0.8|0.6|1.4|"),
                  QStringLiteral("7|4|3|0|0|合計|0.8|0.6|1.4|0|0|0|0.8|0.6|1.4|")}));

    // 1 km pitch: communities per levee class (出力順 from 1 in each), names and display codes
    EXPECT_EQ(table(kPitch, 1, QStringLiteral("堤防区分コード, 出力順, 植生基本分類, 植生群落コード, 植生群落, 区分番号"),
                    QStringLiteral("堤防区分コード, 出力順")),
              (QStringList{QStringLiteral("1|1|沈水植物群落|1001|エビモ群落|01001"), QStringLiteral("1|2|沈水植物群落|") + c + u'|' + n + u'|',
                           QStringLiteral("1|3|浮葉植物群落|2001|ヒシ群落|02001"), QStringLiteral("1|4|浮葉植物群落|2002|アサザ群落|02002"),
                           QStringLiteral("1|5|浮葉植物群落|2003|ガガブタ群落|02003"), QStringLiteral("2|1|沈水植物群落|1001|エビモ群落|01001")}));
    // rivers with their totals ("合計", 距離コード 0) and stretches in kilometre order
    EXPECT_EQ(table(kPitch, 2, QStringLiteral("堤防区分コード, 横出力順, 分類, 河川名, 距離コード, 距離, ROUND(合計面積左岸, 3), ROUND(合計面積右岸, 3)"),
                    QStringLiteral("堤防区分コード, 横出力順")),
              (QStringList{QStringLiteral("1|1|1|石狩川|0|合計|2.45|1.1"), QStringLiteral("1|2|2|石狩川|29|29～30km|1.65|0.5"),
                           QStringLiteral("1|3|2|石狩川|30|30～31km|0.8|0"), QStringLiteral("1|4|2|石狩川|45|45～46km|0|0.6"),
                           QStringLiteral("1|5|1|豊平川|0|合計|0.4|0"), QStringLiteral("1|6|2|豊平川|1|1～2km|0.4|0"),
                           QStringLiteral("2|1|1|石狩川|0|合計|0.2|0"), QStringLiteral("2|2|2|石狩川|29|29～30km|0.2|0")}));
    // one community on two rivers keeps its 出力順; a right-bank-only stretch leaves 左岸 empty
    EXPECT_EQ(table(kPitch, 3, QStringLiteral("堤防区分コード, 河川コード, 出力順, 植生群落コード, 分類, 距離コード, ROUND(左岸, 3), ROUND(右岸, 3)"),
                    QStringLiteral("rowid")),
              (QStringList{QStringLiteral("1|810101|1|1001|2|29|0.35|0.5"), QStringLiteral("1|810101|1|1001|1|0|0.35|0.5"),
                           QStringLiteral("1|810101|2|") + c + QStringLiteral("|2|29|0.1|<null>"), QStringLiteral("1|810101|2|") + c + QStringLiteral("|1|0|0.1|0"),
                           QStringLiteral("1|810101|3|2001|2|29|1.2|<null>"), QStringLiteral("1|810101|3|2001|2|30|0.8|<null>"),
                           QStringLiteral("1|810101|3|2001|1|0|2|0"), QStringLiteral("1|810101|4|2002|2|29|0|<null>"),
                           QStringLiteral("1|810101|4|2002|1|0|0|0"), QStringLiteral("1|810101|5|2003|2|45|<null>|0.6"),
                           QStringLiteral("1|810101|5|2003|1|0|0|0.6"), QStringLiteral("1|810106|1|1001|2|1|0.4|<null>"),
                           QStringLiteral("1|810106|1|1001|1|0|0.4|0"), QStringLiteral("2|810101|1|1001|2|29|0.2|<null>"),
                           QStringLiteral("2|810101|1|1001|1|0|0.2|0")}));

    // a rerun writes the same rows
    const QStringList first = snapshot({kSection, kPitch});
    release();
    ASSERT_EQ(collect(), 1);
    addCases();
    ASSERT_EQ(edit(), 1);
    EXPECT_EQ(snapshot({kSection, kPitch}), first);
}

// A source that cannot be read ends the run with -1 after its line; the
// output stays as it was.
TEST_P(VegetationAreaTest, AFailedSourceLeavesTheOutput)
{
    ASSERT_EQ(run(), 1);
    const QStringList before = snapshot({kSection, kPitch});
    EXPECT_FALSE(before.isEmpty());
    release();
    ASSERT_EQ(collect(), 1);
    agg().Execute(QStringLiteral("DROP VIEW Q_基図_1kmピッチ植生面積_2"));
    ScriptedMessages boxes;
    boxes.answer(vbNo).answer(vbNo).answer(vbNo);
    EXPECT_EQ(edit(), -1);
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("Error: [Q_基図_1kmピッチ植生面積_2]のOpenに失敗しました。 <Hensyu_Kizu_1kmPitch_2>")))
        << runLog.text().toStdString();
    EXPECT_EQ(snapshot({kSection, kPitch}), before);
}

INSTANTIATE_TEST_SUITE_P(River, VegetationAreaTest, ::testing::Values(SampleEdition::River),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace vegetation_area_test
}  // namespace fendle::test
