// Test entry point: a QApplication on the offscreen platform for every test
// program (unless the program's start-up hook sets up another, TestEnv.h).

#include "support/TestEnv.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (const fendle::test::StartUpHook hook = fendle::test::ProgramStartUp()) {
        const int exitCode = hook(argc, argv);
        if (exitCode >= 0) return exitCode;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
