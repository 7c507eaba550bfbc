// The one transaction guard of the saves: it commits or rolls back only the
// level it began, rolls back when it leaves its scope uncommitted, and a
// guard that could not begin reports why instead of letting a save write
// outside a transaction.

#include "TrackingFixture.h"

#include "foundation/ScopedTransaction.h"
#include "platform/db/Database.h"

namespace fendle::test {
namespace {

class TransactionTest : public TrackingTest {
protected:
    void addDistrict(int d)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, Flag) VALUES (101, ?, 0)"), {Value(d)});
    }
    long districts() { return count(QStringLiteral("T_魚類調査地区")); }
    DbWorkspace& ws() { return *AppDb.DbWorkspace; }
};

TEST_F(TransactionTest, InnerLevelsLeaveTheCallersWorkAlone)
{
    ws().BeginTrans();
    addDistrict(1);
    {
        WorkspaceTransaction failed;
        ASSERT_TRUE(failed.started());
        addDistrict(2);
    }  // left uncommitted: its own row goes
    EXPECT_EQ(ws().TransactionDepth(), 1);
    EXPECT_EQ(districts(), 1);
    {
        WorkspaceTransaction saved;
        addDistrict(3);
        EXPECT_TRUE(saved.commit());
        saved.rollback();  // harmless once committed
    }
    EXPECT_EQ(ws().TransactionDepth(), 1);
    EXPECT_EQ(districts(), 2);
    {
        WorkspaceTransaction undone;
        addDistrict(4);
        undone.rollback();
        EXPECT_FALSE(undone.commit());
        EXPECT_EQ(ws().TransactionDepth(), 1);
    }
    EXPECT_EQ(districts(), 2);
    ws().Rollback();  // the caller decides: everything of its level goes
    EXPECT_EQ(districts(), 0);
}

TEST_F(TransactionTest, AnErrorLeavingTheScopeRollsBackAndAnOutermostGuardCommitsToTheFile)
{
    try {
        WorkspaceTransaction tx;
        tx.require();
        addDistrict(1);
        throw VbError(3021, QStringLiteral("書き込めませんでした。"));
    } catch (const VbError&) {
    }
    EXPECT_EQ(ws().TransactionDepth(), 0);
    EXPECT_EQ(districts(), 0);
    {
        WorkspaceTransaction tx;
        addDistrict(2);
        ASSERT_TRUE(tx.commit());
    }
    EXPECT_EQ(ws().TransactionDepth(), 0);
    EXPECT_EQ(districts(), 1);
}

TEST_F(TransactionTest, AGuardWithoutAWorkspaceRefusesToRun)
{
    // require() must refuse with the error that kept the level from beginning.
    auto refusal = [](const WorkspaceTransaction& tx) -> long {
        try {
            tx.require();
        } catch (const VbError& e) {
            EXPECT_FALSE(e.info().description.isEmpty());
            return e.number();
        }
        return 0;
    };
    WorkspaceTransaction none(static_cast<DbWorkspace*>(nullptr));
    EXPECT_FALSE(none.started());
    EXPECT_FALSE(none.commit());
    EXPECT_EQ(refusal(none), 3420);
    // A workspace whose files are closed: BeginTrans' own error is passed on.
    DbWorkspace closed;
    WorkspaceTransaction onClosed(&closed);
    EXPECT_FALSE(onClosed.started());
    EXPECT_EQ(refusal(onClosed), 3420);
}

}  // namespace
}  // namespace fendle::test
