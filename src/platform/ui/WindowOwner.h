#pragma once
// Windows that stay above the window they were opened over.

class QWidget;

namespace fendle {

// Gives a window an owner without making it a child widget: the window stays
// above its owner (and above the owner's own owners), but disabling the
// owner does not disable it. A window system keeps a window above another
// only for the kinds of window it takes as owned (dialogs and tool windows:
// on X11 only they carry WM_TRANSIENT_FOR, a plain window never does, and a
// click on its disabled owner raised the owner over it), so a plain window
// becomes a dialog-kind window here, with the title bar and buttons it had.
// Called before the window is shown (a window in view is shown again).
void SetOwnerWindow(QWidget* window, QWidget* owner);

}  // namespace fendle
