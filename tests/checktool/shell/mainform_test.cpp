// f_Main as a person uses it: the two panels and their texts, the step
// highlighted under the pointer, every button opening its window once or the
// notice of a window not built yet, and closing (refused during a run).

#include "checktool/ToolFixture.h"

#include "checktool/shell/CheckWindows.h"
#include "checktool/shell/ToolWindows.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/SpreadGrid.h"
#include "support/LeastSize.h"

#include <QHeaderView>
#include <QLabel>

namespace fendle::test {
namespace {

using quandel::f_Main;

// Drives f_Main through simulated mouse moves and clicks, then reads the outcome from palettes,
// visibility, the top-level windows and the recorded message boxes. The buttons lie on two panels
// of which one shows at a time, so a test picks the panel with optMode before it uses a button
// there. The helpers turn what is on screen into values that can be compared: label colours into a
// list of lit indexes, and open windows into a count by object name. Closed windows go away by
// deferred deletion, so the tests deliver those events before they look at a QPointer or open the
// window again.
class MainFormTest : public StartedToolFixture {
public:
    // at() throws for an index without a label, so callers pass indexes known to exist; 7 to 10 do
    // not.
    QColor color(int label) const { return w->lblMsg.at(label)->palette().color(QPalette::WindowText); }
    // The step labels drawn dark blue.
    QList<int> highlighted() const
    {
        QList<int> out;
        for (const auto& [i, l] : w->lblMsg)
            if (color(i) == f_Main::HighlightColor()) out << i;
        return out;
    }
    // The default position stands for the centre of the target, and a negative x alone is enough
    // to choose it. Events are processed before returning so that the highlight has followed the
    // pointer when the caller reads the colours.
    void pointAt(QWidget* target, QPoint pos = QPoint(-1, -1))
    {
        if (pos.x() < 0) pos = target->rect().center();
        QTest::mouseMove(target, pos);
        QApplication::processEvents();
    }
    // Hidden windows are left out, so 1 means that a second click made no second visible window,
    // and 0 that none came up at all.
    int countOpen(const QString& objectName) const
    {
        int n = 0;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == objectName && t->isVisible()) ++n;
        return n;
    }
};

TEST_F(MainFormTest, OpensOnTheContractorsPanelWithTheTextsOfBothPanels)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("河川版 チェックシステム 【Ver.") + GetVersionText() + QStringLiteral("】"));
    // A twip is 1/1440 inch, which at 96 dpi makes 15 to a pixel: 5985 / 15 = 399, and 8430 / 15 =
    // 562 for the width.
    EXPECT_EQ(w->height(), 399);  // 5985 twips
    EXPECT_EQ(w->width(), 562);   // 8430 twips
    EXPECT_TRUE(w->Picture1[1]->isVisible());
    EXPECT_FALSE(w->Picture1[0]->isVisible());
    // Both panels share one position, so switching the mode swaps them in place.
    EXPECT_EQ(w->Picture1[1]->pos(), w->Picture1[0]->pos());
    EXPECT_TRUE(w->optMode[1]->isChecked());
    EXPECT_EQ(w->optMode[1]->palette().color(QPalette::ButtonText), f_Main::ChosenModeColor());
    EXPECT_TRUE(w->optMode[1]->font().bold());
    EXPECT_FALSE(w->optMode[0]->font().bold());
    EXPECT_NE(w->optMode[0]->palette().color(QPalette::ButtonText), f_Main::ChosenModeColor());

    const std::map<int, QString> texts = {
        {0, QStringLiteral("【照査手順】")},
        {1, QStringLiteral("1. 照査実施者情報を入力します。")},
        {2, QStringLiteral("2. 受注者から納品された調査データ\n   ファイルを取り込みます。")},
        {11, QStringLiteral("3. 調査データ ファイル取込の結果\n   印刷を行います。")},
        {3, QStringLiteral("4. 自動チェック結果を確認し\n   合格の場合、データチェック出力を\n   おこない受領完了となります。")},
        {4, QStringLiteral("調査数量、現地確認種数、未掲載種")},
        {5, QStringLiteral("種コードチェック、調査データ整合性、\n機種依存文字、GIS整合性")},
        {6, QStringLiteral("調査データ ファイル取込の結果印刷")},
    };
    // Equal sizes together with the existence check in the loop prove that the label set is
    // exactly this one. Both are ASSERTs because at() below would throw on a missing index.
    ASSERT_EQ(w->lblMsg.size(), texts.size());  // 7 to 10 do not exist
    for (const auto& [i, text] : texts) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(w->ControlExists(i));
        EXPECT_EQ(w->lblMsg.at(i)->text(), text);
        EXPECT_TRUE(w->lblMsg.at(i)->font().bold());
        EXPECT_EQ(w->lblMsg.at(i)->font().pointSize(), 12);
        EXPECT_EQ(color(i), QColor(Qt::black));
    }
    for (int i = 7; i <= 10; ++i) EXPECT_FALSE(w->ControlExists(i));
    // isHidden() is true for a widget that was itself hidden, not for one that merely sits on a
    // hidden panel, so these two stay out of sight even when their panel is shown.
    EXPECT_TRUE(w->lblMsg.at(6)->isHidden());
    EXPECT_TRUE(w->cmdChkPrint[1]->isHidden());

    const std::vector<std::pair<QPushButton*, QString>> captions = {
        {w->optMode[0], QStringLiteral("発注者用")},
        {w->optMode[1], QStringLiteral("受注者用")},
        {w->cmdSyousa, QStringLiteral("照査実施者情報入力")},
        {w->cmdInport[0], QStringLiteral("調査データ ファイル取込")},
        {w->cmdChkPrint[0], QStringLiteral("照査結果の印刷")},
        {w->cmdExport[0], QStringLiteral("調査データ ファイル出力")},
        {w->cmdExit[0], QStringLiteral("終　　了")},
        {w->cmdCheck[0], QStringLiteral("数量チェック")},
        {w->cmdCheck[1], QStringLiteral("品質チェック")},
        {w->cmdChkPrint[1], QStringLiteral("照査結果印刷")},
        {w->cmdExport[1], QStringLiteral("調査データ ファイル出力")},
        {w->cmdInport[1], QStringLiteral("調査データ ファイル取込")},
        {w->cmdExit[1], QStringLiteral("終　　了")},
    };
    for (const auto& [b, text] : captions) EXPECT_EQ(b->text(), text);
    EXPECT_EQ(w->Label3->text(), QStringLiteral("受　領　完　了"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("DB内のデータをチェックします。"));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("データ提出準備完了"));
    screenshot(w, QStringLiteral("f_Main_river_contractor.png"));

    // Panel, bold font and text colour must all move to the other mode together.
    QTest::mouseClick(w->optMode[0], Qt::LeftButton);
    EXPECT_TRUE(w->Picture1[0]->isVisible());
    EXPECT_FALSE(w->Picture1[1]->isVisible());
    EXPECT_TRUE(w->optMode[0]->font().bold());
    EXPECT_EQ(w->optMode[0]->palette().color(QPalette::ButtonText), f_Main::ChosenModeColor());
    EXPECT_FALSE(w->optMode[1]->font().bold());
    screenshot(w, QStringLiteral("f_Main_river_orderer.png"));
}

