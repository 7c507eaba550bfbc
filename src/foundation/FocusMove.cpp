#include "foundation/FocusMove.h"

#include <QKeyEvent>

#include "foundation/ErrorBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace fendle {

namespace {

struct TabOrder {
    QList<QPointer<QWidget>> fields;
    int untabbed = 0;
};

TabOrder readTabOrder(QWidget* form)
{
    TabOrder t;
    const QVariant v = form->property("fendleTabOrder");
    if (v.isValid()) {
        for (QObject* o : v.value<QList<QObject*>>()) t.fields.append(qobject_cast<QWidget*>(o));
        t.untabbed = form->property("fendleUntabbed").toInt();
        return t;
    }
    // no declared order: the form's focus chain, every control with a position
    QWidget* w = form->nextInFocusChain();
    while (w && w != form) {
        if (form->isAncestorOf(w)) t.fields.append(w);
        w = w->nextInFocusChain();
    }
    return t;
}

bool passedOver(QWidget* w)
{
    if (!w) return true;
    if (!w->isEnabled() || !w->isVisible() || !(w->focusPolicy() & Qt::TabFocus)) return true;
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) return true;     // command buttons
    if (qobject_cast<SpreadGrid*>(w)) return true;                                          // grids
    if (qobject_cast<QLabel*>(w)) return true;                                              // labels, pictures
    return false;
}

}  // namespace

void SetFormTabOrder(QWidget* form, const QList<QWidget*>& tabOrder, int controlsWithoutTabPosition)
{
    QList<QObject*> list;
    for (QWidget* w : tabOrder) list.append(w);
    form->setProperty("fendleTabOrder", QVariant::fromValue(list));
    form->setProperty("fendleUntabbed", controlsWithoutTabPosition);
    QWidget* prev = nullptr;
    for (QWidget* w : tabOrder) {
        if (prev && w) QWidget::setTabOrder(prev, w);
        if (w) prev = w;
    }
}

void MoveFocusNext(QWidget* form)
{
    if (!form) return;
    const TabOrder order = readTabOrder(form);
    const int positions = static_cast<int>(order.fields.size());
    const int controls = positions + order.untabbed;
    if (controls == 0) return;

    QWidget* active = QApplication::focusWidget();
    if (!active || !form->isAncestorOf(active)) active = form->focusWidget();
    // an editor inside a composite field counts as that field
    int current = -1;
    for (QWidget* w = active; w && w != form && current < 0; w = w->parentWidget())
        current = static_cast<int>(order.fields.indexOf(w));
    int target = current + 1;  // 0 when the active control has no position
    if (target >= controls) target = 0;

    // Each step looks at one tab position; after one pass over all of them
    // the walk stops and the focus stays.
    for (int step = 0; step < controls; ++step) {
        if (target >= positions) return;  // only controls without a position there: no match
        QWidget* w = order.fields[target];
        if (!passedOver(w)) {
            w->setFocus(Qt::TabFocusReason);  // a line edit selects its text, as with Tab
            return;
        }
        ++target;
        if (target >= controls) target = 0;
    }
}

int32_t GetByteLength(const QString& text) { return cp932::byteLength(text); }

int32_t GetByteLength(const Value& text)
{
    if (text.isNull()) return 0;
    return cp932::byteLength(vb::CStr(text));
}

bool CheckTextByteLength(QLineEdit* box)
{
    const int max = MaxLength(box);
    if (max == 0) {
        ShowErrorMessage(QStringLiteral("最大文字数の指定が０です。"));
        return false;
    }
    const QString tag = Tag(box);
    if (tag.isEmpty()) {
        ShowErrorMessage(QStringLiteral("Tagプロパティが空白です。<") + box->objectName() + QStringLiteral(">"));
        return false;
    }
    if (GetByteLength(box->text()) > max) {
        ShowErrorMessage(tag + QStringLiteral("の文字数がオーバーしています。"));
        box->setFocus();
        return false;
    }
    return true;
}

bool CheckGridTextByteLength(SpreadGrid* grid, int col, int row)
{
    const QString caption = grid->GetText(col, 0);
    const int max = grid->MaxEditLenAt(col, row);
    if (max == 0) {
        ShowErrorMessage(QStringLiteral("最大文字数の指定が０です。"));
        return true;
    }
    if (GetByteLength(grid->GetText(col, row)) > max) {
        ShowErrorMessage(caption + QStringLiteral("(") + QString::number(row) +
                         QStringLiteral("行目)の文字数がオーバーしています。"));
        return false;
    }
    return true;
}

bool EnterMovesFocus(QWidget* form, QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & Qt::ShiftModifier)) {
        MoveFocusNext(form);
        e->accept();
        return true;
    }
    return false;
}

}  // namespace fendle
