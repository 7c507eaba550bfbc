#pragma once
// The bird sheets of the edit phase that are more than copies: the
// survey-status period sheet of the dam edition. A row of SheetCopyMembers
// run with its row hook; 1 done, 0 cancelled, -1 error.

#include <cstdint>

namespace fendle {

// T_鳥類_調査実施状況一覧表_2: the periods (T_鳥類時期設定) with the districts of
// their rounds, their equipment entries and 調査年月日1 = the period's 時期.
int Hensyu_Cyo_CyosaJissiJyokyo2(int32_t code);

}  // namespace fendle
