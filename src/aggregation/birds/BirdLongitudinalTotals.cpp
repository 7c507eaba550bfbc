// The total tables of the bird longitudinal distribution: spots, classes
// and seasons.

#include "aggregation/birds/BirdLongitudinalTotals.h"

#include "aggregation/core/SheetProcedure.h"
#include "aggregation/core/ValueFormat.h"
#include "foundation/SharedState.h"

#include <map>
#include <set>

namespace fendle {

namespace bird_longitudinal_totals {

// Sums individuals and counts taxa of the longitudinal bird distribution per spot, per method
// class and per season, and writes the sums as rows of four total tables. A step opens its target,
// reads one grouped query of SyukeiDb and places the rows through the spot columns, the row list
// or the season list. Those lists must therefore be built beforehand and stay unchanged, because
// their positions become the output numbers. The spot and class totals serve one period or all
// periods together; the season tables read all periods. For all periods the class totals take
// their individuals and species from the strongest season, found by a helper.
const QString kQuery1 = QStringLiteral("Q_鳥類_流程分布_1");
const QString kQuery3 = QStringLiteral("Q_鳥類_流程分布_3");

// Whether a source row of method `method` belongs to class m (4: every method).
bool inClass(int m, int32_t method) { return m == 4 || method == m; }

using Taxon = std::pair<int32_t, int32_t>;  // 目録階層コード, 種コード

// Copies of the row-list entries of the taxa (the first entry of each, any
// method); taxa not in the row list are left out.
GyomuMokList entriesOf(const GyomuMokList& rows, const QHash<qint64, size_t>& firstRow, const std::vector<Taxon>& taxa)
{
    // The result follows the order of taxa, not of rows. One entry per listed taxon keeps a taxon
    // caught by several methods from being counted more than once by the callers.
    GyomuMokList out;
    for (const Taxon& t : taxa) {
        const auto found = firstRow.constFind(RyuteiTaxonKey(t.first, t.second));
        if (found != firstRow.constEnd()) out.push_back(rows[*found]);
    }
    return out;
}

}  // namespace bird_longitudinal_totals

namespace blto = bird_longitudinal_totals;

// Totals per spot column and method class. The query is summed in memory first, so the rows come
// out by class and then by column, whatever order the source has.
int Hensyu_Cyo_Ryutei_4(int32_t code, const RyuteiRivers& rivers, const QString& table, const RyuteiSpotList& spots,
                        const RyuteiPeriod& period)
{
    RyuteiTarget target(code, table, QStringLiteral("Hensyu_Cyo_Ryutei_4"), period);
    return RunRyuteiStep(target.tag(), [&] {
        if (!target.open()) return -1;
        // one row per taxon and method at a spot (remarks do not split it)
        SqlParams params;
        const QString sql = QStringLiteral("SELECT 河川コード, 調査地区, 地区番号, 距離1, 距離2, 方法コード, SUM(個体数) AS 個体数合計 "
                                           "FROM [Q_鳥類_流程分布_3] WHERE ") +
                            RyuteiFilter(code, rivers, period, params) +
                            QStringLiteral(" GROUP BY 河川コード, 調査地区, 地区番号, 距離1, 距離2, 方法コード, 目録階層コード, 種コード "
                                           "ORDER BY 調査地区, 方法コード");
        RecordsetPtr src;
        if (!target.source(QStringLiteral("Q_鳥類_流程分布_4"), sql, params, src)) return -1;
        // Maps river, district and both distances to a column number from 1. The lookup below must
        // build its key from the same four values, or the row falls into column 0.
        const auto columnOf = RyuteiSpotColumns(spots);
        const size_t s = spots.size();
        // [class 1-4][column 0-s]: individuals, taxa, 地区番号 (column 0 gathers rows without a column)
        std::vector<std::vector<int32_t>> individuals(5, std::vector<int32_t>(s + 1, 0)), taxa = individuals;
        // The number shown for a spot is that of the last source row read for the class and
        // column.
        std::vector<std::vector<QString>> numbers(5, std::vector<QString>(s + 1));
        for (; !src->Eof(); src->MoveNext()) {
            const size_t c = columnOf.value(RyuteiSpotKey(src->Fields(QStringLiteral("河川コード")).LngOr(),
                                                          src->Fields(QStringLiteral("調査地区")).LngOr(),
                                                          GetFieldDoubleNz(src->Fields(QStringLiteral("距離1"))),
                                                          GetFieldDoubleNz(src->Fields(QStringLiteral("距離2")))),
                                            0);
            const int32_t method = src->Fields(QStringLiteral("方法コード")).LngOr();
            // A row counts in its own class and again in class 4: method 2 adds to classes 2 and
            // 4, and a method outside 1-3 adds to class 4 alone.
            for (int m = 1; m <= 4; ++m) {
                if (!blto::inClass(m, method)) continue;
                // The query yields one row per taxon and method, so adding 1 per row counts the
                // taxa of a single-method class.
                taxa[m][c] += 1;
                individuals[m][c] += src->Fields(QStringLiteral("個体数合計")).LngOr();
                numbers[m][c] = src->Fields(QStringLiteral("地区番号")).StrOr();
            }
        }
        CloseRecordset(src);
        long written = 0;
        for (int m = 1; m <= 4; ++m)
            for (size_t c = 1; c <= s; ++c) {
                // A spot without individuals in the class gets no row. As c starts at 1, the rows
                // gathered in column 0 are not written either.
                if (individuals[m][c] < 1) continue;
                target.add([&](Recordset& t) {
                    t.Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(c));
                    t.Fields(QStringLiteral("箇所番号")) = Value(numbers[m][c]);
                    t.Fields(QStringLiteral("分類")) = Value(m);
                    t.Fields(QStringLiteral("個体数")) = Value(individuals[m][c]);
                    t.Fields(QStringLiteral("種数")) = Value(taxa[m][c]);
                    t.Fields(QStringLiteral("備考")) = Value(QString());
                });
                if (!target.progress(++written)) return 0;
            }
        return 1;
    });
}

