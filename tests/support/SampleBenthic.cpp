// The benthic-animal project of the sample survey (group 2), entered through
// the program's windows as a surveyor enters it, in either edition.
//
// River edition: "石狩川底生動物調査" (石狩川, 2026); target river 石狩川 with
// two sections, two planned methods, two staff members; periods 1 春季 and
// 2 秋季; districts 1 "B-1" 石狩大橋 (中流区間) and 2 "B-2" 河口 (下流区間,
// tidal); rounds 1-1, 1-2 and 2-1 with dates, weather, water, waterside
// shares and staff (round 1-2: six 調査担当者 of the project's six staff);
// spot 1 of each round with quadrat collections (1 and 2 in round 1-1, 1 to
// 5 in round 1-2) and qualitative collections (早瀬, 淵; round 1-2 also a 淵
// present but not collected, with a reason as long as the form takes, 60
// bytes); results naming benthic
// species of the catalog in every unit, among them the important マシジミ
// and カワシンジュガイ and the aliens アメリカザリガニ, サカマキガイ and
// タイワンシジミ. The important-species register is filled by "自動取得" from
// the results, the taxon register by typing two lines. The species-name
// check resolves every name.
//
// Dam edition: "豊平峡ダム底生動物調査" (豊平峡ダム, 2026); district 1 "L-1"
// 湖心 of sheet 1-1 (a lake district: lake periods 夏季 and 秋季, rounds 1-1
// and 1-2 with their water-temperature profile and sediment, fixed-point
// collections by grab and a qualitative collection of 湖岸部（植生あり）) and
// district 2 "R-1" 流入河川 of sheet 1-2 (a river-type district: period 夏季,
// as the lake's first period, so every 調査回 stands for one season; round
// 2-1, a quadrat and a qualitative collection); results in both kinds of
// district, both registers.
//
// As a surveyor does, some measurements are left empty and some measured as
// 0: river edition round 2-1 without 電気伝導度 and its quadrat not weighed
// (湿重量 empty), round 1-2 without a start time (its duration unknown),
// quadrat 2 of round 1-1 with a flow of 0 and no depth; dam edition lake
// round 1-2 without transparency, with an oxidised layer of 0 mm and its
// grab sample not weighed, the river-type round 2-1's quadrat with a flow
// of 0 and no depth.

#include "support/SampleBuilder.h"

#include "entry/benthic/BenthicResultForm.h"
#include "entry/benthic/BenthicRoundForm.h"
#include "entry/benthic/BenthicSpecimenRegister.h"
#include "entry/benthic/CategoryForm.h"
#include "entry/benthic/DistrictForm.h"
#include "entry/benthic/MethodSheet.h"
#include "entry/common/StageMenu.h"
#include "entry/fish/FishPeriodForm.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/SharedState.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/NumberDialog.h"
#include "projects/RiverSections.h"
#include "projects/StaffLists.h"
#include "projects/SurveyPeriods.h"
#include "projects/TargetRivers.h"
#include "support/ModalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace fendle::test {

