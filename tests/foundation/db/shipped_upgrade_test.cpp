// A database file built from an earlier data folder is brought up to the
// shipped part of the present one: the tables and columns it lacks, the
// indexes, views and saved queries over several files made anew, the shipped
// rows of its settings tables written by their key; the site's rows (rows of
// other keys, the code masters, the work tables) stay as they are, what
// cannot be done is told, and a file at the version is left alone.

#include "foundation/DatabaseSet.h"
#include "foundation/Settings.h"
#include "support/RawSql.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::test;

// Named, not anonymous: the folder's tests are built together in one unit.
namespace shipped_upgrade_test {

// A data folder of the master and aggregation files of one version.
struct DataVersion {
    const char* masterSchema;
    const char* settingsRows;  // 集計マスタ設定.csv
    const char* riverRows;     // 河川マスタ.csv
    const char* aggregationSchema;
    const char* linked;        // aggregation.linked.sql
};

const DataVersion kEarlier = {
    R"(CREATE TABLE "集計マスタ設定" ("名称フィールド名" TEXT(255) NOT NULL, "コードフィールド" TEXT(255), "備考" TEXT(255), PRIMARY KEY ("名称フィールド名"));
CREATE TABLE "河川マスタ" ("河川Index" INTEGER PRIMARY KEY, "河川名" TEXT(255));
CREATE TABLE "作業" ("ID" INTEGER, "値" TEXT(10));
CREATE VIEW "Q_河川" AS SELECT "河川Index" FROM "河川マスタ";
)",
    "名称フィールド名,コードフィールド,備考\n季節,季節コード,調査回の季節\n河川名,河川コード,河川\n",
    "河川Index,河川名\n1,石狩川\n",
    R"(CREATE TABLE "T_底生箇所" ("業務コード" INTEGER NOT NULL, "河床材料コード1" INTEGER);
)",
    "CREATE VIEW Q_目撃 AS SELECT 業務コード, 河床材料コード1 AS 観察環境 FROM T_底生箇所;\n",
};

const DataVersion kPresent = {
    R"(CREATE TABLE "集計マスタ設定" ("名称フィールド名" TEXT(255) NOT NULL, "コードフィールド" TEXT(255), "備考" TEXT(255), PRIMARY KEY ("名称フィールド名"));
ALTER TABLE "集計マスタ設定" ADD COLUMN "マスタテーブル" TEXT(255);
CREATE TABLE "河川マスタ" ("河川Index" INTEGER PRIMARY KEY, "河川名" TEXT(255), "河川名カナ" TEXT(255));
CREATE TABLE "作業" ("ID" INTEGER, "値" TEXT(10), "件数" INTEGER NOT NULL DEFAULT 0);
CREATE INDEX "IX_作業_ID" ON "作業" ("ID");
CREATE TABLE "新表" ("ID" INTEGER);
CREATE VIEW "Q_河川" AS SELECT "河川Index", "河川名" FROM "河川マスタ";
)",
    "名称フィールド名,コードフィールド,マスタテーブル,備考\n季節,季節コード,季節マスタ,調査回の季節（マスタの名称）\n河川名,河川コード,河川マスタ,河川\n"
    "干潟の河床材料,干潟の河床材料コード,干潟の河床材料マスタ,干潟の河床材料\n",
    "河川Index,河川名,河川名カナ\n1,石狩川,イシカリガワ\n2,天塩川,テシオガワ\n",
    R"(CREATE TABLE "T_底生箇所" ("業務コード" INTEGER NOT NULL, "河床材料コード1" INTEGER, "河床材料記号1" TEXT(255));
)",
    "CREATE VIEW Q_目撃 AS SELECT 業務コード, 河床材料記号1 AS 観察環境 FROM T_底生箇所;\n",
};

