#pragma once
// What a person sees of a window on the real display, measured apart from
// the code that sizes it: each function returns one line per fault it finds
// in the window as it is now shown (the widgets of hidden tab pages are not
// looked at: the caller turns the pages).
//  - FramesOutside: the window's frame reaches past the area, where the
//    program placed it (its own placement as ProgramPlacements saw it,
//    framed by the extents the window manager announces: the window
//    manager may have moved it since) or where the window manager framed it
//    (FramedGeometry).
//  - BoxesCut: a box (line edit, the edit field of a spin, date or editable
//    combo box, a drop-down's field) whose text does not fit its contents
//    rectangle in the box's own font; a grid column with a cell whose text
//    the view cuts as it draws it (CellTextCut: the delegate's own option
//    and text rectangle, laid out as the style lays it out); a grid that
//    shows no whole data row.
//  - CaptionsCut: a grid heading narrower or lower than the header style
//    asks for its text (lower also where the grid's frame or its scroll bar
//    cuts the header); a label, check box or option whose caption needs
//    more room than it has (its size hint against its size); a push button
//    whose caption does not fit the rectangle the style draws it in
//    (CutButtonCaptions).
//  - PicturesWrong: a title picture (the label named Image1, Image2,
//    Image1(0) or Image1(1), or a label of another name showing one of the
//    program's title pictures) without a picture, drawn at another aspect
//    ratio than its picture's (2 % tolerance), or cut by its label. Which
//    title pictures a window shows is the caller's table
//    (ShownTitlePictures).
//  - ArrowsAstray: a step arrow of a menu (a label of the arrow arrays
//    Image2, Image3 and Image4) that overlaps a button, or that does not
//    stand in the gap between two buttons facing each other across it
//    (one above the other with the arrow in the columns both span, or side
//    by side with the arrow in the rows both span), or that overlaps another
//    arrow; and a button over another button (a step a menu moves for its
//    edition onto one it left in place).
//  - FallsBehindOwner: a window opened over the program's main window
//    that stands below the main window once a person brought the main
//    window forward (a click on it, or the window list's request where it
//    is covered whole).

#include "display/XStage.h"
#include "foundation/SharedState.h"
#include "platform/ui/SpreadGrid.h"
#include "support/ShownWhole.h"
#include "support/StageWindowWalk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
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

inline QString OneLine(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("~")).replace(u'\n', u'~').replace(QChar::LineSeparator, u'~');
}

// Whether a widget belongs to a grid (its cell editors, its headers).
inline bool InItemView(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p)) return true;
    return false;
}

