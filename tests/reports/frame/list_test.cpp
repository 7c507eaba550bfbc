// The report list over the shipped T_帳票一覧: what each group, base-map
// sub-item and edition is offered per 様式, in the group's order; lists of
// given IDs; parts beyond the first; groups without reports.

#include "reports/ReportFixture.h"
#include "reports/frame/ReportList.h"

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// Asks GetChohyoList for the reports of one 様式 and compares the IDs it returns, order included.
// The list depends on global state: createReport sets the edition and project() puts the group and
// type into ReportLib.KihonData, so both come before the query. The parameterized test runs these
// cases over the table as shipped, while the ReportListRules tests call with other arguments,
// change rows or drop the table to pin down single rules and the failure paths.
struct ListCase {
    const char* name;
    // 0 is the river edition and 1 the dam edition; 2, as in the last case, gets the reports of
    // both.
    int systemflag;
    int bunya;
    // 2 selects the base-map reports whatever bunya says: group 1 with type 2 still gets the
    // base-map list.
    int shubetsu;
    // 0 is the pre-survey, 1 the field survey and 2 the summary.
    int yosiki;
    std::vector<int32_t> ids;
};

class ReportListTest : public test::ReportFixture, public ::testing::WithParamInterface<ListCase> {
protected:
    // Empty ids ask for the group's own list. The default condition keeps to the first part of
    // each report; an empty one lets later parts through.
    QList<int32_t> listIds(int16_t yosiki, const QList<int32_t>& ids = {}, const QString& extra = QStringLiteral("分類=1"))
    {
        QList<ChohyoEntry> entries;
        // EXPECT rather than ASSERT, since ASSERT needs a void function; after a failure the list
        // is still returned and compared.
        EXPECT_TRUE(GetChohyoList(yosiki, ids, entries, extra));
        QList<int32_t> out;
        for (const ChohyoEntry& e : entries) out << e.帳票ID;
        return out;
    }
    void project(int bunya, int shubetsu)
    {
        ReportLib.KihonData.分野コード = bunya;
        ReportLib.KihonData.種別コード = shubetsu;
    }
};

TEST_P(ReportListTest, OffersTheReportsOfTheGroupAndEditionInItsOrder)
{
    const ListCase& c = GetParam();
    createReport(c.systemflag);
    project(c.bunya, c.shubetsu);
    EXPECT_EQ(listIds(int16_t(c.yosiki)), QList<int32_t>(c.ids.begin(), c.ids.end()));
}

