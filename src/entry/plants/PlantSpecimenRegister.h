#pragma once
// The specimen register of a plant project (Syo_Hyo_Kanri), flora and base
// map alike, over T_植物標本管理表 on the shared register window: the
// districts of column 4 are the flora districts, or for a base-map project
// the distinct districts of its composition quadrats and cross-sections;
// "自動取得" lists the species of the project's flora, composition and
// cross-section results. The dam edition hides the river; its base-map
// register also hides the place, position, identification date and specimen
// form and shows the storage place.

#include "entry/common/SpecimenRegister.h"

namespace fendle {

class Syo_Hyo_Kanri : public SpecimenRegisterForm {
    Q_OBJECT
public:
    enum Column {
        ColStorage = 1, ColSpecimen, ColSpecies, ColDistrict, ColRiver, ColPlace, ColLatitude, ColLongitude, ColDate, ColDateEnd,
        ColCollector, ColCollectorOrg, ColIdentifier, ColIdentifierOrg, ColIdentDate, ColIdentDateEnd, ColRemarks, ColPosition,
        ColLayer, ColCode, ColForm, ColKeep, ColId
    };

    explicit Syo_Hyo_Kanri(QWidget* parent = nullptr);

protected:
    bool LoadDistricts(std::vector<RegisterDistrict>& districts) override;
    bool FetchNames(QStringList& names) override;
    bool CheckRow(int row) override;
    void ApplyLayout() override;

private:
    bool flora() const;
    bool damBaseMap() const;
};

}  // namespace fendle
