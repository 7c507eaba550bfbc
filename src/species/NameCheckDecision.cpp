/*
 * Turns one finding of the species-name check into a list of choices and writes the surveyor's
 * pick back to the data. FillChoices resets the shared DecisionState, fills it from
 * BuildCandidates or GetSynonymDetail, and stores a number on each list item. DecideRow later
 * reads that number with the same state, so the choices must have been filled for the same row
 * first. It builds an ErrDecision, then runs ApplyDecisionToData and MarkResultHandled in one
 * transaction. The row in memory and the window change after the commit, so a failure leaves both
 * as they were.
 */
#include "species/NameCheckDecision.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/ui/SpreadGrid.h"
#include "species/CatalogRanks.h"
#include "species/RenameClashes.h"
#include "species/NameCheckWindow.h"
#include "species/NameCheckExplain.h"
#include "species/NameResolution.h"
#include "species/SpeciesRename.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace fendle {

namespace {

// For table and column names alone; values go into the SQL as ? parameters.
QString br(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }
Value nameCheckDecisionLng(int32_t v) { return Value(static_cast<int>(v)); }

// The input database holds the user's own taxa as well as the survey data and findings, which is
// why the write functions below ask for dbOf(true). A database that is not open is thrown as an
// error, so callers can use the reference without a null test.
Database& dbOf(bool unlisted)
{
    Database* db = unlisted ? AppDb.InputDb.get() : AppDb.MokurokuDb.get();
    if (!db) throw DbError(3024, QStringLiteral("データベースが開かれていません。"));
    return *db;
}

// Gives false for a missing table as well as a missing column, so callers can use it to leave out
// optional parts of a query without handling an error.
bool hasColumn(Database& db, const QString& table, const QString& column)
{
    const auto def = db.TableDefinition(table);
    return def && def->field(column);
}

// k counts from 1 while the table counts from 0: entry 1 is element 0. Callers keep k within 1 to
// kCatalogLookupCount, since 0 would wrap to a huge index in the unsigned cast.
const CatalogLookupEntry& entryOf(int k) { return CatalogLookupTable()[static_cast<size_t>(k - 1)]; }

// Rows of an entry's table that count: the user's taxa not mapped onto an
// official one, or not withdrawn when the table has no mapping.
QString rowFilter(Database& db, const CatalogLookupEntry& e)
{
    // A condition that holds for every row lets callers append the result after AND without asking
    // whether there is a filter.
    if (!e.unlisted) return QStringLiteral("1 = 1");
    if (!e.canonicalField.isEmpty())
        return QStringLiteral("(%1 Is Null Or %1 = 0)").arg(br(e.canonicalField));
    if (hasColumn(db, e.table, QStringLiteral("削除フラグ"))) return QStringLiteral("[削除フラグ] = False");
    return QStringLiteral("1 = 1");
}

// Looks in the catalog's 種 first and in the user's 種_未掲載 second, so the catalog's name wins when
// both hold the code. A code found in neither gives an empty string, and FillChoices then offers
// no replacement for a kind 2 finding.
QString speciesWamei(int32_t code)
{
    for (bool unlisted : {false, true}) {
        Database& db = dbOf(unlisted);
        auto rs = db.OpenRecordset(QStringLiteral("SELECT [種和名] FROM [%1] WHERE [種コード] = ?")
                                       .arg(unlisted ? QStringLiteral("種_未掲載") : QStringLiteral("種")),
                                   kRsReadOnly, {nameCheckDecisionLng(code)});
        if (!rs->Eof()) return rs->Fields(0).StrOr();
    }
    return QString();
}

// Searches from the last entry down, so with the digit at entries 2 and 5 the result is 5. The 0
// for no match lies outside the entry range, and callers must test for it before entryOf.
int nameCheckDecisionHighestEntryWith(const QString& pattern, int d)
{
    for (int k = kCatalogLookupCount; k >= 1; --k)
        if (PatternDigit(pattern, k) == d) return k;
    return 0;
}

}  // namespace

