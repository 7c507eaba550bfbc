/*
 * Opens the name check window on the fixture's fish project, presses its controls and compares the
 * grid, the decision panel and the stored records with the kind and class known for each test
 * name. A run fills the grid and saves its findings to T_魚類種名エラーチェック情報. Switching the view reads
 * them again, so some tests change that table by SQL and then switch views to bring the change
 * into the grid. The fixture's runCheck() reports any message box as a failure and clears the list
 * of boxes, so a run that is meant to fail has to press the button directly.
 */
#include "WindowFixture.h"

#include <QProgressBar>

namespace fendle::test {
namespace {

TEST_F(CheckWindowTest, OpensFromTheMenuInTheSpeciesViewAndChecksWithClassesAndColours)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("生物種入力データチェック画面（魚類）"));
    EXPECT_FALSE(opener->isEnabled());
    EXPECT_TRUE(window->viewOption(1)->isChecked());
    EXPECT_FALSE(window->progressBar()->isVisible());
    SpreadGrid* g = window->grid();
    // The species view shows one row per name, so the columns for title and place have nothing to
    // show and are hidden.
    for (int c = kErrColTitle; c <= kErrColKey3; ++c) EXPECT_TRUE(g->IsColHidden(c)) << c;
    for (int c = kErrColPattern; c <= kErrColIndex; ++c) EXPECT_TRUE(g->IsColHidden(c)) << c;
    EXPECT_DOUBLE_EQ(g->ColWidth(kErrColName), 56);
    // Before any run no row shows a class, so there is nothing to print.
    EXPECT_FALSE(window->printButton()->isEnabled());

    runCheck();
    // The fixture stores 7 names in 8 data rows, as ナゾノサカナ stands in two tables; the species view
    // joins those two into one row.
    ASSERT_EQ(g->MaxRows(), static_cast<int>(KindCases().size()));  // one row per distinct name
    for (const KindCase& c : KindCases()) {
        const int r = gridRow(QString::fromUtf8(c.name));
        ASSERT_GT(r, 0) << c.name;
        EXPECT_EQ(g->GetText(kErrColClass, r), ErrClassText(c.errClass)) << c.name;
        EXPECT_EQ(g->RowBackColor(r), ErrRowColor(c.errClass, false)) << c.name;
    }
    // The loop above takes its expected colours from ErrRowColor() itself, so fixed values are
    // compared here as well: red for class 3, yellow for class 2, white for class 0.
    EXPECT_EQ(g->RowBackColor(gridRow(QStringLiteral("ナゾノサカナ"))), QColor(255, 128, 128));
    EXPECT_EQ(g->RowBackColor(gridRow(QStringLiteral("リクテスト"))), QColor(255, 255, 128));
    EXPECT_EQ(g->RowBackColor(gridRow(QStringLiteral("ミズテスト"))), QColor(255, 255, 255));
    EXPECT_TRUE(window->printButton()->isEnabled());
    // The run saved its findings and the resolved code.
    EXPECT_EQ(resultRecords(QStringLiteral("種名 = 'ナゾノサカナ'")), 2);
    // A name that resolves gets its species code written back into the survey data.
    EXPECT_EQ(count(QStringLiteral("T_魚類調査結果"), QStringLiteral("種名 = 'ミズテスト' AND 種コード = ?"), {L(kSpAquatica)}), 1);
    shoot(window, QStringLiteral("All_ErrList_survey.png"));

    window->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(opener->isEnabled());
    // window is a QPointer, so it turns null by itself once the window object is destroyed.
    EXPECT_FALSE(window);  // released: the next opening starts afresh
}

