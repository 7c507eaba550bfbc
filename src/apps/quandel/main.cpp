// Quandel: the checking tool. Start-up checks the settings and the five
// databases and shows f_Main; the tool runs while that window is open.

#include "checktool/shell/ToolStartup.h"
#include "foundation/ProgramStart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    fendle::StartProgramWindows(QStringLiteral("Quandel"));
    QWidget* window = fendle::quandel::Main();
    if (!window) return 0;
    QApplication::setQuitOnLastWindowClosed(true);
    return QApplication::exec();
}
