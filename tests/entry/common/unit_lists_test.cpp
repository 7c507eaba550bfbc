// Every window of the stage menus with a unit list (rounds, spots, methods,
// collections, placements, results), opened from its stage menu over the
// sample survey of each edition and made as small as its layout lets it be
// (as a small screen opens it, or a person drags it): each unit list shows
// every column it shows at all, none scrolled out of view, and every cell
// of it whole, and no two rows of a list alike (every round of a district
// given one season first: the rounds are told apart by their numbers); the
// cross-section and composition rounds' number column is 4 characters wide. The least sizes found are printed (the real display's:
// tests/display/unit_lists_stage_test.cpp).

#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/UnitLists.h"

namespace fendle::test {
namespace {

class UnitListsTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
};

TEST_P(UnitListsTest, EveryUnitListShowsEveryColumnAtTheWindowsLeastSize)
{
    // Two rounds of a district in one season: the lists tell them apart by their numbers.
    ASSERT_GT(OneSeasonForTheRoundsOfADistrict(db->input()), 0);
    ScriptedMessages boxes;
    const UnitListsAtLeast swept = SweepUnitListsAtLeastSize(db->survey(), dam());
    ExpectEveryUnitListWhole(swept, dam(), "");
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, UnitListsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
