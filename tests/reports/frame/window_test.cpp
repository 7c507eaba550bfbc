// The report selection window as a surveyor uses it: the 様式 options and
// their lists, the pop-up selection menu, the button rule, the window
// disabled while its run goes on, one window that comes forward.

#include "reports/ReportFixture.h"
#include "reports/frame/ReportRun.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace fendle;
using fendle::test::HeaderProject;
using fendle::test::ScriptedMessages;

namespace {

// Every test creates the report object first and then calls open(), which works through it. The
// click helpers send mouse events to the real widgets, so the window's own handlers do the work,
// and the checks then read the widgets' resulting state.
class SelectionWindowTest : public test::ReportFixture {
protected:
    // The header row goes in before the window is asked for, because ShowXlsSelect answers a
    // project without one with a message. A failed EXPECT does not leave the function, so null can
    // come back and each caller asserts on the pointer before using it.
    f_XlsSelect* open(const HeaderProject& p = HeaderProject{})
    {
        writeHeader(p);
        report->ShowXlsSelect(p.code);
        f_XlsSelect* w = ReportLib.XlsSelectForm.data();
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(fendle::test::WaitExposed(w));
        }
        return w;
    }
    static QStringList rows(const f_XlsSelect* w)
    {
        QStringList out;
        for (int r = 0; r < w->lstFormat->count(); ++r) out << w->lstFormat->item(r)->text();
        return out;
    }
    static void clickRow(f_XlsSelect* w, int row)
    {
        // visualItemRect gives viewport coordinates, so the click has to go to the viewport and
        // not to the list widget itself. The row must exist in the current list.
        const QRect rect = w->lstFormat->visualItemRect(w->lstFormat->item(row));
        QTest::mouseClick(w->lstFormat->viewport(), Qt::LeftButton, {}, rect.center());
    }
    static void clickOption(f_XlsSelect* w, int i)
    {
        // A radio button reacts only over its indicator and label. A point 8 pixels from the left
        // at half height hits it, where the centre of a wide button could miss.
        QTest::mouseClick(w->optYosiki[size_t(i)], Qt::LeftButton, {}, QPoint(8, w->optYosiki[size_t(i)]->height() / 2));
    }
    static bool buttonsEnabled(const f_XlsSelect* w)
    {
        // The two flags agree only when the buttons do: on, on, off gives all = false and any =
        // true, and the check below fails.
        bool all = true, any = false;
        for (QPushButton* b : w->cmdCreateXls) {
            all = all && b->isEnabled();
            any = any || b->isEnabled();
        }
        EXPECT_EQ(all, any) << "the three create buttons go together";
        return all;
    }
    // Right-clicks the list and picks a command of the pop-up menu.
    static void popupCommand(f_XlsSelect* w, int command)
    {
        // The menu has to open without blocking, or the lines that pick from it would not be
        // reached. A failed ASSERT here ends only this helper; the calling test goes on.
        QTest::mouseClick(w->lstFormat->viewport(), Qt::RightButton, {}, QPoint(20, 20));
        QMenu* menu = w->menuSelectMain;
        ASSERT_TRUE(fendle::test::WaitExposed(menu));
        QAction* a = menu->actions().at(command);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    }
};

