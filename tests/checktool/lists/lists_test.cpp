// The project lists of the check windows over projects of every group and
// both editions, made through the project save routine: which boxes the
// last-used groups tick, which projects are listed in which order and
// colour, the tool tips, and the check buttons as a person clicks them.

#include "checktool/ToolFixture.h"

#include "checktool/checks/RunCheck.h"
#include "checktool/shell/CheckWindows.h"
#include "checktool/shell/ToolWindows.h"
#include "foundation/MainWindow.h"
#include "platform/ui/SpreadGrid.h"

#include <QToolButton>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// One listed project as the text of grid columns 1 to 5. The defaulted comparison covers all five
// members, so an expected row must also carry the right kanri, which expectRow reads from the
// database.
struct Row {
    QString item, year, kanri, name, code;
    bool operator==(const Row&) const = default;
};

// Lets a failed comparison print rows as readable text, for example 魚類|2023|北上川魚類調査|12 for code
// 12. The kanri is not printed, so two rows that differ only there look the same in the message.
std::ostream& operator<<(std::ostream& os, const Row& r)
{
    return os << (r.item + u'|' + r.year + u'|' + r.name + u'|' + r.code).toStdString();
}

// Tests built on this fixture go in a fixed order: startIn, then makeProject, then
// AppConfig.BCode, then openChecks, because a check window ticks its boxes and fills its list as
// it opens. Grid rows and columns count from 1 in these helpers, boxes from 0.
class ListsTest : public ToolFixture {
public:
    // Starts the tool in an edition with the projects of the test.
    f_Main* startIn(int edition)
    {
        // The edition is set before the start, so the main window already comes up in it.
        setEdition(edition);
        f_Main* w = start();
        // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns
        // void. A null window is passed on, and the callers stop on it with their own ASSERT_TRUE.
        EXPECT_TRUE(w);
        return w;
    }
    // Opens a check window the way a person does, through the main window's button, then looks it
    // up by name. Family 0 is the quantity window and 1 the quality window. The result is null if
    // the main window is gone or no such window was found, so each caller asserts it before use.
    CheckWindow* openChecks(int family)
    {
        auto* w = qobject_cast<f_Main*>(main.data());
        if (!w) return nullptr;
        QTest::mouseClick(w->cmdCheck[static_cast<size_t>(family)], Qt::LeftButton);
        auto* c = qobject_cast<CheckWindow*>(FindToolWindow(family == 0 ? QStringLiteral("f_ChkSuryo") : QStringLiteral("f_ChkHinsitu")));
        if (c) {
            EXPECT_TRUE(fendle::test::WaitExposed(c));
        }
        return c;
    }
    // Reads the grid itself and not the list behind it, so the comparison covers what is
    // displayed. An empty grid gives an empty list.
    static QList<Row> rows(const ProjectListWindow* w)
    {
        QList<Row> out;
        const SpreadGrid* g = w->ssList;
        for (int r = 1; r <= g->MaxRows(); ++r)
            out << Row{g->GetText(1, r), g->GetText(2, r), g->GetText(3, r), g->GetText(4, r), g->GetText(5, r)};
        return out;
    }
    // Returns the numbers of the ticked boxes in rising order. Hidden boxes are looked at too, so
    // a ticked plankton box would show up as 7 even in the river edition.
    static QList<int> ticked(const ProjectListWindow* w)
    {
        QList<int> out;
        for (int i = 0; i < ProjectListWindow::kBoxes; ++i)
            if (w->chkBunya[static_cast<size_t>(i)]->isChecked()) out << i;
        return out;
    }
    static QPoint cellCentre(const SpreadGrid* g, int col, int row)
    {
        // The model counts from 0 and the grid from 1: cell (4, 2) is model index (1, 3). The
        // rectangle is in viewport coordinates, so mouse events at this point must go to the
        // viewport and not to the grid.
        return g->visualRect(g->model()->index(row - 1, col - 1)).center();
    }
    static void clickRow(ProjectListWindow* w, int row, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(w->ssList->viewport(), Qt::LeftButton, mods, cellCentre(w->ssList, 4, row));
    }
    // Builds the row a saved project should show. The kanri is looked up by project code because
    // the tests do not choose it when they make the project, so this works only after makeProject
    // has returned the code.
    Row expectRow(int32_t code, const QString& item, int year, const QString& name)
    {
        const QString kanri = AppDb.InputDb
                                  ->Scalar(QStringLiteral("SELECT 調査管理番号 FROM %1 WHERE 業務コード = ?").arg(ProjectTableName()),
                                           {Value(static_cast<int>(code))})
                                  .rawString();
        return Row{item, QString::number(year), kanri, name, QString::number(code)};
    }
};

