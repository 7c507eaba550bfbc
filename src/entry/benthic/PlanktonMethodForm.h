#pragma once
// The plankton collection form Ptn_G_Hohou "動植物プランクトン調査方法": for
// each stored round of the plankton districts (SS_Kai, season "[回]",
// coloured when the round has collections) the grid vaSpread1 lists its
// collections of T_プランクトン調査方法, one row each: 調査項目 (区分, a
// プランクトン分類マスタ code: 1 phyto, 0 zoo), 調査方法, 使用機材, 計数方法
// (usable only for "植物プランクトン"), 採取層 (only for "採水法"), 試料採取深
// (text as typed), 試料採取量 and the hidden 採集番号.
//
// A collection's 採集番号 is drawn in the save's transaction, one above the
// round's largest, and never changed: each grid row is written onto the
// stored row of its own number. A freed number comes back only when it was
// the largest. The row delete runs the shared cascade at the collection
// level (its survey setting and results go with it, and every other row that
// names it; refused while the important-species list names it:
// foundation/DeleteCascade.h, the rows that name a parent).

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

class Ptn_G_Hohou : public EntryForm {
    Q_OBJECT
public:
    enum Column {
        ColClass = 1,      // 調査項目 → 区分
        ColMethod = 2,     // 調査方法 → 調査方法コード
        ColEquipment = 3,  // 使用機材
        ColCounting = 4,   // 計数方法 → 計数方法コード
        ColLayer = 5,      // 採取層 → 採取層コード
        ColDepth = 6,      // 試料採取深1
        ColVolume = 7,     // 試料採取量1
        ColNumber = 8,     // hidden 採集番号
    };
    static constexpr int kEquipmentBytes = 100;
    static constexpr int kDepthBytes = 20;

    // One collection as the grid shows it.
    struct Collection {
        int32_t 採集番号 = -1;  // -1: not stored yet
        int32_t 区分 = 0;
        int32_t 調査方法コード = 0;
        QString 使用機材;
        int32_t 計数方法コード = 0;
        int32_t 採取層コード = 0;
        QString 試料採取深1;
        Value 試料採取量1;  // Null when the cell was left empty
    };

    explicit Ptn_G_Hohou(QWidget* parent = nullptr);

    QLabel* Label2[5] = {};  // 0 code, 1 name, 2 dam name, 3 地区番号, 4 year
    QLabel* LblRiver = nullptr;
    QGroupBox* Frame3 = nullptr;
    UnitGrid* SS_Kai = nullptr;
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

    void InitPlanktonMethodForm();
    bool LoadPlanktonMethodRows();
    void FillPlanktonMethodGrid();
    bool CheckPlanktonMethodRows();
    bool CollectPlanktonMethodRows();
    bool SavePlanktonMethodRows();

    void Command1_Click(int index) override;
    void SS_Kai_LeaveCell(int oldRow, int newRow, bool& cancel);

    const std::vector<Collection>& Collections() const { return rows_; }

    // For tests: a fault thrown inside the next save's transaction, after its rows were written.
    static void FailNextSaveForTest(bool on);

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    void onChange(int col, int row);
    void applyRowRules(int row, bool clearLocked);
    void keepSpareRow();
    void markStoredRounds();
    void clearGrid(int rows);

    UnitList units_;
    std::vector<Collection> rows_;
    int32_t district_ = 0, round_ = 0;
    UnlistedCells* unlistedCells_ = nullptr;  // stored codes the lists do not offer
};

}  // namespace fendle
