// The shared database routines over a fresh database set built from data/.

#include "foundation/DatabaseSet.h"
#include "foundation/DbAccess.h"
#include "foundation/Settings.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::test;

// TestDatabases builds the set and opens it as the global AppDb, which the routines under test use
// for their connections. That is why it comes first and why a case stops at once when it reports
// an error.
TEST(DbAccess, FreshSetOpensWithBookkeepingTables)
{
    TestDatabases dbs;
    ASSERT_TRUE(dbs.ok()) << dbs.error().toStdString();
    for (const char* t : {"T_データ更新日", "WT_業務更新テーブル", "WT_文献更新テーブル", "T_調査基本情報", "T_調査基本情報_ダム湖"})
        EXPECT_TRUE(TableExists(AppDb.InputDb, QString::fromUtf8(t))) << t;
    EXPECT_TRUE(TableExists(AppDb.MasterDb, QStringLiteral("テーブル名称マスタ")));
    // the master's registry is seen from the input database (linked)
    EXPECT_TRUE(TableExists(AppDb.InputDb, QStringLiteral("テーブル名称マスタ")));
    RecordsetPtr rs;
    // The table name and the SQL are separate arguments, and the value for "?" is bound from the
    // list at the end. The query runs on the input database and reaches the master's table through
    // the link.
    ASSERT_TRUE(OpenRecordset(QStringLiteral("テーブル名称マスタ"), rs,
                              QStringLiteral("SELECT * FROM テーブル名称マスタ WHERE テーブル名称 = ?"), false, kRsReadOnly,
                              {QStringLiteral("T_調査対象河川流域")}));
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(QStringLiteral("テーブル番号")).Lng(), 1001);
    EXPECT_EQ(rs->Fields(QStringLiteral("様式分類コード")).Int(), 1);
    CloseRecordset(rs);
    // CloseRecordset also clears the caller's pointer, which is what makes the second call below
    // harmless.
    EXPECT_FALSE(rs);
    CloseRecordset(rs);  // a cleared reference: nothing happens
}

TEST(DbAccess, ProjectRowGetsItsAutoNumberAtAddNewAndFullWidthNamesWork)
{
    TestDatabases dbs;
    ASSERT_TRUE(dbs.ok()) << dbs.error().toStdString();
    RecordsetPtr rs;
    // The new row is written inside a workspace transaction; the recordset is closed and the
    // transaction committed before the row is read back.
    AppDb.DbWorkspace->BeginTrans();
    ASSERT_TRUE(OpenRecordset(QStringLiteral("T_調査基本情報"), rs, QStringLiteral("SELECT * FROM  T_調査基本情報"), true, 0));
    rs->AddNew();
    // The number is there between AddNew and Update, so a caller can use it before the row is
    // saved. Reading the row back by this code further down shows that the same number was stored.
    const int32_t code = rs->Fields(QStringLiteral("業務コード")).Lng();
    EXPECT_GT(code, 0);
    rs->Fields(QStringLiteral("調査管理番号")) = Value(QStringLiteral("R2016_3_45_1_20160401120000"));
    // The field is addressed here by its full-width name and below as half-width FAX. Both reach
    // the same column, so the lookup of names ignores the width.
    rs->Fields(QStringLiteral("ＦＡＸ")) = Value(QStringLiteral("03-0000-0000"));
    rs->Fields(QStringLiteral("分野コード")) = Value(1);
    rs->Update();
    CloseRecordset(rs);
    AppDb.DbWorkspace->CommitTrans();
    ASSERT_TRUE(OpenRecordset(QStringLiteral("T_調査基本情報"), rs,
                              QStringLiteral("SELECT * FROM T_調査基本情報 WHERE 業務コード = ?"), true, 1, {code}));
    EXPECT_EQ(rs->Fields(QStringLiteral("FAX")).Str(), QStringLiteral("03-0000-0000"));
}

