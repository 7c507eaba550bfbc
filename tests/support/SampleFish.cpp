// The fish project of the sample survey, entered through the program's
// windows as a surveyor enters it, in either edition. The tables below
// (Districts, Spots, Methods, Results …) are what is typed.
//
// River edition: "石狩川魚類調査" (北海道開発局 札幌開発建設部, 石狩川 system,
// 2026); target rivers 石狩川 and 空知川, three river sections, three staff
// members, an adviser, two planned methods; periods 1 春季 and 2 秋季;
//   district 1 "St.1" 石狩大橋 (石狩川, 中流区間) rounds 1 春季 and 2 秋季,
//   district 2 "St.2" 空知川合流点 (空知川) round 1 春季 and, entered after the
//   rest of the field data, round 2 also 春季 (round 2 in two seasons);
// five spots, two of them "その他" habitats with their own texts (水路,
// 湧水池) and one with the gravel's "その他" text, each with staff; methods
// 投網 and タモ網 at every spot and 99 その他 (セルびん) at spot 1-1-1;
// results with important species (アカザ, ニホンウナギ, スナヤツメ, カジカ,
// ミナミメダカ, ドジョウ), specified aliens (オオクチバス, ブルーギル), the
// unlisted taxon ビワヨシノボリ registered through 目録未掲載登録, a genus
// (ヨシノボリ属), lengths (a smallest length 0 once) and counts; the specimen
// register fetched from the results plus one row by hand; every pre-survey
// sheet; three photos, the district map, two important locations, the
// overview, two other organisms and two outside-district records (ナマズ
// found only there); the river profile (石狩川 main, 空知川 joining it); the
// important-species list by designation choice (天然, CR, EN, VU, NT) and
// automatic acquisition. Previous surveys (2016 and a supplementary survey
// of 2024, so every year heading is a year of its own; ブラックバス written
// as a synonym; their finds on the first river with distances) and the identification literature used are written row by
// row until their windows exist. The species-name
// check (survey and literature mode) resolves every name, and runs once
// more after the important-species list is built.
//
// Dam edition: "豊平峡ダム魚類調査" (豊平峡ダム, 2026); district 1 river-type
// on the inflowing river (rounds 1 春季, 2 秋季; four spots, the last of
// round 1 surveyed without any method), districts 2
// and 3 lake districts (lake periods 1 夏季, 2 秋季; lake rounds 2-1, 2-2,
// 3-1 with dates, weather, lake conditions, staff and a three-depth
// temperature profile; 刺網 and once 99 その他); the same kinds of data
// otherwise (a third stocking place with a remark of several lines), the
// fishery summary map (two drawings of 1600 × 1200) instead of the sections
// and the river profile.
//
// As a surveyor does, some measurements are left empty and some measured as
// 0: river spot 2-1-1 in still water (流速 0) and 2-1-2 without a water
// temperature; dam spot 1-1-2 without water and air temperature, spot 1-2-1
// a still pool (流速 0), lake round 3-1 without air temperature and
// transparency, its profile from the surface (水深 0 m); results with
// lengths left empty (ヨシノボリ属) and a smallest length typed as 0.

#include "support/SampleBuilder.h"

#include "entry/fish/FishCooperativeSheet.h"
#include "entry/fish/FishDistrictForm.h"
#include "entry/fish/FishFisheryYearSheet.h"
#include "entry/fish/FishGearSheet.h"
#include "entry/fish/FishKillSheet.h"
#include "entry/fish/FishLakeRoundForm.h"
#include "entry/fish/FishMenus.h"
#include "entry/fish/FishMethodForm.h"
#include "entry/fish/FishMigrationSheet.h"
#include "entry/fish/FishPeriodForm.h"
#include "entry/fish/FishResultForm.h"
#include "entry/fish/FishRiverProfile.h"
#include "entry/fish/FishRoundForm.h"
#include "entry/fish/FishSpecimenSheet.h"
#include "entry/fish/FishSpotForm.h"
#include "entry/fish/FishStockingSheet.h"
#include "entry/fish/FishSummaryMap.h"
#include "foundation/ChangeTracking.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/MainWindow.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/ConfirmationSheets.h"
#include "projects/ImportantLocations.h"
#include "projects/LocationMaps.h"
#include "projects/NumberDialog.h"
#include "projects/PhotoSheet.h"
#include "projects/RiverSections.h"
#include "projects/StaffLists.h"
#include "projects/SurveyOverview.h"
#include "projects/SurveyPeriods.h"
#include "projects/TargetRivers.h"
#include "species/UnlistedTaxa.h"
#include "support/GridTyping.h"
#include "support/ModalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace fendle::test {

