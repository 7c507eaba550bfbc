// The round windows of every group, opened from their stage menus over the
// sample survey of each edition and made as small as their layout lets
// them be (as a small screen opens them, or a person drags them): the round
// list shows every column it shows at all, none scrolled out of view, and
// every cell of it whole; the cross-section and composition rounds' number
// column is 4 characters wide. The least sizes found are printed (the real
// display's: tests/display/round_lists_stage_test.cpp).

#include "support/RoundLists.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"

#include <iostream>

namespace fendle::test {
namespace {

class RoundListsTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
};

TEST_P(RoundListsTest, EveryRoundListShowsEveryColumnAtTheWindowsLeastSize)
{
    ScriptedMessages boxes;
    const RoundListsAtLeast swept = SweepRoundListsAtLeastSize(db->survey(), dam());
    EXPECT_EQ(swept.looked, swept.expected);
    EXPECT_TRUE(swept.found.isEmpty()) << swept.found.join(u'\n').toStdString();
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    const QString sizes = swept.sizes.join(QStringLiteral("; "));
    RecordProperty("least_sizes", sizes.toStdString());
    std::cout << "round forms' least sizes (" << (dam() ? "dam" : "river") << "): " << sizes.toStdString() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Editions, RoundListsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
