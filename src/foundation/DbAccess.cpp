/*
 * Wraps the database layer in routines that report by result. Those that run SQL catch VbError and
 * turn it into false, 0 or an empty Value, often after a message box. Handles are shared through
 * AppDb: OpenLinkingWorkspace prepares its workspace, OpenInputDatabases fills the long-lived
 * databases, and CloseInputDatabaseHandles empties them all. Queries here mostly go through
 * OpenRecordsetDb, which owns the retry dialogue and shows its failures by ShowDbError. The table
 * maintenance routines check names against the catalog first, then build DDL from bracketed names,
 * and the index routines build on ListIndexes.
 */
#include "foundation/DbAccess.h"

#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QRegularExpression>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSet>

namespace fendle {

// Shared by the whole program. OpenRecordset reads InputDb from here at each call, so it fails
// with an error box while that handle is cleared. SyukeiDb and OutputDb are not opened in these
// routines, yet CloseInputDatabaseHandles closes them too.
ProgramDatabases AppDb;

namespace {

std::function<void(int)> g_openHook;

const QString kCrLf = QStringLiteral("\r\n");
QString errorTitle() { return QStringLiteral("エラーメッセージ"); }
// A description "x" with number 91 gives "x[91]".
QString numbered(const ErrInfo& e) { return e.description + u'[' + QString::number(e.number) + u']'; }
QString programTitle()
{
    const QString t = QCoreApplication::applicationName();
    return t.isEmpty() ? QStringLiteral("Fendle") : t;
}

}  // namespace

// Callers share one object, so a workspace opened through one reference is the one all others
// hold. ws may be AppDb.DbWorkspace itself, as in OpenLinkingWorkspace; the last assignment then
// changes nothing. A workspace that was closed but is still referenced counts as absent and is
// replaced by a new one.
void OpenWorkspace(WorkspacePtr& ws)
{
    if (ws && ws->IsOpen()) return;
    // Like the engine's workspace 0: every caller gets the program's one workspace.
    if (!AppDb.DbWorkspace || !AppDb.DbWorkspace->IsOpen()) AppDb.DbWorkspace = std::make_shared<DbWorkspace>();
    ws = AppDb.DbWorkspace;
}

// Closes the shared workspace for its other holders too, since ws points to the same object. Their
// pointers stay set, but IsOpen then tells OpenWorkspace to fetch a new one.
void CloseWorkspace(WorkspacePtr& ws)
{
    if (ws) ws->Close();
    ws.reset();
}

void CloseDatabase(DatabasePtr& db)
{
    if (db) db->Close();
    db.reset();
}

void CloseRecordset(RecordsetPtr& rs)
{
    if (rs) rs->Close();
    rs.reset();
}

bool OpenDatabase(const WorkspacePtr& ws, const QString& path, DatabasePtr& db)
{
    // Cleared before any test, so after a failure the caller holds no handle to a database opened
    // earlier.
    db.reset();
    QString message;
    // A folder of that name counts as missing, as does an empty path. Testing here keeps the plain
    // "not found" text apart from the engine's numbered errors.
    if (path.isEmpty() || !QFileInfo::exists(path) || QFileInfo(path).isDir()) {
        message = QStringLiteral("ＤＢが見つかりません！！") + kCrLf + u'(' + path + u')';
    } else {
        try {
            if (!ws) throw DbError(kJetObjectClosed, QStringLiteral("ワークスペースが開かれていません。"));
            db = ws->OpenDatabase(path);
            if (!db) message = QStringLiteral("参照DBが正しくありません。");
        } catch (const VbError& e) {
            db.reset();
            MsgBox(numbered(e.info()), vbCritical, errorTitle());
            return false;
        }
    }
    if (!message.isEmpty()) {
        MsgBox(message, vbCritical, errorTitle());
        return false;
    }
    return true;
}

// Failures are counted in pairs. With askRetry, attempt 1 fails silently, attempt 2 fails and
// asks; Yes sets failures back to 0, so attempt 3 again fails silently and attempt 4 asks. The
// loop ends only by success, by No, or at the first failure when askRetry is false.
bool OpenRecordsetDb(Database* db, const QString& tableName, RecordsetPtr& rs, const QString& sql, bool askRetry,
                     int mode, const SqlParams& params)
{
    rs.reset();
    int failures = 0;
    int attempt = 0;
    for (;;) {
        ErrInfo err;
        // Runs outside the try block, so an exception thrown by the hook leaves this function
        // instead of counting as a failed attempt. The attempt number keeps rising after the user
        // answers Yes.
        if (g_openHook) g_openHook(++attempt);
        try {
            if (!db) throw DbError(kJetObjectClosed, QStringLiteral("オブジェクトが無効か、既に設定されていません。"));
            RecordsetPtr opened = db->OpenRecordset(sql, mode, params);
            if (!opened || !opened->IsOpen())
                throw DbError(kJetObjectClosed, QStringLiteral("レコードセットを開けませんでした。"));
            // Handed over only once it is known to be open, so rs never holds a half-opened
            // recordset.
            rs = std::move(opened);
            // DbError is caught ahead of VbError because it is the narrower type; in the other
            // order the branch below would take engine errors too and clear the collection
            // ShowDbError reads.
            return true;
        } catch (const DbError& e) {
            err = e.info();
        } catch (const VbError& e) {
            ClearDbEngineErrors();  // not an engine error: the box shows this one
            err = e.info();
        }
        rs.reset();
        if (!askRetry) {
            ShowDbError(vbCritical, tableName, QString(), &err);
            return false;
        }
        if (++failures == 1) continue;  // one silent retry
        if (ShowDbError(vbCritical | vbYesNo, tableName, QStringLiteral("処理を再実行しますか？"), &err) == vbYes) {
            failures = 0;
            continue;
        }
        return false;
    }
}

void SetOpenRecordsetHookForTest(std::function<void(int)> hook) { g_openHook = std::move(hook); }

bool OpenRecordset(const QString& tableName, RecordsetPtr& rs, const QString& sql, bool askRetry, int mode,
                   const SqlParams& params)
{
    return OpenRecordsetDb(AppDb.InputDb.get(), tableName, rs, sql, askRetry, mode, params);
}

// The engine's collection wins over err, which is used only when the collection is empty. Two
// engine errors with a question give the table name, a blank line, both descriptions on lines of
// their own, another blank line and the question. style carries the buttons as well as the icon,
// which is how OpenRecordsetDb gets its vbYes.
int ShowDbError(int style, const QString& tableName, const QString& message, const ErrInfo* err)
{
    const QList<ErrInfo> errors = DbEngineErrors();
    QString text;
    if (!errors.isEmpty()) {
        text = QStringLiteral("テーブル名：") + tableName + kCrLf;
        for (const ErrInfo& e : errors) text += kCrLf + e.description;
        if (!message.isEmpty()) text += kCrLf + kCrLf + message;
    } else {
        text = QStringLiteral("エラーが発生しました！！") + kCrLf + kCrLf + QStringLiteral("テーブル名称：") + tableName + kCrLf +
               kCrLf + (err ? err->description : QString()) + kCrLf + kCrLf + message;
    }
    return MsgBox(text, style, errorTitle());
}

bool DeleteWhere(Database* db, const QString& table, const QString& condition, const SqlParams& params)
{
    if (table.isEmpty()) return true;
    try {
        if (!db) throw DbError(kJetObjectClosed, QStringLiteral("オブジェクトが無効か、既に設定されていません。"));
        const QString name = db->CheckedTableName(table);
        // "DELETE *" is Jet's form, not SQLite's. The name from CheckedTableName is used rather
        // than the caller's text, because a table name cannot be bound as a parameter.
        QString sql = QStringLiteral("DELETE * FROM [") + name + u']';
        if (!condition.isEmpty()) sql += QStringLiteral(" WHERE ") + condition;
        db->Execute(sql, params);
        return true;
    } catch (const VbError& e) {
        MsgBox(numbered(e.info()), vbCritical, programTitle());
        return false;
    }
}

// Moves the cursor, so a caller in the middle of a loop loses its place. The result is also 0 for
// a null or closed recordset, for one already read to its end, and when a move fails; 0 therefore
// does not prove that the query has no rows.
long GetRecordCount(Recordset* rs)
{
    if (!rs || !rs->IsOpen() || rs->Eof()) return 0;
    try {
        // The last row is visited before counting, as in DAO, where RecordCount covers only the
        // rows reached so far.
        rs->MoveLast();
        const long n = rs->RecordCount();
        rs->MoveFirst();
        return n;
    } catch (const VbError&) {
        return 0;
    }
}

// attributes is a set of flags, so the bit is masked out rather than compared for equality.
bool IsAutoNumberField(const FieldInfo& f) { return (f.attributes & dbAutoIncrField) != 0; }
bool IsAutoNumberField(const Field& f) { return (f.Attributes() & dbAutoIncrField) != 0; }

namespace {
// Returns false so that a caller can show the box and leave in one statement; engineBox below
// works the same way.
bool badObject()
{
    MsgBox(QStringLiteral("オブジェクトが不正です。"), vbCritical, QStringLiteral("デバッグエラー"));
    return false;
}
}  // namespace

bool FieldExists(const TableDef* table, const QString& fieldName)
{
    if (!table) return badObject();
    return table->field(fieldName) != nullptr;
}

bool FieldExists(const Recordset* rs, const QString& fieldName)
{
    if (!rs) return badObject();
    return rs->HasField(fieldName);
}

// An engine error also gives false, without a box, so false means "not found or not readable".
bool TableExists(Database* db, const QString& name)
{
    if (!db || name.isEmpty()) return false;
    try {
        return db->TableExists(name);
    } catch (const VbError&) {
        return false;
    }
}

// With showError false nothing is displayed, and a caller can tell failure only by the result. The
// warning case still returns true.
bool CompactDb(const QString& path, bool showError)
{
    ErrInfo err;
    if (CompactDatabaseFile(path, &err)) {
        // Compacted, but the disk did not confirm it: said, and the compaction goes on.
        if (showError && !err.description.isEmpty()) MsgBox(err.description, vbExclamation, errorTitle());
        return true;
    }
    if (showError) MsgBox(numbered(err), vbCritical, errorTitle());
    return false;
}

// ---------------------------------------------------------------- further routines

namespace {

bool engineBox(const VbError& e)
{
    MsgBox(numbered(e.info()), vbCritical, errorTitle());
    return false;
}

// Throws instead of returning, so call it inside the try block: a null database then takes the
// same path as an engine failure.
Database& require(Database* db)
{
    if (!db) throw DbError(kJetObjectClosed, QStringLiteral("オブジェクトが無効か、既に設定されていません。"));
    return *db;
}

QString bracket(const QString& name) { return u'[' + name + u']'; }

// size matters only for the types that fall to the default: 40 gives TEXT(40), while 0 or less
// gives TEXT(255). dbInteger is DAO's 16-bit integer and dbLong the 32-bit one, hence SMALLINT and
// INTEGER. Text columns get NOCASE so that comparisons and indexes ignore the case of ASCII
// letters.
QString typeName(int type, int size)
{
    switch (type) {
    case dbBoolean: return QStringLiteral("YESNO");
    case dbByte: return QStringLiteral("BYTE");
    case dbInteger: return QStringLiteral("SMALLINT");
    case dbLong: return QStringLiteral("INTEGER");
    case dbCurrency: return QStringLiteral("CURRENCY");
    case dbSingle: return QStringLiteral("SINGLE");
    case dbDouble: return QStringLiteral("DOUBLE");
    case dbDate: return QStringLiteral("DATETIME");
    case dbMemo: return QStringLiteral("LONGTEXT COLLATE NOCASE");
    case dbLongBinary: return QStringLiteral("BLOB");
    default: return QStringLiteral("TEXT(%1) COLLATE NOCASE").arg(size > 0 ? size : 255);
    }
}

}  // namespace

// The whole list is bound to a single "?", so 3, 5, 3 becomes one parameter holding 3, 5. When
// several conditions are joined, build them in the order they stand in the SQL, since params are
// matched by position. An empty list gives "" and adds no parameter; DeleteWhere and GetAggregate
// read an empty condition as no filter, so test for that case before passing it on.
QString BuildInCondition(const QString& field, QList<Value>& values, SqlParams& params)
{
    QList<Value> unique;
    for (const Value& v : values) {
        bool seen = false;
        for (const Value& u : unique)
            if (u == v) seen = true;
        if (!seen) unique << v;
    }
    values = unique;
    if (values.isEmpty()) return QString();
    params.push_back(SqlParam::List(values));
    return bracket(field) + QStringLiteral(" In (?)");
}

QString BuildInCondition(const QString& field, const Value& value, SqlParams& params)
{
    // An equality test against Null matches no row in SQL, so empty values need "Is Null". Nothing
    // is appended to params here, in step with the text having no "?".
    if (value.isNullOrEmpty() || (value.isString() && value.rawString().isEmpty()))
        return bracket(field) + QStringLiteral(" Is Null");
    params.push_back(value);
    return bracket(field) + QStringLiteral(" = ?");
}

// A Null result field and a missing row are hard to tell apart for the caller, and a failure gives
// an empty Value too. When the open fails, OpenRecordsetDb has already shown its box, so this
// returns without a second one; engineBox covers the name checks and the reading.
Value LookupFieldValue(Database* db, const QString& table, const QString& keyField, const QString& resultField,
                       const Value& key)
{
    try {
        Database& d = require(db);
        const QString t = d.CheckedTableName(table);
        const QString k = d.CheckedColumnName(t, keyField);
        const QString r = d.CheckedColumnName(t, resultField);
        RecordsetPtr rs;
        if (!OpenRecordsetDb(db, t, rs, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(bracket(t), bracket(k)), true,
                             kRsReadOnly, {key}))
            return Value();
        if (rs->Eof()) return Value();
        return rs->Fields(r).Value();
    } catch (const VbError& e) {
        engineBox(e);
        return Value();
    }
}

long GetAggregate(Database* db, const QString& table, const QString& field, int kind, const QString& condition,
                  const SqlParams& params)
{
    static const char* kinds[] = {"MIN", "MAX", "COUNT"};
    // Must precede the use of kind as an index into kinds.
    if (kind < 0 || kind > 2) return 0;
    try {
        Database& d = require(db);
        const QString t = d.CheckedTableName(table);
        // "*" passes without brackets or a column check, for counting rows: kind 2 gives SELECT
        // COUNT(*), while kind 1 with a column x gives SELECT MAX([x]).
        const QString f = field == QLatin1String("*") ? field : bracket(d.CheckedColumnName(t, field));
        QString sql = QStringLiteral("SELECT %1(%2) AS 総数 FROM %3").arg(QString::fromLatin1(kinds[kind]), f, bracket(t));
        if (!condition.isEmpty()) sql += QStringLiteral(" WHERE ") + condition;
        RecordsetPtr rs;
        if (!OpenRecordsetDb(db, t, rs, sql, true, kRsReadOnly, params) || rs->Eof()) return 0;
        const Value v = rs->Fields(0).Value();
        // MIN and MAX over no rows still return one row, holding Null. The caller gets 0, the same
        // as for a real minimum or maximum of 0.
        if (v.isNullOrEmpty()) return 0;
        return vb::CLng(v);
    } catch (const VbError& e) {
        engineBox(e);
        return 0;
    }
}

bool AddField(Database* db, const QString& table, const QString& name, int type, int size)
{
    try {
        Database& d = require(db);
        const QString t = d.CheckedTableName(table);
        // An existing column gives false without a box, unlike an engine failure. The definition
        // is a temporary, which is enough here because the field pointer is only tested within
        // this statement.
        if (d.TableDefinition(t)->field(name)) return false;
        d.Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(bracket(t), bracket(name), typeName(type, size)));
        return true;
    } catch (const VbError& e) {
        return engineBox(e);
    }
}