// One state for the whole program, created at the first call. FillChoices overwrites it and
// DecideRow reads it, so filling the choices for another row discards what the earlier row's item
// numbers referred to.
DecisionState& CurrentDecisionState()
{
    static DecisionState state;
    return state;
}

// Collects every species code the synonym entry k holds for the row's name. A k below 1 means the
// highest entry whose pattern digit is 1. No matching row still gives true, with codes empty and
// the third text blank; false means there was no entry to read or the database failed.
bool GetSynonymDetail(const ErrCheckRow& row, int k, SynonymDetail& detail)
{
    if (k < 1) k = nameCheckDecisionHighestEntryWith(row.pattern, 1);
    detail = SynonymDetail();
    if (k < 1) return false;
    for (int i = 1; i <= 3; ++i) detail.entries[i] = k;
    const CatalogLookupEntry& e = entryOf(k);
    detail.texts = {EntryKindWord(k), e.nameField, QString()};
    try {
        Database& db = dbOf(e.unlisted);
        auto rs = db.OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4")
                                       .arg(br(e.codeField), br(e.table), br(e.nameField), rowFilter(db, e)),
                                   kRsReadOnly, {Value(row.name)});
        for (; !rs->Eof(); rs->MoveNext()) detail.codes.push_back(rs->Fields(0).LngOr(0));
        rs->Close();
        // Texts are laid out in threes, and the Japanese name of the i-th species is the last of
        // its group: index 2 for the first code, 5 for the second, 8 for the third. The list is
        // padded first so that the index exists. BuildCandidates reads the names back with the
        // same 3 * i - 1.
        for (size_t i = 1; i <= detail.codes.size(); ++i) {
            while (detail.texts.size() < static_cast<int>(3 * i)) detail.texts << QString();
            detail.texts[static_cast<int>(3 * i - 1)] = speciesWamei(detail.codes[i - 1]);
        }
    } catch (const VbError& err) {
        ShowErrorMessage(err.info(), QStringLiteral("<GetSynonymDetail>"));
        return false;
    }
    return true;
}

// Gives a label for the taxon that has this code at this rank: its Japanese name, otherwise its
// other name, otherwise the label of the rank above. depth is the level number of rank, so depth +
// 1 names the rank above. The result is empty when the rank is blank, either of its two tables is
// missing, the code is unknown, or an error was shown.
QString GetParentTaxonText(const QString& rank, int32_t code, int depth)
{
    if (rank.isEmpty()) return QString();
    try {
        const QString unlisted = rank + QStringLiteral("_未掲載");
        if (!dbOf(false).TableExists(rank) || !dbOf(true).TableExists(unlisted)) return QString();
        const QString q = GetLevelName(depth + 1);
        const QString qCode = q.isEmpty() ? QString() : q + QStringLiteral("コード");
        // The catalog is asked first, and the user's table when the catalog has no such row. A row
        // found ends the search even if it is nameless, so from there the climb follows that row's
        // own parent code.
        for (bool u : {false, true}) {
            Database& db = dbOf(u);
            const QString table = u ? unlisted : rank;
            QString sql = QStringLiteral("SELECT %1, %2%3 FROM %4 WHERE %5 = ?")
                              .arg(br(rank + QStringLiteral("和名")), br(rank),
                                   qCode.isEmpty() ? QString() : QStringLiteral(", ") + br(qCode), br(table),
                                   br(rank + QStringLiteral("コード")));
            // A user's taxon mapped onto an official one is skipped here too, in line with
            // rowFilter.
            if (u) sql += QStringLiteral(" AND (%1 Is Null Or %1 = 0)").arg(br(QStringLiteral("正規") + rank + QStringLiteral("コード")));
            auto rs = db.OpenRecordset(sql, kRsReadOnly, {nameCheckDecisionLng(code)});
            if (rs->Eof()) continue;
            const QString wamei = rs->Fields(0).StrOr();
            const QString name = rs->Fields(1).StrOr();
            if (!wamei.isEmpty()) return wamei + QStringLiteral(" （") + rank + QStringLiteral("和名）");
            if (!name.isEmpty()) return name + QStringLiteral(" （") + rank + QStringLiteral("）");
            // No name at this rank: the rank above, at most down to depth 7.
            if (depth < 7 && !qCode.isEmpty()) return GetParentTaxonText(q, rs->Fields(2).LngOr(0), depth + 1);
            return QString();
        }
    } catch (const VbError& err) {
        ShowErrorMessage(err.info(), QStringLiteral("<GetParentTaxonText>"));
    }
    return QString();
}

