/*
 * Reads the verifier sign-off from the row with the lowest 整理番号; later rows are ignored. An empty
 * table counts as success and leaves sign as the caller passed it.
 */
#include "checktool/verify/VerifierSignOff.h"

#include "checktool/shell/ProjectRecord.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

namespace fendle::quandel {

bool GetShousaData(ShousaData& sign)
{
    RecordsetPtr rs;
    if (!OpenRecordset(QStringLiteral("一次チェック照査者"), rs,
                       QStringLiteral("SELECT * FROM 一次チェック照査者 ORDER BY 整理番号"), true, kRsReadOnly))
        return false;
    try {
        if (!rs->Eof()) {
            sign.HSDate = GetFieldText(rs->Fields(QStringLiteral("照査日")));
            sign.HSName = GetFieldText(rs->Fields(QStringLiteral("照査者")));
            sign.HTName = GetFieldText(rs->Fields(QStringLiteral("担当者")));
            sign.HKName = GetFieldText(rs->Fields(QStringLiteral("DB管理責任者")));
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        // Fields read before the failure stay in sign, so its content is complete only when the
        // result is True.
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QStringLiteral("<GetShousaData>"), vbCritical, true, true);
        return false;
    }
}

}  // namespace fendle::quandel
