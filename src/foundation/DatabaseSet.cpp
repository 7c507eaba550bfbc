#include "foundation/DatabaseSet.h"

#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "foundation/Settings.h"
#include "platform/db/DbImpl.h"
#include "platform/db/DbOpen.h"
#include "platform/db/DbText.h"
#include "platform/db/JetSql.h"
#include "platform/os/FileSync.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <functional>

namespace fendle {

QString DatabaseFileName(DbRole role)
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

QList<DbRole> DatabaseRoles()
{
    return {DbRole::Input, DbRole::Output, DbRole::Aggregation, DbRole::Master, DbRole::Catalog};
}

QString FindDataFolder()
{
    const auto ok = [](const QString& d) { return !d.isEmpty() && QFileInfo(d + QStringLiteral("/schema")).isDir(); };
    const QString env = qEnvironmentVariable("FENDLE_DATA_DIR");
    if (ok(env)) return QFileInfo(env).absoluteFilePath();
    const QString beside = AppPath() + QStringLiteral("/data");
    if (ok(beside)) return beside;
#ifdef FENDLE_SOURCE_DIR
    const QString src = QStringLiteral(FENDLE_SOURCE_DIR) + QStringLiteral("/data");
    if (ok(src)) return src;
#endif
    return QString();
}

namespace {

QString readUtf8(const QString& path, bool* ok)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *ok = false;
        return QString();
    }
    *ok = true;
    QString s = QString::fromUtf8(f.readAll());
    if (s.startsWith(QChar(0xFEFF))) s.remove(0, 1);
    return s;
}

// RFC 4180 rows; a field is Null (nullopt) when empty and unquoted.
QList<QList<std::optional<QString>>> parseCsv(const QString& text)
{
    QList<QList<std::optional<QString>>> rows;
    QList<std::optional<QString>> row;
    QString field;
    bool quoted = false, wasQuoted = false, inQuotes = false, any = false;
    const auto endField = [&] {
        if (field.isEmpty() && !wasQuoted) row << std::nullopt;
        else row << field;
        field.clear();
        wasQuoted = false;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        any = true;
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == u'"' && field.isEmpty()) {
            inQuotes = quoted = wasQuoted = true;
        } else if (c == u',') {
            endField();
        } else if (c == u'\r') {
        } else if (c == u'\n') {
            endField();
            rows << row;
            row.clear();
            any = false;
        } else {
            field += c;
        }
    }
    if (any) {
        endField();
        rows << row;
    }
    Q_UNUSED(quoted);
    return rows;
}

// --------------------------------------------------------------------------
// Schema scripts: ALTER TABLE … ADD COLUMN on a table the same script created
// is folded into that CREATE TABLE. SQLite rereads the whole schema after
// every ALTER, so a script with a thousand of them over a few hundred tables
// took seconds; folded, the file is built in one pass with the same columns
// in the same order.

struct SqlTok {
    enum Kind { Word, Quoted, Punct, Comment, Other } kind = Other;
    QString text;  // Word: as written; Quoted: the name without quotes; Punct: the character
    int pos = 0;
    int end = 0;
};

// Tokens of one statement: words, quoted names ("x", [x], `x`), strings, comments, punctuation.
std::vector<SqlTok> lexSql(const QString& s)
{
    std::vector<SqlTok> out;
    const int n = static_cast<int>(s.size());
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        SqlTok t;
        t.pos = i;
        if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            while (i < n && s[i] != u'\n') ++i;
            t.kind = SqlTok::Comment;
        } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            const int e = static_cast<int>(s.indexOf(QStringLiteral("*/"), i + 2));
            i = e < 0 ? n : e + 2;
            t.kind = SqlTok::Comment;
        } else if (c == u'"' || c == u'`' || c == u'[' || c == u'\'') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            ++i;
            while (i < n) {
                if (s[i] == close) {
                    if (close != u']' && i + 1 < n && s[i + 1] == close) {
                        t.text += close;
                        i += 2;
                        continue;
                    }
                    break;
                }
                t.text += s[i++];
            }
            if (i < n) ++i;
            t.kind = c == u'\'' ? SqlTok::Other : SqlTok::Quoted;
        } else if (c.isLetterOrNumber() || c == u'_') {
            while (i < n && (s[i].isLetterOrNumber() || s[i] == u'_' || s[i] == u'$')) ++i;
            t.kind = SqlTok::Word;
            t.text = s.mid(t.pos, i - t.pos);
        } else {
            ++i;
            t.kind = SqlTok::Punct;
            t.text = QString(c);
        }
        t.end = i;
        out.push_back(t);
    }
    return out;
}

bool isWord(const SqlTok& t, const char* w) { return t.kind == SqlTok::Word && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0; }
bool isPunct(const SqlTok& t, char c) { return t.kind == SqlTok::Punct && t.text == QLatin1Char(c); }

// The statements of a script, each with its leading comments and its ";".
QStringList splitStatements(const QString& script)
{
    QStringList out;
    int start = 0;
    for (int i = script.indexOf(u';'); i >= 0; i = script.indexOf(u';', i + 1)) {
        const QString candidate = script.mid(start, i + 1 - start);
        if (sqlite3_complete(candidate.toUtf8().constData())) {
            out << candidate;
            start = i + 1;
        }
    }
    if (start < script.size()) out << script.mid(start);
    return out;
}

// Code (non-comment) tokens of a statement.
std::vector<SqlTok> codeTokens(const QString& statement)
{
    std::vector<SqlTok> toks = lexSql(statement);
    toks.erase(std::remove_if(toks.begin(), toks.end(), [](const SqlTok& t) { return t.kind == SqlTok::Comment; }), toks.end());
    return toks;
}

// The table a "CREATE TABLE name (" / "ALTER TABLE name" / "DROP TABLE name"
// statement names, unqualified, as a name key; "" otherwise. *next is the index after the name.
QString tableNamed(const std::vector<SqlTok>& t, size_t from, size_t* next)
{
    size_t i = from;
    if (i + 2 < t.size() && isWord(t[i], "IF") && isWord(t[i + 1], "NOT") && isWord(t[i + 2], "EXISTS")) i += 3;
    else if (i + 1 < t.size() && isWord(t[i], "IF") && isWord(t[i + 1], "EXISTS")) i += 2;
    if (i >= t.size() || (t[i].kind != SqlTok::Word && t[i].kind != SqlTok::Quoted)) return QString();
    if (i + 1 < t.size() && isPunct(t[i + 1], '.')) return QString();  // schema-qualified: left alone
    *next = i + 1;
    return DbNameKey(t[i].text);
}

