#pragma once
// The fish method forms: which capture methods (gear) were used at a survey
// unit, with up to six gear specifications and two effort measures each.
// One class serves both twins:
//   Gyo_G_Hohou      river-type districts (Flag 0), T_魚類調査方法, in both editions;
//   Gyo_G_Hohou_Dam  lake districts (Flag 1) of the dam edition, T_魚類調査方法_ダム湖,
//                    a lake round being its spot 1.
// Every method row belongs to the survey setting (T_魚類調査設定) of its unit
// and has an AutoNumber 方法ID that the result rows point at, so deleting a
// method row deletes its results too. The method drop-down is keyed by
// 魚類調査方法コード: list position -> code for saving, code -> position for
// showing, and the code picks the specification names and the gear-text rule.

#include "entry/common/EntryForm.h"
#include "entry/common/ListSheet.h"
#include "entry/common/UnitList.h"
#include "platform/text/Value.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace fendle {

class SpreadGrid;

enum class FishMethodKind { River, Lake };

// One method row of the grid.
struct MethodRow {
    int32_t 整列番号 = 0;
    int32_t 方法ID = 0;               // 0 for a row not stored yet
    int32_t 魚類調査方法コード = -1;  // -1 when no method is chosen
    QString 捕獲方法;
    std::array<QString, 7> 規格;      // names 1-6 (element 0 unused)
    QString 規格_数1, 規格_数2;       // values 1 and 2, as typed
    std::array<Value, 7> 規格_数{};   // values 3-6, Null when not entered (elements 0-2 unused)
    QString 努力量1, 努力量2;
    Value 努力量_数1, 努力量_数2;     // Null when not entered
    QString 備考;
};

class Gyo_G_Hohou : public EntryForm {
    Q_OBJECT
public:
    // Method grid columns.
    enum Col : int {
        ColMethod = 1,
        ColGear = 2,       // 漁具等の規格 (捕獲方法)
        ColOrder = 3,      // 整列番号, hidden
        ColSpec1 = 4,      // names 4, 6, … 14; values 5, 7, … 15
        ColEffort1 = 16,   // names 16, 18; values 17, 19
        ColRemark = 20,
        ColMethodId = 21,  // 方法ID, hidden
        ColCount = 21,
    };

    explicit Gyo_G_Hohou(FishMethodKind kind = FishMethodKind::River, QWidget* parent = nullptr);

    FishMethodKind Kind() const { return kind_; }
    bool IsLake() const { return kind_ == FishMethodKind::Lake; }

    // Controls, by their form names.
    QLabel* Label2[5] = {};         // 0 code, 1 name, 2 river (dam) name, 3 地区番号, 4 year
    QLabel* LblRiver = nullptr;     // "河川名" or "ダム名"
    QGroupBox* Frame1 = nullptr;    // frame of the unit grid
    UnitGrid* SS_Kasyo = nullptr;   // units: district, round, spot
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 削除

    // Set-up and the unit grid.
    void InitMethodForm();
    void InitForm() { InitMethodForm(); }
    bool LoadDistricts();
    void LoadRounds();
    void LoadSpots();
    void FillSpotGrid();
    void ColourSpotGrid();
    void MarkSpotsWithMethods() { ColourSpotGrid(); }

    // The method grid.
    void ClearMethodGrid();
    void MarkEdited();
    void MarkMethodsChanged() { MarkEdited(); }
    bool CheckMethodRows();
    bool LoadMethodRows();
    void ShowMethodRows();
    bool CollectMethodRows();
    bool SaveMethodRows();
    void SetSpecValueCell(int col, int row, const QString& label, bool textKind);
    void ApplySpecCellTypes(int row, const MethodRow& rec);
    void SetSpecValueCells(int row, const MethodRow& rec) { ApplySpecCellTypes(row, rec); }

    // Handlers.
    void SS_Kasyo_LeaveCell(int oldRow, int newRow, bool& cancel);
    void vaSpread1_Change(int col, int row);
    void vaSpread1_ComboSelChange(int col, int row);
    void Command1_Click(int index) override;

    // The drop-down list and its codes.
    const std::vector<int32_t>& MethodCodes() const { return methods_.Codes(); }
    int PositionOfCode(int32_t code) const { return methods_.PositionOfCode(code); }  // -1 when the list lacks it
    int32_t CodeAtPosition(int pos) const { return methods_.CodeAtPosition(pos); }     // -1 outside the list
    int32_t RowMethodCode(int row) const;    // code chosen in a grid row, -1 when none
    // Methods whose gear text stays empty.
    static bool TakesNoGearText(int32_t code) { return code == 1 || code == 4 || code == 14; }

    const std::vector<MethodRow>& Rows() const { return rows_; }
    const std::vector<UnitDistrict>& Units() const { return units_.districts; }
    QString MethodTable() const { return methodTable_; }
    QString ResultTable() const { return resultTable_; }
    int LastDataRow() const;  // last method-grid row holding data, 0 when none

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    void setTableNames();
    void setupMethodGrid();
    void applyMethodChoice(int row);
    void applyRowStates(int row);
    void clearRowValues(int row);
    void keepTrailingRow();
    void updateDeleteButton();
    bool deleteActiveRow();
    void selectUnit(int row);
    void takeUnitKeys(int row);
    void showHeader(int row);
    bool saveSequence();
    void reloadAfterSave();

    FishMethodKind kind_;
    QString districtTable_, roundTable_, spotTable_, settingTable_, methodTable_, resultTable_;
    CodeChoiceList methods_;  // the drop-down's names and codes by list position
    UnitList units_;
    std::vector<MethodRow> rows_;
};

}  // namespace fendle
