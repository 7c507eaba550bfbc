/*
 * Writes one notice to the run log and to a message box, then returns -1 unconditionally; it opens
 * no table and changes no data.
 */
#include "aggregation/PendingSteps.h"

#include "aggregation/AggregationCommon.h"
#include "platform/ui/MessageService.h"

namespace fendle {

int HensyuMain()
{
    SyuLog(QStringLiteral("【編集】"));
    const QString text = QStringLiteral("帳票データの編集（出力DBの作成）はまだ利用できません。") + QStringLiteral("\r\n") +
                         QStringLiteral("集計DBへのコピーまでを行いました。");
    SyuLog(QStringLiteral("  ") + text);
    MsgBox(text, vbInformation, QStringLiteral("データ集計処理"));
    return -1;
}

}  // namespace fendle
