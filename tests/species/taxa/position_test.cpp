/*
 * Checks, against test databases, how added catalog rows are ordered around an anchor row and how
 * their codes are handed out. An insert takes its distance from NewPosition, has MakeRoom free
 * that distance and only then writes the row, while DeleteAndCloseUp removes a row and closes the
 * gap. OrderKey folds the anchor's order number and the distance into one sort number. The
 * allocation tests follow AllocateCode through inserts, deletes and a rollback, because a code
 * once given must not come back unless its transaction is undone. The last two tests look only at
 * what the databases ship with.
 */
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "species/CatalogPosition.h"
#include "species/CatalogRanks.h"
#include "species/CodeAllocator.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace fendle::test {
namespace {

// Several tests clear and fill 属_未掲載 by name, so this has to stay the rank whose position table
// that is.
constexpr int kGenus = 7;  // 属
constexpr int32_t X = 18000100;  // an official genus used as anchor

// One added row. The sign of position gives the side: -1 is directly above the anchor, -2 one
// further up, +1 directly below. A row with position 0 is its own anchor, so code and anchor are
// then equal.
struct Row {
    int32_t code;
    int32_t anchor;
    int position;
    bool operator==(const Row&) const = default;
};

using Rows = std::map<int32_t, std::pair<int32_t, int>>;  // code -> (anchor, position)

class PositionTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests use dbs without
    // checking it. The allocation tests expect the very first code of a range and therefore rely
    // on databases that no earlier test has changed.
    void SetUp() override
    {
        dbs = std::make_unique<TestDatabases>();
        ASSERT_TRUE(dbs->ok()) << dbs->error().toStdString();
    }

    // Writes the rows exactly as given, without moving others, so a test can set up any group it
    // likes.
    void load(const PositionTable& t, const std::vector<Row>& rows)
    {
        for (const Row& r : rows) {
            // The community table also needs the class code, which the generic statement below
            // does not supply. It is fixed at 5, so community rows loaded here need codes of class
            // 5, such as 5501.
            if (t.table == QStringLiteral("植生群落_未掲載"))
                dbs->input().Execute(
                    "INSERT INTO 植生群落_未掲載 (植生基本分類コード, 植生群落コード, 追加位置植生群落コード, 相対追加位置) "
                    "VALUES (5, ?, ?, ?)",
                    {r.code, r.anchor, r.position});
            else
                dbs->input().Execute(QStringLiteral("INSERT INTO [%1] ([%2], [%3], 相対追加位置) VALUES (?, ?, ?)")
                                         .arg(t.table, t.codeColumn, t.anchorColumn),
                                     {r.code, r.anchor, r.position});
        }
    }

    // Keyed by code, so the result does not depend on the order in which the rows are returned,
    // and two snapshots can be compared with a plain ==.
    Rows read(const PositionTable& t)
    {
        Rows out;
        auto rs = dbs->input().OpenRecordset(
            QStringLiteral("SELECT [%1], [%2], 相対追加位置 FROM [%3]").arg(t.codeColumn, t.anchorColumn, t.table),
            kRsReadOnly);
        while (!rs->Eof()) {
            out[rs->Fields(0).Lng()] = {rs->Fields(1).Lng(), rs->Fields(2).Lng()};
            rs->MoveNext();
        }
        return out;
    }

    // Inserts code above/below the row (anchor, current) as the registration does.
    void insert(const PositionTable& t, int32_t code, int32_t anchor, int current, bool above)
    {
        // The distance has to be free before the row is written, otherwise two rows of one anchor
        // would share it. With rows at -1 and +1, inserting below +1 gives n = 2 and nothing
        // moves; inserting above +1 gives n = 1 and the old +1 goes to +2 first.
        const int n = NewPosition(current, above);
        ErrInfo err;
        // A failed ASSERT leaves only this helper: the row is then not loaded, but the calling
        // test runs on and reports its own mismatch too.
        ASSERT_TRUE(MakeRoom(dbs->input(), t, anchor, n, &err)) << err.description.toStdString();
        load(t, {{code, anchor, n}});
    }

    std::unique_ptr<TestDatabases> dbs;
};

