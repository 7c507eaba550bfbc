#pragma once
// The round forms of the amphibian, reptile and mammal survey and of the
// insect survey, one class on the shared round form with three kinds:
//   - Ryo_Kai_T (trap line, T_両爬哺調査回T): season, survey dates, notes
//     and the status grid SS (設置 and 見回り1-3: date, times, weather and
//     wind by name, temperature; an empty temperature cell is Null);
//   - Ryo_Kai_F (sighting and field-sign line, T_両爬哺調査回F): season,
//     dates, times (both checked), weather with "その他" at list position 5,
//     wind with "その他" at 4 and temperature (the river edition hides wind
//     and temperature and writes them back as loaded; an empty box is Null,
//     a typed 0 is 0), a
//     map link key "RHR"/"DHR" given at the first save;
//   - Kon_G_Kai (insects, T_昆虫調査回): season (Null when none), dates,
//     weather, wind, temperature (as Ryo_Kai_F's); a survey-period round without a row loads
//     as found (empty, with any staff it has, deletable).
// Each district lists the group's survey periods plus its stored rounds;
// the staff grid files its rows under the round table's number. Closing asks
// whenever 保存 is enabled. Deleting a round removes its rows, the results
// under its settings (keeping settings the other line's results use) and its
// staff, in one transaction.

#include "entry/amphibians_insects/AmphibianStorage.h"
#include "entry/common/RoundForm.h"
#include "entry/common/SurveyStaff.h"
#include "platform/ui/NoteEdit.h"

#include <QString>
#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace fendle {

class DateEdit;
class NumberEdit;
class TimeEdit;
class UnlistedCells;
class UnlistedCodes;

struct AmphibianRoundRecord {
    struct Status {
        QString 年月日, 時刻自, 時刻至;
        int32_t 天候コード = -1;
        int32_t 風の状況コード = -1;
        Value 気温 = Value::null();  // Null: not measured
    };
    int32_t 季節コード = -1;
    QString 調査年月日1, 調査年月日2;
    QString 特記事項;
    std::array<Status, 4> status;  // 0 設置, 1-3 見回り1-3 (trap line)
    QString 調査時刻1, 調査時刻2;  // field-sign line
    int32_t 天候コード = -1;
    QString 天候その他;
    int32_t 風の状況コード = -1;
    QString 風の状況その他;
    Value 気温 = Value::null();  // Null: not measured
    std::vector<StaffEntry> staff;
};

class AmphibianRoundForm : public RoundForm {
    Q_OBJECT
public:
    enum class Kind { Trap, FieldSign, Insect };
    Kind FormKind() const { return kind_; }

    // Controls, by their form names (null where the kind has none).
    DateEdit* imD_Tyosa[2] = {};
    TimeEdit* imT_Tyosa[2] = {};
    QComboBox* Combo1 = nullptr;    // 天候
    QLineEdit* Text4 = nullptr;     // 天候その他
    QComboBox* Combo2 = nullptr;    // 風の状況
    QLineEdit* Text2 = nullptr;     // 風の状況その他
    NumberEdit* ImNumber2 = nullptr;  // 気温
    NoteEdit* Text1 = nullptr;      // 特記事項, several lines
    SpreadGrid* SS = nullptr;       // status grid (trap line)
    QGroupBox* FraStaff = nullptr;
    fendle::SS_Tanto* SS_Tanto = nullptr;
    QPushButton* Command3 = nullptr;  // staff row delete

    bool LoadRound() override;
    void ShowRound() override;
    void ClearRoundFields() override;
    bool CheckRoundInput() override;
    bool ReadRoundFields() override;
    bool SaveRound() override;  // the round and its staff in one transaction
    bool DeleteRound(int32_t district, int32_t round) override;
    void MarkEdited() override;
    // The insect line's date pair check alone.
    bool CheckRoundDates();

    void Command3_Click();  // deletes the active staff row

    const AmphibianRoundRecord& Record() const { return rec_; }

protected:
    AmphibianRoundForm(Kind kind, QWidget* parent);

    void PrepareLists() override;
    void EnableEntryArea(bool on) override;
    bool RoundDeletable() const override { return stored_; }

private:
    void buildFields();
    void applyWeatherRule();
    void applyWindRule();
    StaffKey staffKey();
    int line() const { return kind_ == Kind::FieldSign ? 1 : 0; }
    bool windShown() const;

    Kind kind_;
    bool stored_ = false;
    AmphibianRoundRecord rec_;
    UnlistedCodes* unlisted_ = nullptr;  // stored weather and wind codes their lists do not offer
    UnlistedCells* unlistedCells_ = nullptr;  // the same in the status grid (trap line)
    QLabel* lblWeatherOther_ = nullptr;
    QLabel* lblWindOther_ = nullptr;
};

class Ryo_Kai_T : public AmphibianRoundForm {
    Q_OBJECT
public:
    explicit Ryo_Kai_T(QWidget* parent = nullptr) : AmphibianRoundForm(Kind::Trap, parent) {}
};

class Ryo_Kai_F : public AmphibianRoundForm {
    Q_OBJECT
public:
    explicit Ryo_Kai_F(QWidget* parent = nullptr) : AmphibianRoundForm(Kind::FieldSign, parent) {}
};

class Kon_G_Kai : public AmphibianRoundForm {
    Q_OBJECT
public:
    explicit Kon_G_Kai(QWidget* parent = nullptr) : AmphibianRoundForm(Kind::Insect, parent) {}
};

}  // namespace fendle
