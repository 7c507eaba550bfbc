// The plankton confirmed-species inventories (植物/動物プランクトン確認種目録)
// over the dam sample's plankton project as the aggregation run writes it,
// then with the inventory replaced by the catalog's plankton taxa to show the
// page rule (31 and 32 species), the levels written on change and at a page
// top, the marks (初めて確認された種, 未掲載種) as a table of cases, a tall
// species row moving to the next page, and a report name that names no kind.

#include "reports/plankton/PlanktonReportFixture.h"

#include "reports/frame/ReportModules.h"
#include "support/ScriptedMessages.h"

#include <set>

namespace fendle::test {
namespace {

// Page p, counted from 0, starts at sheet row p * 37 + 1. Its species stand in the page's rows 6
// to 36, so the first species of the second page is in row 37 + 6 = 43.
constexpr long kInventoryPage = 37;  // page rows

struct InventoryRow {
    QString no, phylum, cls, order, family, name;
    // Kept as Value, not text, so that Null stays apart from false and 0; rows from catalogRows
    // leave both Null.
    Value firstFound = Value::null(), unlisted = Value::null();
};

// Cases take their rows from written() (what the run stored) or put their own in with replace(),
// then make the report and compare the sheet with the same rows. The page layout is worked out
// again in expectLevels, so a change of the sheet's geometry has to be made there too.
class SpeciesInventoryTest : public PlanktonReportTest {
protected:
    const QString phytoSheet = U("植物プランクトン確認種目録");
    const QString zooSheet = U("動物プランクトン確認種目録");

