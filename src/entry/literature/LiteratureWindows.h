#pragma once
// The literature windows in the window registry: the previous-survey
// catalogue lists of both editions, the species-name change list, the
// identification-literature catalogue and list, and the prior-survey menu.

namespace fendle {

void RegisterLiteratureWindows();

}  // namespace fendle
