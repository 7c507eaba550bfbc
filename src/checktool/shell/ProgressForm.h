#pragma once
// f_Prog: the checking tool's progress window (not the main program's
// MsgFrm). It shows the project in hand with a bar over the run's projects,
// the table in hand with a bar over the project's tables and a message line,
// and disables the window that started the run while it is shown.
//
// A run uses a fresh window and unloads it at its end, also after a failure
// or a stop (one run at a time: ToolState.h):
//   auto* prog = new f_Prog;
//   prog->SetOwnerForm(window);        // may be none
//   prog->SetModeFlag(mode);           // 0 export, 1 import, 2 check
//   (a check: SetOwnerUnloadFocus(false), SetCancelEnabled(...), setWindowTitle(title))
//   prog->SetGyomuMax(projects);
//   prog->Show();
//   per project: SetGyomuName, SetTblMax; per table: SetTblName, TableValCntUp, SetMsg;
//   after the project: GyomuValCntUp; let events run between items and test
//   ToolState().RunAbortFlag;
//   prog->Unload();                    // enables the owner; deletes the window
//
// "中断" asks "処理を中断しますか？" (Yes/No) and on Yes sets RunAbortFlag; the run
// stops at its next item and rolls back what it began.

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace fendle::quandel {

class f_Prog : public QWidget {
    Q_OBJECT
public:
    explicit f_Prog(QWidget* parent = nullptr);
    ~f_Prog() override;

    // Controls, by their names.
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;  // "業務名："
    QLabel* lblGName = nullptr;
    QLabel* Label2 = nullptr;  // "テーブル名："
    QLabel* lblTbl = nullptr;
    QLabel* lblMsg = nullptr;
    QProgressBar* PBar[2] = {nullptr, nullptr};  // 0 projects, 1 tables
    QPushButton* cmdCancel = nullptr;

    void SetOwnerForm(QWidget* owner);
    QWidget* GetOwnerForm() const { return owner_; }
    void SetOwnerUnloadFocus(bool focus) { focusOnUnload_ = focus; }
    bool OwnerUnloadFocus() const { return focusOnUnload_; }
    void SetCancelEnabled(bool enabled);
    // 0 "調査データファイル出力", 1 "調査データファイル取込", other values no caption.
    void SetModeFlag(int mode);
    int ModeFlag() const { return mode_; }
    void SetGyomuName(const QString& name);
    void SetTblName(const QString& name);
    // "table (n / count)" as the table line, for the first and the last row
    // and otherwise at most every half second, so that a long table is not
    // slowed down by painting its row numbers.
    void SetRowProgress(const QString& table, long n, long count);
    void SetMsg(const QString& text);
    void SetGyomuMax(long max);
    void SetTblMax(long max);
    void GyomuValCntUp();
    void TableValCntUp();

    // Shows the window modeless above its owner (centred on it) and disables
    // the owner.
    void Show();
    // Enables the owner again (and focuses it when the flag says so) and
    // deletes the window.
    void Unload();

    // 中断: asks, and sets RunAbortFlag on Yes.
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void repaintNow();

    QPointer<QWidget> owner_;
    bool focusOnUnload_ = true;
    int mode_ = 0;
    bool loaded_ = false;
    bool unloading_ = false;
    QElapsedTimer rowClock_;    // since the last row-progress text
    QElapsedTimer paintClock_;  // since the last immediate paint
};

}  // namespace fendle::quandel
