// The linked plankton lists: dominant species (series, rounds, species of a
// share of 5 % or more), confirmation status (series, species, rounds,
// counts) and multi-year confirmation (taxa, year columns, marks), the class
// lookups and the confirmed-species catalogue. Each writer runs in the
// list-writer frame; every value of a statement is bound, the depth text
// too. An entry query that cannot be read, or an error, makes the writer's
// result -1, so no part of a list is committed half written.

#include "aggregation/plankton/PlanktonSheets.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SpeciesListSheets.h"
#include "aggregation/core/SheetProcedure.h"
#include "aggregation/plankton/PlanktonListFrame.h"
#include "foundation/ErrorBox.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"

#include <QHash>

namespace fendle {

namespace {

// This order gives the series their Index, the number by which the other tables of the family
// refer to them.
const QString kSeriesQueryOrder = QStringLiteral(" ORDER BY 区分,調査地区,採集番号,調査方法コード");

QString tagOf(const char* name) { return QString::fromUtf8(name); }

// The WHERE clause of a series (project, 区分, district, method; the depth
// filter on its column) with its values bound.
QString seriesWhere(int32_t code, const PtnSeriesEntry& s, const QString& depthColumn, SqlParams& params)
{
    // The parameters are replaced, not extended, so a caller adds its own values after this call.
    // The callers also append AND or ORDER BY directly to the returned text, so it has to end with
    // a space.
    params = {Value(code), Value(s.区分), Value(s.調査地区), Value(s.調査方法コード)};
    return QStringLiteral(" WHERE 業務コード=? AND 区分=? AND 調査地区=? AND 調査方法コード=? ") +
           PtnDepthFilter(depthColumn, s.depth, params);
}

// Series writer of both families.
int seriesWriter(int32_t code, const QString& table, const QString& query, const QString& tag, PtnSeriesList& series)
{
    // With the placeholder at 0 the position in series equals the Index written to the table: the
    // third source row has i = 3, gets Index 3 and is stored at series[3].
    series.assign(1, PtnSeriesEntry{});
    PtnListWriter w(code, table, tag);
    if (!w.openTarget()) return -1;
    return w.run([&] {
        if (!w.openSource(query, QStringLiteral("SELECT * FROM [") + query + QStringLiteral("] WHERE 業務コード=?") + kSeriesQueryOrder,
                          {Value(code)})) {
            w.closeAll();
            return -1;
        }
        Recordset& src = w.src();
        for (long i = 1; !src.Eof(); src.MoveNext(), ++i) {
            Recordset& dst = w.add();
            dst.Fields(QStringLiteral("Index")) = Value(static_cast<int32_t>(i));
            for (const char16_t* c : {u"区分", u"調査地区", u"地区番号", u"地区名", u"調査方法コード", u"プランクトン調査方法"}) {
                const QString col = QString::fromUtf16(c);
                dst.Fields(col) = src.Fields(col).Value();
            }
            // The source column 試料採取深1 is stored under another name here, and its text is also
            // kept in the entry for the depth filter of the later queries.
            dst.Fields(QStringLiteral("採取層")) = src.Fields(QStringLiteral("試料採取深1")).Value();
            w.store();
            PtnSeriesEntry e;
            e.区分 = src.Fields(QStringLiteral("区分")).Lng();
            e.調査地区 = src.Fields(QStringLiteral("調査地区")).Lng();
            e.調査方法コード = src.Fields(QStringLiteral("調査方法コード")).Lng();
            e.depth = src.Fields(QStringLiteral("試料採取深1")).StrOr();
            series.push_back(std::move(e));
            if (!w.goOn(i)) return 0;
        }
        w.closeAll();
        return 1;
    });
}

// Round writer of both families: the dominant-species member writes 合計 and
// keeps the rounds.
int roundWriter(int32_t code, const QString& table, const QString& query, const QString& tag, const QString& depthColumn,
                bool dominant, PtnSeriesList& series)
{
    // Queries the rounds of each series in turn and links them to the first table through Index.
    // The confirmation list calls it with dominant false, which leaves the rounds in series
    // untouched.
    PtnListWriter w(code, table, tag);
    if (!w.openTarget()) return -1;
    return w.run([&] {
        int result = 1;
        long count = 0;
        for (size_t s = 1; s < series.size(); ++s) {
            // The list is reset for each series and starts with a placeholder, so
            // Hensyu_Ptn_YusenSyu_3 reads it from 1. A series without rounds then gives it nothing
            // to do.
            if (dominant) series[s].rounds.assign(1, 0);
            SqlParams params;
            const QString where = seriesWhere(code, series[s], depthColumn, params);
            // The round number on the sheet starts again at 1 in each series; the lambda captures
            // v by reference and raises it for each row.
            int32_t v = 0;
            const bool goOn = w.readEntry(query, QStringLiteral("SELECT * FROM [") + query + u']' + where + QStringLiteral("ORDER BY 調査回"), params,
                                          result, count, [&](Recordset& src) {
                Recordset& dst = w.add();
                dst.Fields(QStringLiteral("Index")) = Value(static_cast<int32_t>(s));
                dst.Fields(QStringLiteral("出力順")) = Value(++v);
                dst.Fields(QStringLiteral("調査回")) = src.Fields(QStringLiteral("調査回")).Value();
                dst.Fields(QStringLiteral("調査時期")) =
                    Value(PtnMonthText(src.Fields(QStringLiteral("調査年月日1")).Value(), src.Fields(QStringLiteral("調査年月日2")).Value()));
                if (dominant) dst.Fields(QStringLiteral("合計")) = src.Fields(QStringLiteral("調査回合計")).Value();
                w.store();
                if (dominant) series[s].rounds.push_back(src.Fields(QStringLiteral("調査回")).Lng());
            });
            if (!goOn) return 0;
        }
        w.closeAll();
        return result;
    });
}

// A catalogued taxon of a query row, or -1.
long catalogueRow(const GyomuMokList& list, Recordset& src)
{
    // The level is read without a default for Null, which is why the queries that lead here all
    // filter on 目録階層コード IS NOT NULL.
    return FindGyomuMokRow(list, src.Fields(QStringLiteral("目録階層コード")).Lng(), src.Fields(QStringLiteral("種コード")).Lng());
}

// The catalogued taxa of an entry query, in the order read; false after a cancel.
bool readTaxa(PtnListWriter& w, const QString& query, const QString& sql, const SqlParams& params, const GyomuMokList& catalogue,
              int& result, long& count, GyomuMokList& found)
{
    // Taxa the catalogue lacks are dropped and the others are copied. Nothing here removes
    // duplicates, so the query has to return each taxon once.
    return w.readEntry(query, sql, params, result, count, [&](Recordset& src) {
        const long p = catalogueRow(catalogue, src);
        if (p >= 0) found.push_back(catalogue[static_cast<size_t>(p)]);
    });
}

// Species writer of the confirmation list and taxa writer of the multi-year
// list: the catalogued taxa of the query, numbered with sorting, one row
// each; the numbered list is returned.
void writeNumberedTaxa(PtnListWriter& w, GyomuMokList& found, const char* keyColumn, int32_t key, const char* nameColumn)
{
    // Sorting comes before the rows are written, because p + 1 becomes 出力順. The list is changed in
    // place, and the callers keep it so that later tables can find the same positions again.
    NumberGyomuMokData(found, true);
    for (size_t p = 0; p < found.size(); ++p) {
        const GyomuMokRecord& r = found[p];
        Recordset& dst = w.add();
        dst.Fields(QString::fromUtf8(keyColumn)) = Value(key);
        dst.Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(p + 1));
        dst.Fields(QStringLiteral("目録階層コード")) = Value(static_cast<int16_t>(r.目録階層コード));
        dst.Fields(QStringLiteral("種コード")) = Value(GetMokLevelCode(r));
        dst.Fields(QStringLiteral("No")) = Value(r.numberText);
        dst.Fields(QStringLiteral("綱名")) = Value(r.綱名);
        dst.Fields(QStringLiteral("目名")) = Value(r.目名);
        dst.Fields(QStringLiteral("科名")) = Value(r.科名);
        // The record's 種名 goes into a column whose name depends on the table: 和名 in the
        // confirmation list, 種名 in the multi-year list.
        dst.Fields(QString::fromUtf8(nameColumn)) = Value(r.種名);
        w.store();
    }
}

}  // namespace