// Lists the catalog rows the finding could stand for, from the highest entry down. FillChoices
// numbers its items by position in this list, so the order must not change between filling and
// deciding. On false, out may hold the candidates gathered before the failure.
bool BuildCandidates(const ErrCheckRow& row, const NameCheckContext& context, std::vector<ErrCandidate>& out)
{
    out.clear();
    const QString groupColumn = context.group >= 1 && context.group <= 7 ? BunyaNames()[static_cast<size_t>(context.group)] : QString();
    try {
        for (int k = kCatalogLookupCount; k >= 1; --k) {
            if (PatternDigit(row.pattern, k) <= 0) continue;
            const CatalogLookupEntry& e = entryOf(k);
            // A synonym table leads to species by code, so one name with three species codes
            // becomes three candidates, each with its own Japanese name for the replacement
            // choice.
            if (e.table.startsWith(QStringLiteral("異名"))) {
                SynonymDetail d;
                if (!GetSynonymDetail(row, k, d)) return false;
                for (size_t i = 1; i <= d.codes.size(); ++i) {
                    ErrCandidate c;
                    c.entry = k;
                    c.code = d.codes[i - 1];
                    c.catalogName = row.name;
                    c.display = d.texts.value(1);
                    c.wamei = d.texts.value(static_cast<int>(3 * i - 1));
                    c.synonym = true;
                    out.push_back(c);
                }
                continue;
            }
            Database& db = dbOf(e.unlisted);
            // The level above supplies the parent code column. At level 8 and beyond no such
            // column is selected, the parent code is 0 and the label starts without a parent.
            const QString parent = e.level < 8 ? GetLevelName(e.level + 1) : QString();
            QStringList cols{br(e.nameField) + QStringLiteral(" AS FldName"), br(e.codeField) + QStringLiteral(" AS FldCode")};
            if (!parent.isEmpty()) cols << br(parent + QStringLiteral("コード")) + QStringLiteral(" AS FldParent");
            QString sci;
            // The scientific name column is 学名 at species level. Elsewhere it is the Japanese name
            // column without its last two characters, so 科和名 would give 科. If the table lacks that
            // column, sci is cleared so that the row loop does not read a field the query never
            // selected.
            if (e.level == 0) sci = QStringLiteral("学名");
            else if (e.nameField.endsWith(QStringLiteral("和名"))) sci = e.nameField.chopped(2);
            if (!sci.isEmpty() && hasColumn(db, e.table, sci)) cols << br(sci) + QStringLiteral(" AS FldSci");
            else sci.clear();
            QStringList groups;
            for (int g = 1; g <= 7; ++g) {
                const QString& w = BunyaNames()[static_cast<size_t>(g)];
                if (hasColumn(db, e.table, w)) {
                    cols << br(w) + QStringLiteral(" AS FldG%1").arg(g);
                    groups << w;
                } else {
                    // An empty entry keeps the list in step with the group number: group g is at
                    // groups[g - 1], and the row loop skips FldG columns that were not selected.
                    groups << QString();
                }
            }
            QString stripped = row.name;
            QString suffix;
            stripped = StripRankSuffix(row.name, suffix);
            // The name is tried as written and without its rank suffix, so a catalog row stored
            // without the suffix is found too. That is why catalogName can differ from row.name.
            QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = ? OR %3 = ?)").arg(cols.join(QStringLiteral(", ")), br(e.table), br(e.nameField));
            if (e.unlisted && !e.canonicalField.isEmpty())
                sql += QStringLiteral(" AND (%1 Is Null Or %1 = 0)").arg(br(e.canonicalField));
            // Sorting on the current group's flag keeps the rows with the same flag value together
            // in the choices. For a group outside 1-7, or a table without that column, no order is
            // asked for.
            if (!groupColumn.isEmpty() && hasColumn(db, e.table, groupColumn)) sql += QStringLiteral(" ORDER BY %1").arg(br(groupColumn));
            auto rs = db.OpenRecordset(sql, kRsReadOnly, {Value(row.name), Value(stripped)});
            for (; !rs->Eof(); rs->MoveNext()) {
                ErrCandidate c;
                c.entry = k;
                c.level = e.level;
                c.code = rs->Fields(QStringLiteral("FldCode")).LngOr(0);
                c.catalogName = rs->Fields(QStringLiteral("FldName")).StrOr();
                c.parentCode = parent.isEmpty() ? 0 : rs->Fields(QStringLiteral("FldParent")).LngOr(0);
                if (!sci.isEmpty() && !rs->Fields(QStringLiteral("FldSci")).IsNull())
                    c.suffix = QStringLiteral(" [") + rs->Fields(QStringLiteral("FldSci")).StrOr() + QLatin1Char(']');
                QStringList in;
                for (int g = 1; g <= 7; ++g)
                    if (!groups[g - 1].isEmpty() && rs->Fields(QStringLiteral("FldG%1").arg(g)).BoolOr(false)) in << groups[g - 1];
                const QString parentText = parent.isEmpty() ? QString() : GetParentTaxonText(parent, c.parentCode, e.level + 1);
                c.display = parentText + QStringLiteral(" - ") + c.catalogName + c.suffix + QStringLiteral(" （") + e.nameField +
                            QStringLiteral("）");
                if (!in.isEmpty()) c.display += QStringLiteral(" [") + in.join(QStringLiteral("、")) + QLatin1Char(']');
                out.push_back(c);
            }
            rs->Close();
        }
    } catch (const VbError& err) {
        ShowErrorMessage(err.info(), QStringLiteral("<BuildCandidates>"));
        return false;
    }
    return true;
}

