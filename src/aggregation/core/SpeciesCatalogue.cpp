/*
 * Builds the species catalogue of the current project in T_業務別目録 from the result tables named in a
 * settings table. Syu_Mokuroku runs the step: it loads the taxon tables into memory, collects one
 * entry per distinct taxon, adds the taxa of previous surveys, fills in the ancestors, sorts, and
 * inserts the rows. The entries, the running count and the cached flags travel in a
 * MokBuildContext. The order matters: duplicates are recognised while an entry holds just its own
 * code, and the writer relies on the own level that the sort works out. The work runs in one
 * transaction, and a return before SyuCommit leaves it uncommitted.
 */
#include "aggregation/core/SpeciesCatalogue.h"

#include "aggregation/core/AggregationCommon.h"
#include "foundation/DbAccess.h"
#include "foundation/MasterCache.h"
#include "foundation/ProgressWindow.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"

#include <QElapsedTimer>

namespace fendle {

namespace {

// Codes above this number are looked up in the "_未掲載" tables by row(): 90000001 is searched there,
// 90000000 itself still among the listed taxa.
constexpr int32_t kUnlistedBase = 90000000;
// The running counts of the sort and the writing are shown at most this often:
// a person sees no difference, and a long catalogue is not slowed by repainting.
constexpr qint64 kProgressMs = 50;
const QString kTable = QStringLiteral("T_業務別目録");
const QString kSettings = QStringLiteral("集計業務別目録設定");
const QString kSpeciesCatalogueTag = QStringLiteral(" <Syu_Mokuroku>");

// The scientific-name column of a level's table.
QString scientificColumn(int level) { return level == 0 ? QStringLiteral("種小名") : MokLevelName(level); }

void showCount(QElapsedTimer& shown, const QString& text)
{
    // An invalid timer means nothing has been shown yet, so the first count appears at once.
    // Counts that come too early are dropped, not delayed, so the number on screen can lag behind
    // the real one.
    if (shown.isValid() && shown.elapsed() < kProgressMs) return;
    SetProgressMessage(text);
    shown.start();
}

// The level fills the upper 32 bits and the code the lower: level 1 with code 5 gives 4294967301.
// The cast to uint32_t stops a negative code from spreading its sign over the level.
int64_t speciesCatalogueTaxonKey(int level, int32_t code) { return (static_cast<int64_t>(level) << 32) | static_cast<uint32_t>(code); }

}  // namespace

int32_t ColumnLngNz(Recordset& rs, const QString& column)
{
    // A missing column, a null and an empty value all read as 0, so a caller cannot tell them
    // apart.
    const int i = rs.FieldIndex(column);
    if (i < 0) return 0;
    const Value v = rs.Fields(i).Value();
    return v.isNullOrEmpty() ? 0 : vb::CLng(v);
}

QString ColumnStrNz(Recordset& rs, const QString& column)
{
    const int i = rs.FieldIndex(column);
    return i < 0 ? QString() : rs.Fields(i).StrOr();
}

QString MokLevelName(int level)
{
    // These are more than labels: CatalogueTables::load builds table and column names from them,
    // and the index is the level number stored in 目録階層コード. Changing a text or its position changes
    // what is read.
    static const QString names[kMokLevels] = {QStringLiteral("種"), QStringLiteral("属"), QStringLiteral("亜科"),
                                              QStringLiteral("科"), QStringLiteral("目"), QStringLiteral("亜綱"),
                                              QStringLiteral("綱"), QStringLiteral("亜門"), QStringLiteral("門")};
    return level >= 0 && level < kMokLevels ? names[level] : QString();
}

bool CatalogueTables::load(QString* failedTable)
{
    for (int level = 0; level < kMokLevels; ++level) {
        const QString name = MokLevelName(level);
        // Level 1 reads 属 and 属_未掲載 with the code 属コード, the parent 亜科コード and the anchor 追加位置属コード.
        // The top level has nothing above it, so its own code stands in for both parent and
        // anchor.
        const QString codeCol = name + QStringLiteral("コード");
        const QString parentCol = level == kMokLevels - 1 ? codeCol : MokLevelName(level + 1) + QStringLiteral("コード");
        const QString anchorCol = level == kMokLevels - 1 ? codeCol : QStringLiteral("追加位置") + codeCol;
        for (const bool unlisted : {false, true}) {
            const QString table = unlisted ? name + QStringLiteral("_未掲載") : name;
            RecordsetPtr rs;
            if (!OpenRecordsetDb(AppDb.InputDb, table, rs, QStringLiteral("SELECT * FROM ") + table, true, kRsReadOnly)) {
                // The levels read before the failure stay filled, so the object is incomplete
                // after false.
                if (failedTable) *failedTable = table;
                return false;
            }
            auto& target = unlisted ? unlisted_[level] : listed_[level];
            // Clearing first lets load run again, but pointers handed out by earlier lookups are
            // then no longer valid.
            target.clear();
            target.reserve(static_cast<int>(rs->RecordCount()));
            for (; !rs->Eof(); rs->MoveNext()) {
                const int32_t code = ColumnLngNz(*rs, codeCol);
                if (target.contains(code)) continue;  // the first row of a code is the one found
                CatalogueTaxon t;
                t.parent = ColumnLngNz(*rs, parentCol);
                t.japanese = ColumnStrNz(*rs, name + QStringLiteral("和名"));
                t.scientific = ColumnStrNz(*rs, scientificColumn(level));
                if (unlisted) {
                    t.anchor = ColumnLngNz(*rs, anchorCol);
                    t.relative = ColumnLngNz(*rs, QStringLiteral("相対追加位置"));
                } else {
                    t.sortNo = ColumnLngNz(*rs, QStringLiteral("整列番号"));
                }
                // The array order has to match the column list in GetTaxonField, which reads these
                // texts by position.
                if (level == 0) {
                    const QString cols[5] = {QStringLiteral("学名"), QStringLiteral("種小名"), QStringLiteral("亜種小名"),
                                             QStringLiteral("変種小名"), QStringLiteral("品種小名")};
                    for (int i = 0; i < 5; ++i) t.species[static_cast<size_t>(i)] = ColumnStrNz(*rs, cols[i]);
                }
                target.insert(code, std::move(t));
            }
            CloseRecordset(rs);
        }
    }
    return true;
}

// The pointer leads into the hash itself, so it holds until the next load. A level outside the
// range gives null, as an unknown code does.
const CatalogueTaxon* CatalogueTables::listed(int level, int32_t code) const
{
    if (level < 0 || level >= kMokLevels) return nullptr;
    const auto it = listed_[static_cast<size_t>(level)].constFind(code);
    return it == listed_[static_cast<size_t>(level)].constEnd() ? nullptr : &it.value();
}

const CatalogueTaxon* CatalogueTables::unlisted(int level, int32_t code) const
{
    if (level < 0 || level >= kMokLevels) return nullptr;
    const auto it = unlisted_[static_cast<size_t>(level)].constFind(code);
    return it == unlisted_[static_cast<size_t>(level)].constEnd() ? nullptr : &it.value();
}

const CatalogueTaxon* CatalogueTables::row(int level, int32_t code) const
{
    return code > kUnlistedBase ? unlisted(level, code) : listed(level, code);
}

int FindCatalogTaxon(const CatalogueTables& t, int32_t code, int level) { return t.listed(level, code) ? 1 : 0; }

QString GetUnlistedTaxonName(const CatalogueTables& t, int32_t code, int level, int32_t& anchor, int32_t& relative)
{
    // When there is no row, anchor and relative keep the caller's values. A row without either
    // name also returns an empty text, so the caller sees it as not found.
    const CatalogueTaxon* row = t.unlisted(level, code);
    if (!row) return QString();
    anchor = row->anchor;
    relative = row->relative;
    return row->japanese.isEmpty() ? row->scientific : row->japanese;
}

QString GetTaxonJapaneseName(const CatalogueTables& t, int32_t code, int level)
{
    const CatalogueTaxon* row = t.row(level, code);
    return row ? row->japanese : QString();
}

QString GetTaxonField(const CatalogueTables& t, int32_t code, int level, const QString& field)
{
    const CatalogueTaxon* row = t.row(level, code);
    if (!row) return QString();
    // An empty field name asks for the level's own scientific column, which is 種小名 for a species.
    // The five named columns are filled for level 0 only and read as empty above it.
    if (field.isEmpty()) return row->scientific;
    static const QString cols[5] = {QStringLiteral("学名"), QStringLiteral("種小名"), QStringLiteral("亜種小名"),
                                    QStringLiteral("変種小名"), QStringLiteral("品種小名")};
    for (int i = 0; i < 5; ++i)
        if (field == cols[i]) return row->species[static_cast<size_t>(i)];
    return QString();
}

// ---- flags ----

bool IsTokuteiGairai(int32_t speciesCode)
{
    // The group's name doubles as a column of the master that marks the groups a species applies
    // to. A column name cannot be bound, so it is placed in the text, and a group without a name
    // ends here.
    const QString word = BunyaName(CurrentGyomu.分野コード);
    if (word.isEmpty()) return false;
    RecordsetPtr rs;
    // The master also lists the other alien categories for each group (生態系被害防止外来種 …);
    // only category 1 is a specified alien species.
    const QString master = QStringLiteral("SELECT 種コード FROM 外来種生物名マスタ WHERE 種コード=? AND 外来種区分コード=1 AND [") +
                           word + QStringLiteral("]=True AND 削除フラグ=False");
    // The user's own list is consulted only when the master could be opened and does not hold the
    // species. A master that cannot be opened gives false at once.
    if (OpenRecordset(QStringLiteral("外来種生物名マスタ"), rs, master, false, kRsReadOnly, {Value(speciesCode)})) {
        const bool found = !rs->Eof();
        CloseRecordset(rs);
        if (found) return true;
    } else {
        return false;
    }
    const QString own = QStringLiteral(
        "SELECT 種コード FROM 外来種_未掲載 WHERE 種コード=? AND 外来種区分コード= 1 AND 削除フラグ=False");
    if (!OpenRecordset(QStringLiteral("外来種_未掲載"), rs, own, false, kRsReadOnly, {Value(speciesCode)})) return false;
    const bool found = !rs->Eof();
    CloseRecordset(rs);
    return found;
}

bool IsJuyoSyu(int32_t project, int level, int32_t code)
{
    RecordsetPtr rs;
    // A list that cannot be opened counts as "not important". The level is part of the condition
    // because the code alone does not say which taxon table it belongs to.
    if (!OpenRecordset(QStringLiteral("T_重要種一覧表"), rs,
                       QStringLiteral("SELECT 種コード FROM T_重要種一覧表 WHERE 業務コード=? AND 目録階層コード=? AND 種コード=?"),
                       false, kRsReadOnly, {Value(project), Value(level), Value(code)}))
        return false;
    const bool found = !rs->Eof();
    CloseRecordset(rs);
    return found;
}

bool IsFirstConfirmed(int32_t project, int level, int32_t code)
{
    const bool dam = AppConfig.Systemflag == 1;
    const QString head = dam ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査");
    const QString data = dam ? QStringLiteral("T_前回調査データ_ダム湖") : QStringLiteral("T_前回調査データ");
    // The conditions on the data table drop the null rows that the LEFT JOIN makes for a survey
    // without data, so only real matches are left.
    const QString sql = QStringLiteral("SELECT %2.種コード FROM %1 LEFT JOIN %2 ON %1.カタログコード = %2.カタログコード "
                                       "WHERE %1.業務コード = ? AND %2.目録階層コード = ? AND %2.種コード = ?")
                            .arg(head, data);
    RecordsetPtr rs;
    // A failed open gives false, while an empty result gives true: a project without any previous
    // survey has all its taxa marked as confirmed for the first time.
    if (!OpenRecordset(head, rs, sql, false, kRsReadOnly, {Value(project), Value(level), Value(code)})) return false;
    const bool none = rs->Eof();
    CloseRecordset(rs);
    return none;
}

bool SpeciesFlagCache::tokuteiGairai(int32_t speciesCode)
{
    // A false that came from a failed open is kept as well, so the query is not tried again for
    // that species during the life of the cache.
    auto it = gairai_.constFind(speciesCode);
    if (it == gairai_.constEnd()) it = gairai_.insert(speciesCode, IsTokuteiGairai(speciesCode));
    return it.value();
}

bool SpeciesFlagCache::juyoSyu(int32_t project, int level, int32_t code)
{
    // one project per cache user; the key is the taxon
    const int64_t key = speciesCatalogueTaxonKey(level, code);
    auto it = juyo_.constFind(key);
    if (it == juyo_.constEnd()) it = juyo_.insert(key, IsJuyoSyu(project, level, code));
    return it.value();
}

bool SpeciesFlagCache::firstConfirmed(int32_t project, int level, int32_t code)
{
    // The project is not part of this key either, so a cache must not be carried over to another
    // project.
    const int64_t key = speciesCatalogueTaxonKey(level, code);
    auto it = first_.constFind(key);
    if (it == first_.constEnd()) it = first_.insert(key, IsFirstConfirmed(project, level, code));
    return it.value();
}

// ---- entering ----

bool IsNewMokEntry(const MokBuildList& list, int32_t code, const QString& typedName, int level)
{
    // A species is a duplicate by code alone, but above species level the typed name counts too:
    // genus code 12 typed as "A sp." and as "B sp." makes two entries. This must run before
    // ResolveMokHierarchy, after which a species entry also carries the code of its genus.
    for (const MokBuildEntry& e : list) {
        if (e.codes[static_cast<size_t>(level)] != code) continue;
        if (level == 0 || e.typedName == typedName) return false;
    }
    return true;
}

bool HasMokEntries(const MokBuildList& list) { return !list.empty(); }

void AddMokEntryValues(MokBuildContext& ctx, int32_t code, int level, const QString& typedName, bool thisSurvey)
{
    // 0 marks a level without a code, so it must not be entered as a taxon.
    if (code == 0) return;
    if (level < 0 || level >= kMokLevels) return;
    if (!IsNewMokEntry(ctx.entries, code, typedName, level)) return;
    const auto L = static_cast<size_t>(level);
    MokBuildEntry e;
    e.typedName = typedName;
    e.codes[L] = code;
    // Listed taxa win. Names, anchor and relative position are taken over here just for unlisted
    // ones; for a listed taxon the writer looks its names up again.
    if (FindCatalogTaxon(*ctx.tables, code, level) == 1) {
        ctx.catalogueTaxonFound = true;
    } else {
        int32_t anchor = 0;
        int32_t relative = 0;
        const QString name = GetUnlistedTaxonName(*ctx.tables, code, level, anchor, relative);
        // A typed name alone is not enough to enter a taxon. The return comes before the flags are
        // looked up and before the count goes up.
        if (name.isEmpty()) return;  // in neither table: not entered
        e.unlisted = true;
        e.names[L] = name;
        e.anchor[L] = anchor;
        e.relative[L] = relative;
    }
    // An entry above species level keeps the typed name in the species slot, which the writer uses
    // when typedName is empty.
    if (level > 0) e.names[0] = typedName;
    // The test on the level comes first, so the alien-species query is not run for genera and
    // higher taxa, whose codes are not species codes.
    e.tokuteiGairai = level == 0 && ctx.flags.tokuteiGairai(code);
    e.firstConfirmed = ctx.flags.firstConfirmed(ctx.project, level, code);
    e.juyoSyu = ctx.flags.juyoSyu(ctx.project, level, code);
    e.thisSurvey = thisSurvey;
    ctx.entries.push_back(std::move(e));
    ++ctx.progress;
    SetProgressMessage(QStringLiteral("業務別目録 入力処理中（") + QString::number(ctx.progress) + QStringLiteral("）件目"));
}

void AddMokEntry(Recordset& row, MokBuildContext& ctx, const QString& nameColumn, bool thisSurvey)
{
    const Value codeValue = row.Fields(QStringLiteral("種コード")).Value();
    // Rows without a taxon are passed over before the name and level are read, so those two may be
    // blank in them.
    if (codeValue.isNullOrEmpty()) return;
    const int32_t code = vb::CLng(codeValue);
    if (code == 0) return;
    // a row with a code must name its taxon and level
    const QString typed = vb::CStr(row.Fields(nameColumn).Value());
    // Despite its name, 種コード holds the code of whatever level this column gives: level 1 with code
    // 120 becomes codes[1] = 120.
    const int level = vb::CLng(row.Fields(QStringLiteral("目録階層コード")).Value());
    AddMokEntryValues(ctx, code, level, typed, thisSurvey);
}

void AddPreviousSurveyEntries(MokBuildContext& ctx)
{
    const bool dam = AppConfig.Systemflag == 1;
    const QString head = dam ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査");
    const QString data = dam ? QStringLiteral("T_前回調査データ_ダム湖") : QStringLiteral("T_前回調査データ");
    RecordsetPtr surveys;
    // Previous surveys are optional here: if either table cannot be opened, the catalogue is built
    // without them and no error is raised.
    if (!OpenRecordset(head, surveys, QStringLiteral("SELECT カタログコード FROM ") + head + QStringLiteral(" WHERE 業務コード = ?"),
                       true, kRsReadOnly, {Value(ctx.project)}))
        return;
    RecordsetPtr rows;
    if (!OpenRecordset(data, rows, QStringLiteral("SELECT * FROM ") + data, true, kRsReadOnly)) {
        CloseRecordset(surveys);
        return;
    }
    // data rows by catalogue, in stored order (the find-next order)
    QHash<int32_t, std::vector<long>> byCatalogue;
    // Catalogue codes 5, 7, 5 in stored order give 5 the positions 0 and 2, and 7 the position 1.
    // The data table is thus scanned once instead of once per survey.
    for (long pos = 0; !rows->Eof(); rows->MoveNext(), ++pos) byCatalogue[ColumnLngNz(*rows, QStringLiteral("カタログコード"))].push_back(pos);
    for (; !surveys->Eof(); surveys->MoveNext()) {
        const Value key = surveys->Fields(0).Value();
        if (key.isNullOrEmpty()) continue;
        const auto it = byCatalogue.constFind(vb::CLng(key));
        if (it == byCatalogue.constEnd()) continue;
        for (const long pos : it.value()) {
            // Move counts from the current row, so going back to the first row makes pos an
            // absolute position.
            rows->MoveFirst();
            rows->Move(pos);
            // AddMokEntryValues sets this flag for a listed taxon. It is put back so that it
            // speaks for the present survey's rows alone.
            const bool found = ctx.catalogueTaxonFound;
            AddMokEntry(*rows, ctx, QStringLiteral("種名"), false);
            ctx.catalogueTaxonFound = found;
        }
    }
    CloseRecordset(rows);
    CloseRecordset(surveys);
}

// ---- ancestry and order ----

int32_t GetAnchorSortNo(const CatalogueTables& t, int level, int32_t anchor)
{
    // An unlisted taxon takes the sort number of the listed taxon it is anchored to. -1 stands for
    // "no position" and is also the answer for an anchor that is not a listed taxon.
    if (anchor <= 0) return -1;
    const CatalogueTaxon* row = t.listed(level, anchor);
    return row ? row->sortNo : -1;
}

int32_t GetLevelSortNo(const CatalogueTables& t, int32_t code, int level, int32_t& parent, int32_t& anchor,
                       int32_t& relative)
{
    // A listed taxon leaves anchor and relative as they came in. A code found in neither table
    // returns -1 below and leaves the parent unchanged too.
    if (const CatalogueTaxon* row = t.listed(level, code)) {
        parent = row->parent;
        return row->sortNo;
    }
    const CatalogueTaxon* row = t.unlisted(level, code);
    if (!row) return -1;
    parent = row->parent;
    // Values already copied when the entry was made are kept; 0 means not set yet.
    if (anchor == 0) anchor = row->anchor;
    if (relative == 0) relative = row->relative;
    return GetAnchorSortNo(t, level, anchor);
}

void ResolveMokHierarchy(MokBuildList& list, const CatalogueTables& t)
{
    for (MokBuildEntry& e : list) {
        for (int L = 0; L < kMokLevels; ++L) {
            const auto l = static_cast<size_t>(L);
            // The parent is a reference to the next code up, so what this round finds is what the
            // next round looks up. Species 301 with parent 40 sets codes[1] to 40, and level 1
            // then searches genus 40. This needs the loop to run from 種 upwards. At the top the
            // reference is the entry's own code.
            int32_t& parent = L == kMokLevels - 1 ? e.codes[l] : e.codes[l + 1];
            e.sortNo[l] = GetLevelSortNo(t, e.codes[l], L, parent, e.anchor[l], e.relative[l]);
        }
    }
    SortMokEntries(list);
}

namespace {

// Both -1 (no position) and 0 (a blank 整列番号) count as having no sort key.
bool keyed(const MokBuildEntry& e, size_t L) { return e.sortNo[L] >= 1; }

// Whether x goes before y in the pass of level L.
bool goesBefore(const MokBuildEntry& x, const MokBuildEntry& y, int level)
{
    const auto L = static_cast<size_t>(level);
    // Sort number 50 with relative position 1 goes before 50 with 2, and both go before 51. This
    // holds whatever the parents are.
    if (keyed(x, L) && keyed(y, L))
        return x.sortNo[L] < y.sortNo[L] || (x.sortNo[L] == y.sortNo[L] && x.relative[L] < y.relative[L]);
    // An unlisted 門 is anchored to its own code, which is not a listed one, so it has no sort
    // number and is placed by code.
    if (level == kMokLevels - 1)
        return x.codes[L] < y.codes[L] || (x.codes[L] == y.codes[L] && x.relative[L] < y.relative[L]);
    const size_t P = L + 1;
    // Without two keys, entries are compared just when they share the same known position one
    // level up. Otherwise false leaves the pair as the earlier passes put it.
    if (x.sortNo[P] == -1 || x.sortNo[P] != y.sortNo[P] || x.relative[P] != y.relative[P]) return false;
    // The entry determined to the lower level goes first, so under one genus a species stands
    // before an entry known only as that genus.
    if (x.ownLevel < y.ownLevel) return true;
    if (x.ownLevel != y.ownLevel) return false;
    // passes 1-7 exchange equal relative positions; the species pass does not
    return level == 0 ? x.relative[L] < y.relative[L] : x.relative[L] == y.relative[L];
}

}  // namespace

void SortMokEntries(MokBuildList& list)
{
    // The loop runs from the top down and keeps overwriting, so ownLevel ends as the lowest level
    // that has a code. The writer depends on it.
    for (MokBuildEntry& e : list) {
        e.ownLevel = 0;
        for (int L = kMokLevels - 1; L >= 0; --L)
            if (e.codes[static_cast<size_t>(L)] >= 1) e.ownLevel = L;
    }
    const size_t n = list.size();
    // Going from 門 down to 種 lets each pass lean on the one before. The species pass comes last
    // and has the final say for entries with a species sort number.
    for (int L = kMokLevels - 1; L >= 0; --L) {
        const QString head = QStringLiteral("業務別目録集計 並べ替え中（") + MokLevelName(L) + QStringLiteral("）（");
        QElapsedTimer shown;
        // Keep this plain exchange loop. goesBefore can be true both ways for equal relative
        // positions and compares some pairs not at all, so it is no strict ordering and std::sort
        // must not be given it.
        for (size_t a = 0; a < n; ++a) {
            showCount(shown, head + QString::number(a) + QStringLiteral("）件目"));
            for (size_t b = a + 1; b < n; ++b)
                if (goesBefore(list[b], list[a], L)) std::swap(list[a], list[b]);
        }
    }
}

// ---- writing ----

int WriteGyomuMokuroku(const MokBuildList& list, const CatalogueTables& t, int32_t project, int group)
{
    // The caller treats 0 as "stop without commit" and so tests for an empty list before calling.
    if (list.empty()) return 0;
    SetProgressTitle(CurrentGyomu.業務名);
    SetProgressMessage(QStringLiteral("業務別目録　出力処理中･･･"));
    // Group 0 is no real group and is left out; an unknown group writes an empty short name.
    QString shortName;
    for (const BunyaMasterRecord& b : MasterCacheLists.分野マスタ)
        if (b.分野コード == group && b.分野コード != 0) shortName = b.分野名S;
    static const QString levelCols[kMokLevels] = {QString(), QStringLiteral("属名"), QStringLiteral("亜科名"),
                                                  QStringLiteral("科名"), QStringLiteral("目名"), QStringLiteral("亜綱名"),
                                                  QStringLiteral("綱名"), QStringLiteral("亜門名"), QStringLiteral("門名")};
    // The 34 placeholders are filled by position, so a column added or moved here needs the same
    // change in the emplace_back calls below.
    const QString sql = QStringLiteral(
        "INSERT INTO T_業務別目録 (業務コード, 分野コード, 門コード, 亜門コード, 綱コード, 亜綱コード, 目コード, 科コード, "
        "亜科コード, 属コード, 目録階層コード, 種コード, 分野名Ｓ, 門名, 亜門名, 綱名, 亜綱名, 目名, 科名, 亜科名, 属名, 種名, "
        "学名, 種小名, 亜種小名, 変種小名, 品種小名, 特定外来生物, 重要種, 未掲載フラグ, 初めて確認された種, 今回確認種, "
        "整列番号, 生物確認種コード) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?)");
    try {
        QElapsedTimer shown;
        int32_t n = 0;
        for (const MokBuildEntry& e : list) {
            std::array<QString, kMokLevels> names;  // 種名, 属名 … 門名
            for (int L = 1; L < kMokLevels; ++L)
                names[static_cast<size_t>(L)] = GetTaxonJapaneseName(t, e.codes[static_cast<size_t>(L)], L);
            // 種名 shows the name as the survey recorded it; the stored name steps in when none was
            // typed.
            names[0] = e.typedName;
            if (names[0].isEmpty() && !e.names[0].isEmpty()) names[0] = e.names[0];
            const auto own = static_cast<size_t>(e.ownLevel);
            // For an unlisted taxon the registered name replaces the one at its own level. For a
            // species that is the typed name; above it, this supplies the scientific name where
            // the Japanese one is blank.
            if (e.unlisted && !e.names[own].isEmpty()) names[own] = e.names[own];
            QString gakumei;
            QString shusho;
            if (e.ownLevel == 0) {
                gakumei = GetTaxonField(t, e.codes[0], 0, QStringLiteral("学名"));
                shusho = GetTaxonField(t, e.codes[0], 0, QStringLiteral("種小名"));
            } else {
                // A genus whose scientific name is "Carex" is written as "Carex sp.".
                shusho = GetTaxonField(t, e.codes[own], e.ownLevel, QString()) + QStringLiteral(" sp.");
            }
            // Above species level 学名 is still empty here, so both columns receive the same " sp."
            // text.
            if (gakumei.isEmpty()) gakumei = shusho;
            SqlParams p;
            p.reserve(34);
            p.emplace_back(Value(project));
            p.emplace_back(Value(group));
            // Codes run from 門 down to 属, and the names further on from 門 down to 種, matching the
            // column list; the species code is bound separately after the level.
            for (int L = kMokLevels - 1; L >= 1; --L) p.emplace_back(Value(e.codes[static_cast<size_t>(L)]));
            p.emplace_back(Value(e.ownLevel));
            p.emplace_back(Value(e.codes[0]));
            p.emplace_back(Value(shortName));
            for (int L = kMokLevels - 1; L >= 0; --L) p.emplace_back(TextOrNull(names[static_cast<size_t>(L)]));
            p.emplace_back(TextOrNull(gakumei));
            p.emplace_back(TextOrNull(shusho));
            for (const char* col : {"亜種小名", "変種小名", "品種小名"})
                p.emplace_back(TextOrNull(e.codes[0] == 0 ? QString() : GetTaxonField(t, e.codes[0], 0, QString::fromUtf8(col))));
            p.emplace_back(Value(e.tokuteiGairai));
            p.emplace_back(Value(e.juyoSyu));
            p.emplace_back(Value(e.unlisted));
            p.emplace_back(Value(e.firstConfirmed));
            p.emplace_back(Value(e.thisSurvey));
            // The sorted order survives in the table only through these numbers, which start at 1:
            // the third entry has n = 2 and gets 3 in both columns.
            p.emplace_back(Value(n + 1));
            p.emplace_back(Value(n + 1));
            AppDb.SyukeiDb->Execute(sql, p);
            SyukeiRun().SyukeiDataFound = true;
            showCount(shown, QStringLiteral("業務別目録 出力処理中（") + QString::number(n) + QStringLiteral("）件目"));
            ++n;
        }
    } catch (const VbError& e) {
        ShowSyuError(vbCritical, QStringLiteral("業務別目録"), QStringLiteral("処理終了します。"), &e.info());
        return -1;
    }
    // A cancel is noticed after the rows have been inserted. The 0 makes the caller return before
    // its commit.
    if (ProgressCancelled) return 0;
    SetProgressMessage(QStringLiteral("業務別目録 集計処理終了"));
    return 1;
}

// ---- the step ----

int Syu_Mokuroku(int32_t)
{
    // The project and group come from the global current project; the argument is not used.
    const int32_t project = CurrentGyomu.業務コード;
    const int group = CurrentGyomu.分野コード;
    SetProgressTitle(CurrentGyomu.業務名);
    SetProgressMessage(QStringLiteral("業務別目録　集計処理中･･･"));
    // Declared outside the try so that it spans every return below. Those for errors and cancels
    // leave without SyuCommit.
    WorkspaceTransaction tx(AppDb.DbWorkspace);
    // Kept outside the try for the catch, which shows it. It stays empty until the target table is
    // reached.
    QString errorTable;
    try {
        tx.require();
        // The base-map survey of the plant group has a settings column of its own, so the group's
        // name is not used for it.
        const bool baseMap = group == kBunyaPlant && CurrentGyomu.種別コード == kSyubetuKihonzu;
        const QString word = baseMap ? QStringLiteral("環境基図") : BunyaName(group);
        struct Source {
            QString table, setting, key, nameColumn;
        };
        std::vector<Source> sources;
        {
            RecordsetPtr rs;
            // A missing word or settings table gives an empty flag and the log line below. A
            // missing column raises an error in CheckedColumnName and goes to the catch instead.
            const QString flag = word.isEmpty() ? QString() : AppDb.InputDb->CanonicalTableName(kSettings).isEmpty()
                                                                   ? QString()
                                                                   : AppDb.InputDb->CheckedColumnName(kSettings, word);
            if (flag.isEmpty() ||
                !OpenRecordset(kSettings, rs, QStringLiteral("SELECT * FROM 集計業務別目録設定 WHERE [") + flag + QStringLiteral("]=True ORDER BY TableNo"),
                               true, kRsReadOnly)) {
                SyuError(QStringLiteral("[") + kSettings + QStringLiteral("]のOpenに失敗しました。") + kSpeciesCatalogueTag);
                return -1;
            }
            for (; !rs->Eof(); rs->MoveNext()) {
                Source s;
                s.table = vb::CStr(rs->Fields(QStringLiteral("結果テーブル名")).Value()).trimmed();
                s.setting = rs->Fields(QStringLiteral("設定テーブル名")).StrOr().trimmed();
                s.key = rs->Fields(QStringLiteral("接続フィールド名")).StrOr().trimmed();
                s.nameColumn = rs->Fields(QStringLiteral("種名フィールド名")).StrOr().trimmed();
                sources.push_back(s);
            }
            CloseRecordset(rs);
        }
        errorTable = kTable;
        if (!AppDb.SyukeiDb || AppDb.SyukeiDb->CanonicalTableName(kTable).isEmpty()) {
            SyuError(QStringLiteral("[T_業務別目録]のOpenに失敗しました。") + kSpeciesCatalogueTag);
            return -1;
        }
        // Old rows go even if no taxa are found later: the commit is then still reached, and the
        // project ends with an empty catalogue.
        AppDb.SyukeiDb->Execute(QStringLiteral("DELETE FROM T_業務別目録 WHERE 業務コード = ?"), {Value(project)});

        CatalogueTables tables;
        QString failed;
        if (!tables.load(&failed)) {
            SyuError(QStringLiteral("[") + failed + QStringLiteral("]のOpenに失敗しました。") + kSpeciesCatalogueTag);
            return -1;
        }
        MokBuildContext ctx;
        ctx.project = project;
        ctx.group = group;
        // The context points to the local tables, so it must not outlive this function.
        ctx.tables = &tables;
        for (const Source& s : sources) {
            // table and column names come from the settings: only names of the input database reach a statement
            const QString table = AppDb.InputDb->CanonicalTableName(s.table);
            if (table.isEmpty()) {
                SyuError(QStringLiteral("[") + s.table + QStringLiteral("]のOpenに失敗しました。") + kSpeciesCatalogueTag);
                return -1;
            }
            const QString nameColumn = AppDb.InputDb->CheckedColumnName(table, s.nameColumn);
            QString sql;
            // Without a setting table, the result table has to carry 業務コード itself. Otherwise the
            // project is found through the setting table, joined by the key column.
            if (s.setting.isEmpty()) {
                sql = QStringLiteral("SELECT * FROM [") + table + QStringLiteral("] WHERE 業務コード=?");
            } else {
                const QString setting = AppDb.InputDb->CheckedTableName(s.setting);
                const QString key = AppDb.InputDb->CheckedColumnName(table, s.key);
                // Called for its check alone: it raises an error when the setting table lacks the
                // key column that the join needs.
                AppDb.InputDb->CheckedColumnName(setting, key);
                // Selecting only the first table's columns keeps the setting table's columns from
                // clashing with them by name.
                sql = QStringLiteral("SELECT [%1].* FROM [%1] INNER JOIN [%2] ON ([%1].[%3]=[%2].[%3]) WHERE [%2].業務コード=?")
                          .arg(table, setting, key);
            }
            RecordsetPtr rs;
            if (!OpenRecordset(table, rs, sql, true, kRsReadOnly, {Value(project)})) {
                SyuError(QStringLiteral("[") + s.table + QStringLiteral("]のOpenに失敗しました。") + kSpeciesCatalogueTag);
                return -1;
            }
            for (; !rs->Eof(); rs->MoveNext()) {
                AddMokEntry(*rs, ctx, nameColumn, true);
                // Set for any row read, even one whose code is blank and makes no entry.
                SyukeiRun().SyukeiDataFound = true;
            }
            CloseRecordset(rs);
            // Asked once per source table, so a cancel takes effect when the current table has
            // been read.
            if (ProgressCancelled) return 0;
        }
        // A list of user-registered taxa alone is written as well.
        if (HasMokEntries(ctx.entries)) {
            // Previous surveys come second because the first entry of a taxon is the one kept: a
            // taxon found in both keeps its "this survey" mark.
            AddPreviousSurveyEntries(ctx);
            // Runs after the last entry has been added, as the duplicate test no longer holds once
            // ancestor codes are filled in.
            ResolveMokHierarchy(ctx.entries, tables);
            const int r = WriteGyomuMokuroku(ctx.entries, tables, project, group);
            if (r <= 0) return r;
        }
        if (!SyuCommit(tx)) return -1;
        SetProgressMessage(QStringLiteral("業務別目録 集計処理終了"));
        return 1;
    } catch (const VbError& e) {
        ShowSyuError(vbCritical, errorTable, QStringLiteral("処理終了します。"), &e.info());
        return -1;
    }
}

}  // namespace fendle