TEST_F(MainFormTest, ClickingTheChosenModeAgainChangesNothing)
{
    // Comparing the whole picture of the window also catches a change that the single checks below
    // do not name, such as a font or a colour.
    const QPixmap before = w->grab();
    QTest::mouseClick(w->optMode[1], Qt::LeftButton);
    EXPECT_TRUE(w->optMode[1]->isChecked());
    EXPECT_TRUE(w->Picture1[1]->isVisible());
    EXPECT_EQ(w->grab().toImage(), before.toImage());
}

TEST_F(MainFormTest, TheStepOfTheButtonUnderThePointerIsHighlighted)
{
    // the ordering party's panel: 照査結果の印刷 is step 3 (label 11)
    QTest::mouseClick(w->optMode[0], Qt::LeftButton);
    pointAt(w->cmdChkPrint[0]);
    EXPECT_EQ(highlighted(), QList<int>{11});
    // A point 4 pixels inside the lower right corner lies on the bare panel, so the pointer has
    // left the button and the highlight must go.
    pointAt(w->Picture1[0], QPoint(w->Picture1[0]->width() - 4, w->Picture1[0]->height() - 4));
    EXPECT_TRUE(highlighted().isEmpty());

    struct Case {
        QPushButton* button;
        QList<int> lit;
    };
    // The numbers are label indexes, not the step numbers printed in the texts: label 3 carries
    // the text of step 4, and label 11 that of step 3. An empty list means the button belongs to
    // no step.
    const Case orderer[] = {{w->cmdSyousa, {1}}, {w->cmdInport[0], {2}}, {w->cmdExport[0], {3}}, {w->cmdExit[0], {}}};
    for (const Case& c : orderer) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        pointAt(c.button);
        EXPECT_EQ(highlighted(), c.lit);
        EXPECT_EQ(color(0), QColor(Qt::black));  // the heading is never recoloured
        // Leaving the button between cases makes each case start with no label lit, so a highlight
        // left over from the previous button cannot pass for the new one.
        pointAt(w->picMenu, QPoint(w->picMenu->width() - 4, 4));
        EXPECT_TRUE(highlighted().isEmpty());
    }
    QTest::mouseClick(w->optMode[1], Qt::LeftButton);
    // On this panel just the two check buttons have a step of their own; the other three must
    // light nothing.
    const Case contractor[] = {{w->cmdCheck[0], {4}}, {w->cmdCheck[1], {5}}, {w->cmdExport[1], {}},
                               {w->cmdInport[1], {}}, {w->cmdExit[1], {}}};
    for (const Case& c : contractor) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        pointAt(c.button);
        EXPECT_EQ(highlighted(), c.lit);
        pointAt(w->Picture1[1], QPoint(4, w->Picture1[1]->height() - 4));
        EXPECT_TRUE(highlighted().isEmpty());
    }
    // indexes without a label leave every label black
    w->HighlightStepLabel(5);
    // Label 5 was lit by the call before, so an empty list shows that an index without a label
    // also takes the earlier highlight off instead of being ignored.
    w->HighlightStepLabel(8);
    EXPECT_TRUE(highlighted().isEmpty());
}

