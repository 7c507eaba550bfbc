// Geographic lists on a small fixture: which unlisted rows each list takes,
// the orders, the results, the strict fields and the region look-up of the
// project river list.

#include "foundation/GeoLists.h"
#include "foundation/SharedState.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TestDatabases;

namespace {

// Fixture for the geographic lists. Each test starts from the same three regions, three offices,
// three water systems and three rivers in the master database, then adds its own rows to the
// tables ending in 未掲載 through input(). The loaded lists and CurrentGyomu are globals, so both are
// reset before and after a test; otherwise a river set by one test would change the region another
// test loads.
class GeoListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on databases
        // that did not open.
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        // The master tables are emptied first because the tests compare whole lists and exact
        // sizes, which must depend on the rows below alone.
        for (const char* t : {"事務所マスタ", "水系マスタ", "河川マスタ", "ダムマスタ", "植生群落マスタ", "地整都道府県マスタ"})
            master(QStringLiteral("DELETE FROM ") + QString::fromUtf8(t));
        // Region 3 goes in before region 2, so the expected order 2, 3, 13 can't come from the
        // order of insertion.
        master(QStringLiteral("INSERT INTO 地整都道府県マスタ (管轄区分コード, 地整都道府県コード, 地整都道府県名) VALUES "
                              "(1, 3, '関東地方整備局'), (1, 2, '東北地方整備局'), (2, 13, '東京都')"));
        master(QStringLiteral("INSERT INTO 事務所マスタ (地整都道府県コード, 部局コード, 事務所Index, 事務所名, 事務所コード) VALUES "
                              "(3, 1, 45, '荒川上流河川事務所', '0345'), (2, 1, 21, '北上川下流河川事務所', '0221'), "
                              "(3, 1, 44, '利根川上流河川事務所', '0344')"));
        master(QStringLiteral("INSERT INTO 水系マスタ (地整都道府県コード, 水系コード, 水系名) VALUES "
                              "(2, 1, '北上川'), (3, 12, '荒川'), (3, 11, '利根川')"));
        master(QStringLiteral("INSERT INTO 河川マスタ (水系コード, 河川コード, 河川名, 次数, 河川コード詳細, 地整都道府県コード, 河川Index) "
                              "VALUES (12, '001', '荒川', '001', '0-03-012-001-001-0', 3, 100), "
                              "(12, '002', '入間川', '002', '0-03-012-002-002-0', 3, 101), "
                              "(1, '001', '北上川', '001', '0-02-001-001-001-0', 2, 200)"));
        ClearGeoLists();
        CurrentGyomu = GyomuInfo{};
    }
    void TearDown() override
    {
        ClearGeoLists();
        CurrentGyomu = GyomuInfo{};
    }
    // Runs SQL on the master database; input() does the same on the database that holds the 未掲載
    // tables.
    void master(const QString& sql) { db.master().Execute(sql); }
    void input(const QString& sql) { db.input().Execute(sql); }
    // gtest builds a new fixture object for each test, so this member is constructed anew. The
    // tests that drop a table rely on that.
    TestDatabases db;
};

// Collects one field of every row through a pointer to member. Element 0 of a list is a
// placeholder and the data starts at 1, so a list of size 4 yields three names. The same offset
// explains why sizes below are one more than the rows expected.
template <class R, class F>
QStringList Names(const std::vector<R>& list, F field)
{
    QStringList out;
    for (size_t i = 1; i < list.size(); ++i) out << list[i].*field;
    return out;
}

