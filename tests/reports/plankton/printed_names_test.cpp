// What the plankton sheets print for the codes a surveyor chooses in the
// plankton windows (a dam survey; PrintedNameSweep.h): the names of the
// district area, the season, the collection method, the counting method and
// the planned method, chosen in the district, period, collection and
// planned-method windows and printed on the identification records, the
// dominant-species and confirmation lists and the survey-status list.

#include "reports/PrintedNameSweep.h"

#include "entry/benthic/DistrictForm.h"
#include "entry/benthic/MethodSheet.h"
#include "entry/benthic/PlanktonMethodForm.h"
#include "projects/SurveyPeriods.h"

namespace fendle::test {
// Named, not anonymous: the folder's tests are built together in one unit.
namespace plankton_printed_names {

const char* const kGenti = "Ptn_M_Genti";

// Collection 1 of round 1-1 (a phytoplankton water sample): a cell chosen.
void chooseInCollection(NameEntry& e, int col, const QString& listed)
{
    auto* f = e.open<Ptn_G_Hohou>(3, kGenti, 4, "Ptn_G_Hohou");
    if (!f) return;
    bool found = false;
    for (int r = 1; r <= f->SS_Kai->MaxRows() && !found; ++r)
        if (f->SS_Kai->GetText(1, r) == U("1") && f->SS_Kai->GetText(2, r) == U("1")) {
            found = true;
            e.d().selectRow(f->SS_Kai, 3, r);
            e.chooseCellAndSave(f->vaSpread1, col, 1, listed, f->Command1[0]);
        }
    if (!found) e.d().fail(e.d().currentStep(), QStringLiteral("round 1-1 is not listed"));
    e.d().closeWindow(f);
}

#define COLLECTION(column) \
    "SELECT " column " FROM T_プランクトン調査方法 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND 採集番号 = 1"

const std::vector<NameChoice>& Choices()
{
    static const std::vector<NameChoice> c = {
        {"planned method", "プランクトン採集方法マスタ", "採集方法コード", "採集方法", 3,
         "SELECT 調査手法コード FROM T_プランクトン調査手法 WHERE 業務コード = ? AND 整列番号 = 1",
         [](NameEntry& e, const QString& t) {
             if (auto* f = e.open<Ptn_CyosaHohou>(1, "Ptn_M_Keikaku", 3, "Ptn_CyosaHohou")) {
                 e.chooseCellAndSave(f->vaSpread1, 1, 1, t, f->Command1[0]);
                 e.d().closeWindow(f);
             }
         }},
        // District PL-1 in ダム湖周辺.
        {"area", "ダム湖環境エリア区分マスタ", "環境エリア区分コード", "環境エリア区分", 2,
         "SELECT 河川環境縦断区分 FROM T_プランクトン調査地区 WHERE 業務コード = ? AND 調査地区 = 1",
         [](NameEntry& e, const QString& t) { e.inDistrict<Ptn_G_Tiku>(kGenti, 1, "Ptn_G_Tiku", 1, &Ptn_G_Tiku::Cmb_Judan_Kubun, t); }},
        // Period 1 in 冬季 (a round's season and weather print on no plankton sheet).
        {"period season", "季節マスタ", "季節コード", "季節", 5, "SELECT 季節コード FROM T_プランクトン時期設定 WHERE 業務コード = ? AND 調査回 = 1",
         [](NameEntry& e, const QString& t) { e.inPeriod<JikiItiran>(kGenti, 2, "Gyo_Tei_Ryo_JikiItiran", 1, t); }},
        // Collection 1 of round 1-1: a horizontal net haul, counted in colonies.
        {"method", "プランクトン採集方法マスタ", "採集方法コード", "採集方法", 3, COLLECTION("調査方法コード"),
         [](NameEntry& e, const QString& t) { chooseInCollection(e, Ptn_G_Hohou::ColMethod, t); }},
        {"counting", "計数方法マスタ", "計数方法コード", "計数方法", 2, COLLECTION("計数方法コード"),
         [](NameEntry& e, const QString& t) { chooseInCollection(e, Ptn_G_Hohou::ColCounting, t); }},
    };
    return c;
}

const std::vector<PrintedCell> kCells = {
    // 調査実施状況一覧表: district PL-1's row, period 1, planned method 1.
    {"area", 1, 12, "調査実施状況一覧表", "ダム湖環境エリア区分", "環境エリア区分", 6, 1},
    {"period season", 1, 12, "調査実施状況一覧表", "季節", "季節", 18, 2},
    {"planned method", 1, 12, "調査実施状況一覧表", "調査方法", "採集方法", 30, 2},
    // 植物プランクトン同定結果記録票: the first record (PL-1, round 1, collection 1).
    {"method", 1, 702, "植物プランクトン同定結果記録票", "調査方法", "採集方法", 6, 20},
    {"counting", 1, 702, "植物プランクトン同定結果記録票", "計数方法", "計数方法", 6, 30},
    // The lists: PL-1's series of the method (after its water samples).
    {"method", 2, 701, "植物プランクトン優先種一覧表", "調査方法", "採集方法", 58, 9},
    {"method", 2, 703, "植物プランクトン確認状況一覧表", "調査方法", "採集方法", 42, 9},
};

class PlanktonPrintedNamesTest : public PrintedNameTest {};

TEST_F(PlanktonPrintedNamesTest, DamSheetsPrintTheNamesOfTheCodesChosen)
{
    sweep(SampleEdition::Dam, kBunyaPlankton, 1, Choices(), kCells);
}

}  // namespace plankton_printed_names
}  // namespace fendle::test

#undef COLLECTION  // the folder's tests are built together in one unit