TEST_F(CheckWindowTest, ClassColoursTable)
{
    // Class 4 pairs the grey of class 1 with the text of class 3. A handled row turns white but
    // ErrClassText() still returns its text, since it is not told about the handled state; the
    // empty cell in the next test is the grid's doing.
    struct Case {
        int errClass;
        bool handled;
        QColor colour;
        QString text;
    };
    const Case cases[] = {{0, false, QColor(255, 255, 255), QString()},
                          {1, false, QColor(224, 224, 224), QStringLiteral("注意")},
                          {2, false, QColor(255, 255, 128), QStringLiteral("警告")},
                          {3, false, QColor(255, 128, 128), QStringLiteral("エラー")},
                          {4, false, QColor(224, 224, 224), QStringLiteral("エラー")},
                          {3, true, QColor(255, 255, 255), QStringLiteral("エラー")}};
    for (const Case& c : cases) {
        EXPECT_EQ(ErrRowColor(c.errClass, c.handled), c.colour) << c.errClass;
        EXPECT_EQ(ErrClassText(c.errClass), c.text) << c.errClass;
    }
}

TEST_F(CheckWindowTest, HandledRowShowsNoClassTextAndIsWhite)
{
    ASSERT_TRUE(open());
    runCheck();
    // A coded name (the other group's species resolves) keeps its handled state.
    exec(QStringLiteral("UPDATE T_魚類種名エラーチェック情報 SET 対処済みフラグ = True WHERE 種名 = 'リクテスト'"));
    // Option 1 is already selected and clicking it would change nothing, so the detour through
    // option 0 is what makes the window read the table again.
    QTest::mouseClick(window->viewOption(0), Qt::LeftButton);  // reload through the place view
    QTest::mouseClick(window->viewOption(1), Qt::LeftButton);
    const int r = gridRow(QStringLiteral("リクテスト"));
    ASSERT_GT(r, 0);
    EXPECT_TRUE(window->grid()->GetText(kErrColClass, r).isEmpty());
    EXPECT_EQ(window->grid()->GetText(kErrColHandled, r), QStringLiteral("1"));
    EXPECT_EQ(window->grid()->RowBackColor(r), QColor(255, 255, 255));
    select(r);
    EXPECT_TRUE(window->decisionPanel()->isEnabled());
    EXPECT_EQ(window->explanation()->text(), QStringLiteral("対処済み"));
    // A handled row keeps the decision panel usable but offers this choice in place of the rename
    // dialog.
    EXPECT_FALSE(window->taisyo(5)->isHidden());
    EXPECT_TRUE(window->renameDialog()->isHidden());
}

TEST_F(CheckWindowTest, OpenFindingsOnlyAndCheckDisabledWhenEmpty)
{
    ASSERT_TRUE(open());
    runCheck();
    QTest::mouseClick(window->openOnlyBox(), Qt::LeftButton);
    SpreadGrid* g = window->grid();
    // Only the name that resolved drops out, which leaves 6 of the 7 rows, all with a class text.
    EXPECT_EQ(g->MaxRows(), static_cast<int>(KindCases().size()) - 1);
    EXPECT_EQ(gridRow(QStringLiteral("ミズテスト")), 0);
    for (int r = 1; r <= g->MaxRows(); ++r) EXPECT_FALSE(g->GetText(kErrColClass, r).isEmpty());
    // With every finding handled nothing is left to show, and the run waits
    // until the box is cleared.
    exec(QStringLiteral("UPDATE T_魚類種名エラーチェック情報 SET 対処済みフラグ = True"));
    // Switching the view reads the changed flags; with the filter still on, no row is left.
    QTest::mouseClick(window->viewOption(0), Qt::LeftButton);
    EXPECT_EQ(g->MaxRows(), 0);
    EXPECT_FALSE(window->checkButton()->isEnabled());
    EXPECT_FALSE(window->decisionPanel()->isEnabled());
    EXPECT_FALSE(window->printButton()->isEnabled());
    // Clearing the filter brings the handled rows back, and with them the check button.
    QTest::mouseClick(window->openOnlyBox(), Qt::LeftButton);
    EXPECT_GT(g->MaxRows(), 0);
    EXPECT_TRUE(window->checkButton()->isEnabled());
}

