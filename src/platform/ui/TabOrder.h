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
// It is one rule of every window: the protocol windows set it each time
// they are shown (FormStackWindow), once their loading has made their
// controls; no form sets an order of its own. Enter's move (MoveFocusNext)
// follows the focus chain where a form declares no order of its own, so it
// reads the same way.

#include <QList>

class QWidget;

namespace fendle {

// The controls of a window that take the focus by Tab (shown or not: a
// hidden control keeps its place for when it shows), in reading order.
QList<QWidget*> ReadingOrder(QWidget* window);

// Makes the window's Tab order its reading order.
void SetReadingTabOrder(QWidget* window);

}  // namespace fendle
