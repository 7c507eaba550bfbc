#include "foundation/InputAssist.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/assist/SpeciesPicker.h"
#include "platform/ui/WindowForward.h"

#include "foundation/WindowPlacement.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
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

// Where the picker comes up for the field that asks: beside the grid's
// current cell, clear of the grid (or of the box that asks), in the asking
// window's screen area; the frame of a window as the window system gives it
// (the picker's own once it was shown, else the asking window's).

AssistPlace placeFor(QWidget* field, const SpeciesPicker* picker)
{
    AssistPlace place;
    if (!field) return place;
    const auto global = [](const QWidget* w, const QRect& r) { return QRect(w->mapToGlobal(r.topLeft()), r.size()); };
    if (auto* view = qobject_cast<QAbstractItemView*>(field)) {
        place.clearOf = global(view, view->rect());
        const QRect cell = view->visualRect(view->currentIndex());
        place.cell = cell.isValid() ? global(view->viewport(), cell) : place.clearOf;
    } else {
        place.clearOf = place.cell = global(field, field->rect());
    }
    place.area = ScreenAreaOf(field->window());
    // The frame the window system reports: the picker's own once it was
    // framed, else the asking window's (a window system frames the two alike).
    for (const QWindow* w : {static_cast<const QWindow*>(picker->windowHandle()), static_cast<const QWindow*>(field->window()->windowHandle())}) {
        const QMargins m = w ? w->frameMargins() : QMargins();
        if (!m.isNull() && m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0) {
            place.frame = m;
            break;
        }
    }
    return place;
}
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
    // The picker stands beside the forms only while input assist is on; with
    // it off the picker waits hidden until Ctrl+E asks for a name.
    if (AppConfig.InpAssist == 1) picker->StandOpen();
    return true;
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
                InputAssist->ShowFor(asking, placeFor(field, InputAssist));
                if (active && !wasShown) {
                    GiveFocusBack(active.data());
                    QApplication::processEvents();
                }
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