bool DropField(Database* db, const QString& table, const QString& name)
{
    try {
        Database& d = require(db);
        const QString t = d.CheckedTableName(table);
        // The definition is kept for as long as the field pointer into it is used.
        const std::optional<TableDef> def = d.TableDefinition(t);
        const FieldInfo* f = def ? def->field(name) : nullptr;
        if (!f) return false;
        // Uses the spelling stored in the definition, not the caller's.
        d.Execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(bracket(t), bracket(f->name)));
        return true;
    } catch (const VbError& e) {
        return engineBox(e);
    }
}

// "-a; b" becomes ([a] DESC, [b]). A leading "+" is accepted and means the ascending default.
bool AddIndex(Database* db, const QString& table, const QString& indexName, const QString& fieldList)
{
    try {
        Database& d = require(db);
        const QString t = d.CheckedTableName(table);
        QStringList cols;
        for (QString part : fieldList.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts)) {
            part = part.trimmed();
            bool desc = false;
            if (part.startsWith(u'-') || part.startsWith(u'+')) {
                desc = part.startsWith(u'-');
                part = part.mid(1).trimmed();
            }
            cols << bracket(d.CheckedColumnName(t, part)) + (desc ? QStringLiteral(" DESC") : QString());
        }
        // bracket() does not escape a closing bracket, so an index name containing one would end
        // the quoted name early; it is refused here.
        if (cols.isEmpty() || indexName.isEmpty() || indexName.contains(u']'))
            throw DbError(kErrInvalidArgument, QStringLiteral("インデックスの定義が正しくありません。"));
        d.Execute(QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(bracket(indexName), bracket(t), cols.join(QStringLiteral(", "))));
        return true;
    } catch (const VbError& e) {
        return engineBox(e);
    }
}

