// The amphibian, reptile and mammal project and the insect project of the
// sample survey, entered through the program's windows as a surveyor enters
// them, in either edition.
//
// Each project: (river edition) target river 石狩川 with one section
// 中流区間; two staff members; periods 1 春季 and 2 夏季; two districts:
//   1 "A-1" 石狩大橋 (河川形態 entry 1, 河床勾配 1/800, land-use cells "30"
//     and "+", a pond of 120 m² and a spring whose area was not measured,
//     vegetation on the high-water bank; group 5 of the river edition 位置
//     左岸), in the dam edition the survey environment "20" and "+";
//   2 "A-2" 当別川合流点 with 位置 / 河川形態 "その他" and its text, its
//     gradient not measured (left empty).
// Group 5 (石狩川両爬哺調査 / 豊平峡ダム両爬哺調査): trap rounds 1-1 and 2-1
// with the setting row (18.5℃) and two inspections (the first without a
// temperature on 1-1 and 0℃ on 2-1), field-sign rounds 1-1, 1-2 and 2-1 with
// times, weather "その他" on 1-2 and, in the dam edition, wind and temperature
// (17.5℃ on 1-1, 0℃ on 2-1, none taken on 1-2); each round with its staff.
// Group 6 (石狩川昆虫調査 / 豊平峡ダム昆虫調査): rounds 1-1, 1-2 and 2-1 with
// weather, wind, temperature (as the field-sign rounds) and staff.
// Both: an equipment list of three rows (AmphibianPart::equipment); in the
// dam edition important locations (two in group 5, one in group 6).
// Group 5 also: trap placements of round 1-1 (1 シャーマントラップ ×20 in 草地,
// 2 kind その他 "手製箱わな" ×5 in 水辺 with bait) and 2-1 (1 墜落かん ×10,
// collected 8); trap results: placement 1-1/1 アカネズミ (哺乳類, オス, the
// five measurements "95.5", "(80)", "-", "NG", "30.2", caught 2026/05/11,
// photo) and ハタネズミ (メス), placement 1-1/2 ニホンアマガエル (両生類),
// placement 2-1/1 none; field-sign results: round 1-1 ホンドタヌキ 2 (哺乳類, 足跡,
// 新しい, 堤外地) and シマヘビ 1 (爬虫類, 目撃, 成体, specimen), round 1-2
// ホンドギツネ 1 (哺乳類, 糞) and round 2-1 ニホンアカガエル 12 (両生類, 卵・卵塊)
// and the important アカハライモリ 3 (両生類, 目撃, 成体, 堤外地).

#include "support/SampleBuilder.h"

#include "entry/amphibians_insects/AmphibianDistrictForm.h"
#include "entry/amphibians_insects/AmphibianPlacementForm.h"
#include "entry/amphibians_insects/AmphibianResultForms.h"
#include "entry/amphibians_insects/AmphibianRoundForm.h"
#include "entry/amphibians_insects/EquipmentLists.h"
#include "entry/common/StageMenu.h"
#include "entry/common/SurveyStaff.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/SharedState.h"
#include "platform/ui/FieldEdits.h"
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

// The order is a rule: plan() types these into staff rows 1 and 2, and rounds() later names a
// member by position, 0 for the first and 1 for the second. A new member goes at the end, or those
// positions change their meaning.
const std::vector<std::pair<QString, QString>>& AmphibianStaff()
{
    static const std::vector<std::pair<QString, QString>> staff = {{QStringLiteral("高橋蛙"), QStringLiteral("北海道両生類研究会")},
                                                                   {QStringLiteral("伊藤蝶子"), QStringLiteral("北海道環境調査")}};
    return staff;
}

// One project of the sample, for one group. build() runs the other steps in order, and they rely
// on what it has set and on the windows it has opened, so they are not meant to be called on their
// own. A step returns false on failure and the caller stops there.
class AmphibianPart {
public:
    // The group is 5 or 6. The steps test only for 5, so another number would be entered as group
    // 6.
    AmphibianPart(SampleBuilder& builder, int group) : b(builder), d(builder.d), dam(builder.dam()), group(group) {}
    bool build();

private:
    bool plan();
    bool periods(StageMenu* genti);
    bool districts(StageMenu* genti);
    // The units are pairs of district and round, so {1, 2} is round 2 of district 1. The button is
    // the index of the window's entry on the stage menu.
    bool rounds(StageMenu* genti, int button, const QString& name, const std::vector<std::pair<int32_t, int32_t>>& units);
    // Each pair is a role and a member, both positions in the cell's list counted from 0.
    bool fillStaff(SpreadGrid* g, const std::vector<std::pair<int, int>>& rows);
    bool equipment();
    bool placements(StageMenu* genti);
    bool trapResults(StageMenu* genti);
    bool signResults(StageMenu* genti);
    QString title() const
    {
        const QString place = dam ? QStringLiteral("豊平峡ダム") : QStringLiteral("石狩川");
        return place + (group == 5 ? QStringLiteral("両爬哺調査") : QStringLiteral("昆虫調査"));
    }

