#pragma once
// Answers a modal window as a person does: a timer waits until a window of
// the wanted type is the active modal widget and then runs the answer on it,
// inside the window's own event loop.

#include <QApplication>
#include <QTimer>
#include <functional>

namespace fendle::test {

// Runs fn on the first modal window of type T once it is shown.
template <class T>
void OnModal(std::function<void(T*)> fn)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, fn] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            fn(w);
        }
    });
    timer->start();
}

}  // namespace fendle::test