// Each item carries a number that DecideRow decodes by the finding's kind. Kind 2 uses 1 for keep
// and 2 for replace, kind 3 the candidate's position, and kinds 5, 6 and 7 an entry number.
// Synonym candidates use their position plus 100 for keep and plus 200 for replace, so the third
// candidate gives 103 and 203. Any other kind resets the state and leaves the list as it is.
void FillChoices(ErrCheckWindow& window, const ErrCheckRow& row, int kind, int entry)
{
    DecisionState& st = CurrentDecisionState();
    // Reset before anything is read, so candidates or synonym details of the row shown before
    // cannot be picked up by DecideRow.
    st = DecisionState();
    st.kind = kind;
    QListWidget* list = window.choices();
    auto add = [list](const QString& text, int code) {
        auto* item = new QListWidgetItem(text, list);
        item->setData(Qt::UserRole, code);
    };
    auto addCandidates = [&](bool kind3) {
        if (!BuildCandidates(row, window.session().context, st.candidates)) return;
        // The synonym choices decide through the detail of the last synonym entry read.
        int synonymEntry = 0;
        // Candidates run from the highest entry down, so the value left after the loop is the
        // lowest synonym entry among them.
        for (const ErrCandidate& c : st.candidates)
            if (c.synonym) synonymEntry = c.entry;
        if (synonymEntry > 0 && !GetSynonymDetail(row, synonymEntry, st.detail)) return;
        bool synonymListed = false;
        std::vector<int32_t> seen;
        for (size_t i = 1; i <= st.candidates.size(); ++i) {
            const ErrCandidate& c = st.candidates[i - 1];
            if (c.synonym) {
                add(c.display + QStringLiteral("のまま(") + c.wamei + QLatin1Char(')'), static_cast<int>(i) + 100);
                add(QStringLiteral("種の和名 (") + c.wamei + QStringLiteral(") に置き換える"), static_cast<int>(i) + 200);
                synonymListed = true;
            } else if (kind3 && synonymListed && c.level == 0 && std::find(seen.begin(), seen.end(), c.code) != seen.end()) {
                // The species is already offered through its synonym.
            } else {
                add(c.display, kind3 ? static_cast<int>(i) : c.entry);
            }
            // Candidates left out of the list still count in i, so an item's number remains the
            // candidate's position in st.candidates.
            seen.push_back(c.code);
        }
    };
    switch (kind) {
    case 2:
        // With -1, GetSynonymDetail chooses the entry itself and records it in st.detail.entries,
        // from where DecideRow takes it for the keep choice.
        if (GetSynonymDetail(row, -1, st.detail)) {
            add(st.detail.texts.value(1) + QStringLiteral("のまま"), 1);
            if (!st.detail.texts.value(2).isEmpty())
                add(QStringLiteral("種の和名 (") + st.detail.texts.value(2) + QStringLiteral(") に置き換える"), 2);
        }
        break;
    case 3: addCandidates(true); break;
    case 6: addCandidates(false); break;
    case 5:
    case 7:
        if (entry > 0) add(entryOf(entry).table + QStringLiteral(" - ") + entryOf(entry).nameField, entry);
        break;
    default: return;
    }
    list->show();
    window.taisyo(2)->show();
    // The first choice is preselected, so DecideRow finds a current item even if the surveyor
    // picks nothing.
    if (list->count() > 0) list->setCurrentRow(0);
}

