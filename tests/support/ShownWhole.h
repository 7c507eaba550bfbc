#pragma once
// Whether a window shows what it holds whole, as a surveyor reads it at the
// window's size: the text of every box in view inside the box's contents
// (measured in the box's own font, against the rectangle the box draws its
// text in), a data row of every grid in view below its headings, and the
// text of a grid cell inside the cell. Each check gives what it found, one
// line each ("name: text (needs n px, has m)"), empty when all is whole.

#include "platform/ui/SpreadGrid.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace fendle::test {

// The name a finding gives a control: its object name, else its class.
inline QString ShownWholeName(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Where a one-line box draws its text: its contents less the frame the
// style draws (SE_LineEditContents) and its text margins.
inline QRect LineEditTextRect(const QLineEdit* box)
{
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->contentsRect();
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).marginsRemoved(box->textMargins());
}

// The pixels a one-line box has for its text: LineEditTextRect less the
// 2 px the box keeps on either side of the text.
inline int LineEditTextRoom(const QLineEdit* box) { return LineEditTextRect(box).width() - 2 * 2; }

// The pixels a drop-down has for its current text: its edit field
// (SC_ComboBoxEditField) less the pixel the label keeps on either side.
inline int ComboTextRoom(const QComboBox* box)
{
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.frame = box->hasFrame();
    opt.currentText = box->currentText();
    const QRect r = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
    return r.width() - 2;
}

// The boxes in view whose text is cut: one-line boxes (number, date, time
// and text boxes) and drop-downs.
inline QStringList CutBoxTexts(QWidget* window)
{
    QStringList cut;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!box->isVisibleTo(window) || box->text().isEmpty()) continue;
        // A drop-down's own line edit is measured as the drop-down.
        if (qobject_cast<QComboBox*>(box->parentWidget())) continue;
        if (box->echoMode() != QLineEdit::Normal) continue;
        const int needs = QFontMetrics(box->font()).horizontalAdvance(box->text());
        const int has = LineEditTextRoom(box);
        if (needs > has) cut << QStringLiteral("%1: %2 (needs %3 px, has %4)").arg(ShownWholeName(box), box->text()).arg(needs).arg(has);
    }
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        if (!box->isVisibleTo(window) || box->currentText().isEmpty()) continue;
        const int needs = QFontMetrics(box->font()).horizontalAdvance(box->currentText());
        const int has = ComboTextRoom(box);
        if (needs > has)
            cut << QStringLiteral("%1: %2 (needs %3 px, has %4)").arg(ShownWholeName(box), box->currentText()).arg(needs).arg(has);
    }
    return cut;
}

// The grids in view that show no whole data row below their headings, or
// whose header is lower than its heading rows need.
inline QStringList GridsWithoutDataRow(QWidget* window)
{
    QStringList found;
    for (SpreadGrid* g : window->findChildren<SpreadGrid*>()) {
        if (!g->isVisibleTo(window) || g->MaxRows() < 1) continue;
        const int top = g->rowViewportPosition(0);
        if (top < 0 || top + g->rowHeight(0) > g->viewport()->height())
            found << QStringLiteral("%1: no whole data row (viewport %2 px high, row %3 px)")
                         .arg(ShownWholeName(g))
                         .arg(g->viewport()->height())
                         .arg(g->rowHeight(0));
        const QHeaderView* header = g->horizontalHeader();
        if (!header->isHidden() && header->height() < header->sizeHint().height())
            found << QStringLiteral("%1: headings cut (header %2 px high, needs %3)")
                         .arg(ShownWholeName(g))
                         .arg(header->height())
                         .arg(header->sizeHint().height());
    }
    return found;
}

// The pixels a line of a cell's text takes as the item view lays it out to
// draw it (a text layout's natural width, rounded up): it can pass the whole
// pixels of the font metrics' advance by a fraction, and the view elides a
// line wider than its room by any fraction. Several lines: the widest.
inline int DrawnTextWidth(const QFont& font, const QString& text)
{
    qreal widest = 0;
    for (const QString& line : QString(text).remove(u'\r').split(u'\n')) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        QTextLine l = layout.createLine();
        if (l.isValid()) {
            l.setLineWidth(1e6);
            widest = std::max(widest, l.naturalTextWidth());
        }
        layout.endLayout();
    }
    return int(std::ceil(widest));
}

// The pixels a grid cell has for its text: the cell's rectangle (the table
// view's visual rectangle, left of the grid line) less the margin the item
// view keeps on either side of the text.
inline int GridCellTextRoom(const SpreadGrid* g, int col, int row)
{
    const QRect r = g->visualRect(g->model()->index(row - 1, col - 1));
    const int margin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    return r.width() - 2 * margin;
}

// The cells of a grid's columns in view whose text the cell cuts, and (with
// wholeColumns) the columns a person has to scroll to: "grid (col,row):
// text (needs, has)".
inline QStringList CutGridCells(const SpreadGrid* g, bool wholeColumns)
{
    QStringList cut;
    for (int c = 1; c <= g->MaxCols(); ++c) {
        if (g->IsColHidden(c) || g->columnWidth(c - 1) == 0) continue;
        if (wholeColumns) {
            const int left = g->columnViewportPosition(c - 1);
            if (left < 0 || left + g->columnWidth(c - 1) > g->viewport()->width())
                cut << QStringLiteral("%1 column %2: outside the grid's view (at %3, %4 px wide; view %5 px, grid %6 px)")
                           .arg(ShownWholeName(g))
                           .arg(c)
                           .arg(left)
                           .arg(g->columnWidth(c - 1))
                           .arg(g->viewport()->width())
                           .arg(g->width());
        }
        for (int r = 1; r <= g->MaxRows(); ++r) {
            const QString text = g->model()->index(r - 1, c - 1).data(Qt::DisplayRole).toString();
            if (text.isEmpty()) continue;
            const int needs = DrawnTextWidth(g->font(), text);
            const int has = GridCellTextRoom(g, c, r);
            if (needs > has)
                cut << QStringLiteral("%1 (%2,%3): %4 (needs %5 px, has %6)").arg(ShownWholeName(g)).arg(c).arg(r).arg(text).arg(needs).arg(has);
        }
    }
    return cut;
}

// The rectangle a push button draws its label in (SE_PushButtonContents).
inline QRect ButtonLabelRoom(const QPushButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (b->isFlat()) opt.features |= QStyleOptionButton::Flat;
    if (b->menu()) opt.features |= QStyleOptionButton::HasMenu;
    if (b->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (b->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
}

// The push buttons in view whose caption the button cuts, each line of it
// measured in the button's font against the rectangle the style draws the
// label in (with the icon beside it): "button 「caption」: needs w x h px,
// has w x h".
inline QStringList CutButtonCaptions(QWidget* window)
{
    QStringList cut;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(window) || b->text().isEmpty()) continue;
        QString text = b->text();
        text.remove(u'\r');
        const QFontMetrics fm(b->font());
        QSize needs = fm.size(Qt::TextShowMnemonic, text);
        // The icon stands to the left of the text with a gap of 4 px.
        if (!b->icon().isNull()) needs.rwidth() += b->iconSize().width() + 4;
        const QRect room = ButtonLabelRoom(b);
        if (needs.width() > room.width() || needs.height() > room.height())
            cut << QStringLiteral("%1 「%2」: needs %3 x %4 px, has %5 x %6")
                       .arg(ShownWholeName(b), text.replace(u'\n', u'/'))
                       .arg(needs.width())
                       .arg(needs.height())
                       .arg(room.width())
                       .arg(room.height());
    }
    return cut;
}

}  // namespace fendle::test
