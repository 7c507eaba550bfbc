// The longitudinal distribution of birds: drivers, row, column, cell and
// season-head tables, and what the total tables share with them.

#include "aggregation/birds/BirdLongitudinalTables.h"

#include "aggregation/birds/BirdLongitudinalTotals.h"
#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetProcedure.h"
#include "aggregation/core/ValueFormat.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ProgressWindow.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"

#include <algorithm>
#include <map>

namespace fendle {

namespace bird_longitudinal_tables {

// Builds the distribution of birds along the rivers, for main rivers and then tributaries, each
// over the whole survey and again period by period. The driver loads the rivers of a kind, empties
// the tables and runs the steps in table order. That order matters: step 1 fills the taxon rows
// and step 2 the spot columns, both kept in memory, and step 3 places each count by looking up its
// row and column there. List positions plus one are the 出力順 and 横出力順 stored in the tables. A step
// returns 1 to go on, and any other result ends the run.
const QString kRivers = QStringLiteral("T_調査対象河川流域");
const QString kQuery1 = QStringLiteral("Q_鳥類_流程分布_1");
const QString kQuery2 = QStringLiteral("Q_鳥類_流程分布_2");
const QString kQuery3 = QStringLiteral("Q_鳥類_流程分布_3");

// Fifteen significant digits hide the noise of binary fractions, so 0.1 + 0.2 prints as 0.3, and a
// whole number such as 12 prints without a decimal point.
QString numberText(double d) { return QString::number(d, 'g', 15); }

void logCancel(const QString& tag) { SyuLog(QStringLiteral("[キャンセル]ボタンが押されました。 <") + tag + u'>'); }

// The result of a step as the drivers pass it on: anything but 1, or 1
// after a cancel seen only through the flag.
bool stops(int r) { return r != 1 || ProgressCancelled; }

// The project's rivers of a kind from the input database, in 整列番号
// order; rivers without a code are left out. -1 after the failure line.
int loadRivers(int32_t code, int kind, RyuteiRivers& out)
{
    out.clear();
    RecordsetPtr rs;
    if (!OpenRecordset(kRivers, rs,
                       QStringLiteral("SELECT 河川コード FROM [T_調査対象河川流域] WHERE 業務コード = ? AND 河川区分コード = ? "
                                      "ORDER BY 整列番号"),
                       true, kRsReadOnly, {Value(code), Value(kind)})) {
        LogHensyuOpenFailure(kRivers, QStringLiteral("Hensyu_Cyo_Ryutei"));
        return -1;
    }
    for (; !rs->Eof(); rs->MoveNext())
        if (!rs->Fields(QStringLiteral("河川コード")).IsNull()) out.push_back(rs->Fields(QStringLiteral("河川コード")).Lng());
    CloseRecordset(rs);
    return 1;
}

// The periods of the by-period path (T_鳥類回), -1 when they cannot be read.
int loadPeriods(int32_t code, std::vector<RyuteiPeriodWork>& out)
{
    out.clear();
    RecordsetPtr rs;
    if (!AppDb.SyukeiDb ||
        !OpenRecordsetDb(AppDb.SyukeiDb, QStringLiteral("T_鳥類回"), rs,
                         QStringLiteral("SELECT 調査回, 季節コード, 季節 FROM [T_鳥類回] WHERE 業務コード = ? "
                                        "GROUP BY 調査回, 季節コード, 季節 ORDER BY 調査回, 季節コード"),
                         true, kRsReadOnly, {Value(code)}))
        return -1;
    for (; !rs->Eof(); rs->MoveNext()) {
        RyuteiPeriodWork w;
        w.period.調査回 = rs->Fields(QStringLiteral("調査回")).LngOr();
        w.period.季節コード = rs->Fields(QStringLiteral("季節コード")).LngOr();
        w.period.季節 = rs->Fields(QStringLiteral("季節")).StrOr();
        out.push_back(std::move(w));
    }
    CloseRecordset(rs);
    return 1;
}

// Runs table by table: the progress start and the line "[table]", then
// the table's work; the first result that stops the path is returned.
int runTables(const QStringList& tables, const std::function<int(int n, const QString& table)>& work)
{
    // n counts from 1 and is the number the step switches work with, so the list must keep the
    // order of the table suffixes.
    for (int n = 1; n <= tables.size(); ++n) {
        const QString& table = tables[n - 1];
        ShowHensyuProgress(table, -1, 0);
        SyuLog(u'[' + table + u']');
        const int r = work(n, table);
        // The check stands before the completion line, so a table that failed or was cancelled is
        // not reported as finished.
        if (stops(r)) return r;
        AddProgressLine(QStringLiteral("《") + table + QStringLiteral("》 出力完了"));
    }
    return 1;
}

// The habitat class totals of each district (調査地区) over the rounds of
// the period (all rounds for 調査回 0), read in one pass: "+" counts 1,
// empty and Null marks are left out.
using HabitatTotals = std::array<std::optional<double>, 22>;
QHash<int32_t, HabitatTotals> habitatTotals(int32_t code, int32_t round, bool& ok)
{
    QHash<int32_t, HabitatTotals> out;
    QString sql = QStringLiteral("SELECT 調査地区");
    // Builds the names 調査箇所101 to 調査箇所121. Because 調査地区 is selected first as column 0, the column
    // index in the result equals the class number, and the loop below relies on that.
    for (int i = 1; i <= 21; ++i) sql += QStringLiteral(", 調査箇所1%1").arg(i, 2, 10, QLatin1Char('0'));
    sql += QStringLiteral(" FROM [Q_鳥類_流程分布_2] WHERE 業務コード = ?");
    SqlParams params{Value(code)};
    if (round != 0) {
        sql += QStringLiteral(" AND 調査回 = ?");
        params.emplace_back(Value(round));
    }
    RecordsetPtr rs;
    ok = AppDb.SyukeiDb && OpenRecordsetDb(AppDb.SyukeiDb, kQuery2, rs, sql, true, kRsReadOnly, params);
    if (!ok) {
        LogHensyuOpenFailure(kQuery2, QStringLiteral("Hensyu_Cyo_Ryutei_2_GetKKubun"));
        return out;
    }
    for (; !rs->Eof(); rs->MoveNext()) {
        // The index operator creates the district's entry on first sight, with every class unset.
        // A class stays unset until a mark is found, which keeps "no mark" apart from a total of
        // 0.
        HabitatTotals& t = out[rs->Fields(0).LngOr()];
        for (int i = 1; i <= 21; ++i) {
            const Value v = rs->Fields(i).Value();
            if (v.isNullOrEmpty()) continue;
            const QString s = vb::CStr(v).trimmed();
            if (s.isEmpty()) continue;
            const double share = s == QStringLiteral("+") ? 1.0 : vb::CDbl(Value(s));
            // Marks of "+", "3" and an empty field over three rounds add up to 4.
            t[static_cast<size_t>(i)] = t[static_cast<size_t>(i)].value_or(0.0) + share;
        }
    }
    CloseRecordset(rs);
    return out;
}

}  // namespace bird_longitudinal_tables

namespace blt = bird_longitudinal_tables;

// ---- shared pieces ----

QString RyuteiFilter(int32_t code, const RyuteiRivers& rivers, const RyuteiPeriod& period, SqlParams& params)
{
    // Values are appended to params in the order of the question marks: project, rivers, then
    // round and season. Rivers 10 and 20 with round 3 in season 2 give IN (?, ?) and five bound
    // values. The river list must not be empty, since IN () is not a usable condition; the main
    // driver skips a kind without rivers for that reason.
    QStringList marks;
    params.emplace_back(Value(code));
    for (int32_t r : rivers) {
        marks << QStringLiteral("?");
        params.emplace_back(Value(r));
    }
    QString sql = QStringLiteral("業務コード = ? AND 河川コード IN (") + marks.join(QStringLiteral(", ")) + u')';
    // Round 0 stands for the whole survey and adds no condition.
    if (period.調査回 > 0) {
        sql += QStringLiteral(" AND 調査回 = ? AND 季節コード = ?");
        params.emplace_back(Value(period.調査回));
        params.emplace_back(Value(period.季節コード));
    }
    return sql;
}

RyuteiTarget::RyuteiTarget(int32_t code, QString table, QString tag, RyuteiPeriod period)
    : code_(code), table_(std::move(table)), tag_(std::move(tag)), period_(std::move(period))
{
}

// The steps shown here declare their target outside the body given to RunRyuteiStep, so the table
// is closed on a normal end, on a cancel and, after an error, once the box has been shown.
RyuteiTarget::~RyuteiTarget() { CloseRecordset(rs_); }

bool RyuteiTarget::open() { return OpenHensyuTarget(code_, table_, rs_, tag_); }

// The label is used for opening and for the failure line; the rows come from the SQL text, which
// may name a different table or query.
bool RyuteiTarget::source(const QString& label, const QString& sql, const SqlParams& params, RecordsetPtr& rs)
{
    if (AppDb.SyukeiDb && OpenRecordsetDb(AppDb.SyukeiDb, label, rs, sql, true, kRsReadOnly, params)) return true;
    LogHensyuOpenFailure(label, tag_);
    return false;
}

// Writes one complete row: the project code, the period if there is one, then the caller's
// columns. For the whole survey the three period columns are left alone, so a step that needs
// them, such as step 6, sets them in its own fill.
void RyuteiTarget::add(const std::function<void(Recordset&)>& fill)
{
    rs_->AddNew();
    rs_->Fields(QStringLiteral("業務コード")) = Value(code_);
    if (period_.調査回 != 0) {
        rs_->Fields(QStringLiteral("調査回")) = Value(period_.調査回);
        rs_->Fields(QStringLiteral("季節コード")) = Value(period_.季節コード);
        rs_->Fields(QStringLiteral("季節")) = Value(period_.季節);
    }
    fill(*rs_);
    rs_->Update();
}

// A negative period means the target's own round. When the result is false the cancel has already
// been logged, so the caller only has to return 0.
bool RyuteiTarget::progress(long count, long period)
{
    if (ShowHensyuProgress(table_, count, period < 0 ? period_.調査回 : period)) return true;
    blt::logCancel(tag_);
    return false;
}

// Turns a VbError into an error box and -1. The driver and its steps are both wrapped: an error
// inside a step is shown once under the step's tag and reaches the driver as a plain -1, with no
// second box.
int RunRyuteiStep(const QString& tag, const std::function<int()>& body)
{
    try {
        return body();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), u'<' + tag + u'>');
        return -1;
    }
}