// The case names become part of the test names, so they must be unique and use letters and digits
// only. Flag 0, group 1, type 1 and 様式 0 give 1 to 3 and 101 to 104; the same case with flag 2
// adds 105 to 107.
INSTANTIATE_TEST_SUITE_P(
    Shipped, ReportListTest,
    ::testing::Values(
        ListCase{"FishRiverPreSurvey", 0, 1, 1, 0, {1, 2, 3, 101, 102, 103, 104}},
        ListCase{"FishRiverField", 0, 1, 1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 101}},
        ListCase{"FishDamField", 1, 1, 1, 1, {1, 2, 3, 4, 5, 6, 7, 9, 103, 104, 105, 106}},
        ListCase{"FishRiverSummary", 0, 1, 1, 2, {1, 2, 3, 4, 5, 6, 7, 101}},
        ListCase{"FishDamSummary", 1, 1, 1, 2, {1, 2, 3, 4, 5, 6, 9, 10, 13, 15}},
        ListCase{"BenthicDamSummary", 1, 2, 1, 2, {1, 3, 4, 5, 6, 11, 12, 15, 202}},
        ListCase{"BaseMapRiverField", 0, 3, 2, 1, {1, 2, 3, 4, 6, 7, 352, 353, 354, 356, 358, 359, 360, 361, 362, 363, 364}},
        ListCase{"BaseMapDamField", 1, 3, 2, 1, {1, 2, 3, 4, 6, 7, 12, 352, 353, 354, 356, 361, 362, 363, 364, 366, 367, 368}},
        ListCase{"BaseMapByItsSubItemWhateverTheGroup", 0, 1, 2, 2, {1, 2, 5, 6, 8, 352, 353}},
        // The area lists (352, 353) are river reports: the dam aggregation leaves their tables empty.
        ListCase{"BaseMapDamSummary", 1, 3, 2, 2, {1, 2, 5, 6, 8, 14, 15}},
        ListCase{"PlantsRiverField", 0, 3, 1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 301, 303, 305}},
        ListCase{"BirdsRiverField", 0, 4, 1, 1, {1, 2, 3, 6, 7, 401, 403, 405, 406, 407, 408, 415}},
        ListCase{"BirdsDamPreSurvey", 1, 4, 1, 0, {1, 2, 3, 401, 402}},
        ListCase{"PlanktonDamSummary", 1, 7, 1, 2, {5, 701, 702, 703, 704, 705, 706, 707, 708}},
        ListCase{"BothEditionsForAnotherEditionFlag", 2, 1, 1, 0, {1, 2, 3, 101, 102, 103, 104, 105, 106, 107}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// Borrows the helpers for tests that run once without a parameter, so these must not call
// GetParam.
class ReportListRules : public ReportListTest {};

TEST_F(ReportListRules, GivenIdsComeInTheirOrderAndAnIdTwiceTwice)
{
    createReport(0);
    project(1, 1);
    // The unknown ID 999 drops out without failing the call, and the group's sort order plays no
    // part: 101 stays first.
    EXPECT_EQ(listIds(1, {101, 2, 2, 999, 1}, QString()), (QList<int32_t>{101, 2, 2, 1}));
}

TEST_F(ReportListRules, LaterPartsAreNeverListedButComeWithTheirReport)
{
    createReport(0);
    project(1, 1);
    // The added part matches report 101 in 様式, group, edition and sort number, so 分類 alone decides
    // whether it is listed.
    output().Execute(QStringLiteral("INSERT INTO T_帳票一覧 (様式, 帳票ID, 分類, 帳票名, 魚類, 河川, 魚類整列) "
                                    "VALUES (1, 101, 2, '現地調査票（続き）', True, True, 101)"));
    EXPECT_EQ(listIds(1).count(101), 1);
    QList<ChohyoEntry> parts;
    ASSERT_TRUE(GetChohyoList(1, {101}, parts, QString()));
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0], (ChohyoEntry{101, 1, QStringLiteral("現地調査票")}));
    EXPECT_EQ(parts[1], (ChohyoEntry{101, 2, QStringLiteral("現地調査票（続き）")}));
}

TEST_F(ReportListRules, TheGroupsSortColumnOrdersTheList)
{
    createReport(0);
    project(1, 1);
    // Sort number 0 puts report 9 ahead of report 1, which otherwise leads this list.
    output().Execute(QStringLiteral("UPDATE T_帳票一覧 SET 魚類整列=0 WHERE 様式=1 AND 帳票ID=9"));
    EXPECT_EQ(listIds(1).first(), 9);
    project(2, 1);
    EXPECT_NE(listIds(1).first(), 9);  // another group's order is its own
}

TEST_F(ReportListRules, AGroupWithoutReportsSaysSoInsteadOfQueryingNothing)
{
    createReport(0);
    for (int bunya : {0, 8}) {
        project(bunya, 1);
        ScriptedMessages boxes;
        // The leftover entry shows that the list is emptied even when the call returns false.
        QList<ChohyoEntry> entries{{1, 1, QStringLiteral("前の一覧")}};
        EXPECT_FALSE(GetChohyoList(0, {}, entries, QString()));
        EXPECT_TRUE(entries.isEmpty());
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("この業務の分野（分野コード = %1）には出力できる帳票がありません。").arg(bunya));
    }
}

TEST_F(ReportListRules, ANonReadableListGivesTheDataAccessPromptsAndFalse)
{
    createReport(0);
    project(1, 1);
    output().Execute(QStringLiteral("DROP TABLE T_帳票一覧"));
    ScriptedMessages boxes;
    // Declines the offer to run the failed open again, so the call gives up and returns false.
    boxes.answer(vbNo);
    QList<ChohyoEntry> entries;
    EXPECT_FALSE(GetChohyoList(0, {}, entries, QString()));
    ASSERT_GE(boxes.count(), 1);
    EXPECT_TRUE(boxes.calls().first().text.contains(QStringLiteral("T_帳票一覧")));
}

}  // namespace
