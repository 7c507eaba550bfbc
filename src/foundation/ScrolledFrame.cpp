#include "foundation/ScrolledFrame.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLayout>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace fendle {

namespace {

// The least height of the scrolling part: a few rows of fields.
constexpr int kLeastHeight = 160;

// The list or grid a focus widget is (or edits a cell of).
QAbstractItemView* itemViewOf(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* v = qobject_cast<QAbstractItemView*>(w)) return v;
    return nullptr;
}

}  // namespace

ScrolledFrame::ScrolledFrame(QWidget* frame, QWidget* parent) : QScrollArea(parent)
{
    setObjectName(frame->objectName() + QStringLiteral("_Scroll"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The part holds fields and takes no key of its own: Tab goes from the
    // control before it straight to its first field (a scroll area takes
    // the focus by Tab, and the key typed after that Tab was lost).
    setFocusPolicy(Qt::NoFocus);
    setWidget(frame);
    // Tab and Enter move the focus by the window's reading order, past the
    // part's own Tab handling: whatever brings a field the focus, the part
    // scrolls it into view, and in a grid the current cell as it moves.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || !widget() || !widget()->isAncestorOf(now)) return;
        QAbstractItemView* view = itemViewOf(now);
        if (view && view->selectionModel() && !view->property("fendleScrolledFrameFollows").toBool()) {
            view->setProperty("fendleScrolledFrameFollows", true);
            connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, view] {
                if (view->hasFocus() || view->isAncestorOf(QApplication::focusWidget())) showField(view);
            });
        }
        showField(now);
    });
}

void ScrolledFrame::showField(QWidget* field)
{
    QWidget* inner = widget();
    if (!inner || !inner->isAncestorOf(field)) return;
    QRect r(field->mapTo(inner, QPoint(0, 0)), field->size());
    if (QAbstractItemView* view = itemViewOf(field)) {
        const QRect cell = view->visualRect(view->currentIndex());
        if (cell.isValid()) r = QRect(view->viewport()->mapTo(inner, cell.topLeft()), cell.size());
    }
    // The field whole, or its head where it is higher than the view.
    const int viewHeight = viewport()->height();
    const int top = r.top();
    const int bottom = top + std::min(r.height(), viewHeight) - 1;
    QScrollBar* bar = verticalScrollBar();
    int at = bar->value();
    if (bottom > at + viewHeight - 1) at = bottom - viewHeight + 1;
    if (top < at) at = top;
    if (at != bar->value()) bar->setValue(at);
}

QSize ScrolledFrame::sizeHint() const
{
    const QWidget* w = widget();
    if (!w) return QScrollArea::sizeHint();
    const int f = 2 * frameWidth();
    return w->sizeHint().expandedTo(w->minimumSizeHint()) + QSize(f, f);
}

QSize ScrolledFrame::minimumSizeHint() const
{
    const QWidget* w = widget();
    if (!w) return QScrollArea::minimumSizeHint();
    const int f = 2 * frameWidth();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
    // The frame's whole width, with room for the scroll bar once it scrolls.
    return QSize(least.width() + bar + f, std::min(least.height(), kLeastHeight) + f);
}

}  // namespace fendle
