#pragma once
// The one transaction guard of every save: begins a level on a workspace
// (the program's AppDb.DbWorkspace unless another is given), commits only that
// level, and rolls back only that level when it was not committed — on an
// explicit rollback() or when the guard leaves its scope. A caller's outer
// transaction is never touched, so a save can run inside a project deletion,
// an import or an aggregation run.

#include "foundation/ErrorBox.h"
#include "platform/text/Value.h"

#include <memory>

namespace fendle {

class DbWorkspace;

class WorkspaceTransaction {
public:
    WorkspaceTransaction();  // on AppDb.DbWorkspace
    explicit WorkspaceTransaction(const std::shared_ptr<DbWorkspace>& workspace);
    explicit WorkspaceTransaction(DbWorkspace* workspace);  // the workspace outlives the guard
    ~WorkspaceTransaction();
    WorkspaceTransaction(const WorkspaceTransaction&) = delete;
    WorkspaceTransaction& operator=(const WorkspaceTransaction&) = delete;

    // True when the level was begun (a workspace was there and BeginTrans worked).
    bool started() const { return started_; }
    // For a save whose one handler catches VbError: throws the error that kept
    // the level from being begun (3420 when there was no workspace), so that
    // nothing is written outside a transaction.
    void require() const;
    // Commits this level; False when nothing was begun. A failing commit throws
    // DbError as CommitTrans does, and the level is rolled back when the guard
    // leaves its scope.
    bool commit();
    // Rolls back this level if it is still open; harmless afterwards.
    void rollback();

private:
    DbWorkspace* ws_ = nullptr;
    bool started_ = false;
    bool open_ = false;
    ErrInfo beginError_;
};

// Runs body in one level on AppDb.DbWorkspace: committed when body gives
// true, rolled back when it gives false or raises (the error is shown).
template <class F> bool InTransaction(F body)
{
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (body()) return tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
    }
    return false;
}

}  // namespace fendle
