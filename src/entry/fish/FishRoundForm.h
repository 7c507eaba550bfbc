#pragma once
// The fish round form Gyo_G_Kai: the rounds of the river-type districts
// (T_魚類調査地区.Flag = 0) of the open project on the shared round form.
// Every district offers every survey period of T_魚類時期設定 as a round,
// plus the rounds stored in T_魚類調査回 without a period and rounds added
// with "追加". A river-type round stores its season; deleting it removes
// everything below it and its spots' staff rows in one transaction.

#include "entry/common/RoundForm.h"

namespace fendle {

class Gyo_G_Kai : public RoundForm {
    Q_OBJECT
public:
    explicit Gyo_G_Kai(QWidget* parent = nullptr);

    // The fish names of the shared steps.
    void InitRiverRoundForm() { InitRoundForm(); }
    bool LoadRiverDistrictEntries() { return LoadRoundDistricts(); }
    void BuildRiverRoundLists() { BuildRoundList(); }
    void ColourRoundGrid() { MarkStoredRounds(); }
    void DropRoundIfNoPeriod(int32_t district, int32_t round) { DropRoundWithoutSeason(district, round); }
};

}  // namespace fendle
