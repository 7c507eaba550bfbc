#pragma once
// The hunting and bird-protection areas of a bird project (Cho_Syuryo,
// "鳥類の狩猟及び保護等に関する一覧表"): one grid row per area, T_鳥類狩猟.
// Every stored area carries its 狩猟ID (hidden column 8), so a save writes
// each grid row onto the area it was loaded from and adds the others, and a
// row delete removes that area alone, at once.

#include "entry/common/EntryForm.h"
#include "entry/common/ListSheet.h"

#include <QString>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

namespace fendle {

class UnlistedCells;

class SpreadGrid;

class Cho_Syuryo : public EntryForm {
    Q_OBJECT
public:
    enum Column {
        ColName = 1,      // 名称
        ColPlace = 2,     // 所在地
        ColClass = 3,     // 鳥類保護区分コード (choice)
        ColDist1 = 4,
        ColDist2 = 5,
        ColDuration = 6,  // 存続期間
        ColRemark = 7,    // 備考
        ColId = 8,        // stored 狩猟ID (hidden)
    };
    static constexpr int kNameBytes = 30;
    static constexpr int kDurationBytes = 200;

    struct HuntingAreaRow {
        int64_t id = 0;  // 狩猟ID; 0 for a row never stored
        QString 名称, 所在地, 存続期間, 備考;
        int32_t 鳥類保護区分コード = -1;
        double 距離1 = 0, 距離2 = 0;
        int gridRow = 0;
    };

    explicit Cho_Syuryo(QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    SpreadGrid* SS1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

    void InitAreaForm();
    bool LoadAreas();
    void ShowAreas();
    bool CheckAreas();
    bool CollectAreas();
    bool SaveAreas();
    bool DeleteAreaRow();
    void Command1_Click(int index) override;

    const std::vector<HuntingAreaRow>& Rows() const { return rows_; }

protected:
    void Form_Load() override;
    void ReleaseLists() override { rows_.clear(); }

private:
    void build();
    bool rowHasData(int row) const;
    int lastDataRow() const;
    void onChange(int row);

    std::vector<HuntingAreaRow> rows_;
    CodeChoiceList classes_;
    UnlistedCells* unlistedClasses_ = nullptr;
};

}  // namespace fendle
