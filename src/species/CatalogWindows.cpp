/*
 * Ties form names to factories that build the matching window when asked, after the community
 * windows have been registered by their own routine.
 */
#include "species/CatalogWindows.h"

#include "foundation/WindowRegistry.h"
#include "species/CatalogList.h"
#include "species/AddedCommunities.h"
#include "species/AddedSynonyms.h"
#include "species/UnlistedTaxa.h"

namespace fendle {

void RegisterCatalogWindows()
{
    RegisterCommunityWindows();
    // The factories create their windows without passing a parent.
    RegisterModelessWindow(QStringLiteral("Add_Imyou"), [] { return new Add_Imyou; });
    RegisterModelessWindow(QStringLiteral("Mas_IMyou"), [] { return new Mas_IMyou; });
    RegisterModelessWindow(QStringLiteral("Mokuroku"), [] { return new Mokuroku; });
    RegisterModelessWindow(QStringLiteral("Mas_Moku"), [] { return new Mas_Moku; });
}

}  // namespace fendle
