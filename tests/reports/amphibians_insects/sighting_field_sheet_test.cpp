// The sighting and field-sign field sheet (目撃法フィールドサイン法等調査票,
// 現地調査 501, river edition) over the river sample's amphibian project as
// the aggregation run writes it (districts A-1 with rounds 1 and 2, A-2 with
// round 1), then reshaped: the district row's value cases, staff of 6+1,
// 3+2 and 5, species of 7 and 8 lines, a 40-pt seventh line, a last page of
// 15/15/40 pt, a district without rounds, table 1 empty with rows elsewhere,
// no rows at all, an empty photo mark and a cancel.

#include "reports/amphibians_insects/AmphibianInsectReportFixture.h"

#include "foundation/ExcelOps.h"
#include "reports/frame/ReportLibrary.h"

#include <QTimer>
#include <set>

namespace fendle::test {
namespace sighting_sheet_test {

// Rows a printed page takes on the sheet. Page p, counted from 0, begins after p * 49 rows, so a
// cell in row 25 of the first page is in row 74 of the second, and the print area of three pages
// ends at row 147.
constexpr long kPage = 49;
// Table 1 holds the districts, table 2 their rounds and table 3 the species records. Rounds and
// records point to their district through 調査地区, and records to their round through 調査回 as well.
const char* const kT1 = "T_両爬哺_目撃法フィールドサイン法等調査票1";
const char* const kT2 = "T_両爬哺_目撃法フィールドサイン法等調査票2";
const char* const kT3 = "T_両爬哺_目撃法フィールドサイン法等調査票3";
// Staff rows carry a テーブル番号 besides district and round. This sheet's staff have 3054, so each
// query or delete here must filter on it.
const char* const kStaff = "T_調査担当者一覧";

// The helpers edit the aggregated tables in place and makeSheet then builds the sheet from
// whatever they hold. A test calls start first, then reduces the project to one round before it
// replaces that round's staff or records.
class SightingFieldSheetTest : public AmphibianInsectReportTest {
protected:
    const QString kSheet = U("目撃法フィールドサイン法等調査票");

    // Labels the workbook with caseLabel, so cases within one test use different labels. A test
    // passes path when it also needs the saved file, for openpyxl or the printed page count.
    std::unique_ptr<xlsx::Workbook> makeSheet(const QString& caseLabel, QString* path = nullptr)
    {
        return make(1, 501, kSheet, caseLabel, path);
    }
    // The first district and its first round, every other district, round
    // and record removed.
    std::pair<int, int> keepOneRound() { return AmphibianInsectReportTest::keepOneRound(kT1, kT2, {kT3}); }
    // The round's records replaced: one per remark (its lines make its height).
    void replaceRecords(std::pair<int, int> round, const QStringList& remarks)
    {
        // This empties table 3 for the whole project, not just for the given round, so it suits a
        // project already cut down to one round.
        exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(U(kT3)));
        // One species name is fetched per remark because the loop indexes names by remark; a
        // shorter list would be read past its end.
        const auto names = catalogSpecies("両爬哺", int(remarks.size()));
        // 出力順 counts from 1 and fixes the printed order. Only the first record is marked 重要種,
        // while each has a photo and none a specimen, which the mark checks on row 25 rely on.
        for (int i = 0; i < remarks.size(); ++i)
            insert(U(kT3), {{U("調査地区"), Value(round.first)},
                            {U("調査回"), Value(round.second)},
                            {U("出力順"), Value(i + 1)},
                            {U("確認方法"), Value(U("目撃"))},
                            {U("確認状態"), Value(U("成体"))},
                            {U("種名"), Value(names[size_t(i)].name)},
                            {U("個体数"), Value(1)},
                            {U("観察環境"), Value(U("草地"))},
                            {U("重要種"), Value(i == 0 ? U("1") : U("0"))},
                            {U("写真の有無"), Value(1)},
                            {U("標本の有無"), Value(0)},
                            {U("備考"), Value(remarks[i])}});
    }
    // The round's staff replaced: counts[role] members of 区分 1, 3, 2.
    void replaceStaff(std::pair<int, int> round, int chiefs, int members, int identifiers)
    {
        exec(U("DELETE FROM [T_調査担当者一覧] WHERE 業務コード=? AND テーブル番号=3054"));
        // The counter runs on across the roles, so the names are unique and show the expected
        // print position: 6 chiefs and 1 identifier become 担当1 to 担当6 and 担当7.
        int order = 0;
        // The roles go in as 1, 3, 2 because that is the order in which the sheet lists them, not
        // the numeric order of 区分.
        for (const auto& [role, n] : {std::pair{1, chiefs}, std::pair{3, members}, std::pair{2, identifiers}})
            for (int i = 0; i < n; ++i) {
                ++order;
                insert(U(kStaff), {{U("調査地区"), Value(round.first)},
                                   {U("調査回"), Value(round.second)},
                                   {U("テーブル番号"), Value(3054)},
                                   {U("区分"), Value(QString::number(role))},
                                   {U("整列番号"), Value(order)},
                                   {U("氏名"), Value(QStringLiteral("担当%1").arg(order))},
                                   {U("所属"), Value(U("調査会社"))}});
            }
    }
    // Builds a remark of n lines with no trailing break, so lines(3) needs a row taller than the
    // plain 15 pt.
    static QString lines(int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i) l << U("備考");
        return l.join(u'\n');
    }
};

