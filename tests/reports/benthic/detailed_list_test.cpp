// The benthic 調査地区別詳細確認状況一覧表 (整理 3; 整理 11 its dam layout),
// and the dam edition's 調査実施状況一覧表 beside them, over the samples
// aggregated by the run: a page a district and round with
// its round line, unit headings, counts and totals as the run wrote them;
// then, on the first round edited from the run's own rows, the column pages
// (M = 7, 8, 15), the 定性 marks, an overflow at the 12th row, the last
// page's spacer, no data and a cancel. One aggregation an edition.

#include "reports/benthic/BenthicReportFixture.h"

#include <QTimer>
#include <map>

namespace fendle::test {
namespace detailed_list_test {

// The detailed list is printed from linked output tables and read back cell by cell, with a page
// of 39 rows and 30 columns for each district and round. The river test first compares the whole
// sample, then cuts it to one round with firstRoundAlone() and reshapes that round with species()
// and units() to reach the page limits. Those edits stay in the tables, so every case builds on
// what the one before left. The dam test edits nothing, which lets several sheets share one
// aggregation.
const QString kSheet = U("調査地区別詳細確認状況一覧表");
const QString kRiverArea = U("調査地区別詳細確認状況一覧表（河川域）");
// The number added to this prefix picks the table: 1 districts, 2 rounds, 3 species, 4 units (the
// columns), 5 counts, 6 totals. From table 3 on, rows belong to a district and a round.
const QString kT = U("T_底生動物_調査地区別詳細確認状況一覧表_");

// The helpers that edit rows take the (district, round) pair from firstRoundAlone() and leave
// other rounds' rows alone.
class DetailedListTest : public BenthicReportTest {
protected:
    // Pages count from 1 and r is the row within the page: row(2, 10) is 39 + 10 = 49.
    static long row(long page, long r) { return (page - 1) * 39 + r; }
    // Id 11 is saved under its own sheet name, which is needed both to run it and to reopen it. A
    // failed run returns nullptr after nonfatal checks, so callers assert the result; lastPath
    // stays for the printed-page check.
    std::unique_ptr<xlsx::Workbook> make(const QString& name, int32_t id = 3)
    {
        label = name;
        const QString sheet = id == 11 ? kRiverArea : kSheet;
        lastPath = run(2, id, sheet);
        EXPECT_FALSE(lastPath.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        return lastPath.isEmpty() ? nullptr : reopen(lastPath, sheet);
    }
    // A null becomes the empty text, which is what an empty cell reads as.
    static QString str(const Value& v) { return vb::CStr(vb::Nz(v, Value(QString()))); }
    // The first district's first round alone: its key.
    std::pair<int, int> firstRoundAlone()
    {
        const auto d = tableRows(kT + U("1"), U("出力順"));
        EXPECT_FALSE(d.empty());
        const int district = vb::CLng(d[0].at(U("調査地区")));
        const auto r = tableRows(kT + U("2"), U("出力順"), U("AND 調査地区=?"), {Value(district)});
        EXPECT_FALSE(r.empty());
        const int round = vb::CLng(r[0].at(U("調査回")));
        // Only the district and round tables are cut. Species, units and counts of the other
        // rounds stay in theirs, but no page is made for them, as the one-page print areas of the
        // later cases show.
        exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区<>?").arg(kT + U("1")), {Value(district)});
        // The condition takes the pair as a whole, because another district can have a round of
        // the same number.
        exec(U("DELETE FROM [%1] WHERE 業務コード=? AND NOT (調査地区=? AND 調査回=?)").arg(kT + U("2")), {Value(district), Value(round)});
        return {district, round};
    }
    // n species in the round: copies of its first (出力順 1 … n), without counts but the first's.
    void species(std::pair<int, int> k, int n, const QString& longName = QString(), int longAt = 0)
    {
        // Read before the delete, as the round's first species is the pattern for all the new
        // rows.
        auto rows = tableRows(kT + U("3"), U("出力順"), U("AND 調査地区=? AND 調査回=?"), {Value(k.first), Value(k.second)});
        ASSERT_FALSE(rows.empty());
        exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区=? AND 調査回=?").arg(kT + U("3")), {Value(k.first), Value(k.second)});
        for (int i = 1; i <= n; ++i) {
            auto r = rows[0];
            r[U("出力順")] = Value(i);
            r[U("No")] = Value(QString::number(i));
            r[U("和名")] = Value(QStringLiteral("種%1").arg(i));
            // The long name goes to one species only. Rows count from 1, so the default longAt of
            // 0 matches none and all names stay short.
            r[U("学名")] = Value(i == longAt ? longName : U("X"));
            // One-letter texts here leave the long 学名 as the only thing that can make a row
            // taller.
            r[U("網名")] = r[U("目名")] = r[U("科名")] = Value(U("Y"));
            insertRow(kT + U("3"), r);
        }
    }
    // m units in the round: the sample's, then copies of its last 定量 unit under new quadrat numbers.
    void units(std::pair<int, int> k, int m)
    {
        auto rows = tableRows(kT + U("4"), U("横出力順"), U("AND 調査地区=? AND 調査回=?"), {Value(k.first), Value(k.second)});
        ASSERT_FALSE(rows.empty());
        // The last unit stands in if the round has no 定量 unit; otherwise the loop below replaces
        // it with the last one of code 2.
        std::map<QString, Value> quantitative = rows.back();
        for (const auto& r : rows)
            if (vb::CLng(vb::Nz(r.at(U("底生調査区分コード")), Value(0))) == 2) quantitative = r;
        exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区=? AND 調査回=?").arg(kT + U("4")), {Value(k.first), Value(k.second)});
        for (int i = 0; i < m; ++i) {
            auto r = i < int(rows.size()) ? rows[size_t(i)] : quantitative;
            r[U("横出力順")] = Value(i + 1);
            // Units of a round are told apart by kind, environment and quadrat number, so a copy
            // needs a number of its own. The eighth unit (i = 7) gets 107. Calls may follow one
            // another with a growing m: rows already there are kept and the next index continues
            // the numbers.
            if (i >= int(rows.size())) r[U("コドラート番号")] = Value(100 + i);
            insertRow(kT + U("4"), r);
        }
    }
    // The wet weight row (36) of every 定量 and 定点 unit on its round's page
    // (one page a round), as table _6 holds it: a number where the sample
    // was weighed, an empty cell where it was not. Counts the units with
    // taxa of each kind.
    void expectWetWeights(const xlsx::Worksheet* ws, int& weighed, int& unweighed)
    {
        // Pages are counted in the order of the sheet, districts first and their rounds within
        // them. The count is right only while no round needs a second page.
        long page = 1;
        for (const auto& d : tableRows(kT + U("1"), U("出力順"))) {
            const Value district = d.at(U("調査地区"));
            for (const auto& r : tableRows(kT + U("2"), U("出力順"), U("AND 調査地区=?"), {district})) {
                const Value round = r.at(U("調査回"));
                const auto units = tableRows(kT + U("4"), U("横出力順"), U("AND 調査地区=? AND 調査回=?"), {district, round});
                for (size_t u = 0; u < units.size(); ++u) {
                    const Value kind = units[u].at(U("底生調査区分コード"));
                    // 定性 units have no wet weight to compare; the qualitative case below expects a
                    // dash in their row 36.
                    if (vb::CLng(vb::Nz(kind, Value(0))) == 1) continue;
                    SCOPED_TRACE(QStringLiteral("page %1 unit %2").arg(page).arg(u + 1).toStdString());
                    // All five key columns are needed: units of one round can share a kind or an
                    // environment. Exactly one total row has to answer for each unit.
                    const auto total = tableRows(kT + U("6"), U("出力順"),
                                                 U("AND 調査地区=? AND 調査回=? AND 底生調査区分コード=? AND 水域環境区分コード=? AND コドラート番号=?"),
                                                 {district, round, kind, units[u].at(U("水域環境区分コード")), units[u].at(U("コドラート番号"))});
                    ASSERT_EQ(total.size(), 1u);
                    const Value wet = total[0].at(U("湿重量"));
                    const QString shown = ws->text(int(row(page, 36)), int(24 + u));
                    if (wet.isNull()) {
                        EXPECT_EQ(shown, QString()) << "nothing for a sample not weighed";
                        // An unweighed unit is counted only if it has taxa, so a unit in which
                        // nothing was found does not change the number the tests expect.
                        if (vb::CLng(total[0].at(U("種数"))) > 0) ++unweighed;
                    } else {
                        // If a weight of 0 occurred in the data, it could not be told apart here
                        // from an empty cell, because Val reads both as 0.
                        EXPECT_NE(vb::CDbl(wet), 0.0) << "the sample survey weighs no sample as 0";
                        EXPECT_DOUBLE_EQ(vb::Val(shown), vb::CDbl(wet));
                        ++weighed;
                    }
                }
                // Advanced for each round, also for one without units, to stay in step with the
                // sheet.
                ++page;
            }
        }
    }
    QString lastPath;
};

// Order matters in this test: the sample is compared while all its rounds are there, then come the
// column pages, the 定性 marks and the row paging on one round, and at last the round itself is
// deleted.
TEST_F(DetailedListTest, RiverRoundsUnitsCountsAndPaging)
{
    start(SampleEdition::River);
    const auto districts = tableRows(kT + U("1"), U("出力順"));
    ASSERT_FALSE(districts.empty()) << "the run writes the sample's districts";
    {
        auto wb = make(U("sample"));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        long page = 1;
        int counted = 0;
        for (const auto& d : districts) {
            const int district = vb::CLng(d.at(U("調査地区")));
            for (const auto& r : tableRows(kT + U("2"), U("出力順"), U("AND 調査地区=?"), {Value(district)})) {
                const int round = vb::CLng(r.at(U("調査回")));
                EXPECT_EQ(ws->text(int(row(page, 5)), 1), str(d.at(U("地区番号")))) << page;
                EXPECT_EQ(ws->text(int(row(page, 5)), 17), str(r.at(U("調査回")))) << page;
                EXPECT_EQ(ws->text(int(row(page, 5)), 24), str(r.at(U("季節")))) << page;
                EXPECT_TRUE(ws->text(int(row(page, 5)), 27).contains(U("年"))) << page;
                EXPECT_EQ(ws->text(int(row(page, 2)), 22), ReportLib.KihonData.河川名);
                const auto units = tableRows(kT + U("4"), U("横出力順"), U("AND 調査地区=? AND 調査回=?"), {Value(district), Value(round)});
                const auto sp = tableRows(kT + U("3"), U("出力順"), U("AND 調査地区=? AND 調査回=?"), {Value(district), Value(round)});
                // 7 units and 25 species are what one page holds. A larger round would take more
                // pages and shift the rows of all rounds after it, so the test stops here instead
                // of comparing the wrong cells.
                ASSERT_LE(units.size(), 7u);
                ASSERT_LE(sp.size(), 25u);
                for (size_t u = 0; u < units.size(); ++u) {
                    const int kind = vb::CLng(vb::Nz(units[u].at(U("底生調査区分コード")), Value(0)));
                    const QString k9 = ws->text(int(row(page, 9)), int(24 + u));
                    // The kind code decides the start of the heading in row 9: 1 定性, 2 定量, and
                    // whatever else, a null included, 定点.
                    EXPECT_TRUE(k9.startsWith(kind == 1 ? U("定性") : kind == 2 ? U("定量") : U("定点"))) << k9.toStdString();
                }
                // Each count of a 定量 unit in its species row and unit column.
                for (size_t s = 0; s < sp.size(); ++s) {
                    EXPECT_EQ(ws->text(int(row(page, 10 + long(s))), 15), str(sp[s].at(U("和名"))));
                    for (size_t u = 0; u < units.size(); ++u) {
                        // Only 定量 counts are compared as numbers here; 定性 counts can be printed as
                        // signs and have their own case below.
                        if (vb::CLng(vb::Nz(units[u].at(U("底生調査区分コード")), Value(0))) != 2) continue;
                        const auto c = tableRows(kT + U("5"), U("出力順"), U("AND 出力順=? AND 調査地区=? AND 調査回=? AND 底生調査区分コード=2 AND 水域環境区分コード=? AND コドラート番号=?"),
                                                   {sp[s].at(U("出力順")), Value(district), Value(round),
                                                                 units[u].at(U("水域環境区分コード")), units[u].at(U("コドラート番号"))});
                        const QString shown = ws->text(int(row(page, 10 + long(s))), int(24 + u));
                        // No count row and a count of 0 look the same on the sheet: an empty cell.
                        if (c.empty() || vb::CLng(c[0].at(U("個体数"))) == 0) {
                            EXPECT_TRUE(shown.isEmpty());
                        } else {
                            EXPECT_EQ(shown, str(c[0].at(U("個体数"))));
                            ++counted;
                        }
                    }
                }
                ++page;
            }
        }
        // Guards against a sample in which all compared cells were empty, which would pass the
        // loop without proving a count.
        EXPECT_GT(counted, 0);
        // The sample's quadrat of round B-2-1 was not weighed.
        int weighed = 0, unweighed = 0;
        expectWetWeights(ws, weighed, unweighed);
        EXPECT_GT(weighed, 0);
        EXPECT_EQ(unweighed, 1);
        // The counter stands one past the last page after the loops. With 4 rounds it is 5, and
        // the area ends at row 39 × 4 = 156.
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AD$%1").arg(39 * (page - 1)));
        expectPrintedPages(lastPath, int(page - 1));
    }

    // From here on the output tables hold one district with one round, and k is its key for the
    // helpers.
    const auto k = firstRoundAlone();
    // Column pages: 7 units one, 8 two (A:BH), 15 three; ten units put 8-10 in BB:BD.
    struct Wide {
        int units;
        const char* lastColumn;
    } wides[] = {{7, "AD"}, {8, "BH"}, {10, "BH"}, {15, "CL"}};
    for (const Wide& w : wides) {
        SCOPED_TRACE(w.units);
        units(k, w.units);
        auto wb = make(QStringLiteral("%1_units").arg(w.units));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$39").arg(U(w.lastColumn)));
        // Rounded up to whole column pages of 7 units: 7 give (7 + 6) / 7 = 1, 8 give 2 and 15
        // give 3.
        const int pagesWide = (w.units + 6) / 7;
        // Unit u, counted from 0, is on column page u / 7 at place u % 7. The eighth (u = 7) is in
        // column 24 + 30 = 54 and the fifteenth in 24 + 60 = 84. All three kinds begin with the
        // same character, so the test holds for whichever unit was copied.
        for (int u = 7; u < w.units; ++u) EXPECT_TRUE(ws->text(9, 24 + 30 * (u / 7) + u % 7).startsWith(U("定"))) << u;
        for (int q = 1; q < pagesWide; ++q) {
            // A break is at the first column of each further page: 31, then 61.
            EXPECT_TRUE(ws->columnBreaks().count(30 * q + 1)) << q;
            EXPECT_EQ(ws->text(10, 30 * q + 15), ws->text(10, 15)) << "the species part on every column page";
            EXPECT_EQ(ws->text(5, 30 * q + 1), ws->text(5, 1)) << "the round line's first columns too";
        }
        expectPrintedPages(lastPath, pagesWide);
    }

    // 定性 counts: 10 as given, 11 and 99 "＋", 100 "＋＋".
    units(k, 7);
    // Cutting back to 7 units drops the copies made for the wide cases beyond the seventh and
    // leaves a single column page.
    const auto unitRows = tableRows(kT + U("4"), U("横出力順"), U("AND 調査地区=? AND 調査回=?"), {Value(k.first), Value(k.second)});
    // A unit without an environment code is passed over, because the code is matched with "=" in
    // the totals query below and a null would match nothing there.
    int qualitative = -1;
    for (size_t u = 0; u < unitRows.size(); ++u)
        if (vb::CLng(vb::Nz(unitRows[u].at(U("底生調査区分コード")), Value(0))) == 1 && !unitRows[u].at(U("水域環境区分コード")).isNull())
            qualitative = int(u);
    ASSERT_GE(qualitative, 0) << "the sample's round has a 定性 unit";
    species(k, 4);
    // The old counts have to go first: they are tied to species by 出力順, and the four new species
    // use the numbers 1 to 4 again.
    exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区=? AND 調査回=?").arg(kT + U("5")), {Value(k.first), Value(k.second)});
    const int counts[] = {10, 11, 99, 100};
    // One count for each species, all for the same unit, so the four results stand one below the
    // other in rows 10 to 13 of that unit's column.
    for (int i = 0; i < 4; ++i)
        insertRow(kT + U("5"), {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(i + 1)}, {U("調査地区"), Value(k.first)},
                             {U("調査回"), Value(k.second)}, {U("底生調査区分コード"), Value(1)},
                             {U("水域環境区分コード"), unitRows[size_t(qualitative)].at(U("水域環境区分コード"))}, {U("個体数"), Value(counts[i])}});
    {
        auto wb = make(U("qualitative"));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const QStringList expected{U("10"), U("＋"), U("＋"), U("＋＋")};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(ws->text(10 + i, 24 + qualitative), expected[i]) << i;
        const auto total = tableRows(kT + U("6"), U("出力順"), U("AND 調査地区=? AND 調査回=? AND 底生調査区分コード=1 AND 水域環境区分コード=?"),
                                       {Value(k.first), Value(k.second), unitRows[size_t(qualitative)].at(U("水域環境区分コード"))});
        // The dashes are checked only if the run wrote a total row for this unit; without one
        // there is nothing to say about rows 35 and 36.
        if (!total.empty()) {
            EXPECT_EQ(ws->text(35, 24 + qualitative), U("―")) << "a 定性 unit has no individuals total";
            EXPECT_EQ(ws->text(36, 24 + qualitative), U("―"));
        }
        // The last page: the species rows and the spacer keep 533 pt.
        double h = ws->rowHeight(38);
        for (int r = 10; r <= 34; ++r) h += ws->rowHeight(r);
        EXPECT_DOUBLE_EQ(h, 533.0);
    }

