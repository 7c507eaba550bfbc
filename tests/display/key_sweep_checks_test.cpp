// The real-key sweep's checks (KeySweep.h) over small windows made for
// them, on the stage's display, with real presses: each check finds the
// fault it names, by widget, and nothing where the window does what the
// made-up key, the tables and the Enter reference say.
//  - a press that reaches another widget than the one given the focus (a
//    button holding the keyboard, as an open popup does);
//  - a real key whose key, text or keypad flag differ from its emulation
//    (the watch held to an emulation that mixes the keys up);
//  - a Delete that empties a list or cell the table does not name, or keeps
//    one it names, and a Delete that does otherwise with its real text;
//  - a real Return that moves the focus, changes a box or shows a message
//    box where Return without text does not.

#include "display/KeySweep.h"
#include "display/StageFixture.h"
#include "display/XStage.h"
#include "platform/ui/MessageService.h"
#include "support/ScriptedMessages.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace fendle::test {
namespace {

// Does something on a key press a widget gets (then lets the widget have it).
class OnKey : public QObject {
public:
    OnKey(QWidget* w, std::function<void(QKeyEvent*)> act) : QObject(w), act_(std::move(act)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) act_(static_cast<QKeyEvent*>(e));
        return false;
    }

private:
    std::function<void(QKeyEvent*)> act_;
};

class KeySweepChecksTest : public StageSelfTest {
protected:
    void show()
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(WaitActive(window.get()));
    }
    QComboBox* list(const char* name, int y)
    {
        auto* c = new QComboBox(window.get());
        c->setObjectName(QString::fromLatin1(name));
        c->addItems({QStringLiteral("左岸"), QStringLiteral("右岸"), QStringLiteral("中央")});
        c->setGeometry(10, y, 200, 28);
        return c;
    }
    QLineEdit* box(const char* name, int y)
    {
        auto* e = new QLineEdit(window.get());
        e->setObjectName(QString::fromLatin1(name));
        e->setGeometry(10, y, 200, 28);
        return e;
    }
    ScriptedMessages boxes;
};

// A button holding the keyboard (as an open popup holds it) has the real
// Delete meant for the drop-down with the focus; let go, the press reaches
// the drop-down.
TEST_F(KeySweepChecksTest, APressThatReachesAnotherWidgetIsAFinding)
{
    list("Combo1", 10);
    auto* button = new QPushButton(QStringLiteral("終了"), window.get());
    button->setObjectName(QStringLiteral("Command1"));
    button->setGeometry(10, 60, 100, 30);
    show();
    button->grabKeyboard();
    {
        KeyWatch keys;
        KeySweep sweep(keys, boxes, {}, {});
        sweep.sweep(QStringLiteral("Tst_Keys"), window.get());
        EXPECT_EQ(text(sweep.findingsOf(QStringLiteral("Tst_Keys"))), "Combo1: a real Delete went to Command1");
        EXPECT_EQ(sweep.lists, 0);
    }
    button->releaseKeyboard();
    KeyWatch keys;
    KeySweep sweep(keys, boxes, {}, {});
    sweep.sweep(QStringLiteral("Tst_Keys"), window.get());
    EXPECT_TRUE(sweep.findings().empty()) << text(sweep.findingsOf(QStringLiteral("Tst_Keys")));
    EXPECT_EQ(sweep.lists, 1);
}

// The watch held to an emulation that gives the main Delete the keypad's
// press and Return the keypad's Enter finds each real press apart from it;
// held to the offscreen tests' emulation, nothing.
TEST_F(KeySweepChecksTest, ARealKeyThatCarriesOtherThanItsEmulationIsAFinding)
{
    QLineEdit* e = box("txtKeys", 10);
    show();
    const auto mixedUp = [](xstage::Key key) {
        if (key == xstage::Key::Delete) return X11Press(X11Key::KeypadDelete);
        if (key == xstage::Key::Return) return X11Press(X11Key::KeypadEnter);
        return EmulatedPress(key);
    };
    KeyWatch wrong(mixedUp);
    for (const xstage::Key key : {xstage::Key::Delete, xstage::Key::Return, xstage::Key::Tab}) {
        ASSERT_TRUE(FocusOn(e));
        ASSERT_TRUE(wrong.press(key)) << xstage::KeyName(key).toStdString();
    }
    EXPECT_EQ(wrong.carriedAmissText().toStdString(),
              "Delete: no keypad flag, the emulation one\n"
              "  Delete: text \"\\x7f\", the emulation \"\"\n"
              "  Return: key 0x1000004, the emulation 0x1000005\n"
              "  Return: no keypad flag, the emulation one");
    KeyWatch right;
    for (const xstage::Key key : {xstage::Key::Delete, xstage::Key::Return, xstage::Key::Tab}) {
        ASSERT_TRUE(FocusOn(e));
        ASSERT_TRUE(right.press(key)) << xstage::KeyName(key).toStdString();
    }
    EXPECT_TRUE(right.carriedAmiss().empty()) << right.carriedAmissText().toStdString();
}

