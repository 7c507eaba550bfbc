#pragma once
// The windows a person reaches through the stage menus of the sample
// survey's projects, and what a window test needs to work them: the entry
// grids of a window by place, its unit list, its 保存 button, and closing a
// window with whatever opened on the way to it. Used by the window tests of
// tests/integration that go over every entry window of every group.

#include "entry/common/StageMenu.h"
#include "entry/literature/PreviousSurveyCatalog.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/MainWindow.h"
#include "foundation/UpdateNotices.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/SpreadGrid.h"
#include "support/MainWindowSteps.h"
#include "support/SampleDriver.h"
#include "support/SampleSurvey.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace fendle::test {

// The editions a table row of a window test holds for.
enum StageEditions { kRiver = 1, kDam = 2, kBoth = 3 };

// The windows the rows of a window test's table (each with its editions and
// its window) name for an edition.
template <typename Rows>
std::set<QString> WindowsOfTable(const Rows& rows, bool dam)
{
    std::set<QString> out;
    for (const auto& row : rows)
        if (row.editions & (dam ? kDam : kRiver)) out.insert(QString::fromUtf16(row.window));
    return out;
}

// A grid of a window: its tab page (-1 outside tabs) and its name.
struct GridPlace {
    int tab = -1;
    QString name;
    bool operator<(const GridPlace& o) const { return std::tie(tab, name) < std::tie(o.tab, o.name); }
};

// The heading of a grid column: its header rows joined by "/", line breaks as "~".
inline QString GridColumnHeading(const SpreadGrid* g, int col)
{
    QStringList parts;
    for (int h = 0; h < g->ColHeaderRows(); ++h) {
        QString t = g->HeaderText(h, col);
        t.replace(QStringLiteral("\r\n"), QStringLiteral("~")).replace(u'\n', u'~');
        parts << t;
    }
    return parts.join(u'/');
}

// Closes a window as its close box does and makes sure it is gone.
inline void CloseWalkedWindow(QWidget* w)
{
    if (!w) return;
    QPointer<QWidget> p(w);
    p->close();
    QApplication::processEvents();
    if (p) {
        p->setAttribute(Qt::WA_DeleteOnClose, false);
        delete p.data();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The shared sheets of the project subsystem that the group menus open
// beside the group's own forms.
inline const std::set<QString>& SharedSheetNames()
{
    static const std::set<QString> names = {
        QStringLiteral("TTaisyoksn"),    QStringLiteral("GyomuKukan"),             QStringLiteral("All_K_Chosa"),
        QStringLiteral("All_K_Adviser"), QStringLiteral("Gyo_Tei_Ryo_JikiItiran"), QStringLiteral("Cho_Kon_JikiItiran"),
        QStringLiteral("All_Pic_Hyo"),   QStringLiteral("All_TikuItizu"),          QStringLiteral("SyudanBunpuZu"),
        QStringLiteral("CyosaGaiyo"),    QStringLiteral("CyosaTikugai"),           QStringLiteral("Sonota_SKakuninHyo"),
        QStringLiteral("Toku_Ichiran"),  QStringLiteral("All_JyuyoIti")};
    return names;
}

// The tab page of a window a widget is on (-1 outside tabs).
inline int TabPageOf(QWidget* window, QWidget* child)
{
    int tab = -1;
    for (QWidget* p = child->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(p) >= 0) tab = tabs->indexOf(p);
    return tab;
}

// The window's grids a person types into, by place.
inline std::map<GridPlace, SpreadGrid*> EntryGrids(QWidget* w)
{
    std::map<GridPlace, SpreadGrid*> out;
    for (SpreadGrid* g : w->findChildren<SpreadGrid*>()) {
        if (g->OperationMode() == OperationReadOnly || g->OperationMode() == OperationSingle) continue;
        out[GridPlace{TabPageOf(w, g), g->objectName()}] = g;
    }
    return out;
}

// Shows the tab page of a place (every tab widget of the window turned to it).
inline void ShowTabPage(QWidget* w, int tab)
{
    if (tab < 0) return;
    for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) tabs->setCurrentIndex(tab);
    QApplication::processEvents();
}

// The window's visible 保存 button (by caption or tool tip); null when it has none.
inline QPushButton* SaveButton(QWidget* w)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if ((b->toolTip() == QStringLiteral("保存") || b->text() == QStringLiteral("保存")) && b->isVisible()) return b;
    return nullptr;
}