    // 25 rows of 21 pt fill a page; a 26th opens the next, which takes the totals.
    // A tall 12th row passes 525 pt: rows 12-37 become 17 blank rows of (588 − 231) / 17 pt.
    struct Paging {
        const char* name;
        // tallAt is the species number that gets the long name, 0 for none.
        int species, tallAt;
        long pages;
    } pagings[] = {{"25_species", 25, 0, 1}, {"26_species", 26, 0, 2}, {"tall_12th", 12, 12, 2}};
    for (const Paging& p : pagings) {
        SCOPED_TRACE(p.name);
        // The name of 20 characters is repeated 24 times, 480 characters in all, and wraps over
        // many lines in its cell.
        species(k, p.species, QStringLiteral("Chironomus plumosus ").repeated(24), p.tallAt);
        auto wb = make(U(p.name));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AD$%1").arg(39 * p.pages));
        if (p.tallAt) {
            // The species that does not fit moves as a whole: number 12 is the first on page 2, in
            // row 49, and its former place, row 21, is blank.
            EXPECT_EQ(ws->text(int(row(2, 10)), 15), U("種12"));
            EXPECT_TRUE(ws->text(21, 15).isEmpty());
            // The first 11 species use 11 × 21 = 231 pt of the 588 that rows 10 to 37 have. The
            // remaining 357 over 17 rows are 21 pt again; the tolerance allows for rounding of the
            // stored height.
            for (int r = 21; r <= 37; ++r) EXPECT_NEAR(ws->rowHeight(r), 21.0, 0.01) << r;
        } else {
            // The remainder gives the place on the last page: species 25 is in row 34 of page 1,
            // species 26 in row 10 of page 2.
            EXPECT_EQ(ws->text(int(row(p.pages, 10 + (p.species - 1) % 25)), 15), QStringLiteral("種%1").arg(p.species));
        }
        if (p.pages == 2) {
            // The second page begins at row 40, right after the 39 rows of the first.
            EXPECT_TRUE(ws->rowBreaks().count(40));
            EXPECT_EQ(ws->text(int(row(2, 5)), 1), ws->text(5, 1)) << "the round line again";
        }
        expectPrintedPages(lastPath, int(p.pages));
    }

