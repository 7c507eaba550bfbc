#pragma once
// The command line of the settings program (caddow). Without arguments of its
// own it shows the settings window; "--create-default DIR" writes the
// settings files and a new data set in DIR without a window. The toolkit's
// own options (-platform, -style, -display, a session manager's -session and
// the like) are the toolkit's: the program reads what is left of its
// arguments once the application object has taken them.

#include <QString>
#include <QStringList>

namespace fendle {

struct CaddowCommand {
    enum Kind { ShowWindow, CreateDefault, Usage };
    Kind kind = ShowWindow;
    QString folder;   // CreateDefault: the folder of the new data set
    QString refused;  // Usage: the argument refused
};

// True when the arguments ask for the run without a window: that run starts
// no window system, so it also runs where there is no display.
bool AsksForRunWithoutWindow(const QStringList& arguments);

// What the arguments (without the program's name) ask for: the window when
// none are left, the data set when they are exactly "--create-default DIR",
// else the usage (an option of the program's own left incomplete, an unknown
// option, a further argument). "-display NAME", which only the X11 window
// system takes, is passed over when another one has left it.
CaddowCommand ReadCaddowArguments(const QStringList& arguments);

// The exit code of "--create-default DIR" when settings files stand beside
// the programs (after what a cut-off save left is settled): nothing was
// made, and the settings there name the data folder (scripts/run then
// starts the main program on them). 0 is made, 1 failed, 2 a refused
// command line.
inline constexpr int kSettingsStandExit = 3;

// The lines printed for a refused command line: why, then the usage.
QString CaddowUsageText(const CaddowCommand& command);

}  // namespace fendle