// One row per method class with its families, taxa, individuals and species. A class without
// source rows gets no row. For a single period the figures come from this query; for all periods
// the last two are replaced by those of the strongest season.
int Hensyu_Cyo_Ryutei_5(int32_t code, const RyuteiRivers& rivers, const QString& table, const GyomuMokList& rows,
                        const RyuteiSeasonList& seasons, const RyuteiPeriod& period)
{
    RyuteiTarget target(code, table, QStringLiteral("Hensyu_Cyo_Ryutei_5"), period);
    return RunRyuteiStep(target.tag(), [&] {
        if (!target.open()) return -1;
        const bool all = period.調査回 == 0;
        SqlParams params;
        const QString sql = QStringLiteral("SELECT 方法コード, 目録階層コード, 種コード, SUM(個体数) AS 小計 FROM [Q_鳥類_流程分布_1] WHERE ") +
                            RyuteiFilter(code, rivers, period, params) +
                            QStringLiteral(" GROUP BY 方法コード, 目録階層コード, 種コード ORDER BY 目録階層コード, 種コード");
        RecordsetPtr src;
        if (!target.source(QStringLiteral("Q_鳥類_流程分布_5"), sql, params, src)) return -1;
        // [class] taxon -> individuals, in taxon order
        std::vector<std::map<blto::Taxon, int64_t>> classes(5);
        for (; !src->Eof(); src->MoveNext()) {
            // Fields are read by position, so the order of the SELECT list is part of the
            // contract: 0 method, 1-2 taxon, 3 sum.
            const int32_t method = src->Fields(0).LngOr();
            const blto::Taxon taxon{src->Fields(1).LngOr(), src->Fields(2).LngOr()};
            // The += merges the methods of a taxon in class 4: 5 individuals by method 1 and 3 by
            // method 2 become one entry of 8.
            for (int m = 1; m <= 4; ++m)
                if (blto::inClass(m, method)) classes[m][taxon] += src->Fields(3).LngOr();
        }
        CloseRecordset(src);
        const auto firstRow = RyuteiFirstRowOfTaxon(rows);
        for (int m = 1; m <= 4; ++m) {
            const auto& found = classes[m];
            if (!found.empty()) {
                std::vector<blto::Taxon> taxa;
                int64_t individuals = 0;
                for (const auto& [taxon, sum] : found) {
                    taxa.push_back(taxon);
                    // Taxa without an entry in the row list add no individuals.
                    if (firstRow.contains(RyuteiTaxonKey(taxon.first, taxon.second))) individuals += sum;
                }
                GyomuMokList list = blto::entriesOf(rows, firstRow, taxa);
                // The numbering works on the copied entries; the caller's row list keeps its own
                // state.
                NumberGyomuMokData(list, true);
                // Counts changes of 科コード from one entry to the next: codes 5, 5, 7 give 2. This
                // relies on the entries of a family standing together, since 5, 7, 5 would give 3.
                // As previous starts at 0, leading entries with code 0 are not counted.
                int32_t families = 0, previous = 0;
                for (const GyomuMokRecord& r : list) {
                    if (r.科コード != previous) ++families;
                    previous = r.科コード;
                }
                auto count = static_cast<int32_t>(found.size());
                int32_t individualsOut = static_cast<int32_t>(individuals), speciesOut = count;
                if (all) {
                    // Both outputs are overwritten here, with 0 when no listed season has
                    // individuals. Any result other than 1 ends the whole step with that result.
                    const int r = Hensyu_Cyo_Ryutei_5_GetSaidai(code, rivers, m, rows, seasons, individualsOut, speciesOut);
                    if (r != 1) return r;
                }
                target.add([&](Recordset& t) {
                    t.Fields(QStringLiteral("出力順")) = Value(m);
                    t.Fields(QStringLiteral("分類")) = Value(m);
                    t.Fields(QStringLiteral("科名")) = Value(families);
                    t.Fields(QStringLiteral("種名")) = Value(count);
                    t.Fields(QStringLiteral("個体数")) = Value(individualsOut);
                    t.Fields(QStringLiteral("種数")) = Value(speciesOut);
                    t.Fields(QStringLiteral("備考")) = Value(QString());
                });
            }
            // Called for empty classes too, so the step can be cancelled between any two classes.
            if (!target.progress(m)) return 0;
        }
        return 1;
    });
}

