// A database file may come from elsewhere (an earlier data folder, a survey
// data file set): the layer's connection runs none of its schema's unsafe
// code and lets no statement write its schema directly, while the
// functions the layer registers stay usable in the file's views.

#include "DbFixture.h"

#include "platform/db/Db.h"
#include "platform/db/DbOpen.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace fendle;
using namespace fendle::test;

namespace {

// Whether SQLite's own function name (of nargs arguments) is marked neither
// innocuous nor direct-only: a file's view may call it only while the
// connection trusts the file's schema.
bool EngineFunctionIsNormal(const char* name, int nargs)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT flags FROM pragma_function_list WHERE builtin AND name = ?1 AND narg = ?2", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, name, -1, SQLITE_STATIC);
    sqlite3_bind_int(st, 2, nargs);
    const bool found = sqlite3_step(st) == SQLITE_ROW;
    const int flags = found ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return found && (flags & (SQLITE_INNOCUOUS | SQLITE_DIRECTONLY)) == 0;
}

}  // namespace

TEST(DefensiveOpen, AFilesViewsCallOnlyFunctionsMarkedInnocuous)
{
    // json_valid() is one of SQLite's own functions marked neither way in
    // this version; should that change, this case needs another.
    ASSERT_TRUE(EngineFunctionIsNormal("json_valid", 1)) << "json_valid() is no longer a function a file's schema may not call";
    TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("Input.mdb"));
    MakeDbFile(path, DbRole::Input, QStringLiteral(R"(
CREATE TABLE T_行 (ID INTEGER PRIMARY KEY, 名前 TEXT(20));
INSERT INTO T_行 VALUES (1, 'アユ');
CREATE VIEW V_危険 AS SELECT json_valid(名前) AS 値 FROM T_行;
CREATE VIEW V_登録 AS SELECT jet_nz(NULL, 'なし') AS 値, jet_cat(名前, '川') AS 名 FROM T_行 WHERE 名前 LIKE 'ア*';
)"));
    // Read where the file's schema is trusted, the unsafe view runs.
    {
        sqlite3* plain = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &plain), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(plain, "SELECT * FROM V_危険", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(plain);
        sqlite3_close(plain);
    }
    DbWorkspace ws;
    const std::shared_ptr<Database> db = ws.OpenDatabase(path);
    // The file's view calling a function the file may not: refused, naming it.
    try {
        auto rs = db->OpenRecordset(QStringLiteral("SELECT 値 FROM V_危険"), kRsReadOnly);
        ADD_FAILURE() << "the view ran json_valid()";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.info().description.contains(QStringLiteral("unsafe use of json_valid()"))) << e.info().description.toStdString();
    }
    // The layer's own functions, and its Like, in a view of the file.
    {
        auto rs = db->OpenRecordset(QStringLiteral("SELECT 値, 名 FROM V_登録"), kRsReadOnly);
        EXPECT_EQ(RowsText(*rs), QStringLiteral("なし|アユ川"));
    }
    ws.Close();
}

// Every connection on a database file is opened by db::OpenConnection: no
// statement on it writes the schema table, even with the switch that allows
// it (the layer's adapter takes no PRAGMA at all; the building, upgrading
// and compacting of the set run their own statements on such connections).
TEST(DefensiveOpen, NoStatementOnAConnectionWritesTheSchemaTable)
{
    TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("Input.mdb"));
    MakeDbFile(path, DbRole::Input, QStringLiteral("CREATE TABLE T_行 (ID INTEGER PRIMARY KEY);"));
    sqlite3* db = nullptr;
    ASSERT_EQ(db::OpenConnection(path, SQLITE_OPEN_READWRITE, &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr), SQLITE_OK);
    const int rc = sqlite3_exec(db, "UPDATE sqlite_schema SET sql = 'CREATE TABLE T_行 (ID INTEGER PRIMARY KEY, 偽 TEXT)' WHERE name = 'T_行'",
                                nullptr, nullptr, nullptr);
    EXPECT_NE(rc, SQLITE_OK);
    EXPECT_TRUE(QString::fromUtf8(sqlite3_errmsg(db)).contains(QStringLiteral("may not be modified"))) << sqlite3_errmsg(db);
    sqlite3_close(db);
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &plain), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(plain, "SELECT sql FROM sqlite_schema WHERE name = 'T_行'", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), QStringLiteral("CREATE TABLE T_行 (ID INTEGER PRIMARY KEY)"));
    sqlite3_finalize(st);
    sqlite3_close(plain);
}

// The defensive settings are the opening's own, so that no caller must
// remember them: no source of the programs or their tools opens a
// connection but db::OpenConnection (a file attached later shares its
// connection's settings). The benchmarks' raw references open SQLite
// directly on purpose and are not looked at.
TEST(DefensiveOpen, NoSourceOpensAConnectionButTheOneOpening)
{
    const QRegularExpression open(QStringLiteral("\\bsqlite3_open(_v2|16)?\\s*\\("));
    const QString root = QStringLiteral(FENDLE_SOURCE_DIR "/");
    const QString opening = QStringLiteral("src/platform/db/DbOpen.cpp");
    QStringList found;
    int files = 0, inOpening = 0;
    for (const char* folder : {"src", "tools"}) {
        QDirIterator it(root + QString::fromLatin1(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(root.size());
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            ++files;
            const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString code = lines[i].section(QStringLiteral("//"), 0, 0);
                if (!code.contains(open)) continue;
                if (relative == opening) ++inOpening;
                else found << QStringLiteral("%1:%2: %3").arg(relative).arg(i + 1).arg(lines[i].trimmed());
            }
        }
    }
    EXPECT_EQ(found.join(u'\n').toStdString(), "");
    EXPECT_EQ(inOpening, 1) << "db::OpenConnection no longer opens with sqlite3_open_v2";
    EXPECT_GT(files, 500);
}
