#pragma once
// The Tab order of a window: the order a surveyor reads its controls. The
// window's layout read as it shows: a grid layout row by row, each row left
// to right; a row of boxes (a horizontal box layout) left to right; a column
// of them top to bottom; each block laid out apart (a group box, a panel
// beside a list, a tab page) whole before the next; the controls placed
// without a layout by their place, top to bottom, then left to right. So a
// form's rows 「調査年月日 [start] ～ [end]」 over 「調査時刻 [start] ～ [end]」
// are read start date, end date, start time, end time: a time typed in
// rhythm after the start time lands in the end time, never in the end date
// (Qt's own order is the order the controls were made, which the forms
// made in other orders: the round forms' command buttons before their
// dates, the date and time rows date, time, date, time).
//
// Tab moves the focus on from every box of the window, a multi-line box
// too (the survey overview's and the literature summary's boxes took a tab
// character and kept the focus): no box takes a tab character.
//
// It is one rule of every window: the protocol windows move Tab by it
// (FormStackWindow::focusNextPrevChild) and set their focus chain to it
// each time they are shown, once their loading has made their controls; no
// form sets an order of its own for Tab. Enter's move (MoveFocusNext)
// follows the focus chain where a form declares no order of its own, so it
// reads the same way.

#include <QList>

class QWidget;

namespace fendle {

// The controls of a window that take the focus by Tab (shown or not: a
// hidden control keeps its place for when it shows), in reading order.
QList<QWidget*> ReadingOrder(QWidget* window);

// Makes the window's focus chain its reading order (the order Enter's move
// and a focus given on follow), and lets no box take a tab character.
void SetReadingTabOrder(QWidget* window);

// Tab's move (forward) or Shift+Tab's: the focus to the next (previous)
// control of the window's reading order that shows and is enabled, from the
// control that holds the focus (from the last to the first). False when the
// focus is on none of them. A window calls it from its focusNextPrevChild,
// which every control's Tab reaches (a grid's once it has no cell left):
// the move never leans on the focus chain, whose order Qt keeps by the
// order controls were made (a tab widget, a list and their parts each keep
// a place of their own there).
bool MoveFocusInReadingOrder(QWidget* window, bool forward);

}  // namespace fendle
