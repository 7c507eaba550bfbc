#include "foundation/FocusMove.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace fendle;

namespace {

// Enter in a field moves on, as the entry forms do with key preview.
class EnterMovesOn : public QObject {
public:
    explicit EnterMovesOn(QWidget* form) : form_(form) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::ShiftModifier)) {
                MoveFocusNext(form_);
                return true;  // the Enter character is dropped
            }
        }
        return false;
    }

private:
    QWidget* form_;
};

// Tab positions: 0 the save button, 1-3 text boxes, 4 a check box, 5 a grid.
struct FocusForm : QWidget {
    explicit FocusForm(int untabbed)
    {
        auto* lay = new QVBoxLayout(this);
        save = new QPushButton(QStringLiteral("保存"), this);
        for (int i = 0; i < 3; ++i) {
            text[i] = new QLineEdit(this);
            text[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        }
        check = new QCheckBox(QStringLiteral("写真"), this);
        grid = new SpreadGrid(this);
        picture = new QLabel(this);
        lay->addWidget(save);
        for (auto* t : text) lay->addWidget(t);
        lay->addWidget(check);
        lay->addWidget(grid);
        lay->addWidget(picture);
        SetFormTabOrder(this, {save, text[0], text[1], text[2], check, grid}, untabbed);
        filter = new EnterMovesOn(this);
        for (auto* t : text) t->installEventFilter(filter);
        check->installEventFilter(filter);
        show();
        activateWindow();
        (void)fendle::test::WaitActive(this);
    }
    QPushButton* save;
    QLineEdit* text[3];
    QCheckBox* check;
    SpreadGrid* grid;
    QLabel* picture;
    EnterMovesOn* filter;
};

}  // namespace

TEST(FocusMove, EnterWalksTheTabOrderAndSelectsTheText)
{
    FocusForm f(0);
    f.text[1]->setText(QStringLiteral("魚類"));
    f.text[0]->setFocus();
    QTest::keyClick(f.text[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.text[1]);
    EXPECT_EQ(f.text[1]->selectedText(), QStringLiteral("魚類"));
    EXPECT_EQ(f.text[0]->text(), QString()) << "the Enter character is dropped";
}

TEST(FocusMove, HighestPositionWrapsPastTheButtonOnlyWithoutUntabbedControls)
{
    {
        FocusForm f(0);
        f.check->setFocus();
        // after the check box comes the grid (passed over), then the wrap to
        // position 0, the button (passed over), then the first text box
        QTest::keyClick(f.check, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.text[0]);
    }
    {
        FocusForm f(2);  // a picture and a menu without a tab position
        f.check->setFocus();
        QTest::keyClick(f.check, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.check) << "the focus stays";
    }
}

TEST(FocusMove, DisabledAndHiddenFieldsArePassedOver)
{
    FocusForm f(0);
    f.text[1]->setEnabled(false);
    f.text[0]->setFocus();
    QTest::keyClick(f.text[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.text[2]);
    f.check->setVisible(false);
    QTest::keyClick(f.text[2], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.text[0]);
}

TEST(FocusMove, TheWalkEndsWhenEveryPositionIsPassedOver)
{
    FocusForm f(0);
    for (auto* t : f.text) t->setEnabled(false);
    f.check->setEnabled(false);
    f.grid->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), f.grid);
    // every position is a button, a grid or disabled: one pass, then the focus stays
    MoveFocusNext(&f);
    EXPECT_EQ(QApplication::focusWidget(), f.grid);
}

