/*
 * Runs the update-tracking functions against the fixture's input database and reads their records
 * back: dated stamps in T_データ更新日 and queue rows in WT_業務更新テーブル and WT_文献更新テーブル. MarkTableUpdated
 * takes no project argument and works for the open project in the shared context. What it records
 * depends on the rows present at the moment of the call, so the tests change a survey table first
 * and mark it afterwards. The shared clock starts on 1 May 2026 at 10:00, and moving it forward
 * shows whether a record was re-dated.
 */
#include "TrackingFixture.h"

namespace fendle::test {
namespace {

class ChangeTrackingTest : public TrackingTest {};

TEST_F(ChangeTrackingTest, UnregisteredTableIsNeverStamped)
{
    exec(QStringLiteral("INSERT INTO T_集計編集管理情報 (業務コード) VALUES (101)"));
    // An unregistered table is a success with nothing to do, so a caller that treats false as a
    // failed save is not stopped by it.
    EXPECT_TRUE(MarkTableUpdated(QStringLiteral("T_集計編集管理情報"), -1));
    EXPECT_EQ(count(QStringLiteral("T_データ更新日")), 0);
    EXPECT_EQ(count(QStringLiteral("WT_業務更新テーブル")), 0);
}

TEST_F(ChangeTrackingTest, StampFollowsTheRowsOfTheProject)
{
    const QString t = QStringLiteral("T_魚類調査地区");
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区) VALUES (101, 1)"));
    ASSERT_TRUE(MarkTableUpdated(t, -1));
    EXPECT_EQ(stamps(101, t), 1);
    EXPECT_EQ(queued(101, 1, t), 1);
    // The query has no WHERE clause and relies on this being the sole stamp row.
    EXPECT_EQ(in().Scalar(QStringLiteral("SELECT 様式分類コード FROM T_データ更新日")).rawNumber(), 3);

    // Saved again a day later: one row, re-dated.
    clock = clock.addDays(1);
    ASSERT_TRUE(MarkTableUpdated(t, -1));
    EXPECT_EQ(stamps(101, t), 1);
    // The clock began at 1 May, so one added day must read 2 May. The old row is updated in place,
    // or the count above would be 2.
    EXPECT_EQ(vb::CDate(in().Scalar(QStringLiteral("SELECT 更新日 FROM T_データ更新日"))).date(), QDate(2026, 5, 2));

    // The last row goes: stamp and kind-1 row go too.
    exec(QStringLiteral("DELETE FROM T_魚類調査地区"));
    ASSERT_TRUE(MarkTableUpdated(t, -1));
    EXPECT_EQ(stamps(101, t), 0);
    EXPECT_EQ(queued(101, 1, t), 0);

    // Rows of another project do not count.
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区) VALUES (202, 1)"));
    // Project 101 is still the open one, so the row of 202 gives this call nothing to stamp.
    ASSERT_TRUE(MarkTableUpdated(t, -1));
    EXPECT_EQ(stamps(101, t), 0);

    // The next save adds both again.
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区) VALUES (101, 2)"));
    ASSERT_TRUE(MarkTableUpdated(t, -1));
    EXPECT_EQ(stamps(101, t), 1);
    EXPECT_EQ(queued(101, 1, t), 1);
}

TEST_F(ChangeTrackingTest, FullWidthDigitsInTheNameFindTheRegisteredTable)
{
    exec(QStringLiteral("INSERT INTO T_漁業実態調査整理1 (業務コード, 整理番号) VALUES (101, 1)"));
    SurveyContext.MenuStage = kStagePre;
    ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_漁業実態調査整理１"), -1));
    // The lookup gets the full-width name too, so both marking and asking have to reach the table
    // stored with a half-width 1.
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_漁業実態調査整理１"), 101));
}

TEST_F(ChangeTrackingTest, ClassZeroOnlyNumberOneIsStampedAndQueuedAsKindThree)
{
    exec(QStringLiteral("INSERT INTO T_前回調査 (業務コード) VALUES (101)"));
    ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_前回調査"), -1));
    EXPECT_EQ(stamps(101, QStringLiteral("T_前回調査")), 1);
    EXPECT_EQ(queued(101, 3, QStringLiteral("T_前回調査")), 1);
    // The row must not appear under kind 1 as well, or the same save would be queued twice.
    EXPECT_EQ(queued(101, 1, QStringLiteral("T_前回調査")), 0);

    exec(QStringLiteral("INSERT INTO T_前回調査_ダム湖 (業務コード) VALUES (101)"));
    ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_前回調査_ダム湖"), -1));
    // The row of 101 is there, so the missing stamp comes from which table it is and not from an
    // empty table; the call still reports success.
    EXPECT_EQ(stamps(101, QStringLiteral("T_前回調査_ダム湖")), 0);
}

