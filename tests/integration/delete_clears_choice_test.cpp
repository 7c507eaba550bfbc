// The Delete key on the drop-down lists of every data form the stage menus
// of the sample survey open, in both editions: it empties exactly the lists
// whose form clears them on Delete, and leaves every other list as it was.
// Each list is tried with two Delete keys: the main block's, with the text
// "\x7f" the X server gives it (a drop-down takes a key with text for its
// keyboard search), and the one QTest makes, without text (as the keypad's).
// Every list of a form is given a choice and every box ticked first (so that
// the lists a choice or a box opens are open too), then, from the last list
// back, each list with a choice gets the Delete keys (the choice given back
// between them); a list still closed is tried with the last entries chosen,
// then on the next unit of the form's unit list, each time in the window
// opened afresh, until an attempt makes no list usable that was not tried
// and the lists the table names for the window are all tried.
// The lists that emptied are compared with the table of the lists each form
// empties (support/ClearedChoices.h, which the real-key sweep of the window
// stage holds the forms to as well), both ways and for each
// key, so a list that stopped emptying and a list that started to both fail,
// as does a listed list the walk could not try.

#include "SampleWindowWalk.h"
#include "support/ClearedChoices.h"
#include "support/GridTyping.h"
#include "support/ScriptedMessages.h"
#include "support/X11Keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace fendle::test {
namespace {

// The drop-down lists of a window, outside its grids, in the order built.
QList<QComboBox*> dropDownLists(QWidget* w)
{
    QList<QComboBox*> lists;
    for (QComboBox* c : w->findChildren<QComboBox*>()) {
        bool inGrid = false;
        for (QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget())
            if (qobject_cast<SpreadGrid*>(p)) inGrid = true;
        if (!inGrid) lists << c;
    }
    return lists;
}

bool usable(const QComboBox* c) { return c->isVisible() && c->isEnabled() && c->count() > 0; }

// The units of a unit list tried at most, after the unit a window opens on.
constexpr int kMaxUnitsTried = 12;

class DeleteKeyTest : public SampleWindowWalk {};

// The Delete keys a sweep sends: the main block's as the X server delivers
// it, and the one QTest makes by itself (no text).
enum class DeleteKey { X11Main, QTestMade };
const DeleteKey kDeleteKeys[] = {DeleteKey::X11Main, DeleteKey::QTestMade};
const char* DeleteKeyName(DeleteKey k) { return k == DeleteKey::X11Main ? "Delete with its X11 text" : "Delete without text"; }

void PressDelete(QWidget* w, DeleteKey k)
{
    if (k == DeleteKey::X11Main) X11KeyClick(w, X11Key::Delete);
    else QTest::keyClick(w, Qt::Key_Delete);
    QApplication::processEvents();
}

// The lists or cells each key emptied and kept, compared with expected both ways.
struct DeleteResults {
    std::map<DeleteKey, std::set<QString>> emptied, kept;
    bool tried(DeleteKey k, const QString& e) const
    {
        return (emptied.count(k) && emptied.at(k).count(e)) || (kept.count(k) && kept.at(k).count(e));
    }
    void check(const std::set<QString>& expected) const
    {
        for (DeleteKey k : kDeleteKeys) {
            SCOPED_TRACE(DeleteKeyName(k));
            const std::set<QString> none;
            const std::set<QString>& e = emptied.count(k) ? emptied.at(k) : none;
            const std::set<QString>& kk = kept.count(k) ? kept.at(k) : none;
            for (const QString& x : expected) EXPECT_TRUE(e.count(x)) << (kk.count(x) ? "not emptied: " : "not tried: ") << x.toStdString();
            for (const QString& x : e) EXPECT_TRUE(expected.count(x)) << "emptied, not in the table: " << x.toStdString();
        }
    }
};

TEST_P(DeleteKeyTest, TheDeleteKeyEmptiesTheListsItShouldAndNoOthers)
{
    ScriptedMessages boxes;
    const std::set<QString> expected = ListsEmptiedOnDelete(dam());
    DeleteResults results;
    walk([&](const QString& name, const std::function<WalkedWindow()>& open) {
        if (SharedSheetNames().count(name)) return;
        SCOPED_TRACE(name.toStdString());
        // The window opened afresh on each unit of its unit list in turn, as
        // long as some of its lists are still closed (a list a unit's kind
        // opens: the lake position of a lake spot).
        std::set<QString> names, tried;
        for (int attempt = 0; attempt <= 2 * kMaxUnitsTried + 1; ++attempt) {
            const int unit = attempt / 2;
            const bool lastEntries = attempt % 2 == 1;  // the last entry of each list, else the second
            WalkedWindow o = open();
            if (!o.window) {
                CloseWalked(o);
                return;
            }
            SpreadGrid* units = UnitList(o.window);
            if (unit > 0 && (!units || unit > units->DataRowCnt())) {
                CloseWalked(o);
                break;
            }
            ShowUnit(o.window, unit);
            o.window->activateWindow();
            const QList<QComboBox*> lists = dropDownLists(o.window);
            for (QComboBox* c : lists) names.insert(c->objectName());
            // A choice in every list and every box ticked, as a surveyor fills
            // the form; then a choice in the lists a box opened.
            const auto pickOf = [&](const QComboBox* c) { return lastEntries ? c->count() - 1 : std::min(1, c->count() - 1); };
            const auto choose = [&](QComboBox* c, int pick) {
                c->setFocus();
                c->setCurrentIndex(pick);
                Q_EMIT c->activated(pick);
                QApplication::processEvents();
            };
            for (QComboBox* c : lists)
                if (usable(c)) choose(c, pickOf(c));
            for (QCheckBox* b : o.window->findChildren<QCheckBox*>())
                if (b->isVisible() && b->isEnabled() && !b->isChecked()) b->click();
            for (QComboBox* c : lists)
                if (usable(c) && c->currentIndex() < 0) choose(c, pickOf(c));
            // The Delete keys in each list not tried yet that has a choice, from the last back.
            const size_t triedBefore = tried.size();
            for (auto it = lists.rbegin(); it != lists.rend(); ++it) {
                QComboBox* c = *it;
                if (tried.count(c->objectName()) || !usable(c) || c->currentIndex() < 0) continue;
                EXPECT_FALSE(c->objectName().isEmpty()) << "a list without a name";
                tried.insert(c->objectName());
                const int choice = c->currentIndex();
                for (DeleteKey k : kDeleteKeys) {
                    if (c->currentIndex() < 0) choose(c, choice);  // the choice given back after the other key emptied it
                    c->setFocus();
                    PressDelete(c, k);
                    (c->currentIndex() == -1 ? results.emptied : results.kept)[k].insert(name + u' ' + c->objectName());
                }
            }
            CloseWalked(o);
            if (tried.size() == names.size()) break;
            // An attempt that reached no list untried ends the tries once the
            // window's lists of the table are all tried (a unit of another
            // kind further down the unit list may open a listed list).
            const bool listedLeft = std::any_of(expected.begin(), expected.end(), [&](const QString& e) {
                return e.startsWith(name + u' ') && !tried.count(e.mid(name.size() + 1));
            });
            if (tried.size() == triedBefore && !listedLeft) break;
        }
    });
    results.check(expected);
}

// The list cells of the forms' entry grids (kClearedCells): on the first row
// of every entry grid each list cell is given a choice from the left, then
// gets the Delete key from the right; the cells that emptied are compared
// with the table both ways, for each of the two Delete keys.
TEST_P(DeleteKeyTest, TheDeleteKeyEmptiesTheListCellsItShouldAndNoOthers)
{
    ScriptedMessages boxes;
    const std::set<QString> expected = CellsEmptiedOnDelete(dam());
    DeleteResults results;
    walk([&](const QString& name, const std::function<WalkedWindow()>& open) {
        if (SharedSheetNames().count(name)) return;
        SCOPED_TRACE(name.toStdString());
        WalkedWindow o = open();
        if (!o.window) {
            CloseWalked(o);
            return;
        }
        o.window->activateWindow();
        for (SpreadGrid* g : o.window->findChildren<SpreadGrid*>()) {
            // A grid on a tab page is shown by its tab.
            for (QWidget* page = g; page && page != o.window; page = page->parentWidget())
                for (QTabWidget* tabs : o.window->findChildren<QTabWidget*>())
                    if (tabs->indexOf(page) >= 0) tabs->setCurrentIndex(tabs->indexOf(page));
            QApplication::processEvents();
            if (g->OperationMode() == OperationReadOnly || g->OperationMode() == OperationSingle || !g->isVisible() || !g->isEnabled()) continue;
            if (g->MaxRows() < 1) continue;
            const auto listCell = [g](int c) { return g->CellTypeAt(c, 1) == CellTypeComboBox && g->IsEditable(c, 1) && !g->ComboListAt(c, 1).isEmpty(); };
            // A choice in every list cell of the first row, from the left (a
            // list that follows another is filled by then)...
            for (int c = 1; c <= g->MaxCols(); ++c)
                if (listCell(c)) ChooseCell(g, c, 1, g->ComboListAt(c, 1).size() > 1 ? 1 : 0, true);
            // ...then the Delete keys in each list cell with a choice, from
            // the right (the choice given back between them).
            for (int c = g->MaxCols(); c >= 1; --c) {
                if (!listCell(c) || g->ComboCurSelAt(c, 1) < 0) continue;
                const QString cell = name + u' ' + g->objectName() + u':' + GridColumnHeading(g, c);
                if (results.tried(kDeleteKeys[0], cell)) continue;
                const int choice = g->ComboCurSelAt(c, 1);
                for (DeleteKey k : kDeleteKeys) {
                    if (g->ComboCurSelAt(c, 1) < 0) ChooseCell(g, c, 1, choice, true);
                    g->setFocus();
                    g->SetActiveCell(c, 1);
                    PressDelete(g, k);
                    (g->ComboCurSelAt(c, 1) == -1 ? results.emptied : results.kept)[k].insert(cell);
                }
            }
        }
        CloseWalked(o);
    });
    results.check(expected);
}

INSTANTIATE_TEST_SUITE_P(Editions, DeleteKeyTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
