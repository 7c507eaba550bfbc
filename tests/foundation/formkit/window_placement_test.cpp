// Windows open inside the screen's available area, as the programs place
// them when they are shown: too large ones are made smaller (never below
// their minimum), ones not placed yet go over their owner's middle, and a
// frame reaching past an edge is moved in. The programs switch the placement
// on through their one start-up function.

#include "foundation/FormStack.h"
#include "foundation/ProgramStart.h"
#include "foundation/WindowPlacement.h"
#include "support/ScreenPlacement.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace fendle;

namespace {

// A protocol window of a given size and minimum, opened from an owner.
class PlacedWindow : public FormStackWindow {
public:
    PlacedWindow(const QSize& size, const QSize& minimum, std::function<void(QWidget*)> onLoad = {}) : onLoad_(std::move(onLoad))
    {
        setObjectName(QStringLiteral("PlacedWindow"));
        auto* lay = new QVBoxLayout(this);
        auto* body = new QLabel(QStringLiteral("本文"), this);
        body->setMinimumSize(minimum);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addWidget(body);
        resize(size);
    }

protected:
    void Form_Load() override
    {
        if (onLoad_) onLoad_(this);
    }

private:
    std::function<void(QWidget*)> onLoad_;
};

// Waits for the frame the window system puts round a window (a window
// manager does so only after the window is shown; offscreen at once), and
// for the placement's check of the window once framed.
void waitFramed(QWidget* w)
{
    (void)QTest::qWaitFor([w] { return w->frameGeometry() != w->geometry(); }, kHangGuardMs);
    QApplication::processEvents();
    QApplication::processEvents();
}

}  // namespace

