// The vegetation lookups of the base-map sheets, each a bound statement on
// its master or input table, answered once per run.

#include "aggregation/basemap/VegetationLookups.h"

#include "aggregation/core/AggregationCommon.h"
#include "foundation/DbAccess.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"

namespace fendle {

namespace vegetation_lookups {

// Null becomes an empty text, so the cached answers no longer tell the two apart.
QString textOf(const Value& v) { return v.isNullOrEmpty() ? QString() : vb::CStr(v); }

// Gives 0 for Null, for an empty value and for text that does not convert, without raising an
// error.
int32_t numberOf(const Value& v)
{
    int32_t n = 0;
    return !v.isNullOrEmpty() && vb::TryCLng(v, n) ? n : 0;
}

// The rows of a lookup: the named columns of every row, read in stored order;
// nullopt after the failure line when the table cannot be opened.
std::optional<std::vector<QStringList>> readRows(Database* db, const QString& table, const QString& lookup,
                                                 const QStringList& columns, const QString& where, const SqlParams& params)
{
    // Logged per read of a table; an answer from the cache leaves no line.
    SyuLog(u'[' + table + u']');
    RecordsetPtr rs;
    QStringList quoted;
    for (const QString& c : columns) quoted << u'[' + c + u']';
    // Table, column and condition texts go straight into the statement and must come from the
    // code; the values are bound through params. The rowid order gives "first" and "last" row a
    // fixed meaning for the callers.
    const QString sql = QStringLiteral("SELECT %1 FROM [%2] WHERE %3 ORDER BY rowid").arg(quoted.join(u','), table, where);
    if (!db || !OpenRecordsetDb(db, table, rs, sql, true, kRsReadOnly, params)) {
        SyuError(QStringLiteral("[") + table + QStringLiteral("]のOpenに失敗しました。 <") + lookup + u'>');
        return std::nullopt;
    }
    std::vector<QStringList> rows;
    for (; !rs->Eof(); rs->MoveNext()) {
        QStringList r;
        // Read by position, so the texts of a row stand in the order of the columns argument.
        for (int i = 0; i < columns.size(); ++i) r << textOf(rs->Fields(i).Value());
        rows.push_back(r);
    }
    CloseRecordset(rs);
    return rows;
}

// A cached answer, or the rows read and kept under the key.
std::optional<std::vector<QStringList>> cachedRows(const QString& key, Database* db, const QString& table, const QString& lookup,
                                                   const QStringList& columns, const QString& where, const SqlParams& params)
{
    // One cache serves all the lookups of a run, so a key has to name the lookup as well as its
    // codes, or answers with different columns would mix.
    QHash<QString, QStringList>& cache = SyukeiRun().VegetationLookups;
    const auto found = cache.constFind(key);
    if (found != cache.constEnd()) {
        std::vector<QStringList> rows;
        const int width = static_cast<int>(columns.size());
        // Cuts the flat list back into rows: with 2 columns, 6 texts give three rows starting at
        // 0, 2 and 4. An empty list gives no rows, so a code that was not found is also answered
        // without a new read.
        for (int i = 0; i + width <= found->size(); i += width) rows.push_back(found->mid(i, width));
        return rows;
    }
    auto rows = readRows(db, table, lookup, columns, where, params);
    // A failure is not kept, so the next call with this key tries the table again.
    if (!rows) return rows;
    QStringList flat;
    for (const QStringList& r : *rows) flat += r;
    cache.insert(key, flat);
    return rows;
}

const QString kClassTable = QStringLiteral("植生基本分類マスタ");
const QString kCommunityTable = QStringLiteral("植生群落マスタ");
const QString kUnlistedTable = QStringLiteral("植生群落_未掲載");

// Three outcomes: nullopt when the table could not be read, an empty text when no row matches,
// otherwise the first column of the last row, so with duplicates the latest stored one counts.
std::optional<QString> lastOf(const std::optional<std::vector<QStringList>>& rows)
{
    if (!rows) return std::nullopt;
    return rows->empty() ? QString() : rows->back().value(0);
}

std::optional<QString> unlisted(const char* lookup, const char* column, int32_t classCode, int32_t community)
{
    // The column is not part of the key, so a lookup name must always go with the same column. A
    // key looks like "GetGunrakuName_MikeisaiData|12|12034".
    const QString key = QStringLiteral("%1|%2|%3").arg(QString::fromUtf8(lookup)).arg(classCode).arg(community);
    return lastOf(cachedRows(key, AppDb.InputDb.get(), kUnlistedTable, QString::fromUtf8(lookup), {QString::fromUtf8(column)},
                             QStringLiteral("[植生基本分類コード] = ? AND [植生群落コード] = ?"),
                             {Value(classCode), Value(community)}));
}

}  // namespace vegetation_lookups

using namespace vegetation_lookups;

// An unknown class gives a ColorInfo with its default values; nullopt is kept for a table that
// cannot be read. With several rows the last one counts.
std::optional<ColorInfo> GetColorData(int32_t classCode)
{
    const auto rows = cachedRows(QStringLiteral("GetColorData|%1").arg(classCode), AppDb.MasterDb.get(), kClassTable,
                                 QStringLiteral("GetColorData"),
                                 {QStringLiteral("色R"), QStringLiteral("色G"), QStringLiteral("色B"), QStringLiteral("備考")},
                                 QStringLiteral("[植生基本分類コード] = ?"), {Value(classCode)});
    if (!rows) return std::nullopt;
    ColorInfo c;
    if (!rows->empty()) {
        const QStringList& r = rows->back();
        // The cache holds texts, so the colour parts are turned back into numbers here; an empty
        // or unreadable part becomes 0.
        c.red = numberOf(Value(r[0]));
        c.green = numberOf(Value(r[1]));
        c.blue = numberOf(Value(r[2]));
        c.note = r[3];
    }
    return c;
}

std::optional<QString> GetHyojiCodeData(int32_t classCode, int32_t community)
{
    const QString key = QStringLiteral("GetHyojiCodeData|%1|%2").arg(classCode).arg(community);
    return lastOf(cachedRows(key, AppDb.MasterDb.get(), kCommunityTable, QStringLiteral("GetHyojiCodeData"), {QStringLiteral("備考")},
                             QStringLiteral("[植生基本分類コード] = ? AND [植生群落コード] = ?"),
                             {Value(classCode), Value(community)}));
}

std::optional<QString> GetHyojiCode_MikeisaiData(int32_t classCode, int32_t community)
{
    return unlisted("GetHyojiCode_MikeisaiData", "備考", classCode, community);
}

std::optional<QString> GetGunrakuName_MikeisaiData(int32_t classCode, int32_t community)
{
    return unlisted("GetGunrakuName_MikeisaiData", "植生群落名", classCode, community);
}

// Returns false just for a master that cannot be read. Without a matching row it returns true and
// leaves both texts as the caller passed them, so they should come in empty.
bool Hensyu_GetKBunruiName(int32_t classCode, QString& name, QString& subName)
{
    const auto rows = cachedRows(QStringLiteral("Hensyu_GetKBunruiName|%1").arg(classCode), AppDb.MasterDb.get(), kClassTable,
                                 QStringLiteral("Hensyu_GetKBunruiName"),
                                 {QStringLiteral("植生基本分類名"), QStringLiteral("植生基本細分類名")},
                                 QStringLiteral("[植生基本分類コード] = ?"), {Value(classCode)});
    if (!rows) return false;
    if (!rows->empty()) {
        name = rows->back()[0];
        subName = rows->back()[1];
    }
    return true;
}

// Searches by community alone and takes the first row, unlike the lookups above, which take the
// last. Without a row displayCode stays as it was.
bool Hensyu_GetGunrakuCode(int32_t community, QString& displayCode)
{
    const auto rows = cachedRows(QStringLiteral("Hensyu_GetGunrakuCode|%1").arg(community), AppDb.MasterDb.get(), kCommunityTable,
                                 QStringLiteral("Hensyu_GetGunrakuCode"), {QStringLiteral("備考")},
                                 QStringLiteral("[植生群落コード] = ?"), {Value(community)});
    if (!rows) return false;
    if (!rows->empty()) displayCode = rows->front()[0];
    return true;
}

// The class is the part of the community code above the last three digits: 12034 gives 12, and a
// code below 1000 gives 0.
int32_t VegetationClassOf(int32_t community) { return community / 1000; }

// Always throws. In the vegetation-area steps AreaTarget::run catches it, shows the box and gives
// -1.
void RaiseVegetationLookupFailure(const QString& table)
{
    throw VbError(3078, QStringLiteral("[") + table + QStringLiteral("]を開けないため、植生の名称・表示コード・色を求められませんでした。"));
}

// Fills the name column of the current row when it holds an empty text. It does not call Update,
// so the caller has to have the row open for writing and store it.
void FillUnlistedCommunityName(Recordset& dst, const QString& column, const Value& code, bool positiveOnly)
{
    int32_t c = 0;
    // Without a usable code the row stays untouched. positiveOnly also leaves out 0 and negative
    // codes.
    if (code.isNullOrEmpty() || !vb::TryCLng(code, c) || (positiveOnly && c <= 0)) return;
    const Value name = dst.Fields(column).Value();
    // A Null name is left as Null; just an empty text counts as a name to be filled in.
    if (name.isNull() || !vb::CStr(name).isEmpty()) return;
    const std::optional<QString> found = GetGunrakuName_MikeisaiData(VegetationClassOf(c), c);
    if (!found) RaiseVegetationLookupFailure(kUnlistedTable);
    // A community that is not in the table either gives an empty text, so the column then stays
    // empty.
    dst.Fields(column) = Value(*found);
}

}  // namespace fendle
