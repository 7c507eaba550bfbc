// The benthic confirmation matrices over the samples aggregated by the run:
// 確認状況一覧表 (整理 202, river) and 調査時期別調査地区別一覧 (整理 12, dam).
// The sample's species, headings and marks as the run wrote them; then the
// page and block boundaries (35/36 and 32/33 species, 21/22 and 12/13
// headings) on rows copied from the run's own, no data and a cancel. One
// aggregation an edition.

#include "reports/benthic/BenthicReportFixture.h"

#include "platform/xlsx/XlConstants.h"

#include <QTimer>
#include <map>
#include <set>

namespace fendle::test {
namespace confirmation_lists_test {

// Each test prints a matrix sheet from three output tables of the run (species rows, heading
// columns, marks), reopens the saved workbook and compares its cells with those tables. make()
// prints and leaves the path in lastPath for the printed-page check, while species() and
// headings() rewrite the first two tables to an exact size. The sample has to be checked before
// the boundary cases, because those overwrite its rows and nothing puts them back. The empty-table
// case comes last for the same reason.
const QString kKakunin = U("確認状況一覧表");
const QString kJiki = U("調査時期別調査地区別一覧");

class ConfirmationListsTest : public BenthicReportTest {
protected:
    // The checks in here do not stop the test; a sheet that was not saved comes back as nullptr,
    // so a caller asserts the result before it touches a cell. A message left by the run counts as
    // a failure even when the file was saved. lastPath is set before the workbook is reopened, so
    // it belongs to the latest sheet made here.
    std::unique_ptr<xlsx::Workbook> make(int16_t yosiki, int32_t id, const QString& sheet, const QString& name)
    {
        label = name;
        lastPath = run(yosiki, id, sheet);
        EXPECT_FALSE(lastPath.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        return lastPath.isEmpty() ? nullptr : reopen(lastPath, sheet);
    }
    // n species rows: the sample's, then copies of its last under the
    // numbers 1000 + index (出力順 and No), without marks of their own.
    void species(const QString& table, int n)
    {
        // The rows are read before the delete, since the table's own rows are the patterns for
        // what goes back in. With n below the sample's size only the first n return.
        auto rows = tableRows(table, U("出力順"));
        ASSERT_FALSE(rows.empty());
        exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table));
        for (int i = 0; i < n; ++i) {
            // The index stops at the last row read. With 5 rows in the table and n = 36, indexes 0
            // to 4 are the rows themselves and 5 to 35 are copies of row 4, numbered 1005 to 1035.
            std::map<QString, Value> row = rows[size_t(std::min<int>(i, int(rows.size()) - 1))];
            if (i >= int(rows.size())) {
                // Both numbers change together: 出力順 orders the row and ties marks to it, No is the
                // text printed in column A by which the cases find the row. The mark table is not
                // touched, so a new number has no marks there.
                row[U("出力順")] = Value(1000 + i);
                row[U("No")] = Value(QString::number(1000 + i));
            }
            insertRow(table, row);
        }
    }
    // n heading columns: the sample's first n, or copies of its last district
    // column (分類 1) under new 横出力順 numbers.
    void headings(const QString& table, int n)
    {
        auto rows = tableRows(table, U("横出力順"));
        ASSERT_FALSE(rows.empty());
        std::map<QString, Value> district;
        // The loop runs to the end on purpose, so the last 分類 1 column is the one kept as the
        // pattern.
        for (const auto& r : rows)
            if (vb::CLng(r.at(U("分類"))) == 1) district = r;
        ASSERT_FALSE(district.empty());
        exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table));
        for (int i = 0; i < n; ++i) {
            std::map<QString, Value> row = i < int(rows.size()) ? rows[size_t(i)] : district;
            // The sample's own columns are renumbered too, from 1 without gaps, so a copy cannot
            // share a 横出力順 with one of them. The other key columns of a copy stay those of its
            // pattern.
            row[U("横出力順")] = Value(i + 1);
            insertRow(table, row);
        }
    }
    QString lastPath;
};

