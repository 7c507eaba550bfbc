// The base map's cross-section sheets 1-2 and 2.

#include "aggregation/basemap/BaseMapSurveySheets.h"

#include "aggregation/basemap/VegetationLookups.h"
#include "aggregation/core/CommonSheets.h"
#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetCopyMembers.h"

namespace fendle {

int Hensyu_Kizu_Danmen1_2(int32_t code)
{
    const auto after = [](Recordset& src, Recordset& dst, long) {
        ApplySheetFieldRule(SheetFieldRule::DateRange, src, dst);
        // every code is looked up, 0 too (its class is 0)
        FillUnlistedCommunityName(dst, QStringLiteral("群落名"), src.Fields(QStringLiteral("植生群落コード")).Value(), false);
    };
    return RunSheetCopyMember(QStringLiteral("Hensyu_Kizu_Danmen1_2"), code, {}, after);
}

int Hensyu_Kizu_Danmen2(int32_t code)
{
    return RunSheetCopyMember(QStringLiteral("Hensyu_Kizu_Danmen2"), code, ProjectHeaderHook(HeaderForm::River),
                              SheetFieldRulesHook({SheetFieldRule::DateRange}));
}

int Hensyu_Kizu_Danmen2_Dam(int32_t code)
{
    const GyomuInfo g = HensyuHeaderRecord();
    const SheetRowHook damName2 = [g](Recordset&, Recordset& dst, long) { dst.Fields(QStringLiteral("ダム名2")) = Value(g.ダム名); };
    return RunSheetCopyMember(QStringLiteral("Hensyu_Kizu_Danmen2_Dam"), code,
                              ChainRowHooks(ProjectHeaderHook(HeaderForm::Dam), damName2),
                              SheetFieldRulesHook({SheetFieldRule::DateRange}));
}

}  // namespace fendle
