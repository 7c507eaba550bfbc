#include "foundation/GridOps.h"
#include "platform/ui/GridTestForm.h"
#include "platform/ui/UnlistedCells.h"
#include "support/ScriptedMessages.h"

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::test;

namespace {

// The test form wired as the entry forms are: Enter goes through
// HandleGridEnter, the move buttons through MoveGridRow, the pop-up through
// the shared copy and paste.
struct WiredForm : GridTestForm {
    WiredForm()
    {
        QObject::connect(grid, &SpreadGrid::KeyDown, grid, [this](int& key, int shift) {
            if (key == 13 && HandleGridEnter(grid, shift, true)) key = 0;
            if (key == 46 && ClearSelectionOnDelete(this, key)) key = 0;
        });
        QObject::connect(up, &QPushButton::clicked, grid, [this]() { MoveGridRow(false, grid, {up, down}); });
        QObject::connect(down, &QPushButton::clicked, grid, [this]() { MoveGridRow(true, grid, {up, down}); });
        AttachGridEditMenu(grid, QStringLiteral("MM"));
    }
};

QPoint cellCenter(SpreadGrid* g, int col, int row)
{
    return g->visualRect(g->model()->index(row - 1, col - 1)).center();
}

}  // namespace

TEST(GridOps, MultiLinePasteGrowsTheGridSoEveryLineFits)
{
    WiredForm f;
    f.showActive();
    ASSERT_EQ(f.grid->MaxRows(), 6);
    const QString clip = QStringLiteral("アユ\t1\r\nウグイ\t2\r\nカジカ\t3\r\n");
    QApplication::clipboard()->setText(clip);
    f.grid->SetActiveCell(1, 5);
    ASSERT_TRUE(PasteToGrid(f.grid, QStringLiteral("MM")));
    EXPECT_EQ(f.grid->MaxRows(), 8);
    EXPECT_EQ(f.grid->GetText(1, 5), QStringLiteral("アユ"));
    EXPECT_EQ(f.grid->GetText(2, 7), QStringLiteral("3"));
    EXPECT_EQ(f.grid->GetText(1, 8), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), clip);
}

TEST(GridOps, PasteWithWholeRowsSelectedDoesNotGrow)
{
    WiredForm f;
    f.showActive();
    QApplication::clipboard()->setText(QStringLiteral("アユ\r\nウグイ\r\nカジカ\r\nオイカワ\r\n"));
    // the user selects rows 5 and 6 on the row headers
    f.grid->scrollTo(f.grid->model()->index(5, 0));
    QHeaderView* rows = f.grid->verticalHeader();
    const int half = rows->sectionSize(4) / 2;
    const QPoint row5(5, rows->sectionViewportPosition(4) + half), row6(5, rows->sectionViewportPosition(5) + half);
    QTest::mousePress(rows->viewport(), Qt::LeftButton, {}, row5);
    QTest::mouseMove(rows->viewport(), row6);
    QTest::mouseRelease(rows->viewport(), Qt::LeftButton, {}, row6);
    ASSERT_EQ(f.grid->SelBlockCol(), -1);
    ASSERT_EQ(f.grid->SelBlockRow(), 5);
    ASSERT_EQ(f.grid->SelBlockRow2(), 6);
    ScriptedMessages boxes;
    ASSERT_TRUE(PasteToGrid(f.grid, QStringLiteral("MM")));
    EXPECT_EQ(f.grid->MaxRows(), 6);
    EXPECT_EQ(f.grid->GetText(1, 5), QStringLiteral("アユ"));
    EXPECT_EQ(f.grid->GetText(1, 6), QStringLiteral("ウグイ"));
    // the two lines the grid has no rows for are not dropped in silence
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("表の外にあたる2セル"))) << boxes.last().text.toStdString();
}

