#include "foundation/InputAssist.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormStack.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/assist/SpeciesPicker.h"
#include "platform/ui/WindowForward.h"

#include "foundation/WindowPlacement.h"
#include "platform/ui/SpreadGrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace fendle {

QPointer<SpeciesPicker> InputAssist;

namespace {
constexpr long kErrObjectNotSet = 91;
constexpr int kMaxRecoveries = 3;

// The widget a field's place is taken from: the grid a cell editor is in,
// else the field itself.
QWidget* anchorOf(QWidget* field)
{
    for (QWidget* w = field; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) return view;
    return field;
}

}  // namespace

AssistPlace FloatingPlaceOf(QWidget* window, QWidget* field, const QWidget* floating)
{
    AssistPlace place;
    if (field && field->window() != window) field = nullptr;
    if (!window) return place;
    const auto global = [](const QWidget* w, const QRect& r) { return QRect(w->mapToGlobal(r.topLeft()), r.size()); };
    if (auto* view = qobject_cast<QAbstractItemView*>(field)) {
        place.clearOf = global(view, view->rect());
        const QRect cell = view->visualRect(view->currentIndex());
        place.cell = cell.isValid() ? global(view->viewport(), cell) : place.clearOf;
    } else if (field) {
        place.clearOf = place.cell = global(field, field->rect());
    } else {
        place.clearOf = place.cell = global(window, window->rect());
    }
    place.area = ScreenAreaOf(window);
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || !(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) || anchorOf(b) != b) continue;
        place.keepClear.push_back(global(b, b->rect()));
    }
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>())
        if (v != field && v->isVisible() && !qobject_cast<QAbstractItemView*>(anchorOf(v->parentWidget())))
            place.keepClear.push_back(global(v, v->rect()));
    // The frame the window system reports: the picker's own once it was
    // framed, else the asking window's (a window system frames the two alike).
    for (const QWindow* w : {static_cast<const QWindow*>(floating->windowHandle()), static_cast<const QWindow*>(window->windowHandle())}) {
        const QMargins m = w ? w->frameMargins() : QMargins();
        if (!m.isNull() && m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0) {
            place.frame = m;
            break;
        }
    }
    // The window's frame by the same margins: while the window system
    // frames a window, the frame it reports for a moment can be a point.
    place.window = window->geometry().marginsAdded(place.frame);
    return place;
}

void PlaceFloatingBeside(QWidget* floating, QWidget* window, QWidget* field)
{
    const AssistPlace place = FloatingPlaceOf(window, field, floating);
    if (place.cell.isNull() || place.area.isEmpty()) return;
    const QRect frame = SpeciesPicker::PlaceBeside(floating->size().grownBy(place.frame), place);
    floating->setGeometry(frame.marginsRemoved(place.frame));
}

namespace {

AssistPlace placeFor(QWidget* window, QWidget* field, const SpeciesPicker* picker) { return FloatingPlaceOf(window, field, picker); }

// A grid a name is typed into: not a list of units or rows to choose from
// (a read-only or single-selection grid).
bool fillable(const QWidget* w)
{
    const auto* g = qobject_cast<const SpreadGrid*>(w);
    return g && g->isVisible() && !g->RefusesTyping();
}

// The field a window worked in is served at: the grid its focus is in when
// a name goes into it, else its largest such grid, else its focused field;
// null for none (the window itself).
QWidget* fieldServed(QWidget* window)
{
    QWidget* focus = anchorOf(window->focusWidget());
    if (fillable(focus)) return focus;
    SpreadGrid* largest = nullptr;
    for (SpreadGrid* g : window->findChildren<SpreadGrid*>())
        if (fillable(g) && g->window() == window && (!largest || g->width() * g->height() > largest->width() * largest->height())) largest = g;
    return largest ? static_cast<QWidget*>(largest) : focus;
}

// The window a picker in view follows: the protocol window the user works
// in (made active), at its activation and at its moves and resizes (the
// placement's second look, the user's drag), so that it is never left over
// the window it serves. Other windows (message boxes, dialogs, the
// picker itself) leave it where it stands.
class AssistFollower : public QObject {
public:
    explicit AssistFollower(SpeciesPicker* picker) : QObject(picker), picker_(picker) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::WindowActivate:
        case QEvent::Move:
        case QEvent::Resize: break;
        default: return false;
        }
        auto* w = qobject_cast<FormStackWindow*>(o);
        if (!w || !w->isWindow() || !picker_) return false;
        if (e->type() == QEvent::WindowActivate) target_ = w;
        else if (w != target_) return false;
        // Once the activation is done (the window has given the focus to
        // its field by then), and once for the events of one turn.
        if (!posted_) {
            posted_ = true;
            QTimer::singleShot(0, this, [this] {
                posted_ = false;
                follow(target_);
            });
        }
        return false;
    }

