// The master cache: the shipped set loads in both editions, the reading
// rules per column kind, the ordered loads, the dam rule of the survey-item
// list, the two lists of one table, and how required and tried loads fail.

#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TestDatabases;

namespace {

// Changes tables in a test database, runs the loads that copy them into global lists, then checks
// the lists and the message boxes raised on the way. A test alters or replaces its tables first,
// because a load sees only what the database holds when it runs. RunMasterLoad takes one load by
// number, while LoadMasters goes through the start-up sequence. Records are read from element 1 up
// to UBound. A ScriptedMessages object stands ready before the loads, so that boxes can be counted
// and questions answered. The lists and AppConfig.Systemflag outlive a test, so both are reset
// before and after it.
class MasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp and skips the test body, but GoogleTest still calls
        // TearDown.
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        ClearMasterCache();
        AppConfig.Systemflag = 0;
    }
    void TearDown() override
    {
        ClearMasterCache();
        AppConfig.Systemflag = 0;
    }
    void exec(const QString& sql) { db.master().Execute(sql); }
    // Replaces a master table by a loose one (no NOT NULL) so Nulls can be stored.
    void loose(const QString& table, const QString& columns)
    {
        // Dropping the table loses its shipped rows too, so a test must insert whatever it wants
        // loaded.
        exec(QStringLiteral("DROP TABLE ") + table);
        exec(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") + columns + QStringLiteral(")"));
    }
    // GoogleTest builds a new fixture object for each test, so this member is constructed anew
    // each time.
    TestDatabases db;
};

TEST_F(MasterCacheTest, TheShippedSetLoadsWithoutABoxInBothEditions)
{
    for (int edition : {0, 1}) {
        SCOPED_TRACE(edition);
        AppConfig.Systemflag = edition;
        ScriptedMessages boxes;
        ASSERT_TRUE(LoadMasters());
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        EXPECT_EQ(UBound(MasterCacheLists.分野マスタ), 7);
        EXPECT_GT(UBound(RegionList), 40);
        EXPECT_GE(UBound(MasterCacheLists.季節マスタ), 5);
        EXPECT_GT(UBound(MasterCacheLists.ダム湖面位置マスタ), 0);  // the last load ran
        // element 0 is never filled
        EXPECT_EQ(MasterCacheLists.天候マスタ[0].Code, 0);
        EXPECT_TRUE(MasterCacheLists.天候マスタ[0].Name.isEmpty());
        EXPECT_EQ(SurveyItemShortName(1, 1).isEmpty(), false);
        // Without this, the second pass could meet its bounds with lists left over from the first
        // edition.
        ClearMasterCache();
    }
}

TEST_F(MasterCacheTest, TheDamEditionNamesTheBaseMapItemOfGroupThree)
{
    // The row is given the river wording on purpose: the dam names expected further down then
    // cannot have come from the table.
    exec(QStringLiteral("UPDATE 調査項目マスタ SET 分野名 = '河川環境基図作成調査', 分野名S = '河川環境基図' "
                        "WHERE 分野コード = 3 AND システム使用種別コード = 2"));
    // Looks the row up by its two codes, so its position in the list does not matter. It returns a
    // copy, which a later reload cannot change, and an empty record when nothing matches, so the
    // name comparisons fail instead of reading out of range.
    const auto item = [] {
        for (int i = 1; i <= UBound(MasterCacheLists.調査項目マスタ); ++i) {
            const auto& r = MasterCacheLists.調査項目マスタ[static_cast<size_t>(i)];
            if (r.分野コード == 3 && r.システム使用種別コード == 2) return r;
        }
        return SurveyItemRecord{};
    };
    ScriptedMessages boxes;
    AppConfig.Systemflag = 0;
    ASSERT_TRUE(RunMasterLoad(3));
    EXPECT_EQ(item().分野名, QStringLiteral("河川環境基図作成調査"));
    EXPECT_EQ(item().分野名S, QStringLiteral("河川環境基図"));
    AppConfig.Systemflag = 1;
    // Only Systemflag differs from the load before; the table is the same, so the changed names
    // come from the edition.
    ASSERT_TRUE(RunMasterLoad(3));
    EXPECT_EQ(item().分野名, QStringLiteral("ダム湖環境基図作成調査"));
    EXPECT_EQ(item().分野名S, QStringLiteral("ダム湖環境基図"));
    // other rows keep their columns in the dam edition
    EXPECT_EQ(SurveyItemShortName(1, 1), db.master().Scalar(QStringLiteral(
                                             "SELECT 分野名S FROM 調査項目マスタ WHERE 分野コード = 1")).rawString());
    // the dam row's name columns are not read: a Null there does not matter
    exec(QStringLiteral("UPDATE 調査項目マスタ SET 分野名 = NULL WHERE 分野コード = 3 AND システム使用種別コード = 2"));
    ASSERT_TRUE(RunMasterLoad(3));
    EXPECT_EQ(item().分野名, QStringLiteral("ダム湖環境基図作成調査"));
    EXPECT_EQ(boxes.count(), 0);
}

