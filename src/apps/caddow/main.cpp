// Caddow: the settings program. Without arguments it shows the settings
// window for the settings files beside the programs; "caddow
// --create-default DIR" writes the settings files beside the programs,
// pointing at a new data set in DIR, without a window, unless settings
// files stand there (once what a cut-off save left is settled): then it
// makes nothing and exits with kSettingsStandExit (3), saying so; 1 when
// it failed, 2 for a refused command line. The toolkit's own options
// (-platform, -style, -display, -session, ...) go to the toolkit.

#include "foundation/CaddowCommandLine.h"
#include "foundation/CaddowForm.h"
#include "foundation/DefaultSetup.h"
#include "foundation/ErrorBox.h"
#include "foundation/ProgramStart.h"

#include <QApplication>
#include <QTextStream>

using namespace fendle;

namespace {

QStringList argumentsAfterName(int argc, char** argv)
{
    QStringList list;
    for (int i = 1; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
    return list;
}

int refuse(const CaddowCommand& command)
{
    QTextStream(stderr) << CaddowUsageText(command) << Qt::endl;
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // The run without a window, from a script: no window system is started,
    // so it runs where there is no display.
    if (AsksForRunWithoutWindow(argumentsAfterName(argc, argv))) {
        const CaddowCommand command = ReadCaddowArguments(argumentsAfterName(argc, argv));
        if (command.kind != CaddowCommand::CreateDefault) return refuse(command);
        QCoreApplication app(argc, argv);
        QString said;
        const DefaultSetupResult made = CreateDefaultSetup(command.folder, AppPath(), &said);
        // Made with the disk's confirmation says nothing; made without it,
        // refused and failed say why.
        if (!said.isEmpty()) QTextStream(stderr) << "caddow: " << said << Qt::endl;
        switch (made) {
        case DefaultSetupResult::Created: return 0;
        case DefaultSetupResult::SettingsStand: return kSettingsStandExit;
        case DefaultSetupResult::Failed: break;
        }
        return 1;
    }
    // The application takes the toolkit's options out of argc and argv;
    // what is left is the program's.
    QApplication app(argc, argv);
    const CaddowCommand command = ReadCaddowArguments(argumentsAfterName(argc, argv));
    if (command.kind != CaddowCommand::ShowWindow) return refuse(command);
    StartProgramWindows(QStringLiteral("Caddow"));
    CaddowForm form(AppPath());
    form.show();
    return QApplication::exec();
}
