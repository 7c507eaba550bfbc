/*
 * Keeps the project's species catalogue in memory as a list of records, puts it in sort-key order
 * and gives the records running numbers. LoadGyomuMokData fills the list from the aggregation
 * database and ends in NumberGyomuMokData; the species counts run the same numbering on copies, so
 * the caller's list keeps its own. Numbering depends on two lists that live as long as the
 * program, the exceptions and the use flags of their groups. LoadNumberingException has to fill
 * them before a list is numbered, or grouped species get separate numbers. The other functions
 * read totals, years or texts for the sheets.
 */
#include "aggregation/core/CatalogueNumbering.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SpeciesCatalogue.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"

namespace fendle {

namespace {

// text() returns a reference, so a record without texts needs an empty string that outlives the
// call.
const QString kEmptyText;

// The array behind p, made first or copied when another record shares it.
template <class A> A& unshared(std::shared_ptr<A>& p)
{
    if (!p)
        p = std::make_shared<A>();
    else if (p.use_count() > 1)
        p = std::make_shared<A>(*p);
    return *p;
}

}  // namespace

// Grows the counters just far enough: countRef(5) on a new record makes six, 0 to 5, all 0. i must
// not be negative. Use the reference at once: a later call with a higher index may move the
// counters, and a reference kept while the record is copied would write into both records.
int32_t& GyomuMokRecord::countRef(int i)
{
    std::vector<int32_t>& counts = unshared(counts_);
    const auto k = static_cast<size_t>(i);
    if (k >= counts.size()) counts.resize(k + 1, 0);
    return counts[k];
}

// The index is not checked, so i must lie in 0 to kTexts - 1, here and in textRef.
const QString& GyomuMokRecord::text(int i) const { return texts_ ? (*texts_)[static_cast<size_t>(i)] : kEmptyText; }

QString& GyomuMokRecord::textRef(int i) { return unshared(texts_)[static_cast<size_t>(i)]; }

std::vector<NumberingException>& NumberingExceptions()
{
    static std::vector<NumberingException> list;
    return list;
}

std::vector<NumberingGroupUse>& NumberingGroups()
{
    static std::vector<NumberingGroupUse> list;
    return list;
}

// The lists outlast a run, so without this the groups and exceptions of the previous project would
// still steer the numbering of the next one. The loaded mark and the count in the run state are
// cleared with them to stay in step.
void ResetNumberingExceptions()
{
    NumberingExceptions().clear();
    NumberingGroups().clear();
    SyukeiRun().NumberingExceptionsLoaded = false;
    SyukeiRun().NumberingExceptionCount = 0;
}

// Levels widen from 0, the species, to 8. Code 0 means that the record has no taxon at that level,
// which IsNewLevelCode relies on.
int32_t MokCodeAt(const GyomuMokRecord& r, int level)
{
    switch (level) {
    case 0: return r.種コード;
    case 1: return r.属コード;
    case 2: return r.亜科コード;
    case 3: return r.科コード;
    case 4: return r.目コード;
    case 5: return r.亜綱コード;
    case 6: return r.綱コード;
    case 7: return r.亜門コード;
    case 8: return r.門コード;
    default: return 0;
    }
}

int32_t GetMokLevelCode(const GyomuMokRecord& r) { return MokCodeAt(r, r.目録階層コード); }

bool LoadGyomuMokData(int32_t gyomuCode, GyomuMokList& out)
{
    // The single empty record is in place before anything can fail, so out holds at least one
    // record on every return, also when the result is false.
    out.assign(1, GyomuMokRecord{});
    RecordsetPtr rs;
    if (!AppDb.SyukeiDb ||
        !OpenRecordsetDb(AppDb.SyukeiDb, QStringLiteral("T_業務別目録"), rs,
                         QStringLiteral("SELECT * FROM T_業務別目録 WHERE 業務コード=? "), true, kRsReadOnly, {Value(gyomuCode)})) {
        SyuError(QStringLiteral("[T_業務別目録]のOpenに失敗しました。 <LoadGyomuMokData>"));
        return false;
    }
    try {
        // Rows are gathered apart from out, so a read that breaks off halfway leaves the empty
        // record there and not a partial catalogue.
        GyomuMokList list;
        list.reserve(static_cast<size_t>(rs->RecordCount()));
        for (; !rs->Eof(); rs->MoveNext()) {
            GyomuMokRecord r;
            r.種コード = ColumnLngNz(*rs, QStringLiteral("種コード"));
            r.生物確認種コード = ColumnLngNz(*rs, QStringLiteral("生物確認種コード"));
            r.門コード = ColumnLngNz(*rs, QStringLiteral("門コード"));
            r.亜門コード = ColumnLngNz(*rs, QStringLiteral("亜門コード"));
            r.綱コード = ColumnLngNz(*rs, QStringLiteral("綱コード"));
            r.亜綱コード = ColumnLngNz(*rs, QStringLiteral("亜綱コード"));
            r.目コード = ColumnLngNz(*rs, QStringLiteral("目コード"));
            r.科コード = ColumnLngNz(*rs, QStringLiteral("科コード"));
            r.亜科コード = ColumnLngNz(*rs, QStringLiteral("亜科コード"));
            r.属コード = ColumnLngNz(*rs, QStringLiteral("属コード"));
            r.sortKey = r.生物確認種コード;
            // A row without a level falls back to "0" and is treated as a species.
            const QString level = cp932::toNarrow(rs->Fields(QStringLiteral("目録階層コード")).StrOr(QStringLiteral("0")));
            r.目録階層コード = vb::CLng(Value(level));
            r.綱名 = ColumnStrNz(*rs, QStringLiteral("綱名"));
            r.目名 = ColumnStrNz(*rs, QStringLiteral("目名"));
            r.科名 = ColumnStrNz(*rs, QStringLiteral("科名"));
            r.種名 = ColumnStrNz(*rs, QStringLiteral("種名"));
            r.学名 = ColumnStrNz(*rs, QStringLiteral("学名"));
            r.門名 = ColumnStrNz(*rs, QStringLiteral("門名"));
            r.重要種 = rs->Fields(QStringLiteral("重要種")).Bool();
            r.特定外来生物 = rs->Fields(QStringLiteral("特定外来生物")).Bool();
            r.未掲載フラグ = rs->Fields(QStringLiteral("未掲載フラグ")).Bool();
            r.初めて確認された種 = rs->Fields(QStringLiteral("初めて確認された種")).Bool();
            r.今回確認種 = rs->Fields(QStringLiteral("今回確認種")).Bool();
            // Needs the level and all the taxon codes, so it comes after them.
            r.levelCode = GetMokLevelCode(r);
            list.push_back(std::move(r));
        }
        CloseRecordset(rs);
        if (!list.empty()) {
            NumberGyomuMokData(list, true);
            out = std::move(list);
        }
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString(), vbCritical, true, true);
        return false;
    }
}

