// The frame of the insect identification result records, its fourth table
// and the category lookups of its third.

#include "aggregation/amphibians_insects/InsectIdentificationFrame.h"

#include "aggregation/amphibians_insects/InsectIdentificationRecords.h"
#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetProcedure.h"
#include "foundation/ErrorBox.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"

namespace fendle {

namespace {

const QString kStem = QStringLiteral("T_昆虫_同定結果記録票_");

QString textOf(const Value& v) { return v.isNullOrEmpty() ? QString() : vb::CStr(v); }

// The bars keep the three numbers apart: 1, 2, 34 gives "1|2|34" and 1, 23, 4 gives "1|23|4",
// which would both be "1234" without them.
QString taxonKey(int32_t code, int32_t level, int32_t levelCode)
{
    return QString::number(code) + u'|' + QString::number(level) + u'|' + QString::number(levelCode);
}

std::vector<DoteiPart> defaultParts()
{
    // A part's run takes four arguments. Parts 1, 2 and 4 have no use for the catalogue, so a
    // lambda drops it; part 3 has the full signature and is stored directly.
    return {DoteiPart{QStringLiteral("Hensyu_Kon_DoteiKekka_1"),
                      [](int32_t code, const QString& table, DoteiSheetList& sheets, const GyomuMokList&) {
                          return Hensyu_Kon_DoteiKekka_1(code, table, sheets);
                      }},
            DoteiPart{QStringLiteral("Hensyu_Kon_DoteiKekka_2"),
                      [](int32_t code, const QString& table, DoteiSheetList& sheets, const GyomuMokList&) {
                          return Hensyu_Kon_DoteiKekka_2(code, table, sheets);
                      }},
            DoteiPart{QStringLiteral("Hensyu_Kon_DoteiKekka_3"), Hensyu_Kon_DoteiKekka_3},
            DoteiPart{QStringLiteral("Hensyu_Kon_DoteiKekka_4"),
                      [](int32_t code, const QString& table, DoteiSheetList& sheets, const GyomuMokList&) {
                          return Hensyu_Kon_DoteiKekka_4(code, table, sheets);
                      }}};
}

}  // namespace

// Hands out the one static list by reference, so a run replaced by a caller stays replaced for
// later calls until it is put back.
std::vector<DoteiPart>& KonDoteiKekkaParts()
{
    static std::vector<DoteiPart> parts = defaultParts();
    return parts;
}

int Hensyu_Kon_DoteiKekka(int32_t code, GyomuMokList& catalogue)
{
    // The sheet list lives for one run and is the only thing the parts pass on to each other in
    // memory. Each part needs what the earlier ones left in it, so their order cannot change.
    DoteiSheetList sheets;
    const std::vector<DoteiPart>& parts = KonDoteiKekkaParts();
    // n counts from 1 and the vector from 0: table 3 is filled by parts[2]. The number of tables
    // follows from the number of parts.
    return RunHensyuTableFamily(
        code, kStem, static_cast<int>(parts.size()),
        [&](int n, const QString& table) { return parts[static_cast<size_t>(n - 1)].run(code, table, sheets, catalogue); },
        QStringLiteral("Hensyu_Kon_DoteiKekka"));
}

// Goes through the sheets, in each through its columns, and in each column through the taxa. A
// count of 3 at k = 0, j = 1, i = 4 becomes a row with 整理番号 1, 出力順 5, the two codes of columns[1]
// and 個体数 3.
int Hensyu_Kon_DoteiKekka_4(int32_t code, const QString& table, DoteiSheetList& sheets)
{
    const QString tag = QStringLiteral("Hensyu_Kon_DoteiKekka_4");
    // Declared outside the try so that the handler can close it too.
    RecordsetPtr rs;
    try {
        // the open logs a missing or unreadable table as the other parts do;
        // the rows then go in through one bound INSERT (its statement cached)
        if (!OpenHensyuTarget(code, table, rs, tag)) return -1;
        CloseRecordset(rs);
        // A table name cannot be a bound parameter, so it goes into the text through
        // CheckedTableName; the eight values are bound.
        const QString insert = QStringLiteral("INSERT INTO [") + AppDb.OutputDb->CheckedTableName(table) +
                               QStringLiteral("] (業務コード, 整理番号, 調査地区, 調査回, 出力順, 採集方法コード, 群落コード, 個体数) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        long progress = 0;
        for (size_t k = 0; k < sheets.size(); ++k) {
            const DoteiSheet& sheet = sheets[k];
            // the entries count columns 1 to kCounts - 1
            const size_t columns = std::min(sheet.columns.size(), static_cast<size_t>(GyomuMokRecord::kCounts - 1));
            for (size_t j = 0; j < columns; ++j) {
                for (size_t i = 0; i < sheet.entries.size(); ++i) {
                    // Counts the cells looked at, those with 0 included, so the figure shown can
                    // be higher than the number of rows written.
                    ++progress;
                    const int32_t count = sheet.entries[i].count(static_cast<int>(j + 1));
                    if (count > 0)
                        AppDb.OutputDb->Execute(insert, {Value(code), Value(static_cast<int32_t>(k + 1)), Value(sheet.調査地区),
                                                         Value(sheet.調査回), Value(static_cast<int32_t>(i + 1)),
                                                         Value(sheet.columns[j].採集方法コード), Value(sheet.columns[j].群落コード),
                                                         Value(count)});
                }
            }
            // the progress line and the cancel check once a sheet
            if (!ShowHensyuProgress(table, progress, 0)) {
                SyuLog(QStringLiteral("[キャンセル]ボタンが押されました。 <") + tag + u'>');
                CloseRecordset(rs);
                return 0;
            }
        }
        CloseRecordset(rs);
        return 1;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), u'<' + tag + u'>');
        return -1;
    }
}

