#include "foundation/FormatFixedWidth.h"
#include "foundation/ProgressWindow.h"
#include "foundation/ProgressContext.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::test;

namespace {

// A run's window with clocks the test moves by hand.
struct ProgressRun : ::testing::Test {
    void SetUp() override
    {
        savedClock = MsgFrm::Clock();
        savedSliceClock = ProgressSliceClock();
        savedTitle = ProgressTitleSource();
        MsgFrm::Clock() = [this]() { return now; };
        ProgressSliceClock() = [this]() { return ms; };
        ProgressTitleSource().surveyItemName = []() { return QStringLiteral("魚類"); };
        ProgressTitleSource().surveyYear = []() { return 2016; };
        ProgressCancelled = false;
        owner.show();
        frm = MsgFrm::Open(&owner);
        SetProgressCaption(0);
    }
    void TearDown() override
    {
        MsgFrm::CloseRun();
        ProgressEventSliceMs() = kProgressEventSliceMs;
        MsgFrm::Clock() = savedClock;
        ProgressSliceClock() = savedSliceClock;
        ProgressTitleSource() = savedTitle;
        ProgressCancelled = false;
    }
    std::function<int()> savedClock;
    std::function<qint64()> savedSliceClock;
    ProgressContext savedTitle;
    int now = 3600;  // seconds since midnight (the bar)
    qint64 ms = 0;   // milliseconds of the event slices
    QWidget owner;
    QPointer<MsgFrm> frm;
};

void keepScreenshot(QWidget* w, const QString& name)
{
    const QString out = qEnvironmentVariable("FENDLE_TEST_OUTPUT");
    if (out.isEmpty()) return;
    QDir().mkpath(out);
    EXPECT_TRUE(w->grab().save(out + u'/' + name));
}

}  // namespace

TEST_F(ProgressRun, CancelAnsweredNoGoesOn)
{
    ScriptedMessages msgs;
    msgs.answer(vbNo);
    QTest::mouseClick(frm->Cancel, Qt::LeftButton);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().text, QStringLiteral("処理を中止しますか？"));
    EXPECT_EQ(msgs.last().title, QStringLiteral("中止"));
    EXPECT_EQ(msgs.last().style, vbYesNo | vbQuestion);
    EXPECT_FALSE(ProgressCancelled);
    EXPECT_FALSE(StepProgress());
    ASSERT_TRUE(frm);
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("集計処理"));
}

TEST_F(ProgressRun, CancelAnsweredYesInsideAStepStopsTheRun)
{
    ScriptedMessages msgs;
    msgs.answer(vbYes);
    AddProgressLine(QStringLiteral("T_魚類調査結果"));
    // the user presses the button while the run is between two steps; the
    // click is handled inside StepProgress
    QTimer::singleShot(0, frm, [this]() { QTest::mouseClick(frm->Cancel, Qt::LeftButton); });
    EXPECT_TRUE(StepProgress());
    EXPECT_TRUE(ProgressCancelled);
    EXPECT_TRUE(!frm || !frm->isVisible()) << "the window closes at once";
    // from now on the message routines do nothing
    SetProgressTitle(QStringLiteral("集計中"));
    SetProgressMessage(QStringLiteral("T_魚類調査方法"));
    AddProgressLine(QStringLiteral("T_魚類調査方法"));
    if (frm) {
        EXPECT_EQ(frm->List1->count(), 1);
        EXPECT_EQ(frm->Lbl_Msg[0]->text(), QString());
    }
    EXPECT_TRUE(StepProgress());
    ShowCancelMessage(QStringLiteral("集計処理"));
    EXPECT_EQ(msgs.last().text, QStringLiteral("【処理中断】を押された為、集計処理からの処理をキャンセルしました。"));
    EXPECT_EQ(msgs.last().title, QStringLiteral("集計・編集変換処理"));
    EXPECT_EQ(msgs.last().icon(), vbInformation);
}

