// The amphibian and insect rows of the shared sheets: the survey-status
// period sheets.

#include "aggregation/amphibians_insects/AmphibianInsectSheets.h"

#include "aggregation/core/GroupSheetCommon.h"

namespace fendle {

int Hensyu_Ryo_CyosaJissiJyokyo2(int32_t code)
{
    // The insect sheet below passes the same three flags, so whatever differs between the two
    // sheets hangs on the member name.
    return RunSurveyStatusSheet2("Hensyu_Ryo_CyosaJissiJyokyo2", code, true, false, false);
}

int Hensyu_Kon_CyosaJissiJyokyo2(int32_t code)
{
    return RunSurveyStatusSheet2("Hensyu_Kon_CyosaJissiJyokyo2", code, true, false, false);
}

int Hensyu_Ryo_HyohonKanri(int32_t code)
{
    // Static and const: calls share one description of the list, and nothing may be changed in it
    // for a single run.
    static const SpecimenListRow row{"Hensyu_Ryo_HyohonKanri", kBunyaRyohaho, "RyoTikuNameGet", false};
    return RunSpecimenList(code, row);
}

int Hensyu_Kon_HyohonKanri(int32_t code)
{
    // 0 stands where the amphibian row has kBunyaRyohaho, as this list takes the district's name
    // but no catalogue names.
    static const SpecimenListRow row{"Hensyu_Kon_HyohonKanri", 0, "KonTikuNameGet", false};
    return RunSpecimenList(code, row);
}

int Hensyu_Ryo_JyuyoItiJyoho(int32_t code) { return HensyuJyuyoItiJyohoOf("Hensyu_Ryo_JyuyoItiJyoho", code); }
int Hensyu_Kon_JyuyoItiJyoho(int32_t code) { return HensyuJyuyoItiJyohoOf("Hensyu_Kon_JyuyoItiJyoho", code); }

}  // namespace fendle
