#pragma once
// Numbers for the user's additions to the geographic masters that are never
// handed out twice: the counter table 未掲載採番 keeps the last number of each
// series, so a number whose row was deleted is not given again.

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

}  // namespace fendle
