// Statements the database layer keeps prepared: a statement run again from
// the cache behaves as a freshly prepared one, the cache follows schema
// changes, stays bounded, and two recordsets of one text stay apart.

#include "DbFixture.h"
#include "platform/text/Vb.h"

#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::test;

namespace {

// The outcome of one run of a statement: its rows or changed-row count, or
// the error number and text.
QString outcome(Database& db, char use, const QString& sql, const SqlParams& params)
{
    try {
        switch (use) {
        case 'x': return QStringLiteral("changed %1").arg(db.Execute(sql, params));
        case 's': {
            const Value v = db.Scalar(sql, params);
            return v.isNull() ? QStringLiteral("<Null>") : vb::CStr(v) + QStringLiteral(" (type %1)").arg(static_cast<int>(v.type()));
        }
        default: {
            auto rs = db.OpenRecordset(sql, kRsReadOnly, params);
            QStringList names;
            for (const FieldInfo& f : rs->FieldInfos()) names << f.name;
            return names.join(u',') + u'=' + RowsText(*rs);
        }
        }
    } catch (const DbError& e) {
        return QStringLiteral("#%1 %2").arg(e.number()).arg(e.info().description);
    }
}

struct Use {
    char use;  // 'x' Execute, 's' Scalar, 'r' read-only recordset
    const char* sql;
    SqlParams params;
};

// Every statement is run three times on one database and its outcomes are
// compared with a run on a database that has never seen it.
std::vector<Use> uses()
{
    return {
        {'r', "SELECT ID, 名前, 数, 確認, 更新日 FROM T_魚 WHERE 業務コード = ? ORDER BY 名前", {1}},
        {'r', "SELECT ID, 名前, 数, 確認, 更新日 FROM T_魚 WHERE 業務コード = ? ORDER BY 名前", {2}},
        {'r', "SELECT 名前 FROM T_魚 WHERE ID In (?)", {SqlParam::List(QList<int>{1, 3})}},
        {'r', "SELECT 名前 FROM T_魚 WHERE ID In (?)", {SqlParam::List(QList<int>{2, 4, 5})}},
        {'r', "T_区", {}},
        {'s', "SELECT Max(更新日) FROM T_魚 WHERE 業務コード = ?", {1}},
        {'s', "SELECT 確認 FROM T_魚 WHERE ID = ?", {3}},
        {'s', "SELECT 名前 FROM T_魚 WHERE ID = ?", {99}},
        {'x', "INSERT INTO T_キー (コード, 名) VALUES (?, ?)", {1, QStringLiteral("dup")}},  // 3022, then still usable
        {'x', "INSERT INTO T_キー (コード, 名) VALUES (?, ?)", {2, QStringLiteral("b")}},
        {'x', "UPDATE T_魚 SET 数 = 数 + ? WHERE 業務コード = ?", {1, 2}},
        {'x', "UPDATE T_魚 SET 名前 = ? WHERE ID = ?", {QStringLiteral("長すぎる名前") + QString(60, u'x'), 1}},
        {'r', "SELECT 名前 FROM T_魚 WHERE ID = ?", {}},                  // 3061: too few values
        {'r', "SELECT 名前 FROM T_魚 WHERE ID = ?", {1, 2}},              // 3075: too many
        {'s', "SELECT 存在しない列 FROM T_魚", {}},                        // 3061
        {'x', "DELETE * FROM T_存在しない WHERE ID = ?", {1}},            // 3078
        {'x', "SELECT 名前 FROM T_魚", {}},                                // a SELECT cannot be executed
        {'r', "DELETE * FROM T_魚", {}},                                   // and an action is no recordset
    };
}

}  // namespace

TEST(StatementCache, ARunFromTheCacheGivesWhatAFreshStatementGives)
{
    // Two copies of one set: every statement runs three times on each, on
    // one through a database that keeps it, on the other through a database
    // opened for that run alone.
    SmallSet cached;
    SmallSet other;
    for (const Use& u : uses()) {
        SCOPED_TRACE(u.sql);
        const QString sql = QString::fromUtf8(u.sql);
        for (int run = 1; run <= 3; ++run) {
            const QString got = outcome(*cached.input, u.use, sql, u.params);
            DbWorkspace ws;
            const auto once = ws.OpenDatabase(other.inputPath);
            const QString expected = outcome(*once, u.use, sql, u.params);
            EXPECT_EQ(got.toStdString(), expected.toStdString()) << "run " << run;
            once->Close();
            ws.Close();
        }
    }
    // the statements were kept, not prepared anew each time
    EXPECT_GT(cached.input->CachedStatementCount(), 5);
}

