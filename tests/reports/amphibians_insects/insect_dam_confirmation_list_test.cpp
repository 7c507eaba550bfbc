// The insect confirmation list of the dam edition (確認状況一覧表 of 整理 2
// and its 河川域 sheet of 整理 14) over the dam sample's insect project as
// the aggregation run writes it, then reshaped: 1, 28, 29 and 30 species
// (pages made at once, the count row under the last species, whole pages
// printed), 11, 9 and no heading columns (the five methods after them, a
// further block as soon as a block's last column is used, the free columns
// merged blank), a district without its own column, counts of 0, the
// no-data sheet, an unreadable count (one box, no workbook) and a cancel.

#include "reports/amphibians_insects/AmphibianInsectReportFixture.h"

#include "reports/SelectionWindowDriver.h"

#include "foundation/ExcelOps.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/ReportLibrary.h"

#include <QTimer>
#include <set>

namespace fendle::test {
namespace insect_dam_list_test {

// Each test starts an aggregated copy of the dam project, optionally rewrites its five list
// tables, has the fixture make the workbook, and compares the cells with values read from those
// tables or worked out from the layout. Rewriting has an order: heading columns go in before
// species, because each species' count copies the key of the first heading column. Checks on
// merges, print area, page breaks and printed page count follow the cell checks. The last tests
// cover failure, cancelling, an empty species table and the selection window.
constexpr long kPage = 34;
// A block is 7 species columns followed by 14 data columns, and a page is 5 heading rows, 28
// species rows (6 to 33) and a count row (34). Block 2 therefore starts at column 22 and its data
// columns are 29 to 42.
constexpr long kBlock = 21;
// As the tests use them: _1 holds a row per species, _2 a row per heading column, _3 the
// individuals of a species in a heading column, _4 the species count of a heading column, and _5 a
// single row with the method totals.
const char* const kT1 = "T_昆虫_確認状況一覧表_1";
const char* const kT2 = "T_昆虫_確認状況一覧表_2";
const char* const kT3 = "T_昆虫_確認状況一覧表_3";
const char* const kT4 = "T_昆虫_確認状況一覧表_4";
const char* const kT5 = "T_昆虫_確認状況一覧表_5";
// In sheet order from left to right; the tests index this by the method's offset from the first
// method column.
const char* const kMethodCaptions[] = {"任意", "ライト", "ピット", "目撃", "その他"};

// The helpers replace tables _1 to _4 but leave _5 alone, so the method totals stay those of the
// sample after a reshape unless a test updates them itself.
class InsectDamConfirmationListTest : public AmphibianInsectReportTest {
protected:
    const QString kSheet = U("確認状況一覧表");

    // Has to come first in a test: the helpers and queries work on the project it opens.
    void startDam() { startAggregatedCopy(SampleEdition::Dam, kBunyaInsect); }

    // The first 2 is the 整理 group and the second the sheet's number in it; the 河川域 sheet is number
    // 14 of the same group. The result can be null, so callers assert it before use.
    std::unique_ptr<xlsx::Workbook> makeList(const QString& caseLabel, QString* path = nullptr)
    {
        return make(2, 2, kSheet, caseLabel, path);
    }

