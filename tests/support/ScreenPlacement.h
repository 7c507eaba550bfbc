#pragma once
// Window placement in a test: the filter that keeps every window on the
// screen (foundation/WindowPlacement.h) switched on for as long as a guard
// lives, inside an area the test gives, and what a window's frame shows when
// it reaches past that area.

#include "foundation/WindowPlacement.h"

#include <QRect>
#include <QString>
#include <QWidget>

namespace fendle::test {

// The placement filter on for one test, in the area given (an invalid area:
// the screen's own); off again, and the area the default, when it goes.
class PlacementGuard {
public:
    explicit PlacementGuard(const QRect& area = QRect())
    {
        if (area.isValid()) SetScreenAreaFunction([area](const QWidget*) { return area; });
        KeepWindowsOnScreen();
    }
    ~PlacementGuard()
    {
        KeepWindowsOnScreen(false);
        SetScreenAreaFunction({});
    }
    PlacementGuard(const PlacementGuard&) = delete;
    PlacementGuard& operator=(const PlacementGuard&) = delete;
};

// The window's frame as "x,y wxh" when it reaches past area; empty when the
// window lies inside.
inline QString FrameOutside(const QRect& area, const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    if (area.contains(frame)) return QString();
    return QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

}  // namespace fendle::test
