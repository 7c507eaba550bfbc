// The specimen register and the vegetation map of the sample survey's
// environment base-map project (the project SampleBaseMap.cpp makes, with the
// quadrats and cross-sections of SamplePlantSections.cpp), entered through the
// field-survey menu's 標本管理 and 植生図作成調査 windows:
//   - specimen register (both editions): "自動取得" lists the species of the
//     project's composition and cross-section results; a typed row adds
//     ミゾソバ; every row with its specimen number, district, dates and
//     persons (the dam edition's rows with their storage place);
//   - river edition: community areas at the point 石狩川 left bank 29.0 km
//     (堤防敷を除く河川区域): three areas in 整列番号 order, one without its 面積;
//   - community list: two communities of the first class (lettered A and B)
//     and one of the second with an attribute; the dam edition's list has
//     one community of each of the first two classes.

#include "support/SampleBuilder.h"

#include "entry/common/StageMenu.h"
#include "entry/plants/PlantSpecimenRegister.h"
#include "entry/plants/VegetationMap.h"
#include "foundation/GroupDataMenu.h"
#include "platform/ui/SpreadGrid.h"

#include <QPushButton>

namespace fendle::test {

namespace {

class VegetationMapPart {
public:
    explicit VegetationMapPart(SampleBuilder& builder) : b(builder), d(builder.d), dam(builder.dam()) {}
    bool build();

private:
    bool specimens(StageMenu* genti);
    bool areas(StageMenu* vegMap);
    bool communities(StageMenu* vegMap);

    SampleBuilder& b;
    SampleDriver& d;
    const bool dam;
};

bool VegetationMapPart::build()
{
    const SampleProject* p = nullptr;
    for (const SampleProject& candidate : b.projects)
        if (candidate.group == 3 && candidate.subItem == 2) p = &candidate;
    if (!p) return d.fail(QStringLiteral("vegetation map"), QStringLiteral("no base-map project"));
    All_Main* menu = b.OpenDataMenu(*p);
    if (!menu) return false;
    StageMenu* genti = b.OpenStage(menu, 3, QStringLiteral("Syo_M_Genti2"));
    if (!genti || !specimens(genti)) return false;

    d.step(QStringLiteral("vegetation-map menu"));
    auto* vegMap = d.clickOpen<StageMenu>(genti->Command1(8), QStringLiteral("Syok_Main"));
    if (!vegMap) return false;
    if (!dam && !areas(vegMap)) return false;
    if (!communities(vegMap)) return false;
    d.closeWindow(vegMap);
    d.closeWindow(genti);
    return d.ok();
}

bool VegetationMapPart::specimens(StageMenu* genti)
{
    using R = Syo_Hyo_Kanri;
    d.step(QStringLiteral("base-map specimens"));
    auto* f = d.clickOpen<R>(genti->Command1(10), QStringLiteral("Syo_Hyo_Kanri"));
    if (!f) return false;
    if (!d.click(f->Command3)) return false;  // 自動取得
    if (!d.expectNoBoxes()) return false;
    const int fetched = f->SS1->MaxRows() - 1;
    if (fetched < 1) return d.fail(d.currentStep(), QStringLiteral("nothing was fetched from the results"));
    for (int row = 1; row <= fetched + 1; ++row) {
        if (row == fetched + 1) d.putCell(f->SS1, R::ColSpecies, row, QStringLiteral("ミゾソバ"));
        d.putCell(f->SS1, R::ColSpecimen, row, QStringLiteral("P-%1").arg(row, 3, 10, QLatin1Char('0')));
        d.chooseComboCell(f->SS1, R::ColDistrict, row, row % 2);
        d.putCell(f->SS1, R::ColDate, row, QStringLiteral("2026/08/20"));
        if (!d.chooseCellText(f->SS1, R::ColCollector, row, QStringLiteral("川瀬守"))) return false;
        if (!d.chooseCellText(f->SS1, R::ColIdentifier, row, QStringLiteral("水野岸"))) return false;
        if (dam) {
            d.putCell(f->SS1, R::ColKeep, row, QStringLiteral("ダム管理所標本庫"));
        } else {
            d.putCell(f->SS1, R::ColPlace, row, QStringLiteral("江別市石狩川河川敷"));
            d.putCell(f->SS1, R::ColIdentDate, row, QStringLiteral("2026/09/01"));
            d.putCell(f->SS1, R::ColForm, row, QStringLiteral("押し葉標本"));
        }
    }
    d.putCell(f->SS1, R::ColRemarks, fetched + 1, QStringLiteral("調査地区外で採集"));
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

bool VegetationMapPart::areas(StageMenu* vegMap)
{
    using M = Syok_Menseki;
    d.step(QStringLiteral("vegetation areas"));
    auto* f = d.clickOpen<M>(vegMap->Command1(0), QStringLiteral("Syok_Menseki"));
    if (!f) return false;
    d.chooseCell(f->SS_Chiten, M::PtRiver, 1, 0);     // 石狩川
    d.chooseCell(f->SS_Chiten, M::PtBank, 1, 0);      // 左岸
    d.typeCell(f->SS_Chiten, M::PtDistance, 1, QStringLiteral("29.0"));
    d.chooseCell(f->SS_Chiten, M::PtLevee, 1, 0);   // 堤防敷を除く河川区域
    struct Area {
        int cls, item;
        QString order, ha;
    };
    const std::vector<Area> list = {{0, 0, QStringLiteral("1"), QStringLiteral("0.35")},
                                    {1, 0, QStringLiteral("2"), QStringLiteral("1.2")},
                                    {1, 1, QStringLiteral("3"), QString()}};
    for (size_t i = 0; i < list.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        d.chooseCell(f->SS_Menseki, M::ArClass, row, list[i].cls);
        d.chooseCell(f->SS_Menseki, M::ArName, row, list[i].item);
        d.typeCell(f->SS_Menseki, M::ArOrder, row, list[i].order);
        if (!list[i].ha.isEmpty()) d.typeCell(f->SS_Menseki, M::ArArea, row, list[i].ha);
    }
    f->SS_Chiten->SetActiveCell(M::PtRiver, 1);
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

bool VegetationMapPart::communities(StageMenu* vegMap)
{
    using G = Syok_Gunraku;
    d.step(QStringLiteral("community list"));
    auto* f = d.clickOpen<G>(vegMap->Command1(1), QStringLiteral("Syok_Gunraku"));
    if (!f) return false;
    const std::vector<std::pair<int, int>> rows =
        dam ? std::vector<std::pair<int, int>>{{0, 0}, {1, 0}} : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}};
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        d.chooseCell(f->vaSpread1, G::ColClass, row, rows[i].first);
        d.chooseCell(f->vaSpread1, G::ColName, row, rows[i].second);
    }
    d.typeCell(f->vaSpread1, G::ColAttribute, static_cast<int>(rows.size()), dam ? QStringLiteral("湛水域の岸沿い") : QStringLiteral("ワンド内"));
    if (!dam && f->vaSpread1->GetText(G::ColLetter, 2) != QStringLiteral("B"))
        return d.fail(d.currentStep(), QStringLiteral("the second community of the class is not lettered B"));
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

}  // namespace

bool BuildVegetationMapSample(SampleBuilder& b) { return VegetationMapPart(b).build(); }

}  // namespace fendle::test
