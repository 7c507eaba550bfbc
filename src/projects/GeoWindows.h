#pragma once
// Registers the windows of the geographic masters (unlisted entries and
// browsers) and of the shared survey sheets with the window registry, under
// the names the menus open.

namespace fendle {

void RegisterGeoWindows();

}  // namespace fendle
