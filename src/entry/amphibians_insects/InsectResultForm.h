#pragma once
// The insect result form Kon_G_Kekka ("昆虫結果データ入力"): the unit list
// holds one row per collection (district, insect round and 採集番号, shown
// as the collection method's name followed by its 箇所番号); the grid holds
// the species of the chosen collection, stored in T_昆虫調査結果 under the
// collection's survey setting (T_昆虫調査設定, found or made when the unit
// is chosen and again inside each save) with the collection's GISリンクキー.
// Each grid row keeps its stored row's 入力順1 in a hidden column: a save
// writes the row back onto it and the row delete removes exactly that
// stored row, whatever name the row shows now. The unit list, the keyed save,
// the moves and the assist are the shared result frame's (ResultForm).

#include "entry/common/ResultForm.h"

#include <QString>
#include <cstdint>

class QGroupBox;

namespace fendle {

// One species row of the chosen collection.
struct KonKekkaRow {
    QString 種名;
    int32_t 個体数 = 0;
    QString 備考;
    int64_t 種コード = 0;          // 0 none
    int32_t 目録階層コード = -1;  // -1 none
    int64_t 入力順[3] = {0, 0, 0};
};

class Kon_G_Kekka : public ResultRowsForm<KonKekkaRow> {
    Q_OBJECT
public:
    enum Column {
        ColName = 1,
        ColCount = 2,
        ColRemarks = 3,
        ColDataNo = 4,  // hidden: the row's position when loaded
        ColCode = 5,    // hidden: 種コード, 目録階層コード, 入力順1-3
        ColLayer = 6,
        ColOrder1 = 7,
        ColOrder2 = 8,
        ColOrder3 = 9,
    };
    static constexpr int kNameBytes = 160;
    static constexpr int kRemarkBytes = 100;

    explicit Kon_G_Kekka(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;  // the species grid and its move buttons

    void InitKonKekkaForm();
    bool LoadCollectionList();
    bool CheckKonKekkaRows();
    // The move buttons for a row of the species grid.
    void SetKonMoveButtons(int row);
    void Command1_Click(int index) override;

protected:
    void Form_Load() override;

    bool CheckResultGrid() override { return CheckKonKekkaRows(); }
    QString UnitMapKey() override;
    void AfterRowMove(int last) override;
    KonKekkaRow StoredRow(Recordset& rs) const override;
    void ShowRowOf(int gridRow, const KonKekkaRow& row) override;
    KonKekkaRow GridRow(int gridRow) const override;
    void WriteRowOf(Recordset& rs, const KonKekkaRow& row) override;

private:
    void setUpGrid();
};

}  // namespace fendle