// A rectangle as "x,y wxh".
inline QString RectText(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// Where the program itself places its top-level windows, while the recorder
// lives: a window's geometry at the first move, resize or show the program
// made of it, then the place of every move it made and the size of every
// resize (the events Qt sends as the program sets a window's geometry; the
// window manager's moves come as spontaneous events and are left out). So a
// window the window manager moves onto the screen (a dialog asked partly off
// it) is still found where the program put it; and a resize the program
// makes after the window manager has moved the window, or the window shown
// again after a hide, keeps the place the program gave, not the one the
// window manager chose.
class ProgramPlacements : public QObject {
public:
    ProgramPlacements() { qApp->installEventFilter(this); }
    ~ProgramPlacements() override { qApp->removeEventFilter(this); }
    // The client area the program last gave the window (null: none seen).
    QRect of(const QWidget* window) const { return placed_.value(window); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if ((t != QEvent::Move && t != QEvent::Resize && t != QEvent::Show) || e->spontaneous() || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow()) return false;
        if (!placed_.contains(w)) {
            connect(w, &QObject::destroyed, this, [this, w] { placed_.remove(w); });
            placed_[w] = w->geometry();
        } else if (t == QEvent::Resize) {
            placed_[w].setSize(w->size());
        } else if (t == QEvent::Move) {
            placed_[w].moveTopLeft(w->geometry().topLeft());
        }
        return false;
    }

private:
    QHash<const QWidget*, QRect> placed_;
};

// How a window opened over the program's main window stands once a person
// brings the main window forward through the window manager: a left click
// on a point of the main window that shows (where none of its buttons,
// boxes or lists is: a disabled main window takes no click at all), or,
// where the main window is covered whole, the request of a task bar or
// window list. One line when the window then stands below the main window
// (its owner lets it fall behind), or when the window manager did not
// answer. clicked: set when a click brought the main window forward.
inline QStringList FallsBehindOwner(QWidget* window, QWidget* main, bool* clicked)
{
    *clicked = false;
    QPoint at;
    const bool shows = xstage::UncoveredPoint(main->winId(), &at, [main](const QPoint& p) {
        if (!main->isEnabled()) return true;
        const QWidget* c = main->childAt(main->mapFromGlobal(p));
        return !c || !c->isEnabled() || qobject_cast<const QLabel*>(c) || qobject_cast<const QGroupBox*>(c) ||
               c->metaObject() == &QFrame::staticMetaObject || c->metaObject() == &QWidget::staticMetaObject;
    });
    const bool asked = shows ? xstage::ClickAt(at.x(), at.y()) : xstage::ActivateFromWindowList(main->winId());
    *clicked = shows && asked;
    if (!asked || !xstage::WaitForManager()) return {QStringLiteral("the window manager did not answer the main window's activation")};
    QApplication::processEvents();
    if (xstage::StandsAbove(window->winId(), main->winId())) return {};
    return {shows ? QStringLiteral("falls behind the main window %1 clicked at %2,%3").arg(main->objectName()).arg(at.x()).arg(at.y())
                  : QStringLiteral("falls behind the main window %1 brought forward from the window list").arg(main->objectName())};
}

// The frame the window manager gives a client area, by the extents it
// announces for the window.
inline QRect FrameRound(QWidget* window, const QRect& client)
{
    QMargins extents;
    return xstage::FrameExtents(window->winId(), &extents) ? client.marginsAdded(extents) : QRect();
}

inline QStringList FramesOutside(QWidget* window, const QRect& area, const ProgramPlacements& placements)
{
    QStringList outside;
    const QRect asked = FrameRound(window, placements.of(window));
    if (!placements.of(window).isNull() && asked.isValid() && !area.contains(asked))
        outside << QStringLiteral("placed by the program with its frame at %1, in %2").arg(RectText(asked), RectText(area));
    QRect client, frame;
    if (!xstage::FramedGeometry(window->winId(), &client, &frame))
        outside << QStringLiteral("not framed by the window manager");
    else if (!area.contains(frame))
        outside << QStringLiteral("framed at %1 (client %2), in %3").arg(RectText(frame), RectText(client), RectText(area));
    return outside;
}

// How the view draws a cell's text: the option its delegate paints with (the
// view's own item option, then the delegate's initStyleOption for the
// index) and the rectangle the style gives the text in it
// (SE_ItemViewItemText), less the margin the style keeps either side.
struct DrawnCellText {
    QString text;  // as drawn (the delegate's display text)
    int needs = 0, has = 0;  // pixels across: the widest line, the room
    int lines = 0, linesShown = 0;  // lines laid out, lines the rectangle shows whole
    bool cut() const { return needs > has || linesShown < lines; }
};

namespace cell_text {
// The view's and the delegate's protected option makers, reached as the
// view reaches them when it paints.
struct ViewOption : QTableView {
    using QTableView::initViewItemOption;
};
struct DelegateOption : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
};
}  // namespace cell_text

// The option the view paints a cell with.
inline QStyleOptionViewItem CellOption(const QTableView* view, const QModelIndex& index)
{
    QStyleOptionViewItem opt;
    (view->*(&cell_text::ViewOption::initViewItemOption))(&opt);
    opt.rect = view->visualRect(index);
    if (auto* d = qobject_cast<QStyledItemDelegate*>(view->itemDelegateForIndex(index)))
        (d->*(&cell_text::DelegateOption::initStyleOption))(&opt, index);
    return opt;
}