TEST_F(CheckWindowTest, PlaceViewLayoutKeysAndKeylessRowsJoined)
{
    ASSERT_TRUE(open());
    ASSERT_TRUE(window->hasThirdKey());
    EXPECT_EQ(window->viewOption(0)->text(), QStringLiteral("地区・回・箇所表示"));
    runCheck();
    QTest::mouseClick(window->viewOption(0), Qt::LeftButton);
    SpreadGrid* g = window->grid();
    // The visible widths add up to 56 in each layout: 14 + 8 + 8 + 8 + 18 here, 14 + 8 + 8 + 26
    // without a third key, 22 + 34 for literature, and 56 for the name alone in the species view.
    EXPECT_DOUBLE_EQ(g->ColWidth(kErrColTitle), 14);
    EXPECT_DOUBLE_EQ(g->ColWidth(kErrColKey1), 8);
    EXPECT_DOUBLE_EQ(g->ColWidth(kErrColKey2), 8);
    EXPECT_DOUBLE_EQ(g->ColWidth(kErrColKey3), 8);
    EXPECT_DOUBLE_EQ(g->ColWidth(kErrColName), 18);
    EXPECT_FALSE(g->IsColHidden(kErrColKey3));
    EXPECT_EQ(g->MaxRows(), static_cast<int>(KindCases().size()) + 1);  // one row per data row
    const int fish = gridRow(QStringLiteral("ナゾノサカナ"));
    // Searching on from the row after the first match finds the second one, which comes from the
    // table without place keys.
    const int keyless = gridRow(QStringLiteral("ナゾノサカナ"), fish + 1);
    ASSERT_GT(fish, 0);
    ASSERT_GT(keyless, 0);
    EXPECT_EQ(g->GetText(kErrColKey1, fish), QStringLiteral("魚St.1"));
    // The cells show names instead of the stored codes: season code 3 appears as 夏季, and the place
    // by its 地区番号.
    EXPECT_EQ(g->GetText(kErrColKey2, fish), QStringLiteral("夏季"));
    EXPECT_EQ(g->GetText(kErrColKey3, fish), QStringLiteral("3"));
    EXPECT_EQ(g->columnSpan(fish - 1, kErrColKey1 - 1), 1);
    // columnSpan() counts from 0 while the kErrCol constants count from 1. A row without keys
    // joins its three key cells into one; other rows keep a span of 1.
    EXPECT_EQ(g->columnSpan(keyless - 1, kErrColKey1 - 1), 3);
    EXPECT_EQ(g->GetText(kErrColTitle, keyless), QStringLiteral("回遊性魚類の遡上・降河状況"));
    // Back to the species view: the join goes with the rows.
    QTest::mouseClick(window->viewOption(1), Qt::LeftButton);
    // Spans belong to grid positions, not to the data, so one left behind would join cells of
    // whatever row is shown there next.
    for (int r = 1; r <= g->MaxRows(); ++r) EXPECT_EQ(g->columnSpan(r - 1, kErrColKey1 - 1), 1);
    EXPECT_DOUBLE_EQ(g->ColWidth(kErrColName), 56);
}