namespace {

// One survey district as districts() types it. The value no goes into the add dialog, and rounds,
// spots and results refer to the district by it. The text in number reappears in the method table
// and the two registers, so a change here has to be made there too.
struct BenthicDistrict {
    int32_t no;
    // Steers a dam record twice: it picks the sheet in districts(), and the later steps use the
    // same flag on rounds, spots and results to choose which chain enters them. All records of one
    // district must therefore agree on it.
    bool lake;  // dam edition: sheet 1-1
    QString number, name, area;  // area: the section (river edition) or the dam-lake area
    QString from, to;
    bool tidal;
};

// One survey round, found on the form by its district and round pair. An empty timeFrom, water or
// measure leaves that box untouched, while date and timeTo are typed without such a test and so
// need a value.
struct BenthicRound {
    int32_t district, round;
    bool lake;
    QString season, date, timeFrom, timeTo;
    int weather;  // position in the weather list
    QString water, measure;  // 水温; 電気伝導度 (river edition) or 気温 (dam edition)
};

// A quadrat or fixed-point collection of a spot; its wet weight and a river
// quadrat's flow and depth (empty: not measured, left empty on the form).
struct BenthicCollection {
    int32_t no;
    int place;   // river: 調査箇所 position; lake: method position
    QString weight;
    // A row that gives just a weight gets both defaults. Writing {} for depth in a row replaces
    // the default with an empty string instead of keeping it, so {2, 1, "388.0", "0", {}} means
    // flow 0 and no depth. Lake rows carry the defaults too, but spots() does not type them.
    QString speed = QStringLiteral("45.0"), depth = QStringLiteral("25.0");
};

// A qualitative collection: river category and detail positions (淡水域), or
// the lake category position.
struct BenthicQualitative {
    // Both are zero-based positions in the cell's list. The detail is chosen only where the form
    // has a detail column, so in lake rows it is a filler 0.
    int category, detail;
    // Typed only when reason is empty; a category that was not collected has no area to enter.
    QString area;
    QString reason = {};  // not empty: present but not collected, for this reason
};

// Everything entered for one spot. The spot number is not stored because spots() and results()
// both work with spot 1. Either vector may be empty: lake round 1-2 has one collection and no
// qualitative row.
struct BenthicSpot {
    int32_t district, round;
    bool lake;
    std::vector<BenthicCollection> collections;
    std::vector<BenthicQualitative> qualitative;
};

struct BenthicSpecies {
    QString name, count, remark;
};

// The species of one unit: kind 1 keyed by category code, 2/3 by number.
struct BenthicResult {
    // Together with spot 1, the fields district, round, kind and key must identify a unit that the
    // spots step has already saved, otherwise results() stops with an error.
    int32_t district, round;
    bool lake;
    int kind;
    int32_t key;
    std::vector<BenthicSpecies> rows;
};

// The project's staff: the dam edition's first two, the river edition's six.
std::vector<std::pair<QString, QString>> BenthicStaff(bool dam)
{
    // The order matters. Entries 0 and 1 serve as collector and identifier in the registers, and
    // fillStaff() takes members from the front.
    std::vector<std::pair<QString, QString>> staff = {
        {QStringLiteral("川瀬純一"), QStringLiteral("北海道水生生物研究所")},
        {QStringLiteral("石原美咲"), QStringLiteral("石狩環境コンサルタント")},
        {QStringLiteral("沢口健太"), QStringLiteral("北海道水生生物研究所")},
        {QStringLiteral("岸本陽子"), QStringLiteral("石狩環境コンサルタント")},
        {QStringLiteral("瀬川大輔"), QStringLiteral("北海道水生生物研究所")},
        {QStringLiteral("淵上早苗"), QStringLiteral("石狩環境コンサルタント")},
    };
    // Two is the smallest size that works: both registers read entries 0 and 1, and a first round
    // fills two staff rows.
    if (dam) staff.resize(2);
    return staff;
}

// The districts in the order they are added. Each area is chosen by its text from a list on the
// district form, and in the river edition these texts are the section names typed in plan(), so
// the two places must stay spelled alike.
std::vector<BenthicDistrict> Districts(bool dam)
{
    if (dam)
        return {{1, true, QStringLiteral("L-1"), QStringLiteral("湖心"), QStringLiteral("ダム湖"), QStringLiteral("0.5"), QStringLiteral("0.6"), false},
                {2, false, QStringLiteral("R-1"), QStringLiteral("流入河川"), QStringLiteral("流入河川"), QStringLiteral("3.0"), QStringLiteral("3.2"),
                 false}};
    // The distances fit the sections set up in plan(): 30.0 to 31.0 lies in the section from 30 to
    // 100, and 1.0 to 2.0 in the one from 0 to 30.
    return {{1, false, QStringLiteral("B-1"), QStringLiteral("石狩大橋"), QStringLiteral("中流区間"), QStringLiteral("30.0"), QStringLiteral("31.0"),
             false},
            {2, false, QStringLiteral("B-2"), QStringLiteral("河口"), QStringLiteral("下流区間"), QStringLiteral("1.0"), QStringLiteral("2.0"), true}};
}

// The rounds of one edition, lake and river-type mixed; rounds() filters them by the lake flag.
// Each season must be among the periods entered for the same chain, because it is chosen by its
// text.
std::vector<BenthicRound> Rounds(bool dam)
{
    if (dam)
        return {{1, 1, true, QStringLiteral("夏季"), QStringLiteral("2026/07/14"), QStringLiteral("09:00"), QStringLiteral("14:00"), 1,
                 QStringLiteral("21.5"), QStringLiteral("24.0")},
                {1, 2, true, QStringLiteral("秋季"), QStringLiteral("2026/10/06"), {}, QStringLiteral("13:30"), 2, QStringLiteral("12.0"),
                 QStringLiteral("10.5")},
                {2, 1, false, QStringLiteral("夏季"), QStringLiteral("2026/07/15"), QStringLiteral("10:00"), QStringLiteral("12:30"), 1,
                 QStringLiteral("8.5"), QStringLiteral("15.0")}};
    return {{1, 1, false, QStringLiteral("春季"), QStringLiteral("2026/05/19"), QStringLiteral("09:30"), QStringLiteral("12:00"), 1,
             QStringLiteral("9.5"), QStringLiteral("120.5")},
            {1, 2, false, QStringLiteral("秋季"), QStringLiteral("2026/10/07"), {}, QStringLiteral("11:30"), 2, QStringLiteral("11.0"),
             QStringLiteral("135.0")},
            // The conductivity meter failed at the river mouth: no 電気伝導度.
            {2, 1, false, QStringLiteral("春季"), QStringLiteral("2026/05/20"), QStringLiteral("13:00"), QStringLiteral("15:00"), 1,
             QStringLiteral("10.5"), {}}};
}

// One spot for each entry of Rounds(). The collection numbers given here are what the results of
// kinds 2 and 3 use as their key, so removing a collection can leave a result without its unit.
std::vector<BenthicSpot> BenthicSpots(bool dam)
{
    if (dam)
        return {{1, 1, true, {{1, 0, QStringLiteral("152.5")}, {2, 1, QStringLiteral("98.0")}}, {{1, 0, QStringLiteral("2.0")}}},
                // The grab sample of round 1-2 was not weighed.
                {1, 2, true, {{1, 0, {}}}, {}},
                // The inflowing river's quadrat in still water (flow 0) without a depth.
                {2, 1, false, {{1, 1, QStringLiteral("310.0"), QStringLiteral("0"), {}}}, {{0, 0, QStringLiteral("1.5")}}}};
    // Quadrat 2 of round 1-1 in still water (flow 0), its depth not measured.
    return {{1, 1, false, {{1, 1, QStringLiteral("420.5")}, {2, 1, QStringLiteral("388.0"), QStringLiteral("0"), {}}},
             {{0, 0, QStringLiteral("1.0")}, {1, 1, QStringLiteral("0.8")}}},
            {1, 2, false,
             {{1, 1, QStringLiteral("255.0")}, {2, 1, QStringLiteral("240.5")}, {3, 1, QStringLiteral("198.0")}, {4, 1, QStringLiteral("176.5")},
              {5, 1, QStringLiteral("150.0")}},
             {{0, 0, QStringLiteral("1.0")},
              {1, 0, {}, QStringLiteral("増水で淵が深く流れも速いため、安全を考えて採集を見合わせた。")}}},
            // The river mouth's quadrat was not weighed.
            {2, 1, false, {{1, 1, {}}}, {{1, 1, QStringLiteral("0.5")}}}};
}

// Species rows by unit. Not every unit has an entry: quadrats 2 to 5 of river round 1-2 are left
// without species. At least one row must be a species that the important-species register fetches,
// since importantRegister() fails when it gets nothing.
std::vector<BenthicResult> BenthicResults(bool dam)
{
    using S = BenthicSpecies;
    if (dam)
        return {{1, 1, true, 3, 1, {S{QStringLiteral("オオユスリカ"), QStringLiteral("30"), {}}, S{QStringLiteral("セスジユスリカ"), QStringLiteral("12"), {}}}},
                {1, 1, true, 3, 2, {S{QStringLiteral("オオユスリカ"), QStringLiteral("18"), {}}, S{QStringLiteral("サカマキガイ"), QStringLiteral("2"), {}}}},
                {1, 1, true, 1, 2,
                 {S{QStringLiteral("サカマキガイ"), QStringLiteral("6"), QStringLiteral("水草帯")}, S{QStringLiteral("カワニナ"), QStringLiteral("4"), {}},
                  S{QStringLiteral("タイワンシジミ"), QStringLiteral("2"), {}}}},
                {1, 2, true, 3, 1, {S{QStringLiteral("オオユスリカ"), QStringLiteral("9"), {}}}},
                {2, 1, false, 1, 1010,
                 {S{QStringLiteral("シロハラコカゲロウ"), QStringLiteral("15"), {}}, S{QStringLiteral("カワシンジュガイ"), QStringLiteral("1"), QStringLiteral("殻長65mm")}}},
                {2, 1, false, 2, 1, {S{QStringLiteral("ヒゲナガカワトビケラ"), QStringLiteral("4"), {}}, S{QStringLiteral("モンカゲロウ"), QStringLiteral("3"), {}}}}};
    return {{1, 1, false, 1, 1010,
             {S{QStringLiteral("シロハラコカゲロウ"), QStringLiteral("25"), {}}, S{QStringLiteral("ヒゲナガカワトビケラ"), QStringLiteral("8"), {}},
              S{QStringLiteral("ゲンジボタル"), QStringLiteral("2"), QStringLiteral("幼虫")}}},
            {1, 1, false, 1, 2010,
             {S{QStringLiteral("カワニナ"), QStringLiteral("14"), {}}, S{QStringLiteral("マシジミ"), QStringLiteral("3"), {}},
              S{QStringLiteral("アメリカザリガニ"), QStringLiteral("1"), QStringLiteral("淵の岸寄り")}}},
            {1, 1, false, 2, 1,
             {S{QStringLiteral("シロハラコカゲロウ"), QStringLiteral("40"), {}}, S{QStringLiteral("ウルマーシマトビケラ"), QStringLiteral("12"), {}},
              S{QStringLiteral("オオユスリカ"), QStringLiteral("5"), {}}}},
            {1, 1, false, 2, 2, {S{QStringLiteral("モンカゲロウ"), QStringLiteral("6"), {}}, S{QStringLiteral("ウルマーシマトビケラ"), QStringLiteral("9"), {}}}},
            {1, 2, false, 1, 1010,
             {S{QStringLiteral("ヒゲナガカワトビケラ"), QStringLiteral("5"), {}}, S{QStringLiteral("カワシンジュガイ"), QStringLiteral("1"), QStringLiteral("殻長72mm")}}},
            {1, 2, false, 2, 1, {S{QStringLiteral("シロハラコカゲロウ"), QStringLiteral("18"), {}}, S{QStringLiteral("サカマキガイ"), QStringLiteral("4"), {}}}},
            {2, 1, false, 1, 2010, {S{QStringLiteral("タイワンシジミ"), QStringLiteral("7"), {}}, S{QStringLiteral("セスジユスリカ"), QStringLiteral("20"), {}}}},
            {2, 1, false, 2, 1, {S{QStringLiteral("オオユスリカ"), QStringLiteral("11"), {}}, S{QStringLiteral("カワニナ"), QStringLiteral("3"), {}}}}};
}

// Enters one sample project from its creation to the name check. The steps return false at the
// first failure they test for and otherwise end on d.ok(), which covers the many typing calls
// whose outcome is not tested one by one.
class BenthicPart {
public:
    // The builder and its driver are held by reference and must outlive this object. The edition
    // is read once here and stays fixed, so every step sees the same one.
    explicit BenthicPart(SampleBuilder& builder) : b(builder), d(builder.d), dam(builder.dam()) {}

