/*
 * Maps window names to the lambdas that build or run the windows, so nothing is constructed here
 * until the registry calls one.
 */
#include "species/ImportantWindows.h"

#include "foundation/WindowRegistry.h"
#include "species/RegionDesignations.h"
#include "species/CategorySpeciesForm.h"
#include "species/AlienList.h"
#include "species/ImportantSpeciesList.h"
#include "species/DesignationSelection.h"

namespace fendle {

void RegisterImportantSpeciesWindows()
{
    RegisterModelessWindow(QStringLiteral("Add_Kubun"), []() -> FormStackWindow* { return new Add_Kubun(); });
    RegisterModelessWindow(QStringLiteral("Add_Tokutei"), []() -> FormStackWindow* { return new Add_Tokutei(); });
    RegisterModelessWindow(QStringLiteral("Add_Gairai"), []() -> FormStackWindow* { return new Add_Gairai(); });
    RegisterModelessWindow(QStringLiteral("Mas_Gairai"), []() -> FormStackWindow* { return new Mas_Gairai(); });
    RegisterModelessWindow(QStringLiteral("Toku_Ichiran"), []() -> FormStackWindow* { return new Toku_Ichiran(); });
    // The modal entry works differently: its lambda gets an owner widget, runs the dialog itself
    // and hands no window back to the registry.
    RegisterModalWindow(QStringLiteral("Toku_K_Sentaku"), [](QWidget* owner) { RunTokuKSentaku(owner); });
}

}  // namespace fendle
