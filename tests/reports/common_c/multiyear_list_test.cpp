// 経年確認状況一覧表 (整理 4) of the river edition: the lists the aggregation
// run writes for fish, benthic animals, plants, birds and insects, made
// through the report run; further cases replace a project's species, years
// and legends by rows of catalog names to show the legend's shrink of the
// page, the year slots and column blocks, page breaks by height, the last
// page's merges and lines, the totals, the order and family of the insect
// list, no data, a legend too long for any data row and a cancelled run.

#include "reports/common_c/SummaryReportFixture.h"
#include "reports/NoDataText.h"
#include "reports/ReportCells.h"
#include "reports/frame/ReportDispatch.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SummaryLegend.h"
#include "platform/xlsx/XlConstants.h"

#include <QTimer>
#include <set>

namespace fendle::test {
namespace {

const QString kMultiYearSheet = U("経年確認状況一覧表");

// One species row; years: the slots (1 … 12) whose 年度 field reads "1".
struct Species {
    QString name;
    std::set<int> years;
    QString important, alien, order, family;
};

// Where the three lists put their cells (block 1).
struct Geometry {
    long no, species, important, alien, blockColumns, printed;
    std::array<long, 4> years;
};
const Geometry kFour{1, 4, 27, 32, 36, 35, {15, 18, 21, 24}};
const Geometry kInsect{1, 11, 19, 22, 26, 23, {13, 15, 17, 18}};

class MultiYearListTest : public SummaryReportTest {
protected:
    QString word() const { return GetBunyaName(project.group); }
    QString table(int n) const { return U("T_%1_経年確認状況一覧表_%2").arg(word()).arg(n); }
    const Geometry& geometry() const { return project.group == 6 ? kInsect : kFour; }
    static QString catalogColumn(int group)
    {
        static const char* columns[] = {"", "魚類", "底生", "植物", "鳥類", "両爬哺", "昆虫"};
        return U(columns[group]);
    }

    // The year header: slots 1 … n in use (2000 + slot, with 10 + slot species).
    void writeYears(int n, int importantTotal = 3, int alienTotal = 2)
    {
        output->Execute(U("DELETE FROM [%1] WHERE 業務コード = ?").arg(table(2)), {project.code});
        QStringList columns{U("業務コード"), U("出力順")};
        SqlParams values{project.code, 1};
        for (int i = 1; i <= 12; ++i) {
            columns << U("年度%1").arg(i) << U("年度%1種数").arg(i);
            values.push_back(i <= n ? Value(2000 + i) : Value::null());
            values.push_back(i <= n ? Value(10 + i) : Value::null());
        }
        columns << U("重要種種数") << U("外来種種数");
        values.push_back(importantTotal);
        values.push_back(alienTotal);
        insertRow(table(2), columns, values);
    }
    void writeSpecies(const std::vector<Species>& rows)
    {
        output->Execute(U("DELETE FROM [%1] WHERE 業務コード = ?").arg(table(1)), {project.code});
        const bool levels = project.group == 6;
        int order = 0;
        for (const Species& s : rows) {
            ++order;
            QStringList columns{U("業務コード"), U("出力順"), U("No"), U("種名"), U("重要種区分名"), U("外来種区分")};
            SqlParams values{project.code, order, QString::number(order), s.name, OrNull(s.important), OrNull(s.alien)};
            for (int y : s.years) {
                columns << U("年度%1").arg(y);
                values.push_back(U("1"));
            }
            if (levels) {
                columns << U("目名") << U("科名");
                values.push_back(OrNull(s.order));
                values.push_back(OrNull(s.family));
            }
            insertRow(table(1), columns, values);
        }
    }
    static Value OrNull(const QString& s) { return s.isEmpty() ? Value::null() : Value(s); }
    // `count` species of the group's catalog with short names, confirmed in the given slots.
    std::vector<Species> plain(int count, std::set<int> years = {1, 2, 3, 4})
    {
        std::vector<Species> rows;
        for (const QString& n : catalogNames(catalogColumn(project.group), 3000))
            if (n.size() <= 8 && long(rows.size()) < count) rows.push_back({n, years, {}, {}, U("目"), U("科")});
        EXPECT_EQ(long(rows.size()), count);
        return rows;
    }
    QString made(const char* label_)
    {
        label = U(label_);
        const QString path = run(2, 4, kMultiYearSheet);
        EXPECT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        return path;
    }

