#pragma once
// The flora round form Syo_G_Kai_Sou of both editions, on the shared round
// form: every district of the
// project offers every survey period of T_植物時期設定 as a round, plus the
// rounds it has stored in T_植物相調査回 and rounds added with "追加". A round
// holds its season, dates, times, weather, remarks, its map link key (drawn
// on the first save, never changed) and its surveyors (T_調査担当者一覧 under
// the registry number of T_植物相調査回). Deleting a round removes its
// results, survey setting and surveyors with it in one transaction.

#include "entry/common/RoundForm.h"
#include "entry/common/SurveyStaff.h"
#include "platform/ui/NoteEdit.h"

#include <QString>
#include <cstdint>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class DateEdit;
class TimeEdit;
class UnlistedCodes;

// The working copy of one round.
struct FloraRoundRecord {
    int32_t 季節コード = -1;
    QString 調査年月日1, 調査年月日2;
    QString 特記事項;
    QString 調査時刻1, 調査時刻2;
    int32_t 天候コード = -1;
    QString 天候その他;
    QString GISリンクキー;
    std::vector<StaffEntry> staff;
};

class Syo_G_Kai_Sou : public RoundForm {
    Q_OBJECT
public:
    explicit Syo_G_Kai_Sou(QWidget* parent = nullptr);

    // Controls, by their form names (the round list, 季節, 追加 and the
    // buttons are the shared round form's).
    QGroupBox* Frame1 = nullptr;
    DateEdit* imD_Tyosa[2] = {};
    TimeEdit* imTime1[2] = {};
    QComboBox* Combo1 = nullptr;  // 天候
    QLabel* LblWeatherOther = nullptr;
    QLineEdit* Text4 = nullptr;   // 天候その他
    NoteEdit* Text1 = nullptr;    // 特記事項, several lines
    QLineEdit* Txt_GISLinkKey = nullptr;
    fendle::SS_Tanto* SS_Tanto = nullptr;
    QPushButton* Command3 = nullptr;  // 行削除 of the staff grid

    bool LoadRound() override;
    void ShowRound() override;
    void ClearRoundFields() override;
    bool CheckRoundInput() override;
    bool ReadRoundFields() override;
    bool SaveRound() override;  // the round and its surveyors in one transaction
    void MarkEdited() override;
    void Command3_Click();

    const FloraRoundRecord& Record() const { return rec_; }

protected:
    void PrepareLists() override;
    void EnableEntryArea(bool on) override;

private:
    void buildFields();
    void applyWeatherRule();
    StaffKey staffKey() const;

    FloraRoundRecord rec_;
    UnlistedCodes* unlisted_ = nullptr;  // a stored weather code the list does not offer
};

}  // namespace fendle
