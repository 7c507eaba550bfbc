// Sheet 2 of the amphibian trap and field-sign surveys.

#include "aggregation/amphibians_insects/AmphibianFieldSheets.h"

#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetCopyMembers.h"

namespace fendle {

namespace amphibian_field_sheets {

using R = SheetFieldRule;

// The survey-site texts of the river forms.
int riverSheet(const char* member, int32_t code)
{
    // The two river sheets differ in the member name alone, so a rule added to or taken from this
    // list changes both. The name arrives as a narrow string and has to be converted; the dam
    // forms below pass a QStringLiteral.
    return RunSheetCopyMember(QString::fromUtf8(member), code, ProjectHeaderHook(HeaderForm::River),
                              SheetFieldRulesHook({R::DateRange, R::ComprehensiveMark, R::DistanceRange, R::Gradient, R::BankPosition}));
}

}  // namespace amphibian_field_sheets

int Hensyu_RyoT_Genticyosa2(int32_t code) { return amphibian_field_sheets::riverSheet("Hensyu_RyoT_Genticyosa2", code); }

int Hensyu_RyoT_Genticyosa2_Dam(int32_t code)
{
    // The dam header replaces the river one, and with DateRange as the only rule none of the mark,
    // distance, gradient or bank rules of riverSheet run here.
    return RunSheetCopyMember(QStringLiteral("Hensyu_RyoT_Genticyosa2_Dam"), code, ProjectHeaderHook(HeaderForm::Dam),
                              SheetFieldRulesHook({SheetFieldRule::DateRange}));
}

int Hensyu_RyoF_Genticyosa2(int32_t code) { return amphibian_field_sheets::riverSheet("Hensyu_RyoF_Genticyosa2", code); }

int Hensyu_RyoF_Genticyosa2_Dam(int32_t code)
{
    using R = SheetFieldRule;
    // Shares the header form of the dam trap sheet; DateRange is the one rule that all four sheets
    // have in common.
    return RunSheetCopyMember(QStringLiteral("Hensyu_RyoF_Genticyosa2_Dam"), code, ProjectHeaderHook(HeaderForm::Dam),
                              SheetFieldRulesHook({R::DateRange, R::Weather, R::Wind, R::Times, R::AirTemperature}));
}

}  // namespace fendle
