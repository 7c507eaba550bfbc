// What the fish sheets print for the codes a surveyor chooses in the fish
// windows, in both editions (PrintedNameSweep.h): the names of the masters
// (セグメント区分, 河川形態, 季節, 調査対象環境区分, 河床材料, 礫の状態, 天候,
// 風の状況, 魚類調査方法, 魚類生活型, 漁業実態調査単位, the district area
// and the rivers), chosen in the district, period, round, spot, method,
// result, planned-method, fishery, kill, stocking, specimen and
// outside-district windows and printed on the field survey sheets, the
// survey-status lists, the confirmation lists, the longitudinal list and
// chart and the pre-survey sheets.

#include "reports/PrintedNameSweep.h"

#include "entry/fish/FishDistrictForm.h"
#include "entry/fish/FishFisheryYearSheet.h"
#include "entry/fish/FishGearSheet.h"
#include "entry/fish/FishKillSheet.h"
#include "entry/fish/FishLakeRoundForm.h"
#include "entry/fish/FishMethodForm.h"
#include "entry/fish/FishPeriodForm.h"
#include "entry/fish/FishResultForm.h"
#include "entry/fish/FishRoundForm.h"
#include "entry/fish/FishSpecimenSheet.h"
#include "entry/fish/FishSpotForm.h"
#include "entry/fish/FishStockingSheet.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/ConfirmationSheets.h"
#include "projects/PhotoSheet.h"
#include "projects/RiverSections.h"
#include "projects/SurveyPeriods.h"

#include <QComboBox>