TEST(NewPositionTest, TableOfCurrentRowAndDirection)
{
    // On the positive side "above" takes over the current number and "below" the next one, so 3
    // above stays 3. On the negative side it is mirrored: -2 below stays -2 and -2 above becomes
    // -3. From 0 both directions step away, since the anchor itself never moves.
    struct Case {
        int current;
        bool above;
        int expected;
    } cases[] = {{0, true, -1}, {0, false, 1}, {-2, true, -3}, {-2, false, -2},
                 {1, true, 1},  {1, false, 2}, {3, true, 3},   {-1, false, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(NewPosition(c.current, c.above), c.expected) << c.current << (c.above ? " above" : " below");
}

TEST_F(PositionTest, InsertCasesAroundAnOfficialTaxon)
{
    const PositionTable t = TaxonPositionTable(kGenus);
    // Each case starts from 90000001 at -1 and 90000002 at +1. The first and last expect the same
    // rows, because "above the official row" and "below the row at -1" name the same gap: both
    // give -1 and push the old -1 out to -2.
    struct Case {
        const char* what;
        int current;
        bool above;
        Rows expected;  // with the new row 90000009
    } cases[] = {
        {"above the official row", 0, true,
         {{90000001, {X, -2}}, {90000002, {X, 1}}, {90000009, {X, -1}}}},
        {"below the row at +1", 1, false,
         {{90000001, {X, -1}}, {90000002, {X, 1}}, {90000009, {X, 2}}}},
        {"above the row at +1", 1, true,
         {{90000001, {X, -1}}, {90000002, {X, 2}}, {90000009, {X, 1}}}},
        {"below the row at -1", -1, false,
         {{90000001, {X, -2}}, {90000002, {X, 1}}, {90000009, {X, -1}}}},
    };
    for (const Case& c : cases) {
        // The cases share one database, so the rows of the previous case have to go before the
        // next group is loaded.
        dbs->input().Execute("DELETE FROM 属_未掲載");
        load(t, {{90000001, X, -1}, {90000002, X, 1}});
        insert(t, 90000009, X, c.current, c.above);
        EXPECT_EQ(read(t), c.expected) << c.what;
    }
}

TEST_F(PositionTest, InsertAboveMinusTwoMovesTheOuterRowsOnly)
{
    const PositionTable t = TaxonPositionTable(kGenus);
    load(t, {{90000001, X, -1}, {90000002, X, -2}, {90000003, X, -3}, {90000004, 18000200, -1}});
    // NewPosition(-2, above) is -3, so only the row already at -3 has to give way, to -4. The rows
    // at -1 and -2 lie nearer the anchor and keep their numbers.
    insert(t, 90000009, X, -2, true);
    EXPECT_EQ(read(t), (Rows{{90000001, {X, -1}},
                             {90000002, {X, -2}},
                             {90000003, {X, -4}},
                             {90000004, {18000200, -1}},  // another anchor's group is untouched
                             {90000009, {X, -3}}}));
}

TEST_F(PositionTest, DeleteCases)
{
    const PositionTable t = TaxonPositionTable(kGenus);
    constexpr int32_t A = 90000010;  // an added anchor
    // Closing up moves the outer rows one step towards the anchor, on the side of the deleted row
    // only. When the deleted row is itself an anchor, a neighbour takes position 0 and the whole
    // group is pointed at its code: the +1 row if there is one, otherwise the -1 row. With -1, +1,
    // +2 the +1 becomes 0, +2 becomes +1, and -1 keeps its distance under the new anchor.
    struct Case {
        const char* what;
        std::vector<Row> before;
        Row deleted;
        Rows expected;
    } cases[] = {
        {"the -1 of -3 -2 -1",
         {{90000001, X, -1}, {90000002, X, -2}, {90000003, X, -3}},
         {90000001, X, -1},
         {{90000002, {X, -1}}, {90000003, {X, -2}}}},
        {"the +1 of +1 +2",
         {{90000001, X, 1}, {90000002, X, 2}, {90000003, X, -1}},
         {90000001, X, 1},
         {{90000002, {X, 1}}, {90000003, {X, -1}}}},
        {"an added anchor with -1 +1 +2: +1 becomes the anchor",
         {{A, A, 0}, {90000001, A, -1}, {90000002, A, 1}, {90000003, A, 2}},
         {A, A, 0},
         {{90000001, {90000002, -1}}, {90000002, {90000002, 0}}, {90000003, {90000002, 1}}}},
        {"an added anchor with only -2 -1: -1 becomes the anchor",
         {{A, A, 0}, {90000001, A, -1}, {90000002, A, -2}},
         {A, A, 0},
         {{90000001, {90000001, 0}}, {90000002, {90000001, -1}}}},
        {"an added anchor alone",
         {{A, A, 0}, {90000001, X, 1}},
         {A, A, 0},
         {{90000001, {X, 1}}}},
    };
    for (const Case& c : cases) {
        // Without this, rows left by the case before would be moved along or show up in the
        // comparison.
        dbs->input().Execute("DELETE FROM 属_未掲載");
        load(t, c.before);
        ErrInfo err;
        EXPECT_TRUE(DeleteAndCloseUp(dbs->input(), t, c.deleted.code, c.deleted.anchor, c.deleted.position, &err))
            << c.what << ": " << err.description.toStdString();
        EXPECT_EQ(read(t), c.expected) << c.what;
    }
}

TEST_F(PositionTest, DeletingARowThatIsNotThereFailsAndChangesNothing)
{
    const PositionTable t = TaxonPositionTable(kGenus);
    load(t, {{90000001, X, -1}, {90000002, X, -2}});
    const Rows before = read(t);
    ErrInfo err;
    // Code and anchor match a stored row, but -2 belongs to 90000002. The position is part of the
    // match, so a caller holding an outdated position gets a failure instead of closing the wrong
    // gap.
    EXPECT_FALSE(DeleteAndCloseUp(dbs->input(), t, 90000001, X, -2, &err));  // wrong position
    EXPECT_TRUE(err.isSet());
    EXPECT_FALSE(DeleteAndCloseUp(dbs->input(), t, 90000005, X, -1, &err));
    EXPECT_EQ(read(t), before);
}

TEST_F(PositionTest, CommunitiesShareTheRulesWithTheirOwnFactor)
{
    const PositionTable t = CommunityPositionTable();
    constexpr int32_t official = 5001;  // 整列番号 12
    load(t, {{5501, official, -1}, {5502, official, 1}});
    // The first insert gets -1 and pushes 5501 out to -2; the second goes below 5502 at +1, gets
    // +2 and moves nothing.
    insert(t, 5503, official, 0, true);
    insert(t, 5504, official, 1, false);
    EXPECT_EQ(read(t), (Rows{{5501, {official, -2}}, {5502, {official, 1}}, {5503, {official, -1}}, {5504, {official, 2}}}));
    // Communities leave a hundred keys per official row: 12 * 100 - 1 = 1199. Distance 100 gives
    // 1300, which is also 13 * 100 + 0.
    EXPECT_EQ(vb::CLng(OrderKey(t, 12, -1)), 1199);
    EXPECT_EQ(vb::CLng(OrderKey(t, 12, -2)), 1198);
    EXPECT_EQ(vb::CLng(OrderKey(t, 12, 2)), 1202);
    EXPECT_EQ(vb::CLng(OrderKey(t, 12, 100)), vb::CLng(OrderKey(t, 13, 0)));  // the hundredth lands on the next one
    // A first addition to an empty class is its own anchor with key 0.
    EXPECT_EQ(vb::CLng(OrderKey(t, Value::null(), 0)), 0);

    // A self-anchored community with +1 and +2: +1 takes over.
    dbs->input().Execute("DELETE FROM 植生群落_未掲載");
    load(t, {{5510, 5510, 0}, {5511, 5510, 1}, {5512, 5510, 2}});
    ASSERT_TRUE(DeleteAndCloseUp(dbs->input(), t, 5510, 5510, 0));
    EXPECT_EQ(read(t), (Rows{{5511, {5511, 0}}, {5512, {5511, 1}}}));
}

TEST(OrderKeyTest, TaxaKeysAndTheTenthPlace)
{
    const PositionTable t = TaxonPositionTable(kGenus);
    // Taxa leave only ten keys per official row: 7 * 10 - 1 = 69, and the tenth addition below
    // reaches 8 * 10 = 80.
    EXPECT_EQ(vb::CLng(OrderKey(t, 7, 0)), 70);
    EXPECT_EQ(vb::CLng(OrderKey(t, 7, -1)), 69);
    EXPECT_EQ(vb::CLng(OrderKey(t, 7, 10)), 80);  // the tenth below 7 meets official 8
    EXPECT_TRUE(OrderKey(t, Value::null(), 3).isNull());  // unlisted anchor: before every official row
}

// Code allocation: first code, never reusing a deleted one, full ranges.
TEST_F(PositionTest, CodesAreNeverReused)
{
    Database& db = dbs->input();
    const CodeRange genus = UnlistedTaxonCodeRange(kGenus);
    int32_t code = 0;
    ASSERT_EQ(AllocateCode(db, genus, &code), AllocateResult::Allocated);
    EXPECT_EQ(code, 90000001);
    // AllocateCode does not write the catalog row; that is left to the caller, as here.
    db.Execute("INSERT INTO 属_未掲載 (属コード, 相対追加位置) VALUES (?, 0)", {code});
    ASSERT_EQ(AllocateCode(db, genus, &code), AllocateResult::Allocated);
    EXPECT_EQ(code, 90000002);
    db.Execute("INSERT INTO 属_未掲載 (属コード, 相対追加位置) VALUES (?, 0)", {code});
    db.Execute("DELETE FROM 属_未掲載 WHERE 属コード = 90000002");
    ASSERT_EQ(AllocateCode(db, genus, &code), AllocateResult::Allocated);
    EXPECT_EQ(code, 90000003) << "the deleted 90000002 must not return";

    // A row stored beyond the record (an older data set) is respected too.
    db.Execute("INSERT INTO 属_未掲載 (属コード, 相対追加位置) VALUES (90000050, 0)");
    // 90000003 was given out but never stored, so the highest stored row decides here: 90000050 +
    // 1.
    ASSERT_EQ(AllocateCode(db, genus, &code), AllocateResult::Allocated);
    EXPECT_EQ(code, 90000051);

    // Ranks count separately: the species table starts at its own first code.
    ASSERT_EQ(AllocateCode(db, UnlistedTaxonCodeRange(8), &code), AllocateResult::Allocated);
    EXPECT_EQ(code, 90000001);

    // A rolled-back registration gives its code back.
    dbs->workspace().BeginTrans();
    // 90000051 was never stored either, yet the next code is 90000052. Giving a code out is
    // therefore remembered apart from the catalog rows, and that memory is part of the
    // transaction, so the rollback takes it back.
    ASSERT_EQ(AllocateCode(db, genus, &code), AllocateResult::Allocated);
    EXPECT_EQ(code, 90000052);
    dbs->workspace().Rollback();
    ASSERT_EQ(AllocateCode(db, genus, &code), AllocateResult::Allocated);
    EXPECT_EQ(code, 90000052);
}

TEST_F(PositionTest, CommunityCodesPerClassUntilTheClassIsFull)
{
    Database& db = dbs->input();
    int32_t code = 0;
    db.Execute("INSERT INTO 植生群落_未掲載 (植生基本分類コード, 植生群落コード, 相対追加位置) VALUES (5, 5501, 0)");
    db.Execute("INSERT INTO 植生群落_未掲載 (植生基本分類コード, 植生群落コード, 相対追加位置) VALUES (5, 5503, 0)");
    ASSERT_EQ(AllocateCode(db, CommunityCodeRange(5), &code), AllocateResult::Allocated);
    EXPECT_EQ(code, 5504) << "the gap 5502 is not filled again";
    ASSERT_EQ(AllocateCode(db, CommunityCodeRange(6), &code), AllocateResult::Allocated);
    EXPECT_EQ(code, 6501);
    // Classes above 32 work with 32-bit codes.
    ASSERT_EQ(AllocateCode(db, CommunityCodeRange(40), &code), AllocateResult::Allocated);
    // 40501 is beyond 32767, the largest signed 16-bit number.
    EXPECT_EQ(code, 40501);

    // The last code of a class is given out; once deleted, the class stays full.
    db.Execute("INSERT INTO 植生群落_未掲載 (植生基本分類コード, 植生群落コード, 相対追加位置) VALUES (5, 5998, 0)");
    ASSERT_EQ(AllocateCode(db, CommunityCodeRange(5), &code), AllocateResult::Allocated);
    EXPECT_EQ(code, 5999);
    db.Execute("INSERT INTO 植生群落_未掲載 (植生基本分類コード, 植生群落コード, 相対追加位置) VALUES (5, 5999, 0)");
    EXPECT_EQ(AllocateCode(db, CommunityCodeRange(5), &code), AllocateResult::Full);
    EXPECT_EQ(code, 0);
    db.Execute("DELETE FROM 植生群落_未掲載 WHERE 植生群落コード = 5999");
    // The highest row left is 5998, so the table alone would allow 5999 again; that it was already
    // given out keeps the class full.
    EXPECT_EQ(AllocateCode(db, CommunityCodeRange(5), &code), AllocateResult::Full);
    // Another class is not affected.
    ASSERT_EQ(AllocateCode(db, CommunityCodeRange(6), &code), AllocateResult::Allocated);
    EXPECT_EQ(code, 6502);
}

TEST_F(PositionTest, AllocationOnAMissingTableFails)
{
    // Starting code at -1 shows that the call itself sets it to 0 on failure.
    CodeRange bad{QStringLiteral("無いテーブル"), QStringLiteral("コード"), 0, 1, 10};
    int32_t code = -1;
    ErrInfo err;
    EXPECT_EQ(AllocateCode(dbs->input(), bad, &code, &err), AllocateResult::Failed);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(err.isSet());
}

}  // namespace
}  // namespace fendle::test

