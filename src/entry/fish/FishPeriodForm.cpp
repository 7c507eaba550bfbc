#include "entry/fish/FishPeriodForm.h"

#include "foundation/ComboFillers.h"
#include "foundation/SharedState.h"
#include "foundation/TrackingCommon.h"

namespace fendle {

PeriodTableSpec LakePeriodSpec(int group)
{
    PeriodTableSpec s;
    s.formName = QStringLiteral("Gyo_JikiItiran_Dam");
    s.dateColumn = QStringLiteral("時期");
    s.reasonRequired = true;
    s.caption = QStringLiteral("調査時期設定") + GetBunyaDisplayName();
    s.inUseMessage = QStringLiteral("この調査時期はダム湖の調査回で使われているため削除できません。") + QStringLiteral("\r\n") +
                     QStringLiteral("先に調査回を削除してください。");
    // The lake rounds; a renumbering carries them and every row of a lake
    // district that names a round, and a lake method row (RowsNamingParent).
    s.districts = PeriodTableSpec::Districts::Lake;
    if (group == 2) {
        s.table = QStringLiteral("T_底生時期設定_ダム湖");
        s.roundTables = {QStringLiteral("T_底生調査回_ダム湖")};
        s.districtTable = QStringLiteral("T_底生調査地区");
        return s;
    }
    s.table = QStringLiteral("T_魚類時期設定_ダム湖");
    s.roundTables = {QStringLiteral("T_魚類調査回_ダム湖")};
    s.districtTable = QStringLiteral("T_魚類調査地区");
    return s;
}

Gyo_JikiItiran_Dam::Gyo_JikiItiran_Dam(QWidget* parent)
    : PeriodListForm(LakePeriodSpec(GroupDigit(CurrentGyomu.分野コード) == 2 ? 2 : 1), parent)
{
}

}  // namespace fendle