TEST(DbAccess, LinkedSavedQueryJoinsInputAndMaster)
{
    TestDatabases dbs;
    ASSERT_TRUE(dbs.ok()) << dbs.error().toStdString();
    EXPECT_TRUE(TableExists(AppDb.InputDb, QStringLiteral("Q_データ更新一覧")));
    // Only the table number 1001 is stored here. The table name expected below can come only from
    // the master's registry, so the saved query has to read both databases.
    AppDb.InputDb->Execute(QStringLiteral("INSERT INTO T_データ更新日 (業務コード, テーブル番号, 様式分類コード, 更新日) "
                                          "VALUES (?, ?, ?, ?)"),
                           {5, 1001, 1, Value(QDate(2016, 4, 1))});
    RecordsetPtr rs;
    ASSERT_TRUE(OpenRecordset(QStringLiteral("Q_データ更新一覧"), rs,
                              QStringLiteral("SELECT * FROM Q_データ更新一覧 WHERE 業務コード = 5"), false, 1));
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields(QStringLiteral("テーブル名称")).Str(), QStringLiteral("T_調査対象河川流域"));
    EXPECT_EQ(rs->Fields(QStringLiteral("更新日")).Date().date(), QDate(2016, 4, 1));
}

TEST(DbAccess, RetryRuleSilentFirstThenQuestionYesResets)
{
    TestDatabases dbs;
    ASSERT_TRUE(dbs.ok()) << dbs.error().toStdString();
    ScriptedMessages msgs;
    // Answers are used up in the order they are queued: Yes for the first question, No for the
    // second.
    msgs.answer(vbYes).answer(vbNo);
    int attempts = 0;
    // The hook runs once for each attempt to open, so the counter also sees the silent retries
    // that show no box.
    SetOpenRecordsetHookForTest([&](int) { ++attempts; });
    RecordsetPtr rs;
    EXPECT_FALSE(OpenRecordset(QStringLiteral("T_無い"), rs, QStringLiteral("SELECT * FROM T_無い"), true, 0));
    // An empty function removes the hook. It refers to a local counter, so it must not stay set
    // after this case.
    SetOpenRecordsetHookForTest({});
    EXPECT_FALSE(rs);
    // fail, silent retry, question (Yes), fail, silent retry, question (No)
    EXPECT_EQ(attempts, 4);
    ASSERT_EQ(msgs.count(), 2);
    // Both questions have the same form: table name, reason, then the offer to try again. Yes
    // starts the whole round afresh, with its own silent retry, and does not lead to a different
    // message.
    for (const auto& c : msgs.calls()) {
        EXPECT_EQ(c.title, QStringLiteral("エラーメッセージ"));
        EXPECT_EQ(c.buttons(), vbYesNo);
        EXPECT_EQ(c.icon(), vbCritical);
        EXPECT_TRUE(c.text.startsWith(QStringLiteral("テーブル名：T_無い\r\n")));
        EXPECT_TRUE(c.text.endsWith(QStringLiteral("\r\n\r\n処理を再実行しますか？")));
        EXPECT_TRUE(c.text.contains(QStringLiteral("T_無い' が見つかりません")));
    }
}

TEST(DbAccess, SilentRetrySucceedsWhenTheTableAppears)
{
    TestDatabases dbs;
    ASSERT_TRUE(dbs.ok()) << dbs.error().toStdString();
    ScriptedMessages msgs;
    SetOpenRecordsetHookForTest([&](int attempt) {
        // Attempts are numbered from 1 and the hook runs before the open. Attempt 1 fails, the
        // table is created at the start of attempt 2, and that silent retry finds it; a third
        // attempt would have come only after a question, so no box is expected.
        if (attempt == 2) AppDb.InputDb->Execute(QStringLiteral("CREATE TABLE T_後から (a INTEGER)"));
    });
    RecordsetPtr rs;
    EXPECT_TRUE(OpenRecordset(QStringLiteral("T_後から"), rs, QStringLiteral("SELECT * FROM T_後から"), true, 0));
    SetOpenRecordsetHookForTest({});
    EXPECT_TRUE(rs);
    EXPECT_EQ(msgs.count(), 0);
}