// The level fills the upper 32 bits and the code the lower 32: level 2 with code 5 gives
// 8589934597. The cast through quint32 matters for a negative code, whose sign bits would
// otherwise overwrite the level.
qint64 RyuteiTaxonKey(int32_t level, int32_t code) { return (static_cast<qint64>(level) << 32) | static_cast<quint32>(code); }

QHash<qint64, size_t> RyuteiFirstRowOfTaxon(const GyomuMokList& rows)
{
    QHash<qint64, size_t> out;
    // walked backwards so that the first entry of a taxon stays
    for (size_t i = rows.size(); i-- > 0;) out.insert(RyuteiTaxonKey(rows[i].目録階層コード, rows[i].levelCode), i);
    return out;
}

// The separators keep the numbers apart; without them level 1 with code 23 and level 12 with code
// 3 would make the same key.
QString RyuteiTaxonMethodKey(int32_t level, int32_t code, int32_t method)
{
    return QString::number(level) + u'|' + QString::number(code) + u'|' + QString::number(method);
}

QHash<QString, size_t> RyuteiFirstRowOfTaxonMethod(const GyomuMokList& rows)
{
    QHash<QString, size_t> out;
    // text(1) is the method code that step 1 stores in each row, so this map is useful only for
    // rows built there. Insert replaces an earlier entry, and walking backwards therefore leaves
    // the first row of each key.
    for (size_t i = rows.size(); i-- > 0;)
        out.insert(RyuteiTaxonMethodKey(rows[i].目録階層コード, rows[i].levelCode, rows[i].text(1).toInt()), i);
    return out;
}

