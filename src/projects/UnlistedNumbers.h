#pragma once
// Numbers that are never handed out twice within one database: the counter
// table 未掲載採番 of the input database keeps the last number of each series
// (the user's additions to the geographic masters, the insect and plankton
// collections of a survey round), so a number whose row was deleted is not
// given again. The counter stays in its database: a survey data file set
// carries no series, so in the database an import filled the next number is
// one above the largest its rows carry.
// A round's collection series belongs to the round: it is deleted with the
// round (its district, its project) by DeleteRoundNumberSeries, in the
// transaction that deletes the round's collections and their settings, the
// only rows that carry its numbers. While the round exists its numbers are never given twice; a
// round entered again later under the same numbers starts a series of its own.

#include "foundation/CollectionNumberSeries.h"

#include <QString>
#include <cstdint>

namespace fendle {

// The series of unlisted rivers' 河川Index (from 5,000,000 on).
QString RiverIndexSeries();
// The series of unlisted-dam serials of one code prefix ("M3A").
QString DamSerialSeries(const QString& prefix);

// The next number of a series: one above the largest of the series' last
// number, storedMax (the largest number the rows still carry) and floor - 1;
// the counter row is written. Runs inside the caller's transaction; a
// database error is raised (VbError), so the caller rolls back.
int32_t TakeNextNumber(const QString& series, int32_t floor, int32_t storedMax);

// The series of the 採集番号 of one survey round of a collection table:
// RoundNumberSeries (foundation/CollectionNumberSeries.h).
// Records number as given out when the series' last number is below it (a
// row about to be deleted that was numbered before the series was kept, or
// came in with an import). Runs inside the caller's transaction; a database
// error is raised (VbError).
void KeepNumberGiven(const QString& series, int32_t number);

}  // namespace fendle