// Finds the season with the largest total of individuals for one class, then counts the species of
// that season. Both outputs are 0 on return 1 when no season qualifies. It runs inside the body of
// step 5, so a VbError raised here is caught there; the tag below serves the log lines.
int Hensyu_Cyo_Ryutei_5_GetSaidai(int32_t code, const RyuteiRivers& rivers, int method, const GyomuMokList& rows,
                                  const RyuteiSeasonList& seasons, int32_t& individuals, int32_t& species)
{
    const QString tag = QStringLiteral("Hensyu_Cyo_Ryutei_5_GetSaidai");
    individuals = 0;
    species = 0;
    SqlParams params;
    // An empty period has 調査回 0, so the filter spans all periods.
    QString filter = RyuteiFilter(code, rivers, RyuteiPeriod{}, params);
    // Class 4 takes every method and needs no condition. For the others the value is appended
    // after those of the filter, because the placeholders are matched by position.
    if (method != 4) {
        filter += QStringLiteral(" AND 方法コード = ?");
        params.emplace_back(Value(method));
    }
    RecordsetPtr rs;
    if (!AppDb.SyukeiDb ||
        !OpenRecordsetDb(AppDb.SyukeiDb, blto::kQuery3, rs,
                         QStringLiteral("SELECT 季節コード, SUM(個体数) AS 小計 FROM [Q_鳥類_流程分布_3] WHERE ") + filter +
                             QStringLiteral(" GROUP BY 季節コード ORDER BY 季節コード"),
                         true, kRsReadOnly, params)) {
        LogHensyuOpenFailure(blto::kQuery3, tag);
        return -1;
    }
    // the largest total among the listed seasons; on equal totals the lower code
    size_t best = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        const size_t number = RyuteiSeasonNumber(seasons, rs->Fields(0).LngOr());
        const int32_t total = rs->Fields(1).LngOr();
        // The strict comparison with ascending codes settles ties: totals 12, 30, 30 pick the
        // second season. A season totalling 0 cannot win, since individuals starts at 0.
        if (number == 0 || total <= individuals) continue;
        individuals = total;
        best = number;
    }
    CloseRecordset(rs);
    if (best == 0) return 1;
    // The season condition follows the shared filter in the SQL, so its value must be the last
    // parameter. best counts from 1, hence the - 1.
    SqlParams taxonParams = params;
    taxonParams.emplace_back(Value(seasons[best - 1].季節コード));
    if (!OpenRecordsetDb(AppDb.SyukeiDb, blto::kQuery3, rs,
                         QStringLiteral("SELECT 目録階層コード, 種コード FROM [Q_鳥類_流程分布_3] WHERE ") + filter +
                             QStringLiteral(" AND 季節コード = ? GROUP BY 目録階層コード, 種コード ORDER BY 目録階層コード, 種コード"),
                         true, kRsReadOnly, taxonParams)) {
        LogHensyuOpenFailure(blto::kQuery3, tag);
        return -1;
    }
    std::vector<blto::Taxon> taxa;
    for (; !rs->Eof(); rs->MoveNext()) taxa.push_back({rs->Fields(0).LngOr(), rs->Fields(1).LngOr()});
    CloseRecordset(rs);
    // Only taxa with an entry in the row list reach the species count; if none has one, species
    // stays 0.
    const GyomuMokList list = blto::entriesOf(rows, RyuteiFirstRowOfTaxon(rows), taxa);
    if (!list.empty()) species = static_cast<int32_t>(CountSyusu(code, list));
    return 1;
}

