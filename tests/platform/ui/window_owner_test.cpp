// A window given an owner stays above it on every window system: it is a
// kind of window the window system takes as owned (a dialog or a tool
// window; on X11 a plain window never carries WM_TRANSIENT_FOR), keeps the
// title bar and buttons it had, and names the owner's window as its
// transient parent. The window stage shows it holding on the real display
// (tests/display/window_stage_test.cpp, check 11).

#include "platform/ui/WindowOwner.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::test;

namespace {

TEST(WindowOwner, AnOwnedWindowIsOfAKindTheWindowSystemKeepsAboveItsOwnerWithItsButtons)
{
    constexpr Qt::WindowFlags kButtons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    const struct {
        const char* what;
        Qt::WindowFlags flags;
        bool shownBefore;
        Qt::WindowType kind;     // what it is once owned
        Qt::WindowFlags hints;   // what it keeps
    } cases[] = {
        {"a plain window", Qt::Window, false, Qt::Dialog, kButtons},
        {"a plain window already in view", Qt::Window, true, Qt::Dialog, kButtons},
        {"a window of its own title bar", Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint, false,
         Qt::Dialog, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint},
        {"a tool window", Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint, false, Qt::Tool, Qt::CustomizeWindowHint | Qt::WindowTitleHint},
        {"a dialog", Qt::Dialog, false, Qt::Dialog, Qt::WindowTitleHint | Qt::WindowCloseButtonHint},
    };
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    ASSERT_TRUE(WaitExposed(&owner));
    QWidget inner(&owner);  // the owner is taken as the window a widget of it is in
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget w(nullptr, c.flags);
        w.resize(200, 100);
        if (c.shownBefore) {
            w.show();
            ASSERT_TRUE(WaitExposed(&w));
        }
        SetOwnerWindow(&w, &inner);
        EXPECT_EQ(w.windowType(), c.kind);
        EXPECT_EQ(w.windowFlags() & c.hints, c.hints) << std::hex << int(w.windowFlags());
        ASSERT_TRUE(w.windowHandle());
        EXPECT_EQ(w.windowHandle()->transientParent(), owner.windowHandle());
        EXPECT_EQ(w.isVisible(), c.shownBefore);
        EXPECT_EQ(w.parentWidget(), nullptr) << "owned, not a child: disabling the owner leaves it enabled";
        owner.setEnabled(false);
        EXPECT_TRUE(w.isEnabled());
        owner.setEnabled(true);
    }
}

}  // namespace