inline DrawnCellText CellTextCut(const QTableView* view, const QModelIndex& index)
{
    DrawnCellText out;
    const QStyleOptionViewItem opt = CellOption(view, index);
    out.text = opt.text;
    if (!(opt.features & QStyleOptionViewItem::HasDisplay) || opt.text.isEmpty()) return out;
    const QStyle* style = view->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view).adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode((opt.features & QStyleOptionViewItem::WrapText) ? QTextOption::WordWrap : QTextOption::ManualWrap);
    QString text = opt.text;
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, opt.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    qreal widest = 0, height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        widest = std::max(widest, line.naturalTextWidth());
        height += line.height();
        ++out.lines;
        if (height <= rect.height() + 0.5) ++out.linesShown;
    }
    layout.endLayout();
    out.needs = int(std::ceil(widest));
    out.has = rect.width();
    // One line is drawn whatever its height (the view centres it).
    if (out.lines == 1) out.linesShown = 1;
    return out;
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
        for (int col = 0; col < g->MaxCols(); ++col) {
            if (g->isColumnHidden(col) || g->columnWidth(col) <= 0) continue;
            int cells = 0, worstNeed = 0, worstRoom = 0;
            QString worst, why;
            for (int row = 0; row < g->MaxRows(); ++row) {
                if (g->isRowHidden(row)) continue;
                const int type = g->CellTypeAt(col + 1, row + 1);
                if (type == CellTypeButton || type == CellTypeCheckBox) continue;
                const QModelIndex index = m->index(row, col);
                if (index.data(Qt::CheckStateRole).isValid()) continue;
                const DrawnCellText drawn = CellTextCut(g, index);
                if (!drawn.cut()) continue;
                ++cells;
                const bool lines = drawn.linesShown < drawn.lines;
                const int need = lines ? drawn.lines : drawn.needs;
                const int room = lines ? drawn.linesShown : drawn.has;
                if (need - room > worstNeed - worstRoom || worst.isEmpty()) {
                    worst = drawn.text;
                    worstNeed = need;
                    worstRoom = room;
                    why = lines ? QStringLiteral("%1 lines, %2 shown").arg(need).arg(room) : QStringLiteral("needs %1 px, has %2").arg(need).arg(room);
                }
            }
            if (cells > 0)
                cut << QStringLiteral("%1 column %2 (%3): %4 cell(s) cut, as \"%5\" (%6)")
                           .arg(g->objectName())
                           .arg(col + 1)
                           .arg(GridColumnHeading(g, col + 1))
                           .arg(cells)
                           .arg(OneLine(worst), why);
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
    // Push buttons: each line of the caption inside the label's rectangle.
    cut << CutButtonCaptions(window);
    return cut;
}

// A label's name as a title picture: its own (Image1, Image2, Image1(0),
// Image1(1)); for a label of another name that shows one of the program's
// title pictures as they are stored, the picture's ("Title", "Title2");
// empty for any other label.
inline QString TitlePictureName(const QLabel* l)
{
    static const QStringList names = {QStringLiteral("Image1"), QStringLiteral("Image2"), QStringLiteral("Image1(0)"),
                                      QStringLiteral("Image1(1)")};
    if (names.contains(l->objectName())) return l->objectName();
    const QPixmap shown = l->pixmap();
    if (shown.isNull()) return QString();
    const PictureStore& store = PictureStore::instance();
    if (shown.cacheKey() == store.picture(PictureStore::Title).cacheKey()) return QStringLiteral("Title");
    if (shown.cacheKey() == store.picture(PictureStore::Title2).cacheKey()) return QStringLiteral("Title2");
    return QString();
}
inline bool IsTitlePicture(const QLabel* l) { return !TitlePictureName(l).isEmpty(); }

// The title pictures a window shows (the labels of IsTitlePicture in view),
// by name, sorted.
inline QStringList ShownTitlePictures(QWidget* window)
{
    QStringList shown;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisible() && IsTitlePicture(l)) shown << TitlePictureName(l);
    shown.sort();
    return shown;
}

