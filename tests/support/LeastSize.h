#pragma once
// A window made as small as its layout lets it be (its least size), as a
// small screen opens it or a person drags it.

#include "support/TestEnv.h"

#include <QApplication>
#include <QSize>
#include <QTest>
#include <QWidget>

namespace fendle::test {

// The least size a window lets itself be made.
inline QSize LeastSizeOf(const QWidget* w) { return w->minimumSizeHint().expandedTo(w->minimumSize()); }

// Makes the window as small as its layout lets it be and waits (bounded by
// the hang guard) until it is, its grids' least widths caught up with their
// columns and, on a display, the window manager with the resize; its size.
inline QSize ToLeastSizeOf(QWidget* w)
{
    (void)QTest::qWaitFor(
        [w] {
            if (w->size() != LeastSizeOf(w)) w->resize(LeastSizeOf(w));
            QApplication::processEvents();
            return w->size() == LeastSizeOf(w);
        },
        kHangGuardMs);
    return w->size();
}

}  // namespace fendle::test
