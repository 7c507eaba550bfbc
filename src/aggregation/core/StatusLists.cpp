/*
 * Selects the catalogue records marked 今回確認種, gives each a block of counters, fills these from
 * tables of SyukeiDb and helps write the results to report tables of OutputDb. A list is selected
 * and numbered first, then sized to its columns, then tallied: sizing clears the band counters,
 * and touching them before it raises error 9. TallyStatusSource makes one pass over a table and
 * leaves it to the visitor what to add. Species counts are taken on copies of the chosen taxa.
 * StatusTableWriter needs the order open, then row and save for each record, then finish.
 */
#include "aggregation/core/StatusLists.h"

#include "aggregation/core/AggregationCommon.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QHash>

namespace fendle {

// The bands lie one after another, each a stride of n + 1 long. With n = 3 and 2 bands the stride
// is 4 and there are 8 counters, the total of band 2 at index 4. A band number below 1 is taken as
// 1. The outside counter is not touched.
void StatusRecord::resize(size_t n, int bands)
{
    stride_ = n + 1;
    counts_.assign(stride_ * static_cast<size_t>(std::max(bands, 1)), 0);
}

size_t StatusRecord::index(size_t k, int band) const
{
    const size_t i = static_cast<size_t>(band - 1) * stride_ + k;
    // k is tested against the stride as well as the whole size: with stride 4, k = 4 in band 1
    // would otherwise land on the total of band 2. A band below 1 is refused before i is used. In
    // a record not yet sized the stride is 0, so every k fails here.
    if (band < 1 || k >= stride_ || i >= counts_.size())
        throw VbError(9, QStringLiteral("インデックスが有効範囲にありません。"));
    return i;
}

QString StatusGroupWord()
{
    switch (CurrentGyomu.分野コード) {
    case kBunyaFish: return QStringLiteral("魚類");
    case kBunyaBenthos: return QStringLiteral("底生動物");
    case kBunyaPlant: return CurrentGyomu.種別コード == kSyubetuKihonzu ? QStringLiteral("植物基図") : QStringLiteral("植物");
    case kBunyaBird: return QStringLiteral("鳥類");
    case kBunyaRyohaho: return QStringLiteral("両爬哺");
    case kBunyaInsect: return QStringLiteral("昆虫");
    default: return QString();
    }
}

StatusWorkList SelectStatusTaxa(const GyomuMokList& catalogue)
{
    StatusWorkList list;
    for (const GyomuMokRecord& r : catalogue)
        if (r.今回確認種) {
            list.emplace_back();
            list.back().mok = r;
        }
    if (list.empty()) list.emplace_back();
    NumberStatusTaxa(list);
    return list;
}

void NumberStatusTaxa(StatusWorkList& list)
{
    // The empty record of a list without taxa keeps its empty number.
    if (list.size() == 1 && list[0].mok.levelCode == 0 && list[0].mok.種名.isEmpty()) return;
    // Numbered through the catalogue's own routine, the counters following
    // each taxon by its place before the sort.
    GyomuMokList moks;
    moks.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        moks.push_back(list[i].mok);
        // total is borrowed to carry the old position through the sort: the taxon that stood at 3
        // finds its counters at list[3] again, whatever its new place.
        moks.back().total = static_cast<int32_t>(i);
    }
    // The way back to the counters holds only while this routine leaves total alone and returns
    // each record once.
    NumberGyomuMokData(moks, true);
    StatusWorkList sorted;
    sorted.reserve(list.size());
    for (GyomuMokRecord& m : moks) {
        // The source record is moved from, so each old position may be used only once.
        StatusRecord r = std::move(list[static_cast<size_t>(m.total)]);
        // Ends the borrowing; every renumbered record leaves with total 0, whatever it held
        // before.
        m.total = 0;
        r.mok = std::move(m);
        sorted.push_back(std::move(r));
    }
    list = std::move(sorted);
}

void SizeStatusCounters(StatusWorkList& list, const StatusColumnList& columns, int bands)
{
    // Element 0 is the unused placeholder, so 4 elements mean n = 3. The test for an empty list
    // keeps the unsigned subtraction from wrapping to a huge size.
    const size_t n = columns.empty() ? 0 : columns.size() - 1;
    for (StatusRecord& r : list) r.resize(n, bands);
}

void LogStatusOpenFailure(const QString& name, const QString& tag)
{
    SyuError(QStringLiteral("[") + name + QStringLiteral("]のOpenに失敗しました。 <") + tag + u'>');
}

