// The bird field sheets of the dam edition (現地調査票（ダム湖以外）,
// 現地調査票（ダム湖）, 現地調査票（集団分布地）_ダム湖) over the dam sample's
// bird project as the aggregation run writes it, then one visit reshaped to
// show the page rules: a full species block and one more row with its
// number, a row moved whole with its number, a row taller than the block,
// staff over two pages with their role cells merged, the staff rows each
// sheet reads, the visit's coded texts and date ranges, districts and
// rounds without visits, no data and a cancel that saves nothing.

#include "reports/birds/BirdReportFixture.h"

#include "foundation/ExcelOps.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Worksheet.h"

#include <set>

namespace fendle::test {
namespace {

// One entry for each of the three sheets. The test bodies take their positions from it, so a
// layout change is made here and not in the tests. Rows count from 1 within a page, and at() turns
// page and row into a sheet row. The values are filled by position, so a new field must be added
// to all three entries in the same place.
struct DamTwin {
    int32_t id;
    const char* sheet;
    const char* table;  // T_鳥類_<table>_n
    long pageRows;
    // In all three entries this ends at the lower of the district row and the visit row, so a
    // continuation page still says which visit it belongs to.
    long continuation;  // rows a continuation page repeats
    long districtRow;
    long districtColumn;  // the column of 地区番号 in the district row
    long visitRow;
    long speciesRow;
    // Also fixes the block's height, at 15 points a row: 15 rows make 225 points, 21 rows make
    // 315.
    long speciesRows;
    long nameColumn;
    long remarksRow;
    // First of two staff rows on a page; a third person goes to the next page.
    long staffRow;
    bool staffOfTable3102;  // only staff rows of テーブル番号 3102
};

// Species take rows 15 to 29 of a 45-row page here, so the first species row of page 2 is sheet
// row 60.
const DamTwin kOtherSites{409, "現地調査票（ダム湖以外）", "現地調査票（ダム湖以外）", 45, 12, 5, 11, 12, 15, 15, 4, 41, 42, true};
const DamTwin kLake{411, "現地調査票（ダム湖）", "現地調査票（ダム湖）", 48, 8, 5, 11, 8, 11, 21, 4, 37, 38, false};
// The district number stands below the visit here (row 12, column 3, against visit row 9), so no
// test may assume that the district comes first.
const DamTwin kColonyDam{413, "現地調査票（集団分布地）_ダム湖", "現地調査票（集団分布地）_ダム湖", 44, 12, 12, 3, 9, 15, 15, 4, 37, 38,
                         false};

class BirdDamFieldSheetTest : public BirdReportTest, public ::testing::WithParamInterface<const DamTwin*> {
protected:
    const DamTwin& twin() const { return *GetParam(); }
    // The suffix gives the level: 1 districts, 2 rounds, 3 visits, 4 species. They are joined by
    // the project code and the numbers of the levels above.
    QString table(int n) const { return U("T_鳥類_") + U(twin().table) + u'_' + QString::number(n); }

