#include "platform/ui/TabOrder.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QSet>
#include <QStackedLayout>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace fendle {

namespace {

// A control Tab stops at: one taking the focus by Tab itself (a composite,
// a list or a spin box, stands for the box inside it).
bool tabStop(const QWidget* w)
{
    if (!(w->focusPolicy() & Qt::TabFocus)) return false;
    const QWidget* proxy = w->focusProxy();
    return !proxy || w->isAncestorOf(proxy);
}

// Widgets whose own children are parts of them, never controls of the window.
bool composite(const QWidget* w)
{
    return qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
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
    const QList<QWidget*> order = ReadingOrder(window);
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace fendle