TEST_F(GeoListsTest, RegionsAndOfficesFromTheMasterDatabase)
{
    ScriptedMessages boxes;
    ASSERT_TRUE(LoadRegionList());
    EXPECT_EQ(Names(RegionList, &RegionEntry::地整都道府県名),
              QStringList({QStringLiteral("東北地方整備局"), QStringLiteral("関東地方整備局"), QStringLiteral("東京都")}));
    QString name;
    EXPECT_TRUE(FindRegionName(13, name));
    EXPECT_EQ(name, QStringLiteral("東京都"));
    EXPECT_FALSE(FindRegionName(99, name));

    ASSERT_TRUE(LoadOfficeList(3));
    // Index 45 is expected ahead of index 44, so sorting the offices by ascending code would break
    // this check.
    EXPECT_EQ(Names(OfficeList, &OfficeEntry::事務所名),
              QStringList({QStringLiteral("荒川上流河川事務所"), QStringLiteral("利根川上流河川事務所")}));
    EXPECT_EQ(OfficeList[1].事務所コード, QStringLiteral("0345"));
    // -1 lifts the region filter: three offices plus element 0 make 4.
    ASSERT_TRUE(LoadOfficeList(-1));
    EXPECT_EQ(OfficeList.size(), 4u);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(GeoListsTest, UnlistedWaterSystemsByTheirOfficialCode)
{
    // One row for each way an unlisted water system can stand: official code 0, official code
    // Null, already registered as 12, entered twice, and belonging to a region 99 that the master
    // lacks.
    input(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名, 正規水系コード) VALUES "
                         "(3, 900, '新水系ゼロ', 0), (3, 901, '新水系ヌル', NULL), (3, 902, '登録済水系', 12), "
                         "(3, 903, '重複水系', 0), (3, 903, '重複水系', 0), (99, 904, '地域なし水系', 0)"));
    ScriptedMessages boxes;
    ASSERT_TRUE(LoadWaterSystemList(3));
    // Here only official code 0 counts as open, so the Null row is absent, and the doubled 903
    // appears once.
    EXPECT_EQ(Names(WaterSystemList, &WaterSystemEntry::水系名),
              QStringList({QStringLiteral("利根川"), QStringLiteral("荒川"), QStringLiteral("新水系ゼロ"),
                           QStringLiteral("重複水系")}));

    std::vector<WaterSystemRow> table;
    ASSERT_TRUE(LoadWaterSystemTable(table, 3));
    // Unlike the list above, the table also takes the row whose official code is Null, which is
    // why it has one name more.
    EXPECT_EQ(Names(table, &WaterSystemRow::水系名),
              QStringList({QStringLiteral("利根川"), QStringLiteral("荒川"), QStringLiteral("新水系ゼロ"),
                           QStringLiteral("新水系ヌル"), QStringLiteral("重複水系")}));
    EXPECT_FALSE(table[1].未掲載フラグ);
    EXPECT_TRUE(table[3].未掲載フラグ);

    // all regions: by 管轄区分コード, region, code; a region missing from the master is not listed
    ASSERT_TRUE(LoadWaterSystemTable(table, -1));
    const QStringList all = Names(table, &WaterSystemRow::水系名);
    // 北上川 belongs to region 2, the lowest region code within 管轄区分コード 1, so it comes before the
    // systems of region 3.
    EXPECT_EQ(all.first(), QStringLiteral("北上川"));
    EXPECT_FALSE(all.contains(QStringLiteral("地域なし水系")));
    EXPECT_FALSE(all.contains(QStringLiteral("登録済水系")));
    ASSERT_TRUE(LoadWaterSystemList(-1));
    // Without a region filter the two loaders differ again: the list keeps the row of region 99
    // that the table left out.
    EXPECT_TRUE(Names(WaterSystemList, &WaterSystemEntry::水系名).contains(QStringLiteral("地域なし水系")));
    EXPECT_FALSE(Names(WaterSystemList, &WaterSystemEntry::水系名).contains(QStringLiteral("新水系ヌル")));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(GeoListsTest, WaterSystemNameIsTheLastRowReadAndKeptWhenNoneMatches)
{
    // Same region and code as 荒川 in the master, so the look-up for 12 matches two rows. The test
    // accepts either name because it fixes no order between the two sources.
    input(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名, 正規水系コード) VALUES "
                         "(3, 12, '荒川（追加）', 0)"));
    ScriptedMessages boxes;
    QString name = QStringLiteral("前の値");
    EXPECT_TRUE(GetWaterSystemName(3, 11, name));
    EXPECT_EQ(name, QStringLiteral("利根川"));
    name = QStringLiteral("前の値");
    EXPECT_TRUE(GetWaterSystemName(3, 12, name));
    EXPECT_TRUE(name == QStringLiteral("荒川") || name == QStringLiteral("荒川（追加）")) << name.toStdString();
    name = QStringLiteral("前の値");
    // No row has code 555, yet the result is still True. A caller can recognise a miss only by
    // presetting the name and finding it unchanged.
    EXPECT_TRUE(GetWaterSystemName(3, 555, name));
    EXPECT_EQ(name, QStringLiteral("前の値"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(GeoListsTest, UnlistedRiversWhileTheirOfficialCodeIsOpen)
{
    // The three rows differ in their official code: empty text, Null, and the code of a river
    // already in the master.
    input(QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川コード, 河川名, 次数, 河川コード詳細, 河川Index, "
                         "正規河川コード) VALUES "
                         "(3, 12, '901', 'あ川', '002', '0-03-012-901-002-0', 4000001, ''), "
                         "(3, 12, '902', 'い川', '002', '0-03-012-902-002-0', 4000002, NULL), "
                         "(3, 12, '903', 'う川', '002', '0-03-012-903-002-0', 4000003, '0-03-012-001-001-0')"));
    ScriptedMessages boxes;
    std::vector<RiverRow> rivers;
    ASSERT_TRUE(LoadRiverListBySystem(rivers, 12, 3));
    // With system and region given, empty text and Null both count as open. The unlisted rows come
    // ahead of the master's rivers although their codes 901 and 902 are higher than 001 and 002.
    EXPECT_EQ(Names(rivers, &RiverRow::河川名),
              QStringList({QStringLiteral("あ川"), QStringLiteral("い川"), QStringLiteral("荒川"), QStringLiteral("入間川")}));
    EXPECT_TRUE(rivers[1].未掲載フラグ);
    EXPECT_FALSE(rivers[3].未掲載フラグ);
    EXPECT_EQ(rivers[3].河川Index, 100);

    // unfiltered: only the empty text counts as open
    ASSERT_TRUE(LoadRiverListBySystem(rivers, -1, 0));
    const QStringList all = Names(rivers, &RiverRow::河川名);
    EXPECT_TRUE(all.contains(QStringLiteral("あ川")));
    EXPECT_FALSE(all.contains(QStringLiteral("い川")));
    EXPECT_FALSE(all.contains(QStringLiteral("う川")));
    EXPECT_TRUE(all.contains(QStringLiteral("北上川")));

    QString name = QStringLiteral("前");
    EXPECT_FALSE(GetRiverName(4000002, name));  // always False; the name is what counts
    EXPECT_EQ(name, QStringLiteral("い川"));
    EXPECT_FALSE(GetRiverName(101, name));
    EXPECT_EQ(name, QStringLiteral("入間川"));
    // name is not reset before this call, so the 入間川 left by the previous look-up shows that
    // nothing was written.
    EXPECT_FALSE(GetRiverName(4000003, name));  // registered: no row, name kept
    EXPECT_EQ(name, QStringLiteral("入間川"));

    // -7 occurs in no row, so a value that is still -7 was not written. Index 200 fills in system
    // 1 and region 2, while the unknown index 123456 returns True and leaves both alone.
    int32_t w = -7, r = -7;
    EXPECT_TRUE(GetRiverWaterSystem(200, w, r));
    EXPECT_EQ(w, 1);
    EXPECT_EQ(r, 2);
    w = r = -7;
    EXPECT_TRUE(GetRiverWaterSystem(123456, w, r));
    EXPECT_EQ(w, -7);
    EXPECT_EQ(r, -7);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(GeoListsTest, TheProjectRiverListTakesTheRegionOfTheProjectsRiver)
{
    CurrentGyomu.河川コード = 100;  // 荒川, region 3
    ScriptedMessages boxes;
    ASSERT_TRUE(LoadProjectRiverList(2, 12));  // region 2 passed: the river's region 3 wins
    // Region 2 has no river of system 12, so using the argument would have left the list empty.
    EXPECT_EQ(Names(RiverList, &RiverEntry::河川名), QStringList({QStringLiteral("荒川"), QStringLiteral("入間川")}));
    EXPECT_EQ(RiverList[1].河川コード詳細, QStringLiteral("0-03-012-001-001-0"));
    EXPECT_EQ(RiverList[1].水系コード, QStringLiteral("12"));
    // The cache accessor returns the global list itself, not a copy, so the addresses must be
    // equal.
    EXPECT_EQ(&RiverListCache(), &RiverList);

    CurrentGyomu.河川コード = 0;  // no river: the argument stands
    ASSERT_TRUE(LoadProjectRiverList(2, 12));
    // Region 2 with system 12 matches nothing. That is still True, with element 0 alone.
    EXPECT_EQ(RiverList.size(), 1u);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(GeoListsTest, StrictRiverFieldsFailTheListsThatKeepThem)
{
    input(QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川コード, 河川名, 次数, 河川コード詳細, 河川Index, "
                         "正規河川コード) VALUES (3, 12, '901', 'あ川', NULL, '0-03-012-901-002-0', 4000001, '')"));
    std::vector<RiverRow> rivers;
    {
        // The block ends this recorder before the next one is created, so the count of 2 at the
        // end covers only the second half of the test.
        ScriptedMessages boxes;
        EXPECT_FALSE(LoadRiverListBySystem(rivers, 12, 3));  // Null 次数
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("[94]")));
        EXPECT_TRUE(LoadProjectRiverList(3, 12));  // does not keep 次数
        EXPECT_EQ(boxes.count(), 1);
    }
    // Now 次数 is filled and the detail code is Null. Both loaders keep that field, so each fails
    // and shows a box of its own.
    input(QStringLiteral("UPDATE 河川_未掲載 SET 次数 = '002', 河川コード詳細 = NULL"));
    ScriptedMessages boxes;
    EXPECT_FALSE(LoadRiverListBySystem(rivers, 12, 3));
    EXPECT_FALSE(LoadProjectRiverList(3, 12));
    EXPECT_EQ(boxes.count(), 2);
}

