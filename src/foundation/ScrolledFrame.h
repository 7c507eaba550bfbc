#pragma once
// The fields of an entry window in a part that scrolls where the screen has
// no room for them all: on a large screen the window opens with every field
// in view (the part's size is its frame's), on a laptop's (1366 x 768) the
// window may be made as low as the screen and the fields scroll, while the
// window's buttons (保存, 終了 …), outside the part, stay in view. The part is
// never narrower than its frame (no scrolling sideways): only its height
// gives. A window that holds one opens at the size its layout asks for,
// fields whole (FormStack's placement before the window is mapped), before
// the placement fits it to the screen. The part itself is no stop of Tab:
// the focus goes from the control before it to its first field. A field
// that takes the focus, by any key or click, is scrolled into view, and a
// grid's current cell as it moves.

#include <QScrollArea>

namespace fendle {

class ScrolledFrame : public QScrollArea {
    Q_OBJECT
public:
    // Takes frame as the part's contents (its object name stays the frame's).
    ScrolledFrame(QWidget* frame, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // Scrolls the part so that field (a grid's current cell) stands in view.
    void showField(QWidget* field);
};

}  // namespace fendle