namespace {

// --------------------------------------------------------------------------
// What is entered

struct DistrictSpec {
    // The number given to the add dialog. districts() afterwards compares it with
    // SurveyContext.調査地区, which shows whether the program took the new district.
    int32_t no;
    // In the dam edition true picks entry 1 of Combo5 and false entry 0. True also makes
    // districts() skip the distances, the segment and the river form, so the lake districts carry
    // 0 and 0 in from and to without those numbers being entered anywhere.
    bool lake;
    QString number, name;
    QString section;     // river edition: the section; dam edition: the area (empty: the first offered)
    double from, to;     // distances (river-type districts)
};

// The season chosen for one round. District and round together find the row in the round window,
// for instance 1 and 2 for the autumn round of district 1. The season must be a text its drop-down
// offers, or choose() fails the step.
struct RoundSpec {
    int32_t district, round;
    QString season;
};

// One line of a staff grid. The kind counts from 0 and goes to the drop-down as it stands, while
// the name is matched by its text and therefore has to equal a name saved from ProjectStaff().
struct StaffRow {
    int kind;  // position in the kind list
    QString name;
};

struct SpotSpec {
    // These three numbers identify a spot in all later steps: Methods() copies them, methods()
    // compares them with the unit list and methodId() searches the database for them. A spot
    // renumbered here needs its entries in Results() renumbered too.
    int32_t district, round, spot;
    QString habitat;       // 調査対象環境区分
    QString habitatOther;  // its other text when "その他"
    QString gravel;        // 礫の状況 (empty: none)
    QString gravelOther;
    QString bed;           // 河床材料
    // Kept as text so that "not measured" and "measured as zero" stay apart: an empty string
    // leaves the box alone, while "0" is typed like any other value. River spot 2-1-1 has a speed
    // of "0" and gets it typed; spot 2-1-2 has an empty temperature and its box is never touched.
    QString depth, temperature, speed;
    QString date;
    std::vector<StaffRow> staff;
    // Last in the struct and false by default, so the spot lists can leave it out. Only dam spot
    // 1-1-3 sets it, right after its staff. Methods() then builds no rows for that spot and
    // methods() passes its unit over.
    bool withoutMethods = false;  // a spot entered without any method
};

struct MethodSpec {
    int32_t district, round, spot;  // spot 1 for a lake round
    bool lake;
    // The method's code, not its place in a drop-down. methods() asks PositionOfCode() for the
    // place, so the codes here stay valid if the drop-down is ordered differently.
    int32_t code;
    QString gear;  // 漁具等の規格 (empty for the methods that take none)
    // Two specification values and one effort value, each typed only when it is not empty. A river
    // row has 12, 4.5 and 10; the rows with code 99 leave all three empty and carry a gear text
    // alone.
    QString spec1, spec2, effort1;
};

// One species caught by one method. The lengths are text for the same reason as a spot's
// measurements: ヨシノボリ属 has both empty and its cells stay untouched, while ウグイ at river spot 2-1-1
// has a smallest length of "0", which is typed.
struct ResultRow {
    QString name;
    QString count;
    QString maxLength, minLength;
    QString life;  // river edition only (hidden in the dam edition)
};

// The catch of one method at one place. District, round, spot, lake and code must name a method
// that Methods() lists as well, since methodId() otherwise finds nothing and results() fails the
// step. The reverse is not needed: code 0 at river spot 1-1-2 is entered as a method and has no
// catch.
struct ResultSpec {
    int32_t district, round, spot;
    bool lake;
    int32_t code;  // the method's code
    std::vector<ResultRow> rows;
};

// Staff of the project: 氏名, 所属.
const std::vector<std::pair<QString, QString>>& ProjectStaff()
{
    // Built on the first call and shared afterwards. Spots(), lakeRounds() and roundInTwoSeasons()
    // repeat these names as plain text, and fillStaff() fails the step for a name the cell does
    // not offer, so a name changed here has to be changed there too.
    static const std::vector<std::pair<QString, QString>> staff = {
        {QStringLiteral("山田太郎"), QStringLiteral("北海道環境調査")},
        {QStringLiteral("佐藤花子"), QStringLiteral("北海道環境調査")},
        {QStringLiteral("鈴木一郎"), QStringLiteral("石狩水産研究会")},
    };
    return staff;
}

std::vector<DistrictSpec> FishDistricts(bool dam)
{
    // The section texts are the names plan() types into the section window, and the distances lie
    // inside those sections: 30.0 to 31.5 falls within 30 to 100 of 中流区間, and 3.0 to 4.0 within 0
    // to 20 of 空知川区間. A section renamed in one place only would make choose() fail.
    if (!dam)
        return {{1, false, QStringLiteral("St.1"), QStringLiteral("石狩大橋"), QStringLiteral("中流区間"), 30.0, 31.5},
                {2, false, QStringLiteral("St.2"), QStringLiteral("空知川合流点"), QStringLiteral("空知川区間"), 3.0, 4.0}};
    // The section is empty in all three rows, so districts() takes the first area its drop-down
    // offers. District 1 still has distances because it is entered as a river-type district.
    return {{1, false, QStringLiteral("St.1"), QStringLiteral("流入河川上流"), QString(), 2.0, 2.5},
            {2, true, QStringLiteral("St.2"), QStringLiteral("湖心"), QString(), 0, 0},
            {3, true, QStringLiteral("St.3"), QStringLiteral("湖岸（ワンド）"), QString(), 0, 0}};
}

std::vector<RoundSpec> RiverRounds(bool dam)
{
    // District 2 gets only its first round here. Its second is added by roundInTwoSeasons() once
    // the other field data is in, so adding {2, 2} to this list would enter that round at the
    // wrong time.
    if (!dam) return {{1, 1, QStringLiteral("春季")}, {1, 2, QStringLiteral("秋季")}, {2, 1, QStringLiteral("春季")}};
    return {{1, 1, QStringLiteral("春季")}, {1, 2, QStringLiteral("秋季")}};
}

// A lake round has no spots of its own. Methods() and Results() put 1 where the spot number goes,
// and methodId() searches for that same 1 as 箇所番号, so the three have to agree.
std::vector<RoundSpec> LakeRounds() { return {{2, 1, QStringLiteral("夏季")}, {2, 2, QStringLiteral("秋季")}, {3, 1, QStringLiteral("夏季")}}; }

// Spots in the order in which they are added. Their districts and rounds have to be entered
// before, because the add dialog picks both from its lists by number.
std::vector<SpotSpec> Spots(bool dam)
{
    // Positions in the role list: 調査責任者, 調査担当者, 同定者.
    const StaffRow lead{0, QStringLiteral("山田太郎")}, member{1, QStringLiteral("佐藤花子")}, ident{2, QStringLiteral("鈴木一郎")};
    // A choice of "その他" is followed by a text of its own. Spot 1-1-2 has one for the habitat (水路)
    // and one for the gravel (砂泥混じり); spot 2-1-2 has a habitat text and no gravel at all, so the
    // two are filled independently.
    if (!dam)
        return {
            {1, 1, 1, QStringLiteral("瀬"), {}, QStringLiteral("浮き石"), {}, QStringLiteral("粗礫"), QStringLiteral("35"), QStringLiteral("12.5"),
             QStringLiteral("80"), QStringLiteral("2026/05/20"), {lead, member}},
            {1, 1, 2, QStringLiteral("その他"), QStringLiteral("水路"), QStringLiteral("その他"), QStringLiteral("砂泥混じり"), QStringLiteral("砂"),
             QStringLiteral("20"), QStringLiteral("13.0"), QStringLiteral("10"), QStringLiteral("2026/05/20"), {lead}},
            {1, 2, 1, QStringLiteral("淵"), {}, QStringLiteral("はまり石"), {}, QStringLiteral("中礫"), QStringLiteral("120"), QStringLiteral("9.5"),
             QStringLiteral("15"), QStringLiteral("2026/10/08"), {member, ident}},
            // Still water: the flow measured as 0.
            {2, 1, 1, QStringLiteral("ワンド・たまり"), {}, {}, {}, QStringLiteral("泥"), QStringLiteral("40"), QStringLiteral("14.0"),
             QStringLiteral("0"), QStringLiteral("2026/05/21"), {lead, ident}},
            // The thermometer was left behind: no water temperature.
            {2, 1, 2, QStringLiteral("その他"), QStringLiteral("湧水池"), {}, {}, QStringLiteral("細礫"), QStringLiteral("30"), {},
             QStringLiteral("2"), QStringLiteral("2026/05/21"), {member}},
        };
    return {
        {1, 1, 1, QStringLiteral("瀬"), {}, QStringLiteral("浮き石"), {}, QStringLiteral("粗礫"), QStringLiteral("30"), QStringLiteral("11.5"),
         QStringLiteral("60"), QStringLiteral("2026/05/22"), {lead, member}},
        // No water or air temperature measured here.
        {1, 1, 2, QStringLiteral("その他"), QStringLiteral("水路"), {}, {}, QStringLiteral("砂"), QStringLiteral("15"), {},
         QStringLiteral("8"), QStringLiteral("2026/05/22"), {lead}},
        // A spot surveyed by sight only: no method, before the next round's spot.
        {1, 1, 3, QStringLiteral("ワンド・たまり"), {}, {}, {}, QStringLiteral("泥"), QStringLiteral("25"), QStringLiteral("13.0"),
         QStringLiteral("2"), QStringLiteral("2026/05/22"), {member}, true},
        // A still pool: the flow measured as 0.
        {1, 2, 1, QStringLiteral("淵"), {}, QStringLiteral("その他"), QStringLiteral("岩盤の割れ目"), QStringLiteral("岩盤"), QStringLiteral("110"),
         QStringLiteral("8.0"), QStringLiteral("0"), QStringLiteral("2026/10/06"), {member, ident}},
    };
}

// Derives the methods from the spots, two for each spot that has any, and adds the exceptions.
// River edition: 5 spots give 10 rows, and the row with code 99 makes 11. Dam edition: 3 spots
// give 6, code 99 makes 7, then the lake rounds add three rows with code 6 and one with code 99,
// which is 11 again.
std::vector<MethodSpec> Methods(bool dam)
{
    // The order of this list becomes the row order inside a unit. The row with code 99 is added
    // after all spots but belongs to spot 1-1-1; methods() collects a unit's rows in list order,
    // so that unit gets codes 0, 2 and 99 in rows 1, 2 and 3.
    std::vector<MethodSpec> out;
    for (const SpotSpec& s : Spots(dam)) {
        if (s.withoutMethods) continue;
        out.push_back({s.district, s.round, s.spot, false, 0, QStringLiteral("径4m"), QStringLiteral("12"), QStringLiteral("4.5"), QStringLiteral("10")});
        out.push_back({s.district, s.round, s.spot, false, 2, QStringLiteral("D型網"), QStringLiteral("40"), QStringLiteral("2"), QStringLiteral("30")});
    }
    // A method outside the list once.
    out.push_back({1, 1, 1, false, 99, QStringLiteral("セルびん（さなぎ粉）"), {}, {}, {}});
    if (dam)
        for (const RoundSpec& r : LakeRounds()) {
            // These rows carry lake as true, which is how the river pass of methods() knows to
            // leave them out and the lake pass to take them and nothing else.
            out.push_back({r.district, r.round, 1, true, 6, QStringLiteral("三枚網 30m"), QStringLiteral("30"), QStringLiteral("1.5"), QStringLiteral("12")});
            if (r.district == 2 && r.round == 1)
                out.push_back({r.district, r.round, 1, true, 99, QStringLiteral("トラップ（カゴ）"), {}, {}, {}});
        }
    return out;
}

// The first species of each entry matters, because results() ticks a photo and a specimen on it
// and the specimen sheet later fetches from the results. In the river edition those are アユ,
// ビワヨシノボリ, カジカ, ドジョウ, アユ, ウグイ and ヤマメ, one for each of the seven entries. Moving another species
// to the top changes what is ticked.
std::vector<ResultSpec> Results(bool dam)
{
    const QString fresh = QStringLiteral("純淡水魚"), runner = QStringLiteral("回遊魚");
    std::vector<ResultSpec> out;
    if (!dam) {
        out.push_back({1, 1, 1, false, 0,
                       {{QStringLiteral("アユ"), QStringLiteral("12"), QStringLiteral("18.5"), QStringLiteral("12.3"), runner},
                        {QStringLiteral("ウグイ"), QStringLiteral("8"), QStringLiteral("21.0"), QStringLiteral("9.8"), fresh},
                        {QStringLiteral("アカザ"), QStringLiteral("2"), QStringLiteral("8.2"), QStringLiteral("7.5"), fresh},
                        {QStringLiteral("オオクチバス"), QStringLiteral("1"), QStringLiteral("32.0"), QStringLiteral("32.0"), fresh}}});
        out.push_back({1, 1, 1, false, 2,
                       {{QStringLiteral("ビワヨシノボリ"), QStringLiteral("5"), QStringLiteral("5.5"), QStringLiteral("3.2"), fresh},
                        {QStringLiteral("ヨシノボリ属"), QStringLiteral("3"), {}, {}, {}},
                        {QStringLiteral("スナヤツメ"), QStringLiteral("2"), QStringLiteral("15.0"), QStringLiteral("12.0"), fresh}}});
        out.push_back({1, 1, 1, false, 99, {{QStringLiteral("カジカ"), QStringLiteral("1"), QStringLiteral("11.0"), QStringLiteral("11.0"), fresh}}});
        out.push_back({1, 1, 2, false, 2,
                       {{QStringLiteral("ドジョウ"), QStringLiteral("4"), QStringLiteral("10.5"), QStringLiteral("6.0"), fresh},
                        {QStringLiteral("ブルーギル"), QStringLiteral("6"), QStringLiteral("15.2"), QStringLiteral("8.1"), fresh}}});
        out.push_back({1, 2, 1, false, 0,
                       {{QStringLiteral("アユ"), QStringLiteral("3"), QStringLiteral("22.0"), QStringLiteral("19.5"), runner},
                        {QStringLiteral("ニホンウナギ"), QStringLiteral("1"), QStringLiteral("45.0"), QStringLiteral("45.0"), runner},
                        {QStringLiteral("オイカワ"), QStringLiteral("15"), QStringLiteral("12.0"), QStringLiteral("5.5"), fresh}}});
        out.push_back({2, 1, 1, false, 2,
                       {{QStringLiteral("ウグイ"), QStringLiteral("4"), QStringLiteral("15.0"), QStringLiteral("0"), fresh},
                        {QStringLiteral("ミナミメダカ"), QStringLiteral("20"), QStringLiteral("3.0"), QStringLiteral("2.1"), fresh},
                        {QStringLiteral("オオクチバス"), QStringLiteral("2"), QStringLiteral("12.3"), QStringLiteral("15.0"), fresh}}});
        out.push_back({2, 1, 2, false, 0, {{QStringLiteral("ヤマメ"), QStringLiteral("2"), QStringLiteral("16.0"), QStringLiteral("14.5"), fresh}}});
        return out;
    }
    // The last value of each row, the life form, is empty throughout this edition, and results()
    // does not touch that column here.
    out.push_back({1, 1, 1, false, 0,
                   {{QStringLiteral("ヤマメ"), QStringLiteral("6"), QStringLiteral("19.0"), QStringLiteral("11.0"), {}},
                    {QStringLiteral("アカザ"), QStringLiteral("1"), QStringLiteral("7.0"), QStringLiteral("7.0"), {}},
                    {QStringLiteral("ニジマス"), QStringLiteral("2"), QStringLiteral("28.0"), QStringLiteral("25.0"), {}}}});
    out.push_back({1, 1, 1, false, 2,
                   {{QStringLiteral("ビワヨシノボリ"), QStringLiteral("3"), QStringLiteral("5.0"), QStringLiteral("3.5"), {}},
                    {QStringLiteral("ヨシノボリ属"), QStringLiteral("2"), {}, {}, {}}}});
    out.push_back({1, 1, 1, false, 99, {{QStringLiteral("カジカ"), QStringLiteral("2"), QStringLiteral("12.0"), QStringLiteral("10.0"), {}}}});
    out.push_back({1, 1, 2, false, 2, {{QStringLiteral("ドジョウ"), QStringLiteral("3"), QStringLiteral("9.0"), QStringLiteral("7.5"), {}}}});
    out.push_back({1, 2, 1, false, 0,
                   {{QStringLiteral("ウグイ"), QStringLiteral("10"), QStringLiteral("24.0"), QStringLiteral("8.0"), {}},
                    {QStringLiteral("スナヤツメ"), QStringLiteral("1"), QStringLiteral("14.0"), QStringLiteral("14.0"), {}}}});
    // From here on the entries are lake rounds. They are entered by the second call of results(),
    // through the lake window, after the river-type entries above have been saved.
    out.push_back({2, 1, 1, true, 6,
                   {{QStringLiteral("ワカサギ"), QStringLiteral("40"), QStringLiteral("9.5"), QStringLiteral("6.0"), {}},
                    {QStringLiteral("ウグイ"), QStringLiteral("7"), QStringLiteral("26.0"), QStringLiteral("15.0"), {}},
                    {QStringLiteral("オオクチバス"), QStringLiteral("3"), QStringLiteral("38.0"), QStringLiteral("21.0"), {}}}});
    out.push_back({2, 1, 1, true, 99, {{QStringLiteral("ニホンウナギ"), QStringLiteral("1"), QStringLiteral("52.0"), QStringLiteral("52.0"), {}}}});
    out.push_back({2, 2, 1, true, 6,
                   {{QStringLiteral("ワカサギ"), QStringLiteral("25"), QStringLiteral("10.0"), QStringLiteral("7.0"), {}},
                    {QStringLiteral("ブルーギル"), QStringLiteral("5"), QStringLiteral("14.0"), QStringLiteral("9.0"), {}}}});
    out.push_back({3, 1, 1, true, 6,
                   {{QStringLiteral("ウグイ"), QStringLiteral("2"), QStringLiteral("20.0"), QStringLiteral("18.0"), {}},
                    {QStringLiteral("ゲンゴロウブナ"), QStringLiteral("1"), QStringLiteral("30.0"), QStringLiteral("30.0"), {}}}});
    return out;
}

// --------------------------------------------------------------------------
// The part

class FishPart {
public:
    // Keeps references to the builder and its driver, so a part must not outlive the builder it
    // was made from. The edition is read once and cannot change while the part runs, which lets
    // each step decide by it separately.
    explicit FishPart(SampleBuilder& builder) : b(builder), d(builder.d), dam(builder.dam()) {}

