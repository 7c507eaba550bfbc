/*
 * Ties the plant windows' form names to functions that build them, so a window can be opened by
 * its name alone. Registering builds no window: each function makes a new one when it is called.
 * Some classes stand under two names, and there the constructor argument tells the variants apart.
 */
#include "entry/basemap/BaseMapMenus.h"
#include "entry/plants/CommunityDistribution.h"
#include "entry/plants/CompositionQuadratForm.h"
#include "entry/plants/CompositionResultForm.h"
#include "entry/plants/CompositionRoundForm.h"
#include "entry/plants/CrossSectionResultForm.h"
#include "entry/plants/PlantDistrictForm.h"
#include "entry/plants/PlantMenus.h"
#include "entry/plants/PlantPeriodForm.h"
#include "entry/plants/PlantPictureRoundForm.h"
#include "entry/plants/PlantResultForm.h"
#include "entry/plants/PlantRoundForm.h"
#include "entry/plants/PlantSpecimenRegister.h"
#include "entry/plants/VegetationMap.h"

#include "foundation/WindowRegistry.h"

namespace fendle {

// Run this before a plant or base-map window is asked for by name, since the names are unknown
// until then. The functions capture nothing, so they depend on no object that could be gone when
// they are called.
void RegisterPlantWindows()
{
    RegisterModelessWindow(QStringLiteral("Syo_M_Keikaku"), [] { return new Syo_M_Keikaku; });
    RegisterModelessWindow(QStringLiteral("Syo_M_Genti"), [] { return new Syo_M_Genti; });
    RegisterModelessWindow(QStringLiteral("Syo_M_Genti2"), [] { return new Syo_M_Genti2; });
    // One class serves both menus; the argument fixes the flora or base-map variant, so the name
    // and the argument must be changed together.
    RegisterModelessWindow(QStringLiteral("Syo_M_Seiri"), [] { return new Syo_M_Seiri(Syo_M_Seiri::Flora); });
    RegisterModelessWindow(QStringLiteral("Syo_M_Seiri2"), [] { return new Syo_M_Seiri(Syo_M_Seiri::BaseMap); });
    RegisterModelessWindow(QStringLiteral("Syo_G_Tiku_Sou"), [] { return new Syo_G_Tiku_Sou; });
    RegisterModelessWindow(QStringLiteral("Syo_JikiItiran"), [] { return new Syo_JikiItiran; });
    RegisterModelessWindow(QStringLiteral("Syo_G_Kai_Sou"), [] { return new Syo_G_Kai_Sou; });
    RegisterModelessWindow(QStringLiteral("Syo_G_Kekka_Sou"), [] { return new Syo_G_Kekka_Sou; });
    RegisterModelessWindow(QStringLiteral("Syo_Danmen_Tiku"), [] { return new Syo_Danmen_Tiku; });
    RegisterModelessWindow(QStringLiteral("Syo_Danmen_Kai"), [] { return new Syo_Danmen_Kai; });
    RegisterModelessWindow(QStringLiteral("Syo_G_Tiku_Sosei"), [] { return new Syo_G_Tiku_Sosei; });
    RegisterModelessWindow(QStringLiteral("Syo_G_Kai_Sosei"), [] { return new Syo_G_Kai_Sosei; });
    RegisterModelessWindow(QStringLiteral("Syo_G_Kekka_Sosei"), [] { return new Syo_G_Kekka_Sosei; });
    RegisterModelessWindow(QStringLiteral("Sho_Danmen"), [] { return new Sho_Danmen; });
    // Button 10 of Syo_M_Genti and Syo_M_Genti2.
    RegisterModelessWindow(QStringLiteral("Syo_Hyo_Kanri"), [] { return new Syo_Hyo_Kanri; });
    // Button 8 of Syo_M_Genti2: the vegetation-map menu and its four forms.
    RegisterModelessWindow(QStringLiteral("Syok_Main"), [] { return new Syok_Main; });
    // The _Zen names pass true and the plain names false to the same class, here and for
    // Syok_Gunraku below. Swapping the two would open the other variant without any error.
    RegisterModelessWindow(QStringLiteral("Syok_Menseki"), [] { return new Syok_Menseki(false); });
    RegisterModelessWindow(QStringLiteral("Syok_Menseki_Zen"), [] { return new Syok_Menseki(true); });
    RegisterModelessWindow(QStringLiteral("Syok_Gunraku"), [] { return new Syok_Gunraku(false); });
    RegisterModelessWindow(QStringLiteral("Syok_Gunraku_Zen"), [] { return new Syok_Gunraku(true); });
    // No menu opens the community distribution form; its name is registered all the same.
    RegisterModelessWindow(QStringLiteral("Syok_Bunpu"), [] { return new Syok_Bunpu; });
    // Syo_M_Genti2 buttons 0 and 1: the water-area and structure menus.
    RegisterBaseMapWindows();
}

}  // namespace fendle