// The steps report once a row: the window is answered at the first call of
// a run and then once a slice, not at every call; with no slice at every call.
// The slices are measured on a clock the test moves: two milliseconds a row,
// ten rows a slice.
TEST_F(ProgressRun, TheWindowIsAnsweredOnceASliceNotAtEveryCall)
{
    int passes = 0;
    QTimer tick;  // fires once in every pass of the event loop
    QObject::connect(&tick, &QTimer::timeout, [&passes] { ++passes; });
    tick.start(0);
    SetProgressMessage(QStringLiteral("T_魚類調査結果 集計処理中（1）件目"));
    EXPECT_EQ(passes, 1) << "the first call of the run answers the window";
    EXPECT_EQ(frm->Lbl_Msg[1]->text(), QStringLiteral("T_魚類調査結果 集計処理中（1）件目"));

    // the label is painted in the passes only, not at each new text
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } painted;
    frm->Lbl_Msg[1]->installEventFilter(&painted);
    constexpr int kMsPerRow = 2;
    constexpr int kRowsPerSlice = kProgressEventSliceMs / kMsPerRow;
    constexpr int kSlices = 5;
    long calls = 0;
    std::vector<int> passesBySlice;
    for (int slice = 0; slice < kSlices; ++slice) {
        const int before = passes;
        for (int row = 0; row < kRowsPerSlice; ++row) {
            ms += kMsPerRow;
            ++calls;
            SetProgressMessage(QStringLiteral("T_魚類調査結果 集計処理中（%1）件目").arg(calls + 1));
            StepProgress();
            EXPECT_EQ(frm->Lbl_Msg[1]->text(), QStringLiteral("T_魚類調査結果 集計処理中（%1）件目").arg(calls + 1))
                << "the label always shows the latest row";
        }
        passesBySlice.push_back(passes - before);
    }
    EXPECT_EQ(passesBySlice, std::vector<int>(kSlices, 1)) << "one pass in every slice, no more";
    EXPECT_EQ(calls, static_cast<long>(kSlices) * kRowsPerSlice);
    EXPECT_LE(painted.paints, passes) << "a new text or a step of the bar does not paint the window at once";
    frm->Lbl_Msg[1]->removeEventFilter(&painted);

    // a slice is counted from the end of the pass: one row short of it, nothing runs
    ms += kProgressEventSliceMs - 1;
    const int atSliceEnd = passes;
    EXPECT_FALSE(StepProgress());
    EXPECT_EQ(passes, atSliceEnd);
    ms += 1;
    EXPECT_FALSE(StepProgress());
    EXPECT_EQ(passes, atSliceEnd + 1);

    // a new run answers at its first call, whatever the clock says
    MsgFrm::CloseRun();
    frm = MsgFrm::Open(&owner);
    const int opened = passes;
    SetProgressMessage(QStringLiteral("T_魚類調査方法 集計処理中（1）件目"));
    EXPECT_EQ(passes, opened + 1);
    SetProgressMessage(QStringLiteral("T_魚類調査方法 集計処理中（2）件目"));
    EXPECT_EQ(passes, opened + 1);

    ProgressEventSliceMs() = 0;
    const int before = passes;
    for (int i = 0; i < 50; ++i) SetProgressMessage(QStringLiteral("T_魚類調査方法 集計処理中（%1）件目").arg(i + 1));
    EXPECT_EQ(passes - before, 50) << "no slice: every call answers the window";
}

TEST_F(ProgressRun, LinesAreNumberedInAFiveColumnField)
{
    for (int i = 1; i <= 12; ++i) AddProgressLine(QStringLiteral("手順%1").arg(i));
    ASSERT_EQ(frm->List1->count(), 12);
    EXPECT_EQ(frm->List1->item(0)->text(), QStringLiteral("    1 : 手順1"));
    EXPECT_EQ(frm->List1->item(11)->text(), QStringLiteral("   12 : 手順12"));
    EXPECT_EQ(frm->List1->currentRow(), 11);
}

TEST_F(ProgressRun, TitleMessageAndLogButton)
{
    SetProgressTitle(QStringLiteral("集計中"));
    EXPECT_EQ(frm->Lbl_Msg[0]->text(), QStringLiteral("【魚類】（2016年）集計中"));
    const int bar = frm->ProgressBar1->value();
    SetProgressMessage(QStringLiteral("T_魚類調査結果"));
    EXPECT_EQ(frm->Lbl_Msg[1]->text(), QStringLiteral("T_魚類調査結果"));
    EXPECT_EQ(frm->ProgressBar1->value(), bar + 1) << "a new message text moves the bar one step";
    SetProgressMessage(QStringLiteral("T_魚類調査結果"));
    EXPECT_EQ(frm->ProgressBar1->value(), bar + 1);
    SetProgressCaption(1);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("編集・変換処理"));
    SetProgressCaption(7);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("編集・変換処理"));

    for (const QString& t : {QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査方法"), QStringLiteral("T_業務別目録")})
        AddProgressLine(t);
    EXPECT_EQ(frm->height(), MsgFrm::TwipsToPixels(3000));
    keepScreenshot(frm, QStringLiteral("msgfrm_3000.png"));
    QTest::mouseClick(frm->Command1, Qt::LeftButton);
    EXPECT_EQ(frm->HeightTwips(), 8000);
    EXPECT_EQ(frm->height(), MsgFrm::TwipsToPixels(8000));
    EXPECT_TRUE(frm->List1->isVisible());
    keepScreenshot(frm, QStringLiteral("msgfrm_8000.png"));
    QTest::mouseClick(frm->Command1, Qt::LeftButton);
    EXPECT_EQ(frm->HeightTwips(), 3000);

    ProgressCancelled = true;  // "Log表示" after a cancel does nothing
    QTest::mouseClick(frm->Command1, Qt::LeftButton);
    EXPECT_EQ(frm->HeightTwips(), 3000);
}

TEST_F(ProgressRun, TheBarMovesByElapsedSecondsAcrossMidnight)
{
    frm->ProgressBar1->setValue(10);
    now = 3605;
    frm->SetProgBar();
    EXPECT_EQ(frm->ProgressBar1->value(), 20);  // 5 s -> 2 x 5
    now = 86398;
    frm->SetProgBar();  // 82793 s later: (20 + 165586) mod 100
    EXPECT_EQ(frm->ProgressBar1->value(), 6);
    now = 3;  // 5 s after the previous step, past midnight
    EXPECT_FALSE(StepProgress());
    EXPECT_EQ(frm->ProgressBar1->value(), 16);
}

TEST(FormatFixedWidth, RightAlignedInTheWidthOfTheFormat)
{
    struct Case {
        Value v;
        QString expected;
    } cases[] = {
        {Value(7), QStringLiteral("    7")},
        {Value(12), QStringLiteral("   12")},
        {Value(99999), QStringLiteral("99999")},
        {Value(123456), QStringLiteral("12345")},  // longer: leftmost characters
        {Value(QStringLiteral("アユ")), QStringLiteral(" アユ")},
        {Value(QStringLiteral("アユカ")), QStringLiteral("アユ ")},  // a cut double-byte character becomes a blank
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixedWidth(c.v, QStringLiteral("####0"), 0, 0), c.expected);
}
