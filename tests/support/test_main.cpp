// Test entry point: a QApplication on the offscreen platform for every test
// program (unless the program's start-up hook sets up another, TestEnv.h).
//
// Every case is checked for the process-wide state it leaves behind
// (ProcessState.h). A skipped case says so: its name and reason go on a line
// of the file $FENDLE_SKIPPED_CASES names (scripts/test lists them after the
// run), and a run that skipped a case and failed none ends with the code
// given as --fendle_skip_exit_code=N (CTest's SKIP_RETURN_CODE,
// tests/GTestSuites.cmake), so that CTest shows the test skipped instead of
// passed; without it such a run ends with 0, as GoogleTest's own.
//
// A program started again by RunAndKillAtPause (KilledChild.h) runs its one
// case up to the kill point and ends there; one that never comes to it says
// so to its parent.

#include "support/KilledChild.h"
#include "support/ProcessState.h"
#include "support/TestEnv.h"

#include "platform/ui/TickBoxes.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// Appends "Suite.Case: reason" of every skipped case to the file named.
class SkippedCases : public ::testing::EmptyTestEventListener {
public:
    explicit SkippedCases(QString file) : file_(std::move(file)) {}
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        const ::testing::TestResult* result = info.result();
        if (!result->Skipped()) return;
        QString reason;
        for (int i = 0; i < result->total_part_count(); ++i) {
            const ::testing::TestPartResult& part = result->GetTestPartResult(i);
            if (part.skipped() && part.message()) reason = QString::fromUtf8(part.message()).simplified();
        }
        const QString line = QStringLiteral("%1.%2: %3\n")
                                 .arg(QString::fromUtf8(info.test_suite_name()), QString::fromUtf8(info.name()), reason);
        // One write of a short line in append mode: the lines of test
        // programs that run at the same time do not mix.
        QFile f(file_);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write(line.toUtf8());
    }

private:
    QString file_;
};

// Takes --fendle_skip_exit_code=N out of the arguments; N, or 0 when not given.
int TakeSkipExitCode(int& argc, char** argv)
{
    static const char kFlag[] = "--fendle_skip_exit_code=";
    int code = 0;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kFlag, sizeof kFlag - 1) == 0)
            code = std::atoi(argv[i] + sizeof kFlag - 1);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return code;
}

}  // namespace

int main(int argc, char** argv)
{
    const int skipCode = TakeSkipExitCode(argc, argv);
    // A run of one case up to a kill point (KilledChild.h).
    fendle::test::ReadyKilledChild();
    if (const fendle::test::StartUpHook hook = fendle::test::ProgramStartUp()) {
        const int exitCode = hook(argc, argv);
        if (exitCode >= 0) return exitCode;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows are made under the rules the programs start with
    // (StartProgramWindows); the placement filter is the cases' own.
    fendle::KeepEveryTickBoxLevel();
    ::testing::InitGoogleTest(&argc, argv);
    const QString skippedFile = qEnvironmentVariable("FENDLE_SKIPPED_CASES");
    // Appended first, so that its end of a case comes after the state check's
    // (GoogleTest calls the listeners' ends in reverse): a skipped case that
    // left state changed has failed and is not listed as skipped.
    if (!skippedFile.isEmpty()) ::testing::UnitTest::GetInstance()->listeners().Append(new SkippedCases(skippedFile));
    fendle::test::CheckProcessStateAroundEveryCase();
    const int result = RUN_ALL_TESTS();
    fendle::test::EndKilledChildRun(::testing::UnitTest::GetInstance()->test_to_run_count());
    if (result == 0 && skipCode > 0 && ::testing::UnitTest::GetInstance()->skipped_test_count() > 0) return skipCode;
    return result;
}
