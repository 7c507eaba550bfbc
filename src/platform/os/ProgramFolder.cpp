/*
 * Keeps one folder for the whole process as the base of program paths, and judges a path component
 * by its characters alone, without touching the disk.
 */
#include "platform/os/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace fendle {

namespace {
QString g_appPath;
}  // namespace

QString AppPath()
{
    if (!g_appPath.isEmpty()) return g_appPath;
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void SetAppPath(const QString& folder)
{
    // Stopping at one character keeps "/" as the root, while "/opt/x//" becomes "/opt/x".
    g_appPath = folder;
    while (g_appPath.size() > 1 && g_appPath.endsWith(u'/')) g_appPath.chop(1);
}

bool IsSinglePathComponent(const QString& text)
{
    if (text.trimmed().isEmpty() || text == QLatin1String(".") || text == QLatin1String("..")) return false;
    for (const QChar c : text)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    return true;
}

}  // namespace fendle