// Selection sort, ascending. Records with equal keys can change places: keys 5a, 5b, 3 become 3,
// 5b, 5a, because 5a is swapped to the end. Numbers follow the list order, so another sorting
// method could number such ties differently.
void SortGyomuMokData(GyomuMokList& list)
{
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        size_t smallest = i;
        for (size_t j = i + 1; j < n; ++j)
            if (list[j].sortKey < list[smallest].sortKey) smallest = j;
        if (smallest != i) std::swap(list[i], list[smallest]);
    }
}

// Looks back from lastIndex to the start of the list, through records of whatever level. A genus
// record is therefore not new once a species of that genus stands before it. Code 0 is no taxon
// and is never new; at level 0 the answer is true only for a code below 1 with no record before
// it.
bool IsNewLevelCode(const GyomuMokList& list, long lastIndex, int32_t code, int level)
{
    if (level == 0) return code < 1 ? lastIndex < 0 : false;
    if (code == 0) return false;
    for (long k = lastIndex; k >= 0; --k)
        if (MokCodeAt(list[static_cast<size_t>(k)], level) == code) return false;
    return true;
}

// Gives each record the next number or an empty text, in list order. With sort false the list must
// already be in catalogue order, since whether a record counts depends on those before it.
void NumberGyomuMokData(GyomuMokList& list, bool sort)
{
    if (sort) SortGyomuMokData(list);
    const bool exceptions = !NumberingExceptions().empty();
    // Use flags still set from an earlier pass would leave the first species of a group without a
    // number.
    if (exceptions)
        for (NumberingGroupUse& g : NumberingGroups()) g.used = false;
    long n = 0;
    for (size_t j = 0; j < list.size(); ++j) {
        GyomuMokRecord& r = list[j];
        bool counts = false;
        // A record above species level counts as soon as one of its codes, from level 1 up to 8,
        // has not appeared before. After a species of genus 11 in family 3, a record for genus 12
        // of family 3 gets a number, while one for family 3 alone gets none.
        if (r.種コード < 1) {
            for (int level = 1; level <= 8 && !counts; ++level)
                counts = IsNewLevelCode(list, static_cast<long>(j) - 1, MokCodeAt(r, level), level);
            // The first record gets number 1 even when all its codes are 0.
            if (!counts) counts = j == 0;
        } else {
            counts = true;
            if (exceptions) {
                const int32_t group = FindNumberingGroup(r.種コード);
                // The first species of a group finds it unclaimed and keeps its number; later ones
                // lose theirs. With species 101 and 102 in group 7 and three numbers given so far,
                // 101 gets 4, 102 an empty text and the next ungrouped species 5.
                if (group > 0 && ClaimNumberingGroup(group)) counts = false;
            }
        }
        r.numberText = counts ? QString::number(++n) : QString();
    }
}