// Expected values are read from the aggregated tables instead of being written out here. Rounds in
// 出力順 are matched one to one with pages, which holds only while no round needs a continuation
// page.
TEST_F(SightingFieldSheetTest, SampleRoundsEachOnAPageWithDistrictRoundStaffAndRecords)
{
    start(kBunyaRyohaho);
    const auto districts = tableRows(U(kT1), U("出力順"));
    const auto rounds = tableRows(U(kT2), U("出力順"));
    // The lookup of a round's district below tells just two districts apart, and the page checks
    // at the end expect three rounds.
    ASSERT_EQ(districts.size(), 2u);
    ASSERT_EQ(rounds.size(), 3u);
    QString path;
    auto wb = makeSheet(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // Loads the project's basic data into ReportLib.KihonData, which the header comparisons below
    // read.
    ASSERT_TRUE(GetKihonData(project.code));
    EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
    EXPECT_EQ(ws->text(2, 25), ReportLib.KihonData.河川名);
    EXPECT_EQ(ws->text(2, 33), ReportLib.KihonData.調査年度);
    for (size_t p = 0; p < rounds.size(); ++p) {
        SCOPED_TRACE(p);
        const long top = long(p) * kPage;
        const auto& round = rounds[p];
        const QString district = text(round, "調査地区");
        // With exactly two districts, a round that does not belong to the first must belong to the
        // second.
        const auto& d = districts[district == text(districts[0], "調査地区") ? 0 : 1];
        EXPECT_EQ(ws->text(top + 5, 5), text(d, "地区番号"));
        EXPECT_EQ(ws->text(top + 5, 11), text(d, "地区名"));
        EXPECT_EQ(ws->text(top + 21, 5), text(round, "調査回"));
        EXPECT_EQ(ws->text(top + 21, 8), text(round, "季節"));
        EXPECT_EQ(ws->text(top + 33, 5), text(round, "特記事項"));
        const auto records = tableRows(U(kT3), U("出力順"), U("AND 調査地区=? AND 調査回=?"),
                                       {round.at(U("調査地区")), round.at(U("調査回"))});
        // Rows 25 to 31 hold seven lines. An eighth record would open another page and shift the
        // later rounds away from p * kPage.
        ASSERT_LE(records.size(), 7u);
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(ws->text(top + 25 + long(i), 3), QString::number(i + 1));
            EXPECT_EQ(ws->text(top + 25 + long(i), 12), text(records[i], "種名"));
            EXPECT_EQ(ws->text(top + 25 + long(i), 5), text(records[i], "確認方法"));
            EXPECT_EQ(ws->text(top + 25 + long(i), 32), text(records[i], "標本の有無").toInt() == 1 ? U("○") : QString());
        }
        // Each comparison in the ORDER BY puts its matches first, so the roles come as 1, 3 and
        // then the rest, with 整列番号 deciding within a role.
        const QStringList staff =
            column(U("SELECT 氏名 FROM [T_調査担当者一覧] WHERE 業務コード=? AND 調査地区=? AND 調査回=? AND テーブル番号=3054 "
                     "ORDER BY 区分=1 DESC, 区分=3 DESC, 整列番号"),
                   {round.at(U("調査地区")), round.at(U("調査回"))});
        // Staff occupy rows 34 to 38 of a page, so a sixth person would also break the match of
        // round and page.
        ASSERT_LE(staff.size(), 5);
        for (int i = 0; i < staff.size(); ++i) EXPECT_EQ(ws->text(top + 34 + i, 29), staff[i]) << i;
        // The page keeps its height whatever its species lines.
        double h = 0;
        // Seven species lines of 15 pt and the 4 pt row 32 make 109 pt. The sum must stay the same
        // even when lines grow or are hidden, or the page would no longer fit its print.
        for (long r = 25; r <= 32; ++r) h += ws->rowHeight(int(top + r));
        EXPECT_DOUBLE_EQ(h, 7 * 15 + 4);
    }
    EXPECT_EQ(ws->text(kPage + 5, 5), ws->text(5, 5)) << "a further round repeats its district block";
    // A break is recorded at the first row of the following page, here 50 and 99. The third page
    // is the last and has none.
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{int(kPage + 1), int(2 * kPage + 1)}));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AN$147"));
    // The saved file is read again through openpyxl, so the print area is also confirmed outside
    // the project's own workbook class.
    const QJsonObject sheet = openpyxlSheet(path, kSheet);
    EXPECT_EQ(sheet.value(U("printArea")).toString(), U("$A$1:$AN$147"));
    expectPrintedPages(path, 3);
}

