/*
 * Gives each planning window test the same known program state and clears it again afterwards.
 * SetUp fills globals such as CurrentGyomu, SurveyContext and RiverList as well as a new database
 * set, and TearDown undoes this in an order that lets windows go before the databases. A test
 * usually picks a group with openProject, opens a window by its registered name with open, and
 * then checks the tables through count, rows and stamped. Message boxes are captured in boxes.
 */
#pragma once
// A fresh database set with one open project (code above 32767, so 16-bit
// keys would fail), the master cache, a river list of the project's water
// system, the planning windows registered and a menu window as opener.

#include "support/GridTyping.h"
#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/TrackingCommon.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/PlanningWindows.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"
#include "support/TestText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <memory>

namespace fendle::test {

inline constexpr int32_t kProject = 40001;

// googletest builds a new fixture object for each test, but the globals outlive it, so whatever
// SetUp or openProject puts into them has to be undone in TearDown.
class PlanningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // LoadMasters and RegisterPlanningWindows run before openProject sets this flag, so it is
        // cleared first.
        AppConfig.Systemflag = 0;
        dbs = std::make_unique<TestDatabases>();
        // A failed assertion here leaves SetUp early and the test body is skipped, yet TearDown
        // still runs; it therefore has to cope with a null menu.
        ASSERT_TRUE(dbs->ok()) << dbs->error().toStdString();
        // A fixed clock, 2026-06-01 09:00, keeps tracking times the same on every run. TearDown
        // hands over an empty function to remove it.
        SetTrackingClockForTest([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
        ASSERT_TRUE(LoadMasters());
        FormStack().reset();
        RegisterPlanningWindows();
        openProject(1);
        // Entry 0 is a blank placeholder, so the rivers sit at 1 to 5: 石狩川 at 1, 石狩放水路 at 5.
        RiverList.assign(1, RiverEntry());
        for (const auto& [index, name, detail] : std::vector<std::tuple<int, QString, QString>>{
                 {810101, QStringLiteral("石狩川"), QStringLiteral("1-81-001-001-001-0")},
                 {810102, QStringLiteral("空知川"), QStringLiteral("1-81-001-002-002-0")},
                 {810103, QStringLiteral("雨竜川"), QStringLiteral("1-81-001-003-002-0")},
                 {810104, QStringLiteral("夕張川"), QStringLiteral("1-81-001-004-002-0")},
                 {810105, QStringLiteral("石狩放水路"), QStringLiteral("1-81-001-005-002-0")}}) {
            RiverEntry e;
            e.河川Index = index;
            e.水系コード = QStringLiteral("1");
            e.河川名 = name;
            e.河川コード詳細 = detail;
            RiverList.push_back(e);
        }
        menu = std::make_unique<QWidget>();
        menu->setObjectName(QStringLiteral("Gyo_M_Keikaku"));
        menu->show();
    }
    void TearDown() override
    {
        // Windows already waiting for deleteLater are destroyed first, so the sweep below does not
        // pick them up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deleting one window may destroy another that it owns. QPointer then turns null, and
        // deleting null does nothing, so no window is deleted twice.
        QList<QPointer<QWidget>> left;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != menu.get() && qobject_cast<FormStackWindow*>(w)) left << w;
        for (const QPointer<QWidget>& w : left) delete w.data();
        menu.reset();
        FormStack().reset();
        RiverList.clear();
        ClearMasterCache();
        SetTrackingClockForTest({});
        CurrentGyomu = GyomuInfo();
        SurveyContext = SurveyContextRecord();
        AppConfig.Systemflag = 0;
        // The databases go last, after the windows and caches that may still refer to them.
        dbs.reset();
    }