// Gives the month heading of a round from its two dates. 10 May and 12 May give "5月", 30 May and 1
// June give "5月～6月". Without a usable first date the text is empty; without a usable second one
// the first month stands alone.
QString PtnMonthText(const Value& first, const Value& second)
{
    if (first.isNullOrEmpty() || !vb::IsDate(first)) return QString();
    const QString m1 = QString::number(vb::CDate(first).date().month()) + QStringLiteral("月");
    if (second.isNullOrEmpty() || !vb::IsDate(second)) return m1;
    // A round within one month heads its column with that month once.
    const QDate a = vb::CDate(first).date(), b = vb::CDate(second).date();
    // The year is compared as well, so May of one year to May of the next is shown as "5月～5月" and
    // not as a single month.
    if (a.year() == b.year() && a.month() == b.month()) return m1;
    return m1 + QStringLiteral("～") + QString::number(b.month()) + QStringLiteral("月");
}

// ---------------------------------------------------------------------------
// Dominant-species lists

int Hensyu_Ptn_YusenSyu_1(int32_t code, const QString& table, PtnSeriesList& series)
{
    return seriesWriter(code, table, QStringLiteral("Q_プランクトン_優先種一覧表_1"), tagOf("Hensyu_Ptn_YusenSyu_1"), series);
}

