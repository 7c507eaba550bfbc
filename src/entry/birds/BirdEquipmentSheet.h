#pragma once
// The census equipment of a bird project (Cho_Kiki, "鳥類使用調査機器"):
// one grid row per item tied to a census method, T_鳥類使用調査機器一覧 in
// 整列番号 order. The river edition records 機器 and 仕様, the
// dam edition structure, size and number with the district and round; both
// record notes. 整列番号 (hidden column 8) names a stored row: a save writes
// each grid row over the row it was loaded from and numbers the rows 1, 2,
// ... in grid order; a row delete removes the stored row and closes the gap
// in one transaction, leaving other unsaved edits pending.

#include "entry/common/EntryForm.h"
#include "entry/common/ListSheet.h"

#include <QString>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

namespace fendle {

class SpreadGrid;

class Cho_Kiki : public EntryForm {
    Q_OBJECT
public:
    enum Column {
        ColMethod = 1,     // 鳥類調査方法コード (methods of the edition)
        ColDevice = 2,     // 機器 (river)
        ColSpec = 3,       // 仕様 (river)
        ColStructure = 4,  // 構造規格数等 (dam)
        ColDistrict = 5,   // 地区番号 (dam)
        ColRound = 6,      // 調査回 (dam)
        ColNote = 7,       // 特記事項
        ColOrder = 8,      // stored 整列番号 (hidden)
    };

    struct EquipmentRow {
        int32_t 鳥類調査方法コード = -1;
        QString 機器, 仕様, 特記事項, 地区番号, 調査回, 構造規格数等;
        int32_t storedOrder = 0;  // 整列番号 the row was loaded with; 0 for a new row
        int gridRow = 0;
    };

    explicit Cho_Kiki(QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    QLabel* Label1_3 = nullptr;  // "河川名" or "ダム名"
    QLabel* Label2_2 = nullptr;  // the river or dam name
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

    void InitGrid();
    bool LoadEquipment();
    void ShowEquipment();
    bool CheckEquipment();
    bool CollectEquipment();
    bool SaveEquipment();
    bool DeleteEquipmentRow();
    void Command1_Click(int index) override;

    const std::vector<EquipmentRow>& Rows() const { return rows_; }

protected:
    void Form_Load() override;
    void ReleaseLists() override { rows_.clear(); }

private:
    void build();
    bool damEdition() const;
    bool rowHasData(int row) const;
    int lastDataRow() const;
    void onChange(int row);
    ListSheetKey sheetKey() const;

    std::vector<EquipmentRow> rows_;
    CodeChoiceList methods_;
};

}  // namespace fendle
