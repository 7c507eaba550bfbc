#pragma once
// Typing as a person does: key presses sent to the widget that has the focus
// at each character, and a grid cell typed into and left.

#include "platform/ui/SpreadGrid.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

namespace fendle::test {

// Key presses of every character of text, each sent to the widget that has
// the focus then (w before any has it); kana and kanji arrive as typed text.
inline void TypeText(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        if (c.unicode() < 0x80 && c.isLetterOrNumber())
            QTest::keyClick(target, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Makes the cell active, types text into it and ends the edit.
inline void TypeCell(SpreadGrid* grid, int col, int row, const QString& text)
{
    grid->SetActiveCell(col, row);
    grid->activateWindow();
    grid->setFocus();
    TypeText(grid->viewport(), text);
    grid->SetEditMode(false);
    QApplication::processEvents();
}

}  // namespace fendle::test