// Drop-downs and list cells against the tables of what Delete empties: one
// the table names that keeps its choice, one it does not name that the
// window empties, and one that a Delete without text empties but the real
// Delete (its text "\x7f") does not. Out of the tables, only the last is a
// finding.
TEST_F(KeySweepChecksTest, ADeleteThatDisagreesWithTheTablesIsAFinding)
{
    list("Combo1", 10);
    QComboBox* emptied = list("Combo2", 50);
    new OnKey(emptied, [emptied](QKeyEvent* k) {
        if (k->key() == Qt::Key_Delete) emptied->setCurrentIndex(-1);
    });
    QComboBox* textless = list("Combo3", 90);
    new OnKey(textless, [textless](QKeyEvent* k) {
        if (k->key() == Qt::Key_Delete && k->text().isEmpty()) textless->setCurrentIndex(-1);
    });
    auto* g = new SpreadGrid(window.get());
    g->setObjectName(QStringLiteral("SS1"));
    g->SetMaxCols(2);
    g->SetMaxRows(2);
    g->SetHeaderText(0, 1, QStringLiteral("天候"));
    g->SetHeaderText(0, 2, QStringLiteral("風の状況"));
    for (int col = 1; col <= 2; ++col) {
        g->SetCol(col);
        g->SetRow(1);
        g->SetCellType(CellTypeComboBox);
        g->SetTypeComboBoxList(QStringLiteral("晴\t曇\t雨"));
    }
    // The form empties the second column's cell on Delete (its key code 46).
    QObject::connect(g, &SpreadGrid::KeyDown, g, [g](int& keyCode, int) {
        if (keyCode != 46 || g->ActiveCol() != 2) return;
        g->SetCol(2);
        g->SetRow(g->ActiveRow());
        g->SetTypeComboBoxCurSel(-1);
        keyCode = 0;
    });
    g->setGeometry(250, 10, 300, 150);
    show();
    const QString name = QStringLiteral("Tst_Delete");
    KeyWatch keys;
    KeySweep sweep(keys, boxes, {name + QStringLiteral(" Combo1")}, {name + QStringLiteral(" SS1:天候")});
    sweep.sweep(name, window.get());
    EXPECT_EQ(sweep.lists, 3);
    EXPECT_EQ(sweep.cells, 2);
    EXPECT_EQ(text(sweep.findingsOf(name)),
              "Combo1: a real Delete keeps it, the table of lists a form empties says it empties\n"
              "Combo2: a real Delete empties it, the table of lists a form empties says it keeps\n"
              "Combo3: the made-up Delete empties it, a real Delete (text \"\\x7f\") keeps it\n"
              "SS1 column 1 (天候): a real Delete keeps the cell, the table of cells a form empties says it empties\n"
              "SS1 column 2 (風の状況): a real Delete empties the cell, the table of cells a form empties says it keeps");
    // A window out of the tables (a shared sheet) is held to the made-up key only.
    KeySweep untabled(keys, boxes, {name + QStringLiteral(" Combo1")}, {name + QStringLiteral(" SS1:天候")}, {name});
    untabled.sweep(name, window.get());
    EXPECT_EQ(text(untabled.findingsOf(name)), "Combo3: the made-up Delete empties it, a real Delete (text \"\\x7f\") keeps it");
    EXPECT_TRUE(keys.carriedAmiss().empty()) << keys.carriedAmissText().toStdString();
}

// Boxes against the Enter reference, Return without text: a box a real
// Return ("\r") moves on from, one whose real Return changes what it shows,
// one whose real Return brings up a message box; a box that does with both
// what the other does is no finding.
TEST_F(KeySweepChecksTest, AReturnThatDisagreesWithTheEnterReferenceIsAFinding)
{
    QLineEdit* moves = box("Text1", 10);
    QLineEdit* writes = box("Text2", 50);
    QLineEdit* asks = box("Text3", 90);
    box("Text4", 130);
    const auto realReturn = [](QKeyEvent* k) { return k->key() == Qt::Key_Return && k->text() == QStringLiteral("\r"); };
    new OnKey(moves, [=](QKeyEvent* k) {
        if (realReturn(k)) writes->setFocus();
    });
    new OnKey(writes, [=](QKeyEvent* k) {
        if (realReturn(k)) writes->setText(writes->text() + u'1');
    });
    new OnKey(asks, [=](QKeyEvent* k) {
        if (realReturn(k)) MessageService::show(QStringLiteral("入力してください"), vbOKOnly, QStringLiteral("Tst_Return"));
    });
    show();
    const QString name = QStringLiteral("Tst_Return");
    KeyWatch keys;
    KeySweep sweep(keys, boxes, {}, {});
    sweep.sweep(name, window.get());
    EXPECT_EQ(sweep.returns, 4);
    EXPECT_EQ(text(sweep.findingsOf(name)),
              "Text1: the made-up Return goes to Text1, a real Return (text \"\\x0d\") to Text2\n"
              "Text2: a real Return changes what the boxes show\n"
              "Text3: a real Return shows 1 message boxes, Return without text 0");
    EXPECT_EQ(sweep.moved().count(name) ? sweep.moved().at(name) : 0, 1);
    EXPECT_TRUE(keys.carriedAmiss().empty()) << keys.carriedAmissText().toStdString();
}

}  // namespace
}  // namespace fendle::test