// Shows no box, and a failure part way can leave out holding the indexes read so far, so use the
// list only when the result is true.
bool ListIndexes(Database* db, const QString& table, QList<IndexInfo>& out)
{
    out.clear();
    try {
        Database& d = require(db);
        const QString t = d.CheckedTableName(table);
        // "unique" is an SQL keyword, hence the brackets. SQLite reports the origin "pk" for an
        // index that backs a PRIMARY KEY; those made by CREATE INDEX or a UNIQUE constraint have
        // other origins.
        RecordsetPtr rs = d.OpenRecordset(
            QStringLiteral("SELECT name, [unique], origin FROM pragma_index_list(?)"), kRsReadOnly, {t});
        while (!rs->Eof()) {
            IndexInfo info;
            info.name = rs->Fields(0).Str();
            info.unique = rs->Fields(1).Lng() != 0;
            info.primary = rs->Fields(2).Str() == QLatin1String("pk");
            RecordsetPtr cols = d.OpenRecordset(QStringLiteral("SELECT name FROM pragma_index_info(?)"), kRsReadOnly, {info.name});
            while (!cols->Eof()) {
                info.fields << cols->Fields(0).StrOr();
                cols->MoveNext();
            }
            out << info;
            rs->MoveNext();
        }
        // an INTEGER PRIMARY KEY has no index of its own: list it as the primary key
        // (the definition is kept in a local: a loop over a temporary's member would read freed memory)
        const auto def = d.TableDefinition(t);
        if (def)
            for (const FieldInfo& f : def->fields)
                if (f.attributes & dbAutoIncrField) out.prepend(IndexInfo{QStringLiteral("PrimaryKey"), true, true, {f.name}});
        return true;
    } catch (const VbError&) {
        return false;
    }
}

