#pragma once
// The one transaction guard of every save: begins a level on a workspace
// (the program's AppDb.DbWorkspace unless another is given), commits only that
// level, and rolls back only that level when it was not committed — on an
// explicit rollback() or when the guard leaves its scope. A caller's outer
// transaction is never touched, so a save can run inside a project deletion,
// an import or an aggregation run.

#include <memory>

namespace fendle {

class DbWorkspace;

class WorkspaceTransaction {
public:
    WorkspaceTransaction();  // on AppDb.DbWorkspace
    explicit WorkspaceTransaction(const std::shared_ptr<DbWorkspace>& workspace);
    ~WorkspaceTransaction();
    WorkspaceTransaction(const WorkspaceTransaction&) = delete;
    WorkspaceTransaction& operator=(const WorkspaceTransaction&) = delete;

    // True when the level was begun (a workspace was there and BeginTrans worked).
    bool started() const { return started_; }
    // Commits this level; False when nothing was begun. A failing commit throws
    // DbError as CommitTrans does, and the level is rolled back when the guard
    // leaves its scope.
    bool commit();
    // Rolls back this level if it is still open; harmless afterwards.
    void rollback();

private:
    std::shared_ptr<DbWorkspace> ws_;
    bool started_ = false;
    bool open_ = false;
};

}  // namespace fendle