// The true argument makes roundWriter store each round number in series, which
// Hensyu_Ptn_YusenSyu_3 needs. This view names its depth column 試料採取深, whereas the other queries
// filter on 試料採取深1.
int Hensyu_Ptn_YusenSyu_2(int32_t code, const QString& table, PtnSeriesList& series)
{
    return roundWriter(code, table, QStringLiteral("Q_プランクトン_優先種一覧表_2"), tagOf("Hensyu_Ptn_YusenSyu_2"),
                       QStringLiteral("試料採取深"), true, series);
}

int Hensyu_Ptn_YusenSyu_3(int32_t code, const QString& table, const PtnSeriesList& series, const GyomuMokList& catalogue)
{
    // The taxa of one series and round with their share of the round's total,
    // as Q_プランクトン_優先種一覧表_3 gives them. That view joins the rounds
    // view, whose totals SQLite computes for the whole project on every
    // query, so each series and round reads the result rows it needs
    // directly: the same sums over the same rows, one scan of the series for
    // the taxa and one for the round's total.
    const QString query = QStringLiteral("Q_プランクトン_系列結果");
    PtnListWriter w(code, table, tagOf("Hensyu_Ptn_YusenSyu_3"));
    if (!w.openTarget()) return -1;
    return w.run([&] {
        int result = 1;
        long count = 0;
        for (size_t s = 1; s < series.size(); ++s) {
            for (size_t u = 1; u < series[s].rounds.size(); ++u) {
                const int32_t round = series[s].rounds[u];
                SqlParams params;
                // The clause serves both halves of the statement, so its columns carry no table
                // prefix. That stays unambiguous in the outer half because the subquery T exposes
                // only 調査回合計.
                const QString where = seriesWhere(code, series[s], QStringLiteral("試料採取深1"), params) + QStringLiteral("AND 調査回=? ");
                // The round's placeholder stands last in the clause, after any value the depth
                // filter has added, so its value is appended last.
                params.emplace_back(Value(round));
                // the same filter twice: the round's total, then its taxa
                const SqlParams once = params;
                // The clause occurs twice, so every value is needed twice: four for the series and
                // one for the round make 5, and 10 without a bound depth. They are copied to once
                // first because a container must not be given its own range to insert.
                params.insert(params.end(), once.begin(), once.end());
                // The total is taken before the Null filter, so individuals without a level code
                // still count towards it. With counts of 60, 36 and 4 the shares are 60, 36 and 4
                // %, and the last taxon is dropped. The factor 100.0 avoids integer division,
                // Coalesce turns an empty sum into 0, and CASE prevents a division by it.
                const QString sql =
                    QStringLiteral("SELECT 目録階層コード, 種コード, 個体数合計, 調査回合計, 割合 FROM (SELECT S.目録階層コード, S.種コード, "
                                   "SUM(S.個体数) AS 個体数合計, T.調査回合計, CASE WHEN T.調査回合計 > 0 THEN SUM(S.個体数) * 100.0 / "
                                   "T.調査回合計 ELSE 0 END AS 割合 FROM (SELECT Coalesce(SUM(個体数), 0) AS 調査回合計 FROM [") +
                    query + u']' + where + QStringLiteral(") AS T, [") + query + QStringLiteral("] AS S") + where +
                    QStringLiteral("GROUP BY S.目録階層コード, S.種コード) WHERE 割合>=5.0 AND 目録階層コード IS NOT NULL "
                                   "ORDER BY 割合 DESC, 目録階層コード, 種コード");
                // The rank rises only for taxa found in the catalogue, so a skipped row leaves no
                // gap in 出力順.
                int32_t rank = 0;
                const bool goOn = w.readEntry(query, sql, params, result, count, [&](Recordset& src) {
                    const long p = catalogueRow(catalogue, src);
                    if (p < 0) return;
                    Recordset& dst = w.add();
                    dst.Fields(QStringLiteral("Index")) = Value(static_cast<int32_t>(s));
                    dst.Fields(QStringLiteral("調査回")) = Value(round);
                    dst.Fields(QStringLiteral("出力順")) = Value(++rank);
                    dst.Fields(QStringLiteral("目録階層コード")) = src.Fields(QStringLiteral("目録階層コード")).Value();
                    dst.Fields(QStringLiteral("種コード")) = src.Fields(QStringLiteral("種コード")).Value();
                    dst.Fields(QStringLiteral("学名")) = Value(catalogue[static_cast<size_t>(p)].学名);
                    dst.Fields(QStringLiteral("個体数")) = src.Fields(QStringLiteral("個体数合計")).Value();
                    // Rounding happens here, after the limit was applied to the exact share. 12.34
                    // prints as "12.3%", while 4.96 has already been left out although it would
                    // round to 5.0.
                    dst.Fields(QStringLiteral("割合")) = Value(vb::Format(src.Fields(QStringLiteral("割合")).Value(), QStringLiteral("0.0")) + u'%');
                    w.store();
                });
                if (!goOn) return 0;
            }
        }
        w.closeAll();
        return result;
    });
}

