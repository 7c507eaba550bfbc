#pragma once
// Steps of the edit phase that later work completes: the group dispatchers'
// own sheets and the group-specific lists of the common chain. Each is
// logged, noted for the closing notice and gives 1, so the report tables
// the run does build are committed; the aggregation form then lists, after
// its closing box, the sheets whose data were not built.

#include <QString>
#include <QStringList>

namespace fendle {

// Logs "[name]はまだ利用できません。", notes the sheets (once) and returns 1.
int PendingHensyuStep(const QString& name, const QString& sheets);
// The sheets noted during the current run, in the order noted.
const QStringList& PendingHensyuSheets();
// The notice listing them; "" when the run noted none.
QString PendingHensyuNotice();
// The group's word in these notices ("魚類", "底生動物", "環境基図" for the
// base map of group 3 …).
QString HensyuGroupWord(int group, int kind);

}  // namespace fendle
