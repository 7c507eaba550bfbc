// Every window the stage menus of the sample survey open with a unit list:
// each unit of the list shown in turn, as a person clicks through them, and
// once more: a list column (a drop-down in every row) keeps the width it had
// for the first unit, since it shows its whole list; any other column never
// narrows for the next unit (it grows for a longer text, once), and on the
// second round through the units no column moves at all. 昆虫採集方法's
// 採集方法 was 150 px wide for one round and 127 px for another, every column
// right of it moving under the pointer as a person went back and forth.

#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QHeaderView>

#include <map>

namespace fendle::test {
namespace {

class ColumnWidthsTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
};

// A column of the window's entry grids in view: its width, and whether it
// is a list in every row.
struct ColumnSeen {
    int width = 0;
    bool list = false;
};
std::map<QString, ColumnSeen> Columns(QWidget* w)
{
    std::map<QString, ColumnSeen> out;
    for (const auto& [place, g] : EntryGrids(w)) {
        ShowTabPage(w, place.tab);
        for (int c = 1; c <= g->MaxCols(); ++c) {
            if (g->IsColHidden(c)) continue;
            bool list = g->MaxRows() > 0;
            for (int r = 1; r <= g->MaxRows() && list; ++r) list = g->CellTypeAt(c, r) == CellTypeComboBox;
            out[QStringLiteral("%1 column %2 (%3)").arg(g->objectName()).arg(c).arg(GridColumnHeading(g, c))] = {g->columnWidth(c - 1), list};
        }
    }
    return out;
}

TEST_P(ColumnWidthsTest, TheEntryGridsKeepTheirColumnWidthsFromUnitToUnit)
{
    ScriptedMessages boxes;
    QStringList moved;
    int windows = 0, lists = 0;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        WalkedWindow o = open();
        if (!WalkedWindowOpened(name, o)) return;
        SpreadGrid* units = UnitList(o.window);
        if (units && units->MaxRows() >= 2) {
            ++windows;
            ShowUnit(o.window, 1);
            const std::map<QString, ColumnSeen> first = Columns(o.window);
            std::map<QString, ColumnSeen> last = first;
            for (const auto& [column, seen] : first) lists += seen.list ? 1 : 0;
            for (int u = 2; u <= units->MaxRows(); ++u) {
                ShowUnit(o.window, u);
                const std::map<QString, ColumnSeen> now = Columns(o.window);
                for (const auto& [column, seen] : now) {
                    const auto was = last.find(column);
                    const auto at1 = first.find(column);
                    if (at1 != first.end() && at1->second.list && seen.list && seen.width != at1->second.width)
                        moved << QStringLiteral("%1 %2 (a list): %3 px for unit 1, %4 px for unit %5").arg(name, column).arg(at1->second.width).arg(seen.width).arg(u);
                    if (was != last.end() && seen.width < was->second.width)
                        moved << QStringLiteral("%1 %2: %3 px for unit %4, %5 px for unit %6").arg(name, column).arg(was->second.width).arg(u - 1).arg(seen.width).arg(u);
                }
                last = now;
            }
            // Back and forth once more: nothing moves.
            std::map<QString, ColumnSeen> settled = last;
            for (int u = 1; u <= units->MaxRows(); ++u) {
                ShowUnit(o.window, u);
                for (const auto& [column, seen] : Columns(o.window)) {
                    const auto was = settled.find(column);
                    if (was != settled.end() && seen.width != was->second.width)
                        moved << QStringLiteral("%1 %2: %3 px, then %4 px for unit %5 shown again").arg(name, column).arg(was->second.width).arg(seen.width).arg(u);
                    settled[column] = seen;
                }
            }
        }
        CloseWalked(o);
    });
    EXPECT_GT(windows, 10);
    EXPECT_GT(lists, 10) << "list columns looked at";
    moved.removeDuplicates();
    EXPECT_TRUE(moved.isEmpty()) << "columns that move with the unit shown:\n  " << moved.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, ColumnWidthsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
