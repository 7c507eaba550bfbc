#pragma once
// The bird district form Cho_G_Tiku of both editions. River edition: the
// survey spots of the project, each with its census method, which decides
// which fields apply (ApplyMethodLayout); dam edition: the districts in
// their area (ダム湖, ダム湖以外, 集団分布地), which decides the same. The
// left grid lists the district numbers; the right frame edits one district.
// Storage is BirdDistricts.

#include "entry/birds/BirdDistricts.h"
#include "entry/common/DistrictListForm.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace fendle {

class BirdMarkGrid;
class NumberEdit;
class UnlistedCodes;

class Cho_G_Tiku : public DistrictListForm {
    Q_OBJECT
public:
    explicit Cho_G_Tiku(QWidget* parent = nullptr);

    // Controls, by their form names.
    QLabel* Label2[3] = {};
    QLabel* Label1_20 = nullptr;   // "調査箇所選択" / "調査地区等選択"
    QLabel* Label1_4 = nullptr;    // "箇所番号" / "地区番号"
    QLabel* Label4 = nullptr;      // 区分
    QLabel* Label1_27 = nullptr;   // section caption
    QLabel* Label1_2 = nullptr;    // 河川名
    QLabel* Label1_6 = nullptr;    // 総合調査地区
    QLabel* Label3 = nullptr;      // 地区名
    QLabel* Label1_11 = nullptr;   // 左右岸
    QLabel* Label10_1 = nullptr;   // 左右岸その他
    QLabel* Label1_7 = nullptr;    // 距離
    QLabel* Label1_9 = nullptr;
    QLabel* Label1_10 = nullptr;
    QLabel* Label1_3 = nullptr;    // 横断方向の位置 / 位置
    QLabel* Label1_1 = nullptr;    // 調査方法
    QLabel* Label1_5 = nullptr;    // 主な種類
    QLabel* Label1_8 = nullptr;    // 備考
    QLabel* Label1_12 = nullptr;   // 前回調査地区との対応
    QLabel* Label1_18 = nullptr;   // 全体調査計画との対応
    QLabel* Label1_19 = nullptr;   // 地区の特徴
    QLabel* Label1_13 = nullptr;   // 選定根拠
    QLabel* Label10_0 = nullptr;   // 干潟の広さ
    QFrame* Frame1 = nullptr;
    QLineEdit* Text3 = nullptr;       // 地区番号
    QComboBox* Combo5 = nullptr;      // 区分 (dam)
    QComboBox* Cmb_Judan_Kubun = nullptr;
    QComboBox* Combo2 = nullptr;      // 河川名
    QCheckBox* Check1 = nullptr;      // 総合調査地区
    QLineEdit* Text2 = nullptr;       // 地区名
    QComboBox* Combo1 = nullptr;      // 左右岸
    QLineEdit* Text1 = nullptr;       // 左右岸その他
    NumberEdit* ImNumber1[2] = {};
    QLineEdit* Txt_Iti = nullptr;
    QComboBox* Cmb_Houho = nullptr;
    QGroupBox* Frame4 = nullptr;
    QCheckBox* Chk_Keitai[6] = {};
    QLineEdit* Txt_Keitai = nullptr;
    QPlainTextEdit* Txt_Syurui = nullptr;
    QGroupBox* Frame2 = nullptr;
    BirdMarkGrid* vaSpread1 = nullptr;  // river marks
    BirdMarkGrid* vaSpread3 = nullptr;  // dam marks
    QPlainTextEdit* Txt_Bikou = nullptr;
    QPlainTextEdit* Txt_Taiou = nullptr;
    QPlainTextEdit* Txt_Taiou_All = nullptr;
    QPlainTextEdit* Txt_Tokutyo = nullptr;
    QPlainTextEdit* Txt_Konkyo = nullptr;
    QLineEdit* Txt_Higata = nullptr;

    void InitForm();
    void SetEditionLayout();
    void ApplyMethodLayout();
    bool LoadDistrict();
    void ShowDistrict();
    void ClearDistrict();
    bool CollectInput();
    bool CheckInput();
    bool SaveDistrict();
    bool LoadSectionCombo();
    void FillSectionRivers();
    void EnableRiverCombo();

    const std::vector<int32_t>& DistrictNumbers() const { return districts_; }
    const BirdDistrictRecord& Record() const { return record_; }
    bool IsDam() const { return dam_; }

protected:
    void Form_Load() override;

    QString DistrictTable() const override;
    bool LoadDistrictRow() override { return LoadDistrict(); }
    void ShowDistrictRow() override { ShowDistrict(); }
    void ClearDistrictRow() override { ClearDistrict(); }
    bool CheckDistrictRow() override { return CheckInput(); }
    bool CollectDistrictRow() override { return CollectInput(); }
    bool SaveDistrictRow() override { return SaveDistrict(); }
    bool DeleteDistrictRows(int32_t district) override;
    void DistrictShown(bool stored) override;

private:
    void build();
    void onSectionClick();
    void applyBankRule();
    void applyUsageRule();
    void setDistanceGroup(bool on);
    void setUsageGroup(bool on);

    bool dam_ = false;
    bool sectionClear_ = false;
    BirdDistrictRecord record_;
    UnlistedCodes* unlisted_ = nullptr;  // stored bank and census-method codes the lists do not offer
};

}  // namespace fendle
