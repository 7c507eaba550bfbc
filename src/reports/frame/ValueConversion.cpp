/*
 * Turns raw survey values into the texts printed on report sheets and writes rows of presence
 * marks into a worksheet. The converters work on the values they are given and return an empty
 * text or a mark where there is nothing to show. The row writers build database field names from
 * fixed prefixes and counters, read the current record and send each value through PlusMarkText
 * into a cell. They check the column list before the first write, so a list that is too short
 * raises an error with the row still untouched.
 */
#include "reports/frame/ValueConversion.h"

#include "foundation/ExcelOps.h"
#include "foundation/MeasureTexts.h"
#include "platform/text/Vb.h"
#include "reports/frame/ReportTextHelpers.h"

namespace fendle {

namespace {

const QString kRangeMark = QStringLiteral("～");
const QString kNoValue = QStringLiteral("―");
const QString kPlusMark = QStringLiteral("＋");

// Styles 1 and 2 go through vb::Format; with any other style the text is passed on unparsed, so
// its form does not matter there.
QString formatDateText(const QString& text, long style)
{
    if (style == 1) return vb::Format(Value(text), QStringLiteral("yyyy年m月d日"));
    if (style == 2) return vb::Format(Value(text), QStringLiteral("yyyy.m.d"));
    return text;
}

// The number a range value stands for; an empty text counts as 0, a text
// that is no number raises the type-mismatch error.
double rangeNumber(const Value& v)
{
    if (v.isString() && v.rawString().trimmed().isEmpty()) return 0;
    return vb::CDbl(v);
}

// Null is not zero here, but a blank text is, because rangeNumber reads it as 0. Callers that must
// tell blank from 0 have to test for it first.
bool isZero(const Value& v) { return !v.isNull() && rangeNumber(v) == 0; }

// low < high as the values compare: two texts as texts, otherwise as numbers.
bool lessThan(const Value& low, const Value& high)
{
    if (low.isString() && high.isString()) return low.rawString() < high.rawString();
    return rangeNumber(low) < rangeNumber(high);
}

QString decimalsText(const Value& v, long decimals)
{
    if (decimals == 1) return vb::Format(v, QStringLiteral("0.0"));
    if (decimals == 2) return vb::Format(v, QStringLiteral("0.00"));
    return vb::CStr(v);
}

// Minutes after midnight of a time text; the empty text is midnight.
int minuteOfDay(const QString& text)
{
    if (text.trimmed().isEmpty()) return 0;
    const QTime t = vb::CDate(Value(text)).time();
    return t.hour() * 60 + t.minute();
}

// Raises VB error 9, subscript out of range, instead of letting the unchecked vector index read
// past its end. A longer list is accepted and its extra columns are ignored.
void checkColumns(const std::vector<long>& columns, size_t needed)
{
    if (columns.size() < needed) throw VbError(9, QStringLiteral("インデックスが有効範囲にありません。"));
}

void writeMark(xlsx::Worksheet* ws, Recordset& rs, const QString& field, long row, long column)
{
    SetCellText(ws, row, column, PlusMarkText(NullToText(rs.Fields(field))));
}

// The record's field names use full-width digits, which start at U+FF10, so "07" becomes "０７".
// Other characters pass through unchanged.
QString fullWidthDigits(const QString& digits)
{
    QString out;
    for (QChar c : digits) out += (c >= u'0' && c <= u'9') ? QChar(c.unicode() - u'0' + 0xFF10) : c;
    return out;
}

// 堤外地/堤内地 numbers １ and ２ into the four given rows.
void writeTeigaiTeinai(xlsx::Worksheet* ws, Recordset& rs, const long rows[4], const std::vector<long>& columns)
{
    checkColumns(columns, 18);
    int k = 0;
    for (const char* side : {"堤外地", "堤内地"}) {
        // k is stepped here but not reset between the two sides, so rows[] is used in the order
        // 堤外地 １, 堤外地 ２, 堤内地 １, 堤内地 ２.
        for (int number = 1; number <= 2; ++number, ++k) {
            for (int item = 1; item <= 18; ++item) {
                // The item is padded to two digits before widening: side 堤内地, number 2 and item 7
                // give 堤内地の状況２０７.
                const QString field = QString::fromUtf8(side) + QStringLiteral("の状況") + fullWidthDigits(QString::number(number)) +
                                      fullWidthDigits(QStringLiteral("%1").arg(item, 2, 10, QLatin1Char('0')));
                writeMark(ws, rs, field, rows[k], columns[size_t(item - 1)]);
            }
        }
    }
}

}  // namespace

QString FormatDateRange(const QString& fromDate, const QString& toDate, bool lineBreak, long style)
{
    return DayRangeText(formatDateText(fromDate, style), formatDateText(toDate, style), true, lineBreak);
}

QString FormatValueRange(const Value& low, const Value& high, const QString& unit, long decimals, long numberType,
                         long separator)
{
    // Single or Double as asked; any other number type keeps the values as they come.
    auto convert = [numberType](const Value& v) {
        if (numberType != 0 && numberType != 1) return v;
        const double n = v.isNull() ? vb::CDbl(v) : rangeNumber(v);  // Null raises its error
        return numberType == 0 ? Value(static_cast<float>(n)) : Value(n);
    };
    // An end left empty (Null, a blank text): the end entered alone,
    // nothing for two (TwoEndRangeText, the sheets' one rule).
    if (IsEmptyRangeEnd(low) || IsEmptyRangeEnd(high)) {
        // This case comes before the zero test because isZero counts a blank text as 0: a blank
        // end with a 0 would otherwise print nothing instead of the 0. The unit is added to each
        // entered end, while a blank end stays empty so that it still reads as missing.
        const QString lo = IsEmptyRangeEnd(low) ? QString() : decimalsText(convert(low), decimals) + unit;
        const QString hi = IsEmptyRangeEnd(high) ? QString() : decimalsText(convert(high), decimals) + unit;
        return TwoEndRangeText(lo, hi, kRangeMark);
    }
    if (isZero(low) && isZero(high)) return QString();
    const Value lo = convert(low), hi = convert(high);
    QString out;
    // The high end is shown only when it is not zero and lies above the low one. With one decimal,
    // separator 1 and unit "m", 2 and 5 give "2.0～5.0m", while 5 and 5, or 5 and 0, give "5.0m".
    // Both ends are converted first, so number types 0 and 1 compare as numbers even when the
    // input was text.
    if (!hi.isNull() && !isZero(hi) && lessThan(lo, hi)) {
        out = decimalsText(lo, decimals);
        if (separator == 1)
            out += kRangeMark;
        else if (separator == 2)
            out += QStringLiteral("-");
        out += decimalsText(hi, decimals);
    } else {
        out = decimalsText(lo, decimals);
    }
    return out + unit;
}

// Works on the text alone, without parsing it: a second colon is what marks a seconds part.
QString HoursAndMinutes(const QString& time)
{
    return time.count(u':') >= 2 ? time.left(time.lastIndexOf(u':')) : time;
}

QString GetTimeSpanHours(const QString& startTime, const QString& endTime)
{
    if (startTime.trimmed().isEmpty() || endTime.trimmed().isEmpty()) return QString();
    const int start = minuteOfDay(startTime);
    const int end = minuteOfDay(endTime);
    // Equal times also end here, and so does a span across midnight: 22:00 to 02:00 compares 1320
    // with 120. Seconds were already dropped by minuteOfDay.
    if (start >= end) return kNoValue;
    const int span = end - start;
    // Whole hours plus the remaining minutes as a fraction: 9:20 to 11:50 is 150 minutes, 2 +
    // 30/60, shown as "2.5".
    return vb::Format(Value(double(span / 60) + double(span % 60) / 60.0), QStringLiteral("0.0"));
}

QString GetWeekdayName(const QString& date, long)
{
    // Monday comes first to match Qt's dayOfWeek, so the names cannot be reordered without
    // changing the index below.
    static const char* const names[] = {"月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日", "日曜日"};
    const int day = vb::CDate(Value(date)).date().dayOfWeek();  // 1 Monday … 7 Sunday
    return QString::fromUtf8(names[day - 1]);
}

QString ChooseText(const QString& codedName, const QString& otherText, long code, long otherCode)
{
    if (code == otherCode && !otherText.isEmpty()) return otherText;
    return codedName;
}

QString PlusMarkText(const QString& valueText)
{
    if (valueText.isEmpty() || valueText == QLatin1String("0")) return QString();
    if (!vb::IsNumeric(Value(valueText))) return kPlusMark;
    // The rounded number only decides between mark and figure; the text itself is returned
    // unrounded. "9.4" rounds to 9 and gives "＋", "9.5" rounds to 10 and stays "9.5".
    return vb::RoundHalfEven(vb::CDbl(Value(valueText))) < 10 ? kPlusMark : valueText;
}

QString GetSuiikiColumn(long suiikiCode)
{
    // The classes do not follow the order of the codes (3040 is class 4, 3030 class 5), so the
    // table cannot be replaced by ranges or arithmetic.
    switch (suiikiCode) {
    case 1000:
    case 1010: return QStringLiteral("1.");
    case 2010: return QStringLiteral("2.");
    case 3010: return QStringLiteral("3.");
    case 3020:
    case 3040: return QStringLiteral("4.");
    case 3030:
    case 4050: return QStringLiteral("5.");
    case 4010:
    case 4060: return QStringLiteral("6.");
    case 4020:
    case 5010: return QStringLiteral("7.");
    case 4030:
    case 5020: return QStringLiteral("8.");
    case 4040: return QStringLiteral("9.");
    default: return QString();
    }
}

void SetTeigaiTeinaiRows(xlsx::Worksheet* ws, Recordset& rs, long firstRow, const std::vector<long>& columns)
{
    const long rows[4] = {firstRow, firstRow + 1, firstRow + 2, firstRow + 3};
    writeTeigaiTeinai(ws, rs, rows, columns);
}

void SetTeigaiTeinaiBlocks(xlsx::Worksheet* ws, Recordset& rs, long firstRow, const std::vector<long>& columns)
{
    // The three rows between the pairs are left untouched: firstRow 10 writes rows 10, 11, 15 and
    // 16.
    const long rows[4] = {firstRow, firstRow + 1, firstRow + 5, firstRow + 6};
    writeTeigaiTeinai(ws, rs, rows, columns);
}

void SetWaterEdgeRow(xlsx::Worksheet* ws, Recordset& rs, long row, const std::vector<long>& columns)
{
    checkColumns(columns, 29);
    // These field numbers use plain ASCII digits, 101 to 129, unlike the full-width ones of the
    // 堤外地 and 堤内地 fields.
    for (int i = 0; i < 29; ++i)
        writeMark(ws, rs, QStringLiteral("水際の状況") + QString::number(101 + i), row, columns[size_t(i)]);
}

void SetChosaKankyoRow(xlsx::Worksheet* ws, Recordset& rs, long row, const std::vector<long>& columns)
{
    checkColumns(columns, 18);
    for (int i = 0; i < 18; ++i)
        writeMark(ws, rs, QStringLiteral("調査環境") + QString::number(1 + i), row, columns[size_t(i)]);
}

}  // namespace fendle
