// What the benthic sheets print for the codes a surveyor chooses in the
// benthic windows, in both editions (PrintedNameSweep.h): the names of the
// masters (セグメント区分, 河川形態, 干潟の河床材料, 季節, 天候, 底生環境区分,
// 水域環境河床型, 調査対象環境区分, 底質の性状, 底生採集方法, 底生環境区分
// of the lake, the district area) and the bed materials' symbols, chosen in
// the district, period, round and spot windows and printed on the field
// survey sheets, the district lists, the identification records, the
// survey-status lists and the confirmation lists.

#include "reports/PrintedNameSweep.h"

#include "entry/benthic/BenthicRoundForm.h"
#include "entry/benthic/CategoryForm.h"
#include "entry/benthic/DistrictForm.h"
#include "entry/fish/FishPeriodForm.h"
#include "projects/SurveyPeriods.h"

#include <QCheckBox>
#include <QTabWidget>

namespace fendle::test {
// Named, not anonymous: the folder's tests are built together in one unit.
namespace benthic_printed_names {

const char* genti(bool dam) { return dam ? "Tei_M_Genti2" : "Tei_M_Genti"; }

void inDistrict(NameEntry& e, bool dam, int32_t no, QComboBox* Tei_G_Tiku::*combo, const QString& listed)
{
    e.inDistrict<Tei_G_Tiku>(genti(dam), 0, "Tei_G_Tiku", no, combo, listed);
}
// A round's drop-down (of the river-type rounds, or the lake's).
void inRound(NameEntry& e, bool dam, bool lake, int32_t district, QComboBox* Tei_G_Kai::*combo, const QString& listed)
{
    e.inRound<Tei_G_Kai>(genti(dam), lake ? 14 : 1, lake ? "Tei_G_Kai_Dam" : "Tei_G_Kai", district, 1, combo, listed);
}

// Spot 1 of a round in the spot window (the lake's or the river-type
// districts'), its collections (tab 0) or qualitative collections (tab 1):
// a cell of `row` chosen and saved.
enum class Grid { Collections, Qualitative };
// `alsoChosen`: further cells of a qualitative row chosen before the save.
using QualitativeChoice = std::pair<int Tei_G_Kasyo::QualitativeCols::*, QString>;
void chooseInSpot(NameEntry& e, bool dam, bool lake, int32_t district, int32_t round, Grid grid, int Tei_G_Kasyo::CollectionCols::*ccol,
                  int Tei_G_Kasyo::QualitativeCols::*qcol, int offset, int row, const QString& listed,
                  const std::vector<QualitativeChoice>& alsoChosen = {})
{
    auto* f = e.open<Tei_G_Kasyo>(3, genti(dam), lake ? 15 : 2, lake ? "Tei_G_Kasyo_Dam" : "Tei_G_Kasyo");
    if (!f) return;
    const int unit = f->FindRow(district, round, 1);
    if (unit < 1) {
        e.d().fail(e.d().currentStep(), QStringLiteral("spot %1-%2-1 is not listed").arg(district).arg(round));
    } else {
        e.d().selectRow(f->SS_Kasyo, 4, unit);
        const bool collections = grid == Grid::Collections;
        f->SSTab1->setCurrentIndex(collections ? 0 : 1);
        SpreadGrid* g = collections ? f->vaSpread1 : f->SS_Teisei;
        const int col = (collections ? f->CC().*ccol : f->QC().*qcol) + offset;
        bool chosen = e.d().chooseCellText(g, col, row, listed);
        for (const auto& [also, text] : alsoChosen) chosen = chosen && e.d().chooseCellText(g, f->QC().*also, row, text);
        if (chosen) e.d().save(f->Command1[0]);
    }
    e.d().closeWindow(f);
}
void chooseInCollection(NameEntry& e, bool dam, bool lake, int32_t district, int32_t round, int Tei_G_Kasyo::CollectionCols::*col,
                        int offset, int row, const QString& listed)
{
    chooseInSpot(e, dam, lake, district, round, Grid::Collections, col, nullptr, offset, row, listed);
}
void chooseInQualitative(NameEntry& e, bool dam, bool lake, int32_t district, int32_t round, int Tei_G_Kasyo::QualitativeCols::*col,
                         int row, const QString& listed)
{
    chooseInSpot(e, dam, lake, district, round, Grid::Qualitative, nullptr, col, 0, row, listed);
}

using CC = Tei_G_Kasyo::CollectionCols;
using QC = Tei_G_Kasyo::QualitativeCols;

// The stored column of spot 1's row of a collection kind (2 quadrat, 3 fixed
// point: by its number; 1 qualitative: the one of water area `area`).
#define RIVER_QUADRAT(column, district, round) \
    "SELECT " column " FROM T_底生調査箇所 WHERE 業務コード = ? AND 調査地区 = " district " AND 調査回 = " round \
    " AND 箇所番号 = 1 AND 底生調査区分コード = 2 AND コドラート番号 = 1"

std::vector<NameChoice> Choices(bool dam)
{
    std::vector<NameChoice> c;
    // The river-type district (river edition 1, dam edition 2) and its first round.
    const int32_t d = dam ? 2 : 1;
    c.push_back({"segment", "セグメント区分マスタ", "セグメント区分コード", "セグメント区分", 3,
                 dam ? "SELECT セグメント区分コード FROM T_底生調査地区 WHERE 業務コード = ? AND 調査地区 = 2"
                     : "SELECT セグメント区分コード FROM T_底生調査地区 WHERE 業務コード = ? AND 調査地区 = 1",
                 [dam, d](NameEntry& e, const QString& t) { inDistrict(e, dam, d, &Tei_G_Tiku::Combo1, t); }});
    c.push_back({"river form", "河川形態マスタ", "河川形態コード", "河川形態", 3,
                 dam ? "SELECT 河川形態コード FROM T_底生調査地区 WHERE 業務コード = ? AND 調査地区 = 2"
                     : "SELECT 河川形態コード FROM T_底生調査地区 WHERE 業務コード = ? AND 調査地区 = 1",
                 [dam, d](NameEntry& e, const QString& t) { inDistrict(e, dam, d, &Tei_G_Tiku::Combo4, t); }});
    if (dam) {
        // The lake district L-1 in ダム湖周辺, the inflowing river's R-1 in 下流河川.
        c.push_back({"lake area", "ダム湖環境エリア区分マスタ", "環境エリア区分コード", "環境エリア区分", 2,
                     "SELECT 河川環境縦断区分 FROM T_底生調査地区 WHERE 業務コード = ? AND 調査地区 = 1",
                     [](NameEntry& e, const QString& t) { inDistrict(e, true, 1, &Tei_G_Tiku::Cmb_Judan_Kubun, t); }});
        c.push_back({"river area", "ダム湖環境エリア区分マスタ", "環境エリア区分コード", "環境エリア区分", 4,
                     "SELECT 河川環境縦断区分 FROM T_底生調査地区 WHERE 業務コード = ? AND 調査地区 = 2",
                     [](NameEntry& e, const QString& t) { inDistrict(e, true, 2, &Tei_G_Tiku::Cmb_Judan_Kubun, t); }});
    } else {
        // District 2 (the river mouth) with a tidal flat of 砂泥.
        c.push_back({"tidal flat", "干潟の河床材料マスタ", "干潟の河床材料コード", "干潟の河床材料", 2,
                     "SELECT 干潟の河床材料コード FROM T_底生調査地区 WHERE 業務コード = ? AND 調査地区 = 2",
                     [](NameEntry& e, const QString& t) {
                         auto* f = e.open<Tei_G_Tiku>(3, genti(false), 0, "Tei_G_Tiku");
                         if (!f) return;
                         if (e.selectRowWhere(f->SS_Tiku, 1, U("2"))) {
                             if (!f->Check3->isChecked()) f->Check3->click();
                             e.chooseAndSave(f->Combo6, t, f->Command1[0]);
                         }
                         e.d().closeWindow(f);
                     }});
    }
    // Period 1 and the first round in 冬季 (the dam edition's river-type and lake periods alike).
    c.push_back({"period season", "季節マスタ", "季節コード", "季節", 5, "SELECT 季節コード FROM T_底生時期設定 WHERE 業務コード = ? AND 調査回 = 1",
                 [dam](NameEntry& e, const QString& t) { e.inPeriod<JikiItiran>(genti(dam), 12, "Gyo_Tei_Ryo_JikiItiran", 1, t); }});
    c.push_back({"round season", "季節マスタ", "季節コード", "季節", 5,
                 dam ? "SELECT 季節コード FROM T_底生調査回 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1"
                     : "SELECT 季節コード FROM T_底生調査回 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1",
                 [dam, d](NameEntry& e, const QString& t) { inRound(e, dam, false, d, &Tei_G_Kai::Combo3, t); }});
    c.push_back({"weather", "天候マスタ", "天候コード", "天候", 4,
                 dam ? "SELECT 天候コード FROM T_底生調査回 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1"
                     : "SELECT 天候コード FROM T_底生調査回 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1",
                 [dam, d](NameEntry& e, const QString& t) { inRound(e, dam, false, d, &Tei_G_Kai::Combo1, t); }});
    // Quadrat 1 of the first round's spot: its class, bed type, its three materials and three gravel states.
    c.push_back({"quadrat class", "底生環境区分", "底生環境区分コード", "底生環境区分", 109,
                 dam ? RIVER_QUADRAT("底生環境区分コード", "2", "1") : RIVER_QUADRAT("底生環境区分コード", "1", "1"),
                 [dam, d](NameEntry& e, const QString& t) { chooseInCollection(e, dam, false, d, 1, &CC::place, 0, 1, t); }});
    c.push_back({"bed type", "水域環境区分河床型マスタ", "水域環境河床型コード", "水域環境河床型", 1,
                 dam ? RIVER_QUADRAT("水域環境河床型コード", "2", "1") : RIVER_QUADRAT("水域環境河床型コード", "1", "1"),
                 [dam, d](NameEntry& e, const QString& t) { chooseInCollection(e, dam, false, d, 1, &CC::bed, 0, 1, t); }});
    c.push_back({"material", "河床材料マスタ", "河床材料コード", "河床材料", 7,
                 dam ? RIVER_QUADRAT("河床材料コード1", "2", "1") : RIVER_QUADRAT("河床材料コード1", "1", "1"),
                 [dam, d](NameEntry& e, const QString& t) { chooseInCollection(e, dam, false, d, 1, &CC::material, 0, 1, t); }});
    c.push_back({"gravel", "礫の状態マスタ", "礫の状態コード", "礫の状態", 2,
                 dam ? RIVER_QUADRAT("礫の状況コード1", "2", "1") : RIVER_QUADRAT("礫の状況コード1", "1", "1"),
                 [dam, d](NameEntry& e, const QString& t) { chooseInCollection(e, dam, false, d, 1, &CC::gravel, 0, 1, t); }});
    // Its second and third materials and gravel states: each of the three printed.
    c.push_back({"material 2", "河床材料マスタ", "河床材料コード", "河床材料", 9,
                 dam ? RIVER_QUADRAT("河床材料コード2", "2", "1") : RIVER_QUADRAT("河床材料コード2", "1", "1"),
                 [dam, d](NameEntry& e, const QString& t) { chooseInCollection(e, dam, false, d, 1, &CC::material, 1, 1, t); }});
    c.push_back({"material 3", "河床材料マスタ", "河床材料コード", "河床材料", 6,
                 dam ? RIVER_QUADRAT("河床材料コード3", "2", "1") : RIVER_QUADRAT("河床材料コード3", "1", "1"),
                 [dam, d](NameEntry& e, const QString& t) { chooseInCollection(e, dam, false, d, 1, &CC::material, 2, 1, t); }});
    c.push_back({"gravel 2", "礫の状態マスタ", "礫の状態コード", "礫の状態", 3,
                 dam ? RIVER_QUADRAT("礫の状況コード2", "2", "1") : RIVER_QUADRAT("礫の状況コード2", "1", "1"),
                 [dam, d](NameEntry& e, const QString& t) { chooseInCollection(e, dam, false, d, 1, &CC::gravel, 1, 1, t); }});
    c.push_back({"gravel 3", "礫の状態マスタ", "礫の状態コード", "礫の状態", 1,
                 dam ? RIVER_QUADRAT("礫の状況コード3", "2", "1") : RIVER_QUADRAT("礫の状況コード3", "1", "1"),
                 [dam, d](NameEntry& e, const QString& t) { chooseInCollection(e, dam, false, d, 1, &CC::gravel, 2, 1, t); }});
    if (!dam)
        // The river mouth's one quadrat (district 2's first round): the district
        // list prints a line of a district's quadrats with one class.
        c.push_back({"mouth quadrat class", "底生環境区分", "底生環境区分コード", "底生環境区分", 114, RIVER_QUADRAT("底生環境区分コード", "2", "1"),
                     [](NameEntry& e, const QString& t) { chooseInCollection(e, false, false, 2, 1, &CC::place, 0, 1, t); }});
    // The first qualitative collection of that spot in 湧水, its category and
    // its detail in one save (a new category clears the detail).
    c.push_back({"qualitative area", "調査対象環境区分マスタ", "水域環境区分コード", "水域環境区分", 3010,
                 dam ? "SELECT 水域環境区分コード FROM T_底生調査箇所 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1 AND 底生調査区分コード = 1"
                     : "SELECT 水域環境区分コード FROM T_底生調査箇所 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND 底生調査区分コード = 1 "
                       "AND 水域環境区分コード <> 2010",
                 [dam, d](NameEntry& e, const QString& t) {
                     chooseInSpot(e, dam, false, d, 1, Grid::Qualitative, nullptr, &QC::category, 0, 1, t,
                                  {{&QC::detail, e.listed("qualitative class")}});
                 }});
    c.push_back({"qualitative class", "底生環境区分", "底生環境区分コード", "底生環境区分", 105,
                 dam ? "SELECT 底生環境区分コード FROM T_底生調査箇所 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1 AND 底生調査区分コード = 1"
                     : "SELECT 底生環境区分コード FROM T_底生調査箇所 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND 底生調査区分コード = 1 "
                       "AND 水域環境区分コード <> 2010",
                 nullptr});
    if (dam) {
        // The lake: period 1 and round 1-1 in 冬季, its weather, sediment, first fixed-point method and qualitative class.
        c.push_back({"lake period season", "季節マスタ", "季節コード", "季節", 5,
                     "SELECT 季節コード FROM T_底生時期設定_ダム湖 WHERE 業務コード = ? AND 調査回 = 1",
                     [](NameEntry& e, const QString& t) { e.inPeriod<Gyo_JikiItiran_Dam>(genti(true), 13, "Gyo_JikiItiran_Dam", 1, t); }});
        c.push_back({"lake round season", "季節マスタ", "季節コード", "季節", 5,
                     "SELECT 季節コード FROM T_底生調査回_ダム湖 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1",
                     [](NameEntry& e, const QString& t) { inRound(e, true, true, 1, &Tei_G_Kai::Combo3, t); }});
        c.push_back({"lake weather", "天候マスタ", "天候コード", "天候", 4,
                     "SELECT 天候コード FROM T_底生調査回_ダム湖 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1",
                     [](NameEntry& e, const QString& t) { inRound(e, true, true, 1, &Tei_G_Kai::Combo1, t); }});
        c.push_back({"sediment", "底質の性状マスタ", "底質の性状コード", "底質の性状", 6,
                     "SELECT 底質の性状コード FROM T_底生調査回_ダム湖 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1",
                     [](NameEntry& e, const QString& t) { inRound(e, true, true, 1, &Tei_G_Kai::Combo6, t); }});
        c.push_back({"lake method", "底生採集方法マスタ", "底生採集方法コード", "底生採集方法", 3,
                     "SELECT 底生採集方法コード FROM T_底生調査箇所_ダム湖 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 "
                     "AND 箇所番号 = 1 AND 底生調査区分コード = 3 AND コドラート番号 = 1",
                     [](NameEntry& e, const QString& t) { chooseInCollection(e, true, true, 1, 1, &CC::method, 0, 1, t); }});
        c.push_back({"lake class", "底生環境区分マスタ_ダム湖", "底生環境区分コード", "底生環境区分_ダム湖", 5,
                     "SELECT 水域環境区分コード FROM T_底生調査箇所_ダム湖 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 "
                     "AND 底生調査区分コード = 1",
                     [](NameEntry& e, const QString& t) { chooseInQualitative(e, true, true, 1, 1, &QC::category, 1, t); }});
    }
    return c;
}

using K = PrintedCell::Kind;

const std::vector<PrintedCell> kRiverCells = {
    // 現地調査票1-1: page 1 is district B-1, round 1; district B-2's page starts at row 157.
    {"segment", 1, 201, "現地調査票1-1", "セグメント", "セグメント区分", 5, 18},
    {"river form", 1, 201, "現地調査票1-1", "河川形態", "河川形態", 5, 24},
    {"tidal flat", 1, 201, "現地調査票1-1", "干潟の河床材料", "干潟の河床材料", 200, 29},
    {"round season", 1, 201, "現地調査票1-1", "季節", "季節", 8, 7},
    {"weather", 1, 201, "現地調査票1-1", "天候", "天候", 8, 24},
    {"quadrat class", 1, 201, "現地調査票1-1", "底生環境区分", "底生環境区分", 11, 5},
    {"bed type", 1, 201, "現地調査票1-1", "河床型", "水域環境河床型", 11, 15},
    {"material", 1, 201, "現地調査票1-1", "河床材料", "河床材料記号", 11, 20, K::Part},
    {"gravel", 1, 201, "現地調査票1-1", "礫の状態", "礫の状態", 11, 23, K::Part},
    {"material 2", 1, 201, "現地調査票1-1", "河床材料", "河床材料記号", 11, 20, K::Part},
    {"material 3", 1, 201, "現地調査票1-1", "河床材料", "河床材料記号", 11, 20, K::Part},
    {"gravel 2", 1, 201, "現地調査票1-1", "礫の状態", "礫の状態", 11, 23, K::Part},
    {"gravel 3", 1, 201, "現地調査票1-1", "礫の状態", "礫の状態", 11, 23, K::Part},
    // 現地調査地区一覧 (様式 2): period 1, district B-1's row, its quadrats' class, its first qualitative collection.
    {"period season", 2, 201, "現地調査地区一覧", "季節", "季節", 5, 5},
    {"river form", 2, 201, "現地調査地区一覧", "河川形態", "河川形態", 10, 19},
    {"qualitative area", 2, 201, "現地調査地区一覧", "水域環境区分", "水域環境区分", 12, 21, K::Tail},
    {"qualitative class", 2, 201, "現地調査地区一覧", "底生環境区分", "底生環境区分", 12, 26},
    {"mouth quadrat class", 2, 201, "現地調査地区一覧", "底生環境区分", "底生環境区分", 13, 26},
    // 調査実施状況一覧表: district B-1's row, period 1.
    {"segment", 1, 8, "調査実施状況一覧表", "セグメント区分", "セグメント区分", 5, 8},
    {"river form", 1, 8, "調査実施状況一覧表", "河川形態", "河川形態", 5, 9},
    {"period season", 1, 8, "調査実施状況一覧表", "季節", "季節", 19, 2},
    // 同定結果記録票: the first record (B-1, round 1, the first qualitative collection).
    {"qualitative area", 1, 10, "同定結果記録票", "水域環境区分", "水域環境区分", 8, 1, K::Tail},
    // 確認状況一覧表 and 調査地区別詳細確認状況一覧表: the round's season in the headings.
    {"round season", 2, 202, "確認状況一覧表", "季節", "季節", 5, 20},
    {"round season", 2, 3, "調査地区別詳細確認状況一覧表", "季節", "季節", 5, 24},
    {"qualitative area", 2, 3, "調査地区別詳細確認状況一覧表", "水域環境区分", "水域環境区分", 8, 27, K::Tail},
};

const std::vector<PrintedCell> kDamCells = {
    // 現地調査票1-1（ダム湖）: district L-1, round 1.
    {"lake round season", 1, 205, "現地調査票1-1（ダム湖）", "季節", "季節", 8, 6},
    {"lake weather", 1, 205, "現地調査票1-1（ダム湖）", "天候", "天候", 8, 22},
    {"sediment", 1, 205, "現地調査票1-1（ダム湖）", "底質の性状", "底質の性状", 15, 16, K::Lead},
    {"lake method", 1, 205, "現地調査票1-1（ダム湖）", "採集方法", "底生採集方法", 19, 3},
    // 現地調査票1-2（河川域）: district R-1, round 1.
    {"river area", 1, 206, "現地調査票1-2（河川域）", "ダム湖環境エリア区分", "環境エリア区分", 5, 13},
    {"segment", 1, 206, "現地調査票1-2（河川域）", "セグメント", "セグメント区分", 5, 23},
    {"river form", 1, 206, "現地調査票1-2（河川域）", "河川形態", "河川形態", 5, 28},
    {"round season", 1, 206, "現地調査票1-2（河川域）", "季節", "季節", 8, 5},
    {"weather", 1, 206, "現地調査票1-2（河川域）", "天候", "天候", 8, 21},
    {"quadrat class", 1, 206, "現地調査票1-2（河川域）", "底生環境区分", "底生環境区分", 11, 6},
    {"bed type", 1, 206, "現地調査票1-2（河川域）", "河床型", "水域環境河床型", 11, 17},
    {"material", 1, 206, "現地調査票1-2（河川域）", "河床材料", "河床材料記号", 11, 21, K::Part},
    {"gravel", 1, 206, "現地調査票1-2（河川域）", "礫の状態", "礫の状態", 11, 23, K::Part},
    {"material 2", 1, 206, "現地調査票1-2（河川域）", "河床材料", "河床材料記号", 11, 21, K::Part},
    {"material 3", 1, 206, "現地調査票1-2（河川域）", "河床材料", "河床材料記号", 11, 21, K::Part},
    {"gravel 2", 1, 206, "現地調査票1-2（河川域）", "礫の状態", "礫の状態", 11, 23, K::Part},
    {"gravel 3", 1, 206, "現地調査票1-2（河川域）", "礫の状態", "礫の状態", 11, 23, K::Part},
    // 現地調査地区一覧: period 1, the lake district's and the river district's rows.
    {"period season", 1, 207, "現地調査地区一覧", "季節", "季節", 5, 2},
    {"lake area", 1, 207, "現地調査地区一覧", "ダム湖環境エリア区分", "環境エリア区分", 10, 1},
    {"lake class", 1, 207, "現地調査地区一覧", "水域環境区分", "底生環境区分_ダム湖", 11, 6},
    {"river area", 1, 207, "現地調査地区一覧", "ダム湖環境エリア区分", "環境エリア区分", 12, 1},
    {"river form", 1, 207, "現地調査地区一覧", "河川形態", "河川形態", 12, 5},
    {"quadrat class", 1, 207, "現地調査地区一覧", "底生環境区分", "底生環境区分", 12, 7},
    {"qualitative area", 1, 207, "現地調査地区一覧", "水域環境区分", "水域環境区分", 13, 6, K::Tail},
    {"qualitative class", 1, 207, "現地調査地区一覧", "底生環境区分", "底生環境区分", 13, 7},
    // 同定結果記録票: the first record (L-1, round 1, the qualitative collection).
    {"lake area", 1, 10, "同定結果記録票", "ダム湖環境エリア区分", "環境エリア区分", 5, 18},
    {"lake class", 1, 10, "同定結果記録票", "水域環境区分", "底生環境区分_ダム湖", 8, 1},
    // 調査実施状況一覧表: the districts' rows and the periods.
    {"lake area", 1, 12, "調査実施状況一覧表", "ダム湖環境エリア区分", "環境エリア区分", 6, 1},
    {"river area", 1, 12, "調査実施状況一覧表", "ダム湖環境エリア区分", "環境エリア区分", 7, 1},
    {"period season", 1, 12, "調査実施状況一覧表", "季節", "季節", 18, 2},
    {"lake period season", 1, 12, "調査実施状況一覧表", "季節", "季節", 19, 2},
    // 調査地区別詳細確認状況一覧表（河川域）, 調査時期別調査地区別一覧.
    {"lake round season", 2, 11, "調査地区別詳細確認状況一覧表（河川域）", "季節", "季節", 5, 4},
    {"lake area", 2, 11, "調査地区別詳細確認状況一覧表（河川域）", "ダム湖環境エリア区分", "環境エリア区分", 5, 17},
    {"lake class", 2, 11, "調査地区別詳細確認状況一覧表（河川域）", "水域環境区分", "底生環境区分_ダム湖", 8, 26},
    {"lake area", 2, 12, "調査時期別調査地区別一覧", "ダム湖環境エリア区分", "環境エリア区分", 4, 15},
    {"lake round season", 2, 12, "調査時期別調査地区別一覧", "季節", "季節", 6, 11},
};

class BenthicPrintedNamesTest : public PrintedNameTest {};

// A data folder built before the sheets printed the bed materials' symbols,
// the gravel states' and the tidal flat's names, started with this program:
// its sheets print the names.
TEST_F(BenthicPrintedNamesTest, AnEarlierDataFolderStartedWithThisProgramPrintsTheNames)
{
    const std::set<QString> ids = {U("tidal flat"), U("material"), U("material 2"), U("material 3"), U("gravel"), U("gravel 2"), U("gravel 3")};
    sweep(SampleEdition::River, kBunyaBenthos, 1, RowsOf(Choices(false), ids), RowsOf(kRiverCells, ids),
          SweepFolder::EarlierFolder);
}

TEST_F(BenthicPrintedNamesTest, RiverSheetsPrintTheNamesOfTheCodesChosen)
{
    sweep(SampleEdition::River, kBunyaBenthos, 1, Choices(false), kRiverCells);
}

TEST_F(BenthicPrintedNamesTest, DamSheetsPrintTheNamesOfTheCodesChosen)
{
    sweep(SampleEdition::Dam, kBunyaBenthos, 1, Choices(true), kDamCells);
}

}  // namespace benthic_printed_names
}  // namespace fendle::test

#undef RIVER_QUADRAT  // the folder's tests are built together in one unit
