// The progress window of a report run: the row bar's divisor, values beyond
// the maximum, the cancel question, no close box, and the progress calls
// without a window.

#include "reports/ReportFixture.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

class ProgressTest : public test::ReportFixture {};

struct DivisorCase {
    int32_t count;
    int32_t divisor;
    int maximum;
};

TEST_F(ProgressTest, TheRowBarNeverGoesBeyondTenThousand)
{
    f_Prog* p = ProgForm();
    for (const DivisorCase& c : {DivisorCase{10000, 1, 10000}, DivisorCase{10001, 2, 5000}, DivisorCase{25000, 3, 8333},
                                 DivisorCase{7, 1, 7}}) {
        p->SetProgMax(c.count);
        EXPECT_EQ(p->Divisor(), c.divisor) << c.count;
        EXPECT_EQ(p->prgCount->maximum(), c.maximum) << c.count;
        p->SetProgValue(c.count);
        EXPECT_EQ(p->prgCount->value(), c.maximum) << c.count;  // the last row fills the bar
    }
    p->SetProgMax(25000);
    p->SetProgMax(0);  // keeps the maximum and the divisor
    EXPECT_EQ(p->Divisor(), 3);
    EXPECT_EQ(p->prgCount->maximum(), 8333);
    p->SetProgValue(300);
    EXPECT_EQ(p->prgCount->value(), 100);
    p->SetProgValue(30000);  // more rows than announced: the bar stays
    EXPECT_EQ(p->prgCount->value(), 100);
}

TEST_F(ProgressTest, AValueBeforeAnyMaximumCountsAsZero)
{
    f_Prog* p = ProgForm();
    p->SetProgMax(0);
    p->SetProgValue(50);
    EXPECT_EQ(p->prgCount->value(), 0);
}

TEST_F(ProgressTest, CancelAsksAndOnlyYesSetsTheFlag)
{
    f_Prog* p = ProgForm();
    p->Init();
    p->SetChohyoMax(4);
    p->SetMsg(QStringLiteral("既往文献一覧表"));
    p->ShowWindow();
    ASSERT_TRUE(fendle::test::WaitExposed(p));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("帳票出力処理"));
    EXPECT_EQ(p->cmdCancel->text(), QStringLiteral("中断"));
    screenshot(p, QStringLiteral("f_Prog.png"));
    {
        ScriptedMessages boxes;
        boxes.answer(vbNo);
        QTest::mouseClick(p->cmdCancel, Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("帳票出力処理を中断しますか？"));
        EXPECT_EQ(boxes.last().title, QStringLiteral("確認メッセージ"));
        EXPECT_EQ(boxes.last().style, vbYesNo | vbQuestion);
        EXPECT_FALSE(ReportLib.CancelFlag);
    }
    ScriptedMessages boxes;
    boxes.answer(vbYes);
    QTest::mouseClick(p->cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(ReportLib.CancelFlag);
    EXPECT_TRUE(p->isVisible());  // the run closes it, not the button
}

TEST_F(ProgressTest, OnlyTheRunClosesTheWindowAndItsOwnerComesBack)
{
    QWidget owner;
    owner.show();
    owner.setEnabled(false);  // the selection window disables itself for its run
    f_Prog* p = ProgForm();
    p->Init();
    p->SetOwnerForm(&owner);
    p->ShowWindow();
    EXPECT_FALSE(p->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(p->close());  // no close box: closing from outside is refused
    EXPECT_TRUE(p->isVisible());
    QPointer<f_Prog> guard(p);
    p->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(ReportLib.ProgForm.isNull());
    EXPECT_TRUE(owner.isEnabled());
}

// An owner minimized during the run comes back enabled but stays minimized:
// the focus goes back to it only while it is shown normal.
TEST_F(ProgressTest, AMinimizedOwnerIsNotMadeActiveWhenTheRunCloses)
{
    QWidget owner;
    owner.show();
    owner.setEnabled(false);
    QWidget elsewhere;
    elsewhere.show();
    f_Prog* p = ProgForm();
    p->Init();
    p->SetOwnerForm(&owner);
    p->ShowWindow();
    owner.showMinimized();
    elsewhere.activateWindow();
    ASSERT_TRUE(fendle::test::WaitActive(&elsewhere));
    p->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_TRUE(owner.isMinimized());
    EXPECT_EQ(QApplication::activeWindow(), &elsewhere);
}

TEST_F(ProgressTest, WithoutTheProgressBarTheCallsOnlyLetEventsRun)
{
    ReportLib.ProgBarFlag = false;
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    SetProgBarMax(500);
    SetProgBarValue(10);
    EXPECT_TRUE(ran);  // pending events ran inside the calls
    EXPECT_TRUE(ReportLib.ProgForm.isNull());
    ReportLib.ProgBarFlag = true;
    SetProgBarMax(20000);
    SetProgBarValue(10000);
    ASSERT_FALSE(ReportLib.ProgForm.isNull());
    EXPECT_EQ(ReportLib.ProgForm->prgCount->value(), 5000);
}

}  // namespace
