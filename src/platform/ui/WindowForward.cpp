/*
 * Each function restores, shows, raises or activates as much as its case needs, and the fuller
 * ones build on BringWindowForward.
 */
#include "platform/ui/WindowForward.h"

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

void BringProgramForward(QWidget* mainWindow, QWidget* top)
{
    if (!mainWindow) return;
    if (!top || top == mainWindow) {
        BringWindowForward(mainWindow);
        return;
    }
    if (mainWindow->isMinimized()) mainWindow->showNormal();
    mainWindow->show();
    mainWindow->raise();
    // Comes last, so that top ends above the main window raised just before.
    BringWindowForward(top);
}

void GiveFocusBack(QWidget* window)
{
    if (!window) return;
    const QWidget* top = window->window();
    // Tests the top-level window, since the widget given may be a child inside it.
    if (!top->isVisible() || top->isMinimized()) return;
    window->activateWindow();
}

bool BringModalDialogForward()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    // A disabled dialog is left where it is, but still counts as open.
    if (modal->isEnabled()) BringWindowForward(modal);
    return true;
}

}  // namespace fendle
