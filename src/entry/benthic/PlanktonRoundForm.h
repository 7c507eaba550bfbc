#pragma once
// The plankton round form Ptn_G_Kai "動植物プランクトン回データ入力" on the
// shared round form: every plankton district offers the project's periods
// (T_プランクトン時期設定) and its stored rounds (T_プランクトン調査回). A
// round holds its season, dates and times, weather (Null when none), air
// temperature, reservoir level, the surface-layer water quality (pH, 水温,
// DO, クロロフィルa, 透明度), remarks and the staff (T_調査担当者一覧 under
// the number of T_プランクトン調査回). A measurement box or cell left empty
// is stored Null (not measured) and a typed 0 is stored 0. The second-layer
// values 水温2, pH2, クロロフィルa2, DO2 are not shown: a save writes back
// what was loaded (Null for a new round). Deleting a round runs the
// shared cascade from the round level and removes its staff, in one
// transaction.

#include "entry/common/RoundForm.h"
#include "entry/common/SurveyStaff.h"
#include "platform/text/Value.h"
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

// The shown round: every column the form writes.
struct PlanktonRoundRecord {
    int32_t 季節コード = -1;
    // the dates and times as the date columns hold them (a time with its
    // seconds); Null where none is stored
    Value 調査年月日1, 調査年月日2, 調査時刻1, 調査時刻2;
    int32_t 天候コード = -1;
    QString 天候その他;
    Value 気温, 貯水位;  // the measurements: Null where nothing was measured
    Value 水温, 水温2, pH, pH2, クロロフィルa, クロロフィルa2, DO, DO2, 透明度;
    QString 特記事項;
    std::vector<StaffEntry> staff;
};

// The water-quality grid vaSpread1: one column "表層", rows pH, 水温(℃),
// DO(mg/L), クロロフィルa(μg/L), 透明度(m); numbers -9999.9 … 9999.9.
class WaterQualityGrid : public SpreadGrid {
    Q_OBJECT
public:
    enum Row { RowPH = 1, RowTemperature = 2, RowDO = 3, RowChlorophyll = 4, RowTransparency = 5 };
    explicit WaterQualityGrid(QWidget* parent = nullptr);
    // The number of a row; Null for an empty cell. SetNumber shows Null as
    // an empty cell and any number (0 included) with one decimal.
    Value Number(int row) const;
    void SetNumber(int row, const Value& v);
};

class Ptn_G_Kai : public RoundForm {
    Q_OBJECT
public:
    explicit Ptn_G_Kai(QWidget* parent = nullptr);

    DateEdit* imD_Tyosa[2] = {};
    TimeEdit* imTime1[2] = {};
    QComboBox* Combo1 = nullptr;      // 天候
    QLineEdit* Text4 = nullptr;       // 天候その他
    NumberEdit* ImNumber6 = nullptr;  // 気温
    NumberEdit* imNumber2 = nullptr;  // 貯水位
    WaterQualityGrid* vaSpread1 = nullptr;
    NoteEdit* Text1 = nullptr;        // 特記事項, several lines
    fendle::SS_Tanto* SS_Tanto = nullptr;
    QPushButton* Command3 = nullptr;  // staff row delete

    bool LoadRound() override;
    void ShowRound() override;
    void ClearRoundFields() override;
    bool CheckRoundInput() override;
    bool ReadRoundFields() override;
    bool SaveRound() override;
    void MarkEdited() override;

    void Command3_Click();

    const PlanktonRoundRecord& Record() const { return rec_; }

protected:
    void PrepareLists() override;
    void EnableEntryArea(bool on) override;

private:
    void buildFields();
    void applyWeatherRule();
    StaffKey staffKey();

    PlanktonRoundRecord rec_;
    UnlistedCodes* unlisted_ = nullptr;  // a stored weather code the list does not offer
};

}  // namespace fendle
