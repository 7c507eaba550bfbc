#include "foundation/ProgramStart.h"

#include "foundation/WindowPlacement.h"

#include <QCoreApplication>

namespace fendle {

void StartProgramWindows(const QString& applicationName)
{
    QCoreApplication::setApplicationName(applicationName);
    KeepWindowsOnScreen();
}

}  // namespace fendle
