#pragma once
// Drop-down lists of the entry forms: code lists from the master cache,
// the seasons recorded for the project, the project's rivers, and the
// display name of the open project's survey item. Every filler empties the
// combo first, then adds the items in list order with their code as item
// data (Qt::UserRole).

#include <QString>
#include <cstdint>

class QComboBox;

namespace fendle {

class SpreadGrid;

void FillWeatherCombo(QComboBox* combo);
void FillSeasonCombo(QComboBox* combo);  // birds: codes above 10; other groups: 10 and below
void FillBankCombo(QComboBox* combo);
void FillRiverFormCombo(QComboBox* combo);
void FillPhotoKindCombo(QComboBox* combo);
void FillBedMaterialCombo(QComboBox* combo);  // entries used by SurveyContext's group (1-6)
void FillDamAreaCombo(QComboBox* combo);
// kind: position in the district-kind combo (0 or 1); group: the caller's group or -1.
void FillDamAreaComboByKind(QComboBox* combo, int kind, int group);
void FillVegetationClassNameCombo(QComboBox* combo);
void FillVegetationClassCombo(QComboBox* combo);  // name(sub-class) when there is a sub-class

// The seasons recorded in the project's period table of SurveyContext's group.
void FillProjectSeasonCombo(QComboBox* combo);
void FillProjectSeasonComboDam(QComboBox* combo);  // groups 1 and 2, dam-edition period tables

// The project's rivers (T_調査対象河川流域 in 整列番号 order) by their names in
// RiverList. Every row gives an item, so positions in the combo are
// positions among the rows; a river missing from RiverList shows its code.
void FillProjectRiverCombo(QComboBox* combo);
void SetRiverComboCell(SpreadGrid* grid, int col, int row);
// The 河川コード of the row at a 0-based position ("0" without rows; the
// last row's code beyond the end).
QString GetProjectRiverCode(int position);
// The 0-based position of a river code among the rows; -1 when absent.
int FindProjectRiverIndex(int32_t riverCode);

// The cached rivers of a water system (-1: the open project's).
void FillRiverComboBySystem(QComboBox* combo, int32_t waterSystem);
void SetRiverComboCellBySystem(SpreadGrid* grid, int col, int32_t waterSystem, int row);
void GetRiverIndexAt(int position, int32_t waterSystem, int32_t& riverIndex);
void FindRiverPosition(int32_t riverIndex, int32_t waterSystem, int& position);

// "魚類", "底生動物", …, "河川環境基図作成調査" / "ダム湖環境基図作成調査"; empty when unknown.
QString GetBunyaDisplayName();

}  // namespace fendle
