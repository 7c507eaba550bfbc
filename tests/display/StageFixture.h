#pragma once
// A test on the window stage (XStage.h): StageTest, over the programs'
// windows: the stage must run, the program must be on the xcb platform, and
// the sample survey of the edition is loaded as SampleWindowsTest loads it;
// StageSelfTest, a self-test of the stage's checks on a window made for it.

#include "display/XStage.h"
#include "foundation/WindowPlacement.h"
#include "support/SampleWindowsFixture.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace fendle::test {

// Waits (bounded by the hang guard) until a window is on the screen, its
// loading done, and the window manager has framed it where Qt put it; the frame (title bar
// included) and the client area as the X server has them.
inline bool WaitFramed(QWidget* w, QRect* client, QRect* frame)
{
    if (!WaitExposed(w)) return false;
    // What the window's loading asked for as it was shown (the layout of
    // the pictures it set, the placement's second look) is done first.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    const WId id = w->winId();
    const auto settled = [&] {
        // A window its layout made larger waits for the window manager
        // to carry the resize out before the server has its new size.
        return xstage::FramedGeometry(id, client, frame) && *client == w->geometry() &&
               w->size().expandedTo(w->minimumSize()) == w->size();
    };
    // What the last move reported asked of the placement is done before
    // the second look: the window is where both the server and the
    // program last had it, twice running.
    for (int look = 0; look < 2; ++look) {
        if (!QTest::qWaitFor(settled, kHangGuardMs)) return false;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return true;
}

// Keeps, when FENDLE_TEST_OUTPUT names a folder, what the X server shows in
// a rectangle of the screen (root coordinates) as "<name>.png" there: the
// screen itself, frames and whatever stands over the windows included, not
// a window's own drawing of itself.
inline void KeepScreenArea(const QRect& area, const QString& name)
{
    const QString out = qEnvironmentVariable("FENDLE_TEST_OUTPUT");
    if (out.isEmpty() || area.isEmpty()) return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QDir().mkpath(out);
    QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(out + u'/' + name + QStringLiteral(".png"));
}

// The same for a top-level window: the screen under its frame as the
// window manager framed it (title bar included).
inline void KeepScreenPicture(QWidget* w, const QString& name)
{
    if (qEnvironmentVariableIsEmpty("FENDLE_TEST_OUTPUT") || !w) return;
    QRect client, frame;
    if (!xstage::FramedGeometry(w->window()->winId(), &client, &frame)) frame = w->window()->frameGeometry();
    KeepScreenArea(frame, name);
}

// A self-test of the stage's checks on a window made for it: the stage
// must run; window is an empty top-level window of 800 x 600 the case fills.
class StageSelfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xstage::StageError().isEmpty()) << "the window stage did not start: " << xstage::StageError().toStdString();
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
    }
    static std::string text(const QStringList& lines) { return lines.join(u'\n').toStdString(); }
    std::unique_ptr<QWidget> window;
};

class StageTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xstage::StageError().isEmpty()) << "the window stage did not start: " << xstage::StageError().toStdString();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
};

// The stage with the program's placement on and the screen of an ordinary
// laptop (1366 x 768): the windows are placed and fitted to it.
inline const QRect kLaptopScreen(0, 0, 1366, 768);
class LaptopStageTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        wasKept_ = WindowsKeptOnScreen();
        KeepWindowsOnScreen(true);
        SetScreenAreaFunction([](const QWidget*) { return kLaptopScreen; });
    }
    void TearDown() override
    {
        SetScreenAreaFunction({});
        KeepWindowsOnScreen(wasKept_);
        StageTest::TearDown();
    }

private:
    bool wasKept_ = false;
};

}  // namespace fendle::test