TEST(GridOps, SingleLinePasteTakesTheFirstLineAndPutsTheClipboardBack)
{
    WiredForm f;
    f.showActive();
    const QString clip = QStringLiteral("アユ\t12\r\nウグイ\r\n");
    QApplication::clipboard()->setText(clip);
    f.grid->SetActiveCell(1, 2);
    // through the grid's pop-up, as a surveyor does it (the form pastes "S" here)
    AttachGridEditMenu(f.grid, QStringLiteral("S"));
    QTest::mouseClick(f.grid->viewport(), Qt::RightButton, {}, cellCenter(f.grid, 1, 2));
    QMenu* menu = f.grid->EditMenu();
    ASSERT_TRUE(menu->isVisible());
    menu->actions().at(1)->trigger();
    menu->hide();
    EXPECT_EQ(f.grid->GetText(1, 2), QStringLiteral("アユ"));
    EXPECT_EQ(f.grid->GetText(2, 2), QStringLiteral("12"));
    EXPECT_EQ(f.grid->GetText(1, 3), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), clip);

    // "コピー" empties the clipboard, then copies the active cell
    f.grid->SetActiveCell(1, 2);
    menu->actions().at(0)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("アユ\r\n"));
}

TEST(GridOps, MoveButtonsFollowTheRowPosition)
{
    WiredForm f;
    f.showActive();
    const MoveButtons b{f.up, f.down};
    // one data row, row 1 active: both disabled
    f.grid->SetText(1, 1, QStringLiteral("アユ"));
    SetMoveButtons(1, f.grid, b);
    EXPECT_FALSE(f.up->isEnabled());
    EXPECT_FALSE(f.down->isEnabled());

    f.grid->SetText(1, 2, QStringLiteral("ウグイ"));
    f.grid->SetText(1, 3, QStringLiteral("カジカ"));
    SetMoveButtons(2, f.grid, b);
    EXPECT_TRUE(f.up->isEnabled());
    EXPECT_TRUE(f.down->isEnabled());
    // the empty row just after the data (4 < MaxRows 6): both disabled
    SetMoveButtons(4, f.grid, b);
    EXPECT_FALSE(f.up->isEnabled());
    EXPECT_FALSE(f.down->isEnabled());
    SetMoveButtons(3, f.grid, b);
    EXPECT_TRUE(f.up->isEnabled());
    EXPECT_FALSE(f.down->isEnabled());
    f.up->setEnabled(true);
    SetMoveButtons(-1, f.grid, b);
    EXPECT_TRUE(f.up->isEnabled());
}

TEST(GridOps, MovingARowCarriesItsItemDataAndKeepsTheColumn)
{
    WiredForm f;
    f.showActive();
    for (int r = 1; r <= 3; ++r) {
        f.grid->SetText(1, r, QString::number(r));
        f.grid->SetRowItemData(r, 40000 + r);
    }
    f.grid->SetActiveCell(2, 1);
    SetMoveButtons(1, f.grid, {f.up, f.down});
    QTest::mouseClick(f.down, Qt::LeftButton);
    EXPECT_EQ(f.grid->GetText(1, 1), QStringLiteral("2"));
    EXPECT_EQ(f.grid->GetText(1, 2), QStringLiteral("1"));
    EXPECT_EQ(f.grid->RowItemData(2), 40001);
    EXPECT_EQ(f.grid->RowItemData(1), 40002);
    EXPECT_EQ(f.grid->ActiveRow(), 2);
    EXPECT_EQ(f.grid->ActiveCol(), 2);
    EXPECT_TRUE(f.up->isEnabled());
    EXPECT_TRUE(f.down->isEnabled());
    QTest::mouseClick(f.down, Qt::LeftButton);
    EXPECT_EQ(f.grid->GetText(1, 3), QStringLiteral("1"));
    EXPECT_FALSE(f.down->isEnabled());
}

TEST(GridOps, EnterInTheLastEditableCellAppendsARowOnlyWithText)
{
    WiredForm f;
    f.showActive();
    // remarks (column 5, multi-line) is the last editable cell of the grid
    const int last = f.grid->MaxRows();
    f.grid->SetActiveCell(5, last);
    f.grid->SetEditMode(true);
    keyToFocus(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.grid->MaxRows(), last) << "an empty cell appends nothing";
    EXPECT_EQ(f.grid->ActiveRow(), last);
    EXPECT_EQ(f.grid->ActiveCol(), 5);

    f.grid->SetEditMode(true);
    typeInto(f.grid, QStringLiteral("上流"));
    keyToFocus(f.grid, Qt::Key_Return, Qt::ControlModifier);
    typeInto(f.grid, QStringLiteral("下流"));
    keyToFocus(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.grid->GetText(5, last), QStringLiteral("上流\r\n下流"));
    EXPECT_EQ(f.grid->MaxRows(), last + 1);
    EXPECT_EQ(f.grid->ActiveRow(), last + 1);
    EXPECT_EQ(f.grid->ActiveCol(), 1);
}

