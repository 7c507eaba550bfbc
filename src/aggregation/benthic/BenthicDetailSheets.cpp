/*
 * Copies three saved queries into tables 1, 2 and 4, and computes tables 3, 5 and 6 block by
 * block. For each district and round of query 2, the samples come from query 4, and the counts of
 * query 5 are tallied into a taxon-by-sample matrix that the three writers share. The taxon list
 * is copied anew for each block, cut down to the taxa found and numbered. Each kept record carries
 * its matrix row in its total field, so the writers can still find its counts. The project's rows
 * are cleared once before the first block, because the writers run again for every block.
 */
#include "aggregation/benthic/BenthicDetailSheets.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetProcedure.h"
#include "aggregation/core/SummarySheetCommon.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"

#include <QHash>

namespace fendle {

namespace {

const QString kQuery = QStringLiteral("Q_底生動物_調査地区別詳細確認状況一覧表_");
const QString kTable = QStringLiteral("T_底生動物_調査地区別詳細確認状況一覧表_");
const QString kSaveTag = QStringLiteral("Hensyu_Tei_DoteiKekka3_Save");

bool benthicDetailSheetsDam() { return AppConfig.Systemflag != 0; }
// The flag picks the lake twin of a query: query(4, 1) ends in "_4_ダム湖", query(4) in "_4". Callers
// pass the block's own Flag, so river and lake districts can stand in one project.
QString query(int n, int flag = 0)
{
    return kQuery + QString::number(n) + (flag != 0 ? QStringLiteral("_ダム湖") : QString());
}
QString table(int n) { return kTable + QString::number(n); }
// Null counts as 0, so samples and count rows with a missing code still get equal keys in
// sampleKey.
int32_t nz(const Field& f) { return f.IsNull() ? 0 : f.Lng(); }

// The number n selects both the query and the table, which share their numbering. numberColumn is
// used twice, as the numbered column and as the order of the target.
int copyQuery(int32_t code, int n, const QString& tag, bool damUnion, const QString& damOrder, const QString& numberColumn)
{
    SheetProcedure p;
    p.tag = tag;
    p.source = query(n);
    // damOrder takes effect only when the copy joins the dam rows and the system flag is not 0;
    // otherwise the source order is left empty.
    p.sourceOrder = damUnion && benthicDetailSheetsDam() ? damOrder : QString();
    p.target = table(n);
    p.targetOrder = numberColumn;
    p.numberColumn = numberColumn;
    p.damUnion = damUnion;
    p.progress = false;
    return RunSheetProcedure(code, p);
}

// The separators keep different samples apart: quadrat 1, kind 12, water 3 and quadrat 11, kind 2,
// water 3 would both read "1123" without them.
QString sampleKey(int32_t quadrat, int32_t kind, int32_t water)
{
    return QString::number(quadrat) + u'|' + QString::number(kind) + u'|' + QString::number(water);
}

}  // namespace

int Hensyu_Tei_SyousaiKakunin1(int32_t code)
{
    return copyQuery(code, 1, QStringLiteral("Hensyu_Tei_DoteiKekka1"), false, QString(), QStringLiteral("出力順"));
}

int Hensyu_Tei_SyousaiKakunin2(int32_t code)
{
    return copyQuery(code, 2, QStringLiteral("Hensyu_Tei_DoteiKekka2"), true, QString(), QStringLiteral("出力順"));
}

// With the dam setting on, the rows are numbered by the same four columns that
// GetSyousaiSampleList sorts by. Keep the two orders alike, as 横出力順 gives the place of a sample
// across the sheet.
int Hensyu_Tei_SyousaiKakunin4(int32_t code)
{
    return copyQuery(code, 4, QStringLiteral("Hensyu_Tei_DoteiKekka2"), true, QStringLiteral("調査地区,調査回,水域環境区分コード,コドラート番号"),
                     QStringLiteral("横出力順"));
}

// The list is emptied first, and a block without samples is a success with an empty list. After -1
// the list may be partly filled and must not be used.
int GetSyousaiSampleList(int32_t code, int32_t district, int32_t round, int flag, SyousaiSampleList& samples)
{
    samples.clear();
    const QString q = query(4, flag);
    RecordsetPtr rs;
    if (!AppDb.SyukeiDb ||
        !OpenRecordsetDb(AppDb.SyukeiDb, q, rs,
                         QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? "
                                        "ORDER BY 業務コード, 調査地区, 調査回, 水域環境区分コード, コドラート番号")
                             .arg(q),
                         true, kRsReadOnly, {Value(code), Value(district), Value(round)})) {
        SyuError(QStringLiteral("[") + q + QStringLiteral("]のOpenに失敗しました。 <GetSyousaiSampleList>"));
        return -1;
    }
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            SyousaiSample s;
            s.調査地区 = nz(rs->Fields(QStringLiteral("調査地区")));
            s.調査回 = nz(rs->Fields(QStringLiteral("調査回")));
            s.水域環境区分コード = nz(rs->Fields(QStringLiteral("水域環境区分コード")));
            s.コドラート番号 = nz(rs->Fields(QStringLiteral("コドラート番号")));
            s.底生調査区分コード = nz(rs->Fields(QStringLiteral("底生調査区分コード")));
            s.firstWetWeight = Value::null();
            samples.push_back(s);
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
    CloseRecordset(rs);
    return 1;
}

