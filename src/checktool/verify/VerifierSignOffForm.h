#pragma once
// f_Shousa (一次チェックシステム－照査実施者): the ordering party's verifier
// sign-off, the one row of 一次チェック照査者 (VerifierSignOff.h). Opened from
// f_Main's 照査実施者情報入力, modeless and owned by f_Main.
//
// The window shows the verification date (deHSDate), the verifier
// (txtHSName) and the person in charge (txtHTName). The database manager's
// box (txtHKName) lies below the window's visible area: its value is loaded
// and saved with the row, never shown. Each name holds at most 100 bytes in
// CP932 (CheckByteLen). Any change enables 保存; a save writes the row with
// the lowest 整理番号 (整理番号 1 when the table is empty), empty names as Null,
// in one transaction, and disables 保存 only when the row was written. Enter
// is swallowed anywhere in the window. Closing it while 保存 is enabled asks
// "データが変更されています。保存しないで終了してもよろしいですか？" (Yes/No);
// No keeps it open with what was typed, also when the tool is being closed.

#include "foundation/FormStack.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {
class DateEdit;
}

namespace fendle::quandel {

// The byte-length rule of the sign-off boxes: with required set, an empty box
// gives "データを入力して下さい。"; a text of more CP932 bytes (full-width 2,
// ASCII and half-width katakana 1) than the box's MaxLength gives
// "(" count ")バイトのデータが入力されました。" CR LF "(" max ")バイトまでに制限
// されています。". Each box: critical, titled "エラーメッセージ", focus back in
// the box, False. A count equal to the limit passes; MaxLength 0 checks
// nothing.
bool CheckByteLen(QLineEdit* box, bool required);

class f_Shousa : public QWidget, public UnloadQuestion {
    Q_OBJECT
public:
    explicit f_Shousa(QWidget* parent = nullptr);

    DateEdit* deHSDate = nullptr;
    QLineEdit* txtHSName = nullptr;
    QLineEdit* txtHTName = nullptr;
    QLineEdit* txtHKName = nullptr;  // below the visible area
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;

    void InitShousa();
    void LoadShousaData();
    bool CheckShousaInput();
    bool SaveShousaData();
    void cmdSave_Click();

    // The close question (only while 保存 is enabled); true when it may close.
    bool QueryUnload() override;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Changed();
    bool centred_ = false;
};

}  // namespace fendle::quandel