namespace fendle::test {
namespace {

// The user's catalog additions serve every project: the table-number registry
// has no row for them, so deleting from them stamps no project's update date.
TEST(SystemWideTablesTest, NotInTheTableRegistry)
{
    TestDatabases dbs;
    ASSERT_TRUE(dbs.ok());
    QList<Value> names;
    // Taken from the rank list, so a rank added there is covered without touching this test.
    for (const CatalogRank& r : CatalogRanks()) names << Value(r.unlistedTable);
    for (const char* t : {"異名_未掲載", "植生群落_未掲載", "T_同定文献カタログ", "T_発行済コード"}) names << Value(QString::fromUtf8(t));
    const Value n = dbs.input().Scalar("SELECT Count(*) FROM テーブル名称マスタ WHERE テーブル名称 In (?)",
                                       {SqlParam::List(names)});
    EXPECT_EQ(vb::CLng(n), 0);
    // The query itself sees the registry.
    EXPECT_GT(vb::CLng(dbs.input().Scalar("SELECT Count(*) FROM テーブル名称マスタ")), 0);
}

}  // namespace
}  // namespace fendle::test

namespace fendle::test {
namespace {

// Every group finds an identification document in the shipped set, so a
// registration (which needs one) works before the literature windows exist.
TEST(ShippedLiteratureTest, OneDocumentPerGroup)
{
    TestDatabases dbs;
    ASSERT_TRUE(dbs.ok());
    EXPECT_EQ(vb::CLng(dbs.input().Scalar("SELECT Count(*) FROM T_同定文献カタログ WHERE 文献名 Is Not Null")), 7);
    EXPECT_EQ(vb::CLng(dbs.input().Scalar("SELECT Count(*) FROM T_同定文献カタログ WHERE 文献番号 = 文献コード")), 7);
    // New rows continue above the shipped codes.
    dbs.input().Execute("INSERT INTO T_同定文献カタログ (文献名) VALUES ('河川水辺の両生類・爬虫類調査の手引き')");
    // The INSERT names only the title, so the 8 comes from the database's own numbering, one above
    // the seven shipped codes.
    EXPECT_EQ(vb::CLng(dbs.input().Scalar("SELECT Max(文献コード) FROM T_同定文献カタログ")), 8);
}

}  // namespace
}  // namespace fendle::test