TEST_F(CheckWindowTest, CaptionsOfTheThirdKeyByGroup)
{
    // Insects: the third key is the collection method.
    OpenProject(kWinProject, 6, 1);
    ASSERT_TRUE(open());
    ASSERT_TRUE(window->hasThirdKey());
    EXPECT_EQ(window->viewOption(0)->text(), QStringLiteral("地区・回・方法表示"));
    EXPECT_EQ(window->grid()->HeaderText(0, kErrColKey3), QStringLiteral("方法"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("生物種入力データチェック画面（陸上昆虫類）"));
    window->close();
    QCoreApplication::processEvents();

    // A group whose settings have no third key hides column 5 in the place view.
    int group = 0;
    for (int gcode : {3, 4, 5}) {
        NameCheckSession s;
        OpenProject(kWinProject, gcode, 1);
        ASSERT_TRUE(InitErrCheck(s, false));
        bool third = false;
        for (const ErrCheckSetting& st : s.settings) third = third || !st.キーフィールド[3].isEmpty();
        if (!third) {
            group = gcode;
            break;
        }
    }
    // Fails when every group has a third key; otherwise the checks below would run against the
    // wrong layout.
    ASSERT_GT(group, 0);
    ASSERT_TRUE(open());
    EXPECT_FALSE(window->hasThirdKey());
    EXPECT_EQ(window->viewOption(0)->text(), QStringLiteral("地区・回表示"));
    window->viewOption(0)->click();
    EXPECT_TRUE(window->grid()->IsColHidden(kErrColKey3));
    EXPECT_DOUBLE_EQ(window->grid()->ColWidth(kErrColName), 26);
}

TEST_F(CheckWindowTest, LiteratureModeListsOnlyLiteratureRecords)
{
    // One catalog entry and one record with an unknown name. The fixture's survey rows are still
    // present, so a single grid row proves that they were left out.
    exec(QStringLiteral("INSERT INTO T_前回調査 (カタログコード, 業務コード, 業務名) VALUES (70001, ?, '平成の魚類調査')"), {L(kWinProject)});
    exec(QStringLiteral("INSERT INTO T_前回調査データ (カタログコード, 種名) VALUES (70001, 'ブンケンノナゾ')"));
    ASSERT_TRUE(open(true));
    EXPECT_TRUE(window->BunkenFlag());
    EXPECT_EQ(window->viewOption(0)->text(), QStringLiteral("前回業務表示"));
    EXPECT_EQ(window->grid()->HeaderText(0, kErrColTitle), QStringLiteral("前回業務名"));
    runCheck();
    SpreadGrid* g = window->grid();
    ASSERT_EQ(g->MaxRows(), 1);
    EXPECT_EQ(g->GetText(kErrColName, 1), QStringLiteral("ブンケンノナゾ"));
    EXPECT_EQ(g->GetText(kErrColClass, 1), QStringLiteral("エラー"));
    // Literature findings are stored in the same table as survey findings and are told apart by
    // 調査分類 99.
    EXPECT_EQ(resultRecords(QStringLiteral("調査分類 = 99")), 1);
    EXPECT_EQ(resultRecords(QStringLiteral("調査分類 <> 99")), 0);  // the survey data was not checked
    QTest::mouseClick(window->viewOption(0), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(g->ColWidth(kErrColTitle), 22);
    EXPECT_EQ(g->GetText(kErrColTitle, 1), QStringLiteral("平成の魚類調査"));
    EXPECT_TRUE(g->IsColHidden(kErrColKey1));
    EXPECT_DOUBLE_EQ(g->ColWidth(kErrColName), 34);
    shoot(window, QStringLiteral("All_ErrList_literature.png"));
    window->close();
    QCoreApplication::processEvents();
    // The next opening starts in survey mode again.
    ASSERT_TRUE(open());
    EXPECT_FALSE(window->BunkenFlag());
}

TEST_F(CheckWindowTest, FailedRunSavesNothingAndKeepsTheList)
{
    ASSERT_TRUE(open());
    runCheck();
    SpreadGrid* g = window->grid();
    const int rows = g->MaxRows();
    const QString before = g->GetText(kErrColClass, gridRow(QStringLiteral("ダブリ")));
    const long records = resultRecords();
    // Changes the data between the runs, so that a list refilled by the second run would show
    // ミズテスト2 and differ from the first.
    exec(QStringLiteral("UPDATE T_魚類調査結果 SET 種名 = 'ミズテスト2' WHERE 種名 = 'ミズテスト'"));
    window->allDataBox()->click();
    // The hook returns false for one name only, which makes the run fail at that name and not at
    // the start.
    SetClassifyHookForTest([](const ErrCheckRow& r) { return r.name != QStringLiteral("リクテスト"); });
    // Pressed directly because runCheck() would count the expected message box as a test failure.
    QTest::mouseClick(window->checkButton(), Qt::LeftButton);
    // Removed before the checks so that it cannot affect any later run.
    SetClassifyHookForTest({});
    EXPECT_GE(boxes.count(), 1);
    boxes.clear();
    EXPECT_EQ(g->MaxRows(), rows);
    EXPECT_EQ(gridRow(QStringLiteral("ミズテスト2")), 0);  // the list is as it was
    EXPECT_EQ(g->GetText(kErrColClass, gridRow(QStringLiteral("ダブリ"))), before);
    EXPECT_EQ(resultRecords(), records);
    EXPECT_FALSE(window->progressBar()->isVisible());
}

TEST_F(CheckWindowTest, ExplanationOfEachKind)
{
    ASSERT_TRUE(open());
    runCheck();
    // Indexed by kind. Entry 0 is empty because a resolved name has no explanation and is handled
    // separately in the loop; entry 4 is empty because no test name gives that kind.
    const QString expect[] = {
        QString(),
        QStringLiteral("エラー種別 ： エラー\n種名『ナゾノサカナ』が見つかりません。\n種名を変更するか、\n「未掲載種」又は「未掲載異名」の登録をし再チェックして下さい。"),
        QStringLiteral("エラー種別 ： 警告\n種名『Testgenus aquatica』が種の学名で見つかりました。\n種名を置き換えますか？"),
        QStringLiteral("エラー種別 ： エラー\n種名『ダブリ』が複数見つかりました。\n一致する種を選択して下さい。"),
        QString(),
        QStringLiteral("エラー種別 ： エラー\n種名『Testgenus』が属で見つかりました。"),
        QStringLiteral("エラー種別 ： 警告\n種名『リクテスト』は【魚類】に設定されていない種です。"),
        QStringLiteral("エラー種別 ： 警告\n種名『Landgenus』が属で見つかりましが、【魚類】に設定されていない種です。"),
    };
    for (const KindCase& c : KindCases()) {
        const int r = gridRow(QString::fromUtf8(c.name));
        ASSERT_GT(r, 0);
        select(r);
        // A resolved name needs no decision, so the panel is disabled and both explanation and
        // rename dialog are hidden.
        if (c.kind == 0) {
            EXPECT_FALSE(window->decisionPanel()->isEnabled());
            EXPECT_TRUE(window->explanation()->isHidden());
            EXPECT_TRUE(window->renameDialog()->isHidden());
            continue;
        }
        EXPECT_TRUE(window->decisionPanel()->isEnabled()) << c.name;
        EXPECT_EQ(window->explanation()->text(), expect[c.kind]) << c.name;
        // Choices 3 and 4 are offered for an unknown name only; the comparison checks that they
        // show for kind 1 and are hidden for the other kinds.
        EXPECT_EQ(!window->taisyo(3)->isHidden(), c.kind == 1) << c.name;
        EXPECT_EQ(!window->taisyo(4)->isHidden(), c.kind == 1) << c.name;
        EXPECT_TRUE(window->renameDialog()->isVisible()) << c.name;
        EXPECT_EQ(window->renameDialog()->nameBox()->text(), QString::fromUtf8(c.name));
    }
}

TEST_F(CheckWindowTest, TooltipOfTheCellUnderThePointer)
{
    ASSERT_TRUE(open());
    runCheck();
    SpreadGrid* g = window->grid();
    const int r = gridRow(QStringLiteral("ダブリ"));
    // The model counts rows and columns from 0, the grid from 1. The rectangle is in viewport
    // coordinates, so the event is sent to the viewport, not to the grid.
    const QRect cell = g->visualRect(g->model()->index(r - 1, kErrColName - 1));
    QHelpEvent tip(QEvent::ToolTip, cell.center(), g->viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(g->viewport(), &tip);
    EXPECT_EQ(g->toolTip(), QStringLiteral(" ダブリ "));
    // A point 2 pixels inside the lower right corner, where no cell is expected: the earlier
    // tooltip must be cleared there, not linger.
    QHelpEvent outside(QEvent::ToolTip, QPoint(g->viewport()->width() - 2, g->viewport()->height() - 2),
                       g->viewport()->mapToGlobal(QPoint(g->viewport()->width() - 2, g->viewport()->height() - 2)));
    QCoreApplication::sendEvent(g->viewport(), &outside);
    EXPECT_TRUE(g->toolTip().isEmpty());
}

}  // namespace
}  // namespace fendle::test