// Copies the decision from the candidate without another query. A synonym is renamed for choice 2
// and otherwise kept; a species keeps its name; a higher taxon is recorded as catalog name plus "
// sp." and counts as a rename. oldName is the catalog's spelling here, and DecideRow replaces it
// with the name in the grid.
void DecisionFromCandidate(ErrDecision& d, const ErrCandidate& c, int choice)
{
    d.code = c.code;
    d.level = c.level;
    d.oldName = c.catalogName;
    if (c.synonym) {
        d.rename = choice == 2;
        d.newName = choice == 2 ? c.wamei : d.oldName;
    } else if (c.level == 0) {
        d.newName = c.catalogName;
        d.rename = false;
    } else {
        d.newName = c.catalogName + QStringLiteral(" sp.");
        d.rename = true;
    }
}

// Looks up the code for a name through one catalog entry. An empty newName means the row's own
// name. A name that is not found still gives true, with code and level 0, so callers that need a
// hit must test d.code. False means an entry number out of range or a database error.
bool ResolveDecision(ErrDecision& d, const ErrCheckRow& row, int entry, bool rename, const QString& newName)
{
    d.oldName = row.name;
    d.newName = newName.isEmpty() ? row.name : newName;
    d.rename = rename;
    if (entry < 1 || entry > kCatalogLookupCount) return false;
    const CatalogLookupEntry& e = entryOf(entry);
    try {
        Database& db = dbOf(e.unlisted);
        QString suffix;
        const QString stripped = StripRankSuffix(d.newName, suffix);
        auto rs = db.OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = ? OR %3 = ?) AND %4")
                                       .arg(br(e.codeField), br(e.table), br(e.nameField), rowFilter(db, e)),
                                   kRsReadOnly, {Value(d.newName), Value(stripped)});
        // Only the first matching row is used, whatever the number of rows that carry the name.
        if (rs->Eof()) {
            d.code = 0;
            d.level = 0;
        } else {
            d.code = rs->Fields(0).LngOr(0);
            d.level = e.level;
        }
        rs->Close();
        // A taxon above species level must show its rank in the stored name. The ending is added
        // only if it is not there yet, bare or before a closing bracket of either width, so
        // deciding the same name twice does not double it. rename is set even if the caller passed
        // false, so the name is written along with the code.
        if (d.level > 0) {
            const QString word = GetLevelName(d.level);
            const bool hasSuffix = d.newName.endsWith(word) || d.newName.endsWith(word + QLatin1Char(')')) ||
                                   d.newName.endsWith(word + QStringLiteral("）")) || d.newName.endsWith(QStringLiteral(" sp."));
            if (!hasSuffix) d.newName += IsWameiField(entry) ? word : QStringLiteral(" sp.");
            d.rename = true;
        }
    } catch (const VbError& err) {
        ShowErrorMessage(err.info(), QStringLiteral("<ResolveDecision>"));
        return false;
    }
    return true;
}