    struct ListShape : PageBlocksShown {
        long rowsPerPage = 0;
    };
    // The page blocks as the workbook holds them, with the rows per page the
    // totals' caption shows: it stays on the last page, under its data rows.
    static ListShape shapeOf(xlsx::Worksheet* ws)
    {
        ListShape s;
        static_cast<PageBlocksShown&>(s) = pageBlocksOf(ws);
        const long top = (s.pages - 1) * s.blockRows;
        for (long r = top + 6; r <= top + s.blockRows; ++r)
            if (ws->text(int(r), 1) == U("確認種数")) s.rowsPerPage = r - top - 6;
        return s;
    }
    // The texts of column c over the data rows of page 1.
    static QStringList column(xlsx::Worksheet* ws, long c, long rows)
    {
        QStringList out;
        for (long r = 6; r < 6 + rows; ++r) out << ws->text(int(r), int(c));
        return out;
    }
};

// The lists of the sample survey's river projects as the run writes them:
// every species once in 出力順 order under the survey header, the years of
// the slots in row 5, marks only under years in use; printed as set up.
TEST_F(MultiYearListTest, SampleListsOfEveryRiverGroup)
{
    int withSpecies = 0;
    for (const int group : {1, 2, 3, 4, 6}) {
        SCOPED_TRACE(group);
        if (!SampleSurveyOf(SampleEdition::River).survey.find(group, 1)) continue;
        start(SampleEdition::River, group);
        const Geometry& g = geometry();
        QStringList species;
        QStringList years;
        {
            auto rs = output->OpenRecordset(U("SELECT 種名 FROM [%1] WHERE 業務コード = ? ORDER BY 出力順").arg(table(1)),
                                            kRsReadOnly, {project.code});
            for (; !rs->Eof(); rs->MoveNext()) species << NullToText(rs->Fields(0));
            auto ys = output->OpenRecordset(U("SELECT * FROM [%1] WHERE 業務コード = ? ORDER BY 出力順").arg(table(2)),
                                            kRsReadOnly, {project.code});
            for (int i = 1; !ys->Eof() && i <= 12; ++i)
                if (!NullToText(ys->Fields(U("年度%1").arg(i))).isEmpty()) years << NullToText(ys->Fields(U("年度%1").arg(i)));
        }
        const QString path = made(qPrintable(U("sample_g%1").arg(group)));
        if (path.isEmpty()) continue;
        auto wb = reopen(path, kMultiYearSheet);
        xlsx::Worksheet* ws = wb->sheet(kMultiYearSheet);
        ASSERT_TRUE(ws);
        EXPECT_EQ(ws->text(2, int(group == 6 ? 14 : 22)), ReportLib.KihonData.河川名);
        EXPECT_FALSE(ws->text(2, 1).isEmpty());
        if (species.isEmpty()) {
            EXPECT_EQ(ws->text(int(shapeOf(ws).blockRows + 6), 1), U("対象データがありません"));
        } else {
            ++withSpecies;
            QStringList shown;
            for (int r = 6; r <= ws->lastRow(); ++r) {
                const QString t = ws->text(r, int(g.species));
                if (!t.isEmpty() && t != U("種名")) shown << t;
            }
            EXPECT_EQ(shown, species);
            for (int i = 0; i < std::min<int>(int(years.size()), 4); ++i)
                EXPECT_EQ(ws->text(5, int(g.years[size_t(i)])), years[i]) << "slot " << i + 1;
            const long blocks = years.size() > 8 ? 3 : years.size() > 4 ? 2 : 1;
            EXPECT_EQ(long(ws->columnBreaks().size()), blocks - 1);
        }
        expectReaderSheet(path, kMultiYearSheet);
        expectBlockPages(path, ws);
        closeProject();
    }
    EXPECT_GE(withSpecies, 3);  // fish and benthic animals at least have years of confirmation
}

// Fish: rows per page and block rows by the legend (none; 3 important and 2
// alien; 2 + 2), the legend at the foot, the totals and the year slots of
// three, five and nine survey years, marks only under slots in use, a name
// that wraps, a page break, the last page's merged empty rows, no data,
// a legend too long for any row and a cancelled run.
TEST_F(MultiYearListTest, FishLegendYearsBlocksAndPages)
{
    start(SampleEdition::River, 1);
    const Geometry& g = kFour;

    // Legend sizes: rows per page and block rows.
    struct LegendCase {
        int important, alien;
        long rowsPerPage, blockRows, legendRow;
    };
    const LegendCase legends[] = {{0, 0, 32, 38, 0}, {3, 2, 25, 45, 35}, {2, 2, 26, 44, 36}, {0, 2, 27, 43, 37}};
    writeYears(3);
    writeSpecies(plain(5));
    for (const LegendCase& c : legends) {
        SCOPED_TRACE(testing::Message() << c.important << "+" << c.alien);
        writeLegends(c.important, c.alien);
        const QString path = made(qPrintable(U("legend_%1_%2").arg(c.important).arg(c.alien)));
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, kMultiYearSheet);
        xlsx::Worksheet* ws = wb->sheet(kMultiYearSheet);
        const ListShape s = shapeOf(ws);
        EXPECT_EQ(s.rowsPerPage, c.rowsPerPage);
        EXPECT_EQ(s.blockRows, c.blockRows);
        EXPECT_EQ(s.lastColumn, U("AI"));
        if (c.legendRow) {
            EXPECT_EQ(ws->text(int(c.legendRow), 1), c.important ? U("重要種") : U("外来種"));
            EXPECT_EQ(ws->text(int(c.legendRow + 1), 2), c.important ? U("重1:") : U("外1:"));
            EXPECT_EQ(ws->text(int(c.legendRow + 1), 5), c.important ? U("重要種の選定基準 1") : U("外来種の区分 1"));
        }
        if (c.important && c.alien) EXPECT_EQ(ws->text(int(c.legendRow + c.important + 3), 1), U("外来種"));
        expectBlockPages(path, ws);
    }

