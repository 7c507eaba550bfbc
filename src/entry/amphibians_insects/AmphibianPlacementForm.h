#pragma once
// The trap placements of a trap round, Ryo_G_Syurui ("両爬哺種類データ入力"),
// one class for both editions: the rounds of T_両爬哺調査回T of every
// district on the left, the round's placements on the right, one grid row
// each (トラップ箇所番号, kind, the free text of kind 99, bait, setting
// environment, traps set and collected), stored in T_両爬哺調査種類T under
// the round's setting of T_両爬哺調査設定.
//
// Each grid row keeps its placement's 設置場所ID in a hidden column: a save
// writes the row back onto that placement (a new row is added with a new map
// link key RHT/DHT), and the row delete removes that placement with its
// trap results, and the emptied setting, in one transaction.

#include "entry/common/EntryForm.h"
#include "entry/common/UnitList.h"
#include "platform/text/Value.h"

#include <QString>
#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace fendle {

class UnlistedCells;

class SpreadGrid;

struct TrapPlacementRecord {
    int64_t 設置場所ID = 0;  // 0: not stored yet
    int32_t トラップ箇所番号 = 0;
    int32_t トラップ種類コード = -1;
    QString トラップ種類その他;
    QString 餌の種類;
    int32_t 設置環境 = -1;
    int32_t 設置数 = 0;
    Value 回収数 = Value::null();  // Null: not given (an empty cell); none recovered is 0
    QString GISリンクキー;
};

class Ryo_G_Syurui : public EntryForm {
    Q_OBJECT
public:
    enum Column {
        ColNumber = 1,
        ColKind = 2,
        ColKindOther = 3,
        ColBait = 4,
        ColPlace = 5,
        ColSet = 6,
        ColCollected = 7,
        ColKey = 8,  // hidden: GISリンクキー
        ColId = 9,   // hidden: 設置場所ID
    };
    // Columns of the round list SS_Kai.
    enum KaiColumn { KaiDistrict = 1, KaiRound = 2, KaiNumber = 3, KaiSeason = 4 };
    // The trap kind whose name is typed in 種類その他.
    static constexpr int32_t kOtherKind = 99;

    explicit Ryo_G_Syurui(QWidget* parent = nullptr);

    QLabel* Label2[5] = {};
    QLabel* Label1_3 = nullptr;
    QGroupBox* Frame1_0 = nullptr;
    QGroupBox* Frame1_1 = nullptr;
    UnitGrid* SS_Kai = nullptr;
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

    void InitSyuruiForm();
    bool LoadTrapPlacements();
    void ShowTrapPlacementRows();
    bool ReadTrapPlacementRows();
    bool CheckTrapPlacements();
    bool SaveTrapPlacements();
    void ColourUnitList();

    void Command1_Click(int index) override;
    void SS_Kai_LeaveCell(int oldRow, int newRow, bool& cancel);

    const std::vector<TrapPlacementRecord>& Records() const { return records_; }

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    void setUpGrid();
    // Column 3 open (white) for the kind 99, else locked in cyan (and emptied when clear).
    void applyKindRule(int row, bool clear);
    void markEdited();
    void deleteActiveRow();
    void clearGrid();
    void followRow(int row);

    UnitList units_;
    std::vector<TrapPlacementRecord> records_;
    int32_t district_ = 0, round_ = 0;
    UnlistedCells* unlistedCells_ = nullptr;  // stored kinds and places the lists do not offer
};

}  // namespace fendle