    // The builder and its driver are held by reference, so the builder has to outlive the part.
    SampleBuilder& b;
    SampleDriver& d;
    const bool dam;
    const int group;
    SampleProject p;
    // Null until build() has opened the data menu; plan() and equipment() open their stage menu
    // from it.
    All_Main* menu = nullptr;
};

// List positions count from 0 but grid rows from 1: {{0, 0}, {1, 1}} gives row 1 the first role
// and the first member, row 2 the second of each.
bool AmphibianPart::fillStaff(SpreadGrid* g, const std::vector<std::pair<int, int>>& rows)
{
    int row = 0;
    for (const auto& [role, member] : rows) {
        ++row;
        d.chooseComboCell(g, SS_Tanto::ColRole, row, role);
        d.chooseComboCell(g, SS_Tanto::ColName, row, member);
    }
    // The cell calls above are not tested one by one, so the driver's verdict is what tells the
    // caller of a failure.
    return d.ok();
}

// The order follows what each step needs from the ones before it. The staff entered by plan() are
// offered in the round windows, the districts and periods have to exist before a round can be
// found and given its season, and the results need their rounds. The first step that fails ends
// the build, as the later ones would work on data that is not there.
bool AmphibianPart::build()
{
    SampleProjectSpec spec;
    spec.group = group;
    spec.name = title();
    // CreateProject fills p, which OpenDataMenu then takes to open that project's menu.
    if (!b.CreateProject(spec, p)) return false;
    menu = b.OpenDataMenu(p);
    if (!menu) return false;
    if (!plan() || !equipment()) return false;
    const QString gentiName = group == 5 ? QStringLiteral("Ryo_M_Genti") : QStringLiteral("Kon_M_Genti");
    // This stage menu stays open for the rest of the build, and each later step opens its window
    // from it. It is opened only now because plan() and equipment() open and close the planning
    // menu for themselves.
    StageMenu* genti = b.OpenStage(menu, 3, gentiName);
    if (!genti) return false;
    if (!districts(genti) || !periods(genti)) return false;
    // The dam menus list 重要な位置情報: two locations in group 5, one in group 6.
    if (dam) {
        d.step(QStringLiteral("important locations"));
        const std::vector<SampleBuilder::ImportantLocation> rows =
            group == 5 ? std::vector<SampleBuilder::ImportantLocation>{{QStringLiteral("2026/05/11"), QStringLiteral("ニホンアカガエルの産卵場"),
                                                                         QStringLiteral("流入部の湿地")},
                                                                        {QStringLiteral("2026/07/02"), QStringLiteral("ホンドタヌキのため糞場"),
                                                                         QStringLiteral("左岸の林縁")}}
                       : std::vector<SampleBuilder::ImportantLocation>{
                             {QStringLiteral("2026/06/20"), QStringLiteral("ゲンジボタルの発生地"), QStringLiteral("流入河川の細流")}};
        // The entry's index differs between the two dam menus, 15 in group 5 and 13 in group 6. An
        // entry added before it in either menu moves the number.
        if (!b.EnterImportantLocations(genti, group == 5 ? 15 : 13, rows)) return false;
    }
    if (group == 5) {
        // Trap rounds come before placements(), which looks for them in its list, and placements()
        // before trapResults(), which expects a unit for every placement. The field-sign rounds
        // below are needed by signResults() in the same way.
        if (!rounds(genti, 2, QStringLiteral("Ryo_Kai_T"), {{1, 1}, {2, 1}})) return false;
        if (!rounds(genti, 1, QStringLiteral("Ryo_Kai_F"), {{1, 1}, {1, 2}, {2, 1}})) return false;
        if (!placements(genti) || !trapResults(genti) || !signResults(genti)) return false;
        d.closeWindow(genti);
        // Only group 5 enters animal names, so only it ends with the name check. Group 6 stops at
        // its rounds, and the driver's verdict is its result.
        return b.RunNameCheck();
    } else if (!rounds(genti, 1, QStringLiteral("Kon_G_Kai"), {{1, 1}, {1, 2}, {2, 1}})) {
        return false;
    }
    d.closeWindow(genti);
    return d.ok();
}

