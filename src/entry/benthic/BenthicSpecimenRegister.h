#pragma once
// The two benthic specimen registers of a project, one class by register:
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

#include "entry/common/EntryForm.h"
#include "entry/common/ResultGrid.h"
#include "entry/common/SpecimenRegister.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

namespace fendle {

class Tei_Hyo_Kanri : public EntryForm {
    Q_OBJECT
public:
    enum Register { ImportantSpecies = 0, TaxonGroups = 1 };

    // The register's fields; Col() gives a field's grid column.
    enum Field {
        FStorage, FSpecimen, FName, FDistrict, FRiver, FQuadrat, FEnvironment, FPlace, FLatitude, FLongitude,
        FDate1, FDate2, FCount, FFemale, FMale, FCollector, FCollectorOrg, FIdentifier, FIdentifierOrg,
        FIdentDate1, FIdentDate2, FRemarks, FPlaceInList, FLayer, FCode, FForm, FId, FieldCount
    };

    struct DistrictEntry {
        QString 地区番号;
        int32_t 調査地区 = 0;
        int32_t 河川コード = 0;
        int32_t Flag = 0;  // 0 river-type district, else lake district
    };
    // One entry of an environment list: its code and the item text.
    struct EnvironmentEntry {
        int32_t code = 0;
        QString text;
    };

    explicit Tei_Hyo_Kanri(Register which = ImportantSpecies, QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    ResultGrid* SS1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除
    QPushButton* Command2[2] = {};  // 上へ移動, 下へ移動
    QPushButton* Command3 = nullptr;  // 自動取得 (important species only)

    // The grid column of a field (0 when the register has none).
    int Col(Field f) const;
    int ColumnCount() const { return which_ == ImportantSpecies ? 27 : 24; }
    Register which() const { return which_; }
    const QString& Table() const { return table_; }

    void InitRegister();
    bool LoadRegisterRows();
    void FillRegisterGrid();
    bool FetchResultSpecies();
    bool CheckRegisterRows();
    bool SaveRegisterRows();
    void Command1_Click(int index) override;
    void Command2_Click(int index);
    void Command3_Click();

    const std::vector<DistrictEntry>& Districts() const { return districts_; }
    // The river-type list of the edition and the lake list.
    const std::vector<EnvironmentEntry>& RiverEnvironments() const { return riverEnv_; }
    const std::vector<EnvironmentEntry>& LakeEnvironments() const { return lakeEnv_; }

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    struct Line {
        int64_t id = 0;
        bool hasDistrict = false;  // 調査地区 stored (not Null)
        int32_t 調査地区 = 0;
        QString values[FieldCount];
    };
    void build();
    bool damEdition() const { return dam_; }
    bool rowHasData(int row) const;
    int lastDataRow() const;
    void onChange(int col, int row);
    void followDistrict(int row, bool emptyEnvironment);
    void setEnvironmentList(int row, bool lake);
    const DistrictEntry* districtOf(int row) const;
    void setColumnHidden(Field f, bool hidden);
    void removeGridRow(int row);
    bool deleteLine();

    Register which_;
    QString table_;
    bool dam_ = false;
    RegisterTable register_;
    std::vector<Field> written_;  // fields of register_.columns, in order
    std::vector<Line> lines_;
    std::vector<DistrictEntry> districts_;
    std::vector<RegisterStaff> staff_;
    std::vector<EnvironmentEntry> riverEnv_, lakeEnv_;
};

}  // namespace fendle