TEST_F(ChangeTrackingTest, CheckSettingTwoIsStampedButNeverQueued)
{
    const QString t = QStringLiteral("T_魚類種名エラーチェック情報");
    exec(QStringLiteral("INSERT INTO T_魚類種名エラーチェック情報 (業務コード, 調査分類, エラー種別, 対処済みフラグ) VALUES (101, 1, 3, 0)"));
    ASSERT_TRUE(MarkTableUpdated(t, -1));
    EXPECT_EQ(stamps(101, t), 1);
    // Counts the whole queue without a filter, so a row of any kind would fail here.
    EXPECT_EQ(count(QStringLiteral("WT_業務更新テーブル")), 0);
}

TEST_F(ChangeTrackingTest, ResultTableCountsRowsOfEverySettingOfTheProject)
{
    const QString t = QStringLiteral("T_魚類調査結果");
    const int32_t s1 = addSetting(QStringLiteral("T_魚類調査設定"), 101, 1, 1, 1);
    const int32_t s2 = addSetting(QStringLiteral("T_魚類調査設定"), 101, 1, 1, 2);
    const int32_t other = addSetting(QStringLiteral("T_魚類調査設定"), 202, 1, 1, 1);
    exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 種名) VALUES (?, 'ウグイ')"), {Value(static_cast<int>(s1))});
    // This row belongs to project 202 through its setting. Result rows carry no project code here,
    // so the check has to go through the setting table to tell the projects apart.
    exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 種名) VALUES (?, 'アユ')"), {Value(static_cast<int>(other))});
    // Stamped with the key of the empty setting s2: s1's rows still count.
    ASSERT_TRUE(MarkTableUpdated(t, s2));
    EXPECT_EQ(stamps(101, t), 1);
    // Now s1 and s2 are both empty, and the one result left is that of the other project.
    exec(QStringLiteral("DELETE FROM T_魚類調査結果 WHERE 調査設定ID = ?"), {Value(static_cast<int>(s1))});
    ASSERT_TRUE(MarkTableUpdated(t, s2));
    EXPECT_EQ(stamps(101, t), 0) << "another project's rows must not keep the stamp";
}

TEST_F(ChangeTrackingTest, CrossSectionResultsAreStampedPerCrossSection)
{
    OpenProject(101, 32);
    const QString t = QStringLiteral("T_植生断面調査結果");
    exec(QStringLiteral("INSERT INTO T_植生断面調査結果 (調査断面ID) VALUES (7)"));
    exec(QStringLiteral("INSERT INTO T_植生断面調査結果 (調査断面ID) VALUES (8)"));
    // The key here is a 調査断面ID, and the count stays with that cross-section instead of widening to
    // the project as it does for the fish results.
    ASSERT_TRUE(MarkTableUpdated(t, 7));
    EXPECT_EQ(stamps(101, t), 1);
    exec(QStringLiteral("DELETE FROM T_植生断面調査結果 WHERE 調査断面ID = 7"));
    ASSERT_TRUE(MarkTableUpdated(t, 7));
    // The row of cross-section 8 still exists, yet the stamp goes because section 7 was the one
    // marked and is now empty.
    EXPECT_EQ(stamps(101, t), 0);
}

TEST_F(ChangeTrackingTest, FailedRowCheckKeepsTheStampAndReportsFailure)
{
    const QString t = QStringLiteral("T_魚類調査地区");
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区) VALUES (101, 1)"));
    ASSERT_TRUE(MarkTableUpdated(t, -1));
    // The group's setting table cannot be chosen: the check cannot run.
    OpenProject(101, 91);
    ScriptedMessages boxes;
    EXPECT_FALSE(MarkTableUpdated(QStringLiteral("T_魚類調査結果"), 5));
    // A check that cannot run must also tell the user; a false return without a message would go
    // unnoticed.
    EXPECT_GE(boxes.count(), 1);
    // A table that is not in the input database: reported, stamps untouched.
    OpenProject(101, 11);
    exec(QStringLiteral("DROP TABLE T_魚類調査地区"));
    boxes.answer(vbNo);
    EXPECT_FALSE(MarkTableUpdated(t, -1));
    // The stamp and the queue row of the first, successful mark both survive. Reading the failed
    // check as "no rows" would have deleted them.
    EXPECT_EQ(count(QStringLiteral("T_データ更新日")), 1);
    EXPECT_EQ(count(QStringLiteral("WT_業務更新テーブル")), 1);
}

