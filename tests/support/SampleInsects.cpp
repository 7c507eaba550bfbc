// The insect project's collections, results and specimen register in the
// sample survey, entered through the insect field-survey menu's windows after
// the project, its districts and rounds (SampleAmphibians.cpp), in either
// edition:
//   round 1-1: 1 ライトトラップ法 箇所 1 (2026/05/11 19:00-21:00),
//              2 ピットフォールトラップ法 箇所 2 (2026/05/11-05/12, 設置環境 the
//                first vegetation class, 回収個数 18),
//              3 任意採集法 箇所 3 (2026/05/11, a remark);
//   round 2-1: 1 ピットフォールトラップ法 箇所 1 (2026/05/12, 回収個数 0: none recovered);
//   results: collection 1-1-1 ナナホシテントウ 3, アキアカネ 1 (a remark);
//            1-1-2 オオゴミムシ 5, エンマコオロギ 2; 1-1-3 the important
//            カワラハンミョウ 2 (a remark); 2-1-1 オオゴミムシ 4;
//   specimen register: "自動取得" (the five names), each row with its
//            storage and specimen numbers, district (オオゴミムシ's from A-2,
//            the others from A-1), date, collector and identifier, counts
//            2 / 1 / 1 on the first row;
// then the species-name check window from the group data menu, which finds
// オオゴミムシ (Lesticus magnus), a ground beetle the national catalog does not
// list: through its 目録未掲載種登録 the surveyor registers the genus
// オオゴミムシ属 (Lesticus) below アオゴミムシ属 in ゴミムシ亜科 and the species
// in it, for the insects; the check then finds every name.

#include "support/SampleBuilder.h"

#include "entry/amphibians_insects/InsectCollectionForm.h"
#include "entry/amphibians_insects/InsectResultForm.h"
#include "entry/amphibians_insects/InsectSpecimenRegister.h"
#include "entry/common/StageMenu.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/MainWindow.h"
#include "platform/ui/SpreadGrid.h"
#include "species/NameCheckWindow.h"
#include "species/UnlistedTaxa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace fendle::test {

