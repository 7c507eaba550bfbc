#pragma once
// A plain window a menu test registers under a name of its own (or in place
// of a real window) to see which window a step opens: it follows the
// child-window protocol and shows nothing but its caption.

#include "foundation/FormStack.h"

#include <QString>
#include <Qt>

namespace fendle::test {

inline FormStackWindow* StandInWindow(const QString& name, const QString& caption)
{
    auto* w = new FormStackWindow;
    w->setObjectName(name);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(caption);
    w->resize(320, 120);
    return w;
}

}  // namespace fendle::test
