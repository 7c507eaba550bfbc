#pragma once
// Registration of the menu windows of the main program (group data menu,
// system menu, compaction window, master menus, catalog menu) with the
// window registry, and the report output the group data menu asks for.

#include <QString>
#include <cstdint>
#include <functional>

namespace fendle {

// Shows the report selection of a project (the report library's window).
using ReportSelectionHandler = std::function<void(int32_t gyomuCode)>;

// Registers every menu window by its form name; the handler serves "様式出力".
void RegisterMenuWindows(ReportSelectionHandler showReports);
void UnregisterMenuWindows();

void SetReportSelectionHandler(ReportSelectionHandler showReports);
// Calls the handler with the 32-bit project code; without one, says that
// report output is not available.
void ShowReportSelection(int32_t gyomuCode);

}  // namespace fendle