// Where a column definition goes in a CREATE TABLE statement: before the first
// table constraint, else before the closing parenthesis; -1 when not found.
int columnInsertPoint(const QString& create)
{
    const std::vector<SqlTok> t = codeTokens(create);
    size_t i = 0;
    while (i < t.size() && !isPunct(t[i], '(')) ++i;
    int depth = 0;
    for (; i < t.size(); ++i) {
        if (isPunct(t[i], '(')) {
            ++depth;
        } else if (isPunct(t[i], ')')) {
            if (--depth == 0) return t[i].pos;
        } else if (depth == 1 && isPunct(t[i], ',') && i + 1 < t.size()) {
            const SqlTok& n = t[i + 1];
            if (isWord(n, "CONSTRAINT") || isWord(n, "PRIMARY") || isWord(n, "UNIQUE") || isWord(n, "CHECK") ||
                isWord(n, "FOREIGN"))
                return t[i].pos;
        }
    }
    return -1;
}

}  // namespace

QString FoldAddColumns(const QString& script)
{
    QStringList statements = splitStatements(script);
    QHash<QString, int> created;  // table key -> statement index
    for (int s = 0; s < statements.size(); ++s) {
        const std::vector<SqlTok> t = codeTokens(statements[s]);
        if (t.size() < 3) continue;
        size_t next = 0;
        if (isWord(t[0], "CREATE")) {
            size_t i = 1;
            if (isWord(t[i], "TEMP") || isWord(t[i], "TEMPORARY")) ++i;
            if (i >= t.size() || !isWord(t[i], "TABLE")) continue;
            const QString key = tableNamed(t, i + 1, &next);
            if (key.isEmpty()) continue;
            if (next < t.size() && isPunct(t[next], '(')) created.insert(key, s);
            else created.remove(key);  // CREATE TABLE … AS SELECT
        } else if (isWord(t[0], "DROP") && isWord(t[1], "TABLE")) {
            const QString key = tableNamed(t, 2, &next);
            if (!key.isEmpty()) created.remove(key);
        } else if (isWord(t[0], "ALTER") && isWord(t[1], "TABLE")) {
            const QString key = tableNamed(t, 2, &next);
            if (key.isEmpty()) continue;
            if (next >= t.size() || !isWord(t[next], "ADD") || !created.contains(key)) {
                created.remove(key);  // a rename or drop: later changes run as written
                continue;
            }
            size_t col = next + 1;
            if (col < t.size() && isWord(t[col], "COLUMN")) ++col;
            size_t last = t.size() - 1;
            if (isPunct(t[last], ';')) --last;
            if (col > last) continue;
            QString& create = statements[created.value(key)];
            const int at = columnInsertPoint(create);
            if (at < 0) continue;
            const QString definition = statements[s].mid(t[col].pos, t[last].end - t[col].pos);
            create.insert(at, QStringLiteral(", ") + definition + u'\n');
            statements[s] = statements[s].left(t[0].pos);  // keep its comments, drop the statement
        }
    }
    return statements.join(QString());
}

namespace {

struct Builder {
    sqlite3* db = nullptr;
    QString path;
    ~Builder()
    {
        if (db) sqlite3_close_v2(db);
    }
    void exec(const QString& sql) { dbimpl::execSql(db, sql); }
};

// The rows of a seed file, as the columns of the table in db take them: the
// columns named by the header (their names as the table spells them) and a
// row of values each, typed by the column's declared type (Yes/No, dates).
struct SeedRows {
    QStringList columns;
    std::vector<std::vector<Value>> rows;
};

SeedRows readSeedRows(sqlite3* db, const QString& table, const QString& csvPath)
{
    bool ok = false;
    const QString text = readUtf8(csvPath, &ok);
    if (!ok) throw DbError(kJetFileNotFound, QStringLiteral("ファイル '%1' が見つかりません。").arg(csvPath));
    SeedRows out;
    const auto rows = parseCsv(text);
    if (rows.isEmpty()) return out;
    // Column types of the table.
    QHash<QString, QPair<QString, int>> cols;  // key -> name, type
    {
        dbimpl::Stmt st(db, QStringLiteral("SELECT name, type FROM pragma_table_info(?1)"));
        st.bind(1, Value(table));
        while (st.step()) {
            const QString n = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
            const QString t = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)));
            cols.insert(DbNameKey(n), {n, dbimpl::FieldTypeOfDecl(t)});
        }
    }
    if (cols.isEmpty()) throw DbError(kJetTableNotFound, QStringLiteral("テーブル '%1' がスキーマにありません。(%2)").arg(table, csvPath));
    QList<int> types;
    for (const auto& h : rows.first()) {
        const QString key = DbNameKey(h.value_or(QString()).trimmed());
        if (!cols.contains(key))
            throw DbError(kJetItemNotFound, QStringLiteral("列 '%1' がテーブル '%2' にありません。(%3)").arg(h.value_or(QString()), table, csvPath));
        out.columns << cols[key].first;
        types << cols[key].second;
    }
    for (int r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.size() == 1 && !row[0]) continue;  // blank line
        if (row.size() != out.columns.size())
            throw DbError(kJetSyntaxInExpression,
                          QStringLiteral("%1 の %2 行目: 列の数が見出しと違います。").arg(csvPath).arg(r + 1));
        std::vector<Value> values;
        values.reserve(size_t(row.size()));
        for (int c = 0; c < row.size(); ++c) {
            if (!row[c]) {
                values.push_back(Value::null());
                continue;
            }
            const QString v = *row[c];
            if (types[c] == dbBoolean) {
                const QString u = v.trimmed().toUpper();
                values.push_back(Value(u == QLatin1String("TRUE") || u == QLatin1String("-1") || u == QLatin1String("1") || u == QLatin1String("YES")));
            } else if (types[c] == dbDate) {
                QDateTime d;
                if (!jetsql::ParseDateText(v, d))
                    throw DbError(kJetTypeMismatch, QStringLiteral("%1 の %2 行目: 日付 '%3' を読めません。").arg(csvPath).arg(r + 1).arg(v));
                values.push_back(Value(d));
            } else {
                values.push_back(Value(v));
            }
        }
        out.rows.push_back(std::move(values));
    }
    return out;
}

void loadSeed(Builder& b, const QString& table, const QString& csvPath)
{
    const SeedRows seed = readSeedRows(b.db, table, csvPath);
    if (seed.columns.isEmpty()) return;
    QStringList names, qs;
    for (const QString& c : seed.columns) {
        names << jetsql::QuoteIdent(c);
        qs << QStringLiteral("?");
    }
    dbimpl::Stmt ins(b.db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(jetsql::QuoteIdent(table), names.join(u','), qs.join(u',')));
    for (const std::vector<Value>& row : seed.rows) {
        for (size_t c = 0; c < row.size(); ++c) ins.bind(int(c) + 1, row[c]);
        ins.step();
        ins.reset();
    }
}