TEST_F(ChangeTrackingTest, QueueWriterReportsFailureWhenItCannotWrite)
{
    exec(QStringLiteral("DROP TABLE WT_業務更新テーブル"));
    ScriptedMessages boxes;
    // Two scripted answers, for the two failing calls that follow.
    boxes.answer(vbNo).answer(vbNo);
    EXPECT_FALSE(SetGyomuUpdate(101, 1, 3, 3001, 0, true));
    EXPECT_FALSE(MarkAggregated(101, 1));
}

TEST_F(ChangeTrackingTest, AFailedQueueWriteTakesTheStampBackToo)
{
    const QString districts = QStringLiteral("T_魚類調査地区");
    const QString rounds = QStringLiteral("T_魚類調査回");
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区) VALUES (101, 1)"));
    ASSERT_TRUE(MarkTableUpdated(districts, -1));
    ASSERT_EQ(stamps(101, districts), 1);

    // A day later the queue cannot be written: neither the re-dated stamp of
    // the districts nor a first stamp of the rounds stays.
    clock = clock.addDays(1);
    exec(QStringLiteral("DROP TABLE WT_業務更新テーブル"));
    exec(QStringLiteral("INSERT INTO T_魚類調査回 (業務コード, 調査地区, 調査回) VALUES (101, 1, 1)"));
    ScriptedMessages boxes;
    boxes.answer(vbNo).answer(vbNo);
    // This call would re-date an existing stamp, while the next one would insert a new one, so
    // both ways of writing a stamp are tried against the missing queue.
    EXPECT_FALSE(MarkTableUpdated(districts, -1));
    EXPECT_FALSE(MarkTableUpdated(rounds, -1));
    EXPECT_GE(boxes.count(), 2);
    // The one stamp left is that of the districts from the first day.
    EXPECT_EQ(count(QStringLiteral("T_データ更新日")), 1);
    EXPECT_EQ(stamps(101, rounds), 0);
    // Still 1 May although the clock reads 2 May: the re-dating was undone together with the
    // failed queue write.
    EXPECT_EQ(vb::CDate(in().Scalar(QStringLiteral("SELECT 更新日 FROM T_データ更新日"))).date(), QDate(2026, 5, 1));
}

TEST_F(ChangeTrackingTest, LiteratureWriterReportsFailureWhenItCannotWrite)
{
    exec(QStringLiteral("DROP TABLE WT_文献更新テーブル"));
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    EXPECT_FALSE(SetLiteratureUpdate(QStringLiteral("1,2"), 1, 2, 1, true));
}

TEST_F(ChangeTrackingTest, MarkingTwiceKeepsOneQueueRowWithTheLaterMoment)
{
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区) VALUES (101, 1)"));
    ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_魚類調査地区"), -1));
    clock = clock.addSecs(3600);
    ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_魚類調査地区"), -1));
    EXPECT_EQ(count(QStringLiteral("WT_業務更新テーブル")), 1);
    // 10:00 plus 3600 seconds gives 11:00. The full date and time is compared, since the day alone
    // would not show the change.
    EXPECT_EQ(vb::CDate(in().Scalar(QStringLiteral("SELECT 更新日 FROM WT_業務更新テーブル"))), QDateTime(QDate(2026, 5, 1), QTime(11, 0)));
}

TEST_F(ChangeTrackingTest, AggregationAndSpeciesCheckRows)
{
    // Needs no survey rows: the aggregation is recorded as kind 4 with table number 0, as it
    // belongs to no single table.
    ASSERT_TRUE(MarkAggregated(101, 1));
    auto rs = in().OpenRecordset(QStringLiteral("SELECT * FROM WT_業務更新テーブル"), kRsReadOnly);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(QStringLiteral("更新区分")).Lng(), 4);
    EXPECT_EQ(rs->Fields(QStringLiteral("様式分類コード")).Lng(), 1);
    EXPECT_EQ(rs->Fields(QStringLiteral("テーブル番号")).Lng(), 0);
    EXPECT_EQ(rs->Fields(QStringLiteral("種のチェックの有無")).Lng(), 0);
    // Lets go of the recordset before the next call writes to the table it reads.
    rs.reset();

    ASSERT_TRUE(MarkSpeciesChecked(101, QStringLiteral("T_魚類調査結果")));
    EXPECT_EQ(count(QStringLiteral("WT_業務更新テーブル"), QStringLiteral("更新区分 = 2 AND テーブル番号 = 3010 AND 種のチェックの有無 = 2")), 1);
    // An empty name and an unknown table both succeed and write nothing, so the total below stays
    // at 2: one aggregation row and one species-check row.
    EXPECT_TRUE(MarkSpeciesChecked(101, QString()));
    EXPECT_TRUE(MarkSpeciesChecked(101, QStringLiteral("T_未知のテーブル")));
    EXPECT_EQ(count(QStringLiteral("WT_業務更新テーブル")), 2);
}

