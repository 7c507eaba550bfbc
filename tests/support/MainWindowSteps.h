#pragma once
// The main program's first steps as a person takes them: the main window of
// an edition shown, a project's row of its list chosen, the data button
// clicked for the project's group data menu. Every step records a test
// failure, with what went wrong, when it does not get where it should.

#include <cstdint>

namespace fendle {
class All_Main;
class MainWindow;
}  // namespace fendle

namespace fendle::test {

// The main window of the edition, shown (a failure when it is not exposed).
// The caller owns it; DeleteProgramWindows(true) deletes it.
MainWindow* ShowMainWindow(bool dam);

// The row of the main window's project list that shows the project; 0 when
// it is not listed.
int ProjectRow(MainWindow* main, int32_t code);

// The project's row chosen as a person picks it; false (a failure) when the
// main window does not list the project.
bool ChooseProject(MainWindow* main, int32_t code);

// The project's row chosen and the data button clicked: the group data menu,
// with the project the program's current one; null (a failure) when the
// project is not listed or the menu did not open.
All_Main* OpenDataMenu(MainWindow* main, int32_t code);

// ShowMainWindow, then OpenDataMenu.
All_Main* OpenGroupDataMenu(int32_t code, bool dam);

}  // namespace fendle::test
