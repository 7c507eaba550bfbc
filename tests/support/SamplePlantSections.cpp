// The composition quadrats and vegetation cross-sections of the sample
// survey's environment base-map project (the project SampleBaseMap.cpp makes),
// entered through the field-survey menu's windows, in either edition:
//   - river edition: two river sections of 石狩川 (下流区間, 中流区間) for the
//     quadrats and cross-sections to lie in, and a third (上流区間, 100-120 km)
//     without any; dam edition: dam-lake areas;
//   - one survey period (夏季) that includes the composition and the
//     cross-section surveys;
//   - quadrats 1 "Q-1" (a ヨシ community on a river bank) and 2 "Q-2" (of the
//     community the user registered, SampleAddedCommunityName(); one side
//     of its area and the second height of its herb layer not measured, a
//     slope of 0), each with its round of the period: season, date, two persons and a small
//     picture; species with layer, cover and sociability, among them the
//     important タコノアシ;
//   - cross-section district 1 "D-1" with its round (date and figure) and
//     species along the section, among them the important カワラノギク;
//   - cross-section district 2 "D-2" whose round has no figure, with two
//     communities over the same stretch (5-12.5 m).
// The species-name check then resolves every name of the project.

#include "support/SampleBuilder.h"

#include "entry/common/StageMenu.h"
#include "entry/common/SurveyStaff.h"
#include "entry/plants/CompositionQuadratForm.h"
#include "entry/plants/CompositionResultForm.h"
#include "entry/plants/CompositionRoundForm.h"
#include "entry/plants/CrossSectionResultForm.h"
#include "entry/plants/PlantDistrictForm.h"
#include "entry/plants/PlantPeriodForm.h"
#include "entry/plants/PlantPictureRoundForm.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/SharedState.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/NumberDialog.h"
#include "projects/PictureFile.h"
#include "projects/RiverSections.h"
#include "support/ModalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace fendle::test {

namespace {

struct SectionSpecies {
    QString name;
    int layer;  // position in the layer list
    QString cover, sociability;
};

class PlantSectionsPart {
public:
    explicit PlantSectionsPart(SampleBuilder& builder) : b(builder), d(builder.d), dam(builder.dam()) {}
    bool build();

private:
    bool sections();
    bool period(StageMenu* genti);
    bool quadrats(StageMenu* genti);
    bool compositionRounds(StageMenu* genti);
    bool compositionResults(StageMenu* genti);
    bool crossDistricts(StageMenu* genti);
    bool crossRounds(StageMenu* genti);
    bool crossResults(StageMenu* genti);
    // Adds a district (quadrat) number through the number dialog.
    bool addNumber(QPushButton* add, int32_t no);

