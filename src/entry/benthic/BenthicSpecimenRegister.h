#pragma once
// The two benthic specimen registers of a project on the register base, one
// class by register:
//   Tei_Hyo_Kanri   "底生重要種標本管理表" (dam edition "…管理一覧表"): the
//                   specimens of important species, T_底生重要種標本管理表,
//                   26 grid columns, the species picker on column 3 and
//                   "自動取得" (the distinct names of the project's results);
//   Tei_Hyo_Kanri2  "底生標本管理表" (dam edition "…管理一覧表"): every
//                   specimen by taxon group, T_底生標本管理表, 23 columns,
//                   the dam edition's extra columns hidden in the river
//                   edition and written back as loaded.
// A line's district (typed or chosen) gives its river and its environment
// list (the lake categories for a lake district, else the river-type
// categories usable for benthos in the edition); a staff name gives its
// affiliation. Stored rows keep their 標本ID in a hidden column: a save
// writes each line onto the row of its identity, adds the others and removes
// the project's rows no line refers to; a row delete removes that one row.

#include "entry/common/SpecimenRegister.h"

#include <vector>

namespace fendle {

class Tei_Hyo_Kanri : public SpecimenRegisterForm {
    Q_OBJECT
public:
    enum Register { ImportantSpecies = 0, TaxonGroups = 1 };

    // The register's fields; Col() gives a field's grid column.
    enum Field {
        FStorage, FSpecimen, FName, FDistrict, FRiver, FQuadrat, FEnvironment, FPlace, FLatitude, FLongitude,
        FDate1, FDate2, FCount, FFemale, FMale, FCollector, FCollectorOrg, FIdentifier, FIdentifierOrg,
        FIdentDate1, FIdentDate2, FRemarks, FPlaceInList, FLayer, FCode, FForm, FId, FieldCount
    };

    explicit Tei_Hyo_Kanri(Register which = ImportantSpecies, QWidget* parent = nullptr);

    // The grid column of a field (0 when the register has none).
    int Col(Field f) const;
    int ColumnCount() const { return which_ == ImportantSpecies ? 27 : 24; }
    Register which() const { return which_; }

    // The river-type list of the edition and the lake list.
    const std::vector<RegisterCategory>& RiverEnvironments() const { return riverEnv_; }
    const std::vector<RegisterCategory>& LakeEnvironments() const { return lakeEnv_; }

protected:
    bool LoadDistricts(std::vector<RegisterDistrict>& districts) override;
    bool FetchNames(QStringList& names) override;
    bool CheckRow(int row) override;
    void ApplyLayout() override;
    const std::vector<RegisterCategory>& Categories(const RegisterDistrict* district) const override;

private:
    void setColumnHidden(Field f, bool hidden);

    Register which_;
    bool dam_ = false;
    std::vector<RegisterCategory> riverEnv_, lakeEnv_;
};

}  // namespace fendle
