// The stored bird district: what a save writes and a load gives back in both
// editions, a save that fails, and the delete of a district with everything
// under it (and nothing of other sheets).

#include "BirdFixture.h"
#include "entry/birds/BirdDistricts.h"
#include "platform/ui/MessageService.h"

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// Calls the save, load and delete functions directly, without a form, and checks their work with
// plain SQL. The helpers count rows by district, because most cases turn on which rows are left.
class BirdDistrictTest : public fendle::test::BirdFixture {
protected:
    Value scalar(const QString& sql, const SqlParams& params = {}) { return db.input().Scalar(sql, params); }
    long districtRows(int d)
    {
        return count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査地区 WHERE 業務コード = ? AND 調査地区 = ?"), {Value(kProject), Value(d)});
    }
    // The staff table is shared by several sheets, and a district number alone may also mean a
    // record of another sheet. The table number tells them apart.
    long staffRows(int d, int32_t tableNo)
    {
        return count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 WHERE 業務コード = ? AND 調査地区 = ? AND テーブル番号 = ?"),
                     {Value(kProject), Value(d), Value(static_cast<int>(tableNo))});
    }
    // Looks the number up in the registry, so no case depends on a fixed value; exactly one entry
    // must match.
    int32_t tableNo(const QString& table)
    {
        TableRegistryRow row;
        EXPECT_EQ(LookupTableRegistry(table, row), 1) << table.toStdString();
        return row.テーブル番号;
    }
    // A district with one round, one survey setting with a result row, and the round's staff.
    void storeDistrictWithRound(int d)
    {
        BirdDistrictRecord r;
        r.地区番号 = QStringLiteral("St.%1").arg(d);
        r.方法コード = 1;
        // A failed ASSERT ends only this helper, not the case that called it.
        ASSERT_TRUE(SaveBirdDistrict(kProject, d, r));
        exec(QStringLiteral("INSERT INTO T_鳥類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, ?, 1, 11)"), {Value(kProject), Value(d)});
        exec(QStringLiteral("INSERT INTO T_鳥類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, 1, 0)"), {Value(kProject), Value(d)});
        // The setting just inserted has the highest ID. The result row below is tied to the
        // district only through this ID, so a delete has to find the results by way of the
        // settings.
        const int id = static_cast<int>(vb::CLng(scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_鳥類調査設定"))));
        exec(QStringLiteral("INSERT INTO T_鳥類調査結果 (調査設定ID, 種名) VALUES (?, 'カワセミ')"), {Value(id)});
        exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 区分, 氏名, 整列番号) VALUES (?, ?, 1, ?, 1, '野鳥 一郎', 1)"),
             {Value(kProject), Value(d), Value(static_cast<int>(tableNo(QStringLiteral("T_鳥類調査回"))))});
    }
};

