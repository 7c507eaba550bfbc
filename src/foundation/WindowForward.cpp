/*
 * Raises and activates a window, or the modal dialog now open.
 */
#include "foundation/WindowForward.h"

#include <QApplication>
#include <QWidget>

namespace fendle {

void BringWindowForward(QWidget* window)
{
    if (!window) return;
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

bool BringModalDialogForward()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    // A disabled modal is left alone, yet the result still reports it.
    if (modal->isEnabled()) BringWindowForward(modal);
    return true;
}

}  // namespace fendle
