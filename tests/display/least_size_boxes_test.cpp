// Every window the stage menus of the sample survey open, on the real
// display, made as small as its layout lets it be (its least size): each
// text box with a length limit still takes as many full-width characters as
// the limit holds, up to a word of five (WindowChecks.h, BoxesNarrow), so
// that 天候その他 and its like are never a few characters wide.
// FENDLE_TEST_OUTPUT keeps the screen of each window (and tab page) at that
// size ("boxes-<edition>-<window>.png").

#include "display/StageFixture.h"
#include "display/WindowChecks.h"
#include "support/LeastSize.h"
#include "support/ScriptedMessages.h"

namespace fendle::test {
namespace {

class LeastSizeBoxesTest : public StageTest {};

TEST_P(LeastSizeBoxesTest, EveryBoxTakesAWordOfItsTextAtTheWindowsLeastSize)
{
    ScriptedMessages boxes;
    QStringList findings;
    int windows = 0, measured = 0;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        WalkedWindow o = open();
        if (!WalkedWindowOpened(name, o)) return;
        QWidget* w = o.window;
        QRect client, frame;
        ASSERT_TRUE(WaitFramed(w, &client, &frame)) << name.toStdString();
        ++windows;
        // As small as the layout lets it be, once the layout has caught up.
        for (int turn = 0; turn < 4 && w->size() != LeastSizeOf(w); ++turn) {
            w->resize(LeastSizeOf(w));
            (void)QTest::qWaitFor([&] { return xstage::FramedGeometry(w->winId(), &client, &frame) && client.size() == w->size(); }, kHangGuardMs);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        const auto look = [&](const QString& where) {
            for (const QString& l : BoxesNarrow(w)) findings << name + QStringLiteral(": ") + where + l;
            for (QLineEdit* e : w->findChildren<QLineEdit*>())
                if (e->isVisible() && e->property("MaxLength").toInt() >= 2) ++measured;
            KeepScreenPicture(w, QStringLiteral("boxes-%1-%2%3").arg(SampleEditionName(GetParam()), name, QString(where).remove(u' ').remove(u':')));
        };
        LookAtEveryTabPage(w, look);
        CloseWalked(o);
    });
    EXPECT_GT(windows, 50);
    EXPECT_GT(measured, 100) << "boxes with a length limit measured";
    findings.removeDuplicates();
    EXPECT_TRUE(findings.isEmpty()) << "boxes narrower than a word of their text at the window's least size:\n  "
                                    << findings.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, LeastSizeBoxesTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
