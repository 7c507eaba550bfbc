/*
 * Ties window names to factories that create the menu windows, and holds the one report handler
 * for the whole program. RegisterMenuWindows sets both up and UnregisterMenuWindows takes both
 * back; in between, ShowReportSelection forwards to the handler.
 */
#include "foundation/MenuWindows.h"

#include "foundation/GroupDataMenu.h"
#include "foundation/MasterMenus.h"
#include "foundation/SystemMenu.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/MessageService.h"

namespace fendle {

namespace {
// Created on first use and empty until set; an empty std::function tests false, which
// ShowReportSelection relies on to show its message.
ReportSelectionHandler& handler()
{
    static ReportSelectionHandler h;
    return h;
}
// Must list the same names as RegisterMenuWindows: a window added only there would not be
// unregistered.
const char* const kNames[] = {"All_Main", "Sys_Menu", "Sys_DbCompact", "Master", "Master_Dam", "Add_Main"};
}  // namespace

void SetReportSelectionHandler(ReportSelectionHandler showReports) { handler() = std::move(showReports); }

void ShowReportSelection(int32_t gyomuCode)
{
    if (handler()) {
        handler()(gyomuCode);
        return;
    }
    MsgBox(QStringLiteral("様式出力は利用できません（帳票ライブラリが読み込まれていません）。"), vbExclamation,
           QStringLiteral("Fendle"));
}

void RegisterMenuWindows(ReportSelectionHandler showReports)
{
    SetReportSelectionHandler(std::move(showReports));
    RegisterModelessWindow(QStringLiteral("All_Main"), [] { return new All_Main(); });
    RegisterModelessWindow(QStringLiteral("Sys_Menu"), [] { return new Sys_Menu(); });
    RegisterModelessWindow(QStringLiteral("Sys_DbCompact"), [] { return new Sys_DbCompact(); });
    RegisterModelessWindow(QStringLiteral("Master"), [] { return new MasterMenu(false); });
    RegisterModelessWindow(QStringLiteral("Master_Dam"), [] { return new MasterMenu(true); });
    RegisterModelessWindow(QStringLiteral("Add_Main"), [] { return new Add_Main(); });
}

void UnregisterMenuWindows()
{
    for (const char* n : kNames) UnregisterWindow(QString::fromLatin1(n));
    SetReportSelectionHandler({});
}

}  // namespace fendle
