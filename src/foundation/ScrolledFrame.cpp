#include "foundation/ScrolledFrame.h"

#include <QLayout>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace fendle {

namespace {

// The least height of the scrolling part: a few rows of fields.
constexpr int kLeastHeight = 160;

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
