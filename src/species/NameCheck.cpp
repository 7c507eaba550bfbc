/*
 * Checks the species names stored in a project's survey tables. Rows of エラーチェック設定 say which tables
 * and columns hold names; LoadErrCheckSettings validates them into a NameCheckSession, which the
 * later calls read, so it has to succeed first. LoadErrList then gathers list rows, either one per
 * data row (place view) or one per distinct name (species view), and merges the stored findings
 * into them. RunErrCheck clears old results, resolves the names and saves, all in one outer
 * transaction. SaveCheckResults goes through CheckRecordWriter, which keeps the check records and
 * the codes in the data tables in step.
 */
#include "species/NameCheck.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/DbText.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <optional>

namespace fendle {

namespace {

// Table and column names cannot be bound as parameters, so they go into the SQL text in brackets;
// values are passed as ? parameters.
QString nameCheckBr(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }
Value lng(int32_t v) { return Value(static_cast<int>(v)); }

// Turns a database that is not open into a DbError at the point of use, so callers can dereference
// the result without testing AppDb.InputDb themselves.
Database& inputDb()
{
    if (!AppDb.InputDb) throw DbError(3024, QStringLiteral("入力データベースが開かれていません。"));
    return *AppDb.InputDb;
}

// A column named by a setting: "Table.Column" or "Column". The table must be
// the setting's data or parent table and the column one of its columns.
struct ColumnRef {
    QString table;   // canonical table name
    QString column;  // canonical column name
    QString sql() const { return nameCheckBr(table) + QLatin1Char('.') + nameCheckBr(column); }
};

ColumnRef checkedColumn(const ErrCheckSetting& s, const QString& spec)
{
    Database& db = inputDb();
    const QString data = db.CheckedTableName(s.結果テーブル);
    // A setting without a parent table leaves this empty, and the tests below check for that
    // before they compare or search the parent.
    const QString parent = s.設定テーブル.isEmpty() ? QString() : db.CheckedTableName(s.設定テーブル);
    const int dot = spec.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) {
        const QString t = db.CheckedTableName(spec.left(dot).trimmed());
        // Names are compared through DbNameKey rather than as typed, and a table that is neither
        // of the setting's two is refused even if it exists in the database.
        if (DbNameKey(t) != DbNameKey(data) && (parent.isEmpty() || DbNameKey(t) != DbNameKey(parent)))
            throw DbError(3078, QStringLiteral("設定の表名が不正です: ") + spec);
        return ColumnRef{t, db.CheckedColumnName(t, spec.mid(dot + 1).trimmed())};
    }
    // A bare name is looked up in the result table first and in the parent second. If both tables
    // have a column of that name, the result table's one is therefore meant; the parent's needs
    // the dotted form.
    const QString c = spec.trimmed();
    const auto def = db.TableDefinition(data);
    if (def && def->field(c)) return ColumnRef{data, def->field(c)->name};
    if (!parent.isEmpty()) return ColumnRef{parent, db.CheckedColumnName(parent, c)};
    return ColumnRef{data, db.CheckedColumnName(data, c)};
}

// The data table's own column (write-back and per-table conditions).
ColumnRef dataColumn(const ErrCheckSetting& s, const QString& spec)
{
    const ColumnRef c = checkedColumn(s, spec);
    // A bare name may have resolved to the parent table above. That is no use to callers which
    // build an UPDATE on the result table alone, so it is refused here.
    if (DbNameKey(c.table) != DbNameKey(inputDb().CheckedTableName(s.結果テーブル)))
        throw DbError(3265, QStringLiteral("結果テーブルの項目ではありません: ") + spec);
    return c;
}

// ORDER BY text of a setting, each term a checked column with an optional direction.
QString checkedOrder(const ErrCheckSetting& s)
{
    QStringList terms;
    for (QString term : s.ORDER句.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        term = term.trimmed();
        QString dir;
        // The direction is cut off before the term is looked up, because checkedColumn expects a
        // column and nothing else. The leading blank in the suffix keeps a column whose own name
        // ends in these letters whole. For example, "整列番号 desc" becomes the checked column
        // followed by " DESC".
        for (const QString& d : {QStringLiteral(" DESC"), QStringLiteral(" ASC")})
            if (term.toUpper().endsWith(d)) {
                dir = d;
                term = term.left(term.size() - d.size()).trimmed();
            }
        terms << checkedColumn(s, term).sql() + dir;
    }
    return terms.join(QStringLiteral(", "));
}

// Answers false for an empty or unknown table instead of throwing. LoadErrCheckSettings relies on
// this, since it asks before validateSetting has run and a setting may have no parent table.
bool nameCheckHasColumn(const QString& table, const QString& column)
{
    if (table.isEmpty()) return false;
    const auto def = inputDb().TableDefinition(table);
    return def && def->field(column) != nullptr;
}

// Throws unless every table and column the setting names exists.
void validateSetting(const ErrCheckSetting& s)
{
    // Runs once for each setting while it is loaded, so a wrong setting is reported before a list
    // is gathered or a row is written. The returned names are ignored here; the calls are made for
    // the exceptions they raise.
    Database& db = inputDb();
    db.CheckedTableName(s.結果テーブル);
    if (!s.設定テーブル.isEmpty()) {
        db.CheckedTableName(s.設定テーブル);
        // The ID column is what fromWhere joins the two tables on, so a parent table without one
        // cannot be used.
        if (s.IDフィールド.isEmpty()) throw DbError(3265, QStringLiteral("IDフィールドがありません: ") + s.結果テーブル);
    }
    // The name and order columns must belong to the result table itself, because the code
    // write-back finds its rows by them.
    dataColumn(s, s.種名フィールド);
    dataColumn(s, s.整列フィールド);
    db.CheckedColumnName(s.結果テーブル, QStringLiteral("種コード"));
    if (!s.IDフィールド.isEmpty()) {
        dataColumn(s, s.IDフィールド);
        if (!s.設定テーブル.isEmpty()) db.CheckedColumnName(s.設定テーブル, s.IDフィールド);
    }
    if (!s.ID名フィールド.isEmpty()) checkedColumn(s, s.ID名フィールド);
    for (int i = 1; i <= 3; ++i)
        if (!s.キーフィールド[static_cast<size_t>(i)].isEmpty()) checkedColumn(s, s.キーフィールド[static_cast<size_t>(i)]);
    checkedOrder(s);
    // The project condition needs 業務コード in at least one of the tables. fromWhere takes the
    // parent's column whenever the result table lacks it, without testing again.
    if (!s.結果業務コード && !s.設定業務コード)
        throw DbError(3265, QStringLiteral("業務コードがありません: ") + s.結果テーブル);
}

// The FROM and WHERE part of a setting's queries; the project is the one parameter.
QString fromWhere(const ErrCheckSetting& s)
{
    // The text holds exactly one ? for the project, whichever table carries the column.
    // BuildSettingQuery and loadBySpecies each pass one parameter to match, so another placeholder
    // here means changing both.
    Database& db = inputDb();
    const QString data = db.CheckedTableName(s.結果テーブル);
    QString sql;
    if (s.設定テーブル.isEmpty()) {
        sql = QStringLiteral(" FROM ") + nameCheckBr(data);
    } else {
        const QString parent = db.CheckedTableName(s.設定テーブル);
        const QString id = db.CheckedColumnName(data, s.IDフィールド);
        sql = QStringLiteral(" FROM %1 INNER JOIN %2 ON (%1.%3 = %2.%3)").arg(nameCheckBr(data), nameCheckBr(parent), nameCheckBr(id));
        // When both tables carry the project code it becomes part of the join. Otherwise a data
        // row would also pair with another project's parent row that happens to use the same ID.
        if (s.結果業務コード && s.設定業務コード)
            sql += QStringLiteral(" AND (%1.[業務コード] = %2.[業務コード])").arg(nameCheckBr(data), nameCheckBr(parent));
    }
    // The result table's own project code is preferred. Only a table without one is limited
    // through its parent, which validateSetting has made sure exists and has the column.
    const QString owner = s.結果業務コード ? data : db.CheckedTableName(s.設定テーブル);
    sql += QStringLiteral(" WHERE %1.[業務コード] = ? AND %2 Is Not Null")
               .arg(nameCheckBr(owner), dataColumn(s, s.種名フィールド).sql());
    return sql;
}

// These are the two numbers LoadErrCheckSettings picks for literature settings. Through this
// condition, clearing the results of one kind leaves the records of the other kind in the shared
// result table alone.
QString literatureCondition(bool literature)
{
    return literature ? QStringLiteral("[調査分類] In (99, 1099)") : QStringLiteral("[調査分類] Not In (99, 1099)");
}

// A check record's identity: 調査分類, the three place keys, 整列番号 and the name.
struct RecordKey {
    // The value -1 stands for a part that is Null or that the setting does not have. List rows and
    // stored records use the same default, and so a row without a place key still finds its
    // record.
    int32_t tableNo = -1;
    int32_t k1 = -1;
    int32_t k2 = -1;
    int32_t k3 = -1;
    int32_t order = -1;
    QString name;  // NameMatchKey of the name
    bool operator==(const RecordKey&) const = default;
};

// Hashes the same six fields that operator== compares; a field added to one has to be added to the
// other, or equal keys could land in different buckets.
size_t qHash(const RecordKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.tableNo, k.k1, k.k2, k.k3, k.order, k.name);
}