bool DropIndex(Database* db, const QString& table, const QString& indexName)
{
    try {
        Database& d = require(db);
        const QString t = d.CheckedTableName(table);
        QList<IndexInfo> list;
        // Looking the name up through the table's own list keeps the drop to this table, since
        // SQLite's DROP INDEX names no table. Primary keys are passed over, so asking for one ends
        // in the "not found" error.
        ListIndexes(db, t, list);
        for (const IndexInfo& i : list)
            if (!i.primary && i.name.compare(indexName, Qt::CaseInsensitive) == 0) {
                d.Execute(QStringLiteral("DROP INDEX %1").arg(bracket(i.name)));
                return true;
            }
        throw DbError(kJetItemNotFound, QStringLiteral("インデックス '%1' が見つかりません。").arg(indexName));
    } catch (const VbError& e) {
        return engineBox(e);
    }
}

// Stops at the first failure and opens no transaction of its own, so earlier drops and creations
// stand unless the caller's transaction undoes them. To rebuild a table's own indexes, read the
// list with ListIndexes before calling, because dropAll removes them.
bool RebuildIndexes(const QList<IndexInfo>& indexes, Database* db, const QString& table, bool dropAll)
{
    if (dropAll) {
        QList<IndexInfo> existing;
        if (!ListIndexes(db, table, existing)) return false;
        // SQLite makes the sqlite_autoindex entries for UNIQUE and PRIMARY KEY constraints and
        // refuses to drop them, so they are left in place.
        for (const IndexInfo& i : existing)
            if (!i.primary && !i.name.startsWith(QLatin1String("sqlite_autoindex")) && !DropIndex(db, table, i.name))
                return false;
    }
    for (const IndexInfo& i : indexes)
        if (!i.primary && !AddIndex(db, table, i.name, i.fields.join(u';'))) return false;
    return true;
}