// Whether a person can type into the cell and it takes only numbers (a
// number cell, or a cell of a grid that refuses a letter).
inline bool NumberCellAt(const SpreadGrid* g, int col, int row)
{
    if (!g->isVisible() || !g->isEnabled() || g->IsColHidden(col) || !g->IsEditable(col, row)) return false;
    const int type = g->CellTypeAt(col, row);
    if (type == CellTypeInteger || type == CellTypeFloat) return true;
    return type == CellTypeEdit && !g->AcceptsText(col, row, QStringLiteral("x"));
}

// The unit list of a window (its first read-only grid of two rows or more),
// whose rows a person clicks to show a unit; null when it has none.
inline SpreadGrid* UnitList(QWidget* w)
{
    for (SpreadGrid* g : w->findChildren<SpreadGrid*>())
        if ((g->OperationMode() == OperationReadOnly || g->OperationMode() == OperationSingle) && g->isVisible() && g->MaxRows() >= 2)
            return g;
    return nullptr;
}

// Clicks a row of the window's unit list (row 0 or no list: nothing).
inline void ShowUnit(QWidget* w, int row)
{
    SpreadGrid* units = row > 0 ? UnitList(w) : nullptr;
    if (!units) return;
    int col = 1;
    while (col < units->MaxCols() && units->IsColHidden(col)) ++col;
    units->SetActiveCell(col, row);
    QApplication::processEvents();
}

// A window as the walk opens it, and the windows opened on the way that
// close with it (the catalogue in front of the previous survey's species).
struct WalkedWindow {
    QPointer<QWidget> window;
    std::vector<QPointer<QWidget>> before;
};

inline void CloseWalked(WalkedWindow& o)
{
    CloseWalkedWindow(o.window);
    for (auto it = o.before.rbegin(); it != o.before.rend(); ++it) CloseWalkedWindow(*it);
}

// A window the walk reached that did not open, absent by design: the
// previous survey's species rows of a project whose catalogue lists no
// survey (there is no row to open them from). Any other is a finding.
inline bool AbsentByDesign(const WalkedWindow& o)
{
    if (o.window) return false;
    const auto* catalogue = o.before.empty() ? nullptr : qobject_cast<Bun_Catalog*>(o.before.front().data());
    return catalogue && catalogue->SS1->DataRowCnt() < 1;
}

// Whether a visit goes on with the window it opened: a window that did not
// open fails the case (but for one absent by design) and is closed with
// what opened on the way.
inline bool WalkedWindowOpened(const QString& name, WalkedWindow& o)
{
    if (o.window) return true;
    if (!AbsentByDesign(o)) ADD_FAILURE() << name.toStdString() << ": the walk reached it and it did not open";
    CloseWalked(o);
    return false;
}

// visit(window name, open): open makes a fresh copy of the window each time
// it is called, as the stage menu's button does. A step's window is opened
// only by its visit; the walk opens the menus.
using StageWindowVisit = std::function<void(const QString&, const std::function<WalkedWindow()>&)>;
// menuVisit(menu): a stage menu, or a menu a step opens, as it stands open.
using StageMenuVisit = std::function<void(StageMenu*)>;