TEST_F(MainFormTest, EachButtonOpensItsWindowOnceOrSaysItIsNotAvailable)
{
    struct Case {
        QPushButton* button;
        int panel;
        QString window;
    };
    // f_Export and f_Inport appear twice because each panel has its own button for them. That
    // works because every case closes its window before the next one starts.
    const Case cases[] = {
        {w->cmdSyousa, 0, QStringLiteral("f_Shousa")},      {w->cmdInport[0], 0, QStringLiteral("f_Inport")},
        {w->cmdChkPrint[0], 0, QStringLiteral("f_Print")},  {w->cmdExport[0], 0, QStringLiteral("f_Export")},
        {w->cmdCheck[0], 1, QStringLiteral("f_ChkSuryo")},  {w->cmdCheck[1], 1, QStringLiteral("f_ChkHinsitu")},
        {w->cmdExport[1], 1, QStringLiteral("f_Export")},   {w->cmdInport[1], 1, QStringLiteral("f_Inport")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        // The panel number is also the optMode index. The panel has to be showing before its
        // button is clicked.
        QTest::mouseClick(w->optMode[static_cast<size_t>(c.panel)], Qt::LeftButton);
        // The counts below are per case, so boxes of earlier cases must not remain.
        boxes.clear();
        QTest::mouseClick(c.button, Qt::LeftButton);
        // The expected result follows the registry: a registered window must open without a box,
        // and an unregistered one must give exactly one notice and no window.
        if (quandel::IsToolWindowRegistered(c.window)) {
            EXPECT_EQ(boxes.count(), 0);
            // A QPointer turns null when the window is deleted, which is what the check after
            // close() relies on.
            QPointer<QWidget> opened = quandel::FindToolWindow(c.window);
            ASSERT_TRUE(opened);
            EXPECT_TRUE(opened->isVisible());
            EXPECT_EQ(opened->objectName(), c.window);
            EXPECT_TRUE(w->isEnabled());  // f_Main stays usable
            // A widget has no window handle until its native window exists, and the next line
            // dereferences it.
            ASSERT_TRUE(opened->windowHandle());
            EXPECT_EQ(opened->windowHandle()->transientParent(), w->windowHandle());  // owned by f_Main
            // a second click brings the same window forward
            QWidget other;
            // Another window has to be active first; otherwise the opened one would still be
            // active from the first click, and the second click would prove nothing.
            other.show();
            other.activateWindow();
            ASSERT_TRUE(fendle::test::WaitActive(&other));
            QTest::mouseClick(c.button, Qt::LeftButton);
            // The same address and a count of 1 together show that the window was reused, not
            // replaced or doubled.
            EXPECT_EQ(quandel::FindToolWindow(c.window), opened.data());
            EXPECT_EQ(countOpen(c.window), 1);
            EXPECT_TRUE(fendle::test::WaitActive(opened));
            opened->close();
            // close() merely schedules the deletion. Without this delivery the QPointer would
            // still be set and the next two checks would fail.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(opened);
            EXPECT_EQ(quandel::FindToolWindow(c.window), nullptr);
        } else {
            // ASSERT, because last() below needs a recorded box.
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, NotAvailableText(c.window, c.button->text()));
            EXPECT_EQ(boxes.last().title, w->windowTitle());
            EXPECT_EQ(boxes.last().icon(), vbInformation);
            EXPECT_EQ(countOpen(c.window), 0);
        }
    }
    // The loop accepts either branch, so it would pass with nothing registered. These two lines
    // demand that the two check windows are really there.
    EXPECT_TRUE(quandel::IsToolWindowRegistered(QStringLiteral("f_ChkSuryo")));
    EXPECT_TRUE(quandel::IsToolWindowRegistered(QStringLiteral("f_ChkHinsitu")));
}

