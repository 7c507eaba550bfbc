#pragma once
// Bringing a window to the front: the one way a window of the system comes
// forward (a window asked for again while it is open, the window a message
// box speaks for, an opener given back, a program asked to come forward by a
// second start, a window that keeps the program from ending).

class QWidget;

namespace fendle {

// Shows window normal when it is minimized (and shown when hidden), raises
// it above the other windows and makes it the active one. Nothing for null.
void BringWindowForward(QWidget* window);

// A program asked to come forward: its main window shown normal and raised,
// and top, the window the user works in above it (a dialog or a child window;
// null or the main window for none), raised above it as the active one. Only
// the window that takes the input is activated: a window manager that brings
// the main window back from the task bar would otherwise keep the focus on it.
void BringProgramForward(QWidget* mainWindow, QWidget* top);

// Gives the focus back to a window the user left (an owner after a run, the
// main window after a window it opened closed, the window that was active):
// the window is made the active one only while it is shown and not
// minimized, and never brought forward. Nothing for null.
void GiveFocusBack(QWidget* window);

// True when a modal dialog or message box is open; it is brought forward.
// A program does not end under a dialog that waits for its answer.
bool BringModalDialogForward();

}  // namespace fendle
