#pragma once
// A main window test on its own database set: the masters loaded, the
// program folder a temporary one, the shared state fresh; afterwards every
// window a test left open deleted without asking and the state reset.

#include "foundation/FormStack.h"
#include "foundation/MainWindow.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace fendle::test {

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        SetAppPath(prog.path());
        FormStack().reset();
        ScriptedMessages quiet;
        ASSERT_TRUE(LoadMasters());
        CurrentGyomu = GyomuInfo{};
        SurveyContext = SurveyContextRecord{};
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FormStackWindow*>(w)) w->deleteLater();
        if (window) {
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            delete window.data();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const char* n : {"Master", "Master_Dam", "GyomuSet", "All_Main"}) UnregisterWindow(QString::fromLatin1(n));
        FormStack().reset();
        ClearMasterCache();
        SetAppPath(QString());
        AppConfig = SystemConfig{};
    }
    // The main window of an edition, shown.
    MainWindow* open(Edition e)
    {
        window = new MainWindow(e);
        window->show();
        EXPECT_TRUE(WaitExposed(window));
        return window;
    }

    TestDatabases db;
    TempFolder prog;
    QPointer<MainWindow> window;
};

}  // namespace fendle::test
