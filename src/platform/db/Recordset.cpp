/*
 * Loads the rows of a SELECT into memory and offers them as a cursor that can be walked, searched
 * and edited. OpenRecordset has the source translated, and Requery runs it and fills cells_,
 * rowids_ and deleted_, which keep the same row order. Cells hold what SQLite stored; rowValue
 * gives them the column's type when they are read. AddNew or Edit fills buffer_, assignments
 * through Field change it, and Update writes it first to the database and then to the row in
 * memory. Delete only marks its row, so moves and searches skip marked rows, and a move to another
 * row drops a pending edit.
 */
#include "platform/db/Recordset.h"

#include "platform/db/DbImpl.h"
#include "platform/text/Vb.h"

#include <array>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

namespace fendle {

using namespace dbimpl;

// fields, readType, writeName and defaults share one index: entry i of each describes field i. The
// last two stay empty when the layout came from the cache, so code that indexes them must first
// make sure that an edit is running.
struct Recordset::Private {
    std::shared_ptr<Database::Private> db;
    QString sql;
    std::vector<Value> params;
    int mode = 0;
    QList<FieldInfo> fields;
    QList<int> readType;  // declared type each column is read as; 0: none (shared with the cached layout)
    QHash<QString, int> index;
    // FieldIndex answers by the name as the caller spelt it, so that a name
    // asked again skips the folding (at most kMaxSpellings names kept).
    QHash<QString, int> spellings;
    static constexpr qsizetype kMaxSpellings = 512;
    // Column of the added "__rowid__" in the statement, or -1. That column is not in fields, so
    // callers neither count nor see it.
    int rowidCol = -1;
    bool updatable = false;
    Database::Private::TableEntry base;
    QString baseRef;
    // Index in fields of the AutoNumber column that can be written, or -1.
    int autoCol = -1;
    bool autoIsRowid = false;
    // Name of the base table's column that the field writes to; an empty name marks a field that
    // cannot be written, such as an expression.
    std::vector<QString> writeName;  // per field; empty for a read-only recordset read with a cached layout
    std::vector<Value> defaults;     // likewise
    using Mask = std::array<quint64, 4>;  // a Jet table has at most 255 fields
    // One prepared statement per set of written fields. Bit i % 64 of word i / 64 stands for field
    // i: fields 0 and 65 give {1, 2, 0, 0}. The same set later finds its statement ready.
    std::map<Mask, std::unique_ptr<Stmt>> insertCache;
    std::map<Mask, std::unique_ptr<Stmt>> updateCache;
    QString autoKey;
    QByteArray baseSchemaUtf8;
    // Which fields a new row starts dirty in: those with a default and the
    // AutoNumber (made at the first AddNew; the defaults never change).
    std::vector<bool> newRowDirty;
    // UTF-8 bytes of the texts bound by the last Update, per field: bound
    // without a copy, then stored as the row's text cells, so a text is
    // encoded once per Update.
    std::vector<QByteArray> boundTexts;
    std::unique_ptr<Stmt> deleteStmt;
    std::shared_ptr<CachedStatement> cached;  // read-only: the statement and column layout shared by its text
    // Updatable: row index by rowid, made at the first MoveToRowId and grown
    // with the rows added since. A rowid freed by a delete and given again
    // to an added row maps to the added row, the only one that is not deleted.
    QHash<qint64, long> rowIndex;
    long rowsIndexed = 0;
    bool open = true;
    // The date-times of the texts of date columns read so far (an invalid
    // one: a text that is no date). A column repeats few dates and times,
    // and parsing one into a local date-time costs far more than reading the
    // rest of a row; at most kMaxDateTexts kept.
    QHash<QString, QDateTime> dateTexts;
    static constexpr qsizetype kMaxDateTexts = 4096;