namespace stage_walk {

enum class StepKind { Window, Menu, Catalogue };

// What a step's window is, told from an unshown copy its factory makes (a
// window shows and loads its data only when it is opened).
inline StepKind stepKind(const QString& name)
{
    StepKind kind = StepKind::Window;
    const auto it = RegisteredWindows().constFind(name);
    if (it != RegisteredWindows().constEnd() && it->modeless) {
        QWidget* w = it->modeless();
        if (qobject_cast<StageMenu*>(w)) kind = StepKind::Menu;
        else if (qobject_cast<Bun_Catalog*>(w)) kind = StepKind::Catalogue;
        if (w) {
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            delete w;
        }
    }
    return kind;
}

inline void walkMenu(StageMenu* menu, bool dam, std::set<QString>& seen, const StageWindowVisit& visit,
                     const StageMenuVisit& menuVisit = {}, const std::function<bool()>& done = {})
{
    if (menuVisit) menuVisit(menu);
    for (const MenuStep& s : menu->Steps()) {
        if (done && done()) return;
        if (s.target.isEmpty() || !(dam ? s.dam : s.river)) continue;
        const QString target = dam && !s.damTarget.isEmpty() ? s.damTarget : s.target;
        if (!seen.insert(target).second) continue;
        QPointer<StageMenu> opener(menu);
        const auto open = [opener, target, caption = s.caption]() {
            WalkedWindow o;
            o.window = OpenModelessWindow(target, opener, caption);
            QApplication::processEvents();
            return o;
        };
        const StepKind kind = stepKind(target);
        if (kind == StepKind::Menu) {
            // A menu a step opens is walked; one that does not open fails
            // the walk's case (its windows would be passed over unseen).
            WalkedWindow sub = open();
            if (auto* m = qobject_cast<StageMenu*>(sub.window.data())) walkMenu(m, dam, seen, visit, menuVisit, done);
            else ADD_FAILURE() << "the step " << s.caption.toStdString() << " of " << menu->objectName().toStdString() << " did not open its menu "
                               << target.toStdString();
            CloseWalked(sub);
            continue;
        }
        const bool catalogue = kind == StepKind::Catalogue;
        visit(target, open);
        if (catalogue) {
            // The species rows of the first previous survey, from its catalogue.
            visit(QStringLiteral("Bun_BData"), [open]() {
                WalkedWindow list = open();
                WalkedWindow o;
                o.before.push_back(list.window);
                auto* c = qobject_cast<Bun_Catalog*>(list.window.data());
                if (!c || c->SS1->DataRowCnt() < 1) return o;
                c->SS1->SetActiveCell(1, 1);
                const QWidgetList known = QApplication::topLevelWidgets();
                const QSet<QWidget*> before(known.begin(), known.end());
                QTest::mouseClick(c->Command2[0], Qt::LeftButton);
                QApplication::processEvents();
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (!before.contains(w) && w->objectName() == QStringLiteral("Bun_BData")) o.window = w;
                return o;
            });
        }
    }
}

}  // namespace stage_walk

// Every window the four stage menus of the sample's projects lead to, each
// once per project: the project chosen in the main window, its group's data
// menu opened, each stage menu (and the menus below it) walked. wanted picks
// the projects (all when empty); menuVisit, when given, sees every menu of
// the walk as it stands open, and dataMenuVisit each project's data menu
// as it stands open before its stage menus. done, when given, ends the walk
// of a project once it answers true (a test after the one window it works),
// the menus open on the way closed. Window-registry state is left as a fresh
// program has it after each project.
inline void WalkStageWindows(const SampleSurvey& survey, bool dam, const StageWindowVisit& visit,
                             const std::function<bool(const SampleProject&)>& wanted = {}, const StageMenuVisit& menuVisit = {},
                             const std::function<void(All_Main*)>& dataMenuVisit = {}, const std::function<bool()>& done = {})
{
    for (const SampleProject& p : survey.projects) {
        if (wanted && !wanted(p)) continue;
        SCOPED_TRACE(testing::Message() << "group " << p.group << "/" << p.subItem);
        All_Main* menu = OpenGroupDataMenu(p.code, dam);
        ASSERT_NE(menu, nullptr);
        if (dataMenuVisit) dataMenuVisit(menu);
        std::set<QString> seen;
        for (int stage = 0; stage < 4 && !(done && done()); ++stage) {
            QTest::mouseClick(menu->Command1[static_cast<size_t>(stage)], Qt::LeftButton);
            QApplication::processEvents();
            StageMenu* stageMenu = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<StageMenu*>(w); s && s->isVisible() && s->Stage() == stage + 1) stageMenu = s;
            ASSERT_NE(stageMenu, nullptr) << "stage " << stage + 1;
            stage_walk::walkMenu(stageMenu, dam, seen, visit, menuVisit, done);
            CloseWalkedWindow(stageMenu);
        }
        DeleteProgramWindows(true);
    }
}

}  // namespace fendle::test
