#include "support/TestDatabases.h"

#include "foundation/DatabaseSet.h"
#include "foundation/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace fendle::test {

namespace {

// A fresh set is the same for every test of a build: the schema and shipped
// rows of data/ through fendle_core's builder. It is built once, beside the
// test programs in fresh-set-cache/<fingerprint>/ (a lock file lets one
// process build while the others wait; the folder is put in place only when
// whole), and each test copies its files.
bool CopyFreshSet(const QString& to, QString* error)
{
    const QString root = QCoreApplication::applicationDirPath() + QStringLiteral("/fresh-set-cache");
    const QString ready = root + u'/' + BuildersFingerprint();
    QDir().mkpath(root);
    QLockFile lock(root + QStringLiteral("/build.lock"));
    lock.setStaleLockTime(10 * 60 * 1000);
    if (!lock.lock()) return BuildDatabaseSet(to, QStringLiteral(FENDLE_DATA_DIR), false, error);
    if (!QFileInfo(ready).isDir()) {
        const QString building = ready + QStringLiteral(".building");
        QDir(building).removeRecursively();
        if (!BuildDatabaseSet(building, QStringLiteral(FENDLE_DATA_DIR), false, error)) return false;
        if (!QDir().rename(building, ready)) return BuildDatabaseSet(to, QStringLiteral(FENDLE_DATA_DIR), false, error);
        // Sets of earlier libraries or data folders go.
        for (const QFileInfo& old : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (old.absoluteFilePath() != QFileInfo(ready).absoluteFilePath()) QDir(old.absoluteFilePath()).removeRecursively();
    }
    for (DbRole role : DatabaseRoles()) {
        const QString name = DatabaseFileName(role);
        if (!QFile::copy(ready + u'/' + name, to + u'/' + name)) {
            if (error) *error = QStringLiteral("could not copy the fresh set's ") + name;
            return false;
        }
    }
    return true;
}

}  // namespace

TestDatabases::TestDatabases(bool openHandles)
{
    CloseInputDatabaseHandles();
    ok_ = CopyFreshSet(tmp_.path(), &error_);
    AppConfig.InputDbPath = path(DbRole::Input);
    AppConfig.OutputDbPath = path(DbRole::Output);
    AppConfig.SyukeiDbPath = path(DbRole::Aggregation);
    AppConfig.MasterDbPath = path(DbRole::Master);
    AppConfig.MokurokuDbPath = path(DbRole::Catalog);
    if (ok_ && openHandles) {
        ok_ = OpenInputDatabases();
        if (!ok_) error_ = QStringLiteral("the database set could not be opened");
    }
}

TestDatabases::~TestDatabases() { CloseInputDatabaseHandles(); }

QString TestDatabases::path(DbRole role) const { return tmp_.file(DatabaseFileName(role)); }

}  // namespace fendle::test
