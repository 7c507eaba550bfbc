// Bringing a window to the front: a window minimized, hidden or behind the
// window the user works in comes back shown normal and becomes the active
// window, as a second start of either program and a tool window asked for
// again need it.

#include "platform/ui/WindowForward.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

using namespace fendle;
using namespace fendle::test;

namespace {

// A window shown, and beside it another window the user went on in, active;
// then the window put where a case starts from.
void ShowBesideTheActiveWindow(QWidget& window, QWidget& elsewhere, const std::function<void(QWidget& window)>& before)
{
    window.setWindowTitle(QStringLiteral("前に出る画面"));
    window.resize(240, 120);
    window.show();
    ASSERT_TRUE(WaitExposed(&window));
    elsewhere.setWindowTitle(QStringLiteral("other"));
    elsewhere.resize(240, 120);
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(WaitActive(&elsewhere));
    before(window);
    QCoreApplication::processEvents();
}

struct ForwardCase {
    const char* name;
    // Puts the window where the case starts from; the other window is the active one.
    std::function<void(QWidget& window)> before;
};

TEST(WindowForwardTest, TheWindowComesBackNormalVisibleAndActive)
{
    const ForwardCase cases[] = {
        {"minimized", [](QWidget& w) { w.showMinimized(); }},
        {"hidden", [](QWidget& w) { w.hide(); }},
        {"behind another window", [](QWidget&) {}},
    };
    for (const ForwardCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window, elsewhere;
        ShowBesideTheActiveWindow(window, elsewhere, c.before);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(QApplication::activeWindow(), &window);

        BringWindowForward(&window);

        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.isMinimized());
        EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
        EXPECT_TRUE(WaitActive(&window));
        EXPECT_EQ(QApplication::activeWindow(), &window);
    }
}

// The focus goes back only to a window shown normal: a minimized or hidden
// window stays as it is and the window the user is in stays active.
TEST(WindowForwardTest, TheFocusGoesBackOnlyToAWindowShownNormal)
{
    struct Case {
        const char* name;
        std::function<void(QWidget& window)> before;
        bool active;  // the window is the active one afterwards
    };
    const Case cases[] = {
        {"shown", [](QWidget&) {}, true},
        {"minimized", [](QWidget& w) { w.showMinimized(); }, false},
        {"hidden", [](QWidget& w) { w.hide(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window, elsewhere;
        ShowBesideTheActiveWindow(window, elsewhere, c.before);
        ASSERT_FALSE(HasFatalFailure());
        const bool minimized = window.isMinimized(), visible = window.isVisible();

        GiveFocusBack(&window);
        QCoreApplication::processEvents();

        EXPECT_EQ(window.isMinimized(), minimized);
        EXPECT_EQ(window.isVisible(), visible);
        if (c.active) EXPECT_TRUE(WaitActive(&window));
        else EXPECT_EQ(QApplication::activeWindow(), &elsewhere);
    }
    GiveFocusBack(nullptr);
}

TEST(WindowForwardTest, NoWindowIsNothing)
{
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(WaitActive(&elsewhere));
    BringWindowForward(nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &elsewhere);
}

}  // namespace
