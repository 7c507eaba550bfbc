#pragma once
// The insect field survey sheets the edit phase computes: sheet 3 (one row
// per collection; a pitfall collection's remark carries its placement and
// recovered count) and sheet 2 (one row per district and round) in the
// river form (header with 河川名, date range, "☆", 距 離, gradient) and the
// dam form (header with ダム名, date range, weather, wind, 気温 with "℃" as
// every sheet 2 writes it). Rows of SheetCopyMembers run with row hooks; 1
// done, 0 cancelled, -1 error.

#include "platform/text/Value.h"

#include <QString>
#include <cstdint>

namespace fendle {

int Hensyu_Kon_Genticyosa3(int32_t code);
int Hensyu_Kon_Genticyosa_2(int32_t code);
int Hensyu_Kon_Genticyosa_2_Dam(int32_t code);

// 状況備考 of a collection: for method 3 the remark, CR LF, "設置環境:" and
// the placement, CR LF, "回収個数:" and the count (Null as ""); else the
// remark unchanged.
Value KonCollectionRemark(const Value& method, const Value& remark, const Value& environment, const Value& recovered);

}  // namespace fendle