namespace fendle::test {
// Named, not anonymous: the folder's tests are built together in one unit.
namespace fish_printed_names {

const char* genti(bool dam) { return dam ? "Gyo_M_Genti2" : "Gyo_M_Genti"; }

void inDistrict(NameEntry& e, bool dam, QComboBox* Gyo_G_Tiku::*combo, const QString& listed)
{
    e.inDistrict<Gyo_G_Tiku>(genti(dam), 0, "Gyo_G_Tiku", 1, combo, listed);
}
void inSpot(NameEntry& e, bool dam, QComboBox* Gyo_G_Kasyo::*combo, const QString& listed)
{
    e.inSpot<Gyo_G_Kasyo>(genti(dam), 2, "Gyo_G_Kasyo", 1, 1, 1, combo, listed);
}
void inLakeRound(NameEntry& e, QComboBox* Gyo_G_Kai_Dam::*combo, const QString& listed)
{
    e.inRound<Gyo_G_Kai_Dam>(genti(true), 15, "Gyo_G_Kai_Dam", 2, 1, combo, listed);
}

// The first method of a unit (its row 1 in the method window) changed to the
// method listed, and saved.
void chooseMethod(NameEntry& e, bool dam, bool lake, int32_t district, int32_t round, int32_t spot, const QString& listed)
{
    auto* f = e.open<Gyo_G_Hohou>(3, genti(dam), lake ? 17 : 4, lake ? "Gyo_G_Hohou_Dam" : "Gyo_G_Hohou");
    if (!f) return;
    int unit = 0;
    for (int u = 1; u <= f->SS_Kasyo->MaxRows(); ++u)
        if (f->SS_Kasyo->GetText(1, u).toInt() == district && f->SS_Kasyo->GetText(2, u).toInt() == round &&
            f->SS_Kasyo->GetText(3, u).toInt() == spot)
            unit = u;
    if (unit == 0) {
        e.d().fail(e.d().currentStep(), QStringLiteral("unit %1-%2-%3 is not listed").arg(district).arg(round).arg(spot));
    } else {
        e.d().selectRow(f->SS_Kasyo, 4, unit);
        e.chooseCellAndSave(f->vaSpread1, Gyo_G_Hohou::ColMethod, 1, listed, f->Command1[0]);
    }
    e.d().closeWindow(f);
}

// The stored code of a unit's first method (its lowest 方法ID).
#define FIRST_METHOD(table, district, round, spot)                                                                          \
    "SELECT m.魚類調査方法コード FROM " table " AS m INNER JOIN T_魚類調査設定 AS s ON s.調査設定ID = m.調査設定ID "     \
    "WHERE s.業務コード = ? AND s.調査地区 = " district " AND s.調査回 = " round " AND s.箇所番号 = " spot " AND m.方法ID = " \
    "(SELECT Min(x.方法ID) FROM " table " AS x WHERE x.調査設定ID = m.調査設定ID)"

// A photo of the photo sheet (its first) given a choice and saved.
void choosePhoto(NameEntry& e, const char* stageName, int button, QComboBox* All_Pic_Hyo::*combo, const QString& listed)
{
    auto* f = e.open<All_Pic_Hyo>(3, stageName, button, "All_Pic_Hyo");
    if (!f) return;
    e.d().selectRow(f->SS_Seiri, 1, 1);
    e.chooseAndSave(f->*combo, listed, f->Command1[0]);
    e.d().closeWindow(f);
}

// A cell of a confirmation sheet (other organisms, records outside the
// districts) chosen in its column for `field` and saved.
void chooseInSheet(NameEntry& e, const char* stageName, int button, const char* window, const char* field, int row, const QString& listed)
{
    StageMenu* m = e.stage(3, stageName);
    if (!m) return;
    // The dam edition's menu does not list the sheet of the records outside the districts: it opens by name.
    auto* f = m->Command1(button)->isVisible() ? e.d().clickOpen<KakuninSheet>(m->Command1(button), U(window))
                                               : qobject_cast<KakuninSheet*>(e.d().openWindow(U(window), m));
    if (!f) return;
    const int col = f->ColOf(U(field));
    if (col == 0) e.d().fail(e.d().currentStep(), QStringLiteral("the sheet has no column %1").arg(U(field)));
    else e.chooseCellAndSave(f->vaSpread1, col, row, listed, f->Command1[0]);
    e.d().closeWindow(f);
}

// ---------------------------------------------------------------------------
// The choices: district 1, period 1, round 1-1, spot 1-1-1 and its first
// method, the sample's entries with codes of their masters the sample does
// not use there.

std::vector<NameChoice> Choices(bool dam)
{
    std::vector<NameChoice> c;
    // The planned methods: the first one.
    c.push_back({"planned method", "魚類調査方法マスタ", "魚類調査方法コード", "魚類調査方法", 5,
                 "SELECT 魚類調査方法コード FROM T_魚類方法 WHERE 業務コード = ? AND 整列番号 = 1",
                 [](NameEntry& e, const QString& t) {
                     auto* f = e.open<Gyo_Gyogu>(1, "Gyo_M_Keikaku", 4, "Gyo_Gyogu");
                     if (!f) return;
                     e.chooseCellAndSave(f->vaSpread1, Gyo_Gyogu::ColMethod, 1, t, f->Command1[0]);
                     e.d().closeWindow(f);
                 }});
    // The fishery years: the first cooperative's first year in 尾.
    c.push_back({"fishery unit", "漁業実態調査単位マスタ", "漁業単位コード", "漁業単位", 3,
                 "SELECT 単位1 FROM T_漁業実態調査整理2 WHERE 業務コード = ? AND 整理番号 = 1 AND 年度 = 2024",
                 [](NameEntry& e, const QString& t) {
                     auto* f = e.open<Gyo_JituNen>(2, "Gyo_M_BKikitori", 5, "Gyo_JituNen");
                     if (!f) return;
                     f->Cmb_SNo->setCurrentIndex(0);
                     f->Cmb_SNo_Click();
                     e.chooseCellAndSave(f->SS1, Gyo_JituNen::kUnitCols[0], 1, t, f->Command1[0]);
                     e.d().closeWindow(f);
                 }});
    c.push_back({"segment", "セグメント区分マスタ", "セグメント区分コード", "セグメント区分", 3,
                 "SELECT セグメント区分コード FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = 1",
                 [dam](NameEntry& e, const QString& t) { inDistrict(e, dam, &Gyo_G_Tiku::Combo1, t); }});
    c.push_back({"river form", "河川形態マスタ", "河川形態コード", "河川形態", 3,
                 "SELECT 河川形態コード FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = 1",
                 [dam](NameEntry& e, const QString& t) { inDistrict(e, dam, &Gyo_G_Tiku::Combo4, t); }});
    if (dam) {
        c.push_back({"area", "ダム湖環境エリア区分マスタ", "環境エリア区分コード", "環境エリア区分", 4,
                     "SELECT 河川環境縦断区分 FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = 1",
                     [](NameEntry& e, const QString& t) { inDistrict(e, true, &Gyo_G_Tiku::Cmb_Judan_Kubun, t); }});
    }
    // Period 1 and round 1-1 in 初夏季 (the round offers the periods' seasons).
    c.push_back({"period season", "季節マスタ", "季節コード", "季節", 2,
                 "SELECT 季節コード FROM T_魚類時期設定 WHERE 業務コード = ? AND 調査回 = 1",
                 [dam](NameEntry& e, const QString& t) { e.inPeriod<JikiItiran>(genti(dam), 12, "Gyo_Tei_Ryo_JikiItiran", 1, t); }});
    c.push_back({"round season", "季節マスタ", "季節コード", "季節", 2,
                 "SELECT 季節コード FROM T_魚類調査回 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1",
[dam](NameEntry& e, const QString& t) { e.inRound<Gyo_G_Kai>(genti(dam), 1, "Gyo_G_Kai", 1, 1, &Gyo_G_Kai::Combo3, t); }});
    c.push_back({"habitat", "調査対象環境区分マスタ", "水域環境区分コード", "水域環境区分", 3010,
                 "SELECT 水域環境区分コード FROM T_魚類調査箇所 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND 箇所番号 = 1",
                 [dam](NameEntry& e, const QString& t) { inSpot(e, dam, &Gyo_G_Kasyo::Combo7, t); }});
    c.push_back({"bed", "河床材料マスタ", "河床材料コード", "河床材料", 8,
                 "SELECT 河床材料コード FROM T_魚類調査箇所 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND 箇所番号 = 1",
                 [dam](NameEntry& e, const QString& t) { inSpot(e, dam, &Gyo_G_Kasyo::Combo6, t); }});
    c.push_back({"gravel", "礫の状態マスタ", "礫の状態コード", "礫の状態", 3,
                 "SELECT 礫の状態コード FROM T_魚類調査箇所 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND 箇所番号 = 1",
                 [dam](NameEntry& e, const QString& t) { inSpot(e, dam, &Gyo_G_Kasyo::Combo8, t); }});
    c.push_back({"weather", "天候マスタ", "天候コード", "天候", 3,
                 "SELECT 天候コード FROM T_魚類調査箇所 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND 箇所番号 = 1",
                 [dam](NameEntry& e, const QString& t) { inSpot(e, dam, &Gyo_G_Kasyo::Combo1, t); }});
    if (dam)
        c.push_back({"wind", "風の状況マスタ", "風の状況コード", "風の状況", 3,
                     "SELECT 風の状況コード FROM T_魚類調査箇所 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND 箇所番号 = 1",
                     [](NameEntry& e, const QString& t) { inSpot(e, true, &Gyo_G_Kasyo::Combo2, t); }});
    c.push_back({"method", "魚類調査方法マスタ", "魚類調査方法コード", "魚類調査方法", 3, FIRST_METHOD("T_魚類調査方法", "1", "1", "1"),
                 [dam](NameEntry& e, const QString& t) { chooseMethod(e, dam, false, 1, 1, 1, t); }});
    if (!dam) {
        // スナヤツメ, caught once (1-1-1 by タモ網), a life type no taxon of the sample has.
        c.push_back({"life type", "魚類生活型マスタ", "魚類生活型コード", "魚類生活型", 3,
                     "SELECT r.魚類生活型コード FROM T_魚類調査結果 AS r INNER JOIN T_魚類調査設定 AS s ON s.調査設定ID = r.調査設定ID "
                     "WHERE s.業務コード = ? AND r.種名 = 'スナヤツメ'",
                     [](NameEntry& e, const QString& t) {
                         auto* f = e.open<Gyo_G_Kekka>(3, genti(false), 3, "Gyo_G_Kekka");
                         if (!f) return;
                         bool found = false;
                         for (int u = 1; u <= f->SS_Kasyo->MaxRows() && !found; ++u) {
                             e.d().selectRow(f->SS_Kasyo, Gyo_G_Kekka::UnitNumber, u);
                             for (int row = 1; row <= f->vaSpread1->MaxRows() && !found; ++row)
                                 if (f->vaSpread1->GetText(Gyo_G_Kekka::ColName, row) == U("スナヤツメ")) {
                                     found = true;
                                     e.chooseCellAndSave(f->vaSpread1, Gyo_G_Kekka::ColLife, row, t, f->Command1[0]);
                                 }
                         }
                         if (!found) e.d().fail(e.d().currentStep(), QStringLiteral("no unit lists スナヤツメ"));
                         e.d().closeWindow(f);
                     }});
    }
    // The first photo: its category, and in the dam edition its position.
    c.push_back({"photo kind", "写真区分マスタ", "写真区分コード", "写真区分", 4,
                 "SELECT 写真区分 FROM T_写真表 WHERE 業務コード = ? AND 整列番号 = 1",
                 [dam](NameEntry& e, const QString& t) { choosePhoto(e, genti(dam), 11, &All_Pic_Hyo::Cmb_SKubun, t); }});
    if (dam)
        c.push_back({"photo position", "左右岸マスタ", "左右岸コード", "左右岸", 1,
                     "SELECT 対象位置 FROM T_写真表 WHERE 業務コード = ? AND 整列番号 = 1",
                     [](NameEntry& e, const QString& t) { choosePhoto(e, genti(true), 11, &All_Pic_Hyo::Cmb_Taisyo, t); }});
    // The other organisms: the first one's group, in the river edition its river and position.
    c.push_back({"organism group", "分野マスタ", "分野コード", "分野名S", 6,
                 "SELECT 分類コード FROM T_その他の生物確認状況 WHERE 業務コード = ? AND 種名 = 'モクズガニ'",
                 [dam](NameEntry& e, const QString& t) { chooseInSheet(e, genti(dam), 9, "Sonota_SKakuninHyo", "分類コード", 1, t); }});
    if (!dam) {
        c.push_back({"organism river", "河川マスタ", "河川Index", "河川名", 810102,
                     "SELECT 河川コード FROM T_その他の生物確認状況 WHERE 業務コード = ? AND 種名 = 'モクズガニ'",
                     [](NameEntry& e, const QString& t) { chooseInSheet(e, genti(false), 9, "Sonota_SKakuninHyo", "河川コード", 1, t); }});
        c.push_back({"organism position", "左右岸マスタ", "左右岸コード", "左右岸", 2,
                     "SELECT 位置 FROM T_その他の生物確認状況 WHERE 業務コード = ? AND 種名 = 'モクズガニ'",
                     [](NameEntry& e, const QString& t) { chooseInSheet(e, genti(false), 9, "Sonota_SKakuninHyo", "位置", 1, t); }});
        // The records outside the districts: the first one's river.
        c.push_back({"outside river", "河川マスタ", "河川Index", "河川名", 810102,
                     "SELECT 河川コード FROM T_調査地区外確認状況 WHERE 業務コード = ? AND 種名 = 'ナマズ'",
                     [](NameEntry& e, const QString& t) { chooseInSheet(e, genti(false), 7, "CyosaTikugai", "河川コード", 1, t); }});
        // The first river section (下流区間) on 空知川.
        c.push_back({"section river", "河川マスタ", "河川Index", "河川名", 810102,
                     "SELECT 河川コード FROM T_区間設定 WHERE 業務コード = ? AND 環境区分 = '下流区間'",
                     [](NameEntry& e, const QString& t) {
                         auto* f = e.open<GyomuKukan>(1, "Gyo_M_Keikaku", 3, "GyomuKukan");
                         if (!f) return;
                         e.chooseCellAndSave(f->vaSpread1, 1, 1, t, f->Command1[0]);
                         e.d().closeWindow(f);
                     }});
        // ナマズ, found only outside the districts, given a life type (the sample gives it none).
        c.push_back({"outside life type", "魚類生活型マスタ", "魚類生活型コード", "魚類生活型", 2,
                     "SELECT 魚類生活型コード FROM T_調査地区外確認状況 WHERE 業務コード = ? AND 種名 = 'ナマズ'",
                     [](NameEntry& e, const QString& t) { chooseInSheet(e, genti(false), 7, "CyosaTikugai", "魚類生活型コード", 1, t); }});
        // District 1 moved to the section of 空知川, and so to that river.
        c.push_back({"district river", "河川マスタ", "河川Index", "河川名", 810102,
                     "SELECT 河川コード FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = 1",
                     [](NameEntry& e, const QString& t) {
                         auto* f = e.open<Gyo_G_Tiku>(3, genti(false), 0, "Gyo_G_Tiku");
                         if (!f) return;
                         if (e.selectRowWhere(f->SS_Tiku, 1, U("1")) && e.d().choose(f->Cmb_Judan_Kubun, U("空知川区間")))
                             e.chooseAndSave(f->Combo2, t, f->Command1[0]);
                         e.d().closeWindow(f);
                     }});
        // The pre-survey sheets: the first fish kill's and stocking place's river.
        c.push_back({"kill river", "河川マスタ", "河川Index", "河川名", 810102,
                     "SELECT 河川コード FROM T_魚類へい死一覧表 WHERE 業務コード = ?",
                     [](NameEntry& e, const QString& t) {
                         auto* f = e.open<Gyo_Fujyosi>(2, "Gyo_M_BKikitori", 3, "Gyo_Fujyosi");
                         if (!f) return;
                         e.chooseCellAndSave(f->vaSpread1, Gyo_Fujyosi::ColRiver, 1, t, f->Command1[0]);
                         e.d().closeWindow(f);
                     }});
        c.push_back({"stocking river", "河川マスタ", "河川Index", "河川名", 810102,
                     "SELECT 河川コード FROM T_魚類放流産卵場所禁漁区間 WHERE 業務コード = ? AND 種名 = 'アユ'",
                     [](NameEntry& e, const QString& t) {
                         auto* f = e.open<Gyo_Sanran>(2, "Gyo_M_BKikitori", 6, "Gyo_Sanran");
                         if (!f) return;
                         e.d().selectRow(f->SS1, 1, 1);
                         e.chooseAndSave(f->Cmb_Kasen, t, f->Command1[0]);
                         e.d().closeWindow(f);
                     }});
    }
    if (dam) {
        // Lake period 1 and lake round 2-1 in 冬季, the round's conditions and its first method.
        c.push_back({"lake period season", "季節マスタ", "季節コード", "季節", 5,
                     "SELECT 季節コード FROM T_魚類時期設定_ダム湖 WHERE 業務コード = ? AND 調査回 = 1",
                     [](NameEntry& e, const QString& t) { e.inPeriod<Gyo_JikiItiran_Dam>(genti(true), 14, "Gyo_JikiItiran_Dam", 1, t); }});
        c.push_back({"lake round season", "季節マスタ", "季節コード", "季節", 5,
                     "SELECT 季節コード FROM T_魚類調査回_ダム湖 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1",
                     [](NameEntry& e, const QString& t) { inLakeRound(e, &Gyo_G_Kai_Dam::Combo3, t); }});
        c.push_back({"lake weather", "天候マスタ", "天候コード", "天候", 4,
                     "SELECT 天候コード FROM T_魚類調査回_ダム湖 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1",
                     [](NameEntry& e, const QString& t) { inLakeRound(e, &Gyo_G_Kai_Dam::Combo1, t); }});
        c.push_back({"lake wind", "風の状況マスタ", "風の状況コード", "風の状況", 4,
                     "SELECT 風の状況コード FROM T_魚類調査回_ダム湖 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1",
                     [](NameEntry& e, const QString& t) { inLakeRound(e, &Gyo_G_Kai_Dam::Combo2, t); }});
        c.push_back({"lake bed", "河床材料マスタ", "河床材料コード", "河床材料", 2,
                     "SELECT 河床材料コード FROM T_魚類調査回_ダム湖 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1",
                     [](NameEntry& e, const QString& t) { inLakeRound(e, &Gyo_G_Kai_Dam::Combo6, t); }});
        c.push_back({"lake method", "魚類調査方法マスタ", "魚類調査方法コード", "魚類調査方法", 7,
                     FIRST_METHOD("T_魚類調査方法_ダム湖", "2", "1", "1"),
                     [](NameEntry& e, const QString& t) { chooseMethod(e, true, true, 2, 1, 1, t); }});
    }
    return c;
}

// ---------------------------------------------------------------------------
// The printed cells (the sheets' places of district 1, round 1-1 and spot
// 1-1-1 on their first page).

using K = PrintedCell::Kind;

const std::vector<PrintedCell> kRiverCells = {
    // 現地調査票: page 1 is district 1, round 1, spot 1, its first method.
    {"segment", 1, 101, "現地調査票", "セグメント区分", "セグメント区分", 5, 20},
    {"river form", 1, 101, "現地調査票", "河川形態", "河川形態", 5, 29},
    {"habitat", 1, 101, "現地調査票", "調査対象環境区分", "水域環境区分", 8, 11},
    {"bed", 1, 101, "現地調査票", "河床材料", "河床材料", 11, 11},
    {"gravel", 1, 101, "現地調査票", "礫の状態", "礫の状態", 11, 17},
    {"round season", 1, 101, "現地調査票", "季節", "季節", 18, 7},
    {"weather", 1, 101, "現地調査票", "天候", "天候", 18, 30},
    {"method", 1, 101, "現地調査票", "調査方法", "魚類調査方法", 21, 4},
    // 調査実施状況一覧表: district 1's row, period 1's row, planned method 1's row.
    {"segment", 1, 8, "調査実施状況一覧表", "セグメント区分", "セグメント区分", 5, 9},
    {"river form", 1, 8, "調査実施状況一覧表", "河川形態", "河川形態", 5, 8},
    {"period season", 1, 8, "調査実施状況一覧表", "季節", "季節", 19, 2},
    {"planned method", 1, 8, "調査実施状況一覧表", "調査方法", "魚類調査方法", 28, 2},
    // 確認状況一覧表: the column headings and スナヤツメ's life type.
    {"round season", 2, 2, "確認状況一覧表", "季節", "季節", 5, 37},
    {"habitat", 2, 2, "確認状況一覧表", "調査対象環境区分", "水域環境区分", 5, 44},
    {"method", 2, 2, "確認状況一覧表", "調査方法", "魚類調査方法", 5, 50},
    {"life type", 2, 2, "確認状況一覧表", "生活型", "魚類生活型", 6, 27},
    {"outside life type", 2, 2, "確認状況一覧表", "生活型", "魚類生活型", 11, 27},
    // 調査地区別詳細確認状況一覧表: district 1's headings.
    {"round season", 2, 3, "調査地区別詳細確認状況一覧表", "季節", "季節", 6, 10},
    {"habitat", 2, 3, "調査地区別詳細確認状況一覧表", "調査対象環境区分", "水域環境区分", 6, 17},
    {"method", 2, 3, "調査地区別詳細確認状況一覧表", "調査方法", "魚類調査方法", 6, 21},
    // 流程分布図: the life type's group and district 1's river form.
    {"life type", 2, 101, "流程分布図", "生活型", "魚類生活型", 56, 1, K::Box},
    {"river form", 2, 101, "流程分布図", "河川形態", "河川形態", 39, 7, K::Box},
    // 漁業実態調査票: the first cooperative's first row of amounts.
    {"fishery unit", 0, 103, "漁業実態調査票", "単位", "漁業単位", 16, 6},
    // The rivers: district 1's row, the kill, the stocking place, the outside record, the organism.
    {"district river", 1, 8, "調査実施状況一覧表", "河川名", "河川名", 5, 1},
    {"section river", 2, 7, "縦断確認状況一覧表", "河川名", "河川名", 4, 11},
    {"kill river", 0, 102, "へい死事例一覧表", "河川名", "河川名", 6, 4},
    {"stocking river", 0, 104, "放流場所産卵場所禁漁区間", "河川名", "河川名", 5, 6},
    {"outside river", 1, 5, "移動中等における確認状況一覧表", "河川名", "河川名", 6, 11},
    {"organism group", 1, 7, "その他の生物確認状況一覧表", "調査項目", "分野名L", 6, 2},
    {"organism river", 1, 7, "その他の生物確認状況一覧表", "河川名", "河川名", 6, 14},
    {"organism position", 1, 7, "その他の生物確認状況一覧表", "位置", "左右岸", 6, 16},
    {"photo kind", 1, 2, "写真一覧表", "写真区分", "写真区分", 5, 2},
    {"photo kind", 1, 3, "写真票", "写真区分", "写真区分", 5, 4},
};

const std::vector<PrintedCell> kDamCells = {
    {"segment", 1, 103, "現地調査票1-1", "セグメント区分", "セグメント区分", 5, 20},
    {"river form", 1, 103, "現地調査票1-1", "河川形態", "河川形態", 5, 29},
    {"area", 1, 103, "現地調査票1-1", "ダム湖環境エリア区分", "環境エリア区分", 5, 14},
    {"habitat", 1, 103, "現地調査票1-1", "調査対象環境区分", "水域環境区分", 8, 11},
    {"bed", 1, 103, "現地調査票1-1", "河床材料", "河床材料", 11, 11},
    {"gravel", 1, 103, "現地調査票1-1", "礫の状態", "礫の状態", 11, 17},
    {"round season", 1, 103, "現地調査票1-1", "季節", "季節", 18, 7},
    {"weather", 1, 103, "現地調査票1-1", "天候", "天候", 18, 24},
    {"wind", 1, 103, "現地調査票1-1", "風の状況", "風の状況", 18, 31},
    {"method", 1, 103, "現地調査票1-1", "調査方法", "魚類調査方法", 21, 4},
    {"area", 1, 105, "調査実施状況一覧表", "ダム湖環境エリア区分", "環境エリア区分", 5, 1},
    {"period season", 1, 105, "調査実施状況一覧表", "季節", "季節", 14, 2},
    {"planned method", 1, 105, "調査実施状況一覧表", "調査方法", "魚類調査方法", 23, 3},
    // 調査実施状況一覧表（環境区分・漁法別）: district 1's first round, district 2's, the headings.
    {"round season", 1, 106, "調査実施状況一覧表（環境区分・漁法別）", "季節", "季節", 6, 2},
    {"lake round season", 1, 106, "調査実施状況一覧表（環境区分・漁法別）", "季節", "季節", 8, 2},
    {"habitat", 1, 106, "調査実施状況一覧表（環境区分・漁法別）", "調査対象環境区分", "水域環境区分", 5, 4},
    {"method", 1, 106, "調査実施状況一覧表（環境区分・漁法別）", "漁具・漁法", "魚類調査方法", 5, 9},
    {"lake method", 1, 106, "調査実施状況一覧表（環境区分・漁法別）", "漁具・漁法", "魚類調査方法", 5, 11},
    {"lake period season", 1, 105, "調査実施状況一覧表", "季節", "季節", 15, 2},
    {"lake round season", 1, 104, "現地調査票1-2", "季節", "季節", 8, 9},
    {"lake weather", 1, 104, "現地調査票1-2", "天候", "天候", 8, 24},
    {"lake wind", 1, 104, "現地調査票1-2", "風の状況", "風の状況", 8, 30},
    {"lake bed", 1, 104, "現地調査票1-2", "底質", "河床材料", 5, 29},
    {"lake method", 1, 104, "現地調査票1-2", "調査方法", "魚類調査方法", 15, 4},
    // The confirmation lists by district: St.1's headings (its first round
    // "初夏季調査"), the season totals, St.2's method headings.
    {"round season", 2, 9, "調査地区別季節別調査対象環境区分別一覧表", "季節", "季節", 5, 21, K::Part},
    {"lake round season", 2, 9, "調査地区別季節別調査対象環境区分別一覧表", "調査季節合計", "季節", 5, 11, K::Part},
    {"habitat", 2, 9, "調査地区別季節別調査対象環境区分別一覧表", "調査対象環境区分", "水域環境区分", 6, 21},
    {"round season", 2, 10, "調査地区別季節別箇所別漁法別一覧表", "季節", "季節", 5, 20, K::Lead},
    {"lake round season", 2, 10, "調査地区別季節別箇所別漁法別一覧表", "調査季節合計", "季節", 47, 15, K::Part},
    {"habitat", 2, 10, "調査地区別季節別箇所別漁法別一覧表", "調査対象環境区分", "水域環境区分", 6, 20},
    {"method", 2, 10, "調査地区別季節別箇所別漁法別一覧表", "漁法", "魚類調査方法", 7, 21},
    {"lake method", 2, 10, "調査地区別季節別箇所別漁法別一覧表", "漁法", "魚類調査方法", 49, 21},
    {"area", 2, 13, "ダム湖環境エリア別確認状況一覧表", "ダム湖環境エリア区分", "環境エリア区分", 5, 11},
    {"organism group", 1, 7, "その他の生物確認状況一覧表", "調査項目", "分野名L", 6, 2},
    {"photo kind", 1, 2, "写真一覧表", "写真区分", "写真区分", 5, 2},
    {"photo position", 1, 3, "写真票", "位置", "左右岸", 18, 1},
    {"fishery unit", 0, 103, "漁業実態調査票", "単位", "漁業単位", 16, 6},
};

class FishPrintedNamesTest : public PrintedNameTest {};

TEST_F(FishPrintedNamesTest, RiverSheetsPrintTheNamesOfTheCodesChosen)
{
    sweep(SampleEdition::River, kBunyaFish, 1, Choices(false), kRiverCells);
}

TEST_F(FishPrintedNamesTest, DamSheetsPrintTheNamesOfTheCodesChosen)
{
    sweep(SampleEdition::Dam, kBunyaFish, 1, Choices(true), kDamCells);
}

}  // namespace fish_printed_names
}  // namespace fendle::test

#undef FIRST_METHOD  // the folder's tests are built together in one unit
