/*
 * Copies tables of the input database into the aggregation database, as the rows of a settings
 * table direct, and then starts the project's species catalogue. SyukeiMain opens the aggregation
 * database, expands the SQL of each settings row and passes it to CopyTableData, which copies one
 * table in one transaction. There MatchTableFields decides once where the value of a target column
 * comes from, and CopySyukeiRow applies that map to the rows. Names looked up in master tables,
 * the important-species categories and the failure mark are kept in the run state, so they hold
 * across tables until the run is reset.
 */
#include "aggregation/core/CollectPhase.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SpeciesCatalogue.h"
#include "foundation/ErrorBox.h"
#include "foundation/ProgressWindow.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"

#include <QRegularExpression>
#include <QElapsedTimer>
#include <QSet>

namespace fendle {

namespace {

const QString kSettingsTable = QStringLiteral("集計設定");
const QString kMasterSettingsTable = QStringLiteral("集計マスタ設定");
const QString kTokuteiName = QStringLiteral("特定種区分名");
const QString kTokuteiCodes = QStringLiteral("特定種区分");
// The progress text of a table follows its rows at most this often: a person
// sees no difference, and a long table is not slowed down by repainting.
constexpr qint64 kCollectPhaseProgressMs = 50;

QString collectPhaseBracket(const QString& name) { return u'[' + name + u']'; }

// Order is kept, because code fields and master code fields are paired by position. An empty text
// gives one empty entry, not an empty list.
QStringList splitList(const QString& text)
{
    QStringList out;
    for (const QString& part : text.split(u',')) out << part.trimmed();
    return out;
}

// The group word column of 集計設定 for the open project.
QString groupFlagColumn()
{
    // The base map shares its 分野コード with the other plant surveys, so it must be told apart before
    // the general group name is used.
    if (CurrentGyomu.分野コード == kBunyaPlant && CurrentGyomu.種別コード == kSyubetuKihonzu) return QStringLiteral("環境基図");
    return BunyaName(CurrentGyomu.分野コード);
}

// Null and an empty text give the same key part.
QString valueKey(const Value& v) { return v.isNullOrEmpty() ? QString() : vb::CStr(v); }

// A line of 特定種区分 as a category code; none for a line that is no whole
// number of the 32-bit range.
std::optional<int32_t> categoryCode(const QString& line)
{
    const QString t = line.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // A sign is accepted in first place only. A lone "-" passes this loop and fails in the
    // conversion below.
    for (int i = 0; i < t.size(); ++i)
        if (!(t[i].isDigit() || (i == 0 && (t[i] == u'-' || t[i] == u'+')))) return std::nullopt;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    // The number is read as 64 bits so that one beyond the 32-bit range is refused and not cut:
    // 3000000000 gives none.
    if (!ok || n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(n);
}

// The project's important-species categories in code order (read once per run).
const QList<QPair<int32_t, QString>>& importantCategories()
{
    AggregationRunState& run = SyukeiRun();
    if (run.ImportantCategoriesRead) return run.ImportantCategories;
    // Set before the query, so a failed read is not repeated, with its box, for every further row;
    // the list then stays as it is and the run is marked failed.
    run.ImportantCategoriesRead = true;
    RecordsetPtr rs;
    if (!OpenRecordset(QStringLiteral("T_重要種設定"), rs,
                       QStringLiteral("SELECT 特定種地域指定コード, 指定区分略字 FROM T_重要種設定 WHERE 業務コード = ? "
                                      "ORDER BY 特定種地域指定コード"),
                       false, kRsReadOnly, {Value(CurrentGyomu.業務コード)})) {
        MarkSyuRunFailed();
        return run.ImportantCategories;
    }
    for (; !rs->Eof(); rs->MoveNext()) {
        const Field code = rs->Fields(0);
        if (code.IsNull()) continue;
        run.ImportantCategories.append({code.Lng(), rs->Fields(1).StrOr()});
    }
    CloseRecordset(rs);
    return run.ImportantCategories;
}

}  // namespace

// Turns a statement from the settings into one with bound values. An empty statement selects all
// rows of the project. Both placeholders are matched by exact case.
SyukeiSql ExpandSyukeiSql(const QString& sql, const QString& table)
{
    QString text = sql.trimmed().isEmpty() ? QStringLiteral("SELECT * FROM [Table] WHERE 業務コード=[GCode]") : sql;
    text.replace(QStringLiteral("[Table]"), collectPhaseBracket(table), Qt::CaseSensitive);
    SyukeiSql out;
    const QString code = QStringLiteral("[GCode]");
    int at = 0;
    // Every [GCode] becomes a "?" and adds one parameter, so the two always agree in number: a
    // statement that names it twice carries the project code twice.
    while ((at = text.indexOf(code, at, Qt::CaseSensitive)) >= 0) {
        text.replace(at, code.size(), QStringLiteral("?"));
        out.params.emplace_back(Value(CurrentGyomu.業務コード));
        at += 1;
    }
    out.sql = text;
    return out;
}

// An empty result means either that the column has no setting or that the read failed; only the
// failure also marks the run. Each call queries the database, which is why MatchTableFields asks
// once per column and keeps the answer in the map.
std::optional<MasterNameSetting> FindMasterNameSetting(const QString& name)
{
    RecordsetPtr rs;
    if (!OpenRecordsetDb(AppDb.MasterDb, kMasterSettingsTable, rs,
                         QStringLiteral("SELECT * FROM 集計マスタ設定 WHERE 名称フィールド名 = ?"), false, kRsReadOnly,
                         {Value(name)})) {
        MarkSyuRunFailed();
        return std::nullopt;
    }
    std::optional<MasterNameSetting> out;
    try {
        if (!rs->Eof()) {
            MasterNameSetting s;
            s.nameField = rs->Fields(QStringLiteral("名称フィールド名")).StrOr();
            s.codeFields = splitList(rs->Fields(QStringLiteral("コードフィールド")).StrOr());
            s.masterTable = rs->Fields(QStringLiteral("マスタテーブル")).StrOr().trimmed();
            s.masterCodeFields = splitList(rs->Fields(QStringLiteral("マスタコードフィールド")).StrOr());
            s.masterNameFields = splitList(rs->Fields(QStringLiteral("マスタ名称フィールド")).StrOr());
            out = s;
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<IsMasterNameField>"));
        MarkSyuRunFailed();
        out.reset();
    }
    CloseRecordset(rs);
    return out;
}

bool IsMasterNameField(const QString& name) { return FindMasterNameSetting(name).has_value(); }

// Makes one entry per target column, in column order; CopySyukeiRow uses the entry's position as
// the target field index, so no entry may be left out. A source column of the same name comes
// first, then a name made from codes.
bool MatchTableFields(Recordset& source, Recordset& target, FieldMap& map, const QString& label, bool masterNames)
{
    map.clear();
    for (int i = 0; i < target.FieldCount(); ++i) {
        FieldMapEntry e;
        e.name = target.Fields(i).Name();
        e.inSource = FieldExists(&source, e.name);
        e.inTarget = true;
        // Positions are resolved here once, so copying a row needs no search by name.
        if (e.inSource) e.sourceIndex = source.FieldIndex(e.name);
        if (!e.inSource && masterNames && e.name != kTokuteiName) e.master = FindMasterNameSetting(e.name);
        if (e.master)
            for (const QString& c : e.master->codeFields) e.codeIndexes.push_back(source.FieldIndex(c));
        // 特定種区分名 is made from the codes only where the source lacks it
        if (!e.inSource && e.name == kTokuteiName) e.sourceIndex = source.FieldIndex(kTokuteiCodes);
        // Nothing fills such a column during the copy, so it is logged and its entry stays without
        // a source.
        if (!e.inSource && !(masterNames && (e.master || e.name == kTokuteiName)))
            SyuLog(QStringLiteral("  [") + e.name + QStringLiteral("]は") + label + QStringLiteral("専用のフィールドです。"));
        map.push_back(std::move(e));
    }
    return true;
}

// Looks up the name for a set of codes, first in the run's cache. codeFields and values are paired
// by position. An empty text means not found or failed; failures leave before the cache is written
// and mark the run.
QString GetMasterNameText(const QString& table, const QStringList& codeFields, const QList<Value>& values,
                          const QStringList& nameFields, bool noRetry)
{
    // The separator character keeps neighbouring parts apart: without it the codes 1 and 23 would
    // share a key with 12 and 3. The noRetry calls get keys of their own, because a miss there is
    // neither logged nor followed by a second table.
    QString key = table + u'\x1f' + codeFields.join(u',') + u'\x1f' + nameFields.join(u',');
    for (const Value& v : values) key += u'\x1f' + valueKey(v);
    key += noRetry ? QStringLiteral("\x1fR") : QString();
    AggregationRunState& run = SyukeiRun();
    if (const auto it = run.MasterNames.constFind(key); it != run.MasterNames.constEnd()) return it.value();

    QString result;
    bool found = false;
    RecordsetPtr rs;
    try {
        // A table that the master database lacks is looked for in the input database.
        Database* db = TableExists(AppDb.MasterDb, table) ? AppDb.MasterDb.get() : AppDb.InputDb.get();
        if (!db) throw DbError(kJetObjectClosed, QStringLiteral("データベースが開かれていません。"));
        const QString t = db->CheckedTableName(table);
        // Names of tables and columns cannot be bound as parameters, so they are checked against
        // the database before they enter the statement; the code values are bound.
        QStringList names, conds;
        for (const QString& n : nameFields) names << collectPhaseBracket(db->CheckedColumnName(t, n));
        SqlParams params;
        for (int i = 0; i < codeFields.size(); ++i) {
            conds << collectPhaseBracket(db->CheckedColumnName(t, codeFields[i])) + QStringLiteral(" = ?");
            // A missing value is bound as Null so that every "?" has its parameter.
            params.emplace_back(i < values.size() ? values[i] : Value::null());
        }
        QString sql = QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + collectPhaseBracket(t);
        if (!conds.isEmpty()) sql += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
        if (!OpenRecordsetDb(db, table, rs, sql, false, kRsReadOnly, params)) {
            MarkSyuRunFailed();  // its box was shown; the name is not "not found"
            return result;
        }
        // Only the first row is used; its name columns are joined with a space.
        if (!rs->Eof()) {
            found = true;
            for (int i = 0; i < rs->FieldCount(); ++i) {
                const Value v = rs->Fields(i).Value();
                if (!result.isEmpty()) result += u' ';
                if (!v.isNullOrEmpty()) result += vb::CStr(v);
            }
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        MarkSyuRunFailed();
        return result;
    }
    // A river missing from its master is looked for once more in 河川_未掲載. Passing true for noRetry
    // ends the search there. Any other miss is logged.
    if (!found && !noRetry) {
        if (table == QStringLiteral("河川マスタ")) {
            result = GetMasterNameText(QStringLiteral("河川_未掲載"), codeFields, values, nameFields, true);
        } else {
            SyuLog(QStringLiteral("  [") + nameFields.join(QStringLiteral("、")) + QStringLiteral("]を取得できませんでした。"));
            result.clear();
        }
    }
    // Misses are stored as well, so a code without a name is searched and logged once and not for
    // every row that has it.
    run.MasterNames.insert(key, result);
    return result;
}

QString TokuteiSyuKubunText(const QString& codes)
{
    QSet<int32_t> wanted;
    // "\r\n" stands first in the pattern so that it counts as one line break.
    for (const QString& line : codes.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        if (line.trimmed().isEmpty()) continue;
        if (const auto c = categoryCode(line))
            wanted.insert(*c);
        else
            SyuLog(QStringLiteral("  [特定種区分]の[") + line.trimmed() +
                   QStringLiteral("]は区分コードではないため読み飛ばしました。"));
    }
    // Without a usable code the categories need not be read at all.
    if (wanted.isEmpty()) return QString();
    QStringList abbreviations;
    for (const auto& [code, abbreviation] : importantCategories())
        if (wanted.contains(code)) abbreviations << abbreviation;
    return abbreviations.join(QStringLiteral("、"));
}

namespace {

// A source column by its resolved position; a position the source lacks
// raises the recordset's own error (as a lookup by name would).
Field sourceField(Recordset& source, int index, const QString& name)
{
    return index >= 0 ? source.Fields(index) : source.Fields(name);
}

}  // namespace

// Fills the target's current row, which must already be in AddNew or Edit. The order of the cases
// matters: a value present in the source wins over a derived one. A column that no case covers is
// not written and keeps what it has.
bool CopySyukeiRow(Recordset& source, Recordset& target, const FieldMap& map)
{
    for (int i = 0; i < static_cast<int>(map.size()); ++i) {
        const FieldMapEntry& e = map[static_cast<size_t>(i)];
        if (e.inSource) {
            target.Fields(i) = sourceField(source, e.sourceIndex, e.name).Value();
        } else if (e.name == kTokuteiName) {
            // A source without the code column gives an empty text here, unlike a missing code
            // column of a master name, which raises an error.
            const QString codes = e.sourceIndex >= 0 ? source.Fields(e.sourceIndex).StrOr() : QString();
            target.Fields(i) = Value(codes.isEmpty() ? QString() : TokuteiSyuKubunText(codes));
        } else if (e.master) {
            const MasterNameSetting& m = *e.master;
            QList<Value> values;
            bool anyNull = false;
            // The key begins with the target column, since two name columns may use the same codes
            // with different masters. It needs no table name: a column's master setting is found
            // by the column name alone, so the entry holds for every table of the run.
            QString key = e.name;
            for (int c = 0; c < m.codeFields.size(); ++c) {
                const int at = c < static_cast<int>(e.codeIndexes.size()) ? e.codeIndexes[static_cast<size_t>(c)] : -1;
                const Value v = sourceField(source, at, m.codeFields[c]).Value();
                if (v.isNullOrEmpty()) anyNull = true;
                key += u'\x1f' + valueKey(v);
                values << v;
            }
            // No code, or no name for it: an empty text, or Null in a column
            // that holds a number (a code looked up by another code), which
            // an empty text would not go into.
            const int type = target.Fields(i).Type();
            const Value none = type == dbText || type == dbMemo ? Value(QString()) : Value::null();
            // One missing code is enough to skip the lookup, as the remaining codes do not
            // identify a master row.
            if (anyNull) {
                target.Fields(i) = none;
                continue;
            }
            // one name column is one lookup: its names by code, for the run
            QHash<QString, QString>& names = SyukeiRun().NamesByColumn;
            auto it = names.constFind(key);
            if (it == names.constEnd())
                it = names.insert(key, GetMasterNameText(m.masterTable, m.masterCodeFields, values, m.masterNameFields, false));
            target.Fields(i) = it.value().isEmpty() ? none : Value(it.value());
        }
    }
    return true;
}

// Writes the source rows over the existing target rows, adds rows when the target runs out and
// deletes what is left: 3 source rows on 5 old ones edit 3 and delete 2, 5 on 3 edit 3 and add 2.
// dstSql must therefore select only rows that this copy may replace. Returns 1 when done, 0 when
// cancelled and -1 on failure.
int CopyTableData(const QString& title, const QString& src, const QString& dst, const SyukeiSql& srcSql,
                  const SyukeiSql& dstSql)
{
    SetProgressTitle(CurrentGyomu.業務名);
    SetProgressMessage(title + QStringLiteral("　集計処理中･･･"));
    SyuLog(QStringLiteral("[") + title + QStringLiteral("]"));

    RecordsetPtr source;
    RecordsetPtr target;
    WorkspaceTransaction tx(AppDb.DbWorkspace);
    try {
        if (!tx.started()) throw DbError(kJetObjectClosed, QStringLiteral("トランザクションを開始できません。"));
        if (!OpenRecordsetDb(AppDb.InputDb, src, source, srcSql.sql, true, kRsReadOnly, srcSql.params)) {
            tx.rollback();
            SyuError(QStringLiteral("入力DB[") + src + QStringLiteral("]のOpenに失敗しました。 <CopyTableData>"), 2);
            SyuLog(QStringLiteral("    ") + srcSql.sql);
            return -1;
        }
        if (!OpenRecordsetDb(AppDb.SyukeiDb, dst, target, dstSql.sql, true, kRsDenyReadWrite, dstSql.params)) {
            CloseRecordset(source);
            tx.rollback();
            SyuError(QStringLiteral("集計DB[") + dst + QStringLiteral("]のOpenに失敗しました。 <CopyTableData>"), 2);
            SyuLog(QStringLiteral("    ") + dstSql.sql);
            return -1;
        }
        FieldMap map;
        // Done once before the loop, as the columns are the same for every row.
        MatchTableFields(*source, *target, map, QStringLiteral("集計DB"), true);

        long n = 0;
        QElapsedTimer shown;  // the row count is shown at most every 50 ms
        while (!source->Eof() && !ProgressCancelled) {
            if (target->Eof())
                target->AddNew();
            else
                target->Edit();
            CopySyukeiRow(*source, *target, map);
            target->Update();
            // One copied row in any table is enough to mark the run as having found data.
            SyukeiRun().SyukeiDataFound = true;
            ++n;
            // The timer is not valid before its first start, so the first row is shown at once.
            if (!shown.isValid() || shown.elapsed() >= kCollectPhaseProgressMs) {
                SetProgressMessage(title + QStringLiteral(" 集計処理中（") + QString::number(n) + QStringLiteral("）件目"));
                shown.start();
            }
            // A target already at its end stays there, so the remaining source rows are added.
            if (!target->Eof()) target->MoveNext();
            source->MoveNext();
        }
        // After a cancel the rows not reached yet are not surplus, so nothing is deleted.
        if (!ProgressCancelled) {
            while (!target->Eof()) {
                target->Delete();
                target->MoveNext();
            }
        }
        // Both recordsets are closed before the transaction is ended, by rollback here or by the
        // commit below.
        CloseRecordset(target);
        if (ProgressCancelled) {
            CloseRecordset(source);
            tx.rollback();
            return 0;
        }
        CloseRecordset(source);
        if (!SyuCommit(tx)) return -1;
        SetProgressMessage(title + QStringLiteral(" 集計処理終了"));
        return 1;
    } catch (const VbError& e) {
        SyuError(e.info().description + QStringLiteral(" <CopyTableData>"));
        ShowSyuError(vbCritical, title, QStringLiteral("処理終了します。"), &e.info());
        // The error is reported first; then the recordsets are closed and the rollback restores
        // the old rows of this table.
        CloseRecordset(source);
        CloseRecordset(target);
        tx.rollback();
        return -1;
    }
}

// Runs the copies of the open project's group and then the catalogue. A bunrui of 0 or more limits
// the copies to that 分類; a negative one, as AggregationSteps passes, takes all.
int SyukeiMain(int bunrui)
{
    if (!OpenDatabase(AppDb.DbWorkspace, AppConfig.SyukeiDbPath, AppDb.SyukeiDb)) {
        SyuError(QStringLiteral("集計DBの接続に失敗しました。 <SyukeiMain>"));
        return -1;
    }
    RecordsetPtr settings;
    // Every exit between opening the database and the catalogue goes through here, so that neither
    // the settings nor the aggregation database stays open.
    const auto fail = [&](int r) {
        CloseRecordset(settings);
        CloseDatabase(AppDb.SyukeiDb);
        return r;
    };
    try {
        // The column name depends on the group and becomes part of the statement, so it is checked
        // against the settings table first.
        const QString flag = AppDb.InputDb->CheckedColumnName(kSettingsTable, groupFlagColumn());
        QString sql = QStringLiteral("SELECT * FROM 集計設定 WHERE ") + collectPhaseBracket(flag) + QStringLiteral(" = True ");
        SqlParams params;
        if (bunrui >= 0) {
            sql += QStringLiteral("AND 分類 = ? ");
            params.emplace_back(Value(bunrui));
        }
        // This order is the order in which the tables are copied.
        sql += QStringLiteral("ORDER BY 分類, TableNo");
        if (!OpenRecordset(kSettingsTable, settings, sql, true, kRsReadOnly, params)) {
            SyuError(QStringLiteral("[") + kSettingsTable + QStringLiteral("]のOpenに失敗しました。 <SyukeiMain>"));
            return fail(-1);
        }
        for (; !settings->Eof(); settings->MoveNext()) {
            const QString title = settings->Fields(QStringLiteral("タイトル")).StrOr();
            const QString src = settings->Fields(QStringLiteral("Srcテーブル名")).StrOr().trimmed();
            const QString dst = settings->Fields(QStringLiteral("Dstテーブル名")).StrOr().trimmed();
            if (src.isEmpty() || dst.isEmpty()) {
                // a row that names no table has nothing to copy: logged, and the run goes on
                SyuLog(QStringLiteral("Error: [") + kSettingsTable + QStringLiteral("]タイトル[") + title +
                       QStringLiteral("]のテーブル名が設定されていません。 <SyukeiMain>"));
                continue;
            }
            // Table names come from the settings: only names of the two
            // databases reach a statement.
            const QString srcTable = AppDb.InputDb->CanonicalTableName(src);
            QString dstTable = AppDb.SyukeiDb->CanonicalTableName(dst);
            // a copy is a table of the aggregation file itself, never a linked master or a view
            if (const auto def = dstTable.isEmpty() ? std::nullopt : AppDb.SyukeiDb->TableDefinition(dstTable);
                !def || def->isLinked || def->isView)
                dstTable.clear();
            if (srcTable.isEmpty() || dstTable.isEmpty()) {
                // When both tables are missing, the message names the source.
                const bool srcMissing = srcTable.isEmpty();
                SyuError(srcMissing ? QStringLiteral("入力DB[") + src + QStringLiteral("]のOpenに失敗しました。 <CopyTableData>")
                                    : QStringLiteral("集計DB[") + dst + QStringLiteral("]のOpenに失敗しました。 <CopyTableData>"),
                         2);
                ShowSyuError(vbCritical, title, QStringLiteral("テーブル[") + (srcMissing ? src : dst) +
                                                    QStringLiteral("]がありません。処理終了します。"));
                return fail(-1);
            }
            const SyukeiSql srcSql = ExpandSyukeiSql(settings->Fields(QStringLiteral("SrcSQL")).StrOr(), srcTable);
            const SyukeiSql dstSql = ExpandSyukeiSql(settings->Fields(QStringLiteral("DstSQL")).StrOr(), dstTable);
            const int r = CopyTableData(title, srcTable, dstTable, srcSql, dstSql);
            // The first table that fails or is cancelled ends the phase. Each table has its own
            // transaction, so the tables copied before it keep their new rows.
            if (ProgressCancelled || r <= 0) return fail(r);
        }
        CloseRecordset(settings);
    } catch (const VbError& e) {
        ShowSyuError(vbCritical, kSettingsTable, QStringLiteral("処理終了します。"), &e.info());
        return fail(-1);
    }
    SyuLog(QStringLiteral("【業務別目録】"));
    // Runs after all copies are committed and while the aggregation database is still open; its
    // result becomes the result of the whole step.
    const int r = Syu_Mokuroku(CurrentGyomu.業務コード);
    CloseDatabase(AppDb.SyukeiDb);
    return r;
}

}  // namespace fendle