TEST(DbAccess, NoRetryShowsOneOkBox)
{
    TestDatabases dbs;
    ASSERT_TRUE(dbs.ok()) << dbs.error().toStdString();
    ScriptedMessages msgs;
    int attempts = 0;
    SetOpenRecordsetHookForTest([&](int) { ++attempts; });
    RecordsetPtr rs;
    // This variant takes the database as an argument and accepts a bare table name in place of a
    // SELECT. With the retry flag false, the first failure is final and the box has just an OK
    // button.
    EXPECT_FALSE(OpenRecordsetDb(AppDb.MasterDb, QStringLiteral("T_無い"), rs, QStringLiteral("T_無い"), false, 0));
    SetOpenRecordsetHookForTest({});
    EXPECT_EQ(attempts, 1);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().buttons(), vbOKOnly);
    EXPECT_FALSE(rs);
    // no database at all is a failure too, never a success with an empty recordset
    EXPECT_FALSE(OpenRecordsetDb(static_cast<Database*>(nullptr), QStringLiteral("x"), rs, QStringLiteral("x"), false, 0));
    EXPECT_FALSE(rs);
}

TEST(DbAccess, OpenDatabaseMessages)
{
    TestDatabases dbs(false);
    ASSERT_TRUE(dbs.ok()) << dbs.error().toStdString();
    ScriptedMessages msgs;
    WorkspacePtr ws;
    OpenWorkspace(ws);
    DatabasePtr db;
    const QString missing = dbs.folder() + QStringLiteral("/無い.mdb");
    // A file that does not exist gets its own text with the path in it, while the damaged file
    // below is reported with an error number.
    EXPECT_FALSE(OpenDatabase(ws, missing, db));
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().text, QStringLiteral("ＤＢが見つかりません！！\r\n(") + missing + u')');
    EXPECT_EQ(msgs.last().title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(msgs.last().icon(), vbCritical);
    {
        // The inner block closes the file before it is opened as a database, so all 2048 bytes
        // have been written out by then.
        QFile f(dbs.folder() + QStringLiteral("/壊れ.mdb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2048, 'z'));
    }
    EXPECT_FALSE(OpenDatabase(ws, dbs.folder() + QStringLiteral("/壊れ.mdb"), db));
    EXPECT_TRUE(msgs.last().text.endsWith(QStringLiteral("[3343]")));
    EXPECT_TRUE(OpenDatabase(ws, dbs.path(DbRole::Output), db));
    // No role is passed to OpenDatabase; it is found from the database that was opened.
    EXPECT_EQ(db->Role(), DbRole::Output);
    CloseDatabase(db);
    EXPECT_FALSE(db);
    // every caller gets the program's one workspace, as the engine's workspace 0
    WorkspacePtr other;
    OpenWorkspace(other);
    // These compare pointers: the second call hands out the workspace that is already open, and
    // AppDb holds the same one.
    EXPECT_EQ(other, ws);
    EXPECT_EQ(AppDb.DbWorkspace, ws);
    CloseWorkspace(ws);
    EXPECT_FALSE(ws);
    // CloseWorkspace cleared only ws, so other still refers to the closed workspace and has to be
    // replaced by this call.
    OpenWorkspace(other);  // closed: a new one
    EXPECT_TRUE(other->IsOpen());
    CloseWorkspace(other);
}

TEST(DbAccess, DeleteWhereCountAndExistence)
{
    TestDatabases dbs;
    ASSERT_TRUE(dbs.ok()) << dbs.error().toStdString();
    ScriptedMessages msgs;
    // Four rows with code 1 twice, so the first DeleteWhere must remove two of them and leave
    // codes 2 and 3.
    for (int p : {1, 1, 2, 3})
        AppDb.InputDb->Execute(QStringLiteral("INSERT INTO WT_業務更新テーブル VALUES (?, 1, 3, 10, 0, Now())"), {p});
    EXPECT_TRUE(DeleteWhere(AppDb.InputDb, QStringLiteral("WT_業務更新テーブル"), QStringLiteral("業務コード = ?"), {1}));
    RecordsetPtr rs;
    ASSERT_TRUE(OpenRecordset(QStringLiteral("WT_業務更新テーブル"), rs, QStringLiteral("WT_業務更新テーブル"), false, 0));
    EXPECT_EQ(GetRecordCount(rs), 2);
    EXPECT_EQ(rs->Fields(QStringLiteral("業務コード")).Lng(), 2);  // back on the first row
    CloseRecordset(rs);
    // a value with quotes is data, not SQL
    EXPECT_TRUE(DeleteWhere(AppDb.InputDb, QStringLiteral("WT_業務更新テーブル"), QStringLiteral("業務コード = ?"),
                            {QStringLiteral("2 OR 1=1")}));
    // A list parameter fills the single "?" inside In (...) with its values; here it removes the
    // row with code 2.
    EXPECT_TRUE(DeleteWhere(AppDb.InputDb, QStringLiteral("WT_業務更新テーブル"), QStringLiteral("業務コード In (?)"),
                            {SqlParam::List(QList<int>{2})}));
    ASSERT_TRUE(OpenRecordset(QStringLiteral("WT_業務更新テーブル"), rs, QStringLiteral("WT_業務更新テーブル"), false, 0));
    // The row with code 3 is left. Had "2 OR 1=1" been read as SQL, the table would be empty by
    // now.
    EXPECT_EQ(GetRecordCount(rs), 1);
    CloseRecordset(rs);
    EXPECT_TRUE(DeleteWhere(AppDb.InputDb, QStringLiteral("WT_業務更新テーブル"), QString()));  // every row
    ASSERT_TRUE(OpenRecordset(QStringLiteral("WT_業務更新テーブル"), rs, QStringLiteral("WT_業務更新テーブル"), false, 0));
    EXPECT_EQ(GetRecordCount(rs), 0);
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_TRUE(DeleteWhere(AppDb.InputDb, QString(), QStringLiteral("x")));  // no table: nothing
    // The whole string is looked up as one table name. No table is called that, so the call ends
    // with error 3078 and the second statement never runs, as the check on T_データ更新日 confirms.
    EXPECT_FALSE(DeleteWhere(AppDb.InputDb, QStringLiteral("T_無い; DROP TABLE T_データ更新日"), QString()));
    EXPECT_EQ(msgs.count(), 1);
    EXPECT_TRUE(msgs.last().text.endsWith(QStringLiteral("[3078]")));
    EXPECT_TRUE(TableExists(AppDb.InputDb, QStringLiteral("T_データ更新日")));

    // The recordset opened last is still open and has no rows; its fields can be asked for all the
    // same.
    EXPECT_TRUE(FieldExists(rs, QStringLiteral("種のチェックの有無")));
    EXPECT_FALSE(FieldExists(rs, QStringLiteral("無い")));
    const auto def = AppDb.InputDb->TableDefinition(QStringLiteral("T_調査基本情報"));
    EXPECT_TRUE(FieldExists(&*def, QStringLiteral("ＦＡＸ")));
    EXPECT_TRUE(IsAutoNumberField(*def->field(QStringLiteral("業務コード"))));
    EXPECT_FALSE(IsAutoNumberField(*def->field(QStringLiteral("分野コード"))));
    // The cast selects the recordset overload. A null object gives false plus a box with a title
    // of its own, which sets a caller's mistake apart from a field that is simply absent.
    EXPECT_FALSE(FieldExists(static_cast<const Recordset*>(nullptr), QStringLiteral("x")));
    EXPECT_EQ(msgs.last().text, QStringLiteral("オブジェクトが不正です。"));
    EXPECT_EQ(msgs.last().title, QStringLiteral("デバッグエラー"));
}

TEST(DbAccess, CompactDbKeepsTheOriginalOnFailure)
{
    TestDatabases dbs(false);
    ASSERT_TRUE(dbs.ok()) << dbs.error().toStdString();
    ScriptedMessages msgs;
    const QString path = dbs.path(DbRole::Master);
    // Hidden entries are listed because the working copies have names that start with a dot. The
    // list is taken before the leftover below is planted, so the later comparison holds only if
    // CompactDb removes that file as well as its own copy.
    const QStringList before = QDir(dbs.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // left by a compaction cut off earlier
    const QString left = dbs.folder() + u'/' + u'.' + QFileInfo(path).fileName() + QStringLiteral(".saving-5eed");
    {
        QFile f(left);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("from an earlier run");
    }
    QString seen;
    // Returning false makes the compaction fail once its copy has a name; the name is kept to
    // check which folder it was made in.
    SetCompactHookForTest([&](const QString& temp) {
        seen = temp;
        return false;
    });
    EXPECT_FALSE(CompactDb(path, true));
    SetCompactHookForTest({});
    EXPECT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().icon(), vbCritical);
    EXPECT_EQ(QFileInfo(seen).absolutePath(), QFileInfo(path).absolutePath()) << "the copy is made beside the database";
    EXPECT_EQ(QDir(dbs.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before) << "neither copy stays";
    // With the hook gone the same call succeeds, so the failed run left the database usable.
    EXPECT_TRUE(CompactDb(path, true));
    DbWorkspace ws;
    auto db = ws.OpenDatabase(path);
    // The registry rows show that the contents came through the compaction, not just a file that
    // opens.
    EXPECT_GT(db->OpenRecordset(QStringLiteral("テーブル名称マスタ"))->RecordCount(), 10);
    EXPECT_FALSE(CompactDb(dbs.folder() + QStringLiteral("/無い.mdb"), false));
    EXPECT_EQ(msgs.count(), 1);  // no box when asked for none
}

TEST(DatabaseSet, BuildRejectsBadSeedAndLeavesNoFile)
{
    // The data folder is built by hand in the layout the builder expects: a schema file named
    // after the role, and a seed folder for the role with one CSV file for each table, here M.csv
    // for table M.
    TempFolder data;
    QDir().mkpath(data.file(QStringLiteral("schema")));
    QDir().mkpath(data.file(QStringLiteral("seed/master")));
    QFile s(data.file(QStringLiteral("schema/master.sql")));
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write("CREATE TABLE M (a INTEGER, b TEXT(5) COLLATE NOCASE, c YESNO);");
    s.close();
    QFile c(data.file(QStringLiteral("seed/master/M.csv")));
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    // Covers the quoting rules: "x,""y" is one field that reads x,"y because the comma is inside
    // quotes and the doubled quote stands for one. The second row has nothing between its commas,
    // which must become Null and not an empty text, and 0 must read as False just as the word True
    // reads as true.
    c.write("a,b,c\n1,\"x,\"\"y\",True\n2,,0\n");
    // Closed here so that the seed is on disk before the builder reads it.
    c.close();
    TempFolder out;
    QString error;
    ASSERT_TRUE(BuildDatabaseFile(out.file(QStringLiteral("m.mdb")), DbRole::Master, data.path(), &error))
        << error.toStdString();
    DbWorkspace ws;
    auto db = ws.OpenDatabase(out.file(QStringLiteral("m.mdb")));
    auto rs = db->OpenRecordset(QStringLiteral("M"));
    EXPECT_EQ(rs->Fields(QStringLiteral("b")).Str(), QStringLiteral("x,\"y"));
    EXPECT_TRUE(rs->Fields(QStringLiteral("c")).Bool());
    rs->MoveNext();
    EXPECT_TRUE(rs->Fields(QStringLiteral("b")).IsNull());
    EXPECT_FALSE(rs->Fields(QStringLiteral("c")).Bool());
    db->Close();
    // a seed naming a column the table lacks fails and leaves no file
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    // Opening with WriteOnly emptied the file, so this header replaces the earlier seed
    // completely.
    c.write("a,z\n1,2\n");
    c.close();
    // A new file name is used, so the final check cannot be confused by m.mdb from the successful
    // build.
    EXPECT_FALSE(BuildDatabaseFile(out.file(QStringLiteral("m2.mdb")), DbRole::Master, data.path(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("z")));
    EXPECT_FALSE(QFile::exists(out.file(QStringLiteral("m2.mdb"))));
}

TEST(DbAccess, TableMaintenanceRoutines)
{
    TestDatabases dbs;
    ASSERT_TRUE(dbs.ok()) << dbs.error().toStdString();
    ScriptedMessages msgs;
    // A plain pointer for the calls below; AppDb still owns the database.
    Database* in = AppDb.InputDb.get();
    for (int p : {3, 1, 3, 2})
        in->Execute(QStringLiteral("INSERT INTO WT_文献更新テーブル VALUES (?, 1, 10, 0, Now())"), {p});

    // Passed by reference: BuildInCondition shortens this list to 3 and 1 and puts the values into
    // params, which must go along with the condition text.
    QList<Value> codes{3, 1, 3};
    SqlParams params;
    const QString cond = BuildInCondition(QStringLiteral("カタログコード"), codes, params);
    EXPECT_EQ(codes.size(), 2);  // duplicates removed
    // Kind 2 counts rows: the table holds codes 3, 1, 3 and 2, and three of them are 3 or 1. Kind
    // 1 on the next line gives the largest code, 3.
    EXPECT_EQ(GetAggregate(in, QStringLiteral("WT_文献更新テーブル"), QStringLiteral("*"), 2, cond, params), 3);
    EXPECT_EQ(GetAggregate(in, QStringLiteral("WT_文献更新テーブル"), QStringLiteral("カタログコード"), 1, QString()), 3);
    // No code is above 5, so the aggregate has no value and comes back as 0. A caller cannot tell
    // this from a real zero.
    EXPECT_EQ(GetAggregate(in, QStringLiteral("WT_文献更新テーブル"), QStringLiteral("カタログコード"), 0,
                           QStringLiteral("カタログコード > ?"), {5}),
              0);  // Null
    SqlParams p2;
    // In SQL a comparison with Null is never true, so a null value becomes an Is Null test and
    // adds no parameter.
    EXPECT_EQ(BuildInCondition(QStringLiteral("x"), Value::null(), p2), QStringLiteral("[x] Is Null"));
    EXPECT_TRUE(p2.empty());

    EXPECT_EQ(LookupFieldValue(AppDb.MasterDb.get(), QStringLiteral("テーブル名称マスタ"), QStringLiteral("テーブル番号"),
                               QStringLiteral("テーブル名称"), Value(1001)),
              Value(QStringLiteral("T_調査対象河川流域")));
    // A key without a match gives an empty value and no box; the box count further down covers
    // this call too.
    EXPECT_TRUE(LookupFieldValue(AppDb.MasterDb.get(), QStringLiteral("テーブル名称マスタ"), QStringLiteral("テーブル番号"),
                                 QStringLiteral("テーブル名称"), Value(99999))
                    .isEmpty());

    const QString t = QStringLiteral("WT_文献更新テーブル");
    EXPECT_TRUE(AddField(in, t, QStringLiteral("備考"), dbText, 20));
    EXPECT_FALSE(AddField(in, t, QStringLiteral("備考"), dbText, 20));  // exists
    // Fields are separated by semicolons. The minus sign is a marker and not part of the name, so
    // the index list below shows the bare カタログコード.
    EXPECT_TRUE(AddIndex(in, t, QStringLiteral("IX_備考"), QStringLiteral("備考; -カタログコード")));
    QList<IndexInfo> idx;
    ASSERT_TRUE(ListIndexes(in, t, idx));
    bool found = false;
    for (const auto& i : idx)
        if (i.name == QStringLiteral("IX_備考")) {
            found = true;
            EXPECT_EQ(i.fields, (QStringList{QStringLiteral("備考"), QStringLiteral("カタログコード")}));
        }
    EXPECT_TRUE(found);
    EXPECT_TRUE(RebuildIndexes(idx, in, t, true));
    // The drop succeeds only if RebuildIndexes put the index back. It also comes before the field
    // is dropped, because the index covers that field.
    EXPECT_TRUE(DropIndex(in, t, QStringLiteral("IX_備考")));
    EXPECT_TRUE(DropField(in, t, QStringLiteral("備考")));
    EXPECT_FALSE(DropField(in, t, QStringLiteral("備考")));

    // 16-bit to text and back keeps the values
    EXPECT_TRUE(ChangeFieldType(in, t, QStringLiteral("更新区分"), dbText, 10));
    EXPECT_EQ(in->TableDefinition(t)->field(QStringLiteral("更新区分"))->type, dbText);
    // Code 2 was inserted once, so there is exactly one value to compare: text "1" after the first
    // change, the 16-bit number 1 after the change back.
    EXPECT_EQ(in->Scalar(QStringLiteral("SELECT 更新区分 FROM WT_文献更新テーブル WHERE カタログコード = 2")), Value(QStringLiteral("1")));
    EXPECT_TRUE(ChangeFieldType(in, t, QStringLiteral("更新区分"), dbInteger));
    EXPECT_EQ(in->Scalar(QStringLiteral("SELECT 更新区分 FROM WT_文献更新テーブル WHERE カタログコード = 2")), Value(int16_t(1)));
    ASSERT_TRUE(ListIndexes(in, t, idx));
    bool kept = false;
    for (const auto& i : idx)
        if (i.name == QStringLiteral("IX_文献更新テーブル")) kept = i.fields.contains(QStringLiteral("更新区分"));
    EXPECT_TRUE(kept);  // the index over the changed column is there again
    EXPECT_EQ(msgs.count(), 0);
    // Runs only when the check above has failed, and then prints the text of each box to show
    // which call caused it.
    for (const auto& c : msgs.calls()) ADD_FAILURE() << c.text.toStdString();

    QList<TableListEntry> tables;
    ASSERT_TRUE(ListTables(in, tables, false, false, false));
    // Refers to tables by reference, so the same lambda also looks into the second listing. The
    // result -1 means that the name is not listed; the kinds are 0 for a table of this database, 1
    // for a linked one and 2 for a saved query.
    const auto kindOf = [&](const QString& n) {
        for (const auto& e : tables)
            if (e.name == n) return e.kind;
        return -1;
    };
    EXPECT_EQ(kindOf(QStringLiteral("T_データ更新日")), 0);
    EXPECT_EQ(kindOf(QStringLiteral("テーブル名称マスタ")), 1);
    EXPECT_EQ(kindOf(QStringLiteral("Q_データ更新一覧")), 2);
    // With the first two flags set, linked tables and saved queries are left out of the list.
    ASSERT_TRUE(ListTables(in, tables, true, true, false));
    EXPECT_EQ(kindOf(QStringLiteral("テーブル名称マスタ")), -1);
    EXPECT_EQ(kindOf(QStringLiteral("Q_データ更新一覧")), -1);

    // names that are not in the catalog never reach SQL
    EXPECT_FALSE(AddField(in, QStringLiteral("T_無い"), QStringLiteral("x"), dbLong, 0));
    EXPECT_TRUE(msgs.last().text.endsWith(QStringLiteral("[3078]")));
}