    bool build();

private:
    bool plan();
    bool registerUnlistedTaxon();
    bool districts(StageMenu* genti);
    bool periods(StageMenu* genti);
    bool lakePeriods(StageMenu* genti);
    template <class PeriodForm>
    bool fillPeriods(PeriodForm* f, const std::vector<std::pair<QString, QString>>& periods, const QString& reason);
    bool rounds(StageMenu* genti, const std::vector<RoundSpec>& list);
    bool lakeRounds(StageMenu* genti);
    bool spots(StageMenu* genti, const std::vector<SpotSpec>& list);
    bool methods(StageMenu* genti, bool lake, const std::vector<MethodSpec>& all);
    // marks: a photo and a specimen ticked on the first species of each unit
    bool results(StageMenu* genti, bool lake, const std::vector<ResultSpec>& list, bool marks = true);
    bool specimens(StageMenu* genti);
    bool photos(StageMenu* genti);
    bool districtMap(StageMenu* genti);
    bool importantLocations(StageMenu* genti);
    bool overview(StageMenu* genti);
    bool confirmationSheets(StageMenu* genti);
    bool roundInTwoSeasons(StageMenu* genti);
    bool presurvey();
    bool summary();
    bool riverProfile(StageMenu* seiri);
    bool importantList(StageMenu* seiri);
    bool literature();

    int32_t methodId(bool lake, int32_t district, int32_t round, int32_t spot, int32_t code);
    // The staff grid of a unit: kind by list position, name typed.
    void fillStaff(SpreadGrid* g, const std::vector<StaffRow>& staff);

