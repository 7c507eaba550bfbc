// The base map's survey-status sheets 3 and 2 (members
// Hensyu_Kizu_CyosaJissiJyokyo1 and _3).

#include "aggregation/basemap/BaseMapStatusLists.h"

#include "aggregation/basemap/VegetationLookups.h"
#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetCopyMembers.h"
#include "foundation/Settings.h"
#include "platform/text/Vb.h"

namespace fendle {

namespace base_map_status_lists {

// The survey item of a period row: 2 composition, 4 cross-section, else 0.
int surveyItemOf(const Value& caption)
{
    if (caption.isNullOrEmpty()) return 0;
    const QString t = vb::CStr(caption);
    if (t == QStringLiteral("群落組成調査")) return 2;
    if (t == QStringLiteral("植生断面調査")) return 4;
    return 0;
}

}  // namespace base_map_status_lists

int Hensyu_Kizu_CyosaJissiJyokyo1(int32_t code)
{
    // After the copy: a community code above 0 whose name is "" (a Null
    // name is kept) is looked up among the unlisted communities.
    const auto after = [](Recordset&, Recordset& dst, long) {
        FillUnlistedCommunityName(dst, QStringLiteral("植生群落"), dst.Fields(QStringLiteral("植生群落コード")).Value(), true);
    };
    return RunSheetCopyMember(QStringLiteral("Hensyu_Kizu_CyosaJissiJyokyo1"), code, {}, after);
}

int Hensyu_Kizu_CyosaJissiJyokyo3(int32_t code)
{
    const bool dam = AppConfig.Systemflag != 0;
    const auto before = [code](Recordset& src, Recordset& dst, long) {
        const Value round = src.Fields(QStringLiteral("調査回")).Value();
        const int item = base_map_status_lists::surveyItemOf(src.Fields(QStringLiteral("調査項目コード1")).Value());
        int32_t r = 0;
        const bool known = !round.isNullOrEmpty() && vb::TryCLng(round, r);
        dst.Fields(QStringLiteral("地区番号")) = Value(known ? Get_Kizu_TikuNo(code, r, item) : QString());
    };
    const auto after = [dam](Recordset& src, Recordset& dst, long) {
        if (!dam) return;
        const Value item = src.Fields(QStringLiteral("調査項目番号")).Value();
        int32_t n = 0;
        if (item.isNullOrEmpty() || !vb::TryCLng(item, n)) return;
        if (n == 5) dst.Fields(QStringLiteral("調査項目コード1")) = Value(QStringLiteral("水域(河川)調査"));
        if (n == 6) dst.Fields(QStringLiteral("調査項目コード1")) = Value(QStringLiteral("水域(構造物)調査"));
    };
    return RunSheetCopyMember(QStringLiteral("Hensyu_Kizu_CyosaJissiJyokyo3"), code, before, after);
}

int Hensyu_Kizu_JyuyoItiJyoho(int32_t code) { return HensyuJyuyoItiJyohoOf("Hensyu_Kizu_JyuyoItiJyoho", code); }

}  // namespace fendle
