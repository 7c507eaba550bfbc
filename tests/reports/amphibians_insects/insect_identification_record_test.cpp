// The insect identification record (同定結果記録票, 現地調査 10) of both
// editions over the sample's insect projects as the aggregation run writes
// them, then reshaped: the river legend of 0, 3, 4, 5 and 20 rows (the page
// resized, the identifiers moved under it), species rows that fill a page,
// one that no longer fits after 20 rows, one that reaches the list's height
// early, a tall row on a last page, the counts by method and placement
// (four placements, a Null community, a method without a column, a Null
// count), order and family runs, identifiers past a page, the dam page's
// remarks and staff by role, a Null district key (one box, nothing saved),
// no districts and a cancel.

#include "reports/amphibians_insects/AmphibianInsectReportFixture.h"

#include "foundation/ExcelOps.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/ReportLibrary.h"

#include <QTimer>
#include <set>

namespace fendle::test {
namespace insect_identification_test {

const char* const kT1 = "T_昆虫_同定結果記録票_1";
const char* const kT2 = "T_昆虫_同定結果記録票_2";
const char* const kT3 = "T_昆虫_同定結果記録票_3";
const char* const kT4 = "T_昆虫_同定結果記録票_4";

// Where one edition's sheet puts what (page rows before any legend).
struct Edition {
    long page, species, lastColumn;
    long dateColumn, numberColumn, nameColumn;
    long totalColumn, placementColumn, remarkColumn;
    long staffRow, nameStaffColumn;
    const char* lastLetter;
};
constexpr Edition kRiver{41, 24, 21, 4, 12, 19, 9, 12, 21, 37, 1, "U"};
constexpr Edition kDam{52, 30, 16, 4, 8, 15, 8, 11, 16, 44, 12, "P"};

class InsectIdentificationRecordTest : public AmphibianInsectReportTest {
protected:
    const QString kSheet = U("同定結果記録票");

    void startRiver() { start(kBunyaInsect); }
    void startDam() { startAggregatedCopy(SampleEdition::Dam, kBunyaInsect); }

    std::unique_ptr<xlsx::Workbook> makeRecord(const QString& caseLabel, QString* path = nullptr)
    {
        return make(1, 10, kSheet, caseLabel, path);
    }

    // The first district round of the sheet table alone; returns its keys.
    std::pair<int, int> keepOneDistrict()
    {
        const auto sheets = tableRows(U(kT1), U("出力順"));
        EXPECT_FALSE(sheets.empty());
        if (sheets.empty()) return {0, 0};
        const int d = text(sheets.front(), "調査地区").toInt(), r = text(sheets.front(), "調査回").toInt();
        for (const char* t : {kT1, kT2, kT3, kT4})
            exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=? AND NOT (調査地区=? AND 調査回=?)").arg(U(t)), {Value(d), Value(r)});
        return {d, r};
    }

