/*
 * Keeps one state object for the whole tool and guards it with ToolRun, whose constructor claims
 * RunActive and whose destructor gives it back.
 */
#include "checktool/shell/ToolState.h"

#include "platform/ui/MessageService.h"

namespace fendle::quandel {

CheckToolState& ToolState()
{
    static CheckToolState state;
    return state;
}

void ResetToolState() { ToolState() = CheckToolState{}; }

QString RunActiveText()
{
    return QStringLiteral("他の処理を実行中です。") + QStringLiteral("\r\n") +
           QStringLiteral("実行中の処理が終わってから、もう一度操作してください。");
}

bool RefuseWhileRunning(const QString& title)
{
    if (!ToolState().RunActive) return false;
    MessageService::show(RunActiveText(), vbExclamation, title);
    return true;
}

ToolRun::ToolRun(const QString& title, bool showErrors)
{
    if (RefuseWhileRunning(title)) return;
    CheckToolState& s = ToolState();
    ok_ = true;
    savedShowErrors_ = s.RunShowErrorFlag;
    s.RunActive = true;
    s.RunAbortFlag = false;
    s.RunShowErrorFlag = showErrors;
}

ToolRun::~ToolRun()
{
    // A refused ToolRun must leave the flags alone, since they belong to the run that is still
    // under way.
    if (!ok_) return;
    CheckToolState& s = ToolState();
    // RunAbortFlag stays as it is, so the run's outcome can still be read afterwards.
    s.RunActive = false;
    s.RunShowErrorFlag = savedShowErrors_;
}

}  // namespace fendle::quandel
