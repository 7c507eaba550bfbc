#include "projects/GeoWindows.h"

#include "projects/MasterBrowse.h"
#include "projects/MikeisaiDam.h"
#include "projects/MikeisaiKasen.h"

namespace fendle {

void RegisterGeoWindows()
{
    RegisterMikeisaiKasenWindows();
    RegisterMasterBrowseWindows();
    RegisterMikeisaiDamWindows();
}

}  // namespace fendle
