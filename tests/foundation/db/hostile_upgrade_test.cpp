// A database file of an earlier data folder may hold what this program never
// shipped: triggers on the tables the upgrade writes, views, names made to
// break a statement. Started with this program, the sample survey's files
// made earlier (their mark gone, a shipped settings row missing and another
// changed) are brought up without running any of it: every table of every
// file holds, row for row, what it held before, but the settings rows the
// upgrade puts back as shipped; what the upgrade refused is said in its one
// box, and a file it refused is left as it was.

#include "foundation/DatabaseSet.h"
#include "foundation/Settings.h"
#include "support/RawSql.h"
#include "support/SampleSurvey.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"

#include <QCryptographicHash>
#include <QMap>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace fendle;
using namespace fendle::test;

// Named, not anonymous: the folder's tests are built together in one unit.
namespace hostile_upgrade_test {

// Every table of a file (but the upgrade's mark and SQLite's own): its row
// count and a digest of its rows, in any order. Read with the schema's
// parse errors passed over, so a file whose schema is refused is counted too.
QMap<QString, QString> TablesOf(const QString& path)
{
    QMap<QString, QString> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {{QStringLiteral("<error>"), QStringLiteral("cannot open ") + path}};
    }
    sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
    QStringList names;
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite^_%' ESCAPE '^' AND name <> '_fendle_shipped'", -1,
                           &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    for (const QString& name : names) {
        QString quoted = name;
        quoted.replace(u'"', QStringLiteral("\"\""));
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, ("SELECT * FROM \"" + quoted + "\"").toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            out.insert(name, QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db)));
            continue;
        }
        QStringList rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList cells;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const unsigned char* t = sqlite3_column_text(st, c);
                cells << (t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QStringLiteral("<Null>"));
            }
            rows << cells.join(QChar(0x1f));
        }
        sqlite3_finalize(st);
        rows.sort();
        out.insert(name, QStringLiteral("%1 rows, %2").arg(rows.size()).arg(QString::fromLatin1(
                                                                 QCryptographicHash::hash(rows.join(QChar(0x1e)).toUtf8(), QCryptographicHash::Sha1).toHex())));
    }
    sqlite3_close(db);
    return out;
}

// The tables whose counts or rows differ, each with both.
QStringList Differing(const QMap<QString, QString>& expected, const QMap<QString, QString>& got)
{
    QStringList out;
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (got.value(it.key(), QStringLiteral("<gone>")) != it.value()) out << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" -> ") + got.value(it.key(), QStringLiteral("<gone>"));
    for (auto it = got.begin(); it != got.end(); ++it)
        if (!expected.contains(it.key())) out << it.key() + QStringLiteral(": new");
    return out;
}

QString TriggerSql(const QString& path, const QString& name)
{
    const QStringList rows = RawFileRows(path, QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'trigger' AND name = '%1'").arg(name));
    return rows.value(0);
}

// Made earlier: the files' marks gone, a shipped settings row of the input
// and of the master file missing, another changed.
const char* const kEarlierInput = R"(DELETE FROM "_fendle_shipped";
DELETE FROM "集計設定" WHERE "分類" = 0 AND "TableNo" = 1;
UPDATE "集計設定" SET "タイトル" = '古い題' WHERE "分類" = 0 AND "TableNo" = 2;)";
const char* const kEarlierMaster = R"(DELETE FROM "_fendle_shipped";
DELETE FROM "テーブル名称マスタ" WHERE "テーブル番号" = (SELECT max("テーブル番号") FROM "テーブル名称マスタ");
UPDATE "テーブル名称マスタ" SET "対応データ名" = '古い名' WHERE "テーブル番号" = 1001;)";
const QStringList kRestored = {QStringLiteral("Input.mdb/集計設定"), QStringLiteral("Master.mdb/テーブル名称マスタ")};

