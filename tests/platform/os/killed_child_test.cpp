// The child process of the kill tests (support/KilledChild.h): the test
// program run again for the case. Its run of the case up to the kill point
// works on folders of its own under the parent's names, its work on the
// parent's folders; it ends by SIGKILL at its pause; a work that never pauses
// and a case that comes to another kill point first are told, not passed.

#include "support/KilledChild.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace fendle;

TEST(KilledChild, TheWorkRunsOnTheParentsFolderAndAWorkThatNeverPausesIsTold)
{
    test::TempFolder tmp;
    const QString file = tmp.file(QStringLiteral("state.txt"));
    // The case's own steps: the child makes the same in its own folder.
    ASSERT_TRUE(test::WriteFileBytes(file, "made by the case"));
    // What the parent did besides (an earlier kill, a check): never the child's.
    if (!test::InKilledChild()) ASSERT_TRUE(test::WriteFileBytes(file, "the parent's"));

    if (!test::PassedOverInKilledChild(QStringLiteral("read"))) {
        const test::KilledChildOutcome read = test::RunAndKillAtPause(QStringLiteral("read"), [&] {
            const QByteArray seen = test::FileBytes(file);
            test::WriteFileBytes(file, "written by the killed work");
            test::PauseForKill(QString::fromUtf8(seen));
        });
        ASSERT_TRUE(read.paused) << read.note.toStdString();
        EXPECT_TRUE(read.killed);
        EXPECT_EQ(read.note.toStdString(), "the parent's");
        EXPECT_EQ(test::FileBytes(file).toStdString(), "written by the killed work");
    }
    if (!test::PassedOverInKilledChild(QStringLiteral("never"))) {
        const test::KilledChildOutcome never = test::RunAndKillAtPause(QStringLiteral("never"), [] {});
        EXPECT_FALSE(never.paused);
        EXPECT_FALSE(never.killed);
        EXPECT_TRUE(never.note.startsWith(QStringLiteral("the work ended without reaching its pause point"))) << never.note.toStdString();
        EXPECT_EQ(test::FileBytes(file).toStdString(), "written by the killed work") << "the parent's folder is back";
    }
}

// A case with two kill points that does not pass over the first in a child
// of the second: the child says so and ends there.
TEST(KilledChild, AChildThatComesToAnotherKillPointFirstIsTold)
{
    const test::KilledChildOutcome first = test::RunAndKillAtPause(QStringLiteral("first"), [] { test::PauseForKill(QStringLiteral("first")); });
    EXPECT_TRUE(first.paused) << first.note.toStdString();
    const test::KilledChildOutcome second = test::RunAndKillAtPause(QStringLiteral("second"), [] { test::PauseForKill(QStringLiteral("second")); });
    EXPECT_FALSE(second.paused);
    EXPECT_TRUE(second.note.startsWith(QStringLiteral("the case came to the kill point \"first\" before its own (\"second\")"))) << second.note.toStdString();
}