// The saved queries over several files of a role's <db>.linked.sql:
// "CREATE VIEW name AS <select>;" statements, split at top-level
// semicolons; each its name and its SELECT, in the file's order.
std::vector<std::pair<QString, QString>> linkedViewsOf(const QString& linkedPath)
{
    bool ok = false;
    const QString linked = readUtf8(linkedPath, &ok);
    if (!ok) throw DbError(kJetFileNotFound, QStringLiteral("ファイル '%1' が見つかりません。").arg(linkedPath));
    std::vector<std::pair<QString, QString>> out;
    const auto toks = jetsql::Tokenize(linked);
    size_t i = 0;
    while (i < toks.size()) {
        size_t e = i;
        while (e < toks.size() && toks[e].kind != jetsql::Tok::Semicolon) ++e;
        if (e > i) {
            if (e - i < 5 || toks[i].text.compare(QLatin1String("CREATE"), Qt::CaseInsensitive) != 0 ||
                toks[i + 1].text.compare(QLatin1String("VIEW"), Qt::CaseInsensitive) != 0 ||
                toks[i + 3].text.compare(QLatin1String("AS"), Qt::CaseInsensitive) != 0)
                throw DbError(kJetSyntaxInExpression, QStringLiteral("%1: CREATE VIEW 名前 AS SELECT ... の形ではありません。").arg(linkedPath));
            const int from = toks[i + 4].pos;
            const int to = e < toks.size() ? toks[e].pos : static_cast<int>(linked.size());
            out.emplace_back(toks[i + 2].text, linked.mid(from, to - from).trimmed());
        }
        i = e + 1;
    }
    return out;
}

// The schema of a role: <db>.sql, then its pieces <db>.d/*.sql in name order, as one script.
bool readSchemaScript(const QString& dataDir, const QString& name, QString& script, QString* error)
{
    bool ok = false;
    script = readUtf8(dataDir + QStringLiteral("/schema/") + name + QStringLiteral(".sql"), &ok);
    if (!ok) {
        if (error) *error = QStringLiteral("スキーマが見つかりません: ") + dataDir + QStringLiteral("/schema/") + name + QStringLiteral(".sql");
        return false;
    }
    const QDir pieces(dataDir + QStringLiteral("/schema/") + name + QStringLiteral(".d"));
    if (!pieces.exists()) return true;
    for (const QString& f : pieces.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        const QString piece = readUtf8(pieces.filePath(f), &ok);
        if (!ok) {
            if (error) *error = QStringLiteral("スキーマを読めません: ") + pieces.filePath(f);
            return false;
        }
        if (!script.endsWith(u'\n')) script += u'\n';
        script += piece;
    }
    return true;
}

// The mark of the shipped part a file stands at: one row of a table of the
// program's own (its "_fendle" name keeps it out of the catalog).
const QString kShippedMarkTable = QStringLiteral("_fendle_shipped");
const QString kShippedMarkKey = QStringLiteral("版");

void writeShippedMark(sqlite3* db, const QString& version)
{
    dbimpl::execSql(db, QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (名前 TEXT PRIMARY KEY, 値 TEXT NOT NULL)").arg(kShippedMarkTable));
    dbimpl::Stmt st(db, QStringLiteral("INSERT OR REPLACE INTO \"%1\" (名前, 値) VALUES (?1, ?2)").arg(kShippedMarkTable));
    st.bind(1, Value(kShippedMarkKey));
    st.bind(2, Value(version));
    st.step();
}

QString readShippedMark(sqlite3* db)
{
    dbimpl::Stmt has(db, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1"));
    has.bind(1, Value(kShippedMarkTable));
    if (!has.step()) return QString();
    dbimpl::Stmt st(db, QStringLiteral("SELECT 値 FROM \"%1\" WHERE 名前 = ?1").arg(kShippedMarkTable));
    st.bind(1, Value(kShippedMarkKey));
    return st.step() ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0))) : QString();
}

// The database of role written into path, a new empty file or none.
bool buildDatabaseInto(const QString& path, DbRole role, const QString& dataDir, QString* error)
{
    const QString name = DbRoleName(role);
    QString script;
    if (!readSchemaScript(dataDir, name, script, error)) return false;
    QString version;
    if (!ShippedVersion(role, dataDir, &version, error)) return false;
    try {
        {
            Builder b;
            b.path = path;
            const int rc = db::OpenConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &b.db);
            if (rc != SQLITE_OK) dbimpl::throwEngine(b.db, rc, path);
            dbtext::RegisterFunctions(b.db);
            b.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
            b.exec(QStringLiteral("PRAGMA application_id=%1").arg(DbRoleApplicationId(role)));
            b.exec(QStringLiteral("PRAGMA user_version=1"));
            b.exec(QStringLiteral("BEGIN"));
            b.exec(FoldAddColumns(script));
            // Saved queries over several files.
            const QString linkedPath = dataDir + QStringLiteral("/schema/") + name + QStringLiteral(".linked.sql");
            if (QFileInfo::exists(linkedPath)) {
                b.exec(QStringLiteral("CREATE TABLE \"_fendle_linked_views\" (name TEXT PRIMARY KEY, definition TEXT NOT NULL)"));
                dbimpl::Stmt ins(b.db, QStringLiteral("INSERT INTO \"_fendle_linked_views\" (name, definition) VALUES (?1, ?2)"));
                for (const auto& [view, definition] : linkedViewsOf(linkedPath)) {
                    ins.bind(1, Value(view));
                    ins.bind(2, Value(definition));
                    ins.step();
                    ins.reset();
                }
            }
            const QDir seedDir(dataDir + QStringLiteral("/seed/") + name);
            if (seedDir.exists()) {
                const QStringList files = seedDir.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
                for (const QString& f : files) loadSeed(b, QFileInfo(f).completeBaseName(), seedDir.filePath(f));
            }
            writeShippedMark(b.db, version);
            b.exec(QStringLiteral("COMMIT"));
        }
        return true;
    } catch (const DbError& e) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        if (error) *error = e.info().description;
        return false;
    }
}

}  // namespace

bool BuildDatabaseFile(const QString& path, DbRole role, const QString& dataDir, QString* error)
{
    if (QFileInfo::exists(path)) {
        if (error) *error = QStringLiteral("ファイルが既にあります: ") + path;
        return false;
    }
    return buildDatabaseInto(path, role, dataDir, error);
}

bool RecoverDatabaseSet(const QString& folder, QString* error)
{
    QString why;
    if (os::RecoverSet(folder + u'/' + DatabaseFileName(DbRole::Input), &why)) return true;
    if (error) *error = QStringLiteral("前回のデータベースの作成を片付けられません: ") + folder + QStringLiteral("\n") + why;
    return false;
}

