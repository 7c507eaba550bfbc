#pragma once
// Generated keys: the short time identifier appended to a new project's
// survey management number, and the map link keys (GISリンクキー) of the
// geo-referenced survey rows.

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace fendle {

// Minute code and day code of one reading of the clock: "A1001" for 00:00:00
// on 1 January; an odd second gives the day code + 366.
QString NewTimeId();
QString TimeIdAt(const QDateTime& moment);

// Whether no project of either edition uses the survey management number
// and no folder of that name exists under the data folder. The number must
// be one path component.
bool IsKanriNumberUnused(const QString& kanriNumber);

// The next map link key for a new row of `table`: edition letter, kind
// letters and a sequence number of at least four digits, one more than the
// largest number of that prefix anywhere in the input database (numbers past
// 9999 go on with five digits). For the benthic spot tables an existing key
// of the same collection is given again. The key is returned in `key`; the
// result says whether a key was made: false when the table takes no key in
// this case (a bird district without a census method, the movement sheet of
// the river edition, an unknown table) or when the search failed (reported);
// `key` is then left as passed. Numeric arguments a table does not use are -1.
bool NewGisLinkKey(const QString& table, QString& key, int kind, int32_t gyomuCode, int district, int round, int spot,
                   int quadrat, int waterClass, int reserved, const QString& roundKey);

// The kind letters of a census method code 1-6 (empty outside).
QString BirdMethodLetters(int methodCode);

}  // namespace fendle