TEST(GridOps, EnterMovesToTheNextEditableCellPassingLockedAndHidden)
{
    WiredForm f;
    f.grid->SetMaxCols(8);
    f.grid->SetRow(-1);
    f.grid->SetCol(6);
    f.grid->SetColHidden(true);
    f.grid->SetCol(7);
    f.grid->SetLock(true);
    f.grid->SetCol(8);
    f.grid->SetCellType(CellTypeStaticText);
    f.showActive();
    f.grid->SetActiveCell(5, 2);
    f.grid->SetEditMode(true);
    typeInto(f.grid, QStringLiteral("岸寄り"));
    keyToFocus(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.grid->ActiveRow(), 3);
    EXPECT_EQ(f.grid->ActiveCol(), 1);
    EXPECT_EQ(f.grid->MaxRows(), 6);
}

TEST(GridOps, DeleteClearsAChoiceOnlyWhenThereIsOne)
{
    WiredForm f;
    f.showActive();
    f.grid->SetActiveCell(3, 1);
    EXPECT_FALSE(ClearSelectionOnDelete(&f, 46)) << "an empty combo has nothing to clear";
    EXPECT_EQ(f.grid->ComboCurSelAt(3, 1), -1);
    f.grid->SetRow(1);
    f.grid->SetCol(3);
    f.grid->SetTypeComboBoxCurSel(2);
    EXPECT_FALSE(ClearSelectionOnDelete(&f, 45)) << "only the Delete key";
    QTest::keyClick(f.grid, Qt::Key_Delete);
    EXPECT_EQ(f.grid->ComboCurSelAt(3, 1), -1);
    EXPECT_EQ(f.grid->GetText(3, 1), QString());

    auto* combo = new QComboBox(&f);
    combo->addItems({QStringLiteral("左岸"), QStringLiteral("右岸")});
    combo->setCurrentIndex(1);
    combo->show();
    combo->setFocus();
    EXPECT_TRUE(ClearSelectionOnDelete(&f, 46));
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_FALSE(ClearSelectionOnDelete(&f, 46));
}

TEST(GridOps, PromptsAskWithTheirTextsAndButtons)
{
    ScriptedMessages msgs;
    msgs.answer(vbOK).answer(vbCancel).answer(vbYes).answer(vbNo).answer(vbCancel);
    EXPECT_TRUE(ConfirmRowDelete(3, 3));
    EXPECT_EQ(msgs.last().text, QStringLiteral("3行目を削除します。"));
    EXPECT_EQ(msgs.last().title, QStringLiteral("行削除"));
    EXPECT_EQ(msgs.last().style, vbOKCancel | vbCritical);
    EXPECT_FALSE(ConfirmRowDelete(2, 4));
    EXPECT_EQ(msgs.last().text, QStringLiteral("2行目～4行目を削除します。"));

    EXPECT_TRUE(ConfirmDiscardChanges());
    EXPECT_EQ(msgs.last().text, QStringLiteral("データが変更されています。\r保存しないで終了してもよろしいですか？"));
    EXPECT_EQ(msgs.last().title, QStringLiteral("終了処理"));
    EXPECT_EQ(msgs.last().style, vbYesNo | vbExclamation);
    EXPECT_FALSE(ConfirmDiscardChanges());

    EXPECT_EQ(AskSaveChanges(), vbCancel);
    EXPECT_EQ(msgs.last().text, QStringLiteral("データが変更されています。\r\n保存しますか？"));
    EXPECT_EQ(msgs.last().title, QStringLiteral("保存確認"));
    EXPECT_EQ(msgs.last().style, vbYesNoCancel | vbExclamation);
}

TEST(GridOps, DeleteSelectedRowsKeepsOneEmptyRowAfterTheData)
{
    WiredForm f;
    f.showActive();
    for (int r = 1; r <= 4; ++r) f.grid->SetText(1, r, QString::number(r));
    f.grid->SetCol(1);
    f.grid->SetCol2(5);
    f.grid->SetRow(2);
    f.grid->SetRow2(3);
    f.grid->SetAction(ActionSelectBlock);
    DeleteSelectedGridRows(f.grid);
    EXPECT_EQ(f.grid->MaxRows(), 3);
    EXPECT_EQ(f.grid->GetText(1, 2), QStringLiteral("4"));
    EXPECT_TRUE(RowHasData(f.grid, 2));
    EXPECT_FALSE(RowHasData(f.grid, 3));
    EXPECT_TRUE(ColumnsHaveData(f.grid, 1, {3, 1}));
    EXPECT_FALSE(ColumnsHaveData(f.grid, 1, {2, 3}));
}