    SampleBuilder& b;
    SampleDriver& d;
    const bool dam;
    SampleProject p;
    // Null until build() has created the project and opened its data menu. The planning,
    // pre-survey, field and summary menus are all opened from it, so none of those steps can run
    // before.
    All_Main* menu = nullptr;
};

// Finds the 方法ID a method received when methods() saved it, which is how results() recognises the
// unit to fill. Only the table depends on lake; project, district, round, spot and code narrow the
// search in both. The result is 0 when there is no such row, and callers have to treat that apart,
// since a blank grid cell also reads as 0.
int32_t FishPart::methodId(bool lake, int32_t district, int32_t round, int32_t spot, int32_t code)
{
    const QString table = lake ? QStringLiteral("T_魚類調査方法_ダム湖") : QStringLiteral("T_魚類調査方法");
    const Value v = b.in().Scalar(QStringLiteral("SELECT m.方法ID FROM [%1] m INNER JOIN T_魚類調査設定 s ON s.調査設定ID = m.調査設定ID "
                                                 "WHERE s.業務コード = ? AND s.調査地区 = ? AND s.調査回 = ? AND s.箇所番号 = ? AND m.魚類調査方法コード = ?")
                                      .arg(table),
                                  {Value(p.code), Value(district), Value(round), Value(spot), Value(code)});
    return v.isNull() ? 0 : static_cast<int32_t>(vb::CLng(v));
}

void FishPart::fillStaff(SpreadGrid* g, const std::vector<StaffRow>& staff)
{
    // The name is picked from the project's staff the cell offers (typed key
    // by key, the spot form's grid keeps only the last character).
    int row = 0;
    // Fills the grid from row 1 on, the kind first and then the name; a spot with two staff
    // entries uses rows 1 and 2. The name is looked for in the cell's list before it is put there,
    // so someone missing from the project's staff fails the step by name instead of leaving a text
    // the list does not know.
    for (const StaffRow& s : staff) {
        ++row;
        d.chooseComboCell(g, 1, row, s.kind);
        if (!g->ComboListAt(2, row).contains(s.name)) {
            d.fail(d.currentStep(), QStringLiteral("the staff cell does not offer ") + s.name);
            return;
        }
        d.putCell(g, 2, row, s.name);
    }
}

// Runs the steps in the order in which they need each other. plan() saves the sections and staff
// that districts and spots pick from. In the field stage districts come before rounds, rounds
// before spots, spots before methods and methods before results, because each window works on rows
// stored by the one before. A false from any step ends the build, and the driver then holds the
// reason.
bool FishPart::build()
{
    SampleProjectSpec spec;
    spec.group = 1;
    spec.name = dam ? QStringLiteral("豊平峡ダム魚類調査") : QStringLiteral("石狩川魚類調査");
    if (!b.CreateProject(spec, p)) return false;
    menu = b.OpenDataMenu(p);
    if (!menu) return false;
    if (!plan()) return false;
    if (!presurvey()) return false;
    // The unlisted taxon the results name is registered first, as a surveyor
    // registers a species the catalog lacks before the check.
    if (!registerUnlistedTaxon()) return false;
    StageMenu* genti = b.OpenStage(menu, 3, dam ? QStringLiteral("Gyo_M_Genti2") : QStringLiteral("Gyo_M_Genti"));
    if (!genti) return false;
    // The chain stops at the first false, so no further window is opened after a failure. A term
    // starting with dam is skipped in the river edition without counting as one. In the dam
    // edition methods() and results() get the same full lists twice, and each call takes only the
    // entries whose lake flag matches its own.
    if (!districts(genti) || !periods(genti) || (dam && !lakePeriods(genti)) || !rounds(genti, RiverRounds(dam)) || (dam && !lakeRounds(genti)) ||
        !spots(genti, Spots(dam)) || !methods(genti, false, Methods(dam)) || (dam && !methods(genti, true, Methods(dam))) ||
        !results(genti, false, Results(dam)) || (dam && !results(genti, true, Results(dam))) || !specimens(genti) || !photos(genti) ||
        !districtMap(genti) || !importantLocations(genti) || !overview(genti) || !confirmationSheets(genti) || !roundInTwoSeasons(genti))
        return false;
    d.closeWindow(genti);
    if (!literature()) return false;
    // Every name resolved before the important species are gathered from them.
    if (!b.RunNameCheck() || !b.RunNameCheck(true)) return false;
    if (!summary()) return false;
    // The list's own rows are checked too.
    return b.RunNameCheck();
}

// --------------------------------------------------------------------------
// 初期データ設定

bool FishPart::plan()
{
    // Each planning window is opened from its menu button, filled, saved and closed before the
    // next one. What is stored here is picked again later: section names by districts(), staff
    // names by fillStaff(), and the rivers by the confirmation sheets, the fish kills and the
    // river profile.
    StageMenu* keikaku = b.OpenStage(menu, 1, QStringLiteral("Gyo_M_Keikaku"));
    if (!keikaku) return false;

    d.step(QStringLiteral("fish target rivers"));
    // Rivers are saved before sections, because a section row picks its river by position among
    // the project's rivers. Position 0 is 石狩川 and 1 is 空知川, the order of the list below, so
    // swapping the two would attach the sections to the wrong rivers.
    if (!dam) {
        auto* rivers = d.clickOpen<TTaisyoksn>(keikaku->Command1(0), QStringLiteral("TTaisyoksn"));
        if (!rivers) return false;
        struct River {
            QString name;
            int cls;
            QString area, length, from, to;
        };
        const std::vector<River> list = {{QStringLiteral("石狩川"), 1, QStringLiteral("14330"), QStringLiteral("268"), QStringLiteral("0"),
                                          QStringLiteral("100")},
                                         {QStringLiteral("空知川"), 1, QStringLiteral("2618"), QStringLiteral("195"), QStringLiteral("0"),
                                          QStringLiteral("20")}};
        int row = 0;
        for (const River& r : list) {
            ++row;
            d.selectRow(rivers->SS1, 1, row);
            const auto found = rivers->Lst_Kasen->findItems(r.name, Qt::MatchExactly);
            // Only an exact match counts, so a river whose name merely contains the text is not
            // taken. first() must not be called on an empty list, which is why a missing river
            // fails the step before it.
            if (found.isEmpty()) return d.fail(d.currentStep(), QStringLiteral("no river ") + r.name);
            rivers->Lst_Kasen->setCurrentItem(found.first());
            // The class is looked up by the number stored with the entry, not by its place in the
            // drop-down.
            rivers->Cmb_KKubun->setCurrentIndex(rivers->Cmb_KKubun->findData(r.cls));
            d.typeBox(rivers->ImN_RMen, r.area);
            d.typeBox(rivers->ImN_REn, r.length);
            d.typeBox(rivers->ImN_SKukan, r.from);
            d.typeBox(rivers->ImN_EKukan, r.to);
            // Saved river by river, before the next row is selected, because the boxes beside the
            // list show one river at a time. The section, staff and method windows further down
            // are plain grids and are saved once with all their rows.
            if (!d.save(rivers->Command1[0])) return false;
        }
        d.closeWindow(rivers);

        d.step(QStringLiteral("fish river sections"));
        auto* sections = d.clickOpen<GyomuKukan>(keikaku->Command1(3), QStringLiteral("GyomuKukan"));
        if (!sections) return false;
        struct Section {
            int river;  // position in the project's rivers
            QString from, to, name;
        };
        const std::vector<Section> rows = {{0, QStringLiteral("0"), QStringLiteral("30"), QStringLiteral("下流区間")},
                                           {0, QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("中流区間")},
                                           {1, QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("空知川区間")}};
        row = 0;
        for (const Section& s : rows) {
            ++row;
            d.chooseCell(sections->vaSpread1, 1, row, s.river);
            d.typeCell(sections->vaSpread1, 2, row, s.from);
            d.typeCell(sections->vaSpread1, 3, row, s.to);
            d.typeCell(sections->vaSpread1, 4, row, s.name);
        }
        if (!d.save(sections->Command1[0])) return false;
        d.closeWindow(sections);
    }

    d.step(QStringLiteral("fish staff"));
    // The class All_K_Chosa serves two registered windows, the staff list here and the adviser
    // list below. The registered name tells them apart, so the name passed to clickOpen() matters
    // and the type alone does not.
    auto* staff = d.clickOpen<All_K_Chosa>(keikaku->Command1(1), QStringLiteral("All_K_Chosa"));
    if (!staff) return false;
    int row = 0;
    for (const auto& [name, affiliation] : ProjectStaff()) {
        ++row;
        d.typeCell(staff->SS_Chosa, 1, row, name);
        d.typeCell(staff->SS_Chosa, 2, row, affiliation);
    }
    if (!d.save(staff->Command1[0])) return false;
    d.closeWindow(staff);

    d.step(QStringLiteral("fish advisers"));
    auto* advisers = d.clickOpen<All_K_Chosa>(keikaku->Command1(5), QStringLiteral("All_K_Adviser"));
    if (!advisers) return false;
    d.typeCell(advisers->SS_Chosa, 1, 1, QStringLiteral("高橋誠"));
    d.typeCell(advisers->SS_Chosa, 2, 1, QStringLiteral("北海道大学"));
    d.typeCell(advisers->SS_Chosa, 3, 1, QStringLiteral("魚類生態学"));
    if (!d.save(advisers->Command1[0])) return false;
    d.closeWindow(advisers);

    d.step(QStringLiteral("fish planned methods"));
    auto* gear = d.clickOpen<Gyo_Gyogu>(keikaku->Command1(4), QStringLiteral("Gyo_Gyogu"));
    if (!gear) return false;
    // The last argument is a place in this sheet's method list, 0 and 2 for the two rows. The
    // field methods are entered by code instead, through PositionOfCode().
    d.chooseCell(gear->vaSpread1, Gyo_Gyogu::ColMethod, 1, 0);  // 投網
    d.typeCell(gear->vaSpread1, Gyo_Gyogu::ColSpec, 1, QStringLiteral("目合い12mm"));
    d.typeCell(gear->vaSpread1, Gyo_Gyogu::ColDistricts, 1, QStringLiteral("St.1、St.2"));
    d.typeCell(gear->vaSpread1, Gyo_Gyogu::ColRounds, 1, QStringLiteral("1、2"));
    d.chooseCell(gear->vaSpread1, Gyo_Gyogu::ColMethod, 2, 2);  // タモ網
    d.typeCell(gear->vaSpread1, Gyo_Gyogu::ColSpec, 2, QStringLiteral("D型網 40cm"));
    d.typeCell(gear->vaSpread1, Gyo_Gyogu::ColDistricts, 2, QStringLiteral("St.1"));
    d.typeCell(gear->vaSpread1, Gyo_Gyogu::ColNote, 2, QStringLiteral("水際部を中心に"));
    if (!d.save(gear->Command1[0])) return false;
    d.closeWindow(gear);
    d.closeWindow(keikaku);
    // The typing and cell-choosing calls return nothing and are skipped once something has failed.
    // ok() is what hands such a failure on to the caller; a plain true would lose it.
    return d.ok();
}

// --------------------------------------------------------------------------
// The unlisted taxon: ビワヨシノボリ next to カワヨシノボリ in genus ヨシノボリ.

bool FishPart::registerUnlistedTaxon()
{
    d.step(QStringLiteral("unlisted taxon"));
    // Asked first because a second registration would add the same name again. The count is for
    // the whole system and not for this project, so a taxon registered for one project is found
    // here by the next one.
    const Value known = b.in().Scalar(QStringLiteral("SELECT Count(*) FROM 種_未掲載 WHERE 種和名 = ?"), {Value(QStringLiteral("ビワヨシノボリ"))});
    if (vb::CLng(known) > 0) return true;  // registered by an earlier part (the catalog is system-wide)
    auto* w = qobject_cast<Mokuroku*>(d.openWindow(QStringLiteral("Mokuroku"), b.Main()));
    if (!w) return d.fail(d.currentStep(), QStringLiteral("目録未掲載登録 did not open"));
    // The window adds names at the rank it reports. With any rank but 8 the new name would land at
    // another level of the catalog, so the step ends before anything is typed.
    if (w->RegistrationRank() != 8) return d.fail(d.currentStep(), QStringLiteral("the window does not register species"));
    // The search has to come before the entry: 下に追加 adds the new name below the row the window
    // stands on, and the search for カワヨシノボリ is what brings it there. A box raised by the search
    // would mean that it did not go as expected, so it is checked before the fields are filled.
    w->OptKensaku[3]->setChecked(true);
    w->Txt_Kensaku->setText(QStringLiteral("カワヨシノボリ"));
    if (!d.click(w->Command1[1])) return false;
    if (!d.expectNoBoxes()) return false;
    w->Text2[0]->setText(QStringLiteral("ビワヨシノボリ"));
    w->Text2[1]->setText(QStringLiteral("biwaensis"));
    w->Text2[2]->setText(QStringLiteral("Rhinogobius biwaensis"));
    w->Cmb_DBunken->setCurrentIndex(0);
    w->Chk_Add_BName[1]->setChecked(true);
    if (!d.click(w->Command2[1])) return false;  // 下に追加
    if (!d.expectNoBoxes()) return false;
    d.closeWindow(w);
    // A window that raises no box has not yet proved that it stored anything, so the name is read
    // back from the table. The results type this name later and the name check has to resolve it,
    // where a missing row would be much harder to trace.
    const Value code = b.in().Scalar(QStringLiteral("SELECT 種コード FROM 種_未掲載 WHERE 種和名 = ?"), {Value(QStringLiteral("ビワヨシノボリ"))});
    if (code.isNull()) return d.fail(d.currentStep(), QStringLiteral("nothing was registered"));
    return true;
}

// --------------------------------------------------------------------------
// 現地調査

bool FishPart::districts(StageMenu* genti)
{
    d.step(QStringLiteral("fish districts"));
    auto* f = d.clickOpen<Gyo_G_Tiku>(genti->Command1(0), QStringLiteral("Gyo_G_Tiku"));
    if (!f) return false;
    // The districts are added one after another in the same window. Each pass adds the number
    // through the dialog, fills the form for that district and saves, so the next add starts with
    // nothing left unsaved.
    for (const DistrictSpec& s : FishDistricts(dam)) {
        // The answer is set up before the click, because the click opens a modal dialog and does
        // not come back until that dialog has closed. The lambda keeps its own copy of s and so
        // does not depend on the loop variable when it runs.
        OnModal<All_AddData>([&, s](All_AddData* a) {
            a->imNumber1[0]->SetStoredValue(Value(s.no));
            QTest::mouseClick(a->Command1[0], Qt::LeftButton);
            if (a->isVisible()) a->done(QDialog::Rejected);  // refused: the step fails below, the build never hangs
        });
        if (!d.click(f->Command2)) return false;
        // The dialog may have been turned away without any sign on the form. The program's current
        // district tells: after a refused add of district 2 it would not be 2, and the fields
        // below would be typed into another district.
        if (SurveyContext.調査地区 != s.no) return d.fail(d.currentStep(), QStringLiteral("district %1 was not added").arg(s.no));
        // The kind comes first, so that the isEnabled() tests further down see the form as it is
        // for that kind. The river edition does not touch this choice.
        if (dam && !d.chooseIndex(f->Combo5, s.lake ? 1 : 0)) return false;
        if (s.section.isEmpty()) {
            if (!d.chooseIndex(f->Cmb_Judan_Kubun, 0)) return false;
        } else if (!d.choose(f->Cmb_Judan_Kubun, s.section)) {
            return false;
        }
        // Filled only when the form allows a choice and has not made one itself. A value the form
        // has already set is kept, and a disabled drop-down is left alone, since its choice would
        // not be a surveyor's.
        if (f->Combo2->isEnabled() && f->Combo2->currentIndex() < 0 && !d.chooseIndex(f->Combo2, 0)) return false;
        d.typeBox(f->Text3, s.number);
        d.typeBox(f->Text4, s.name);
        // River-type districts only. The two distances are handed over as stored numbers, 30.0 and
        // 31.5 for river district 1, not typed as text. Segment and river form are each chosen
        // only while enabled, so one code path serves both editions.
        if (!s.lake) {
            f->imNumber1[0]->SetStoredValue(Value(s.from));
            f->imNumber1[1]->SetStoredValue(Value(s.to));
            if (f->Combo1->isEnabled() && !d.chooseIndex(f->Combo1, 1)) return false;  // セグメント
            if (f->Combo4->isEnabled() && !d.chooseIndex(f->Combo4, 0)) return false;  // 河川形態
        }
        d.typeBox(f->Txt_Konkyo, QStringLiteral("前回調査からの継続地区"));
        d.typeBox(f->Txt_Tokutyo, s.lake ? QStringLiteral("水深が大きく湖底は泥") : QStringLiteral("瀬と淵が連続する"));
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

// The periods of one period list (both lists have the same controls): row
// by row, season, time and reason, each row saved.
template <class PeriodForm>
bool FishPart::fillPeriods(PeriodForm* f, const std::vector<std::pair<QString, QString>>& periods, const QString& reason)
{
    // The callers pass the result of clickOpen() straight in, so a window that did not open
    // arrives here as null. The failure is recorded by then and only has to be handed on.
    if (!f) return false;
    int row = 0;
    // The order of the pairs gives the periods their rows: the first goes to row 1 and the second
    // to row 2. Each row is saved before the next is selected, because season, time and reason are
    // boxes beside the list that belong to the selected row.
    for (const auto& [season, when] : periods) {
        ++row;
        d.selectRow(f->SS_List, 1, row);
        if (!d.choose(f->Cmb_Kisetu, season)) return false;
        d.typeBox(f->Txt_Jiki, when);
        d.typeBox(f->Txt_Konkyo, reason);
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

bool FishPart::periods(StageMenu* genti)
{
    d.step(QStringLiteral("fish periods"));
    // clickOpen() runs while the arguments are being built, after the step has been named on the
    // line above, so a button that is disabled is reported under this step and not the one before.
    return fillPeriods(d.clickOpen<JikiItiran>(genti->Command1(12), QStringLiteral("Gyo_Tei_Ryo_JikiItiran")),
                       {{QStringLiteral("春季"), QStringLiteral("2026年5月")}, {QStringLiteral("秋季"), QStringLiteral("2026年10月")}},
                       QStringLiteral("出水期を避けた平水時"));
}

bool FishPart::lakePeriods(StageMenu* genti)
{
    d.step(QStringLiteral("fish lake periods"));
    return fillPeriods(d.clickOpen<Gyo_JikiItiran_Dam>(genti->Command1(14), QStringLiteral("Gyo_JikiItiran_Dam")),
                       {{QStringLiteral("夏季"), QStringLiteral("2026年7月")}, {QStringLiteral("秋季"), QStringLiteral("2026年10月")}},
                       QStringLiteral("湖の成層期と循環期"));
}

bool FishPart::rounds(StageMenu* genti, const std::vector<RoundSpec>& list)
{
    d.step(QStringLiteral("fish rounds"));
    auto* f = d.clickOpen<Gyo_G_Kai>(genti->Command1(1), QStringLiteral("Gyo_G_Kai"));
    if (!f) return false;
    for (const RoundSpec& r : list) {
        // Rounds are not added here. The window has to list district and round already, and a row
        // below 1 means that it does not, which points to an earlier step. roundInTwoSeasons()
        // calls this again for round 2 of district 2 alone.
        const int row = f->FindRow(r.district, r.round);
        if (row < 1) return d.fail(d.currentStep(), QStringLiteral("round %1-%2 is not listed").arg(r.district).arg(r.round));
        d.selectRow(f->SS_Kai, 3, row);
        if (!d.choose(f->Combo3, r.season)) return false;
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

bool FishPart::lakeRounds(StageMenu* genti)
{
    d.step(QStringLiteral("fish lake rounds"));
    auto* f = d.clickOpen<Gyo_G_Kai_Dam>(genti->Command1(15), QStringLiteral("Gyo_G_Kai_Dam"));
    if (!f) return false;
    int n = 0;
    // Takes the lake rounds one at a time, with one save each, since all boxes and both grids of
    // the window belong to the selected round. The order is 2-1, 2-2, 3-1, and n counts along with
    // it.
    for (const RoundSpec& r : LakeRounds()) {
        ++n;
        const int row = f->FindRow(r.district, r.round);
        if (row < 1) return d.fail(d.currentStep(), QStringLiteral("lake round %1-%2 is not listed").arg(r.district).arg(r.round));
        d.selectRow(f->SS_Kai, 3, row);
        if (!d.choose(f->Combo3, r.season)) return false;
        // The date follows the season in LakeRounds(): every round 1 is 夏季 and gets the July date,
        // round 2 is 秋季 and gets the October one. Both date boxes receive the same day, so a round
        // does not run overnight.
        const QString date = r.round == 1 ? QStringLiteral("2026/07/15") : QStringLiteral("2026/10/05");
        d.typeBox(f->imDate1[0], date);
        d.typeBox(f->imDate1[1], date);
        d.typeBox(f->imTime1[0], QStringLiteral("09:30"));
        d.typeBox(f->imTime1[1], QStringLiteral("15:00"));
        // Round 3-1 (the shallow bay) took no air temperature and no transparency.
        const bool bay = r.district == 3;
        if (!bay) d.typeBox(f->ImNumber6, QStringLiteral("22.5"));
        // n is 3 only for round 3-1, which gets entry 2; the other two rounds get entry 1. The
        // entry therefore depends on the order of LakeRounds(), not on the district.
        if (!d.chooseIndex(f->Combo1, n == 3 ? 2 : 1)) return false;  // 晴れ, 曇り
        if (!d.chooseIndex(f->Combo2, 1)) return false;               // 弱い
        d.typeBox(f->ImNumber1, r.district == 2 ? QStringLiteral("35") : QStringLiteral("8"));
        if (!bay) d.typeBox(f->imNumber3, QStringLiteral("3.5"));
        d.typeBox(f->imNumber4, QStringLiteral("7.2"));
        if (!d.chooseIndex(f->Combo6, 0)) return false;  // 泥
        d.typeBox(f->Text1, QStringLiteral("刺網は夕方設置、翌朝回収"));
        fillStaff(f->SS_Tanto, {{0, QStringLiteral("山田太郎")}, {2, QStringLiteral("鈴木一郎")}});
        // The water-temperature profile: depth, temperature; the bay's from
        // the surface (a depth of 0 m).
        const std::vector<std::pair<QString, QString>> profile = {
            {bay ? QStringLiteral("0") : QStringLiteral("0.5"), QStringLiteral("21.5")},
            {QStringLiteral("5"), QStringLiteral("18.0")},
            {QStringLiteral("10"), QStringLiteral("9.5")}};
        int pr = 0;
        // Depths go to column 1 and temperatures to column 2, from row 1 downwards. Rounds 2-1 and
        // 2-2 start with 0.5 and 21.5, round 3-1 with 0 and 21.5; the two deeper rows are the same
        // for all three.
        for (const auto& [depth, temp] : profile) {
            ++pr;
            d.typeCell(f->vaSpread1, 1, pr, depth);
            d.typeCell(f->vaSpread1, 2, pr, temp);
        }
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

bool FishPart::spots(StageMenu* genti, const std::vector<SpotSpec>& list)
{
    d.step(QStringLiteral("fish spots"));
    auto* f = d.clickOpen<Gyo_G_Kasyo>(genti->Command1(2), QStringLiteral("Gyo_G_Kasyo"));
    if (!f) return false;
    // Each spot is added through the dialog, filled and saved before the next one. The function is
    // used for the whole list and later for the single spot of roundInTwoSeasons(), so it must not
    // count on the window being empty.
    for (const SpotSpec& s : list) {
        // District and round are picked by the number stored with each entry, not by text.
        // findData() gives -1 for a number the list lacks, which clears the choice, so a spot
        // whose round was never entered cannot slip into another round.
        OnModal<All_AddData>([&, s](All_AddData* a) {
            a->Combo1[2]->setCurrentIndex(a->Combo1[2]->findData(static_cast<int>(s.district)));
            a->Combo2->setCurrentIndex(a->Combo2->findData(static_cast<int>(s.round)));
            a->imNumber1[2]->SetStoredValue(Value(s.spot));
            QTest::mouseClick(a->Command1[0], Qt::LeftButton);
            if (a->isVisible()) a->done(QDialog::Rejected);  // refused: the step fails below, the build never hangs
        });
        if (!d.click(f->Command2)) return false;
        // The row is searched by the spot's three numbers and not taken to be the last, because
        // the list may place a new spot between older ones. A row below 1 means that the dialog
        // did not add it.
        const int row = f->FindRow(s.district, s.round, s.spot);
        if (row < 1) return d.fail(d.currentStep(), QStringLiteral("spot %1-%2-%3 was not added").arg(s.district).arg(s.round).arg(s.spot));
        // Adding a spot can already leave its row active, and selecting it again would be an extra
        // step no person makes. When another row is active the right one is selected, as
        // everything below is written to the active spot.
        if (f->SS_Kasyo->ActiveRow() != row) d.selectRow(f->SS_Kasyo, 4, row);
        if (!d.choose(f->Combo7, s.habitat)) return false;
        // The free texts come after their drop-downs, once "その他" has been chosen. An empty text is
        // skipped, so spots with an ordinary habitat leave the box as the form shows it.
        if (!s.habitatOther.isEmpty()) d.typeBox(f->Text3, s.habitatOther);
        if (!d.choose(f->Combo6, s.bed)) return false;
        if (!s.gravel.isEmpty() && !d.choose(f->Combo8, s.gravel)) return false;
        if (!s.gravelOther.isEmpty()) d.typeBox(f->Text2, s.gravelOther);
        // A measurement not taken is left empty.
        if (!s.depth.isEmpty()) d.typeBox(f->ImNumber5, s.depth);
        if (!s.temperature.isEmpty()) d.typeBox(f->ImNumber6, s.temperature);
        // Tested for being empty, not for being zero: the still-water spots hold "0", which passes
        // and is typed. Turning these texts into numbers first would drop exactly those
        // measurements.
        if (!s.speed.isEmpty()) d.typeBox(f->imRyusoku1, s.speed);
        d.typeBox(f->imDate1[0], s.date);
        d.typeBox(f->imTime1[0], QStringLiteral("10:00"));
        d.typeBox(f->imTime1[1], QStringLiteral("12:00"));
        if (!d.chooseIndex(f->Combo1, 1)) return false;  // 晴れ
        if (dam) {
            // No air temperature where the thermometer was missing (no water temperature either).
            if (!s.temperature.isEmpty()) d.typeBox(f->ImNumber1, QStringLiteral("18.5"));
            if (!d.chooseIndex(f->Combo2, 0)) return false;  // 無風
        }
        d.typeBox(f->Text1, QStringLiteral("濁りなし"));
        // Water edge: two kinds of edge with their shares (entered as a paste:
        // typed key by key, the spot form's grid loses the first digit).
        d.putCell(f->vaSpread1, 1, 1, QStringLiteral("60"));
        // Together with the 60 put in column 1 this makes 100, so the two shares cover the whole
        // water edge.
        d.putCell(f->vaSpread1, 5, 1, QStringLiteral("40"));
        fillStaff(f->SS_Tanto, s.staff);
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

bool FishPart::methods(StageMenu* genti, bool lake, const std::vector<MethodSpec>& all)
{
    d.step(lake ? QStringLiteral("fish lake methods") : QStringLiteral("fish methods"));
    const QString name = lake ? QStringLiteral("Gyo_G_Hohou_Dam") : QStringLiteral("Gyo_G_Hohou");
    // One class serves the river and the lake window; the menu button and the registered name
    // select which one opens. The lake window is reached only in the dam edition, since build()
    // makes that call behind dam.
    auto* f = d.clickOpen<Gyo_G_Hohou>(genti->Command1(lake ? 17 : 4), name);
    if (!f) return false;
    // Unit by unit, in the list's order.
    for (int unit = 1; unit <= f->SS_Kasyo->MaxRows(); ++unit) {
        // The rows for this unit, gathered by comparing district, round and spot with the first
        // three cells of the unit list. Blank cells read as 0 and match nothing, because all three
        // numbers start at 1. The lake flag is compared too, so the full list can be passed to
        // both windows.
        std::vector<MethodSpec> mine;
        for (const MethodSpec& m : all)
            if (m.lake == lake && m.district == f->SS_Kasyo->GetText(1, unit).toInt() && m.round == f->SS_Kasyo->GetText(2, unit).toInt() &&
                m.spot == f->SS_Kasyo->GetText(3, unit).toInt())
                mine.push_back(m);
        // A unit without methods is neither selected nor saved, as there would be nothing to
        // store. This covers dam spot 1-1-3, and also all older units when roundInTwoSeasons()
        // comes back with a single method.
        if (mine.empty()) continue;
        d.selectRow(f->SS_Kasyo, 4, unit);
        int row = 0;
        for (const MethodSpec& m : mine) {
            ++row;
            // The code is turned into a place in the drop-down here; code 99, for example, is not
            // the hundredth entry. A negative place means that the window does not offer the code,
            // and choosing with it would fill the row wrongly.
            const int pos = f->PositionOfCode(m.code);
            if (pos < 0) return d.fail(d.currentStep(), QStringLiteral("no method code %1").arg(m.code));
            d.chooseComboCell(f->vaSpread1, Gyo_G_Hohou::ColMethod, row, pos);
            if (!Gyo_G_Hohou::TakesNoGearText(m.code)) d.typeCell(f->vaSpread1, Gyo_G_Hohou::ColGear, row, m.gear);
            // The offsets reach the value cells: the first specification goes to ColSpec1 + 1, the
            // second to ColSpec1 + 3 and the effort to ColEffort1 + 1. With 12, 4.5 and 10 the
            // columns between them stay as the choice of method has left them.
            if (!m.spec1.isEmpty()) d.typeCell(f->vaSpread1, Gyo_G_Hohou::ColSpec1 + 1, row, m.spec1);
            if (!m.spec2.isEmpty()) d.typeCell(f->vaSpread1, Gyo_G_Hohou::ColSpec1 + 3, row, m.spec2);
            if (!m.effort1.isEmpty()) d.typeCell(f->vaSpread1, Gyo_G_Hohou::ColEffort1 + 1, row, m.effort1);
        }
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

bool FishPart::results(StageMenu* genti, bool lake, const std::vector<ResultSpec>& list, bool marks)
{
    d.step(lake ? QStringLiteral("fish lake results") : QStringLiteral("fish results"));
    const QString name = lake ? QStringLiteral("Gyo_G_Kekka_Dam") : QStringLiteral("Gyo_G_Kekka");
    auto* f = d.clickOpen<Gyo_G_Kekka>(genti->Command1(lake ? 18 : 3), name);
    if (!f) return false;
    for (const ResultSpec& r : list) {
        if (r.lake != lake) continue;
        // Read from the database and not from the grid, so methods() must have saved before this
        // runs. Several methods share one spot, as codes 0, 2 and 99 do at spot 1-1-1, and only
        // the 方法ID separates their units.
        const int32_t id = methodId(lake, r.district, r.round, r.spot, r.code);
        int unit = 0;
        // The id is also tested against 0, because a blank cell gives 0 as well: a method that was
        // never stored would otherwise match an empty unit row, and its catch would be typed
        // there.
        for (int u = 1; u <= f->SS_Kasyo->MaxRows(); ++u)
            if (f->SS_Kasyo->GetText(Gyo_G_Kekka::UnitMethodId, u).toInt() == id && id != 0) unit = u;
        if (unit == 0)
            return d.fail(d.currentStep(), QStringLiteral("no unit %1-%2-%3 method %4").arg(r.district).arg(r.round).arg(r.spot).arg(r.code));
        d.selectRow(f->SS_Kasyo, Gyo_G_Kekka::UnitNumber, unit);
        int row = 0;
        for (const ResultRow& x : r.rows) {
            ++row;
            d.typeCell(f->vaSpread1, Gyo_G_Kekka::ColName, row, x.name);
            // Chosen by text and only where one is given. ヨシノボリ属 has none in the river edition and
            // keeps an empty cell. In the dam edition the column is hidden, so it is left alone
            // even if a row should carry a text.
            if (!dam && !x.life.isEmpty() && !d.chooseCellText(f->vaSpread1, Gyo_G_Kekka::ColLife, row, x.life)) return false;
            d.typeCell(f->vaSpread1, Gyo_G_Kekka::ColCount, row, x.count);
            if (!x.maxLength.isEmpty()) d.typeCell(f->vaSpread1, Gyo_G_Kekka::ColMaxLength, row, x.maxLength);
            if (!x.minLength.isEmpty()) d.typeCell(f->vaSpread1, Gyo_G_Kekka::ColMinLength, row, x.minLength);
        }
        // The ticks are set with the space key in the cell, the way a person sets them, so that
        // the window's own handling of the key runs. They go to row 1 alone, whatever the number
        // of species. roundInTwoSeasons() passes false, so its catch adds no specimen after the
        // register has been filled.
        if (marks) {
            // A photo and a specimen were taken of the first species.
            f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColPhoto, 1);
            f->vaSpread1->setFocus();
            QTest::keyClick(f->vaSpread1, Qt::Key_Space);
            f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColSpecimen, 1);
            QTest::keyClick(f->vaSpread1, Qt::Key_Space);
        }
        QApplication::processEvents();
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

bool FishPart::specimens(StageMenu* genti)
{
    d.step(QStringLiteral("fish specimens"));
    auto* f = d.clickOpen<Gyo_Hyo_Kanri>(genti->Command1(6), QStringLiteral("Gyo_Hyo_Kanri"));
    if (!f) return false;
    // Fetching needs results that are saved and have their specimen ticks, so this step comes
    // after both calls of results().
    if (!d.click(f->Command3)) return false;  // 自動取得
    if (!d.expectNoBoxes()) return false;
    // The last row of the grid is the empty one for new entries and does not count as fetched. The
    // number is taken before the loop, so rows the grid may add while the last one is filled do
    // not lengthen it.
    const int fetched = f->SS1->MaxRows() - 1;
    if (fetched < 1) return d.fail(d.currentStep(), QStringLiteral("nothing was fetched from the results"));
    // Runs one row past the fetched ones. With 7 rows fetched, rows 1 to 7 keep the species they
    // came with, and row 8, the empty one, gets カマツカ by hand; all the other columns are filled
    // alike.
    for (int row = 1; row <= fetched + 1; ++row) {
        if (row == fetched + 1) d.putCell(f->SS1, Gyo_Hyo_Kanri::ColSpecies, row, QStringLiteral("カマツカ"));
        if (!dam) d.putCell(f->SS1, Gyo_Hyo_Kanri::ColStorage, row, QStringLiteral("B-%1").arg(row));
        // Padded to three digits, so row 1 gives F-001 and row 12 gives F-012, and each row has a
        // number of its own.
        d.putCell(f->SS1, Gyo_Hyo_Kanri::ColSpecimen, row, QStringLiteral("F-%1").arg(row, 3, 10, QLatin1Char('0')));
        // Odd rows take entry 1 and even rows entry 0, which spreads the specimens over two
        // districts. The count below runs 2, 3, 1 and starts again, so neighbouring rows differ.
        d.chooseComboCell(f->SS1, Gyo_Hyo_Kanri::ColDistrict, row, row % 2);
        d.putCell(f->SS1, Gyo_Hyo_Kanri::ColCount, row, QString::number(row % 3 + 1));
        d.putCell(f->SS1, Gyo_Hyo_Kanri::ColCatchDate, row, QStringLiteral("2026/05/20"));
        d.putCell(f->SS1, Gyo_Hyo_Kanri::ColIdentDate, row, QStringLiteral("2026/06/10"));
        d.chooseComboCell(f->SS1, Gyo_Hyo_Kanri::ColCollector, row, 0);
        d.chooseComboCell(f->SS1, Gyo_Hyo_Kanri::ColIdentifier, row, 2);
        d.putCell(f->SS1, Gyo_Hyo_Kanri::ColForm, row, QStringLiteral("10%ホルマリン液浸"));
    }
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

bool FishPart::photos(StageMenu* genti)
{
    d.step(QStringLiteral("photos"));
    auto* f = d.clickOpen<All_Pic_Hyo>(genti->Command1(11), QStringLiteral("All_Pic_Hyo"));
    if (!f) return false;
    struct Photo {
        QString file, title, text, species;
        int kubun;  // position in the category list
        QColor colour;
    };
    const std::vector<Photo> list = {
        {QStringLiteral("St1_全景.jpg"), QStringLiteral("St.1 調査地区全景"), QStringLiteral("上流側から撮影"), {}, 0, Qt::darkGreen},
        {QStringLiteral("St1_投網.jpg"), QStringLiteral("投網による採集状況"), QStringLiteral("瀬での投網"), {}, 1, Qt::darkBlue},
        {QStringLiteral("アカザ.jpg"), QStringLiteral("確認種 アカザ"), QStringLiteral("重要種"), QStringLiteral("アカザ"), 2, Qt::darkRed},
    };
    int no = 0;
    for (const Photo& ph : list) {
        ++no;
        const QString source = b.MakePicture(ph.file, ph.colour);
        // Cmd_File would open a file dialog that nobody answers. The replacement returns the
        // picture made for this photo, and it holds the path by value, since it is called later
        // from inside the window.
        SetPhotoFilePickerForTest([source](QWidget*, const QString&, const QString&, const QString&) { return source; });
        // The last row of the list is the free one, and it moves down with every photo saved, so
        // it is asked for again on each pass. Selecting a fixed row would overwrite the photo
        // before.
        d.selectRow(f->SS_Seiri, 1, f->SS_Seiri->MaxRows());
        f->Num_Seiri->SetStoredValue(Value(no));
        d.typeBox(f->imDate1, QStringLiteral("2026/05/20"));
        // The district list can be disabled or empty, depending on the sheet. Only a usable list
        // is chosen from, as chooseIndex() would otherwise fail the step for want of an entry 0.
        if (f->Cmb_tiku->isEnabled() && f->Cmb_tiku->count() > 0 && !d.chooseIndex(f->Cmb_tiku, 0)) return false;
        if (!d.chooseIndex(f->Cmb_SKubun, ph.kubun)) return false;
        d.typeBox(f->Text1, ph.title);
        d.typeBox(f->Text2, ph.text);
        if (!ph.species.isEmpty()) d.typeBox(f->Txt_SName, ph.species);
        if (!d.click(f->Cmd_File)) return false;
        if (!d.save(f->Command1[0])) return false;
    }
    // Takes the replacement away, so that a later photo window asks for its file in its own way
    // again.
    SetPhotoFilePickerForTest({});
    // The output flags stay as the sheet stores them: the flag window (its
    // button hidden on the sheet) lists only photos with a photo-CD number,
    // which the sheet never writes.
    if (!d.expectNoBoxes()) return false;
    d.closeWindow(f);
    return d.ok();
}

bool FishPart::districtMap(StageMenu* genti)
{
    d.step(QStringLiteral("district location map"));
    // The map is on another menu button in each edition, 7 for the dam and 13 for the river; the
    // window and the picture are the same. The builder does the entry, and this step only supplies
    // what differs.
    return b.EnterLocationMap(genti, dam ? 7 : 13, QStringLiteral("All_TikuItizu"), QStringLiteral("調査地区位置図.jpg"), Qt::darkCyan);
}

bool FishPart::importantLocations(StageMenu* genti)
{
    d.step(QStringLiteral("important locations"));
    // The two editions differ only in the menu button, 13 for the dam and -1 for the river. Each
    // location is a date, a title and a place, and the dates are those of spots 1-1-1 and 1-2-1 of
    // the river edition.
    return b.EnterImportantLocations(genti, dam ? 13 : -1,
                                     {{QStringLiteral("2026/05/20"), QStringLiteral("アカザの生息地"), QStringLiteral("St.1 右岸の浮き石帯")},
                                      {QStringLiteral("2026/10/08"), QStringLiteral("ニホンウナギの確認地点"), QStringLiteral("淵の岩陰")}});
}

bool FishPart::overview(StageMenu* genti)
{
    d.step(QStringLiteral("survey overview"));
    auto* f = d.clickOpen<CyosaGaiyo>(genti->Command1(10), QStringLiteral("CyosaGaiyo"));
    if (!f) return false;
    // Each text box gets the focus before its text is typed, and pending events run before the
    // save, so the window has noticed the typing and has its save button enabled.
    f->txtGaiyou->setFocus();
    TypeText(f->txtGaiyou, QStringLiteral("春季と秋季に調査を行い、重要種を含む魚類を確認した。"));
    f->Txt_Tokuteisyu->setFocus();
    TypeText(f->Txt_Tokuteisyu, QStringLiteral("アカザ、ニホンウナギなどの重要種を確認した。"));
    QApplication::processEvents();
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

bool FishPart::confirmationSheets(StageMenu* genti)
{
    d.step(QStringLiteral("outside-district records"));
    // The river menu lists the sheet; the dam edition opens it by name.
    auto* out = dam ? qobject_cast<KakuninSheet*>(d.openWindow(QStringLiteral("CyosaTikugai"), genti))
                    : d.clickOpen<KakuninSheet>(genti->Command1(7), QStringLiteral("CyosaTikugai"));
    // openWindow() has already failed the step when nothing opened. This line also covers a window
    // that did open but is of another class, where the cast gives null and no failure is recorded
    // yet.
    if (!out) return d.fail(d.currentStep(), QStringLiteral("the sheet did not open"));
    // Columns are found by their heading, since one class shows several sheets with different
    // columns. ColOf() gives 0 for a heading the sheet lacks. The species column is required; the
    // others are filled only where they exist.
    const int name = out->ColOf(QStringLiteral("種名"));
    const int river = out->ColOf(QStringLiteral("河川コード"));
    const int date = out->ColOf(QStringLiteral("調査年月日"));
    const int round = out->ColOf(QStringLiteral("調査回"));
    const int identifier = out->ColOf(QStringLiteral("同定者氏名"));
    const int count = out->ColOf(QStringLiteral("個体数"));
    if (name == 0) return d.fail(d.currentStep(), QStringLiteral("the sheet has no species column"));
    const std::vector<std::pair<QString, QString>> rows = {{QStringLiteral("ナマズ"), QStringLiteral("1")},
                                                           {QStringLiteral("アカザ"), QStringLiteral("2")}};
    int row = 0;
    for (const auto& [species, n] : rows) {
        ++row;
        d.typeCell(out->vaSpread1, name, row, species);
        if (river > 0) d.chooseCell(out->vaSpread1, river, row, 0);
        if (date > 0) d.typeCell(out->vaSpread1, date, row, QStringLiteral("2026/05/21"));
        if (count > 0) d.typeCell(out->vaSpread1, count, row, n);
        if (round > 0) d.typeCell(out->vaSpread1, round, row, QStringLiteral("1"));
        if (identifier > 0) d.chooseComboCell(out->vaSpread1, identifier, row, 2);
    }
    if (!d.save(out->Command1[0])) return false;
    d.closeWindow(out);

    d.step(QStringLiteral("other organisms"));
    auto* other = d.clickOpen<KakuninSheet>(genti->Command1(9), QStringLiteral("Sonota_SKakuninHyo"));
    if (!other) return false;
    const int group = 1;  // the group column comes first
    const int otherName = other->ColOf(QStringLiteral("種名"));
    if (otherName == 0) return d.fail(d.currentStep(), QStringLiteral("the sheet has no species column"));
    const int otherRiver = other->ColOf(QStringLiteral("河川コード"));
    const int otherStaff = other->ColOf(QStringLiteral("同定者氏名"));
    const int otherDate = other->ColOf(QStringLiteral("確認日"));
    const std::vector<std::pair<int, QString>> organisms = {{0, QStringLiteral("モクズガニ")}, {2, QStringLiteral("カワセミ")}};
    row = 0;
    // The first number is a place in the group list, 0 and 2, and is chosen before the name is
    // typed. The sheet holds organisms outside the fish survey, so the group cannot be taken from
    // the project.
    for (const auto& [groupEntry, species] : organisms) {
        ++row;
        d.chooseComboCell(other->vaSpread1, group, row, groupEntry);
        d.typeCell(other->vaSpread1, otherName, row, species);
        if (otherRiver > 0) d.chooseComboCell(other->vaSpread1, otherRiver, row, 0);
        if (otherDate > 0) d.typeCell(other->vaSpread1, otherDate, row, QStringLiteral("2026/05/20"));
        if (otherStaff > 0) d.chooseComboCell(other->vaSpread1, otherStaff, row, 0);
    }
    if (!d.save(other->Command1[0])) return false;
    d.closeWindow(other);
    return d.ok();
}

// A second round of district 2 entered after the rest of the field data:
// round 2 there falls in 春季 while round 2 of district 1 is 秋季, so one
// round number carries two seasons. One spot (瀬, 投網) with オイカワ and
// ウグイ, taxa the project has already, no photo or specimen taken.
bool FishPart::roundInTwoSeasons(StageMenu* genti)
{
    // The dam edition has nothing to add here. True tells build() to go on, where false would end
    // the build without any recorded reason.
    if (dam) return true;
    const StaffRow lead{0, QStringLiteral("山田太郎")};
    const SpotSpec spot{2, 2, 1, QStringLiteral("瀬"), {}, QStringLiteral("浮き石"), {}, QStringLiteral("粗礫"), QStringLiteral("30"),
                        QStringLiteral("11.0"), QStringLiteral("60"), QStringLiteral("2026/05/28"), {lead}};
    const MethodSpec method{2, 2, 1, false, 0, QStringLiteral("径4m"), QStringLiteral("12"), QStringLiteral("4.5"), QStringLiteral("10")};
    // Uses the method above by its numbers: 2-2-1 with code 0. Method and catch have to agree on
    // all of them, or results() finds no unit.
    const ResultSpec catches{2, 2, 1, false, 0,
                             {{QStringLiteral("オイカワ"), QStringLiteral("7"), QStringLiteral("11.0"), QStringLiteral("6.5"), QStringLiteral("純淡水魚")},
                              {QStringLiteral("ウグイ"), QStringLiteral("3"), QStringLiteral("18.0"), QStringLiteral("10.0"), QStringLiteral("純淡水魚")}}};
    // Runs the same entry steps as the main pass, with lists of one, and in the same order,
    // because the spot needs its round, the method its spot and the catch its method. The windows
    // now also list everything entered before; each step finds its own rows by number and leaves
    // the others as they are. The step name changes along, so a failure here reads like one of the
    // main pass.
    return rounds(genti, {{2, 2, QStringLiteral("春季")}}) && spots(genti, {spot}) && methods(genti, false, {method}) &&
           results(genti, false, {catches}, false);
}

// --------------------------------------------------------------------------
// 事前調査様式

bool FishPart::presurvey()
{
    // The pre-survey sheets are filled window by window, each saved and closed before the next.
    // Only the first two depend on each other: the yearly catches are entered for a cooperative,
    // so the cooperatives have to be saved first.
    StageMenu* pre = b.OpenStage(menu, 2, QStringLiteral("Gyo_M_BKikitori"));
    if (!pre) return false;

    d.step(QStringLiteral("fishery cooperatives"));
    auto* coop = d.clickOpen<Gyo_JituSeiri>(pre->Command1(4), QStringLiteral("Gyo_JituSeiri"));
    if (!coop) return false;
    d.typeCell(coop->SS1, Gyo_JituSeiri::ColName, 1, QStringLiteral("石狩川漁業協同組合"));
    d.typeCell(coop->SS1, Gyo_JituSeiri::ColName, 2, dam ? QStringLiteral("豊平川漁業協同組合") : QStringLiteral("空知川漁業協同組合"));
    for (int row : {1, 2}) {
        d.typeCell(coop->SS1, 2, row, QStringLiteral("アユ、ウグイ"));
        d.typeCell(coop->SS1, Gyo_JituSeiri::ColPeriodFrom, row, QStringLiteral("2026/04/01"));
        d.typeCell(coop->SS1, Gyo_JituSeiri::ColPeriodTo, row, QStringLiteral("2026/12/31"));
    }
    if (!d.save(coop->Command1[0])) return false;
    d.closeWindow(coop);

    d.step(QStringLiteral("fishery years"));
    auto* years = d.clickOpen<Gyo_JituNen>(pre->Command1(5), QStringLiteral("Gyo_JituNen"));
    if (!years) return false;
    struct Year {
        int coop;
        QString year, species, catchAmount, unit;
    };
    const std::vector<Year> list = {{0, QStringLiteral("2024"), QStringLiteral("アユ"), QStringLiteral("1200"), QStringLiteral("kg")},
                                    {0, QStringLiteral("2025"), QStringLiteral("アユ"), QStringLiteral("980"), QStringLiteral("kg")},
                                    {0, QStringLiteral("2025"), QStringLiteral("サケ"), QStringLiteral("3"), QStringLiteral("t")},
                                    {1, QStringLiteral("2025"), QStringLiteral("ウグイ"), QStringLiteral("150"), QStringLiteral("kg")}};
    // shown is the cooperative now on the sheet, -1 before the first. When the next entry belongs
    // to another one, the sheet is saved, the choice changed and the row count started again.
    // Traced: rows 1 to 3 for cooperative 0, a save, then row 1 for cooperative 1. The last
    // cooperative is saved after the loop, since no change follows it.
    int shown = -1, row = 0;
    for (const Year& y : list) {
        if (y.coop != shown) {
            if (shown >= 0 && !d.save(years->Command1[0])) return false;
            years->Cmb_SNo->setCurrentIndex(y.coop);
            // Setting the index does not count as a person's pick, so the window's own handler is
            // called to load the sheet of that cooperative. Without it the next rows would be
            // written over those of the cooperative before.
            years->Cmb_SNo_Click();
            shown = y.coop;
            row = 0;
        }
        ++row;
        d.putCell(years->SS1, Gyo_JituNen::ColYear, row, y.year);
        d.putCell(years->SS1, Gyo_JituNen::ColName, row, y.species);
        d.putCell(years->SS1, Gyo_JituNen::kAmountCols[0], row, y.catchAmount);
        // The unit is picked by its text because the entries mix kg and t; it belongs to the first
        // amount column, as the amount above does.
        if (!d.chooseCellText(years->SS1, Gyo_JituNen::kUnitCols[0], row, y.unit)) return false;
    }
    if (!d.save(years->Command1[0])) return false;
    d.closeWindow(years);

    d.step(QStringLiteral("fish kills"));
    auto* kills = d.clickOpen<Gyo_Fujyosi>(pre->Command1(3), QStringLiteral("Gyo_Fujyosi"));
    if (!kills) return false;
    d.typeCell(kills->vaSpread1, Gyo_Fujyosi::ColDate, 1, QStringLiteral("2025/08/12"));
    d.chooseCell(kills->vaSpread1, Gyo_Fujyosi::ColRiver, 1, 0);
    d.typeCell(kills->vaSpread1, Gyo_Fujyosi::ColCity, 1, dam ? QStringLiteral("札幌市") : QStringLiteral("江別市"));
    d.typeCell(kills->vaSpread1, Gyo_Fujyosi::ColPlace, 1, QStringLiteral("樋門下流"));
    d.typeCell(kills->vaSpread1, Gyo_Fujyosi::ColDist1, 1, QStringLiteral("32.5"));
    d.typeCell(kills->vaSpread1, Gyo_Fujyosi::ColCount, 1, QStringLiteral("120"));
    d.typeCell(kills->vaSpread1, Gyo_Fujyosi::ColSpecies, 1, QStringLiteral("ウグイ"));
    d.typeCell(kills->vaSpread1, Gyo_Fujyosi::ColCause, 1, QStringLiteral("酸欠"));
    if (!d.save(kills->Command1[0])) return false;
    d.closeWindow(kills);

    d.step(QStringLiteral("stocking places"));
    auto* stock = d.clickOpen<Gyo_Sanran>(pre->Command1(6), QStringLiteral("Gyo_Sanran"));
    if (!stock) return false;
    struct Stock {
        QString species, distance;
        bool stocking, spawning, closed;
        QString remark;
    };
    // The two common entries cover opposite cases: アユ is stocked only, while サケ has a spawning
    // place and a closed season without stocking. The third entry, in the dam edition alone, has
    // both stocking and spawning.
    std::vector<Stock> stocks = {{QStringLiteral("アユ"), QStringLiteral("31.0"), true, false, false, {}},
                                 {QStringLiteral("サケ"), QStringLiteral("12.5"), false, true, true, {}}};
    // A remark longer than its cell's line: the list's row grows to hold it.
    if (dam)
        stocks.push_back({QStringLiteral("ヤマメ"), QStringLiteral("2.0"), true, true, false,
                          QStringLiteral("毎年4月に漁協が稚魚を放流している。放流量は年により異なり、近年は減少傾向にある。"
                                         "産卵場所は流入河川の上流部で、出水のたびに位置が変わる。")});
    row = 0;
    for (const Stock& s : stocks) {
        ++row;
        // The boxes beside the list belong to the selected row, so the row comes first and each
        // entry is saved before the next is selected. All three check boxes are set every time,
        // also to false, so nothing is carried over from the row before.
        d.selectRow(stock->SS1, 1, row);
        stock->Text1[0]->setText(s.species);
        if (!d.chooseIndex(stock->Cmb_Kasen, 0)) return false;
        stock->ImN_Kyori->setText(s.distance);
        stock->Chk_Houryu->setChecked(s.stocking);
        stock->Chk_Sanran->setChecked(s.spawning);
        stock->Chk_Kinryo->setChecked(s.closed);
        stock->Text1[3]->setText(QStringLiteral("漁協聞き取り"));
        if (!s.remark.isEmpty()) stock->Text1[4]->setText(s.remark);
        if (!d.save(stock->Command1[0])) return false;
    }
    d.closeWindow(stock);

    d.step(QStringLiteral("migratory runs"));
    auto* runs = d.clickOpen<Gyo_Sojyo>(pre->Command1(2), QStringLiteral("Gyo_Sojyo"));
    if (!runs) return false;
    const std::vector<std::pair<QString, QString>> migrants = {{QStringLiteral("アユ"), QStringLiteral("5月～6月")},
                                                               {QStringLiteral("サケ"), QStringLiteral("9月～11月")},
                                                               {QStringLiteral("ニホンウナギ"), QStringLiteral("4月～7月")}};
    row = 0;
    for (const auto& [species, when] : migrants) {
        ++row;
        d.typeCell(runs->SS1, Gyo_Sojyo::ColSpecies, row, species);
        d.typeCell(runs->SS1, Gyo_Sojyo::ColUpPeriod, row, when);
        d.typeCell(runs->SS1, Gyo_Sojyo::ColSource, row, QStringLiteral("漁協聞き取り"));
    }
    if (!d.save(runs->Command1[0])) return false;
    d.closeWindow(runs);

    if (dam) {
        d.step(QStringLiteral("fishery summary map"));
        auto* map = d.clickOpen<Gyo_Soukatuzu>(pre->Command1(7), QStringLiteral("Gyo_Soukatuzu"));
        if (!map) return false;
        // A summary map as a surveyor draws it: a 1600 × 1200 drawing, larger
        // than its block on the sheet, which fits it into the block.
        const QSize drawing(1600, 1200);
        const QString source = b.MakePicture(QStringLiteral("総括図.jpg"), Qt::darkYellow, drawing);
        SetSummaryMapFilePickerForTest([source](QWidget*, const QString&, const QString&, const QString&) { return source; });
        // The result is kept for a moment so that the file picker is put back in either case.
        // Returning straight from a failed click would leave the replacement in place for the next
        // summary map window.
        const bool clicked = d.click(map->Cmd_File);
        SetSummaryMapFilePickerForTest({});
        if (!clicked || !d.save(map->Command1[0])) return false;
        // The window keeps one picture a project; a project brought over from
        // an older survey holds more: a second one as such a project has it.
        const QString folder = map->PictureFolder();
        // Copied into the project's picture folder under the same name that its table row gets
        // below; the two have to match for the picture to be found. QFile::copy() does not replace
        // an existing file but returns false, so a leftover of that name fails the step. Folder
        // and name are joined without a separator, so the folder text has to end with one.
        const QString second = QStringLiteral("総括図2.jpg");
        if (folder.isEmpty() || !QFile::copy(b.MakePicture(second, Qt::darkCyan, drawing), folder + second))
            return d.fail(d.currentStep(), QStringLiteral("the second summary map could not be placed"));
        d.closeWindow(map);
        // Row and stamp go together: no window writes this row, so the update stamp it would have
        // set is set by hand straight after. If the row cannot be written, the stamp is not
        // touched.
        if (!b.WriteRows(QStringLiteral("T_漁業遊漁実態及び主要魚種総括図"),
                         {{{QStringLiteral("業務コード"), Value(p.code)}, {QStringLiteral("ファイル名"), Value(second)}}}) ||
            !MarkTableUpdated(QStringLiteral("T_漁業遊漁実態及び主要魚種総括図"), -1))
            return d.fail(d.currentStep(), QStringLiteral("the second summary map's row could not be written"));
    }
    d.closeWindow(pre);
    return d.ok();
}

// --------------------------------------------------------------------------
// 結果とりまとめ

bool FishPart::summary()
{
    // Comes after the first name checks in build(), because the important species are gathered
    // from names that are resolved. The river profile is entered in the river edition only, and it
    // uses the target rivers of plan().
    StageMenu* seiri = b.OpenStage(menu, 4, QStringLiteral("Gyo_M_Seiri"));
    if (!seiri) return false;
    if (!dam && !riverProfile(seiri)) return false;
    if (!importantList(seiri)) return false;
    d.closeWindow(seiri);
    return d.ok();
}

bool FishPart::riverProfile(StageMenu* seiri)
{
    d.step(QStringLiteral("river profile"));
    auto* f = d.clickOpen<Gyo_Ryutei>(seiri->Command1(0), QStringLiteral("Gyo_Ryutei"));
    if (!f) return false;
    // 石狩川: the main river; 空知川 joins it from the left bank at 36.0 km.
    for (int r = 1; r <= f->SS_Kasen->MaxRows(); ++r) {
        // The rivers are taken from the window's own list and told apart by name, so their order
        // there does not matter. Every river that is not 石狩川 is entered as joining it, which holds
        // for the two rivers plan() enters.
        const QString river = f->SS_Kasen->GetText(Gyo_Ryutei::KasenName, r);
        d.selectRow(f->SS_Kasen, Gyo_Ryutei::KasenName, r);
        const bool main = river == QStringLiteral("石狩川");
        f->imnKyori1->SetStoredValue(Value(0.0));
        // The lengths repeat the ranges of plan(): 0 to 100 for 石狩川 and 0 to 20 for 空知川. The
        // elevation rows below end at the same distances, so each profile covers its river from
        // end to end.
        f->imnKyori2->SetStoredValue(Value(main ? 100.0 : 20.0));
        if (main) {
            f->optNone->click();
        } else {
            f->optGoRyu->click();
            // The river joined can be chosen only after the option for a joining river has been
            // clicked. The bank is set only where the form enables it.
            if (!d.choose(f->cboGKasen, QStringLiteral("石狩川"))) return false;
            if (f->cboGSaugan->isEnabled() && !d.chooseIndex(f->cboGSaugan, 0)) return false;
        }
        const std::vector<std::pair<QString, QString>> heights =
            main ? std::vector<std::pair<QString, QString>>{{QStringLiteral("0"), QStringLiteral("2")},
                                                            {QStringLiteral("50"), QStringLiteral("15")},
                                                            {QStringLiteral("100"), QStringLiteral("42")}}
                 : std::vector<std::pair<QString, QString>>{{QStringLiteral("0"), QStringLiteral("20")}, {QStringLiteral("20"), QStringLiteral("65")}};
        int row = 0;
        for (const auto& [km, m] : heights) {
            ++row;
            d.typeCell(f->SS_HyoKo, Gyo_Ryutei::HyoKoDistance, row, km);
            d.typeCell(f->SS_HyoKo, Gyo_Ryutei::HyoKoElevation, row, m);
        }
        // Structures are entered for the main river alone. The first, at 36.0 km, is the mouth of
        // 空知川 as seen from 石狩川, the counterpart of the choice made for the other river. The kind
        // is a place in the drop-down, and here 0, 1 and 3 are used.
        if (main) {
            struct Structure {
                QString km;
                int kind;  // position in the kind list
                QString name;
            };
            const std::vector<Structure> structures = {{QStringLiteral("36.0"), 0, QStringLiteral("空知川合流点")},
                                                       {QStringLiteral("45.2"), 1, QStringLiteral("石狩頭首工")},
                                                       {QStringLiteral("60.0"), 3, QStringLiteral("雨竜川合流点")}};
            row = 0;
            for (const Structure& s : structures) {
                ++row;
                d.typeCell(f->SS_Kousaku, Gyo_Ryutei::KousakuDistance, row, s.km);
                d.chooseComboCell(f->SS_Kousaku, Gyo_Ryutei::KousakuKind, row, s.kind);
                d.typeCell(f->SS_Kousaku, Gyo_Ryutei::KousakuName, row, s.name);
            }
        }
        if (!d.save(f->Command1[0])) return false;
    }
    d.closeWindow(f);
    return d.ok();
}

bool FishPart::importantList(StageMenu* seiri)
{
    // The designations the project uses: 天然, CR, EN, VU, NT.
    return b.BuildImportantList(seiri, {QStringLiteral("20001"), QStringLiteral("40001"), QStringLiteral("50001"), QStringLiteral("60001"),
                                        QStringLiteral("70001")});
}

// --------------------------------------------------------------------------
// Previous surveys and identification literature: their windows do not
// exist yet, so their rows are written one by one here, stamped as the
// literature windows stamp them. Replace with the windows when they land.

bool FishPart::literature()
{
    d.step(QStringLiteral("previous surveys"));
    // The editions keep earlier surveys in separate tables, one for the surveys and one for their
    // finds. All that follows works with these two names, so a mix of the two would join finds to
    // a survey of the other edition.
    const QString catalog = dam ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査");
    const QString data = dam ? QStringLiteral("T_前回調査データ_ダム湖") : QStringLiteral("T_前回調査データ");
    struct Previous {
        QString name;
        int16_t year;
        QStringList species;
    };
    // The survey of 2016 and a supplementary survey of 2024; ギギ only in the
    // earlier one, ブラックバス (a synonym of オオクチバス) as that survey wrote it.
    const std::vector<Previous> previous = {
        {dam ? QStringLiteral("平成28年度 豊平峡ダム魚類調査") : QStringLiteral("平成28年度 石狩川魚類調査"), 2016,
         {QStringLiteral("アユ"), QStringLiteral("ウグイ"), QStringLiteral("ギギ"), QStringLiteral("ブラックバス"), QStringLiteral("アカザ")}},
        {dam ? QStringLiteral("令和6年度 豊平峡ダム補足調査") : QStringLiteral("令和6年度 石狩川補足調査"), 2024,
         {QStringLiteral("アユ"), QStringLiteral("ニホンウナギ")}},
    };
    // The river of the earlier surveys' finds: the project's first target river.
    const Value river = b.in().Scalar(QStringLiteral("SELECT 河川コード FROM T_調査対象河川流域 WHERE 業務コード = ? ORDER BY 整列番号"),
                                      {Value(p.code)});
    // Each survey is written as one head row, then its finds. The head has to be stored first,
    // because the finds refer to it by a カタログコード that exists only once the row is in the table.
    for (const Previous& pr : previous) {
        SampleRow head = {{QStringLiteral("業務コード"), Value(p.code)}, {QStringLiteral("業務名"), Value(pr.name)}};
        // The columns the literature windows write, filled where the schema has them.
        if (b.HasColumn(catalog, QStringLiteral("調査開始年度"))) head.push_back({QStringLiteral("調査開始年度"), Value(pr.year)});
        if (b.HasColumn(catalog, QStringLiteral("調査終了年度"))) head.push_back({QStringLiteral("調査終了年度"), Value(pr.year)});
        if (b.HasColumn(catalog, QStringLiteral("分野コード"))) head.push_back({QStringLiteral("分野コード"), Value(p.group)});
        if (b.HasColumn(catalog, QStringLiteral("河川コード"))) head.push_back({QStringLiteral("河川コード"), river});
        if (!b.WriteRows(catalog, {head})) return false;
        // The new row's code is read back as the highest in the table. This holds as long as codes
        // rise with every row and nothing else is written in between, so no other write may be put
        // between the two lines.
        const int32_t code = static_cast<int32_t>(vb::CLng(b.in().Scalar(QStringLiteral("SELECT Max(カタログコード) FROM [%1]").arg(catalog))));
        std::vector<SampleRow> rows;
        int n = 0;
        for (const QString& species : pr.species) {
            // 入力順1 is the row's AutoNumber.
            SampleRow row = {{QStringLiteral("カタログコード"), Value(code)}, {QStringLiteral("種名"), Value(species)}};
            // Raised before use, so the finds are numbered from 1. The distance follows the number
            // at 2.5 each: the first find lies at 2.5, the fifth at 12.5, and no two finds of one
            // survey share a place.
            ++n;
            if (b.HasColumn(data, QStringLiteral("入力順2"))) row.push_back({QStringLiteral("入力順2"), Value(n)});
            if (b.HasColumn(data, QStringLiteral("河川コード"))) row.push_back({QStringLiteral("河川コード"), river});
            if (b.HasColumn(data, QStringLiteral("確認距離"))) row.push_back({QStringLiteral("確認距離"), Value(2.5 * n)});
            if (b.HasColumn(data, QStringLiteral("確認状況1"))) row.push_back({QStringLiteral("確認状況1"), Value(1)});
            rows.push_back(row);
        }
        if (!b.WriteRows(data, rows)) return false;
        // Both tables are stamped for this survey's code, right after its rows and once for each
        // survey. A stamp that cannot be written fails the step, since the rows would then look as
        // if no window had stored them.
        if (!MarkLiteratureUpdated(catalog, code, 0) || !MarkLiteratureUpdated(data, code, 0))
            return d.fail(d.currentStep(), QStringLiteral("the literature stamps could not be written"));
    }
    // The river edition's table of surveys gets one more stamp, for the table as a whole and not
    // for a single survey; it is set once, after all surveys are written.
    if (!dam && !MarkTableUpdated(catalog, -1)) return d.fail(d.currentStep(), QStringLiteral("the stamp could not be written"));

    d.step(QStringLiteral("identification literature"));
    // The fish key of the shipped literature catalogue.
    std::vector<SampleRow> used;
    int order = 0;
    // The order is raised while the row is built, so the single code gets 1, and a further code in
    // the list would get 2.
    for (int code : {1}) used.push_back({{QStringLiteral("業務コード"), Value(p.code)}, {QStringLiteral("整列番号"), Value(++order)},
                                            {QStringLiteral("文献コード"), Value(code)}});
    if (!b.WriteRows(QStringLiteral("T_同定文献調査"), used)) return false;
    // The field menu has been closed by now and no window is opened in this function, so the
    // program's current stage is set by hand to the field stage before the stamp is written.
    SurveyContext.MenuStage = kStageField;
    if (!MarkTableUpdated(QStringLiteral("T_同定文献調査"), -1)) return d.fail(d.currentStep(), QStringLiteral("the stamp could not be written"));
    // Writing the rows and stamps should raise no message. A box that came up all the same is
    // still in the driver's list and fails the step here, before the name checks begin.
    return d.expectNoBoxes();
}

}  // namespace

// The part lives only for this one call. False means that the build stopped; the reason is then
// kept by the driver, which belongs to the builder.
bool BuildFishSample(SampleBuilder& b) { return FishPart(b).build(); }

}  // namespace fendle::test
