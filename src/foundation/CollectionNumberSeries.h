#pragma once
// The collection-number series of a survey round in the counter table
// 未掲載採番 (input database): the series of the 採集番号 of one round of a
// collection table (T_昆虫調査採集, T_プランクトン調査方法), named
// "<table>.<業務コード>.<調査地区>.<調査回>", and its removal with the round
// that owns it. The counter's numbers are handed out by TakeNextNumber
// (projects/UnlistedNumbers.h).

#include <QString>
#include <cstdint>
#include <functional>
#include <map>

namespace fendle {

QString RoundNumberSeries(const QString& table, int32_t gyomuCode, int32_t district, int32_t round);

// Deletes the series of the rounds of a collection table within a project:
// every round (district -1), the rounds of one district (round -1), or one
// round. Only a deletion of the rounds themselves calls it: their
// collections, which alone carry the series' numbers, go in the same
// transaction. Runs inside the caller's transaction; a database error is
// raised (VbError).
void DeleteRoundNumberSeries(const QString& table, int32_t gyomuCode, int32_t district, int32_t round);

// The series follow their rounds when a renumbering of the survey periods
// moves the rounds of a collection table within a project: the series of
// every district's round r is named by oldToNew[r] from then on (rounds not
// named keep their series); only the districts inDistricts takes when it is
// given (the lake or the river-type districts of a list of lake periods or
// planning periods). A series that meets one already kept under the new
// name keeps the higher last number. Runs inside the caller's transaction,
// with the rounds' own move; a database error is raised (VbError).
void RenumberRoundNumberSeries(const QString& table, int32_t gyomuCode, const std::map<int32_t, int32_t>& oldToNew,
                               const std::function<bool(int32_t)>& inDistricts = {});

}  // namespace fendle