    // Replaces the species by n catalog insects (two to a family, four to an
    // order), each counted i + 1 in the first heading column when there is one.
    std::vector<CatalogSpecies> replaceSpecies(int n)
    {
        clear(U(kT1));
        clear(U(kT3));
        // Read before the inserts so that the counts can be tied to the first heading column. Call
        // replaceColumns first if both are needed, or the counts carry the key of a column that is
        // then removed.
        const auto columns = tableRows(U(kT2), U("横出力順"));
        const std::vector<CatalogSpecies> taxa = catalogSpecies("昆虫", n);
        for (int i = 0; i < int(taxa.size()); ++i) {
            // Integer division forms the runs: species 0 to 3 share 目0, with 0 and 1 in 科0 and 2
            // and 3 in 科1. Every species has 任意, and every second one, from the second on, has
            // その他.
            insert(U(kT1), {{U("出力順"), Value(i + 1)},
                            {U("No"), Value(QString::number(i + 1))},
                            {U("目名"), Value(QStringLiteral("目%1").arg(i / 4))},
                            {U("科名"), Value(QStringLiteral("科%1").arg(i / 2))},
                            {U("和名"), Value(taxa[i].name)},
                            {U("任意"), Value(U("○"))},
                            {U("その他"), Value(i % 2 ? U("○") : QString())}});
            if (!columns.empty()) {
                const auto& c = columns.front();
                // A count finds its heading column by these four fields together, so they are
                // copied from the heading record instead of being written out again.
                insert(U(kT3), {{U("出力順"), Value(i + 1)},
                                {U("分類"), c.at(U("分類"))},
                                {U("コード"), c.at(U("コード"))},
                                {U("調査回"), c.at(U("調査回"))},
                                {U("調査地区"), c.at(U("調査地区"))},
                                {U("個体数"), Value(i + 1)}});
            }
        }
        return taxa;
    }

