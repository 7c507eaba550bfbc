// What the amphibian, reptile and mammal sheets and the insect sheets print
// for the codes a surveyor chooses in their windows, in both editions
// (PrintedNameSweep.h): the districts' bank, segment, river form and area,
// the periods' and rounds' seasons, weather and wind, a trap's kind and
// environment, a catch's sex, a field sign's method, state and place, an
// insect collection's method and trap environment and the planned insect
// method; printed on the sighting and trap sheets, the insect field survey
// sheet and identification record and the survey-status lists.

#include "reports/PrintedNameSweep.h"

#include "entry/amphibians_insects/AmphibianDistrictForm.h"
#include "entry/amphibians_insects/AmphibianPlacementForm.h"
#include "entry/amphibians_insects/AmphibianResultForms.h"
#include "entry/amphibians_insects/AmphibianRoundForm.h"
#include "entry/amphibians_insects/EquipmentLists.h"
#include "entry/amphibians_insects/InsectCollectionForm.h"
#include "projects/ConfirmationSheets.h"
#include "projects/SurveyPeriods.h"

namespace fendle::test {
// Named, not anonymous: the folder's tests are built together in one unit.
namespace amphibians_insects_printed_names {

// The stage menus that the field-survey windows open from: one for amphibians, reptiles and
// mammals, one for insects. The index given next to them picks the menu button. Ryo_G_Kekka_T, for
// instance, is button 4 of Ryo_M_Genti, so a reordered menu means new indexes in the steps below.
const char* const kSightings = "Ryo_M_Genti";
const char* const kInsects = "Kon_M_Genti";

// Both survey groups edit their districts in AmphibianDistrictForm, so one helper serves both:
// `insects` switches the menu and the window name, and the member pointer says which combo takes
// the text `listed`. The district is fixed at 1, the same one DISTRICT reads, so a choice and its
// query meet in the same record.
void inDistrict(NameEntry& e, bool insects, QComboBox* AmphibianDistrictForm::*combo, const QString& listed)
{
    e.inDistrict<AmphibianDistrictForm>(insects ? kInsects : kSightings, 0, insects ? "Kon_G_Tiku" : "Ryo_G_Tiku", 1, combo, listed);
}
// Builds its query by joining adjacent string literals, so both arguments must be literals, not
// variables. The text ends inside the WHERE clause, which lets a caller append more conditions:
// DISTRICT("T_昆虫調査回", "天候コード") " AND 調査回 = 1" ends in "調査地区 = 1 AND 調査回 = 1". One ? is left open,
// for the 業務コード.
#define DISTRICT(table, column) "SELECT " column " FROM " table " WHERE 業務コード = ? AND 調査地区 = 1"

// The trap round 1-1's status grid: row 1 the setting, rows 2-4 the visits.
void inTrapStatus(NameEntry& e, int col, int row, const QString& listed)
{
    // A window that did not open gives null, and there is then nothing to choose in or to close.
    auto* f = e.open<Ryo_Kai_T>(3, kSightings, 2, "Ryo_Kai_T");
    if (!f) return;
    // Finds the row of district 1, round 1. Rows count from 1, so a result below 1 means the round
    // is not there, and the step fails by name instead of choosing in some other round.
    const int at = f->FindRow(1, 1);
    if (at < 1) {
        e.d().fail(e.d().currentStep(), QStringLiteral("trap round 1-1 is not listed"));
    } else {
        // The round has to be selected before the status grid is touched, because f->SS shows the
        // setting and visits of the round selected in SS_Kai.
        e.d().selectRow(f->SS_Kai, 3, at);
        e.chooseCellAndSave(f->SS, col, row, listed, f->Command1[0]);
    }
    // Reached from both branches, so a round that was not found does not leave its window open for
    // the next choice to run into.
    e.d().closeWindow(f);
}
// Placement 1 of trap round 1-1.
void inPlacement(NameEntry& e, int col, const QString& listed)
{
    // This window's round list is searched by hand, comparing district and round together: round
    // number 1 alone would also match the first round of any other district.
    auto* f = e.open<Ryo_G_Syurui>(3, kSightings, 5, "Ryo_G_Syurui");
    if (!f) return;
    // Stays 0 when no row matches, which cannot be mistaken for a row since they start at 1. The
    // loop does not stop at a match, so if the round were listed twice the later row would be
    // used.
    int found = 0;
    for (int r = 1; r <= f->SS_Kai->MaxRows(); ++r)
        if (f->SS_Kai->Number(Ryo_G_Syurui::KaiDistrict, r) == 1 && f->SS_Kai->Number(Ryo_G_Syurui::KaiRound, r) == 1) found = r;
    if (found < 1) {
        e.d().fail(e.d().currentStep(), QStringLiteral("trap round 1-1 is not listed"));
    } else {
        e.d().selectRow(f->SS_Kai, Ryo_G_Syurui::KaiNumber, found);
        // Row 1 of the grid is taken as placement 1. The "trap kind" and "trap place" queries read
        // トラップ箇所番号 = 1, so the row typed into and the record read back must stay the same
        // placement.
        e.chooseCellAndSave(f->vaSpread1, col, 1, listed, f->Command1[0]);
    }
    e.d().closeWindow(f);
}
// ホンドタヌキ, the first record of field-sign round 1-1.
void inSign(NameEntry& e, int col, const QString& listed)
{
    // Works like inTrapStatus, but on the field-sign results window, where a unit of SS_Kasyo is
    // one field-sign round.
    auto* f = e.open<Ryo_G_Kekka_F>(3, kSightings, 3, "Ryo_G_Kekka_F");
    if (!f) return;
    const int unit = f->FindUnit(1, 1);
    if (unit < 1) {
        e.d().fail(e.d().currentStep(), QStringLiteral("field-sign round 1-1 is not listed"));
    } else {
        e.d().selectRow(f->SS_Kasyo, ResultForm::UnitNumber, unit);
        // The record is addressed by position here and by 種名 = 'ホンドタヌキ' in the queries of "sign
        // method", "sign state" and "sign place". If the sample listed another species first, the
        // choice would land in that record while the query went on reading this one.
        e.chooseCellAndSave(f->vaSpread1, col, 1, listed, f->Command1[0]);
    }
    e.d().closeWindow(f);
}
// Collection `row` of insect round 1-1.
void inCollection(NameEntry& e, int col, int row, const QString& listed)
{
    auto* f = e.open<Kon_G_Hohou>(3, kInsects, 2, "Kon_G_Hohou");
    if (!f) return;
    // The search takes column and value pairs and needs both to match, which singles out round 1
    // of district 1.
    const int unit = f->SS_Kai->FindRow({{Kon_G_Hohou::UnitDistrict, 1}, {Kon_G_Hohou::UnitRound, 1}});
    if (unit < 1) {
        e.d().fail(e.d().currentStep(), QStringLiteral("insect round 1-1 is not listed"));
    } else {
        e.d().selectRow(f->SS_Kai, Kon_G_Hohou::UnitNumber, unit);
        // `row` stands for the 採集番号 the caller's query asks for: "collection method" passes 1 and
        // reads 採集番号 = 1, "trap environment" passes 2 and reads 採集番号 = 2. Change the two together.
        e.chooseCellAndSave(f->vaSpread1, col, row, listed, f->Command1[0]);
    }
    e.d().closeWindow(f);
}

// Lists the codes to choose for the sighting and trap sheets. Each entry has an id, the master
// table with its code and name columns, a query for the column that stores the code, and the step
// that makes the choice in the window. The id ties it to the rows of kSightingRiverCells or
// kSightingDamCells, so `dam` must match the table used with it. Each step opens and closes its
// own window, which is why a single entry can also be run alone.
std::vector<NameChoice> SightingChoices(bool dam)
{
    std::vector<NameChoice> c;
    // District A-1.
    if (dam) {
        // The stored column is called 河川環境縦断区分, but for a dam it holds a code of ダム湖環境エリア区分マスタ.
        // The entry is therefore named after the master, not after the column.
        c.push_back({"area", "ダム湖環境エリア区分マスタ", "環境エリア区分コード", "環境エリア区分", 2, DISTRICT("T_両爬哺調査地区", "河川環境縦断区分"),
                     [](NameEntry& e, const QString& t) { inDistrict(e, false, &AmphibianDistrictForm::Cmb_Judan_Kubun, t); }});
    } else {
        // Bank, segment and river form exist for the river edition only. Their ids have no cell in
        // the dam table, where "area" takes their place.
        c.push_back({"bank", "左右岸マスタ", "左右岸コード", "左右岸", 2, DISTRICT("T_両爬哺調査地区", "左右岸コード"),
                     [](NameEntry& e, const QString& t) { inDistrict(e, false, &AmphibianDistrictForm::Combo1, t); }});
        c.push_back({"segment", "セグメント区分マスタ", "セグメント区分コード", "セグメント区分", 3, DISTRICT("T_両爬哺調査地区", "セグメント区分コード"),
                     [](NameEntry& e, const QString& t) { inDistrict(e, false, &AmphibianDistrictForm::Combo3, t); }});
        c.push_back({"river form", "河川形態マスタ", "河川形態コード", "河川形態", 3, DISTRICT("T_両爬哺調査地区", "河川形態コード"),
                     [](NameEntry& e, const QString& t) { inDistrict(e, false, &AmphibianDistrictForm::Combo4, t); }});
    }
    // Period 1, trap round 1-1 and field-sign round 1-1 in 冬季.
    c.push_back({"period season", "季節マスタ", "季節コード", "季節", 5, "SELECT 季節コード FROM T_両爬哺時期設定 WHERE 業務コード = ? AND 調査回 = 1",
                 [](NameEntry& e, const QString& t) { e.inPeriod<JikiItiran>(kSightings, 10, "Gyo_Tei_Ryo_JikiItiran", 1, t); }});
    // Trap rounds and field-sign rounds are kept in separate tables, T_両爬哺調査回T and T_両爬哺調査回F, and
    // edited in separate windows. The season therefore needs one entry for each, although both are
    // round 1 of district 1.
    c.push_back({"trap season", "季節マスタ", "季節コード", "季節", 5, DISTRICT("T_両爬哺調査回T", "季節コード") " AND 調査回 = 1",
                 [](NameEntry& e, const QString& t) { e.inRound<Ryo_Kai_T>(kSightings, 2, "Ryo_Kai_T", 1, 1, &Ryo_Kai_T::Combo3, t); }});
    c.push_back({"sign season", "季節マスタ", "季節コード", "季節", 5, DISTRICT("T_両爬哺調査回F", "季節コード") " AND 調査回 = 1",
                 [](NameEntry& e, const QString& t) { e.inRound<Ryo_Kai_F>(kSightings, 1, "Ryo_Kai_F", 1, 1, &Ryo_Kai_F::Combo3, t); }});
    // Ryo_Kai_F holds the weather in Combo1, the wind in Combo2 and the season in Combo3. A
    // pointer to the wrong combo would still compile, because they share one type.
    c.push_back({"sign weather", "天候マスタ", "天候コード", "天候", 4, DISTRICT("T_両爬哺調査回F", "天候コード") " AND 調査回 = 1",
                 [](NameEntry& e, const QString& t) { e.inRound<Ryo_Kai_F>(kSightings, 1, "Ryo_Kai_F", 1, 1, &Ryo_Kai_F::Combo1, t); }});
    // Only the dam edition's sighting sheet has a cell for the wind of a field-sign round, so the
    // river list leaves the choice out.
    if (dam)
        c.push_back({"sign wind", "風の状況マスタ", "風の状況コード", "風の状況", 4, DISTRICT("T_両爬哺調査回F", "風の状況コード") " AND 調査回 = 1",
                     [](NameEntry& e, const QString& t) { e.inRound<Ryo_Kai_F>(kSightings, 1, "Ryo_Kai_F", 1, 1, &Ryo_Kai_F::Combo2, t); }});
    // The trap round's setting (weather, wind) and first visit (weather).
    c.push_back({"setting weather", "天候マスタ", "天候コード", "天候", 4, DISTRICT("T_両爬哺調査回T", "設置天候コード") " AND 調査回 = 1",
                 [](NameEntry& e, const QString& t) { inTrapStatus(e, 4, 1, t); }});
    // In the status grid column 4 is the weather and column 5 the wind; row 1 writes the 設置
    // columns and row 2 the 見回り columns ending in 1.
    c.push_back({"setting wind", "風の状況マスタ", "風の状況コード", "風の状況", 4, DISTRICT("T_両爬哺調査回T", "設置風の状況コード") " AND 調査回 = 1",
                 [](NameEntry& e, const QString& t) { inTrapStatus(e, 5, 1, t); }});
    // The setting and the first visit are separate entries because the trap sheet prints them in
    // neighbouring rows, 22 and 23 on the river sheet and 17 and 18 on the dam sheet. A sheet that
    // took one for the other is caught only while both are checked.
    c.push_back({"visit weather", "天候マスタ", "天候コード", "天候", 5, DISTRICT("T_両爬哺調査回T", "見回り天候コード1") " AND 調査回 = 1",
                 [](NameEntry& e, const QString& t) { inTrapStatus(e, 4, 2, t); }});
    c.push_back({"visit wind", "風の状況マスタ", "風の状況コード", "風の状況", 3, DISTRICT("T_両爬哺調査回T", "見回り風の状況コード1") " AND 調査回 = 1",
                 [](NameEntry& e, const QString& t) { inTrapStatus(e, 5, 2, t); }});
    // Placement 1: a cage trap on bare ground; アカネズミ caught there of unknown sex.
    c.push_back({"trap kind", "両爬哺トラップ種類マスタ", "トラップ種類コード", "トラップ種類", 3,
                 "SELECT t.トラップ種類コード FROM T_両爬哺調査種類T AS t INNER JOIN T_両爬哺調査設定 AS s ON s.調査設定ID = t.調査設定ID "
                 "WHERE s.業務コード = ? AND s.調査地区 = 1 AND s.調査回 = 1 AND t.トラップ箇所番号 = 1",
                 [](NameEntry& e, const QString& t) { inPlacement(e, Ryo_G_Syurui::ColKind, t); }});
    // The name expected on the sheet is the master's 備考, not a column named after 環境類型コード, and the
    // trap record keeps the code under 設置環境.
    c.push_back({"trap place", "環境類型マスタ", "環境類型コード", "備考", 4,
                 "SELECT t.設置環境 FROM T_両爬哺調査種類T AS t INNER JOIN T_両爬哺調査設定 AS s ON s.調査設定ID = t.調査設定ID "
                 "WHERE s.業務コード = ? AND s.調査地区 = 1 AND s.調査回 = 1 AND t.トラップ箇所番号 = 1",
                 [](NameEntry& e, const QString& t) { inPlacement(e, Ryo_G_Syurui::ColPlace, t); }});
    // The query narrows by project and species only, without district or round, so it counts on
    // the sample having アカネズミ in a single trap result. The step chooses in grid row 1 of placement
    // 1-1/1, which is that catch.
    c.push_back({"sex", "性別マスタ", "性別コード", "性別", 2,
                 "SELECT r.性別コード FROM T_両爬哺調査結果T AS r INNER JOIN T_両爬哺調査設定 AS s ON s.調査設定ID = r.調査設定ID "
                 "WHERE s.業務コード = ? AND r.種名 = 'アカネズミ'",
                 [](NameEntry& e, const QString& t) {
                     auto* f = e.open<Ryo_G_Kekka_T>(3, kSightings, 4, "Ryo_G_Kekka_T");
                     if (!f) return;
                     e.d().selectRow(f->SS_Kasyo, ResultForm::UnitNumber, 1);  // placement 1-1/1
                     e.chooseCellAndSave(f->vaSpread1, Ryo_G_Kekka_T::ColSex, 1, t, f->Command1[0]);
                     e.d().closeWindow(f);
                 }});
    // ホンドタヌキ's sign: claw marks, old, on the levee (the place the window keeps as the entry's place in its list).
    c.push_back({"sign method", "観察内容確認マスタ", "観察内容確認コード", "観察内容確認", 12,
                 "SELECT r.観察内容確認コード FROM T_両爬哺調査結果F AS r INNER JOIN T_両爬哺調査設定 AS s ON s.調査設定ID = r.調査設定ID "
                 "WHERE s.業務コード = ? AND r.種名 = 'ホンドタヌキ'",
                 [](NameEntry& e, const QString& t) { inSign(e, Ryo_G_Kekka_F::ColMethod, t); }});
    c.push_back({"sign state", "観察内容状態マスタ", "観察内容状態コード", "観察内容状態", 6,
                 "SELECT r.観察内容状態コード FROM T_両爬哺調査結果F AS r INNER JOIN T_両爬哺調査設定 AS s ON s.調査設定ID = r.調査設定ID "
                 "WHERE s.業務コード = ? AND r.種名 = 'ホンドタヌキ'",
                 [](NameEntry& e, const QString& t) { inSign(e, Ryo_G_Kekka_F::ColState, t); }});
    // Three names meet here: the record stores 観察環境, the master calls the code 観察状況コード, and the
    // sheet has to print 観察状況.
    c.push_back({"sign place", "堤外地_堤内地の状況マスタ", "観察状況コード", "観察状況", 2,
                 "SELECT r.観察環境 FROM T_両爬哺調査結果F AS r INNER JOIN T_両爬哺調査設定 AS s ON s.調査設定ID = r.調査設定ID "
                 "WHERE s.業務コード = ? AND r.種名 = 'ホンドタヌキ'",
                 [](NameEntry& e, const QString& t) { inSign(e, Ryo_G_Kekka_F::ColPlace, t); }});
    // The river edition alone has a cell for this record, on the list 移動中等における確認状況一覧表. Since the
    // step creates the record, the query finds nothing until it has run.
    if (!dam)
        // A record outside the districts (the sample has none): ホンドタヌキ on the left bank of 石狩川.
        c.push_back({"outside bank", "左右岸マスタ", "左右岸コード", "左右岸", 1,
                     "SELECT 左右岸コード FROM T_調査地区外確認状況 WHERE 業務コード = ? AND 種名 = 'ホンドタヌキ'",
                     [](NameEntry& e, const QString& t) {
                         auto* f = e.open<KakuninSheet>(3, kSightings, 8, "CyosaTikugai");
                         if (!f) return;
                         // Columns are looked up by field name, so the step does not depend on
                         // their order in the sheet. ColOf answers 0 for a field the sheet lacks.
                         const int name = f->ColOf(U("種名")), river = f->ColOf(U("河川コード")), bank = f->ColOf(U("左右岸コード"));
                         const int count = f->ColOf(U("個体数")), date = f->ColOf(U("調査年月日")), who = f->ColOf(U("同定者氏名"));
                         // All six are checked before the first cell is typed, so a missing column
                         // ends the step with its own message rather than with a half-filled row
                         // or a write to column 0.
                         if (name == 0 || river == 0 || bank == 0 || count == 0 || date == 0 || who == 0) {
                             e.d().fail(e.d().currentStep(), QStringLiteral("the sheet lacks a column it is to be filled in"));
                         } else {
                             // Row 1 is filled with the other fields first, because the save comes
                             // with the last choice and has to find a complete record.
                             e.d().typeCell(f->vaSpread1, name, 1, U("ホンドタヌキ"));
                             e.d().typeCell(f->vaSpread1, count, 1, U("1"));
                             e.d().typeCell(f->vaSpread1, date, 1, U("2026/05/11"));
                             e.d().chooseCellText(f->vaSpread1, who, 1, U("高橋蛙"));
                             // The river is chosen before the bank, and the bank is chosen and
                             // saved only if the river was accepted. Otherwise the row is left
                             // without a save.
                             if (e.d().chooseCellText(f->vaSpread1, river, 1, U("石狩川"))) e.chooseCellAndSave(f->vaSpread1, bank, 1, t, f->Command1[0]);
                         }
                         e.d().closeWindow(f);
                     }});
    return c;
}

// The insect counterpart of SightingChoices, to be paired with kInsectRiverCells or
// kInsectDamCells by the same `dam` flag. Some ids, such as "area" and "period season", occur in
// both lists but point to different tables, so a list must not be combined with the other group's
// cells.
std::vector<NameChoice> InsectChoices(bool dam)
{
    std::vector<NameChoice> c;
    // The planned methods: the first one.
    c.push_back({"planned method", "採集方法マスタ", "採集方法コード", "採集方法", 99,
                 "SELECT 採集方法コード FROM T_昆虫調査方法規格 WHERE 業務コード = ? AND 整列番号 = 1",
                 [](NameEntry& e, const QString& t) {
                     // The planned methods belong to the planning stage, so this window opens from
                     // stage 1 and Kon_M_Keikaku instead of kInsects. Grid row 1 corresponds to
                     // 整列番号 = 1 in the query.
                     if (auto* f = e.open<Kon_CyosaHohou>(1, "Kon_M_Keikaku", 7, "Kon_CyosaHohou")) {
                         e.chooseCellAndSave(f->vaSpread1, Kon_CyosaHohou::ColMethod, 1, t, f->Command1[0]);
                         e.d().closeWindow(f);
                     }
                 }});
    // Exactly one of the two is added: the dam sheets print the area, the river sheets the river
    // form. Both go through the shared district window, opened as Kon_G_Tiku.
    if (dam)
        c.push_back({"area", "ダム湖環境エリア区分マスタ", "環境エリア区分コード", "環境エリア区分", 2, DISTRICT("T_昆虫調査地区", "河川環境縦断区分"),
                     [](NameEntry& e, const QString& t) { inDistrict(e, true, &AmphibianDistrictForm::Cmb_Judan_Kubun, t); }});
    else
        c.push_back({"river form", "河川形態マスタ", "河川形態コード", "河川形態", 3, DISTRICT("T_昆虫調査地区", "河川形態コード"),
                     [](NameEntry& e, const QString& t) { inDistrict(e, true, &AmphibianDistrictForm::Combo4, t); }});
    // Period 1 and round 1-1 in 冬季, the round's weather and wind.
    c.push_back({"period season", "季節マスタ", "季節コード", "季節", 5, "SELECT 季節コード FROM T_昆虫時期設定 WHERE 業務コード = ? AND 調査回 = 1",
                 [](NameEntry& e, const QString& t) { e.inPeriod<JikiItiran>(kInsects, 8, "Cho_Kon_JikiItiran", 1, t); }});
    // Kon_G_Kai arranges its combos as Ryo_Kai_F does: season in Combo3, weather in Combo1, wind
    // in Combo2.
    c.push_back({"round season", "季節マスタ", "季節コード", "季節", 5, DISTRICT("T_昆虫調査回", "季節コード") " AND 調査回 = 1",
                 [](NameEntry& e, const QString& t) { e.inRound<Kon_G_Kai>(kInsects, 1, "Kon_G_Kai", 1, 1, &Kon_G_Kai::Combo3, t); }});
    c.push_back({"weather", "天候マスタ", "天候コード", "天候", 4, DISTRICT("T_昆虫調査回", "天候コード") " AND 調査回 = 1",
                 [](NameEntry& e, const QString& t) { e.inRound<Kon_G_Kai>(kInsects, 1, "Kon_G_Kai", 1, 1, &Kon_G_Kai::Combo1, t); }});
    c.push_back({"wind", "風の状況マスタ", "風の状況コード", "風の状況", 4, DISTRICT("T_昆虫調査回", "風の状況コード") " AND 調査回 = 1",
                 [](NameEntry& e, const QString& t) { e.inRound<Kon_G_Kai>(kInsects, 1, "Kon_G_Kai", 1, 1, &Kon_G_Kai::Combo2, t); }});
    // Collection 1 of round 1-1 by another method; collection 2's pitfall traps in another vegetation class.
    c.push_back({"collection method", "採集方法マスタ", "採集方法コード", "採集方法", 99,
                 DISTRICT("T_昆虫調査採集", "採集方法コード") " AND 調査回 = 1 AND 採集番号 = 1",
                 [](NameEntry& e, const QString& t) { inCollection(e, Kon_G_Hohou::ColMethod, 1, t); }});
    // The code is stored as 群落コード although it comes from 植生基本分類マスタ. It is chosen on collection 2,
    // the one with the pitfall traps, so the grid row and 採集番号 are both 2 here.
    c.push_back({"trap environment", "植生基本分類マスタ", "植生基本分類コード", "植生基本分類名", 2,
                 DISTRICT("T_昆虫調査採集", "群落コード") " AND 調査回 = 1 AND 採集番号 = 2",
                 [](NameEntry& e, const QString& t) { inCollection(e, Kon_G_Hohou::ColHabitat, 2, t); }});
    return c;
}

using K = PrintedCell::Kind;

// Each row ties a choice's id to one printed cell: the two numbers that select the report (1 and
// 503 for the trap sheet), the sheet's name, the item, the master's name column, then row and
// column. An id may occur several times, as "bank" does on three sheets, so one choice is checked
// wherever it prints. The sex at row 33 is that of the first capture, アカネズミ.
const std::vector<PrintedCell> kSightingRiverCells = {
    // 目撃法フィールドサイン法等調査票: A-1, round 1-1.
    {"bank", 1, 501, "目撃法フィールドサイン法等調査票", "位置", "左右岸", 5, 23},
    {"sign season", 1, 501, "目撃法フィールドサイン法等調査票", "季節", "季節", 21, 8},
    {"sign weather", 1, 501, "目撃法フィールドサイン法等調査票", "天候", "天候", 21, 36},
    {"sign method", 1, 501, "目撃法フィールドサイン法等調査票", "確認方法", "観察内容確認", 25, 5},
    {"sign state", 1, 501, "目撃法フィールドサイン法等調査票", "確認状態", "観察内容状態", 25, 7},
    {"sign place", 1, 501, "目撃法フィールドサイン法等調査票", "観察環境", "観察状況", 25, 21},
    // トラップ法調査票: A-1, round 1-1.
    {"bank", 1, 503, "トラップ法調査票", "位置", "左右岸", 5, 27},
    {"trap season", 1, 503, "トラップ法調査票", "季節", "季節", 20, 40},
    {"setting weather", 1, 503, "トラップ法調査票", "天候", "天候", 22, 24},
    {"setting wind", 1, 503, "トラップ法調査票", "風の状況", "風の状況", 22, 32},
    {"visit weather", 1, 503, "トラップ法調査票", "天候", "天候", 23, 24},
    {"visit wind", 1, 503, "トラップ法調査票", "風の状況", "風の状況", 23, 32},
    {"trap kind", 1, 503, "トラップ法調査票", "トラップ種類", "トラップ種類", 27, 8},
    {"trap place", 1, 503, "トラップ法調査票", "環境", "備考", 27, 28},
    {"sex", 1, 503, "トラップ法調査票", "性別", "性別", 33, 10},
    // 調査実施状況一覧表: A-1's row, period 1.
    {"bank", 1, 8, "調査実施状況一覧表", "左右岸", "左右岸", 5, 6},
    {"river form", 1, 8, "調査実施状況一覧表", "河川形態", "河川形態", 5, 9},
    {"segment", 1, 8, "調査実施状況一覧表", "セグメント区分", "セグメント区分", 5, 10},
    {"period season", 1, 8, "調査実施状況一覧表", "季節", "季節", 19, 3},
    // 移動中等における確認状況一覧表: the record.
    {"outside bank", 1, 5, "移動中等における確認状況一覧表", "左右岸", "左右岸", 6, 14},
};

// The dam sheets are laid out differently, so no position carries over: the sex moves from row 33,
// column 10 to row 28, column 21. The survey-status list is also another report here, 12 instead
// of 8.
const std::vector<PrintedCell> kSightingDamCells = {
    {"area", 1, 501, "目撃法フィールドサイン法等調査票", "エリア区分", "環境エリア区分", 5, 5},
    {"sign season", 1, 501, "目撃法フィールドサイン法等調査票", "季節", "季節", 12, 8},
    {"sign weather", 1, 501, "目撃法フィールドサイン法等調査票", "天候", "天候", 12, 28},
    {"sign wind", 1, 501, "目撃法フィールドサイン法等調査票", "風の状況", "風の状況", 12, 37},
    {"sign method", 1, 501, "目撃法フィールドサイン法等調査票", "確認方法", "観察内容確認", 16, 5},
    {"sign state", 1, 501, "目撃法フィールドサイン法等調査票", "確認状態", "観察内容状態", 16, 9},
    {"sign place", 1, 501, "目撃法フィールドサイン法等調査票", "観察環境", "観察状況", 16, 25},
    {"area", 1, 503, "トラップ法調査票", "エリア区分", "環境エリア区分", 7, 5},
    {"trap season", 1, 503, "トラップ法調査票", "季節", "季節", 15, 40},
    {"setting weather", 1, 503, "トラップ法調査票", "天候", "天候", 17, 24},
    {"setting wind", 1, 503, "トラップ法調査票", "風の状況", "風の状況", 17, 32},
    {"visit weather", 1, 503, "トラップ法調査票", "天候", "天候", 18, 24},
    {"visit wind", 1, 503, "トラップ法調査票", "風の状況", "風の状況", 18, 32},
    {"trap kind", 1, 503, "トラップ法調査票", "トラップ種類", "トラップ種類", 22, 8},
    {"trap place", 1, 503, "トラップ法調査票", "環境", "備考", 22, 28},
    {"sex", 1, 503, "トラップ法調査票", "性別", "性別", 28, 21},
    {"area", 1, 12, "調査実施状況一覧表", "ダム湖環境エリア区分", "環境エリア区分", 6, 1},
    {"period season", 1, 12, "調査実施状況一覧表", "季節", "季節", 18, 2},
};

// The vegetation class chosen for collection 2 is checked on two sheets, the field survey sheet
// and the identification record. On the first it belongs to the remarks cell 状況備考, the one entry
// marked K::Part; the other rows leave the kind out.
const std::vector<PrintedCell> kInsectRiverCells = {
    // 現地調査票: A-1, round 1-1.
    {"round season", 1, 601, "現地調査票", "季節", "季節", 5, 11},
    {"collection method", 1, 601, "現地調査票", "採集方法", "採集方法", 26, 2},
    {"trap environment", 1, 601, "現地調査票", "状況備考", "植生基本分類名", 27, 19, K::Part},
    {"weather", 1, 601, "現地調査票", "天候", "天候", 32, 8},
    {"wind", 1, 601, "現地調査票", "風", "風の状況", 32, 19},
    // 同定結果記録票: the first record (A-1, round 1-1).
    {"trap environment", 1, 10, "同定結果記録票", "設置環境", "植生基本分類名", 8, 12},
    // 調査実施状況一覧表: A-1's row, period 1, planned method 1.
    {"river form", 1, 8, "調査実施状況一覧表", "河川形態", "河川形態", 5, 8},
    {"period season", 1, 8, "調査実施状況一覧表", "季節", "季節", 19, 2},
    {"planned method", 1, 8, "調査実施状況一覧表", "採集方法", "採集方法", 28, 2},
};

// Holds the same ids as the river table except "river form", which gives way to "area". The rows
// follow the dam layout, for example row 30 instead of 28 for the planned method.
const std::vector<PrintedCell> kInsectDamCells = {
    {"area", 1, 601, "現地調査票", "エリア区分", "環境エリア区分", 5, 4},
    {"round season", 1, 601, "現地調査票", "季節", "季節", 12, 6},
    {"weather", 1, 601, "現地調査票", "天候", "天候", 12, 10},
    {"wind", 1, 601, "現地調査票", "風の状況", "風の状況", 12, 19},
    {"collection method", 1, 601, "現地調査票", "採集方法", "採集方法", 15, 4},
    {"trap environment", 1, 601, "現地調査票", "状況備考", "植生基本分類名", 16, 21, K::Part},
    {"trap environment", 1, 10, "同定結果記録票", "設置環境", "植生基本分類名", 8, 11},
    {"area", 1, 12, "調査実施状況一覧表", "ダム湖環境エリア区分", "環境エリア区分", 6, 1},
    {"period season", 1, 12, "調査実施状況一覧表", "季節", "季節", 18, 2},
    {"planned method", 1, 12, "調査実施状況一覧表", "採集方法", "採集方法", 30, 2},
};

// Adds nothing to PrintedNameTest; it gives these cases a suite name of their own.
class AmphibianInsectPrintedNamesTest : public PrintedNameTest {};

// A data folder built before the sighting sheet printed 観察環境 by its
// 観察状況, started with this program: the sheet prints the name.
TEST_F(AmphibianInsectPrintedNamesTest, AnEarlierDataFolderStartedWithThisProgramPrintsTheSightingPlace)
{
    // The set filters the choices and the cells alike, so the run keeps one choice and the one
    // cell that prints it, row 25, column 21 of report 501. Filtering only one of the lists would
    // leave cells without a choice or choices without a cell.
    const std::set<QString> ids = {U("sign place")};
    sweep(SampleEdition::River, kBunyaRyohaho, 1, RowsOf(SightingChoices(false), ids),
          RowsOf(kSightingRiverCells, ids), SweepFolder::EarlierFolder);
}

TEST_F(AmphibianInsectPrintedNamesTest, AmphibianRiverSheetsPrintTheNamesOfTheCodesChosen)
{
    // Edition, `dam` flag and cell table have to agree in each of these calls. Nothing in the
    // types ties them together, so a mixed call would compile and look for names in the wrong
    // cells.
    sweep(SampleEdition::River, kBunyaRyohaho, 1, SightingChoices(false), kSightingRiverCells);
}

TEST_F(AmphibianInsectPrintedNamesTest, AmphibianDamSheetsPrintTheNamesOfTheCodesChosen)
{
    sweep(SampleEdition::Dam, kBunyaRyohaho, 1, SightingChoices(true), kSightingDamCells);
}

TEST_F(AmphibianInsectPrintedNamesTest, InsectRiverSheetsPrintTheNamesOfTheCodesChosen)
{
    // The insect cases differ from the amphibian ones in the survey field as well: kBunyaInsect
    // goes with InsectChoices and the kInsect tables.
    sweep(SampleEdition::River, kBunyaInsect, 1, InsectChoices(false), kInsectRiverCells);
}

TEST_F(AmphibianInsectPrintedNamesTest, InsectDamSheetsPrintTheNamesOfTheCodesChosen)
{
    sweep(SampleEdition::Dam, kBunyaInsect, 1, InsectChoices(true), kInsectDamCells);
}

}  // namespace amphibians_insects_printed_names
}  // namespace fendle::test

#undef DISTRICT  // the folder's tests are built together in one unit