TEST_F(ListsTest, TheLastUsedGroupsTickTheBoxesAndOnlyTheirProjectsAreListed)
{
    ASSERT_TRUE(startIn(0));
    const int32_t fish = makeProject(false, 1, 1, 2023, QStringLiteral("北上川魚類調査"));
    const int32_t benthos = makeProject(false, 2, 1, 2023, QStringLiteral("北上川底生動物調査"));
    makeProject(false, 4, 1, 2023, QStringLiteral("北上川鳥類調査"));
    struct Case {
        QString bcode;
        QList<int> boxes;
        int listed;
    };
    // Each character of bcode stands for the box at the same position, counted from 0: in 0001000
    // the character at position 3 is 1, so box 3 is ticked and the one bird project is listed.
    const Case cases[] = {
        {QStringLiteral("1000000"), {0}, 1},
        {QStringLiteral("000000"), {}, 0},
        {QStringLiteral("11"), {0, 1}, 2},  // boxes past the value's end stay unticked
        {QString(), {0, 1, 2, 3, 4, 5, 6}, 3},  // empty: every box of the edition
        {QStringLiteral("00000001"), {}, 0},  // the plankton box does not exist in the river edition
        {QStringLiteral("0001000"), {3}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bcode.toStdString());
        // Must be set before the window opens; a window that is already open keeps its boxes.
        AppConfig.BCode = c.bcode;
        CheckWindow* w = openChecks(0);
        ASSERT_TRUE(w);
        EXPECT_EQ(ticked(w), c.boxes);
        EXPECT_EQ(w->ssList->MaxRows(), c.listed);
        EXPECT_TRUE(w->chkBunya[7]->isHidden());
        if (c.bcode == QStringLiteral("1000000")) {
            EXPECT_EQ(rows(w), QList<Row>{expectRow(fish, QStringLiteral("魚類"), 2023, QStringLiteral("北上川魚類調査"))});
        }
        if (c.bcode == QStringLiteral("11")) {
            // Both projects are of 2023, so the group decides the order: fish (1) is in row 1 and
            // benthic animals (2) in row 2.
            EXPECT_EQ(rows(w)[1], expectRow(benthos, QStringLiteral("底生"), 2023, QStringLiteral("北上川底生動物調査")));
            // a box click rebuilds the list; the boxes are never stored
            QTest::mouseClick(w->chkBunya[3], Qt::LeftButton);
            // Ticking the birds adds the third project to the two already listed; the next two
            // clicks take fish and benthic animals away again and leave the birds alone in row 1.
            EXPECT_EQ(w->ssList->MaxRows(), 3);
            QTest::mouseClick(w->chkBunya[0], Qt::LeftButton);
            QTest::mouseClick(w->chkBunya[1], Qt::LeftButton);
            EXPECT_EQ(rows(w)[0].item, QStringLiteral("鳥類"));
            EXPECT_EQ(AppConfig.BCode, c.bcode);
        }
        w->close();
        // A closed window is deleted later, through a posted event. Sending those events here
        // makes sure it is gone, so the next case opens a new window that reads its own BCode.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // No case may bring up a message, not even those that leave the list empty.
    EXPECT_EQ(boxes.count(), 0);
}

// The parameter is the edition number that startIn takes: 0 for river, 1 for dam.
class EveryBox : public ListsTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryBox, EachBoxListsExactlyItsGroupInItsColour)
{
    const bool dam = GetParam() == 1;
    ASSERT_TRUE(startIn(GetParam()));
    const int boxCount = dam ? 8 : 7;
    std::map<int, int32_t> codes;  // box -> its project
    for (int box = 0; box < boxCount; ++box) {
        const int bunya = ProjectListWindow::BoxBunya(box);
        const int syubetu = ProjectListWindow::BoxSyubetu(box);
        // The box number goes into both year and name, so a row from the wrong box cannot pass for
        // the right one: box 6 gets 2026 and 業務6.
        codes[box] = makeProject(dam, bunya, syubetu, 2020 + box, QStringLiteral("業務%1").arg(box));
        ASSERT_GT(codes[box], 0);
    }
    // Group 1 with type 1 is what the fish box lists, so without the edition filter this project
    // would appear as a second row when box 0 is ticked.
    makeProject(!dam, 1, 1, 2030, QStringLiteral("他の版の業務"));  // never in this edition's lists
    const QString items[8] = {QStringLiteral("魚類"), QStringLiteral("底生"), QStringLiteral("植物"), QStringLiteral("鳥類"),
                              QStringLiteral("両爬哺"), QStringLiteral("昆虫"), QStringLiteral("環境基図"), QStringLiteral("プランクトン")};
    // Zeros and not an empty value, since an empty BCode ticks every box and the loop below needs
    // to start with none.
    AppConfig.BCode = QStringLiteral("00000000");
    CheckWindow* w = openChecks(0);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ssList->MaxRows(), 0);
    for (int box = 0; box < boxCount; ++box) {
        SCOPED_TRACE(box);
        QTest::mouseClick(w->chkBunya[static_cast<size_t>(box)], Qt::LeftButton);
        EXPECT_EQ(rows(w), QList<Row>{expectRow(codes[box], items[box], 2020 + box, QStringLiteral("業務%1").arg(box))});
        EXPECT_EQ(w->ssList->RowBackColor(1),
                  SurveyItemRowColor(ProjectListWindow::BoxBunya(box), ProjectListWindow::BoxSyubetu(box)));
        // Unticks the box again so that the next round lists one group alone.
        QTest::mouseClick(w->chkBunya[static_cast<size_t>(box)], Qt::LeftButton);
    }
    EXPECT_EQ(boxes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, EveryBox, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param ? std::string("Dam") : std::string("River"); });

