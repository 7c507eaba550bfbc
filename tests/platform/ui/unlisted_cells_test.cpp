// Codes a grid's combo cells do not offer, kept under the row's stored key
// (a hidden cell) and the column: what a save takes for each cell, and what
// drops a kept code (a choice, also of the entry the cell shows, a paste,
// also of the text it shows, Delete in the cell) or moves it (rows deleted
// above, a save that renumbers the rows); and a cell that keeps a code holds
// data for the grid's row tests and row counts.

#include "platform/ui/UnlistedCells.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace fendle;

namespace {

constexpr int kCellWeather = 1, kCellWind = 2, kCellKey = 3;

struct UnlistedCellsGrid {
    SpreadGrid grid;
    bool loading = false;
    int changes = 0;
    int deleteKeeps = 0;  // the row whose cells Delete does not empty
    UnlistedCells* cells = nullptr;
    // watchDelete: the keeper is left Delete (Watch); else its form handles
    // Delete itself and never calls Watch.
    explicit UnlistedCellsGrid(bool watchDelete = true)
    {
        grid.SetMaxCols(3);
        grid.SetMaxRows(4);
        for (int c : {kCellWeather, kCellWind}) {
            grid.SetRow(-1);
            grid.SetCol(c);
            grid.SetCellType(CellTypeComboBox);
            grid.SetTypeComboBoxList(QStringLiteral("晴れ\t曇り\t雨"));
        }
        grid.SetRow(-1);
        grid.SetCol(kCellKey);
        grid.SetColHidden(true);
        // Rows 1-3 are stored as 11, 12, 13; row 4 is the spare row.
        for (int r = 1; r <= 3; ++r) grid.SetText(kCellKey, r, QString::number(10 + r));
        cells = new UnlistedCells(&grid, {kCellWeather, kCellWind}, [this](int row) { return grid.GetText(kCellKey, row).toLongLong(); },
                                  [this] { return loading; });
        if (watchDelete) cells->Watch([this](int, int row) { return row != deleteKeeps; });
        QObject::connect(&grid, &SpreadGrid::Change, &grid, [this](int, int) { ++changes; });
        grid.resize(400, 200);
        grid.show();
    }
    void choose(int col, int row, int sel)
    {
        grid.SetRow(row);
        grid.SetCol(col);
        grid.SetTypeComboBoxCurSel(sel);
    }
    // Opens the cell's drop-down and picks entry sel, as a click does.
    void pick(int col, int row, int sel)
    {
        grid.SetActiveCell(col, row);
        grid.SetEditMode(true);
        QComboBox* list = nullptr;
        for (QComboBox* c : grid.viewport()->findChildren<QComboBox*>())
            if (c->isVisible()) list = c;
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(sel);
        Q_EMIT list->activated(sel);
        QApplication::processEvents();
    }
};

TEST(UnlistedCells, ACellShowingNoChoiceSavesItsKeptCodeAndAChosenOneItsChoice)
{
    UnlistedCellsGrid g;
    g.loading = true;
    g.choose(kCellWeather, 2, 1);
    g.cells->Keep(1, kCellWeather, 77);   // no choice: kept
    g.cells->Keep(2, kCellWeather, 88);   // a choice shown: not kept
    g.cells->Keep(3, kCellWeather, -1);   // nothing stored
    g.cells->Keep(4, kCellWeather, 99);   // the spare row names no stored row
    g.cells->Keep(1, kCellWind, 0, 0);    // the form's none
    g.loading = false;
    EXPECT_TRUE(g.cells->Holds(1, kCellWeather));
    EXPECT_FALSE(g.cells->Holds(1, kCellWind));
    EXPECT_EQ(g.cells->Code(1, kCellWeather, -1), 77);
    EXPECT_EQ(g.cells->Code(2, kCellWeather, 2), 2);
    EXPECT_EQ(g.cells->Code(3, kCellWeather, -1), -1);
    EXPECT_EQ(g.cells->Code(4, kCellWeather, -1), -1);
    EXPECT_EQ(g.cells->Code(1, kCellWind, 0), 0);
    EXPECT_EQ(g.changes, 0);
    // A required check takes the cell as given while it shows no choice; a
    // choice shown there (by the form itself) is what gives it then.
    EXPECT_TRUE(g.cells->Keeps(1, kCellWeather));
    EXPECT_FALSE(g.cells->Keeps(2, kCellWeather));
    g.loading = true;
    g.choose(kCellWeather, 1, 0);
    g.loading = false;
    EXPECT_TRUE(g.cells->Holds(1, kCellWeather));
    EXPECT_FALSE(g.cells->Keeps(1, kCellWeather));
}

TEST(UnlistedCells, AChoiceAPasteOrDeleteInTheCellDropsItsCodeAndNoOtherCellsCode)
{
    const struct {
        const char* name;
        std::function<void(UnlistedCellsGrid&)> act;
        int changes;
    } cases[] = {
        {"choice", [](UnlistedCellsGrid& g) { fendle::test::ChooseCell(&g.grid, kCellWeather, 2, 0); }, 1},
        {"paste",
         [](UnlistedCellsGrid& g) {
             g.grid.SetActiveCell(kCellWeather, 2);
             g.grid.PasteText(kCellWeather, 2, QStringLiteral("雨"));
         },
         1},
        {"Delete", [](UnlistedCellsGrid& g) { fendle::test::ClearCell(&g.grid, kCellWeather, 2); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UnlistedCellsGrid g;
        g.loading = true;
        for (int r = 1; r <= 3; ++r)
            for (int col : {kCellWeather, kCellWind}) g.cells->Keep(r, col, 70 + r);
        g.loading = false;
        c.act(g);
        EXPECT_EQ(g.changes, c.changes);
        EXPECT_FALSE(g.cells->Holds(2, kCellWeather));
        EXPECT_NE(g.cells->Code(2, kCellWeather, -1), 72);
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.cells->Code(r, kCellWind, -1), 70 + r) << r;
        EXPECT_EQ(g.cells->Code(1, kCellWeather, -1), 71);
        EXPECT_EQ(g.cells->Code(3, kCellWeather, -1), 73);
    }
}

// A stored value the cell shows as one of its entries (a stored 0 shown as
// the first entry) is kept until the cell is changed, whatever it is changed
// to: a pick of the entry it shows, or a paste of the text it shows, changes
// nothing in the grid, yet it is the user's entry and the cell reports a
// change (one, also where the grid reports the paste's change itself). So is
// a pick in a cell that shows no choice, and a paste of the empty text a cell
// keeping an unlisted code shows. The keeper watches for these itself: a
// form that handles Delete on its own and never calls Watch gets the same.
TEST(UnlistedCells, APickOrAPasteDropsTheKeptCodeAlsoOfTheEntryTheCellShows)
{
    const struct {
        const char* name;
        int shown;            // the choice the cell shows while it keeps the code
        int picked;           // the choice it shows after
        const char* pasted;   // given by a paste of this text, else picked in the drop-down
    } cases[] = {{"shown entry picked again", 0, 0, nullptr},
                 {"shown entry, another picked", 0, 2, nullptr},
                 {"no choice, an entry picked", -1, 1, nullptr},
                 {"shown entry pasted", 0, 0, "晴れ"},
                 {"shown entry, another pasted", 0, 2, "雨"},
                 {"no choice, the empty text pasted", -1, -1, "\r\n"}};
    int worked = 0;
    for (const bool watched : {true, false})
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << (watched ? "" : ", Delete left to the form"));
        UnlistedCellsGrid g(watched);
        g.loading = true;
        g.choose(kCellWeather, 2, c.shown);
        if (c.shown >= 0) g.cells->KeepShown(2, kCellWeather, 0);
        else g.cells->Keep(2, kCellWeather, 0);
        g.cells->Keep(3, kCellWeather, 73);
        g.loading = false;
        EXPECT_TRUE(g.cells->Keeps(2, kCellWeather));
        EXPECT_EQ(g.cells->Code(2, kCellWeather, 10 + c.shown), 0);
        if (c.pasted) {
            int pasted = 0;
            QObject::connect(&g.grid, &SpreadGrid::Pasted, &g.grid, [&pasted](int col, int row) {
                EXPECT_EQ(col, kCellWeather);
                EXPECT_EQ(row, 2);
                ++pasted;
            });
            g.grid.SetActiveCell(kCellWeather, 2);
            g.grid.PasteText(kCellWeather, 2, QString::fromUtf8(c.pasted));
            EXPECT_EQ(pasted, 1);
        } else {
            g.pick(kCellWeather, 2, c.picked);
        }
        EXPECT_EQ(g.changes, 1);
        EXPECT_FALSE(g.cells->Holds(2, kCellWeather));
        EXPECT_EQ(g.grid.ComboCurSelAt(kCellWeather, 2), c.picked);
        EXPECT_EQ(g.cells->Code(2, kCellWeather, 10 + c.picked), 10 + c.picked);
        EXPECT_EQ(g.cells->Code(3, kCellWeather, -1), 73);
        ++worked;
    }
    EXPECT_EQ(worked, 12);
}

