// The distance and gradient boxes of every district window on the real
// display, opened from their stage menus over the sample survey
// (support/DistrictNumberBoxes.h): the X server's pointer clicks into each
// box, which selects its whole text, so that a digit then pressed on the
// keyboard (a real press through XTEST, with the text X11 gives it) is the
// new value, never a digit put into the old one; 保存 stores it.

#include "display/RealInput.h"
#include "display/StageFixture.h"
#include "support/DistrictNumberBoxes.h"

#include <iostream>

namespace fendle::test {
namespace {

class DistrictNumberClickStageTest : public StageTest {};

TEST_P(DistrictNumberClickStageTest, ARealClickAndARealDigitReplaceEveryDistrictDistanceAndGradient)
{
    RealInput input;
    const WindowReady ready = [](QWidget* w) {
        QRect client, frame;
        return WaitFramed(w, &client, &frame) && RealInput::Activate(w);
    };
    const BoxClick click = [&](QLineEdit* box) { return input.click(box, QPoint(box->width() / 2, box->height() / 2)); };
    const DigitPress press = [&](QChar digit) {
        switch (digit.unicode()) {
        case u'1': return input.press(xstage::Key::Digit1);
        case u'2': return input.press(xstage::Key::Digit2);
        case u'3': return input.press(xstage::Key::Digit3);
        default: return false;
        }
    };
    DistrictNumberBoxesSwept swept;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        SweepDistrictNumberBoxes(*db, name, open, dam(), ready, click, press, swept);
    });
    EXPECT_EQ(swept.windows, DistrictNumberWindowNames(dam())) << "windows of the table the walk did not reach";
    EXPECT_TRUE(swept.findings.isEmpty()) << swept.findings.join(u'\n').toStdString();
    std::cout << "district number boxes on the stage (" << (dam() ? "dam" : "river") << "): " << swept.boxes << " boxes of " << swept.windows.size()
              << " windows\n";
}

INSTANTIATE_TEST_SUITE_P(Editions, DistrictNumberClickStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
