#pragma once
// The fish specimen register of a project (Gyo_Hyo_Kanri): one grid row per
// specimen batch, T_魚類標本管理表 in 整列番号 order, on the shared register
// window. Stored rows carry their 標本ID (hidden column 25): a save updates
// each row it was loaded from, adds the new ones and removes the stored rows
// no grid row refers to any more (so a register replaced by "自動取得" stays
// replaced), all in one transaction; a row delete removes that one row by its
// 標本ID. The dam edition hides the storage number and the river.

#include "entry/common/SpecimenRegister.h"

namespace fendle {

class Gyo_Hyo_Kanri : public SpecimenRegisterForm {
    Q_OBJECT
public:
    enum Column {
        ColStorage = 1,        // 保管番号 (hidden in the dam edition)
        ColSpecimen = 2,       // 標本番号
        ColSpecies = 3,        // 種名
        ColDistrict = 4,       // 地区番号 (choice of the project's districts)
        ColRiver = 5,          // river of the district (hidden in the dam edition)
        ColPlace = 6,          // 採集地の地名
        ColLatitude = 7,
        ColLongitude = 8,
        ColCatchDate = 9,      // 採集年月日1
        ColCatchDateEnd = 10,  // 採集年月日2 (hidden)
        ColCount = 11,
        ColFemale = 12,
        ColMale = 13,
        ColCollector = 14,
        ColCollectorOrg = 15,
        ColIdentifier = 16,
        ColIdentifierOrg = 17,
        ColIdentDate = 18,     // 同定年月日1
        ColIdentDateEnd = 19,  // 同定年月日2 (hidden)
        ColRemarks = 20,
        ColPlaceInList = 21,   // place in the register as loaded or saved (hidden)
        ColLayer = 22,         // 目録階層コード (hidden)
        ColCode = 23,          // 種コード (hidden)
        ColForm = 24,          // 標本の形式
        ColId = 25,            // 標本ID of a stored row (hidden)
    };

    explicit Gyo_Hyo_Kanri(QWidget* parent = nullptr);

protected:
    bool LoadDistricts(std::vector<RegisterDistrict>& districts) override;
    bool FetchNames(QStringList& names) override;
    bool CheckRow(int row) override;
    void ApplyLayout() override;
};

}  // namespace fendle
