// The bird project of the sample survey, entered through the program's
// windows as a surveyor enters it, in either edition.
//
// River edition: "石狩川鳥類調査" (石狩川 system, 2026); target river 石狩川
// with one section (中流区間), two staff members; periods 1 繁殖期 and
// 2 越冬期; one survey spot per census method:
//   1 "S-1" スポットセンサス法 (bank 左岸, 10.0-12.0 km, marks 流水 30, 砂地 +),
//   2 "C-1" 集団分布地調査 (集団繁殖地 and その他 "休息地", main species サギ類),
//   3 "B-1" 船上センサス法, 4 "P-1" 定点センサス法, 5 "L-1" ラインセンサス法,
//   6 "N-1" 任意観察;
// the tributary 豊平川 (河川区分 2) with its section 下流区間 and spot
//   7 "T-1" スポットセンサス法 (3.0-5.0 km), whose round marks tie
//   (流水 5 and 砂地 5, 広葉樹林 2 and 針葉樹林 2, 人工構造物 "+");
// a third period 秋の渡り期 (river); round 1 of every spot, rounds 2 and 3
// (river) of spot 1, each with dates, times, weather, wind force, marks and
// staff (round 1-1 with a change reason, round 2-1 with weather "その他" and
// the wind calm, 風力 0; round 3-1 with no wind force observed, left empty).
// At S-1 カワセミ counts 2, 7 and 5 in the three periods, ハクセキレイ 4 and
// 6 in rounds 1 and 2, and カワウ is seen there as well as from the boat (B-1).
//
// Dam edition: "豊平峡ダム鳥類調査" (豊平峡ダム, 2026); periods as above;
// districts 1 "D-1" ダム湖, 2 "D-2" ダム湖以外 (marks), 3 "D-3" 集団分布地
// (distances, position, tidal flat, usage); round 1 of each and round 2 of
// district 2; spots 1-1-1 スポットセンサス法, 1-1-2 船上センサス法 on the lake
// surface at night, 2-1-1 定点センサス法 with wind "その他", 3-1-1
// 集団分布地調査 and 2-2-1 ラインセンサス法, each with weather and staff, a
// temperature at each but 3-1-1 (none taken, left empty), 0℃ at 1-1-2.
//
// Results of both editions, entered in the result form unit by unit: shipped
// catalog names, among them the important species ハヤブサ, オオタカ, ミサゴ
// and コアジサシ and the alien ガビチョウ and ソウシチョウ, with counts, marks,
// breeding behaviour, nests (colony units), places and positions (dam units);
// birds seen while moving (rounds of both seasons), the census equipment,
// two hunting and protection areas and, in the dam edition, their map; two
// colonies, each with two field-survey years, and in the river edition the
// map of the important species and colonies.

#include "support/SampleBuilder.h"

