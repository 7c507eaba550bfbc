#pragma once
// f_Prog: the progress window of a report run ("帳票出力処理"): the name of
// the report part in hand, a bar of the parts done, a bar of the rows of the
// part, and "中断", which asks and then sets ReportLib.CancelFlag. It has no
// close box; the run closes it (Unload), which enables its owner (the window
// that started the run and disabled itself) again and gives it the focus.

#include <QPointer>
#include <QWidget>
#include <cstdint>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

namespace fendle {

class f_Prog : public QWidget {
    Q_OBJECT
public:
    f_Prog();
    ~f_Prog() override;

    // Message empty, both bars at 0.
    void Init();
    void SetOwnerForm(QWidget* owner);
    void SetChohyoMax(int32_t n);
    void SetChohyoValue(int32_t v);
    // The row bar's maximum: a count above 10000 is divided by the smallest
    // whole divisor that brings it to 10000 or less; 0 changes nothing.
    void SetProgMax(int32_t n);
    // The row bar's value, divided by the same divisor; a value above the
    // maximum leaves the bar where it is.
    void SetProgValue(int32_t v);
    void SetMsg(const QString& text);
    // Shows the window modeless, centred on its owner.
    void ShowWindow();
    // Closes the window and drops ReportLib.ProgForm; the owner is enabled and focused.
    void Unload();

    int32_t Divisor() const { return divisor_; }

    QFrame* Frame1;
    QLabel* lblMsg;
    QProgressBar* prgChohyo;
    QProgressBar* prgCount;
    QPushButton* cmdCancel;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void onCancel();

    QPointer<QWidget> owner_;
    int32_t divisor_ = 0;  // 0 until a maximum was set
    bool unloading_ = false;
};

// The run's progress window, created when there is none.
f_Prog* ProgForm();

// Called by the report modules: the number of rows they are about to write,
// and the number written so far. With ReportLib.ProgBarFlag off they only let
// pending window events run.
void SetProgBarMax(int32_t count);
void SetProgBarValue(int32_t value);

}  // namespace fendle
