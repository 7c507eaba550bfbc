// Layout points of the entry windows over the sample survey, opened from
// their stage menus as a surveyor opens them: the small grids of the round
// forms (調査者, 水温鉛直分布, 採水層の水質) show their rows whole, none cut
// at the grid's foot, at the window's opening size, at its least size and at
// the heights between, and at the least height the layout may give the grid
// itself; the base-map list sheets keep their command buttons at
// their own size at the right end of the bottom row, as every other form.

#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QGroupBox>
#include <QPushButton>

#include <map>
#include <set>

namespace fendle::test {
namespace {

class LayoutPointsTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
};

// What a grid of few rows shows wrongly: a row of the first `rows` that is
// not in view whole, or a row cut by the grid's foot.
QStringList RowsNotWhole(SpreadGrid* g, int rows)
{
    QStringList found;
    const int height = g->viewport()->height();
    for (int r = 1; r <= std::min(rows, g->MaxRows()); ++r) {
        const int top = g->rowViewportPosition(r - 1);
        if (top < 0 || top + g->rowHeight(r - 1) > height)
            found << QStringLiteral("row %1 of %2 not whole (top %3, %4 px high, viewport %5 px)")
                         .arg(r)
                         .arg(g->MaxRows())
                         .arg(top)
                         .arg(g->rowHeight(r - 1))
                         .arg(height);
    }
    const int foot = g->rowAt(height - 1);
    if (foot >= 0 && g->rowViewportPosition(foot) + g->rowHeight(foot) > height)
        found << QStringLiteral("row %1 cut at the foot (viewport %2 px)").arg(foot + 1).arg(height);
    return found;
}

// The pixels a person drags a window's foot by between two looks.
constexpr int kDragStep = 5;

// The size below which the window's layout does not let it be made.
QSize LeastSize(QWidget* w) { return w->minimumSizeHint().expandedTo(w->minimumSize()); }

// Whether the window's layout has caught up with its grids: a grid's least
// size follows its columns and scroll bars at once, the boxes round it and
// the window a turn of the event loop later. Caught up, the window and each
// grid in view with every box round it stand at least at their least size.
bool LaidOut(QWidget* w)
{
    const auto atLeast = [](QWidget* x) {
        const QSize least = x->minimumSizeHint().expandedTo(x->minimumSize());
        return x->width() >= least.width() && x->height() >= least.height();
    };
    if (!atLeast(w)) return false;
    for (SpreadGrid* g : w->findChildren<SpreadGrid*>()) {
        if (!g->isVisibleTo(w)) continue;
        for (QWidget* p = g; p && p != w; p = p->parentWidget())
            if (!atLeast(p)) return false;
    }
    return true;
}

// Makes the window as small as its layout lets it be, once the layout has
// caught up (a least size asked before it has is too small or too large).
void ToLeastSize(QWidget* w)
{
    for (int turn = 0; turn < 4; ++turn) {
        w->resize(LeastSize(w));
        (void)QTest::qWaitFor([w] { return LaidOut(w); }, kHangGuardMs);
        if (w->size() == LeastSize(w)) return;
    }
    ADD_FAILURE() << w->objectName().toStdString() << " does not settle at its least size: " << w->width() << "x" << w->height();
}

// The grid of a window by its name, inside the box of that title when one is given.
SpreadGrid* GridOf(QWidget* w, const QString& name, const QString& box)
{
    for (SpreadGrid* g : w->findChildren<SpreadGrid*>(name)) {
        if (!g->isVisibleTo(w)) continue;
        if (box.isEmpty()) return g;
        for (QWidget* p = g->parentWidget(); p && p != w; p = p->parentWidget())
            if (auto* gb = qobject_cast<QGroupBox*>(p); gb && gb->title() == box) return g;
    }
    return nullptr;
}

struct SmallGrid {
    int editions;
    const char* window;
    const char* grid;
    const char* box;  // the title of the box round the grid
    int rows;         // the rows it shows whole
};

const SmallGrid kSmallGrids[] = {
    {kBoth, "Tei_G_Kai", "SS_Tanto", "調査者", 3},
    {kDam, "Tei_G_Kai_Dam", "SS_Tanto", "調査者", 3},
    {kDam, "Tei_G_Kai_Dam", "vaSpread1", "水温鉛直分布", 3},
    {kDam, "Gyo_G_Kai_Dam", "vaSpread1", "", 3},
    {kBoth, "Syo_G_Kai_Sosei", "SS_Tanto", "調査者", 3},
    {kBoth, "Syo_G_Kai_Sou", "SS_Tanto", "調査者", 3},
    {kDam, "Ptn_G_Kai", "SS_Tanto", "調査者", 3},
    {kDam, "Ptn_G_Kai", "vaSpread1", "採水層の水質", 5},
    {kBoth, "Ryo_Kai_T", "SS_Tanto", "調査者", 3},
    {kBoth, "Ryo_Kai_F", "SS_Tanto", "調査者", 3},
    {kBoth, "Kon_G_Kai", "SS_Tanto", "調査者", 3},
    {kRiver, "Syo_Suikei1", "SS_Tanto", "調査者", 3},
    {kBoth, "Syo_Suikei2", "SS_Tanto", "調査者", 3},
    {kBoth, "Syo_Suikei3", "SS_Tanto", "調査者", 3},
    {kDam, "Syo_Suikei4", "SS_Tanto", "調査者", 3},
    {kDam, "Syo_Suikei5", "SS_Tanto", "調査者", 3},
    {kBoth, "Syo_Kouzoubutu1", "SS_Tanto", "調査者", 3},
    {kBoth, "Syo_Kouzoubutu2", "SS_Tanto", "調査者", 3},
};

TEST_P(LayoutPointsTest, TheSmallGridsOfTheRoundFormsShowTheirRowsWhole)
{
    ScriptedMessages boxes;
    const int edition = dam() ? kDam : kRiver;
    std::map<QString, std::vector<const SmallGrid*>> wanted;
    size_t listed = 0;
    for (const SmallGrid& g : kSmallGrids)
        if (g.editions & edition) {
            wanted[QString::fromUtf8(g.window)].push_back(&g);
            ++listed;
        }
    size_t looked = 0;
    QStringList found;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        const auto it = wanted.find(name);
        if (it == wanted.end()) return;
        SCOPED_TRACE(name.toStdString());
        WalkedWindow o = open();
        ASSERT_TRUE(o.window);
        QWidget* w = o.window;
        (void)QTest::qWaitFor([w] { return LaidOut(w); }, kHangGuardMs);
        const QSize opening = w->size();
        SpreadGrid* units = UnitList(w);
        const int count = units ? units->MaxRows() : 1;
        std::set<const SmallGrid*> seen;
        for (int unit = 1; unit <= count; ++unit) {
            ShowUnit(w, unit);
            // At the opening size; at the least size the window lets itself
            // be made, as a small screen opens it; and at the heights between,
            // as a person drags its foot.
            std::vector<QSize> sizes = {opening};
            ToLeastSize(w);
            const QSize least = w->size();
            sizes.push_back(least);
            for (int h = least.height() + kDragStep; h < opening.height(); h += kDragStep) sizes.push_back(QSize(least.width(), h));
            for (const QSize& size : sizes) {
                w->resize(size);
                (void)QTest::qWaitFor([w] { return LaidOut(w); }, kHangGuardMs);
                for (const SmallGrid* want : it->second) {
                    SpreadGrid* g = GridOf(w, QString::fromUtf8(want->grid), QString::fromUtf8(want->box));
                    // Not on this unit; a grid no unit shows is a finding below.
                    if (!g) continue;
                    seen.insert(want);
                    for (const QString& f : RowsNotWhole(g, want->rows))
                        found << QStringLiteral("%1 %2 (unit %3, %4x%5): %6")
                                     .arg(name, QString::fromUtf8(want->grid))
                                     .arg(unit)
                                     .arg(w->width())
                                     .arg(w->height())
                                     .arg(f);
                }
            }
            // At the least height the layout may give the grid, whatever the
            // boxes beside it ask for now, its rows are whole too.
            ToLeastSize(w);
            for (const SmallGrid* want : it->second) {
                SpreadGrid* g = GridOf(w, QString::fromUtf8(want->grid), QString::fromUtf8(want->box));
                if (!g) continue;
                const QSize laid = g->size();
                g->resize(laid.width(), static_cast<QWidget*>(g)->minimumSizeHint().height());
                for (const QString& f : RowsNotWhole(g, want->rows))
                    found << QStringLiteral("%1 %2 (unit %3, its least height %4 px): %5").arg(name, QString::fromUtf8(want->grid)).arg(unit).arg(g->height()).arg(f);
                g->resize(laid);
            }
        }
        for (const SmallGrid* want : it->second)
            if (!seen.count(want)) found << QStringLiteral("%1: no grid %2").arg(name, QString::fromUtf8(want->grid));
        looked += seen.size();
        CloseWalked(o);
    });
    EXPECT_EQ(looked, listed) << "grids of the table not reached";
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// The list sheets of the environment base map (水域・構造物調査): 保存, 削除
// and 終了 keep their own width at the right end of the bottom row.
TEST_P(LayoutPointsTest, TheBaseMapListSheetsKeepTheirCommandButtonsAtTheRight)
{
    ScriptedMessages boxes;
    const std::set<QString> sheets = dam() ? std::set<QString>{QStringLiteral("Syo_Suikei2"), QStringLiteral("Syo_Suikei3"), QStringLiteral("Syo_Suikei4"),
                                                               QStringLiteral("Syo_Suikei5"), QStringLiteral("Syo_Kouzoubutu1"), QStringLiteral("Syo_Kouzoubutu2")}
                                           : std::set<QString>{QStringLiteral("Syo_Suikei1"), QStringLiteral("Syo_Suikei2"), QStringLiteral("Syo_Suikei3"),
                                                               QStringLiteral("Syo_Kouzoubutu1"), QStringLiteral("Syo_Kouzoubutu2"), QStringLiteral("Syo_Kouzoubutu3")};
    std::set<QString> looked;
    QStringList found;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        if (!sheets.count(name)) return;
        SCOPED_TRACE(name.toStdString());
        WalkedWindow o = open();
        ASSERT_TRUE(o.window);
        QWidget* w = o.window;
        looked.insert(name);
        QPushButton* exit = w->findChild<QPushButton*>(QStringLiteral("Command1(1)"));
        ASSERT_NE(exit, nullptr);
        // 終了 ends the row at the window's right, as on every form.
        const int right = exit->mapTo(w, QPoint(exit->width(), 0)).x();
        if (w->width() - right > 24) found << QStringLiteral("%1: 終了 ends %2 px short of the right edge").arg(name).arg(w->width() - right);
        for (const char* b : {"Command1(0)", "Command1(1)", "Command1(3)"}) {
            QPushButton* button = w->findChild<QPushButton*>(QString::fromLatin1(b));
            if (!button || !button->isVisible()) {
                found << QStringLiteral("%1: no %2 in view").arg(name, QString::fromLatin1(b));
                continue;
            }
            if (button->width() > 2 * button->sizeHint().width())
                found << QStringLiteral("%1 %2: %3 px wide for a button of %4").arg(name, QString::fromLatin1(b)).arg(button->width()).arg(button->sizeHint().width());
        }
        CloseWalked(o);
    }, [](const SampleProject& p) { return p.group == 3; });
    EXPECT_EQ(looked, sheets);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// The list sheets of the environment base map: at the opening size and at