// Writes code, level and, for a rename, the new name into the data tables. The place view touches
// the row's own table and the species view goes through every setting. Tables already updated are
// not restored on a false return, so the caller must hold a transaction and roll it back.
bool ApplyDecisionToData(const NameCheckSession& session, const ErrDecision& d, const ErrCheckRow& row, bool placeView)
{
    // A decision that renames goes the rename's way where the new name
    // already stands in a unit of a renamed row: the surveyor is asked, and
    // the rows are put together or left (RenameClashes.h).
    LeftRows left;
    bool leftAsked = false;
    if (d.rename && d.newName != d.oldName) {
        ErrCheckRow renamed = row;
        renamed.name = d.oldName;
        // In the species view the entry stands for a name and not for one data row, so the copy
        // passes -1 in place of an order number.
        if (!placeView) renamed.orderNo = -1;
        std::vector<RenameClash> clashes;
        if (!FindRenameClashes(session, renamed, d.newName, clashes)) return false;
        if (!clashes.empty()) {
            const ClashAnswer answer = AskAboutClashes(clashes, d.oldName, d.newName);
            // Cancelling ends the decision before any UPDATE below has run.
            if (answer == ClashAnswer::Cancel || !SettleRenameClashes(clashes, answer, left)) return false;
            leftAsked = answer == ClashAnswer::Leave;
        }
    }
    int renamed = 0;
    try {
        Database& db = dbOf(true);
        for (const ErrCheckSetting& s : session.settings) {
            if (placeView && s.TableNo != row.tableNo) continue;
            const QString table = db.CheckedTableName(s.結果テーブル);
            auto col = [&](const QString& spec) {
                // A setting may name a column with its table in front. Only the part after the
                // last dot is checked and used, so A.B gives B.
                const int dot = spec.lastIndexOf(QLatin1Char('.'));
                return db.CheckedColumnName(table, dot >= 0 ? spec.mid(dot + 1) : spec);
            };
            QString where = br(col(s.種名フィールド)) + QStringLiteral(" = ?");
            SqlParams params{Value(d.oldName)};
            const bool project = hasColumn(db, table, QStringLiteral("業務コード"));
            if (project) {
                where += QStringLiteral(" AND [業務コード] = ?");
                params.push_back(nameCheckDecisionLng(session.context.project));
            }
            if (placeView) {
                if (!s.IDフィールド.isEmpty()) {
                    where += QStringLiteral(" AND ") + br(col(s.IDフィールド)) + QStringLiteral(" = ?");
                    params.push_back(nameCheckDecisionLng(row.id));
                }
                if (!s.整列フィールド.isEmpty()) {
                    where += QStringLiteral(" AND ") + br(col(s.整列フィールド)) + QStringLiteral(" = ?");
                    params.push_back(nameCheckDecisionLng(row.orderNo));
                }
            } else if (!s.設定テーブル.isEmpty() && !s.IDフィールド.isEmpty()) {
                QList<Value> ids;
                if (!GetSettingIds(session, s, ids)) return false;
                if (ids.isEmpty()) {
                    // With neither a project column nor any ID there is nothing to limit the
                    // UPDATE to this project, and it would reach every row with the name. Where
                    // the project column exists, that condition is enough and the table is still
                    // updated.
                    if (!project) continue;  // none of the project's rows
                } else {
                    QStringList marks;
                    for (const Value& v : ids) {
                        marks << QStringLiteral("?");
                        params.push_back(v);
                    }
                    where += QStringLiteral(" AND ") + br(col(s.IDフィールド)) + QStringLiteral(" IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
                }
            }
            // Rows the surveyor chose to leave are excluded by key, so they keep their old name
            // and code. Without clashes the list is empty and nothing is added.
            for (int64_t key : left.value(table)) {
                where += QStringLiteral(" AND [入力順1] <> ?");
                params.push_back(Value(static_cast<double>(key)));
            }
            QString set = QStringLiteral("[種コード] = ?");
            SqlParams setParams{nameCheckDecisionLng(d.code)};
            if (hasColumn(db, table, QStringLiteral("目録階層コード"))) {
                set += QStringLiteral(", [目録階層コード] = ?");
                setParams.push_back(nameCheckDecisionLng(d.level));
            }
            if (d.rename) {
                set += QStringLiteral(", ") + br(col(s.種名フィールド)) + QStringLiteral(" = ?");
                setParams.push_back(Value(d.newName));
            }
            // Parameters are bound by position and SET stands before WHERE in the statement, so
            // its values must come first.
            setParams.insert(setParams.end(), params.begin(), params.end());
            const int n = db.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(br(table), set, where), setParams);
            renamed += n;
            // A table in which no row matched is not marked as changed, and that alone is no
            // failure.
            if (n > 0 && !MarkTableUpdated(table, project ? -1 : std::max(row.id, 0))) return false;
        }
    } catch (const VbError& err) {
        ShowErrorMessage(err.info(), QStringLiteral("<ApplyDecisionToData>"));
        return false;
    }
    // Every row the decision would rename left where the new name stands:
    // nothing is decided (the finding stays open, the caller rolls back).
    if (leftAsked && renamed == 0) return false;
    // History is kept for a changed name only; assigning a code to an unchanged name leaves no
    // entry. A failed save fails the whole decision.
    if (d.newName != d.oldName) return SaveErrHistory(session, d.oldName, d.newName);
    return true;
}