    // The species of the round replaced by one per name (a name of n lines
    // makes a taller row), orders in runs of four, families in runs of two.
    void replaceSpecies(std::pair<int, int> round, const QStringList& names)
    {
        clear(U(kT3));
        clear(U(kT4));
        const auto taxa = catalogSpecies("昆虫", int(names.size()));
        for (int i = 0; i < names.size(); ++i)
            insert(U(kT3), {{U("調査地区"), Value(round.first)},
                            {U("調査回"), Value(round.second)},
                            {U("出力順"), Value(i + 1)},
                            {U("No"), Value(QString::number(i + 1))},
                            {U("目名"), Value(QStringLiteral("目%1").arg(i / 4))},
                            {U("科名"), Value(QStringLiteral("科%1").arg(i / 2))},
                            {U("種名"), Value(names[i].isEmpty() ? taxa[size_t(i)].name : names[i])},
                            {U("個体数"), Value(i + 1)}});
    }
    static QStringList plain(int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i) l << QString();
        return l;
    }
    static QString lines(int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i) l << QStringLiteral("種%1").arg(i);
        return l.join(u'\n');
    }
    // The legend: important categories and alien categories.
    void setLegend(int important, int alien)
    {
        clear(U("T_重要種凡例"));
        clear(U("T_外来種凡例"));
        for (int i = 1; i <= important; ++i)
            insert(U("T_重要種凡例"), {{U("整列番号"), Value(i)},
                                       {U("重要種指定区分コード"), Value(i)},
                                       {U("重要種指定区分"), Value(QStringLiteral("重%1").arg(i))},
                                       {U("備考"), Value(QStringLiteral("重要種の区分%1").arg(i))}});
        for (int i = 1; i <= alien; ++i)
            insert(U("T_外来種凡例"), {{U("整列番号"), Value(i)},
                                       {U("外来種区分コード"), Value(i)},
                                       {U("外来種区分"), Value(QStringLiteral("外%1").arg(i))},
                                       {U("備考"), Value(QStringLiteral("外来種の区分%1").arg(i))}});
    }
    void replaceStaff(std::pair<int, int> round, const std::vector<QString>& roles)
    {
        exec(U("DELETE FROM [T_調査担当者一覧] WHERE 業務コード=? AND 調査地区=? AND 調査回=?"), {Value(round.first), Value(round.second)});
        for (size_t i = 0; i < roles.size(); ++i)
            insert(U("T_調査担当者一覧"), {{U("調査地区"), Value(round.first)},
                                           {U("調査回"), Value(round.second)},
                                           {U("区分"), Value(roles[i])},
                                           {U("整列番号"), Value(int(i + 1))},
                                           {U("氏名"), Value(QStringLiteral("担当%1").arg(i + 1))},
                                           {U("所属"), Value(QStringLiteral("会社%1").arg(i + 1))}});
    }
    // Four placements of method 3 (the first with a Null community, code
    // 0) and one of method 1; counts of species 1 by methods 1, 2, 4, 99,
    // 7 (no column) and 3 at communities 0, 13, 14; species 2 a Null count
    // by method 1 and 2 at community 12.
    void writePlacementsAndCounts(std::pair<int, int> round)
    {
        const Value d(round.first), r(round.second);
        clear(U(kT2));
        const std::vector<std::pair<Value, const char*>> places = {{Value(), "林縁"}, {Value(12), "草地"}, {Value(13), "河原"}, {Value(14), "竹林"}};
        for (size_t i = 0; i < places.size(); ++i)
            insert(U(kT2), {{U("調査地区"), d}, {U("調査回"), r}, {U("出力順"), Value(int(i + 1))}, {U("採集方法コード"), Value(3)},
                            {U("群落コード"), places[i].first}, {U("設置環境"), Value(U(places[i].second))}});
        insert(U(kT2), {{U("調査地区"), d}, {U("調査回"), r}, {U("出力順"), Value(0)}, {U("採集方法コード"), Value(1)},
                        {U("設置環境"), Value(U("任意の場所"))}});
        struct Count {
            int species, method;
            Value community, count;
        };
        const Count counts[] = {
            {1, 1, Value(), Value(3)},  {1, 2, Value(), Value(4)},   {1, 4, Value(), Value(5)},  {1, 99, Value(), Value(6)},
            {1, 7, Value(), Value(8)},  {1, 3, Value(0), Value(7)},  {1, 3, Value(13), Value(9)}, {1, 3, Value(14), Value(11)},
            {2, 1, Value(), Value()},   {2, 3, Value(12), Value(2)},
        };
        for (const Count& c : counts)
            insert(U(kT4), {{U("調査地区"), d}, {U("調査回"), r}, {U("出力順"), Value(c.species)}, {U("採集方法コード"), Value(c.method)},
                            {U("群落コード"), c.community}, {U("個体数"), c.count}});
    }
    // The counts of species 1 and 2 as the sheet shows them: methods 1, 2,
    // the three placements, 4 and 99 from column `first`.
    static void expectCounts(xlsx::Worksheet* ws, long first)
    {
        QStringList shown;
        for (long c = first; c < first + 7; ++c) shown << ws->text(9, int(c));
        EXPECT_EQ(shown, (QStringList{U("3"), U("4"), U("7"), QString(), U("9"), U("5"), U("6")}));
        EXPECT_EQ(ws->text(10, int(first)), U("0")) << "a Null count";
        EXPECT_EQ(ws->text(10, int(first + 3)), U("2"));
        const QStringList headings = {ws->text(8, int(first + 2)), ws->text(8, int(first + 3)), ws->text(8, int(first + 4))};
        EXPECT_EQ(headings, (QStringList{U("林縁"), U("草地"), U("河原")})) << "the first three of method 3 in 出力順";
    }
    void checkSample(bool dam);
    void checkFailures(bool dam);
    static double listHeight(xlsx::Worksheet* ws, long top, long rows)
    {
        double h = 0;
        for (long r = 9; r <= 9 + rows; ++r) h += ws->rowHeight(int(top + r));
        return h;
    }
};