// Seventeen digits are enough to tell any two different doubles apart, so only equal distances
// meet. Steps 2 and 3 must go on reading the distances through the same function, or the keys
// would no longer match.
QString RyuteiSpotKey(int32_t river, int32_t district, double d1, double d2)
{
    return QString::number(river) + u'|' + QString::number(district) + u'|' + QString::number(d1, 'g', 17) + u'|' +
           QString::number(d2, 'g', 17);
}

// Stores column numbers from 1, which leaves 0 free to mean "not found" in the lookup of step 3.
// When several spots share river, district and both distances, the leftmost column wins.
QHash<QString, size_t> RyuteiSpotColumns(const RyuteiSpotList& spots)
{
    QHash<QString, size_t> out;
    for (size_t c = spots.size(); c-- > 0;)
        out.insert(RyuteiSpotKey(spots[c].河川コード, spots[c].調査地区, spots[c].距離1, spots[c].距離2), c + 1);
    return out;
}

// Gives the position of a season counted from 1, the same number step 6 writes as 横出力順, or 0 for
// an unknown code. With season codes 3, 1 and 4, code 1 gives 2.
size_t RyuteiSeasonNumber(const RyuteiSeasonList& seasons, int32_t seasonCode)
{
    for (size_t i = 0; i < seasons.size(); ++i)
        if (seasons[i].季節コード == seasonCode) return i + 1;
    return 0;
}

