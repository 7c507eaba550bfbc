#pragma once
// Keyboard behaviour of the entry forms: Enter moves to the next field in
// the form's declared tab order (a field it enters selects its text: a text
// box as with Tab, a number box on every focus by its own rule, FieldEdits);
// and the byte-length checks of text boxes and grid cells.
//
// A form declares its tab order once (SetFormTabOrder): the fields in tab
// position order (0, 1, 2 ...) and how many further controls it holds without
// a tab position (pictures, menus, timers). Those count in the number of
// controls, so on such a form the walk after the highest tab position finds
// nothing and the focus stays; on a form without them it wraps to position 0.

#include "platform/text/Value.h"
#include "platform/ui/SpreadGrid.h"

#include <QList>
#include <QWidget>

class QLineEdit;

class QKeyEvent;

namespace fendle {

void SetFormTabOrder(QWidget* form, const QList<QWidget*>& tabOrder, int controlsWithoutTabPosition = 0);

// Moves the focus to the next field. The walk passes over disabled, hidden
// and non-tab-stop controls, buttons, grids, pictures and labels; it looks at
// each tab position at most once, then leaves the focus where it is.
void MoveFocusNext(QWidget* form);

// Enter without Shift moves the focus to the next field of form and the key
// is used up; true when it did. For a form's keyPressEvent.
bool EnterMovesFocus(QWidget* form, QKeyEvent* e);

// Byte length in CP932 (full-width 2, half-width 1); 0 for Null. 32-bit.
int32_t GetByteLength(const Value& text);
int32_t GetByteLength(const QString& text);

// Checks a text box against its MaxLength (bytes) with its Tag as the field
// name; the box gets the focus back when too long. True when it passes.
bool CheckTextByteLength(QLineEdit* box);
// Checks a grid cell against the cell's maximum edit length; a maximum of 0
// shows its message and passes.
bool CheckGridTextByteLength(SpreadGrid* grid, int col, int row);

}  // namespace fendle
