// What the flora sheets print for the codes a surveyor chooses in the flora
// windows, in both editions (PrintedNameSweep.h): the district's position
// (左右岸) or area, the periods' and rounds' seasons and the rounds'
// weather, chosen in the district, period and round windows and printed on
// the field survey sheet, the important-species and specified-alien sheets,
// the survey-status list and the confirmation lists.

#include "reports/PrintedNameSweep.h"

#include "entry/plants/PlantDistrictForm.h"
#include "entry/plants/PlantPeriodForm.h"
#include "entry/plants/PlantRoundForm.h"

namespace fendle::test {
// Named, not anonymous: the folder's tests are built together in one unit.
namespace plants_printed_names {

const char* const kGenti = "Syo_M_Genti";

// Round 1-1 (with the important species) and round 1-2 (with the specified
// alien) of district 1.
NameChoice roundChoice(const char* id, const char* master, const char* code, const char* name, int32_t value, int32_t round,
                       QComboBox* Syo_G_Kai_Sou::*combo)
{
    static const char* const stored[2][2] = {
        {"SELECT 季節コード FROM T_植物相調査回 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1",
         "SELECT 天候コード FROM T_植物相調査回 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1"},
        {"SELECT 季節コード FROM T_植物相調査回 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 2",
         "SELECT 天候コード FROM T_植物相調査回 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 2"}};
    const bool season = combo == &Syo_G_Kai_Sou::Combo3;
    return {id, master, code, name, value, stored[round - 1][season ? 0 : 1], [round, combo](NameEntry& e, const QString& t) {
                e.inRound<Syo_G_Kai_Sou>(kGenti, 1, "Syo_G_Kai_Sou", 1, round, combo, t);
            }};
}

std::vector<NameChoice> Choices(bool dam)
{
    std::vector<NameChoice> c;
    if (dam)
        c.push_back({"area", "ダム湖環境エリア区分マスタ", "環境エリア区分コード", "環境エリア区分", 3,
                     "SELECT 河川環境縦断区分 FROM T_植物相調査地区 WHERE 業務コード = ? AND 調査地区 = 1",
                     [](NameEntry& e, const QString& t) {
                         e.inDistrict<Syo_G_Tiku_Sou>(kGenti, 0, "Syo_G_Tiku_Sou", 1, &Syo_G_Tiku_Sou::Cmb_Judan_Kubun, t);
                     }});
    else
        c.push_back({"position", "左右岸マスタ", "左右岸コード", "左右岸", 2,
                     "SELECT 左右岸コード FROM T_植物相調査地区 WHERE 業務コード = ? AND 調査地区 = 1",
                     [](NameEntry& e, const QString& t) { e.inDistrict<Syo_G_Tiku_Sou>(kGenti, 0, "Syo_G_Tiku_Sou", 1, &Syo_G_Tiku_Sou::Combo3, t); }});
    // Period 1 in 冬季, which the rounds then offer.
    c.push_back({"period season", "季節マスタ", "季節コード", "季節", 5, "SELECT 季節コード FROM T_植物時期設定 WHERE 業務コード = ? AND 調査回 = 1",
                 [](NameEntry& e, const QString& t) { e.inPeriod<Syo_JikiItiran>(kGenti, 16, "Syo_JikiItiran", 1, t); }});
    c.push_back(roundChoice("round 1 season", "季節マスタ", "季節コード", "季節", 5, 1, &Syo_G_Kai_Sou::Combo3));
    c.push_back(roundChoice("round 1 weather", "天候マスタ", "天候コード", "天候", 4, 1, &Syo_G_Kai_Sou::Combo1));
    c.push_back(roundChoice("round 2 season", "季節マスタ", "季節コード", "季節", 5, 2, &Syo_G_Kai_Sou::Combo3));
    c.push_back(roundChoice("round 2 weather", "天候マスタ", "天候コード", "天候", 5, 2, &Syo_G_Kai_Sou::Combo1));
    return c;
}

const std::vector<PrintedCell> kRiverCells = {
    // 現地調査票: district P-1, its round 1 (page 1) and round 2 (page 2).
    {"position", 1, 301, "現地調査票", "位置", "左右岸", 5, 12},
    {"round 1 season", 1, 301, "現地調査票", "季節", "季節", 8, 5},
    {"round 1 weather", 1, 301, "現地調査票", "天候", "天候", 8, 19},
    {"round 2 season", 1, 301, "現地調査票", "季節", "季節", 59, 5},
    {"round 2 weather", 1, 301, "現地調査票", "天候", "天候", 59, 19},
    // 重要種確認状況調査票: P-1's round 1; 特定外来生物確認状況調査票: its round 2.
    {"position", 1, 303, "重要種確認状況調査票", "位置", "左右岸", 5, 12},
    {"round 1 season", 1, 303, "重要種確認状況調査票", "季節", "季節", 8, 6},
    {"round 1 weather", 1, 303, "重要種確認状況調査票", "天候", "天候", 8, 19},
    {"position", 1, 305, "特定外来生物確認状況調査票", "位置", "左右岸", 5, 12},
    {"round 2 season", 1, 305, "特定外来生物確認状況調査票", "季節", "季節", 8, 6},
    {"round 2 weather", 1, 305, "特定外来生物確認状況調査票", "天候", "天候", 8, 19},
    // 調査実施状況一覧表: P-1's row, period 1.
    {"position", 1, 8, "調査実施状況一覧表", "位置", "左右岸", 6, 6},
    {"period season", 1, 8, "調査実施状況一覧表", "季節", "季節", 24, 2},
    // 確認状況一覧表: the seasons' headings.
    {"round 1 season", 2, 2, "確認状況一覧表", "季節", "季節", 5, 11},
};

const std::vector<PrintedCell> kDamCells = {
    {"area", 1, 301, "現地調査票", "ダム湖環境エリア区分", "環境エリア区分", 5, 3},
    {"round 1 season", 1, 301, "現地調査票", "季節", "季節", 8, 6},
    {"round 1 weather", 1, 301, "現地調査票", "天候", "天候", 8, 19},
    {"round 2 season", 1, 301, "現地調査票", "季節", "季節", 58, 6},
    {"round 2 weather", 1, 301, "現地調査票", "天候", "天候", 58, 19},
    {"round 1 season", 1, 303, "重要種確認状況調査票", "季節", "季節", 8, 6},
    {"round 1 weather", 1, 303, "重要種確認状況調査票", "天候", "天候", 8, 19},
    {"round 2 season", 1, 305, "特定外来生物確認状況調査票", "季節", "季節", 8, 6},
    {"round 2 weather", 1, 305, "特定外来生物確認状況調査票", "天候", "天候", 8, 19},
    {"area", 1, 12, "調査実施状況一覧表", "ダム湖環境エリア区分", "環境エリア区分", 6, 1},
    {"period season", 1, 12, "調査実施状況一覧表", "季節", "季節", 23, 2},
    {"round 1 season", 2, 2, "確認状況一覧表", "季節", "季節", 5, 11},
    {"round 1 season", 2, 14, "確認状況一覧表（河川域）", "季節", "季節", 5, 11},
};

class PlantPrintedNamesTest : public PrintedNameTest {};

TEST_F(PlantPrintedNamesTest, RiverSheetsPrintTheNamesOfTheCodesChosen)
{
    sweep(SampleEdition::River, kBunyaPlant, 1, Choices(false), kRiverCells);
}

TEST_F(PlantPrintedNamesTest, DamSheetsPrintTheNamesOfTheCodesChosen)
{
    sweep(SampleEdition::Dam, kBunyaPlant, 1, Choices(true), kDamCells);
}

}  // namespace plants_printed_names
}  // namespace fendle::test