// The district row's values (distance, position, ☆, gradient) and the round
// row's times, as tables of cases.
TEST_F(SightingFieldSheetTest, DistrictAndRoundValueCases)
{
    start(kBunyaRyohaho);
    // The updates below name no district or round, so one of each is kept to make the edited row
    // the one that is printed.
    keepOneRound();
    struct Case {
        double from, to;
        // An invalid QVariant stands for a null in the table, which must print no mark just as 0
        // does; only -1 gives the ☆.
        QVariant overall;
        int gradient;
        const char* start;
        const char* end;
        const char* distance;
        const char* mark;
        const char* slope;
        const char* shownStart;
        const char* hours;
    };
    // From 100 to 250 prints as a range, but 250 to 100 prints the first distance alone. A
    // gradient of 250 becomes 1/250 and 0 stays blank. 9:30 to 11:00 gives 1.5 hours, while an end
    // before the start gives a dash instead of a negative duration.
    const Case cases[] = {
        {0, 0, QVariant(), 0, "", "", "", "", "", "", ""},  // no times: no duration
        {100, 250, -1, 250, "9:30:00", "11:00:00", "100～250", "☆", "1/250", "9:30", "1.5"},
        {250, 100, 0, 0, "13:00:00", "12:00:00", "250", "", "", "13:00", "―"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        update(U(kT1), {{U("距離1"), Value(c.from)},
                        {U("距離2"), Value(c.to)},
                        {U("総合調査地区"), c.overall.isValid() ? Value(c.overall.toInt()) : Value()},
                        {U("河床勾配"), Value(c.gradient)}});
        update(U(kT2), {{U("調査時刻1"), *c.start ? Value(U(c.start)) : Value()}, {U("調査時刻2"), *c.end ? Value(U(c.end)) : Value()}});
        auto wb = makeSheet(QStringLiteral("values%1").arg(n++));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(5, 16), U(c.distance));
        EXPECT_EQ(ws->text(5, 28), U(c.mark));
        EXPECT_EQ(ws->text(5, 35), U(c.slope));
        EXPECT_EQ(ws->text(21, 18), U(c.shownStart));
        EXPECT_EQ(ws->text(21, 28), U(c.hours));
    }
}

