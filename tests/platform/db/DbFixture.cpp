/*
 * Builds database files for the tests with SQLite's C API, opens them through the database layer
 * and turns recordsets into comparable text. MakeDbFile stamps a file with its role and runs a
 * script in it, throwing when either fails. SmallSet writes an input and a master file this way
 * before it opens both on one workspace, and its destructor closes them again. RowsText consumes a
 * recordset from its current row to the end.
 */
#include "DbFixture.h"

#include "platform/db/DbText.h"
#include "platform/text/Vb.h"

#include <sqlite3.h>
#include <stdexcept>

namespace fendle::test {

void MakeDbFile(const QString& path, DbRole role, const QString& script)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot create test database");
    // Must come before the script, so that its statements can use what the layer registers on a
    // connection.
    dbtext::RegisterFunctions(db);
    const QString all = QStringLiteral("PRAGMA application_id=%1;").arg(DbRoleApplicationId(role)) + script;
    char* err = nullptr;
    if (sqlite3_exec(db, all.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        // The message is copied before SQLite's buffer is freed, and the connection is closed
        // before the throw, which would otherwise leave it open.
        const std::string msg = err ? err : "?";
        sqlite3_free(err);
        sqlite3_close(db);
        throw std::runtime_error("test database script failed: " + msg);
    }
    sqlite3_close(db);
}

SmallSet::SmallSet()
{
    inputPath = tmp.file(QStringLiteral("Input.mdb"));
    masterPath = tmp.file(QStringLiteral("Master.mdb"));
    MakeDbFile(inputPath, DbRole::Input, QStringLiteral(R"(
CREATE TABLE T_魚 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 業務コード INTEGER NOT NULL, 名前 TEXT(50) COLLATE NOCASE,
                  数 INTEGER, 確認 YESNO, 入力順1 SMALLINT, 備考 TEXT(20) COLLATE NOCASE, 更新日 DATETIME);
CREATE INDEX IX_魚_名前 ON T_魚 (名前);
INSERT INTO T_魚 (業務コード, 名前, 数, 確認, 入力順1, 備考, 更新日) VALUES
  (1, 'アユ', 3, -1, 1, 'R2016_1', '2016-03-31 00:00:00'),
  (1, 'ウグイ', 5, 0, 2, 'b', '2016-04-01 00:00:00'),
  (2, 'オイカワ', NULL, -1, 3, 'abc', NULL),
  (1, 'ａｂｃ', 7, 0, 4, NULL, NULL),
  (2, 'コイ', 1, 0, 5, 'x*y', NULL);
CREATE TABLE T_区 (業務コード INTEGER, 区名 TEXT(20) COLLATE NOCASE);
INSERT INTO T_区 VALUES (1, '上流'), (2, '下流'), (3, '支川');
CREATE TABLE T_キー (コード INTEGER NOT NULL UNIQUE, 名 TEXT(10) COLLATE NOCASE);
INSERT INTO T_キー VALUES (1, 'a');
CREATE TABLE _fendle_linked_views (name TEXT PRIMARY KEY, definition TEXT NOT NULL);
INSERT INTO _fendle_linked_views VALUES ('Q_魚分野',
  'SELECT T_魚.名前, M_分野.分野名 FROM T_魚 INNER JOIN M_分野 ON T_魚.業務コード = M_分野.分野コード');
CREATE VIEW Q_一の魚 AS SELECT 名前 FROM T_魚 WHERE 業務コード = 1;
)"));
    // T_区 stands in both files with different rows: codes 1 to 3 in the input, 9 with マスタ側 here. A
    // result therefore shows which file's table a statement read.
    MakeDbFile(masterPath, DbRole::Master, QStringLiteral(R"(
CREATE TABLE M_分野 (分野コード INTEGER, 分野名 TEXT(20) COLLATE NOCASE);
INSERT INTO M_分野 VALUES (1, '魚類'), (2, '底生動物');
CREATE TABLE T_区 (業務コード INTEGER, 区名 TEXT(20) COLLATE NOCASE);
INSERT INTO T_区 VALUES (9, 'マスタ側');
)"));
    ws = std::make_shared<DbWorkspace>();
    input = ws->OpenDatabase(inputPath);
    master = ws->OpenDatabase(masterPath);
}

SmallSet::~SmallSet()
{
    // The databases are closed before the workspace they were opened on.
    if (input) input->Close();
    if (master) master->Close();
    if (ws) ws->Close();
}

// An empty recordset gives an empty string, just as a single row with one empty text does.
QString RowsText(Recordset& rs)
{
    QStringList rows;
    while (!rs.Eof()) {
        QStringList cells;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const Value v = rs.Fields(i).Value();
            cells << (v.isNull() ? QStringLiteral("<Null>") : vb::CStr(v));
        }
        rows << cells.join(u'|');
        rs.MoveNext();
    }
    return rows.join(u';');
}

}  // namespace fendle::test
