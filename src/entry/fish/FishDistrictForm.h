#pragma once
// The fish district form Gyo_G_Tiku of both editions: the project's district
// numbers in a grid, one district's row of T_魚類調査地区 in the fields, its
// save, and the delete of a district with everything below it and every row
// that names it in one transaction (refused while the important-species
// list or the specimen register names it; foundation/DeleteCascade.h).

#include "entry/common/DistrictListForm.h"

#include <QString>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class UnlistedCodes;

class NumberEdit;
class SpreadGrid;

// The district record the form edits.
struct FishDistrictRecord {
    int32_t 河川環境縦断区分 = 0;
    int32_t 河川コード = 0;
    QString 地区番号;
    QString 地区名;
    int 総合調査地区 = 0;
    double 距離1 = 0;
    double 距離2 = 0;
    Value 河床勾配;  // Null when not entered
    int32_t セグメント区分コード = 0;
    QString セグメント区分その他;
    int 感潮の有無 = 0;
    int32_t 汽水域の有無 = 0;
    int32_t 河川形態コード = 0;
    QString 河川形態その他;
    QString 選定根拠;
    QString 特徴;
    QString 前回対応;
    QString 全体対応;
    int32_t Flag = 0;
    QString SectionText;  // river edition: 環境区分 of the stored section
};

class Gyo_G_Tiku : public DistrictListForm {
    Q_OBJECT
public:
    explicit Gyo_G_Tiku(QWidget* parent = nullptr);

    // Controls, by their form names.
    QLabel* Label2[3] = {};
    QFrame* Frame1 = nullptr;
    QLabel* LblSection = nullptr;
    QLabel* LblDistance = nullptr;
    QLabel* LblSheet = nullptr;
    QLabel* LblRiver = nullptr;
    QLabel* LblSegmentOther = nullptr;
    QLabel* LblRiverFormOther = nullptr;
    // The labels that go with the river-character controls and the distances.
    std::vector<QLabel*> CharacterLabels;  // 河床勾配, "１ ／", セグメント区分, 汽水域の有無, 河川形態
    std::vector<QLabel*> DistanceUnits;    // "Km～", "Km"
    QComboBox* Cmb_Judan_Kubun = nullptr;
    QComboBox* Combo1 = nullptr;  // セグメント区分
    QComboBox* Combo2 = nullptr;  // 河川名
    QComboBox* Combo3 = nullptr;  // 汽水域の有無
    QComboBox* Combo4 = nullptr;  // 河川形態
    QComboBox* Combo5 = nullptr;  // 様式 (dam edition)
    QLineEdit* Text1 = nullptr;   // 河川形態その他
    QLineEdit* Text2 = nullptr;   // セグメント区分その他
    QLineEdit* Text3 = nullptr;   // 地区番号
    QLineEdit* Text4 = nullptr;   // 地区名
    QLineEdit* Txt_Konkyo = nullptr;
    QLineEdit* Txt_Tokutyo = nullptr;
    QLineEdit* Txt_Taiou = nullptr;
    QLineEdit* Txt_Taiou_All = nullptr;
    QCheckBox* Check1 = nullptr;  // 総合調査地区
    QCheckBox* Check2 = nullptr;  // 感潮の有無
    NumberEdit* imNumber1[2] = {};
    NumberEdit* ImNumber2 = nullptr;

    // Data work.
    void InitFishDistrictForm();
    bool LoadFishDistrict();
    void ShowFishDistrict();
    void ApplyDistrictKindLayout();
    bool CollectFishDistrict();
    bool SaveFishDistrict();
    bool SaveDistrict() { return SaveFishDistrict(); }
    bool DeleteFishDistrict(int32_t district);  // the rows only, one transaction

    // Combos and locks.
    bool LoadSectionCombo();
    void FillSectionRiverCombo();
    void EnableRiverCombo();
    void ClearDistrictFields();
    void LockSheetKindWhenRounds(int32_t district);
    bool CheckDistrictInput();
    int FindGridRowByText(const QString& text) const;

    const FishDistrictRecord& Record() const { return record_; }
    bool IsDam() const { return dam_; }

protected:
    void Form_Load() override;

    QString DistrictTable() const override;
    bool LoadDistrictRow() override { return LoadFishDistrict(); }
    void ShowDistrictRow() override { ShowFishDistrict(); }
    void ClearDistrictRow() override { ClearDistrictFields(); }
    bool CheckDistrictRow() override { return CheckDistrictInput(); }
    bool CollectDistrictRow() override { return CollectFishDistrict(); }
    bool SaveDistrictRow() override { return SaveFishDistrict(); }
    bool DeleteDistrictRows(int32_t district) override { return DeleteFishDistrict(district); }
    void DistrictShown(bool stored) override;
    void DistrictListFilled(bool any) override;

private:
    void build();
    void applyOtherRules();
    void onSectionClick();
    void onSheetChange();
    static void selectByData(QComboBox* combo, int32_t code, bool clearWhenMinusOne);
    // The combo's choice; with none, a stored code its list does not offer, else none.
    int32_t dataOf(const QComboBox* combo, int32_t none) const;

    bool dam_ = false;
    bool sectionClear_ = false;
    FishDistrictRecord record_;
    UnlistedCodes* unlisted_ = nullptr;  // stored codes the optional lists do not offer
};

}  // namespace fendle