// The name is folded here, in one place, so that list rows and stored records whose spellings
// NameMatchKey treats as the same share one key.
RecordKey recordKey(int32_t tableNo, int32_t k1, int32_t k2, int32_t k3, int32_t order, const QString& name)
{
    return RecordKey{tableNo, k1, k2, k3, order, NameMatchKey(name)};
}

// The position of a column of a recordset; raises 3265 when it has none.
int fieldAt(Recordset& rs, const QString& name) { return rs.Fields(name).OrdinalPosition(); }

// Null and empty text both give ifNull. Other values are rounded to the nearest whole number with
// halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int32_t lngAt(Recordset& rs, int field, int32_t ifNull)
{
    const Value v = rs.Fields(field).Value();
    if (v.isNullOrEmpty()) return ifNull;
    return static_cast<int32_t>(std::lround(v.rawNumber()));
}

// The columns of a check-result recordset, found once per recordset.
struct RecordColumns {
    // Column positions, not values. They hold for the recordset passed to the constructor, and a
    // missing column raises there, before the first row is read.
    int project, tableNo, k1, k2, k3, order, name, errClass, pattern, handled, workArea;
    explicit RecordColumns(Recordset& rs)
        : project(fieldAt(rs, QStringLiteral("業務コード"))), tableNo(fieldAt(rs, QStringLiteral("調査分類"))),
          k1(fieldAt(rs, QStringLiteral("調査地区"))), k2(fieldAt(rs, QStringLiteral("調査回"))),
          k3(fieldAt(rs, QStringLiteral("箇所番号"))), order(fieldAt(rs, QStringLiteral("整列番号"))),
          name(fieldAt(rs, QStringLiteral("種名"))), errClass(fieldAt(rs, QStringLiteral("エラー種別"))),
          pattern(fieldAt(rs, QStringLiteral("エラー名称"))), handled(fieldAt(rs, QStringLiteral("対処済みフラグ"))),
          workArea(fieldAt(rs, QStringLiteral("作業エリア")))
    {
    }
    // Reads the identity of the current row. A Null place or order becomes -1, the same value
    // lngAt gives the gathered list rows.
    RecordKey key(Recordset& rs) const
    {
        return recordKey(lngAt(rs, tableNo, -1), lngAt(rs, k1, -1), lngAt(rs, k2, -1), lngAt(rs, k3, -1), lngAt(rs, order, -1),
                         rs.Fields(name).StrOr());
    }
};

// The UPDATE that writes a list row's codes into the data rows of one
// setting, made once per save.
struct CodeWriteBack {
    // The three flags say which optional placeholders the text contains. SaveRowResult tests them
    // to bind its parameters in the same order.
    QString sql;
    bool level = false;      // the data table has 目録階層コード
    bool byId = false;       // rows are also matched by the setting's ID field
    bool byProject = false;  // rows are also matched by 業務コード
};

// With all three flags set the text is: SET level, code, name WHERE name, order, ID, project. That
// makes seven placeholders; with none set, the code, the name twice and the order remain, which is
// four. Any change of order here must be repeated where SaveRowResult fills its parameters.
CodeWriteBack makeCodeWriteBack(const ErrCheckSetting& s)
{
    CodeWriteBack w;
    w.level = s.結果目録階層コード;
    w.byId = !s.IDフィールド.isEmpty();
    w.byProject = s.結果業務コード;
    const QString data = inputDb().CheckedTableName(s.結果テーブル);
    const QString nameCol = nameCheckBr(dataColumn(s, s.種名フィールド).column);
    QStringList sets;
    if (w.level) sets << QStringLiteral("[目録階層コード] = ?");
    // The name is set as well as matched, so a stored spelling that the database counts as equal
    // to the row's name is replaced by the row's spelling.
    sets << QStringLiteral("[種コード] = ?") << nameCol + QStringLiteral(" = ?");
    QString where = nameCol + QStringLiteral(" = ? AND ") + nameCheckBr(dataColumn(s, s.整列フィールド).column) + QStringLiteral(" = ?");
    if (w.byId) where += QStringLiteral(" AND ") + nameCheckBr(dataColumn(s, s.IDフィールド).column) + QStringLiteral(" = ?");
    if (w.byProject) where += QStringLiteral(" AND [業務コード] = ?");
    w.sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(nameCheckBr(data), sets.join(QStringLiteral(", ")), where);
    return w;
}

// The open check records of the project during a save.
class CheckRecordWriter {
public:
    // Keeps a reference to the session, which must outlive the writer. No database access happens
    // here; that starts with open(), inside the caller's transaction.
    CheckRecordWriter(const NameCheckSession& session) : session_(session)
    {
        // When several settings share a TableNo the first one is kept, and it alone decides which
        // data table receives the codes for that number.
        for (size_t i = 0; i < session.settings.size(); ++i)
            if (!settingByTableNo_.contains(session.settings[i].TableNo))
                settingByTableNo_.insert(session.settings[i].TableNo, static_cast<int>(i));
        // One empty slot per setting; SaveRowResult fills a slot the first time codes are written
        // for that setting.
        writeBacks_.resize(session.settings.size());
    }

