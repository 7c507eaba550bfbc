/*
 * Runs DAO-style database work on SQLite files. A workspace holds one connection; its first file
 * becomes schema main, later ones are attached beside it, and the databases opened from it share
 * that connection with its transaction depth and catalogVersion. Before a statement is translated,
 * ensureCatalog rebuilds the name and column lists if the version has moved, so whatever changes a
 * schema or the set of attached files has to raise it. Engine result codes leave as numbered
 * DbErrors, and compaction works on a connection of its own.
 */
#include "platform/db/Database.h"

#include "platform/db/DbImpl.h"
#include "platform/db/DbOpen.h"
#include "platform/db/DbText.h"
#include "platform/db/Recordset.h"
#include "platform/os/FileSync.h"
#include "platform/text/Vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <mutex>

namespace fendle {

// ---------------------------------------------------------------- errors

namespace {
QList<ErrInfo> g_engineErrors;
// Given the temporary file's path once the compacted copy is written; a hook that returns false
// stops the copy from replacing the database.
std::function<bool(const QString&)> g_compactHook;
}  // namespace

DbError::DbError(long number, const QString& description, int engineCode, const QString& sql)
    : VbError(number, description), engineCode_(engineCode), sql_(sql)
{
    // Building an error is enough to record it, whether or not it is thrown. The list is replaced,
    // not extended, so an error caught and dropped further down can still be what DbEngineErrors
    // returns.
    g_engineErrors = {ErrInfo{number, description, QStringLiteral("DAO")}};
}

QList<ErrInfo> DbEngineErrors() { return g_engineErrors; }
void ClearDbEngineErrors() { g_engineErrors.clear(); }

namespace dbimpl {

// Turns an SQLite result code into a Jet error number and a message. The details come from the
// connection, so call it before another call on db replaces them; with a null db the general text
// for rc is used.
DbError engineError(sqlite3* db, int rc, const QString& sql)
{
    const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const int ext = db ? sqlite3_extended_errcode(db) : rc;
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_NOTNULL is 1299, and
    // 1299 & 0xFF is 19, SQLITE_CONSTRAINT.
    const int prim = rc & 0xFF;
    long number = kJetGeneric;
    QString text;
    // Gives what follows prefix in msg, or an empty string when msg begins otherwise: "no such
    // column: Code" with the prefix "no such column:" gives "Code".
    const auto after = [&](const char* prefix) {
        const QString p = QString::fromLatin1(prefix);
        return msg.startsWith(p) ? msg.mid(p.size()).trimmed() : QString();
    };
    switch (prim) {
    case SQLITE_CONSTRAINT:
        if (ext == SQLITE_CONSTRAINT_NOTNULL) {
            number = kJetNullNotAllowed;
            text = QStringLiteral("フィールド '%1' には値を入力する必要があります。").arg(after("NOT NULL constraint failed:"));
        } else if (ext == SQLITE_CONSTRAINT_CHECK) {
            number = kJetValidation;
            text = QStringLiteral("入力規則に違反しています。(%1)").arg(msg);
        } else {
            // Unique, primary key and foreign key failures all land here, as does every constraint
            // not singled out above.
            number = kJetDuplicateKey;
            text = QStringLiteral("インデックス、主キー、またはリレーションシップで値が重複しているので、変更は反映されませんでした。(%1)")
                       .arg(msg);
        }
        break;
    case SQLITE_BUSY:
        number = kJetBusy;
        text = QStringLiteral("テーブルは別のユーザーまたはプログラムによってロックされているため、更新できません。");
        break;
    case SQLITE_LOCKED:
        number = kJetLocked;
        text = QStringLiteral("更新できません。現在ロックされています。");
        break;
    case SQLITE_READONLY:
        number = kJetReadOnly;
        text = QStringLiteral("データベースまたはオブジェクトが読み取り専用なので、更新できません。");
        break;
    case SQLITE_CANTOPEN:
        number = kJetCannotOpen;
        text = QStringLiteral("データベースを開けません。(%1)").arg(msg);
        break;
    case SQLITE_NOTADB:
        number = kJetUnrecognizedFormat;
        text = QStringLiteral("データベースの形式を認識できません。");
        break;
    case SQLITE_CORRUPT:
        number = kJetCannotOpen;
        text = QStringLiteral("データベースが壊れています。(%1)").arg(msg);
        break;
    case SQLITE_IOERR:
    case SQLITE_FULL:
        number = kJetDiskError;
        text = QStringLiteral("ディスクまたはネットワークのエラーです。(%1)").arg(msg);
        break;
    case SQLITE_MISMATCH:
        number = kJetTypeMismatch;
        text = QStringLiteral("抽出条件でデータ型が一致しません。");
        break;
    default:
        // A missing table and a missing column share the general SQLITE_ERROR code with syntax
        // errors, so the start of the message has to tell them apart.
        if (msg.startsWith(QLatin1String("no such table:"))) {
            number = kJetTableNotFound;
            QString name = after("no such table:");
            // The engine may name the table with its schema; "main.Sites" is reported as "Sites".
            const int dot = static_cast<int>(name.indexOf(u'.'));
            if (dot >= 0) name = name.mid(dot + 1);
            text = QStringLiteral("入力テーブルまたはクエリ '%1' が見つかりません。").arg(name);
        } else if (msg.startsWith(QLatin1String("no such column:"))) {
            // Jet takes a name it cannot resolve for a parameter without a value, hence this
            // number for an unknown column.
            number = kJetTooFewParameters;
            text = QStringLiteral("パラメータが少なすぎます。1 を指定してください。(不明な名前 '%1')").arg(after("no such column:"));
        } else {
            number = kJetSyntaxInExpression;
            text = QStringLiteral("クエリ式の構文エラーです。(%1)").arg(msg);
        }
    }
    return DbError(number, text, ext, sql);
}

void throwEngine(sqlite3* db, int rc, const QString& sql) { throw engineError(db, rc, sql); }

void raise(long number, const QString& description, const QString& sql) { throw DbError(number, description, 0, sql); }

void execSql(sqlite3* db, const QString& sql)
{
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    // The separate message is freed unread, because engineError takes its text from the
    // connection. Freeing null does nothing.
    sqlite3_free(err);
    if (rc != SQLITE_OK) throwEngine(db, rc, sql);
}

Stmt::Stmt(sqlite3* db, const QString& sql) : db_(db), sql_(sql)
{
    const QByteArray b = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, b.constData(), static_cast<int>(b.size()), &s_, nullptr);
    if (rc != SQLITE_OK) {
        // The destructor does not run for an object whose constructor throws, so the handle is
        // released here.
        sqlite3_finalize(s_);
        s_ = nullptr;
        throwEngine(db, rc, sql);
    }
}
Stmt::~Stmt() { sqlite3_finalize(s_); }
// Finalizes the statement held so far and takes over the other one, which is left null so that its
// destructor has nothing to finalize.
Stmt& Stmt::operator=(Stmt&& o) noexcept
{
    if (this != &o) {
        sqlite3_finalize(s_);
        s_ = o.s_;
        db_ = o.db_;
        sql_ = std::move(o.sql_);
        o.s_ = nullptr;
    }
    return *this;
}

void Stmt::bind(int index, const Value& v) { BindValue(s_, index, v); }

// SQLite numbers parameters from 1, so with an offset of 2 the first value goes to ?3.
void Stmt::bindAll(const std::vector<Value>& values, int offset)
{
    for (size_t i = 0; i < values.size(); ++i) bind(offset + static_cast<int>(i) + 1, values[i]);
}

// Returns true while a row is ready and false at the end. A failure throws but leaves the
// statement reset, so one kept for reuse can be bound again.
bool Stmt::step()
{
    const int rc = sqlite3_step(s_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Built before the reset, while the connection still describes the failed step.
    const DbError e = engineError(db_, rc, sql_);
    sqlite3_reset(s_);
    throw e;
}

void Stmt::reset()
{
    sqlite3_reset(s_);
    // Resetting alone keeps the bound values. Clearing them makes a parameter that is not bound
    // next time NULL instead of a left-over from this run.
    sqlite3_clear_bindings(s_);
}

// Finds the DAO type for a declared column type. Case is ignored and the text is cut at the first
// parenthesis, so "varchar(20)" becomes "VARCHAR", matches no test and ends as dbText. An empty
// declaration gives 0, which callers read as "no declared type".
int FieldTypeOfDecl(const QString& declIn)
{
    QString d = declIn.toUpper();
    const int p = static_cast<int>(d.indexOf(u'('));
    if (p >= 0) d = d.left(p);
    d = d.trimmed();
    if (d.isEmpty()) return 0;
    if (d.contains(QLatin1String("YESNO")) || d.contains(QLatin1String("BOOL")) || d == QLatin1String("BIT"))
        return dbBoolean;
    if (d.contains(QLatin1String("LONGTEXT")) || d.contains(QLatin1String("MEMO")) || d.contains(QLatin1String("CLOB")))
        return dbMemo;
    // The narrow integer names are compared whole, and before the search for INT further down,
    // which would otherwise make TINYINT and SMALLINT a Long.
    if (d == QLatin1String("BYTE") || d == QLatin1String("TINYINT")) return dbByte;
    if (d == QLatin1String("SMALLINT") || d == QLatin1String("SHORT") || d == QLatin1String("INT2")) return dbInteger;
    if (d.contains(QLatin1String("CURRENCY")) || d.contains(QLatin1String("MONEY"))) return dbCurrency;
    if (d.contains(QLatin1String("DATE")) || d.contains(QLatin1String("TIME"))) return dbDate;
    if (d.contains(QLatin1String("INT")) || d == QLatin1String("LONG") || d == QLatin1String("COUNTER")) return dbLong;
    // FLOAT4 has to be caught here, ahead of the search for FLOAT that would make it a Double.
    if (d == QLatin1String("SINGLE") || d == QLatin1String("REAL") || d == QLatin1String("FLOAT4")) return dbSingle;
    if (d.contains(QLatin1String("DOUB")) || d.contains(QLatin1String("FLOAT")) || d.contains(QLatin1String("NUMERIC")) ||
        d.contains(QLatin1String("DECIMAL")))
        return dbDouble;
    if (d.contains(QLatin1String("BLOB")) || d.contains(QLatin1String("BINARY")) || d.contains(QLatin1String("OLE")))
        return dbLongBinary;
    return dbText;
}

// Dates do not count as numbers, so one date column is enough to mark its name as not numeric in
// the catalog.
bool IsNumericFieldType(int type)
{
    return type == dbBoolean || type == dbByte || type == dbInteger || type == dbLong || type == dbCurrency ||
           type == dbSingle || type == dbDouble;
}

// Takes the first number that directly follows a parenthesis: "TEXT(50)" gives 50 and
// "DECIMAL(10,2)" gives 10. The result is 0 when there is none or when it does not fit an int.
int TextSizeOfDecl(const QString& decl)
{
    static const QRegularExpression re(QStringLiteral("\\((\\d+)"));
    const auto m = re.match(decl);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Reads a column as its declared type where the stored value suits that type. SQLite lets a column
// hold values of another storage class, so a misfit leaves the first switch and is returned by
// what is stored. With declared false the stored class alone decides.
Value ReadColumn(sqlite3_stmt* s, int col, int type, bool declared)
{
    const int st = sqlite3_column_type(s, col);
    if (st == SQLITE_NULL) return Value::null();
    if (declared) {
        switch (type) {
        // Any nonzero number is True, so both 1 and the -1 of Visual Basic read the same.
        case dbBoolean: return Value(sqlite3_column_int64(s, col) != 0);
        case dbByte:
        case dbInteger: {
            const sqlite3_int64 v = sqlite3_column_int64(s, col);
            // A stored 40000 is outside int16_t; instead of being narrowed it leaves the switch
            // and comes back as a long long.
            if (st == SQLITE_INTEGER && v >= INT16_MIN && v <= INT16_MAX) return Value(static_cast<int16_t>(v));
            break;
        }
        case dbLong:
            if (st == SQLITE_INTEGER) return Value(static_cast<long long>(sqlite3_column_int64(s, col)));
            break;
        case dbSingle:
            // Integers are let through as well, since a whole number in such a field may be stored
            // as one; text is left for the second switch.
            if (st != SQLITE_TEXT) return Value(static_cast<float>(sqlite3_column_double(s, col)));
            break;
        case dbDouble:
        case dbCurrency:
            if (st != SQLITE_TEXT) return Value(sqlite3_column_double(s, col));
            break;
        case dbDate: {
            const QString t = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, col)),
                                                sqlite3_column_bytes(s, col));
            QDateTime d;
            // Text that does not parse as a date is handed back as it stands, so the caller still
            // sees what the file holds.
            if (jetsql::ParseDateText(t, d)) return Value(d);
            return Value(t);
        }
        case dbText:
        case dbMemo:
            return Value(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, col)),
                                           sqlite3_column_bytes(s, col)));
        default: break;
        }
    }
    switch (st) {
    case SQLITE_INTEGER: return Value(static_cast<long long>(sqlite3_column_int64(s, col)));
    case SQLITE_FLOAT: return Value(sqlite3_column_double(s, col));
    default:
        return Value(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, col)),
                                       sqlite3_column_bytes(s, col)));
    }
}