// Runs the three members over one series list. Member 1 fills it, member 2 adds the rounds and
// member 3 reads both, so the order of the cases is also the order the data needs.
int Hensyu_Ptn_YusenSyu(int32_t code, const GyomuMokList& catalogue)
{
    PtnSeriesList series(1);
    return RunHensyuTableFamily(code, QStringLiteral("T_プランクトン_優先種一覧表_"), 3, [&](int n, const QString& table) {
        if (n == 1) return Hensyu_Ptn_YusenSyu_1(code, table, series);
        if (n == 2) return Hensyu_Ptn_YusenSyu_2(code, table, series);
        return Hensyu_Ptn_YusenSyu_3(code, table, series, catalogue);
    });
}

// ---------------------------------------------------------------------------
// Confirmation-status lists

int Hensyu_Ptn_KakuninJyokyo_1(int32_t code, const QString& table, PtnSeriesList& series)
{
    return seriesWriter(code, table, QStringLiteral("Q_プランクトン_確認状況一覧表_1"), tagOf("Hensyu_Ptn_KakuninJyokyo_1"), series);
}

// Writes the numbered taxa of each series and stores the list in series[s].species.
// Hensyu_Ptn_KakuninJyokyo_4 later finds its row numbers in that list.
int Hensyu_Ptn_KakuninJyokyo_2(int32_t code, const QString& table, PtnSeriesList& series, const GyomuMokList& catalogue)
{
    const QString query = QStringLiteral("Q_プランクトン_確認状況一覧表_2");
    PtnListWriter w(code, table, tagOf("Hensyu_Ptn_KakuninJyokyo_2"));
    if (!w.openTarget()) return -1;
    return w.run([&] {
        int result = 1;
        long count = 0;
        for (size_t s = 1; s < series.size(); ++s) {
            // A series in which no taxon is found keeps this single blank record. Otherwise the
            // list is replaced below by one that starts with a real taxon at position 0, unlike
            // series itself.
            series[s].species.assign(1, GyomuMokRecord{});
            SqlParams params;
            QString sql = QStringLiteral("SELECT * FROM [") + query + u']' + seriesWhere(code, series[s], QStringLiteral("試料採取深1"), params);
            // No sort order is given, because writeNumberedTaxa sorts the taxa itself.
            sql += QStringLiteral("AND 目録階層コード IS NOT NULL");
            GyomuMokList found;
            if (!readTaxa(w, query, sql, params, catalogue, result, count, found)) return 0;
            if (found.empty()) continue;
            writeNumberedTaxa(w, found, "Index", static_cast<int32_t>(s), "和名");
            // The list is handed over only after numbering, since the later lookups depend on the
            // sorted positions.
            series[s].species = std::move(found);
        }
        w.closeAll();
        return result;
    });
}

int Hensyu_Ptn_KakuninJyokyo_3(int32_t code, const QString& table, PtnSeriesList& series)
{
    return roundWriter(code, table, QStringLiteral("Q_プランクトン_確認状況一覧表_3"), tagOf("Hensyu_Ptn_KakuninJyokyo_3"),
                       QStringLiteral("試料採取深1"), false, series);
}