    SampleBuilder& b;
    SampleDriver& d;
    const bool dam;
    All_Main* menu = nullptr;
};

bool PlantSectionsPart::build()
{
    SampleProject p;
    bool found = false;
    for (const SampleProject& candidate : b.projects)
        if (candidate.group == 3 && candidate.subItem == 2) {
            p = candidate;
            found = true;
        }
    if (!found) return d.fail(QStringLiteral("plant sections"), QStringLiteral("no base-map project"));
    menu = b.OpenDataMenu(p);
    if (!menu) return false;
    if (!dam && !sections()) return false;
    if (!RegisterSampleAddedCommunity(b)) return false;
    StageMenu* genti = b.OpenStage(menu, 3, QStringLiteral("Syo_M_Genti2"));
    if (!genti) return false;
    if (!period(genti) || !quadrats(genti) || !compositionRounds(genti) || !compositionResults(genti) || !crossDistricts(genti) ||
        !crossRounds(genti) || !crossResults(genti))
        return false;
    d.closeWindow(genti);
    return b.RunNameCheck();
}

bool PlantSectionsPart::sections()
{
    StageMenu* keikaku = b.OpenStage(menu, 1, QStringLiteral("Syo_M_Keikaku"));
    if (!keikaku) return false;
    d.step(QStringLiteral("base-map river sections"));
    auto* f = d.clickOpen<GyomuKukan>(keikaku->Command1(2), QStringLiteral("GyomuKukan"));
    if (!f) return false;
    d.chooseCell(f->vaSpread1, 1, 1, 0);
    d.typeCell(f->vaSpread1, 2, 1, QStringLiteral("0"));
    d.typeCell(f->vaSpread1, 3, 1, QStringLiteral("30"));
    d.typeCell(f->vaSpread1, 4, 1, QStringLiteral("下流区間"));
    d.chooseCell(f->vaSpread1, 1, 2, 0);
    d.typeCell(f->vaSpread1, 2, 2, QStringLiteral("30"));
    d.typeCell(f->vaSpread1, 3, 2, QStringLiteral("100"));
    d.typeCell(f->vaSpread1, 4, 2, QStringLiteral("中流区間"));
    // A section where the vegetation map has no points.
    d.chooseCell(f->vaSpread1, 1, 3, 0);
    d.typeCell(f->vaSpread1, 2, 3, QStringLiteral("100"));
    d.typeCell(f->vaSpread1, 3, 3, QStringLiteral("120"));
    d.typeCell(f->vaSpread1, 4, 3, QStringLiteral("上流区間"));
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    d.closeWindow(keikaku);
    return d.ok();
}

bool PlantSectionsPart::period(StageMenu* genti)
{
    d.step(QStringLiteral("base-map periods"));
    auto* f = d.clickOpen<Syo_JikiItiran>(genti->Command1(16), QStringLiteral("Syo_JikiItiran"));
    if (!f) return false;
    d.selectRow(f->SS_List, 1, 1);
    if (!d.choose(f->Cmb_Kisetu, QStringLiteral("夏季"))) return false;
    d.typeBox(f->Txt_Jiki, QStringLiteral("2026年7月"));
    d.typeBox(f->Txt_Konkyo, QStringLiteral("群落の最盛期"));
    // The composition (item 2) and cross-section (item 4) surveys of the period.
    for (const auto& [column, box] : PlantPeriodItems()) {
        const QString name = QString::fromUtf8(column);
        if (name == QStringLiteral("調査項目コード2") || name == QStringLiteral("調査項目コード4")) f->Chk_Chousa[box]->setChecked(true);
    }
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

bool PlantSectionsPart::addNumber(QPushButton* add, int32_t no)
{
    OnModal<All_AddData>([no](All_AddData* a) {
        a->imNumber1[0]->SetStoredValue(Value(no));
        QTest::mouseClick(a->Command1[0], Qt::LeftButton);
        if (a->isVisible()) a->done(QDialog::Rejected);  // refused: the step fails below, the build never hangs
    });
    if (!d.click(add)) return false;
    if (SurveyContext.調査地区 != no) return d.fail(d.currentStep(), QStringLiteral("number %1 was not added").arg(no));
    // The dialog has closed: the form is the active window again, as for a person.
    add->window()->activateWindow();
    if (!fendle::test::WaitActive(add->window())) return d.fail(d.currentStep(), QStringLiteral("the form did not become active"));
    return true;
}

bool PlantSectionsPart::quadrats(StageMenu* genti)
{
    d.step(QStringLiteral("composition quadrats"));
    auto* f = d.clickOpen<Syo_G_Tiku_Sosei>(genti->Command1(3), QStringLiteral("Syo_G_Tiku_Sosei"));
    if (!f) return false;
    for (int32_t q : {1, 2}) {
        if (!addNumber(f->Command2, q)) return false;
        if (dam) {
            // Quadrat 1 on a lake area (no bank), quadrat 2 on an inflow area with its bank.
            if (!d.chooseIndex(f->Cmb_Judan_Kubun, q == 1 ? 0 : 2)) return false;
        } else if (!d.choose(f->Cmb_Judan_Kubun, q == 1 ? QStringLiteral("下流区間") : QStringLiteral("中流区間"))) {
            return false;
        }
        if (f->Combo2->currentIndex() < 0 && !d.chooseIndex(f->Combo2, 0)) return false;
        if (!dam) {
            d.typeBox(f->ImNumber1[0], q == 1 ? QStringLiteral("12.0") : QStringLiteral("45.5"));
            d.typeBox(f->ImNumber1[1], q == 1 ? QStringLiteral("12.2") : QStringLiteral("45.6"));
        }
        if (f->Combo3->isEnabled() && !d.chooseIndex(f->Combo3, q == 1 ? 0 : 1)) return false;
        d.typeBox(f->Text2, q == 1 ? QStringLiteral("江別市") : QStringLiteral("岩見沢市"));
        d.typeBox(f->Text3, QStringLiteral("Q-%1").arg(q));
        d.typeBox(f->ImNumber2[0], QStringLiteral("10"));
        if (q == 1) d.typeBox(f->ImNumber2[1], QStringLiteral("10"));  // quadrat 2's second side was not measured
        if (!d.chooseIndex(f->Combo4, 0) || !d.chooseIndex(f->Combo5, 0) || !d.chooseIndex(f->Combo6, q == 1 ? 2 : 1) ||
            !d.chooseIndex(f->Combo1, 1))
            return false;
        d.typeBox(f->Text5, QStringLiteral("南"));
        d.typeBox(f->imNumber5, q == 1 ? QStringLiteral("5") : QStringLiteral("0"));  // quadrat 2 on level ground
        // A community of the first basic class; quadrat 2's is the registered one.
        if (!d.chooseIndex(f->Combo7, 0)) return false;
        if (!(q == 1 ? d.chooseIndex(f->Combo8, 0) : d.choose(f->Combo8, SampleAddedCommunityName()))) return false;
        d.typeBox(f->Txt_Riyu, q == 1 ? QStringLiteral("代表的な河畔の群落") : QStringLiteral("高水敷の群落"));
        d.typeCell(f->vaSpread1, Syo_G_Tiku_Sosei::ColDominant, 4, q == 1 ? QStringLiteral("ヨシ") : QStringLiteral("オギ"));
        d.typeCell(f->vaSpread1, Syo_G_Tiku_Sosei::ColHeight1, 4, QStringLiteral("1.5"));
        if (q == 1) d.typeCell(f->vaSpread1, Syo_G_Tiku_Sosei::ColHeight2, 4, QStringLiteral("2.5"));  // quadrat 2: one height
        d.typeCell(f->vaSpread1, Syo_G_Tiku_Sosei::ColCover, 4, QStringLiteral("90"));
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

bool PlantSectionsPart::compositionRounds(StageMenu* genti)
{
    d.step(QStringLiteral("composition rounds"));
    auto* f = d.clickOpen<Syo_G_Kai_Sosei>(genti->Command1(4), QStringLiteral("Syo_G_Kai_Sosei"));
    if (!f) return false;
    for (int32_t q : {1, 2}) {
        const int row = f->FindRow(q, 1);
        if (row < 1) return d.fail(d.currentStep(), QStringLiteral("round %1-1 is not listed").arg(q));
        d.selectRow(f->SS_Kai, 3, row);
        if (!d.choose(f->Combo3, QStringLiteral("夏季"))) return false;
        d.typeBox(f->imD_Tyosa[0], QStringLiteral("2026/07/1%1").arg(q));
        d.typeBox(f->Text1, q == 1 ? QStringLiteral("ヨシが密生") : QString());
        int staffRow = 0;
        for (const QString& name : {QStringLiteral("川瀬守"), QStringLiteral("水野岸")}) {
            ++staffRow;
            d.chooseComboCell(f->SS_Tanto, 1, staffRow, 0);
            if (!d.chooseCellText(f->SS_Tanto, 2, staffRow, name)) return false;
        }
        const QString picture = b.MakePicture(QStringLiteral("組成%1.jpg").arg(q), q == 1 ? Qt::darkGreen : Qt::green);
        SetPictureFilePicker([picture](QWidget*, const QString&, const QString&, const QString&) { return picture; });
        const bool chosen = d.click(f->Cmd_File);
        SetPictureFilePicker({});
        if (!chosen || !d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

bool PlantSectionsPart::compositionResults(StageMenu* genti)
{
    d.step(QStringLiteral("composition results"));
    auto* f = d.clickOpen<Syo_G_Kekka_Sosei>(genti->Command1(5), QStringLiteral("Syo_G_Kekka_Sosei"));
    if (!f) return false;
    const std::vector<std::pair<int32_t, std::vector<SectionSpecies>>> quadratSpecies = {
        {1,
         {{QStringLiteral("ヨシ"), 3, QStringLiteral("5"), QStringLiteral("5")},
          {QStringLiteral("タコノアシ"), 3, QStringLiteral("+"), QStringLiteral("1")},
          {QStringLiteral("ミゾソバ"), 3, QStringLiteral("2"), QStringLiteral("2")}}},
        {2, {{QStringLiteral("オギ"), 3, QStringLiteral("4"), QStringLiteral("4")}, {QStringLiteral("ヤナギタデ"), 3, QStringLiteral("r"), QStringLiteral("1")}}}};
    for (const auto& [q, species] : quadratSpecies) {
        const int unit = f->FindRow(q, 1);
        if (unit < 1) return d.fail(d.currentStep(), QStringLiteral("round %1-1 is not listed").arg(q));
        d.selectRow(f->SS_Kai, 3, unit);
        int row = 0;
        for (const SectionSpecies& s : species) {
            ++row;
            d.typeCell(f->vaSpread1, Syo_G_Kekka_Sosei::ColName, row, s.name);
            d.chooseCell(f->vaSpread1, Syo_G_Kekka_Sosei::ColLayer, row, s.layer);
            d.typeCell(f->vaSpread1, Syo_G_Kekka_Sosei::ColCover, row, s.cover);
            d.typeCell(f->vaSpread1, Syo_G_Kekka_Sosei::ColSocial, row, s.sociability);
        }
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

bool PlantSectionsPart::crossDistricts(StageMenu* genti)
{
    d.step(QStringLiteral("cross-section districts"));
    auto* f = d.clickOpen<Syo_Danmen_Tiku>(genti->Command1(11), QStringLiteral("Syo_Danmen_Tiku"));
    if (!f) return false;
    struct District {
        int32_t no;
        QString number, name, distance, width, reason;
    };
    const std::vector<District> list = {
        {1, QStringLiteral("D-1"), QStringLiteral("月形横断"), QStringLiteral("40.0"), QStringLiteral("1200"), QStringLiteral("砂礫河原から堤防までの代表断面")},
        {2, QStringLiteral("D-2"), QStringLiteral("浦臼横断"), QStringLiteral("52.0"), QStringLiteral("800"), QStringLiteral("ワンドを横切る断面")}};
    for (const District& s : list) {
        if (!addNumber(f->Command2, s.no)) return false;
        if (dam) {
            if (!d.chooseIndex(f->Cmb_Judan_Kubun, 2)) return false;
        } else if (!d.choose(f->Cmb_Judan_Kubun, QStringLiteral("中流区間"))) {
            return false;
        }
        if (f->Combo2->currentIndex() < 0 && !d.chooseIndex(f->Combo2, 0)) return false;
        d.typeBox(f->Text3, s.number);
        d.typeBox(f->Text4, s.name);
        d.typeBox(f->ImNumber1[0], s.distance);
        d.typeBox(f->ImNumber1[1], s.distance);
        if (!dam && !d.chooseIndex(f->Combo3, 0)) return false;
        d.typeBox(f->ImNumber2, s.width);
        d.typeBox(f->Txt_Konkyo, s.reason);
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

bool PlantSectionsPart::crossRounds(StageMenu* genti)
{
    d.step(QStringLiteral("cross-section rounds"));
    auto* f = d.clickOpen<Syo_Danmen_Kai>(genti->Command1(6), QStringLiteral("Syo_Danmen_Kai"));
    if (!f) return false;
    const int row = f->FindRow(1, 1);
    if (row < 1) return d.fail(d.currentStep(), QStringLiteral("cross-section 1-1 is not listed"));
    d.selectRow(f->SS_Kai, 3, row);
    d.typeBox(f->imD_Tyosa[0], QStringLiteral("2026/07/20"));
    // A cross-section drawing as a surveyor scans it: wider than the page's
    // picture area, so the sheet fits it to the area.
    const QString figure = b.MakePicture(QStringLiteral("断面1.jpg"), Qt::darkYellow, QSize(1600, 600));
    SetPictureFilePicker([figure](QWidget*, const QString&, const QString&, const QString&) { return figure; });
    const bool chosen = d.click(f->Cmd_File);
    SetPictureFilePicker({});
    if (!chosen || !d.save(f->Command1[0])) return false;
    // The second cross-section's round: its date only, no figure.
    const int second = f->FindRow(2, 1);
    if (second < 1) return d.fail(d.currentStep(), QStringLiteral("cross-section 2-1 is not listed"));
    d.selectRow(f->SS_Kai, 3, second);
    d.typeBox(f->imD_Tyosa[0], QStringLiteral("2026/07/21"));
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

bool PlantSectionsPart::crossResults(StageMenu* genti)
{
    d.step(QStringLiteral("cross-section results"));
    auto* f = d.clickOpen<Sho_Danmen>(genti->Command1(7), QStringLiteral("Sho_Danmen"));
    if (!f) return false;
    struct Stretch {
        QString name;
        int community;  // position in the first class's list
        int layer;
        QString from, to;
    };
    // Section 2: two communities over one stretch.
    const std::vector<std::pair<int32_t, std::vector<Stretch>>> sections = {
        {1,
         {{QStringLiteral("ツルヨシ"), 0, 3, QStringLiteral("0"), QStringLiteral("15")},
          {QStringLiteral("カワラノギク"), 0, 3, QStringLiteral("15"), QStringLiteral("22.5")},
          {QStringLiteral("ヨシ"), 1, 3, QStringLiteral("22.5"), QStringLiteral("60")}}},
        {2,
         {{QStringLiteral("オギ"), 0, 3, QStringLiteral("5"), QStringLiteral("12.5")},
          {QStringLiteral("ヨシ"), 1, 3, QStringLiteral("5"), QStringLiteral("12.5")}}}};
    for (const auto& [district, rows] : sections) {
        const int unit = f->FindRow(district, 1);
        if (unit < 1) return d.fail(d.currentStep(), QStringLiteral("cross-section %1-1 is not listed").arg(district));
        d.selectRow(f->SS_Kai, 3, unit);
        int row = 0;
        for (const Stretch& s : rows) {
            ++row;
            d.typeCell(f->vaSpread1, Sho_Danmen::ColName, row, s.name);
            d.chooseCell(f->vaSpread1, Sho_Danmen::ColClass, row, 0);
            d.chooseCell(f->vaSpread1, Sho_Danmen::ColCommunity, row, s.community);
            d.chooseCell(f->vaSpread1, Sho_Danmen::ColLayer, row, s.layer);
            d.typeCell(f->vaSpread1, Sho_Danmen::ColDist1, row, s.from);
            d.typeCell(f->vaSpread1, Sho_Danmen::ColDist2, row, s.to);
        }
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

}  // namespace

bool BuildPlantSectionsSample(SampleBuilder& b) { return PlantSectionsPart(b).build(); }

}  // namespace fendle::test
