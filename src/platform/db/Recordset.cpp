#include "platform/db/Recordset.h"

#include "platform/db/DbImpl.h"
#include "platform/text/Vb.h"

#include <map>

namespace fendle {

using namespace dbimpl;

struct Recordset::Private {
    std::shared_ptr<Database::Private> db;
    QString sql;
    std::vector<Value> params;
    int mode = 0;
    QList<FieldInfo> fields;
    std::vector<int> readType;
    std::vector<bool> declared;
    QHash<QString, int> index;
    int rowidCol = -1;
    bool updatable = false;
    Database::Private::TableEntry base;
    QString baseRef;
    int autoCol = -1;
    bool autoIsRowid = false;
    std::vector<QString> writeName;
    std::vector<Value> defaults;
    std::map<QString, std::unique_ptr<Stmt>> insertCache;
    std::map<QString, std::unique_ptr<Stmt>> updateCache;
    std::unique_ptr<Stmt> deleteStmt;
    bool open = true;

    sqlite3* conn() const
    {
        db->requireOpen();
        return db->conn->db;
    }
};

namespace {

Value parseDefault(const QString& d)
{
    const QString s = d.trimmed();
    if (s.isEmpty() || s.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return Value::null();
    if (s.size() >= 2 && s.front() == u'\'' && s.back() == u'\'') {
        QString t = s.mid(1, s.size() - 2);
        t.replace(QStringLiteral("''"), QStringLiteral("'"));
        return Value(t);
    }
    bool ok = false;
    const qlonglong i = s.toLongLong(&ok);
    if (ok) return Value(static_cast<long long>(i));
    const double dbl = s.toDouble(&ok);
    if (ok) return Value(dbl);
    return Value::null();
}

[[noreturn]] void noCurrent()
{
    raise(kJetNoCurrentRecord, QStringLiteral("カレント レコードがありません。"));
}

}  // namespace

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& source, int mode, const SqlParams& params)
{
    d_->ensureCatalog();
    QString sql = source.trimmed();
    {
        const auto toks = jetsql::Tokenize(sql);
        if (toks.size() == 1 && toks[0].kind == jetsql::Tok::Ident) {
            const auto* e = d_->table(toks[0].text);
            if (!e) raise(kJetTableNotFound, QStringLiteral("入力テーブルまたはクエリ '%1' が見つかりません。").arg(toks[0].text));
            sql = QStringLiteral("SELECT * FROM ") + jetsql::QuoteIdent(e->name).replace(u'"', QString()).prepend(u'[') +
                  u']';
        }
    }
    jetsql::Options opt;
    opt.addRowid = mode != kRsReadOnly;
    const jetsql::Translation tr = jetsql::Translate(sql, d_->scope(), params, opt);
    if (tr.kind != jetsql::StatementKind::Select)
        raise(kJetSyntaxInExpression, QStringLiteral("選択クエリではありません。(%1)").arg(source), source);

    auto p = std::make_unique<Recordset::Private>();
    p->db = d_;
    p->sql = tr.sql;
    p->params = tr.params;
    p->mode = mode;
    if (tr.rowidAdded) {
        const auto* e = d_->table(tr.baseTable);
        if (e && !e->isView) {
            p->updatable = true;
            p->base = *e;
            p->baseRef = d_->qualified(*e);
        }
    }
    std::unique_ptr<Recordset> rs(new Recordset(std::move(p)));
    rs->source_ = source;
    rs->Requery();
    return rs;
}

Recordset::Recordset(std::unique_ptr<Private> d) : d_(std::move(d)) {}
Recordset::~Recordset() = default;

bool Recordset::IsOpen() const { return d_ && d_->open; }

void Recordset::Close()
{
    if (!d_) return;
    d_->insertCache.clear();
    d_->updateCache.clear();
    d_->deleteStmt.reset();
    d_->open = false;
    rows_.clear();
    atBof_ = atEof_ = true;
    editMode_ = 0;
}

void Recordset::Requery()
{
    if (!IsOpen()) raise(kJetObjectClosed, QStringLiteral("レコードセットは閉じています。"));
    Private& p = *d_;
    sqlite3* db = p.conn();
    Stmt st(db, p.sql);
    st.bindAll(p.params);
    sqlite3_stmt* s = st.get();
    const int n = sqlite3_column_count(s);
    const bool firstTime = p.fields.isEmpty() && p.rowidCol < 0;
    if (firstTime) {
        const TableDef* baseDef = p.updatable ? &p.db->definition(p.base) : nullptr;
        for (int i = 0; i < n; ++i) {
            const QString name = QString::fromUtf8(sqlite3_column_name(s, i));
            if (name == QLatin1String("__rowid__") && i == n - 1 && p.updatable) {
                p.rowidCol = i;
                continue;
            }
            FieldInfo f;
            f.name = name;
            f.ordinal = i;
            const char* decl = sqlite3_column_decltype(s, i);
            const char* otab = sqlite3_column_table_name(s, i);
            const char* ocol = sqlite3_column_origin_name(s, i);
            const char* odb = sqlite3_column_database_name(s, i);
            int type = decl ? FieldTypeOfDecl(QString::fromUtf8(decl)) : 0;
            QString write;
            if (otab && ocol) {
                f.sourceTable = QString::fromUtf8(otab);
                f.sourceField = QString::fromUtf8(ocol);
                const Database::Private::TableEntry* e = p.db->table(f.sourceTable);
                if (e) {
                    const TableDef& def = p.db->definition(*e);
                    if (const FieldInfo* bf = def.field(f.sourceField)) {
                        f.type = bf->type;
                        f.size = bf->size;
                        f.attributes = bf->attributes & ~dbUpdatableField;
                        f.required = bf->required;
                        type = bf->type;
                    }
                }
                if (baseDef && f.sourceTable == p.base.name && odb && p.base.schema == QString::fromUtf8(odb)) {
                    write = f.sourceField;
                    f.attributes |= dbUpdatableField;
                }
            } else {
                f.type = type ? type : dbText;
            }
            if (f.type == 0) f.type = dbText;
            if (f.attributes & dbAutoIncrField && !write.isEmpty()) {
                p.autoCol = static_cast<int>(p.fields.size());
                p.autoIsRowid = true;
            }
            p.readType.push_back(type);
            p.declared.push_back(type != 0);
            p.writeName.push_back(write);
            Value dflt = Value::null();
            p.fields << f;
            p.defaults.push_back(dflt);
        }
        for (int i = 0; i < p.fields.size(); ++i) {
            const FieldInfo& f = p.fields[i];
            const QString k = DbNameKey(f.name);
            if (!p.index.contains(k)) p.index.insert(k, i);
            if (!f.sourceTable.isEmpty()) {
                const QString qk = DbNameKey(f.sourceTable + u'.' + f.sourceField);
                if (!p.index.contains(qk)) p.index.insert(qk, i);
            }
        }
        if (p.updatable) {
            // Column defaults, given to new rows at AddNew as DAO does.
            Stmt ds(db, QStringLiteral("SELECT name, dflt_value FROM pragma_table_info(?1, ?2)"));
            ds.bind(1, Value(p.base.name));
            ds.bind(2, Value(p.base.schema));
            QHash<QString, Value> dv;
            while (ds.step()) {
                if (sqlite3_column_type(ds.get(), 1) == SQLITE_NULL) continue;
                dv.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(ds.get(), 0))),
                          parseDefault(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(ds.get(), 1)))));
            }
            for (int i = 0; i < p.fields.size(); ++i)
                if (!p.writeName[i].isEmpty() && dv.contains(p.writeName[i]))
                    p.defaults[i] = ConvertForField(dv.value(p.writeName[i]), p.fields[i]);
        }
    }
    rows_.clear();
    const int nf = static_cast<int>(p.fields.size());
    while (st.step()) {
        Row r;
        r.values.reserve(nf);
        for (int i = 0; i < nf; ++i) r.values.push_back(ReadColumn(s, p.fields[i].ordinal, p.readType[i], p.declared[i]));
        if (p.rowidCol >= 0) r.rowid = sqlite3_column_int64(s, p.rowidCol);
        rows_.push_back(std::move(r));
    }
    editMode_ = 0;
    buffer_.clear();
    if (rows_.empty()) {
        atBof_ = atEof_ = true;
        pos_ = -1;
    } else {
        atBof_ = atEof_ = false;
        pos_ = 0;
    }
}