bool ChangeFieldType(Database* db, const QString& table, const QString& field, int newType, int size)
{
    try {
        Database& d = require(db);
        const QString t = d.CheckedTableName(table);
        const QString f = d.CheckedColumnName(t, field);
        // The old values wait under this name: a column "a" becomes "a___tmp___" until the copy is
        // done.
        const QString tmp = f + QStringLiteral("___tmp___");
        // Indexes over the column are dropped and made again over the new one.
        QList<IndexInfo> all, affected;
        ListIndexes(db, t, all);
        for (const IndexInfo& i : all)
            if (!i.primary && !i.name.startsWith(QLatin1String("sqlite_autoindex")) && i.fields.contains(f)) affected << i;
        // The index list is gathered before the transaction starts; all changes to the table lie
        // between here and commit. An exception on the way skips commit and goes to the error box.
        WorkspaceTransaction tx(d.Workspace());
        tx.require();
        // An index follows its column through a rename, and SQLite refuses to drop a column that
        // is indexed, so these must go before the old column can.
        for (const IndexInfo& i : affected) d.Execute(QStringLiteral("DROP INDEX %1").arg(bracket(i.name)));
        d.Execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(bracket(t), bracket(f), bracket(tmp)));
        d.Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(bracket(t), bracket(f), typeName(newType, size)));
        RecordsetPtr rs = d.OpenRecordset(bracket(t));
        while (!rs->Eof()) {
            rs->Edit();
            try {
                // The inner try keeps one unconvertible value from ending the whole change: the
                // row is still updated, and the loop goes on with the next.
                rs->Fields(f) = rs->Fields(tmp).Value();
            } catch (const VbError&) {
                // a value that does not fit the new type stays Null
            }
            rs->Update();
            rs->MoveNext();
        }
        // Closed before the drop, so that no open cursor is still reading the column being
        // removed.
        CloseRecordset(rs);
        d.Execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(bracket(t), bracket(tmp)));
        for (const IndexInfo& i : affected) {
            QStringList cols;
            for (const QString& c : i.fields) cols << bracket(c);
            // Built here rather than through AddIndex, which would show its own box and return
            // false instead of throwing, and makes no UNIQUE index.
            d.Execute(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                          .arg(i.unique ? QStringLiteral("UNIQUE ") : QString(), bracket(i.name), bracket(t),
                               cols.join(QStringLiteral(", "))));
        }
        tx.commit();
        return true;
    } catch (const VbError& e) {
        return engineBox(e);
    }
}

