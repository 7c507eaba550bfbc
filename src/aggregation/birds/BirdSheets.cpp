// The bird rows of the shared sheets: the survey-status period sheet.

#include "aggregation/birds/BirdSheets.h"

#include "aggregation/core/GroupSheetCommon.h"

namespace fendle {

int Hensyu_Cyo_CyosaJissiJyokyo2(int32_t code)
{
    return RunSurveyStatusSheet2("Hensyu_Cyo_CyosaJissiJyokyo2", code, true, false, true);
}

}  // namespace fendle
