#pragma once
// The project dialog ("業務設定") of both editions: the projects of one survey
// item in a grid (row n shows record n of the project list), and new, edit
// and delete. The edition (ProjectEdition) decides the table, the items
// offered, the header form, the grid columns and the name lookups. The main
// window's current project is the same after the dialog as before.

#include "projects/ProjectRecord.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace fendle {

class NumberEdit;
class SpreadGrid;
class GyomuInput;

class GyomuSet : public QDialog {
    Q_OBJECT
public:
    explicit GyomuSet(const ProjectEdition& edition, QWidget* owner = nullptr);
    const ProjectEdition& Edition() const { return edition_; }

    void InitProjectDialog();
    void FillProjectGrid();
    void UpdateListButtons();
    void Cmb_Bunya_Click();
    void OpenHeaderForm(bool isNew);
    void DeleteActiveProject();

    const GyomuList& Projects() const { return list_; }
    int ChosenItemCode() const;

    // The header form while it is open (null otherwise).
    GyomuInput* HeaderForm() const { return header_; }

    QComboBox* Cmb_Bunya = nullptr;
    NumberEdit* ImNum_TDate = nullptr;
    SpreadGrid* SS1 = nullptr;
    std::array<QPushButton*, 2> Command2{};  // 新規, 編集
    std::array<QPushButton*, 3> Command1{};  // [1] 終了, [2] 行削除

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    const ProjectEdition& edition_;
    GyomuList list_;
    int lastBunya_ = -1;
    bool loaded_ = false;
    GyomuInput* header_ = nullptr;
    std::array<QLabel*, 2> yearLabels_{};
};

// Registers the project dialogs of both editions in the window registry.
void RegisterProjectWindows();

}  // namespace fendle