// Every project and folder list of the tool's windows shows five whole rows
// at least, at the size a window opens at and at the least size its layout
// lets it be made (調査データファイル取込's folder list under its header boxes
// had been one row high).
TEST_F(MainFormTest, EveryListWindowShowsFiveRowsOfItsList)
{
    struct Case {
        QPushButton* button;
        int panel;
        QString window;
    };
    const Case cases[] = {
        {w->cmdInport[0], 0, QStringLiteral("f_Inport")}, {w->cmdChkPrint[0], 0, QStringLiteral("f_Print")},
        {w->cmdExport[0], 0, QStringLiteral("f_Export")}, {w->cmdCheck[0], 1, QStringLiteral("f_ChkSuryo")},
        {w->cmdCheck[1], 1, QStringLiteral("f_ChkHinsitu")},
    };
    int worked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        QTest::mouseClick(w->optMode[static_cast<size_t>(c.panel)], Qt::LeftButton);
        QTest::mouseClick(c.button, Qt::LeftButton);
        QPointer<QWidget> opened = quandel::FindToolWindow(c.window);
        // Here a missing window is a failure, unlike in the test above: all five windows of the
        // table must open.
        ASSERT_TRUE(opened);
        auto* list = opened->findChild<SpreadGrid*>(QStringLiteral("ssList"));
        ASSERT_NE(list, nullptr);
        // The opening size is measured first, because shrinking the window changes it for good.
        for (const bool least : {false, true}) {
            SCOPED_TRACE(least ? "at its least size" : "as opened");
            if (least) ToLeastSizeOf(opened);
            // The layout has to settle after the resize before the viewport height means anything.
            QApplication::processEvents();
            const int row = list->verticalHeader()->defaultSectionSize();
            // With rows 20 pixels high, for example, the viewport must be at least 100 high. max()
            // keeps the message from dividing by zero when the row height is 0.
            EXPECT_GE(list->viewport()->height(), 5 * row) << "the list shows " << list->viewport()->height() / std::max(row, 1) << " rows";
        }
        // The window is closed and released so that the next case starts without it.
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++worked;
    }
    EXPECT_EQ(worked, int(std::size(cases)));
}

