#include "foundation/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace fendle {

namespace {

ScreenAreaFunction& areaFunction()
{
    static ScreenAreaFunction f;
    return f;
}

// The frame a window manager puts round a window is known only once some
// window has been shown; until then a title bar and thin borders are assumed.
QMargins& knownFrame()
{
    static QMargins m(4, 30, 4, 4);
    return m;
}

// The window a window belongs to: its parent's window (dialogs, message
// boxes) or the window it was made transient for (protocol windows).
QWidget* ownerOf(const QWidget* window)
{
    if (QWidget* p = window->parentWidget()) return p->window();
    const QWindow* handle = window->windowHandle();
    const QWindow* parent = handle ? handle->transientParent() : nullptr;
    if (!parent) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == parent) return w;
    return nullptr;
}

QMargins frameOf(const QWidget* window)
{
    if (const QWindow* handle = window->windowHandle()) {
        const QMargins m = handle->frameMargins();
        if (!m.isNull()) {
            knownFrame() = m;
            return m;
        }
    }
    return knownFrame();
}

bool placedByUs(const QWidget* w)
{
    if (!w->isWindow()) return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
    case Qt::SubWindow:
    case Qt::ForeignWindow:
        return false;
    default:
        break;
    }
    return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

bool insideArea(const QWidget* w)
{
    const QRect area = ScreenAreaOf(w);
    return area.isEmpty() || area.contains(w->geometry().marginsAdded(frameOf(w)));
}

class WindowPlacementFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || e->spontaneous() || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!placedByUs(w)) return false;
        FitWindowToScreen(w);
        // The window's own loading may still change its size or place.
        QTimer::singleShot(0, w, [p = QPointer<QWidget>(w)] {
            if (p && p->isVisible() && placedByUs(p) && !insideArea(p)) FitWindowToScreen(p);
        });
        return false;
    }
};

QPointer<WindowPlacementFilter>& installed()
{
    static QPointer<WindowPlacementFilter> f;
    return f;
}

}  // namespace

void KeepWindowsOnScreen(bool on)
{
    if (!on) {
        delete installed().data();
        return;
    }
    if (installed() || !qApp) return;
    installed() = new WindowPlacementFilter(qApp);
    qApp->installEventFilter(installed());
}

bool WindowsKeptOnScreen() { return !installed().isNull(); }

void SetScreenAreaFunction(ScreenAreaFunction area) { areaFunction() = std::move(area); }

QRect ScreenAreaOf(const QWidget* window)
{
    if (areaFunction()) return areaFunction()(window);
    const QWidget* owner = window ? ownerOf(window) : nullptr;
    const QScreen* screen = owner && owner->isVisible() ? owner->screen() : (window ? window->screen() : nullptr);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void FitWindowToScreen(QWidget* w)
{
    if (!w || !placedByUs(w)) return;
    const QRect area = ScreenAreaOf(w);
    if (area.isEmpty()) return;
    const QMargins frame = frameOf(w);
    const QSize room = area.marginsRemoved(frame).size();

    // As large as the area allows, never below the window's minimum.
    const QSize size = w->size().boundedTo(room).expandedTo(w->minimumSize());
    if (size != w->size()) w->resize(size);
    const QSize outer = size.grownBy(frame);

    // A window not placed yet goes over its owner's middle (or the area's).
    QPoint topLeft = w->geometry().topLeft() - QPoint(frame.left(), frame.top());
    if (!w->testAttribute(Qt::WA_Moved)) {
        const QWidget* owner = ownerOf(w);
        const QPoint middle = owner && owner->isVisible() ? owner->frameGeometry().center() : area.center();
        topLeft = middle - QPoint(outer.width() / 2, outer.height() / 2);
    }
    // Then its frame inside the area; a window larger than the area keeps
    // its top left corner (and title bar) in view.
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.left() + area.width() - outer.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.top() + area.height() - outer.height())));
    if (topLeft != w->geometry().topLeft() - QPoint(frame.left(), frame.top()) || !w->testAttribute(Qt::WA_Moved)) w->move(topLeft);
}

}  // namespace fendle
