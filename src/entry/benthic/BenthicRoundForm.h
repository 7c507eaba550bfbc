#pragma once
// The benthic round forms on the shared round form:
//   - Tei_G_Kai: the rounds of the river-type districts (T_底生調査地区.Flag
//     = 0) in both editions, periods of T_底生時期設定, rows of T_底生調査回;
//     the river edition shows 電気伝導度, the dam edition 気温 (the hidden
//     one is written back as loaded). Deleting a round runs the shared
//     cascade from the round level and removes its staff, in one transaction.
//   - Tei_G_Kai_Dam: the rounds of the lake districts (Flag = 1), periods of
//     T_底生時期設定_ダム湖, rows of T_底生調査回_ダム湖 with the lake and
//     sediment conditions and the water-temperature profile (T_底生調査回状況).
//     Deleting a round removes its row, staff, profile, lake spots, their
//     survey settings and results, and every other row that names it, in
//     one transaction. Both deletes are refused while the important-species
//     list names the round (foundation/DeleteCascade.h: the rows that name a
//     parent).
// Both keep dates, times, weather, 水温, 気温, 特記事項 (1000 bytes), the 29
// waterside shares and the round's staff (T_調査担当者一覧 under the number
// of the form's own round table, 箇所番号 Null). A measurement box left
// empty is stored Null and comes back empty; a typed 0 is stored 0.

#include "entry/common/RoundForm.h"
#include "entry/common/SurveyStaff.h"
#include "entry/common/TemperatureProfileGrid.h"
#include "entry/common/WaterEdgeGrid.h"
#include "platform/ui/NoteEdit.h"

#include <QString>
#include <vector>

class QGroupBox;
class QLineEdit;

namespace fendle {

class DateEdit;
class NumberEdit;
class TimeEdit;
class UnlistedCodes;

// The shown round: every column the form writes; a measurement is Null where
// nothing was measured.
struct BenthicRoundRecord {
    int32_t 季節コード = -1;
    QString 調査年月日1, 調査年月日2, 調査時刻1, 調査時刻2;
    int32_t 天候コード = -1;
    QString 天候その他;
    QString 特記事項;
    Value 水温;
    Value 電気伝導度;
    Value 気温;
    WaterEdgeGrid::Values 水際;
    // lake rounds
    Value 貯水位, 透明度, 水深;
    int32_t 底質の性状コード = -1;
    QString 底質の性状その他;
    Value 底質の性状1, 底質の性状2;  // the particle size range, whole cm
    Value 酸化層厚;
    QString 泥色, 臭気;
    Value 泥温;
    std::vector<StaffEntry> staff;
    std::vector<ProfileEntry> profile;
};

class Tei_G_Kai : public RoundForm {
    Q_OBJECT
public:
    explicit Tei_G_Kai(QWidget* parent = nullptr);

    DateEdit* imDate1[2] = {};
    TimeEdit* imTime1[2] = {};
    QComboBox* Combo1 = nullptr;      // 天候
    QLineEdit* Text4 = nullptr;       // 天候その他
    NumberEdit* ImNumber1 = nullptr;  // 水温
    NumberEdit* ImNumber2 = nullptr;  // 電気伝導度 (river edition)
    NumberEdit* ImNumber6 = nullptr;  // 気温
    NoteEdit* Text1 = nullptr;        // 特記事項, several lines
    QGroupBox* FraStaff = nullptr;
    fendle::SS_Tanto* SS_Tanto = nullptr;
    QPushButton* Command3 = nullptr;  // staff row delete
    WaterEdgeGrid* vaSpread2 = nullptr;
    // Lake rounds only (null in the river-type form).
    NumberEdit* ImNumber3 = nullptr;   // 貯水位
    NumberEdit* ImNumber4 = nullptr;   // 透明度
    NumberEdit* ImNumber5 = nullptr;   // 水深
    QComboBox* Combo6 = nullptr;       // 底質の性状
    QLineEdit* Text6 = nullptr;        // 底質の性状その他
    NumberEdit* ImNumber7[2] = {};     // 粒径 from, to
    NumberEdit* ImNumber9 = nullptr;   // 酸化層厚
    QLineEdit* Text7 = nullptr;        // 泥色
    QLineEdit* Text8 = nullptr;        // 臭気
    NumberEdit* ImNumber10 = nullptr;  // 泥温
    QGroupBox* FraProfile = nullptr;
    TemperatureProfileGrid* vaSpread1 = nullptr;
    QPushButton* Command4 = nullptr;  // profile row delete

    bool LoadRound() override;
    void ShowRound() override;
    void ClearRoundFields() override;
    bool CheckRoundInput() override;
    bool ReadRoundFields() override;
    bool SaveRound() override;  // the round, its staff (and profile) in one transaction
    bool DeleteRound(int32_t district, int32_t round) override;
    void MarkEdited() override;

    void Command3_Click();  // deletes the active staff row
    void Command4_Click();  // deletes the active profile row

    const BenthicRoundRecord& Record() const { return rec_; }
    bool IsLake() const { return lake_; }

protected:
    Tei_G_Kai(bool lake, QWidget* parent);

    void FillSeasons() override;
    void PrepareLists() override;
    void EnableEntryArea(bool on) override;
    bool RoundDeletable() const override { return stored_; }

private:
    void buildFields();
    void applyWeatherRule();
    void applySedimentRule();
    void updateRowDeleteButtons();
    StaffKey staffKey();
    ProfileKey profileKey() const;

    bool lake_ = false;
    bool stored_ = false;
    BenthicRoundRecord rec_;
    UnlistedCodes* unlisted_ = nullptr;  // stored codes the weather and sediment lists do not offer
};

// The lake rounds of sheet 現地調査様式1-1 (dam edition).
class Tei_G_Kai_Dam : public Tei_G_Kai {
    Q_OBJECT
public:
    explicit Tei_G_Kai_Dam(QWidget* parent = nullptr) : Tei_G_Kai(true, parent) {}
};

}  // namespace fendle
