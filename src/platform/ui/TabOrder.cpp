#include "platform/ui/TabOrder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QSet>
#include <QStackedLayout>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace fendle {

namespace {

// Widgets whose own children are parts of them, never controls of the
// window (a list's box, a tab bar's scroll buttons).
bool composite(const QWidget* w)
{
    return qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QTabBar*>(w);
}

// A control Tab stops at: one taking the focus by Tab. A composite (a
// list, a spin box) stands for the box inside it, and a widget that hands
// its focus to a part of it (a tab widget to its tab bar) for that part:
// Qt stops at it in the focus chain and gives the focus to the part.
bool tabStop(const QWidget* w)
{
    if (!(w->focusPolicy() & Qt::TabFocus)) return false;
    const QWidget* proxy = w->focusProxy();
    if (proxy && !w->isAncestorOf(proxy)) return false;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->focusProxy() == w) return false;
    return true;
}

class Reader {
public:
    explicit Reader(QWidget* window) : window_(window) {}

    void widget(QWidget* w)
    {
        if (seen_.contains(w)) return;
        seen_.insert(w);
        if (w != window_ && w->isWindow()) return;
        if (w != window_ && tabStop(w)) out << w;
        if (composite(w)) return;
        if (QLayout* l = w->layout()) layout(l);
        // Children the layout does not place: by their place.
        std::vector<QWidget*> rest;
        for (QObject* o : w->children())
            if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow() && !seen_.contains(c)) rest.push_back(c);
        std::stable_sort(rest.begin(), rest.end(), [](const QWidget* a, const QWidget* b) {
            return std::make_tuple(a->y(), a->x()) < std::make_tuple(b->y(), b->x());
        });
        for (QWidget* c : rest) widget(c);
    }

    QList<QWidget*> out;

private:
    void layout(QLayout* l)
    {
        // (row, column) of each item: a grid's cells, a form's rows, a box's places.
        std::vector<std::pair<std::pair<int, int>, QLayoutItem*>> items;
        if (auto* g = qobject_cast<QGridLayout*>(l)) {
            for (int i = 0; i < g->count(); ++i) {
                int r = 0, c = 0, rs = 0, cs = 0;
                g->getItemPosition(i, &r, &c, &rs, &cs);
                items.push_back({{r, c}, g->itemAt(i)});
            }
        } else if (auto* f = qobject_cast<QFormLayout*>(l)) {
            for (int i = 0; i < f->count(); ++i) {
                int r = 0;
                QFormLayout::ItemRole role = QFormLayout::LabelRole;
                f->getItemPosition(i, &r, &role);
                items.push_back({{r, role == QFormLayout::FieldRole ? 1 : 0}, f->itemAt(i)});
            }
        } else {
            // A box read as it shows (a reversed one from its far end); the
            // pages of a stack in their order (only the page shown takes Tab).
            const auto* box = qobject_cast<QBoxLayout*>(l);
            const bool reversed = box && (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop);
            for (int i = 0; i < l->count(); ++i) items.push_back({{0, reversed ? -i : i}, l->itemAt(i)});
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

}  // namespace

QList<QWidget*> ReadingOrder(QWidget* window)
{
    if (!window) return {};
    Reader r(window);
    r.widget(window);
    return r.out;
}

void SetReadingTabOrder(QWidget* window)
{
    // A widget that hands its focus to a part of it goes into the chain as
    // that part: Qt moves such a widget with the parts that follow it in the
    // chain, and the moves that follow could cut the chain in two.
    QList<QWidget*> order;
    for (QWidget* w : ReadingOrder(window)) {
        while (w->focusProxy() && w->isAncestorOf(w->focusProxy())) w = w->focusProxy();
        order << w;
    }
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    // Tab moves the focus on from every box, a multi-line one too: no box
    // takes a tab character, so none keeps the focus from the order.
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) box->setTabChangesFocus(true);
    for (QTextEdit* box : window->findChildren<QTextEdit*>()) box->setTabChangesFocus(true);
}

bool MoveFocusInReadingOrder(QWidget* window, bool forward)
{
    if (!window) return false;
    QList<QWidget*> stops;
    for (QWidget* w : ReadingOrder(window))
        if (w->isVisibleTo(window) && w->isEnabled()) stops << w;
    if (stops.isEmpty()) return false;
    qsizetype at = -1;
    for (QWidget* f = QApplication::focusWidget(); f && at < 0 && f != window; f = f->parentWidget()) at = stops.indexOf(f);
    if (at < 0) return false;
    const qsizetype n = stops.size();
    QWidget* to = stops[(at + (forward ? 1 : n - 1)) % n];
    to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

}  // namespace fendle