// ---------------------------------------------------------------- navigation

bool Recordset::Eof() const { return atEof_; }
bool Recordset::Bof() const { return atBof_; }
bool Recordset::validIndex(long i) const { return i >= 0 && i < static_cast<long>(rows_.size()) && !rows_[i].deleted; }

long Recordset::RecordCount() const
{
    long n = 0;
    for (const Row& r : rows_)
        if (!r.deleted) ++n;
    return n;
}

long Recordset::AbsolutePosition() const { return (atBof_ || atEof_) ? -1 : pos_; }

void Recordset::MoveFirst()
{
    if (editMode_) CancelUpdate();
    for (long i = 0; i < static_cast<long>(rows_.size()); ++i)
        if (validIndex(i)) {
            pos_ = i;
            atBof_ = atEof_ = false;
            return;
        }
    if (rows_.empty() || RecordCount() == 0) noCurrent();
}

void Recordset::MoveLast()
{
    if (editMode_) CancelUpdate();
    for (long i = static_cast<long>(rows_.size()) - 1; i >= 0; --i)
        if (validIndex(i)) {
            pos_ = i;
            atBof_ = atEof_ = false;
            return;
        }
    noCurrent();
}

void Recordset::MoveNext()
{
    if (atEof_) noCurrent();
    if (editMode_) CancelUpdate();
    long i = atBof_ ? 0 : pos_ + 1;
    for (; i < static_cast<long>(rows_.size()); ++i)
        if (validIndex(i)) {
            pos_ = i;
            atBof_ = false;
            return;
        }
    atBof_ = RecordCount() == 0;
    atEof_ = true;
    pos_ = -1;
}