// Tells whether ConvertForField may return v untouched. False does not mean that v is unfit, just
// that the general conversion has to decide; a date for a Date field is such a case.
bool FitsFieldAsIs(const Value& v, const FieldInfo& f)
{
    switch (f.type) {
    case dbLong: return v.type() == Value::Type::Long || v.type() == Value::Type::Integer;
    case dbDouble: return v.type() == Value::Type::Double;
    case dbBoolean: return v.type() == Value::Type::Boolean;
    case dbMemo: return v.isString();
    // A size of 0 or less stands for no limit.
    case dbText: return v.isString() && (f.size <= 0 || v.rawString().size() <= f.size);
    default: return false;
    }
}

// Converts a value to what a field stores: first as it is, then by the short way for whole numbers
// in text, then through the Vb conversions. Null and Empty both become Null before the type is
// looked at, and whether the field is required is not checked here.
Value ConvertForField(const Value& v, const FieldInfo& f)
{
    if (v.isNullOrEmpty()) return Value::null();
    if (FitsFieldAsIs(v, f)) return v;
    // Whole numbers as text into whole-number fields (what an import mostly
    // stores): read once instead of checked and then converted. Values out of
    // the field's range take the general way below and its error.
    if (v.isString() && (f.type == dbLong || f.type == dbInteger || f.type == dbByte)) {
        if (const auto whole = vb::ParsePlainWholeNumber(v.rawString(), 9)) {
            if (f.type == dbLong) return Value(static_cast<long long>(*whole));
            if (f.type == dbInteger && *whole >= -32768 && *whole <= 32767) return Value(static_cast<int16_t>(*whole));
            if (f.type == dbByte && *whole >= 0 && *whole <= 255) return Value(static_cast<int16_t>(*whole));
        }
    }
    const auto conversionError = [&]() -> DbError {
        return DbError(kErrTypeMismatch, QStringLiteral("型が一致しません。(フィールド '%1')").arg(f.name));
    };
    try {
        switch (f.type) {
        case dbBoolean: return Value(vb::CBool(v));
        case dbByte:
        case dbInteger: {
            // Text is tested first, so that a word in a number field is reported as a type
            // mismatch on the named field.
            if (v.isString() && !vb::IsNumeric(v)) throw conversionError();
            const int16_t i = vb::CInt(v);
            // The value is already within 16 bits, which leaves the byte range to check. For
            // example, 300 raises the overflow here, and the handler below adds the field's name
            // to it.
            if (f.type == dbByte && (i < 0 || i > 255)) throw VbError::fromNumber(kErrOverflow);
            return Value(i);
        }
        case dbLong:
            if (v.isString() && !vb::IsNumeric(v)) throw conversionError();
            return Value(static_cast<long long>(vb::CLng(v)));
        case dbSingle:
            if (v.isString() && !vb::IsNumeric(v)) throw conversionError();
            return Value(vb::CSng(v));
        case dbDouble:
        case dbCurrency:
            if (v.isString() && !vb::IsNumeric(v)) throw conversionError();
            return Value(vb::CDbl(v));
        case dbDate: return Value(vb::CDate(v));
        case dbText:
        case dbMemo: {
            const QString s = v.isString() ? v.rawString() : vb::CStr(v);
            // QString counts UTF-16 units, so a character outside the basic plane takes two of the
            // field's size.
            if (f.type == dbText && f.size > 0 && s.size() > f.size)
                throw DbError(3163, QStringLiteral("フィールド '%1' が小さすぎて、追加しようとしたデータを格納できません。").arg(f.name));
            return Value(s);
        }
        default: return v;
        }
    } catch (const DbError&) {
        // DbError is itself a VbError and has to be caught first; the next handler would wrap it
        // and add the field's name again.
        throw;
    } catch (const VbError& e) {
        throw DbError(e.number(), e.info().description + QStringLiteral(" (フィールド '%1')").arg(f.name));
    }
}