int LoadNumberingException()
{
    ResetNumberingExceptions();
    std::vector<NumberingGroupUse>& groups = NumberingGroups();
    std::vector<NumberingException>& entries = NumberingExceptions();
    // This entry with number 0 stands in until the first group replaces it, so the group list is
    // not empty even when no row applies.
    groups.push_back({0, false});
    RecordsetPtr rs;
    if (!AppDb.MokurokuDb ||
        !OpenRecordsetDb(AppDb.MokurokuDb, QStringLiteral("ナンバリング例外"), rs,
                         QStringLiteral("SELECT * FROM ナンバリング例外 WHERE 分野 = ? ORDER BY 対応番号 asc;"), true, kRsReadOnly,
                         {Value(static_cast<int>(CurrentGyomu.分野コード))})) {
        SyuLog(QStringLiteral("  ナンバリング例外を読み込めませんでした。例外なしで番号を付けます。"));
        return 1;
    }
    try {
        const int year = SurveyContext.調査年度;
        int32_t last = 0;
        bool first = true;
        for (; !rs->Eof(); rs->MoveNext()) {
            if (StepProgress()) break;
            const int32_t start = ColumnLngNz(*rs, QStringLiteral("適用開始年度"));
            int32_t end = ColumnLngNz(*rs, QStringLiteral("適用終了年度"));
            // An end year of 0 means no end: a row from 2010 with end 0 applies to survey year
            // 2016. Both limits belong to the span.
            if (end == 0) end = 9999;
            if (start > year || year > end) continue;
            NumberingException e;
            e.種コード = ColumnLngNz(*rs, QStringLiteral("種コード"));
            e.種名 = ColumnStrNz(*rs, QStringLiteral("種名"));
            e.対応番号 = ColumnLngNz(*rs, QStringLiteral("対応番号"));
            e.分野 = ColumnLngNz(*rs, QStringLiteral("分野"));
            entries.push_back(e);
            // Rows arrive ordered by 対応番号, so a changed number marks a new group and each group is
            // entered once. Number 0 opens no group, which fits FindNumberingGroup, where 0 means
            // none.
            if (e.対応番号 != last) {
                if (first)
                    groups.front() = {e.対応番号, false};
                else
                    groups.push_back({e.対応番号, false});
                first = false;
                last = e.対応番号;
            }
        }
    } catch (const VbError& e) {
        // Read only in part, the exceptions would number some species apart
        // and some together, and without them every sheet's catalogue numbers
        // would differ from what they give: the error box says what could
        // not be read, and the run stops (nothing of the edit phase is made).
        CloseRecordset(rs);
        entries.clear();
        groups.assign(1, NumberingGroupUse{0, false});
        ShowErrorMessage(&e.info(), QStringLiteral("ナンバリング例外を読み込めませんでした。処理を中止します。"), vbCritical, true, true);
        MarkSyuRunFailed();
        return -1;
    }
    CloseRecordset(rs);
    SyukeiRun().NumberingExceptionsLoaded = true;
    SyukeiRun().NumberingExceptionCount = static_cast<int>(entries.size());
    return 1;
}

