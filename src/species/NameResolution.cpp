/*
 * Looks species names up in the official and the unlisted catalog tables and turns the hits into a
 * finding class and, where the match allows it, a catalog code. RunNameCheck takes the distinct
 * names through the lookup entries in ascending order; MatchCatalogEntry adds one digit per entry
 * to the pattern, and classify reads the finished pattern to pick a kind. Entries are read from
 * the databases on first use and stay in index_ until Reset, so matching, the species pair test
 * and code resolution share one reading.
 */
#include "species/NameResolution.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"

namespace fendle {

namespace {

std::function<bool(const ErrCheckRow&)>& classifyHook()
{
    static std::function<bool(const ErrCheckRow&)> hook;
    return hook;
}

// Entry numbers are 1-based and fix both the digit position in a pattern and the rules in
// classify, so reordering entries changes how names are judged. Entries 1 to 6 are official
// species fields, 7 to 12 the same fields of the unlisted table.
std::array<CatalogLookupEntry, kCatalogLookupCount> buildTable()
{
    std::array<CatalogLookupEntry, kCatalogLookupCount> t;
    auto set = [&](int k, const QString& table, const QString& nameField, const QString& codeField, int level,
                   bool unlisted, const QString& canonical) {
        t[static_cast<size_t>(k - 1)] = CatalogLookupEntry{table, nameField, codeField, level, unlisted, canonical};
    };
    const QStringList speciesFields = {QStringLiteral("種和名"), QStringLiteral("種小名"), QStringLiteral("学名"),
                                       QStringLiteral("亜種小名"), QStringLiteral("変種小名"), QStringLiteral("品種小名")};
    for (int i = 0; i < 6; ++i) {
        set(1 + i, QStringLiteral("種"), speciesFields[i], QStringLiteral("種コード"), 0, false, QString());
        set(7 + i, QStringLiteral("種_未掲載"), speciesFields[i], QStringLiteral("種コード"), 0, true,
            QStringLiteral("正規種コード"));
    }
    set(13, QStringLiteral("異名"), QStringLiteral("異名和名"), QStringLiteral("種コード"), 0, false, QString());
    set(14, QStringLiteral("異名_未掲載"), QStringLiteral("異名和名"), QStringLiteral("種コード"), 0, true, QString());
    // From entry 15 on: per level official name, official 和名, unlisted name, unlisted 和名.
    const QStringList ranks = {QStringLiteral("属"), QStringLiteral("亜科"), QStringLiteral("科"), QStringLiteral("目"),
                               QStringLiteral("亜綱"), QStringLiteral("綱"), QStringLiteral("亜門"), QStringLiteral("門")};
    int k = 15;
    // Four entries per rank: 属 fills 15 to 18 with level 1, 亜科 19 to 22 with level 2, and 門 ends
    // at 43 to 46 with level 8.
    for (int i = 0; i < ranks.size(); ++i) {
        const QString& r = ranks[i];
        const QString code = r + QStringLiteral("コード");
        const QString unl = r + QStringLiteral("_未掲載");
        const QString canon = QStringLiteral("正規") + r + QStringLiteral("コード");
        set(k++, r, r, code, i + 1, false, QString());
        set(k++, r, r + QStringLiteral("和名"), code, i + 1, false, QString());
        set(k++, unl, r, code, i + 1, true, canon);
        set(k++, unl, r + QStringLiteral("和名"), code, i + 1, true, canon);
    }
    return t;
}

// Entries 4 to 6 and 10 to 12 use these fields. RunNameCheck gives them a 0 without loading them,
// which keeps the other digits in place.
bool neverSearched(const QString& field)
{
    return field == QStringLiteral("亜種小名") || field == QStringLiteral("変種小名") || field == QStringLiteral("品種小名");
}

QString q(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

// The row filter of an entry.
QString nameResolutionRowFilter(const CatalogLookupEntry& e)
{
    // Leaves out unlisted rows that already carry a nonzero canonical code. The unlisted synonym
    // entry has no such field and is filtered by the deletion flag, like the official tables.
    if (!e.canonicalField.isEmpty())
        return QStringLiteral("(%1 = 0 Or %1 Is Null)").arg(q(e.canonicalField));
    return QStringLiteral("%1 = False").arg(q(QStringLiteral("削除フラグ")));
}

bool isSynonymTable(const QString& table)
{
    return table == QStringLiteral("異名") || table == QStringLiteral("異名_未掲載");
}

}  // namespace

const std::array<CatalogLookupEntry, kCatalogLookupCount>& CatalogLookupTable()
{
    static const auto table = buildTable();
    return table;
}

QString NameMatchKey(const QString& name)
{
    // The catalog and survey text columns compare as stored (binary): case,
    // width and blanks all count. The index test pins this to the engine.
    return name;
}

QString StripRankSuffix(const QString& name, QString& suffix)
{
    for (const QString& s : {QStringLiteral(" sp."), QStringLiteral("属")}) {
        // The strict size test leaves a name that consists of the suffix alone whole. "Carex sp."
        // gives "Carex" with " sp." in suffix.
        if (name.size() > s.size() && name.endsWith(s)) {
            suffix = s;
            return name.left(name.size() - s.size());
        }
    }
    suffix.clear();
    return name;
}

bool IsWameiField(int k)
{
    if (k < 1 || k > kCatalogLookupCount) return false;
    return CatalogLookupTable()[static_cast<size_t>(k - 1)].nameField.endsWith(QStringLiteral("和名"));
}

int PatternDigit(const QString& pattern, int k)
{
    // Digits are prepended, so entry 1 is the last character: with 46 entries it sits at index 45
    // and entry 46 at index 0.
    if (pattern.size() != kCatalogLookupCount || k < 1 || k > kCatalogLookupCount) return -1;
    const QChar c = pattern.at(kCatalogLookupCount - k);
    return c.isDigit() ? c.digitValue() : -1;
}

int ClassOfKind(int kind)
{
    // Kinds 1, 3 and 5 from classify fall to the default and count as errors.
    switch (kind) {
    case 0: return kErrNone;
    case 2: case 6: case 7: return kErrWarning;
    default: return kErrError;
    }
}

NameCheckContext CurrentNameCheckContext(bool literature)
{
    NameCheckContext c;
    // Project and group fall back separately, so they can come from different sources when just
    // one survey code is set.
    c.project = SurveyContext.業務コード != 0 ? SurveyContext.業務コード : CurrentGyomu.業務コード;
    c.group = SurveyContext.分野コード != 0 ? SurveyContext.分野コード : CurrentGyomu.分野コード;
    c.kind = CurrentGyomu.種別コード;
    c.dam = AppConfig.Systemflag == 1;
    c.literature = literature;
    return c;
}

// ---- NameResolver ----

NameResolver::NameResolver(const NameCheckContext& context) : ctx_(context) {}

void NameResolver::Reset()
{
    for (EntryIndex& e : index_) e = EntryIndex();
}

bool NameResolver::LoadEntry(int k)
{
    EntryIndex& idx = index_[static_cast<size_t>(k - 1)];
    if (idx.loaded) return idx.ok;
    // Set before the attempt: a failed load is remembered through ok and is not retried, nor its
    // message repeated, until Reset.
    idx.loaded = true;
    const CatalogLookupEntry& e = CatalogLookupTable()[static_cast<size_t>(k - 1)];
    // The project's group column; plankton is a group of the dam edition only.
    QString groupColumn;
    if (!isSynonymTable(e.table) && ctx_.group >= 1 && ctx_.group <= 7 && (ctx_.group != 7 || ctx_.dam))
        groupColumn = BunyaNames()[static_cast<size_t>(ctx_.group)];
    // Official tables from the catalog database, the user's from the input database.
    Database* db = e.unlisted ? AppDb.InputDb.get() : AppDb.MokurokuDb.get();
    if (db == nullptr) {
        ShowErrorMessage(QStringLiteral("目録データベースが開かれていません。"));
        return false;
    }
    QString sql = QStringLiteral("SELECT %1 AS FldName, %2 AS FldCode").arg(q(e.nameField), q(e.codeField));
    // The literal False keeps a third column in the result, since the loop below reads fields by
    // position.
    sql += groupColumn.isEmpty() ? QStringLiteral(", False AS FldGroup") : QStringLiteral(", %1 AS FldGroup").arg(q(groupColumn));
    sql += QStringLiteral(" FROM %1 WHERE %2 And %3 Is Not Null").arg(q(e.table), nameResolutionRowFilter(e), q(e.nameField));
    RecordsetPtr rs;
    if (!OpenRecordsetDb(db, e.table, rs, sql, false, kRsReadOnly)) return false;
    try {
        idx.records.reserve(static_cast<size_t>(rs->RecordCount()));
        for (; !rs->Eof(); rs->MoveNext()) {
            CatalogRecord r;
            r.name = rs->Fields(0).StrOr();
            r.code = rs->Fields(1).LngOr(0);
            r.inGroup = rs->Fields(2).BoolOr(false);
            // The size before the push is the position the record is about to take. Positions stay
            // valid while the vector grows, where pointers might not.
            idx.byKey[NameMatchKey(r.name)].push_back(static_cast<int>(idx.records.size()));
            idx.records.push_back(std::move(r));
        }
    } catch (const VbError& err) {
        ShowErrorMessage(err.info(), QString());
        idx.records.clear();
        idx.byKey.clear();
        CloseRecordset(rs);
        return false;
    }
    CloseRecordset(rs);
    idx.ok = true;
    return true;
}

const std::vector<int>* NameResolver::find(int k, const QString& name)
{
    // An entry not yet loaded looks the same here as a name without a hit, so callers run
    // LoadEntry first.
    const EntryIndex& idx = index_[static_cast<size_t>(k - 1)];
    const auto it = idx.byKey.constFind(NameMatchKey(name));
    return it == idx.byKey.constEnd() ? nullptr : &it.value();
}

// Prepends one digit to each row's pattern: 0 for no hit, 1 for a single accepted hit, 2 for
// several, 9 for a single hit that fails the group test. Calls must take the entries in ascending
// order on patterns that began empty, or PatternDigit reads the wrong entry.
void NameResolver::MatchCatalogEntry(int k, bool checkGroup, std::vector<ErrCheckRow>& rows)
{
    const CatalogLookupEntry& e = CatalogLookupTable()[static_cast<size_t>(k - 1)];
    if (!LoadEntry(k)) {
        // An entry that cannot be loaded still takes its place as 0, or the pattern would come out
        // short and classify would refuse it.
        for (ErrCheckRow& r : rows) r.pattern.prepend(QLatin1Char('0'));
        return;
    }
    const EntryIndex& idx = index_[static_cast<size_t>(k - 1)];
    const bool synonym = isSynonymTable(e.table);
    for (ErrCheckRow& r : rows) {
        const std::vector<int>* hits = find(k, r.name);
        if (hits == nullptr) {
            QString suffix;
            const QString stripped = StripRankSuffix(r.name, suffix);
            // A stripped " sp." is tried in whichever entry is being matched, a stripped 属 only
            // where the name field contains 属, which is entries 15 to 18.
            if (suffix == QLatin1String(" sp.") || (suffix == QStringLiteral("属") && e.nameField.contains(QStringLiteral("属"))))
                hits = find(k, stripped);
        }
        QChar digit = QLatin1Char('0');
        if (hits != nullptr && !hits->empty()) {
            // Several hits are ambiguous before the group is looked at, so 2 wins over 9.
            if (hits->size() > 1) digit = QLatin1Char('2');
            else if (synonym || !checkGroup || IsInGroupList(idx.records[static_cast<size_t>(hits->front())]))
                digit = QLatin1Char('1');
            else digit = QLatin1Char('9');
        }
        r.pattern.prepend(digit);
    }
}

// Of the pairs formed by the hits in entries 1 and 3, exactly one may share a species code. The
// name is looked up unstripped, so one that matched only after losing " sp." fails here.
bool NameResolver::IsGakumeiWameiSpecies(const QString& name)
{
    if (!LoadEntry(1) || !LoadEntry(3)) return false;
    const std::vector<int>* byWamei = find(1, name);
    const std::vector<int>* byGakumei = find(3, name);
    if (byWamei == nullptr || byGakumei == nullptr) return false;
    int count = 0;
    const EntryIndex& w = index_[0];
    const EntryIndex& g = index_[2];
    for (int i : *byWamei)
        for (int j : *byGakumei)
            if (w.records[static_cast<size_t>(i)].code == g.records[static_cast<size_t>(j)].code) ++count;
    return count == 1;
}

// Takes the first hit; classify passes entries whose digit is 1 or 9, which have just one.
bool NameResolver::ResolveRowCodes(ErrCheckRow& row, int k)
{
    if (!LoadEntry(k)) return false;
    const EntryIndex& idx = index_[static_cast<size_t>(k - 1)];
    const CatalogLookupEntry& e = CatalogLookupTable()[static_cast<size_t>(k - 1)];
    if (const std::vector<int>* hits = find(k, row.name); hits != nullptr && !hits->empty()) {
        const CatalogRecord& r = idx.records[static_cast<size_t>(hits->front())];
        row.code = r.code;
        row.level = e.level;
        row.name = r.name;
        return true;
    }
    QString suffix;
    const QString stripped = StripRankSuffix(row.name, suffix);
    if (suffix.isEmpty()) return false;
    if (const std::vector<int>* hits = find(k, stripped); hits != nullptr && !hits->empty()) {
        const CatalogRecord& r = idx.records[static_cast<size_t>(hits->front())];
        row.code = r.code;
        row.level = e.level;
        // The suffix goes back on: "Carex sp." found as "Carex" in entry 15 gets that record's
        // code, level 1 and the name "Carex sp." again.
        row.name = r.name + suffix;
        return true;
    }
    return false;
}

int NameResolver::ClassifyRow(ErrCheckRow& row, bool writeCodes) { return classify(row, writeCodes, nullptr); }

// Returns the kind, or -1 with a message when the hook refuses the row or the pattern is
// malformed; errClass is then unchanged. resolved, if given, tells whether code, level and name
// were written.
int NameResolver::classify(ErrCheckRow& row, bool writeCodes, bool* resolved)
{
    if (resolved) *resolved = false;
    if (classifyHook() && !classifyHook()(row)) {
        ShowErrorMessage(QStringLiteral("<ClassifyRow> ") + row.name);
        return -1;
    }
    if (row.pattern.size() != kCatalogLookupCount) {
        ShowErrorMessage(QStringLiteral("<ClassifyRow> 照合結果が不正です: ") + row.name);
        return -1;
    }
    int n = 0, s = 0, k = 0;
    bool hasTwo = false, hasNine = false;
    for (int e = 1; e <= kCatalogLookupCount; ++e) {
        const int d = PatternDigit(row.pattern, e);
        if (d < 0) {
            ShowErrorMessage(QStringLiteral("<ClassifyRow> 照合結果が不正です: ") + row.name);
            return -1;
        }
        if (d == 0) continue;
        ++n;
        s += d;
        if (k == 0) k = e;
        hasTwo = hasTwo || d == 2;
        hasNine = hasNine || d == 9;
    }
    int kind = 1;
    int resolveWith = 0;
    // Nonzero digits are at least 1, so the sum equals the count exactly when all hits are 1. A 1
    // and a 9 give 10 against 2 and go on to the branches below.
    if (s == n) {
        if (n == 0) {
            kind = 1;
        } else if (n == 1) {
            // A single hit in 種和名, official or unlisted, is no finding. Another species field or a
            // synonym gives a warning but still yields the code.
            if (k == 1 || k == 7) {
                kind = 0;
                resolveWith = k;
            } else if (k <= 14) {
                kind = 2;
                resolveWith = k;
            } else {
                QString suffix;
                StripRankSuffix(row.name, suffix);
                // A bare rank name found outside a 和名 field is an error, while a suffix makes it
                // acceptable: "Carex" hitting only entry 15 gives kind 5, "Carex sp." kind 0.
                if (!IsWameiField(k) && suffix.isEmpty()) {
                    kind = 5;
                } else {
                    kind = 0;
                    resolveWith = k;
                }
            }
        } else if (n == 2 && PatternDigit(row.pattern, 1) == 1 && PatternDigit(row.pattern, 3) == 1 &&
                   IsGakumeiWameiSpecies(row.name)) {
            kind = 0;
            resolveWith = 1;
        } else {
            kind = 3;
        }
    } else if (hasTwo) {
        kind = 3;
    } else if (hasNine) {
        // k is the lowest entry with a hit. Up to 14 the row can still take its code as kind 6;
        // from 15 on kind 7 writes none.
        if (k <= 14) {
            kind = 6;
            resolveWith = k;
        } else {
            kind = 7;
        }
    }
    row.errClass = ClassOfKind(kind);
    if (writeCodes && resolveWith > 0) {
        const bool found = ResolveRowCodes(row, resolveWith);
        if (resolved) *resolved = found;
    }
    return kind;
}

bool NameResolver::RunNameCheck(std::vector<ErrCheckRow>& rows, NameCheckProgress* progress, bool writeCodes)
{
    // Matching and classification depend on the name alone: each distinct
    // name is matched and classified once, and its rows share the outcome.
    std::vector<ErrCheckRow> names;
    // Rows named A, B, A give names {A, B} and nameOf {0, 1, 0}.
    std::vector<int> nameOf(rows.size());
    {
        QHash<QString, int> byName;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto it = byName.constFind(rows[i].name);
            if (it != byName.constEnd()) {
                nameOf[i] = it.value();
                continue;
            }
            ErrCheckRow n;
            n.name = rows[i].name;
            byName.insert(n.name, static_cast<int>(names.size()));
            nameOf[i] = static_cast<int>(names.size());
            names.push_back(std::move(n));
        }
    }
    Reset();
    if (progress) {
        progress->SetMaximum(kCatalogLookupCount);
        progress->SetValue(0);
    }
    for (int k = 1; k <= kCatalogLookupCount; ++k) {
        const CatalogLookupEntry& e = CatalogLookupTable()[static_cast<size_t>(k - 1)];
        if (neverSearched(e.nameField)) {
            for (ErrCheckRow& r : names) r.pattern.prepend(QLatin1Char('0'));
        } else {
            if (progress) progress->SetLabel(e.table + QStringLiteral("テーブル処理中・・・"));
            MatchCatalogEntry(k, true, names);
        }
        if (progress) progress->SetValue(k);
    }
    if (progress) {
        progress->SetValue(0);
        progress->SetMaximum(static_cast<int>(rows.size()));
    }
    // A name is classified when its first row comes, so a failure stops the
    // pass at that row; the rows change only once every name is classified.
    std::vector<int> kindOf(names.size(), -2);
    std::vector<bool> resolvedOf(names.size(), false);
    int done = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (progress) progress->SetLabel(QStringLiteral("種名『") + rows[i].name + QStringLiteral("』処理中・・・"));
        const size_t n = static_cast<size_t>(nameOf[i]);
        // -2 means not classified yet, as distinct from the -1 of a failure; a repeated name
        // reuses the stored kind.
        if (kindOf[n] == -2) {
            bool resolved = false;
            kindOf[n] = classify(names[n], writeCodes, &resolved);
            resolvedOf[n] = resolved;
        }
        if (kindOf[n] < 0) return false;
        if (progress) progress->SetValue(++done);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        ErrCheckRow& r = rows[i];
        const size_t n = static_cast<size_t>(nameOf[i]);
        const ErrCheckRow& outcome = names[n];
        r.pattern = outcome.pattern;
        r.errClass = outcome.errClass;
        // Without a resolved code the row keeps its code, level and name, while pattern and class
        // are replaced in either case.
        if (resolvedOf[n]) {
            r.code = outcome.code;
            r.level = outcome.level;
            r.name = outcome.name;
        }
    }
    return true;
}

// The hook runs ahead of the pattern checks, once per distinct name in RunNameCheck. Returning
// false makes classify fail with -1; an empty function switches the hook off.
void SetClassifyHookForTest(std::function<bool(const ErrCheckRow&)> hook) { classifyHook() = std::move(hook); }

}  // namespace fendle