Connection::~Connection() { close(); }

void Connection::close()
{
    // The v2 form accepts statements that are still open and frees the connection when the last of
    // them is finalized, so caches that outlive this call can still release theirs.
    if (db) sqlite3_close_v2(db);
    db = nullptr;
    files.clear();
    depth = 0;
}

// The pointer leads into files and is good until a file is added to or removed from the list.
Attached* Connection::find(const QString& schema)
{
    for (Attached& a : files)
        if (a.schema == schema) return &a;
    return nullptr;
}

}  // namespace dbimpl

using namespace dbimpl;

// ---------------------------------------------------------------- small types

QString DbRoleName(DbRole role)
{
    switch (role) {
    case DbRole::Input: return QStringLiteral("input");
    case DbRole::Output: return QStringLiteral("output");
    case DbRole::Aggregation: return QStringLiteral("aggregation");
    case DbRole::Master: return QStringLiteral("master");
    case DbRole::Catalog: return QStringLiteral("catalog");
    default: return QString();
    }
}

// Case is ignored; an empty or unlisted name gives Unknown.
DbRole DbRoleFromName(const QString& name)
{
    for (DbRole r : {DbRole::Input, DbRole::Output, DbRole::Aggregation, DbRole::Master, DbRole::Catalog})
        if (DbRoleName(r).compare(name, Qt::CaseInsensitive) == 0) return r;
    return DbRole::Unknown;
}

// 'F','D' then the role number.
int32_t DbRoleApplicationId(DbRole role) { return 0x46440000 + static_cast<int32_t>(role); }

static DbRole roleFromApplicationId(int32_t id)
{
    // The upper half has to match the mark that DbRoleApplicationId writes. 0x46440002 gives role
    // number 2, while 0x46440009 has the mark but no known role and gives Unknown.
    if ((id & 0xFFFF0000) != 0x46440000) return DbRole::Unknown;
    const int r = id & 0xFFFF;
    return (r >= 1 && r <= 5) ? static_cast<DbRole>(r) : DbRole::Unknown;
}

// Serves two ends: finding the linked files that stand beside a database, and telling the role of
// a file that carries no application id.
static QString defaultFileName(DbRole role)
{
    switch (role) {
    case DbRole::Input: return QStringLiteral("Input.mdb");
    case DbRole::Output: return QStringLiteral("Output.mdb");
    case DbRole::Aggregation: return QStringLiteral("Syukei.mdb");
    case DbRole::Master: return QStringLiteral("Master.mdb");
    case DbRole::Catalog: return QStringLiteral("Mokuroku.mdb");
    default: return QString();
    }
}

SqlParam SqlParam::List(QList<Value> values)
{
    SqlParam p;
    p.list_ = std::move(values);
    // The flag keeps an empty list apart from a parameter that holds a single value.
    p.isList_ = true;
    return p;
}
SqlParam SqlParam::List(const QStringList& values)
{
    QList<Value> l;
    for (const QString& s : values) l << Value(s);
    return List(std::move(l));
}
SqlParam SqlParam::List(const QList<int>& values)
{
    QList<Value> l;
    for (int v : values) l << Value(v);
    return List(std::move(l));
}

const FieldInfo* TableDef::field(const QString& n) const
{
    // Both sides are folded, so spelling differences that DbNameKey levels out do not matter. The
    // pointer returned leads into this definition and goes with it.
    const QString key = DbNameKey(n);
    for (const FieldInfo& f : fields)
        if (DbNameKey(f.name) == key) return &f;
    return nullptr;
}

// ---------------------------------------------------------------- Database

void Database::Private::requireOpen() const
{
    // Three things can end a database: its own Close, a workspace without a connection, or the
    // workspace closing the shared handle beneath it.
    if (!open || !conn || !conn->db)
        raise(kJetObjectClosed, QStringLiteral("オブジェクトが無効か、既に設定されていません。(データベースは閉じています)"));
}

// Moves the cache off the connection's version, so that the next ensureCatalog reads everything
// again.
void Database::Private::invalidate() const { cacheVersion = 0; }

// The column names of a schema's tables and views, one note per name (its
// folded key, the first spelling met, whether every column of that name is
// numeric), kept per process by the text of the schema (every row of its
// sqlite_schema): the same text gives the same columns, so a file opened
// again, or another file made from the same schema, reads no table's
// columns again. A schema whose text differs in anything is another entry.
namespace {
namespace catalog_columns {

struct Note {
    QString key;
    QString name;
    bool numeric = true;
    bool severalSpellings = false;  // another table or view spells the name otherwise
};
using Notes = std::vector<Note>;

// Every row of the schema's sqlite_schema, in rowid order, as one text.
QByteArray schemaText(sqlite3* db, const QString& schema)
{
    QByteArray text;
    Stmt st(db, QStringLiteral("SELECT type, name, tbl_name, sql FROM %1.sqlite_schema ORDER BY rowid").arg(jetsql::QuoteIdent(schema)));
    while (st.step()) {
        // A row of "table", "A", "A" and a NULL sql becomes "5:table1:A1:A-1:". The length -1
        // keeps a NULL, as an automatic index has for its sql, apart from an empty text with
        // length 0.
        for (int i = 0; i < 4; ++i) {
            const char* v = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), i));
            const int bytes = sqlite3_column_bytes(st.get(), i);
            // length first: no two row lists give the same text
            text += QByteArray::number(v ? bytes : -1);
            text += ':';
            if (v) text.append(v, bytes);
        }
        text += '\n';
    }
    return text;
}

// Shared by all connections of the process, hence the mutex. The notes are const and held by
// shared_ptr, so a caller can go on reading them after their entry was pushed out.
struct Cache {
    std::mutex mutex;
    std::vector<std::pair<QByteArray, std::shared_ptr<const Notes>>> entries;  // most recent last
    static constexpr size_t kMaxEntries = 8;
};

Cache& cache()
{
    static Cache c;
    return c;
}