// Reads the block's count rows once and finds their places through two hash tables, one for the
// samples and one for the taxa. The result counts matches, not rows: a row that fits two listed
// taxa and one sample adds 2. 0 means that nothing in the block matched.
long SumSyousaiKotaisu(int32_t code, int32_t district, int32_t round, int flag, SyousaiSampleList& samples, GyomuMokList& taxa,
                       SyousaiCounts& counts)
{
    // Sized from both lists and set to zero before any row is read. The positions in samples and
    // taxa are its indexes, so neither list may be reordered while the matrix is in use.
    counts.assign(taxa.size(), std::vector<int32_t>(samples.size(), 0));
    QHash<QString, std::vector<size_t>> bySample;
    // Each key holds a list of positions, so samples with equal keys all receive the counts
    // instead of the last one hiding the others.
    for (size_t i = 0; i < samples.size(); ++i)
        bySample[sampleKey(samples[i].コドラート番号, samples[i].底生調査区分コード, samples[i].水域環境区分コード)].push_back(i);
    QHash<qint64, std::vector<size_t>> byTaxon;
    // The level fills the upper 32 bits and the code the lower 32; level 7 with code 5 gives 7 ×
    // 4294967296 + 5 = 30064771077. The cast to unsigned keeps the sign bits of a negative code
    // out of the level half.
    for (size_t j = 0; j < taxa.size(); ++j)
        byTaxon[(static_cast<qint64>(taxa[j].目録階層コード) << 32) | static_cast<quint32>(taxa[j].levelCode)].push_back(j);
    const QString q = query(5, flag);
    RecordsetPtr rs;
    if (!AppDb.SyukeiDb ||
        !OpenRecordsetDb(AppDb.SyukeiDb, q, rs, QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?").arg(q),
                         true, kRsReadOnly, {Value(code), Value(district), Value(round)})) {
        SyuError(QStringLiteral("[") + q + QStringLiteral("]のOpenに失敗しました。 <SumSyousaiKotaisu>"));
        return -1;
    }
    long h = 0;
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            if (rs->Fields(QStringLiteral("目録階層コード")).IsNull() || rs->Fields(QStringLiteral("種コード")).IsNull()) continue;
            const auto taxon = byTaxon.constFind((static_cast<qint64>(rs->Fields(QStringLiteral("目録階層コード")).Lng()) << 32) |
                                                 static_cast<quint32>(rs->Fields(QStringLiteral("種コード")).Lng()));
            // Counts of a taxon that the list does not hold are passed over; the same goes below
            // for a sample outside the block's list.
            if (taxon == byTaxon.constEnd()) continue;
            // The count rows carry the water class in 水域環境区分コード_集計用; it is compared with the
            // 水域環境区分コード of the sample.
            const auto sample = bySample.constFind(sampleKey(nz(rs->Fields(QStringLiteral("コドラート番号"))),
                                                             nz(rs->Fields(QStringLiteral("底生調査区分コード"))),
                                                             nz(rs->Fields(QStringLiteral("水域環境区分コード_集計用")))));
            if (sample == bySample.constEnd()) continue;
            const int32_t individuals = rs->Fields(QStringLiteral("個体数の合計")).Lng();  // Null is an error
            // Null: a place of these counts was not weighed.
            const Value wetWeight = rs->Fields(QStringLiteral("湿重量の先頭")).Value();
            for (size_t j : taxon.value())
                for (size_t i : sample.value()) {
                    // The district also marks the taxon as found: Hensyu_Tei_SyousaiKakunin3 keeps
                    // the records whose district is above 0.
                    taxa[j].調査地区 = nz(rs->Fields(QStringLiteral("調査地区")));
                    taxa[j].調査回 = nz(rs->Fields(QStringLiteral("調査回")));
                    counts[j][i] += individuals;
                    // One row without a weight marks the sample for good, even if weighed rows
                    // come before or after it. Otherwise each weighed row replaces the weight, as
                    // each matching row replaces the area.
                    if (wetWeight.isNullOrEmpty()) samples[i].unweighed = true;
                    else samples[i].firstWetWeight = wetWeight;
                    samples[i].firstArea = rs->Fields(QStringLiteral("面積の先頭")).DblOr();
                    ++h;
                }
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
    CloseRecordset(rs);
    return h;
}

