#pragma once
// f_Inport, "調査データファイル取込": lists every sub-folder of the chosen
// folder (Path/ChkPath, stored back when the window closes) whose header
// file is accepted in the running edition and whose group box is ticked,
// shows the header data of the current row and imports the selected rows.
// Opened modeless, owned by f_Main, from either 調査データ ファイル取込 button.
//
// Grid columns 1-7 as every project list (業務コード 0 for every row), then
// 8 河川名, 9 ダム名, 10 ダム湖名, 11 発注機関, 12 作成日, 13 ファイルパス.
// Rows are ordered by 調査年度, 分野コード, 種別コード and 調査管理番号.

#include "checktool/shell/ProjectListWindow.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle::quandel {

class f_Inport : public ProjectListWindow {
    Q_OBJECT
public:
    explicit f_Inport(QWidget* parent = nullptr);

    static constexpr int kColKsn = 8, kColDam = 9, kColDamko = 10, kColJim = 11, kColDate = 12, kColPath = 13;

    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtPath = nullptr;
    QPushButton* cmdPath = nullptr;
    std::array<QLabel*, 8> Label3{};
    std::array<QLabel*, 8> Label4{};
    QPushButton* cmdInport = nullptr;
    QPushButton* cmdExit = nullptr;

    void SetGyomuList() override;
    void SetFileList(const QString& folder);
    void ShowFileInfo(int row);
    void cmdPath_Click();
    void cmdInport_Click();
    // The data folders of the selected rows (element 0 empty), in row order.
    QStringList SelectedFolders() const;
    void InportSelected();

protected:
    void InitListExtras() override;
    void closeEvent(QCloseEvent* e) override;

private:
    QString listedFolder_;
};

// Registers f_Inport with the tool's window registry.
void RegisterImportWindows();

}  // namespace fendle::quandel
