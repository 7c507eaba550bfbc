// Every window of the geographic masters and the shared sheets opens by the
// name its menu uses, with the child-window protocol.

#include "projects/GeoWindows.h"

#include "GeoTestKit.h"
#include "foundation/FormStack.h"
#include "foundation/MasterMenus.h"
#include "foundation/WindowRegistry.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::test;

TEST(GeoWindows, OpenByTheMenuNames)
{
    TestDatabases db;
    ASSERT_TRUE(db.ok());
    LoadSmallGeography(db);
    CurrentGyomu = GyomuInfo{};
    CurrentGyomu.業務コード = 1;
    CurrentGyomu.分野コード = 1;
    CurrentGyomu.調査管理番号 = QStringLiteral("R2024_3_45_1_A1001");
    SurveyContext = SurveyContextRecord{};
    SurveyContext.業務コード = 1;
    // Registration comes before the loop because windows are opened by name; the names are removed
    // again at the end of the test.
    RegisterGeoWindows();
    ScriptedMessages boxes;
    const char* names[] = {"Add_Suikei", "Add_Kasen",  "Add_Dam",      "Mas_Tiken",     "Mas_Jimusyo", "Mas_Suikei",
                           "Mas_Kasen",  "Mas_Dam",    "All_TikuItizu", "SyudanBunpuZu", "All_JyuyoIti", "CyosaGaiyo"};
    QWidget opener;
    opener.show();
    for (const char* n : names) {
        const QString name = QString::fromUtf8(n);
        ASSERT_TRUE(IsWindowRegistered(name)) << n;
        // QPointer turns null if the window is destroyed, so a window that deletes itself on
        // closing leaves no dangling pointer.
        QPointer<FormStackWindow> w = OpenModelessWindow(name, &opener, name);
        ASSERT_FALSE(w.isNull()) << n;
        EXPECT_EQ(w->objectName(), name);
        // The opener is disabled while its child is open and must be usable again once the child
        // has closed. A window that skipped the second step would make the next round fail too, as
        // all twelve share one opener.
        EXPECT_FALSE(opener.isEnabled()) << n;
        w->close();
        QApplication::processEvents();
        EXPECT_TRUE(opener.isEnabled()) << n;
    }
    EXPECT_EQ(boxes.count(), 0);
    for (const char* n : names) UnregisterWindow(QString::fromUtf8(n));
    CurrentGyomu = GyomuInfo{};
    SurveyContext = SurveyContextRecord{};
}

// Clicks the real menu buttons and checks which window comes up, so a button wired to the wrong
// name is found even when every name opens correctly.
TEST(GeoWindows, MasterMenuButtonsOpenThem)
{
    TestDatabases db;
    ASSERT_TRUE(db.ok());
    LoadSmallGeography(db);
    RegisterGeoWindows();
    ScriptedMessages boxes;
    // The flag picks one of two menus whose button indexes differ: Mas_Suikei is button 1 with dam
    // false and button 2 with dam true.
    const struct {
        bool dam;
        int button;
        const char* window;
    } cases[] = {{false, 0, "Mas_Jimusyo"}, {false, 1, "Mas_Suikei"}, {false, 2, "Mas_Kasen"},  {false, 4, "Mas_Tiken"},
                 {false, 7, "Add_Kasen"},   {false, 8, "Add_Suikei"}, {true, 0, "Mas_Dam"},     {true, 1, "Add_Dam"},
                 {true, 2, "Mas_Suikei"},   {true, 3, "Mas_Kasen"},   {true, 4, "Add_Suikei"}, {true, 5, "Add_Kasen"}};
    for (const auto& c : cases) {
        QPointer<MasterMenu> menu = new MasterMenu(c.dam);
        menu->show();
        QTest::mouseClick(menu->Command1.at(c.button), Qt::LeftButton);
        QWidget* opened = nullptr;
        // The click returns no pointer, so the window is looked up by object name. Visibility
        // matters because some names come up twice in the table, and a closed window of an earlier
        // case must not count.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QString::fromUtf8(c.window)) opened = w;
        ASSERT_NE(opened, nullptr) << c.window;
        EXPECT_FALSE(menu->isEnabled());
        // The child closes before the menu, since the menu has to be seen enabled again first.
        opened->close();
        QApplication::processEvents();
        EXPECT_TRUE(menu->isEnabled()) << c.window;
        menu->close();
        QApplication::processEvents();
    }
    EXPECT_EQ(boxes.count(), 0);
}
