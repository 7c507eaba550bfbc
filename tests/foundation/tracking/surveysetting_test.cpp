/*
 * Checks that a survey unit gets one setting row, found again on later visits, and that the row is
 * deleted only when nothing uses it. Both calls take their unit from SurveyContext, which unit()
 * fills after opening a project of the wanted group. FindOrCreateSurveySetting puts the row's ID
 * into the context, and DeleteEmptySurveySetting then works on that ID, so the order is unit, find
 * or create, delete. The name passed in selects the setting table or the tables searched for
 * users; an empty name takes the group's default.
 */
#include "TrackingFixture.h"

#include "foundation/SurveySetting.h"

namespace fendle::test {
namespace {

class SurveySettingTest : public TrackingTest {
protected:
    // The last argument always goes into the quadrat field, but for benthic kind 1 the setting
    // code reads it as the water-area class.
    void unit(int group, int d, int r, int s = 0, int kind = 0, int quadratOrClass = 0)
    {
        OpenProject(101, group * 10 + 1);
        SurveyContext.調査地区 = static_cast<int32_t>(d);
        SurveyContext.調査回 = static_cast<int32_t>(r);
        SurveyContext.箇所番号 = static_cast<int32_t>(s);
        SurveyContext.底生調査区分コード = kind;
        SurveyContext.コドラート番号 = quadratOrClass;
    }
};

TEST_F(SurveySettingTest, SecondVisitFindsTheRowAndOnlyTheNewRowIsStamped)
{
    unit(1, 1, 1, 1);
    ASSERT_TRUE(FindOrCreateSurveySetting(QString()));
    const int32_t id = SurveyContext.調査設定ID;
    EXPECT_GT(id, 0);
    EXPECT_EQ(count(QStringLiteral("T_魚類調査設定")), 1);
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_魚類調査設定"), 101));

    // With the stamps removed and the ID set to 0, a stamp or an ID seen afterwards can only come
    // from the second call.
    exec(QStringLiteral("DELETE FROM T_データ更新日"));
    SurveyContext.調査設定ID = 0;
    ASSERT_TRUE(FindOrCreateSurveySetting(QString()));
    EXPECT_EQ(SurveyContext.調査設定ID, id);
    EXPECT_EQ(count(QStringLiteral("T_魚類調査設定")), 1);
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_魚類調査設定"), 101)) << "a found row is not stamped";

    unit(1, 1, 1, 2);
    ASSERT_TRUE(FindOrCreateSurveySetting(QString()));
    EXPECT_NE(SurveyContext.調査設定ID, id);
}

TEST_F(SurveySettingTest, SelectionColumnsPerGroup)
{
    // The visits differ only in the spot number. Groups 4, 6 and 7 select by it and get two rows,
    // while groups 3 and 5 ignore it and find the first row again.
    struct Case {
        int group;
        QString name;
        QString table;
        int visits;       // units visited (differing only in the spot or collection)
        long expectedRows;
    } cases[] = {
        {3, QStringLiteral("T_植物相調査設定"), QStringLiteral("T_植物相調査設定"), 2, 1},
        {3, QStringLiteral("T_植物組成調査設定"), QStringLiteral("T_植物組成調査設定"), 2, 1},
        {4, QString(), QStringLiteral("T_鳥類調査設定"), 2, 2},
        {5, QStringLiteral("T_両爬哺調査設定"), QStringLiteral("T_両爬哺調査設定"), 2, 1},
        {6, QString(), QStringLiteral("T_昆虫調査設定"), 2, 2},
        {7, QString(), QStringLiteral("T_プランクトン調査設定"), 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        for (int s = 1; s <= c.visits; ++s) {
            unit(c.group, 3, 2, s);
            ASSERT_TRUE(FindOrCreateSurveySetting(c.name));
        }
        EXPECT_EQ(count(c.table), c.expectedRows);
    }
}

TEST_F(SurveySettingTest, BenthicKindsTwoAndThreeOfOneQuadratShareTheirSetting)
{
    unit(2, 1, 1, 1, 2, 5);
    ASSERT_TRUE(FindOrCreateSurveySetting(QString()));
    const int32_t q = SurveyContext.調査設定ID;
    unit(2, 1, 1, 1, 3, 5);
    ASSERT_TRUE(FindOrCreateSurveySetting(QString()));
    EXPECT_EQ(SurveyContext.調査設定ID, q);
    // Kind 1 is chosen by its water-area class and writes quadrat 0.
    unit(2, 1, 1, 1, 1, 4);
    ASSERT_TRUE(FindOrCreateSurveySetting(QString()));
    EXPECT_NE(SurveyContext.調査設定ID, q);
    EXPECT_EQ(count(QStringLiteral("T_底生調査設定"), QStringLiteral("底生調査区分コード = 1 AND 水域環境区分コード = 4 AND コドラート番号 = 0")), 1);
    // The shared row keeps kind 2 from the first visit; the visit with kind 3 neither adds a row
    // nor rewrites it.
    EXPECT_EQ(count(QStringLiteral("T_底生調査設定"), QStringLiteral("底生調査区分コード = 2 AND 水域環境区分コード = 0 AND コドラート番号 = 5")), 1);
}

TEST_F(SurveySettingTest, FishSettingGoesOnlyWhenItsLastMethodGoes)
{
    unit(1, 1, 1, 1);
    ASSERT_TRUE(FindOrCreateSurveySetting(QString()));
    const Value id(static_cast<int>(SurveyContext.調査設定ID));
    exec(QStringLiteral("INSERT INTO T_魚類調査方法 (調査設定ID) VALUES (?)"), {id});
    // True means that the check went through, not that a row was deleted: the method row still
    // uses the setting, so it stays.
    ASSERT_TRUE(DeleteEmptySurveySetting(QString()));
    EXPECT_EQ(count(QStringLiteral("T_魚類調査設定")), 1);
    exec(QStringLiteral("DELETE FROM T_魚類調査方法"));
    ASSERT_TRUE(DeleteEmptySurveySetting(QString()));
    EXPECT_EQ(count(QStringLiteral("T_魚類調査設定")), 0);
    // Creating the setting had stamped the table, and deleting it takes that stamp away as well.
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_魚類調査設定"), 101));
    EXPECT_EQ(SurveyContext.調査設定ID, id.rawNumber()) << "the context keeps the ID";
}

TEST_F(SurveySettingTest, AmphibianSettingStaysWhileAnyLineUsesIt)
{
    // Each of the three tables is tried alone, so leaving one out of the search would fail its
    // turn. The setting is gone at the end of a turn, and the next one starts without a row.
    for (const QString& user : {QStringLiteral("T_両爬哺調査結果T"), QStringLiteral("T_両爬哺調査結果F"), QStringLiteral("T_両爬哺調査種類T")}) {
        SCOPED_TRACE(user.toStdString());
        unit(5, 1, 1);
        ASSERT_TRUE(FindOrCreateSurveySetting(QStringLiteral("T_両爬哺調査設定")));
        exec(QStringLiteral("INSERT INTO [%1] (調査設定ID) VALUES (?)").arg(user), {Value(static_cast<int>(SurveyContext.調査設定ID))});
        ASSERT_TRUE(DeleteEmptySurveySetting(QStringLiteral("T_両爬哺調査設定")));
        EXPECT_EQ(count(QStringLiteral("T_両爬哺調査設定")), 1);
        exec(QStringLiteral("DELETE FROM [%1]").arg(user));
        ASSERT_TRUE(DeleteEmptySurveySetting(QStringLiteral("T_両爬哺調査設定")));
        EXPECT_EQ(count(QStringLiteral("T_両爬哺調査設定")), 0);
    }
}

TEST_F(SurveySettingTest, DamVariantLooksAtTheDamTables)
{
    unit(1, 1, 1, 1);
    ASSERT_TRUE(FindOrCreateSurveySetting(QString()));
    exec(QStringLiteral("INSERT INTO T_魚類調査結果_ダム湖 (調査設定ID) VALUES (?)"), {Value(static_cast<int>(SurveyContext.調査設定ID))});
    // The name given is a result table, not a setting table; it switches the search for users to
    // the dam tables, while the setting itself lives in the one fish table.
    ASSERT_TRUE(DeleteEmptySurveySetting(QStringLiteral("T_魚類調査結果_ダム湖")));
    EXPECT_EQ(count(QStringLiteral("T_魚類調査設定")), 1);
    ASSERT_TRUE(DeleteEmptySurveySetting(QString()));
    EXPECT_EQ(count(QStringLiteral("T_魚類調査設定")), 0) << "the river tables do not use it";
}

TEST_F(SurveySettingTest, UnreadableUsingTableKeepsTheSettingAndReports)
{
    unit(1, 1, 1, 1);
    ASSERT_TRUE(FindOrCreateSurveySetting(QString()));
    // A table that cannot be read may hold users, so the deletion has to fail and leave the
    // setting in place.
    exec(QStringLiteral("DROP TABLE T_魚類調査方法"));
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    EXPECT_FALSE(DeleteEmptySurveySetting(QString()));
    EXPECT_EQ(count(QStringLiteral("T_魚類調査設定")), 1);
    EXPECT_GE(boxes.count(), 1);
}

TEST_F(SurveySettingTest, LargeProjectCodesAndIdsFit)
{
    // The values 40000 and 50000 do not fit in 16 bits. The new ID is the largest of any project
    // plus one, so the row of project 1 leads to 40001.
    exec(QStringLiteral("INSERT INTO T_魚類調査設定 (調査設定ID, 業務コード, 調査地区, 調査回, 箇所番号) VALUES (40000, 1, 1, 1, 1)"));
    unit(1, 1, 1, 1);
    SurveyContext.業務コード = 50000;
    ASSERT_TRUE(FindOrCreateSurveySetting(QString()));
    EXPECT_EQ(SurveyContext.調査設定ID, 40001);
    EXPECT_EQ(count(QStringLiteral("T_魚類調査設定"), QStringLiteral("業務コード = 50000")), 1);
}


TEST_F(SurveySettingTest, FailureKeepsThePreviousIdAndWritesNothing)
{
    unit(1, 1, 1, 1);
    // The value 77 belongs to no row; it shows whether a failed call touched the context.
    SurveyContext.調査設定ID = 77;
    exec(QStringLiteral("DROP TABLE T_データ更新日"));  // the new row cannot be stamped
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    EXPECT_FALSE(FindOrCreateSurveySetting(QString()));
    EXPECT_EQ(SurveyContext.調査設定ID, 77);
    EXPECT_EQ(count(QStringLiteral("T_魚類調査設定")), 0) << "the added row is rolled back with its stamp";
    // Now the search itself fails, before there is any row to add, and the ID must still be kept.
    exec(QStringLiteral("DROP TABLE T_魚類調査設定"));
    EXPECT_FALSE(FindOrCreateSurveySetting(QString()));
    EXPECT_EQ(SurveyContext.調査設定ID, 77);
}

TEST_F(SurveySettingTest, PlantFormsNameTheirSettingTable)
{
    unit(3, 1, 1);
    ASSERT_TRUE(FindOrCreateSurveySetting(QStringLiteral("T_植物組成調査設定")));
    EXPECT_EQ(count(QStringLiteral("T_植物組成調査設定")), 1);
    EXPECT_EQ(count(QStringLiteral("T_植物相調査設定")), 0);
    // The flora result carries the same number as the composition setting, so a search that
    // ignored the table name would wrongly keep the setting.
    exec(QStringLiteral("INSERT INTO T_植物相調査結果 (調査設定ID) VALUES (?)"), {Value(static_cast<int>(SurveyContext.調査設定ID))});
    // The flora results do not use a composition setting.
    ASSERT_TRUE(DeleteEmptySurveySetting(QStringLiteral("T_植物組成調査設定")));
    EXPECT_EQ(count(QStringLiteral("T_植物組成調査設定")), 0);
}

}  // namespace
}  // namespace fendle::test