TEST_F(SelectionWindowTest, EachYosikiListsItsReportsUnderTheProjectName)
{
    createReport(0);
    f_XlsSelect* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("出力帳票選択"));
    EXPECT_EQ(w->lblGName->text(), HeaderProject{}.name);
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("様　式"));
    EXPECT_EQ(w->optYosiki[2]->text(), QStringLiteral("整　　理"));
    EXPECT_EQ(w->cmdCreateXls[0]->text(), QStringLiteral("帳票ファイル\n作成"));
    EXPECT_EQ(w->cmdCreateXls[2]->text(), QStringLiteral("帳　票\nプレビュー"));
    EXPECT_EQ(w->cmdExit->text(), QStringLiteral("閉じる"));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w->parentWidget(), nullptr);  // no owner

    // Indexed by option number, each list in the row order the window must show.
    const QStringList expected[] = {
        {QStringLiteral("既往文献一覧表"), QStringLiteral("文献概要記録票"), QStringLiteral("助言聞き取り等調査票"),
         QStringLiteral("回遊性魚類の遡上降河"), QStringLiteral("へい死事例一覧表"), QStringLiteral("漁業実態調査票"),
         QStringLiteral("放流場所産卵場所禁漁区間")},
        {QStringLiteral("同定文献一覧表"), QStringLiteral("写真一覧表"), QStringLiteral("写真票"), QStringLiteral("標本管理一覧表"),
         QStringLiteral("移動中等における確認状況一覧表"), QStringLiteral("現地調査結果の概要"),
         QStringLiteral("その他の生物確認状況一覧表"), QStringLiteral("調査実施状況一覧表"), QStringLiteral("調査地区位置図"),
         QStringLiteral("現地調査票")},
        {QStringLiteral("重要種一覧表"), QStringLiteral("確認状況一覧表"), QStringLiteral("調査地区別詳細確認状況一覧表"),
         QStringLiteral("経年確認状況一覧表"), QStringLiteral("種名変更状況一覧表"), QStringLiteral("確認種目録"),
         QStringLiteral("縦断確認状況一覧表"), QStringLiteral("流程分布図")}};
    EXPECT_TRUE(w->optYosiki[0]->isChecked());
    // Option 0 is already checked when the window opens, so starting with 1 makes each click a
    // real change. Ending on 0 leaves its list in place for the ID check after the loop.
    for (int i : {1, 2, 0}) {
        clickOption(w, i);
        EXPECT_EQ(w->Yosiki(), i);
        EXPECT_EQ(rows(w), expected[i]);
        EXPECT_FALSE(buttonsEnabled(w));
        screenshot(w, QStringLiteral("f_XlsSelect_%1.png").arg(i));
    }
    EXPECT_EQ(w->lstFormat->item(0)->data(Qt::UserRole).toInt(), 1);
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    // Deferred deletions are delivered explicitly here, since the QPointer turns null only once
    // the window is really destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ReportLib.XlsSelectForm.isNull());
}

TEST_F(SelectionWindowTest, AClickTogglesARowAndTheButtonsFollowTheSelection)
{
    createReport(1);
    f_XlsSelect* w = open();
    ASSERT_NE(w, nullptr);
    clickRow(w, 1);
    EXPECT_TRUE(buttonsEnabled(w));
    clickRow(w, 3);
    // The IDs come from the rows' data, not their positions: row 1 carries 2 and row 3 carries
    // 102.
    EXPECT_EQ(w->GetSelectedChohyoIDs(), (QList<int32_t>{2, 102}));  // the dam edition's 事前調査
    // A plain click on a selected row takes just that row out. The buttons go off only when the
    // last one is cleared.
    clickRow(w, 1);
    clickRow(w, 3);
    EXPECT_FALSE(buttonsEnabled(w));
}

TEST_F(SelectionWindowTest, ThePopupMenuSelectsAndClearsEveryRow)
{
    createReport(0);
    f_XlsSelect* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->menuSelectMain->title(), QStringLiteral("選択(&S)"));
    EXPECT_EQ(w->menuSelectMain->actions().at(0)->text(), QStringLiteral("全選択(&A)"));
    EXPECT_EQ(w->menuSelectMain->actions().at(1)->text(), QStringLiteral("全解除(&D)"));
    popupCommand(w, 0);
    EXPECT_EQ(w->lstFormat->selectedItems().size(), w->lstFormat->count());
    EXPECT_TRUE(buttonsEnabled(w));
    popupCommand(w, 1);
    EXPECT_TRUE(w->lstFormat->selectedItems().isEmpty());
    EXPECT_FALSE(buttonsEnabled(w));
    // With Shift, Ctrl or Alt the right button shows no menu and toggles nothing.
    QTest::mouseClick(w->lstFormat->viewport(), Qt::RightButton, Qt::ShiftModifier, QPoint(20, 20));
    EXPECT_FALSE(w->menuSelectMain->isVisible());
    EXPECT_TRUE(w->lstFormat->selectedItems().isEmpty());
}