std::shared_ptr<const Notes> find(const QByteArray& text)
{
    Cache& c = cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    for (size_t i = 0; i < c.entries.size(); ++i)
        if (c.entries[i].first == text) {
            // Taken before the rotation moves the entry. A hit goes to the end: with entries A, B,
            // C a hit on A leaves B, C, A, so the front is the one unused longest.
            auto found = c.entries[i].second;
            std::rotate(c.entries.begin() + static_cast<std::ptrdiff_t>(i), c.entries.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        c.entries.end());
            return found;
        }
    return nullptr;
}

void remember(const QByteArray& text, std::shared_ptr<const Notes> notes)
{
    Cache& c = cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    // Callers come here after find has missed, so the text is not searched for again. With eight
    // entries held, the front one makes room.
    if (c.entries.size() >= Cache::kMaxEntries) c.entries.erase(c.entries.begin());
    c.entries.emplace_back(text, std::move(notes));
}

}  // namespace catalog_columns
}  // namespace

// Brings the tables, names and column notes up to the connection's catalogVersion, and returns at
// once when they already match. Sources are read in a fixed order: the database's own schema, the
// linked files, then the TEMP views.
void Database::Private::ensureCatalog() const
{
    requireOpen();
    if (cacheVersion == conn->catalogVersion) return;
    // The cached statements were translated with the old names and table positions, so they go
    // together with them.
    statements.Clear();
    names.clear();
    numeric.clear();
    severalSpellings.clear();
    tables.clear();
    tableOrder.clear();
    defs.clear();
    std::vector<std::pair<QString, bool>> schemas;  // schema, linked
    schemas.push_back({schema, false});
    for (const QString& s : linkedSchemas) schemas.push_back({s, true});
    for (const auto& [sch, linked] : schemas) {
        // The two prefixes leave out the engine's tables and bookkeeping such as
        // _fendle_linked_views. They are compared with substr because an underscore is a wildcard
        // in LIKE.
        Stmt st(conn->db, QStringLiteral("SELECT name, type FROM %1.sqlite_schema WHERE type IN ('table','view') "
                                         "AND substr(name,1,7) <> 'sqlite_' AND substr(name,1,7) <> '_fendle' ORDER BY rowid")
                              .arg(jetsql::QuoteIdent(sch)));
        while (st.step()) {
            TableEntry e;
            e.schema = sch;
            e.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
            e.isView = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)), "view") == 0;
            e.linked = linked;
            const QString key = DbNameKey(e.name);
            // The first holder of a name wins. As the own schema is read first, its table hides
            // one of the same name in a linked file.
            if (tables.contains(key)) continue;
            tables.insert(key, e);
            tableOrder << key;
        }
    }
    for (const QString& v : tempViews) {
        const QString key = DbNameKey(v);
        if (tables.contains(key)) continue;
        // Marked as linked as well as a view, so ViewNames leaves it out when linked objects are
        // not wanted.
        tables.insert(key, TableEntry{QStringLiteral("temp"), v, true, true});
        tableOrder << key;
    }
    // Table names go in before any column name. Where a column has the same key, the table's
    // spelling stays canonical and a different one is noted in severalSpellings.
    for (const QString& key : tableOrder) {
        const TableEntry& e = tables[key];
        names.insert(key, e.name);
    }
    // Column names of every table and view, one statement per schema.
    std::vector<QString> schemaNames;
    // Collected from the visible tables, so a schema whose tables are all hidden by earlier ones
    // is not read for columns.
    for (const QString& key : tableOrder) {
        const QString& sch = tables[key].schema;
        if (std::find(schemaNames.begin(), schemaNames.end(), sch) == schemaNames.end()) schemaNames.push_back(sch);
    }
    for (const QString& sch : schemaNames) {
        // TEMP views read tables of every schema: their columns are read each time.
        const bool cacheable = sch.compare(QLatin1String("temp"), Qt::CaseInsensitive) != 0;
        QByteArray text;
        if (cacheable) {
            text = catalog_columns::schemaText(conn->db, sch);
            if (const auto notes = catalog_columns::find(text)) {
                // Stored notes are merged by the same rules as single columns: the first spelling
                // met stays, and one column that is not numeric makes the name not numeric.
                for (const catalog_columns::Note& n : *notes) {
                    const auto known = names.constFind(n.key);
                    if (known == names.constEnd()) names.insert(n.key, n.name);
                    else if (known.value() != n.name) severalSpellings.insert(n.key);
                    if (n.severalSpellings) severalSpellings.insert(n.key);
                    const auto it = numeric.find(n.key);
                    if (it == numeric.end()) numeric.insert(n.key, n.numeric);
                    else if (!n.numeric) it.value() = false;
                }
                continue;
            }
        }
        // The schema's own notes, in the order met, merged as noteColumn merges them.
        auto notes = std::make_shared<catalog_columns::Notes>();
        // Maps a key to its position in notes. A position stays right when the vector grows, where
        // a pointer to the element would not.
        QHash<QString, size_t> noted;
        const auto addColumns = [&](const QString& sql, const QString& table) {
            Stmt st(conn->db, sql);
            if (!table.isEmpty()) st.bind(1, Value(table));
            while (st.step()) {
                const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
                const QString decl = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)));
                noteColumn(name, decl);
                if (!cacheable) continue;
                const QString key = DbNameKey(name);
                const bool isNumber = IsNumericFieldType(FieldTypeOfDecl(decl));
                const auto at = noted.constFind(key);
                if (at == noted.constEnd()) {
                    noted.insert(key, notes->size());
                    notes->push_back({key, name, isNumber});
                } else {
                    catalog_columns::Note& n = (*notes)[at.value()];
                    if (!isNumber) n.numeric = false;
                    if (n.name != name) n.severalSpellings = true;
                }
            }
        };
        const QString q = jetsql::QuoteIdent(sch);
        try {
            // The schema goes in as a text literal, hence the doubled single quotes.
            addColumns(QStringLiteral("SELECT p.name, p.type FROM %1.sqlite_schema AS m, pragma_table_info(m.name, '%2') AS p "
                                      "WHERE m.type IN ('table','view') AND substr(m.name,1,7) <> 'sqlite_'")
                           .arg(q, QString(sch).replace(u'\'', QStringLiteral("''"))),
                       QString());
        } catch (const DbError&) {
            // a view over a missing table breaks the joined form: read table by table
            for (const QString& key : tableOrder) {
                // The joined statement may have noted some columns before it failed. Noting them
                // again is harmless, since merging the same spelling and type a second time
                // changes nothing.
                const TableEntry& e = tables[key];
                if (e.schema != sch) continue;
                try {
                    addColumns(QStringLiteral("SELECT name, type FROM pragma_table_info(?1, '%1')")
                                   .arg(QString(sch).replace(u'\'', QStringLiteral("''"))),
                               e.name);
                } catch (const DbError&) {
                }
            }
        }
        if (cacheable) catalog_columns::remember(text, std::move(notes));
    }
    // Set last, so that a rebuild broken off by an exception is started over at the next call.
    cacheVersion = conn->catalogVersion;
}

// Merges one column into the notes kept by folded name. If Code is INTEGER in one table and TEXT
// in another, its numeric note ends false whichever is read first.
void Database::Private::noteColumn(const QString& name, const QString& declType) const
{
    const QString key = DbNameKey(name);
    const auto known = names.constFind(key);
    if (known == names.constEnd()) names.insert(key, name);
    else if (known.value() != name) severalSpellings.insert(key);
    const bool isNumber = IsNumericFieldType(FieldTypeOfDecl(declType));
    const auto it = numeric.find(key);
    if (it == numeric.end()) numeric.insert(key, isNumber);
    else if (!isNumber) it.value() = false;
}

// May rebuild the catalog first. The pointer leads into tables and does not outlast the next
// rebuild, so look an entry up again after any DDL or newly attached file.
const Database::Private::TableEntry* Database::Private::table(const QString& name) const
{
    ensureCatalog();
    const auto it = tables.constFind(DbNameKey(name));
    return it == tables.constEnd() ? nullptr : &it.value();
}

