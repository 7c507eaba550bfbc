#pragma once
// What the Tab key should do on the window stage, measured apart from the
// code under test:
//  - ReadingStops: the controls of a window a Tab stops at as it shows
//    now (shown on the page in front, enabled, taking the focus by Tab; a
//    part that scrolls other controls is none, its controls are), in
//    the order a surveyor reads them: the window's layout as it shows, a
//    grid layout row by row and each row left to right, a row of boxes left
//    to right, a column of them top to bottom, each block (a panel, a group
//    box, a tab page) whole before the next, the controls placed without a
//    layout top to bottom, then left to right;
//  - StopOf: the stop a focus widget belongs to (the box inside a list);
//  - EntryCellAfter: the next cell of a grid a person types or chooses in,
//    from the grid's own flags (hidden column, no width, locked, static,
//    button), row by row; none past the last;
//  - FocusInto: the keyboard focus on a control (or inside it), its window
//    active with the X input focus; FramedInFront: a window framed by the
//    window manager and in front with the X input focus;
//  - ForEachStageWindowInFront: every window the stage menus open, once
//    each, framed and in front, looked at and closed without the question.

#include "display/KeySweep.h"
#include "display/RealInput.h"
#include "platform/ui/SpreadGrid.h"
#include "support/StageWindowWalk.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QSet>
#include <QStackedLayout>
#include <QTabBar>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace fendle::test {

namespace tab_stops {

inline bool stop(const QWidget* w, const QWidget* window)
{
    if (w == window || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window) || !w->isEnabled()) return false;
    if (w->width() <= 0 || w->height() <= 0) return false;
    // a part that scrolls other controls holds them and takes no key a
    // person types: no stop (a Tab to it would lose the next key)
    if (qobject_cast<const QScrollArea*>(w)) return false;
    // a part of a composite (the box inside a list) is the composite's
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QTabBar*>(p))
            return false;
    // a widget that hands its focus to a part of it (a tab widget to its
    // bar) stands for that part, which is no stop of its own
    const QWidget* proxy = w->focusProxy();
    if (proxy && !w->isAncestorOf(proxy)) return false;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (p->focusProxy() == w) return false;
    return true;
}

class Reading {
public:
    explicit Reading(QWidget* window) : window_(window) {}
    QList<QWidget*> stops;

    void widget(QWidget* w)
    {
        if (seen_.contains(w)) return;
        seen_.insert(w);
        if (w != window_ && (w->isWindow() || !w->isVisibleTo(window_))) return;
        if (stop(w, window_)) stops << w;
        if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTabBar*>(w)) return;
        if (QLayout* l = w->layout()) layout(l);
        std::vector<QWidget*> placed;
        for (QObject* o : w->children())
            if (auto* c = qobject_cast<QWidget*>(o); c && !seen_.contains(c)) placed.push_back(c);
        std::stable_sort(placed.begin(), placed.end(), [](const QWidget* a, const QWidget* b) {
            return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
        });
        for (QWidget* c : placed) widget(c);
    }

private:
    void layout(QLayout* l)
    {
        std::vector<std::pair<std::pair<int, int>, QLayoutItem*>> items;
        if (auto* s = qobject_cast<QStackedLayout*>(l)) {
            // only the page in front shows
            if (s->currentWidget()) widget(s->currentWidget());
            return;
        }
        for (int i = 0; i < l->count(); ++i) {
            std::pair<int, int> at{0, i};
            if (auto* g = qobject_cast<QGridLayout*>(l)) {
                int r = 0, c = 0, rs = 0, cs = 0;
                g->getItemPosition(i, &r, &c, &rs, &cs);
                at = {r, c};
            } else if (auto* f = qobject_cast<QFormLayout*>(l)) {
                int r = 0;
                QFormLayout::ItemRole role = QFormLayout::LabelRole;
                f->getItemPosition(i, &r, &role);
                at = {r, role == QFormLayout::FieldRole ? 1 : 0};
            } else if (auto* b = qobject_cast<QBoxLayout*>(l);
                       b && (b->direction() == QBoxLayout::RightToLeft || b->direction() == QBoxLayout::BottomToTop)) {
                at = {0, -i};
            }
            items.push_back({at, l->itemAt(i)});
        }
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [at, item] : items) {
            if (QWidget* w = item->widget()) widget(w);
            else if (QLayout* sub = item->layout()) layout(sub);
        }
    }

    QWidget* window_;
    QSet<QWidget*> seen_;
};

}  // namespace tab_stops