#include "entry/birds/BirdColonyForm.h"
#include "entry/birds/BirdDistrictForm.h"
#include "entry/birds/BirdEquipmentSheet.h"
#include "entry/birds/BirdHuntingSheet.h"
#include "entry/birds/BirdMarkGrid.h"
#include "entry/birds/BirdResultForm.h"
#include "entry/birds/BirdRoundForm.h"
#include "entry/birds/BirdSpotForm.h"
#include "entry/common/StageMenu.h"
#include "entry/common/SurveyStaff.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/SharedState.h"
#include "platform/ui/FieldEdits.h"
#include "projects/ConfirmationSheets.h"
#include "projects/LocationMaps.h"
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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace fendle::test {

namespace {

// One survey district as it will be typed into the district form. The first four members are given
// for each entry, and the ones with defaults can be left off the end of a brace list, so a new
// optional member belongs at the end. The numbers stay as text because they are typed into boxes.
struct BirdDistrictSpec {
    int32_t no;
    QString number;
    int choice;  // river: census method position; dam: area position
    QString name;
    QString section = QString();  // river: the section's text; empty: the first listed
    // Typed only when the form has its distance boxes enabled. The default 10.0 to 12.0 lies
    // within the 0 to 100 entered for the first river; a spot on the tributary, entered as 0 to
    // 20, has to bring its own values, as T-1 does with 3.0 and 5.0.
    QString from = QStringLiteral("10.0"), to = QStringLiteral("12.0");
};

// One survey spot of the dam edition, keyed by district, round and spot number. The method
// position also decides the extra fields in spots(): 2 adds the lake surface and the night mark, 3
// adds a free wind text. The date serves as both start and end.
struct BirdSpotSpec {
    int32_t district, round, spot;
    int method;  // position in the method list
    QString date;
};

// The table that districts() enters and from which BirdRounds() derives its list, so a district
// added here must also get a round that the round form lists. The choice is a zero-based list
// position whose meaning changes with the edition, so the two tables can't share rows.
std::vector<BirdDistrictSpec> BirdDistricts(bool dam)
{
    if (dam)
        return {{1, QStringLiteral("D-1"), 0, QStringLiteral("湖心部")},
                {2, QStringLiteral("D-2"), 1, QStringLiteral("流入部")},
                {3, QStringLiteral("D-3"), 2, QString()}};
    return {{1, QStringLiteral("S-1"), 0, QStringLiteral("石狩大橋")}, {2, QStringLiteral("C-1"), 1, QString()},
            {3, QStringLiteral("B-1"), 2, QStringLiteral("河口")},      {4, QStringLiteral("P-1"), 3, QStringLiteral("当別川合流点")},
            {5, QStringLiteral("L-1"), 4, QStringLiteral("右岸堤防")},  {6, QStringLiteral("N-1"), 5, QStringLiteral("河川敷")},
            {7, QStringLiteral("T-1"), 0, QStringLiteral("豊平橋"), QStringLiteral("下流区間"), QStringLiteral("3.0"), QStringLiteral("5.0")}};
}

// Rounds stored: every district's round 1, and round 2 of one district.
std::vector<std::pair<int32_t, int32_t>> BirdRounds(bool dam)
{
    // Dam: 1-1, 2-1, 3-1, then 2-2. River: 1-1 to 7-1, then 1-2 and 1-3. The units in
    // BirdResults() name these same rounds, so the two tables have to change together.
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const BirdDistrictSpec& s : BirdDistricts(dam)) out.push_back({s.no, 1});
    // The dam's second round belongs to district 2 because spot 2-2-1 is entered under it; the
    // river's belongs to spot 1, which gets the later rounds.
    out.push_back({dam ? 2 : 1, 2});
    if (!dam) out.push_back({1, 3});  // the third period (river)
    return out;
}

// The dam's spots, each under a district and round that BirdRounds(true) also lists, since the add
// dialog picks both from its lists. The dates follow the seasons of the rounds: June for round 1,
// January for round 2. BirdResults(true) has one unit for each of these five keys.
std::vector<BirdSpotSpec> BirdSpots()
{
    return {{1, 1, 1, 0, QStringLiteral("2026/06/10")}, {1, 1, 2, 2, QStringLiteral("2026/06/10")}, {2, 1, 1, 3, QStringLiteral("2026/06/11")},
            {3, 1, 1, 1, QStringLiteral("2026/06/12")}, {2, 2, 1, 4, QStringLiteral("2027/01/20")}};
}

// Name and affiliation, in the order in which plan() types them. fillStaff() refers to members by
// list position and not by name, so positions 0 and 1 are the ones this table provides for;
// reordering or shortening it affects the rounds and spots as well.
const std::vector<std::pair<QString, QString>>& BirdStaff()
{
    static const std::vector<std::pair<QString, QString>> staff = {{QStringLiteral("田中野鳥"), QStringLiteral("北海道野鳥研究所")},
                                                                   {QStringLiteral("中村翼"), QStringLiteral("北海道環境調査")}};
    return staff;
}

// Enters the whole bird project in one run. It keeps references to the builder and its driver, so
// it must not outlive them. Each step returns false to stop the run, and the steps build on what
// earlier ones saved: later forms look up districts, rounds and spots by number.
class BirdPart {
public:
    explicit BirdPart(SampleBuilder& builder) : b(builder), d(builder.d), dam(builder.dam()) {}
    bool build();

private:
    bool plan();
    bool periods(StageMenu* genti);
    bool districts(StageMenu* genti);
    bool rounds(StageMenu* genti);
    bool spots(StageMenu* genti);
    bool results(StageMenu* genti);
    bool movements(StageMenu* genti);
    bool equipment(StageMenu* keikaku);
    bool huntingAreas();
    bool colonies();
    // Staff rows by list positions: the role, then the project member.
    bool fillStaff(SpreadGrid* g, const std::vector<std::pair<int, int>>& rows);

    SampleBuilder& b;
    SampleDriver& d;
    const bool dam;
    SampleProject p;
    // Null until build() has created the project and opened its data menu; plan(), huntingAreas()
    // and colonies() open their stages from it and so can't run before that.
    All_Main* menu = nullptr;
};

// Grid rows count from 1, list positions from 0. With {{0, 0}, {2, 1}} row 1 gets the first role
// and the first member, row 2 the third role and the second member. The calls per cell are not
// checked one by one; the driver's state at the end is the result.
bool BirdPart::fillStaff(SpreadGrid* g, const std::vector<std::pair<int, int>>& rows)
{
    int row = 0;
    for (const auto& [role, member] : rows) {
        ++row;
        d.chooseComboCell(g, SS_Tanto::ColRole, row, role);
        d.chooseComboCell(g, SS_Tanto::ColName, row, member);
    }
    return d.ok();
}

// The order matters. plan() enters the staff that rounds and spots choose from; the field stage
// then adds districts, periods, rounds, spots and results, each needing records from before.
bool BirdPart::build()
{
    SampleProjectSpec spec;
    spec.group = 4;
    spec.name = dam ? QStringLiteral("豊平峡ダム鳥類調査") : QStringLiteral("石狩川鳥類調査");
    if (!b.CreateProject(spec, p)) return false;
    menu = b.OpenDataMenu(p);
    if (!menu) return false;
    if (!plan()) return false;
    // The two editions open the field stage under different window names, but the steps below use
    // the same StageMenu positions.
    StageMenu* genti = b.OpenStage(menu, 3, dam ? QStringLiteral("Cho_M_Genti2") : QStringLiteral("Cho_M_Genti"));
    if (!genti) return false;
    // The chain stops at the first step that fails. rounds() needs the districts for its rows and
    // the periods for its season list, spots() needs the rounds, and results() looks up units made
    // from all of them. The river edition skips spots(), as its rounds carry the dates, weather
    // and staff themselves.
    if (!districts(genti) || !periods(genti) || !rounds(genti) || (dam && !spots(genti)) || !results(genti) || !movements(genti)) return false;
    d.closeWindow(genti);
    if (!huntingAreas() || !colonies()) return false;
    // The name check comes last, when all the names of the sample have been entered, and its
    // outcome is the outcome of the build.
    return b.RunNameCheck();
}

// Fills the planning stage: rivers and sections in the river edition alone, then staff and
// equipment in both. Rivers are saved and their window closed before the sections, because the
// section sheet chooses its river by position.
bool BirdPart::plan()
{
    StageMenu* keikaku = b.OpenStage(menu, 1, QStringLiteral("Cho_M_Keikaku"));
    if (!keikaku) return false;
    if (!dam) {
        d.step(QStringLiteral("bird target rivers"));
        auto* rivers = d.clickOpen<TTaisyoksn>(keikaku->Command1(0), QStringLiteral("TTaisyoksn"));
        if (!rivers) return false;
        // Each river has its own row in the list, 1 here and 2 for the tributary. The row is
        // selected before the boxes are filled, and each river is saved before the next row is
        // selected.
        d.selectRow(rivers->SS1, 1, 1);
        // An exact match keeps a river whose name merely contains this text from being taken. The
        // empty check has to come before first(), which needs a list with at least one item.
        const auto found = rivers->Lst_Kasen->findItems(QStringLiteral("石狩川"), Qt::MatchExactly);
        if (found.isEmpty()) return d.fail(d.currentStep(), QStringLiteral("no river 石狩川"));
        rivers->Lst_Kasen->setCurrentItem(found.first());
        // Found by the stored code and not by position, so the order of the list doesn't matter. A
        // code that isn't in the list would give -1, which leaves the combo box with no selection.
        rivers->Cmb_KKubun->setCurrentIndex(rivers->Cmb_KKubun->findData(1));
        d.typeBox(rivers->ImN_RMen, QStringLiteral("14330"));
        d.typeBox(rivers->ImN_REn, QStringLiteral("268"));
        // Start and end of the surveyed stretch. The section sheet below repeats the same limits,
        // 0 to 100 and 0 to 20, so each river is covered by a single section; change both places
        // together.
        d.typeBox(rivers->ImN_SKukan, QStringLiteral("0"));
        d.typeBox(rivers->ImN_EKukan, QStringLiteral("100"));
        if (!d.save(rivers->Command1[0])) return false;
        // The tributary 豊平川, with a section and one spot of its own.
        d.selectRow(rivers->SS1, 1, 2);
        const auto tributary = rivers->Lst_Kasen->findItems(QStringLiteral("豊平川"), Qt::MatchExactly);
        if (tributary.isEmpty()) return d.fail(d.currentStep(), QStringLiteral("no river 豊平川"));
        rivers->Lst_Kasen->setCurrentItem(tributary.first());
        rivers->Cmb_KKubun->setCurrentIndex(rivers->Cmb_KKubun->findData(2));
        d.typeBox(rivers->ImN_RMen, QStringLiteral("902"));
        d.typeBox(rivers->ImN_REn, QStringLiteral("72"));
        d.typeBox(rivers->ImN_SKukan, QStringLiteral("0"));
        d.typeBox(rivers->ImN_EKukan, QStringLiteral("20"));
        if (!d.save(rivers->Command1[0])) return false;
        d.closeWindow(rivers);

        d.step(QStringLiteral("bird river sections"));
        auto* sections = d.clickOpen<GyomuKukan>(keikaku->Command1(3), QStringLiteral("GyomuKukan"));
        if (!sections) return false;
        // The last argument is a zero-based position: 0 takes the first river for row 1, and 1
        // takes the tributary for row 2. The section names typed here are looked up again by text
        // in districts().
        d.chooseCell(sections->vaSpread1, 1, 1, 0);
        d.typeCell(sections->vaSpread1, 2, 1, QStringLiteral("0"));
        d.typeCell(sections->vaSpread1, 3, 1, QStringLiteral("100"));
        d.typeCell(sections->vaSpread1, 4, 1, QStringLiteral("中流区間"));
        d.chooseCell(sections->vaSpread1, 1, 2, 1);
        d.typeCell(sections->vaSpread1, 2, 2, QStringLiteral("0"));
        d.typeCell(sections->vaSpread1, 3, 2, QStringLiteral("20"));
        d.typeCell(sections->vaSpread1, 4, 2, QStringLiteral("下流区間"));
        if (!d.save(sections->Command1[0])) return false;
        d.closeWindow(sections);
    }

    d.step(QStringLiteral("bird staff"));
    auto* staff = d.clickOpen<All_K_Chosa>(keikaku->Command1(1), QStringLiteral("All_K_Chosa"));
    if (!staff) return false;
    // Rows of the staff sheet count from 1, so the counter is raised before the first cell is
    // typed.
    int row = 0;
    for (const auto& [name, affiliation] : BirdStaff()) {
        ++row;
        d.typeCell(staff->SS_Chosa, 1, row, name);
        d.typeCell(staff->SS_Chosa, 2, row, affiliation);
    }
    if (!d.save(staff->Command1[0])) return false;
    d.closeWindow(staff);
    // The equipment sheet opens from this same planning menu, so it is entered before the menu is
    // closed.
    if (!equipment(keikaku)) return false;
    d.closeWindow(keikaku);
    return d.ok();
}

// Saves one period per list row. The season texts must stay equal to those in rounds(), which
// chooses the season of a round by text.
bool BirdPart::periods(StageMenu* genti)
{
    d.step(QStringLiteral("bird periods"));
    auto* f = d.clickOpen<JikiItiran>(genti->Command1(5), QStringLiteral("Cho_Kon_JikiItiran"));
    if (!f) return false;
    std::vector<std::pair<QString, QString>> seasons = {{QStringLiteral("繁殖期"), QStringLiteral("2026年6月")},
                                                        {QStringLiteral("越冬期"), QStringLiteral("2027年1月")}};
    // The third period follows round numbers and not the calendar: September 2026 comes after
    // January 2027 in the list, because round 3 uses it. The dam edition has no round 3 and so no
    // need of it.
    if (!dam) seasons.push_back({QStringLiteral("秋の渡り期"), QStringLiteral("2026年9月")});
    int row = 0;
    for (const auto& [season, when] : seasons) {
        ++row;
        d.selectRow(f->SS_List, 1, row);
        if (!d.choose(f->Cmb_Kisetu, season)) return false;
        d.typeBox(f->Txt_Jiki, when);
        d.typeBox(f->Txt_Konkyo, QStringLiteral("繁殖期と越冬期の2季"));
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// For each district: add its number through the dialog, make the choices, fill the boxes, save.
// The choices come before the boxes because several boxes are filled only if they are enabled at
// that moment.
bool BirdPart::districts(StageMenu* genti)
{
    d.step(QStringLiteral("bird districts"));
    auto* f = d.clickOpen<Cho_G_Tiku>(genti->Command1(0), QStringLiteral("Cho_G_Tiku"));
    if (!f) return false;
    for (const BirdDistrictSpec& s : BirdDistricts(dam)) {
        // The handler has to be in place before the click below, since the dialog runs its own
        // event loop and the click doesn't return until it is closed. The district is captured by
        // value, so the handler has its own copy.
        OnModal<All_AddData>([&, s](All_AddData* a) {
            a->imNumber1[0]->SetStoredValue(Value(s.no));
            QTest::mouseClick(a->Command1[0], Qt::LeftButton);
            if (a->isVisible()) a->done(QDialog::Rejected);  // refused: the step fails below, the build never hangs
        });
        if (!d.click(f->Command2)) return false;
        // The shared context holds the current district. After a successful add it is the new
        // number, for example 3 after adding D-3; a refused dialog leaves another value, and the
        // step stops before it could write into the wrong district.
        if (SurveyContext.調査地区 != s.no) return d.fail(d.currentStep(), QStringLiteral("district %1 was not added").arg(s.no));
        if (dam && !d.chooseIndex(f->Combo5, s.choice)) return false;
        // An empty section takes the first one listed. T-1 names its section by text, since the
        // first entry would put it on the main river.
        if (s.section.isEmpty() ? !d.chooseIndex(f->Cmb_Judan_Kubun, 0) : !d.choose(f->Cmb_Judan_Kubun, s.section)) return false;
        // Chosen only when the form has nothing selected, so a value the form has set itself is
        // kept.
        if (f->Combo2->currentIndex() < 0 && !d.chooseIndex(f->Combo2, 0)) return false;
        d.typeBox(f->Text3, s.number);
        if (!dam && !d.chooseIndex(f->Cmb_Houho, s.choice)) return false;
        if (!s.name.isEmpty()) d.typeBox(f->Text2, s.name);
        // The colony kind sits at another position in each edition: 1 among the river's methods, 2
        // among the dam's areas. It is true for C-1 in the river edition and for D-3 in the dam
        // edition.
        const bool colony = s.choice == (dam ? 2 : 1);
        if (!dam) {
            if (!d.chooseIndex(f->Combo1, 0)) return false;  // 左岸
            f->Check1->setChecked(s.no == 1);
        }
        // The form decides which districts take distances. Following its enabled state means that
        // the rule isn't repeated here and the values don't go into a box that a surveyor couldn't
        // fill.
        if (f->ImNumber1[0]->isEnabled()) {
            d.typeBox(f->ImNumber1[0], s.from);
            d.typeBox(f->ImNumber1[1], s.to);
        }
        // The last of the two checked forms is the free one, which is why its text is typed as
        // well. Position, tidal flat and their boxes are filled in the dam edition only.
        if (colony) {
            f->Chk_Keitai[0]->setChecked(true);
            f->Chk_Keitai[5]->setChecked(true);
            d.typeBox(f->Txt_Keitai, QStringLiteral("休息地"));
            f->Txt_Syurui->setPlainText(QStringLiteral("サギ類"));
            if (dam) {
                d.typeBox(f->Txt_Iti, QStringLiteral("流入部の中州"));
                d.typeBox(f->Txt_Higata, QStringLiteral("約1ha"));
            }
        }
        // Each edition has its own mark grid on the form, but columns 1 and 7 are used in both.
        // One mark is a number and the other a plus sign, so both kinds of entry are stored.
        BirdMarkGrid* marks = dam ? f->vaSpread3 : f->vaSpread1;
        if (marks->isEnabled()) {
            d.putCell(marks, 1, 1, QStringLiteral("30"));
            d.putCell(marks, 7, 1, QStringLiteral("+"));
        }
        if (f->Txt_Taiou->isEnabled()) f->Txt_Taiou->setPlainText(QStringLiteral("前回調査と同じ"));
        if (dam) {
            f->Txt_Konkyo->setPlainText(QStringLiteral("湖岸の代表的な環境"));
            f->Txt_Tokutyo->setPlainText(QStringLiteral("広葉樹林に囲まれる"));
        } else {
            f->Txt_Bikou->setPlainText(QStringLiteral("堤防上から観察"));
        }
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// Fills rounds that the form already lists; nothing is added here. Both editions use the same form
// class under different window names. The dam edition stores just the season and the marks, as its
// dates, weather and staff are entered for each spot in spots().
bool BirdPart::rounds(StageMenu* genti)
{
    d.step(QStringLiteral("bird rounds"));
    const QString name = dam ? QStringLiteral("Cho_G_Kai_Dam") : QStringLiteral("Cho_G_Kai");
    auto* f = d.clickOpen<Cho_G_Kai>(genti->Command1(1), name);
    if (!f) return false;
    for (const auto& [district, round] : BirdRounds(dam)) {
        // A row below 1 means that the round isn't listed. The step then fails with its key, such
        // as 1-3, before any field is touched.
        const int row = f->FindRow(district, round);
        if (row < 1) return d.fail(d.currentStep(), QStringLiteral("round %1-%2 is not listed").arg(district).arg(round));
        d.selectRow(f->SS_Kai, 3, row);
        // The texts repeat those saved by periods(). Any round other than 1 or 2 falls to the
        // third season, which BirdRounds() gives to the river edition alone.
        const QString season = round == 1 ? QStringLiteral("繁殖期") : round == 2 ? QStringLiteral("越冬期") : QStringLiteral("秋の渡り期");
        if (!d.choose(f->Combo3, season)) return false;
        if (f->Marks->isEnabled()) {
            // Only the river edition has a district 7, so the dam edition doesn't come this way.
            if (district == 7) {
                // 流水 and 砂地 tie, 広葉樹林 and 針葉樹林 tie, then 人工構造物 "+"
                for (const auto& [col, mark] : std::vector<std::pair<int, QString>>{
                         {1, QStringLiteral("5")}, {7, QStringLiteral("5")}, {12, QStringLiteral("2")}, {13, QStringLiteral("2")}, {20, QStringLiteral("+")}})
                    d.putCell(f->Marks, col, 1, mark);
            } else if (round == 3) {
                // Round 3 uses another column than rounds 1 and 2, and round 2 has a plus sign
                // where round 1 has 20, so the three rounds of spot 1 differ in their marks.
                d.putCell(f->Marks, 1, 1, QStringLiteral("10"));
            } else {
                d.putCell(f->Marks, 2, 1, round == 1 ? QStringLiteral("20") : QStringLiteral("+"));
            }
        }
        if (!dam) {
            // Round 1 falls on one day per spot: district 1 gives 9 + 1, so 2026/06/10, and
            // district 7 gives 2026/06/16. The day has two digits because district numbers start
            // at 1; more than 21 districts would run past the end of June.
            const QString date = round == 1   ? QStringLiteral("2026/06/%1").arg(9 + district)
                                 : round == 2 ? QStringLiteral("2027/01/20")
                                              : QStringLiteral("2026/09/15");
            d.typeBox(f->imD_Tyosa[0], date);
            d.typeBox(f->imD_Tyosa[1], date);
            d.typeBox(f->imT_Tyosa[0], QStringLiteral("05:30"));
            d.typeBox(f->imT_Tyosa[1], QStringLiteral("08:00"));
            // The choice is made before the free text, which goes with the last kind of weather
            // and is typed in round 2 only.
            if (!d.chooseIndex(f->Combo1, round == 2 ? 5 : 1)) return false;  // 晴れ, その他
            if (round == 2) d.typeBox(f->Text1, QStringLiteral("霧"));
            // The wind force as observed: 2, calm (0) in winter, not observed in the third period.
            if (round != 3) d.typeBox(f->ImNumber1_1, round == 2 ? QStringLiteral("0") : QStringLiteral("2"));
            if (district == 1 && round == 1) d.typeBox(f->Txt_Riyu, QStringLiteral("増水のため1日順延"));
            d.typeBox(f->Txt_Tokki, QStringLiteral("視界良好"));
            if (!fillStaff(f->SS_Tanto, {{0, 0}, {2, 1}})) return false;
        }
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// Used in the dam edition only. Each spot is added through the dialog by its three-part key, then
// found in the list, filled and saved. Here the list row shows that the add worked, where
// districts() looks at the shared context.
bool BirdPart::spots(StageMenu* genti)
{
    d.step(QStringLiteral("bird spots"));
    auto* f = d.clickOpen<Cho_G_Kasyo>(genti->Command1(7), QStringLiteral("Cho_G_Kasyo"));
    if (!f) return false;
    for (const BirdSpotSpec& s : BirdSpots()) {
        OnModal<All_AddData>([&, s](All_AddData* a) {
            // District and round are chosen by their stored numbers, so the order of the lists
            // doesn't matter. A number that isn't listed gives -1 and no selection.
            a->Combo1[2]->setCurrentIndex(a->Combo1[2]->findData(static_cast<int>(s.district)));
            a->Combo2->setCurrentIndex(a->Combo2->findData(static_cast<int>(s.round)));
            a->imNumber1[2]->SetStoredValue(Value(s.spot));
            QTest::mouseClick(a->Command1[0], Qt::LeftButton);
            if (a->isVisible()) a->done(QDialog::Rejected);  // refused: the step fails below, the build never hangs
        });
        if (!d.click(f->Command2)) return false;
        const int row = f->FindRow(s.district, s.round, s.spot);
        if (row < 1) return d.fail(d.currentStep(), QStringLiteral("spot %1-%2-%3 was not added").arg(s.district).arg(s.round).arg(s.spot));
        // The row is selected only if it isn't the active one already; the fields below belong to
        // the active spot.
        if (f->SS_Kasyo->ActiveRow() != row) d.selectRow(f->SS_Kasyo, 4, row);
        if (!d.chooseIndex(f->Cmb_Houho, s.method)) return false;
        // Holds for spot 1-1-2, the census by boat, which is the one entered as a night survey on
        // the lake surface.
        if (s.method == 2) {
            if (!d.chooseIndex(f->Combo3, 0)) return false;  // 湖面
            f->Chk_Yakan->setChecked(true);
        }
        d.typeBox(f->imD_Tyosa[0], s.date);
        d.typeBox(f->imD_Tyosa[1], s.date);
        d.typeBox(f->imT_Tyosa[0], QStringLiteral("06:00"));
        d.typeBox(f->imT_Tyosa[1], QStringLiteral("07:30"));
        if (!d.chooseIndex(f->Combo1, 1)) return false;  // 晴れ
        // The air temperature: none taken at spot 3-1-1, 0℃ at spot 1-1-2.
        if (s.district == 3) {
        } else if (s.spot == 2) {
            // The zero is typed out, because a measured 0 must stay distinct from the empty box
            // that the branch above leaves.
            d.typeBox(f->ImNumber2, QStringLiteral("0"));
        } else {
            // 18.5 goes to the June spots 1-1-1 and 2-1-1, and -3.0 to the January spot 2-2-1, so
            // a negative value is stored too.
            d.typeBox(f->ImNumber2, s.round == 1 ? QStringLiteral("18.5") : QStringLiteral("-3.0"));
        }
        // Position 4 is the free wind entry and needs the text on the next line. It applies to
        // spot 2-1-1 alone; the others take position 1.
        if (!d.chooseIndex(f->Combo2, s.method == 3 ? 4 : 1)) return false;
        if (s.method == 3) d.typeBox(f->Text2, QStringLiteral("谷風"));
        d.typeBox(f->Txt_Tokki, QStringLiteral("湖面は穏やか"));
        if (!fillStaff(f->SS_Tanto, {{0, 1}})) return false;
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// One observation row of the sample: name, count, the marks set (V, S, C,
// 他 as "VSCO" letters), and the optional cells by their list texts.
struct BirdResultSpec {
    // Counts are kept as text, since they are typed into cells as a surveyor would. In the marks
    // each letter stands for one column, so "VS" sets two of them.
    QString name, count, marks;
    QString breeding;  // 繁殖行動1
    QString place;     // 調査箇所 (dam, methods 4 and 5)
    QString position;  // 確認位置 (dam)
    QString nests;     // colony units
    QString age;       // colony units: 備考 text of 鳥類年齢マスタ
    bool far = false;  // 200m超 (river)
    QString remark;

    // Takes the three values that each row has. The optional ones are added by the chained calls
    // below, which return the row itself so that a whole row fits into one expression; the vector
    // copies it before the temporary ends.
    BirdResultSpec(const QString& n, const QString& c, const QString& m) : name(n), count(c), marks(m) {}
    BirdResultSpec& breed(const QString& t) { breeding = t; return *this; }
    // Place first, position second, and either can be left empty: at(QString(), "水面") sets a
    // position only, at("河原") a place only. results() skips a cell whose text is empty.
    BirdResultSpec& at(const QString& p, const QString& q = QString()) { place = p; position = q; return *this; }
    BirdResultSpec& colony(const QString& n, const QString& a) { nests = n; age = a; return *this; }
    BirdResultSpec& beyond() { far = true; return *this; }
    BirdResultSpec& note(const QString& t) { remark = t; return *this; }
};

// The observations of one unit of the result form. The spot is 0 in the river edition, where a
// round has no spots below it.
struct BirdResultUnit {
    int32_t district, round, spot;
    std::vector<BirdResultSpec> rows;
};

// River units match the nine rounds of BirdRounds(false), dam units the five keys of BirdSpots().
// A unit without its round or spot makes results() fail. The short names v, vs, s and vc are mark
// texts, not species.
std::vector<BirdResultUnit> BirdResults(bool dam)
{
    using S = BirdResultSpec;
    const QString v = QStringLiteral("V"), vs = QStringLiteral("VS"), s = QStringLiteral("S"), vc = QStringLiteral("VC");
    if (dam)
        return {{1, 1, 1, {S(QStringLiteral("カワウ"), QStringLiteral("10"), v).at(QString(), QStringLiteral("水面")),
                           S(QStringLiteral("ミサゴ"), QStringLiteral("1"), v).at(QString(), QStringLiteral("上空")).note(QStringLiteral("湖面で採餌"))}},
                {1, 1, 2, {S(QStringLiteral("オシドリ"), QStringLiteral("4"), v), S(QStringLiteral("カイツブリ"), QStringLiteral("2"), vs)}},
                {2, 1, 1, {S(QStringLiteral("ヤマセミ"), QStringLiteral("1"), v).breed(QStringLiteral("警戒声")).at(QStringLiteral("水際"), QStringLiteral("樹上")),
                           S(QStringLiteral("ソウシチョウ"), QStringLiteral("2"), s).at(QStringLiteral("河原"))}},
                {3, 1, 1, {S(QStringLiteral("アオサギ"), QStringLiteral("30"), v).breed(QStringLiteral("営巣確認")).colony(QStringLiteral("12"), QStringLiteral("成")),
                           S(QStringLiteral("ゴイサギ"), QStringLiteral("8"), v).colony(QStringLiteral("3"), QStringLiteral("成"))}},
                {2, 2, 1, {S(QStringLiteral("オオタカ"), QStringLiteral("1"), v).at(QStringLiteral("ルート上"), QStringLiteral("上空")),
                           S(QStringLiteral("マガモ"), QStringLiteral("24"), v).at(QStringLiteral("水面"), QStringLiteral("水面"))}}};
    return {{1, 1, 0, {S(QStringLiteral("カワセミ"), QStringLiteral("2"), v).breed(QStringLiteral("さえずり")), S(QStringLiteral("アオサギ"), QStringLiteral("5"), vs),
                       S(QStringLiteral("ハヤブサ"), QStringLiteral("1"), v).beyond().note(QStringLiteral("鉄塔に止まる")),
                       S(QStringLiteral("ガビチョウ"), QStringLiteral("3"), s), S(QStringLiteral("ハクセキレイ"), QStringLiteral("4"), v),
                       S(QStringLiteral("カワウ"), QStringLiteral("3"), v)}},
            {1, 2, 0, {S(QStringLiteral("マガモ"), QStringLiteral("24"), v), S(QStringLiteral("コガモ"), QStringLiteral("12"), v), S(QStringLiteral("オオタカ"), QStringLiteral("1"), v),
                       S(QStringLiteral("カワセミ"), QStringLiteral("7"), v), S(QStringLiteral("ハクセキレイ"), QStringLiteral("6"), v)}},
            {1, 3, 0, {S(QStringLiteral("カワセミ"), QStringLiteral("5"), v)}},
            {2, 1, 0, {S(QStringLiteral("ダイサギ"), QStringLiteral("15"), v).breed(QStringLiteral("抱卵")).colony(QStringLiteral("6"), QStringLiteral("成")),
                       S(QStringLiteral("コサギ"), QStringLiteral("8"), vc).colony(QStringLiteral("3"), QStringLiteral("幼"))}},
            {3, 1, 0, {S(QStringLiteral("カワウ"), QStringLiteral("7"), v)}},
            {4, 1, 0, {S(QStringLiteral("ミサゴ"), QStringLiteral("1"), v), S(QStringLiteral("セグロセキレイ"), QStringLiteral("2"), vs)}},
            {5, 1, 0, {S(QStringLiteral("ヒバリ"), QStringLiteral("3"), s).breed(QStringLiteral("さえずり")), S(QStringLiteral("オオヨシキリ"), QStringLiteral("4"), s)}},
            {6, 1, 0, {S(QStringLiteral("コアジサシ"), QStringLiteral("6"), v).beyond()}},
            {7, 1, 0, {S(QStringLiteral("マガモ"), QStringLiteral("4"), v), S(QStringLiteral("カワセミ"), QStringLiteral("1"), v)}}};
}

// Looks up each unit, makes it the active one, types its rows and saves before going on. The same
// grid serves all the units, so rows not saved in time would not belong to the next unit.
bool BirdPart::results(StageMenu* genti)
{
    d.step(QStringLiteral("bird results"));
    auto* f = d.clickOpen<Cho_G_Kekka>(genti->Command1(3), QStringLiteral("Cho_G_Kekka"));
    if (!f) return false;
    using K = Cho_G_Kekka;
    for (const BirdResultUnit& u : BirdResults(dam)) {
        const int unit = f->FindUnit(u.district, u.round, u.spot);
        if (unit < 1) return d.fail(d.currentStep(), QStringLiteral("unit %1-%2-%3 is not listed").arg(u.district).arg(u.round).arg(u.spot));
        // Must come before any typing, since the grid takes the rows of the active unit.
        if (f->SS_Kasyo->ActiveRow() != unit) d.selectRow(f->SS_Kasyo, K::UnitNumber, unit);
        SpreadGrid* g = f->vaSpread1;
        int row = 0;
        for (const BirdResultSpec& r : u.rows) {
            ++row;
            d.typeCell(g, K::ColName, row, r.name);
            d.typeCell(g, K::ColCount, row, r.count);
            // The position in this text is the offset from the first mark column: "VS" matches at
            // 0 and 1, so it fills ColMarkV and the column after it. This relies on the four mark
            // columns being adjacent and in this order.
            const QString letters = QStringLiteral("VSCO");
            for (int i = 0; i < 4; ++i)
                if (r.marks.contains(letters[i])) d.putCell(g, K::ColMarkV + i, row, QStringLiteral("1"));
            // The optional cells with lists are chosen by text, and a choice that fails ends the
            // step. The empty checks also keep each edition away from columns its rows don't use,
            // such as place and position in the river edition.
            if (!r.breeding.isEmpty() && !d.chooseCellText(g, K::ColBreed1, row, r.breeding)) return false;
            if (!r.place.isEmpty() && !d.chooseCellText(g, K::ColPlace, row, r.place)) return false;
            if (!r.position.isEmpty() && !d.chooseCellText(g, K::ColPosition, row, r.position)) return false;
            if (!r.age.isEmpty() && !d.chooseCellText(g, K::ColAge, row, r.age)) return false;
            if (!r.nests.isEmpty()) d.typeCell(g, K::ColNests, row, r.nests);
            if (r.far) d.putCell(g, K::ColFar, row, QStringLiteral("1"));
            if (!r.remark.isEmpty()) d.typeCell(g, K::ColRemarks, row, r.remark);
        }
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// Birds seen between the spots: one with a round of each season, one without.
bool BirdPart::movements(StageMenu* genti)
{
    d.step(QStringLiteral("bird movements"));
    auto* f = d.clickOpen<KakuninSheet>(genti->Command1(9), QStringLiteral("Cho_G_Idou"));
    if (!f) return false;
    SpreadGrid* g = f->vaSpread1;
    // The distance is a number in the river edition and the name of a place in the dam edition, so
    // it is held as text. The third bird has no distance, round or behaviour, which gives one row
    // with just the required cells.
    const struct {
        QString name, count, distance;
        int round;  // position in the round list, -1 none
        QString behaviour;
    } rows[] = {{QStringLiteral("オオタカ"), QStringLiteral("1"), dam ? QStringLiteral("貯水池左岸") : QStringLiteral("11.5"), 0,
                 QStringLiteral("上空を旋回")},
                {QStringLiteral("ハクセキレイ"), QStringLiteral("2"), dam ? QStringLiteral("管理所前") : QStringLiteral("12.0"), 1,
                 QStringLiteral("堤防上を移動")},
                {QStringLiteral("ハシブトガラス"), QStringLiteral("5"), QString(), -1, QString()}};
    int row = 0;
    for (const auto& r : rows) {
        ++row;
        d.typeCell(g, 1, row, r.name);
        d.typeCell(g, 2, row, r.count);
        d.chooseCell(g, 3, row, 0);
        if (!r.distance.isEmpty()) d.typeCell(g, 4, row, r.distance);
        // Position 0 is a real entry, the first round listed, so -1 stands for none and the cell
        // is left alone.
        if (r.round >= 0) d.chooseComboCell(g, 6, row, r.round);
        if (!r.behaviour.isEmpty()) d.typeCell(g, 9, row, r.behaviour);
        // Alternates between the first two entries of the list: positions 1, 0 and 1 for rows 1, 2
        // and 3.
        d.chooseComboCell(g, 10, row, row % 2);
    }
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

bool BirdPart::equipment(StageMenu* keikaku)
{
    d.step(QStringLiteral("bird equipment"));
    auto* f = d.clickOpen<Cho_Kiki>(keikaku->Command1(5), QStringLiteral("Cho_Kiki"));
    if (!f) return false;
    using K = Cho_Kiki;
    SpreadGrid* g = f->vaSpread1;
    // Each row takes the method at its own position, 0 to 2. The columns that follow depend on the
    // edition: structure, district and round for the dam, device and specification for the river.
    for (int row = 1; row <= 3; ++row) {
        d.chooseCell(g, K::ColMethod, row, row - 1);
        if (dam) {
            d.typeCell(g, K::ColStructure, row, row == 3 ? QStringLiteral("船外機付ボート1隻") : QStringLiteral("双眼鏡8倍2台"));
            // Gives D-1 to D-3, the numbers that districts() enters later. They are typed as plain
            // text here, because the equipment is entered before any district exists.
            d.typeCell(g, K::ColDistrict, row, QStringLiteral("D-%1").arg(row));
            d.typeCell(g, K::ColRound, row, QStringLiteral("1"));
        } else {
            d.typeCell(g, K::ColDevice, row, row == 2 ? QStringLiteral("望遠鏡") : QStringLiteral("双眼鏡"));
            d.typeCell(g, K::ColSpec, row, row == 2 ? QStringLiteral("20～60倍") : QStringLiteral("8倍"));
        }
        d.typeCell(g, K::ColNote, row, QStringLiteral("全調査回で使用"));
    }
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

// The hunting and protection areas of the pre-survey sheets, and their map (dam edition).
bool BirdPart::huntingAreas()
{
    // The menu stays open after the sheet is saved, because the dam's map is opened from it as
    // well.
    StageMenu* pre = b.OpenStage(menu, 2, QStringLiteral("Cho_M_BKikitori"));
    if (!pre) return false;
    d.step(QStringLiteral("bird hunting areas"));
    auto* f = d.clickOpen<Cho_Syuryo>(pre->Command1(2), QStringLiteral("Cho_Syuryo"));
    if (!f) return false;
    using K = Cho_Syuryo;
    // The second area has a start at 20.0 and no end, so its end cell is skipped; the first runs
    // from 10.0 to 14.5. The class is a zero-based list position.
    const struct {
        QString name, place;
        int cls;
        QString from, to, duration;
    } rows[] = {{QStringLiteral("石狩川鳥獣保護区"), QStringLiteral("江別市"), 0, QStringLiteral("10.0"), QStringLiteral("14.5"), QStringLiteral("2020年～2030年")},
                {QStringLiteral("当別休猟区"), QStringLiteral("当別町"), 2, QStringLiteral("20.0"), QString(), QStringLiteral("2024年～2027年")}};
    int row = 0;
    for (const auto& r : rows) {
        ++row;
        d.typeCell(f->SS1, K::ColName, row, r.name);
        d.typeCell(f->SS1, K::ColPlace, row, r.place);
        d.chooseCell(f->SS1, K::ColClass, row, r.cls);
        d.typeCell(f->SS1, K::ColDist1, row, r.from);
        if (!r.to.isEmpty()) d.typeCell(f->SS1, K::ColDist2, row, r.to);
        d.typeCell(f->SS1, K::ColDuration, row, r.duration);
    }
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    if (dam) {
        d.step(QStringLiteral("bird hunting area map"));
        // Entered after the sheet has been saved and closed, and while the menu it is opened from
        // is still there.
        if (!b.EnterLocationMap(pre, 4, QStringLiteral("Cho_SyuryoItizu"), QStringLiteral("狩猟位置図.jpg"), Qt::darkYellow)) return false;
    }
    d.closeWindow(pre);
    return d.ok();
}

// Two colonies of the results menu, each with its field-survey years.
bool BirdPart::colonies()
{
    // The last data stage of the build. Like the pre-survey menu, it stays open for the map that
    // may follow the form.
    StageMenu* seiri = b.OpenStage(menu, 4, QStringLiteral("Cho_M_Seiri"));
    if (!seiri) return false;
    d.step(QStringLiteral("bird colonies"));
    auto* f = d.clickOpen<Cho_Bunpu>(seiri->Command1(4), QStringLiteral("Cho_Bunpu"));
    if (!f) return false;
    const struct {
        QString spot, species;
        int bank;
        QString from;
        int interview;
    } rows[] = {{QStringLiteral("C-1"), QStringLiteral("サギ類の集団繁殖地（ダイサギ、コサギ）"), 0, QStringLiteral("10.0"), 1},
                {QStringLiteral("C-2"), QStringLiteral("カワウの集団ねぐら"), 1, QStringLiteral("12.5"), 2}};
    int row = 0;
    for (const auto& r : rows) {
        ++row;
        // Each colony has its own list row; it is selected only when the form isn't on it already,
        // as may be the case after opening or saving.
        if (f->CurrentRow() != row) d.selectRow(f->SS_Kasyo, Cho_Bunpu::ListSpecies, row);
        // Only the river edition types a spot number. C-1 is the colony spot entered in
        // districts(), while C-2 has no district of its own.
        if (!dam) d.typeBox(f->Txt_Kasyo, r.spot);
        if (!d.chooseIndex(f->Cmb_Judan_Kubun, 0)) return false;
        // Qt emits activated when a user picks an entry, even the current one, but not when code
        // sets the index. Emitting it here makes sure that whatever is connected to it runs for
        // each colony, although the position is 0 both times.
        Q_EMIT f->Cmb_Judan_Kubun->activated(0);
        d.typeBox(f->Txt_Taisyo, r.species);
        d.typeBox(f->ImNumber2[0], r.from);
        if (!d.chooseIndex(f->Cmb_Sayu, r.bank)) return false;
        if (!d.chooseIndex(f->Cmb_SKubun, 0)) return false;
        if (!d.chooseIndex(f->Combo4[0], r.interview)) return false;
        d.typeBox(f->Txt_KJyokyo, QStringLiteral("地元の野鳥の会による"));
        // The first survey year is that of the open project, read from the shared state; the
        // second is the fixed year 2016. Each colony so has a current and an earlier record, and
        // just the current one has a status text.
        d.typeCell(f->vaSpread1, Cho_Bunpu::ColYear, 1, QString::number(CurrentGyomu.調査年度));
        d.chooseCell(f->vaSpread1, Cho_Bunpu::ColInfo, 1, 1);
        d.typeCell(f->vaSpread1, Cho_Bunpu::ColStatus, 1, QStringLiteral("現地で確認"));
        d.typeCell(f->vaSpread1, Cho_Bunpu::ColYear, 2, QStringLiteral("2016"));
        // The position follows the colony: 1 for the first and 2 for the second, so the two
        // earlier records differ, while the current year takes position 1 in both.
        d.chooseCell(f->vaSpread1, Cho_Bunpu::ColInfo, 2, row);
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    if (!dam) {
        // The map of the important species and colonies (the river menu lists it).
        d.step(QStringLiteral("bird colony map"));
        if (!b.EnterLocationMap(seiri, 0, QStringLiteral("SyudanBunpuZu"), QStringLiteral("集団分布地位置図.jpg"), Qt::darkCyan)) return false;
    }
    d.closeWindow(seiri);
    return d.ok();
}

}  // namespace

// The part is a temporary that lives until build() returns, so its references to the builder stay
// valid for the whole run.
bool BuildBirdSample(SampleBuilder& b) { return BirdPart(b).build(); }

}  // namespace fendle::test
