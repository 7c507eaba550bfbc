#include "platform/ui/WindowOwner.h"

#include <QWidget>
#include <QWindow>

namespace fendle {

void SetOwnerWindow(QWidget* window, QWidget* owner)
{
    if (!window || !owner) return;
    bool showAgain = false;
    if (window->windowType() == Qt::Window) {
        // The hints the window has (title bar, minimise, maximise, close) go
        // with it; only the kind changes (which hides a window in view).
        showAgain = window->isVisible();
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    }
    window->setAttribute(Qt::WA_NativeWindow, true);
    window->winId();
    owner->winId();
    if (window->windowHandle() && owner->window()->windowHandle())
        window->windowHandle()->setTransientParent(owner->window()->windowHandle());
    if (showAgain) window->show();
}

}  // namespace fendle