QString Database::Private::qualified(const TableEntry& e) const
{
    return jetsql::QuoteIdent(e.schema) + u'.' + jetsql::QuoteIdent(e.name);
}

// Builds a table's definition on first request and keeps it until the catalog is rebuilt. The
// reference leads into defs, so finish with it before asking for another definition.
const TableDef& Database::Private::definition(const TableEntry& e) const
{
    const QString key = DbNameKey(e.name);
    auto it = defs.find(key);
    if (it != defs.end()) return it.value();
    TableDef def;
    def.name = e.name;
    def.isView = e.isView;
    def.isLinked = e.linked;
    bool autoinc = false;
    {
        Stmt st(conn->db, QStringLiteral("SELECT sql FROM %1.sqlite_schema WHERE name = ?1").arg(jetsql::QuoteIdent(e.schema)));
        st.bind(1, Value(e.name));
        if (st.step()) {
            const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
            for (const jetsql::Token& t : jetsql::Tokenize(sql))
                if (t.kind == jetsql::Tok::Ident && !t.bracketed &&
                    t.text.compare(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive) == 0)
                    autoinc = true;
        }
    }
    Stmt st(conn->db, QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1, ?2)"));
    st.bind(1, Value(e.name));
    st.bind(2, Value(e.schema));
    int pkCount = 0;
    // Reading the columns of a view can fail when something it selects from is gone. The
    // definition is then stored with the columns read so far, possibly none, and no error is
    // raised.
    try {
        while (st.step()) {
            FieldInfo f;
            f.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
            const QString decl = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)));
            f.type = FieldTypeOfDecl(decl);
            // A computed column of a view has no declared type and is taken as text.
            if (f.type == 0) f.type = dbText;
            f.required = sqlite3_column_int(st.get(), 2) != 0;
            const int pk = sqlite3_column_int(st.get(), 3);
            if (pk > 0) ++pkCount;
            // pk is the column's place in the primary key, counted from 1. SQLite allows
            // AUTOINCREMENT on a lone INTEGER PRIMARY KEY column, so the first key column is the
            // one to mark.
            if (pk == 1 && decl.trimmed().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0 && autoinc)
                f.attributes |= dbAutoIncrField;
            switch (f.type) {
            case dbBoolean:
            case dbByte: f.size = 1; break;
            case dbInteger: f.size = 2; break;
            case dbLong:
            case dbSingle: f.size = 4; break;
            case dbDouble:
            case dbDate:
            case dbCurrency: f.size = 8; break;
            // TEXT(50) has size 50; a plain TEXT gets 255.
            case dbText: f.size = TextSizeOfDecl(decl) > 0 ? TextSizeOfDecl(decl) : 255; break;
            default: f.size = 0;
            }
            f.attributes |= (f.type == dbText || f.type == dbMemo) ? dbVariableField : dbFixedField;
            if (!e.isView) f.attributes |= dbUpdatableField;
            f.ordinal = static_cast<int>(def.fields.size());
            f.sourceTable = e.name;
            f.sourceField = f.name;
            def.fields << f;
        }
    } catch (const DbError&) {
    }
    // That a key has several columns is known once all of them are read, so the mark given above
    // is taken back here.
    if (pkCount > 1)
        for (FieldInfo& f : def.fields) f.attributes &= ~dbAutoIncrField;
    return defs.insert(key, def).value();
}