// Writes the counts by taxon and round. It needs the species lists of Hensyu_Ptn_KakuninJyokyo_2
// and opens no row for a taxon that is missing from them.
int Hensyu_Ptn_KakuninJyokyo_4(int32_t code, const QString& table, const PtnSeriesList& series)
{
    const QString query = QStringLiteral("Q_プランクトン_確認状況一覧表_4");
    PtnListWriter w(code, table, tagOf("Hensyu_Ptn_KakuninJyokyo_4"));
    if (!w.openTarget()) return -1;
    return w.run([&] {
        int result = 1;
        long count = 0;
        for (size_t s = 1; s < series.size(); ++s) {
            SqlParams params;
            QString sql = QStringLiteral("SELECT * FROM [") + query + u']' + seriesWhere(code, series[s], QStringLiteral("試料採取深1"), params);
            sql += QStringLiteral("AND 目録階層コード IS NOT NULL ORDER BY 調査回");
            const bool goOn = w.readEntry(query, sql, params, result, count, [&](Recordset& src) {
                // The lookup goes to the series' own list and not to the catalogue, so that p + 1
                // is the 出力順 the taxon has in the second table. A taxon at position 4 was written
                // there as 5 and gets 5 here too.
                const long p = catalogueRow(series[s].species, src);
                if (p < 0) return;
                Recordset& dst = w.add();
                dst.Fields(QStringLiteral("Index")) = Value(static_cast<int32_t>(s));
                dst.Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(p + 1));
                dst.Fields(QStringLiteral("調査回")) = src.Fields(QStringLiteral("調査回")).Value();
                dst.Fields(QStringLiteral("個体数")) = src.Fields(QStringLiteral("個体数の合計")).Value();
                w.store();
            });
            if (!goOn) return 0;
        }
        w.closeAll();
        return result;
    });
}

// The four members share one series list. Member 1 must come before the others, and member 2
// before member 4, which looks up the species it stored. Member 3 adds nothing that member 4
// reads.
int Hensyu_Ptn_KakuninJyokyo(int32_t code, const GyomuMokList& catalogue)
{
    PtnSeriesList series(1);
    return RunHensyuTableFamily(code, QStringLiteral("T_プランクトン_確認状況一覧表_"), 4, [&](int n, const QString& table) {
        switch (n) {
        case 1: return Hensyu_Ptn_KakuninJyokyo_1(code, table, series);
        case 2: return Hensyu_Ptn_KakuninJyokyo_2(code, table, series, catalogue);
        case 3: return Hensyu_Ptn_KakuninJyokyo_3(code, table, series);
        default: return Hensyu_Ptn_KakuninJyokyo_4(code, table, series);
        }
    });
}

// ---------------------------------------------------------------------------
// Multi-year lists

int Hensyu_Ptn_KeinenKakunin_1(int32_t code, const QString& table, PtnKeinenGroups& groups, const GyomuMokList& catalogue)
{
    const QString query = QStringLiteral("Q_プランクトン_経年確認状況一覧表_1");
    PtnListWriter w(code, table, tagOf("Hensyu_Ptn_KeinenKakunin_1"));
    if (!w.openTarget()) return -1;
    return w.run([&] {
        int result = 1;
        long count = 0;
        for (size_t g = 1; g < groups.size(); ++g) {
            groups[g].species.assign(1, GyomuMokRecord{});
            const Value k(groups[g].区分);
            // UNION removes equal rows, so a taxon found in both views is listed once. Only the
            // key columns are selected, because a further column with differing values would bring
            // the duplicates back.
            const QString sql = QStringLiteral(
                "SELECT 業務コード,区分,目録階層コード,種コード FROM [Q_プランクトン_経年確認状況一覧表_1] "
                "WHERE 業務コード=? AND 区分=? AND 目録階層コード IS NOT NULL "
                "UNION SELECT 業務コード,区分,目録階層コード,種コード FROM [Q_プランクトン_経年確認状況一覧表_2] "
                "WHERE 業務コード=? AND 区分=? AND 目録階層コード IS NOT NULL");
            GyomuMokList found;
            // Each half of the UNION has its own two placeholders, hence project and class are
            // given twice.
            if (!readTaxa(w, query, sql, {Value(code), k, Value(code), k}, catalogue, result, count, found)) return 0;
            if (found.empty()) continue;
            writeNumberedTaxa(w, found, "区分", groups[g].区分, "種名");
            // The other two members mark and read the year columns in this list, and its order is
            // the 出力順 just written.
            groups[g].species = std::move(found);
        }
        w.closeAll();
        return result;
    });
}