bool AddShippedTable(Database& db, const QString& table, QString* error)
{
    if (db.TableExists(table)) return true;
    const QString dataDir = FindDataFolder();
    QString script;
    if (dataDir.isEmpty()) {
        if (error) *error = QStringLiteral("データフォルダ (schema) が見つかりません。");
        return false;
    }
    if (!readSchemaScript(dataDir, DbRoleName(db.Role()), script, error)) return false;
    const QString key = DbNameKey(table);
    for (const QString& statement : splitStatements(FoldAddColumns(script))) {
        const std::vector<SqlTok> t = codeTokens(statement);
        size_t next = 0;
        if (t.size() < 3 || !isWord(t[0], "CREATE") || !isWord(t[1], "TABLE") || tableNamed(t, 2, &next) != key) continue;
        try {
            db.Execute(statement.mid(t[0].pos).trimmed());
        } catch (const VbError& e) {
            if (error) *error = e.info().description;
            return false;
        }
        return db.TableExists(table);
    }
    if (error) *error = QStringLiteral("テーブル '%1' がスキーマにありません。").arg(table);
    return false;
}

bool BuildDatabaseSet(const QString& folder, const QString& dataDir, bool overwrite, QString* error)
{
    if (dataDir.isEmpty() || !QFileInfo(dataDir + QStringLiteral("/schema")).isDir()) {
        if (error) *error = QStringLiteral("データフォルダ (schema) が見つかりません: ") + dataDir;
        return false;
    }
    if (!QDir().mkpath(folder)) {
        if (error) *error = QStringLiteral("フォルダを作成できません: ") + folder;
        return false;
    }
    if (!RecoverDatabaseSet(folder, error)) return false;
    // Each file built beside its name; then all are put in place together,
    // so a failed build never leaves half a file under a real name nor a set
    // of some new and some earlier files.
    std::vector<os::Temporary> built;
    QString why;
    for (DbRole role : DatabaseRoles()) {
        const QString path = folder + u'/' + DatabaseFileName(role);
        if (QFileInfo::exists(path) && !overwrite) continue;
        os::Temporary temp;
        if (!temp.create(path, os::Temporary::Kind::File, &why)) {
            if (error) *error = QStringLiteral("ファイルを作成できません: ") + path + QStringLiteral("\n") + why;
            return false;
        }
        if (!buildDatabaseInto(temp.path(), role, dataDir, error)) return false;
        built.push_back(std::move(temp));
    }
    if (built.empty()) return true;
    switch (os::PlaceSet(folder + u'/' + DatabaseFileName(DbRole::Input), built, &why)) {
    case os::ReplaceResult::Done: return true;
    case os::ReplaceResult::PlacedNotSynced:
        // The new files are in place: the warning as the placing words it.
        if (error) *error = why;
        return true;
    case os::ReplaceResult::Unchanged: break;
    }
    if (error) *error = QStringLiteral("ファイルを作成できません: ") + folder + QStringLiteral("\n") + why;
    return false;
}

// --------------------------------------------------------------------------
// The shipped part of a database file and the upgrade that brings a file
// built before up to it.