// The body of the season matrix: one cell per taxon and method (row) and season (column), over all
// periods. Cells are written while reading, without summing in memory.
int Hensyu_Cyo_Ryutei_7(int32_t code, const RyuteiRivers& rivers, const QString& table, const GyomuMokList& rows,
                        const RyuteiSeasonList& seasons)
{
    RyuteiTarget target(code, table, QStringLiteral("Hensyu_Cyo_Ryutei_7"));
    return RunRyuteiStep(target.tag(), [&] {
        if (!target.open()) return -1;
        SqlParams params;
        const QString sql = QStringLiteral("SELECT 季節コード, 目録階層コード, 種コード, 方法コード, SUM(個体数) AS 個体数合計 "
                                           "FROM [Q_鳥類_流程分布_3] WHERE ") +
                            RyuteiFilter(code, rivers, RyuteiPeriod{}, params) +
                            QStringLiteral(" GROUP BY 季節コード, 目録階層コード, 種コード, 種名, 方法コード "
                                           "ORDER BY 方法コード, 季節コード, 目録階層コード, 種コード");
        RecordsetPtr src;
        if (!target.source(QStringLiteral("Q_鳥類_流程分布_7"), sql, params, src)) return -1;
        const auto rowOf = RyuteiFirstRowOfTaxonMethod(rows);
        for (; !src->Eof(); src->MoveNext()) {
            // The key takes level, code and method, fields 1, 2 and 3 of the SELECT list. The map
            // gives a position from 0, while output rows count from 1.
            const auto row = rowOf.constFind(
                RyuteiTaxonMethodKey(src->Fields(1).LngOr(), src->Fields(2).LngOr(), src->Fields(3).LngOr()));
            const size_t season = RyuteiSeasonNumber(seasons, src->Fields(0).LngOr());
            // a season missing from the list has no column: the row stays out
            if (row != rowOf.constEnd() && season > 0)
                target.add([&](Recordset& t) {
                    t.Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(*row + 1));
                    // 調査回 holds the season's number in the list here, and 種数 the summed
                    // individuals of the cell.
                    t.Fields(QStringLiteral("調査回")) = Value(static_cast<int32_t>(season));
                    t.Fields(QStringLiteral("種数")) = Value(src->Fields(4).LngOr());
                });
            // Asked once per source row, including skipped ones, so a long run without matches can
            // still be cancelled.
            if (!target.progress(0, 0)) return 0;
        }
        CloseRecordset(src);
        return 1;
    });
}

