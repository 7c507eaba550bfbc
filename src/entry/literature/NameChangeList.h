#pragma once
// Bun_HData: the project's species-name changes (T_種名変更) in one grid,
// rows moved with two buttons, the whole list rewritten in one transaction
// by a save (整列番号 1 … n in grid order). A stored row is deleted at once
// by its 原記載種名_和名 and 整列番号 as last stored; both hidden keys follow
// every committed save.

#include "entry/common/EntryForm.h"

class QLabel;
class QPushButton;

namespace fendle {

class ResultGrid;

class Bun_HData : public EntryForm {
    Q_OBJECT
public:
    enum Column {
        ColOldName = 1, ColOldScientific, ColNewName, ColNewScientific, ColYear, ColRemarks, ColNameKey, ColRank, ColSpecies, ColOrder,
        ColCount = ColOrder
    };

    explicit Bun_HData(QWidget* parent = nullptr);

    void InitHData();
    bool LoadHData();
    bool CheckHData();
    bool SaveHData();
    bool DeleteHDataRow();
    void Command1_Click(int index) override;
    void Command2_Click(int index);  // 上へ移動 (0), 下へ移動 (1)

    QLabel* Label1[3] = {};  // 分野コード, 分野名, 調査年度
    ResultGrid* vaSpread1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除
    QPushButton* Command2[2] = {};  // 上へ移動, 下へ移動

protected:
    void Form_Load() override;

private:
    void build();
    int lastDataRow() const;
};

}  // namespace fendle
