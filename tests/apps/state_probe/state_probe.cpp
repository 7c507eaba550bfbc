// Cases that do wrong on purpose, run by tests/apps/case_report_check.cmake
// (never as tests of the suite): each leaves one part of the process-wide
// state changed, and the tests' main must fail it and put the part back
// (support/ProcessState.h); one skips and one is disabled, and the run must
// say so (support/test_main.cpp, tests/GTestSuites.cmake).

#include "foundation/FormStack.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace fendle {
namespace {

// A window the probe registers; never opened.
FormStackWindow* NoWindow() { return nullptr; }

TEST(LeakProbe, LeavesAWindowRegistered)
{
    RegisterModelessWindow(QStringLiteral("Probe_Window"), NoWindow);
    EXPECT_TRUE(IsWindowRegistered(QStringLiteral("Probe_Window")));
}

// The case after it starts without the probe's window.
TEST(LeakProbe, FindsTheRegistryAsItWas)
{
    EXPECT_FALSE(IsWindowRegistered(QStringLiteral("Probe_Window")));
}

TEST(LeakProbe, ChangesASetting)
{
    AppConfig.BCode = QStringLiteral("PROBE-BCODE");
    SUCCEED();
}

TEST(LeakProbe, FindsTheSettingAsItWas)
{
    EXPECT_EQ(AppConfig.BCode, SystemConfig{}.BCode);
}

TEST(LeakProbe, LeavesAWindowOpen)
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("Probe_Open"));
    w->setWindowTitle(QStringLiteral("残された窓"));
    w->show();
    EXPECT_TRUE(w->isVisible());
}

TEST(LeakProbe, LeavesTheOpenProjectSet)
{
    CurrentGyomu.業務コード = 424242;
    SUCCEED();
}

TEST(LeakProbe, FindsNoWindowAndNoProject)
{
    for (const QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), QStringLiteral("Probe_Open"));
    EXPECT_EQ(CurrentGyomu.業務コード, 0);
}

// What a case changes and puts back itself is no finding.
TEST(LeakProbe, PutsBackWhatItChanged)
{
    RegisterModelessWindow(QStringLiteral("Probe_Kept"), NoWindow);
    AppConfig.BCode = QStringLiteral("PROBE-KEPT");
    auto w = std::make_unique<QWidget>();
    w->show();
    UnregisterWindow(QStringLiteral("Probe_Kept"));
    AppConfig.BCode = SystemConfig{}.BCode;
}

class SuiteLeakProbe : public ::testing::Test {
public:
    static void SetUpTestSuite() { RegisterModelessWindow(QStringLiteral("Probe_Suite"), NoWindow); }
};

// Its suite's set-up leaves a window registered that no tear-down takes back.
TEST_F(SuiteLeakProbe, SeesTheSuitesWindow)
{
    EXPECT_TRUE(IsWindowRegistered(QStringLiteral("Probe_Suite")));
}

TEST(PassProbe, Passes)
{
    SUCCEED();
}

TEST(SkipProbe, SkipsWithAReason)
{
    GTEST_SKIP() << "the probe's reason to skip";
}

TEST(SkipProbe, Passes)
{
    SUCCEED();
}

TEST(SkipProbe, DISABLED_NeverRuns)
{
    FAIL() << "a disabled case ran";
}

}  // namespace
}  // namespace fendle
