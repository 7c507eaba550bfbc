#pragma once

namespace fendle {

// Registers the photo sheet and the confirmation sheets under the names the
// group menus open.
void RegisterPhotoWindows();

}  // namespace fendle
