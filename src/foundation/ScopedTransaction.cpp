#include "foundation/ScopedTransaction.h"

#include "foundation/DbAccess.h"
#include "platform/db/Database.h"

namespace fendle {

WorkspaceTransaction::WorkspaceTransaction() : WorkspaceTransaction(AppDb.DbWorkspace) {}

WorkspaceTransaction::WorkspaceTransaction(const std::shared_ptr<DbWorkspace>& workspace) : ws_(workspace)
{
    if (!ws_) return;
    try {
        ws_->BeginTrans();
    } catch (...) {
        return;
    }
    started_ = open_ = true;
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
    open_ = false;
    try {
        ws_->Rollback();
    } catch (...) {
    }
}

}  // namespace fendle