void WriteData(const TempFolder& f, const QString& name, const char* text)
{
    QDir().mkpath(QFileInfo(f.file(name)).path());
    QFile out(f.file(name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(text);
}

void WriteVersion(const TempFolder& f, const DataVersion& v)
{
    WriteData(f, QStringLiteral("schema/master.sql"), v.masterSchema);
    WriteData(f, QStringLiteral("seed/master/集計マスタ設定.csv"), v.settingsRows);
    WriteData(f, QStringLiteral("seed/master/河川マスタ.csv"), v.riverRows);
    WriteData(f, QStringLiteral("schema/aggregation.sql"), v.aggregationSchema);
    WriteData(f, QStringLiteral("schema/aggregation.linked.sql"), v.linked);
}

class ShippedUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteVersion(earlier, kEarlier);
        WriteVersion(present, kPresent);
        QString error;
        ASSERT_TRUE(BuildDatabaseFile(master(), DbRole::Master, earlier.path(), &error)) << error.toStdString();
        ASSERT_TRUE(BuildDatabaseFile(aggregation(), DbRole::Aggregation, earlier.path(), &error)) << error.toStdString();
        // What the site holds: a settings row of its own, a river renamed, work rows.
        RawFileSql(master(), QStringLiteral("INSERT INTO 集計マスタ設定 VALUES ('独自', '独自コード', '現場の行');"
                                      "UPDATE 河川マスタ SET 河川名 = '石狩川（本流）' WHERE 河川Index = 1;"
                                      "INSERT INTO 作業 VALUES (7, '作業中');"));
        RawFileSql(aggregation(), QStringLiteral("INSERT INTO T_底生箇所 VALUES (12, 3);"));
    }
    QString master() const { return files.file(QStringLiteral("Master.mdb")); }
    QString aggregation() const { return files.file(QStringLiteral("Syukei.mdb")); }

    TempFolder earlier, present, files;
};

TEST_F(ShippedUpgradeTest, AnEarlierFileIsBroughtUpAndTheSitesRowsStay)
{
    ShippedUpgradeReport r;
    EXPECT_TRUE(UpgradeDatabaseFile(master(), DbRole::Master, present.path(), r));
    EXPECT_TRUE(UpgradeDatabaseFile(aggregation(), DbRole::Aggregation, present.path(), r));
    EXPECT_EQ(r.notDone, QStringList());
    for (const char* done : {"マスタDB：集計マスタ設定.マスタテーブル", "マスタDB：河川マスタ.河川名カナ", "マスタDB：作業.件数", "マスタDB：テーブル 新表",
                             "マスタDB：索引 IX_作業_ID", "マスタDB：クエリ Q_河川", "マスタDB：集計マスタ設定 の出荷時の行（3行）",
                             "集計DB：T_底生箇所.河床材料記号1", "集計DB：クエリ Q_目撃"})
        EXPECT_TRUE(r.done.contains(QString::fromUtf8(done))) << done << "\n" << r.done.join(u'\n').toStdString();

    // Settings: the shipped rows as shipped now, the site's own row as it was.
    EXPECT_EQ(RawFileRows(master(), QStringLiteral("SELECT 名称フィールド名, コードフィールド, マスタテーブル, 備考 FROM 集計マスタ設定 ORDER BY 名称フィールド名")),
              (QStringList{"季節|季節コード|季節マスタ|調査回の季節（マスタの名称）", "干潟の河床材料|干潟の河床材料コード|干潟の河床材料マスタ|干潟の河床材料",
                           "河川名|河川コード|河川マスタ|河川", "独自|独自コード|-|現場の行"}));
    // A code master is the site's: its rows stay, none is added; its new column is there.
    EXPECT_EQ(RawFileRows(master(), QStringLiteral("SELECT 河川Index, 河川名, 河川名カナ FROM 河川マスタ")), QStringList{"1|石狩川（本流）|-"});
    EXPECT_EQ(RawFileRows(master(), QStringLiteral("SELECT ID, 値, 件数 FROM 作業")), QStringList{"7|作業中|0"});
    EXPECT_EQ(RawFileRows(master(), QStringLiteral("SELECT * FROM Q_河川")), QStringList{"1|石狩川（本流）"});
    EXPECT_EQ(RawFileRows(master(), QStringLiteral("SELECT Count(*) FROM 新表")), QStringList{"0"});
    EXPECT_EQ(RawFileRows(aggregation(), QStringLiteral("SELECT * FROM T_底生箇所")), QStringList{"12|3|-"});
    EXPECT_EQ(RawFileRows(aggregation(), QStringLiteral("SELECT name, definition FROM _fendle_linked_views")),
              QStringList{"Q_目撃|SELECT 業務コード, 河床材料記号1 AS 観察環境 FROM T_底生箇所"});

    // The files now stand at the version: the next start changes nothing.
    ShippedUpgradeReport again;
    EXPECT_TRUE(UpgradeDatabaseFile(master(), DbRole::Master, present.path(), again));
    EXPECT_TRUE(UpgradeDatabaseFile(aggregation(), DbRole::Aggregation, present.path(), again));
    EXPECT_EQ(again.done, QStringList());
    EXPECT_EQ(again.notDone, QStringList());
}

