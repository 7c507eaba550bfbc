#pragma once
// The report list T_帳票一覧: which report parts exist for a 様式, the survey
// group (or the environment base map, 種別コード 2) and the edition, in the
// group's order.

#include "reports/frame/ReportLibrary.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace fendle {

// The column word of a group (分野コード 1-7: 魚類, 底生, 植物, 鳥類, 両爬哺,
// 昆虫, プランクトン); the base map's word (環境基図) for 種別コード 2; empty
// for a group outside 1-7.
QString ReportGroupWord(int32_t bunyaCode, int32_t shubetsuCode);

// Fills entries with the report parts of 様式 yosiki for the project of
// ReportLib.KihonData and the edition of ReportLib.AppConfig (Systemflag 0
// river, 1 dam, any other value both), ordered by the group's sort column,
// 帳票ID and 分類. With ids, only the parts of those 帳票IDs, in the order of
// the ids (an id given twice gives its parts twice). extraCondition is a Jet
// condition written by the caller's code ("分類=1"), never data. False when
// the list cannot be read (after the data-access prompts or the error box) or
// the project's group has no reports (after a message saying so).
bool GetChohyoList(int16_t yosiki, const QList<int32_t>& ids, QList<ChohyoEntry>& entries,
                   const QString& extraCondition);

}  // namespace fendle
