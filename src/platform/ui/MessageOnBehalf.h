#pragma once
// Message boxes asked on behalf of a window that is not the one the user
// works in (a window asked its close question when the program ends).

#include <QPointer>
#include <QWidget>

namespace fendle {

// While one lives, the boxes shown (MessageService) ask on behalf of window:
// before each box the window comes to the front, raised and made the active
// window, the box stands above it, and the box's title names it,
// "<window title> - <box title>". They nest; the innermost counts.
class MessageOnBehalf {
public:
    explicit MessageOnBehalf(QWidget* window);
    ~MessageOnBehalf();
    MessageOnBehalf(const MessageOnBehalf&) = delete;
    MessageOnBehalf& operator=(const MessageOnBehalf&) = delete;

    // The window the boxes ask for now; null for none.
    static QWidget* Current();

private:
    QPointer<QWidget> previous_;
};

}  // namespace fendle