// The first save adds the row and the second must edit it. The marks include one refused text, and
// the last filled slot is the end of the array, so a shift by one column would show.
TEST_F(BirdDistrictTest, RiverDistrictRoundTripsAndASecondSaveEditsTheOneRow)
{
    // The load gives the section by name, which needs this row for section 3.
    exec(QStringLiteral("INSERT INTO T_区間設定 (業務コード, 区分コード, 環境区分, 河川コード, 整列番号) VALUES (?, 3, '中流域', 100, 1)"),
         {Value(kProject)});
    BirdDistrictRecord r;
    r.地区番号 = QStringLiteral("S-1");
    r.方法コード = 1;
    r.河川環境縦断区分 = 3;
    r.距離1 = 12.5;
    r.距離2 = 13.25;
    r.左右岸コード = 99;
    r.位置その他 = QStringLiteral("支川合流部");
    r.利用形態 = {1, 0, 1, 0, 0, 1};
    r.利用形態その他 = QStringLiteral("休息地");
    r.調査箇所[0] = QStringLiteral("+");
    r.調査箇所[1] = QStringLiteral("12");
    // Not a valid mark: it goes in at index 2 and must leave 調査箇所103 as Null.
    r.調査箇所[2] = QStringLiteral("ab");
    r.調査箇所[20] = QStringLiteral("3");
    ASSERT_TRUE(SaveBirdDistrict(kProject, 1, r));
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_鳥類調査地区"), kProject));
    // Empty texts and refused marks are Null, never an empty string or the word Null.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT 地区名 FROM T_鳥類調査地区 WHERE 業務コード = ?"), {Value(kProject)}).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT 調査箇所103 FROM T_鳥類調査地区 WHERE 業務コード = ?"), {Value(kProject)}).isNull());
    // The record never sets 区分, so its default of -1 is what gets stored.
    EXPECT_EQ(vb::CLng(scalar(QStringLiteral("SELECT 区分 FROM T_鳥類調査地区 WHERE 業務コード = ?"), {Value(kProject)})), -1);

    BirdDistrictRecord back;
    ASSERT_TRUE(LoadBirdDistrict(kProject, 1, false, back));
    EXPECT_EQ(back.地区番号, QStringLiteral("S-1"));
    EXPECT_TRUE(back.地区名.isEmpty());
    EXPECT_EQ(back.方法コード, 1);
    EXPECT_DOUBLE_EQ(back.距離2, 13.25);
    EXPECT_EQ(back.左右岸コード, 99);
    EXPECT_EQ(back.利用形態, (std::array<int, 6>{1, 0, 1, 0, 0, 1}));
    EXPECT_EQ(back.調査箇所[0], QStringLiteral("+"));
    EXPECT_EQ(back.調査箇所[1], QStringLiteral("12"));
    EXPECT_TRUE(back.調査箇所[2].isEmpty());
    EXPECT_EQ(back.調査箇所[20], QStringLiteral("3"));
    // The section is shown by name; the river edition takes its code again from the choice.
    EXPECT_EQ(back.区間名, QStringLiteral("中流域"));
    EXPECT_EQ(back.河川環境縦断区分, 0);

    // The ID is noted before the second save. The row count alone would not tell an edit from a
    // delete followed by a new insert.
    const Value id = scalar(QStringLiteral("SELECT ID FROM T_鳥類調査地区 WHERE 業務コード = ?"), {Value(kProject)});
    back.地区名 = QStringLiteral("河口干潟");
    ASSERT_TRUE(SaveBirdDistrict(kProject, 1, back));
    EXPECT_EQ(districtRows(1), 1);
    EXPECT_EQ(vb::CLng(scalar(QStringLiteral("SELECT ID FROM T_鳥類調査地区 WHERE 業務コード = ?"), {Value(kProject)})), vb::CLng(id));
    EXPECT_EQ(vb::CStr(scalar(QStringLiteral("SELECT 地区名 FROM T_鳥類調査地区 WHERE 業務コード = ?"), {Value(kProject)})), QStringLiteral("河口干潟"));
}

// The flag passed to the load selects the dam edition, where the area code itself comes back,
// unlike in the river edition.
TEST_F(BirdDistrictTest, DamDistrictKeepsItsAreaAndAMissingAreaFailsTheLoad)
{
    BirdDistrictRecord r;
    r.区分 = 2;
    r.河川環境縦断区分 = 4;
    r.地区番号 = QStringLiteral("D-1");
    // Index 17 is the last of the 18 dam marks and lands in 調査環境18.
    r.調査環境[17] = QStringLiteral("+");
    r.全体対応 = QStringLiteral("全体計画の地区2");
    ASSERT_TRUE(SaveBirdDistrict(kProject, 7, r));
    BirdDistrictRecord back;
    ASSERT_TRUE(LoadBirdDistrict(kProject, 7, true, back));
    EXPECT_EQ(back.区分, 2);
    EXPECT_EQ(back.河川環境縦断区分, 4);
    EXPECT_EQ(back.調査環境[17], QStringLiteral("+"));
    EXPECT_EQ(back.全体対応, QStringLiteral("全体計画の地区2"));

    // A stored district without its area code is an error: the load returns false and shows a
    // message.
    exec(QStringLiteral("UPDATE T_鳥類調査地区 SET 河川環境縦断区分 = Null WHERE 業務コード = ?"), {Value(kProject)});
    ScriptedMessages boxes;
    EXPECT_FALSE(LoadBirdDistrict(kProject, 7, true, back));
    EXPECT_EQ(boxes.count(), 1);
    // A district that only has a number loads as absent, without a message.
    EXPECT_FALSE(LoadBirdDistrict(kProject, 8, true, back));
    // The count stays at 1, so the second failed load was silent. Both return false; only the
    // message separates a broken row from a missing one.
    EXPECT_EQ(boxes.count(), 1);
}

