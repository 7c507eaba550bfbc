#pragma once
// The bird round forms. Cho_G_Kai (river edition): every district lists every
// survey period of T_鳥類時期設定 as a round, plus its stored rounds and those
// added with "追加"; a round keeps its season, dates, times, weather, wind
// force, tidal flat, change reason (for spot censuses only), notes, 21
// environment marks and its staff, and gets its map link key at the first
// save. Cho_G_Kai_Dam (dam edition) is the same form keeping only the season
// and 18 environment marks, which apply to districts outside the lake and
// colony sites only. The round list, the save question, 追加 and the round
// delete are the shared round form's (RoundForm).

#include "entry/birds/BirdRounds.h"
#include "entry/common/RoundForm.h"

#include <QString>
#include <cstdint>
#include <map>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class BirdMarkGrid;
class DateEdit;
class NumberEdit;
class SS_Tanto;
class TimeEdit;
class UnlistedCodes;

class Cho_G_Kai : public RoundForm {
    Q_OBJECT
public:
    explicit Cho_G_Kai(QWidget* parent = nullptr);

    // Controls, by their form names (river-only ones are nullptr in the dam
    // form); Label2, LblRiver, SS_Kai, Command2 (追加), Combo3 (時期) and
    // Command1 (保存, 終了, 削除) are the round form's.
    QGroupBox* Frame1 = nullptr;
    DateEdit* imD_Tyosa[2] = {};
    TimeEdit* imT_Tyosa[2] = {};
    QComboBox* Combo1 = nullptr;  // 天候
    QLabel* Label10_1 = nullptr;
    QLineEdit* Text1 = nullptr;   // 天候その他
    NumberEdit* ImNumber1_1 = nullptr;  // 風力
    QLineEdit* Txt_Higata = nullptr;
    QLabel* LblRiyu = nullptr;
    QLineEdit* Txt_Riyu = nullptr;
    QLineEdit* Txt_Tokki = nullptr;
    QLineEdit* Txt_GISLinkKey = nullptr;
    QGroupBox* Frame2 = nullptr;
    BirdMarkGrid* Marks = nullptr;  // vaSpread1(0) (river) or vaSpread3 (dam)
    fendle::SS_Tanto* SS_Tanto = nullptr;
    QPushButton* Command3 = nullptr;  // 行削除

    bool LoadRound() override;
    void ShowRound() override;
    void ClearRoundFields() override;
    bool CheckRoundInput() override;
    bool ReadRoundFields() override;
    bool SaveRound() override;
    bool DeleteRound(int32_t district, int32_t round) override;
    void MarkEdited() override;
    void EnableEntryArea(bool on) override;
    void EnableEnvironmentGrid();  // dam edition
    void Command3_Click();

    bool IsDam() const { return dam_; }
    const BirdRoundRecord& Record() const { return record_; }
    const BirdDamRoundRecord& DamRecord() const { return damRecord_; }

protected:
    Cho_G_Kai(bool dam, QWidget* parent);
    void Form_Load() override;
    void ReleaseLists() override;
    void PrepareLists() override;
    void RoundShown(int row) override;

private:
    void buildFields();
    void loadDistrictMethods();
    void applyWeatherRule();
    void applyReasonRule(int row);
    StaffKey staffKey() const;

    bool dam_ = false;
    // Per district: the census method (river) or area (dam) read with it.
    std::map<int32_t, int32_t> method_;
    std::map<int32_t, int32_t> area_;
    BirdRoundRecord record_;
    UnlistedCodes* unlisted_ = nullptr;  // a stored weather code the list does not offer (river edition)
    BirdDamRoundRecord damRecord_;
};

// The dam edition's round form.
class Cho_G_Kai_Dam : public Cho_G_Kai {
    Q_OBJECT
public:
    explicit Cho_G_Kai_Dam(QWidget* parent = nullptr);
};

}  // namespace fendle