// The river edition enters the target river, then its section, then the staff; the dam edition
// enters the staff alone. Each window is saved and closed before the next is opened from the same
// planning menu.
bool AmphibianPart::plan()
{
    StageMenu* keikaku = b.OpenStage(menu, 1, group == 5 ? QStringLiteral("Ryo_M_Keikaku") : QStringLiteral("Kon_M_Keikaku"));
    if (!keikaku) return false;
    const QString g = group == 5 ? QStringLiteral("amphibian") : QStringLiteral("insect");
    if (!dam) {
        d.step(g + QStringLiteral(" target rivers"));
        auto* rivers = d.clickOpen<TTaisyoksn>(keikaku->Command1(0), QStringLiteral("TTaisyoksn"));
        if (!rivers) return false;
        d.selectRow(rivers->SS1, 1, 1);
        // The river is looked up by its exact name rather than its position, so rivers added to
        // the list do not matter. An empty result has to be caught before first(), which needs a
        // non-empty list.
        const auto found = rivers->Lst_Kasen->findItems(QStringLiteral("石狩川"), Qt::MatchExactly);
        if (found.isEmpty()) return d.fail(d.currentStep(), QStringLiteral("no river 石狩川"));
        rivers->Lst_Kasen->setCurrentItem(found.first());
        // The entry is found by its stored value 1, not by its position. findData gives -1 when no
        // entry holds it, which would leave the box without a choice.
        rivers->Cmb_KKubun->setCurrentIndex(rivers->Cmb_KKubun->findData(1));
        d.typeBox(rivers->ImN_RMen, QStringLiteral("14330"));
        d.typeBox(rivers->ImN_REn, QStringLiteral("268"));
        d.typeBox(rivers->ImN_SKukan, QStringLiteral("0"));
        d.typeBox(rivers->ImN_EKukan, QStringLiteral("100"));
        if (!d.save(rivers->Command1[0])) return false;
        d.closeWindow(rivers);

        d.step(g + QStringLiteral(" river sections"));
        auto* sections = d.clickOpen<GyomuKukan>(keikaku->Command1(2), QStringLiteral("GyomuKukan"));
        if (!sections) return false;
        // The first entry offered is chosen, so the target river has to be saved before this
        // window opens.
        d.chooseCell(sections->vaSpread1, 1, 1, 0);
        // The ends 0 and 100 are the ones typed for the target river above, so the single section
        // covers its whole stretch. Changing one pair calls for changing the other.
        d.typeCell(sections->vaSpread1, 2, 1, QStringLiteral("0"));
        d.typeCell(sections->vaSpread1, 3, 1, QStringLiteral("100"));
        d.typeCell(sections->vaSpread1, 4, 1, QStringLiteral("中流区間"));
        if (!d.save(sections->Command1[0])) return false;
        d.closeWindow(sections);
    }
    d.step(g + QStringLiteral(" staff"));
    auto* staff = d.clickOpen<All_K_Chosa>(keikaku->Command1(1), QStringLiteral("All_K_Chosa"));
    if (!staff) return false;
    int row = 0;
    for (const auto& [name, affiliation] : AmphibianStaff()) {
        ++row;
        d.typeCell(staff->SS_Chosa, 1, row, name);
        d.typeCell(staff->SS_Chosa, 2, row, affiliation);
    }
    if (!d.save(staff->Command1[0])) return false;
    d.closeWindow(staff);
    d.closeWindow(keikaku);
    return d.ok();
}

