// The captions of the push buttons over the sample survey, both editions:
// every button in view of every stage menu, of the menus the steps open, of
// every window a step opens (each of its tab pages in turn) and of the main
// window and the group data menu, and of every other window of the registry
// (the masters, the catalogue, the project settings, the system windows,
// modal ones inside their own event loop) shows its caption whole, as the
// style draws it: each line of the caption inside the button's contents
// (the button less its frame and its default-button rim), with the icon
// beside it, and its lines one above the other inside the contents' height.

#include "support/ModalDriver.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/ShownWhole.h"
#include "support/StageWindowWalk.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

#include <set>

namespace fendle::test {
namespace {

class ButtonCaptionsTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
};

// The cut captions of a window, each of its tab pages turned to in turn.
QStringList CutCaptionsOnEveryPage(QWidget* window)
{
    const auto inWindow = [window](QStringList found) {
        for (QString& f : found) f.prepend(window->objectName() + u' ');
        return found;
    };
    QStringList cut = inWindow(CutButtonCaptions(window));
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(window)) continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == was || !tabs->isTabEnabled(i)) continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            for (const QString& c : inWindow(CutButtonCaptions(window)))
                if (!cut.contains(c)) cut << c;
        }
        tabs->setCurrentIndex(was);
    }
    return cut;
}

TEST_P(ButtonCaptionsTest, EveryButtonOfEveryWindowShowsItsCaptionWhole)
{
    ScriptedMessages boxes;
    QStringList found;
    std::set<QString> looked;
    int buttons = 0;
    const auto look = [&](QWidget* w) {
        if (!w || !looked.insert(w->objectName()).second) return;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->isVisibleTo(w) && !b->text().isEmpty()) ++buttons;
        found << CutCaptionsOnEveryPage(w);
    };
    WalkStageWindows(
        db->survey(), dam(),
        [&](const QString& name, const std::function<WalkedWindow()>& open) {
            if (looked.count(name)) return;
            SCOPED_TRACE(name.toStdString());
            WalkedWindow o = open();
            if (!o.window) {
                found << QStringLiteral("%1: not opened").arg(name);
                return;
            }
            (void)WaitExposed(o.window);
            look(o.window);
            CloseWalked(o);
        },
        {},
        [&](StageMenu* menu) {
            look(menu);
            // The main window and the group data menu behind the stage menus.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && !qobject_cast<StageMenu*>(top) && !top->objectName().isEmpty()) look(top);
        });
    // The walk reached the menus and windows of every group.
    EXPECT_GT(looked.size(), 100u) << looked.size();
    EXPECT_GT(buttons, 250);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// The windows the stage menus do not lead to (the masters, the catalogue,
// the project settings, the system menu, …): every other window of the
// registry, opened from the main window with the first project of the
// sample chosen; a modal one is looked at while it waits for its answer.
TEST_P(ButtonCaptionsTest, EveryOtherRegisteredWindowShowsItsCaptionsWhole)
{
    ScriptedMessages boxes;
    std::set<QString> reached;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>&) { reached.insert(name); }, {},
                     [&](StageMenu* menu) { reached.insert(menu->objectName()); });
    MainWindow* main = ShowMainWindow(dam());
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(ChooseProject(main, db->survey().projects.front().code));
    QStringList found, notOpened;
    int opened = 0;
    QStringList names = RegisteredWindows().keys();
    names.sort();
    for (const QString& name : names) {
        if (reached.count(name)) continue;
        if (!RegisteredWindows().value(name).modeless) {
            // A modal window: looked at inside its own event loop, then closed.
            bool shown = false;
            OnModal<QWidget>([&](QWidget* w) {
                shown = true;
                found << CutCaptionsOnEveryPage(w);
                w->close();
            });
            RunModalWindow(name, main, name);
            EXPECT_TRUE(shown) << name.toStdString();
            ++opened;
            continue;
        }
        SCOPED_TRACE(name.toStdString());
        QPointer<QWidget> w = OpenModelessWindow(name, main, name);
        QApplication::processEvents();
        if (!w) {
            notOpened << name;
            continue;
        }
        ++opened;
        (void)WaitExposed(w);
        found << CutCaptionsOnEveryPage(w);
        CloseWalkedWindow(w);
    }
    EXPECT_GT(opened, 10);
    EXPECT_TRUE(notOpened.isEmpty()) << "not opened: " << notOpened.join(u' ').toStdString();
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, ButtonCaptionsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
