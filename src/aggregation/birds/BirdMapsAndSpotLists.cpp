// The bird location maps and the colony-survey spot list.

#include "aggregation/birds/BirdMapsAndSpotLists.h"

#include "aggregation/birds/BirdFieldRecordSheets.h"
#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetCopyMembers.h"
#include "aggregation/core/ValueFormat.h"
#include "platform/text/Vb.h"

namespace fendle {

namespace bird_maps_and_spot_lists {

using R = SheetFieldRule;

// The two dam spot maps share this body and differ only in the member name passed in, so a rule
// added to or dropped from the list changes both sheets. The name arrives as a UTF-8 literal and
// is converted because RunSheetCopyMember takes a QString.
int spotMap(const char* member, int32_t code)
{
    return RunSheetCopyMember(QString::fromUtf8(member), code, ProjectHeaderHook(HeaderForm::Dam),
                              SheetFieldRulesHook({R::DateRange, R::Weather, R::Wind, R::Times, R::AirTemperature}));
}

}  // namespace bird_maps_and_spot_lists

namespace bms = bird_maps_and_spot_lists;

int Hensyu_Cho_SiyaHaniItizu(int32_t code)
{
    return RunSheetCopyMember(QStringLiteral("Hensyu_Cho_SiyaHaniItizu"), code, ProjectHeaderHook(HeaderForm::RiverMap));
}

int Hensyu_Cho_SyudanbunpuItizuKohyo(int32_t code)
{
    return RunSheetCopyMember(QStringLiteral("Hensyu_Cho_SyudanbunpuItizuKohyo"), code, ProjectHeaderHook(HeaderForm::RiverMap));
}

int Hensyu_Cho_Syudan_KasyoIchiran(int32_t code)
{
    // 利用形態 is built from the source row as a whole, so the hook passes src itself and not a single
    // field. This list is run without a project header hook, unlike the maps around it.
    return RunSheetCopyMember(QStringLiteral("Hensyu_Cho_Syudan_KasyoIchiran"), code, [](Recordset& src, Recordset& dst, long) {
        dst.Fields(QStringLiteral("利用形態")) = Value(BirdColonyUseText(src));
    });
}

int Hensyu_Cyo_CyosaItizu_Damigai(int32_t code) { return bms::spotMap("Hensyu_Cyo_CyosaItizu_Damigai", code); }

int Hensyu_Cyo_CyosaItizu_Damko(int32_t code) { return bms::spotMap("Hensyu_Cyo_CyosaItizu_Damko", code); }

int Hensyu_Cyo_CyosaItizu_SyudanBunpu(int32_t code)
{
    // RunSheetCopyMember is given one row hook, so the dam header and the two derived columns are
    // chained into one.
    return RunSheetCopyMember(QStringLiteral("Hensyu_Cyo_CyosaItizu_SyudanBunpu"), code,
                              ChainRowHooks(ProjectHeaderHook(HeaderForm::Dam), [](Recordset& src, Recordset& dst, long) {
                                  dst.Fields(QStringLiteral("利用形態")) = Value(BirdColonyUseText(src));
                                  // Both ends go over as Values, not as numbers, which leaves the
                                  // treatment of an empty 距離1 or 距離2 to KmRangeText.
                                  dst.Fields(QStringLiteral("縦断距離")) = Value(KmRangeText(src.Fields(QStringLiteral("距離1")).Value(),
                                                                                                   src.Fields(QStringLiteral("距離2")).Value()));
                              }));
}

}  // namespace fendle
