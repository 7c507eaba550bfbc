// The plankton rows of the shared sheets: the survey-status lists (sheet 2
// with the period's date), the important locations and the specimen list
// with the district names.

#include "aggregation/plankton/PlanktonSheets.h"

#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetCopyMembers.h"
#include "foundation/SharedState.h"

namespace fendle {

// ---------------------------------------------------------------------------
// Survey-status lists and district lookups

QString PtnTikuNameGet(int32_t code, const QString& no, const Value& district) { return TikuNameGet(kBunyaPlankton, code, no, district); }

int Hensyu_Ptn_CyosaJissiJyokyo1(int32_t code) { return RunSurveyStatusSheet1("Hensyu_Ptn_CyosaJissiJyokyo1", code, true); }
int Hensyu_Ptn_CyosaJissiJyokyo2(int32_t code)
{
    return RunSurveyStatusSheet2("Hensyu_Ptn_CyosaJissiJyokyo2", code, true, false, true);
}

// ---------------------------------------------------------------------------
// Important locations

int Hensyu_Ptn_JyuyoItiJyoho(int32_t code) { return HensyuJyuyoItiJyoho(kBunyaPlankton, code); }

// ---------------------------------------------------------------------------
// Specimen list

int Hensyu_Ptn_HyohonKanri(int32_t code)
{
    const auto before = [code](Recordset& src, Recordset& dst, long) {
        dst.Fields(QStringLiteral("地区名")) = Value(PtnTikuNameGet(code, SpecimenDistrictNo(src), SpecimenDistrict(src)));
    };
    return RunSheetCopyMember(QStringLiteral("Hensyu_Ptn_HyohonKanri"), code, before);
}

}  // namespace fendle
