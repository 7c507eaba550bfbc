// "caddow --create-default DIR" builds a database set that the sqlite3 tool
// opens, with the bookkeeping tables and the shipped registry rows.

#include "foundation/Settings.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::test;

namespace {
QString runSqlite(const QString& file, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file, sql});
    if (!p.waitForFinished(fendle::test::kProgramGuardMs) || p.exitCode() != 0) return QStringLiteral("<failed: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
}  // namespace

TEST(CreateDefault, BuildsDatabaseSetThatSqliteOpens)
{
    TempFolder tmp;
    // A copy of the program in its own folder, so the settings files it
    // writes beside itself stay out of the build.
    const QString prog = tmp.file(QStringLiteral("prog"));
    ASSERT_TRUE(QDir().mkpath(prog));
    ASSERT_TRUE(CopyBuiltProgram(QStringLiteral("caddow"), prog));
    const QString data = tmp.file(QStringLiteral("データ"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FENDLE_DATA_DIR"), QStringLiteral(FENDLE_DATA_DIR));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(prog + QStringLiteral("/caddow"), {QStringLiteral("--create-default"), data});
    ASSERT_TRUE(p.waitForFinished(fendle::test::kProgramGuardMs));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    for (const char* f : {"Input.mdb", "Output.mdb", "Syukei.mdb", "Master.mdb", "Mokuroku.mdb"}) {
        const QString path = data + u'/' + QString::fromLatin1(f);
        ASSERT_TRUE(QFile::exists(path)) << f;
        EXPECT_EQ(runSqlite(path, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok")) << f;
        EXPECT_EQ(runSqlite(path, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete")) << f;
    }
    const QString tables = runSqlite(data + QStringLiteral("/Input.mdb"), QStringLiteral("SELECT name FROM sqlite_schema WHERE type='table' ORDER BY name"));
    for (const char* t : {"T_データ更新日", "WT_業務更新テーブル", "WT_文献更新テーブル", "T_調査基本情報", "T_調査基本情報_ダム湖"})
        EXPECT_TRUE(tables.split(u'\n').contains(QString::fromUtf8(t))) << t << " in " << tables.toStdString();
    EXPECT_EQ(runSqlite(data + QStringLiteral("/Master.mdb"),
                        QStringLiteral("SELECT テーブル番号 FROM テーブル名称マスタ WHERE テーブル名称 = 'T_調査対象河川流域'")),
              QStringLiteral("1001"));
    // the settings files beside the program point at the new set
    EXPECT_EQ(ReadIniValue(prog + QStringLiteral("/TovDB.ini"), QStringLiteral("DataBase"), QStringLiteral("Input"), QString()),
              QFileInfo(data).absoluteFilePath() + QStringLiteral("/Input.mdb"));
    // a second run over the same data folder (from a program folder with no
    // settings files yet) keeps the existing files (and their data)
    ASSERT_EQ(runSqlite(data + QStringLiteral("/Input.mdb"), QStringLiteral("INSERT INTO T_データ更新日 VALUES (1, 1, 0, NULL)")), QString());
    const QString second = tmp.file(QStringLiteral("prog2"));
    ASSERT_TRUE(QDir().mkpath(second));
    ASSERT_TRUE(CopyBuiltProgram(QStringLiteral("caddow"), second));
    p.start(second + QStringLiteral("/caddow"), {QStringLiteral("--create-default"), data});
    ASSERT_TRUE(p.waitForFinished(fendle::test::kProgramGuardMs));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(runSqlite(data + QStringLiteral("/Input.mdb"), QStringLiteral("SELECT count(*) FROM T_データ更新日")), QStringLiteral("1"));
}
