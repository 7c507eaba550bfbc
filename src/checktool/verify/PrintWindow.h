#pragma once
// f_Print (照査結果の印刷): the projects of the current edition that have a
// check history row, and the printing of their check result forms
// (CheckPrint.h). A member of the project-list family (ProjectListWindow.h):
// the group boxes as there, conditions written with the project table's name
// (both tables of the join have 分野コード), the list joined with
// 一次チェック履歴 (履歴分類コード of the print mode, システムモード = the
// edition flag), the most recently saved check sheet first; several rows can
// be selected and 結果印刷 is enabled while at least one is.
//
// 結果印刷 asks before a batch of several rows, chooses the output (printer,
// or one PDF file the user names), prints the selected rows that have a
// 調査管理番号 in list order and ends with "終了しました。" when every one was
// printed, "中断しました。" when any was not (its box said why).

#include "checktool/shell/ProjectListWindow.h"

class QPushButton;

namespace fendle::quandel {

class f_Print : public ProjectListWindow {
    Q_OBJECT
public:
    explicit f_Print(QWidget* parent = nullptr);

    QPushButton* cmdPrint = nullptr;  // 結果印刷
    QPushButton* cmdExit = nullptr;   // 閉じる

    // 1 when the window has loaded: the history rows of the check result sheet.
    int PrintMode() const { return printMode_; }

    bool GetGyomuData(GyomuDataList& list, const QString& filter) override;
    QString BunyaCondition(int box) const override;
    void SetPrintEnabled();
    void PrintSelected();

protected:
    void InitListExtras() override;
    void ListFilled() override { SetPrintEnabled(); }
    void ListClicked() override { SetPrintEnabled(); }
    void showEvent(QShowEvent* e) override;

private:
    int printMode_ = 0;
    bool centred_ = false;
};

}  // namespace fendle::quandel
