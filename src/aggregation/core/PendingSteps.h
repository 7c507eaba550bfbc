#pragma once
// Steps of the edit phase that later work completes (rows of the group
// dispatchers' step tables and part steps of their table families). Each is
// logged, noted for the closing notice with the report table it will fill,
// and gives 1, so the report tables the run does build are committed; the
// aggregation form then lists, after its closing box, the sheets whose data
// were not built.

#include <QString>
#include <QStringList>

namespace fendle {

// Logs "[name]はまだ利用できません。", notes the sheets (once) and returns 1.
int PendingHensyuStep(const QString& name, const QString& sheets);
// The sheets noted during the current run, in the order noted.
const QStringList& PendingHensyuSheets();
// The notice listing them; "" when the run noted none.
QString PendingHensyuNotice();

}  // namespace fendle
