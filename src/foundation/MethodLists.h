#pragma once
// The district and round lists of the method windows (T_魚類方法,
// T_両爬哺調査手法, T_昆虫調査方法規格, …: 地区番号 and 調査回 are texts the
// surveyor types, "1、2", "3，12", "L-1, R-1"). An entry is a run of text
// between "、", "，", ",", blanks and the list's ends; entries compare in
// their half-width form. The aggregation's method look-ups read a list
// through this rule, and a renumbering of the survey periods rewrites the
// round numbers of a list through it, so both see the same entries.

#include <QString>
#include <cstdint>
#include <map>

namespace fendle {

// True when the list holds item as a whole entry (both compared half-width).
// An empty item is never held.
bool MethodListHolds(const QString& list, const QString& item);

// The list with each entry that is a whole round number named in oldToNew
// written as its new number (in the width it was typed in); separators,
// blanks and every other entry stay as typed ("全回" stays "全回").
QString RenumberMethodList(const QString& list, const std::map<int32_t, int32_t>& oldToNew);

}  // namespace fendle