// Marks the stored findings of the decided name as handled and, for a rename, gives them the new
// name. They are searched by oldName, so that must be the name as it was stored before the
// decision.
bool MarkResultHandled(const NameCheckSession& session, const ErrDecision& d, const ErrCheckRow& row, bool placeView)
{
    try {
        Database& db = dbOf(true);
        const QString table = db.CheckedTableName(session.resultTable);
        QString set = QStringLiteral("[対処済みフラグ] = True");
        SqlParams params;
        if (d.rename) {
            set += QStringLiteral(", [種名] = ?");
            params.push_back(Value(d.newName));
        }
        // Only the current mode's findings: the data rows changed are that mode's.
        QString where = QStringLiteral("[業務コード] = ? AND [種名] = ? AND ") +
                        (session.context.literature ? QStringLiteral("[調査分類] In (99, 1099)") : QStringLiteral("[調査分類] Not In (99, 1099)"));
        params.push_back(nameCheckDecisionLng(session.context.project));
        params.push_back(Value(d.oldName));
        if (placeView) {
            // Adds a condition and its value together, which keeps the ? marks and the parameters
            // in the same order.
            auto cond = [&](const char* column, int32_t v) {
                where += QStringLiteral(" AND [%1] = ?").arg(QString::fromUtf8(column));
                params.push_back(nameCheckDecisionLng(v));
            };
            // The keys that identify a place depend on the group: groups 3 and 5 use table,
            // district and round, group 4 adds the spot number, and the others use district, round
            // and spot number without the table.
            switch (session.context.group) {
            case 3:
            case 5:
                cond("調査分類", row.tableNo);
                cond("調査地区", row.key1);
                cond("調査回", row.key2);
                break;
            case 4:
                cond("調査分類", row.tableNo);
                cond("調査地区", row.key1);
                cond("調査回", row.key2);
                cond("箇所番号", row.key3);
                break;
            default:
                cond("調査地区", row.key1);
                cond("調査回", row.key2);
                cond("箇所番号", row.key3);
                break;
            }
            cond("整列番号", row.orderNo);
        }
        // No matching finding is accepted: the table is not marked as changed and the result is
        // still true.
        if (db.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(br(table), set, where), params) > 0 &&
            !MarkTableUpdated(table, -1))
            return false;
    } catch (const VbError& err) {
        ShowErrorMessage(err.info(), QStringLiteral("<MarkResultHandled>"));
        return false;
    }
    return true;
}

