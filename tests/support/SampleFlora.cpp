// The flora project of the sample survey (plants, 種別コード 1), entered
// through the program's windows as a surveyor enters it, in either edition.
//
// River edition: "石狩川植物相調査" (北海道開発局 札幌開発建設部, 石狩川 system,
// 2026); target river 石狩川, two river sections, two staff members; periods
// 1 春季 and 2 秋季;
//   district 1 "P-1" 石狩大橋左岸 (中流区間, 左岸), district 2 "P-2" 河口
//   砂州 (下流区間, position "その他": 中州, its gradient not measured), district 3 "P-3'" 旧河道跡 (中流区間,
//   position "その他" without its text, no round: an apostrophe in its number);
// rounds 1-1, 1-2, 2-1 and 2-2 with dates, times, weather (once "その他":
// 霧雨) and surveyors; results naming plant species of the catalog: the
// important タコノアシ and カワラノギク, the specified alien アレチウリ,
// common grasses, willows, a remark and a remark of several lines (カワラノギク
// in round 2-1). The species-name check resolves
// every name.
//
// Dam edition: "豊平峡ダム植物相調査" (豊平峡ダム, 2026); the related river
// 石狩川, one dam-lake area per district (districts 1 and 2), the same periods,
// rounds and kinds of results, and one important location (タコノアシの自生地).

#include "support/SampleBuilder.h"

#include "entry/plants/PlantDistrictForm.h"
#include "entry/plants/PlantMenus.h"
#include "entry/plants/PlantPeriodForm.h"
#include "entry/plants/PlantResultForm.h"
#include "entry/plants/PlantRoundForm.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/SharedState.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/NumberDialog.h"
#include "projects/RiverSections.h"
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

// One row of the district list. The initialisers in FloraDistricts() are positional, so a member
// added or moved here shifts each value after it in those lists.
struct FloraDistrict {
    int32_t no;
    QString number, name;
    // Must equal a name typed in plan(), since districts() chooses it by its text. An empty string
    // makes districts() choose by position instead.
    QString section;        // river edition: the section (dam edition: the first area offered)
    QString from, to;       // distances, river edition
    // Counted from 0. Dam rows carry -1, which is not read because districts() skips the position
    // there.
    int position;           // 左右岸 by list position (5: "その他"), river edition
    QString positionOther;  // its text
};

// One survey round of a district. An empty end date, time or weather text means that rounds()
// leaves that field of the window untouched rather than typing an empty value.
struct FloraRound {
    int32_t district, round;
    QString season, from, to, timeFrom, timeTo;
    int weather;  // position in the weather list (5: "その他")
    QString weatherOther;
    // Entered from grid row 1 downwards in this order. The role is a list position counted from 0;
    // the name is matched as text, so it has to be one of FloraStaff().
    std::vector<std::pair<int, QString>> staff;  // role position, name
};

// The species found in one round. The district and round pair is looked up in the results window,
// and the rows are typed in this order from row 1.
struct FloraResult {
    int32_t district, round;
    std::vector<std::pair<QString, QString>> rows;  // 和名, 備考
};

// The staff members that plan() registers. rounds() picks them by name, so a name changed here has
// to change in FloraRounds() too.
const std::vector<std::pair<QString, QString>>& FloraStaff()
{
    static const std::vector<std::pair<QString, QString>> staff = {
        {QStringLiteral("植田緑"), QStringLiteral("北海道植生調査")},
        {QStringLiteral("森川茂"), QStringLiteral("石狩自然研究会")},
    };
    return staff;
}

