#include "projects/GeoWindows.h"

#include "projects/GentiGaiyou.h"
#include "projects/JyuyouIchi.h"
#include "projects/MasterBrowse.h"
#include "projects/MikeisaiDam.h"
#include "projects/MikeisaiKasen.h"
#include "projects/TikuIchizu.h"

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
