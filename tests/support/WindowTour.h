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
// round and spot forms in its four modes. Beyond the main program's window
// registry (TourClaimedWindows): "様式出力" of the first project's data menu
// (the project aggregated first in its aggregation window) with the report
// selection and the progress window of a report it makes,
// the name check's rename and history dialogs, the species-name input
// assistant (Ctrl+E in the first result form), the settings program's window
// and the checking tool started over the same settings (its main window on
// both panels, the two check windows with a check's progress window, the
// export, import, sign-off and print windows, and the check sheet of a
// project as the import shows it). The checking tool's windows are held to
// the tool's own registry (RegisteredToolWindows, as the tool has it once
// started) as the main program's are to its registry, and that registry to
// the list of the tool's windows kept here (CheckingToolWindows): a window
// the tool registers or the list holds that the tour does not reach is
// missed, and a window in one of the two but not the other fails the tour.
// Each window is shown as its button shows it and handed to the visitor
// once, by name, while it is open; then it is closed. Message boxes are left
// to the caller's script. The report parts need the report library wired
// (ReportLibraryWiring.h): the test programs that include this header link it.

#include "aggregation/core/AggregationForm.h"
#include "checktool/ToolFixture.h"
#include "checktool/shell/CheckWindows.h"
#include "checktool/shell/MainForm.h"
#include "checktool/shell/ProgressForm.h"
#include "checktool/shell/ProjectRecord.h"
#include "checktool/shell/ToolWindows.h"
#include "checktool/verify/CheckSheet.h"
#include "entry/common/ResultForm.h"
#include "entry/common/ResultGrid.h"
#include "foundation/CaddowForm.h"
#include "foundation/InputAssist.h"
#include "platform/assist/SpeciesPicker.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportSelectionForm.h"
#include "species/NameCheckWindow.h"
#include "species/SpeciesRename.h"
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
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace fendle::test {

// The windows the tour reaches beyond the main program's and the checking
// tool's window registries, by the names it visits them under (a name up to
// "(" is what Reached() holds): a tour that does not reach one of them has
// lost its way.
inline const std::set<QString>& TourClaimedWindows()
{
    static const std::set<QString> names = {
        QStringLiteral("f_XlsSelect"),    QStringLiteral("f_Prog"),         QStringLiteral("All_SyuCng"),
        QStringLiteral("All_ErrHistory"), QStringLiteral("SpeciesPicker"),  QStringLiteral("Caddow"),
        QStringLiteral("Quandel-f_Main"), QStringLiteral("Quandel-f_Prog"), QStringLiteral("Quandel-f_Check"),
    };
    return names;
}

// The checking tool's windows, kept here beside the tests: the tour holds
// the tool's registry (as the started tool has it) to this list both ways,
// so that a window the tool stops registering fails the tour, named, as
// does one it registers that the list does not hold; a listed window the
// tour does not reach is missed (Missed()).
inline const std::set<QString>& CheckingToolWindows()
{
    static const std::set<QString> names = {
        QStringLiteral("f_ChkSuryo"), QStringLiteral("f_ChkHinsitu"), QStringLiteral("f_Export"),
        QStringLiteral("f_Inport"),   QStringLiteral("f_Shousa"),     QStringLiteral("f_Print"),
    };
    return names;
}

// The name the tour visits a window of the checking tool under.
inline QString TourToolWindowName(const QString& window) { return QStringLiteral("Quandel-") + window; }

// The windows of one edition only: the tour of the other edition does not
// reach them.
struct OneEditionWindow {
    const char16_t* name;
    bool dam;
};
inline constexpr OneEditionWindow kOneEditionWindows[] = {
    {u"Bun_Catalog", false}, {u"Cho_G_Kai", false}, {u"Cho_M_Genti", false}, {u"CyosaTikugai", false},
    {u"Gyo_M_Genti", false}, {u"Gyo_Ryutei", false}, {u"GyomuKukan", false}, {u"GyomuSet", false},
    {u"Mas_Jimusyo", false}, {u"Mas_Tiken", false}, {u"Master", false}, {u"Syo_Kouzoubutu3", false},
    {u"Syo_M_Genti2_1", false}, {u"Syo_Suikei1", false}, {u"Syok_Gunraku_Zen", false}, {u"Syok_Menseki", false},
    {u"Syok_Menseki_Zen", false}, {u"SyudanBunpuZu", false}, {u"Tei_M_Genti", false},
    {u"Add_Dam", true}, {u"All_JyuyoIti", true}, {u"Bun_Catalog_Dam", true}, {u"Cho_G_Kai_Dam", true},
    {u"Cho_G_Kasyo", true}, {u"Cho_M_Genti2", true}, {u"Cho_SyuryoItizu", true}, {u"Gyo_G_Hohou_Dam", true},
    {u"Gyo_G_Kai_Dam", true}, {u"Gyo_G_Kekka_Dam", true}, {u"Gyo_JikiItiran_Dam", true}, {u"Gyo_M_Genti2", true},
    {u"Gyo_Soukatuzu", true}, {u"GyomuKukan2", true}, {u"GyomuSet_Dam", true}, {u"Mas_Dam", true},
    {u"Master_Dam", true}, {u"Ptn_CyosaHohou", true}, {u"Ptn_G_Hohou", true}, {u"Ptn_G_Kai", true},
    {u"Ptn_G_Kekka", true}, {u"Ptn_G_Tiku", true}, {u"Ptn_Hyo_Kanri", true}, {u"Ptn_M_Genti", true},
    {u"Ptn_M_Keikaku", true}, {u"Ptn_M_Seiri", true}, {u"Syo_M_Genti2_1_Dam", true}, {u"Syo_Suikei4", true},
    {u"Syo_Suikei5", true}, {u"Tei_G_Kai_Dam", true}, {u"Tei_G_Kasyo_Dam", true}, {u"Tei_G_Kekka_Dam", true},
    {u"Tei_M_Genti2", true},
};

// Calls visit on the first window that match accepts once it is shown, at
// the first turn of the event loop after that where ready holds for it (a
// run that shows a progress window lets the loop turn between its items),
// while the watcher lives and the window stays shown.
class VisitWhenShown : public QObject {
public:
    VisitWhenShown(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> visit,
                   std::function<bool(QWidget*)> ready = [](QWidget*) { return true; })
        : match_(std::move(match)), state_(std::make_shared<State>())
    {
        state_->visit = std::move(visit);
        state_->ready = std::move(ready);
        qApp->installEventFilter(this);
    }
    ~VisitWhenShown() override
    {
        qApp->removeEventFilter(this);
        state_->visit = nullptr;
    }
    bool visited() const { return state_->visited; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || state_->seen || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || !match_(w)) return false;
        state_->seen = true;
        auto* turns = new QTimer(w);
        turns->setInterval(0);
        QObject::connect(turns, &QTimer::timeout, w, [state = state_, turns, p = QPointer<QWidget>(w)] {
            if (!p || !p->isVisible() || !state->visit) {
                turns->stop();
                return;
            }
            if (!state->ready(p)) return;
            turns->stop();
            state->visited = true;
            state->visit(p);
        });
        turns->start();
        return false;
    }

private:
    struct State {
        std::function<void(QWidget*)> visit;
        std::function<bool(QWidget*)> ready;
        bool seen = false;
        bool visited = false;
    };
    std::function<bool(QWidget*)> match_;
    std::shared_ptr<State> state_;
};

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
        settingsProgram();
        checkingTool();
    }

    // The names visited ("All_Main(魚類データ編集)": a window shown once per
    // kind), and the registered and claimed names among them ("All_Main").
    const std::set<QString>& Visited() const { return visited_; }
    const std::set<QString>& Reached() const { return reached_; }

    // The windows registered by the program, registered by the checking
    // tool or held by the list of its windows (as "Quandel-" and the name),
    // or claimed by the tour (TourClaimedWindows), that the tour did not
    // reach, sorted: after a whole tour, exactly the other edition's
    // (OtherEditionWindows).
    QStringList Missed() const
    {
        QStringList missed;
        for (const QString& name : RegisteredWindowNames())
            if (!reached_.count(name)) missed << name;
        std::set<QString> tool = toolRegistered_;
        tool.insert(CheckingToolWindows().begin(), CheckingToolWindows().end());
        for (const QString& name : tool)
            if (!reached_.count(TourToolWindowName(name))) missed << TourToolWindowName(name);
        for (const QString& name : TourClaimedWindows())
            if (!reached_.count(name)) missed << name;
        missed.sort();
        return missed;
    }
    // The windows of the checking tool's registry as the started tool had
    // it (empty before the tour ran the tool).
    const std::set<QString>& ToolRegistered() const { return toolRegistered_; }
    // The registered windows of the other edition only, sorted.
    static QStringList OtherEditionWindows(bool dam)
    {
        QStringList other;
        for (const OneEditionWindow& w : kOneEditionWindows)
            if (w.dam != dam) other << QString::fromUtf16(w.name);
        other.sort();
        return other;
    }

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
        // The name-check list (with its rename and history dialogs) and the
        // aggregation window.
        openAndVisit(menu->Command1[7], [this](QWidget* w) {
            if (auto* list = qobject_cast<ErrCheckWindow*>(w)) nameCheckDialogs(list);
        });
        openAndVisit(menu->Command1[9], [this](QWidget* w) {
            // The first project aggregated (its run button), for its reports.
            if (auto* aggregation = qobject_cast<All_Syuukei*>(w); aggregation && !visited_.count(QStringLiteral("f_XlsSelect")))
                QTest::mouseClick(aggregation->Command1[0], Qt::LeftButton);
        });
        reportSelection(menu);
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
                if (auto* results = qobject_cast<ResultForm*>(w.data())) speciesPicker(results);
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

    // The rename dialog of the first row with an open finding (or, when the
    // list holds none, of its first row, as the list hands a finding's row
    // to it), and the history dialog of 履歴.
    void nameCheckDialogs(ErrCheckWindow* list)
    {
        if (!visited_.count(QStringLiteral("All_SyuCng")) && list->grid()->MaxRows() > 0 && list->renameDialog()) {
            int row = 0;
            for (int r = 1; r <= list->grid()->MaxRows() && row == 0; ++r)
                if (!list->grid()->GetText(kErrColClass, r).isEmpty() && list->grid()->GetText(kErrColHandled, r) != QStringLiteral("1"))
                    row = r;
            if (row > 0) {
                list->grid()->SetActiveCell(kErrColName, row);
                list->SelectGridRow(row);
            } else if (!list->rows().empty()) {
                list->renameDialog()->ShowFor(list->rows().front(), true);
            }
            QApplication::processEvents();
            if (list->renameDialog()->isVisible()) see(list->renameDialog()->objectName(), list->renameDialog());
            if (list->renameDialog()) list->renameDialog()->ShowFor(ErrCheckRow(), false);
        }
        if (!visited_.count(QStringLiteral("All_ErrHistory")) && list->historyButton()->isEnabled()) {
            OnModal<ErrHistoryDialog>([this](ErrHistoryDialog* d) {
                see(d->objectName(), d);
                d->reject();
            });
            QTest::mouseClick(list->historyButton(), Qt::LeftButton);
            QApplication::processEvents();
        }
    }

    // The species-name input assistant, brought up by Ctrl+E in the species
    // column of the first result form (it leaves with the form).
    void speciesPicker(ResultForm* form)
    {
        if (visited_.count(QStringLiteral("SpeciesPicker")) || !form->vaSpread1) return;
        ResultGrid* grid = form->vaSpread1;
        if (grid->SpeciesColumn() < 1 || grid->MaxRows() < 1) return;
        grid->SetActiveCell(grid->SpeciesColumn(), grid->MaxRows());
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
        QApplication::processEvents();
        if (InputAssist && InputAssist->isVisible()) see(InputAssist->objectName(), InputAssist);
    }

    // "様式出力" of the first data menu (its project aggregated in the
    // aggregation window just before): the report selection, and the
    // progress window of the first report of the first 様式 that lists one,
    // made as a person makes it (its row clicked, 作成).
    void reportSelection(All_Main* menu)
    {
        if (visited_.count(QStringLiteral("f_XlsSelect"))) return;
        QTest::mouseClick(menu->Command1[10], Qt::LeftButton);
        QApplication::processEvents();
        QPointer<::fendle::f_XlsSelect> select = ReportLib.XlsSelectForm.data();
        if (!select || !select->isVisible()) return;
        see(select->objectName(), select);
        for (int yosiki = 0; yosiki < 3 && select && !visited_.count(QStringLiteral("f_Prog")); ++yosiki) {
            QRadioButton* option = select->optYosiki[static_cast<size_t>(yosiki)];
            if (!option->isEnabled()) continue;
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
            if (select->lstFormat->count() == 0) continue;
            QListWidget* list = select->lstFormat;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            if (!select->cmdCreateXls[0]->isEnabled()) continue;
            // Looked at once it names the report in hand.
            const VisitWhenShown progress([](QWidget* w) { return qobject_cast<::fendle::f_Prog*>(w) != nullptr; },
                                          [this](QWidget* w) { see(w->objectName(), w); },
                                          [](QWidget* w) { return !static_cast<::fendle::f_Prog*>(w)->lblMsg->text().isEmpty(); });
            QTest::mouseClick(select->cmdCreateXls[0], Qt::LeftButton);
            QApplication::processEvents();
        }
        if (select) Close(select);
    }

    // The settings program's window over the program folder's settings files.
    void settingsProgram()
    {
        auto* form = new CaddowForm(AppPath());
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        QPointer<QWidget> p(form);
        see(form->objectName(), form);
        Close(p);
    }

    // A window of the checking tool opened by a button of its main window.
    QPointer<QWidget> openTool(QPushButton* button, const QString& window)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        QPointer<QWidget> w = quandel::FindToolWindow(window);
        if (w && w->isVisible()) see(TourToolWindowName(window), w);
        return w;
    }

    // The checking tool, started in this process over the program folder's
    // settings files written from the settings the tour runs on.
    void checkingTool()
    {
        const SystemConfig settings = AppConfig;
        // The tool registers its windows as it starts; those it adds go again.
        const QStringList registeredBefore = quandel::RegisteredToolWindows().keys();
        quandel::ResetToolStartupForTest();
        SetCheckToolInstanceFolder(AppPath());
        const QString folder = AppPath() + u'/';
        AppConfig.BCode = QStringLiteral("11111111");  // every group's projects listed
        EXPECT_TRUE(SetIniDataIn(folder));
        WriteIniValue(folder + QStringLiteral("TovSys.ini"), QStringLiteral("System"), QStringLiteral("Systemflag"),
                      dam_ ? QStringLiteral("1") : QStringLiteral("0"));
        QPointer<QWidget> started = quandel::Main();
        auto* tool = qobject_cast<quandel::f_Main*>(started.data());
        EXPECT_NE(tool, nullptr) << "the checking tool did not start";
        for (const QString& name : quandel::RegisteredToolWindows().keys()) toolRegistered_.insert(name);
        for (const QString& name : toolRegistered_)
            EXPECT_TRUE(CheckingToolWindows().count(name))
                << "the checking tool registers " << name.toStdString()
                << ", which the list of its windows (CheckingToolWindows, support/WindowTour.h) does not hold";
        for (const QString& name : CheckingToolWindows())
            EXPECT_TRUE(toolRegistered_.count(name))
                << "the checking tool does not register " << name.toStdString()
                << ", a window of the list of its windows (CheckingToolWindows, support/WindowTour.h)";
        if (tool) {
            // The contractor's panel, as the tool opens.
            see(QStringLiteral("Quandel-f_Main(受注者用)"), tool);
            if (QPointer<QWidget> w = openTool(tool->cmdCheck[0], QStringLiteral("f_ChkSuryo"))) {
                // A check of the first project, with its progress window.
                if (auto* checks = qobject_cast<quandel::CheckWindow*>(w.data()); checks && checks->ssList->MaxRows() > 0) {
                    checks->ssList->selectRow(0);
                    const VisitWhenShown progress(
                        [](QWidget* p) { return qobject_cast<quandel::f_Prog*>(p) != nullptr; },
                        [this](QWidget* p) { see(TourToolWindowName(p->objectName()), p); });
                    QTest::mouseClick(checks->cmdCheck[0], Qt::LeftButton);
                    QApplication::processEvents();
                }
                Close(w);
            }
            Close(openTool(tool->cmdCheck[1], QStringLiteral("f_ChkHinsitu")));
            Close(openTool(tool->cmdExport[1], QStringLiteral("f_Export")));
            if (QPointer<QWidget> w = openTool(tool->cmdInport[1], QStringLiteral("f_Inport"))) {
                // The check sheet of the first project, as the import shows it.
                quandel::GyomuData g;
                if (!survey_.projects.empty() && quandel::GetDBGyomuData(survey_.projects.front().code, g)) {
                    OnModal<quandel::f_Check>([this](quandel::f_Check* sheet) {
                        see(TourToolWindowName(sheet->objectName()), sheet);
                        sheet->close();
                    });
                    quandel::ShowCheckSheet(g, w);
                }
                Close(w);
            }
            // The ordering party's panel.
            QTest::mouseClick(tool->optMode[0], Qt::LeftButton);
            QApplication::processEvents();
            see(QStringLiteral("Quandel-f_Main(発注者用)"), tool);
            Close(openTool(tool->cmdSyousa, QStringLiteral("f_Shousa")));
            Close(openTool(tool->cmdChkPrint[0], QStringLiteral("f_Print")));
        }
        StopCheckTool();
        SetCheckToolInstanceFolder(QString());
        for (const QString& name : quandel::RegisteredToolWindows().keys())
            if (!registeredBefore.contains(name)) quandel::UnregisterToolWindow(name);
        AppConfig = settings;
    }

    const SampleSurvey& survey_;
    bool dam_;
    Visit visit_;
    std::set<QString> visited_;
    std::set<QString> reached_;
    std::set<QString> toolRegistered_;
};

}  // namespace fendle::test
