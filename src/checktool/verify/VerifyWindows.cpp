/*
 * Registers the two verification windows by name, each with a function that makes a new one, and
 * centres a window over its owner.
 */
#include "checktool/verify/VerifyWindows.h"

#include "checktool/shell/ToolWindows.h"
#include "checktool/verify/PrintWindow.h"
#include "checktool/verify/VerifierSignOffForm.h"

#include <QWindow>

namespace fendle::quandel {

void RegisterVerifyWindows()
{
    RegisterToolWindow(QStringLiteral("f_Shousa"), [] { return new f_Shousa; });
    RegisterToolWindow(QStringLiteral("f_Print"), [] { return new f_Print; });
}

void CentreOnOwner(QWidget* window)
{
    const QWindow* own = window->windowHandle();
    const QWindow* owner = own ? own->transientParent() : nullptr;
    if (!owner) return;
    // Works with frame rectangles, title bar included, because QWidget::move also places the frame
    // corner.
    QRect frame = window->frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    window->move(frame.topLeft());
}

}  // namespace fendle::quandel
