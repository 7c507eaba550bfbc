#pragma once
// Every window opens inside the available area of its screen (the desktop
// less its panels). One filter on the application places each top-level
// window as it is shown, before it reaches the screen: a window larger than
// the area is made as small as the area allows (never below its own minimum
// size), a window not placed yet is centred over the window it belongs to
// (its owner, or the area when it has none), and its frame is then moved in
// wherever it would reach past an edge, the window placed inside its
// frame. A window system that frames a window only once it is on the
// screen (X11) reports no frame at first: room is kept for the frame another
// window was given, or else for the title bar the style draws, and the
// window is checked again with its own frame when it is next painted, moved
// or resized. Protocol windows, dialogs, the main windows and message boxes
// all pass through it; popups, menus and tool tips are left alone. A window
// that changes its own size or place while it loads is checked once more
// when its showing is done. A framed window that the window system moves so
// that its title bar goes above the area (not a move the program asked for)
// is placed again where it last stood with its title bar in reach, three
// times at most. A protocol window lays out what its
// loading changed before it reaches the screen and is placed at that size
// (FormStack.cpp), so that it does not grow once it is there.
//
// The programs install the filter at start through StartProgramWindows
// (ProgramStart.h: varnel, quandel, caddow).

#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

namespace fendle {

// Installs the filter on the application (once); false takes it away.
void KeepWindowsOnScreen(bool on = true);
bool WindowsKeptOnScreen();

// The area a window is kept in: by default the available geometry of its
// owner's screen (or its own, or the primary screen). Tests give another.
using ScreenAreaFunction = std::function<QRect(const QWidget* window)>;
void SetScreenAreaFunction(ScreenAreaFunction area);  // empty: the default
QRect ScreenAreaOf(const QWidget* window);

// The frame the window system reports round a window (QWindow::frameMargins;
// null while it has not framed the window). Tests give another; setting one
// forgets the frames seen so far.
using FrameMarginsFunction = std::function<QMargins(const QWidget* window)>;
void SetFrameMarginsFunction(FrameMarginsFunction margins);  // empty: the default

// Puts a window inside its area now, as the filter does when it is shown.
void FitWindowToScreen(QWidget* window);

}  // namespace fendle
