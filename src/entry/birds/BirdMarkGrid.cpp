#include "entry/birds/BirdMarkGrid.h"

#include "entry/birds/BirdDistricts.h"
#include "foundation/FocusMove.h"

#include <QApplication>
#include <QKeyEvent>

namespace fendle {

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

BirdMarkGrid::BirdMarkGrid(Kind kind, const QString& name, QWidget* parent) : SpreadGrid(parent)
{
    setObjectName(name);
    const QStringList& names = kind == Kind::River ? RiverClasses() : DamClasses();
    SetMaxCols(static_cast<int>(names.size()));
    SetMaxRows(1);
    for (int c = 1; c <= names.size(); ++c) {
        SetHeaderText(0, c, names[c - 1]);
        SetColWidth(c, 7);
        SetCol(c);
        SetRow(1);
        SetCellType(CellTypeEdit);
        SetTypeMaxEditLen(10);
    }
    SetDisplayRowHeaders(false);
    setMinimumHeight(70);
    connect(this, &SpreadGrid::LeaveCell, this,
            [this](int col, int row, int newCol, int newRow, bool&) { onLeaveCell(col, row, newCol, newRow); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        auto inside = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
        if (inside(now) && !inside(old)) keyPreview_ = false;
        else if (inside(old) && !inside(now)) keyPreview_ = true;
    });
    installEventFilter(this);
    viewport()->installEventFilter(this);
}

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

void BirdMarkGrid::onLeaveCell(int col, int row, int newCol, int newRow)
{
    if (col >= 1 && row >= 1) {
        const QString t = GetText(col, row);
        const QString kept = CleanBirdMark(t);
        if (kept != t) SetText(col, row, kept);
    }
    if (newRow == MaxRows() && newCol == MaxCols()) keyPreview_ = true;
}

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
