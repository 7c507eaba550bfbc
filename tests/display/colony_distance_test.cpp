// The bird colony list on the real display, opened from its stage menu over
// the sample survey: a colony whose end distance is stored as 0 (the
// sample's surveyor left it empty) shows it as "0.0" in the list and in its
// box, and both show the text whole at the window's opening size.

#include "display/StageFixture.h"
#include "display/WindowChecks.h"
#include "entry/birds/BirdColonyForm.h"
#include "platform/ui/FieldEdits.h"
#include "support/ScriptedMessages.h"

namespace fendle::test {
namespace {

constexpr int kColonyGroup = 4;

class ColonyDistanceStageTest : public StageTest {};

TEST_P(ColonyDistanceStageTest, AStoredZeroEndShowsAsZeroPointZeroInTheListAndItsBox)
{
    ScriptedMessages boxes;
    int looked = 0;
    WalkStageWindows(
        db->survey(), dam(),
        [&](const QString& name, const std::function<WalkedWindow()>& open) {
            if (name != QStringLiteral("Cho_Bunpu")) return;
            WalkedWindow o = open();
            auto* f = qobject_cast<Cho_Bunpu*>(o.window.data());
            ASSERT_NE(f, nullptr);
            QRect client, frame;
            ASSERT_TRUE(WaitFramed(f, &client, &frame));
            // The sample's first colony: 10 km to a stored 0.
            f->SS_Kasyo->SetActiveCell(Cho_Bunpu::ListSpecies, 1);
            QApplication::processEvents();
            ASSERT_EQ(f->CurrentRow(), 1);
            ++looked;
            EXPECT_EQ(f->SS_Kasyo->GetText(Cho_Bunpu::ListDist1, 1), QStringLiteral("10.0")) << "the list";
            EXPECT_EQ(f->SS_Kasyo->GetText(Cho_Bunpu::ListDist2, 1), QStringLiteral("0.0")) << "the list";
            EXPECT_EQ(f->ImNumber2[0]->displayText(), QStringLiteral("10.0")) << "the box";
            EXPECT_EQ(f->ImNumber2[1]->displayText(), QStringLiteral("0.0")) << "the box";
            // Shown whole: the boxes' texts in their room, the list's distance columns uncut.
            for (NumberEdit* box : f->ImNumber2)
                EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->displayText()) + 1, LineEditTextRoom(box)) << box->displayText().toStdString();
            for (const int col : {int(Cho_Bunpu::ListDist1), int(Cho_Bunpu::ListDist2)})
                for (const QString& cut : BoxesCut(f))
                    EXPECT_FALSE(cut.startsWith(QStringLiteral("SS_Kasyo column %1 ").arg(col))) << cut.toStdString();
            EXPECT_FALSE(f->Command1[0]->isEnabled()) << "showing a colony changes nothing";
            CloseWalked(o);
        },
        [](const SampleProject& p) { return p.group == kColonyGroup; });
    EXPECT_GE(looked, 1);
    EXPECT_EQ(boxes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, ColonyDistanceStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
