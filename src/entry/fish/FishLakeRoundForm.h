#pragma once
// The lake round form Gyo_G_Kai_Dam of the dam edition: the rounds of the lake
// districts (T_魚類調査地区.Flag = 1). It lists and colours rounds like the
// river-type form, and a round carries its dates, weather, lake conditions,
// the vertical water-temperature profile (T_魚類調査回状況), its staff
// (T_調査担当者一覧 under the table number of T_魚類調査回_ダム湖) and the
// single spot row (箇所番号 1) that the dam method and result forms hang on.
// Deleting a round takes its lake rows and then every other row that names
// it, in one transaction, and is refused while the important-species list
// names it (foundation/DeleteCascade.h: the rows that name a parent).

#include "entry/common/SurveyStaff.h"
#include "entry/common/TemperatureProfileGrid.h"
#include "entry/fish/FishRoundForm.h"
#include "platform/text/Value.h"

#include <QString>
#include <vector>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace fendle {

class UnlistedCodes;

class DateEdit;
class NumberEdit;
class TimeEdit;

struct LakeRoundRecord {
    int32_t 季節コード = -1;
    QString 調査年月日1, 調査年月日2, 調査時刻1, 調査時刻2;
    Value 気温;  // Null when not measured
    int32_t 天候コード = -1;
    QString 天候その他;
    int32_t 風の状況コード = -1;
    QString 風の状況その他;
    QString 特記事項;
    Value 水深, 透明度, pH;  // Null when not measured
    int32_t 河床材料コード = -1;
    std::vector<StaffEntry> staff;
    std::vector<ProfileEntry> profile;
};

class Gyo_G_Kai_Dam : public Gyo_G_Kai {
    Q_OBJECT
public:
    explicit Gyo_G_Kai_Dam(QWidget* parent = nullptr);

    DateEdit* imDate1[2] = {};
    TimeEdit* imTime1[2] = {};
    NumberEdit* ImNumber6 = nullptr;  // 気温
    QComboBox* Combo1 = nullptr;      // 天候
    QLineEdit* Text4 = nullptr;       // 天候その他
    QComboBox* Combo2 = nullptr;      // 風の状況
    QLineEdit* Text2 = nullptr;       // 風の状況その他
    QLineEdit* Text1 = nullptr;       // 特記事項
    NumberEdit* ImNumber1 = nullptr;  // 水深
    NumberEdit* imNumber3 = nullptr;  // 透明度
    NumberEdit* imNumber4 = nullptr;  // pH
    QComboBox* Combo6 = nullptr;      // 底質性状
    QGroupBox* FraStaff = nullptr;    // 調査者
    QGroupBox* FraProfile = nullptr;  // 水温鉛直分布（刺網設置時）
    fendle::SS_Tanto* SS_Tanto = nullptr;         // 区分, 氏名, 所属, (整列番号)
    TemperatureProfileGrid* vaSpread1 = nullptr;  // 水深, 水温, (整列番号)
    QPushButton* Command3 = nullptr;  // staff row delete
    QPushButton* Command4 = nullptr;  // profile row delete

    void InitDamRoundForm();
    void BuildDamRoundLists() { BuildRiverRoundLists(); }
    bool LoadDamRound() { return LoadRound(); }
    void ShowDamRound() { ShowRound(); }
    bool CollectDamRound() { return ReadRoundFields(); }
    bool SaveDamRound() { return SaveRound(); }
    bool CheckDamRoundInput() { return CheckRoundInput(); }

    bool LoadRound() override;
    void ShowRound() override;
    void ClearRoundFields() override;
    bool CheckRoundInput() override;
    bool ReadRoundFields() override;
    bool SaveRound() override;  // round, staff, profile and the lake spot in one transaction
    bool DeleteRound(int32_t district, int32_t round) override;

    // Adds spot 1 of the selected round with a new map key when it is missing.
    bool EnsureLakeSpot();
    void Command3_Click();  // deletes the active staff row
    void Command4_Click();  // deletes the active profile row

    const LakeRoundRecord& Record() const { return rec_; }
    int32_t TableNumber() const { return tableNo_; }

protected:
    void Form_Load() override;

private:
    void buildLake();
    void applyOtherRules();
    void enableInputs(bool on);
    void updateRowDeleteButtons();
    bool readTableNumber();
    StaffKey staffKey() const;
    ProfileKey profileKey() const;

    LakeRoundRecord rec_;
    UnlistedCodes* unlisted_ = nullptr;  // stored codes the optional lists do not offer
    int32_t tableNo_ = -1;
};

}  // namespace fendle