    // Three years: slot 4's heading is a space, a "1" under it marks nothing;
    // the totals under the years in use and the two totals.
    writeLegends(0, 0);
    std::vector<Species> rows = plain(5, {1, 3, 4});
    rows[1].years = {2};
    rows[2].important = U("重1");
    rows[3].alien = U("外1");
    writeSpecies(rows);
    writeYears(3, 7, 4);
    {
        const QString path = made("three_years");
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, kMultiYearSheet);
        xlsx::Worksheet* ws = wb->sheet(kMultiYearSheet);
        EXPECT_EQ(ws->text(5, 15), U("2001"));
        EXPECT_EQ(ws->text(5, 21), U("2003"));
        EXPECT_EQ(ws->text(5, 24).trimmed(), QString());
        EXPECT_EQ(column(ws, 15, 5), (QStringList{U("○"), {}, U("○"), U("○"), U("○")}));
        EXPECT_EQ(column(ws, 18, 5), (QStringList{{}, U("○"), {}, {}, {}}));
        EXPECT_EQ(column(ws, 24, 5), QStringList(5, QString()));
        EXPECT_EQ(column(ws, g.species, 5).value(0), rows[0].name);
        EXPECT_EQ(ws->text(8, int(g.important)), U("重1"));
        EXPECT_EQ(ws->text(9, int(g.alien)), U("外1"));
        // The totals row right under the 32 data rows.
        EXPECT_EQ(ws->text(38, 15), U("11"));
        EXPECT_EQ(ws->text(38, 21), U("13"));
        EXPECT_EQ(ws->text(38, 24), QString());
        EXPECT_EQ(ws->text(38, 27), U("7"));
        EXPECT_EQ(ws->text(38, 32), U("4"));
        // The last page's empty rows merged by column group, the measuring column cleared and hidden.
        EXPECT_EQ(ws->mergeArea(11, 4), (xlsx::CellRect{11, 4, 37, 14}));
        EXPECT_EQ(ws->mergeArea(11, 27), (xlsx::CellRect{11, 27, 37, 31}));
        EXPECT_EQ(ws->text(6, 36), QString());
        EXPECT_TRUE(ws->columnHidden(36));
        EXPECT_TRUE(ws->columnBreaks().empty());
        expectBlockPages(path, ws);
    }

