#pragma once
// Files a test reads and writes whole, and the built programs it starts from
// a program folder of its own.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace fendle::test {

// A file's bytes (empty when it cannot be read), and a file written whole.
QByteArray FileBytes(const QString& path);
bool WriteFileBytes(const QString& path, const QByteArray& bytes);

// Every entry below folder as it stands, by its path there, found without
// following a link: its kind, permissions and modification time (to the
// nanosecond) for every entry, folders and links too, and a file's bytes, a
// link's text; a pipe or another kind by its kind.
QMap<QString, QString> TreeAsItIs(const QString& folder);

// Puts a copy of the built program `name` (build/bin) into folder, with links
// to the shared libraries beside it (the core, the report library), as a
// program folder holds them: a program finds them in its own folder. False
// when the program is not built or cannot be copied.
bool CopyBuiltProgram(const QString& name, const QString& folder);

// While it lives, the thread's file accesses are checked as an ordinary
// user's (setfsuid to nobody): the tests run as root, who passes every
// permission otherwise, so a file of mode 000 or a folder without write
// permission refuses root as it refuses a user.
class OrdinaryUserFiles {
public:
    OrdinaryUserFiles();
    ~OrdinaryUserFiles();
    OrdinaryUserFiles(const OrdinaryUserFiles&) = delete;
    OrdinaryUserFiles& operator=(const OrdinaryUserFiles&) = delete;

private:
    unsigned before_;
};

}  // namespace fendle::test
