#pragma once
// The bird spot form Cho_G_Kasyo of the dam edition: every spot of every
// round of the project's districts in a list; for the spot chosen, its census
// method (fixed after the first save, as its map link key follows it), night
// survey, position on the lake (third method only), dates, times, weather,
// air temperature, wind, notes and staff. Storage is BirdSpots. Deleting a
// spot takes every row that names it and is refused while the
// important-species list names it (foundation/DeleteCascade.h: the rows that
// name a parent), so a new spot of its number starts with none of its rows.

#include "entry/birds/BirdSpots.h"
#include "entry/common/EntryForm.h"
#include "entry/common/UnitList.h"
#include "projects/NumberDialog.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class DateEdit;
class NumberEdit;
class SS_Tanto;
class TimeEdit;
class UnlistedCodes;

class Cho_G_Kasyo : public EntryForm {
    Q_OBJECT
public:
    explicit Cho_G_Kasyo(QWidget* parent = nullptr);

    QLabel* Label2[5] = {};  // 0 code, 1 name, 2 dam (river) name, 3 地区番号, 4 year
    QLabel* LblRiver = nullptr;
    UnitGrid* SS_Kasyo = nullptr;
    QPushButton* Command2 = nullptr;  // 追加
    QGroupBox* Frame1 = nullptr;
    QComboBox* Cmb_Houho = nullptr;
    QCheckBox* Chk_Yakan = nullptr;
    QLabel* Label1_5 = nullptr;  // ダム湖面位置
    QComboBox* Combo3 = nullptr;
    DateEdit* imD_Tyosa[2] = {};
    TimeEdit* imT_Tyosa[2] = {};
    QComboBox* Combo1 = nullptr;  // 天候
    QLabel* Label10_1 = nullptr;
    QLineEdit* Text1 = nullptr;
    NumberEdit* ImNumber2 = nullptr;  // 気温
    QComboBox* Combo2 = nullptr;      // 風の状況
    QLabel* Label1_13 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Txt_Tokki = nullptr;
    QLineEdit* Txt_GISLinkKey = nullptr;
    fendle::SS_Tanto* SS_Tanto = nullptr;
    QPushButton* Command3 = nullptr;  // 行削除
    QPushButton* Command1[3] = {};    // 保存, 終了, 削除

    // The number dialog "追加" runs: given the districts with rounds and
    // spots, gives the accepted numbers; false when nothing was added.
    using AddSpotDialog = std::function<bool(QWidget* owner, const std::vector<AddDataDistrict>& districts, int32_t& district,
                                             int32_t& round, int32_t& spot)>;
    static void SetAddSpotDialog(AddSpotDialog dialog);

    void InitForm();
    void LoadSpotList();
    void ShowSpotList();
    void ColourSpotList();
    bool LoadSpot();
    void ShowSpot();
    void ClearSpot();
    bool CheckInput();
    bool CollectInput();
    bool SaveSpot();
    void MarkChanged();

    void Command1_Click(int index) override;
    void Command2_Click();
    void Command3_Click();
    void SS_Kasyo_LeaveCell(int oldRow, int newRow, bool& cancel);

    int FindRow(int32_t district, int32_t round, int32_t spot) const;
    const BirdSpotRecord& Record() const { return record_; }

protected:
    void Form_Load() override;
    void ReleaseLists() override { units_.districts.clear(); }

private:
    void build();
    void takeRowKeys(int row);
    void applyMethodRule();
    void applyOtherRules();
    StaffKey staffKey() const;

    bool dam_ = true;
    UnitList units_;
    int32_t district_ = 0;
    int32_t round_ = 0;
    int32_t spot_ = 0;
    BirdSpotRecord record_;
    UnlistedCodes* unlisted_ = nullptr;  // stored codes the weather, wind and lake-position lists do not offer
};

}  // namespace fendle
