/*
 * Fills the input database with projects, deletes one and counts what is left of it and of its
 * neighbours. DeleteProject goes by the stamps in T_データ更新日, so rows have to be stamped through the
 * marking functions before a deletion can find them that way; DeleteWholeProject also runs
 * follow-up steps for tables the stamps do not lead to. Two measures judge the result: rows
 * carrying the project code, and child rows whose owner is gone. Some tests call single steps
 * directly to show what that step does alone.
 */
#include "TrackingFixture.h"

#include "foundation/CollectionNumberSeries.h"
#include "foundation/DeleteCascade.h"

namespace fendle::test {
namespace {

// Shares one way of filling a project and two ways of counting it. The counts complement each
// other: results, methods and previous-survey data are not found by a project code, so
// projectRows() alone would miss them when they are left behind.
class ProjectDeleteTest : public TrackingTest {
protected:
    // A project's rows across the groups' tables, the literature and the
    // bookkeeping, stamped the way the forms stamp them.
    void populate(int32_t p, int item, bool dam)
    {
        // Marking works for the open project, so p is opened before the first stamp and is still
        // open on return. A failed ASSERT in here ends populate() but not the calling test.
        OpenProject(p, item);
        const SqlParams pp = {Value(static_cast<int>(p))};
        exec(QStringLiteral("INSERT INTO %1 (業務コード, 業務名) VALUES (?, '試験業務')")
                 .arg(dam ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報")),
             pp);
        exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 整列番号, 河川コード) VALUES (?, 1, 30)"), pp);
        // The menu stage is shared state, so it is changed for this one mark and put back to the
        // field stage for the marks that follow.
        SurveyContext.MenuStage = kStageInitial;
        ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_調査対象河川流域"), -1));
        SurveyContext.MenuStage = kStageField;

        // Fish field survey with one district, round and spot.
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区) VALUES (?, 1)"), pp);
        exec(QStringLiteral("INSERT INTO T_魚類調査回 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), pp);
        exec(QStringLiteral("INSERT INTO T_魚類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 1, 1, 1)"), pp);
        // The returned key is what ties results and methods to the project.
        const int32_t s = addSetting(QStringLiteral("T_魚類調査設定"), p, 1, 1, 1);
        exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 種名) VALUES (?, 'アユ')"), {Value(static_cast<int>(s))});
        exec(QStringLiteral("INSERT INTO T_魚類調査方法 (調査設定ID) VALUES (?)"), {Value(static_cast<int>(s))});
        // A setting no district reaches any more (its unit rows are gone).
        const int32_t orphan = addSetting(QStringLiteral("T_魚類調査設定"), p, 9, 9, 9);
        // A deletion that walks down from the districts never meets 9/9/9. Leaving the setting
        // would show in projectRows(), and taking the setting without this result would show in
        // orphans().
        exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 種名) VALUES (?, 'ウグイ')"), {Value(static_cast<int>(orphan))});
        if (dam) {
            exec(QStringLiteral("INSERT INTO T_魚類調査回_ダム湖 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), pp);
            exec(QStringLiteral("INSERT INTO T_魚類調査箇所_ダム湖 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 1, 1, 1)"), pp);
            // The dam results and methods use the same setting key as the river ones.
            exec(QStringLiteral("INSERT INTO T_魚類調査結果_ダム湖 (調査設定ID, 種名) VALUES (?, 'コイ')"), {Value(static_cast<int>(s))});
            exec(QStringLiteral("INSERT INTO T_魚類調査方法_ダム湖 (調査設定ID) VALUES (?)"), {Value(static_cast<int>(s))});
            // Of the four dam tables filled here the round table is the one marked, so the
            // deletion must reach the other three without a stamp of their own.
            ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_魚類調査回_ダム湖"), -1));
        }
        for (const QString& t : {QStringLiteral("T_魚類調査地区"), QStringLiteral("T_魚類調査回"), QStringLiteral("T_魚類調査箇所"),
                                 QStringLiteral("T_魚類調査設定")})
            ASSERT_TRUE(MarkTableUpdated(t, -1));
        // Results and methods are marked with the setting key, where the tables above pass -1.
        ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_魚類調査結果"), s));
        ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_魚類調査方法"), s));

        // Literature: a stamped previous-survey entry with its data.
        const QString cat = dam ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査");
        exec(QStringLiteral("INSERT INTO %1 (業務コード) VALUES (?)").arg(cat), pp);
        // Reads back the number of the entry just inserted. This holds while new entries get
        // higher numbers than the existing ones, as when 202 is filled after 101.
        const int code = static_cast<int>(in().Scalar(QStringLiteral("SELECT Max(カタログコード) FROM %1").arg(cat)).rawNumber());
        exec(QStringLiteral("INSERT INTO %1 (カタログコード, 種名) VALUES (?, 'アユ')")
                 .arg(dam ? QStringLiteral("T_前回調査データ_ダム湖") : QStringLiteral("T_前回調査データ")),
             {Value(code)});
        ASSERT_TRUE(MarkTableUpdated(cat, -1));
        ASSERT_TRUE(MarkLiteratureUpdated(dam ? QStringLiteral("T_前回調査データ_ダム湖") : QStringLiteral("T_前回調査データ"), code, 0));

        exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, テーブル番号) VALUES (?, 3001)"), pp);
        ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_調査担当者一覧"), -1));
        exec(QStringLiteral("INSERT INTO T_文献概要記録票 (業務コード) VALUES (?)"), pp);
        SurveyContext.MenuStage = kStagePre;
        ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_文献概要記録票"), -1));
        SurveyContext.MenuStage = kStageField;
        // This table is not registered for tracking, so its row never gets a stamp and has to go
        // by another way.
        exec(QStringLiteral("INSERT INTO T_集計編集管理情報 (業務コード) VALUES (?)"), pp);
        ASSERT_TRUE(MarkAggregated(p, 1));
    }

