// Every window the stage menus of the sample survey open, on the real
// display with the program's placement on and the screen of an ordinary
// laptop (1366 x 768): the window manager frames each inside that screen,
// title bar included, and every button of the window (保存, キャンセル, 終了,
// the grids' 行削除 …) can be reached: it stands, whole, inside the window as
// the screen shows it, or inside a part of it that scrolls. The dam
// edition's 底生回データ入力 (least height 847) and 底生地区データ入力 (784)
// kept their buttons below such a screen and could not be shrunk.
// FENDLE_TEST_OUTPUT keeps the screen of each window ("laptop-<edition>-<window>.png").

#include "display/StageFixture.h"
#include "display/WindowChecks.h"
#include "foundation/WindowPlacement.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QAbstractScrollArea>
#include <QPushButton>

namespace fendle::test {
namespace {

using LaptopScreenStageTest = LaptopStageTest;

// The window's buttons that cannot be reached: shown, yet not whole inside
// the window and every widget round it, and in no part that scrolls.
QStringList UnreachableButtons(QWidget* w)
{
    QStringList out;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(w)) continue;
        bool scrolls = false;
        QRect shown(QPoint(0, 0), b->size());
        for (QWidget* p = b; p && p != w; p = p->parentWidget()) {
            if (qobject_cast<QAbstractScrollArea*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr) ||
                qobject_cast<QAbstractScrollArea*>(p->parentWidget())) {
                scrolls = true;
                break;
            }
            QWidget* parent = p->parentWidget();
            if (!parent) break;
            shown = shown.translated(p->pos()).intersected(parent->rect());
        }
        if (scrolls) continue;
        const QRect whole(b->mapTo(w, QPoint(0, 0)), b->size());
        if (shown.size() != b->size() || !w->rect().contains(whole)) {
            const QString caption = b->text().isEmpty() ? b->toolTip() : b->text();
            out << QStringLiteral("%1 (%2) at %3,%4 %5x%6 of %7x%8")
                       .arg(b->objectName(), caption)
                       .arg(whole.x())
                       .arg(whole.y())
                       .arg(whole.width())
                       .arg(whole.height())
                       .arg(w->width())
                       .arg(w->height());
        }
    }
    return out;
}

TEST_P(LaptopScreenStageTest, EveryWindowFitsTheScreenWithItsButtonsInReach)
{
    ScriptedMessages boxes;
    QStringList findings;
    int windows = 0;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        WalkedWindow o = open();
        if (!WalkedWindowOpened(name, o)) return;
        QWidget* w = o.window;
        QRect client, frame;
        ASSERT_TRUE(WaitFramed(w, &client, &frame)) << name.toStdString();
        ++windows;
        if (!kLaptopScreen.contains(frame))
            findings << QStringLiteral("%1: framed at %2,%3 %4x%5 (least size %6x%7)")
                            .arg(name)
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(w->minimumSizeHint().expandedTo(w->minimumSize()).width())
                            .arg(w->minimumSizeHint().expandedTo(w->minimumSize()).height());
        LookAtEveryTabPage(w, [&](const QString& where) {
            for (const QString& b : UnreachableButtons(w)) findings << name + QStringLiteral(": ") + where + b;
            KeepScreenPicture(w, QStringLiteral("laptop-%1-%2%3").arg(SampleEditionName(GetParam()), name, QString(where).remove(u' ').remove(u':')));
        });
        CloseWalked(o);
    });
    EXPECT_GT(windows, 50);
    findings.removeDuplicates();
    EXPECT_TRUE(findings.isEmpty()) << "on a screen of 1366 x 768:\n  " << findings.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, LaptopScreenStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