void Recordset::MovePrevious()
{
    if (atBof_) noCurrent();
    if (editMode_) CancelUpdate();
    long i = atEof_ ? static_cast<long>(rows_.size()) - 1 : pos_ - 1;
    for (; i >= 0; --i)
        if (validIndex(i)) {
            pos_ = i;
            atEof_ = false;
            return;
        }
    atEof_ = RecordCount() == 0;
    atBof_ = true;
    pos_ = -1;
}

bool Recordset::MoveToRowId(qint64 rowid)
{
    for (long i = 0; i < static_cast<long>(rows_.size()); ++i)
        if (validIndex(i) && rows_[i].rowid == rowid) {
            if (editMode_) CancelUpdate();
            pos_ = i;
            atBof_ = atEof_ = false;
            return true;
        }
    return false;
}

void Recordset::requireCurrent() const
{
    if (!IsOpen()) raise(kJetObjectClosed, QStringLiteral("レコードセットは閉じています。"));
    if (atBof_ || atEof_ || pos_ < 0) noCurrent();
    if (rows_[pos_].deleted) raise(kJetRecordDeleted, QStringLiteral("レコードは削除されています。"));
}

qint64 Recordset::RowId() const
{
    if (!d_->updatable) return -1;
    if (editMode_ == 2) return bufferRowId_;
    requireCurrent();
    return rows_[pos_].rowid;
}

// ---------------------------------------------------------------- fields

int Recordset::FieldCount() const { return static_cast<int>(d_->fields.size()); }
const QList<FieldInfo>& Recordset::FieldInfos() const { return d_->fields; }

int Recordset::FieldIndex(const QString& name) const { return d_->index.value(DbNameKey(name), -1); }
bool Recordset::HasField(const QString& name) const { return FieldIndex(name) >= 0; }

Field Recordset::Fields(int index)
{
    if (index < 0 || index >= FieldCount())
        raise(kJetItemNotFound, QStringLiteral("この コレクションには、要求された序数 %1 の項目がありません。").arg(index));
    return Field(this, index);
}