inline QStringList PicturesWrong(QWidget* window)
{
    QStringList wrong;
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisible() || !IsTitlePicture(l)) continue;
        const QPixmap pm = l->pixmap();
        if (pm.isNull() || pm.width() < 1 || pm.height() < 1) {
            wrong << QStringLiteral("%1 shows no picture").arg(TitlePictureName(l));
            continue;
        }
        const QSizeF own = pm.deviceIndependentSize();
        const QRect room = l->contentsRect();
        const QSizeF drawn = l->hasScaledContents() ? QSizeF(room.size()) : own.boundedTo(QSizeF(room.size()));
        const double ownAspect = own.width() / own.height();
        const double drawnAspect = drawn.height() > 0 ? drawn.width() / drawn.height() : 0;
        if (drawnAspect <= 0 || std::abs(drawnAspect / ownAspect - 1.0) > 0.02)
            wrong << QStringLiteral("%1 drawn %2x%3, its picture is %4x%5")
                         .arg(TitlePictureName(l))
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

// Step arrows that stand in the place of a step the menu hides (a button
// of the window not shown, as the edition leaves it out).
inline QStringList ArrowsIntoHiddenSteps(QWidget* window)
{
    QStringList astray;
    static const QStringList arrays = {QStringLiteral("Image2"), QStringLiteral("Image3"), QStringLiteral("Image4")};
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisible() || !arrays.contains(l->property("ControlArray").toString())) continue;
        const QRect r = RectInWindow(l, window);
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->isHidden() && b->parentWidget() == l->parentWidget() && b->geometry().intersects(l->geometry()))
                astray << QStringLiteral("%1 (at %2) stands in the place of the hidden %3").arg(l->objectName(), RectText(r), WidgetName(b));
    }
    return astray;
}

// Buttons of a column of steps, one right below the other, that no arrow
// joins while arrows join other neighbours of the column.
inline QStringList StepsNotJoined(QWidget* window)
{
    QStringList loose;
    static const QStringList arrays = {QStringLiteral("Image2"), QStringLiteral("Image3"), QStringLiteral("Image4")};
    std::vector<QRect> arrows;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisible() && arrays.contains(l->property("ControlArray").toString())) arrows.push_back(RectInWindow(l, window));
    if (arrows.empty()) return loose;
    std::vector<QPushButton*> buttons;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isVisible() && !InItemView(b, window)) buttons.push_back(b);
    // Columns: equal left and width.
    std::map<std::pair<int, int>, std::vector<QPushButton*>> columns;
    for (QPushButton* b : buttons) columns[{RectInWindow(b, window).left(), b->width()}].push_back(b);
    for (auto& [key, column] : columns) {
        std::sort(column.begin(), column.end(), [&](QPushButton* a, QPushButton* b) { return a->y() < b->y(); });
        std::vector<std::pair<QPushButton*, QPushButton*>> neighbours;
        int joined = 0;
        std::vector<std::pair<QPushButton*, QPushButton*>> open;
        for (size_t i = 0; i + 1 < column.size(); ++i) {
            const QRect a = RectInWindow(column[i], window), b = RectInWindow(column[i + 1], window);
            const int gap = b.top() - a.bottom() - 1;
            if (gap <= 0 || gap >= std::min(a.height(), b.height())) continue;  // on one another, or room for a step between
            const bool any = std::any_of(arrows.begin(), arrows.end(), [&](const QRect& r) { return BetweenSteps(r, a, b); });
            if (any) ++joined;
            else open.emplace_back(column[i], column[i + 1]);
        }
        if (joined == 0) continue;
        for (const auto& [a, b] : open) loose << QStringLiteral("no arrow joins %1 and %2").arg(WidgetName(a), WidgetName(b));
    }
    return loose;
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
    astray << ArrowsIntoHiddenSteps(window) << StepsNotJoined(window);
    return astray;
}

// Whether a character is a blank a caption may start or end with.
inline bool CaptionBlank(QChar c) { return c == u' ' || c == u'\u3000'; }

