// Tab never stops in a hidden or locked column, on the real display: every
// window the stage menus of the sample survey's projects open in each
// edition, framed and in front, on each of its tab pages. In every entry
// grid, from each cell of its first row that a person types or chooses in
// (found from the grid's own flags: a column shown and of some width, a
// cell neither locked nor static nor a button; TabStops.h), a real Tab is
// pressed: the grid's current cell is the next such cell of the row (or
// the first of the next row), never one of a hidden column, of no width,
// locked or static; past the grid's last such cell the focus leaves the
// grid. Then a digit typed after a Tab over a hidden or locked column goes
// into a cell in view that takes it (a key after Tab is never lost in a
// hidden cell). The grids and
// columns worked are printed; a walk that works fewer windows than it did
// when this was written fails.

#include "display/RealInput.h"
#include "display/StageFixture.h"
#include "display/TabStops.h"
#include "display/WindowChecks.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <iostream>
#include <set>

namespace fendle::test {
namespace {

class GridTabStageTest : public StageTest {
protected:
    void work(QWidget* w, const QString& name, const QString& where)
    {
        for (const auto& [place, g] : EntryGrids(w)) {
            if (!g->isVisible() || !g->isEnabled() || g->MaxRows() < 1) continue;
            bool hasHiddenOrLocked = false;
            for (int c = 1; c <= g->MaxCols(); ++c) hasHiddenOrLocked = hasHiddenOrLocked || !CellTakesEntry(g, c, 1);
            for (int c = 1; c <= g->MaxCols(); ++c) {
                if (!CellTakesEntry(g, c, 1)) continue;
                const auto next = EntryCellAfter(g, c, 1);
                g->SetActiveCell(c, 1);
                if (!FocusInto(g) || QApplication::focusWidget() != g) {
                    findings_ << QStringLiteral("%1 %2%3 column %4: the focus could not be given to it").arg(name, where, g->objectName()).arg(c);
                    continue;
                }
                if (!input_.press(xstage::Key::Tab)) {
                    findings_ << QStringLiteral("%1 %2%3 column %4: the Tab never came back").arg(name, where, g->objectName()).arg(c);
                    continue;
                }
                QApplication::processEvents();
                ++tabs_;
                const QString from = QStringLiteral("%1 %2%3 column %4 (%5)").arg(name, where, g->objectName()).arg(c).arg(GridColumnHeading(g, c));
                const bool inGrid = QApplication::focusWidget() == g || g->isAncestorOf(QApplication::focusWidget());
                if (!next) {
                    if (inGrid) findings_ << from + QStringLiteral(": Tab from the last cell stays in the grid at column %1 row %2").arg(g->ActiveCol()).arg(g->ActiveRow());
                    continue;
                }
                if (!inGrid) {
                    findings_ << from + QStringLiteral(": Tab left the grid, column %1 row %2 takes an entry").arg(next->first).arg(next->second);
                    continue;
                }
                const int col = g->ActiveCol(), row = g->ActiveRow();
                if (!CellTakesEntry(g, col, row))
                    findings_ << from + QStringLiteral(": Tab stops in column %1 (%2), %3").arg(col).arg(GridColumnHeading(g, col), g->IsColHidden(col) ? QStringLiteral("hidden") : QStringLiteral("locked or static"));
                else if (std::make_pair(col, row) != *next)
                    findings_ << from + QStringLiteral(": Tab goes to column %1 row %2, the next cell that takes an entry is column %3 row %4")
                                            .arg(col).arg(row).arg(next->first).arg(next->second);
                if (hasHiddenOrLocked) grids_.insert(name + u' ' + g->objectName());
                windows_.insert(name);
            }
            // A key after Tab lands in the cell in view Tab made current.
            for (int c = 1; c <= g->MaxCols(); ++c) {
                if (!CellTakesEntry(g, c, 1)) continue;
                const auto next = EntryCellAfter(g, c, 1);
                if (!next || !hasHiddenOrLocked || next->first == c + 1) continue;
                const int type = g->CellTypeAt(next->first, next->second);
                if (type != CellTypeEdit && type != CellTypeInteger && type != CellTypeFloat) continue;
                if (g->MultiLineAt(next->first, next->second)) continue;
                g->SetActiveCell(c, 1);
                if (!FocusInto(g) || !input_.press(xstage::Key::Tab) || !input_.press(xstage::Key::Digit7)) continue;
                // in a cell that takes it (a form may send the entry on to its spare row)
                const bool typed = g->EditMode() && CellTakesEntry(g, g->ActiveCol(), g->ActiveRow()) && g->GetText(g->ActiveCol(), g->ActiveRow()).endsWith(u'7');
                if (!typed)
                    findings_ << QStringLiteral("%1 %2%3: 7 typed after Tab from column %4 (the next cell column %5 row %6) is lost: the grid is at column %7 row %8, %9, which holds 「%10」")
                                     .arg(name, where, g->objectName())
                                     .arg(c)
                                     .arg(next->first)
                                     .arg(next->second)
                                     .arg(g->ActiveCol())
                                     .arg(g->ActiveRow())
                                     .arg(g->EditMode() ? QStringLiteral("typed into") : QStringLiteral("not typed into"))
                                     .arg(g->GetText(g->ActiveCol(), g->ActiveRow()));
                input_.press(xstage::Key::Backspace);
                g->SetEditMode(false);
                ++keyed_;
                break;
            }
        }
    }

    RealInput input_;
    QStringList findings_;
    std::set<QString> windows_, grids_;
    int tabs_ = 0, keyed_ = 0;
};

TEST_P(GridTabStageTest, TabNeverStopsInAHiddenOrLockedColumnOfAnyGrid)
{
    ScriptedMessages boxes;
    ForEachStageWindowInFront(db->survey(), dam(), [&](const QString& name, QWidget* w) {
        LookAtEveryTabPage(w, [&](const QString& where) { work(w, name, where); });
    });
    EXPECT_TRUE(findings_.isEmpty()) << findings_.join(u'\n').toStdString();
    // When this was written: river 679 Tabs in 65 windows and 47 keys after Tab, dam 680 in 70 and 49,
    // some 70 grids with a hidden or locked column in each edition.
    EXPECT_GE(windows_.size(), 60u);
    EXPECT_GE(grids_.size(), 60u);
    EXPECT_GE(keyed_, 40);
    QStringList names(grids_.begin(), grids_.end());
    std::cout << "Tab in grids (" << (dam() ? "dam" : "river") << "): " << tabs_ << " Tabs in " << windows_.size() << " windows, " << keyed_
              << " keys after Tab; grids with hidden or locked columns: " << names.join(u' ').toStdString() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Editions, GridTabStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
