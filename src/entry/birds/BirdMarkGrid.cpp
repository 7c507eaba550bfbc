/*
 * Builds a one-row grid with a column per environment class and keeps its cells to the marks that
 * CleanBirdMark accepts. AcceptsText turns away bad text on entry, and onLeaveCell then rewrites
 * accepted text in its cleaned form. The flag keyPreview_ decides who gets the Enter key: while it
 * is down the grid moves between cells, and while it is up eventFilter passes the focus to the
 * next field of the form. Focus changes and arrival at the last cell switch that flag.
 */
#include "entry/birds/BirdMarkGrid.h"

#include "entry/birds/BirdDistricts.h"
#include "foundation/FocusMove.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QFontMetrics>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace fendle {

// The order is part of the data: marks are handed over by position, so moving a name would put
// stored shares under another class.
const QStringList& BirdMarkGrid::RiverClasses()
{
    static const QStringList names = {
        QStringLiteral("流水"),     QStringLiteral("湛水"),     QStringLiteral("ワンド・たまり"), QStringLiteral("沈水・浮葉"),
        QStringLiteral("干潟"),     QStringLiteral("土泥地"),   QStringLiteral("砂地"),           QStringLiteral("礫地"),
        QStringLiteral("低茎草地"), QStringLiteral("高茎草地"), QStringLiteral("低木林"),         QStringLiteral("広葉樹林"),
        QStringLiteral("針葉樹林"), QStringLiteral("竹林"),     QStringLiteral("笹原"),           QStringLiteral("果樹園"),
        QStringLiteral("畑"),       QStringLiteral("水田"),     QStringLiteral("芝地"),           QStringLiteral("人工構造物"),
        QStringLiteral("その他")};
    return names;
}

// Positions differ from the river list: 干潟 is column 4 here but column 5 there, so marks of one
// edition do not fit the grid of the other.
const QStringList& BirdMarkGrid::DamClasses()
{
    static const QStringList names = {
        QStringLiteral("流水域"), QStringLiteral("ワンド・たまり"), QStringLiteral("沈水・浮葉"), QStringLiteral("干潟"),
        QStringLiteral("裸地"),   QStringLiteral("低茎草地"),       QStringLiteral("高茎草地"),   QStringLiteral("低木"),
        QStringLiteral("広葉樹"), QStringLiteral("針葉樹"),         QStringLiteral("竹林"),       QStringLiteral("笹原"),
        QStringLiteral("果樹園"), QStringLiteral("畑"),             QStringLiteral("水田"),       QStringLiteral("芝地"),
        QStringLiteral("人工構造物"), QStringLiteral("その他")};
    return names;
}

QString BirdMarkGrid::HeaderCaption(const QString& className)
{
    // A name of four characters or more goes on two lines: after "・", or
    // with its first two characters above the rest.
    if (className.size() < 4) return className;
    const int dot = className.indexOf(u'・');
    // "ワンド・たまり" has its dot at index 3, so the cut is 4 and the lines are "ワンド・" and "たまり".
    // "人工構造物" has none and splits after "人工". A dot at either end is ignored, as it would leave a
    // line with no text of its own.
    const int cut = dot > 0 && dot < className.size() - 1 ? dot + 1 : 2;
    return className.left(cut) + QStringLiteral("\r\n") + className.mid(cut);
}

BirdMarkGrid::BirdMarkGrid(Kind kind, const QString& name, QWidget* parent) : SpreadGrid(parent)
{
    setObjectName(name);
    const QStringList& names = kind == Kind::River ? RiverClasses() : DamClasses();
    SetMaxCols(static_cast<int>(names.size()));
    SetMaxRows(1);
    // Every column at least four digits wide; the grid widens it to its
    // heading's longest line, so no class name is cut.
    const int digits = QFontMetrics(horizontalHeader()->font()).horizontalAdvance(QStringLiteral("0000"));
    // At least 1, because the width below is divided by it.
    const double perChar = std::max(1, fontMetrics().averageCharWidth());
    for (int c = 1; c <= names.size(); ++c) {
        SetHeaderText(0, c, HeaderCaption(names[c - 1]));
        // Column widths count average characters, so pixels are converted and rounded up: 28
        // pixels of digits plus 6 of margin at 7 per character give 5.
        SetColWidth(c, std::ceil((digits + 6) / perChar));
        SetCol(c);
        SetRow(1);
        SetCellType(CellTypeEdit);
        SetTypeMaxEditLen(10);
    }
    SetDisplayRowHeaders(false);
    // The two-line headings, the row and a scroll bar stay in view.
    setMinimumHeight(horizontalHeader()->sizeHint().height() + verticalHeader()->defaultSectionSize() +
                     horizontalScrollBar()->sizeHint().height() + 2 * frameWidth() + 2);
    connect(this, &SpreadGrid::LeaveCell, this,
            [this](int col, int row, int newCol, int newRow, bool&) { onLeaveCell(col, row, newCol, newRow); });
    // Only crossing the border of the grid matters. A move between the grid and a cell editor
    // inside it leaves the flag alone, so it does not undo what onLeaveCell has set.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        auto inside = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
        if (inside(now) && !inside(old)) keyPreview_ = false;
        else if (inside(old) && !inside(now)) keyPreview_ = true;
    });
    // A key press can arrive at the grid or at its viewport, so both are watched.
    installEventFilter(this);
    viewport()->installEventFilter(this);
}

// Element 0 belongs to column 1; an empty cell gives an empty string, so the size is that of the
// class list.
std::vector<QString> BirdMarkGrid::Marks() const
{
    std::vector<QString> out;
    for (int c = 1; c <= MaxCols(); ++c) out.push_back(GetText(c, 1).trimmed());
    return out;
}

void BirdMarkGrid::ClearMarks()
{
    for (int c = 1; c <= MaxCols(); ++c) SetText(c, 1, QString());
}

// Blank text is let through so that a cell can be cleared. For other text an empty result of
// CleanBirdMark means it is no valid mark.
bool BirdMarkGrid::AcceptsText(int, int, const QString& text) const
{
    return text.trimmed().isEmpty() || !CleanBirdMark(text).isEmpty();
}

void BirdMarkGrid::onLeaveCell(int col, int row, int newCol, int newRow)
{
    if (col >= 1 && row >= 1) {
        const QString t = GetText(col, row);
        const QString kept = CleanBirdMark(t);
        // Written only if cleaning changed something, which spares the grid a needless change.
        if (kept != t) SetText(col, row, kept);
    }
    // On arrival at the last cell the next Enter is to leave the grid.
    if (newRow == MaxRows() && newCol == MaxCols()) keyPreview_ = true;
}

// Swallows a plain Enter while keyPreview_ is up. Shift+Enter and all other keys go on to the base
// grid.
bool BirdMarkGrid::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && (o == this || o == viewport())) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (keyPreview_ && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::ShiftModifier)) {
            MoveFocusNext(window());
            return true;
        }
    }
    return SpreadGrid::eventFilter(o, e);
}

}  // namespace fendle