// 出力順 and 種コード are both the position in this block's list and start again at 1 in the next block,
// so a row is identified only together with its district and round.
int SaveSyousaiKakunin3(int32_t code, const GyomuMokList& out)
{
    SyuLog(u'[' + table(3) + u']');
    return RewriteOutputRows(code, table(3), QStringLiteral("出力順"), kSaveTag, false, [&](OutputRowWriter& w) {
        for (size_t k = 0; k < out.size(); ++k) {
            const GyomuMokRecord& r = out[k];
            Recordset& rs = w.next(false);
            rs.Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(k + 1));
            rs.Fields(QStringLiteral("種コード")) = Value(static_cast<int32_t>(k + 1));
            rs.Fields(QStringLiteral("調査地区")) = Value(r.調査地区);
            rs.Fields(QStringLiteral("調査回")) = Value(r.調査回);
            rs.Fields(QStringLiteral("No")) = TextOrNull(r.numberText);
            rs.Fields(QStringLiteral("網名")) = TextOrNull(r.綱名);
            rs.Fields(QStringLiteral("目名")) = TextOrNull(r.目名);
            rs.Fields(QStringLiteral("科名")) = TextOrNull(r.科名);
            rs.Fields(QStringLiteral("和名")) = TextOrNull(r.種名);
            rs.Fields(QStringLiteral("学名")) = TextOrNull(r.学名);
            w.store();
        }
    });
}

// Writes a row only where a taxon was counted in a sample. 出力順 is the taxon's position in out, the
// same number that table 3 gives it, so both writers must get the same list in the same order.
int SaveSyousaiKakunin5(int32_t code, const SyousaiSampleList& samples, const GyomuMokList& out, const SyousaiCounts& counts)
{
    SyuLog(u'[' + table(5) + u']');
    return RewriteOutputRows(code, table(5), QStringLiteral("出力順"), kSaveTag, false, [&](OutputRowWriter& w) {
        for (size_t i = 0; i < samples.size(); ++i)
            for (size_t j = 0; j < out.size(); ++j) {
                // Here total is not a sum but the taxon's row in counts, set by
                // Hensyu_Tei_SyousaiKakunin3. The position j would point to the wrong row once
                // taxa have been left out.
                const int32_t n = counts[static_cast<size_t>(out[j].total)][i];
                if (n <= 0) continue;
                Recordset& rs = w.next(false);
                rs.Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(j + 1));
                rs.Fields(QStringLiteral("調査地区")) = Value(out[j].調査地区);
                rs.Fields(QStringLiteral("調査回")) = Value(out[j].調査回);
                rs.Fields(QStringLiteral("底生調査区分コード")) = Value(samples[i].底生調査区分コード);
                rs.Fields(QStringLiteral("水域環境区分コード")) = Value(samples[i].水域環境区分コード);
                rs.Fields(QStringLiteral("コドラート番号")) = Value(samples[i].コドラート番号);
                rs.Fields(QStringLiteral("個体数")) = Value(n);
                w.store();
            }
    });
}

// Writes one closing row for each sample, including a sample without counts, which gets 0
// individuals, 0 species and a Null wet weight.
int SaveSyousaiKakunin6(int32_t code, const SyousaiSampleList& samples, const GyomuMokList& out, const SyousaiCounts& counts)
{
    SyuLog(u'[' + table(6) + u']');
    return RewriteOutputRows(code, table(6), QStringLiteral("出力順"), kSaveTag, false, [&](OutputRowWriter& w) {
        for (size_t i = 0; i < samples.size(); ++i) {
            const SyousaiSample& s = samples[i];
            long total = 0;
            GyomuMokList found;
            for (const GyomuMokRecord& r : out) {
                const int32_t n = counts[static_cast<size_t>(r.total)][i];
                total += n;
                if (n <= 0) continue;
                found.push_back(r);
                // The copy in found carries this sample's count, so the species are counted from
                // what this sample holds and not from the whole block.
                found.back().countRef(1) = n;
            }
            // An area of 0 is replaced by 1, which avoids a division by zero and leaves the
            // figures undivided. 12 individuals give 48 with an area of 0.25 and 12 with an area
            // of 0.
            const double area = s.firstArea != 0 ? s.firstArea : 1.0;
            // A sample not weighed (or without counts to bring its weight)
            // has no wet weight: Null, never 0.
            const bool weighed = !s.unweighed && !s.firstWetWeight.isNullOrEmpty();
            Recordset& rs = w.next(false);
            // One more than the number of taxa, which places the row below the last of them: with
            // 20 taxa in the block it is 21 for every sample.
            rs.Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(out.size() + 1));
            rs.Fields(QStringLiteral("調査地区")) = Value(out.empty() ? s.調査地区 : out.front().調査地区);
            rs.Fields(QStringLiteral("調査回")) = Value(out.empty() ? s.調査回 : out.front().調査回);
            rs.Fields(QStringLiteral("底生調査区分コード")) = Value(s.底生調査区分コード);
            rs.Fields(QStringLiteral("水域環境区分コード")) = Value(s.水域環境区分コード);
            rs.Fields(QStringLiteral("コドラート番号")) = Value(s.コドラート番号);
            rs.Fields(QStringLiteral("個体数")) = Value(static_cast<double>(total) / area);
            rs.Fields(QStringLiteral("湿重量")) = weighed ? Value(vb::CDbl(s.firstWetWeight) / area) : Value::null();
            rs.Fields(QStringLiteral("種数")) = Value(static_cast<int32_t>(found.empty() ? 0 : GetKakuninSyusu(code, found, 1, 0, 0)));
            w.store();
        }
    });
}

