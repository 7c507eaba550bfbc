// The Tab order of a window is the order its controls are read in, however
// they were made: a form's rows of a grid layout row by row, left to right
// (the date and time rows made date, time, date, time are read start date,
// end date, start time, end time), a panel beside them (a list with its
// button below it) whole before the fields, the command buttons last; a
// hidden control keeps its place for when it shows. A tab widget is read
// at its tab bar, its page in front after it, and the last control leads
// back to the first past it; a multi-line box passes the focus on, never
// takes a tab character.

#include "platform/ui/TabOrder.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace fendle;

namespace {

// A window as the protocol windows move Tab: by the reading order.
class ReadWindow : public QWidget {
protected:
    bool focusNextPrevChild(bool next) override { return MoveFocusInReadingOrder(this, next) || QWidget::focusNextPrevChild(next); }
};

// The named controls of the window's focus chain that take the focus by
// Tab, the ring read from the control named from.
QStringList chainOf(QWidget* w, const QString& from)
{
    QStringList c;
    for (QWidget* x = w->nextInFocusChain(); x && x != w; x = x->nextInFocusChain())
        if ((x->focusPolicy() & Qt::TabFocus) && !x->objectName().startsWith(QLatin1String("qt_")) && !x->objectName().isEmpty() &&
            !qobject_cast<QTabBar*>(x->parentWidget()))
            c << x->objectName();
    const qsizetype at = c.indexOf(from);
    return at < 0 ? c : c.mid(at) + c.mid(0, at);
}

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
    ReadWindow w;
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

    // The focus chain as made: the start time before the end date.
    EXPECT_EQ(chainOf(&w, QStringLiteral("date0")).mid(0, 3), (QStringList{QStringLiteral("date0"), QStringLiteral("time0"), QStringLiteral("date1")}))
        << "Qt's own order is the order the controls were made";

    SetReadingTabOrder(&w);
    EXPECT_EQ(chainOf(&w, QStringLiteral("list")), (QStringList{QStringLiteral("list"), QStringLiteral("add"), QStringLiteral("date0"), QStringLiteral("date1"),
                                        QStringLiteral("time0"), QStringLiteral("time1"), QStringLiteral("note"), QStringLiteral("hidden"),
                                        QStringLiteral("save"), QStringLiteral("exit")}))
        << "the focus chain (Enter's move) reads the same";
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

TEST(TabOrder, ATabPageIsReadAfterItsTabsAndAMultiLineBoxPassesTabOn)
{
    ReadWindow w;
    auto* root = new QVBoxLayout(&w);
    auto* exit = new QPushButton(QStringLiteral("終了"), &w);
    exit->setObjectName(QStringLiteral("exit"));
    auto* list = new QLineEdit(&w);
    list->setObjectName(QStringLiteral("list"));
    root->addWidget(list);
    auto* tabs = new QTabWidget(&w);
    tabs->setObjectName(QStringLiteral("tabs"));
    auto* page = new QWidget(tabs);
    auto* pageLayout = new QVBoxLayout(page);
    auto* first = new QLineEdit(page);
    first->setObjectName(QStringLiteral("first"));
    auto* note = new QPlainTextEdit(page);
    note->setObjectName(QStringLiteral("note"));
    pageLayout->addWidget(first);
    pageLayout->addWidget(note);
    tabs->addTab(page, QStringLiteral("地区"));
    tabs->addTab(new QWidget(tabs), QStringLiteral("環境"));
    root->addWidget(tabs);
    root->addWidget(exit);
    w.show();
    ASSERT_TRUE(test::WaitExposed(&w));
    w.activateWindow();
    ASSERT_TRUE(test::WaitActive(&w));
    SetReadingTabOrder(&w);
    QStringList names;
    for (QWidget* c : ReadingOrder(&w)) names << c->objectName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("list"), QStringLiteral("tabs"), QStringLiteral("first"), QStringLiteral("note"),
                                  QStringLiteral("exit")}))
        << "the tab widget stands for its tab bar";
    // the whole round, from the last control back to the first past the tab widget
    tabs->tabBar()->setObjectName(QStringLiteral("bar"));
    EXPECT_EQ(chainOf(&w, QStringLiteral("list")), (QStringList{QStringLiteral("list"), QStringLiteral("bar"), QStringLiteral("first"),
                                                               QStringLiteral("note"), QStringLiteral("exit"), QStringLiteral("tabs")}))
        << "the focus chain keeps every control, the tab widget standing for its bar";
    EXPECT_EQ(tabWalk(&w, list, 5), (QStringList{QStringLiteral("bar"), QStringLiteral("first"), QStringLiteral("note"), QStringLiteral("exit"),
                                                 QStringLiteral("list")}));
    note->setFocus();
    QTest::keyClick(note, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), exit);
    EXPECT_EQ(note->toPlainText(), QString()) << "the multi-line box took no tab character";
}
