/*
 * Begins a level in the constructor and ends it by commit or rollback, with the destructor as the
 * last resort. A failed begin is stored rather than thrown, and require() raises it later.
 */
#include "foundation/ScopedTransaction.h"

#include "foundation/DbAccess.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

namespace fendle {

WorkspaceTransaction::WorkspaceTransaction() : WorkspaceTransaction(AppDb.DbWorkspace) {}

WorkspaceTransaction::WorkspaceTransaction(const std::shared_ptr<DbWorkspace>& workspace) : WorkspaceTransaction(workspace.get()) {}

WorkspaceTransaction::WorkspaceTransaction(DbWorkspace* workspace) : ws_(workspace)
{
    if (!ws_) {
        beginError_ = {kJetObjectClosed, QStringLiteral("データベースが開かれていません。"), QString()};
        return;
    }
    try {
        ws_->BeginTrans();
    } catch (const VbError& e) {
        beginError_ = e.info();
        return;
    } catch (const std::exception& e) {
        beginError_ = {kJetGeneric, QString::fromLocal8Bit(e.what()), QString()};
        return;
    }
    started_ = open_ = true;
}

void WorkspaceTransaction::require() const
{
    if (!started_) throw VbError(beginError_);
}

WorkspaceTransaction::~WorkspaceTransaction() { rollback(); }

bool WorkspaceTransaction::commit()
{
    if (!open_) return false;
    ws_->CommitTrans();  // a failure throws and leaves the level to the destructor
    open_ = false;
    return true;
}

void WorkspaceTransaction::rollback()
{
    if (!open_) return;
    // Cleared first, so that a rollback that throws is not tried again by the destructor. The
    // catch below swallows the error because an exception leaving a destructor would end the
    // program.
    open_ = false;
    try {
        ws_->Rollback();
    } catch (...) {
    }
}

}  // namespace fendle
