/*
 * Describes the plant period table to the shared period list, which does the editing. The
 * description is built once, as the form is constructed, so it reflects the project open at that
 * moment.
 */
#include "entry/plants/PlantPeriodForm.h"

#include "foundation/ComboFillers.h"
#include "foundation/SharedState.h"

namespace fendle {

PeriodTableSpec PlantPeriodSpec()
{
    PeriodTableSpec s;
    s.formName = QStringLiteral("Syo_JikiItiran");
    s.table = QStringLiteral("T_植物時期設定");
    s.dateColumn = QStringLiteral("調査時期");
    s.itemBoxes = true;
    // Only kind 2 shows the item boxes; itemBoxes itself is true for other kinds as well, so the
    // two flags are set separately.
    s.itemBoxesShown = CurrentGyomu.種別コード == 2;
    s.duplicate = PeriodTableSpec::Duplicate::SeasonDatesReasonAndItems;
    s.caption = GetBunyaDisplayName() + QStringLiteral("時期設定");
    s.inUseMessage = QStringLiteral("この調査時期は調査回で使われているため削除できません。") + QStringLiteral("\r\n") +
                     QStringLiteral("先に調査回を削除してください。");
    const QString flora = QStringLiteral("T_植物相調査回"), composition = QStringLiteral("T_植物組成調査回"),
                  section = QStringLiteral("T_植生断面調査回");
    // A renumbering carries these rounds and every row that names a round
    // (RowsNamingParent, foundation/DeleteCascade.h).
    s.roundTables = {flora, composition, section};
    return s;
}

Syo_JikiItiran::Syo_JikiItiran(QWidget* parent) : PeriodListForm(PlantPeriodSpec(), parent) {}

}  // namespace fendle
