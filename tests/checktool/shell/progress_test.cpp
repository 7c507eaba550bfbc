// f_Prog, the checking tool's progress window, driven as a run drives it:
// captions by mode, bars that stop at their maximum, the owner disabled while
// it is shown, a fresh window per run, and 中断 setting the run's stop flag.

#include "checktool/shell/ProgressForm.h"
#include "checktool/shell/ToolState.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace fendle::test {
namespace {

using quandel::f_Prog;
using quandel::ToolState;

// Plays the part of a run towards f_Prog: creates the window, sets mode, owner and maxima, shows
// it, counts up and unloads it, checking labels, bars and owner in between. The window deletes
// itself some time after Unload, so the fixture holds it in a QPointer and flushDeletes makes the
// deletion happen at a known point. The stop button works through the shared ToolState, which the
// fixture resets after each test, and its question is answered by the scripted boxes.
class ProgressTest : public ::testing::Test {
public:
    void TearDown() override
    {
        // The pointer is null when the test has unloaded the window and its deletion was
        // delivered, so this frees just a window that is still alive.
        if (prog) delete prog.data();
        quandel::ResetToolState();
    }
    // The fixture tracks one window at a time, so an earlier one must be unloaded and flushed
    // before the next call.
    f_Prog* make()
    {
        prog = new f_Prog;
        return prog.data();
    }
    // processEvents() alone does not reliably deliver deferred deletions when no event loop is
    // running, so they are sent explicitly.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QPointer<f_Prog> prog;
    ScriptedMessages boxes;
};

TEST_F(ProgressTest, ANewWindowStartsEmptyAndTheModeSetsTheCaption)
{
    f_Prog* p = make();
    EXPECT_EQ(p->ModeFlag(), 0);
    EXPECT_TRUE(p->windowTitle().isEmpty());  // the mode's caption is not applied at creation
    EXPECT_TRUE(p->lblGName->text().isEmpty());
    EXPECT_EQ(p->PBar[0]->value(), 0);
    EXPECT_EQ(p->PBar[1]->value(), 0);
    EXPECT_TRUE(p->OwnerUnloadFocus());
    EXPECT_EQ(p->GetOwnerForm(), nullptr);
    EXPECT_EQ(p->cmdCancel->text(), QStringLiteral("中断"));
    struct Case {
        int mode;
        QString caption;
    };
    // The order matters: 2 after 1 shows that a mode without a caption empties the title, and the
    // last 0 that a caption comes back after such a mode.
    for (const Case& c : {Case{0, QStringLiteral("調査データファイル出力")}, Case{1, QStringLiteral("調査データファイル取込")},
                          Case{2, QString()}, Case{5, QString()}, Case{0, QStringLiteral("調査データファイル出力")}}) {
        p->SetModeFlag(c.mode);
        EXPECT_EQ(p->windowTitle(), c.caption) << c.mode;
        EXPECT_EQ(p->ModeFlag(), c.mode);
    }
}

TEST_F(ProgressTest, BarsStopAtTheirMaximumAndANewProjectStartsItsTablesAgain)
{
    f_Prog* p = make();
    p->SetGyomuMax(2);
    p->SetGyomuName(QStringLiteral("北上川魚類調査"));
    p->SetTblMax(3);
    // Four counts against a maximum of 3: the fourth must leave the bar at 3.
    for (int i = 0; i < 4; ++i) p->TableValCntUp();
    EXPECT_EQ(p->PBar[1]->value(), 3);
    p->SetTblName(QStringLiteral("T_魚類調査結果"));
    p->SetMsg(QStringLiteral("書き込み中"));
    EXPECT_EQ(p->lblTbl->text(), QStringLiteral("T_魚類調査結果"));
    EXPECT_EQ(p->lblMsg->text(), QStringLiteral("書き込み中"));
    p->SetTblName(QStringLiteral("T_魚類調査設定"));
    EXPECT_TRUE(p->lblMsg->text().isEmpty());  // a new table empties the message
    // Three counts against a maximum of 2, so the project bar stays at 2. The table bar, at 3
    // earlier, must be back at 0 by then.
    for (int i = 0; i < 3; ++i) p->GyomuValCntUp();
    EXPECT_EQ(p->PBar[0]->value(), 2);
    EXPECT_EQ(p->PBar[1]->value(), 0);

    // Brings the table bar to 2 of 5 and sets a message, so that the new project name below has
    // something to clear.
    p->SetTblMax(5);
    p->TableValCntUp();
    p->TableValCntUp();
    p->SetMsg(QStringLiteral("x"));
    p->SetGyomuName(QStringLiteral("次の業務"));
    EXPECT_EQ(p->PBar[1]->value(), 0);
    EXPECT_EQ(p->lblGName->text(), QStringLiteral("次の業務"));
    EXPECT_TRUE(p->lblTbl->text().isEmpty());
    EXPECT_TRUE(p->lblMsg->text().isEmpty());
}

TEST_F(ProgressTest, RowProgressShowsTheFirstAndLastRowAndSkipsRowsInBetween)
{
    f_Prog* p = make();
    p->SetRowProgress(QStringLiteral("T_魚類調査結果"), 1, 3000);
    EXPECT_EQ(p->lblTbl->text(), QStringLiteral("T_魚類調査結果 (1 / 3000)"));
    // Row 2 follows row 1 at once, so the label keeps the old text.
    p->SetRowProgress(QStringLiteral("T_魚類調査結果"), 2, 3000);
    EXPECT_EQ(p->lblTbl->text(), QStringLiteral("T_魚類調査結果 (1 / 3000)"));  // too soon after row 1
    // This call comes just as soon after the last one, but the final row is exempt from the
    // skipping; otherwise the label could end on an earlier row.
    p->SetRowProgress(QStringLiteral("T_魚類調査結果"), 3000, 3000);
    EXPECT_EQ(p->lblTbl->text(), QStringLiteral("T_魚類調査結果 (3000 / 3000)"));
    // A new table's first row shows at once.
    p->SetRowProgress(QStringLiteral("T_魚類調査設定"), 1, 2);
    EXPECT_EQ(p->lblTbl->text(), QStringLiteral("T_魚類調査設定 (1 / 2)"));
}

// The focus goes back to the owner at the unload when asked, and only while
// the owner is shown normal: an owner minimized during the run stays so.
TEST_F(ProgressTest, TheOwnerIsDisabledWhileShownAndFocusedAtUnloadWhenAskedUnlessMinimized)
{
    struct Case {
        const char* name;
        bool focus;      // SetOwnerUnloadFocus
        bool minimized;  // the owner minimized during the run
    };
    for (const Case c : {Case{"asked", true, false}, Case{"not asked", false, false}, Case{"asked, owner minimized", true, true}}) {
        SCOPED_TRACE(c.name);
        QWidget owner;
        owner.setWindowTitle(QStringLiteral("品質チェック"));
        owner.resize(400, 300);
        owner.show();
        // A second window that can take the focus, so that the owner becoming active again is an
        // effect of the unload.
        QWidget elsewhere;
        elsewhere.show();
        f_Prog* p = make();
        p->SetOwnerForm(&owner);
        p->SetOwnerUnloadFocus(c.focus);
        p->SetModeFlag(2);
        // Mode 2 has no caption of its own, so the run writes the title itself. It must do so
        // after SetModeFlag, which would empty it again.
        p->setWindowTitle(QStringLiteral("種コードチェック"));
        p->SetGyomuMax(1);
        p->Show();
        EXPECT_TRUE(p->isVisible());
        EXPECT_FALSE(owner.isEnabled());
        EXPECT_EQ(p->windowHandle()->transientParent(), owner.windowHandle());
        // Minimized after Show(), as a user might do during a run; the unload must enable the
        // owner without restoring it.
        if (c.minimized) owner.showMinimized();
        elsewhere.activateWindow();
        ASSERT_TRUE(fendle::test::WaitActive(&elsewhere));
        p->Unload();
        // Delivers the deletion, without which prog would still be set below.
        flushDeletes();
        QCoreApplication::processEvents();
        EXPECT_FALSE(prog);  // released: the next run gets a fresh window
        EXPECT_TRUE(owner.isEnabled());
        EXPECT_EQ(owner.isMinimized(), c.minimized);
        if (c.focus && !c.minimized) {
            EXPECT_TRUE(fendle::test::WaitActive(&owner));
        } else {
            // Without a request, or with a minimized owner, the focus must stay where the user had
            // put it.
            EXPECT_EQ(QApplication::activeWindow(), &elsewhere);
        }
    }
    // The last case ran in mode 2; a new window must not inherit that and starts with the
    // defaults.
    f_Prog* fresh = make();
    EXPECT_EQ(fresh->ModeFlag(), 0);
    EXPECT_TRUE(fresh->OwnerUnloadFocus());
}

TEST_F(ProgressTest, ARunWithoutOwnerDisablesAndFocusesNothing)
{
    // An unrelated window stands in for the rest of the desktop: with no owner set, Show() and
    // Unload() must leave it enabled.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(fendle::test::WaitActive(&other));
    f_Prog* p = make();
    p->SetModeFlag(0);
    p->Show();
    EXPECT_TRUE(other.isEnabled());
    p->Unload();
    flushDeletes();
    EXPECT_FALSE(prog);
    EXPECT_TRUE(other.isEnabled());
}

TEST_F(ProgressTest, TheUserCannotCloseTheWindowOnlyTheRunUnloadsIt)
{
    QWidget owner;
    owner.show();
    f_Prog* p = make();
    p->SetOwnerForm(&owner);
    p->Show();
    // close() returns false when the widget refuses the close event. The window stays and so does
    // the lock on its owner, until Unload() lifts both.
    EXPECT_FALSE(p->close());
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(owner.isEnabled());
    p->Unload();
    flushDeletes();
    EXPECT_TRUE(owner.isEnabled());
}

TEST_F(ProgressTest, StopAsksAndSetsTheRunsStopFlagOnYes)
{
    f_Prog* p = make();
    p->SetModeFlag(1);
    p->SetGyomuMax(3);
    p->SetGyomuName(QStringLiteral("御所ダム底生動物調査"));
    p->SetTblName(QStringLiteral("T_底生調査結果"));
    p->Show();
    ASSERT_TRUE(fendle::test::WaitExposed(p));
    // The run is started before the button is clicked, and its stop flag must be clear at that
    // point.
    quandel::ToolRun run(QStringLiteral("取込"));
    ASSERT_TRUE(run.ok());
    EXPECT_FALSE(ToolState().RunAbortFlag);

    // The answer has to be queued before the click, because the box is asked and answered while
    // the click is handled.
    boxes.answer(vbNo);
    QTest::mouseClick(p->cmdCancel, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("処理を中断しますか？"));
    EXPECT_EQ(boxes.last().buttons(), vbYesNo);
    // The question takes the window's caption, here the one of mode 1.
    EXPECT_EQ(boxes.last().title, QStringLiteral("調査データファイル取込"));
    EXPECT_FALSE(ToolState().RunAbortFlag);

    boxes.answer(vbYes);
    QTest::mouseClick(p->cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(ToolState().RunAbortFlag);

    // a run that does not allow stopping disables the button: clicking asks nothing
    ToolState().RunAbortFlag = false;
    p->SetCancelEnabled(false);
    QTest::mouseClick(p->cmdCancel, Qt::LeftButton);
    // The two boxes are those of the No and the Yes above; the disabled button added none.
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_FALSE(ToolState().RunAbortFlag);
    p->SetCancelEnabled(true);
    // Fills the table bar to 2 of 4 and sets a message, so that the saved picture shows a run
    // under way.
    p->SetTblMax(4);
    p->TableValCntUp();
    p->TableValCntUp();
    p->SetMsg(QStringLiteral("新しい調査設定IDを割り当てています。"));
    TempFolder shots;
    const QString shot = shots.file(QStringLiteral("f_Prog.png"));
    ASSERT_TRUE(p->grab().save(shot, "PNG"));
    KeepOutput(shot);
    // No flush is needed here: if the deletion is still pending at the end of the test, TearDown
    // deletes the window itself.
    p->Unload();
}

}  // namespace
}  // namespace fendle::test
