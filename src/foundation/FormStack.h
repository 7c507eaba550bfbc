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

#include <QPointer>
#include <QWidget>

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

// Gives a window an owner without making it a child widget: the window stays
// above its owner, but disabling the owner does not disable it.
void SetOwnerWindow(QWidget* window, QWidget* owner);

class FormStackWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormStackWindow(QWidget* parent = nullptr);
    ~FormStackWindow() override;

    // The opener's side: pushes opener, sets it as owner and shows this window modeless.
    void ShowFrom(QWidget* opener);

    bool IsLoaded() const { return loaded_; }
    QWidget* Opener() const { return opener_; }

protected:
    // Runs once, at the first show, before the protocol disables the opener.
    virtual void Form_Load() {}
    // Asked before unloading; set cancel to keep the window open.
    virtual void Form_QueryUnload(bool& cancel) {}
    // Runs after the opener was enabled again.
    virtual void Form_Unload() {}

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void unloadProtocol();
    bool loaded_ = false;
    bool entered_ = false;
    QPointer<QWidget> opener_;
};

}  // namespace fendle