TEST_F(SelectionWindowTest, AYosikiWithoutReportsLeavesTheListEmptyAndTheButtonsOff)
{
    createReport(0);
    writeHeader(HeaderProject{});
    // 様式 0 is the option checked on opening, so its reports must be gone before open() fills the
    // list.
    ReportLib.ReportDb->Execute(QStringLiteral("DELETE FROM T_帳票一覧 WHERE 様式=0"));
    f_XlsSelect* w = open(HeaderProject{});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lstFormat->count(), 0);
    QTest::mouseClick(w->lstFormat->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    // Triggered directly, the command runs whether or not the menu is showing. Selecting all of no
    // rows still leaves no selection.
    w->menuSelectMain->actions().at(0)->trigger();
    EXPECT_FALSE(buttonsEnabled(w));
}

TEST_F(SelectionWindowTest, TheWindowIsOffWhileItsRunGoesOnAndRunsTheRowsTopToBottom)
{
    createReport(0);
    f_XlsSelect* w = open();
    ASSERT_NE(w, nullptr);
    clickOption(w, 1);
    // Clicked bottom row first, so that a run in click order would give 101, 1 and not the
    // expected 1, 101.
    clickRow(w, 9);  // 現地調査票
    clickRow(w, 0);  // 同定文献一覧表
    QList<int32_t> ran;
    bool enabledDuringRun = true;
    // Stands in for the real report creation. It captures the test's locals by reference, so it
    // may only be called while this test runs.
    ReportLib.DispatchForTest = [&](int16_t yosiki, const ChohyoEntry& e) {
        EXPECT_EQ(yosiki, 1);
        ran << e.帳票ID;
        enabledDuringRun = enabledDuringRun && w->isEnabled();
        // False for the first row does not stop the run: the second row still follows, and so does
        // the closing message.
        return false;
    };
    ScriptedMessages boxes;
    QTest::mouseClick(w->cmdCreateXls[0], Qt::LeftButton);
    EXPECT_EQ(ran, (QList<int32_t>{1, 101}));
    // The flag starts true and only the hook can clear it, so this also fails if no report was
    // dispatched.
    EXPECT_FALSE(enabledDuringRun);
    EXPECT_TRUE(w->isEnabled());
    ASSERT_EQ(boxes.count(), 1);  // the run's last message
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("終了しました。")));
}

TEST_F(SelectionWindowTest, ASecondCallBringsTheSameWindowForwardAndAnotherProjectReloadsIt)
{
    createReport(0);
    f_XlsSelect* w = open();
    ASSERT_NE(w, nullptr);
    clickOption(w, 2);
    clickRow(w, 0);
    // Asked for again while minimized, it comes back normal and active.
    w->showMinimized();
    QApplication::processEvents();
    report->ShowXlsSelect(HeaderProject{}.code);
    EXPECT_EQ(ReportLib.XlsSelectForm.data(), w);
    EXPECT_FALSE(w->isMinimized());
    EXPECT_TRUE(test::WaitActive(w));
    int windows = 0;
    // Only visible windows count; a hidden one still awaiting deletion would not.
    for (QWidget* t : QApplication::topLevelWidgets()) windows += qobject_cast<f_XlsSelect*>(t) && t->isVisible() ? 1 : 0;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(w->Yosiki(), 2);  // 様式, list and selection stay
    EXPECT_EQ(w->GetSelectedChohyoIDs(), QList<int32_t>{1});

    // Another project: its name and list replace the earlier project's.
    HeaderProject birds;
    // The different code is what makes the same window reload; the call above with the unchanged
    // code kept list and selection.
    birds.code = 41010;
    birds.bunya = 4;
    birds.name = QStringLiteral("鳥類の業務");
    writeHeader(birds);
    report->ShowXlsSelect(birds.code);
    EXPECT_EQ(ReportLib.XlsSelectForm.data(), w);
    EXPECT_EQ(w->lblGName->text(), birds.name);
    EXPECT_EQ(w->Yosiki(), 2);
    EXPECT_TRUE(rows(w).contains(QStringLiteral("集団分布地経年確認状況一覧表")));
    // Row 0 was selected for the earlier project; that selection must not carry over to the new
    // list, although the chosen 様式 does.
    EXPECT_TRUE(w->GetSelectedChohyoIDs().isEmpty());
}

}  // namespace