TEST_F(ConfirmationListsTest, RiverListSpeciesHeadingsMarksAndBlocks)
{
    start(SampleEdition::River);
    const QString t = U("T_底生動物_確認状況一覧表_");
    const auto species0 = tableRows(t + U("1"), U("出力順"));
    const auto heads0 = tableRows(t + U("2"), U("横出力順"));
    ASSERT_FALSE(species0.empty()) << "the run writes the sample's species";
    ASSERT_FALSE(heads0.empty());
    // The sample must fit one page and one block, as the checks below use fixed places: species i
    // in row 6 + i and heading i in column 19 + i. The limit of 35 also makes the 36th species of
    // the later case a copy, so it carries the number 1035.
    ASSERT_LE(species0.size(), 35u);
    ASSERT_LE(heads0.size(), 21u);
    {
        auto wb = make(2, 202, kKakunin, U("sample"));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        std::map<int, long> rowOf;  // 出力順 → sheet row
        for (size_t i = 0; i < species0.size(); ++i) {
            const long r = 6 + long(i);
            rowOf[vb::CLng(species0[i].at(U("出力順")))] = r;
            EXPECT_EQ(ws->text(int(r), 15), vb::CStr(vb::Nz(species0[i].at(U("和名")), Value(QString())))) << i;
            EXPECT_EQ(ws->text(int(r), 1), vb::CStr(vb::Nz(species0[i].at(U("No")), Value(QString())))) << i;
        }
        // A class shown again only where it changes.
        for (size_t i = 1; i < species0.size(); ++i)
            if (species0[i].at(U("網名")) == species0[i - 1].at(U("網名"))) EXPECT_TRUE(ws->text(int(6 + i), 3).isEmpty()) << i;
        // The first species has no row above it to repeat, so its class must be printed. This also
        // keeps the check above from passing on a column that is blank throughout.
        EXPECT_FALSE(ws->text(6, 3).isEmpty());
        // Each heading's name in row 5 and its marks, in 横出力順; 移動中等 after them.
        std::map<std::tuple<int, int, int, int>, int> colOf;
        for (size_t i = 0; i < heads0.size(); ++i) {
            EXPECT_EQ(ws->text(5, int(19 + i)), vb::CStr(vb::Nz(heads0[i].at(U("名称")), Value(QString())))) << i;
            // Four columns identify a heading, and the mark rows carry the same four. The map
            // turns them into the sheet column where the mark is expected.
            colOf[{vb::CLng(heads0[i].at(U("分類"))), vb::CLng(heads0[i].at(U("コード"))), vb::CLng(heads0[i].at(U("調査回"))),
                   vb::CLng(heads0[i].at(U("調査地区")))}] = int(19 + i);
        }
        EXPECT_EQ(ws->text(4, 19), U("季節"));
        // Row 4 over the district-and-round columns: the district's number,
        // merged across its rounds.
        for (size_t i = 0; i < heads0.size(); ++i) {
            // Only 分類 2 columns carry a district number in row 4; the other kinds are passed over.
            if (vb::CLng(heads0[i].at(U("分類"))) != 2) continue;
            const int district = vb::CLng(heads0[i].at(U("調査地区")));
            // The run of neighbouring columns with the same district gives the expected merge. If
            // headings 3 and 4 share a district, last becomes 4 and the merge is row 4, columns 22
            // to 23; a district with one round gives a single cell.
            size_t last = i;
            while (last + 1 < heads0.size() && vb::CLng(heads0[last + 1].at(U("分類"))) == 2 &&
                   vb::CLng(heads0[last + 1].at(U("調査地区"))) == district)
                ++last;
            EXPECT_EQ(ws->mergeArea(4, int(19 + i)), (xlsx::CellRect{4, int(19 + i), 4, int(19 + last)})) << i;
            EXPECT_FALSE(ws->text(4, int(19 + i)).isEmpty()) << i;
            // Continue behind the run, so the inner columns of a merge are not taken for the start
            // of another one.
            i = last;
        }
        EXPECT_EQ(ws->text(4, int(19 + heads0.size())), U("移動中等"));
        int marks = 0;
        for (const auto& m : tableRows(t + U("3"), U("出力順"))) {
            const auto c = colOf.find({vb::CLng(m.at(U("分類"))), vb::CLng(m.at(U("コード"))), vb::CLng(m.at(U("調査回"))),
                                       vb::CLng(m.at(U("調査地区")))});
            // A mark whose key matches no heading would have no column to be printed in, so the
            // test stops there instead of reading through an end iterator.
            ASSERT_NE(c, colOf.end());
            // A mark row with 個体数 0 is still a row of the table but has to print as an empty cell;
            // a nonzero count prints the circle, not the number.
            EXPECT_EQ(ws->text(int(rowOf.at(vb::CLng(m.at(U("出力順"))))), c->second), vb::CLng(m.at(U("個体数"))) != 0 ? U("○") : U(""));
            ++marks;
        }
        // Without a row in the mark table the loop above would pass without comparing anything.
        EXPECT_GT(marks, 0);
        EXPECT_EQ(ws->text(2, 16), ReportLib.KihonData.河川名);
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AN$41"));
        expectPrintedPages(lastPath, 1);
    }

    // 35 species fill a page, a 36th opens page 2 at row 47; 21 headings keep
    // 移動中等 in AN, 22 move it to the second block (BG) behind a column break.
    struct Case {
        const char* name;
        int species, headings;
        // Pages run down the sheet and blocks run across it, so the printed pages are their
        // product: 36 species with 22 headings give 2 × 2 = 4.
        long pages, blocks;
    } cases[] = {{"35_species_21_headings", 35, 21, 1, 1}, {"36_species_22_headings", 36, 22, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        species(t + U("1"), c.species);
        headings(t + U("2"), c.headings);
        const QString lastNo = QString::number(1000 + c.species - 1);
        // exec() puts the project code in front of the given values, so the value here fills the
        // second placeholder. Only the last species gets the 3, which the search below then finds
        // by its No.
        exec(U("UPDATE [%1] SET 移動中等=3 WHERE 業務コード=? AND 出力順=?").arg(t + U("1")), {Value(1000 + c.species - 1)});
        auto wb = make(2, 202, kKakunin, U(c.name));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        // A block is 40 columns wide with headings from its 19th. 21 headings take columns 19 to
        // 39 and leave 40 free; 22 take 40 as well, so 移動中等 goes to 40 + 19 = 59.
        const int moving = c.headings == 21 ? 40 : 59;
        EXPECT_EQ(ws->text(4, moving), U("移動中等"));
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$%2").arg(c.blocks == 1 ? U("AN") : U("CB")).arg(41 * c.pages));
        if (c.pages == 2) {
            // A page is 41 rows, so the break is at row 42 and the first species row of page 2 is
            // 41 + 6 = 47.
            EXPECT_TRUE(ws->rowBreaks().count(42));
            EXPECT_EQ(ws->text(47, 1), U("1035"));
            EXPECT_FALSE(ws->text(47, 3).isEmpty()) << "a page's first row shows its class";
        }
        if (c.blocks == 2) {
            EXPECT_TRUE(ws->columnBreaks().count(41));
            // The name column 15 of the first block is 40 + 15 = 55 in the second.
            EXPECT_EQ(ws->text(6, 55), ws->text(6, 15)) << "the names repeated in the second block";
        }
        long movingRow = 0;
        // The row is searched for by its number over all pages, so this check does not depend on
        // where the page boundary falls; 0 means not found.
        for (long r = 6; r <= 41 * c.pages; ++r)
            if (ws->text(int(r), 1) == lastNo) movingRow = r;
        ASSERT_NE(movingRow, 0);
        EXPECT_EQ(ws->text(int(movingRow), moving), U("3"));
        EXPECT_TRUE(ws->text(int(movingRow - 1), moving).isEmpty()) << "移動中等 0 leaves the cell empty";
        expectPrintedPages(lastPath, int(c.pages * c.blocks));
    }

    // A cancel saves nothing; no species: the no-data text.
    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("cancel");
    // The zero timer fires only when events are next processed, so the flag goes up while run() is
    // at work and not before it starts.
    EXPECT_TRUE(run(2, 202, kKakunin).isEmpty()) << "a cancelled sheet is not saved";
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(t + U("1")));
    // make() also expects an empty message list, so a sheet without data must still be saved, and
    // without a message.
    auto wb = make(2, 202, kKakunin, U("no_data"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    EXPECT_TRUE(wb->sheet(1)->mergeArea(6, 2).isSingle());
}

// The same course as the river list on another layout: species from row 7, names in column 9,
// headings from column 11, pages of 38 rows and blocks of 22 columns.
TEST_F(ConfirmationListsTest, DamListBySeasonAndDistrict)
{
    start(SampleEdition::Dam);
    const QString t = U("T_底生動物_調査時期別調査地区別一覧_");
    const auto species0 = tableRows(t + U("1"), U("出力順"));
    const auto heads0 = tableRows(t + U("2"), U("横出力順"));
    ASSERT_FALSE(species0.empty()) << "the run writes the sample's species";
    // 32 species fill rows 7 to 38 and 12 headings fill columns 11 to 22, so up to these sizes the
    // plain offsets below hold.
    ASSERT_LE(species0.size(), 32u);
    ASSERT_LE(heads0.size(), 12u);
    {
        auto wb = make(2, 12, kJiki, U("sample"));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        std::map<int, long> rowOf;
        for (size_t i = 0; i < species0.size(); ++i) {
            rowOf[vb::CLng(species0[i].at(U("出力順")))] = long(7 + i);
            EXPECT_EQ(ws->text(int(7 + i), 9), vb::CStr(vb::Nz(species0[i].at(U("種名")), Value(QString())))) << i;
            EXPECT_EQ(ws->text(int(7 + i), 3), vb::CStr(vb::Nz(species0[i].at(U("網名")), Value(QString())))) << "on every row: " << i;
        }
        std::map<std::tuple<int, int, int, int>, int> colOf;
        // A heading's null district, season or area counts as 0 in the key, and a mark row must
        // hold 0 there to find its column.
        for (size_t i = 0; i < heads0.size(); ++i)
            colOf[{vb::CLng(heads0[i].at(U("分類"))), vb::CLng(vb::Nz(heads0[i].at(U("調査地区")), Value(0))),
                   vb::CLng(vb::Nz(heads0[i].at(U("季節コード")), Value(0))),
                   vb::CLng(vb::Nz(heads0[i].at(U("ダム湖環境エリア区分コード")), Value(0)))}] = int(11 + i);
        EXPECT_EQ(ws->text(4, 11), U("調査季節"));
        EXPECT_EQ(ws->mergeArea(4, 11).r2, 5) << "the kind over rows 4-5";
        int marks = 0;
        for (const auto& m : tableRows(t + U("3"), U("出力順"))) {
            const auto c = colOf.find({vb::CLng(m.at(U("分類"))), vb::CLng(m.at(U("調査地区"))), vb::CLng(m.at(U("季節コード"))),
                                       vb::CLng(m.at(U("ダム湖環境エリア区分コード")))});
            ASSERT_NE(c, colOf.end());
            // Unlike the river list, there is no count to look at: the row's presence alone makes
            // the mark.
            EXPECT_EQ(ws->text(int(rowOf.at(vb::CLng(m.at(U("出力順"))))), c->second), U("●"));
            ++marks;
        }
        EXPECT_GT(marks, 0);
        // The district-and-round columns: the area in row 4, the district in
        // row 5 (merged across its rounds), the season in row 6.
        for (size_t i = 0; i < heads0.size(); ++i) {
            if (vb::CLng(heads0[i].at(U("分類"))) != 2) continue;
            const int col = int(11 + i);
            // The area can be merged over several columns, and its text is held by the first cell
            // of the merge. Reading the column itself would give an empty text for the others.
            const xlsx::CellRect area = ws->mergeArea(4, col);
            EXPECT_FALSE(ws->text(4, area.c1).isEmpty()) << i;
            EXPECT_FALSE(ws->text(5, ws->mergeArea(5, col).c1).isEmpty()) << i;
            EXPECT_FALSE(ws->text(6, col).isEmpty()) << i;
        }
        // One short page: the empty rows deleted, a medium line under the last species.
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$V$38"));
        EXPECT_EQ(ws->text(int(7 + species0.size()), 1), U("")) << "nothing below the last species";
        // With 10 species the last one is in row 16, which has the line, and row 17 is empty.
        // Columns 1 and 22 are the two ends of the block.
        EXPECT_EQ(ws->borderAt(int(6 + species0.size()), 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
        EXPECT_EQ(ws->borderAt(int(6 + species0.size()), 22, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
        expectPrintedPages(lastPath, 1);
    }

    // The first case fills the page and the block exactly, the second goes one past both, which
    // gives four printed pages.
    struct Case {
        const char* name;
        int species, headings;
        long pages, blocks;
    } cases[] = {{"32_species_12_headings", 32, 12, 1, 1}, {"33_species_13_headings", 33, 13, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        species(t + U("1"), c.species);
        headings(t + U("2"), c.headings);
        auto wb = make(2, 12, kJiki, U(c.name));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$%2").arg(c.blocks == 1 ? U("V") : U("AR")).arg(38 * c.pages));
        if (c.pages == 2) {
            EXPECT_TRUE(ws->rowBreaks().count(39));
            // Index 32 is the 33rd species, alone on page 2 in row 38 + 7 = 45. The row under it
            // must therefore be empty.
            EXPECT_EQ(ws->text(45, 1), U("1032"));
            EXPECT_TRUE(ws->text(46, 1).isEmpty());
        } else {
            EXPECT_FALSE(ws->text(38, 1).isEmpty());
        }
        if (c.blocks == 2) {
            EXPECT_TRUE(ws->columnBreaks().count(23));
            // Column 9 of the first block is 22 + 9 = 31 in the second, and the first heading
            // column 11 becomes 33.
            EXPECT_EQ(ws->text(7, 31), ws->text(7, 9)) << "the names repeated in the second block";
            EXPECT_FALSE(ws->text(6, 33).isEmpty()) << "the 13th heading in AG";
        }
        expectPrintedPages(lastPath, int(c.pages * c.blocks));
    }

    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(t + U("1")));
    auto wb = make(2, 12, kJiki, U("no_data"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    // The dam's name in the page head does not depend on the species rows and is printed without
    // them too.
    EXPECT_EQ(wb->sheet(1)->text(2, 15), ReportLib.KihonData.ダム名);
}

}  // namespace confirmation_lists_test
}  // namespace fendle::test
