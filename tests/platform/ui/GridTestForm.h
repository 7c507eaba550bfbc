#pragma once
// A small entry form as the real ones are built: a grid with a text column
// limited in bytes, a number column, a combo column, a date column and a
// multi-line remarks column, plus the two row-move buttons.

#include "platform/ui/SpreadGrid.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace fendle::test {

class GridTestForm : public QWidget {
public:
    GridTestForm()
    {
        setObjectName(QStringLiteral("GridTestForm"));
        setWindowTitle(QStringLiteral("グリッド試験"));
        auto* lay = new QVBoxLayout(this);
        name = new QLineEdit(this);
        name->setObjectName(QStringLiteral("Text1"));
        lay->addWidget(name);
        grid = new SpreadGrid(this);
        grid->setObjectName(QStringLiteral("SS1"));
        lay->addWidget(grid);
        up = new QPushButton(QStringLiteral("上へ\n移動"), this);
        down = new QPushButton(QStringLiteral("下へ\n移動"), this);
        lay->addWidget(up);
        lay->addWidget(down);

        grid->SetMaxCols(5);
        grid->SetMaxRows(6);
        const QStringList heads = {QStringLiteral("和名"), QStringLiteral("個体数"), QStringLiteral("生活型"),
                                   QStringLiteral("採集日"), QStringLiteral("備考")};
        for (int c = 1; c <= 5; ++c) grid->SetText(c, 0, heads[c - 1]);
        grid->SetRow(-1);
        grid->SetCol(1);
        grid->SetTypeMaxEditLen(10);
        grid->SetCol(2);
        grid->SetCellType(CellTypeInteger);
        grid->SetTypeNumberMin(0);
        grid->SetTypeNumberMax(99999);
        grid->SetCol(3);
        grid->SetCellType(CellTypeComboBox);
        grid->SetTypeComboBoxList(QStringLiteral("回遊魚\t純淡水魚\t汽水・海水魚\t"));
        grid->SetCol(4);
        grid->SetCellType(CellTypeDate);
        grid->SetTypeDateMin(QStringLiteral("20160401"));
        grid->SetTypeDateMax(QStringLiteral("20170331"));
        grid->SetCol(5);
        grid->SetTypeEditMultiLine(true);
        grid->SetTypeMaxEditLen(50);
        grid->SetColWidth(1, 14);
        grid->SetColWidth(5, 20);
        resize(640, 360);
    }

    // Shows the form and waits until it takes input.
    void showActive()
    {
        show();
        activateWindow();
        (void)fendle::test::WaitActive(this);
        grid->setFocus();
    }

    SpreadGrid* grid;
    QLineEdit* name;
    QPushButton* up;
    QPushButton* down;
};

// Key presses with their text to whatever has the focus (the grid or its editor).
inline void typeInto(QWidget* fallback, const QString& text)
{
    for (QChar ch : text) {
        QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

inline void keyToFocus(QWidget* fallback, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
    QTest::keyClick(w, key, mods);
}

}  // namespace fendle::test
