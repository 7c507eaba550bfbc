/*
 * Drives the main window's own widgets, each step resting on the one before: the window is shown,
 * a row is found by its project code and made active, and a click on the data button acts on that
 * choice.
 */
#include "support/MainWindowSteps.h"

#include "foundation/GroupDataMenu.h"
#include "foundation/MainWindow.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "platform/ui/SpreadGrid.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace fendle::test {

MainWindow* ShowMainWindow(bool dam)
{
    auto* main = new MainWindow(dam ? Edition::Dam : Edition::River);
    main->show();
    // A failed wait is recorded but the window is still returned, so the caller has it to delete.
    EXPECT_TRUE(WaitExposed(main)) << "the main window is not shown";
    return main;
}

int ProjectRow(MainWindow* main, int32_t code)
{
    // A null window counts as not listed, so ChooseProject stops before it uses the pointer.
    if (!main) return 0;
    // the project code column
    constexpr int kCodeColumn = 4;
    // Rows start at 1, which leaves 0 free to mean not found.
    for (int r = 1; r <= main->SS1->MaxRows(); ++r)
        if (main->SS1->GetText(kCodeColumn, r) == QString::number(code)) return r;
    return 0;
}

bool ChooseProject(MainWindow* main, int32_t code)
{
    const int row = ProjectRow(main, code);
    EXPECT_GT(row, 0) << "the main window does not list project " << code;
    // EXPECT_GT does not end the function, so this return keeps row 0 from SetActiveCell.
    if (row == 0) return false;
    main->SS1->SetActiveCell(1, row);
    return true;
}

All_Main* OpenDataMenu(MainWindow* main, int32_t code)
{
    if (!ChooseProject(main, code)) return nullptr;
    QTest::mouseClick(main->Command1[0], Qt::LeftButton);
    QApplication::processEvents();
    auto* menu = qobject_cast<All_Main*>(FindOpenForm(QStringLiteral("All_Main")));
    EXPECT_NE(menu, nullptr) << "the data menu of project " << code << " did not open";
    // Checked apart from the menu: with another project current, the failure is recorded yet the
    // menu is still returned.
    EXPECT_EQ(CurrentGyomu.業務コード, code) << "the open project";
    return menu;
}

All_Main* OpenGroupDataMenu(int32_t code, bool dam) { return OpenDataMenu(ShowMainWindow(dam), code); }

}  // namespace fendle::test