    bool build();

private:
    bool plan();
    bool districts(StageMenu* genti);
    bool periods(StageMenu* genti, bool lake);
    bool rounds(StageMenu* genti, bool lake);
    bool spots(StageMenu* genti, bool lake);
    bool results(StageMenu* genti, bool lake);
    bool importantRegister(StageMenu* genti);
    bool taxonRegister(StageMenu* genti);
    void fillStaff(SpreadGrid* g, int rows);
    void fillStaffOfOneRole(SpreadGrid* g, int role);

    SampleBuilder& b;
    SampleDriver& d;
    const bool dam;
    // Filled by CreateProject() and then used to open the data menu, so it holds nothing useful
    // before that call.
    SampleProject p;
    // Set in build() before plan() runs; plan() opens its stage through it without a null test of
    // its own.
    All_Main* menu = nullptr;
};

// Runs the steps in the order the data depends on: project, plan, districts, then periods, rounds,
// spots and results, and finally the registers and the name check. A failed step ends the build at
// once, so nothing later runs on half-entered data.
bool BenthicPart::build()
{
    SampleProjectSpec spec;
    spec.group = 2;
    spec.subItem = 1;
    spec.name = dam ? QStringLiteral("豊平峡ダム底生動物調査") : QStringLiteral("石狩川底生動物調査");
    if (!b.CreateProject(spec, p)) return false;
    menu = b.OpenDataMenu(p);
    if (!menu) return false;
    if (!plan()) return false;
    // The field-survey stage window has a different name in each edition, and the same window then
    // serves all the steps up to the registers.
    StageMenu* genti = b.OpenStage(menu, 3, dam ? QStringLiteral("Tei_M_Genti2") : QStringLiteral("Tei_M_Genti"));
    if (!genti) return false;
    if (!districts(genti)) return false;
    // The dam edition's sheet 1-1 chain (lake districts), then the river-type chain.
    if (dam && !(periods(genti, true) && rounds(genti, true) && spots(genti, true) && results(genti, true))) return false;
    // This chain runs in both editions. The && keeps the order and stops at the first false:
    // rounds choose among the saved periods, spots belong to rounds, and results look for the
    // units that the spots created.
    if (!(periods(genti, false) && rounds(genti, false) && spots(genti, false) && results(genti, false))) return false;
    // The registers come after both chains because the important-species one is fetched from the
    // saved results, including those of the dam edition's river-type district.
    if (!importantRegister(genti) || !taxonRegister(genti)) return false;
    d.closeWindow(genti);
    return b.RunNameCheck();
}

// Fills the planning stage: target river, sections (river edition only), methods and staff. It has
// to come first because the districts choose a section by name and the rounds choose staff by
// name.
bool BenthicPart::plan()
{
    StageMenu* keikaku = b.OpenStage(menu, 1, QStringLiteral("Tei_M_Keikaku"));
    if (!keikaku) return false;

    d.step(QStringLiteral("benthic target rivers"));
    auto* rivers = d.clickOpen<TTaisyoksn>(keikaku->Command1(0), QStringLiteral("TTaisyoksn"));
    if (!rivers) return false;
    d.selectRow(rivers->SS1, 1, 1);
    // An exact match keeps a longer river name that merely contains this one from being taken. An
    // empty result is turned into a failure before first() is called on it.
    const auto found = rivers->Lst_Kasen->findItems(QStringLiteral("石狩川"), Qt::MatchExactly);
    if (found.isEmpty()) return d.fail(d.currentStep(), QStringLiteral("no river 石狩川"));
    rivers->Lst_Kasen->setCurrentItem(found.first());
    // Selects by the item's data value, not by its position, so the order of the list does not
    // matter.
    rivers->Cmb_KKubun->setCurrentIndex(rivers->Cmb_KKubun->findData(1));
    // Only the river edition has these four boxes filled. The last two, 0 and 100, span the same
    // range as the two sections entered next.
    if (!dam) {
        d.typeBox(rivers->ImN_RMen, QStringLiteral("14330"));
        d.typeBox(rivers->ImN_REn, QStringLiteral("268"));
        d.typeBox(rivers->ImN_SKukan, QStringLiteral("0"));
        d.typeBox(rivers->ImN_EKukan, QStringLiteral("100"));
    }
    if (!d.save(rivers->Command1[0])) return false;
    d.closeWindow(rivers);

    if (!dam) {
        d.step(QStringLiteral("benthic river sections"));
        auto* sections = d.clickOpen<GyomuKukan>(keikaku->Command1(2), QStringLiteral("GyomuKukan"));
        if (!sections) return false;
        // Two adjoining sections, 0 to 30 and 30 to 100, one to a row, meeting at 30 without a
        // gap. The names in column 4 are the ones Districts() uses as area.
        d.chooseCell(sections->vaSpread1, 1, 1, 0);
        d.typeCell(sections->vaSpread1, 2, 1, QStringLiteral("0"));
        d.typeCell(sections->vaSpread1, 3, 1, QStringLiteral("30"));
        d.typeCell(sections->vaSpread1, 4, 1, QStringLiteral("下流区間"));
        d.chooseCell(sections->vaSpread1, 1, 2, 0);
        d.typeCell(sections->vaSpread1, 2, 2, QStringLiteral("30"));
        d.typeCell(sections->vaSpread1, 3, 2, QStringLiteral("100"));
        d.typeCell(sections->vaSpread1, 4, 2, QStringLiteral("中流区間"));
        if (!d.save(sections->Command1[0])) return false;
        d.closeWindow(sections);
    }

    d.step(QStringLiteral("benthic methods"));
    auto* methods = d.clickOpen<Tei_CyosaHohou>(keikaku->Command1(4), QStringLiteral("Tei_CyosaHohou"));
    if (!methods) return false;
    // Plain text for the method table. The districts themselves are not entered until a later
    // step, so the numbers are repeated here by hand.
    const QString districtsText = dam ? QStringLiteral("L-1, R-1") : QStringLiteral("B-1, B-2");
    const std::vector<QStringList> rows = {
        {QStringLiteral("キックスイープ法"), QStringLiteral("D型フレームネット 目合0.5mm"), districtsText, QStringLiteral("全回")},
        {dam ? QStringLiteral("採泥法") : QStringLiteral("コドラート法"),
         dam ? QStringLiteral("エクマンバージ型採泥器 15cm") : QStringLiteral("サーバーネット 25cm×25cm"), districtsText, QStringLiteral("全回")}};
    int row = 0;
    // Grid rows count from 1 and list positions from 0, so row 1 takes entry 0 and row 2 entry 1.
    // The four texts go to columns 2 to 5, as c + 2 with c from 0 to 3.
    for (const QStringList& m : rows) {
        ++row;
        d.chooseComboCell(methods->vaSpread1, 1, row, row - 1);
        for (int c = 0; c < m.size(); ++c) d.typeCell(methods->vaSpread1, c + 2, row, m[c]);
    }
    if (!d.save(methods->Command1[0])) return false;
    d.closeWindow(methods);

    d.step(QStringLiteral("benthic staff"));
    auto* staff = d.clickOpen<All_K_Chosa>(keikaku->Command1(1), QStringLiteral("All_K_Chosa"));
    if (!staff) return false;
    row = 0;
    // One row for each member, in the order of BenthicStaff(). The rounds later look these names
    // up by text, so both must come from the same function.
    for (const auto& [name, affiliation] : BenthicStaff(dam)) {
        ++row;
        d.typeCell(staff->SS_Chosa, 1, row, name);
        d.typeCell(staff->SS_Chosa, 2, row, affiliation);
    }
    if (!d.save(staff->Command1[0])) return false;
    d.closeWindow(staff);
    d.closeWindow(keikaku);
    return d.ok();
}

// Adds the districts one after another through the add dialog, fills the fields of the kind of
// district at hand, and saves each before the next is added.
bool BenthicPart::districts(StageMenu* genti)
{
    d.step(QStringLiteral("benthic districts"));
    auto* f = d.clickOpen<Tei_G_Tiku>(genti->Command1(0), QStringLiteral("Tei_G_Tiku"));
    if (!f) return false;
    for (const BenthicDistrict& s : Districts(dam)) {
        // The handler has to be in place before the click on Command2, because the dialog is modal
        // and the click would otherwise wait on it. The district is captured by value, so the
        // handler has its own copy of the record.
        OnModal<All_AddData>([&, s](All_AddData* a) {
            a->imNumber1[0]->SetStoredValue(Value(s.no));
            QTest::mouseClick(a->Command1[0], Qt::LeftButton);
            if (a->isVisible()) a->done(QDialog::Rejected);  // refused: the step fails below, the build never hangs
        });
        if (!d.click(f->Command2)) return false;
        // Shared state tells which district is current. Checking it proves that the dialog
        // accepted the number; without the check, a refused number would let the fields below
        // overwrite another district.
        if (SurveyContext.調査地区 != s.no) return d.fail(d.currentStep(), QStringLiteral("district %1 was not added").arg(s.no));
        if (dam && !d.chooseIndex(f->Combo5, s.lake ? 0 : 1)) return false;  // 現地調査様式1-1 / 1-2
        if (!d.choose(f->Cmb_Judan_Kubun, s.area)) return false;
        // Takes the first entry only when the list is enabled and nothing is selected yet, so a
        // choice the form has already made is left alone.
        if (f->Combo2->isEnabled() && f->Combo2->currentIndex() < 0 && !d.chooseIndex(f->Combo2, 0)) return false;
        d.typeBox(f->Text3, s.number);
        d.typeBox(f->Text4, s.name);
        f->imNumber1[0]->SetStoredValue(Value(s.from.toDouble()));
        f->imNumber1[1]->SetStoredValue(Value(s.to.toDouble()));
        // The river-type and lake forms want different fields. The dam edition's district 2 goes
        // through the first branch like a river district, since it is the lake flag that decides
        // here and not the edition.
        if (!s.lake) {
            d.typeBox(f->ImNumber2, QStringLiteral("650"));
            // District B-2 is tidal and takes position 3 and the tidal check mark; B-1 and R-1
            // take position 1. A disabled list is skipped, not treated as a failure.
            if (f->Combo1->isEnabled() && !d.chooseIndex(f->Combo1, s.tidal ? 3 : 1)) return false;  // セグメント
            if (f->Combo4->isEnabled() && !d.chooseIndex(f->Combo4, 0)) return false;              // 河川形態
            if (s.tidal) f->Check2->setChecked(true);                                               // 感潮
        } else {
            d.typeBox(f->Text6, QStringLiteral("札幌市南区"));
            d.typeBox(f->Text7, QStringLiteral("42.9350"));
            d.typeBox(f->Text8, QStringLiteral("141.1280"));
        }
        d.typeBox(f->Txt_Konkyo, QStringLiteral("前回調査からの継続地区"));
        d.typeBox(f->Txt_Tokutyo, s.lake ? QStringLiteral("水深が大きく湖底は泥") : QStringLiteral("瀬と淵が連続し礫底"));
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// Enters the survey periods of one chain, a row for each season. In the dam edition it is called
// twice, once for each kind of district, and each call opens its own window.
bool BenthicPart::periods(StageMenu* genti, bool lake)
{
    d.step(lake ? QStringLiteral("benthic lake periods") : QStringLiteral("benthic periods"));
    // The two windows are different classes, so both are cast to their common base to share one
    // pointer. A window that failed to open stays null through the cast and is caught by the test
    // below.
    FormStackWindow* w = lake ? static_cast<FormStackWindow*>(d.clickOpen<Gyo_JikiItiran_Dam>(genti->Command1(13), QStringLiteral("Gyo_JikiItiran_Dam")))
                              : static_cast<FormStackWindow*>(d.clickOpen<JikiItiran>(genti->Command1(12), QStringLiteral("Gyo_Tei_Ryo_JikiItiran")));
    if (!w) return false;
    std::vector<std::pair<QString, QString>> list;
    if (lake) list = {{QStringLiteral("夏季"), QStringLiteral("2026年7月")}, {QStringLiteral("秋季"), QStringLiteral("2026年10月")}};
    // The inflowing river's round 1 is the lake's round 1: one season a 調査回.
    else if (dam) list = {{QStringLiteral("夏季"), QStringLiteral("2026年7月")}};
    else list = {{QStringLiteral("春季"), QStringLiteral("2026年5月")}, {QStringLiteral("秋季"), QStringLiteral("2026年10月")}};
    // A generic lambda, because the two forms have members of the same names but are separate
    // types. Each period is saved before the next row is selected; row 1 takes the first season of
    // the list.
    auto fill = [&](auto* f) {
        int row = 0;
        for (const auto& [season, when] : list) {
            ++row;
            d.selectRow(f->SS_List, 1, row);
            if (!d.choose(f->Cmb_Kisetu, season)) return false;
            d.typeBox(f->Txt_Jiki, when);
            d.typeBox(f->Txt_Konkyo, lake ? QStringLiteral("成層期と循環期") : QStringLiteral("水生昆虫の羽化前"));
            if (!d.save(f->Command1[0])) return false;
        }
        return true;
    };
    // Casting back is valid because the same lake flag decided above which class was opened.
    const bool ok = lake ? fill(static_cast<Gyo_JikiItiran_Dam*>(w)) : fill(static_cast<JikiItiran*>(w));
    if (!ok) return false;
    d.closeWindow(w);
    return d.ok();
}

// Puts the first members into the round's staff grid, each in a different role: row 1 takes role
// position 0, row 2 position 1. With rows = 1 only the first member is entered; with 2 the loop
// breaks when it reaches the third.
void BenthicPart::fillStaff(SpreadGrid* g, int rows)
{
    int row = 0;
    for (const auto& [name, affiliation] : BenthicStaff(dam)) {
        if (++row > rows) break;
        d.chooseComboCell(g, 1, row, row - 1);
        if (!d.chooseCellText(g, 2, row, name)) return;
    }
}

// Every member of the project's staff in one role (its position in the role list).
void BenthicPart::fillStaffOfOneRole(SpreadGrid* g, int role)
{
    int row = 0;
    for (const auto& [name, affiliation] : BenthicStaff(dam)) {
        ++row;
        // The role stays the same on every row, unlike in fillStaff(), so the six river members
        // give six rows in one role.
        d.chooseComboCell(g, 1, row, role);
        if (!d.chooseCellText(g, 2, row, name)) return;
    }
}

// Fills in the rounds of one chain. No round is added here: each must already be listed by the
// form, which is why a missing row is a failure and not a reason to create one.
bool BenthicPart::rounds(StageMenu* genti, bool lake)
{
    d.step(lake ? QStringLiteral("benthic lake rounds") : QStringLiteral("benthic rounds"));
    Tei_G_Kai* f = lake ? d.clickOpen<Tei_G_Kai>(genti->Command1(14), QStringLiteral("Tei_G_Kai_Dam"))
                        : d.clickOpen<Tei_G_Kai>(genti->Command1(1), QStringLiteral("Tei_G_Kai"));
    if (!f) return false;
    for (const BenthicRound& r : Rounds(dam)) {
        // Each chain skips the other's rounds, as they belong to the other window.
        if (r.lake != lake) continue;
        const int row = f->FindRow(r.district, r.round);
        if (row < 1) return d.fail(d.currentStep(), QStringLiteral("round %1-%2 is not listed").arg(r.district).arg(r.round));
        d.selectRow(f->SS_Kai, 3, row);
        if (!d.choose(f->Combo3, r.season)) return false;
        // Start and end get the same date, so every sample round lasts one day.
        d.typeBox(f->imDate1[0], r.date);
        d.typeBox(f->imDate1[1], r.date);
        if (!r.timeFrom.isEmpty()) d.typeBox(f->imTime1[0], r.timeFrom);
        d.typeBox(f->imTime1[1], r.timeTo);
        if (!d.chooseIndex(f->Combo1, r.weather)) return false;
        // A measurement not taken is left empty.
        if (!r.water.isEmpty()) d.typeBox(f->ImNumber1, r.water);
        // The box depends on the edition, not on the lake flag: the dam edition's river-type round
        // 2-1 also puts its 15.0 into ImNumber6, while river round 1-1 puts 120.5 into ImNumber2.
        if (!r.measure.isEmpty()) d.typeBox(dam ? f->ImNumber6 : f->ImNumber2, r.measure);
        d.typeBox(f->Text1, lake ? QStringLiteral("湖面は穏やか、濁りなし") : QStringLiteral("平水時、濁りなし"));
        if (lake) {
            // Round 1-2 took no transparency, and found no oxidised layer (0 mm).
            d.typeBox(f->ImNumber3, r.round == 1 ? QStringLiteral("478.5") : QStringLiteral("471.0"));
            // Skipping the call leaves the box empty, which is different from typing "0" as is
            // done further down for ImNumber9; the sample needs both cases.
            if (r.round == 1) d.typeBox(f->ImNumber4, QStringLiteral("3.2"));
            d.typeBox(f->ImNumber5, QStringLiteral("42.0"));
            if (!d.chooseIndex(f->Combo6, 2)) return false;  // the particle-size entry
            d.typeBox(f->ImNumber7[0], QStringLiteral("0"));
            d.typeBox(f->ImNumber7[1], QStringLiteral("2"));
            d.typeBox(f->ImNumber9, r.round == 1 ? QStringLiteral("1.5") : QStringLiteral("0"));
            d.typeBox(f->Text7, QStringLiteral("黒褐色"));
            d.typeBox(f->Text8, QStringLiteral("なし"));
            d.typeBox(f->ImNumber10, QStringLiteral("6.5"));
            // The water-temperature profile: depth, temperature.
            const std::vector<std::pair<QString, QString>> profile = {
                {QStringLiteral("0.5"), r.water}, {QStringLiteral("10"), QStringLiteral("14.0")}, {QStringLiteral("30"), QStringLiteral("6.5")}};
            int pr = 0;
            // The first depth repeats the round's own water temperature so that the two agree:
            // round 1-1 gives 0.5 with 21.5, then 10 with 14.0 and 30 with 6.5.
            for (const auto& [depth, temp] : profile) {
                ++pr;
                d.typeCell(f->vaSpread1, 1, pr, depth);
                d.typeCell(f->vaSpread1, 2, pr, temp);
            }
        } else {
            // Waterside shares: 水際の状況101 (bare) and 105, with "+" for a trace.
            d.putCell(f->vaSpread2, 1, 1, QStringLiteral("70"));
            // With the 70 before it this makes 100; the "+" in column 9 is a trace mark and adds
            // no figure to the sum.
            d.putCell(f->vaSpread2, 5, 1, QStringLiteral("30"));
            d.putCell(f->vaSpread2, 9, 1, QStringLiteral("+"));
        }
        // Only river round 1-2 takes the whole staff. Elsewhere a first round gets two members and
        // a second round one, so dam round 1-2 has a single row.
        if (!dam && r.district == 1 && r.round == 2)
            fillStaffOfOneRole(f->SS_Tanto, 1);  // six 調査担当者
        else
            fillStaff(f->SS_Tanto, r.round == 1 ? 2 : 1);
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// Adds spot 1 to each round of the chain and fills its two tabs, quantitative collections first
// and qualitative ones second, then saves the spot as a whole.
bool BenthicPart::spots(StageMenu* genti, bool lake)
{
    d.step(lake ? QStringLiteral("benthic lake categories") : QStringLiteral("benthic categories"));
    Tei_G_Kasyo* f = lake ? d.clickOpen<Tei_G_Kasyo>(genti->Command1(15), QStringLiteral("Tei_G_Kasyo_Dam"))
                          : d.clickOpen<Tei_G_Kasyo>(genti->Command1(2), QStringLiteral("Tei_G_Kasyo"));
    if (!f) return false;
    // The grid columns are taken from the form because the lake and river variants lay them out
    // differently. A column number of 0 for water or detail means that this variant lacks the
    // column, as the tests below rely on.
    const auto& c = f->CC();
    const auto& k = f->QC();
    for (const BenthicSpot& s : BenthicSpots(dam)) {
        if (s.lake != lake) continue;
        OnModal<All_AddData>([&, s](All_AddData* a) {
            // District and round are picked by their data value, so it does not matter at which
            // position the dialog lists them.
            a->Combo1[2]->setCurrentIndex(a->Combo1[2]->findData(static_cast<int>(s.district)));
            a->Combo2->setCurrentIndex(a->Combo2->findData(static_cast<int>(s.round)));
            a->imNumber1[2]->SetStoredValue(Value(1));
            QTest::mouseClick(a->Command1[0], Qt::LeftButton);
            if (a->isVisible()) a->done(QDialog::Rejected);
        });
        if (!d.click(f->Command2)) return false;
        // Finding the new row is the proof that the dialog accepted the spot; the handler itself
        // reports nothing back.
        const int unit = f->FindRow(s.district, s.round, 1);
        if (unit < 1) return d.fail(d.currentStep(), QStringLiteral("spot %1-%2-1 was not added").arg(s.district).arg(s.round));
        // Selects the row only if adding the spot did not already make it the active one.
        if (f->SS_Kasyo->ActiveRow() != unit) d.selectRow(f->SS_Kasyo, 4, unit);
        SpreadGrid* g = f->vaSpread1;
        // The tab is brought to the front before its grid is typed into, so the input goes to a
        // visible grid.
        f->SSTab1->setCurrentIndex(0);
        int row = 0;
        for (const BenthicCollection& x : s.collections) {
            ++row;
            // In lake rows place is the position of the method; in river rows the same field fills
            // the c.place column further down.
            if (lake) d.chooseComboCell(g, c.method, row, x.place);
            d.typeCell(g, c.no, row, QString::number(x.no));
            // The sizes go into three adjacent columns starting at c.size. The first two agree
            // with the gear named in plan(): a 25 by 25 cm net for the river, a 15 cm grab for the
            // lake.
            const QStringList size = lake ? QStringList{QStringLiteral("15"), QStringLiteral("15"), QStringLiteral("2")}
                                          : QStringList{QStringLiteral("25"), QStringLiteral("25"), QStringLiteral("1")};
            for (int i = 0; i < 3; ++i) d.typeCell(g, c.size + i, row, size[i]);
            if (!lake) {
                d.chooseComboCell(g, c.water, row, 0);  // 淡水域
                d.chooseComboCell(g, c.bed, row, 1);    // 平瀬
                d.chooseComboCell(g, c.place, row, x.place);
                // The test is for an empty text, not for zero: a flow of "0" is typed as a
                // measurement, while an empty depth leaves its cell blank.
                if (!x.speed.isEmpty()) d.typeCell(g, c.speed, row, x.speed);
                d.chooseComboCell(g, c.material, row, 2);
                if (!x.depth.isEmpty()) d.typeCell(g, c.depth, row, x.depth);
            }
            if (!x.weight.isEmpty()) d.typeCell(g, c.weight, row, x.weight);
        }
        SpreadGrid* q = f->SS_Teisei;
        f->SSTab1->setCurrentIndex(1);
        row = 0;
        for (const BenthicQualitative& x : s.qualitative) {
            ++row;
            if (k.water) d.chooseComboCell(q, k.water, row, 0);  // 淡水域
            d.chooseComboCell(q, k.category, row, x.category);
            if (k.detail) d.chooseComboCell(q, k.detail, row, x.detail);
            d.putCell(q, k.exists, row, QStringLiteral("1"));
            // The second row of river round 1-2 comes here: present is 1, collected is 0, and the
            // reason is typed. The continue then skips the collected mark and the area that
            // follow.
            if (!x.reason.isEmpty()) {
                d.putCell(q, k.done, row, QStringLiteral("0"));
                d.typeCell(q, k.reason, row, x.reason);
                continue;
            }
            d.putCell(q, k.done, row, QStringLiteral("1"));
            d.typeCell(q, k.area, row, x.area);
        }
        // Returns to the first tab before saving, so each spot ends in the same view.
        f->SSTab1->setCurrentIndex(0);
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// Enters the species of every unit of the chain, saving after each unit. Units are selected in the
// list that the form builds from the saved spots and are not created here.
bool BenthicPart::results(StageMenu* genti, bool lake)
{
    d.step(lake ? QStringLiteral("benthic lake results") : QStringLiteral("benthic results"));
    using K = Tei_G_Kekka;
    K* f = lake ? d.clickOpen<K>(genti->Command1(16), QStringLiteral("Tei_G_Kekka_Dam")) : d.clickOpen<K>(genti->Command1(3), QStringLiteral("Tei_G_Kekka"));
    if (!f) return false;
    for (const BenthicResult& r : BenthicResults(dam)) {
        if (r.lake != lake) continue;
        int unit = 0;
        // Compares all five key columns, because round, kind and key repeat between districts:
        // kind 2 with key 1 occurs in rounds 1-1, 1-2 and 2-1. Rows count from 1, so a unit of 0
        // after the loop means that nothing matched.
        for (int u = 1; u <= f->SS_Kasyo->MaxRows(); ++u)
            if (f->SS_Kasyo->GetText(K::UnitDistrict, u).toInt() == r.district && f->SS_Kasyo->GetText(K::UnitRound, u).toInt() == r.round &&
                f->SS_Kasyo->GetText(K::UnitSpot, u).toInt() == 1 && f->SS_Kasyo->GetText(K::UnitKind, u).toInt() == r.kind &&
                f->SS_Kasyo->GetText(K::UnitKey, u).toInt() == r.key)
                unit = u;
        if (unit == 0)
            return d.fail(d.currentStep(), QStringLiteral("no unit %1-%2-1 kind %3 key %4").arg(r.district).arg(r.round).arg(r.kind).arg(r.key));
        d.selectRow(f->SS_Kasyo, K::UnitNumber, unit);
        int row = 0;
        for (const BenthicSpecies& x : r.rows) {
            ++row;
            d.typeCell(f->vaSpread1, K::ColName, row, x.name);
            d.typeCell(f->vaSpread1, K::ColCount, row, x.count);
            if (!x.remark.isEmpty()) d.typeCell(f->vaSpread1, K::ColRemarks, row, x.remark);
        }
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// Fetches the important species from the results and then completes each fetched row with specimen
// data. The species column is not typed, since the fetch supplies it.
bool BenthicPart::importantRegister(StageMenu* genti)
{
    d.step(QStringLiteral("benthic important-species register"));
    using R = Tei_Hyo_Kanri;
    auto* f = d.clickOpen<R>(genti->Command1(5), QStringLiteral("Tei_Hyo_Kanri"));
    if (!f) return false;
    if (!d.click(f->Command3)) return false;  // 自動取得
    if (!d.expectNoBoxes()) return false;
    // The last row of the grid is not counted as fetched and stays untouched: with MaxRows at 4,
    // rows 1 to 3 are completed.
    const int fetched = f->SS1->MaxRows() - 1;
    if (fetched < 1) return d.fail(d.currentStep(), QStringLiteral("nothing was fetched from the results"));
    // All fetched rows get this one district, whichever round they came from, and the date below
    // is the date of that district's first round.
    const QString district = dam ? QStringLiteral("R-1") : QStringLiteral("B-1");
    for (int row = 1; row <= fetched; ++row) {
        if (!dam) d.putCell(f->SS1, f->Col(R::FStorage), row, QStringLiteral("底-B%1").arg(row));
        // Padded to three digits, so row 7 becomes T-007.
        d.putCell(f->SS1, f->Col(R::FSpecimen), row, QStringLiteral("T-%1").arg(row, 3, 10, QLatin1Char('0')));
        d.putCell(f->SS1, f->Col(R::FDistrict), row, district);
        d.putCell(f->SS1, f->Col(R::FDate1), row, dam ? QStringLiteral("2026/07/15") : QStringLiteral("2026/05/19"));
        // Cycles through small counts that are never 0: rows 1, 2 and 3 give 2, 3 and 1.
        d.putCell(f->SS1, f->Col(R::FCount), row, QString::number(row % 3 + 1));
        d.putCell(f->SS1, f->Col(R::FCollector), row, BenthicStaff(dam)[0].first);
        d.putCell(f->SS1, f->Col(R::FIdentifier), row, BenthicStaff(dam)[1].first);
        if (!dam) d.putCell(f->SS1, f->Col(R::FIdentDate1), row, QStringLiteral("2026/07/10"));
    }
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

// Types two taxon lines by hand into the second register, which is opened under another name but
// with the same class and columns as the important-species one.
bool BenthicPart::taxonRegister(StageMenu* genti)
{
    d.step(QStringLiteral("benthic specimen register"));
    using R = Tei_Hyo_Kanri;
    auto* f = d.clickOpen<R>(genti->Command1(8), QStringLiteral("Tei_Hyo_Kanri2"));
    if (!f) return false;
    struct Line {
        QString taxon, district, date, count;
    };
    // Each date is the date of round 1 in the district on the same line, so it has to be changed
    // together with Rounds().
    const std::vector<Line> lines =
        dam ? std::vector<Line>{{QStringLiteral("ユスリカ科"), QStringLiteral("L-1"), QStringLiteral("2026/07/14"), QStringLiteral("25")},
                                {QStringLiteral("カゲロウ目"), QStringLiteral("R-1"), QStringLiteral("2026/07/15"), QStringLiteral("12")}}
            : std::vector<Line>{{QStringLiteral("カゲロウ目"), QStringLiteral("B-1"), QStringLiteral("2026/05/19"), QStringLiteral("30")},
                                {QStringLiteral("トビケラ目"), QStringLiteral("B-2"), QStringLiteral("2026/05/20"), QStringLiteral("14")}};
    int row = 0;
    for (const Line& l : lines) {
        ++row;
        if (!dam) d.putCell(f->SS1, f->Col(R::FStorage), row, QStringLiteral("底-T%1").arg(row));
        d.putCell(f->SS1, f->Col(R::FSpecimen), row, QStringLiteral("S-%1").arg(row, 3, 10, QLatin1Char('0')));
        d.putCell(f->SS1, f->Col(R::FName), row, l.taxon);
        // The district must be set before the environment, because the environment list is read
        // for this row once the district is known.
        d.putCell(f->SS1, f->Col(R::FDistrict), row, l.district);
        // The district's environment list: the first entry.
        const QStringList environments = f->SS1->ComboListAt(f->Col(R::FEnvironment), row);
        // Guards the first() call below, which must not be made on an empty list, and names the
        // district that caused it.
        if (environments.isEmpty()) return d.fail(d.currentStep(), QStringLiteral("district %1 offers no environment").arg(l.district));
        d.putCell(f->SS1, f->Col(R::FEnvironment), row, environments.first());
        d.putCell(f->SS1, f->Col(R::FDate1), row, l.date);
        d.putCell(f->SS1, f->Col(R::FCount), row, l.count);
        // Collector and identifier are the reverse of the important-species register: here member
        // 1 collects and member 0 identifies.
        d.putCell(f->SS1, f->Col(R::FCollector), row, BenthicStaff(dam)[1].first);
        d.putCell(f->SS1, f->Col(R::FIdentifier), row, BenthicStaff(dam)[0].first);
    }
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

}  // namespace

// The one name visible outside this file. The temporary part lives until build() returns, and
// false means that some step did not complete.
bool BuildBenthicSample(SampleBuilder& b) { return BenthicPart(b).build(); }

}  // namespace fendle::test
