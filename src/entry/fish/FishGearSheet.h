#pragma once
// The fishing methods and gear planned for a fish project (Gyo_Gyogu): one
// grid row per method, T_魚類方法 in 整列番号 order. 整列番号 (hidden column
// 6) names a stored row: a save writes each grid row over the row it was
// loaded from and numbers the rows 1, 2, ... in grid order; a row delete
// removes the stored row and closes the gap in the numbers of the stored
// rows after it, in one transaction, leaving other unsaved edits pending.

#include "entry/common/EntryForm.h"
#include "entry/common/ListSheet.h"

#include <QString>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

namespace fendle {

class SpreadGrid;

class Gyo_Gyogu : public EntryForm {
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

    struct GyoguRow {
        int32_t 魚類調査方法コード = -1;
        QString 規格;
        QString 特記事項;
        QString 整列番号;  // the position as text
        QString 地区番号;
        QString 調査回;
        int32_t storedOrder = 0;  // 整列番号 the row was loaded with; 0 for a new row
        int gridRow = 0;
    };

    explicit Gyo_Gyogu(QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

    void InitGrid();
    bool LoadGyoguData();
    void FillGrid();
    bool ReadGrid();
    bool CheckRows();
    bool SaveGyoguData();
    bool DeleteGyoguRow();
    void Command1_Click(int index) override;

    const std::vector<GyoguRow>& Rows() const { return rows_; }

protected:
    void Form_Load() override;
    void ReleaseLists() override { rows_.clear(); }

private:
    void build();
    bool rowHasData(int row) const;
    int lastDataRow() const;
    void onChange(int row);
    void removeGridRow(int row);

    ListSheetKey sheetKey() const;

    std::vector<GyoguRow> rows_;
    CodeChoiceList methods_;
};

}  // namespace fendle
