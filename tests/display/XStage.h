#pragma once
// The window stage: the test program of this folder runs on Qt's xcb
// platform under an X server and a window manager of its own. Before the
// QApplication is made (the start-up hook of TestEnv.h), the program
//  - has the sample survey built, if it is not built yet, by a child run of
//    itself on the offscreen platform (the builder's typing is made for that
//    platform; the set it keeps is the one every test program shares);
//  - starts `Xvfb -screen 0 1600x1000x24` on a free display (-displayfd),
//    then openbox on it, and waits (bounded by a hang guard) until the window
//    manager announces itself on the root window (_NET_SUPPORTING_WM_CHECK);
//  - points DISPLAY at it and QT_QPA_PLATFORM at xcb, for itself only.
// Both servers end with the program (at its exit, and when it dies: they get
// SIGKILL from the kernel as their parent goes). When Xvfb or openbox is
// missing or does not start, the stage says why (StageError) and every test
// fails with it.
//
// The X requests the tests make (where the window manager put a window's
// frame, real key presses through the XTEST extension) go over a connection
// of the stage's own; this header keeps X11's names out of the tests.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

namespace fendle::test::xstage {

// Empty when the stage runs; else what failed ("Xvfb is missing …").
const QString& StageError();
// The display the stage started (":N"); empty when it failed.
const QString& StageDisplay();

// Where the X server shows a top-level window: its client area and the
// window manager's frame round it (title bar included), in root
// coordinates. False while the window manager has not framed it yet (not
// reparented, or no _NET_FRAME_EXTENTS on it).
bool FramedGeometry(unsigned long window, QRect* client, QRect* frame);

// The frame extents the window manager announces for a window
// (_NET_FRAME_EXTENTS: left, top, right, bottom); false before it framed it.
bool FrameExtents(unsigned long window, QMargins* extents);

// Gives a top-level window the X input focus (and raises it), as a click on
// it does; the window manager may move the focus again on later events.
bool FocusWindow(unsigned long window);

// The window a top-level window is transient for (WM_TRANSIENT_FOR, the
// owner the window manager keeps it above); 0 when it names none.
unsigned long TransientFor(unsigned long window);

// Whether the window manager's frame of window a stands above that of
// window b in the X server's stacking order (the root's children, bottom
// to top); false when either is not framed.
bool StandsAbove(unsigned long a, unsigned long b);

// A point of a window's client area (root coordinates) that no window
// standing above it covers, where a click reaches it; false when it is
// covered whole (or not framed). Points near the client area's middle
// come first; a point the caller does not take (take(point) false: a
// button of the window there) is passed over.
bool UncoveredPoint(unsigned long window, QPoint* at, const std::function<bool(const QPoint&)>& take = {});

// Asks the window manager to bring a window forward and give it the input
// focus, as a task bar or window list asks for a window the user picks
// there (_NET_ACTIVE_WINDOW from a pager); true when the request was sent.
bool ActivateFromWindowList(unsigned long window);

// Returns once the window manager has handled every event the X server
// sent it before the call (a click, a key): it is asked for the frame
// extents of a window made for the purpose, which it answers in turn;
// false when no answer came within the hang guard.
bool WaitForManager();

// The keys the tests press through XTEST, as a keyboard sends them.
enum class Key {
    Delete, KeypadDelete, Return, KeypadEnter, Tab, Backspace, Period,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    LetterE, LetterV, LetterX
};
// One press and release of the key, sent by the X server to the window that
// has the input focus; true when the server took both (XSync'ed).
bool PressKey(Key key);
// The same with the Control key held down (Ctrl+E, Ctrl+V).
bool PressKeyWithControl(Key key);
// The pointer moved to a point of the screen (root coordinates) and the
// left button pressed and released there, as a person clicks.
bool ClickAt(int x, int y);
// The key's name for a report.
QString KeyName(Key key);

}  // namespace fendle::test::xstage
