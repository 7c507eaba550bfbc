// The schema builder folds "ALTER TABLE … ADD COLUMN" into the table's CREATE
// TABLE. These tests check that a file built that way has exactly the tables,
// columns, indexes and views a statement-by-statement run of the same scripts
// gives, for every shipped schema, and the folding rules on small scripts.

#include "foundation/DatabaseSet.h"
#include "platform/db/DbText.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace fendle {
namespace {

// One connection to one file. The tests use it both to run a script and to read back what the file
// then holds, so the plain and the folded build are read in the same way.
class Db {
public:
    explicit Db(const QString& path)
    {
        // Functions added to SQLite belong to the connection and not to the file, so each Db
        // registers them here, before its first script runs.
        sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        dbtext::RegisterFunctions(db_);
    }
    ~Db() { sqlite3_close_v2(db_); }
    // Runs a script statement by statement; "" or the first error.
    QString exec(const QString& sql)
    {
        char* err = nullptr;
        // sqlite3_exec stops at the first statement that fails; those before it stay done unless
        // the script opened a transaction.
        if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err) == SQLITE_OK) return QString();
        // The message is copied before SQLite's buffer is freed. The fallback text keeps a failure
        // without a message from coming back as "", which callers take for success.
        const QString e = QString::fromUtf8(err ? err : "error");
        sqlite3_free(err);
        return e;
    }
    // Gives each row as one string, its cells joined by "|", with NULL as "<null>" so that it
    // differs from an empty text. A statement that can't be prepared gives one row holding the
    // error, which then shows up in the caller's comparison.
    QStringList rows(const QString& sql)
    {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            return {QStringLiteral("prepare failed: ") + QString::fromUtf8(sqlite3_errmsg(db_))};
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList cells;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* t = sqlite3_column_text(st, c);
                cells << (t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QStringLiteral("<null>"));
            }
            out << cells.join(u'|');
        }
        sqlite3_finalize(st);
        return out;
    }
    // Everything a program sees of the schema, without the CREATE texts of tables.
    QStringList shape()
    {
        // Table texts are left out because a folded CREATE TABLE and one extended by ALTER may be
        // written differently and still mean the same. Tables and indexes show "<null>" here and
        // are compared in detail below; views and triggers must match by text. The order by type
        // and name keeps creation order out of the comparison.
        QStringList out = rows(QStringLiteral("SELECT type, name, tbl_name, CASE WHEN type IN ('view','trigger') THEN sql END "
                                              "FROM sqlite_schema ORDER BY type, name"));
        for (const QString& t : rows(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"))) {
            // cid is the column's position, so a column folded into the wrong place is a
            // difference even when its name and type are right. Quotes in the name are doubled
            // because it stands inside a SQL string literal.
            for (const QString& c : rows(QStringLiteral("SELECT cid, name, type, \"notnull\", dflt_value, pk, hidden FROM "
                                                        "pragma_table_xinfo('%1')").arg(QString(t).replace(u'\'', QStringLiteral("''")))))
                out << t + QStringLiteral(" col ") + c;
            for (const QString& ix : rows(QStringLiteral("SELECT name, \"unique\", origin, partial FROM pragma_index_list('%1') ORDER BY name")
                                              .arg(QString(t).replace(u'\'', QStringLiteral("''"))))) {
                out << t + QStringLiteral(" index ") + ix;
                const QString ixName = ix.section(u'|', 0, 0).replace(u'\'', QStringLiteral("''"));
                for (const QString& k : rows(QStringLiteral("SELECT seqno, name, \"desc\", coll, key FROM pragma_index_xinfo('%1')").arg(ixName)))
                    out << ixName + QStringLiteral(" key ") + k;
            }
        }
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

QString readText(const QString& path)
{
    QFile f(path);
    // An unreadable file and an empty one both give an empty string; the test checks the joined
    // script for that.
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// The shipped schema of a role as the builder joins it: <db>.sql then <db>.d/*.sql.
QString shippedScript(const QString& name)
{
    const QString root = QStringLiteral(FENDLE_DATA_DIR "/schema/");
    QString script = readText(root + name + QStringLiteral(".sql"));
    const QDir pieces(root + name + QStringLiteral(".d"));
    // Name order decides the order in which the pieces' statements run. The newline keeps a "--"
    // comment at the end of one piece from swallowing the start of the next. Without a ".d" folder
    // the list is empty and the main file stands alone.
    for (const QString& f : pieces.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        script += u'\n' + readText(pieces.filePath(f));
    return script;
}

TEST(SchemaFold, EveryShippedSchemaBuildsTheSameTablesColumnsIndexesAndViews)
{
    test::TempFolder tmp;
    for (const QString& name : {QStringLiteral("input"), QStringLiteral("output"), QStringLiteral("aggregation"),
                                QStringLiteral("master"), QStringLiteral("catalog")}) {
        SCOPED_TRACE(name.toStdString());
        const QString script = shippedScript(name);
        ASSERT_FALSE(script.isEmpty());
        Db plain(tmp.file(name + QStringLiteral("-plain.db")));
        Db folded(tmp.file(name + QStringLiteral("-folded.db")));
        // The newline and semicolon before COMMIT end a last statement that has no semicolon, or
        // that is followed by a line comment. The scripts must not open a transaction themselves,
        // as SQLite refuses a BEGIN within another.
        ASSERT_EQ(plain.exec(QStringLiteral("BEGIN;") + script + QStringLiteral("\n;COMMIT;")).toStdString(), "");
        const QString foldedScript = FoldAddColumns(script);
        ASSERT_EQ(folded.exec(QStringLiteral("BEGIN;") + foldedScript + QStringLiteral("\n;COMMIT;")).toStdString(), "");
        const QStringList a = plain.shape();
        const QStringList b = folded.shape();
        // Two nearly empty shapes would also be equal, so the comparison counts only if there is
        // something to compare.
        ASSERT_GT(a.size(), 10);
        EXPECT_EQ(a, b);
        // The input schema is where the column additions are (several hundred, fewer as
        // tables get their columns in place): none of them may stay an ALTER.
        if (name == QLatin1String("input")) {
            // Makes sure that there was plenty to fold; without additions the next check would
            // pass for nothing.
            EXPECT_GT(script.count(QStringLiteral("ADD COLUMN")), 500);
            EXPECT_EQ(foldedScript.count(QStringLiteral("ALTER TABLE")), 0);
        }
    }
}

struct FoldCase {
    const char* what;
    const char* script;
    const char* expectShape;  // the columns of table t after the run, "name:type" joined by ","
    // Counts every "ALTER TABLE" in the folded text, not just additions: the rename case expects
    // 2, the RENAME itself and the ADD COLUMN after it.
    int altersLeft;
};

TEST(SchemaFold, SmallScripts)
{
    // SQLite takes column definitions only before table constraints, so in the third case c must
    // land after b and ahead of PRIMARY KEY.
    const FoldCase cases[] = {
        {"plain", "CREATE TABLE t (a INTEGER);\nALTER TABLE t ADD COLUMN b TEXT(20);", "a:INTEGER,b:TEXT(20)", 0},
        {"without the word COLUMN, quoted names and a comment after the definition",
         "CREATE TABLE \"t\" (\"a\" INTEGER);\n-- note; with a semicolon\nALTER TABLE \"T\" ADD \"b c\" REAL -- trailing\n;",
         "a:INTEGER,b c:REAL", 0},
        {"before a table constraint", "CREATE TABLE t (a INTEGER, b TEXT, PRIMARY KEY (a), UNIQUE (b));\nALTER TABLE t ADD COLUMN c INTEGER DEFAULT 0;",
         "a:INTEGER,b:TEXT,c:INTEGER", 0},
        {"a default holding a parenthesis and a comma", "CREATE TABLE t (a INTEGER);\nALTER TABLE t ADD COLUMN d TEXT DEFAULT ('x,)');",
         "a:INTEGER,d:TEXT", 0},
        {"a table of another script stays an ALTER", "ALTER TABLE t ADD COLUMN b INTEGER;", "a:INTEGER,b:INTEGER", 1},
        {"dropped and made again: the new table gets the column",
         "CREATE TABLE t (x INTEGER);\nDROP TABLE t;\nCREATE TABLE IF NOT EXISTS t (a INTEGER);\nALTER TABLE t ADD COLUMN b INTEGER;",
         "a:INTEGER,b:INTEGER", 0},
        {"after a rename the additions run as written",
         "CREATE TABLE u (a INTEGER);\nALTER TABLE u RENAME TO t;\nALTER TABLE t ADD COLUMN b INTEGER;", "a:INTEGER,b:INTEGER", 2},
        {"a trigger with semicolons inside stays whole",
         "CREATE TABLE t (a INTEGER);\nCREATE TRIGGER tr AFTER INSERT ON t BEGIN UPDATE t SET a = 1; UPDATE t SET a = 2; END;\n"
         "ALTER TABLE t ADD COLUMN b INTEGER;",
         "a:INTEGER,b:INTEGER", 0},
        {"order kept over several additions",
         "CREATE TABLE t (a INTEGER, CONSTRAINT pk PRIMARY KEY (a));\nALTER TABLE t ADD COLUMN c INTEGER;\nALTER TABLE t ADD COLUMN b INTEGER;",
         "a:INTEGER,c:INTEGER,b:INTEGER", 0},
    };
    for (const FoldCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder tmp;
        Db db(tmp.file(QStringLiteral("t.db")));
        // Chosen by the start of the case's description, so the two texts must change together.
        // The table is made outside the script, where folding can't see it.
        if (QString::fromUtf8(c.what).startsWith(QLatin1String("a table of another"))) {
            ASSERT_EQ(db.exec(QStringLiteral("CREATE TABLE t (a INTEGER);")).toStdString(), "");
        }
        const QString folded = FoldAddColumns(QString::fromUtf8(c.script));
        EXPECT_EQ(folded.count(QStringLiteral("ALTER TABLE")), c.altersLeft) << folded.toStdString();
        ASSERT_EQ(db.exec(folded).toStdString(), "") << folded.toStdString();
        // Rows come in column order, so the joined text checks order too: "a, c, b" in the last
        // case, as the additions were written.
        const QStringList cols = db.rows(QStringLiteral("SELECT name || ':' || type FROM pragma_table_info('t')"));
        EXPECT_EQ(cols.join(u',').toStdString(), c.expectShape);
    }
}

}  // namespace
}  // namespace fendle