// the least size the list shows its first rows whole (as many as it holds,
// up to four), and the 調査者 frame above it keeps to the staff rows it
// holds: the room it has beyond them is less than a row.
TEST_P(LayoutPointsTest, TheBaseMapListSheetsGiveTheirListItsRows)
{
    constexpr int kListRows = 4;
    ScriptedMessages boxes;
    std::set<QString> looked;
    QStringList found;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        if (!name.startsWith(QStringLiteral("Syo_Suikei")) && !name.startsWith(QStringLiteral("Syo_Kouzoubutu"))) return;
        SCOPED_TRACE(name.toStdString());
        WalkedWindow o = open();
        ASSERT_TRUE(o.window);
        QWidget* w = o.window;
        auto* list = w->findChild<SpreadGrid*>(QStringLiteral("ssList"));
        ASSERT_NE(list, nullptr);
        looked.insert(name);
        (void)QTest::qWaitFor([w] { return LaidOut(w); }, kHangGuardMs);
        const QSize opening = w->size();
        for (const bool least : {false, true}) {
            if (least) ToLeastSize(w);
            const QString at = least ? QStringLiteral("least size") : QStringLiteral("opening size");
            for (const QString& f : RowsNotWhole(list, kListRows))
                found << QStringLiteral("%1 ssList at its %2 %3x%4: %5").arg(name, at).arg(w->width()).arg(w->height()).arg(f);
            auto* staff = w->findChild<SpreadGrid*>(QStringLiteral("SS_Tanto"));
            if (!staff || least) continue;
            const int spare = staff->viewport()->height() - staff->MaxRows() * staff->rowHeight(0);
            if (spare >= staff->rowHeight(0))
                found << QStringLiteral("%1 SS_Tanto at its %2: %3 px of room below its %4 rows, the list %5 px high")
                             .arg(name, at)
                             .arg(spare)
                             .arg(staff->MaxRows())
                             .arg(list->height());
        }
        w->resize(opening);
        CloseWalked(o);
    }, [](const SampleProject& p) { return p.group == 3; });
    const std::set<QString> sheets =
        dam() ? std::set<QString>{QStringLiteral("Syo_Suikei2"), QStringLiteral("Syo_Suikei3"), QStringLiteral("Syo_Suikei4"), QStringLiteral("Syo_Suikei5"),
                                  QStringLiteral("Syo_Kouzoubutu1"), QStringLiteral("Syo_Kouzoubutu2")}
              : std::set<QString>{QStringLiteral("Syo_Suikei1"), QStringLiteral("Syo_Suikei2"), QStringLiteral("Syo_Suikei3"),
                                  QStringLiteral("Syo_Kouzoubutu1"), QStringLiteral("Syo_Kouzoubutu2"), QStringLiteral("Syo_Kouzoubutu3")};
    EXPECT_EQ(looked, sheets);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, LayoutPointsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
