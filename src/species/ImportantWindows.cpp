#include "species/ImportantWindows.h"

#include "foundation/WindowRegistry.h"
#include "species/AddKubun.h"

namespace fendle {

void RegisterImportantSpeciesWindows()
{
    RegisterModelessWindow(QStringLiteral("Add_Kubun"), []() -> FormStackWindow* { return new Add_Kubun(); });
}

}  // namespace fendle