bool OpenStatusSource(RecordsetPtr& rs, const QString& label, const QString& sql, const SqlParams& params, const QString& tag)
{
    // A database that is not there is tested first and reported exactly like a failed open, so
    // callers need only one check.
    if (!AppDb.SyukeiDb || !OpenRecordsetDb(AppDb.SyukeiDb, label, rs, sql, true, kRsReadOnly, params)) {
        LogStatusOpenFailure(label, tag);
        return false;
    }
    return true;
}

// Columns are appended in the row order of the statement. The empty element 0 is not made here, so
// a caller filling a StatusColumnList puts it in beforehand.
bool ReadStatusRounds(const QString& label, const QString& sql, const SqlParams& params, const QString& tag,
                      std::vector<StatusColumn>& out)
{
    RecordsetPtr rs;
    if (!OpenStatusSource(rs, label, sql, params, tag)) return false;
    for (; !rs->Eof(); rs->MoveNext()) {
        StatusColumn c;
        c.Kind = 0;
        c.KindLabel = QStringLiteral("季節");
        c.Key1 = rs->Fields(QStringLiteral("調査回")).LngOr(0);
        c.Label1 = rs->Fields(QStringLiteral("季節")).StrOr();
        out.push_back(c);
    }
    CloseRecordset(rs);
    return true;
}

namespace {

// Level in the upper 32 bits, code in the lower: level 2, code 5 gives 2 * 4294967296 + 5 =
// 8589934597. The cast to 32 bits keeps the sign of a negative code from spreading into the level.
quint64 statusListsTaxonKey(int64_t level, int64_t code) { return (static_cast<quint64>(level) << 32) ^ static_cast<quint32>(code); }

}  // namespace

