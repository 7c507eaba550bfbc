/*
 * Reads and writes whole files, turns a folder tree into comparable text, sets up a runnable
 * program folder and switches the thread's file identity. The tree listing takes each regular
 * file's contents through the same reader the tests call directly. Failures come back as empty or
 * false results, with no message.
 */
#include "support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Nanoseconds are padded to nine digits, so 5 s and 42 ns reads "5.000000042" and cannot be taken
// for 5.42 s.
QMap<QString, QString> TreeAsItIs(const QString& folder)
{
    QMap<QString, QString> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray name = QFile::encodeName(path);
        struct stat st {};
        // An entry that cannot be examined, such as one deleted during the walk, is left out of
        // the map.
        if (::lstat(name.constData(), &st) != 0) continue;
        // every entry's permissions and modification time, to the nanosecond, never followed
        const QString kept = QString::number(st.st_mode & 07777, 8) + u' ' + QString::number(qint64(st.st_mtim.tv_sec)) + u'.' +
                             QStringLiteral("%1").arg(qint64(st.st_mtim.tv_nsec), 9, 10, QLatin1Char('0'));
        QString what;
        if (S_ISLNK(st.st_mode)) {
            // readlink adds no terminator, so only the n bytes it reports are kept; a failure (-1)
            // leaves the text empty.
            QByteArray text(4096, '\0');
            const ssize_t n = ::readlink(name.constData(), text.data(), size_t(text.size()));
            what = QStringLiteral("link ") + kept + u' ' + QFile::decodeName(text.left(n < 0 ? 0 : n));
        } else if (S_ISDIR(st.st_mode)) {
            what = QStringLiteral("folder ") + kept;
        } else if (S_ISREG(st.st_mode)) {
            what = QStringLiteral("file ") + kept + u' ' + QString::fromUtf8(FileBytes(path).toHex());
        } else {
            what = QStringLiteral("other ") + QString::number(st.st_mode, 8) + u' ' + kept;
        }
        out.insert(QDir(folder).relativeFilePath(path), what);
    }
    return out;
}

bool CopyBuiltProgram(const QString& name, const QString& folder)
{
    const QString bin = QStringLiteral(FENDLE_BIN_DIR);
    const QString target = folder + u'/' + name;
    // QFile::copy does not overwrite, so a second call for the same name and folder returns false.
    if (!QFileInfo(bin + u'/' + name).isExecutable() || !QFile::copy(bin + u'/' + name, target)) return false;
    if (!QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) return false;
    for (const QString& library : QDir(bin).entryList({QStringLiteral("lib*.so")}, QDir::Files))
        if (!QFile::link(bin + u'/' + library, folder + u'/' + library)) return false;
    return true;
}

// setfsuid returns the previous id, kept for the destructor. The id belongs to the calling thread,
// so the object must be destroyed on the thread that made it.
OrdinaryUserFiles::OrdinaryUserFiles() : before_(static_cast<unsigned>(::setfsuid(65534))) {}

OrdinaryUserFiles::~OrdinaryUserFiles() { ::setfsuid(static_cast<uid_t>(before_)); }

}  // namespace fendle::test