std::vector<FloraDistrict> FloraDistricts(bool dam)
{
    // With no section, districts() falls back on the district number. The distances stay empty
    // because the dam branch types none.
    if (dam)
        return {{1, QStringLiteral("P-1"), QStringLiteral("流入部河畔"), {}, {}, {}, -1, {}},
                {2, QStringLiteral("P-2"), QStringLiteral("ダム湖岸"), {}, {}, {}, -1, {}}};
    // The distances fit the sections entered in plan(): 30.0 to 31.0 and 40.0 to 40.5 lie in 中流区間
    // (30 to 100), 1.0 to 2.0 in 下流区間 (0 to 30).
    return {{1, QStringLiteral("P-1"), QStringLiteral("石狩大橋左岸"), QStringLiteral("中流区間"), QStringLiteral("30.0"), QStringLiteral("31.0"), 0, {}},
            {2, QStringLiteral("P-2"), QStringLiteral("河口砂州"), QStringLiteral("下流区間"), QStringLiteral("1.0"), QStringLiteral("2.0"), 5,
             QStringLiteral("中州")},
            // no round yet: an apostrophe in its number, position "その他" without its text
            {3, QStringLiteral("P-3'"), QStringLiteral("旧河道跡"), QStringLiteral("中流区間"), QStringLiteral("40.0"), QStringLiteral("40.5"), 5, {}}};
}

// Shared by both editions, so it may name only districts that exist in both. That holds for 1 and
// 2; district 3 is in the river list alone.
std::vector<FloraRound> FloraRounds()
{
    const std::vector<std::pair<int, QString>> both = {{0, QStringLiteral("植田緑")}, {1, QStringLiteral("森川茂")}};
    const std::vector<std::pair<int, QString>> one = {{0, QStringLiteral("植田緑")}};
    // The end date appears in three forms: later than the start (1-1), left out (1-2, 2-1) and
    // equal to the start (2-2). Times are likewise given for district 1 and left out for district
    // 2.
    return {{1, 1, QStringLiteral("春季"), QStringLiteral("2026/05/18"), QStringLiteral("2026/05/19"), QStringLiteral("09:00"), QStringLiteral("16:00"), 0, {}, both},
            {1, 2, QStringLiteral("秋季"), QStringLiteral("2026/10/05"), {}, QStringLiteral("09:30"), QStringLiteral("15:00"), 1, {}, one},
            {2, 1, QStringLiteral("春季"), QStringLiteral("2026/05/20"), {}, {}, {}, 5, QStringLiteral("霧雨"), both},
            {2, 2, QStringLiteral("秋季"), QStringLiteral("2026/10/06"), QStringLiteral("2026/10/06"), {}, {}, 0, {}, one}};
}

// A remark that takes several lines in the printed remark column.
QString FloraLongRemark()
{
    // The two literals join into one string without a line break, so the several printed lines
    // come from wrapping at the column width, not from the text itself.
    return QStringLiteral("河口砂州の礫河原に点在し、株数は約30株。前回調査時より上流側へ分布が広がっており、"
                          "一部はツルヨシ群落に被圧されている。花期は9月下旬から10月中旬。");
}

// Uses the same four district and round pairs as FloraRounds(). A pair the results window does not
// list stops the build in results().
std::vector<FloraResult> FloraResults()
{
    return {{1, 1, {{QStringLiteral("ヨシ"), {}}, {QStringLiteral("オギ"), {}}, {QStringLiteral("タコノアシ"), QStringLiteral("湿地に群生")},
                    {QStringLiteral("ネコヤナギ"), {}}}},
            {1, 2, {{QStringLiteral("ヨシ"), {}}, {QStringLiteral("ススキ"), {}}, {QStringLiteral("アレチウリ"), QStringLiteral("堤防法面に繁茂")}}},
            {2, 1, {{QStringLiteral("ツルヨシ"), {}}, {QStringLiteral("カワラノギク"), FloraLongRemark()}, {QStringLiteral("タチヤナギ"), {}}}},
            {2, 2, {{QStringLiteral("ミゾソバ"), {}}, {QStringLiteral("オオブタクサ"), {}}}}};
}

// Carries the state of one build through its steps. It borrows the builder and its driver by
// reference, so both must outlive it.
class FloraPart {
public:
    explicit FloraPart(SampleBuilder& builder) : b(builder), d(builder.d), dam(builder.dam()) {}

