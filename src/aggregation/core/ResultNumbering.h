#pragma once
// Numbering of important and alien species in the project's result rows
// (input database): 重要種No runs 1, 2, … over the important rows and 外来種No
// "a", "b", … over the specified-alien rows, per survey setting and result
// table in 入力順1 order (Syo_SyuDataGet), or across the project for the
// records made while moving or outside the districts (Idou_SyuDataGet). Each
// procedure runs in one transaction: any failure rolls all of it back and
// gives -1. Plant numbers also go to the project's map file when it is there
// (a map failure is logged and never undoes the input numbering).

#include <QString>
#include <cstdint>
#include <vector>

namespace fendle {

// The letter code of the n-th alien row: "a" … "z", "aa" … "zz", then three
// letters from "aaa" (703). "" for n below 1.
QString AlienNumberText(long n);

// The project's 調査設定ID values of the group's survey-setting table.
std::vector<int32_t> GetSurveySettingIds();

// Per-row flags in 入力順1 order.
struct SpeciesRowFlags {
    std::vector<bool> alien, important;
};
void FlagResultSpecies(int32_t settingId, SpeciesRowFlags& flags);
void FlagResultSpeciesSub(int32_t settingId, SpeciesRowFlags& flags);
void FlagIdouSpecies(SpeciesRowFlags& flags);
void NumberResultRows(int32_t settingId, const SpeciesRowFlags& flags);
void NumberResultRowsSub(int32_t settingId, const SpeciesRowFlags& flags);
void NumberIdouRows(const SpeciesRowFlags& flags);

// The result tables of the open project's group: first and second (empty
// when none) as numbered per setting; the moving-record table.
QString ResultTableOfGroup();
QString SecondResultTableOfGroup();
QString IdouTableOfGroup();

// Writes a number into Fld07 of the layer rows whose Fld08 is the link key,
// in the project's map file when it exists. False (logged) when the file is
// there but cannot be written; true when there is no file.
bool UpdatePlantGisNumbers(const QString& linkKey, const QString& number, const QString& layer);
// The project's map file: DataPath & 調査管理番号 & "/GIS/" & 調査管理番号 & ".mdb";
// "" when 調査管理番号 is not one plain path component.
QString PlantMapFilePath();

// 1 done, -1 failed (rolled back, error shown).
int Syo_SyuDataGet();
int Idou_SyuDataGet();

}  // namespace fendle
