// The specimen register and the vegetation map of the sample survey's
// environment base-map project (the project SampleBaseMap.cpp makes, with the
// quadrats and cross-sections of SamplePlantSections.cpp), entered through the
// field-survey menu's 標本管理 and 植生図作成調査 windows:
//   - specimen register (both editions): "自動取得" lists the species of the
//     project's composition and cross-section results; typed rows add
//     ミゾソバ and the genus ヨシ属 (a reed identified to its genus only,
//     from the cross-section district D-1);
//     every row with its specimen number, district, dates and
//     persons (the dam edition's rows with their storage place);
//   - river edition: community areas at the point 石狩川 left bank 29.0 km
//     (堤防敷を除く河川区域): three areas in 整列番号 order, one without its 面積,
//     and a fourth of the community the user registered (未掲載植物群落登録:
//     "ツルヨシ-ミゾソバ群落", first class); further points at 29.5 km right
//     bank, at 30.0 km (a section boundary), at 45.2 km right bank, at 29.0 km
//     left bank of levee class 2 and on the second target river 豊平川 at
//     1.5 km; previous-survey areas at 29.0 km, among them a community found
//     only then;
//   - community list: two communities of the first class (lettered A and B)
//     and one of the second with an attribute; the dam edition's list has
//     one community of each of the first two classes;
// then the species-name check of the project, which codes the register's
// rows (ヨシ属 at genus level).

#include "support/SampleBuilder.h"

#include "entry/common/StageMenu.h"
#include "entry/plants/PlantSpecimenRegister.h"
#include "entry/plants/VegetationMap.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/MainWindow.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "species/AddedCommunities.h"

#include <QLineEdit>
#include <QPushButton>

