#include "foundation/FormStack.h"

#include "foundation/ScrolledFrame.h"

#include "foundation/WindowPlacement.h"
#include "platform/ui/MessageOnBehalf.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/WindowForward.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace fendle {

namespace {

uint64_t& loadCounter()
{
    static uint64_t n = 0;
    return n;
}

// What the loading changed (pictures, texts, grid rows) is laid out before
// the window reaches the screen, and the window placed again at the size its
// layout then asks for: a window that grows once it is on the screen has
// the window system place it a second time, and under load that can take it
// back to the screen's corner with its title bar out of reach.
void settleBeforeMapping(QWidget* w)
{
    if (!w->isWindow() || !w->layout()) return;
    for (int round = 0; round < 3 && w->layout(); ++round) {
        const QSize before = w->size();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        w->layout()->activate();
        if (w->size() == before) break;
    }
    // A window whose fields scroll opens with them whole where the screen
    // has room (the placement below makes it as low as the screen).
    if (w->findChild<ScrolledFrame*>()) w->resize(w->size().expandedTo(w->layout()->totalSizeHint()));
    if (WindowsKeptOnScreen()) FitWindowToScreen(w);
}

// A window that keeps the program open comes forward, unless a child it
// opened is still above it.
void bringForward(QWidget* w)
{
    if (!w || !w->isVisible() || !w->isEnabled()) return;
    BringWindowForward(w);
}

// Sees the requests to end the program before the application acts on them.
class EndRequestGuard : public QObject {
public:
    explicit EndRequestGuard(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != QCoreApplication::instance() || e->type() != QEvent::Quit) return false;
        if (closeWindow()) return false;
        e->ignore();
        return true;  // the program goes on
    }
    // True when the window is gone (or was never shown).
    bool closeWindow()
    {
        QWidget* w = window_.data();
        if (!w || !w->isVisible()) return true;
        return w->close();
    }

private:
    QPointer<QWidget> window_;
};

#if QT_CONFIG(sessionmanager)
class ManagerSaveRequest : public SessionSaveRequest {
public:
    explicit ManagerSaveRequest(QSessionManager& manager) : manager_(manager) {}
    bool allowsInteraction() override { return manager_.allowsInteraction(); }
    void release() override { manager_.release(); }
    void cancel() override { manager_.cancel(); }

private:
    QSessionManager& manager_;
};
#endif

}  // namespace

void AnswerSessionSaveRequest(QWidget* mainWindow, SessionSaveRequest& request)
{
    if (!request.allowsInteraction()) return;
    const bool closed = !mainWindow || !mainWindow->isVisible() || mainWindow->close();
    request.release();
    if (!closed) request.cancel();
}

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
            BringWindowForward(w);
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

bool CloseWindowsAsked(const QList<QWidget*>& windows)
{
    QList<QPointer<QWidget>> open;
    for (QWidget* w : windows)
        if (w && w->isVisible()) open << w;
    // every question first: one that keeps its window open closes nothing
    for (const QPointer<QWidget>& w : open) {
        if (!w) continue;
        auto* q = dynamic_cast<UnloadQuestion*>(w.data());
        if (!q) continue;
        // a question the window asks comes with the window in front, and
        // says whose question it is
        MessageOnBehalf asking(w);
        if (!q->QueryUnload()) {
            bringForward(w);
            return false;
        }
    }
    for (const QPointer<QWidget>& w : open) {
        if (!w || !w->isVisible()) continue;
        auto* q = dynamic_cast<UnloadQuestion*>(w.data());
        if (q) q->agreed_ = true;
        const bool closed = w->close();
        if (w && q) q->agreed_ = false;
        if (!closed) {
            bringForward(w);
            return false;
        }
    }
    // the closed windows go now, while what they release is still open
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

QList<QWidget*> OpenFormStackWindows()
{
    QList<FormStackWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<FormStackWindow*>(w); f && f->isVisible()) found << f;
    std::sort(found.begin(), found.end(), [](const FormStackWindow* a, const FormStackWindow* b) {
        return a->LoadOrder() > b->LoadOrder();
    });
    QList<QWidget*> out;
    for (FormStackWindow* f : found) out << f;
    return out;
}

void CloseFirstWhenEnding(QWidget* mainWindow)
{
    if (!mainWindow || !QCoreApplication::instance()) return;
    auto* guard = new EndRequestGuard(mainWindow);
    QCoreApplication::instance()->installEventFilter(guard);
#if QT_CONFIG(sessionmanager)
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(app, &QGuiApplication::commitDataRequest, guard, [mainWindow = QPointer<QWidget>(mainWindow)](QSessionManager& manager) {
            ManagerSaveRequest request(manager);
            AnswerSessionSaveRequest(mainWindow.data(), request);
        });
    }
#endif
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

bool FormStackWindow::QueryUnload()
{
    bool cancel = false;
    Form_QueryUnload(cancel);
    return !cancel;
}

void FormStackWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (loaded_) {
        SetReadingTabOrder(this);
        return;
    }
    loaded_ = true;
    loadOrder_ = ++loadCounter();
    Form_Load();
    // Tab follows the reading order of the controls the loading made too.
    SetReadingTabOrder(this);
    settleBeforeMapping(this);
    opener_ = FormStack().enter();
    entered_ = true;
}

bool FormStackWindow::focusNextPrevChild(bool next)
{
    if (MoveFocusInReadingOrder(this, next)) return true;
    return QWidget::focusNextPrevChild(next);
}

void FormStackWindow::closeEvent(QCloseEvent* e)
{
    // asked already when the program ends
    if (!UnloadAgreed() && !QueryUnload()) {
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