    bool build();

private:
    bool plan();
    bool districts(StageMenu* genti);
    bool periods(StageMenu* genti);
    bool rounds(StageMenu* genti);
    bool results(StageMenu* genti);

    SampleBuilder& b;
    SampleDriver& d;
    const bool dam;
    SampleProject p;
    All_Main* menu = nullptr;
};

// Runs the steps in the order their data depends on: plan() enters the sections and staff that
// districts() and rounds() later choose from lists, and periods() enters the seasons that rounds()
// chooses. The first failing step ends the build with false, leaving open the windows opened so
// far.
bool FloraPart::build()
{
    SampleProjectSpec spec;
    spec.group = 3;
    spec.subItem = 1;
    spec.name = dam ? QStringLiteral("豊平峡ダム植物相調査") : QStringLiteral("石狩川植物相調査");
    if (!b.CreateProject(spec, p)) return false;
    menu = b.OpenDataMenu(p);
    if (!menu) return false;
    if (!plan()) return false;
    StageMenu* genti = b.OpenStage(menu, 3, QStringLiteral("Syo_M_Genti"));
    if (!genti) return false;
    // The || chain runs left to right and stops at the first failure, so the order of the calls is
    // the order of entry.
    if (!districts(genti) || !periods(genti) || !rounds(genti) || !results(genti)) return false;
    // The dam menu lists 重要な位置情報.
    if (dam) {
        d.step(QStringLiteral("flora important locations"));
        if (!b.EnterImportantLocations(genti, 4, {{QStringLiteral("2026/06/12"), QStringLiteral("タコノアシの自生地"), QStringLiteral("流入部の湿地")}}))
            return false;
    }
    // The stage menu has to stay open until here, as each window above is opened from its buttons.
    d.closeWindow(genti);
    return b.RunNameCheck();
}

