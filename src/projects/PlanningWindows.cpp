/*
 * Ties window names to functions that build the windows. Nothing is built at registration: a
 * factory runs when its name is opened, so it sees the project that is current at that moment.
 */
#include "projects/PlanningWindows.h"

#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "projects/NumberDialog.h"
#include "projects/TargetRivers.h"
#include "projects/RiverSections.h"
#include "projects/StaffLists.h"
#include "projects/SurveyPeriods.h"

namespace fendle {

void RegisterPlanningWindows()
{
    RegisterModelessWindow(QStringLiteral("All_K_Chosa"), [] { return CreateNameListForm(NameListDescriptor::Staff()); });
    RegisterModelessWindow(QStringLiteral("All_K_Adviser"), [] { return CreateNameListForm(NameListDescriptor::Adviser()); });
    RegisterModelessWindow(QStringLiteral("TTaisyoksn"), []() -> FormStackWindow* { return new TTaisyoksn(); });
    RegisterModelessWindow(QStringLiteral("GyomuKukan"), [] { return OpenSectionWindow(false); });
    RegisterModelessWindow(QStringLiteral("GyomuKukan2"), [] { return OpenSectionWindow(true); });
    for (const QString& name : {QStringLiteral("Gyo_Tei_Ryo_JikiItiran"), QStringLiteral("Cho_Kon_JikiItiran")}) {
        // The return type is spelled out because the two returns, a null pointer and a window,
        // would not deduce to one type.
        RegisterModelessWindow(name, []() -> FormStackWindow* {
            const int group = CurrentGyomu.分野コード;
            // A field without a period table gets no window.
            if (PeriodTableName(group).isEmpty()) return nullptr;
            return new JikiItiran(group);
        });
    }
    RegisterModalWindow(QStringLiteral("All_AddData"), [](QWidget* owner) { RunAddDataDialog(owner); });
}

}  // namespace fendle