// One case of the reading rules. The texts are pointers to string literals, so the cases can be
// built as plain aggregates.
struct RuleCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    // Must be the number of the load that reads the table named below; otherwise the replaced
    // table is never looked at.
    int load;
    const char16_t* table;
    const char16_t* columns;  // loose table definition
    const char16_t* rows;     // INSERT ... VALUES list
    bool ok;
    long errorNumber;  // of the error box, 0 when none
    int ubound;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ReadingRules : public MasterCacheTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(ReadingRules, ColumnKindsFollowTheirNullRules)
{
    const RuleCase& c = GetParam();
    const QString table = QString::fromUtf16(c.table);
    loose(table, QString::fromUtf16(c.columns));
    // A null or empty row text skips the INSERT, which would be invalid SQL with nothing after
    // VALUES. The EmptyTable case relies on this.
    if (c.rows && *c.rows)
        exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES ") + QString::fromUtf16(c.rows));
    ScriptedMessages boxes;
    EXPECT_EQ(RunMasterLoad(c.load), c.ok);
    if (c.errorNumber) {
        ASSERT_EQ(boxes.count(), 1);
        // The brackets are part of the match, so 94 is found as [94] and not inside a longer
        // number.
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("[%1]").arg(c.errorNumber))) << boxes.last().text.toStdString();
        EXPECT_EQ(boxes.last().icon(), vbCritical);
    } else {
        EXPECT_EQ(boxes.count(), 0);
    }
    // element 0 stays empty; filled rows stay after a failure
    const auto& weather = MasterCacheLists.天候マスタ;
    // The cases for loads 15 and 37 replace other tables, so the weather list says nothing about
    // them. In NullCode the bound is 2 although the second row fails: its element already exists
    // when its code is read.
    if (c.load == 11) {
        EXPECT_EQ(UBound(weather), c.ubound);
        if (c.ubound >= 1) { EXPECT_EQ(weather[1].Name, QStringLiteral("晴")); }
    }
}

