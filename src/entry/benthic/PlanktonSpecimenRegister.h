#pragma once
// The plankton specimen register Ptn_Hyo_Kanri "動植物プランクトン標本管理一覧表"
// on the register base: one line for each specimen of the project in
// T_プランクトン標本管理表, 18 columns (標本No., 地区番号 and its river name —
// hidden in the dam edition —, 調査方法・採水層, place, latitude, longitude,
// collection date, collector, identifier and their organisations,
// identification date, remarks, specimen form; the end dates, 整理番号 and
// the identity hidden). No species is named here. Stored rows keep their
// 標本ID in a hidden column: a save writes each line onto the row of its
// identity and adds the others; a row delete removes that one row.

#include "entry/common/EntryForm.h"
#include "entry/common/ResultGrid.h"
#include "entry/common/SpecimenRegister.h"

#include <QString>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

namespace fendle {

class Ptn_Hyo_Kanri : public EntryForm {
    Q_OBJECT
public:
    enum Column {
        ColSpecimen = 1, ColDistrict, ColRiver, ColMethod, ColPlace, ColLatitude, ColLongitude, ColDate1, ColDate2,
        ColCollector, ColCollectorOrg, ColIdentifier, ColIdentifierOrg, ColIdentDate1, ColIdentDate2, ColRemarks,
        ColListNo, ColForm, ColId, ColumnCount = ColId
    };
    static constexpr int kSpecimenBytes = 30;

    struct DistrictEntry {
        QString 地区番号;
        int32_t 調査地区 = 0;
        int32_t 河川コード = 0;
    };

    explicit Ptn_Hyo_Kanri(QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    ResultGrid* SS1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除
    QPushButton* Command2[2] = {};  // 上へ移動, 下へ移動

    void SetUpSpecimenForm();
    bool LoadSpecimenRows();
    void ShowSpecimenRows();
    bool CheckSpecimenRows();
    bool SaveSpecimenRows();
    void Command1_Click(int index) override;
    void Command2_Click(int index);

    const std::vector<DistrictEntry>& Districts() const { return districts_; }

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    struct Line {
        int64_t id = 0;
        bool hasDistrict = false;
        int32_t 調査地区 = 0;
        QString values[ColumnCount + 1];
    };
    void build();
    bool rowHasData(int row) const;
    int lastDataRow() const;
    void onChange(int col, int row);
    const DistrictEntry* districtOf(int row) const;
    bool deleteLine();

    RegisterTable register_;
    std::vector<Line> lines_;
    std::vector<DistrictEntry> districts_;
    std::vector<RegisterStaff> staff_;
};

}  // namespace fendle