// Push buttons whose caption lines stand off their centre: a button centres
// each line with its blanks, so a line that starts or ends with blanks shows
// its words off the middle (more than 2 px: half the difference between the
// leading and the trailing blanks).
inline QStringList CaptionsOffCentre(QWidget* window)
{
    QStringList off;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (!b->isVisible() || b->text().isEmpty() || InItemView(b, window)) continue;
        const QFontMetrics fm(b->font());
        const QStringList lines = QString(b->text()).remove(u'\r').split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            int first = 0, last = int(line.size()) - 1;
            while (first <= last && CaptionBlank(line[first])) ++first;
            while (last >= first && CaptionBlank(line[last])) --last;
            if (first > last) continue;
            const int lead = fm.horizontalAdvance(line.left(first)), trail = fm.horizontalAdvance(line.mid(last + 1));
            const int shift = (lead - trail) / 2;
            if (std::abs(shift) > 2)
                off << QStringLiteral("%1 line %2 \"%3\" stands %4 px %5 of its centre")
                           .arg(WidgetName(b))
                           .arg(i + 1)
                           .arg(line)
                           .arg(std::abs(shift))
                           .arg(shift > 0 ? QStringLiteral("right") : QStringLiteral("left"));
        }
    }
    return off;
}

// Widgets that stand across the border of a frame beside them: a widget of
// the same parent as a framed box (a frame drawn round, a group box) that
// reaches both inside and outside it.
inline QStringList AcrossFrames(QWidget* window)
{
    QStringList across;
    const auto framed = [](const QWidget* w) {
        if (qobject_cast<const QGroupBox*>(w)) return true;
        const auto* f = qobject_cast<const QFrame*>(w);
        return f && f->frameShape() != QFrame::NoFrame && !qobject_cast<const QLabel*>(w) && !qobject_cast<const QAbstractScrollArea*>(w);
    };
    for (QWidget* frame : window->findChildren<QWidget*>()) {
        if (!frame->isVisible() || !framed(frame) || InItemView(frame, window) || !frame->parentWidget()) continue;
        const QRect border = frame->geometry();
        for (QObject* o : frame->parentWidget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w == frame || !w->isVisible() || w->isWindow()) continue;
            const QRect r = w->geometry();
            if (!r.intersects(border) || border.contains(r) || r.contains(border)) continue;
            across << QStringLiteral("%1 (at %2) stands across the border of %3 (at %4)").arg(WidgetName(w), RectText(r), WidgetName(frame), RectText(border));
        }
    }
    return across;
}

// Tick boxes side by side on one line whose ticks do not stand on one line:
// boxes of one parent whose heights overlap by half the lower one, each tick
// (the style's indicator rectangle) at another height than the first's.
inline QStringList TickBoxesOffLine(QWidget* window)
{
    QStringList off;
    struct Tick {
        QAbstractButton* box;
        QRect rect, tick;
    };
    std::map<QWidget*, std::vector<Tick>> byParent;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || InItemView(b, window)) continue;
        QStyleOptionButton opt;
        opt.initFrom(b);
        QStyle::SubElement element;
        if (qobject_cast<QCheckBox*>(b)) element = QStyle::SE_CheckBoxIndicator;
        else if (qobject_cast<QRadioButton*>(b)) element = QStyle::SE_RadioButtonIndicator;
        else continue;
        const QRect tick = b->style()->subElementRect(element, &opt, b).translated(RectInWindow(b, window).topLeft());
        byParent[b->parentWidget()].push_back({b, RectInWindow(b, window), tick});
    }
    for (auto& [parent, ticks] : byParent) {
        std::sort(ticks.begin(), ticks.end(), [](const Tick& a, const Tick& b) { return a.rect.x() < b.rect.x(); });
        for (size_t i = 0; i < ticks.size(); ++i)
            for (size_t j = i + 1; j < ticks.size(); ++j) {
                const Tick &a = ticks[i], &b = ticks[j];
                const int common = std::min(a.rect.bottom(), b.rect.bottom()) - std::max(a.rect.top(), b.rect.top()) + 1;
                if (common * 2 < std::min(a.rect.height(), b.rect.height()) || a.rect.intersects(b.rect)) continue;
                if (a.tick.center().y() != b.tick.center().y())
                    off << QStringLiteral("%1's tick stands %2 px %3 %4's").arg(WidgetName(b.box)).arg(std::abs(b.tick.center().y() - a.tick.center().y()))
                               .arg(b.tick.center().y() < a.tick.center().y() ? QStringLiteral("above") : QStringLiteral("below"), WidgetName(a.box));
            }
    }
    return off;
}

