#pragma once
// The child-window protocol. A form that opens another form modelessly
// stores itself in FormStack(FormStackDepth) and shows the child; the child's
// load disables that form and counts the depth up; its unload counts down,
// enables the opener and gives it the focus. So each open child keeps exactly
// one parent disabled. Modal dialogs do not take part.
//
// FormStackWindow is the base of every protocol window. It records the
// opener it disabled at load and enables that same window however it closes
// (close, delete, or destruction of the program), and the depth never goes
// below 0.
//
// Ending a program. The main window's close (its title-bar close, the exit
// button, the end of the session) first closes the windows still open, while
// the databases are open: every one of them is asked its close question
// before any of them closes, so one that answers No or Cancel keeps the whole
// program as it was; then each closes, the window opened last first, without
// asking again; only then the program shuts down. A window whose question
// shows comes to the front first, and the question's title names it.

#include "platform/ui/WindowOwner.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace fendle {

class FormStackState {
public:
    // FormStack(i); nullptr for an empty entry.
    QWidget* at(int i) const;
    // FormStack(i) = w; the table grows as needed.
    void set(int i, QWidget* w);
    int depth() const { return depth_; }

    // Opener's step: FormStack(FormStackDepth) = opener.
    void push(QWidget* opener) { set(depth_, opener); }
    // Child's load: disables FormStack(FormStackDepth), counts up, returns that window.
    QWidget* enter();
    // Child's unload: counts down (never below 0), enables and focuses the opener.
    void leave(QWidget* opener);
    void reset();

private:
    std::vector<QPointer<QWidget>> entries_;
    int depth_ = 0;
};

// The program's one stack.
FormStackState& FormStack();
inline int FormStackDepth() { return FormStack().depth(); }

// A window whose close question can be asked apart from its close, so that a
// program that ends asks every open window before it closes any.
class UnloadQuestion {
public:
    virtual ~UnloadQuestion() = default;
    // Asks the window's close question (a window without one agrees); true
    // when the window may close.
    virtual bool QueryUnload() = 0;

protected:
    // True while the window closes after its question was answered: its
    // close event closes without asking again.
    bool UnloadAgreed() const { return agreed_; }

private:
    friend bool CloseWindowsAsked(const QList<QWidget*>& windows);
    bool agreed_ = false;
};

// Asks every visible window of the list its close question, in list order,
// before any closes; the first that keeps itself open is brought forward and
// the result is false with every window as it was. Otherwise each closes in
// list order without asking again and the windows deleted on close are
// deleted at once, so nothing of theirs outlives the call; true when all
// closed.
bool CloseWindowsAsked(const QList<QWidget*>& windows);

// The open protocol windows, the one loaded last first (a child before the
// window that opened it).
QList<QWidget*> OpenFormStackWindows();

// Until mainWindow is gone, a request to end the program (QApplication::quit,
// the session manager ending the session) closes mainWindow first, and is
// refused while mainWindow stays open; the session manager's request to save
// (with the user's attention granted) closes it too and cancels the end of
// the session when it stays open.
void CloseFirstWhenEnding(QWidget* mainWindow);

// The session manager's side of its request to save before the session ends
// (what CloseFirstWhenEnding hands the answer below over QSessionManager).
class SessionSaveRequest {
public:
    virtual ~SessionSaveRequest() = default;
    // Whether the program may ask the user (the user's attention is granted).
    virtual bool allowsInteraction() = 0;
    // Hands the user's attention back to the session manager.
    virtual void release() = 0;
    // Asks the session manager to cancel the end of the session.
    virtual void cancel() = 0;
};

// The answer to that request: with the user's attention granted, mainWindow
// is closed (its windows ask their questions), the attention is handed back,
// and the end of the session is cancelled when the window stays open; without
// it nothing is asked and nothing closes.
void AnswerSessionSaveRequest(QWidget* mainWindow, SessionSaveRequest& request);

class FormStackWindow : public QWidget, public UnloadQuestion {
    Q_OBJECT
public:
    explicit FormStackWindow(QWidget* parent = nullptr);
    ~FormStackWindow() override;

    // The opener's side: pushes opener, sets it as owner and shows this window modeless.
    void ShowFrom(QWidget* opener);

    bool IsLoaded() const { return loaded_; }
    QWidget* Opener() const { return opener_; }
    // Rises with every load in the process: a window loaded later has a higher one.
    uint64_t LoadOrder() const { return loadOrder_; }

    // Form_QueryUnload without closing.
    bool QueryUnload() override;

protected:
    // Runs once, at the first show, before the protocol disables the opener.
    virtual void Form_Load() {}
    // Asked before unloading; set cancel to keep the window open.
    virtual void Form_QueryUnload(bool& cancel) {}
    // Runs after the opener was enabled again.
    virtual void Form_Unload() {}

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Tab and Shift+Tab follow the window's reading order (platform/ui/TabOrder.h).
    bool focusNextPrevChild(bool next) override;

private:
    void unloadProtocol();
    bool loaded_ = false;
    bool entered_ = false;
    uint64_t loadOrder_ = 0;
    QPointer<QWidget> opener_;
};

}  // namespace fendle
