// What the environment base-map sheets print for the codes a surveyor
// chooses in the base-map windows, in both editions (PrintedNameSweep.h): a
// composition quadrat's bank or area, landform, environment, soil moisture
// and texture and its community, the period's season, a cross-section's
// bank or area and a community along it, a vegetation area's community, the
// community list's class and community, a revetment's kind and, in the dam
// edition, the bed-type and waterside lists' water areas, bed types, gravel
// states, substrates, vegetation and slopes; printed on the composition and
// cross-section sheets, the survey-status list, the vegetation legend, the
// area lists and the water-area and structure sheets.

#include "reports/PrintedNameSweep.h"

#include "entry/basemap/BaseMapListForm.h"
#include "entry/plants/CompositionQuadratForm.h"
#include "entry/plants/CrossSectionResultForm.h"
#include "entry/plants/PlantDistrictForm.h"
#include "entry/plants/PlantPeriodForm.h"
#include "entry/plants/VegetationMap.h"

namespace fendle::test {
// Named, not anonymous: the folder's tests are built together in one unit.
namespace basemap_printed_names {

const char* const kGenti = "Syo_M_Genti2";

// A window of a menu of the field-survey menu (水域調査 0, 構造物調査 1,
// 植生図作成調査 8): the menu opened, the window worked, both closed.
template <class W>
void inMenu(NameEntry& e, int menuButton, const char* menu, int button, const char* window, const std::function<void(W*)>& work)
{
    StageMenu* genti = e.stage(3, kGenti);
    if (!genti) return;
    auto* sub = e.d().clickOpen<StageMenu>(genti->Command1(menuButton), U(menu));
    if (!sub) return;
    if (auto* f = e.d().clickOpen<W>(sub->Command1(button), U(window))) {
        work(f);
        e.d().closeWindow(f);
    }
    e.d().closeWindow(sub);
}
// A cell of a row of a water-area or structure list chosen and saved.
template <class W>
void inList(NameEntry& e, bool dam, int menuButton, int button, const char* window, int col, int row, const QString& listed)
{
    const char* menu = menuButton == 1 ? "Syo_M_Genti2_2" : dam ? "Syo_M_Genti2_1_Dam" : "Syo_M_Genti2_1";
    inMenu<W>(e, menuButton, menu, button, window, [&](W* f) { e.chooseCellAndSave(f->ssList, col, row, listed, f->Command1[0]); });
}

void inQuadrat(NameEntry& e, QComboBox* Syo_G_Tiku_Sosei::*combo, const QString& listed)
{
    e.inDistrict<Syo_G_Tiku_Sosei>(kGenti, 3, "Syo_G_Tiku_Sosei", 1, combo, listed);
}
#define QUADRAT(column) "SELECT " column " FROM T_植物組成調査地区 WHERE 業務コード = ? AND 調査地区 = 1"

std::vector<NameChoice> Choices(bool dam)
{
    std::vector<NameChoice> c;
    // Quadrat Q-1: its place (the river edition's bank, the dam edition's
    // area), landform, environment, soil and community (the view reads the
    // community's code from the quadrat's 植生基本分類コード).
    if (dam)
        c.push_back({"quadrat area", "ダム湖環境エリア区分マスタ", "環境エリア区分コード", "環境エリア区分", 2, QUADRAT("河川環境縦断区分"),
                     [](NameEntry& e, const QString& t) { inQuadrat(e, &Syo_G_Tiku_Sosei::Cmb_Judan_Kubun, t); }});
    else
        c.push_back({"quadrat bank", "左右岸マスタ", "左右岸コード", "左右岸", 3, QUADRAT("左右岸コード"),
                     [](NameEntry& e, const QString& t) { inQuadrat(e, &Syo_G_Tiku_Sosei::Combo3, t); }});
    c.push_back({"landform", "群落地形マスタ", "群落地形コード", "群落地形", 4, QUADRAT("群落地形コード"),
                 [](NameEntry& e, const QString& t) { inQuadrat(e, &Syo_G_Tiku_Sosei::Combo4, t); }});
    c.push_back({"environment", "群落環境マスタ", "群落環境コード", "群落環境", 4, QUADRAT("群落環境コード"),
                 [](NameEntry& e, const QString& t) { inQuadrat(e, &Syo_G_Tiku_Sosei::Combo5, t); }});
    c.push_back({"moisture", "群落土湿", "群落土湿コード", "群落土湿", 5, QUADRAT("群落土湿コード"),
                 [](NameEntry& e, const QString& t) { inQuadrat(e, &Syo_G_Tiku_Sosei::Combo6, t); }});
    c.push_back({"texture", "群落土性", "群落土性コード", "群落土性", 5, QUADRAT("群落土性コード"),
                 [](NameEntry& e, const QString& t) { inQuadrat(e, &Syo_G_Tiku_Sosei::Combo1, t); }});
    c.push_back({"quadrat community", "植生群落マスタ", "植生群落コード", "植生群落名", 1004, QUADRAT("植生基本分類コード"),
                 [](NameEntry& e, const QString& t) { inQuadrat(e, &Syo_G_Tiku_Sosei::Combo8, t); }});
    // The period (of both surveys) in 冬季.
    c.push_back({"period season", "季節マスタ", "季節コード", "季節", 5, "SELECT 季節コード FROM T_植物時期設定 WHERE 業務コード = ? AND 調査回 = 1",
                 [](NameEntry& e, const QString& t) { e.inPeriod<Syo_JikiItiran>(kGenti, 16, "Syo_JikiItiran", 1, t); }});
    // Cross-section D-1: its bank or area, and the community of its first stretch.
    if (dam)
        c.push_back({"section area", "ダム湖環境エリア区分マスタ", "環境エリア区分コード", "環境エリア区分", 4,
                     "SELECT 河川環境縦断区分 FROM T_植生断面調査地区 WHERE 業務コード = ? AND 調査地区 = 1",
                     [](NameEntry& e, const QString& t) {
                         e.inDistrict<Syo_Danmen_Tiku>(kGenti, 11, "Syo_Danmen_Tiku", 1, &Syo_Danmen_Tiku::Cmb_Judan_Kubun, t);
                     }});
    else
        c.push_back({"section bank", "左右岸マスタ", "左右岸コード", "左右岸", 5,
                     "SELECT 左右岸コード FROM T_植生断面調査地区 WHERE 業務コード = ? AND 調査地区 = 1",
                     [](NameEntry& e, const QString& t) { e.inDistrict<Syo_Danmen_Tiku>(kGenti, 11, "Syo_Danmen_Tiku", 1, &Syo_Danmen_Tiku::Combo3, t); }});
    c.push_back({"section community", "植生群落マスタ", "植生群落コード", "植生群落名", 1005,
                 "SELECT r.植生群落コード FROM T_植生断面調査結果 AS r INNER JOIN T_植生断面調査回 AS k ON k.調査断面ID = r.調査断面ID "
                 "WHERE k.業務コード = ? AND r.調査地区 = 1 AND r.入力順1 = 1",
                 [](NameEntry& e, const QString& t) {
                     auto* f = e.open<Sho_Danmen>(3, kGenti, 7, "Sho_Danmen");
                     if (!f) return;
                     const int unit = f->FindRow(1, 1);
                     if (unit < 1) {
                         e.d().fail(e.d().currentStep(), QStringLiteral("cross-section 1-1 is not listed"));
                     } else {
                         e.d().selectRow(f->SS_Kai, 3, unit);
                         e.chooseCellAndSave(f->vaSpread1, Sho_Danmen::ColCommunity, 1, t, f->Command1[0]);
                     }
                     e.d().closeWindow(f);
                 }});
    // The community list's last row: class 単子葉草本群落 (subdivision ヨシ群落) and
    // one of its communities, in one save (a new class clears the community).
    c.push_back({"legend class", "植生基本分類マスタ", "植生基本分類コード", "植生基本分類名 & '-' & 植生基本細分類名", 7,
                 "SELECT Max(植生基本分類コード) FROM T_植生群落 WHERE 業務コード = ?",
                 [dam](NameEntry& e, const QString& t) {
                     inMenu<Syok_Gunraku>(e, 8, "Syok_Main", 1, "Syok_Gunraku", [&](Syok_Gunraku* f) {
                         const int row = dam ? 2 : 3;
                         if (e.d().chooseCellText(f->vaSpread1, Syok_Gunraku::ColClass, row, t))
                             e.chooseCellAndSave(f->vaSpread1, Syok_Gunraku::ColName, row, e.listed("legend community"), f->Command1[0]);
                     });
                 }});
    c.push_back({"legend community", "植生群落マスタ", "植生群落コード", "植生群落名", 7001,
                 "SELECT Max(植生群落コード) FROM T_植生群落 WHERE 業務コード = ?", nullptr});
    // The first revetment's kind.
    c.push_back({"revetment kind", "護岸水制種別マスタ", "種別コード", "種別", 4,
                 "SELECT 種別コード FROM T_植物構造物調査_護岸等 WHERE 業務コード = ? AND 整列番号 = 1",
                 [dam](NameEntry& e, const QString& t) { inList<Syo_Kouzoubutu1>(e, dam, 1, 0, "Syo_Kouzoubutu1", 7, 1, t); }});
    if (!dam) {
        // The first area of the point 石狩川 left bank 29.0 km.
        c.push_back({"area community", "植生群落マスタ", "植生群落コード", "植生群落名", 1006,
                     "SELECT 植生群落コード FROM T_植生面積 WHERE 業務コード = ? AND 左右岸コード = 1 AND 距離 = 29 AND 堤防区分コード = 1 "
                     "AND 整列番号 = 1",
                     [](NameEntry& e, const QString& t) {
                         inMenu<Syok_Menseki>(e, 8, "Syok_Main", 0, "Syok_Menseki", [&](Syok_Menseki* f) {
                             for (int r = 1; r <= f->SS_Chiten->MaxRows(); ++r)
                                 if (f->SS_Chiten->GetText(Syok_Menseki::PtDistance, r).toDouble() == 29.0 &&
                                     f->SS_Chiten->GetText(Syok_Menseki::PtBank, r) == U("左岸") &&
                                     f->SS_Chiten->GetText(Syok_Menseki::PtLevee, r) == U("堤防敷を除く河川区域")) {
                                     e.d().selectRow(f->SS_Chiten, Syok_Menseki::PtDistance, r);
                                     e.chooseCellAndSave(f->SS_Menseki, Syok_Menseki::ArName, 1, t, f->Command1[0]);
                                     return;
                                 }
                             e.d().fail(e.d().currentStep(), QStringLiteral("the point 29.0 km left bank is not listed"));
                         });
                     }});
    } else {
        // The bed-type list's first row; the waterside list's first row (right bank) and second (left bank).
        c.push_back({"bed-type area", "調査対象環境区分マスタ", "水域環境区分コード", "水域環境区分", 3010,
                     "SELECT 水域環境区分コード FROM T_植物水域調査_河床型 WHERE 業務コード = ? AND 整列番号 = 1",
                     [](NameEntry& e, const QString& t) { inList<Syo_Suikei4>(e, true, 0, 0, "Syo_Suikei4", 1, 1, t); }});
        c.push_back({"bed type", "水域環境区分河床型マスタ", "水域環境河床型コード", "水域環境河床型", 2,
                     "SELECT 水域環境河床型コード FROM T_植物水域調査_河床型 WHERE 業務コード = ? AND 整列番号 = 1",
                     [](NameEntry& e, const QString& t) { inList<Syo_Suikei4>(e, true, 0, 0, "Syo_Suikei4", 2, 1, t); }});
        c.push_back({"bed gravel", "礫の状態マスタ", "礫の状態コード", "礫の状態", 3,
                     "SELECT 礫の状態コード FROM T_植物水域調査_河床型 WHERE 業務コード = ? AND 整列番号 = 1",
                     [](NameEntry& e, const QString& t) { inList<Syo_Suikei4>(e, true, 0, 0, "Syo_Suikei4", 17, 1, t); }});
        const struct {
            const char* id;
            const char* master;
            const char* code;
            const char* name;
            int32_t value;
            const char* stored;
            int col, row;
        } waterside[] = {
            {"waterside area", "調査対象環境区分マスタ", "水域環境区分コード", "水域環境区分", 3010,
             "SELECT 水域環境区分コード FROM T_植物水域調査_水辺環境 WHERE 業務コード = ? AND 整列番号 = 1", 1, 1},
            {"waterside bed", "水域環境区分河床型マスタ", "水域環境河床型コード", "水域環境河床型", 1,
             "SELECT 水域環境河床型コード FROM T_植物水域調査_水辺環境 WHERE 業務コード = ? AND 整列番号 = 1", 2, 1},
            {"right substrate", "水際部の状況区分_基質マスタ", "水際部コード", "状況区分", 3,
             "SELECT 基質コード1 FROM T_植物水域調査_水辺環境 WHERE 業務コード = ? AND 整列番号 = 1", 7, 1},
            {"right vegetation", "水際部の状況区分_植生マスタ", "水際部コード", "状況区分", 2,
             "SELECT 植生コード1 FROM T_植物水域調査_水辺環境 WHERE 業務コード = ? AND 整列番号 = 1", 8, 1},
            {"right slope", "水際の勾配マスタ", "勾配区分コード", "勾配区分", 3,
             "SELECT 水際の勾配1 FROM T_植物水域調査_水辺環境 WHERE 業務コード = ? AND 整列番号 = 1", 11, 1},
            {"left substrate", "水際部の状況区分_基質マスタ", "水際部コード", "状況区分", 1,
             "SELECT 基質コード2 FROM T_植物水域調査_水辺環境 WHERE 業務コード = ? AND 整列番号 = 2", 12, 2},
            {"left vegetation", "水際部の状況区分_植生マスタ", "水際部コード", "状況区分", 3,
             "SELECT 植生コード2 FROM T_植物水域調査_水辺環境 WHERE 業務コード = ? AND 整列番号 = 2", 13, 2},
            {"left slope", "水際の勾配マスタ", "勾配区分コード", "勾配区分", 5,
             "SELECT 水際の勾配2 FROM T_植物水域調査_水辺環境 WHERE 業務コード = ? AND 整列番号 = 2", 16, 2},
        };
        for (const auto& w : waterside)
            c.push_back({w.id, w.master, w.code, w.name, w.value, w.stored, [col = w.col, row = w.row](NameEntry& e, const QString& t) {
                             inList<Syo_Suikei5>(e, true, 0, 1, "Syo_Suikei5", col, row, t);
                         }});
    }
    return c;
}

using K = PrintedCell::Kind;

const std::vector<PrintedCell> kRiverCells = {
    // 群落組成調査票1, 2: Q-1's page.
    {"quadrat bank", 1, 353, "群落組成調査票1", "位置", "左右岸", 6, 16},
    {"landform", 1, 353, "群落組成調査票1", "地形", "群落地形", 8, 4},
    {"environment", 1, 353, "群落組成調査票1", "環境", "群落環境", 9, 4},
    {"moisture", 1, 353, "群落組成調査票1", "土湿", "群落土湿", 9, 11},
    {"texture", 1, 353, "群落組成調査票1", "土性", "群落土性", 9, 19},
    {"quadrat community", 1, 353, "群落組成調査票1", "群落名", "植生群落名", 11, 3},
    {"quadrat bank", 1, 354, "群落組成調査票2", "位置", "左右岸", 6, 17},
    {"quadrat community", 1, 354, "群落組成調査票2", "群落名", "植生群落名", 8, 4},
    // 調査実施状況一覧表: Q-1's row, the period's, D-1's row.
    {"quadrat bank", 1, 358, "調査実施状況一覧表", "左右岸", "左右岸", 5, 7},
    {"quadrat community", 1, 358, "調査実施状況一覧表", "植生群落", "植生群落名", 5, 8},
    {"period season", 1, 358, "調査実施状況一覧表", "季節", "季節", 27, 3},
    {"section bank", 1, 358, "調査実施状況一覧表", "位置", "左右岸", 14, 6},
    // 植生断面調査票: the communities along the cross-section (text boxes of the drawing).
    {"section community", 1, 356, "植生断面調査票", "群落名", "植生群落名", 1, 1, K::Box},
    // 植生図凡例: the community list's last row.
    {"legend class", 1, 352, "植生図凡例", "基本分類", "植生基本分類名", 7, 4},
    {"legend class", 1, 352, "植生図凡例", "細分類", "植生基本細分類名", 7, 8},
    {"legend community", 1, 352, "植生図凡例", "植物群落名", "植生群落名", 7, 11},
    // The area lists: the community's row (of the first class).
    {"area community", 2, 352, "1kmピッチ植生面積集計一覧表", "植生群落", "植生群落名", 9, 4},
    {"area community", 2, 353, "区間別植生面積変動状況一覧表", "植生群落", "植生群落名", 11, 2},
    // 護岸等調査票: the first row.
    {"revetment kind", 1, 363, "護岸等調査票", "種別", "種別", 6, 14},
};

const std::vector<PrintedCell> kDamCells = {
    {"quadrat area", 1, 353, "群落組成調査票1", "ダム湖環境エリア区分", "環境エリア区分", 5, 4},
    {"landform", 1, 353, "群落組成調査票1", "地形", "群落地形", 8, 4},
    {"environment", 1, 353, "群落組成調査票1", "環境", "群落環境", 9, 4},
    {"moisture", 1, 353, "群落組成調査票1", "土湿", "群落土湿", 9, 11},
    {"texture", 1, 353, "群落組成調査票1", "土性", "群落土性", 9, 19},
    {"quadrat community", 1, 353, "群落組成調査票1", "群落名", "植生群落名", 11, 3},
    {"quadrat area", 1, 354, "群落組成調査票2", "ダム湖環境エリア区分", "環境エリア区分", 5, 4},
    {"quadrat community", 1, 354, "群落組成調査票2", "群落名", "植生群落名", 8, 4},
    {"quadrat area", 1, 12, "調査実施状況一覧表", "ダム湖環境エリア区分", "環境エリア区分", 6, 1},
    {"quadrat community", 1, 12, "調査実施状況一覧表", "植生群落", "植生群落名", 6, 6},
    {"period season", 1, 12, "調査実施状況一覧表", "季節", "季節", 32, 3},
    {"section area", 1, 12, "調査実施状況一覧表", "ダム湖環境エリア区分", "環境エリア区分", 19, 1},
    {"section area", 1, 356, "植生断面調査票", "ダム湖環境エリア区分", "環境エリア区分", 5, 3},
    {"section community", 1, 356, "植生断面調査票", "群落名", "植生群落名", 1, 1, K::Box},
    {"legend class", 1, 352, "植生図凡例", "基本分類", "植生基本分類名", 6, 4},
    {"legend class", 1, 352, "植生図凡例", "細分類", "植生基本細分類名", 6, 8},
    {"legend community", 1, 352, "植生図凡例", "植物群落名", "植生群落名", 6, 11},
    {"revetment kind", 1, 363, "護岸等調査票", "種別", "種別", 6, 6},
    // 河床型調査票 and 水辺環境調査票: the first rows.
    {"bed-type area", 1, 366, "河床型調査票", "水域環境区分", "水域環境区分", 7, 2},
    {"bed type", 1, 366, "河床型調査票", "河床型", "水域環境河床型", 7, 3},
    {"bed gravel", 1, 366, "河床型調査票", "礫の状態", "礫の状態", 7, 17},
    {"waterside area", 1, 367, "水辺環境調査票", "水域環境区分", "水域環境区分", 8, 2},
    {"waterside bed", 1, 367, "水辺環境調査票", "河床型", "水域環境河床型", 8, 3},
    {"right substrate", 1, 367, "水辺環境調査票", "右岸 基質", "状況区分", 8, 7},
    {"right vegetation", 1, 367, "水辺環境調査票", "右岸 植生", "状況区分", 8, 8},
    {"right slope", 1, 367, "水辺環境調査票", "右岸 水際の勾配", "勾配区分", 8, 11},
    {"left substrate", 1, 367, "水辺環境調査票", "左岸 基質", "状況区分", 9, 12},
    {"left vegetation", 1, 367, "水辺環境調査票", "左岸 植生", "状況区分", 9, 13},
    {"left slope", 1, 367, "水辺環境調査票", "左岸 水際の勾配", "勾配区分", 9, 16},
};

class BaseMapPrintedNamesTest : public PrintedNameTest {};

TEST_F(BaseMapPrintedNamesTest, RiverSheetsPrintTheNamesOfTheCodesChosen)
{
    sweep(SampleEdition::River, kBunyaPlant, kSyubetuKihonzu, Choices(false), kRiverCells);
}

TEST_F(BaseMapPrintedNamesTest, DamSheetsPrintTheNamesOfTheCodesChosen)
{
    sweep(SampleEdition::Dam, kBunyaPlant, kSyubetuKihonzu, Choices(true), kDamCells);
}

}  // namespace basemap_printed_names
}  // namespace fendle::test

#undef QUADRAT  // the folder's tests are built together in one unit
