#pragma once
// Asking the application to end as QApplication::quit and the session
// manager's end of the session do. QApplication::quit itself does nothing
// outside the event loop, which a test does not run; what it delivers is the
// quit event to the application, which whatever refuses the end ignores.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace fendle::test {

// Delivers the quit event; true when nothing refused it.
inline bool DeliverQuit()
{
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    return quit.isAccepted();
}

// The application's own end, as far as a test can let it come: made before
// the program's window (an application's event filters see an event in the
// reverse order of their installation, so the program's refusal comes first),
// it counts every quit event the program let through and ends it there, where
// the application would end its event loops (QCoreApplication::exit), which
// would make every later wait of the test program return at once.
class QuitSink : public QObject {
public:
    QuitSink() { QCoreApplication::instance()->installEventFilter(this); }
    ~QuitSink() override
    {
        if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    }
    // Quit events that reached the application.
    int reached() const { return reached_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != QCoreApplication::instance() || e->type() != QEvent::Quit) return false;
        ++reached_;
        return true;
    }

private:
    int reached_ = 0;
};

}  // namespace fendle::test