// Enters the planning data: target river, sections (river edition only) and staff. Each window is
// saved and closed before the next is opened from the same menu.
bool FloraPart::plan()
{
    StageMenu* keikaku = b.OpenStage(menu, 1, QStringLiteral("Syo_M_Keikaku"));
    if (!keikaku) return false;

    d.step(QStringLiteral("flora target rivers"));
    auto* rivers = d.clickOpen<TTaisyoksn>(keikaku->Command1(0), QStringLiteral("TTaisyoksn"));
    if (!rivers) return false;
    d.selectRow(rivers->SS1, 1, 1);
    // Matches the whole text, so a river whose name merely contains 石狩川 is not taken.
    const auto found = rivers->Lst_Kasen->findItems(QStringLiteral("石狩川"), Qt::MatchExactly);
    if (found.isEmpty()) return d.fail(d.currentStep(), QStringLiteral("no river 石狩川"));
    rivers->Lst_Kasen->setCurrentItem(found.first());
    // Looks for the entry whose stored data is 1, not the entry at position 1. Without a match
    // findData gives -1, which clears the selection.
    rivers->Cmb_KKubun->setCurrentIndex(rivers->Cmb_KKubun->findData(1));
    if (!dam) {
        d.typeBox(rivers->ImN_RMen, QStringLiteral("14330"));
        d.typeBox(rivers->ImN_REn, QStringLiteral("268"));
        d.typeBox(rivers->ImN_SKukan, QStringLiteral("0"));
        d.typeBox(rivers->ImN_EKukan, QStringLiteral("100"));
    }
    if (!d.save(rivers->Command1[0])) return false;
    d.closeWindow(rivers);

    if (!dam) {
        d.step(QStringLiteral("flora river sections"));
        auto* sections = d.clickOpen<GyomuKukan>(keikaku->Command1(2), QStringLiteral("GyomuKukan"));
        if (!sections) return false;
        // Each grid row is one section: a choice in column 1, start and end in columns 2 and 3,
        // the name in column 4. The two rows meet at 30, so together they cover 0 to 100, the same
        // range typed for the river above.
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

    d.step(QStringLiteral("flora staff"));
    auto* staff = d.clickOpen<All_K_Chosa>(keikaku->Command1(1), QStringLiteral("All_K_Chosa"));
    if (!staff) return false;
    // Grid rows count from 1, hence the increment before the first use.
    int row = 0;
    for (const auto& [name, affiliation] : FloraStaff()) {
        ++row;
        d.typeCell(staff->SS_Chosa, 1, row, name);
        d.typeCell(staff->SS_Chosa, 2, row, affiliation);
    }
    if (!d.save(staff->Command1[0])) return false;
    d.closeWindow(staff);
    d.closeWindow(keikaku);
    // The typing and selecting calls above are not tested one by one, so the step reports the
    // driver's overall state.
    return d.ok();
}

// Adds, fills and saves one district per pass, all in the same window. The number is given in a
// modal dialog; the remaining fields are in the window itself.
bool FloraPart::districts(StageMenu* genti)
{
    d.step(QStringLiteral("flora districts"));
    auto* f = d.clickOpen<Syo_G_Tiku_Sou>(genti->Command1(0), QStringLiteral("Syo_G_Tiku_Sou"));
    if (!f) return false;
    for (const FloraDistrict& s : FloraDistricts(dam)) {
        // Has to be set up before the click below, because the modal dialog opens during that
        // click. The handler keeps its own copy of the district.
        OnModal<All_AddData>([&, s](All_AddData* a) {
            a->imNumber1[0]->SetStoredValue(Value(s.no));
            QTest::mouseClick(a->Command1[0], Qt::LeftButton);
            if (a->isVisible()) a->done(QDialog::Rejected);  // refused: the step fails below, the build never hangs
        });
        if (!d.click(f->Command2)) return false;
        // Compares the shared current district with the number just entered. If the dialog refused
        // the number, the fields below would otherwise be typed for the wrong district.
        if (SurveyContext.調査地区 != s.no) return d.fail(d.currentStep(), QStringLiteral("district %1 was not added").arg(s.no));
        if (s.section.isEmpty()) {
            // District numbers count from 1 and list positions from 0: district 1 takes entry 0,
            // district 2 entry 1. The list therefore needs at least as many areas as there are
            // districts.
            if (!d.chooseIndex(f->Cmb_Judan_Kubun, s.no - 1)) return false;
        } else if (!d.choose(f->Cmb_Judan_Kubun, s.section)) {
            return false;
        }
        // Keeps a selection the window has already made and takes the first entry only when there
        // is none.
        if (f->Combo2->currentIndex() < 0 && !d.chooseIndex(f->Combo2, 0)) return false;
        d.typeBox(f->Text3, s.number);
        d.typeBox(f->Text4, s.name);
        if (!dam) {
            d.typeBox(f->ImNumber1[0], s.from);
            d.typeBox(f->ImNumber1[1], s.to);
            if (!d.chooseIndex(f->Combo3, s.position)) return false;
            // Typed for district 2 only. District 3 also chooses position 5 but has an empty text,
            // so its box is left alone.
            if (!s.positionOther.isEmpty()) d.typeBox(f->Text1, s.positionOther);
            if (s.no != 2) d.typeBox(f->ImNumber2, QStringLiteral("800"));  // district 2's gradient was not measured
        }
        d.typeBox(f->Txt_Konkyo, QStringLiteral("代表的な河畔植生"));
        d.typeBox(f->Txt_Tokutyo, s.no == 1 ? QStringLiteral("ヨシ群落が広がる") : QStringLiteral("砂礫地に草本が点在する"));
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// Enters one period per grid row: 春季 in row 1, 秋季 in row 2. The season texts must match those in
// FloraRounds().
bool FloraPart::periods(StageMenu* genti)
{
    d.step(QStringLiteral("flora periods"));
    auto* f = d.clickOpen<Syo_JikiItiran>(genti->Command1(16), QStringLiteral("Syo_JikiItiran"));
    if (!f) return false;
    const std::vector<std::pair<QString, QString>> periods = {{QStringLiteral("春季"), QStringLiteral("2026年5月")},
                                                               {QStringLiteral("秋季"), QStringLiteral("2026年10月")}};
    int row = 0;
    for (const auto& [season, when] : periods) {
        ++row;
        d.selectRow(f->SS_List, 1, row);
        if (!d.choose(f->Cmb_Kisetu, season)) return false;
        d.typeBox(f->Txt_Jiki, when);
        d.typeBox(f->Txt_Konkyo, QStringLiteral("開花・結実期"));
        // Saved inside the loop, before the next row is selected, because both periods go through
        // the same input fields.
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// Fills in rounds the window already lists; it adds none. A missing round is reported by its
// number, such as 1-2.
bool FloraPart::rounds(StageMenu* genti)
{
    d.step(QStringLiteral("flora rounds"));
    auto* f = d.clickOpen<Syo_G_Kai_Sou>(genti->Command1(1), QStringLiteral("Syo_G_Kai_Sou"));
    if (!f) return false;
    for (const FloraRound& r : FloraRounds()) {
        // Rows count from 1, so a result below 1 means the round is not in the list.
        const int row = f->FindRow(r.district, r.round);
        if (row < 1) return d.fail(d.currentStep(), QStringLiteral("round %1-%2 is not listed").arg(r.district).arg(r.round));
        d.selectRow(f->SS_Kai, 3, row);
        if (!d.choose(f->Combo3, r.season)) return false;
        d.typeBox(f->imD_Tyosa[0], r.from);
        if (!r.to.isEmpty()) d.typeBox(f->imD_Tyosa[1], r.to);
        if (!r.timeFrom.isEmpty()) d.typeBox(f->imTime1[0], r.timeFrom);
        if (!r.timeTo.isEmpty()) d.typeBox(f->imTime1[1], r.timeTo);
        if (!d.chooseIndex(f->Combo1, r.weather)) return false;
        if (!r.weatherOther.isEmpty()) d.typeBox(f->Text4, r.weatherOther);
        d.typeBox(f->Text1, QStringLiteral("第%1回調査").arg(r.round));
        // Restarts for each round. Round 1-1 fills row 1 with role 0 and 植田緑, row 2 with role 1
        // and 森川茂; round 1-2 fills row 1 only.
        int staffRow = 0;
        for (const auto& [role, name] : r.staff) {
            ++staffRow;
            d.chooseComboCell(f->SS_Tanto, 1, staffRow, role);
            if (!d.chooseCellText(f->SS_Tanto, 2, staffRow, name)) return false;
        }
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// Selects each round in the upper list, then types its species into the grid and saves before
// moving on, since the next round uses the same grid.
bool FloraPart::results(StageMenu* genti)
{
    d.step(QStringLiteral("flora results"));
    auto* f = d.clickOpen<Syo_G_Kekka_Sou>(genti->Command1(2), QStringLiteral("Syo_G_Kekka_Sou"));
    if (!f) return false;
    for (const FloraResult& r : FloraResults()) {
        const int unit = f->FindRow(r.district, r.round);
        if (unit < 1) return d.fail(d.currentStep(), QStringLiteral("round %1-%2 is not listed").arg(r.district).arg(r.round));
        d.selectRow(f->SS_Kai, 3, unit);
        // Starts again at 0 for each round, so round 1-1 fills rows 1 to 4 and round 2-2 rows 1
        // and 2.
        int row = 0;
        for (const auto& [name, remark] : r.rows) {
            ++row;
            d.typeCell(f->vaSpread1, Syo_G_Kekka_Sou::ColName, row, name);
            if (!remark.isEmpty()) d.typeCell(f->vaSpread1, Syo_G_Kekka_Sou::ColRemarks, row, remark);
        }
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

}  // namespace

// The only function here visible outside this source. The temporary FloraPart lasts until build()
// returns; what remains afterwards is held by the builder and the program.
bool BuildFloraSample(SampleBuilder& b) { return FloraPart(b).build(); }

}  // namespace fendle::test
