#pragma once
// The place pickers shared by the forms that say where a survey was made:
// the project header form (GyomuInput) and the previous-survey catalogue
// input (Bun_Input): regions from RegionList, a water system's rivers in a
// list with a hidden twin of their 河川コード詳細, the dam master's locations
// and jurisdictions, and the dams of one location and jurisdiction with a
// parallel list of their ダムコード.

#include "foundation/GeoLists.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace fendle {

// The position of the entry whose item data is data; -1 when none.
int IndexOfItemData(const QComboBox* box, int32_t data);
// The item data of the chosen entry; 0 when nothing is chosen.
int32_t ChosenItemData(const QComboBox* box);

// Regions of RegionList (text 地整都道府県名, item data 地整都道府県コード), none chosen.
void FillRegionCombo(QComboBox* combo);

// The rivers of rows (1-based) into rivers (text 河川名, item data 河川Index)
// and their 河川コード詳細 into the hidden twin; only those of onlySystem
// when it is not -1. Nothing is chosen and no signal is sent.
void FillRiverPicker(QListWidget* rivers, QListWidget* codes, const std::vector<RiverRow>& rows, int32_t onlySystem);

// The first river of the list whose name begins with text; -1 when none
// (or when text is empty).
int FindRiverByPrefix(const QListWidget* rivers, const QString& text);

// The distinct (code, name) pairs of ダムマスタ in code order (column names
// from code only); false when none could be listed.
bool FillDamMasterGroups(QComboBox* combo, const QString& codeColumn, const QString& nameColumn);

// The dams of a location and jurisdiction into combo (text ダム名) with
// their ダムコード in codes and their master rows in rows (1-based); nothing
// when either is not chosen (-1).
void FillDamPicker(QComboBox* combo, QStringList& codes, std::vector<DamRow>& rows, int32_t location, int32_t jurisdiction);

// A dam's river (with its 河川コード詳細), water system (with its code) and
// reservoir from its master row into the boxes, each only where the master
// gives a name.
void ShowDamPlace(const DamRow& dam, QLineEdit* river, QLabel* riverCode, QLineEdit* system, QLabel* systemCode, QLineEdit* lake);

// 河川コード詳細 of a river of the masters or the user's unlisted rivers;
// empty when none.
QString GetRiverCodeDetail(int32_t waterSystem, int32_t riverIndex);
// 河川Index of the river with that 河川コード詳細 in that water system; 0 when none.
int32_t GetRiverIndexByCodeDetail(int32_t waterSystem, const QString& codeDetail);

}  // namespace fendle