Field Recordset::Fields(const QString& name)
{
    const int i = FieldIndex(name);
    if (i < 0)
        raise(kJetItemNotFound, QStringLiteral("この コレクションには、要求された名前 '%1' の項目がありません。").arg(name));
    return Field(this, i);
}

const Value& Recordset::cell(int index) const
{
    if (editMode_) return buffer_[index];
    requireCurrent();
    return rows_[pos_].values[index];
}

void Recordset::setCell(int index, const Value& v)
{
    if (!editMode_)
        raise(kJetUpdateWithoutEdit, QStringLiteral("AddNew または Edit を実行せずに、値を設定または更新しようとしました。"));
    const FieldInfo& f = d_->fields[index];
    if (d_->writeName[index].isEmpty() || (f.attributes & dbAutoIncrField))
        raise(kJetReadOnly, QStringLiteral("フィールド '%1' は更新できません。").arg(f.name));
    buffer_[index] = ConvertForField(v, f);
    dirty_[index] = true;
}

// ---------------------------------------------------------------- editing

bool Recordset::Updatable() const { return d_->updatable && d_->mode != kRsReadOnly; }
int Recordset::EditMode() const { return editMode_; }

void Recordset::AddNew()
{
    if (!IsOpen()) raise(kJetObjectClosed, QStringLiteral("レコードセットは閉じています。"));
    if (!Updatable())
        raise(kJetReadOnly, QStringLiteral("データベースまたはオブジェクトが読み取り専用なので、更新できません。"));
    buffer_ = d_->defaults;
    dirty_.assign(buffer_.size(), false);
    for (size_t i = 0; i < buffer_.size(); ++i)
        if (!buffer_[i].isNull()) dirty_[i] = true;
    bufferRowId_ = -1;
    if (d_->autoCol >= 0) {
        bufferRowId_ = d_->db->reserveAutoNumber(d_->base);
        buffer_[d_->autoCol] = Value(static_cast<long long>(bufferRowId_));
        dirty_[d_->autoCol] = true;
    }
    editMode_ = 2;
}

void Recordset::Edit()
{
    if (!Updatable())
        raise(kJetReadOnly, QStringLiteral("データベースまたはオブジェクトが読み取り専用なので、更新できません。"));
    requireCurrent();
    buffer_ = rows_[pos_].values;
    dirty_.assign(buffer_.size(), false);
    bufferRowId_ = rows_[pos_].rowid;
    editMode_ = 1;
}

void Recordset::CancelUpdate()
{
    if (!editMode_)
        raise(kJetUpdateWithoutEdit, QStringLiteral("AddNew または Edit を実行せずに、Update または CancelUpdate を実行しました。"));
    editMode_ = 0;
    buffer_.clear();
    dirty_.clear();
}

