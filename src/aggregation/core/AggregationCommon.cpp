/*
 * Keeps the one state object of an aggregation run and the helpers that report into it. SyuError
 * logs and then marks the run failed, and SyuCommit reads that mark, so an error reported earlier
 * turns a later commit into a rollback. OpenSyuRecordset and NextSyuRecord work as a pair: open,
 * call once with next false, then with next true until the answer is false.
 */
#include "aggregation/core/AggregationCommon.h"

#include "foundation/LogFile.h"
#include "foundation/ScopedTransaction.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QWidget>

namespace fendle {

AggregationRunState& SyukeiRun()
{
    // Built on the first call and returned by reference, so callers all change the same object,
    // and what one step sets stays visible to the next.
    static AggregationRunState state;
    return state;
}

void SyuLog(const QString& text)
{
    if (c_Log_40* log = AppLog()) log->SetLogMsg(text);
}

void SyuError(const QString& text, int indent)
{
    SyuLog(QString(indent, u' ') + QStringLiteral("Error: ") + text);
    MarkSyuRunFailed();
}

void MarkSyuRunFailed() { SyukeiRun().Failed = true; }

bool SyuCommit(WorkspaceTransaction& tx)
{
    // The mark is read at commit time, so a failure raised while the transaction was already open
    // still undoes its writes.
    if (SyukeiRun().Failed) {
        tx.rollback();
        return false;
    }
    return tx.commit();
}

namespace {

// The caption of the program's main window, when one is open.
QString mainWindowCaption()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QString name = w->objectName();
        if (name == QStringLiteral("TovMain") || name == QStringLiteral("DamMain")) return w->windowTitle();
    }
    return QApplication::applicationName();
}

}  // namespace

int ShowSyuError(int buttons, const QString& name, const QString& text, const ErrInfo* err)
{
    const QString br = QStringLiteral("\r\n\r\n");
    QString msg = QStringLiteral("エラーが発生しました！！") + br + QStringLiteral("テーブル名称：") + name + br;
    if (err && err->isSet()) msg += err->description;
    msg += br + text;
    return MsgBox(msg, buttons, mainWindowCaption());
}

bool OpenSyuRecordset(Database* db, const QString& label, RecordsetPtr& rs, const QString& sql, bool askRetry,
                      const QString& mode, const SqlParams& params)
{
    if (rs) return true;
    for (;;) {
        try {
            // Thrown inside the try so that a null database ends in the same error box and retry
            // question as a failing open.
            if (!db) throw DbError(kJetObjectClosed, QStringLiteral("データベースが開かれていません。"));
            // Any mode other than "U" opens read-only.
            rs = db->OpenRecordset(sql, mode == QStringLiteral("U") ? kRsDenyReadWrite : kRsReadOnly, params);
            return true;
        } catch (const VbError& e) {
            rs.reset();
            if (askRetry) {
                if (ShowSyuError(vbCritical | vbYesNo, label, QStringLiteral("処理を再実行しますか？"), &e.info()) == vbYes)
                    continue;
            } else {
                ShowSyuError(vbCritical, label, QString(), &e.info());
            }
            return false;
        }
    }
}

bool NextSyuRecord(Recordset* rs, bool next)
{
    // Answered before any move, since an empty recordset has no row to move to.
    if (!rs || rs->RecordCount() == 0) return false;
    if (!next) {
        rs->MoveFirst();
    } else {
        // At the end the position is left alone, so further calls keep returning false instead of
        // moving past the end.
        if (rs->Eof()) return false;
        rs->MoveNext();
    }
    return !rs->Eof();
}

}  // namespace fendle