// Control runs from the block list through the samples and the tally to the three writers. The
// first failure closes the block list and returns -1; blocks written earlier are not removed here.
int Hensyu_Tei_SyousaiKakunin3(int32_t code, GyomuMokList& catalogue)
{
    // Leaves before the delete, so a project of another field keeps whatever rows it has.
    if (CurrentGyomu.分野コード != kBunyaBenthos) return 1;
    SyuLog(u'[' + query(2) + u']');
    try {
        for (int n : {5, 3, 6}) DeleteProjectRows(code, table(n));
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<Hensyu_Tei_SyousaiKakunin3>"));
        return -1;
    }
    RecordsetPtr blocks;
    SheetSourceSql src;
    try {
        if (!AppDb.SyukeiDb) throw DbError(kJetObjectClosed, QStringLiteral("集計DBが開かれていません。"));
        src = SheetSourceStatement(*AppDb.SyukeiDb, query(2), true, QStringLiteral("業務コード,調査地区,調査回"), code);
    } catch (const VbError&) {
        // Emptying the statement sends a failure to build it down the same path as a failure to
        // open the query, with one log line for both.
        src.sql.clear();
    }
    if (src.sql.isEmpty() || !OpenRecordsetDb(AppDb.SyukeiDb, query(2), blocks, src.sql, true, kRsReadOnly, src.params)) {
        SyuError(QStringLiteral("[") + query(2) + QStringLiteral("]のOpenに失敗しました。 <Hensyu_Tei_SyousaiKakunin3>"));
        return -1;
    }
    GyomuMokList confirmed;
    for (const GyomuMokRecord& r : catalogue)
        if (r.今回確認種) confirmed.push_back(r);
    if (confirmed.empty()) confirmed.assign(1, GyomuMokRecord{});
    try {
        for (; !blocks->Eof(); blocks->MoveNext()) {
            const int32_t district = nz(blocks->Fields(QStringLiteral("調査地区")));
            const int32_t round = nz(blocks->Fields(QStringLiteral("調査回")));
            const int flag = nz(blocks->Fields(QStringLiteral("Flag")));
            // A fresh copy for each block; otherwise the districts set in one block would make its
            // taxa count as found in the next.
            GyomuMokList taxa = confirmed;
            SyousaiSampleList samples;
            if (GetSyousaiSampleList(code, district, round, flag, samples) != 1) {
                CloseRecordset(blocks);
                return -1;
            }
            SyousaiCounts counts;
            const long h = SumSyousaiKotaisu(code, district, round, flag, samples, taxa, counts);
            if (h < 0) {
                CloseRecordset(blocks);
                return -1;
            }
            // Without a single match the block gets no rows at all, not even the closing rows of
            // its samples.
            if (h == 0) continue;
            // the taxa found in the block, each carrying its place in the counts
            GyomuMokList out;
            for (size_t j = 0; j < taxa.size(); ++j) {
                if (taxa[j].調査地区 <= 0) continue;
                out.push_back(taxa[j]);
                // Records the row in counts before the positions shift. If only taxa 1 and 3 of
                // five are found, out has two records whose total is 1 and 3.
                out.back().total = static_cast<int32_t>(j);
            }
            // Numbered only after the filter, so the numbers are given among the taxa of this
            // block alone.
            NumberGyomuMokData(out, true);
            if (SaveSyousaiKakunin3(code, out) != 1 || SaveSyousaiKakunin5(code, samples, out, counts) != 1 ||
                SaveSyousaiKakunin6(code, samples, out, counts) != 1) {
                CloseRecordset(blocks);
                return -1;
            }
        }
    } catch (const VbError& e) {
        CloseRecordset(blocks);
        ShowErrorMessage(e.info(), QStringLiteral("<Hensyu_Tei_SyousaiKakunin3>"));
        return -1;
    }
    CloseRecordset(blocks);
    return 1;
}

}  // namespace fendle
