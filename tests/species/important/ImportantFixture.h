/*
 * Gives each test its own databases and sets the process-wide state (settings, masters, form
 * stack, current project) before the body runs, then empties it so that nothing carries over into
 * the next test. The databases come before the masters are loaded and are released last, after the
 * windows and the cache are gone. Tests open a window by name and check its effect with queries on
 * the same input database.
 */
#pragma once
// A fresh database set with the master cache, a current fish project, the
// important-species windows registered and a menu window as opener.

#include "foundation/DbAccess.h"
#include "foundation/FormStack.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/ui/SpreadGrid.h"
#include "species/ImportantWindows.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <memory>

// GoogleTest finds this through argument-dependent lookup, so it must stay in QString's own global
// namespace.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace fendle::test {

inline constexpr int32_t kImportantProject = 40002;

class ImportantTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppConfig.Systemflag = 0;
        dbs = std::make_unique<TestDatabases>();
        // A fatal failure here skips the test body, but TearDown still runs, with menu still null.
        ASSERT_TRUE(dbs->ok()) << dbs->error().toStdString();
        ASSERT_TRUE(LoadMasters());
        FormStack().reset();
        RegisterImportantSpeciesWindows();
        CurrentGyomu = GyomuInfo();
        CurrentGyomu.業務コード = kImportantProject;
        CurrentGyomu.分野コード = 1;
        SurveyContext = SurveyContextRecord();
        SurveyContext.業務コード = kImportantProject;
        SurveyContext.分野コード = 1;
        menu = std::make_unique<QWidget>();
        menu->setObjectName(QStringLiteral("Add_Main"));
        menu->show();
    }
    void TearDown() override
    {
        // processEvents does not reliably carry out deleteLater, so pending deletions are finished
        // before the scan below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deleting one window may destroy another in the list; its QPointer then turns null and
        // the delete does nothing.
        QList<QPointer<QWidget>> left;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != menu.get() && qobject_cast<FormStackWindow*>(w)) left << w;
        for (const QPointer<QWidget>& w : left) delete w.data();
        menu.reset();
        FormStack().reset();
        ClearMasterCache();
        CurrentGyomu = GyomuInfo();
        SurveyContext = SurveyContextRecord();
        AppConfig.Systemflag = 0;
        dbs.reset();
    }

    template <class W> W* open(const QString& name)
    {
        FormStackWindow* w = OpenModelessWindow(name, menu.get(), name);
        QApplication::processEvents();
        // Null if the window is not a W, so callers check the result first.
        return qobject_cast<W*>(w);
    }

    Database& in() { return dbs->input(); }
    long exec(const QString& sql, const SqlParams& params = {}) { return in().Execute(sql, params); }
    long count(const QString& sql, const SqlParams& params = {})
    {
        return static_cast<long>(in().Scalar(sql, params).rawNumber());
    }
    QStringList rows(const QString& sql, const SqlParams& params = {})
    {
        QStringList out;
        auto rs = in().OpenRecordset(sql, kRsReadOnly, params);
        while (!rs->Eof()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i) {
                const Value v = rs->Fields(i).Value();
                // Null stays distinct from an empty text: the cells 1, Null and empty give
                // "1|NULL|".
                cells << (v.isNull() ? QStringLiteral("NULL") : rs->Fields(i).Str());
            }
            out << cells.join(u'|');
            rs->MoveNext();
        }
        return out;
    }

    std::unique_ptr<TestDatabases> dbs;
    std::unique_ptr<QWidget> menu;
};

}  // namespace fendle::test