    // Indexes the project's check records by identity, so that each saved row is matched in memory
    // instead of by a query. It has to run before SaveRowResult, which uses both the recordset and
    // the column positions.
    void open()
    {
        rs_ = inputDb().OpenRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE [業務コード] = ?").arg(nameCheckBr(inputDb().CheckedTableName(session_.resultTable))),
            kRsDefault, {lng(session_.context.project)});
        cols_ = std::make_unique<RecordColumns>(*rs_);
        for (; !rs_->Eof(); rs_->MoveNext()) {
            const RecordKey key = cols_->key(*rs_);
            // Of several stored records with the same key the first is kept in the index; the
            // others are neither edited nor deleted by this writer.
            if (!byKey_.contains(key)) byKey_.insert(key, rs_->RowId());
        }
    }

    // One data row's finding and codes; true when anything was written.
    bool SaveRowResult(const ErrCheckRow& row, int32_t k1, int32_t k2, int32_t k3, int32_t id, int32_t orderNo,
                       int32_t tableNo)
    {
        // Two separate things happen here. First the check record of the key is brought in line
        // with the finding: edited or added when there is one, deleted when the error class is 0.
        // Then the codes go into the data table, so a name without a finding still gets its codes.
        bool wrote = false;
        const int32_t project = session_.context.project;
        const RecordKey key = recordKey(tableNo, k1, k2, k3, orderNo, row.name);
        const auto it = byKey_.find(key);
        const RecordColumns& c = *cols_;
        if (row.errClass != 0) {
            if (it == byKey_.end()) {
                // Only a new record needs the key fields filled in, since an existing one was
                // found by them. A missing place is stored as -1, which reads back as the same
                // key.
                rs_->AddNew();
                rs_->Fields(c.project) = lng(project);
                rs_->Fields(c.k1) = lng(k1);
                rs_->Fields(c.k2) = lng(k2);
                rs_->Fields(c.k3) = lng(k3);
                rs_->Fields(c.order) = lng(orderNo);
                rs_->Fields(c.name) = Value(row.name);
            } else {
                // The index says the record exists. If the recordset can no longer reach it, the
                // save stops with an error rather than editing whichever row is current.
                if (!rs_->MoveToRowId(it.value())) throw DbError(3167, QStringLiteral("チェック結果の行が見つかりません。"));
                rs_->Edit();
            }
            rs_->Fields(c.errClass) = Value(row.errClass);
            // An empty pattern or work area is stored as Null, not as empty text; the loaders turn
            // both into an empty string again.
            rs_->Fields(c.pattern) = row.pattern.isEmpty() ? Value::null() : Value(row.pattern);
            rs_->Fields(c.handled) = Value(row.handled);
            rs_->Fields(c.workArea) = row.workArea.isEmpty() ? Value::null() : Value(row.workArea);
            rs_->Fields(c.tableNo) = lng(tableNo);
            // The edit mode and row id are read while the edit is still pending, because Update
            // ends it. The new key enters the index only after Update has gone through; a later
            // data row with the same key then edits this record instead of adding a second one.
            const bool adding = rs_->EditMode() == 2;
            const qint64 rowid = rs_->RowId();
            rs_->Update();
            if (adding) byKey_.insert(key, rowid);
            wrote = true;
        } else if (it != byKey_.end()) {
            // A record that is already gone only loses its index entry and does not count as a
            // write.
            if (rs_->MoveToRowId(it.value())) {
                rs_->Delete();
                wrote = true;
            }
            byKey_.erase(it);
        }

        // Codes into the data rows; a handled finding leaves them alone, and so
        // does a name the run did not resolve (its rows keep their stored codes).
        const auto si = settingByTableNo_.constFind(tableNo);
        if (si == settingByTableNo_.constEnd() || row.handled || row.code == -1) return wrote;
        std::optional<CodeWriteBack>& w = writeBacks_[static_cast<size_t>(si.value())];
        // The statement is built on first use, as building it looks up several names and the text
        // stays the same for all rows of a setting.
        if (!w) w = makeCodeWriteBack(session_.settings[static_cast<size_t>(si.value())]);
        SqlParams params;
        params.reserve(7);
        // From here the order must follow the placeholders of makeCodeWriteBack. The name is bound
        // twice, once for SET and once for WHERE, and a level of -1 is written as Null.
        if (w->level) params.emplace_back(row.level == -1 ? Value::null() : lng(row.level));
        params.emplace_back(lng(row.code));
        params.emplace_back(Value(row.name));
        params.emplace_back(Value(row.name));
        params.emplace_back(lng(orderNo));
        if (w->byId) params.emplace_back(lng(id));
        if (w->byProject) params.emplace_back(lng(project));
        const long n = inputDb().Execute(w->sql, params);
        // Reports a write if either the check record or at least one data row was touched;
        // SaveCheckResults decides from this whether tables are marked as updated.
        return wrote || n > 0;
    }

    // May be called more than once: the first call drops the recordset and later ones find nothing
    // to close.
    void close()
    {
        if (rs_) rs_->Close();
        rs_.reset();
    }

private:
    const NameCheckSession& session_;
    std::unique_ptr<Recordset> rs_;
    std::unique_ptr<RecordColumns> cols_;
    QHash<RecordKey, qint64> byKey_;
    QHash<int32_t, int> settingByTableNo_;  // the first setting of each TableNo
    std::vector<std::optional<CodeWriteBack>> writeBacks_;
};

}  // namespace

// Groups outside 1 to 7 give an empty name, which LoadErrCheckSettings passes on as a failure.
QString ErrCheckResultTable(int group)
{
    if (group < 1 || group > 7) return QString();
    return QStringLiteral("T_") + BunyaNames()[static_cast<size_t>(group)] + QStringLiteral("種名エラーチェック情報");
}

bool InitErrCheck(NameCheckSession& session, bool literature)
{
    return InitErrCheck(session, CurrentNameCheckContext(literature));
}

bool InitErrCheck(NameCheckSession& session, const NameCheckContext& context)
{
    // The session is replaced as a whole, so settings of an earlier context cannot remain if
    // loading fails further down.
    session = NameCheckSession();
    session.context = context;
    CatalogLookupTable();
    return LoadErrCheckSettings(session);
}

