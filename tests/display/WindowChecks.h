#pragma once
// What a person sees of a window on the real display, measured apart from
// the code that sizes it: each function returns one line per fault it finds
// in the window as it is now shown (the widgets of hidden tab pages are not
// looked at: the caller turns the pages).
//  - BoxesCut: a box (line edit, the edit field of a spin, date or editable
//    combo box, a drop-down's field) whose text does not fit its contents
//    rectangle in the box's own font; a grid column with a cell whose text
//    does not fit the cell (its rectangle less the item margins); a grid
//    that shows no whole data row.
//  - CaptionsCut: a grid heading narrower or lower than the header style
//    asks for its text (lower also where the grid's frame or its scroll bar
//    cuts the header); a label, check box or option whose caption needs
//    more room than it has (its size hint against its size).
//  - PicturesWrong: a title picture (the label named Image1, Image2,
//    Image1(0) or Image1(1)) without a picture, drawn at another aspect
//    ratio than its picture's (2 % tolerance), or cut by its label.
//  - ArrowsAstray: a step arrow of a menu (a label of the arrow arrays
//    Image2, Image3 and Image4) that overlaps a button, or that does not
//    stand in the gap between two buttons facing each other across it
//    (one above the other with the arrow in the columns both span, or side
//    by side with the arrow in the rows both span), or that overlaps another
//    arrow; and a button over another button (a step a menu moves for its
//    edition onto one it left in place).

#include "platform/ui/SpreadGrid.h"
#include "support/ShownWhole.h"
#include "support/StageWindowWalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace fendle::test {

// A widget's name in a report: its own, or its nearest named owner's (the
// line edit inside a spin or combo box).
inline QString WidgetName(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) return p->objectName();
    return QString::fromLatin1(w->metaObject()->className());
}

inline QString OneLine(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("~")).replace(u'\n', u'~'); }

// Whether a widget belongs to a grid (its cell editors, its headers).
inline bool InItemView(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p)) return true;
    return false;
}

inline QStringList BoxesCut(QWidget* window)
{
    QStringList cut;
    // Line edits, and the fields of spin, date and editable combo boxes.
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (!e->isVisible() || InItemView(e, window)) continue;
        const QString text = e->displayText();
        if (text.isEmpty()) continue;
        const QRect r = LineEditTextRect(e);
        const QFontMetrics fm(e->font());
        // The line edit keeps 2 px each side of its text and a cursor's pixel.
        const int room = LineEditTextRoom(e);
        const int need = fm.horizontalAdvance(text) + 1;
        if (need > room) cut << QStringLiteral("%1 \"%2\" (needs %3 px, has %4)").arg(WidgetName(e), text).arg(need).arg(room);
        if (fm.height() > r.height())
            cut << QStringLiteral("%1 \"%2\" too low (needs %3 px, has %4)").arg(WidgetName(e), text).arg(fm.height()).arg(r.height());
    }
    // Drop-downs without an edit field.
    for (QComboBox* c : window->findChildren<QComboBox*>()) {
        if (!c->isVisible() || c->isEditable() || InItemView(c, window) || c->currentText().isEmpty()) continue;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = false;
        opt.frame = c->hasFrame();
        opt.currentText = c->currentText();
        opt.subControls = QStyle::SC_All;
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        int room = field.width() - 2;  // the label is drawn 1 px in from each side
        if (!c->itemIcon(c->currentIndex()).isNull()) room -= c->iconSize().width() + 4;
        const int need = QFontMetrics(c->font()).horizontalAdvance(c->currentText());
        if (need > room) cut << QStringLiteral("%1 \"%2\" (needs %3 px, has %4)").arg(WidgetName(c), c->currentText()).arg(need).arg(room);
    }
    // Grid cells, one line per column with cut cells (its widest text), and
    // grids that show no data row.
    for (SpreadGrid* g : window->findChildren<SpreadGrid*>()) {
        if (!g->isVisible() || g->MaxRows() < 1 || g->MaxCols() < 1) continue;
        int first = 0;
        while (first < g->MaxRows() && g->isRowHidden(first)) ++first;
        if (first < g->MaxRows() && g->viewport()->height() < g->rowHeight(first))
            cut << QStringLiteral("%1 shows no data row (rows %2 px high, %3 px in view)")
                       .arg(g->objectName())
                       .arg(g->rowHeight(first))
                       .arg(g->viewport()->height());
        const QAbstractItemModel* m = g->model();
        const int margin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
        for (int col = 0; col < g->MaxCols(); ++col) {
            if (g->isColumnHidden(col) || g->columnWidth(col) <= 0) continue;
            int cells = 0, worstNeed = 0, worstRoom = 0;
            QString worst;
            for (int row = 0; row < g->MaxRows(); ++row) {
                if (g->isRowHidden(row)) continue;
                const int type = g->CellTypeAt(col + 1, row + 1);
                if (type == CellTypeButton || type == CellTypeCheckBox) continue;
                const QModelIndex index = m->index(row, col);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty() || index.data(Qt::CheckStateRole).isValid()) continue;
                const QVariant font = index.data(Qt::FontRole);
                const int room = g->visualRect(index).width() - 2 * margin;
                const int need = DrawnTextWidth(font.isValid() ? font.value<QFont>() : g->font(), text);
                if (need <= room) continue;
                ++cells;
                if (need - room > worstNeed - worstRoom || worst.isEmpty()) {
                    worst = text;
                    worstNeed = need;
                    worstRoom = room;
                }
            }
            if (cells > 0)
                cut << QStringLiteral("%1 column %2 (%3): %4 cell(s) cut, as \"%5\" (needs %6 px, has %7)")
                           .arg(g->objectName())
                           .arg(col + 1)
                           .arg(GridColumnHeading(g, col + 1))
                           .arg(cells)
                           .arg(OneLine(worst))
                           .arg(worstNeed)
                           .arg(worstRoom);
        }
    }
    return cut;
}

