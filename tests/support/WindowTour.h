#pragma once
// A tour of every window a surveyor reaches from the main window of an
// edition over the sample survey: the main window; its menus (the master
// and catalog menus with every window their buttons open, the system menu
// and its compaction window, the identification-literature catalogue); the
// project dialog with the header form it opens; for every sample project
// the group data menu, its four stage menus and every window their steps
// open (sub-menus walked too, the previous survey's species rows from their
// catalogue), the name-check list and the aggregation window, and the two
// windows no menu opens (by name); and the number dialog of the district,
// round and spot forms in its four modes.
// Each window is shown as its button shows it and handed to the visitor
// once, by name, while it is open; then it is closed. Message boxes are left
// to the caller's script.

#include "aggregation/core/AggregationForm.h"
#include "support/TestEnv.h"
#include "entry/common/StageMenu.h"
#include "entry/literature/PreviousSurveyCatalog.h"
#include "foundation/FormStack.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/MainWindow.h"
#include "foundation/MasterMenus.h"
#include "foundation/SharedState.h"
#include "foundation/SystemMenu.h"
#include "foundation/UpdateNotices.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/NumberDialog.h"
#include "projects/ProjectDialog.h"
#include "projects/ProjectHeaderForm.h"
#include "species/DesignationSelection.h"
#include "species/ImportantSpeciesList.h"
#include "support/MainWindowSteps.h"
#include "support/ModalDriver.h"
#include "support/SampleDriver.h"
#include "support/SampleSurvey.h"
#include "support/StageWindowWalk.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace fendle::test {

class WindowTour {
public:
    using Visit = std::function<void(const QString& name, QWidget* window)>;

    WindowTour(const SampleSurvey& survey, bool dam, Visit visit) : survey_(survey), dam_(dam), visit_(std::move(visit)) {}

    // The whole tour; every window the program registers is reachable by it
    // (see Visited()).
    void Run()
    {
        RegisterAggregationWindows();
        MainWindow* main = ShowMainWindow(dam_);
        if (!main) return;
        see(QString::fromLatin1(MainWindowName(dam_ ? Edition::Dam : Edition::River)), main);
        mainMenus(main);
        projectDialog(main);
        numberDialog(main);
        for (const SampleProject& p : survey_.projects) {
            SCOPED_TRACE(testing::Message() << "group " << p.group << "/" << p.subItem);
            dataMenu(main, p);
        }
        DeleteProgramWindows(true);
    }

    // The names visited ("All_Main(魚類データ編集)": a window shown once per
    // kind), and the registered names among them ("All_Main").
    const std::set<QString>& Visited() const { return visited_; }
    const std::set<QString>& Reached() const { return reached_; }

