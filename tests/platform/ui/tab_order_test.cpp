// The Tab order of a window is the order its controls are read in, however
// they were made: a form's rows of a grid layout row by row, left to right
// (the date and time rows made date, time, date, time are read start date,
// end date, start time, end time), a panel beside them (a list with its
// button below it) whole before the fields, the command buttons last; a
// hidden control keeps its place for when it shows.

#include "platform/ui/TabOrder.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace fendle;

namespace {

QStringList tabWalk(QWidget* window, QWidget* from, int presses)
{
    QStringList seen;
    from->setFocus();
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("-"));
    }
    (void)window;
    return seen;
}

}  // namespace

TEST(TabOrder, ControlsAreTabbedInTheOrderTheyAreRead)
{
    QWidget w;
    auto* root = new QVBoxLayout(&w);
    auto* body = new QHBoxLayout;
    root->addLayout(body);
    // The command buttons are made first, as the round forms made them.
    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(QStringLiteral("保存"), &w);
    save->setObjectName(QStringLiteral("save"));
    auto* exit = new QPushButton(QStringLiteral("終了"), &w);
    exit->setObjectName(QStringLiteral("exit"));
    buttons->addWidget(save);
    buttons->addWidget(exit);
    // A panel: the unit list and its button below it.
    auto* panel = new QVBoxLayout;
    auto* list = new QListWidget(&w);
    list->setObjectName(QStringLiteral("list"));
    auto* add = new QPushButton(QStringLiteral("追加"), &w);
    add->setObjectName(QStringLiteral("add"));
    panel->addWidget(list);
    panel->addWidget(add);
    body->addLayout(panel);
    // The fields: the date and time rows made date, time, date, time.
    auto* fields = new QGridLayout;
    QLineEdit* boxes[4];
    const char* names[4] = {"date0", "time0", "date1", "time1"};
    for (int i = 0; i < 4; ++i) {
        boxes[i] = new QLineEdit(&w);
        boxes[i]->setObjectName(QString::fromLatin1(names[i]));
    }
    fields->addWidget(new QLabel(QStringLiteral("調査年月日"), &w), 0, 0);
    fields->addWidget(boxes[0], 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("～"), &w), 0, 2);
    fields->addWidget(boxes[2], 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("調査時刻"), &w), 1, 0);
    fields->addWidget(boxes[1], 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("～"), &w), 1, 2);
    fields->addWidget(boxes[3], 1, 3);
    auto* note = new QLineEdit(&w);
    note->setObjectName(QStringLiteral("note"));
    fields->addWidget(note, 2, 1, 1, 3);
    auto* hidden = new QLineEdit(&w);
    hidden->setObjectName(QStringLiteral("hidden"));
    fields->addWidget(hidden, 3, 1);
    hidden->hide();
    body->addLayout(fields);
    root->addLayout(buttons);
    w.show();
    ASSERT_TRUE(test::WaitExposed(&w));
    w.activateWindow();
    ASSERT_TRUE(test::WaitActive(&w));

    // As made, Tab goes from the start time to the end date.
    EXPECT_EQ(tabWalk(&w, boxes[1], 1), QStringList{QStringLiteral("date1")}) << "Qt's own order is the order the controls were made";

    SetReadingTabOrder(&w);
    const QStringList read = {QStringLiteral("add"),   QStringLiteral("date0"), QStringLiteral("date1"), QStringLiteral("time0"),
                              QStringLiteral("time1"), QStringLiteral("note"),  QStringLiteral("save"),  QStringLiteral("exit"),
                              QStringLiteral("list")};
    EXPECT_EQ(tabWalk(&w, list, 9), read);
    QStringList names1;
    for (QWidget* c : ReadingOrder(&w)) names1 << c->objectName();
    EXPECT_EQ(names1, (QStringList{QStringLiteral("list"), QStringLiteral("add"), QStringLiteral("date0"), QStringLiteral("date1"),
                                   QStringLiteral("time0"), QStringLiteral("time1"), QStringLiteral("note"), QStringLiteral("hidden"),
                                   QStringLiteral("save"), QStringLiteral("exit")}))
        << "the hidden box keeps its place";
    // Shown later, the hidden box is reached in its place.
    hidden->show();
    QApplication::processEvents();
    EXPECT_EQ(tabWalk(&w, note, 2), (QStringList{QStringLiteral("hidden"), QStringLiteral("save")}));
}