// Reads the settings that apply to the session's context and fills in what their tables look like.
// It is all or nothing: one invalid setting shows an error box, empties the list and returns
// false, and the result table name is then left empty too.
bool LoadErrCheckSettings(NameCheckSession& session)
{
    session.settings.clear();
    session.resultTable.clear();
    const NameCheckContext& c = session.context;
    QString sql = QStringLiteral("SELECT * FROM [エラーチェック設定] WHERE [モード] = ? AND [Check] = True AND [分野コード] = ?");
    SqlParams params{Value(c.dam ? 1 : 0), Value(c.group)};
    // Group 3 keeps two families of settings in one table, split at TableNo 1000, and each family
    // has its own literature number. For example, group 3 with kind 2 and literature off asks for
    // TableNo > 1000 and <> 1099; with literature on it asks for > 1000 and = 1099. The other
    // groups just include or exclude 99.
    if (c.group == 3) sql += c.kind == 2 ? QStringLiteral(" AND [TableNo] > 1000") : QStringLiteral(" AND [TableNo] < 1000");
    const int literatureNo = (c.group == 3 && c.kind == 2) ? 1099 : 99;
    sql += c.literature ? QStringLiteral(" AND [TableNo] = ?") : QStringLiteral(" AND [TableNo] <> ?");
    params.emplace_back(Value(literatureNo));
    sql += QStringLiteral(" ORDER BY [TableNo]");
    RecordsetPtr rs;
    if (!OpenRecordset(QStringLiteral("エラーチェック設定"), rs, sql, true, kRsReadOnly, params)) return false;
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            ErrCheckSetting s;
            // Texts are trimmed so that a field holding only blanks counts as not set in the
            // isEmpty tests used throughout.
            auto text = [&](const char* f) { return rs->Fields(QString::fromUtf8(f)).StrOr().trimmed(); };
            s.タイトル = text("タイトル");
            s.TableNo = rs->Fields(QStringLiteral("TableNo")).Lng();
            s.結果テーブル = text("結果テーブル");
            s.設定テーブル = text("設定テーブル");
            s.種名フィールド = text("種名フィールド");
            s.IDフィールド = text("IDフィールド");
            s.ID名フィールド = text("ID名フィールド");
            s.キーフィールド[1] = text("キーフィールド1");
            s.キーフィールド[2] = text("キーフィールド2");
            s.キーフィールド[3] = text("キーフィールド3");
            s.整列フィールド = text("整列フィールド");
            s.ORDER句 = text("ORDER句");
            // These flags come from the real table definitions, not from the settings table. They
            // must be set before validateSetting, which reads the two project-code flags.
            s.結果業務コード = nameCheckHasColumn(s.結果テーブル, QStringLiteral("業務コード"));
            s.設定業務コード = nameCheckHasColumn(s.設定テーブル, QStringLiteral("業務コード"));
            s.結果目録階層コード = nameCheckHasColumn(s.結果テーブル, QStringLiteral("目録階層コード"));
            validateSetting(s);
            session.settings.push_back(std::move(s));
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<LoadErrCheckSettings>"));
        CloseRecordset(rs);
        session.settings.clear();
        return false;
    }
    CloseRecordset(rs);
    session.resultTable = ErrCheckResultTable(c.group);
    // No matching setting is not an error: the list stays empty and the result is still true as
    // long as the group has a result table.
    return !session.resultTable.isEmpty();
}

// An empty list together with true means there is nothing to select by, either because the setting
// has no parent table or because the project has no rows in it. After false the list may be partly
// filled and must not be used.
bool GetSettingIds(const NameCheckSession& session, const ErrCheckSetting& s, QList<Value>& ids)
{
    ids.clear();
    if (s.設定テーブル.isEmpty() || s.IDフィールド.isEmpty()) return true;
    try {
        const QString parent = inputDb().CheckedTableName(s.設定テーブル);
        const QString id = inputDb().CheckedColumnName(parent, s.IDフィールド);
        RecordsetPtr rs;
        if (!OpenRecordset(parent, rs, QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE [業務コード] = ?").arg(nameCheckBr(id), nameCheckBr(parent)),
                           true, kRsReadOnly, {lng(session.context.project)}))
            return false;
        for (; !rs->Eof(); rs->MoveNext())
            if (!rs->Fields(0).IsNull()) ids << rs->Fields(0).Value();
        CloseRecordset(rs);
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<GetSettingIds>"));
        return false;
    }
    return true;
}

// Gives every setting's query the same aliases, so readers need not know the real column names.
// Missing place keys become constants: a setting with only the first key yields that column AS
// FldKey1, -1 AS FldKey2 and -1 AS FldKey3. FldLevel is Null when the table has no level column.
// FldOrder, FldID and FldIDName appear only when set, so a reader must test for them or rely on
// validation.
SettingQuery BuildSettingQuery(const ErrCheckSetting& s, int32_t project)
{
    QStringList cols;
    for (int i = 1; i <= 3; ++i) {
        const QString& k = s.キーフィールド[static_cast<size_t>(i)];
        cols << (k.isEmpty() ? QStringLiteral("-1") : checkedColumn(s, k).sql()) + QStringLiteral(" AS FldKey%1").arg(i);
    }
    if (!s.整列フィールド.isEmpty()) cols << dataColumn(s, s.整列フィールド).sql() + QStringLiteral(" AS FldOrder");
    if (!s.IDフィールド.isEmpty()) cols << dataColumn(s, s.IDフィールド).sql() + QStringLiteral(" AS FldID");
    if (!s.ID名フィールド.isEmpty()) cols << checkedColumn(s, s.ID名フィールド).sql() + QStringLiteral(" AS FldIDName");
    const QString data = nameCheckBr(inputDb().CheckedTableName(s.結果テーブル));
    cols << (s.結果目録階層コード ? data + QStringLiteral(".[目録階層コード]") : QStringLiteral("Null")) + QStringLiteral(" AS FldLevel");
    cols << data + QStringLiteral(".[種コード] AS FldCode");
    cols << dataColumn(s, s.種名フィールド).sql() + QStringLiteral(" AS FldName");
    QString sql = QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) + fromWhere(s);
    if (!s.ORDER句.isEmpty()) sql += QStringLiteral(" ORDER BY ") + checkedOrder(s);
    return SettingQuery{sql, {lng(project)}};
}

