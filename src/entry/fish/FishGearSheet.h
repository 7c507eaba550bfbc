#pragma once
// The fishing methods and gear planned for a fish project (Gyo_Gyogu): one
// grid row per method, T_魚類方法 in 整列番号 order, on the shared project
// list sheet (ProjectListSheet: keyed save by the stored 整列番号 in hidden
// column 6, the row delete closing the gap at once).

#include "entry/common/ListSheet.h"

namespace fendle {

class Gyo_Gyogu : public ProjectListSheet {
    Q_OBJECT
public:
    enum Column {
        ColMethod = 1,     // 魚類調査方法コード (choice of 魚類調査方法マスタ)
        ColSpec = 2,       // 規格
        ColDistricts = 3,  // 地区番号 (free text)
        ColRounds = 4,     // 調査回 (free text)
        ColNote = 5,       // 特記事項
        ColOrder = 6,      // stored 整列番号 (hidden)
    };

    explicit Gyo_Gyogu(QWidget* parent = nullptr);

protected:
    void FillMethods(CodeChoiceList& methods) override;
    bool CheckRow(int row) override;
};

}  // namespace fendle