// Hands out the next automatic number of a table. It is one more than the highest of the stored
// sequence, the largest rowid and the last number given: with 10, 12 and 14 the result is 15. The
// number is used up even if no row is ever added with it.
qint64 Database::Private::reserveAutoNumber(const TableEntry& e, const QString& key, const QByteArray& schemaUtf8)
{
    const auto it = conn->reservedAuto.find(key);  // one look-up: the hash is not shared
    // Inside a transaction that already wrote this file no other program can
    // add rows, so the last number handed out in it is still the highest.
    if (it != conn->reservedAuto.end() && conn->depth > 0 && it->tx == conn->txCounter &&
        sqlite3_txn_state(conn->db, schemaUtf8.constData()) == SQLITE_TXN_WRITE)
        return ++it->last;
    // Claim the number in the file (sqlite_sequence), as the engine does at
    // AddNew: an insert by another program then skips it. Outside a
    // transaction the read and the claim run in their own write transaction.
    const bool own = sqlite3_get_autocommit(conn->db) != 0;
    // IMMEDIATE takes the write lock before the read; with a plain BEGIN another program could
    // claim the same number between the read and the update.
    if (own) execSql(conn->db, QStringLiteral("BEGIN IMMEDIATE"));
    qint64 next = 1;
    try {
        // Prepared once per key and kept, as it runs again for further rows of the same table.
        auto& st = autoStmts[key];
        if (!st)
            st = std::make_unique<Stmt>(
                conn->db, QStringLiteral("SELECT max(coalesce((SELECT seq FROM %1.sqlite_sequence WHERE name = ?1), 0), "
                                         "coalesce((SELECT max(rowid) FROM %2), 0))")
                              .arg(jetsql::QuoteIdent(e.schema), qualified(e)));
        st->bind(1, Value(e.name));
        try {
            if (st->step()) next = sqlite3_column_int64(st->get(), 0) + 1;
        } catch (...) {
            // The statement stays in autoStmts, so it is left without a row or a binding on the
            // failing path too.
            st->reset();
            throw;
        }
        // A kept statement still standing on its row would hold the read open past the end of the
        // transaction.
        st->reset();
        // Numbers given by the short way above are known in memory alone until their rows are
        // inserted, so last can be ahead of the file: a stored 10 and a last of 12 give 13.
        if (it != conn->reservedAuto.end() && it->last >= next) next = it->last + 1;
        Stmt up(conn->db, QStringLiteral("UPDATE %1.sqlite_sequence SET seq = ?1 WHERE name = ?2").arg(jetsql::QuoteIdent(e.schema)));
        up.bind(1, Value(static_cast<long long>(next)));
        up.bind(2, Value(e.name));
        up.step();
        // SQLite adds a table's row to sqlite_sequence at its first insert. Before that the UPDATE
        // changes nothing, and the row is made here.
        if (sqlite3_changes(conn->db) == 0) {
            Stmt ins(conn->db, QStringLiteral("INSERT INTO %1.sqlite_sequence (name, seq) VALUES (?2, ?1)").arg(jetsql::QuoteIdent(e.schema)));
            ins.bind(1, Value(static_cast<long long>(next)));
            ins.bind(2, Value(e.name));
            ins.step();
        }
        if (own) execSql(conn->db, QStringLiteral("COMMIT"));
    } catch (...) {
        // Called without execSql because a rollback that fails must not put its own exception in
        // the place of the one being passed on.
        if (own) sqlite3_exec(conn->db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // The counter ties the number to its outermost transaction, since savepoints do not change it.
    // In a later transaction the short way is refused once and the file is read again.
    conn->reservedAuto[key] = {next, conn->depth > 0 ? conn->txCounter : 0};
    return next;
}

// Gives the translator its view of the catalog as callbacks. They capture this, so a scope is made
// for one translation and must not outlive the object.
jetsql::NameScope Database::Private::scope() const
{
    jetsql::NameScope s;
    // This callback and the next read the maps directly and do not refresh them, so ensureCatalog
    // has to run before a translation begins.
    s.canonical = [this](const QString& key) { return names.value(key); };
    s.spelledSeveralWays = [this](const QString& key) { return severalSpellings.contains(key); };
    s.columnOf = [this](const QString& tableName, const QString& key) {
        try {
            const TableEntry* e = table(tableName);
            const FieldInfo* f = e ? definition(*e).field(key) : nullptr;
            return f ? f->name : QString();
        } catch (const DbError&) {
            return QString();  // a view that cannot be read: the name stays as the catalog spells it
        }
    };
    s.tableRef = [this](const QString& name) {
        const TableEntry* e = table(name);
        return e ? qualified(*e) : QString();
    };
    s.isView = [this](const QString& name) {
        const TableEntry* e = table(name);
        return e && e->isView;
    };
    s.numericColumn = [this](const QString& tableName, const QString& key) {
        const TableEntry* e = tableName.isEmpty() ? nullptr : table(tableName);
        // Without a known table the answer covers all columns of that name: one text column among
        // them makes it false.
        if (!e) return numeric.value(key, false);  // unqualified, or qualified by an alias
        const FieldInfo* f = definition(*e).field(key);
        return f && IsNumericFieldType(f->type);
    };
    s.ownSchema = schema;
    return s;
}

Database::Database(std::shared_ptr<Private> d) : d_(std::move(d)) {}
Database::~Database() { Close(); }

QString Database::Name() const { return d_->path; }
DbRole Database::Role() const { return d_->role; }
// Turns false as well when the workspace closes the shared connection, although this object was
// not closed itself.
bool Database::IsOpen() const { return d_->open && d_->conn && d_->conn->db; }
DbWorkspace* Database::Workspace() const { return d_->workspace; }

// Gives up one use of the own file and of each linked file, and detaches those that no other
// database on the connection uses. A second call does nothing.
void Database::Close()
{
    if (!d_->open) return;
    d_->open = false;
    // Cached statements go first, because DETACH fails while a statement is still reading the
    // file.
    d_->autoStmts.clear();
    d_->statements.Clear();
    auto conn = d_->conn;
    if (!conn || !conn->db) return;
    std::vector<QString> release = d_->linkedSchemas;
    release.push_back(d_->schema);
    for (const QString& sch : release) {
        Attached* a = conn->find(sch);
        if (!a) continue;
        // The count is lowered for main too, but SQLite cannot detach main. It stays in files,
        // where a later open of the same path finds it again.
        if (--a->users > 0 || sch == QLatin1String("main")) continue;
        // DETACH fails inside a transaction. The file then stays attached without users, ready to
        // be taken up again by the next open.
        if (sqlite3_get_autocommit(conn->db)) {
            try {
                const std::vector<QString> views = a->tempViews;
                execSql(conn->db, QStringLiteral("DETACH DATABASE %1").arg(jetsql::QuoteIdent(sch)));
                // Views over the detached file would name its schema after a
                // later attach gave that file another one.
                for (const QString& v : views) {
                    try {
                        execSql(conn->db, QStringLiteral("DROP VIEW IF EXISTS temp.%1").arg(jetsql::QuoteIdent(v)));
                    } catch (const DbError&) {
                    }
                }
                conn->files.erase(std::remove_if(conn->files.begin(), conn->files.end(),
                                                 [&](const Attached& x) { return x.schema == sch; }),
                                  conn->files.end());
                // Other databases on this connection rebuild their lists at their next use.
                ++conn->catalogVersion;
            } catch (const DbError&) {
                // still in use; it stays attached until the workspace closes
            }
        }
    }
}

QString Database::Translate(const QString& jetSql) const
{
    d_->ensureCatalog();
    return jetsql::Translate(jetSql, d_->scope(), {}).sql;
}

long Database::Execute(const QString& jetSql, const SqlParams& params)
{
    d_->ensureCatalog();
    const auto e = d_->statement(jetSql, 'x', params, [&] { return jetsql::Translate(jetSql, d_->scope(), params); });
    // Refused before anything runs. Rows are fetched through Scalar or a recordset instead.
    if (e->kind == jetsql::StatementKind::Select)
        raise(kJetSyntaxInExpression, QStringLiteral("選択クエリは実行できません。(%1)").arg(jetSql), jetSql);
    sqlite3* db = d_->conn->db;
    {
        // The block ends the lease before the catalog version is raised.
        StmtLease st(e, d_->statements, db);
        st.bind(OrderedParams(params, e->paramOrder));
        while (st.step()) {
        }
    }
    if (e->kind == jetsql::StatementKind::Ddl) {
        // DDL does not set the engine's change count, which would still be that of an earlier
        // statement, so 0 is returned. The raised version reaches each database that shares the
        // connection.
        ++d_->conn->catalogVersion;
        return 0;
    }
    return sqlite3_changes(db);
}

// Returns the first column of the first row. Null can mean either no row or a NULL in it.
Value Database::Scalar(const QString& jetSql, const SqlParams& params)
{
    d_->ensureCatalog();
    const auto e = d_->statement(jetSql, 's', params, [&] { return jetsql::Translate(jetSql, d_->scope(), params); });
    StmtLease st(e, d_->statements, d_->conn->db);
    st.bind(OrderedParams(params, e->paramOrder));
    if (!st.step()) return Value::null();
    int type = e->scalarType;
    // A negative type has not been looked up yet. 0 stands for a column without a declared type,
    // such as count(*), which is read by its stored class. The answer stays in the cached entry,
    // so the look-up is made once.
    if (type < 0) {
        const char* decl = sqlite3_column_decltype(st.get(), 0);
        type = decl ? FieldTypeOfDecl(QString::fromUtf8(decl)) : 0;
        e->scalarType = type;
    }
    return ReadColumn(st.get(), 0, type, type != 0);
}

int Database::CachedStatementCount() const
{
    d_->ensureCatalog();
    d_->statements.DropIfStale();
    return d_->statements.Size();
}

// Own tables come before linked ones, in the order the catalog read them; a linked table hidden by
// an own one of the same name does not appear.
QStringList Database::TableNames(bool includeLinked) const
{
    d_->ensureCatalog();
    QStringList out;
    for (const QString& key : d_->tableOrder) {
        const auto& e = d_->tables[key];
        if (!e.isView && (includeLinked || !e.linked)) out << e.name;
    }
    return out;
}

QStringList Database::ViewNames(bool includeLinked) const
{
    d_->ensureCatalog();
    QStringList out;
    for (const QString& key : d_->tableOrder) {
        const auto& e = d_->tables[key];
        if (e.isView && (includeLinked || !e.linked)) out << e.name;
    }
    return out;
}

bool Database::TableExists(const QString& name) const { return d_->table(name) != nullptr; }

std::optional<TableDef> Database::TableDefinition(const QString& name) const
{
    const auto* e = d_->table(name);
    if (!e) return std::nullopt;
    // Returned as a copy, which stays good when the catalog is rebuilt.
    return d_->definition(*e);
}

QString Database::CanonicalTableName(const QString& name) const
{
    const auto* e = d_->table(name);
    return e ? e->name : QString();
}

QString Database::CheckedTableName(const QString& name) const
{
    const auto* e = d_->table(name);
    if (!e) raise(kJetTableNotFound, QStringLiteral("入力テーブルまたはクエリ '%1' が見つかりません。").arg(name));
    return e->name;
}

// Meant for names that go into SQL text, as in SpeciesPicker::Search: an unknown table or column
// throws, and a known one comes back in the spelling of the catalog instead of the caller's.
QString Database::CheckedColumnName(const QString& table, const QString& column) const
{
    const auto* e = d_->table(table);
    if (!e) raise(kJetTableNotFound, QStringLiteral("入力テーブルまたはクエリ '%1' が見つかりません。").arg(table));
    const FieldInfo* f = d_->definition(*e).field(column);
    if (!f)
        raise(kJetItemNotFound,
              QStringLiteral("この コレクションには、要求された名前 '%1' の項目がありません。").arg(column));
    return f->name;
}

// ---------------------------------------------------------------- DbWorkspace

DbWorkspace::DbWorkspace() : conn_(std::make_shared<Connection>()) {}
DbWorkspace::~DbWorkspace() { Close(); }

std::shared_ptr<dbimpl::Connection> DbWorkspace::connection() const { return conn_; }
// True from the start, before any file is opened, and false once Close has run.
bool DbWorkspace::IsOpen() const { return conn_ != nullptr; }
int DbWorkspace::TransactionDepth() const { return conn_ ? conn_->depth : 0; }

void DbWorkspace::SetBusyTimeout(int ms)
{
    // Remembered as well as applied, since the connection does not exist until the first file is
    // opened; attachFile then sets it.
    conn_->busyMs = ms;
    if (conn_->db) sqlite3_busy_timeout(conn_->db, ms);
}

void DbWorkspace::SetLinkedFile(DbRole role, const QString& path) { conn_->linkPaths[static_cast<int>(role)] = path; }

// A path set for the role wins. Otherwise, or when an empty path was set, the standard name beside
// the database is used: for /data/Input.mdb the master file is /data/Master.mdb.
QString DbWorkspace::LinkedFile(DbRole role, const QString& besidePath) const
{
    const auto it = conn_->linkPaths.find(static_cast<int>(role));
    if (it != conn_->linkPaths.end() && !it->second.isEmpty()) return it->second;
    return QFileInfo(besidePath).absolutePath() + u'/' + defaultFileName(role);
}

namespace {

// Attaches (or reuses) a file; returns its schema name.
QString attachFile(Connection& c, const QString& pathIn)
{
    const QFileInfo fi(pathIn);
    if (!fi.exists() || fi.isDir())
        raise(kJetFileNotFound, QStringLiteral("ファイル '%1' が見つかりません。").arg(pathIn));
    // With links and relative parts resolved, a file reached by two different paths is attached
    // once and its uses are counted together.
    const QString path = fi.canonicalFilePath();
    for (Attached& a : c.files)
        if (a.path == path) {
            ++a.users;
            return a.schema;
        }
    QString schema;
    if (!c.db) {
        sqlite3* db = nullptr;
        // One connection per workspace, used from one thread: no API mutex
        // needed. The files attached to it later share its defensive settings.
        const int rc = db::OpenConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, &db);
        if (rc != SQLITE_OK) {
            // Read from the handle before it is closed.
            const DbError e = engineError(db, rc, QString());
            sqlite3_close_v2(db);
            throw e;
        }
        c.db = db;
        sqlite3_busy_timeout(db, c.busyMs);
        // A double-quoted name that matches nothing is an error, never a text.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        dbtext::RegisterFunctions(db);
        schema = QStringLiteral("main");
    } else {
        // The number goes up with each attach, so a file that is detached and attached again gets
        // a new schema name.
        schema = QStringLiteral("s%1").arg(c.nextSchemaNo++);
        Stmt st(c.db, QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(jetsql::QuoteIdent(schema)));
        st.bind(1, Value(path));
        st.step();
    }
    try {
        // A file that is no database fails here; keep every file in rollback-journal mode.
        Stmt probe(c.db, QStringLiteral("SELECT count(*) FROM %1.sqlite_schema").arg(jetsql::QuoteIdent(schema)));
        probe.step();
        Stmt jm(c.db, QStringLiteral("PRAGMA %1.journal_mode").arg(jetsql::QuoteIdent(schema)));
        // SQLite commits a transaction over several attached files as one unit only when they are
        // not in WAL mode, so a file found in that mode is switched back.
        if (jm.step() && qstricmp(reinterpret_cast<const char*>(sqlite3_column_text(jm.get(), 0)), "wal") == 0) {
            Stmt set(c.db, QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(jetsql::QuoteIdent(schema)));
            set.step();
        }
    } catch (const DbError& e) {
        // The file is not in files yet, so undoing the open or the attach is all that is needed.
        // Closing main returns the connection to its state before the first open.
        if (schema == QLatin1String("main")) {
            sqlite3_close_v2(c.db);
            c.db = nullptr;
        } else {
            try {
                execSql(c.db, QStringLiteral("DETACH DATABASE %1").arg(jetsql::QuoteIdent(schema)));
            } catch (const DbError&) {
            }
        }
        // Reported again with the path as the caller gave it, which the engine's message may lack.
        if (e.number() == kJetUnrecognizedFormat || e.number() == kJetCannotOpen)
            raise(e.number(), QStringLiteral("データベース '%1' の形式を認識できません。").arg(pathIn));
        throw;
    }
    Attached a;
    a.path = path;
    a.schema = schema;
    a.users = 1;
    {
        Stmt st(c.db, QStringLiteral("PRAGMA %1.application_id").arg(jetsql::QuoteIdent(schema)));
        if (st.step()) a.role = roleFromApplicationId(sqlite3_column_int(st.get(), 0));
    }
    if (a.role == DbRole::Unknown) {
        // A file made elsewhere: its standard name tells the role.
        for (DbRole r : {DbRole::Input, DbRole::Output, DbRole::Aggregation, DbRole::Master, DbRole::Catalog})
            if (fi.fileName().compare(defaultFileName(r), Qt::CaseInsensitive) == 0) a.role = r;
    }
    c.files.push_back(a);
    // Databases already open on this connection share the version and rebuild their lists,
    // although the new file may not concern them.
    ++c.catalogVersion;
    return schema;
}

}  // namespace

// Attaches the file and, for an input, output or aggregation database, the master and catalog
// files as well, then makes its stored queries into TEMP views. What it returns shares the
// workspace's connection, so a transaction covers all databases opened from here.
std::shared_ptr<Database> DbWorkspace::OpenDatabase(const QString& path)
{
    if (!conn_) raise(kJetObjectClosed, QStringLiteral("ワークスペースは閉じています。"));
    auto d = std::make_shared<Database::Private>();
    d->conn = conn_;
    d->workspace = this;
    d->path = path;
    d->schema = attachFile(*conn_, path);
    d->role = conn_->find(d->schema)->role;
    if (d->role == DbRole::Input || d->role == DbRole::Output || d->role == DbRole::Aggregation) {
        for (DbRole linked : {DbRole::Master, DbRole::Catalog}) {
            const QString lp = LinkedFile(linked, path);
            if (!QFileInfo::exists(lp)) continue;  // its tables are then simply missing (3078 on use)
            // A linked file that exists but cannot be attached is passed over like a missing one,
            // and the database itself still opens.
            try {
                const QString s = attachFile(*conn_, lp);
                if (s != d->schema) d->linkedSchemas.push_back(s);
            } catch (const DbError&) {
            }
        }
        // Saved queries over several files: TEMP views on this connection.
        bool hasDefs = false;
        {
            Stmt st(conn_->db, QStringLiteral("SELECT 1 FROM %1.sqlite_schema WHERE name = '_fendle_linked_views'")
                                   .arg(jetsql::QuoteIdent(d->schema)));
            hasDefs = st.step();
        }
        if (hasDefs) {
            std::vector<std::pair<QString, QString>> views;
            {
                // All definitions are read before the first view is made, and rowid order lets a
                // view select from one stored earlier.
                Stmt st(conn_->db, QStringLiteral("SELECT name, definition FROM %1.\"_fendle_linked_views\" ORDER BY rowid")
                                       .arg(jetsql::QuoteIdent(d->schema)));
                while (st.step())
                    views.push_back({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0))),
                                     QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)))});
            }
            // The definitions are translated against the tables of the linked files, so the
            // catalog has to be read with those schemas in it.
            d->invalidate();
            d->ensureCatalog();
            for (const auto& [name, def] : views) {
                try {
                    // A name already taken by a table or an earlier view keeps its first meaning.
                    if (d->tables.contains(DbNameKey(name))) continue;
                    const auto tr = jetsql::Translate(def, d->scope(), {});
                    // Another Database over the same file may have made the view on this
                    // connection already; IF NOT EXISTS lets both use it.
                    execSql(conn_->db, QStringLiteral("CREATE TEMP VIEW IF NOT EXISTS %1 AS %2")
                                           .arg(jetsql::QuoteIdent(name), tr.sql));
                    d->tempViews << name;
                    // Database::Close takes the views to drop from this list when it detaches the
                    // file.
                    if (Attached* own = conn_->find(d->schema)) own->tempViews.push_back(name);
                    // known at once to the views that follow
                    d->tables.insert(DbNameKey(name), Database::Private::TableEntry{QStringLiteral("temp"), name, true, true});
                    d->tableOrder << DbNameKey(name);
                    d->names.insert(DbNameKey(name), name);
                    Stmt cols(conn_->db, QStringLiteral("SELECT name, type FROM pragma_table_info(?1, 'temp')"));
                    cols.bind(1, Value(name));
                    while (cols.step())
                        d->noteColumn(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(cols.get(), 0))),
                                      QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(cols.get(), 1))));
                } catch (const DbError&) {
                    // a view whose files are not all present is left out
                }
            }
            d->cacheVersion = conn_->catalogVersion;  // the cache now includes the views
        }
    }
    return std::shared_ptr<Database>(new Database(d));
}

