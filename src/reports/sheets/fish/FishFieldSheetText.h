#pragma once
// The texts the fish field survey sheets (the river sheet and its dam twins
// for river-type and lake districts) build from their report rows alike.

#include "platform/db/Recordset.h"

#include <QString>

namespace fendle {

namespace xlsx {
class Worksheet;
}

// A time of day shown as hours and minutes (the seconds left off).
QString FishHoursAndMinutes(const QString& time);
// A measured number with one decimal ("0.0" for a stored 0); "" where
// nothing was measured (Null). One that is never 0 (a water depth) is
// NonZeroMeasureText with the format "0.0" (foundation/MeasureTexts.h).
QString FishOneDecimal(Recordset& rs, const QString& field);
// 天候 by its code (99: the other text).
QString FishWeather(Recordset& rs);
// The dam sheets' season by its code (9: the other text) and wind by its code (99).
QString FishSeasonByCode(Recordset& rs);
QString FishWind(Recordset& rs);
// 捕獲方法 and the six gear specifications ("spec number"), the first
// specification after "、 ", the later ones after laterSeparator.
QString FishGearText(Recordset& rs, const QString& laterSeparator);

// The columns of a catch row.
struct FishCatchColumns {
    long name, important, alien, photo, specimen, count, maxLength, minLength, note;
};
// Writes one catch row: the name, a "○" for each true mark (a Null mark
// shows none), the count (countAsZero: 0 when not entered; else as entered),
// the lengths as entered (none for Null or 0: a length is never 0) and the
// remark, which it returns for measuring the row.
QString WriteFishCatchRow(xlsx::Worksheet* ws, long row, Recordset& k, const FishCatchColumns& c, bool countAsZero);

}  // namespace fendle
