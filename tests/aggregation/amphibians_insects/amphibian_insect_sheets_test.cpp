// The survey-status lists, specimen lists and important locations of the
// amphibian and insect projects of the sample survey, in both editions,
// after the whole aggregation run, read back from the output file: the
// districts with their methods, the periods with the dates, districts and
// methods of their rounds, the specimens with the district's and the
// catalog's names, and (dam edition) the important locations with the
// project's header and the date as the sheet prints it.

#include "aggregation/core/SampleGroupEditFixture.h"

#include "aggregation/core/CommonSheets.h"

namespace fendle::test {
namespace amphibian_insect_sheets {

class AmphibianStatusSheetsTest : public SampleGroupEditTest {
protected:
    AmphibianStatusSheetsTest() : SampleGroupEditTest(kBunyaRyohaho, 1) {}
};

class InsectStatusSheetsTest : public SampleGroupEditTest {
protected:
    InsectStatusSheetsTest() : SampleGroupEditTest(kBunyaInsect, 1) {}
};

// Two important locations of the project in the aggregation copy (the river
// edition enters none): one dated 5 June 2015, one without a date.
void addImportantLocations(Database& agg, int32_t code)
{
    agg.Execute(QStringLiteral("INSERT INTO T_重要な位置情報 (業務コード, GISリンクキー, 調査年月日, 表題, 内容, 整列番号) VALUES "
                               "(?, 'K1', '2015-06-05 00:00:00', '産卵場', '岸寄りの浅場', 1), (?, 'K2', NULL, '越冬地', NULL, 2)"),
                {Value(code), Value(code)});
}

TEST_P(AmphibianStatusSheetsTest, StatusListsOfTheDistrictsAndPeriods)
{
    ASSERT_EQ(collect(), 1);
    // a period whose round no district has; the pitfall method names rounds
    // 11 and 12 and districts only
    agg().Execute(QStringLiteral("INSERT INTO T_両爬哺時期設定 (業務コード, 調査回, 季節コード, 時期, 選定根拠) VALUES (?, 3, 3, '秋', '追加')"),
                  {Value(project.code)});
    agg().Execute(QStringLiteral("UPDATE T_両爬哺調査手法 SET 調査回 = '11、12', 地区番号 = 'A-11、A-12' WHERE 業務コード = ? AND 整列番号 = 3"),
                  {Value(project.code)});
    // a project without important locations (the dam sample's are taken away)
    agg().Execute(QStringLiteral("DELETE FROM T_重要な位置情報 WHERE 業務コード = ?"), {Value(project.code)});
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    // sheet 1: each district with the methods naming it
    EXPECT_EQ(rows(QStringLiteral("T_両爬哺_調査実施状況一覧表_1"), QStringLiteral("地区番号, 調査方法No")),
              (QStringList{QStringLiteral("A-1|1,2"), QStringLiteral("A-2|1,2")}));
    const QStringList areas = rows(QStringLiteral("T_両爬哺_調査実施状況一覧表_1"), QStringLiteral("ダム湖環境エリア区分"));
    if (dam()) {
        EXPECT_FALSE(areas.contains(QStringLiteral("<null>"))) << areas.join(u',').toStdString();
    }
    // sheet 2: the districts of both methods' rounds, each once, the first and
    // last date of the period's rounds; the added period lists nothing
    const QStringList periods = rows(QStringLiteral("T_両爬哺_調査実施状況一覧表_2"), QStringLiteral("調査回, 地区番号, 調査方法No"));
    EXPECT_EQ(periods, (QStringList{QStringLiteral("1|A-1,A-2|1,2"), QStringLiteral("2|A-1|1,2"), QStringLiteral("3||")}));
    const QStringList dates = rows(QStringLiteral("T_両爬哺_調査実施状況一覧表_2"), QStringLiteral("調査回, 調査年月日1, 調査年月日2"));
    ASSERT_EQ(dates.size(), 3);
    EXPECT_EQ(dates[2], QStringLiteral("3|<null>|<null>"));
    const QStringList inputDates = QueryRows(
        db->input(),
        QStringLiteral("SELECT MIN(調査年月日1), MAX(COALESCE(調査年月日2, 調査年月日1)) FROM (SELECT 業務コード, 調査回, 調査年月日1, 調査年月日2 "
                       "FROM T_両爬哺調査回T UNION ALL SELECT 業務コード, 調査回, 調査年月日1, 調査年月日2 FROM T_両爬哺調査回F) "
                       "WHERE 業務コード = ? AND 調査回 = 1"),
        {Value(project.code)});
    ASSERT_EQ(inputDates.size(), 1);
    EXPECT_TRUE(dates[0].startsWith(QStringLiteral("1|") + inputDates[0].section(u'|', 0, 0).left(10)))
        << dates[0].toStdString() << " / " << inputDates[0].toStdString();
    // no important locations: no rows, and the run still gave 1
    EXPECT_EQ(count(QStringLiteral("T_両爬哺_重要な位置情報")), 0);
}

TEST_P(AmphibianStatusSheetsTest, SpecimensAndImportantLocations)
{
    ASSERT_EQ(collect(), 1);
    // the dam sample's two important locations, the second losing its date;
    // the river edition's copy gets two
    if (dam())
        agg().Execute(QStringLiteral("UPDATE T_重要な位置情報 SET 調査年月日 = NULL WHERE 業務コード = ? AND 表題 = 'ホンドタヌキのため糞場'"),
                      {Value(project.code)});
    else
        addImportantLocations(agg(), project.code);
    // a genus-only specimen (Apodemus), a specimen without codes after it;
    // district 1's number with an apostrophe
    agg().Execute(QStringLiteral("UPDATE T_両爬哺地区 SET 地区番号 = 'A''1' WHERE 業務コード = ? AND 調査地区 = 1"), {Value(project.code)});
    agg().Execute(QStringLiteral("INSERT INTO T_両爬哺標本管理表 (業務コード, 整列番号, 目録階層コード, 種コード, 種名, 地区番号, 調査地区, 標本番号) VALUES "
                                 "(?, 1, 1, 18000271, 'アカネズミ属', 'A''1', 1, 'R-1'), (?, 2, NULL, NULL, '不明種', 'A-2', 2, 'R-2')"),
                  {Value(project.code), Value(project.code)});
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    const QStringList specimens = rows(QStringLiteral("T_両爬哺_標本管理一覧表"), QStringLiteral("標本番号, 水系名, 地区名, 学名, 科名_和名, 科名_学名"));
    ASSERT_EQ(specimens.size(), 2);
    const QString water = HensyuHeaderRecord().水系名;
    EXPECT_EQ(specimens[0], QStringLiteral("R-1|") + water + QStringLiteral("|石狩大橋|Apodemus sp.|ネズミ科|Muridae"));
    EXPECT_EQ(specimens[1], QStringLiteral("R-2|") + water + QStringLiteral("|当別川合流点|||"));

    const QStringList places = rows(QStringLiteral("T_両爬哺_重要な位置情報"), QStringLiteral("KNo, ダム名, 調査年度, 確認日, 表題"));
    if (!dam()) {
        EXPECT_TRUE(places.isEmpty()) << "the river edition writes no important locations";
        return;
    }
    const GyomuInfo g = HensyuHeaderRecord();
    const QString head = g.調査管理番号 + u'|' + g.ダム名 + u'|' + QString::number(g.調査年度) + u'|';
    EXPECT_EQ(places, (QStringList{head + QStringLiteral("2026.05.11|ニホンアカガエルの産卵場"), head + QStringLiteral("<null>|ホンドタヌキのため糞場")}));
}

TEST_P(InsectStatusSheetsTest, PeriodsSpecimensAndImportantLocations)
{
    ASSERT_EQ(collect(), 1);
    // the dam sample has one important location; the river edition's copy gets two
    if (!dam()) addImportantLocations(agg(), project.code);
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    // the periods: round 1 in both districts, round 2 in A-1; the methods
    // whose round list names the period (任意採集法 names none)
    EXPECT_EQ(rows(QStringLiteral("T_昆虫_調査実施状況一覧表_2"), QStringLiteral("調査回, 地区番号, 調査方法No")),
              (QStringList{QStringLiteral("1|A-1,A-2|1,2"), QStringLiteral("2|A-1|1,2")}));
    // the specimen register: the district's name, no catalog names
    const QStringList specimens = rows(QStringLiteral("T_昆虫_標本管理一覧表"), QStringLiteral("標本番号, 水系名, 地区名"));
    ASSERT_EQ(specimens.size(), 5);  // one a species of the results
    const QString water = HensyuHeaderRecord().水系名;
    EXPECT_EQ(specimens[0], QStringLiteral("INS-2026-001|") + water + QStringLiteral("|石狩大橋"));
    EXPECT_EQ(specimens[2], QStringLiteral("INS-2026-003|") + water + QStringLiteral("|当別川合流点"));
    EXPECT_EQ(specimens[3], QStringLiteral("INS-2026-004|") + water + QStringLiteral("|石狩大橋"));
    EXPECT_EQ(count(QStringLiteral("T_昆虫_重要な位置情報")), dam() ? 1 : 0);
    if (dam()) {
        EXPECT_EQ(rows(QStringLiteral("T_昆虫_重要な位置情報"), QStringLiteral("確認日, 表題, 内容")),
                  QStringList{QStringLiteral("2026.06.20|ゲンジボタルの発生地|流入河川の細流")});
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, AmphibianStatusSheetsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });
INSTANTIATE_TEST_SUITE_P(Editions, InsectStatusSheetsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace amphibian_insect_sheets
}  // namespace fendle::test