// An entry not among the file's own names is linked: kind 2 if it is a view, else kind 1. A view
// of the file itself has kind 0, so only skipViews leaves it out, while a linked view is left out
// by either skipHidden or skipViews.
bool ListTables(Database* db, QList<TableListEntry>& out, bool skipLinked, bool skipHidden, bool skipViews)
{
    out.clear();
    try {
        Database& d = require(db);
        const QFileInfo fi(d.Name());
        const QString modified = fi.lastModified().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        // Some file systems record no creation time; the modification time then stands in for it.
        // Both times belong to the file, so every entry carries the same pair.
        const QString created = fi.birthTime().isValid() ? fi.birthTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))
                                                        : modified;
        const QStringList own = d.TableNames(false) + d.ViewNames(false);
        const QSet<QString> ownSet(own.begin(), own.end());
        const QStringList views = d.ViewNames(true);
        const QSet<QString> viewSet(views.begin(), views.end());
        for (const QString& name : d.TableNames(true) + views) {
            TableListEntry e;
            e.name = name;
            const bool linked = !ownSet.contains(name);
            e.kind = !linked ? 0 : (viewSet.contains(name) ? 2 : 1);
            if (e.kind == 2 && skipHidden) continue;
            if (e.kind == 1 && skipLinked) continue;
            if (viewSet.contains(name) && skipViews) continue;
            e.lastUpdated = modified;
            e.created = created;
            out << e;
        }
        return true;
    } catch (const VbError&) {
        return false;
    }
}

