#pragma once
// The important-species and alien-species windows, opened by name.

namespace fendle {

// Registers the windows of this family with the window registry.
void RegisterImportantSpeciesWindows();

}  // namespace fendle