// Totals per season and method class over all periods. It takes no row list, so taxa are counted
// as the source gives them.
int Hensyu_Cyo_Ryutei_8(int32_t code, const RyuteiRivers& rivers, const QString& table, const RyuteiSeasonList& seasons)
{
    RyuteiTarget target(code, table, QStringLiteral("Hensyu_Cyo_Ryutei_8"));
    return RunRyuteiStep(target.tag(), [&] {
        if (!target.open()) return -1;
        const size_t n = seasons.size();
        // Without seasons there are no columns to fill: the step counts as done without reading
        // the source.
        if (n == 0) return 1;
        SqlParams params;
        const QString sql = QStringLiteral("SELECT 季節コード, 方法コード, 目録階層コード, 種コード, SUM(個体数) AS 個体数合計 "
                                           "FROM [Q_鳥類_流程分布_3] WHERE ") +
                            RyuteiFilter(code, rivers, RyuteiPeriod{}, params) +
                            QStringLiteral(" GROUP BY 季節コード, 方法コード, 目録階層コード, 種コード ORDER BY 季節コード");
        RecordsetPtr src;
        if (!target.source(QStringLiteral("Q_鳥類_流程分布_8"), sql, params, src)) return -1;
        // [class][season]: individuals and the distinct taxa (one taxon by two methods counts once in class 4)
        std::vector<std::vector<int32_t>> individuals(5, std::vector<int32_t>(n + 1, 0));
        // Sets are needed because the source has a row per method: a taxon seen by methods 1 and 2
        // arrives twice, and class 4 must hold it once.
        std::vector<std::vector<std::set<blto::Taxon>>> taxa(5, std::vector<std::set<blto::Taxon>>(n + 1));
        for (; !src->Eof(); src->MoveNext()) {
            const size_t u = RyuteiSeasonNumber(seasons, src->Fields(0).LngOr());
            if (u == 0) continue;  // a season missing from the list stays out
            const int32_t method = src->Fields(1).LngOr();
            for (int m = 1; m <= 4; ++m) {
                if (!blto::inClass(m, method)) continue;
                individuals[m][u] += src->Fields(4).LngOr();
                taxa[m][u].insert({src->Fields(2).LngOr(), src->Fields(3).LngOr()});
            }
        }
        CloseRecordset(src);
        long written = 0;
        for (int m = 1; m <= 4; ++m)
            for (size_t c = 1; c <= n; ++c) {
                if (individuals[m][c] < 1) continue;
                target.add([&](Recordset& t) {
                    // Season and class digits are joined: season 2, class 3 gives 23, and season
                    // 12, class 1 gives 121. The class has one digit, so the numbers stay unique
                    // and sort by season, then class, although the loop writes class by class.
                    t.Fields(QStringLiteral("出力順")) = Value((QString::number(c) + QString::number(m)).toInt());
                    t.Fields(QStringLiteral("調査回")) = Value(static_cast<int32_t>(c));
                    t.Fields(QStringLiteral("分類")) = Value(m);
                    t.Fields(QStringLiteral("個体数")) = Value(individuals[m][c]);
                    t.Fields(QStringLiteral("種数")) = Value(static_cast<int32_t>(taxa[m][c].size()));
                    t.Fields(QStringLiteral("備考")) = Value(QString());
                });
                if (!target.progress(++written, 0)) return 0;
            }
        return 1;
    });
}

}  // namespace fendle