    // Five and nine years: further blocks to the right with their own years,
    // species and categories; the print area and the column breaks.
    struct BlockCase {
        int years;
        QString lastColumn;
        std::set<int> breaks;
    };
    for (const BlockCase& c : {BlockCase{5, U("BS"), {37}}, BlockCase{9, U("DC"), {37, 73}}}) {
        SCOPED_TRACE(c.years);
        std::vector<Species> some = plain(3, {1, 5, 9});
        some[0].important = U("重2");
        writeSpecies(some);
        writeYears(c.years);
        const QString path = made(qPrintable(U("years_%1").arg(c.years)));
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, kMultiYearSheet);
        xlsx::Worksheet* ws = wb->sheet(kMultiYearSheet);
        const ListShape s = shapeOf(ws);
        EXPECT_EQ(s.lastColumn, c.lastColumn);
        EXPECT_EQ(ws->columnBreaks(), c.breaks);
        EXPECT_EQ(ws->text(5, 51), U("2005"));
        EXPECT_EQ(ws->text(6, 51), U("○"));
        EXPECT_EQ(ws->text(6, 40), some[0].name);
        EXPECT_EQ(ws->text(6, 63), U("重2"));
        EXPECT_EQ(ws->text(38, 51), U("15"));
        EXPECT_EQ(ws->text(38, 63), U("3"));  // the important total under every block
        EXPECT_TRUE(ws->columnHidden(72));
        if (c.years == 9) {
            EXPECT_EQ(ws->text(5, 87), U("2009"));
            EXPECT_EQ(ws->text(6, 87), U("○"));
            EXPECT_EQ(ws->text(6, 76), some[0].name);
            EXPECT_EQ(ws->text(38, 104), U("2"));
        } else {
            EXPECT_EQ(ws->text(6, 87), QString());  // no third block: slot 9 is not in use
        }
        expectBlockPages(path, ws);
    }

    // Pages: 31 short names and a long one that wraps move the 33rd species
    // onto page 2 (the taller row takes two rows' height); the totals stand
    // on the last page only, the exact last page of 32 rows is not merged.
    {
        writeYears(4);
        std::vector<Species> many = plain(33);
        many[30].name = U("とても長い名前の魚の種類をここに書いて折り返しになるかを確かめるための種名です");
        writeSpecies(many);
        const QString path = made("pages");
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, kMultiYearSheet);
        xlsx::Worksheet* ws = wb->sheet(kMultiYearSheet);
        const ListShape s = shapeOf(ws);
        EXPECT_EQ(s.pages, 2);
        EXPECT_GT(ws->rowHeight(36), 21);
        EXPECT_EQ(ws->text(38, 15), QString());  // no totals on page 1
        // Page 1 holds 31 rows; the 32nd and 33rd species open page 2.
        EXPECT_EQ(ws->text(37, 4), QString());
        EXPECT_EQ(ws->text(38 + 6, 4), many[31].name);
        EXPECT_EQ(ws->text(38 + 7, 4), many[32].name);
        EXPECT_EQ(ws->text(38 + 38, 15), U("11"));
        expectBlockPages(path, ws);
    }
    // Exactly 32 species: one page, nothing merged.
    {
        writeSpecies(plain(32));
        const QString path = made("exact");
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, kMultiYearSheet);
        xlsx::Worksheet* ws = wb->sheet(kMultiYearSheet);
        EXPECT_EQ(shapeOf(ws).pages, 1);
        EXPECT_EQ(ws->mergeArea(37, 4), (xlsx::CellRect{37, 4, 37, 14}));
        EXPECT_EQ(ws->text(38, 15), U("11"));
        expectBlockPages(path, ws);
    }

    // No species: the message under the template block, which stays; the
    // block with its legend prints as page 1, the message as page 2 (each
    // column block one page wide, the message under each), the message whole.
    writeLegends(3, 2);
    writeSpecies({});
    for (const auto& c : {std::pair{4, "$A$1:$AI$51"}, std::pair{5, "$A$1:$BS$51"}}) {
        SCOPED_TRACE(c.first);
        writeYears(c.first);
        const QString path = made(qPrintable(U("no_data_%1_years").arg(c.first)));
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, kMultiYearSheet);
        xlsx::Worksheet* ws = wb->sheet(kMultiYearSheet);
        EXPECT_EQ(ws->text(45 + 6, 1), U("対象データがありません"));
        EXPECT_FALSE(ws->style(45 + 6, 1).align.wrap);
        EXPECT_TRUE(NoDataTextFaults(*wb).isEmpty()) << NoDataTextFaults(*wb).join(u'\n').toStdString();
        EXPECT_EQ(ws->text(5, 15), U("2001"));
        EXPECT_EQ(ws->text(35, 1), U("重要種"));
        EXPECT_EQ(ws->text(2, 22), ReportLib.KihonData.河川名);
        EXPECT_EQ(ws->pageSetup().printArea, QString::fromLatin1(c.second));
        EXPECT_EQ(ws->rowBreaks(), (std::set<int>{46}));
        const bool twoBlocks = c.first > 4;
        EXPECT_EQ(ws->columnBreaks(), twoBlocks ? std::set<int>{37} : std::set<int>{});
        EXPECT_EQ(ws->text(45 + 6, 37), twoBlocks ? U("対象データがありません") : QString());
        EXPECT_TRUE(ws->columnHidden(36));
        expectPrintedPages(path, twoBlocks ? 4 : 2);
    }

    // A legend that leaves no data row: the refusal, no workbook.
    writeSpecies(plain(3));
    writeLegends(40, 20);
    label = U("long_legend");
    EXPECT_TRUE(run(2, 4, kMultiYearSheet).isEmpty());
    EXPECT_TRUE(messages().contains(LegendRefusalText(kMultiYearSheet))) << messages().join(u'\n').toStdString();

    // The progress window's 中断 during the species: no workbook.
    writeLegends(1, 1);
    bool result = true;
    ReportLib.DispatchForTest = [&](int16_t yosiki, const ChohyoEntry& e) {
        QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
        result = DispatchByYosiki(yosiki, e);
        return result;
    };
    EXPECT_TRUE(run(2, 4, kMultiYearSheet).isEmpty());
    EXPECT_FALSE(result);
    ReportLib.DispatchForTest = {};
}

