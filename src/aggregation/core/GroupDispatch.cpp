/*
 * Holds the ordered step tables of the eight survey groups and walks one of them for the open
 * project. Each table is built on first use from small adapters that bring three kinds of work (a
 * function of the code, a function that also reads the catalogue, a named sheet copy) to one
 * callable type. A group's entry point hands its table to the chain routine, which filters and
 * sorts it for the edition set in AppConfig and runs it until a step gives 0 or less. The tables
 * are shared mutable state, so a replaced run stays in force for later calls.
 */
#include "aggregation/core/GroupDispatch.h"

#include "aggregation/amphibians_insects/AmphibianFieldSheets.h"
#include "aggregation/amphibians_insects/AmphibianInsectSheets.h"
#include "aggregation/amphibians_insects/InsectFieldSheets.h"
#include "aggregation/amphibians_insects/InsectIdentificationFrame.h"
#include "aggregation/basemap/BaseMapSheets.h"
#include "aggregation/basemap/BaseMapStatusLists.h"
#include "aggregation/basemap/BaseMapSurveySheets.h"
#include "aggregation/birds/BirdColonyTables.h"
#include "aggregation/birds/BirdFieldRecordSheets.h"
#include "aggregation/birds/BirdLongitudinalTables.h"
#include "aggregation/birds/BirdMapsAndSpotLists.h"
#include "aggregation/birds/BirdSheets.h"
#include "aggregation/benthic/BenthicSheets.h"
#include "aggregation/core/CommonSheets.h"
#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetCopyMembers.h"
#include "aggregation/fish/FishSheets.h"
#include "aggregation/plankton/PlanktonSheets.h"
#include "aggregation/plants/PlantSheets.h"
#include "foundation/Settings.h"

