#pragma once
// The boxes of a window that Enter moves through, as the Enter sweeps see
// them: the offscreen one (tests/integration/enter_key_test.cpp) and the
// real-key sweep of the window stage (tests/display/real_keys_test.cpp).

#include "platform/ui/SpreadGrid.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace fendle::test {

// The boxes of a window a person types or chooses in, outside its grids, in
// the order built: line edits (not those inside a list or a spin box), lists
// and spin boxes that are shown, enabled and reached by Tab.
inline QList<QWidget*> EnterBoxes(QWidget* w)
{
    QList<QWidget*> boxes;
    for (QWidget* b : w->findChildren<QWidget*>()) {
        const bool line = qobject_cast<QLineEdit*>(b) && !qobject_cast<QComboBox*>(b->parentWidget()) &&
                          !qobject_cast<QAbstractSpinBox*>(b->parentWidget());
        if (!line && !qobject_cast<QComboBox*>(b) && !qobject_cast<QAbstractSpinBox*>(b)) continue;
        bool inGrid = false;
        for (QWidget* p = b->parentWidget(); p && p != w; p = p->parentWidget())
            if (qobject_cast<SpreadGrid*>(p)) inGrid = true;
        if (inGrid || !b->isVisible() || !b->isEnabled() || !(b->focusPolicy() & Qt::TabFocus)) continue;
        if (auto* e = qobject_cast<QLineEdit*>(b); e && e->isReadOnly()) continue;
        boxes << b;
    }
    return boxes;
}

// What each box of the window shows.
inline QStringList BoxValues(const QList<QWidget*>& boxes)
{
    QStringList v;
    for (QWidget* b : boxes) {
        if (auto* e = qobject_cast<QLineEdit*>(b)) v << e->text();
        else if (auto* c = qobject_cast<QComboBox*>(b)) v << QString::number(c->currentIndex()) + u':' + c->currentText();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(b)) v << s->text();
    }
    return v;
}

// The box of boxes that holds the focus (a part of it counts as the box);
// nullptr when the focus is elsewhere.
inline QWidget* FocusedBox(const QList<QWidget*>& boxes)
{
    for (QWidget* f = QApplication::focusWidget(); f; f = f->parentWidget())
        if (boxes.contains(f)) return f;
    return nullptr;
}

// The name prefixes of the survey groups' windows: in each group some box
// of its windows moves the focus on Enter (the plankton's in the dam
// edition only).
inline QStringList EnterGroupPrefixes(bool dam)
{
    QStringList prefixes = {QStringLiteral("Gyo_"), QStringLiteral("Tei_"), QStringLiteral("Syo_"),
                            QStringLiteral("Cho_"), QStringLiteral("Ryo_"), QStringLiteral("Kon_")};
    if (dam) prefixes << QStringLiteral("Ptn_");
    return prefixes;
}

}  // namespace fendle::test
