#include "foundation/FormStack.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWindow>

namespace fendle {

QWidget* FormStackState::at(int i) const
{
    if (i < 0 || i >= static_cast<int>(entries_.size())) return nullptr;
    return entries_[i].data();
}

void FormStackState::set(int i, QWidget* w)
{
    if (i < 0) return;
    if (i >= static_cast<int>(entries_.size())) entries_.resize(i + 1);
    entries_[i] = w;
}

QWidget* FormStackState::enter()
{
    QWidget* opener = at(depth_);
    if (opener) opener->setEnabled(false);
    ++depth_;
    return opener;
}

void FormStackState::leave(QWidget* opener)
{
    if (depth_ > 0) --depth_;
    if (opener) {
        opener->setEnabled(true);
        auto focus = [w = QPointer<QWidget>(opener)]() {
            if (!w || !w->isVisible()) return;
            w->raise();
            w->activateWindow();
            w->setFocus(Qt::ActiveWindowFocusReason);
        };
        focus();
        // once more after the closing child has gone from the screen, which
        // would otherwise hand the activation elsewhere
        QTimer::singleShot(0, opener, focus);
    }
}

void FormStackState::reset()
{
    entries_.clear();
    depth_ = 0;
}

FormStackState& FormStack()
{
    static FormStackState stack;
    return stack;
}

void SetOwnerWindow(QWidget* window, QWidget* owner)
{
    if (!window || !owner) return;
    window->setAttribute(Qt::WA_NativeWindow, true);
    window->winId();
    owner->winId();
    if (window->windowHandle() && owner->window()->windowHandle())
        window->windowHandle()->setTransientParent(owner->window()->windowHandle());
}

FormStackWindow::FormStackWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose, true);
}

FormStackWindow::~FormStackWindow()
{
    // a window destroyed without its unload still gives its opener back
    unloadProtocol();
}

void FormStackWindow::ShowFrom(QWidget* opener)
{
    FormStack().push(opener);
    SetOwnerWindow(this, opener);
    show();
}

void FormStackWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
    opener_ = FormStack().enter();
    entered_ = true;
}

void FormStackWindow::closeEvent(QCloseEvent* e)
{
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (cancel) {
        e->ignore();
        return;
    }
    e->accept();
    unloadProtocol();
    Form_Unload();
}

void FormStackWindow::unloadProtocol()
{
    if (!entered_) return;
    entered_ = false;
    FormStack().leave(opener_.data());
}

}  // namespace fendle
