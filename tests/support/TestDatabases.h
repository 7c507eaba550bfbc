#pragma once
// Each test's own database set: the five files built from data/ (schema and
// shipped rows) in a temporary folder, AppConfig pointing at them, and the
// program's handles (AppDb: workspace, InputDb, MasterDb, MokurokuDb) open.
// The destructor closes the handles; the folder goes with the object, and
// what the test set up over the set (settings, open project, lists, windows
// registered: ProgramStateKept, ProcessState.h) is put back as it was.

#include "foundation/DbAccess.h"
#include "support/ProcessState.h"
#include "support/TestEnv.h"

namespace fendle::test {

class TestDatabases {
public:
    explicit TestDatabases(bool openHandles = true);
    ~TestDatabases();
    TestDatabases(const TestDatabases&) = delete;
    TestDatabases& operator=(const TestDatabases&) = delete;

    bool ok() const { return ok_; }
    const QString& error() const { return error_; }
    QString folder() const { return tmp_.path(); }
    QString path(DbRole role) const;

    Database& input() const { return *AppDb.InputDb; }
    Database& master() const { return *AppDb.MasterDb; }
    Database& catalog() const { return *AppDb.MokurokuDb; }
    DbWorkspace& workspace() const { return *AppDb.DbWorkspace; }

private:
    ProgramStateKept kept_;  // first made, last gone
    TempFolder tmp_;
    bool ok_ = false;
    QString error_;
};

}  // namespace fendle::test