// Staff of a round: five a page, the rest on a continuation page repeating
// rows 1-21 and 特記事項; a role's labels merged page by page.
TEST_F(SightingFieldSheetTest, StaffOfSixAndOneThreeAndTwoAndFive)
{
    start(kBunyaRyohaho);
    const auto round = keepOneRound();
    // Two short records fit on the first page, so a second page can come only from the staff and
    // its species area must stay empty.
    replaceRecords(round, {U("a"), U("b")});
    struct Case {
        int chiefs, members, identifiers;
        int pages;
    };
    // Six chiefs fill rows 34 to 38 and the sixth goes to row 83, followed by the identifier in
    // row 84. Three chiefs and two identifiers exactly fill one page, as do five chiefs.
    for (const Case& c : {Case{6, 0, 1, 2}, Case{3, 0, 2, 1}, Case{5, 0, 0, 1}}) {
        SCOPED_TRACE(c.chiefs * 10 + c.identifiers);
        replaceStaff(round, c.chiefs, c.members, c.identifiers);
        QString path;
        auto wb = makeSheet(QStringLiteral("staff%1_%2").arg(c.chiefs).arg(c.identifiers), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AN$%1").arg(c.pages * kPage));
        EXPECT_EQ(ws->text(34, 26), U("調査責任者"));
        // The label's merged area ends with the last chief on this page: row 38 for six or five
        // chiefs, row 36 for three.
        EXPECT_EQ(ws->mergeArea(34, 26).r2, 34 + std::min(c.chiefs, 5) - 1);
        EXPECT_EQ(ws->text(34, 29), U("担当1"));
        if (c.pages == 2) {
            EXPECT_EQ(ws->text(kPage + 34, 29), U("担当6"));
            EXPECT_EQ(ws->text(kPage + 34, 26), U("調査責任者")) << "the label again on the next page";
            EXPECT_EQ(ws->text(kPage + 35, 26), U("同定者"));
            EXPECT_EQ(ws->text(kPage + 21, 5), ws->text(21, 5)) << "the round row repeated";
            EXPECT_EQ(ws->text(kPage + 33, 5), ws->text(33, 5)) << "特記事項 carried";
            EXPECT_TRUE(ws->text(kPage + 25, 12).isEmpty()) << "an untouched species area";
        } else if (c.identifiers == 2) {
            // The three chiefs take rows 34 to 36, so the identifiers' label starts at row 37 and
            // the last of the five people is in row 38.
            EXPECT_EQ(ws->text(37, 26), U("同定者"));
            EXPECT_EQ(ws->text(38, 29), U("担当5"));
        }
        expectPrintedPages(path, c.pages);
    }
}

// Species lines: seven of 15 pt fill the page; an eighth continues as number
// 8; a seventh needing 40 pt after six moves on as number 7; a last page of
// 15, 15 and 40 pt gives the hidden lines' height to row 32.
TEST_F(SightingFieldSheetTest, SpeciesLinesPageByHeight)
{
    start(kBunyaRyohaho);
    const auto round = keepOneRound();
    // A single staff member keeps the staff block from adding pages, so the page count depends on
    // the species lines alone.
    replaceStaff(round, 1, 0, 0);
    const QString tall = lines(3);
    struct Case {
        const char* name;
        QStringList remarks;
        long lastNumberRow;  // where the last record stands
        int pages;
    };
    // Seven lines use up 7 * 15 = 105 pt. In tall_seventh, six lines take 90 pt and the 15 pt left
    // cannot hold the tall one. In last_page, records 1 to 7 fill the first page and 8, 9 and 10
    // stand in rows 74, 75 and 76.
    const Case cases[] = {
        {"seven", {U("a"), U("b"), U("c"), U("d"), U("e"), U("f"), U("g")}, 31, 1},
        {"eight", {U("a"), U("b"), U("c"), U("d"), U("e"), U("f"), U("g"), U("h")}, kPage + 25, 2},
        {"tall_seventh", {U("a"), U("b"), U("c"), U("d"), U("e"), U("f"), tall}, kPage + 25, 2},
        {"last_page", {U("a"), U("b"), U("c"), U("d"), U("e"), U("f"), U("g"), U("h"), U("i"), tall}, kPage + 27, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replaceRecords(round, c.remarks);
        QString path;
        auto wb = makeSheet(U(c.name), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        // Numbering runs on over the page break, so the last record's number equals the count of
        // records.
        EXPECT_EQ(ws->text(int(c.lastNumberRow), 3), QString::number(c.remarks.size()));
        EXPECT_EQ(ws->text(int(c.lastNumberRow), 34), c.remarks.back());
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AN$%1").arg(c.pages * kPage));
        EXPECT_EQ(ws->text(25, 25), U("○")) << "重要種 1";
        EXPECT_EQ(ws->text(25, 30), U("○")) << "写真 1";
        for (long p = 0; p < c.pages; ++p) {
            double h = 0;
            for (long r = 25; r <= 32; ++r) h += ws->rowHeight(int(p * kPage + r));
            EXPECT_DOUBLE_EQ(h, 7 * 15 + 4) << "page " << p;
        }
        if (QString(c.name) == U("tall_seventh")) {
            EXPECT_TRUE(ws->text(31, 3).isEmpty());
            // The height is checked as a range because the exact height of a three-line remark is
            // not fixed here; it must exceed a plain line and stay within 90 pt.
            EXPECT_GT(ws->rowHeight(int(kPage + 25)), 15);
            EXPECT_LE(ws->rowHeight(int(kPage + 25)), 90);
        }
        if (QString(c.name) == U("last_page")) {
            EXPECT_DOUBLE_EQ(ws->rowHeight(int(kPage + 31)), 0) << "a hidden line";
            // With lines of 15, 15 and 40 pt, 35 of the 105 pt are unused. Row 32 adds them to its
            // own 4 pt, and the page keeps its 109 pt.
            EXPECT_GT(ws->rowHeight(int(kPage + 32)), 4) << "row 32 takes the spare height";
        }
        expectPrintedPages(path, c.pages);
    }
}

TEST_F(SightingFieldSheetTest, DistrictsWithoutRoundsEmptyTablesAnEmptyMarkAndACancel)
{
    start(kBunyaRyohaho);
    // An empty photo and specimen mark is no mark, not an error.
    update(U(kT3), {{U("写真の有無"), Value()}, {U("標本の有無"), Value()}});
    // A null in this column must likewise leave the sheet buildable.
    update(U(kT1), {{U("総合調査地区"), Value()}});
    auto wb = makeSheet(U("empty_marks"));
    ASSERT_TRUE(wb);
    EXPECT_TRUE(wb->sheet(1)->text(25, 30).isEmpty());

    // A zero timer fires when events are next processed, so the cancel arrives while the report is
    // running and not before it starts.
    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    // The run is called directly here, not through makeSheet, so the label has to be set by hand.
    label = U("cancel");
    EXPECT_TRUE(run(1, 501, kSheet).isEmpty()) << "a cancelled sheet is not saved";

    // District 2 without rounds: its page is given back.
    const auto districts = tableRows(U(kT1), U("出力順"));
    ASSERT_EQ(districts.size(), 2u);
    // Only the district is passed, for the second placeholder; the project code for the first is
    // not given by the caller.
    exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区=?").arg(U(kT2)), {districts[1].at(U("調査地区"))});
    QString path;
    wb = makeSheet(U("no_rounds"), &path);
    ASSERT_TRUE(wb);
    // The two pages left are the two rounds of the first district, so the second page must not
    // show the second district's number.
    EXPECT_EQ(wb->sheet(1)->pageSetup().printArea, QStringLiteral("$A$1:$AN$%1").arg(2 * kPage));
    EXPECT_NE(wb->sheet(1)->text(kPage + 5, 5), text(districts[1], "地区番号"));
    expectPrintedPages(path, 2);

    // Every district without rounds: the template page with the header.
    clear(U(kT2));
    // From here on each clear adds to the ones before. Districts and records still exist at this
    // point, yet the district cells must stay blank.
    wb = makeSheet(U("all_without_rounds"), &path);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->pageSetup().printArea, U("$A$1:$AN$49"));
    EXPECT_TRUE(wb->sheet(1)->text(5, 5).isEmpty());
    expectPrintedPages(path, 1);

    // Table 1 empty with records elsewhere: one blank page with the header.
    clear(U(kT1));
    // Table 3 still has records, so this is not the no-data case, and cell (3, 1), where that text
    // would appear, must be empty.
    wb = makeSheet(U("table1_empty"), &path);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->pageSetup().printArea, U("$A$1:$AN$49"));
    ASSERT_TRUE(GetKihonData(project.code));
    EXPECT_EQ(wb->sheet(1)->text(2, 25), ReportLib.KihonData.河川名);
    EXPECT_TRUE(wb->sheet(1)->text(3, 1).isEmpty());
    expectPrintedPages(path, 1);

    // Nothing at all: the no-data text.
    clear(U(kT3));
    // Now all three tables are empty, and that alone brings up the no-data text.
    wb = makeSheet(U("no_data"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
}

}  // namespace sighting_sheet_test
}  // namespace fendle::test
