// The plant rows of the shared sheets: the survey-status period sheet.

#include "aggregation/plants/PlantSheets.h"

#include "aggregation/core/GroupSheetCommon.h"

namespace fendle {

int Hensyu_Syo_CyosaJissiJyokyo2(int32_t code)
{
    return RunSurveyStatusSheet2("Hensyu_Syo_CyosaJissiJyokyo2", code, false, false, false);
}

int Hensyu_Syo_HyohonKanri(int32_t code)
{
    static const SpecimenListRow row{"Hensyu_Syo_HyohonKanri", kBunyaPlant, "SyoTikuNameGet", true};
    return RunSpecimenList(code, row);
}

int Hensyu_Syo_JyuyoItiJyoho(int32_t code) { return HensyuJyuyoItiJyohoOf("Hensyu_Syo_JyuyoItiJyoho", code); }

}  // namespace fendle
