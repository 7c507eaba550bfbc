#pragma once
// Stocking places, spawning places and closed sections of a fish project
// (Gyo_Sanran): a read-only list grid, one entry per row in 種名 order, and
// an edit panel showing the active row. Stored entries carry 放流産卵ID
// (hidden column 9): a save updates the entry each row came from and a row
// delete removes that entry alone, never every entry of the same species.

#include "entry/common/EntryForm.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class SpreadGrid;

class Gyo_Sanran : public EntryForm {
    Q_OBJECT
public:
    enum Column { ColSpecies = 1, ColRiver, ColDistance, ColStocking, ColSpawning, ColClosed, ColSource, ColRemarks, ColId };

    explicit Gyo_Sanran(QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    SpreadGrid* SS1 = nullptr;
    QLineEdit* Text1[5] = {};  // 0 和名, 3 文献聞き取り先, 4 備考 (1 and 2 unused)
    QComboBox* Cmb_Kasen = nullptr;
    QLabel* LblKyori = nullptr;
    QLineEdit* ImN_Kyori = nullptr;
    QCheckBox* Chk_Houryu = nullptr;
    QCheckBox* Chk_Sanran = nullptr;
    QCheckBox* Chk_Kinryo = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

    void InitStockingForm();
    bool LoadStockingRows();
    void ShowStockingRowInPanel(int row);
    bool PanelDiffersFromRow(int row) const;
    bool CheckStockingPanel();
    bool CopyPanelToRow();
    bool SaveStockingRows();
    bool DeleteStockingRow();
    void LeaveRow(int oldRow, int newRow, bool& cancel);
    void Command1_Click(int index) override;

protected:
    void Form_Load() override;

private:
    void build();
    void edited();
    bool rowHasData(int row) const;
    int lastDataRow() const;
    void setActive(int row);

    bool filling_ = false;  // the program is writing into the panel
    bool quietGrid_ = false;
    int panelRow_ = 1;      // the row the panel shows
};

}  // namespace fendle