// The cases work in pairs. A Null name is accepted as empty text by load 11 but fails load 15 with
// 94; StrictNameSetRemarkNull then passes with a Null remark, which pins that failure on the name.
// A missing column gives 3265 instead, with the first row's name already stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingRules,
    ::testing::Values(
        RuleCase{"NullCode", 11, u"天候マスタ", u"天候コード SMALLINT, 天候 TEXT(20), 備考 TEXT(255)",
                 u"(1, '晴', NULL), (NULL, '曇', NULL)", false, 94, 2},
        RuleCase{"NullNameAndRemarkGiveEmptyText", 11, u"天候マスタ",
                 u"天候コード SMALLINT, 天候 TEXT(20), 備考 TEXT(255)", u"(1, '晴', NULL), (2, NULL, NULL)", true, 0, 2},
        RuleCase{"EmptyTable", 11, u"天候マスタ", u"天候コード SMALLINT, 天候 TEXT(20), 備考 TEXT(255)", u"", true, 0, 0},
        RuleCase{"MissingColumn", 11, u"天候マスタ", u"天候コード SMALLINT, 天候 TEXT(20)", u"(1, '晴')", false, 3265, 1},
        RuleCase{"StrictNameNull", 15, u"底生環境区分",
                 u"底生環境区分コード SMALLINT, 底生環境区分 TEXT(50), 調査対象環境区分コード INTEGER, "
                 u"調査対象環境区分コード_ダム INTEGER, 備考 TEXT(255)",
                 u"(1, NULL, 1000, 1000, 'x')", false, 94, 0},
        RuleCase{"StrictNameSetRemarkNull", 15, u"底生環境区分",
                 u"底生環境区分コード SMALLINT, 底生環境区分 TEXT(50), 調査対象環境区分コード INTEGER, "
                 u"調査対象環境区分コード_ダム INTEGER, 備考 TEXT(255)",
                 u"(1, '瀬', 1000, 5000, NULL)", true, 0, 0},
        RuleCase{"NullFlag", 37, u"底生調査区分マスタ",
                 u"底生調査区分コード SMALLINT, 底生調査区分 TEXT(20), 備考 TEXT(255), 河川Flag YESNO, ダム湖Flag YESNO",
                 u"(1, '定量採集', NULL, -1, NULL)", false, 94, 0}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(MasterCacheTest, NullColoursReadAsZeroAndTheSubCodesAndFlagsAreMapped)
{
    // Every row is changed, so element 1 has Null colours whichever row is loaded first.
    exec(QStringLiteral("UPDATE 植生基本分類マスタ SET 色R = NULL, 色G = NULL, 色B = NULL"));
    ScriptedMessages boxes;
    ASSERT_TRUE(RunMasterLoad(19));
    ASSERT_GE(UBound(MasterCacheLists.植生基本分類マスタ), 1);
    const auto& v = MasterCacheLists.植生基本分類マスタ[1];
    EXPECT_EQ(v.色R, 0);
    EXPECT_EQ(v.色G, 0);
    EXPECT_EQ(v.色B, 0);

    ASSERT_TRUE(RunMasterLoad(15));
    // The expected value is looked up by the code of the loaded element, so the test does not
    // depend on row order or shipped values. It ties SubCode2 to the dam column.
    const int codeBenthos = db.master().Scalar(QStringLiteral("SELECT 調査対象環境区分コード_ダム FROM 底生環境区分 "
                                                              "WHERE 底生環境区分コード = ?"),
                                               {MasterCacheLists.底生環境区分[1].Code}).rawNumber();
    EXPECT_EQ(MasterCacheLists.底生環境区分[1].SubCode2, codeBenthos);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MasterCacheTest, FlagArraysOfLoads27And28ComeFromTheirNumberedColumns)
{
    // The column's number is the array index: 規格2型 = -1 sets element 2 and 規格1型 = 0 leaves element
    // 1 false. Element 0 has no column and stays false. Updating every row makes any first row
    // fit.
    exec(QStringLiteral("UPDATE 魚類調査方法規格努力量マスタ SET 規格1型 = 0, 規格2型 = -1, 規格6型 = -1"));
    exec(QStringLiteral("UPDATE 採集方法マスタ SET 採集法1 = -1, 採集法2 = 0, 採集法3 = 0, 採集法4 = -1"));
    ScriptedMessages boxes;
    ASSERT_TRUE(RunMasterLoad(27));
    ASSERT_TRUE(RunMasterLoad(28));
    const auto& spec = MasterCacheLists.魚類調査方法規格努力量マスタ.at(1);
    EXPECT_FALSE(spec.規格型[0]);
    EXPECT_FALSE(spec.規格型[1]);
    EXPECT_TRUE(spec.規格型[2]);
    EXPECT_TRUE(spec.規格型[6]);
    const auto& coll = MasterCacheLists.採集方法マスタ.at(1);
    EXPECT_FALSE(coll.採集法[0]);
    EXPECT_TRUE(coll.採集法[1]);
    EXPECT_FALSE(coll.採集法[2]);
    EXPECT_TRUE(coll.採集法[4]);
    // Compares addresses: the accessor must hand out the cached list itself, not a copy.
    EXPECT_EQ(&CollectionMethodCache(), &MasterCacheLists.採集方法マスタ);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MasterCacheTest, Loads13And46ReadOneTableWithBothSpellingsOfTheFlagColumns)
{
    exec(QStringLiteral("DELETE FROM 水域環境区分河床型マスタ"));
    // The two rows carry opposite flags, so swapped columns would show. Row 1 has 利用_基図 set, which
    // load 46 stores as Flag1; row 2 has 利用_底 set, stored as Flag2.
    exec(QStringLiteral("INSERT INTO 水域環境区分河床型マスタ (水域環境河床型コード, 水域環境河床型, 利用_基図, 利用_底, 備考) "
                        "VALUES (1, '岩盤', -1, 0, NULL), (2, '泥', 0, -1, '干潟')"));
    ScriptedMessages boxes;
    ASSERT_TRUE(RunMasterLoad(13));
    ASSERT_TRUE(RunMasterLoad(46));
    const auto& a = MasterCacheLists.水域環境区分河床型マスタ;
    const auto& b = MasterCacheLists.水域環境区分河床型マスタ46;
    ASSERT_EQ(UBound(a), 2);
    ASSERT_EQ(UBound(b), 2);
    EXPECT_TRUE(a[1].利用_基図);
    EXPECT_FALSE(a[1].利用_底);
    EXPECT_TRUE(b[1].Flag1);
    EXPECT_FALSE(b[1].Flag2);
    EXPECT_TRUE(b[2].Flag2);
    EXPECT_EQ(a[2].備考, QStringLiteral("干潟"));
    EXPECT_EQ(b[2].Remark, QStringLiteral("干潟"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MasterCacheTest, TheRegionListAndTheSurveyorClassesComeInTheirOrder)
{
    exec(QStringLiteral("DELETE FROM 調査者区分マスタ"));
    // The sort numbers 3, 1, 2 disagree with both the codes and the insertion order, so only
    // sorting by 整列番号 gives 担当, 補助, 主任.
    exec(QStringLiteral("INSERT INTO 調査者区分マスタ (区分コード, 区分名, 整列番号) VALUES (1, '主任', 3), (2, '担当', 1), "
                        "(3, '補助', 2)"));
    ScriptedMessages boxes;
    ASSERT_TRUE(RunMasterLoad(56));
    const auto& s = MasterCacheLists.調査者区分マスタ;
    ASSERT_EQ(UBound(s), 3);
    EXPECT_EQ(s[1].区分名, QStringLiteral("担当"));
    EXPECT_EQ(s[2].区分名, QStringLiteral("補助"));
    EXPECT_EQ(s[3].区分名, QStringLiteral("主任"));

    ASSERT_TRUE(RunMasterLoad(1));
    // Starts at 2 because each record is compared with the one before it, and element 0 is not a
    // record. The comparison is strict, so a repeated pair of codes fails as well.
    for (int i = 2; i <= UBound(RegionList); ++i) {
        const auto& p = RegionList[static_cast<size_t>(i - 1)];
        const auto& q = RegionList[static_cast<size_t>(i)];
        EXPECT_TRUE(p.管轄区分コード < q.管轄区分コード ||
                    (p.管轄区分コード == q.管轄区分コード && p.地整都道府県コード < q.地整都道府県コード))
            << i;
    }
}

TEST_F(MasterCacheTest, AMissingRequiredTableStopsStartUpThere)
{
    exec(QStringLiteral("DROP TABLE 左右岸マスタ"));  // load 5
    ScriptedMessages boxes;
    boxes.answer(vbNo);  // the retry question after the silent retry
    EXPECT_FALSE(LoadMasters());
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.calls()[0].text.contains(QStringLiteral("処理を再実行しますか？")));
    EXPECT_EQ(boxes.calls()[1].text, QStringLiteral("処理を中断します！！"));
    EXPECT_GT(UBound(MasterCacheLists.河川区分マスタ), 0);  // load 4 ran
    // SetUp emptied the lists, so an empty one here means its load was not reached.
    EXPECT_TRUE(MasterCacheLists.有無マスタ.empty());     // load 6 did not
    EXPECT_TRUE(MasterCacheLists.ダム湖面位置マスタ.empty());
}

TEST_F(MasterCacheTest, AFailingTriedLoadLetsTheRestLoadAndStillFails)
{
    exec(QStringLiteral("DROP TABLE 鳥類調査方法マスタ"));  // load 50
    loose(QStringLiteral("手段マスタ"), QStringLiteral("手段コード SMALLINT, 手段 TEXT(20)"));  // load 51: no 備考
    exec(QStringLiteral("INSERT INTO 手段マスタ VALUES (1, '目視')"));
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    EXPECT_FALSE(LoadMasters());
    // Two boxes for each failing load: the missing table brings the retry question, answered No,
    // and the abort notice; the missing column brings an error box without a question, then the
    // same notice. One scripted answer is therefore enough.
    ASSERT_EQ(boxes.count(), 4);
    EXPECT_TRUE(boxes.calls()[0].text.contains(QStringLiteral("処理を再実行しますか？")));
    EXPECT_EQ(boxes.calls()[1].text, QStringLiteral("処理を中断します！！"));
    EXPECT_TRUE(boxes.calls()[2].text.contains(QStringLiteral("[3265]")));
    EXPECT_EQ(boxes.calls()[3].text, QStringLiteral("処理を中断します！！"));
    EXPECT_GT(UBound(MasterCacheLists.ダム湖面位置マスタ), 0);  // the loads after it ran
    EXPECT_GT(UBound(MasterCacheLists.鳥類年齢マスタ), 0);
}

TEST_F(MasterCacheTest, TheTwoPublicReloadsRefillTheirLists)
{
    ScriptedMessages boxes;
    ASSERT_TRUE(LoadDrawingMaster());
    const int n = UBound(MasterCacheLists.作図マスタ);
    EXPECT_GT(n, 0);
    ASSERT_TRUE(LoadDrawingMaster());
    EXPECT_EQ(UBound(MasterCacheLists.作図マスタ), n);  // refilled, not appended
    ASSERT_TRUE(LoadLeveeSideMaster());
    EXPECT_GT(UBound(MasterCacheLists.堤外地_堤内地の状況マスタ), 0);
    // Pins the size of the load list and some of its positions, so adding, removing or moving a
    // load means updating these numbers.
    EXPECT_EQ(MasterLoads().size(), 77u);
    EXPECT_EQ(MasterLoads()[37].table, QStringLiteral("作図マスタ"));
    EXPECT_TRUE(MasterLoads()[41].required);
    EXPECT_FALSE(MasterLoads()[42].required);
}

}  // namespace