// A window that closes gives the focus back to f_Main while f_Main is shown
// normal; a minimized f_Main stays minimized and is not made the active window.
TEST_F(MainFormTest, AClosingWindowGivesTheFocusBackToFMainUnlessItIsMinimized)
{
    for (const bool minimized : {false, true}) {
        SCOPED_TRACE(minimized ? "minimized" : "shown");
        QTest::mouseClick(w->cmdCheck[0], Qt::LeftButton);
        QPointer<QWidget> opened = quandel::FindToolWindow(QStringLiteral("f_ChkSuryo"));
        ASSERT_TRUE(opened);
        // The window must hold the focus before it closes, or f_Main being active afterwards would
        // not show that the focus was given back.
        ASSERT_TRUE(fendle::test::WaitActive(opened));
        if (minimized) {
            // f_Main is minimized while the other window is still open, so the closing itself is
            // what could wrongly restore it.
            w->showMinimized();
            QCoreApplication::processEvents();
            ASSERT_TRUE(w->isMinimized());
        }
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        ASSERT_FALSE(opened);
        EXPECT_EQ(w->isMinimized(), minimized);
        // The minimized case checks merely that f_Main is not active; which other window is, if
        // any, is left open.
        if (minimized) EXPECT_NE(QApplication::activeWindow(), w);
        else EXPECT_TRUE(fendle::test::WaitActive(w));
        // Restored for the next pass, which clicks a button of f_Main again.
        w->showNormal();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MainFormTest, ClosingIsRefusedDuringARunAndClosesTheOpenWindowsOtherwise)
{
    QTest::mouseClick(w->cmdCheck[0], Qt::LeftButton);
    QTest::mouseClick(w->cmdCheck[1], Qt::LeftButton);
    QPointer<QWidget> quantity = quandel::FindToolWindow(QStringLiteral("f_ChkSuryo"));
    QPointer<QWidget> quality = quandel::FindToolWindow(QStringLiteral("f_ChkHinsitu"));
    ASSERT_TRUE(quantity && quality);
    boxes.clear();
    {
        // The run lasts as long as this object, so the closing brace ends it and the second click
        // on the exit button meets no run.
        quandel::ToolRun run(QStringLiteral("テスト"));
        ASSERT_TRUE(run.ok());
        QTest::mouseClick(w->cmdExit[1], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("処理を実行中のため、終了できません。")));
        EXPECT_TRUE(w->isVisible());
        // A refused exit must leave everything as it was: the main window, the databases and the
        // open check window.
        EXPECT_TRUE(AppDb.InputDb);
        EXPECT_TRUE(quantity && quantity->isVisible());
    }
    // w is a plain pointer and would dangle once the window is deleted, so a QPointer is taken
    // before the click to observe the deletion.
    QPointer<f_Main> keep(w);
    QTest::mouseClick(w->cmdExit[1], Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(quantity);
    EXPECT_FALSE(quality);
    EXPECT_FALSE(keep);
    EXPECT_FALSE(AppDb.InputDb);
    // Still the one box of the refusal: the exit that succeeds asks and reports nothing.
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(MainFormTest, ScreenshotsOfTheDamEdition)
{
    // The fixture has already started one f_Main. It is closed and released first, and the edition
    // is set before start() so that the new window carries the dam title. From here on the test
    // uses the pointer that start() returned.
    QTest::mouseClick(w->cmdExit[1], Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setEdition(1);
    f_Main* dam = start();
    ASSERT_TRUE(dam);
    // The window must be on screen before its picture is taken.
    ASSERT_TRUE(fendle::test::WaitExposed(dam));
    EXPECT_TRUE(dam->windowTitle().startsWith(QStringLiteral("ダム湖版 チェックシステム 【Ver.")));
    screenshot(dam, QStringLiteral("f_Main_dam_contractor.png"));
    QTest::mouseClick(dam->optMode[0], Qt::LeftButton);
    screenshot(dam, QStringLiteral("f_Main_dam_orderer.png"));
}

}  // namespace
}  // namespace fendle::test