TEST(UnlistedCells, DeleteDropsAKeptCodeOnlyWhereTheOwnerLetsDeleteEmptyTheCell)
{
    UnlistedCellsGrid g;
    g.deleteKeeps = 2;
    g.loading = true;
    g.cells->Keep(1, kCellWeather, 71);
    g.cells->Keep(2, kCellWeather, 72);
    g.loading = false;
    fendle::test::ClearCell(&g.grid, kCellWeather, 2);
    EXPECT_EQ(g.changes, 0);
    EXPECT_EQ(g.cells->Code(2, kCellWeather, -1), 72);
    fendle::test::ClearCell(&g.grid, kCellWeather, 1);
    EXPECT_EQ(g.changes, 1);
    EXPECT_EQ(g.cells->Code(1, kCellWeather, -1), -1);
}

TEST(UnlistedCells, DeleteInACellWithNothingKeptAndChangesWhileLoadingLeaveTheCodes)
{
    UnlistedCellsGrid g;
    g.loading = true;
    g.cells->Keep(1, kCellWeather, 71);
    g.choose(kCellWeather, 1, 0);
    Q_EMIT g.grid.Change(kCellWeather, 1);  // the form filling its grid
    g.choose(kCellWeather, 1, -1);
    g.loading = false;
    EXPECT_EQ(g.cells->Code(1, kCellWeather, -1), 71);
    const int before = g.changes;
    fendle::test::ClearCell(&g.grid, kCellWeather, 3);
    EXPECT_EQ(g.changes, before);  // nothing to drop: no change reported
    EXPECT_EQ(g.cells->Code(1, kCellWeather, -1), 71);
}