namespace {

// First value of a one-column query; Null when no row or on failure (reported).
Value labelScalar(const QString& table, const QString& sql, const SqlParams& params)
{
    try {
        return inputDb().Scalar(sql, params);
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<") + table + QStringLiteral(">"));
        return Value::null();
    }
}

// Numbers are shown rounded and without decimals, so a district number stored as 3.0 appears as 3.
QString valueText(const Value& v)
{
    if (v.isNullOrEmpty()) return QString();
    if (v.isString()) return v.rawString();
    if (v.isNumber()) return QString::number(static_cast<qlonglong>(std::llround(v.rawNumber())));
    return v.debugText();
}

// The group's district table of a setting; empty outside groups 1-7.
QString districtTable(const NameCheckSession& session, int32_t tableNo)
{
    // Indexed by group number. Group 3 has no entry because its table depends on the setting, and
    // it is handled before its null pointer could be used.
    static const char* tables[] = {nullptr, "T_魚類調査地区", "T_底生調査地区", nullptr, "T_鳥類調査地区",
                                   "T_両爬哺調査地区", "T_昆虫調査地区", "T_プランクトン調査地区"};
    const int g = session.context.group;
    if (g < 1 || g > 7) return QString();
    if (g != 3) return QString::fromUtf8(tables[g]);
    // Base-map rows read their own district tables.
    if (tableNo == 1) return QStringLiteral("T_植物相調査地区");
    if (tableNo == 1003) return QStringLiteral("T_植生断面調査地区");
    return QStringLiteral("T_植物組成調査地区");
}

// The group's round table of a setting; empty when the setting has none.
QString roundTable(const NameCheckSession& session, int32_t tableNo)
{
    // For groups 1 and 2 a dam project uses the dam table, except for TableNo 1, which stays with
    // the ordinary one. Elsewhere the setting's number alone may decide, and an empty result means
    // that the list shows no season for the round.
    const bool dam = session.context.dam;
    switch (session.context.group) {
    case 1: return dam && tableNo != 1 ? QStringLiteral("T_魚類調査回_ダム湖") : QStringLiteral("T_魚類調査回");
    case 2: return dam && tableNo != 1 ? QStringLiteral("T_底生調査回_ダム湖") : QStringLiteral("T_底生調査回");
    case 3:
        if (tableNo == 1) return QStringLiteral("T_植物相調査回");
        if (tableNo == 2 || tableNo == 1002) return QStringLiteral("T_植物組成調査回");
        if (tableNo == 1003) return QStringLiteral("T_植生断面調査回");
        return QString();
    case 4:
        if (tableNo == 1) return QStringLiteral("T_鳥類調査回");
        if (tableNo == 3) return QStringLiteral("T_鳥類移動");
        return QString();
    case 5: return tableNo == 1 ? QStringLiteral("T_両爬哺調査回F") : QStringLiteral("T_両爬哺調査回T");
    case 6: return QStringLiteral("T_昆虫調査回");
    case 7: return QStringLiteral("T_プランクトン調査回");
    default: return QString();
    }
}

// The collection table of insects and plankton; empty for the other groups.
QString collectionTable(const NameCheckSession& session)
{
    switch (session.context.group) {
    case 6: return QStringLiteral("T_昆虫調査採集");
    case 7: return QStringLiteral("T_プランクトン調査方法");
    default: return QString();
    }
}

// The season name of a round's 季節コード.
QString seasonLabel(const Value& v)
{
    if (v.isNullOrEmpty() || !v.isNumber()) return QString();
    return GetKisetuName(static_cast<int32_t>(std::lround(v.rawNumber())));
}

// The label of the current row of a collection table: the method's name
// (insects) or animal/plant with the method's name (plankton).
QString collectionLabel(int group, Recordset& rs)
{
    // The search runs through the whole master list, so if a code occurs twice the last named
    // entry gives the label. An unknown code leaves the method empty.
    if (group == 6) {
        const int code = rs.Fields(QStringLiteral("採集方法コード")).LngOr(-1);
        QString label;
        for (const CollectionMethodRecord& r : MasterCacheLists.採集方法マスタ)
            if (!r.採集方法.isEmpty() && r.採集方法コード == code) label = r.採集方法;
        return label;
    }
    // A missing 区分 counts as 0 and so reads as 動物. With an unknown method the label is still
    // built, as 動物().
    const int kubun = rs.Fields(QStringLiteral("区分")).LngOr(0);
    const int code = rs.Fields(QStringLiteral("調査方法コード")).LngOr(-1);
    QString method;
    for (const MasterCodeRecord& r : MasterCacheLists.プランクトン採集方法マスタ)
        if (!r.Name.isEmpty() && r.Code == code) method = r.Name;
    return (kubun == 0 ? QStringLiteral("動物") : QStringLiteral("植物")) + QStringLiteral("(") + method + QStringLiteral(")");
}

}  // namespace

QString GetTikuLabel(const NameCheckSession& session, int32_t tableNo, int32_t district)
{
    const QString table = districtTable(session, tableNo);
    if (table.isEmpty()) return QString();
    return valueText(labelScalar(table, QStringLiteral("SELECT [地区番号] FROM %1 WHERE [業務コード] = ? AND [調査地区] = ?").arg(nameCheckBr(table)),
                                 {lng(session.context.project), lng(district)}));
}

QString GetKaiLabel(const NameCheckSession& session, int32_t tableNo, int32_t district, int32_t round)
{
    const QString table = roundTable(session, tableNo);
    if (table.isEmpty()) return QString();
    QString sql = QStringLiteral("SELECT [季節コード] FROM %1 WHERE [業務コード] = ?").arg(nameCheckBr(table));
    SqlParams params{lng(session.context.project)};
    // With a negative district the condition is left out, and the first stored row of that round
    // in any district gives the season. PlaceLabels::Rounds::label makes the same choice through
    // byRound.
    if (district >= 0) {
        sql += QStringLiteral(" AND [調査地区] = ?");
        params.emplace_back(lng(district));
    }
    sql += QStringLiteral(" AND [調査回] = ?");
    params.emplace_back(lng(round));
    return seasonLabel(labelScalar(table, sql, params));
}

QString GetSaisyuLabel(const NameCheckSession& session, int32_t district, int32_t round, int32_t number)
{
    const QString table = collectionTable(session);
    if (table.isEmpty()) return QString();
    RecordsetPtr rs;
    if (!OpenRecordset(table, rs,
                       QStringLiteral("SELECT * FROM %1 WHERE [業務コード] = ? AND [調査地区] = ? AND [調査回] = ? AND [採集番号] = ?").arg(nameCheckBr(table)),
                       false, kRsReadOnly, {lng(session.context.project), lng(district), lng(round), lng(number)}))
        return QString();
    // Here a failure leaves the label empty after the message, and the recordset is closed on both
    // paths.
    QString label;
    try {
        if (!rs->Eof()) label = collectionLabel(session.context.group, *rs);
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<GetSaisyuLabel>"));
        label.clear();
    }
    CloseRecordset(rs);
    return label;
}

namespace {

// The part of a check record that is merged into a list row. The place view looks it up by the
// full record key, the species view by the name alone.
struct StoredState {
    int errClass = 0;
    QString pattern;
    bool handled = false;
    QString workArea;
};

using KeyPair = std::pair<int32_t, int32_t>;

// District, round and collection number.
struct CollectionKey {
    int32_t district, round, number;
    bool operator==(const CollectionKey&) const = default;
};

size_t qHash(const CollectionKey& k, size_t seed = 0) { return qHashMulti(seed, k.district, k.round, k.number); }

// The place labels of one list load. Each district, round and collection
// table is read once for the project; as in the single look-ups above, the
// first stored row of a key gives its label. A table that cannot be read
// shows its error box once and gives empty labels.
class PlaceLabels {
public:
    struct Rounds {
        QHash<KeyPair, QString> byDistrictRound;
        QHash<int32_t, QString> byRound;
        QString label(int32_t district, int32_t round) const
        {
            // Rows whose setting has no district carry -1 and use the map by round only. With
            // stored rows (district 1, round 1, label A) and (2, 1, B), label(2, 1) gives B and
            // label(-1, 1) gives A.
            return district >= 0 ? byDistrictRound.value({district, round}) : byRound.value(round);
        }
    };
    using Collections = QHash<CollectionKey, QString>;
    using Districts = QHash<int32_t, QString>;

    explicit PlaceLabels(const NameCheckSession& session) : session_(session) {}

    // The labels of a setting's districts and rounds (an empty set when the
    // setting has no such table), and of the group's collections.
    const Districts& districts(int32_t tableNo)
    {
        const QString table = districtTable(session_, tableNo);
        if (table.isEmpty()) return none_;
        auto it = districts_.find(table);
        if (it != districts_.end()) return it.value();
        // The entry is created before the table is read, so a failed read leaves an empty set that
        // is found next time instead of being tried again. The returned reference may become
        // invalid once another table is added to the hash, so loadByPlace fetches it anew for each
        // setting.
        Districts& labels = districts_[table];
        read(table, QStringLiteral("SELECT [調査地区], [地区番号] FROM %1 WHERE [業務コード] = ?"), [&](Recordset& rs) {
            const int32_t d = lngAt(rs, 0, kNone);
            if (d != kNone && !labels.contains(d)) labels.insert(d, valueText(rs.Fields(1).Value()));
        });
        return labels;
    }

