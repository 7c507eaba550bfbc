#pragma once
// f_Export, "調査データファイル出力": the project list of the checking tool
// (several rows can be chosen) with the export folder box (Path/ChkPath,
// stored back when the window closes), 参照 (folder picker), 出力 (exports
// the chosen projects through ExportMain) and 閉じる. Opened modeless,
// owned by f_Main, from either 調査データ ファイル出力 button.

#include "checktool/shell/ProjectListWindow.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace fendle::quandel {

class f_Export : public ProjectListWindow {
    Q_OBJECT
public:
    explicit f_Export(QWidget* parent = nullptr);

    QGroupBox* Frame2 = nullptr;
    QLineEdit* txtPath = nullptr;
    QPushButton* cmdPath = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdExit = nullptr;

    void cmdPath_Click();
    void cmdExport_Click();
    void SetExportEnabled();
    void ExportSelected();

protected:
    void InitListExtras() override;
    void ListFilled() override { SetExportEnabled(); }
    void ListClicked() override { SetExportEnabled(); }
    void closeEvent(QCloseEvent* e) override;
};

// Registers f_Export with the tool's window registry.
void RegisterExportWindows();

}  // namespace fendle::quandel