    // The three numbers are a key only together, because round and spot numbers can repeat under
    // another district.
    struct Visit {
        int32_t district = 0, round = 0, spot = 0;
    };
    std::vector<Visit> visits()
    {
        // In page order: districts by 出力順, their rounds, their visits.
        std::vector<Visit> out;
        // column() binds the project code to the first placeholder, so only the remaining values
        // are passed. Each level is sorted by its own 出力順; one sort over table(3) alone would not
        // follow the district and round order. A district without rounds, or a round without
        // visits, adds nothing to the list.
        for (const QString& d : column(U("SELECT 調査地区 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(1))))
            for (const QString& r : column(U("SELECT 調査回 FROM [%1] WHERE 業務コード=? AND 調査地区=? ORDER BY 出力順").arg(table(2)),
                                           {Value(d.toInt())}))
                for (const QString& s :
                     column(U("SELECT 箇所番号 FROM [%1] WHERE 業務コード=? AND 調査地区=? AND 調査回=? ORDER BY 出力順").arg(table(3)),
                            {Value(d.toInt()), Value(r.toInt())}))
                    out.push_back({d.toInt(), r.toInt(), s.toInt()});
        return out;
    }
    // Keeps the first visit alone, without species or staff.
    Visit onlyFirstVisit()
    {
        const std::vector<Visit> all = visits();
        // EXPECT and a plain return are used because ASSERT macros only work in functions
        // returning void. On an empty list the caller gets a visit of zeros and the test is
        // already marked as failed.
        EXPECT_FALSE(all.empty());
        if (all.empty()) return {};
        const Visit v = all.front();
        exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区<>?").arg(table(1)), {Value(v.district)});
        // District and round are compared as a pair: with 1-1 kept, a test on the round alone
        // would leave round 1 of every other district in place.
        exec(U("DELETE FROM [%1] WHERE 業務コード=? AND NOT (調査地区=? AND 調査回=?)").arg(table(2)),
             {Value(v.district), Value(v.round)});
        exec(U("DELETE FROM [%1] WHERE 業務コード=? AND NOT (調査地区=? AND 調査回=? AND 箇所番号=?)").arg(table(3)),
             {Value(v.district), Value(v.round), Value(v.spot)});
        exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(4)));
        // The staff list is not one of the sheet's numbered tables, so it is cleared by name.
        // Staff left from the sample would add rows, and perhaps pages, to the tests that count
        // them.
        exec(U("DELETE FROM [T_調査担当者一覧] WHERE 業務コード=?"));
        return v;
    }
    // Fills the species table for one visit and returns the names in row order for comparison. The
    // remarks are keyed by zero-based index, so key 13 belongs to the row numbered 14. The call
    // adds to what is there; clear table(4) first when calling it again.
    QStringList addSpecies(const Visit& v, int n, const std::map<int, QString>& remarks = {})
    {
        const QStringList names = catalogBirds(n);
        for (int i = 0; i < names.size(); ++i) {
            OutputValues row{{U("調査地区"), Value(v.district)}, {U("調査回"), Value(v.round)}, {U("箇所番号"), Value(v.spot)},
                             {U("出力順"), Value(i + 1)},       {U("整列番号"), Value(i + 1)}, {U("種名"), Value(names[i])},
                             {U("個体数"), Value(i + 1)}};
            if (remarks.count(i)) row.push_back({U("備考"), Value(remarks.at(i))});
            insert(table(4), row);
        }
        return names;
    }
    // Roles are 1 for 調査責任者, 2 for 同定者 and 3 for 調査担当者. Passing an empty Value as tableNo stores a
    // row that belongs to no table.
    void addStaff(const Visit& v, int role, const QString& name, int order, const Value& tableNo = Value(3102))
    {
        insert(U("T_調査担当者一覧"), {{U("調査地区"), Value(v.district)}, {U("調査回"), Value(v.round)},
                                       {U("箇所番号"), Value(v.spot)},     {U("区分"), Value(role)},
                                       {U("テーブル番号"), tableNo},       {U("氏名"), Value(name)},
                                       {U("所属"), Value(U("北海道野鳥研究所"))}, {U("整列番号"), Value(order)}});
    }
    std::unique_ptr<xlsx::Workbook> makeSheet(const QString& caseLabel, QString* pathOut)
    {
        return make(1, twin().id, U(twin().sheet), caseLabel, pathOut);
    }
    QString printArea(long pages) const { return QStringLiteral("$A$1:$Z$%1").arg(twin().pageRows * pages); }
    // Inverse of printArea(): the text after the last "$" is the bottom row, so "$A$1:$Z$96" with
    // 48 rows a page gives 2.
    long pagesOf(xlsx::Worksheet* ws) const { return ws->pageSetup().printArea.section(u'$', -1).toLong() / twin().pageRows; }
};

TEST_P(BirdDamFieldSheetTest, EveryVisitOfTheRunOnAPageOfItsOwn)
{
    startDam();
    const std::vector<Visit> list = visits();
    ASSERT_FALSE(list.empty()) << "the run writes the sheet's visits";
    QString path;
    auto wb = makeSheet(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const long N = twin().pageRows;
    // One page per visit holds only while each sample visit fits its page. A single continuation
    // page would shift every later visit away from list[i] in the loop below. 26 is column Z, the
    // right edge of the print area.
    expectPagePerUnit(ws, N, long(list.size()), 26, {1, 8, 14, 19, 23});
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const long p = long(i) + 1;
        // Every page has its district rows and its visit's round.
        const QStringList number = column(U("SELECT 地区番号 FROM [%1] WHERE 業務コード=? AND 調査地区=?").arg(table(1)),
                                          {Value(list[i].district)});
        // Must be fatal, since front() on an empty list is undefined.
        ASSERT_EQ(number.size(), 1);
        EXPECT_EQ(ws->text(at(N, p, twin().districtRow), twin().districtColumn), number.front());
        EXPECT_EQ(ws->text(at(N, p, twin().visitRow), 3), QString::number(list[i].round));
        // the visit's temperature as the sample took it (none at spot 3-1-1: nothing, no "℃" alone; 0℃ at 1-1-2)
        const QStringList temperature =
            column(U("SELECT 気温 FROM [%1] WHERE 業務コード=? AND 調査地区=? AND 調査回=? AND 箇所番号=?").arg(table(3)),
                   {Value(list[i].district), Value(list[i].round), Value(list[i].spot)});
        ASSERT_EQ(temperature.size(), 1);
        EXPECT_EQ(ws->text(at(N, p, twin().visitRow), 22), temperature.front().isEmpty() ? QString() : temperature.front() + U("℃"));
        const QStringList names =
            column(U("SELECT 種名 FROM [%1] WHERE 業務コード=? AND 調査地区=? AND 調査回=? AND 箇所番号=? ORDER BY 整列番号").arg(table(4)),
                   {Value(list[i].district), Value(list[i].round), Value(list[i].spot)});
        // The expected number is the position in the list, not the stored 整列番号, which only sets
        // the order.
        for (int s = 0; s < names.size(); ++s) {
            EXPECT_EQ(ws->text(at(N, p, twin().speciesRow + s), twin().nameColumn), names[s]) << s;
            EXPECT_EQ(ws->text(at(N, p, twin().speciesRow + s), 1), QString::number(s + 1)) << s;
        }
    }
    // Columns AA to AC lie right of the print area, so text left there would stay in the file
    // without showing on a printed page.
    for (long r = 1; r <= N * long(list.size()); ++r)
        for (long c = 27; c <= 29; ++c) EXPECT_TRUE(ws->text(r, c).isEmpty()) << r << "," << c;
    // Reads the saved file with a second library, so a value that exists only in the workbook
    // object in memory would be noticed.
    const QJsonObject cells = openpyxlSheet(path, U(twin().sheet)).value(U("cells")).toObject();
    EXPECT_EQ(cells.value(QStringLiteral("C%1").arg(twin().visitRow)).toObject().value(U("v")).toString(),
              QString::number(list.front().round));
    expectPrintedPages(path, int(list.size()));
}

TEST_P(BirdDamFieldSheetTest, AFullBlockAndOneMoreRowContinueWithTheirNumbers)
{
    startDam();
    const Visit v = onlyFirstVisit();
    update(table(3), U("特記事項=?"), {Value(U("湖面は結氷"))});
    const DamTwin& t = twin();
    // The last three values are the right edge (column Z), the remarks row and the remarks column,
    // C.
    expectFullBlockAndOneMore(
        {t.pageRows, t.continuation, t.speciesRow, t.speciesRows, t.nameColumn, 26, t.remarksRow, 3}, U("湖面は結氷"),
        [&](int count) {
            // Clearing first makes each call replace the list. Without it, a call for 15 rows
            // followed by one for 16 would leave 31.
            exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(4)));
            return addSpecies(v, count);
        },
        [&](const QString& caseLabel, QString* path) { return makeSheet(caseLabel, path); });
}

TEST_P(BirdDamFieldSheetTest, ATallRowMovesWithItsNumberAndOneTallerThanTheBlockStandsAlone)
{
    startDam();
    const Visit v = onlyFirstVisit();
    const long n = twin().speciesRows;
    // Some seven lines in the widest remark column: more than the two rows' height left on the page.
    const QString tall = U("繁殖期に営巣を確認。雛への給餌を複数回観察した。").repeated(3);
    const QString huge = tall.repeated(20);
    // With 15 rows, numbers 1 to 13 stay plain and leave 30 points on page 1. Number 14 gets the
    // tall remark and number 15 the huge one, so the pages hold 1 to 13, 14, and 15.
    const QStringList names = addSpecies(v, int(n), {{int(n - 2), tall}, {int(n - 1), huge}});
    QString path;
    auto wb = makeSheet(U("tall_rows"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const long N = twin().pageRows;
    const long first = twin().speciesRow;
    // The two rows left empty on page 1 keep their 15 points, so the page's height does not change
    // when rows move on.
    EXPECT_DOUBLE_EQ(heights(ws, at(N, 1, first), at(N, 1, first + n - 1)), double(n * 15));
    EXPECT_EQ(pagesOf(ws), 3);
    // The tall row on page 2 under its own number, the huge one alone on page 3, capped at the block.
    EXPECT_EQ(ws->text(at(N, 2, first), twin().nameColumn), names[int(n - 2)]);
    EXPECT_EQ(ws->text(at(N, 2, first), 1), QString::number(n - 1));
    EXPECT_EQ(ws->text(at(N, 3, first), twin().nameColumn), names.last());
    EXPECT_EQ(ws->text(at(N, 3, first), 1), QString::number(n));
    EXPECT_LE(ws->rowHeight(int(at(N, 3, first))), double(n * 15));
    expectPrintedPages(path, 3);
}

TEST_P(BirdDamFieldSheetTest, StaffRunOverTwoPagesWithTheirRolesMerged)
{
    startDam();
    const Visit v = onlyFirstVisit();
    // Two species fit on page 1, so any further page comes from the staff alone.
    addSpecies(v, 2);
    // The order numbers run against the roles on purpose: the identifier has 1 and the person
    // responsible has 4. The sheet is expected to sort by role first (1, 3, 2) and to use 整列番号
    // only within a role.
    addStaff(v, 2, U("同定一郎"), 1);
    addStaff(v, 3, U("担当二郎"), 2);
    addStaff(v, 3, U("担当三郎"), 3);
    addStaff(v, 1, U("責任太郎"), 4);
    // A staff row of no table: shown where the sheet does not ask for 3102.
    addStaff(v, 3, U("表外四郎"), 5, Value());
    QString path;
    auto wb = makeSheet(U("staff"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const long N = twin().pageRows;
    const long s = twin().staffRow;
    EXPECT_EQ(ws->text(at(N, 1, s), 19), U("調査責任者"));
    EXPECT_EQ(ws->text(at(N, 1, s), 21), U("責任太郎"));
    EXPECT_EQ(ws->text(at(N, 1, s), 24), U("北海道野鳥研究所"));
    EXPECT_EQ(ws->text(at(N, 1, s + 1), 19), U("調査担当者"));
    EXPECT_EQ(ws->text(at(N, 1, s + 1), 21), U("担当二郎"));
    EXPECT_EQ(ws->text(at(N, 2, s), 21), U("担当三郎"));
    // Four people fill two pages of two rows. Where the row without a table counts as well, there
    // are five, which takes a third page.
    if (twin().staffOfTable3102) {
        EXPECT_EQ(ws->text(at(N, 2, s + 1), 19), U("同定者"));
        EXPECT_EQ(ws->text(at(N, 2, s + 1), 21), U("同定一郎"));
        EXPECT_EQ(pagesOf(ws), 2);
    } else {
        // 担当三郎 and 表外四郎 share page 2 and their role cell; the identifier goes to page 3.
        EXPECT_EQ(ws->text(at(N, 2, s + 1), 21), U("表外四郎"));
        EXPECT_TRUE(merged(ws, at(N, 2, s), 19, at(N, 2, s + 1), 20));
        EXPECT_EQ(ws->text(at(N, 3, s), 19), U("同定者"));
        EXPECT_EQ(pagesOf(ws), 3);
    }
    // The role label of the page before is not merged over the page break.
    EXPECT_FALSE(merged(ws, at(N, 1, s + 1), 19, at(N, 2, s), 20));
    expectPrintedPages(path, int(pagesOf(ws)));
}

TEST_P(BirdDamFieldSheetTest, TheVisitsTextsFollowTheirCodes)
{
    startDam();
    onlyFirstVisit();
    // Stored values come first, then the texts expected from them. The cases are filled by
    // position, so the order of the fields matters.
    struct TextCase {
        const char* label;
        Value seasonCode, seasonOther, weatherCode, weatherOther, windCode, windOther, temperature, date1, date2;
        QString season, weather, wind, temperatureText, dateText;
    };
    // These plain texts stay the same for all cases. Code 99 replaces them with the その他 text, but
    // falls back to them when that text is empty; with another code the その他 text is ignored, so
    // code 1 with 初夏 still gives 春季.
    update(table(2), U("季節=?"), {Value(U("春季"))});
    update(table(3), U("天候=?, 風の状況=?, 調査時刻1=?, 調査時刻2=?"),
           {Value(U("晴")), Value(U("弱い")), Value(U("09:05:00")), Value(U("11:30:00"))});
    // The date cell depends on both days: equal days give one date, a later day in the same year
    // drops its year, and a range over New Year shows both years.
    const std::vector<TextCase> cases = {
        {"codes_99_with_text", Value(99), Value(U("初夏")), Value(99), Value(U("霧雨")), Value(99), Value(U("突風")), Value(12.5),
         Value(U("2026/05/10")), Value(U("2026/05/11")), U("初夏"), U("霧雨"), U("突風"), U("12.5℃"), U("2026年5月10日～\n5月11日")},
        {"codes_99_empty", Value(99), Value(), Value(99), Value(), Value(99), Value(), Value(), Value(U("2026/12/30")),
         Value(U("2027/01/02")), U("春季"), U("晴"), U("弱い"), QString(), U("2026年12月30日～\n2027年1月2日")},
        {"zero_degrees", Value(1), Value(), Value(1), Value(), Value(2), Value(), Value(0), Value(U("2026/05/10")),
         Value(U("2026/05/10")), U("春季"), U("晴"), U("弱い"), U("0℃"), U("2026年5月10日")},
        {"coded_one_day", Value(1), Value(U("初夏")), Value(1), Value(U("霧雨")), Value(2), Value(U("突風")), Value(8),
         Value(U("2026/05/10")), Value(U("2026/05/10")), U("春季"), U("晴"), U("弱い"), U("8℃"), U("2026年5月10日")},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Every case writes all of these columns, empty ones included, so nothing carries over
        // from the case before.
        update(table(2), U("季節コード=?, 季節その他=?"), {c.seasonCode, c.seasonOther});
        update(table(3), U("天候コード=?, 天候その他=?, 風の状況コード=?, 風の状況その他=?, 気温=?, 調査年月日1=?, 調査年月日2=?"),
               {c.weatherCode, c.weatherOther, c.windCode, c.windOther, c.temperature, c.date1, c.date2});
        QString path;
        auto wb = makeSheet(U(c.label), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long r = twin().visitRow;
        EXPECT_EQ(ws->text(r, 6), c.season);
        EXPECT_EQ(ws->text(r, 9), c.dateText);
        EXPECT_EQ(ws->text(r, 13), U("09:05"));
        EXPECT_EQ(ws->text(r, 17), U("11:30"));
        EXPECT_EQ(ws->text(r, 20), c.weather);
        EXPECT_EQ(ws->text(r, 22), c.temperatureText);
        EXPECT_EQ(ws->text(r, 25), c.wind);
    }
}

TEST_P(BirdDamFieldSheetTest, DistrictsAndRoundsWithoutVisitsLeaveNoPage)
{
    startDam();
    const Visit v = onlyFirstVisit();
    addSpecies(v, 1);
    // A district without rounds before the visit's district, and after it a
    // district whose first round has no visit and whose second round has one.
    insert(table(1), {{U("調査地区"), Value(900)}, {U("出力順"), Value(-1)}, {U("地区番号"), Value(U("X-0"))}});
    insert(table(1), {{U("調査地区"), Value(901)}, {U("出力順"), Value(99)}, {U("地区番号"), Value(U("X-1"))}});
    insert(table(2), {{U("調査地区"), Value(901)}, {U("調査回"), Value(1)}, {U("出力順"), Value(98)}});
    insert(table(2), {{U("調査地区"), Value(901)}, {U("調査回"), Value(2)}, {U("出力順"), Value(99)}});
    insert(table(3), {{U("調査地区"), Value(901)}, {U("調査回"), Value(2)}, {U("箇所番号"), Value(1)}, {U("出力順"), Value(99)}});
    QString path;
    auto wb = makeSheet(U("without_visits"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const long N = twin().pageRows;
    EXPECT_EQ(ws->pageSetup().printArea, printArea(2));
    // The set holds the first row of each page after the first, for example 46 with 45 rows a
    // page. A break left behind by an empty district or round would show up as a second entry.
    EXPECT_EQ(ws->rowBreaks(), std::set<int>{int(N + 1)});
    EXPECT_NE(ws->text(at(N, 1, twin().districtRow), twin().districtColumn), U("X-0"));
    EXPECT_EQ(ws->text(at(N, 2, twin().districtRow), twin().districtColumn), U("X-1"));
    EXPECT_EQ(ws->text(at(N, 2, twin().visitRow), 3), U("2"));
    expectPrintedPages(path, 2);

    // Districts without any visit: the block alone with its header.
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(3)));
    auto none = makeSheet(U("no_visits"), &path);
    ASSERT_TRUE(none);
    // ws still points into the first workbook and has to be moved to the new one before the
    // checks.
    ws = none->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, printArea(1));
    // Cell A3 stays empty because districts still exist; the no-data case is reached only when
    // table(1) is empty, as in the next test.
    EXPECT_TRUE(ws->text(3, 1).isEmpty());
    EXPECT_EQ(ws->text(2, 19), headerValues()[3]);
    expectPrintedPages(path, 1);
}

TEST_P(BirdDamFieldSheetTest, NoDistrictShowsTheNoDataTextAndCancelSavesNothing)
{
    startDam();
    // Runs before the delete, so that the cancelled run still has data to write.
    expectCancelSavesNothing(1, twin().id, U(twin().sheet));
    // Only the districts go. Rounds, visits and species stay, which shows that the no-data text
    // depends on the districts alone.
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(1)));
    QString path;
    auto wb = makeSheet(U("no_data"), &path);
    ASSERT_TRUE(wb);
    expectNoDataSheet(wb->sheet(1), path, 19);
}

INSTANTIATE_TEST_SUITE_P(BirdDamSheets, BirdDamFieldSheetTest, ::testing::Values(&kOtherSites, &kLake, &kColonyDam),
                         [](const ::testing::TestParamInfo<const DamTwin*>& info) {
                             // Test names may hold only ASCII letters, digits and underscores, so
                             // the sheet names cannot serve. A new entry needs its own branch: it
                             // would otherwise also be called Colony, and duplicate names are
                             // rejected.
                             return info.param == &kOtherSites ? std::string("OtherSites")
                                    : info.param == &kLake     ? std::string("Lake")
                                                               : std::string("Colony");
                         });

}  // namespace
}  // namespace fendle::test