TEST_F(GeoListsTest, DamsListedWhileOpenAndNeverWhenDeleted)
{
    master(QStringLiteral("INSERT INTO ダムマスタ (所在地コード, 所在地名, ダム名, ダムコード, 管轄, 管轄コード, 水系コード, 削除フラグ) VALUES "
                          "(13, '東京都', '小河内ダム', '0012', '東京都', 3, 11, 0), "
                          "(13, '東京都', '廃止ダム', '0013', '東京都', 3, 11, -1), "
                          "(11, '埼玉県', '二瀬ダム', '0021', '国土交通省', 1, 12, 0)"));
    // Of these four rows only the first two may be listed: the third carries the delete flag -1
    // and the fourth already has an official code.
    input(QStringLiteral("INSERT INTO ダムマスタ_未掲載 (所在地コード, 所在地名, ダム名, ダムコード, 管轄, 管轄コード, 正規ダムコード, "
                         "削除フラグ) VALUES "
                         "(13, '東京都', '追加ダム空', '9001', '東京都', 3, '', 0), "
                         "(13, '東京都', '追加ダムヌル', '9002', '東京都', 3, NULL, 0), "
                         "(13, '東京都', '追加ダム削除', '9003', '東京都', 3, NULL, -1), "
                         "(13, '東京都', '追加ダム登録済', '9004', '東京都', 3, '0012', 0)"));
    ScriptedMessages boxes;
    std::vector<DamRow> dams;
    ASSERT_TRUE(LoadDamList(dams, 13, 3));
    const QStringList names = Names(dams, &DamRow::ダム名);
    // One dam from the master plus the two open unlisted ones.
    EXPECT_EQ(names.size(), 3);
    EXPECT_TRUE(names.contains(QStringLiteral("小河内ダム")));
    EXPECT_TRUE(names.contains(QStringLiteral("追加ダム空")));
    EXPECT_TRUE(names.contains(QStringLiteral("追加ダムヌル")));
    // The dam is searched by name because the test fixes no order among rows with the same 所在地コード.
    for (size_t i = 1; i < dams.size(); ++i)
        if (dams[i].ダム名 == QStringLiteral("小河内ダム")) {
            EXPECT_EQ(dams[i].ダムコード, QStringLiteral("0012"));
            EXPECT_FALSE(dams[i].未掲載フラグ);
        }
    ASSERT_TRUE(LoadDamList(dams, 13, -1));
    EXPECT_EQ(dams.size(), 4u);
    ASSERT_TRUE(LoadDamList(dams, -1, -1));
    const QStringList all = Names(dams, &DamRow::ダム名);
    EXPECT_EQ(all.size(), 4);
    EXPECT_EQ(all.first(), QStringLiteral("二瀬ダム"));  // 所在地コード 11 first
    EXPECT_FALSE(all.contains(QStringLiteral("廃止ダム")));
    EXPECT_FALSE(all.contains(QStringLiteral("追加ダム削除")));

    // an empty result is False with an empty list
    EXPECT_FALSE(LoadDamList(dams, 47, -1));
    // The rows of the previous load are gone even though the call returned False, and no box was
    // shown: here False means no rows, not an error.
    EXPECT_EQ(dams.size(), 1u);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(GeoListsTest, UnlistedCommunitiesSortNextToTheirAnchor)
{
    master(QStringLiteral("INSERT INTO 植生群落マスタ (植生基本分類コード, 植生群落コード, 植生群落名, 整列番号, 備考) VALUES "
                          "(1, 10, 'ヨシ群落', 5, '0101'), (1, 11, 'ツルヨシ群落', 6, '0102'), (2, 20, 'ヤナギ林', 1, '0201')"));
    input(QStringLiteral("INSERT INTO 植生群落_未掲載 (植生基本分類コード, 植生群落コード, 植生群落名, 追加位置植生群落コード, "
                         "相対追加位置, 備考, 正規植生群落コード) VALUES "
                         "(1, 900, '前に追加', 11, -1, 'u1', 0), (1, 901, '後に追加', 11, 1, 'u2', 0), "
                         "(1, 902, '基準なし', 999, 3, 'u3', 0), (1, 903, '登録済', 10, 1, 'u4', 10)"));
    ScriptedMessages boxes;
    std::vector<PlantCommunityRow> list;
    ASSERT_TRUE(LoadPlantCommunityList(list, 1));
    // The expected order fits a sort value of the anchor's 整列番号 times 100 plus the relative
    // position. Anchor 11 has number 6, so the two additions get 600 - 1 = 599 and 600 + 1 = 601,
    // on either side of ツルヨシ群落. Anchor 999 does not exist and counts as 0, giving 0 + 3 = 3, ahead
    // of ヨシ群落 at 500.
    EXPECT_EQ(Names(list, &PlantCommunityRow::植生群落名),
              QStringList({QStringLiteral("基準なし"), QStringLiteral("ヨシ群落"), QStringLiteral("前に追加"),
                           QStringLiteral("ツルヨシ群落"), QStringLiteral("後に追加")}));
    EXPECT_EQ(list[1].整列順, 3);
    EXPECT_EQ(list[2].整列順, 500);
    EXPECT_EQ(list[2].追加位置植生群落コード, 10);  // an official row names itself
    EXPECT_EQ(list[2].備考, QStringLiteral("0101"));
    EXPECT_TRUE(list[3].未掲載フラグ);

    // an empty result is True with an empty list
    ASSERT_TRUE(LoadPlantCommunityList(list, 77));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(boxes.count(), 0);

    // an unlisted community imported with an empty 備考 (stored Null) still
    // lists, with an empty note, and the rest of the list with it
    input(QStringLiteral("UPDATE 植生群落_未掲載 SET 備考 = NULL WHERE 植生群落コード = 900"));
    ASSERT_TRUE(LoadPlantCommunityList(list, 1));
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[3].植生群落コード, 900);
    EXPECT_TRUE(list[3].備考.isEmpty());
    EXPECT_EQ(list[2].備考, QStringLiteral("0101"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(GeoListsTest, AnOfficialCommunityWithoutOrderFailsTheList)
{
    // The table is rebuilt with plain nullable columns so that a row without 整列番号 can be stored.
    master(QStringLiteral("DROP TABLE 植生群落マスタ"));
    master(QStringLiteral("CREATE TABLE 植生群落マスタ (植生基本分類コード INTEGER, 植生群落コード INTEGER, 植生群落名 TEXT(50), "
                          "整列番号 INTEGER, 備考 TEXT(20))"));
    master(QStringLiteral("INSERT INTO 植生群落マスタ VALUES (1, 10, 'ヨシ群落', NULL, '0101')"));
    input(QStringLiteral("INSERT INTO 植生群落_未掲載 (植生基本分類コード, 植生群落コード, 植生群落名, 追加位置植生群落コード, "
                         "相対追加位置, 備考, 正規植生群落コード) VALUES (2, 900, '追加', 10, 2, 'u1', 0)"));
    ScriptedMessages boxes;
    std::vector<PlantCommunityRow> list;
    ASSERT_TRUE(LoadPlantCommunityList(list, 2));  // the anchor's Null order counts as 0
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].整列順, 2);
    // Class 1 lists the official row itself, and there a Null order is an error that fails the
    // whole list.
    EXPECT_FALSE(LoadPlantCommunityList(list, 1));
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(GeoListsTest, AMissingUnlistedTableAsksToRetryWithTheJoinedLabel)
{
    input(QStringLiteral("DROP TABLE 水系_未掲載"));
    ScriptedMessages boxes;
    // One No for each of the two loads below; each must ask exactly once.
    boxes.answer(vbNo).answer(vbNo);
    // Declining makes this loader return False, while LoadWaterSystemTable reports True for the
    // same answer.
    EXPECT_FALSE(LoadWaterSystemList(3));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("水系_未掲載＆水系マスタ")) ||
                boxes.last().title.contains(QStringLiteral("水系_未掲載＆水系マスタ")))
        << boxes.last().text.toStdString();
    std::vector<WaterSystemRow> table;
    EXPECT_TRUE(LoadWaterSystemTable(table, 3));  // declined: True with element 0 only
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(GeoLabel({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}), QStringLiteral("a＆b＆c"));
}

}  // namespace
