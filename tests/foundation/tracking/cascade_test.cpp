/*
 * Builds complete survey units in the database, deletes part of them through
 * DeleteSurveyUnitCascade and compares what is left with a record kept in memory. Each helper that
 * inserts a unit's row also notes where it sits, so the parameterised test can state with one
 * predicate which rows should be gone and derive the row count of each table from that. The single
 * cases cover what the predicate doesn't: stamps of emptied tables, a setting shared by two lines,
 * fishery entries, cross sections, rollback, and DeleteRecords called directly.
 */
#include "TrackingFixture.h"

#include "foundation/CollectionNumberSeries.h"
#include "foundation/DeleteCascade.h"
#include "foundation/SurveySetting.h"

#include <QMap>
#include <functional>
#include <vector>

namespace fendle::test {
namespace {

// One stored row of a survey unit: where it sits (district, round, spot; -1
// above its depth) and the line it belongs to (amphibians T/F, plants flora/composition).
struct UnitRow {
    QString table;
    int32_t project;
    // A round row of district 1, round 2 is held as 1, 2, -1.
    int d, r, s;
    int line;  // -1 every line
};

// The counter table of the collection-number series: no stamps.
const QString kSeries = QStringLiteral("未掲載採番");

// Keeps the inserted rows and their record in step. A row added with insert alone is unknown to
// expectRemaining, which would then find one row too many in a table it checks.
class CascadeTest : public TrackingTest {
protected:
    // Writes one question mark per value, so two columns with {101, 1} become VALUES (?,?). The
    // columns and values must match in number and order.
    void insert(const QString& table, const QStringList& cols, const QList<int>& vals)
    {
        QStringList marks;
        SqlParams params;
        for (int v : vals) {
            marks << QStringLiteral("?");
            params.push_back(Value(v));
        }
        exec(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(table, cols.join(u','), marks.join(u',')), params);
    }
    void track(const QString& table, int32_t p, int d, int r, int s, int line)
    {
        rows.push_back({table, p, d, r, s, line});
    }