// Carries out the current choice for one grid row. False means nothing was committed and the list
// row is unchanged, so the surveyor can choose again.
bool DecideRow(ErrCheckWindow& window, int gridRow)
{
    DecisionState& st = CurrentDecisionState();
    const int index = window.ListIndexOfGridRow(gridRow);
    // The list index counts from 1.
    ErrCheckRow& row = window.rows()[static_cast<size_t>(index - 1)];
    QListWidgetItem* item = window.choices()->currentItem();
    const int code = item ? item->data(Qt::UserRole).toInt() : 0;
    const bool placeView = window.placeView();
    ErrDecision d;
    bool ok = true;
    const QString detail2 = st.detail.texts.value(2);
    // Renaming to a species' Japanese name: its code is that of the 種和名 of
    // 種, or of the user's 種_未掲載 when the catalog has no such species
    // (a synonym the user registered for a species the user registered).
    auto resolveToSpeciesName = [&](const QString& wamei) {
        // Entry 1 is tried first. Code 0 means the name was not found there, and only then is
        // entry 7 asked.
        if (!ResolveDecision(d, row, 1, true, wamei)) return false;
        return d.code != 0 || ResolveDecision(d, row, 7, true, wamei);
    };
    // The synonym candidate behind a choice code 101-299, or null.
    auto synonymCandidate = [&](int choiceCode) -> const ErrCandidate* {
        const int i = choiceCode > 200 ? choiceCode - 200 : choiceCode - 100;
        if (i < 1 || i > static_cast<int>(st.candidates.size())) return nullptr;
        const ErrCandidate& c = st.candidates[static_cast<size_t>(i - 1)];
        return c.synonym ? &c : nullptr;
    };
    // The decision's writes in one level: a failing step or commit rolls
    // them all back when the guard leaves, so no later save joins them.
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (st.kind == 2) {
            ok = code == 2 ? resolveToSpeciesName(detail2) : ResolveDecision(d, row, st.detail.entries[1], false, QString());
        } else if (st.kind == 3) {
            int i = code;
            int choice = 0;
            // Undoes the numbering of FillChoices: 203 becomes candidate 3 with choice 2
            // (replace), 103 candidate 3 with choice 1 (keep), and a plain 3 candidate 3 with
            // choice 0. With no item selected the number is 0, which the range test below rejects.
            if (code > 200) {
                i = code - 200;
                choice = 2;
            } else if (code > 100) {
                i = code - 100;
                choice = 1;
            }
            if (i < 1 || i > static_cast<int>(st.candidates.size())) {
                ok = false;
            } else {
                DecisionFromCandidate(d, st.candidates[static_cast<size_t>(i - 1)], choice);
                // The data is searched by the name it holds, and the catalog's spelling may lack
                // the rank suffix that was stripped for the match. With the catalog name the
                // UPDATE could miss the row.
                d.oldName = window.grid()->GetText(kErrColName, gridRow);
            }
        } else if (code > 100) {
            // Each synonym candidate decides through its own entry and
            // species, also when several synonym tables hold the name.
            const ErrCandidate* c = synonymCandidate(code);
            if (code > 200)
                ok = resolveToSpeciesName(c ? c->wamei : detail2);
            else
                ok = ResolveDecision(d, row, c ? c->entry : (st.detail.entries[1] > 0 ? st.detail.entries[1] : 1), false, QString());
        } else {
            // For kinds 5, 6 and 7 a plain number is the entry itself. 0, when nothing is
            // selected, is refused by ResolveDecision.
            ok = ResolveDecision(d, row, code, false, QString());
        }
        // Data first, findings second, commit last; the first step that fails stops the rest and
        // leaves the transaction uncommitted.
        ok = ok && ApplyDecisionToData(window.session(), d, row, placeView) && MarkResultHandled(window.session(), d, row, placeView);
        ok = ok && tx.commit();
    } catch (const VbError& err) {
        ShowErrorMessage(err.info(), QStringLiteral("<DecideRow>"));
        ok = false;
    }
    if (!ok) return false;
    // Reached only after the commit, so the list does not show a decision the database has rolled
    // back.
    row.code = d.code;
    row.level = d.level;
    row.handled = true;
    if (d.rename) row.name = d.newName;
    window.FillGridRow(gridRow, index);
    window.PaintRow(gridRow);
    window.decisionPanel()->setEnabled(true);
    window.explanation()->setText(QStringLiteral("対処済み"));
    window.choices()->clear();
    window.choices()->hide();
    window.taisyo(2)->hide();
    return true;
}

}  // namespace fendle
