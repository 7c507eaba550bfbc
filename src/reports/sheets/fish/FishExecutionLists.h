#pragma once
// The fish survey execution lists of the dam edition (現地調査 105 and 106).

#include "reports/sheets/common/SurveyExecutionList.h"

namespace fendle {

// 調査実施状況一覧表 of the dam edition: the survey execution list's layout
// of a 32-row page A:L, the tables named by the group word of bunyaCode.
JokyoLayout DamExecutionListLayout(long bunyaCode);

}  // namespace fendle