    // Makes the project of group `group` current, as the main window does; the
    // header row goes into the table of the edition.
    void openProject(int group, bool dam = false)
    {
        AppConfig.Systemflag = dam ? 1 : 0;
        const QString table = dam ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報");
        // Removing the old row lets a test call openProject again with another group. Only the
        // table of the chosen edition is touched; a row in the other one stays.
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード = ?").arg(table), {Value(kProject)});
        exec(QStringLiteral("INSERT INTO [%1] (業務コード, 業務名, 水系コード, 調査年度, 分野コード, 種別コード) VALUES (?, ?, 1, 2026, ?, 1)").arg(table),
             {Value(kProject), Value(QStringLiteral("石狩川水系河川水辺調査")), Value(group)});
        // Starting from a default record keeps fields of an earlier project from leaking in. The
        // values set below must agree with the row just inserted.
        CurrentGyomu = GyomuInfo();
        CurrentGyomu.業務コード = kProject;
        CurrentGyomu.業務名 = QStringLiteral("石狩川水系河川水辺調査");
        CurrentGyomu.水系コード = 1;
        CurrentGyomu.調査年度 = 2026;
        CurrentGyomu.分野コード = static_cast<int16_t>(group);
        CurrentGyomu.種別コード = 1;
        SurveyContext = SurveyContextRecord();
        SurveyContext.業務コード = kProject;
        SurveyContext.分野コード = static_cast<int16_t>(group);
        SurveyContext.業務名 = CurrentGyomu.業務名;
        SurveyContext.調査年度 = 2026;
        SurveyContext.MenuStage = kStageInitial;
    }

    // Returns null when no window opened or when it is not a W, so callers should check the
    // pointer before use.
    template <class W> W* open(const QString& name)
    {
        FormStackWindow* w = OpenModelessWindow(name, menu.get(), name);
        QApplication::processEvents();
        return qobject_cast<W*>(w);
    }

    Database& in() { return dbs->input(); }
    long exec(const QString& sql, const SqlParams& params = {}) { return in().Execute(sql, params); }
    // The where text goes into the SQL as it is; values belong in params.
    long count(const QString& table, const QString& where = QString(), const SqlParams& params = {})
    {
        const QString sql = QStringLiteral("SELECT Count(*) FROM [%1]").arg(table) +
                            (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
        return static_cast<long>(in().Scalar(sql, params).rawNumber());
    }
    // The rows of a query as texts joined by "|", one string per row.
    QStringList rows(const QString& sql, const SqlParams& params = {})
    {
        QStringList out;
        auto rs = in().OpenRecordset(sql, kRsReadOnly, params);
        while (!rs->Eof()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i) {
                const Value v = rs->Fields(i).Value();
                cells << (v.isNull() ? QStringLiteral("NULL") : rs->Fields(i).Str());
            }
            out << cells.join(u'|');
            rs->MoveNext();
        }
        return out;
    }
    bool stamped(const QString& table) { return HasTableStamp(table, kProject); }

    // Empties a cell through the keyboard: edit, select all, delete. The target is looked up again
    // for each key because an open editor, not the viewport, may hold the focus.
    void clearCell(SpreadGrid* grid, int col, int row)
    {
        grid->SetActiveCell(col, row);
        grid->SetEditMode(true);
        QTest::keyClick(grid->focusWidget() ? grid->focusWidget() : grid->viewport(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(grid->focusWidget() ? grid->focusWidget() : grid->viewport(), Qt::Key_Delete);
        grid->SetEditMode(false);
        QApplication::processEvents();
    }

    void screenshot(QWidget* w, const QString& name)
    {
        // Grows the widget to its size hint but never shrinks it: a hint of 800x600 on a 1000x500
        // widget gives 1000x600.
        w->resize(w->sizeHint().expandedTo(w->size()));
        QApplication::processEvents();
        const QString path = tmp.file(name);
        ASSERT_TRUE(w->grab().save(path, "PNG"));
        KeepOutput(path, name);
    }

    std::unique_ptr<TestDatabases> dbs;
    std::unique_ptr<QWidget> menu;
    ScriptedMessages boxes;
    TempFolder tmp;
};

}  // namespace fendle::test