namespace fendle {

namespace {

using E = StepEdition;

// Adapts a step that needs the project code alone; the catalogue argument is dropped. The function
// pointer is captured by value, so the callable stays valid after this returns.
HensyuStepRun byCode(int (*f)(int32_t)) { return [f](int32_t code, GyomuMokList&) { return f(code); }; }

// Adapts a step that also reads the catalogue. The chain carries a mutable list, but the const
// reference here keeps such a step from changing what later steps see.
HensyuStepRun withCatalogue(int (*f)(int32_t, const GyomuMokList&))
{
    return [f](int32_t code, GyomuMokList& catalogue) { return f(code, catalogue); };
}

// Adapts a sheet copy that is known by name only. The name is looked up when the step runs, not
// when the table is built, so a misspelt one compiles and shows up only in a run.
HensyuStepRun member(const char* name)
{
    // The text is converted once and captured as a QString, so the callable doesn't depend on the
    // caller's pointer.
    const QString n = QString::fromUtf8(name);
    return [n](int32_t code, GyomuMokList&) { return RunSheetCopyMember(n, code); };
}

// Builds one table row. The name serves for listing the chain, while the work is in run, so
// changing one does not change the other.
HensyuChainStep step(int order, E edition, const char* name, HensyuStepRun run)
{
    return HensyuChainStep{order, edition, QString::fromUtf8(name), std::move(run)};
}

// A row whose listed name is also the key of its sheet copy; renaming it here therefore changes
// which copy is run.
HensyuChainStep memberStep(int order, E edition, const char* name) { return step(order, edition, name, member(name)); }

// Fish. Both editions share orders 1 to 8 and 10 to 14 and have their own field sheet 2 at 9.
// Order 15 is used twice: the dam edition goes on with 15 to 22, the river edition ends with its
// single 15, which stands last in the table. That gives 22 dam steps and 15 river steps.
std::vector<HensyuChainStep> gyoSteps()
{
    // Here the district location map is step 4, after three sheet copies; the other tables that
    // contain it start with it.
    return {
        memberStep(1, E::Both, "Hensyu_Gyo_SojyoKouga"),
        memberStep(2, E::Both, "Hensyu_Gyo_HeishiIchiran"),
        memberStep(3, E::Both, "Hensyu_Gyo_HoryuSanranKinryo"),
        step(4, E::Both, "Hensyu_All_TikuIchizu", byCode(Hensyu_All_TikuIchizu)),
        memberStep(5, E::Both, "Hensyu_Gyo_Genticyosa1"),
        memberStep(6, E::Both, "Hensyu_Gyo_Genticyosa3"),
        memberStep(7, E::Both, "Hensyu_Gyo_Genticyosa4"),
        memberStep(8, E::Both, "Hensyu_Gyo_Genticyosa5"),
        step(9, E::River, "Hensyu_Gyo_Genticyosa_2", byCode(Hensyu_Gyo_Genticyosa_2)),
        step(9, E::Dam, "Hensyu_Gyo_Genticyosa_2_Dam", byCode(Hensyu_Gyo_Genticyosa_2_Dam)),
        step(10, E::Both, "Hensyu_Gyo_HyohonKanri", byCode(Hensyu_Gyo_HyohonKanri)),
        step(11, E::Both, "Hensyu_Gyo_CyosaJissiJyokyo1", byCode(Hensyu_Gyo_CyosaJissiJyokyo1)),
        step(12, E::Both, "Hensyu_Gyo_CyosaJissiJyokyo2", byCode(Hensyu_Gyo_CyosaJissiJyokyo2)),
        memberStep(13, E::Both, "Hensyu_Gyo_CyosaJissiJyokyo3"),
        step(14, E::Both, "Hensyu_Gyo_GyogyoJittai", byCode(Hensyu_Gyo_GyogyoJittai)),
        memberStep(15, E::Dam, "Hensyu_Gyo_Soukatuzu"),
        memberStep(16, E::Dam, "Hensyu_Gyo_Genticyosa1_Dam"),
        memberStep(17, E::Dam, "Hensyu_Gyo_Genticyosa2_Dam"),
        memberStep(18, E::Dam, "Hensyu_Gyo_Genticyosa3_Dam"),
        memberStep(19, E::Dam, "Hensyu_Gyo_Genticyosa4_Dam"),
        memberStep(20, E::Dam, "Hensyu_Gyo_Genticyosa5_Dam"),
        step(21, E::Dam, "Hensyu_Gyo_JyuyoItiJyoho", byCode(Hensyu_Gyo_JyuyoItiJyoho)),
        memberStep(22, E::Dam, "Hensyu_Gyo_CyosaJissiJyokyo4"),
        step(15, E::River, "Hensyu_Gyo_Ryutei", byCode(Hensyu_Gyo_Ryutei)),
    };
}

// Benthic animals. Orders 1 to 6 are common, then the numbers are reused: 7 to 14 for the river
// edition and 7 to 20 for the dam edition. The same three district list copies therefore appear
// twice, at 12 to 14 and at 18 to 20, because a row has just one order.
std::vector<HensyuChainStep> teiSteps()
{
    return {
        step(1, E::Both, "Hensyu_All_TikuIchizu", byCode(Hensyu_All_TikuIchizu)),
        step(2, E::Both, "Hensyu_Tei_JyuyosyuHyohon", byCode(Hensyu_Tei_JyuyosyuHyohon)),
        step(3, E::Both, "Hensyu_Tei_HyohonKanri", byCode(Hensyu_Tei_HyohonKanri)),
        step(4, E::Both, "Hensyu_Tei_CyosaJissiJyokyo1", byCode(Hensyu_Tei_CyosaJissiJyokyo1)),
        step(5, E::Both, "Hensyu_Tei_CyosaJissiJyokyo2", byCode(Hensyu_Tei_CyosaJissiJyokyo2)),
        memberStep(6, E::Both, "Hensyu_Tei_CyosaJissiJyokyo3"),
        memberStep(7, E::Dam, "Hensyu_Tei_GentiCyosa1_1_Dam"),
        memberStep(8, E::Dam, "Hensyu_Tei_GentiCyosa1_2_Dam"),
        memberStep(9, E::Dam, "Hensyu_Tei_GentiCyosa1_3_Dam"),
        memberStep(10, E::Dam, "Hensyu_Tei_GentiCyosa1_4_Dam"),
        step(11, E::Dam, "Hensyu_Tei_GentiCyosa1_5_Dam", byCode(Hensyu_Tei_GentiCyosa1_5_Dam)),
        memberStep(12, E::Dam, "Hensyu_Tei_GentiCyosa1_1_Ksn"),
        memberStep(13, E::Dam, "Hensyu_Tei_GentiCyosa1_2_Ksn"),
        memberStep(14, E::Dam, "Hensyu_Tei_GentiCyosa1_3_Ksn"),
        step(15, E::Dam, "Hensyu_Tei_GentiCyosa1_4_Ksn", byCode(Hensyu_Tei_GentiCyosa1_4_Ksn)),
        step(16, E::Dam, "Hensyu_Tei_Genticyosa2_Dam", byCode(Hensyu_Tei_Genticyosa2_Dam)),
        step(17, E::Dam, "Hensyu_Tei_JyuyoItiJyoho", byCode(Hensyu_Tei_JyuyoItiJyoho)),
        memberStep(7, E::River, "Hensyu_Tei_GentiCyosa1_1"),
        memberStep(8, E::River, "Hensyu_Tei_GentiCyosa1_2"),
        memberStep(9, E::River, "Hensyu_Tei_GentiCyosa1_3"),
        step(10, E::River, "Hensyu_Tei_GentiCyosa1_4", byCode(Hensyu_Tei_GentiCyosa1_4)),
        step(11, E::River, "Hensyu_Tei_Genticyosa2", byCode(Hensyu_Tei_Genticyosa2)),
        // the district lists close both editions
        memberStep(12, E::River, "Hensyu_Tei_GentiTikuIchiran1"),
        memberStep(13, E::River, "Hensyu_Tei_GentiTikuIchiran2"),
        memberStep(14, E::River, "Hensyu_Tei_GentiTikuIchiran3"),
        memberStep(18, E::Dam, "Hensyu_Tei_GentiTikuIchiran1"),
        memberStep(19, E::Dam, "Hensyu_Tei_GentiTikuIchiran2"),
        memberStep(20, E::Dam, "Hensyu_Tei_GentiTikuIchiran3"),
    };
}

// Plankton. Each row runs in both editions, so the 12 steps are the same for river and dam. Steps
// 2, 3, 4, 11 and 12 read the catalogue, which is why Hensyu_Ptn_Main has to be given a filled
// one.
std::vector<HensyuChainStep> ptnSteps()
{
    return {
        step(1, E::Both, "Hensyu_All_TikuIchizu", byCode(Hensyu_All_TikuIchizu)),
        step(2, E::Both, "Hensyu_Ptn_KakuninJyokyo", withCatalogue(Hensyu_Ptn_KakuninJyokyo)),
        step(3, E::Both, "Hensyu_Ptn_DoteiKekka", withCatalogue(Hensyu_Ptn_DoteiKekka)),
        step(4, E::Both, "Hensyu_Ptn_KeinenKakunin", withCatalogue(Hensyu_Ptn_KeinenKakunin)),
        step(5, E::Both, "Hensyu_Ptn_HyohonKanri", byCode(Hensyu_Ptn_HyohonKanri)),
        step(6, E::Both, "Hensyu_Ptn_JyuyoItiJyoho", byCode(Hensyu_Ptn_JyuyoItiJyoho)),
        step(7, E::Both, "Hensyu_Ptn_CyosaJissiJyokyo1", byCode(Hensyu_Ptn_CyosaJissiJyokyo1)),
        step(8, E::Both, "Hensyu_Ptn_CyosaJissiJyokyo2", byCode(Hensyu_Ptn_CyosaJissiJyokyo2)),
        memberStep(9, E::Both, "Hensyu_Ptn_CyosaJissiJyokyo3"),
        step(10, E::Both, "Hensyu_Ptn_Genticyosa", byCode(Hensyu_Ptn_Genticyosa)),
        step(11, E::Both, "Hensyu_Ptn_YusenSyu", withCatalogue(Hensyu_Ptn_YusenSyu)),
        step(12, E::Both, "Hensyu_Ptn_KakuninSyu", withCatalogue(Hensyu_Ptn_KakuninSyu)),
    };
}

// The base map (分野コード 3, 種別コード 2).
std::vector<HensyuChainStep> kizuSteps()
{
    // Orders 16, 21 and 22 hold a river and a dam variant of the same place, and exactly one of
    // each pair runs. Order 32 is for dams only and 33 and 34 for rivers only, so the river
    // edition jumps from 31 to 33. Such a gap is harmless, since orders are compared and never
    // counted. Step 23 is the specimen list that the plant table also runs.
    return {
        step(1, E::Both, "Hensyu_All_TikuIchizu", byCode(Hensyu_All_TikuIchizu)),
        memberStep(2, E::Both, "Hensyu_Kizu_HayaseFuchiHigata1"),
        memberStep(3, E::Both, "Hensyu_Kizu_HayaseFuchiHigata2"),
        memberStep(4, E::Both, "Hensyu_Kizu_ShisuiYusui1"),
        memberStep(5, E::Both, "Hensyu_Kizu_ShisuiYusui2"),
        memberStep(6, E::Both, "Hensyu_Kizu_Ryunyusisen1"),
        memberStep(7, E::Both, "Hensyu_Kizu_Ryunyusisen2"),
        memberStep(8, E::Both, "Hensyu_Kizu_GoganCyosa1"),
        memberStep(9, E::Both, "Hensyu_Kizu_GoganCyosa2"),
        memberStep(10, E::Both, "Hensyu_Kizu_Kansokujyo"),
        memberStep(11, E::Both, "Hensyu_Kizu_OudanKousakubutu1"),
        memberStep(12, E::Both, "Hensyu_Kizu_OudanKousakubutu2"),
        memberStep(13, E::Both, "Hensyu_Kizu_Danmen1"),
        step(14, E::Both, "Hensyu_Kizu_Danmen1_2", byCode(Hensyu_Kizu_Danmen1_2)),
        memberStep(15, E::Both, "Hensyu_Kizu_Danmen1_3"),
        step(16, E::River, "Hensyu_Kizu_Danmen2", byCode(Hensyu_Kizu_Danmen2)),
        step(16, E::Dam, "Hensyu_Kizu_Danmen2_Dam", byCode(Hensyu_Kizu_Danmen2_Dam)),
        step(17, E::Both, "Hensyu_Kizu_Sosei1_1", byCode(Hensyu_Kizu_Sosei1_1)),
        memberStep(18, E::Both, "Hensyu_Kizu_Sosei1_2"),
        memberStep(19, E::Both, "Hensyu_Kizu_Sosei1_3"),
        step(20, E::Both, "Hensyu_Kizu_Sosei2", byCode(Hensyu_Kizu_Sosei2)),
        step(21, E::River, "Hensyu_Kizu_Sosei3", byCode(Hensyu_Kizu_Sosei3)),
        step(21, E::Dam, "Hensyu_Kizu_Sosei3_Dam", byCode(Hensyu_Kizu_Sosei3_Dam)),
        step(22, E::River, "Hensyu_Kizu_SyokuseizuHanrei_Zen", byCode(Hensyu_Kizu_SyokuseizuHanrei_Zen)),
        step(22, E::Dam, "Hensyu_Kizu_SyokuseizuHanrei", byCode(Hensyu_Kizu_SyokuseizuHanrei)),
        step(23, E::Both, "Hensyu_Syo_HyohonKanri", byCode(Hensyu_Syo_HyohonKanri)),
        step(24, E::Both, "Hensyu_Kizu_CyosaJissiJyokyo1", byCode(Hensyu_Kizu_CyosaJissiJyokyo1)),
        memberStep(25, E::Both, "Hensyu_Kizu_CyosaJissiJyokyo2"),
        step(26, E::Both, "Hensyu_Kizu_CyosaJissiJyokyo3", byCode(Hensyu_Kizu_CyosaJissiJyokyo3)),
        step(27, E::Both, "Hensyu_Kizu_KankyoKizu", byCode(Hensyu_Kizu_KankyoKizu)),
        memberStep(28, E::Both, "Hensyu_Kizu_MizubeKankyo1"),
        memberStep(29, E::Both, "Hensyu_Kizu_Kasyogata1"),
        step(30, E::Both, "Hensyu_Kizu_MizubeKankyo_Bunpuzu", byCode(Hensyu_Kizu_MizubeKankyo_Bunpuzu)),
        step(31, E::Both, "Hensyu_Kizu_Syokuseizu", byCode(Hensyu_Kizu_Syokuseizu)),
        step(32, E::Dam, "Hensyu_Kizu_JyuyoItiJyoho", byCode(Hensyu_Kizu_JyuyoItiJyoho)),
        step(33, E::River, "Hensyu_Kizu_KukanMenseki", byCode(Hensyu_Kizu_KukanMenseki)),
        step(34, E::River, "Hensyu_Kizu_1kmPitch", byCode(Hensyu_Kizu_1kmPitch)),
    };
}

// Plants (分野コード 3, any other 種別コード): the dam edition computes its
// field sheet 2 before the three copies, the river edition after them.
std::vector<HensyuChainStep> syoSteps()
{
    // Orders 2 to 5 mean different sheets in each edition: order 5 is the third copy for a dam but
    // the computed sheet 2 for a river. From 6 to 16 the editions agree, and 17 is for dams only.
    // When a step is inserted, the orders behind it have to be moved in both editions.
    return {
        step(1, E::Both, "Hensyu_All_TikuIchizu", byCode(Hensyu_All_TikuIchizu)),
        step(2, E::Dam, "Hensyu_Syo_GentiCyosa_2_Dam", byCode(Hensyu_Syo_GentiCyosa_2_Dam)),
        memberStep(3, E::Dam, "Hensyu_Syo_GentiCyosa1_Dam"),
        memberStep(4, E::Dam, "Hensyu_Syo_GentiCyosa2_Dam"),
        memberStep(5, E::Dam, "Hensyu_Syo_GentiCyosa3_Dam"),
        memberStep(2, E::River, "Hensyu_Syo_GentiCyosa1"),
        memberStep(3, E::River, "Hensyu_Syo_GentiCyosa2"),
        memberStep(4, E::River, "Hensyu_Syo_GentiCyosa3"),
        step(5, E::River, "Hensyu_Syo_GentiCyosa_2", byCode(Hensyu_Syo_GentiCyosa_2)),
        memberStep(6, E::Both, "Hensyu_Syo_JyuyoSyuKakunin1"),
        memberStep(7, E::Both, "Hensyu_Syo_JyuyoSyuKakunin2"),
        memberStep(8, E::Both, "Hensyu_Syo_JyuyoSyuKakunin3"),
        step(9, E::Both, "Hensyu_Syo_JyuyoSyuKakunin_2", byCode(Hensyu_Syo_JyuyoSyuKakunin_2)),
        memberStep(10, E::Both, "Hensyu_Syo_GairaiSyuKakunin1"),
        memberStep(11, E::Both, "Hensyu_Syo_GairaiSyuKakunin2"),
        memberStep(12, E::Both, "Hensyu_Syo_GairaiSyuKakunin3"),
        step(13, E::Both, "Hensyu_Syo_GairaiSyuKakunin_2", byCode(Hensyu_Syo_GairaiSyuKakunin_2)),
        step(14, E::Both, "Hensyu_Syo_HyohonKanri", byCode(Hensyu_Syo_HyohonKanri)),
        memberStep(15, E::Both, "Hensyu_Syo_CyosaJissiJyokyo1"),
        step(16, E::Both, "Hensyu_Syo_CyosaJissiJyokyo2", byCode(Hensyu_Syo_CyosaJissiJyokyo2)),
        step(17, E::Dam, "Hensyu_Syo_JyuyoItiJyoho", byCode(Hensyu_Syo_JyuyoItiJyoho)),
    };
}

// Amphibians, reptiles and mammals (分野コード 5).
std::vector<HensyuChainStep> ryoSteps()
{
    // Orders 6 and 10 are the two computed field sheets, each with one variant per edition; each
    // follows the plain copies of its own part, 2 to 5 and 7 to 9. Step 15 runs for dams only, so
    // a river project has 14 steps and a dam project 15.
    return {
        step(1, E::Both, "Hensyu_All_TikuIchizu", byCode(Hensyu_All_TikuIchizu)),
        memberStep(2, E::Both, "Hensyu_RyoT_Genticyosa1_1"),
        memberStep(3, E::Both, "Hensyu_RyoT_Genticyosa1_2"),
        memberStep(4, E::Both, "Hensyu_RyoT_Genticyosa1_3"),
        memberStep(5, E::Both, "Hensyu_RyoT_Genticyosa1_4"),
        step(6, E::River, "Hensyu_RyoT_Genticyosa2", byCode(Hensyu_RyoT_Genticyosa2)),
        step(6, E::Dam, "Hensyu_RyoT_Genticyosa2_Dam", byCode(Hensyu_RyoT_Genticyosa2_Dam)),
        memberStep(7, E::Both, "Hensyu_RyoF_Genticyosa1_1"),
        memberStep(8, E::Both, "Hensyu_RyoF_Genticyosa1_2"),
        memberStep(9, E::Both, "Hensyu_RyoF_Genticyosa1_3"),
        step(10, E::River, "Hensyu_RyoF_Genticyosa2", byCode(Hensyu_RyoF_Genticyosa2)),
        step(10, E::Dam, "Hensyu_RyoF_Genticyosa2_Dam", byCode(Hensyu_RyoF_Genticyosa2_Dam)),
        step(11, E::Both, "Hensyu_Ryo_HyohonKanri", byCode(Hensyu_Ryo_HyohonKanri)),
        memberStep(12, E::Both, "Hensyu_Ryo_CyosaJissiJyokyo1"),
        step(13, E::Both, "Hensyu_Ryo_CyosaJissiJyokyo2", byCode(Hensyu_Ryo_CyosaJissiJyokyo2)),
        memberStep(14, E::Both, "Hensyu_Ryo_CyosaJissiJyokyo3"),
        step(15, E::Dam, "Hensyu_Ryo_JyuyoItiJyoho", byCode(Hensyu_Ryo_JyuyoItiJyoho)),
    };
}

// Birds (分野コード 4): river steps 1-19 and 39, dam steps 1-6, 17, 18, 20-39.
std::vector<HensyuChainStep> cyoSteps()
{
    // The names mix the spellings Hensyu_Cyo and Hensyu_Cho. For the copied sheets they are lookup
    // keys, so they must stay as they are and not be made uniform. Step 19 is the only one that
    // reads the catalogue, and it runs in the river edition only. This table has no district
    // location map step.
    return {
        memberStep(1, E::Both, "Hensyu_Cyo_Syuryo"),
        memberStep(2, E::Both, "Hensyu_Cho_KasyoIchizu"),
        memberStep(3, E::Both, "Hensyu_Cho_IodoKakunin"),
        memberStep(4, E::Both, "Hensyu_Cho_SyudanBunpuItizu"),
        memberStep(5, E::Both, "Hensyu_Cho_JikiOyobiKiki1"),
        memberStep(6, E::Both, "Hensyu_Cho_JikiOyobiKiki2"),
        memberStep(7, E::River, "Hensyu_Cho_Genticyosa_Spot1"),
        memberStep(8, E::River, "Hensyu_Cho_Genticyosa_Spot2"),
        step(9, E::River, "Hensyu_Cho_Genticyosa_Spot3", byCode(Hensyu_Cho_Genticyosa_Spot3)),
        memberStep(10, E::River, "Hensyu_Cho_Genticyosa_Spot4"),
        memberStep(11, E::River, "Hensyu_Cho_Genticyosa_Syudan1"),
        step(12, E::River, "Hensyu_Cho_Genticyosa_Syudan2", byCode(Hensyu_Cho_Genticyosa_Syudan2)),
        step(13, E::River, "Hensyu_Cho_Genticyosa_Syudan3", byCode(Hensyu_Cho_Genticyosa_Syudan3)),
        memberStep(14, E::River, "Hensyu_Cho_Genticyosa_Syudan4"),
        step(15, E::River, "Hensyu_Cho_SiyaHaniItizu", byCode(Hensyu_Cho_SiyaHaniItizu)),
        step(16, E::River, "Hensyu_Cho_SyudanbunpuItizuKohyo", byCode(Hensyu_Cho_SyudanbunpuItizuKohyo)),
        memberStep(17, E::Both, "Hensyu_Cho_Spot_KasyoIchiran"),
        step(18, E::Both, "Hensyu_Cho_Syudan_KasyoIchiran", byCode(Hensyu_Cho_Syudan_KasyoIchiran)),
        step(19, E::River, "Hensyu_Cyo_Ryutei", withCatalogue(Hensyu_Cyo_Ryutei)),
        step(20, E::Dam, "Hensyu_Cyo_CyosaItizu_Damigai", byCode(Hensyu_Cyo_CyosaItizu_Damigai)),
        step(21, E::Dam, "Hensyu_Cyo_CyosaItizu_Damko", byCode(Hensyu_Cyo_CyosaItizu_Damko)),
        step(22, E::Dam, "Hensyu_Cyo_CyosaItizu_SyudanBunpu", byCode(Hensyu_Cyo_CyosaItizu_SyudanBunpu)),
        memberStep(23, E::Dam, "Hensyu_Cyo_SyuryoItizu"),
        memberStep(24, E::Dam, "Hensyu_Cyo_Genticyosa_Damigai1"),
        memberStep(25, E::Dam, "Hensyu_Cyo_Genticyosa_Damigai2"),
        memberStep(26, E::Dam, "Hensyu_Cyo_Genticyosa_Damigai3"),
        step(27, E::Dam, "Hensyu_Cyo_Genticyosa_Damigai4", byCode(Hensyu_Cyo_Genticyosa_Damigai4)),
        memberStep(28, E::Dam, "Hensyu_Cyo_Genticyosa_Damko1"),
        memberStep(29, E::Dam, "Hensyu_Cyo_Genticyosa_Damko2"),
        memberStep(30, E::Dam, "Hensyu_Cyo_Genticyosa_Damko3"),
        step(31, E::Dam, "Hensyu_Cyo_Genticyosa_Damko4", byCode(Hensyu_Cyo_Genticyosa_Damko4)),
        step(32, E::Dam, "Hensyu_Cho_Genticyosa_Syudan1_Dam", byCode(Hensyu_Cho_Genticyosa_Syudan1_Dam)),
        memberStep(33, E::Dam, "Hensyu_Cho_Genticyosa_Syudan2_Dam"),
        memberStep(34, E::Dam, "Hensyu_Cho_Genticyosa_Syudan3_Dam"),
        step(35, E::Dam, "Hensyu_Cho_Genticyosa_Syudan4_Dam", byCode(Hensyu_Cho_Genticyosa_Syudan4_Dam)),
        memberStep(36, E::Dam, "Hensyu_Cyo_CyosaJissiJyokyo1"),
        step(37, E::Dam, "Hensyu_Cyo_CyosaJissiJyokyo2", byCode(Hensyu_Cyo_CyosaJissiJyokyo2)),
        memberStep(38, E::Dam, "Hensyu_Cyo_CyosaJissiJyokyo3"),
        step(39, E::Both, "Hensyu_Cyo_SyudanKeinen", byCode(Hensyu_Cyo_SyudanKeinen)),
    };
}

// Terrestrial insects (分野コード 6).
std::vector<HensyuChainStep> konSteps()
{
    // Order 5 has one variant per edition and step 11 is for dams only. Step 10 needs no adapter,
    // because the function itself can be called with the code and the catalogue.
    return {
        step(1, E::Both, "Hensyu_All_TikuIchizu", byCode(Hensyu_All_TikuIchizu)),
        memberStep(2, E::Both, "Hensyu_Kon_Genticyosa1"),
        memberStep(3, E::Both, "Hensyu_Kon_Genticyosa2"),
        step(4, E::Both, "Hensyu_Kon_Genticyosa3", byCode(Hensyu_Kon_Genticyosa3)),
        step(5, E::River, "Hensyu_Kon_Genticyosa_2", byCode(Hensyu_Kon_Genticyosa_2)),
        step(5, E::Dam, "Hensyu_Kon_Genticyosa_2_Dam", byCode(Hensyu_Kon_Genticyosa_2_Dam)),
        step(6, E::Both, "Hensyu_Kon_HyohonKanri", byCode(Hensyu_Kon_HyohonKanri)),
        memberStep(7, E::Both, "Hensyu_Kon_CyosaJissiJyokyo1"),
        step(8, E::Both, "Hensyu_Kon_CyosaJissiJyokyo2", byCode(Hensyu_Kon_CyosaJissiJyokyo2)),
        memberStep(9, E::Both, "Hensyu_Kon_CyosaJissiJyokyo3"),
        step(10, E::Both, "Hensyu_Kon_DoteiKekka", Hensyu_Kon_DoteiKekka),
        step(11, E::Dam, "Hensyu_Kon_JyuyoItiJyoho", byCode(Hensyu_Kon_JyuyoItiJyoho)),
    };
}

// Tells whether a row belongs to the edition asked for.
bool runsIn(const HensyuChainStep& s, bool dam)
{
    // A row for one edition runs when "is a dam row" equals "is a dam project". A River row with
    // dam false compares false with false and runs; with dam true it compares false with true and
    // is left out.
    return s.edition == E::Both || (s.edition == E::Dam) == dam;
}

// The steps of an edition in their order (a stable sort keeps a table's
// sequence among equal orders).
std::vector<const HensyuChainStep*> editionSteps(const std::vector<HensyuChainStep>& steps, bool dam)
{
    // Pointers into the caller's table, not copies. They hold only while that table is neither
    // resized nor destroyed, so a step must not add or remove rows of the table being run.
    std::vector<const HensyuChainStep*> out;
    for (const HensyuChainStep& s : steps)
        if (runsIn(s, dam)) out.push_back(&s);
    // The tables are grouped for reading and are not in running order. In the fish table the river
    // step 15 stands behind dam step 22; the filter removes the dam rows, and the sort makes the
    // order independent of where a row is written.
    std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
    return out;
}

}  // namespace

std::vector<HensyuChainStep>& GyoMainSteps()
{
    // Built on the first call and kept until the program ends. Callers get the same vector by
    // reference, so a change made through it is seen by the next run.
    static std::vector<HensyuChainStep> steps = gyoSteps();
    return steps;
}

std::vector<HensyuChainStep>& TeiMainSteps()
{
    // Same lifetime as the fish table; the editions share this one vector, and the choice between
    // them is made anew in each run.
    static std::vector<HensyuChainStep> steps = teiSteps();
    return steps;
}

std::vector<HensyuChainStep>& PtnMainSteps()
{
    // The catalogue isn't stored in the rows. It is passed in at each run, so the table can
    // outlive the list of any one project.
    static std::vector<HensyuChainStep> steps = ptnSteps();
    return steps;
}

std::vector<HensyuChainStep>& KizuMainSteps()
{
    // Separate from the plant table although both belong to 分野コード 3; replacing the shared specimen
    // list step here leaves the plant chain as it was.
    static std::vector<HensyuChainStep> steps = kizuSteps();
    return steps;
}

std::vector<HensyuChainStep>& SyoMainSteps()
{
    // Replacing a run here does not touch the base map chain, even for the step both have.
    static std::vector<HensyuChainStep> steps = syoSteps();
    return steps;
}

std::vector<HensyuChainStep>& RyoMainSteps()
{
    // Filled once only, so an edit to the rows made at run time is not undone by calling this
    // again.
    static std::vector<HensyuChainStep> steps = ryoSteps();
    return steps;
}

std::vector<HensyuChainStep>& CyoMainSteps()
{
    // One vector for both editions, with orders that leave gaps in each of them; code that looks
    // for a step should go by name and not by index.
    static std::vector<HensyuChainStep> steps = cyoSteps();
    return steps;
}

std::vector<HensyuChainStep>& KonMainSteps()
{
    // Also the place where a test can put its own run in for the step that takes the catalogue
    // without an adapter.
    static std::vector<HensyuChainStep> steps = konSteps();
    return steps;
}

// Uses the same filter and sort as the run itself, so the names match what would be executed. The
// edition comes from the caller and not from AppConfig, which lets either edition be listed
// whatever project is open.
QStringList HensyuChainNames(const std::vector<HensyuChainStep>& steps, bool dam)
{
    QStringList names;
    for (const HensyuChainStep* s : editionSteps(steps, dam)) names << s->name;
    return names;
}

int RunHensyuChain(const std::vector<HensyuChainStep>& steps, int32_t code, GyomuMokList& catalogue)
{
    // A table with no step for the edition counts as done and gives 1.
    int r = 1;
    // The edition is read once, before the first step. The list is fixed from then on, even if a
    // step were to change the setting.
    for (const HensyuChainStep* s : editionSteps(steps, AppConfig.Systemflag != 0)) {
        // The run must be set: calling an empty std::function throws std::bad_function_call
        // instead of giving a result.
        r = s->run(code, catalogue);
        // The value is passed on unchanged, so the caller can tell a cancel (0) from an error
        // (negative). What earlier steps wrote is not undone here; that is left to the transaction
        // around the edit phase.
        if (r <= 0) return r;
    }
    return r;
}

int Hensyu_Gyo_Main(int32_t code)
{
    // No fish step reads the catalogue, so an empty list fills the argument. A step added with
    // withCatalogue would see no entries; the real list would first have to be passed in, as for
    // plankton.
    GyomuMokList none;
    return RunHensyuChain(GyoMainSteps(), code, none);
}

int Hensyu_Tei_Main(int32_t code)
{
    // Empty for the same reason: the rows of this table are code-only functions and sheet copies.
    GyomuMokList none;
    return RunHensyuChain(TeiMainSteps(), code, none);
}

// Passes on the caller's catalogue, which five of the steps read.
int Hensyu_Ptn_Main(int32_t code, GyomuMokList& catalogue) { return RunHensyuChain(PtnMainSteps(), code, catalogue); }

int Hensyu_Kizu_Main(int32_t code)
{
    // The base map steps take only the code, so this list stays empty through the whole chain.
    GyomuMokList none;
    return RunHensyuChain(KizuMainSteps(), code, none);
}

int Hensyu_Syo_Main(int32_t code)
{
    // A local list, so nothing a replaced run might put into it reaches another group.
    GyomuMokList none;
    return RunHensyuChain(SyoMainSteps(), code, none);
}

int Hensyu_Ryo_Main(int32_t code)
{
    // Not read by a step of this table; it only completes the common signature.
    GyomuMokList none;
    return RunHensyuChain(RyoMainSteps(), code, none);
}

// The catalogue matters for the river edition only, where step 19 reads it.
int Hensyu_Cyo_Main(int32_t code, GyomuMokList& catalogue) { return RunHensyuChain(CyoMainSteps(), code, catalogue); }

// The catalogue goes by mutable reference to the identification step, which is called without the
// const adapter.
int Hensyu_Kon_Main(int32_t code, GyomuMokList& catalogue) { return RunHensyuChain(KonMainSteps(), code, catalogue); }

}  // namespace fendle