// The trigger makes the database itself refuse the insert, so the failure comes after the record
// has been accepted.
TEST_F(BirdDistrictTest, AFailedSaveReportsAndStampsNothing)
{
    rawSql(QStringLiteral("CREATE TRIGGER refuse_district BEFORE INSERT ON T_鳥類調査地区 BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    BirdDistrictRecord r;
    r.地区番号 = QStringLiteral("S-9");
    ScriptedMessages boxes;
    EXPECT_FALSE(SaveBirdDistrict(kProject, 9, r));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(districtRows(9), 0);
    // The stamp marks the table as changed for the project, so it must not appear when nothing was
    // written.
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_鳥類調査地区"), kProject));
}

// Districts 1 and 2 get the same set of rows, and only those of district 1 may go. An interview
// person is stored under the same number 1 to catch a delete that looks at 調査地区 alone.
TEST_F(BirdDistrictTest, DeletingADistrictKeepsInterviewPersonsAndOtherDistricts)
{
    storeDistrictWithRound(1);
    storeDistrictWithRound(2);
    const int32_t interview = tableNo(QStringLiteral("T_指導助言聞き取り"));
    // Interview record 1 keeps its number in 調査地区, like district 1.
    exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, テーブル番号, 氏名, 整列番号) VALUES (?, 1, ?, '聞取 花子', 1)"),
         {Value(kProject), Value(static_cast<int>(interview))});
    ScriptedMessages boxes;
    ASSERT_TRUE(DeleteBirdDistrict(kProject, 1));
    EXPECT_EQ(districtRows(1), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査回 WHERE 業務コード = ? AND 調査地区 = 1"), {Value(kProject)}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査設定 WHERE 業務コード = ? AND 調査地区 = 1"), {Value(kProject)}), 0);
    EXPECT_EQ(staffRows(1, tableNo(QStringLiteral("T_鳥類調査回"))), 0);
    EXPECT_EQ(staffRows(1, interview), 1);
    EXPECT_EQ(districtRows(2), 1);
    EXPECT_EQ(staffRows(2, tableNo(QStringLiteral("T_鳥類調査回"))), 1);
    // There were two results, one for each district; the one left belongs to district 2.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査結果")), 1);
    EXPECT_EQ(boxes.count(), 0);
}

// The setting here has no round row above it. A delete that reached settings only through the
// rounds would leave it and its result behind.
TEST_F(BirdDistrictTest, ADistrictWithoutRoundsTakesItsSettingsResultsAlong)
{
    BirdDistrictRecord r;
    r.地区番号 = QStringLiteral("S-3");
    ASSERT_TRUE(SaveBirdDistrict(kProject, 3, r));
    exec(QStringLiteral("INSERT INTO T_鳥類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 3, 1, 0)"), {Value(kProject)});
    const int id = static_cast<int>(vb::CLng(scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_鳥類調査設定"))));
    exec(QStringLiteral("INSERT INTO T_鳥類調査結果 (調査設定ID, 種名) VALUES (?, 'アオサギ')"), {Value(id)});
    ScriptedMessages boxes;
    ASSERT_TRUE(DeleteBirdDistrict(kProject, 3));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査設定 WHERE 業務コード = ?"), {Value(kProject)}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査結果")), 0);
}

// The trigger refuses the delete of the round, one of several tables involved. Rows already
// deleted by then must come back, so every table is counted again.
TEST_F(BirdDistrictTest, AFailureHalfwayThroughTheDeleteLeavesEveryRow)
{
    storeDistrictWithRound(1);
    rawSql(QStringLiteral("CREATE TRIGGER refuse_round_delete BEFORE DELETE ON T_鳥類調査回 BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    ScriptedMessages boxes;
    // The number of questions on this path is left open: five answers are queued, and the check
    // below asks only for at least one message.
    for (int i = 0; i < 5; ++i) boxes.answer(vbNo);
    EXPECT_FALSE(DeleteBirdDistrict(kProject, 1));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_EQ(districtRows(1), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査回 WHERE 業務コード = ?"), {Value(kProject)}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査設定 WHERE 業務コード = ?"), {Value(kProject)}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査結果")), 1);
    EXPECT_EQ(staffRows(1, tableNo(QStringLiteral("T_鳥類調査回"))), 1);
}

TEST(BirdMarks, OnlyEmptyANumberOrPlusAreKept)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("+"), QStringLiteral("+")}, {QStringLiteral("12"), QStringLiteral("12")}, {QStringLiteral("ab"), QString()},
        {QString(), QString()},                    {QStringLiteral("1.5"), QString()},          {QStringLiteral("++"), QString()},
        // typed with the input method on
        {QStringLiteral("１２"), QStringLiteral("12")}, {QStringLiteral("＋"), QStringLiteral("+")},  {QStringLiteral("　３　"), QStringLiteral("3")},
        {QStringLiteral("１．５"), QString()},         {QStringLiteral("ＡＢ"), QString()}};
    for (const auto& [in, out] : cases) EXPECT_EQ(CleanBirdMark(in), out) << in.toStdString();
    // The column names count from 1, but river marks start at 101: mark 21 is 調査箇所121, while dam
    // mark 18 is simply 調査環境18.
    EXPECT_EQ(BirdRiverMarkColumn(1), QStringLiteral("調査箇所101"));
    EXPECT_EQ(BirdRiverMarkColumn(21), QStringLiteral("調査箇所121"));
    EXPECT_EQ(BirdDamMarkColumn(18), QStringLiteral("調査環境18"));
}

}  // namespace
