// The fish rows of the shared sheets: field survey sheet 2 of both
// editions, the survey-status lists, the important locations and the
// specimen list with the catalog's family and scientific names.

#include "aggregation/fish/FishSheets.h"

#include "aggregation/core/CommonSheets.h"
#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetCopyMembers.h"
#include "aggregation/core/SheetLookups.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"

#include <memory>

namespace fendle {

namespace {

bool fishSheetsDam() { return AppConfig.Systemflag != 0; }

}  // namespace

// ---------------------------------------------------------------------------
// Field survey sheet 2

int Hensyu_Gyo_Genticyosa_2(int32_t code)
{
    static const FieldSheet2Row row{"Hensyu_Gyo_Genticyosa_2", false, "距離", "距離1", "距離2", true, false, false};
    return RunFieldSheet2(code, row);
}

int Hensyu_Gyo_Genticyosa_2_Dam(int32_t code)
{
    static const FieldSheet2Row row{"Hensyu_Gyo_Genticyosa_2_Dam", true, "ダムサイトからの距離（km）", "距離1", "距離2", true, true, true};
    return RunFieldSheet2(code, row);
}

// ---------------------------------------------------------------------------
// Survey-status lists and district lookups

QString GyoTikuNameGet(int32_t code, const QString& no, const Value& district) { return TikuNameGet(kBunyaFish, code, no, district); }

int Hensyu_Gyo_CyosaJissiJyokyo1(int32_t code) { return RunSurveyStatusSheet1("Hensyu_Gyo_CyosaJissiJyokyo1", code, true); }
int Hensyu_Gyo_CyosaJissiJyokyo2(int32_t code)
{
    return RunSurveyStatusSheet2("Hensyu_Gyo_CyosaJissiJyokyo2", code, true, fishSheetsDam(), false);
}

// ---------------------------------------------------------------------------
// Important locations

int Hensyu_Gyo_JyuyoItiJyoho(int32_t code) { return HensyuJyuyoItiJyoho(kBunyaFish, code); }

// ---------------------------------------------------------------------------
// Specimen list

int Hensyu_Gyo_HyohonKanri(int32_t code)
{
    const QString tag = QStringLiteral("Hensyu_Gyo_HyohonKanri");
    const std::unique_ptr<MokurokuSearch> mok = OpenSpecimenCatalog(tag, QStringLiteral("T_魚類_標本管理一覧表"));
    if (!mok) return -1;
    const GyomuInfo g = HensyuHeaderRecord();
    const auto before = [&](Recordset& src, Recordset& dst, long) {
        dst.Fields(QStringLiteral("水系名")) = Value(g.水系名);
        dst.Fields(QStringLiteral("地区名")) = Value(GyoTikuNameGet(code, SpecimenDistrictNo(src), SpecimenDistrict(src)));
        LookUpSpecimenTaxon(*mok, src, kBunyaFish);
    };
    const auto after = [](Recordset&, Recordset& dst, long) {
        const TaxonNamesRecord& t = TaxonNames();
        dst.Fields(QStringLiteral("科名_和名")) = Value(t.科名_和名);
        dst.Fields(QStringLiteral("科名_学名")) = Value(t.科名_学名);
        dst.Fields(QStringLiteral("学名")) = Value(t.学名);
    };
    return RunSheetCopyMember(tag, code, before, after);
}

}  // namespace fendle