// The sort keys are year from new to old, then group from low to high, then code from high to low.
// In 2022 this puts fish (group 1) before birds (group 4), and of the two fish projects the one
// saved later comes first.
TEST_F(ListsTest, ProjectsAreOrderedByYearGroupItemAndNewestCodeEachInItsColour)
{
    ASSERT_TRUE(startIn(0));
    const int32_t fish21 = makeProject(false, 1, 1, 2021, QStringLiteral("魚類2021"));
    const int32_t fish22a = makeProject(false, 1, 1, 2022, QStringLiteral("魚類2022A"));
    const int32_t bird22 = makeProject(false, 4, 1, 2022, QStringLiteral("鳥類2022"));
    const int32_t fish22b = makeProject(false, 1, 1, 2022, QStringLiteral("魚類2022B"));
    const int32_t bird23 = makeProject(false, 4, 1, 2023, QStringLiteral("鳥類2023"));
    // As the newest project it would head the list if the unticked group got through.
    makeProject(false, 2, 1, 2024, QStringLiteral("底生2024"));  // not ticked
    AppConfig.BCode = QStringLiteral("1001000");
    CheckWindow* w = openChecks(1);
    ASSERT_TRUE(w);
    const QList<Row> expected = {
        expectRow(bird23, QStringLiteral("鳥類"), 2023, QStringLiteral("鳥類2023")),
        expectRow(fish22b, QStringLiteral("魚類"), 2022, QStringLiteral("魚類2022B")),
        expectRow(fish22a, QStringLiteral("魚類"), 2022, QStringLiteral("魚類2022A")),
        expectRow(bird22, QStringLiteral("鳥類"), 2022, QStringLiteral("鳥類2022")),
        expectRow(fish21, QStringLiteral("魚類"), 2021, QStringLiteral("魚類2021")),
    };
    EXPECT_EQ(rows(w), expected);
    for (int r = 1; r <= 5; ++r) {
        // The group comes from the hidden column of the same row, so the colour is checked against
        // the row's own data. The type can be fixed at 1 because every project here was made with
        // it.
        const int bunya = w->ssList->GetText(ProjectListWindow::kColBunya, r).toInt();
        EXPECT_EQ(w->ssList->RowBackColor(r), SurveyItemRowColor(bunya, 1)) << r;
    }
    EXPECT_EQ(w->ssList->RowBackColor(1), QColor(0xFF, 0xFF, 0xFF));  // birds: &HFFFFFF
    // The &H values hold blue, green and red from high to low, the reverse of QColor's arguments:
    // &HFFFFC0 has red C0, green FF and blue FF.
    EXPECT_EQ(w->ssList->RowBackColor(2), QColor(0xC0, 0xFF, 0xFF));  // fish: &HFFFFC0
    EXPECT_TRUE(w->ssList->IsColHidden(ProjectListWindow::kColBunya));
    EXPECT_FALSE(w->ssList->IsColHidden(ProjectListWindow::kColCode));
}