void Recordset::Update()
{
    if (!editMode_)
        raise(kJetUpdateWithoutEdit, QStringLiteral("AddNew または Edit を実行せずに、Update または CancelUpdate を実行しました。"));
    Private& p = *d_;
    sqlite3* db = p.conn();
    const int nf = static_cast<int>(p.fields.size());
    QString mask(nf, u'0');
    for (int i = 0; i < nf; ++i)
        if (dirty_[i] && !p.writeName[i].isEmpty()) mask[i] = u'1';
    if (editMode_ == 2) {
        auto& slot = p.insertCache[mask];
        if (!slot) {
            QStringList cols, qs;
            for (int i = 0; i < nf; ++i)
                if (mask[i] == u'1') {
                    cols << jetsql::QuoteIdent(p.writeName[i]);
                    qs << QStringLiteral("?");
                }
            const QString sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(p.baseRef)
                                               : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                     .arg(p.baseRef, cols.join(u','), qs.join(u','));
            slot = std::make_unique<Stmt>(db, sql);
        }
        Stmt& st = *slot;
        int k = 0;
        for (int i = 0; i < nf; ++i)
            if (mask[i] == u'1') st.bind(++k, buffer_[i]);
        try {
            st.step();
        } catch (...) {
            st.reset();
            throw;
        }
        st.reset();
        Row r;
        r.rowid = sqlite3_last_insert_rowid(db);
        if (p.autoCol >= 0) buffer_[p.autoCol] = Value(static_cast<long long>(r.rowid));
        r.values = std::move(buffer_);
        rows_.push_back(std::move(r));
        lastModified_ = rows_.back().rowid;
        if (atBof_ && atEof_) {
            // an empty recordset that just got its first row: DAO leaves no current row
        }
    } else {
        const qint64 rowid = rows_[pos_].rowid;
        if (mask.contains(u'1')) {
            auto& slot = p.updateCache[mask];
            if (!slot) {
                QStringList sets;
                for (int i = 0; i < nf; ++i)
                    if (mask[i] == u'1') sets << (jetsql::QuoteIdent(p.writeName[i]) + QStringLiteral(" = ?"));
                slot = std::make_unique<Stmt>(
                    db, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(p.baseRef, sets.join(QStringLiteral(", "))));
            }
            Stmt& st = *slot;
            int k = 0;
            for (int i = 0; i < nf; ++i)
                if (mask[i] == u'1') st.bind(++k, buffer_[i]);
            st.bind(++k, Value(static_cast<long long>(rowid)));
            try {
                st.step();
            } catch (...) {
                st.reset();
                throw;
            }
            st.reset();
            if (sqlite3_changes(db) == 0) {
                editMode_ = 0;
                raise(kJetRecordDeleted, QStringLiteral("レコードは削除されています。"));
            }
        }
        rows_[pos_].values = std::move(buffer_);
        lastModified_ = rowid;
    }
    editMode_ = 0;
    buffer_.clear();
    dirty_.clear();
}

void Recordset::Delete()
{
    if (!Updatable())
        raise(kJetReadOnly, QStringLiteral("データベースまたはオブジェクトが読み取り専用なので、更新できません。"));
    if (editMode_) CancelUpdate();
    requireCurrent();
    Private& p = *d_;
    sqlite3* db = p.conn();
    if (!p.deleteStmt) p.deleteStmt = std::make_unique<Stmt>(db, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(p.baseRef));
    p.deleteStmt->bind(1, Value(static_cast<long long>(rows_[pos_].rowid)));
    try {
        p.deleteStmt->step();
    } catch (...) {
        p.deleteStmt->reset();
        throw;
    }
    p.deleteStmt->reset();
    if (sqlite3_changes(db) == 0) raise(kJetRecordDeleted, QStringLiteral("レコードは削除されています。"));
    rows_[pos_].deleted = true;
}

// ---------------------------------------------------------------- find

void Recordset::find(const QString& criteria, const SqlParams& params, long start, int step)
{
    if (!IsOpen()) raise(kJetObjectClosed, QStringLiteral("レコードセットは閉じています。"));
    if (editMode_) CancelUpdate();
    const int nf = FieldCount();
    QHash<QString, QString> names;
    QStringList cols;
    for (int i = 0; i < nf; ++i) {
        const QString alias = QStringLiteral("f%1").arg(i);
        names.insert(DbNameKey(d_->fields[i].name), d_->fields[i].name);
        cols << QStringLiteral("?%1 COLLATE NOCASE AS %2").arg(i + 1).arg(jetsql::QuoteIdent(d_->fields[i].name));
    }
    jetsql::NameScope scope;
    scope.canonical = [&](const QString& key) { return names.value(key); };
    const jetsql::Translation tr = jetsql::Translate(QStringLiteral("SELECT 1 FROM __findrows__ WHERE ") + criteria, scope, params);
    // Replace the placeholder source with the row's values.
    QString sql = tr.sql;
    const QString marker = QStringLiteral(" FROM \"__findrows__\" WHERE ");
    const int from = static_cast<int>(sql.indexOf(marker));
    if (from < 0) raise(kJetSyntaxInExpression, QStringLiteral("検索条件を解釈できません: %1").arg(criteria));
    sql = QStringLiteral("SELECT 1 FROM (SELECT %1) WHERE ").arg(cols.join(QStringLiteral(", "))) +
          sql.mid(from + static_cast<int>(marker.size()));
    // Positional "?" of the criterion follow the numbered row values.
    Stmt st(d_->conn(), sql);
    for (long i = start; i >= 0 && i < static_cast<long>(rows_.size()); i += step) {
        if (rows_[i].deleted) continue;
        st.reset();
        for (int c = 0; c < nf; ++c) st.bind(c + 1, rows_[i].values[c]);
        for (size_t k = 0; k < tr.params.size(); ++k) st.bind(nf + static_cast<int>(k) + 1, tr.params[k]);
        if (st.step()) {
            pos_ = i;
            atBof_ = atEof_ = false;
            noMatch_ = false;
            return;
        }
    }
    noMatch_ = true;  // the position stays where it was, as DAO leaves it
}

