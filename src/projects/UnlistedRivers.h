#pragma once
// The two windows that maintain the user's unlisted water systems
// (水系_未掲載, Add_Suikei) and unlisted rivers (河川_未掲載, Add_Kasen). Each
// shows the official and the unlisted entries of a region side by side;
// whether a row may be changed is kept with the row (its item data) and the
// row's colour is drawn from it.

#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <vector>

namespace fendle {

class NumberEdit;
class SpreadGrid;

class Add_Suikei : public FormStackWindow {
    Q_OBJECT
public:
    explicit Add_Suikei(QWidget* parent = nullptr);

    SpreadGrid* SS_Tiken = nullptr;
    SpreadGrid* SS_Suikei = nullptr;
    QLineEdit* Text1 = nullptr;
    NumberEdit* imNumber1 = nullptr;
    std::array<QPushButton*, 3> Command1{};  // 追加, 修正, 削除
    QPushButton* Command2 = nullptr;         // 終了

    // The region shown (row of SS_Tiken) and the water-system row shown.
    void MoveToRegion(int row);
    void MoveToSystem(int row);
    void AddSystem();
    void ChangeSystem();
    void DeleteSystem();

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int regionCode() const;
    void fillSystems();
    void showSystemRow(int row);
    bool rowEditable(int row) const;
    bool checkEntry(int editingRow);
    void reshow(int row);

    std::vector<WaterSystemRow> list_;
    int regionRow_ = 0;
};

class Add_Kasen : public FormStackWindow {
    Q_OBJECT
public:
    explicit Add_Kasen(QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;
    SpreadGrid* SS_Suikei = nullptr;
    SpreadGrid* SS_Kasen = nullptr;
    QWidget* Frame3 = nullptr;
    std::array<NumberEdit*, 7> imNumber{};  // 1..6; element 0 unused
    QLineEdit* Text7 = nullptr;
    std::array<QPushButton*, 3> Command1{};
    QPushButton* Command2 = nullptr;
    std::array<QLabel*, 2> entryLabels{};

    void ChooseRegion(int comboIndex);
    void MoveToSystem(int row);
    void MoveToRiver(int row);
    void AddRiver();
    void ChangeRiver();
    void DeleteRiver();

    // The detail code the six fields give ("0-05-012-003-001-0").
    QString DetailCode() const;

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int chosenRegion() const;
    int activeSystemCode() const;
    void fillRivers();
    void showRiverRow(int row);
    void clearRiverEntry();
    bool riverEditable(int row) const;
    bool checkEntry(int editingRow);
    void reshowAfter(int activeBefore);
    void setRowButtons(int row);

    std::vector<WaterSystemRow> systems_;
    std::vector<RiverRow> rivers_;
};

void RegisterMikeisaiKasenWindows();

}  // namespace fendle