    const Rounds& rounds(int32_t tableNo)
    {
        const QString table = roundTable(session_, tableNo);
        if (table.isEmpty()) return noRounds_;
        auto it = rounds_.find(table);
        if (it != rounds_.end()) return it.value();
        Rounds& labels = rounds_[table];
        read(table, QStringLiteral("SELECT [調査地区], [調査回], [季節コード] FROM %1 WHERE [業務コード] = ?"), [&](Recordset& rs) {
            const int32_t d = lngAt(rs, 0, kNone);
            const int32_t r = lngAt(rs, 1, kNone);
            // A row without a round cannot be looked up at all, whereas one without a district
            // still serves the map by round.
            if (r == kNone) return;
            const QString label = seasonLabel(rs.Fields(2).Value());
            if (!labels.byRound.contains(r)) labels.byRound.insert(r, label);
            if (d != kNone && !labels.byDistrictRound.contains({d, r})) labels.byDistrictRound.insert({d, r}, label);
        });
        return labels;
    }

    const Collections& collections()
    {
        const QString table = collectionTable(session_);
        // A flag is needed because an empty map could also mean that the project has no
        // collections. One is enough, since the group determines a single collection table. It is
        // set before reading, so an error is not shown again for the next setting.
        if (table.isEmpty() || collectionsRead_) return collections_;
        collectionsRead_ = true;
        read(table, QStringLiteral("SELECT * FROM %1 WHERE [業務コード] = ?"), [&](Recordset& rs) {
            const int32_t d = rs.Fields(QStringLiteral("調査地区")).LngOr(kNone);
            const int32_t r = rs.Fields(QStringLiteral("調査回")).LngOr(kNone);
            const int32_t n = rs.Fields(QStringLiteral("採集番号")).LngOr(kNone);
            if (d == kNone || r == kNone || n == kNone || collections_.contains({d, r, n})) return;
            collections_.insert({d, r, n}, collectionLabel(session_.context.group, rs));
        });
        return collections_;
    }

private:
    // A key no stored row has (Null keys never match a look-up).
    static constexpr int32_t kNone = INT32_MIN;

    // Runs row over the project's rows of table (sql's %1), in stored order.
    template <class F>
    void read(const QString& table, const QString& sql, F&& row)
    {
        // An error ends the reading but not the list load: labels gathered up to that point stay
        // in use.
        try {
            const auto rs = inputDb().OpenRecordset(sql.arg(nameCheckBr(table)), kRsReadOnly, {lng(session_.context.project)});
            for (; !rs->Eof(); rs->MoveNext()) row(*rs);
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QStringLiteral("<") + table + QStringLiteral(">"));
        }
    }

    const NameCheckSession& session_;
    QHash<QString, Districts> districts_;
    QHash<QString, Rounds> rounds_;
    bool collectionsRead_ = false;
    Collections collections_;
    const Districts none_;
    const Rounds noRounds_;
};

// Makes one list row per data row, setting after setting in each setting's own order, then lays
// the stored findings over them. Failing to read a data table fails the load, while missing labels
// or findings only leave those fields at their defaults.
bool loadByPlace(const NameCheckSession& session, std::vector<ErrCheckRow>& rows)
{
    const NameCheckContext& c = session.context;
    PlaceLabels labels(session);
    for (const ErrCheckSetting& s : session.settings) {
        RecordsetPtr rs;
        SettingQuery q;
        try {
            q = BuildSettingQuery(s, c.project);
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QStringLiteral("<LoadErrList>"));
            return false;
        }
        if (!OpenRecordset(s.結果テーブル, rs, q.sql, true, kRsReadOnly, q.params)) return false;
        try {
            const int key1 = fieldAt(*rs, QStringLiteral("FldKey1"));
            const int key2 = fieldAt(*rs, QStringLiteral("FldKey2"));
            const int key3 = fieldAt(*rs, QStringLiteral("FldKey3"));
            const int name = fieldAt(*rs, QStringLiteral("FldName"));
            const int code = fieldAt(*rs, QStringLiteral("FldCode"));
            const int level = fieldAt(*rs, QStringLiteral("FldLevel"));
            // These three aliases may be absent from the query. FieldIndex is used with a test for
            // >= 0, whereas the aliases above are always present and fieldAt may raise for them.
            const int order = rs->FieldIndex(QStringLiteral("FldOrder"));
            const int id = rs->FieldIndex(QStringLiteral("FldID"));
            const int idName = rs->FieldIndex(QStringLiteral("FldIDName"));
            // The end of the name is compared because a key field may be written as
            // "Table.Column".
            const bool districtLabel = s.キーフィールド[1].endsWith(QStringLiteral("調査地区"));
            const bool idNameLabel = s.キーフィールド[1].isEmpty() && !s.ID名フィールド.isEmpty();
            const bool roundLabel = s.キーフィールド[2].endsWith(QStringLiteral("調査回"));
            const bool collectionLabel = s.キーフィールド[3].endsWith(QStringLiteral("採集番号"));
            // Label tables are read for settings that have rows only.
            const bool any = !rs->Eof();
            const PlaceLabels::Districts* districts = districtLabel && any ? &labels.districts(s.TableNo) : nullptr;
            const PlaceLabels::Rounds* rounds = roundLabel && any ? &labels.rounds(s.TableNo) : nullptr;
            const PlaceLabels::Collections* collections = collectionLabel && any ? &labels.collections() : nullptr;
            // Room for the setting's rows, grown by at least half each time:
            // a list gathered over many settings is not moved once per setting.
            const size_t need = rows.size() + static_cast<size_t>(rs->RecordCount());
            // With a capacity of 1000, 900 rows held and 150 to come, need is 1050 and the
            // reservation becomes 1500. Reserving exactly 1050 would force another move of all
            // rows at the next setting.
            if (need > rows.capacity()) rows.reserve(std::max(need, rows.capacity() + rows.capacity() / 2));
            for (; !rs->Eof(); rs->MoveNext()) {
                ErrCheckRow& r = rows.emplace_back();
                r.title = s.タイトル;
                r.tableNo = s.TableNo;
                r.key1 = lngAt(*rs, key1, -1);
                r.key2 = lngAt(*rs, key2, -1);
                r.key3 = lngAt(*rs, key3, -1);
                r.name = rs->Fields(name).StrOr();
                r.code = lngAt(*rs, code, -1);
                // The stored level goes with the stored code.
                r.level = r.code == -1 ? -1 : lngAt(*rs, level, -1);
                r.orderNo = order >= 0 ? lngAt(*rs, order, -1) : -1;
                r.id = id >= 0 ? lngAt(*rs, id, -1) : -1;
                const QString idNameText = idName >= 0 ? valueText(rs->Fields(idName).Value()) : QString();
                // The first rule that applies wins: a district label, then the ID name with its
                // column name in front when the setting has no first key, then the bare ID name
                // for literature.
                if (districts) r.key1Label = districts->value(r.key1);
                else if (idNameLabel) r.key1Label = s.ID名フィールド + QStringLiteral("： ") + idNameText;
                else if (c.literature) r.key1Label = idNameText;
                if (rounds) {
                    r.key2Label = rounds->label(r.key1, r.key2);
                    // A round without a season label is still told apart by its number, for
                    // example 調査回： 2.
                    if (r.key2Label.isEmpty()) r.key2Label = QStringLiteral("調査回： ") + QString::number(r.key2);
                }
                if (collections) r.key3Label = collections->value({r.key1, r.key2, r.key3});
            }
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QStringLiteral("<LoadErrList>"));
            CloseRecordset(rs);
            return false;
        }
        CloseRecordset(rs);
    }
    // Stored findings; a result table that cannot be read leaves the rows as gathered.
    RecordsetPtr rs;
    if (!OpenRecordset(session.resultTable, rs, QStringLiteral("SELECT * FROM %1 WHERE [業務コード] = ?").arg(nameCheckBr(session.resultTable)),
                       false, kRsReadOnly, {lng(c.project)}))
        return true;
    QHash<RecordKey, StoredState> stored;
    try {
        const RecordColumns cols(*rs);
        for (; !rs->Eof(); rs->MoveNext()) {
            const RecordKey key = cols.key(*rs);
            // The first record of a key wins, the same rule CheckRecordWriter::open follows when
            // it picks the record to edit.
            if (stored.contains(key)) continue;
            stored.insert(key, StoredState{rs->Fields(cols.errClass).LngOr(0), rs->Fields(cols.pattern).StrOr(),
                                           rs->Fields(cols.handled).BoolOr(false), rs->Fields(cols.workArea).StrOr()});
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<LoadErrList>"));
    }
    CloseRecordset(rs);
    for (ErrCheckRow& r : rows) {
        // The key is built from the same values the save will use. Rows without a stored record
        // keep the state they were created with.
        const auto it = stored.constFind(recordKey(r.tableNo, r.key1, r.key2, r.key3, r.orderNo, r.name));
        if (it == stored.constEnd()) continue;
        r.errClass = it->errClass;
        r.pattern = it->pattern;
        r.handled = it->handled;
        r.workArea = it->workArea;
    }
    return true;
}

