#pragma once
// Registers the catalog windows (the user's additions to the species catalog
// and the plant-community list) with the window registry, by form name.

namespace fendle {

void RegisterCatalogWindows();

}  // namespace fendle
