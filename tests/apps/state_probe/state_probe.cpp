// Cases that do wrong on purpose, run by tests/apps/case_report_check.cmake
// (never as tests of the suite): each leaves one part of the process-wide
// state changed, and the tests' main must fail it and put the part back
// (support/ProcessState.h); one skips and one is disabled, and the run must
// say so (support/test_main.cpp, tests/GTestSuites.cmake). The probe loads
// the report library, so the library's state is a part too
// (support/ReportLibraryState.h).

#include "checktool/ToolFixture.h"
#include "checktool/shell/ToolStartup.h"
#include "checktool/shell/ToolState.h"
#include "checktool/shell/ToolWindows.h"
#include "foundation/FormStack.h"
#include "foundation/LogFile.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/Startup.h"
#include "foundation/WindowPlacement.h"
#include "foundation/WindowRegistry.h"
#include "platform/os/ProgramFolder.h"
#include "platform/os/ProgramLauncher.h"
#include "platform/ui/MessageService.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/c_Tabulon_40.h"
#include "support/ProcessState.h"
#include "support/ReportLibraryState.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace fendle {
namespace {

using namespace fendle::test;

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

// The checking tool started as a user starts it, its window and the rest
// of its start-up taken away again but its lock (the fixture's
// ProgramStateKept puts back the registries, the settings and the shared
// state).
class ToolLockProbe : public ToolFixture {
public:
    void SetUp() override
    {
        ToolFixture::SetUp();
        // The lock's file stays until the lock is put back, after the case.
        static TempFolder lockFolder;
        SetCheckToolInstanceFolder(lockFolder.path());
    }
    void TearDown() override { undoSetUpButTheLock(); }
};

TEST_F(ToolLockProbe, HoldsTheCheckingToolsLock)
{
    ScriptedMessages boxes;
    ASSERT_NE(start(), nullptr) << "the checking tool did not start";
    EXPECT_TRUE(quandel::HoldsToolLock());
}

// ---- every part of the state, and each thing the flags and the process
// parts hold: a case that leaves it changed (expected to fail naming the
// part and the line), then one that finds all of it as the suite found it.

// What the parts hold when the suite starts, for the case at its end.
struct ProbeStart {
    QString folder, font, style, locale;
    QPalette palette;
    bool keptOnScreen = false;
    int sliceMs = 0;
};

class PartProbe : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        start.folder = QDir::currentPath();
        start.font = QApplication::font().toString();
        start.style = QApplication::style()->name();
        start.locale = QLocale().name();
        start.palette = QApplication::palette();
        start.keptOnScreen = WindowsKeptOnScreen();
        start.sliceMs = ProgressEventSliceMs();
    }
    static ProbeStart start;
};
ProbeStart PartProbe::start;

// The value the probe's clocks give, which no clock of the program gives.
constexpr int kProbeClock = -4242;

TEST_F(PartProbe, LeavesAToolWindowRegistered)
{
    quandel::RegisterToolWindow(QStringLiteral("Probe_ToolWindow"), [] { return static_cast<QWidget*>(nullptr); });
    EXPECT_TRUE(quandel::RegisteredToolWindows().contains(QStringLiteral("Probe_ToolWindow")));
}

TEST_F(PartProbe, LeavesAFormOnTheStack)
{
    FormStack().enter();
    EXPECT_EQ(FormStack().depth(), 1);
}

TEST_F(PartProbe, LeavesTheReportObjectMade)
{
    ReportObject = std::make_shared<c_Tabulon_40>();
    EXPECT_NE(ReportObject, nullptr);
}

TEST_F(PartProbe, LeavesTheProgressCancelled)
{
    ProgressCancelled = true;
    SUCCEED();
}

TEST_F(PartProbe, LeavesTheProgressSliceChanged)
{
    ProgressEventSliceMs() = start.sliceMs + 7;
    SUCCEED();
}

TEST_F(PartProbe, LeavesAProgressSliceClock)
{
    ProgressSliceClock() = [] { return qint64(kProbeClock); };
    SUCCEED();
}

TEST_F(PartProbe, LeavesAProgressBarClock)
{
    MsgFrm::Clock() = [] { return kProbeClock; };
    SUCCEED();
}

TEST_F(PartProbe, LeavesThePlacementFilterTurned)
{
    KeepWindowsOnScreen(!start.keptOnScreen);
    EXPECT_NE(WindowsKeptOnScreen(), start.keptOnScreen);
}