private:
    void follow(QWidget* w)
    {
        if (!w || !picker_ || !picker_->isVisible() || !w->isVisible() || w->isMinimized()) return;
        // A window not laid out yet is followed at its next move or resize.
        if (w->width() < 2 || w->height() < 2) return;
        picker_->Follow(w, placeFor(w, fieldServed(w), picker_));
    }

    QPointer<SpeciesPicker> picker_;
    QPointer<QWidget> target_;  // the protocol window last made active
    bool posted_ = false;
};
}  // namespace

void ReleaseInputAssist()
{
    if (InputAssist) {
        SpeciesPicker* p = InputAssist.data();
        InputAssist.clear();
        p->close();
        delete p;
    }
}

bool CreateInputAssist(int group)
{
    ReleaseInputAssist();
    auto* picker = new SpeciesPicker();
    try {
        picker->SetDatabase(AppDb.InputDb);
        if (AppConfig.Systemflag == 0) picker->SetEdition(0);
        else if (AppConfig.Systemflag == 1) picker->SetEdition(1);
        for (int i = 0; i <= 6; ++i) picker->SetGroupFlag(i, i == group - 1);
    } catch (const VbError& e) {
        delete picker;
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    InputAssist = picker;
    new AssistFollower(picker);
    // The picker stands beside the forms only while input assist is on; with
    // it off the picker waits hidden until Ctrl+E asks for a name.
    if (AppConfig.InpAssist == 1) picker->StandOpen();
    return true;
}

QString GetAssistScientificName(bool sendEscape)
{
    const QString name = GetAssistText(sendEscape);
    return name.isEmpty() || !InputAssist ? QString() : InputAssist->ScientificNameOf(name);
}

QString GetAssistText(bool sendEscape)
{
    // The form that asks (Ctrl+E comes from a field of it).
    const QPointer<QWidget> asking = QApplication::focusWidget() ? QApplication::focusWidget()->window() : QApplication::activeWindow();
    const QPointer<QWidget> field = anchorOf(QApplication::focusWidget());
    if (sendEscape) {
        if (QWidget* w = QApplication::focusWidget()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(w, &press);
            QApplication::sendEvent(w, &release);
            QApplication::processEvents();
        }
    }
    int recoveries = 0;
    for (;;) {
        if (InputAssist) {
            // Ctrl+E (sendEscape) brings a hidden picker into view beside the
            // asking form, so a name can be picked there and taken with the
            // next Ctrl+E; it hides again when that form closes. The form
            // keeps the focus (a platform that activates every window it
            // shows gives it back).
            if (sendEscape && !InputAssist->StandsOpen()) {
                const bool wasShown = InputAssist->isVisible();
                const QPointer<QWidget> active = QApplication::activeWindow();
                InputAssist->ShowFor(asking, placeFor(asking, field, InputAssist));
                if (active && !wasShown) {
                    GiveFocusBack(active.data());
                    QApplication::processEvents();
                }
            } else {
                // A picker in view (standing open, or shown before) goes
                // beside the cell that asks when it covers what it keeps clear.
                InputAssist->Follow(asking, placeFor(asking, field, InputAssist));
            }
            return InputAssist->PickedName();
        }
        const ErrInfo err = VbError::fromNumber(kErrObjectNotSet).info();
        if (recoveries >= kMaxRecoveries) {
            ShowErrorMessage(err, QString());
            return QString();
        }
        ++recoveries;
        CreateInputAssist(CurrentGyomu.分野コード);
    }
}

}  // namespace fendle
