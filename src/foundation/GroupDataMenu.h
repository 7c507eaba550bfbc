#pragma once
// The group data menu All_Main: all work on the open project goes through it.
// It shows the project and survey item, the update notices, and buttons for
// the four survey stages (each opens the stage menu of the project's group),
// the species-name check, the map-entry program, aggregation and report
// output. The stage menus are found by name through the window registry; the
// table of which menu a group opens at which stage is StageMenuName.
//
// The project is open while the menu is: opened from the main window
// (OpenProjectDataMenu), it holds the project's data folder locked, shared
// (foundation/CutOffRuns.h), so that the checking tool neither imports the
// project nor puts a backup back over it meanwhile.

#include "foundation/FormStack.h"
#include "platform/os/FileSync.h"

#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace fendle {

// The menu form a stage button opens: group (分野コード 1-7), sub-item
// (種別コード, used for group 3), edition (Systemflag 0 river, 1 dam) and
// stage 1-4. Empty when the combination opens nothing.
QString StageMenuName(int group, int syubetu, int systemflag, int stage);

class All_Main : public FormStackWindow {
    Q_OBJECT
public:
    explicit All_Main(QWidget* parent = nullptr);
    ~All_Main() override;

    // Controls, by their names. Command1 has indexes 0-3 and 6-10; Image3 0-3 and 5-7.
    QLabel* Image1 = nullptr;
    QLabel* Label4 = nullptr;  // survey item name
    QLabel* Label5 = nullptr;  // survey year
    QLabel* Label6 = nullptr;  // project name
    QLabel* Label7 = nullptr;  // group code
    QLabel* Label8 = nullptr;  // project code
    QGroupBox* Frame1 = nullptr;
    QPlainTextEdit* txtMessage = nullptr;
    std::array<QLabel*, 8> Image3{};
    std::array<QPushButton*, 11> Command1{};

    void Command1_Click(int index);
    // Fills the caption and labels and completes the names of CurrentGyomu.
    void ShowMenuHeader();
    // Keeps the lock of the project's data folder until the menu closes.
    void HoldProjectFolder(os::EntryLock hold) { projectFolder_ = std::move(hold); }
    bool HoldsProjectFolder() const { return projectFolder_.holds(); }

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    Qt::ContextMenuPolicy savedMenuPolicy_ = Qt::DefaultContextMenu;
    os::EntryLock projectFolder_;
};

// データ編集 of the main window: the group data menu on the current project
// (CurrentGyomu), from opener. The project's import a run cut off is settled
// first, and its data folder held while the menu is open
// (HoldProjectFolderForOpen); null when the project must not open (a box
// said why) or the menu is not there.
All_Main* OpenProjectDataMenu(QWidget* opener, const QString& caption);

}  // namespace fendle