// The sample as aggregated: a page per district round, its district row,
// placements and species as the tables hold them, the header, the print area
// over whole pages, in both editions.
void InsectIdentificationRecordTest::checkSample(bool dam)
{
    {
        const Edition& e = dam ? kDam : kRiver;
        const auto sheets = tableRows(U(kT1), U("出力順"));
        ASSERT_FALSE(sheets.empty());
        QString path;
        auto wb = makeRecord(U("sample"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        if (dam) {
            ASSERT_TRUE(GetKihonDataDam(project.code));
        } else {
            ASSERT_TRUE(GetKihonData(project.code));
        }
        EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
        EXPECT_EQ(ws->text(2, dam ? 9 : 13), ReportLib.KihonData.河川名) << "the river's name in both editions";
        EXPECT_EQ(ws->text(2, dam ? 15 : 19), ReportLib.KihonData.調査年度);
        const QString area = ws->pageSetup().printArea;
        const long lastRow = area.mid(area.lastIndexOf(u'$') + 1).toLong();
        EXPECT_TRUE(area.startsWith(QStringLiteral("$A$1:$%1$").arg(U(e.lastLetter)))) << area.toStdString();
        EXPECT_EQ(lastRow % e.page, 0) << "whole pages";
        long page = 0;
        for (const auto& sheet : sheets) {
            SCOPED_TRACE(text(sheet, "出力順").toStdString());
            const long top = page * e.page;
            EXPECT_EQ(ws->text(top + 4, e.numberColumn), text(sheet, "地区番号"));
            EXPECT_EQ(ws->text(top + 4, e.nameColumn), text(sheet, "地区名"));
            const SqlParams keys{sheet.at(U("調査地区")), sheet.at(U("調査回"))};
            const auto places = tableRows(U(kT2), U("出力順"), U("AND 調査地区=? AND 調査回=? AND 採集方法コード=3"), keys);
            for (size_t i = 0; i < places.size() && i < 3; ++i)
                EXPECT_EQ(ws->text(top + 8, e.placementColumn + long(i)), text(places[i], "設置環境"));
            const auto species = tableRows(U(kT3), U("出力順"), U("AND 調査地区=? AND 調査回=?"), keys);
            ASSERT_LE(species.size(), size_t(e.species)) << "the sample's rounds fit a page";
            for (size_t i = 0; i < species.size(); ++i) {
                EXPECT_EQ(ws->text(top + 9 + long(i), 7), text(species[i], "種名"));
                EXPECT_EQ(ws->text(top + 9 + long(i), e.totalColumn), text(species[i], "個体数"));
            }
            if (dam) EXPECT_EQ(ws->text(top + 43, 3), text(sheet, "特記事項"));
            EXPECT_NEAR(listHeight(ws, top, e.species), e.species * 21.0 + 6, 0.01) << "the list keeps a full page's height";
            ++page;
        }
        EXPECT_EQ(lastRow, page * e.page) << "no continuation page in the sample";
        EXPECT_EQ(ws->activeCell, U("A1"));
        const QJsonObject sheet = openpyxlSheet(path, kSheet);
        EXPECT_EQ(sheet.value(U("printArea")).toString(), area);
        expectPrintedPages(path, int(page));
    }
}

TEST_F(InsectIdentificationRecordTest, SampleDistrictRoundsRiver)
{
    startRiver();
    setLegend(0, 0);  // the page keeps its 41 rows
    checkSample(false);
}

// The selection window of each edition lists the record and makes its workbook.
TEST_F(InsectIdentificationRecordTest, TheRiverWindowMakesTheRecord)
{
    startRiver();
    makeThroughSelectionWindow(10, kSheet);
}

TEST_F(InsectIdentificationRecordTest, TheDamWindowMakesTheRecord)
{
    startDam();
    makeThroughSelectionWindow(10, kSheet);
}

TEST_F(InsectIdentificationRecordTest, SampleDistrictRoundsDam)
{
    startDam();
    checkSample(true);
}

// The river legend: L rows (headings and the row between the parts
// included), H = ⌈L / 2⌉ species rows fewer, the page H rows longer, the
// identifiers' names from row R = S + 15 + L; a medium line under row 8.
TEST_F(InsectIdentificationRecordTest, RiverLegendResizesThePage)
{
    startRiver();
    const auto round = keepOneDistrict();
    replaceSpecies(round, plain(2));
    replaceStaff(round, {U("2"), U("2")});
    struct Case {
        int important, alien;
        long lines, speciesRows, pageRows, staffRow;
    };
    const Case cases[] = {
        {0, 0, 0, 24, 41, 37}, {2, 0, 3, 22, 43, 40}, {3, 0, 4, 22, 43, 41}, {1, 1, 5, 21, 44, 41}, {10, 7, 20, 14, 51, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        setLegend(c.important, c.alien);
        QString path;
        auto wb = makeRecord(QStringLiteral("legend%1").arg(c.lines), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$U$%1").arg(c.pageRows));
        const long s = c.speciesRows;
        // The list: S rows of 21 pt from row 9, the filler under them.
        for (long r = 9; r < 9 + s; ++r) EXPECT_DOUBLE_EQ(ws->rowHeight(int(r)), 21) << r;
        EXPECT_EQ(ws->text(9, 7), text(tableRows(U(kT3), U("出力順")).front(), "種名"));
        EXPECT_EQ(ws->text(c.staffRow, 1), U("担当1"));
        EXPECT_EQ(ws->text(c.staffRow + 1, 1), U("担当2"));
        EXPECT_EQ(ws->text(c.staffRow + 1, 8), U("会社2"));
        EXPECT_EQ(ws->text(c.staffRow - 2, 1), U("同定者")) << "the identifiers' caption moved with them";
        if (c.lines == 0) {
            EXPECT_NE(ws->borderAt(8, 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
            expectPrintedPages(path, 1);
            continue;
        }
        EXPECT_EQ(ws->borderAt(8, 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
        EXPECT_EQ(ws->borderAt(8, 21, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
        // The legend from row S + 12: the important part first, one empty
        // row, the alien part.
        const long first = s + 12;
        if (c.important > 0) {
            EXPECT_EQ(ws->text(first, 1), U("重要種"));
            EXPECT_EQ(ws->text(first + 1, 2), U("重1:"));
            EXPECT_EQ(ws->text(first + 1, 5), U("重要種の区分1"));
        }
        if (c.alien > 0) {
            const long alienRow = c.important > 0 ? first + c.important + 2 : first;
            EXPECT_EQ(ws->text(alienRow, 1), U("外来種"));
            EXPECT_EQ(ws->text(alienRow + c.alien, 2), QStringLiteral("外%1:").arg(c.alien));
            EXPECT_EQ(alienRow + c.alien, first + c.lines - 1) << "L counts every legend row";
        }
        expectPrintedPages(path, 1);
    }
}

// Species rows by height on the river page without a legend: 24 rows of
// 21 pt fill it exactly; after 20 rows a tall row moves to the next page
// (rows 29-32 share the 84 pt left, a medium line under row 28); 22 rows and
// one of 42 pt or more reach the list's height before the 24th row; a tall
// row on a last page of three hides rows 32 and 31 and pads row 33.
TEST_F(InsectIdentificationRecordTest, RiverSpeciesRowsPageByHeight)
{
    startRiver();
    setLegend(0, 0);
    const auto round = keepOneDistrict();
    replaceStaff(round, {U("2")});
    struct Case {
        const char* name;
        QStringList names;
        int pages;
    };
    QStringList full = plain(24), twenty = plain(20), twentyTwo = plain(22);
    QStringList full25 = plain(25);
    twenty << lines(12);
    twentyTwo << lines(5);
    const Case cases[] = {
        {"full24", full, 1},
        {"full25", full25, 2},
        {"tall_after20", twenty, 2},
        {"reach_after22", twentyTwo, 2},
        {"tall_last_page", {QString(), lines(5), QString()}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replaceSpecies(round, c.names);
        QString path;
        auto wb = makeRecord(U(c.name), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$U$%1").arg(c.pages * 41));
        for (long p = 0; p < c.pages; ++p) EXPECT_NEAR(listHeight(ws, p * 41, 24), 504 + 6, 0.01) << "page " << p;
        const QString name = U(c.name);
        if (name == U("full24")) {
            for (long r = 9; r <= 32; ++r) EXPECT_DOUBLE_EQ(ws->rowHeight(int(r)), 21) << r;
            for (long r = 8; r <= 31; ++r) EXPECT_NE(ws->borderAt(int(r), 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium) << "no overflow line " << r;
        } else if (name == U("full25")) {
            EXPECT_EQ(ws->text(41 + 9, 1), U("25"));
            EXPECT_EQ(ws->text(41 + 9, 3), U("目6")) << "the order written again at the top of the page";
            EXPECT_EQ(ws->text(41 + 4, 12), ws->text(4, 12)) << "rows 1-8 repeated";
            EXPECT_EQ(ws->rowBreaks(), (std::set<int>{42}));
        } else if (name == U("tall_after20")) {
            for (long r = 29; r <= 32; ++r) EXPECT_DOUBLE_EQ(ws->rowHeight(int(r)), 21) << r;
            for (long r = 29; r <= 32; ++r) EXPECT_TRUE(ws->text(int(r), 7).isEmpty()) << r;
            EXPECT_EQ(ws->borderAt(28, 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
            EXPECT_EQ(ws->text(41 + 9, 7), lines(12)) << "the row moved whole";
            EXPECT_EQ(ws->text(41 + 9, 3), U("目5")) << "its order written again at the top of the page";
            EXPECT_EQ(ws->text(41 + 9, 5), U("科10"));
            EXPECT_GT(ws->rowHeight(41 + 9), 84);
        } else if (name == U("reach_after22")) {
            EXPECT_DOUBLE_EQ(ws->rowHeight(31), 21);
            EXPECT_DOUBLE_EQ(ws->rowHeight(32), 21);
            EXPECT_TRUE(ws->text(31, 7).isEmpty());
            EXPECT_EQ(ws->text(41 + 9, 7), lines(5));
            EXPECT_GE(ws->rowHeight(41 + 9), 42);
        } else {
            const double h = ws->rowHeight(10);
            ASSERT_GT(h, 42) << "a row of more than two standard rows";
            ASSERT_LE(h, 63);
            EXPECT_DOUBLE_EQ(ws->rowHeight(32), 0);
            EXPECT_DOUBLE_EQ(ws->rowHeight(31), 0);
            EXPECT_DOUBLE_EQ(ws->rowHeight(30), 21);
            EXPECT_DOUBLE_EQ(ws->rowHeight(33), 6 + 63 - h);
            EXPECT_EQ(ws->borderAt(30, 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
        }
        expectPrintedPages(path, c.pages);
    }
}

// Counts by method and placement, marks and runs on one river page: four
// placements (three shown), a Null community (code 0), methods 1, 2, 4 and
// 99, a method without a column left out, a Null count shown as 0; the
// order and family merged down their runs; four identifiers (the fourth on
// a page of its own).
TEST_F(InsectIdentificationRecordTest, RiverCountsMarksRunsAndIdentifiers)
{
    startRiver();
    setLegend(0, 0);
    const auto round = keepOneDistrict();
    replaceSpecies(round, plain(5));
    replaceStaff(round, {U("2"), U("2"), U("2"), U("2")});
    writePlacementsAndCounts(round);
    exec(U("UPDATE [T_昆虫_同定結果記録票_3] SET 重要種区分名='環境省VU', 外来種区分='国外', 初めて確認された種=True, 未掲載種=3, "
           "備考='成虫' WHERE 業務コード=? AND 出力順=1"));
    exec(U("UPDATE [T_昆虫_同定結果記録票_3] SET 未掲載種=0 WHERE 業務コード=? AND 出力順=2"));
    QString path;
    auto wb = makeRecord(U("counts"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectCounts(ws, 10);
    EXPECT_EQ(ws->text(9, 17), U("環境省VU"));
    EXPECT_EQ(ws->text(9, 18), U("国外"));
    EXPECT_EQ(ws->text(9, 19), U("○"));
    EXPECT_EQ(ws->text(9, 20), U("3"));
    EXPECT_EQ(ws->text(9, 21), U("成虫"));
    for (long c = 22; c <= 30; ++c) EXPECT_TRUE(ws->text(9, int(c)).isEmpty()) << "measuring cell cleared, method 7 nowhere";
    EXPECT_TRUE(ws->text(10, 19).isEmpty());
    EXPECT_TRUE(ws->text(10, 20).isEmpty()) << "an unlisted number of 0";
    // 目0 over rows 9-12, 目1 from row 13; 科0 over 9-10, 科1 over 11-12.
    EXPECT_EQ(ws->text(9, 3), U("目0"));
    EXPECT_EQ(ws->mergeArea(9, 3), (xlsx::CellRect{9, 3, 12, 3}));
    EXPECT_EQ(ws->mergeArea(10, 2), (xlsx::CellRect{9, 2, 12, 2}));
    EXPECT_EQ(ws->text(13, 3), U("目1"));
    EXPECT_EQ(ws->mergeArea(9, 5), (xlsx::CellRect{9, 5, 10, 5}));
    EXPECT_EQ(ws->text(11, 5), U("科1"));
    EXPECT_EQ(ws->mergeArea(11, 5), (xlsx::CellRect{11, 5, 12, 5}));
    // Three identifiers a page; the fourth on the next, which repeats rows 1-8.
    EXPECT_EQ(ws->text(37, 1), U("担当1"));
    EXPECT_EQ(ws->text(39, 1), U("担当3"));
    EXPECT_EQ(ws->text(41 + 37, 1), U("担当4"));
    EXPECT_EQ(ws->text(41 + 37, 8), U("会社4"));
    EXPECT_EQ(ws->text(41 + 8, 12), U("林縁"));
    EXPECT_TRUE(ws->text(41 + 9, 7).isEmpty());
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$U$82"));
    expectPrintedPages(path, 2);
}

// The dam page: 30 species rows in 630 pt; 24 rows, one of 63 pt and one of
// 70 pt (the 26th moves on, rows 34-38 share 63 pt); 28 rows and one of 42
// pt (rows 37-38 of 21 pt); the district's remarks on every page; staff by
// role, five a page, labels merged down a role.
TEST_F(InsectIdentificationRecordTest, DamRowsRemarksAndStaff)
{
    startDam();
    const auto round = keepOneDistrict();
    update(U(kT1), {{U("特記事項"), Value(U("霧のため視界不良"))}});
    replaceStaff(round, {U("2"), U("1"), U("3"), U("3"), U("1"), U("2")});
    QStringList tall = plain(24), reach = plain(28);
    tall << lines(5) << lines(8);
    reach << lines(5);
    struct Case {
        const char* name;
        QStringList names;
    };
    const Case cases[] = {{"tall_after25", tall}, {"reach_after28", reach}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replaceSpecies(round, c.names);
        QString path;
        auto wb = makeRecord(U(c.name), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$P$104"));
        EXPECT_EQ(ws->text(43, 3), U("霧のため視界不良"));
        EXPECT_EQ(ws->text(52 + 43, 3), U("霧のため視界不良")) << "the remarks repeated";
        EXPECT_EQ(ws->text(52 + 4, 15), ws->text(4, 15));
        for (long p = 0; p < 2; ++p) EXPECT_NEAR(listHeight(ws, p * 52, 30), 630 + 6, 0.01) << "page " << p;
        const long moved = c.names.size() - 1 + 9;  // the page row the moved species had
        EXPECT_EQ(ws->text(52 + 9, 7), c.names.back());
        EXPECT_EQ(ws->text(52 + 9, 3), QStringLiteral("目%1").arg((c.names.size() - 1) / 4));
        EXPECT_EQ(ws->borderAt(int(moved - 1), 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
        if (U(c.name) == U("tall_after25")) {
            const double h25 = ws->rowHeight(33), h26 = ws->rowHeight(52 + 9);
            ASSERT_LT(21 * 24 + h25, 630);
            ASSERT_GE(21 * 24 + h25 + h26, 630);
            for (long r = 34; r <= 38; ++r) EXPECT_NEAR(ws->rowHeight(int(r)), (630 - 504 - h25) / 5, 0.01) << r;
        } else {
            EXPECT_DOUBLE_EQ(ws->rowHeight(37), 21);
            EXPECT_DOUBLE_EQ(ws->rowHeight(38), 21);
        }
        // Staff: 調査責任者 2, 調査担当者 2, 同定者 1 on the first page (labels
        // merged down a role), the last 同定者 on the next.
        const QStringList names = {ws->text(44, 12), ws->text(45, 12), ws->text(46, 12), ws->text(47, 12), ws->text(48, 12)};
        EXPECT_EQ(names, (QStringList{U("担当2"), U("担当5"), U("担当3"), U("担当4"), U("担当1")}));
        EXPECT_EQ(ws->text(44, 9), U("調査責任者"));
        EXPECT_EQ(ws->mergeArea(45, 9), (xlsx::CellRect{44, 9, 45, 11}));
        EXPECT_EQ(ws->text(52 + 44, 12), U("担当6"));
        EXPECT_EQ(ws->text(52 + 44, 16), U("会社6"));
        expectPrintedPages(path, 2);
    }
}

// The dam page's counts: the same placements and counts from column I, the
// placements heading K:M; no columns for categories or marks.
TEST_F(InsectIdentificationRecordTest, DamCountsByMethodAndPlacement)
{
    startDam();
    const auto round = keepOneDistrict();
    replaceSpecies(round, plain(2));
    writePlacementsAndCounts(round);
    exec(U("UPDATE [T_昆虫_同定結果記録票_3] SET 備考='成虫', 重要種区分名='環境省VU' WHERE 業務コード=? AND 出力順=1"));
    QString path;
    auto wb = makeRecord(U("dam_counts"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectCounts(ws, 9);
    EXPECT_EQ(ws->text(9, 8), U("1")) << "the species' total";
    EXPECT_EQ(ws->text(9, 16), U("成虫"));
    for (long c = 17; c <= 24; ++c) EXPECT_TRUE(ws->text(9, int(c)).isEmpty()) << c;
    expectPrintedPages(path, 1);
}

// A Null district key ends the sheet with one box naming the table; a cancel
// saves nothing; without districts the page says so.
void InsectIdentificationRecordTest::checkFailures(bool dam)
{
    {
        const auto sheets = tableRows(U(kT1), U("出力順"));
        ASSERT_FALSE(sheets.empty());
        exec(U("UPDATE [T_昆虫_同定結果記録票_1] SET 調査回=NULL WHERE 業務コード=? AND 出力順=?"), {sheets.back().at(U("出力順"))});
        label = U("null_key");
        EXPECT_TRUE(run(1, 10, kSheet).isEmpty()) << "a failed sheet is not saved";
        const QStringList shown = messages();
        ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
        EXPECT_TRUE(shown.front().contains(U(kT1))) << shown.front().toStdString();
        EXPECT_TRUE(shown.front().contains(dam ? U("[Ko_DoteiKekka_D]") : U("[Ko_DoteiKekka]"))) << shown.front().toStdString();
        exec(U("DELETE FROM [T_昆虫_同定結果記録票_1] WHERE 業務コード=? AND 調査回 IS NULL"));

        QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
        label = U("cancel");
        EXPECT_TRUE(run(1, 10, kSheet).isEmpty()) << "a cancelled sheet is not saved";

        clear(U(kT1));
        QString path;
        auto wb = makeRecord(U("no_data"), &path);
        ASSERT_TRUE(wb);
        EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
        expectPrintedPages(path, 1);
    }
}

TEST_F(InsectIdentificationRecordTest, NullKeyCancelAndNoDataRiver)
{
    startRiver();
    checkFailures(false);
}

TEST_F(InsectIdentificationRecordTest, NullKeyCancelAndNoDataDam)
{
    startDam();
    checkFailures(true);
}

// A legend of more than 46 rows leaves no species row: refused with its box.
TEST_F(InsectIdentificationRecordTest, RiverLegendTooLongIsRefused)
{
    startRiver();
    setLegend(30, 16);  // 30 + 1 + 1 + 16 + 1 = 49 rows
    label = U("legend_refused");
    EXPECT_TRUE(run(1, 10, kSheet).isEmpty());
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.front().contains(U("凡例が多いため同定結果記録票を作成できません。"))) << shown.front().toStdString();
}

}  // namespace insect_identification_test
}  // namespace fendle::test
