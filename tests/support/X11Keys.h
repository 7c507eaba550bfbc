#pragma once
// Keys as the X server delivers them. A key press under X11 carries the text
// the keyboard map gives its key symbol: the main Delete key "\x7f", Return
// and the keypad's Enter "\r", Tab "\t", Backspace "\b", a digit itself; the
// keypad's Delete none. QTest makes up some of these texts and leaves others
// out (its Delete carries no text, so it is the keypad's Delete), and a
// widget that reads the text (a drop-down's keyboard search) behaves apart
// from one that reads only the key. These helpers send a press and a release
// with the X11 text and modifiers through QTest (the shortcut override
// first, as the platform does) to the widget given, which should have the
// focus as the X server's target would.

#include <QString>
#include <QTest>
#include <QWidget>

namespace fendle::test {

// A key of the keyboard, as the X server names it apart.
enum class X11Key {
    Delete,         // the main block's Delete: Key_Delete, text "\x7f"
    KeypadDelete,   // the keypad's Delete (Num Lock off): Key_Delete, keypad, no text
    Return,         // Key_Return, text "\r"
    KeypadEnter,    // Key_Enter, keypad, text "\r"
    Tab,            // Key_Tab, text "\t"
    Backspace,      // Key_Backspace, text "\b"
};

struct X11KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

inline X11KeyPress X11Press(X11Key k)
{
    switch (k) {
    case X11Key::Delete: return {Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")};
    case X11Key::KeypadDelete: return {Qt::Key_Delete, Qt::KeypadModifier, QString()};
    case X11Key::Return: return {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
    case X11Key::KeypadEnter: return {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")};
    case X11Key::Tab: return {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")};
    case X11Key::Backspace: return {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")};
    }
    return {Qt::Key_unknown, Qt::NoModifier, QString()};
}

inline const char* X11KeyName(X11Key k)
{
    switch (k) {
    case X11Key::Delete: return "Delete";
    case X11Key::KeypadDelete: return "keypad Delete";
    case X11Key::Return: return "Return";
    case X11Key::KeypadEnter: return "keypad Enter";
    case X11Key::Tab: return "Tab";
    case X11Key::Backspace: return "Backspace";
    }
    return "?";
}

// A press and a release of k, sent to w.
inline void X11KeyClick(QWidget* w, X11Key k)
{
    const X11KeyPress p = X11Press(k);
    QTest::sendKeyEvent(QTest::Click, w, p.key, p.text, p.modifiers);
}

// A digit key of the main block ('0'..'9'), its text the digit.
inline void X11DigitClick(QWidget* w, char digit)
{
    QTest::sendKeyEvent(QTest::Click, w, static_cast<Qt::Key>(Qt::Key_0 + (digit - '0')), QString(QChar::fromLatin1(digit)),
                        Qt::NoModifier);
}

}  // namespace fendle::test