// The window's Tab stops as it shows now, in reading order.
inline QList<QWidget*> ReadingStops(QWidget* window)
{
    tab_stops::Reading r(window);
    r.widget(window);
    return r.stops;
}

// The stop of stops that holds a focus widget (itself, or the composite it is part of).
inline QWidget* StopOf(QWidget* focus, const QList<QWidget*>& stops)
{
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (stops.contains(w)) return w;
    return nullptr;
}

// Whether a person types or chooses in the cell, by the grid's own flags.
inline bool CellTakesEntry(const SpreadGrid* g, int col, int row)
{
    if (g->IsColHidden(col) || g->columnWidth(col - 1) <= 0 || g->LockAt(col, row)) return false;
    const int type = g->CellTypeAt(col, row);
    return type != CellTypeStaticText && type != CellTypeButton;
}

// The next cell after (col, row) that takes an entry, row by row; none past
// the last, and none in a list that refuses typing.
inline std::optional<std::pair<int, int>> EntryCellAfter(const SpreadGrid* g, int col, int row)
{
    if (g->OperationMode() == OperationReadOnly || g->OperationMode() == OperationSingle) return std::nullopt;
    for (int r = row; r <= g->MaxRows(); ++r)
        for (int c = r == row ? col + 1 : 1; c <= g->MaxCols(); ++c)
            if (CellTakesEntry(g, c, r)) return std::make_pair(c, r);
    return std::nullopt;
}

// The last cell of the grid that takes an entry; none when no cell does.
inline std::optional<std::pair<int, int>> LastEntryCell(const SpreadGrid* g)
{
    if (g->OperationMode() == OperationReadOnly || g->OperationMode() == OperationSingle) return std::nullopt;
    for (int r = g->MaxRows(); r >= 1; --r)
        for (int c = g->MaxCols(); c >= 1; --c)
            if (CellTakesEntry(g, c, r)) return std::make_pair(c, r);
    return std::nullopt;
}

// The keyboard focus on w or inside it (a list's box), its window active
// with the X input focus (bounded by the hang guard).
inline bool FocusInto(QWidget* w)
{
    return QTest::qWaitFor(
        [w] {
            if (!w->window()->isActiveWindow()) {
                xstage::FocusWindow(w->window()->winId());
                return false;
            }
            QWidget* f = QApplication::focusWidget();
            if (f != w && !w->isAncestorOf(f)) w->setFocus(Qt::OtherFocusReason);
            f = QApplication::focusWidget();
            return f == w || w->isAncestorOf(f);
        },
        kHangGuardMs);
}

// A window framed by the window manager where Qt put it, in front with the
// X input focus (bounded by the hang guard).
inline bool FramedInFront(QWidget* w)
{
    QRect client, frame;
    return WaitFramed(w, &client, &frame) && RealInput::Activate(w);
}

// Every window the stage menus of the sample survey's projects open, once
// each, framed and in front: look(name, window); then closed without the
// question (保存 turned off). A window that does not come to the front fails
// the case.
inline void ForEachStageWindowInFront(const SampleSurvey& survey, bool dam, const std::function<void(const QString&, QWidget*)>& look)
{
    std::set<QString> walked;
    WalkStageWindows(survey, dam, [&](const QString& name, const std::function<WalkedWindow()>& open) {
        if (walked.count(name)) return;
        WalkedWindow o = open();
        if (!WalkedWindowOpened(name, o)) return;
        walked.insert(name);
        if (FramedInFront(o.window)) look(name, o.window);
        else ADD_FAILURE() << name.toStdString() << " never came to the front";
        if (o.window)
            if (QPushButton* save = SaveButton(o.window)) save->setEnabled(false);
        CloseWalked(o);
    });
}

}  // namespace fendle::test