// The file change counter of a database file (its header's bytes 24-27),
// which every transaction that writes the file moves on.
quint32 ChangeCounter(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray h = f.read(28);
    if (h.size() < 28) return 0;
    return (quint32(quint8(h[24])) << 24) | (quint32(quint8(h[25])) << 16) | (quint32(quint8(h[26])) << 8) | quint32(quint8(h[27]));
}

// Two programs started together both find the file's earlier mark; the one
// whose start takes the write lock second finds the file brought up by the
// other's and leaves it as it is: it reports nothing and writes nothing.
TEST_F(ShippedUpgradeTest, AFileBroughtUpByAnotherStartBeforeTheLockIsLeftAlone)
{
    ShippedUpgradeReport other;
    quint32 afterOther = 0;
    SetUpgradeBeforeLockHookForTest([&] {
        SetUpgradeBeforeLockHookForTest({});
        // the other program's start, between this one's reading of the mark and its lock
        EXPECT_TRUE(UpgradeDatabaseFile(master(), DbRole::Master, present.path(), other));
        afterOther = ChangeCounter(master());
    });
    ShippedUpgradeReport r;
    const quint32 before = ChangeCounter(master());
    EXPECT_TRUE(UpgradeDatabaseFile(master(), DbRole::Master, present.path(), r));
    SetUpgradeBeforeLockHookForTest({});
    EXPECT_EQ(other.notDone, QStringList());
    EXPECT_TRUE(other.done.contains(QStringLiteral("マスタDB：集計マスタ設定 の出荷時の行（3行）"))) << other.done.join(u'\n').toStdString();
    EXPECT_NE(afterOther, before) << "the other start wrote the file";
    EXPECT_EQ(r.done, QStringList());
    EXPECT_EQ(r.notDone, QStringList());
    EXPECT_EQ(ChangeCounter(master()), afterOther) << "the file was written again after the other start had brought it up";
}

// A stored column the schema declares otherwise is never changed: it is
// told, everything else is done, and the file is not marked, so the next
// start tells it again. The start-up tells it in one box.
TEST_F(ShippedUpgradeTest, WhatCannotBeDoneIsToldAtEveryStartAndTheRestIsDone)
{
    QString schema = QString::fromUtf8(kPresent.masterSchema);
    schema.replace(QStringLiteral("\"値\" TEXT(10)"), QStringLiteral("\"値\" INTEGER"));
    WriteData(present, QStringLiteral("schema/master.sql"), schema.toUtf8().constData());
    const QString told = QStringLiteral("マスタDB：作業.値 の型が定義（INTEGER）と違います（TEXT(10)）");
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        ShippedUpgradeReport r;
        EXPECT_FALSE(UpgradeDatabaseFile(master(), DbRole::Master, present.path(), r));
        EXPECT_EQ(r.notDone, QStringList{told});
        if (start == 1) EXPECT_TRUE(r.done.contains(QStringLiteral("マスタDB：集計マスタ設定.マスタテーブル")));
        else EXPECT_EQ(r.done, QStringList());
    }
    EXPECT_EQ(RawFileRows(master(), QStringLiteral("SELECT ID, 値 FROM 作業")), QStringList{"7|作業中"});

    // A file of another role is told and never written; one that is no
    // database at all is left to the open that follows, which tells it.
    WriteData(files, QStringLiteral("Output.mdb"), "this is no database file at all");
    ScriptedMessages boxes;
    SystemConfig kept = AppConfig;
    AppConfig.InputDbPath = QString();
    AppConfig.OutputDbPath = files.file(QStringLiteral("Output.mdb"));
    AppConfig.MasterDbPath = master();
    AppConfig.SyukeiDbPath = aggregation();
    AppConfig.MokurokuDbPath = aggregation();
    qputenv("FENDLE_DATA_DIR", present.path().toUtf8());
    UpgradeDatabasesAtStart();
    qunsetenv("FENDLE_DATA_DIR");
    AppConfig = kept;
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("データベースの次の定義を今のプログラムに合わせられませんでした。"))) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(told));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("目録DB（") + aggregation() + QStringLiteral("）を今の定義に合わせられません：このファイルは目録DBではありません。")))
        << boxes.last().text.toStdString();
    EXPECT_FALSE(boxes.last().text.contains(QStringLiteral("出力DB"))) << boxes.last().text.toStdString();
}