TEST(UnlistedCells, CodesFollowTheirStoredRowsWhenRowsMoveAndWhenASaveRenumbersThem)
{
    UnlistedCellsGrid g;
    g.loading = true;
    g.cells->Keep(2, kCellWeather, 72);
    g.cells->Keep(3, kCellWind, 73);
    g.grid.SetRow(1);
    g.grid.SetRow2(1);
    g.grid.SetAction(ActionDeleteRow);  // stored 12 and 13 move up to rows 1 and 2
    g.loading = false;
    EXPECT_EQ(g.cells->Code(1, kCellWeather, -1), 72);
    EXPECT_EQ(g.cells->Code(2, kCellWind, -1), 73);
    EXPECT_EQ(g.cells->Code(2, kCellWeather, -1), -1);
    // The save numbers them 1 and 2 and drops row 11's key, which no row names.
    g.cells->Rekey({{12, 1}, {13, 2}});
    g.grid.SetText(kCellKey, 1, QStringLiteral("1"));
    g.grid.SetText(kCellKey, 2, QStringLiteral("2"));
    EXPECT_EQ(g.cells->Code(1, kCellWeather, -1), 72);
    EXPECT_EQ(g.cells->Code(2, kCellWind, -1), 73);
    // A key renumbered onto another's old number takes its code, not the old one's.
    g.cells->Rekey({{1, 2}, {2, 1}});
    EXPECT_EQ(g.cells->Code(2, kCellWeather, -1), 72);
    EXPECT_EQ(g.cells->Code(1, kCellWind, -1), 73);
    EXPECT_EQ(g.cells->Code(1, kCellWeather, -1), -1);
}

// A grid of cols columns and rows rows whose column 2 is a combo cell, and
// whose first keyed rows are stored as 10 + the row (their item data).
void setUpKeyedGrid(SpreadGrid& grid, int cols, int rows, int keyed)
{
    grid.SetMaxCols(cols);
    grid.SetMaxRows(rows);
    grid.SetRow(-1);
    grid.SetCol(2);
    grid.SetCellType(CellTypeComboBox);
    grid.SetTypeComboBoxList(QStringLiteral("晴れ\t曇り\t雨"));
    for (int r = 1; r <= keyed; ++r) grid.SetRowItemData(r, 10 + r);
}

