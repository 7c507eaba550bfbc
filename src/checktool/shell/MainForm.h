#pragma once
// f_Main: the checking tool's only top-level window. Two panels chosen by
// the mode buttons of the top bar: the ordering party's (発注者用: sign-off,
// import, printing of the check result, export) and the contractor's
// (受注者用: quantity and quality checks, export, import). Each button opens
// one window of the tool by name (ToolWindows.h), modeless and owned by
// f_Main; the step of the button under the pointer is highlighted in the
// numbered list beside the buttons. The window opens on the contractor's
// panel. Closing it (終了, the title-bar close, quitting, the end of the
// session) closes the open tool windows, every one asked its close question
// before any closes (one that stays open keeps the tool running as it was),
// and then ends the tool (CloseQuandel); it is refused under a modal dialog
// and while a run is under way.

#include <QPushButton>
#include <QWidget>
#include <array>
#include <map>

class QFrame;
class QLabel;

namespace fendle::quandel {

class f_Main : public QWidget {
    Q_OBJECT
public:
    explicit f_Main(QWidget* parent = nullptr);
    ~f_Main() override;

    // Controls, by their names (control arrays by index).
    QWidget* picMenu = nullptr;
    std::array<QPushButton*, 2> optMode{};   // 0 "発注者用", 1 "受注者用"
    std::array<QWidget*, 2> Picture1{};      // 0 ordering party, 1 contractor
    QPushButton* cmdSyousa = nullptr;
    std::array<QPushButton*, 2> cmdInport{};
    std::array<QPushButton*, 2> cmdChkPrint{};
    std::array<QPushButton*, 2> cmdExport{};
    std::array<QPushButton*, 2> cmdExit{};
    std::array<QPushButton*, 2> cmdCheck{};
    std::map<int, QLabel*> lblMsg;  // members 0-6 and 11 only
    QLabel* Label3 = nullptr;       // "受　領　完　了"
    QLabel* Label4 = nullptr;       // "DB内のデータをチェックします。"
    QLabel* Label5 = nullptr;       // "データ提出準備完了"

    // The step index each button highlights (7-10 have no label).
    int StepIndexOf(const QPushButton* button) const;
    // The window a button opens ("" for the exit buttons).
    QString WindowOf(const QPushButton* button) const;

    void optMode_Click(int index);
    void HighlightStepLabel(int index);
    bool ControlExists(int index) const { return lblMsg.count(index) != 0; }

    // Step label colours (the system's BGR &HA00000 and &HFF0000).
    static QColor HighlightColor() { return QColor(0x00, 0x00, 0xA0); }
    static QColor ChosenModeColor() { return QColor(0x00, 0x00, 0xFF); }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void Form_Load();
    void buttonClicked(QPushButton* button);
    QPushButton* addButton(QWidget* panel, const QString& name, const QString& caption, const QRect& geometry, int step,
                           const QString& window);

    std::map<const QPushButton*, std::pair<int, QString>> buttons_;
    bool loaded_ = false;
    bool unloaded_ = false;
};

}  // namespace fendle::quandel