    // Rows of project p, in every table that holds them (data of the
    // catalogue entries and results through their keys).
    long projectRows(int32_t p)
    {
        long n = 0;
        const SqlParams pp = {Value(static_cast<int>(p))};
        // A table that does not exist counts as zero, which lets a test drop T_文献概要記録票 and still
        // compare totals before and after.
        for (const QString& t :
             {QStringLiteral("T_調査基本情報"), QStringLiteral("T_調査基本情報_ダム湖"), QStringLiteral("T_調査対象河川流域"),
              QStringLiteral("T_魚類調査地区"), QStringLiteral("T_魚類調査回"), QStringLiteral("T_魚類調査箇所"), QStringLiteral("T_魚類調査設定"),
              QStringLiteral("T_魚類調査回_ダム湖"), QStringLiteral("T_魚類調査箇所_ダム湖"), QStringLiteral("T_前回調査"),
              QStringLiteral("T_前回調査_ダム湖"), QStringLiteral("T_調査担当者一覧"), QStringLiteral("T_文献概要記録票"),
              QStringLiteral("T_集計編集管理情報"), QStringLiteral("T_データ更新日"), QStringLiteral("WT_業務更新テーブル")})
            if (in().TableExists(t)) n += count(t, QStringLiteral("業務コード = ?"), pp);
        return n;
    }
    // Counts over all projects, so it must be zero after any complete deletion. Dam results and
    // methods are matched against the same setting table as the river ones, while previous-survey
    // data has a separate owner table in each edition.
    long orphans()
    {
        long n = 0;
        for (const QString& t : {QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査方法"), QStringLiteral("T_魚類調査結果_ダム湖"),
                                 QStringLiteral("T_魚類調査方法_ダム湖")})
            n += count(t, QStringLiteral("調査設定ID NOT IN (SELECT 調査設定ID FROM T_魚類調査設定)"));
        n += count(QStringLiteral("T_前回調査データ"), QStringLiteral("カタログコード NOT IN (SELECT カタログコード FROM T_前回調査)"));
        n += count(QStringLiteral("T_前回調査データ_ダム湖"), QStringLiteral("カタログコード NOT IN (SELECT カタログコード FROM T_前回調査_ダム湖)"));
        return n;
    }
};

TEST_F(ProjectDeleteTest, BothEditionsLeaveNothingOfTheProjectAndTouchNoOther)
{
    // Both passes use one database. The second starts without project rows because the first ends
    // by deleting 202 as well.
    for (const bool dam : {false, true}) {
        SCOPED_TRACE(dam ? "dam edition" : "river edition");
        AppConfig.Systemflag = dam ? 1 : 0;
        populate(101, 11, dam);
        populate(202, 11, dam);
        const long otherBefore = projectRows(202);
        // Taken as a starting value and not assumed, since the rows queued in the river pass are
        // still there in the dam pass.
        const long literatureQueue = count(QStringLiteral("WT_文献更新テーブル"));
        // Guards against an empty setup, where the zero below would prove nothing. The river
        // edition alone inserts 11 rows with the project code, two of them settings, before stamps
        // and queue rows are added.
        ASSERT_GT(projectRows(101), 10);
        OpenProject(202, 11);  // the deletion does not depend on the open project
        ASSERT_TRUE(DeleteWholeProject(101, 11));
        EXPECT_EQ(projectRows(101), 0);
        EXPECT_EQ(orphans(), 0) << "results, methods or previous-survey data left without their owner";
        EXPECT_EQ(projectRows(202), otherBefore);
        // The two results left are those of project 202: one under its reachable setting and one
        // under its 9/9/9 setting.
        EXPECT_EQ(count(QStringLiteral("T_魚類調査結果")), dam ? 2 : 2);
        EXPECT_EQ(count(QStringLiteral("WT_文献更新テーブル")), literatureQueue) << "the literature queue stays";
        // Here the project deleted is also the open one, the opposite of the first deletion.
        ASSERT_TRUE(DeleteWholeProject(202, 11));
        EXPECT_EQ(projectRows(202), 0);
        EXPECT_EQ(orphans(), 0);
    }
}

TEST_F(ProjectDeleteTest, AFailingFollowUpLeavesTheProjectWhole)
{
    populate(101, 11, false);
    // The stamps do not list the table, so DeleteProject itself succeeds and
    // the failure comes from the follow-up step.
    exec(QStringLiteral("DROP TABLE T_文献概要記録票"));
    exec(QStringLiteral("DELETE FROM T_データ更新日 WHERE テーブル番号 = ?"), {Value(static_cast<int>(tableNo(QStringLiteral("T_文献概要記録票"))))});
    // Makes sure the other stamps still stand, so that DeleteProject has real work done by the
    // time the follow-up fails.
    ASSERT_TRUE(HasTableStamp(QStringLiteral("T_魚類調査地区"), 101));
    // Counted after the table was dropped, so the missing table does not make the two totals
    // differ.
    const long before = projectRows(101);
    const long results = count(QStringLiteral("T_魚類調査結果"));
    ScriptedMessages boxes;
    boxes.answer(vbNo).answer(vbNo).answer(vbNo);
    EXPECT_FALSE(DeleteWholeProject(101, 11));
    EXPECT_GE(boxes.count(), 1);
    // Equal totals mean the rows already removed before the failure came back, so the steps have
    // to share one transaction.
    EXPECT_EQ(projectRows(101), before);
    EXPECT_EQ(count(QStringLiteral("T_魚類調査結果")), results);
    EXPECT_EQ(count(QStringLiteral("T_前回調査データ")), 1);
}

TEST_F(ProjectDeleteTest, ProjectWithoutStampsLosesHeaderAndQueueOnly)
{
    exec(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード) VALUES (101)"));
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区) VALUES (101, 1)"));
    // Adds a queue row but no stamp, which leaves the project with nothing listed for deletion.
    ASSERT_TRUE(MarkAggregated(101, 1));
    // Calls the stamp-driven step by itself, without the follow-ups of DeleteWholeProject.
    ASSERT_TRUE(DeleteProject(101, 11));
    EXPECT_EQ(count(QStringLiteral("T_調査基本情報")), 0);
    EXPECT_EQ(count(QStringLiteral("WT_業務更新テーブル")), 0);
    // The district row was inserted but never marked, so this step does not see it.
    EXPECT_EQ(count(QStringLiteral("T_魚類調査地区")), 1);
}

// A project whose every stamp names a table its cascades empty (a district
// and nothing else) is deleted: the stamps, all gone through the cascade's
// own set, leave nothing for the final pass over them. (It was refused with
// "カレント レコードがありません。" and the project stayed whole.)
TEST_F(ProjectDeleteTest, AProjectWhoseEveryStampGoesWithItsCascadesIsDeleted)
{
    // Takes a fish and an insect project in turn under the same code 101, which works because the
    // first pass leaves the tables empty.
    for (int item : {11, 61}) {
        SCOPED_TRACE(item);
        OpenProject(101, item);
        exec(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード) VALUES (101)"));
        const QString districts = item == 11 ? QStringLiteral("T_魚類調査地区") : QStringLiteral("T_昆虫調査地区");
        exec(QStringLiteral("INSERT INTO [%1] (業務コード, 調査地区) VALUES (101, 1)").arg(districts));
        // The one stamp of the project, and it names the table that the cascade empties.
        ASSERT_TRUE(MarkTableUpdated(districts, -1));
        ScriptedMessages boxes;
        ASSERT_TRUE(DeleteWholeProject(101, item)) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        // Success alone is not enough: a message shown on the way would mean the user saw an error
        // during a deletion that worked.
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(count(districts), 0);
        EXPECT_EQ(count(QStringLiteral("T_データ更新日")), 0);
        EXPECT_EQ(count(QStringLiteral("T_調査基本情報")), 0);
    }
}

// An insect project's collection-number series go with the project; the
// series of another project and the geography's series stay.
TEST_F(ProjectDeleteTest, AnInsectProjectTakesItsCollectionSeriesAlong)
{
    // A series is identified by its text in 採番区分. This one is not built from a project, so no
    // project deletion may take it.
    const QString riverSeries = QStringLiteral("河川_未掲載.河川Index");
    exec(QStringLiteral("INSERT INTO 未掲載採番 (採番区分, 最終番号) VALUES (?, 5000003)"), {Value(riverSeries)});
    for (int32_t p : {101, 202}) {
        OpenProject(p, 61);
        const SqlParams pp = {Value(static_cast<int>(p))};
        exec(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード) VALUES (?)"), pp);
        exec(QStringLiteral("INSERT INTO T_昆虫調査地区 (業務コード, 調査地区) VALUES (?, 1)"), pp);
        for (int r : {1, 2}) {
            exec(QStringLiteral("INSERT INTO T_昆虫調査回 (業務コード, 調査地区, 調査回) VALUES (?, 1, ?)"), {pp.at(0), Value(r)});
            exec(QStringLiteral("INSERT INTO T_昆虫調査採集 (業務コード, 調査地区, 調査回, 採集番号) VALUES (?, 1, ?, 2)"), {pp.at(0), Value(r)});
            // A series is kept per round: its name is built from the table, project, district and
            // round, and the deletion has to build the same names to find these rows.
            exec(QStringLiteral("INSERT INTO 未掲載採番 (採番区分, 最終番号) VALUES (?, 2)"),
                 {Value(RoundNumberSeries(QStringLiteral("T_昆虫調査採集"), p, 1, r))});
        }
        for (const QString& t : {QStringLiteral("T_昆虫調査地区"), QStringLiteral("T_昆虫調査回"), QStringLiteral("T_昆虫調査採集")})
            ASSERT_TRUE(MarkTableUpdated(t, -1));
    }
    // One river series plus two projects with two rounds each: 1 + 2 × 2 = 5.
    ASSERT_EQ(count(QStringLiteral("未掲載採番")), 5);
    ScriptedMessages boxes;
    // Project 202 was opened last, so 101 is deleted while another project is open.
    ASSERT_TRUE(DeleteWholeProject(101, 61)) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(count(QStringLiteral("T_昆虫調査採集"), QStringLiteral("業務コード = 101")), 0);
    EXPECT_EQ(count(QStringLiteral("未掲載採番"), QStringLiteral("採番区分 = ? OR 採番区分 = ?"),
                    {Value(RoundNumberSeries(QStringLiteral("T_昆虫調査採集"), 101, 1, 1)), Value(RoundNumberSeries(QStringLiteral("T_昆虫調査採集"), 101, 1, 2))}),
              0);
    EXPECT_EQ(count(QStringLiteral("未掲載採番"), QStringLiteral("採番区分 = ? OR 採番区分 = ?"),
                    {Value(RoundNumberSeries(QStringLiteral("T_昆虫調査採集"), 202, 1, 1)), Value(RoundNumberSeries(QStringLiteral("T_昆虫調査採集"), 202, 1, 2))}),
              2);
    EXPECT_EQ(count(QStringLiteral("未掲載採番"), QStringLiteral("採番区分 = ?"), {Value(riverSeries)}), 1);
    // 5 less the two series of 101 leaves 3, so nothing beyond the checked names was removed.
    EXPECT_EQ(count(QStringLiteral("未掲載採番")), 3);
}

TEST_F(ProjectDeleteTest, BaseMapProjectLosesWaterAreaTablesAndCrossSections)
{
    OpenProject(101, 32);
    exec(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード) VALUES (101)"));
    exec(QStringLiteral("INSERT INTO T_植物水域調査_早瀬淵干潟 (業務コード) VALUES (101)"));
    // This table is not marked below, so its row must go without the help of a stamp.
    exec(QStringLiteral("INSERT INTO T_植物構造物調査_観測所 (業務コード) VALUES (101)"));
    exec(QStringLiteral("INSERT INTO T_植生断面調査回 (調査断面ID, 業務コード, 調査地区, 調査回) VALUES (7, 101, 1, 1)"));
    // The row holds no project code here. Its 調査断面ID 7 leads to project 101 through the round
    // inserted above, so the link is lost once that round is gone.
    exec(QStringLiteral("INSERT INTO T_植生断面調査結果 (調査断面ID) VALUES (7)"));
    exec(QStringLiteral("INSERT INTO T_植物組成調査地区 (業務コード, 調査地区) VALUES (101, 1)"));
    for (const QString& t : {QStringLiteral("T_植物水域調査_早瀬淵干潟"), QStringLiteral("T_植生断面調査回"), QStringLiteral("T_植物組成調査地区")})
        ASSERT_TRUE(MarkTableUpdated(t, -1));
    // Marked apart from the loop because its key is the cross-section 7, not -1.
    ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_植生断面調査結果"), 7));
    ASSERT_TRUE(DeleteWholeProject(101, 32));
    // The stamp table is in the list too, so stamps left behind for emptied tables would fail as
    // well.
    for (const QString& t : {QStringLiteral("T_植物水域調査_早瀬淵干潟"), QStringLiteral("T_植物構造物調査_観測所"), QStringLiteral("T_植生断面調査回"),
                             QStringLiteral("T_植生断面調査結果"), QStringLiteral("T_植物組成調査地区"), QStringLiteral("T_データ更新日")})
        EXPECT_EQ(count(t), 0) << t.toStdString();
}

TEST_F(ProjectDeleteTest, PlantProjectLosesItsCrossSectionRoundsToo)
{
    OpenProject(101, 31);
    exec(QStringLiteral("INSERT INTO T_植生断面調査回 (調査断面ID, 業務コード, 調査地区, 調査回) VALUES (7, 101, 1, 1)"));
    exec(QStringLiteral("INSERT INTO T_植生断面調査結果 (調査断面ID) VALUES (7)"));
    // The rounds are stamped but the results are not, so the results have to follow from the
    // rounds through 調査断面ID 7.
    ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_植生断面調査回"), -1));
    ASSERT_TRUE(DeleteWholeProject(101, 31));
    EXPECT_EQ(count(QStringLiteral("T_植生断面調査回")), 0);
    EXPECT_EQ(count(QStringLiteral("T_植生断面調査結果")), 0);
}

TEST_F(ProjectDeleteTest, BirdProjectLosesItsOwnSettingsNotTheVisitedOne)
{
    OpenProject(101, 41);
    const int32_t own = addSetting(QStringLiteral("T_鳥類調査設定"), 101, 1, 1, 1);
    const int32_t other = addSetting(QStringLiteral("T_鳥類調査設定"), 202, 1, 1, 1);
    // Nothing is stamped in this test, so DeleteProjectRecords has to find the settings by project
    // code.
    exec(QStringLiteral("INSERT INTO T_鳥類調査結果 (調査設定ID) VALUES (?), (?)"), {Value(static_cast<int>(own)), Value(static_cast<int>(other))});
    // A deletion that took its key from the shared context would remove the results of 202 and
    // leave those of 101.
    SurveyContext.調査設定ID = other;  // the unit last visited belongs to another project
    ASSERT_TRUE(DeleteProjectRecords(101, 41));
    EXPECT_EQ(count(QStringLiteral("T_鳥類調査結果"), QStringLiteral("調査設定ID = ?"), {Value(static_cast<int>(own))}), 0);
    EXPECT_EQ(count(QStringLiteral("T_鳥類調査設定"), QStringLiteral("業務コード = 101")), 0);
    EXPECT_EQ(count(QStringLiteral("T_鳥類調査結果"), QStringLiteral("調査設定ID = ?"), {Value(static_cast<int>(other))}), 1);
    EXPECT_EQ(count(QStringLiteral("T_鳥類調査設定"), QStringLiteral("業務コード = 202")), 1);
}

TEST_F(ProjectDeleteTest, LargeProjectCodesReachTheFollowUps)
{
    AppConfig.Systemflag = 1;
    // Larger than 16 bits can hold: cut to 16 bits, 70000 becomes 70000 - 65536 = 4464, and the
    // steps would search for the wrong project, remove nothing and leave both rows.
    const int32_t big = 70000;
    exec(QStringLiteral("INSERT INTO T_魚類調査回_ダム湖 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(static_cast<int>(big))});
    exec(QStringLiteral("INSERT INTO T_植物水域調査_止水域湧水 (業務コード) VALUES (?)"), {Value(static_cast<int>(big))});
    // The follow-ups are called directly, with no project opened and no stamps in this test, so
    // the code passed in is what selects the rows.
    ASSERT_TRUE(DeleteProjectDamTables(big, 11));
    ASSERT_TRUE(DeleteProjectWaterAreaTables(big, 32));
    EXPECT_EQ(count(QStringLiteral("T_魚類調査回_ダム湖")), 0);
    EXPECT_EQ(count(QStringLiteral("T_植物水域調査_止水域湧水")), 0);
}

}  // namespace
}  // namespace fendle::test
