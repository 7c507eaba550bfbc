#include "foundation/DatabaseSet.h"

#include "foundation/ErrorBox.h"
#include "platform/db/DbImpl.h"
#include "platform/db/DbText.h"
#include "platform/db/JetSql.h"
#include "platform/os/FileSync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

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

void loadSeed(Builder& b, const QString& table, const QString& csvPath)
{
    bool ok = false;
    const QString text = readUtf8(csvPath, &ok);
    if (!ok) throw DbError(kJetFileNotFound, QStringLiteral("ファイル '%1' が見つかりません。").arg(csvPath));
    const auto rows = parseCsv(text);
    if (rows.isEmpty()) return;
    // Column types of the table.
    QHash<QString, QPair<QString, int>> cols;  // key -> name, type
    {
        dbimpl::Stmt st(b.db, QStringLiteral("SELECT name, type FROM pragma_table_info(?1)"));
        st.bind(1, Value(table));
        while (st.step()) {
            const QString n = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
            const QString t = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)));
            cols.insert(DbNameKey(n), {n, dbimpl::FieldTypeOfDecl(t)});
        }
    }
    if (cols.isEmpty()) throw DbError(kJetTableNotFound, QStringLiteral("テーブル '%1' がスキーマにありません。(%2)").arg(table, csvPath));
    QStringList names, qs;
    QList<int> types;
    for (const auto& h : rows.first()) {
        const QString key = DbNameKey(h.value_or(QString()).trimmed());
        if (!cols.contains(key))
            throw DbError(kJetItemNotFound, QStringLiteral("列 '%1' がテーブル '%2' にありません。(%3)").arg(h.value_or(QString()), table, csvPath));
        names << jetsql::QuoteIdent(cols[key].first);
        types << cols[key].second;
        qs << QStringLiteral("?");
    }
    dbimpl::Stmt ins(b.db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(jetsql::QuoteIdent(table), names.join(u','), qs.join(u',')));
    for (int r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.size() == 1 && !row[0]) continue;  // blank line
        if (row.size() != names.size())
            throw DbError(kJetSyntaxInExpression,
                          QStringLiteral("%1 の %2 行目: 列の数が見出しと違います。").arg(csvPath).arg(r + 1));
        for (int c = 0; c < row.size(); ++c) {
            if (!row[c]) {
                ins.bind(c + 1, Value::null());
                continue;
            }
            const QString v = *row[c];
            if (types[c] == dbBoolean) {
                const QString u = v.trimmed().toUpper();
                const bool t = u == QLatin1String("TRUE") || u == QLatin1String("-1") || u == QLatin1String("1") ||
                               u == QLatin1String("YES");
                ins.bind(c + 1, Value(t));
            } else if (types[c] == dbDate) {
                QDateTime d;
                if (!jetsql::ParseDateText(v, d))
                    throw DbError(kJetTypeMismatch, QStringLiteral("%1 の %2 行目: 日付 '%3' を読めません。").arg(csvPath).arg(r + 1).arg(v));
                ins.bind(c + 1, Value(d));
            } else {
                ins.bind(c + 1, Value(v));
            }
        }
        ins.step();
        ins.reset();
    }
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

// The database of role written into path, a new empty file or none.
bool buildDatabaseInto(const QString& path, DbRole role, const QString& dataDir, QString* error)
{
    const QString name = DbRoleName(role);
    bool ok = false;
    QString script;
    if (!readSchemaScript(dataDir, name, script, error)) return false;
    try {
        {
            Builder b;
            b.path = path;
            const int rc = sqlite3_open_v2(path.toUtf8().constData(), &b.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            if (rc != SQLITE_OK) dbimpl::throwEngine(b.db, rc, path);
            sqlite3_extended_result_codes(b.db, 1);
            dbtext::RegisterFunctions(b.db);
            b.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
            b.exec(QStringLiteral("PRAGMA application_id=%1").arg(DbRoleApplicationId(role)));
            b.exec(QStringLiteral("PRAGMA user_version=1"));
            b.exec(QStringLiteral("BEGIN"));
            b.exec(FoldAddColumns(script));
            // Saved queries over several files.
            const QString linkedPath = dataDir + QStringLiteral("/schema/") + name + QStringLiteral(".linked.sql");
            if (QFileInfo::exists(linkedPath)) {
                const QString linked = readUtf8(linkedPath, &ok);
                b.exec(QStringLiteral("CREATE TABLE \"_fendle_linked_views\" (name TEXT PRIMARY KEY, definition TEXT NOT NULL)"));
                dbimpl::Stmt ins(b.db, QStringLiteral("INSERT INTO \"_fendle_linked_views\" (name, definition) VALUES (?1, ?2)"));
                // Statements "CREATE VIEW name AS <select>;" split at top-level semicolons.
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
                        ins.bind(1, Value(toks[i + 2].text));
                        ins.bind(2, Value(linked.mid(from, to - from).trimmed()));
                        ins.step();
                        ins.reset();
                    }
                    i = e + 1;
                }
            }
            const QDir seedDir(dataDir + QStringLiteral("/seed/") + name);
            if (seedDir.exists()) {
                const QStringList files = seedDir.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
                for (const QString& f : files) loadSeed(b, QFileInfo(f).completeBaseName(), seedDir.filePath(f));
            }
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

}  // namespace fendle