// Makes one list row per distinct name across all settings, without any place. SaveCheckResults
// therefore has to find the places again when such a list is saved.
bool loadBySpecies(const NameCheckSession& session, std::vector<ErrCheckRow>& rows)
{
    const NameCheckContext& c = session.context;
    // One entry per distinct name over every setting's table (the database's
    // text equality decides what is one name); uncoded when any row lacks a code.
    QHash<QString, size_t> byKey;
    for (const ErrCheckSetting& s : session.settings) {
        RecordsetPtr rs;
        QString sql;
        try {
            // NewFlag counts the rows of the name that have no code. Three rows of which two are
            // coded give 1, and the name is marked uncoded.
            sql = QStringLiteral("SELECT %1 AS FldName, Sum(IIf(IsNull(%2.[種コード]), 1, 0)) AS NewFlag")
                      .arg(dataColumn(s, s.種名フィールド).sql(), nameCheckBr(inputDb().CheckedTableName(s.結果テーブル))) +
                  fromWhere(s) + QStringLiteral(" GROUP BY %1").arg(dataColumn(s, s.種名フィールド).sql());
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QStringLiteral("<LoadErrList>"));
            return false;
        }
        if (!OpenRecordset(s.結果テーブル, rs, sql, true, kRsReadOnly, {lng(c.project)})) return false;
        try {
            for (; !rs->Eof(); rs->MoveNext()) {
                const QString name = rs->Fields(QStringLiteral("FldName")).StrOr();
                const bool uncoded = rs->Fields(QStringLiteral("NewFlag")).DblOr(0) > 0;
                // The query groups names within one table; this key merges them across the tables,
                // and the first spelling met is the one shown.
                const QString key = NameMatchKey(name);
                auto it = byKey.find(key);
                if (it == byKey.end()) {
                    ErrCheckRow r;
                    r.name = name;
                    r.level = 0;
                    r.uncoded = uncoded;
                    // The map holds the position the row is about to get, not a pointer, because
                    // the vector moves its rows as it grows. The positions are valid only until
                    // the sort below, so sorting has to wait until all settings are read.
                    byKey.insert(key, rows.size());
                    rows.push_back(std::move(r));
                } else if (uncoded) {
                    rows[it.value()].uncoded = true;
                }
            }
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QStringLiteral("<LoadErrList>"));
            CloseRecordset(rs);
            return false;
        }
        CloseRecordset(rs);
    }
    // Sorted by the database's text comparison, to follow its order of names. Being stable, the
    // sort leaves names that compare equal in the order they were gathered.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ErrCheckRow& a, const ErrCheckRow& b) { return dbtext::Compare(a.name, b.name) < 0; });
    RecordsetPtr rs;
    const QString sql =
        QStringLiteral("SELECT [種名], [エラー種別], [エラー名称], [対処済みフラグ], [作業エリア] FROM %1 WHERE [業務コード] = ? AND %2 "
                       "GROUP BY [種名], [エラー種別], [エラー名称], [対処済みフラグ], [作業エリア] "
                       "ORDER BY [種名], [エラー種別], [エラー名称], [対処済みフラグ], [作業エリア]")
            .arg(nameCheckBr(session.resultTable), literatureCondition(c.literature));
    if (!OpenRecordset(session.resultTable, rs, sql, false, kRsReadOnly, {lng(c.project)})) return true;
    QHash<QString, StoredState> stored;
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            const QString key = NameMatchKey(rs->Fields(0).StrOr());
            // A name may have different states at different places. The query is ordered by name,
            // error class and so on, so the state with the lowest class is kept for the whole
            // name.
            if (stored.contains(key)) continue;
            stored.insert(key, StoredState{rs->Fields(1).LngOr(0), rs->Fields(2).StrOr(), rs->Fields(3).BoolOr(false), rs->Fields(4).StrOr()});
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<LoadErrList>"));
    }
    CloseRecordset(rs);
    for (ErrCheckRow& r : rows) {
        const auto it = stored.constFind(NameMatchKey(r.name));
        // A handled state is not taken over when some data row of the name still lacks a code. The
        // name then shows as not handled; other states are copied as they are.
        if (it == stored.constEnd() || (it->handled && r.uncoded)) continue;
        r.errClass = it->errClass;
        r.pattern = it->pattern;
        r.handled = it->handled;
        r.workArea = it->workArea;
    }
    return true;
}

}  // namespace

bool LoadErrList(const NameCheckSession& session, bool placeView, std::vector<ErrCheckRow>& rows)
{
    rows.clear();
    const bool ok = placeView ? loadByPlace(session, rows) : loadBySpecies(session, rows);
    // A failed load leaves no partial list behind, as rows of the settings read so far would look
    // like a complete result.
    if (!ok) rows.clear();
    return ok;
}

bool ResetSpeciesCodes(const NameCheckSession& session, std::vector<ErrCheckRow>& rows)
{
    const bool ok = InTransaction([&] {
        for (const ErrCheckSetting& s : session.settings) {
            const QString data = inputDb().CheckedTableName(s.結果テーブル);
            QString set = QStringLiteral("[種コード] = Null");
            if (s.結果目録階層コード) set += QStringLiteral(", [目録階層コード] = Null");
            // A table with its own project code is reset by one statement. Otherwise its rows are
            // reached through the IDs of the project's parent rows, collected first.
            if (s.結果業務コード) {
                inputDb().Execute(QStringLiteral("UPDATE %1 SET %2 WHERE [業務コード] = ?").arg(nameCheckBr(data), set),
                                  {lng(session.context.project)});
                continue;
            }
            QList<Value> ids;
            if (!GetSettingIds(session, s, ids)) return false;
            // Without parent rows there is nothing to reset, and an In list without members is
            // avoided.
            if (ids.isEmpty()) continue;
            inputDb().Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 In (?)").arg(nameCheckBr(data), set, dataColumn(s, s.IDフィールド).sql()),
                              {SqlParam::List(ids)});
        }
        return true;
    });
    if (!ok) return false;
    // The list is changed only after the database part has succeeded, so on failure it still shows
    // the stored codes. Note that the rows get 0 here, not the -1 that loadByPlace uses for a
    // missing code.
    for (ErrCheckRow& r : rows) {
        r.level = 0;
        r.code = 0;
    }
    return true;
}