    // Replaces the heading columns: `seasons` rounds, `districts` district
    // columns (their 分類 1 records; withOwn false leaves them out), then each
    // listed district's rounds.
    void replaceColumns(int seasons, int districts, const std::vector<std::pair<int, int>>& rounds, bool withOwn = true)
    {
        // Both tables are emptied together because each heading column gets one record in each,
        // under the same four key values.
        clear(U(kT2));
        clear(U(kT4));
        int order = 0;
        // One running number serves as the column's position and as its 種数, so the count row shows
        // 1 under the first heading column, 2 under the second, and so on.
        auto add = [&](int kind, int code, int district, int round, const QString& name) {
            ++order;
            insert(U(kT2), {{U("横出力順"), Value(order)},
                            {U("分類"), Value(kind)},
                            {U("コード"), Value(code)},
                            {U("調査地区"), Value(district)},
                            {U("調査回"), Value(round)},
                            {U("名称"), Value(name)}});
            insert(U(kT4), {{U("出力順"), Value(order)},
                            {U("分類"), Value(kind)},
                            {U("コード"), Value(code)},
                            {U("調査地区"), Value(district)},
                            {U("調査回"), Value(round)},
                            {U("種数"), Value(order)}});
        };
        // 分類 0 is a survey round over all districts, 1 a district as a whole and 2 one round of
        // one district. Unused key parts are 0, so round 2 of district 3 is (2, 2, 3, 2) in the
        // order of add's first four arguments.
        for (int s = 1; s <= seasons; ++s) add(0, s, 0, 0, QStringLiteral("季%1").arg(s));
        if (withOwn)
            for (int d = 1; d <= districts; ++d) add(1, d, d, 0, QStringLiteral("地区%1").arg(d));
        for (const auto& [d, n] : rounds)
            for (int r = 1; r <= n; ++r) add(2, r, d, r, QStringLiteral("%1-%2").arg(d).arg(r));
    }
};

// Takes its expected values from the aggregated tables, so it follows the sample's contents as
// long as they fit one page and one block.
TEST_F(InsectDamConfirmationListTest, SampleListShowsItsRowsColumnsCountsAndTotalsInBothSheets)
{
    startDam();
    const auto species = tableRows(U(kT1), U("出力順"));
    const auto columns = tableRows(U(kT2), U("横出力順"));
    ASSERT_GE(species.size(), 2u);
    // More than 28 species would need a second page, and the row formula 6 + i below would no
    // longer hold.
    ASSERT_LE(species.size(), 28u);
    ASSERT_GE(columns.size(), 1u);
    // Eight columns and the five methods use 13 of the 14 data columns. That leaves at least
    // column 21 free for the blank-merge check further down.
    ASSERT_LE(columns.size(), 8u) << "one block";
    const long n = long(columns.size());
    ASSERT_TRUE(GetKihonDataDam(project.code));
    // Copied before either sheet is made, so the expected header values do not depend on what
    // ReportLib holds afterwards.
    const KihonRecord kihon = ReportLib.KihonData;
    struct Sheet {
        int32_t id;
        QString name;
    };
    for (const Sheet& s : {Sheet{2, kSheet}, Sheet{14, U("確認状況一覧表（河川域）")}}) {
        SCOPED_TRACE(s.id);
        QString path;
        auto wb = make(2, s.id, s.name, QStringLiteral("sample_%1").arg(s.id), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(3, 8), s.name) << "the sheet's title";
        EXPECT_EQ(ws->text(2, 1), kihon.地整_都道府県名);
        EXPECT_EQ(ws->text(2, 5), kihon.事務所_部局名);
        EXPECT_EQ(ws->text(2, 8), kihon.水系名);
        EXPECT_EQ(ws->text(2, 12), kihon.ダム名);
        EXPECT_EQ(ws->text(2, 17), kihon.調査年度);
        EXPECT_EQ(ws->text(1, 12), U("ダム名"));

        std::map<int, long> rowOf;
        for (size_t i = 0; i < species.size(); ++i) {
            const long row = 6 + long(i);
            // Counts refer to a species by its 出力順, which need not equal its position in the list,
            // so the row is looked up through this map.
            rowOf[int(vb::CLng(species[i].at(U("出力順"))))] = row;
            EXPECT_EQ(ws->text(row, 1), text(species[i], "No")) << i;
            EXPECT_EQ(ws->text(row, 7), text(species[i], "和名")) << i;
            // A family is shown on its run's first row, the others merged into it.
            const xlsx::CellRect family = ws->mergeArea(int(row), 5);
            EXPECT_EQ(ws->text(family.r1, 5), text(species[i], "科名")) << i;
            // Column 4 has to be merged over the same rows as the family name in column 5.
            EXPECT_EQ(ws->mergeArea(int(row), 4).r1, family.r1) << i;
        }
        for (long c = 0; c < n; ++c) EXPECT_EQ(ws->text(5, 8 + c), text(columns[size_t(c)], "名称")) << c;
        // Field names in the same order as kMethodCaptions; the third differs, as the table says
        // ピットフォール where the sheet's caption is ピット.
        const char* fields[] = {"任意", "ライト", "ピットフォール", "目撃", "その他"};
        EXPECT_EQ(ws->text(4, 8 + n), U("確認方法"));
        EXPECT_EQ(ws->mergeArea(4, int(8 + n)).c2, 8 + n + 4);
        for (long m = 0; m < 5; ++m) {
            EXPECT_EQ(ws->text(5, 8 + n + m), U(kMethodCaptions[m]));
            for (size_t i = 0; i < species.size(); ++i) EXPECT_EQ(ws->text(6 + long(i), 8 + n + m), text(species[i], fields[m]));
        }
        int counted = 0;
        for (const auto& cell : tableRows(U(kT3), U("出力順"))) {
            // 0 means no heading matched, since data columns start at 8; the assertion after the
            // loop stops the test on a count without a column.
            long col = 0;
            for (long c = 0; c < n; ++c) {
                const auto& h = columns[size_t(c)];
                if (text(h, "分類") == text(cell, "分類") && text(h, "コード") == text(cell, "コード") &&
                    text(h, "調査回") == text(cell, "調査回") && text(h, "調査地区") == text(cell, "調査地区"))
                    col = 8 + c;
            }
            ASSERT_NE(col, 0);
            const QString count = text(cell, "個体数");
            // A count of 0 is expected as an empty cell, any other as the table's own text.
            EXPECT_EQ(ws->text(rowOf.at(text(cell, "出力順").toInt()), col), count.toDouble() == 0 ? QString() : count);
            ++counted;
        }
        // Without this an empty count table would let the loop above pass without comparing
        // anything.
        EXPECT_GT(counted, 0);
        const long totalRow = 6 + long(species.size());
        EXPECT_EQ(ws->text(totalRow, 1), U("種数"));
        const auto project5 = tableRows(U(kT5), U("業務コード"));
        ASSERT_EQ(project5.size(), 1u);
        for (int m = 0; m < 5; ++m) {
            const QString t = text(project5[0], QStringLiteral("調査方法の種数合計%1").arg(m + 1).toUtf8().constData());
            // Method totals differ from the counts above: an empty one is expected as 0, not as a
            // blank cell.
            EXPECT_EQ(ws->text(totalRow, 8 + n + m), t.isEmpty() ? U("0") : QString::number(t.toDouble())) << m;
        }
        // The free data columns of the block: one blank cell in each heading row.
        EXPECT_EQ(ws->mergeArea(4, int(13 + n)), (xlsx::CellRect{4, int(13 + n), 4, 21}));
        EXPECT_EQ(ws->mergeArea(5, int(13 + n)), (xlsx::CellRect{5, int(13 + n), 5, 21}));
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$U$34"));
        // Reads the saved file a second time by another route, so the sheet name, print area and a
        // species name are not judged from ws alone.
        const QJsonObject sheet = openpyxlSheet(path, s.name);
        EXPECT_EQ(sheet.value(U("printArea")).toString(), U("$A$1:$U$34"));
        EXPECT_EQ(sheet.value(U("cells")).toObject().value(U("G6")).toObject().value(U("v")).toString(), text(species[0], "和名"));
        expectPrintedPages(path, 1);
    }
}

// Species counts: pages made at once, the count row under the last species,
// the print area over whole pages; 目名 and 科名 written again on a page's
// first row (no merge across pages) and merged down their runs otherwise.
TEST_F(InsectDamConfirmationListTest, SpeciesCountsPageTheListAndPlaceTheTotalsRow)
{
    startDam();
    // Four heading columns take 8 to 11, which puts 任意 in column 12 and その他 in column 16 for the
    // checks below.
    replaceColumns(2, 2, {});
    // no species of the first method (the sample's 任意採集法 found カワラハンミョウ)
    exec(U("UPDATE [%1] SET 調査方法の種数合計1 = 0 WHERE 業務コード=?").arg(U(kT5)));
    struct Case {
        int species;
        long totalRow;
        long pages;
    };
    // 28 species end at row 33 and the count row takes row 34. The 29th goes to row 6 + 34 = 40,
    // so the count row moves to 41, and a 30th pushes it to 42.
    for (const Case& c : {Case{1, 7, 1}, Case{28, 34, 1}, Case{29, 41, 2}, Case{30, 42, 2}}) {
        SCOPED_TRACE(c.species);
        const auto taxa = replaceSpecies(c.species);
        QString path;
        auto wb = makeList(QStringLiteral("%1species").arg(c.species), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        for (int i = 0; i < c.species; ++i) {
            // Species index 27 gives row 33; index 28 gives 6 + 1 * 34 + 0 = 40, the first species
            // row of page 2.
            const long row = 6 + (i / 28) * kPage + i % 28;
            const bool pageTop = i % 28 == 0;
            EXPECT_EQ(ws->text(row, 7), taxa[size_t(i)].name) << i;
            EXPECT_EQ(ws->text(row, 8), QString::number(i + 1)) << i;
            EXPECT_EQ(ws->text(row, 12), U("○")) << i;
            EXPECT_EQ(ws->text(row, 16), i % 2 ? U("○") : QString()) << i;
            const bool orderShown = pageTop || i % 4 == 0;
            const bool familyShown = pageTop || i % 2 == 0;
            EXPECT_EQ(ws->text(row, 3), orderShown ? QStringLiteral("目%1").arg(i / 4) : QString()) << i;
            EXPECT_EQ(ws->text(row, 5), familyShown ? QStringLiteral("科%1").arg(i / 2) : QString()) << i;
            // A row that starts a run must be the top of its own merge; any other must share the
            // top of the row above, which proves the run unbroken without computing its length.
            for (int col : {2, 3})
                EXPECT_EQ(ws->mergeArea(int(row), col).r1, orderShown ? row : ws->mergeArea(int(row - 1), col).r1) << i << ' ' << col;
            for (int col : {4, 5})
                EXPECT_EQ(ws->mergeArea(int(row), col).r1, familyShown ? row : ws->mergeArea(int(row - 1), col).r1) << i << ' ' << col;
        }
        EXPECT_EQ(ws->text(c.totalRow, 1), U("種数"));
        EXPECT_EQ(ws->text(c.totalRow, 8), U("1"));
        EXPECT_EQ(ws->text(c.totalRow, 12), U("0")) << "a method total of 0 is shown";
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$U$%1").arg(c.pages * kPage));
        if (c.pages == 2) {
            // The break is recorded at the first row of the new page, 34 + 1.
            EXPECT_EQ(ws->rowBreaks(), std::set<int>{35});
            EXPECT_TRUE(ws->text(34, 1).isEmpty()) << "page 1's totals row is cleared";
            EXPECT_EQ(ws->text(kPage + 2, 12), ws->text(2, 12)) << "page 2 carries the survey header";
            EXPECT_EQ(ws->text(kPage + 4, 12), U("確認方法")) << "and the headings";
            // With the count row gone from page 1, its last species row closes the table and
            // carries the heavier line.
            EXPECT_EQ(ws->borderAt(33, 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
            EXPECT_EQ(ws->borderAt(33, 21, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
        }
        expectPrintedPages(path, int(c.pages));
    }
}

// Heading columns: 11 (two rounds, three districts, three districts of two
// rounds), 9 (the methods end at the block's last column, a second block
// without data columns) and none.
TEST_F(InsectDamConfirmationListTest, HeadingColumnsPlaceTheMethodsBlocksAndBlankColumns)
{
    startDam();
    // Rounds take columns 8 and 9, districts 10 to 12 and the districts' rounds 13 to 18. Only 19
    // to 21 remain for methods, so the last two continue in block 2 at columns 29 and 30.
    replaceColumns(2, 3, {{1, 2}, {2, 2}, {3, 2}});
    replaceSpecies(3);
    QString path;
    auto wb = makeList(U("11columns"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(4, 8), U("調査時期"));
    EXPECT_EQ(ws->mergeArea(4, 8), (xlsx::CellRect{4, 8, 4, 9}));
    EXPECT_EQ(ws->text(4, 10), U("調査地区"));
    EXPECT_EQ(ws->mergeArea(4, 10), (xlsx::CellRect{4, 10, 4, 12}));
    for (int d = 0; d < 3; ++d) {
        // The label over a district's rounds is the name given to the district's own column.
        EXPECT_EQ(ws->text(4, 13 + 2 * d), QStringLiteral("地区%1").arg(d + 1));
        EXPECT_EQ(ws->mergeArea(4, 13 + 2 * d), (xlsx::CellRect{4, 13 + 2 * d, 4, 14 + 2 * d}));
    }
    EXPECT_EQ(ws->text(4, 19), U("確認方法"));
    EXPECT_EQ(ws->mergeArea(4, 19), (xlsx::CellRect{4, 19, 4, 21}));
    for (int m = 0; m < 3; ++m) EXPECT_EQ(ws->text(5, 19 + m), U(kMethodCaptions[m]));
    EXPECT_EQ(ws->text(4, 29), U("確認方法")) << "named again at the next block's first data column";
    EXPECT_EQ(ws->mergeArea(4, 29), (xlsx::CellRect{4, 29, 4, 30}));
    EXPECT_EQ(ws->text(5, 29), U("目撃"));
    EXPECT_EQ(ws->text(5, 30), U("その他"));
    EXPECT_EQ(ws->text(6, 19), U("○"));
    // Row 7 is the second species, the only one of the three with その他; its mark has to follow the
    // method into block 2.
    EXPECT_EQ(ws->text(7, 30), U("○"));
    EXPECT_EQ(ws->mergeArea(4, 31), (xlsx::CellRect{4, 31, 4, 42}));
    EXPECT_EQ(ws->mergeArea(5, 31), (xlsx::CellRect{5, 31, 5, 42}));
    EXPECT_EQ(ws->text(6, kBlock + 7), ws->text(6, 7)) << "block 2 repeats the species part";
    EXPECT_EQ(ws->text(2, kBlock + 1), ws->text(2, 1)) << "and the survey header";
    EXPECT_EQ(ws->text(9, kBlock + 1), U("種数")) << "under the third species";
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AP$34"));
    EXPECT_EQ(ws->columnBreaks(), std::set<int>{22});
    expectPrintedPages(path, 2);

    // 3 + 3 + 3 columns and five methods fill all 14 data columns exactly. A second block is still
    // expected, with columns 29 to 42 blank.
    replaceColumns(3, 3, {{1, 3}});
    wb = makeList(U("9columns"), &path);
    ASSERT_TRUE(wb);
    // Assigning wb destroyed the previous workbook, so the sheet pointer has to be fetched again
    // before any check.
    ws = wb->sheet(1);
    EXPECT_EQ(ws->text(5, 17), U("任意"));
    EXPECT_EQ(ws->text(5, 21), U("その他"));
    EXPECT_EQ(ws->mergeArea(4, 17), (xlsx::CellRect{4, 17, 4, 21}));
    EXPECT_EQ(ws->mergeArea(4, 29), (xlsx::CellRect{4, 29, 4, 42})) << "a second block without data columns";
    EXPECT_EQ(ws->mergeArea(5, 29), (xlsx::CellRect{5, 29, 5, 42}));
    EXPECT_TRUE(ws->text(4, 29).isEmpty());
    EXPECT_EQ(ws->text(6, kBlock + 7), ws->text(6, 7));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AP$34"));
    expectPrintedPages(path, 2);

    // The species are not replaced, so their counts still name a round that has no column now; the
    // list must be made regardless, with the methods starting at column 8.
    replaceColumns(0, 0, {});
    wb = makeList(U("no_columns"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->text(4, 8), U("確認方法"));
    EXPECT_EQ(ws->mergeArea(4, 8), (xlsx::CellRect{4, 8, 4, 12}));
    EXPECT_EQ(ws->text(5, 8), U("任意"));
    EXPECT_EQ(ws->text(6, 8), U("○"));
    EXPECT_EQ(ws->mergeArea(4, 13), (xlsx::CellRect{4, 13, 4, 21}));
    EXPECT_EQ(ws->mergeArea(5, 13), (xlsx::CellRect{5, 13, 5, 21}));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$U$34"));
    expectPrintedPages(path, 1);
}

// A district whose own column is missing keeps the template's cell over its
// rounds; counts and species counts of 0 leave their cells empty.
TEST_F(InsectDamConfirmationListTest, DistrictWithoutItsColumnAndZeroCounts)
{
    startDam();
    // Leaves 季1 in column 8 and the rounds 1-1 and 1-2 in columns 9 and 10, with no column for
    // district 1 itself.
    replaceColumns(1, 2, {{1, 2}}, false);
    replaceSpecies(2);
    // 出力順 means different things in the two tables: here it is the second species (row 7), in the
    // next statement the first heading column, whose count stands in row 8.
    exec(U("UPDATE [T_昆虫_確認状況一覧表_3] SET 個体数=0 WHERE 業務コード=? AND 出力順=2"));
    exec(U("UPDATE [T_昆虫_確認状況一覧表_4] SET 種数=0 WHERE 業務コード=? AND 出力順=1"));
    auto wb = makeList(U("no_district_column"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(4, 8), U("調査時期"));
    EXPECT_TRUE(ws->text(4, 9).isEmpty()) << "no label for a district without its column";
    EXPECT_EQ(ws->text(5, 9), U("1-1"));
    EXPECT_EQ(ws->text(6, 8), U("1"));
    EXPECT_TRUE(ws->text(7, 8).isEmpty()) << "a count of 0";
    EXPECT_TRUE(ws->text(8, 8).isEmpty()) << "a species count of 0";
    EXPECT_EQ(ws->text(8, 1), U("種数"));
}

TEST_F(InsectDamConfirmationListTest, NoSpeciesAnUnreadableCountAndACancel)
{
    startDam();
    // Text in place of a number makes the count row fail, after the species themselves have been
    // read from intact tables.
    exec(U("UPDATE [T_昆虫_確認状況一覧表_4] SET 種数='x' WHERE 業務コード=?"));
    label = U("bad_count");
    EXPECT_TRUE(run(2, 2, kSheet).isEmpty()) << "a failed list is not saved as made";
    QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.front().contains(U("[K_Kakuninjyoukyoichiran_D]"))) << shown.front().toStdString();

    // The timer fires only once events are processed, so the flag is not yet set when run is
    // entered.
    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("cancel");
    EXPECT_TRUE(run(2, 2, kSheet).isEmpty()) << "a cancelled sheet is not saved";

    // The unreadable counts are still in their table; with no species the sheet must be made
    // without stumbling over them.
    clear(U(kT1));
    QString path;
    auto wb = makeList(U("no_data"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
    EXPECT_TRUE(ws->text(5, 8).isEmpty()) << "no headings";
    // Loads the project's basic data again so that the comparison uses this project's dam name;
    // the survey header is expected even on a sheet without data.
    ASSERT_TRUE(GetKihonDataDam(project.code));
    EXPECT_EQ(ws->text(2, 12), ReportLib.KihonData.ダム名);
    expectPrintedPages(path, 1);
}

// The dam project's selection window lists both sheets under 整理 and
// makes each; the river project's window does not offer the 河川域 sheet.
TEST_F(InsectDamConfirmationListTest, TheDamWindowListsAndMakesBothSheets)
{
    startDam();
    ASSERT_TRUE(GetKihonDataDam(project.code));
    report->ShowXlsSelect(project.code);
    f_XlsSelect* dam = ReportLib.XlsSelectForm.data();
    ASSERT_NE(dam, nullptr);
    ASSERT_TRUE(fendle::test::WaitExposed(dam));
    const QStringList chosen = ChooseReports(dam, 2, {2, 14});
    ASSERT_EQ(chosen, (QStringList{kSheet, U("確認状況一覧表（河川域）")}));
    // Removes workbooks left from before, so that finding them afterwards proves this window made
    // them.
    for (const QString& name : chosen) QFile::remove(workbookPath(name));
    MakeChosenReports(dam);
    // A fatal assertion inside a helper ends only that helper, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    for (const QString& name : chosen) EXPECT_TRUE(QFileInfo::exists(workbookPath(name))) << name.toStdString();
    closeProject();
    start(kBunyaInsect);
    // The river project's data is loaded with its own function before its window opens, as
    // GetKihonDataDam did for the dam.
    ASSERT_TRUE(GetKihonData(project.code));
    report->ShowXlsSelect(project.code);
    f_XlsSelect* w = ReportLib.XlsSelectForm.data();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(fendle::test::WaitExposed(w));
    QTest::mouseClick(w->optYosiki[2], Qt::LeftButton, {}, QPoint(8, w->optYosiki[2]->height() / 2));
    // Sheet 2 must be found as well; otherwise an empty list would satisfy the check that 14 is
    // absent.
    bool listed2 = false;
    for (int r = 0; r < w->lstFormat->count(); ++r) {
        const int id = w->lstFormat->item(r)->data(Qt::UserRole).toInt();
        EXPECT_NE(id, 14) << "the 河川域 sheet is a dam report";
        listed2 = listed2 || id == 2;
    }
    EXPECT_TRUE(listed2);
}

}  // namespace insect_dam_list_test
}  // namespace fendle::test
