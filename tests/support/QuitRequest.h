#pragma once
// Asking the application to end as QApplication::quit and the session
// manager's end of the session do. QApplication::quit itself does nothing
// outside the event loop, which a test does not run; what it delivers is the
// quit event to the application, which whatever refuses the end ignores.

#include <QCoreApplication>
#include <QEvent>

namespace fendle::test {

// Delivers the quit event; true when nothing refused it.
inline bool DeliverQuit()
{
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    return quit.isAccepted();
}

}  // namespace fendle::test