// Birds: the page by which legends had rows (3 + 2, 3 important only, 2
// alien only), a thin line under every species number and under the last
// row instead of merges, the two totals under the first block only.
TEST_F(MultiYearListTest, BirdLegendsLinesAndTotals)
{
    start(SampleEdition::River, 4);
    struct LegendCase {
        int important, alien;
        long rowsPerPage, blockRows;
    };
    const LegendCase legends[] = {{0, 0, 30, 42}, {3, 2, 23, 47}, {3, 0, 26, 44}, {0, 2, 27, 43}};
    writeYears(5, 6, 1);
    writeSpecies(plain(4, {1, 5}));
    for (const LegendCase& c : legends) {
        SCOPED_TRACE(testing::Message() << c.important << "+" << c.alien);
        writeLegends(c.important, c.alien);
        const QString path = made(qPrintable(U("bird_legend_%1_%2").arg(c.important).arg(c.alien)));
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, kMultiYearSheet);
        xlsx::Worksheet* ws = wb->sheet(kMultiYearSheet);
        const ListShape s = shapeOf(ws);
        EXPECT_EQ(s.rowsPerPage, c.rowsPerPage);
        EXPECT_EQ(s.blockRows, c.blockRows);
        EXPECT_EQ(s.lastColumn, U("BS"));
        const long totals = 6 + s.rowsPerPage;
        EXPECT_EQ(ws->text(int(totals), 15), U("11"));
        EXPECT_EQ(ws->text(int(totals), 51), U("15"));
        EXPECT_EQ(ws->text(int(totals), 27), U("6"));
        EXPECT_EQ(ws->text(int(totals), 32), U("1"));
        EXPECT_EQ(ws->text(int(totals), 63), QString());
        EXPECT_EQ(ws->text(int(totals), 68), QString());
        // Thin lines: under every species number, under the last row across
        // the printed columns; the empty rows below stay unmerged.
        for (int r = 6; r <= 9; ++r) EXPECT_EQ(ws->borderAt(r, 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Thin) << r;
        EXPECT_EQ(ws->borderAt(9, 20, xlsx::xlEdgeBottom), xlsx::LineStyle::Thin);
        EXPECT_EQ(ws->mergeArea(10, 4), (xlsx::CellRect{10, 4, 10, 14}));
        expectBlockPages(path, ws);
    }
}

