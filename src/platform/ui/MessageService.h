#pragma once
// Every message box of the system goes through here. In the programs a
// QMessageBox is shown; tests install a handler that answers and records.

#include <QString>
#include <functional>

namespace fendle {

// Style words and answers of the system message box.
enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgAnswer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MessageBoxCall {
    QString text;
    QString title;
    int style = 0;
    int answer = 0;
    int buttons() const { return style & 0x0F; }
    int icon() const { return style & 0xF0; }
};

class MessageService {
public:
    using Handler = std::function<int(const MessageBoxCall&)>;

    // Shows a box and returns the answer (vbOK, vbYes, ...).
    static int show(const QString& text, int style = vbOKOnly, const QString& title = QString());

    // Replaces the GUI with a handler (tests); an empty handler restores the GUI.
    static void setHandler(Handler h);
    static bool hasHandler();

    // The answer of the default button of a style (Enter on the box).
    static int defaultAnswer(int style);
    // The answer a box gives when closed with Escape or the close button.
    static int cancelAnswer(int style);
    // Whether an answer belongs to the buttons of a style.
    static bool answerFits(int style, int answer);
};

// The VB name, used throughout the forms.
inline int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString())
{
    return MessageService::show(text, style, title);
}

}  // namespace fendle