inline QStringList CaptionsCut(QWidget* window)
{
    QStringList cut;
    // Grid headings: each cell as the header draws it (a span from its first
    // cell, over the columns shown), against what the style asks for its text.
    for (SpreadGrid* g : window->findChildren<SpreadGrid*>()) {
        QHeaderView* header = g->horizontalHeader();
        if (!g->isVisible() || !header->isVisible()) continue;
        const int rows = std::max(1, g->ColHeaderRows());
        const int rowHeight = header->viewport()->height() / rows;
        // What the grid lets show of the header: a grid lower than its header
        // cuts it at its frame, or where its horizontal scroll bar covers it.
        QRect room = g->contentsRect();
        if (const QScrollBar* bar = g->horizontalScrollBar(); bar->isVisible())
            room.setBottom(std::min(room.bottom(), bar->mapTo(g, QPoint(0, 0)).y() - 1));
        const int inView = header->geometry().intersected(room).height();
        const auto shown = [&](int col) { return !g->IsColHidden(col) && g->columnWidth(col - 1) > 0; };
        for (int hr = 0; hr < rows; ++hr)
            for (int c = 1; c <= g->MaxCols(); ++c) {
                const QRect area = g->HeaderCellArea(hr, c);
                const QString text = g->HeaderText(hr, c);
                if (area.topLeft() != QPoint(c, hr) || text.isEmpty() || !shown(c)) continue;
                int width = 0;
                for (int k = area.left(); k <= area.right() && k <= g->MaxCols(); ++k)
                    if (shown(k)) width += g->columnWidth(k - 1);
                QStyleOptionHeader opt;
                opt.initFrom(header);
                opt.section = c - 1;
                opt.text = QString(text).remove(u'\r');
                opt.textAlignment = Qt::AlignCenter;
                const QSize need = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), header);
                const int top = hr * rowHeight;
                const QSize has(width, std::clamp(inView - top, 0, rowHeight * area.height()));
                if (need.width() > has.width() || need.height() > has.height())
                    cut << QStringLiteral("%1 heading %2 \"%3\" (needs %4x%5, has %6x%7)")
                               .arg(g->objectName())
                               .arg(c)
                               .arg(OneLine(text))
                               .arg(need.width())
                               .arg(need.height())
                               .arg(has.width())
                               .arg(has.height());
            }
    }
    // Labels, check boxes and options: the room their caption asks for.
    const auto report = [&](const QWidget* w, const QString& text, QSize need) {
        if (need.width() > w->width() || need.height() > w->height())
            cut << QStringLiteral("%1 \"%2\" (needs %3x%4, has %5x%6)")
                       .arg(WidgetName(w), OneLine(text))
                       .arg(need.width())
                       .arg(need.height())
                       .arg(w->width())
                       .arg(w->height());
    };
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty() || !l->pixmap().isNull() || InItemView(l, window)) continue;
        if (l->wordWrap())
            report(l, l->text(), QSize(l->minimumSizeHint().width(), l->heightForWidth(l->width())));
        else
            report(l, l->text(), l->sizeHint());
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty() || InItemView(b, window)) continue;
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) report(b, b->text(), b->sizeHint());
    }
    return cut;
}