TEST(WindowPlacement, EveryWindowOpensInsideTheArea)
{
    const QRect area(0, 40, 1600, 1000);  // below a panel at the top
    const test::PlacementGuard placing(area);
    struct Case {
        const char* name;
        QPoint ownerAt;          // the owner's frame (400 x 300)
        QSize size, minimum;     // the window's
        std::function<void(QWidget*)> onLoad;
        bool shrinks;            // made smaller than it asked
    };
    const Case cases[] = {
        {"small, over its owner's middle", {400, 300}, {300, 200}, {100, 100}, {}, false},
        {"taller than the area", {400, 300}, {700, 1400}, {100, 100}, {}, true},
        {"wider and taller than the area", {0, 40}, {2400, 1400}, {100, 100}, {}, true},
        {"over an owner low on the screen", {1100, 800}, {600, 700}, {100, 100}, {}, false},
        {"over an owner at the right edge", {1300, 100}, {800, 300}, {100, 100}, {}, false},
        {"growing while it loads", {400, 700}, {300, 200}, {100, 100}, [](QWidget* w) { w->resize(600, 900); }, false},
        {"moving itself below the screen while it loads", {400, 300}, {300, 200}, {100, 100},
         [](QWidget* w) { w->move(1500, 1200); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget owner;
        owner.resize(400, 300);
        owner.move(c.ownerAt);
        owner.show();
        ASSERT_TRUE(fendle::test::WaitExposed(&owner));
        waitFramed(&owner);
        auto* w = new PlacedWindow(c.size, c.minimum, c.onLoad);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<PlacedWindow> keep(w);
        w->ShowFrom(&owner);
        ASSERT_TRUE(fendle::test::WaitExposed(w));
        waitFramed(w);
        EXPECT_EQ(test::FrameOutside(area, w), QString());
        const QRect frame = w->frameGeometry();
        EXPECT_EQ(w->width() < c.size.width() || w->height() < c.size.height(), c.shrinks);
        if (!c.shrinks && !c.onLoad) {
            // Where the area allows, it stands over its owner's middle.
            const QPoint middle = owner.frameGeometry().center();
            const QPoint wanted(std::clamp(middle.x() - frame.width() / 2, area.left(), area.right() + 1 - frame.width()),
                                std::clamp(middle.y() - frame.height() / 2, area.top(), area.bottom() + 1 - frame.height()));
            EXPECT_LE((frame.topLeft() - wanted).manhattanLength(), 2);
        }
        keep.reset();
        FormStack().reset();
    }
}

TEST(WindowPlacement, AWindowNeverGoesBelowItsMinimumAndKeepsItsTitleBarInView)
{
    const QRect area(0, 40, 800, 500);
    const test::PlacementGuard placing(area);
    PlacedWindow w(QSize(900, 900), QSize(700, 700));
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.move(300, 300);
    w.show();
    ASSERT_TRUE(fendle::test::WaitExposed(&w));
    QApplication::processEvents();
    EXPECT_GE(w.height(), 700);
    EXPECT_LE(w.height(), 900);
    // Too tall for the area: its top (the title bar) stays at the area's top,
    // and it is as far left as its width needs.
    EXPECT_EQ(w.frameGeometry().top(), area.top());
    EXPECT_TRUE(area.contains(QRect(w.frameGeometry().topLeft(), QSize(w.frameGeometry().width(), 1))));
}

TEST(WindowPlacement, PopupsAreLeftAloneAndTheFilterCanBeTakenAway)
{
    const QRect area(0, 40, 800, 500);
    const test::PlacementGuard placing(area);
    QWidget popup(nullptr, Qt::Popup);
    popup.resize(100, 100);
    popup.move(0, 0);
    popup.show();
    QApplication::processEvents();
    EXPECT_LT(popup.frameGeometry().top(), area.top()) << "a popup stays where it was put, above the area";
    popup.hide();

    KeepWindowsOnScreen(false);
    EXPECT_FALSE(WindowsKeptOnScreen());
    QWidget plain;
    plain.resize(100, 100);
    plain.move(0, 0);
    plain.show();
    QApplication::processEvents();
    EXPECT_LT(plain.frameGeometry().top(), area.top()) << "without the filter nothing is moved into the area";
}

TEST(WindowPlacement, ByDefaultTheAreaIsTheScreensAvailableGeometry)
{
    const test::PlacementGuard placing;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget w;
    w.resize(available.width() + 300, available.height() + 300);
    w.move(available.topLeft() + QPoint(200, 200));
    w.show();
    ASSERT_TRUE(fendle::test::WaitExposed(&w));
    QApplication::processEvents();
    EXPECT_EQ(ScreenAreaOf(&w), available);
    EXPECT_TRUE(available.contains(w.frameGeometry()));
}

// Every program with windows (varnel, quandel, caddow) starts them through
// StartProgramWindows: after it a window opens inside the area, wherever it
// was put, and the program carries its name.
TEST(WindowPlacement, TheProgramsStartUpKeepsEveryWindowOnTheScreen)
{
    const QRect area(0, 40, 800, 500);
    struct Restore {
        const QString name = QCoreApplication::applicationName();
        ~Restore()
        {
            KeepWindowsOnScreen(false);
            SetScreenAreaFunction({});
            QCoreApplication::setApplicationName(name);
        }
    } restore;
    SetScreenAreaFunction([area](const QWidget*) { return area; });
    KeepWindowsOnScreen(false);
    ASSERT_FALSE(WindowsKeptOnScreen());

    StartProgramWindows(QStringLiteral("Quandel"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Quandel"));
    QWidget w;
    w.resize(300, 200);
    w.move(-400, -300);
    w.show();
    ASSERT_TRUE(fendle::test::WaitExposed(&w));
    QApplication::processEvents();
    EXPECT_EQ(test::FrameOutside(area, &w), QString()) << "the window was left where it was put";
}

// The tallest forms (業務設定入力 812 px, 魚類調査対象環境区分データ入力 820,
// 河川環境基図作成調査現地調査結果入力 817, the dam 底生回データ入力 763),
// opened from a window at the top of the screen, keep their whole frame,
// title bar included, on the screen. A window manager frames a window only
// after it is shown (X11): the test waits for the frame it puts round the
// window, and on a real display shows where the frame went.
TEST(WindowPlacement, TallWindowsKeepTheirWholeFrameWithTheTitleBarOnTheScreen)
{
    const test::PlacementGuard placing;  // the screen's own area
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const int height : {812, 820, 817, 763}) {
        SCOPED_TRACE(height);
        QWidget owner;
        owner.resize(860, 560);
        owner.move(area.topLeft() + QPoint(400, 0));
        owner.show();
        ASSERT_TRUE(fendle::test::WaitExposed(&owner));
        waitFramed(&owner);
        auto* w = new PlacedWindow(QSize(1100, height), QSize(100, 100));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<PlacedWindow> keep(w);
        w->ShowFrom(&owner);
        ASSERT_TRUE(fendle::test::WaitExposed(w));
        waitFramed(w);
        EXPECT_NE(w->frameGeometry(), w->geometry()) << "the window got no frame";
        EXPECT_EQ(test::FrameOutside(area, w), QString()) << "client at " << w->geometry().y();
        keep.reset();
        FormStack().reset();
    }
}

// A window system that frames a window only once it is on the screen (X11)
// reports no frame while the window is placed: room is kept above the
// window for a title bar, and once the window is framed it is checked again
// with its own frame (here a title bar higher than the room kept).
TEST(WindowPlacement, AWindowNotFramedYetKeepsRoomForItsTitleBarAndIsCheckedAgainOnceFramed)
{
    const QRect area(0, 40, 1600, 1000);
    const test::PlacementGuard placing(area);
    bool framed = false;
    const QMargins frame(3, 48, 3, 3);
    SetFrameMarginsFunction([&](const QWidget*) { return framed ? frame : QMargins(); });
    struct ReportedFrames {
        ~ReportedFrames() { SetFrameMarginsFunction({}); }
    } reported;
    QWidget owner;
    owner.resize(860, 560);
    owner.move(400, 40);
    owner.show();
    ASSERT_TRUE(fendle::test::WaitExposed(&owner));
    PlacedWindow w(QSize(1100, 900), QSize(100, 100));
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.ShowFrom(&owner);
    ASSERT_TRUE(fendle::test::WaitExposed(&w));
    QApplication::processEvents();
    const int title = w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w);
    ASSERT_GT(title, 0);
    EXPECT_GE(w.geometry().top(), area.top() + title) << "no room kept for the title bar above the window";
    EXPECT_EQ(w.height(), 900);

    framed = true;
    w.update();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GE(w.geometry().top() - frame.top(), area.top()) << "the frame reported later was not checked";
    EXPECT_LE(w.geometry().bottom() + frame.bottom(), area.bottom());
    FormStack().reset();
}

// The window system reports this frame round every window while it lives.
struct FramedByTheWindowSystem {
    explicit FramedByTheWindowSystem(const QMargins& frame) { SetFrameMarginsFunction([frame](const QWidget*) { return frame; }); }
    ~FramedByTheWindowSystem() { SetFrameMarginsFunction({}); }
};

// Under load a window system can put a window that was placed, framed and
// shown back in the area's corner (its layout grew it just after it was
// shown, and an early report of its place came back; or the X server
// reported the client at the corner where its frame was being made): the
// title bar is then above the screen, out of reach. Such a move, which the
// program did not ask for, places the window again where it last stood with
// its title bar in reach (where the program placed it, or the user dragged
// it), not at the corner; one that leaves the title bar in reach (a drag by
// the user) is left where it went; and a window system that keeps putting
// the window back has its way after three tries, so that the two never take
// turns for ever.
TEST(WindowPlacement, AWindowTheWindowSystemMovesWithItsTitleBarAboveTheScreenIsPlacedAgain)
{
    const QRect area(0, 0, 1600, 1000);
    const test::PlacementGuard placing(area);
    const QMargins frame(1, 20, 1, 1);
    const FramedByTheWindowSystem reported(frame);
    PlacedWindow w(QSize(1100, 833), QSize(100, 100));
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.show();
    ASSERT_TRUE(fendle::test::WaitExposed(&w));
    QApplication::processEvents();
    ASSERT_GE(w.geometry().top() - frame.top(), area.top());

    // The window system puts the client where the frame's corner is to be.
    const auto movedBySystem = [&](const QPoint& to) {
        w.windowHandle()->setPosition(to);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    };
    const QPoint placed = w.geometry().topLeft();
    movedBySystem(QPoint(0, 0));
    EXPECT_GE(w.geometry().top() - frame.top(), area.top()) << "the title bar was left above the screen";
    EXPECT_GE(w.geometry().left() - frame.left(), area.left());
    EXPECT_EQ(w.geometry().topLeft(), placed) << "placed again where the program placed it, not at the corner";

    // Dragged by the user with the title bar in reach: left there; put back
    // in the corner after that, placed again where the user left it.
    const QPoint dragged(300, 120);
    movedBySystem(dragged);
    EXPECT_EQ(w.geometry().topLeft(), dragged);
    movedBySystem(QPoint(0, 0));
    EXPECT_EQ(w.geometry().topLeft(), dragged);

    // Put back again and again: placed again at most three times in all.
    int placedAgain = 0;
    for (int i = 0; i < 6; ++i) {
        movedBySystem(QPoint(0, 0));
        if (w.geometry().top() - frame.top() >= area.top()) ++placedAgain;
    }
    EXPECT_EQ(placedAgain, 1) << "one try went to the first move, one to the move after the drag, one is left";
    EXPECT_LT(w.geometry().top() - frame.top(), area.top()) << "the window system has its way in the end";
    FormStack().reset();
}

// A window shown again elsewhere (the species-name assistant, hidden with
// one form and shown beside the next) and then reported at the corner as
// the window system frames it again is placed again where it was shown
// this time, not where it stood before it was hidden.
TEST(WindowPlacement, AWindowShownAgainElsewhereIsPlacedAgainWhereItWasShownThisTime)
{
    const QRect area(0, 0, 1600, 1000);
    const test::PlacementGuard placing(area);
    const QMargins frame(1, 20, 1, 1);
    const FramedByTheWindowSystem reported(frame);
    QWidget w(nullptr, Qt::Tool);
    w.resize(260, 420);
    const QPoint first(1200, 100), second(400, 300);
    for (const QPoint& at : {first, second}) {
        SCOPED_TRACE(at.x());
        w.hide();
        w.setGeometry(QRect(at, w.size()));
        w.show();
        ASSERT_TRUE(fendle::test::WaitExposed(&w));
        QApplication::processEvents();
        ASSERT_EQ(w.geometry().topLeft(), at);
        w.windowHandle()->setPosition(QPoint(0, 0));
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        EXPECT_EQ(w.geometry().topLeft(), at);
    }
}

// What a window's loading adds is laid out before the window reaches the
// screen: the window is shown at the size its layout asks for then, and
// placed at that size, never grown (and placed by the window system a
// second time) once it is there.
TEST(WindowPlacement, AWindowIsShownAtTheSizeItsLoadingAsksFor)
{
    const QRect area(0, 0, 1600, 1000);
    const test::PlacementGuard placing(area);
    // The loading puts a picture and a text in the body, which grows.
    PlacedWindow w(QSize(600, 400), QSize(100, 100), [](QWidget* self) {
        auto* body = self->findChild<QLabel*>();
        body->setText(QStringLiteral("読み込みで入った本文"));
        body->setMinimumSize(500, 800);
    });
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.show();
    // As show() returns the window is mapped; nothing posted has run yet.
    const int shownHeight = w.height();
    const QRect shownAt = w.geometry();
    EXPECT_GE(shownHeight, 800) << "the window reached the screen before its loading was laid out";
    EXPECT_TRUE(area.contains(shownAt.marginsAdded(w.windowHandle()->frameMargins()))) << "placed at its old size";
    QApplication::processEvents();
    EXPECT_EQ(w.geometry(), shownAt) << "the window moved or grew once it was on the screen";
    FormStack().reset();
}
