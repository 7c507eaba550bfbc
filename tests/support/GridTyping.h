#pragma once
// Typing as a person does: key presses sent to the widget that has the focus
// at each character, and a grid cell typed into and left.

#include "platform/ui/SpreadGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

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

// Gives a box the focus, types text over its content and leaves it.
inline void TypeBox(QWidget* box, const QString& text)
{
    box->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(box)) e->selectAll();
    if (auto* e = qobject_cast<QPlainTextEdit*>(box)) e->selectAll();
    TypeText(box, text);
    box->clearFocus();
    QApplication::processEvents();
}

// Types into a multi-line box as a person does, over its whole text; "\n"
// is Shift+Enter, the line break of the box.
inline void TypeNote(QWidget* box, const QString& text)
{
    box->setFocus();
    if (auto* e = qobject_cast<QPlainTextEdit*>(box)) e->selectAll();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return, Qt::ShiftModifier);
        TypeText(box, lines[i]);
    }
    box->clearFocus();
    QApplication::processEvents();
}

// Gives a box the focus, deletes its whole text with the Delete key and leaves it.
inline void ClearBox(QLineEdit* box)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    box->clearFocus();
    QApplication::processEvents();
}

// Empties a grid cell as a person does: the cell chosen, the Delete key.
inline void ClearCell(SpreadGrid* g, int col, int row)
{
    g->SetActiveCell(col, row);
    g->activateWindow();
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Delete);
    QApplication::processEvents();
}

// Picks entry `index` of a combo cell as its drop-down does: the choice,
// then the cell's Change (and, with selChange, ComboSelChange before it).
inline void ChooseCell(SpreadGrid* g, int col, int row, int index, bool selChange = false)
{
    g->SetActiveCell(col, row);
    g->SetCol(col);
    g->SetRow(row);
    g->SetTypeComboBoxCurSel(index);
    if (selChange) Q_EMIT g->ComboSelChange(col, row);
    Q_EMIT g->Change(col, row);
    QApplication::processEvents();
}

// A right click on a cell, as the user gives it; the menu it opened (the
// first shown menu of the grid's window), or null.
inline QMenu* RightClickCell(SpreadGrid* grid, int col, int row)
{
    const QPoint at = grid->visualRect(grid->model()->index(row - 1, col - 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, at);
    QApplication::processEvents();
    for (QMenu* m : grid->window()->findChildren<QMenu*>())
        if (m->isVisible()) return m;
    return nullptr;
}

// The shown action of a menu with that text, or null.
inline QAction* MenuAction(QMenu* menu, const QString& text)
{
    if (!menu) return nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == text && a->isVisible()) return a;
    return nullptr;
}

// Presses 保存 as a person does: the button has to be enabled. True when the
// form wrote its rows: a save that went through greys 保存 out again, one
// that stopped at a message leaves it enabled.
inline bool PressSaveButton(QAbstractButton* save)
{
    EXPECT_TRUE(save->isEnabled()) << "保存 is greyed out";
    if (!save->isEnabled()) return false;
    QTest::mouseClick(save, Qt::LeftButton);
    QApplication::processEvents();
    return !save->isEnabled();
}

}  // namespace fendle::test
