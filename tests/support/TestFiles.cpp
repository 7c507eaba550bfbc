#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/fsuid.h>

namespace fendle::test {

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool CopyBuiltProgram(const QString& name, const QString& folder)
{
    const QString bin = QStringLiteral(FENDLE_BIN_DIR);
    const QString target = folder + u'/' + name;
    if (!QFileInfo(bin + u'/' + name).isExecutable() || !QFile::copy(bin + u'/' + name, target)) return false;
    if (!QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) return false;
    for (const QString& library : QDir(bin).entryList({QStringLiteral("lib*.so")}, QDir::Files))
        if (!QFile::link(bin + u'/' + library, folder + u'/' + library)) return false;
    return true;
}

OrdinaryUserFiles::OrdinaryUserFiles() : before_(static_cast<unsigned>(::setfsuid(65534))) {}

OrdinaryUserFiles::~OrdinaryUserFiles() { ::setfsuid(static_cast<uid_t>(before_)); }

}  // namespace fendle::test