// Group 5 and group 6 reach the same kind of window under different names and menu entries, 10 and
// 8. The season names entered here are chosen again by text in rounds(), so they have to stay the
// same in both places.
bool AmphibianPart::periods(StageMenu* genti)
{
    d.step(group == 5 ? QStringLiteral("amphibian periods") : QStringLiteral("insect periods"));
    const QString name = group == 5 ? QStringLiteral("Gyo_Tei_Ryo_JikiItiran") : QStringLiteral("Cho_Kon_JikiItiran");
    auto* f = d.clickOpen<JikiItiran>(genti->Command1(group == 5 ? 10 : 8), name);
    if (!f) return false;
    int row = 0;
    for (const auto& [season, when] : std::vector<std::pair<QString, QString>>{{QStringLiteral("春季"), QStringLiteral("2026年5月")},
                                                                               {QStringLiteral("夏季"), QStringLiteral("2026年8月")}}) {
        ++row;
        // Each period has its own row, selected before the boxes are filled: 春季 goes to row 1 and
        // 夏季 to row 2. It is saved before the next row is selected, since the boxes are shared by
        // the rows.
        d.selectRow(f->SS_List, 1, row);
        if (!d.choose(f->Cmb_Kisetu, season)) return false;
        d.typeBox(f->Txt_Jiki, when);
        d.typeBox(f->Txt_Konkyo, QStringLiteral("活動期の2季"));
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// Adds each district by its number, fills the same form for it and saves it before the next is
// added. District 1 takes the listed choices, district 2 the free-text ones and a gradient left
// empty, so the sample holds both kinds. What is filled besides depends on the group and the
// edition.
bool AmphibianPart::districts(StageMenu* genti)
{
    d.step(group == 5 ? QStringLiteral("amphibian districts") : QStringLiteral("insect districts"));
    auto* f = d.clickOpen<AmphibianDistrictForm>(genti->Command1(0), group == 5 ? QStringLiteral("Ryo_G_Tiku") : QStringLiteral("Kon_G_Tiku"));
    if (!f) return false;
    for (int32_t no : {1, 2}) {
        // The handler is set before the click below, because that click opens the number dialog
        // and the handler is what answers it.
        OnModal<All_AddData>([no](All_AddData* a) {
            a->imNumber1[0]->SetStoredValue(Value(no));
            QTest::mouseClick(a->Command1[0], Qt::LeftButton);
            if (a->isVisible()) a->done(QDialog::Rejected);  // refused: the step fails below, the build never hangs
        });
        if (!d.click(f->Command2)) return false;
        // The current district of the shared state shows whether the number was accepted. In the
        // second turn of the loop a value still at 1 does not match 2 and fails the step, before
        // the boxes of district 1 could be filled over.
        if (SurveyContext.調査地区 != no) return d.fail(d.currentStep(), QStringLiteral("district %1 was not added").arg(no));
        if (!d.chooseIndex(f->Cmb_Judan_Kubun, 0)) return false;
        // A choice the form has already made is kept; only a box with nothing chosen, index -1,
        // takes its first entry.
        if (f->Combo2->currentIndex() < 0 && !d.chooseIndex(f->Combo2, 0)) return false;
        d.typeBox(f->Text3, QStringLiteral("A-%1").arg(no));
        d.typeBox(f->Text4, no == 1 ? QStringLiteral("石狩大橋") : QStringLiteral("当別川合流点"));
        d.typeBox(f->ImNumber1[0], no == 1 ? QStringLiteral("10.0") : QStringLiteral("22.5"));
        d.typeBox(f->ImNumber1[1], no == 1 ? QStringLiteral("11.0") : QStringLiteral("23.0"));
        if (no == 1) d.typeBox(f->ImNumber2, QStringLiteral("800"));  // district 2's gradient was not measured
        if (no == 1) {
            if (!d.chooseIndex(f->Combo4, 0)) return false;
            // The bank is entered only in group 5 of the river edition, here and for district 2
            // below.
            if (group == 5 && !dam && !d.choose(f->Combo1, QStringLiteral("左岸"))) return false;
        } else {
            // Positions count from 0, so 8 is the ninth entry, その他, and the text box after it
            // holds its wording. The bank below does the same with position 5. An entry added
            // before その他 in either list moves these numbers.
            if (!d.chooseIndex(f->Combo4, 8)) return false;
            d.typeBox(f->OtherForm, QStringLiteral("落差工下流"));
            if (group == 5 && !dam) {
                if (!d.chooseIndex(f->Combo1, 5)) return false;
                d.typeBox(f->OtherBank, QStringLiteral("中央部"));
            }
        }
        if (group == 5) {
            if (!d.chooseIndex(f->Combo3, 1)) return false;
        } else {
            // Set in both directions rather than only ticked, so district 1 is unticked whatever
            // the form showed before.
            f->Chk_Kan->setChecked(no == 2);
            if (!d.chooseIndex(f->Combo3, 0)) return false;
        }
        // The two editions have different environment grids: the river form an outside and an
        // inland one, the dam form a single one. The checks, the pond and the vegetation belong to
        // district 1 of the river edition, while the grid cells are filled for both districts.
        if (!dam) {
            if (no == 1) {
                f->Check3[0]->setChecked(true);
                f->Check4[0]->setChecked(true);
                d.typeBox(f->VegComment[0], QStringLiteral("ヨシ群落"));
                f->Check2[0]->setChecked(true);
                d.typeBox(f->ImNumber5[0], QStringLiteral("120"));
                f->Check2[2]->setChecked(true);  // a spring whose area was not measured
                f->Check5[1]->setChecked(true);
            }
            d.putCell(f->OutsideGrid, 1, 1, QStringLiteral("30"));
            // Column 6 of row 2 gets a plus sign where the cell above gets a number, so the sample
            // has both kinds of entry in one grid.
            d.putCell(f->OutsideGrid, 6, 2, QStringLiteral("+"));
            d.putCell(f->InlandGrid, 15, 1, QStringLiteral("50"));
            d.typeBox(f->InlandOther, QStringLiteral("住宅地"));
        } else {
            d.putCell(f->EnvGrid, 1, 1, QStringLiteral("20"));
            d.putCell(f->EnvGrid, 9, 1, QStringLiteral("+"));
            d.typeBox(f->EnvOther, QStringLiteral("岩場"));
        }
        f->Txt_Konkyo->setPlainText(QStringLiteral("代表的な河畔環境"));
        f->Txt_Tokutyo->setPlainText(no == 1 ? QStringLiteral("河畔林と草地が続く") : QStringLiteral("支川合流部の湿地"));
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// One routine serves the trap, field-sign and insect round windows. The window's own kind decides
// which half is filled: trap rounds get a grid of dated rows, the others times, weather and, where
// shown, wind and temperature. Dates, season, remark and staff are common to them.
bool AmphibianPart::rounds(StageMenu* genti, int button, const QString& name, const std::vector<std::pair<int32_t, int32_t>>& units)
{
    d.step(name + QStringLiteral(" rounds"));
    auto* f = d.clickOpen<AmphibianRoundForm>(genti->Command1(button), name);
    if (!f) return false;
    const auto kind = f->FormKind();
    for (const auto& [district, round] : units) {
        // Grid rows count from 1, so a result below 1 means that the pair is not in the list, as
        // when the district was not saved.
        const int row = f->FindRow(district, round);
        if (row < 1) return d.fail(d.currentStep(), QStringLiteral("round %1-%2 is not listed").arg(district).arg(round));
        d.selectRow(f->SS_Kai, 3, row);
        // The round number stands for the season, round 1 for 春季 and round 2 for 夏季, the names
        // saved by periods().
        if (!d.choose(f->Combo3, round == 1 ? QStringLiteral("春季") : QStringLiteral("夏季"))) return false;
        // The month comes from the round and the day from the district: district 2, round 1 gives
        // 2026/05/12, and district 1, round 2 gives 2026/08/11. The same date is typed as start
        // and end, so a round lasts one day.
        const QString date = round == 1 ? QStringLiteral("2026/05/%1").arg(10 + district) : QStringLiteral("2026/08/%1").arg(10 + district);
        d.typeBox(f->imD_Tyosa[0], date);
        d.typeBox(f->imD_Tyosa[1], date);
        if (kind == AmphibianRoundForm::Kind::Trap) {
            d.typeCell(f->SS, 1, 1, date);
            d.typeCell(f->SS, 2, 1, QStringLiteral("16:00"));
            d.typeCell(f->SS, 3, 1, QStringLiteral("17:00"));
            d.chooseComboCell(f->SS, 4, 1, 1);
            d.chooseComboCell(f->SS, 5, 1, 0);
            d.typeCell(f->SS, 6, 1, QStringLiteral("18.5"));
            // The second row has a date and one time but no end time. Its temperature is typed
            // only in district 2, so round 1-1 keeps an empty cell while round 2-1 holds a real 0;
            // the two must not be merged when the sample is changed.
            d.typeCell(f->SS, 1, 2, date);
            d.typeCell(f->SS, 2, 2, QStringLiteral("06:00"));
            d.chooseComboCell(f->SS, 4, 2, 2);
            if (district == 2) d.typeCell(f->SS, 6, 2, QStringLiteral("0"));  // a frosty morning: 0℃
        } else {
            // A form without time boxes leaves this pointer null and is skipped. Only the first
            // box is tested, the second being taken to exist with it.
            if (f->imT_Tyosa[0]) {
                d.typeBox(f->imT_Tyosa[0], QStringLiteral("09:00"));
                d.typeBox(f->imT_Tyosa[1], QStringLiteral("12:00"));
            }
            // Round 2 takes position 5, その他, and the text that goes with it; round 1 takes an
            // ordinary entry. Among the units that come here only 1-2 is a second round.
            const bool other = round == 2;
            if (!d.chooseIndex(f->Combo1, other ? 5 : 1)) return false;
            if (other) d.typeBox(f->Text4, QStringLiteral("霧雨"));
            // Whether the wind box is visible decides for wind and temperature together, so the
            // edition need not be asked. District 2 again takes the entry with a text of its own.
            if (f->Combo2->isVisible()) {
                if (!d.chooseIndex(f->Combo2, district == 2 ? 4 : 1)) return false;
                if (district == 2) d.typeBox(f->Text2, QStringLiteral("谷風"));
                // 17.5℃ on 1-1, 0℃ on 2-1, none taken on 1-2.
                if (round == 1) d.typeBox(f->ImNumber2, district == 2 ? QStringLiteral("0") : QStringLiteral("17.5"));
            }
        }
        d.typeBox(f->Text1, QStringLiteral("天候良好"));
        // District 1 has both members in two roles; district 2 has only the second member, in the
        // first role. The sample thus has rounds with one and with two staff rows.
        if (!fillStaff(f->SS_Tanto, district == 1 ? std::vector<std::pair<int, int>>{{0, 0}, {1, 1}} : std::vector<std::pair<int, int>>{{0, 1}}))
            return false;
        // Saved before the next round is selected, because the boxes show one round at a time.
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// The equipment list of the project, three rows through the planning menu's
// equipment button: group 5 trap, field-sign and pitfall methods; group 6
// light trap, pitfall and sweeping (任意採集法), the last with notes and no
// round list. Empty cells are stored as Null.
bool AmphibianPart::equipment()
{
    // plan() closed the planning menu, so it is opened again here.
    StageMenu* keikaku = b.OpenStage(menu, 1, group == 5 ? QStringLiteral("Ryo_M_Keikaku") : QStringLiteral("Kon_M_Keikaku"));
    if (!keikaku) return false;
    d.step(group == 5 ? QStringLiteral("amphibian equipment") : QStringLiteral("insect equipment"));
    if (group == 5) {
        auto* f = d.clickOpen<Ryo_CyosaHohou>(keikaku->Command1(7), QStringLiteral("Ryo_CyosaHohou"));
        if (!f) return false;
        // The round lists are written on purpose in more than one way, "1、2" with a Japanese
        // comma, "1,2" with an ASCII one and "1" alone; the insect rows below add a full-width
        // comma. Evening them out would narrow what the sample covers.
        const struct {
            QString method, equipment, districts, rounds, note;
        } rows[] = {{QStringLiteral("トラップ法"), QStringLiteral("シャーマントラップ 20個"), QStringLiteral("A-1、A-2"), QStringLiteral("1、2"), QString()},
                    {QStringLiteral("目撃法・フィールドサイン法"), QStringLiteral("双眼鏡 2台"), QStringLiteral("A-1、A-2"), QStringLiteral("1,2"), QString()},
                    {QStringLiteral("墜落かん法"), QStringLiteral("プラスチックカップ 10個"), QStringLiteral("A-1"), QStringLiteral("1"),
                     QStringLiteral("カエル類・小型哺乳類対象")}};
        int row = 0;
        for (const auto& r : rows) {
            ++row;
            d.typeCell(f->vaSpread1, Ryo_CyosaHohou::ColMethodText, row, r.method);
            d.typeCell(f->vaSpread1, Ryo_CyosaHohou::ColEquipment, row, r.equipment);
            d.typeCell(f->vaSpread1, Ryo_CyosaHohou::ColDistricts, row, r.districts);
            d.typeCell(f->vaSpread1, Ryo_CyosaHohou::ColRounds, row, r.rounds);
            // Nothing is typed for an empty note, so the cell stays untouched. Only the third row
            // has one.
            if (!r.note.isEmpty()) d.typeCell(f->vaSpread1, Ryo_CyosaHohou::ColNote, row, r.note);
        }
        if (!d.save(f->Command1[0])) return false;
        d.closeWindow(f);
    } else {
        auto* f = d.clickOpen<Kon_CyosaHohou>(keikaku->Command1(7), QStringLiteral("Kon_CyosaHohou"));
        if (!f) return false;
        const struct {
            QString method, equipment, spec, districts, rounds, note;
        } rows[] = {{QStringLiteral("ライトトラップ法"), QStringLiteral("カーテン法用白布・水銀灯"), QStringLiteral("160W 1灯"), QStringLiteral("A-1、A-2"),
                     QStringLiteral("1、2"), QString()},
                    {QStringLiteral("ピットフォールトラップ法"), QStringLiteral("プラスチックコップ"), QStringLiteral("口径7cm 20個"), QStringLiteral("A-1、A-2"),
                     QStringLiteral("1，2"), QString()},
                    {QStringLiteral("任意採集法"), QStringLiteral("捕虫網"), QStringLiteral("口径42cm 2本"), QStringLiteral("A-1、A-2"), QString(),
                     QStringLiteral("スウィーピング・ビーティング")}};
        int row = 0;
        for (const auto& r : rows) {
            ++row;
            // Here the method is picked from the cell's list by its text and the step can fail on
            // it, while the group 5 window takes it as typed text.
            if (!d.chooseCellText(f->vaSpread1, Kon_CyosaHohou::ColMethod, row, r.method)) return false;
            d.typeCell(f->vaSpread1, Kon_CyosaHohou::ColEquipment, row, r.equipment);
            d.typeCell(f->vaSpread1, Kon_CyosaHohou::ColSpec, row, r.spec);
            d.typeCell(f->vaSpread1, Kon_CyosaHohou::ColDistricts, row, r.districts);
            if (!r.rounds.isEmpty()) d.typeCell(f->vaSpread1, Kon_CyosaHohou::ColRounds, row, r.rounds);
            if (!r.note.isEmpty()) d.typeCell(f->vaSpread1, Kon_CyosaHohou::ColNote, row, r.note);
        }
        if (!d.save(f->Command1[0])) return false;
        d.closeWindow(f);
    }
    d.closeWindow(keikaku);
    return d.ok();
}

// The trap placements of rounds 1-1 and 2-1 through Ryo_G_Syurui.
bool AmphibianPart::placements(StageMenu* genti)
{
    // Each round is selected in the list on the form, its placements are typed into the grid from
    // row 1 and the round is saved. The three placements made here are the units trapResults()
    // counts on.
    d.step(QStringLiteral("trap placements"));
    auto* f = d.clickOpen<Ryo_G_Syurui>(genti->Command1(5), QStringLiteral("Ryo_G_Syurui"));
    if (!f) return false;
    struct Placement {
        // The kind and the place are list positions counted from 0; the other three are typed as
        // numbers.
        int number, kind, place, set, collected;
        QString other, bait;
    };
    // In round 1-1 the second entry reads: placement 2, kind position 4, which is その他 with the
    // text 手製箱わな, place position 2, 5 traps set and 4 collected.
    const std::vector<std::pair<std::pair<int, int>, std::vector<Placement>>> units = {
        {{1, 1}, {{1, 0, 0, 20, 20, QString(), QStringLiteral("ピーナッツ")}, {2, 4, 2, 5, 4, QStringLiteral("手製箱わな"), QStringLiteral("ソーセージ")}}},
        {{2, 1}, {{1, 1, 1, 10, 8, QString(), QString()}}}};
    for (const auto& [unit, rows] : units) {
        // Zero is not a grid row, so it stands for not found. The scan runs over all rows, and the
        // last match would win if a pair were listed twice.
        int found = 0;
        for (int r = 1; r <= f->SS_Kai->MaxRows(); ++r)
            if (f->SS_Kai->Number(Ryo_G_Syurui::KaiDistrict, r) == unit.first && f->SS_Kai->Number(Ryo_G_Syurui::KaiRound, r) == unit.second) found = r;
        if (found < 1) return d.fail(d.currentStep(), QStringLiteral("trap round %1-%2 is not listed").arg(unit.first).arg(unit.second));
        d.selectRow(f->SS_Kai, Ryo_G_Syurui::KaiNumber, found);
        int row = 0;
        for (const Placement& pl : rows) {
            ++row;
            d.typeCell(f->vaSpread1, Ryo_G_Syurui::ColNumber, row, QString::number(pl.number));
            d.chooseComboCell(f->vaSpread1, Ryo_G_Syurui::ColKind, row, pl.kind);
            // Typed after the kind is chosen, as the text belongs to その他; the other kinds leave
            // the cell alone.
            if (!pl.other.isEmpty()) d.typeCell(f->vaSpread1, Ryo_G_Syurui::ColKindOther, row, pl.other);
            if (!pl.bait.isEmpty()) d.typeCell(f->vaSpread1, Ryo_G_Syurui::ColBait, row, pl.bait);
            d.chooseComboCell(f->vaSpread1, Ryo_G_Syurui::ColPlace, row, pl.place);
            d.typeCell(f->vaSpread1, Ryo_G_Syurui::ColSet, row, QString::number(pl.set));
            d.typeCell(f->vaSpread1, Ryo_G_Syurui::ColCollected, row, QString::number(pl.collected));
        }
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// The animals caught, per placement, through Ryo_G_Kekka_T.
bool AmphibianPart::trapResults(StageMenu* genti)
{
    d.step(QStringLiteral("trap results"));
    auto* f = d.clickOpen<Ryo_G_Kekka_T>(genti->Command1(4), QStringLiteral("Ryo_G_Kekka_T"));
    if (!f) return false;
    // The class is a list position, 0 for 両生類, 1 for 爬虫類 and 2 for 哺乳類, and signResults() uses the
    // same numbers. For the sex 0 is オス and 1 is メス. An empty measure or date means that the cell
    // is not filled.
    struct Catch {
        QString name;
        int cls, sex;
        QStringList measures;
        QString caught;
        bool photo;
    };
    // Unit-list rows: 1-1/1, 1-1/2, 2-1/1 in that order.
    const std::vector<std::pair<int, std::vector<Catch>>> units = {
        {1,
         {{QStringLiteral("アカネズミ"), 2, 0, {QStringLiteral("95.5"), QStringLiteral("(80)"), QStringLiteral("-"), QStringLiteral("NG"), QStringLiteral("30.2")},
           QStringLiteral("2026/05/11"), true},
          {QStringLiteral("ハタネズミ"), 2, 1, {QStringLiteral("80"), QStringLiteral("95"), QString(), QString(), QStringLiteral("14")}, QString(), false}}},
        {2, {{QStringLiteral("ニホンアマガエル"), 0, 2, {QStringLiteral("35"), QString(), QString(), QString(), QStringLiteral("3.1")}, QStringLiteral("2026/05/11"), false}}}};
    // The units below are addressed by row number alone, so the list has to hold exactly the
    // placements entered before, two of round 1-1 and one of round 2-1. With another count a catch
    // could land on the wrong placement. Row 3 is never selected and stays without animals.
    if (f->SS_Kasyo->MaxRows() != 3) return d.fail(d.currentStep(), QStringLiteral("%1 placements listed, 3 expected").arg(f->SS_Kasyo->MaxRows()));
    for (const auto& [unitRow, catches] : units) {
        d.selectRow(f->SS_Kasyo, ResultForm::UnitNumber, unitRow);
        int row = 0;
        for (const Catch& c : catches) {
            ++row;
            d.typeCell(f->vaSpread1, Ryo_G_Kekka_T::ColName, row, c.name);
            d.chooseComboCell(f->vaSpread1, Ryo_G_Kekka_T::ColClass, row, c.cls);
            d.chooseComboCell(f->vaSpread1, Ryo_G_Kekka_T::ColSex, row, c.sex);
            // The measures go into consecutive columns from ColHeadBody on, so "30.2" at index 4
            // lands four columns further right. An empty string keeps its place in the list: the
            // ハタネズミ row leaves the third and fourth columns blank and still puts "14" in the
            // fifth.
            for (int i = 0; i < c.measures.size(); ++i)
                if (!c.measures[i].isEmpty()) d.typeCell(f->vaSpread1, Ryo_G_Kekka_T::ColHeadBody + i, row, c.measures[i]);
            if (c.photo) d.putCell(f->vaSpread1, Ryo_G_Kekka_T::ColPhoto, row, QStringLiteral("1"));
            if (!c.caught.isEmpty()) d.typeCell(f->vaSpread1, Ryo_G_Kekka_T::ColCaught, row, c.caught);
        }
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// The field-sign records of three rounds through Ryo_G_Kekka_F.
bool AmphibianPart::signResults(StageMenu* genti)
{
    d.step(QStringLiteral("field-sign results"));
    auto* f = d.clickOpen<Ryo_G_Kekka_F>(genti->Command1(3), QStringLiteral("Ryo_G_Kekka_F"));
    if (!f) return false;
    // The count is text because it is typed as such, while class and place are list positions.
    // Method and state are chosen by their wording. An empty state or a place of -1 means that
    // nothing is chosen.
    struct Sign {
        QString name, count;
        int cls;
        QString method, state;
        int place;
        bool specimen;
    };
    const std::vector<std::pair<std::pair<int, int>, std::vector<Sign>>> units = {
        {{1, 1},
         {{QStringLiteral("ホンドタヌキ"), QStringLiteral("2"), 2, QStringLiteral("足跡"), QStringLiteral("新しい"), 0, false},
          {QStringLiteral("シマヘビ"), QStringLiteral("1"), 1, QStringLiteral("目撃"), QStringLiteral("成体"), 1, true}}},
        {{1, 2}, {{QStringLiteral("ホンドギツネ"), QStringLiteral("1"), 2, QStringLiteral("糞"), QString(), -1, false}}},
        {{2, 1},
         {{QStringLiteral("ニホンアカガエル"), QStringLiteral("12"), 0, QStringLiteral("卵・卵塊"), QStringLiteral("卵・卵塊"), 0, false},
          {QStringLiteral("アカハライモリ"), QStringLiteral("3"), 0, QStringLiteral("目撃"), QStringLiteral("成体"), 0, false}}}};
    for (const auto& [unit, signs] : units) {
        // The unit is looked up by district and round, not by a fixed row as in trapResults(), so
        // the order of the list does not matter here.
        const int found = f->FindUnit(unit.first, unit.second);
        if (found < 1) return d.fail(d.currentStep(), QStringLiteral("field-sign round %1-%2 is not listed").arg(unit.first).arg(unit.second));
        d.selectRow(f->SS_Kasyo, ResultForm::UnitNumber, found);
        int row = 0;
        for (const Sign& s : signs) {
            ++row;
            d.typeCell(f->vaSpread1, Ryo_G_Kekka_F::ColName, row, s.name);
            d.typeCell(f->vaSpread1, Ryo_G_Kekka_F::ColCount, row, s.count);
            d.chooseComboCell(f->vaSpread1, Ryo_G_Kekka_F::ColClass, row, s.cls);
            if (!d.chooseCellText(f->vaSpread1, Ryo_G_Kekka_F::ColMethod, row, s.method)) return false;
            // The emptiness test comes first and short-circuits, so a record without a state, like
            // ホンドギツネ, skips the choice instead of failing the step.
            if (!s.state.isEmpty() && !d.chooseCellText(f->vaSpread1, Ryo_G_Kekka_F::ColState, row, s.state)) return false;
            if (s.place >= 0) d.chooseComboCell(f->vaSpread1, Ryo_G_Kekka_F::ColPlace, row, s.place);
            if (s.specimen) d.putCell(f->vaSpread1, Ryo_G_Kekka_F::ColSpecimen, row, QStringLiteral("1"));
        }
        // One save covers the records of a round, so it has to come before the next round is
        // selected.
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

}  // namespace

// Builds group 5 and then group 6, each with a part of its own, so no project or menu is carried
// from one to the other. The first failure returns at once and leaves the windows as they were at
// that point.
bool BuildAmphibianSample(SampleBuilder& b)
{
    for (int group : {5, 6}) {
        AmphibianPart part(b, group);
        if (!part.build()) return false;
        // build() closes the stage menus but leaves the project's data menu open; it is closed
        // here before the next project is created.
        b.CloseWindows();
    }
    return true;
}

}  // namespace fendle::test
