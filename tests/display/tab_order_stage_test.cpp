// Tab follows the order a surveyor reads a window's controls, on the real
// display: every window the stage menus of the sample survey's projects
// open in each edition (and every menu on the way), framed and in front,
// on each of its tab pages. From every control a Tab stops at (ReadingStops
// of TabStops.h: shown on the page, enabled, taking the focus by Tab, in
// reading order), given the focus, a real Tab is pressed: the focus must go
// to the next control in reading order (from the last, to the first). A
// grid is left from its last cell that takes an entry (a list that refuses
// typing from any), as a surveyor leaves it. The windows and pages worked
// are printed; a walk that works fewer than it did when this was written
// fails.

#include "display/RealInput.h"
#include "display/StageFixture.h"
#include "display/TabStops.h"
#include "display/WindowChecks.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <iostream>
#include <set>

namespace fendle::test {
namespace {

class TabOrderStageTest : public StageTest {
protected:
    void sweep(QWidget* w, const QString& name, const QString& where)
    {
        const QList<QWidget*> first = ReadingStops(w);
        if (first.size() < 2) return;
        QStringList wrong;
        for (QWidget* from : first) {
            // A grid is left from its last cell that takes an entry.
            if (auto* g = qobject_cast<SpreadGrid*>(from))
                if (const auto last = LastEntryCell(g)) g->SetActiveCell(last->first, last->second);
            QApplication::processEvents();
            // The stops as the window shows now (a grid's current row turns
            // its row buttons on and off).
            const QList<QWidget*> stops = ReadingStops(w);
            const qsizetype at = stops.indexOf(from);
            if (at < 0) continue;
            QWidget* next = stops[(at + 1) % stops.size()];
            if (!FocusInto(from)) {
                wrong << WidgetName(from) + QStringLiteral(": the focus could not be given to it");
                continue;
            }
            if (!keys_.press(xstage::Key::Tab)) {
                wrong << WidgetName(from) + QStringLiteral(": the Tab never came back");
                continue;
            }
            QApplication::processEvents();
            ++presses_;
            QWidget* got = StopOf(QApplication::focusWidget(), ReadingStops(w));
            if (got != next)
                wrong << QStringLiteral("Tab from %1 goes to %2, the reading order has %3")
                             .arg(WidgetName(from), got ? WidgetName(got) : QStringLiteral("nothing of the window"), WidgetName(next));
        }
        pages_.insert(name + u' ' + where);
        windows_.insert(name);
        if (!wrong.isEmpty()) findings_ << name + u' ' + where + QStringLiteral(":\n    ") + wrong.join(QStringLiteral("\n    "));
    }

    RealInput keys_;
    QStringList findings_;
    std::set<QString> windows_, pages_;
    int presses_ = 0;
};

TEST_P(TabOrderStageTest, TabFollowsTheReadingOrderOfEveryWindow)
{
    ScriptedMessages boxes;
    const auto look = [&](QWidget* w, const QString& name) {
        if (!FramedInFront(w)) {
            ADD_FAILURE() << name.toStdString() << " never came to the front";
            return;
        }
        LookAtEveryTabPage(w, [&](const QString& where) { sweep(w, name, where); });
    };
    WalkStageWindows(
        db->survey(), dam(),
        [&](const QString& name, const std::function<WalkedWindow()>& open) {
            if (windows_.count(name)) return;
            WalkedWindow o = open();
            if (!WalkedWindowOpened(name, o)) return;
            look(o.window, name);
            CloseWalked(o);
        },
        {}, [&](StageMenu* menu) {
            if (!windows_.count(menu->objectName())) look(menu, menu->objectName());
        });
    EXPECT_TRUE(findings_.isEmpty()) << findings_.size() << " pages:\n" << findings_.join(u'\n').toStdString();
    // When this was written: river 107 windows (112 pages, 808 Tabs), dam 120 (126 pages, 868 Tabs).
    EXPECT_GE(windows_.size(), dam() ? 115u : 100u);
    QStringList names(windows_.begin(), windows_.end());
    std::cout << "Tab order (" << (dam() ? "dam" : "river") << "): " << presses_ << " Tabs on " << pages_.size() << " pages of " << windows_.size()
              << " windows: " << names.join(u' ').toStdString() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Editions, TabOrderStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