void Recordset::FindFirst(const QString& c, const SqlParams& p) { find(c, p, 0, 1); }
void Recordset::FindLast(const QString& c, const SqlParams& p) { find(c, p, static_cast<long>(rows_.size()) - 1, -1); }
void Recordset::FindNext(const QString& c, const SqlParams& p)
{
    find(c, p, atBof_ ? 0 : (atEof_ ? static_cast<long>(rows_.size()) : pos_ + 1), 1);
}
void Recordset::FindPrevious(const QString& c, const SqlParams& p)
{
    find(c, p, atEof_ ? static_cast<long>(rows_.size()) - 1 : (atBof_ ? -1 : pos_ - 1), -1);
}

// ---------------------------------------------------------------- Field

const FieldInfo& Field::Info() const { return rs_->d_->fields[index_]; }
QString Field::Name() const { return Info().name; }
int Field::Type() const { return Info().type; }
int Field::Size() const { return Info().size; }
int Field::Attributes() const { return Info().attributes; }
bool Field::Required() const { return Info().required; }

Value Field::Value() const { return rs_->cell(index_); }
Field& Field::operator=(const fendle::Value& v)
{
    rs_->setCell(index_, v);
    return *this;
}
bool Field::IsNull() const { return rs_->cell(index_).isNullOrEmpty(); }

namespace {
void requireNotNull(const Value& v, const QString& name)
{
    if (v.isNullOrEmpty())
        throw VbError(kErrInvalidNull, QStringLiteral("Null の使い方が不正です。(フィールド '%1')").arg(name));
}
}  // namespace

QString Field::Str() const
{
    const fendle::Value v = Value();
    requireNotNull(v, Name());
    return vb::CStr(v);
}
int16_t Field::Int() const
{
    const fendle::Value v = Value();
    requireNotNull(v, Name());
    return vb::CInt(v);
}
int32_t Field::Lng() const
{
    const fendle::Value v = Value();
    requireNotNull(v, Name());
    return vb::CLng(v);
}
double Field::Dbl() const
{
    const fendle::Value v = Value();
    requireNotNull(v, Name());
    return vb::CDbl(v);
}
bool Field::Bool() const
{
    const fendle::Value v = Value();
    requireNotNull(v, Name());
    return vb::CBool(v);
}
QDateTime Field::Date() const
{
    const fendle::Value v = Value();
    requireNotNull(v, Name());
    return vb::CDate(v);
}
QString Field::StrOr(const QString& d) const
{
    const fendle::Value v = Value();
    return v.isNullOrEmpty() ? d : vb::CStr(v);
}
int16_t Field::IntOr(int16_t d) const
{
    const fendle::Value v = Value();
    return v.isNullOrEmpty() ? d : vb::CInt(v);
}
int32_t Field::LngOr(int32_t d) const
{
    const fendle::Value v = Value();
    return v.isNullOrEmpty() ? d : vb::CLng(v);
}
double Field::DblOr(double d) const
{
    const fendle::Value v = Value();
    return v.isNullOrEmpty() ? d : vb::CDbl(v);
}
bool Field::BoolOr(bool d) const
{
    const fendle::Value v = Value();
    return v.isNullOrEmpty() ? d : vb::CBool(v);
}

}  // namespace fendle
