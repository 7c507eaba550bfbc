// The plankton project of the sample survey (動植物プランクトン, a dam
// survey: built in the dam edition only), entered through the program's
// windows as a surveyor enters it.
//
// "豊平峡ダム動植物プランクトン調査" (豊平峡ダム, 2026); related river 石狩川,
// two staff members; two survey methods (water sampling at both districts, a
// vertical net haul at PL-1); periods 1 春季 and 2 夏季;
//   district 1 "PL-1" 湖心 and district 2 "PL-2" 流入部;
// the planned rounds 1-1, 1-2 and 2-1 and the unplanned round 1-3 added
// with 追加, each with dates, times, weather (once "その他": 霧雨), air
// temperature, reservoir level, surface water quality and surveyors;
// collections of both classes: phytoplankton by water sampling at two
// depths (表層 0.5 m, 中層 5 m, counted in cells) and zooplankton by a
// vertical net haul (0-10 m); results naming plankton species of the
// catalog (diatoms, blue-green algae, rotifers, cladocerans, copepods) with
// counts and a remark; two specimens in the register. The species-name check
// resolves every name. Some measurements are left empty as a surveyor does
// (round 2-1 without air temperature and chlorophyll a, round 1-3 without
// dissolved oxygen) and one is measured as 0 (round 1-3's chlorophyll a).

#include "support/SampleBuilder.h"

#include "entry/benthic/BenthicMenus.h"
#include "entry/benthic/DistrictForm.h"
#include "entry/benthic/MethodSheet.h"
#include "entry/benthic/PlanktonMethodForm.h"
#include "entry/benthic/PlanktonResultForm.h"
#include "entry/benthic/PlanktonRoundForm.h"
#include "entry/benthic/PlanktonSpecimenRegister.h"
#include "projects/SurveyPeriods.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/SharedState.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/NumberDialog.h"
#include "projects/StaffLists.h"
#include "projects/TargetRivers.h"
#include "support/ModalDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace fendle::test {

