// Every window of the stage menus with a unit list on the real display,
// opened from its stage menu over the sample survey of each edition and made
// as small as its layout lets it be (as a small screen opens it, or a person
// drags it): each unit list shows every column it shows at all, none
// scrolled out of view, every cell of it whole, and no two rows alike
// (every round of a district given one season first: the rounds are told
// apart by their numbers). The least sizes found
// are printed; FENDLE_TEST_OUTPUT keeps the screen of each window at that
// size ("least-<edition>-<window>.png").

#include "display/StageFixture.h"
#include "support/ScriptedMessages.h"
#include "support/UnitLists.h"

namespace fendle::test {
namespace {

class UnitListsStageTest : public StageTest {};

TEST_P(UnitListsStageTest, EveryUnitListShowsEveryColumnAtTheWindowsLeastSize)
{
    // Two rounds of a district in one season: the lists tell them apart by their numbers.
    ASSERT_GT(OneSeasonForTheRoundsOfADistrict(db->input()), 0);
    ScriptedMessages boxes;
    const UnitListsAtLeast swept = SweepUnitListsAtLeastSize(
        db->survey(), dam(),
        // The window is framed where and as large as Qt has it.
        [](QWidget* w) {
            QRect client, frame;
            return WaitFramed(w, &client, &frame) && client.size() == w->size();
        },
        [this](const QString& name, QWidget* w) { KeepScreenPicture(w, QStringLiteral("least-%1-%2").arg(SampleEditionName(GetParam()), name)); });
    ExpectEveryUnitListWhole(swept, dam(), " on the display");
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, UnitListsStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