// Finds the year columns of each class, marks in group.species which taxa were found in which
// year, and writes one row per year with its number of species. It needs the species of member 1
// and leaves the years and marks for member 3.
int Hensyu_Ptn_KeinenKakunin_2(int32_t code, const QString& table, PtnKeinenGroups& groups)
{
    const QString query = QStringLiteral("Q_プランクトン_経年確認状況一覧表_2");
    PtnListWriter w(code, table, tagOf("Hensyu_Ptn_KeinenKakunin_2"));
    if (!w.openTarget()) return -1;
    return w.run([&] {
        long count = 0;
        for (size_t g = 1; g < groups.size(); ++g) {
            PtnKeinenGroup& group = groups[g];
            const Value k(group.区分);
            // The placeholder makes the position of a year equal to its column number, 横出力順.
            group.years.assign(1, 0);
            if (!w.openSource(query,
                              QStringLiteral("SELECT 業務コード,調査開始年度 FROM [Q_プランクトン_経年確認状況一覧表_2] WHERE 業務コード=? AND "
                                             "区分=? GROUP BY 業務コード,調査開始年度 ORDER BY 調査開始年度"),
                              {Value(code), k})) {
                w.closeAll();
                return -1;
            }
            for (Recordset& src = w.src(); !src.Eof(); src.MoveNext()) group.years.push_back(src.Fields(QStringLiteral("調査開始年度")).Lng());
            // The list of years is read to its end and closed first, because the same writer opens
            // its source again for each earlier year below.
            w.closeSource();
            // The current survey's year is always the last column, even when the class has no
            // earlier years.
            group.years.push_back(CurrentGyomu.調査年度);
            // The placeholder is not a column: two earlier years and the current one make four
            // entries but three columns.
            const int columns = static_cast<int>(group.years.size()) - 1;
            // The limit is tested before the loop, where the column number is used to address the
            // marks of a record. The throw ends the writer before this class gets a row.
            if (columns > kPtnKeinenMaxYears)
                throw VbError(9, QStringLiteral("経年確認状況一覧表の年度の列が多すぎます（%1列、最大%2列）。前回調査の調査開始年度を確認してください。")
                                     .arg(columns)
                                     .arg(kPtnKeinenMaxYears));
            for (int j = 1; j <= columns; ++j) {
                GyomuMokList working;
                // The last column takes its taxa from the 今回確認種 flag of the catalogue records and
                // needs no query. The columns before it are read from the view by year.
                if (j == columns) {
                    for (GyomuMokRecord& r : group.species)
                        if (r.今回確認種) {
                            r.countRef(j) = 1;
                            working.push_back(r);
                        }
                } else {
                    if (!w.openSource(query,
                                      QStringLiteral("SELECT * FROM [Q_プランクトン_経年確認状況一覧表_2] WHERE 業務コード=? AND 区分=? AND "
                                                     "調査開始年度=? AND 目録階層コード IS NOT NULL ORDER BY 調査開始年度, 目録階層コード, 種コード"),
                                      {Value(code), k, Value(group.years[static_cast<size_t>(j)])})) {
                        w.closeAll();
                        return -1;
                    }
                    for (Recordset& src = w.src(); !src.Eof(); src.MoveNext()) {
                        // The UNION of member 1 already included the taxa of this view, so one
                        // that is not found here is one the catalogue lacks. It gets no mark and
                        // is not counted.
                        const long p = catalogueRow(group.species, src);
                        if (p < 0) continue;
                        GyomuMokRecord& r = group.species[static_cast<size_t>(p)];
                        // The mark is set on the record in the group, where member 3 reads it. The
                        // copy in working serves only for counting the species of this year.
                        r.countRef(j) = 1;
                        working.push_back(r);
                    }
                    w.closeSource();
                }
                Recordset& dst = w.add();
                dst.Fields(QStringLiteral("区分")) = k;
                dst.Fields(QStringLiteral("横出力順")) = Value(static_cast<int32_t>(j));
                dst.Fields(QStringLiteral("年度")) = Value(group.years[static_cast<size_t>(j)]);
                // A year without catalogued taxa is written as 0 without calling CountSyusu, so
                // its column still appears in the table.
                dst.Fields(QStringLiteral("種数")) = Value(static_cast<int32_t>(working.empty() ? 0 : CountSyusu(code, working)));
                w.store();
                // The counter runs on through both classes, and a cancel is possible after each
                // year column.
                if (!w.goOn(++count)) return 0;
            }
        }
        w.closeAll();
        return 1;
    });
}

