// The base map's cross-section sheets 1-2 and 2, community composition sheets
// 1-1, 2 and 3 and the vegetation-map legend.

#include "aggregation/basemap/BaseMapSurveySheets.h"

#include "aggregation/basemap/VegetationLookups.h"
#include "aggregation/core/CommonSheets.h"
#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetCopyMembers.h"
#include "aggregation/core/ValueFormat.h"
#include "platform/text/Vb.h"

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

namespace base_map_survey_sheets {

// A code of the source row; false for a Null (or no number), which looks nothing up.
bool codeOf(Recordset& src, const char* column, int32_t& out)
{
    const Value v = src.Fields(QString::fromUtf8(column)).Value();
    return !v.isNullOrEmpty() && vb::TryCLng(v, out);
}

int runLegend(const char* member, int32_t code, bool displayCode)
{
    const auto before = [displayCode](Recordset& src, Recordset& dst, long) {
        int32_t b = 0, c = 0;
        if (!codeOf(src, "植生基本分類コード", b)) return;
        const std::optional<ColorInfo> colour = GetColorData(b);
        if (!colour) RaiseVegetationLookupFailure(QStringLiteral("植生基本分類マスタ"));
        dst.Fields(QStringLiteral("色R")) = Value(colour->red);
        dst.Fields(QStringLiteral("色G")) = Value(colour->green);
        dst.Fields(QStringLiteral("色B")) = Value(colour->blue);
        dst.Fields(QStringLiteral("備考")) = Value(colour->note);
        if (!displayCode || !codeOf(src, "植生群落コード", c)) return;
        std::optional<QString> shown = GetHyojiCodeData(b, c);
        if (!shown) RaiseVegetationLookupFailure(QStringLiteral("植生群落マスタ"));
        if (shown->isEmpty()) {
            shown = GetHyojiCode_MikeisaiData(b, c);
            if (!shown) RaiseVegetationLookupFailure(QStringLiteral("植生群落_未掲載"));
        }
        dst.Fields(QStringLiteral("群落表示コード")) = Value(*shown);
    };
    // after the copy: the map's "" name (a Null one is kept) from the user's list
    const auto after = [](Recordset& src, Recordset& dst, long) {
        int32_t b = 0, c = 0;
        if (!codeOf(src, "植生基本分類コード", b) || !codeOf(src, "植生群落コード", c)) return;
        const Value name = dst.Fields(QStringLiteral("植生群落名")).Value();
        if (name.isNull() || !vb::CStr(name).isEmpty()) return;
        const std::optional<QString> found = GetGunrakuName_MikeisaiData(b, c);
        if (!found) RaiseVegetationLookupFailure(QStringLiteral("植生群落_未掲載"));
        dst.Fields(QStringLiteral("植生群落名")) = Value(*found);
    };
    return RunSheetCopyMember(QString::fromUtf8(member), code, before, after);
}

int runComposition(const char* member, int32_t code)
{
    const auto after = [](Recordset&, Recordset& dst, long) {
        FillUnlistedCommunityName(dst, QStringLiteral("群落名"), dst.Fields(QStringLiteral("植生群落コード")).Value(), true);
    };
    return RunSheetCopyMember(QString::fromUtf8(member), code, {}, after);
}

// Sheet 3: the date text, the distance range (with "km" in the dam form; ""
// when the first distance is Null) and the bank without default.
int runComposition3(const char* member, int32_t code, bool dam)
{
    const auto after = [dam](Recordset& src, Recordset& dst, long) {
        ApplySheetFieldRule(SheetFieldRule::DateRange, src, dst);
        if (dam) {
            const Value low = src.Fields(QStringLiteral("距離１")).Value(), high = src.Fields(QStringLiteral("距離２")).Value();
            const bool known = !low.isNullOrEmpty() && vb::IsNumeric(low);
            const float to = high.isNullOrEmpty() || !vb::IsNumeric(high) ? 0.0f : vb::CSng(high);
            dst.Fields(QStringLiteral("距離")) = Value(known ? FormatSyuKmRange(vb::CSng(low), to, QString()) : QString());
        } else {
            ApplySheetFieldRule(SheetFieldRule::DistanceRange, src, dst);
        }
        ApplySheetFieldRule(SheetFieldRule::BankPositionOrNull, src, dst);
    };
    return RunSheetCopyMember(QString::fromUtf8(member), code, ProjectHeaderHook(dam ? HeaderForm::Dam : HeaderForm::River), after);
}

}  // namespace base_map_survey_sheets

int Hensyu_Kizu_Sosei1_1(int32_t code) { return base_map_survey_sheets::runComposition("Hensyu_Kizu_Sosei1_1", code); }
int Hensyu_Kizu_Sosei2(int32_t code) { return base_map_survey_sheets::runComposition("Hensyu_Kizu_Sosei2", code); }
int Hensyu_Kizu_Sosei3(int32_t code) { return base_map_survey_sheets::runComposition3("Hensyu_Kizu_Sosei3", code, false); }
int Hensyu_Kizu_Sosei3_Dam(int32_t code) { return base_map_survey_sheets::runComposition3("Hensyu_Kizu_Sosei3_Dam", code, true); }

int Hensyu_Kizu_SyokuseizuHanrei_Zen(int32_t code)
{
    return base_map_survey_sheets::runLegend("Hensyu_Kizu_SyokuseizuHanrei_Zen", code, true);
}

int Hensyu_Kizu_SyokuseizuHanrei(int32_t code)
{
    return base_map_survey_sheets::runLegend("Hensyu_Kizu_SyokuseizuHanrei", code, false);
}

}  // namespace fendle
