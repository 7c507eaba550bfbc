// The plankton project of the sample survey, as its forms stored it: the
// dam edition holds districts, planned and added rounds with their staff,
// collections of both classes at two depths, results resolved by the name
// check under the district's map key, and the register; the river edition
// has no plankton project.

#include "support/SampleSurvey.h"

#include "foundation/ChangeTracking.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"

#include <gtest/gtest.h>

namespace fendle::test {
namespace {

class PlanktonSampleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<SampleDatabases>(SampleEdition::Dam);
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        const SampleProject* p = db->survey().find(7, 1);
        ASSERT_TRUE(p);
        code = p->code;
    }
    QStringList rows(const QString& sql)
    {
        QStringList out;
        auto rs = db->input().OpenRecordset(sql, kRsReadOnly, {Value(code)});
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i) cells << (rs->Fields(i).IsNull() ? QStringLiteral("-") : vb::CStr(rs->Fields(i).Value()));
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    std::unique_ptr<SampleDatabases> db;
    int32_t code = 0;
};

TEST_F(PlanktonSampleTest, RoundsPlannedAndAddedWithWeatherWaterQualityAndStaff)
{
    EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 地区番号, GISリンクキー FROM T_プランクトン調査地区 WHERE 業務コード = ? ORDER BY 調査地区")),
              (QStringList{QStringLiteral("1|PL-1|DPN0001"), QStringLiteral("2|PL-2|DPN0002")}));
    // What was not measured is Null (the unseen second layer, round 2-1's air
    // temperature and chlorophyll a, round 1-3's dissolved oxygen); round
    // 1-3's chlorophyll a was measured as 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 季節コード, 天候コード, 天候その他, 貯水位, 透明度, 水温2, 気温, クロロフィルa, DO "
                                  "FROM T_プランクトン調査回 WHERE 業務コード = ? ORDER BY 調査地区, 調査回")),
              (QStringList{QStringLiteral("1|1|1|2|-|478.25|4.5|-|14.5|3.1|10.8"), QStringLiteral("1|2|3|1|-|470.1|2.2|-|24|12.6|9.1"),
                           QStringLiteral("1|3|3|3|-|465|2.8|-|19.5|0|-"), QStringLiteral("2|1|1|99|霧雨|478.1|1.5|-|-|-|11")}));
    // Round 1-3 is none of the periods: it was added with 追加.
    EXPECT_EQ(rows(QStringLiteral("SELECT 調査回 FROM T_プランクトン時期設定 WHERE 業務コード = ? ORDER BY 調査回")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    const int tableNo = vb::CLng(db->master().Scalar(QStringLiteral("SELECT テーブル番号 FROM テーブル名称マスタ WHERE テーブル名称 = 'T_プランクトン調査回'")));
    EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 整列番号, 氏名 FROM T_調査担当者一覧 WHERE 業務コード = ? AND テーブル番号 = %1 "
                                  "ORDER BY 調査地区, 調査回, 整列番号").arg(tableNo)),
              (QStringList{QStringLiteral("1|1|1|水野澄子"), QStringLiteral("1|1|2|湖山渉"), QStringLiteral("1|2|1|水野澄子"), QStringLiteral("1|2|2|湖山渉"),
                           QStringLiteral("1|3|1|水野澄子"), QStringLiteral("2|1|1|水野澄子")}));
}

TEST_F(PlanktonSampleTest, CollectionsOfBothClassesAndResultsResolvedUnderTheDistrictKey)
{
    // Every round: phytoplankton by water sampling at 0.5 m and 5 m, zooplankton by a net haul.
    const QStringList collections = rows(QStringLiteral("SELECT 調査地区, 調査回, 採集番号, 区分, 調査方法コード, 計数方法コード, 採取層コード, 試料採取深1, 整列番号 "
                                                        "FROM T_プランクトン調査方法 WHERE 業務コード = ? ORDER BY 調査地区, 調査回, 採集番号"));
    ASSERT_EQ(collections.size(), 12);
    EXPECT_EQ(collections.mid(0, 3), (QStringList{QStringLiteral("1|1|1|1|1|1|1|0.5|1"), QStringLiteral("1|1|2|1|1|1|2|5|2"),
                                                  QStringLiteral("1|1|3|0|2|0|0|0-10|3")}));
    // Results: every name resolved to a catalog code, every row under its district's map key.
    const QStringList results = rows(QStringLiteral("SELECT S.調査地区, R.種コード, R.GISリンクキー FROM T_プランクトン調査結果 AS R INNER JOIN "
                                                    "T_プランクトン調査設定 AS S ON R.調査設定ID = S.調査設定ID WHERE S.業務コード = ?"));
    EXPECT_EQ(results.size(), 15);
    for (const QString& r : results) {
        const QStringList c = r.split(QLatin1Char('|'));
        EXPECT_NE(c[1], QStringLiteral("-")) << r.toStdString();
        EXPECT_EQ(c[2], QStringLiteral("DPN000") + c[0]) << r.toStdString();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT R.入力順2, R.種名, R.個体数, R.備考 FROM T_プランクトン調査結果 AS R INNER JOIN T_プランクトン調査設定 AS S "
                                  "ON R.調査設定ID = S.調査設定ID WHERE S.業務コード = ? AND S.調査地区 = 1 AND S.調査回 = 2 ORDER BY S.採集番号, R.入力順2")),
              (QStringList{QStringLiteral("1|Microcystis aeruginosa|56000|アオコ発生"), QStringLiteral("2|Ceratium hirundinella|300|-"),
                           QStringLiteral("1|カブトミジンコ|3100|-"), QStringLiteral("2|ツボワムシ|0|-")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT 整列番号, 標本番号, 調査地区, 採集者所属, 種名 FROM T_プランクトン標本管理表 WHERE 業務コード = ? ORDER BY 整列番号")),
              (QStringList{QStringLiteral("1|PL-S001|1|北海道水質調査|-"), QStringLiteral("2|PL-S002|1|北海道水質調査|-")}));
    for (const char* table : {"T_プランクトン調査回", "T_プランクトン調査方法", "T_プランクトン調査結果", "T_プランクトン標本管理表"})
        EXPECT_TRUE(HasTableStamp(QString::fromUtf8(table), code)) << table;
}

TEST(PlanktonSampleRiverTest, TheRiverEditionHasNoPlanktonProject)
{
    SampleDatabases db(SampleEdition::River);
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    EXPECT_FALSE(db.survey().find(7, 1));
}

}  // namespace
}  // namespace fendle::test