// Turns the marks left by member 2 into rows without any query of its own. It therefore relies on
// both members before it having run on the same groups.
int Hensyu_Ptn_KeinenKakunin_3(int32_t code, const QString& table, const PtnKeinenGroups& groups)
{
    PtnListWriter w(code, table, tagOf("Hensyu_Ptn_KeinenKakunin_3"));
    if (!w.openTarget()) return -1;
    return w.run([&] {
        long count = 0;
        for (size_t g = 1; g < groups.size(); ++g) {
            const PtnKeinenGroup& group = groups[g];
            for (size_t j = 1; j < group.years.size(); ++j)
                for (size_t p = 0; p < group.species.size(); ++p) {
                    // Only marked cells become rows. A taxon seen in columns 1 and 3 of three
                    // gives two rows, and the cell between them has none.
                    if (group.species[p].count(static_cast<int>(j)) < 1) continue;
                    Recordset& dst = w.add();
                    dst.Fields(QStringLiteral("区分")) = Value(group.区分);
                    dst.Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(p + 1));
                    dst.Fields(QStringLiteral("年度")) = Value(group.years[j]);
                    dst.Fields(QStringLiteral("種数")) = Value(QStringLiteral("●"));
                    w.store();
                    if (!w.goOn(++count)) return 0;
                }
        }
        w.closeAll();
        return 1;
    });
}

int Hensyu_Ptn_KeinenKakunin(int32_t code, const GyomuMokList& catalogue)
{
    // Index 0 is unused, as in the other lists. Group 1 holds class 0, zooplankton, and group 2
    // class 1, phytoplankton, the same values that Hensyu_Ptn_KakuninSyu sorts by.
    PtnKeinenGroups groups(3);
    groups[1].区分 = 0;
    groups[2].区分 = 1;
    return RunHensyuTableFamily(code, QStringLiteral("T_プランクトン_経年確認状況一覧表_"), 3, [&](int n, const QString& table) {
        if (n == 1) return Hensyu_Ptn_KeinenKakunin_1(code, table, groups, catalogue);
        if (n == 2) return Hensyu_Ptn_KeinenKakunin_2(code, table, groups);
        return Hensyu_Ptn_KeinenKakunin_3(code, table, groups);
    });
}

// ---------------------------------------------------------------------------
// Class lookups and the confirmed-species catalogue

namespace {

// The 区分 values of a taxon in Q_プランクトン_確認種目録 (only the given one
// when kubun is 0 or 1), in the order read; -1 as the only entry when the
// query cannot be read or a value is Null.
std::vector<int32_t> kubunValues(int32_t code, int32_t level, int32_t levelCode, int kubun, const QString& tag)
{
    const QString query = QStringLiteral("Q_プランクトン_確認種目録");
    SqlParams params = {Value(code), Value(level), Value(levelCode)};
    QString sql = QStringLiteral("SELECT 区分 FROM [Q_プランクトン_確認種目録] WHERE 業務コード=? AND 目録階層コード=? AND 種コード=?");
    // A negative kubun leaves the filter out. The value is appended last because its placeholder
    // follows the three fixed ones.
    if (kubun >= 0) {
        sql += QStringLiteral(" AND 区分=?");
        params.emplace_back(Value(kubun));
    }
    sql += QStringLiteral(" ORDER BY 区分");
    RecordsetPtr rs;
    if (!AppDb.SyukeiDb || !OpenRecordsetDb(AppDb.SyukeiDb, query, rs, sql, true, kRsReadOnly, params)) {
        SyuError(QStringLiteral("[") + query + QStringLiteral("]のOpenに失敗しました。 <") + tag + u'>');
        return {-1};
    }
    std::vector<int32_t> out;
    try {
        for (; !rs->Eof(); rs->MoveNext()) out.push_back(rs->Fields(0).Lng());
    } catch (const VbError& e) {
        // Values read before the error are discarded, so a caller does not mistake part of the
        // list for the whole.
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return {-1};
    }
    CloseRecordset(rs);
    return out;
}

// The result is -1 both when nothing was found and when the query failed, so callers cannot tell
// these cases apart by the value.
int32_t firstOr(const std::vector<int32_t>& v) { return v.empty() ? -1 : v.front(); }

}  // namespace

int32_t Hensyu_Ptn_KubunGet(int32_t code, int32_t level, int32_t levelCode, const QString&)
{
    // Without a class filter the lowest 区分 comes first, so a taxon found in both classes gives 0.
    return firstOr(kubunValues(code, level, levelCode, -1, tagOf("Hensyu_Ptn_KubunGet")));
}

