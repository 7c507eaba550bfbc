// The plankton confirmation lists (植物/動物プランクトン確認状況一覧表) over
// the dam sample's plankton project as the aggregation run writes it (each
// unit on pages of its own, rounds as headings, counts by round and species),
// then reshaped: a unit with five rounds beside one with fewer (a second
// column block, printing on pages of its own), 26 and 27 species, a unit
// without species rows, the levels on change and at a page top, and a kind
// without units.

#include "reports/plankton/PlanktonReportFixture.h"

#include "foundation/ExcelOps.h"

#include <QRegularExpression>

#include <map>
#include <set>

namespace fendle::test {
namespace {

// Each case runs the aggregation, may reshape the report tables it wrote, saves the workbook
// through make(), and compares its cells with what the same tables hold. Expected texts come
// mostly from queries, so a case must change the rows first, then call make(), then read cells.
// Checks of the print area and of the printed page count close the layout side. A page is 36 rows:
// the headings stand in row 10 and species fill rows 11 to 36, so 26 fit. Page p, counted from 0,
// starts after row 36 * p.
constexpr long kListPage = 36;

// The four tables are tied by 業務コード and Index: _1 holds the units, _2 the species, _3 the rounds
// and _4 the counts. A count finds its species by 出力順 and its round by 調査回, so rows added by a
// case must agree on both keys.
class ConfirmationListTest : public PlanktonReportTest {
protected:
    const QString phytoSheet = U("植物プランクトン確認状況一覧表");
    const QString zooSheet = U("動物プランクトン確認状況一覧表");

