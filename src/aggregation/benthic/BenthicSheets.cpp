// The benthic rows of the shared sheets: field survey sheet 2 (river
// edition) and the location map of the dam edition, rows of the field survey
// sheet-2 procedure with the benthic names (the map converts distances from
// the dam site, gradient, segment, river form, dates, weather and times
// only); the survey-status lists, the important locations and the two
// specimen lists with their environment class names.

#include "aggregation/benthic/BenthicSheets.h"

#include "aggregation/core/CommonSheets.h"
#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetCopyMembers.h"
#include "aggregation/core/SheetLookups.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"

#include <memory>

namespace fendle {

namespace {

bool dam() { return AppConfig.Systemflag != 0; }

// The environment class name of a benthic specimen: the dam list for codes
// below 1000 in the dam edition, the river table in the river edition;
// nothing written for any other code.
void setEnvironmentClass(Recordset& src, Recordset& dst)
{
    const Value v = src.Fields(QStringLiteral("調査対象環境区分コード")).Value();
    int32_t c = 0;
    if (v.isNullOrEmpty() || !vb::TryCLng(v, c)) return;
    QString name;
    if (dam()) {
        if (c >= 1000) return;
        const auto& list = MasterCacheLists.底生環境区分マスタ_ダム湖;
        for (size_t i = 1; i < list.size(); ++i)
            if (list[i].Code == c) {
                name = list[i].Name;
                break;
            }
    } else {
        name = RiverEnvironmentClassName(c);
    }
    if (!name.isEmpty()) dst.Fields(QStringLiteral("調査対象環境区分名")) = Value(name);
}

}  // namespace

// ---------------------------------------------------------------------------
// Field survey sheet 2 and the location map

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

// ---------------------------------------------------------------------------
// Survey-status lists and district lookups

QString TeiTikuNameGet(int32_t code, const QString& no, const Value& district) { return TikuNameGet(kBunyaBenthos, code, no, district); }

int Hensyu_Tei_CyosaJissiJyokyo1(int32_t code) { return RunSurveyStatusSheet1("Hensyu_Tei_CyosaJissiJyokyo1", code, dam()); }
int Hensyu_Tei_CyosaJissiJyokyo2(int32_t code)
{
    return RunSurveyStatusSheet2("Hensyu_Tei_CyosaJissiJyokyo2", code, dam(), false, false);
}

// ---------------------------------------------------------------------------
// Important locations

int Hensyu_Tei_JyuyoItiJyoho(int32_t code) { return HensyuJyuyoItiJyoho(kBunyaBenthos, code); }

// ---------------------------------------------------------------------------
// Specimen lists

int Hensyu_Tei_HyohonKanri(int32_t code)
{
    const auto before = [code](Recordset& src, Recordset& dst, long) {
        dst.Fields(QStringLiteral("地区名")) = Value(TeiTikuNameGet(code, SpecimenDistrictNo(src), SpecimenDistrict(src)));
    };
    const auto after = [](Recordset& src, Recordset& dst, long) { setEnvironmentClass(src, dst); };
    return RunSheetCopyMember(QStringLiteral("Hensyu_Tei_HyohonKanri"), code, before, after);
}

int Hensyu_Tei_JyuyosyuHyohon(int32_t code)
{
    const QString tag = QStringLiteral("Hensyu_Tei_JyuyosyuHyohon");
    const std::unique_ptr<MokurokuSearch> mok = OpenSpecimenCatalog(tag, QStringLiteral("T_底生動物_重要種標本管理一覧表"));
    if (!mok) return -1;
    const GyomuInfo g = HensyuHeaderRecord();
    const auto before = [&](Recordset& src, Recordset& dst, long) {
        dst.Fields(QStringLiteral("水系名")) = Value(g.水系名);
        dst.Fields(QStringLiteral("地区名")) = Value(TeiTikuNameGet(code, SpecimenDistrictNo(src), SpecimenDistrict(src)));
        LookUpSpecimenTaxon(*mok, src, kBunyaBenthos);
    };
    const auto after = [](Recordset& src, Recordset& dst, long) {
        setEnvironmentClass(src, dst);
        dst.Fields(QStringLiteral("学名")) = Value(TaxonNames().学名);
    };
    return RunSheetCopyMember(tag, code, before, after);
}

}  // namespace fendle