// The main program's start-up takes its lock before it reads the settings;
// over a folder without them it hands over to the settings program (not
// there either) and ends without a window, the lock still held.
TEST_F(PartProbe, HoldsTheMainProgramsLock)
{
    // The lock's file stays until the lock is put back, after the case.
    static TempFolder folder;
    {
        ProgramStateKept kept;
        ScriptedMessages boxes;
        SetInstanceFolder(folder.path());
        SetAppPath(folder.path());
        SetProgramStarter([](const QString&, const QStringList&) { return true; });
        EXPECT_EQ(Main(), nullptr);
        SetProgramStarter({});
        SetInstanceFolder(QString());
        SetAppPath(QString());
    }
    EXPECT_TRUE(HoldsInstanceLock());
}

TEST_F(PartProbe, LeavesTheToolsStateChanged)
{
    quandel::ToolState().RunAbortFlag = true;
    SUCCEED();
}

TEST_F(PartProbe, LeavesAMessageHandler)
{
    MessageService::setHandler([](const MessageBoxCall&) { return int(vbOK); });
    EXPECT_TRUE(MessageService::hasHandler());
}

TEST_F(PartProbe, LeavesALog)
{
    static c_Log_40 log;
    SetAppLog(&log);
    EXPECT_EQ(AppLog(), &log);
}

TEST_F(PartProbe, SetsAnEnvironmentVariable)
{
    qputenv("FENDLE_PROBE_VARIABLE", "set");
    SUCCEED();
}

TEST_F(PartProbe, ChangesTheWorkingFolder)
{
    ASSERT_NE(start.folder, QStringLiteral("/"));
    QDir::setCurrent(QStringLiteral("/"));
    EXPECT_EQ(QDir::currentPath(), QStringLiteral("/"));
}

TEST_F(PartProbe, LeavesAnOverrideCursor)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    SUCCEED();
}

TEST_F(PartProbe, ChangesTheApplicationsFont)
{
    QFont font = QApplication::font();
    font.setPointSize(font.pointSize() + 7);
    QApplication::setFont(font);
    EXPECT_NE(QApplication::font().toString(), start.font);
}

TEST_F(PartProbe, ChangesTheApplicationsPalette)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    QApplication::setPalette(palette);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
}

TEST_F(PartProbe, ChangesTheApplicationsStyle)
{
    const QString other = start.style.compare(QStringLiteral("Windows"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Fusion")
                                                                                                     : QStringLiteral("Windows");
    ASSERT_TRUE(QStyleFactory::keys().contains(other, Qt::CaseInsensitive));
    QApplication::setStyle(other);
    EXPECT_NE(QApplication::style()->name(), start.style);
}

TEST_F(PartProbe, ChangesTheDefaultLocale)
{
    ASSERT_NE(start.locale, QStringLiteral("de_DE"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(QLocale().name(), QStringLiteral("de_DE"));
}

TEST_F(PartProbe, LeavesTheReportLibrarysStateChanged)
{
    ReportLib.PartNote = QStringLiteral("probe");
    SUCCEED();
}

// After each of the cases above the part it changed was put back.
TEST_F(PartProbe, FindsEveryPartAsTheSuiteFoundIt)
{
    EXPECT_FALSE(quandel::RegisteredToolWindows().contains(QStringLiteral("Probe_ToolWindow")));
    EXPECT_EQ(FormStack().depth(), 0);
    EXPECT_EQ(ReportObject, nullptr);
    EXPECT_FALSE(ProgressCancelled);
    EXPECT_EQ(ProgressEventSliceMs(), start.sliceMs);
    EXPECT_TRUE(!ProgressSliceClock() || ProgressSliceClock()() != kProbeClock);
    EXPECT_TRUE(!MsgFrm::Clock() || MsgFrm::Clock()() != kProbeClock);
    EXPECT_EQ(WindowsKeptOnScreen(), start.keptOnScreen);
    EXPECT_FALSE(HoldsInstanceLock());
    EXPECT_FALSE(quandel::HoldsToolLock());
    EXPECT_FALSE(quandel::ToolState().RunAbortFlag);
    EXPECT_FALSE(MessageService::hasHandler());
    EXPECT_EQ(AppLog(), nullptr);
    EXPECT_FALSE(qEnvironmentVariableIsSet("FENDLE_PROBE_VARIABLE"));
    EXPECT_EQ(QDir::currentPath(), start.folder);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::font().toString(), start.font);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), start.palette.color(QPalette::Window));
    EXPECT_EQ(QApplication::style()->name(), start.style);
    EXPECT_EQ(QLocale().name(), start.locale);
    EXPECT_TRUE(ReportLib.PartNote.isEmpty());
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
