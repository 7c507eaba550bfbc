// Quandel: the checking tool. Start-up checks the settings and the five
// databases and shows f_Main; the tool runs while that window is open.

#include "checktool/shell/ToolStartup.h"
#include "foundation/WindowPlacement.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quandel"));
    fendle::KeepWindowsOnScreen();
    QWidget* window = fendle::quandel::Main();
    if (!window) return 0;
    QApplication::setQuitOnLastWindowClosed(true);
    return QApplication::exec();
}