const std::array<QString, 22>& RyuteiHabitatClassNames()
{
    // The empty first entry lets the class number be the index. The order must follow the mark
    // columns read by habitatTotals: 調査箇所105 is entry 5, 干潟.
    static const std::array<QString, 22> names = {
        QString(),          QStringLiteral("流水"),     QStringLiteral("湛水"),     QStringLiteral("ワンド・たまり"),
        QStringLiteral("沈水・浮葉植物群落"), QStringLiteral("干潟"), QStringLiteral("土泥地"), QStringLiteral("砂地"),
        QStringLiteral("礫地"), QStringLiteral("低茎草地"), QStringLiteral("高茎草地"), QStringLiteral("低木林"),
        QStringLiteral("広葉樹林"), QStringLiteral("針葉樹林"), QStringLiteral("竹林"), QStringLiteral("笹原"),
        QStringLiteral("果樹園"), QStringLiteral("畑"),     QStringLiteral("水田"),     QStringLiteral("芝地"),
        QStringLiteral("人工構造物"), QStringLiteral("その他")};
    return names;
}

// Ranks classes by total, and equal totals share a rank without using up the next one. Totals of
// 流水 4, 干潟 4, 砂地 2 and 畑 1 give "流水、干潟", "砂地" and "畑" for ranks 1 to 3. Entry 0 of the result
// stays empty, so the rank is the index.
std::array<QString, 4> RankRyuteiHabitats(const std::array<std::optional<double>, 22>& totals)
{
    std::vector<std::pair<double, int>> order;  // (total, class)
    for (int i = 1; i <= 21; ++i)
        if (totals[static_cast<size_t>(i)]) order.push_back({*totals[static_cast<size_t>(i)], i});
    // The stable sort keeps classes with equal totals in class order, which fixes the order of
    // names within a shared rank.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::array<QString, 4> out;
    int rank = 0;
    double last = 0;
    for (const auto& [total, cls] : order) {
        const QString& name = RyuteiHabitatClassNames()[static_cast<size_t>(cls)];
        if (total != last) {
            // A fourth different total ends the loop, since the list is sorted and nothing later
            // can rank higher.
            if (++rank > 3) break;
            out[static_cast<size_t>(rank)] = name;
            last = total;
        } else if (rank > 0) {
            out[static_cast<size_t>(rank)] += QStringLiteral("、") + name;
        }
    }
    return out;
}

// A range is written only when the second distance is greater: 3 and 4.5 give "3～4.5km", while 3
// and 3, or 3 and 0, give "3km".
QString RyuteiDistanceText(double d1, double d2)
{
    if (d2 > d1) return blt::numberText(d1) + QStringLiteral("～") + blt::numberText(d2) + QStringLiteral("km");
    return blt::numberText(d1) + QStringLiteral("km");
}

// ---- drivers ----

QStringList Hensyu_Cyo_Ryutei_TableNames(int kind, int riverKind)
{
    // The whole survey has eight tables and the by-period path five. Kind 2 with river kind 2
    // gives T_鳥類_流程分布_支川の個体数_時期別_1 to _5.
    const QString stem = QStringLiteral("T_鳥類_流程分布_") + (riverKind == 1 ? QStringLiteral("本川") : QStringLiteral("支川")) +
                         (kind == 1 ? QStringLiteral("の個体数_全期間_") : QStringLiteral("の個体数_時期別_"));
    QStringList out;
    for (int k = 1; k <= (kind == 1 ? 8 : 5); ++k) out << stem + QString::number(k);
    return out;
}

// Stops at the first table that does not return 1; the tables before it have been emptied by then.
int Hensyu_DeleteTables(int32_t code, const QStringList& tables)
{
    for (const QString& t : tables) {
        const int r = Hensyu_DeleteTable(code, t);
        if (r != 1) return r;
    }
    return 1;
}

int Hensyu_Cyo_Ryutei(int32_t code, const GyomuMokList& catalogue)
{
    return RunRyuteiStep(QStringLiteral("Hensyu_Cyo_Ryutei"), [&] {
        for (int riverKind = 1; riverKind <= 2; ++riverKind) {
            RyuteiRivers rivers;
            if (blt::loadRivers(code, riverKind, rivers) != 1) return -1;
            for (int kind = 1; kind <= 2; ++kind) {
                const QStringList tables = Hensyu_Cyo_Ryutei_TableNames(kind, riverKind);
                // The tables are emptied before the test for rivers, so a project that no longer
                // has rivers of this kind does not keep rows from an earlier run.
                int r = Hensyu_DeleteTables(code, tables);
                if (r != 1) return r;
                if (rivers.empty()) continue;
                r = kind == 1 ? Hensyu_Cyo_Ryutei_All(code, rivers, tables, catalogue)
                              : Hensyu_Cyo_Ryutei_Jikibetu(code, rivers, tables, catalogue);
                if (r != 1) return r;
            }
        }
        return 1;
    });
}