    // A cancel saves nothing; a district without rounds: the no-data text.
    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("cancel");
    // The timer's flag is raised once events are processed during the run, so this covers a cancel
    // in the middle of the work.
    EXPECT_TRUE(run(2, 3, kSheet).isEmpty()) << "a cancelled sheet is not saved";
    // The district row stays. The sheet must therefore recognise missing data by the rounds and
    // not by an empty district table.
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(kT + U("2")));
    auto wb = make(U("no_rounds"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    EXPECT_EQ(wb->sheet(1)->text(2, 22), ReportLib.KihonData.河川名);
}

// The dam sample aggregated once for the sheets that leave its rows as they
// are: the detailed lists (整理 3 and 11) and the survey execution list
// (現地調査 12, the districts with their reservoir areas, the rounds in round
// order, the methods).
TEST_F(DetailedListTest, DamSampleDetailedListsAndExecutionList)
{
    start(SampleEdition::Dam);
    const auto districts = tableRows(kT + U("1"), U("出力順"));
    ASSERT_FALSE(districts.empty()) << "the run writes the sample's districts";
    // The first district's first round is on page 1, so the fixed cells below are compared with
    // these rows.
    const auto rounds = tableRows(kT + U("2"), U("出力順"), U("AND 調査地区=?"), {districts[0].at(U("調査地区"))});
    ASSERT_FALSE(rounds.empty());
    // Both layouts print from the same tables and are held to the same cells; only the sheet name
    // differs.
    for (const int32_t id : {3, 11}) {
        SCOPED_TRACE(id);
        auto wb = make(QStringLiteral("dam_%1").arg(id), id);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        // The dam's round line is turned round against the river's: round and season come first,
        // the district's number and name from column 24 on.
        EXPECT_EQ(ws->text(5, 1), str(rounds[0].at(U("調査回"))));
        EXPECT_EQ(ws->text(5, 4), str(rounds[0].at(U("季節"))));
        EXPECT_EQ(ws->text(5, 24), str(districts[0].at(U("地区番号"))));
        EXPECT_EQ(ws->text(5, 27), str(districts[0].at(U("地区名"))));
        EXPECT_EQ(ws->text(2, 22), ReportLib.KihonData.ダム名);
        EXPECT_EQ(ws->text(4, 17), U("ダム湖環境エリア区分"));
        long pages = 0;
        for (const auto& d : districts)
            pages += long(tableRows(kT + U("2"), U("出力順"), U("AND 調査地区=?"), {d.at(U("調査地区"))}).size());
        // A page for each round of each district, so the rounds are added up over the districts.
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AD$%1").arg(39 * pages));
        expectPrintedPages(lastPath, int(pages));
        // The lake's grab sample of round L-1-2 was not weighed.
        int weighed = 0, unweighed = 0;
        expectWetWeights(ws, weighed, unweighed);
        EXPECT_GT(weighed, 0);
        // The counters start again for each layout, so the one unweighed sample is expected on
        // both sheets.
        EXPECT_EQ(unweighed, 1);
    }

    const QString jokyo = U("T_底生動物_調査実施状況一覧表_");
    // rowsOf() joins the three columns with "|"; the sections 0, 1 and 2 taken below are the area,
    // the district number and the name.
    const QStringList areas = rowsOf(U("SELECT ダム湖環境エリア区分, 地区番号, 地区名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(jokyo + U("1")));
    const QStringList roundNumbers = rowsOf(U("SELECT 調査回 FROM [%1] WHERE 業務コード=? ORDER BY 調査回").arg(jokyo + U("2")));
    const QStringList methods = rowsOf(U("SELECT 調査方法 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(jokyo + U("3")));
    ASSERT_FALSE(areas.isEmpty());
    ASSERT_FALSE(roundNumbers.isEmpty());
    // Each of the three lists has 10 rows on the sheet: districts from row 6, rounds from 18,
    // methods from 30 to the last printed row 39. More rows would run out of their list, and the
    // offsets below would no longer hold.
    ASSERT_LE(areas.size(), 10);
    ASSERT_LE(roundNumbers.size(), 10);
    ASSERT_LE(methods.size(), 10);
    for (const QString& d : areas) EXPECT_FALSE(d.section(u'|', 0, 0).isEmpty()) << "the run keeps the reservoir area: " << d.toStdString();
    label = U("execution_list");
    // Run directly, because make() is tied to the detailed list's form number 2 and its sheet
    // names. The checks on the path and the messages are repeated here for that reason.
    const QString path = run(1, 12, U("調査実施状況一覧表"));
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, U("調査実施状況一覧表"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(2, 7), ReportLib.KihonData.ダム名);
    for (int i = 0; i < areas.size(); ++i) {
        EXPECT_EQ(ws->text(6 + i, 1), areas[i].section(u'|', 0, 0)) << i;
        EXPECT_EQ(ws->text(6 + i, 3), areas[i].section(u'|', 1, 1)) << i;
        EXPECT_EQ(ws->text(6 + i, 4), areas[i].section(u'|', 2, 2)) << i;
    }
    for (int i = 0; i < roundNumbers.size(); ++i) {
        EXPECT_EQ(ws->text(18 + i, 1), roundNumbers[i]) << i;
        // Only the start of the date is compared: the sample's rounds all fall in this year.
        EXPECT_TRUE(ws->text(18 + i, 3).startsWith(U("2026年"))) << i;
    }
    for (int i = 0; i < methods.size(); ++i) EXPECT_EQ(ws->text(30 + i, 2), methods[i]) << i;
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$J$39"));
    expectPrintedPages(path, 1);
}

}  // namespace detailed_list_test
}  // namespace fendle::test
