// The benthic field survey sheet 2 (river edition) and the location map of
// the dam edition: rows of the field survey sheet-2 procedure with the
// benthic names; the map converts distances from the dam site, gradient,
// segment, river form, dates, weather and times only.

#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/benthic/BenthicSheets.h"

namespace fendle {

int Hensyu_Tei_Genticyosa2(int32_t code)
{
    static const FieldSheet2Row row{"Hensyu_Tei_Genticyosa2", false, "距離", "距離1", "距離2", true, false, false};
    return RunFieldSheet2(code, row);
}

int Hensyu_Tei_Genticyosa2_Dam(int32_t code)
{
    static const FieldSheet2Row row{"Hensyu_Tei_Genticyosa2_Dam", true, "ダムサイトからの距離（km）", "距離１", "距離２", false, true, false};
    return RunFieldSheet2(code, row);
}

}  // namespace fendle