// A cell that keeps a code holds data though it shows nothing: its row counts
// for the grid's row tests and row counts, and stops counting once the code
// is dropped. Here the rows' keys are their item data, so a row of nothing
// but a kept code has no text at all.
TEST(UnlistedCells, ACellThatKeepsACodeHoldsDataForTheGridsRowTestsAndCounts)
{
    SpreadGrid grid;
    setUpKeyedGrid(grid, 3, 5, 4);
    grid.SetText(1, 1, QStringLiteral("一"));
    grid.SetText(3, 2, QStringLiteral("二"));
    bool loading = true;
    auto* cells = new UnlistedCells(&grid, {2}, [&grid](int row) { return static_cast<int64_t>(grid.RowItemData(row)); }, [&loading] { return loading; });
    cells->Watch();
    EXPECT_EQ(grid.DataRowCnt(), 2);
    cells->Keep(3, 2, 77);  // row 3 holds nothing but the kept code
    cells->Keep(4, 2, 78);  // and so does row 4, the last
    cells->Keep(5, 2, 79);  // the spare row names no stored row: nothing kept
    loading = false;
    EXPECT_TRUE(grid.CellHasData(2, 3));
    EXPECT_FALSE(grid.CellHasData(1, 3));
    EXPECT_FALSE(grid.CellHasData(2, 5));
    EXPECT_TRUE(grid.RowHasData(3));
    EXPECT_TRUE(grid.RowHasData(4));
    EXPECT_FALSE(grid.RowHasData(5));
    EXPECT_EQ(grid.DataRowCnt(), 4);
    EXPECT_EQ(grid.DataColCnt(), 3);
    // A choice in the last row's cell is data of its own; Delete there empties the
    // cell and drops the code: the row holds nothing.
    fendle::test::ChooseCell(&grid, 2, 4, 1);
    EXPECT_FALSE(cells->Holds(4, 2));
    EXPECT_TRUE(grid.RowHasData(4));
    grid.SetRow(4);
    grid.SetCol(2);
    grid.SetTypeComboBoxCurSel(-1);
    Q_EMIT grid.Change(2, 4);
    EXPECT_FALSE(grid.RowHasData(4));
    EXPECT_EQ(grid.DataRowCnt(), 3);
    // The keeper's rows move with their keys.
    grid.SetRow(1);
    grid.SetRow2(1);
    grid.SetAction(ActionDeleteRow);
    EXPECT_TRUE(grid.RowHasData(2));  // stored 13, now row 2
    EXPECT_FALSE(grid.RowHasData(3));
    EXPECT_EQ(grid.DataRowCnt(), 2);
    cells->Clear();
    EXPECT_EQ(grid.DataRowCnt(), 1);
}

// A code kept as the stand-in of a stored Null is written back as kept and
// is no data: a row of nothing but such cells holds nothing, while a kept
// code beside it makes the row count.
TEST(UnlistedCells, AKeptNullIsWrittenBackAndIsNoData)
{
    SpreadGrid grid;
    setUpKeyedGrid(grid, 2, 3, 2);
    bool loading = true;
    auto* cells = new UnlistedCells(&grid, {}, [&grid](int row) { return static_cast<int64_t>(grid.RowItemData(row)); }, [&loading] { return loading; });
    cells->Watch();
    cells->KeepNull(1, 1, 0);
    cells->KeepNull(1, 2, -1);
    cells->KeepNull(2, 1, 0);
    cells->Keep(2, 2, 77);
    loading = false;
    EXPECT_TRUE(cells->Keeps(1, 2));
    EXPECT_EQ(cells->Code(1, 2, 0), -1);
    EXPECT_EQ(cells->Code(1, 1, 5), 0);
    EXPECT_FALSE(grid.CellHasData(2, 1));
    EXPECT_FALSE(grid.RowHasData(1));
    EXPECT_TRUE(grid.RowHasData(2));
    EXPECT_EQ(grid.DataRowCnt(), 2);
    // The code beside the Null dropped, the second row holds nothing either.
    cells->Drop(2, 2);
    EXPECT_FALSE(grid.RowHasData(2));
    EXPECT_EQ(grid.DataRowCnt(), 0);
}

}  // namespace