namespace {

// One survey round as typed by rounds(). An empty string means the field is not touched, except
// for season, first date and level, which are entered for each round and must be filled. A
// measured zero is written "0", which is not empty and is therefore typed.
struct PlanktonRound {
    int32_t district, round;
    // False makes rounds() add the round through the number dialog before it looks for the row.
    bool planned;
    QString season, from, to, timeFrom, timeTo;
    int weather;  // position in the weather list (5: "その他")
    QString weatherOther;
    QString airTemperature, level;
    // Typed into rows 1 to 5 of the quality grid in this same order.
    QString pH, temperature, oxygen, chlorophyll, transparency;
    // The role is a list position but the name is matched by its text, so it has to be spelled
    // exactly as in PlanktonStaff().
    std::vector<std::pair<int, QString>> staff;  // role position, name
};

// A collection: class and method by list position, equipment, counting and layer (-1 none), depth, volume.
struct PlanktonCollection {
    // Both are positions counted from 0, so a change in the order of either list changes what is
    // entered.
    int kind, method;
    QString equipment;
    int counting, layer;
    // Text rather than numbers, because a depth can be a range such as "0-10".
    QString depth, volume;
};

// Results for one collection, found by district, round and number. The number follows the order of
// Collections() within the round: 1 and 2 are the water samples, 3 is the net haul.
struct PlanktonResult {
    int32_t district, round, number;
    std::vector<std::tuple<QString, QString, QString>> rows;  // 種名, count, 備考
};

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// plan() types these pairs into the staff window, and PlanktonRounds() repeats the names.
const std::vector<std::pair<QString, QString>>& PlanktonStaff()
{
    static const std::vector<std::pair<QString, QString>> staff = {
        {QStringLiteral("水野澄子"), QStringLiteral("北海道水質調査")},
        {QStringLiteral("湖山渉"), QStringLiteral("豊平峡陸水研究会")},
    };
    return staff;
}

// The values are positional and follow the member order of PlanktonRound, so a new member there
// shifts everything after it. {} stands for an empty string. The rounds are entered in this order,
// with the unplanned one last.
std::vector<PlanktonRound> PlanktonRounds()
{
    // Two ready-made staff lists: with both, positions 0 and 1 of the role list are filled by one
    // person each; with one, only position 0 is.
    const std::vector<std::pair<int, QString>> both = {{0, QStringLiteral("水野澄子")}, {1, QStringLiteral("湖山渉")}};
    const std::vector<std::pair<int, QString>> one = {{0, QStringLiteral("水野澄子")}};
    return {{1, 1, true, QStringLiteral("春季"), QStringLiteral("2026/05/21"), QStringLiteral("2026/05/21"), QStringLiteral("09:00"), QStringLiteral("11:30"), 1,
             {}, QStringLiteral("14.5"), QStringLiteral("478.25"), QStringLiteral("7.4"), QStringLiteral("10.2"), QStringLiteral("10.8"),
             QStringLiteral("3.1"), QStringLiteral("4.5"), both},
            {1, 2, true, QStringLiteral("夏季"), QStringLiteral("2026/08/04"), {}, QStringLiteral("09:15"), QStringLiteral("12:00"), 0, {},
             QStringLiteral("24.0"), QStringLiteral("470.10"), QStringLiteral("8.6"), QStringLiteral("23.4"), QStringLiteral("9.1"),
             QStringLiteral("12.6"), QStringLiteral("2.2"), both},
            // No air temperature and no chlorophyll a taken at PL-2.
            {2, 1, true, QStringLiteral("春季"), QStringLiteral("2026/05/22"), {}, QStringLiteral("10:00"), {}, 5, QStringLiteral("霧雨"),
             {}, QStringLiteral("478.10"), QStringLiteral("7.2"), QStringLiteral("9.8"), QStringLiteral("11.0"), {},
             QStringLiteral("1.5"), one},
            // No dissolved oxygen taken; chlorophyll a measured as 0.
            {1, 3, false, QStringLiteral("夏季"), QStringLiteral("2026/09/10"), {}, {}, {}, 2, {}, QStringLiteral("19.5"), QStringLiteral("465.00"),
             QStringLiteral("7.9"), QStringLiteral("20.1"), {}, QStringLiteral("0"), QStringLiteral("2.8"), one}};
}

// Collections of every stored round: two water samples of phytoplankton, one net haul of zooplankton.
std::vector<PlanktonCollection> Collections()
{
    // The -1 pair in the net haul leaves counting and layer unchosen; the two water samples differ
    // only in layer and depth.
    return {{0, 0, QStringLiteral("バンドーン採水器"), 0, 0, QStringLiteral("0.5"), QStringLiteral("1.0")},
            {0, 0, QStringLiteral("バンドーン採水器"), 0, 1, QStringLiteral("5"), QStringLiteral("1.0")},
            {1, 1, QStringLiteral("NXX13プランクトンネット"), -1, -1, QStringLiteral("0-10"), QStringLiteral("628.3")}};
}

// Seven of the twelve collections (four rounds with three each) get results; the other five, for
// example 1-2-2 and 2-1-3, keep none. The count "0" of ツボワムシ in 1-2-3 is typed like any other
// count.
std::vector<PlanktonResult> PlanktonResults()
{
    using R = std::tuple<QString, QString, QString>;
    return {{1, 1, 1, {R{QStringLiteral("Asterionella formosa"), QStringLiteral("12000"), {}}, R{QStringLiteral("Aulacoseira granulata"), QStringLiteral("3400"), {}},
                       R{QStringLiteral("Microcystis aeruginosa"), QStringLiteral("850"), QStringLiteral("群体で確認")}}},
            {1, 1, 2, {R{QStringLiteral("Asterionella formosa"), QStringLiteral("4100"), {}}, R{QStringLiteral("Cryptomonas ovata"), QStringLiteral("600"), {}}}},
            {1, 1, 3, {R{QStringLiteral("ハネウデワムシ"), QStringLiteral("2500"), {}}, R{QStringLiteral("ゾウミジンコ"), QStringLiteral("1800"), {}},
                       R{QStringLiteral("ヤマトヒゲナガケンミジンコ"), QStringLiteral("920"), {}}}},
            {1, 2, 1, {R{QStringLiteral("Microcystis aeruginosa"), QStringLiteral("56000"), QStringLiteral("アオコ発生")},
                       R{QStringLiteral("Ceratium hirundinella"), QStringLiteral("300"), {}}}},
            {1, 2, 3, {R{QStringLiteral("カブトミジンコ"), QStringLiteral("3100"), {}}, R{QStringLiteral("ツボワムシ"), QStringLiteral("0"), {}}}},
            {2, 1, 1, {R{QStringLiteral("Fragilaria crotonensis"), QStringLiteral("7300"), {}}, R{QStringLiteral("Dinobryon divergens"), QStringLiteral("450"), {}}}},
            {1, 3, 3, {R{QStringLiteral("オナガミジンコ"), QStringLiteral("210"), {}}}}};
}

// Carries the builder, the driver, the project and its menu through the steps, so that each step
// takes only the stage menu it works from. Each step returns false on failure, and build() then
// stops.
class PlanktonPart {
public:
    // d refers to the builder's own driver, so a failure recorded here is seen by the builder too.
    // The builder must outlive this object.
    explicit PlanktonPart(SampleBuilder& builder) : b(builder), d(builder.d) {}