    // Closes a window and deletes what the close leaves.
    static void Close(QWidget* w) { CloseWalkedWindow(w); }

private:
    // The visible top-level windows.
    static QSet<QWidget*> shownWindows()
    {
        QSet<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) out.insert(w);
        return out;
    }
    // The windows a click opened (modeless ones; modal ones are answered from their loop).
    static QList<QWidget*> openedBy(QPushButton* button)
    {
        const QSet<QWidget*> before = shownWindows();
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        QList<QWidget*> out;
        for (QWidget* w : shownWindows())
            if (!before.contains(w)) out << w;
        return out;
    }

    // Visits a window once by name; the name up to "(" is its registered name.
    void see(const QString& name, QWidget* w)
    {
        if (!w || !visited_.insert(name).second) return;
        reached_.insert(name.section(u'(', 0, 0));
        QApplication::processEvents();
        SCOPED_TRACE(name.toStdString());
        visit_(name, w);
    }


    // A window a button opens, visited, and the windows it opens in turn.
    void openAndVisit(QPushButton* button, const std::function<void(QWidget*)>& inside = {})
    {
        if (!button || !button->isEnabled()) return;
        for (QWidget* w : openedBy(button)) {
            QPointer<QWidget> p(w);
            see(w->objectName(), w);
            if (p && inside) inside(p);
            Close(p);
        }
    }

    void mainMenus(MainWindow* main)
    {
        // The identification-literature catalogue.
        openAndVisit(main->Command1[2]);
        // The master menu and every window of its buttons.
        openAndVisit(main->Command1[3], [this](QWidget* w) {
            auto* menu = qobject_cast<MasterMenu*>(w);
            if (!menu) return;
            for (const auto& [index, button] : menu->Command1)
                if (!menu->TargetOf(index).isEmpty()) openAndVisit(button);
        });
        // The catalog menu and every window of its buttons.
        openAndVisit(main->Command1[4], [this](QWidget* w) {
            auto* menu = qobject_cast<Add_Main*>(w);
            if (!menu) return;
            for (const auto& [index, button] : menu->Command1)
                if (!Add_Main::TargetOf(index).isEmpty()) openAndVisit(button);
        });
        // The system menu and its compaction window (the others start programs).
        openAndVisit(main->Command1[5], [this](QWidget* w) {
            if (FormStackWindow* c = OpenModelessWindow(QStringLiteral("Sys_DbCompact"), w, QStringLiteral("データベース最適化"))) {
                see(c->objectName(), c);
                Close(c);
            }
        });
    }

    // The project dialog, and the header form its 編集 opens for the first project.
    void projectDialog(MainWindow* main)
    {
        ChooseProject(main, survey_.project(1).code);
        OnModal<GyomuSet>([this](GyomuSet* d) {
            see(d->objectName(), d);
            OnModal<GyomuInput>([this](GyomuInput* f) {
                see(f->objectName(), f);
                f->close();
            });
            if (d->SS1->MaxRows() > 0) d->SS1->SetActiveCell(1, 1);
            QTest::mouseClick(d->Command2[1], Qt::LeftButton);
            d->reject();
        });
        QTest::mouseClick(main->Command1[1], Qt::LeftButton);
        QApplication::processEvents();
    }

    // The number dialog in each of its modes, over a district with a round.
    void numberDialog(MainWindow* main)
    {
        static const char16_t* const kModeNames[4] = {u"All_AddData(調査地区追加)", u"All_AddData(調査回追加)", u"All_AddData(調査箇所追加)",
                                                       u"All_AddData(調査回、箇所追加)"};
        for (int mode = 0; mode < 4; ++mode) {
            AddDataState& s = AddData();
            s.Reset(mode);
            AddDataDistrict d;
            d.調査地区 = 1;
            d.表示 = QStringLiteral("1");
            AddDataRound r;
            r.調査回 = 1;
            r.季節コード = 1;
            r.箇所番号 = {0, 1};
            d.回 = {AddDataRound(), r};
            d.調査回 = {0, 1};
            s.AddDataTikuNos.push_back(1);
            s.AddDataTikuKaiList.push_back(d);
            s.AddDataKaiKasyoList.push_back(d);
            if (mode == 3) s.AddDataKaiKasyoList[0] = d;
            const QString name = QString::fromUtf16(kModeNames[mode]);
            OnModal<All_AddData>([this, name](All_AddData* dialog) {
                see(name, dialog);
                dialog->reject();
            });
            RunModalWindow(QStringLiteral("All_AddData"), main, QStringLiteral("追加"));
        }
    }

    void dataMenu(MainWindow* main, const SampleProject& project)
    {
        All_Main* menu = OpenDataMenu(main, project.code);
        ASSERT_NE(menu, nullptr);
        see(menu->objectName() + QStringLiteral("(") + menu->windowTitle() + QStringLiteral(")"), menu);
        for (int stage = 0; stage < 4; ++stage) {
            const QList<QWidget*> opened = openedBy(menu->Command1[static_cast<size_t>(stage)]);
            for (QWidget* w : opened) {
                QPointer<QWidget> p(w);
                if (auto* stageMenu = qobject_cast<StageMenu*>(w)) stageSteps(stageMenu);
                Close(p);
            }
        }
        // The name-check list and the aggregation window.
        for (int index : {7, 9}) openAndVisit(menu->Command1[static_cast<size_t>(index)]);
        // The windows no menu opens (registered for a caller), by name over
        // the data menu of a project of their group: the plant community
        // distribution, and the dam lake's areas (whose menu button the dam
        // edition hides).
        const struct {
            const char16_t* name;
            int group;
            bool river, dam;
        } byName[] = {{u"Syok_Bunpu", 3, true, true}, {u"GyomuKukan2", 1, false, true}};
        for (const auto& w : byName) {
            const QString name = QString::fromUtf16(w.name);
            if (project.group != w.group || !(dam_ ? w.dam : w.river) || visited_.count(name)) continue;
            QPointer<FormStackWindow> opened = OpenModelessWindow(name, menu, name);
            QApplication::processEvents();
            see(name, opened);
            Close(opened);
        }
        Close(menu);
        DeleteProgramWindows(false);
    }

    void stageSteps(StageMenu* menu)
    {
        see(menu->objectName(), menu);
        for (const MenuStep& s : menu->Steps()) {
            if (s.target.isEmpty() || !(dam_ ? s.dam : s.river)) continue;
            const QString target = dam_ && !s.damTarget.isEmpty() ? s.damTarget : s.target;
            if (visited_.count(target)) continue;
            QPointer<FormStackWindow> w = OpenModelessWindow(target, menu, s.caption);
            QApplication::processEvents();
            if (!w) continue;
            if (auto* sub = qobject_cast<StageMenu*>(w.data())) {
                stageSteps(sub);
            } else {
                see(target, w);
                if (auto* catalogue = qobject_cast<Bun_Catalog*>(w.data())) previousSpecies(catalogue);
                if (auto* list = qobject_cast<Toku_Ichiran*>(w.data())) designations(list);
            }
            Close(w);
        }
    }

    // The species rows of the first previous survey, from its catalogue.
    void previousSpecies(Bun_Catalog* catalogue)
    {
        if (catalogue->SS1->DataRowCnt() < 1) return;
        catalogue->SS1->SetActiveCell(1, 1);
        openAndVisit(catalogue->Command2[0]);
    }

    // The designations dialog of the important-species list.
    void designations(Toku_Ichiran* list)
    {
        if (!list->Command2->isEnabled() || visited_.count(QStringLiteral("Toku_K_Sentaku"))) return;
        OnModal<Toku_K_Sentaku>([this](Toku_K_Sentaku* d) {
            see(d->objectName(), d);
            d->close();
        });
        QTest::mouseClick(list->Command2, Qt::LeftButton);
        QApplication::processEvents();
    }

    const SampleSurvey& survey_;
    bool dam_;
    Visit visit_;
    std::set<QString> visited_;
    std::set<QString> reached_;
};

}  // namespace fendle::test
