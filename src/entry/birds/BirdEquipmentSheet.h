#pragma once
// The census equipment of a bird project (Cho_Kiki, "鳥類使用調査機器"):
// one grid row per item tied to a census method, T_鳥類使用調査機器一覧 in
// 整列番号 order, on the shared project list sheet (ProjectListSheet: keyed
// save by the stored 整列番号 in hidden column 8, the row delete closing the
// gap at once). The river edition records 機器 and 仕様, the dam edition
// structure, size and number with the district and round; both record notes.

#include "entry/common/ListSheet.h"

class QLabel;

namespace fendle {

class Cho_Kiki : public ProjectListSheet {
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

    explicit Cho_Kiki(QWidget* parent = nullptr);

    QLabel* Label1_3 = nullptr;  // "河川名" or "ダム名"
    QLabel* Label2_2 = nullptr;  // the river or dam name

protected:
    void Form_Load() override;
    void PrepareColumns() override;
    void FillMethods(CodeChoiceList& methods) override;
    bool CheckRow(int row) override;
    // The river edition compares method, 機器, 仕様 (and the hidden
    // structure); the dam edition adds the district.
    int LastComparedColumn() const override { return damEdition() ? ColDistrict : ColStructure; }

private:
    bool damEdition() const;
};

}  // namespace fendle
