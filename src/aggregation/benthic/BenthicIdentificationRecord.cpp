// Sheet 3 of the benthic identification record: for every sample of sheet 1
// the taxa of the project catalogue confirmed in this survey that were
// identified in it, numbered by the catalogue's rule, with their summed
// count and last remark. Each sample's species rows are read in one query
// and matched to the catalogue records in memory; the sheet is written
// through one open recordset.

#include "aggregation/benthic/BenthicSheets.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetProcedure.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"

#include <QHash>

namespace fendle {

namespace {

const QString kSamples = QStringLiteral("Q_底生動物_同定結果記録票_1");
const QString kSpecies = QStringLiteral("Q_底生動物_同定結果記録票_3");
const QString kSheet = QStringLiteral("T_底生動物_同定結果記録票_3");
const QString kTag = QStringLiteral("Hensyu_Tei_DoteiKekka3");

// Puts the catalogue level in the upper 32 bits and the code in the lower 32, as the same code can
// stand for different taxa on different levels. The unsigned cast stops a negative code from
// changing the level half.
qint64 taxonKey(int level, int32_t code) { return (static_cast<qint64>(level) << 32) | static_cast<quint32>(code); }

// A sample column that must hold a number.
int32_t sampleColumn(Recordset& rs, const char* column)
{
    const Field f = rs.Fields(QString::fromUtf8(column));
    // Tested before the number is read, so that the error shown names the query and the column
    // with the missing value.
    if (f.IsNull())
        throw VbError(94, QStringLiteral("[%1]の試料に[%2]の値がありません。").arg(kSamples, QString::fromUtf8(column)));
    return f.Lng();
}

// Appends to a recordset that the caller has opened and must close. 出力順 and 種コード are both the
// position in records, so they start again at 1 for each sample. The result is always 1; a failed
// write reaches the caller as a VbError.
int saveSample(int32_t code, const GyomuMokList& records, Recordset& rs)
{
    int32_t p = 0;
    for (const GyomuMokRecord& r : records) {
        ++p;
        rs.AddNew();
        const auto put = [&rs](const char* c, const Value& v) { rs.Fields(QString::fromUtf8(c)) = v; };
        put("業務コード", Value(code));
        put("出力順", Value(p));
        put("No", Value(r.numberText));
        put("種コード", Value(p));
        put("科名", Value(r.科名));
        put("種名", Value(r.種名));
        put("学名", Value(r.学名));
        put("網名", Value(r.綱名));
        put("目名", Value(r.目名));
        put("個体数", Value(r.total));
        put("備考", Value(r.備考));
        put("調査地区", Value(r.調査地区));
        put("調査回", Value(r.調査回));
        put("コドラート番号", Value(r.text(0)));
        put("底生調査区分コード", Value(r.text(1)));
        put("水域環境区分コード_集計用", Value(r.text(2)));
        rs.Update();
    }
    return 1;
}

// The tag names the calling step in the log. On false the failure has been logged already and the
// caller only has to return.
bool openSheet(int32_t code, RecordsetPtr& rs, const QString& tag)
{
    if (!AppDb.OutputDb || !TableExists(AppDb.OutputDb, kSheet) ||
        !OpenRecordsetDb(AppDb.OutputDb, kSheet, rs,
                         QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ? ORDER BY 出力順").arg(AppDb.OutputDb->CheckedTableName(kSheet)),
                         true, kRsDenyReadWrite, {Value(code)})) {
        LogHensyuOpenFailure(kSheet, tag);
        return false;
    }
    return true;
}

}  // namespace

// Changes list in place: each matching record gets the sample's district, round and codes, the
// summed count and the remark. The caller must pass records with total and district at 0, since
// counts are added and a district above 0 means found. Returns the number of matches, 0 when none,
// or -1 after an error has been logged or shown.
long Hensyu_Tei_DoteiKekka3_Get(int32_t code, const TeiSample& sample, GyomuMokList& list)
{
    // Both conditions are needed for the lake query: the system flag must be set and the sample
    // itself must be flagged as a lake sample.
    const QString query = AppConfig.Systemflag != 0 && sample.Flag != 0 ? kSpecies + QStringLiteral("_ダム湖") : kSpecies;
    QHash<qint64, std::vector<size_t>> byTaxon;
    // A key keeps every position it occurs at, so catalogue records with equal level and code all
    // receive the counts.
    for (size_t i = 0; i < list.size(); ++i) byTaxon[taxonKey(list[i].目録階層コード, GetMokLevelCode(list[i]))].push_back(i);
    RecordsetPtr rs;
    long rows = 0;
    try {
        if (!AppDb.SyukeiDb || !TableExists(AppDb.SyukeiDb, query) ||
            !OpenRecordsetDb(AppDb.SyukeiDb, query, rs,
                             QStringLiteral("SELECT 目録階層コード, 種コード, 調査地区, 調査回, コドラート番号, 底生調査区分コード, "
                                            "水域環境区分コード_集計用, 個体数, 備考 FROM [%1] WHERE 業務コード = ? AND 調査地区 = ? "
                                            "AND 調査回 = ? AND コドラート番号 = ? AND 底生調査区分コード = ? AND 水域環境区分コード_集計用 = ?")
                                 .arg(AppDb.SyukeiDb->CheckedTableName(query)),
                             true, kRsReadOnly,
                             {Value(code), Value(sample.調査地区), Value(sample.調査回), Value(sample.コドラート番号),
                              Value(sample.底生調査区分コード), Value(sample.水域環境区分コード_集計用)})) {
            LogHensyuOpenFailure(query, QStringLiteral("Hensyu_Tei_DoteiKekka3_Get"));
            return -1;
        }
        for (; !rs->Eof(); rs->MoveNext()) {
            const Field level = rs->Fields(QStringLiteral("目録階層コード")), taxon = rs->Fields(QStringLiteral("種コード"));
            // A row without a level or code cannot name a taxon and is skipped without an error,
            // whereas a missing count below ends the sheet.
            if (level.IsNull() || taxon.IsNull()) continue;
            const auto found = byTaxon.constFind(taxonKey(level.Lng(), taxon.Lng()));
            if (found == byTaxon.constEnd()) continue;
            const Field count = rs->Fields(QStringLiteral("個体数"));
            // Tested only after the taxon was matched, so a Null count matters only for a taxon
            // that would be written. Taking it as 0 would hide the gap in the sum.
            if (count.IsNull())
                throw VbError(94, QStringLiteral("[%1] 調査地区 %2、調査回 %3 の種の[個体数]がありません。")
                                      .arg(query)
                                      .arg(sample.調査地区)
                                      .arg(sample.調査回));
            for (size_t i : found.value()) {
                GyomuMokRecord& r = list[i];
                r.調査地区 = rs->Fields(QStringLiteral("調査地区")).Lng();
                r.調査回 = rs->Fields(QStringLiteral("調査回")).Lng();
                r.textRef(0) = rs->Fields(QStringLiteral("コドラート番号")).Str();
                r.textRef(1) = rs->Fields(QStringLiteral("底生調査区分コード")).Str();
                r.textRef(2) = rs->Fields(QStringLiteral("水域環境区分コード_集計用")).Str();
                // The remark is replaced by each row while the count is added up: two rows with 3
                // and 5 individuals give a total of 8 and the remark of the second row.
                r.備考 = rs->Fields(QStringLiteral("備考")).StrOr();
                r.total += count.Lng();
                ++rows;
            }
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
    CloseRecordset(rs);
    return rows;
}

// Opens and closes the sheet by itself, for a caller that does not hold it open. It only adds
// rows; clearing the project's old ones is left to the caller. Hensyu_Tei_DoteiKekka3 calls
// saveSample directly because its own recordset is already open.
int Hensyu_Tei_DoteiKekka3_Save(int32_t code, const GyomuMokList& records)
{
    SyuLog(u'[' + kSheet + u']');
    RecordsetPtr rs;
    if (!openSheet(code, rs, QStringLiteral("Hensyu_Tei_DoteiKekka3_Save"))) return -1;
    try {
        saveSample(code, records, *rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QStringLiteral("<Hensyu_Tei_DoteiKekka3_Save>"));
        return -1;
    }
    CloseRecordset(rs);
    return 1;
}

// Clears the sheet, reads all samples, then handles them one at a time: copy the confirmed
// records, let the Get step fill them, keep those found, number them and append them. Any failure
// ends the whole step with -1.
int Hensyu_Tei_DoteiKekka3(int32_t code, const GyomuMokList& catalogue)
{
    SyuLog(u'[' + kSamples + u']');
    ShowHensyuProgress(kSheet, -1, 0);
    if (!AppDb.SyukeiDb || !AppDb.OutputDb) {
        LogHensyuOpenFailure(kSamples, kTag);
        return -1;
    }
    if (Hensyu_DeleteTable(code, kSheet) != 1) return -1;

    // The catalogue records confirmed in this survey, in catalogue order; one
    // empty record when there are none.
    GyomuMokList flagged;
    for (const GyomuMokRecord& r : catalogue)
        if (r.今回確認種) flagged.push_back(r);
    // Values left in these fields would be taken for results: an old total would add to the new
    // sum, and an old district would mark a taxon as found. Only the copies are cleared, the
    // catalogue stays as it is.
    for (GyomuMokRecord& r : flagged) {
        r.調査地区 = r.調査回 = r.total = 0;
        r.備考.clear();
    }
    if (flagged.empty()) flagged.emplace_back();

    std::vector<TeiSample> samples;
    RecordsetPtr rs;
    try {
        SheetSourceSql src;
        try {
            // Has its own catch so that a statement that cannot be built is logged as an open
            // failure of the sample query instead of being shown as an error by the outer catch.
            src = SheetSourceStatement(*AppDb.SyukeiDb, kSamples, true, QString(), code);
        } catch (const VbError&) {
            LogHensyuOpenFailure(kSamples, kTag);
            return -1;
        }
        if (!OpenRecordsetDb(AppDb.SyukeiDb, kSamples, rs, src.sql, true, kRsReadOnly, src.params)) {
            LogHensyuOpenFailure(kSamples, kTag);
            return -1;
        }
        // All samples are read into memory before any is handled, because rs is needed next for
        // the output sheet, which then stays open over all samples.
        for (; !rs->Eof(); rs->MoveNext()) {
            TeiSample s;
            s.調査地区 = sampleColumn(*rs, "調査地区");
            s.調査回 = sampleColumn(*rs, "調査回");
            s.コドラート番号 = sampleColumn(*rs, "コドラート番号");
            s.底生調査区分コード = sampleColumn(*rs, "底生調査区分コード");
            s.水域環境区分コード_集計用 = sampleColumn(*rs, "水域環境区分コード_集計用");
            s.Flag = sampleColumn(*rs, "Flag");
            samples.push_back(s);
        }
        CloseRecordset(rs);
        if (!openSheet(code, rs, kTag)) return -1;
        for (const TeiSample& s : samples) {
            // Each sample starts from the cleared records; sharing one list would carry the counts
            // of one sample into the next.
            GyomuMokList list = flagged;
            const long got = Hensyu_Tei_DoteiKekka3_Get(code, s, list);
            if (got < 0) {
                CloseRecordset(rs);
                return -1;
            }
            // A sample in which no confirmed taxon was identified gets no rows.
            if (got == 0) continue;
            GyomuMokList found;
            for (const GyomuMokRecord& r : list)
                if (r.調査地区 > 0) found.push_back(r);
            // Numbering follows the filter, so the numbers are given among the taxa of this sample
            // alone.
            NumberGyomuMokData(found, true);
            SyuLog(u'[' + kSheet + u']');
            // The result needs no test, since a failed write raises an error that the catch below
            // turns into -1.
            saveSample(code, found, *rs);
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), u'<' + kTag + u'>');
        return -1;
    }
    // Reached only when every sample has been handled, so the completion line never follows a
    // failed run.
    AddProgressLine(QStringLiteral("《") + kSheet + QStringLiteral("》 出力完了"));
    return 1;
}

}  // namespace fendle
