/*
 * Reads fields with a substitute for Null and builds the date, number and list texts of the report
 * sheets. The readers return 0 or an empty text where a field holds nothing usable, so callers can
 * calculate or join without testing first. The range formatters share one rule: an end that is
 * missing or not above the start is left out. Apart from the lookup of column defaults, which
 * queries the open databases, the functions depend only on their arguments.
 */
#include "aggregation/core/ValueFormat.h"

#include "foundation/DbAccess.h"
#include "foundation/MeasureTexts.h"
#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"

namespace fendle {

namespace {

bool isTextField(int type) { return type == dbText || type == dbMemo; }

// The declared default of a base-table column, looked up in the aggregation,
// output and input databases (the files a field of the aggregation code can
// come from); Null when none of them declares one.
Value declaredDefault(const FieldInfo& info)
{
    if (info.sourceTable.isEmpty()) return Value::null();
    // The first open database that has the table settles the answer; if the column has no default
    // there, the later ones are not asked.
    for (const DatabasePtr& db : {AppDb.SyukeiDb, AppDb.OutputDb, AppDb.InputDb}) {
        if (!db || !db->IsOpen() || !db->TableExists(info.sourceTable)) continue;
        try {
            const QString table = db->CheckedTableName(info.sourceTable);
            const QString column = db->CheckedColumnName(table, info.sourceField.isEmpty() ? info.name : info.sourceField);
            const Value text = db->Scalar(QStringLiteral("SELECT dflt_value FROM pragma_table_info(?) WHERE name = ?"),
                                          {Value(table), Value(column)});
            if (text.isNullOrEmpty()) return Value::null();
            QString t = vb::CStr(text).trimmed();
            // The default is stored as SQL text, so the quotes come off and doubled ones are
            // halved: 'a''b' gives a'b. This runs before the number test, so a quoted '5' stays
            // text while a bare 5 becomes a number.
            if (t.size() >= 2 && t.startsWith(u'\'') && t.endsWith(u'\'')) return Value(t.mid(1, t.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'")));
            if (const auto n = vb::ParseNumber(t)) return Value(*n);
            return Value(t);
        } catch (const VbError&) {
            return Value::null();
        }
    }
    return Value::null();
}

QString numberText(float v) { return vb::CStr(Value(v)); }

}  // namespace

Value GetFieldValueNz(const Field& field, bool useDefault)
{
    // With useDefault the stored value is not looked at, even when the field has one.
    const Value v = useDefault ? declaredDefault(field.Info()) : field.Value();
    if (!v.isNull()) return v;
    return isTextField(field.Type()) ? Value(QString()) : Value(0);
}

float GetFieldSingleNz(const Field& field)
{
    const Value v = field.Value();
    // Tested before the conversion because text such as "abc" would make CSng raise an error; it
    // counts as 0.
    if (v.isNullOrEmpty() || !vb::IsNumeric(v)) return 0.0f;
    return vb::CSng(v);
}

double GetFieldDoubleNz(const Field& field)
{
    const Value v = field.Value();
    if (v.isNullOrEmpty() || !vb::IsNumeric(v)) return 0.0;
    return vb::CDbl(v);
}

int32_t AnsiByteLength(const Value& value)
{
    if (value.isNullOrEmpty()) return 0;
    // Counts bytes, not characters: "あa" gives 3, since あ takes two bytes in code page 932.
    return cp932::byteLength(vb::CStr(value));
}

QString FormatSyuDateRange(const QString& from, const QString& to)
{
    // A VB pattern, in which m is the month without a leading zero: 2020年4月5日.
    const QString pattern = QStringLiteral("yyyy年m月d日");
    const QString a = from.isEmpty() ? QString() : vb::Format(Value(from), pattern);
    const QString b = to.isEmpty() ? QString() : vb::Format(Value(to), pattern);
    return DayRangeText(a, b, true);
}

QString FormatSyuDayRange(const Value& first, const Value& second)
{
    // Without a valid first date the result is empty, even if the second is valid; an invalid
    // second date only drops the end of the range.
    if (first.isNullOrEmpty() || !vb::IsDate(first)) return QString();
    // A Qt pattern, unlike the VB one above: the month must be MM, as mm would give minutes. Days
    // and months are padded, as in 2020年04月05日.
    const QString pattern = QStringLiteral("yyyy年MM月dd日");
    const QString b = second.isNullOrEmpty() || !vb::IsDate(second) ? QString() : vb::CDate(second).toString(pattern);
    return DayRangeText(vb::CDate(first).toString(pattern), b, false);
}

QString FormatSyuValueRange(float low, float high, const QString& suffix)
{
    QString s = numberText(low);
    // A high of 0 means no upper value: 1.5 and 3 give "1.5～3", 3 and 3 give "3", and -5 and 0
    // give "-5". The suffix follows once, at the end.
    if (low < high && high != 0) s += QStringLiteral("～") + numberText(high);
    return s + suffix;
}

QString FormatSyuKmRange(float from, float to, const QString& suffix)
{
    QString s;
    // Same rule as FormatSyuValueRange, but the unit stands after both numbers: 1 and 2.5 give
    // "1km～2.5km".
    if (from < to && to != 0)
        s = numberText(from) + QStringLiteral("km～") + numberText(to) + QStringLiteral("km");
    else
        s = numberText(from) + QStringLiteral("km");
    return s + suffix;
}

QString FormatSyuPlusValue(const QString& text)
{
    if (text.isEmpty()) return QString();
    // Must come before CDbl, since a lone "+" is not a number.
    if (text == QStringLiteral("+")) return text;
    const double v = vb::CDbl(Value(text));
    // "12" is returned as written, "3" becomes "+", and "0" or a negative number gives an empty
    // text.
    if (v >= 10) return text;
    if (v > 0) return QStringLiteral("+");
    return QString();
}

namespace {

QString joinNonEmpty(std::initializer_list<const QString*> parts)
{
    QString out;
    for (const QString* p : parts) {
        if (p->isEmpty()) continue;
        // The comma is set only between texts already kept, so "a", "" and "c" give "a,c".
        if (!out.isEmpty()) out += u',';
        out += *p;
    }
    return out;
}

}  // namespace

QString JoinSyuText3(const QString& a, const QString& b, const QString& c) { return joinNonEmpty({&a, &b, &c}); }

QString JoinSyuText6(const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
                     const QString& f)
{
    return joinNonEmpty({&a, &b, &c, &d, &e, &f});
}

}  // namespace fendle
