#include "foundation/DbAccess.h"

#include "foundation/Settings.h"
#include "platform/ui/MessageService.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace fendle {

ProgramDatabases AppDb;

namespace {

std::function<void(int)> g_openHook;

const QString kCrLf = QStringLiteral("\r\n");
QString errorTitle() { return QStringLiteral("エラーメッセージ"); }
QString numbered(const ErrInfo& e) { return e.description + u'[' + QString::number(e.number) + u']'; }
QString programTitle()
{
    const QString t = QCoreApplication::applicationName();
    return t.isEmpty() ? QStringLiteral("Fendle") : t;
}

}  // namespace

void OpenWorkspace(WorkspacePtr& ws)
{
    if (!ws) ws = std::make_shared<DbWorkspace>();
}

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
    db.reset();
    QString message;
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

bool OpenRecordsetDb(Database* db, const QString& tableName, RecordsetPtr& rs, const QString& sql, bool askRetry,
                     int mode, const SqlParams& params)
{
    rs.reset();
    int failures = 0;
    int attempt = 0;
    for (;;) {
        ErrInfo err;
        if (g_openHook) g_openHook(++attempt);
        try {
            if (!db) throw DbError(kJetObjectClosed, QStringLiteral("オブジェクトが無効か、既に設定されていません。"));
            RecordsetPtr opened = db->OpenRecordset(sql, mode, params);
            if (!opened || !opened->IsOpen())
                throw DbError(kJetObjectClosed, QStringLiteral("レコードセットを開けませんでした。"));
            rs = std::move(opened);
            return true;
        } catch (const VbError& e) {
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
        QString sql = QStringLiteral("DELETE * FROM [") + name + u']';
        if (!condition.isEmpty()) sql += QStringLiteral(" WHERE ") + condition;
        db->Execute(sql, params);
        return true;
    } catch (const VbError& e) {
        MsgBox(numbered(e.info()), vbCritical, programTitle());
        return false;
    }
}

long GetRecordCount(Recordset* rs)
{
    if (!rs || !rs->IsOpen() || rs->Eof()) return 0;
    try {
        rs->MoveLast();
        const long n = rs->RecordCount();
        rs->MoveFirst();
        return n;
    } catch (const VbError&) {
        return 0;
    }
}

bool IsAutoNumberField(const FieldInfo& f) { return (f.attributes & dbAutoIncrField) != 0; }
bool IsAutoNumberField(const Field& f) { return (f.Attributes() & dbAutoIncrField) != 0; }

namespace {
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

bool TableExists(Database* db, const QString& name)
{
    if (!db || name.isEmpty()) return false;
    try {
        return db->TableExists(name);
    } catch (const VbError&) {
        return false;
    }
}

bool CompactDb(const QString& path, const QString& tempPath, bool showError)
{
    ErrInfo err;
    if (CompactDatabaseFile(path, tempPath, &err)) return true;
    if (showError) MsgBox(numbered(err), vbCritical, errorTitle());
    return false;
}

bool OpenInputDatabases()
{
    OpenWorkspace(AppDb.DbWorkspace);
    AppDb.DbWorkspace->SetLinkedFile(DbRole::Master, AppConfig.MasterDbPath);
    AppDb.DbWorkspace->SetLinkedFile(DbRole::Catalog, AppConfig.MokurokuDbPath);
    const bool a = OpenDatabase(AppDb.DbWorkspace, AppConfig.InputDbPath, AppDb.InputDb);
    const bool b = OpenDatabase(AppDb.DbWorkspace, AppConfig.MasterDbPath, AppDb.MasterDb);
    const bool c = OpenDatabase(AppDb.DbWorkspace, AppConfig.MokurokuDbPath, AppDb.MokurokuDb);
    return a && b && c;
}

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