    bool build();

private:
    bool plan();
    bool districts(StageMenu* genti);
    bool periods(StageMenu* genti);
    bool rounds(StageMenu* genti);
    bool collections(StageMenu* genti);
    bool results(StageMenu* genti);
    bool specimens(StageMenu* genti);

    SampleBuilder& b;
    SampleDriver& d;
    // Filled by CreateProject in build(); OpenDataMenu needs it afterwards.
    SampleProject p;
    // Null until build() has opened the data menu. plan() uses it without a check, so it may run
    // only after that.
    All_Main* menu = nullptr;
};

// Creates the project, enters the plan, then the field survey, and finishes with the name check.
// The order matters, since later windows choose from what earlier ones stored.
bool PlanktonPart::build()
{
    SampleProjectSpec spec;
    spec.group = 7;
    spec.subItem = 1;
    spec.name = QStringLiteral("豊平峡ダム動植物プランクトン調査");
    // p is the output here: it receives the project that the next call opens.
    if (!b.CreateProject(spec, p)) return false;
    menu = b.OpenDataMenu(p);
    if (!menu) return false;
    // The plan comes first because it enters the staff whose names rounds() later picks from a
    // list.
    if (!plan()) return false;
    StageMenu* genti = b.OpenStage(menu, 3, QStringLiteral("Ptn_M_Genti"));
    if (!genti) return false;
    // Each step builds on the ones before: rounds need their districts, collections are entered
    // per listed round, and results look up a collection by its number. The || chain ends at the
    // first failure, leaving the remaining windows unopened.
    if (!districts(genti) || !periods(genti) || !rounds(genti) || !collections(genti) || !results(genti) || !specimens(genti)) return false;
    d.closeWindow(genti);
    // Runs last, when the species names from results() have been saved and can be checked.
    return b.RunNameCheck();
}

// Works through three windows of the planning menu: target rivers, methods and staff. Each is
// saved and closed before the next is opened, and the menu itself is closed at the end.
bool PlanktonPart::plan()
{
    StageMenu* keikaku = b.OpenStage(menu, 1, QStringLiteral("Ptn_M_Keikaku"));
    if (!keikaku) return false;

    d.step(QStringLiteral("plankton target rivers"));
    auto* rivers = d.clickOpen<TTaisyoksn>(keikaku->Command1(1), QStringLiteral("TTaisyoksn"));
    if (!rivers) return false;
    d.selectRow(rivers->SS1, 1, 1);
    // The whole name has to match, so a longer river name that merely contains 石狩川 is not taken.
    const auto found = rivers->Lst_Kasen->findItems(QStringLiteral("石狩川"), Qt::MatchExactly);
    // Must come before first(), which may not be called on an empty list.
    if (found.isEmpty()) return d.fail(d.currentStep(), QStringLiteral("no river 石狩川"));
    rivers->Lst_Kasen->setCurrentItem(found.first());
    // Looks for the entry whose stored data is 1, not the entry at position 1. If there were none,
    // findData would give -1 and the box would be left without a selection.
    rivers->Cmb_KKubun->setCurrentIndex(rivers->Cmb_KKubun->findData(1));
    if (!d.save(rivers->Command1[0])) return false;
    d.closeWindow(rivers);
    // Shared by the method and staff loops below. Each sets it back to 0 and increments before
    // typing, so both start at grid row 1.
    int row = 0;

    d.step(QStringLiteral("plankton methods"));
    // Water sampling at both districts in every round, a vertical net haul at the lake centre.
    auto* methods = d.clickOpen<Ptn_CyosaHohou>(keikaku->Command1(3), QStringLiteral("Ptn_CyosaHohou"));
    if (!methods) return false;
    // The texts are listed in column order. An empty one, like the notes of the first method,
    // leaves its cell alone.
    const struct {
        int method;  // list position in the method master
        QStringList texts;  // equipment, districts, rounds, notes
    } methodRows[] = {
        {0, {QStringLiteral("バンドーン採水器 3L"), QStringLiteral("PL-1、PL-2"), QStringLiteral("全回"), QString()}},
        {1, {QStringLiteral("北原式定量ネット NXX13"), QStringLiteral("PL-1"), QStringLiteral("全回"), QStringLiteral("0-10m鉛直曳き")}},
    };
    row = 0;
    for (const auto& m : methodRows) {
        ++row;
        d.chooseComboCell(methods->vaSpread1, 1, row, m.method);
        // Column 1 holds the method, so the texts start at column 2: index 0 (equipment) goes to
        // column 2 and index 3 (notes) to column 5.
        for (int c = 0; c < m.texts.size(); ++c)
            if (!m.texts[c].isEmpty()) d.typeCell(methods->vaSpread1, c + 2, row, m.texts[c]);
    }
    if (!d.save(methods->Command1[0])) return false;
    d.closeWindow(methods);

    d.step(QStringLiteral("plankton staff"));
    auto* staff = d.clickOpen<All_K_Chosa>(keikaku->Command1(4), QStringLiteral("All_K_Chosa"));
    if (!staff) return false;
    row = 0;
    // The row position in the staff grid follows the order of PlanktonStaff(), name in column 1
    // and affiliation in column 2.
    for (const auto& [name, affiliation] : PlanktonStaff()) {
        ++row;
        d.typeCell(staff->SS_Chosa, 1, row, name);
        d.typeCell(staff->SS_Chosa, 2, row, affiliation);
    }
    if (!d.save(staff->Command1[0])) return false;
    d.closeWindow(staff);
    d.closeWindow(keikaku);
    return d.ok();
}

// Adds each district through the number dialog, fills in its details and saves before adding the
// next.
bool PlanktonPart::districts(StageMenu* genti)
{
    d.step(QStringLiteral("plankton districts"));
    auto* f = d.clickOpen<Ptn_G_Tiku>(genti->Command1(1), QStringLiteral("Ptn_G_Tiku"));
    if (!f) return false;
    const std::vector<std::tuple<int32_t, QString, QString>> districts = {{1, QStringLiteral("PL-1"), QStringLiteral("湖心")},
                                                                          {2, QStringLiteral("PL-2"), QStringLiteral("流入部")}};
    for (const auto& [no, number, name] : districts) {
        // Set up before the click, because the click opens a modal dialog and does not return
        // until that is closed. The copy no = no is there because C++17 does not let a lambda
        // capture a structured binding by name.
        OnModal<All_AddData>([&, no = no](All_AddData* a) {
            a->imNumber1[0]->SetStoredValue(Value(no));
            QTest::mouseClick(a->Command1[0], Qt::LeftButton);
            if (a->isVisible()) a->done(QDialog::Rejected);  // refused: the step fails below, the build never hangs
        });
        if (!d.click(f->Command2)) return false;
        // The shared context has to show the new number after the dialog closes. This is where a
        // refused number comes to light, before any details are typed into another district's
        // fields.
        if (SurveyContext.調査地区 != no) return d.fail(d.currentStep(), QStringLiteral("district %1 was not added").arg(no));
        if (!d.chooseIndex(f->Cmb_Judan_Kubun, 0)) return false;
        // Chooses the first entry only when the box has no selection yet; an existing one is kept.
        if (f->Combo2->currentIndex() < 0 && !d.chooseIndex(f->Combo2, 0)) return false;
        d.typeBox(f->Text3, number);
        d.typeBox(f->Text4, name);
        // The coordinates are typed as text, one pair for district 1 and another for district 2.
        // The test on no has just two outcomes, so a third district would get the values of
        // district 2.
        d.typeBox(f->Text7, no == 1 ? QStringLiteral("42.9301") : QStringLiteral("42.9452"));
        d.typeBox(f->Text8, no == 1 ? QStringLiteral("141.1598") : QStringLiteral("141.1402"));
        d.typeBox(f->Txt_Konkyo, no == 1 ? QStringLiteral("湖の代表地点") : QStringLiteral("流入河川の影響を見る地点"));
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// Fills one list row per period, spring in row 1 and summer in row 2. Both seasons are used again
// by the rounds.
bool PlanktonPart::periods(StageMenu* genti)
{
    d.step(QStringLiteral("plankton periods"));
    auto* f = d.clickOpen<JikiItiran>(genti->Command1(2), QStringLiteral("Gyo_Tei_Ryo_JikiItiran"));
    if (!f) return false;
    const std::vector<std::pair<QString, QString>> periods = {{QStringLiteral("春季"), QStringLiteral("2026年5月")},
                                                               {QStringLiteral("夏季"), QStringLiteral("2026年8月")}};
    int row = 0;
    for (const auto& [season, when] : periods) {
        ++row;
        // Selecting the row comes first, since the boxes below the list are filled and saved for
        // the selected row.
        d.selectRow(f->SS_List, 1, row);
        if (!d.choose(f->Cmb_Kisetu, season)) return false;
        d.typeBox(f->Txt_Jiki, when);
        d.typeBox(f->Txt_Konkyo, QStringLiteral("循環期と成層期"));
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// Handles planned and unplanned rounds in one loop: an unplanned one is first added, and from then
// on both are found in the list, filled and saved the same way.
bool PlanktonPart::rounds(StageMenu* genti)
{
    d.step(QStringLiteral("plankton rounds"));
    auto* f = d.clickOpen<Ptn_G_Kai>(genti->Command1(3), QStringLiteral("Ptn_G_Kai"));
    if (!f) return false;
    for (const PlanktonRound& r : PlanktonRounds()) {
        if (!r.planned) {
            // As with the districts, the handler must be in place before the click that opens the
            // dialog. The round is captured by copy, the rest by reference.
            OnModal<All_AddData>([&, r](All_AddData* a) {
                // The district is found by its number stored as item data, so its position in the
                // box does not matter.
                a->Combo1[1]->setCurrentIndex(a->Combo1[1]->findData(static_cast<int>(r.district)));
                a->imNumber1[1]->SetStoredValue(Value(r.round));
                QTest::mouseClick(a->Command1[0], Qt::LeftButton);
                if (a->isVisible()) a->done(QDialog::Rejected);
            });
            if (!d.click(f->Command2)) return false;
        }
        // Looked up only after a possible addition, so that the row index fits the list as it now
        // stands. A refused addition also ends here: the handler closes the dialog and the round
        // is then not found.
        const int row = f->FindRow(r.district, r.round);
        if (row < 1) return d.fail(d.currentStep(), QStringLiteral("round %1-%2 is not listed").arg(r.district).arg(r.round));
        d.selectRow(f->SS_Kai, 3, row);
        if (!d.choose(f->Combo3, r.season)) return false;
        d.typeBox(f->imD_Tyosa[0], r.from);
        if (!r.to.isEmpty()) d.typeBox(f->imD_Tyosa[1], r.to);
        if (!r.timeFrom.isEmpty()) d.typeBox(f->imTime1[0], r.timeFrom);
        if (!r.timeTo.isEmpty()) d.typeBox(f->imTime1[1], r.timeTo);
        // The weather is chosen before the free text, which only a round with "その他" has: round 2-1
        // takes position 5 and then types 霧雨.
        if (!d.chooseIndex(f->Combo1, r.weather)) return false;
        if (!r.weatherOther.isEmpty()) d.typeBox(f->Text4, r.weatherOther);
        if (!r.airTemperature.isEmpty()) d.typeBox(f->ImNumber6, r.airTemperature);
        d.typeBox(f->imNumber2, r.level);
        // The array order decides the grid row, q + 1. For round 1-3 the empty oxygen value skips
        // row 3, while the chlorophyll value "0" is typed into row 4.
        const QString quality[] = {r.pH, r.temperature, r.oxygen, r.chlorophyll, r.transparency};
        for (int q = 0; q < 5; ++q)
            if (!quality[q].isEmpty()) d.typeCell(f->vaSpread1, 1, q + 1, quality[q]);
        // Uses the round number within the district, so round 2-1 reads 第1回調査, the same as round
        // 1-1.
        d.typeBox(f->Text1, QStringLiteral("第%1回調査").arg(r.round));
        int staffRow = 0;
        for (const auto& [role, name] : r.staff) {
            ++staffRow;
            // The role is set by position and the name by its text. The name choice is checked at
            // once, so a name missing from the list ends the step before the save.
            d.chooseComboCell(f->SS_Tanto, 1, staffRow, role);
            if (!d.chooseCellText(f->SS_Tanto, 2, staffRow, name)) return false;
        }
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// Enters the same three collections for each round the window lists, taking the rounds from the
// grid and not from PlanktonRounds(). The added round 1-3 is therefore covered as well.
bool PlanktonPart::collections(StageMenu* genti)
{
    d.step(QStringLiteral("plankton collections"));
    auto* f = d.clickOpen<Ptn_G_Hohou>(genti->Command1(4), QStringLiteral("Ptn_G_Hohou"));
    if (!f) return false;
    for (int row = 1; row <= f->SS_Kai->MaxRows(); ++row) {
        d.selectRow(f->SS_Kai, 3, row);
        int line = 0;
        for (const PlanktonCollection& c : Collections()) {
            ++line;
            d.chooseCell(f->vaSpread1, Ptn_G_Hohou::ColClass, line, c.kind);
            d.chooseCell(f->vaSpread1, Ptn_G_Hohou::ColMethod, line, c.method);
            d.typeCell(f->vaSpread1, Ptn_G_Hohou::ColEquipment, line, c.equipment);
            // Position 0 is a real choice, so the test is >= 0; only -1 leaves the cell unchosen.
            // The same holds for the layer.
            if (c.counting >= 0) d.chooseCell(f->vaSpread1, Ptn_G_Hohou::ColCounting, line, c.counting);
            if (c.layer >= 0) d.chooseCell(f->vaSpread1, Ptn_G_Hohou::ColLayer, line, c.layer);
            d.typeCell(f->vaSpread1, Ptn_G_Hohou::ColDepth, line, c.depth);
            d.typeCell(f->vaSpread1, Ptn_G_Hohou::ColVolume, line, c.volume);
        }
        // Saved once per round, before the next pass selects another row and the grid turns to
        // that round.
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// Looks up each collection, selects it and types its species from row 1 on, with one save per
// collection.
bool PlanktonPart::results(StageMenu* genti)
{
    d.step(QStringLiteral("plankton results"));
    auto* f = d.clickOpen<Ptn_G_Kekka>(genti->Command1(5), QStringLiteral("Ptn_G_Kekka"));
    if (!f) return false;
    for (const PlanktonResult& r : PlanktonResults()) {
        // All three keys are needed, since each round has its own number 3: {1, 2, 3} is the net
        // haul of round 1-2. A result below 1 means that no row matches.
        const int unit = f->SS_Kasyo->FindRow({{Ptn_G_Kekka::UnitDistrict, r.district}, {Ptn_G_Kekka::UnitRound, r.round}, {Ptn_G_Kekka::UnitNumber, r.number}});
        if (unit < 1) return d.fail(d.currentStep(), QStringLiteral("collection %1-%2-%3 is not listed").arg(r.district).arg(r.round).arg(r.number));
        d.selectRow(f->SS_Kasyo, Ptn_G_Kekka::UnitDistrictNo, unit);
        int row = 0;
        for (const auto& [name, count, remark] : r.rows) {
            ++row;
            // The species columns come from Tei_G_Kekka, while the columns of the collection list
            // come from Ptn_G_Kekka.
            d.typeCell(f->vaSpread1, Tei_G_Kekka::ColName, row, name);
            d.typeCell(f->vaSpread1, Tei_G_Kekka::ColCount, row, count);
            if (!remark.isEmpty()) d.typeCell(f->vaSpread1, Tei_G_Kekka::ColRemarks, row, remark);
        }
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// Types two specimens into the register and saves them together. The cells are filled with plain
// text, including the district and the people, so the values must be kept in step with the earlier
// windows by hand.
bool PlanktonPart::specimens(StageMenu* genti)
{
    d.step(QStringLiteral("plankton specimens"));
    auto* f = d.clickOpen<Ptn_Hyo_Kanri>(genti->Command1(8), QStringLiteral("Ptn_Hyo_Kanri"));
    if (!f) return false;
    // Holds only what is given per specimen: number, district, method and form. Place, dates,
    // collector and identifier are the same for both and are written in the loop.
    const std::vector<std::tuple<QString, QString, QString, QString>> lines = {
        {QStringLiteral("PL-S001"), QStringLiteral("PL-1"), QStringLiteral("採水法・表層"), QStringLiteral("ホルマリン固定")},
        {QStringLiteral("PL-S002"), QStringLiteral("PL-1"), QStringLiteral("ネット法（鉛直曳き）・0-10m"), QStringLiteral("ホルマリン固定")}};
    int row = 0;
    for (const auto& [number, district, method, form] : lines) {
        ++row;
        d.typeCell(f->SS1, Ptn_Hyo_Kanri::ColSpecimen, row, number);
        d.typeCell(f->SS1, Ptn_Hyo_Kanri::ColDistrict, row, district);
        d.typeCell(f->SS1, Ptn_Hyo_Kanri::ColMethod, row, method);
        d.typeCell(f->SS1, Ptn_Hyo_Kanri::ColPlace, row, QStringLiteral("豊平峡ダム湖"));
        d.typeCell(f->SS1, Ptn_Hyo_Kanri::ColDate1, row, QStringLiteral("2026/05/21"));
        d.typeCell(f->SS1, Ptn_Hyo_Kanri::ColCollector, row, QStringLiteral("水野澄子"));
        d.typeCell(f->SS1, Ptn_Hyo_Kanri::ColIdentifier, row, QStringLiteral("湖山渉"));
        d.typeCell(f->SS1, Ptn_Hyo_Kanri::ColIdentDate1, row, QStringLiteral("2026/06/15"));
        d.typeCell(f->SS1, Ptn_Hyo_Kanri::ColForm, row, form);
    }
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

}  // namespace

// Plankton is surveyed in reservoirs only: the river edition has no plankton project.
bool BuildPlanktonSample(SampleBuilder& b) { return !b.dam() || PlanktonPart(b).build(); }

}  // namespace fendle::test