    sqlite3* conn() const
    {
        db->requireOpen();
        return db->conn->db;
    }
};

namespace {

// Turns the default of a column, as the schema spells it in SQL, into a value: 'it''s' gives the
// text it's, 5 an integer and 1.5 a double. Integers are tried before doubles so that 5 stays
// whole. Anything else, such as CURRENT_TIMESTAMP, gives Null.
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

// Reading the rows of a statement into a recordset's cells.
namespace recordset_rows {

// Short texts that repeat in a column (names, codes as text) are stored
// once: each column remembers where its recent short texts went, one slot
// by a text's hash, and a text met again takes the bytes stored before.
constexpr int kShortText = 64;
// 2^7 = 128 slots for a column.
constexpr int kRecentBits = 7;
constexpr size_t kRecentSlots = size_t(1) << kRecentBits;
// Points into the TextStore, whose bytes stay in place until it is cleared. Several cells may
// share one text, so stored bytes must not be changed in place.
struct RecentText {
    const char* text = nullptr;
    quint32 bytes = 0;
};

// Slot of a short text (at most 64 bytes) among 2^bits: a multiply-xorshift
// over its 8-byte words. It only decides where a column remembers a recent
// text, so it needs to spread the texts of one column, not to resist
// crafted input, and costs a few instructions a word where qHashBits costs
// about a hundred for a name.
inline size_t textSlot(const char* text, size_t bytes, int bits)
{
    // The length goes into the seed because the last word is padded with zeros: without it a text
    // and the same text with a zero byte behind it would share a slot.
    quint64 h = 0x9E3779B97F4A7C15ull ^ bytes;
    size_t k = 0;
    for (; k + 8 <= bytes; k += 8) {
        quint64 w;
        // Copied rather than read through a cast pointer, since a text may start at an address not
        // aligned for 8 bytes.
        std::memcpy(&w, text + k, 8);
        h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    // The rest of up to 7 bytes: a text of 11 bytes gives one full word above and 3 bytes here,
    // padded with zeros.
    if (k < bytes) {
        quint64 w = 0;
        std::memcpy(&w, text + k, bytes - k);
        h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    h *= 0x94D049BB133111EBull;
    // The top bits are taken, as a multiplication carries the differences upwards. With bits = 7
    // the shift is 57 and the slot lies in 0 to 127.
    return static_cast<size_t>(h >> (64 - bits));
}

// Stores the current row of s as one cell per field (ordinal: the field's
// column in s; recent: per field, made at its first short text). Flattened,
// so that storing a cell and a text (CellStore::push_back, TextStore::add)
// is inlined into the loop instead of called for every cell.
[[gnu::flatten]] void readRow(sqlite3_stmt* s, const std::vector<int>& ordinal,
                              std::vector<std::unique_ptr<RecentText[]>>& recent, Recordset::CellStore& cells,
                              Recordset::TextStore& texts)
{
    using Cell = Recordset::Cell;
    // SQLite's text is valid only until the statement steps on, so the cell points to a copy in
    // texts.
    const auto textCell = [&](const char* text, int bytes) {
        Cell c;
        c.kind = Cell::Text;
        c.text = texts.add(text, static_cast<size_t>(bytes));
        c.bytes = static_cast<quint32>(bytes);
        return c;
    };
    for (size_t i = 0; i < ordinal.size(); ++i) {
        // One look-up of the column's value, then its type and content
        // read from it: the connection is used from one thread without
        // the API mutex, so the unprotected value reads as a protected one.
        sqlite3_value* v = sqlite3_column_value(s, ordinal[i]);
        Cell c;
        switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: break;
        case SQLITE_INTEGER:
            c.kind = Cell::Int;
            c.i = sqlite3_value_int64(v);
            break;
        case SQLITE_FLOAT:
            c.kind = Cell::Real;
            c.d = sqlite3_value_double(v);
            break;
        // Texts and blobs both end here and are kept as text cells.
        default: {
            // Must come before sqlite3_value_bytes: reading the text may convert the value, and
            // the length has to be that of the converted text.
            const char* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
            const int bytes = sqlite3_value_bytes(v);
            // Longer texts are stored anew for every row: comparing them would cost more and they
            // repeat less often.
            if (bytes > kShortText) {
                c = textCell(text, bytes);
                break;
            }
            std::unique_ptr<RecentText[]>& column = recent[i];
            if (!column) column = std::make_unique<RecentText[]>(kRecentSlots);
            RecentText& slot = column[textSlot(text, static_cast<size_t>(bytes), kRecentBits)];
            // The hash only picks the slot; length and bytes decide whether the text is the same
            // one.
            if (slot.text && slot.bytes == static_cast<quint32>(bytes) &&
                std::memcmp(slot.text, text, static_cast<size_t>(bytes)) == 0) {
                c.kind = Cell::Text;
                c.text = slot.text;
                c.bytes = slot.bytes;
                break;
            }
            c = textCell(text, bytes);
            // The newest text takes the slot, whatever it held before. A text pushed out is merely
            // stored a second time when it comes again.
            slot = {c.text, c.bytes};
        }
        }
        cells.push_back(c);
    }
}

}  // namespace recordset_rows

// The source is a SELECT or the bare name of a table or query. The recordset can be updated only
// if the mode asks for it and the translation could add a rowid; otherwise it opens as one that
// can only be read.
std::unique_ptr<Recordset> Database::OpenRecordset(const QString& source, int mode, const SqlParams& params)
{
    d_->ensureCatalog();
    // The letter keeps the two translations of one source apart, since only the updatable one asks
    // for the rowid column.
    const auto tr = d_->statement(source, mode == kRsReadOnly ? 'r' : 'u', params, [&] {
        QString sql = source.trimmed();
        const auto toks = jetsql::Tokenize(sql);
        // A single identifier token is a name, with or without brackets, so Orders becomes SELECT
        // * FROM [Orders], in the catalogue's spelling.
        if (toks.size() == 1 && toks[0].kind == jetsql::Tok::Ident) {
            const auto* e = d_->table(toks[0].text);
            if (!e) raise(kJetTableNotFound, QStringLiteral("入力テーブルまたはクエリ '%1' が見つかりません。").arg(toks[0].text));
            // The translator reads the Jet dialect, so the double quotes are taken out and
            // brackets put around the name.
            sql = QStringLiteral("SELECT * FROM ") + jetsql::QuoteIdent(e->name).replace(u'"', QString()).prepend(u'[') +
                  u']';
        }
        jetsql::Options opt;
        opt.addRowid = mode != kRsReadOnly;
        return jetsql::Translate(sql, d_->scope(), params, opt);
    });
    if (tr->kind != jetsql::StatementKind::Select)
        raise(kJetSyntaxInExpression, QStringLiteral("選択クエリではありません。(%1)").arg(source), source);

    auto p = std::make_unique<Recordset::Private>();
    p->db = d_;
    p->sql = tr->sql;
    // The values come from this call, put in the order in which the translated SQL uses them: a
    // paramOrder of {1, 0} binds the second value first.
    p->params = OrderedParams(params, tr->paramOrder);
    p->mode = mode;
    // A read-only recordset runs the cached statement; an updatable one keeps
    // its own statements for its whole life.
    if (mode == kRsReadOnly) p->cached = tr;
    if (tr->rowidAdded) {
        const auto* e = d_->table(tr->baseTable);
        // A view has no rowid by which Update and Delete could address a row.
        if (e && !e->isView) {
            p->updatable = true;
            // Copied, so that the recordset does not depend on the catalogue entry staying where
            // it is.
            p->base = *e;
            p->baseRef = d_->qualified(*e);
            p->autoKey = e->schema + u'.' + e->name;
            p->baseSchemaUtf8 = e->schema.toUtf8();
        }
    }
    std::unique_ptr<Recordset> rs(new Recordset(std::move(p)));
    rs->source_ = source;
    // The rows are read at once, so an error in running the statement reaches the caller from here
    // and no recordset is returned.
    rs->Requery();
    return rs;
}

Recordset::Recordset(std::unique_ptr<Private> d) : d_(std::move(d)) {}
Recordset::~Recordset() = default;

bool Recordset::IsOpen() const { return d_ && d_->open; }

// May be called more than once. Field names and types stay readable afterwards, but the rows are
// gone and Requery refuses to run. Both end flags are set so that a later read raises instead of
// using the old pos_.
void Recordset::Close()
{
    if (!d_) return;
    d_->insertCache.clear();
    d_->updateCache.clear();
    d_->deleteStmt.reset();
    d_->open = false;
    cells_.clear();
    rowids_.clear();
    deleted_.clear();
    texts_.clear();
    deletedCount_ = 0;
    atBof_ = atEof_ = true;
    editMode_ = 0;
}

// Runs the statement again with the values given at opening, drops any pending edit and ends on
// the first row. The columns are worked out on the first run only; later runs replace just the
// rows.
void Recordset::Requery()
{
    if (!IsOpen()) raise(kJetObjectClosed, QStringLiteral("レコードセットは閉じています。"));
    Private& p = *d_;
    sqlite3* db = p.conn();
    std::optional<StmtLease> lease;
    if (p.cached) lease.emplace(p.cached, p.db->statements, db);
    else lease.emplace(db, p.sql);
    StmtLease& st = *lease;
    st.bind(p.params);
    sqlite3_stmt* s = st.get();
    const int n = sqlite3_column_count(s);
    // The second test covers a statement whose only column is the rowid, which leaves fields
    // empty.
    const bool firstTime = p.fields.isEmpty() && p.rowidCol < 0;
    // A layout is taken over, and further down handed on, only while IsCurrent holds for the
    // statement, so that columns are not described by a layout that no longer fits.
    const bool cachedLayout = firstTime && p.cached && p.cached->layout && p.db->statements.IsCurrent(*p.cached);
    if (cachedLayout) {
        const RecordsetLayout& l = *p.cached->layout;
        p.fields = l.fields;
        p.readType = l.readType;
        p.index = l.index;
        // writeName and defaults stay empty: nothing is written through a read-only recordset.
    } else if (firstTime) {
        // Null when the recordset cannot be updated, which leaves the write name of its columns
        // empty.
        const TableDef* baseDef = p.updatable ? &p.db->definition(p.base) : nullptr;
        for (int i = 0; i < n; ++i) {
            const QString name = QString::fromUtf8(sqlite3_column_name(s, i));
            // Only the last column of an updatable recordset is taken as the added one; elsewhere
            // a column of that name is an ordinary field. As it comes last, leaving it out keeps
            // field i at column i.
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
            // An expression has no declared type and gives 0.
            int type = decl ? FieldTypeOfDecl(QString::fromUtf8(decl)) : 0;
            QString write;
            // SQLite names the stored column behind a result column, also through an alias or a
            // view. An expression has none.
            if (otab && ocol) {
                f.sourceTable = QString::fromUtf8(otab);
                f.sourceField = QString::fromUtf8(ocol);
                const Database::Private::TableEntry* e = p.db->table(f.sourceTable);
                if (e) {
                    const TableDef& def = p.db->definition(*e);
                    if (const FieldInfo* bf = def.field(f.sourceField)) {
                        f.type = bf->type;
                        f.size = bf->size;
                        // The flag from the table's definition is dropped, since here it depends
                        // on the query: it is set again below only for columns of the base table.
                        f.attributes = bf->attributes & ~dbUpdatableField;
                        f.required = bf->required;
                        type = bf->type;
                    }
                }
                // The schema is compared as well, because a table of the same name in another
                // attached file is a different table.
                if (baseDef && f.sourceTable == p.base.name && odb && p.base.schema == QString::fromUtf8(odb)) {
                    write = f.sourceField;
                    f.attributes |= dbUpdatableField;
                }
            } else {
                // Callers see dbText for an expression, yet its readType stays 0 and the value
                // keeps its stored kind: Count(*) with the result 3 reads as the number 3, not as
                // a text.
                f.type = type ? type : dbText;
            }
            if (f.type == 0) f.type = dbText;
            if (f.attributes & dbAutoIncrField && !write.isEmpty()) {
                p.autoCol = static_cast<int>(p.fields.size());
                p.autoIsRowid = true;
            }
            // The four lists grow together, one entry per field, so that an index fits them all.
            p.readType.push_back(type);
            p.writeName.push_back(write);
            p.fields << f;
            p.defaults.push_back(Value::null());
        }
        for (int i = 0; i < p.fields.size(); ++i) {
            const FieldInfo& f = p.fields[i];
            const QString k = DbNameKey(f.name);
            // The first field of a name wins. With a.ID and b.ID in the SELECT, ID means the
            // first, while the source names entered below still reach either one. A field renamed
            // with AS is found by both names too.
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
                // No default in the schema: the field stays at Null and AddNew does not mark it as
                // written.
                if (sqlite3_column_type(ds.get(), 1) == SQLITE_NULL) continue;
                dv.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(ds.get(), 0))),
                          parseDefault(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(ds.get(), 1)))));
            }
            for (int i = 0; i < p.fields.size(); ++i)
                if (!p.writeName[i].isEmpty() && dv.contains(p.writeName[i]))
                    p.defaults[i] = ConvertForField(dv.value(p.writeName[i]), p.fields[i]);
        }
        if (p.cached && !p.updatable && p.db->statements.IsCurrent(*p.cached))
            p.cached->layout = std::make_shared<RecordsetLayout>(RecordsetLayout{p.fields, p.readType, p.index});
    }
    // The old rows go only here, so a failure in preparing or binding the statement leaves them in
    // place.
    cells_.clear();
    rowids_.clear();
    deleted_.clear();
    texts_.clear();
    // The index holds row numbers, so it must be emptied together with the rows.
    p.rowIndex.clear();
    p.rowsIndexed = 0;
    deletedCount_ = 0;
    const int nf = static_cast<int>(p.fields.size());
    std::vector<int> ordinal(static_cast<size_t>(nf));
    for (int i = 0; i < nf; ++i) ordinal[static_cast<size_t>(i)] = p.fields.at(i).ordinal;
    // Made anew for each run: its pointers lead into texts_, which was cleared above.
    std::vector<std::unique_ptr<recordset_rows::RecentText[]>> recent(static_cast<size_t>(nf));
    while (st.step()) {
        recordset_rows::readRow(s, ordinal, recent, cells_, texts_);
        // Rows without a rowid column get -1, so that rowids_ still has one entry per row.
        rowids_.push_back(p.rowidCol >= 0 ? sqlite3_column_int64(s, p.rowidCol) : -1);
        deleted_.push_back(0);
    }
    editMode_ = 0;
    buffer_.clear();
    // An empty result is at both ends at once, which is how DAO shows that there are no records.
    if (rowids_.empty()) {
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
// Inlined into the moves (its only callers: one test a row of a walk).
Q_ALWAYS_INLINE bool Recordset::validIndex(long i) const { return i >= 0 && i < rowCount() && !deleted_[i]; }

// Cells are typed on read as the column reader would type the stored value.
Value Recordset::rowValue(long row, int col) const
{
    // The cells lie row after row: with 5 fields, column 3 of row 2 is cell 2 * 5 + 3 = 13.
    const Cell& c = cells_[static_cast<size_t>(row) * d_->fields.size() + col];
    const int type = d_->readType.at(col);
    const bool declared = type != 0;
    switch (c.kind) {
    case Cell::Null: return Value::null();
    case Cell::Int:
        if (declared) {
            switch (type) {
            // Any nonzero number is True, whether it was stored as 1 or as -1.
            case dbBoolean: return Value(c.i != 0);
            case dbByte:
            case dbInteger:
                // A number outside 16 bits is not cut: 40000 in such a column leaves the switch
                // and is returned as a wider integer below.
                if (c.i >= INT16_MIN && c.i <= INT16_MAX) return Value(static_cast<int16_t>(c.i));
                break;
            case dbSingle: return Value(static_cast<float>(c.i));
            case dbDouble:
            case dbCurrency: return Value(static_cast<double>(c.i));
            // SQLite may hold a number in a text column; it is read as the text the column
            // promises, 12 as "12".
            case dbText:
            case dbMemo: return Value(QString::number(c.i));
            default: break;
            }
        }
        return Value(static_cast<long long>(c.i));
    case Cell::Real:
        if (declared && type == dbBoolean) return Value(c.d != 0);
        if (declared && type == dbSingle) return Value(static_cast<float>(c.d));
        if (declared && (type == dbText || type == dbMemo)) return Value(vb::NumberText(c.d));
        return Value(c.d);
    case Cell::Text:
        if (declared && type == dbDate) {
            const QString text = this->text(c);
            // A text that is no date is remembered too, as an invalid date-time, so it is parsed
            // once and then returned as plain text below.
            auto found = d_->dateTexts.constFind(text);
            if (found == d_->dateTexts.constEnd()) {
                QDateTime d;
                if (!jetsql::ParseDateText(text, d)) d = QDateTime();
                // When full, the whole table is dropped and filled again, which is simpler than
                // choosing entries to drop. The iterator is set anew by the insert that follows.
                if (d_->dateTexts.size() >= Private::kMaxDateTexts) d_->dateTexts.clear();
                found = d_->dateTexts.insert(text, d);
            }
            if (found->isValid()) return Value(*found);
        }
        return Value(text(c));
    }
    return Value::null();
}

std::vector<Value> Recordset::rowValues(long row) const
{
    std::vector<Value> v;
    const int nf = FieldCount();
    v.reserve(nf);
    for (int c = 0; c < nf; ++c) v.push_back(rowValue(row, c));
    return v;
}

// The way back from rowValue: it brings an edited value into the form in which the rows are held,
// so that it reads the same as a loaded one.
Recordset::Cell Recordset::toCell(const Value& v)
{
    Cell c;
    switch (v.type()) {
    case Value::Type::Empty:
    case Value::Type::Null: break;
    case Value::Type::Boolean:
        c.kind = Cell::Int;
        // True is kept as -1, as Jet has it; rowValue takes any nonzero number as True.
        c.i = v.rawBool() ? -1 : 0;
        break;
    case Value::Type::Integer:
    case Value::Type::Long:
        c.kind = Cell::Int;
        c.i = static_cast<qint64>(v.rawNumber());
        break;
    case Value::Type::Single:
    case Value::Type::Double:
        c.kind = Cell::Real;
        c.d = v.rawNumber();
        break;
    case Value::Type::String:
    case Value::Type::Date: {
        // A date is held as the text that DATETIME columns store, which rowValue parses again on
        // reading.
        const QByteArray utf8 = (v.type() == Value::Type::Date ? jetsql::DateText(v.rawDate()) : v.rawString()).toUtf8();
        return textCell(utf8.constData(), utf8.size());
    }
    }
    return c;
}

// The cell points to a copy in texts_ and is valid until texts_ is cleared.
Recordset::Cell Recordset::textCell(const char* utf8, qsizetype bytes)
{
    Cell c;
    c.kind = Cell::Text;
    c.text = texts_.add(utf8, static_cast<size_t>(bytes));
    c.bytes = static_cast<quint32>(bytes);
    return c;
}

// ---------------------------------------------------------------- storage

namespace {

// Blocks given back, kept for the next recordset up to kKeptBlocks (16 MB).
struct BlockPool {
    static constexpr size_t kKeptBlocks = 256;
    // The pool serves every recordset in the program, so the list is touched only under this lock.
    std::mutex lock;
    std::vector<char*> kept;
};

BlockPool& blockPool()
{
    // Never deleted, so a recordset destroyed while the program ends can still give its blocks
    // back.
    static BlockPool* pool = new BlockPool;  // lives as long as the program
    return *pool;
}

}  // namespace

// Takes a kept block or allocates one; its contents are undefined. Only the pool's list is
// guarded, and the allocation runs outside the lock. The block belongs to list_ until clear.
char* Recordset::Blocks::add()
{
    char* block = nullptr;
    {
        BlockPool& pool = blockPool();
        const std::lock_guard<std::mutex> guard(pool.lock);
        if (!pool.kept.empty()) {
            block = pool.kept.back();
            pool.kept.pop_back();
        }
    }
    if (!block) block = new char[kBytes];
    list_.push_back(block);
    return block;
}

void Recordset::Blocks::clear()
{
    if (list_.empty()) return;
    BlockPool& pool = blockPool();
    {
        const std::lock_guard<std::mutex> guard(pool.lock);
        // Fills the pool up to its limit; what is left in list_ is freed after the lock is
        // released.
        while (!list_.empty() && pool.kept.size() < BlockPool::kKeptBlocks) {
            pool.kept.push_back(list_.back());
            list_.pop_back();
        }
    }
    for (char* block : list_) delete[] block;
    list_ = {};
}

// Copies a text to the free end of the current chunk and returns its place, which does not move
// until clear. A new chunk is begun only when the text does not fit.
const char* Recordset::TextStore::add(const char* utf8, size_t bytes)
{
    if (bytes > left_) {
        // A large text gets its own allocation, and the current chunk stays in use for the texts
        // that follow. A text at or below this limit abandons less than a quarter of a block when
        // it opens a new one.
        if (bytes > Blocks::kBytes / 4) {
            own_.push_back(std::make_unique_for_overwrite<char[]>(bytes));
            std::memcpy(own_.back().get(), utf8, bytes);
            return own_.back().get();
        }
        // The first chunk is a small one, so a recordset with little text takes no block from the
        // pool. If a large text came first, own_ is already filled and the store goes on with a
        // full block.
        if (own_.empty()) {
            own_.push_back(std::make_unique_for_overwrite<char[]>(kFirstBytes));
            free_ = own_.back().get();
            left_ = kFirstBytes;
        } else {
            free_ = blocks_.add();
            left_ = Blocks::kBytes;
        }
        if (bytes > left_) {  // a first chunk too small for the text
            free_ = blocks_.add();
            left_ = Blocks::kBytes;
        }
    }
    char* at = free_;
    // An empty text needs no room, but on a fresh store the address is still null, which memcpy
    // must not be given even for zero bytes.
    if (bytes) std::memcpy(at, utf8, bytes);
    free_ += bytes;
    left_ -= bytes;
    return at;
}

// Makes the pointers handed out by add invalid, so the cells that hold them have to be cleared
// along with it, as Close and Requery do.
void Recordset::TextStore::clear()
{
    own_.clear();
    blocks_.clear();
    free_ = nullptr;
    left_ = 0;
}

// A text the running Update bound is stored from the bytes it was bound
// with (Private::boundTexts), not encoded again. Flattened like
// recordset_rows::readRow: the cells are stored inline.
[[gnu::flatten]] void Recordset::storeRow(long row, const std::vector<Value>& values)
{
    const size_t nf = d_->fields.size();
    const std::vector<QByteArray>& bound = d_->boundTexts;
    const auto cellOf = [&](size_t c) {
        const Value& v = values[c];
        // A null array means that Update did not bind this field's text, as with a field left
        // unchanged; toCell then encodes it.
        if (v.isString() && c < bound.size() && !bound[c].isNull()) return textCell(bound[c].constData(), bound[c].size());
        return toCell(v);
    };
    // A row number equal to rowCount() appends. Update therefore calls this before it adds the
    // row's entries to rowids_ and deleted_.
    if (row == rowCount()) {
        for (size_t c = 0; c < nf; ++c) cells_.push_back(cellOf(c));
        return;
    }
    // The replaced texts stay in texts_ until Requery or Close, as the store only grows.
    for (size_t c = 0; c < nf; ++c) cells_[static_cast<size_t>(row) * nf + c] = cellOf(c);
}

// Exact from the start, because Requery has read the rows to the end.
long Recordset::RecordCount() const { return rowCount() - deletedCount_; }

// A zero-based index among the loaded rows, with rows deleted since still counted: after row 0 is
// deleted, the next row still reports 1.
long Recordset::AbsolutePosition() const { return (atBof_ || atEof_) ? -1 : pos_; }

// Skips deleted rows. With no row left it raises and the position stays as it was, although a
// pending edit has already been dropped.
void Recordset::MoveFirst()
{
    if (editMode_) CancelUpdate();
    for (long i = 0; i < rowCount(); ++i)
        if (validIndex(i)) {
            pos_ = i;
            atBof_ = atEof_ = false;
            return;
        }
    noCurrent();
}

void Recordset::MoveLast()
{
    if (editMode_) CancelUpdate();
    for (long i = rowCount() - 1; i >= 0; --i)
        if (validIndex(i)) {
            pos_ = i;
            atBof_ = atEof_ = false;
            return;
        }
    noCurrent();
}

// Only a move from EOF raises; the step past the last row sets EOF. The walk starts from pos_
// whether or not that row is deleted, so a loop may call Delete and then MoveNext.
void Recordset::MoveNext()
{
    if (atEof_) noCurrent();
    if (editMode_) CancelUpdate();
    long i = atBof_ ? 0 : pos_ + 1;
    for (; i < rowCount(); ++i)
        if (validIndex(i)) {
            pos_ = i;
            atBof_ = false;
            return;
        }
    // BOF is set along with EOF only when no row is left, the same state Requery gives an empty
    // result.
    atBof_ = RecordCount() == 0;
    atEof_ = true;
    pos_ = -1;
}

// The mirror of MoveNext: from EOF it starts at the last row, and the step before the first row
// sets BOF.
void Recordset::MovePrevious()
{
    if (atBof_) noCurrent();
    if (editMode_) CancelUpdate();
    long i = atEof_ ? rowCount() - 1 : pos_ - 1;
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

// Moves by rows that are not deleted and stops at either end without an error: with 2 rows left,
// Move(5) ends at EOF. Move(0) only checks that there is a current record.
void Recordset::Move(long n)
{
    if (n == 0) {
        requireCurrent();
        return;
    }
    for (long k = 0; k < n && !atEof_; ++k) MoveNext();
    for (long k = 0; k > n && !atBof_; --k) MovePrevious();
}

bool Recordset::MoveToRowId(qint64 rowid)
{
    long found = -1;
    if (d_->updatable) {
        // rowids of an updatable recordset are unique: look them up.
        QHash<qint64, long>& index = d_->rowIndex;
        // Indexes only the rows added since the last call. A later row replaces an earlier entry
        // of the same rowid.
        for (; d_->rowsIndexed < rowCount(); ++d_->rowsIndexed) index.insert(rowids_[d_->rowsIndexed], d_->rowsIndexed);
        const auto it = index.constFind(rowid);
        if (it != index.constEnd() && validIndex(it.value())) found = it.value();
    } else {
        for (long i = 0; i < rowCount() && found < 0; ++i)
            if (validIndex(i) && rowids_[i] == rowid) found = i;
    }
    // Not found: neither the position nor a pending edit is touched.
    if (found < 0) return false;
    if (editMode_) CancelUpdate();
    pos_ = found;
    atBof_ = atEof_ = false;
    return true;
}

// After Delete the position stays on the deleted row, which is told apart here from having no
// record at all.
void Recordset::requireCurrent() const
{
    if (!IsOpen()) raise(kJetObjectClosed, QStringLiteral("レコードセットは閉じています。"));
    if (atBof_ || atEof_ || pos_ < 0) noCurrent();
    if (deleted_[pos_]) raise(kJetRecordDeleted, QStringLiteral("レコードは削除されています。"));
}

qint64 Recordset::RowId() const
{
    if (!d_->updatable) return -1;
    // For a new row this is the number claimed by AddNew, or -1 if the table has no AutoNumber.
    if (editMode_ == 2) return bufferRowId_;
    requireCurrent();
    return rowids_[pos_];
}

// ---------------------------------------------------------------- fields

int Recordset::FieldCount() const { return static_cast<int>(d_->fields.size()); }
const QList<FieldInfo>& Recordset::FieldInfos() const { return d_->fields; }

// Misses are remembered as well, as -1, so asking again for a missing field is as quick as a hit.
// Remembered answers stay right because the index does not change after the first Requery.
int Recordset::FieldIndex(const QString& name) const
{
    Private& p = *d_;
    if (const auto it = p.spellings.constFind(name); it != p.spellings.constEnd()) return it.value();
    const int i = p.index.value(DbNameKey(name), -1);
    if (p.spellings.size() < Private::kMaxSpellings) p.spellings.insert(name, i);
    return i;
}
bool Recordset::HasField(const QString& name) const { return FieldIndex(name) >= 0; }

Field Recordset::Fields(int index)
{
    if (index < 0 || index >= d_->fields.size())
        raise(kJetItemNotFound, QStringLiteral("この コレクションには、要求された序数 %1 の項目がありません。").arg(index));
    // The Field keeps only the recordset and the index and looks up the value when it is read. It
    // can be held across moves, but not beyond the life of the recordset.
    return Field(this, index);
}

Field Recordset::Fields(const QString& name)
{
    const int i = FieldIndex(name);
    if (i < 0)
        raise(kJetItemNotFound, QStringLiteral("この コレクションには、要求された名前 '%1' の項目がありません。").arg(name));
    return Field(this, i);
}

Value Recordset::cell(int index) const
{
    // While editing, values come from the buffer and no current record is needed, so AddNew works
    // at EOF.
    if (editMode_) return buffer_[index];
    requireCurrent();
    return rowValue(pos_, index);
}

// Inlined into the field reads below (its only callers): a walk reads it
// for every field of every row.
Q_ALWAYS_INLINE const Recordset::Cell* Recordset::storedCell(int index) const
{
    // Null tells the caller to read through cell(), as the stored row does not show the pending
    // changes.
    if (editMode_) return nullptr;
    if (atBof_ || atEof_ || pos_ < 0 || !d_->open || deleted_[pos_]) requireCurrent();  // raises
    return &cells_[static_cast<size_t>(pos_) * d_->fields.size() + index];
}

void Recordset::setCell(int index, const Value& v)
{
    // This test must come first: writeName may be empty in a recordset opened for reading, and
    // only AddNew and Edit, which refuse such a recordset, set editMode_.
    if (!editMode_)
        raise(kJetUpdateWithoutEdit, QStringLiteral("AddNew または Edit を実行せずに、値を設定または更新しようとしました。"));
    const FieldInfo& f = d_->fields.at(index);
    if (d_->writeName[index].isEmpty() || (f.attributes & dbAutoIncrField))
        raise(kJetReadOnly, QStringLiteral("フィールド '%1' は更新できません。").arg(f.name));
    fendle::Value& slot = buffer_[index];
    if (FitsFieldAsIs(v, f)) slot = v;
    else slot = ConvertForField(v, f);
    // Marked even if the value equals the old one; Update then writes the column again.
    dirty_[index] = true;
}

// ---------------------------------------------------------------- editing

bool Recordset::Updatable() const { return d_->updatable && d_->mode != kRsReadOnly; }
// 0: no edit, 1: Edit, 2: AddNew.
int Recordset::EditMode() const { return editMode_; }

void Recordset::AddNew()
{
    if (!IsOpen()) raise(kJetObjectClosed, QStringLiteral("レコードセットは閉じています。"));
    if (!Updatable())
        raise(kJetReadOnly, QStringLiteral("データベースまたはオブジェクトが読み取り専用なので、更新できません。"));
    Private& p = *d_;
    // The sizes differ only at the first AddNew of a recordset that has fields.
    if (p.newRowDirty.size() != p.defaults.size()) {
        p.newRowDirty.assign(p.defaults.size(), false);
        for (size_t i = 0; i < p.defaults.size(); ++i)
            if (!p.defaults[i].isNull()) p.newRowDirty[i] = true;
        // The claimed number is written explicitly, so the AutoNumber column has to be part of the
        // INSERT.
        if (p.autoCol >= 0) p.newRowDirty[static_cast<size_t>(p.autoCol)] = true;
    }
    // Claimed first: a failed claim leaves the recordset as it was.
    const qint64 rowid = p.autoCol >= 0 ? p.db->reserveAutoNumber(p.base, p.autoKey, p.baseSchemaUtf8) : -1;
    bufferRowId_ = rowid;
    // Replaces whatever an earlier AddNew or Edit left in the buffer.
    buffer_.assign(p.defaults.begin(), p.defaults.end());
    dirty_ = p.newRowDirty;
    if (p.autoCol >= 0) buffer_[p.autoCol] = Value(static_cast<long long>(bufferRowId_));
    editMode_ = 2;
}

void Recordset::Edit()
{
    if (!Updatable())
        raise(kJetReadOnly, QStringLiteral("データベースまたはオブジェクトが読み取り専用なので、更新できません。"));
    requireCurrent();
    buffer_ = rowValues(pos_);
    // Nothing is dirty yet, so Update will set only the columns assigned from now on.
    dirty_.assign(buffer_.size(), false);
    bufferRowId_ = rowids_[pos_];
    editMode_ = 1;
}

// Only the buffer is dropped; the stored row was not touched. A number claimed by AddNew is not
// given back here.
void Recordset::CancelUpdate()
{
    if (!editMode_)
        raise(kJetUpdateWithoutEdit, QStringLiteral("AddNew または Edit を実行せずに、Update または CancelUpdate を実行しました。"));
    editMode_ = 0;
    buffer_.clear();
    dirty_.clear();
}

// Writes the dirty fields to the database and only then to the row in memory. If the statement
// fails, the edit stays open with its values, so the caller can correct them and call Update
// again.
void Recordset::Update()
{
    if (!editMode_)
        raise(kJetUpdateWithoutEdit, QStringLiteral("AddNew または Edit を実行せずに、Update または CancelUpdate を実行しました。"));
    Private& p = *d_;
    sqlite3* db = p.conn();
    const int nf = static_cast<int>(p.fields.size());
    // The mask has 4 * 64 = 256 bits, one per field.
    if (nf > 256) raise(kJetGeneric, QStringLiteral("フィールドが多すぎます。"));
    Private::Mask mask{};
    const auto on = [&](int i) { return (mask[i / 64] >> (i % 64)) & 1u; };
    bool any = false;
    for (int i = 0; i < nf; ++i)
        if (dirty_[i] && !p.writeName[i].isEmpty()) {
            mask[i / 64] |= quint64(1) << (i % 64);
            any = true;
        }
    // Texts are bound from boundTexts without a copy; storeRow then takes
    // the same bytes. Last Update's texts go first, so that none is stored twice.
    p.boundTexts.resize(static_cast<size_t>(nf));
    // clear leaves the array null, the sign by which storeRow knows that nothing was bound for the
    // field.
    for (QByteArray& t : p.boundTexts)
        if (!t.isNull()) t.clear();
    const auto bindField = [&](Stmt& st, int k, int i) {
        // The bytes must live until the statement has run. A cached statement keeps its old
        // bindings after a reset, but the same mask means the same parameters, and they are bound
        // again before the next step.
        BindValue(st.get(), k, buffer_[i], &p.boundTexts[static_cast<size_t>(i)]);
    };
    if (editMode_ == 2) {
        auto& slot = p.insertCache[mask];
        if (!slot) {
            QStringList cols, qs;
            for (int i = 0; i < nf; ++i)
                if (on(i)) {
                    cols << jetsql::QuoteIdent(p.writeName[i]);
                    qs << QStringLiteral("?");
                }
            // With nothing to write, SQLite needs DEFAULT VALUES instead of an empty column list.
            // The arg call with several arguments fills them in one pass, so a % in a column name
            // is not taken for a place marker.
            const QString sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(p.baseRef)
                                               : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                     .arg(p.baseRef, cols.join(u','), qs.join(u','));
            slot = std::make_unique<Stmt>(db, sql);
        }
        Stmt& st = *slot;
        int k = 0;
        for (int i = 0; i < nf; ++i)
            if (on(i)) bindField(st, ++k, i);
        try {
            st.step();
        } catch (...) {
            // The statement stays in the cache, so it has to be reset before the error goes on, or
            // it could not be bound again.
            st.reset();
            throw;
        }
        st.reset();
        const qint64 rowid = sqlite3_last_insert_rowid(db);
        // The row in memory takes the number that SQLite really used.
        if (p.autoCol >= 0) buffer_[p.autoCol] = Value(static_cast<long long>(rowid));
        storeRow(rowCount(), buffer_);
        rowids_.push_back(rowid);
        deleted_.push_back(0);
        lastModified_ = rowid;  // the position stays where it was (EOF stays EOF)
    } else {
        // pos_ is still the row that Edit read, since the moves and searches that change it end
        // the edit first.
        const qint64 rowid = rowids_[pos_];
        // With nothing dirty no statement runs, and the Update still counts as done.
        if (any) {
            auto& slot = p.updateCache[mask];
            if (!slot) {
                QStringList sets;
                for (int i = 0; i < nf; ++i)
                    if (on(i)) sets << (jetsql::QuoteIdent(p.writeName[i]) + QStringLiteral(" = ?"));
                // For dirty fields A and C the text is SET "A" = ?, "C" = ? WHERE rowid = ?, so
                // the rowid is bound last, as the third value.
                slot = std::make_unique<Stmt>(
                    db, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(p.baseRef, sets.join(QStringLiteral(", "))));
            }
            Stmt& st = *slot;
            int k = 0;
            for (int i = 0; i < nf; ++i)
                if (on(i)) bindField(st, ++k, i);
            st.bind(++k, Value(static_cast<long long>(rowid)));
            try {
                st.step();
            } catch (...) {
                st.reset();
                throw;
            }
            st.reset();
            // No row had this rowid any more, so it was removed by other means. The edit ends
            // here, as trying again could not succeed.
            if (sqlite3_changes(db) == 0) {
                editMode_ = 0;
                raise(kJetRecordDeleted, QStringLiteral("レコードは削除されています。"));
            }
        }
        storeRow(pos_, buffer_);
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
    // A pending edit or new row is dropped, and the current stored row is the one deleted.
    if (editMode_) CancelUpdate();
    requireCurrent();
    Private& p = *d_;
    sqlite3* db = p.conn();
    if (!p.deleteStmt) p.deleteStmt = std::make_unique<Stmt>(db, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(p.baseRef));
    p.deleteStmt->bind(1, Value(static_cast<long long>(rowids_[pos_])));
    try {
        p.deleteStmt->step();
    } catch (...) {
        p.deleteStmt->reset();
        throw;
    }
    p.deleteStmt->reset();
    // Raised before the row is marked, so the row in memory stays as it was.
    if (sqlite3_changes(db) == 0) raise(kJetRecordDeleted, QStringLiteral("レコードは削除されています。"));
    // Marked, not removed: the other rows keep their numbers, on which pos_, rowIndex and the cell
    // positions depend.
    deleted_[pos_] = 1;
    ++deletedCount_;
}

// ---------------------------------------------------------------- find

void Recordset::find(const QString& criteria, const SqlParams& params, long start, int step)
{
    if (!IsOpen()) raise(kJetObjectClosed, QStringLiteral("レコードセットは閉じています。"));
    if (editMode_) CancelUpdate();
    const int nf = FieldCount();
    QHash<QString, QString> names;
    // The criterion is evaluated by SQLite itself. Each row is offered as a one-row source, SELECT
    // ?1 COLLATE NOCASE AS "A", ?2 and so on, and the criterion becomes the WHERE over it. NOCASE
    // makes comparisons of texts ignore the case of ASCII letters.
    QStringList cols;
    for (int i = 0; i < nf; ++i) {
        const QString alias = QStringLiteral("f%1").arg(i);
        names.insert(DbNameKey(d_->fields.at(i).name), d_->fields.at(i).name);
        cols << QStringLiteral("?%1 COLLATE NOCASE AS %2").arg(i + 1).arg(jetsql::QuoteIdent(d_->fields.at(i).name));
    }
    jetsql::NameScope scope;
    scope.canonical = [&](const QString& key) { return names.value(key); };
    // The made-up table name only gives the translator a complete statement to read; it is cut out
    // again below and never reaches SQLite.
    const jetsql::Translation tr = jetsql::Translate(QStringLiteral("SELECT 1 FROM __findrows__ WHERE ") + criteria, scope, params);
    // Replace the placeholder source with the row's values.
    QString sql = tr.sql;
    // Has to match character by character what Translate writes for that FROM clause. If its
    // quoting or spacing changes, every search ends in the error below.
    const QString marker = QStringLiteral(" FROM \"__findrows__\" WHERE ");
    const int from = static_cast<int>(sql.indexOf(marker));
    if (from < 0) raise(kJetSyntaxInExpression, QStringLiteral("検索条件を解釈できません: %1").arg(criteria));
    // The criterion is appended after arg has run, so a % in a LIKE pattern is not taken for a
    // place marker.
    sql = QStringLiteral("SELECT 1 FROM (SELECT %1) WHERE ").arg(cols.join(QStringLiteral(", "))) +
          sql.mid(from + static_cast<int>(marker.size()));
    // Positional "?" of the criterion follow the numbered row values.
    Stmt st(d_->conn(), sql);
    // Ends on either side, so a start of -1 or rowCount() simply finds nothing.
    for (long i = start; i >= 0 && i < rowCount(); i += step) {
        if (deleted_[i]) continue;
        // SQLite refuses new bindings on a statement that has been stepped, so the reset comes
        // before them.
        st.reset();
        for (int c = 0; c < nf; ++c) st.bind(c + 1, rowValue(i, c));
        // A plain "?" takes the number after the highest one used so far: with 3 fields the
        // criterion's first is 4, here 3 + 0 + 1.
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
void Recordset::FindLast(const QString& c, const SqlParams& p) { find(c, p, rowCount() - 1, -1); }
void Recordset::FindNext(const QString& c, const SqlParams& p)
{
    // From BOF the search starts at the first row; from EOF it starts behind the last and finds
    // nothing.
    find(c, p, atBof_ ? 0 : (atEof_ ? rowCount() : pos_ + 1), 1);
}
void Recordset::FindPrevious(const QString& c, const SqlParams& p)
{
    find(c, p, atEof_ ? rowCount() - 1 : (atBof_ ? -1 : pos_ - 1), -1);
}

// ---------------------------------------------------------------- Field

const FieldInfo& Field::Info() const { return rs_->d_->fields.at(index_); }
QString Field::Name() const { return Info().name; }
int Field::Type() const { return Info().type; }
int Field::Size() const { return Info().size; }
int Field::Attributes() const { return Info().attributes; }
bool Field::Required() const { return Info().required; }

Value Field::Value() const { return rs_->cell(index_); }
// Changes only the edit buffer; the database gets the value at Update.
Field& Field::operator=(const fendle::Value& v)
{
    rs_->setCell(index_, v);
    return *this;
}
bool Field::IsNull() const
{
    // A stored cell is Null exactly when its kind is: every other kind reads as a value.
    if (const Recordset::Cell* c = rs_->storedCell(index_)) return c->kind == Recordset::Cell::Null;
    // While editing, the buffer may also hold Empty, which counts as Null here.
    return rs_->cell(index_).isNullOrEmpty();
}

namespace {
// Shared by the strict reads such as Str and Lng, which refuse Null; the forms ending in Or return
// the caller's default instead.
[[noreturn]] void nullError(const Field& f)
{
    throw VbError(kErrInvalidNull, QStringLiteral("Null の使い方が不正です。(フィールド '%1')").arg(f.Name()));
}
}  // namespace

// Strict reads take the stored type directly when it already fits.
QString Field::Str() const
{
    // A date column is left out of the short way, since its text has to become a date first and is
    // then formatted by CStr.
    if (const Recordset::Cell* c = rs_->storedCell(index_);
        c && c->kind == Recordset::Cell::Text && rs_->d_->fields.at(index_).type != dbDate)
        return rs_->text(*c);
    const fendle::Value v = rs_->cell(index_);
    if (v.isString()) return v.rawString();
    if (v.isNullOrEmpty()) nullError(*this);
    return vb::CStr(v);
}
int16_t Field::Int() const
{
    const fendle::Value v = rs_->cell(index_);
    // An Integer already fits 16 bits; other types go through CInt.
    if (v.type() == fendle::Value::Type::Integer) return static_cast<int16_t>(v.rawNumber());
    if (v.isNullOrEmpty()) nullError(*this);
    return vb::CInt(v);
}
int32_t Field::Lng() const
{
    // A Yes/No column takes the long way, because a stored 1 has to become True before it is
    // turned into a number. A value beyond 32 bits, such as 3000000000, is left to CLng rather
    // than cut.
    if (const Recordset::Cell* c = rs_->storedCell(index_);
        c && c->kind == Recordset::Cell::Int && c->i >= INT32_MIN && c->i <= INT32_MAX &&
        rs_->d_->fields.at(index_).type != dbBoolean)
        return static_cast<int32_t>(c->i);
    const fendle::Value v = rs_->cell(index_);
    if (v.type() == fendle::Value::Type::Long || v.type() == fendle::Value::Type::Integer)
        return static_cast<int32_t>(v.rawNumber());
    if (v.isNullOrEmpty()) nullError(*this);
    return vb::CLng(v);
}
double Field::Dbl() const
{
    // Returned as stored, in full double precision, also for a Single column, whose Value() is
    // narrowed to float.
    if (const Recordset::Cell* c = rs_->storedCell(index_); c && c->kind == Recordset::Cell::Real) return c->d;
    const fendle::Value v = rs_->cell(index_);
    // A Boolean is left to CDbl, which decides what number True stands for.
    if (v.isNumber() && v.type() != fendle::Value::Type::Boolean) return v.rawNumber();
    if (v.isNullOrEmpty()) nullError(*this);
    return vb::CDbl(v);
}
bool Field::Bool() const
{
    const fendle::Value v = rs_->cell(index_);
    if (v.isNullOrEmpty()) nullError(*this);
    return vb::CBool(v);
}
QDateTime Field::Date() const
{
    const fendle::Value v = rs_->cell(index_);
    if (v.isNullOrEmpty()) nullError(*this);
    return vb::CDate(v);
}
QString Field::StrOr(const QString& d) const
{
    // Inside Field the name Value means the method, so the type is written with its namespace. The
    // default replaces only Null and Empty; other values are converted.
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
