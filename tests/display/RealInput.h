#pragma once
// A person's clicks and keys on the window stage: the pointer moved and its
// button pressed by the X server (XTEST), keys pressed there too, each
// waited for (hang guard only) until the application has had its release.
// The window clicked into is given the X input focus first, as a click on
// it does.

#include "display/XStage.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace fendle::test {

class RealInput : public QObject {
public:
    RealInput() { qApp->installEventFilter(this); }
    ~RealInput() override { qApp->removeEventFilter(this); }

    // The window in front with the X input focus, active in the application.
    static bool Activate(QWidget* window)
    {
        window = window->window();
        if (!xstage::FocusWindow(window->winId())) return false;
        window->activateWindow();
        return WaitActive(window);
    }
    // A left click at a point of a widget.
    bool click(QWidget* w, const QPoint& at)
    {
        const QPoint global = w->mapToGlobal(at);
        mouseReleased_ = false;
        if (!xstage::ClickAt(global.x(), global.y())) return false;
        if (!QTest::qWaitFor([this] { return mouseReleased_; }, kHangGuardMs)) return false;
        QApplication::processEvents();
        return true;
    }
    // One key, or one key with Control held.
    bool press(xstage::Key key, bool control = false)
    {
        keyReleased_ = false;
        awaited_ = control ? int(Qt::Key_Control) : qtKey(key);
        if (!(control ? xstage::PressKeyWithControl(key) : xstage::PressKey(key))) return false;
        if (!QTest::qWaitFor([this] { return keyReleased_; }, kHangGuardMs)) return false;
        QApplication::processEvents();
        return true;
    }
    // The keys of a text of digits, the point and the letters e and x;
    // "\x7f" is the Delete key, "\b" Backspace. False when a character has
    // no key here or a key never came back.
    bool type(const QString& text)
    {
        static const xstage::Key digits[] = {xstage::Key::Digit0, xstage::Key::Digit1, xstage::Key::Digit2, xstage::Key::Digit3, xstage::Key::Digit4,
                                             xstage::Key::Digit5, xstage::Key::Digit6, xstage::Key::Digit7, xstage::Key::Digit8, xstage::Key::Digit9};
        for (QChar c : text) {
            xstage::Key key;
            switch (c.unicode()) {
            case u'0': case u'1': case u'2': case u'3': case u'4': case u'5': case u'6': case u'7': case u'8': case u'9':
                key = digits[c.unicode() - u'0'];
                break;
            case u'.': key = xstage::Key::Period; break;
            case u'\b': key = xstage::Key::Backspace; break;
            case u'e': key = xstage::Key::LetterE; break;
            case u'x': key = xstage::Key::LetterX; break;
            case 0x7f: key = xstage::Key::Delete; break;
            default: return false;
            }
            if (!press(key)) return false;
        }
        return true;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Each event reaches the window first, then its widgets: the first counts.
        if (e->spontaneous() && o->isWidgetType()) {
            if (e->type() == QEvent::MouseButtonRelease) mouseReleased_ = true;
            if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == awaited_) keyReleased_ = true;
        }
        return false;
    }

private:
    static int qtKey(xstage::Key key)
    {
        switch (key) {
        case xstage::Key::Delete:
        case xstage::Key::KeypadDelete: return Qt::Key_Delete;
        case xstage::Key::Return: return Qt::Key_Return;
        case xstage::Key::KeypadEnter: return Qt::Key_Enter;
        case xstage::Key::Tab: return Qt::Key_Tab;
        case xstage::Key::Backspace: return Qt::Key_Backspace;
        case xstage::Key::Period: return Qt::Key_Period;
        case xstage::Key::Digit0: return Qt::Key_0;
        case xstage::Key::Digit1: return Qt::Key_1;
        case xstage::Key::Digit2: return Qt::Key_2;
        case xstage::Key::Digit3: return Qt::Key_3;
        case xstage::Key::Digit4: return Qt::Key_4;
        case xstage::Key::Digit5: return Qt::Key_5;
        case xstage::Key::Digit6: return Qt::Key_6;
        case xstage::Key::Digit7: return Qt::Key_7;
        case xstage::Key::Digit8: return Qt::Key_8;
        case xstage::Key::Digit9: return Qt::Key_9;
        case xstage::Key::LetterE: return Qt::Key_E;
        case xstage::Key::LetterV: return Qt::Key_V;
        case xstage::Key::LetterX: return Qt::Key_X;
        }
        return 0;
    }
    bool mouseReleased_ = false, keyReleased_ = false;
    int awaited_ = 0;
};

}  // namespace fendle::test
