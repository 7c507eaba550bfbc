#pragma once
// Small shared routines of the aggregation code: reading a field without
// Null and turning survey values into the texts the report tables hold
// (date ranges, value and distance ranges, the "+" notation of small
// cover values, comma lists). The season name of a season code is the
// master cache's GetKisetuName (foundation/MasterCache.h).

#include "platform/db/Recordset.h"

#include <QString>

namespace fendle {

// The field's value (useDefault false) or the default its table declares for
// it (true); a Null becomes "" in a text or memo field and 0 in any other.
Value GetFieldValueNz(const Field& field, bool useDefault = false);

// The field's value as a single-precision number; 0 when it is Null or no number.
float GetFieldSingleNz(const Field& field);
// The field's value as a double; 0 when it is Null or no number.
double GetFieldDoubleNz(const Field& field);

// Bytes of the value in CP932 (a double-byte character counts 2); 0 for Null.
int32_t AnsiByteLength(const Value& value);

// "2015年5月1日～5月3日": both texts as dates "yyyy年m月d日" (a text that is no
// date stays as it is); the first alone when the second is empty or equal;
// the second without its year when both years are the same.
QString FormatSyuDateRange(const QString& from, const QString& to);
// The survey days of an identification record: "2016年07月05日～2016年07月08日"
// (both dates "yyyy年MM月dd日", the year kept); one day alone when the second
// is no date or the same day as the first; "" when the first is no date.
QString FormatSyuDayRange(const Value& first, const Value& second);
// low, or low～high when low < high and high is not 0; then the suffix.
QString FormatSyuValueRange(float low, float high, const QString& suffix);
// from km～to km when from < to and to is not 0, else from km; then the suffix.
QString FormatSyuKmRange(float from, float to, const QString& suffix);
// "" for "", "+" for "+"; a number of 10 or more unchanged, above 0 "+", else "".
// A text that is no number raises VbError 13.
QString FormatSyuPlusValue(const QString& text);
// The non-empty texts joined with ",".
QString JoinSyuText3(const QString& a, const QString& b, const QString& c);
QString JoinSyuText6(const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
                     const QString& f);

}  // namespace fendle
