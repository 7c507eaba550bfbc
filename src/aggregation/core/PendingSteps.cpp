#include "aggregation/core/PendingSteps.h"

#include "aggregation/core/AggregationCommon.h"
#include "foundation/SharedState.h"

namespace fendle {

int PendingHensyuStep(const QString& name, const QString& sheets)
{
    SyuLog(QStringLiteral("  [") + name + QStringLiteral("]はまだ利用できません。"));
    QStringList& noted = SyukeiRun().PendingSheets;
    if (!noted.contains(sheets)) noted << sheets;
    return 1;
}

const QStringList& PendingHensyuSheets() { return SyukeiRun().PendingSheets; }

QString PendingHensyuNotice()
{
    const QStringList& noted = PendingHensyuSheets();
    if (noted.isEmpty()) return QString();
    QString text = QStringLiteral("次の帳票データの編集はまだ利用できません。この版には含まれていません。\r\n");
    for (const QString& s : noted) text += QStringLiteral("\r\n・") + s;
    return text;
}

}  // namespace fendle
