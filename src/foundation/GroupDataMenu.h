#pragma once
// The group data menu All_Main: all work on the open project goes through it.
// It shows the project and survey item, the update notices, and buttons for
// the four survey stages (each opens the stage menu of the project's group),
// the species-name check, the map-entry program, aggregation and report
// output. The stage menus are found by name through the window registry; the
// table of which menu a group opens at which stage is StageMenuName.

#include "foundation/FormStack.h"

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

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    Qt::ContextMenuPolicy savedMenuPolicy_ = Qt::DefaultContextMenu;
};

}  // namespace fendle