    struct Unit {
        int32_t index;
        QString districtNo, districtName, method, layer;
    };
    // The units of one 区分 (1 for report 703, 0 for 704), ordered by Index because the cases expect
    // the pages in that order.
    std::vector<Unit> units(int kind)
    {
        std::vector<Unit> out;
        auto rs = output->OpenRecordset(U("SELECT * FROM [T_プランクトン_確認状況一覧表_1] WHERE 業務コード=? AND 区分=? "
                                          "ORDER BY [Index]"),
                                        kRsReadOnly, {Value(project.code), Value(kind)});
        for (; !rs->Eof(); rs->MoveNext()) {
            // Nz turns a Null into an empty text before CStr, so an unfilled field compares equal
            // to an empty cell.
            auto t = [&](const char* f) { return vb::CStr(vb::Nz(rs->Fields(U(f)).Value())).trimmed(); };
            out.push_back({int32_t(vb::CLng(t("Index"))), t("地区番号"), t("地区名"), t("プランクトン調査方法"), t("採取層")});
        }
        return out;
    }
    QStringList unitColumn(const char* field, const char* table, int32_t index)
    {
        // Names cannot be bound as parameters, so the field and table go into the text. Only the
        // index is handed over here; the value for 業務コード is left to column(), as it is to exec()
        // and insert() below.
        return column(QStringLiteral("SELECT %1 FROM [%2] WHERE 業務コード=? AND [Index]=? ORDER BY 出力順").arg(U(field), U(table)),
                      {Value(index)});
    }
    // Replaces a unit's species by n catalog taxa, each counted in the unit's first round.
    std::vector<CatalogTaxon> replaceSpecies(int32_t index, int n)
    {
        // Species and counts must go together: a count left behind would attach itself to the new
        // species with the same 出力順. The rounds in _3 stay, so the unit keeps its headings.
        exec(U("DELETE FROM [T_プランクトン_確認状況一覧表_2] WHERE 業務コード=? AND [Index]=?"), {Value(index)});
        exec(U("DELETE FROM [T_プランクトン_確認状況一覧表_4] WHERE 業務コード=? AND [Index]=?"), {Value(index)});
        const QStringList rounds = unitColumn("調査回", "T_プランクトン_確認状況一覧表_3", index);
        const std::vector<CatalogTaxon> taxa = catalogTaxa(n);
        EXPECT_EQ(int(taxa.size()), n);
        for (int i = 0; i < int(taxa.size()); ++i) {
            insert(U("T_プランクトン_確認状況一覧表_2"), {{U("Index"), Value(index)},
                                                         {U("出力順"), Value(i + 1)},
                                                         {U("No"), Value(QString::number(i + 1))},
                                                         {U("綱名"), Value(taxa[i].cls)},
                                                         {U("目名"), Value(taxa[i].order)},
                                                         {U("科名"), Value(taxa[i].family)},
                                                         {U("和名"), Value(taxa[i].name)}});
            // The counts are 10, 20, 30 and so on, so each row differs from its neighbours and a
            // shifted row would show. A unit without rounds gets no counts, as there is no 調査回 to
            // file them under.
            if (!rounds.isEmpty())
                insert(U("T_プランクトン_確認状況一覧表_4"), {{U("Index"), Value(index)},
                                                             {U("出力順"), Value(i + 1)},
                                                             {U("調査回"), Value(rounds.front().toInt())},
                                                             {U("個体数"), Value(double(10 * (i + 1)))}});
        }
        return taxa;
    }
};

TEST_F(ConfirmationListTest, EachUnitOnPagesOfItsOwnWithItsRoundsAndCountsFromTheRun)
{
    startAggregated();
    // The second value is the 区分 that the report with that id lists; a mismatched pair would
    // compare one kind's sheet with the other kind's units.
    for (const auto& [id, kind, sheet] : {std::tuple{703, 1, phytoSheet}, std::tuple{704, 0, zooSheet}}) {
        SCOPED_TRACE(sheet.toStdString());
        const std::vector<Unit> list = units(kind);
        ASSERT_GE(list.size(), 1u);
        QString path;
        auto wb = make(id, sheet, U("sample"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        // This has to succeed before ReportLib.KihonData is read for the header cells.
        ASSERT_TRUE(GetKihonDataDam(project.code));
        EXPECT_EQ(ws->text(2, 13), ReportLib.KihonData.ダム名);
        EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
        EXPECT_EQ(ws->text(2, 17), QString::number(project.year));
        long page = 0;
        bool anyCount = false;
        for (const Unit& u : list) {
            SCOPED_TRACE(u.index);
            // For the second unit base is 36: its unit line is row 42, its headings row 46 and its
            // species rows 47 to 72. Counting one page per unit holds only within the limits
            // asserted below, four rounds and 26 species.
            const long base = page * kListPage;
            EXPECT_EQ(ws->text(base + 6, 1), u.districtNo);
            EXPECT_EQ(ws->text(base + 6, 5), u.districtName);
            EXPECT_EQ(ws->text(base + 6, 9), u.method);
            EXPECT_EQ(ws->text(base + 6, 13), u.layer);
            const QStringList headings = unitColumn("調査時期", "T_プランクトン_確認状況一覧表_3", u.index);
            const QStringList rounds = unitColumn("調査回", "T_プランクトン_確認状況一覧表_3", u.index);
            // Columns 17 to 20 (Q:T) are the four round columns of a block; a fifth round would
            // need a second block.
            ASSERT_LE(headings.size(), 4);
            for (int n = 0; n < headings.size(); ++n) {
                EXPECT_EQ(ws->text(base + 10, 17 + n), headings[n]) << n;
                // a round within one month (the sample's 5/21-5/21) heads its column with the month once
                static const QRegularExpression twice(U("^(\\d+)月～\\1月$"));
                // The back reference matches "5月～5月" but not "5月～6月", so a round that spans two
                // months still passes.
                EXPECT_FALSE(twice.match(ws->text(base + 10, 17 + n)).hasMatch()) << ws->text(base + 10, 17 + n).toStdString();
            }
            if (u.districtNo == U("PL-1")) EXPECT_TRUE(headings.contains(U("5月"))) << headings.join(u',').toStdString();
            const QStringList names = unitColumn("和名", "T_プランクトン_確認状況一覧表_2", u.index);
            // Both lists are sorted by 出力順, so numbers[i] is the key under which the counts of
            // names[i] are stored.
            const QStringList numbers = unitColumn("出力順", "T_プランクトン_確認状況一覧表_2", u.index);
            ASSERT_LE(names.size(), 26);
            for (int i = 0; i < names.size(); ++i) {
                EXPECT_EQ(ws->text(base + 11 + i, 12), names[i]) << i;
                for (int n = 0; n < rounds.size(); ++n) {
                    const QStringList count =
                        column(U("SELECT 個体数 FROM [T_プランクトン_確認状況一覧表_4] WHERE 業務コード=? AND [Index]=? AND 調査回=? "
                                 "AND 出力順=?"),
                               {Value(u.index), Value(rounds[n].toInt()), Value(numbers[i].toInt())});
                    const QString shown = ws->text(base + 11 + i, 17 + n);
                    // No count row means the species was not counted in that round, and the cell
                    // must be blank, not 0.
                    if (count.isEmpty()) {
                        EXPECT_TRUE(shown.isEmpty()) << i << "," << n;
                    } else {
                        // Compared as numbers, so the way the cell writes the count does not
                        // matter.
                        EXPECT_DOUBLE_EQ(shown.toDouble(), count.front().toDouble()) << i << "," << n;
                        anyCount = true;
                    }
                }
            }
            ++page;
        }
        // Without this the case would also pass if no count existed and every cell were blank.
        EXPECT_TRUE(anyCount);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$T$%1").arg(kListPage * long(list.size())));
        expectPrintedPages(path, int(list.size()));
    }
}

TEST_F(ConfirmationListTest, FiveRoundsMakeASecondColumnBlockForEveryPage)
{
    startAggregated();
    const std::vector<Unit> list = units(1);
    // The checks further down use list[1], so a second unit is needed.
    ASSERT_GE(list.size(), 2u);
    // The first unit gets rounds up to five; the others keep theirs (fewer than five).
    const int32_t first = list.front().index;
    QStringList rounds = unitColumn("調査回", "T_プランクトン_確認状況一覧表_3", first);
    const QStringList names = unitColumn("和名", "T_プランクトン_確認状況一覧表_2", first);
    ASSERT_FALSE(names.isEmpty());
    // A unit with two rounds gets 出力順 3, 4 and 5 with 調査回 13, 14 and 15. The count inserted next
    // relies on the fifth being 15.
    for (int r = rounds.size() + 1; r <= 5; ++r)
        insert(U("T_プランクトン_確認状況一覧表_3"),
               {{U("Index"), Value(first)}, {U("出力順"), Value(r)}, {U("調査回"), Value(10 + r)}, {U("調査時期"), Value(QStringLiteral("第%1回").arg(r))}});
    insert(U("T_プランクトン_確認状況一覧表_4"),
           {{U("Index"), Value(first)}, {U("出力順"), Value(1)}, {U("調査回"), Value(15)}, {U("個体数"), Value(777.0)}});
    for (const Unit& u : list)
        if (u.index != first) {
            // The others must stay within one block, or the empty cells checked on the second
            // unit's page would hold rounds of its own.
            ASSERT_LE(unitColumn("調査回", "T_プランクトン_確認状況一覧表_3", u.index).size(), 4);
        }
    QString path;
    auto wb = make(703, phytoSheet, U("5rounds"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AN$%1").arg(kListPage * long(list.size())));
    // The break is named by the first column after it: 21 is U, where the second block of 20
    // columns begins.
    EXPECT_EQ(ws->columnBreaks(), std::set<int>{21});
    // Column c of the first block returns at c + 20, so AK (37) is the first round column, 17, of
    // the second block and takes round five.
    const int ak = 37;
    EXPECT_EQ(ws->text(10, ak), U("第5回"));
    EXPECT_EQ(ws->text(11, ak), U("777"));
    // Block 2 repeats the species part and the unit line.
    EXPECT_EQ(ws->text(11, 20 + 12), names.front());
    EXPECT_EQ(ws->text(6, 21), list.front().districtNo);
    ASSERT_TRUE(GetKihonDataDam(project.code));
    EXPECT_EQ(ws->text(2, 20 + 13), ReportLib.KihonData.ダム名);
    // The second unit's page leaves AK:AN empty but shows its species in U:AJ too.
    const long second = kListPage;
    for (int c = ak; c <= ak + 3; ++c) EXPECT_TRUE(ws->text(int(second + 10), c).isEmpty()) << c;
    EXPECT_EQ(ws->text(int(second + 6), 21), list[1].districtNo);
    EXPECT_EQ(ws->text(int(second + 11), 32), ws->text(int(second + 11), 12));
    // The second block adds a page for every unit, even one without a fifth round: three units
    // print six pages.
    expectPrintedPages(path, 2 * int(list.size()));
}

TEST_F(ConfirmationListTest, TwentySixSpeciesFillAPageAndTheTwentySeventhContinuesWithTheUnitAndRounds)
{
    startAggregated();
    const std::vector<Unit> list = units(1);
    ASSERT_GE(list.size(), 1u);
    // One unit left.
    exec(U("DELETE FROM [T_プランクトン_確認状況一覧表_1] WHERE 業務コード=? AND 区分=1 AND [Index]<>?"), {Value(list.front().index)});
    // Read once for both passes, since replaceSpecies() does not touch the rounds.
    const QStringList headings = unitColumn("調査時期", "T_プランクトン_確認状況一覧表_3", list.front().index);
    for (int n : {26, 27}) {
        SCOPED_TRACE(n);
        // The second pass starts by deleting the 26 species of the first, so 27 is a full set and
        // not an addition.
        const std::vector<CatalogTaxon> taxa = replaceSpecies(list.front().index, n);
        QString path;
        auto wb = make(703, phytoSheet, QStringLiteral("%1species").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        for (int i = 0; i < 26; ++i) EXPECT_EQ(ws->text(11 + i, 12), taxa[i].name) << i;
        // The first species has the count 10 * 1 in the first round; without rounds no count was
        // inserted.
        if (!headings.isEmpty()) EXPECT_EQ(ws->text(11, 17), U("10"));
        if (n == 26) {
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$36"));
            expectPrintedPages(path, 1);
        } else {
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$72"));
            EXPECT_EQ(ws->rowBreaks(), std::set<int>{37});
            // taxa[26] is the 27th species, in row 36 + 11 = 47, the first species row of page
            // two.
            EXPECT_EQ(ws->text(kListPage + 11, 12), taxa[26].name);
            EXPECT_EQ(ws->text(kListPage + 11, 3), taxa[26].cls) << "a page's first row shows every level";
            EXPECT_EQ(ws->text(kListPage + 11, 8), taxa[26].family);
            EXPECT_EQ(ws->text(kListPage + 6, 1), list.front().districtNo);
            for (int h = 0; h < headings.size(); ++h) EXPECT_EQ(ws->text(kListPage + 10, 17 + h), headings[h]);
            expectPrintedPages(path, 2);
        }
        // Levels only where they change.
        for (int i = 1; i < 26; ++i) {
            const bool newClass = taxa[i].cls != taxa[i - 1].cls;
            // A new class shows the order again even if its text is the same as in the row above.
            // The loop begins at 1 because the page's first row has no row above it to compare
            // with.
            const bool newOrder = newClass || taxa[i].order != taxa[i - 1].order;
            EXPECT_EQ(ws->text(11 + i, 3), newClass ? taxa[i].cls : QString()) << i;
            EXPECT_EQ(ws->text(11 + i, 6), newOrder ? taxa[i].order : QString()) << i;
        }
    }
}

TEST_F(ConfirmationListTest, AUnitWithoutSpeciesKeepsOnePageAndAKindWithoutUnitsShowsTheNoDataText)
{
    startAggregated();
    const std::vector<Unit> list = units(0);
    ASSERT_GE(list.size(), 1u);
    // Only the species rows go; the unit's counts stay in _4, so the blank first row shows that
    // the list follows _2.
    exec(U("DELETE FROM [T_プランクトン_確認状況一覧表_2] WHERE 業務コード=? AND [Index]=?"), {Value(list.front().index)});
    QString path;
    auto wb = make(704, zooSheet, U("unit_without_species"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(6, 1), list.front().districtNo);
    EXPECT_TRUE(ws->text(11, 12).isEmpty());
    // The unit still takes its page, so the length stays 36 rows for each unit.
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$T$%1").arg(kListPage * long(list.size())));
    expectPrintedPages(path, int(list.size()));

    // Removing the rows of _1 is enough to leave the kind without units, whatever _2 to _4 still
    // hold for them.
    exec(U("DELETE FROM [T_プランクトン_確認状況一覧表_1] WHERE 業務コード=? AND 区分=0"));
    auto empty = make(704, zooSheet, U("no_units"), &path);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->sheet(1)->text(3, 1), U("対象データがありません"));
    ASSERT_TRUE(GetKihonDataDam(project.code));
    EXPECT_EQ(empty->sheet(1)->text(2, 13), ReportLib.KihonData.ダム名);
    // A list without units still prints one page, with the header and the message.
    expectPrintedPages(path, 1);
}

}  // namespace
}  // namespace fendle::test