TEST(StatementCache, FollowsATableAddedByDdl)
{
    SmallSet set;
    Database& in = *set.input;
    const QString names = QStringLiteral("SELECT 分野名 FROM M_分野 ORDER BY 分野コード");
    const QString count = QStringLiteral("SELECT Count(*) FROM M_分野 WHERE 分野コード > ?");
    const QString all = QStringLiteral("T_区");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(outcome(in, 'r', names, {}), QStringLiteral("分野名=魚類;底生動物"));  // the linked master's table
        EXPECT_EQ(in.Scalar(count, {0}).rawNumber(), 2);
        EXPECT_EQ(outcome(in, 'r', all, {}), QStringLiteral("業務コード,区名=1|上流;2|下流;3|支川"));
    }
    ASSERT_GT(in.CachedStatementCount(), 0);

    // The input file gets a table of that name, which now comes first, and
    // a column more in another.
    in.Execute(QStringLiteral("CREATE TABLE M_分野 (分野コード INTEGER, 分野名 TEXT(20))"));
    EXPECT_EQ(in.CachedStatementCount(), 0);
    in.Execute(QStringLiteral("INSERT INTO M_分野 VALUES (?, ?)"), {5, QStringLiteral("入力側")});
    in.Execute(QStringLiteral("ALTER TABLE T_区 ADD COLUMN 備考 TEXT(10)"));
    EXPECT_EQ(outcome(in, 'r', names, {}), QStringLiteral("分野名=入力側"));
    EXPECT_EQ(in.Scalar(count, {0}).rawNumber(), 1);
    EXPECT_EQ(outcome(in, 'r', all, {}), QStringLiteral("業務コード,区名,備考=1|上流|<Null>;2|下流|<Null>;3|支川|<Null>"));
}

TEST(StatementCache, FollowsAnAttachAndACompaction)
{
    SmallSet set;
    Database& in = *set.input;
    const QString sql = QStringLiteral("SELECT 名前 FROM T_魚 WHERE 業務コード = ? ORDER BY ID");
    EXPECT_EQ(outcome(in, 'r', sql, {2}), QStringLiteral("名前=オイカワ;コイ"));
    ASSERT_GT(in.CachedStatementCount(), 0);

    // another file opened in the workspace is attached to its connection
    const QString otherPath = set.tmp.file(QStringLiteral("Other.mdb"));
    MakeDbFile(otherPath, DbRole::Output, QStringLiteral("CREATE TABLE T_魚 (名前 TEXT(10));"));
    const auto other = set.ws->OpenDatabase(otherPath);
    EXPECT_EQ(in.CachedStatementCount(), 0);
    EXPECT_EQ(outcome(in, 'r', sql, {2}), QStringLiteral("名前=オイカワ;コイ"));
    ASSERT_GT(in.CachedStatementCount(), 0);
    other->Close();  // detached again
    EXPECT_EQ(in.CachedStatementCount(), 0);
    EXPECT_EQ(outcome(in, 'r', sql, {2}), QStringLiteral("名前=オイカワ;コイ"));

    // a compaction anywhere drops what was prepared before it
    ASSERT_GT(in.CachedStatementCount(), 0);
    const QString closedPath = set.tmp.file(QStringLiteral("Closed.mdb"));
    MakeDbFile(closedPath, DbRole::Output, QStringLiteral("CREATE TABLE T (a INTEGER);"));
    ErrInfo err;
    ASSERT_TRUE(CompactDatabaseFile(closedPath, &err)) << err.description.toStdString();
    EXPECT_EQ(in.CachedStatementCount(), 0);
    EXPECT_EQ(outcome(in, 'r', sql, {1}), QStringLiteral("名前=アユ;ウグイ;ａｂｃ"));
}

TEST(StatementCache, TwoRecordsetsOfOneTextAreIndependent)
{
    SmallSet set;
    Database& in = *set.input;
    const QString sql = QStringLiteral("SELECT 名前 FROM T_魚 WHERE 業務コード = ? ORDER BY ID");
    auto a = in.OpenRecordset(sql, kRsReadOnly, {1});
    auto b = in.OpenRecordset(sql, kRsReadOnly, {2});
    a->MoveNext();
    EXPECT_EQ(a->Fields(0).Str(), QStringLiteral("ウグイ"));
    EXPECT_EQ(b->Fields(0).Str(), QStringLiteral("オイカワ"));
    in.Execute(QStringLiteral("UPDATE T_魚 SET 名前 = ? WHERE ID = ?"), {QStringLiteral("ナマズ"), 1});
    b->Requery();  // b runs the statement with its own value again
    EXPECT_EQ(RowsText(*b), QStringLiteral("オイカワ;コイ"));
    EXPECT_EQ(a->Fields(0).Str(), QStringLiteral("ウグイ"));  // a still holds what it read
    a->Requery();
    EXPECT_EQ(RowsText(*a), QStringLiteral("ナマズ;ウグイ;ａｂｃ"));
    b->Close();
    a->MoveFirst();
    EXPECT_EQ(a->Fields(0).Str(), QStringLiteral("ナマズ"));
    EXPECT_EQ(a->RecordCount(), 3);
}

TEST(StatementCache, StaysBoundedAndKeepsWorking)
{
    SmallSet set;
    Database& in = *set.input;
    const int n = Database::kStatementCacheSize + 40;
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(in.Scalar(QStringLiteral("SELECT Count(*) + %1 FROM T_魚 WHERE 業務コード = ?").arg(i), {1}).rawNumber(), 3 + i);
    EXPECT_EQ(in.CachedStatementCount(), Database::kStatementCacheSize);
    // the first ones were dropped, and run again they still give their results
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(in.Scalar(QStringLiteral("SELECT Count(*) + %1 FROM T_魚 WHERE 業務コード = ?").arg(i), {2}).rawNumber(), 2 + i);
    EXPECT_EQ(in.CachedStatementCount(), Database::kStatementCacheSize);
}