int Hensyu_Cyo_Ryutei_All(int32_t code, const RyuteiRivers& rivers, const QStringList& tables, const GyomuMokList& catalogue)
{
    RyuteiSeasonList seasons;
    // The seasons are read before any table because steps 5 to 8 all receive them.
    const int r = Hensyu_Cyo_Ryutei_All_GetKisetu(code, seasons);
    if (blt::stops(r)) return r;
    const RyuteiPeriod all;
    // Both lists live here, across the steps: step 1 fills rows, step 2 fills spots, and later
    // steps receive them filled. Running a later table alone would find them empty.
    RyuteiSpotList spots;
    GyomuMokList rows;
    return blt::runTables(tables, [&](int n, const QString& table) {
        switch (n) {
        case 1: return Hensyu_Cyo_Ryutei_1(code, rivers, table, catalogue, rows, all);
        case 2: return Hensyu_Cyo_Ryutei_2(code, rivers, table, spots, all);
        case 3: return Hensyu_Cyo_Ryutei_3(code, rivers, table, spots, rows, all);
        case 4: return Hensyu_Cyo_Ryutei_4(code, rivers, table, spots, all);
        case 5: return Hensyu_Cyo_Ryutei_5(code, rivers, table, rows, seasons, all);
        case 6: return Hensyu_Cyo_Ryutei_6(code, table, seasons);
        case 7: return Hensyu_Cyo_Ryutei_7(code, rivers, table, rows, seasons);
        default: return Hensyu_Cyo_Ryutei_8(code, rivers, table, seasons);
        }
    });
}

int Hensyu_Cyo_Ryutei_Jikibetu(int32_t code, const RyuteiRivers& rivers, const QStringList& tables,
                               const GyomuMokList& catalogue)
{
    std::vector<RyuteiPeriodWork> periods;
    if (blt::loadPeriods(code, periods) != 1) return -1;
    // Without periods there is nothing to write; the driver has already emptied the tables, and
    // the run counts as done.
    if (periods.empty()) return 1;
    const RyuteiSeasonList noSeasons;
    return blt::runTables(tables, [&](int n, const QString& table) {
        // Tables are the outer loop and periods the inner one, so one table receives all its
        // periods before the next begins. The reference is needed: each period's rows and spots,
        // filled for tables 1 and 2, must still be there for table 3.
        for (RyuteiPeriodWork& w : periods) {
            int r = 1;
            switch (n) {
            case 1: r = Hensyu_Cyo_Ryutei_1(code, rivers, table, catalogue, w.rows, w.period); break;
            case 2: r = Hensyu_Cyo_Ryutei_2(code, rivers, table, w.spots, w.period); break;
            case 3: r = Hensyu_Cyo_Ryutei_3(code, rivers, table, w.spots, w.rows, w.period); break;
            case 4: r = Hensyu_Cyo_Ryutei_4(code, rivers, table, w.spots, w.period); break;
            default: r = Hensyu_Cyo_Ryutei_5(code, rivers, table, w.rows, noSeasons, w.period); break;
            }
            if (blt::stops(r)) return r;
        }
        return 1;
    });
}

int Hensyu_Cyo_Ryutei_All_GetKisetu(int32_t code, RyuteiSeasonList& seasons)
{
    const QString tag = QStringLiteral("Hensyu_Cyo_Ryutei_All_GetKisetu");
    seasons.clear();
    return RunRyuteiStep(tag, [&] {
        RecordsetPtr rs;
        // Seasons are ordered by the first round in which they occur: spring in rounds 1 and 3 and
        // summer in round 2 give spring, then summer.
        if (!AppDb.SyukeiDb ||
            !OpenRecordsetDb(AppDb.SyukeiDb, QStringLiteral("Q_鳥類_流程分布_6"), rs,
                             QStringLiteral("SELECT MIN(調査回) AS 回, 季節コード, 季節 FROM [T_鳥類時期設定] WHERE 業務コード = ? "
                                            "GROUP BY 季節コード, 季節 ORDER BY MIN(調査回), 季節コード"),
                             true, kRsReadOnly, {Value(code)})) {
            LogHensyuOpenFailure(QStringLiteral("Q_鳥類_流程分布_6"), tag);
            return -1;
        }
        for (; !rs->Eof(); rs->MoveNext())
            seasons.push_back({rs->Fields(QStringLiteral("季節コード")).LngOr(), rs->Fields(QStringLiteral("季節")).StrOr(), {}});
        CloseRecordset(rs);
        // the period texts of every season, in 調査回 order, read once
        if (!OpenRecordsetDb(AppDb.SyukeiDb, QStringLiteral("T_鳥類時期設定"), rs,
                             QStringLiteral("SELECT 季節コード, 時期 FROM [T_鳥類時期設定] WHERE 業務コード = ? ORDER BY 調査回"), true,
                             kRsReadOnly, {Value(code)})) {
            // The period texts are optional. If they cannot be read the failure is logged, 時期
            // stays empty and the seasons already loaded are returned with 1.
            LogHensyuOpenFailure(QStringLiteral("T_鳥類時期設定"), QStringLiteral("Hensyu_Cyo_Ryutei_All_GetJiki"));
            return 1;
        }
        QHash<int32_t, QStringList> texts;
        for (; !rs->Eof(); rs->MoveNext())
            texts[rs->Fields(QStringLiteral("季節コード")).LngOr()] << rs->Fields(QStringLiteral("時期")).StrOr();
        CloseRecordset(rs);
        // Texts are matched by season code and joined in round order, so a season surveyed in two
        // rounds shows both texts separated by "、".
        for (RyuteiSeason& s : seasons) s.時期 = texts.value(s.季節コード).join(QStringLiteral("、"));
        return 1;
    });
}

