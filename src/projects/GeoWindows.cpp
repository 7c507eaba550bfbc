#include "projects/GeoWindows.h"

#include "projects/MikeisaiKasen.h"

namespace fendle {

void RegisterGeoWindows()
{
    RegisterMikeisaiKasenWindows();
}

}  // namespace fendle
