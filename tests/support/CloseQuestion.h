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

#include <gtest/gtest.h>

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
        // waits for the asking form to come forward; the caller checks which window was active
        (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == form; }, kHangGuardMs);
        seen.activeAtTheBox = QApplication::activeWindow();
        seen.title = box.title;
        return vbNo;
    });
    seen.closed = main->windowHandle() && main->windowHandle()->close();
    MessageService::setHandler({});
    return seen;
}

// The close was refused after one question, asked on behalf of asking: that
// window was the active one at the box, and the box's title names it.
inline void ExpectAskedOnBehalfOf(const CloseQuestionSeen& seen, const QWidget* asking, const QString& askingTitle)
{
    EXPECT_FALSE(seen.closed);
    EXPECT_EQ(seen.asked, 1);
    EXPECT_EQ(seen.activeAtTheBox, asking)
        << "active at the question: " << (seen.activeAtTheBox ? seen.activeAtTheBox->objectName().toStdString() : std::string("none"));
    EXPECT_EQ(seen.title, askingTitle + QStringLiteral(" - 終了処理"));
}

}  // namespace fendle::test