// ---- steps ----

int Hensyu_Cyo_Ryutei_1(int32_t code, const RyuteiRivers& rivers, const QString& table, const GyomuMokList& catalogue,
                        GyomuMokList& rows, const RyuteiPeriod& period)
{
    RyuteiTarget target(code, table, QStringLiteral("Hensyu_Cyo_Ryutei_1"), period);
    return RunRyuteiStep(target.tag(), [&] {
        rows.clear();
        if (!target.open()) return -1;
        const bool all = period.調査回 == 0;
        SqlParams params;
        const QString filter = RyuteiFilter(code, rivers, period, params);
        // For the whole survey the sums are also grouped by season, although the season is not
        // selected, so a taxon and method can return one row per season. The loop below keeps the
        // largest of them: seasonal sums of 12, 30 and 7 give 30. By period there is no season in
        // the grouping and the sum is taken as it is.
        const QString sql =
            all ? QStringLiteral("SELECT 目録階層コード, 種コード, 方法コード, 方法, SUM(個体数) AS 合計 FROM [Q_鳥類_流程分布_1] WHERE ") +
                      filter +
                      QStringLiteral(" GROUP BY 目録階層コード, 種コード, 種名, 方法コード, 方法, 季節コード "
                                     "ORDER BY 方法コード, 季節コード, 目録階層コード, 種コード")
                : QStringLiteral("SELECT 目録階層コード, 種コード, 方法コード, 方法, SUM(個体数) AS 合計 FROM [Q_鳥類_流程分布_1] WHERE ") +
                      filter +
                      QStringLiteral(" GROUP BY 目録階層コード, 種コード, 種名, 方法コード, 方法 "
                                     "ORDER BY 方法コード, 目録階層コード, 種コード");
        RecordsetPtr src;
        if (!target.source(blt::kQuery1, sql, params, src)) return -1;
        QHash<qint64, size_t> byTaxon;  // the catalogue's first record of each taxon
        for (size_t i = catalogue.size(); i-- > 0;) byTaxon.insert(RyuteiTaxonKey(catalogue[i].目録階層コード, catalogue[i].levelCode), i);
        QHash<QString, size_t> entryOf;  // catalogue index and method -> row entry
        for (; !src->Eof(); src->MoveNext()) {
            const auto found = byTaxon.constFind(RyuteiTaxonKey(src->Fields(0).LngOr(), src->Fields(1).LngOr()));
            // A taxon that the catalogue does not hold gets no row, and step 3 then finds no place
            // for its cells either.
            if (found == byTaxon.constEnd()) continue;
            const int32_t method = src->Fields(2).LngOr();
            const int32_t value = src->Fields(4).LngOr();
            const QString key = QString::number(*found) + u'|' + QString::number(method);
            const auto existing = entryOf.constFind(key);
            if (all && existing != entryOf.constEnd()) {
                GyomuMokRecord& e = rows[*existing];
                e.total = std::max(e.total, value);
            } else {
                // The entry is a copy of the catalogue record, so its text slots can be reused: 0
                // for the catalogue index, 1 for the method code, 2 for the method name. Step 3
                // finds its rows through slot 1.
                GyomuMokRecord e = catalogue[*found];
                e.textRef(0) = QString::number(*found);
                e.textRef(1) = QString::number(method);
                e.textRef(2) = src->Fields(3).StrOr();
                e.total = value;
                // The index is taken before push_back, when the size is still the position the new
                // entry will get.
                entryOf.insert(key, rows.size());
                rows.push_back(std::move(e));
            }
            // Nothing has been written to the table yet, so a cancel here leaves no partial list
            // behind.
            if (!target.progress(static_cast<long>(rows.size()))) return 0;
        }
        CloseRecordset(src);
        // Numbering works on the complete list, which is why reading and writing are two separate
        // loops.
        if (!rows.empty()) NumberGyomuMokData(rows, true);
        for (size_t i = 0; i < rows.size(); ++i) {
            const GyomuMokRecord& e = rows[i];
            target.add([&](Recordset& t) {
                t.Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(i + 1));
                t.Fields(QStringLiteral("No")) = Value(e.numberText);
                t.Fields(QStringLiteral("種コード")) = Value(GetMokLevelCode(e));
                t.Fields(QStringLiteral("科名")) = Value(e.科名);
                t.Fields(QStringLiteral("種名")) = Value(e.種名);
                t.Fields(QStringLiteral("調査方法コード")) = Value(e.text(1));
                t.Fields(QStringLiteral("調査方法")) = Value(e.text(2));
                // The same total goes to a different column: 最大期 holds the largest seasonal sum,
                // 小計 the sum of one period.
                t.Fields(all ? QStringLiteral("最大期") : QStringLiteral("小計")) = Value(e.total);
            });
        }
        return 1;
    });
}