namespace {

struct SampleCollectionRow {
    QString method;
    QString spot, from, to, timeFrom, timeTo;
    int habitat;  // -1: none
    QString traps, remark;
};

bool insectCollections(SampleBuilder& b, StageMenu* genti)
{
    SampleDriver& d = b.d;
    d.step(QStringLiteral("insect collections"));
    auto* f = d.clickOpen<Kon_G_Hohou>(genti->Command1(2), QStringLiteral("Kon_G_Hohou"));
    if (!f) return false;
    const struct {
        int district, round;
        std::vector<SampleCollectionRow> rows;
    } units[] = {
        {1, 1,
         {{QStringLiteral("ライトトラップ法"), QStringLiteral("1"), QStringLiteral("2026/05/11"), QString(), QStringLiteral("19:00"), QStringLiteral("21:00"), -1, QString(), QString()},
          {Kon_G_Hohou::kPitfall, QStringLiteral("2"), QStringLiteral("2026/05/11"), QStringLiteral("2026/05/12"), QString(), QString(), 0, QStringLiteral("18"), QString()},
          {QStringLiteral("任意採集法"), QStringLiteral("3"), QStringLiteral("2026/05/11"), QString(), QString(), QString(), -1, QString(),
           QStringLiteral("スウィーピング")}}},
        // None of its traps recovered: 回収個数 0.
        {2, 1, {{Kon_G_Hohou::kPitfall, QStringLiteral("1"), QStringLiteral("2026/05/12"), QString(), QString(), QString(), 0, QStringLiteral("0"), QString()}}},
    };
    for (const auto& u : units) {
        const int row = f->SS_Kai->FindRow({{Kon_G_Hohou::UnitDistrict, u.district}, {Kon_G_Hohou::UnitRound, u.round}});
        if (row < 1) return d.fail(d.currentStep(), QStringLiteral("round %1-%2 is not listed").arg(u.district).arg(u.round));
        d.selectRow(f->SS_Kai, Kon_G_Hohou::UnitNumber, row);
        int r = 0;
        for (const SampleCollectionRow& c : u.rows) {
            ++r;
            if (!d.chooseCellText(f->vaSpread1, Kon_G_Hohou::ColMethod, r, c.method)) return false;
            d.typeCell(f->vaSpread1, Kon_G_Hohou::ColSpot, r, c.spot);
            d.typeCell(f->vaSpread1, Kon_G_Hohou::ColDateFrom, r, c.from);
            if (!c.to.isEmpty()) d.typeCell(f->vaSpread1, Kon_G_Hohou::ColDateTo, r, c.to);
            if (!c.timeFrom.isEmpty()) d.typeCell(f->vaSpread1, Kon_G_Hohou::ColTimeFrom, r, c.timeFrom);
            if (!c.timeTo.isEmpty()) d.typeCell(f->vaSpread1, Kon_G_Hohou::ColTimeTo, r, c.timeTo);
            if (c.habitat >= 0) d.chooseComboCell(f->vaSpread1, Kon_G_Hohou::ColHabitat, r, c.habitat);
            if (!c.traps.isEmpty()) d.typeCell(f->vaSpread1, Kon_G_Hohou::ColTraps, r, c.traps);
            if (!c.remark.isEmpty()) d.typeCell(f->vaSpread1, Kon_G_Hohou::ColRemarks, r, c.remark);
        }
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

bool insectResults(SampleBuilder& b, StageMenu* genti)
{
    SampleDriver& d = b.d;
    d.step(QStringLiteral("insect results"));
    auto* f = d.clickOpen<Kon_G_Kekka>(genti->Command1(3), QStringLiteral("Kon_G_Kekka"));
    if (!f) return false;
    const struct {
        int district, round, collection;
        std::vector<std::pair<QString, QString>> species;
        QString remark;
    } units[] = {
        {1, 1, 1, {{QStringLiteral("ナナホシテントウ"), QStringLiteral("3")}, {QStringLiteral("アキアカネ"), QStringLiteral("1")}}, QStringLiteral("灯火に飛来")},
        {1, 1, 2, {{QStringLiteral("オオゴミムシ"), QStringLiteral("5")}, {QStringLiteral("エンマコオロギ"), QStringLiteral("2")}}, QString()},
        {1, 1, 3, {{QStringLiteral("カワラハンミョウ"), QStringLiteral("2")}}, QStringLiteral("礫河原で採集")},
        {2, 1, 1, {{QStringLiteral("オオゴミムシ"), QStringLiteral("4")}}, QString()},
    };
    for (const auto& u : units) {
        const int row = f->FindUnit(u.district, u.round, u.collection);
        if (row < 1) return d.fail(d.currentStep(), QStringLiteral("collection %1-%2-%3 is not listed").arg(u.district).arg(u.round).arg(u.collection));
        d.selectRow(f->SS_Kasyo, ResultForm::UnitNumber, row);
        int r = 0;
        for (const auto& [name, count] : u.species) {
            ++r;
            d.typeCell(f->vaSpread1, Kon_G_Kekka::ColName, r, name);
            d.typeCell(f->vaSpread1, Kon_G_Kekka::ColCount, r, count);
        }
        if (!u.remark.isEmpty()) d.typeCell(f->vaSpread1, Kon_G_Kekka::ColRemarks, r, u.remark);
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

bool insectRegister(SampleBuilder& b, StageMenu* genti)
{
    SampleDriver& d = b.d;
    d.step(QStringLiteral("insect specimen register"));
    auto* f = d.clickOpen<Kon_Hyo_Kanri>(genti->Command1(5), QStringLiteral("Kon_Hyo_Kanri"));
    if (!f) return false;
    if (!d.click(f->Command3)) return false;
    const int rows = f->SS1->MaxRows() - 1;
    if (rows != 5) return d.fail(d.currentStep(), QStringLiteral("自動取得 listed %1 species, not 5").arg(rows));
    for (int r = 1; r <= rows; ++r) {
        if (!b.dam()) d.typeCell(f->SS1, AnimalSpecimenRegister::ColStorage, r, QStringLiteral("K-%1").arg(r));
        d.typeCell(f->SS1, AnimalSpecimenRegister::ColSpecimen, r, QStringLiteral("INS-2026-%1").arg(r, 3, 10, QLatin1Char('0')));
        // The beetle's specimen from district 2, where it was caught too; the others from A-1.
        const bool beetle = f->SS1->GetText(AnimalSpecimenRegister::ColSpecies, r) == QStringLiteral("オオゴミムシ");
        d.chooseComboCell(f->SS1, AnimalSpecimenRegister::ColDistrict, r, beetle ? 1 : 0);
        d.typeCell(f->SS1, f->DateColumn(), r, QStringLiteral("2026/05/11"));
        d.chooseComboCell(f->SS1, AnimalSpecimenRegister::ColCollector, r, 1);
        d.chooseComboCell(f->SS1, AnimalSpecimenRegister::ColIdentifier, r, 0);
        d.typeCell(f->SS1, AnimalSpecimenRegister::ColIdentDate, r, QStringLiteral("2026/06/20"));
        d.typeCell(f->SS1, AnimalSpecimenRegister::ColForm, r, QStringLiteral("乾燥標本"));
    }
    d.typeCell(f->SS1, f->CountColumn(), 1, QStringLiteral("2"));
    d.typeCell(f->SS1, f->CountColumn() + 1, 1, QStringLiteral("1"));
    d.typeCell(f->SS1, f->CountColumn() + 2, 1, QStringLiteral("1"));
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

// The name of the ground beetle the shipped catalog lacks.
const QString kBeetle = QStringLiteral("オオゴミムシ");

// One registration of 目録未掲載種登録: the rank chosen, the official or
// registered taxon `search` found in list `list`, then the names typed and
// `button` (上に追加 0, 下に追加 1, 追加 2), identified by the insect
// catalogue, for the insects only.
bool registerTaxon(SampleDriver& d, Mokuroku* w, int rank, int list, const QString& search, int button, const QStringList& names)
{
    if (!d.chooseIndex(w->Cmb_TMoku, rank)) return false;
    w->OptKensaku[size_t(list)]->setChecked(true);
    w->Txt_Kensaku->setText(search);
    if (!d.click(w->Command1[1])) return false;
    if (!d.expectNoBoxes()) return false;
    for (int i = 0; i < names.size(); ++i) w->Text2[size_t(i)]->setText(names[i]);
    if (!d.choose(w->Cmb_DBunken, QStringLiteral("日本産昆虫総目録"))) return false;
    for (int g = 1; g <= 7; ++g) w->Chk_Add_BName[size_t(g)]->setChecked(g == 6);
    if (!d.click(w->Command2[size_t(button)])) return false;
    return d.expectNoBoxes();
}

// The check window's finding for the beetle, settled by registering it.
bool registerTheBeetle(SampleBuilder& b, All_Main* menu)
{
    SampleDriver& d = b.d;
    d.step(QStringLiteral("insect names the catalog lacks"));
    auto* w = d.clickOpen<ErrCheckWindow>(menu->Command1[7], QStringLiteral("All_ErrList"));
    if (!w) return false;
    if (!d.click(w->checkButton()) || !d.expectNoBoxes()) return false;
    int found = 0;
    QStringList findings;
    for (int r = 1; r <= w->grid()->MaxRows(); ++r) {
        if (w->grid()->GetText(kErrColClass, r).isEmpty()) continue;
        findings << w->grid()->GetText(kErrColName, r);
        if (w->grid()->GetText(kErrColName, r) == kBeetle && found == 0) found = r;
    }
    if (found == 0 || findings.removeAll(kBeetle) == 0 || !findings.isEmpty())
        return d.fail(d.currentStep(), QStringLiteral("the check did not find the beetle alone: ") + findings.join(u','));
    w->grid()->SetActiveCell(kErrColName, found);
    w->SelectGridRow(found);
    if (!d.click(w->taisyo(4))) return false;
    auto* m = d.window<Mokuroku>(QStringLiteral("Mokuroku"));
    if (!m) return false;
    // the genus (rank 属, list 3 the genera) below the ground beetles' genus, then the species in it (rank 種, list 2 the genera)
    if (!registerTaxon(d, m, 7, 3, QStringLiteral("アオゴミムシ属"), 1, {QStringLiteral("オオゴミムシ属"), QStringLiteral("Lesticus")}) ||
        !registerTaxon(d, m, 8, 2, QStringLiteral("オオゴミムシ属"), 2,
                       {kBeetle, QStringLiteral("magnus"), QStringLiteral("Lesticus magnus")}))
        return false;
    d.closeWindow(m);
    if (!d.click(w->checkButton()) || !d.expectNoBoxes()) return false;
    for (int r = 1; r <= w->grid()->MaxRows(); ++r)
        if (!w->grid()->GetText(kErrColClass, r).isEmpty())
            return d.fail(d.currentStep(), QStringLiteral("still a finding: ") + w->grid()->GetText(kErrColName, r));
    d.closeWindow(w);
    return d.ok();
}

}  // namespace

bool BuildInsectSample(SampleBuilder& b)
{
    const SampleProject* project = nullptr;
    for (const SampleProject& p : b.projects)
        if (p.group == 6) project = &p;
    if (!project) return b.d.fail(QStringLiteral("insects"), QStringLiteral("the insect project is missing"));
    All_Main* menu = b.OpenDataMenu(*project);
    if (!menu) return false;
    StageMenu* genti = b.OpenStage(menu, 3, QStringLiteral("Kon_M_Genti"));
    if (!genti) return false;
    if (!insectCollections(b, genti) || !insectResults(b, genti) || !insectRegister(b, genti)) return false;
    b.d.closeWindow(genti);
    if (!registerTheBeetle(b, menu)) return false;
    return b.RunNameCheck();
}

}  // namespace fendle::test
