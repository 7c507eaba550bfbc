/*
 * Small helpers that keep no state of their own and work on the shared item cache, the settings
 * and the caller's grid.
 */
#include "entry/literature/LiteratureCommon.h"

#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "platform/ui/SpreadGrid.h"

namespace fendle {

QString SurveyItemName(int group, int kind)
{
    const auto& list = SurveyItemCache();
    // Entry 0 is skipped; the first match wins.
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i].分野コード == group && list[i].システム使用種別コード == kind) return list[i].分野名;
    return QString();
}

bool DamEdition() { return AppConfig.Systemflag == 1; }

void RemoveGridRow(SpreadGrid* grid, int row, int blankRows)
{
    grid->SetRow(row);
    grid->SetRow2(row);
    grid->SetAction(ActionDeleteRow);
    // Counted after the deletion.
    grid->SetMaxRows(grid->DataRowCnt() + blankRows);
}

}  // namespace fendle
