#pragma once
// The specimen registers of the amphibian, reptile and mammal survey
// (Ryo_Hyo_Kanri, T_両爬哺標本管理表) and of the insect survey (Kon_Hyo_Kanri,
// T_昆虫標本管理表): one window class over the shared register window, the
// twin chosen by the group. The insect twin keeps its count columns (個体数,
// 雌, 雄) before its collection dates; the amphibian twin the dates first.
// "自動取得" lists the species of the project's trap results and of its
// field-sign results without a specimen mark (標本の有無 0), or of its insect
// results. Rows are kept, saved and deleted by their 標本ID.

#include "entry/common/SpecimenRegister.h"

namespace fendle {

class AnimalSpecimenRegister : public SpecimenRegisterForm {
    Q_OBJECT
public:
    enum class Twin { Amphibians, Insects };

    // Grid columns shared by the twins; the dates and counts move with the twin.
    enum Column {
        ColStorage = 1, ColSpecimen, ColSpecies, ColDistrict, ColRiver, ColPlace, ColLatitude, ColLongitude,
        ColCollector = 14, ColCollectorOrg, ColIdentifier, ColIdentifierOrg, ColIdentDate, ColIdentDateEnd, ColRemarks, ColPosition,
        ColLayer, ColCode, ColForm, ColId
    };

    AnimalSpecimenRegister(Twin twin, QWidget* parent = nullptr);

    Twin Kind() const { return twin_; }
    // The collection date column (its hidden end date follows it) and the first count column.
    int DateColumn() const { return twin_ == Twin::Amphibians ? 9 : 12; }
    int CountColumn() const { return twin_ == Twin::Amphibians ? 11 : 9; }

protected:
    bool LoadDistricts(std::vector<RegisterDistrict>& districts) override;
    bool FetchNames(QStringList& names) override;
    bool CheckRow(int row) override;
    void ApplyLayout() override;

private:
    Twin twin_;
};

class Ryo_Hyo_Kanri : public AnimalSpecimenRegister {
    Q_OBJECT
public:
    explicit Ryo_Hyo_Kanri(QWidget* parent = nullptr) : AnimalSpecimenRegister(Twin::Amphibians, parent) {}
};

class Kon_Hyo_Kanri : public AnimalSpecimenRegister {
    Q_OBJECT
public:
    explicit Kon_Hyo_Kanri(QWidget* parent = nullptr) : AnimalSpecimenRegister(Twin::Insects, parent) {}
};

}  // namespace fendle
