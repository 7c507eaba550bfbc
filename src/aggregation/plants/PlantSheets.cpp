// The plant rows of the shared sheets: field survey sheet 2, the status
// sheets 2, the survey-status period sheet, the specimen list and the
// important locations.

#include "aggregation/plants/PlantSheets.h"

#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetCopyMembers.h"

#include <vector>

namespace fendle {

int Hensyu_Syo_CyosaJissiJyokyo2(int32_t code)
{
    // All three switches are off here, while the plankton sheet of the same kind passes true,
    // false, true.
    return RunSurveyStatusSheet2("Hensyu_Syo_CyosaJissiJyokyo2", code, false, false, false);
}

int Hensyu_Syo_HyohonKanri(int32_t code)
{
    // Built on the first call and reused afterwards; it holds nothing that depends on the project,
    // which is passed separately as code.
    static const SpecimenListRow row{"Hensyu_Syo_HyohonKanri", kBunyaPlant, "SyoTikuNameGet", true};
    return RunSpecimenList(code, row);
}

int Hensyu_Syo_JyuyoItiJyoho(int32_t code) { return HensyuJyuyoItiJyohoOf("Hensyu_Syo_JyuyoItiJyoho", code); }

namespace plant_sheets {

using R = SheetFieldRule;

// The shared path of the second sheets: member names the SheetCopyMembers row to run, so the
// string must keep matching that row even if the C++ function is renamed. The header form and the
// rules become the two hooks handed to the copy.
int runSheet2(const char* member, int32_t code, HeaderForm header, std::vector<SheetFieldRule> rules)
{
    return RunSheetCopyMember(QString::fromUtf8(member), code, ProjectHeaderHook(header), SheetFieldRulesHook(std::move(rules)));
}

// The status sheets 2: 河川名 in both editions, the bank without default.
int runStatusSheet2(const char* member, int32_t code)
{
    // The first four rules equal those of field survey sheet 2; only the bank rule differs, giving
    // Null where a row has no bank text.
    return runSheet2(member, code, HeaderForm::River,
                     {R::DateRange, R::ComprehensiveMark, R::DistanceRange, R::Gradient, R::BankPositionOrNull});
}

}  // namespace plant_sheets

int Hensyu_Syo_GentiCyosa_2(int32_t code)
{
    return plant_sheets::runSheet2("Hensyu_Syo_GentiCyosa_2", code, HeaderForm::River,
                                   {plant_sheets::R::DateRange, plant_sheets::R::ComprehensiveMark, plant_sheets::R::DistanceRange,
                                    plant_sheets::R::Gradient, plant_sheets::R::BankPosition});
}

int Hensyu_Syo_GentiCyosa_2_Dam(int32_t code)
{
    // Of the river sheet's rules only the date range stays; weather and times take the place of
    // mark, distance, gradient and bank.
    return plant_sheets::runSheet2("Hensyu_Syo_GentiCyosa_2_Dam", code, HeaderForm::Dam,
                                   {plant_sheets::R::DateRange, plant_sheets::R::Weather, plant_sheets::R::Times});
}

int Hensyu_Syo_JyuyoSyuKakunin_2(int32_t code) { return plant_sheets::runStatusSheet2("Hensyu_Syo_JyuyoSyuKakunin_2", code); }
int Hensyu_Syo_GairaiSyuKakunin_2(int32_t code) { return plant_sheets::runStatusSheet2("Hensyu_Syo_GairaiSyuKakunin_2", code); }

}  // namespace fendle