// Call before opening databases that use the linked files: the paths are set on the workspace, and
// OpenInputDatabases does this ahead of its first open. AppConfig must already hold both paths.
void OpenLinkingWorkspace()
{
    OpenWorkspace(AppDb.DbWorkspace);
    AppDb.DbWorkspace->SetLinkedFile(DbRole::Master, AppConfig.MasterDbPath);
    AppDb.DbWorkspace->SetLinkedFile(DbRole::Catalog, AppConfig.MokurokuDbPath);
}

bool OpenInputDatabases()
{
    OpenLinkingWorkspace();
    // The results go into locals first, because joining the calls with && would skip the later
    // opens after a failure. When one fails, the handles that did open stay set until
    // CloseInputDatabaseHandles.
    const bool a = OpenDatabase(AppDb.DbWorkspace, AppConfig.InputDbPath, AppDb.InputDb);
    const bool b = OpenDatabase(AppDb.DbWorkspace, AppConfig.MasterDbPath, AppDb.MasterDb);
    const bool c = OpenDatabase(AppDb.DbWorkspace, AppConfig.MokurokuDbPath, AppDb.MokurokuDb);
    return a && b && c;
}

// Databases are closed before the workspace they were opened in. Cleared handles are skipped, so
// this also fits a start that only partly succeeded, or a second call.
void CloseInputDatabaseHandles()
{
    CloseDatabase(AppDb.InputDb);
    CloseDatabase(AppDb.MasterDb);
    CloseDatabase(AppDb.MokurokuDb);
    CloseDatabase(AppDb.SyukeiDb);
    CloseDatabase(AppDb.OutputDb);
    CloseWorkspace(AppDb.DbWorkspace);
}

}  // namespace fendle
