#include "species/CatalogWindows.h"

#include "foundation/WindowRegistry.h"
#include "species/MikeisaiGunraku.h"
#include "species/MikeisaiSynonym.h"

namespace fendle {

void RegisterCatalogWindows()
{
    RegisterCommunityWindows();
    RegisterModelessWindow(QStringLiteral("Add_Imyou"), [] { return new Add_Imyou; });
    RegisterModelessWindow(QStringLiteral("Mas_IMyou"), [] { return new Mas_IMyou; });
}

}  // namespace fendle
