/*
 * Runs three program-wide set-up steps one after the other: application name, window placement,
 * then tick box levelling.
 */
#include "foundation/ProgramStart.h"

#include "foundation/WindowPlacement.h"
#include "platform/ui/TickBoxes.h"

#include <QCoreApplication>

namespace fendle {

void StartProgramWindows(const QString& applicationName)
{
    QCoreApplication::setApplicationName(applicationName);
    KeepWindowsOnScreen();
    KeepEveryTickBoxLevel();
}

}  // namespace fendle
