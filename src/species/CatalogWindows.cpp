#include "species/CatalogWindows.h"

#include "species/MikeisaiGunraku.h"

namespace fendle {

void RegisterCatalogWindows()
{
    RegisterCommunityWindows();
}

}  // namespace fendle
