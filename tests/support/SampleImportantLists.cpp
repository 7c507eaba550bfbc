// The important-species lists of the sample survey's later groups, built as a
// surveyor builds them once the field data and the earlier surveys are in:
// the results menu of each project (benthic animals, flora, base map, birds,
// amphibians, insects; both editions), its 重要種一覧表 window, the
// designations chosen in 指定区分選択 (天然, 国内, CR, EN, VU, NT) and
// 自動取得, which gathers the important species from the project's results
// (and outside-district records, movements and earlier surveys where the
// group has them), then the species-name check over the list's rows. The fish
// project builds its own list within its part (SampleFish.cpp); plankton has
// none.
//
// What each list gathers from the sample: benthic animals カワシンジュガイ and
// マシジミ; flora カワラノギク and (with its earlier survey of 2021)
// タコノアシ; the base map タコノアシ (a quadrat) and カワラノギク (a
// cross-section); birds ハヤブサ, オオタカ, ミサゴ and コアジサシ; amphibians
// アカハライモリ; insects カワラハンミョウ.

#include "support/SampleBuilder.h"

#include "entry/common/StageMenu.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/Settings.h"

namespace fendle::test {

namespace {

// The designations every later group's list uses.
const QStringList& SampleDesignations()
{
    static const QStringList codes = {QStringLiteral("20001"), QStringLiteral("30001"), QStringLiteral("40001"),
                                      QStringLiteral("50001"), QStringLiteral("60001"), QStringLiteral("70001")};
    return codes;
}

bool HasImportantList(const SampleProject& p)
{
    return (p.group >= 2 && p.group <= 6) && (p.group == 3 ? (p.subItem == 1 || p.subItem == 2) : p.subItem == 1);
}

}  // namespace

bool BuildImportantListsSample(SampleBuilder& b)
{
    SampleDriver& d = b.d;
    const std::vector<SampleProject> projects = b.projects;
    for (const SampleProject& p : projects) {
        if (!HasImportantList(p)) continue;
        All_Main* menu = b.OpenDataMenu(p);
        if (!menu) return false;
        StageMenu* seiri = b.OpenStage(menu, 4, StageMenuName(p.group, p.subItem, AppConfig.Systemflag, 4));
        if (!seiri) return false;
        if (!b.BuildImportantList(seiri, SampleDesignations())) return false;
        d.closeWindow(seiri);
        // The list's own rows are checked too.
        if (!b.RunNameCheck()) return false;
        b.CloseWindows();
    }
    return d.ok();
}

}  // namespace fendle::test