// Insects: order and family in block 1 where they change and on a page's
// first row, on every row in block 2; five years in a block at AA; the
// legend of 1 + 1 categories (24 rows, 40).
TEST_F(MultiYearListTest, InsectOrderFamilyBlocksAndLegend)
{
    start(SampleEdition::River, 6);
    writeLegends(1, 1);
    writeYears(5);
    std::vector<Species> rows = plain(30, {1, 4, 5});
    // Three species of one order in two families; an order change with the
    // family name of the one before; then one family over the page break.
    const QString o1 = U("コウチュウ目"), o2 = U("チョウ目"), f1 = U("オサムシ科"), f2 = U("ゴミムシ科");
    const std::pair<QString, QString> levels[] = {{o1, f1}, {o1, f1}, {o1, f2}, {o2, f2}, {o2, U("シャクガ科")}};
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].order = i < 5 ? levels[i].first : o2;
        rows[i].family = i < 5 ? levels[i].second : U("ヤガ科");
    }
    writeSpecies(rows);
    const QString path = made("insect_levels");
    ASSERT_FALSE(path.isEmpty());
    auto wb = reopen(path, kMultiYearSheet);
    xlsx::Worksheet* ws = wb->sheet(kMultiYearSheet);
    const ListShape s = shapeOf(ws);
    EXPECT_EQ(s.rowsPerPage, 24);
    EXPECT_EQ(s.blockRows, 40);
    EXPECT_EQ(s.pages, 2);
    EXPECT_EQ(s.lastColumn, U("AW"));
    EXPECT_EQ(ws->columnBreaks(), (std::set<int>{27}));
    EXPECT_EQ(column(ws, 3, 6), (QStringList{o1, {}, {}, o2, {}, {}}));
    EXPECT_EQ(column(ws, 7, 6), (QStringList{f1, {}, f2, f2, U("シャクガ科"), U("ヤガ科")}));
    EXPECT_EQ(column(ws, 11, 2), (QStringList{rows[0].name, rows[1].name}));
    // Block 2 repeats order and family on every row.
    EXPECT_EQ(column(ws, 29, 3), (QStringList{o1, o1, o1}));
    EXPECT_EQ(column(ws, 33, 3), (QStringList{f1, f1, f2}));
    EXPECT_EQ(ws->text(5, 39), U("2005"));
    EXPECT_EQ(ws->text(6, 39), U("○"));
    EXPECT_EQ(ws->text(5, 18), U("2004"));
    EXPECT_EQ(ws->text(6, 18), U("○"));
    // Page 2 starts with the order and family again.
    EXPECT_EQ(ws->text(40 + 6, 3), o2);
    EXPECT_EQ(ws->text(40 + 6, 7), U("ヤガ科"));
    EXPECT_EQ(ws->text(40 + 7, 3), QString());
    // Totals on page 2 under the last page's data rows; the measuring columns hidden.
    EXPECT_EQ(ws->text(40 + 30, 13), U("11"));
    EXPECT_EQ(ws->text(40 + 30, 19), U("3"));
    EXPECT_EQ(ws->text(40 + 30, 45), QString());
    for (int c : {24, 25, 26, 50, 51, 52}) EXPECT_TRUE(ws->columnHidden(c)) << c;
    expectBlockPages(path, ws);
}

}  // namespace
}  // namespace fendle::test