namespace shipped_upgrade {

// The shipped rows an upgrade brings up, matched by their table's key: the
// settings that drive the aggregation, the checks, the export and import,
// the table-number registry and the report list. No window writes them.
// The other shipped rows are the site's (kSiteTables below, each with its
// reason).
struct SettingsTable {
    DbRole role;
    const char16_t* table;
};
constexpr SettingsTable kSettingsTables[] = {
    {DbRole::Input, u"集計設定"},
    {DbRole::Input, u"集計業務別目録設定"},
    {DbRole::Input, u"エラーチェック設定"},
    {DbRole::Input, u"インポートフィールド設定"},
    {DbRole::Input, u"インポート未掲載設定"},
    {DbRole::Master, u"集計マスタ設定"},
    {DbRole::Master, u"テーブル名称マスタ"},
    {DbRole::Master, u"エクスポート設定"},
    {DbRole::Master, u"エクスポートフィールド設定"},
    {DbRole::Master, u"エクスポート出力フィールド"},
    {DbRole::Master, u"エクスポート画像フォルダ"},
    {DbRole::Master, u"インポート調査設定作成"},
    {DbRole::Master, u"データ整合性チェック設定"},
    {DbRole::Master, u"機種依存チェック対象テーブル"},
    {DbRole::Catalog, u"ナンバリング例外"},
    {DbRole::Output, u"T_帳票一覧"},
};

// The shipped rows that are the site's, and why: a fresh file gets them, a
// start never writes them again, whatever a later data folder ships. Every
// seed file (data/seed/<role>/<table>.csv) is a settings table above or one
// of these, so that a seed file added later is placed in one list or the
// other (the ShippedSettings tests).
struct SiteTable {
    DbRole role;
    const char16_t* table;
    const char16_t* reason;
};
constexpr const char16_t* kHistory = u"the file's own version history";
constexpr const char16_t* kCodes =
    u"a code master: survey rows store its codes, and the site may keep an official list where the samples were shipped";
constexpr const char16_t* kGeography = u"geography: the site's regions, offices, water systems, rivers and dams";
constexpr const char16_t* kSpeciesLists = u"an important- or alien-species list or its sources: the site keeps the official lists in force";
constexpr const char16_t* kCharacters = u"the characters the platform-dependent check looks for, and whether it does: the site's choice";
constexpr const char16_t* kCatalog = u"the species catalog: taxa and synonyms the site keeps and edits in the catalog windows";
constexpr const char16_t* kEntered = u"the identification documents the site enters; the shipped ones are a start";
constexpr SiteTable kSiteTables[] = {
    {DbRole::Input, u"T_同定文献カタログ", kEntered},
    {DbRole::Input, u"バージョン情報", kHistory},
    {DbRole::Output, u"バージョン情報", kHistory},
    {DbRole::Aggregation, u"バージョン情報", kHistory},
    {DbRole::Master, u"セグメント区分マスタ", kCodes},
    {DbRole::Master, u"ダムマスタ", kGeography},
    {DbRole::Master, u"ダム湖環境エリア区分マスタ", kCodes},
    {DbRole::Master, u"ダム湖面位置マスタ", kCodes},
    {DbRole::Master, u"バージョン情報", kHistory},
    {DbRole::Master, u"プランクトン分類マスタ", kCodes},
    {DbRole::Master, u"プランクトン採集方法マスタ", kCodes},
    {DbRole::Master, u"両爬哺トラップ種類マスタ", kCodes},
    {DbRole::Master, u"両爬哺分類マスタ", kCodes},
    {DbRole::Master, u"事務所マスタ", kGeography},
    {DbRole::Master, u"作図マスタ", kCodes},
    {DbRole::Master, u"写真区分マスタ", kCodes},
    {DbRole::Master, u"分野マスタ", kCodes},
    {DbRole::Master, u"区分マスタ", kCodes},
    {DbRole::Master, u"土壌湿り具合マスタ", kCodes},
    {DbRole::Master, u"地整都道府県マスタ", kGeography},
    {DbRole::Master, u"堤外地_堤内地の状況マスタ", kCodes},
    {DbRole::Master, u"堤防区分マスタ", kCodes},
    {DbRole::Master, u"外来種区分マスタ", kSpeciesLists},
    {DbRole::Master, u"外来種生物名マスタ", kSpeciesLists},
    {DbRole::Master, u"天候マスタ", kCodes},
    {DbRole::Master, u"季節マスタ", kCodes},
    {DbRole::Master, u"左右岸マスタ", kCodes},
    {DbRole::Master, u"干潟の河床材料マスタ", kCodes},
    {DbRole::Master, u"底生採集方法マスタ", kCodes},
    {DbRole::Master, u"底生環境区分", kCodes},
    {DbRole::Master, u"底生環境区分マスタ_ダム湖", kCodes},
    {DbRole::Master, u"底生調査区分マスタ", kCodes},
    {DbRole::Master, u"底質の性状マスタ", kCodes},
    {DbRole::Master, u"性別マスタ", kCodes},
    {DbRole::Master, u"手段マスタ", kCodes},
    {DbRole::Master, u"採取層マスタ", kCodes},
    {DbRole::Master, u"採集方法マスタ", kCodes},
    {DbRole::Master, u"有無マスタ", kCodes},
    {DbRole::Master, u"植生基本分類マスタ", kCodes},
    {DbRole::Master, u"植生粗密マスタ", kCodes},
    {DbRole::Master, u"植生群落マスタ", kCodes},
    {DbRole::Master, u"植生階層マスタ", kCodes},
    {DbRole::Master, u"機種依存文字マスタ", kCharacters},
    {DbRole::Master, u"水域環境区分河床型マスタ", kCodes},
    {DbRole::Master, u"水系マスタ", kGeography},
    {DbRole::Master, u"水色マスタ", kCodes},
    {DbRole::Master, u"水際の勾配マスタ", kCodes},
    {DbRole::Master, u"水際部の状況区分_基質マスタ", kCodes},
    {DbRole::Master, u"水際部の状況区分_植生マスタ", kCodes},
    {DbRole::Master, u"水際部マスタ", kCodes},
    {DbRole::Master, u"河川マスタ", kGeography},
    {DbRole::Master, u"河川区分マスタ", kCodes},
    {DbRole::Master, u"河川形態マスタ", kCodes},
    {DbRole::Master, u"河川横断工作物分類マスタ", kCodes},
    {DbRole::Master, u"河床材料マスタ", kCodes},
    {DbRole::Master, u"漁業実態調査単位マスタ", kCodes},
    {DbRole::Master, u"特定種地域指定マスタ", kSpeciesLists},
    {DbRole::Master, u"特定種指定区分マスタ", kSpeciesLists},
    {DbRole::Master, u"特定種根拠文献マスタ", kSpeciesLists},
    {DbRole::Master, u"特定種生物名マスタ", kSpeciesLists},
    {DbRole::Master, u"現地調査確認種区分マスタ", kCodes},
    {DbRole::Master, u"環境類型マスタ", kCodes},
    {DbRole::Master, u"確認位置区分マスタ", kCodes},
    {DbRole::Master, u"確認区間マスタ", kCodes},
    {DbRole::Master, u"礫の状態マスタ", kCodes},
    {DbRole::Master, u"繁殖行動マスタ", kCodes},
    {DbRole::Master, u"群落土性", kCodes},
    {DbRole::Master, u"群落土湿", kCodes},
    {DbRole::Master, u"群落地形マスタ", kCodes},
    {DbRole::Master, u"群落環境マスタ", kCodes},
    {DbRole::Master, u"観察内容状態マスタ", kCodes},
    {DbRole::Master, u"観察内容確認マスタ", kCodes},
    {DbRole::Master, u"計数方法マスタ", kCodes},
    {DbRole::Master, u"調査対象環境区分マスタ", kCodes},
    {DbRole::Master, u"調査手法マスタ", kCodes},
    {DbRole::Master, u"調査箇所区分マスタ", kCodes},
    {DbRole::Master, u"調査者区分マスタ", kCodes},
    {DbRole::Master, u"調査項目マスタ", kCodes},
    {DbRole::Master, u"護岸水制種別マスタ", kCodes},
    {DbRole::Master, u"集団分布地マスタ", kCodes},
    {DbRole::Master, u"風の状況マスタ", kCodes},
    {DbRole::Master, u"高低マスタ", kCodes},
    {DbRole::Master, u"魚類生活型マスタ", kCodes},
    {DbRole::Master, u"魚類調査方法マスタ", kCodes},
    {DbRole::Master, u"魚類調査方法規格努力量マスタ", kCodes},
    {DbRole::Master, u"鳥類位置マスタ", kCodes},
    {DbRole::Master, u"鳥類保護区分マスタ", kCodes},
    {DbRole::Master, u"鳥類利用形態区分コード", kCodes},
    {DbRole::Master, u"鳥類年齢マスタ", kCodes},
    {DbRole::Master, u"鳥類繁殖行動マスタ", kCodes},
    {DbRole::Master, u"鳥類調査方法マスタ", kCodes},
    {DbRole::Catalog, u"バージョン情報", kHistory},
    {DbRole::Catalog, u"亜科", kCatalog},
    {DbRole::Catalog, u"亜綱", kCatalog},
    {DbRole::Catalog, u"亜門", kCatalog},
    {DbRole::Catalog, u"属", kCatalog},
    {DbRole::Catalog, u"異名", kCatalog},
    {DbRole::Catalog, u"目", kCatalog},
    {DbRole::Catalog, u"科", kCatalog},
    {DbRole::Catalog, u"種", kCatalog},
    {DbRole::Catalog, u"綱", kCatalog},
    {DbRole::Catalog, u"門", kCatalog},
};

// The name the messages give a file of the set.
QString fileWord(DbRole role)
{
    switch (role) {
    case DbRole::Input: return QStringLiteral("入力DB");
    case DbRole::Output: return QStringLiteral("出力DB");
    case DbRole::Aggregation: return QStringLiteral("集計DB");
    case DbRole::Master: return QStringLiteral("マスタDB");
    case DbRole::Catalog: return QStringLiteral("目録DB");
    default: return QStringLiteral("データベース");
    }
}

QString text(sqlite3_stmt* st, int col)
{
    const unsigned char* t = sqlite3_column_text(st, col);
    return t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
}

// name key -> (name, sql) of the objects of a kind in a database, in the
// order they were made.
struct SchemaObject {
    QString name;
    QString sql;
    QString table;  // the table an index or trigger is on
};
std::vector<SchemaObject> objectsOf(sqlite3* db, const char* type)
{
    std::vector<SchemaObject> out;
    dbimpl::Stmt st(db, QStringLiteral("SELECT name, sql, tbl_name FROM sqlite_schema WHERE type = ?1 AND sql IS NOT NULL "
                                       "AND substr(name, 1, 7) <> 'sqlite_' AND substr(name, 1, 7) <> '_fendle' ORDER BY rowid"));
    st.bind(1, Value(QString::fromLatin1(type)));
    while (st.step()) out.push_back({text(st.get(), 0), text(st.get(), 1), text(st.get(), 2)});
    return out;
}
QHash<QString, QString> namesOf(sqlite3* db, const char* type)
{
    QHash<QString, QString> out;
    for (const SchemaObject& o : objectsOf(db, type)) out.insert(DbNameKey(o.name), o.name);
    return out;
}

struct Column {
    QString name, type, defaultValue;
    bool notNull = false, key = false;
};
std::vector<Column> columnsOf(sqlite3* db, const QString& table)
{
    std::vector<Column> out;
    dbimpl::Stmt st(db, QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1)"));
    st.bind(1, Value(table));
    while (st.step())
        out.push_back({text(st.get(), 0), text(st.get(), 1), text(st.get(), 3), sqlite3_column_int(st.get(), 2) != 0, sqlite3_column_int(st.get(), 4) != 0});
    return out;
}

// The key a table's rows are matched by: its primary key, else the columns
// of its first unique index; empty when it declares none.
QStringList keyOf(sqlite3* db, const QString& table)
{
    QStringList key;
    {
        dbimpl::Stmt st(db, QStringLiteral("SELECT name FROM pragma_table_info(?1) WHERE pk > 0 ORDER BY pk"));
        st.bind(1, Value(table));
        while (st.step()) key << text(st.get(), 0);
    }
    if (!key.isEmpty()) return key;
    dbimpl::Stmt list(db, QStringLiteral("SELECT name FROM pragma_index_list(?1) WHERE \"unique\" = 1 ORDER BY seq DESC"));
    list.bind(1, Value(table));
    if (!list.step()) return key;
    const QString index = text(list.get(), 0);
    dbimpl::Stmt info(db, QStringLiteral("SELECT name FROM pragma_index_info(?1) ORDER BY seqno"));
    info.bind(1, Value(index));
    while (info.step()) key << text(info.get(), 0);
    return key;
}

// One step of the upgrade in a savepoint of its own: a step that fails is
// undone alone and told, the others go on.
bool inSavepoint(sqlite3* db, const std::function<void()>& step, QString* why)
{
    dbimpl::execSql(db, QStringLiteral("SAVEPOINT shipped_step"));
    try {
        step();
        dbimpl::execSql(db, QStringLiteral("RELEASE shipped_step"));
        return true;
    } catch (const DbError& e) {
        dbimpl::execSql(db, QStringLiteral("ROLLBACK TO shipped_step"));
        dbimpl::execSql(db, QStringLiteral("RELEASE shipped_step"));
        if (why) *why = e.info().description;
        return false;
    }
}

QString quoted(const QString& name) { return jetsql::QuoteIdent(name); }

// The tables and columns the shipped schema has and the file lacks (a
// column is added, never changed: one the schema declares otherwise is told).
void addTablesAndColumns(sqlite3* file, sqlite3* shipped, const QString& word, ShippedUpgradeReport& r)
{
    const QHash<QString, QString> have = namesOf(file, "table");
    for (const SchemaObject& t : objectsOf(shipped, "table")) {
        QString why;
        const auto found = have.constFind(DbNameKey(t.name));
        if (found == have.constEnd()) {
            if (inSavepoint(file, [&] { dbimpl::execSql(file, t.sql); }, &why)) r.done << word + QStringLiteral("：テーブル ") + t.name;
            else r.notDone << word + QStringLiteral("：テーブル ") + t.name + QStringLiteral(" を作成できません（") + why + QStringLiteral("）");
            continue;
        }
        QHash<QString, Column> stored;
        for (const Column& c : columnsOf(file, *found)) stored.insert(DbNameKey(c.name), c);
        for (const Column& c : columnsOf(shipped, t.name)) {
            const auto s = stored.constFind(DbNameKey(c.name));
            const QString where = word + QStringLiteral("：") + *found + u'.' + c.name;
            if (s != stored.constEnd()) {
                if (s->type.compare(c.type, Qt::CaseInsensitive) != 0)
                    r.notDone << where + QStringLiteral(" の型が定義（") + c.type + QStringLiteral("）と違います（") + s->type + QStringLiteral("）");
                continue;
            }
            if (c.key) {
                r.notDone << where + QStringLiteral(" はキーの列のため追加できません");
                continue;
            }
            // A column added to stored rows: NOT NULL only with its default.
            QString def = quoted(c.name) + u' ' + c.type;
            if (!c.defaultValue.isEmpty()) def += QStringLiteral(" DEFAULT ") + c.defaultValue;
            if (c.notNull && !c.defaultValue.isEmpty()) def += QStringLiteral(" NOT NULL");
            if (inSavepoint(file, [&] { dbimpl::execSql(file, QStringLiteral("ALTER TABLE ") + quoted(*found) + QStringLiteral(" ADD COLUMN ") + def); }, &why))
                r.done << where;
            else
                r.notDone << where + QStringLiteral(" を追加できません（") + why + QStringLiteral("）");
        }
    }
}

// The indexes, views and triggers of the shipped schema made again from it
// where the file lacks them or holds them otherwise (the program's own
// statements; one the schema does not name is left).
void renewStatements(sqlite3* file, sqlite3* shipped, const QString& word, ShippedUpgradeReport& r)
{
    for (const char* kind : {"index", "view", "trigger"}) {
        const bool view = QLatin1String(kind) == QLatin1String("view");
        const QString drop = QStringLiteral("DROP ") + QString::fromLatin1(kind).toUpper() + u' ';
        const QHash<QString, QString> have = namesOf(file, kind);
        QHash<QString, QString> sqlOf;
        for (const SchemaObject& o : objectsOf(file, kind)) sqlOf.insert(DbNameKey(o.name), o.sql);
        for (const SchemaObject& o : objectsOf(shipped, kind)) {
            const QString key = DbNameKey(o.name);
            if (sqlOf.value(key) == o.sql) continue;
            QString why;
            const bool made = inSavepoint(
                file,
                [&] {
                    if (have.contains(key)) dbimpl::execSql(file, drop + quoted(have.value(key)));
                    dbimpl::execSql(file, o.sql);
                    // a view that cannot be read (a column its tables lack) is no view: the old one stays
                    if (view) dbimpl::execSql(file, QStringLiteral("SELECT * FROM ") + quoted(o.name) + QStringLiteral(" LIMIT 0"));
                },
                &why);
            const QString what = word + QStringLiteral("：") +
                                 (view ? QStringLiteral("クエリ ") : QLatin1String(kind) == QLatin1String("index") ? QStringLiteral("索引 ") : QStringLiteral("トリガー ")) +
                                 o.name;
            if (made) r.done << what;
            else r.notDone << what + QStringLiteral(" を作り直せません（") + why + QStringLiteral("）");
        }
    }
}

// The saved queries over several files, as the shipped file names them
// (those it does not name stay), in its order.
void renewLinkedViews(sqlite3* file, const QString& linkedPath, const QString& word, ShippedUpgradeReport& r)
{
    const std::vector<std::pair<QString, QString>> views = linkedViewsOf(linkedPath);
    dbimpl::execSql(file, QStringLiteral("CREATE TABLE IF NOT EXISTS \"_fendle_linked_views\" (name TEXT PRIMARY KEY, definition TEXT NOT NULL)"));
    std::vector<std::pair<QString, QString>> stored;
    {
        dbimpl::Stmt st(file, QStringLiteral("SELECT name, definition FROM \"_fendle_linked_views\" ORDER BY rowid"));
        while (st.step()) stored.emplace_back(text(st.get(), 0), text(st.get(), 1));
    }
    if (stored == views) return;
    for (const auto& [name, definition] : views) {
        const auto it = std::find_if(stored.begin(), stored.end(), [&](const auto& s) { return DbNameKey(s.first) == DbNameKey(name); });
        if (it == stored.end() || it->second != definition) r.done << word + QStringLiteral("：クエリ ") + name;
        dbimpl::Stmt del(file, QStringLiteral("DELETE FROM \"_fendle_linked_views\" WHERE name = ?1"));
        del.bind(1, Value(it == stored.end() ? name : it->first));
        del.step();
    }
    dbimpl::Stmt ins(file, QStringLiteral("INSERT INTO \"_fendle_linked_views\" (name, definition) VALUES (?1, ?2)"));
    for (const auto& [name, definition] : views) {
        ins.bind(1, Value(name));
        ins.bind(2, Value(definition));
        ins.step();
        ins.reset();
    }
}

// The shipped rows of the role's settings tables: a row whose key the file
// lacks is added, one whose key it holds is written with the shipped values;
// rows of other keys stay as they are.
void renewSettingsRows(sqlite3* file, sqlite3* shipped, DbRole role, const QString& dataDir, const QString& word, ShippedUpgradeReport& r)
{
    const QHash<QString, QString> tables = namesOf(file, "table");
    for (const SettingsTable& t : kSettingsTables) {
        if (t.role != role) continue;
        const QString name = QString::fromUtf16(t.table);
        const QString csv = dataDir + QStringLiteral("/seed/") + DbRoleName(role) + u'/' + name + QStringLiteral(".csv");
        const QString table = tables.value(DbNameKey(name));
        if (!QFileInfo::exists(csv) || table.isEmpty()) continue;  // none shipped; a table not made is told already
        const QStringList key = keyOf(shipped, name);
        if (key.isEmpty()) {
            r.notDone << word + QStringLiteral("：") + table + QStringLiteral(" は行を照合するキーがないため、出荷時の行に合わせられません");
            continue;
        }
        QString why;
        long changed = 0;
        const bool ok = inSavepoint(
            file,
            [&] {
                const SeedRows seed = readSeedRows(file, table, csv);
                QList<int> keyAt;
                for (const QString& k : key) keyAt << int(seed.columns.indexOf(k));
                if (keyAt.contains(-1)) throw DbError(kJetItemNotFound, QStringLiteral("出荷時の行にキーの列がありません。"));
                QStringList match, same, sets, names, marks;
                for (int i = 0; i < key.size(); ++i) match << quoted(key[i]) + QStringLiteral(" IS ?%1").arg(i + 1);
                for (int c = 0; c < seed.columns.size(); ++c) {
                    const QString col = quoted(seed.columns[c]);
                    same << col + QStringLiteral(" IS ?%1").arg(key.size() + c + 1);
                    sets << col + QStringLiteral(" = ?%1").arg(key.size() + c + 1);
                    names << col;
                    marks << QStringLiteral("?%1").arg(key.size() + c + 1);
                }
                dbimpl::Stmt update(file, QStringLiteral("UPDATE %1 SET %2 WHERE %3 AND NOT (%4)").arg(quoted(table), sets.join(u','), match.join(QStringLiteral(" AND ")),
                                                                                                    same.join(QStringLiteral(" AND "))));
                dbimpl::Stmt exists(file, QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(quoted(table), match.join(QStringLiteral(" AND "))));
                dbimpl::Stmt insert(file, QStringLiteral("INSERT INTO %1 (%2) SELECT %3").arg(quoted(table), names.join(u','), marks.join(u',')));
                for (const std::vector<Value>& row : seed.rows) {
                    for (int i = 0; i < key.size(); ++i) exists.bind(i + 1, row[size_t(keyAt[i])]);
                    const bool held = exists.step();
                    exists.reset();
                    dbimpl::Stmt& write = held ? update : insert;
                    if (held)
                        for (int i = 0; i < key.size(); ++i) write.bind(i + 1, row[size_t(keyAt[i])]);
                    else
                        for (int i = 0; i < key.size(); ++i) write.bind(i + 1, Value::null());
                    for (size_t c = 0; c < row.size(); ++c) write.bind(key.size() + int(c) + 1, row[c]);
                    write.step();
                    changed += sqlite3_changes(file);
                    write.reset();
                }
            },
            &why);
        if (!ok) r.notDone << word + QStringLiteral("：") + table + QStringLiteral(" の出荷時の行を書き込めません（") + why + QStringLiteral("）");
        else if (changed > 0) r.done << word + QStringLiteral("：") + table + QStringLiteral(" の出荷時の行（%1行）").arg(changed);
    }
}

}  // namespace shipped_upgrade

