#pragma once
// Tick boxes (check boxes and options) that stand side by side on one line
// keep their ticks on one line. A box is as high as its caption's text, and
// the text of a caption whose characters come from another font (katakana
// only, kanji, latin) is of another height: a box of such a caption stood
// lower than its neighbours, and the style centres its tick in it, so its
// tick stood a pixel or two above theirs. KeepTickBoxLevel makes a box at
// least as high as a caption of as many lines that mixes every kind of
// character, so every box of one font and line count is of one height.
//
// KeepEveryTickBoxLevel makes that the rule of every tick box of the
// application: each check box and option is kept level when it is polished
// (before it is first laid out or shown) and again when its font changes.
// The programs install it at their start (StartProgramWindows), the test
// programs as they make their application.

class QAbstractButton;

namespace fendle {

void KeepTickBoxLevel(QAbstractButton* box);
// Installs the rule on the application (once; later calls do nothing).
void KeepEveryTickBoxLevel();

}  // namespace fendle
