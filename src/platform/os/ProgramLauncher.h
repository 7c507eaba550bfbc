#pragma once
// Starts the sibling programs by name from the program folder, with an
// argument list and never through a shell; the caller never waits.

#include <QString>
#include <QStringList>
#include <functional>

namespace fendle {

// The file of a program by its registered name ("Caddow.exe"):
// the program folder is searched for the name as given, without ".exe",
// and in lower case without ".exe". Empty when none exists.
QString FindProgram(const QString& exeName);

// Starts the program detached; false when it is missing or cannot start.
bool StartProgram(const QString& exeName, const QStringList& args = {});

// Tests replace the start with a recorder (path, arguments) -> started.
using ProgramStarter = std::function<bool(const QString& path, const QStringList& args)>;
void SetProgramStarter(ProgramStarter starter);

}  // namespace fendle