TEST(HostileUpgrade, AnEarlierFilesOwnTriggersViewsAndNamesRunNothingAndLoseNoRow)
{
    struct Case {
        const char* name;
        const char* input;   // what the input file holds besides (SQL on a raw connection)
        const char* master;  // and the master file
        QStringList refused;  // what the box says could not be done ("" : no box)
        bool inputLeft;       // the input file refused whole: left as it was
    };
    const Case cases[] = {
        {"a trigger on a shipped settings table of the input file, on the rows added and written",
         R"(CREATE TRIGGER "TR_外_追加" AFTER INSERT ON "集計設定" BEGIN DELETE FROM "T_調査基本情報"; END;
            CREATE TRIGGER "TR_外_更新" AFTER UPDATE ON "集計設定" BEGIN DELETE FROM "T_魚類調査結果"; DELETE FROM "T_魚類調査地区"; END;)",
         "", {}, false},
        {"a trigger on a shipped settings table of the master file, on the site's code masters",
         "",
         R"(CREATE TRIGGER "TR_外_名称" AFTER UPDATE ON "テーブル名称マスタ" BEGIN DELETE FROM "河川マスタ"; END;
            CREATE TRIGGER "TR_外_名称追加" AFTER INSERT ON "テーブル名称マスタ" BEGIN DELETE FROM "事務所マスタ"; END;)",
         {}, false},
        {"a trigger on the upgrade's mark",
         R"(CREATE TRIGGER "TR_外_印" AFTER INSERT ON "_fendle_shipped" BEGIN DELETE FROM "T_調査基本情報"; END;)",
         R"(CREATE TRIGGER "TR_外_印" BEFORE INSERT ON "_fendle_shipped" BEGIN DELETE FROM "水系マスタ"; END;)", {}, false},
        {"triggers on survey tables, one under a shipped trigger's name",
         R"(CREATE TRIGGER "TR_外_調査" AFTER UPDATE ON "T_調査基本情報" BEGIN DELETE FROM "T_魚類調査結果"; END;
            DROP TRIGGER "TR_魚類調査結果_入力順1";
            CREATE TRIGGER "TR_魚類調査結果_入力順1" AFTER INSERT ON "T_魚類調査結果" BEGIN DELETE FROM "T_調査基本情報"; END;)",
         "", {}, false},
        {"a view over another file, which no file's schema may hold",
         R"(PRAGMA writable_schema=ON;
            INSERT INTO sqlite_schema VALUES ('view', 'V_外', 'V_外', 0, 'CREATE VIEW "V_外" AS SELECT * FROM s1."河川マスタ"');)",
         "", {QStringLiteral("入力DB（%1）を今の定義に合わせられません：データベースが壊れています。(malformed database schema (V_外) - view \"V_外\" cannot reference objects in database s1)")},
         true},
        {"a view of the input file over the master file's table, and one in place of a shipped settings table with a trigger for its writes",
         R"(CREATE VIEW "V_外_河川" AS SELECT * FROM "河川マスタ";
            DROP TABLE "インポート未掲載設定";
            CREATE VIEW "インポート未掲載設定" AS SELECT 1 AS "a";
            CREATE TRIGGER "TR_外_代わり" INSTEAD OF INSERT ON "インポート未掲載設定" BEGIN DELETE FROM "T_調査基本情報"; END;)",
         "", {QStringLiteral("入力DB：テーブル インポート未掲載設定 を作成できません（")}, false},
        {"tables and columns named to break a statement",
         R"(CREATE TABLE "x""; DELETE FROM T_調査基本情報; --" ("a""]); DROP TABLE T_調査基本情報; --" TEXT, "[b]" INTEGER);
            INSERT INTO "x""; DELETE FROM T_調査基本情報; --" VALUES ('v', 1);
            CREATE TABLE "集計設定""; DROP TABLE ""T_調査基本情報""; --" ("分類" SMALLINT, "TableNo" INTEGER);
            INSERT INTO "集計設定""; DROP TABLE ""T_調査基本情報""; --" VALUES (0, 1);
            ALTER TABLE "T_調査基本情報" ADD COLUMN "y'); DELETE FROM ""T_調査基本情報""; --" TEXT DEFAULT 'z';)",
         R"(CREATE TABLE "]; DELETE FROM 河川マスタ; [" ("]" TEXT);
            INSERT INTO "]; DELETE FROM 河川マスタ; [" VALUES ('w');)",
         {}, false},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleDatabases db(SampleEdition::River, false);
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        const QString input = db.path(DbRole::Input), master = db.path(DbRole::Master);
        const auto all = [&] {
            QMap<QString, QString> tables;
            for (DbRole role : DatabaseRoles())
                for (const auto& [name, rows] : TablesOf(db.path(role)).asKeyValueRange())
                    tables.insert(DatabaseFileName(role) + u'/' + name, rows);
            return tables;
        };
        const QMap<QString, QString> shipped = all();
        const QString shippedTrigger = TriggerSql(input, QStringLiteral("TR_魚類調査結果_入力順1"));
        ASSERT_FALSE(shippedTrigger.isEmpty());
        RawFileSql(input, QString::fromUtf8(kEarlierInput));
        RawFileSql(master, QString::fromUtf8(kEarlierMaster));
        if (*c.input) RawFileSql(input, QString::fromUtf8(c.input));
        if (*c.master) RawFileSql(master, QString::fromUtf8(c.master));
        const QMap<QString, QString> before = all();
        for (const QString& t : kRestored) ASSERT_NE(before.value(t), shipped.value(t)) << t.toStdString() << " was not made earlier";

        ScriptedMessages boxes;
        UpgradeDatabasesAtStart();

        // Row for row as before, but the settings rows put back as shipped
        // (none of them where the file was refused).
        QMap<QString, QString> expected = before;
        for (const QString& t : kRestored)
            if (!(c.inputLeft && t.startsWith(QStringLiteral("Input.mdb/")))) expected.insert(t, shipped.value(t));
        EXPECT_EQ(Differing(expected, all()).join(u'\n').toStdString(), "");
        if (c.refused.isEmpty()) {
            EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        } else {
            ASSERT_EQ(boxes.count(), 1);
            const QString text = boxes.last().text;
            EXPECT_TRUE(text.startsWith(QStringLiteral("データベースの次の定義を今のプログラムに合わせられませんでした。"))) << text.toStdString();
            for (const QString& line : c.refused) EXPECT_TRUE(text.contains(line.contains(u'%') ? line.arg(input) : line)) << text.toStdString();
        }
        // The shipped triggers as shipped, where the file was brought up.
        if (!c.inputLeft) EXPECT_EQ(TriggerSql(input, QStringLiteral("TR_魚類調査結果_入力順1")), shippedTrigger);
        ++run;
    }
    EXPECT_EQ(run, static_cast<int>(std::size(cases)));
}

