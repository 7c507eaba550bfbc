// What the bird sheets print for the codes a surveyor chooses in the bird
// windows, in both editions (PrintedNameSweep.h): the districts' banks and
// areas, the periods' and rounds' seasons, the weather and wind of a round
// or spot, the census method of the equipment, a result's
// breeding behaviour, age, place and position, a moving bird's bank and
// river, a hunting area's class and a colony's bank and vegetation class;
// printed on the field record sheets and field survey sheets, the spot
// lists, the periods-and-equipment sheet, the moving-record list, the
// hunting list, the colony list, the longitudinal lists and the
// survey-status list.

#include "reports/PrintedNameSweep.h"

#include "entry/birds/BirdColonyForm.h"
#include "entry/birds/BirdDistrictForm.h"
#include "entry/birds/BirdEquipmentSheet.h"
#include "entry/birds/BirdHuntingSheet.h"
#include "entry/birds/BirdResultForm.h"
#include "entry/birds/BirdRoundForm.h"
#include "entry/birds/BirdSpotForm.h"
#include "projects/ConfirmationSheets.h"
#include "projects/SurveyPeriods.h"

namespace fendle::test {
// Named, not anonymous: the folder's tests are built together in one unit.
namespace birds_printed_names {

const char* genti(bool dam) { return dam ? "Cho_M_Genti2" : "Cho_M_Genti"; }

// A cell of row `row` of a result unit (district-round-spot) chosen and saved.
void inResult(NameEntry& e, bool dam, int32_t district, int32_t round, int32_t spot, int col, int row, const QString& listed)
{
    auto* f = e.open<Cho_G_Kekka>(3, genti(dam), 3, "Cho_G_Kekka");
    if (!f) return;
    const int unit = f->FindUnit(district, round, spot);
    if (unit < 1) {
        e.d().fail(e.d().currentStep(), QStringLiteral("unit %1-%2-%3 is not listed").arg(district).arg(round).arg(spot));
    } else {
        if (f->SS_Kasyo->ActiveRow() != unit) e.d().selectRow(f->SS_Kasyo, Cho_G_Kekka::UnitNumber, unit);
        e.chooseCellAndSave(f->vaSpread1, col, row, listed, f->Command1[0]);
    }
    e.d().closeWindow(f);
}
// The first moving bird's cell of column `col`.
void inMoving(NameEntry& e, bool dam, int col, const QString& listed)
{
    if (auto* f = e.open<KakuninSheet>(3, genti(dam), 9, "Cho_G_Idou")) {
        e.chooseCellAndSave(f->vaSpread1, col, 1, listed, f->Command1[0]);
        e.d().closeWindow(f);
    }
}
// The first colony of the colony list: a drop-down chosen and saved.
void inColony(NameEntry& e, QComboBox* Cho_Bunpu::*combo, const QString& listed)
{
    auto* f = e.open<Cho_Bunpu>(4, "Cho_M_Seiri", 4, "Cho_Bunpu");
    if (!f) return;
    if (f->CurrentRow() != 1) e.d().selectRow(f->SS_Kasyo, Cho_Bunpu::ListSpecies, 1);
    e.chooseAndSave(f->*combo, listed, f->Command1[0]);
    e.d().closeWindow(f);
}

#define RESULT(column, district, round, spot, name)                                                                          \
    "SELECT r." column " FROM T_鳥類調査結果 AS r INNER JOIN T_鳥類調査設定 AS s ON s.調査設定ID = r.調査設定ID "         \
    "WHERE s.業務コード = ? AND s.調査地区 = " district " AND s.調査回 = " round " AND s.箇所番号 = " spot " AND r.種名 = '" \
    name "'"

std::vector<NameChoice> Choices(bool dam)
{
    std::vector<NameChoice> c;
    // The plans: the first equipment's method; the pre-survey: the first hunting area's class.
    c.push_back({"equipment method", "鳥類調査方法マスタ", "鳥類調査方法コード", "鳥類調査方法", 6,
                 "SELECT 鳥類調査方法コード FROM T_鳥類使用調査機器一覧 WHERE 業務コード = ? AND 整列番号 = 1",
                 [](NameEntry& e, const QString& t) {
                     if (auto* f = e.open<Cho_Kiki>(1, "Cho_M_Keikaku", 5, "Cho_Kiki")) {
                         e.chooseCellAndSave(f->vaSpread1, Cho_Kiki::ColMethod, 1, t, f->Command1[0]);
                         e.d().closeWindow(f);
                     }
                 }});
    c.push_back({"hunting class", "鳥類保護区分マスタ", "鳥類保護区分コード", "鳥類保護区分", 3,
                 "SELECT 鳥類保護区分コード FROM T_鳥類狩猟 WHERE 業務コード = ? AND 名称 = '石狩川鳥獣保護区'",
                 [](NameEntry& e, const QString& t) {
                     if (auto* f = e.open<Cho_Syuryo>(2, "Cho_M_BKikitori", 2, "Cho_Syuryo")) {
                         e.chooseCellAndSave(f->SS1, Cho_Syuryo::ColClass, 1, t, f->Command1[0]);
                         e.d().closeWindow(f);
                     }
                 }});
    // Period 1 and the first districts' round 1 in 春の渡り期.
    c.push_back({"period season", "季節マスタ", "季節コード", "季節", 13, "SELECT 季節コード FROM T_鳥類時期設定 WHERE 業務コード = ? AND 調査回 = 1",
                 [dam](NameEntry& e, const QString& t) { e.inPeriod<JikiItiran>(genti(dam), 5, "Cho_Kon_JikiItiran", 1, t); }});
    const char* roundWindow = dam ? "Cho_G_Kai_Dam" : "Cho_G_Kai";
    // (river: S-1, C-1 and the tributary's T-1; dam: D-1, D-2, D-3)
    const struct {
        const char* id;
        const char* stored;
        int32_t district;
    } rounds[] = {{"round 1 season", "SELECT 季節コード FROM T_鳥類調査回 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1", 1},
                  {"round 2 season", "SELECT 季節コード FROM T_鳥類調査回 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1", 2},
                  {"round 3 season", "SELECT 季節コード FROM T_鳥類調査回 WHERE 業務コード = ? AND 調査地区 = 3 AND 調査回 = 1", 3},
                  {"round 7 season", "SELECT 季節コード FROM T_鳥類調査回 WHERE 業務コード = ? AND 調査地区 = 7 AND 調査回 = 1", 7}};
    for (const auto& r : rounds) {
        if (r.district == (dam ? 7 : 3)) continue;
        c.push_back({r.id, "季節マスタ", "季節コード", "季節", 13, r.stored, [dam, roundWindow, district = r.district](NameEntry& e, const QString& t) {
                         e.inRound<Cho_G_Kai>(genti(dam), 1, roundWindow, district, 1, &Cho_G_Kai::Combo3, t);
                     }});
    }
    // The first moving bird's bank.
    c.push_back({"moving bank", "左右岸マスタ", "左右岸コード", "左右岸", 1,
                 "SELECT 左右岸コード FROM T_鳥類移動 WHERE 業務コード = ? AND 種名 = 'オオタカ'",
                 [dam](NameEntry& e, const QString& t) { inMoving(e, dam, 5, t); }});
    // The first colony: its bank and vegetation class.
    c.push_back({"colony bank", "左右岸マスタ", "左右岸コード", "左右岸", 3, "SELECT 左右岸コード FROM T_鳥類集団分布地一覧表 WHERE 業務コード = ? AND 整列番号 = 1",
                 [](NameEntry& e, const QString& t) { inColony(e, &Cho_Bunpu::Cmb_Sayu, t); }});
    c.push_back({"colony vegetation", "植生基本分類マスタ", "植生基本分類コード", "植生基本分類名", 12,
                 "SELECT 植生区分コード FROM T_鳥類集団分布地一覧表 WHERE 業務コード = ? AND 整列番号 = 1",
                 [](NameEntry& e, const QString& t) { inColony(e, &Cho_Bunpu::Cmb_SKubun, t); }});
    if (!dam) {
        // S-1 (スポットセンサス法) on the right bank; C-1 (集団分布地調査) on both.
        c.push_back({"spot bank", "左右岸マスタ", "左右岸コード", "左右岸", 2, "SELECT 左右岸コード FROM T_鳥類調査地区 WHERE 業務コード = ? AND 調査地区 = 1",
                     [](NameEntry& e, const QString& t) { e.inDistrict<Cho_G_Tiku>(genti(false), 0, "Cho_G_Tiku", 1, &Cho_G_Tiku::Combo1, t); }});
        c.push_back({"colony district bank", "左右岸マスタ", "左右岸コード", "左右岸", 3,
                     "SELECT 左右岸コード FROM T_鳥類調査地区 WHERE 業務コード = ? AND 調査地区 = 2",
                     [](NameEntry& e, const QString& t) { e.inDistrict<Cho_G_Tiku>(genti(false), 0, "Cho_G_Tiku", 2, &Cho_G_Tiku::Combo1, t); }});
        c.push_back({"round weather", "天候マスタ", "天候コード", "天候", 4, "SELECT 天候コード FROM T_鳥類調査回 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1",
                     [](NameEntry& e, const QString& t) { e.inRound<Cho_G_Kai>(genti(false), 1, "Cho_G_Kai", 1, 1, &Cho_G_Kai::Combo1, t); }});
        // カワセミ at S-1 round 1 seen courting; ダイサギ at C-1 round 1 a young bird, feeding.
        c.push_back({"breeding", "鳥類繁殖行動マスタ", "繁殖行動コード", "繁殖行動", 2, RESULT("繁殖行動コード", "1", "1", "0", "カワセミ"),
                     [](NameEntry& e, const QString& t) { inResult(e, false, 1, 1, 0, Cho_G_Kekka::ColBreed1, 1, t); }});
        c.push_back({"colony age", "鳥類年齢マスタ", "年齢コード", "備考", 2, RESULT("年齢コード", "2", "1", "0", "ダイサギ"),
                     [](NameEntry& e, const QString& t) { inResult(e, false, 2, 1, 0, Cho_G_Kekka::ColAge, 1, t); }});
        c.push_back({"colony breeding", "鳥類繁殖行動マスタ", "繁殖行動コード", "繁殖行動", 7, RESULT("繁殖行動コード", "2", "1", "0", "ダイサギ"),
                     [](NameEntry& e, const QString& t) { inResult(e, false, 2, 1, 0, Cho_G_Kekka::ColBreed1, 1, t); }});
        // The first moving bird on the tributary.
        c.push_back({"moving river", "河川マスタ", "河川Index", "河川名", 810106, "SELECT 河川コード FROM T_鳥類移動 WHERE 業務コード = ? AND 種名 = 'オオタカ'",
                     [](NameEntry& e, const QString& t) { inMoving(e, false, 3, t); }});
    } else {
        // D-2 (ダム湖以外) in ダム湖周辺.
        c.push_back({"area", "ダム湖環境エリア区分マスタ", "環境エリア区分コード", "環境エリア区分", 2,
                     "SELECT 河川環境縦断区分 FROM T_鳥類調査地区 WHERE 業務コード = ? AND 調査地区 = 2",
                     [](NameEntry& e, const QString& t) { e.inDistrict<Cho_G_Tiku>(genti(true), 0, "Cho_G_Tiku", 2, &Cho_G_Tiku::Cmb_Judan_Kubun, t); }});
        // The spots' weather and wind: 1-1-1 (the lake), 2-1-1 (elsewhere), 3-1-1 (the colony).
        const struct {
            const char* id;
            const char* master;
            const char* code;
            const char* name;
            int32_t value;
            const char* stored;
            int32_t district;
            bool wind;
        } spots[] = {
            {"lake weather", "天候マスタ", "天候コード", "天候", 4,
             "SELECT 天候コード FROM T_鳥類調査箇所 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND 箇所番号 = 1", 1, false},
            {"lake wind", "風の状況マスタ", "風の状況コード", "風の状況", 4,
             "SELECT 風の状況コード FROM T_鳥類調査箇所 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND 箇所番号 = 1", 1, true},
            {"other weather", "天候マスタ", "天候コード", "天候", 5,
             "SELECT 天候コード FROM T_鳥類調査箇所 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1 AND 箇所番号 = 1", 2, false},
            {"other wind", "風の状況マスタ", "風の状況コード", "風の状況", 4,
             "SELECT 風の状況コード FROM T_鳥類調査箇所 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1 AND 箇所番号 = 1", 2, true},
            {"colony weather", "天候マスタ", "天候コード", "天候", 3,
             "SELECT 天候コード FROM T_鳥類調査箇所 WHERE 業務コード = ? AND 調査地区 = 3 AND 調査回 = 1 AND 箇所番号 = 1", 3, false},
            {"colony wind", "風の状況マスタ", "風の状況コード", "風の状況", 3,
             "SELECT 風の状況コード FROM T_鳥類調査箇所 WHERE 業務コード = ? AND 調査地区 = 3 AND 調査回 = 1 AND 箇所番号 = 1", 3, true},
        };
        for (const auto& s : spots)
            c.push_back({s.id, s.master, s.code, s.name, s.value, s.stored, [district = s.district, wind = s.wind](NameEntry& e, const QString& t) {
                             e.inSpot<Cho_G_Kasyo>(genti(true), 7, "Cho_G_Kasyo", district, 1, 1, wind ? &Cho_G_Kasyo::Combo2 : &Cho_G_Kasyo::Combo1, t);
                         }});
        // ヤマセミ at 2-1-1: courting, on the river bed, seen in the air; アオサギ at 3-1-1 a young bird, feeding.
        c.push_back({"breeding", "鳥類繁殖行動マスタ", "繁殖行動コード", "繁殖行動", 2, RESULT("繁殖行動コード", "2", "1", "1", "ヤマセミ"),
                     [](NameEntry& e, const QString& t) { inResult(e, true, 2, 1, 1, Cho_G_Kekka::ColBreed1, 1, t); }});
        c.push_back({"place", "調査箇所区分マスタ", "箇所コード", "調査箇所S", 5, RESULT("調査箇所コード", "2", "1", "1", "ヤマセミ"),
                     [](NameEntry& e, const QString& t) { inResult(e, true, 2, 1, 1, Cho_G_Kekka::ColPlace, 1, t); }});
        c.push_back({"position", "確認位置区分マスタ", "確認位置コード", "確認位置区分", 6, RESULT("確認位置コード", "2", "1", "1", "ヤマセミ"),
                     [](NameEntry& e, const QString& t) { inResult(e, true, 2, 1, 1, Cho_G_Kekka::ColPosition, 1, t); }});
        c.push_back({"colony age", "鳥類年齢マスタ", "年齢コード", "備考", 2, RESULT("年齢コード", "3", "1", "1", "アオサギ"),
                     [](NameEntry& e, const QString& t) { inResult(e, true, 3, 1, 1, Cho_G_Kekka::ColAge, 1, t); }});
        c.push_back({"colony breeding", "鳥類繁殖行動マスタ", "繁殖行動コード", "繁殖行動", 7, RESULT("繁殖行動コード", "3", "1", "1", "アオサギ"),
                     [](NameEntry& e, const QString& t) { inResult(e, true, 3, 1, 1, Cho_G_Kekka::ColBreed1, 1, t); }});
    }
    return c;
}

using K = PrintedCell::Kind;

const std::vector<PrintedCell> kRiverCells = {
    {"hunting class", 0, 401, "狩猟及び保護等に関する一覧表", "区分", "鳥類保護区分", 5, 7},
    // 現地記録票: S-1's round 1 and C-1's.
    {"round 1 season", 1, 401, "現地記録票（スポットセンサス法）", "季節", "季節", 5, 6},
    {"round weather", 1, 401, "現地記録票（スポットセンサス法）", "天候", "天候", 6, 6, K::Part},
    {"breeding", 1, 401, "現地記録票（スポットセンサス法）", "繁殖行動", "繁殖行動", 11, 13},
    {"round 2 season", 1, 403, "現地記録票（集団分布地）", "季節", "季節", 5, 6},
    {"colony age", 1, 403, "現地記録票（集団分布地）", "年齢", "年齢", 12, 8},
    {"colony breeding", 1, 403, "現地記録票（集団分布地）", "繁殖行動", "繁殖行動", 12, 13},
    // The spot lists.
    {"spot bank", 1, 405, "スポットセンサス法の調査箇所一覧表", "位置", "左右岸", 6, 7},
    {"colony district bank", 1, 406, "集団分布地調査の調査箇所一覧表", "位置", "左右岸", 6, 6},
    // 調査時期及び調査機器: period 1, the first equipment.
    {"period season", 1, 408, "調査時期及び調査機器", "季節", "季節", 6, 3},
    {"equipment method", 1, 408, "調査時期及び調査機器", "調査方法", "鳥類調査方法", 16, 2},
    // 移動中等における確認状況一覧表: the first bird.
    {"moving river", 1, 415, "移動中等における確認状況一覧表", "河川名", "河川名", 6, 11},
    {"moving bank", 1, 415, "移動中等における確認状況一覧表", "左右岸", "左右岸", 6, 14},
    // 集団分布地経年確認状況一覧表: the first colony.
    {"colony bank", 2, 401, "集団分布地経年確認状況一覧表", "左右岸", "左右岸", 7, 8},
    {"colony vegetation", 2, 401, "集団分布地経年確認状況一覧表", "植生区分", "植生基本分類名", 7, 9},
    // The longitudinal lists: the periods' headings of the whole-period lists,
    // the page of a season of the lists by period (its rounds').
    {"period season", 2, 403, "流程分布(本川の個体数 全期間)", "季節", "季節", 11, 12},
    {"round 1 season", 2, 404, "流程分布(本川の個体数 時期別)", "季節", "季節", 55, 27},
    {"period season", 2, 405, "流程分布(支川の個体数 全期間)", "季節", "季節", 11, 12},
    {"round 7 season", 2, 406, "流程分布(支川の個体数 時期別)", "季節", "季節", 55, 27},
};

const std::vector<PrintedCell> kDamCells = {
    {"hunting class", 0, 401, "狩猟及び保護等に関する一覧表", "区分", "鳥類保護区分", 5, 4},
    // 調査実施状況一覧表: D-2's row, period 1, the first equipment.
    {"area", 1, 12, "調査実施状況一覧表", "ダム湖環境エリア区分", "環境エリア区分", 7, 1},
    {"period season", 1, 12, "調査実施状況一覧表", "季節", "季節", 18, 2},
    {"equipment method", 1, 12, "調査実施状況一覧表", "調査方法", "鳥類調査方法", 30, 2},
    {"period season", 1, 408, "調査時期及び調査機器", "季節", "季節", 6, 3},
    {"equipment method", 1, 408, "調査時期及び調査機器", "調査方法", "鳥類調査方法", 16, 2},
    // 現地調査票（ダム湖以外）: D-2, round 1.
    {"area", 1, 409, "現地調査票（ダム湖以外）", "エリア区分", "環境エリア区分", 5, 4},
    {"round 2 season", 1, 409, "現地調査票（ダム湖以外）", "季節", "季節", 12, 6},
    {"other weather", 1, 409, "現地調査票（ダム湖以外）", "天候", "天候", 12, 20},
    {"other wind", 1, 409, "現地調査票（ダム湖以外）", "風の状況", "風の状況", 12, 25},
    {"place", 1, 409, "現地調査票（ダム湖以外）", "調査箇所", "調査箇所S", 15, 10},
    {"position", 1, 409, "現地調査票（ダム湖以外）", "確認位置", "確認位置区分", 15, 12},
    {"breeding", 1, 409, "現地調査票（ダム湖以外）", "繁殖行動", "繁殖行動", 15, 17},
    // 現地調査票（ダム湖）: D-1, round 1.
    {"round 1 season", 1, 411, "現地調査票（ダム湖）", "季節", "季節", 8, 6},
    {"lake weather", 1, 411, "現地調査票（ダム湖）", "天候", "天候", 8, 20},
    {"lake wind", 1, 411, "現地調査票（ダム湖）", "風の状況", "風の状況", 8, 25},
    // 現地調査票（集団分布地）_ダム湖: D-3, round 1.
    {"round 3 season", 1, 413, "現地調査票（集団分布地）_ダム湖", "季節", "季節", 9, 6},
    {"colony weather", 1, 413, "現地調査票（集団分布地）_ダム湖", "天候", "天候", 9, 20},
    {"colony wind", 1, 413, "現地調査票（集団分布地）_ダム湖", "風の状況", "風の状況", 9, 25},
    {"colony age", 1, 413, "現地調査票（集団分布地）_ダム湖", "年齢", "年齢", 15, 9},
    {"colony breeding", 1, 413, "現地調査票（集団分布地）_ダム湖", "繁殖行動", "繁殖行動", 15, 16},
    {"moving bank", 1, 415, "移動中等における確認状況一覧表", "左右岸", "左右岸", 5, 7},
    {"colony bank", 2, 401, "集団分布地経年確認状況一覧表", "左右岸", "左右岸", 7, 8},
    {"colony vegetation", 2, 401, "集団分布地経年確認状況一覧表", "植生区分", "植生基本分類名", 7, 9},
    {"round 1 season", 2, 407, "確認状況一覧表", "季節", "季節", 5, 6},
};

class BirdPrintedNamesTest : public PrintedNameTest {};

TEST_F(BirdPrintedNamesTest, RiverSheetsPrintTheNamesOfTheCodesChosen)
{
    sweep(SampleEdition::River, kBunyaBird, 1, Choices(false), kRiverCells);
}

TEST_F(BirdPrintedNamesTest, DamSheetsPrintTheNamesOfTheCodesChosen)
{
    sweep(SampleEdition::Dam, kBunyaBird, 1, Choices(true), kDamCells);
}

}  // namespace birds_printed_names
}  // namespace fendle::test

#undef RESULT  // the folder's tests are built together in one unit