// The shipped data folder: every settings table the upgrade writes is
// shipped with rows and declares the key its rows are matched by; a file
// built from the folder stands at its version, so a start leaves it alone.
TEST(ShippedSettings, EverySettingsTableIsShippedWithItsKeyAndAFreshFileIsAtTheVersion)
{
    const QString data = FindDataFolder();
    ASSERT_FALSE(data.isEmpty());
    TempFolder files;
    int listed = 0;
    for (DbRole role : DatabaseRoles()) {
        SCOPED_TRACE(DbRoleName(role).toStdString());
        const QString path = files.file(DatabaseFileName(role));
        QString error;
        ASSERT_TRUE(BuildDatabaseFile(path, role, data, &error)) << error.toStdString();
        for (const QString& t : ShippedSettingsTables(role)) {
            ++listed;
            EXPECT_TRUE(QFile::exists(data + QStringLiteral("/seed/") + DbRoleName(role) + u'/' + t + QStringLiteral(".csv"))) << t.toStdString();
            const QStringList key = RawFileRows(path, QStringLiteral("SELECT (SELECT Count(*) FROM pragma_table_info('%1') WHERE pk > 0) + "
                                                                     "(SELECT Count(*) FROM pragma_index_list('%1') WHERE \"unique\" = 1)")
                                                          .arg(t));
            EXPECT_NE(key.value(0), QStringLiteral("0")) << t.toStdString() << " declares no key";
        }
        ShippedUpgradeReport r;
        EXPECT_TRUE(UpgradeDatabaseFile(path, role, data, r));
        EXPECT_EQ(r.done, QStringList());
        EXPECT_EQ(r.notDone, QStringList());
    }
    EXPECT_GE(listed, 16);
}

// Every seed file the build reads (data/seed/<file's role>/<table>.csv) is
// placed: a settings table, whose shipped rows a start brings up, or one of
// the site's, whose rows a start leaves; never both, and the site's list
// names only shipped tables. A seed file added later fails here until it is
// placed in one list or the other.
TEST(ShippedSettings, EverySeedFileIsASettingsTableOrTheSitesAndNeverBoth)
{
    const QString data = FindDataFolder();
    ASSERT_FALSE(data.isEmpty());
    QStringList roleFolders;
    for (DbRole role : DatabaseRoles()) roleFolders << DbRoleName(role);
    for (const QString& folder : QDir(data + QStringLiteral("/seed")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        EXPECT_TRUE(roleFolders.contains(folder)) << folder.toStdString() << ": a folder of seed files that no file of the set reads";
    int files = 0;
    for (DbRole role : DatabaseRoles()) {
        SCOPED_TRACE(DbRoleName(role).toStdString());
        const QStringList settings = ShippedSettingsTables(role);
        const QStringList site = ShippedSiteTables(role);
        QStringList seeded;
        for (const QString& f : QDir(data + QStringLiteral("/seed/") + DbRoleName(role)).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name))
            seeded << QFileInfo(f).completeBaseName();
        for (const QString& t : seeded) {
            ++files;
            const long placed = settings.count(t) + site.count(t);
            EXPECT_EQ(placed, 1) << t.toStdString()
                                 << (placed > 1 ? " is a settings table and the site's"
                                                : " is placed nowhere: a settings table (its rows brought up at every start) or the site's (never written again)?");
        }
        for (const QString& t : site) EXPECT_TRUE(seeded.contains(t)) << t.toStdString() << " is named the site's but not shipped";
    }
    EXPECT_GT(files, 100);
}

}  // namespace shipped_upgrade_test