int Hensyu_Cyo_Ryutei_2(int32_t code, const RyuteiRivers& rivers, const QString& table, RyuteiSpotList& spots,
                        const RyuteiPeriod& period)
{
    RyuteiTarget target(code, table, QStringLiteral("Hensyu_Cyo_Ryutei_2"), period);
    return RunRyuteiStep(target.tag(), [&] {
        if (!target.open()) return -1;
        SqlParams params;
        const QString columns = QStringLiteral("河川コード, 河川名, 河川環境縦断区分, 河川環境縦断区分名, 調査地区, 地区番号, 距離1, 距離2");
        // Selecting and grouping by the same columns folds the survey rows of a spot into one.
        // COALESCE makes a Null distance sort as 0, at the start of its river. This order decides
        // the column numbers.
        const QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM [Q_鳥類_流程分布_2] WHERE ") +
                            RyuteiFilter(code, rivers, period, params) + QStringLiteral(" GROUP BY ") + columns +
                            QStringLiteral(" ORDER BY 河川コード, COALESCE(距離1, 0), COALESCE(距離2, 0), 調査地区, 地区番号");
        RecordsetPtr src;
        if (!target.source(blt::kQuery2, sql, params, src)) return -1;
        bool habitatsRead = false;
        QHash<int32_t, blt::HabitatTotals> habitats;
        for (; !src->Eof(); src->MoveNext()) {
            RyuteiSpot spot;
            spot.河川コード = src->Fields(QStringLiteral("河川コード")).LngOr();
            spot.調査地区 = src->Fields(QStringLiteral("調査地区")).LngOr();
            spot.地区番号 = src->Fields(QStringLiteral("地区番号")).StrOr();
            spot.距離1 = GetFieldDoubleNz(src->Fields(QStringLiteral("距離1")));
            spot.距離2 = GetFieldDoubleNz(src->Fields(QStringLiteral("距離2")));
            const bool moving = spot.調査地区 == kRyuteiMovingDistrict;
            std::array<QString, 4> ranks;
            if (!moving) {
                // The habitat totals are read once, on the first spot with a fixed district; when
                // there are only moving spots the query is not run at all.
                if (!habitatsRead) {
                    bool ok = false;
                    habitats = blt::habitatTotals(code, period.調査回, ok);
                    if (!ok) return -1;
                    habitatsRead = true;
                }
                // A district without habitat rows yields a set of unset totals, and so three empty
                // ranks.
                ranks = RankRyuteiHabitats(habitats.value(spot.調査地区));
            }
            // The number is the position the spot takes when it is pushed below, so it agrees with
            // RyuteiSpotColumns.
            const auto c = static_cast<int32_t>(spots.size() + 1);
            target.add([&](Recordset& t) {
                t.Fields(QStringLiteral("横出力順")) = Value(c);
                t.Fields(QStringLiteral("河川コード")) = Value(spot.河川コード);
                t.Fields(QStringLiteral("河川名")) = src->Fields(QStringLiteral("河川名")).Value();
                t.Fields(QStringLiteral("河川環境縦断区分コード")) = src->Fields(QStringLiteral("河川環境縦断区分")).Value();
                t.Fields(QStringLiteral("河川環境縦断区分")) = src->Fields(QStringLiteral("河川環境縦断区分名")).Value();
                t.Fields(QStringLiteral("箇所番号")) = Value(spot.地区番号);
                // A moving spot shows its first distance alone, and none when that is Null. The
                // Null test goes back to the source field because spot.距離1 is a plain number and
                // cannot show that the value was missing.
                if (!moving)
                    t.Fields(QStringLiteral("縦断距離")) = Value(RyuteiDistanceText(spot.距離1, spot.距離2));
                else if (!src->Fields(QStringLiteral("距離1")).IsNull())
                    t.Fields(QStringLiteral("縦断距離")) = Value(blt::numberText(spot.距離1) + QStringLiteral("km"));
                for (int k = 1; k <= 3; ++k)
                    t.Fields(QStringLiteral("環境区分%1位").arg(k)) = Value(ranks[static_cast<size_t>(k)]);
            });
            spots.push_back(spot);
            if (!target.progress(c)) return 0;
        }
        CloseRecordset(src);
        return 1;
    });
}

