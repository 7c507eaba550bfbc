#pragma once
// Tick boxes (check boxes and options) that stand side by side on one line
// keep their ticks on one line. A box is as high as its caption's text, and
// the text of a caption whose characters come from another font (katakana
// only, kanji, latin) is of another height: a box of such a caption stood
// lower than its neighbours, and the style centres its tick in it, so its
// tick stood a pixel or two above theirs. KeepTickBoxLevel makes a box at
// least as high as a caption of as many lines that mixes every kind of
// character, so every box of one font and line count is of one height.

class QAbstractButton;

namespace fendle {

void KeepTickBoxLevel(QAbstractButton* box);

}  // namespace fendle