int TallyStatusSource(int32_t code, const QString& source, StatusWorkList& list, const StatusRowVisitor& visit, const QString& tag)
{
    // Holds positions in the list, several where records share a level and code; each of them then
    // gets the row. The visitor must therefore not reorder or resize the list.
    QHash<quint64, std::vector<size_t>> byTaxon;
    for (size_t i = 0; i < list.size(); ++i) byTaxon[statusListsTaxonKey(list[i].mok.目録階層コード, list[i].mok.levelCode)].push_back(i);
    RecordsetPtr rs;
    QString sql;
    try {
        sql = QStringLiteral("SELECT * FROM [") + AppDb.SyukeiDb->CheckedTableName(source) + QStringLiteral("] WHERE 業務コード = ?");
    } catch (const VbError&) {
        LogStatusOpenFailure(source, tag);
        return -1;
    }
    if (!OpenStatusSource(rs, source, sql, {Value(code)}, tag)) return -1;
    try {
        // The columns are looked up once before the loop, so a source without them fails even when
        // it has no rows.
        const int levelIndex = rs->FieldIndex(QStringLiteral("目録階層コード"));
        const int codeIndex = rs->FieldIndex(QStringLiteral("種コード"));
        if (levelIndex < 0 || codeIndex < 0) throw VbError(3265, QStringLiteral("[") + source + QStringLiteral("]に種の列がありません。"));
        for (; !rs->Eof(); rs->MoveNext()) {
            const Field level = rs->Fields(levelIndex), taxon = rs->Fields(codeIndex);
            // A row whose name is not resolved belongs to no taxon.
            if (level.IsNull() || taxon.IsNull()) continue;
            const auto it = byTaxon.constFind(statusListsTaxonKey(level.Lng(), taxon.Lng()));
            // Rows of taxa outside the work list, such as those not marked for this survey, are
            // passed over without an error.
            if (it == byTaxon.cend()) continue;
            for (size_t i : *it) visit(*rs, list[i]);
        }
        CloseRecordset(rs);
        return 1;
    } catch (const VbError& e) {
        // Errors raised by the visitor end here too. What it added before the error stays in the
        // list, so after -1 the counts are partial.
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
}

int CountIdouKakunin(int32_t code, const QString& word, StatusWorkList& list)
{
    const QString source = word == QStringLiteral("鳥類") && AppConfig.Systemflag != 0 ? QStringLiteral("T_鳥類移動")
                                                                                     : QStringLiteral("T_調査地区外確認状況");
    const bool perRow = word == QStringLiteral("植物") || word == QStringLiteral("植物基図");
    // Adds to outside without clearing it, and sizing does not clear it either, so a second call
    // on the same list would count twice. Three rows of a plant give 3; for other groups rows with
    // 個体数 2 and 5 give 7.
    return TallyStatusSource(
        code, source, list,
        [perRow](Recordset& row, StatusRecord& r) { r.outside += perRow ? 1 : row.Fields(QStringLiteral("個体数")).Lng(); },
        QStringLiteral("CountIdouKakunin"));
}

// Works on copies whose counter 0 is set to 1, so a taxon weighs the same with 1 individual or 500
// and the list keeps its own values. The copies stay in list order, on which the counting of a
// genus after its species depends.
long StatusSyusu(int32_t code, const StatusWorkList& list, const std::function<bool(const StatusRecord&)>& test)
{
    GyomuMokList chosen;
    for (const StatusRecord& r : list)
        if (test(r)) {
            chosen.push_back(r.mok);
            chosen.back().countRef(0) = 1;
        }
    if (chosen.empty()) return 0;
    return GetKakuninSyusu(code, chosen, 0, 0, 0);
}

long StatusSyusuOfColumn(int32_t code, const StatusWorkList& list, size_t k, bool anyBand)
{
    // Band 1 is tested first, the others only with anyBand: a taxon with 0 in band 1 and 4 in band
    // 2 counts only then. A k beyond the columns raises error 9.
    return StatusSyusu(code, list, [k, anyBand](const StatusRecord& r) {
        if (r.count(k) > 0) return true;
        if (anyBand)
            for (int b = 2; b <= r.bands(); ++b)
                if (r.count(k, b) > 0) return true;
        return false;
    });
}

// Sums band 1 only, in 64 bits; StatusLong checks the range when the sum is turned into a field
// value.
int64_t StatusTotal(const StatusWorkList& list, size_t k)
{
    int64_t sum = 0;
    for (const StatusRecord& r : list) sum += r.count(k);
    return sum;
}

Value StatusLong(int64_t v)
{
    // 2147483647 still passes, 2147483648 raises the error instead of being cut to a wrong number
    // by the cast below.
    if (v < INT32_MIN || v > INT32_MAX) throw VbError::fromNumber(6);
    return Value(static_cast<int32_t>(v));
}

Value StatusNumber(const StatusRecord& r) { return TextOrNull(r.mok.numberText); }

void SetStatusTaxon(Recordset& rs, int32_t p, const StatusRecord& r)
{
    rs[QStringLiteral("出力順")] = Value(p);
    rs[QStringLiteral("No")] = StatusNumber(r);
    rs[QStringLiteral("種コード")] = Value(p);
    rs[QStringLiteral("科名")] = Value(r.mok.科名);
}

StatusTableWriter::StatusTableWriter(int32_t code, const QString& table, const QString& order, const QString& tag, int mode,
                                     bool overwrite)
    : code_(code), table_(table), order_(order), tag_(tag), mode_(mode), overwrite_(overwrite)
{
}

bool StatusTableWriter::open()
{
    SyuLog(u'[' + table_ + u']');
    QString sql;
    try {
        // Raised inside the try so that a missing database takes the same logged way out as a bad
        // table or column name.
        if (!AppDb.OutputDb) throw VbError(3420, QStringLiteral("出力DBが開かれていません。"));
        sql = QStringLiteral("SELECT * FROM [") + AppDb.OutputDb->CheckedTableName(table_) + QStringLiteral("] WHERE 業務コード = ?");
        if (!order_.isEmpty()) {
            QStringList cols;
            // Names cannot be bound like the project code, so each is checked and bracketed:
            // "業務コード,出力順" becomes [業務コード],[出力順].
            for (const QString& c : order_.split(u',')) cols << u'[' + AppDb.OutputDb->CheckedColumnName(table_, c.trimmed()) + u']';
            sql += QStringLiteral(" ORDER BY ") + cols.join(u',');
        }
    } catch (const VbError&) {
        LogStatusOpenFailure(table_, tag_);
        return false;
    }
    if (!OpenRecordsetDb(AppDb.OutputDb, table_, rs_, sql, true, mode_, {Value(code_)})) {
        LogStatusOpenFailure(table_, tag_);
        return false;
    }
    return true;
}

Recordset& StatusTableWriter::row()
{
    // Once the stored rows are used up, every further call adds: with 5 stored and 7 to write, 5
    // are edited and 2 added. An edited row keeps the old value of any field the caller does not
    // set.
    added_ = !overwrite_ || rs_->Eof();
    if (added_) {
        rs_->AddNew();
        rs_->Fields(QStringLiteral("業務コード")) = Value(code_);
    } else {
        rs_->Edit();
    }
    return *rs_;
}

void StatusTableWriter::save()
{
    rs_->Update();
    // Only an edited row is stepped past; without this the next call of row would edit the same
    // one again.
    if (!added_ && !rs_->Eof()) rs_->MoveNext();
}

int StatusTableWriter::finish()
{
    // The position left by the last save divides written rows from surplus: 5 stored and 3 written
    // deletes 2. With nothing written, all stored rows of the project go.
    if (overwrite_)
        for (; !rs_->Eof(); rs_->MoveNext()) rs_->Delete();
    CloseRecordset(rs_);
    return 1;
}

}  // namespace fendle
