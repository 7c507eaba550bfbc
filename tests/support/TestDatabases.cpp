#include "support/TestDatabases.h"

#include "foundation/DatabaseSet.h"
#include "foundation/Settings.h"

namespace fendle::test {

TestDatabases::TestDatabases(bool openHandles)
{
    CloseInputDatabaseHandles();
    ok_ = BuildDatabaseSet(tmp_.path(), QStringLiteral(FENDLE_DATA_DIR), false, &error_);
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