int32_t Hensyu_Ptn_SKubunGet(int32_t code, int32_t level, int32_t levelCode, const QString&)
{
    // The filter admits only class 1, so the call works as a test: 1 when the taxon occurs in that
    // class, -1 when not.
    return firstOr(kubunValues(code, level, levelCode, 1, tagOf("Hensyu_Ptn_SKubunGet")));
}

int32_t Hensyu_Ptn_DKubunGet(int32_t code, int32_t level, int32_t levelCode, const QString&)
{
    // Here 0 means that the taxon was found and -1 that it was not, so the result has to be
    // compared and cannot be used as a truth value.
    return firstOr(kubunValues(code, level, levelCode, 0, tagOf("Hensyu_Ptn_DKubunGet")));
}

// Splits the confirmed taxa of the catalogue into zooplankton and phytoplankton and saves each
// half as its own inventory. Everything is read before the first save, so a failed read changes
// neither half.
int Hensyu_Ptn_KakuninSyu(int32_t code, const GyomuMokList& catalogue)
{
    // A project of another field has no plankton inventory, which counts as success.
    if (CurrentGyomu.分野コード != kBunyaPlankton) return 1;
    // the classes of every confirmed taxon, read once
    QHash<QPair<int, int32_t>, std::vector<int32_t>> classes;
    {
        const QString query = QStringLiteral("Q_プランクトン_確認種目録");
        RecordsetPtr rs;
        if (!AppDb.SyukeiDb ||
            !OpenRecordsetDb(AppDb.SyukeiDb, query, rs,
                             QStringLiteral("SELECT 目録階層コード, 種コード, 区分 FROM [Q_プランクトン_確認種目録] WHERE 業務コード=? "
                                            "AND 目録階層コード IS NOT NULL AND 種コード IS NOT NULL ORDER BY 区分"),
                             true, kRsReadOnly, {Value(code)})) {
            SyuError(QStringLiteral("[") + query + QStringLiteral("]のOpenに失敗しました。 <Hensyu_Ptn_KakuninSyu>"));
            return -1;
        }
        // The columns are read by position, so Fields(0) to Fields(2) must be kept in step with
        // the order of the SELECT list.
        try {
            for (; !rs->Eof(); rs->MoveNext())
                classes[qMakePair(int(rs->Fields(0).Lng()), rs->Fields(1).Lng())].push_back(rs->Fields(2).Lng());
        } catch (const VbError& e) {
            CloseRecordset(rs);
            ShowErrorMessage(e.info(), QStringLiteral("<Hensyu_Ptn_KakuninSyu>"));
            // A partly filled map is not used, because taxa missing from it would silently drop
            // out of the saved inventories.
            return -1;
        }
        CloseRecordset(rs);
    }
    GyomuMokList zoo, phyto;
    for (const GyomuMokRecord& r : catalogue) {
        if (!r.今回確認種) continue;
        // A taxon without a row in the view gets an empty list here and goes into neither half,
        // even when its 今回確認種 flag is set.
        const std::vector<int32_t> all = classes.value(qMakePair(r.目録階層コード, GetMokLevelCode(r)));
        // The two tests are independent, so a taxon with classes 0 and 1 is copied to both lists.
        if (std::find(all.begin(), all.end(), 0) != all.end()) zoo.push_back(r);
        if (std::find(all.begin(), all.end(), 1) != all.end()) phyto.push_back(r);
    }
    // The loop runs over pointers so that the lists themselves are numbered and not copies. Each
    // half is numbered separately, and an empty one is left alone.
    for (GyomuMokList* l : {&zoo, &phyto})
        if (!l->empty()) NumberGyomuMokData(*l, true);
    KeinenYears years{};
    const long y = GetKeinenNendoList(code, years);
    // Any result other than 1 is passed on before either half is saved.
    if (y != 1) return static_cast<int>(y);
    // Each half carries its own class, which the two inventories select by: a
    // taxon confirmed in both kinds of sample is a row of either half.
    const int r = SaveKakuninSyuMokuroku(code, QStringLiteral("プランクトン"), zoo, true, 0);
    // The second half is saved only when the first succeeded; otherwise the first result is
    // returned as it is.
    if (r != 1) return r;
    return SaveKakuninSyuMokuroku(code, QStringLiteral("プランクトン"), phyto, false, 1);
}

}  // namespace fendle
