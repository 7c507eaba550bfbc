// The built checking tool started for real from the main program's system
// menu: it comes up on its databases and holds its lock (so compaction is
// refused), a second start of the program ends at once, and the lock goes
// with the process.

#include "checktool/ToolFixture.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include "foundation/SystemMenu.h"

#include <QLockFile>
#include <QProcess>
#include <csignal>

namespace fendle::test {
namespace {

class LaunchTest : public ToolFixture {
public:
    void TearDown() override
    {
        if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGTERM);  // the tool this test started
        if (savedTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmp);
        ToolFixture::TearDown();
    }
    // The process that holds the tool's lock in the lock folder (0 when none).
    qint64 lockHolder() const
    {
        const QStringList locks = QDir(lockDir.path()).entryList({QStringLiteral("fendle-*.lock")}, QDir::Files);
        if (locks.isEmpty()) return 0;
        QLockFile lock(lockDir.file(locks.first()));
        qint64 holder = 0;
        QString host, app;
        return lock.getLockInfo(&holder, &host, &app) ? holder : 0;
    }

    TempFolder lockDir;
    QByteArray savedTmp = qgetenv("TMPDIR");
    qint64 pid = 0;
};

TEST_F(LaunchTest, TheSystemMenuStartsTheToolWhichHoldsItsLockUntilItEnds)
{
    const QString built = QStringLiteral(FENDLE_BIN_DIR) + QStringLiteral("/quandel");
    // tests_checktool builds the tool with this program
    ASSERT_TRUE(QFileInfo(built).isExecutable()) << "the checking tool is not built: " << built.toStdString();
    ASSERT_TRUE(CopyBuiltProgram(QStringLiteral("quandel"), prog.path()));
    SetProgramStarter({});  // start it for real
    // The tool keeps its lock in the system's temporary folder: this test's own one.
    SetCheckToolInstanceFolder(lockDir.path());
    qputenv("TMPDIR", lockDir.path().toLocal8Bit());

    Sys_Menu menu;
    menu.show();
    QTest::mouseClick(menu.Command1[4], Qt::LeftButton);
    // Watch the lock file without taking the lock: a probe that took it for a
    // moment would make the starting tool believe another copy runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lockHolder() > 0; }, kHangGuardMs)) << "the tool did not come up";
    pid = lockHolder();
    EXPECT_TRUE(CheckToolRunning());
    EXPECT_FALSE(CompactDatabases(&menu));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("チェックシステムが起動中")));

    // a second start brings the running copy forward and ends by itself
    QProcess second;
    second.start(prog.file(QStringLiteral("quandel")), {});
    ASSERT_TRUE(second.waitForFinished(kHangGuardMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(lockHolder(), pid);  // the first copy runs on

    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
    pid = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !CheckToolRunning(); }, kHangGuardMs));
}

}  // namespace
}  // namespace fendle::test
