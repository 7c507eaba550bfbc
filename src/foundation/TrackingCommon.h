#pragma once
// Small helpers shared by the change tracking, the survey-setting rows, the
// deletion cascades and the record keys: table-name canonical form, group
// digit, edition, a savepoint guard on the program's workspace and the clock
// the stamps read.

#include "foundation/DbAccess.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace fendle {

// Full-width ASCII letters, digits and symbols folded to half width
// ("T_漁業実態調査整理１" -> "T_漁業実態調査整理1"), the spelling the schema and
// the table-number registry use.
QString CanonicalTableText(const QString& name);

// The survey group: the first digit of a group or survey-item code (11 -> 1).
int GroupDigit(int code);

// True in the dam-reservoir edition (System/Systemflag 1).
bool IsDamEdition();

// The table name as the input database spells it; throws DbError 3078 when
// the input database has no such table or view. Names from code and from the
// registry pass through here before they go into a statement.
QString CheckedInputTable(const QString& name);

// The moment the stamps record (tests may fix it).
QDateTime TrackingNow();
void SetTrackingClockForTest(std::function<QDateTime()> clock);

}  // namespace fendle