bool Hensyu_GetJyuyoSyu(int32_t code, int32_t level, int32_t levelCode, QString& kubun, QString& kubunName)
{
    // The defaults are set before anything can fail, so the caller finds "0" and "" after a false
    // result as well.
    kubun = QStringLiteral("0");
    kubunName.clear();
    AggregationRunState& run = SyukeiRun();
    // The cache holds one project at a time; a call with another code reads the list again.
    if (!run.JyuyoSyuRead || run.JyuyoSyuProject != code) {
        run.JyuyoSyuByTaxon.clear();
        const QString table = QStringLiteral("T_重要種一覧表");
        RecordsetPtr rs;
        if (!AppDb.SyukeiDb ||
            !OpenRecordsetDb(AppDb.SyukeiDb, table, rs,
                             QStringLiteral("SELECT 業務コード, 目録階層コード, 種コード, 特定種区分, 特定種区分名 FROM T_重要種一覧表 "
                                            "WHERE 業務コード = ? ORDER BY rowid"),
                             true, kRsReadOnly, {Value(code)})) {
            LogHensyuOpenFailure(table, QStringLiteral("Hensyu_GetJyuyoSyu"));
            return false;
        }
        for (; !rs->Eof(); rs->MoveNext()) {
            const QString key = taxonKey(rs->Fields(0).LngOr(0), rs->Fields(1).LngOr(0), rs->Fields(2).LngOr(0));
            // insert would replace an existing entry, so the check together with ORDER BY rowid is
            // what makes the first stored row of a taxon win.
            if (!run.JyuyoSyuByTaxon.contains(key))
                run.JyuyoSyuByTaxon.insert(key, {textOf(rs->Fields(3).Value()), textOf(rs->Fields(4).Value())});
        }
        CloseRecordset(rs);
        run.JyuyoSyuRead = true;
        run.JyuyoSyuProject = code;
    }
    const auto it = run.JyuyoSyuByTaxon.constFind(taxonKey(code, level, levelCode));
    if (it != run.JyuyoSyuByTaxon.constEnd()) {
        kubun = it->first;
        kubunName = it->second;
    }
    return true;
}

bool Hensyu_GetGairaiSyu(int32_t speciesCode, int32_t& kubunCode, QString& kubun)
{
    kubunCode = 0;
    kubun.clear();
    const QString tag = QStringLiteral("Hensyu_GetGairaiSyu");
    AggregationRunState& run = SyukeiRun();
    // The cache has no project to compare, as neither query below depends on one.
    if (!run.GairaiSyuRead) {
        RecordsetPtr rs;
        // UNION drops pairs that are the same in both tables, but a species with two different
        // codes still comes back as two rows.
        if (!OpenRecordsetDb(AppDb.InputDb, QStringLiteral("外来種生物名マスタ"), rs,
                             QStringLiteral("SELECT 種コード, 外来種区分コード FROM 外来種生物名マスタ "
                                            "UNION SELECT 種コード, 外来種区分コード FROM 外来種_未掲載"),
                             true, kRsReadOnly)) {
            LogHensyuOpenFailure(QStringLiteral("外来種生物名マスタ"), tag);
            return false;
        }
        QHash<int32_t, int32_t> codes;
        for (; !rs->Eof(); rs->MoveNext()) {
            // A row lacking either code is passed over; read as 0 it would win over any real
            // category code above 0.
            if (rs->Fields(0).Value().isNullOrEmpty() || rs->Fields(1).Value().isNullOrEmpty()) continue;
            const int32_t species = rs->Fields(0).LngOr(0), c = rs->Fields(1).LngOr(0);
            const auto it = codes.constFind(species);
            // Keeps the lowest code whatever the row order: for species 12 the codes 3 then 1 end
            // at 1, and so do 1 then 3.
            if (it == codes.constEnd() || c < *it) codes.insert(species, c);
        }
        CloseRecordset(rs);
        if (!OpenRecordsetDb(AppDb.MasterDb, QStringLiteral("外来種区分マスタ"), rs,
                             QStringLiteral("SELECT 外来種区分コード, 外来種区分 FROM 外来種区分マスタ"), true, kRsReadOnly)) {
            LogHensyuOpenFailure(QStringLiteral("外来種区分マスタ"), tag);
            return false;
        }
        QHash<int32_t, QString> names;
        for (; !rs->Eof(); rs->MoveNext()) {
            const int32_t c = rs->Fields(0).LngOr(0);
            // The first name read for a code stays; later rows with the same code are ignored.
            if (!names.contains(c)) names.insert(c, textOf(rs->Fields(1).Value()));
        }
        CloseRecordset(rs);
        // Both maps are stored only after both tables have been read. If the second open fails,
        // the run's maps stay untouched and the next call starts again with the first table.
        run.GairaiCodeBySpecies = codes;
        run.GairaiNameByCode = names;
        run.GairaiSyuRead = true;
    }
    // An unlisted species gives 0, and the name is then looked up under 0 like any other code; a
    // code without a name gives "".
    kubunCode = run.GairaiCodeBySpecies.value(speciesCode, 0);
    kubun = run.GairaiNameByCode.value(kubunCode);
    return true;
}

}  // namespace fendle