TEST_F(ChangeTrackingTest, LiteratureUpdateDecidesBySectionOrCatalogue)
{
    exec(QStringLiteral("INSERT INTO T_前回調査 (カタログコード, 業務コード) VALUES (5, 101)"));
    exec(QStringLiteral("INSERT INTO T_前回調査データ (カタログコード, 区間ID, 種名) VALUES (5, 70, 'ウグイ')"));
    // With 0 as the section the catalogue entry as a whole decides, and entry 5 has a row.
    ASSERT_TRUE(MarkLiteratureUpdated(QStringLiteral("T_前回調査データ"), 5, 0));
    EXPECT_EQ(count(QStringLiteral("WT_文献更新テーブル"), QStringLiteral("カタログコード = 5 AND 更新区分 = 1 AND テーブル番号 = 2")), 1);
    // Section 71 has no rows although the catalogue entry has: the row goes.
    ASSERT_TRUE(MarkLiteratureUpdated(QStringLiteral("T_前回調査データ"), 5, 71));
    EXPECT_EQ(count(QStringLiteral("WT_文献更新テーブル")), 0);
    // Section 70 holds the one data row, so the queue row removed by the previous call comes back.
    ASSERT_TRUE(MarkLiteratureUpdated(QStringLiteral("T_前回調査データ"), 5, 70));
    EXPECT_EQ(count(QStringLiteral("WT_文献更新テーブル")), 1);
}

TEST_F(ChangeTrackingTest, PreviousSurveyCheckRecordsEveryCatalogueEntryOfTheEdition)
{
    exec(QStringLiteral("INSERT INTO T_前回調査 (カタログコード, 業務コード) VALUES (5, 101)"));
    exec(QStringLiteral("INSERT INTO T_前回調査 (カタログコード, 業務コード) VALUES (6, 101)"));
    exec(QStringLiteral("INSERT INTO T_前回調査 (カタログコード, 業務コード) VALUES (7, 202)"));
    exec(QStringLiteral("INSERT INTO T_前回調査_ダム湖 (カタログコード, 業務コード) VALUES (9, 101)"));
    ASSERT_TRUE(MarkPreviousSurveyChecked(101, QStringLiteral("T_前回調査データ")));
    // Entries 5 and 6 belong to project 101 in the river table, hence 2. Entry 7 is another
    // project's and entry 9 sits in the dam table, which this edition does not read.
    EXPECT_EQ(count(QStringLiteral("WT_文献更新テーブル"), QStringLiteral("更新区分 = 2 AND 種のチェックの有無 = 2")), 2);
    EXPECT_EQ(count(QStringLiteral("WT_文献更新テーブル"), QStringLiteral("カタログコード IN (7, 9)")), 0);

    // Switches to the dam edition, where the entries come from T_前回調査_ダム湖 and entry 9 is the one
    // found.
    AppConfig.Systemflag = 1;
    ASSERT_TRUE(MarkPreviousSurveyChecked(101, QStringLiteral("T_前回調査データ_ダム湖")));
    EXPECT_EQ(count(QStringLiteral("WT_文献更新テーブル"), QStringLiteral("カタログコード = 9 AND テーブル番号 = 4")), 1);
    // A project without entries records nothing.
    ASSERT_TRUE(MarkPreviousSurveyChecked(303, QStringLiteral("T_前回調査データ_ダム湖")));
    // The 2 rows of the river call plus the 1 of the dam call.
    EXPECT_EQ(count(QStringLiteral("WT_文献更新テーブル")), 3);
}

TEST_F(ChangeTrackingTest, StampsRollBackWithTheCallersTransaction)
{
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区) VALUES (101, 1)"));
    // The caller's transaction is the outer one. If marking committed on its own, the stamp and
    // queue row would outlive the rollback below.
    dbs->workspace().BeginTrans();
    ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_魚類調査地区"), -1));
    dbs->workspace().Rollback();
    EXPECT_EQ(count(QStringLiteral("T_データ更新日")), 0);
    EXPECT_EQ(count(QStringLiteral("WT_業務更新テーブル")), 0);
}

}  // namespace
}  // namespace fendle::test
