// The fish rows of the shared sheets: field survey sheet 2 of both
// editions, the survey-status lists, the important locations and the
// specimen list with the catalog's family and scientific names.

#include "aggregation/fish/FishSheets.h"

#include "aggregation/core/CommonSheets.h"
#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetCopyMembers.h"
#include "aggregation/core/SheetLookups.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"

#include <memory>

namespace fendle {

namespace {

bool fishSheetsDam() { return AppConfig.Systemflag != 0; }

}  // namespace

// ---------------------------------------------------------------------------
// Field survey sheet 2

int Hensyu_Gyo_Genticyosa_2(int32_t code)
{
    static const FieldSheet2Row row{"Hensyu_Gyo_Genticyosa_2", false, "距離", "距離1", "距離2", true, false, false};
    return RunFieldSheet2(code, row);
}

int Hensyu_Gyo_Genticyosa_2_Dam(int32_t code)
{
    static const FieldSheet2Row row{"Hensyu_Gyo_Genticyosa_2_Dam", true, "ダムサイトからの距離（km）", "距離1", "距離2", true, true, true};
    return RunFieldSheet2(code, row);
}

// ---------------------------------------------------------------------------
// Survey-status lists and district lookups

QString GyoTikuNameGet(int32_t code, const QString& no, const Value& district) { return TikuNameGet(kBunyaFish, code, no, district); }

int Hensyu_Gyo_CyosaJissiJyokyo1(int32_t code) { return RunSurveyStatusSheet1("Hensyu_Gyo_CyosaJissiJyokyo1", code, true); }
int Hensyu_Gyo_CyosaJissiJyokyo2(int32_t code)
{
    return RunSurveyStatusSheet2("Hensyu_Gyo_CyosaJissiJyokyo2", code, true, fishSheetsDam(), false);
}

// ---------------------------------------------------------------------------
// Important locations

int Hensyu_Gyo_JyuyoItiJyoho(int32_t code) { return HensyuJyuyoItiJyoho(kBunyaFish, code); }

// ---------------------------------------------------------------------------
// Specimen list

int Hensyu_Gyo_HyohonKanri(int32_t code)
{
    static const SpecimenListRow row{"Hensyu_Gyo_HyohonKanri", kBunyaFish, "GyoTikuNameGet", false};
    return RunSpecimenList(code, row);
}

}  // namespace fendle
