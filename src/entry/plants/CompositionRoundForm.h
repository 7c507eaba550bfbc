#pragma once
// The community-composition rounds Syo_G_Kai_Sosei of both editions: every
// quadrat of T_植物組成調査地区 offers the plant periods that include the
// composition survey (調査項目コード2 = "1") plus its stored rounds and rounds
// added with "追加". A round holds its season, dates, remarks, its map link key
// (RSQ/DSQ, drawn on the first save), a picture in the project's "Sosei"
// folder and its persons in charge (T_調査担当者一覧 under the number of
// T_植物組成調査回). Deleting a round removes its results, its survey setting
// and its persons in one transaction.

#include "entry/common/SurveyStaff.h"
#include "entry/plants/PlantPictureRoundForm.h"
#include "platform/ui/NoteEdit.h"

namespace fendle {

class Syo_G_Kai_Sosei : public PlantPictureRoundForm {
    Q_OBJECT
public:
    explicit Syo_G_Kai_Sosei(QWidget* parent = nullptr);

    NoteEdit* Text1 = nullptr;  // 特記事項, several lines
    fendle::SS_Tanto* SS_Tanto = nullptr;
    QPushButton* Command3 = nullptr;  // staff row delete

    bool CheckRoundInput() override;
    bool ReadRoundFields() override;
    bool SaveRound() override;
    bool DeleteRound(int32_t district, int32_t round) override;
    void MarkEdited() override;
    void Command3_Click();

    const std::vector<StaffEntry>& Staff() const { return staff_; }
    int32_t Season() const { return season_; }
    QString Remarks() const { return remarks_; }

protected:
    void PrepareLists() override;
    void LoadOwnColumns(Recordset& rs) override;
    QStringList OwnColumns() const override;
    SqlParams OwnValues() const override;
    void WriteOwnRows() override;
    void ClearOwnFields() override;
    void ShowOwnFields() override;

private:
    StaffKey staffKey();

    QString remarks_;
    std::vector<StaffEntry> staff_;
};

}  // namespace fendle
