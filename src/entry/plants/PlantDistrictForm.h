#pragma once
// The plant district forms of both editions: the project's district numbers
// in a grid (a stored number shaded, an added one white), one district's row
// in the fields, the save question on leaving a district, "追加" and the
// delete of a district with everything below it in one transaction.
//   - Syo_G_Tiku_Sou: the flora districts (T_植物相調査地区); a district goes
//     with its rounds, results, survey settings and round staff. The dam
//     edition hides position, distances, gradient and 総合調査地区.
//   - Syo_Danmen_Tiku: the vegetation cross-section districts
//     (T_植生断面調査地区); a district goes with its cross-sections and their
//     species rows. The dam edition keeps distances ("ダムサイトからの距離")
//     and gradient and hides position and 総合調査地区 (stored -1, 0, Null).

#include "entry/common/DistrictListForm.h"
#include "platform/text/Value.h"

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

class NumberEdit;
class UnlistedCodes;

// The district record the form edits.
struct FloraDistrictRecord {
    int32_t 河川コード = 0;
    int32_t 河川環境縦断区分 = 0;
    QString 地区番号;
    QString 地区名;
    int 総合調査地区 = 0;
    double 距離1 = 0;
    double 距離2 = 0;
    int32_t 左右岸コード = -1;
    QString 位置その他;
    Value 河床勾配 = Value::null();  // denominator of 1/n; Null: not measured
    QString 選定根拠;
    QString 特徴;
    QString 前回対応;
    QString 全体対応;
    QString SectionText;  // river edition: 環境区分 of the stored section
};

// What a plant district form works on.
struct PlantDistrictTables {
    QString formName;
    QString caption;
    QString table;            // the district table
    QString staffRoundTable;  // whose staff rows go with a district; empty: none
    bool crossSection = false;
    int positionOtherChars = 50;  // 位置その他
};

class Syo_G_Tiku_Sou : public DistrictListForm {
    Q_OBJECT
public:
    explicit Syo_G_Tiku_Sou(QWidget* parent = nullptr);

    // Controls, by their form names.
    QLabel* Label2[3] = {};
    QFrame* Frame1 = nullptr;
    QLabel* LblSection = nullptr;
    QLabel* LblRiver = nullptr;
    QLabel* LblPosition = nullptr;
    QLabel* LblPositionOther = nullptr;
    QLabel* LblDistance = nullptr;
    QLabel* LblGradient = nullptr;
    QComboBox* Cmb_Judan_Kubun = nullptr;
    QComboBox* Combo2 = nullptr;  // 河川名
    QComboBox* Combo3 = nullptr;  // 位置
    QLineEdit* Text1 = nullptr;   // 位置その他
    QLineEdit* Text3 = nullptr;   // 地区番号
    QLineEdit* Text4 = nullptr;   // 地区名
    QLineEdit* Txt_Konkyo = nullptr;
    QLineEdit* Txt_Tokutyo = nullptr;
    QLineEdit* Txt_Taiou = nullptr;
    QLineEdit* Txt_Taiou_All = nullptr;
    QCheckBox* Check1 = nullptr;  // 総合調査地区
    NumberEdit* ImNumber1[2] = {};
    NumberEdit* ImNumber2 = nullptr;

    bool LoadDistrict();
    void ShowDistrict();
    void ClearDistrict();
    bool CheckDistrict();
    bool ReadDistrictFields();
    bool SaveDistrict();
    // The district's rows and everything below them, with its round staff, in one transaction.
    bool DeleteDistrict(int32_t district);

    const FloraDistrictRecord& Record() const { return record_; }

protected:
    Syo_G_Tiku_Sou(const PlantDistrictTables& tables, QWidget* parent);

    void Form_Load() override;

    QString DistrictTable() const override { return t_.table; }
    bool LoadDistrictRow() override { return LoadDistrict(); }
    void ShowDistrictRow() override { ShowDistrict(); }
    void ClearDistrictRow() override { ClearDistrict(); }
    bool CheckDistrictRow() override { return CheckDistrict(); }
    bool CollectDistrictRow() override { return ReadDistrictFields(); }
    bool SaveDistrictRow() override { return SaveDistrict(); }
    bool DeleteDistrictRows(int32_t district) override { return DeleteDistrict(district); }
    void DistrictShown(bool stored) override;

private:
    void build();
    void enableRiverCombo();
    void applyPositionRule();
    void onSectionClick();

    PlantDistrictTables t_;
    bool dam_ = false;
    bool sectionClear_ = false;
    FloraDistrictRecord record_;
    UnlistedCodes* unlisted_ = nullptr;  // a stored bank code the list does not offer
};

// The vegetation cross-section districts.
class Syo_Danmen_Tiku : public Syo_G_Tiku_Sou {
    Q_OBJECT
public:
    explicit Syo_Danmen_Tiku(QWidget* parent = nullptr);
};

}  // namespace fendle