namespace fendle::test {

namespace sample_vegetation_map {

struct AreaRow {
    int cls;       // position in the class list
    int item;      // position in the class's community list (-1: by name)
    QString name;  // the community's name where item is -1
    QString order, ha;
};
struct AreaPoint {
    int river, bank, levee;  // positions in the point grid's lists
    QString distance;
    std::vector<AreaRow> rows;
};

// Enters each point with its areas in the area window (current or previous
// survey), one save a point, the window opened afresh for each.
bool EnterAreaPoints(SampleDriver& d, StageMenu* vegMap, int button, const QString& name, const std::vector<AreaPoint>& points)
{
    using M = Syok_Menseki;
    for (const AreaPoint& pt : points) {
        auto* f = d.clickOpen<M>(vegMap->Command1(button), name);
        if (!f) return false;
        const int at = f->SS_Chiten->MaxRows();  // the empty row below the stored points
        d.chooseCell(f->SS_Chiten, M::PtRiver, at, pt.river);
        d.chooseCell(f->SS_Chiten, M::PtBank, at, pt.bank);
        d.typeCell(f->SS_Chiten, M::PtDistance, at, pt.distance);
        d.chooseCell(f->SS_Chiten, M::PtLevee, at, pt.levee);
        for (size_t i = 0; i < pt.rows.size(); ++i) {
            const AreaRow& a = pt.rows[i];
            const int row = static_cast<int>(i) + 1;
            d.chooseCell(f->SS_Menseki, M::ArClass, row, a.cls);
            if (a.item >= 0)
                d.chooseCell(f->SS_Menseki, M::ArName, row, a.item);
            else if (!d.chooseCellText(f->SS_Menseki, M::ArName, row, a.name))
                return false;
            d.typeCell(f->SS_Menseki, M::ArOrder, row, a.order);
            if (!a.ha.isEmpty()) d.typeCell(f->SS_Menseki, M::ArArea, row, a.ha);
        }
        f->SS_Chiten->SetActiveCell(M::PtRiver, at);
        if (!d.save(f->Command1[0])) return false;
        d.closeWindow(f);
    }
    return d.ok();
}

}  // namespace sample_vegetation_map

namespace {

class VegetationMapPart {
public:
    explicit VegetationMapPart(SampleBuilder& builder) : b(builder), d(builder.d), dam(builder.dam()) {}
    bool build();

private:
    bool specimens(StageMenu* genti);
    bool areas(StageMenu* vegMap);
    bool previousAreas(StageMenu* vegMap);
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
    if (!dam && (!RegisterSampleAddedCommunity(b) || !areas(vegMap) || !previousAreas(vegMap))) return false;
    if (!communities(vegMap)) return false;
    d.closeWindow(vegMap);
    d.closeWindow(genti);
    // The register's names (the genus among them) checked like the results.
    return b.RunNameCheck();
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
    // Two typed rows: ミゾソバ, and a reed identified to its genus only,
    // typed as the catalog names the genus.
    const int typed = fetched + 2;
    for (int row = 1; row <= typed; ++row) {
        if (row == fetched + 1) d.putCell(f->SS1, R::ColSpecies, row, QStringLiteral("ミゾソバ"));
        if (row == fetched + 2) d.putCell(f->SS1, R::ColSpecies, row, QStringLiteral("ヨシ属"));
        d.putCell(f->SS1, R::ColSpecimen, row, QStringLiteral("P-%1").arg(row, 3, 10, QLatin1Char('0')));
        if (row == fetched + 2) {
            if (!d.chooseCellText(f->SS1, R::ColDistrict, row, QStringLiteral("D-1"))) return false;  // the first cross-section
        } else {
            d.chooseComboCell(f->SS1, R::ColDistrict, row, row % 2);
        }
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
    d.step(QStringLiteral("vegetation areas"));
    // 石狩川 and 豊平川 (the project's rivers), 左岸 and 右岸, levee classes 1 and 2.
    const std::vector<sample_vegetation_map::AreaPoint> points = {
        {0,
         0,
         0,
         QStringLiteral("29.0"),
         {{0, 0, {}, QStringLiteral("1"), QStringLiteral("0.35")},
          {1, 0, {}, QStringLiteral("2"), QStringLiteral("1.2")},
          {1, 1, {}, QStringLiteral("3"), QString()},
          {0, -1, SampleAddedCommunityName(), QStringLiteral("4"), QStringLiteral("0.1")}}},
        {0, 1, 0, QStringLiteral("29.5"), {{0, 0, {}, QStringLiteral("1"), QStringLiteral("0.5")}}},
        {0, 0, 0, QStringLiteral("30.0"), {{1, 0, {}, QStringLiteral("1"), QStringLiteral("0.8")}}},
        {0, 1, 0, QStringLiteral("45.2"), {{1, 2, {}, QStringLiteral("1"), QStringLiteral("0.6")}}},
        {0, 0, 1, QStringLiteral("29.0"), {{0, 0, {}, QStringLiteral("1"), QStringLiteral("0.2")}}},
        {1, 0, 0, QStringLiteral("1.5"), {{0, 0, {}, QStringLiteral("1"), QStringLiteral("0.4")}}}};
    return sample_vegetation_map::EnterAreaPoints(d, vegMap, 0, QStringLiteral("Syok_Menseki"), points);
}

bool VegetationMapPart::previousAreas(StageMenu* vegMap)
{
    d.step(QStringLiteral("previous vegetation areas"));
    // エビモ群落 as now; the third community of the first class only then, on the right bank.
    const std::vector<sample_vegetation_map::AreaPoint> points = {{0, 0, 0, QStringLiteral("29.0"), {{0, 0, {}, QStringLiteral("1"), QStringLiteral("0.3")}}},
                                           {0, 1, 0, QStringLiteral("29.0"), {{0, 2, {}, QStringLiteral("1"), QStringLiteral("0.25")}}}};
    return sample_vegetation_map::EnterAreaPoints(d, vegMap, 2, QStringLiteral("Syok_Menseki_Zen"), points);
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

QString SampleAddedCommunityName() { return QStringLiteral("ツルヨシ-ミゾソバ群落"); }

int32_t SampleAddedCommunityCode(Database& input)
{
    return vb::CLng(input.Scalar(QStringLiteral("SELECT Coalesce(Max(植生群落コード), 0) FROM 植生群落_未掲載 WHERE 植生群落名 = ?"),
                                  {Value(SampleAddedCommunityName())}));
}

// The community the surveyors found that the master lacks, registered below
// the last community of the first class (once: the list is system-wide).
bool RegisterSampleAddedCommunity(SampleBuilder& b)
{
    SampleDriver& d = b.d;
    d.step(QStringLiteral("added community"));
    if (SampleAddedCommunityCode(b.in()) != 0) return true;  // registered by an earlier part (the list is system-wide)
    auto* w = qobject_cast<Add_Gunraku*>(d.openWindow(QStringLiteral("Add_Gunraku"), b.Main()));
    if (!w) return d.fail(d.currentStep(), QStringLiteral("未掲載植物群落登録 did not open"));
    d.selectRow(w->SS_Kihon, 1, 1);
    if (w->CurrentClass() != 1 || w->SS_Gun->MaxRows() < 1) return d.fail(d.currentStep(), QStringLiteral("the first class lists no communities"));
    d.selectRow(w->SS_Gun, 1, w->SS_Gun->MaxRows());
    w->Txt_Gun->setText(SampleAddedCommunityName());
    if (!d.click(w->Command2[1])) return false;  // 下に追加
    if (!d.expectNoBoxes()) return false;
    d.closeWindow(w);
    const Value n = b.in().Scalar(QStringLiteral("SELECT Count(*) FROM 植生群落_未掲載 WHERE 植生群落名 = ?"), {Value(SampleAddedCommunityName())});
    if (vb::CLng(n) != 1) return d.fail(d.currentStep(), QStringLiteral("nothing was registered"));
    return d.ok();
}

bool BuildVegetationMapSample(SampleBuilder& b) { return VegetationMapPart(b).build(); }

}  // namespace fendle::test