// The outermost call begins a real transaction and nested ones set savepoints named by depth: the
// second call makes fendle_sp1, the third fendle_sp2.
void DbWorkspace::BeginTrans()
{
    if (!conn_ || !conn_->db) raise(kJetObjectClosed, QStringLiteral("ワークスペースにデータベースが開かれていません。"));
    if (conn_->depth == 0) {
        execSql(conn_->db, QStringLiteral("BEGIN"));
        // Raised for the outermost transaction alone; reserveAutoNumber uses it to tell one
        // transaction from the next.
        ++conn_->txCounter;
    }
    else execSql(conn_->db, QStringLiteral("SAVEPOINT fendle_sp%1").arg(conn_->depth));
    // Counted after the engine has accepted the statement, so a failed begin leaves the depth as
    // it was.
    ++conn_->depth;
}

// Ends the innermost level. At depth 2 it releases fendle_sp1, whose changes then belong to the
// transaction around it and are still undone if that one rolls back.
void DbWorkspace::CommitTrans()
{
    if (!conn_ || !conn_->db || conn_->depth == 0)
        raise(3034, QStringLiteral("トランザクションを開始せずに、コミットまたはロールバックしようとしました。"));
    if (conn_->depth == 1) execSql(conn_->db, QStringLiteral("COMMIT"));
    else execSql(conn_->db, QStringLiteral("RELEASE fendle_sp%1").arg(conn_->depth - 1));
    // Not reached when COMMIT throws, for instance because the file is busy, so the caller can try
    // again or roll back.
    --conn_->depth;
}

