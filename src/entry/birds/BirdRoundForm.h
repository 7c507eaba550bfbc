#pragma once
// The bird round forms. Cho_G_Kai (river edition): every district lists every
// survey period of T_鳥類時期設定 as a round, plus its stored rounds and those
// added with "追加"; a round keeps its season, dates, times, weather, wind
// force, tidal flat, change reason (for spot censuses only), notes, 21
// environment marks and its staff, and gets its map link key at the first
// save. Cho_G_Kai_Dam (dam edition) is the same form keeping only the season
// and 18 environment marks, which apply to districts outside the lake and
// colony sites only.

#include "entry/birds/BirdRounds.h"
#include "entry/common/EntryForm.h"
#include "entry/common/UnitList.h"
#include "projects/NumberDialog.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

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

class Cho_G_Kai : public EntryForm {
    Q_OBJECT
public:
    explicit Cho_G_Kai(QWidget* parent = nullptr);

    // Controls, by their form names (river-only ones are nullptr in the dam form).
    QLabel* Label2[5] = {};  // 0 code, 1 name, 2 river (dam) name, 3 地区番号, 4 year
    QLabel* LblRiver = nullptr;
    UnitGrid* SS_Kai = nullptr;
    QPushButton* Command2 = nullptr;  // 追加
    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo3 = nullptr;  // 時期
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
    QPushButton* Command1[3] = {};    // 保存, 終了, 削除

    // The number dialog "追加" runs: given the districts with their rounds,
    // gives the accepted district and round; false when nothing was added.
    using AddRoundDialog =
        std::function<bool(QWidget* owner, const std::vector<AddDataDistrict>& districts, int32_t& district, int32_t& round)>;
    static void SetAddRoundDialog(AddRoundDialog dialog);

    void InitForm();
    void LoadDistricts();
    void LoadRounds();
    void ShowRoundList();
    void ColourRoundList();
    bool LoadRound();
    void ShowRound();
    void ClearRound();
    bool CheckInput();
    bool CollectInput();
    bool SaveRound();
    void DropDeletedRound(int32_t district, int32_t round);
    void MarkChanged();
    void EnableEnvironmentGrid();  // dam edition

    void Command1_Click(int index) override;
    void Command2_Click();
    void Command3_Click();
    void SS_Kai_LeaveCell(int oldRow, int newRow, bool& cancel);

    bool IsDam() const { return dam_; }
    int FindRow(int32_t district, int32_t round) const;
    const BirdRoundRecord& Record() const { return record_; }
    const BirdDamRoundRecord& DamRecord() const { return damRecord_; }

protected:
    Cho_G_Kai(bool dam, QWidget* parent);
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    void takeRowKeys(int row);
    void showHeader(int row);
    void applyWeatherRule();
    void applyReasonRule(int row);
    StaffKey staffKey() const;

    bool dam_ = false;
    UnitList units_;
    // Per district: the census method (river) or area (dam) read with it.
    std::map<int32_t, int32_t> method_;
    std::map<int32_t, int32_t> area_;
    int32_t district_ = 0;
    int32_t round_ = 0;
    BirdRoundRecord record_;
    BirdDamRoundRecord damRecord_;
};

// The dam edition's round form.
class Cho_G_Kai_Dam : public Cho_G_Kai {
    Q_OBJECT
public:
    explicit Cho_G_Kai_Dam(QWidget* parent = nullptr);
};

}  // namespace fendle