    std::vector<InventoryRow> written(int kind)
    {
        std::vector<InventoryRow> out;
        // The order by 出力順 matters: expectLevels takes the position in the returned vector as the
        // position on the sheet.
        auto rs = output->OpenRecordset(U("SELECT * FROM [T_プランクトン_確認種目録] WHERE 業務コード=? AND 区分=? ORDER BY 出力順"),
                                        kRsReadOnly, {Value(project.code), Value(kind)});
        for (; !rs->Eof(); rs->MoveNext()) {
            // A Null level becomes an empty string here, which is also what an empty cell reads
            // as.
            auto t = [&](const char* f) { return vb::CStr(vb::Nz(rs->Fields(U(f)).Value())).trimmed(); };
            out.push_back({t("No"), t("門名"), t("綱名"), t("目名"), t("科名"), t("種名"),
                           rs->Fields(U("初めて確認された種")).Value(), rs->Fields(U("未掲載種")).Value()});
        }
        return out;
    }
    // Replaces the kind's inventory by rows.
    void replace(int kind, const std::vector<InventoryRow>& rows)
    {
        // Only this kind's rows go; the other kind keeps what the run wrote. The list holds the
        // value for 区分 alone, the one for 業務コード is not passed here.
        exec(U("DELETE FROM [T_プランクトン_確認種目録] WHERE 業務コード=? AND 区分=?"), {Value(kind)});
        for (size_t i = 0; i < rows.size(); ++i) {
            const InventoryRow& r = rows[i];
            // 出力順 comes from the position in rows, whatever No says, so the vector's order is the
            // order on the sheet.
            insert(U("T_プランクトン_確認種目録"), {{U("出力順"), Value(int(i + 1))},
                                                   {U("区分"), Value(kind)},
                                                   {U("No"), Value(r.no)},
                                                   {U("門名"), Value(r.phylum)},
                                                   {U("綱名"), Value(r.cls)},
                                                   {U("目名"), Value(r.order)},
                                                   {U("科名"), Value(r.family)},
                                                   {U("種名"), Value(r.name)},
                                                   {U("初めて確認された種"), r.firstFound},
                                                   {U("未掲載種"), r.unlisted}});
        }
    }
    std::vector<InventoryRow> catalogRows(int n)
    {
        std::vector<InventoryRow> rows;
        // The number is taken before the row is added, so the first row gets "1".
        for (const CatalogTaxon& t : catalogTaxa(n))
            rows.push_back({QString::number(rows.size() + 1), t.phylum, t.cls, t.order, t.family, t.name});
        // A fatal ASSERT cannot stand in a function that returns a value, so a short catalog is
        // only reported here and the case runs on.
        EXPECT_EQ(int(rows.size()), n);
        return rows;
    }
    // The levels a row shows: each where it differs from the row above, all
    // from the first changed level down, and all on a page's first row.
    static void expectLevels(const xlsx::Worksheet* ws, const std::vector<InventoryRow>& rows, long rowsPerPage)
    {
        // Columns C, E, G and I: phylum, class, order, family, in the order of names[] below.
        const long levelColumns[] = {3, 5, 7, 9};
        // The name last expected at each level. It is carried over page ends; the page rule is
        // handled by lower, not by clearing this.
        QString shown[4];
        for (size_t i = 0; i < rows.size(); ++i) {
            // With 31 rows a page, i = 30 gives page 0, row 6 + 30 = 36, and i = 31 gives page 1,
            // row 37 + 6 + 0 = 43.
            const long page = long(i) / rowsPerPage, row = page * kInventoryPage + 6 + long(i) % rowsPerPage;
            const QString names[] = {rows[i].phylum, rows[i].cls, rows[i].order, rows[i].family};
            // True from the start on a page's first row, so all four levels are expected there
            // even when nothing changed.
            bool lower = long(i) % rowsPerPage == 0;
            for (int l = 0; l < 4; ++l) {
                if (lower || names[l] != shown[l]) {
                    // Stays set for the rest of the row: under the same phylum but a new class,
                    // order and family are expected again although their names are equal.
                    lower = true;
                    shown[l] = names[l];
                    EXPECT_EQ(ws->text(int(row), int(levelColumns[l])), names[l]) << "row " << i << " level " << l;
                } else {
                    EXPECT_TRUE(ws->text(int(row), int(levelColumns[l])).isEmpty()) << "row " << i << " level " << l;
                }
            }
            EXPECT_EQ(ws->text(int(row), 11), rows[i].name) << i;
            EXPECT_EQ(ws->text(int(row), 1), rows[i].no) << i;
        }
    }
};

TEST_F(SpeciesInventoryTest, EachKindListsItsSpeciesWithLevelsOnChangeFromTheRun)
{
    startAggregated();
    // 区分 is 1 for phytoplankton and 0 for zooplankton, with reports 707 and 708.
    for (const auto& [id, kind, sheet] : {std::tuple{707, 1, phytoSheet}, std::tuple{708, 0, zooSheet}}) {
        SCOPED_TRACE(sheet.toStdString());
        const std::vector<InventoryRow> rows = written(kind);
        ASSERT_GE(rows.size(), 4u);
        QString path;
        auto wb = make(id, sheet, U("sample"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        ASSERT_TRUE(GetKihonDataDam(project.code));
        const KihonRecord& k = ReportLib.KihonData;
        // Without this, an empty dam name would match an empty heading cell and the comparison
        // below would prove nothing.
        EXPECT_FALSE(k.ダム名.isEmpty());
        EXPECT_EQ(ws->text(2, 1), k.地整_都道府県名);
        EXPECT_EQ(ws->text(2, 5), k.事務所_部局名);
        EXPECT_EQ(ws->text(2, 9), k.水系名);
        EXPECT_EQ(ws->text(2, 12), k.ダム名);
        EXPECT_EQ(ws->text(2, 14), QString::number(project.year));
        expectLevels(ws, rows, 31);
        // The row right after the last species: four species fill rows 6 to 9, so row 10 has to be
        // empty.
        EXPECT_TRUE(ws->text(6 + int(rows.size()), 11).isEmpty());
        // The print area ends at P (column 16), just left of the measuring columns Q to U checked
        // below.
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$P$37"));
        EXPECT_FALSE(ws->displayPageBreaks);
        // Nothing is left in the measuring cells.
        for (long r = 6; r <= 36; ++r)
            for (long c = 17; c <= 21; ++c) EXPECT_TRUE(ws->text(int(r), int(c)).isEmpty()) << r << "," << c;
        expectPrintedPages(path, 1);
    }
}

TEST_F(SpeciesInventoryTest, ThirtyOneSpeciesFillAPageAndTheThirtySecondOpensTheNextWithEveryLevel)
{
    startAggregated();
    // The two sides of the page limit: 31 species are exactly rows 6 to 36, one more needs a
    // second page.
    for (int n : {31, 32}) {
        SCOPED_TRACE(n);
        const std::vector<InventoryRow> rows = catalogRows(n);
        replace(1, rows);
        QString path;
        auto wb = make(707, phytoSheet, QStringLiteral("%1species").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        expectLevels(ws, rows, 31);
        const double body = [&] {
            double h = 0;
            for (int r = 6; r <= 36; ++r) h += ws->rowHeight(r);
            return h;
        }();
        // 31 body rows of 21 points make 651; the sum has to hold on page 1 for both counts.
        EXPECT_DOUBLE_EQ(body, 651.0);
        if (n == 31) {
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$P$37")) << "no empty page after an exact page";
            EXPECT_TRUE(ws->rowBreaks().empty());
        } else {
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$P$74"));
            // The break is keyed by the first row of the new page: 37 + 1 = 38.
            EXPECT_EQ(ws->rowBreaks(), std::set<int>{38});
            // rows[31] is the 32nd species, in row 43. Its phylum and family are required even if
            // they equal those of the species before.
            EXPECT_EQ(ws->text(kInventoryPage + 6, 3), rows[31].phylum);
            EXPECT_EQ(ws->text(kInventoryPage + 6, 9), rows[31].family);
            // The heading is repeated on page 2: its row 2 is sheet row 39.
            EXPECT_EQ(ws->text(kInventoryPage + 2, 12), ReportLib.KihonData.ダム名);
        }
        expectPrintedPages(path, n == 31 ? 1 : 2);
    }
}

TEST_F(SpeciesInventoryTest, ANewClassUnderTheSamePhylumWritesItsLowerLevelsAgain)
{
    startAggregated();
    std::vector<InventoryRow> rows = catalogRows(3);
    // Row 2 shares row 1's phylum, order and family names but names another
    // class; row 3 repeats row 2 entirely.
    rows[1].phylum = rows[0].phylum;
    rows[1].order = rows[0].order;
    rows[1].family = rows[0].family;
    // Adding a suffix makes the class differ from row 1's whatever the catalog holds.
    rows[1].cls = rows[0].cls + U("（別綱）");
    rows[2].phylum = rows[1].phylum;
    rows[2].cls = rows[1].cls;
    rows[2].order = rows[1].order;
    rows[2].family = rows[1].family;
    replace(1, rows);
    QString path;
    auto wb = make(707, phytoSheet, U("levels"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // Species 2 stands in row 7. Its phylum lies above the changed level and is the same, so it
    // stays blank.
    EXPECT_TRUE(ws->text(7, 3).isEmpty());
    EXPECT_EQ(ws->text(7, 5), rows[1].cls);
    EXPECT_EQ(ws->text(7, 7), rows[0].order) << "the order is written again under a new class";
    EXPECT_EQ(ws->text(7, 9), rows[0].family);
    // Species 3 in row 8 repeats all four levels and is not at a page top, so none is written.
    for (long c : {3, 5, 7, 9}) EXPECT_TRUE(ws->text(8, int(c)).isEmpty()) << c;
    expectPrintedPages(path, 1);
}

TEST_F(SpeciesInventoryTest, MarksOfFirstFoundAndUnlistedSpecies)
{
    startAggregated();
    const struct {
        Value firstFound, unlisted;
        const char *mark, *unlistedText;
    } cases[] = {
        {Value::null(), Value::null(), "", ""}, {Value(true), Value(0), "○", ""}, {Value(false), Value(3), "", "3"},
        {Value(true), Value(1), "○", "1"},
    };
    // One species for each case, so cases[i] is found in sheet row 6 + i.
    std::vector<InventoryRow> rows = catalogRows(int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        rows[i].firstFound = cases[i].firstFound;
        rows[i].unlisted = cases[i].unlisted;
    }
    replace(0, rows);
    QString path;
    auto wb = make(708, zooSheet, U("marks"), &path);
    ASSERT_TRUE(wb) << "a Null 初めて確認された種 does not end the sheet";
    xlsx::Worksheet* ws = wb->sheet(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(ws->text(6 + int(i), 13), U(cases[i].mark)) << i;
        EXPECT_EQ(ws->text(6 + int(i), 15), U(cases[i].unlistedText)) << i;
    }
    expectPrintedPages(path, 1);
}

TEST_F(SpeciesInventoryTest, ATallSpeciesRowMovesWholeToTheNextPageWithEveryLevel)
{
    startAggregated();
    // Twenty species of normal height come first: 20 * 21 = 420 points, which leaves 651 - 420 =
    // 231 on page 1 for the 21st.
    std::vector<InventoryRow> rows = catalogRows(21);
    QString longName;
    // 150 copies of the name wrap over many lines, which makes the row taller than those 231
    // points.
    for (int i = 0; i < 150; ++i) longName += rows[20].name + u' ';
    rows[20].name = longName.trimmed();
    replace(1, rows);
    QString path;
    auto wb = make(707, phytoSheet, U("tall_species"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ws->text(6 + i, 11), rows[i].name) << i;
    // Row 26 is 6 + 20, where the 21st species would stand if it had fitted.
    EXPECT_TRUE(ws->text(26, 11).isEmpty()) << "the tall row left page 1";
    double page1 = 0;
    for (int r = 6; r <= 36; ++r) page1 += ws->rowHeight(r);
    // Rows 26 to 36 hold no species but still count, so the body sums to the same 651 as a full
    // page.
    EXPECT_DOUBLE_EQ(page1, 651.0) << "page 1 keeps its height";
    EXPECT_EQ(ws->text(kInventoryPage + 6, 11), rows[20].name);
    // More than the 231 points left on page 1, so the move was needed; at most 651, so the row
    // fits whole in one page's body.
    EXPECT_GT(ws->rowHeight(kInventoryPage + 6), 231.0);
    EXPECT_LE(ws->rowHeight(kInventoryPage + 6), 651.0);
    EXPECT_EQ(ws->text(kInventoryPage + 6, 3), rows[20].phylum) << "a page's first row shows every level";
    EXPECT_EQ(ws->text(kInventoryPage + 6, 9), rows[20].family);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$P$74"));
    expectPrintedPages(path, 2);
}

// Every plankton list that serves both kinds takes the kind from the name on
// every run: a name that names neither is refused with a note naming it,
// even right after a run of either kind.
TEST_F(SpeciesInventoryTest, ANameThatNamesNoKindEndsWithANoteAndNoSheet)
{
    startAggregated();
    for (const char* module : {"P_KakuninsyuMokuroku", "P_Kakuninjyoukyoichiran", "P_KeinenKakunin", "P_YuusensyuIchiran"}) {
        const ReportEntryFn entry = FindReportModule(U(module));
        ASSERT_TRUE(entry) << module;
        // The first name has neither 植物 nor 動物; the second has 植物, but at its end, and only the
        // beginning of a name decides the kind.
        for (const char* name : {"プランクトン確認種目録", "確認種目録_植物"}) {
            // A new recorder for each name, so the count of 1 below belongs to this run alone.
            ScriptedMessages boxes;
            EXPECT_FALSE(entry(ReportEntryArgs{U(name), project.code, 0})) << module << " " << name;
            // Fatal, because the next line reads the first call and there has to be one.
            ASSERT_EQ(boxes.count(), 1) << module << " " << name;
            EXPECT_TRUE(boxes.calls().front().text.contains(U(name))) << boxes.calls().front().text.toStdString();
        }
    }
}

}  // namespace
}  // namespace fendle::test