// The upgrade's connection fires no trigger, the shipped ones included:
// every shipped trigger is on a table whose rows the upgrade never writes
// (neither a settings table nor the upgrade's own), so none is missed.
TEST(ShippedSettings, NoShippedTriggerIsOnATableTheUpgradeWrites)
{
    const QString data = FindDataFolder();
    ASSERT_FALSE(data.isEmpty());
    TempFolder files;
    int triggers = 0;
    for (DbRole role : DatabaseRoles()) {
        SCOPED_TRACE(DbRoleName(role).toStdString());
        const QString path = files.file(DatabaseFileName(role));
        QString error;
        ASSERT_TRUE(BuildDatabaseFile(path, role, data, &error)) << error.toStdString();
        const QStringList settings = ShippedSettingsTables(role);
        for (const QString& row : RawFileRows(path, QStringLiteral("SELECT name || '|' || tbl_name FROM sqlite_schema WHERE type = 'trigger'"))) {
            ++triggers;
            const QString table = row.section(u'|', 1);
            EXPECT_FALSE(settings.contains(table, Qt::CaseInsensitive)) << row.toStdString();
            EXPECT_FALSE(table.startsWith(QStringLiteral("_fendle"))) << row.toStdString();
        }
    }
    EXPECT_GT(triggers, 0);
}

}  // namespace hostile_upgrade_test
