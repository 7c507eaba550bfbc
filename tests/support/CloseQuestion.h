#pragma once
// The main window closed by its title bar while a window holds a change: a
// person goes to the main window first (it becomes the active window), then
// closes it; the question that comes is answered No. What the test looks at:
// whether the close went through, how many questions came, the window active
// when the question was asked (given time, bounded by the hang guard, to
// become the asking one) and the question's title.

#include "platform/ui/MessageService.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace fendle::test {

struct CloseQuestionSeen {
    bool closed = false;
    int asked = 0;
    QWidget* activeAtTheBox = nullptr;
    QString title;
};

// asking: the window whose question is awaited in front.
inline CloseQuestionSeen CloseMainAnsweringNo(QWidget* main, QWidget* asking)
{
    CloseQuestionSeen seen;
    main->activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == main; }, kHangGuardMs)) return seen;
    const QPointer<QWidget> form(asking);
    MessageService::setHandler([&](const MessageBoxCall& box) {
        ++seen.asked;
        QTest::qWaitFor([&] { return QApplication::activeWindow() == form; }, kHangGuardMs);
        seen.activeAtTheBox = QApplication::activeWindow();
        seen.title = box.title;
        return vbNo;
    });
    seen.closed = main->windowHandle() && main->windowHandle()->close();
    MessageService::setHandler({});
    return seen;
}

}  // namespace fendle::test
