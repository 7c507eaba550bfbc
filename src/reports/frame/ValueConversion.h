#pragma once
// The value and date conversions the report sheets share (m_DataConvert):
// date ranges, value ranges, working hours, weekday names, "other" free
// texts, presence marks and water-area class numbers, and the four row
// writers of the presence-mark check lists of the field survey sheets.
// Dates are read as the entry forms store them ("yyyy/mm/dd" texts, DATETIME
// values as text). A text that is no date or number raises VbError, which
// reaches the calling module's error handler.

#include "platform/db/Recordset.h"
#include "platform/text/Value.h"

#include <QString>
#include <vector>

namespace fendle {

namespace xlsx {
class Worksheet;
}

// Styles of FormatDateRange: 1 "yyyy年m月d日", 2 "yyyy.m.d", any other: as given.
QString FormatDateRange(const QString& fromDate, const QString& toDate, bool lineBreak, long style);

// low～high & unit (or low & unit); "" when both are 0. numberType 0 Single,
// 1 Double, other: values as given; decimals 1 "0.0", 2 "0.00", other: as
// they come; separator 1 "～", 2 "-", other: none.
QString FormatValueRange(const Value& low, const Value& high, const QString& unit, long decimals, long numberType,
                         long separator);

// Hours from start to end as "0.0" (hours and minutes count); "―" when the
// end is not after the start; "" unless both times were entered (a duration
// needs its start and its end: an end alone is never counted from midnight).
QString GetTimeSpanHours(const QString& startTime, const QString& endTime);

// A time of day shown as hours and minutes: only a seconds part is cut off
// ("09:30:00" → "09:30", "9:30" stays as it is).
QString HoursAndMinutes(const QString& time);

// "日曜日" … "土曜日"; the second argument is not used.
QString GetWeekdayName(const QString& date, long unused = 1);

// The free text when code is the other code and the free text is filled in,
// else the coded name.
QString ChooseText(const QString& codedName, const QString& otherText, long code, long otherCode);

// "" for "0" and ""; "＋" for a number below 10 (as a whole number, halves to
// even) and for any text that is no number; a number of 10 or more as given.
QString PlusMarkText(const QString& valueText);

// The class number of a water-area environment code followed by "." ("" when unknown).
QString GetSuiikiColumn(long suiikiCode);

// Row writers: every field of the current record through NullToText and
// PlusMarkText into row r at the column the list gives for its position.
// 堤外地の状況１０１ … 堤内地の状況２１８ (18 columns): 堤外地 １ and ２ in firstRow
// and firstRow + 1, 堤内地 １ and ２ in firstRow + 2 and + 3.
void SetTeigaiTeinaiRows(xlsx::Worksheet* ws, Recordset& rs, long firstRow, const std::vector<long>& columns);
// The same fields: 堤外地 in firstRow and + 1, 堤内地 in firstRow + 5 and + 6.
void SetTeigaiTeinaiBlocks(xlsx::Worksheet* ws, Recordset& rs, long firstRow, const std::vector<long>& columns);
// 水際の状況101 … 水際の状況129 (29 columns) into one row.
void SetWaterEdgeRow(xlsx::Worksheet* ws, Recordset& rs, long row, const std::vector<long>& columns);
// 調査環境1 … 調査環境18 (18 columns) into one row.
void SetChosaKankyoRow(xlsx::Worksheet* ws, Recordset& rs, long row, const std::vector<long>& columns);

}  // namespace fendle