// A row that holds nothing but a stored code its cell's list does not offer
// (the cell shows nothing) holds data for every row test of the form kit, and
// so does each of its columns the code stands in; DeleteSelectedGridRows keeps
// it above the empty row. The rows' keys are their item data, so such a row
// has no text at all.
TEST(GridOps, ARowOfNothingButAKeptCodeHoldsDataForEveryRowTest)
{
    WiredForm f;
    f.showActive();
    SpreadGrid* g = f.grid;
    g->SetMaxRows(4);
    g->SetRow(-1);
    g->SetCol(2);
    g->SetCellType(CellTypeComboBox);
    g->SetTypeComboBoxList(QStringLiteral("晴れ\t雨"));
    for (int r = 1; r <= 3; ++r) g->SetRowItemData(r, 20 + r);
    g->SetText(1, 1, QStringLiteral("一"));
    bool loading = true;
    auto* cells = new UnlistedCells(g, {2}, [g](int row) { return static_cast<int64_t>(g->RowItemData(row)); }, [&loading] { return loading; });
    cells->Keep(3, 2, 77);
    loading = false;
    EXPECT_FALSE(RowHasData(g, 2));
    EXPECT_TRUE(RowHasData(g, 3));
    EXPECT_TRUE(ColumnsHaveData(g, 3, {2}));
    EXPECT_FALSE(ColumnsHaveData(g, 3, {1, 3}));
    EXPECT_TRUE(ColumnRangeHasData(g, 3, 1, 3));
    EXPECT_FALSE(ColumnRangeHasData(g, 3, 3, 5));
    EXPECT_EQ(LastRowWhere(g, [g](int32_t r) { return RowHasData(g, r); }), 3);
    EXPECT_EQ(LastRowWithDataIn(g, 2, 3), 3);
    EXPECT_EQ(LastRowWithDataIn(g, 1, 1), 1);
    EXPECT_EQ(LastRowWithDataIn(g, 3, 5), 0);
    // Row 2 deleted: the kept row moves up with its key and stays above the empty row.
    g->SetCol(1);
    g->SetCol2(5);
    g->SetRow(2);
    g->SetRow2(2);
    g->SetAction(ActionSelectBlock);
    DeleteSelectedGridRows(g);
    EXPECT_EQ(g->MaxRows(), 3);
    EXPECT_TRUE(RowHasData(g, 2));
    EXPECT_EQ(cells->Code(2, 2, -1), 77);
}

TEST(GridOps, SmallUtilities)
{
    struct Case {
        QString text;
        int breaks;
    } cases[] = {{QString(), 0}, {QStringLiteral("a\r\nb"), 1}, {QStringLiteral("a\r\nb\r\n"), 2},
                 {QStringLiteral("a\nb\r"), 0}, {QStringLiteral("\r\n\r\n\r\n"), 3}};
    for (const auto& c : cases) EXPECT_EQ(CountLineBreaks(c.text), c.breaks) << c.text.toStdString();

    std::vector<int16_t> v{99, 5, -2, 7, 5, 0};
    SortIntegers(v);
    EXPECT_EQ(v, (std::vector<int16_t>{99, -2, 0, 5, 5, 7})) << "element 0 is not touched";

    QLineEdit box;
    NoContextMenuWndProc(&box);
    EXPECT_EQ(box.contextMenuPolicy(), Qt::NoContextMenu);
}

TEST(GridOps, MultiLinePasteGrowsAOneColumnGridToo)
{
    SpreadGrid g;
    g.SetMaxCols(1);
    g.SetMaxRows(2);
    g.show();
    g.SetActiveCell(1, 2);
    ASSERT_NE(g.SelBlockCol(), -1) << "a cell of a one-column grid is no row selection";
    QApplication::clipboard()->setText(QStringLiteral("アユ\r\nウグイ\r\n"));
    ASSERT_TRUE(PasteToGrid(&g, QStringLiteral("MM")));
    EXPECT_EQ(g.MaxRows(), 4);
    EXPECT_EQ(g.GetText(1, 3), QStringLiteral("ウグイ"));
}
