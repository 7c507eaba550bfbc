/*
 * Makes the photo sheet openable by name through a factory that builds a new window, and registers
 * the confirmation sheets.
 */
#include "projects/PhotoWindows.h"

#include "foundation/WindowRegistry.h"
#include "projects/ConfirmationSheets.h"
#include "projects/PhotoSheet.h"

namespace fendle {

void RegisterPhotoWindows()
{
    RegisterModelessWindow(QStringLiteral("All_Pic_Hyo"), []() -> FormStackWindow* { return new All_Pic_Hyo(); });
    RegisterKakuninSheets();
}

}  // namespace fendle
