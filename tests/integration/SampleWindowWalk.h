#pragma once
// The walk through every window the stage menus of the sample survey open:
// each project of the sample opened from the main window, its four stage
// menus in turn, every step of each (the menus a step opens walked in
// turn), every window visited once by its registered name, and the species
// rows of the first previous survey opened from their catalogue. A test
// gives a visit that opens a fresh copy of the window as often as it needs.

#include "entry/common/StageMenu.h"
#include "entry/literature/PreviousSurveyCatalog.h"
#include "foundation/FormStack.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/MainWindow.h"
#include "foundation/WindowRegistry.h"
#include "integration/WindowTour.h"
#include "platform/ui/SpreadGrid.h"
#include "support/SampleWindowsFixture.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace fendle::test {

class SampleWindowWalk : public SampleWindowsTest {
public:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }

    // The editions a row of a sweep's table holds for, and whether a row
    // holds for the edition of the test.
    enum SweepEditions { kSweepRiver = 1, kSweepDam = 2, kSweepBoth = 3 };
    bool InEditions(int editions) const { return (editions & (dam() ? kSweepDam : kSweepRiver)) != 0; }

    // The shared sheets of the project subsystem that the group menus open
    // beside the group's own forms.
    static const std::set<QString>& SharedSheetNames()
    {
        static const std::set<QString> names = {
            QStringLiteral("TTaisyoksn"),    QStringLiteral("GyomuKukan"),             QStringLiteral("All_K_Chosa"),
            QStringLiteral("All_K_Adviser"), QStringLiteral("Gyo_Tei_Ryo_JikiItiran"), QStringLiteral("Cho_Kon_JikiItiran"),
            QStringLiteral("All_Pic_Hyo"),   QStringLiteral("All_TikuItizu"),          QStringLiteral("SyudanBunpuZu"),
            QStringLiteral("CyosaGaiyo"),    QStringLiteral("CyosaTikugai"),           QStringLiteral("Sonota_SKakuninHyo"),
            QStringLiteral("Toku_Ichiran"),  QStringLiteral("All_JyuyoIti")};
        return names;
    }

    // The heading of a grid column: its header rows joined by "/", line breaks as "~".
    static QString ColumnHeading(const SpreadGrid* g, int col)
    {
        QStringList parts;
        for (int h = 0; h < g->ColHeaderRows(); ++h) {
            QString t = g->HeaderText(h, col);
            t.replace(QStringLiteral("\r\n"), QStringLiteral("~")).replace(u'\n', u'~');
            parts << t;
        }
        return parts.join(u'/');
    }

    static void closeWindow(QWidget* w) { WindowTour::Close(w); }

    // The unit list of a window (its first read-only grid of two rows or
    // more), whose rows a person clicks to show a unit; null when it has none.
    static SpreadGrid* UnitListOf(QWidget* w)
    {
        for (SpreadGrid* g : w->findChildren<SpreadGrid*>())
            if ((g->OperationMode() == OperationReadOnly || g->OperationMode() == OperationSingle) && g->isVisible() && g->MaxRows() >= 2) return g;
        return nullptr;
    }
    // Shows unit row of the window's unit list (nothing for row 0 or a window without one).
    static void ShowUnit(QWidget* w, int row)
    {
        SpreadGrid* units = row > 0 ? UnitListOf(w) : nullptr;
        if (!units) return;
        int col = 1;
        while (col < units->MaxCols() && units->IsColHidden(col)) ++col;
        units->SetActiveCell(col, row);
        QApplication::processEvents();
    }

    // A window as the walk opens it, and the windows opened on the way that
    // close with it (the catalogue in front of the previous survey's species).
    struct Opened {
        QPointer<QWidget> window;
        std::vector<QPointer<QWidget>> before;
    };
    void closeOpened(Opened& o)
    {
        closeWindow(o.window);
        for (auto it = o.before.rbegin(); it != o.before.rend(); ++it) closeWindow(*it);
    }

    // Every window the stage menus of every project (or of the projects of
    // onlyGroup, a 分野コード) lead to: visit(name, open) with open making a
    // fresh copy of the window each time it is called.
    void walk(const std::function<void(const QString&, const std::function<Opened()>&)>& visit, int onlyGroup = 0)
    {
        for (const SampleProject& p : db->survey().projects) {
            if (onlyGroup != 0 && p.group != onlyGroup) continue;
            SCOPED_TRACE(testing::Message() << "group " << p.group << "/" << p.subItem);
            MainWindow* main = ShowMainWindowOn(p.code);
            ASSERT_TRUE(main);
            QTest::mouseClick(main->Command1[0], Qt::LeftButton);
            QApplication::processEvents();
            auto* menu = qobject_cast<All_Main*>(FindOpenForm(QStringLiteral("All_Main")));
            ASSERT_NE(menu, nullptr);
            std::set<QString> seen;
            for (int stage = 0; stage < 4; ++stage) {
                QTest::mouseClick(menu->Command1[static_cast<size_t>(stage)], Qt::LeftButton);
                QApplication::processEvents();
                StageMenu* stageMenu = nullptr;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* s = qobject_cast<StageMenu*>(w); s && s->isVisible() && s->Stage() == stage + 1) stageMenu = s;
                ASSERT_NE(stageMenu, nullptr) << "stage " << stage + 1;
                walkMenu(stageMenu, seen, visit);
                closeWindow(stageMenu);
            }
            DeleteProgramWindows(true);
        }
    }
    void walkMenu(StageMenu* menu, std::set<QString>& seen, const std::function<void(const QString&, const std::function<Opened()>&)>& visit)
    {
        for (const MenuStep& s : menu->Steps()) {
            if (s.target.isEmpty() || !(dam() ? s.dam : s.river)) continue;
            const QString target = dam() && !s.damTarget.isEmpty() ? s.damTarget : s.target;
            if (!seen.insert(target).second) continue;
            QPointer<StageMenu> opener(menu);
            const auto open = [opener, target, caption = s.caption]() {
                Opened o;
                o.window = OpenModelessWindow(target, opener, caption);
                QApplication::processEvents();
                return o;
            };
            Opened first = open();
            if (auto* sub = qobject_cast<StageMenu*>(first.window.data())) {
                walkMenu(sub, seen, visit);
                closeOpened(first);
                continue;
            }
            const bool catalogue = qobject_cast<Bun_Catalog*>(first.window.data()) != nullptr;
            closeOpened(first);
            visit(target, open);
            if (catalogue) {
                // The species rows of the first previous survey, from its catalogue.
                visit(QStringLiteral("Bun_BData"), [open]() {
                    Opened list = open();
                    Opened o;
                    o.before.push_back(list.window);
                    auto* c = qobject_cast<Bun_Catalog*>(list.window.data());
                    if (!c || c->SS1->DataRowCnt() < 1) return o;
                    c->SS1->SetActiveCell(1, 1);
                    const QWidgetList before = QApplication::topLevelWidgets();
                    const QSet<QWidget*> known(before.begin(), before.end());
                    QTest::mouseClick(c->Command2[0], Qt::LeftButton);
                    QApplication::processEvents();
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (!known.contains(w) && w->objectName() == QStringLiteral("Bun_BData")) o.window = w;
                    return o;
                });
            }
        }
    }
};

}  // namespace fendle::test
