#pragma once
// Fish-kill cases of a fish project (Gyo_Fujyosi): one grid row per case,
// T_魚類へい死一覧表. Every stored case carries its 事例ID, so a save updates
// the row it was loaded from and a row delete removes that case alone.

#include "entry/common/EntryForm.h"

#include <QString>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

namespace fendle {

class SpreadGrid;

class Gyo_Fujyosi : public EntryForm {
    Q_OBJECT
public:
    enum Column {
        ColDate = 1,
        ColRiver = 2,
        ColCity = 3,
        ColPlace = 4,
        ColDist1 = 5,
        ColDist2 = 6,
        ColCount = 7,
        ColSpecies = 8,
        ColCause = 9,
        ColIndex = 10,  // 1-based position of the row's case in the loaded list; empty for a new row
    };

    struct FishKillCase {
        int64_t id = 0;  // 事例ID; 0 until saved
        QString date;
        int32_t riverCode = 0;
        QString city;
        QString place;
        float dist1 = 0;
        float dist2 = 0;
        int16_t count = 0;
        QString species;
        QString cause;
        int gridRow = 0;  // the grid row the case was collected from
    };

    explicit Gyo_Fujyosi(QWidget* parent = nullptr);

    QLabel* Label2[3] = {};           // project code, project name, survey year
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* Command1[3] = {};    // 保存, 終了, 行削除

    void InitForm();
    bool LoadFishKillRows();
    void ShowFishKillRows();
    bool ValidateCases();
    bool FindDuplicateRows();
    bool CollectFishKillRows();
    bool SaveFishKillRows();
    bool DeleteFishKillRow();
    void Command1_Click(int index) override;

    const std::vector<FishKillCase>& Cases() const { return cases_; }
    bool Changed() const { return changed_; }

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    bool caseRowHasData(int row) const;
    int lastCaseRow() const;
    // The position in cases_ of the case the grid row was loaded from
    // (column 10); -1 for a row typed in since.
    int caseIndexAt(int row) const;
    // The grid row points at a case still stored.
    bool rowStandsForCase(int row) const;
    // The last row with data or standing for a stored case; 0 when none.
    int lastKeptRow() const;
    void onChange(int col, int row);
    void onLeaveCell(int newRow);
    void removeGridRow(int row);

    std::vector<FishKillCase> cases_;
    std::vector<FishKillCase> pending_;  // collected from the grid, written by the save
    bool changed_ = false;
};

}  // namespace fendle