bool ShippedVersion(DbRole role, const QString& dataDir, QString* version, QString* error)
{
    const QString name = DbRoleName(role);
    QString script;
    if (!readSchemaScript(dataDir, name, script, error)) return false;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(script.toUtf8());
    const auto add = [&](const QString& path) {
        QFile f(path);
        if (!f.exists()) return true;
        if (!f.open(QIODevice::ReadOnly)) {
            if (error) *error = QStringLiteral("ファイルを読めません: ") + path;
            return false;
        }
        hash.addData(path.mid(dataDir.size()).toUtf8());
        hash.addData(f.readAll());
        return true;
    };
    if (!add(dataDir + QStringLiteral("/schema/") + name + QStringLiteral(".linked.sql"))) return false;
    for (const shipped_upgrade::SettingsTable& t : shipped_upgrade::kSettingsTables)
        if (t.role == role && !add(dataDir + QStringLiteral("/seed/") + name + u'/' + QString::fromUtf16(t.table) + QStringLiteral(".csv"))) return false;
    *version = QString::fromLatin1(hash.result().toHex());
    return true;
}

QStringList ShippedSiteTables(DbRole role)
{
    QStringList out;
    for (const shipped_upgrade::SiteTable& t : shipped_upgrade::kSiteTables)
        if (t.role == role) out << QString::fromUtf16(t.table);
    return out;
}