// The first match wins; as the entries are in 対応番号 order, a species listed in several groups
// belongs to the lowest. 0 means that it has no group.
int32_t FindNumberingGroup(int32_t speciesCode)
{
    for (const NumberingException& e : NumberingExceptions())
        if (e.種コード == speciesCode) return e.対応番号;
    return 0;
}

// Tells whether the group was already in use and marks it used in the same call, so asking twice
// gives false and then true. An unknown number is not added and gives false every time.
bool ClaimNumberingGroup(int32_t number)
{
    for (NumberingGroupUse& g : NumberingGroups()) {
        if (g.対応番号 != number) continue;
        const bool was = g.used;
        g.used = true;
        return was;
    }
    return false;
}

// Works on a numbered copy. A record without a number is left out when the record directly before
// it has the same code at this record's level; all others count.
long CountSyusu(int32_t, const GyomuMokList& list)
{
    GyomuMokList copy = list;
    NumberGyomuMokData(copy, true);
    long count = 0;
    for (size_t j = 0; j < copy.size(); ++j) {
        const GyomuMokRecord& r = copy[j];
        if (j > 0 && r.numberText.isEmpty() && MokCodeAt(copy[j - 1], r.目録階層コード) == r.levelCode) continue;
        ++count;
    }
    return count;
}

// Level and code are compared together, because levelCode holds codes of different levels and the
// same value may occur at two of them.
long FindGyomuMokRow(const GyomuMokList& list, int level, int32_t code)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].目録階層コード == level && list[i].levelCode == code) return static_cast<long>(i);
    return -1;
}

// ---- summary routines ----

long GetKeinenNendoList(int32_t gyomuCode, std::array<int32_t, 13>& years)
{
    // Slot 0 stays 0, as do the slots after the survey year. Previous surveys from 2001 and 2006
    // with survey year 2016 give 2001, 2006, 2016 in slots 1 to 3.
    years.fill(0);
    const QString table = AppConfig.Systemflag != 0 ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査");
    RecordsetPtr rs;
    if (!AppDb.SyukeiDb ||
        !OpenRecordsetDb(AppDb.SyukeiDb, table, rs,
                         QStringLiteral("SELECT 調査開始年度 FROM ") + table + QStringLiteral(" WHERE 業務コード=? ORDER BY 業務コード,調査開始年度"),
                         true, kRsReadOnly, {Value(gyomuCode)})) {
        // Without the table of previous surveys the survey year stands alone in slot 1, and this
        // is no error.
        years[1] = CurrentGyomu.調査年度;
        return 1;
    }
    size_t m = 0;
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            // Further rows are passed over to keep slot 12, the last of the array, free for the
            // survey year.
            if (m == 11) continue;
            const Value v = rs->Fields(0).Value();
            years[m + 1] = vb::CLng(v);  // a previous survey without start year is an error
            ++m;
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString(), vbCritical, true, true);
        return -1;
    }
    CloseRecordset(rs);
    years[m + 1] = CurrentGyomu.調査年度;
    return 1;
}

long GetKakuninSyusu(int32_t, const GyomuMokList& list, long a, long b, long c)
{
    // Index 0 is refused here because 0 in b or c means that no such counter is wanted, whereas a
    // may be 0.
    const auto has = [](const GyomuMokRecord& r, long i) { return i > 0 && i < GyomuMokRecord::kCounts && r.count(static_cast<int>(i)) > 0; };
    GyomuMokList copy;
    for (const GyomuMokRecord& r : list)
        if ((a >= 0 && a < GyomuMokRecord::kCounts && r.count(static_cast<int>(a)) > 0) || (b != 0 && has(r, b)) ||
            (c != 0 && has(r, c)))
            copy.push_back(r);
    // Numbers must be made anew for the reduced list: a record whose predecessor was filtered out
    // may now be the first of its taxon or group.
    NumberGyomuMokData(copy, true);
    if (copy.empty()) return 0;
    const bool exceptions = !NumberingExceptions().empty();
    long count = 0;
    for (size_t j = 0; j < copy.size(); ++j) {
        const GyomuMokRecord& r = copy[j];
        if (j > 0 && r.numberText.isEmpty()) {
            if (r.目録階層コード >= 1 && r.目録階層コード <= 8) {
                if (MokCodeAt(copy[j - 1], r.目録階層コード) == r.levelCode) continue;
            } else if (r.目録階層コード == 0 && exceptions) {
                // The numbering pass above has left its groups claimed, so the claim gives true
                // here. With only species 101 and 102 of one group in the copy, 101 has number 1,
                // 102 has none and is skipped, and the count is 1.
                const int32_t group = FindNumberingGroup(r.種コード);
                if (group > 0 && ClaimNumberingGroup(group)) continue;
            }
        }
        ++count;
    }
    return count;
}

