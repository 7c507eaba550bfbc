#pragma once
// The plankton specimen register Ptn_Hyo_Kanri "動植物プランクトン標本管理一覧表"
// on the register base: one line for each specimen of the project in
// T_プランクトン標本管理表, 18 columns (標本No., 地区番号 and its river name —
// hidden in the dam edition —, 調査方法・採水層, place, latitude, longitude,
// collection date, collector, identifier and their organisations,
// identification date, remarks, specimen form; the end dates, 整理番号 and
// the identity hidden). No species is named here, so the window has no
// "自動取得". The district and staff cells take typed text as well as a
// choice. Stored rows keep their 標本ID in a hidden column: a save writes
// each line onto the row of its identity and adds the others; a row delete
// removes that one row.

#include "entry/common/SpecimenRegister.h"

namespace fendle {

class Ptn_Hyo_Kanri : public SpecimenRegisterForm {
    Q_OBJECT
public:
    enum Column {
        ColSpecimen = 1, ColDistrict, ColRiver, ColMethod, ColPlace, ColLatitude, ColLongitude, ColDate1, ColDate2,
        ColCollector, ColCollectorOrg, ColIdentifier, ColIdentifierOrg, ColIdentDate1, ColIdentDate2, ColRemarks,
        ColListNo, ColForm, ColId, ColumnCount = ColId
    };

    explicit Ptn_Hyo_Kanri(QWidget* parent = nullptr);

protected:
    bool LoadDistricts(std::vector<RegisterDistrict>& districts) override;
    bool FetchNames(QStringList& names) override;
    bool CheckRow(int row) override;
    void ApplyLayout() override;
    int FirstEntryColumn() const override { return ColSpecimen; }
};

}  // namespace fendle
