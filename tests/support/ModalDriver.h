#pragma once
// Answers a modal window as a person does: a timer waits until a window of
// the wanted type is the active modal widget and then runs the answer on it,
// inside the window's own event loop. A hang guard ends the wait: a window of
// the wanted type that never comes (or a modal window of another type that
// waits for an answer nobody gives) fails the test instead of holding it.

#include "support/TestEnv.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <gtest/gtest.h>

namespace fendle::test {

// Runs fn on the first modal window of type T once it is shown. When none
// comes within kHangGuardMs the test fails and the modal window open then
// (if any) is closed, so that its event loop returns.
template <class T>
void OnModal(std::function<void(T*)> fn)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto* guard = new QTimer(timer);  // goes with the timer once fn has run
    guard->setSingleShot(true);
    guard->setInterval(kHangGuardMs);
    QObject::connect(timer, &QTimer::timeout, [timer, fn] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            fn(w);
        }
    });
    QObject::connect(guard, &QTimer::timeout, [timer] {
        timer->stop();
        timer->deleteLater();
        QWidget* other = QApplication::activeModalWidget();
        ADD_FAILURE() << "no modal window of the wanted type within " << kHangGuardMs << " ms"
                      << (other ? std::string(" (another one waits: ") + other->metaObject()->className() + ")" : std::string());
        if (other) other->close();
    });
    timer->start();
    guard->start();
}

}  // namespace fendle::test
