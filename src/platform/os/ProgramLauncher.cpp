/*
 * Turns a program's name into an executable file in the program folder, then hands its absolute
 * path to the starter that was set or, with none set, to a detached process.
 */
#include "platform/os/ProgramLauncher.h"

#include "platform/os/ProgramFolder.h"

#include <QFileInfo>
#include <QProcess>

namespace fendle {

namespace {
// Built on first use; an empty one means the real start.
ProgramStarter& starter()
{
    static ProgramStarter s;
    return s;
}
}  // namespace

void SetProgramStarter(ProgramStarter s) { starter() = std::move(s); }

QString FindProgram(const QString& exeName)
{
    if (!IsSinglePathComponent(exeName)) return QString();
    QString bare = exeName;
    if (bare.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) bare.chop(4);
    const QString folder = AppPath() + u'/';
    // "Caddow.exe" is tried as "Caddow.exe", "Caddow", then "caddow"; the first executable file
    // wins.
    for (const QString& candidate : {exeName, bare, bare.toLower()}) {
        QFileInfo fi(folder + candidate);
        if (fi.exists() && fi.isFile() && fi.isExecutable()) return fi.absoluteFilePath();
    }
    return QString();
}

bool StartProgram(const QString& exeName, const QStringList& args)
{
    const QString path = FindProgram(exeName);
    if (path.isEmpty()) return false;
    if (starter()) return starter()(path, args);
    return QProcess::startDetached(path, args, AppPath());
}

}  // namespace fendle
