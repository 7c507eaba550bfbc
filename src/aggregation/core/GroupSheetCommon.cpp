// The shared sheets of the groups: field survey sheet 2, the survey-status
// lists, the important locations and the look-ups of the specimen lists, run
// as rows of SheetCopyMembers with row hooks that set the project header and
// the computed columns.

#include "aggregation/core/GroupSheetCommon.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/CommonSheets.h"
#include "aggregation/core/SheetCopyMembers.h"
#include "aggregation/core/SheetLookups.h"
#include "aggregation/core/SheetProcedure.h"
#include "aggregation/core/ValueFormat.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"

#include <memory>

#include <optional>

namespace fendle {

namespace {

// Zero is the river edition and any other value the dam edition, the same test that the step
// chains use.
bool groupSheetCommonDam() { return AppConfig.Systemflag != 0; }

// Turns a database value into text, with Null and empty both giving an empty text. Where the two
// must stay apart, the value itself has to be tested instead.
QString textOf(const Value& v) { return v.isNullOrEmpty() ? QString() : vb::CStr(v); }

// Chooses between the two ordinary forms only; the map form has to be asked for by name.
HeaderForm headerForm(bool damName) { return damName ? HeaderForm::Dam : HeaderForm::River; }

}  // namespace

// ---------------------------------------------------------------------------
// The computed columns of the sheet copies

void SetProjectHeader(Recordset& dst, const GyomuInfo& g, HeaderForm form)
{
    // The map form differs from the river form only in two column names, which lack the final 名.
    // It still writes 河川名 below.
    const bool map = form == HeaderForm::RiverMap;
    dst.Fields(QStringLiteral("KNo")) = Value(g.調査管理番号);
    dst.Fields(map ? QStringLiteral("地方整備局等") : QStringLiteral("地方整備局等名")) = Value(g.地整名);
    dst.Fields(map ? QStringLiteral("事務所等") : QStringLiteral("事務所等名")) = Value(g.事務所名);
    dst.Fields(QStringLiteral("水系名")) = Value(g.水系名);
    // Only one of the two name columns is written, so the target table needs just the column of
    // its form.
    if (form == HeaderForm::Dam)
        dst.Fields(QStringLiteral("ダム名")) = Value(g.ダム名);
    else
        dst.Fields(QStringLiteral("河川名")) = Value(g.河川名);
    dst.Fields(QStringLiteral("調査年度")) = Value(g.調査年度);
}

// Makes a row hook that writes the project header into each target row.
SheetRowHook ProjectHeaderHook(HeaderForm form)
{
    // The record is read once, when the hook is made, and captured by value. All rows of the copy
    // therefore get the same header, and no row has to read it again.
    const GyomuInfo g = HensyuHeaderRecord();
    return [g, form](Recordset&, Recordset& dst, long) { SetProjectHeader(dst, g, form); };
}

// Computes the target columns of one rule from the source row. It reads only from src, so the
// result doesn't depend on what the copy or an earlier rule has put into dst. Both tables must
// have the columns that the rule names.
void ApplySheetFieldRule(SheetFieldRule rule, Recordset& src, Recordset& dst)
{
    const auto in = [&src](const char* c) { return src.Fields(QString::fromUtf8(c)).Value(); };
    const auto put = [&dst](const char* c, const Value& v) { dst.Fields(QString::fromUtf8(c)) = v; };
    switch (rule) {
    case SheetFieldRule::DateRange: put("調査年月日", Value(DateRangeText(in("調査年月日1"), in("調査年月日2")))); break;
    case SheetFieldRule::ComprehensiveMark: put("総合調査地区", Value(StarText(in("総合調査地区")))); break;
    case SheetFieldRule::DistanceRange: put("距離", Value(DistanceRangeText(in("距離１"), in("距離２")))); break;
    case SheetFieldRule::Gradient: put("河床勾配", Value(GradientText(in("河床勾配")))); break;
    case SheetFieldRule::BankPosition: put("位置", CodeRuleText(in("左右岸コード"), in("位置その他"), in("位置"))); break;
    // Differs from BankPosition in one case: with code 99 and a Null 位置その他 the target gets Null,
    // where BankPosition writes その他. For any other code both take 位置.
    case SheetFieldRule::BankPositionOrNull: {
        int32_t c = 0;
        const Value code = in("左右岸コード");
        put("位置", !code.isNullOrEmpty() && vb::TryCLng(code, c) && c == 99 ? in("位置その他") : in("位置"));
        break;
    }
    case SheetFieldRule::Weather: put("天候", CodeRuleText(in("天候コード"), in("天候その他"), in("天候"))); break;
    // Start and end are converted separately, so a missing end time leaves the start time as it
    // is.
    case SheetFieldRule::Times:
        put("調査開始時刻", ClockText(in("調査開始時刻")));
        put("調査終了時刻", ClockText(in("調査終了時刻")));
        break;
    case SheetFieldRule::Wind: put("風の状況", CodeRuleText(in("風の状況コード"), in("風の状況その他"), in("風の状況"))); break;
    case SheetFieldRule::AirTemperature: put("気温", Value(CelsiusText(in("気温")))); break;
    }
}

// Bundles several rules into one row hook. The list is moved into the hook, which thus owns it,
// and the rules are applied in the order given.
SheetRowHook SheetFieldRulesHook(std::vector<SheetFieldRule> rules)
{
    return [rules = std::move(rules)](Recordset& src, Recordset& dst, long) {
        for (SheetFieldRule r : rules) ApplySheetFieldRule(r, src, dst);
    };
}

// Joins two row hooks into one. An unset hook is left out and the other returned as it is; when
// both are unset the result is unset too, so it can still be tested as "no hook".
SheetRowHook ChainRowHooks(SheetRowHook first, SheetRowHook second)
{
    if (!first) return second;
    if (!second) return first;
    // The first hook runs before the second on the same row, so where both write a column the
    // second one's value stays.
    return [first = std::move(first), second = std::move(second)](Recordset& src, Recordset& dst, long n) {
        first(src, dst, n);
        second(src, dst, n);
    };
}

// ---------------------------------------------------------------------------
// Field survey sheet 2

Value CodeRuleText(const Value& code, const Value& other, const Value& name)
{
    // Code 99 stands for a free text. With 99 and a text of "x" the result is "x"; with 99 and
    // Null it is その他, while an empty text stays empty. Code 3, a missing code or one that is no
    // number gives the name, which may itself be Null.
    int32_t c = 0;
    if (!code.isNullOrEmpty() && vb::TryCLng(code, c) && c == 99)
        return other.isNull() ? Value(QStringLiteral("その他")) : other;
    return name;
}

// Turns a presence code into its word. 1 gives 有, and 2 gives 不明 only if the column knows that
// answer, otherwise 無. Missing, non-numeric and all other values also give 無, so the target never
// shows a blank here.
QString PresenceText(const Value& v, bool unknown2)
{
    int32_t c = 0;
    if (v.isNullOrEmpty() || !vb::TryCLng(v, c)) return QStringLiteral("無");
    if (c == 1) return QStringLiteral("有");
    if (unknown2 && c == 2) return QStringLiteral("不明");
    return QStringLiteral("無");
}

// Gives the star for a true value and an empty text for false or missing ones. The missing case is
// handled first, so CBool sees only real values.
QString StarText(const Value& v)
{
    if (v.isNullOrEmpty()) return QString();
    return vb::CBool(v) ? QStringLiteral("☆") : QString();
}

// Keeps Null as Null and an empty value as an empty text, so the target still shows which of the
// two it was. In a VB format, mm right after hh means minutes, not months.
Value ClockText(const Value& v)
{
    if (v.isNull()) return v;
    if (v.isEmpty()) return Value(QString());
    return Value(vb::Format(v, QStringLiteral("hh:mm")));
}

// Adds the unit to whatever text is there, without asking for a number: " 18.5 " gives "18.5℃". A
// blank value stays blank, so no lone unit appears.
QString CelsiusText(const Value& v)
{
    const QString text = textOf(v).trimmed();
    return text.isEmpty() ? QString() : text + QStringLiteral("℃");
}

// Without a first date the result is empty, even if a second is present. A missing second date is
// handed on as an empty text. This differs from the distance ranges, where a lone second value is
// used.
QString DateRangeText(const Value& first, const Value& second)
{
    if (first.isNullOrEmpty()) return QString();
    return FormatSyuDateRange(vb::CStr(first), textOf(second));
}

namespace {

// A distance of a range, or none (Null, an empty text, a text that is no number).
std::optional<float> rangeEnd(const Value& v)
{
    // Missing values and non-numeric text come back as "none" and not as 0, because 0 is a valid
    // distance for the first end.
    if (v.isNullOrEmpty() || !vb::IsNumeric(v)) return std::nullopt;
    return vb::CSng(v);
}

}  // namespace

// Formats two distances as one text, and is empty only if neither end is a number.
QString DistanceRangeText(const Value& first, const Value& second)
{
    // an empty first: the second alone (a second of 0 gives its first alone)
    const std::optional<float> a = rangeEnd(first), b = rangeEnd(second);
    // With Null and 3 the formatter gets 3 and 0, which prints the 3 alone.
    if (!a) return b ? FormatSyuValueRange(*b, 0.0f, QString()) : QString();
    // With 1.5 and Null it gets 1.5 and 0. A second end that really is 0 looks the same as a
    // missing one from here on.
    return FormatSyuValueRange(*a, b.value_or(0.0f), QString());
}

// Handles missing ends exactly like DistanceRangeText and differs only in the formatter, so a
// change to those rules belongs in both.
QString KmRangeText(const Value& first, const Value& second)
{
    const std::optional<float> a = rangeEnd(first), b = rangeEnd(second);
    if (!a) return b ? FormatSyuKmRange(*b, 0.0f, QString()) : QString();
    return FormatSyuKmRange(*a, b.value_or(0.0f), QString());
}

// Converts one cover value and reports through ok whether it was acceptable. Blank and "+" pass
// unchanged and a number goes through the formatter. A text such as "abc" gives an empty result
// with ok false, so callers must test ok to tell it from a blank.
QString CoverText(const Value& v, bool& ok)
{
    // Set at the start, so a value left over in the caller's variable can't count as a failure.
    ok = true;
    const QString t = textOf(v).trimmed();
    if (t.isEmpty() || t == QStringLiteral("+")) return t;
    if (!vb::IsNumeric(Value(t))) {
        ok = false;
        return QString();
    }
    return FormatSyuPlusValue(t);
}

// The 29 cover columns of field sheet 2. Each name is used for reading the source and for writing
// the target, so it has to exist in both.
const QStringList& CoverColumns()
{
    static const QStringList columns = {
        QStringLiteral("コンクリ護岸"), QStringLiteral("鋼矢板"),   QStringLiteral("カゴ工"),     QStringLiteral("捨石工"),
        QStringLiteral("木工"),         QStringLiteral("そだ工"),   QStringLiteral("その他"),     QStringLiteral("コンクリブロック"),
        QStringLiteral("木工沈床"),     QStringLiteral("そだ沈床"), QStringLiteral("その他2"),    QStringLiteral("抽水"),
        QStringLiteral("浮葉"),         QStringLiteral("沈水"),     QStringLiteral("浮遊"),       QStringLiteral("ヨシ類"),
        QStringLiteral("その他3"),      QStringLiteral("ヤナギ低木"), QStringLiteral("ヤナギ高木"), QStringLiteral("低木"),
        QStringLiteral("広葉樹"),       QStringLiteral("針葉樹"),   QStringLiteral("竹林"),       QStringLiteral("根茎"),
        QStringLiteral("岩盤"),         QStringLiteral("崖"),       QStringLiteral("石礫地"),     QStringLiteral("砂礫地"),
        QStringLiteral("砂泥地")};
    return columns;
}

// Copies field survey sheet 2 with two row hooks: the project header is set before the plain copy,
// and the computed columns after it, so that they replace the raw values just copied. The flags in
// row choose which conversions the group's sheet has.
int RunFieldSheet2(int32_t code, const FieldSheet2Row& row)
{
    const QString name = QString::fromUtf8(row.member);
    const SheetCopyMember* member = FindSheetCopyMember(name);
    // The target table name is needed only for the error message; the member name stands in for it
    // if no such copy is known.
    const QString target = member ? member->target : name;
    const SheetRowHook header = ProjectHeaderHook(headerForm(row.damHeader));
    // The hook refers to row without copying it, which works because it is used only during the
    // call at the end of this function.
    const auto convert = [&row, target](Recordset& src, Recordset& dst, long) {
        const auto in = [&src](const char* c) { return src.Fields(QString::fromUtf8(c)).Value(); };
        const auto put = [&dst](const char* c, const Value& v) { dst.Fields(QString::fromUtf8(c)) = v; };
        ApplySheetFieldRule(SheetFieldRule::DateRange, src, dst);
        // The mark needs both conditions: a sheet with a dam header doesn't get it, even when the
        // other river conversions are on.
        if (row.riverConversions && !row.damHeader) ApplySheetFieldRule(SheetFieldRule::ComprehensiveMark, src, dst);
        // The distance columns come from the row description because their names differ between
        // sheets; the DistanceRange rule has fixed names and would not fit.
        put(row.distanceColumn, Value(DistanceRangeText(in(row.distance1), in(row.distance2))));
        ApplySheetFieldRule(SheetFieldRule::Gradient, src, dst);
        put("セグメント区分", CodeRuleText(in("セグメント区分コード"), in("セグメント区分その他"), in("セグメント区分")));
        put("河川形態", CodeRuleText(in("河川形態コード"), in("河川形態その他"), in("河川形態")));
        if (row.riverConversions) {
            // Only the brackish water column knows the answer "unknown": a 2 gives 不明 there but 無
            // for the tidal column.
            put("感潮の有無", Value(PresenceText(in("感潮の有無"), false)));
            put("汽水域の有無", Value(PresenceText(in("汽水域の有無"), true)));
            for (const QString& c : CoverColumns()) {
                bool ok = true;
                const QString t = CoverText(src.Fields(c).Value(), ok);
                // A value that is neither blank, "+" nor a number ends the conversion with an
                // exception, instead of leaving a blank in the report. The message names the
                // table, district, round, column and value, so the input can be found.
                if (!ok)
                    throw VbError(13, QStringLiteral("[") + target + QStringLiteral("] 調査地区 ") + textOf(in("調査地区")) +
                                          QStringLiteral("、調査回 ") + textOf(in("調査回")) + QStringLiteral("の[") + c +
                                          QStringLiteral("]の値「") + textOf(src.Fields(c).Value()) +
                                          QStringLiteral("」は数値でも「+」でもありません。"));
                dst.Fields(c) = Value(t);
            }
        }
        // Wind and air temperature are nested in this block, so windAndAir has no effect unless
        // weatherAndTimes is set as well.
        if (row.weatherAndTimes) {
            ApplySheetFieldRule(SheetFieldRule::Weather, src, dst);
            if (row.windAndAir) put("風の状況", CodeRuleText(in("風の状況コード"), in("風の状況その他"), in("風の状況")));
            ApplySheetFieldRule(SheetFieldRule::Times, src, dst);
            if (row.windAndAir) put("気温", Value(CelsiusText(in("気温"))));
        }
    };
    return RunSheetCopyMember(name, code, header, convert);
}

// ---------------------------------------------------------------------------
// Survey-status lists and district lookups

GroupDistrictTables DistrictTablesOfGroup(int group, bool damEdition)
{
    // Gives the district and round tables of a group. Only for fish does the edition matter, as
    // the dam edition takes its rounds from the Q_ table. An unknown group gets two empty names,
    // which callers must treat as "no tables".
    switch (group) {
    case kBunyaFish:
        return {QStringLiteral("T_魚類地区"), damEdition ? QStringLiteral("Q_魚類回") : QStringLiteral("T_魚類回")};
    case kBunyaBenthos: return {QStringLiteral("T_底生地区"), QStringLiteral("Q_底生回")};
    case kBunyaPlant: return {QStringLiteral("T_植物相地区"), QStringLiteral("T_植物相回")};
    case kBunyaBird: return {QStringLiteral("T_鳥類地区"), QStringLiteral("T_鳥類回")};
    case kBunyaRyohaho: return {QStringLiteral("T_両爬哺地区"), QStringLiteral("Q_両爬哺回")};
    case kBunyaInsect: return {QStringLiteral("T_昆虫地区"), QStringLiteral("T_昆虫回")};
    case kBunyaPlankton: return {QStringLiteral("T_プランクトン地区"), QStringLiteral("T_プランクトン回")};
    default: return {};
    }
}

// Lists the district numbers of one survey round, joined by commas. The group is that of the open
// project, not an argument, so the result depends on CurrentGyomu. No match and a failure both
// give an empty text.
QString Get_Gyo_TikuNo(int32_t code, int32_t round, int32_t sysKubun)
{
    const GroupDistrictTables t = DistrictTablesOfGroup(CurrentGyomu.分野コード, groupSheetCommonDam());
    SyuLog(u'[' + t.districts + u']');
    QString out;
    try {
        // Thrown inside the try so that a closed database, an unknown group and a failed open all
        // end in the one handler below.
        if (!AppDb.SyukeiDb || t.districts.isEmpty()) throw VbError(3078, t.districts);
        Database& db = *AppDb.SyukeiDb;
        // Table names can't be bound as SQL parameters, so they are checked before they go into
        // the text; the code and the round are bound.
        const QString d = db.CheckedTableName(t.districts), r = db.CheckedTableName(t.rounds);
        QString sql = QStringLiteral("SELECT D.[地区番号] FROM [%1] AS R INNER JOIN [%2] AS D ON R.[調査地区] = D.[調査地区] "
                                     "AND R.[業務コード] = D.[業務コード] WHERE R.[業務コード] = ? AND R.[調査回] = ?")
                          .arg(r, d);
        SqlParams params{Value(code), Value(round)};
        // Dam fish rounds are also told apart by sys区分. The condition and its value are appended
        // together, since the question marks are filled by position: code, round, then sys区分.
        if (groupSheetCommonDam() && CurrentGyomu.分野コード == kBunyaFish) {
            sql += QStringLiteral(" AND R.[sys区分] = ?");
            params.emplace_back(Value(sysKubun));
        }
        // Has to come after the optional condition, because nothing may be added to WHERE behind
        // ORDER BY.
        sql += QStringLiteral(" ORDER BY D.[調査地区], D.[地区番号]");
        RecordsetPtr rs;
        if (!OpenRecordsetDb(AppDb.SyukeiDb, t.rounds, rs, sql, true, kRsReadOnly, params)) throw VbError(3078, t.rounds);
        QStringList items;
        // Repeats are kept: a district that matches two round rows is listed twice. Districts 3
        // and 5 give "3,5".
        for (; !rs->Eof(); rs->MoveNext()) items << textOf(rs->Fields(0).Value());
        CloseRecordset(rs);
        out = items.join(u',');
    } catch (const VbError&) {
        SyuError(QStringLiteral("[SrcTbl]のOpenに失敗しました。 <Get_Gyo_TikuNo>"));
        return QString();
    }
    return out;
}

namespace group_sheet_common {

// The district-name lookups: name and district table.
struct TikuNameLookup {
    const char* name;
    const char* table;
};
// Maps each lookup name to its district table. SyoTikuNameGet2 is not chosen by TikuNameGet; the
// specimen lists of the base map ask for it by name.
const TikuNameLookup kTikuNameLookups[] = {
    {"GyoTikuNameGet", "T_魚類地区"},      {"TeiTikuNameGet", "T_底生地区"},      {"PtnTikuNameGet", "T_プランクトン地区"},
    {"SyoTikuNameGet", "T_植物相地区"},    {"SyoTikuNameGet2", "T_植生断面地区"}, {"RyoTikuNameGet", "T_両爬哺地区"},
    {"KonTikuNameGet", "T_昆虫地区"},
};

}  // namespace group_sheet_common

// Chooses the lookup by group. Every group not listed here falls through to the fish lookup, so a
// new group with its own districts needs a line in this chain.
QString TikuNameGet(int group, int32_t code, const QString& districtNo, const Value& district)
{
    const char* lookup = group == kBunyaBenthos    ? "TeiTikuNameGet"
                         : group == kBunyaPlankton ? "PtnTikuNameGet"
                         : group == kBunyaPlant    ? "SyoTikuNameGet"
                         : group == kBunyaRyohaho  ? "RyoTikuNameGet"
                         : group == kBunyaInsect   ? "KonTikuNameGet"
                                                   : "GyoTikuNameGet";
    return TikuNameGetOf(lookup, code, districtNo, district);
}

// Finds a district's name by project, district number and survey district. The lookup name picks
// the table and also appears in the error message.
QString TikuNameGetOf(const char* lookup, int32_t code, const QString& districtNo, const Value& district)
{
    QString table;
    // A name not in the list leaves table empty, which is reported as a failed open further down.
    for (const group_sheet_common::TikuNameLookup& l : group_sheet_common::kTikuNameLookups)
        if (qstrcmp(l.name, lookup) == 0) table = QString::fromUtf8(l.table);
    const QString tag = QString::fromUtf8(lookup);
    SyuLog(u'[' + table + u']');
    // A row without a usable district has no name and is no error, so this returns before the
    // database is touched. It also makes sure that CLng below gets a number.
    if (district.isNullOrEmpty() || !vb::IsNumeric(district)) return QString();
    try {
        if (!AppDb.SyukeiDb || table.isEmpty()) throw VbError(3078, table);
        const QString t = AppDb.SyukeiDb->CheckedTableName(table);
        RecordsetPtr rs;
        const QString sql = QStringLiteral("SELECT [地区名] FROM [%1] WHERE [業務コード] = ? AND [地区番号] = ? AND [調査地区] = ? "
                                           "ORDER BY rowid")
                                .arg(t);
        if (!OpenRecordsetDb(AppDb.SyukeiDb, table, rs, sql, true, kRsReadOnly,
                             {Value(code), Value(districtNo), Value(vb::CLng(district))}))
            throw VbError(3078, table);
        QString name;
        // Reads to the end on purpose: if several rows match, the last by rowid wins. Rows named
        // "A" and then "B" give "B"; no match gives an empty text.
        for (; !rs->Eof(); rs->MoveNext()) name = textOf(rs->Fields(0).Value());
        CloseRecordset(rs);
        return name;
    } catch (const VbError&) {
        SyuError(QStringLiteral("[") + table + QStringLiteral("]のOpenに失敗しました。 <") + tag + u'>');
        return QString();
    }
}

// The base map counterpart of Get_Gyo_TikuNo. The item chooses the tables, 2 for plant composition
// and 4 for vegetation sections, and any other item returns an empty text without a log line.
QString Get_Kizu_TikuNo(int32_t code, int32_t round, int item)
{
    QString districts, rounds;
    if (item == 2) {
        districts = QStringLiteral("T_植物組成地区");
        rounds = QStringLiteral("T_植物組成回");
    } else if (item == 4) {
        districts = QStringLiteral("T_植生断面地区");
        rounds = QStringLiteral("T_植生断面回");
    } else {
        return QString();
    }
    SyuLog(u'[' + districts + u']');
    try {
        if (!AppDb.SyukeiDb) throw VbError(3078, districts);
        Database& db = *AppDb.SyukeiDb;
        // The first name goes to the round table and the second to the district table. Both join
        // conditions are needed, as survey district numbers alone don't tell projects apart.
        const QString sql = QStringLiteral("SELECT D.[地区番号] FROM [%1] AS R INNER JOIN [%2] AS D ON R.[調査地区] = D.[調査地区] "
                                           "AND R.[業務コード] = D.[業務コード] WHERE R.[業務コード] = ? AND R.[調査回] = ? "
                                           "ORDER BY D.[調査地区], D.[地区番号]")
                                .arg(db.CheckedTableName(rounds), db.CheckedTableName(districts));
        RecordsetPtr rs;
        if (!OpenRecordsetDb(AppDb.SyukeiDb, districts, rs, sql, true, kRsReadOnly, {Value(code), Value(round)}))
            throw VbError(3078, districts);
        QStringList items;
        for (; !rs->Eof(); rs->MoveNext()) items << textOf(rs->Fields(0).Value());
        CloseRecordset(rs);
        return items.join(u',');
    } catch (const VbError&) {
        SyuError(QStringLiteral("[SrcTbl]のOpenに失敗しました。 <Get_Kizu_TikuNo>"));
        return QString();
    }
}

// Sheet 1: 調査方法No of the district (computed in the river edition only
// where the group does it there).
int RunSurveyStatusSheet1(const char* name, int32_t code, bool methods)
{
    // With methods off the hook writes nothing, and the sheet is a plain copy.
    const auto hook = [code, methods](Recordset& src, Recordset& dst, long) {
        // The method list is looked up by the district number of each source row, with a missing
        // number passed as an empty text.
        if (methods) dst.Fields(QStringLiteral("調査方法No")) = Value(Get_All_Tiku_HouhoNo(code, textOf(src.Fields(QStringLiteral("地区番号")).Value())));
    };
    return RunSheetCopyMember(QString::fromUtf8(name), code, hook);
}

// Sheet 2: the districts and (where computed) the methods of the round.
int RunSurveyStatusSheet2(const char* name, int32_t code, bool methods, bool sysKubun, bool periodDate)
{
    // Computes the columns of each round row before the copy; the three flags switch on the parts
    // that only some groups have.
    const auto hook = [code, methods, sysKubun, periodDate](Recordset& src, Recordset& dst, long) {
        const Value round = src.Fields(QStringLiteral("調査回")).Value();
        // A missing or non-numeric round gives empty district and method lists. The test comes
        // first because CLng is called on the round only when it passed.
        const bool known = !round.isNullOrEmpty() && vb::IsNumeric(round);
        // A missing sys区分 counts as 0. The value only has an effect for fish in the dam edition,
        // the one case where Get_Gyo_TikuNo filters by it.
        const int32_t kubun = sysKubun ? vb::CLng(vb::Nz(src.Fields(QStringLiteral("sys区分")).Value(), Value(0))) : 0;
        dst.Fields(QStringLiteral("地区番号")) = Value(known ? Get_Gyo_TikuNo(code, vb::CLng(round), kubun) : QString());
        if (methods)
            dst.Fields(QStringLiteral("調査方法No")) = Value(known ? Get_All_Kai_HouhoNo(code, vb::CStr(round)) : QString());
        // For these sheets the date column takes its value from 時期 of the source row, unchanged.
        if (periodDate) dst.Fields(QStringLiteral("調査年月日1")) = src.Fields(QStringLiteral("時期")).Value();
    };
    return RunSheetCopyMember(QString::fromUtf8(name), code, hook);
}

// ---------------------------------------------------------------------------
// Important locations

namespace group_sheet_common {

// The important-location copy: the dam header before the copy, 確認日 as
// "yyyy.mm.dd" after it; a row without a date gets "" or Null.
int runImportantLocations(const QString& name, int32_t code, bool nullStaysNull)
{
    // The dam form is used whatever edition is open, so the target must have the ダム名 column.
    const SheetRowHook header = ProjectHeaderHook(HeaderForm::Dam);
    const auto date = [nullStaysNull](Recordset& src, Recordset& dst, long) {
        const Value d = src.Fields(QStringLiteral("確認日")).Value();
        // A text that can't be read as a date is treated like a missing one, so the raw text
        // doesn't stay in the target after the copy.
        const bool dated = !d.isNullOrEmpty() && vb::IsDate(d);
        dst.Fields(QStringLiteral("確認日")) = dated           ? Value(vb::Format(d, QStringLiteral("yyyy.mm.dd")))
                                              : nullStaysNull ? Value::null()
                                                              : Value(QString());
    };
    return RunSheetCopyMember(name, code, header, date);
}

}  // namespace group_sheet_common

// Runs the important locations of benthic animals, plankton or, for any other group, fish. Rows
// without a date get an empty text in this variant.
int HensyuJyuyoItiJyoho(int group, int32_t code)
{
    const QString name = group == kBunyaBenthos ? QStringLiteral("Hensyu_Tei_JyuyoItiJyoho")
                         : group == kBunyaPlankton ? QStringLiteral("Hensyu_Ptn_JyuyoItiJyoho")
                                                   : QStringLiteral("Hensyu_Gyo_JyuyoItiJyoho");
    return group_sheet_common::runImportantLocations(name, code, false);
}

// For groups that name their copy themselves. Rows without a date get Null here, which is the only
// difference from HensyuJyuyoItiJyoho apart from the choice of name.
int HensyuJyuyoItiJyohoOf(const char* member, int32_t code)
{
    return group_sheet_common::runImportantLocations(QString::fromUtf8(member), code, true);
}

// ---------------------------------------------------------------------------
// Specimen lists

QString RiverEnvironmentClassName(int32_t code)
{
    // The leading number is part of the printed label and not derived from the code: 3020 and 3040
    // both start with "4.", and several numbers occur under more than one code. A code not in the
    // table gives an empty text.
    static const std::pair<int32_t, const char*> names[] = {
        {1000, "1.瀬"},           {1010, "1.早瀬"},
        {2010, "2.淵"},           {3010, "3.湧水"},
        {3020, "4.ワンド・たまり"}, {3030, "5.湛水域"},
        {3040, "4.ワンド・たまり・湛水域"}, {4010, "6.その他(沈水植物)"},
        {4020, "7.その他(水際の植物)"}, {4030, "8.その他(植物のない河岸部)"},
        {4040, "9.その他"},       {4050, "5.その他(植生あり)"},
        {4060, "6.その他(植生なし)"}, {5010, "7.干潟"},
        {5020, "8.その他"}};
    for (const auto& [c, n] : names)
        if (c == code) return QString::fromUtf8(n);
    return QString();
}

std::unique_ptr<MokurokuSearch> OpenSpecimenCatalog(const QString& tag, const QString& target)
{
    RecordsetPtr catalog;
    // Opens the catalogue from the input database, not from the aggregation database that the
    // district lookups use.
    if (!OpenRecordsetDb(AppDb.InputDb, QStringLiteral("目録"), catalog, QStringLiteral("SELECT * FROM 目録"), true, kRsReadOnly)) {
        // Progress is updated for the target before the error is reported, and the null result
        // tells the caller to stop.
        ShowHensyuProgress(target, -1, 0);
        SyuError(QStringLiteral("[目録]のOpenに失敗しました。 <") + tag + u'>');
        return nullptr;
    }
    std::unique_ptr<MokurokuSearch> mok;
    try {
        // The constructor reads the recordset and may throw. The exception is handled here, so
        // control still reaches the close below.
        mok = std::make_unique<MokurokuSearch>(*catalog);
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<") + tag + u'>');
        // The run is marked as failed explicitly, since the error is shown here and not thrown on
        // to the caller.
        MarkSyuRunFailed();
    }
    // Closed on success and failure alike. The search is used for many rows after this point,
    // without the recordset being open.
    CloseRecordset(catalog);
    return mok;
}

// Looks up the names of the source row's taxon and leaves them in the shared TaxonNames record,
// where the caller picks them up. The next lookup overwrites them, so they must be used before the
// next row.
void LookUpSpecimenTaxon(const MokurokuSearch& mok, Recordset& src, int group)
{
    const Value species = src.Fields(QStringLiteral("種コード")).Value();
    const Value level = src.Fields(QStringLiteral("目録階層コード")).Value();
    if (!species.isNullOrEmpty() && !level.isNullOrEmpty()) {
        GetGakumeiData(mok, vb::CLng(species), vb::CLng(level), group);
    } else {
        // Without a species or level code the record is cleared; otherwise the row would be given
        // the names of the specimen before it.
        TaxonNamesRecord& t = TaxonNames();
        t = TaxonNamesRecord{};
    }
}

// A missing number becomes an empty text here, whereas SpecimenDistrict keeps Null. A caller that
// must know whether the number was missing has to look at the field itself.
QString SpecimenDistrictNo(Recordset& src) { return textOf(src.Fields(QStringLiteral("地区番号")).Value()); }
Value SpecimenDistrict(Recordset& src) { return src.Fields(QStringLiteral("調査地区")).Value(); }

int RunSpecimenList(int32_t code, const SpecimenListRow& row)
{
    const QString tag = QString::fromUtf8(row.member);
    const SheetCopyMember* member = FindSheetCopyMember(tag);
    // Stays null for lists without taxon names; both hooks test it.
    std::unique_ptr<MokurokuSearch> mok;
    if (row.taxonGroup != 0) {
        mok = OpenSpecimenCatalog(tag, member ? member->target : tag);
        // The catalogue is required once a taxon group is set. The error result is returned before
        // any row is copied and stops the step chain.
        if (!mok) return -1;
    }
    const GyomuInfo g = HensyuHeaderRecord();
    // The dam name needs both a list that has the column and the dam edition.
    const bool damName = row.damName && groupSheetCommonDam();
    // Plants and the base map share the taxon group, so 种別コード decides: anything but 1 counts as
    // the base map and uses the vegetation section districts.
    const bool baseMap = row.taxonGroup == kBunyaPlant && CurrentGyomu.種別コード != 1;
    // Both hooks refer to locals of this function, so they must not be kept beyond the copy
    // started at the end.
    const auto before = [&](Recordset& src, Recordset& dst, long) {
        dst.Fields(QStringLiteral("水系名")) = Value(g.水系名);
        if (damName) dst.Fields(QStringLiteral("ダム名")) = Value(g.ダム名);
        const Value district = SpecimenDistrict(src);
        if (!baseMap) {
            // Outside the base map the name is written for every row, as an empty text if none is
            // found.
            dst.Fields(QStringLiteral("地区名")) = Value(TikuNameGetOf(row.districtLookup, code, SpecimenDistrictNo(src), district));
        } else if (!src.Fields(QStringLiteral("地区番号")).Value().isNull() && !district.isNull()) {
            // In the base map the column is left alone if the number or the district is Null, so
            // it is not overwritten with an empty text.
            dst.Fields(QStringLiteral("地区名")) = Value(TikuNameGetOf("SyoTikuNameGet2", code, SpecimenDistrictNo(src), district));
        }
        if (mok) LookUpSpecimenTaxon(*mok, src, row.taxonGroup);
    };
    // The names found in the first hook are written only after the plain copy, so the copy can't
    // replace them with source values. The shared record still belongs to this row, because both
    // hooks run for one row before the next begins.
    const auto after = [&](Recordset&, Recordset& dst, long) {
        if (!mok) return;
        const TaxonNamesRecord& t = TaxonNames();
        dst.Fields(QStringLiteral("科名_和名")) = Value(t.科名_和名);
        dst.Fields(QStringLiteral("科名_学名")) = Value(t.科名_学名);
        dst.Fields(QStringLiteral("学名")) = Value(t.学名);
    };
    return RunSheetCopyMember(tag, code, before, after);
}

}  // namespace fendle
