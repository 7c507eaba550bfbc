#pragma once
// River profile of a fish project (Gyo_Ryutei): for each river of the
// project its surveyed stretch, how it joins another river of the project,
// its elevation points (T_河川標高) and the structures and inflowing rivers
// along it (T_河川工作物), from which the longitudinal distribution chart is
// drawn. The header row (T_河川基本設定) is the river's first row in the
// project (rows carry their own 設定ID; a save edits that row or adds one); every
// elevation and structure row carries its AutoNumber (標高ID, 工作物ID), held
// in the form's lists, so saves update and row deletes remove exactly the row
// a grid row was loaded from.

#include "entry/common/EntryForm.h"

#include <QString>
#include <cstdint>
#include <vector>

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;

namespace fendle {

class NumberEdit;
class SpreadGrid;

class Gyo_Ryutei : public EntryForm {
    Q_OBJECT
public:
    // Columns of the river list SS_Kasen.
    enum RiverColumn { KasenName = 1, KasenCode = 2 };
    // Columns of the elevation grid SS_HyoKo.
    enum ElevationColumn { HyoKoDistance = 1, HyoKoElevation = 2, HyoKoDataId = 3 };
    // Columns of the structure grid SS_Kousaku.
    enum StructureColumn { KousakuDistance = 1, KousakuKind = 2, KousakuName = 3, KousakuDataId = 4, KousakuBank = 5 };
    // Values of 合流分派フラグ.
    enum JunctionFlag { FlagConfluence = 0, FlagBranch = 1, FlagMain = 2 };

    // The header record of the selected river.
    struct RiverSettings {
        int32_t 河川コード = 0;
        float 距離1 = 0;
        float 距離2 = 0;
        int32_t 合流先分派元河川コード = -1;  // -1 none
        QString 合流先分派元左右岸;            // "" or "-1" none, else the bank code as text
        int16_t 合流分派フラグ = -1;          // -1 not stored
        int16_t 整列番号 = 0;
    };
    struct ElevationEntry {
        float 距離 = 0;
        float 標高 = 0;
        int32_t 河川コード = 0;
        int64_t id = 0;  // 標高ID; 0 when not stored
    };
    struct StructureEntry {
        int32_t 河川コード = 0;
        int16_t 作図コード = 0;  // -1 Null; 0 no kind chosen
        float 距離 = 0;
        QString 名称;
        int16_t 左右岸コード = 0;  // 0 none
        int64_t id = 0;            // 工作物ID; 0 when not stored
    };

    explicit Gyo_Ryutei(QWidget* parent = nullptr);

    QLabel* Label2[5] = {};  // 0 project code, 1 project name, 2 river name, 4 survey year (3 unused)
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QGroupBox* Frame1 = nullptr;  // river list
    QGroupBox* Frame2 = nullptr;  // distances
    QGroupBox* Frame3 = nullptr;  // elevations
    QGroupBox* Frame4 = nullptr;  // structures
    QGroupBox* Frame5 = nullptr;  // kind of river
    SpreadGrid* SS_Kasen = nullptr;
    NumberEdit* imnKyori1 = nullptr;
    NumberEdit* imnKyori2 = nullptr;
    QRadioButton* optNone = nullptr;   // 本川
    QRadioButton* optBunpa = nullptr;  // 分派
    QRadioButton* optGoRyu = nullptr;  // 合流
    QComboBox* cboGKasen = nullptr;
    QLabel* Label8 = nullptr;
    QComboBox* cboGSaugan = nullptr;
    QLabel* Label7 = nullptr;
    SpreadGrid* SS_HyoKo = nullptr;
    SpreadGrid* SS_Kousaku = nullptr;
    QPushButton* Command1[5] = {};  // 保存, 終了, 削除, 行削除 (elevations), 行削除 (structures)

    // Opening fill.
    void InitForm();
    // Enables 保存 and 削除 unless the form is filling itself.
    void MarkEdited();
    // Empties both profile grids, unselects both combos, sets both distances to 0.
    void ClearProfile();

    // Choosing river row newRow of SS_Kasen (the leave-cell handler); cancel keeps oldRow.
    void SelectRiver(int oldRow, int newRow, bool& cancel);
    // Loads and shows river row n without asking about changes.
    void LoadRiverRow(int n);
    // The five buttons.
    void RunButton(int index);

    // The header row of the selected river; True when there is one.
    bool LoadRiverHeader();
    bool LoadElevations();
    bool LoadStructures();
    // Header inputs and both grids from the in-memory record and lists.
    void ShowRiverProfile();
    // The checks before a save; True when the data may be saved.
    bool CheckRiverProfile();

    // The save sequence: checks, collects, then header, structures and
    // elevations in one transaction; True when everything was stored.
    bool SaveRiverProfile();
    bool ReadRiverSettings();
    bool ReadStructureGrid();
    bool ReadElevationGrid();
    // Each writes its table inside its own (nested) transaction and reports
    // failure by result; the save sequence rolls all three back together.
    bool SaveRiverSettings();
    bool SaveStructures();
    bool SaveElevations();

    void MarkRiversWithData();
    bool DeleteRiverProfile();
    bool DeleteElevationRow();
    bool DeleteStructureRow();
    // Makes column 5 of a structure row the bank drop-down (white, unlocked).
    void SetBankCell(int row);

    // The selected project and river, and the selected river's row of SS_Kasen.
    int32_t SelectedProject() const { return project_; }
    int32_t SelectedRiver() const { return river_; }
    int SelectedRiverRow() const { return riverRow_; }
    const RiverSettings& Settings() const { return settings_; }
    const std::vector<ElevationEntry>& Elevations() const { return elevations_; }
    const std::vector<StructureEntry>& Structures() const { return structures_; }

    // Shortest decimal text of a single-precision value ("1.2", not the widened double).

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    void setupProfileGrid(SpreadGrid* grid);
    void kindOptionClicked(int flag);
    void upperControlChanged();
    void enableProfileGrids(bool on);
    void profileGridChanged(SpreadGrid* grid, int col, int row);
    void structureKindChanged(int row);
    void setStaticBankCell(int row);
    void updateRowDeleteButtons();
    void removeGridRow(SpreadGrid* grid, int row, int lastCol);
    int lastDataRow(const SpreadGrid* grid, int lastCol) const;  // counting the hidden DataID too
    bool rowHasData(const SpreadGrid* grid, int row) const;      // a visible cell holds something
    int kindPositionOfCode(int code) const;
    int selectedFlag() const;
    QString kindList() const;
    QString bankList() const;

    int32_t project_ = 0;
    int32_t river_ = 0;
    int riverRow_ = 0;
    RiverSettings settings_;
    std::vector<ElevationEntry> elevations_;
    std::vector<StructureEntry> structures_;
    // Collected by the Read… routines, written by the Save… routines; they
    // replace the lists above only when the whole save has been committed.
    RiverSettings pendingSettings_;
    std::vector<ElevationEntry> pendingElevations_;
    std::vector<StructureEntry> pendingStructures_;
    bool quietRiverList_ = false;
};

}  // namespace fendle