// Both boxes belong to group 3 and only the type tells them apart: type 1 falls under box 2
// (plants), type 2 under box 6 (base map).
TEST_F(ListsTest, TheBaseMapAndPlantBoxesSplitGroupThreeAndUnnumberedProjectsNeverShow)
{
    ASSERT_TRUE(startIn(0));
    const int32_t plants = makeProject(false, 3, 1, 2022, QStringLiteral("北上川植物調査"));
    const int32_t baseMap = makeProject(false, 3, 2, 2022, QStringLiteral("北上川河川環境基図作成調査"));
    const int32_t hidden = makeProject(false, 3, 2, 2023, QStringLiteral("番号のない業務"));
    // The number is cleared in the table after saving and before the window opens, so the list is
    // read with the NULL in place. Being of 2023, the project would stand above the base map of
    // 2022 if it were listed.
    AppDb.InputDb->Execute(QStringLiteral("UPDATE T_調査基本情報 SET 調査管理番号 = NULL WHERE 業務コード = ?"),
                           {Value(static_cast<int>(hidden))});
    AppConfig.BCode = QStringLiteral("0000001");
    CheckWindow* w = openChecks(0);
    ASSERT_TRUE(w);
    EXPECT_EQ(rows(w), QList<Row>{expectRow(baseMap, QStringLiteral("環境基図"), 2022, QStringLiteral("北上川河川環境基図作成調査"))});
    EXPECT_EQ(w->ssList->RowBackColor(1), QColor(0xDE, 0xFE, 0xDF));
    // Box 6 is unticked before box 2 is ticked, so the list passes through empty and must then
    // show the plant project alone.
    QTest::mouseClick(w->chkBunya[6], Qt::LeftButton);
    QTest::mouseClick(w->chkBunya[2], Qt::LeftButton);
    EXPECT_EQ(rows(w), QList<Row>{expectRow(plants, QStringLiteral("植物"), 2022, QStringLiteral("北上川植物調査"))});
    for (int i = 0; i < ProjectListWindow::kBoxes; ++i)
        if (!w->chkBunya[static_cast<size_t>(i)]->isChecked()) QTest::mouseClick(w->chkBunya[static_cast<size_t>(i)], Qt::LeftButton);
    EXPECT_EQ(w->ssList->MaxRows(), 2);  // every box: still without the unnumbered project
    for (const Row& r : rows(w)) EXPECT_NE(r.code, QString::number(hidden));
}

TEST_F(ListsTest, TheDamEditionListsDamProjectsWithThePlanktonBoxThirdFromTheLeft)
{
    ASSERT_TRUE(startIn(1));
    // A fish project of the river edition; the fish box is ticked below, so only the edition keeps
    // it out.
    makeProject(false, 1, 1, 2022, QStringLiteral("河川版の魚類調査"));
    const int32_t plankton = makeProject(true, 7, 1, 2022, QStringLiteral("御所ダムプランクトン調査"));
    const int32_t fish = makeProject(true, 1, 1, 2022, QStringLiteral("御所ダム魚類調査"));
    AppConfig.BCode = QStringLiteral("10000001");
    CheckWindow* w = openChecks(0);
    ASSERT_TRUE(w);
    EXPECT_EQ(ticked(w), (QList<int>{0, 7}));
    EXPECT_FALSE(w->chkBunya[7]->isHidden());
    const auto dam = ProjectListWindow::BoxPositions(true);
    // The array is in box order, not screen order: the last value, 2674, belongs to box 7 and lies
    // between those of boxes 1 and 2. Whole-number division by 15 gives the expected x: 1397
    // becomes 93, 2674 becomes 178 and 3951 becomes 263.
    EXPECT_EQ(dam, (std::array<int, 8>{120, 1397, 3951, 5228, 6505, 7782, 9060, 2674}));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w->chkBunya[static_cast<size_t>(i)]->x(), dam[static_cast<size_t>(i)] / 15) << i;
    // left to right: fish, benthic animals, plankton, plants ...
    EXPECT_LT(w->chkBunya[1]->x(), w->chkBunya[7]->x());
    EXPECT_LT(w->chkBunya[7]->x(), w->chkBunya[2]->x());
    // The plankton project was saved first, yet fish comes first: the years are equal and group 1
    // sorts before group 7.
    EXPECT_EQ(rows(w), (QList<Row>{expectRow(fish, QStringLiteral("魚類"), 2022, QStringLiteral("御所ダム魚類調査")),
                                   expectRow(plankton, QStringLiteral("プランクトン"), 2022, QStringLiteral("御所ダムプランクトン調査"))}));
    EXPECT_EQ(w->ssList->RowBackColor(2), QColor(0x6D, 0xE4, 0xE4));
    screenshot(w, QStringLiteral("f_ChkSuryo_dam.png"));
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);

    setBCode(QString());
    AppConfig.BCode = QString();
    CheckWindow* q = openChecks(1);
    ASSERT_TRUE(q);
    // With an empty BCode the dam edition ticks all eight boxes, plankton included, where the
    // river edition stops at seven.
    EXPECT_EQ(ticked(q), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    screenshot(q, QStringLiteral("f_ChkHinsitu_dam.png"));
}

