#include "foundation/FormStack.h"
#include "support/TestEnv.h"
#include "foundation/GridOps.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::test;

namespace {

// A protocol window with one button that opens the next window in the chain,
// a text box and a click counter to see whether it takes input.
class ChainWindow : public FormStackWindow {
public:
    explicit ChainWindow(const QString& name, std::function<FormStackWindow*()> next = {}) : next_(std::move(next))
    {
        setObjectName(name);
        setWindowTitle(name);
        auto* lay = new QVBoxLayout(this);
        open = new QPushButton(QStringLiteral("開く"), this);
        lay->addWidget(open);
        QObject::connect(open, &QPushButton::clicked, this, [this]() {
            ++clicks;
            if (next_) next_()->ShowFrom(this);
        });
        resize(200, 80);
    }
    QPushButton* open;
    int clicks = 0;
    bool dirty = false;
    int loads = 0;

protected:
    void Form_Load() override { ++loads; }
    void Form_QueryUnload(bool& cancel) override
    {
        if (dirty && !ConfirmDiscardChanges()) cancel = true;
    }

private:
    std::function<FormStackWindow*()> next_;
};

// The main window is no protocol window: it only opens the first child.
struct StackMainWindow : QWidget {
    StackMainWindow()
    {
        setObjectName(QStringLiteral("TovMain"));
        auto* lay = new QVBoxLayout(this);
        open = new QPushButton(QStringLiteral("データ入力"), this);
        lay->addWidget(open);
        resize(300, 120);
    }
    QPushButton* open;
};

// The window system hands the activation over asynchronously.
bool becomesActive(QWidget* w)
{
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, kHangGuardMs);
}

void activate(QWidget* w)
{
    w->activateWindow();
    (void)fendle::test::WaitActive(w);
}

}  // namespace

TEST(FormStack, NestedWindowsDisableTheirOpenersAndGiveThemBack)
{
    FormStack().reset();
    StackMainWindow main;
    QPointer<ChainWindow> menu, sub, entry;
    QObject::connect(main.open, &QPushButton::clicked, &main, [&]() {
        menu = new ChainWindow(QStringLiteral("All_Main"), [&]() {
            sub = new ChainWindow(QStringLiteral("Gyo_M_Genti"), [&]() {
                entry = new ChainWindow(QStringLiteral("Gyo_G_Kekka"));
                return entry.data();
            });
            return sub.data();
        });
        menu->ShowFrom(&main);
    });
    main.show();
    activate(&main);

    QTest::mouseClick(main.open, Qt::LeftButton);
    ASSERT_TRUE(menu);
    EXPECT_EQ(FormStackDepth(), 1);
    QTest::mouseClick(menu->open, Qt::LeftButton);
    ASSERT_TRUE(sub);
    QTest::mouseClick(sub->open, Qt::LeftButton);
    ASSERT_TRUE(entry);
    EXPECT_EQ(FormStackDepth(), 3);

    // only the entry form accepts input
    EXPECT_FALSE(main.isEnabled());
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_FALSE(sub->isEnabled());
    EXPECT_TRUE(entry->isEnabled()) << "the owner link does not disable the child";
    const int subClicks = sub->clicks;
    QTest::mouseClick(sub->open, Qt::LeftButton);
    EXPECT_EQ(sub->clicks, subClicks);
    QTest::mouseClick(entry->open, Qt::LeftButton);
    EXPECT_EQ(entry->clicks, 1);
    EXPECT_EQ(entry->loads, 1);

    // closing each returns to its opener
    entry->close();
    EXPECT_EQ(FormStackDepth(), 2);
    EXPECT_TRUE(sub->isEnabled());
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_TRUE(becomesActive(sub));
    sub->close();
    EXPECT_EQ(FormStackDepth(), 1);
    EXPECT_TRUE(menu->isEnabled());
    menu->close();
    EXPECT_EQ(FormStackDepth(), 0);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(becomesActive(&main));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(entry) << "a closed protocol window is released";
}

// An opener the user minimized while its child was open comes back shown
// normal and active when the child closes, as every window comes forward.
TEST(FormStack, AMinimizedOpenerComesBackNormalWhenItsChildCloses)
{
    FormStack().reset();
    StackMainWindow main;
    QPointer<ChainWindow> menu;
    QObject::connect(main.open, &QPushButton::clicked, &main, [&]() {
        menu = new ChainWindow(QStringLiteral("All_Main"));
        menu->ShowFrom(&main);
    });
    main.show();
    activate(&main);
    QTest::mouseClick(main.open, Qt::LeftButton);
    ASSERT_TRUE(menu);
    main.showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(main.isMinimized());

    menu->close();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_FALSE(main.isMinimized());
    EXPECT_TRUE(becomesActive(&main));
}

TEST(FormStack, ACancelledUnloadKeepsTheOpenerDisabled)
{
    FormStack().reset();
    StackMainWindow main;
    main.show();
    auto* child = new ChainWindow(QStringLiteral("Gyo_Gyogu"));
    child->ShowFrom(&main);
    child->dirty = true;
    ScriptedMessages msgs;
    msgs.answer(vbNo).answer(vbYes);
    child->close();
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(FormStackDepth(), 1);
    child->close();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(FormStackDepth(), 0);
    EXPECT_EQ(msgs.count(), 2);
}

TEST(FormStack, AWindowDestroyedWithoutUnloadStillGivesItsOpenerBack)
{
    FormStack().reset();
    StackMainWindow main;
    main.show();
    auto* menu = new ChainWindow(QStringLiteral("All_Main"));
    menu->ShowFrom(&main);
    auto* entry = new ChainWindow(QStringLiteral("Gyo_G_Kekka"));
    entry->ShowFrom(menu);
    ASSERT_EQ(FormStackDepth(), 2);
    delete entry;  // no close event ran
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(FormStackDepth(), 1);
    delete menu;
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(FormStackDepth(), 0);
}

TEST(FormStack, TheDepthNeverGoesBelowZeroAndTheStackGrows)
{
    FormStack().reset();
    FormStack().leave(nullptr);  // a pop without a push
    EXPECT_EQ(FormStackDepth(), 0);

    std::vector<std::unique_ptr<QWidget>> windows;
    QWidget* opener = nullptr;
    for (int i = 0; i < 40; ++i) {
        windows.push_back(std::make_unique<QWidget>());
        FormStack().push(windows.back().get());
        FormStack().enter();
        opener = windows.back().get();
    }
    EXPECT_EQ(FormStackDepth(), 40);
    EXPECT_FALSE(opener->isEnabled());
    EXPECT_EQ(FormStack().at(39), opener);
    for (int i = 39; i >= 0; --i) FormStack().leave(windows[i].get());
    FormStack().leave(nullptr);
    EXPECT_EQ(FormStackDepth(), 0);
    for (auto& w : windows) EXPECT_TRUE(w->isEnabled());
}