    // Builds two districts x two rounds x two spots of a group for project p,
    // every table stamped, and records every row.
    void build(int group, int32_t p, bool dam = false)
    {
        const QStringList pdr = {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回")};
        auto district = [&](const QString& t, int d) {
            insert(t, {QStringLiteral("業務コード"), QStringLiteral("調査地区")}, {p, d});
            track(t, p, d, -1, -1, -1);
        };
        auto round = [&](const QString& t, int d, int r, int line) {
            insert(t, pdr, {p, d, r});
            track(t, p, d, r, -1, line);
        };
        auto spot = [&](const QString& t, const QString& col, int d, int r, int s) {
            insert(t, pdr + QStringList{col}, {p, d, r, s});
            track(t, p, d, r, s, -1);
        };
        // Returns the new ID because the result and method rows refer to their setting by nothing
        // else.
        auto setting = [&](const QString& t, int d, int r, int s) -> int {
            const int32_t id = addSetting(t, p, d, r, s);
            track(t, p, d, r, s, -1);
            return id;
        };
        // The inserted row holds only the setting ID, so its district, round and spot are known
        // only from what is recorded here.
        auto hang = [&](const QString& t, int id, int d, int r, int s, int line) {
            insert(t, {QStringLiteral("調査設定ID")}, {id});
            track(t, p, d, r, s, line);
        };
        // For fish this makes 2 districts, 4 rounds and 8 each of spots, settings, results and
        // methods per project.
        for (int d = 1; d <= 2; ++d) {
            switch (group) {
            case 1: district(QStringLiteral("T_魚類調査地区"), d); break;
            case 2: district(QStringLiteral("T_底生調査地区"), d); break;
            case 3:
                district(QStringLiteral("T_植物相調査地区"), d);
                // The district helper records -1, so the line is corrected on the row just added.
                // This has to come before the next helper call, which would change what back()
                // refers to.
                rows.back().line = 0;
                district(QStringLiteral("T_植物組成調査地区"), d);
                rows.back().line = 1;
                break;
            case 4: district(QStringLiteral("T_鳥類調査地区"), d); break;
            case 5: district(QStringLiteral("T_両爬哺調査地区"), d); break;
            case 6: district(QStringLiteral("T_昆虫調査地区"), d); break;
            case 7: district(QStringLiteral("T_プランクトン調査地区"), d); break;
            }
            for (int r = 1; r <= 2; ++r) {
                switch (group) {
                case 1:
                    round(QStringLiteral("T_魚類調査回"), d, r, -1);
                    for (int s = 1; s <= 2; ++s) {
                        spot(QStringLiteral("T_魚類調査箇所"), QStringLiteral("箇所番号"), d, r, s);
                        const int id = setting(QStringLiteral("T_魚類調査設定"), d, r, s);
                        hang(QStringLiteral("T_魚類調査結果"), id, d, r, s, -1);
                        hang(QStringLiteral("T_魚類調査方法"), id, d, r, s, -1);
                    }
                    break;
                case 2:
                    round(QStringLiteral("T_底生調査回"), d, r, -1);
                    for (int s = 1; s <= 2; ++s) {
                        spot(QStringLiteral("T_底生調査箇所"), QStringLiteral("箇所番号"), d, r, s);
                        const int id = setting(QStringLiteral("T_底生調査設定"), d, r, s);
                        hang(QStringLiteral("T_底生調査結果"), id, d, r, s, -1);
                    }
                    break;
                case 3:
                    for (int line = 0; line <= 1; ++line) {
                        const QString part = line == 0 ? QStringLiteral("植物相") : QStringLiteral("植物組成");
                        round(QStringLiteral("T_%1調査回").arg(part), d, r, line);
                        // Each plant line has a setting of its own, so the setting gets a line
                        // number too, unlike the amphibian one.
                        const int id = setting(QStringLiteral("T_%1調査設定").arg(part), d, r, -1);
                        rows.back().line = line;
                        hang(QStringLiteral("T_%1調査結果").arg(part), id, d, r, -1, line);
                    }
                    break;
                case 4:
                    round(QStringLiteral("T_鳥類調査回"), d, r, -1);
                    for (int s = 1; s <= 2; ++s) {
                        // Spot rows for birds are added only for a dam, while the settings below
                        // carry a spot number in both cases.
                        if (dam) spot(QStringLiteral("T_鳥類調査箇所"), QStringLiteral("箇所番号"), d, r, s);
                        const int id = setting(QStringLiteral("T_鳥類調査設定"), d, r, s);
                        hang(QStringLiteral("T_鳥類調査結果"), id, d, r, s, -1);
                    }
                    break;
                case 5: {
                    round(QStringLiteral("T_両爬哺調査回T"), d, r, 0);
                    round(QStringLiteral("T_両爬哺調査回F"), d, r, 1);
                    // One setting serves both lines of the round, so it keeps line -1 and can't go
                    // while either line still has results.
                    const int id = setting(QStringLiteral("T_両爬哺調査設定"), d, r, -1);
                    hang(QStringLiteral("T_両爬哺調査結果T"), id, d, r, -1, 0);
                    hang(QStringLiteral("T_両爬哺調査種類T"), id, d, r, -1, 0);
                    hang(QStringLiteral("T_両爬哺調査結果F"), id, d, r, -1, 1);
                    break;
                }
                case 6:
                case 7: {
                    const bool insects = group == 6;
                    const QString collections = insects ? QStringLiteral("T_昆虫調査採集") : QStringLiteral("T_プランクトン調査方法");
                    round(insects ? QStringLiteral("T_昆虫調査回") : QStringLiteral("T_プランクトン調査回"), d, r, -1);
                    for (int s = 1; s <= 2; ++s) {
                        spot(collections, QStringLiteral("採集番号"), d, r, s);
                        const int id = setting(insects ? QStringLiteral("T_昆虫調査設定") : QStringLiteral("T_プランクトン調査設定"), d, r, s);
                        hang(insects ? QStringLiteral("T_昆虫調査結果") : QStringLiteral("T_プランクトン調査結果"), id, d, r, s, -1);
                    }
                    // The round's collection-number series (a third number was given and deleted).
                    exec(QStringLiteral("INSERT INTO 未掲載採番 (採番区分, 最終番号) VALUES (?, 3)"), {Value(RoundNumberSeries(collections, p, d, r))});
                    // Recorded at round depth: deleting a district or round takes the series
                    // along, but deleting a single collection must leave it, so that its last
                    // number is still known.
                    track(kSeries, p, d, r, -1, -1);
                    break;
                }
                }
            }
        }
    }

    void stampAll(int32_t p, int item)
    {
        // MarkTableUpdated takes no project, so the one to stamp has to be made current first. It
        // stays current afterwards, which matters to callers that stamp several projects.
        OpenProject(p, item);
        QStringList seen;
        for (const UnitRow& row : rows) {
            if (row.project != p || seen.contains(row.table) || row.table == kSeries) continue;
            seen << row.table;
            // Picks out the tables whose rows carry only a setting ID. The fish method table is
            // compared by its full name because the plankton method table holds district and round
            // itself and must get -1.
            const bool viaSetting = row.table.contains(QStringLiteral("結果")) || row.table.contains(QStringLiteral("種類T")) ||
                                    row.table == QStringLiteral("T_魚類調査方法");
            ASSERT_TRUE(MarkTableUpdated(row.table, viaSetting ? 1 : -1)) << row.table.toStdString();
            ASSERT_TRUE(HasTableStamp(row.table, p)) << row.table.toStdString();
        }
    }

    // Remaining rows per table, compared with the recorded rows minus the
    // ones the predicate says are gone.
    void expectRemaining(const std::function<bool(const UnitRow&)>& gone)
    {
        QMap<QString, long> expected;
        for (const UnitRow& row : rows) {
            // Adding 0 creates the entry even if all rows of the table are expected to go; without
            // it an emptied table would never be checked.
            expected[row.table] += 0;
            if (!gone(row)) ++expected[row.table];
        }
        // The counts have no condition, so they cover all projects and also reveal rows lost from
        // the wrong one.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            EXPECT_EQ(count(it.key()), it.value()) << it.key().toStdString();
    }

    std::vector<UnitRow> rows;
};

// Depth of a row: 1 district, 2 round, 3 spot or collection (and what hangs off it).
int depth(const UnitRow& row) { return row.s != -1 ? 3 : row.r != -1 ? 2 : 1; }

struct UnitCase {
    int item;
    // Level 4, used here for insect and plankton collections, is treated by the predicate as depth
    // 3.
    int level;
    // A -1 means no restriction: with d at -1 the deletion covers every district of the project.
    int d, r, s;
    // Chooses the line to delete for plants and amphibians; the predicate ignores it for the other
    // groups.
    int variant;
    bool dam;
};

class UnitCascadeTable : public CascadeTest, public ::testing::WithParamInterface<UnitCase> {};

// Fills two projects with identical numbers, deletes from project 101 only and expects 202 to keep
// its rows and stamps. Since districts, rounds and spots coincide, a statement that forgot the
// project would show up in the counts.
TEST_P(UnitCascadeTable, DeletesExactlyTheUnitAndWhatHangsBelowIt)
{
    const UnitCase c = GetParam();
    const int group = c.item / 10;
    AppConfig.Systemflag = c.dam ? 1 : 0;
    build(group, 101, c.dam);
    build(group, 202, c.dam);
    // Project 202 is stamped first so that 101 is the current project when the cascade runs.
    stampAll(202, c.item);
    stampAll(101, c.item);
    ASSERT_TRUE(DeleteSurveyUnitCascade(c.item, 101, c.level, c.d, c.r, c.s, c.variant));
    expectRemaining([&](const UnitRow& row) {
        if (row.project != 101) return false;
        if (c.d != -1 && row.d != c.d) return false;
        // Rows without a round pass this check and are judged by depth below. For fish, level 2,
        // district 1, round 2, the district row stays because its depth 1 is less than 2, while
        // one round and two spots go.
        if (c.r != -1 && row.r != -1 && row.r != c.r) return false;
        if (c.s != -1 && row.s != -1 && row.s != c.s) return false;
        if (depth(row) < std::min(c.level, 3)) return false;
        const bool setting = row.table.endsWith(QStringLiteral("設定"));
        // The two plant lines are independent at every level: a flora deletion leaves all
        // composition rows, even those of the same district.
        if (group == 3 && row.line != -1 && row.line != (c.variant == 0 ? 0 : 1)) return false;
        // At level 1 both amphibian lines go with their district, so the line matters only from
        // round level down.
        if (group == 5 && c.level >= 2) {
            // One line goes; a setting stays while the other line's results remain.
            const int line = c.variant == 0 ? 0 : 1;
            // The built data gives every setting results in both lines, so deleting one line
            // always leaves something that needs the setting.
            if (setting) return false;
            if (row.line != -1 && row.line != line) return false;
        }
        return true;
    });
    // Every stamp of the other project stays.
    OpenProject(202, c.item);
    for (const UnitRow& row : rows)
        if (row.project == 202 && row.table != kSeries) { EXPECT_TRUE(HasTableStamp(row.table, 202)) << row.table.toStdString(); }
}

// Bird spots are deleted only in a case with dam set, as the spot table is filled only then. As an
// example, {61, 4, 1, 2, 1} removes one collection, its setting and its result, and leaves the
// round and its number series.
INSTANTIATE_TEST_SUITE_P(
    GroupsAndLevels, UnitCascadeTable,
    ::testing::Values(UnitCase{11, 1, 1, -1, -1, 0, false}, UnitCase{11, 2, 1, 2, -1, 0, false}, UnitCase{11, 3, 2, 1, 2, 0, false},
                      UnitCase{21, 1, 2, -1, -1, 0, false}, UnitCase{21, 2, 1, 1, -1, 0, false}, UnitCase{21, 3, 1, 1, 1, 0, false},
                      UnitCase{31, 1, 1, -1, -1, 0, false}, UnitCase{31, 2, 1, 2, -1, 0, false}, UnitCase{32, 1, 2, -1, -1, 1, false},
                      UnitCase{32, 2, 2, 2, -1, 1, false}, UnitCase{41, 1, 1, -1, -1, 0, false}, UnitCase{41, 2, 1, 1, -1, 0, false},
                      UnitCase{41, 2, 2, 1, -1, 0, true}, UnitCase{41, 3, 2, 1, 2, 0, true}, UnitCase{51, 1, 1, -1, -1, 0, false},
                      UnitCase{51, 2, 1, 1, -1, 0, false}, UnitCase{51, 2, 2, 2, -1, 1, false}, UnitCase{61, 1, 2, -1, -1, 0, false},
                      UnitCase{61, 2, 1, 2, -1, 0, false}, UnitCase{61, 4, 1, 2, 1, 0, false}, UnitCase{71, 1, 1, -1, -1, 0, true},
                      UnitCase{71, 2, 1, 1, -1, 0, true}, UnitCase{71, 4, 2, 2, 2, 0, true}, UnitCase{11, 1, -1, -1, -1, 0, false},
                      UnitCase{61, 1, -1, -1, -1, 0, false}, UnitCase{71, 1, -1, -1, -1, 0, false}));

// With no district given, everything in the only project goes. All six tables end up empty, and an
// empty table must have no stamp left.
TEST_F(CascadeTest, FishRoundDeletionRestampsEveryTable)
{
    build(1, 101);
    stampAll(101, 11);
    ASSERT_TRUE(DeleteSurveyUnitCascade(11, 101, kLevelDistrict, -1, -1, -1, 0));
    for (const QString& t : {QStringLiteral("T_魚類調査地区"), QStringLiteral("T_魚類調査回"), QStringLiteral("T_魚類調査箇所"),
                             QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査方法"), QStringLiteral("T_魚類調査設定")})
        EXPECT_FALSE(HasTableStamp(t, 101)) << t.toStdString();
}

// Deletes the two lines of one round in turn. The first call must spare the shared setting, since
// the F results still point to it; the second removes the last of them and so the setting as well.
TEST_F(CascadeTest, AmphibianSettingSurvivesWhileFieldSignResultsRemain)
{
    build(5, 101);
    stampAll(101, 51);
    ASSERT_TRUE(DeleteSurveyUnitCascade(51, 101, kLevelRound, 1, 1, -1, 0));
    EXPECT_EQ(count(QStringLiteral("T_両爬哺調査設定"), QStringLiteral("調査地区 = 1 AND 調査回 = 1")), 1);
    EXPECT_EQ(count(QStringLiteral("T_両爬哺調査結果F"), QStringLiteral("調査設定ID IN (SELECT 調査設定ID FROM T_両爬哺調査設定 WHERE 調査地区 = 1 AND 調査回 = 1)")), 1);
    // Then the field-sign line goes too and takes the setting with it.
    ASSERT_TRUE(DeleteSurveyUnitCascade(51, 101, kLevelRound, 1, 1, -1, 1));
    EXPECT_EQ(count(QStringLiteral("T_両爬哺調査設定"), QStringLiteral("調査地区 = 1 AND 調査回 = 1")), 0);
}

// At these two levels the first selector and the linked rows differ from the district trees above,
// so small rows are inserted by hand.
TEST_F(CascadeTest, FisheryEntryAndCrossSectionRound)
{
    exec(QStringLiteral("INSERT INTO T_漁業実態調査整理1 (業務コード, 整理番号) VALUES (101, 1), (101, 2)"));
    exec(QStringLiteral("INSERT INTO T_漁業実態調査整理2 (業務コード, 整理番号, 魚介類名) VALUES (101, 1, 'アユ'), (101, 2, 'ウグイ')"));
    // SetUp left the field stage, so the stage is changed before the fishery table is stamped.
    SurveyContext.MenuStage = kStagePre;
    ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_漁業実態調査整理1"), -1));
    // Here the first selector is the entry number, not a district: 1 removes one row from each of
    // the two tables, and the -1 further down removes what remains.
    ASSERT_TRUE(DeleteSurveyUnitCascade(11, 101, kLevelFishery, 1, -1, -1, 0));
    EXPECT_EQ(count(QStringLiteral("T_漁業実態調査整理1")), 1);
    EXPECT_EQ(count(QStringLiteral("T_漁業実態調査整理2")), 1);
    ASSERT_TRUE(DeleteSurveyUnitCascade(11, 101, kLevelFishery, -1, -1, -1, 0));
    EXPECT_EQ(count(QStringLiteral("T_漁業実態調査整理1")), 0);
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_漁業実態調査整理1"), 101));

    OpenProject(101, 32);
    // The IDs 7 and 8 differ from the district numbers, so the 1 passed below can only match as a
    // district. It takes round 7 with its two results and leaves round 8 with one.
    exec(QStringLiteral("INSERT INTO T_植生断面調査回 (調査断面ID, 業務コード, 調査地区, 調査回) VALUES (7, 101, 1, 1), (8, 101, 2, 1)"));
    exec(QStringLiteral("INSERT INTO T_植生断面調査結果 (調査断面ID) VALUES (7), (7), (8)"));
    ASSERT_TRUE(DeleteSurveyUnitCascade(32, 101, kLevelCrossSection, 1, -1, -1, 0));
    EXPECT_EQ(count(QStringLiteral("T_植生断面調査回")), 1);
    EXPECT_EQ(count(QStringLiteral("T_植生断面調査結果")), 1);
}

// Checks that a cascade is all or nothing, for rows as well as stamps.
TEST_F(CascadeTest, FailureInsideACascadeRollsEverythingBack)
{
    build(1, 101);
    stampAll(101, 11);
    // Without this table the cascade fails on one of its steps, while the other tables still exist
    // and can be counted.
    exec(QStringLiteral("DROP TABLE T_魚類調査方法"));
    ScriptedMessages boxes;
    EXPECT_FALSE(DeleteSurveyUnitCascade(11, 101, kLevelDistrict, 1, -1, -1, 0));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_EQ(count(QStringLiteral("T_魚類調査地区")), 2);
    // The 8 are 2 districts x 2 rounds x 2 spots, so not one result was lost.
    EXPECT_EQ(count(QStringLiteral("T_魚類調査結果")), 8);
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_魚類調査結果"), 101));
}

TEST_F(CascadeTest, DeleteRecordsLimitsRetryAndUnopenedQuery)
{
    // These rows are inserted without being recorded, as this case counts them directly.
    for (int d = 1; d <= 3; ++d) insert(QStringLiteral("T_魚類調査地区"), {QStringLiteral("業務コード"), QStringLiteral("調査地区")}, {101, d});
    ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_魚類調査地区"), -1));
    // The 1 limits the deletion to a single row, and the sort order makes that district 1. The
    // later calls pass -1 and have no limit.
    ASSERT_TRUE(DeleteRecords(QStringLiteral("T_魚類調査地区"),
                              QStringLiteral("SELECT * FROM T_魚類調査地区 WHERE 業務コード = ? ORDER BY 調査地区"), 1, true, -1, {Value(101)}));
    EXPECT_EQ(count(QStringLiteral("T_魚類調査地区"), QStringLiteral("調査地区 = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("T_魚類調査地区")), 2);

    // A query that cannot be opened is a failure; declining the retry leaves the table.
    ScriptedMessages boxes;
    // The answer has to be queued before the call that asks for it.
    boxes.answer(vbNo);
    EXPECT_FALSE(DeleteRecords(QStringLiteral("T_魚類調査地区"), QStringLiteral("SELECT * FROM T_無いテーブル"), -1, true, -1));
    EXPECT_EQ(count(QStringLiteral("T_魚類調査地区")), 2);
    // No answer left over proves that the retry question was really asked.
    EXPECT_EQ(boxes.unusedAnswers(), 0);

    ASSERT_TRUE(DeleteRecords(QStringLiteral("T_魚類調査地区"), QStringLiteral("SELECT * FROM T_魚類調査地区 WHERE 業務コード = ?"), -1,
                              true, -1, {Value(101)}));
    EXPECT_EQ(count(QStringLiteral("T_魚類調査地区")), 0);
    // The stamp goes only now that the last two rows are deleted and the table is empty.
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_魚類調査地区"), 101));
}

}  // namespace
}  // namespace fendle::test
