#pragma once
// The progress window of long runs (aggregation and its edit phase): two
// message lines, an activity bar, a numbered list of the steps done, "Log表示"
// to show that list and "処理中断" to cancel. The run drives it through the
// routines below and polls ProgressCancelled between its steps; the routines
// let pending window events run, so the cancel button works on the one thread.
//
// Use by a run:
//   ProgressCancelled = false;
//   MsgFrm::Open(callingForm);          // modeless, owned by the calling form
//   SetProgressCaption(0);
//   ... SetProgressTitle / SetProgressMessage / AddProgressLine,
//   ... if (StepProgress()) break;
//   if (ProgressCancelled) ShowCancelMessage(name);
//   else { ShowProgressEnd(outcome); MsgBox(outcome, ...); }
//   MsgFrm::CloseRun();

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;

namespace fendle {

// The cancel flag of the program's progress window.
extern bool ProgressCancelled;

class MsgFrm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSmallHeightTwips = 3000;
    static constexpr int kLargeHeightTwips = 8000;
    static constexpr int kBarMax = 100;

    explicit MsgFrm(QWidget* owner = nullptr);
    ~MsgFrm() override;

    // The run's window: created and shown modeless with the owner; CloseRun
    // closes and drops whatever is left of it.
    static MsgFrm* Open(QWidget* owner);
    static MsgFrm* Current();
    static void CloseRun();

    // Seconds since midnight; replaceable so tests can run a clock across midnight.
    static std::function<int()>& Clock();
    static int TwipsToPixels(int twips);

    void SetProgBar();
    int HeightTwips() const { return heightTwips_; }
    void SetHeightTwips(int twips);

    QProgressBar* ProgressBar1;
    QLabel* Lbl_Msg[2];
    QListWidget* List1;
    QPushButton* Command1;  // "Log表示"
    QPushButton* Cancel;    // "処理中断"
    QTimer* Timer1;

    void SetMessage(int line, const QString& text);

private:
    void moveBar(int value);
    void onLogClicked();
    void onCancelClicked();
    int lastSeconds_ = 0;
    int heightTwips_ = kSmallHeightTwips;
};

// The progress calls below run the event loop (paint the window, read its
// cancel button) at most once every ProgressEventSliceMs() milliseconds, and
// at the first call after MsgFrm::Open; 0 runs it at every call.
constexpr int kProgressEventSliceMs = 20;
int& ProgressEventSliceMs();
// The clock the slices are measured on: milliseconds of a steady clock (any
// origin). Replaceable, so that tests move the time of the slices themselves.
std::function<qint64()>& ProgressSliceClock();

bool StepProgress();
void SetProgressTitle(const QString& text);
void SetProgressMessage(const QString& text);
void AddProgressLine(const QString& text);
void SetProgressCaption(int kind);
void ShowCancelMessage(const QString& processName);
// The run's end in the window behind its closing box: message line 1 the
// outcome, the bar full, painted at once (the event slice may have held the
// last steps back). Nothing after a cancel (the window is gone).
void ShowProgressEnd(const QString& outcome);

}  // namespace fendle