int Hensyu_Cyo_Ryutei_3(int32_t code, const RyuteiRivers& rivers, const QString& table, const RyuteiSpotList& spots,
                        const GyomuMokList& rows, const RyuteiPeriod& period)
{
    RyuteiTarget target(code, table, QStringLiteral("Hensyu_Cyo_Ryutei_3"), period);
    return RunRyuteiStep(target.tag(), [&] {
        if (!target.open()) return -1;
        SqlParams params;
        // Despite the alias 個体数合計 the value is a maximum: source counts of 4, 9 and 6 for one
        // taxon, method and spot give 9.
        const QString sql =
            QStringLiteral("SELECT 河川コード, 調査地区, 地区番号, 距離1, 距離2, 目録階層コード, 種コード, 方法コード, "
                           "MAX(個体数) AS 個体数合計 FROM [Q_鳥類_流程分布_3] WHERE ") +
            RyuteiFilter(code, rivers, period, params) +
            QStringLiteral(" GROUP BY 河川コード, 調査地区, 地区番号, 距離1, 距離2, 目録階層コード, 種コード, 種名, 方法コード "
                           "ORDER BY 方法コード, 調査地区, 河川コード, 目録階層コード, 種コード");
        RecordsetPtr src;
        if (!target.source(blt::kQuery3, sql, params, src)) return -1;
        // Both maps are built once before the loop, so each source row needs two hash lookups and
        // no scan of the lists.
        const auto rowOf = RyuteiFirstRowOfTaxonMethod(rows);
        const auto columnOf = RyuteiSpotColumns(spots);
        long k = 0;
        for (; !src->Eof(); src->MoveNext()) {
            ++k;
            const auto row = rowOf.constFind(RyuteiTaxonMethodKey(src->Fields(QStringLiteral("目録階層コード")).LngOr(),
                                                                  src->Fields(QStringLiteral("種コード")).LngOr(),
                                                                  src->Fields(QStringLiteral("方法コード")).LngOr()));
            // Source rows without a matching taxon row are passed over but still counted in k, so
            // the progress follows the rows read, not the cells written.
            if (row != rowOf.constEnd()) {
                const size_t column = columnOf.value(RyuteiSpotKey(src->Fields(QStringLiteral("河川コード")).LngOr(),
                                                                   src->Fields(QStringLiteral("調査地区")).LngOr(),
                                                                   GetFieldDoubleNz(src->Fields(QStringLiteral("距離1"))),
                                                                   GetFieldDoubleNz(src->Fields(QStringLiteral("距離2")))),
                                                     0);
                target.add([&](Recordset& t) {
                    // Equals the 出力順 that step 1 wrote for the same entry, which is what ties a
                    // cell to its row.
                    t.Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(*row + 1));
                    t.Fields(QStringLiteral("横出力順")) = Value(static_cast<int32_t>(column));
                    t.Fields(QStringLiteral("箇所番号")) = Value(src->Fields(QStringLiteral("地区番号")).StrOr());
                    t.Fields(QStringLiteral("種数")) = Value(src->Fields(QStringLiteral("個体数合計")).LngOr());
                });
            }
            if (!target.progress(k)) return 0;
        }
        CloseRecordset(src);
        return 1;
    });
}

int Hensyu_Cyo_Ryutei_6(int32_t code, const QString& table, const RyuteiSeasonList& seasons)
{
    // No period is passed, so add() leaves the period columns to the fill below.
    RyuteiTarget target(code, table, QStringLiteral("Hensyu_Cyo_Ryutei_6"));
    return RunRyuteiStep(target.tag(), [&] {
        if (!target.open()) return -1;
        for (size_t i = 0; i < seasons.size(); ++i) {
            const auto n = static_cast<int32_t>(i + 1);
            target.add([&](Recordset& t) {
                t.Fields(QStringLiteral("横出力順")) = Value(n);
                // 調査回 receives the running number of the season, not a survey round: seasons first
                // seen in rounds 1 and 4 get 1 and 2.
                t.Fields(QStringLiteral("調査回")) = Value(n);
                t.Fields(QStringLiteral("季節コード")) = Value(seasons[i].季節コード);
                t.Fields(QStringLiteral("季節")) = Value(seasons[i].季節);
                t.Fields(QStringLiteral("時期")) = Value(seasons[i].時期);
            });
            if (!target.progress(n, 0)) return 0;
        }
        return 1;
    });
}

}  // namespace fendle
