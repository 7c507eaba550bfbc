// The fish district form on the real display, opened from its stage menu
// over the sample survey: a click into a distance or the gradient selects
// the box's whole text, so that a digit then pressed on the keyboard (a real
// press through XTEST, with the text X11 gives it) is the new value, never a
// digit put into the old one; 保存 stores it.

#include "display/KeySweep.h"
#include "display/StageFixture.h"
#include "display/XStage.h"
#include "entry/fish/FishDistrictForm.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QLineEdit>
#include <QPushButton>

namespace fendle::test {
namespace {

constexpr int kFishGroup = 1;

class DistrictNumberClickStageTest : public StageTest {};

TEST_P(DistrictNumberClickStageTest, AClickAndARealDigitReplaceADistanceOrTheGradient)
{
    // every district holds a gradient (the sample leaves some empty)
    db->input().Execute(QStringLiteral("UPDATE T_魚類調査地区 SET 河床勾配 = 45"));
    ScriptedMessages boxes;
    KeyWatch keys;
    int worked = 0;
    WalkStageWindows(
        db->survey(), dam(),
        [&](const QString& name, const std::function<WalkedWindow()>& open) {
            if (name != QStringLiteral("Gyo_G_Tiku")) return;
            WalkedWindow o = open();
            auto* f = qobject_cast<Gyo_G_Tiku*>(o.window.data());
            ASSERT_NE(f, nullptr);
            QRect client, frame;
            ASSERT_TRUE(WaitFramed(f, &client, &frame));
            f->activateWindow();
            ASSERT_TRUE(xstage::FocusWindow(f->winId()));
            ASSERT_TRUE(WaitActive(f));
            ASSERT_GE(f->SS_Tiku->MaxRows(), 1) << "the sample has a fish district";
            struct Case {
                NumberEdit* box;
                xstage::Key key;
                QString typed;
            };
            const Case cases[] = {
                {f->imNumber1[0], xstage::Key::Digit1, QStringLiteral("1")},
                {f->imNumber1[1], xstage::Key::Digit3, QStringLiteral("3")},
                {f->ImNumber2, xstage::Key::Digit2, QStringLiteral("2")},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(c.box->objectName().toStdString());
                if (!c.box->isEnabled()) continue;  // the sheet of the district leaves it closed
                ASSERT_FALSE(c.box->text().isEmpty()) << "the district shows its value";
                f->Text4->setFocus();
                QTest::mouseClick(c.box, Qt::LeftButton, {}, QPoint(c.box->width() / 2, c.box->height() / 2));
                ASSERT_TRUE(c.box->hasFocus());
                EXPECT_EQ(c.box->selectedText(), c.box->text());
                ASSERT_TRUE(keys.press(c.key)) << "the application never had the release of " << xstage::KeyName(c.key).toStdString();
                EXPECT_TRUE(keys.wentTo(c.box)) << "the press went to " << keys.receiver().toStdString();
                EXPECT_EQ(c.box->text(), c.typed);
                ++worked;
            }
            f->Text4->setFocus();
            QTest::mouseClick(f->Command1[0], Qt::LeftButton);
            EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.calls().first().text.toStdString() : std::string());
            CloseWalked(o);
        },
        [](const SampleProject& p) { return p.group == kFishGroup; });
    EXPECT_GE(worked, 2) << "both distances at least";
}

INSTANTIATE_TEST_SUITE_P(Editions, DistrictNumberClickStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
