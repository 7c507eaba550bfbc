#include "foundation/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace fendle {

namespace {

ScreenAreaFunction& areaFunction()
{
    static ScreenAreaFunction f;
    return f;
}

FrameMarginsFunction& marginsFunction()
{
    static FrameMarginsFunction f;
    return f;
}

// The frame last reported for a window; null until a window was framed.
QMargins& knownFrame()
{
    static QMargins m;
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

// The frame the window system reports round a window; null while it has not
// framed the window.
QMargins reportedFrame(const QWidget* window)
{
    if (marginsFunction()) return marginsFunction()(window);
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// What is kept free round a window whose frame is not known yet: the frame
// another window was given, or else the title bar the style draws and its
// borders.
QMargins reserveFor(const QWidget* window)
{
    if (!knownFrame().isNull()) return knownFrame();
    const QStyle* style = window->style();
    const int border = std::max(1, style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window));
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QMargins(border, title + border, border, border);
}

QMargins frameOf(const QWidget* window)
{
    const QMargins m = reportedFrame(window);
    if (m.isNull()) return reserveFor(window);
    knownFrame() = m;
    return m;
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

// Windows shown before the window system framed them: each is checked again,
// with its own frame, when it is next painted, moved or resized after it
// was framed.
class WindowPlacementFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->isWidgetType()) return false;
        switch (e->type()) {
        case QEvent::Show: {
            if (e->spontaneous()) return false;
            auto* w = static_cast<QWidget*>(o);
            if (!placedByUs(w)) return false;
            FitWindowToScreen(w);
            // Where it is shown, not where it stood before it was last hidden.
            w->setProperty(kKeptPlace, QVariant());
            keepPlaceInReach(w);
            if (reportedFrame(w).isNull() && !awaitingFrame_.contains(w)) {
                awaitingFrame_.insert(w);
                connect(w, &QObject::destroyed, this, [this, w] { awaitingFrame_.remove(w); });
            }
            // The window's own loading may still change its size or place.
            QTimer::singleShot(0, w, [p = QPointer<QWidget>(w)] {
                if (p && p->isVisible() && placedByUs(p) && !insideArea(p)) FitWindowToScreen(p);
            });
            return false;
        }
        case QEvent::Move:
            if (e->spontaneous()) titleBarKeptInReach(static_cast<QWidget*>(o));
            keepPlaceInReach(static_cast<QWidget*>(o));
            [[fallthrough]];
        case QEvent::Paint:
        case QEvent::Resize: {
            if (awaitingFrame_.isEmpty()) return false;
            auto* w = static_cast<QWidget*>(o);
            if (!awaitingFrame_.contains(w) || reportedFrame(w).isNull()) return false;
            awaitingFrame_.remove(w);
            if (w->isVisible() && placedByUs(w) && !insideArea(w))
                QTimer::singleShot(0, w, [p = QPointer<QWidget>(w)] {
                    if (p && p->isVisible() && placedByUs(p)) FitWindowToScreen(p);
                });
            return false;
        }
        default:
            return false;
        }
    }

private:
    // A framed window the window system moved (not the program) so that its
    // title bar went above the area: under load a window whose layout grew
    // it just after it was shown can be put back where it stood before it
    // was placed (the area's corner, the title bar out of reach), and as the
    // window manager frames a window the X server can report it for a moment
    // at the corner where the frame is made, before the frame stands where
    // the program placed it. It is placed again where it last stood with its
    // title bar in reach (where the program placed it, or the user dragged
    // it), never at the corner the report gave; a few times at most, so that
    // a window system that keeps putting it there cannot make the two take
    // turns for ever. A frame dragged elsewhere by the user (its title bar
    // still in reach) is left.
    static void titleBarKeptInReach(QWidget* w)
    {
        if (!w->isWindow() || !w->isVisible() || !placedByUs(w) || titleBarInReach(w)) return;
        static const char* const kTimes = "fendlePlacedAgain";
        const int times = w->property(kTimes).toInt();
        if (times >= kPlacedAgainAtMost) return;
        w->setProperty(kTimes, times + 1);
        QTimer::singleShot(0, w, [p = QPointer<QWidget>(w)] {
            if (!p || !p->isVisible() || !placedByUs(p) || titleBarInReach(p)) return;
            const QVariant kept = p->property(kKeptPlace);
            if (kept.isValid()) p->setGeometry(QRect(kept.toPoint(), p->size()));
            if (!insideArea(p)) FitWindowToScreen(p);
        });
    }
    // Whether a framed window's title bar is on the area (true while the
    // window system reports no frame: nothing to judge yet).
    static bool titleBarInReach(const QWidget* w)
    {
        const QMargins frame = reportedFrame(w);
        const QRect area = ScreenAreaOf(w);
        return frame.isNull() || area.isEmpty() || w->geometry().top() - frame.top() >= area.top();
    }
    // Where a window stands with its title bar in reach (by the frame the
    // window system reports, or the room kept for one until it does), kept
    // for placing it again.
    static void keepPlaceInReach(QWidget* w)
    {
        if (!w->isWindow() || !w->isVisible() || !placedByUs(w)) return;
        const QRect area = ScreenAreaOf(w);
        if (area.isEmpty() || w->geometry().top() - frameOf(w).top() >= area.top()) w->setProperty(kKeptPlace, w->geometry().topLeft());
    }
    static constexpr int kPlacedAgainAtMost = 3;
    static constexpr const char* kKeptPlace = "fendlePlaceInReach";

    QSet<QWidget*> awaitingFrame_;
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

void SetFrameMarginsFunction(FrameMarginsFunction margins)
{
    marginsFunction() = std::move(margins);
    knownFrame() = QMargins();
}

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
    // The window itself goes inside its frame: before the window system framed
    // a window, a move would put the window where its frame is to stand and
    // the frame would come above and left of it.
    const QPoint inside = topLeft + QPoint(frame.left(), frame.top());
    if (inside != w->geometry().topLeft() || !w->testAttribute(Qt::WA_Moved)) w->setGeometry(QRect(inside, size));
}

}  // namespace fendle