TEST_F(ListsTest, TheRiverEditionPlacesSevenBoxes)
{
    ASSERT_TRUE(startIn(0));
    CheckWindow* w = openChecks(0);
    ASSERT_TRUE(w);
    const auto river = ProjectListWindow::BoxPositions(false);
    // The eighth position is left out because its box is hidden in this edition.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(w->chkBunya[static_cast<size_t>(i)]->x(), river[static_cast<size_t>(i)] / 15) << i;
    EXPECT_TRUE(w->chkBunya[7]->isHidden());
}

TEST_F(ListsTest, ToolTipsShowTheNumberAndNameFromTheSecondRowOn)
{
    ASSERT_TRUE(startIn(0));
    makeProject(false, 1, 1, 2023, QStringLiteral("一行目の業務"));
    makeProject(false, 1, 1, 2022, QStringLiteral("二行目の業務"));
    AppConfig.BCode = QStringLiteral("1");
    CheckWindow* w = openChecks(0);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->ssList->MaxRows(), 2);
    struct Case {
        int col, row;
        QString tip;
    };
    // The newer project is in row 1, where no cell gives a tip. In row 2 the number (column 3) and
    // the name (column 4) give their own text, and the other columns tried give none.
    const Case cases[] = {
        {4, 1, QString()},
        {3, 1, QString()},
        {4, 2, QStringLiteral("二行目の業務")},
        {3, 2, w->ssList->GetText(3, 2)},
        {1, 2, QString()},
        {5, 2, QString()},
    };
    for (const Case& c : cases) {
        // Puts column and row into one number for the failure message: column 4, row 2 reads 42.
        SCOPED_TRACE(c.col * 10 + c.row);
        QTest::mouseMove(w->ssList->viewport(), cellCentre(w->ssList, c.col, c.row));
        // Lets the mouse move be handled before the tip is read.
        QApplication::processEvents();
        EXPECT_EQ(w->CurrentToolTip(), c.tip);
    }
}

TEST_F(ListsTest, CheckButtonsWantAChosenProjectThenRunTheCheck)
{
    ASSERT_TRUE(startIn(0));
    makeProject(false, 1, 1, 2023, QStringLiteral("北上川魚類調査"));
    AppConfig.BCode = QStringLiteral("1");
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        CheckWindow* w = openChecks(family);
        ASSERT_TRUE(w);
        const QString caption = family == 0 ? QStringLiteral("数量チェック") : QStringLiteral("品質チェック");
        EXPECT_EQ(w->windowTitle(), caption);
        EXPECT_EQ(w->cmdCheck[3]->isHidden(), family == 0);  // the input-data list check is never run from here
        boxes.clear();
        QTest::mouseClick(w->cmdCheck[0], Qt::LeftButton);
        // No row has been chosen yet, so the click may only bring up the warning and must not
        // start a check.
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("チェックを行うデータを選択してください。"));
        EXPECT_EQ(boxes.last().title, caption);
        EXPECT_EQ(boxes.last().icon(), vbExclamation);

        clickRow(w, 1);
        ASSERT_EQ(w->SelectedRows(), QList<int>{1});
        // The quantity window has three check buttons in use; the quality window also has the
        // fourth, which is hidden in the other.
        for (int i = 0; i < (family == 0 ? 3 : 4); ++i) {
            boxes.clear();
            // The answer is laid ready before the click, because the question comes up while the
            // click is being handled. No leaves the written file unopened.
            boxes.answer(vbNo);
            QTest::mouseClick(w->cmdCheck[static_cast<size_t>(i)], Qt::LeftButton);
            ASSERT_EQ(boxes.count(), 1);
            // every check runs on the chosen project and offers its file
            EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。\r\nファイルを開きますか？"));
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the hourglass is gone again
        }
        // a run under way refuses a second one
        {
            // The object stands for a run under way for as long as it lives. The enclosing braces
            // end it, so that the clicks further down and the next family can run again.
            ToolRun run(QStringLiteral("品質チェック"));
            boxes.clear();
            QTest::mouseClick(w->cmdCheck[1], Qt::LeftButton);
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, RunActiveText());
            // A run of the other check is refused as well: there is one run at a time for both
            // families.
            ToolRun second(QStringLiteral("数量チェック"));
            EXPECT_FALSE(second.ok());
        }
        screenshot(w, QStringLiteral("%1_river.png").arg(w->objectName()));
        // a row whose code cell is no number is passed over silently
        w->ssList->SetText(ProjectListWindow::kColCode, 1, QStringLiteral("x"));
        boxes.clear();
        QTest::mouseClick(w->cmdCheck[0], Qt::LeftButton);
        // Row 1 is still selected, so the warning about choosing a project does not come either.
        EXPECT_EQ(boxes.count(), 0);
    }
}

