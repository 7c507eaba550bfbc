#pragma once
// Registers the planning sheets with the window registry under the names the
// menus open them by: All_K_Chosa, All_K_Adviser, TTaisyoksn, GyomuKukan,
// GyomuKukan2, Gyo_Tei_Ryo_JikiItiran, Cho_Kon_JikiItiran (modeless) and
// All_AddData (modal, on the current AddData() state).

namespace fendle {

void RegisterPlanningWindows();

}  // namespace fendle
