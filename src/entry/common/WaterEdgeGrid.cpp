/*
 * Builds a one-row grid with three header rows and decides, key by key, whether Enter moves inside
 * the grid or goes to the next field. Values pass in and out as an array whose index is the grid
 * column less one, and cell text is checked again when a cell is left. The flag keyPreview_ ties
 * the parts together: focus changes and the arrival at the last cell set it, and the event filter
 * reads it on each key press.
 */
#include "entry/common/WaterEdgeGrid.h"

#include "foundation/FocusMove.h"
#include "platform/text/Vb.h"

#include <QApplication>
#include <QKeyEvent>

namespace fendle {

namespace {

const QStringList& shoreNames()
{
    // The order is fixed: entry c - 1 heads column c, the group ranges in the constructor count on
    // it, and Column numbers the stored fields the same way. The list must hold kCells names.
    static const QStringList names = {
        QStringLiteral("コンクリート護岸"), QStringLiteral("鋼矢板護岸"), QStringLiteral("カゴ工"),   QStringLiteral("捨石工"),
        QStringLiteral("木工"),             QStringLiteral("そだ工"),     QStringLiteral("その他の護岸等"),
        QStringLiteral("コンクリートブロック"), QStringLiteral("木工沈床"), QStringLiteral("そだ沈床"), QStringLiteral("その他の根固め"),
        QStringLiteral("抽水植物"),         QStringLiteral("浮葉植物"),   QStringLiteral("沈水植物"), QStringLiteral("浮遊植物"),
        QStringLiteral("ヨシ類"),           QStringLiteral("その他の草本"),
        QStringLiteral("ヤナギ低木林"),     QStringLiteral("ヤナギ高木林"), QStringLiteral("低木林"), QStringLiteral("広葉樹林"),
        QStringLiteral("針葉樹林"),         QStringLiteral("竹林"),       QStringLiteral("根茎"),
        QStringLiteral("岩盤"),             QStringLiteral("崖"),         QStringLiteral("石礫地"),   QStringLiteral("砂礫地"),
        QStringLiteral("砂泥地")};
    return names;
}

}  // namespace

WaterEdgeGrid::WaterEdgeGrid(QWidget* parent) : SpreadGrid(parent)
{
    setObjectName(QStringLiteral("vaSpread1"));
    SetMaxCols(kCells);
    SetMaxRows(1);
    SetColHeaderRows(3);
    const QStringList& names = shoreNames();
    for (int c = 1; c <= kCells; ++c) {
        SetHeaderText(2, c, names[c - 1]);
        SetColWidth(c, 9);
        SetCol(c);
        SetRow(1);
        SetCellType(CellTypeEdit);
        SetTypeMaxEditLen(10);
    }
    struct Group {
        int first, last;
        const char16_t* row1;
        const char16_t* row2;
    };
    // Groups without a sub-group span the first two header rows.
    const Group groups[] = {{1, 7, u"護岸等", nullptr},   {8, 11, u"根固め", nullptr}, {12, 17, u"植生", u"草本"},
                            {18, 24, u"植生", u"木本"},    {25, 29, u"裸地", nullptr}};
    for (const Group& g : groups) {
        if (!g.row2) {
            SetHeaderText(0, g.first, QString::fromUtf16(g.row1));
            AddHeaderSpan(0, g.first, 2, g.last - g.first + 1);
        } else {
            // A sub-group goes in the second header row over its own columns, so {12, 17} gives a
            // span of one row by six columns.
            SetHeaderText(1, g.first, QString::fromUtf16(g.row2));
            AddHeaderSpan(1, g.first, 1, g.last - g.first + 1);
        }
    }
    // One heading covers both sub-groups, columns 12 to 24, which makes 13 columns. The loop above
    // leaves row1 of those groups unwritten.
    SetHeaderText(0, 12, QStringLiteral("植生"));
    AddHeaderSpan(0, 12, 1, 13);

    connect(this, &SpreadGrid::LeaveCell, this,
            [this](int col, int row, int newCol, int newRow, bool&) { onLeaveCell(col, row, newCol, newRow); });
    // Inside the grid Enter moves between cells; outside, the form's Enter rule holds.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // A widget within the grid, such as a cell's editor, counts as inside. Focus passing
        // between the grid and such a child therefore leaves keyPreview_ as it was.
        auto inside = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
        if (inside(now) && !inside(old)) keyPreview_ = false;
        else if (inside(old) && !inside(now)) keyPreview_ = true;
    });
    installEventFilter(this);
    viewport()->installEventFilter(this);
}

// The cell number is padded to two digits after the fixed 1, so cell 7 gives 水際の状況107.
QString WaterEdgeGrid::Column(int cell) { return QStringLiteral("水際の状況1%1").arg(cell, 2, 10, QLatin1Char('0')); }

QString WaterEdgeGrid::Legend() { return QStringLiteral("（ ＋：１０％未満 ）"); }

bool WaterEdgeGrid::IsShareText(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t == QStringLiteral("+") || vb::IsNumeric(Value(t));
}

WaterEdgeGrid::Values WaterEdgeGrid::GetValues() const
{
    Values v;
    for (int c = 1; c <= kCells; ++c) v[static_cast<size_t>(c - 1)] = GetText(c, 1).trimmed();
    return v;
}

void WaterEdgeGrid::SetValues(const Values& values)
{
    for (int c = 1; c <= kCells; ++c) SetText(c, 1, values[static_cast<size_t>(c - 1)]);
}

void WaterEdgeGrid::ClearValues() { SetValues(Values{}); }

void WaterEdgeGrid::onLeaveCell(int col, int row, int newCol, int newRow)
{
    // A column or row below 1 is no data cell and is left alone.
    if (col >= 1 && row >= 1) {
        const QString t = GetText(col, row).trimmed();
        if (!IsShareText(t)) SetText(col, row, QString());
        else if (t == QStringLiteral("+")) SetText(col, row, t);
    }
    // From the last cell the next Enter leaves the grid.
    if (newRow == MaxRows() && newCol == MaxCols()) keyPreview_ = true;
}

bool WaterEdgeGrid::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && (o == this || o == viewport())) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Shift+Enter is left to the base grid even when the flag is set.
        if (keyPreview_ && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::ShiftModifier)) {
            MoveFocusNext(window());
            // True ends the key here; otherwise the grid would act on the same Enter after the
            // focus has moved.
            return true;
        }
    }
    return SpreadGrid::eventFilter(o, e);
}

}  // namespace fendle