bool ClearCheckResults(const NameCheckSession& session, std::vector<ErrCheckRow>& rows, bool all)
{
    const bool ok = InTransaction([&] {
        const QString table = inputDb().CheckedTableName(session.resultTable);
        QString sql = QStringLiteral("DELETE FROM %1 WHERE [業務コード] = ? AND %2").arg(nameCheckBr(table), literatureCondition(session.context.literature));
        // Unless everything is to be cleared, findings the user has marked as handled survive in
        // the result table.
        if (!all) sql += QStringLiteral(" AND [対処済みフラグ] = False");
        const long n = inputDb().Execute(sql, {lng(session.context.project)});
        // The table is marked as updated only if something was really deleted; if marking fails,
        // the deletion fails with it.
        if (n > 0 && !MarkTableUpdated(table, -1)) return false;
        return true;
    });
    // Only the handled flag is reset in the list. Error class and pattern keep their old values
    // until the names are checked again.
    if (ok && all)
        for (ErrCheckRow& r : rows) r.handled = false;
    return ok;
}

bool SaveCheckResults(const NameCheckSession& session, std::vector<ErrCheckRow>& rows, bool placeView,
                      NameCheckProgress* progress)
{
    // Declared outside the transaction body so that the final close() below can reach the
    // recordset when the body leaves early.
    CheckRecordWriter writer(session);
    const bool ok = InTransaction([&] {
        // Every data table must be there before anything is written.
        for (const ErrCheckSetting& s : session.settings) inputDb().CheckedTableName(s.結果テーブル);
        // The place view takes one step per row. The species view visits every row once for each
        // setting, so 200 names and 5 settings make 1000 steps.
        const int total = static_cast<int>(placeView ? rows.size() : rows.size() * session.settings.size());
        if (progress) {
            progress->SetValue(0);
            progress->SetMaximum(total);
            progress->SetLabel(QStringLiteral("エラー情報保存中・・・"));
        }
        writer.open();
        bool wrote = false;
        int step = 0;
        if (placeView) {
            for (const ErrCheckRow& r : rows) {
                // The call stands on the left of || on purpose: with wrote first, short-circuiting
                // would skip every save after the first successful one.
                wrote = writer.SaveRowResult(r, r.key1, r.key2, r.key3, r.id, r.orderNo, r.tableNo) || wrote;
                if (progress) progress->SetValue(++step);
            }
        } else {
            for (const ErrCheckSetting& s : session.settings) {
                // A species row knows no places, so the setting's data rows are read again and its
                // finding is saved once for each place where the name occurs.
                const SettingQuery q = BuildSettingQuery(s, session.context.project);
                auto rs = inputDb().OpenRecordset(q.sql, kRsReadOnly, q.params);
                // The places of the setting's data rows, by name.
                struct Place {
                    int32_t k1, k2, k3, id, order;
                };
                QHash<QString, std::vector<Place>> byName;
                if (!rs->Eof()) {
                    const int name = fieldAt(*rs, QStringLiteral("FldName"));
                    const int key1 = fieldAt(*rs, QStringLiteral("FldKey1"));
                    const int key2 = fieldAt(*rs, QStringLiteral("FldKey2"));
                    const int key3 = fieldAt(*rs, QStringLiteral("FldKey3"));
                    const int id = rs->FieldIndex(QStringLiteral("FldID"));
                    const int order = fieldAt(*rs, QStringLiteral("FldOrder"));
                    for (; !rs->Eof(); rs->MoveNext())
                        byName[NameMatchKey(rs->Fields(name).StrOr())].push_back(
                            Place{lngAt(*rs, key1, -1), lngAt(*rs, key2, -1), lngAt(*rs, key3, -1),
                                  id >= 0 ? lngAt(*rs, id, -1) : -1, lngAt(*rs, order, -1)});
                }
                for (const ErrCheckRow& r : rows) {
                    const auto it = byName.constFind(NameMatchKey(r.name));
                    // A name that does not occur in this setting's table is passed over, but it
                    // still counts as a step so that the progress reaches its maximum.
                    if (it != byName.constEnd())
                        for (const Place& p : it.value())
                            wrote = writer.SaveRowResult(r, p.k1, p.k2, p.k3, p.id, p.order, s.TableNo) || wrote;
                    if (progress) progress->SetValue(++step);
                }
                rs->Close();
            }
        }
        writer.close();
        // If anything was written, the result table and the data tables of all settings are
        // marked, not only the ones that changed. A failed mark makes the whole save fail.
        if (wrote) {
            if (!MarkTableUpdated(session.resultTable, -1)) return false;
            for (const ErrCheckSetting& s : session.settings) {
                const bool marked = session.context.literature ? MarkPreviousSurveyChecked(session.context.project, s.結果テーブル)
                                                               : MarkSpeciesChecked(session.context.project, s.結果テーブル);
                if (!marked) return false;
            }
        }
        return true;
    });
    // Does nothing after a normal run; it closes the recordset when the body returned false before
    // its own close().
    writer.close();
    return ok;
}

bool RunErrCheck(const NameCheckSession& session, std::vector<ErrCheckRow>& rows, bool placeView, bool allData,
                 NameCheckProgress* progress)
{
    // What the steps may change in a row, kept to put the list back on failure.
    struct Before {
        QString name;
        QString pattern;
        int32_t level;
        int32_t code;
        int errClass;
        bool handled;
    };
    // A rollback restores the database but not the list in memory, so the fields the steps may
    // change are copied beforehand.
    std::vector<Before> before;
    before.reserve(rows.size());
    for (const ErrCheckRow& r : rows) before.push_back(Before{r.name, r.pattern, r.level, r.code, r.errClass, r.handled});
    NameResolver resolver(session.context);
    // The order matters. Codes are reset and old findings removed before the names are resolved,
    // and the save comes last because it writes what the resolver put into the rows. The inner
    // functions open their own InTransaction, but a false from any step ends this outer one as
    // failed.
    const bool ok = InTransaction([&] {
        // Only a run over all data resets the stored codes; the same flag makes the next call
        // delete handled findings as well.
        if (allData && !ResetSpeciesCodes(session, rows)) return false;
        if (!ClearCheckResults(session, rows, allData)) return false;
        if (!resolver.RunNameCheck(rows, progress, true)) return false;
        return SaveCheckResults(session, rows, placeView, progress);
    });
    if (!ok)
        for (size_t i = 0; i < rows.size(); ++i) {
            ErrCheckRow& r = rows[i];
            const Before& b = before[i];
            r.name = b.name;
            r.pattern = b.pattern;
            r.level = b.level;
            r.code = b.code;
            r.errClass = b.errClass;
            r.handled = b.handled;
        }
    return ok;
}

}  // namespace fendle