// Grids that show a strip of an empty row: the rows area reaches below the
// last row by less than a row's height (all rows in view), or cuts an
// empty row at its foot with no scroll bar to bring the rest into view; and
// a grid of set rows (ShownRows) with every row in view whose frame as
// drawn (FrameArea) reaches below its last row (an empty band there).
inline QStringList GridStrips(QWidget* window)
{
    QStringList strips;
    for (SpreadGrid* g : window->findChildren<SpreadGrid*>()) {
        if (!g->isVisible() || g->MaxRows() < 1 || g->MaxCols() < 1) continue;
        const int height = g->viewport()->height();
        int last = -1;
        for (int r = g->MaxRows() - 1; r >= 0; --r)
            if (!g->isRowHidden(r)) {
                last = r;
                break;
            }
        if (last < 0) continue;
        const int bottom = g->rowViewportPosition(last) + g->rowHeight(last);
        if (bottom <= height && g->rowViewportPosition(0) >= 0 && height - bottom > 0 && height - bottom < g->verticalHeader()->defaultSectionSize())
            strips << QStringLiteral("%1 shows a strip of %2 px below its last row").arg(g->objectName()).arg(height - bottom);
        // A row cut at the foot with no scroll bar to bring it into view.
        const int foot = g->rowAt(height - 1);
        if (foot >= 0 && !g->verticalScrollBar()->isVisible() && g->rowViewportPosition(foot) + g->rowHeight(foot) > height) {
            bool empty = true;
            for (int c = 1; c <= g->MaxCols() && empty; ++c) empty = g->IsColHidden(c) || g->GetText(c, foot + 1).isEmpty();
            if (empty) strips << QStringLiteral("%1 cuts its empty row %2 at its foot").arg(g->objectName()).arg(foot + 1);
        }
        if (g->ShownRows() > 0 && g->rowViewportPosition(0) >= 0 && bottom <= height && !g->verticalScrollBar()->isVisible()) {
            const QScrollBar* bar = g->horizontalScrollBar();
            const int inside = g->FrameArea().bottom() + 1 - g->frameWidth() - (bar->isVisible() ? bar->height() : 0);
            const int band = inside - (g->viewport()->geometry().top() + bottom);
            if (band > 0) strips << QStringLiteral("%1 ends its frame %2 px below its last row").arg(g->objectName()).arg(band);
        }
    }
    return strips;
}

// Looks at a window as it shows itself and at each other enabled page of
// its tab widgets (where: "" for the window as it opened, "tab n: " for a
// page), turning each back to the page it showed.
inline void LookAtEveryTabPage(QWidget* window, const std::function<void(const QString& where)>& look)
{
    look(QString());
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisible()) continue;
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown || !tabs->isTabEnabled(i)) continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            look(QStringLiteral("tab %1: ").arg(i));
        }
        tabs->setCurrentIndex(shown);
    }
}

// The characters a box with a length limit shows at the least: as many as
// the limit holds, up to a word of five full-width characters (the その他
// boxes hold ten).
constexpr int kLeastBoxCharacters = 5;

// Boxes narrower than their text: a one-line text box with a length limit
// (a byte count, MaxLength) whose room does not take as many full-width
// characters as the limit holds, up to kLeastBoxCharacters. Held to the
// window at its least size.
inline QStringList BoxesNarrow(QWidget* window)
{
    QStringList narrow;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (!e->isVisible() || InItemView(e, window) || qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<QComboBox*>(e->parentWidget()))
            continue;
        const int bytes = e->property("MaxLength").toInt();
        if (bytes < 2) continue;
        const QString word(std::min(bytes / 2, kLeastBoxCharacters), QChar(0x6F22));
        const int need = QFontMetrics(e->font()).horizontalAdvance(word) + 1;
        const int room = LineEditTextRoom(e);
        if (need > room)
            narrow << QStringLiteral("%1 (%2 bytes) needs %3 px for %4 characters, has %5").arg(WidgetName(e)).arg(bytes).arg(need).arg(word.size()).arg(room);
    }
    return narrow;
}
}  // namespace fendle::test
