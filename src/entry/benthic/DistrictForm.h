#pragma once
// The district forms of the benthic-animal survey (Tei_G_Tiku,
// T_底生調査地区) and the plankton survey (Ptn_G_Tiku, T_プランクトン調査地区):
// one class for both groups. The project's district numbers stand in a
// grid (numbers added with 追加 are listed until the form closes, saved or
// not); one district's row fills the fields; a save writes it in one
// transaction and reports a save that wrote nothing as a failure; a delete
// removes the district with everything below it and every row that names
// it in one transaction (its staff by the tables they are filed under, so
// the persons of an interview record of the same number stay).
//
// Benthic districts carry the river profile (segment, brackish water,
// tide, river form, tidal flat with its bed material) and, in the dam
// edition, the field-survey sheet they belong to: Flag 1 for sheet 1-1 (the
// lake chain), 0 for sheet 1-2 and every district of the river edition.
// Plankton districts have a dam-lake area, a river, a position and a map
// link key drawn once when the row is added.

#include "entry/common/DistrictListForm.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class NumberEdit;
class UnlistedCodes;

struct DistrictRecord {
    int32_t 河川環境縦断区分 = 0;
    int32_t 河川コード = 0;
    QString 地区番号;
    QString 地区名;
    int 総合調査地区 = 0;
    double 距離1 = 0;
    double 距離2 = 0;
    Value 河床勾配;  // Null when not entered
    int32_t セグメント区分コード = -1;
    QString セグメント区分その他;
    int 感潮の有無 = 0;
    int32_t 汽水域の有無 = -1;
    int32_t 河川形態コード = -1;
    QString 河川形態その他;
    int 干潟の有無 = 0;
    int32_t 干潟の河床材料コード = -1;
    QString 干潟の河床材料その他;
    QString 選定根拠;
    QString 特徴;
    QString 前回対応;
    QString 全体対応;
    QString 市区町村名;
    int32_t Flag = 0;
    QString 緯度;
    QString 経度;
    QString GISリンクキー;  // plankton; read back, written once at the add
};

class DistrictForm : public DistrictListForm {
    Q_OBJECT
public:
    enum class Group { Benthic, Plankton };

    QLabel* Label2[4] = {};  // 業務コード, 業務名, 調査年度, ダム名 (plankton)
    QFrame* Frame1 = nullptr;
    QLabel* LblSection = nullptr;
    QLabel* LblDistance = nullptr;
    QLabel* LblSheet = nullptr;
    QComboBox* Combo5 = nullptr;           // 様式 (benthic, dam edition)
    QComboBox* Cmb_Judan_Kubun = nullptr;  // 河川環境縦断区分 / ダム湖環境エリア区分
    QComboBox* Combo2 = nullptr;           // 河川名
    QLineEdit* Text3 = nullptr;            // 地区番号
    QLineEdit* Text4 = nullptr;            // 地区名
    QCheckBox* Check1 = nullptr;           // 総合調査地区
    NumberEdit* imNumber1[2] = {};         // 距離１, 距離２
    NumberEdit* ImNumber2 = nullptr;       // 河床勾配
    QComboBox* Combo1 = nullptr;           // セグメント区分
    QLineEdit* Text2 = nullptr;            // セグメント区分その他
    QComboBox* Combo3 = nullptr;           // 汽水域の有無
    QCheckBox* Check2 = nullptr;           // 感潮の有無
    QComboBox* Combo4 = nullptr;           // 河川形態
    QLineEdit* Text1 = nullptr;            // 河川形態その他
    QCheckBox* Check3 = nullptr;           // 干潟の有無
    QComboBox* Combo6 = nullptr;           // 干潟の河床材料
    QLineEdit* Text5 = nullptr;            // 干潟の河床材料その他
    QLineEdit* Txt_Konkyo = nullptr;
    QLineEdit* Txt_Tokutyo = nullptr;
    QLineEdit* Txt_Taiou = nullptr;
    QLineEdit* Txt_Taiou_All = nullptr;
    QLineEdit* Text6 = nullptr;  // 市区町村名
    QLineEdit* Text7 = nullptr;  // 緯度
    QLineEdit* Text8 = nullptr;  // 経度
    // A step run inside the delete's transaction before it commits (tests
    // inject a failure here); empty by default.
    static void SetDeleteHook(std::function<void()> hook);

    Group DistrictGroup() const { return group_; }
    QString Table() const;
    bool IsDam() const { return dam_; }
    const DistrictRecord& Record() const { return record_; }

    bool LoadDistrict();
    void ShowDistrict();
    void ClearDistrictFields();
    void ApplyFieldRules();
    void LockSheetWhenRounds(int32_t district);
    bool CheckDistrictInput();
    bool CollectDistrict();
    bool SaveDistrict();
    bool DeleteDistrict(int32_t district);

protected:
    DistrictForm(Group group, QWidget* parent);
    void Form_Load() override;

    QString DistrictTable() const override { return Table(); }
    bool LoadDistrictRow() override { return LoadDistrict(); }
    void ShowDistrictRow() override { ShowDistrict(); }
    void ClearDistrictRow() override { ClearDistrictFields(); }
    bool CheckDistrictRow() override { return CheckDistrictInput(); }
    bool CollectDistrictRow() override { return CollectDistrict(); }
    bool SaveDistrictRow() override { return SaveDistrict(); }
    bool DeleteDistrictRows(int32_t district) override { return DeleteDistrict(district); }
    void DistrictShown(bool stored) override;

private:
    void build();
    void onSectionClick();
    void onSheetChange();
    void fillSectionRivers();
    int sheetIndex() const;  // 0 sheet 1-1, 1 sheet 1-2 (river edition too), -1 none
    bool benthic() const { return group_ == Group::Benthic; }
    // A profile combo's choice; with none, a stored code its list does not offer, else -1.
    int32_t profileCode(const QComboBox* combo) const;

    Group group_;
    bool dam_ = false;
    bool sectionClear_ = false;
    bool applyingRules_ = false;
    QList<QWidget*> profileLabels_;  // captions of the benthic river-profile fields
    QLabel* placeLabels_[3] = {};    // captions of 市区町村名, 緯度, 経度  // the rules' own changes do not run them again
    DistrictRecord record_;
    UnlistedCodes* unlisted_ = nullptr;  // stored codes the benthic profile lists do not offer
};

// 底生地区データ入力
class Tei_G_Tiku : public DistrictForm {
    Q_OBJECT
public:
    explicit Tei_G_Tiku(QWidget* parent = nullptr) : DistrictForm(Group::Benthic, parent) {}
};

// 動植物プランクトン地区データ入力
class Ptn_G_Tiku : public DistrictForm {
    Q_OBJECT
public:
    explicit Ptn_G_Tiku(QWidget* parent = nullptr) : DistrictForm(Group::Plankton, parent) {}
};

}  // namespace fendle