TEST_F(ListsTest, TwoCheckWindowsAreOpenAtOnceAndCloseApart)
{
    f_Main* main = startIn(0);
    ASSERT_TRUE(main);
    makeProject(false, 1, 1, 2023, QStringLiteral("北上川魚類調査"));
    makeProject(false, 4, 1, 2023, QStringLiteral("北上川鳥類調査"));
    AppConfig.BCode = QStringLiteral("1001");
    // The QPointers turn null when their window is deleted, which is how the test sees that
    // closing one window destroys it and spares the other.
    QPointer<CheckWindow> quantity = openChecks(0);
    QPointer<CheckWindow> quality = openChecks(1);
    ASSERT_TRUE(quantity && quality);
    EXPECT_TRUE(quantity->isVisible() && quality->isVisible());
    QTest::mouseClick(quality->cmdExit, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(quality);
    ASSERT_TRUE(quantity);
    // the quantity window goes on working, and its button finds it
    QTest::mouseClick(quantity->chkBunya[3], Qt::LeftButton);
    // BCode 1001 ticked boxes 0 and 3; with the birds unticked only the fish project is left.
    EXPECT_EQ(quantity->ssList->MaxRows(), 1);
    QTest::mouseClick(main->cmdCheck[0], Qt::LeftButton);
    // The button must bring back the window that is already open and not make a second one; the
    // count below confirms it.
    EXPECT_EQ(FindToolWindow(QStringLiteral("f_ChkSuryo")), quantity.data());
    int copies = 0;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (qobject_cast<CheckWindow*>(t) && t->isVisible()) ++copies;
    EXPECT_EQ(copies, 1);
    // a reopened window starts again from the last-used groups
    QTest::mouseClick(main->cmdCheck[1], Qt::LeftButton);
    auto* again = qobject_cast<CheckWindow*>(FindToolWindow(QStringLiteral("f_ChkHinsitu")));
    ASSERT_TRUE(again);
    // The birds are ticked here although they were unticked in the quantity window, as a box click
    // changes neither BCode nor another window.
    EXPECT_EQ(ticked(again), (QList<int>{0, 3}));
}

TEST_F(ListsTest, WindowsThatTakeSeveralRowsGetThemAll)
{
    ASSERT_TRUE(startIn(0));
    for (int y = 2020; y <= 2022; ++y) makeProject(false, 1, 1, y, QStringLiteral("魚類%1").arg(y));
    AppConfig.BCode = QStringLiteral("1");
    CheckWindow* w = openChecks(0);
    ASSERT_TRUE(w);
    clickRow(w, 1);
    clickRow(w, 3);
    // The second plain click replaces the first choice.
    EXPECT_EQ(w->SelectedRows(), QList<int>{3});  // one row at a time in the check windows
    w->SetMultiSelect(true);
    clickRow(w, 1, Qt::ControlModifier);
    // The Ctrl click adds row 1 to row 3, and the rows come back in grid order, not in the order
    // they were clicked.
    EXPECT_EQ(w->SelectedRows(), (QList<int>{1, 3}));
    int32_t code = 0;
    ASSERT_TRUE(w->RowCode(3, code));
    // Listed is indexed by the grid's row number, so entry 3 belongs to row 3. With the newest
    // year on top that is the project of 2020.
    EXPECT_EQ(code, w->Listed()[3].GCode);
    EXPECT_EQ(w->Listed()[3].TDate, QStringLiteral("2020"));
}

}  // namespace
}  // namespace fendle::test
