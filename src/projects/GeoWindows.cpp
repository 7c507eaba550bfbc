/*
 * Calls the register function of each geographic master and survey sheet group in turn, so that
 * one call makes all their windows known.
 */
#include "projects/GeoWindows.h"

#include "projects/SurveyOverview.h"
#include "projects/ImportantLocations.h"
#include "projects/MasterBrowse.h"
#include "projects/UnlistedDams.h"
#include "projects/UnlistedRivers.h"
#include "projects/LocationMaps.h"

namespace fendle {

void RegisterGeoWindows()
{
    RegisterMikeisaiKasenWindows();
    RegisterMasterBrowseWindows();
    RegisterMikeisaiDamWindows();
    RegisterGentiGaiyouWindows();
    RegisterJyuyouIchiWindows();
    RegisterTikuIchizuWindows();
}

}  // namespace fendle