void DbWorkspace::Rollback()
{
    if (!conn_ || !conn_->db || conn_->depth == 0)
        raise(3034, QStringLiteral("トランザクションを開始せずに、コミットまたはロールバックしようとしました。"));
    // Lowered first: the new depth is also the number in the savepoint's name, and a rollback that
    // fails does not leave the level counted as open.
    --conn_->depth;
    if (conn_->depth == 0) {
        // After some errors, a full disk among them, SQLite may have ended the transaction itself,
        // and a ROLLBACK would then fail.
        if (!sqlite3_get_autocommit(conn_->db)) execSql(conn_->db, QStringLiteral("ROLLBACK"));
        // The claims written to sqlite_sequence in this transaction are undone with it, so the
        // remembered numbers no longer match the file.
        conn_->reservedAuto.clear();
    } else {
        execSql(conn_->db, QStringLiteral("ROLLBACK TO fendle_sp%1").arg(conn_->depth));
        // ROLLBACK TO undoes the changes but leaves the savepoint in place; RELEASE takes it away.
        execSql(conn_->db, QStringLiteral("RELEASE fendle_sp%1").arg(conn_->depth));
    }
    ++conn_->catalogVersion;  // DDL inside the transaction may be undone
}

// Rolls back whatever is uncommitted and closes the handle. Databases opened from here hold the
// same Connection and so report closed from then on. The workspace cannot open files again.
void DbWorkspace::Close()
{
    if (!conn_) return;
    // Errors are ignored because the destructor comes through here, and an exception leaving a
    // destructor would end the program.
    if (conn_->db && !sqlite3_get_autocommit(conn_->db)) sqlite3_exec(conn_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    conn_->close();
    conn_.reset();
}

// ---------------------------------------------------------------- compaction

void SetCompactHookForTest(std::function<bool(const QString&)> hook) { g_compactHook = std::move(hook); }

// Writes a compacted copy beside the database and then puts it in the database's place, so a
// failure before that last step leaves the original as it was. True means that the copy is now the
// database file.
bool CompactDatabaseFile(const QString& path, ErrInfo* error)
{
    // Statements prepared before are dropped from every cache, whatever the outcome.
    BumpCompactionEpoch();
    const auto failWith = [&](long number, const QString& text) {
        if (error) *error = ErrInfo{number, text, QStringLiteral("DAO")};
        return false;
    };
    const QFileInfo fi(path);
    if (!fi.exists()) return failWith(kJetFileNotFound, QStringLiteral("ファイル '%1' が見つかりません。").arg(path));
    QString why;
    os::Temporary temp;
    if (!temp.create(fi.absoluteFilePath(), os::Temporary::Kind::File, &why)) return failWith(kJetDiskError, why);
    sqlite3* db = nullptr;
    int rc = db::OpenConnection(fi.absoluteFilePath(), SQLITE_OPEN_READWRITE, &db);
    if (rc == SQLITE_OK) {
        // Waits up to three seconds for a lock held by another connection before giving up.
        sqlite3_busy_timeout(db, 3000);
        dbtext::RegisterFunctions(db);
        sqlite3_stmt* st = nullptr;
        // VACUUM INTO accepts a target that is missing or empty, which the newly made temporary
        // file is. The database itself is just read.
        rc = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            // Into the temporary file, made empty beside the database.
            const QByteArray t = temp.path().toUtf8();
            // SQLite takes its own copy of the path, as t is gone by the time the statement is
            // finalized.
            sqlite3_bind_text(st, 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            rc = sqlite3_step(st);
            // Folded into SQLITE_OK, so that the one test below covers opening, preparing and
            // running.
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        sqlite3_finalize(st);
    }
    if (rc != SQLITE_OK) {
        const DbError e = engineError(db, rc, QStringLiteral("VACUUM INTO"));
        sqlite3_close_v2(db);
        return failWith(e.number(), e.info().description);
    }
    // Closed before the replace, because Windows does not let a file be replaced while such a
    // handle holds it open.
    sqlite3_close_v2(db);
    if (g_compactHook && !g_compactHook(temp.path()))
        return failWith(kJetDiskError, QStringLiteral("データベースの最適化を完了できませんでした。元のファイルはそのままです。"));
    // The compacted copy is on the disk before it takes the database's name.
    switch (temp.replace(&why)) {
    case os::ReplaceResult::Done: return true;
    case os::ReplaceResult::PlacedNotSynced:
        // The compacted copy holds the same data and is the database file
        // now: compacted, with the warning as the replace words it.
        if (error) {
            *error = ErrInfo{};
            // Filled in although the result is true, so callers have to judge success by the
            // return value and not by an empty description.
            error->description = why;
        }
        return true;
    case os::ReplaceResult::Unchanged: break;
    }
    return failWith(kJetDiskError, QStringLiteral("最適化したファイルで '%1' を置き換えられません。\r\n%2").arg(path, why));
}

}  // namespace fendle
