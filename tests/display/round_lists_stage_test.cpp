// The round windows of every group on the real display, opened from their
// stage menus over the sample survey of each edition and made as small as
// their layout lets them be (as a small screen opens them, or a person
// drags them): the round list shows every column it shows at all, none
// scrolled out of view, and every cell of it whole. The least sizes found
// are printed.

#include "display/StageFixture.h"
#include "support/RoundLists.h"
#include "support/ScriptedMessages.h"

#include <iostream>

namespace fendle::test {
namespace {

class RoundListsStageTest : public StageTest {};

TEST_P(RoundListsStageTest, EveryRoundListShowsEveryColumnAtTheWindowsLeastSize)
{
    ScriptedMessages boxes;
    // The window is framed where and as large as Qt has it.
    const RoundListsAtLeast swept = SweepRoundListsAtLeastSize(db->survey(), dam(), [](QWidget* w) {
        QRect client, frame;
        return WaitFramed(w, &client, &frame) && client.size() == w->size();
    });
    EXPECT_EQ(swept.looked, swept.expected);
    EXPECT_TRUE(swept.found.isEmpty()) << swept.found.join(u'\n').toStdString();
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    const QString sizes = swept.sizes.join(QStringLiteral("; "));
    RecordProperty("least_sizes", sizes.toStdString());
    std::cout << "round forms' least sizes on the display (" << (dam() ? "dam" : "river") << "): " << sizes.toStdString() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Editions, RoundListsStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