long GetKotaisuGoukei(int32_t, const GyomuMokList& list, long i)
{
    // A counter outside the range gives 0 and not an error.
    if (i < 0 || i >= GyomuMokRecord::kCounts) return 0;
    long sum = 0;
    for (const GyomuMokRecord& r : list) sum += r.count(static_cast<int>(i));
    return sum;
}

namespace {

// Rows of a result copy for one taxon and typed name; the name is bound.
RecordsetPtr openTaxonRows(const QString& table, const QString& columns, int32_t gyomuCode, long level, int32_t code,
                           const QString& name)
{
    RecordsetPtr rs;
    // A closed database gives a null recordset without marking the run; a query that cannot be
    // opened gives null too but marks the run failed. Callers have to test for null.
    if (!AppDb.SyukeiDb) return rs;
    // GROUP BY folds equal rows, so each combination of the wanted columns comes back once. Table
    // and column names go into the text as they are and must be the callers' fixed names.
    const QString sql = QStringLiteral("SELECT 業務コード, 目録階層コード, 種コード, 種名, %1 From %2 WHERE 業務コード=? AND "
                                       "目録階層コード=? AND 種コード=? AND 種名 = ? GROUP BY 業務コード, 目録階層コード, 種コード, 種名, %1")
                            .arg(columns, table);
    if (!OpenRecordsetDb(AppDb.SyukeiDb, table, rs, sql, true, kRsReadOnly,
                         {Value(gyomuCode), Value(static_cast<int32_t>(level)), Value(code), Value(name)})) {
        rs.reset();
        MarkSyuRunFailed();
    }
    return rs;
}

}  // namespace

// Each text look-up answers its own run-time error (a read that fails) with
// the error box, no tag, and an empty text; the sheet it serves goes on.
QString GetRyoKansatuNaiyo(int32_t gyomuCode, long level, int32_t code, const QString& name)
{
    RecordsetPtr rs;
    try {
        rs = openTaxonRows(QStringLiteral("T_両爬哺結果F"), QStringLiteral("観察内容確認, 観察内容状態"), gyomuCode, level, code,
                           name);
        if (!rs) return QString();
        QString text;
        for (; !rs->Eof(); rs->MoveNext())
            text += rs->Fields(QStringLiteral("観察内容確認")).StrOr() + u'-' + rs->Fields(QStringLiteral("観察内容状態")).StrOr() +
                    u',';
        CloseRecordset(rs);
        // Each row adds its own comma, so the last one is cut: pairs A, B and C, D give "A-B,C-D".
        if (text.endsWith(u',')) text.chop(1);
        return text;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString(), vbCritical, true, true);
        MarkSyuRunFailed();
        return QString();
    }
}

QString GetGyoSeikatuGata(int32_t gyomuCode, long level, int32_t code, const QString& name)
{
    RecordsetPtr rs;
    try {
        // The second table is asked when the first has no row for the taxon, has an empty form in
        // its first row or cannot be opened.
        for (const QString& table : {QStringLiteral("T_魚類結果"), QStringLiteral("T_調査地区外確認状況")}) {
            rs = openTaxonRows(table, QStringLiteral("魚類生活型コード, 魚類生活型"), gyomuCode, level, code, name);
            if (!rs) continue;
            const QString form = rs->Eof() ? QString() : rs->Fields(QStringLiteral("魚類生活型")).StrOr();
            CloseRecordset(rs);
            if (!form.isEmpty()) return form;
        }
        return QString();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString(), vbCritical, true, true);
        // The empty text lets the sheet carry on, but the mark makes RunSyuukeiHensyu return -1
        // once the current step ends.
        MarkSyuRunFailed();
        return QString();
    }
}

}  // namespace fendle