QStringList ShippedSettingsTables(DbRole role)
{
    QStringList out;
    for (const shipped_upgrade::SettingsTable& t : shipped_upgrade::kSettingsTables)
        if (t.role == role) out << QString::fromUtf16(t.table);
    return out;
}

namespace {
std::function<void()> g_beforeLockHook;
// How long an upgrade waits for a lock another program holds on the file:
// long enough for another start's upgrade, short enough that a start
// blocked by a run holding the file (an import under its check sheet) tells
// it soon, with no window up yet.
constexpr int kUpgradeBusyMs = 10000;
}  // namespace

void SetUpgradeBeforeLockHookForTest(std::function<void()> hook) { g_beforeLockHook = std::move(hook); }

bool UpgradeDatabaseFile(const QString& path, DbRole role, const QString& dataDir, ShippedUpgradeReport& report)
{
    using namespace shipped_upgrade;
    const QString word = fileWord(role);
    const auto fail = [&](const QString& why) {
        report.notDone << word + QStringLiteral("（") + path + QStringLiteral("）を今の定義に合わせられません：") + why;
        return false;
    };
    Builder file, shipped;
    QString version, why;
    try {
        const int rc = db::OpenConnection(path, SQLITE_OPEN_READWRITE, &file.db);
        if (rc != SQLITE_OK) dbimpl::throwEngine(file.db, rc, path);
        // The upgrade runs no statement of the file's own: no trigger fires
        // for its writes (a trigger a file brings from elsewhere on a
        // settings table would run under them). The shipped triggers are on
        // survey tables, whose rows the upgrade never writes
        // (ShippedSettings.NoShippedTriggerIsOnATableTheUpgradeWrites).
        int triggers = 1;
        if (sqlite3_db_config(file.db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &triggers) != SQLITE_OK || triggers != 0)
            return fail(QStringLiteral("トリガーを止められません。"));
        // The other program may be reading the file, or bringing it up at its
        // own start (an input file built long ago takes seconds): the lock
        // below waits for that, and then finds the file at the version.
        sqlite3_busy_timeout(file.db, kUpgradeBusyMs);
        dbtext::RegisterFunctions(file.db);
        {
            // A file that is no database at all is left to the open that
            // follows, which tells it; one of another role is told here.
            sqlite3_stmt* id = nullptr;
            const int prepared = sqlite3_prepare_v2(file.db, "PRAGMA application_id", -1, &id, nullptr);
            const int stepped = prepared == SQLITE_OK ? sqlite3_step(id) : prepared;
            const int appId = stepped == SQLITE_ROW ? sqlite3_column_int(id, 0) : 0;
            sqlite3_finalize(id);
            if ((stepped & 0xff) == SQLITE_NOTADB) return false;
            if (stepped != SQLITE_ROW) dbimpl::throwEngine(file.db, stepped, path);
            if (appId != DbRoleApplicationId(role)) return fail(QStringLiteral("このファイルは") + word + QStringLiteral("ではありません。"));
        }
        if (!ShippedVersion(role, dataDir, &version, &why)) return fail(why);
        QString script;
        if (!readSchemaScript(dataDir, DbRoleName(role), script, &why)) return fail(why);
        if (readShippedMark(file.db) == version) return true;
        // The shipped schema, built apart to read its tables, columns and statements.
        const int mem = db::OpenConnection(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &shipped.db);
        if (mem != SQLITE_OK) dbimpl::throwEngine(shipped.db, mem, QStringLiteral(":memory:"));
        dbtext::RegisterFunctions(shipped.db);
        shipped.exec(FoldAddColumns(script));

        if (const std::function<void()> hook = g_beforeLockHook) hook();  // a copy: the hook may replace itself
        file.exec(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            // Another program started at the same time may have brought the
            // file up while this one waited for the lock: then it is left alone.
            if (readShippedMark(file.db) == version) {
                file.exec(QStringLiteral("COMMIT"));
                return true;
            }
            ShippedUpgradeReport r;
            addTablesAndColumns(file.db, shipped.db, word, r);
            renewStatements(file.db, shipped.db, word, r);
            const QString linkedPath = dataDir + QStringLiteral("/schema/") + DbRoleName(role) + QStringLiteral(".linked.sql");
            if (QFileInfo::exists(linkedPath)) renewLinkedViews(file.db, linkedPath, word, r);
            renewSettingsRows(file.db, shipped.db, role, dataDir, word, r);
            // Marked only when all of it is there: what could not be done is tried and told again at the next start.
            if (r.notDone.isEmpty()) writeShippedMark(file.db, version);
            file.exec(QStringLiteral("COMMIT"));
            report.done << r.done;
            report.notDone << r.notDone;
            return r.notDone.isEmpty();
        } catch (const DbError&) {
            sqlite3_exec(file.db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (const DbError& e) {
        return fail(e.info().description);
    }
}

void UpgradeDatabasesAtStart()
{
    const QString dataDir = FindDataFolder();
    ShippedUpgradeReport r;
    const std::pair<DbRole, const QString*> files[] = {{DbRole::Input, &AppConfig.InputDbPath},    {DbRole::Output, &AppConfig.OutputDbPath},
                                                       {DbRole::Aggregation, &AppConfig.SyukeiDbPath}, {DbRole::Master, &AppConfig.MasterDbPath},
                                                       {DbRole::Catalog, &AppConfig.MokurokuDbPath}};
    if (dataDir.isEmpty()) {
        r.notDone << QStringLiteral("データフォルダ (schema) が見つからないため、データベースの定義を確かめられません。");
    } else {
        for (const auto& [role, path] : files)
            if (!path->isEmpty() && QFileInfo(*path).isFile()) UpgradeDatabaseFile(*path, role, dataDir, r);
    }
    if (AppLog())
        for (const QString& d : r.done) AppLog()->SetLogMsg(QStringLiteral("データベースの定義を合わせました: ") + d);
    if (r.notDone.isEmpty()) return;
    if (AppLog())
        for (const QString& d : r.notDone) AppLog()->SetLogMsg(QStringLiteral("データベースの定義を合わせられません: ") + d);
    ShowErrorMessage(nullptr, QStringLiteral("データベースの次の定義を今のプログラムに合わせられませんでした。") + QStringLiteral("\r\n") +
                                  QStringLiteral("帳票や集計がこの定義を使うところは、正しく動かないことがあります。") + QStringLiteral("\r\n\r\n") +
                                  r.notDone.join(QStringLiteral("\r\n")));
}

}  // namespace fendle