inline bool IsTitlePicture(const QLabel* l)
{
    static const QStringList names = {QStringLiteral("Image1"), QStringLiteral("Image2"), QStringLiteral("Image1(0)"),
                                      QStringLiteral("Image1(1)")};
    return names.contains(l->objectName());
}

inline QStringList PicturesWrong(QWidget* window)
{
    QStringList wrong;
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisible() || !IsTitlePicture(l)) continue;
        const QPixmap pm = l->pixmap();
        if (pm.isNull() || pm.width() < 1 || pm.height() < 1) {
            wrong << QStringLiteral("%1 shows no picture").arg(l->objectName());
            continue;
        }
        const QSizeF own = pm.deviceIndependentSize();
        const QRect room = l->contentsRect();
        const QSizeF drawn = l->hasScaledContents() ? QSizeF(room.size()) : own.boundedTo(QSizeF(room.size()));
        const double ownAspect = own.width() / own.height();
        const double drawnAspect = drawn.height() > 0 ? drawn.width() / drawn.height() : 0;
        if (drawnAspect <= 0 || std::abs(drawnAspect / ownAspect - 1.0) > 0.02)
            wrong << QStringLiteral("%1 drawn %2x%3, its picture is %4x%5")
                         .arg(l->objectName())
                         .arg(qRound(drawn.width()))
                         .arg(qRound(drawn.height()))
                         .arg(qRound(own.width()))
                         .arg(qRound(own.height()));
    }
    return wrong;
}

// The rectangle of a widget in its window's coordinates.
inline QRect RectInWindow(const QWidget* w, const QWidget* window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// Whether a rectangle lies in the gap between two buttons facing each other
// across it (a before b, above or to the left).
inline bool BetweenSteps(const QRect& r, const QRect& a, const QRect& b)
{
    const bool stacked = a.bottom() < r.top() && r.bottom() < b.top() && r.left() >= std::max(a.left(), b.left()) &&
                         r.right() <= std::min(a.right(), b.right());
    const bool sideBySide = a.right() < r.left() && r.right() < b.left() && r.top() >= std::max(a.top(), b.top()) &&
                            r.bottom() <= std::min(a.bottom(), b.bottom());
    return stacked || sideBySide;
}

inline QStringList ArrowsAstray(QWidget* window)
{
    QStringList astray;
    std::vector<std::pair<QString, QRect>> buttons;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && !InItemView(b, window) && !qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b))
            buttons.emplace_back(WidgetName(b), RectInWindow(b, window));
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j)
            if (buttons[i].second.intersects(buttons[j].second))
                astray << QStringLiteral("%1 overlaps %2").arg(buttons[i].first, buttons[j].first);
    static const QStringList arrays = {QStringLiteral("Image2"), QStringLiteral("Image3"), QStringLiteral("Image4")};
    std::vector<std::pair<QString, QRect>> arrows;
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisible() || !arrays.contains(l->property("ControlArray").toString())) continue;
        const QRect r = RectInWindow(l, window);
        const QString where = QStringLiteral("%1 (at %2,%3 %4x%5)").arg(l->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        for (const auto& [name, other] : arrows)
            if (other.intersects(r)) astray << QStringLiteral("%1 overlaps %2").arg(where, name);
        arrows.emplace_back(l->objectName(), r);
        bool overlaps = false;
        for (const auto& [name, g] : buttons)
            if (g.intersects(r)) {
                astray << QStringLiteral("%1 overlaps %2").arg(where, name);
                overlaps = true;
            }
        if (overlaps) continue;
        bool between = false;
        for (const auto& a : buttons)
            for (const auto& b : buttons)
                between = between || BetweenSteps(r, a.second, b.second);
        if (!between) astray << QStringLiteral("%1 stands between no two steps").arg(where);
    }
    return astray;
}

}  // namespace fendle::test
