#pragma once
// The flora round form Syo_G_Kai_Sou of both editions: every district of the
// project offers every survey period of T_植物時期設定 as a round, plus the
// rounds it has stored in T_植物相調査回 and rounds added with "追加". A round
// holds its season, dates, times, weather, remarks, its map link key (drawn
// on the first save, never changed) and its surveyors (T_調査担当者一覧 under
// the registry number of T_植物相調査回). Deleting a round removes its
// results, survey setting and surveyors with it in one transaction.

#include "entry/common/EntryForm.h"
#include "entry/common/SurveyStaff.h"
#include "entry/common/UnitList.h"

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

class Syo_G_Kai_Sou : public EntryForm {
    Q_OBJECT
public:
    explicit Syo_G_Kai_Sou(QWidget* parent = nullptr);

    // Controls, by their form names.
    QLabel* Label2[5] = {};  // 0 code, 1 name, 2 river (dam) name, 3 地区番号, 4 year
    QLabel* LblRiver = nullptr;  // "河川名" or "ダム名"
    UnitGrid* SS_Kai = nullptr;
    QPushButton* Command2 = nullptr;  // 追加
    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo3 = nullptr;  // 季節
    DateEdit* imD_Tyosa[2] = {};
    TimeEdit* imTime1[2] = {};
    QComboBox* Combo1 = nullptr;  // 天候
    QLabel* LblWeatherOther = nullptr;
    QLineEdit* Text4 = nullptr;   // 天候その他
    QLineEdit* Text1 = nullptr;   // 特記事項
    QLineEdit* Txt_GISLinkKey = nullptr;
    fendle::SS_Tanto* SS_Tanto = nullptr;
    QPushButton* Command3 = nullptr;  // 行削除 of the staff grid
    QPushButton* Command1[3] = {};    // 保存, 終了, 削除

    bool LoadRound();
    void ShowRound();
    void ClearRound();
    bool CheckRound();
    bool ReadRoundFields();
    bool SaveRound();
    // The round's row, results, setting and surveyors, in one transaction.
    bool DeleteRound(int32_t district, int32_t round);

    void Command1_Click(int index) override;
    void Command2_Click();
    void Command3_Click();
    void SS_Kai_LeaveCell(int oldRow, int newRow, bool& cancel);

    const std::vector<UnitDistrict>& Districts() const { return units_.districts; }
    const FloraRoundRecord& Record() const { return rec_; }
    int FindRow(int32_t district, int32_t round) const;  // 0 when not listed

protected:
    void Form_Load() override;
    void ReleaseLists() override { units_.districts.clear(); }

private:
    void build();
    void fillRoundGrid();
    void colourRounds();
    void applyWeatherRule();
    void markEdited();
    void takeRowKeys(int row);
    void showHeader(int row);
    void showSelected();  // loads and shows the round of district_/round_
    void pruneDeletedRound(int32_t district, int32_t round);
    StaffKey staffKey() const;

    UnitList units_;
    FloraRoundRecord rec_;
    int32_t district_ = 0;  // the selected round's keys, 32-bit
    int32_t round_ = 0;
};

}  // namespace fendle
